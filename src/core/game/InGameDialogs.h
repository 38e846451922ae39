#pragma once
// What the game screen's small dialogs list, check and change, without a window: the quick
// substitution through the rotation grid, the one-player substitution, the quick strategy and
// the team ratings. The dialogs only show these models and hand back the user's clicks; they
// change game values only (no league file is written).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/plays/DecisionPrompt.h"

namespace zo {

struct Session;
struct PlayerRecord;

// The personal fouls that mean foul trouble at this moment of the game (99: nobody).
int FoulTroubleLimit(const Session& s);

// A player who may come into the game for `side`: of the side's team, not fouled out (a limit
// of 0 is none), not inactive and not hurt in this game.
bool AvailableToPlay(const Session& s, int side, int slot);

// A message box of a refused click (single OK button).
struct DialogMessage {
  std::string text;
  std::string title;
};

// ---- quick substitution ("Quick Sub"): plans the next minutes through the rotation grid ----

inline constexpr std::array<const char*, 20> kQuickSubHeaders = {
    "",     "Pos",  "Min",  "Reb",  "Ast",   "Pts",  "Off", "In",     "Out",   "Drv",
    "Fast", "Pass", "OReb", "DReb", "D-Out", "D-In", "D-To", "Status", "Fouls", "Min"};

struct QuickSubModel {
  int side = 0;
  ColoredText title;  // "<city> choose subs and select 'ok' when ready." in the team's colours
  std::array<std::string, 6> positionNames;  // [1..5]
  std::array<std::string, 6> lineupNames;    // [1..5] the players now at each position
  std::array<int, 6> placedSlots{};          // [1..5] the roster slot placed at each spot here (0: none)
  bool autoSubTired = false;
  bool autoSubFoulTrouble = false;
  std::vector<std::string> minuteItems;  // "1 Minute", "2 Minutes" .. "12 Minutes"
  int minuteSelection = 5;               // 6 minutes
  std::vector<int> rowSlots;             // the listed players, sorted by short name
  std::vector<std::array<std::string, 20>> rows;
};

// Activation: the side's lineup, switches and available players (fouled-out, inactive and
// hurt players are not listed; players on the court are).
QuickSubModel BuildQuickSub(const Session& s, int side);

// A click on lineup row `position` (1..5) with the player of roster slot `slot` picked (0:
// none) and the boxes as they are ticked. The boxes are stored first; then a tired player
// (fatigue penalties on) or one in foul trouble is refused while its box is ticked; otherwise
// the player takes the position on the dialog's lineup (and on the court when lineup changes
// take effect at once) and the rotation grid from the minute the substitutions read, for
// `minutes` minutes (never past minute 20). The refusal's message, or nothing.
std::optional<DialogMessage> QuickSubPlace(Session& s, QuickSubModel& m, int slot, int position, bool autoSubTired,
                                           bool autoSubFoulTrouble, int minutes, bool lineupChangesAtOnce);

// Ok: refused while a court position is empty, or while the side's free-throw shooter is not
// on the court; otherwise marks the side for the next substitution pass, stores the boxes and
// recomputes the in-game ratings.
std::optional<DialogMessage> QuickSubOk(Session& s, int side, bool autoSubTired, bool autoSubFoulTrouble);

// ---- one-player substitution ("Quick Sub" at one court position) ----

struct OnePlayerSubModel {
  int side = 0;
  int position = 0;        // 1..5
  int selectedPlayer = 0;  // the slot now at the position (0: empty)
  std::string caption;     // "Sub for <first> <last> at <pos>"
  std::string instruction;
  bool autoSubTired = false;
  bool autoSubFoulTrouble = false;
  std::vector<int> rowSlots;     // bench players who may come in, by last and first name
  std::vector<std::string> lines;  // "Min Ave Pf" rows
};

OnePlayerSubModel BuildOnePlayerSub(const Session& s, int side, int position);

// Whether the player plays court position `position` (primary, secondary or spot position;
// with traditional labels the guard spots 1-2 and the forward spots 3-4 count as one).
bool PlaysPosition(const PlayerRecord& p, int position, bool traditionalPositions);

// The question asked before a player comes in out of position (empty when he plays it).
std::string OutOfPositionQuestion(const Session& s, const OnePlayerSubModel& m, int row);

// The double click on list row `row` after the question (if any) was answered Yes: stores the
// boxes and puts the player at the position. False for a row outside the list.
bool OnePlayerSubChoose(Session& s, OnePlayerSubModel& m, int row, bool autoSubTired, bool autoSubFoulTrouble);

// Ok: stores the boxes only.
void StoreAutoSubFlags(Session& s, int side, bool autoSubTired, bool autoSubFoulTrouble);

// ---- quick strategy ----

enum class StrategyList { Type, Help, Pressure, Pace, InsidePlayers, CrashBoards };

struct QuickStrategyModel {
  ColoredText title;  // "<city> Strategy"
  std::vector<ListItem> typeItems, helpItems, pressureItems, paceItems, insideItems, crashItems;
  // The selection of each list: the item of the side's value, -1 when the list lacks it.
  int typeSelection = -1, helpSelection = -1, pressureSelection = -1, paceSelection = -1, insideSelection = -1,
      crashSelection = -1;
  bool autoSubTired = false;
  bool autoSubFoulTrouble = false;
  bool useRotationGrid = false;
};

QuickStrategyModel BuildQuickStrategy(const Session& s, int side);
// A list's item picked: its value is stored at once in the side's variable.
void QuickStrategyChosen(Session& s, int side, StrategyList list, int value);
// Ok: the three boxes are stored.
void QuickStrategyOk(Session& s, int side, bool autoSubTired, bool autoSubFoulTrouble, bool useRotationGrid);

// ---- team ratings ----

inline constexpr std::array<const char*, 11> kTeamRatingCaptions = {
    "",        "Offense",          "Offense-Inside",   "Offense-Outside", "Offense-Fastbreak", "Passing",
    "Defense-Outside", "Defense-Inside", "Defense-Force To", "Rebounding-Off", "Rebounding-Def"};

// The word for rating number n (1..10): "Very Poor" .. "Excellent".
std::string RatingWord(const Session& s, int n);
// A row's value turned into its rating number: rounded (halves to even), held within 1..10.
int RatingNumber(double value);

struct TeamRatingsModel {
  std::array<std::string, 3> cities;  // [1..2]
  std::array<std::array<std::string, 3>, 11> words;  // [row 1..10][side 1..2]
};

// Recomputes the in-game ratings and words them for both sides.
TeamRatingsModel BuildTeamRatings(Session& s);
// The words of the ratings as they stand.
TeamRatingsModel TeamRatingsOf(const Session& s);

}  // namespace zo
