#pragma once
// The front page's leader panel as a model: a pool of text cells and box frames that a view
// takes one after another, places and styles, with what a click on each cell opens, and the
// five leader photos. Positions are twips inside the panel; widths are shares of the news
// panel's width W. A view only reads the front page's tables and the league in memory (it
// ranks an index order of the player table, never the table itself) and writes nothing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct AllStarResult;
struct FrontPageState;
struct League;
struct MvpResult;
struct PlayerRecord;
struct Settings;
struct TeamRecord;
struct Top40Record;

// What a click on a cell opens.
enum class CellClick : int { None = 0, Team = 1, Player = 2, Box = 3 };

struct PanelCell {
  std::string Caption;
  double Left = 0, Top = 0, Width = 0;
  double Height = 229;
  int Align = 0;  // 0 left, 1 right, 2 centre
  std::int32_t BackColor = 0xFFFFFF, ForeColor = 0;  // 24-bit, red in the low byte
  bool Bold = false;
  CellClick Click = CellClick::None;
  std::int32_t Target = 0;  // the team number, or the player's database index
  std::string BoxName;      // the box file of a game cell
};

struct PanelFrame {
  double Left = 0, Top = 0, Width = 5, Height = 5;
  bool Shown = false;
};

// The five leader photos.
enum LeaderPhotoKey : int { kScoringPhoto = 0, kReboundingPhoto, kAssistsPhoto, kStealsPhoto, kBlocksPhoto };
inline constexpr int kLeaderPhotos = 5;

struct PanelPhoto {
  bool Shown = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::string ToolTip;
  std::filesystem::path File;  // the photo to load; empty: the stock picture of `StockPosition`
  int StockPosition = 0;       // 1..5 the stock picture shown without a usable photo; 0 none
  int Player = 0;
};

// A caption box the panel shows over its cells: the favourite team's heading and coach.
struct PanelLabel {
  bool Shown = false;
  std::string Caption;
  double Left = 0, Top = 0, Width = 0, Height = 360;
  std::int32_t BackColor = 0xFFFFFF, ForeColor = 0;
};

class LeaderPanelModel {
 public:
  static constexpr int kCells = 500;
  static constexpr int kFrames = 30;
  static constexpr double kCellHeight = 229;

  // Takes the next cell, in its reset state. Past the pool's 500 cells the view goes on
  // drawing into a spare cell that is never shown, and `Overflowed` says so.
  PanelCell& Take();
  PanelCell& Current();
  const PanelCell& Previous() const;  // the cell before the current one
  const PanelCell& Cell(int index) const;  // 1-based
  int CellCount() const { return static_cast<int>(cells_.size()); }
  const std::vector<PanelCell>& Cells() const { return cells_; }
  bool Overflowed() const { return overflowed_; }

  // A box's title cell and column captions: white bold text on black.
  static void Header(PanelCell& c);
  // The current cell at (left, top).
  void Place(double left, double top);
  // The current cell beside the previous one: 7 twips of overlap, the same top.
  void PlaceBeside();
  // The top of the next row under the previous cell: 8 twips of overlap.
  double NextRowTop() const;
  // The label table's row advance (6 twips of overlap, a pitch of 223) and its heading's
  // advance (half a row more), from the current cell, halves to even.
  void RowAdvance();
  void HeadingAdvance();

  // The frames of a box: started at the current cell's corner, stopped at its bottom right.
  void FrameStart();
  void FrameStop();
  const std::vector<PanelFrame>& Frames() const { return frames_; }

  // Every cell of the current row (the last `n` cells) opening the same thing.
  void RowClick(int n, CellClick kind, std::int32_t target);
  // Every cell of the current row opening the game of the box file `boxName`.
  void RowBox(int n, const std::string& boxName);
  // A favourite team's colours on the last `n` cells.
  void RowColors(int n, std::int32_t back, std::int32_t fore);

  std::array<PanelPhoto, kLeaderPhotos> Photos{};
  // The favourite team view's heading, coach caption and logo box (`File` empty: no logo).
  PanelLabel TeamLabel, CoachLabel;
  PanelPhoto TeamImage;
  double LayoutLeft = 0, LayoutTop = 0;

 private:
  std::vector<PanelCell> cells_;
  PanelCell spare_;
  bool overflowed_ = false;
  std::vector<PanelFrame> frames_;
  int frameOpen_ = -1;
};

// The sizes a view is laid out for: the news panel's width W (every cell width is a share of
// it), the leader panel's size and the corner of the standings' first cell. The design size
// is 8880 x 8520 twips.
struct PanelGeometry {
  double W = 8880;
  double PanelWidth = 8880, PanelHeight = 8520;
  double Slab1Left = 90, Slab1Top = 298;
  double PhotoAspectRatio = 1.5;
  double ViewListTop = 8520;  // the top of the view list under the panel
};

// The stat line the views show: 2 once any league team has a result, or when real statistics
// are hidden; 1 otherwise.
int LeaderPanelStatLine(const League& league);

// `LoadMainMenuLeaderPictures`'s choice of picture for a leader: his photo file when its name
// is usable (a picture name of six characters or more that starts with a letter or a digit
// 1..9, a plain name inside the photos folder) and the file holds 20 bytes or more; a name
// that is not usable is taken as the default name, his last name, "_", his first name and
// ".jpg" (worked out here: the shared record is not rewritten); else the stock picture of his
// position 1..5; else nothing.
bool UsableLeaderPhotoName(std::string_view storedName);
std::string DefaultLeaderPhotoName(const PlayerRecord& p);
void ChooseLeaderPicture(PanelPhoto& photo, const PlayerRecord& p, const std::string& photoFolder);

// The views.
LeaderPanelModel DisplayOpeningSnapshot(const FrontPageState& news, const League& league, const Settings& settings,
                                        const PanelGeometry& g);
LeaderPanelModel DisplayOpeningScoring(const FrontPageState& news, const League& league, const Settings& settings,
                                       const PanelGeometry& g);

// The Snapshot's closing row of team boxes (Offense, Defense, Power Rankings, All-Stars),
// drawn once the replay season has begun or real statistics are hidden. `rankAllStars` is
// asked only for a league of at most 100 teams.
void DrawSnapshotTeamBoxes(LeaderPanelModel& m, const FrontPageState& news, const League& league,
                           const PanelGeometry& g, const std::function<AllStarResult()>& rankAllStars);

// The length of the league's results file, by a look at the file (never created); 0 when
// it is missing. Under 10 bytes no league game has been played.
std::uintmax_t ScoresFileBytes(const League& league);

// The team statistics view in the mode the view list names: "Team Statistics" (both tables,
// 15 rows each), "Team - Offense" (the team totals, 33 rows) or "Team - Defense" (the
// opponents' totals, 30 rows); "No Games Played" under 10 bytes of results.
LeaderPanelModel DisplayOpeningTeams(const FrontPageState& news, const League& league, const PanelGeometry& g,
                                     std::string_view mode, std::uintmax_t scoresBytes);

// The Best view from its inputs: the players' highs of `top`, the teams' highs of the
// league's results in memory, the three All-Star teams and the first 15 of the MVP race
// (each ranker asked once, and only when games have been played).
struct BestViewInputs {
  std::uintmax_t ScoresBytes = 0;
  const Top40Record* Top40 = nullptr;  // none: every player box empty
  std::function<AllStarResult()> RankAllStars;
  std::function<MvpResult()> RankMvp;
};
LeaderPanelModel DrawOpeningBest(const League& league, const PanelGeometry& g, const BestViewInputs& in);
// The same from the league folder's ZoTop40 (a missing, short or unreadable file reads as
// empty ranks) and the award routines, which write no report.
LeaderPanelModel DisplayOpeningBest(const League& league, const PanelGeometry& g);

// The League Analysis view: the league's per-game averages, shooting, game results and the
// players by position from the team table, rosters, player records and results in memory;
// "No Games Played" without results.
LeaderPanelModel DisplayLeagueAnalysis(const League& league, const PanelGeometry& g);

// The favourite-team view of the club of `team`: its heading with its record, its logo, its
// players by scoring average, its total and opponents' rows, its recent results and its
// upcoming games with their point spreads, and its coach. Nothing is loaded or changed; the
// logo is a plain name inside `logosFolder` that exists there. A team number outside 1..720
// draws nothing.
LeaderPanelModel FavoriteTeamView(const League& league, int team, const std::string& logosFolder,
                                  const PanelGeometry& g);
// A club's name as that view heads it: the city and the nickname, each without a closing
// " L", " C", " N", " A" or " K"; the nickname alone when they are the same or the city
// begins with a number.
std::string FavoriteTeamDisplayName(const TeamRecord& team);

// The view the view list names (`SettingsRecord.OpeningLeaderPicture` in
// `FrontPageState::LeaderPictureList`): one of the seven views, or from entry 7 on the
// favourite-team view of that club; nothing in a league without teams.
LeaderPanelModel LeaderPanelView(const FrontPageState& news, const League& league, const Settings& settings,
                                 const PanelGeometry& g);

// A text dump of a model, one line a cell (index, caption, left, top, width, alignment, bold,
// colours, click), then the frames and photos: what the tests compare.
std::string DumpLeaderPanel(const LeaderPanelModel& m);

}  // namespace zo
