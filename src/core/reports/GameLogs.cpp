/*
 * Searches the saved game boxes of a league for player lines and team lines, matches selected
 * teams against each other, and turns the results into report text. A search starts with
 * TakeGameLogSnapshot, which copies games, names and labels out of the session; the two Build
 * functions then walk the box files from that copy and fill a GameLogTable. In that table RowGames
 * runs parallel to the grid rows, so a row can be traced back through GameLogRowBox to its box
 * file, which ShowGameLogBox then displays. Tables, games and rosters are numbered from 1, with
 * entry 0 as heading or placeholder.
 */
#include "reports/GameLogs.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <system_error>
#include <tuple>

#include "data/GameBoxRecord.h"
#include "data/League.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "engine/ClockText.h"
#include "engine/GameClock.h"
#include "reports/ReportOutput.h"
#include "season/GameBox.h"
#include "session/Session.h"
#include "teams/PlayerGameLog.h"

namespace zo {

namespace {

constexpr int kSides = 2;
constexpr int kSlots = 30;

// Turns an int into a container index. A negative number would become a huge index, so range
// checks have to come before the call.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Accepts 0 as well as the real teams, because entry 0 of the team arrays exists and serves as the
// "no team" entry. Arrays indexed after this check need kLeagueTeamSlots + 1 entries.
bool ValidTeam(int team) { return team >= 0 && team <= kLeagueTeamSlots; }

// "January 5": the season month's name of a calendar month, a blank and the day.
std::string GameDate(int month, int day) {
  // The season's month names begin with September: month 9 gives 1, month 1 gives 5 and month 8
  // gives 12. Month 0 gives -8, fails the range check below and leaves the name empty.
  const int seasonMonth = month >= 1 && month <= 8 ? month + 4 : month - 8;
  const std::string name = seasonMonth >= 1 && seasonMonth <= 12 ? SeasonMonthNames()[At(seasonMonth)] : "";
  return name + " " + std::to_string(day);
}

// The records a search visits, in the settings' order, without the games of other teams.
std::vector<int> GamesToRead(const GameLogSnapshot& snap, int team) {
  std::vector<int> games;
  // Entry 0 of the snapshot lists is a placeholder, so the games run from 1 to size - 1. An empty
  // snapshot gives -1 and the loop does not run.
  const int count = static_cast<int>(snap.BoxFileNames.size()) - 1;
  for (int i = 1; i <= count; ++i) {
    // Order 0 walks from the last game back to the first: with 5 games, i = 1 gives k = 5 and i =
    // 5 gives k = 1. Other values keep the stored order.
    const int k = snap.Order == 0 ? count + 1 - i : i;
    const auto& teams = snap.Teams[At(k)];
    if (team > 0 && teams[0] != team && teams[1] != team) continue;
    games.push_back(k);
  }
  return games;
}

// Reads each box of `games` and hands it to `visit`; false when the progress stopped it.
template <class Visit>
bool WalkBoxes(const GameLogSnapshot& snap, const std::vector<int>& games, const GameLogProgress& progress,
               Visit visit) {
  const int total = static_cast<int>(games.size());
  // One box is reused for the whole walk, so `visit` must copy what it wants to keep past its
  // call.
  GameLogBox box;
  for (int i = 0; i < total; ++i) {
    // Progress is optional and is asked before each read, so a stop takes effect without opening
    // the next file. The rows that earlier visits added are still in the caller's table at that
    // point.
    if (progress && !progress(i, total)) return false;
    const int k = games[At(i)];
    // A box that cannot be read is passed over without ending the walk; it still counts as a step
    // of the progress.
    if (ReadGameLogBox(snap.LeagueFolder, snap.BoxFileNames[At(k)], box)) visit(k, box);
  }
  if (progress) progress(total, total);
  return true;
}

// Checks one set of values against the minimums, with `value` supplying the number for a
// statistic. The same test therefore serves a player's line, a team's total and the sum of both
// teams. The position in `minimums` is the numeric value of the GameLogStat, so the enum's order
// and the order of the minimums must agree.
bool PassesMinimums(const GameLogMinimums& minimums, const std::function<int(GameLogStat)>& value) {
  for (int m = 0; m < kGameLogStats; ++m) {
    const double least = minimums[At(m)];
    // A minimum of zero or less means no condition, and its value is not even asked for. A value
    // equal to the minimum passes: with 20 set, 20 stays and 19 fails.
    if (least > 0 && value(static_cast<GameLogStat>(m)) < least) return false;
  }
  return true;
}

// Gives the table its heading row and the matching RowGames entry. The game 0 in RowGames[0] keeps
// both numberings in step, so that the row number returned by AddRow is also the index of the game
// pushed next.
void StartTable(GameLogTable& table, const std::vector<const char*>& headings, const std::vector<int>& designWidths,
                int windowTwips) {
  table.Grid.Reset(1, static_cast<int>(headings.size()));
  for (std::size_t c = 0; c < headings.size(); ++c) table.Grid.SetText(0, static_cast<int>(c), headings[c]);
  table.RowGames.assign(1, 0);
  table.Widths = ScaledGameLogWidths(designWidths, windowTwips);
}

// Takes a stopped search back to a table with headings alone, so that a partial result is not
// shown as a full one. The heading texts are copied out before Reset and written back after it;
// the widths stay as they were.
void Cancel(GameLogTable& table) {
  const int cols = table.Grid.Cols();
  std::vector<std::string> heading;
  for (int c = 0; c < cols; ++c) heading.push_back(table.Grid.Text(0, c));
  table.Grid.Reset(1, cols);
  for (int c = 0; c < cols; ++c) table.Grid.SetText(0, c, heading[At(c)]);
  table.RowGames.assign(1, 0);
  table.Cancelled = true;
}

// The right-aligned and left-aligned fields of the game-log reports: the last or first `w`
// characters of the text with blanks put in front or behind.
std::string RightField(const std::string& text, int w, int pad) { return Right(Space(pad) + text, w); }
// `pad` has to be at least `w` for a short text to fill its field: "Bob" with w 6 and pad 20 gives
// "Bob" and three blanks, while a text longer than `w` loses its end. RightField drops the front
// of a long text instead.
std::string LeftField(const std::string& text, int w, int pad) { return Left(text + Space(pad), w); }

// Cities and abbreviations trimmed, as the team-versus-team cells show them.
std::string CityOf(const League& league, int team) {
  return ValidTeam(team) ? RTrim(league.TeamTable[At(team)].City) : "";
}
std::string AbbreviationOf(const League& league, int team) {
  return ValidTeam(team) ? RTrim(league.TeamTable[At(team)].Abbreviation) : "";
}

// The order is fixed in three places: these headings, PlayerLogDesignWidths and the cells in
// BuildPlayerGameLogs. A column added or moved in one has to change in all of them, along with
// kPlayerLogColumns.
const std::vector<const char*> kPlayerHeadings = {"Date", "Player", "Opp", "Min", "FGM", "FGA", "F3M",
                                                  "F3A",  "FTM",    "FTA", "Reb", "  Off", "Ast", "   To",
                                                  "   St", "   Bk", "   Pf", "  Pts"};
// Same order as TeamLogDesignWidths and the cells in BuildTeamGameLogs. Columns 6 to 8, the
// three-point ones, are also addressed by number there when the league plays without the
// three-point shot.
const std::vector<const char*> kTeamHeadings = {"Date", "Road", "Home", "FGM", " FGA", " FG%", "F3M",
                                                "F3A",  " F3%", "FTM",  " FTA", " FT%", " Reb", " Ast",
                                                "  TO", "  ST", "  BK", "  PF", " Pts"};

}  // namespace

// ---------------------------------------------------------------------------------------
// Boxes

namespace {

std::vector<std::string> BoxTextLines(const GameBoxRecord& box) {
  std::vector<std::string> lines;
  // The stored count comes from the file and is capped at the size of the array; a count of zero
  // or less gives no lines.
  const int textLines = std::min<int>(box.TextLineCount, GameBoxRecord::kTextLines);
  for (int k = 0; k < textLines; ++k) lines.push_back(RTrim(box.TextLines[At(k)]));
  return lines;
}

}  // namespace

// Copies just the teams, player numbers and statistic lines out of the full record. On failure
// `box` keeps its former contents, so a caller has to look at the result before using it.
bool ReadGameLogBox(const std::string& leagueFolder, std::string_view boxFileName, GameLogBox& box) {
  GameBoxRecord record;
  if (!ReadGameBoxFile(leagueFolder, boxFileName, record)) return false;
  for (int side = 0; side < kSides; ++side) {
    box.Teams[At(side)] = record.Teams[At(side)];
    box.PlayerIds[At(side)] = record.PlayerIds[At(side)];
    box.Lines[At(side)] = record.PlayerStats[At(side)];
  }
  return true;
}

// The result stays a double and is compared unrounded in PassesMinimums: with 9.5 a count of 9
// fails and 10 passes.
double MinimumValue(std::string_view text) { return Val(text); }

// The single mapping from a GameLogStat to a number of a line. Minimums and team totals both go
// through it, so a statistic added to the enum needs a case here, or it counts as 0.
int GameLogStatValue(const StatLine& l, GameLogStat stat) {
  switch (stat) {
    case GameLogStat::Pts: return l.Points();
    case GameLogStat::Reb: return l.Rebounds;
    case GameLogStat::Ast: return l.Assists;
    case GameLogStat::ST: return l.Steals;
    case GameLogStat::BK: return l.Blocks;
    case GameLogStat::TO: return l.Turnovers;
    case GameLogStat::PF: return l.PersonalFouls;
    case GameLogStat::FGM: return l.FieldGoalsMade;
    case GameLogStat::FGA: return l.FieldGoalsAttempted;
    case GameLogStat::F3M: return l.ThreesMade;
    case GameLogStat::F3A: return l.ThreesAttempted;
    case GameLogStat::FTM: return l.FreeThrowsMade;
    case GameLogStat::FTA: return l.FreeThrowsAttempted;
  }
  return 0;
}

// Copies everything the Build functions read apart from the box files themselves, so a search does
// not go back to the session. Game k here is entry k of ScoresTable, and RowGames holds that same
// number.
GameLogSnapshot TakeGameLogSnapshot(const Session& session, bool withPlayers) {
  const League& league = session.league;
  GameLogSnapshot snap;
  snap.LeagueFolder = league.LeagueFolder;
  snap.Order = session.settings.SettingsRecord.GameLogOrder;
  snap.ThreePointShot = league.RulesRecord.ThreePointShot != 0;
  // The stored count is limited to the entries the table has after its placeholder entry 0.
  const int count = std::clamp<int>(league.ScoresCount, 0, static_cast<int>(league.ScoresTable.size()) - 1);
  snap.Teams.resize(At(count + 1));
  snap.Months.resize(At(count + 1));
  snap.Days.resize(At(count + 1));
  snap.BoxFileNames.resize(At(count + 1));
  for (int k = 1; k <= count; ++k) {
    const ScheduleGameRecord& game = league.ScoresTable[At(k)];
    // A team number out of range becomes 0 here, once, so the Build functions can index cities and
    // abbreviations with these numbers without a further check.
    for (int side = 0; side < kSides; ++side)
      snap.Teams[At(k)][At(side)] = ValidTeam(game.Teams[At(side)]) ? game.Teams[At(side)] : std::int16_t{0};
    snap.Months[At(k)] = game.Month;
    snap.Days[At(k)] = game.Day;
    snap.BoxFileNames[At(k)] = RTrim(game.BoxFileName);
  }
  for (int t = 0; t <= kLeagueTeamSlots && t < static_cast<int>(league.TeamTable.size()); ++t) {
    snap.Cities[At(t)] = league.TeamTable[At(t)].City;
    snap.Abbreviations[At(t)] = league.TeamTable[At(t)].Abbreviation;
  }
  // Without players the label list stays empty, and the bounds check in BuildPlayerGameLogs then
  // yields an empty name.
  if (withPlayers) {
    // Indexed by player number, the same number the boxes store in PlayerIds, which makes the
    // lookup for a line direct.
    snap.PlayerLabels.resize(league.PlayerDatabase.size());
    for (std::size_t id = 1; id < league.PlayerDatabase.size(); ++id) {
      const PlayerRecord& p = league.PlayerDatabase[id];
      std::string label = Trim(p.ShortName);
      // His current team, not the side he played for.
      if (ValidTeam(p.TeamNumber)) label += " (" + Trim(snap.Abbreviations[At(p.TeamNumber)]) + ")";
      snap.PlayerLabels[id] = std::move(label);
    }
  }
  return snap;
}

// Scales widths laid out for a window of kGameLogDesignTwips to the actual one: at half that size
// 1200 becomes 600. Each column is rounded by itself, so the sum may differ a little from the
// scaled total.
std::vector<int> ScaledGameLogWidths(const std::vector<int>& designWidths, int windowTwips) {
  std::vector<int> widths;
  for (int w : designWidths)
    widths.push_back(static_cast<int>(CInt(double(w) * double(windowTwips) / double(kGameLogDesignTwips))));
  return widths;
}

// Sorts the grid and then puts RowGames into the same order; without the second step a row would
// open the box of another game. SortGeneric's result is read as the former row number of each data
// row. With games {0, 9, 12, 15} and order 3, 1, 2 the new list is {0, 15, 9, 12}.
void SortGameLogTable(GameLogTable& table, int col, bool descending) {
  const std::vector<int> order = table.Grid.SortGeneric(col, descending);
  std::vector<int> games(1, 0);
  // A row number without an entry gets game 0, which GameLogRowBox answers with an empty name.
  for (int row : order) games.push_back(row < static_cast<int>(table.RowGames.size()) ? table.RowGames[At(row)] : 0);
  table.RowGames = std::move(games);
}

// ---------------------------------------------------------------------------------------
// Player lines

const std::vector<int>& PlayerLogDesignWidths() {
  static const std::vector<int> widths = {1200, 1700, 450, 450, 450, 450, 450, 450, 450,
                                          450,  450,  450, 450, 450, 450, 450, 450, 450};
  return widths;
}

// Adds one row for each player line that passes the filter, in the order the games are walked,
// then road or home side, then slot. A stopped search returns the headings with Cancelled set.
GameLogTable BuildPlayerGameLogs(const GameLogSnapshot& snap, const PlayerLogFilter& filter, int windowTwips,
                                 const GameLogProgress& progress) {
  GameLogTable table;
  StartTable(table, kPlayerHeadings, PlayerLogDesignWidths(), windowTwips);
  const bool done = WalkBoxes(snap, GamesToRead(snap, filter.Team), progress, [&](int k, const GameLogBox& box) {
    const auto& teams = snap.Teams[At(k)];
    for (int side = 0; side < kSides; ++side) {
      // GamesToRead already dropped games without the team; this drops the opponent's players in
      // the games that remain. Team 0 keeps both sides.
      if (filter.Team > 0 && teams[At(side)] != filter.Team) continue;
      const int opponent = teams[At(1 - side)];
      for (int slot = 0; slot < kSlots; ++slot) {
        const int id = box.PlayerIds[At(side)][At(slot)];
        const StatLine& l = box.Lines[At(side)][At(slot)];
        // Empty slots have player number 0, and a player without minutes did not take part. A
        // filter player of 0 means every player.
        if (id == 0 || l.Minutes == 0 || (filter.Player != 0 && filter.Player != id)) continue;
        if (!PassesMinimums(filter.Minimums, [&](GameLogStat s) { return GameLogStatValue(l, s); })) continue;
        // AddRow and the push to RowGames belong together; a row added without its game would
        // shift all later rows against their boxes.
        const int r = table.Grid.AddRow();
        table.RowGames.push_back(k);
        // A player number can lie outside the labels, for instance when the snapshot was taken
        // without players; the line is kept, with an empty name.
        const std::string label =
            id > 0 && At(id) < snap.PlayerLabels.size() ? snap.PlayerLabels[At(id)] : std::string();
        const std::vector<std::string> cells = {
            GameDate(snap.Months[At(k)], snap.Days[At(k)]),
            label,
            snap.Abbreviations[At(opponent)],
            std::to_string(l.Minutes),
            std::to_string(l.FieldGoalsMade),
            std::to_string(l.FieldGoalsAttempted),
            std::to_string(l.ThreesMade),
            std::to_string(l.ThreesAttempted),
            std::to_string(l.FreeThrowsMade),
            std::to_string(l.FreeThrowsAttempted),
            std::to_string(l.Rebounds),
            std::to_string(l.OffensiveRebounds),
            std::to_string(l.Assists),
            std::to_string(l.Turnovers),
            std::to_string(l.Steals),
            std::to_string(l.Blocks),
            std::to_string(l.PersonalFouls),
            std::to_string(GameLogStatValue(l, GameLogStat::Pts))};
        for (int c = 0; c < kPlayerLogColumns; ++c) table.Grid.SetText(r, c, cells[At(c)]);
      }
    }
  });
  if (!done) Cancel(table);
  return table;
}

// Lays the table out as text with one character per 100 twips of column width, so a table scaled
// to a wider window also prints wider. The first line is the heading, the second a row of blanks,
// then the data rows in their present, possibly sorted, order.
std::vector<std::string> PlayerGameLogsReport(const GameLogTable& table) {
  std::vector<std::string> lines;
  auto width = [&](int c) {
    return c < static_cast<int>(table.Widths.size()) ? static_cast<int>(CInt(table.Widths[At(c)] / 100.0)) : 0;
  };
  ReportWriter out;
  out.Tab(16).Print(Left(table.Grid.Text(0, 1), 12)).Tab(34);
  for (int c = 2; c < kPlayerLogColumns; ++c) out.Print(RightField(table.Grid.Text(0, c), width(c), 13));
  lines.push_back(out.Take());
  auto line = [&](int row) {
    std::string text;
    for (int c = 0; c < kPlayerLogColumns; ++c) {
      int w = width(c);
      // Wide columns hold text, get three extra characters and are left-aligned; columns of up to
      // ten hold numbers or an abbreviation and are right-aligned. At the design widths the date's
      // 1200 gives 12 + 3 = 15 characters and the player's 1700 gives 17 + 3 = 20.
      if (w > 10) w += 3;
      const std::string cell = row > 0 ? Trim(table.Grid.Text(row, c)) : std::string();
      text += w <= 10 ? RightField(cell, w, 19) : LeftField(cell, w, 24);
    }
    return text;
  };
  lines.push_back(line(0 /* the empty row */));
  for (int r = 1; r < table.Grid.Rows(); ++r) lines.push_back(line(r));
  return lines;
}

// ---------------------------------------------------------------------------------------
// Team lines

const std::vector<int>& TeamLogDesignWidths() {
  static const std::vector<int> widths = {1200, 1400, 1400, 450, 450, 480, 450, 450, 480, 450,
                                          450,  480,  450,  450, 450, 450, 450, 450, 450};
  return widths;
}

namespace {

// A side's totals over its lines with minutes; `counted` false when no line counted.
struct SideTotals {
  bool counted = false;
  // Indexed by the numeric value of the GameLogStat, like the minimums. It stays all zeros when
  // `counted` is false.
  std::array<int, kGameLogStats> value{};
};

// Builds the team's numbers by adding up its players, points included, instead of reading a stored
// team total.
SideTotals TotalsOf(const GameLogBox& box, int side) {
  SideTotals t;
  for (int slot = 0; slot < kSlots; ++slot) {
    const StatLine& l = box.Lines[At(side)][At(slot)];
    if (l.Minutes <= 0) continue;
    t.counted = true;
    for (int m = 0; m < kGameLogStats; ++m) t.value[At(m)] += GameLogStatValue(l, static_cast<GameLogStat>(m));
  }
  return t;
}

}  // namespace

// Adds up to two rows per game, one for each side. The team filter picks the games, not the sides,
// so the opponent of the chosen team gets its row as well.
GameLogTable BuildTeamGameLogs(const GameLogSnapshot& snap, const TeamLogFilter& filter, int windowTwips,
                               const GameLogProgress& progress) {
  GameLogTable table;
  StartTable(table, kTeamHeadings, TeamLogDesignWidths(), windowTwips);
  // A width of 0 is the mark for a hidden column: TeamGameLogsReport leaves such columns out.
  // Their cells are still filled, so column numbers do not shift.
  if (!snap.ThreePointShot)
    for (int c : {6, 7, 8}) table.Widths[At(c)] = 0;
  const bool done = WalkBoxes(snap, GamesToRead(snap, filter.Team), progress, [&](int k, const GameLogBox& box) {
    // Both totals are needed before either row is decided, because the BothTeams minimums test
    // their sum.
    const std::array<SideTotals, 2> totals = {TotalsOf(box, 0), TotalsOf(box, 1)};
    for (int side = 0; side < kSides; ++side) {
      const SideTotals& t = totals[At(side)];
      const auto own = [&](GameLogStat s) { return t.value[At(static_cast<int>(s))]; };
      const auto both = [&](GameLogStat s) {
        return totals[0].value[At(static_cast<int>(s))] + totals[1].value[At(static_cast<int>(s))];
      };
      // The sum is the same for both sides, so BothTeams admits or rejects the whole game, while
      // OneTeam can keep one side and drop the other. With 110 and 95 points, a BothTeams minimum
      // of 200 passes and a OneTeam minimum of 100 keeps the first side alone.
      if (!PassesMinimums(filter.OneTeam, own) || !PassesMinimums(filter.BothTeams, both)) continue;
      const int r = table.Grid.AddRow();
      table.RowGames.push_back(k);
      // The row's own team is taken from the box and has to be checked before use; the opponent
      // comes from the snapshot, where stray numbers are already 0.
      const int boxTeam = box.Teams[At(side)];
      const int other = snap.Teams[At(k)][At(1 - side)];
      // A side without any counted line shows blank counts instead of zeros, which sets a box
      // without statistics apart from a real 0.
      const auto count = [&](GameLogStat s) { return t.counted ? std::to_string(own(s)) : std::string(); };
      using S = GameLogStat;
      const std::vector<std::string> cells = {
          GameDate(snap.Months[At(k)], snap.Days[At(k)]),
          ValidTeam(boxTeam) ? snap.Cities[At(boxTeam)] : std::string(),
          snap.Cities[At(other)],
          count(S::FGM),
          count(S::FGA),
          PercentageText(own(S::FGM), own(S::FGA)),
          count(S::F3M),
          count(S::F3A),
          PercentageText(own(S::F3M), own(S::F3A)),
          count(S::FTM),
          count(S::FTA),
          PercentageText(own(S::FTM), own(S::FTA)),
          count(S::Reb),
          count(S::Ast),
          count(S::TO),
          count(S::ST),
          count(S::BK),
          count(S::PF),
          count(S::Pts)};
      for (int c = 0; c < kTeamLogColumns; ++c) table.Grid.SetText(r, c, cells[At(c)]);
    }
  });
  if (!done) Cancel(table);
  return table;
}

// Prints the same sequence as the player report, heading, blank row and data, but with two more
// characters per column and without the hidden ones.
std::vector<std::string> TeamGameLogsReport(const GameLogTable& table) {
  std::vector<std::string> lines;
  auto width = [&](int c) {
    const int twips = c < static_cast<int>(table.Widths.size()) ? table.Widths[At(c)] : 0;
    // The 2 added here means a hidden column of width 0 comes out as exactly 2, which the row code
    // below uses to skip it.
    return static_cast<int>(CInt(twips / 100.0 + 2));
  };
  auto hidden = [&](int c) { return c >= static_cast<int>(table.Widths.size()) || table.Widths[At(c)] == 0; };
  // Stands over the date and the two team columns. At the design widths these take 12 + 2 + 3 = 17
  // and twice 14 + 2 + 3 = 19 characters, 55 in all, so the number headings start above their
  // columns.
  std::string heading = Space(55);
  for (int c = 3; c < kTeamLogColumns; ++c)
    if (!hidden(c)) heading += RightField(table.Grid.Text(0, c), width(c), 13);
  lines.push_back(heading);
  auto line = [&](int row) {
    std::string text;
    for (int c = 0; c < kTeamLogColumns; ++c) {
      const int w = width(c);
      const std::string cell = row > 0 ? Trim(table.Grid.Text(row, c)) : std::string();
      // Must leave out the same columns as `hidden` does for the heading, or the numbers would
      // slide out from under their titles.
      if (w <= 2) continue;
      text += w <= 10 ? RightField(cell, w, 19) : LeftField(cell, w + 3, 24);
    }
    return text;
  };
  lines.push_back(line(0 /* the spacer row */));
  for (int r = 1; r < table.Grid.Rows(); ++r) lines.push_back(line(r));
  return lines;
}

// ---------------------------------------------------------------------------------------
// Team lists

std::vector<int> GameLogTeamList(const League& league, bool divisionOrder) {
  // Gathers the teams in the league in number or division order and then sorts them by city in
  // either case, so the starting order can show only among teams with equal cities.
  std::vector<int> teams;
  for (int i = 1; i <= kLeagueTeamSlots; ++i) {
    const int t = divisionOrder ? league.Structure.DivisionOrderTeams[At(i)] : i;
    if (t >= 1 && t <= kLeagueTeamSlots && league.TeamTable[At(t)].InLeague == 1) teams.push_back(t);
  }
  // The exchange sort of the lists, on the cities as stored (character codes).
  const auto city = [&](int t) -> const std::string& { return league.TeamTable[At(t)].City; };
  // This sort is not stable, and another one can order equal cities differently: for B1, B2, A the
  // first pass swaps B1 with A and leaves A, B2, B1.
  for (std::size_t a = 0; a < teams.size(); ++a)
    for (std::size_t b = a; b < teams.size(); ++b)
      if (city(teams[a]) > city(teams[b])) std::swap(teams[a], teams[b]);
  return teams;
}

// Lists the roster of one team, sorted by ShortName but shown as last name, comma, first name. A
// team number outside the real teams gives an empty list.
std::vector<PlayerChoice> GameLogPlayerList(const League& league, int team) {
  std::vector<const PlayerRecord*> players;
  if (team >= 1 && team <= kLeagueTeamSlots)
    for (int id : league.TeamTable[At(team)].Roster) {
      // Roster places can be empty or hold a number beyond the database; both are passed over
      // before the lookup.
      if (id <= 0 || At(id) >= league.PlayerDatabase.size()) continue;
      const PlayerRecord& p = league.PlayerDatabase[At(id)];
      // The player's own record has to agree with the roster; the team's number plus 1000 is
      // accepted as the same team.
      if (p.TeamNumber == team || p.TeamNumber == team + 1000) players.push_back(&p);
    }
  // Only pointers are swapped, so the database keeps its order. They stay valid because nothing
  // here changes the database before the texts are built.
  for (std::size_t a = 0; a < players.size(); ++a)
    for (std::size_t b = a; b < players.size(); ++b)
      if (players[a]->ShortName > players[b]->ShortName) std::swap(players[a], players[b]);
  std::vector<PlayerChoice> choices;
  for (const PlayerRecord* p : players) choices.push_back({p->RecordNumber, RTrim(p->LastName) + "," + RTrim(p->FirstName)});
  return choices;
}

// ---------------------------------------------------------------------------------------
// Team versus team

GridTable TeamVsTeamGamesHeading() {
  // Fixes the eight columns that MatchTeamVsTeam fills; the second has no title and gets an empty
  // cell in each row.
  GridTable g;
  g.Reset(1, 8);
  const char* headings[] = {"Date", "", "Road", "Home", "Points", "Rebounds", "Assists", "Season Series"};
  for (int c = 0; c < 8; ++c) g.SetText(0, c, headings[c]);
  return g;
}

GridTable TeamVsTeamSummaryHeading() {
  // Seven columns, of which MatchTeamVsTeam fills the first five; the last two stay blank.
  GridTable g;
  g.Reset(1, 7);
  const char* headings[] = {"Team Wins", "Opponent Wins", "Road", "Home", "     Points", "", ""};
  for (int c = 0; c < 7; ++c) g.SetText(0, c, headings[c]);
  return g;
}

// Works in three steps: index the schedule for the game leaders, run through the results to list
// games and count wins, then write the summary from the counts. Two outcomes carry a message:
// fewer than two teams sets Refused and leaves both grids unset, while no matching game returns
// the grids with their headings alone.
TeamVsTeamResult MatchTeamVsTeam(const League& league, const std::vector<int>& listTeams,
                                 const std::vector<bool>& selected, int mustInclude) {
  TeamVsTeamResult result;
  std::vector<bool> chosen(At(kLeagueTeamSlots + 1), false);
  int count = 0;
  // The two lists run in parallel, and the shorter one ends the loop, so a team without a
  // selection flag counts as not selected.
  for (std::size_t a = 0; a < listTeams.size() && a < selected.size(); ++a)
    if (selected[a] && ValidTeam(listTeams[a])) {
      chosen[At(listTeams[a])] = true;
      ++count;
    }
  if (count < 2) {
    result.Refused = true;
    result.Message = "You must select 2 or more teams!";
    result.Title = "Invalid Selection!";
    return result;
  }
  result.Games = TeamVsTeamGamesHeading();
  result.Summary = TeamVsTeamSummaryHeading();
  // Entry 0 belongs to the heading row, so RowBoxFiles[row] is the box file of grid row `row`.
  result.RowBoxFiles.assign(1, "");

  // The game leaders: the last schedule entry of the same road team, date, home team and
  // score (the year is not compared).
  using Key = std::tuple<int, int, int, int, int, int>;
  std::map<Key, int> leaders;
  const int scheduled = std::clamp<int>(league.ScheduleCount, 0, static_cast<int>(league.ScheduleTable.size()) - 1);
  for (int e = 1; e <= scheduled; ++e) {
    const ScheduleGameRecord& s = league.ScheduleTable[At(e)];
    // Later entries overwrite earlier ones with the same key. The key holds the home score before
    // the visitor score, and the lookup further down has to build it in the same order.
    leaders[{s.Teams[0], s.Month, s.Day, s.Teams[1], s.Scores[1], s.Scores[0]}] = e;
  }

  // The tallies of the teams that met, by (team, opponent); team numbers outside 0..720
  // match no selected team, so they never get here.
  struct Tally {
    int wins = 0, homeWins = 0, points = 0;
  };
  std::map<std::pair<int, int>, Tally> tallies;
  // Creates a zero tally at the first use of a pair. tally(x, y) holds what x achieved against y,
  // so each pairing has two entries, one for each direction.
  const auto tally = [&](int x, int y) -> Tally& { return tallies[{x, y}]; };

  const int results = std::clamp<int>(league.ScoresCount, 0, static_cast<int>(league.ScoresTable.size()) - 1);
  for (int k = 1; k <= results; ++k) {
    const ScheduleGameRecord& game = league.ScoresTable[At(k)];
    const int r = game.Teams[0], h = game.Teams[1];
    // Both teams have to be selected; the range checks come first because `chosen` is indexed with
    // these numbers.
    if (!ValidTeam(r) || !ValidTeam(h) || !chosen[At(r)] || !chosen[At(h)]) continue;
    if (mustInclude != 0 && mustInclude != r && mustInclude != h) continue;
    const int row = result.Games.AddRow();
    result.RowBoxFiles.push_back(Trim(game.BoxFileName));
    const int visitorPoints = game.Scores[0], homePoints = game.Scores[1];
    // The leaders come from the matching schedule entry when there is one, otherwise from the
    // result itself.
    const ScheduleGameRecord* source = &game;
    if (auto it = leaders.find({r, game.Month, game.Day, h, homePoints, visitorPoints}); it != leaders.end())
      source = &league.ScheduleTable[At(it->second)];
    // Unless the visitor has more points, the win goes to the home team and is also counted as a
    // home win. Road wins are not stored; the summary derives them as wins - homeWins.
    if (visitorPoints > homePoints) {
      tally(r, h).wins += 1;
    } else {
      tally(h, r).wins += 1;
      tally(h, r).homeWins += 1;
    }
    tally(r, h).points += visitorPoints;
    tally(h, r).points += homePoints;
    // The tallies are updated before this, so the last cell gives the series including this game.
    // If the road team wins the first meeting it reads 1 to 0, and after a loss in the next 1 to
    // 1. This running count follows the order of ScoresTable.
    const std::vector<std::string> cells = {
        GameDate(game.Month, game.Day),
        "",
        CityOf(league, r) + " " + std::to_string(visitorPoints),
        CityOf(league, h) + " " + std::to_string(homePoints),
        source->PointsLeader,
        source->ReboundsLeader,
        source->AssistsLeader,
        CityOf(league, r) + " " + std::to_string(tally(r, h).wins) + " " + CityOf(league, h) + " " +
            std::to_string(tally(h, r).wins)};
    for (int c = 0; c < 8; ++c) result.Games.SetText(row, c, cells[At(c)]);
  }
  if (result.Games.Rows() <= 1) {
    result.Message = "No matches found!";
    result.Title = "No Matches";
    return result;
  }

  // Looks up without creating entries, unlike `tally`: a pair that did not meet yields zeros, and
  // the map does not grow while the summary is built.
  const auto get = [&](int x, int y) {
    const auto it = tallies.find({x, y});
    return it == tallies.end() ? Tally{} : it->second;
  };
  for (int t : listTeams) {
    // With a required team, just its own rows are written. Without one, each pairing appears
    // twice, once from either team's point of view.
    if (mustInclude != 0 && mustInclude != t) continue;
    for (int o : listTeams) {
      const Tally to = get(t, o), ot = get(o, t);
      // Each listed game gives one win to somebody, so no wins on either side means the two did
      // not meet. This also drops listed teams that were not selected.
      if (to.wins + ot.wins < 1) continue;
      const int row = result.Summary.AddRow();
      const std::string ta = AbbreviationOf(league, t), oa = AbbreviationOf(league, o);
      result.Summary.SetText(row, 0, CityOf(league, t) + " " + std::to_string(to.wins));
      result.Summary.SetText(row, 1, CityOf(league, o) + " " + std::to_string(ot.wins));
      // Games on the road for the first team are home games for the other, so its road wins stand
      // beside the other's home wins. If it won 3, 2 of them at home, and the other won 2, 1 of
      // them at home, this cell shows 1 and 1 and the next one 2 and 1.
      result.Summary.SetText(row, 2, ta + " " + std::to_string(to.wins - to.homeWins) + "  " + oa + " " +
                                         std::to_string(ot.homeWins));
      result.Summary.SetText(row, 3, ta + " " + std::to_string(to.homeWins) + "  " + oa + " " +
                                         std::to_string(ot.wins - ot.homeWins));
      result.Summary.SetText(row, 4, std::to_string(to.points) + "-" + std::to_string(ot.points));
    }
  }
  return result;
}

// Prints the summary, an empty line and the games, each grid with its heading row. Leading blanks
// of cells and headings are removed, so everything starts at the left edge of its column.
std::vector<std::string> TeamVsTeamReport(const GridTable& summary, const GridTable& games) {
  std::vector<std::string> lines;
  for (int r = 0; r < summary.Rows(); ++r) {
    std::string line;
    // The first four columns hold city or abbreviation texts and get 20 characters, the points
    // column and those after it 9.
    for (int c = 0; c < summary.Cols(); ++c) line += LeftField(LTrim(summary.Text(r, c)), c >= 4 ? 9 : 20, 20);
    lines.push_back(line);
  }
  lines.emplace_back();
  for (int r = 0; r < games.Rows(); ++r) {
    std::string line;
    // The date ("September 30") takes 12 characters: a column of 13 keeps a blank after it.
    for (int c = 0; c < games.Cols(); ++c) line += LeftField(LTrim(games.Text(r, c)), c == 0 ? 13 : 20, 20);
    lines.push_back(line);
  }
  return lines;
}

// ---------------------------------------------------------------------------------------
// Box score with scoring plays

std::vector<std::string> BoxScoringReportLines(const Session& session, bool displayTenths) {
  const GameBoxRecord& box = session.box.GameBox;
  const Game& g = session.game;
  std::vector<std::string> lines = BoxTextLines(box);
  const int count = std::clamp<int>(g.ScoringLogCount, 0, kScoringLogEntries);
  // While a game is open the log belongs to that game and not to the box, so the plays are left
  // out. The same goes when the setting is off or the log is empty.
  if (g.GameSessionOpen || session.settings.SettingsRecord.BoxScoringPlays != 1 || count == 0) return lines;
  // The abbreviations as stored, three characters each.
  const std::array<std::string, 2> teams = {FixedText(Left(box.TeamAbbreviations[0], 3), 3),
                                            FixedText(Left(box.TeamAbbreviations[1], 3), 3)};
  lines.push_back(ScoringSummaryHeader(teams[0], teams[1]));
  for (int k = 1; k <= count; ++k) {
    const ScoringLogEntry& e = g.ScoringLog[At(k)];
    // Sides and slots count from 1 in the log and from 0 in the box arrays, hence the - 1 below. A
    // side other than 2 is taken as 1, and the scorer is held within 1 to 30, so a stored 0 reads
    // slot 1 instead of running off the array.
    const int side = e.Side == 2 ? 2 : 1;
    const int slot = std::clamp<int>(e.Scorer, 1, kSlots);
    const std::string name = Trim(box.PlayerNames[At(side - 1)][At(slot - 1)]);
    lines.push_back(ScoringSummaryLine(e.Period, GameClockText(e.Clock, displayTenths), e.VisitorScore, e.HomeScore,
                                       teams[At(side - 1)], name, e.Points, e.ShotLetter));
  }
  return lines;
}

// The lines are not handed to StatReportXXX: they go into the report file, and ReportKind says
// what it holds. Both are therefore set before the call.
void WriteBoxScoringReport(Session& session, ReportPresenter& presenter, bool displayTenths) {
  WriteReportFile(session.league, BoxScoringReportLines(session, displayTenths));
  session.game.ReportKind = kBoxScoringReportKind;
  StatReportXXX(session, presenter);
}

// Shows the box behind a row and returns false, with no report written, when the name is unusable
// or the box cannot be read. An empty name is refused too, which covers the empty result of
// GameLogRowBox.
bool ShowGameLogBox(Session& session, ReportPresenter& presenter, const std::string& boxFileName,
                    bool displayTenths, bool boxNamesOnly) {
  const std::string name = Trim(boxFileName);
  if (name.empty() || PlainFileName(name) != name) return false;
  // The comparison ignores case, so a name ending in ".box" passes as well.
  if (boxNamesOnly && UCase(Right(name, 4)) != ".BOX") return false;
  if (session.game.GameSessionOpen) {
    // Loading a box into the session would put its flags and its (empty) scoring log into
    // the game being played: while a game is open the box is read on its own, and its text
    // is all the report holds.
    GameBoxRecord box;
    if (!ReadGameBoxFile(session.league.LeagueFolder, name, box)) return false;
    WriteReportFile(session.league, BoxTextLines(box));
    session.game.ReportKind = kBoxScoringReportKind;
    StatReportXXX(session, presenter);
    return true;
  }
  // This puts the box and its scoring log into the session, where BoxScoringReportLines looks for
  // them, so it has to succeed before the report is written.
  const BoxLoadResult loaded = LoadGameBox(session, name, BoxLoadMode::ViewOnly);
  if (!loaded.Loaded) return false;
  WriteBoxScoringReport(session, presenter, displayTenths);
  return true;
}

// Finds the box file for a data row counted from 0, the heading not included. With RowGames {0, 9,
// 12}, gridRow 1 becomes row 2, game 12 and boxNames[12]. The names must use the numbering of the
// snapshot the table was built from; a row or game out of range gives an empty string.
std::string GameLogRowBox(const GameLogTable& table, const std::vector<std::string>& boxNames, int gridRow) {
  const int row = gridRow + 1;
  if (row < 1 || row >= static_cast<int>(table.RowGames.size())) return {};
  const int game = table.RowGames[static_cast<std::size_t>(row)];
  if (game <= 0 || game >= static_cast<int>(boxNames.size())) return {};
  return boxNames[static_cast<std::size_t>(game)];
}

}  // namespace zo
