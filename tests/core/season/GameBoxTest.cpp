#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "season/GameBox.h"
#include "support/TestGame.h"
#include "../data/LeagueFileTestUtil.h"

using namespace zo;

namespace {

const BoxSaveStamp kStamp{"11-20-2025", "2025 Edition 12-9-2025"};

// The players' record numbers, as a team load gives them.
void NumberPlayers(Session& s) {
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 12; ++slot)
      s.Rosters[static_cast<std::size_t>(side)][slot].RecordNumber = static_cast<std::int16_t>(side * 100 + slot);
}

// A game in the third period with something in every group the record keeps.
std::unique_ptr<Session> GameInProgress() {
  auto s = test::MakeTestGame();
  Game& g = s->game;
  g.GameSessionOpen = true;
  g.Period = 3;
  g.GameClock = 3070;
  g.ShotClock = 140;
  g.GameState = "OFFENSE";
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.PromptedSide = 2;
  g.ResultCode = "G3";
  g.PreviousResultCode = "REB";
  g.Play.BallHandlerSlot = 4;
  g.SeasonMonth = 3;
  g.GameDay = 5;
  g.GameYear = 2020;
  g.TimesTied = 4;
  g.LeadChanges[0] = 6;
  g.PossessionArrow = 2;
  g.OpeningTipWinner = 2;
  g.JumpBallWinner = 1;
  g.InboundSpot = 3;
  g.MoveUpFlags[0] = 1;
  g.TickerSequence = 9;
  g.ScoringRunSide = 1;
  g.ScoringRunPoints = 7;
  g.NeutralCourt = true;
  g.InjuryNotes = "Ward-game ";
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.GameScores = static_cast<std::int16_t>(side == 1 ? 70 : 65);
    gs.PeriodScores[1] = static_cast<std::int16_t>(side == 1 ? 30 : 28);
    gs.PeriodScores[2] = static_cast<std::int16_t>(side == 1 ? 28 : 27);
    gs.PeriodScores[3] = static_cast<std::int16_t>(side == 1 ? 12 : 10);
    gs.PeriodFieldGoalsAttempted[3] = 9;
    gs.HalftimeScores = static_cast<std::int16_t>(side == 1 ? 58 : 55);
    gs.TeamFouls = 3;
    gs.TimeoutsLeft = 4;
    gs.FastbreakPoints = 8;
    gs.BenchPoints = 17;
    gs.TeamRebounds = 2;
    gs.TeamTurnovers = 1;
    gs.FastBreakPaintPoints = 6;
    gs.ReboundPassOutPoints = 3;
    gs.TeamTechnicals = 1;
    gs.WinLossTexts = side == 1 ? "21-19" : "19-21";
    gs.OffensePaces = 4;
    gs.DefenseTypes = 2;
    gs.HelpDefenses = 3;
    gs.DefensePressures = 1;
    gs.NoFoulsFlags = 1;
    gs.DefensiveMatchups = {0, 2, 1, 3, 4, 5};
    gs.CurrentMatchups = {0, 2, 1, 3, 5, 4};
    gs.PlayKindCounts[3] = 21;
    gs.HelpUsageCounts[4] = 5;
    gs.DefenseTypeUsageCounts[3] = 11;
    gs.CoverageUsageCounts[6][10][3] = 2;
    gs.TeamGameStatLines.FieldGoalsAttempted = 60;
    gs.StartingLineups = {0, 1, 2, 3, 4, 5};
    gs.CoachTypes = side == 1 ? "H" : "C";
    for (int slot = 1; slot <= 12; ++slot) {
      GamePlayer& gp = gs.Players[static_cast<std::size_t>(slot)];
      gp.PlayingTimes = static_cast<std::int16_t>(slot * 1000 + side);
      gp.BenchTimes = static_cast<std::int16_t>(slot * 10);
      gp.FatigueTimes = static_cast<std::int16_t>(slot * 7);
      gp.PlusMinus = static_cast<std::int16_t>(slot - 6);
      gp.OnCourtAssists = static_cast<std::int16_t>(slot);
      gp.OffensivePossessionCounts = static_cast<std::int16_t>(slot + 20);
      gp.InsideCoverages = 4;
      gp.ThreeDoubleTeams = 1;
      gp.PreferredPositionings = 2;
      gp.PeriodPlayingTimes[1] = static_cast<std::int16_t>(slot * 100);
      gp.PeriodPoints[2] = static_cast<std::int16_t>(slot);
      PlayerRecord& player = s->Rosters[static_cast<std::size_t>(side)][slot];
      StatLine& line = player.Stats[2];
      line.FieldGoalsAttempted = static_cast<std::int16_t>(slot + 3);
      line.FieldGoalsMade = static_cast<std::int16_t>(slot);
      line.Rebounds = 4;
      line.Technicals = 1;
      player.ShotCounts[1][0] = static_cast<std::int16_t>(slot);
      player.ShotCounts[1][8] = 1;
      player.SeasonBoxCounters[0][1] = 5;
      player.SeasonBoxCounters[2][1] = -3;
      player.GameOpponentFga = 7;
      player.GameMinutesByPosition[1] = 4;
    }
  }
  g.Player(1, 4).ShotSpots = 205;
  g.Player(2, 9).EjectedFlags = 1;
  s->Rosters[2].InactivePlayerFlags[9] = 1;
  s->Rosters[1].InactivePlayerFlags[12] = 1;
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])].TurnoverPctBases = {900, 61, 880, 60};
  g.ScoringLogCount = 2;
  g.ScoringLog[1] = {3, 1, 2, 0, 1, 7080, 'L', 2};
  g.ScoringLog[2] = {7, 2, 2, 3, 1, 6990, 'T', 3};
  NumberPlayers(*s);
  return s;
}

GameBoxRecord FillFrom(Session& s, std::string_view report = {}) {
  std::vector<std::string> notes;
  FillGameBox(s, s.box.GameBox, report, kStamp, notes);
  return s.box.GameBox;
}

bool SameLine(const StatLine& a, const StatLine& b) { return EncodeRecord(a) == EncodeRecord(b); }

// A report of `lines` numbered lines.
std::string Report(int lines) {
  std::string text;
  for (int k = 1; k <= lines; ++k) text += "Box score line " + std::to_string(k) + "\r\n";
  return text;
}

}  // namespace

// Resuming puts back the game as it was saved, current-game lines included, and adds nothing to
// the season lines.
TEST(GameBoxMapper, ResumeRestoresTheGameAndLeavesTheSeasonAlone) {
  auto saved = GameInProgress();
  const GameBoxRecord box = FillFrom(*saved);

  auto resumed = test::MakeTestGame();
  NumberPlayers(*resumed);
  const std::array<StatLine, 2> seasonBefore = {resumed->Rosters[1][1].Stats[1], resumed->Rosters[2][5].Stats[1]};
  resumed->game.GameSessionOpen = true;
  resumed->box.GameBox = box;
  ASSERT_EQ(ApplyGameBox(*resumed, BoxLoadMode::Resume), "");

  const Game& g = resumed->game;
  EXPECT_EQ(g.Period, 3);
  EXPECT_EQ(g.GameClock, 3070);
  EXPECT_EQ(g.GameState, "OFFENSE");
  EXPECT_EQ(g.ResultCode, "G3");
  EXPECT_EQ(g.Side(1).GameScores, 70);
  EXPECT_EQ(g.Side(2).PeriodScores[3], 10);
  EXPECT_EQ(g.Side(1).CoachTypes, "H");
  EXPECT_EQ(g.Side(1).WinLossTexts, "21-19");
  EXPECT_EQ(g.Side(2).DefensiveMatchups[1], 2);
  EXPECT_EQ(g.Side(1).DefensiveMatchups[0], 0);
  EXPECT_EQ(g.Player(1, 12).PlayingTimes, 12001);
  EXPECT_EQ(g.Player(2, 3).PeriodPlayingTimes[1], 300);
  EXPECT_EQ(g.Player(1, 4).ShotSpots, 205);
  EXPECT_EQ(g.Player(1, 4).BaseInsideCoverages, 4);
  EXPECT_EQ(g.Player(1, 6).PlusMinus, 0);
  EXPECT_EQ(g.ScoringLogCount, 2);  // taken back although the game session is open
  EXPECT_EQ(g.ScoringLog[2].ShotLetter, 'T');
  EXPECT_EQ(resumed->Rosters[1][7].Stats[2].FieldGoalsMade, 7);
  EXPECT_EQ(resumed->Rosters[2][7].ShotCounts[1][0], 7);
  EXPECT_EQ(resumed->Rosters[2][7].SeasonBoxCounters[2][1], -3);
  EXPECT_TRUE(SameLine(resumed->Rosters[1][1].Stats[1], seasonBefore[0]));
  EXPECT_TRUE(SameLine(resumed->Rosters[2][5].Stats[1], seasonBefore[1]));
  EXPECT_EQ(resumed->Rosters[2].InactivePlayerFlags[9], 1);
  EXPECT_EQ(resumed->league.TeamTable[static_cast<std::size_t>(resumed->SideTeams[1])].TurnoverPctBases[3], 60);

  // Every value the record carries came back: the game saves to the same record again.
  EXPECT_EQ(EncodeGameBox(FillFrom(*resumed)), EncodeGameBox(box));
}

// The viewers take the record, the inactive flags and the scoring log, and nothing else.
TEST(GameBoxMapper, ViewersChangeOnlyTheRecordInactiveFlagsAndScoringLog) {
  auto source = GameInProgress();
  const GameBoxRecord box = FillFrom(*source);
  for (BoxLoadMode mode : {BoxLoadMode::View, BoxLoadMode::ViewOnly, BoxLoadMode::LogView}) {
    SCOPED_TRACE(static_cast<int>(mode));
    auto viewer = test::MakeTestGame();
    viewer->game.Side(1).GameScores = 12;
    const Game before = viewer->game;
    const auto rostersBefore = viewer->Rosters;
    viewer->box.GameBox = box;
    ASSERT_EQ(ApplyGameBox(*viewer, mode), "");

    Game expected = before;
    expected.ScoringLogCount = 2;
    expected.ScoringLog[1] = source->game.ScoringLog[1];
    expected.ScoringLog[2] = source->game.ScoringLog[2];
    EXPECT_TRUE(viewer->game == expected);
    EXPECT_EQ(viewer->game.Side(1).GameScores, 12);
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 30; ++slot) {
        const auto& was = rostersBefore[static_cast<std::size_t>(side)][slot];
        const auto& now = viewer->Rosters[static_cast<std::size_t>(side)][slot];
        EXPECT_TRUE(SameLine(now.Stats[1], was.Stats[1]));
        EXPECT_TRUE(SameLine(now.Stats[2], was.Stats[2]));
        EXPECT_EQ(viewer->Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)],
                  box.InactiveFlags[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(slot - 1)]);
      }

    // While a game is being played a view leaves no scoring log behind.
    viewer->game.GameSessionOpen = true;
    ApplyGameBox(*viewer, mode);
    EXPECT_EQ(viewer->game.ScoringLogCount, 0);
  }
}

// An imported game adds its player lines into the replay-season lines; the current-game lines
// stay as they were.
TEST(GameBoxMapper, ImportAddsThePlayerLinesToTheSeasonLines) {
  auto source = GameInProgress();
  const GameBoxRecord box = FillFrom(*source);

  auto league = test::MakeTestGame();
  PlayerRecord& regular = league->Rosters[1][7];
  PlayerRecord& veteran = league->Rosters[2][7];
  veteran.Stats[1].Minutes = 6000;  // a season line that full takes no more games
  regular.SeasonBoxCounters[2][0] = 26000;
  const StatLine regularBefore = regular.Stats[1], veteranBefore = veteran.Stats[1];
  league->box.GameBox = box;
  ASSERT_EQ(ApplyGameBox(*league, BoxLoadMode::Import), "");

  const StatLine& game = box.PlayerStats[0][6];
  EXPECT_EQ(regular.Stats[1].FieldGoalsMade, regularBefore.FieldGoalsMade + 7);
  EXPECT_EQ(regular.Stats[1].FieldGoalsAttempted, regularBefore.FieldGoalsAttempted + 10);
  EXPECT_EQ(regular.Stats[1].Minutes, regularBefore.Minutes + game.Minutes);
  EXPECT_EQ(regular.Stats[1].Games, regularBefore.Games + 1);
  EXPECT_EQ(regular.Stats[1].Technicals, regularBefore.Technicals);  // not a season count the import adds
  EXPECT_EQ(regular.SeasonBoxCounters[2][0], 25000 - 3);
  EXPECT_EQ(regular.SeasonBoxCounters[0][0], 5);
  EXPECT_EQ(regular.GameOpponentFga, 7);
  EXPECT_TRUE(SameLine(regular.Stats[2], StatLine{}));
  EXPECT_EQ(league->game.Player(1, 7).PlusMinus, 1);
  EXPECT_TRUE(SameLine(veteran.Stats[1], veteranBefore));
  EXPECT_EQ(league->game.Player(2, 7).PlusMinus, 0);
  EXPECT_EQ(league->game.Side(1).GameScores, 70);
  EXPECT_EQ(league->game.Side(1).OffensePaces, 2);  // strategy is a resumed game's, not an import's
}

// Half a minute played counts as a minute, and a minute counts as a game.
TEST(GameBoxMapper, MinutesAndGamesFromThePlayingTime) {
  struct Case {
    int tenths, minutes, games;
  };
  for (const Case c : {Case{0, 0, 0}, Case{290, 0, 0}, Case{299, 0, 0}, Case{300, 1, 1}, Case{899, 1, 1}, Case{900, 2, 1}}) {
    SCOPED_TRACE(c.tenths);
    auto s = test::MakeTestGame();
    s->game.Player(2, 3).PlayingTimes = static_cast<std::int16_t>(c.tenths);
    const GameBoxRecord box = FillFrom(*s);
    EXPECT_EQ(s->Rosters[2][3].Stats[2].Minutes, c.minutes);
    EXPECT_EQ(s->Rosters[2][3].Stats[2].Games, c.games);
    EXPECT_EQ(box.PlayerStats[1][2].Minutes, c.minutes);
    EXPECT_EQ(box.PlayerStats[1][2].Games, c.games);
  }
}

// What the save stores of the game: a time at one position above 32000 as 32000 (the game
// counts on), a player's whole time past the 16-bit range as it is (its field is 32-bit);
// what it changes in the game: shot counts no game reaches; and what does not fit a byte.
TEST(GameBoxMapper, SaveHoldsPositionTimesResetsShotCountsAndStoresBytesAt255) {
  auto s = test::MakeTestGame();
  Game& g = s->game;
  g.Player(1, 2).PeriodPlayingTimes[5] = 36540;
  g.Player(1, 2).PlayingTimes = 36540;  // 60.9 minutes of a triple-overtime game
  g.Player(1, 3).PeriodPlayingTimes[1] = 32000;
  PlayerRecord& player = s->Rosters[2][4];
  player.ShotCounts[1][0] = 120;   // inside attempts: reset
  player.ShotCounts[1][13] = -2;   // reset
  player.ShotCounts[1][6] = 120;   // a kind the save leaves alone
  player.ShotCounts[1][1] = 100;
  g.Side(2).GameScores = 300;
  g.Side(1).TeamGameStatLines.FieldGoalsAttempted = 260;

  std::vector<std::string> notes;
  FillGameBox(*s, s->box.GameBox, {}, kStamp, notes);
  const GameBoxRecord& box = s->box.GameBox;
  EXPECT_EQ(box.PeriodPlayingTimes[4][0][1], 32000);
  EXPECT_EQ(g.Player(1, 2).PeriodPlayingTimes[5], 36540);
  EXPECT_EQ(box.PeriodPlayingTimes[0][0][2], 32000);
  EXPECT_EQ(box.PlayingTimes[0][1], 36540);
  EXPECT_EQ(box.PlayerStats[0][1].Minutes, 61);
  // A resumed game takes the whole time back.
  auto resumed = test::MakeTestGame();
  resumed->game.GameSessionOpen = true;
  resumed->box.GameBox = box;
  ASSERT_EQ(ApplyGameBox(*resumed, BoxLoadMode::Resume), "");
  EXPECT_EQ(resumed->game.Player(1, 2).PlayingTimes, 36540);
  EXPECT_EQ(box.ShotCounts[0][1][3], 120);
  EXPECT_EQ(player.ShotCounts[1][0], 0);
  EXPECT_EQ(player.ShotCounts[1][13], 0);
  EXPECT_EQ(player.ShotCounts[1][6], 120);
  EXPECT_EQ(player.ShotCounts[1][1], 100);
  EXPECT_EQ(box.FinalScores[1], 255);
  EXPECT_EQ(box.TeamGameFGA[0], 255);
  EXPECT_EQ(g.Side(2).GameScores, 300);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0], "TeamGameFGA: 260 stored as 255");
  EXPECT_EQ(notes[1], "FinalScores: 300 stored as 255");
  EXPECT_EQ(notes[2], "ShotCounts: -2 stored as 0");
}

// The report's lines: from 100 bytes on, at most 65 of 85 characters, the 65th the last.
TEST(GameBoxMapper, ReportTextLines) {
  auto s = test::MakeTestGame();
  s->box.GameBox.TextLineCount = 3;
  s->box.GameBox.TextLines[0] = "earlier box";

  std::string short99(97, 'x');
  short99 += "\r\n";
  ASSERT_EQ(short99.size(), 99u);
  FillFrom(*s, short99);
  EXPECT_EQ(s->box.GameBox.TextLineCount, 3);
  EXPECT_EQ(s->box.GameBox.TextLines[0], "earlier box");

  std::string long100(98, 'y');
  long100 += "\r\n";
  FillFrom(*s, long100);
  EXPECT_EQ(s->box.GameBox.TextLineCount, 1);
  EXPECT_EQ(s->box.GameBox.TextLines[0], std::string(85, 'y'));

  FillFrom(*s, Report(70));
  const GameBoxRecord& box = s->box.GameBox;
  EXPECT_EQ(box.TextLineCount, 65);
  EXPECT_EQ(RTrim(box.TextLines[0]), "Box score line 1");
  EXPECT_EQ(RTrim(box.TextLines[63]), "Box score line 64");
  EXPECT_EQ(RTrim(box.TextLines[64]), "Box score line 70");

  // A shorter report blanks the lines after its own (no earlier game shows through); a last line
  // without a line end counts.
  FillFrom(*s, Report(9) + "The last line, no line end");
  EXPECT_EQ(box.TextLineCount, 10);
  EXPECT_EQ(RTrim(box.TextLines[9]), "The last line, no line end");
  EXPECT_EQ(RTrim(box.TextLines[10]), "");
  EXPECT_EQ(RTrim(box.TextLines[64]), "");
}

// A report line is Windows-1252 text: a letter beyond plain ASCII anywhere in the field's 85
// characters is the letter, not its byte; past them it does not count.
TEST(GameBoxMapper, ReportLinesOfTheCodePageAreItsLetters) {
  struct Case {
    std::size_t length;  // of the line
    std::size_t at;      // where the letter stands (length: none)
  };
  const Case cases[] = {{5, 0}, {5, 4}, {7, 6}, {8, 7}, {9, 8}, {40, 16}, {85, 84}, {86, 84}, {90, 85}, {120, 100},
                        {85, 85}, {100, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " bytes, the letter at " + std::to_string(c.at));
    std::string line(c.length, 'q');
    if (c.at < c.length) line[c.at] = '\xE9';  // é
    auto s = test::MakeTestGame();
    FillFrom(*s, line + "\r\n" + std::string(100, 'z') + "\r\n");
    EXPECT_EQ(s->box.GameBox.TextLines[0], FixedText(Cp1252ToUtf8(line), GameBoxRecord::kTextLineWidth));
    if (c.at < std::min<std::size_t>(c.length, GameBoxRecord::kTextLineWidth)) {
      EXPECT_NE(s->box.GameBox.TextLines[0].find("\xC3\xA9"), std::string::npos);
    }
  }
}

// The bytes the save does not own stay as the record had them.
TEST(GameBoxMapper, SaveKeepsWhatItDoesNotOwn) {
  auto s = test::MakeTestGame();
  GameBoxRecord& box = s->box.GameBox;
  box.Reserved839 = {1, 2};
  box.Reserved6408[5] = 9;
  box.Reserved12603[59] = 8;
  box.Reserved16375[0] = 7;
  box.ReservedTail[3] = 6;
  box.PlayKindCounts[4][0] = 55;
  box.CoverageShotCounts[2][3][1][0] = 44;
  box.DefenseTypeUsageCounts[4][1] = 33;
  box.PlayerStats[0][0].Spare38 = 99;
  box.PlayerStats[0][0].Ejections = 2;
  box.PlayerStats[1][29].Label = "label";
  box.ScoringLog[249].Points = 40;  // past the game's count: an earlier game's entry
  box.Reserved845 = 5;
  box.Reserved6669 = 5;
  FillFrom(*s);
  EXPECT_EQ(box.Reserved839[1], 2);
  EXPECT_EQ(box.Reserved6408[5], 9);
  EXPECT_EQ(box.Reserved12603[59], 8);
  EXPECT_EQ(box.Reserved16375[0], 7);
  EXPECT_EQ(box.ReservedTail[3], 6);
  EXPECT_EQ(box.PlayKindCounts[4][0], 55);
  EXPECT_EQ(box.CoverageShotCounts[2][3][1][0], 44);
  EXPECT_EQ(box.DefenseTypeUsageCounts[4][1], 33);
  EXPECT_EQ(box.PlayerStats[0][0].Spare38, 99);
  EXPECT_EQ(box.PlayerStats[0][0].Ejections, 2);
  EXPECT_EQ(box.PlayerStats[1][29].Label, "label");
  EXPECT_EQ(box.ScoringLog[249].Points, 0) << "the scoring log past the game's count is emptied";
  // Two reserved bytes the save writes as 0.
  EXPECT_EQ(box.Reserved845, 0);
  EXPECT_EQ(box.Reserved6669, 0);
}

// Team numbers: one below 255 also goes into the byte that older readers use.
TEST(GameBoxMapper, Team300IsStoredInTheWideFieldOnly) {
  auto s = test::MakeTestGame({.visitorTeam = 12, .homeTeam = 300, .leagueTeams = 8});
  const GameBoxRecord box = FillFrom(*s);
  EXPECT_EQ(box.ShortTeamNumbers[0], 12);
  EXPECT_EQ(box.ShortTeamNumbers[1], 0);
  EXPECT_EQ(box.Teams[0], 12);
  EXPECT_EQ(box.Teams[1], 300);
  const std::vector<std::uint8_t> bytes = EncodeGameBox(box);
  EXPECT_EQ(bytes[0], 12);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[14066] | (bytes[14067] << 8), 300);

  auto loaded = test::MakeTestGame();
  loaded->box.GameBox = DecodeGameBox(bytes.data(), bytes.size());
  ASSERT_EQ(ApplyGameBox(*loaded, BoxLoadMode::Resume), "");
  EXPECT_EQ(loaded->SideTeams[1], 12);
  EXPECT_EQ(loaded->SideTeams[2], 300);

  // A byte that holds a team wins over the wide field.
  loaded->box.GameBox.Teams = {5, 300};
  loaded->box.GameBox.ShortTeamNumbers = {7, 0};
  ASSERT_EQ(ApplyGameBox(*loaded, BoxLoadMode::Resume), "");
  EXPECT_EQ(loaded->SideTeams[1], 7);
  EXPECT_EQ(loaded->box.GameBox.Teams[0], 7);
}

TEST(GameBoxMapper, GameTypeScheduleIndexAndOvertime) {
  auto s = test::MakeTestGame();
  League& league = s->league;
  league.ScheduleTable.resize(3);
  league.ScheduleCount = 2;
  league.ScheduleTable[2].GameType = "P";
  league.ScheduleIndex = 0;
  GameBoxRecord box = FillFrom(*s);
  EXPECT_EQ(box.GameType, "R");
  EXPECT_EQ(box.ScheduleIndex, 0);

  league.ScheduleIndex = 2;
  s->game.ScheduledGame = true;
  box = FillFrom(*s);
  EXPECT_EQ(box.GameType, "P");
  EXPECT_EQ(box.ScheduleIndex, 2);
  EXPECT_EQ(box.ScheduledGame, "Y");

  s->game.Period = 4;
  EXPECT_EQ(FillFrom(*s).Overtime, 0);
  s->game.Period = 5;
  EXPECT_EQ(FillFrom(*s).Overtime, 1);
  EXPECT_EQ(s->box.GameBox.FinalPeriod, 5);
}

// What a loader assumes when a group's marker is missing, and the other rules of a full load.
TEST(GameBoxMapper, LoadRulesForOlderAndOddRecords) {
  auto source = GameInProgress();
  source->game.SeasonMonth = 5;  // January
  source->game.GameYear = 2020;  // the league's season year
  GameBoxRecord box = FillFrom(*source);
  box.OpeningTipMarker = 0;
  box.NeutralCourtMarker = 0;
  box.TeamTurnoverMarker = 0;
  box.PlayoffGame = "N";
  box.PlayoffSeries = 4;
  box.ScoringLogCount = 300;

  auto s = test::MakeTestGame();
  s->league.PlayoffSeries = 9;
  s->league.PlayoffBracket = 2;
  s->box.GameBox = box;
  ASSERT_EQ(ApplyGameBox(*s, BoxLoadMode::Resume), "");
  EXPECT_EQ(s->game.OpeningTipWinner, 1);
  EXPECT_FALSE(s->game.NeutralCourt);
  EXPECT_EQ(s->game.Side(1).TeamTurnovers, 0);
  EXPECT_EQ(s->game.GameYear, 2021);
  EXPECT_EQ(s->league.PlayoffSeries, 0);
  EXPECT_EQ(s->league.PlayoffBracket, 2);
  EXPECT_EQ(s->game.ScoringLogCount, 250);

  box.SeasonMonth = 4;  // December stays in the season's year
  box.ScoringLogMarker = 0;
  s->box.GameBox = box;
  ApplyGameBox(*s, BoxLoadMode::Resume);
  EXPECT_EQ(s->game.GameYear, 2020);
  EXPECT_EQ(s->game.ScoringLogCount, 0);
}

// A record that would send the game to a side, slot or team it does not have is refused whole.
TEST(GameBoxMapper, DamagedRecordIsNotPutBackIntoTheGame) {
  auto source = GameInProgress();
  const GameBoxRecord good = FillFrom(*source);
  struct Case {
    const char* field;
    void (*damage)(GameBoxRecord&);
  };
  const Case cases[] = {
      {"OffenseSide", [](GameBoxRecord& b) { b.OffenseSide = 9; }},
      {"DefenseSide", [](GameBoxRecord& b) { b.DefenseSide = b.OffenseSide; }},
      {"Lineups", [](GameBoxRecord& b) { b.Lineups[1][4] = 31; }},
      {"DefenseMatchups", [](GameBoxRecord& b) { b.DefenseMatchups[0] = 6; }},
      {"Teams", [](GameBoxRecord& b) { b.ShortTeamNumbers[1] = 0; b.Teams[1] = 1000; }},
      {"FinalPeriod", [](GameBoxRecord& b) { b.FinalPeriod = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    auto s = test::MakeTestGame();
    const Game before = s->game;
    s->box.GameBox = good;
    c.damage(s->box.GameBox);
    for (BoxLoadMode mode : {BoxLoadMode::Resume, BoxLoadMode::Import}) {
      const std::string refusal = ApplyGameBox(*s, mode);
      EXPECT_NE(refusal.find(c.field), std::string::npos) << refusal;
      EXPECT_TRUE(s->game == before);
    }
    EXPECT_EQ(ApplyGameBox(*s, BoxLoadMode::View), "");
  }
}

// ---- the box file ----

TEST(GameBoxFile, SaveAndLoadThroughTheLeagueFolder) {
  auto s = GameInProgress();
  s->league.LeagueFolder = test::FreshLeagueFolder();
  test::WriteFileBytes(s->league.LeagueFolder + "ZPC.txt", Report(3) + std::string(60, ' ') + "\r\n");
  const BoxSaveResult saved = SaveGameBox(*s, "BOX7.BOX", kStamp);
  ASSERT_TRUE(saved.Saved) << saved.Message;
  const std::string bytes = test::FileBytes(s->league.LeagueFolder + "BOX7.BOX");
  ASSERT_EQ(bytes.size(), 20000u);
  EXPECT_EQ(bytes.substr(846, 10), "11-20-2025");
  EXPECT_EQ(bytes.substr(883, 16), "Box score line 1");
  EXPECT_EQ(bytes.substr(6732, 22), "2025 Edition 12-9-2025");

  auto other = test::MakeTestGame();
  other->league.LeagueFolder = s->league.LeagueFolder;
  other->game.BoxFileName = "box7.box";  // found in any letter case
  const BoxLoadResult loaded = LoadGameBox(*other, BoxLoadMode::Resume);
  ASSERT_TRUE(loaded.Loaded) << loaded.Message;
  EXPECT_EQ(other->game.Side(1).GameScores, 70);
  EXPECT_EQ(other->box.GameBox.TextLineCount, 4);

  // A missing file changes nothing.
  const Game before = other->game;
  const BoxLoadResult missing = LoadGameBox(*other, "BOX8.BOX", BoxLoadMode::Resume);
  EXPECT_FALSE(missing.Loaded);
  EXPECT_EQ(missing.Message, "The box file \"BOX8.BOX\" was not found.");
  EXPECT_TRUE(other->game == before);
  EXPECT_FALSE(std::filesystem::exists(s->league.LeagueFolder + "BOX8.BOX"));
}

// The save's bytes come apart from the write: a league commit takes them; nothing is written.
TEST(GameBoxFile, BuildGivesTheWholeFileWithoutWritingIt) {
  auto s = GameInProgress();
  s->league.LeagueFolder = test::FreshLeagueFolder();
  const std::string path = s->league.LeagueFolder + "Games.ZOX";
  test::WriteFileBytes(path, std::string(20000, 'a') + std::string(20000, 'b'));
  const BoxFileWrite write = BuildGameBoxFile(*s, "Games.ZOX", kStamp);
  ASSERT_EQ(write.Problem, "");
  EXPECT_EQ(write.Path, std::filesystem::path(path));
  ASSERT_EQ(write.Bytes.size(), 40000u);
  EXPECT_EQ(std::vector<std::uint8_t>(write.Bytes.begin(), write.Bytes.begin() + 20000), EncodeGameBox(s->box.GameBox));
  EXPECT_EQ(write.Bytes[20000], 'b');
  EXPECT_EQ(write.Bytes[39999], 'b');
  EXPECT_EQ(test::FileBytes(path)[0], 'a');
}

// A box that cannot be written: nothing changes on disk, and the reason is noted and returned.
TEST(GameBoxFile, FailedSavesKeepTheLastSave) {
  auto s = GameInProgress();
  s->league.LeagueFolder = test::FreshLeagueFolder();
  const std::string path = s->league.LeagueFolder + "TempBox";
  test::WriteFileBytes(path, "the last box");
  // The temporary file cannot be made: a folder holds its name.
  std::filesystem::create_directory(path + ".tmp~");
  const BoxSaveResult failed = SaveGameBox(*s, "TempBox", kStamp);
  EXPECT_FALSE(failed.Saved);
  EXPECT_EQ(test::FileBytes(path), "the last box");
  EXPECT_NE(failed.Message.find("keeps its last save"), std::string::npos) << failed.Message;
  ASSERT_FALSE(s->box.Log.empty());
  EXPECT_EQ(s->box.Log.back(), failed.Message);

  for (const char* name : {"../TempBox", "sub/TempBox", ""}) {
    SCOPED_TRACE(name);
    const BoxSaveResult refused = SaveGameBox(*s, name, kStamp);
    EXPECT_FALSE(refused.Saved);
    EXPECT_NE(refused.Message.find("not a plain file name"), std::string::npos) << refused.Message;
  }
  EXPECT_FALSE(std::filesystem::exists(s->league.LeagueFolder + "../TempBox"));

  auto noLeague = GameInProgress();
  const BoxSaveResult none = SaveGameBox(*noLeague, "TempBox", kStamp);
  EXPECT_FALSE(none.Saved);
  EXPECT_EQ(none.Message, "No league is open, so the box file \"TempBox\" was not written.");
  EXPECT_FALSE(std::filesystem::exists("TempBox"));
}

// The engine's end of game and play bookkeeping reach the box file and the saved game.
TEST(GameBoxFile, EngineServicesSaveTheBox) {
  auto s = GameInProgress();
  s->services = DefaultEngineServices();
  ASSERT_TRUE(s->services.SaveGameBox);
  ASSERT_TRUE(s->services.SaveGameInProgress);
  s->league.LeagueFolder = test::FreshLeagueFolder();
  s->game.BoxFileName = "TempBox";
  s->services.SaveGameBox(*s);
  EXPECT_EQ(test::FileSize(s->league.LeagueFolder + "TempBox"), 20000u);
}
