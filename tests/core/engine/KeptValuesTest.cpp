// Values kept between plays: after anything that moves a player on or off the court or to
// another position, a kept value is the one worked out afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session/GameAccess.h"
#include "narration/NarrationContext.h"
#include "engine/GameInit.h"
#include "engine/OutcomeWeights.h"
#include "engine/PlayCaches.h"
#include "engine/PlayerPickers.h"
#include "engine/PlayRunnerPrep.h"
#include "engine/ShotSelection.h"
#include "support/TestGame.h"

namespace zo {
namespace {

using Scores = std::array<std::array<double, 6>, 6>;
using Matchups = std::array<std::int16_t, kCourtPositions>;

// Side 1 defends; bench players 6..12 of both sides differ from the starters, so any change of
// the ten on the court changes some score.
std::unique_ptr<Session> MatchupGame() {
  auto s = test::MakeTestGame();
  for (int side = 1; side <= 2; ++side)
    for (int slot = 6; slot <= 12; ++slot) {
      PlayerRecord& p = SidePlayer(*s, side, slot);
      p.OffenseRating = static_cast<std::uint8_t>(20 + 7 * slot);
      p.DefenseInsideRating = static_cast<std::uint8_t>(slot % 9 + 1);
      p.DefenseOutsideRating = static_cast<std::uint8_t>(9 - slot % 9);
      p.ForceTurnoverRating = static_cast<std::uint8_t>(slot % 5 + 1);
      p.RealInsidePct = static_cast<std::uint8_t>(10 * (slot % 8));
    }
  return s;
}

// Picks side 1's matchups on a fixed stream; returns what it picked and the kept scores.
std::pair<Matchups, Scores> Pick(Session& s) {
  s.random = std::make_unique<SeededRandom>(77);
  Matchups m{};
  ScoreAndPickMatchups(s, 1, m);
  return {m, s.game.Caches.Get().matchupScores[1]};
}

TEST(KeptMatchupScores, FollowEveryChangeOfTheTenOnTheCourt) {
  struct Change {
    const char* what;
    void (*apply)(Session&, int p);
    bool eachPosition;  // once for each court position p, else once
  };
  const Change changes[] = {
      {"a defender substituted", [](Session& s, int p) { s.game.Side(1).OnCourtLineups[p] = static_cast<std::int16_t>(5 + p); }, true},
      {"an attacker substituted (a foul-out, an injury)",
       [](Session& s, int p) { s.game.Side(2).OnCourtLineups[p] = static_cast<std::int16_t>(6 + p); }, true},
      {"defenders trading positions", [](Session& s, int) { std::swap(s.game.Side(1).OnCourtLineups[1], s.game.Side(1).OnCourtLineups[5]); }, false},
      {"attackers trading positions", [](Session& s, int) { std::swap(s.game.Side(2).OnCourtLineups[2], s.game.Side(2).OnCourtLineups[3]); }, false},
      {"a position left empty", [](Session& s, int p) { s.game.Side(2).OnCourtLineups[p] = 0; }, true},
  };
  for (const Change& change : changes)
  for (int p = 1; p <= (change.eachPosition ? 5 : 1); ++p) {
    SCOPED_TRACE(change.what);
    SCOPED_TRACE(p);
    auto s = MatchupGame();
    const auto before = Pick(*s);
    change.apply(*s, p);
    const auto kept = Pick(*s);
    s->game.Caches.Invalidate();
    const auto fresh = Pick(*s);
    EXPECT_NE(fresh.second, before.second);  // the change matters to the scores
    EXPECT_EQ(kept.second, fresh.second);
    EXPECT_EQ(kept.first, fresh.first);
  }
}

TEST(KeptMatchupScores, EachDefendingSideKeepsItsOwnAndANewGameForgetsThem) {
  auto s = MatchupGame();
  const auto side1 = Pick(*s);
  Matchups m{};
  ScoreAndPickMatchups(*s, 2, m);  // side 2 defending keeps its scores apart
  EXPECT_EQ(Pick(*s), side1);

  // Another player record in the same slot: only a new game (or a restored box) may bring
  // one, and it drops what was kept.
  SidePlayer(*s, 2, 1).OffenseRating = 99;
  s->game.Caches.Invalidate();
  const auto fresh = Pick(*s);
  EXPECT_NE(fresh.second, side1.second);
  Game copy = s->game;
  EXPECT_FALSE(copy.Caches.Get().matchupScoresKept[1]);
}

// The lineup era means: a substitute from another season, or a position left empty, changes
// them at the next play.
TEST(KeptEraMeans, FollowEverySubstitution) {
  auto means = [](const GameSide& gs) {
    return std::array<double, 7>{gs.SideEraFieldGoalAttempts, gs.SideEraTwoPointPct,   gs.SideEraFreeThrowPct,
                                 gs.SideEraThreePointPct,     gs.SideEraPersonalFouls, gs.SideEraFreeThrowAttempts,
                                 gs.SideEraTurnovers};
  };
  auto fresh = [&means](const Session& s, int side) {
    GameSide gs;
    StoreEraMeans(gs, LineupEraMeansOf(s, side));
    return means(gs);
  };
  struct Change {
    const char* what;
    int side;
    void (*apply)(Session&, int p);  // at each court position p
  };
  const Change changes[] = {
      // Side 1's fifth is the older season's slot 9: a substitute there is of the newer one.
      {"a substitute of another season", 1,
       [](Session& s, int p) { s.game.Side(1).OnCourtLineups[p] = static_cast<std::int16_t>(p == 5 ? 6 : 8); }},
      {"the other side's substitute (a foul-out, an injury)", 2, [](Session& s, int p) { s.game.Side(2).OnCourtLineups[p] = 9; }},
      {"a position left empty", 1, [](Session& s, int p) { s.game.Side(1).OnCourtLineups[p] = 0; }},
  };
  for (const Change& change : changes)
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(change.what);
    SCOPED_TRACE(p);
    auto s = test::MakeTestGame();
    EraSeasonRecord old = s->league.ProEraTable.Season(2020);
    old.Fga = 104.5f, old.Fta = 31.0f, old.ThreesAttempted = 2.1f, old.PersonalFouls = 25.5f, old.Turnovers = 18.2f;
    s->league.ProEraTable.Season(1978) = old;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 8; slot <= 9; ++slot) SidePlayer(*s, side, slot).SeasonYear = 1978;
    s->game.Side(1).OnCourtLineups[5] = 9;  // one of side 1's five is of the older season
    PreparePlayRun(*s);
    const auto before = means(s->game.Side(change.side));
    change.apply(*s, p);
    PreparePlayRun(*s);
    EXPECT_NE(fresh(*s, change.side), before);  // the change matters to the means
    EXPECT_EQ(means(s->game.Side(change.side)), fresh(*s, change.side));
  }
}

// The power of a passer's real assist rate, kept for the game: a changed rate (another record
// in the slot, which comes with a new game) gives the power worked out afresh, at every court
// position.
TEST(KeptAssistRates, FollowAChangeOfAPassersRate) {
  auto pick = [](Session& s) {
    s.random = std::make_unique<SeededRandom>(5);
    FindAssister(s);
    return s.game.Play.AssisterSlot;
  };
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    auto s = test::MakeTestGame();
    const int off = s->game.OffenseSide;
    s->game.Play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(*s, off, p == 1 ? 2 : 1));
    const int slot = OnCourt(*s, off, p);
    StatLine& real = SidePlayer(*s, off, slot).Stats[0];
    real.Assists = 0;  // a weight of 0: never the one drawn
    const auto before = pick(*s);
    real.Assists = 3000, real.Minutes = 10;  // a weight far above the others'
    const Game placed = s->game;
    InitializeGame(*s);
    for (int side = 1; side <= 2; ++side) s->game.Side(side).OnCourtLineups = placed.Side(side).OnCourtLineups;
    s->game.OffenseSide = placed.OffenseSide, s->game.DefenseSide = placed.DefenseSide;
    ASSERT_EQ(OnCourt(*s, off, p), slot);
    s->game.Play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(*s, off, p == 1 ? 2 : 1));
    const auto kept = pick(*s);
    s->game.Caches.Invalidate();
    const auto fresh = pick(*s);
    EXPECT_NE(before, slot);
    EXPECT_EQ(fresh, slot);
    EXPECT_EQ(kept, fresh);
  }
}

// The defenders' fouling factor of the foul weight: after a substitution at any position, a
// new man on the ball or another defense, the kept factor is the one worked out afresh.
TEST(KeptDefenderFouling, FollowsTheFiveTheManOnTheBallAndTheDefense) {
  struct Change {
    const char* what;
    void (*apply)(Session&, int p);  // at each court position p
  };
  const Change changes[] = {
      {"a substitute", [](Session& s, int p) { s.game.Side(1).OnCourtLineups[p] = static_cast<std::int16_t>(6 + p); }},
      {"a position left empty", [](Session& s, int p) { s.game.Side(1).OnCourtLineups[p] = 0; }},
      {"another man on the ball", [](Session& s, int p) { s.game.Play.DefenderSlot = static_cast<std::int16_t>(OnCourt(s, 1, p % 5 + 1)); }},
      {"a zone", [](Session& s, int p) { s.game.Side(1).DefenseTypes = static_cast<std::int16_t>(p); }},
  };
  for (const Change& change : changes)
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(change.what);
    SCOPED_TRACE(p);
    auto s = test::MakeTestGame();
    for (int slot = 1; slot <= 12; ++slot) SidePlayer(*s, 1, slot).Stats[0].PersonalFouls = static_cast<std::int16_t>(100 + 23 * slot);
    auto factor = [](Session& s) { return DefenderFoulingFactor(s, 1, s.game.Play.DefenderSlot); };
    s->game.Play.DefenderSlot = static_cast<std::int16_t>(OnCourt(*s, 1, p));
    s->game.Side(1).DefenseTypes = 0;
    const double before = factor(*s);
    change.apply(*s, p);
    const double kept = factor(*s);
    s->game.Caches.Invalidate();
    const double fresh = factor(*s);
    EXPECT_NE(fresh, before);  // the change matters to the factor
    EXPECT_EQ(kept, fresh);
  }
}

// The era figures of the assister and rebounder weights, with his real season's rates, kept
// per slot for the game: another season, another era table or another real season line for
// the player in a slot (another record there, which comes with a new game) gives the figures
// worked out afresh.
TEST(KeptPlayerEraFigures, FollowTheSeasonAndTableOfThePlayerInTheSlot) {
  auto figures = [](const PlayerEraFigures& f) {
    return std::vector<double>{double(f.assistsScaled), f.assistFactor, double(f.reboundsScaled), f.reboundFactor,
                               f.freeThrowRate, f.offensiveReboundsPer1000, f.defensiveReboundsPer1000,
                               f.reboundRate, f.freeThrowAttemptRate, f.assistRatePower};
  };
  struct Change {
    const char* what;
    void (*apply)(PlayerRecord&);
  };
  const Change changes[] = {
      {"an older season", [](PlayerRecord& p) { p.SeasonYear = 1978; }},
      {"a season before the scaled ones", [](PlayerRecord& p) { p.SeasonYear = 1948; }},
      {"a season past the scaled assists", [](PlayerRecord& p) { p.SeasonYear = 2030; }},
      {"a college player", [](PlayerRecord& p) { p.PlayerType = "C"; }},
      {"more offensive rebounds", [](PlayerRecord& p) { p.Stats[0].OffensiveRebounds += 40; }},
      {"more rebounds", [](PlayerRecord& p) { p.Stats[0].Rebounds += 90; }},
      {"more free-throw attempts", [](PlayerRecord& p) { p.Stats[0].FreeThrowsAttempted += 70; }},
      {"more minutes", [](PlayerRecord& p) { p.Stats[0].Minutes += 600; }},
      {"more assists", [](PlayerRecord& p) { p.Stats[0].Assists += 150; }},
  };
  for (const Change& change : changes)
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(change.what);
    SCOPED_TRACE(side);
    auto s = test::MakeTestGame();
    const int slot = OnCourt(*s, side, 2);
    PlayerRecord& player = SidePlayer(*s, side, slot);
    EraTable& pro = s->league.ProEraTable;
    const EraSeasonRecord own = pro.Season(player.SeasonYear);
    int k = 0;
    for (int season : {1948, 1978, 2030}) {
      EraSeasonRecord& row = pro.Season(season);
      row = own;
      row.Assists = 20.5f + static_cast<float>(++k);
      row.Rebounds = 50.25f + static_cast<float>(k);
      row.Fta = 30.5f - static_cast<float>(k);
    }
    s->league.CollegeEraTable.Season(player.SeasonYear).Fta = 17.5f;
    const auto before = figures(pickers::PlayerEraFiguresOf(*s, side, slot));
    change.apply(player);
    InitializeGame(*s);
    const auto kept = figures(pickers::PlayerEraFiguresOf(*s, side, slot));
    s->game.Caches.Invalidate();
    const auto fresh = figures(pickers::PlayerEraFiguresOf(*s, side, slot));
    EXPECT_NE(fresh, before);  // the change matters to the figures
    EXPECT_EQ(kept, fresh);
  }
}

// What the turnover and foul weights take from the ball handler's real season and era: kept
// per slot for the game, so each slot keeps its own player's, and a new game, whose records
// may differ in any figure the facts come from, works them out afresh.
TEST(KeptHandlerWeightFacts, AreEachSlotsOwnAndANewGameForgetsThem) {
  auto facts = [](Session& s, int side, int slot) {
    const HandlerWeightFacts& f = HandlerFacts(s, side, slot);
    return std::vector<double>{f.threeShare,          f.usageScale,       f.reboundStep, double(f.threeSteps),
                               double(f.freeThrowSteps), f.foulSeasonFactor};
  };
  struct Change {
    const char* what;
    void (*apply)(PlayerRecord&);
  };
  const Change changes[] = {
      {"an older season", [](PlayerRecord& p) { p.SeasonYear = 1978; }},
      {"a college player", [](PlayerRecord& p) { p.PlayerType = "C"; }},
      {"more attempts", [](PlayerRecord& p) { p.Stats[0].FieldGoalsAttempted += 500; }},
      {"more threes", [](PlayerRecord& p) { p.Stats[0].ThreesAttempted += 300; }},
      {"more free throws", [](PlayerRecord& p) { p.Stats[0].FreeThrowsAttempted += 400; }},
      {"every free throw made", [](PlayerRecord& p) { p.Stats[0].FreeThrowsMade = p.Stats[0].FreeThrowsAttempted; }},
      {"more turnovers", [](PlayerRecord& p) { p.Stats[0].Turnovers += 300; }},
  };
  for (const Change& change : changes)
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(change.what);
    SCOPED_TRACE(side);
    auto s = test::MakeTestGame();
    const int slot = OnCourt(*s, side, 3);
    PlayerRecord& player = SidePlayer(*s, side, slot);
    EraSeasonRecord& own = s->league.ProEraTable.Season(player.SeasonYear);
    own.Ftm = 10.0f;  // a poor era at the line: good shooters get the steps
    s->league.CollegeEraTable.Season(player.SeasonYear) = own;
    s->league.CollegeEraTable.Season(player.SeasonYear).ThreesAttempted = 2.5f;
    EraSeasonRecord& old = s->league.ProEraTable.Season(1978);
    old = own;
    old.Fgm = 30.5f, old.ThreesAttempted = 1.5f, old.Ftm = 20.0f;
    const auto before = facts(*s, side, slot);
    // Every slot of both sides keeps its own player's facts beside the others'.
    std::vector<std::vector<double>> alone;
    for (int otherSide = 1; otherSide <= 2; ++otherSide)
      for (int other = 1; other <= 12; ++other) {
        s->game.Caches.Invalidate();
        alone.push_back(facts(*s, otherSide, other));
      }
    for (int otherSide = 1; otherSide <= 2; ++otherSide)
      for (int other = 1; other <= 12; ++other) facts(*s, otherSide, other);
    std::size_t k = 0;
    for (int otherSide = 1; otherSide <= 2; ++otherSide)
      for (int other = 1; other <= 12; ++other) EXPECT_EQ(facts(*s, otherSide, other), alone[k++]);
    EXPECT_EQ(facts(*s, side, slot), before);
    change.apply(player);
    InitializeGame(*s);  // another record in the slot comes with a new game
    const auto fresh = facts(*s, side, slot);
    s->game.Caches.Invalidate();
    EXPECT_NE(fresh, before);  // the change matters to the facts
    EXPECT_EQ(fresh, facts(*s, side, slot));
  }
}

// A play with the home side's first player on the ball against the visitors' first, of a busy
// real season, the lineups' era means those of his own season.
std::unique_ptr<Session> HandlerWeightGame() {
  auto s = test::MakeTestGame();
  Game& g = s->game;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.PlayKind = "INSIDE";
  g.GameClock = 3000;
  g.Play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(*s, 2, 1));
  g.Play.DefenderSlot = static_cast<std::int16_t>(OnCourt(*s, 1, 1));
  g.Play.ShotWeight = 500;
  g.Side(1).AvailablePlayerCounts = 12;
  g.Side(1).TeamForceTurnoverRatings = 26;
  PlayerRecord& handler = SidePlayer(*s, 2, g.Play.BallHandlerSlot);
  StatLine& real = handler.Stats[0];
  real.Minutes = 2500, real.FieldGoalsAttempted = 1200, real.FieldGoalsMade = 550, real.Turnovers = 210;
  real.FreeThrowsAttempted = 420, real.FreeThrowsMade = 330;
  const EraSeasonRecord& own = s->league.ProEraTable.Season(handler.SeasonYear);
  for (int side = 1; side <= 2; ++side) {
    g.Side(side).SideEraFieldGoalAttempts = own.Fga;
    g.Side(side).SideEraTurnovers = own.Turnovers;
    g.Side(side).SideEraPersonalFouls = own.PersonalFouls;
    g.Side(side).SideEraFreeThrowAttempts = own.Fta;
  }
  return s;
}

// The ball handler's era figures in the shot, turnover and foul weights: kept with the play's
// era season, so a play of another era season reads that season's row.
TEST(KeptHandlerWeightFacts, FollowThePlaysEraSeason) {
  struct Weight {
    const char* what;
    void (*find)(Session&);
    std::int16_t PlayState::*weight;
  };
  const Weight weights[] = {
      {"shot", FindShotWeight, &PlayState::ShotWeight},
      {"turnover", FindTurnoverWeight, &PlayState::TurnoverWeight},
      {"foul", FindFoulWeight, &PlayState::FoulWeight},
  };
  for (const Weight& weight : weights) {
    SCOPED_TRACE(weight.what);
    auto s = HandlerWeightGame();
    Game& g = s->game;
    const int season = SidePlayer(*s, 2, g.Play.BallHandlerSlot).SeasonYear;
    EraSeasonRecord& other = s->league.ProEraTable.Season(1978);
    other = s->league.ProEraTable.Season(season);
    other.Fga *= 1.5f;
    other.Turnovers *= 0.5f;
    other.PersonalFouls *= 0.5f;
    auto find = [&](int eraSeason) {
      g.Play.EraSeason = static_cast<std::int16_t>(eraSeason);
      s->random = std::make_unique<SeededRandom>(31);
      weight.find(*s);
      return g.Play.*weight.weight;
    };
    const std::int16_t before = find(season);
    const std::int16_t kept = find(1978);
    const double keptRatio = g.Play.EraAverageRatio;
    s->game.Caches.Invalidate();
    const std::int16_t fresh = find(1978);
    EXPECT_NE(fresh, before);  // the season matters to the weight
    EXPECT_EQ(kept, fresh);
    EXPECT_EQ(keptRatio, g.Play.EraAverageRatio);
    EXPECT_EQ(find(season), before);  // and back again
  }
}

// The turnover and foul weights' first steps: kept with the game's field-goal goal and the
// lineups' fouls per free-throw attempt, so another goal or another five's rate (a substitution)
// gives them worked out afresh.
TEST(KeptHandlerWeightFacts, FollowTheGoalAndTheLineupsFoulRate) {
  struct Case {
    const char* what;
    void (*find)(Session&);
    std::int16_t PlayState::*weight;
    void (*change)(Game&);
  };
  const Case cases[] = {
      {"turnover, another goal", FindTurnoverWeight, &PlayState::TurnoverWeight,
       [](Game& g) { g.FgaGoalFactor = 1.07; }},
      {"foul, more free throws in the lineups' era", FindFoulWeight, &PlayState::FoulWeight,
       [](Game& g) { g.Side(1).SideEraFreeThrowAttempts *= 1.5; }},
      {"foul, fewer fouls in the lineups' era", FindFoulWeight, &PlayState::FoulWeight,
       [](Game& g) { g.Side(2).SideEraPersonalFouls *= 0.5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = HandlerWeightGame();
    Game& g = s->game;
    g.Play.EraSeason = SidePlayer(*s, 2, g.Play.BallHandlerSlot).SeasonYear;
    auto find = [&] {
      s->random = std::make_unique<SeededRandom>(31);
      c.find(*s);
      return g.Play.*c.weight;
    };
    const std::int16_t before = find();
    c.change(g);
    const std::int16_t kept = find();
    s->game.Caches.Invalidate();
    const std::int16_t fresh = find();
    EXPECT_NE(fresh, before);  // the change matters to the weight
    EXPECT_EQ(kept, fresh);
  }
}

// What the weights and the shot take from the teams: kept with the sides' team numbers, so
// another team on either side gives the facts worked out afresh.
TEST(KeptTeamPairFacts, FollowTheSidesTeams) {
  auto facts = [](Session& s) {
    const TeamPairFacts& f = TeamFactsOf(s);
    std::vector<double> v{double(f.bothDraftTeams), double(f.bothCollege), double(f.bothOther)};
    for (std::size_t side : {1u, 2u})
      v.insert(v.end(), {double(f.historicalDefense[side]), f.turnoverLeagueType[side], f.foulLeagueType[side],
                         double(f.draftTeam[side]), double(f.women[side]), double(f.otherOrCollege[side]),
                         double(f.secondLeague[side]), double(f.ballHawks[side]), f.conferenceShift[side]});
    return v;
  };
  struct Other {
    const char* what;
    void (*make)(TeamRecord&);
    bool conferences = false;  // the sides' teams in a conference; the other team in none
  };
  const Other others[] = {
      {"a draft team", [](TeamRecord& t) { t.DraftType = "D"; }},
      {"a college team", [](TeamRecord& t) { t.TeamType = "C"; }},
      {"an other amateur team", [](TeamRecord& t) { t.TeamType = "O"; }},
      {"an early second league team", [](TeamRecord& t) { t.TeamType = "A", t.SeasonYear = 1968; }},
      {"a stock defense", [](TeamRecord& t) { t.TeamType = "P", t.City = "Chicago", t.SeasonYear = 1995; }},
      {"a ball-hawking defense", [](TeamRecord& t) { t.TeamType = "P", t.City = "New York", t.SeasonYear = 1992; }},
      {"a women's team", [](TeamRecord& t) { t.Sex = "W"; }},
      {"a team of no conference", [](TeamRecord&) {}, true},
  };
  for (const Other& other : others)
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(other.what);
    SCOPED_TRACE(side);
    auto s = test::MakeTestGame();
    // The same kind of team on the side that keeps its own, so "both" facts can turn true.
    const int kept = s->SideTeams[static_cast<std::size_t>(3 - side)];
    other.make(s->league.TeamTable[static_cast<std::size_t>(kept)]);
    const int spare = static_cast<int>(s->league.TeamTable.size()) - 1;
    ASSERT_NE(spare, s->SideTeams[1]);
    ASSERT_NE(spare, s->SideTeams[2]);
    TeamRecord& team = s->league.TeamTable[static_cast<std::size_t>(spare)];
    team = s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[static_cast<std::size_t>(side)])];
    other.make(team);
    if (other.conferences) {
      // Both sides pro teams of one season in the first conference, in a season of uneven ones;
      // the other team's number lies past the conference table.
      ASSERT_GE(static_cast<std::size_t>(spare), s->league.Structure.TeamConferences.size());
      for (int both : {1, 2}) s->league.Structure.TeamConferences.at(static_cast<std::size_t>(s->SideTeams[static_cast<std::size_t>(both)])) = 1;
      s->settings.ConferenceStrengths.at(static_cast<std::size_t>(team.SeasonYear)) = 0.6;
    }
    const auto before = facts(*s);
    s->SideTeams[static_cast<std::size_t>(side)] = spare;
    const auto after = facts(*s);
    s->game.Caches.Invalidate();
    const auto fresh = facts(*s);
    EXPECT_NE(fresh, before);  // the other team matters to the facts
    EXPECT_EQ(after, fresh);
  }
}

// A new game may bring other records under the same team numbers: the facts kept for the last
// game are not read in it.
TEST(KeptTeamPairFacts, ANewGameForgetsThem) {
  auto facts = [](Session& s) {
    const TeamPairFacts& f = TeamFactsOf(s);
    return std::vector<double>{double(f.bothDraftTeams), double(f.draftTeam[1]), double(f.women[1]),
                               double(f.otherOrCollege[1]), f.turnoverLeagueType[1], double(f.hawaiiCourt)};
  };
  auto newRecord = [](Session& s) {
    TeamRecord& team = s.league.TeamTable[static_cast<std::size_t>(s.SideTeams[1])];
    team.DraftType = "D";
    team.Sex = "W";
    team.TeamType = "C";
    TeamOf(s, 13).City = "Hawaii";  // the court the two-point chance reads, of neither side
  };
  auto s = test::MakeTestGame();
  const auto last = facts(*s);
  newRecord(*s);
  s->game.Caches.Invalidate();
  auto fresh = test::MakeTestGame();
  newRecord(*fresh);
  const auto expected = facts(*fresh);
  EXPECT_NE(expected, last);
  EXPECT_EQ(facts(*s), expected);
}

// Each side's scoring margin, kept with the side's team number: another team on the side
// gives its own margin.
TEST(KeptScoringMargins, FollowTheSidesTeams) {
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    auto s = test::MakeTestGame();
    const int spare = static_cast<int>(s->league.TeamTable.size()) - 1;
    ASSERT_NE(spare, s->SideTeams[1]);
    ASSERT_NE(spare, s->SideTeams[2]);
    TeamRecord& team = s->league.TeamTable[static_cast<std::size_t>(spare)];
    team = s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[static_cast<std::size_t>(side)])];
    team.Wins = 30, team.Losses = 10;
    team.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(team.Stats[1].FieldGoalsMade + 400);
    PreparePlayRun(*s);
    const int before = s->game.Side(side).SideScoringMargins;
    s->SideTeams[static_cast<std::size_t>(side)] = spare;
    PreparePlayRun(*s);
    const int kept = s->game.Side(side).SideScoringMargins;
    s->game.Caches.Invalidate();
    PreparePlayRun(*s);
    const int fresh = s->game.Side(side).SideScoringMargins;
    EXPECT_NE(fresh, before);  // the other team's record matters to the margin
    EXPECT_EQ(kept, fresh);
  }
}

// The own players' slots the roster loops walk: always the slots that pass IsOwnPlayer, in
// order, after the side's team changes, after a new game, and in a copy of the game.
TEST(KeptOwnPlayerSlots, AreTheSlotsOfTheSidesOwnPlayers) {
  auto own = [](Session& s, int side) {
    const auto kept = OwnPlayerSlots(s, side);
    return std::vector<int>(kept.begin(), kept.end());
  };
  auto fresh = [](const Session& s, int side) {
    std::vector<int> slots;
    for (int slot = 1; slot <= 30; ++slot)
      if (IsOwnPlayer(s, side, slot)) slots.push_back(slot);
    return slots;
  };
  auto s = test::MakeTestGame();
  // Slots of other teams between and after the side's own players, and an own player in the
  // last slot.
  SidePlayer(*s, 1, 4).TeamNumber = 0;
  SidePlayer(*s, 1, 30) = SidePlayer(*s, 1, 2);
  SidePlayer(*s, 2, 7).TeamNumber = static_cast<std::int16_t>(s->SideTeams[1]);
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    EXPECT_EQ(own(*s, side), fresh(*s, side));
  }
  const auto side1 = own(*s, 1);
  EXPECT_EQ(side1.back(), 30);
  EXPECT_EQ(std::count(side1.begin(), side1.end(), 4), 0);

  // The side's team number changes: the other team's players are the side's own now.
  const auto before = own(*s, 2);
  s->SideTeams[2] = s->SideTeams[1];
  EXPECT_NE(fresh(*s, 2), before);
  EXPECT_EQ(own(*s, 2), fresh(*s, 2));

  // Another roster under a new game: the kept list is dropped with the others.
  SidePlayer(*s, 1, 5).TeamNumber = 0;
  SidePlayer(*s, 1, 25) = SidePlayer(*s, 1, 3);
  const auto stale = own(*s, 1);
  s->game.Caches.Invalidate();
  EXPECT_NE(fresh(*s, 1), stale);
  EXPECT_EQ(own(*s, 1), fresh(*s, 1));

  Game copy = s->game;
  EXPECT_FALSE(copy.Caches.Get().ownSlots[1].kept);
}

}  // namespace
}  // namespace zo

namespace zo {
namespace {

// A kept power is the power of its own base: repeated bases, more bases than the memo holds
// (the oldest gives way) and bases that differ in their last bit all give std::pow's answer.
TEST(KeptPowers, AreThePowersOfTheirOwnBases) {
  const double nextToOne = std::nextafter(1.0, 2.0);
  const std::vector<double> bases = {1.0, 0.9, 1.1, 0.9, 1.0, nextToOne, 1.0, 0.5, 0.6, 0.7,
                                     0.8, 1.2, 1.3, 1.4, 0.9, 1.1, 0.5, 1.5, 0.9, 0.0, 2.0, 0.9};
  for (const double exponent : {1.2, 1.1}) {
    PowerMemo memo;
    for (const double base : bases) EXPECT_EQ(memo.Pow(base, exponent), std::pow(base, exponent)) << base;
  }
}

}  // namespace
}  // namespace zo

namespace zo {
namespace {

// Both sides' slots 1..12 called apart: a padded surname ("Player11   ") and a short name
// ("P. 11") each, and slots 1..5 at positions 1..5.
void NameTwelveAndStartFive(Session& s) {
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 12; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      p.LastName = "Player" + std::to_string(10 * side + slot) + "   ";
      p.ShortName = "P. " + std::to_string(10 * side + slot);
    }
    for (int p = 1; p <= 5; ++p) s.game.Side(side).OnCourtLineups[p] = static_cast<std::int16_t>(p);
  }
}

// The kept court surname is always CourtSurname's: before and after changes of the ten that
// bring two equal surnames onto the court or take one of them off, for every one of the ten
// and for players on the bench.
TEST(KeptCourtSurnames, AreTheCourtSurnamesAfterEveryChangeOfTheTen) {
  struct Change {
    const char* what;
    void (*apply)(Session&);
    bool clash;  // two of the ten share a surname afterwards (a bench player may share one)
  };
  // Side 1's bench slot 8 is a second "Jones" (the surname of side 2's slot 3); side 2's bench
  // slot 9 a second "Brown" (side 2's slot 4); side 1's slot 10 has no surname.
  const Change changes[] = {
      {"nothing", [](Session&) {}, false},
      {"the other side's Jones comes on", [](Session& s) { s.game.Side(1).OnCourtLineups[2] = 8; }, true},
      {"a second Brown on the same side", [](Session& s) { s.game.Side(2).OnCourtLineups[1] = 9; }, true},
      {"the Jones already on goes off again",
       [](Session& s) {
         s.game.Side(1).OnCourtLineups[2] = 8;
         s.game.Side(2).OnCourtLineups[3] = 11;
       },
       false},
      {"a player without a surname", [](Session& s) { s.game.Side(1).OnCourtLineups[5] = 10; }, false},
      {"one player at two positions", [](Session& s) { s.game.Side(2).OnCourtLineups[5] = 4; }, false},
      {"a position left empty", [](Session& s) { s.game.Side(1).OnCourtLineups[1] = 0; }, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    auto s = test::MakeTestGame();
    NameTwelveAndStartFive(*s);
    SidePlayer(*s, 2, 3).LastName = "Jones";
    SidePlayer(*s, 1, 8).LastName = " Jones  ";
    SidePlayer(*s, 2, 4).LastName = "Brown";
    SidePlayer(*s, 2, 9).LastName = "Brown";
    SidePlayer(*s, 1, 10).LastName = "   ";
    // Worked out once for the ten before the change.
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) EXPECT_EQ(KeptCourtSurname(*s, side, p), CourtSurname(*s, side, p));

    change.apply(*s);
    bool shortNameGiven = false;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 0; slot <= 12; ++slot) {
        SCOPED_TRACE(testing::Message() << "side " << side << " slot " << slot);
        const std::string_view fresh = CourtSurname(*s, side, slot);
        EXPECT_EQ(KeptCourtSurname(*s, side, slot), fresh);
        bool onCourt = false;
        for (int p = 1; p <= 5; ++p) onCourt |= slot > 0 && OnCourt(*s, side, p) == slot;
        shortNameGiven |= onCourt && fresh.starts_with("P. ");
      }
    EXPECT_EQ(shortNameGiven, change.clash);
  }
}

// A new game's records may call the same slots otherwise: no surname, trim or short name kept
// for the last game's ten is read in the new one, for players who stay on the court and for
// players who come on.
TEST(KeptCourtSurnames, ANewGameForgetsTheLastGamesNames) {
  auto s = test::MakeTestGame();
  NameTwelveAndStartFive(*s);
  SidePlayer(*s, 1, 2).LastName = "Smith";
  SidePlayer(*s, 2, 2).LastName = "Smith";
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(KeptCourtSurname(*s, side, p), CourtSurname(*s, side, p));
  ASSERT_EQ(KeptCourtSurname(*s, 1, 2), "P. 12");

  // The new game's records: other padding, other lengths, the clash gone; then a substitution.
  SidePlayer(*s, 1, 1).LastName = "  Lee ";
  SidePlayer(*s, 1, 2).LastName = "Smithers";
  SidePlayer(*s, 2, 1).LastName = "Abernathy-Long";
  s->game.Caches.Invalidate();
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step == 0 ? "the same ten" : "after a substitution");
    if (step == 1) s->game.Side(2).OnCourtLineups[5] = 7;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 7; ++slot) {
        SCOPED_TRACE(testing::Message() << "side " << side << " slot " << slot);
        EXPECT_EQ(KeptCourtSurname(*s, side, slot), CourtSurname(*s, side, slot));
      }
  }
}

// The free-throw step trims its shooter's surname field in place during a game: the names kept
// for the game's players are read where the field holds them now, before and after a
// substitution, for a surname with leading blanks (whose place in the field moves) and one without.
TEST(KeptCourtSurnames, FollowASurnameFieldTrimmedDuringTheGame) {
  auto s = test::MakeTestGame();
  NameTwelveAndStartFive(*s);
  SidePlayer(*s, 1, 1).LastName = "   Lee              ";
  SidePlayer(*s, 2, 2).LastName = "Abernathy           ";
  SidePlayer(*s, 2, 3).LastName = "Lee";  // the two Lees are called by their short names
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) ASSERT_EQ(KeptCourtSurname(*s, side, p), CourtSurname(*s, side, p));

  for (PlayerRecord* p : {&SidePlayer(*s, 1, 1), &SidePlayer(*s, 2, 2)}) p->LastName = Trim(p->LastName);
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step == 0 ? "the same ten" : "after a substitution");
    if (step == 1) s->game.Side(1).OnCourtLineups[4] = 7;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 7; ++slot) {
        SCOPED_TRACE(testing::Message() << "side " << side << " slot " << slot);
        EXPECT_EQ(KeptCourtSurname(*s, side, slot), CourtSurname(*s, side, slot));
      }
  }
  EXPECT_EQ(KeptCourtSurname(*s, 2, 3), "P. 23");
  EXPECT_EQ(KeptCourtSurname(*s, 2, 2), "Abernathy");
}

// The plan each side uses against the other: looked up again when a plan's opponents are edited
// during the game and when either side's team changes, never the one of the play before.
TEST(KeptGamePlanIndexes, FollowThePlansAndBothSidesTeams) {
  auto s = test::MakeTestGame();
  const int visitor = s->SideTeams[1];
  const int home = s->SideTeams[2];
  const int spare = static_cast<int>(s->league.TeamTable.size()) - 1;
  const int spare2 = spare - 1;
  for (int team : {spare, spare2}) {
    ASSERT_NE(team, visitor);
    ASSERT_NE(team, home);
  }
  ASSERT_LT(static_cast<std::size_t>(spare), s->league.GamePlans.size());
  auto plans = [&](int team) -> std::array<std::int16_t, 10>& {
    return s->league.GamePlans[static_cast<std::size_t>(team)].OpponentTeams;
  };
  for (int team : {visitor, home, spare, spare2}) plans(team).fill(0);
  plans(visitor)[3] = static_cast<std::int16_t>(home);
  plans(home)[0] = static_cast<std::int16_t>(visitor);
  plans(visitor)[6] = static_cast<std::int16_t>(spare);
  plans(spare)[5] = static_cast<std::int16_t>(spare2);
  plans(spare2)[8] = static_cast<std::int16_t>(spare);
  struct Step {
    const char* name;
    std::function<void()> change;
    int visitorPlan, homePlan;
  };
  const Step steps[] = {
      {"as set", [] {}, 4, 1},
      {"an earlier plan against him", [&] { plans(visitor)[1] = static_cast<std::int16_t>(home); }, 2, 1},
      {"the plans against him dropped", [&] { plans(visitor)[1] = plans(visitor)[3] = 0; }, 0, 1},
      {"the other side another team", [&] { s->SideTeams[2] = spare; }, 7, 0},
      {"the side another team", [&] { s->SideTeams[1] = spare2; }, 9, 6},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    PreparePlayRun(*s);
    EXPECT_EQ(s->game.Side(1).SideGamePlanIndexes, step.visitorPlan);
    EXPECT_EQ(s->game.Side(2).SideGamePlanIndexes, step.homePlan);
  }
}

}  // namespace
}  // namespace zo
