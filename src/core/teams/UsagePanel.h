#pragma once
// The player usage and availability panel that two windows carry: the transactions window's
// (ZoTransactions) and the usage and availability window's (ZOAVAIL, which adds the five
// shot-selection lists). Which control edits which field of the player, the rules between
// controls (the exclusive blowout and crunch-time pairs, the preferred minutes read from
// their text) and what each window shows for a player: the lists' positions, the boxes, the
// minutes with their tiredness warning, the positions drawn red and the order the window
// shows them in. Every edit writes at once into the player in the roster block; the window
// that owns the team saves it later.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "teams/PlayerUsage.h"

namespace zo {

struct PlayerRecord;
struct RosterBlock;

enum class UsageWindow {
  Transactions,  // ZoTransactions
  Usage,         // ZOAVAIL
};

// The panel's parts, in the orders the two windows show a player in.
enum class UsagePart { Availability, Active, InactivePeriods, Positions, CheckBoxes, Minutes, ShotSelection };
std::vector<UsagePart> UsageDisplayOrder(UsageWindow window);

// The captions of the panel, as the windows show them.
inline constexpr const char* kPositionCaptions[] = {"Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                                    "Center"};
inline constexpr const char* kShotKinds[] = {"Inside", "Outside", "Three", "Drive", "Fastbreak"};
inline constexpr const char* kShotLevels[] = {"Rarely", "Less Than Real", "Real Life Frequency", "More Than Real",
                                              "Much More Than Real"};
// Each month list: the twelve season months, September first; the inactive-period lists put
// "None" before them. Day lists: " 1" .. " 31" (a leading blank), "None" first likewise.
std::vector<std::string> UsageMonthItems(bool withNone);
std::vector<std::string> UsageDayItems(bool withNone);

inline constexpr int kTiredColor = 255;  // RGB value of the red the warnings are drawn in

// What a window shows for the player.
struct UsagePanelView {
  // The availability lists' positions (stored value - 1; -1: no selection).
  int startMonth = -1, startDay = -1, endMonth = -1, endDay = -1;
  bool active = true;
  // Per period 1..5: start month, start day, stop month, stop day list positions (0 "None").
  std::array<std::array<int, 4>, 5> inactive{};
  std::array<bool, 5> positions{};
  std::array<bool, 5> positionRed{};  // checked and none of his primary, secondary, spot
  bool dontPlayInBlowouts = false, onlyPlayInBlowouts = false;
  bool playAtCrunchTime = false, dontPlayAtCrunchTime = false, dontPlayWhenTired = false;
  std::string minutesText;
  bool minutesRed = false;
  std::string minutesTip;  // the tool tip while red, else empty
  std::array<int, 5> shotSelection{};  // ZOAVAIL: list positions (stored level - 1)
};

// `RealMinutesPerGame` and `ClearInactiveDates` are the player card's usage tab's
// (teams/PlayerUsage.h), which edits the same fields.

// The tiredness warning for the minutes text `text`: red when its number is above the real
// minutes per game + 1 (ZoTransactions) or above them (ZOAVAIL).
bool MinutesRed(const PlayerRecord& p, std::string_view text, UsageWindow window);
std::string TiredTip(const PlayerRecord& p);

// Shows the player of `slot` in `block` for `window`. ZOAVAIL's Active box writes back what it
// shows (a value other than 0 and 99 shows checked and becomes 0) and sets the player's
// inactive flag; the transactions window's writes nothing.
UsagePanelView ShowUsagePlayer(RosterBlock& block, int slot, UsageWindow window);

// ---- the edits (each writes the player at once) ----

// The minutes text typed: its leading number from 0 to 50, rounded (halves to the even one),
// is stored; anything else stores nothing. True when stored.
bool EditPreferredMinutes(PlayerRecord& p, std::string_view text);
// ActiveCheck: 0 checked, 99 unchecked; ZOAVAIL also sets the player's inactive flag.
void EditActive(RosterBlock& block, int slot, bool checked, UsageWindow window);
// The availability lists: list position + 1.
void EditAvailability(PlayerRecord& p, int startMonth, int startDay, int endMonth, int endDay);
// Inactive period `period` (1..5), part 0..3 (start month, start day, stop month, stop day): the
// list position.
void EditInactivePeriod(PlayerRecord& p, int period, int part, int position);
void EditPlayablePosition(PlayerRecord& p, int position, bool checked);  // position 1..5
// The exclusive pairs: checking one member unchecks (and writes 0 to) the other.
void EditOnlyPlayInBlowouts(PlayerRecord& p, bool checked);
void EditDontPlayInBlowouts(PlayerRecord& p, bool checked);
void EditPlayAtCrunchTime(PlayerRecord& p, bool checked);
void EditDontPlayAtCrunchTime(PlayerRecord& p, bool checked);
void EditDontPlayWhenTired(PlayerRecord& p, bool checked);
// ZOAVAIL's shot selection `kind` (1..5): list position + 1.
void EditShotSelection(PlayerRecord& p, int kind, int position);

}  // namespace zo
