/*
 * Turns the rules files of a league folder into current rules in memory, and those rules back into
 * file bytes. LoadLeague reads team record 1 and both rules records into temporaries, moves them
 * into the League, and hands the year and type to ApplyRulesDefaults, which fills unmarked option
 * groups and repairs out-of-range values. RulesFileBytes then encodes the result, and a difference
 * from the stored file is what prompts a write. SaveRules uses the same bytes, so both routes
 * share one layout. LoadLeague does not call OpenLeagueFolder, so a caller that wants an
 * interrupted save finished first must call that before loading.
 */
#include "data/LeagueLoad.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

#include "data/DataFolders.h"
#include "data/FileLimits.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"

namespace zo {

namespace {

// Index 0 is blank because positions are numbered 1 to 5. With traditional positions 1 and 2 share
// "G", and 3 and 4 share "F", so the text alone does not identify the position number.
void SetPositionAbbreviations(League& league) {
  if (league.RulesRecord.TraditionalPositions == 1)
    league.PositionAbbreviations = {"", "G", "G", "F", "F", "C"};
  else
    league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
}

// Makes the three limits non-descending, and a raised limit takes the penalty shots of the one
// before it. The second limit must be settled first, because the third is compared with its new
// value: limits 6, 5, 4 with shots 2, 1, 1 become 6, 6, 6 with shots 2, 2, 2. A limit that is
// already high enough keeps its own shots.
void RaiseFoulLimits(RulesRecord& r) {
  if (r.FoulLimit2 < r.FoulLimit1) {
    r.FoulLimit2 = r.FoulLimit1;
    r.PenaltyShots2 = r.PenaltyShots1;
  }
  if (r.FoulLimit3 < r.FoulLimit2) {
    r.FoulLimit3 = r.FoulLimit2;
    r.PenaltyShots3 = r.PenaltyShots2;
  }
}

// A marker guards a group of options: when it does not hold its value, the group gets its
// defaults once and the marker is set, so later loads keep the user's choices.
bool Unmarked(std::uint8_t& marker, std::uint8_t value) {
  // The test also changes the record: a true result means the marker has just been set, so a
  // second call with the same value returns false. Call it once per group and apply the defaults
  // at once.
  if (marker == value) return false;
  marker = value;
  return true;
}

void SetTimeoutDefaults(RulesRecord& r, int year, const std::string& type) {
  // Years before 1940, including the 0 of an empty team record, are treated as 2018 and so get the
  // latest set of defaults.
  int y = year < 1940 ? 2018 : year;
  r.MediaTimeouts = y >= 1985 ? 1 : 0;
  // Types other than "P" and "A" get one set for every year; the year matters to them just for the
  // media timeouts above.
  if (type != "P" && type != "A") {
    r.RegulationTimeouts = 4;
    r.LastPeriodTimeouts = 3;
    r.LastThreeMinutesTimeouts = 0;
    r.OvertimeTimeouts = 4;
  } else if (y >= 2017) {
    r.RegulationTimeouts = 7;
    r.LastPeriodTimeouts = 4;
    r.LastThreeMinutesTimeouts = 2;
    r.OvertimeTimeouts = 2;
  } else {
    r.RegulationTimeouts = 7;
    r.LastPeriodTimeouts = 3;
    r.LastThreeMinutesTimeouts = 4;
    r.OvertimeTimeouts = 3;
    // The older eras overwrite parts of the values just set, so the order counts. For type "P",
    // 1995 ends with 6 in regulation, 3 in the last period, 4 in the last three minutes and 3 in
    // overtime; 1980 differs with 2 in overtime; 1965 has 2 in both of the last two.
    if (y <= 1983) r.OvertimeTimeouts = 2;
    if (y <= 1999) {
      r.RegulationTimeouts = 6;
      r.LastPeriodTimeouts = 3;
      r.LastThreeMinutesTimeouts = 2;
      if (y >= 1972) r.LastThreeMinutesTimeouts = 4;
    }
  }
}

// Games of two periods get 2, others 1. The result serves both the personal foul setting and the
// free throw count of a technical.
std::uint8_t TechnicalDefault(const RulesRecord& r) { return r.PeriodsPerGame == 2 ? 2 : 1; }

// The option groups of the rules, in the order they are applied; `year` and `type` are the
// league year and type of team record 1.
void ApplyRulesDefaults(League& league, int year, const std::string& type) {
  // Two kinds of step are mixed below. Those behind Unmarked run once per marker value, while the
  // bare ones run on each load and correct stored values too. Several steps read fields that
  // earlier ones set, so moving one can change the outcome. Changing a marker's number makes
  // existing leagues lose their choice for that group.
  RulesRecord& r = league.RulesRecord;
  RulesCalendarRecord& cal = league.RulesCalendarRecord;

  if (Unmarked(r.TwoToMakeOneAllMakesMarker, 123)) r.TwoToMakeOneAllMakes = 0;
  if (Unmarked(r.PenaltyCountingMethodMarker, 199)) r.PenaltyCountingMethod = year == 1961 ? 1 : 0;
  // 1966 sets all three limits to 6, and years up to 1962 set them to 7. Other years keep the
  // stored limits, cut to 7 at most.
  if (Unmarked(r.FoulLimitMarker, 199)) {
    if (year == 1966) r.FoulLimit1 = r.FoulLimit2 = r.FoulLimit3 = 6;
    else if (year <= 1962) r.FoulLimit1 = r.FoulLimit2 = r.FoulLimit3 = 7;
    for (std::uint8_t* limit : {&r.FoulLimit1, &r.FoulLimit2, &r.FoulLimit3})
      if (*limit > 7) *limit = 7;
  }
  if (Unmarked(r.ManualEntryMarker, 222)) {
    r.AllowManualEntry = 0;
    r.ManualEntryAtStart = 1;
    r.ManualEntryPlayTime.clear();
    r.ManualEntryHumanSubsOnly = 1;
    r.ManualEntryPlayByPlay = 0;
    r.ManualEntryComputerPlayers = 1;
  }
  if (Unmarked(r.EncyclopediaChoiceMarker, 99)) r.EncyclopediaChoice = 1;
  if (Unmarked(r.DisplayCareerStatsMarker, 99)) r.DisplayCareerStats = 1;
  if (Unmarked(r.AllowUsageExemptionsMarker, 99)) r.AllowUsageExemptions = 1;
  if (Unmarked(r.RequireRostersUnderMaxMarker, 77)) r.RequireRostersUnderMax = 1;
  if (Unmarked(cal.Marker, 133)) ClearTournamentCalendar(cal);
  // Derived from the stored shot clock and period count, so it is worked out once here; a later
  // change to the shot clock does not bring it back to the default.
  if (Unmarked(r.ShotClockResetMarker, 99)) r.ShotClockReset = DefaultShotClockReset(r, year);
  if (Unmarked(r.PauseMarker, 77)) {
    // Slot 0 is left alone, as team slots count from 1.
    for (int t = 1; t < kRulesTeamSlots; ++t) r.PauseTeams[t] = 255;
    r.KeyPlayPauseTime = 0;
    r.PauseEndOfGame = 1;
    r.PauseSkipBlowouts = 1;
    for (std::uint8_t* v : {&r.PauseEndOfPeriod, &r.PauseLastPeriodScore, &r.PauseLastPeriodTime, &r.PauseAtPoints,
                            &r.PauseAtRebounds, &r.PauseAtAssists, &r.PauseAtBlocks, &r.PauseAtSteals,
                            &r.PauseAtTurnovers, &r.PauseDoubleDouble, &r.PauseTripleDouble, &r.PauseInjury,
                            &r.PauseEjection})
      *v = 0;
  }
  // The widest range for each measure, so that by default age, games, minutes and year rule out
  // nobody within these bounds.
  if (Unmarked(r.DraftEligibilityMarker, 33)) {
    r.DraftMinAge = 0;
    r.DraftMaxAge = 99;
    r.DraftMinGames = 0;
    r.DraftMaxGames = 999;
    r.DraftMinMinutes = 0;
    r.DraftMaxMinutes = 9999;
    r.DraftMinYear = 0;
    r.DraftMaxYear = 9999;
  }
  if (Unmarked(r.ZipWithDateMarker, 99)) r.ZipWithDate = 1;
  if (Unmarked(r.HideRealStatsMarker, 99)) r.HideRealStats = 0;
  if (Unmarked(r.SpareOptionMarker, 123)) r.SpareOption = 0;
  if (Unmarked(r.PhotoShapeMarker, 99)) r.PhotoShape = 5;
  // Runs on each load, marked or not, because the ratio lives in the League and has to follow the
  // stored shape. The default shape 5 gives 3.0 / 2.0 = 1.5.
  switch (r.PhotoShape) {
    case 0: league.PhotoAspectRatio = 1.1; break;
    case 1: league.PhotoAspectRatio = 3.5 / 2.5; break;
    case 2: league.PhotoAspectRatio = 1.0; break;
    case 3: league.PhotoAspectRatio = 10.0 / 8.0; break;
    case 4: league.PhotoAspectRatio = 7.0 / 5.0; break;
    case 5: league.PhotoAspectRatio = 3.0 / 2.0; break;
    case 6: league.PhotoAspectRatio = 2.5 / 3.5; break;
    default: break;  // an unknown shape keeps the ratio in use
  }
  if (Unmarked(r.RecapsMarker, 99)) {
    r.RecapsTeamIndex = 0;
    r.RecapsBoxScore = 0;
    r.RecapsLeaders = 1;
  }
  if (Unmarked(r.OrganizerDivisionPageMarker, 99)) r.OrganizerDivisionPage = 1;
  // Copied on each load, so the view starts from the stored choice and not just from a fresh
  // default.
  league.RostersDivisionView = r.OrganizerDivisionPage;
  if (Unmarked(r.FatiguePenaltiesMarker, 222)) r.FatiguePenalties = 1;
  if (Unmarked(r.UniversalDurabilityMarker, 99)) r.UniversalDurability = 0;
  if (Unmarked(r.ScheduleFileMarker, 99)) r.ScheduleFile = "Sked.skd";
  league.ScheduleNameText = Trim(r.ScheduleFile);
  if (Unmarked(r.ExportNameMarker, 99)) r.ExportName = "MyName";
  if (Unmarked(r.ComputerGmRosterMovesMarker, 99)) r.ComputerGmRosterMoves = 1;
  // Later lines override earlier ones: type "P" gets 0 in 1970, 1 in 1975 and 2 in 1990, while
  // type "C" ends at 0 in any year.
  if (Unmarked(r.IllegalDefenseMarker, 111)) {
    r.IllegalDefense = 2;
    if (year <= 1970) r.IllegalDefense = 0;
    else if (year <= 1983) r.IllegalDefense = 1;
    if (type == "C") r.IllegalDefense = 0;
  }
  if (Unmarked(r.LeagueLogoMarker, 99)) r.LeagueLogoFile = "LeagueLogo.jpg";
  // Generic names ("Division 3") show as unnamed divisions.
  for (auto& name : r.DivisionNames)
    if (name.compare(0, 8, "Division") == 0) name.clear();
  // Unmarked stands first in the condition so that the marker is set whatever the year. Up to 1971
  // the stored value is kept, and later years reset it to 0.
  if (Unmarked(r.OneShotPrePenaltyMarker, 1) && year > 1971) r.OneShotPrePenalty = 0;
  if (Unmarked(r.PartialGameInjuriesMarker, 199)) r.PartialGameInjuries = 2;
  if (Unmarked(r.SuspensionsMarker, 99)) r.Suspensions = 1;
  if (Unmarked(r.SalaryDisplayMarker, 199)) r.SalaryDisplay = 0;
  if (Unmarked(r.PlayAnalysisMarker, 99)) {
    r.PlayAnalysisOffense = 0;
    r.PlayAnalysisDefense = 0;
  }
  if (Unmarked(r.ScoreTickerMarker, 99)) r.ScoreTicker = 0;
  // The check after this group also covers stored thresholds. It carries each raised value
  // forward, so 10, 5, 3 becomes 10, 10, 10.
  if (Unmarked(r.UsagePenaltyMarker, 22)) {
    r.UsagePenalties = 0;
    r.UsagePenaltyGames = {10, 20, 30};
    r.UsagePenaltyMinutes = {10, 20, 30};
    r.UsageExemptGames = 75;
    r.UsageExemptMinutes = 30;
    r.UsageExemptMinutesPerGame = 15;
  }
  // The mild, moderate and major thresholds never descend.
  for (auto* levels : {&r.UsagePenaltyGames, &r.UsagePenaltyMinutes})
    for (int k = 0; k < 2; ++k)
      if ((*levels)[k + 1] < (*levels)[k]) (*levels)[k + 1] = (*levels)[k];
  if (Unmarked(r.StandingsScrollMarker, 99)) r.StandingsScroll = 1;
  if (Unmarked(r.DisplayTenthsMarker, 99)) r.DisplayTenths = year < 1989 ? 0 : 1;
  if (Unmarked(r.HumanComputerMatchupsMarker, 11)) r.HumanComputerMatchups = 0;
  // Periods of 20 minutes give 1; periods of 12 minutes or fewer give 0.
  if (Unmarked(r.TiedBallRuleMarker, 99)) r.TiedBallRule = r.MinutesPerPeriod > 12 ? 1 : 0;
  if (Unmarked(r.RecordsInAllTimeBookMarker, 99)) r.RecordsInAllTimeBook = 1;
  if (Unmarked(r.LeaguePhotoFolderMarker, 99)) r.LeaguePhotoFolder = 0;
  if (Unmarked(r.FlagrantFoulsMarker, 22)) r.FlagrantFouls = (type == "C" || year < 2009) ? 0 : 1;
  if (Unmarked(r.ReplayReviewsMarker, 33)) r.ReplayReviews = year > 2001 ? 1 : 0;
  // A "C" league of 1975 gets the team foul and the shot before the penalty; in 1995 it gets the
  // team foul alone. A "P" league with four periods gets neither.
  if (Unmarked(r.OffensiveFoulMarker, 77)) {
    r.OffensiveFoulTeamFoul = ((r.PeriodsPerGame == 2 || type == "C") && year >= 1959) ? 1 : 0;
    r.OffensiveFoulOnePlusOne = 0;
    r.OffensiveFoulShotBeforePenalty = 0;
    if (r.OffensiveFoulTeamFoul == 1 && year >= 1959 && year <= 1989) r.OffensiveFoulShotBeforePenalty = 1;
  }
  if (Unmarked(r.PlayoffModeMarker, 99)) {
    r.PlayoffMode = 0;
    r.PlayoffModuleExists = 0;
  }
  if (Unmarked(r.ThreeToMakeTwoAllMissesMarker, 199)) r.ThreeToMakeTwoAllMisses = year <= 1979 ? 1 : 0;
  if (Unmarked(r.ThreeToMakeTwoBackcourtMarker, 199))
    r.ThreeToMakeTwoBackcourtPenalty = (year >= 1954 && year <= 1979) ? 1 : 0;
  if (Unmarked(r.TwoToMakeOneInPenaltyMarker, 22)) r.TwoToMakeOneInPenalty = year <= 1980 ? 1 : 0;
  if (Unmarked(r.AlternateRealityMarker, 99)) r.AlternateReality = 0;
  if (Unmarked(r.MaxRosterLimitMarker, 111)) r.MaxRosterLimit = 30;
  // The marker value depends on the number of periods, so switching between halves and
  // quarters gives the roster limit its default again.
  std::uint8_t rosterMarker = r.PeriodsPerGame == 2 ? 177 : 77;
  if (Unmarked(r.ActiveRosterLimitMarker, rosterMarker)) {
    // Leagues playing halves stay at 12. Otherwise the later year test wins: 2017 gives 12, 2018
    // gives 13 and 2020 gives 15.
    r.ActiveRosterLimit = 12;
    if (rosterMarker == 77) {
      if (year > 2017) r.ActiveRosterLimit = 13;
      if (year > 2019) r.ActiveRosterLimit = 15;
    }
  }
  if (Unmarked(r.StandingsModeMarker, 99)) r.StandingsMode = r.PeriodsPerGame <= 2 ? 1 : 0;
  if (r.TraditionalPositions > 1) r.TraditionalPositions = 0;
  if (Unmarked(r.FilmMarker, 99)) {
    r.FilmComputerGames = 1;
    r.FilmHumanGames = 1;
  }
  if (r.UseTransactionDates > 1) r.UseTransactionDates = 1;
  // An unknown mode falls back to 1, not to the nearest valid value 2.
  if (r.InjuryMode > 2) r.InjuryMode = 1;
  // A game without periods or without minutes cannot be played, so either zero replaces the whole
  // format, even when the other value was usable. This comes before RaiseFoulLimits, which spreads
  // the new first limit: stored limits 5, 0, 0 become 5, 5, 5, each with 2 penalty shots.
  if (r.PeriodsPerGame == 0 || r.MinutesPerPeriod == 0) {
    r.PeriodsPerGame = 4;
    r.MinutesPerPeriod = 12;
    r.ThreePointShot = 1;
    r.FoulLimit1 = 5;
    r.PenaltyShots1 = 2;
  }
  // Checked on each load, not once, so a higher first limit stored for such a league is brought
  // back to 5 every time.
  if (type == "P" && year == 2007 && r.FoulLimit1 > 5) r.FoulLimit1 = r.FoulLimit2 = r.FoulLimit3 = 5;
  RaiseFoulLimits(r);
  if (Unmarked(r.TimeoutsMarker, 99)) SetTimeoutDefaults(r, year, type);
  // Comes after the timeout defaults so that it checks the values finally in force, stored or
  // default.
  if (r.LastPeriodTimeouts > r.RegulationTimeouts) r.LastPeriodTimeouts = r.RegulationTimeouts;
  // Just 1 and 2 are valid here, so 0 stands for unset. TechnicalDefault reads the period count,
  // which is why this follows the repair that may turn 2 periods into 4.
  if (r.TechnicalIsPersonalFoul == 0 || r.TechnicalIsPersonalFoul > 2) r.TechnicalIsPersonalFoul = TechnicalDefault(r);
  if (r.TechnicalFreeThrows == 0 || r.TechnicalFreeThrows > 2) r.TechnicalFreeThrows = TechnicalDefault(r);
  if (Unmarked(r.GameEraMarker, 99)) r.GameEra = 0;
  // An overtime of no length is no rule anyone plays; the clock would make it a minute.
  if (r.OvertimeMinutes == 0) r.OvertimeMinutes = kDefaultOvertimeMinutes;
}

}  // namespace

// The tests run from special to general. With a 24-second clock and four periods, 2017 gives 24
// and 2018 gives 14; with a 30-second clock and two periods, 2018 gives 30 and 2019 gives 10.
std::uint8_t DefaultShotClockReset(const RulesRecord& r, int year) {
  if (r.ShotClockSeconds == 0) return 0;
  if (r.PeriodsPerGame == 2 && year >= 2019) return 10;
  if (r.PeriodsPerGame == 4 && year >= 2018) return 14;
  return r.ShotClockSeconds;
}

// Takes the league by non-const reference because raising the foul limits changes the rules in
// memory as well as the bytes.
std::string RulesFileBytes(League& league) {
  RaiseFoulLimits(league.RulesRecord);
  // The two records the rules own, nothing more: whatever a damaged file held past them is
  // not carried into every save.
  std::string bytes(kRulesRecordLength, '\0');
  auto rules = EncodeRecord(league.RulesRecord);
  // The first record is cut or zero-padded to exactly kRulesRecordLength. The calendar appended
  // next therefore starts where LoadLeague looks for record 2; any other length would shift it.
  std::copy(rules.begin(), rules.begin() + static_cast<std::ptrdiff_t>(std::min(rules.size(), kRulesRecordLength)),
            bytes.begin());
  auto calendar = EncodeRecord(league.RulesCalendarRecord);
  bytes.append(calendar.begin(), calendar.end());
  return bytes;
}

void ClearTournamentCalendar(RulesCalendarRecord& cal) {
  cal.TournamentEnabled = 0;
  for (int t = 1; t < kRulesTeamSlots; ++t) {
    cal.TournamentPool[t] = 0;
    cal.PoolPointsFor[t] = 0;
    cal.PoolPointsAgainst[t] = 0;
    cal.PoolLosses[t] = 0;
    cal.PoolWins[t] = 0;
  }
  // Each month gets 31 entries, so dates that do not exist, such as February 30, are filled as
  // well.
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) cal.GameType(m, d) = "R";
}

void SaveRules(League& league) {
  // Held, as the other whole tables are, while a file of the league is damaged.
  RefuseSaveWhileDamaged(league, kRulesFile);
  fs::path path = LeagueFolderFile(league.LeagueFolder, kRulesFile);
  // RulesFileBytes may raise foul limits in the league before the write, so those changes stay in
  // memory even if the write throws.
  SaveWholeFile(path, RulesFileBytes(league));
}

std::string OpenLeagueFolder(const std::string& leagueFolder) {
  std::error_code ec;
  // The error_code overload makes a failed folder check count as "not a folder" instead of
  // throwing.
  if (leagueFolder.empty() || !fs::is_directory(fs::path(leagueFolder), ec)) return {};
  try {
    return PrepareLeagueFolder(fs::path(leagueFolder));
  } catch (const FileError& e) {
    // A FileError becomes text here, so callers see it as a note like any other; other exceptions
    // pass through.
    return "A save that was under way in " + leagueFolder + " when the program stopped could not be finished (" +
           e.what() + "). It is tried again the next time the league is opened.";
  }
}

LeagueLoadResult LoadLeague(Settings& settings, League& league) {
  if (league.LeagueFolder.empty() || league.LeagueFolder.back() != '/') league.LeagueFolder.push_back('/');
  league.LeagueFolderName = LastFolderComponent(league.LeagueFolder);
  fs::path folder(league.LeagueFolder);
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    return {false, "The league in " + league.LeagueFolder + " cannot be opened (the folder does not exist)."};
  // Only a folder that holds a league gets its rules written back.
  const fs::path teamFile = ResolveInFolder(folder, "ZOTEAMS");
  // The final test of ec matters: on failure file_size returns the largest possible value, which
  // would pass the "> 0" test.
  const bool holdsLeague = fs::is_regular_file(teamFile, ec) && fs::file_size(teamFile, ec) > 0 && !ec;

  // Read everything first, so a league that cannot be read leaves the loaded one whole.
  auto header = std::make_unique<TeamRecord>();
  try {
    RecordFile teams(ResolveInFolder(folder, "ZOTEAMS"), TeamRecord::kFileLength);
    // Reads one team record; the rest of the team table is not loaded here.
    teams.Read(1, *header);
  } catch (const FileError& e) {
    return {false, "The league in " + league.LeagueFolder + " cannot be opened (" + e.what() + ")."};
  }
  auto rules = std::make_unique<RulesRecord>();
  auto calendar = std::make_unique<RulesCalendarRecord>();
  try {
    RecordFile file(ResolveInFolder(folder, kRulesFile), kRulesRecordLength);
    // Both records are read with the same record length, which matches the layout RulesFileBytes
    // writes: rules first, calendar second.
    file.Read(1, *rules);
    file.Read(2, *calendar);
  } catch (const FileError& e) {
    return {false, "The rules of the league in " + league.LeagueFolder + " cannot be read (" + e.what() + ")."};
  }

  // A stored record without an overtime length is repaired, and the user is told.
  const bool noOvertimeStored =
      holdsLeague && rules->OvertimeMinutes == 0 && fs::file_size(ResolveInFolder(folder, kRulesFile), ec) > 0 && !ec;

  // Team 1 carries the league year and type, on which the defaults depend.
  if (league.TeamTable.size() < 2) league.TeamTable.resize(kTeamTableSize);
  // Replaces slot 1 and leaves the other teams in the table as they were.
  league.TeamTable[1] = std::move(*header);
  league.RulesRecord = std::move(*rules);
  league.RulesCalendarRecord = std::move(*calendar);

  SetPositionAbbreviations(league);
  // A stored value above 1 takes the second branch, which is also right after ApplyRulesDefaults
  // resets it to 0, so the names can be chosen before the defaults.
  if (league.RulesRecord.TraditionalPositions == 1)
    league.PositionNames = {"", "Guard", "Guard", "Forward", "Forward", "Center"};
  else
    league.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
  ApplyRulesDefaults(league, league.TeamTable[1].SeasonYear, league.TeamTable[1].TeamType);
  SetPositionAbbreviations(league);

  // From here on the load counts as successful; later trouble adds to the message and leaves
  // `loaded` true.
  LeagueLoadResult result{true, ""};
  if (noOvertimeStored)
    result.message = "The rules of the league in " + league.LeagueFolder + " gave overtime no length: overtime is now " +
                     std::to_string(league.RulesRecord.OvertimeMinutes) + " minutes.";
  try {
    // Written back only when the load repaired something: reading a league changes nothing. A
    // damaged league file (the rules among them: data/LeagueDamage.h) keeps the repairs in
    // memory, so the file put back from a copy finds the league as it was.
    const fs::path rulesFile = LeagueFolderFile(league.LeagueFolder, kRulesFile);
    const std::string bytes = RulesFileBytes(league);
    // The tests go in order: without a league the stored file is not even read, and the league
    // files are checked only when the bytes differ. Whole contents are compared, so extra bytes
    // after the two records also lead to a rewrite. SaveWholeFile is called directly because
    // SaveRules would throw for a damaged league, where this just skips the write.
    if (holdsLeague && ReadWholeFile(rulesFile, MostBytesOfFile(kRulesFile)) != bytes && CheckLeagueFiles(league))
      SaveWholeFile(rulesFile, bytes);
  } catch (const FileError& e) {
    // Joined on a new line, so an earlier note about the overtime length is not lost.
    result.message = (result.message.empty() ? "" : result.message + "\n") + "The rules of the league in " +
                     league.LeagueFolder + " cannot be saved (" + e.what() + ").";
  }
  // Also reached after a failed write, since the handler above does not return.
  SetPlayerPhotoFolder(settings, league);
  return result;
}

}  // namespace zo
