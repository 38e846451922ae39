#pragma once
// The play analysis window's model: any league team on offense (game side 1) against any
// league team on defense (side 2), five players a side with their options, the defense's
// settings and matchups; `UpdateGrid` runs the engine's own outcome estimate for each of the
// five offensive players and fills the odds grid and the coverage grid.
//
// The window works on the game state the engine reads, so the model keeps a copy of the
// session's `Game`, roster blocks 1 and 2 and the teams loaded into them from the moment it is
// shown (`Activate`) and puts them back when it is hidden (`Hide`): nothing of an analysis
// reaches a later game. Only the two team rows it remembers go to the league's rules file.
//
// Every click handler below runs the same behaviour as a user's choice of that entry and ends
// with `UpdateGrid`, which does nothing while the lists are being filled (`LoadingLists`).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zo {

struct Session;
struct PlayerRecord;

inline constexpr const char* kPlayAnalysisTitle = "Zandor! PC Basketball Play Analysis";
inline constexpr const char* kPlayAnalysisNote =
    "Play analysis results are estimates based on games played on a neutral court.";
inline constexpr const char* kInvalidLineupsWarning = " Invalid Lineups! ";
inline constexpr const char* kOneBallHolderWarning = " Only One Player May Hold The Ball! ";

// `PlayTab`'s views, in tab order.
enum AnalysisView { kViewPlay = 0, kViewInside = 1, kViewOutside = 2, kViewThree = 3, kViewDrive = 4 };
inline constexpr std::array<const char*, 5> kAnalysisViewCaptions = {"Play", "Inside", "Outside", "Three", "Drive"};

// A drop-down list of the window: its items and the chosen entry (-1 = none).
struct AnalysisList {
  std::vector<std::string> items;
  int index = -1;
  const std::string& Text() const;  // the chosen item, or an empty text
};

// A label's caption in its colours (24-bit RGB, red in the low byte).
struct AnalysisLabel {
  std::string caption;
  std::int32_t back = 0xC0C0C0;
  std::int32_t fore = 0x000000;
};

// The share factor of a row's view for a player set up at `location` (1 inside, 2 outside,
// 3 three): 1 in the "Play" and "Drive" views and at the view's own location; 0.6 or 0.2
// for the other locations.
double ShotLocationFactor(int view, int location);

// The "Other" column from the texts shown in Shoot, To and Foul: 100 minus the three, rounded
// half to even, kept within 0..100, as "##0.0" and one blank ("56.0 ").
std::string OtherColumnText(const std::string& shoot, const std::string& turnover, const std::string& foul);

// The location a chosen offensive player starts at (1 inside, 2 outside when his inside
// percentage is under 50, 3 when his real-season threes are more than half of his attempts)
// and his open-list entry by offense rating (3 "***" from 70, 2 from 50, 1 from 20, else 0).
int DefaultShotLocation(int realInsidePct, int fieldGoalsAttempted, int threesAttempted);
int DefaultOpenLevel(int offenseRating);

// A player's sort key in the list of court position `position`: his real-season minutes per
// game plus 1 (rounded half to even; no games count as 0.1), 1000 times his depth there, and
// 500 for each of his three positions that is this one.
long long PlayerListKey(const PlayerRecord& p, int position);
// The exchange sort of the player lists, largest key first: the order of the entries of `keys`.
std::vector<int> PlayerListOrder(const std::vector<long long>& keys);
// A player list's entry: "Last,First" and two blanks, then his positions' abbreviations
// separated by single blanks.
std::string PlayerListText(const PlayerRecord& p, const std::array<std::string, 6>& abbreviations);

class PlayAnalysis {
 public:
  explicit PlayAnalysis(Session& s);
  ~PlayAnalysis();
  PlayAnalysis(const PlayAnalysis&) = delete;
  PlayAnalysis& operator=(const PlayAnalysis&) = delete;

  // Once, when the window is made: the lists filled at load and the grids' headings.
  void Load();
  // Every showing: keeps the session's game and the two roster blocks, clears the game
  // values, rebuilds the team lists and loads the two remembered teams. Nothing while a game
  // session is open, and then every handler below does nothing either (the game is not the
  // window's). After the player card (`ReturnFromPlayerCard`) it keeps everything.
  void Activate();
  // The window hides: the kept game, roster blocks and teams go back into the session.
  void Hide();
  bool Holding() const { return saved_ != nullptr; }

  // ---- team lists and players ----
  const AnalysisList& TeamList(int side) const { return side == 1 ? offenseTeams_ : defenseTeams_; }
  void ClickOffenseTeam(int row);
  void ClickDefenseTeam(int row);
  const AnalysisLabel& TeamLabel(int side) const { return teamLabels_[side == 1 ? 0 : 1]; }
  // The grids' fixed cells take the offense team's colours.
  const AnalysisLabel& GridHeaderColors() const { return gridColors_; }
  // The player list of `side` at court position `position` (1..5): entry 0 is the dash line.
  const AnalysisList& PlayerList(int side, int position) const;
  int PlayerSlotAt(int side, int position, int entry) const;
  void ClickPlayer(int side, int position, int entry);

  // ---- the offense's per-position options and the strength and usage lists ----
  const AnalysisList& LocationList(int position) const { return location_[Pos(position)]; }
  const AnalysisList& OpenList(int position) const { return open_[Pos(position)]; }
  const AnalysisList& TiredList(int side, int position) const { return tired_[Side(side)][Pos(position)]; }
  const AnalysisList& UsageList(int side, int position) const { return usage_[Side(side)][Pos(position)]; }
  void ClickLocation(int position, int index);
  void ClickOpen(int position, int index);
  void ClickTired(int side, int position, int index);
  void ClickUsage(int side, int position, int index);

  // ---- strategy lists ----
  const AnalysisList& PaceList() const { return pace_; }
  const AnalysisList& TypeList() const { return type_; }
  const AnalysisList& PressureList() const { return pressure_; }
  const AnalysisList& HelpList() const { return help_; }
  void ClickPace(int index);
  void ClickType(int index);
  void ClickPressure(int index);
  void ClickHelp(int index);
  // kind 0 inside, 1 outside, 2 three: the global coverage and double-team lists.
  const AnalysisList& CoverageList(int kind) const { return coverage_[Kind(kind)]; }
  const AnalysisList& DoubleList(int kind) const { return doubles_[Kind(kind)]; }
  void ClickCoverage(int kind, int index);
  void ClickDouble(int kind, int index);

  // ---- the coverage grid, the view, a new court ----
  // `DefGrid`: row 0 headings, row 1 hidden, rows 2..6 offensive positions 1..5; columns 0..5.
  const std::string& DefCell(int row, int column) const;
  void ClickDefGrid(int row, int column);
  int View() const { return view_; }
  void ClickPlayTab(int view);
  void NewCourtSetup();

  // ---- the odds grid ----
  // `ResultGrid`: row 0 headings, rows 1..5 offensive positions; columns 0..6.
  const std::string& ResultCell(int row, int column) const;
  const std::string& Warning() const { return warning_; }
  bool WarningShown() const { return warningShown_; }
  void UpdateGrid();
  // A double-click on row `row` (1..5): the roster slot of side 1 whose card is to be shown
  // (0 for none); the next activation keeps the window as it is.
  int PlayerCardRow(int row);

  // ---- matchups ----
  const std::array<std::string, 5>& OffenseMatchupItems() const { return offenseMatchups_; }
  const std::array<std::string, 5>& DefenseMatchupItems() const { return defenseMatchups_; }
  bool DefenseMatchupListEnabled() const { return matchupListEnabled_; }
  bool ComputerSuggestEnabled() const { return suggestEnabled_; }
  bool MatchByPositionEnabled() const { return true; }
  void DisplayMatchupGrid();
  void MatchByPosition();
  void ComputerSuggest();
  // The defenders' list: the row (1..5) pressed, and the row selected when the button is
  // released; a release that ends a drag begun on a row swaps the two defenders.
  void MatchupMouseDown(int row);
  void MatchupMouseUp(int row);

  // ---- state ----
  bool LoadingLists() const { return loadingLists_; }
  bool ReturnFromPlayerCard() const { return returnFromPlayerCard_; }
  int Recomputations() const { return recomputations_; }  // completed UpdateGrid runs
  // The last rules-file or team-load failure, for the window to report (cleared by `TakeError`).
  std::string TakeError();

  // The item lists, as the window fills them.
  static std::vector<std::string> PaceItems();
  static std::vector<std::string> TypeItems(bool zoneLegal);
  static std::vector<std::string> PressureItems();
  static std::vector<std::string> HelpItems();
  static std::vector<std::string> CoverageItems();  // "Off" .. "Foul"
  static std::vector<std::string> DoubleItems();
  static std::vector<std::string> LocationItems();
  static std::vector<std::string> OpenItems();
  static std::vector<std::string> TiredItems();
  static std::vector<std::string> UsageItems(int side);
  static const std::array<const char*, 7>& CoverageNames();

 private:
  struct Saved;
  static std::size_t Pos(int position);
  static std::size_t Side(int side) { return side == 1 ? 0 : 1; }
  static std::size_t Kind(int kind);
  void BuildTeamLists();
  void FillPlayerList(int side, int position);
  void SaveRowAndRules(bool offense, int row);
  bool LoadTeamInto(int side, int team);
  void SetTeamLabel(int side);
  void IdentityMatchups(bool bothSides);
  void EstimatePosition(int position, int slot);
  void DashGrids();

  Session& s_;
  std::unique_ptr<Saved> saved_;
  bool loadingLists_ = true;
  bool returnFromPlayerCard_ = false;
  int recomputations_ = 0;
  std::string error_;

  std::vector<int> teamNumbers_;  // [row] league team number
  AnalysisList offenseTeams_, defenseTeams_;
  std::array<AnalysisLabel, 2> teamLabels_{};
  AnalysisLabel gridColors_;
  std::array<std::array<AnalysisList, 5>, 2> players_{};
  std::array<std::array<std::vector<int>, 5>, 2> playerSlots_{};  // [side][position][entry]
  std::array<AnalysisList, 5> location_{}, open_{};
  std::array<std::array<AnalysisList, 5>, 2> tired_{}, usage_{};
  AnalysisList pace_, type_, pressure_, help_;
  std::array<AnalysisList, 3> coverage_{}, doubles_{};
  int view_ = kViewPlay;
  double shotLocationFactor_ = 1;

  std::array<std::array<std::string, 7>, 6> result_{};
  std::array<std::array<std::string, 6>, 7> defGrid_{};
  std::string warning_ = kInvalidLineupsWarning;
  bool warningShown_ = false;

  std::array<std::string, 5> offenseMatchups_{}, defenseMatchups_{};
  bool matchupListEnabled_ = true;
  bool suggestEnabled_ = true;
};

}  // namespace zo
