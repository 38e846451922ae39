#pragma once
// Every tab of the Leaders window as one model, worked out without a window: its lists (ranked
// rows, headers as shown, drawn rows, place and column widths) and the places of its leaders'
// photo sets, all in twips of the leaders panel. The window paints a model; the leader-board
// report prints the same models' lists.
#include <string>
#include <vector>

#include "reports/LeaderLists.h"

namespace zo {

struct League;

// Where one photo set stands: the name label's corner (the photo under it, the team under the
// photo), the set's number 1..45 and the player (database index) it shows.
struct LeaderPhotoPlace {
  int Set = 0;
  int Player = 0;
  long Left = 0, Top = 0;
};

struct TabListModel {
  int Index = 0;          // list k
  LeaderList List;        // headers as shown (the widths' erasure applied) and rows
  int VisibleRows = 5;    // rows drawn under the header
  bool Placed = false;    // shown: it has rows (every highs list is shown)
  long Left = 0, Top = 0;
  ListWidths Widths;
  bool ValueFirst = false;  // a highs list: column 0 the game's value (Cells[0]), not the rank
  int Columns() const { return static_cast<int>(List.Headers.size()); }
  // The text at (row, col), row 0 the headers, rows 1.. the players.
  std::string Cell(int row, int col) const;
  // Rows as the list holds them, the header row included (1 for a list without players).
  int GridRows() const { return 1 + static_cast<int>(List.Rows.size()); }
};

struct LeaderTabModel {
  int Tab = 0;
  std::string Caption;
  bool NoGames = false;  // nobody played in the chosen statistics: "No Games Played", no lists
  std::vector<TabListModel> Lists;  // by list number
  std::vector<LeaderPhotoPlace> Photos;
  const TabListModel* List(int k) const;
};

// The panel's measures the places are worked out from, with the photo shape: the photo's width
// is its height over `LeaguePhotoAspect` (League::PhotoAspectRatio).
struct LeaderTabInputs {
  LeaderLayoutInputs layout;
  double photoAspectRatio = 1.5;
  long rowHeight = 270;  // a list row's height, twips
  long ImageWidth() const;
  long PhotoLeft() const { return PhotoMargin(layout.frameWidth); }
  long PhotoTop() const { return PhotoMargin(layout.frameWidth); }
  // The rows a list under one photo row shows.
  int BigVisibleRows() const;
};

// Photos in a big list's row: Int(ratio x 2.5 + 0.5) (3 at 1.0 to 1.25, 4 at 1.4 and 1.5, 2 at
// 2.5 / 3.5); the Scoring row of the Snapshot Int(ratio x 3.5 + 0.5); the MVP race at most 10
// of Int(ratio x 10 + 0.5).
int BigPhotoRow(double ratio);
int SnapshotPhotoRow(double ratio);
int MvpPhotoRow(double ratio);

// Offense, Defense and Rebounds (`tab` kOffenseTab..kReboundsTab).
LeaderTabModel DisplayBigGrids(int tab, const LeaderBoardGrids& boards, const League& league, const TeamFilter& filter,
                               const LeaderTabInputs& in);
LeaderTabModel DisplaySnapShotGrids(const LeaderBoardGrids& boards, const League& league, const TeamFilter& filter,
                                    const LeaderTabInputs& in);
// Up to 100 players by MVP score (whatever their score, every active player of a shown team),
// each score a share of the league's best; with a best of 0 or less each shows his own score.
LeaderTabModel DisplayMVPGrid(const LeaderBoardGrids& boards, const League& league, const TeamFilter& filter,
                              const LeaderTabInputs& in);
// The 13 single-game highs lists of `LeaderBoardGrids::Top40Performances`: no filter, no
// photos; a rank of value 0 or less is left out.
LeaderTabModel DisplayHighGrid(const LeaderBoardGrids& boards, const LeaderTabInputs& in);

// What the window's tab dispatch builds for tab `tab` (0..12) of caption `caption`, for the
// statistics line and division chosen: no lists when the line has no games.
struct LeaderTabRequest {
  int tab = 0;
  std::string caption;
  int statLine = 1;
  int division = 0;
  LeaderTabInputs inputs;
};
LeaderTabModel DisplayLeaderTab(const LeaderBoardGrids& boards, const League& league, const LeaderTabRequest& request);

}  // namespace zo
