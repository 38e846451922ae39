// Whole headless games between test-league teams with every part of the engine in place: the
// box score of each game must be one a real game could produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "session/Session.h"
#include "data/RecordFile.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"

using namespace zo;
using zo::test::HeadlessGameResult;
using zo::test::HeadlessGames;

namespace {

struct LeagueCase {
  const char* name;
  zo::test::TestLeagueOptions options;
};

// A pro league of today, a college league (two halves), a season before the three-point line.
const LeagueCase kLeagues[] = {
    {"pro2010", {.teams = 4, .college = false, .seasonYear = 2010}},
    {"college2010", {.teams = 4, .college = true, .seasonYear = 2010}},
    {"pro1970", {.teams = 4, .college = false, .seasonYear = 1970}},
};

std::string Where(const char* league, unsigned seed, int side, int slot = 0) {
  return std::string(league) + " seed " + std::to_string(seed) + " side " + std::to_string(side) +
         (slot > 0 ? " slot " + std::to_string(slot) : std::string());
}

void ExpectLineConsistent(const StatLine& l, const std::string& where) {
  EXPECT_LE(l.FieldGoalsMade, l.FieldGoalsAttempted) << where;
  EXPECT_LE(l.ThreesMade, l.ThreesAttempted) << where;
  EXPECT_LE(l.ThreesAttempted, l.FieldGoalsAttempted) << where;
  EXPECT_LE(l.ThreesMade, l.FieldGoalsMade) << where;
  EXPECT_LE(l.FreeThrowsMade, l.FreeThrowsAttempted) << where;
  EXPECT_LE(l.OffensiveRebounds, l.Rebounds) << where;
  for (int v : {+l.FieldGoalsMade, +l.ThreesMade, +l.FreeThrowsMade, +l.Rebounds, +l.OffensiveRebounds, +l.Assists,
                +l.Steals, +l.Blocks, +l.Turnovers, +l.PersonalFouls})
    EXPECT_GE(v, 0) << where;
}

std::string BoxText(const StatLine& l) {
  std::string t;
  for (int v : {+l.Minutes, +l.FieldGoalsAttempted, +l.FieldGoalsMade, +l.ThreesAttempted, +l.ThreesMade,
                +l.FreeThrowsAttempted, +l.FreeThrowsMade, +l.Rebounds, +l.OffensiveRebounds, +l.Assists, +l.Steals,
                +l.Blocks, +l.Turnovers, +l.PersonalFouls})
    t += std::to_string(v) + ' ';
  return t;
}

std::string EncodeRecordText(const PlayerRecord& player) {
  const std::vector<std::uint8_t> bytes = EncodeRecord(player);
  return {bytes.begin(), bytes.end()};
}

// A block's slot: its player as his record bytes, with the block's own values of the slot.
std::string SlotText(const RosterBlock& block, int slot) {
  std::string text = EncodeRecordText(block[slot]);
  const auto k = static_cast<std::size_t>(slot);
  text += std::to_string(block.InactivePlayerFlags[k]) + ' ' + std::to_string(block.DateUnavailable[k]) + ' ' +
          block.PlayerNicknames[k] + ' ' + std::to_string(block.ShootingForms[k]) + ' ' +
          std::to_string(block.RosterYouthValues[k]) + '|';
  return text;
}

}  // namespace

TEST(WholeGameInvariants, EveryBoxScoreAddsUp) {
  for (const LeagueCase& league : kLeagues) {
    HeadlessGames games(league.options);
    const RulesRecord& rules = Rules(games.session());
    for (unsigned seed = 1; seed <= 6; ++seed) {
      const HeadlessGameResult r = games.Play(seed, {.watchFoulOuts = true});
      ASSERT_EQ(r.exit, DriverExit::GameOver) << league.name << " seed " << seed;
      EXPECT_NE(r.score[1], r.score[2]) << league.name << " seed " << seed;
      EXPECT_GE(r.periods, rules.PeriodsPerGame) << league.name;
      const int regulation = rules.PeriodsPerGame * rules.MinutesPerPeriod * 600;
      // An overtime rule of no length plays a minute.
      const int overtime = (r.periods - rules.PeriodsPerGame) * std::max<int>(rules.OvertimeMinutes, 1) * 600;
      for (int side = 1; side <= 2; ++side) {
        const auto sd = static_cast<std::size_t>(side);
        const StatLine& team = r.teams[sd];
        // Points: the scoreboard is the players' points, each 2 x makes + threes + free throws.
        EXPECT_EQ(r.score[sd], team.Points()) << Where(league.name, seed, side);
        ExpectLineConsistent(team, Where(league.name, seed, side));
        for (std::size_t i = 0; i < r.players[sd].size(); ++i)
          ExpectLineConsistent(r.players[sd][i], Where(league.name, seed, side, static_cast<int>(i) + 1));
        // Five players on the court for the whole game, overtime included.
        EXPECT_EQ(r.playingTenths[sd], 5 * (regulation + overtime)) << Where(league.name, seed, side);
        EXPECT_EQ(r.disqualifiedOnCourt[sd], 0) << Where(league.name, seed, side);
        if (rules.ThreePointShot == 0) {
          EXPECT_EQ(team.ThreesAttempted, 0) << Where(league.name, seed, side);
        }
      }
      // Each side's misses are rebounded by someone, a steal is the other side's turnover,
      // a block the other side's missed shot.
      for (int side = 1; side <= 2; ++side) {
        const StatLine& own = r.teams[static_cast<std::size_t>(side)];
        const StatLine& other = r.teams[static_cast<std::size_t>(3 - side)];
        EXPECT_LE(own.Steals, other.Turnovers) << Where(league.name, seed, side);
        EXPECT_LE(own.Blocks, other.FieldGoalsAttempted - other.FieldGoalsMade) << Where(league.name, seed, side);
        EXPECT_LE(own.Assists, own.FieldGoalsMade) << Where(league.name, seed, side);
      }
      const int misses = r.teams[1].FieldGoalsAttempted - r.teams[1].FieldGoalsMade + r.teams[2].FieldGoalsAttempted -
                         r.teams[2].FieldGoalsMade;
      EXPECT_LE(r.teams[1].Rebounds + r.teams[2].Rebounds, misses + r.teams[1].FreeThrowsAttempted +
                                                               r.teams[2].FreeThrowsAttempted)
          << league.name << " seed " << seed;
    }
  }
}

TEST(WholeGameInvariants, TheSameSeedGivesTheSameGameAndNarration) {
  HeadlessGames games({.teams = 4, .college = false, .seasonYear = 2010});
  const HeadlessGameResult a = games.Play(42, {.captureNarration = true});
  const HeadlessGameResult b = games.Play(42, {.captureNarration = true});
  const HeadlessGameResult c = games.Play(43, {.captureNarration = true});
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.narration, b.narration);
  EXPECT_FALSE(a.narration.empty());
  EXPECT_NE(a.narration, c.narration);
  // The narration names the players of both sides (a game whose players have no names talks
  // about nobody).
  for (int side = 1; side <= 2; ++side) {
    int named = 0;
    for (int slot = 1; slot <= 30; ++slot)
      if (IsOwnPlayer(games.session(), side, slot) &&
          a.narration.find(Trim(SidePlayer(games.session(), side, slot).LastName)) != std::string::npos)
        ++named;
    EXPECT_GE(named, 5) << "side " << side;
  }
  for (int side = 1; side <= 2; ++side) {
    const auto sd = static_cast<std::size_t>(side);
    ASSERT_EQ(a.players[sd].size(), b.players[sd].size());
    for (std::size_t i = 0; i < a.players[sd].size(); ++i) EXPECT_EQ(BoxText(a.players[sd][i]), BoxText(b.players[sd][i]));
  }
}

// The team load leaves each player's playing-time limits in the game; a harness that started
// each game from a blank game would let every player rest after about 24 minutes. The five
// busiest players of a side average starters' minutes, and nobody plays the whole game.
TEST(WholeGameInvariants, StartersPlayTheirMinutes) {
  HeadlessGames games({.teams = 4, .college = false, .seasonYear = 2015});
  double busiest = 0;
  int sideGames = 0, longest = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const HeadlessGameResult r = games.Play(seed);
    ASSERT_EQ(r.exit, DriverExit::GameOver) << "seed " << seed;
    if (r.periods > 4) continue;  // overtime adds minutes to everybody
    for (int side = 1; side <= 2; ++side) {
      std::vector<int> minutes;
      for (const StatLine& l : r.players[static_cast<std::size_t>(side)]) minutes.push_back(l.Minutes);
      std::sort(minutes.rbegin(), minutes.rend());
      minutes.resize(5);
      for (int m : minutes) busiest += m;
      longest = std::max(longest, minutes[0]);
      ++sideGames;
    }
  }
  ASSERT_GT(sideGames, 0);
  const double average = busiest / (5.0 * sideGames);
  EXPECT_GE(average, 30.0);
  EXPECT_LE(average, 38.0);
  EXPECT_LT(longest, 48);
}

// Of the four roster blocks a game plays only the sides' (1 and 2): the headless games load
// only those again before each game, so a game writing to another block would leak into the
// next one.
TEST(WholeGameInvariants, AGameLeavesTheOtherRosterBlocksAlone) {
  // A block's players as their record bytes, with the block's own per-slot values.
  auto blockText = [](const RosterBlock& block) {
    std::string text;
    for (int slot = 0; slot < RosterBlock::kSlots; ++slot) text += SlotText(block, slot);
    return text;
  };
  for (const LeagueCase& league : kLeagues) {
    HeadlessGames games(league.options);
    Session& s = games.session();
    const std::string before0 = blockText(s.Rosters[0]), before3 = blockText(s.Rosters[3]);
    for (unsigned seed : {3u, 8u}) {
      const HeadlessGameResult r = games.Play(seed);
      ASSERT_GT(r.score[1] + r.score[2], 0) << league.name << " seed " << seed;
      // (Not EXPECT_EQ: the texts hold the records' bytes.)
      EXPECT_TRUE(blockText(s.Rosters[0]) == before0) << "block 0 changed: " << league.name << " seed " << seed;
      EXPECT_TRUE(blockText(s.Rosters[3]) == before3) << "block 3 changed: " << league.name << " seed " << seed;
    }
  }
}

// Of the sides' blocks a game writes only the records of the sides' own players: the headless
// games load only those records again before each game, so a game writing another slot's
// record would leak into the next one.
TEST(WholeGameInvariants, AGameWritesOnlyItsOwnPlayersRecords) {
  for (const LeagueCase& league : kLeagues) {
    HeadlessGames games(league.options);
    Session& s = games.session();
    std::vector<std::pair<int, int>> others;  // side, slot
    std::vector<std::string> before;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 0; slot < RosterBlock::kSlots; ++slot)
        if (!IsOwnPlayer(s, side, slot)) {
          others.emplace_back(side, slot);
          before.push_back(EncodeRecordText(s.Rosters[static_cast<std::size_t>(side)][slot]));
        }
    ASSERT_GT(others.size(), 2u) << league.name;
    for (unsigned seed : {3u, 8u}) {
      const HeadlessGameResult r = games.Play(seed);
      ASSERT_GT(r.score[1] + r.score[2], 0) << league.name << " seed " << seed;
      for (std::size_t i = 0; i < others.size(); ++i) {
        const auto [side, slot] = others[i];
        EXPECT_TRUE(EncodeRecordText(s.Rosters[static_cast<std::size_t>(side)][slot]) == before[i])
            << Where(league.name, seed, side, slot);
      }
    }
  }
}
