/*
 * Turns one side's roster block into a finished RosterView: a team header, then a grid of columns,
 * rows and a sort order. BuildRosterView drives it. It checks the request, builds the header, lays
 * out the common columns, and lets the chosen tab's pair of steps from kTabSteps shape the columns
 * and fill one row at a time. A RosterRowContext carries the current player, formulas and
 * statistics line into those steps. Rows first hold texts meant for sorting; WriteKeyedTexts swaps
 * in the readable ones after the sort, so that order must be kept.
 */
#include "teams/RosterView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "session/Session.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/ScheduleTables.h"
#include "teams/GridSort.h"
#include "teams/PlayerFormulas.h"
#include "teams/RosterTabs.h"
#include "rosters/DefaultSalary.h"
#include "rosters/PositionRating.h"

namespace zo {

namespace {

// A negative index would become a huge one here, so callers check the range before converting.
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A number outside the table yields a shared blank record instead of failing, so the caption code
// can read any team number, such as an opponent's, without its own check.
const TeamRecord& TeamAt(const Session& s, int team) {
  static const TeamRecord none{};
  if (team < 0 || team >= static_cast<int>(s.league.TeamTable.size())) return none;
  return s.league.TeamTable[At(team)];
}

// The first three letters of a season month's name and the day: "Jan 15".
std::string MonthDayText(int month, int day) {
  // Month 0 is accepted as an index as well as 1 to 12; anything else leaves the name empty and
  // only the day is written. Str supplies the blank between the month and the day.
  const auto& months = SeasonMonthNames();
  const std::string name = month >= 0 && month <= 12 ? months[At(month)] : std::string();
  return Left(name, 3) + Str(day);
}

using RowContext = RosterRowContext;
using HeaderStep = void (*)(RosterView&, const RowContext&);
using RowStep = void (*)(RosterRow&, const RowContext&);

// The statistics tabs' short names for the helpers every tab shares (teams/RosterTabs.h).
constexpr auto SetColumn = &SetRosterColumn;
constexpr auto SetColumnCount = &SetRosterColumnCount;
constexpr auto SetCell = &SetRosterCell;

// Height as one number, so that the column can be sorted: 6 feet 7 gives 6 * 12 + 7 = "79".
// WriteKeyedTexts later shows it as "6-7". An unrecorded height of 0 stays blank.
std::string HeightInches(const PlayerRecord& p) {
  const int inches = p.HeightFeet * 12 + p.HeightInches;
  return inches > 0 ? CStr(inches) : std::string();
}

// The columns of the "Real" and "Replay" tabs, which differ only in these widths and in the
// games heading.
struct SeasonColumns {
  // Width of the "Pos" column (column 4); `games` is the heading of column 6.
  int position;
  const char* games;
  // Widths of columns 16 and 17.
  int fouls, average;
};

// The column count has to be set first: it creates the columns that SetColumn then indexes without
// a range check, and it gives every column from 4 on the width 480, which the later calls
// overwrite.
void SeasonHeader(RosterView& v, const SeasonColumns& c) {
  SetColumnCount(v, 18, 480);
  SetColumn(v, 4, "Pos", c.position);
  SetColumn(v, 5, "   Ht", 380);
  SetColumn(v, 6, c.games, 350);
  SetColumn(v, 7, "   Min", 480);
  SetColumn(v, 8, "FG%", 450);
  SetColumn(v, 9, "3P%", 450);
  SetColumn(v, 10, "FT%", 450);
  SetColumn(v, 11, "  Reb", 480);
  SetColumn(v, 12, "  Ast", 480);
  SetColumn(v, 13, "    Bk", 480);
  SetColumn(v, 14, "    St", 480);
  SetColumn(v, 15, "    To", 480);
  SetColumn(v, 16, "    Pf", c.fouls);
  SetColumn(v, 17, "  Avg", c.average);
}

// ---- "Real": season totals of the shown line ----
void RealHeader(RosterView& v, const RowContext&) { SeasonHeader(v, {725, "  G", 480, 450}); }

// Writes counts as season totals; only the percentages and the closing scoring average are
// derived. The cell numbers must match those of SeasonHeader.
void RealRow(RosterRow& row, const RowContext& c) {
  const PlayerRecord& p = *c.player;
  const StatLine& line = p.Stats[At(c.statLine - 1)];
  const PlayerFormulas& f = c.formulas;
  SetCell(row, 4, c.position);
  SetCell(row, 5, HeightInches(p));
  SetCell(row, 6, CStr(line.Games));
  SetCell(row, 7, CStr(line.Minutes));
  SetCell(row, 8, Format(f.FieldGoalPct, ".#00"));
  SetCell(row, 9, Format(f.ThreePointPct, ".#00"));
  SetCell(row, 10, Format(f.FreeThrowPct, ".#00"));
  SetCell(row, 11, CStr(line.Rebounds));
  SetCell(row, 12, CStr(line.Assists));
  SetCell(row, 13, CStr(line.Blocks));
  SetCell(row, 14, CStr(line.Steals));
  SetCell(row, 15, CStr(line.Turnovers));
  SetCell(row, 16, CStr(line.PersonalFouls));
  SetCell(row, 17, Format(PerGame(line.Points(), line.Games), "#0.0"));
}

// ---- "Real/48" or "Real/40": rates of the shown line ----
void PerMinuteHeader(RosterView& v, const RowContext&) {
  // Narrows the name column from the 2100 BuildRosterView gave it, because this tab has three more
  // columns than its neighbours. It holds because the header step runs after the common columns
  // are laid out.
  v.columns[2].width = 1800;
  SetColumnCount(v, 21, 480);
  SetColumn(v, 4, "Pos", 725);
  SetColumn(v, 5, "   Ht", 380);
  SetColumn(v, 6, "   G", 350);
  SetColumn(v, 7, "   Min", 480);
  SetColumn(v, 8, "FG%", 450);
  SetColumn(v, 9, "3P%", 450);
  SetColumn(v, 10, "FT%", 450);
  SetColumn(v, 11, "FGA", 410);
  SetColumn(v, 12, "3PA", 410);
  SetColumn(v, 13, "FTA", 410);
  SetColumn(v, 14, "Reb", 410);
  SetColumn(v, 15, " Ast", 410);
  SetColumn(v, 16, "   Bk", 410);
  SetColumn(v, 17, "   St", 410);
  SetColumn(v, 18, "   To", 410);
  SetColumn(v, 19, "   Pf", 410);
  SetColumn(v, 20, "  Avg", 450);
}

// Apart from the games count, the figures come ready from the formulas BuildRosterView computed
// for this player. The row does not choose between 48 and 40 minutes itself: PlaysFortyMinutes
// decides that for the formulas and for the tab's caption alike.
void PerMinuteRow(RosterRow& row, const RowContext& c) {
  const PlayerRecord& p = *c.player;
  const PlayerFormulas& f = c.formulas;
  SetCell(row, 4, c.position);
  SetCell(row, 5, HeightInches(p));
  SetCell(row, 6, CStr(p.Stats[At(c.statLine - 1)].Games));
  SetCell(row, 7, Format(f.MinutesPerGame, "#0.0"));
  SetCell(row, 8, Format(f.FieldGoalPct, ".#00"));
  SetCell(row, 9, Format(f.ThreePointPct, ".#00"));
  SetCell(row, 10, Format(f.FreeThrowPct, ".#00"));
  SetCell(row, 11, Format(f.FgaPer48, "###.0"));
  SetCell(row, 12, Format(f.ThreePaPer48, "###.0"));
  SetCell(row, 13, Format(f.FtaPer48, "###.0"));
  SetCell(row, 14, Format(f.ReboundsPer48, "#0.0"));
  SetCell(row, 15, Format(f.AssistsPer48, "#0.0"));
  SetCell(row, 16, Format(f.BlocksPer48, "#0.0"));
  SetCell(row, 17, Format(f.StealsPer48, "#0.0"));
  SetCell(row, 18, Format(f.TurnoversPer48, "#0.0"));
  SetCell(row, 19, Format(f.FoulsPer48, "#0.0"));
  SetCell(row, 20, Format(f.PointsPer48, "#0.0"));
}

// ---- "Replay": per-game averages of the replay line, whatever the league hides ----
void ReplayHeader(RosterView& v, const RowContext&) { SeasonHeader(v, {750, "   G", 450, 480}); }

// Reads Stats[1] directly instead of going through statLine, so the league's setting for hiding
// real statistics has no effect here. The averages are worked out on the spot because the
// context's formulas may belong to the other line.
void ReplayRow(RosterRow& row, const RowContext& c) {
  const PlayerRecord& p = *c.player;
  SetCell(row, 4, c.position);
  SetCell(row, 5, HeightInches(p));
  const StatLine& line = p.Stats[1];
  const int g = line.Games;
  // Without a game there is nothing to divide by, so the row keeps its position and height and
  // leaves the statistics blank.
  if (g < 1) return;
  auto perGame = [g](int count) { return Format(static_cast<double>(count) / g, "#0.0"); };
  // No attempts gives a blank cell rather than a percentage of 0, which would read as having
  // missed every shot.
  auto pct = [](int made, int attempts) {
    return attempts > 0 ? PercentageText(made, attempts) : std::string();
  };
  SetCell(row, 6, CStr(g));
  SetCell(row, 7, perGame(line.Minutes));
  SetCell(row, 8, pct(line.FieldGoalsMade, line.FieldGoalsAttempted));
  SetCell(row, 9, pct(line.ThreesMade, line.ThreesAttempted));
  SetCell(row, 10, pct(line.FreeThrowsMade, line.FreeThrowsAttempted));
  SetCell(row, 11, perGame(line.Rebounds));
  SetCell(row, 12, perGame(line.Assists));
  SetCell(row, 13, perGame(line.Blocks));
  SetCell(row, 14, perGame(line.Steals));
  SetCell(row, 15, perGame(line.Turnovers));
  SetCell(row, 16, perGame(line.PersonalFouls));
  SetCell(row, 17, perGame(line.Points()));
}

// One tab's two steps: `header` shapes the columns once, `row` fills the cells of one player. Both
// are null for tabs without a grid, and BuildRosterView tests for that before calling.
struct TabSteps {
  HeaderStep header;
  RowStep row;
};

// By tab index. "Team" and "History" fill no roster grid.
constexpr std::array<TabSteps, kRosterTabs> kTabSteps = {{
    {RealHeader, RealRow},
    {PerMinuteHeader, PerMinuteRow},
    {ReplayHeader, ReplayRow},
    {RatingsHeader, RatingsRow},
    {OffenseHeader, OffenseRow},
    {DefenseHeader, DefenseRow},
    {SpecialHeader, SpecialRow},
    {HighsHeader, HighsRow},
    {UsageHeader, UsageRow},
    {InfoHeader, InfoRow},
    {StatusHeader, StatusRow},
    {CareerHeader, CareerRow},
    {nullptr, nullptr},       // Team
    {nullptr, nullptr},       // History
}};

// ---- the team header ----

std::string RecordCaption(Session& s, int team, const TeamRecord& t) {
  const Game& g = s.game;
  std::string caption;
  // The record is left out while an exhibition is open and before the first decision. The caption
  // then stays empty, which is the sign BuildHeader uses to fall back on the real-life record.
  if ((!g.GameSessionOpen || g.GameMode != "E") && t.Wins + t.Losses > 0) {
    caption = " " + CStr(t.Wins) + "-" + CStr(t.Losses);
    // One signed number holds both kinds of streak: 4 is four wins in a row, -4 four losses. Runs
    // shorter than three are not mentioned.
    if (t.Streak >= 3) caption += "  " + CStr(t.Streak) + " game winning streak    ";
    if (t.Streak <= -3) caption += "  " + CStr(std::abs(t.Streak)) + " game losing streak    ";
    if (!s.app.InternetClient && !g.InternetClient) {
      // The list is in rank order, so a team's rank is its position plus one: found at index 2, it
      // is ranked 3. Rank 0 means not listed, and then the scoring places are left out too.
      const auto& ranks = s.frontPage.PowerRankTeams;
      int rank = 0;
      for (std::size_t k = 0; k < ranks.size() && k < At(kLeagueTeamSlots); ++k)
        if (ranks[k] == team) {
          rank = static_cast<int>(k) + 1;
          break;
        }
      if (rank > 0) {
        caption = Trim(caption) + "    Rank: " + CStr(rank);
        // A copy of the two columns: the front page paints its own table in standings order.
        // The front page's sort reads each cell as the number it begins with, and keeps the
        // table's order among equal numbers.
        const GridTable& grid = s.frontPage.TeamGrid;
        // The numbers are read once for sorting. The pointers refer to the grid's own texts, so
        // the grid must not change while the entries are in use.
        struct Entry {
          double team, points, allowed;
          const std::string* pointsText;
          const std::string* allowedText;
        };
        std::vector<Entry> entries;
        // Row 0 holds the headings. The max keeps an empty grid from turning -1 into an enormous
        // reservation.
        entries.reserve(static_cast<std::size_t>(std::max(0, grid.Rows() - 1)));
        for (int r = 1; r < grid.Rows(); ++r)
          entries.push_back({Val(grid.Text(r, 0)), Val(grid.Text(r, 3)), Val(grid.Text(r, 4)), &grid.Text(r, 3),
                             &grid.Text(r, 4)});
        // Sorts the entries by one column and appends the team's figure and place: 112.4 in third
        // position adds "112.4 (3)". A team that is not in the grid adds nothing. Both calls sort
        // the same vector, so the second starts from the order the first left.
        auto place = [&](int col, bool descending, const char* label) {
          auto key = [col](const Entry& e) { return col == 3 ? e.points : e.allowed; };
          std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            return descending ? key(a) > key(b) : key(a) < key(b);
          });
          for (std::size_t r = 0; r < entries.size(); ++r)
            if (entries[r].team == team) {
              const std::string& text = col == 3 ? *entries[r].pointsText : *entries[r].allowedText;
              caption += label + Format(Val(text), "##0.0") + " (" + CStr(static_cast<int>(r) + 1) + ")";
              break;
            }
        };
        // Points scored rank from the highest down, points allowed from the lowest up, so place 1
        // is the best in both.
        place(3, true, "        Avg: ");
        place(4, false, "   Opp: ");
        caption += " ";
      }
    }
  }
  return caption;
}

// The pool record with its point difference: 3 wins, 1 loss, 310 points for and 295 against give
// "Pool Play: 3-1  Pts: +15". A team number outside the rules' slots, or a team without pool
// games, gets the label back untouched.
RosterLabel PoolPlayLabel(const Session& s, int team) {
  const RulesCalendarRecord& cal = s.league.RulesCalendarRecord;
  RosterLabel label;
  if (team < 0 || team >= kRulesTeamSlots) return label;
  const int wins = cal.PoolWins[At(team)], losses = cal.PoolLosses[At(team)];
  if (wins + losses == 0) return label;
  const int diff = cal.PoolPointsFor[At(team)] - cal.PoolPointsAgainst[At(team)];
  label.text = "Pool Play: " + CStr(wins) + "-" + CStr(losses);
  if (diff == 0) label.text += "  Pts: 0";
  if (diff > 0) label.text += "  Pts: +" + CStr(diff);
  // The sign is written by hand, so the difference is negated to keep it from appearing twice.
  if (diff < 0) label.text += "  Pts: -" + CStr(-diff);
  label.shown = true;
  return label;
}

// The order the season's results are searched in: May to December, then January to April.
int SearchMonthOrder(int month) { return month >= 5 ? month - 5 : month + 7; }

// The team's latest result, as the search of months 5..12, 1..4, days 1..31 and results in
// record order leaves it: the last result visited is the greatest by that order.
std::string LastGameCaption(const Session& s, int team, std::string caption) {
  const League& league = s.league;
  const ScheduleGameRecord* last = nullptr;
  long bestKey = -1;
  // Entries are numbered from 1 and slot 0 is not used. Taking the smaller of the stored count and
  // the table's last index guards against a count larger than the table; an empty table gives -1
  // and the loop does not run.
  const int count = std::min(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
  for (int k = 1; k <= count; ++k) {
    const ScheduleGameRecord& r = league.ScoresTable[At(k)];
    // A result without a real date has no place in the season's order and is passed over.
    if (r.Month < 1 || r.Month > 12 || r.Day < 1 || r.Day > 31) continue;
    if (r.Teams[0] != team && r.Teams[1] != team) continue;
    // Packs month order, day and record number into one comparable number. January 3 at record 12
    // gives (8 * 32 + 3) * 100000 + 12 = 25900012, above December 31, which starts at 25500000.
    // The factor 32 leaves room for 31 days, and 100000 keeps the record number from spilling into
    // the day as long as k stays below it.
    const long key = (static_cast<long>(SearchMonthOrder(r.Month)) * 32 + r.Day) * 100000 + k;
    if (key > bestKey) {
      bestKey = key;
      last = &r;
    }
  }
  // Without a result the caller's text comes back unchanged; with one, it is replaced entirely.
  if (last == nullptr) return caption;
  const ScheduleGameRecord& r = *last;
  // Teams[0] is the visitor and Teams[1] the home team, and Scores follows the same order. A
  // 101-97 home win reads "Won 101-97 vs " and the opponent's abbreviation.
  const bool home = r.Teams[1] == team;
  const int own = home ? 1 : 0, opp = home ? 0 : 1;
  std::string text = r.Scores[At(opp)] < r.Scores[At(own)] ? "Won " : "Lost ";
  text += CStr(r.Scores[At(own)]) + "-" + CStr(r.Scores[At(opp)]);
  text += (home ? " vs " : " @ ") + Trim(TeamAt(s, r.Teams[At(opp)]).Abbreviation);
  std::string leader = Trim(r.PointsLeader);
  // For a game that is not a playoff game, the leader comes from the schedule entry with the same
  // date, teams and scores. The loop does not stop at a match, so the last matching entry wins;
  // with no match the result's own leader stays.
  if (r.PlayoffGame != "Y") {
    const int scheduled = std::min(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
    for (int k = 1; k <= scheduled; ++k) {
      const ScheduleGameRecord& e = league.ScheduleTable[At(k)];
      if (e.Month == r.Month && e.Day == r.Day && e.Teams == r.Teams && e.Scores == r.Scores)
        leader = Trim(e.PointsLeader);
    }
  }
  return "  " + text + " - " + leader + " Pts  ";
}

// True when the league's teams are not all of one season.
bool LeagueTeamsSpanSeasons(const Session& s) {
  // -1 means no league team has been met yet. The first one sets the season, and the first that
  // differs from it settles the answer. Teams outside the league are ignored.
  int first = -1;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& rec = TeamAt(s, t);
    if (rec.InLeague != 1) continue;
    if (first < 0) first = rec.SeasonYear;
    else if (rec.SeasonYear != first) return true;
  }
  return false;
}

// An open game carries its own flag and that one counts; otherwise the answer is worked out from
// the team table.
bool LeagueMixesSeasons(const Session& s) {
  if (s.game.GameSessionOpen) return s.game.MixedSeasonLeague != 0;
  return LeagueTeamsSpanSeasons(s);
}

// Adds the season to the team's name only where it tells something: the team's players in the
// block share one season, the league mixes seasons, and the city does not already begin with a
// number. Failing any of these, the name stands alone.
std::string TeamNameCaption(const Session& s, const RosterBlock& block, int team, const TeamRecord& t) {
  bool oneSeason = true;
  int firstYear = -1;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber != team) continue;
    if (firstYear < 0) firstYear = p.SeasonYear;
    else if (p.SeasonYear != firstYear) oneSeason = false;
  }
  std::string name = RTrim(t.City);
  // Drops a one-letter tag after the city, so "Los Angeles L" becomes "Los Angeles". The length
  // test keeps size() - 2 from wrapping around on a shorter name.
  if (name.size() >= 2) {
    const std::string tail = name.substr(name.size() - 2);
    if (tail == " L" || tail == " C" || tail == " N" || tail == " A" || tail == " K") name.resize(name.size() - 2);
  }
  if (Val(name) > 0) oneSeason = false;
  if (!LeagueMixesSeasons(s)) oneSeason = false;
  std::string caption;
  if (!oneSeason) {
    caption = " " + name + " ";
  } else {
    const int year = t.SeasonYear;
    const std::string yearText = CStr(year);
    // The second half of the season, wrapped at the century: 1995 gives 96, while 1999 gives (99 +
    // 1) % 100 = 0, padded to "00" for "1999-00".
    const int next = (std::abs(year) % 100 + 1) % 100;
    const std::string nextText = (next < 10 ? "0" : "") + CStr(next);
    const std::string trimmed = Trim(name);
    if (Left(trimmed, 3) != Right(yearText, 2) + " ")
      caption = "  " + yearText + "-" + nextText + " " + name + " ";
    else
      caption = " " + yearText + " " + Left(Trim(Mid(trimmed, 3)), 17) + " ";
  }
  const std::string nickname = RTrim(t.Nickname);
  // A team whose nickname merely repeats its city is named once.
  if (nickname != Trim(t.City)) caption += nickname + "  ";
  return " " + Trim(caption) + " ";
}

// Up to three lines separated by carriage returns: the roster counts, the salary total, and the
// kind of team, such as "Pro-Draft-Men". The salary line is missing when the total is 0. The total
// is kept in thousands, so 54000 is shown as 54,000,000.
std::string PlayersCaption(const RosterBlock& block, int team, const TeamRecord& t, const TeamPayroll& payroll) {
  std::string caption = CStr(payroll.RosterCount) + " Players, " + CStr(payroll.ActiveCount) + " Active";
  if (payroll.PayrollTotal > 0)
    caption += "\rSalary: " + Format(static_cast<double>(payroll.PayrollTotal) * 1000.0, "###,###,###");
  const std::string type = t.TeamType;
  // Types other than these three letters count as "Pro"; likewise, a draft type other than "D"
  // counts as "-Stock".
  std::string kind = type == "A" ? "ABA" : type == "C" ? "College" : type == "O" ? "Olympic" : "Pro";
  kind += t.DraftType == "D" ? "-Draft" : "-Stock";
  // One player of the team whose sex differs from the team's own entry is enough to make it coed.
  bool coed = false;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber == team && Trim(p.Sex) != Trim(t.Sex)) coed = true;
  }
  kind += coed ? "-Coed" : (Trim(t.Sex) == "W" ? "-Women" : "-Men");
  return caption + "\r" + kind;
}

// Fills v.header and v.payroll. The steps lean on one another: the last-game label needs the
// record label's visibility, and the players' caption needs the payroll.
void BuildHeader(Session& s, const RosterRequest& req, RosterView& v) {
  const int team = req.team;
  const TeamRecord& t = TeamAt(s, team);
  const RosterBlock& block = s.Rosters[At(req.side)];
  RosterHeader& h = v.header;

  std::string caption = RecordCaption(s, team, t);
  // Run before the pool label is built, which reads its numbers from the league.
  BuildScheduleTallies(s.league);
  h.poolPlay = PoolPlayLabel(s, team);
  // Stands in for an empty caption, that is, before the team has a decision or during an
  // exhibition.
  if (caption.empty() && (t.RealWins != 0 || t.RealLosses != 0)) caption = CStr(t.RealWins) + "-" + CStr(t.RealLosses);
  h.record.text = "  " + Trim(caption) + "  ";
  h.record.shown = Trim(caption).size() > 1;

  h.lastGame.text = " Last Game: ";
  // Tied to the record label: when that is hidden, so is this, even if LastGameCaption finds a
  // result.
  h.lastGame.shown = (t.Wins > 0 || t.Losses > 0) && h.record.shown;
  h.lastGame.text = LastGameCaption(s, team, h.lastGame.text);

  h.foreColor = t.AwayForeColor;
  h.backColor = t.AwayBackColor;
  h.pictures = ChooseTeamPictures(s.settings, s.league, team);
  h.teamName = TeamNameCaption(s, block, team, t);
  h.arena = "Arena: " + Trim(t.ArenaName);
  h.coach = "Coach: " + Trim(t.CoachName);
  v.payroll = CalculateTeamPayroll(s, req.side);
  h.players = PlayersCaption(block, team, t, v.payroll);
  h.tab1Caption = RosterTabCaption(kRosterTabRealPerMinute, t);
  h.accentColor = t.AccentColor;
}

// ---- the player rows ----

std::string StatusText(const Session& s, const RosterRequest& req, int slot, const PlayerRecord& p) {
  // The tests run from the weakest state to the strongest, and a later one overwrites the text of
  // an earlier one: inactive, hurt in this game, suspended, out until a date. Reordering them
  // changes which state is shown. The usage mark is appended to whatever is left.
  const Game& g = s.game;
  const RosterBlock& block = s.Rosters[At(req.side)];
  // A finished game's leftovers count only while a game is open, and only for its two sides.
  const bool gameValues = g.GameSessionOpen && (req.side == 1 || req.side == 2);
  const GamePlayer* gp = gameValues ? &g.Player(req.side, slot) : nullptr;
  const bool exhibitionOpen = g.GameSessionOpen && g.GameMode == "E";
  std::string text;
  if (block.InactivePlayerFlags[At(slot)] == 1) text = p.InactiveStatus == 99 ? "IA" : "NA";
  if (gp != nullptr && gp->InGameInjuries != 0) text = "Inj";
  // A player ejected in the open game shows "Susp" alone; otherwise the number of games follows,
  // as in "Susp-3".
  if (p.SuspensionGames > 0) text = (gp != nullptr && gp->EjectedFlags == 1) ? "Susp" : "Susp-" + CStr(p.SuspensionGames);
  // The return date is shown with no game open or in an exhibition; a question mark follows when
  // the date is uncertain, as in "Jan 15?".
  if ((!g.GameSessionOpen || g.GameMode == "E") && p.InjuryReturnMonth != 0)
    text = MonthDayText(p.InjuryReturnMonth, p.InjuryReturnDay) + (p.InjuryReturnUncertain == 1 ? "?" : "");
  if (!exhibitionOpen) {
    // Without a live game player the minutes passed are 0. The level becomes that many exclamation
    // marks: level 2 adds " u!!". An open exhibition adds none.
    const int level = UsageLevel(p, s.league.RulesRecord, gp != nullptr ? gp->PlayingTimes : 0);
    if (level >= 1) text += " u" + std::string(At(level), '!');
  }
  return text;
}

// The year is worth a column on the Info tab, when a player's season differs from his team's, or
// when the league's teams come from several seasons. The comparison uses the team loaded on that
// side, not the requested team number.
bool YearColumnShown(const Session& s, const RosterRequest& req) {
  if (req.tab == kRosterTabInfo) return true;
  const int blockTeam = s.SideTeams[At(req.side)];
  const int teamYear = TeamAt(s, blockTeam).SeasonYear;
  const RosterBlock& block = s.Rosters[At(req.side)];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    if (block[slot].TeamNumber == blockTeam && block[slot].SeasonYear != teamYear) return true;
  return LeagueTeamsSpanSeasons(s);
}

// Headers pad their captions with blanks to line them up, so the comparison trims first.
bool IsPercentCaption(const std::string& caption) {
  const std::string c = UCase(Trim(caption));
  return c == "FG%" || c == "FT%" || c == "3P%";
}

bool IsThreePointCaption(const std::string& caption) {
  const std::string c = UCase(Trim(caption));
  return c == "F3M" || c == "F3A" || c == "3P%" || c == "3";
}

// The columns whose texts replace, after the sort, what the rows wrote for sorting.
void WriteKeyedTexts(const Session& s, const RosterRequest& req, RosterView& v) {
  // Each matched cell moves its sorting text to `key` and then receives the readable text. Columns
  // are found by trimmed caption, so this works on whichever tab carries them, and renaming such a
  // caption in a header step would silently leave the raw text on show.
  const RosterBlock& block = s.Rosters[At(req.side)];
  const char* const keyed[] = {"Ht", "Salary", "Start", "End", "Inj Return"};
  for (const char* name : keyed) {
    for (std::size_t col = 0; col < v.columns.size(); ++col) {
      if (Trim(v.columns[col].caption) != name) continue;
      const std::string which = name;
      for (RosterRow& row : v.rows) {
        const PlayerRecord& p = block[row.slot];
        std::string text;
        if (which == "Ht") {
          // A player without a recorded height gets a blank, not "0-0".
          if (p.HeightFeet != 0) text = CStr(p.HeightFeet) + "-" + CStr(p.HeightInches);
        } else if (which == "Salary") {
          // The rules choose between the contract salary and the plain one. Both are in thousands:
          // 2500 is shown as 2,500,000.
          const double salary = s.league.RulesRecord.SalaryDisplay == 1 ? p.ContractSalary : p.Salary;
          text = Format(salary * 1000.0, "###,###,##0");
        } else if (which == "Start") {
          text = MonthDayText(p.AvailableStartMonth, p.AvailableStartDay);
        } else if (which == "End") {
          text = MonthDayText(p.AvailableEndMonth, p.AvailableEndDay);
        } else {
          if (p.InjuryReturnMonth != 0) {
            text = MonthDayText(p.InjuryReturnMonth, p.InjuryReturnDay) + (p.InjuryReturnUncertain == 1 ? "?" : "");
            const std::string& injury = InjuryName(p.InjuryType);
            if (p.InjuryType != 0 && injury.size() > 2) text += "/" + injury;
          }
          // A suspension replaces the injury's return date and name rather than joining them.
          if (p.SuspensionGames > 0) text = "Suspended-" + CStr(p.SuspensionGames);
        }
        RosterCell& cell = row.cells[col];
        // The key has to be saved before the text is overwritten two lines down, or the sorting
        // value is lost.
        cell.key = cell.text;
        cell.keyed = true;
        cell.text = std::move(text);
      }
    }
  }
}

}  // namespace

// Wraps the two rating functions as replaceable values, so code that takes the routines need not
// name the functions.
RosterRatingRoutines DefaultRosterRatingRoutines() {
  RosterRatingRoutines routines;
  routines.overall = [](const League& league, const PlayerRecord& p) { return OverallRatingOnly(league, p); };
  routines.position = [](const PlayerRecord& p, int position) { return CalculatePositionRating(p, position); };
  return routines;
}

RosterRowContext::RosterRowContext(const Session& session, const RosterRequest& req, const TeamRecord& shown,
                                   const RosterView& v)
    : s(session), request(req), team(shown), view(v) {}

RosterRowContext::~RosterRowContext() = default;

// Built from the league on the first request and kept for the life of the context. BuildRosterView
// uses one context for the whole grid, so the rows share one object, and tabs that do not ask for
// it never pay for it.
const PlayerEfficiency& RosterRowContext::Efficiency() const {
  if (!efficiency_) efficiency_ = std::make_unique<PlayerEfficiency>(s.league);
  return *efficiency_;
}

// `col` must lie below the current column count; there is no check, so a header step that needs
// more columns calls SetRosterColumnCount first.
void SetRosterColumn(RosterView& v, int col, const std::string& caption, int width) {
  v.columns[At(col)].caption = caption;
  v.columns[At(col)].width = width;
}

// Keeps the captions of surviving columns but resets every width from column 4 on, so widths set
// earlier for those columns are lost. Columns 0 to 3 are the common ones and keep theirs.
void SetRosterColumnCount(RosterView& v, int count, int width) {
  v.columns.resize(At(count));
  for (int c = 4; c < count; ++c) v.columns[At(c)].width = width;
}

// A column outside the row is ignored. Rows are sized to the view's columns before a row step
// runs, so a cell appears only if the header step made its column.
void SetRosterCell(RosterRow& row, int col, std::string text) {
  if (col >= 0 && col < static_cast<int>(row.cells.size())) row.cells[At(col)].text = std::move(text);
}

std::string RosterTabCaption(int tab, const TeamRecord& team) {
  static const std::array<const char*, kRosterTabs> kCaptions = {
      "Real", "Real/48", "Replay", "Ratings", "Offense", "Defense", "Special",
      "Highs", "Usage", "Info", "Status", "Career", "Team", "History"};
  // The range is tested before the table is indexed; an unknown tab has an empty caption.
  if (tab < 0 || tab >= kRosterTabs) return {};
  if (tab == kRosterTabRealPerMinute && PlaysFortyMinutes(team)) return "Real/40";
  return kCaptions[At(tab)];
}

// Widths grow in proportion to the window: at one and a half times the design width, 480 becomes
// 720. The product is taken as a double so that it cannot overflow an int.
int ScaledColumnWidth(int designed, int windowTwips) {
  return static_cast<int>(CInt(static_cast<double>(designed) * windowTwips / kRosterDesignWidth));
}

// Joins the abbreviations of up to three positions with hyphens. 0 means none for the second and
// third but is looked up as it stands for the first. A number outside 0 to 5 contributes an empty
// name.
std::string PlayerPositionText(const Session& s, int primary, int secondary, int spot) {
  const auto& names = s.league.PositionAbbreviations;
  auto name = [&](int p) { return p >= 0 && p <= 5 ? names[At(p)] : std::string(); };
  std::string text = name(primary);
  if (secondary != 0) text += "-" + name(secondary);
  if (spot != 0) text += "-" + name(spot);
  return text;
}

// A request with a team, side or tab out of range returns at once with `drawn` not set. Beyond
// that point the header is filled even when no grid can be shown.
RosterView BuildRosterView(Session& s, const RosterRequest& req) {
  RosterView v;
  if (req.team < 1 || req.team > kLeagueTeamSlots) return v;
  if (req.side < 0 || req.side >= static_cast<int>(s.Rosters.size())) return v;
  if (req.tab < 0 || req.tab >= kRosterTabs) return v;
  v.drawn = true;
  const RosterBlock& block = s.Rosters[At(req.side)];
  const TeamRecord& team = TeamAt(s, req.team);
  const RulesRecord& rules = s.league.RulesRecord;

  v.gridShown = req.tab != kRosterTabTeam && req.tab != kRosterTabHistory;
  v.playingTimeShown = req.tab == kRosterTabStatus;
  const int blockTeam = s.SideTeams[At(req.side)];
  const int scheduled = std::min(s.league.ScheduleCount, static_cast<int>(s.league.ScheduleTable.size()) - 1);
  // Counts the scheduled games of the team loaded on this side, at home or away; entries start at
  // 1.
  for (int k = 1; k <= scheduled; ++k) {
    const auto& teams = s.league.ScheduleTable[At(k)].Teams;
    if (teams[0] == blockTeam || teams[1] == blockTeam) ++v.TeamScheduledGames;
  }
  // For each slot, counts the nonzero entries in the four periods of its rotation grid.
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    int filled = 0;
    for (const auto& minute : block[slot].RotationGrid)
      for (int period = 0; period < 4; ++period) filled += minute[At(period)] != 0 ? 1 : 0;
    v.RotationEntryCount[At(slot)] = filled;
  }

  BuildHeader(s, req, v);

  // Gathers the requested team's slots in block order. This list drives the row loop below, and
  // its entries are rewritten in displayed order after the sort.
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    if (block[slot].TeamNumber == req.team) v.RosterRowSlots.push_back(slot);
  v.RosterRowCount = static_cast<int>(v.RosterRowSlots.size());
  v.YearColumnShown = YearColumnShown(s, req);

  // The common columns, then the tab's own.
  v.columns.assign(18, RosterColumn{});
  // Column 0 carries the slot number for the program's use and is never displayed.
  v.columns[0].hidden = true;
  v.columns[1] = {"Status", 650, false};
  v.columns[2].width = 2100;
  v.columns[3].width = v.YearColumnShown ? 470 : 0;
  v.columns[3].hidden = !v.YearColumnShown;
  v.columns[4].caption = "Pos";
  RowContext ctx(s, req, team, v);
  const TabSteps& steps = kTabSteps[At(req.tab)];
  // The common columns are in place by now, so the tab may widen, rename or recount them. The
  // steps after this one work on the result.
  if (steps.header != nullptr) steps.header(v, ctx);
  // Gives percentage columns one look on every tab, overriding the width the header step chose.
  for (RosterColumn& c : v.columns)
    if (IsPercentCaption(c.caption)) {
      c.caption = " " + Trim(c.caption);
      c.width = 450;
    }
  // Leagues without the three-point shot hide these columns but keep them, so the cell numbers
  // used by the row steps stay valid.
  if (rules.ThreePointShot == 0)
    for (std::size_t c = 1; c < v.columns.size(); ++c)
      if (IsThreePointCaption(v.columns[c].caption)) v.columns[c].hidden = true;

  ctx.statLine = rules.HideRealStats == 1 ? 2 : 1;
  const bool perForty = PlaysFortyMinutes(team);
  for (int slot : v.RosterRowSlots) {
    const PlayerRecord& p = block[slot];
    ctx.position = PlayerPositionText(s, p.PrimaryPosition, p.SecondaryPosition, p.SpotPosition);
    // Inactive players get no row when the setting hides them, so there can be fewer rows than
    // slots gathered above.
    if (s.settings.SettingsRecord.RosterShowAllPlayers == 0 && block.InactivePlayerFlags[At(slot)] == 1) continue;
    ctx.player = &p;
    ctx.slot = slot;
    // Computed once per player, before the row step, from the line chosen above.
    ctx.formulas = CalculatePlayerFormulas(p.Stats[At(ctx.statLine - 1)], perForty);
    RosterRow row;
    row.slot = slot;
    row.cells.resize(v.columns.size());
    row.cells[0].text = CStr(slot);
    row.cells[1].text = StatusText(s, req, slot, p);
    row.cells[2].text = Trim(p.LastName) + ", " + Trim(p.FirstName);
    row.cells[3].text = Str(p.SeasonYear) + " ";
    if (steps.row != nullptr) steps.row(row, ctx);
    v.rows.push_back(std::move(row));
  }
  if (!v.rows.empty()) v.columns[3].caption = "Year";

  // Closing steps: caption padding, the sort, the row map, the keyed texts.
  if (req.tab < 3)
    for (RosterColumn& c : v.columns) c.caption = "  " + c.caption;
  const int lastColumn = static_cast<int>(v.columns.size()) - 1;
  // The sort choice is remembered separately for each tab.
  v.sort.column = s.settings.SettingsRecord.RosterSortColumn[At(req.tab)];
  v.sort.order = s.settings.SettingsRecord.RosterSortOrder[At(req.tab)];
  // A remembered column can lie past the end of this tab's grid; sorting then falls back to column
  // 0, the slot number. `repaired` tells the caller that the choice differs from the stored one,
  // since the settings are not changed here.
  if (v.sort.column > lastColumn) {
    v.sort.column = 0;
    v.sort.repaired = true;
  }
  // Only 1 and 2 are valid orders; anything else becomes 1.
  if (v.sort.order == 0 || v.sort.order > 2) {
    v.sort.order = 1;
    v.sort.repaired = true;
  }
  const std::size_t sortColumn = At(v.sort.column);
  // Must run before WriteKeyedTexts, while heights are still inches: 82 and 81 compare as numbers,
  // "6-10" and "6-9" do not.
  SortByCell(v.rows, [sortColumn](const RosterRow& r) -> const std::string& { return r.cells[sortColumn].sortText(); },
             v.sort.order == 2);
  // Maps a displayed row back to its roster slot, so that picking row r finds the right player
  // after sorting.
  for (std::size_t r = 0; r < v.rows.size() && r < v.RosterRowSlots.size(); ++r) v.RosterRowSlots[r] = v.rows[r].slot;
  // Set after the padding above, so this heading has no leading blanks.
  v.columns[2].caption = "Player";
  WriteKeyedTexts(s, req, v);
  v.payroll = CalculateTeamPayroll(s, req.side);
  v.header.players = PlayersCaption(block, req.team, team, v.payroll);

  // With no row to show, the grid is hidden, but the header, payroll and counts remain usable.
  if (v.rows.empty()) {
    v.gridShown = false;
    return v;
  }
  // Takes the padding off these two headings again; on the first three tabs "  Pos" goes back to
  // "Pos".
  for (RosterColumn& c : v.columns)
    if (Trim(c.caption) == "Pos" || Trim(c.caption) == "Status") c.caption = Trim(c.caption);
  return v;
}

}  // namespace zo
