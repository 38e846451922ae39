/*
 * Supplies the schedule window with its texts, rows and decisions, and changes the league's tables
 * in memory. Judging and storing are separate steps: CheckAddGame and CheckEditGame return a
 * refusal or questions for the user, while AddScheduledGame and StoreEditedGame store a game
 * without repeating the team and date rules. A game's type follows from its date in the rules
 * calendar, not from a choice made for the game. BuildScheduleTypePanel sets the pool size that
 * ScheduleTeamGrid later reads. Games are numbered from 1, and element 0 of the schedule table is
 * not a game.
 */
#include "season/ScheduleWindowModel.h"

#include <algorithm>

#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Random.h"
#include "data/ScheduleCalendar.h"
#include "season/ScheduleCsv.h"
#include "data/ScheduleTables.h"
#include "season/TournamentSetup.h"

namespace zo {

namespace {

// Team slots run from 1 to 720 inclusive, so arrays indexed by team need 721 elements.
constexpr int kLeagueSlots = 720;

// A stored count larger than the table is held to the games present: a count of 50 with 41
// elements gives 40. The table must hold at least its element 0, since clamp needs an upper bound
// that is not below the lower one.
int TableGames(const League& league) {
  return std::clamp<int>(league.ScheduleCount, 0, static_cast<int>(league.ScheduleTable.size()) - 1);
}

const ScheduleGameRecord& GameAt(const League& league, int index) {
  return league.ScheduleTable[static_cast<std::size_t>(index)];
}

// The range is tested before the table is read, so 0, negative numbers and numbers past 720 simply
// count as outside the league.
bool InLeague(const League& league, int team) {
  return team >= 1 && team <= kLeagueSlots && league.TeamTable[static_cast<std::size_t>(team)].InLeague == 1;
}

// A team as messages and reports name it: its City trimmed, "TBD" for the placeholder.
std::string TeamName(const League& league, int team) {
  if (team == kTbdTeam) return "TBD";
  if (team < 0 || team >= static_cast<int>(league.TeamTable.size())) return "";
  return Trim(league.TeamTable[static_cast<std::size_t>(team)].City);
}

// Pool 0 stands for a team without a pool, and a team number beyond the rules' slots reads the
// same way.
int Pool(const League& league, int team) {
  if (team < 0 || team >= kRulesTeamSlots) return 0;
  return league.RulesCalendarRecord.TournamentPool[static_cast<std::size_t>(team)];
}

// The division of a team slot as the team grid and the shuffle count it: twelve slots a
// division up to slot 432, eight after it.
int SlotDivision(int team) {
  // Adding 0.999 before the fraction is cut rounds up: slot 12 gives 1.999 and so division 1, slot
  // 13 gives about 2.08 and so division 2.
  if (team >= 1 && team <= 432) return static_cast<int>(Int(team / 12.0 + 0.999));
  if (team >= 433 && team <= kLeagueSlots) return static_cast<int>(Int((team - 432) / 8.0 + 0.999));
  return 0;
}

// February has 28 days in every year, and a number that is no month falls through to 31.
int MonthLength(int month) {
  if (month == 2) return 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
std::string PadRight(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// A count of the panel: the number with its leading blank, padded and cut to `width`.
std::string PanelCount(int value, std::size_t width) { return Right(PadLeft(Str(value), width), static_cast<long long>(width)); }

// Adding, editing and the panel all take the type from here, so a game gets the type its date has
// in the calendar.
int DateType(const League& league, ScheduleDay date) {
  return CalendarGameType(league.RulesCalendarRecord, date.Month, date.Day);
}

// Pools 1 to 3 form one conference and pools 4 to 6 the other: pools 2 and 3 are the same
// conference, 2 and 5 are not. Pool 0 fits neither this test nor CrossConference, so one is not
// simply the opposite of the other.
bool SameConference(int v, int h) { return (v >= 1 && v <= 3 && h >= 1 && h <= 3) || (v >= 4 && v <= 6 && h >= 4 && h <= 6); }
bool CrossConference(int v, int h) { return (v >= 1 && v <= 3 && h >= 4 && h <= 6) || (v >= 4 && v <= 6 && h >= 1 && h <= 3); }

ScheduleGameCheck Refuse(std::string text, std::string title, bool stop) {
  ScheduleGameCheck check;
  check.Refused = true;
  check.Refusal = {std::move(text), std::move(title), stop};
  return check;
}

// Uses the text as its own title. A call that gives a separate title must pass all three
// arguments: with two string literals the second would convert to bool and land here as `stop`.
ScheduleGameCheck Refuse(std::string text, bool stop = false) {
  // Copied before `text` is moved from in the next statement.
  std::string title = text;
  return Refuse(std::move(text), std::move(title), stop);
}

// The tournament rules of a date of type `type` for teams v and h (Add Game and the edit).
bool TournamentRefusal(const League& league, int type, int v, int h, ScheduleGameCheck& check) {
  if (type == kRegularSeasonType) return false;
  // One league team without a pool blocks tournament games for all, even when both teams of this
  // game have one.
  for (int t = 1; t <= kLeagueSlots; ++t) {
    if (InLeague(league, t) && Pool(league, t) == 0) {
      check = Refuse("All teams in this league must be assigned to a pool before scheduling in-season tournament games.",
                     "Invalid Game Setup!", true);
      return true;
    }
  }
  const int vp = Pool(league, v);
  const int hp = Pool(league, h);
  if (type == kPoolPlayType && vp != hp) {
    check = Refuse("Pool play games must include teams in the same pool.", "Invalid Game Setup!", true);
    return true;
  }
  // A side with pool 0 passes here and in the championship test below, because neither conference
  // test holds for it.
  if ((type == kQuarterFinalType || type == kQuarterFinalLoserType || type == kSemiFinalType) && CrossConference(vp, hp)) {
    check = Refuse(" games must include teams in the same conference.", "Invalid Game Setup!", true);
    return true;
  }
  if (type == kChampionshipType && SameConference(vp, hp)) {
    check = Refuse(" games must include teams from the opposite conferences.", "Invalid Game Setup!", true);
    return true;
  }
  return false;
}

// Busy day: games of `date` (every status) of `team`, leaving out game `except`. A tournament
// date refuses, a regular date adds the question.
bool BusyDayRefusal(const League& league, int type, ScheduleDay date, int team, int except, ScheduleGameCheck& check) {
  int count = 0;
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    // `except` is the game being edited, which must not clash with itself. Game numbers start at
    // 1, so 0 leaves out nothing.
    if (i == except || g.Month != date.Month || g.Day != date.Day) continue;
    if (g.Teams[0] == team || g.Teams[1] == team) ++count;
  }
  // Returning false means "go on", not "no game found": on a regular date the question is added to
  // `check` and the caller continues with its next test. Only a tournament date returns true and
  // ends the check.
  if (count == 0) return false;
  const std::string name = TeamName(league, team);
  if (type != kRegularSeasonType) {
    check = Refuse(name + " is already schedule for at least one tournament game this day!", "Invalid Team!", true);
    return true;
  }
  const std::string question = "Allow more than one game this day for " + name + "?";
  check.Questions.push_back({name + " is already schedule for at least one game this day!\n\n" + question, question, true});
  return false;
}

// Recounts each team's pool-play games (type "P", not deleted); true when every league team
// has `games` of them.
bool RecountPoolGames(League& league, int games) {
  ScheduleTables& st = league.ScheduleTables;
  // Starts from zero on each call, so the table reflects the present games and repeated calls do
  // not add up.
  st.PoolGamesScheduled.fill(0);
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    // Goes by the letter stored in the game, unlike the team grid, which counts pool games by the
    // calendar's type for the date.
    if (TrimView(g.Status) == "D" || TrimView(g.GameType) != "P") continue;
    for (int side = 0; side < 2; ++side)
      if (g.Teams[side] >= 0 && g.Teams[side] <= kLeagueSlots) ++st.PoolGamesScheduled[static_cast<std::size_t>(g.Teams[side])];
  }
  // Stops at the first team with another count; the counts themselves are already complete by
  // then.
  for (int t = 1; t <= kLeagueSlots; ++t)
    if (InLeague(league, t) && st.PoolGamesScheduled[static_cast<std::size_t>(t)] != games) return false;
  return true;
}

}  // namespace

// A letter that matches none of the tournament types, an empty one included, is named as a regular
// season game.
std::string GameTypeName(std::string_view letter) {
  switch (GameTypeIndexOf(letter)) {
    case kPoolPlayType: return "Pool Play";
    case kNonAdvancingType: return "Non-Advancing";
    case kQuarterFinalType: return "Quarter Final";
    case kQuarterFinalLoserType: return "Quarter Final(Loser)";
    case kSemiFinalType: return "Semi Final";
    case kChampionshipType: return "Championship";
    default: return "Regular Season";
  }
}

ScheduleDay FirstUnplayedDate(const League& league) {
  // Position 13 lies past the season's last month, so the first unplayed game found replaces it
  // whatever its day. With none found, 13 + 8 = 21 becomes month 9 and day 31 is held to 30, which
  // gives 30 September.
  int bestPosition = 13;
  int bestDay = 31;
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    if (TrimView(g.Status) != "U") continue;
    // A damaged month has no place in the season: such a game is passed over.
    const int position = SeasonPositionOfMonth(g.Month);
    if (position == 0) continue;
    if (position < bestPosition || (position == bestPosition && g.Day <= bestDay)) {
      bestPosition = position;
      bestDay = g.Day;
    }
  }
  // Season positions count from September: position 1 gives month 9, position 4 gives 12, and
  // position 5 gives 13, which wraps to January.
  int month = bestPosition + 8;
  if (month > 12) month -= 12;
  return {month, std::clamp(bestDay, 1, MonthLength(month))};
}

// Positions in this list are what CheckAddGame takes as its team choices, so the window must show
// the teams in exactly this order.
std::vector<int> ScheduleTeamListTeams(const League& league) {
  std::vector<int> teams;
  for (int k = 1; k <= kLeagueSlots; ++k) {
    // The division order may name slots that hold no league team; InLeague drops them.
    const int t = league.Structure.DivisionOrderTeams[static_cast<std::size_t>(k)];
    if (InLeague(league, t)) teams.push_back(t);
  }
  auto city = [&](int t) -> const std::string& { return league.TeamTable[static_cast<std::size_t>(t)].City; };
  // The exchange sort the lists have always used; a stable sort would order equal names
  // differently.
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i; j < teams.size(); ++j)
      if (PadRight(city(teams[i]), 20) > PadRight(city(teams[j]), 20)) std::swap(teams[i], teams[j]);
  return teams;
}

// Str puts a blank before a number that is not negative and to_string does not, so 98 to 101 in
// overtime reads " 98-101 (ot)" with its only extra blank in front.
std::string ScheduleScoreText(const ScheduleGameRecord& game) {
  std::string text = Str(game.Scores[0]) + "-" + std::to_string(game.Scores[1]);
  if (game.Overtime == 1) text += " (ot)";
  return text;
}

const std::array<std::string, kScheduleGridColumns>& ScheduleGridHeaders() {
  static const std::array<std::string, kScheduleGridColumns> headers{
      "Status", "Visitor", "", "Home", "", "Points", "Rebounds", "Assists", "Location - click for 'neutral'",
      "In-Season Tournament"};
  return headers;
}

// Takes the league as changeable because building the rows also writes to it: the placeholder team
// gets its name and unknown game statuses are put right.
std::vector<ScheduleGridRow> ScheduleGridRows(League& league, ScheduleDay date) {
  league.TeamTable[kTbdTeam].City = "TBD";
  std::vector<ScheduleGridRow> rows;
  for (int i = 1; i <= TableGames(league); ++i) {
    ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
    if (TrimView(g.Status) == "D" || g.Day != date.Day || g.Month != date.Month) continue;
    ScheduleGridRow row;
    // Keeps the game's number in the table, since deleted games and other dates are skipped and a
    // row's position says nothing about it.
    row.GameIndex = i;
    auto& c = row.Cells;
    const std::string_view status = TrimView(g.Status);
    const bool played = status == "P";
    if (played) {
      c[0] = ScheduleScoreText(g);
    } else if (status == "N") {
      c[0] = "Play Now";
    } else {
      c[0] = "Unplayed";
      // Any status besides "P", "N" and "D" is stored as "U". FirstUnplayedDate and
      // ShuffleSchedule look for that letter, so until this runs they pass such a game over.
      g.Status = "U";
    }
    for (int side = 0; side < 2; ++side) {
      std::string text = TeamName(league, g.Teams[side]);
      // The win-loss record appears only beside a side that has scored, so a game without points
      // shows bare team names.
      if (g.Scores[side] > 0) text += " (" + Trim(g.WinLossRecords[side]) + ")";
      c[side == 0 ? 1 : 3] = text;
      c[side == 0 ? 2 : 4] = g.CoachTypes[side];
    }
    if (played) {
      c[5] = g.PointsLeader;
      c[6] = g.ReboundsLeader;
      c[7] = g.AssistsLeader;
    }
    const int home = g.Teams[1];
    // A neutral court hides the home arena; otherwise the home team number is checked before its
    // arena is read, and a bad number leaves the cell empty.
    if (g.NeutralCourt == 1) c[8] = "NEUTRAL COURT";
    else if (home >= 0 && home < static_cast<int>(league.TeamTable.size()))
      c[8] = Trim(league.TeamTable[static_cast<std::size_t>(home)].ArenaName);
    c[9] = GameTypeIndexOf(g.GameType) == 0 ? "" : GameTypeName(g.GameType);
    rows.push_back(std::move(row));
  }
  return rows;
}

// One pass over the games fills the counts for all slots, then a row is made for each listed team,
// in the order given. Row 0 holds the headings, so the row of a listed team sits one below its
// place in `teams` as long as each number is from 1 to 720.
std::vector<ScheduleTeamGridRow> ScheduleTeamGrid(const League& league, const std::vector<int>& teams,
                                                  bool tournamentEnabled) {
  std::vector<ScheduleTeamGridRow> rows;
  rows.push_back({"Games", " Tot", "  V", "  H", "Div", "  V", "  H", tournamentEnabled ? "Pool(Gms)" : "Pool(NA)"});
  struct Counts {
    int road = 0, home = 0, divRoad = 0, divHome = 0, pool = 0;
  };
  std::vector<Counts> counts(kLeagueSlots + 1);
  const RulesCalendarRecord& cal = league.RulesCalendarRecord;
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    const std::string_view status = TrimView(g.Status);
    // Deleted games and games with an unknown status stay out of the totals.
    if (status != "P" && status != "N" && status != "U") continue;
    const int v = g.Teams[0];
    const int h = g.Teams[1];
    // The month is tested before the calendar is asked, so a game with a damaged month counts as
    // no pool game.
    const bool poolDate = g.Month >= 1 && g.Month <= 12 && CalendarGameType(cal, g.Month, g.Day) == kPoolPlayType;
    if (InLeague(league, v)) {
      Counts& c = counts[static_cast<std::size_t>(v)];
      if (poolDate) ++c.pool;
      // A game against the placeholder counts towards the pool dates but not towards the road,
      // home or division totals, as there is no real opponent yet.
      if (h != kTbdTeam) {
        ++c.road;
        if (SlotDivision(h) == SlotDivision(v)) ++c.divRoad;
      }
    }
    if (InLeague(league, h)) {
      Counts& c = counts[static_cast<std::size_t>(h)];
      // The test against `v` keeps a game with the same team on both sides from counting twice for
      // its pool.
      if (poolDate && h != v) ++c.pool;
      if (v != kTbdTeam) {
        ++c.home;
        if (SlotDivision(h) == SlotDivision(v)) ++c.divHome;
      }
    }
  }
  auto blankZero = [](int n) { return n == 0 ? std::string() : Str(n); };
  // Each team meets every other team of its pool once, so a pool of 5 means 4 games. The size is
  // the one last stored in the schedule tables.
  const int poolGames = league.ScheduleTables.TeamsPerPool - 1;
  for (int t : teams) {
    if (t < 1 || t > kLeagueSlots) continue;
    const Counts& c = counts[static_cast<std::size_t>(t)];
    ScheduleTeamGridRow row{league.TeamTable[static_cast<std::size_t>(t)].City,
                            Str(c.road + c.home),
                            blankZero(c.road),
                            blankZero(c.home),
                            Str(c.divRoad + c.divHome),
                            blankZero(c.divRoad),
                            blankZero(c.divHome),
                            ""};
    const int pool = Pool(league, t);
    // Pool numbers become letters: a team of pool 3 with 2 of its 4 games on pool dates shows "C
    // (2 of 4)".
    if (tournamentEnabled && pool >= 1 && pool <= 6)
      row[7] = std::string(1, static_cast<char>('A' + pool - 1)) + " (" + std::to_string(c.pool) + " of " +
               std::to_string(poolGames) + ")";
    rows.push_back(std::move(row));
  }
  return rows;
}

// Written from the chosen team's side: its own score comes first, and " @" marks a road game. A
// road game of 4 November won by 101 to 98 has the form "R Nov 4  101 @City  98".
ScheduleTeamGames ScheduleTeamGameList(const League& league, int team) {
  ScheduleTeamGames list;
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    if (g.Teams[0] != team && g.Teams[1] != team) continue;
    const bool home = g.Teams[1] == team;
    const int own = home ? 1 : 0;
    std::string entry = Left(Trim(g.GameType), 1) + " ";
    entry += Left(ScheduleMonthName(league, g.Month), 3) + " ";
    entry += PadRight(std::to_string(g.Day), 2) + " ";
    entry += PadLeft(std::to_string(g.Scores[own]), 3);
    entry += home ? "  " : " @";
    entry += TeamName(league, g.Teams[1 - own]) + " ";
    entry += PadLeft(std::to_string(g.Scores[1 - own]), 3);
    list.Entries.push_back(std::move(entry));
    // Runs in step with Entries, so the line picked at some position leads back to the game's
    // number in the table.
    list.GameIndexes.push_back(i);
  }
  const std::string abbreviation =
      team >= 0 && team < static_cast<int>(league.TeamTable.size()) ? Trim(league.TeamTable[static_cast<std::size_t>(team)].Abbreviation) : "";
  list.CountLine = Str(static_cast<int>(list.Entries.size())) + " Games Scheduled For " + abbreviation;
  return list;
}

// A line's position is the number of its type, which lets BuildScheduleTypePanel look up the
// championship line directly. Regular season dates have no condition and so are never red.
std::array<ScheduleTypePanelLine, 8> GameTypeLines(const ScheduleTables& st, int minimumDates,
                                                   std::string_view nonAdvancingMissing) {
  std::array<ScheduleTypePanelLine, 8> lines{};
  lines[0] = {"G Dates  Sch  Ply    Setup", false};
  for (int type = kRegularSeasonType; type <= kChampionshipType; ++type) {
    const auto slot = static_cast<std::size_t>(type);
    const int n = st.GameTypeDateCounts[slot];
    bool passes = true;
    std::string setup;
    switch (type) {
      case kPoolPlayType:
        passes = n >= minimumDates;
        setup = "Min " + std::to_string(minimumDates) + " dates";
        break;
      case kNonAdvancingType:
        passes = n >= 2;
        setup = std::string(nonAdvancingMissing);
        break;
      case kQuarterFinalType:
      case kQuarterFinalLoserType:
        // The quarter finals and the losers' games are each judged on their own count: 0 dates or
        // 3 dates turn the line red.
        passes = n == 1 || n == 2;
        setup = "1-2 Dates";
        break;
      case kSemiFinalType:
      case kChampionshipType:
        passes = n == 1;
        setup = "1 Date";
        break;
      default: break;
    }
    // The requirement is shown only while it is not met.
    if (passes) setup.clear();
    lines[slot].Red = !passes;
    lines[slot].Caption = GameTypeLetter(type) + "  " + PanelCount(n, 4) + PanelCount(st.GameTypeGameCounts[slot], 5) +
                          PanelCount(st.GameTypePlayedCounts[slot], 5) + "  " + setup;
  }
  return lines;
}

// The steps build on each other: the pool size gives the minimum dates, and the date counts decide
// the button and the lines. The tournament label is set up to three times, and the last condition
// that applies wins, so an unsuitable league hides the other messages.
ScheduleTypePanel BuildScheduleTypePanel(League& league, int teamListCount, ScheduleDay picked) {
  ScheduleTypePanel panel;
  panel.TypeLabel = GameTypeName(GameTypeLetter(DateType(league, picked)));

  ScheduleTables& st = league.ScheduleTables;
  st.TeamsPerPool = static_cast<std::int16_t>(TeamsPerPoolFor(teamListCount));
  st.PoolPlayMinimumDates = static_cast<std::int16_t>(PoolPlayMinimumDatesFor(st.TeamsPerPool));
  // Must run before `dates` is called and before the lines are made, as both read the counts it
  // refreshes.
  CountGameTypeDates(league);
  auto dates = [&](int type) { return static_cast<int>(st.GameTypeDateCounts[static_cast<std::size_t>(type)]); };

  panel.TournamentLabel = teamListCount <= 30 ? "Regular Season Plus\nIn-Season Tournament"
                                              : "Regular Season Only\nIn-Season Tournament Not Setup";

  switch (DateType(league, picked)) {
    // Dividing by 2.0 keeps the half: with 15 listed teams, 7 dates are still below 7.5 and leave
    // the button enabled.
    case kPoolPlayType: panel.AddGameEnabled = dates(kPoolPlayType) < teamListCount / 2.0; break;
    case kNonAdvancingType: panel.AddGameEnabled = dates(kNonAdvancingType) >= 2; break;
    case kQuarterFinalType: panel.AddGameEnabled = dates(kQuarterFinalType) < 4; break;
    case kQuarterFinalLoserType: panel.AddGameEnabled = dates(kQuarterFinalLoserType) < 4; break;
    case kSemiFinalType: panel.AddGameEnabled = dates(kSemiFinalType) == 1; break;
    case kChampionshipType: panel.AddGameEnabled = dates(kChampionshipType) == 1; break;
    default: panel.AddGameEnabled = true;
  }

  panel.Lines = GameTypeLines(st, st.PoolPlayMinimumDates, "Min 2 dates");

  // The championship line stands for the whole setup here: with no championship date, or more than
  // one, the label calls the tournament incomplete.
  if (panel.Lines[kChampionshipType].Red) {
    panel.TournamentLabel = "Regular Season Only\n(In-Season Tournament Incomplete).";
    // Also rewrites the pool game counts in the schedule tables, so these are refreshed only while
    // the championship date is not settled.
    if (!RecountPoolGames(league, st.TeamsPerPool - 1))
      panel.TournamentLabel += " All teams must be scheduled for " + Trim(Str(st.TeamsPerPool - 1)) + " games!";
  }

  const LeagueStructure& ls = league.Structure;
  const int divisions = ls.DivisionsInUseCount;
  // Needs all of it at once: 16 or more teams, equal divisions of at least 4 teams, and 2, 4 or 6
  // divisions. Four divisions of 4 just pass; three divisions of 6 do not.
  panel.TournamentAvailable = teamListCount >= 16 && ls.EqualDivisionSizes == 1 && ls.TeamsPerDivision >= 4 &&
                              (divisions == 2 || divisions == 4 || divisions == 6);
  if (!panel.TournamentAvailable)
    panel.TournamentLabel =
        "In-Season Tournaments are only available to leagues with 2,4, or 6 equal size divisions of 4 or more teams.";
  return panel;
}

// The first league team with a year after 1900 speaks for the league, so empty or damaged years
// are passed over. The result is 0 when no team has one, and callers must allow for that.
int ScheduleLeagueYear(const League& league) {
  for (int t = 1; t <= kLeagueSlots; ++t)
    if (InLeague(league, t) && league.TeamTable[static_cast<std::size_t>(t)].SeasonYear > 1900)
      return league.TeamTable[static_cast<std::size_t>(t)].SeasonYear;
  return 0;
}

// A season runs over two calendar years: for league year 2024, October falls in 2024 and March in
// 2025. July and August stay in the league year.
int ScheduleCalendarYear(int leagueYear, int month) { return month >= 1 && month <= 6 ? leagueYear + 1 : leagueYear; }

// The positions are places in `teams`, not team numbers; they are turned into numbers only after
// the range is checked. Basic mistakes are refused first, then the tournament rules, then busy
// days. A check that is not refused may still carry questions, up to one for each team, which the
// user has to answer before the game is added.
ScheduleGameCheck CheckAddGame(const League& league, const std::vector<int>& teams, int visitorPosition,
                               int homePosition, ScheduleDay picked) {
  const int listed = static_cast<int>(teams.size());
  if (visitorPosition < 0 || homePosition < 0 || visitorPosition >= listed || homePosition >= listed)
    return Refuse("You must select two teams for a game!");
  if (visitorPosition == homePosition) return Refuse("You must select two different teams for a game!");
  if (picked.Month == 0 || picked.Day == 0) return Refuse("You must specify a Month and Day for this game!");
  if (TableGames(league) >= kScheduleCapacity)
    return Refuse("The schedule is full: it holds " + std::to_string(kScheduleCapacity) + " games.", "Schedule Full", true);

  const int v = teams[static_cast<std::size_t>(visitorPosition)];
  const int h = teams[static_cast<std::size_t>(homePosition)];
  const int type = DateType(league, picked);
  ScheduleGameCheck check;
  if (TournamentRefusal(league, type, v, h, check)) return check;
  if (BusyDayRefusal(league, type, picked, v, 0, check)) return check;
  if (BusyDayRefusal(league, type, picked, h, 0, check)) return check;
  if (type == kPoolPlayType) {
    const RulesCalendarRecord& cal = league.RulesCalendarRecord;
    for (int i = 1; i <= TableGames(league); ++i) {
      const ScheduleGameRecord& g = GameAt(league, i);
      // Games of the same date need no test here: on a pool date BusyDayRefusal has already
      // refused if either team plays that day.
      if (g.Month == picked.Month && g.Day == picked.Day) continue;
      if (CalendarGameType(cal, g.Month, g.Day) != kPoolPlayType) continue;
      // Two teams meet only once in pool play, whichever of them is at home.
      if ((g.Teams[0] == v && g.Teams[1] == h) || (g.Teams[0] == h && g.Teams[1] == v))
        return Refuse("Selected teams are already scheduled for a Pool Play game!", "Invalid Choice!", true);
    }
  }
  return check;
}

// Adds the game in memory and trusts the caller to have run CheckAddGame; of its rules only the
// capacity is tested again.
bool AddScheduledGame(League& league, int visitor, int home, ScheduleDay date) {
  const int games = TableGames(league);
  if (games >= kScheduleCapacity) return false;
  ScheduleGameRecord g;
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  g.GameType = GameTypeLetter(DateType(league, date));
  g.CoachTypes = {"C", "C"};
  g.Month = static_cast<std::uint8_t>(date.Month);
  g.Day = static_cast<std::uint8_t>(date.Day);
  g.Status = "U";
  g.PlayoffGame = "N";
  // Cuts off records beyond the counted games so that the new one lands right after them. With 3
  // games the table is cut to elements 0 to 3, the new game becomes element 4 and the count
  // becomes 4.
  league.ScheduleTable.resize(static_cast<std::size_t>(games) + 1);
  league.ScheduleTable.push_back(std::move(g));
  league.ScheduleCount = games + 1;
  return true;
}

// `index` is handed on to the busy day test, so a game may keep its own date without clashing with
// itself.
ScheduleGameCheck CheckEditGame(const League& league, int index, ScheduleDay date, int visitor, int home) {
  if (date.Day == 0) return Refuse("Invalid Day!");
  // The placeholder may stand on both sides, for a game whose teams are not known yet.
  if (visitor == home && visitor != kTbdTeam)
    return Refuse("Visitor and Home must be different teams!", "Invalid Teams!", false);
  const int type = DateType(league, date);
  ScheduleGameCheck check;
  if (TournamentRefusal(league, type, visitor, home, check)) return check;
  // The placeholder is left out of the busy day test, since several undecided games may share a
  // date.
  for (int team : {visitor, home})
    if (team != kTbdTeam && BusyDayRefusal(league, type, date, team, index, check)) return check;
  return check;
}

// Moves the game to its new date and teams but leaves its status, scores and coaches alone. A
// number outside the table changes nothing.
void StoreEditedGame(League& league, int index, ScheduleDay date, int visitor, int home) {
  if (index < 1 || index > TableGames(league)) return;
  ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(index)];
  const int type = DateType(league, date);
  g.GameType = GameTypeLetter(type);
  g.Month = static_cast<std::uint8_t>(date.Month);
  g.Day = static_cast<std::uint8_t>(date.Day);
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  // Follows the new date's type each time: a championship date sets the neutral court, and any
  // other date clears a mark set earlier.
  g.NeutralCourt = type == kChampionshipType ? 1 : 0;
}

// Only words the two questions, to be asked one after the other, and marks nothing as deleted. The
// list is empty for a number outside the table, so an empty answer must not be read as consent.
std::vector<ScheduleMessage> DeleteGameQuestions(const League& league, int index) {
  if (index < 1 || index > TableGames(league)) return {};
  const ScheduleGameRecord& g = GameAt(league, index);
  const std::string game = "Delete Game " + TeamName(league, g.Teams[0]) + " @ " + TeamName(league, g.Teams[1]) + "?";
  return {{game, "Delete Game?", true}, {"Please confirm!\n\n" + game, "Delete Game?", true}};
}

int EditDialogDaysIn(int month) { return MonthLength(month); }

// Letters other than "C" and "H" come back unchanged, so an unknown mark is not overwritten by a
// click.
std::string ToggledCoach(std::string_view coach) {
  if (coach == "C") return "H";
  if (coach == "H") return "C";
  return std::string(coach);
}

// Only adds marks: sides marked for another team stay "H" until SetAllCoaches resets the whole
// table.
void MarkFavoriteTeam(League& league, int team) {
  for (int i = 1; i <= TableGames(league); ++i) {
    ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
    for (int side = 0; side < 2; ++side)
      if (g.Teams[side] == team) g.CoachTypes[side] = "H";
  }
}

void SetAllCoaches(League& league, std::string_view coach) {
  for (int i = 1; i <= TableGames(league); ++i)
    league.ScheduleTable[static_cast<std::size_t>(i)].CoachTypes = {std::string(coach), std::string(coach)};
}

// Goes by the teams' wins rather than by the games, so replacing or emptying the schedule does not
// change the answer.
bool ScheduleSeasonBegun(const League& league) {
  for (int t = 1; t <= kLeagueSlots; ++t)
    if (InLeague(league, t) && league.TeamTable[static_cast<std::size_t>(t)].Wins > 0) return true;
  return false;
}

// Stricter than ScheduleSeasonBegun, as losses count too: a league whose teams have only losses is
// locked but has not begun by the other test.
bool ScheduleFileLocked(const League& league) {
  for (int t = 1; t <= kLeagueSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (InLeague(league, t) && (team.Wins > 0 || team.Losses > 0)) return true;
  }
  return false;
}

// Looks at the games of the loaded schedule alone and ignores the teams' records.
bool ScheduleHasPlayedGame(const League& league) {
  for (int i = 1; i <= TableGames(league); ++i)
    if (TrimView(GameAt(league, i).Status) == "P") return true;
  return false;
}

// Works in two stages: first teams trade their games within a division, then whole dates trade
// places within a month. Both keep the number of games on the table unchanged, and nothing is
// checked for games already played, so the caller decides when a shuffle is allowed.
void ShuffleSchedule(League& league, RandomSource& rng) {
  bool anyTeam = false;
  for (int t = 1; t <= kLeagueSlots && !anyTeam; ++t) anyTeam = InLeague(league, t);
  // Without this, drawTeam would never return in a league without teams.
  if (!anyTeam) return;

  // The exchanges are kept as one relabelling of team numbers (label -> team now holding the
  // games that label had) and applied to the table once.
  std::array<int, kLeagueSlots + 1> holder{};
  std::array<int, kLeagueSlots + 1> labelOf{};
  for (int t = 0; t <= kLeagueSlots; ++t) holder[static_cast<std::size_t>(t)] = labelOf[static_cast<std::size_t>(t)] = t;
  auto drawTeam = [&] {
    int t = 0;
    do t = rng.RandomNumber(kLeagueSlots);
    while (!InLeague(league, t));
    return t;
  };
  for (int round = 0; round < 30000; ++round) {
    const int a = drawTeam();
    const int b = drawTeam();
    // Two teams of one division trade places, so a divisional game stays divisional and each
    // division keeps its games against the others.
    if (a == b || SlotDivision(a) != SlotDivision(b)) continue;
    // Every side holding a now holds b and the reverse.
    const int la = labelOf[static_cast<std::size_t>(a)];
    const int lb = labelOf[static_cast<std::size_t>(b)];
    // The two arrays stay each other's inverse: holder[labelOf[t]] is t. Exchange 1 with 2 and
    // then 2 with 3: holder becomes 3, 1, 2 for labels 1, 2, 3, so the games of team 1 go to 3,
    // those of 2 to 1 and those of 3 to 2. Updating only one array would send the next exchange to
    // the wrong label.
    holder[static_cast<std::size_t>(la)] = b;
    holder[static_cast<std::size_t>(lb)] = a;
    labelOf[static_cast<std::size_t>(a)] = lb;
    labelOf[static_cast<std::size_t>(b)] = la;
  }
  const int games = TableGames(league);
  for (int i = 1; i <= games; ++i) {
    ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
    // Each side is replaced exactly once from the finished table. The placeholder and numbers
    // outside 1 to 720 are left as they are.
    for (auto& team : g.Teams)
      if (team >= 1 && team <= kLeagueSlots) team = static_cast<std::int16_t>(holder[static_cast<std::size_t>(team)]);
  }

  // Marks the dates that hold an unplayed game. An exchange needs both dates marked and leaves
  // both with unplayed games, so the marks stay right without being updated.
  std::array<std::array<bool, 32>, 13> used{};
  for (int i = 1; i <= games; ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    if (TrimView(g.Status) == "U" && g.Month <= 12 && g.Day <= 31) used[g.Month][g.Day] = true;
  }
  const RulesCalendarRecord& cal = league.RulesCalendarRecord;
  for (int round = 0; round < 1000; ++round) {
    const int m = rng.RandomNumber(12);
    const int d1 = rng.RandomNumber(28);
    const int d2 = rng.RandomNumber(28);
    if (!used[static_cast<std::size_t>(m)][static_cast<std::size_t>(d1)] ||
        !used[static_cast<std::size_t>(m)][static_cast<std::size_t>(d2)])
      continue;
    // Tournament games are bound to dates the calendar sets aside for them, so only two regular
    // dates may trade their games.
    if (CalendarGameType(cal, m, d1) != kRegularSeasonType || CalendarGameType(cal, m, d2) != kRegularSeasonType) continue;
    for (int i = 1; i <= games; ++i) {
      ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
      if (g.Month != m) continue;
      // The else is needed: a game just moved from d1 to d2 would otherwise match the second test
      // and move straight back.
      if (g.Day == d1) g.Day = static_cast<std::uint8_t>(d2);
      else if (g.Day == d2) g.Day = static_cast<std::uint8_t>(d1);
    }
  }
}

// Lists games in table order, which need not be date order.
std::vector<std::string> ScheduleReportLines(const League& league) {
  std::vector<std::string> lines{"Schedule", ""};
  for (int i = 1; i <= TableGames(league); ++i) {
    const ScheduleGameRecord& g = GameAt(league, i);
    const std::string_view status = TrimView(g.Status);
    // Games marked "N" are left out along with deleted ones.
    if (status != "U" && status != "P") continue;
    ReportWriter w;
    w.Print(ScheduleMonthName(league, g.Month)).Print(" ").Print(Str(static_cast<int>(g.Day))).Tab(16);
    const std::string visitor = TeamName(league, g.Teams[0]);
    const std::string home = TeamName(league, g.Teams[1]);
    // An unplayed game reads "Visitor @ Home". In a played one Str supplies the blank before each
    // score, as in "Visitor 98 Home 101".
    if (status == "U") w.Print(visitor + " @ " + home);
    else w.Print(visitor + Str(static_cast<int>(g.Scores[0])) + " " + home + Str(static_cast<int>(g.Scores[1])));
    lines.push_back(w.Take());
  }
  return lines;
}

std::vector<std::string> TeamGameListReportLines(const std::vector<std::string>& entries) {
  std::vector<std::string> lines{"Schedule", ""};
  lines.insert(lines.end(), entries.begin(), entries.end());
  return lines;
}

// Works out its numbers from the team count passed in, not from the stored pool size. The league
// is changeable because the recount at the end rewrites the pool game counts.
std::string ScheduleHelpText(League& league, int teams) {
  const int n = TeamsPerPoolFor(teams);
  const int minimum = PoolPlayMinimumDatesFor(n);
  // Counts each game once for both of its teams, so half of it is the number of games. With 30
  // teams in pools of 5 that is 120 and so 60 games; an odd total such as 45 is shown as 22.5.
  const int doubled = teams * (n - 1);
  const std::string games = std::to_string(doubled / 2) + (doubled % 2 != 0 ? ".5" : "");
  const std::string dates = std::to_string(minimum);
  std::string text = "R: Regular Season.\n\n";
  text += "P: In-Season Tournament Pool Play. " + games + " games, minimum " + dates +
          " dates. Pool Play games must be pre-scheduled!\n\n";
  text += "N: In-Season Tournament Non-Qualifier. " + games + " games, minimum " + dates + " dates.\n\n";
  text += "Q: In-Season Tournament Quarterfinal. 4 games, 1-2 dates.\n\n";
  text += "L: In-Season Tournament Quarterfinal Losers. 4 games, 1-2 dates.\n\n";
  text += "S: In-Season Tournament Semifinal. 2 games, one date.\n\n";
  text += "C: In-Season Tournament Championship. 1 game, one date.\n\n\n";
  text += "G: Game type.\nDates: Calendar dates dedicated for game type.\nSch: Games scheduled of this type.\n"
          "Ply: Games played of this type.\n\n";
  text += "Status: Dates required.\n\n";
  text += "In-Season Tournament Notes: Pool Play games must be scheduled in advance.  Quarterfinal games and beyond may "
          "be pre-scheduled(as played) or scheduled after pool play as long as game dates are selected in advance.";
  if (!RecountPoolGames(league, n - 1)) text += "\n\nAll teams must be scheduled for " + std::to_string(n - 1) + " games!";
  return text;
}

// The games after pool play are cleared while the calendar still marks the tournament dates; the
// calendar itself goes last.
void DeleteInSeasonTournament(League& league) {
  ClearPostPoolGames(league);
  league.RulesCalendarRecord.Marker = 133;
  ClearTournamentCalendar(league.RulesCalendarRecord);
}

}  // namespace zo
