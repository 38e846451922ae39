// The figures of the post-game update, step by step on a game in memory: player season
// statistics, team totals and counters, game notes and the highlight log, the injury log.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/NameTables.h"
#include "season/PostGameUpdate.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

// A finished league game: nobody played yet; each case gives its players their lines.
struct Finished {
  std::unique_ptr<Session> s = test::MakeTestGame();
  LeagueCommit commit{test::FreshFolder("postgame")};
  // Built from `commit`, so `commit` has to stay declared above it: members are initialised in
  // declaration order.
  PostGameWork work{commit};

  // Fixes the date, names and rules that the expected texts and counts below rely on, whatever the
  // test game starts with.
  Finished() {
    Game& g = s->game;
    g.GameMode = "L";
    g.GameOver = true;
    g.SeasonMonth = 3;  // November
    g.GameDay = 12;
    // Element 0 is empty so that a season month indexes the array directly. The season's year
    // starts in September, which makes 3 November and 5 January.
    const char* months[] = {"", "September", "October", "November", "December", "January", "February",
                            "March", "April", "May", "June", "July", "August"};
    for (int m = 1; m <= 12; ++m) s->league.Phrases.MonthNames[static_cast<std::size_t>(m)] = months[m];
    s->league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    s->league.RulesRecord.FoulOutLimit = 6;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 30; ++slot) {
        // With no time on court, nobody counts as having played until a case calls `Played` for
        // him.
        g.Player(side, slot).PlayingTimes = 0;
        // `Stats[2]` holds the line of the game just finished and `Stats[1]` the season's running
        // line. The update adds the first to the second.
        SideP(side, slot).Stats[2] = StatLine{};
        SideP(side, slot).WinLossMarker = PlayerRecord::kWinLossDone;
      }
  }
  // Side 1 is the visitors and side 2 the home team. The reference points into the session's
  // roster, so what a case writes is what the update reads.
  PlayerRecord& SideP(int side, int slot) { return s->Rosters[static_cast<std::size_t>(side)][slot]; }
  // Goes through `SideTeams` to the team's place in the league table, so the cases check the
  // league's own record of the team.
  TeamRecord& Team(int side) { return s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[static_cast<std::size_t>(side)])]; }
  // Player `slot` of `side` played `tenths`, all at court position 1 unless told.
  PlayerRecord& Played(int side, int slot, int tenths) {
    // Times are in tenths of a second, 600 to the minute: 18000 is 30 minutes. The value is
    // narrowed to 16 bits, so `tenths` has to stay at or below 32767, a little over 54 minutes.
    GamePlayer& gp = s->game.Player(side, slot);
    gp.PlayingTimes = static_cast<std::int16_t>(tenths);
    // Cleared first, so that the times by position add up to the total given. A case that wants
    // more positions sets them after this call.
    gp.PeriodPlayingTimes = {};
    gp.PeriodPlayingTimes[1] = static_cast<std::int16_t>(tenths);
    // Returning the roster record lets a case chain the game line on, as in `Played(1, 1,
    // 6000).Stats[2] = Line(...)`.
    return SideP(side, slot);
  }
  void Season(int side, int slot) { AddPlayerSeasonStatistics(*s, side, slot, work); }
};

// Field goals include the threes, so points come out as 2 x fgm + tpm + ftm. Minutes, games,
// starts and disqualifications are not set here; a case that needs them sets them afterwards.
StatLine Line(int fgm, int fga, int tpm, int tpa, int ftm, int fta, int reb, int ast, int stl, int blk, int to = 0,
              int pf = 0) {
  StatLine l;
  l.FieldGoalsMade = static_cast<std::int16_t>(fgm);
  l.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
  l.ThreesMade = static_cast<std::int16_t>(tpm);
  l.ThreesAttempted = static_cast<std::int16_t>(tpa);
  l.FreeThrowsMade = static_cast<std::int16_t>(ftm);
  l.FreeThrowsAttempted = static_cast<std::int16_t>(fta);
  l.Rebounds = static_cast<std::int16_t>(reb);
  l.Assists = static_cast<std::int16_t>(ast);
  l.Steals = static_cast<std::int16_t>(stl);
  l.Blocks = static_cast<std::int16_t>(blk);
  l.Turnovers = static_cast<std::int16_t>(to);
  l.PersonalFouls = static_cast<std::int16_t>(pf);
  return l;
}

}  // namespace

// The total and each position are rounded separately from tenths: 2999 / 600 is just under 5 and
// gives 5, 1500 / 600 is exactly 2.5 and gives 3, and 1499 / 600 falls just short of 2.5 and gives
// 2.
TEST(PlayerSeasonStatistics, MinutesRoundHalvesUpAndEachPositionRoundsOnItsOwn) {
  Finished f;
  PlayerRecord& p = f.Played(1, 1, 2999);
  // Replaces the 2999 that `Played` put at position 1; with the next line the two positions again
  // add up to 2999.
  f.s->game.Player(1, 1).PeriodPlayingTimes[1] = 1500;
  f.s->game.Player(1, 1).PeriodPlayingTimes[3] = 1499;
  f.s->game.Player(1, 1).PeriodPoints[3] = 7;
  p.Stats[1].Minutes = 100;
  p.PeriodMinutes = {};
  p.PeriodGames = {};
  p.PeriodScoring = {};
  f.Season(1, 1);
  EXPECT_EQ(p.Stats[2].Minutes, 5);
  EXPECT_EQ(p.Stats[1].Minutes, 105);
  // The game counts court positions from 1 and the player's record from 0, so position 1 lands in
  // element 0 and position 3 in element 2.
  EXPECT_EQ(p.PeriodMinutes[0], 3);
  EXPECT_EQ(p.PeriodMinutes[2], 2);
  EXPECT_EQ(p.PeriodMinutes[1], 0);
  EXPECT_EQ(p.PeriodGames[0], 1);
  // No time at position 2, so no game is counted there, although he did play.
  EXPECT_EQ(p.PeriodGames[1], 0);
  EXPECT_EQ(p.PeriodScoring[2], 7);
  EXPECT_EQ(p.LastGameMonth, 3);
  EXPECT_EQ(p.LastGameDay, 12);
}

// A disqualification needs a limit above 0 and at least that many fouls. In the last case 6 fouls
// under limit 0 count nothing; a bare `fouls >= limit` would count one.
TEST(PlayerSeasonStatistics, FoulOutCountsOnTheSeasonSplitAndSeriesLinesOnlyUnderALimit) {
  struct Case {
    int limit, fouls, disqualified;
  } cases[] = {{6, 6, 1}, {6, 5, 0}, {0, 6, 0}};
  for (const Case& c : cases) {
    // A new game for each case, because the season figures add up from one call to the next.
    Finished f;
    f.s->league.RulesRecord.FoulOutLimit = static_cast<std::uint8_t>(c.limit);
    // Sends the figures to the series line as well as to the season and home lines.
    f.s->game.PlayoffGame = true;
    PlayerRecord& p = f.Played(2, 3, 18000);
    p.Stats[2] = Line(4, 9, 0, 0, 1, 2, 3, 1, 0, 0, 1, c.fouls);
    // Starting from 2 and 1 instead of 0 shows that the update adds to these lines and does not
    // overwrite them.
    p.Stats[1].Disqualifications = 2;
    p.HomeStats[1].Disqualifications = 1;
    p.PlayoffStats = PlayoffStatsRecord{};
    f.Season(2, 3);
    SCOPED_TRACE("limit " + std::to_string(c.limit) + ", fouls " + std::to_string(c.fouls));
    EXPECT_EQ(p.Stats[1].Disqualifications, 2 + c.disqualified);
    EXPECT_EQ(p.HomeStats[1].Disqualifications, 1 + c.disqualified);
    EXPECT_EQ(p.PlayoffStats.Disqualifications, c.disqualified);
    EXPECT_EQ(p.PlayoffStats.Games, 1);
    EXPECT_EQ(p.PlayoffStats.PersonalFouls, c.fouls);
  }
}

// At most one of the three counters rises for a game. Four categories count as a quad without also
// counting as a triple, and ten in all five categories raises none of them.
TEST(PlayerSeasonStatistics, DoublesCountTwoThreeOrFourCategoriesInDoubleFigures) {
  struct Case {
    StatLine line;
    int doubles, triples, quads;
  } cases[] = {
      {Line(6, 10, 0, 0, 0, 0, 11, 10, 3, 1), 0, 1, 0},    // 12 pts, 11 reb, 10 ast
      {Line(5, 10, 0, 0, 0, 0, 10, 10, 10, 10), 0, 0, 0},  // 10 in all five
      {Line(5, 10, 0, 0, 0, 0, 10, 2, 1, 0), 1, 0, 0},     // 10 pts, 10 reb
      {Line(5, 10, 0, 0, 0, 0, 10, 10, 10, 0), 0, 0, 1},   // four categories
      {Line(4, 10, 0, 0, 1, 2, 10, 10, 0, 0), 1, 0, 0},    // 9 points: rebounds and assists only
  };
  for (const Case& c : cases) {
    Finished f;
    PlayerRecord& p = f.Played(1, 2, 20000);
    p.DoubleDoubles = p.TripleDoubles = p.QuadDoubles = 0;
    p.Stats[2] = c.line;
    f.Season(1, 2);
    EXPECT_EQ(p.DoubleDoubles, c.doubles);
    EXPECT_EQ(p.TripleDoubles, c.triples);
    EXPECT_EQ(p.QuadDoubles, c.quads);
  }
}

TEST(PlayerSeasonStatistics, AVisitorsGameChangesOnlyTheRoadSplitAndRaisesHighs) {
  Finished f;
  PlayerRecord& p = f.Played(1, 4, 18000);
  p.Stats[2] = Line(11, 20, 2, 5, 6, 7, 9, 4, 2, 1, 3, 2);
  p.Stats[2].GamesStarted = 1;
  // Stands for his previous home game. A road game has to leave both this line and the home season
  // line alone.
  p.HomeStats[2] = Line(1, 2, 0, 0, 0, 0, 1, 1, 0, 0);
  const StatLine homeBefore = p.HomeStats[1];
  p.RoadStats[1] = StatLine{};
  // Below the 30 points of this game, so this high must move, while the 12 rebounds set below beat
  // his 9 and must stay.
  p.HighPoints[1] = 20;
  p.HighStats[1] = StatLine{};
  p.HighStats[1].Rebounds = 12;
  p.Stats[1] = StatLine{};
  f.Season(1, 4);
  EXPECT_EQ(p.RoadStats[2].FieldGoalsMade, 11);
  EXPECT_EQ(p.RoadStats[2].Minutes, 30);
  EXPECT_EQ(p.RoadStats[1].Games, 1);
  EXPECT_EQ(p.RoadStats[1].GamesStarted, 1);
  EXPECT_EQ(p.RoadStats[1].FreeThrowsMade, 6);
  EXPECT_EQ(p.HomeStats[2].FieldGoalsMade, 1);  // his last home game stays
  EXPECT_EQ(p.HomeStats[1].Games, homeBefore.Games);
  EXPECT_EQ(p.HighPoints[1], 30);               // 2 x 11 + 2 + 6
  EXPECT_EQ(p.HighStats[1].Rebounds, 12);       // 9 is no new high
  EXPECT_EQ(p.HighStats[1].FieldGoalsAttempted, 20);
  EXPECT_EQ(p.Stats[1].Games, 1);
  EXPECT_EQ(p.Stats[1].GamesStarted, 1);
  EXPECT_EQ(p.Stats[1].PersonalFouls, 2);
}

// The game line's `GamesStarted` is still 0 from the fixture. The game is counted because he had
// time on court, 5 minutes here.
TEST(PlayerSeasonStatistics, AGameWithoutAStartCountsAGameButNoStart) {
  Finished f;
  PlayerRecord& p = f.Played(2, 5, 3000);
  p.Stats[1] = StatLine{};
  f.Season(2, 5);
  EXPECT_EQ(p.Stats[1].Games, 1);
  EXPECT_EQ(p.Stats[1].GamesStarted, 0);
}

TEST(PlayerSeasonStatistics, TheFirstGameOfASeriesClearsBothBlocksSeriesLines) {
  Finished f;
  f.s->game.PlayoffGame = true;
  // Bracket and series pick the series whose wins tell whether it has begun, here element [1][2]
  // of the win counts.
  f.s->league.PlayoffBracket = 1;
  f.s->league.PlayoffSeries = 2;
  // All 30 slots of both sides get old figures, so that the check on slot 30 of side 2, who does
  // not play, shows the clearing is not limited to players of this game.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) {
      PlayoffStatsRecord& ps = f.SideP(side, slot).PlayoffStats;
      ps.Games = 4;
      ps.Rebounds = 20;
      ps.FieldGoalsAttemptedByte = 9;
      ps.WideFgaMarker = 99;
      ps.FieldGoalsAttempted = 40;
    }
  f.Played(1, 1, 6000).Stats[2] = Line(2, 5, 0, 0, 0, 0, 3, 0, 0, 0);
  // Has to run before the game's figures are added: then the attempts are 5, not 40 + 5. Run
  // afterwards, it would wipe out the game just counted.
  ClearSeriesAtSeriesStart(*f.s);
  f.Season(1, 1);
  EXPECT_EQ(f.SideP(1, 1).PlayoffStats.Games, 1);
  EXPECT_EQ(f.SideP(1, 1).PlayoffStats.FieldGoalsAttempted, 5);
  EXPECT_EQ(f.SideP(2, 30).PlayoffStats.Games, 0);
  EXPECT_EQ(f.SideP(2, 30).PlayoffStats.Rebounds, 0);
  EXPECT_EQ(f.SideP(2, 30).PlayoffStats.FieldGoalsAttemptedByte, 9);  // the older field stays

  // A later game of the series keeps the lines.
  f.s->league.Playoffs.HomeWins[1][2] = 1;
  // With one home win on record the series is under way, so the game counted above stays.
  ClearSeriesAtSeriesStart(*f.s);
  EXPECT_EQ(f.SideP(1, 1).PlayoffStats.Games, 1);
}

// Only slots 1 and 2 count: 5 + 3 field goals, 9 + 8 attempts, 4 + 6 rebounds. Letting in slot 3
// or slot 4 would add 9 to each of these.
TEST(TeamGameFigures, TotalsCountOnlyTheSidesOwnPlayersWhoPlayed) {
  Finished f;
  f.Played(1, 1, 6000).Stats[2] = Line(5, 9, 1, 2, 2, 2, 4, 3, 1, 0, 2, 3);
  f.Played(1, 2, 6000).Stats[2] = Line(3, 8, 0, 1, 0, 0, 6, 1, 0, 2, 1, 4);
  f.SideP(1, 3).Stats[2] = Line(9, 9, 0, 0, 0, 0, 9, 9, 9, 9);  // did not play
  PlayerRecord& released = f.Played(1, 4, 6000);
  released.Stats[2] = Line(9, 9, 0, 0, 0, 0, 9, 9, 9, 9);
  // A released player keeps his slot and even his playing time; the offset on his team number is
  // what takes him out of the totals.
  released.TeamNumber = static_cast<std::int16_t>(released.TeamNumber + kReleasedTeamOffset);
  TeamGameTotalsAndCounters(*f.s, f.work);
  const TeamGameLine& t = f.s->game.Side(1).TeamGameStatLines;
  EXPECT_EQ(t.FieldGoalsMade, 8);
  EXPECT_EQ(t.FieldGoalsAttempted, 17);
  EXPECT_EQ(t.Rebounds, 10);
  EXPECT_EQ(t.Blocks, 2);
  EXPECT_EQ(t.PersonalFouls, 7);
}

TEST(TeamGameFigures, TheFirstGameSetsEveryLowAndLaterGamesMoveHighsAndLows) {
  Finished f;
  TeamRecord& home = f.Team(2);
  // Cleared highs and lows are all 0. No later score could go below such a low, so the first game
  // has to set the lows outright.
  home.GameHighs = {};
  Game& g = f.s->game;
  // The scores are set apart from the stat lines and need not agree with them: the home line adds
  // up to 2 x 30 + 10 = 70 points against a score of 88. The points high is taken from the score.
  auto play = [&](int homePoints, int visitorPoints) {
    g.Side(2).GameScores = static_cast<std::int16_t>(homePoints);
    g.Side(1).GameScores = static_cast<std::int16_t>(visitorPoints);
    f.Played(2, 1, 6000).Stats[2] = Line(30, 70, 0, 0, 10, 12, 40, 20, 5, 4, 12, 18);
    f.Played(1, 1, 6000).Stats[2] = Line(28, 75, 6, 20, 14, 16, 38, 18, 7, 3, 14, 20);
    TeamGameTotalsAndCounters(*f.s, f.work);
  };
  play(88, 80);
  // Highs element 1 (own points) and lows element 29; no three-pointers: the low stays 0.
  EXPECT_EQ(home.GameHighs[0], 88);
  // Own and opponents' figures alternate: even elements are the team's own, odd ones its
  // opponents'. The lows start at element 28.
  EXPECT_EQ(home.GameHighs[1], 80);
  EXPECT_EQ(home.GameHighs[28], 88);
  EXPECT_EQ(home.GameHighs[29], 80);
  EXPECT_EQ(home.GameHighs[28 + 2 * 4], 0);      // own three-pointers made low
  EXPECT_EQ(home.GameHighs[28 + 2 * 4 + 1], 6);  // the opponents'
  // Blocks are pair 11 of the highs, turnovers pair 11 of the lows.
  EXPECT_EQ(home.GameHighs[2 * 10], 4);
  EXPECT_EQ(home.GameHighs[28 + 2 * 10], 12);
  // The lows do not follow the order of the highs throughout: blocks are at element 20 of the
  // highs but 22 places into the lows. Adding 28 to a high's index does not always give the
  // matching low.
  EXPECT_EQ(home.GameHighs[28 + 2 * 11], 4);
  // 91 and 85 raise the highs but leave the lows at 88 and 80. The stat lines are the same as
  // before.
  play(91, 85);
  EXPECT_EQ(home.GameHighs[0], 91);
  EXPECT_EQ(home.GameHighs[28], 88);
  EXPECT_EQ(home.GameHighs[1], 85);
  EXPECT_EQ(home.GameHighs[29], 80);
}

TEST(TeamGameFigures, TeamTurnoversReboundsAndPointsByPeriodGoByGameSide) {
  Finished f;
  Game& g = f.s->game;
  TeamRecord& visitor = f.Team(1);
  TeamRecord& home = f.Team(2);
  visitor.TeamRebounds = home.TeamRebounds = home.OpponentTeamRebounds = 5;
  visitor.TeamTurnovers = visitor.OpponentTeamTurnovers = 0;
  home.PointsByPeriod = {};
  g.Side(1).TeamTurnovers = 2;
  g.Side(2).TeamTurnovers = 3;
  g.Side(1).TeamRebounds = 0;
  g.Side(2).TeamRebounds = 4;
  g.Side(2).PeriodScores[1] = 25;
  g.Side(1).PeriodScores[1] = 20;
  g.Side(2).PeriodScores[5] = 0;
  TeamGameTotalsAndCounters(*f.s, f.work);
  // Takes one side per call, whereas the totals call above handles both, so both sides need their
  // own call here.
  TeamReboundsAndPeriods(*f.s, 1, f.work);
  TeamReboundsAndPeriods(*f.s, 2, f.work);
  EXPECT_EQ(visitor.TeamTurnovers, 2);
  EXPECT_EQ(visitor.OpponentTeamTurnovers, 3);
  EXPECT_EQ(visitor.TeamRebounds, 5);  // no team rebounds this game
  EXPECT_EQ(home.TeamRebounds, 9);
  EXPECT_EQ(home.OpponentTeamRebounds, 5);
  // Both rows belong to the home team's record: the side gives the row and the period the column,
  // each counted from 0, so the visitors' 20 is in row 0.
  EXPECT_EQ(home.PointsByPeriod[1][0], 25);  // the home row is row 2
  EXPECT_EQ(home.PointsByPeriod[0][0], 20);
}

// 32760 + 10 is 32770, which would wrap to a negative number in a signed 16-bit field. The counter
// stops at 32767 and a note reports it.
TEST(TeamGameFigures, ACounterPastItsFieldIsHeldAndNoted) {
  Finished f;
  TeamRecord& visitor = f.Team(1);
  visitor.TeamTurnovers = 32760;
  f.s->game.Side(1).TeamTurnovers = 10;
  TeamGameTotalsAndCounters(*f.s, f.work);
  EXPECT_EQ(visitor.TeamTurnovers, 32767);
  // An assertion, not an expectation, because `front()` on an empty vector is undefined.
  ASSERT_FALSE(f.work.notes.empty());
  EXPECT_EQ(f.work.notes.front(), "A team's season team turnovers is held at 32767, the most its field holds.");
}

TEST(RotationPlans, EveryPlayersPlanIsCopiedAndAnEntryPastItsByteIsHeldAndNoted) {
  // The game's rotation grids (slices 1..20, positions 1..5) into each player's plan (slices and
  // positions from 0); entries set per case over a grid of in-range values.
  struct Entry {
    int side, slot, slice, position;
    // Wider than the plan's byte, so a case can hold 256, 1000 or a negative value.
    std::int16_t value;
  };
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    std::vector<std::string> notes;
  } cases[] = {
      {"all in range", {{1, 3, 1, 1, 0}, {2, 30, 20, 5, 255}, {1, 1, 7, 2, 128}}, {}},
      {"one past 255", {{1, 4, 2, 3, 256}, {1, 4, 20, 5, 17}}, {"A rotation plan's entry is held at 255, the most its field holds."}},
      {"a negative one", {{2, 9, 5, 1, -3}}, {"A rotation plan's entry is held at 0, the most its field holds."}},
      {"two players, in slot order",
       {{2, 1, 1, 1, 300}, {1, 30, 3, 4, -1}, {2, 1, 4, 2, 1000}},
       {"A rotation plan's entry is held at 0, the most its field holds.",
        "A rotation plan's entry is held at 255, the most its field holds.",
        "A rotation plan's entry is held at 255, the most its field holds."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Finished f;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 30; ++slot) {
        // The whole grid is filled, including the unused slice 0 and position 0. Neighbouring
        // entries differ, by 1 between positions and 3 between slices, so a copy shifted by one
        // place shows up.
        auto& grid = f.s->game.Player(side, slot).GameRotationGrids;
        for (int slice = 0; slice < 21; ++slice)
          for (int position = 0; position < 6; ++position)
            grid[static_cast<std::size_t>(slice)][static_cast<std::size_t>(position)] =
                static_cast<std::int16_t>((side * 31 + slot * 7 + slice * 3 + position) % 256);
        f.SideP(side, slot).RotationGrid = {};
      }
    // Written after the fill, so these are the only values outside 0 to 255.
    for (const Entry& e : c.entries)
      f.s->game.Player(e.side, e.slot).GameRotationGrids[static_cast<std::size_t>(e.slice)][static_cast<std::size_t>(e.position)] =
          e.value;
    CopyRotationPlans(*f.s, f.work);
    // Compares number and order too: one note per held entry, by side and then slot. The visitor's
    // -1 is therefore noted before the home player's 300, though it is listed after it.
    EXPECT_EQ(f.work.notes, c.notes);
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 30; ++slot)
        for (int slice = 1; slice <= 20; ++slice)
          for (int position = 1; position <= 5; ++position) {
            const int v = f.s->game.Player(side, slot).GameRotationGrids[static_cast<std::size_t>(slice)][static_cast<std::size_t>(position)];
            ASSERT_EQ(f.SideP(side, slot).RotationGrid[static_cast<std::size_t>(slice - 1)][static_cast<std::size_t>(position - 1)],
                      std::clamp(v, 0, 255))
                << side << " " << slot << " " << slice << " " << position;
          }
  }
}

// Pairs of cases mark the limits: 28 points log nothing and 30 do, 9/9 field goals nothing and
// 10/10 a line, 5/9 threes nothing and 5/8 a line, 19/20 free throws nothing and 20/21 a line.
TEST(GameNotes, NotableLinesGoToTheHighlightLogInOrder) {
  struct Case {
    StatLine line;
    const char* log;  // the lines logged for the player, "" for none
  } cases[] = {
      {Line(12, 20, 1, 3, 6, 7, 12, 4, 0, 0), "\"Nov 12 VIS Tester 31 Pts, 12 Reb\"\r\n"},
      {Line(15, 30, 2, 4, 8, 9, 20, 12, 0, 6), "\"Nov 12 VIS Tester 40 Pts, 20 Reb, 12 Ast\"\r\n"},
      {Line(3, 9, 0, 0, 2, 2, 1, 1, 5, 6), "\"Nov 12 VIS Tester 6 Bk, 5 St\"\r\n"},
      {Line(14, 20, 0, 0, 0, 0, 1, 1, 0, 0), ""},  // 28 points
      {Line(13, 25, 0, 0, 4, 6, 1, 1, 0, 0), "\"Nov 12 VIS Tester 30 Pts\"\r\n"},
      {Line(10, 10, 0, 0, 0, 0, 0, 0, 0, 0), "\"Nov 12 VIS Tester 10/10 FG\"\r\n"},
      {Line(9, 9, 0, 0, 0, 0, 0, 0, 0, 0), ""},
      {Line(8, 20, 8, 20, 0, 0, 0, 0, 0, 0), "\"Nov 12 VIS Tester 8/20 3pt\"\r\n"},
      {Line(5, 8, 5, 8, 0, 0, 0, 0, 0, 0), "\"Nov 12 VIS Tester 5/8 3pt\"\r\n"},
      {Line(5, 9, 5, 9, 0, 0, 0, 0, 0, 0), ""},
      {Line(0, 1, 0, 0, 19, 20, 0, 0, 0, 0), ""},
      {Line(0, 1, 0, 0, 20, 21, 0, 0, 0, 0), "\"Nov 12 VIS Tester 20/21 FT\"\r\n"},
      {Line(1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 10), "\"Nov 12 VIS Tester 10 Turnovers\"\r\n"},
  };
  for (const Case& c : cases) {
    Finished f;
    f.Team(1).Abbreviation = "VIS";
    PlayerRecord& p = f.Played(1, 1, 6000);
    p.LastName = "Tester";
    // A return day other than 0 would put an "Injured" line into the log, as the next case shows.
    p.InjuryReturnDay = 0;
    p.Stats[2] = c.line;
    GameNotesPass(*f.s, f.work);
    EXPECT_EQ(f.work.highlightBytes, c.log);
  }
}

// Day and team are padded on the left, to two and three characters, which gives the double spaces.
// The quote in the name becomes an apostrophe because the line itself stands in double quotes.
TEST(GameNotes, InjuredEjectedAndTwoLetterTeamsAndQuotes) {
  Finished f;
  f.s->game.SeasonMonth = 5;  // January
  f.s->game.GameDay = 5;
  f.Team(2).Abbreviation = "NY";
  PlayerRecord& p = f.Played(2, 1, 6000);
  p.LastName = "O\"Neil";
  p.InjuryReturnDay = 9;
  f.s->game.Player(2, 1).EjectedFlags = 1;
  GameNotesPass(*f.s, f.work);
  EXPECT_EQ(f.work.highlightBytes, "\"Jan  5  NY O'Neil Injured\"\r\n\"Jan  5  NY O'Neil Ejected\"\r\n");
}

TEST(GameNotes, SuspensionsCountDownAndWinsAndLossesCountOnlyPlayers) {
  Finished f;
  Game& g = f.s->game;
  g.Side(1).GameScores = 90;
  g.Side(2).GameScores = 90;  // a margin under 1 counts as lost
  PlayerRecord& sitting = f.SideP(1, 6);
  sitting.SuspensionGames = 2;
  sitting.GamesWon = sitting.GamesLost = 0;
  // Guards the lower end of the countdown: 0 has to stay 0 and not become -1.
  PlayerRecord& idle = f.SideP(1, 7);
  idle.SuspensionGames = 0;
  PlayerRecord& played = f.Played(1, 1, 6000);
  played.GamesWon = played.GamesLost = 0;
  played.GamesLostByPosition = {};
  // Time at positions 1 and 4 makes the loss count in elements 0 and 3, but only once in his
  // overall losses.
  g.Player(1, 1).PeriodPlayingTimes[4] = 100;
  PlayerRecord& winner = f.Played(2, 1, 6000);
  winner.GamesWon = 0;
  // Replaces the 90 before the pass runs, so the home side wins by 1 and the visitors' margin is
  // -1.
  g.Side(2).GameScores = 91;
  GameNotesPass(*f.s, f.work);
  EXPECT_EQ(sitting.SuspensionGames, 1);
  EXPECT_EQ(sitting.GamesLost, 0);
  EXPECT_EQ(idle.SuspensionGames, 0);
  EXPECT_EQ(played.GamesLost, 1);
  EXPECT_EQ(played.GamesLostByPosition[0], 1);
  EXPECT_EQ(played.GamesLostByPosition[3], 1);
  EXPECT_EQ(played.GamesLostByPosition[1], 0);
  EXPECT_EQ(winner.GamesWon, 1);
}

TEST(GameNotes, LastGameSummaryAndExhibitionsLeaveNothing) {
  Finished f;
  // 17 letters, of which the player's record keeps the first 15.
  f.Team(1).City = "Abcdefghijklmnopq";
  PlayerRecord& p = f.Played(2, 2, 6000);
  p.Stats[2] = Line(7, 12, 2, 3, 4, 4, 8, 5, 0, 0);
  PlayerRecord& released = f.SideP(2, 3);
  released.TeamNumber = static_cast<std::int16_t>(released.TeamNumber + kReleasedTeamOffset);
  released.LastGamePoints = 17;
  // His points come to 2 x 7 + 2 + 4 = 20. The released player is passed over and keeps his 17.
  UpdateLastGameSummary(*f.s, f.work);
  EXPECT_EQ(p.LastGamePoints, 20);
  EXPECT_EQ(p.LastGameRebounds, 8);
  EXPECT_EQ(p.LastGameAssists, 5);
  EXPECT_EQ(p.LastOpponent, "Abcdefghijklmno");
  EXPECT_EQ(released.LastGamePoints, 17);

  // The same steps in an exhibition: the 30 points do not replace the 3 on record, and the
  // highlight is dropped instead of kept for later.
  Finished e;
  e.s->game.GameMode = "E";
  PlayerRecord& q = e.Played(1, 1, 6000);
  q.Stats[2] = Line(15, 20, 0, 0, 0, 0, 0, 0, 0, 0);
  q.LastGamePoints = 3;
  UpdateLastGameSummary(*e.s, e.work);
  AddHighlight(*e.s, "Nov 12 VIS Somebody Buzzer Beater!");
  EXPECT_EQ(q.LastGamePoints, 3);
  EXPECT_EQ(e.s->game.PendingHighlights, "");
}

TEST(InjuryLog, LinesForPlayersWithAnInjuryAndExpiryByReturnDate) {
  struct Case {
    int played, month, day, inactive;
    bool line;
    int monthAfter, dayAfter, inactiveAfter;
  } cases[] = {
      {6000, 4, 2, 99, true, 4, 2, 99},  // hurt until a later date: kept
      {6000, 3, 12, 99, true, 0, 0, 0},  // returns today: cleared with the inactive status
      {6000, 2, 20, 99, true, 0, 0, 99}, // an earlier month: the date goes, the status stays
      {6000, 0, 0, 0, false, 0, 0, 0},   // no injury
  };
  for (const Case& c : cases) {
    Finished f;
    // The stray blanks here and in the first name must not reach the log, which has "VS" and "Al
    // Tester".
    f.Team(1).Abbreviation = " VS";
    PlayerRecord& p = f.Played(1, 1, c.played);
    p.FirstName = "Al ";
    p.LastName = "Tester";
    p.PrimaryPosition = 3;
    // Set in the case without an injury as well, so it is the empty return date that keeps the
    // line out, not the type.
    p.InjuryType = 1;
    p.InjuryReturnMonth = static_cast<std::uint8_t>(c.month);
    p.InjuryReturnDay = static_cast<std::uint8_t>(c.day);
    p.InactiveStatus = static_cast<std::uint8_t>(c.inactive);
    InjuryLogAndExpiry(*f.s, 1, 1, f.work);
    // The line shows the return date as it was before the call, even where the call clears it, so
    // the log text has to be made before the expiry.
    const std::string expected = c.line ? "November 12,VS,SF,Al Tester," +
                                              std::string(c.month == 4 ? "December 2" : c.month == 3 ? "November 12" : "October 20") +
                                              "," + InjuryName(1) + "\r\n"
                                        : "";
    EXPECT_EQ(f.work.injuryBytes, expected);
    EXPECT_EQ(p.InjuryReturnMonth, c.monthAfter);
    EXPECT_EQ(p.InjuryReturnDay, c.dayAfter);
    EXPECT_EQ(p.InactiveStatus, c.inactiveAfter);
  }
}
