#pragma once
// The league's rules and options: the two records of ZORULES (10000-byte slots). Record 1 is
// the rules record (2816 bytes of its own), record 2 the calendar record (5465 bytes). Marker
// fields hold a fixed value once the league loader has given their group its defaults.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zo {

inline constexpr std::size_t kRulesRecordLength = 10000;
inline constexpr std::size_t kRulesRecordBytes = 2816;
inline constexpr std::size_t kRulesCalendarRecordBytes = 5465;
// Arrays by team number hold teams 0..720; team 0 is never a league team.
inline constexpr int kRulesTeamSlots = 721;

struct RulesRecord {
  // names of divisions 1..36; division k at offset 15(k-1); blank = unnamed; `LoadLeague` blanks
  // every name that begins with "Division"
  std::array<std::string, 36> DivisionNames;
  std::string LeagueName;  // league name, shown in report, standings and leader-board titles
  // regulation periods per game: 2 (halves) or 4 (quarters); 0 means not set (defaults 4 periods of
  // 12 minutes)
  std::uint8_t PeriodsPerGame = 0;
  // minutes per regulation period, 1..20; a period lasts `MinutesPerPeriod` x 600 tenths of a
  // second
  std::uint8_t MinutesPerPeriod = 0;
  std::uint8_t OvertimeMinutes = 0;  // overtime period length in minutes, 1..20
  std::uint8_t ThreePointShot = 0;  // three-point shot in use
  // team fouls in a period that start penalty levels 1, 2 and 3; never descending (each level at
  // least the one before)
  std::uint8_t FoulLimit1 = 0;
  std::uint8_t FoulLimit2 = 0;
  std::uint8_t FoulLimit3 = 0;
  // free throws on a non-shooting foul at penalty levels 1..3: 0 "No Free Throws", 1 "1 Shot", 2 "1
  // And 1", 3 "2 Shots"
  std::uint8_t PenaltyShots1 = 0;
  std::uint8_t PenaltyShots2 = 0;
  std::uint8_t PenaltyShots3 = 0;
  std::uint8_t ThreeToMakeTwoInPenalty = 0;  // three attempts to make two in the penalty
  std::uint8_t FlagrantFouls = 0;  // flagrant fouls in use
  std::uint8_t FoulOutLimit = 0;  // personal fouls that disqualify a player, 1..10; 0 = none
  std::uint8_t PeriodJumpBall = 0;  // jump ball at the start of every period
  // shot clock in seconds, 1..45; 0 "No Shot Clock"; also the ceiling of a manually entered play
  // time
  std::uint8_t ShotClockSeconds = 0;
  std::uint8_t ZoneLegal = 0;  // zone defense legal
  std::uint8_t RegulationTimeouts = 0;  // timeouts per team in regulation, 0..15
  // technical fouls that eject a player: 0 "No Ejections", 1..3
  std::uint8_t TechnicalEjection = 0;
  std::uint8_t OneShotPrePenalty = 0;  // one free throw on fouls before the penalty
  std::uint8_t BackcourtTwoShots = 0;  // two free throws on backcourt fouls
  // timeouts allowed in the last period, 0..15; never above `RegulationTimeouts`
  std::uint8_t LastPeriodTimeouts = 0;
  // complete-game injuries: 0 none, 1 in game (durability based, may last beyond the game), 2
  // pregame (random, one game); other values are read as 1
  std::uint8_t InjuryMode = 0;
  std::uint8_t PenaltyUnderTwoMinutes = 0;  // one foul before the penalty in the last two minutes
  std::uint8_t TechnicalFreeThrows = 0;  // free throws per technical foul, 1 or 2
  // technical counts as a personal foul: 1 no, 2 yes (check box value + 1)
  std::uint8_t TechnicalIsPersonalFoul = 0;
  std::uint8_t MediaTimeouts = 0;  // automatic media timeouts
  std::uint8_t NeutralCourts = 0;  // every game on a neutral court
  // era used by the engine: 0 "Blended Off/Def Era", 1 "Average Historical Era", 2..7 the decades
  // 1950s to 2000s
  std::uint8_t GameEra = 0;
  std::uint8_t GameEraMarker = 0;  // marker, 99
  std::uint8_t OneShotPrePenaltyMarker = 0;  // marker, 1
  std::uint8_t FilmComputerGames = 0;  // save game films of games between computer coaches
  std::uint8_t FilmHumanGames = 0;  // save game films of games with a human coach
  // use players' transaction dates when available; other values are read as 1
  std::uint8_t UseTransactionDates = 0;
  std::uint8_t ActiveRosterLimit = 0;  // active roster limit, 8..20 players; 0 "No Limit"
  std::uint8_t ActiveRosterLimitMarker = 0;  // marker, 177 (two-period leagues) or 77 (others)
  // three position labels G, G, F, F, C instead of PG, SG, SF, PF, C
  std::uint8_t TraditionalPositions = 0;
  std::uint8_t StandingsMode = 0;  // standings by 0 "Total Record" or 1 division and conference
  std::uint8_t StandingsModeMarker = 0;  // marker, 99
  std::uint8_t Spare608 = 0;  // spare: kept as read
  // by team number: non-zero = team highlighted on the front page; "Select All Teams" stores 255
  std::array<std::uint8_t, 721> FavoriteTeams{};
  std::uint8_t HighlightAllTeams = 0;  // highlight all teams in the standings
  std::uint8_t PlayoffModeMarker = 0;  // marker, 99
  // 1 = this league folder is a playoff module made from a regular-season league, 0 = regular
  // season
  std::uint8_t PlayoffMode = 0;
  // 1 = a playoff module exists for this regular-season league
  std::uint8_t PlayoffModuleExists = 0;
  std::array<std::uint8_t, 100> Spare1334{};  // spare: kept as read
  std::uint8_t AlternateReality = 0;  // alternate reality mode
  std::uint8_t AlternateRealityMarker = 0;  // marker, 99
  std::uint8_t TwoToMakeOneInPenalty = 0;  // two attempts to make one on made shots in the penalty
  std::uint8_t TwoToMakeOneInPenaltyMarker = 0;  // marker, 22
  std::uint8_t ThreeToMakeTwoBackcourtMarker = 0;  // marker, 199
  // three attempts to make two in the penalty on backcourt fouls
  std::uint8_t ThreeToMakeTwoBackcourtPenalty = 0;
  std::uint8_t OffensiveFoulMarker = 0;  // marker, 77
  // an offensive foul counts as a team foul; when 0 the next two options do not apply
  std::uint8_t OffensiveFoulTeamFoul = 0;
  // one free throw for an offensive foul before the penalty
  std::uint8_t OffensiveFoulShotBeforePenalty = 0;
  std::uint8_t OffensiveFoulOnePlusOne = 0;  // one-and-one for an offensive foul in the penalty
  std::uint8_t ReplayReviewsMarker = 0;  // marker, 33
  std::uint8_t ReplayReviews = 0;  // replay reviews in use
  std::uint8_t PartialGameInjuriesMarker = 0;  // marker, 199
  // temporary partial-game injuries: check box value 0, 1 or 2
  std::uint8_t PartialGameInjuries = 0;
  std::uint8_t FlagrantFoulsMarker = 0;  // marker, 22
  // player photos of this league lie in a sub-folder of the photo folder named after the league
  // folder
  std::uint8_t LeaguePhotoFolder = 0;
  std::uint8_t LeaguePhotoFolderMarker = 0;  // marker, 99
  std::uint8_t RecordsInAllTimeBookMarker = 0;  // marker, 99
  // the league's records also go into the all-time records book
  std::uint8_t RecordsInAllTimeBook = 0;
  std::uint8_t TiedBallRuleMarker = 0;  // marker, 99
  std::uint8_t TiedBallRule = 0;  // tied ball: 0 "Jump Ball", 1 alternating possession
  std::uint8_t DisplayTenthsMarker = 0;  // marker, 99
  std::uint8_t DisplayTenths = 0;  // the game clock shows tenths of a second
  std::uint8_t HumanComputerMatchupsMarker = 0;  // marker, 11
  // human coaches may use the computer's man-to-man matchups
  std::uint8_t HumanComputerMatchups = 0;
  // in a playoff module: the folder path of the regular-season league it was made from, ending with
  // a backslash; blank otherwise
  std::string RegularSeasonFolder;
  std::uint8_t StandingsScrollMarker = 0;  // marker, 99
  std::uint8_t StandingsScroll = 0;  // position of the front page's standings scroll bar
  std::uint8_t UsagePenaltyMarker = 0;  // marker, 22
  std::uint8_t UsagePenalties = 0;  // season usage penalties in use
  // usage thresholds by games for the mild, moderate and major penalty: k = more than (100 + k)
  // percent of the player's real-life games; never descending
  std::array<std::uint8_t, 3> UsagePenaltyGames{};
  // the same three thresholds by minutes; never descending
  std::array<std::uint8_t, 3> UsagePenaltyMinutes{};
  std::uint8_t UsageExemptGames = 0;  // usage exemption by games, 1..80; 0 "No Exemptions"
  // usage exemption by season minutes: k = 100 x k minutes; 0 "No Exemptions"
  std::uint8_t UsageExemptMinutes = 0;
  std::uint8_t ScoreTickerMarker = 0;  // marker, 99
  std::uint8_t ScoreTicker = 0;  // show the game score ticker
  std::uint8_t PlayAnalysisMarker = 0;  // marker, 99
  // offense team list index last chosen on the play analysis window
  std::int16_t PlayAnalysisOffense = 0;
  std::int16_t PlayAnalysisDefense = 0;  // defense team list index last chosen there
  std::uint8_t FilmMarker = 0;  // marker, 99
  std::uint8_t PauseMarker = 0;  // marker, 77
  // by team number: non-zero = the quick-play key-play pauses apply to games of this team (255 for
  // all, the default)
  std::array<std::uint8_t, 721> PauseTeams{};
  std::uint8_t KeyPlayPauseTime = 0;  // pause length in seconds, 1..15; 0 "Click To Continue"
  std::uint8_t PauseSkipBlowouts = 0;  // skip pauses in blowouts
  std::uint8_t PauseEndOfGame = 0;  // pause at the end of the game
  std::uint8_t PauseEndOfPeriod = 0;  // pause at the end of each period
  // last-period pause when the score is tied (0) or within k points (1..30)
  std::uint8_t PauseLastPeriodScore = 0;
  std::uint8_t PauseLastPeriodTime = 0;  // last-period pause with k minutes left (1..14); 0 none
  // pause when a player reaches this many points, rebounds, assists, blocks, steals, turnovers
  // (1..50); 0 none
  std::uint8_t PauseAtPoints = 0;
  std::uint8_t PauseAtRebounds = 0;
  std::uint8_t PauseAtAssists = 0;
  std::uint8_t PauseAtBlocks = 0;
  std::uint8_t PauseAtSteals = 0;
  std::uint8_t PauseAtTurnovers = 0;
  std::uint8_t PauseDoubleDouble = 0;  // pause when a player achieves a double-double
  std::uint8_t PauseTripleDouble = 0;  // pause when a player achieves a triple-double
  std::uint8_t PauseInjury = 0;  // pause on an injury
  std::uint8_t PauseEjection = 0;  // pause on an ejection
  std::uint8_t Spare2417 = 0;  // spare: kept as read
  // usage exemption by minutes per game, 1..50; 0 "No Exemptions"
  std::uint8_t UsageExemptMinutesPerGame = 0;
  std::uint8_t DraftEligibilityMarker = 0;  // marker, 33
  std::int16_t DraftMinMinutes = 0;  // draft eligibility limits, in this order
  std::int16_t DraftMaxMinutes = 0;
  std::int16_t DraftMinGames = 0;
  std::int16_t DraftMaxGames = 0;
  std::int16_t DraftMinAge = 0;
  std::int16_t DraftMaxAge = 0;
  std::int16_t DraftMinYear = 0;
  std::int16_t DraftMaxYear = 0;
  std::uint8_t SuspensionsMarker = 0;  // marker, 99
  std::uint8_t Suspensions = 0;  // automatic suspensions in use
  // 99 once the front-page rebuild has run its one-time repair of free-agent players (leagues of
  // year 2017 whose team-1 type is not "C")
  std::uint8_t FreeAgentFixMarker = 0;
  std::uint8_t LeagueLogoMarker = 0;  // marker, 99
  std::string LeagueLogoFile;  // league logo picture file name in the league folder
  // season year stored by the legacy roll tool in the league it rolls to (the previous league year
  // + 1); nothing reads it
  std::int16_t LegacyRollYear = 0;
  std::uint8_t SalaryDisplayMarker = 0;  // marker, 199
  // salary shown: 0 value computed from the ratings, 1 the user's or real salary
  std::uint8_t SalaryDisplay = 0;
  std::uint8_t IllegalDefenseMarker = 0;  // marker, 111
  std::uint8_t IllegalDefense = 0;  // illegal defense: 0 none, 1 one warning, 2 no warnings
  std::uint8_t TimeoutsMarker = 0;  // marker, 99
  std::uint8_t LastThreeMinutesTimeouts = 0;  // timeouts allowed in the last three minutes, 0..15
  // overtime timeouts: 1..3 timeouts, 4 = one more than those left, 5 = two more; 0 none
  std::uint8_t OvertimeTimeouts = 0;
  std::uint8_t ComputerGmRosterMovesMarker = 0;  // marker, 99
  std::uint8_t ComputerGmRosterMoves = 0;  // computer general managers may make roster changes
  std::uint8_t ScheduleFileMarker = 0;  // marker, 99
  std::string ScheduleFile;  // file name of the league's schedule in the league folder
  std::uint8_t ExportNameMarker = 0;  // marker, 99
  std::string ExportName;  // the user's name sent with exported games
  std::uint8_t RecapsMarker = 0;  // marker, 99
  std::uint8_t RecapsTeamIndex = 0;  // team list index last chosen on the game-recaps window
  std::uint8_t RecapsLeaders = 0;  // game recaps include the leaders
  std::uint8_t RecapsBoxScore = 0;  // game recaps include the box score
  std::uint8_t UniversalDurabilityMarker = 0;  // marker, 99
  // 0 "Use Player Ratings"; 1..10 = every player's durability taken as this value
  std::uint8_t UniversalDurability = 0;
  std::uint8_t HideRealStatsMarker = 0;  // marker, 99
  // real-life statistics are not shown on rosters, cards, reports and the front page
  std::uint8_t HideRealStats = 0;
  std::uint8_t ShotClockResetMarker = 0;  // marker, 99
  // shot clock after an offensive rebound, 1..45 seconds; 0 "No Shot Clock"
  std::uint8_t ShotClockReset = 0;
  std::uint8_t FatiguePenaltiesMarker = 0;  // marker, 222
  std::uint8_t FatiguePenalties = 0;  // fatigue meter penalties in use
  std::uint8_t OrganizerDivisionPageMarker = 0;  // marker, 99
  // division page 1..6 last shown on the league organiser screen
  std::uint8_t OrganizerDivisionPage = 0;
  // 133 = the league's player file has been examined for duplicate and damaged records; set to 133
  // by the front-page rebuild once it has run that clean-up (leagues of years before 2020); set
  // back to 0 by a trade, a season install, a model-league change, the legacy season roll and the
  // opening of a league from the settings window
  std::uint8_t PlayerFileCheckedMarker = 0;
  std::uint8_t ZipWithDateMarker = 0;  // marker, 99
  std::uint8_t ZipWithDate = 0;  // names of league zip packs include the date
  // edition year in which the roster-change warning was last shown for this league
  std::int16_t RosterWarningEdition = 0;
  std::uint8_t PhotoShapeMarker = 0;  // marker, 99
  // player photo height to width: 0 is 1.1 to 1, 1 is 3.5 to 2.5, 2 is 1 to 1, 3 is 10 to 8, 4 is 7
  // to 5, 5 is 3 to 2, 6 is 2.5 to 3.5
  std::uint8_t PhotoShape = 0;
  std::uint8_t Spare2579 = 0;  // spare: kept as read
  // 22 once the front-page rebuild has merged duplicate players of a league of year 2022
  std::uint8_t DuplicatePlayerFixMarker = 0;
  // 123 once the front-page rebuild has applied the traded-player corrections to a league of year
  // 2022
  std::uint8_t TradedPlayerFixMarker = 0;
  std::uint8_t EncyclopediaChoiceMarker = 0;  // marker, 99
  std::uint8_t EncyclopediaChoice = 0;  // encyclopedia used by this league, 1..30
  std::uint8_t DisplayCareerStatsMarker = 0;  // marker, 99
  std::uint8_t DisplayCareerStats = 0;  // show career statistics (from the encyclopedia)
  std::uint8_t MaxRosterLimit = 0;  // maximum roster, 10..29 players; 0 or 30 = no limit
  std::uint8_t MaxRosterLimitMarker = 0;  // marker, 111
  std::uint8_t SpareOptionMarker = 0;  // marker, 123
  std::uint8_t SpareOption = 0;  // set to 0 by its defaults; nothing else reads or writes it
  std::uint8_t Spare2590 = 0;  // spare: kept as read
  std::array<std::uint8_t, 100> Spare2591{};  // spare: kept as read
  std::array<std::uint8_t, 2> Spare2691{};  // spare: kept as read
  std::uint8_t RequireRostersUnderMaxMarker = 0;  // marker, 77
  // all rosters must be within the maximum before games are played
  std::uint8_t RequireRostersUnderMax = 0;
  std::uint8_t AllowUsageExemptionsMarker = 0;  // marker, 99
  std::uint8_t AllowUsageExemptions = 0;  // individual players may be exempted from usage penalties
  std::uint8_t ManualEntryMarker = 0;  // marker, 222
  std::uint8_t AllowManualEntry = 0;  // play results may be entered by hand
  std::uint8_t ManualEntryAtStart = 0;  // games start with manual entry switched on
  // default time in seconds of a manually entered play; blank = the engine computes it; never above
  // `ShotClockSeconds`
  std::string ManualEntryPlayTime;
  std::uint8_t ManualEntryHumanSubsOnly = 0;  // with manual entry, only the human coach substitutes
  // manual-entry narration: 0 "Play Result", 1 full play-by-play
  std::uint8_t ManualEntryPlayByPlay = 0;
  // with manual entry, the computer picks the assisting, rebounding and other players
  std::uint8_t ManualEntryComputerPlayers = 0;
  // 111 once `LegacySeasonNumber` has been initialised by the legacy roll tool
  std::uint8_t LegacySeasonMarker = 0;
  // number of this league in a chain of rolled seasons, 1 for the first; the roll writes the number
  // + 1 into the next season
  std::int16_t LegacySeasonNumber = 0;
  // 111 in a league created by the legacy roll tool; nothing reads it
  std::uint8_t LegacyRolledMarker = 0;
  std::uint8_t FoulLimitMarker = 0;  // marker, 199
  std::uint8_t PenaltyCountingMethodMarker = 0;  // marker, 199
  std::uint8_t PenaltyCountingMethod = 0;  // team fouls counted 0 by quarter, 1 by half
  std::uint8_t ThreeToMakeTwoAllMissesMarker = 0;  // marker, 199
  std::uint8_t ThreeToMakeTwoAllMisses = 0;  // three attempts to make two on all missed shots
  std::uint8_t TwoToMakeOneAllMakesMarker = 0;  // marker, 123
  std::uint8_t TwoToMakeOneAllMakes = 0;  // two attempts to make one on all made shots
  std::array<std::uint8_t, 100> Spare2716{};  // spare: kept as read

  template <class IO>
  void Fields(IO& io) {
    io.text("DivisionNames", DivisionNames, 15);
    io.text("LeagueName", LeagueName, 30);
    io("PeriodsPerGame", PeriodsPerGame);
    io("MinutesPerPeriod", MinutesPerPeriod);
    io("OvertimeMinutes", OvertimeMinutes);
    io("ThreePointShot", ThreePointShot);
    io("FoulLimit1", FoulLimit1);
    io("FoulLimit2", FoulLimit2);
    io("FoulLimit3", FoulLimit3);
    io("PenaltyShots1", PenaltyShots1);
    io("PenaltyShots2", PenaltyShots2);
    io("PenaltyShots3", PenaltyShots3);
    io("ThreeToMakeTwoInPenalty", ThreeToMakeTwoInPenalty);
    io("FlagrantFouls", FlagrantFouls);
    io("FoulOutLimit", FoulOutLimit);
    io("PeriodJumpBall", PeriodJumpBall);
    io("ShotClockSeconds", ShotClockSeconds);
    io("ZoneLegal", ZoneLegal);
    io("RegulationTimeouts", RegulationTimeouts);
    io("TechnicalEjection", TechnicalEjection);
    io("OneShotPrePenalty", OneShotPrePenalty);
    io("BackcourtTwoShots", BackcourtTwoShots);
    io("LastPeriodTimeouts", LastPeriodTimeouts);
    io("InjuryMode", InjuryMode);
    io("PenaltyUnderTwoMinutes", PenaltyUnderTwoMinutes);
    io("TechnicalFreeThrows", TechnicalFreeThrows);
    io("TechnicalIsPersonalFoul", TechnicalIsPersonalFoul);
    io("MediaTimeouts", MediaTimeouts);
    io("NeutralCourts", NeutralCourts);
    io("GameEra", GameEra);
    io("GameEraMarker", GameEraMarker);
    io("OneShotPrePenaltyMarker", OneShotPrePenaltyMarker);
    io("FilmComputerGames", FilmComputerGames);
    io("FilmHumanGames", FilmHumanGames);
    io("UseTransactionDates", UseTransactionDates);
    io("ActiveRosterLimit", ActiveRosterLimit);
    io("ActiveRosterLimitMarker", ActiveRosterLimitMarker);
    io("TraditionalPositions", TraditionalPositions);
    io("StandingsMode", StandingsMode);
    io("StandingsModeMarker", StandingsModeMarker);
    io("Spare608", Spare608);
    io("FavoriteTeams", FavoriteTeams);
    io("HighlightAllTeams", HighlightAllTeams);
    io("PlayoffModeMarker", PlayoffModeMarker);
    io("PlayoffMode", PlayoffMode);
    io("PlayoffModuleExists", PlayoffModuleExists);
    io("Spare1334", Spare1334);
    io("AlternateReality", AlternateReality);
    io("AlternateRealityMarker", AlternateRealityMarker);
    io("TwoToMakeOneInPenalty", TwoToMakeOneInPenalty);
    io("TwoToMakeOneInPenaltyMarker", TwoToMakeOneInPenaltyMarker);
    io("ThreeToMakeTwoBackcourtMarker", ThreeToMakeTwoBackcourtMarker);
    io("ThreeToMakeTwoBackcourtPenalty", ThreeToMakeTwoBackcourtPenalty);
    io("OffensiveFoulMarker", OffensiveFoulMarker);
    io("OffensiveFoulTeamFoul", OffensiveFoulTeamFoul);
    io("OffensiveFoulShotBeforePenalty", OffensiveFoulShotBeforePenalty);
    io("OffensiveFoulOnePlusOne", OffensiveFoulOnePlusOne);
    io("ReplayReviewsMarker", ReplayReviewsMarker);
    io("ReplayReviews", ReplayReviews);
    io("PartialGameInjuriesMarker", PartialGameInjuriesMarker);
    io("PartialGameInjuries", PartialGameInjuries);
    io("FlagrantFoulsMarker", FlagrantFoulsMarker);
    io("LeaguePhotoFolder", LeaguePhotoFolder);
    io("LeaguePhotoFolderMarker", LeaguePhotoFolderMarker);
    io("RecordsInAllTimeBookMarker", RecordsInAllTimeBookMarker);
    io("RecordsInAllTimeBook", RecordsInAllTimeBook);
    io("TiedBallRuleMarker", TiedBallRuleMarker);
    io("TiedBallRule", TiedBallRule);
    io("DisplayTenthsMarker", DisplayTenthsMarker);
    io("DisplayTenths", DisplayTenths);
    io("HumanComputerMatchupsMarker", HumanComputerMatchupsMarker);
    io("HumanComputerMatchups", HumanComputerMatchups);
    io.text("RegularSeasonFolder", RegularSeasonFolder, 200);
    io("StandingsScrollMarker", StandingsScrollMarker);
    io("StandingsScroll", StandingsScroll);
    io("UsagePenaltyMarker", UsagePenaltyMarker);
    io("UsagePenalties", UsagePenalties);
    io("UsagePenaltyGames", UsagePenaltyGames);
    io("UsagePenaltyMinutes", UsagePenaltyMinutes);
    io("UsageExemptGames", UsageExemptGames);
    io("UsageExemptMinutes", UsageExemptMinutes);
    io("ScoreTickerMarker", ScoreTickerMarker);
    io("ScoreTicker", ScoreTicker);
    io("PlayAnalysisMarker", PlayAnalysisMarker);
    io("PlayAnalysisOffense", PlayAnalysisOffense);
    io("PlayAnalysisDefense", PlayAnalysisDefense);
    io("FilmMarker", FilmMarker);
    io("PauseMarker", PauseMarker);
    io("PauseTeams", PauseTeams);
    io("KeyPlayPauseTime", KeyPlayPauseTime);
    io("PauseSkipBlowouts", PauseSkipBlowouts);
    io("PauseEndOfGame", PauseEndOfGame);
    io("PauseEndOfPeriod", PauseEndOfPeriod);
    io("PauseLastPeriodScore", PauseLastPeriodScore);
    io("PauseLastPeriodTime", PauseLastPeriodTime);
    io("PauseAtPoints", PauseAtPoints);
    io("PauseAtRebounds", PauseAtRebounds);
    io("PauseAtAssists", PauseAtAssists);
    io("PauseAtBlocks", PauseAtBlocks);
    io("PauseAtSteals", PauseAtSteals);
    io("PauseAtTurnovers", PauseAtTurnovers);
    io("PauseDoubleDouble", PauseDoubleDouble);
    io("PauseTripleDouble", PauseTripleDouble);
    io("PauseInjury", PauseInjury);
    io("PauseEjection", PauseEjection);
    io("Spare2417", Spare2417);
    io("UsageExemptMinutesPerGame", UsageExemptMinutesPerGame);
    io("DraftEligibilityMarker", DraftEligibilityMarker);
    io("DraftMinMinutes", DraftMinMinutes);
    io("DraftMaxMinutes", DraftMaxMinutes);
    io("DraftMinGames", DraftMinGames);
    io("DraftMaxGames", DraftMaxGames);
    io("DraftMinAge", DraftMinAge);
    io("DraftMaxAge", DraftMaxAge);
    io("DraftMinYear", DraftMinYear);
    io("DraftMaxYear", DraftMaxYear);
    io("SuspensionsMarker", SuspensionsMarker);
    io("Suspensions", Suspensions);
    io("FreeAgentFixMarker", FreeAgentFixMarker);
    io("LeagueLogoMarker", LeagueLogoMarker);
    io.text("LeagueLogoFile", LeagueLogoFile, 50);
    io("LegacyRollYear", LegacyRollYear);
    io("SalaryDisplayMarker", SalaryDisplayMarker);
    io("SalaryDisplay", SalaryDisplay);
    io("IllegalDefenseMarker", IllegalDefenseMarker);
    io("IllegalDefense", IllegalDefense);
    io("TimeoutsMarker", TimeoutsMarker);
    io("LastThreeMinutesTimeouts", LastThreeMinutesTimeouts);
    io("OvertimeTimeouts", OvertimeTimeouts);
    io("ComputerGmRosterMovesMarker", ComputerGmRosterMovesMarker);
    io("ComputerGmRosterMoves", ComputerGmRosterMoves);
    io("ScheduleFileMarker", ScheduleFileMarker);
    io.text("ScheduleFile", ScheduleFile, 30);
    io("ExportNameMarker", ExportNameMarker);
    io.text("ExportName", ExportName, 25);
    io("RecapsMarker", RecapsMarker);
    io("RecapsTeamIndex", RecapsTeamIndex);
    io("RecapsLeaders", RecapsLeaders);
    io("RecapsBoxScore", RecapsBoxScore);
    io("UniversalDurabilityMarker", UniversalDurabilityMarker);
    io("UniversalDurability", UniversalDurability);
    io("HideRealStatsMarker", HideRealStatsMarker);
    io("HideRealStats", HideRealStats);
    io("ShotClockResetMarker", ShotClockResetMarker);
    io("ShotClockReset", ShotClockReset);
    io("FatiguePenaltiesMarker", FatiguePenaltiesMarker);
    io("FatiguePenalties", FatiguePenalties);
    io("OrganizerDivisionPageMarker", OrganizerDivisionPageMarker);
    io("OrganizerDivisionPage", OrganizerDivisionPage);
    io("PlayerFileCheckedMarker", PlayerFileCheckedMarker);
    io("ZipWithDateMarker", ZipWithDateMarker);
    io("ZipWithDate", ZipWithDate);
    io("RosterWarningEdition", RosterWarningEdition);
    io("PhotoShapeMarker", PhotoShapeMarker);
    io("PhotoShape", PhotoShape);
    io("Spare2579", Spare2579);
    io("DuplicatePlayerFixMarker", DuplicatePlayerFixMarker);
    io("TradedPlayerFixMarker", TradedPlayerFixMarker);
    io("EncyclopediaChoiceMarker", EncyclopediaChoiceMarker);
    io("EncyclopediaChoice", EncyclopediaChoice);
    io("DisplayCareerStatsMarker", DisplayCareerStatsMarker);
    io("DisplayCareerStats", DisplayCareerStats);
    io("MaxRosterLimit", MaxRosterLimit);
    io("MaxRosterLimitMarker", MaxRosterLimitMarker);
    io("SpareOptionMarker", SpareOptionMarker);
    io("SpareOption", SpareOption);
    io("Spare2590", Spare2590);
    io("Spare2591", Spare2591);
    io("Spare2691", Spare2691);
    io("RequireRostersUnderMaxMarker", RequireRostersUnderMaxMarker);
    io("RequireRostersUnderMax", RequireRostersUnderMax);
    io("AllowUsageExemptionsMarker", AllowUsageExemptionsMarker);
    io("AllowUsageExemptions", AllowUsageExemptions);
    io("ManualEntryMarker", ManualEntryMarker);
    io("AllowManualEntry", AllowManualEntry);
    io("ManualEntryAtStart", ManualEntryAtStart);
    io.text("ManualEntryPlayTime", ManualEntryPlayTime, 2);
    io("ManualEntryHumanSubsOnly", ManualEntryHumanSubsOnly);
    io("ManualEntryPlayByPlay", ManualEntryPlayByPlay);
    io("ManualEntryComputerPlayers", ManualEntryComputerPlayers);
    io("LegacySeasonMarker", LegacySeasonMarker);
    io("LegacySeasonNumber", LegacySeasonNumber);
    io("LegacyRolledMarker", LegacyRolledMarker);
    io("FoulLimitMarker", FoulLimitMarker);
    io("PenaltyCountingMethodMarker", PenaltyCountingMethodMarker);
    io("PenaltyCountingMethod", PenaltyCountingMethod);
    io("ThreeToMakeTwoAllMissesMarker", ThreeToMakeTwoAllMissesMarker);
    io("ThreeToMakeTwoAllMisses", ThreeToMakeTwoAllMisses);
    io("TwoToMakeOneAllMakesMarker", TwoToMakeOneAllMakesMarker);
    io("TwoToMakeOneAllMakes", TwoToMakeOneAllMakes);
    io("Spare2716", Spare2716);
  }
};

struct RulesCalendarRecord {
  std::uint8_t Marker = 0;             // 133 once the record has been initialised
  std::uint8_t TournamentEnabled = 0;  // the in-season tournament is part of the schedule
  // Game type of each date [day 0..31][month 0..12] (months 1..12 and days 1..31 used):
  // "R" regular season, "P" pool play, "N" non-advancing, "Q" quarterfinal,
  // "L" quarterfinal losers, "S" semifinal, "C" championship.
  std::array<std::array<std::string, 13>, 32> GameTypeByDate;
  std::array<std::uint8_t, kRulesTeamSlots> TournamentPool{};  // 0 none, 1..6 pools A..F
  std::array<std::int16_t, kRulesTeamSlots> PoolPointsFor{};
  std::array<std::int16_t, kRulesTeamSlots> PoolPointsAgainst{};
  std::array<std::uint8_t, kRulesTeamSlots> PoolWins{};
  std::array<std::uint8_t, kRulesTeamSlots> PoolLosses{};

  // The entry of a date; month 0..12 and day 0..31 only (see `GameTypeAt` for dates from files).
  std::string& GameType(int month, int day) { return GameTypeByDate[day][month]; }
  // The letter of a date read from a file: empty for a month outside 0..12 or a day outside 0..31,
  // so a damaged date never reaches past the table.
  std::string_view GameTypeAt(int month, int day) const {
    if (month < 0 || month > 12 || day < 0 || day > 31) return {};
    return GameTypeByDate[static_cast<std::size_t>(day)][static_cast<std::size_t>(month)];
  }

  template <class IO>
  void Fields(IO& io) {
    io("Marker", Marker);
    io("TournamentEnabled", TournamentEnabled);
    io.text("GameTypeByDate", GameTypeByDate, 1);
    io("TournamentPool", TournamentPool);
    io("PoolPointsFor", PoolPointsFor);
    io("PoolPointsAgainst", PoolPointsAgainst);
    io("PoolWins", PoolWins);
    io("PoolLosses", PoolLosses);
  }
};

}  // namespace zo
