#pragma once
// The game plan window's model, without a window: one team's coaching record (its general
// plan and the ten plans against named opponents) as the window shows and edits it. The
// seventeen strategy levels, the grid of the plan's opponent's players with their coverage,
// double-team and usage settings, the plan list, the opponent chooser, the computer's plan and
// the coach file export. Every change goes into `League::GamePlans` at once (the pace only by
// Save); the roster window writes the record to its file after the window has closed
// (`WriteGamePlanRecord`).
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/GamePlanRecord.h"
#include "data/TeamFont.h"
#include "session/MessageKind.h"

namespace zo {

struct Session;

inline constexpr const char* kGamePlanWindowCaption = "Zandor! PC Basketball Game Plan";
inline constexpr const char* kGamePlanChooserCaption = "Choose Opponent For Game Plan Number";

struct GamePlanSlider {
  int control;  // OffScroll(control)
  int frame;    // 0 offense adjustments, 1 defensive coverages, 2 defensive adjustments
  const char* label;
  const char* tip;  // empty: none
  int level;        // the index into GamePlanRecord::StrategySliders
};
inline constexpr const char* kGamePlanFrames[3] = {"Off Adjustments (least..most)", "Def Coverages (least..most)",
                                                   "Def Adjustments (least..most)"};
// Top to bottom as the window shows them.
inline constexpr GamePlanSlider kGamePlanSliders[GamePlanRecord::kSliders] = {
    {0, 0, "Fastbreak", "", GamePlanRecord::kFastbreakLevel},
    {1, 0, "Drive", "", GamePlanRecord::kDriveLevel},
    {2, 0, "Inside", "", GamePlanRecord::kInsideLevel},
    {3, 0, "Outside", "", GamePlanRecord::kOutsideLevel},
    {4, 0, "Three", "", GamePlanRecord::kThreeLevel},
    {15, 0, "Crash Boards", "", GamePlanRecord::kOffenseCrashBoardsLevel},
    {5, 1, "Off", "Play 'off' poor shooters.", GamePlanRecord::kOffCoverageLevel},
    {6, 1, "Loose", "Play 'loose' against poor shooters.", GamePlanRecord::kLooseCoverageLevel},
    {7, 1, "Tight", "Play 'tight' against good shooters.", GamePlanRecord::kTightCoverageLevel},
    {8, 1, "Deny", "Deny the ball to good shooters.", GamePlanRecord::kDenyCoverageLevel},
    {9, 1, "Foul", "", GamePlanRecord::kFoulCoverageLevel},
    {10, 2, "Press/Trap", "", GamePlanRecord::kPressTrapLevel},
    {11, 2, "Inside Help", "", GamePlanRecord::kInsideHelpLevel},
    {12, 2, "Outside Help", "", GamePlanRecord::kOutsideHelpLevel},
    {13, 2, "Use Zones", "", GamePlanRecord::kUseZonesLevel},
    {14, 2, "Double", "", GamePlanRecord::kDoubleLevel},
    {16, 2, "Crash Boards", "", GamePlanRecord::kDefenseCrashBoardsLevel},
};
inline constexpr int kGamePlanMaxLevel = 4;

inline constexpr const char* kOverallPaceNames[5] = {"Very Slow", "Slow", "Average", "Fast", "Very Fast"};
inline constexpr const char* kCoverageUsageNames[4] = {"25%", "50%", "75%", "100%"};
// The grid's coverage texts by code; Normal (3) shows blank.
inline constexpr const char* kPlanCoverageNames[7] = {"", "Off", "Loose", "", "Tight", "Deny", "Foul"};
inline constexpr int kGamePlanGridColumns = 14;
inline constexpr const char* kGamePlanGridHeaders[kGamePlanGridColumns] = {
    "", "", "Offense", "Inside", "Outside", "Drive", "Three", "In", "Out", "Three", "Dbl In", "Dbl Out", "Dbl 3",
    "Usage"};

inline constexpr const char* kNoPlanTeamText = "You can't change the team for this gameplan!";
inline constexpr const char* kSameTeamText = "Please choose a different team!";
inline constexpr const char* kNoSpecificTeam = "No specific team";
inline constexpr const char* kExportCompleteTitle = "Export Complete!";

// The grid's column widths in twips for a grid `gridWidth` twips wide.
std::array<int, kGamePlanGridColumns> GamePlanColumnWidths(int gridWidth);

struct GamePlanGridRow {
  int slot = 0;  // the opponent's roster slot
  std::array<std::string, kGamePlanGridColumns> cells;
};
struct GamePlanGrid {
  bool enabled = false;
  std::vector<GamePlanGridRow> rows;  // data rows, below the header row
};

// A picture to show: the file, when it passes the name rules and exists.
struct GamePlanPicture {
  std::string file;
  bool shown = false;
};

// A message box: text and title.
struct GamePlanMessage {
  std::string text;
  std::string title;
  MessageKind kind = MessageKind::Information;
};

struct GamePlanChooserRow {
  int team = 0;  // 0: "No specific team"
  std::string text;
};

// `ComputerGamePlan`: the computer's default levels for all eleven plans of `team`
// (SetComputerGamePlan, the players' settings kept), then, when plan `planIndex` belongs to an
// opponent, each roster slot 1..30 of block `opponentBlock` gets settings by random tests
// against the plan's coverage levels and the slot's ratings: 38 draws a slot, every test's two
// draws made whether or not the first passes. `defaultUsage` (0..3) is the usage each slot
// starts from. Reads the team's own players from block `side`.
void ComputerGamePlan(Session& session, int side, int team, int planIndex, int opponentBlock, int defaultUsage);

// Writes record `team` of ZOgameplan from memory, in one league commit. Throws FileError.
void WriteGamePlanRecord(Session& session, int team);

class GamePlanModel {
 public:
  explicit GamePlanModel(Session& session);

  // The roster's opening: the general plan of `team`, whose players are in block `side`.
  void Open(int team, int side);
  // The window's activation: the opponent's block, the enabled states, the plan list, and the
  // plan shown. It selects no entry of the plan list.
  void Activate();

  int Team() const { return team_; }
  int PlanIndex() const { return planIndex_; }
  int PlanOpponent() const { return planOpponent_; }
  int OpponentBlock() const { return opponentBlock_; }
  bool PlanListEnabled() const { return !sessionOpen_; }
  bool ClearEnabled() const { return !sessionOpen_; }

  std::string TeamCaption() const;
  int TeamTextColor() const;  // the road text colour, a stored 0x00BBGGRR value
  int TeamBackColor() const;
  GamePlanPicture CoachPicture() const;
  GamePlanPicture LogoPicture() const;
  // The team's display font, as `SetTeamFont` left it by the check the window gives.
  std::string FontName() const;
  void SetFontCheck(FontNameCheck check) { fontCheck_ = std::move(check); }

  // " General Game Plan", " #1 vs City" .. "#10 vs City".
  std::vector<std::string> PlanList() const;
  std::string FrameCaption() const;

  int Slider(int level) const;
  // A slider's change, stored at once into the shown plan.
  void SetSlider(int level, int value);
  bool Matchups() const;
  void SetMatchups(bool on);
  // The pace list's entry: kept by the window until Save.
  int ShownPace() const { return shownPace_; }
  void SetShownPace(int index) { shownPace_ = index; }
  // "Save": the shown pace and the matchups flag into the record.
  void Save(bool matchups);

  const GamePlanGrid& Grid() const { return grid_; }
  // A click on data row `row` (1-based) at `column`; true when the grid was redrawn.
  bool ClickGrid(int row, int column);
  // The default-usage list's entry: "100%" in a new window, which applies it to nobody.
  int DefaultUsage() const { return defaultUsage_; }
  // The user's choice of a default usage: all 30 slots of the shown plan.
  void ChooseDefaultUsage(int index);
  // "Clear Player Defense".
  void ClearPlayerDefense();
  // "Computer Game Plan".
  void ComputerPlan();

  // A click on the plan list's entry k: the plan shown, its opponent loaded. A message when
  // the opponent's team could not be read.
  std::optional<GamePlanMessage> ClickPlan(int k);
  // A double-click: the plan chosen; a refusal for the general plan, else the chooser opens.
  std::optional<GamePlanMessage> DoubleClickPlan(int k);
  // After the chooser has closed: activation, then the entry of the plan clicked.
  std::optional<GamePlanMessage> ChooserClosed();

  // The opponent chooser: its caption and rows (the league teams sorted by city).
  std::string ChooserCaption() const;
  std::vector<GamePlanChooserRow> ChooserRows() const;
  // A double-click on chooser row `row` (0 "No specific team"): a refusal, or the opponent
  // stored with the plan's player settings reset (true when the chooser closes).
  std::optional<GamePlanMessage> ChooseOpponent(int row, bool& closes);

  // "Export Game Plan": the coach file "<city>.coa" in the league folder, record 1 replaced.
  GamePlanMessage Export();

 private:
  GamePlanRecord& Plan();
  const GamePlanRecord& Plan() const;
  void DisplayGamePlan();
  void DisplayGrid();
  // The grid after a command: drawn only for a plan with an opponent.
  void Redraw();

  Session& s_;
  int team_ = 0;
  int side_ = 1;
  int planIndex_ = 0;
  int planOpponent_ = 0;
  int opponentBlock_ = 2;
  bool sessionOpen_ = false;
  int shownPace_ = 2;
  int defaultUsage_ = 3;
  GamePlanGrid grid_;
  FontNameCheck fontCheck_;
};

}  // namespace zo
