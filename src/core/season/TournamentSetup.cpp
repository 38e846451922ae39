/*
 * Sets up an in-season tournament inside one League, which callers pass in and which holds all the
 * state. Three parts of it work together: each team's pool number, the calendar's game-type letter
 * for each date, and the schedule table, whose games carry their own type letter and status.
 * Checks return a message or a question and change nothing, so a caller asks first and then calls
 * the matching edit. Generating pool play needs pools and enough pool-play dates beforehand, which
 * PoolPlayGenerationRefusal tests. The pool, date and clear edits touch the League in memory,
 * while RemoveInSeasonTournament also writes files.
 */
#include "season/TournamentSetup.h"

#include <algorithm>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Random.h"
#include "data/RecordFile.h"
#include "data/LeagueFolderFile.h"
#include "data/LeagueLoad.h"
#include "data/ScheduleCalendar.h"
#include "season/ScheduleCsv.h"
#include "data/ScheduleTables.h"

namespace zo {

namespace {

constexpr int kLeagueSlots = 720;

// Games occupy indexes 1..count and entry 0 is never read as a game, so the last usable index is
// size - 1. The clamp keeps a count larger than the table from sending the loops past its end.
int TableGames(const League& league) {
  return std::clamp<int>(league.ScheduleCount, 0, static_cast<int>(league.ScheduleTable.size()) - 1);
}

ScheduleGameRecord& GameAt(League& league, int index) { return league.ScheduleTable[static_cast<std::size_t>(index)]; }
const ScheduleGameRecord& GameAt(const League& league, int index) {
  return league.ScheduleTable[static_cast<std::size_t>(index)];
}

// The range test comes first because it guards the index into TeamTable.
bool InLeague(const League& league, int team) {
  return team >= 1 && team <= kLeagueSlots && league.TeamTable[static_cast<std::size_t>(team)].InLeague == 1;
}

// A team's pool 1..6, 0 for none (and for a damaged value outside 1..6).
int PoolOf(const League& league, int team) {
  if (team < 0 || team >= kRulesTeamSlots) return 0;
  const int pool = league.RulesCalendarRecord.TournamentPool[static_cast<std::size_t>(team)];
  return pool >= 1 && pool <= kTournamentPools ? pool : 0;
}

// Pools 1..3 give 1, pools 4..6 give 2, and a team without a pool gives 0, which matches neither
// bracket.
int BracketOf(int pool) { return pool >= 1 && pool <= 3 ? 1 : pool >= 4 && pool <= 6 ? 2 : 0; }

std::string City(const League& league, int team) {
  if (team < 0 || team >= static_cast<int>(league.TeamTable.size())) return "";
  return league.TeamTable[static_cast<std::size_t>(team)].City;
}

// The statuses that count as a game on a date. The clear commands write "D", so a cleared game
// drops out of lists and counts although its record stays in the table.
bool Listed(std::string_view status) { return status == "U" || status == "N" || status == "P"; }

bool OnDate(const ScheduleGameRecord& g, ScheduleDay date) { return g.Month == date.Month && g.Day == date.Day; }

// Keeps the rightmost characters when the text is too long: in width 4, "(3)" becomes " (3)" and
// "(100)" becomes "100)".
std::string PaddedLeft(const std::string& text, std::size_t width) {
  const std::string padded = text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
  return padded.substr(padded.size() - width);
}

// A plain refusal: the last field is false here and true on the messages that need a Yes.
ScheduleMessage Invalid(std::string text) { return {std::move(text), "Invalid Choice!", false}; }

// Calendar dates (months 1..12, days 1..31) of a game type.
int CalendarDates(const League& league, int type) {
  int dates = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      if (CalendarGameType(league.RulesCalendarRecord, m, d) == type) ++dates;
  return dates;
}

// A date's order in the season: 100 x season month + day.
int OrderValue(int month, int day) { return 100 * SeasonPositionOfMonth(month) + day; }

// The league teams of a pool in team-number order.
std::vector<int> PoolTeams(const League& league, int pool) {
  std::vector<int> teams;
  for (int t = 1; t <= kLeagueSlots; ++t)
    if (InLeague(league, t) && PoolOf(league, t) == pool) teams.push_back(t);
  return teams;
}

// The pool-play dates of the season in season order (September first).
std::vector<ScheduleDay> PoolPlayDates(const League& league) {
  std::vector<ScheduleDay> dates;
  for (int m : SeasonOrderMonths())
    for (int d = 1; d <= 31; ++d)
      if (TrimView(league.RulesCalendarRecord.GameTypeAt(m, d)) == "P") dates.push_back({m, d});
  return dates;
}

}  // namespace

std::string PoolLetter(int pool) {
  if (pool >= 1 && pool <= kTournamentPools) return std::string(1, static_cast<char>('A' + pool - 1));
  return std::string(15, '-');
}

// Pools smaller than the limit do not spoil completeness, but one oversized pool does. With 30
// teams the limit is 5, so pools of 6, 4, 5, 5, 5 and 5 are incomplete even though every team has
// a pool.
TournamentSetupState CheckTournamentSetup(const League& league, int teams) {
  TournamentSetupState state;
  state.Complete = true;
  for (int t = 1; t <= kLeagueSlots; ++t) {
    if (!InLeague(league, t)) continue;
    const int pool = PoolOf(league, t);
    // A team without a pool is left out of the counts, so element 0 of PoolTeamCounts stays 0.
    if (pool == 0) state.Complete = false;
    else ++state.PoolTeamCounts[static_cast<std::size_t>(pool)];
  }
  state.TeamsPerPool = TeamsPerPoolFor(teams);
  for (int p = 1; p <= kTournamentPools; ++p)
    if (state.PoolTeamCounts[static_cast<std::size_t>(p)] > state.TeamsPerPool) state.Complete = false;
  state.MinimumDates = PoolPlayMinimumDatesFor(state.TeamsPerPool);
  return state;
}

std::array<TournamentPoolGridRow, 8> TournamentPoolGrid(const League& league, const std::vector<int>& teams) {
  std::array<TournamentPoolGridRow, 8> rows{};
  rows[0] = {"Bracket 1", " Tot", "Pool Members"};
  // Row 4 is the second bracket's heading and holds hyphens where the pool rows hold a count,
  // which is why the count loop at the end skips it.
  rows[4] = {"Bracket 2", std::string(999, '-'), ""};
  std::array<int, 8> counts{};
  for (int p = 1; p <= kTournamentPools; ++p) {
    // Pools 4..6 move down one row to leave room for the heading in row 4: pool 3 is in row 3,
    // pool 4 in row 5 and pool 6 in row 7. The member loop below must use the same mapping.
    const int row = p <= 3 ? p : p + 1;
    rows[static_cast<std::size_t>(row)][0] = "Pool " + PoolLetter(p);
  }
  for (int t : teams) {
    const int pool = PoolOf(league, t);
    if (pool == 0) continue;
    const auto row = static_cast<std::size_t>(pool <= 3 ? pool : pool + 1);
    ++counts[row];
    rows[row][2] += Trim(City(league, t)) + "   ";
  }
  for (std::size_t row = 1; row < rows.size(); ++row)
    if (row != 4) rows[row][1] = std::to_string(counts[row]);
  return rows;
}

std::vector<std::array<std::string, 2>> TournamentTeamGrid(const League& league, const std::vector<int>& teams) {
  std::vector<std::array<std::string, 2>> rows;
  rows.reserve(teams.size());
  for (int t : teams) rows.push_back({City(league, t), "  " + PoolLetter(PoolOf(league, t))});
  return rows;
}

// The tournament type comes from the calendar's entry for the game's date, not from the game's own
// GameType. Changing a date's letter can therefore lock or unlock the pools without any game
// changing.
bool TournamentPlayStarted(const League& league) {
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    if (TrimView(g.Status) == "P" && CalendarGameType(league.RulesCalendarRecord, g.Month, g.Day) > kRegularSeasonType)
      return true;
  }
  return false;
}

// An empty result means "not refused", not "changed": a team number out of range also returns it.
// Clicks cycle 1 to 6 and back to 1, so a team that has a pool cannot return to none this way;
// ClearPools does that.
std::optional<ScheduleMessage> ChangeTeamPool(League& league, int team) {
  if (TournamentPlayStarted(league))
    return ScheduleMessage{"In-Season Tournament play has already started!", "Pools Are Locked", false};
  if (team < 1 || team >= kRulesTeamSlots) return std::nullopt;
  const int pool = PoolOf(league, team);
  league.RulesCalendarRecord.TournamentPool[static_cast<std::size_t>(team)] =
      static_cast<std::uint8_t>(pool >= kTournamentPools ? 1 : pool + 1);
  return std::nullopt;
}

int TournamentListMonth(int monthIndex) { return CalendarMonthAtPosition(monthIndex + 1); }

std::vector<std::string> TournamentDateList(const League& league, int month) {
  std::array<int, 32> games{};
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    // The day test keeps the index inside the 32 counters. A game with day 0 lands in element 0,
    // which the list below never shows.
    if (g.Month == month && g.Day <= 31 && Listed(TrimView(g.Status))) ++games[g.Day];
  }
  const std::string name = ScheduleMonthName(league, month).substr(0, 3);
  std::vector<std::string> lines;
  for (int d = 1; d <= EditDialogDaysIn(month); ++d) {
    // Three games on the 5th of October give "Oct  5  (3)" followed directly by the type name.
    lines.push_back(name + " " + PaddedLeft(std::to_string(d), 2) + " " +
                    PaddedLeft("(" + std::to_string(games[static_cast<std::size_t>(d)]) + ")", 4) +
                    GameTypeName(league.RulesCalendarRecord.GameTypeAt(month, d)));
  }
  return lines;
}

TournamentDateGames TournamentGamesOfDate(const League& league, ScheduleDay date) {
  TournamentDateGames out;
  const std::string name = ScheduleMonthName(league, date.Month);
  const std::string day = std::to_string(date.Day);
  // Two heading rows always come first, so the first game, if there is one, is at index 2 of Rows.
  out.Rows.push_back(name + " " + day + " Games");
  out.Rows.push_back(GameTypeName(league.RulesCalendarRecord.GameTypeAt(date.Month, date.Day)));
  out.CommandCaption = "Change Game Type For " + name.substr(0, 3) + " " + day;
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    const std::string_view status = TrimView(g.Status);
    if (!OnDate(g, date) || !Listed(status)) continue;
    const std::string visitor = Trim(City(league, g.Teams[0]));
    const std::string home = Trim(City(league, g.Teams[1]));
    if (status == "P")
      out.Rows.push_back(visitor + " " + std::to_string(g.Scores[0]) + " " + home + " " + std::to_string(g.Scores[1]));
    else
      out.Rows.push_back(visitor + " @ " + home);
  }
  return out;
}

std::array<ScheduleTypePanelLine, 8> TournamentGameTypeRows(League& league, int minimumDates) {
  // The recount must come before the lines are built, since they read ScheduleTables. It is also
  // why this method takes a League it can change.
  CountGameTypeDates(league);
  return GameTypeLines(league.ScheduleTables, minimumDates, "Min 2 Dates");
}

std::optional<ScheduleMessage> PlayedDateQuestion(const League& league, ScheduleDay date) {
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    if (OnDate(g, date) && TrimView(g.Status) == "P")
      return ScheduleMessage{"Games have already been played on " + ScheduleMonthName(league, date.Month) + " " +
                                 std::to_string(date.Day) + "! Continue?",
                             "Please Confirm!", true};
  }
  return std::nullopt;
}

const std::array<std::string, 7>& GameTypeListNames() {
  static const std::array<std::string, 7> names{"Regular Season", "Pool Play",          "Non-Advancing", "Quarter Final",
                                                "Quarter Final(Loser)", "Semi Final", "Championship"};
  return names;
}

int GameTypeListEntry(const League& league, ScheduleDay date) {
  const int type = GameTypeIndexOf(league.RulesCalendarRecord.GameTypeAt(date.Month, date.Day));
  // Type indexes start at 1 and list entries at 0, so index 2 selects entry 1, "Pool Play". Index
  // 0, an unknown letter, shares entry 0 with the regular season.
  return type == 0 ? 0 : type - 1;
}

int DateGameCount(const League& league, ScheduleDay date) {
  int games = 0;
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    if (OnDate(g, date) && Listed(TrimView(g.Status))) ++games;
  }
  return games;
}

// Rules are tried in order and the first one broken is returned alone. A refusal ends the check,
// while a date out of round order only adds a question the user may accept. The calendar is not
// changed here; SetDateGameType does that afterwards.
ScheduleGameCheck CheckGameTypeChange(const League& league, ScheduleDay date, std::string_view letter) {
  ScheduleGameCheck check;
  const int type = GameTypeIndexOf(letter);
  auto refuse = [&](const char* text) {
    check.Refused = true;
    check.Refusal = Invalid(text);
    return check;
  };

  // The teams of the date's games, whatever their status.
  bool samePool = true;
  bool sameBracket = true;
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    if (!OnDate(g, date)) continue;
    const int v = g.Teams[0];
    const int h = g.Teams[1];
    // A game without two valid team numbers says nothing about pools, so it cannot break the pool
    // or bracket rule.
    if (v < 1 || v > kLeagueSlots || h < 1 || h > kLeagueSlots) continue;
    const int vp = PoolOf(league, v);
    const int hp = PoolOf(league, h);
    // A game between pools 1 and 3 clears samePool but leaves sameBracket true, so it rules out
    // pool play and still allows a knockout type.
    if (vp != hp) samePool = false;
    if (vp != 0 && BracketOf(vp) != BracketOf(hp)) sameBracket = false;
  }
  // Unlike the pool test above, this count leaves out deleted games.
  const int games = DateGameCount(league, date);
  const auto dates = [&](int t) { return CalendarDates(league, t); };
  const bool knockout = type == kQuarterFinalType || type == kQuarterFinalLoserType || type == kSemiFinalType;

  if (type == kPoolPlayType && !samePool) return refuse("All games for this date must include teams in the same pool!");
  if (knockout && !sameBracket) return refuse("All games for this date must include teams in the same bracket!");
  if (type == kQuarterFinalLoserType && games > 4)
    return refuse("A maximum 4 games may be scheduled for Quarterfinal(Loser) dates!");
  if (type == kQuarterFinalType && games > 4) return refuse("A maximum 4 games may be scheduled for Quarterfinal dates!");
  if (type == kSemiFinalType && games > 2) return refuse("A maximum 2 games may be scheduled for Semifinal dates!");
  // The calendar is read before the change is written, so two existing quarterfinal dates are
  // already enough to refuse a third. The date limits below work the same way.
  if (type == kQuarterFinalType && dates(kQuarterFinalType) >= 2)
    return refuse("A maximum of 2 dates may be selected for Quarterfinal games!");
  if (type == kQuarterFinalLoserType && dates(kQuarterFinalLoserType) >= 2)
    return refuse("A maximum of 2 dates may be selected for Quarterfinal(loser) games!");
  if (type == kSemiFinalType && dates(kSemiFinalType) >= 1)
    return refuse("Only one date may be selected for Semifinal games!");
  if (type == kChampionshipType && dates(kChampionshipType) >= 1)
    return refuse("Only one date may be selected Championship games!");
  if (type == kChampionshipType && games > 1) return refuse("Only one game may be scheduled for the Championship date!");

  // Round order: the date must come after every game of the round before.
  std::vector<int> previous;
  // Rounds that share a stage share their predecessors: non-advancing and quarterfinal games
  // follow pool play, the loser quarterfinals and semifinals follow those two, and the
  // championship follows the last pair.
  if (type == kNonAdvancingType || type == kQuarterFinalType) previous = {kPoolPlayType};
  else if (type == kQuarterFinalLoserType || type == kSemiFinalType) previous = {kNonAdvancingType, kQuarterFinalType};
  else if (type == kChampionshipType) previous = {kQuarterFinalLoserType, kSemiFinalType};
  // The regular season and pool play have no earlier round, so no order question arises.
  if (previous.empty()) return check;
  // Stays 0 when the earlier round has no games, and every valid date is above 0, so nothing is
  // asked then.
  int last = 0;
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    if (std::find(previous.begin(), previous.end(), GameTypeIndexOf(g.GameType)) != previous.end())
      last = std::max(last, OrderValue(g.Month, g.Day));
  }
  // The same day as the last earlier game also raises the question. If that game is on 15 November
  // (315), 10 November (310) and 15 November both ask, while 16 November (316) passes.
  if (OrderValue(date.Month, date.Day) <= last)
    check.Questions.push_back(
        {"Dates for games of this round must be after the previous round! Allow?", "Bad Game Date!", true});
  return check;
}

// Only the calendar letter changes; games already on the date keep their own GameType. A month or
// day out of range is ignored without a message.
void SetDateGameType(League& league, ScheduleDay date, std::string_view letter) {
  if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 31) return;
  league.RulesCalendarRecord.GameType(date.Month, date.Day) = std::string(letter);
}

const std::array<std::string, kTournamentTools>& TournamentToolCaptions() {
  // The order must follow the TournamentTool values, because TournamentToolQuestions uses the tool
  // number as the index.
  static const std::array<std::string, kTournamentTools> captions{
      "Clear Pools", "Create Random Pools", "Computer Generate Pool Play Round Robin Games",
      "Clear Scheduled Pool Play Games", "Clear Teams From Unplayed Post-Pool Play Games"};
  return captions;
}

std::optional<ScheduleMessage> TournamentToolRefusal(const League& league, int tool) {
  if (tool != kClearPostPoolTool && TournamentPlayStarted(league))
    return Invalid("In-Season Tournament play has already started!");
  return std::nullopt;
}

std::vector<ScheduleMessage> TournamentToolQuestions(int tool) {
  if (tool < 0 || tool >= kTournamentTools) return {};
  const std::string& caption = TournamentToolCaptions()[static_cast<std::size_t>(tool)];
  std::vector<ScheduleMessage> questions{{caption + "?", "Please Confirm", true}};
  // Clearing the pool-play games is confirmed twice; the other tools ask once.
  if (tool == kClearPoolPlayTool) questions.push_back({"Please confirm! " + caption + "?", "Please Confirm", true});
  return questions;
}

void ClearPools(League& league) {
  for (int t = 1; t <= kLeagueSlots; ++t) league.RulesCalendarRecord.TournamentPool[static_cast<std::size_t>(t)] = 0;
}

// Pools are filled one after another, A first, so a shortage falls on the last pools. For 28 teams
// the size is 5: without a conference split A to E take 5 each and F gets 3, while with 14 teams
// per conference the sizes are 5, 5, 4 and again 5, 5, 4.
void CreateRandomPools(League& league, int teams, RandomSource& rng) {
  const int n = TeamsPerPoolFor(teams);
  // Old pools must go first, since pool 0 is how the draw below recognises a team not yet placed.
  ClearPools(league);
  // Two conferences of equal halves: each bracket draws from its own conference, so the brackets
  // follow the league's own split.
  int first = 0;
  int second = 0;
  for (int t = 1; t <= kLeagueSlots; ++t) {
    if (!InLeague(league, t)) continue;
    const int conference = league.Structure.TeamConferences[static_cast<std::size_t>(t)];
    if (conference == 1) ++first;
    else if (conference == 2) ++second;
  }
  // Conferences of 15 and 15 among 30 teams are used, but 16 and 14 are not, and then any team can
  // land in any pool. The total must also equal the given team count, so a team in neither
  // conference turns the split off.
  const bool byConference = first > 0 && first == second && first + second == teams;
  auto& pools = league.RulesCalendarRecord.TournamentPool;
  for (int p = 1; p <= kTournamentPools; ++p) {
    for (int turn = 1; turn <= n; ++turn) {
      int best = 0;
      int chosen = 0;
      for (int t = 1; t <= kLeagueSlots; ++t) {
        if (!InLeague(league, t) || pools[static_cast<std::size_t>(t)] != 0) continue;
        // The conference number is compared directly with the bracket number, which ties
        // conference 1 to pools A to C and conference 2 to D to F.
        if (byConference && league.Structure.TeamConferences[static_cast<std::size_t>(t)] != BracketOf(p)) continue;
        // A number is drawn only for teams that pass both tests above. Moving the draw ahead of
        // them would use up more random numbers and change the pools a given random sequence
        // produces.
        const int draw = rng.RandomNumber(100);
        if (draw > best) {
          best = draw;
          chosen = t;
        }
      }
      // Nobody eligible is left when chosen is still 0; the turn passes and the pool stays
      // smaller.
      if (chosen != 0) pools[static_cast<std::size_t>(chosen)] = static_cast<std::uint8_t>(p);
    }
  }
}

// Over all rounds each pair meets once: n rounds for odd n, n - 1 for even n. The caller must keep
// r within that range, since each wrap-around below corrects by only one lap.
std::vector<std::pair<int, int>> RoundRobinPairings(int n, int r) {
  std::vector<std::pair<int, int>> games;
  if (n % 2 != 0) {
    // Position r sits out and the others pair off at equal distances on either side of it around
    // the circle. For n = 5 and r = 1 the games are (5, 2) and (4, 3), and position 1 rests.
    for (int i = 1; i <= (n - 1) / 2; ++i) {
      int a = r + i;
      if (a > n) a -= n;
      int h = r - i;
      if (h <= 0) h += n;
      games.emplace_back(h, a);
    }
  } else {
    // Position n stays fixed while 1..n-1 rotate, so wrapping subtracts n - 1 and never lands on
    // n. For n = 4 the rounds are (4, 1) (3, 2), then (4, 2) (1, 3), then (4, 3) (2, 1).
    for (int i = 1; i <= n / 2; ++i) {
      int a = i + r - 1;
      if (a >= n) a = a - n + 1;
      int h = n;
      if (i > 1) {
        h = n - i + r;
        if (h >= n) h = h - n + 1;
      }
      games.emplace_back(h, a);
    }
  }
  return games;
}

std::optional<ScheduleMessage> PoolPlayGenerationRefusal(const League& league, int n) {
  const int minimum = PoolPlayMinimumDatesFor(n);
  if (CalendarDates(league, kPoolPlayType) < minimum)
    return Invalid("A minimum of " + std::to_string(minimum) + " Pool Play dates must be selected!");
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    // Any game not deleted blocks generation if the calendar marks its date as pool play, whatever
    // the game's own type letter.
    if (CalendarGameType(league.RulesCalendarRecord, g.Month, g.Day) == kPoolPlayType && TrimView(g.Status) != "D")
      return Invalid("Some Pool Play games have already been manually scheduled!");
  }
  // Every pool of four or more plays each pair of its first n positions once.
  long long games = 0;
  for (int p = 1; p <= kTournamentPools; ++p) {
    const auto members = static_cast<long long>(PoolTeams(league, p).size());
    // Only positions 1..n are paired, so members beyond n add no games. A pool of 5 with n = 5
    // needs 10 games, and six such pools need 60.
    const long long k = std::min<long long>(members, n);
    if (members >= 4) games += k * (k - 1) / 2;
  }
  // Deleted games still take up room here, because the generator appends new records and does not
  // reuse old ones.
  if (TableGames(league) + games > kScheduleCapacity)
    return Invalid("The schedule has no room for the " + std::to_string(games) + " pool-play games: it holds at most " +
                   std::to_string(kScheduleCapacity) + " games.");
  return std::nullopt;
}

// Call this only after PoolPlayGenerationRefusal returned nothing: existing games are not looked
// for here, and missing dates or a full table simply yield fewer games. Round r of every pool
// falls on the same date, the r-th pool-play date of the season.
int ComputerGeneratePoolPlayGames(League& league, int n, RandomSource& rng) {
  const std::vector<ScheduleDay> dates = PoolPlayDates(league);
  int added = 0;
  for (int p = 1; p <= kTournamentPools; ++p) {
    const std::vector<int> members = PoolTeams(league, p);
    if (members.size() < 4 || n < 1) continue;
    // Positions 1..n (more when the pool is over size); 0 is an empty position.
    std::vector<int> position(std::max<std::size_t>(members.size(), static_cast<std::size_t>(n)) + 1, 0);
    // Members start at index 1 to match the pairings, which count positions from 1.
    std::copy(members.begin(), members.end(), position.begin() + 1);
    // Three random swaps vary who meets whom in which round; a swap of a position with itself
    // changes nothing.
    for (int k = 0; k < 3; ++k) {
      const int x = rng.RandomNumber(n);
      const int y = rng.RandomNumber(n);
      std::swap(position[static_cast<std::size_t>(x)], position[static_cast<std::size_t>(y)]);
    }
    const int rounds = PoolPlayMinimumDatesFor(n);
    for (int r = 1; r <= rounds && r <= static_cast<int>(dates.size()); ++r) {
      const ScheduleDay date = dates[static_cast<std::size_t>(r - 1)];
      for (const auto& [h, a] : RoundRobinPairings(n, r)) {
        // The first position of a pair supplies the visitor and the second the home team.
        const int visitor = position[static_cast<std::size_t>(h)];
        const int home = position[static_cast<std::size_t>(a)];
        // An empty position acts as a bye. With 4 members and n = 5, four of the ten pairings are
        // skipped and the remaining six still match every pair of members once.
        if (visitor == 0 || home == 0 || TableGames(league) >= kScheduleCapacity) continue;
        ScheduleGameRecord g;
        // ClearPoolPlayGames finds the generated games by this letter, so it must be set on the
        // record as well as on the calendar.
        g.GameType = "P";
        g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
        g.CoachTypes = {"C", "C"};
        g.Month = static_cast<std::uint8_t>(date.Month);
        g.Day = static_cast<std::uint8_t>(date.Day);
        g.Status = "U";
        g.PlayoffGame = "N";
        const int games = TableGames(league);
        // Drops spare records behind the last counted game so that the new one lands at index
        // games + 1. With 50 games in a longer table, the resize leaves indexes 0..50 and the new
        // game becomes number 51. Without it the game would be appended behind the spare records,
        // beyond the reach of the new count.
        league.ScheduleTable.resize(static_cast<std::size_t>(games) + 1);
        league.ScheduleTable.push_back(std::move(g));
        league.ScheduleCount = games + 1;
        ++added;
      }
    }
  }
  return added;
}

// Games are marked, not removed, so the count and the indexes of other games stay as they were.
// The status is not examined and a played game would be marked too, so TournamentToolRefusal has
// to be asked first.
void ClearPoolPlayGames(League& league) {
  for (int i = 1; i <= TableGames(league); ++i) {
    ScheduleGameRecord& g = GameAt(league, i);
    if (TrimView(g.GameType) == "P") g.Status = "D";
  }
}

// Played games are passed over, so results survive when this runs after tournament play has
// started, the one tool allowed then.
void ClearPostPoolGames(League& league) {
  for (int i = 1; i <= TableGames(league); ++i) {
    ScheduleGameRecord& g = GameAt(league, i);
    const std::string_view type = TrimView(g.GameType);
    if (TrimView(g.Status) != "P" && type != "P" && type != "R") g.Status = "D";
  }
}

ScheduleNotes RemoveInSeasonTournament(League& league) {
  // Memory is changed before any file. If the calendar write throws, the League has already lost
  // the tournament while the schedule file has not yet been rewritten.
  DeleteInSeasonTournament(league);
  // Only the calendar record is written: the rules record keeps what the file holds.
  RecordFile rules(LeagueFolderFile(league.LeagueFolder, kRulesFile), kRulesRecordLength);
  rules.Write(2, league.RulesCalendarRecord);
  return UnloadSortedSchedule(league);
}

}  // namespace zo
