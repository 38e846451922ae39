// The player card's statistics grids.
#include "teams/PlayerCardGrids.h"

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/Session.h"
#include "teams/PlayerLookup.h"

namespace zo {

namespace {

// Turns a player's stored stat lines into text grids for display. A builder creates a CardGrid,
// whose cells start as empty strings, writes headers, widths and labels, then fills the data
// cells, so an early return or a skipped line leaves blanks beside the labels. In the Stats array,
// index 0 is the real season, 1 the replay season and 2 the game in hand. The career figures are
// gathered by ScanCareerTotals, whose result the caller hands to BuildSeasonGrid. The road/home,
// position and milestones builders take a writable record because they repair it before reading
// it.
constexpr const char* kPerGame = "#0.0";
constexpr const char* kRate = "#.000";

std::string Whole(long long v) { return std::to_string(v); }

void SetWidths(CardGrid& g, double each) {
  for (double& w : g.widths) w = each;
}

// The order here fixes the column numbers that FillPerGameRow writes to; moving a header means
// moving its cell there too.
constexpr const char* kPerGameHeaders[] = {"",       "  Min", " FGM",  "  FGA", "  FG%",   "  F3M",  "  F3A",
                                           "  3P%",  "  FTM", "  FTA", "  FT%", "Oreb",    "  Reb",  "  Ast",
                                           "     St", "    Bk", "    To", "     Pf", "   Avg"};

// The widths add up to the whole grid: 0.1 for the labels plus 18 columns of 0.05 make 1.0.
CardGrid PerGameLayout(const char* first, const char* second) {
  CardGrid g(3, 19);
  for (int c = 0; c < 19; ++c) {
    g.set(0, c, kPerGameHeaders[c]);
    g.widths[static_cast<std::size_t>(c)] = c == 0 ? 0.1 : 0.05;
  }
  g.set(1, 0, first);
  g.set(2, 0, second);
  return g;
}

void FillPerGameRow(CardGrid& g, int row, const StatLine& line) {
  const double games = line.Games;
  // A line without games leaves its row blank, which also keeps the divisions below away from
  // zero.
  if (games <= 0) return;
  // The divisor is a double, so 205 points in 10 games give 20.5 and not a truncated 20.
  const auto per = [&](long long v) { return Format(v / games, kPerGame); };
  g.set(row, 1, per(line.Minutes));
  g.set(row, 2, per(line.FieldGoalsMade));
  g.set(row, 3, per(line.FieldGoalsAttempted));
  // Percentages come from the season's sums, not from the per-game texts, so rounding to one
  // decimal does not distort them.
  g.set(row, 4, PercentageText(line.FieldGoalsMade, line.FieldGoalsAttempted));
  g.set(row, 5, per(line.ThreesMade));
  g.set(row, 6, per(line.ThreesAttempted));
  g.set(row, 7, PercentageText(line.ThreesMade, line.ThreesAttempted));
  g.set(row, 8, per(line.FreeThrowsMade));
  g.set(row, 9, per(line.FreeThrowsAttempted));
  g.set(row, 10, PercentageText(line.FreeThrowsMade, line.FreeThrowsAttempted));
  g.set(row, 11, per(line.OffensiveRebounds));
  g.set(row, 12, per(line.Rebounds));
  g.set(row, 13, per(line.Assists));
  g.set(row, 14, per(line.Steals));
  g.set(row, 15, per(line.Blocks));
  g.set(row, 16, per(line.Turnovers));
  g.set(row, 17, per(line.PersonalFouls));
  g.set(row, 18, per(PointsFrom<long long>(line.FieldGoalsMade, line.ThreesMade, line.FreeThrowsMade)));
}

}  // namespace

// Adds one line to the running sums. Added to a fresh object it simply widens the line to 64 bits,
// which is how BuildSeasonGrid gives one season and a whole career the same type.
void SeasonTotals::Add(const StatLine& l) {
  Games += l.Games, GamesStarted += l.GamesStarted, Minutes += l.Minutes;
  FieldGoalsAttempted += l.FieldGoalsAttempted, FieldGoalsMade += l.FieldGoalsMade;
  ThreesAttempted += l.ThreesAttempted, ThreesMade += l.ThreesMade;
  FreeThrowsAttempted += l.FreeThrowsAttempted, FreeThrowsMade += l.FreeThrowsMade;
  Rebounds += l.Rebounds, OffensiveRebounds += l.OffensiveRebounds, Assists += l.Assists, Steals += l.Steals;
  Blocks += l.Blocks, Turnovers += l.Turnovers, PersonalFouls += l.PersonalFouls;
  Disqualifications += l.Disqualifications;
}

// Walks the encyclopedia index in memory and reads from the file only the records whose entry
// matches, adding up their replay lines. Entry i of the index describes record i + 1 of the file,
// so the two must stay in the same order.
SeasonTotals ScanCareerTotals(const Session& s, const PlayerRecord& p) {
  SeasonTotals totals;
  const auto& index = s.frontPage.EncyclopediaIndex;
  // Returning zero totals is enough to hide the career: BuildSeasonGrid leaves that row blank when
  // Games is 0.
  if (s.league.RulesRecord.DisplayCareerStats != 1 || index.empty()) return totals;
  // The birth year is derived because only season and age are read from the player: season 1995 at
  // age 25 gives 1970, so entries from 1967 to 1973 pass the test below.
  const int birthYear = p.SeasonYear - p.Age;
  // The player's names are upper-cased but the index's are only trimmed, so an entry matches only
  // when the index holds its names in upper case.
  const std::string first = UCase(Trim(p.FirstName));
  const std::string last = UCase(Trim(p.LastName));
  try {
    const std::string name = EncyclopediaFile(s.settings);
    if (name.empty()) return totals;
    RecordFile file(SafePathInFolder(DataRoot(), name), PlayerRecord::kFileLength);
    for (std::size_t i = 0; i < index.size(); ++i) {
      const EncyclopediaIndexEntry& e = index[i];
      if (Trim(e.FirstName) != first || Trim(e.LastName) != last) continue;
      if (e.BirthYear - birthYear > 3 || birthYear - e.BirthYear > 3) continue;
      // An index entry past the file's end reads as an empty season.
      totals.Add(file.Read<PlayerRecord>(static_cast<long long>(i) + 1).Stats[1]);
    }
  } catch (const FileError&) {
    // A fresh object is returned rather than the sums so far: if the third of five seasons fails
    // to read, a partial career must not appear as the full one.
    return SeasonTotals{};
  }
  return totals;
}

// Rows 1 to 4 are real, replay, game and career. The first three come from the player's stat lines
// by row number less one, the last from the totals passed in, and all go through the same fill
// step.
CardGrid BuildSeasonGrid(const PlayerRecord& p, bool hideRealStats, bool gameOpen, int gameTenths,
                         const SeasonTotals& career) {
  static constexpr const char* kHeaders[] = {"",       "     G", "   GS",  "   Min", "  FGM",  "  FGA",
                                             " FG%",   "  F3M",  "   F3A", "  3P%",  "   FTM", "   FTA",
                                             "  FT%",  " Oreb",  "  Reb",  "   Ast", "     St", "    Bk",
                                             "    To", "    Pf", "    Dq", "   Pts", "  Avg"};
  CardGrid g(5, 23);
  double sum = 0;
  for (int c = 0; c < 23; ++c) {
    g.set(0, c, kHeaders[c]);
    // The headers carry padding and mixed case, so they are trimmed and upper-cased before
    // comparison; "  Avg" is tested as "AVG".
    const std::string h = UCase(Trim(kHeaders[c]));
    double twips = 550;
    if (c == 0) twips = 730;
    else if (h == "FG%" || h == "3P%" || h == "FT%" || h == "AVG") twips = 510;
    else if (h == "G" || h == "GS" || h == "ST" || h == "BK" || h == "TO" || h == "PF" || h == "DQ") twips = 490;
    g.widths[static_cast<std::size_t>(c)] = twips;
    sum += twips;
  }
  // Converts the raw widths to shares. They sum to 12250 here, so the divisor is 12350: the label
  // column gets 730 / 12350, about 0.059, and the columns together take about 0.992, leaving a
  // small margin.
  for (double& w : g.widths) w /= sum + 100;
  const char* labels[] = {"", "Real", "Replay", "Game", "Career"};
  // Labels are written for all four rows, so a row without data still shows its name beside blank
  // cells.
  for (int r = 1; r <= 4; ++r) g.set(r, 0, labels[r]);

  const auto fill = [&](int row, const SeasonTotals& t) {
    const long long points = PointsFrom<long long>(t.FieldGoalsMade, t.ThreesMade, t.FreeThrowsMade);
    const long long values[] = {t.Games,           t.GamesStarted,      t.Minutes,   t.FieldGoalsMade,
                                t.FieldGoalsAttempted};
    // Columns count from 1 because column 0 holds the label, while the array counts from 0. Its
    // order must follow the headers.
    for (int c = 1; c <= 5; ++c) g.set(row, c, Whole(values[c - 1]));
    g.set(row, 6, PercentageText(t.FieldGoalsMade, t.FieldGoalsAttempted));
    g.set(row, 7, Whole(t.ThreesMade));
    g.set(row, 8, Whole(t.ThreesAttempted));
    g.set(row, 9, PercentageText(t.ThreesMade, t.ThreesAttempted));
    g.set(row, 10, Whole(t.FreeThrowsMade));
    g.set(row, 11, Whole(t.FreeThrowsAttempted));
    g.set(row, 12, PercentageText(t.FreeThrowsMade, t.FreeThrowsAttempted));
    const long long more[] = {t.OffensiveRebounds, t.Rebounds,      t.Assists,           t.Steals,
                              t.Blocks,            t.Turnovers,     t.PersonalFouls,     t.Disqualifications};
    // Column 13 takes the first entry and column 20 the last, so this array must keep exactly the
    // header order from Oreb to Dq.
    for (int c = 13; c <= 20; ++c) g.set(row, c, Whole(more[c - 13]));
    g.set(row, 21, Whole(points));
    // The game row covers a single game: its average is just the points scored, without dividing
    // by games, and the disqualification cell written by the loop above is blanked again. This
    // must therefore stay after that loop.
    if (row == 3) {
      g.set(row, 20, "");
      g.set(row, 22, Format(static_cast<double>(points), kPerGame));
    } else {
      g.set(row, 22, Format(PerGame(points, t.Games), row == 4 ? "##0.0" : kPerGame));
    }
  };
  // With no game open the third stat line is not read at all, so figures left in it do not show
  // up.
  const int lastLine = gameOpen ? 3 : 2;
  for (int line = 1; line <= lastLine; ++line) {
    if (line == 1 && hideRealStats) continue;
    SeasonTotals t;
    t.Add(p.Stats[static_cast<std::size_t>(line - 1)]);
    // Replaces the line's own minutes with the running playing time. A negative value means there
    // is none, and the stored minutes stand; 0 is a valid time and is used.
    if (line == 3 && gameTenths >= 0) t.Minutes = WholeMinutes(gameTenths);
    fill(line, t);
  }
  if (career.Games > 0) fill(4, career);
  return g;
}

// This grid has no label column, so statistics start at column 0. With no series game played it
// returns the headers over a blank row.
CardGrid BuildPlayoffSeriesGrid(const PlayerRecord& p) {
  static constexpr const char* kHeaders[] = {"       G", "    Min", "    FG%", "    3P%", "    FT%", "    Reb",
                                             "    Ast",  "      St", "      Bk", "      To", "    Avg"};
  CardGrid g(2, 11, false);
  SetWidths(g, 0.0895);
  for (int c = 0; c < 11; ++c) g.set(0, c, kHeaders[c]);
  const PlayoffStatsRecord& s = p.PlayoffStats;
  if (s.Games < 1) return g;
  const double games = s.Games;
  const auto per = [&](long long v) { return Format(v / games, kPerGame); };
  g.set(1, 0, Whole(s.Games));
  g.set(1, 1, per(s.Minutes));
  g.set(1, 2, PercentageText(s.FieldGoalsMade, s.FieldGoalsAttempted));
  g.set(1, 3, PercentageText(s.ThreesMade, s.ThreesAttempted));
  g.set(1, 4, PercentageText(s.FreeThrowsMade, s.FreeThrowsAttempted));
  g.set(1, 5, per(s.Rebounds));
  g.set(1, 6, per(s.Assists));
  g.set(1, 7, per(s.Steals));
  g.set(1, 8, per(s.Blocks));
  g.set(1, 9, per(s.Turnovers));
  g.set(1, 10, per(PointsFrom<long long>(s.FieldGoalsMade, s.ThreesMade, s.FreeThrowsMade)));
  return g;
}

CardGrid BuildPerGameGrid(const PlayerRecord& p, bool hideRealStats) {
  CardGrid g = PerGameLayout("Real", "Replay");
  if (!hideRealStats) FillPerGameRow(g, 1, p.Stats[0]);
  FillPerGameRow(g, 2, p.Stats[1]);
  return g;
}

// Derives the fouls from two other lines, so running it again gives the same result: 210 for the
// season less 100 at home stores 110. Without road games the stored value is left alone.
void RepairRoadFouls(PlayerRecord& p) {
  if (p.RoadStats[1].Games <= 0) return;
  p.RoadStats[1].PersonalFouls = static_cast<std::int16_t>(p.Stats[1].PersonalFouls - p.HomeStats[1].PersonalFouls);
}

CardGrid BuildRoadHomeGrid(PlayerRecord& p) {
  CardGrid g = PerGameLayout("Road", "Home");
  // Must come before the road row is filled, since that row shows the fouls this call stores.
  RepairRoadFouls(p);
  FillPerGameRow(g, 1, p.RoadStats[1]);
  FillPerGameRow(g, 2, p.HomeStats[1]);
  return g;
}

CardGrid BuildHighsGrid(const PlayerRecord& p) {
  static constexpr const char* kHeaders[] = {"  Min", " FGM", "  FGA", "  F3M", "  F3A", "  FTM",  "  FTA",
                                             "Oreb",  "  Reb", "   Ast", "    St", "    Bk", "    To", "   Pts"};
  CardGrid g(2, 14, false);
  SetWidths(g, 1.0 / 14);
  const StatLine& h = p.HighStats[1];
  // The points high has its own field because it cannot be worked out from the other highs: the
  // most field goals and the most free throws may come from different games. Unlike the per-game
  // grids, zeros are shown here.
  const int values[] = {h.Minutes,         h.FieldGoalsMade,      h.FieldGoalsAttempted, h.ThreesMade,
                        h.ThreesAttempted, h.FreeThrowsMade,      h.FreeThrowsAttempted, h.OffensiveRebounds,
                        h.Rebounds,        h.Assists,             h.Steals,              h.Blocks,
                        h.Turnovers,       p.HighPoints[1]};
  for (int c = 0; c < 14; ++c) {
    g.set(0, c, kHeaders[c]);
    g.set(1, c, Whole(values[c]));
  }
  return g;
}

CardGrid BuildShotChartGrid(const PlayerRecord& p) {
  struct Row {
    const char* label;
    // Position of the shot kind in the stored counters. Attempts sit at this index and makes eight
    // places later, so "Drive", kind 3, reads counters 3 and 11. Rows are listed in display order,
    // which differs from storage order.
    int kind;
  };
  static constexpr Row kRows[] = {{"Off-Reb(2)", 5}, {"Off-Reb(3)", 7}, {"Inside", 0},       {"Outside", 1},
                                  {"Three(Play)", 2}, {"Drive", 3},      {"Fastbreak(2)", 4}, {"Fastbreak(3)", 6}};
  static constexpr const char* kHeaders[] = {"Shots", " Made", "     Att", "     Pct", "Usage"};
  CardGrid g(9, 5);
  for (int c = 0; c < 5; ++c) {
    g.set(0, c, kHeaders[c]);
    g.widths[static_cast<std::size_t>(c)] = c == 0 ? 0.31 : 0.17;
  }
  const auto& counts = p.ShotCounts[0];
  // The usage column divides by the replay season's field goal attempts, with 1 standing in for
  // none to avoid dividing by zero. With 800 attempts, a kind tried 120 times shows 15.0.
  const double all = p.Stats[1].FieldGoalsAttempted < 1 ? 1.0 : p.Stats[1].FieldGoalsAttempted;
  for (int r = 1; r <= 8; ++r) {
    const Row& row = kRows[r - 1];
    g.set(r, 0, row.label);
    const int attempts = counts[static_cast<std::size_t>(row.kind)];
    const int made = counts[static_cast<std::size_t>(8 + row.kind)];
    // A kind never tried keeps its label and blank cells, so the percentage is not asked for with
    // zero attempts.
    if (attempts <= 0) continue;
    g.set(r, 1, Whole(made));
    g.set(r, 2, Whole(attempts));
    g.set(r, 3, PercentageText(made, attempts));
    g.set(r, 4, Format(attempts / all * 100.0, "##0.0"));
  }
  return g;
}

CardGrid BuildScoringByPeriodGrid(const PlayerRecord& p) {
  static constexpr const char* kLabels[] = {"Qtr", "1st", "2nd", "3rd", "4th", "       OT"};
  CardGrid g(6, 3);
  g.widths = {0.26, 0.37, 0.37};
  g.set(0, 1, "      Pts");
  g.set(0, 2, "      Avg");
  // With no games the divisor becomes 1, so the rows show zeros or the stored points instead of
  // dividing by zero.
  const double games = p.Stats[1].Games < 1 ? 1.0 : p.Stats[1].Games;
  for (int r = 0; r < 6; ++r) g.set(r, 0, kLabels[r]);
  // The replay season's points by period are kept in the first counters' second line.
  const auto& points = p.MinutesByPosition[1];
  for (int k = 1; k <= 5; ++k) {
    const int v = points[static_cast<std::size_t>(k - 1)];
    g.set(k, 1, Whole(v));
    g.set(k, 2, Format(v / games, kPerGame));
  }
  return g;
}

// The marker makes this a one-time reset. Once it reads 99 the counters hold real results, and
// clearing them again would lose the player's record; code that counts wins must leave the marker
// in place.
void InitializeWinLoss(PlayerRecord& p) {
  if (p.WinLossMarker == 99) return;
  p.WinLossMarker = 99;
  p.GamesWon = 0;
  p.GamesLost = 0;
  p.GamesWonByPosition.fill(0);
  p.GamesLostByPosition.fill(0);
}

CardGrid BuildPositionGrid(PlayerRecord& p, const std::array<std::string, 6>& abbreviations) {
  // Runs before any counter is read, so values from a record never initialised do not reach the W
  // and L columns.
  InitializeWinLoss(p);
  static constexpr const char* kHeaders[] = {"", "  G", "Min", "Avg", "   W", "   L", "  Pct"};
  CardGrid g(7, 7);
  for (int c = 0; c < 7; ++c) {
    g.set(0, c, kHeaders[c]);
    // The adjustments cancel out: three columns give up 0.01 each and the last gains 0.03, so the
    // widths still total 1.
    double w = 1.0 / 7;
    if (c == 1 || c == 4 || c == 5) w -= 0.01;
    if (c == 6) w += 0.03;
    g.widths[static_cast<std::size_t>(c)] = w;
  }
  const auto wonLost = [&](int row, long long won, long long lost) {
    // With no decisions the three cells stay blank, which also avoids dividing zero by zero.
    // Otherwise 30 won and 20 lost give a ratio of 0.6.
    if (won + lost == 0) return;
    g.set(row, 4, Whole(won));
    g.set(row, 5, Whole(lost));
    g.set(row, 6, Format(static_cast<double>(won) / static_cast<double>(won + lost), kRate));
  };
  for (int k = 1; k <= 5; ++k) {
    const auto K = static_cast<std::size_t>(k - 1);
    g.set(k, 0, abbreviations[static_cast<std::size_t>(k)]);
    // In spite of their names, the Period arrays are read here by court position: index 0 belongs
    // to position 1, while the abbreviations are indexed from 1.
    const double games = p.PeriodGames[K];
    if (games == 0) continue;
    g.set(k, 1, Whole(p.PeriodGames[K]));
    g.set(k, 2, Format(p.PeriodMinutes[K] / games, kPerGame));
    g.set(k, 3, Format(p.PeriodScoring[K] / games, kPerGame));
    wonLost(k, p.GamesWonByPosition[K], p.GamesLostByPosition[K]);
  }
  // The total row comes from the season line and the overall won-lost counters, not from adding up
  // the rows above, so the two need not agree.
  g.set(6, 0, "Tot");
  const StatLine& replay = p.Stats[1];
  if (replay.Games > 0) {
    const double games = replay.Games;
    g.set(6, 1, Whole(replay.Games));
    g.set(6, 2, Format(replay.Minutes / games, kPerGame));
    g.set(6, 3, Format(PointsFrom<long long>(replay.FieldGoalsMade, replay.ThreesMade, replay.FreeThrowsMade) / games, kPerGame));
    wonLost(6, p.GamesWon, p.GamesLost);
  }
  return g;
}

// Keeps the total at or above the flagrant-2 count because the milestones grid shows flagrant 1 as
// the difference. A total of 1 with two flagrant-2 fouls is raised to 2, giving 0 rather than -1.
void RaiseFlagrantCount(PlayerRecord& p) {
  if (p.FlagrantFouls[0] < p.Stats[1].Flagrant2Fouls) p.FlagrantFouls[0] = p.Stats[1].Flagrant2Fouls;
}

CardGrid BuildMilestonesGrid(PlayerRecord& p, int minutesPerPeriod, int periodsPerGame) {
  // Regulation minutes of a game, such as 4 periods of 12 for 48. It appears in the last label and
  // scales the last row.
  const int n = minutesPerPeriod * periodsPerGame;
  const std::string labels[] = {"Double-Double",  "Triple-Double",  "Quad-Double",    "Free Throw Streak",
                                "Long FT Streak", "Field Goal Streak", "Long FG Streak", "Technicals",
                                "Flagrant 1",     "Flagrant 2",     "Ejections",      "Game MVPs",
                                "Dunks",          "Shot Share",     "Assist Share",   "Block%",
                                "Offensive Reb%", "Defensive Reb%", "Opponent FGA",   "Opponent FGM",
                                "Opponent FG%",   "Plus/Minus",     "Plus/Minus/" + std::to_string(n)};
  CardGrid g(23, 2);
  // There is no header line: row 0 is already data, so it must not be treated as a fixed header.
  g.fixedRow = false;
  g.widths = {0.7, 0.3};
  for (int r = 0; r < 23; ++r) g.set(r, 0, labels[r]);
  RaiseFlagrantCount(p);
  const StatLine& r = p.Stats[1];
  const auto share = [](double part, double base, const char* pattern) {
    return Format(base > 0 ? 100.0 * part / base : 0.0, pattern);
  };
  // These thirteen values pair with the first thirteen labels by position. Zeros are written as
  // blanks by the loop below.
  const long long counts[] = {p.DoubleDoubles,   p.TripleDoubles,       p.QuadDoubles,     p.FreeThrowStreak,
                              p.LongFreeThrowStreak, p.FieldGoalStreak, p.LongFieldGoalStreak, r.Technicals,
                              p.FlagrantFouls[0] - r.Flagrant2Fouls, r.Flagrant2Fouls, r.Ejections, r.GameMvps,
                              r.Dunks};
  for (int row = 0; row <= 12; ++row) g.set(row, 1, counts[row] == 0 ? std::string() : Whole(counts[row]));
  // The four shares need bases that were actually tracked. A missing marker, or an assist base
  // smaller than the player's own assists, which would give over 100 percent, shows "n/a" in all
  // four rows.
  if (p.ShareBasesMarker != 99 || p.AssistShareBase < r.Assists) {
    for (int row = 13; row <= 16; ++row) g.set(row, 1, "   n/a");
  } else {
    g.set(13, 1, share(r.FieldGoalsAttempted + r.ThreesAttempted, p.ShotShareBase, "##0.0"));
    g.set(14, 1, share(r.Assists, p.AssistShareBase, "##0.0"));
    g.set(15, 1, share(r.Blocks, p.BlockPctBase, "###.0"));
    g.set(16, 1, share(r.OffensiveRebounds, p.OffensiveReboundPctBase, "###.0"));
  }
  // The rows from here on do not depend on the marker; a zero base shows as a zero share.
  g.set(17, 1, share(r.DefensiveRebounds(), p.DefensiveReboundPctBase, "###.0"));
  g.set(18, 1, Whole(p.OpponentFga));
  g.set(19, 1, Whole(p.OpponentFgm));
  g.set(20, 1, PercentageText(p.OpponentFgm, p.OpponentFga));
  g.set(21, 1, Whole(p.PlusMinus));
  // Scales the season's plus/minus to one regulation game: +120 over 2400 minutes with n at 48
  // gives 2.4. Without minutes it shows zero.
  g.set(22, 1, Format(r.Minutes > 0 ? static_cast<double>(p.PlusMinus) * n / r.Minutes : 0.0, "##0.0"));
  return g;
}

// For 20 points, 8 missed shots, 2 missed free throws, 4 assists, 2 turnovers, 6 rebounds, 1
// block, 2 steals and 2 fouls the sum is 20 - 8 - 1 + 5 - 2.5 + 6 + 1 + 2.5 - 1 = 22.
double Tendex(const StatLine& l) {
  double t = l.Points();
  t -= l.FieldGoalsAttempted - l.FieldGoalsMade;
  t -= (l.FreeThrowsAttempted - l.FreeThrowsMade) / 2.0;
  t += 1.25 * l.Assists;
  t -= 1.25 * l.Turnovers;
  t += l.Rebounds + l.Blocks + 1.25 * l.Steals;
  t -= l.PersonalFouls / 2.0;
  double d = l.Minutes / 48.0;
  // Under 48 minutes the divisor stays 1, so a short line is not inflated and a line of 0 minutes
  // does not divide by zero. A season of 2400 minutes divides by 50.
  if (d < 1) d = 1;
  return t / d;
}

CardGrid BuildAdvancedGrid(const PlayerRecord& p, bool hideRealStats, const PerValues& per) {
  static constexpr const char* kHeaders[] = {"",          "   Tendex", " Effective%", "  Pts/FGA",
                                             "      Two%", "  FT Rate", "     Pts/36", "         PER"};
  CardGrid g(3, 8);
  g.widths[0] = 0.11;
  for (int c = 1; c < 8; ++c) g.widths[static_cast<std::size_t>(c)] = 0.885 / 7;
  for (int c = 0; c < 8; ++c) g.set(0, c, kHeaders[c]);
  g.set(1, 0, "Real");
  g.set(2, 0, "Replay");
  for (int line = 1; line <= 2; ++line) {
    if (line == 1 && hideRealStats) continue;
    const StatLine& l = p.Stats[static_cast<std::size_t>(line - 1)];
    const double fga = l.FieldGoalsAttempted;
    g.set(line, 1, Format(Tendex(l), kPerGame));
    // A made three counts as one and a half field goals: 8 of 16 with 2 threes is rated as 9 of
    // 16.
    g.set(line, 2, PercentageText(l.FieldGoalsMade + 0.5 * l.ThreesMade, fga));
    g.set(line, 3, Format(fga > 0 ? l.Points() / fga : 0.0, kRate));
    g.set(line, 4, PercentageText(l.FieldGoalsMade - l.ThreesMade, l.FieldGoalsAttempted - l.ThreesAttempted));
    g.set(line, 5, Format(fga > 0 ? 100.0 * l.FreeThrowsAttempted / fga : 0.0, "##0.0"));
    g.set(line, 6, Format(l.Minutes > 0 ? 36.0 * l.Points() / l.Minutes : 0.0, "##0.0"));
    // The ratings are indexed by row number, 1 for real and 2 for replay, one higher than the
    // index of the matching stat line.
    g.set(line, 7, Format(per[static_cast<std::size_t>(line)], kPerGame));
  }
  return g;
}

CardGrid BuildEraGrid(const PlayerRecord& p, const EraTable& pro) {
  CardGrid g(5, 2);
  g.fixedRow = false;
  g.widths = {0.5, 0.5};
  g.shown = p.Sex == "M" && p.PlayerType == "P";
  // The hidden grid is returned before its labels are set, so callers must check the shown flag
  // rather than look for empty cells.
  if (!g.shown) return g;
  const char* labels[] = {" Pts+", " FG+", "2P+    ", "3P+    ", " FT+"};
  for (int r = 0; r < 5; ++r) g.set(r, 0, labels[r]);
  const int year = p.SeasonYear;
  // The season must be checked before EraRow looks it up; outside the range the labels stay and
  // the values are blank.
  if (year < kEraFirstSeason || year > kEraLastStoredSeason) return g;
  const EraSeasonRecord& e = EraRow(pro, year);
  const StatLine& l = p.Stats[0];
  // Writes the player's figure as a percentage of the league's, rounded by adding a half before
  // Int: 55 percent against 50 gives 110. The divisor must not be zero, so each call below first
  // checks the league's numbers.
  const auto index = [&](int row, double player, double league) {
    g.set(row, 1, Whole(static_cast<long long>(Int(player / league * 100.0 + 0.5))));
  };
  if ((e.Fgm > 0 || e.Ftm > 0) && e.Games > 0) {
    const double league = PointsFrom<double>(e.Fgm, e.ThreesMade, e.Ftm);
    // The league's figures are used as they stand, without dividing by games, so the player's
    // scoring is raised to the 240 player-minutes of a team game, five men for 48 minutes. 2000
    // points in 2400 minutes become 200.
    index(0, l.Games > 0 && l.Minutes > 0 ? 5.0 * 48.0 * l.Points() / l.Minutes : 0.0, league);
  }
  if (e.Fga > 0 && e.Fgm > 0) index(1, Percentage(l.FieldGoalsMade, l.FieldGoalsAttempted), Percentage(e.Fgm, e.Fga));
  // Two-point figures are not stored; they are what remains after the threes. The check follows
  // the subtraction because a season could hold nothing but threes.
  const float twoAttempts = e.Fga - e.ThreesAttempted;
  const float twoMade = e.Fgm - e.ThreesMade;
  if (twoAttempts > 0 && twoMade > 0)
    index(2, Percentage(l.FieldGoalsMade - l.ThreesMade, l.FieldGoalsAttempted - l.ThreesAttempted),
          Percentage(twoMade, twoAttempts));
  if (e.ThreesAttempted > 0 && e.ThreesMade > 0)
    index(3, Percentage(l.ThreesMade, l.ThreesAttempted), Percentage(e.ThreesMade, e.ThreesAttempted));
  if (e.Fta > 0 && e.Ftm > 0) index(4, Percentage(l.FreeThrowsMade, l.FreeThrowsAttempted), Percentage(e.Ftm, e.Fta));
  return g;
}

}  // namespace zo
