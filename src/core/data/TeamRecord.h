#pragma once
// One team slot of a league: identity, roster, real and replay statistics, standings and the
// season counters. Record t of the team file `ZOTEAMS` holds team t (1..720); record 1 also
// carries the league year and type.
//
// Arrays are indexed from 0 in memory: the file format's element 1 is [0].
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/StatLine.h"

namespace zo {

// Team numbers: 1..720 are the league's slots, 999 the free-agent pool; the team table
// holds elements 0..999.
inline constexpr int kLeagueTeamSlots = 720;
inline constexpr int kFreeAgentTeam = 999;
inline constexpr int kTeamTableSize = 1000;

// Real-life team totals (twice in a team record: the team's own, then its opponents').
struct TeamTotalsRecord {
  static constexpr std::size_t kFileLength = 52;

  std::int16_t Spare0 = 0;
  std::int16_t FieldGoalsAttempted = 0;
  std::int16_t FieldGoalsMade = 0;
  std::int16_t ThreesAttempted = 0;
  std::int16_t ThreesMade = 0;
  std::int16_t FreeThrowsAttempted = 0;
  std::int16_t FreeThrowsMade = 0;
  std::int16_t Rebounds = 0;
  std::int16_t OffensiveRebounds = 0;
  std::int16_t Assists = 0;
  std::int16_t Steals = 0;
  std::int16_t Blocks = 0;
  std::int16_t Turnovers = 0;
  std::int16_t PersonalFouls = 0;
  std::array<std::int16_t, 2> Spare28{};
  std::string Spare32;  // 20 characters

  template <class IO>
  void Fields(IO& io) {
    io("Spare0", Spare0);
    io("FieldGoalsAttempted", FieldGoalsAttempted);
    ShootingFields(io, *this);
    ReboundToFoulFields(io, *this);
    io("Spare28", Spare28);
    io.text("Spare32", Spare32, 20);
  }
};

struct TeamRecord {
  static constexpr std::size_t kFileLength = 1500;

  // Values the one-time repairs leave in the marker fields.
  static constexpr std::uint8_t kCourtImageDone = 11;
  static constexpr std::uint8_t kComputerGamePlanDone = 9;
  static constexpr std::uint8_t kAbbreviationDone = 37;
  static constexpr std::uint8_t kDepthChartDone = 2;
  static constexpr std::uint8_t kSpecialtyLineupsDone = 99;
  static constexpr std::uint8_t kSeasonCountersDone = 99;
  static constexpr std::uint8_t kGameHighsDone = 33;
  static constexpr std::uint8_t kLastResultsDone = 99;
  static constexpr std::uint8_t kCollegeDurabilityDone = 99;
  static constexpr std::uint8_t kConferenceRecordDone = 99;
  static constexpr std::uint8_t kShotCountsDone = 99;
  static constexpr std::uint8_t kCourtNameFixDone = 99;
  static constexpr std::uint8_t kArenaNameDone = 123;
  static constexpr std::uint8_t kTimeZoneDone = 99;
  static constexpr std::uint8_t kSplitRecordsDone = 99;
  static constexpr std::uint8_t kHomeCourtImageDone = 111;
  static constexpr std::uint8_t kArenaPictureDone = 99;
  static constexpr std::uint8_t kRealRecordDone = 99;
  static constexpr std::uint8_t kLogoNameDone = 99;
  static constexpr std::uint8_t kTeamCountersDone = 99;
  static constexpr std::uint8_t kAnthemDone = 199;

  std::int16_t InLeague = 0;  // 1 = the slot holds a league team
  std::string City;           // 20; blank = no team
  std::string Nickname;       // 20
  std::string CoachName;      // 20
  std::string Abbreviation;   // 3
  std::int32_t BackColor = 0;  // colours: 24-bit RGB, red in the low byte
  std::int32_t ForeColor = 0;
  std::int16_t SeasonYear = 0;  // record 1: the league year
  std::string TeamType;         // 1: "P", "A", "C", "O", "D"
  std::array<TeamTotalsRecord, 2> RealTotals{};  // [0] own, [1] opponents
  std::array<std::int16_t, 30> Roster{};  // [k-1]: player record number of roster slot k; 0 = empty
  std::array<StatLine, 2> Stats{};        // replay season: [0] own, [1] opponents
  std::int16_t Wins = 0;
  std::int16_t Losses = 0;
  std::int16_t Streak = 0;  // +n wins or -n losses in a row
  std::uint8_t HomeWins = 0;
  std::uint8_t HomeLosses = 0;
  std::uint8_t DivisionWins = 0;
  std::uint8_t DivisionLosses = 0;
  StatLine SpareStats{};
  std::int16_t SpareCounter = 0;
  std::string ArenaShort;  // 30
  std::uint8_t StrengthOfSchedule = 0;
  std::array<StatLine, 2> HomeStats{};  // [0] home-game totals, [1] spare
  std::string LogoFile;                 // 40
  std::uint8_t Spare643 = 0;
  std::int32_t AwayBackColor = 0;
  std::int32_t AwayForeColor = 0;
  std::uint8_t NeutralWins = 0;
  std::uint8_t NeutralLosses = 0;
  // [1..5]: "INSIDE", "OUTSIDE", "THREE", "FASTBREAK", "DRIVE"; [0] is never counted into.
  std::array<std::int16_t, 6> OffensePlayCounts{};
  std::array<std::int16_t, 5> Spare666{};
  std::array<std::int16_t, 5> DefenseHelpCounts{};
  std::array<std::int16_t, 5> DefensePressureCounts{};
  std::array<std::int16_t, 4> DefenseTypeCounts{};
  std::int16_t Spare704 = 0;
  // [k-1][r][g]: coverage kind k = 1..6, opponent rating r = 0..10, player group g = 0..2.
  std::array<std::array<std::array<std::int16_t, 3>, 11>, 6> CoverageCounts{};
  std::string HalfCourtFile;  // 40
  std::uint8_t CourtImageMarker = 0;
  // [s-1][p-1]: row s = 1, 2 of ten periods p.
  std::array<std::array<std::int16_t, 10>, 2> PointsByPeriod{};
  std::uint8_t ComputerGamePlanMarker = 0;
  std::int32_t AccentColor = 0;
  std::uint8_t AbbreviationMarker = 0;
  std::uint8_t DepthChartMarker = 0;
  std::uint8_t SpecialtyLineupsMarker = 0;
  double PowerRating = 0;  // 0 = no line
  std::uint8_t SpareFlag = 0;
  // Possessions: own season, own game in progress, opponents' season, opponents' game.
  std::array<std::int16_t, 4> TurnoverPctBases{};
  std::uint8_t SeasonCountersMarker = 0;
  std::uint8_t GameHighsMarker = 0;
  std::array<std::uint8_t, 56> GameHighs{};
  std::int16_t Spare1266 = 0;
  std::int16_t TeamRebounds = 0;
  std::int16_t Spare1270 = 0;
  std::array<std::string, 10> LastResults{};  // 1 each: "W" or "L", [0] the most recent
  std::uint8_t LastResultsMarker = 0;
  std::uint8_t RegularSeasonWins = 0;
  std::uint8_t RegularSeasonLosses = 0;
  double RegularSeasonPowerRating = 0;
  std::uint8_t RegularSeasonDivisionLosses = 0;
  std::uint8_t CollegeDurabilityMarker = 0;
  std::uint8_t ConferenceRecordMarker = 0;
  std::uint8_t ConferenceWins = 0;
  std::uint8_t ConferenceLosses = 0;
  std::uint8_t ShotCountsMarker = 0;
  std::array<std::int16_t, 18> ShotCounts{};
  std::uint8_t CourtNameFixMarker = 0;
  std::uint8_t ArenaNameMarker = 0;
  std::string ArenaName;  // 40
  std::uint8_t TimeZoneMarker = 0;
  std::uint8_t TimeZone = 0;
  std::uint8_t SplitRecordsMarker = 0;
  std::array<std::uint8_t, 2> OvertimeRecord{};        // wins, losses
  std::array<std::uint8_t, 4> VsWinningTeamsRecord{};  // vs .500 or better, then vs losing
  std::array<std::uint8_t, 2> CloseGameRecord{};
  std::array<std::uint8_t, 2> BlowoutRecord{};
  std::array<std::uint8_t, 4> HalftimeRecord{};  // leading at the half, then trailing
  std::array<std::uint8_t, 4> HundredPointRecord{};
  std::uint8_t HomeCourtImageMarker = 0;
  std::string FullCourtFile;     // 40
  std::string ArenaPictureFile;  // 40
  std::uint8_t ArenaPictureMarker = 0;
  std::uint8_t RealRecordMarker = 0;
  std::uint8_t RealWins = 0;
  std::uint8_t RealLosses = 0;
  std::uint8_t LogoNameMarker = 0;
  std::uint8_t TeamCountersMarker = 0;
  std::int16_t TeamTurnovers = 0;
  std::int16_t OpponentTeamTurnovers = 0;
  std::int16_t OpponentTeamRebounds = 0;
  std::uint8_t AnthemMarker = 0;
  std::uint8_t AnthemIndex = 0;
  std::string DraftType;  // 1: "D" draft team
  std::string Sex;        // 1: "W" or "M"
  std::uint8_t Spare1495 = 0;
  std::uint8_t WinsCopy = 0;  // `Wins` as a byte
  std::uint8_t LossesCopy = 0;
  std::string Spare1498;  // 2

  // Refreshes the one-byte copies of the won and lost games; a count above 255 stores 255.
  void RefreshWinLossCopies();

  template <class IO>
  void Fields(IO& io) {
    io("InLeague", InLeague);
    io.text("City", City, 20);
    io.text("Nickname", Nickname, 20);
    io.text("CoachName", CoachName, 20);
    io.text("Abbreviation", Abbreviation, 3);
    io("BackColor", BackColor);
    io("ForeColor", ForeColor);
    io("SeasonYear", SeasonYear);
    io.text("TeamType", TeamType, 1);
    io("RealTotals", RealTotals);
    io("Roster", Roster);
    io("Stats", Stats);
    io("Wins", Wins);
    io("Losses", Losses);
    io("Streak", Streak);
    io("HomeWins", HomeWins);
    io("HomeLosses", HomeLosses);
    io("DivisionWins", DivisionWins);
    io("DivisionLosses", DivisionLosses);
    io("SpareStats", SpareStats);
    io("SpareCounter", SpareCounter);
    io.text("ArenaShort", ArenaShort, 30);
    io("StrengthOfSchedule", StrengthOfSchedule);
    io("HomeStats", HomeStats);
    io.text("LogoFile", LogoFile, 40);
    io("Spare643", Spare643);
    io("AwayBackColor", AwayBackColor);
    io("AwayForeColor", AwayForeColor);
    io("NeutralWins", NeutralWins);
    io("NeutralLosses", NeutralLosses);
    io("OffensePlayCounts", OffensePlayCounts);
    io("Spare666", Spare666);
    io("DefenseHelpCounts", DefenseHelpCounts);
    io("DefensePressureCounts", DefensePressureCounts);
    io("DefenseTypeCounts", DefenseTypeCounts);
    io("Spare704", Spare704);
    io("CoverageCounts", CoverageCounts);
    io.text("HalfCourtFile", HalfCourtFile, 40);
    io("CourtImageMarker", CourtImageMarker);
    io("PointsByPeriod", PointsByPeriod);
    io("ComputerGamePlanMarker", ComputerGamePlanMarker);
    io("AccentColor", AccentColor);
    io("AbbreviationMarker", AbbreviationMarker);
    io("DepthChartMarker", DepthChartMarker);
    io("SpecialtyLineupsMarker", SpecialtyLineupsMarker);
    io("PowerRating", PowerRating);
    io("SpareFlag", SpareFlag);
    io("TurnoverPctBases", TurnoverPctBases);
    io("SeasonCountersMarker", SeasonCountersMarker);
    io("GameHighsMarker", GameHighsMarker);
    io("GameHighs", GameHighs);
    io("Spare1266", Spare1266);
    io("TeamRebounds", TeamRebounds);
    io("Spare1270", Spare1270);
    io.text("LastResults", LastResults, 1);
    io("LastResultsMarker", LastResultsMarker);
    io("RegularSeasonWins", RegularSeasonWins);
    io("RegularSeasonLosses", RegularSeasonLosses);
    io("RegularSeasonPowerRating", RegularSeasonPowerRating);
    io("RegularSeasonDivisionLosses", RegularSeasonDivisionLosses);
    io("CollegeDurabilityMarker", CollegeDurabilityMarker);
    io("ConferenceRecordMarker", ConferenceRecordMarker);
    io("ConferenceWins", ConferenceWins);
    io("ConferenceLosses", ConferenceLosses);
    io("ShotCountsMarker", ShotCountsMarker);
    io("ShotCounts", ShotCounts);
    io("CourtNameFixMarker", CourtNameFixMarker);
    io("ArenaNameMarker", ArenaNameMarker);
    io.text("ArenaName", ArenaName, 40);
    io("TimeZoneMarker", TimeZoneMarker);
    io("TimeZone", TimeZone);
    io("SplitRecordsMarker", SplitRecordsMarker);
    io("OvertimeRecord", OvertimeRecord);
    io("VsWinningTeamsRecord", VsWinningTeamsRecord);
    io("CloseGameRecord", CloseGameRecord);
    io("BlowoutRecord", BlowoutRecord);
    io("HalftimeRecord", HalftimeRecord);
    io("HundredPointRecord", HundredPointRecord);
    io("HomeCourtImageMarker", HomeCourtImageMarker);
    io.text("FullCourtFile", FullCourtFile, 40);
    io.text("ArenaPictureFile", ArenaPictureFile, 40);
    io("ArenaPictureMarker", ArenaPictureMarker);
    io("RealRecordMarker", RealRecordMarker);
    io("RealWins", RealWins);
    io("RealLosses", RealLosses);
    io("LogoNameMarker", LogoNameMarker);
    io("TeamCountersMarker", TeamCountersMarker);
    io("TeamTurnovers", TeamTurnovers);
    io("OpponentTeamTurnovers", OpponentTeamTurnovers);
    io("OpponentTeamRebounds", OpponentTeamRebounds);
    io("AnthemMarker", AnthemMarker);
    io("AnthemIndex", AnthemIndex);
    io.text("DraftType", DraftType, 1);
    io.text("Sex", Sex, 1);
    io("Spare1495", Spare1495);
    io("WinsCopy", WinsCopy);
    io("LossesCopy", LossesCopy);
    io.text("Spare1498", Spare1498, 2);
  }
};

}  // namespace zo
