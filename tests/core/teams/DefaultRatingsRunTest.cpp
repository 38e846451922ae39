/*
 * Tests the default ratings at three levels: the scale factors of one player, a team loaded in
 * memory, and a run over the whole league, mostly on small leagues kept in files. LeagueRun opens
 * a league in its own session; a test edits player records on disk, rates, and compares encoded
 * records or raw file bytes. Rating a loaded team changes memory alone, while AllTeamsRatingRun
 * takes one team for each call of Next and saves it before returning, so the file bytes tell how
 * far a run has got. Edits come before LoadTeam, which fills the roster from the files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "RatingFixture.h"
#include "session/Session.h"
#include "data/LeagueTables.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "support/TestLeague.h"
#include "teams/DefaultRatingsRun.h"

using namespace zo;

namespace {

DefaultRatingChoices EveryBox() {
  DefaultRatingChoices c;
  c.Scoring = c.Shooting = c.RealInsidePct = c.Passing = c.Rebounding = c.Defense = true;
  c.Durability = c.Sportsmanship = c.Salary = c.Clutch = c.Dunk = true;
  c.Turnovers = c.Steals = c.BlockedShots = c.AllSeason = true;
  return c;
}

// A two-team league opened in a session of its own, with the era tables and team table
// loaded as the main window has them when the window opens.
struct LeagueRun {
  // Declared before session, so it is built first and destroyed last and outlives the session
  // opened on it.
  test::TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();

  explicit LeagueRun(int teams = 2) : league(test::BuildTestLeague({.teams = teams, .playersPerTeam = 10})) {
    const std::string problem =
        LoadEraData(session->league.ProEraTable, session->league.CollegeEraTable, session->settings.EditionYear);
    // Throws because a fatal gtest assertion returns from its function without a value and cannot
    // be used in a constructor.
    if (!problem.empty()) throw std::runtime_error(problem);
    test::OpenTestLeague(*session, league);
    LoadTeams(session->league);
  }

  // Changes a player record in the player file before the run.
  void EditPlayer(int team, int slot, const std::function<void(PlayerRecord&)>& edit) {
    // team is an index from 0 and slot counts from 1, hence slot - 1. The record is read before
    // the edit, so the fields that the edit leaves alone go back to the file as they were. A
    // failed assertion leaves this helper, not the calling test.
    const int record = league.players.at(static_cast<std::size_t>(team)).at(static_cast<std::size_t>(slot - 1));
    ASSERT_TRUE(ReadPlayerRecord(session->league, record));
    edit(session->league.PlayerDatabase.at(static_cast<std::size_t>(record)));
    ASSERT_TRUE(WritePlayerRecord(session->league, record));
  }
  // The bytes of a player's record in the player file.
  std::string PlayerBytes(int team, int slot) const {
    const int record = league.players.at(static_cast<std::size_t>(team)).at(static_cast<std::size_t>(slot - 1));
    // Records are 1500 bytes long and numbered from 1, so record 3 starts at byte 3000.
    return test::LeagueFileBytes(league, "ZOPLAYER").substr(static_cast<std::size_t>(record - 1) * 1500, 1500);
  }
  void RunAll(const DefaultRatingChoices& choices) {
    AllTeamsRatingRun run(*session, choices);
    // Next returns false both at the end and on a failure, so Problem and the team count are
    // checked afterwards to tell the two apart.
    while (run.Next()) {
    }
    ASSERT_TRUE(run.Problem().empty()) << run.Problem();
    ASSERT_EQ(run.TeamsDone(), static_cast<int>(league.teams.size()));
  }
};

std::string LeagueFiles(const test::TestLeague& league) {
  std::string all;
  for (const char* name : {"ZOTEAMS", "ZOPLAYER", "ZoDaily", "ZOgameplan"}) all += test::LeagueFileBytes(league, name);
  return all;
}

}  // namespace

// One context serves all the cases in turn. The second women's case would show 0.79 × 0.79 =
// 0.6241 if factors piled up, and the men's cases would keep 0.79 if they were not reset. The
// shorter game, 40 / 48, applies to type P alone.
TEST(DefaultRatingsRun, WomensFactorsBelongToEachPlayerAlone) {
  test::Rated r;
  struct Case {
    const char* sex;
    const char* type;
    double fga, foul, two, three, length;
  };
  const Case cases[] = {{"W", "P", 0.79, 0.92, 0.95, 0.94, 40.0 / 48.0},
                        {"W", "C", 0.79, 0.92, 0.95, 0.94, 1},
                        {"W", "O", 0.79, 0.92, 0.95, 0.94, 1},
                        {"M", "P", 1, 1, 1, 1, 1},
                        {"M", "C", 1, 1, 1, 1, 1}};
  for (const Case& c : cases) {
    r.player.Sex = c.sex;
    r.player.PlayerType = c.type;
    r.player.SeasonYear = 1999;
    SetPlayerRatingScales(r.ctx);  // after a women's player the factors start again from 1
    EXPECT_EQ(r.ctx.RatingYear, 1999);
    EXPECT_DOUBLE_EQ(r.ctx.LeagueFgaScale, c.fga) << c.sex << c.type;
    EXPECT_DOUBLE_EQ(r.ctx.LeagueFoulScale, c.foul) << c.sex << c.type;
    EXPECT_DOUBLE_EQ(r.ctx.LeagueTwoPointPctScale, c.two) << c.sex << c.type;
    EXPECT_DOUBLE_EQ(r.ctx.LeagueThreePointPctScale, c.three) << c.sex << c.type;
    EXPECT_DOUBLE_EQ(r.ctx.GameLengthScale, c.length) << c.sex << c.type;
  }
}

TEST(DefaultRatingsRun, OneRatesTheLoadedTeamInMemoryAndWritesNothing) {
  LeagueRun run;
  const int team = run.league.teams[0];
  run.EditPlayer(0, 3, [](PlayerRecord& p) { p.Stats[0].Minutes = 0; });
  run.EditPlayer(0, 1, [](PlayerRecord& p) { p.Sex = "W"; });
  run.EditPlayer(0, 5, [](PlayerRecord& p) {
    p.Stats[0].Games = 50;
    p.AvailableStartMonth = 5;  // a month's window: durability 10 unless made whole first
    p.AvailableStartDay = 15;
    p.AvailableEndMonth = 6;
    p.AvailableEndDay = 1;
  });
  Session& s = *run.session;
  s.SideTeams[1] = team;
  LoadTeam(s, 1, team);
  // Changed in memory after loading, so the files still hold him under his own team.
  s.Rosters[1][4].TeamNumber = static_cast<std::int16_t>(run.league.teams[1]);  // another club's player
  const RosterBlock before = s.Rosters[1];
  const std::string files = LeagueFiles(run.league);

  // Ten players less slot 3, who has no minutes, and slot 4, who now belongs to another club.
  EXPECT_EQ(RateLoadedTeam(s, 1, team, EveryBox()), 8);
  EXPECT_EQ(LeagueFiles(run.league), files);
  for (int slot : {3, 4}) EXPECT_EQ(EncodeRecord(s.Rosters[1][slot]), EncodeRecord(before[slot])) << slot;
  for (int slot : {1, 2, 5}) {
    EXPECT_NE(EncodeRecord(s.Rosters[1][slot]), EncodeRecord(before[slot])) << slot;
    EXPECT_EQ(s.Rosters[1][slot].AvailableEndMonth, 12) << slot;
  }
  // The all-season step has to widen the window before durability is worked out: 50 games over the
  // whole season give 6, over the short window 10.
  EXPECT_EQ(s.Rosters[1][5].DurabilityRating, 6);  // 50 games in the whole season

  // The men's player rated after her is rated exactly as he is on his own.
  const PlayerRecord afterHer = s.Rosters[1][2];
  // Puts the unrated roster back and rates the man from slot 2 alone in slot 1. Any factor carried
  // over from the woman rated before him would make the two encoded records differ.
  s.Rosters[1] = before;
  s.Rosters[1][1] = before[2];
  RateRosterPlayer(s, 1, 1, team, EveryBox());
  EXPECT_EQ(EncodeRecord(s.Rosters[1][1]), EncodeRecord(afterHer));
}

TEST(DefaultRatingsRun, WomensPlayerIsRatedOnHerOwnFactors) {
  LeagueRun run;
  const int team = run.league.teams[0];
  Session& s = *run.session;
  s.SideTeams[1] = team;
  LoadTeam(s, 1, team);
  DefaultRatingChoices offense;
  offense.Scoring = true;
  const RosterBlock loaded = s.Rosters[1];
  RateRosterPlayer(s, 1, 1, team, offense);
  const int asMan = s.Rosters[1][1].OffenseRating;
  // Both ratings must start from the same loaded record, so that sex is the one difference between
  // them.
  s.Rosters[1] = loaded;
  s.Rosters[1][1].Sex = "W";
  RateRosterPlayer(s, 1, 1, team, offense);
  EXPECT_GT(s.Rosters[1][1].OffenseRating, asMan);  // the same usage against a smaller league's
}

// Loading and saving alone already alters the bytes, so a comparison with the original file would
// not prove that a player was rated. Comparing with the control league leaves the ratings as the
// difference, and the player without minutes must match it exactly.
TEST(DefaultRatingsRun, AllRewritesEveryTeamAndLeavesPlayersWithoutMinutes) {
  // Two identical leagues: one run with every box, one with none (which only loads and saves).
  LeagueRun rated, control;
  for (LeagueRun* run : {&rated, &control}) {
    run->EditPlayer(1, 2, [](PlayerRecord& p) {
      p.Stats[0].Minutes = 0;
      p.OffenseRating = 77;
      p.PassingRating = 9;
    });
  }
  const std::string before0 = rated.PlayerBytes(0, 1), before1 = rated.PlayerBytes(1, 1);
  rated.RunAll(EveryBox());
  control.RunAll(DefaultRatingChoices{});

  for (int team : {0, 1}) {
    for (int slot = 1; slot <= 10; ++slot) {
      const bool untouched = team == 1 && slot == 2;
      EXPECT_EQ(rated.PlayerBytes(team, slot) == control.PlayerBytes(team, slot), untouched) << team << " " << slot;
    }
  }
  EXPECT_NE(rated.PlayerBytes(0, 1), before0);
  EXPECT_NE(rated.PlayerBytes(1, 1), before1);
  EXPECT_NE(control.PlayerBytes(1, 1), before1);  // a plain load and save completes the record too

  // A new session reads the record from the file, so the 77 and 9 are the saved values and not
  // leftovers in the run's memory.
  Session check;
  test::OpenTestLeague(check, rated.league);
  const int zero = rated.league.players[1][1];
  ASSERT_TRUE(ReadPlayerRecord(check.league, zero));
  EXPECT_EQ(check.league.PlayerDatabase[static_cast<std::size_t>(zero)].OffenseRating, 77);
  EXPECT_EQ(check.league.PlayerDatabase[static_cast<std::size_t>(zero)].PassingRating, 9);
}

// Next returns true for the third and last team as well; it is the fourth call that returns false.
// A caller may stop between calls and keep the teams already saved.
TEST(DefaultRatingsRun, StoppingBetweenTeamsLeavesTheRestUntouched) {
  LeagueRun run(3);
  const std::string secondTeam = run.PlayerBytes(1, 1), lastTeam = run.PlayerBytes(2, 1);
  AllTeamsRatingRun all(*run.session, EveryBox());
  ASSERT_EQ(all.TeamCount(), 3);
  ASSERT_TRUE(all.Next());
  ASSERT_TRUE(all.Next());
  EXPECT_EQ(all.TeamsDone(), 2);
  EXPECT_FALSE(all.Finished());
  EXPECT_GT(all.PlayersRated(), 0);
  // The window's Cancel stops here.
  EXPECT_NE(run.PlayerBytes(1, 1), secondTeam);
  EXPECT_EQ(run.PlayerBytes(2, 1), lastTeam);
  ASSERT_TRUE(all.Next());
  EXPECT_FALSE(all.Next());
  EXPECT_TRUE(all.Finished());
  EXPECT_NE(run.PlayerBytes(2, 1), lastTeam);
}

// A championship game, type C, selected in an open game session makes the save fail. The run must
// then end on the first team, count no team as done and leave the four files byte for byte as they
// were.
TEST(DefaultRatingsRun, ARefusedSaveEndsTheRunWithItsMessage) {
  LeagueRun run;
  Session& s = *run.session;
  s.game.GameSessionOpen = true;
  s.league.ScheduleTable.resize(2);
  s.league.ScheduleTable[1].GameType = "C";
  s.league.ScheduleIndex = 1;
  const std::string files = LeagueFiles(run.league);
  AllTeamsRatingRun all(s, EveryBox());
  EXPECT_FALSE(all.Next());
  EXPECT_TRUE(all.Finished());
  EXPECT_EQ(all.Problem(), kSaveRefusedChampionshipMessage);
  EXPECT_EQ(all.TeamsDone(), 0);
  EXPECT_EQ(LeagueFiles(run.league), files);
}
