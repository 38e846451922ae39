/*
 * Turns the league's stored results and its schedule into the rows of the two front page grids.
 * Recent results are read backwards straight from the score table, while upcoming games are first
 * collected, sorted by season date and cut to the row limit. Each upcoming game is then set up in
 * the session so that its point spread can be worked out and worded. Both lists take city names
 * from the team table, so the placeholder name written while filling the recent games is there for
 * later readers too.
 */
#include "season/GamesLists.h"

#include <algorithm>
#include <cmath>

#include "session/Session.h"
#include "data/League.h"
#include "data/NumText.h"
#include "engine/GameTools.h"

namespace zo {

namespace {

constexpr int kRecentRows = 100;
constexpr int kUpcomingRows = 200;

// A team's trimmed city; a number outside the team table names nobody.
std::string City(const League& league, int team) {
  if (team < 0 || team >= static_cast<int>(league.TeamTable.size())) return {};
  return Trim(league.TeamTable[static_cast<std::size_t>(team)].City);
}

// Null for team 0 as well as for numbers past the table, so unlike `City` this starts at 1;
// callers must test the result.
const TeamRecord* Team(const League& league, int team) {
  if (team < 1 || team >= static_cast<int>(league.TeamTable.size())) return nullptr;
  return &league.TeamTable[static_cast<std::size_t>(team)];
}

std::string ShortDate(int month, int day) { return Left(MonthName(month), 3) + Str(day); }

}  // namespace

const std::string& MonthName(int month) {
  // Static, because callers get a reference that must outlive the call. Slot 0 is the empty name
  // for numbers outside 1..12.
  static const std::string kNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                         "July", "August",  "September", "October", "November", "December"};
  return kNames[month >= 1 && month <= 12 ? month : 0];
}

void FillRecentGames(League& league, FrontPageState& news) {
  GridTable& grid = news.RecentGamesGrid;
  grid.Reset(1, 3);
  grid.SetText(0, 2, "Recent Games");
  // Must come before the loop, which reads this name through `City`.
  league.TeamTable[kFreeAgentTeam].City = FixedText("TBD", 20);
  int rows = 0;
  // Records count from 1, so the last usable index is the table size less one, whatever the stored
  // count says. Skipped records don't use up a row: with 250 full results the list runs from 250
  // down to 151.
  for (int n = std::min<int>(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1); n >= 1 && rows < kRecentRows;
       --n) {
    const ScheduleGameRecord& g = league.ScoresTable[static_cast<std::size_t>(n)];
    if (g.Teams[0] == 0 || g.Teams[1] == 0) continue;
    const std::string type = Trim(g.GameType);
    const bool marked = type == "P" || type == "N" || type == "Q" || type == "L" || type == "S" || type == "C";
    std::string line = (marked ? type : "  ") + " " + (g.Overtime == 1 ? "OT " : "   ");
    line += City(league, g.Teams[0]) + Str(g.Scores[0]) + " " + City(league, g.Teams[1]) + Str(g.Scores[1]);
    const int r = grid.AddRow();
    grid.SetText(r, 0, Trim(g.BoxFileName));
    grid.SetText(r, 1, ShortDate(g.Month, g.Day));
    grid.SetText(r, 2, std::move(line));
    ++rows;
  }
}

void FillUpcomingGames(Session& s) {
  const League& league = s.league;
  FrontPageState& news = s.frontPage;
  GridTable& grid = news.UpcomingGamesGrid;
  grid.Reset(1, 5);
  grid.SetText(0, 1, "Upcoming Games");
  // The leading 0 stands for the heading row, so entry r is the schedule index of the game in grid
  // row r.
  news.UpcomingGameRows.assign(1, 0);
  if (league.RulesRecord.PlayoffMode == 1) return;

  // Season position of each calendar month: September first, or January first when the
  // schedule runs through both August and September.
  const bool calendarOrder = league.ScheduleHasAugust == 1 && league.ScheduleHasSeptember == 1;
  // In season order September gives (9 + 3) % 12 + 1 = 1, January 5 and August 12.
  auto position = [&](int month) { return calendarOrder ? month : (month + 3) % 12 + 1; };

  struct Pending {
    int position, day, index;
  };
  std::vector<Pending> games;
  const int count = std::min<int>(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
    const std::string_view status = TrimView(g.Status);
    if (status != "U" && status != "N") continue;
    if (g.Month < 1 || g.Month > 12 || g.Day < 1 || g.Day > 31) continue;
    games.push_back({position(g.Month), g.Day, i});
  }
  // The schedule index settles equal dates, since std::sort alone may reorder them.
  std::sort(games.begin(), games.end(), [](const Pending& a, const Pending& b) {
    if (a.position != b.position) return a.position < b.position;
    if (a.day != b.day) return a.day < b.day;
    return a.index < b.index;
  });
  // Cut only after sorting, so the earliest games are the ones kept.
  if (games.size() > kUpcomingRows) games.resize(kUpcomingRows);

  for (const Pending& p : games) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(p.index)];
    const int visitor = g.Teams[0], home = g.Teams[1];
    const std::string type = Trim(g.GameType);
    const int r = grid.AddRow();
    news.UpcomingGameRows.push_back(p.index);
    grid.SetText(r, 0, ShortDate(g.Month, g.Day));
    grid.SetText(r, 1, (type.empty() || type == "R" ? std::string("  ") : type) + " " + City(league, visitor) +
                           (g.NeutralCourt == 1 ? " vs " : " @ ") + City(league, home));
    grid.SetText(r, 4, MonthName(g.Month) + Str(static_cast<int>(g.Day)));

    // The spread is calculated from the session, so sides and court must be set before the call.
    s.SideTeams[1] = visitor;
    s.SideTeams[2] = home;
    s.game.NeutralCourt = g.NeutralCourt == 1;
    CalculatePointSpread(s);
    const TeamRecord* v = Team(league, visitor);
    const TeamRecord* h = Team(league, home);
    std::string shortLine = "NL", longLine = "No line";
    // A team number outside the table gets no line (the spread would keep an older favourite).
    if (v && h && v->PowerRating != 0 && s.game.SpreadFavorite != 0 && h->PowerRating != 0) {
      const TeamRecord& favorite = s.game.SpreadFavorite == 1 ? *v : *h;
      // The fraction is dropped: a spread of -6.5 is shown as 6, and the favorite's name carries
      // the direction.
      const long long points = static_cast<long long>(std::fabs(s.game.PointSpread));
      shortLine = Trim(favorite.Abbreviation) + " by" + Str(points);
      longLine = Trim(favorite.City) + " favored by" + Str(points);
    }
    grid.SetText(r, 2, std::move(shortLine));
    grid.SetText(r, 3, std::move(longLine));
  }
}

}  // namespace zo
