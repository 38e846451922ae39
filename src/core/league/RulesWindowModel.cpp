/*
 * Drives the league rules window: one table ties controls to fields of RulesRecord, with a code
 * that says how the stored number maps to what is shown. The model keeps the shown value of each
 * table row in values_, with -1 for a number the control cannot show. Activate reloads the league,
 * builds the entry lists and decodes; a user's change passes through SetValue, which stores
 * immediate rows at once; Save encodes the others, writes the rules and reloads. Cancel reloads as
 * well, which is how immediate changes are undone. Activate has to run before the shown values
 * mean anything.
 */
#include "league/RulesWindowModel.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/Session.h"

namespace zo {

namespace {

using R = RulesRecord;
using T = RulesTab;
using K = RulesKind;
using C = RulesCode;
using E = RulesEntries;
using Entries = std::vector<std::string>;

// B points at a single byte of RulesRecord, Triple at one entry of a three-byte array, counted
// from 0. ByteOf and StoredOf resolve whichever pointer is set.
RulesField B(std::uint8_t R::*m) { return {.byte = m}; }
RulesField Triple(std::array<std::uint8_t, 3> R::*m, int index) { return {.triple = m, .index = index}; }

// An immediate row reaches RulesRecord as soon as the user changes it; the others wait in values_
// until Save.
constexpr bool kNow = true;     // immediate
constexpr bool kOnSave = false;

// The row builders fill RulesBinding by position, so the order of their values has to follow the
// order of its members.
RulesBinding List(const char* control, T tab, const char* frame, const char* label, Entries entries, RulesField field,
                  C code, bool immediate, E source = E::Fixed) {
  return {control, K::List, tab, frame, label, "", std::move(entries), source, field, code, immediate};
}
RulesBinding Box(const char* control, T tab, const char* frame, const char* caption, RulesField field, bool immediate,
                 C code = C::Box, const char* tip = "") {
  return {control, K::Check, tab, frame, caption, tip, {}, E::Fixed, field, code, immediate};
}
RulesBinding Options(const char* control, T tab, const char* frame, const char* caption, Entries captions,
                     RulesField field, bool immediate) {
  return {control, K::Options, tab, frame, caption, "", std::move(captions), E::Fixed, field, C::Position, immediate};
}

// "1 Minutes" .. : the numbers first..last, each followed by `unit`.
Entries Numbers(int first, int last, const std::string& unit, int step = 1) {
  // Both ends are included: 100 to 4000 in steps of 100 gives 40 entries.
  Entries e;
  for (int n = first; n <= last; n += step) e.push_back(std::to_string(n) + unit);
  return e;
}
Entries Then(Entries head, const Entries& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Each entry's position equals its number of seconds (24 Seconds is at position 24), so
// C::Position stores the seconds themselves. An entry added in front would shift the meaning of
// stored values.
const Entries kSeconds = Then({"No Shot Clock", "1 Second"}, Numbers(2, 45, " Seconds"));
const Entries kTimeouts = Then({"-----"}, Numbers(1, 15, ""));

std::vector<RulesBinding> BuildBindings(std::vector<std::string>& names) {
  std::vector<RulesBinding> t;
  // Keeps a composed control name alive in `names` and returns a pointer to its characters, since
  // a row holds only the pointer.
  const auto name = [&names](std::string n) { return names.emplace_back(std::move(n)).c_str(); };
  // Growing the vector would move the strings and could leave pointers already handed out
  // dangling, so room is made up front. The loops below compose 18 names; going past 32 needs a
  // larger number here.
  names.reserve(32);

  // ---- "League Structure" ----
  const T ls = T::LeagueStructure;
  // The count itself is stored, 2 or 4, not the position. RulesDecode accepts no other count, so a
  // 3 shows nothing selected.
  t.push_back(List("PeriodList", ls, "Game Timing", "Periods Per Game", {"2 Per Game", "4 Per Game"},
                   B(&R::PeriodsPerGame), C::Periods, kNow));
  // With PlusOne the first entry stands for 1, so 12 Minutes, at position 11, is stored as 12.
  t.push_back(List("MinuteList", ls, "Game Timing", "Minutes Per Period", Numbers(1, 20, " Minutes"),
                   B(&R::MinutesPerPeriod), C::PlusOne, kNow));
  t.push_back(List("OverTimeList", ls, "Game Timing", "Overtime Length", Numbers(1, 20, " Minutes"),
                   B(&R::OvertimeMinutes), C::PlusOne, kNow));
  t.push_back(List("ShotClockList", ls, "Game Timing", "Shot Clock", kSeconds, B(&R::ShotClockSeconds), C::Position,
                   kNow));
  t.push_back(List("ShotClockResetList", ls, "Game Timing", "Off Rebound Reset", kSeconds, B(&R::ShotClockReset),
                   C::Position, kNow));
  t.push_back(List("TimeoutList", ls, "Game Timing", "Timeouts - Regulation", Then({"None"}, Numbers(1, 15, "")),
                   B(&R::RegulationTimeouts), C::Position, kOnSave));
  t.push_back(List("LastPeriodTimeoutList", ls, "Game Timing", "Timeouts - Last Period", kTimeouts,
                   B(&R::LastPeriodTimeouts), C::Position, kOnSave));
  t.push_back(List("Last3MinTimeoutList", ls, "Game Timing", "Timeouts - Last 3 Min", kTimeouts,
                   B(&R::LastThreeMinutesTimeouts), C::Position, kOnSave));
  // The position is stored, so +1 is kept as 4 and +2 as 5; those two values are not plain counts.
  t.push_back(List("OvertimeTimeoutList", ls, "Game Timing", "Timeouts - Overtime", {"-----", "1", "2", "3", "+1", "+2"},
                   B(&R::OvertimeTimeouts), C::Position, kOnSave));
  // BoxZeroOrOne shows a number other than 1 as unchecked, and Save then writes 0. A plain Box
  // keeps such a number until the user clicks it.
  t.push_back(Box("AutomaticTimeoutsCheck", ls, "Game Timing", "Media Timeouts", B(&R::MediaTimeouts), kOnSave,
                  C::BoxZeroOrOne, " Required Media Timeouts "));
  t.push_back(Box("DisplayTenthsCheck", ls, "Game Timing", "Display Tenths", B(&R::DisplayTenths), kOnSave, C::Box,
                  " Display Tenths Of  A Second. "));

  t.push_back(Options("InjuryOption", ls, "Injuries", "Complete Game Injuries",
                      {"None",
                       "In Game - Injuries during a game based on player durability rating. Injuries may extend "
                       "beyond one game.",
                       "Pregame - Players are randomly injured for one game only based on their durability rating."},
                      B(&R::InjuryMode), kNow));
  // Position and rating agree by construction: entry 0 uses the players' own ratings and entry n
  // is rating n, up to 10.
  Entries durability = {"Use Player Ratings", "All Players Rated 1 (Low)"};
  for (int n = 2; n <= 9; ++n) durability.push_back("All Players Rated " + std::to_string(n));
  durability.push_back("All Players Rated 10 (High)");
  t.push_back(List("UniversalDurabilityList", ls, "Injuries", "Player Durabilty Rating", durability,
                   B(&R::UniversalDurability), C::Position, kOnSave));
  t.push_back(Box("AllowPlayerInjuryExemptionsCheck", ls, "Injuries", "Allow Player Exemptions(Player\\Usage Tab)",
                  B(&R::AllowUsageExemptions), kOnSave));
  t.push_back(Box("AllowComputerGeneralManagerRosterChangesCheck", ls, "Injuries",
                  "Allow Computer GM To Make Roster Changes (Helps Control Player Usage. Does not apply to teams "
                  "using daily lineups.)",
                  B(&R::ComputerGmRosterMoves), kOnSave));
  t.push_back(Box("TransactionDatesCheck", ls, "Injuries", "Use Transaction Dates (If Available)",
                  B(&R::UseTransactionDates), kOnSave));
  // Stored as 0 to 2; SetValue accepts a 2 for this code, where other boxes stop at 1.
  t.push_back(Box("TemporaryGameInjuriesCheck", ls, "Injuries", "Temporary Partial Game Injuries",
                  B(&R::PartialGameInjuries), kOnSave, C::ThreeState));

  t.push_back(Box("TickerCheck", ls, "Misc Rules", "Game Score Ticker", B(&R::ScoreTicker), kOnSave, C::Box,
                  " Display scores of games in progress while playing a game. "));
  t.push_back(Box("QuarterJumpCheck", ls, "Misc Rules", "Period Jump", B(&R::PeriodJumpBall), kNow));
  t.push_back(Box("ZoneLegalCheck", ls, "Misc Rules", "Zone Legal", B(&R::ZoneLegal), kNow));
  t.push_back(Box("ThreePointCheck", ls, "Misc Rules", "Three Point Shot", B(&R::ThreePointShot), kNow));
  t.push_back(Box("NeutralCheck", ls, "Misc Rules", "All Games On Neutral Courts", B(&R::NeutralCourts), kOnSave,
                  C::BoxZeroOrOne));
  t.push_back(Box("TraditionalPosCheck", ls, "Misc Rules", "Traditional Position Labels (C-F-G)",
                  B(&R::TraditionalPositions), kOnSave));
  t.push_back(Box("AlternateRealityCheck", ls, "Misc Rules", "Alternate Reality", B(&R::AlternateReality), kNow,
                  C::Box, "  Alternate Reality (Play Analysis Disabled)  "));
  t.push_back(Box("ReplayReviewsCheck", ls, "Misc Rules", "Replay Reviews", B(&R::ReplayReviews), kOnSave));
  t.push_back(Box("AllTimeRecordCheck", ls, "Misc Rules", "Include League Records In All-Time Record Book",
                  B(&R::RecordsInAllTimeBook), kOnSave));
  t.push_back(List("JumpBallList", ls, "Misc Rules", "Tied Ball Jump Rule", {"Jump Ball", "Alternating Possession"},
                   B(&R::TiedBallRule), C::Position, kOnSave));
  t.push_back(Box("AllowComputerManMatchupsCheck", ls, "Misc Rules", "Allow Human Coaches To Use Computer Man Matchups",
                  B(&R::HumanComputerMatchups), kOnSave, C::Box,
                  " Allow Coaches To Use The Computer Coach To Set Man Matchups "));

  t.push_back(List("GameEraList", ls, "Game Era", "",
                   {"Blended Off/Def Era", "Average Historical Era", "1950's", "1960's", "1970's", "1980's", "1990's",
                    "2000's"},
                   B(&R::GameEra), C::Position, kNow));

  // Entry 1 is 10 players, so the code adds 9 to a position: 15 Players is at position 6 and
  // stored as 15. Entry 0 stores 0.
  t.push_back(List("RosterLimitFULLlist", ls, "Rosters", "Max Roster", Then({"No Limit"}, Numbers(10, 30, " Players")),
                   B(&R::MaxRosterLimit), C::MaxRoster, kOnSave));
  t.push_back(List("RosterLimitList", ls, "Rosters", "Active Roster", Then({"No Limit"}, Numbers(8, 20, " Players")),
                   B(&R::ActiveRosterLimit), C::ActiveRoster, kOnSave));
  t.push_back(Box("RequireRosterBelowCompleteCheck", ls, "Rosters",
                  "Require all rosters comply with MAX limit before play.", B(&R::RequireRostersUnderMax), kOnSave));

  // ---- "Fouls" ----
  const T fo = T::Fouls;
  // Member pointers lined up by penalty level, so one loop can bind all three limits with their
  // penalties.
  const std::array<std::uint8_t R::*, 3> limits = {&R::FoulLimit1, &R::FoulLimit2, &R::FoulLimit3};
  const std::array<std::uint8_t R::*, 3> shots = {&R::PenaltyShots1, &R::PenaltyShots2, &R::PenaltyShots3};
  for (int level = 1; level <= 3; ++level) {
    const auto k = static_cast<std::size_t>(level - 1);
    t.push_back(List(name("FoulLimit(" + std::to_string(level) + ")"), fo, "Non-Shooting Penalty", "Team Fouls",
                     Numbers(0, 15, " Fouls"), B(limits[k]), C::Position, kNow));
    t.push_back(List(name("Penalty(" + std::to_string(level) + ")"), fo, "Non-Shooting Penalty", "Penalty",
                     {"No Free Throws", "1 Shot", "1 And 1", "2 Shots"}, B(shots[k]), C::Position, kNow));
  }
  t.push_back(List("PenaltyCountingMethodList", fo, "Non-Shooting Penalty", "Penalty Counting Method",
                   {"By Quarter", "By Half"}, B(&R::PenaltyCountingMethod), C::Position, kOnSave));

  const char* special = "Special Foul Rules";
  t.push_back(Box("FlagrantCheck", fo, special, "Flagrant Fouls", B(&R::FlagrantFouls), kNow));
  t.push_back(Box("OffensiveFoulTeamFoulCheck", fo, special, "Offensive Foul Counts As Team Foul",
                  B(&R::OffensiveFoulTeamFoul), kOnSave));
  t.push_back(Box("OneShotOnOffensiveFoulBeforePenalty", fo, special, "One FT Before Penalty",
                  B(&R::OffensiveFoulShotBeforePenalty), kOnSave));
  t.push_back(Box("OnePlusOneAfterPenaltyONOffensiveFouls", fo, special, "One + One After Penalty",
                  B(&R::OffensiveFoulOnePlusOne), kOnSave));
  t.push_back(Box("ThreeToMakeTwoAllMissedShotsCheck", fo, special, "3 To Make 2 On All Missed Shots",
                  B(&R::ThreeToMakeTwoAllMisses), kOnSave));
  t.push_back(Box("ThreeToMakeTwoCheck", fo, special, "3 To Make 2 When In Penalty", B(&R::ThreeToMakeTwoInPenalty),
                  kNow));
  t.push_back(Box("ThreeToMakeTwoBackcourtCheck", fo, special, "3 To Make 2 When In Penalty On Backcourt Fouls",
                  B(&R::ThreeToMakeTwoBackcourtPenalty), kOnSave));
  t.push_back(Box("TwoToMakeOneCheck", fo, special, "2 To Make 1 On Made Shots When In PENALTY",
                  B(&R::TwoToMakeOneInPenalty), kNow));
  t.push_back(Box("TwoToMakeOneAllMadeShotsCheck", fo, special, "2 To Make 1 On ALL Made Shots ",
                  B(&R::TwoToMakeOneAllMakes), kOnSave));
  t.push_back(Box("OneShotPrePenaltyCheck", fo, special, "One Shot Pre Penalty", B(&R::OneShotPrePenalty), kNow));
  t.push_back(Box("BackcourtTwoShotsCheck", fo, special, "Backcourt Two Shots", B(&R::BackcourtTwoShots), kNow));
  t.push_back(Box("PenaltyUnderTwoMinutesCheck", fo, special, "One Foul Before Penalty Under Two Minutes",
                  B(&R::PenaltyUnderTwoMinutes), kNow));
  // Stored as 1 for unchecked and 2 for checked, unlike the other boxes. A 0 in the record cannot
  // be shown and stays until the user changes the box.
  t.push_back(Box("TechnicalPFCheck", fo, special, "Count Technical As Personal Foul", B(&R::TechnicalIsPersonalFoul),
                  kNow, C::BoxPlusOne));

  t.push_back(List("DqList", fo, "Foul Rules", "DQ Level", Then({"None"}, Numbers(1, 10, " Fouls")), B(&R::FoulOutLimit),
                   C::Position, kNow));
  t.push_back(List("TechList", fo, "Foul Rules", "Tech Ejections",
                   {"No Ejections", "1 Technical", "2 Technicals", "3 Technicals"}, B(&R::TechnicalEjection),
                   C::Position, kNow));
  t.push_back(List("TechnicalFTslist", fo, "Foul Rules", "Technical FTs", {"1 Shot", "2 Shots"},
                   B(&R::TechnicalFreeThrows), C::PlusOne, kNow));
  t.push_back(List("IllegalDefenseList", fo, "Foul Rules", "Illegal Defense", {"None", "One Warning", "No Warnings"},
                   B(&R::IllegalDefense), C::Position, kOnSave));
  t.push_back(Box("SuspensionsCheck", fo, "Foul Rules", "Suspensions", B(&R::Suspensions), kOnSave));

  // ---- "Usage" (all on Save, in Save's order) ----
  const T us = T::Usage;
  t.push_back(Box("SeasonUsagePenaltiesCheck", us, "", "Season Usage Penalties", B(&R::UsagePenalties), kOnSave));
  const std::array<const char*, 3> rows = {"Mild Penalties", "Moderate Penalties", "Major Penalties"};
  for (int k = 1; k <= 3; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // The entries stay empty here because their wording depends on the league's playoff mode;
    // FillEntries supplies them on Activate. Until then SetValue refuses every choice.
    t.push_back(List(name("SeasonUsageGamesList(" + std::to_string(k) + ")"), us, "", rows[i], {},
                     Triple(&R::UsagePenaltyGames, k - 1), C::Position, kOnSave, E::UsageGames));
    t.push_back(List(name("SeasonUsageMinutesList(" + std::to_string(k) + ")"), us, "", "Or", {},
                     Triple(&R::UsagePenaltyMinutes, k - 1), C::Position, kOnSave, E::UsageMinutes));
  }
  t.push_back(List("SeasonUsageGamesExemptionList", us, "", "Exempt Players If REAL Games Played At Or ABOVE:",
                   Then({"No Exemptions"}, Numbers(1, 80, " Games")), B(&R::UsageExemptGames), C::Position, kOnSave));
  // Counted in hundreds: 1200 Minutes is at position 12 and stored as 12, which lets 4000 fit in a
  // byte.
  t.push_back(List("SeasonUsageMinutesExemptionList", us, "", "Exempt Players If REAL Minutes Played At Or ABOVE:",
                   Then({"No Exemptions"}, Numbers(100, 4000, " Minutes", 100)), B(&R::UsageExemptMinutes),
                   C::Position, kOnSave));
  t.push_back(List("MinutesPerGameExemptionList", us, "", "Exempt Players If REPLAY Minutes Played At Or BELOW:",
                   Then({"No Exemptions", "1 Minute/Game"}, Numbers(2, 50, " Minutes/Game")),
                   B(&R::UsageExemptMinutesPerGame), C::Position, kOnSave));
  t.push_back(Box("FatigueMeterCheck", us, "", "Fatigue Meter Penalties", B(&R::FatiguePenalties), kOnSave));

  // ---- "Display" ----
  const T di = T::Display;
  // The entries come from the encyclopedia names in the settings. The stored choice counts from 1,
  // which leaves 0 for a league without a choice of its own.
  t.push_back(List("EncyclopediaList", di, "League Encyclopedia", "", {}, B(&R::EncyclopediaChoice), C::Encyclopedia,
                   kOnSave, E::Encyclopedias));
  t.push_back(Box("DisplayCareerStatsCheck", di, "League Encyclopedia", "Display Career Stats (Requires Encyclopedia)",
                  B(&R::DisplayCareerStats), kOnSave));
  t.push_back(List("PlayerHeigtToWidthList", di, "Player Photo Dimensions", "",
                   {"1.1 to 1", "3.5 to 2.5 (Basketball Card)", "1 to 1 (Square)", "10 to 8", "7 to 5",
                    "3 to 2  (Original TZS format)", "2.5 to 3.5 (Horz Card)"},
                   B(&R::PhotoShape), C::Position, kOnSave));
  t.push_back(Box("HideRealStatsCheck", di, "Real Stats Display", "Hide Real Stats", B(&R::HideRealStats), kOnSave,
                  C::Box, " Don't Display Real Stats "));
  t.push_back(List("SalaryValueList", di, "Salary\\Value Display", "", {"TZS Value", "User\\Real Salary"},
                   B(&R::SalaryDisplay), C::Position, kOnSave));
  t.push_back(Box("PrivateLeaguePhotoFolderCheck", di, "Player Photos",
                  "Locate Player Photos in Sub-Folder of tzsports-data\\basketball\\PlayerPhotos",
                  B(&R::LeaguePhotoFolder), kOnSave));
  t.push_back(Box("GameFilmsHuman", di, "Game Films", "Save Game Films From Human Games", B(&R::FilmHumanGames),
                  kOnSave));
  t.push_back(Box("GameFilmsComputer", di, "Game Films", "Save Game Films From Computer Games",
                  B(&R::FilmComputerGames), kOnSave));
  t.push_back(Options("StandingsOption", di, "Standings Display", "", {"Total Record", "Division\\Conference"},
                      B(&R::StandingsMode), kOnSave));
  t.push_back(Box("HighlightAllTeamsCheck", di, "Opening Menu Favorite Teams", "Highlight All Teams In Standings",
                  B(&R::HighlightAllTeams), kOnSave));

  // ---- "Quick Play" (all on Save) ----
  const T qp = T::QuickPlay;
  const char* keyPlays = "Key Play Pauses";
  const std::array<std::pair<const char*, std::uint8_t R::*>, 6> reaches = {{{"Points", &R::PauseAtPoints},
                                                                             {"Rebounds", &R::PauseAtRebounds},
                                                                             {"Assists", &R::PauseAtAssists},
                                                                             {"Blocks", &R::PauseAtBlocks},
                                                                             {"Steal", &R::PauseAtSteals},
                                                                             {"Turnovers", &R::PauseAtTurnovers}}};
  // The group label goes on the first list only. Entry 0 already carries the word, which is why
  // the renaming loop starts at 1.
  for (std::size_t k = 0; k < reaches.size(); ++k) {
    const std::string word = reaches[k].first;
    t.push_back(List(name("PlayerReachesList(" + std::to_string(k) + ")"), qp, keyPlays,
                     k == 0 ? "Player Reaches:" : "", Then({word + ": None"}, Numbers(1, 50, "")), B(reaches[k].second),
                     C::Position, kOnSave));
    // "Points: 1": the word goes before each number.
    for (std::size_t e = 1; e < t.back().entries.size(); ++e) t.back().entries[e] = word + ": " + t.back().entries[e];
  }
  t.push_back(Box("DoubleDoubleAchievedCheck", qp, keyPlays, "Double-Double Achieved", B(&R::PauseDoubleDouble),
                  kOnSave));
  t.push_back(Box("TripleDoubleAchievedCheck", qp, keyPlays, "Triple-Double Achieved", B(&R::PauseTripleDouble),
                  kOnSave));
  t.push_back(Box("InjuryCheck", qp, keyPlays, "Injury", B(&R::PauseInjury), kOnSave));
  t.push_back(Box("EjectionCheck", qp, keyPlays, "Ejection", B(&R::PauseEjection), kOnSave));
  t.push_back(Box("BlowoutSkipPauseCheck", qp, keyPlays, "Skip Pauses In Blowouts", B(&R::PauseSkipBlowouts), kOnSave));
  t.push_back(Box("PauseEndOfQuarterCheck", qp, keyPlays, "End Of Period", B(&R::PauseEndOfPeriod), kOnSave));
  t.push_back(Box("endOfGameCheck", qp, keyPlays, "End Of Game", B(&R::PauseEndOfGame), kOnSave));
  t.push_back(List("KeyPlayPauseTimeList", qp, keyPlays, "Key Play Pause Time",
                   Then({"Click To Continue", "1 Second"}, Numbers(2, 15, " Seconds")), B(&R::KeyPlayPauseTime),
                   C::Position, kOnSave));
  // The sixteenth entry stores 15, which the pause check reads as 15 minutes: it says so.
  t.push_back(List("Pause4thQuarterTimeList", qp, "Last Period", "Time Remaining",
                   Then(Then({std::string(35, '-'), "1 Minute"}, Numbers(2, 14, " Minutes")), {"15 Minutes"}),
                   B(&R::PauseLastPeriodTime), C::Position, kOnSave));
  t.push_back(List("Pause4thQuarterScoreList", qp, "Last Period", "Score Within",
                   Then({"Tied"}, Numbers(1, 30, "")), B(&R::PauseLastPeriodScore), C::Position, kOnSave));
  // Entry 0, the tied score, keeps its own wording.
  for (std::size_t e = 1; e < t.back().entries.size(); ++e) t.back().entries[e] = "Within " + t.back().entries[e];

  // ---- "Manual Entry(ME)" (all on Save) ----
  const T me = T::ManualEntry;
  const char* meRules = "Manual Entry Play Result Rules (ME)";
  t.push_back(Box("AllowManualEntryCheck", me, meRules,
                  "Allow user entered play results, bypassing the Zandor PC Game engine.", B(&R::AllowManualEntry),
                  kOnSave));
  t.push_back(Box("ManualEntryDefaultStartGamesCheck", me, meRules, "Start Games With ME Turned ON",
                  B(&R::ManualEntryAtStart), kOnSave, C::Box, " If ME is allowed start games with ME checked. "));
  t.push_back(Box("OnlyHumanLineupChangesWhenUsingMECheck", me, meRules, "No Computer Subs Using ME (Human subs only)",
                  B(&R::ManualEntryHumanSubsOnly), kOnSave, C::Box, " Only human lineup subs allowed when using ME. "));
  t.push_back(Box("AllowManualEntryComputerPlayerSelectionCheck", me, meRules,
                  "Allow Computer Player Results (When not selected user is required to enter all player selections "
                  "for assists, rebounds, etc.)",
                  B(&R::ManualEntryComputerPlayers), kOnSave, C::Box,
                  " Allow computer player results as an option(Reb,Ast,etc.)"));
  // The one text row. It has no byte pointer, so ByteOf gives null for it, and Show and Store take
  // a separate branch through `field.text`.
  t.push_back({"ManualPlayEntryTimeText", K::Text, me, meRules,
               "Default Play Time. If blank, play time is generated by the Zandor PC Game engine. The time may be "
               "changed for any play.",
               "", {}, E::Fixed, {.text = &R::ManualEntryPlayTime}, C::PlayTime, kOnSave});
  t.push_back(List("ManualEntryPlayByPlayList", me, meRules, "ME Play-By-Play", {"Play Result", "Full Play-By-Play"},
                   B(&R::ManualEntryPlayByPlay), C::Position, kOnSave));
  return t;
}

// Owns the composed control names next to the rows that point into them. `names` must stay
// declared before `rows`: members are built in declaration order, and BuildBindings fills the
// first while returning the second. In a copy of a Table, the rows would still point into the
// original's names.
struct Table {
  std::vector<std::string> names;
  std::vector<RulesBinding> rows;
  Table() : rows(BuildBindings(names)) {}
};

const Table& TheTable() {
  // Built on first use and kept until the program ends, so spans and row pointers handed out stay
  // good.
  static const Table table;
  return table;
}

// Null when the field is neither a byte nor part of a triple; Store tests for that before writing.
std::uint8_t* ByteOf(RulesRecord& r, const RulesField& f) {
  if (f.byte) return &(r.*f.byte);
  if (f.triple) return &(r.*f.triple)[static_cast<std::size_t>(f.index)];
  return nullptr;
}

int StoredOf(const Session& s, const RulesBinding& b) {
  const RulesRecord& r = s.league.RulesRecord;
  if (b.field.byte) return r.*b.field.byte;
  if (b.field.triple) return (r.*b.field.triple)[static_cast<std::size_t>(b.field.index)];
  return 0;
}

}  // namespace

std::span<const RulesBinding> RulesBindings() { return TheTable().rows; }

const RulesBinding* FindRulesBinding(std::string_view control) {
  for (const RulesBinding& b : RulesBindings())
    if (control == b.control) return &b;
  return nullptr;
}

// Turns a stored number into a list position or box state, with -1 for one the control cannot
// show. `entries` is the current list length, so a position past the end also gives -1. Example:
// ActiveRoster 13 is position 6, and 5 is -1.
int RulesDecode(RulesCode code, int v, int entries) {
  const auto inList = [entries](int position) { return position >= 0 && position < entries ? position : -1; };
  switch (code) {
    case C::Position: return inList(v);
    case C::PlusOne:
    case C::Encyclopedia: return v >= 1 ? inList(v - 1) : -1;
    case C::Periods: return v == 2 ? 0 : v == 4 ? 1 : -1;
    // 30 shows as the first entry, the same as 0, and a Save then stores 0 for it.
    case C::MaxRoster: return v == 0 || v == 30 ? 0 : (v >= 10 && v <= 29 ? inList(v - 9) : -1);
    case C::ActiveRoster: return v == 0 ? 0 : (v >= 8 ? inList(v - 7) : -1);
    case C::Box: return v == 0 || v == 1 ? v : -1;
    case C::BoxZeroOrOne: return v == 1 ? 1 : 0;
    case C::ThreeState: return v >= 0 && v <= 2 ? v : -1;
    case C::BoxPlusOne: return v == 1 || v == 2 ? v - 1 : -1;
    case C::PlayTime: return 0;
  }
  return -1;
}

// Reverses RulesDecode for a shown value of 0 or more: Periods position 1 gives 4, MaxRoster
// position 6 gives 15. The caller must hold back -1, which PlusOne would turn into 0.
int RulesEncode(RulesCode code, int shown) {
  switch (code) {
    case C::PlusOne:
    case C::Encyclopedia:
    case C::BoxPlusOne: return shown + 1;
    case C::Periods: return shown * 2 + 2;
    case C::MaxRoster: return shown == 0 ? 0 : shown + 9;
    case C::ActiveRoster: return shown == 0 ? 0 : shown + 7;
    default: return shown;
  }
}

// Gives 101 entries in both modes, with numbers 100 lower for a playoff league: position 20 reads
// Over 120% in a regular league and Over 20% in a playoff league. The stored position is the same
// for both.
std::vector<std::string> UsageThresholdEntries(bool playoffLeague, const char* what) {
  std::vector<std::string> e;
  for (int n = 100; n <= 200; ++n)
    e.push_back("Over " + std::to_string(playoffLeague ? n - 100 : n) + "% Of Real Life " + what);
  return e;
}

// Follows the order of the PlayerHeigtToWidthList entries, so the two must change together. An
// unknown shape gives 0, on which Save leaves the current ratio alone.
double PhotoShapeRatio(int shape) {
  switch (shape) {
    case 0: return 1.1;
    case 1: return 3.5 / 2.5;
    case 2: return 1.0;
    case 3: return 10.0 / 8.0;
    case 4: return 7.0 / 5.0;
    case 5: return 3.0 / 2.0;
    case 6: return 2.5 / 3.5;
    default: return 0.0;
  }
}

std::vector<std::string> LeagueLogoFileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing: the loop ends and the
  // names found so far are returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    const std::string upper = UCase(name);
    // The extension may sit anywhere in the name, so logo.jpg.txt is listed too. The break adds a
    // name once even if it contains two of them.
    for (const char* kind : {".JPG", ".WMF", ".BMP", ".GIF"})
      if (upper.find(kind) != std::string::npos) {
        names.push_back(name);
        break;
      }
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UCase(a), ub = UCase(b);
    // Case is ignored first; names that differ in case alone fall back to a plain comparison, so
    // the order does not depend on how the folder was read.
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

std::filesystem::path LogoPreviewPath(const std::filesystem::path& folder, std::string_view name) {
  // Stricter than the listing: the last four characters must be the extension, so a listed name
  // can have no preview.
  const std::string upper = UCase(Right(name, 4));
  if (upper != ".JPG" && upper != ".BMP" && upper != ".GIF" && upper != ".WMF") return {};
  const fs::path path = SafePathInFolder(folder, name);
  if (path.empty()) return {};
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  // A file under 20 bytes counts as no picture, as does one whose size cannot be read.
  if (ec || size < 20) return {};
  return path;
}

RulesReload ReloadLeagueRules(Session& s) {
  // Team 1's record is copied before the load and put back after it while an open game session has
  // team 1 on either side, so the game keeps the record it is playing with.
  std::optional<TeamRecord> side;
  if (s.game.GameSessionOpen && (s.SideTeams[1] == 1 || s.SideTeams[2] == 1) && s.league.TeamTable.size() > 1)
    side = s.league.TeamTable[1];
  const LeagueLoadResult r = LoadLeague(s.settings, s.league);
  if (side) s.league.TeamTable[1] = std::move(*side);
  return {r.message, r.loaded};
}

namespace {

// The reload's message for the window: a league whose rules were read but repaired warns.
RulesOutcome Reloaded(Session& s) {
  const RulesReload reload = ReloadLeagueRules(s);
  RulesOutcome out;
  // Message and title are filled in whether or not the load succeeded; `loaded` only picks between
  // a warning and a failure.
  out.message = reload.message;
  out.title = "Rules Not Read";
  out.kind = reload.loaded ? MessageKind::Warning : MessageKind::Failure;
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

RulesWindowModel::RulesWindowModel(Session& s) : s_(s) {
  const std::size_t n = RulesBindings().size();
  // Three arrays run parallel to RulesBindings, one element per row. Values start at -1, and lists
  // whose entries depend on the league or settings stay empty until Activate.
  values_.assign(n, -1);
  texts_.assign(n, {});
  entries_.assign(n, {});
  for (std::size_t i = 0; i < n; ++i) entries_[i] = RulesBindings()[i].entries;
}

// An unknown control name throws instead of reading some other row. Value, Text, Entries, SetValue
// and SetText all look up their row here.
std::size_t RulesWindowModel::Row(std::string_view control) const {
  const auto rows = RulesBindings();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (control == rows[i].control) return i;
  throw std::out_of_range("no rules control " + std::string(control));
}

int RulesWindowModel::Value(std::string_view control) const {
  const std::size_t row = Row(control);
  // A box whose stored value it cannot show shows unchecked.
  if (values_[row] < 0 && RulesBindings()[row].kind == K::Check) return 0;
  return values_[row];
}
const std::string& RulesWindowModel::Text(std::string_view control) const { return texts_[Row(control)]; }
const std::vector<std::string>& RulesWindowModel::Entries(std::string_view control) const {
  return entries_[Row(control)];
}

// Has to run before Show, which decodes against the number of entries. Fixed lists keep what the
// constructor copied.
void RulesWindowModel::FillEntries() {
  const auto rows = RulesBindings();
  const bool playoff = s_.league.RulesRecord.PlayoffMode == 1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    switch (rows[i].source) {
      case E::Fixed: break;
      case E::UsageGames: entries_[i] = UsageThresholdEntries(playoff, "Games"); break;
      case E::UsageMinutes: entries_[i] = UsageThresholdEntries(playoff, "Minutes"); break;
      case E::Encyclopedias: {
        // Activate can run more than once, and push_back without this would repeat the names.
        entries_[i].clear();
        for (const std::string& name : s_.settings.SettingsRecord.EncyclopediaNames)
          entries_[i].push_back(FixedText(name, 20));
        break;
      }
    }
  }
}

void RulesWindowModel::Show(std::size_t row) {
  const RulesBinding& b = RulesBindings()[row];
  if (b.kind == K::Text) {
    texts_[row] = Trim(s_.league.RulesRecord.*b.field.text);
    return;
  }
  int stored = StoredOf(s_, b);
  // A league without a choice shows the encyclopedia of the settings. Save then stores that one in
  // the rules as well, if the list can show it.
  if (b.code == C::Encyclopedia && stored == 0) stored = s_.settings.SettingsRecord.CurrentEncyclopedia;
  // -1: a value the control cannot show, which Save keeps unless the user changes the control.
  values_[row] = RulesDecode(b.code, stored, static_cast<int>(entries_[row].size()));
}

void RulesWindowModel::Store(std::size_t row) {
  const RulesBinding& b = RulesBindings()[row];
  RulesRecord& r = s_.league.RulesRecord;
  if (b.kind == K::Text) {
    // Blank lets the engine time each play; a negative time is no time.
    std::string text = Left(Trim(texts_[row]), 2);
    r.*b.field.text = Val(text) < 0 ? std::string() : text;
    return;
  }
  // Leaves the byte as loaded when the control could not show it, so a Save does not overwrite a
  // number the window does not know.
  if (values_[row] < 0) return;
  if (std::uint8_t* byte = ByteOf(r, b.field)) *byte = static_cast<std::uint8_t>(RulesEncode(b.code, values_[row]));
}

// Runs what follows from a user's change. The offensive foul box itself waits for Save, but
// unchecking it clears its two dependent rules at once.
void RulesWindowModel::RunHandler(std::size_t row) {
  const RulesBinding& b = RulesBindings()[row];
  const std::string_view control = b.control;
  if (b.immediate) Store(row);
  if (control == "GameEraList") UpdateMixedEra();
  if (control == "OffensiveFoulTeamFoulCheck") UpdateOffensiveFoulBoxes();
}

void RulesWindowModel::SetValue(std::string_view control, int value) {
  const std::size_t row = Row(control);
  const RulesBinding& b = RulesBindings()[row];
  // Boxes take 0 or 1, or up to 2 with three states; lists and options take an entry position. A
  // text row has no entries, so any value is refused. A refused value changes nothing and gives no
  // sign.
  const int count = b.kind == K::Check ? (b.code == C::ThreeState ? 3 : 2) : static_cast<int>(entries_[row].size());
  if (value < 0 || value >= count) return;
  values_[row] = value;
  RunHandler(row);
}

void RulesWindowModel::SetText(std::string_view control, std::string text) {
  const std::size_t row = Row(control);
  texts_[row] = std::move(text);
  // The check works on the play time box, the one text control, whatever name was passed.
  CheckPlayTime();
}

// The box's own check, run on every change of its text.
void RulesWindowModel::CheckPlayTime() {
  std::string& text = texts_[Row("ManualPlayEntryTimeText")];
  if (Val(text) < 0) text.clear();
  // Read from the record because ShotClockList is immediate, so the user's latest choice is
  // already there. With 24 seconds an entry of 30 becomes 24; a clock of 0 sets no upper limit.
  const int shotClock = s_.league.RulesRecord.ShotClockSeconds;
  if (shotClock > 0 && Val(text) > shotClock) text = std::to_string(shotClock);
}

bool RulesWindowModel::Enabled(std::string_view control) const {
  if (control == "AlternateRealityCheck") return alternateRealityEnabled_;
  if (control == "OneShotOnOffensiveFoulBeforePenalty" || control == "OnePlusOneAfterPenaltyONOffensiveFouls")
    return Value("OffensiveFoulTeamFoulCheck") != 0;
  return true;
}

// Clears the record and the shown values together: with the boxes left checked, Save would write
// the two rules back.
void RulesWindowModel::UpdateOffensiveFoulBoxes() {
  if (Value("OffensiveFoulTeamFoulCheck") != 0) return;
  RulesRecord& r = s_.league.RulesRecord;
  r.OffensiveFoulShotBeforePenalty = 0;
  r.OffensiveFoulOnePlusOne = 0;
  for (const char* box : {"OneShotOnOffensiveFoulBeforePenalty", "OnePlusOneAfterPenaltyONOffensiveFouls"})
    values_[Row(box)] = 0;
}

// The first league team's season year is the reference, and one team with another year makes the
// era mixed, as 1986, 1986, 1996 does. Slots outside the league are skipped.
void RulesWindowModel::UpdateMixedEra() {
  int reference = 0;
  mixedEra_ = false;
  const auto& teams = s_.league.TeamTable;
  for (int t = 1; t <= kLeagueTeamSlots && t < static_cast<int>(teams.size()); ++t) {
    const TeamRecord& team = teams[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    if (reference == 0)
      reference = team.SeasonYear;
    else if (team.SeasonYear != reference)
      mixedEra_ = true;
  }
}

bool RulesWindowModel::HistoricalEraShown() const { return mixedEra_; }
// Position 1 is Average Historical Era, the one choice that is not flagged in a mixed league.
bool RulesWindowModel::GameEraRed() const { return mixedEra_ && Value("GameEraList") != 1; }
bool RulesWindowModel::AlternateRealityModeShown() const { return s_.league.RulesRecord.AlternateReality != 0; }
std::string RulesWindowModel::AlternateRealityCaption() const {
  return alternateRealityEnabled_ ? "Alternate Reality" : "Alternate Reality(N/A)";
}
std::string RulesWindowModel::FolderCaption() const { return s_.league.LeagueFolder; }

// The order is fixed: reload, then entry lists, then decoding, and after that the checks that read
// or change what is shown. The reload comes first so that the window starts from the stored rules.
RulesOutcome RulesWindowModel::Activate() {
  const RulesOutcome out = Reloaded(s_);
  FillEntries();
  const auto rows = RulesBindings();
  for (std::size_t i = 0; i < rows.size(); ++i) Show(i);
  CheckPlayTime();
  teamOrder_ = SortedTeamList(s_.league.TeamTable);
  pauseCaptionsTrimmed_ = false;

  // Alternate Reality can only be switched before any game of the season is decided.
  alternateRealityEnabled_ = true;
  const auto& teams = s_.league.TeamTable;
  // One win or loss in any team slot is enough to lock the box, whether or not that team is in the
  // league.
  for (int t = 1; t <= kLeagueTeamSlots && t < static_cast<int>(teams.size()); ++t)
    if (teams[static_cast<std::size_t>(t)].Wins > 0 || teams[static_cast<std::size_t>(t)].Losses > 0)
      alternateRealityEnabled_ = false;
  UpdateOffensiveFoulBoxes();
  UpdateMixedEra();
  return out;
}

RulesOutcome RulesWindowModel::Save() {
  RulesRecord& r = s_.league.RulesRecord;
  const auto rows = RulesBindings();
  // The photo shape first: the ratio goes with it.
  const std::size_t shape = Row("PlayerHeigtToWidthList");
  Store(shape);
  if (const double ratio = PhotoShapeRatio(r.PhotoShape); ratio > 0) s_.league.PhotoAspectRatio = ratio;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Immediate rows are already in the record, and the shape was stored above.
    if (rows[i].immediate || i == shape) continue;
    Store(i);
    if (rows[i].code == C::Encyclopedia && values_[i] >= 0) {
      SettingsRecord& settings = s_.settings.SettingsRecord;
      // Compared before the settings take the new choice; afterwards the two would be equal and
      // SkipNewsPaint would not be reset.
      if (r.EncyclopediaChoice != settings.CurrentEncyclopedia) s_.app.SkipNewsPaint = 0;
      settings.CurrentEncyclopedia = r.EncyclopediaChoice;
    }
  }
  // Runs after the loop so that it works from the rules just stored.
  SetPlayerPhotoFolder(s_.settings, s_.league);
  // A failed write returns before the reload, which would otherwise discard the user's changes in
  // memory.
  if (RulesOutcome written = WriteRules("The rules"); !written.done) return written;
  return Reloaded(s_);
}

// Reads the rules again in place of the changed ones. The shown values are not decoded afresh
// here; Activate does that.
RulesOutcome RulesWindowModel::Cancel() { return Reloaded(s_); }

// Turns a FileError into an outcome for the window; other exceptions pass through. The empty
// outcome on success has to count as done, because Save tests `done`.
RulesOutcome RulesWindowModel::WriteRules(const char* what) {
  try {
    SaveRules(s_.league);
  } catch (const FileError& e) {
    return {false, std::string(what) + " could not be saved: " + e.what(), "Rules Not Saved", MessageKind::Failure};
  }
  return {};
}

// ---- team lists ----

std::array<std::uint8_t, kRulesTeamSlots>& RulesWindowModel::TeamBytes(RulesTeamList list) {
  // Both arrays are indexed by team number, not by row in the window; teamOrder_ translates
  // between the two.
  return list == RulesTeamList::Favorites ? s_.league.RulesRecord.FavoriteTeams : s_.league.RulesRecord.PauseTeams;
}
const std::array<std::uint8_t, kRulesTeamSlots>& RulesWindowModel::TeamBytes(RulesTeamList list) const {
  return list == RulesTeamList::Favorites ? s_.league.RulesRecord.FavoriteTeams : s_.league.RulesRecord.PauseTeams;
}

std::vector<std::string> RulesWindowModel::TeamCaptions(RulesTeamList list) const {
  std::vector<std::string> out;
  // The pause list drops leading blanks too once a command has filled it again.
  const bool both = list == RulesTeamList::Pause && pauseCaptionsTrimmed_;
  for (const TeamListLine& line : teamOrder_) out.push_back(both ? Trim(line.city) : RTrim(line.city));
  return out;
}

bool RulesWindowModel::TeamSelected(RulesTeamList list, int row) const {
  if (row < 0 || row >= static_cast<int>(teamOrder_.size())) return false;
  return TeamBytes(list)[static_cast<std::size_t>(teamOrder_[static_cast<std::size_t>(row)].team)] != 0;
}

void RulesWindowModel::ClickTeam(RulesTeamList list, int row, bool selected) {
  if (row < 0 || row >= static_cast<int>(teamOrder_.size())) return;
  // Selected is stored as 255, while TeamSelected accepts any number but 0. The change stays in
  // memory until the rules are written.
  TeamBytes(list)[static_cast<std::size_t>(teamOrder_[static_cast<std::size_t>(row)].team)] = selected ? 255 : 0;
}

void RulesWindowModel::SelectAllTeams(RulesTeamList list) {
  auto& bytes = TeamBytes(list);
  // Sets every team slot from 1 up, including teams that have no line in the window; entry 0 is
  // left alone.
  for (int t = 1; t < kRulesTeamSlots; ++t) bytes[static_cast<std::size_t>(t)] = 255;
  if (list == RulesTeamList::Pause) pauseCaptionsTrimmed_ = true;
}

void RulesWindowModel::ClearTeams(RulesTeamList list) {
  auto& bytes = TeamBytes(list);
  for (int t = 1; t < kRulesTeamSlots; ++t) bytes[static_cast<std::size_t>(t)] = 0;
  if (list == RulesTeamList::Pause) pauseCaptionsTrimmed_ = true;
}

// ---- league logo ----

RulesOutcome RulesWindowModel::AssignLogo(std::string_view highlighted) {
  if (highlighted.empty()) return {false, "You must highlight a logo!", "You must highlight a logo!"};
  // The name is kept as a plain name of the team-logos folder, whole: a cut name would name
  // another file, or none.
  if (PlainFileName(highlighted) != highlighted)
    return {false, "The logo must be a file of the team logos folder.", "Logo Not Assigned"};
  if (highlighted.size() > 50)
    return {false,
            "The logo's file name is longer than 50 characters. Give the file a shorter name to use it as the "
            "league logo.",
            "Logo Not Assigned"};
  s_.league.RulesRecord.LeagueLogoFile = std::string(highlighted);
  // Writes at once without waiting for Save, and takes along immediate rules changed so far. If
  // the write fails, the new name remains in memory.
  return WriteRules("The league logo");
}

RulesOutcome RulesWindowModel::DeleteLogo() {
  // Forgets the name; the picture file itself is not touched.
  s_.league.RulesRecord.LeagueLogoFile.clear();
  return WriteRules("The league logo");
}

// Empty whenever there is no picture to show: no name, no logos folder, a name SafePathInFolder
// refuses, or no such regular file.
std::filesystem::path RulesWindowModel::LeagueLogoPath() const {
  const std::string name = Trim(s_.league.RulesRecord.LeagueLogoFile);
  if (name.empty() || s_.settings.TeamLogosFolder.empty()) return {};
  const fs::path path = SafePathInFolder(fs::path(s_.settings.TeamLogosFolder), name);
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) return {};
  return path;
}

}  // namespace zo
