#pragma once
// The player card's "Usage" tab without a window: what its controls show for the card's player
// (`DisplayUsage`, with the two repairs it makes to the record) and each of its handlers as an
// edit of the player's record in the roster block and of the block's inactive flags. Nothing
// here writes a file: the block's owner saves the team.
#include <array>
#include <string>

#include "teams/PlayerCardModel.h"

namespace zo {

struct RosterBlock;

inline constexpr const char* kOffenseChoices[] = {"Rarely", "Less Than Real", "Real Life Frequency",
                                                  "More Than Real", "Much More Than Real"};
inline constexpr const char* kUsagePositionCaptions[] = {"Point Guard", "Shooting Guard", "Small Forward",
                                                         "Power Forward", "Center"};

// What the tab shows. A list index of -1 selects nothing.
struct UsageDisplay {
  bool framesShown = false;  // false: "This Function Only Available When Viewing A Roster" shows
  bool dontPlayInBlowouts = false;
  bool onlyPlayInBlowouts = false;
  bool playAtCrunchTime = false;
  bool dontPlayAtCrunchTime = false;
  bool dontPlayWhenTired = false;
  std::string minutesText;
  bool minutesRed = false;
  std::string minutesToolTip;
  std::array<bool, 5> positions{};
  std::array<bool, 5> positionRed{};
  int startMonth = -1, startDay = -1, endMonth = -1, endDay = -1;
  bool active = true;
  bool periodsShown = false;  // the shot selection and inactive periods (slots 1..30 only)
  std::array<int, 5> offense{};  // index into kOffenseChoices, -1 none
  // Index 0 = "None", n = month or day n; -1 outside the lists.
  std::array<int, 5> inactiveStartMonth{}, inactiveStartDay{}, inactiveStopMonth{}, inactiveStopDay{};
  // The fatigue list and the exemption box, set at the top of every refresh.
  int pullWhenFatigue = 0;
  bool pullWhenFatigueRed = false;
  bool injuryExempt = false;
  // Empty caption: the rule's value is neither 0 nor 1, the box keeps what it showed.
  std::string injuryExemptCaption;
  std::string injuryExemptToolTip;
  bool injuryExemptEnabled = true;
  // The availability frames are used only where the league uses transaction dates.
  bool availabilityEnabled = true;
};

// The two repairs of a displayed record: flags stored out of range (all four blowout and
// crunch-time flags off, "Don't Play When Tired" on) and playable positions out of range (his
// own positions only).
void RepairUsageFlags(PlayerRecord& player);
void RepairPlayablePositions(PlayerRecord& player);

// `DisplayUsage`: fills the tab for the request's player, repairing his record as above.
UsageDisplay DisplayUsage(Session& session, const PlayerCardRequest& request);

// The whole part of real-season minutes per game (0 without games): preferred minutes above it
// plus one turn the minutes box red.
int RealMinutesPerGame(const PlayerRecord& player);

// ---- handlers: each changes the record (and the block) at once ----
enum class UsageFlag { DontPlayInBlowouts, OnlyPlayInBlowouts, PlayAtCrunchTime, DontPlayAtCrunchTime, DontPlayWhenTired };
// Sets one flag; setting one of an exclusive pair clears the other.
void SetUsageFlag(PlayerRecord& player, UsageFlag flag, bool on);
void SetOffensePreference(PlayerRecord& player, int kind, int index);  // kind 1..5, index 0..4
void SetPlayablePosition(PlayerRecord& player, int position, bool on);  // position 1..5
void SetPullWhenFatigue(PlayerRecord& player, int value);               // 0..100
// The minutes box was changed: stores the leading number of the text, rounded half to even,
// when it lies in 0..50 and says so; outside, nothing is stored.
bool SetPreferredMinutesText(PlayerRecord& player, const std::string& text);
// The "Active" box: 0 and the flag 0 when ticked, 99 and the flag 1 when cleared.
void SetActive(RosterBlock& block, int slot, bool active);
enum class AvailabilityList { StartMonth, StartDay, EndMonth, EndDay };
void SetAvailability(PlayerRecord& player, AvailabilityList list, int index);  // index 0..
void SetInjuryExempt(PlayerRecord& player, bool on);
enum class InactiveList { StartMonth, StartDay, StopMonth, StopDay };
// Period k (1..5); index 0 = none. Only for slots 1..30.
void SetInactivePeriod(PlayerRecord& player, int slot, int period, InactiveList list, int index);
// "Clear Inactive Dates": every period's four values 0.
void ClearInactiveDates(PlayerRecord& player);
// The availability lists turn red when the start lies after the end: the player is then
// unavailable on every date.
bool AvailabilityReversed(const PlayerRecord& player);

}  // namespace zo
