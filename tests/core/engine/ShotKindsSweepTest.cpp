// The possession's shot kinds over thousands of varied set-ups: college and pro players,
// seasons before and after the three-point line, every era setting and preference, calibrated
// and uncalibrated shooters, late and early clocks. Each case's kinds, counts and the next
// draw of the stream (so a missing or extra draw shows) go into one fingerprint, recorded from
// the routine as it plays the league's games: a change meant only for speed must leave it
// unchanged, including on the paths the benchmark league never takes. The open levels of the
// whole set-up and the half-court shooter are swept the same way, over the conditions their
// weights read once for the possession (rules, clock, score, game mode, team types).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Fnv1a.h"
#include "data/Random.h"
#include "session/GameAccess.h"
#include "engine/PossessionSetup.h"
#include "engine/ShooterChoice.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

void Vary(Session& s, SeededRandom& pick) {
  auto n = [&pick](int k) { return pick.RandomNumber(k); };  // 1..k
  Game& g = s.game;
  RulesRecord& rules = s.league.RulesRecord;
  rules.ThreePointShot = n(5) == 1 ? 0 : 1;
  rules.GameEra = static_cast<std::uint8_t>(n(3) == 1 ? n(8) - 1 : 0);
  g.OffenseSide = static_cast<std::int16_t>(n(2));
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(g.OffenseSide));
  g.Period = static_cast<std::int16_t>(n(5));
  g.GameClock = static_cast<std::int16_t>(n(3) == 1 ? n(400) : n(7200));
  g.GameMode = n(4) == 1 ? "E" : "N";
  g.Play.BallHandlerSlot = static_cast<std::int16_t>(n(5));
  g.Play.BallHandlerPosition = static_cast<std::uint8_t>(n(6) - 1);
  g.Play.DefenderSlot = static_cast<std::int16_t>(n(5));
  g.Side(g.OffenseSide).InsidePlayerCounts = static_cast<std::int16_t>(n(6) - 1);
  g.Side(g.DefenseSide).DefenseTypes = static_cast<std::int16_t>(n(4) - 1);
  static constexpr int kSeasons[] = {1975, 1984, 1990, 2002, 2010, 2015, 0};
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 5; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      GamePlayer& gp = g.Player(side, slot);
      p.PlayerType = n(4) == 1 ? "C" : "P";
      p.SeasonYear = static_cast<std::int16_t>(kSeasons[n(7) - 1]);
      p.PassingRating = static_cast<std::uint8_t>(n(10) - 1);
      p.FastbreakRating = static_cast<std::uint8_t>(n(10) - 1);
      p.DriveRating = static_cast<std::uint8_t>(n(10) - 1);
      p.ThreeRating = static_cast<std::uint8_t>(n(10) - 1);
      p.OutsideRating = static_cast<std::uint8_t>(n(10) - 1);
      p.InsideRating = static_cast<std::uint8_t>(n(10) - 1);
      p.RealInsidePct = static_cast<std::uint8_t>(n(101) - 1);
      p.HeightFeet = static_cast<std::uint8_t>(5 + n(2));
      p.HeightInches = static_cast<std::uint8_t>(n(12) - 1);
      for (auto& pref : p.OffensePreferences) pref = static_cast<std::uint8_t>(n(3) == 1 ? n(5) : 3);
      for (int k = 0; k < 3; ++k) {
        StatLine& l = p.Stats[static_cast<std::size_t>(k)];
        l.Minutes = static_cast<std::int16_t>(n(3000) - 1);
        l.FieldGoalsAttempted = static_cast<std::int16_t>(n(1500) - 1);
        l.FieldGoalsMade = static_cast<std::int16_t>(l.FieldGoalsAttempted / 2);
        l.ThreesAttempted = static_cast<std::int16_t>(n(3) == 1 ? 0 : n(std::max<int>(l.FieldGoalsAttempted, 1)) / 2);
        l.Turnovers = static_cast<std::int16_t>(n(250) - 1);
        l.FreeThrowsAttempted = static_cast<std::int16_t>(n(500) - 1);
        l.OffensiveRebounds = static_cast<std::int16_t>(n(250) - 1);
      }
      p.ShotCounts[0][0] = static_cast<std::int16_t>(n(600) - 1);
      gp.PlayingTimes = static_cast<std::int16_t>(n(20000) - 1);
      gp.InsideShotShares = n(10) / 10.0;
      gp.PreferredPositionings = static_cast<std::int16_t>(n(4) - 1);
    }
  if (n(6) == 1) g.Side(g.OffenseSide).OnCourtLineups[static_cast<std::size_t>(n(5))] = 0;  // an empty position
}


// What the open weights and the shooter's weights read besides the shot kinds' inputs: the
// rules' era and fatigue switches, the score, the offense's team and draft types, the players'
// ratings, energy, coverages and game counts, the quick-shot and quick-foul settings.
void VaryOpenAndShooter(Session& s, SeededRandom& pick) {
  auto n = [&pick](int k) { return pick.RandomNumber(k); };  // 1..k
  Game& g = s.game;
  RulesRecord& rules = s.league.RulesRecord;
  rules.FatiguePenalties = static_cast<std::uint8_t>(n(2) - 1);
  rules.PeriodsPerGame = static_cast<std::uint8_t>(n(4) == 1 ? 2 : 4);
  // Half the cases in the last period's closing minutes, where the late-game steps apply.
  if (n(2) == 1) {
    g.Period = static_cast<std::int16_t>(rules.PeriodsPerGame);
    g.GameClock = static_cast<std::int16_t>(n(3000));
  }
  // Margins of up to 12 either way, so the close-game limits (6, 7, 10) fall inside.
  g.Side(1).GameScores = static_cast<std::int16_t>(90);
  g.Side(2).GameScores = static_cast<std::int16_t>(77 + n(25));
  static constexpr const char* kTeamTypes[] = {"P", "D", "A", "C"};
  SideTeam(s, g.OffenseSide).TeamType = kTeamTypes[n(4) - 1];
  SideTeam(s, g.OffenseSide).DraftType = n(4) == 1 ? "D" : "";
  g.Side(g.OffenseSide).QuickShotFlags = static_cast<std::int16_t>(n(3) == 1 ? 1 : 0);
  g.Side(g.DefenseSide).QuickFoulChoices = static_cast<std::int16_t>(n(3) == 1 ? 2 : 0);
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 5; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      GamePlayer& gp = g.Player(side, slot);
      p.OffenseRating = static_cast<std::uint8_t>(n(5) == 1 ? 0 : n(100));
      if (n(3) == 1) p.SeasonYear = 2016;
      for (int k = 0; k < 3; ++k) p.Stats[static_cast<std::size_t>(k)].Games = static_cast<std::int16_t>(n(82) - 1);
      gp.PlayerEnergy = static_cast<std::int16_t>(n(3) == 1 ? 100 : 40 + n(60));
      gp.InsideCoverages = static_cast<std::int16_t>(n(7) - 1);
      gp.OutsideCoverages = static_cast<std::int16_t>(n(7) - 1);
      gp.ThreeCoverages = static_cast<std::int16_t>(n(7) - 1);
      gp.PlayerHeights = static_cast<std::int16_t>(70 + n(20));
    }
}

// Era tables that differ: a college row unlike the professional one, seasons without threes
// (1975) and other reference seasons (1995, 2005), so a row taken from the wrong table or
// season shows.
void DistinctEraTables(Session& s) {
  EraTable& pro = s.league.ProEraTable;
  EraTable& college = s.league.CollegeEraTable;
  EraSeasonRecord& c2020 = college.Season(2020);
  c2020.ThreesAttempted = 19.3f;
  c2020.Fta = 27.4f;
  c2020.PersonalFouls = 17.2f;
  EraSeasonRecord early = pro.Season(2020);
  early.ThreesAttempted = 0;
  early.ThreesMade = 0;
  early.PersonalFouls = 24.6f;
  pro.Season(1975) = early;
  college.Season(1975) = early;
  EraSeasonRecord mid = pro.Season(2020);
  mid.ThreesAttempted = 15.1f;
  mid.Fta = 25.2f;
  pro.Season(1995) = mid;
  mid.ThreesAttempted = 11.8f;
  college.Season(1995) = mid;
  mid.ThreesAttempted = 18.0f;
  pro.Season(2005) = mid;
}

}  // namespace

TEST(ChoosePossessionShotKindsSweep, TheSameKindsAndDrawsAsRecorded) {
  auto s = test::MakeTestGame();
  const Game baseGame = s->game;
  const auto baseRosters = s->Rosters;
  const RulesRecord baseRules = s->league.RulesRecord;
  SeededRandom pick(45);
  std::uint64_t h = kHashSeed;
  int threes = 0, insides = 0;
  for (unsigned c = 1; c <= 1500; ++c) {
    s->game = baseGame;
    s->Rosters = baseRosters;
    s->league.RulesRecord = baseRules;
    Vary(*s, pick);
    s->random = std::make_unique<SeededRandom>(c);
    ChoosePossessionShotKinds(*s);
    const Game& g = s->game;
    const int off = g.OffenseSide;
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(*s, off, p);
      const std::int16_t kind = slot == 0 ? -1 : g.Player(off, slot).ShotKinds;
      h = Fnv1a(h, &kind, sizeof kind);
    }
    const std::int16_t counts[3] = {g.InsideShotCount, g.OutsideShotCount, g.ThreeShotCount};
    h = Fnv1a(h, counts, sizeof counts);
    const int next = s->rng().RandomNumber(1 << 20);
    h = Fnv1a(h, &next, sizeof next);
    threes += g.ThreeShotCount;
    insides += g.InsideShotCount;
  }
  // The sweep reaches both kinds it is meant to vary.
  EXPECT_GT(threes, 500);
  EXPECT_GT(insides, 500);
  EXPECT_EQ(h, 0x29381296eaeb63e0ull) << std::hex << h;
}

namespace {

// What a call of the shot kinds leaves: the five's kinds and current-game minutes, the counts,
// and the next draw of the stream (so a missing or extra draw shows).
std::vector<int> KindsOutcome(Session& s) {
  const Game& g = s.game;
  std::vector<int> out;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, g.OffenseSide, p);
    out.push_back(slot == 0 ? -1 : g.Player(g.OffenseSide, slot).ShotKinds);
    out.push_back(slot == 0 ? -1 : SidePlayer(s, g.OffenseSide, slot).Stats[2].Minutes);
  }
  out.insert(out.end(), {g.InsideShotCount, g.OutsideShotCount, g.ThreeShotCount, s.rng().RandomNumber(1 << 20)});
  return out;
}

std::vector<int> KindsAfter(Session& s, unsigned seed) {
  s.random = std::make_unique<SeededRandom>(seed);
  ChoosePossessionShotKinds(s);
  return KindsOutcome(s);
}

}  // namespace

// The setting of a calibrating game: the blended era, the line, early in the game, the ball
// handler facing a man of his own season and type, five shooters of three-point usage 3.
void Calibrating(Session& s, SeededRandom&) {
  Game& g = s.game;
  s.league.RulesRecord.ThreePointShot = 1;
  s.league.RulesRecord.GameEra = 0;
  g.Period = 1;
  const PlayerRecord& handler = SidePlayer(s, g.OffenseSide, g.Play.BallHandlerSlot);
  for (PlayerRecord* p : {&SidePlayer(s, g.DefenseSide, g.Play.DefenderSlot),
                          &SidePlayer(s, g.DefenseSide, std::max(1, OnCourt(s, g.DefenseSide, g.Play.BallHandlerPosition)))}) {
    p->SeasonYear = handler.SeasonYear;
    p->PlayerType = handler.PlayerType;
  }
  for (int slot = 1; slot <= 5; ++slot) {
    PlayerRecord& p = SidePlayer(s, g.OffenseSide, slot);
    p.OffensePreferences[2] = 3;
    for (StatLine& line : p.Stats) line.ThreesAttempted = std::max<std::int16_t>(line.ThreesAttempted, 5);
  }
}

// The five's plans are kept from one possession to the next: after any change of what they are
// made from, the kinds are those of plans made afresh.
TEST(ChoosePossessionShotKindsKeptPlans, FollowEveryChangeOfWhatTheyAreMadeFrom) {
  using Apply = void (*)(Session&, SeededRandom&);
  struct Change {
    const char* what;
    Apply apply;
    Apply before = nullptr;  // sets up the first possession, where the change alone would seldom matter
  };
  static constexpr std::array<std::int16_t, 4> kHandlerSeasons = {1975, 1995, 2005, 0};
  const Change changes[] = {
      {"another ball handler and defender",
       [](Session& s, SeededRandom& pick) {
         s.game.Play.BallHandlerSlot = static_cast<std::int16_t>(pick.RandomNumber(5));
         s.game.Play.BallHandlerPosition = static_cast<std::uint8_t>(pick.RandomNumber(5));
         s.game.Play.DefenderSlot = static_cast<std::int16_t>(pick.RandomNumber(5));
       }},
      {"the ball handler's season",
       [](Session& s, SeededRandom& pick) {
         SidePlayer(s, s.game.OffenseSide, s.game.Play.BallHandlerSlot).SeasonYear = kHandlerSeasons[pick.RandomNumber(4) - 1];
       }},
      {"a defender with a season or without",
       [](Session& s, SeededRandom&) {
         std::int16_t& season = SidePlayer(s, s.game.DefenseSide, s.game.Play.DefenderSlot).SeasonYear;
         season = season == 0 ? 1995 : 0;
       }},
      {"the last five minutes",
       [](Session& s, SeededRandom& pick) {
         s.game.Period = static_cast<std::int16_t>(s.league.RulesRecord.PeriodsPerGame);
         s.game.GameClock = static_cast<std::int16_t>(pick.RandomNumber(299));
       }},
      {"the defense's type",
       [](Session& s, SeededRandom& pick) {
         std::int16_t& zone = s.game.Side(s.game.DefenseSide).DefenseTypes;
         zone = static_cast<std::int16_t>((zone + pick.RandomNumber(3)) % 4);
       }},
      {"the offense's sliders",
       [](Session& s, SeededRandom& pick) {
         GamePlanRecord& plan = s.league.GamePlans[static_cast<std::size_t>(s.SideTeams[static_cast<std::size_t>(s.game.OffenseSide)])];
         for (const int slider : {GamePlanRecord::kThreeLevel, GamePlanRecord::kInsideLevel, GamePlanRecord::kOutsideLevel})
           plan.StrategySliders[static_cast<std::size_t>(slider)][0] = static_cast<std::uint8_t>(pick.RandomNumber(5) - 1);
       }},
      {"a substitution",
       [](Session& s, SeededRandom& pick) {
         s.game.Side(s.game.OffenseSide).OnCourtLineups[static_cast<std::size_t>(pick.RandomNumber(5))] =
             static_cast<std::int16_t>(5 + pick.RandomNumber(7));
       }},
      {"two of the five trading positions",
       [](Session& s, SeededRandom& pick) {
         auto& five = s.game.Side(s.game.OffenseSide).OnCourtLineups;
         std::swap(five[static_cast<std::size_t>(pick.RandomNumber(5))], five[static_cast<std::size_t>(pick.RandomNumber(5))]);
       }},
      {"the five's game shares of inside shots",
       [](Session& s, SeededRandom& pick) {
         for (int slot = 1; slot <= 5; ++slot) s.game.Player(s.game.OffenseSide, slot).InsideShotShares = pick.RandomNumber(10) / 10.0;
       }},
      {"the five's replay season growing as the game is played",
       [](Session& s, SeededRandom& pick) {
         for (int slot = 1; slot <= 5; ++slot) {
           PlayerRecord& p = SidePlayer(s, s.game.OffenseSide, slot);
           StatLine& replay = p.Stats[1];
           replay.FieldGoalsAttempted = static_cast<std::int16_t>(replay.FieldGoalsAttempted + pick.RandomNumber(40));
           replay.ThreesAttempted = static_cast<std::int16_t>(replay.ThreesAttempted + pick.RandomNumber(10));
           replay.Minutes = static_cast<std::int16_t>(replay.Minutes + pick.RandomNumber(100));
           p.ShotCounts[0][0] = static_cast<std::int16_t>(p.ShotCounts[0][0] + pick.RandomNumber(20));
         }
       }},
      {"the five's usage set on the roster during the game",
       [](Session& s, SeededRandom& pick) {
         for (int slot = 1; slot <= 5; ++slot)
           for (auto& pref : SidePlayer(s, s.game.OffenseSide, slot).OffensePreferences)
             pref = static_cast<std::uint8_t>(pick.RandomNumber(2) == 1 ? pick.RandomNumber(5) : 3);
       }},
      {"the five's current-game lines, where they calibrate",
       [](Session& s, SeededRandom& pick) {
         for (int slot = 1; slot <= 5; ++slot) {
           s.game.Player(s.game.OffenseSide, slot).PlayingTimes = static_cast<std::int16_t>(pick.RandomNumber(20000) - 1);
           StatLine& line = SidePlayer(s, s.game.OffenseSide, slot).Stats[2];
           line.ThreesAttempted = static_cast<std::int16_t>(pick.RandomNumber(20) - 1);
           line.FieldGoalsMade = static_cast<std::int16_t>(pick.RandomNumber(20) - 1);
         }
       },
       Calibrating},
      {"an exhibition game or not, where they calibrate",
       [](Session& s, SeededRandom&) { s.game.GameMode = s.game.GameMode == "E" ? "N" : "E"; }, Calibrating},
      {"the line", [](Session& s, SeededRandom&) { s.league.RulesRecord.ThreePointShot ^= 1; }},
      {"the era setting",
       [](Session& s, SeededRandom& pick) { s.league.RulesRecord.GameEra = static_cast<std::uint8_t>(pick.RandomNumber(8) - 1); }},
      {"an all-star offense or not",
       [](Session& s, SeededRandom&) {
         std::string& type = SideTeam(s, s.game.OffenseSide).TeamType;
         type = type == "A" ? "P" : "A";
       }},
  };

  auto s = test::MakeTestGame();
  DistinctEraTables(*s);
  auto planOf = [&s](int side) -> GamePlanRecord& {
    return s->league.GamePlans[static_cast<std::size_t>(s->SideTeams[static_cast<std::size_t>(side)])];
  };
  // Everything the changes touch, to be put back.
  struct State {
    Game game;
    decltype(s->Rosters) rosters;
    RulesRecord rules;
    std::array<TeamRecord, 3> teams;  // [side]
    std::array<GamePlanRecord, 3> plans;
  };
  auto save = [&] {
    State state{s->game, s->Rosters, s->league.RulesRecord, {}, {}};
    for (int side = 1; side <= 2; ++side) {
      state.teams[static_cast<std::size_t>(side)] = SideTeam(*s, side);
      state.plans[static_cast<std::size_t>(side)] = planOf(side);
    }
    return state;
  };
  auto restore = [&](const State& state) {
    s->game = state.game;  // a copied game keeps no plans
    s->Rosters = state.rosters;
    s->league.RulesRecord = state.rules;
    for (int side = 1; side <= 2; ++side) {
      SideTeam(*s, side) = state.teams[static_cast<std::size_t>(side)];
      planOf(side) = state.plans[static_cast<std::size_t>(side)];
    }
  };
  const State base = save();
  SeededRandom pick(48);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    int mattered = 0;
    for (unsigned c = 1; c <= 100; ++c) {
      restore(base);
      Vary(*s, pick);
      if (change.before != nullptr) change.before(*s, pick);
      KindsAfter(*s, c);  // the plans of a first possession, kept
      const State unchanged = save();
      change.apply(*s, pick);
      const State changed = save();
      const std::vector<int> kept = KindsAfter(*s, 1000 + c);
      restore(changed);
      const std::vector<int> fresh = KindsAfter(*s, 1000 + c);
      EXPECT_EQ(kept, fresh) << c;
      // The same possession without the change, from plans made afresh.
      restore(unchanged);
      mattered += KindsAfter(*s, 1000 + c) != fresh;
    }
    EXPECT_GT(mattered, 0);  // the change reaches the kinds
  }
}

TEST(SetOpenStatusSweep, TheSameLevelsAndDrawsAsRecorded) {
  auto s = test::MakeTestGame();
  DistinctEraTables(*s);
  const Game baseGame = s->game;
  const auto baseRosters = s->Rosters;
  const RulesRecord baseRules = s->league.RulesRecord;
  const auto baseTeams = s->league.TeamTable;
  SeededRandom pick(46);
  std::uint64_t h = kHashSeed;
  int open = 0, closed = 0;
  for (unsigned c = 1; c <= 1000; ++c) {
    s->game = baseGame;
    s->Rosters = baseRosters;
    s->league.RulesRecord = baseRules;
    s->league.TeamTable = baseTeams;
    Vary(*s, pick);
    VaryOpenAndShooter(*s, pick);
    s->game.QuickPlayMode = 1;  // no court cells: only the levels and what comes before them
    s->random = std::make_unique<SeededRandom>(c);
    SetOpenStatus(*s);
    const auto& levels = s->game.Play.OpenLevels;
    h = Fnv1a(h, levels.data(), sizeof(levels[0]) * levels.size());
    const int next = s->rng().RandomNumber(1 << 20);
    h = Fnv1a(h, &next, sizeof next);
    for (int p = 1; p <= 5; ++p) {
      open += levels[static_cast<std::size_t>(p)] == 3;
      closed += levels[static_cast<std::size_t>(p)] == 0;
    }
  }
  // The sweep reaches both ends of the levels.
  EXPECT_GT(open, 300);
  EXPECT_GT(closed, 300);
  EXPECT_EQ(h, 0x4d525bd04d1ff710ull) << std::hex << h;
}

TEST(FindShooterSweep, TheSameShootersAndDrawsAsRecorded) {
  auto s = test::MakeTestGame();
  const Game baseGame = s->game;
  const auto baseRosters = s->Rosters;
  const RulesRecord baseRules = s->league.RulesRecord;
  const auto baseTeams = s->league.TeamTable;
  SeededRandom pick(47);
  std::uint64_t h = kHashSeed;
  std::array<int, 6> shooters{};
  for (unsigned c = 1; c <= 1000; ++c) {
    s->game = baseGame;
    s->Rosters = baseRosters;
    s->league.RulesRecord = baseRules;
    s->league.TeamTable = baseTeams;
    Vary(*s, pick);
    VaryOpenAndShooter(*s, pick);
    Game& g = s->game;
    g.GameState = "OFFENSE";
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(*s, g.OffenseSide, p);
      if (slot != 0) g.Player(g.OffenseSide, slot).ShotKinds = static_cast<std::int16_t>(pick.RandomNumber(4) - 1);
      g.Play.OpenLevels[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(pick.RandomNumber(4) - 1);
    }
    s->random = std::make_unique<SeededRandom>(c);
    FindShooter(*s);
    const std::int16_t picked[3] = {g.Play.BallHandlerSlot, static_cast<std::int16_t>(g.Play.BallHandlerPosition),
                                    g.Play.DefenderSlot};
    h = Fnv1a(h, picked, sizeof picked);
    const std::string_view kind = g.PlayKind.view();
    h = Fnv1a(h, kind.data(), kind.size());
    const int next = s->rng().RandomNumber(1 << 20);
    h = Fnv1a(h, &next, sizeof next);
    ++shooters[static_cast<std::size_t>(std::clamp<int>(g.Play.BallHandlerPosition, 0, 5))];
  }
  // Every court position shoots now and then.
  for (int p = 1; p <= 5; ++p) EXPECT_GT(shooters[static_cast<std::size_t>(p)], 60) << p;
  EXPECT_EQ(h, 0x6450d02c42df2c6eull) << std::hex << h;
}
