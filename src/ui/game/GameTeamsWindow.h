#pragma once
// The game teams window ("ZoGameTeams2008"): the two teams of an exhibition, scenario or
// unscheduled league game, each from a league folder, with the date or the scenario, then
// Play. It only shows and forwards: the lists, panels, clamps and starts are the core
// `GameSetup`'s. The window is made once and shown again for every game; each showing
// fills it afresh.
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

#include "game/setup/GameSetup.h"
#include "ui/app/WindowDeclarations.h"

class QPlainTextEdit;

namespace zo::ui {

class GameScreen;
class PathComboBox;

class GameTeamsWindow : public QDialog {
  Q_OBJECT
 public:
  GameTeamsWindow(Session& s, Desktop& desktop, QWidget* parent = nullptr);
  ~GameTeamsWindow() override;

  // The game preferences window, shown modally after Play; once it closes the coaches and
  // instant play are as chosen there. Without one the window offers its own coach choice.
  void SetPreferencesOpener(std::function<void()> opener);

  // What the last Play did (Refused until Play is pressed).
  PlayOutcome LastOutcome() const { return lastOutcome_; }
  // The game screen Play opened, while it is open.
  GameScreen* Screen() const;
  GameSetup& setup() { return setup_; }

  // Points a side's folder list at a league folder (added to the list when it is not there).
  void SelectFolder(int side, const QString& folder);
  // The league folders under the data root: every folder holding a team file, the active
  // league's first.
  static QStringList LeagueFolders(const std::string& activeLeague);

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  class Prompts;
  void Build();
  void Activate();
  void ShowSide(int side, bool refillList = true);
  void ShowScenario();
  void FolderChosen(int side, int index);
  void PlayClicked();
  void FillFolders(int side);
  void FocusVisitorList();

  Session& s_;
  Desktop& desktop_;
  GameSetup setup_;
  std::function<void()> preferencesOpener_;
  PlayOutcome lastOutcome_ = PlayOutcome::Refused;
  bool filling_ = false;
  bool playing_ = false;

  std::array<QGroupBox*, 3> frames_{};
  std::array<PathComboBox*, 3> folderLists_{};
  std::array<QListWidget*, 3> teamLists_{};
  std::array<QLabel*, 3> teamLabels_{};
  std::array<QPlainTextEdit*, 3> rosters_{};
  std::array<QComboBox*, 3> coachLists_{};
  QLabel* leagueGameLabel_ = nullptr;
  QCalendarWidget* monthView_ = nullptr;
  QGroupBox* scenarioFrame_ = nullptr;
  QComboBox* periodList_ = nullptr;
  QLineEdit* minutesText_ = nullptr;
  QLineEdit* secondsText_ = nullptr;
  std::array<QLineEdit*, 3> pointsTexts_{};
  std::array<QLabel*, 3> pointsLabels_{};
  QComboBox* situationList_ = nullptr;
  QGroupBox* coachFrame_ = nullptr;
  QCheckBox* viewComputerCheck_ = nullptr;
  QPushButton* playCommand_ = nullptr;
  QPushButton* cancelCommand_ = nullptr;
  QPointer<GameScreen> screen_;
};

}  // namespace zo::ui
