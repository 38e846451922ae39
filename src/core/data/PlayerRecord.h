#pragma once
// One player: names, biography, positions, ratings, salary, injury and availability, usage
// settings, depth chart and rotation, and his statistics. Record k of the player file
// `ZOPLAYER` holds the player whose `RecordNumber` is k; every other file of players (season
// files, rookies, catalogs, the one-record scratch files) uses the same 1,500-byte slot.
//
// Arrays are indexed from 0 in memory: stat line n of `Stats`, `HomeStats`, `RoadStats` and
// `HighStats` is [n - 1] (1 real season, 2 replay season, 3 current game), court position p
// is [p - 1]. Two-dimensional arrays lie first index slowest on file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/StatLine.h"

namespace zo {

// Team numbers a player record can carry besides a league slot 1..720 and the free-agent pool.
inline constexpr int kReleasedTeamOffset = 1000;  // team + 1000: released after playing for it
inline constexpr int kCombinedCareerTeam = 777;

struct PlayerRecord {
  static constexpr std::size_t kFileLength = 1500;  // the record's own bytes are 1,499

  // Values the one-time repairs leave in the marker fields.
  static constexpr std::uint8_t kTiredFlagDone = 99;
  static constexpr std::uint8_t kKeepShortName = 99;
  static constexpr std::uint8_t kDunkCalibrationDone = 21;
  static constexpr std::uint8_t kLongNameFixDone = 11;
  static constexpr std::uint8_t kFirstNameInPbpDone = 99;
  static constexpr std::uint8_t kSuspensionCountDone = 99;
  static constexpr std::uint8_t kInjuryResetDone = 33;
  static constexpr std::uint8_t kFavoriteShotDone = 33;
  static constexpr std::uint8_t kPhotoNameDone = 99;
  static constexpr std::uint8_t kRealTeamTotalsDone = 11;
  static constexpr std::uint8_t kLastGameDone = 99;
  static constexpr std::uint8_t kNotesDone = 99;
  static constexpr std::uint8_t kDepthChartShiftDone = 55;
  static constexpr std::uint8_t kFatiguePullDone = 123;
  static constexpr std::uint8_t kDunkFromHeightDone = 99;
  static constexpr std::uint8_t kWinLossDone = 99;
  static constexpr std::uint8_t kTypeSexDone = 55;
  static constexpr std::uint8_t kContractSalaryDone = 99;
  static constexpr std::uint8_t kPeriodTotalsDone = 99;
  static constexpr std::uint8_t kOriginalTeamDone = 22;
  static constexpr std::uint8_t kUsageFlagsDone = 33;
  static constexpr std::uint8_t kSpecialLineupsDone = 22;
  static constexpr std::uint8_t kNicknameDone = 199;
  static constexpr std::uint8_t kHeavyMinutesDone = 99;
  static constexpr std::uint8_t kInjuryExemptDone = 123;
  static constexpr std::uint8_t kCollegeCorrectionDone = 123;
  static constexpr std::uint8_t kDefenseRatingsDone = 99;
  static constexpr std::uint8_t kShareBasesDone = 99;
  static constexpr std::uint8_t kPlayablePositionsDone = 33;
  static constexpr std::uint8_t kUniformDone = 33;
  static constexpr std::uint8_t kFlagrantFoulsDone = 99;
  static constexpr std::uint8_t kSalaryToolDone = 77;
  static constexpr std::uint8_t kCollegeDoneBefore2014 = 210;
  static constexpr std::uint8_t kCollegeDone2014To2015 = 123;
  static constexpr std::uint8_t kCollegeDoneLater = 155;
  // `InactiveStatus` of a player kept off the active roster.
  static constexpr std::uint8_t kInactive = 99;

  std::string FirstName;  // 15
  std::string LastName15;  // 15; last name as older files kept it (15 characters)
  std::string ShortName;  // 15; court labels, box lines; the last name when blank
  std::int16_t SeasonYear = 0;  // season of his statistics; selects the era averages
  std::uint8_t ImportTeamByte = 0;  // written by the roster import tools; nothing reads it
  std::array<StatLine, 3> Stats{};  // [0] real season, [1] replay season, [2] current game
  // Home-game split: [1] replay-season home games, [2] the current home game; [0] never filled.
  std::array<StatLine, 3> HomeStats{};
  std::array<StatLine, 3> RoadStats{};  // road-game split, as `HomeStats`
  std::uint8_t TiredFlagMarker = 0;
  std::uint8_t KeepShortNameMarker = 0;  // 99: team load never rewrites the short name
  std::uint8_t DunkCalibrationMarker = 0;
  std::uint8_t LongNameFixMarker = 0;
  std::uint8_t FirstNameInPbpMarker = 0;
  std::uint8_t UseFirstNameInPbp = 0;
  std::uint8_t OriginalInactiveStatus = 0;  // `InactiveStatus` at the start of the season
  std::uint8_t ComboBaseFlag = 0;
  std::string ComboTeamLetters;  // 6
  std::uint8_t SuspensionCountMarker = 0;
  std::uint8_t SuspensionCount = 0;
  std::uint8_t InjuryResetMarker = 0;
  std::uint8_t InjuryType = 0;  // 0 none, else an index into the injury names
  std::uint8_t InjuryReturnUncertain = 0;
  std::uint8_t SuspensionGames = 0;
  std::string School;  // 25
  std::uint8_t FavoriteShotMarker = 0;
  std::uint8_t FavoriteShotIndex = 0;  // 0 none, 1 inside, 2 outside, 3 three-point, 4 drive, 5 dunk
  std::string FavoriteShot;  // 20
  std::uint8_t PhotoNameMarker = 0;
  std::uint8_t RealTeamTotalsMarker = 0;
  // His team's real totals, [i][0] the team and [i][1] its opponents, for i = field-goal
  // attempts, field goals made, free-throw attempts, free throws made, rebounds, offensive
  // rebounds, turnovers, assists.
  std::array<std::array<std::int16_t, 2>, 8> RealTeamTotals{};
  std::uint8_t LastGameMarker = 0;
  std::uint8_t LastGamePoints = 0;
  std::uint8_t LastGameRebounds = 0;
  std::uint8_t LastGameAssists = 0;
  std::string LastOpponent;  // 15
  std::uint8_t Spare744 = 0;
  // Season minutes at court position p: [0][p-1] real season, [1][p-1] replay season.
  std::array<std::array<std::int16_t, 5>, 2> MinutesByPosition{};
  std::array<std::int16_t, 5> GameMinutesByPosition{};
  std::uint8_t NotesMarker = 0;
  std::string LastName;  // 20; the full last name
  std::string Notes;  // 20
  std::array<StatLine, 2> HighStats{};  // single-game highs: [0] real season, [1] replay season
  std::uint8_t HeightFeet = 0;
  std::uint8_t HeightInches = 0;
  std::int16_t Weight = 0;
  std::uint8_t Age = 0;
  std::int32_t Salary = 0;  // thousands, derived from the ratings
  std::uint8_t PrimaryPosition = 0;
  std::uint8_t SecondaryPosition = 0;
  std::uint8_t SpotPosition = 0;
  std::uint8_t InactiveStatus = 0;  // 99 inactive, 0 active
  std::uint8_t DepthChartShiftMarker = 0;
  std::uint8_t FatiguePullMarker = 0;
  std::uint8_t PullWhenFatigueNears = 0;
  std::uint8_t DunkFromHeightMarker = 0;
  std::int16_t PlusMinus = 0;
  std::string Spare963;  // 22
  std::uint8_t WinLossMarker = 0;
  std::uint8_t GamesWon = 0;
  std::uint8_t GamesLost = 0;
  std::array<std::uint8_t, 5> GamesWonByPosition{};
  std::array<std::uint8_t, 5> GamesLostByPosition{};
  std::uint8_t TypeSexMarker = 0;
  std::string Sex;  // 1; "W" or "M"
  std::string Nickname;  // 30
  std::uint8_t ContractSalaryMarker = 0;
  std::int32_t ContractSalary = 0;
  std::uint8_t PeriodTotalsMarker = 0;
  std::array<std::uint8_t, 5> PeriodGames{};  // [k-1]: period k, 5 = overtime
  std::array<std::int16_t, 5> PeriodMinutes{};
  std::array<std::int16_t, 5> PeriodScoring{};
  PlayoffStatsRecord PlayoffStats{};
  std::int16_t RecordNumber = 0;  // his record in the player file and in the daily file
  // 1..720 a league team, 999 free agent, team + 1000 released by it, 777 combined career, 0 none.
  std::int16_t TeamNumber = 0;
  std::array<std::uint8_t, 5> OffensePreferences{};
  std::array<std::uint8_t, 5> InactiveStartMonth{};
  std::array<std::uint8_t, 5> InactiveStartDay{};
  std::array<std::uint8_t, 5> InactiveStopMonth{};
  std::array<std::uint8_t, 5> InactiveStopDay{};
  std::uint8_t EncyclopediaDraftFlag = 0;
  std::uint8_t EncyclopediaPlayoffFlag = 0;
  std::string Spare1122;  // 7
  std::string OriginalTeam;  // 3
  std::uint8_t OriginalTeamMarker = 0;
  std::array<std::uint8_t, 5> AlternateRealityFactors{};
  std::uint8_t PlayAtCrunchTime = 0;
  std::uint8_t DontPlayAtCrunchTime = 0;
  std::uint8_t DontPlayWhenTired = 0;
  std::uint8_t UsageFlagsMarker = 0;
  std::array<std::uint8_t, 10> SpecialLineups{};
  std::uint8_t SpecialLineupsMarker = 0;
  std::string CollegeYear;  // 2
  std::array<std::uint8_t, 5> DepthChart{};
  std::uint8_t NicknameMarker = 0;
  std::string Spare1161;  // 19
  std::uint8_t PassingRating = 0;
  std::uint8_t OffenseRating = 0;
  std::uint8_t InsideRating = 0;
  std::uint8_t OutsideRating = 0;
  std::uint8_t FastbreakRating = 0;
  std::uint8_t DriveRating = 0;
  std::uint8_t ThreeRating = 0;
  std::uint8_t DefaultShootingRating = 0;
  std::uint8_t RealInsidePct = 0;
  std::uint8_t DunkRating = 0;
  std::uint8_t DefensiveReboundRating = 0;
  std::uint8_t OffensiveReboundRating = 0;
  std::uint8_t OutsideDefenseBase = 0;
  std::uint8_t InsideDefenseBase = 0;
  std::uint8_t HeavyMinutesMarker = 0;
  std::uint8_t ExtraRating1 = 0;
  std::uint8_t ExtraRating2 = 0;
  std::uint8_t ExtraRating3 = 0;
  std::uint8_t ForceTurnoverRating = 0;
  std::uint8_t ExtraRating4 = 0;
  std::uint8_t SportsmanshipRating = 0;
  // [0][k] the replay-season count, [1][k] the current-game count of shot kind k: kinds 0..7
  // attempts and 8..15 makes of inside, outside, three, drive, fastbreak (two), offensive
  // rebound (two), fastbreak (three), offensive rebound (three). On file all season values
  // come first, then all game values.
  std::array<std::array<std::int16_t, 16>, 2> ShotCounts{};
  std::uint8_t TeamAssistPct = 0;
  std::uint8_t TeamBlockPct = 0;
  std::uint8_t Spare1267 = 0;
  std::array<std::uint8_t, 2> HighPoints{};  // [0] real, [1] replay
  std::uint8_t Spare1270 = 0;
  std::uint8_t DoubleDoubles = 0;
  std::uint8_t TripleDoubles = 0;
  std::uint8_t QuadDoubles = 0;
  std::array<std::array<std::int16_t, 2>, 4> SeasonBoxCounters{};  // four pairs (replay season, current game)
  std::string Spare1290;  // 6
  std::uint8_t InjuryExemptMarker = 0;
  std::uint8_t InjuryExempt = 0;
  std::uint8_t CollegeCorrectionMarker = 0;
  std::uint8_t LastGameMonth = 0;  // season month
  std::uint8_t LastGameDay = 0;
  std::int16_t DebutYear = 0;
  std::uint8_t CollegeMarker = 0;  // done: 210 before 2014, 123 for 2014 and 2015, 155 later
  std::uint8_t DefenseOutsideRating = 0;
  std::uint8_t DefenseInsideRating = 0;
  std::uint8_t DefenseRatingsMarker = 0;
  std::string SeasonTeamAbbreviation;  // 3
  std::uint8_t AvailableStartMonth = 0;
  std::uint8_t AvailableEndMonth = 0;
  std::uint8_t AvailableStartDay = 0;
  std::uint8_t AvailableEndDay = 0;
  std::uint8_t InjuryReturnMonth = 0;
  std::uint8_t InjuryReturnDay = 0;
  std::uint8_t DurabilityRating = 0;
  std::uint8_t Spare1317 = 0;
  std::uint8_t GamesUnavailable = 0;
  std::int16_t FreeThrowStreak = 0;
  std::int16_t LongFreeThrowStreak = 0;
  std::int16_t FieldGoalStreak = 0;
  std::int16_t LongFieldGoalStreak = 0;
  std::array<std::array<std::uint8_t, 5>, 20> RotationGrid{};  // [slice][position]
  std::uint8_t InjuryCount = 0;
  std::uint8_t ClutchRating = 0;
  std::int16_t OpponentFga = 0;
  std::int16_t GameOpponentFga = 0;
  std::int16_t OpponentFgm = 0;
  std::int16_t GameOpponentFgm = 0;
  std::array<std::int16_t, 2> SpareCounters{};
  std::uint8_t SalaryToolMarker = 0;
  std::string PlayerType;  // 1
  std::uint8_t StrengthOfSchedule = 0;
  std::int16_t ShotShareBase = 0;
  std::int16_t BlockPctBase = 0;
  std::int16_t AssistShareBase = 0;
  std::int16_t OffensiveReboundPctBase = 0;
  std::int16_t DefensiveReboundPctBase = 0;
  std::uint8_t ShareBasesMarker = 0;
  std::uint8_t PlayablePositionsMarker = 0;
  std::array<std::uint8_t, 5> PlayablePositions{};
  std::uint8_t OnlyPlayInBlowouts = 0;
  std::uint8_t DontPlayInBlowouts = 0;
  std::uint8_t PreferredMinutes = 0;
  std::string Uniform;  // 2
  std::uint8_t UniformMarker = 0;
  std::string PhotoFile;  // 25
  std::uint8_t FlagrantFoulsMarker = 0;
  std::array<std::uint8_t, 2> FlagrantFouls{};  // [0] replay season (line 2), [1] current game (line 3)
  std::string Spare1495;  // 4

  template <class IO>
  void Fields(IO& io) {
    io.text("FirstName", FirstName, 15);
    io.text("LastName15", LastName15, 15);
    io.text("ShortName", ShortName, 15);
    io("SeasonYear", SeasonYear);
    io("ImportTeamByte", ImportTeamByte);
    io("Stats", Stats);
    io("HomeStats", HomeStats);
    io("RoadStats", RoadStats);
    io("TiredFlagMarker", TiredFlagMarker);
    io("KeepShortNameMarker", KeepShortNameMarker);
    io("DunkCalibrationMarker", DunkCalibrationMarker);
    io("LongNameFixMarker", LongNameFixMarker);
    io("FirstNameInPbpMarker", FirstNameInPbpMarker);
    io("UseFirstNameInPbp", UseFirstNameInPbp);
    io("OriginalInactiveStatus", OriginalInactiveStatus);
    io("ComboBaseFlag", ComboBaseFlag);
    io.text("ComboTeamLetters", ComboTeamLetters, 6);
    io("SuspensionCountMarker", SuspensionCountMarker);
    io("SuspensionCount", SuspensionCount);
    io("InjuryResetMarker", InjuryResetMarker);
    io("InjuryType", InjuryType);
    io("InjuryReturnUncertain", InjuryReturnUncertain);
    io("SuspensionGames", SuspensionGames);
    io.text("School", School, 25);
    io("FavoriteShotMarker", FavoriteShotMarker);
    io("FavoriteShotIndex", FavoriteShotIndex);
    io.text("FavoriteShot", FavoriteShot, 20);
    io("PhotoNameMarker", PhotoNameMarker);
    io("RealTeamTotalsMarker", RealTeamTotalsMarker);
    io("RealTeamTotals", RealTeamTotals);
    io("LastGameMarker", LastGameMarker);
    io("LastGamePoints", LastGamePoints);
    io("LastGameRebounds", LastGameRebounds);
    io("LastGameAssists", LastGameAssists);
    io.text("LastOpponent", LastOpponent, 15);
    io("Spare744", Spare744);
    io("MinutesByPosition", MinutesByPosition);
    io("GameMinutesByPosition", GameMinutesByPosition);
    io("NotesMarker", NotesMarker);
    io.text("LastName", LastName, 20);
    io.text("Notes", Notes, 20);
    io("HighStats", HighStats);
    io("HeightFeet", HeightFeet);
    io("HeightInches", HeightInches);
    io("Weight", Weight);
    io("Age", Age);
    io("Salary", Salary);
    io("PrimaryPosition", PrimaryPosition);
    io("SecondaryPosition", SecondaryPosition);
    io("SpotPosition", SpotPosition);
    io("InactiveStatus", InactiveStatus);
    io("DepthChartShiftMarker", DepthChartShiftMarker);
    io("FatiguePullMarker", FatiguePullMarker);
    io("PullWhenFatigueNears", PullWhenFatigueNears);
    io("DunkFromHeightMarker", DunkFromHeightMarker);
    io("PlusMinus", PlusMinus);
    io.text("Spare963", Spare963, 22);
    io("WinLossMarker", WinLossMarker);
    io("GamesWon", GamesWon);
    io("GamesLost", GamesLost);
    io("GamesWonByPosition", GamesWonByPosition);
    io("GamesLostByPosition", GamesLostByPosition);
    io("TypeSexMarker", TypeSexMarker);
    io.text("Sex", Sex, 1);
    io.text("Nickname", Nickname, 30);
    io("ContractSalaryMarker", ContractSalaryMarker);
    io("ContractSalary", ContractSalary);
    io("PeriodTotalsMarker", PeriodTotalsMarker);
    io("PeriodGames", PeriodGames);
    io("PeriodMinutes", PeriodMinutes);
    io("PeriodScoring", PeriodScoring);
    io("PlayoffStats", PlayoffStats);
    io("RecordNumber", RecordNumber);
    io("TeamNumber", TeamNumber);
    io("OffensePreferences", OffensePreferences);
    io("InactiveStartMonth", InactiveStartMonth);
    io("InactiveStartDay", InactiveStartDay);
    io("InactiveStopMonth", InactiveStopMonth);
    io("InactiveStopDay", InactiveStopDay);
    io("EncyclopediaDraftFlag", EncyclopediaDraftFlag);
    io("EncyclopediaPlayoffFlag", EncyclopediaPlayoffFlag);
    io.text("Spare1122", Spare1122, 7);
    io.text("OriginalTeam", OriginalTeam, 3);
    io("OriginalTeamMarker", OriginalTeamMarker);
    io("AlternateRealityFactors", AlternateRealityFactors);
    io("PlayAtCrunchTime", PlayAtCrunchTime);
    io("DontPlayAtCrunchTime", DontPlayAtCrunchTime);
    io("DontPlayWhenTired", DontPlayWhenTired);
    io("UsageFlagsMarker", UsageFlagsMarker);
    io("SpecialLineups", SpecialLineups);
    io("SpecialLineupsMarker", SpecialLineupsMarker);
    io.text("CollegeYear", CollegeYear, 2);
    io("DepthChart", DepthChart);
    io("NicknameMarker", NicknameMarker);
    io.text("Spare1161", Spare1161, 19);
    io("PassingRating", PassingRating);
    io("OffenseRating", OffenseRating);
    io("InsideRating", InsideRating);
    io("OutsideRating", OutsideRating);
    io("FastbreakRating", FastbreakRating);
    io("DriveRating", DriveRating);
    io("ThreeRating", ThreeRating);
    io("DefaultShootingRating", DefaultShootingRating);
    io("RealInsidePct", RealInsidePct);
    io("DunkRating", DunkRating);
    io("DefensiveReboundRating", DefensiveReboundRating);
    io("OffensiveReboundRating", OffensiveReboundRating);
    io("OutsideDefenseBase", OutsideDefenseBase);
    io("InsideDefenseBase", InsideDefenseBase);
    io("HeavyMinutesMarker", HeavyMinutesMarker);
    io("ExtraRating1", ExtraRating1);
    io("ExtraRating2", ExtraRating2);
    io("ExtraRating3", ExtraRating3);
    io("ForceTurnoverRating", ForceTurnoverRating);
    io("ExtraRating4", ExtraRating4);
    io("SportsmanshipRating", SportsmanshipRating);
    io("ShotCounts", ShotCounts);
    io("TeamAssistPct", TeamAssistPct);
    io("TeamBlockPct", TeamBlockPct);
    io("Spare1267", Spare1267);
    io("HighPoints", HighPoints);
    io("Spare1270", Spare1270);
    io("DoubleDoubles", DoubleDoubles);
    io("TripleDoubles", TripleDoubles);
    io("QuadDoubles", QuadDoubles);
    io("SeasonBoxCounters", SeasonBoxCounters);
    io.text("Spare1290", Spare1290, 6);
    io("InjuryExemptMarker", InjuryExemptMarker);
    io("InjuryExempt", InjuryExempt);
    io("CollegeCorrectionMarker", CollegeCorrectionMarker);
    io("LastGameMonth", LastGameMonth);
    io("LastGameDay", LastGameDay);
    io("DebutYear", DebutYear);
    io("CollegeMarker", CollegeMarker);
    io("DefenseOutsideRating", DefenseOutsideRating);
    io("DefenseInsideRating", DefenseInsideRating);
    io("DefenseRatingsMarker", DefenseRatingsMarker);
    io.text("SeasonTeamAbbreviation", SeasonTeamAbbreviation, 3);
    io("AvailableStartMonth", AvailableStartMonth);
    io("AvailableEndMonth", AvailableEndMonth);
    io("AvailableStartDay", AvailableStartDay);
    io("AvailableEndDay", AvailableEndDay);
    io("InjuryReturnMonth", InjuryReturnMonth);
    io("InjuryReturnDay", InjuryReturnDay);
    io("DurabilityRating", DurabilityRating);
    io("Spare1317", Spare1317);
    io("GamesUnavailable", GamesUnavailable);
    io("FreeThrowStreak", FreeThrowStreak);
    io("LongFreeThrowStreak", LongFreeThrowStreak);
    io("FieldGoalStreak", FieldGoalStreak);
    io("LongFieldGoalStreak", LongFieldGoalStreak);
    io("RotationGrid", RotationGrid);
    io("InjuryCount", InjuryCount);
    io("ClutchRating", ClutchRating);
    io("OpponentFga", OpponentFga);
    io("GameOpponentFga", GameOpponentFga);
    io("OpponentFgm", OpponentFgm);
    io("GameOpponentFgm", GameOpponentFgm);
    io("SpareCounters", SpareCounters);
    io("SalaryToolMarker", SalaryToolMarker);
    io.text("PlayerType", PlayerType, 1);
    io("StrengthOfSchedule", StrengthOfSchedule);
    io("ShotShareBase", ShotShareBase);
    io("BlockPctBase", BlockPctBase);
    io("AssistShareBase", AssistShareBase);
    io("OffensiveReboundPctBase", OffensiveReboundPctBase);
    io("DefensiveReboundPctBase", DefensiveReboundPctBase);
    io("ShareBasesMarker", ShareBasesMarker);
    io("PlayablePositionsMarker", PlayablePositionsMarker);
    io("PlayablePositions", PlayablePositions);
    io("OnlyPlayInBlowouts", OnlyPlayInBlowouts);
    io("DontPlayInBlowouts", DontPlayInBlowouts);
    io("PreferredMinutes", PreferredMinutes);
    io.text("Uniform", Uniform, 2);
    io("UniformMarker", UniformMarker);
    io.text("PhotoFile", PhotoFile, 25);
    io("FlagrantFoulsMarker", FlagrantFoulsMarker);
    io("FlagrantFouls", FlagrantFouls);
    io.text("Spare1495", Spare1495, 4);
  }
};

}  // namespace zo
