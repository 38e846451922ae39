// A whole game entered by hand: a scripted user makes a random complete entry on the panel
// at every decision and presses GO, until the game ends. The box adds up, the entered plays
// are narrated as short result lines, and the post-game update counts the game.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "PlayChoiceFixture.h"
#include "data/NumText.h"
#include "engine/Driver.h"
#include "game/manualentry/ManualEntryPanel.h"
#include "season/PostGameUpdate.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"

namespace zo::test {
namespace {

// The screen of a manually entered game: the panel is the controller's model.
class EntryScreen : public RecordingView {
 public:
  ManualEntryController* panel = nullptr;
  void DisplayManualEntryChoices(Session&) override {
    if (panel) panel->DisplayChoices();
  }
  std::string ManualEntryResultText() const override { return panel ? panel->ResultText() : std::string(); }
  int ManualEntrySelectedIndex(int list) const override { return panel ? panel->SelectedIndex(list) : -1; }
  std::string ManualEntryTimeText() const override { return panel ? panel->TimeText() : std::string(); }
};

// The user's clicks, drawn from a stream of their own (never the game's).
struct ScriptedUser {
  std::mt19937 random;
  explicit ScriptedUser(unsigned seed) : random(seed) {}
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

  // Clicks results and then the open lists until GO lights; false when it never does.
  bool Enter(ManualEntryController& c) {
    const ManualEntryPanelModel& m = c.Model();
    for (int attempt = 0; attempt < 40 && !m.goEnabled; ++attempt) {
      const ManualEntryList& results = m.lists[kResultList];
      if (results.Count() == 0) return false;
      // Incidents take players off the court or out of the game: not entered here.
      int index = Pick(results.Count());
      const std::string text = results.items[static_cast<std::size_t>(index)];
      if (text == "Injury" || text == "Technical") continue;
      c.ListClicked(kResultList, index);
      for (int pass = 0; pass < 3 && !m.goEnabled; ++pass)
        for (const int list : {kShooterList, kPasserList, kOffenseReboundList, kDefenseReboundList, kDefenderList,
                               kPlayList, kFoulKindList}) {
          const ManualEntryList& l = m.lists[static_cast<std::size_t>(list)];
          if (m.goEnabled) break;
          if (l.enabled && l.Count() > 0 && l.selected < 0) c.ListClicked(list, Pick(l.Count()));
        }
    }
    return m.goEnabled;
  }
};

// A court position left empty (a player fouled out or hurt) takes a rested bench player.
void FillLineups(Session& s) {
  for (int side = 1; side <= 2; ++side)
    for (int position = 1; position <= 5; ++position) {
      if (OnCourt(s, side, position) != 0) continue;
      for (int slot = 1; slot < kGameSlots; ++slot) {
        bool onCourt = false;
        for (int p = 1; p <= 5; ++p) onCourt = onCourt || OnCourt(s, side, p) == slot;
        if (onCourt || !IsOwnPlayer(s, side, slot) || InactiveFlag(s, side, slot) != 0) continue;
        s.game.Side(side).OnCourtLineups[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(slot);
        break;
      }
    }
}

int Points(const StatLine& l) { return 2 * l.FieldGoalsMade + l.ThreesMade + l.FreeThrowsMade; }

TEST(ManualEntryGame, AWholeGameEnteredByHandEndsAndAddsUp) {
  HeadlessGames games({.teams = 4});
  Session& base = games.session();
  RulesRecord& rules = base.league.RulesRecord;
  rules.AllowManualEntry = 1;
  rules.ManualEntryAtStart = 1;
  rules.ManualEntryComputerPlayers = 1;
  rules.ManualEntryPlayByPlay = 0;  // "Play Result"
  rules.ManualEntryPlayTime = "15";
  rules.FoulOutLimit = 0;  // random entries foul far more than real games
  Session& s = games.Prepare(11, "H", "H");
  Game& g = s.game;
  ASSERT_EQ(g.ManualEntryMode, 1);
  // A league game, so the post-game update counts it.
  g.GameMode = "L";
  g.SeasonMonth = 3;
  g.GameDay = 5;
  g.GameYear = 2010;
  s.services.ProcessGameResults = [](Session& ss) { ProcessGameResults(ss); };
  std::array<std::vector<StatLine>, 3> seasonBefore;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot < kGameSlots; ++slot) seasonBefore[static_cast<std::size_t>(side)].push_back(SidePlayer(s, side, slot).Stats[1]);

  EntryScreen screen;
  ScriptedPrompts prompts;
  ScriptedRandom display;
  display.ThenAlways(0.5f);
  ManualEntryController panel(s, prompts, display, [] {}, false);
  screen.panel = &panel;
  s.view = &screen;

  SetPlayBox(s);
  ScriptedUser user(3);
  int plays = 0;
  while (!g.GameOver && plays < 3000) {
    FillLineups(s);
    panel.DisplayChoices();
    ASSERT_TRUE(user.Enter(panel)) << "no complete entry in state " << g.GameState.view() << " after " << plays;
    ASSERT_TRUE(panel.GoClicked());
    ++plays;
  }
  ASSERT_TRUE(g.GameOver) << plays << " plays";
  EXPECT_GT(plays, 100);  // a whole game, not a short cut to its end
  EXPECT_TRUE(prompts.told.empty()) << prompts.told.front();
  EXPECT_GE(g.Period, rules.PeriodsPerGame);

  // The box adds up: the players' points are the scores.
  for (int side = 1; side <= 2; ++side) {
    int points = 0;
    for (int slot = 1; slot < kGameSlots; ++slot)
      if (IsOwnPlayer(s, side, slot)) points += Points(SidePlayer(s, side, slot).Stats[2]);
    EXPECT_EQ(points, g.Side(side).GameScores) << "side " << side;
    EXPECT_GT(points, 0);
  }
  EXPECT_NE(g.Side(1).GameScores, g.Side(2).GameScores);

  // The entered plays were told in the short lines.
  int resultLines = 0, tips = 0;
  for (const auto& lines : screen.shownPlays)
    for (const std::string& line : lines) {
      if (line.find(" won the jump") != std::string::npos) ++tips;
      if (line.starts_with("     2-Good: ") || line.starts_with("   Turnover: ")) ++resultLines;
    }
  EXPECT_GE(tips, 1);
  EXPECT_GT(resultLines, 10);

  // The post-game update added the game into the players' season lines.
  ASSERT_TRUE(g.GameResultsProcessed);
  for (int side = 1; side <= 2; ++side) {
    int seasonPoints = 0, before = 0, games = 0, gamesBefore = 0;
    for (int slot = 1; slot < kGameSlots; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      const StatLine& old = seasonBefore[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot - 1)];
      seasonPoints += Points(SidePlayer(s, side, slot).Stats[1]);
      before += Points(old);
      games += SidePlayer(s, side, slot).Stats[1].Games;
      gamesBefore += old.Games;
    }
    EXPECT_EQ(seasonPoints - before, g.Side(side).GameScores) << "side " << side;
    EXPECT_GE(games - gamesBefore, 5);
  }
}

}  // namespace
}  // namespace zo::test
