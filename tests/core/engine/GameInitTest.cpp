/*
 * Checks how a game is brought from a filled session to its opening jump ball. The usual path is
 * to build a session with MakeTestGame, change the few records or rules a case is about, run
 * InitializeGame and read the results back from the session's Game and its player and team
 * records. Initialisation draws from the session's random stream, so a scripted generator is put
 * in before each run and must be used up by it. The StartGame cases initialise first and then look
 * at the state, the prompts and the calls recorded by a view. A few small helpers, such as
 * LeagueSizeFactorOf and ClampFactor, are also called directly at their limits.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/RecordFile.h"
#include "engine/EraCorrection.h"
#include "session/GameAccess.h"
#include "engine/GameInit.h"
#include "support/RecordingView.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;
using zo::test::RecordingPacer;
using zo::test::RecordingView;
using zo::test::ScriptedRandom;

namespace {

// The three draws of an initialisation: the timeout offset (two) and the FGA goal's.
ScriptedRandom* ScriptInit(Session& s, int first = 3, int second = 1, int goal = 2) {
  // The session takes ownership of the generator, so the raw pointer is fetched before the move
  // and stays good only until the session's generator is replaced. A second call on the same
  // session does that, and a pointer kept from the first call must not be used after it.
  auto rng = std::make_unique<ScriptedRandom>();
  // The queue has to follow the order in which InitializeGame draws. With the defaults the offset
  // becomes 3 - 1 = 2, and the goal's draw is 2.
  rng->N(first, 4).N(second, 4).N(goal, 3);
  ScriptedRandom* raw = rng.get();
  s.random = std::move(rng);
  return raw;
}

// Puts in a new script each time, so a test may initialise the same session repeatedly. The check
// at the end expects all three draws to be taken even in games where the era correction or the FGA
// goal does not apply; making a draw conditional would fail here.
void Initialize(Session& s) {
  ScriptedRandom* rng = ScriptInit(s);
  InitializeGame(s);
  rng->ExpectAllUsed();
}

}  // namespace

TEST(InitializeGame, StartsThePreTipState) {
  auto s = MakeTestGame();
  s->game.Side(1).CoachTypes = "H";
  s->settings.SettingsRecord.AutoSubWhenTired = 1;
  s->settings.SettingsRecord.AutoSubRotationGrid = 1;
  Initialize(*s);
  const Game& g = s->game;
  EXPECT_EQ(g.Period, 1);
  EXPECT_EQ(g.GameClock, 7200);
  EXPECT_EQ(g.ShotClock, 240);
  EXPECT_FALSE(g.GameStarted);
  EXPECT_FALSE(g.GameOver);
  EXPECT_EQ(g.RunTimeoutOffset, 2);  // 3 - 1
  // Side 2 is the home side. Its time zone moves the ticker's start in steps of 12, counted from
  // 1: zone 0 starts at 1, zone 1 at 13, zone 2 at 25.
  EXPECT_EQ(g.TickerSequence, SideTeam(*s, 2).TimeZone * 12 + 1);
  EXPECT_EQ(g.LeagueSizeFactor, 1.0);
  EXPECT_EQ(g.MixedSeasonLeague, 0);
  EXPECT_EQ(g.ManualEntryMode, 0);
  EXPECT_EQ(g.ManualEntryTimeIsDefault, 1);
  for (int side = 1; side <= 2; ++side) {
    const GameSide& gs = g.Side(side);
    // Six entries serve five positions: index 0 is unused, as the matchups {0, 1, 2, 3, 4, 5}
    // below show. The lineup is still empty at this point, and StartGame puts the starters in.
    EXPECT_EQ(gs.OnCourtLineups, (std::array<std::int16_t, 6>{}));
    EXPECT_EQ(gs.TimeoutsLeft, 7);
    EXPECT_EQ(gs.OffensePaces, 2);
    EXPECT_EQ(gs.InsidePlayerCounts, 3);
    EXPECT_EQ(gs.CurrentMatchups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(gs.LastPossessionClocks, 999);
    const TeamRecord& team = SideTeam(*s, side);
    // The cast comes before the division, so a 30-10 team gives 0.75 and not an integer 0. The
    // teams used here need at least one game played: 0-0 would make the expected value NaN, which
    // compares equal to nothing.
    EXPECT_DOUBLE_EQ(gs.SideWinPercentages, static_cast<double>(team.Wins) / (team.Wins + team.Losses));
    for (int slot = 1; slot <= 30; ++slot) {
      EXPECT_EQ(g.Player(side, slot).PlayerEnergy, 100);
      EXPECT_EQ(g.Player(side, slot).BenchTimes, 200);
      EXPECT_EQ(g.Player(side, slot).InsideCoverages, 3);
    }
  }
  // A human side's automatic substitutions follow the preferences; the computer's stay.
  EXPECT_EQ(g.Side(1).AutoSubTiredFlags, 1);
  // The test leaves the foul-trouble preference alone, so this 0 between two flags that are set
  // shows that each flag follows its own preference.
  EXPECT_EQ(g.Side(1).AutoSubFoulTroubleFlags, 0);
  EXPECT_EQ(g.Side(1).UseRotationGridFlags, 1);
  EXPECT_EQ(g.Side(2).AutoSubTiredFlags, 0);
  const PlayerRecord& centre = SidePlayer(*s, 2, 5);
  // Height is kept in inches alone during the game: a player of 6 feet 10 is 6 * 12 + 10 = 82.
  EXPECT_EQ(g.Player(2, 5).PlayerHeights, centre.HeightFeet * 12 + centre.HeightInches);
}

// Each player's rotation grid becomes his game's grid: slice s, position p from the record's
// row s - 1, entry p - 1; the game's unused row 0 and position 0 stay 0.
TEST(InitializeGame, CopiesEveryRotationGridEntryToItsGameSliceAndPosition) {
  auto s = MakeTestGame();
  for (int side = 1; side <= 2; ++side)
    for (int slot : {1, 7, 30}) {
      // Slots 1, 7 and 30 stand for the first, a middle and the last player of a side. The value
      // falls by one from entry to entry, since 5 * slice + p runs from 0 to 99, so all 100
      // entries of a grid differ and a swapped or shifted index shows up. Values lie between 109
      // (side 1, slot 1, last entry) and 244 (side 2, slot 30, first entry): they fit the byte and
      // are never the 0 of an unused cell.
      auto& grid = SidePlayer(*s, side, slot).RotationGrid;
      for (std::size_t slice = 0; slice < 20; ++slice)
        for (std::size_t p = 0; p < 5; ++p) grid[slice][p] = static_cast<std::uint8_t>(200 + side * 7 + slot - 5 * slice - p);
    }
  Initialize(*s);
  for (int side = 1; side <= 2; ++side)
    for (int slot : {1, 7, 30}) {
      const auto& grid = s->game.Player(side, slot).GameRotationGrids;
      for (std::size_t p = 0; p < 6; ++p) EXPECT_EQ(grid[0][p], 0);
      // The game counts slices and positions from 1, the record from 0. Slice 1, position 1 is the
      // record's [0][0], and slice 20, position 5 is its [19][4].
      for (std::size_t slice = 1; slice <= 20; ++slice) {
        EXPECT_EQ(grid[slice][0], 0);
        for (std::size_t p = 1; p <= 5; ++p)
          EXPECT_EQ(grid[slice][p], SidePlayer(*s, side, slot).RotationGrid[slice - 1][p - 1])
              << "side " << side << " slot " << slot << " slice " << slice << " position " << p;
      }
    }
}

// The bench button and the narration name the sides from the start: a name left from the game
// before ("Detroit Bench" in another pair's game) is replaced.
TEST(InitializeGame, NamesTheSidesAfterThisGamesTeams) {
  auto s = MakeTestGame();
  // The two cities need different trimming: "Arlington L" loses a space and its one-letter mark,
  // "Austin " just the trailing space. Cutting a fixed number of characters would spoil one of
  // them.
  SideTeam(*s, 1).City = "Arlington L";
  SideTeam(*s, 2).City = "Austin ";
  for (int side = 1; side <= 2; ++side) s->game.Side(side).NarrationTeamNames = "Detroit";
  Initialize(*s);
  EXPECT_EQ(s->game.Side(1).NarrationTeamNames, "Arlington");
  EXPECT_EQ(s->game.Side(2).NarrationTeamNames, "Austin");
  // Cities that read alike without their marks keep them.
  SideTeam(*s, 2).City = "Arlington C";
  // The first run has already shortened side 1 to "Arlington". The second must start again from
  // the team's city, because the longer form cannot be recovered from the stored name.
  Initialize(*s);
  EXPECT_EQ(s->game.Side(1).NarrationTeamNames, "Arlington L");
  EXPECT_EQ(s->game.Side(2).NarrationTeamNames, "Arlington C");
}

// Plays part of a game by hand, initialises again and expects exactly the state of a fresh
// initialisation: every per-game value is back at its start value. Each entry dirties one
// group; new per-game state gets its entry here.
TEST(InitializeGame, ResetsEveryPerGameValue) {
  auto s = MakeTestGame();
  Initialize(*s);
  // A copy, not a reference: the same Game object is dirtied and initialised again below, and a
  // reference would compare it with itself.
  const Game fresh = s->game;
  // Player statistics live in the roster records, outside Game, so the copy above does not cover
  // them. These two players are the ones whose records the entries at the end of the list change.
  std::array<PlayerRecord, 2> freshStarters = {SidePlayer(*s, 1, 1), SidePlayer(*s, 2, 3)};

  // An entry proves something only if it writes a value that differs from the start value. Writing
  // 7 to TimeoutsLeft, for instance, would pass even if the field were never reset.
  const std::vector<std::function<void(Session&)>> dirty = {
      [](Session& x) { x.game.Period = 4; x.game.GameClock = 17; x.game.ShotClock = 3; },
      [](Session& x) { x.game.GameOver = true; x.game.GameStarted = true; },
      [](Session& x) { x.game.Side(1).GameScores = 88; x.game.Side(2).PeriodScores[3] = 30; },
      [](Session& x) { x.game.Side(2).TeamFouls = 5; x.game.Side(1).TimeoutsLeft = 0; },
      [](Session& x) { x.game.Side(1).PeriodTimeouts[2] = 2; x.game.Side(2).TimeoutsByClockBucket[4] = 1; },
      [](Session& x) { x.game.Side(1).OnCourtLineups = {0, 3, 4, 5, 6, 7}; },
      [](Session& x) { x.game.Side(2).CurrentMatchups = {0, 2, 1, 3, 4, 5}; x.game.Side(2).DefensiveMatchups[1] = 5; },
      [](Session& x) { x.game.Side(1).JumpBallPlayers = 5; x.game.PossessionArrow = 2; x.game.JumpBallSide = 1; },
      [](Session& x) { x.game.Side(2).DefensePressures = 3; x.game.Side(2).DefenseTypes = 2; },
      [](Session& x) { x.game.Side(1).OffensePaces = 4; x.game.Side(1).InsidePlayerCounts = 1; },
      [](Session& x) { x.game.Side(1).LastShotFlags = 1; x.game.Side(2).QuickFoulChoices = 2; x.game.Side(1).StealFoulFlags = 1; },
      [](Session& x) { x.game.Side(2).TimeoutAfterScoreFlags = 1; x.game.Side(1).TimeoutAfterPossessionFlags = 1; },
      [](Session& x) { x.game.Side(1).BiggestLeads = 12; x.game.Side(2).FastbreakPoints = 9; x.game.Side(1).TeamRebounds = 4; },
      [](Session& x) { x.game.Side(2).TeamTurnovers = 2; x.game.Side(2).TurnoverTally = 15; x.game.Side(1).TeamTechnicals = 1; },
      [](Session& x) { x.game.Side(1).ReboundPassOutPoints = 230; x.game.Side(2).FastBreakPaintPoints = 6; },
      [](Session& x) { x.game.Side(1).IllegalDefenseCounts = 1; x.game.Side(2).QuickPassCounts = 3; },
      [](Session& x) { x.game.Side(1).TimeSinceLastScore = 400; x.game.Side(2).LastPossessionClocks = 20; },
      [](Session& x) { x.game.Side(1).PeriodFieldGoalsMade[2] = 9; x.game.Side(2).PeriodFieldGoalsAttempted[1] = 20; },
      [](Session& x) { x.game.Side(2).HalftimeScores = 50; x.game.Side(1).TimeoutFocuses = "Defense"; },
      [](Session& x) { x.game.Side(1).TeamGameStatLines.FieldGoalsAttempted = 80; x.game.Side(2).TeamGameStatLines.Disqualifications = 1; },
      [](Session& x) { x.game.Side(2).PlayKindCounts[3] = 9; x.game.Side(1).DefenseTypeUsageCounts[1] = 4; },
      [](Session& x) { x.game.Side(2).PressureUsageCounts[2] = 3; x.game.Side(1).HelpUsageCounts[4] = 2; },
      [](Session& x) { x.game.Side(1).CoverageUsageCounts[3][5][2] = 6; },
      [](Session& x) { x.game.Side(1).OffenseCrashBoards = 1; x.game.Side(2).DefenseCrashBoards = 2; },
      [](Session& x) {
        GamePlayer& p = x.game.Player(1, 2);
        p.PlayerEnergy = 40; p.PlayingTimes = 9000; p.FatigueTimes = 3000; p.BenchTimes = 5;
      },
      [](Session& x) {
        GamePlayer& p = x.game.Player(2, 7);
        p.ShootingStreaks = -3; p.PlusMinus = 11; p.InGameInjuries = 2; p.EjectedFlags = 1;
      },
      [](Session& x) {
        GamePlayer& p = x.game.Player(2, 1);
        p.DefensiveReboundChances = 4; p.OffensiveReboundChances = 3; p.OnCourtAssists = 2;
        p.DefensivePossessionCounts = 40; p.OffensivePossessionCounts = 41; p.PeriodPoints[2] = 7;
        p.PeriodPlayingTimes[5] = 28800;  // the last game's minutes at center
      },
      [](Session& x) {
        GamePlayer& p = x.game.Player(1, 4);
        p.CurrentPeriodPoints = 8; p.HalfFirstPeriodRebounds = 3; p.BestPeriodAssists = 4; p.BestHalfSteals = 2;
      },
      [](Session& x) { x.game.Player(1, 3).PreferredPositionings = 2; },
      [](Session& x) { x.game.Player(2, 4).LastGameRemarked = 1; x.game.MoveUpStolen = 1; },
      [](Session& x) { x.game.ScoringRunSide = 2; x.game.ScoringRunPoints = 9; x.game.LeadChanges = {4, 1}; x.game.TimesTied = 3; },
      [](Session& x) { x.game.GameEventCount = 140; x.game.PlayHistoryIndex = 90; x.game.ShownPlayCount = 80; x.game.ShownLineCount = 9; },
      [](Session& x) {
        x.game.GameEventLog[3].Detail = "a long detail of the event";
        x.game.GameEventLog[3].Period = 2;
        x.game.ScoringLog[5].Points = 20;
        x.game.ScoringLog[5].ShotLetter = 'K';
      },
      [](Session& x) {
        // One field on each of these rows: a row is emptied whichever of its fields was written.
        std::vector<GameEventRecord>& log = x.game.GameEventLog;
        // The last row is dirtied as well, so a clearing loop that stops at the number of events
        // logged, or one row early, is caught.
        log[10].ClockText = "1:00"; log[11].TeamAbbreviation = "ASH"; log[12].PlayerName = "Okafor";
        log[13].PlayKind = "drive"; log[14].EventCode = "G"; log[15].ScoreText = " 10-8";
        log[16].Detail = "A:Ruiz"; log[17].Period = 3; log.back().Detail = "the last row";
      },
      [](Session& x) { x.game.BlowoutRemarkMade = 1; x.game.CloseGameNoted = 1; x.game.ScoringLogCount = 30; },
      [](Session& x) { x.game.InboundSpot = 3; x.game.MoveUpFlags[0] = 1; x.game.FreeThrowsAwarded = 2; x.game.FreeThrowsTaken = 1; },
      [](Session& x) { x.game.Play.OffenseKeepsBall = 1; x.game.Play.FlagrantFoulLevel = 2; x.game.Play.BallPassedOut = 1; },
      [](Session& x) { x.game.Play.DeadBallAfterPlay = 1; x.game.Play.AssisterSlot = 4; x.game.Play.PassOrigin = {3, 1}; },
      [](Session& x) { x.game.Play.PlayOptionHandler = 2; x.game.Play.PlayOptionPartner = 3; },
      [](Session& x) { x.game.PassCommandUsed = 1; x.game.QuickPasserSlot = 4; x.game.QuickPassTarget = 2; x.game.AlleyOopCall = 1; },
      [](Session& x) { x.game.PossessionPassCounts = {2, 1}; x.game.Play.PassTurnover = 1; x.game.Play.PassFoul = 1; x.game.CustomPlayCall = 5; },
      [](Session& x) { x.game.SecondChancePending = 1; x.game.NoShotPlay = 1; x.game.PlayFinished = 1; x.game.MoveUpOutOfBounds = 1; },
      [](Session& x) { x.game.AmbienceLevel = 0.3; x.game.PlayLinesShowing = 1; x.game.FinalScoreSpoken = 1; x.game.PeriodEndRemarkFlags = {1, 1}; },
      [](Session& x) { x.game.LastShotRemarkMade = 1; x.game.CannotFoulRemarkFlags[1] = 1; x.game.WordsExchangedCount = 2; },
      [](Session& x) { x.game.RegainAfterTurnover = 1; x.game.LastSubstitutionClock = 300; x.game.NextPlayRequested = 1; },
      [](Session& x) { x.game.PoorShooterSlot = 6; x.game.OutletPasserSlot = 2; x.game.OutletPasserName = "Varnell"; x.game.SelectedMatchupRow = 3; },
      [](Session& x) { x.game.TechnicalNotes = "T"; x.game.EjectionNotes = "E"; x.game.FlagrantFoulNotes = "F"; x.game.InjuryDuration = "2 games"; },
      [](Session& x) { x.game.ScoreSpeech = "a"; x.game.FoulSpeech = "b"; x.game.PeriodEndSpeech = "c"; x.game.FinalScoreSpeech = "d"; },
      [](Session& x) { x.game.SubstitutionSpeech = "e"; x.game.PossessionSpeech = "f"; },
      [](Session& x) { x.game.FilmPlayCount = 200; x.game.BoxSaved = 1; x.game.BoxSentOnce = 1; x.game.StatisticianUsed = 1; },
      [](Session& x) { x.game.BlowoutFlag = 1; x.game.ScoreMargin = 31; x.game.CrunchTimeFlag = 1; },
      [](Session& x) { x.game.TimeoutPending = 1; x.game.LastPlayKind = "DRIVE"; x.game.ImportedBoxTotals = true; },
      [](Session& x) { x.game.EraShootingFactor = 0.5; x.game.FgaGoalFactor = 2; x.game.LeagueSizeFactor = 3; x.game.MixedSeasonLeague = 1; },
      [](Session& x) { x.game.LocalSide = 2; x.game.ManualEntryTimeIsDefault = 0; x.game.ManualEntryResultCode = "G"; },
      [](Session& x) { x.game.Lines.PlayByPlayTipLines[3] = 1; x.game.Lines.LineSides[4] = 2; x.game.Lines.PlayByPlaySpeechCodes[2] = 89; },
      [](Session& x) { x.game.Lines.PlayByPlaySpeechLines[2] = "spoken"; x.game.Lines.PlayByPlayTeamSoundSides[5] = 2; },
      [](Session& x) { x.game.Player(1, 6).GameRotationGrids[4][2] = 9; x.game.Player(2, 2).PlayerHeights = 1; },
      // The players' current-game statistics and counters, and the teams' game possessions.
      [](Session& x) {
        // Index 2 of the statistics arrays is the line of the current game, which a new game
        // empties. Index 1, the replayed season, must survive, so it is not touched here.
        PlayerRecord& p = SidePlayer(x, 1, 1);
        p.Stats[2].FieldGoalsMade = 9; p.Stats[2].GamesStarted = 1; p.HomeStats[2].Assists = 3; p.RoadStats[2].Steals = 2;
        p.ShotCounts[1][4] = 6; p.GameMinutesByPosition[2] = 30; p.SeasonBoxCounters[1][1] = 2; p.FlagrantFouls[1] = 1;
        p.GameOpponentFga = 12; p.GameOpponentFgm = 5;
      },
      [](Session& x) { SidePlayer(x, 2, 3).Stats[2].PersonalFouls = 6; },
      [](Session& x) { SideTeam(x, 1).TurnoverPctBases[1] = 97; SideTeam(x, 2).TurnoverPctBases[3] = 96; },
  };
  // All entries are applied before a single initialisation. Two entries that write the same field
  // would hide each other, so a new one should use a field that no other entry has.
  for (const auto& change : dirty) change(*s);
  Initialize(*s);
  // This comparison decides the test. The narrower ones after it repeat parts of it so that a
  // failure names the side, the slot or the block that kept an old value; they run even when this
  // one fails, because EXPECT does not end the test.
  EXPECT_TRUE(s->game == fresh);
  for (int side = 1; side <= 2; ++side) {
    EXPECT_TRUE(s->game.Side(side) == fresh.Side(side)) << "side " << side;
    // Starts at slot 0, which holds no player, so a stray write to the unused entry is noticed
    // too.
    for (int slot = 0; slot < kGameSlots; ++slot)
      EXPECT_TRUE(s->game.Player(side, slot) == fresh.Player(side, slot)) << "side " << side << " slot " << slot;
  }
  EXPECT_TRUE(s->game.Play == fresh.Play);
  EXPECT_TRUE(s->game.Lines == fresh.Lines);
  // Records are compared in their encoded form, so a difference in any field that EncodeRecord
  // writes out fails the check, including fields this test never mentions.
  EXPECT_EQ(EncodeRecord(SidePlayer(*s, 1, 1)), EncodeRecord(freshStarters[0]));
  EXPECT_EQ(EncodeRecord(SidePlayer(*s, 2, 3)), EncodeRecord(freshStarters[1]));
  EXPECT_EQ(SideTeam(*s, 1).TurnoverPctBases[1], 0);
  EXPECT_EQ(SideTeam(*s, 2).TurnoverPctBases[3], 0);
}

TEST(InitializeGame, KeepsTheStandingDefenseCopiesAndTheCallersChoices) {
  auto s = MakeTestGame();
  Game& g = s->game;
  // The values set here all differ from the start values, which are 3 for coverages and 0 for
  // double teams and help. That makes the order inside InitializeGame visible: if the live
  // settings were reset before being copied, BaseOutsideCoverages would come out as 3 instead of
  // 5.
  g.Player(1, 4).OutsideCoverages = 5;
  g.Player(2, 2).ThreeDoubleTeams = 1;
  g.Side(2).HelpDefenses = 3;
  g.Side(1).CoachTypes = "H";
  g.QuickPlayMode = 1;
  g.Calibration.MarginPlays = 77;
  Initialize(*s);
  // The standing copies hold the settings in force before the call; the live ones start over.
  EXPECT_EQ(g.Player(1, 4).BaseOutsideCoverages, 5);
  EXPECT_EQ(g.Player(1, 4).OutsideCoverages, 3);
  EXPECT_EQ(g.Player(2, 2).BaseThreeDoubleTeams, 1);
  EXPECT_EQ(g.Player(2, 2).ThreeDoubleTeams, 0);
  EXPECT_EQ(g.Side(2).BaseHelpDefenses, 3);
  EXPECT_EQ(g.Side(2).HelpDefenses, 0);
  EXPECT_EQ(g.Side(1).CoachTypes, "H");
  EXPECT_EQ(g.QuickPlayMode, 1);
  EXPECT_EQ(g.Calibration.MarginPlays, 77);  // kept across games
}

// The label shares the StatLine with the numbers, so emptying the line by assigning a new StatLine
// would lose it. The reference p stays tied to the session's record, which is why the values can
// be read through it after the call.
TEST(InitializeGame, PlayersCurrentGameLinesClearButKeepTheirLabels) {
  auto s = MakeTestGame();
  PlayerRecord& p = SidePlayer(*s, 2, 4);
  p.Stats[2].Label = "game line";
  p.Stats[2].Rebounds = 12;
  p.Stats[1].Rebounds = 300;
  Initialize(*s);
  EXPECT_EQ(p.Stats[2].Rebounds, 0);
  EXPECT_EQ(p.Stats[2].Label, "game line");
  EXPECT_EQ(p.Stats[1].Rebounds, 300);  // the replay season is not the game's
}

TEST(InitializeGame, InjuryReturnDateDecidesWhoIsFit) {
  struct Case {
    int returnMonth, returnDay;
    std::int16_t flagBefore, expect;
  };
  // The game is on season month 5, day 15.
  const Case cases[] = {{5, 15, 0, 0}, {5, 16, 0, 1}, {6, 1, 0, 1}, {4, 30, 0, 0}, {0, 0, 1, 1}};
  // The month is compared before the day: 6/1 is still out although 1 is less than 15, and 4/30 is
  // fit although 30 is more. A player is fit on the return day itself, 5/15. With no date, 0/0, a
  // flag that was already set stays set. Each case gets its own session so that no flag carries
  // over.
  for (const Case& c : cases) {
    auto s = MakeTestGame();
    SidePlayer(*s, 1, 7).InjuryReturnMonth = static_cast<std::uint8_t>(c.returnMonth);
    SidePlayer(*s, 1, 7).InjuryReturnDay = static_cast<std::uint8_t>(c.returnDay);
    InactiveFlag(*s, 1, 7) = c.flagBefore;
    Initialize(*s);
    EXPECT_EQ(InactiveFlag(*s, 1, 7), c.expect) << c.returnMonth << "/" << c.returnDay;
  }
}

TEST(InitializeGame, PassingBaselineWeighsOwnPlayersByRealMinutes) {
  auto s = MakeTestGame();
  RosterBlock& block = s->Rosters[1];
  // Clears every weight first, so that just the three players set below can affect side 1.
  for (int slot = 1; slot <= 30; ++slot) block[slot].Stats[0].Minutes = 0;
  block[1].Stats[0].Minutes = 1000;
  block[1].PassingRating = 8;
  block[2].Stats[0].Minutes = 999;
  block[2].PassingRating = 4;
  block[3].Stats[0].Minutes = 3000;  // another team's player: not counted
  block[3].TeamNumber = 77;
  // With no minutes at all on side 2 the baseline must be a plain 0.0; an unguarded 0 / 0 would
  // give NaN and fail the comparison.
  for (int slot = 1; slot <= 30; ++slot) s->Rosters[2][slot].Stats[0].Minutes = 0;
  Initialize(*s);
  // The weights are 1000 * 8 + 999 * 4 = 11996. The divisor is 2000, one more than the 1999
  // minutes counted, so the result is 5.998 * 5 = 29.99, where a plain average would give about
  // 30.01. Counting slot 3 as well would move it much further.
  EXPECT_DOUBLE_EQ(s->game.Side(1).BaselinePassing, (1000.0 * 8 + 999.0 * 4) / 2000.0 * 5);
  EXPECT_EQ(s->game.Side(2).BaselinePassing, 0.0);
}

TEST(InitializeGame, NeutralCourtComesFromTheRulesAfterTheSpread) {
  auto s = MakeTestGame();
  SideTeam(*s, 1).PowerRating = 5;
  SideTeam(*s, 2).PowerRating = 5;
  s->game.NeutralCourt = true;  // the caller's choice counts for the spread only
  Initialize(*s);
  EXPECT_EQ(s->game.PointSpread, 0.0);
  EXPECT_EQ(s->game.SpreadFavorite, 0);
  EXPECT_FALSE(s->game.NeutralCourt);
  s->league.RulesRecord.NeutralCourts = 1;
  Initialize(*s);
  EXPECT_TRUE(s->game.NeutralCourt);

  // A scheduled game marked neutral.
  s->league.RulesRecord.NeutralCourts = 0;
  // Schedule entries count from 1, so three games need four rows, and index 3 is the last one that
  // may be read.
  s->league.ScheduleTable.resize(4);
  s->league.ScheduleCount = 3;
  s->league.ScheduleTable[3].NeutralCourt = 1;
  s->league.ScheduleIndex = 3;
  Initialize(*s);
  EXPECT_TRUE(s->game.NeutralCourt);
  s->league.ScheduleIndex = 9;  // past the schedule: no entry to read
  Initialize(*s);
  EXPECT_FALSE(s->game.NeutralCourt);
}

TEST(InitializeGame, ManualEntryInternetSideAndShotClockLabels) {
  auto s = MakeTestGame();
  RecordingView view;
  s->view = &view;
  s->league.RulesRecord.ManualEntryAtStart = 1;
  s->league.RulesRecord.AllowManualEntry = 1;
  s->league.RulesRecord.ShotClockSeconds = 0;
  s->game.InternetClient = true;
  s->game.RemoteClientSide = 2;
  Initialize(*s);
  EXPECT_EQ(s->game.ManualEntryMode, 1);
  EXPECT_EQ(s->game.LocalSide, 2);
  EXPECT_EQ(s->game.ShotClock, 0);
  EXPECT_TRUE(view.Called("ShotClock hidden"));
  EXPECT_TRUE(view.Called("ResetNarrationPanel"));
  EXPECT_TRUE(view.Called("ClearReplayList"));

  // A second view starts with an empty call list, so the missing ResetNarrationPanel can be told
  // from the one recorded in the first run.
  RecordingView quiet;
  s->view = &quiet;
  s->game.QuickPlayMode = 1;  // instant: the narration panel is left alone
  Initialize(*s);
  EXPECT_FALSE(quiet.Called("ResetNarrationPanel"));
  EXPECT_TRUE(quiet.Called("ClearReplayList"));
}

TEST(InitializeGame, ComputerSidesSetTheirActiveRosterOnlyUnderALimit) {
  auto s = MakeTestGame();
  std::vector<int> sides;
  // The list collects calls over both runs. The final {1} therefore also depends on the first run,
  // without a limit, having added nothing. Side 2 is missing from it because a human coaches that
  // side.
  s->services.SetComputerActiveRoster = [&](Session&, int side) { sides.push_back(side); };
  s->game.Side(2).CoachTypes = "H";
  Initialize(*s);
  EXPECT_TRUE(sides.empty());
  s->league.RulesRecord.ActiveRosterLimit = 12;
  Initialize(*s);
  EXPECT_EQ(sides, std::vector<int>{1});
}

TEST(LeagueSize, FactorAndItsGuards) {
  EXPECT_NEAR(LeagueSizeFactorOf(1, 29, 30), 1.1546666, 1e-6);
  EXPECT_EQ(LeagueSizeFactorOf(1, 30, 30), 1.0);
  // The team counts differ here, 30 against 20, so it is the 0 in the first argument that keeps
  // the factor at 1.0.
  EXPECT_EQ(LeagueSizeFactorOf(0, 30, 20), 1.0);
  EXPECT_EQ(LeagueSizeFactorOf(1, 30, 0), 1.0);  // a league without teams: nothing to divide by
}

TEST(MixedSeasons, TeamsAndOwnPlayersOfOtherSeasons) {
  auto s = MakeTestGame();
  EXPECT_EQ(MixedSeasonLeagueOf(*s), 0);
  SidePlayer(*s, 1, 9).TeamNumber = 55;  // not the side's own player: his year does not count
  SidePlayer(*s, 1, 9).SeasonYear = 1999;
  EXPECT_EQ(MixedSeasonLeagueOf(*s), 0);
  // Same slot and same year as before, but this player still belongs to his side's team, and that
  // alone turns the result to 1.
  SidePlayer(*s, 2, 9).SeasonYear = 1999;
  EXPECT_EQ(MixedSeasonLeagueOf(*s), 1);
  // Each change is taken back before the next check. Otherwise the 1 expected below could come
  // from this player and say nothing about the team table.
  SidePlayer(*s, 2, 9).SeasonYear = 2020;
  s->league.TeamTable[5].SeasonYear = 1988;
  EXPECT_EQ(MixedSeasonLeagueOf(*s), 1);
  s->league.TeamTable[5].SeasonYear = 2020;
  // Outside the years that are counted, at both ends; the ends themselves count.
  for (const auto& [year, mixed] : {std::pair{3000, 0}, {1849, 0}, {2101, 0}, {1850, 1}, {2100, 1}}) {
    SidePlayer(*s, 2, 9).SeasonYear = year;
    EXPECT_EQ(MixedSeasonLeagueOf(*s), mixed) << year;
  }
}

// ---- era and pace correction ----

// The test league replays its season at 88 attempts (35 threes, 12 made; 40 field goals),
// 22 free throws, 14 turnovers, 8 steals and 5 blocks a game against an era row of 88.4
// attempts (34.1 threes, 12.2 made; 41.2 field goals), 23.1 free throws, 13.4 turnovers,
// 7.6 steals and 4.9 blocks.
TEST(EraCorrection, FactorsFromTheEraRowOfTheHomeSeason) {
  auto s = MakeTestGame();
  Initialize(*s);
  const Game& g = s->game;
  EXPECT_EQ(g.EraShootingFactor, 0.93);    // the league shoots twos far better: clamped
  EXPECT_EQ(g.EraThreePointFactor, 1.07);  // and threes worse: clamped
  // Turnovers, free throws, steals and blocks are compared per field goal attempt, era over
  // league. Turnovers: (13.4 / 88.4) / (14 / 88) = 0.9528, cubed 0.8650. Free throws: (23.1 /
  // 88.4) / (22 / 88) = 1.0452, cubed 1.1420.
  EXPECT_NEAR(g.EraTurnoverFactor, 0.8650106, 1e-6);
  EXPECT_NEAR(g.EraFoulFactor, 1.1419816, 1e-6);
  // Steals and blocks are squared, not cubed. Steals: (7.6 / 88.4) / (8 / 88) = 0.9457, squared
  // 0.8944. Blocks: (4.9 / 88.4) / (5 / 88) = 0.9756, squared 0.9517.
  EXPECT_NEAR(g.EraStealFactor, 0.8943510, 1e-6);
  EXPECT_NEAR(g.EraBlockFactor, 0.9517283, 1e-6);
  EXPECT_NEAR(g.FgaGoalFactor, 0.9775793, 1e-6);
}

TEST(EraCorrection, CasesThatKeepFactorsAtOne) {
  struct Case {
    const char* what;
    std::function<void(Session&)> set;
    bool rates, steals, goal;  // which factors move off 1.0
  };
  // The two type W cases show that the switches are separate: a visitor of that type turns off the
  // rates and keeps the goal, a home team of that type does the reverse.
  const Case cases[] = {
      {"exhibition", [](Session& x) { x.game.GameMode = "E"; }, false, false, false},
      {"mixed seasons", [](Session& x) { x.league.TeamTable[6].SeasonYear = 1990; }, false, false, false},
      {"visitor of type W", [](Session& x) { SideTeam(x, 1).TeamType = "W"; }, false, false, true},
      {"home of type W", [](Session& x) { SideTeam(x, 2).TeamType = "W"; }, true, true, false},
      {"no games played",
       [](Session& x) {
         for (auto& t : x.league.TeamTable) t.Wins = t.Losses = 0;
       },
       false, false, false},
      {"few attempts",
       [](Session& x) {
         // One league team with 300 two-point attempts: enough for the rates, not for steals.
         for (int team = 1; team <= 8; ++team) {
           // All eight teams get the same line, but teams 2 to 8 leave the league, so team 1 alone
           // counts: 400 - 100 = 300 two-point attempts.
           TeamRecord& t = x.league.TeamTable[static_cast<std::size_t>(team)];
           if (team > 1) t.InLeague = 0;
           StatLine& l = t.Stats[0];
           l.FieldGoalsAttempted = 400, l.ThreesAttempted = 100, l.FieldGoalsMade = 180, l.ThreesMade = 30;
           l.Turnovers = 60, l.PersonalFouls = 80, l.Steals = 60, l.Blocks = 60;
         }
       },
       true, false, true},
  };
  for (const Case& c : cases) {
    auto s = MakeTestGame();
    c.set(*s);
    Initialize(*s);
    const Game& g = s->game;
    EXPECT_EQ(g.EraShootingFactor != 1.0, c.rates) << c.what;
    EXPECT_EQ(g.EraTurnoverFactor != 1.0, c.rates) << c.what;
    EXPECT_EQ(g.EraStealFactor != 1.0, c.steals) << c.what;
    EXPECT_EQ(g.EraBlockFactor != 1.0, c.steals) << c.what;
    EXPECT_EQ(g.FgaGoalFactor != 1.0, c.goal) << c.what;
  }
}

TEST(EraCorrection, SeasonOutsideTheTableTakesTheNearestFilledSeason) {
  auto in = MakeTestGame();
  Initialize(*in);
  auto out = MakeTestGame();
  // Rows without a season keep their 0. The players move to 3000 too, and since that year lies
  // outside 1850 to 2100 it does not count as a mixed season, which would switch the correction
  // off and leave every factor at 1.0.
  for (auto& t : out->league.TeamTable) t.SeasonYear = t.SeasonYear ? 3000 : 0;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) SidePlayer(*out, side, slot).SeasonYear = 3000;
  Initialize(*out);
  // Exact equality is intended: both games should read the same era row and do the same arithmetic
  // on it.
  EXPECT_EQ(out->game.EraShootingFactor, in->game.EraShootingFactor);
  EXPECT_EQ(out->game.EraBlockFactor, in->game.EraBlockFactor);
  EXPECT_EQ(out->game.FgaGoalFactor, in->game.FgaGoalFactor);
}

TEST(EraCorrection, ALeagueWithoutFreeThrowsEndsTheCorrectionThere) {
  auto s = MakeTestGame();
  for (auto& t : s->league.TeamTable) t.Stats[0].FreeThrowsAttempted = 0;
  Initialize(*s);
  EXPECT_EQ(s->game.EraShootingFactor, 0.93);  // set before the free-throw rate
  EXPECT_NEAR(s->game.EraTurnoverFactor, 0.8650106, 1e-6);
  // The correction ends at the missing rate instead of skipping it, so steals and blocks, which
  // come later, also stay at 1.0 although their own numbers are fine. Moving them ahead of the
  // free throws would change this result.
  EXPECT_EQ(s->game.EraFoulFactor, 1.0);
  EXPECT_EQ(s->game.EraStealFactor, 1.0);
  EXPECT_EQ(s->game.EraBlockFactor, 1.0);
}

TEST(EraCorrection, TurnoversCarryTheLeagueSizeAndClampsAreInclusive) {
  auto s = MakeTestGame();
  s->league.Structure.HistoricalTeamCount = 29;
  s->league.Structure.LeagueTeamCount = 30;
  Initialize(*s);
  EXPECT_NEAR(s->game.LeagueSizeFactor, 1.1546667, 1e-6);
  EXPECT_EQ(s->game.EraTurnoverFactor, 1.25);  // (0.953 * 1.155)^3 = 1.29, clamped
  // The arguments are the value, the lower bound and the upper bound. A value on a bound comes
  // back unchanged, and one just above, 1.0700001, comes back as the bound itself.
  EXPECT_EQ(ClampFactor(1.07, 0.93, 1.07), 1.07);
  EXPECT_EQ(ClampFactor(0.93, 0.93, 1.07), 0.93);
  EXPECT_EQ(ClampFactor(1.0700001, 0.93, 1.07), 1.07);
}

TEST(EraCorrection, FgaGoalNeedsAsManyTeamGamesAsItsDraw) {
  // One team-game in the league: the goal applies only when the draw is 1.
  for (int draw : {1, 2}) {
    auto s = MakeTestGame();
    for (int team = 1; team <= 8; ++team) {
      TeamRecord& t = s->league.TeamTable[static_cast<std::size_t>(team)];
      t.Wins = team == 1 ? 1 : 0;
      t.Losses = 0;
    }
    // Scripts the draws directly because Initialize always uses 2 for the goal. With one team-game
    // in the league, a draw of 1 is met (1 >= 1) and a draw of 2 is not. The first two draws, 1
    // and 1, just give a timeout offset of 0.
    ScriptedRandom* rng = ScriptInit(*s, 1, 1, draw);
    InitializeGame(*s);
    rng->ExpectAllUsed();
    EXPECT_EQ(s->game.FgaGoalFactor != 1.0, draw == 1) << "draw " << draw;
  }
}

// ---- game start ----

TEST(StartGame, OpensPlayAtTheFirstJumpBall) {
  auto s = MakeTestGame({.lineups = false});
  RecordingView view;
  s->view = &view;
  Initialize(*s);
  StartGame(*s);
  const Game& g = s->game;
  EXPECT_TRUE(g.GameSessionOpen);
  EXPECT_EQ(g.GameState, "JUMPBALL-1");
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.DefenseSide, 1);
  EXPECT_EQ(g.PromptedSide, 1);
  EXPECT_EQ(g.Side(1).OnCourtLineups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));  // the starters
  EXPECT_TRUE(view.Called("SetPrompt Click 'Continue' To Begin Game."));
  EXPECT_TRUE(view.Called("Strategy enabled"));
  EXPECT_TRUE(view.Called("HidePauseButton"));
  EXPECT_FALSE(view.Called("Continue disabled"));
}

TEST(StartGame, QuickPlayTouchesNoScreenAndAFinishedGameStaysFinished) {
  auto s = MakeTestGame();
  RecordingView view;
  s->view = &view;
  Initialize(*s);
  // Initialisation makes view calls of its own, such as ClearReplayList, even in quick play.
  // Without this the list would not be empty after StartGame.
  view.calls.clear();
  s->game.QuickPlayMode = 1;
  StartGame(*s);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(s->game.GameState, "JUMPBALL-1");

  s->game.GameOver = true;
  s->game.GameState = "OFFENSE";
  // The first StartGame opened the session, so the flag is taken down and the state changed by
  // hand; a second start that did anything would overwrite both.
  s->game.GameSessionOpen = false;
  StartGame(*s);
  EXPECT_EQ(s->game.GameState, "OFFENSE");
  EXPECT_FALSE(s->game.GameSessionOpen);
}

TEST(StartGame, InternetClientIsPromptedFirst) {
  auto s = MakeTestGame();
  RecordingView view;
  s->view = &view;
  s->game.InternetHost = true;
  s->game.RemoteHostSide = 1;
  s->game.RemoteClientSide = 2;
  Initialize(*s);
  StartGame(*s);
  // An ordinary start prompts side 1. Here the prompt goes to the remote client's side, and
  // Continue is disabled on the host's screen.
  EXPECT_EQ(s->game.PromptedSide, 2);
  EXPECT_TRUE(view.Called("Continue disabled"));
}

TEST(StartGame, AWatchedComputerGameWaitsForStart) {
  auto s = MakeTestGame();
  RecordingView view;
  RecordingPacer pacer;
  // Stands in for the user pressing Start: once the wait begins the button goes away, and with it
  // the condition that StartGame waits on.
  pacer.onWait = [&] { view.startShown = false; };
  s->view = &view;
  s->pacer = &pacer;
  s->settings.SettingsRecord.ViewComputerGames = 1;
  s->game.QuickPlayMode = 1;
  Initialize(*s);
  StartGame(*s);
  EXPECT_EQ(s->game.OffenseSide, 1);
  EXPECT_EQ(s->game.DefenseSide, 2);
  // The caller asked for quick play, but a watched game has to run on screen, so StartGame takes
  // the mode back. Offense and defense are also the other way round from the ordinary start, where
  // side 2 has the offense.
  EXPECT_EQ(s->game.QuickPlayMode, 0);
  EXPECT_EQ(s->game.SimulateToTarget, "NONE");
  EXPECT_TRUE(view.Called("ShowStartButton"));
  EXPECT_TRUE(view.Called("PlayFrames hidden"));
  EXPECT_EQ(pacer.conditionalWaits, 1);
  EXPECT_TRUE(pacer.conditionHeld);  // it waited while Start was shown
  EXPECT_FALSE(view.StartButtonShown());
}
