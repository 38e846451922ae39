#pragma once
// ZOROSTER, the roster window: one team of the league at a time, shown from the roster block
// it is loaded in. It paints what `teams/RosterView.h` builds and hands every click to
// `teams/RosterSession.h`; questions and notices go through the desktop.
#include <QDialog>
#include <memory>

#include "teams/RosterSession.h"

class QMenuBar;
class QTabBar;
class QBoxLayout;

#include <filesystem>
#include <functional>
#include <string>

#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
struct RosterMoveResult;
struct TextReport;
}

namespace zo::ui {

class StatReportWindow;
class RosterHeaderPictures;
class RosterHistoryPage;
class RosterPhotoBar;
class RosterTeamPage;

class RosterWindow : public QDialog {
  Q_OBJECT
 public:
  RosterWindow(Session& session, Desktop& desktop, const RosterOpening& opening, QWidget* parent = nullptr);
  ~RosterWindow() override;

  RosterSession& roster() { return *roster_; }
  // Loads the team (unless the game screen holds it), shows the tips and paints.
  void Open();

  QTabBar* Tabs() const { return tabs_; }
  QTableView* Grid() const { return grid_; }
  QTableWidget* DepthGrid() const { return depthGrid_; }
  QTableWidget* LineupGrid() const { return lineupGrid_; }
  QTableWidget* RotationGrid() const { return rotationGrid_; }
  QPushButton* OkButton() const { return okButton_; }
  QComboBox* TeamList() const { return teamList_; }
  QLabel* Label(const char* name) const;
  QMenu* PlayerMenu() const { return playerMenu_; }
  RosterTeamPage* TeamPage() const { return teamPage_; }
  RosterHistoryPage* HistoryPage() const { return historyPage_; }
  RosterPhotoBar* PhotoBar() const { return photoBar_; }

  // The report window the Reports menu shows its reports in (the main window's); without one
  // the roster window makes its own at the first report.
  void SetReportPresenter(ReportPresenter* reports) { reports_ = reports; }

  // The close box and Escape: the team is saved by the rule of `RosterSession::Close`.
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window's rows top to bottom, then their wiring.
  void Build();
  void BuildHeader(QVBoxLayout* outer);
  void BuildTabsAndGrid(QVBoxLayout* outer);
  void BuildDepthTabs(QHBoxLayout* bottom);
  void BuildRotationFrame(QHBoxLayout* bottom);
  void BuildButtons(QHBoxLayout* bottom);
  void WireHeaderAndGrid();
  void WireDepthAndRotation();
  QMenuBar* menuBar_();
  void BuildMenus();
  void Repaint(const RosterRedraw& what);
  void PaintHeader();
  void PaintGrid();
  void PaintDepth();
  void PaintRotation();
  void PaintMenus();
  void SizeColumns();
  void OkClicked();
  // The Player and Team menus' entries that add and remove players (RosterWindowMoves.cpp).
  void WireMoves();
  void PaintMoves();
  // Player > "Draft Players": the draft window for this team, then the team read back.
  void DraftPlayersClicked();
  void ShowMove(const RosterMoveResult& result);
  void TradeClicked();
  void FictionClicked();
  // The Reports menu, the Alt+L shot-share list and the coach file commands
  // (RosterWindowReports.cpp).
  void WireReports();
  ReportPresenter& Reports();
  void ShowReport(const std::function<TextReport()>& build);
  void ExportCoachClicked();
  void ImportCoachClicked();
  void EmailGamePlanClicked();
  std::string CoachName() const;
  std::filesystem::path WriteCoach(const std::filesystem::path& file);
  // The Team and History pages, the photo bar and the header pictures (RosterWindowPages.cpp).
  void BuildPages(QBoxLayout* middle, QBoxLayout* outer);
  void PaintPages();
  void PaintHistory();
  void PaintPhotoBar();
  void PlacePictures();
  // The Team menu's "Edit " entries and the windows they open (RosterWindowEditors.cpp).
  void WireEditors();
  void PaintEditors();
  void RunOpener(const char* control);
  // "Modify Team" and the header labels' clicks: the team editor (RosterWindowTeamEditor.cpp).
  void WireTeamEditor();
  void OpenTeamEditor();
  // Opens the player editor (the main window's "ZoModifyPlayer") on `slot` of the team shown;
  // false when there is none to open.
  bool OpenPlayerEditor(int slot);
  void CreateClicked();

  Session& s_;
  Desktop& desktop_;
  std::unique_ptr<RosterPrompt> prompt_;
  std::unique_ptr<RosterSession> roster_;

  QLabel* teamLabel_ = nullptr;
  QLabel* wlLabel_ = nullptr;
  QLabel* poolLabel_ = nullptr;
  QLabel* lastGameLabel_ = nullptr;
  QLabel* coachLabel_ = nullptr;
  QLabel* arenaLabel_ = nullptr;
  QLabel* playersLabel_ = nullptr;
  QFrame* accentLine_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QCheckBox* displayCheck_ = nullptr;
  QCheckBox* photosCheck_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QTableView* grid_ = nullptr;
  QStandardItemModel* model_ = nullptr;
  QWidget* playingTimeFrame_ = nullptr;
  QTableWidget* depthGrid_ = nullptr;
  QTableWidget* lineupGrid_ = nullptr;
  QTabBar* periodTabs_ = nullptr;
  QTableWidget* rotationGrid_ = nullptr;
  QComboBox* optionList_ = nullptr;
  QComboBox* cycleList_ = nullptr;
  QPushButton* cpuButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QMenu* playerMenu_ = nullptr;
  QAction* activeInactive_ = nullptr;
  QAction* computerGm_ = nullptr;
  QList<QAction*> playerEdits_;
  QList<QAction*> moveEntries_;
  QAction* draftPlayers_ = nullptr;
  // The photo last chosen in the photos window, chosen again when it reopens.
  std::string photoChoice_;
  QList<QAction*> editEntries_;
  RosterTeamPage* teamPage_ = nullptr;
  RosterHistoryPage* historyPage_ = nullptr;
  RosterPhotoBar* photoBar_ = nullptr;
  std::unique_ptr<RosterHeaderPictures> pictures_;
  ReportPresenter* reports_ = nullptr;
  StatReportWindow* ownReports_ = nullptr;  // a child of the window
  bool painting_ = false;
};

// Opens the roster window modally on `opening` and returns when it is closed. Every opener
// (the front page, the scheduled-games window, the game screen) comes here.
// `reports` is the report window the roster's reports show in (null: the window's own).
void ShowRosterWindow(QWidget* owner, Session& session, Desktop& desktop, const RosterOpening& opening,
                      ReportPresenter* reports = nullptr);

}  // namespace zo::ui
