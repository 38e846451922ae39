#include <gtest/gtest.h>

#include <string>

#include "session/Session.h"
#include "season/BoxScore.h"
#include "season/TeamGameTotals.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

StatLine& GameLine(Session& s, int side, int slot) { return s.Rosters[static_cast<std::size_t>(side)][slot].Stats[2]; }

// Every rostered player of both sides with the same small game line; side 2's a little better.
void FillGameLines(Session& s) {
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 12; ++slot) {
      StatLine& l = GameLine(s, side, slot);
      l = StatLine{};
      l.FieldGoalsAttempted = 8;
      l.FieldGoalsMade = static_cast<std::int16_t>(3 + side);
      l.ThreesAttempted = 2;
      l.ThreesMade = 1;
      l.FreeThrowsAttempted = 3;
      l.FreeThrowsMade = 2;
      l.Rebounds = 5;
      l.OffensiveRebounds = 1;
      l.Assists = 2;
      l.Steals = 1;
      l.Blocks = static_cast<std::int16_t>(side);
      l.Turnovers = 2;
      l.PersonalFouls = 2;
      l.Minutes = 20;
      l.Games = 1;
    }
}

std::unique_ptr<Session> FinishedLeagueGame() {
  auto s = test::MakeTestGame();
  FillGameLines(*s);
  s->game.GameMode = "L";
  s->game.GameOver = true;
  return s;
}

TeamRecord& Club(Session& s, int side) { return s.league.TeamTable[static_cast<std::size_t>(s.SideTeams[static_cast<std::size_t>(side)])]; }

}  // namespace

// The totals are the sums of the rostered players' lines: a slot whose player has no team
// number is left out however full his line, and the fields the totals do not rebuild keep
// their values.
TEST(TeamGameTotals, SumsTheRosteredPlayersOnly) {
  auto s = FinishedLeagueGame();
  s->game.GameOver = false;
  Session& ss = *s;
  ss.Rosters[1][12].TeamNumber = 0;
  GameLine(ss, 1, 12).FieldGoalsAttempted = 99;
  ss.Rosters[1][20].Stats[2].Assists = 50;  // an empty slot (team number 0) with numbers
  ss.game.Side(1).TeamGameStatLines.Minutes = 240;
  ss.game.Side(1).TeamGameStatLines.Games = 1;
  ss.game.Side(1).TeamGameStatLines.FieldGoalsAttempted = 500;  // rebuilt, not added to
  SumTeamGameTotals(ss);
  const StatLine& t = ss.game.Side(1).TeamGameStatLines;
  EXPECT_EQ(t.FieldGoalsAttempted, 11 * 8);
  EXPECT_EQ(t.FieldGoalsMade, 11 * 4);
  EXPECT_EQ(t.ThreesAttempted, 22);
  EXPECT_EQ(t.ThreesMade, 11);
  EXPECT_EQ(t.FreeThrowsAttempted, 33);
  EXPECT_EQ(t.FreeThrowsMade, 22);
  EXPECT_EQ(t.Rebounds, 55);
  EXPECT_EQ(t.OffensiveRebounds, 11);
  EXPECT_EQ(t.Assists, 22);
  EXPECT_EQ(t.Steals, 11);
  EXPECT_EQ(t.Blocks, 11);
  EXPECT_EQ(t.Turnovers, 22);
  EXPECT_EQ(t.PersonalFouls, 22);
  EXPECT_EQ(t.Minutes, 240);
  EXPECT_EQ(t.Games, 1);
  EXPECT_EQ(ss.game.Side(2).TeamGameStatLines.Blocks, 24);

  // A side with nobody rostered gets zero totals.
  for (int slot = 1; slot <= 30; ++slot) ss.Rosters[2][slot].TeamNumber = 0;
  SumTeamGameTotals(ss);
  EXPECT_EQ(ss.game.Side(2).TeamGameStatLines.FieldGoalsAttempted, 0);
  EXPECT_EQ(ss.game.Side(2).TeamGameStatLines.Blocks, 0);
}

// A disqualification is a foul count equal to the limit; with no limit there is none.
TEST(TeamGameTotals, CountsFoulOutsAtExactlyTheLimit) {
  struct Case {
    int limit, fouls, disqualified;
  };
  for (const Case c : {Case{6, 6, 1}, Case{6, 7, 0}, Case{6, 5, 0}, Case{0, 6, 0}, Case{5, 5, 1}}) {
    auto s = FinishedLeagueGame();
    s->game.GameOver = false;
    s->league.RulesRecord.FoulOutLimit = static_cast<std::uint8_t>(c.limit);
    GameLine(*s, 1, 3).PersonalFouls = static_cast<std::int16_t>(c.fouls);
    SumTeamGameTotals(*s);
    EXPECT_EQ(s->game.Side(1).TeamGameStatLines.Disqualifications, c.disqualified)
        << "limit " << c.limit << ", fouls " << c.fouls;
  }
}

// Sums written during the game change no season statistics, however often.
TEST(TeamGameTotals, DuringTheGameNothingIsPosted) {
  auto s = FinishedLeagueGame();
  s->game.GameOver = false;
  const TeamRecord before1 = Club(*s, 1), before2 = Club(*s, 2);
  SumTeamGameTotals(*s);
  const StatLine first = s->game.Side(1).TeamGameStatLines;
  SumTeamGameTotals(*s);
  EXPECT_EQ(s->game.Side(1).TeamGameStatLines.FieldGoalsMade, first.FieldGoalsMade);
  EXPECT_EQ(Club(*s, 1).Stats[0].FieldGoalsAttempted, before1.Stats[0].FieldGoalsAttempted);
  EXPECT_EQ(Club(*s, 2).HomeStats[0].FieldGoalsAttempted, before2.HomeStats[0].FieldGoalsAttempted);
  EXPECT_FALSE(s->game.ImportedBoxTotals);
  EXPECT_FALSE(s->game.TeamTotalsPosted);
}

// A finished league game: each club's own line grows by its totals, its opponents' line by the
// other side's, the home club's home line by its own; the visitor's home line stays.
TEST(TeamGameTotals, PostsOwnOpponentAndHomeLines) {
  auto s = FinishedLeagueGame();
  Session& ss = *s;
  Club(ss, 1).Stats[0].Games = 41;
  const TeamRecord v = Club(ss, 1), h = Club(ss, 2);
  SumTeamGameTotals(ss);
  EXPECT_TRUE(ss.game.ImportedBoxTotals);
  EXPECT_TRUE(ss.game.TeamTotalsPosted);
  const TeamRecord& v2 = Club(ss, 1);
  const TeamRecord& h2 = Club(ss, 2);
  EXPECT_EQ(v2.Stats[0].FieldGoalsMade, v.Stats[0].FieldGoalsMade + 48);
  EXPECT_EQ(v2.Stats[1].FieldGoalsMade, v.Stats[1].FieldGoalsMade + 60);
  EXPECT_EQ(h2.Stats[0].FieldGoalsMade, h.Stats[0].FieldGoalsMade + 60);
  EXPECT_EQ(h2.Stats[1].FieldGoalsMade, h.Stats[1].FieldGoalsMade + 48);
  EXPECT_EQ(h2.Stats[0].Blocks, h.Stats[0].Blocks + 24);
  EXPECT_EQ(h2.HomeStats[0].FieldGoalsMade, h.HomeStats[0].FieldGoalsMade + 60);
  EXPECT_EQ(h2.HomeStats[0].PersonalFouls, h.HomeStats[0].PersonalFouls + 24);
  EXPECT_EQ(v2.HomeStats[0].FieldGoalsMade, v.HomeStats[0].FieldGoalsMade);
  // Games and minutes are not the totals' to post.
  EXPECT_EQ(v2.Stats[0].Games, 41);
  EXPECT_EQ(v2.Stats[0].Minutes, v.Stats[0].Minutes);
}

// The season technicals are held at 240 before the game's are added; the home line has no hold.
TEST(TeamGameTotals, SeasonTechnicalsHeldAt240PlusTheGame) {
  auto s = FinishedLeagueGame();
  Session& ss = *s;
  GameLine(ss, 1, 2).Technicals = 2;
  GameLine(ss, 2, 4).Technicals = 1;
  Club(ss, 1).Stats[0].Technicals = 250;
  Club(ss, 1).Stats[1].Technicals = 240;
  Club(ss, 2).HomeStats[0].Technicals = 250;
  SumTeamGameTotals(ss);
  EXPECT_EQ(ss.game.Side(1).TeamGameStatLines.Technicals, 2);
  EXPECT_EQ(Club(ss, 1).Stats[0].Technicals, 242);
  EXPECT_EQ(Club(ss, 1).Stats[1].Technicals, 241);
  EXPECT_EQ(Club(ss, 2).HomeStats[0].Technicals, 251);
}

// One posting per finished league game, however many box scores are written and whoever sets
// the summing flag back; an exhibition posts nothing; the next game posts again.
TEST(TeamGameTotals, OnePostingPerFinishedLeagueGame) {
  auto s = FinishedLeagueGame();
  Session& ss = *s;
  const int before = Club(ss, 1).Stats[0].FieldGoalsAttempted;
  for (int box = 0; box < 3; ++box) {
    BoxScoreLines(ss, "01-02-2026");
    ss.game.ImportedBoxTotals = false;  // as the game screen's box commands do
  }
  SumTeamGameTotals(ss);
  EXPECT_EQ(Club(ss, 1).Stats[0].FieldGoalsAttempted, before + 96);

  // Game preparation clears the posting; a finished exhibition posts nothing.
  ss.game.TeamTotalsPosted = false;
  ss.game.GameMode = "E";
  BoxScoreLines(ss, "01-02-2026");
  EXPECT_EQ(Club(ss, 1).Stats[0].FieldGoalsAttempted, before + 96);
  ss.game.GameMode = "L";
  ss.game.ImportedBoxTotals = false;
  BoxScoreLines(ss, "01-02-2026");
  EXPECT_EQ(Club(ss, 1).Stats[0].FieldGoalsAttempted, before + 192);
}

// A sum past its field stays at the field's limit and is noted; the rest is still posted.
TEST(TeamGameTotals, OverflowHeldAtTheLimitAndNoted) {
  auto s = FinishedLeagueGame();
  Session& ss = *s;
  Club(ss, 1).Stats[0].FieldGoalsAttempted = 32700;
  GameLine(ss, 2, 1).FieldGoalsAttempted = 32760;  // the side's sum passes 16 bits
  const int blocks = Club(ss, 1).Stats[0].Blocks;
  SumTeamGameTotals(ss);
  EXPECT_EQ(Club(ss, 1).Stats[0].FieldGoalsAttempted, 32767);
  EXPECT_EQ(ss.game.Side(2).TeamGameStatLines.FieldGoalsAttempted, 32767);
  EXPECT_EQ(Club(ss, 1).Stats[0].Blocks, blocks + 12);
  ASSERT_GE(ss.box.Log.size(), 2u);
  EXPECT_NE(ss.box.Log.front().find("field-goal attempts held at 32767"), std::string::npos) << ss.box.Log.front();
}

// A side whose team number is outside the team table is not posted (and nothing crashes).
TEST(TeamGameTotals, TeamOutsideTheTableIsNotPosted) {
  auto s = FinishedLeagueGame();
  Session& ss = *s;
  ss.SideTeams[1] = 5000;
  const int before = Club(ss, 2).Stats[0].FieldGoalsAttempted;
  SumTeamGameTotals(ss);
  EXPECT_EQ(Club(ss, 2).Stats[0].FieldGoalsAttempted, before + 96);
  ASSERT_FALSE(ss.box.Log.empty());
  EXPECT_NE(ss.box.Log.back().find("team number 5000"), std::string::npos);
}

// The import posts its own games through PostTeamGameTotals, exhibition or not.
TEST(TeamGameTotals, ImportPostsThroughItsOwnCall) {
  auto s = FinishedLeagueGame();
  Session& ss = *s;
  ss.game.GameOver = false;
  ss.game.GameMode = "E";
  const int before = Club(ss, 2).HomeStats[0].Assists;
  SumTeamGameTotals(ss);
  PostTeamGameTotals(ss);
  EXPECT_EQ(Club(ss, 2).HomeStats[0].Assists, before + 24);
}
