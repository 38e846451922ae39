#pragma once
// ZODRAFTFORM, the draft window: the free-agent grid of `league/FreeAgentGrid.h` with its
// filters, the draft's settings (manual or round by round, the drafting team) and the
// draft commands of `league/DraftSession.h`. It only shows and forwards; every signing is a
// league commit of the session. Exit saves the draft files and the window's settings.
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "league/DraftSession.h"
#include "league/FreeAgentGrid.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}

namespace zo::ui {

class DraftWindow : public QDialog {
  Q_OBJECT
 public:
  DraftWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  ~DraftWindow() override;

  // Every showing: the draft files read, the team list filled, the pool built, the grid filled.
  void Activate();
  // The player card opener for "&View" and a double-click; none: the button stays disabled.
  void SetCardOpener(std::function<void(QWidget*, const PlayerRecord&)> opener);
  // The report window "View/Print" and the team's draft report show in; none: they stay
  // disabled.
  void SetReportPresenter(ReportPresenter* presenter);

  void PressContinue();
  void PressDraft();
  void PressSuggest();
  void PressDelete();
  void PressView();
  void PressRefresh();
  void PressExit();
  void ChooseTeam(int row);
  void SelectRow(int row);
  void PressDraftChart();
  void PressGeneralManagers();
  void ChooseEligibility();
  void PressViewPrint();
  void PressCsv();
  // Tools: the partial copies of players taken out of play, and the original teams of the
  // players on no league team cleared; the pool is built again after each.
  void DeletePartialPlayersTool();
  void ClearOriginalTeams();
  // Row `row` of the team lists of "View Draft Report" and "Team Snapshot".
  void ViewTeamPicks(int row);
  void ShowSnapshot(int row);

  const FreeAgentGrid& grid() const { return grid_; }
  DraftSession& draft() { return draft_; }
  int SelectedPlayer() const { return selected_; }
  int DraftTeam() const { return team_; }
  // The team a manual draft signs for at the next showing (a roster's "Draft Players"); Exit
  // clears it.
  void SetDraftTeam(int team) { team_ = team; }
  // The draft window the main window keeps under `owner`'s top window, made there when it is
  // not yet: the one its opener "ZODRAFTFORM" shows.
  static DraftWindow& KeptUnder(QWidget* owner, Session& session, Desktop& desktop);
  QWidget* Control(const char* name) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void DisplayAgents(bool refresh = false);
  void ShowGrid();
  void SizeColumns();
  void FitFigures();
  bool ElidesWithTip(int column) const;
  void DisplayPlayer();
  void ShowTeamLabel(int team, bool reversed);
  void ShowStop(DraftStop stop);
  void SetOption(int option);
  void StoreFilters();
  AgentFilters Filters() const;

  Session& s_;
  Desktop& desktop_;
  DraftSession draft_;
  FreeAgentGrid grid_;
  std::vector<int> teamIndex_;
  std::vector<int> fit_;  // each column's least width in pixels, for its figures and heading
  std::function<void(QWidget*, const PlayerRecord&)> cardOpener_;
  ReportPresenter* reports_ = nullptr;
  int team_ = 0, selected_ = 0;
  bool suppress_ = true;

  QRadioButton* manual_ = nullptr;
  QRadioButton* roundByRound_ = nullptr;
  QButtonGroup* pause_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QLabel* pickLabel_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QPushButton* draftButton_ = nullptr;
  QPushButton* continueButton_ = nullptr;
  QPushButton* viewButton_ = nullptr;
  QComboBox* displayList_ = nullptr;
  QComboBox* positionList_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLineEdit* originalTeam_ = nullptr;
  QLineEdit* college_ = nullptr;
  QLineEdit* maxAge_ = nullptr;
  QLineEdit* minGames_ = nullptr;
  QLineEdit* minMinutes_ = nullptr;
  QLineEdit* minPerGame_ = nullptr;
  QLineEdit* minTzs_ = nullptr;
  QLineEdit* firstYear_ = nullptr;
  QLineEdit* lastYear_ = nullptr;
  QCheckBox* combo_ = nullptr;
  QCheckBox* tendex_ = nullptr;
  QCheckBox* per_ = nullptr;
  QCheckBox* rating_ = nullptr;
  QCheckBox* salary_ = nullptr;
  QCheckBox* collegeCheck_ = nullptr;
  QTableWidget* table_ = nullptr;
  QGroupBox* playerFrame_ = nullptr;
  QTableWidget* ratings_ = nullptr;
  QPushButton* viewPrint_ = nullptr;
  QComboBox* viewPicksList_ = nullptr;
  QComboBox* viewTeamList_ = nullptr;
  QListWidget* rosterList_ = nullptr;
};

// Opens the draft window modally (kept under `parent` between openings).
void ShowDraftWindow(QWidget* parent, Session& session, Desktop& desktop,
                     std::function<void(QWidget*, const PlayerRecord&)> cardOpener = {},
                     ReportPresenter* reports = nullptr);

}  // namespace zo::ui
