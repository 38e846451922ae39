#pragma once
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "session/MessageKind.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class GridTable;
struct NewsMeasures;
struct NewsPanel;
struct PlayoffFolderSeasonFigures;
}

namespace zo::ui {

class LeaderPanelWidget;

// The front page of the main window: the news panel (standings or playoff series, the recent
// and upcoming games) and the leader panel with its view list. `SetNews` rebuilds the page's
// state from the league files and `PaintNews` paints it; both work only while no game session
// is open and the rebuild mark (`rebuildNews`, the main window's flag) is set, and the paint
// clears the mark.
//
// The label that switches between replay and real-life standings sits in a strip below the
// news panel; a window that lays out its own bottom row may move it there.
class FrontPage : public QWidget {
  Q_OBJECT
 public:
  FrontPage(Session& session, bool& rebuildNews, QWidget* parent = nullptr);

  // Rebuilds the page's state; a problem is also sent with `ProblemFound`. Returns whether the
  // state was rebuilt.
  bool SetNews();
  // Paints the page. With `skipNewsPaint` 1 only the playoff-folder button and the standings
  // label are updated and the mark is kept. Returns whether the whole page was painted.
  bool PaintNews(int skipNewsPaint = 0);

  QFrame* NewsPicture() const { return NewsPicture_; }
  QFrame* LeaderPicture() const { return LeaderPicture_; }
  QLabel* RealLifeStandingsLabel() const { return RealLifeStandingsLabel_; }
  QComboBox* LeaderPictureList() const { return LeaderPictureList_; }
  // The leader panel's cells, frames and photos, as the view named by the view list drew them.
  LeaderPanelWidget* LeaderPanel() const { return LeaderPanel_; }
  QTableWidget* RecentGamesGrid() const { return RecentGamesGrid_; }
  QTableWidget* UpcomingGamesGrid() const { return UpcomingGamesGrid_; }
  QScrollBar* StandingsScroll() const { return StandingsScroll_; }
  QPushButton* CreatePlayoffFolderCommand() const { return CreatePlayoffFolderCommand_; }
  QPushButton* PlayoffBracketsCommand() const { return PlayoffBracketsCommand_; }
  QPushButton* SwitchToRegularSeasonCommand() const { return SwitchToRegularSeasonCommand_; }
  QLabel* NoTeamsLabel() const { return NoTeamsLabel_; }
  // The message shown in place of the standings when the league has no teams; the next paint
  // places it.
  void SetNoTeamsMessage(const QString& text);
  // The standings and playoff labels in use (`Slab` 1..count), and the team each one shows.
  int SlabCount() const { return slabCount_; }
  QLabel* Slab(int index) const;
  int SlabTeam(int index) const;
  // The group leaders' logos shown.
  int LogosShown() const;

  // The handlers of the page's controls; public so that a window or a test can run them.
  void SlabClicked(int index);
  void RealLifeStandingsClicked();
  void LeaderPictureListChosen(int index);
  void LeaderTeamToggleClicked();
  void StandingsScrollChanged(int value);
  // A click on a cell of the leader panel: what it opens, as the view recorded it.
  void LeaderCellClicked(int kind, int target, const QString& boxName);

 signals:
  // A click on a team's standings row.
  void TeamRosterRequested(int team);
  // A click on a result: its box file.
  void BoxScoreRequested(const QString& boxFile);
  // A click on a player's row of the leader panel: his index in the player database.
  void PlayerCardRequested(int player);
  // A click on a game of the leader panel: its box file (ending ".BOX").
  void LeaderBoxRequested(const QString& boxFile);
  // A click on an upcoming game: its schedule entry.
  void UpcomingGameRequested(int scheduleIndex);
  void PlayoffFolderCommandClicked();
  // "Switch To Regular Season" (shown in a playoff folder): the season-mode toggle.
  void SeasonModeToggleRequested();
  // "Playoff Brackets" (shown in a playoff folder): the playoff window, as the Playoffs menu opens it.
  void PlayoffBracketsRequested();
  // A control changed what the page shows; a window that paints more than the page itself
  // connects this to its own paint (else the page repaints itself).
  void PaintRequested();
  // A problem of the page's rebuild, with its kind: a repair or a note warns, a file that could
  // not be read or written fails.
  void ProblemFound(const QString& message, zo::MessageKind kind);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void LayoutPanels();
  void Repaint();
  // Places the painted page's labels and lists for the panel's size, from the state in memory.
  void LayOutContents();
  // The playoff-folder buttons at the foot of the news panel, for its size now.
  void PlaceFootButtons(const NewsMeasures& m);
  void Report(const std::string& problem, MessageKind kind);
  NewsMeasures Measures() const;
  QLabel* SlabAt(int index);
  void ShowPanel(const NewsPanel& panel);
  // The standings rows' type, small enough for the longest of them.
  void FitSlabRows(const NewsPanel& panel);
  void WrapLongLines(QTableWidget* grid, int lineColumn);
  void PlaceGrids(double lastTop, bool playoffFolder);
  void FillGrid(QTableWidget* grid, const GridTable& table, const std::vector<double>& widths);
  void PlaceViewList();
  // The view the view list names, drawn on the leader panel; the standings' first cell at
  // (slabLeft, slabTop) twips.
  void PaintLeaderPanel(double slabLeft, double slabTop);
  bool GameSessionOpen() const;

  Session& s_;
  bool& rebuildNews_;

  QFrame* NewsPicture_ = nullptr;
  QFrame* LeaderPicture_ = nullptr;
  QLabel* RealLifeStandingsLabel_ = nullptr;
  QLabel* NoTeamsLabel_ = nullptr;
  QPushButton* PlayoffBracketsCommand_ = nullptr;
  QPushButton* SwitchToRegularSeasonCommand_ = nullptr;
  QPushButton* CreatePlayoffFolderCommand_ = nullptr;
  QScrollBar* StandingsScroll_ = nullptr;
  QTableWidget* RecentGamesGrid_ = nullptr;
  QTableWidget* UpcomingGamesGrid_ = nullptr;
  QComboBox* LeaderPictureList_ = nullptr;
  LeaderPanelWidget* LeaderPanel_ = nullptr;
  QPushButton* LeaderTeamToggleCommand_ = nullptr;
  std::vector<QLabel*> Slab_;             // the label pool, reused by every paint
  std::vector<int> SlabTeams_;
  std::vector<QFrame*> StandingsBorder_;  // by group 1..36 (element 0 unused)
  std::vector<QLabel*> DivisionLeaderImage_;
  int slabCount_ = 0;
  bool viewListSyncing_ = false;
  bool scrollSyncing_ = false;
  bool painted_ = false;
  // In a playoff folder before its first game, the regular season's figures the leader panel
  // shows (read at each full paint).
  std::shared_ptr<const PlayoffFolderSeasonFigures> seasonFigures_;
};

}  // namespace zo::ui
