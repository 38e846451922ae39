/*
 * Turns league data into the ready-made text rows of a team page: recent results, upcoming games
 * with a point spread, league ranks and a season-by-season history. BuildRosterTeamTab loads the
 * results into the session's league first, because the recent games are read from that table, and
 * then fills the three lists. BuildRosterHistory takes a separate path: it finds the
 * encyclopedia's team file and the abbreviations the team is known by, and TeamHistoryRows scans
 * the file for matching seasons. Exceptions from loading, scanning or saving are turned into a
 * message for the caller, so the rest of the page can still be shown.
 */
#include "teams/RosterTeamTab.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "data/Cp1252.h"
#include "data/GridTable.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "data/SettingsFile.h"
#include "engine/GameTools.h"
#include "session/Session.h"
#include "teams/PlayerLookup.h"

namespace zo {

namespace {

// A negative int would wrap to a huge index here, so the range has to be settled before the call.
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// An index outside the table yields one shared empty record instead of failing, so a game row with
// a bad team number is still built. The reference points into the league's table and must not
// outlive a change to it.
const TeamRecord& TeamAt(const League& league, int team) {
  static const TeamRecord none{};
  if (team < 0 || team >= static_cast<int>(league.TeamTable.size())) return none;
  return league.TeamTable[At(team)];
}

// The season runs from May (position 1) to April (position 12); 0 for a month outside 1..12.
int SeasonPosition(int month) {
  if (month < 1 || month > 12) return 0;
  // May gives 5 - 4 = 1 and December 8; January gives 1 + 8 = 9 and April 12, so a date after New
  // Year sorts behind the autumn before it.
  return month >= 5 ? month - 4 : month + 8;
}

// Day is held to 31 because WalkDates packs it into a key with 32 values per month. The length of
// the particular month is not checked.
bool DateListed(const ScheduleGameRecord& g) { return SeasonPosition(g.Month) != 0 && g.Day >= 1 && g.Day <= 31; }

// Entries count from 1, so the last usable index is size - 1 even if the stored count is larger.
// The inner max keeps the upper bound at 0 for an empty table, as std::clamp requires, and the
// callers' loops from 1 then do not run.
int LastEntry(const std::vector<ScheduleGameRecord>& table, int count) {
  return std::clamp(count, 0, std::max(0, static_cast<int>(table.size()) - 1));
}

// The entries of `table` that the walk over the season's dates takes, in the walk's order:
// dates newest first (or soonest first) and, within a date, in table order.
template <class Take>
std::vector<int> WalkDates(const std::vector<ScheduleGameRecord>& table, int count, bool newestFirst, Take take) {
  struct Entry {
    int date, index;
  };
  std::vector<Entry> taken;
  for (int k = 1; k <= LastEntry(table, count); ++k) {
    const ScheduleGameRecord& g = table[At(k)];
    // The key orders by month and then day without overlap: December 25 is 8 * 32 + 25 = 281 and
    // January 1 is 9 * 32 + 1 = 289. No year enters it, so the table is taken to hold a single
    // season.
    if (DateListed(g) && take(g)) taken.push_back({SeasonPosition(g.Month) * 32 + g.Day, k});
  }
  // The sort must be stable: entries with equal dates keep table order in both directions, which a
  // plain sort or a reversed list would not give.
  std::stable_sort(taken.begin(), taken.end(), [newestFirst](const Entry& a, const Entry& b) {
    return newestFirst ? a.date > b.date : a.date < b.date;
  });
  std::vector<int> out;
  // The row limit is applied after sorting, so it keeps the newest (or soonest) games and not the
  // first ones in the table.
  for (std::size_t i = 0; i < taken.size() && i < At(kTeamTabGameRows); ++i) out.push_back(taken[i].index);
  return out;
}

bool Plays(const ScheduleGameRecord& g, int team) { return g.Teams[0] == team || g.Teams[1] == team; }

// ---- ranks ----
struct RankStatistic {
  const char* label;
  int column;        // of the front page's team table; 0 = a separator row
  bool highestFirst;
  bool threePoint;   // shown only in a league with the three-point shot
};
// The position in this array is also the row index in TeamRanks::rows, so separators and
// three-point entries hold their place even when nothing is ranked for them.
constexpr std::array<RankStatistic, 16> kRankStatistics = {{
    {" Points", 3, true, false},
    {" Opponent", 4, false, false},
    {"", 0, false, false},
    {" FG%", 6, true, false},
    {" Opp FG%", 15, false, false},
    {" 3P%", 7, true, true},
    {" Opp 3P%", 16, false, true},
    {" FT%", 8, true, false},
    {" Opp FT%", 17, false, false},
    {"", 0, false, false},
    {" Rebounds", 9, true, false},
    {" Assists", 10, true, false},
    {" Turnovers", 11, true, false},
    {" Steals", 12, true, false},
    {" Blocks", 13, true, false},
    {" Fouls", 18, false, false},
}};
constexpr int kIdleColumn = 15;  // opponents' field-goal percentage: 0 for a team without games

// ---- history ----
std::string Totals(int v) { return std::to_string(v); }
// The cast comes before the division to keep the fraction. `games` must not be 0; TeamHistoryRows
// drops seasons without games before a row is built.
std::string AverageText(int v, int games) { return Format(static_cast<double>(v) / games, "##0.0"); }
std::string RatioText(int made, int tried) {
  return Format(tried == 0 ? 0.0 : static_cast<double>(made) / tried, "#.000");
}

// The order must match the cells HistoryRow returns for the two statistics reports, and
// TeamHistoryRows addresses the points column by its index, 23. Inserting a column means changing
// all three places.
void StatColumns(std::vector<HistoryColumn>& c, HistoryReport report) {
  c = {{"Year", 450},    {report == HistoryReport::OpponentStats ? "Opponent" : "Team", 1200},
       {"    G", 420},   {"    W", 420},
       {"    L", 420},   {"  Pct", 470},
       {"  FGM", 520},   {"    FGA", 624},
       {" FG%", 520},    {"  F3M", 520},
       {"  F3A", 520},   {"  F3%", 520},
       {"  FTM", 520},   {"  FTA", 520},
       {"  FT%", 520},   {"  Reb", 520},
       {"  Off", 520},   {"   Ast", 520},
       {"    To", 520},  {"    St", 520},
       {"  Bk", 468},    {"  Pf", 468},
       {" Dq", 416},     {"   Pts", 499},
       {"  Avg", 520}};
}

// These ten columns pair by position with the cells of the General branch in HistoryRow.
const std::vector<HistoryColumn> kGeneralColumns = {{"Year", 450}, {"Team", 1200}, {"Coach", 1800}, {"    G", 420},
                                                    {"    W", 420},  {"    L", 470},   {"  Pct", 470},   {"  Avg", 520},
                                                    {"  Opp", 520},  {"  Diff", 520}};

// Requires at least one win or loss, since the percentage and the averages divide by their sum.
// The General report ignores `totals`: its points are always per game.
std::vector<std::string> HistoryRow(const TeamRecord& t, HistoryReport report, bool totals) {
  const int w = t.Wins, l = t.Losses, g = w + l;
  const std::string year = std::to_string(t.SeasonYear);
  const std::string city = FixedText(t.City, 20);
  const std::string pct = Format(static_cast<double>(w) / g, "#.000");
  if (report == HistoryReport::General) {
    const int own = t.Stats[0].Points(), opp = t.Stats[1].Points();
    return {year,         city,         FixedText(t.CoachName, 20), Totals(g), Totals(w), Totals(l), pct,
            AverageText(own, g), AverageText(opp, g), AverageText(own - opp, g)};
  }
  const bool own = report == HistoryReport::TeamStats;
  // Stats[0] holds the team's own line and Stats[1] its opponents', so the opponent report runs
  // through the same code with the other line and the other team rebounds and turnovers.
  const StatLine& s = t.Stats[own ? 0 : 1];
  const int teamRebounds = own ? t.TeamRebounds : t.OpponentTeamRebounds;
  const int teamTurnovers = own ? t.TeamTurnovers : t.OpponentTeamTurnovers;
  // `extra` enters the average but not the total: with 3200 rebounds, 400 team rebounds and 80
  // games, the total reads 3200 while the average is (3200 + 400) / 80 = 45.0.
  auto count = [&](int v, int extra = 0) { return totals ? Totals(v) : AverageText(v + extra, g); };
  return {year,
          city,
          Totals(g),
          Totals(w),
          Totals(l),
          pct,
          count(s.FieldGoalsMade),
          count(s.FieldGoalsAttempted),
          RatioText(s.FieldGoalsMade, s.FieldGoalsAttempted),
          count(s.ThreesMade),
          count(s.ThreesAttempted),
          RatioText(s.ThreesMade, s.ThreesAttempted),
          count(s.FreeThrowsMade),
          count(s.FreeThrowsAttempted),
          RatioText(s.FreeThrowsMade, s.FreeThrowsAttempted),
          count(s.Rebounds, teamRebounds),
          count(s.OffensiveRebounds),
          count(s.Assists),
          count(s.Turnovers, teamTurnovers),
          count(s.Steals),
          count(s.Blocks),
          count(s.PersonalFouls),
          count(s.Disqualifications),
          Totals(s.Points()),
          AverageText(s.Points(), g)};
}

// The trimmed, upper-cased text of a fixed-length field's bytes.
std::string FieldKey(const std::uint8_t* bytes, std::size_t n) {
  // Normalised the same way as the names in HistoryNamesOf; the two must stay alike or seasons
  // stop matching.
  return UCase(Trim(Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes), n))));
}

// Reads a little-endian 16-bit value byte by byte, so the record needs no alignment. Bytes 2C 01
// give 300, and FF FF gives -1 through the signed cast.
std::int16_t ShortAt(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

}  // namespace

std::string TeamTabDate(int month, int day) {
  const int position = SeasonPosition(month);
  if (position == 0) return {};
  // The month name table is indexed from September: September (position 5) gives 13 - 12 = 1,
  // December 4, January 5 and August 12.
  int entry = position + 8;
  if (entry > 12) entry -= 12;
  return Left(SeasonMonthNames()[At(entry)], 3) + Str(day);
}

std::vector<RecentGameRow> RecentGamesRows(const League& league, int team) {
  std::vector<RecentGameRow> rows;
  const auto taken =
      WalkDates(league.ScoresTable, league.ScoresCount, true, [team](const ScheduleGameRecord& g) { return Plays(g, team); });
  const int scheduled = LastEntry(league.ScheduleTable, league.ScheduleCount);
  for (int k : taken) {
    const ScheduleGameRecord& r = league.ScoresTable[At(k)];
    RecentGameRow row;
    row.box = Trim(r.BoxFileName);
    row.date = TeamTabDate(r.Month, r.Day);
    row.score = std::string(r.Overtime == 1 ? "OT " : "      ") + Trim(TeamAt(league, r.Teams[0]).City) +
                Str(r.Scores[0]) + " " + Trim(TeamAt(league, r.Teams[1]).City) + Str(r.Scores[1]);
    row.leader = Trim(r.PointsLeader);
    // A regular-season game takes its leader from the schedule entry with the same date, teams and
    // scores. Without a match the leader from the results stays, and if several match, the last
    // one wins. Playoff games skip the lookup.
    if (TrimView(r.PlayoffGame) != "Y") {
      for (int e = 1; e <= scheduled; ++e) {
        const ScheduleGameRecord& g = league.ScheduleTable[At(e)];
        if (g.Month == r.Month && g.Day == r.Day && g.Teams == r.Teams && g.Scores == r.Scores)
          row.leader = Trim(g.PointsLeader);
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<UpcomingGameRow> UpcomingGamesRows(const League& league, int team) {
  std::vector<UpcomingGameRow> rows;
  const auto taken = WalkDates(league.ScheduleTable, league.ScheduleCount, false, [team](const ScheduleGameRecord& g) {
    return TrimView(g.Status) == "U" && Plays(g, team);
  });
  for (int k : taken) {
    const ScheduleGameRecord& g = league.ScheduleTable[At(k)];
    const TeamRecord& visitor = TeamAt(league, g.Teams[0]);
    const TeamRecord& home = TeamAt(league, g.Teams[1]);
    UpcomingGameRow row;
    row.date = TeamTabDate(g.Month, g.Day);
    row.opponent = g.Teams[1] == team ? Trim(visitor.City) : "@ " + Trim(home.City);
    const PointSpreadLine line = PointSpreadOf(visitor.PowerRating, home.PowerRating, g.NeutralCourt == 1);
    // A spread is shown only when both teams have a power rating and there is a favourite;
    // otherwise the row reads "NL".
    if (visitor.PowerRating != 0 && line.SpreadFavorite != 0 && home.PowerRating != 0) {
      const TeamRecord& favourite = line.SpreadFavorite == 1 ? visitor : home;
      // The sign is dropped because the abbreviation already names the favourite, and the cast
      // cuts the fraction: a spread of -6.5 is shown as 6.
      row.line = Trim(favourite.Abbreviation) + " by" + Str(static_cast<long long>(std::fabs(line.PointSpread)));
    } else {
      row.line = "NL";
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

TeamRanks TeamRankRows(const GridTable& teamGrid, const League& league, int team) {
  TeamRanks ranks;
  const TeamRecord& record = TeamAt(league, team);
  ranks.heading = " " + FixedText(record.City, 20);
  const bool threes = league.RulesRecord.ThreePointShot == 1;
  GridTable sorted = teamGrid;  // the front page's table keeps its order
  for (std::size_t i = 0; i < kRankStatistics.size(); ++i) {
    const RankStatistic& stat = kRankStatistics[i];
    // The row is left untouched rather than removed, so the rows below keep their positions.
    if (stat.threePoint && !threes) continue;
    TeamRankRow& row = ranks.rows[i];
    row.label = stat.label;
    if (stat.column == 0) continue;
    sorted.SortNumeric(stat.column, stat.highestFirst);
    // Where the lowest ranks first the idle teams sort to the top and are not counted. A played
    // team with a 0 of its own (no three-pointers tried by its opponents yet) sorts among them:
    // it is counted after the played teams above it, never ranked 0 or below.
    int played = 0;
    // Row 0 is the header and column 0 holds the team number. If the team is not in the grid, the
    // loop ends without setting a value or rank.
    for (int r = 1; r < sorted.Rows(); ++r) {
      const bool idle = Val(sorted.Text(r, kIdleColumn)) == 0;
      if (Val(sorted.Text(r, 0)) != team) {
        if (!idle) ++played;
        continue;
      }
      row.value = sorted.Text(r, stat.column);
      // With the highest first, the grid row is the rank. With the lowest first, a team in row 5
      // below two idle and two played teams has played = 2 and ranks 3rd, not 5th.
      row.rank = std::to_string(stat.highestFirst ? r : played + 1);
      break;
    }
  }
  // A team without games keeps the labels but loses its values and ranks, which would only reflect
  // its zeros.
  if (record.Wins + record.Losses == 0)
    for (TeamRankRow& row : ranks.rows) row.value.clear(), row.rank.clear();
  return ranks;
}

TeamHistoryNames HistoryNamesOf(const League& league, int team) {
  TeamHistoryNames names;
  // The current abbreviation takes slot 0 and the alternates follow from slot 1, so seasons stored
  // under another abbreviation are found too. Unused alternates stay as empty strings.
  names.abbreviations[0] = UCase(Trim(TeamAt(league, team).Abbreviation));
  if (team >= 0 && team < static_cast<int>(league.GamePlans.size())) {
    const auto& others = league.GamePlans[At(team)].AlternateAbbreviations;
    for (std::size_t k = 0; k < others.size(); ++k) names.abbreviations[k + 1] = UCase(Trim(others[k]));
  }
  return names;
}

TeamHistoryGrid TeamHistoryRows(const std::filesystem::path& teamFile, const TeamHistoryNames& names,
                                HistoryReport report, HistoryStats stats) {
  TeamHistoryGrid grid;
  const bool totals = stats == HistoryStats::Totals;
  if (report == HistoryReport::General) {
    grid.columns = kGeneralColumns;
  } else {
    StatColumns(grid.columns, report);
    // The column is hidden by its width and not erased, so the cells of HistoryRow still line up
    // with the headings.
    if (!totals) grid.columns[23].width = 0;  // the points per game are in "  Avg"
  }
  if (teamFile.empty()) return grid;
  std::error_code missing;
  // The error_code overload reports failure as false instead of throwing, so a path that cannot be
  // examined also gives headings without rows.
  if (!std::filesystem::exists(teamFile, missing)) return grid;  // shown empty, never created

  // Most records are other teams' seasons: the abbreviation and the record are read from the
  // bytes, and only a matching season is decoded whole.
  static const FieldLayout layout = LayoutOf<TeamRecord>();
  const auto abbreviationAt = static_cast<std::size_t>(layout.Offset("Abbreviation"));
  const auto winsAt = static_cast<std::size_t>(layout.Offset("Wins"));
  const auto lossesAt = static_cast<std::size_t>(layout.Offset("Losses"));
  struct Season {
    int year;
    std::vector<std::string> cells;
  };
  std::vector<Season> seasons;
  try {
    RecordFile file(teamFile, TeamRecord::kFileLength);
    const long long count = file.Count(0.5);
    constexpr long long kChunk = 256;
    std::vector<std::uint8_t> buf;
    // Slots count from 1 and are read in blocks: 600 records are read as 1 to 256, 257 to 512 and
    // 513 to 600, the last with n = 88.
    for (long long first = 1; first <= count; first += kChunk) {
      const long long n = std::min(kChunk, count - first + 1);
      const std::size_t got = file.ReadSlots(first, n, buf);
      for (long long i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * TeamRecord::kFileLength;
        // `got` is the number of bytes really read, which may end before n full records.
        if (at >= got) break;
        const std::uint8_t* rec = buf.data() + at;
        const std::size_t avail = std::min<std::size_t>(TeamRecord::kFileLength, got - at);
        // The bound reaches the end of Losses; it covers Wins and the abbreviation only as long as
        // both lie before that field.
        if (avail < lossesAt + 2) continue;  // a short last record holds no games
        // This also keeps a zero divisor out of HistoryRow.
        if (ShortAt(rec + winsAt) + ShortAt(rec + lossesAt) == 0) continue;
        const std::string key = FieldKey(rec + abbreviationAt, 3);
        // The empty key is rejected first because it would otherwise equal an unused alternate and
        // bring in unnamed records.
        if (key.empty() || std::find(names.abbreviations.begin(), names.abbreviations.end(), key) ==
                               names.abbreviations.end())
          continue;
        TeamRecord season;
        DecodeRecord(season, rec, avail);
        seasons.push_back({season.SeasonYear, HistoryRow(season, report, totals)});
      }
    }
  } catch (const std::exception& e) {
    grid.problem = "The encyclopedia's team file could not be read: " + std::string(e.what());
    // Seasons gathered before the failure are dropped, so a partial history is not mistaken for
    // the whole one.
    seasons.clear();
  }
  // Seasons of the same year stay in file order.
  std::stable_sort(seasons.begin(), seasons.end(), [](const Season& a, const Season& b) { return a.year < b.year; });
  grid.rows.reserve(seasons.size());
  for (Season& season : seasons) grid.rows.push_back(std::move(season.cells));
  return grid;
}

std::filesystem::path EncyclopediaTeamFile(const Session& s) {
  const std::string name = EncyclopediaFile(s.settings);
  // The empty path makes TeamHistoryRows return the headings alone.
  if (name.empty()) return {};
  return SafePathInFolder(DataRoot(), name + "-Team");
}

RosterTeamTab BuildRosterTeamTab(Session& s, int team) {
  RosterTeamTab tab;
  try {
    LoadScores(s.league);
  } catch (const std::exception& e) {
    // The build goes on after a failed load: upcoming games and ranks do not read the results
    // table.
    tab.problem = "The results file could not be read: " + std::string(e.what());
  }
  tab.recent = RecentGamesRows(s.league, team);
  tab.upcoming = UpcomingGamesRows(s.league, team);
  tab.ranks = TeamRankRows(s.frontPage.TeamGrid, s.league, team);
  return tab;
}

TeamHistoryGrid BuildRosterHistory(const Session& s, int team, HistoryReport report, HistoryStats stats) {
  return TeamHistoryRows(EncyclopediaTeamFile(s), HistoryNamesOf(s.league, team), report, stats);
}

std::string ChooseRosterEncyclopedia(Session& s, int position) {
  if (position < 0 || position >= 10) return {};
  // The list position counts from 0 and the stored number from 1, so positions 0 to 9 become 1 to
  // 10. An invalid position returns the same empty text as success and changes nothing.
  s.settings.SettingsRecord.CurrentEncyclopedia = static_cast<std::uint8_t>(position + 1);
  std::string problem;
  try {
    SaveSetup(s.settings, s.league);
  } catch (const std::exception& e) {
    // The new choice stays in memory even if it could not be written, which is why the index below
    // is reloaded in either case.
    problem = std::string("The settings could not be saved: ") + e.what();
  }
  // The Career tab finds players' seasons through this index: it must describe the new file.
  const std::string career = LoadCareerSnapshots(s.settings, s.frontPage);
  // A failed save is reported ahead of a problem with the career index; only one message is
  // returned.
  return problem.empty() ? career : problem;
}

}  // namespace zo
