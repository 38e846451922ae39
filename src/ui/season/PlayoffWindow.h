#pragma once
// ZoPlayoffs2011, "Zandor! PC Basketball Tournament": the bracket list, the sixteen seed lists
// in two "Seeds" frames, the fifteen series in four round columns with their Play, Auto and
// Detail buttons, the round lengths, re-seeding, the final's home court, Set Pairings, Clear
// Seedings, Clear Playoffs and E&xit, and the series panel with its games and seven date rows.
// Everything the window decides is `zo::PlayoffWindow` (core/season/PlayoffWindow.h); this only
// shows its model and forwards the clicks.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "season/PlayoffGames.h"
#include "season/PlayoffWindow.h"
#include "ui/app/WindowDeclarations.h"

class QProgressDialog;
class QToolButton;

namespace zo {
class ReportPresenter;
}  // namespace zo

namespace zo::ui {

class PlayoffWindow : public QDialog {
  Q_OBJECT
 public:
  PlayoffWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent = nullptr);
  ~PlayoffWindow() override;

  zo::PlayoffWindow& Model() { return *model_; }
  PlayoffGames& Games() { return *games_; }
  // "Play" set a game up: the window closed for the game preferences and the game screen.
  bool GameChosen() const { return gameChosen_; }
  // How a watched game's screen is opened (tests replace it: the screen runs its own loop).
  std::function<bool(Session&)> openWatchedGame;
  // Draws the model's bracket and panel.
  void Redraw();

  QComboBox* BracketList() const { return BracketList_; }
  QComboBox* TeamList(int position) const { return TeamList_[static_cast<std::size_t>(position)]; }
  QGroupBox* SeedsFrame(int half) const { return SeedsFrame_[static_cast<std::size_t>(half)]; }
  QComboBox* RoundList(int round) const { return RoundList_[static_cast<std::size_t>(round)]; }
  QLabel* RoundLabel(int round) const { return RoundLabel_[static_cast<std::size_t>(round)]; }
  QLabel* VisitorLabel(int series) const { return VisitorLabel_[static_cast<std::size_t>(series)]; }
  QLabel* HomeLabel(int series) const { return HomeLabel_[static_cast<std::size_t>(series)]; }
  QPushButton* GameCommand(int series) const { return GameCommand_[static_cast<std::size_t>(series)]; }
  QPushButton* AutoPlayCommand(int series) const { return AutoPlayCommand_[static_cast<std::size_t>(series)]; }
  QPushButton* BoxCommand(int series) const { return BoxCommand_[static_cast<std::size_t>(series)]; }
  QPushButton* PairingsCommand() const { return PairingsCommand_; }
  QPushButton* ClearSeedingCommand() const { return ClearSeedingCommand_; }
  QCheckBox* ReSeedCheck() const { return ReSeedCheck_; }
  QPushButton* SwapHomeCourtCommand() const { return SwapHomeIceAdvantageCommand_; }
  QPushButton* ClearPlayoffsCommand() const { return Command2_; }
  QPushButton* CreateTournamentCommand() const { return CreateTournamentCommand_; }
  QPushButton* ExitCommand() const { return Command1_; }
  QGroupBox* ToolsFrame() const { return ToolsFrame_; }
  QPushButton* QuickPlayRoundCommand() const { return QuickPlayRoundCommand_; }
  QPushButton* QuickPlayBracketCommand() const { return QuickPlayBracketCommand_; }
  QPushButton* ViewBracketsCommand() const { return ViewBracketsCommand_; }
  QFrame* PlayoffFrame() const { return PlayoffFrame_; }
  QLabel* PlayoffFrameCaption() const { return PlayoffFrameCaption_; }
  QListWidget* PlayoffBoxList() const { return PlayoffBoxList_; }
  QGroupBox* ScheduleFrame() const { return ScheduleFrame_; }
  QLabel* GameNumberLabel(int game) const { return GameNumberLabel_[static_cast<std::size_t>(game)]; }
  QComboBox* MonthList(int game) const { return MonthList_[static_cast<std::size_t>(game)]; }
  QComboBox* DayList(int game) const { return DayList_[static_cast<std::size_t>(game)]; }
  QToolButton* XplayoffLabel() const { return XplayoffLabel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class Prompts;
  QWidget* BuildSeeds();
  QWidget* BuildBracket();
  void BuildPanel();
  void PlacePanel();
  void RedrawPanel();
  // Runs a command of the model; a file that cannot be written or read is told, not thrown.
  template <class F>
  void Run(F&& command);
  // A loop of games with a progress window and its Cancel.
  template <class F>
  void RunGames(F&& command);
  // Closes the progress window of a run of games, if one is open.
  void PutProgressAway();
  void Play(int series);
  void ViewBrackets();
  // "Create Tournament": the tournament creator over this window, modally.
  void CreateTournament();

  Session& s_;
  Desktop& desktop_;
  std::unique_ptr<Prompts> prompts_;
  std::unique_ptr<zo::PlayoffWindow> model_;
  std::unique_ptr<PlayoffGames> games_;
  bool gameChosen_ = false;
  QProgressDialog* progress_ = nullptr;

  QComboBox* BracketList_ = nullptr;
  std::array<QGroupBox*, 2> SeedsFrame_{};
  std::array<QComboBox*, 17> TeamList_{};
  std::array<QComboBox*, 5> RoundList_{};
  std::array<QLabel*, 5> RoundLabel_{};
  std::array<QLabel*, 16> VisitorLabel_{};
  std::array<QLabel*, 16> HomeLabel_{};
  std::array<QPushButton*, 16> GameCommand_{};
  std::array<QPushButton*, 16> AutoPlayCommand_{};
  std::array<QPushButton*, 16> BoxCommand_{};
  QPushButton* PairingsCommand_ = nullptr;
  QPushButton* ClearSeedingCommand_ = nullptr;
  QCheckBox* ReSeedCheck_ = nullptr;
  QPushButton* SwapHomeIceAdvantageCommand_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* CreateTournamentCommand_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QGroupBox* ToolsFrame_ = nullptr;
  QPushButton* QuickPlayRoundCommand_ = nullptr;
  QPushButton* QuickPlayBracketCommand_ = nullptr;
  QPushButton* ViewBracketsCommand_ = nullptr;
  QFrame* PlayoffFrame_ = nullptr;
  QLabel* PlayoffFrameCaption_ = nullptr;
  QListWidget* PlayoffBoxList_ = nullptr;
  QGroupBox* ScheduleFrame_ = nullptr;
  std::array<QLabel*, 8> GameNumberLabel_{};
  std::array<QComboBox*, 8> MonthList_{};
  std::array<QComboBox*, 8> DayList_{};
  QToolButton* XplayoffLabel_ = nullptr;
};

// The main window's opener: the record loaded, the window shown modally, the record saved when
// it closes. True when "Play" set a game up for the game preferences and the game screen.
bool ShowPlayoffBrackets(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter& reports);

}  // namespace zo::ui
