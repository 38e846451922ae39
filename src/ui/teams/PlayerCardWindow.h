#pragma once
// ZOPLAYERCARD, the player card: one player of a roster block with his header, picture,
// ratings and the "Usage" tab's settings. It paints what `teams/PlayerCardModel.h` and
// `teams/PlayerUsage.h` build and hands every edit back to them; the edits change the record
// in the block only (its owner saves the team). The window is kept between openings, so its
// tab stays as the user left it. Every player list opens it through `ShowPlayerCard`.
#include <QDialog>
#include <array>

#include "teams/CareerHistory.h"
#include "teams/PlayerCardGrids.h"
#include "teams/PlayerCardModel.h"
#include "teams/PlayerGameLog.h"
#include "teams/PlayerUsage.h"
#include "teams/RosterView.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}

namespace zo::ui {

class Desktop;
class StatReportWindow;

class PlayerCardWindow : public QDialog {
  Q_OBJECT
 public:
  PlayerCardWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Each showing: the player list, the league's rules on the window, then the refresh.
  void Activate(const PlayerCardRequest& request);
  // Whether the draft window ("ZODRAFTFORM") is on the screen: the card then shows block 3 and
  // a free agent's header.
  static bool DraftWindowShowing();
  // Rebuilds the whole card for the current player.
  void DisplayPlayer();
  void DisplayRatingsKey();

  const PlayerCardRequest& request() const { return request_; }
  Session& session() const { return s_; }

  // The controls, for tests: labels and other controls by their names.
  QLabel* Label(const char* name) const;
  QTabWidget* Tabs() const { return tabs_; }
  QListWidget* PlayerList() const { return playerList_; }
  QTableWidget* RatingsGrid() const { return ratingsGrid_; }
  // A statistics grid by its name ("GameGrid", "ShotGrid", ...).
  QTableWidget* StatGrid(const char* name) const;
  QCheckBox* Check(const char* name) const;
  QComboBox* List(const char* name) const;
  QLineEdit* MinutesText() const { return minutesText_; }
  QPushButton* OkButton() const { return okButton_; }
  QPushButton* InjuryHistoryButton() const { return injuryHistory_; }
  QFrame* RatingsKey() const { return statKey_; }
  QTableWidget* LogGrid() const { return logGrid_; }
  QTableWidget* LogHeaderGrid() const { return logHeader_; }
  QPushButton* GameLogsPrintButton() const { return logPrint_; }
  QPushButton* InternetButton() const { return internetButton_; }

  // Where the card's reports show; without one the card keeps a report window of its own.
  void SetReportPresenter(ReportPresenter* presenter) { reports_ = presenter; }

  // The "Game Logs" tab: rebuilds the log; sorts it by a header column (left button
  // descending, right ascending, Date rebuilding the date order); prints it; shows the box of
  // a log row.
  void DisplayLogGrid();
  void SortLogGrid(int column, Qt::MouseButton button);
  void PrintGameLog();
  void ViewLogBox(int row);
  // The injury history report and the web search for the player.
  void ShowInjuryHistory();
  void SearchWeb();
  // The clicks on the injury label (not while a game session is open), the original team
  // label and the picture (only while a roster window shows): each opens its small window on
  // the card's player.
  void EditInjuryStatus();
  void ChangeOriginalTeam();
  void AssignPhoto();
  // The printable player report of the card as it shows.
  void PrintPlayerReport();
  // The "History" tab: the career season by season.
  void DisplayHistory();
  QTableWidget* HistoryGrid() const { return historyGrid_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  QWidget* BuildHeader();
  QWidget* BuildUsageTab();
  QWidget* BuildStatisticsTab();
  void PaintGrid(QTableWidget* grid, const CardGrid& cells);
  void PaintStatistics();
  void PaintHeader(const CardHeader& h);
  void PaintPicture();
  void PaintRatings();
  void PaintUsage();
  void Edited(bool refresh);
  PlayerRecord* Player() const;
  void OkClicked();
  QWidget* BuildGameLogsTab();
  QWidget* BuildHistoryTab();
  ReportPresenter& Reports();
  void ShowCardReport(const std::vector<std::string>& lines, const char* kind);

  Session& s_;
  Desktop& desktop_;
  PlayerCardRequest request_;
  bool noTeamView_ = false;
  bool filling_ = false;        // set while the controls are filled: their signals are not edits
  bool minutesTyping_ = false;  // the refresh after a minutes edit keeps the typed text

  QLabel* seasonMode_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* logo_ = nullptr;
  QFrame* accentLine_ = nullptr;
  QFrame* accentLine2_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QTableWidget* ratingsGrid_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* injuryHistory_ = nullptr;
  QPushButton* reportButton_ = nullptr;
  QPushButton* internetButton_ = nullptr;
  QFrame* statKey_ = nullptr;
  CardColors colors_;

  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QGroupBox* frame3_ = nullptr;
  QGroupBox* frame5_ = nullptr;
  QLabel* transactionRule_ = nullptr;
  QLineEdit* minutesText_ = nullptr;
  QComboBox* fatigueList_ = nullptr;
  std::array<QCheckBox*, 5> flagChecks_{};
  std::array<QCheckBox*, 5> positionChecks_{};
  std::array<QComboBox*, 5> offenseLists_{};
  std::array<QComboBox*, 4> availabilityLists_{};  // start month, start day, end month, end day
  std::array<std::array<QComboBox*, 4>, 5> inactiveLists_{};
  QCheckBox* activeCheck_ = nullptr;
  QCheckBox* injuryExemptCheck_ = nullptr;

  // The "Game Logs" tab.
  QTableWidget* logHeader_ = nullptr;
  QTableWidget* logGrid_ = nullptr;
  QCheckBox* logRegularSeason_ = nullptr;
  QCheckBox* logPlayoffs_ = nullptr;
  QPushButton* logPrint_ = nullptr;
  GameLog log_;
  ReportPresenter* reports_ = nullptr;
  StatReportWindow* ownReports_ = nullptr;

  // The "History" tab; the encyclopedia's name index lives as long as the card.
  QComboBox* historyLine_ = nullptr;
  QComboBox* historySeasons_ = nullptr;
  QTableWidget* historyGrid_ = nullptr;
  QLabel* historyLabel_ = nullptr;
  QLabel* encyclopediaName_ = nullptr;
  CareerHistoryIndex historyIndex_;
  CareerNamePairs namePairs_;
  bool namePairsLoaded_ = false;
};

// Opens the card modally on the request's player and returns when it is hidden. The card is
// kept under the owner's top window between openings. Leader lists set `fromLeaders`.
void ShowPlayerCard(QWidget* owner, Session& session, Desktop& desktop, const PlayerCardRequest& request);

// The openers of the lists that hold their players in a roster block: the roster window (its
// grid's rows in their order) and the game screen's lists (a side of the game in progress).
void OpenPlayerCard(QWidget* owner, Session& session, Desktop& desktop, int side, int slot, const RosterView& view);
void OpenPlayerCard(QWidget* owner, Session& session, Desktop& desktop, int side, int slot);

}  // namespace zo::ui
