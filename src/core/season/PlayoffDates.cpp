/*
 * Proposes and checks the dates of playoff series in season months, so that comparing month and
 * then day orders dates from September to August. Proposals start from the latest known date, step
 * on two days at a time and go into the playoff record; the check reads them back and holds them
 * against the two teams' results. FindStartDate and VerifyPlayoffDate work on the league's current
 * bracket and series, which must be set first, while DefaultPlayoffDates is given its bracket and
 * fills whole rounds.
 */
#include "season/PlayoffDates.h"

#include <algorithm>
#include <filesystem>

#include "session/Session.h"
#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "data/Scores.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A schedule or results entry's date in season order; no date when outside the tables.
PlayoffDate DateOf(const ScheduleGameRecord& g) {
  // Calendar month 11, day 5 becomes season month 3, day 5. A bad month converts to 0 and fails
  // the table test, so callers need only look at Month.
  PlayoffDate d{SeasonMonthOfCalendar(g.Month), g.Day};
  return IsDateInTables(d) ? d : PlayoffDate{};
}

// One shared team is enough. Zero is passed over because a pairing with an unset side would
// otherwise match entries with an empty team slot.
bool HoldsTeam(const ScheduleGameRecord& g, int road, int home) {
  for (int t : g.Teams)
    if (t != 0 && (t == road || t == home)) return true;
  return false;
}

// The months are season months: 7 is March and 1 is September.
PlayoffDate StartCandidate(const League& league) {
  return league.RulesRecord.PeriodsPerGame == 2 ? PlayoffDate{7, 19} : PlayoffDate{1, 15};
}

}  // namespace

int CalendarMonthOfSeason(int seasonMonth) {
  if (seasonMonth >= 1 && seasonMonth <= 4) return seasonMonth + 8;
  if (seasonMonth >= 5 && seasonMonth <= 12) return seasonMonth - 4;
  return 0;
}

int SeasonMonthOfCalendar(int calendarMonth) {
  if (calendarMonth >= 1 && calendarMonth <= 8) return calendarMonth + 4;
  if (calendarMonth >= 9 && calendarMonth <= 12) return calendarMonth - 8;
  return 0;
}

bool IsLaterDate(PlayoffDate a, PlayoffDate b) { return a.Month > b.Month || (a.Month == b.Month && a.Day > b.Day); }

bool IsDateInTables(PlayoffDate d) { return d.Month >= 1 && d.Month <= 12 && d.Day >= 1 && d.Day <= 31; }

// Entry 0 only fills the place before September; a month outside 1..12 is taken to have 31 days.
int ProposalMonthLength(int seasonMonth) {
  // September .. August.
  static constexpr int kDays[13] = {31, 30, 31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31};
  return seasonMonth >= 1 && seasonMonth <= 12 ? kDays[seasonMonth] : 31;
}

PlayoffDate TwoDaysLater(PlayoffDate d) {
  d.Day += 2;
  const int length = ProposalMonthLength(d.Month);
  // 27 February is {6, 27}: day 29 is past 28, giving {7, 1}. 31 August, {12, 31}, wraps to {1,
  // 2}; a date holds no year, so nothing else is carried.
  if (d.Day > length) {
    d.Day -= length;
    d.Month = d.Month >= 12 ? 1 : d.Month + 1;
  }
  return d;
}

int CheckMonthLength(int calendarMonth) {
  static constexpr int kDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return calendarMonth >= 1 && calendarMonth <= 12 ? kDays[calendarMonth] : 0;
}

int PlayoffRoundOf(int series) {
  if (series >= 1 && series <= 8) return 1;
  if (series >= 9 && series <= 12) return 2;
  if (series == 13 || series == 14) return 3;
  if (series == 15) return 4;
  return 0;
}

int SeriesGameCount(const PlayoffRecord& p, int series) {
  // Four wins needed give 7 games; a stored 0 would give -1 and is raised to 1, so loops over the
  // games run at least once and stay inside the date tables.
  return std::clamp(2 * p.WinsNeeded[At(PlayoffRoundOf(series))] - 1, 1, 7);
}

PlayoffDate PlannedDate(const PlayoffRecord& p, int bracket, int series, int game) {
  if (bracket < 1 || bracket > 5 || series < 0 || series > 15 || game < 1 || game > 7) return {};
  return {p.GameMonths[At(bracket)][At(series)][At(game)], p.GameDays[At(bracket)][At(series)][At(game)]};
}

void SetPlannedDate(PlayoffRecord& p, int bracket, int series, int game, PlayoffDate d) {
  if (bracket < 1 || bracket > 5 || series < 0 || series > 15 || game < 1 || game > 7) return;
  // Dates are stored as bytes, so the parts are clamped first and the cast cannot wrap a large
  // value into a plausible date.
  p.GameMonths[At(bracket)][At(series)][At(game)] = static_cast<std::uint8_t>(std::clamp(d.Month, 0, 255));
  p.GameDays[At(bracket)][At(series)][At(game)] = static_cast<std::uint8_t>(std::clamp(d.Day, 0, 255));
}

void FindStartDate(Session& s) {
  League& league = s.league;
  Game& g = s.game;
  PlayoffRecord& p = league.Playoffs;
  const int b = league.PlayoffBracket, series = league.PlayoffSeries;
  if (b < 1 || b > 5 || series < 1 || series > 15) return;
  const int round = PlayoffRoundOf(series);
  league.PlayoffRound = round;

  PlayoffDate candidate = StartCandidate(league);
  // Provisional values: both fields are set again at the end, to the date of the last planned
  // game.
  g.SeasonMonth = static_cast<std::int16_t>(candidate.Month == 7 ? 7 : 1);
  g.GameDay = 1;

  for (int i = 1; i <= league.ScheduleCount && At(i) < league.ScheduleTable.size(); ++i) {
    const PlayoffDate d = DateOf(league.ScheduleTable[At(i)]);
    if (d.Month != 0 && IsLaterDate(d, candidate)) candidate = d;
  }
  // This step is taken before the results are looked at and another follows them. With a schedule
  // ending on 10 April and no later result, the candidate goes to 12 and then 14 April, before any
  // previous round is considered.
  candidate = TwoDaysLater(candidate);

  const int road = p.RoadTeams[At(b)][At(series)], home = p.HomeTeams[At(b)][At(series)];
  s.SideTeams[1] = road;
  s.SideTeams[2] = home;
  LoadScores(league);
  for (int i = 1; i <= league.ScoresCount && At(i) < league.ScoresTable.size(); ++i) {
    const ScheduleGameRecord& r = league.ScoresTable[At(i)];
    if (!HoldsTeam(r, road, home)) continue;
    const PlayoffDate d = DateOf(r);
    if (d.Month != 0 && IsLaterDate(d, candidate)) candidate = d;
  }
  candidate = TwoDaysLater(candidate);

  if (round >= 2) {
    // Round 2 looks back at series 1..8, round 3 at 9..12 and round 4 at 13 and 14.
    const int first = round == 2 ? 1 : round == 3 ? 9 : 13;
    const int last = round == 2 ? 8 : round == 3 ? 12 : 14;
    bool taken = false;
    for (int prev = first; prev <= last; ++prev) {
      // The wins of both sides add up to the games played, which is also the number of the last
      // game played: 4 and 2 wins point at the date of game 6.
      const int played = p.HomeWins[At(b)][At(prev)] + p.RoadWins[At(b)][At(prev)];
      if (played < 1) continue;
      const PlayoffDate d = PlannedDate(p, b, prev, std::min(played, 7));
      if (!IsDateInTables(d)) continue;
      // An equal date counts as taken too, so a previous round ending on the candidate's own day
      // still gets its two days' gap.
      if (!IsLaterDate(candidate, d)) {
        candidate = d;
        taken = true;
      }
    }
    if (taken) candidate = TwoDaysLater(candidate);
  }

  const std::size_t side1 = At(std::clamp(road, 0, static_cast<int>(league.TeamTable.size()) - 1));
  g.GameYear = static_cast<std::int16_t>(league.TeamTable[side1].SeasonYear + 1);
  const int games = SeriesGameCount(p, series);
  PlayoffDate d = candidate;
  for (int k = 1; k <= games; ++k) {
    if (k > 1) d = TwoDaysLater(d);
    SetPlannedDate(p, b, series, k, d);
  }
  g.SeasonMonth = static_cast<std::int16_t>(d.Month);
  g.GameDay = static_cast<std::int16_t>(d.Day);
}

bool VerifyPlayoffDate(Session& s) {
  League& league = s.league;
  Game& g = s.game;
  const PlayoffRecord& p = league.Playoffs;
  const int b = league.PlayoffBracket, series = league.PlayoffSeries;
  if (b < 1 || b > 5 || series < 1 || series > 15) return false;
  league.PlayoffRound = PlayoffRoundOf(series);
  const int games = SeriesGameCount(p, series);

  // A date without a month or day, or past its month's end, is no date to play on.
  for (int k = 1; k <= games; ++k) {
    const PlayoffDate d = PlannedDate(p, b, series, k);
    const int month = CalendarMonthOfSeason(d.Month);
    // The game's months are set before the date is judged, so a refusal over a bad day still
    // leaves that date's month in them.
    if (month != 0) {
      g.SeasonMonth = static_cast<std::int16_t>(d.Month);
      g.GameMonth = static_cast<std::int16_t>(month);
    }
    if (month == 0 || d.Day < 1 || d.Day > CheckMonthLength(month)) return false;
  }
  // Two games on the same date pass; only a step backwards is refused.
  for (int k = 1; k < games; ++k)
    if (IsLaterDate(PlannedDate(p, b, series, k), PlannedDate(p, b, series, k + 1))) return false;

  // With 2 and 1 wins the next game is number 4. The cap keeps a series that has used up its games
  // on its last planned date.
  const int next = std::min(p.HomeWins[At(b)][At(series)] + p.RoadWins[At(b)][At(series)] + 1, games);
  const PlayoffDate game = PlannedDate(p, b, series, next);
  const int road = p.RoadTeams[At(b)][At(series)], home = p.HomeTeams[At(b)][At(series)];
  LoadScores(league);
  for (int i = 1; i <= league.ScoresCount && At(i) < league.ScoresTable.size(); ++i) {
    const ScheduleGameRecord& r = league.ScoresTable[At(i)];
    if (!HoldsTeam(r, road, home)) continue;
    const int m = SeasonMonthOfCalendar(r.Month);
    if (m > game.Month) {
      // The season's turn: an August playoff result, and results of the next autumn.
      const bool augustPlayoff = r.PlayoffGame == "Y" && r.Month == 8;
      // For a September game, results from November on belong to the season before and pass, while
      // an October result refuses the date. For an October game each later month passes.
      const bool september = game.Month == 1 && m != 2;
      const bool october = game.Month == 2;
      if (!(augustPlayoff || september || october)) return false;
    } else if (m == game.Month && r.Day >= game.Day) {
      return false;
    }
  }
  return true;
}

// "x/Liga-Playoffs/" gives "x/Liga/". A folder named just "-Playoffs" gives "", since nothing
// would be left of its name.
std::string RegularSeasonFolderOf(const std::string& leagueFolder) {
  static constexpr std::string_view kEnding = "-Playoffs";
  std::string folder = leagueFolder;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  const std::size_t slash = folder.find_last_of('/');
  const std::string name = slash == std::string::npos ? folder : folder.substr(slash + 1);
  if (name.size() <= kEnding.size() || name.compare(name.size() - kEnding.size(), kEnding.size(), kEnding) != 0)
    return "";
  return folder.substr(0, folder.size() - kEnding.size()) + "/";
}

void DefaultPlayoffDates(Session& s, int bracket) {
  League& league = s.league;
  PlayoffRecord& p = league.Playoffs;
  if (bracket < 1 || bracket > 5) return;
  PlayoffDate date = StartCandidate(league);
  if (league.RulesRecord.PeriodsPerGame == 2) {
    s.game.SeasonMonth = 7;
    s.game.GameDay = 1;
  }
  // The playoff copy of a league goes on from the last game of its regular season.
  const std::string regular = RegularSeasonFolderOf(league.LeagueFolder);
  std::error_code ec;
  if (!regular.empty() && std::filesystem::is_directory(regular, ec)) {
    try {
      const auto results = ReadRecords<ScheduleGameRecord>(LeagueFolderFile(regular, kScoresFile),
                                                           kScoresRecordLength, 0.5, -1, kMaxScores);
      for (const ScheduleGameRecord& r : results) {
        const PlayoffDate d = DateOf(r);
        if (d.Month != 0 && IsLaterDate(d, date)) date = d;
      }
    } catch (const FileError&) {
      // An unreadable results file there leaves the default start.
    }
  }

  // Finds the earliest round with a team in it. Rounds before it keep their dates; with no team at
  // all only the final gets dates.
  int first = 4;
  for (int series = 15; series >= 1; --series)
    if (p.HomeTeams[At(bracket)][At(series)] != 0 || p.RoadTeams[At(bracket)][At(series)] != 0)
      first = std::min(first, PlayoffRoundOf(series));
  for (int round = first; round <= 4; ++round) {
    const int games = std::clamp(2 * p.WinsNeeded[At(round)] - 1, 1, 7);
    for (int k = 1; k <= games; ++k) {
      // The date runs on through all rounds and counts each game a series may take. From 15
      // September, a first round of four wins is planned on 17, 19 .. 29 September, and round 2
      // opens on 1 October.
      date = TwoDaysLater(date);
      for (int series = 1; series <= 15; ++series)
        if (PlayoffRoundOf(series) == round) SetPlannedDate(p, bracket, series, k, date);
    }
  }
}

}  // namespace zo
