// A whole watched game builds every display model at every redraw without changing the game.
#include <gtest/gtest.h>

#include <string>

#include "session/Session.h"
#include "game/BoxScorePanel.h"
#include "game/GameDisplay.h"
#include "support/GameSnapshot.h"
#include "support/HeadlessGame.h"

namespace zo::test {
namespace {

// Every callback it overrides goes through Build, so whichever kind of redraw a game asks for, the
// full set of models is built and checked against a snapshot.
class DisplayBuildingView : public GameView {
 public:
  void RefreshGameScreen(const Session& s) override { Build(s); }
  void DisplayScoreboard(const Session& s) override { Build(s); }
  void ShowPlayByPlay(Session& s) override { Build(s); }

  int builds = 0;
  int scoreboardsDrawn = 0;
  // Counts the builds after which the game no longer equalled its snapshot. One stray write in any
  // builder raises it above the zero the test expects.
  int gameChanged = 0;
  int panelsWithBench = 0;
  std::string lastTotal;

 private:
  void Build(const Session& s) {
    // Must stay ahead of the first builder, because a change made before the copy would be part of
    // it and go unseen.
    const GameSnapshot before(s.game);
    ++builds;
    if (BuildScoreboard(s).drawn) ++scoreboardsDrawn;
    BuildStatsTab(s);
    BuildMatchTab(s);
    BuildMenuMarks(s);
    GameWindowCaption(s);
    BuildDeadBallNotice(s);
    for (int side = 1; side <= 2; ++side) {
      BuildTeamsTab(s, side);
      BuildPlayersTab(s, side);
      BuildPaceLabel(s, side);
      const BoxPanel panel = BuildBoxScorePanel(s, side, 30);
      // Both sides are tested, so one build can add 2 to this tally.
      if (panel.benchFirstRow > 0) ++panelsWithBench;
      // Overwritten at each build, so after the game it holds side 2's total row from the last
      // redraw, which the test compares with the final score.
      if (side == 2) lastTotal = panel.rows[static_cast<std::size_t>(panel.totalRow)];
    }
    if (!before.Matches(s.game)) ++gameChanged;
  }
};

TEST(GameDisplayWatchedGame, EveryRefreshLeavesTheGameAsItWas) {
  HeadlessGames games({.teams = 2, .seasonYear = 2010});
  Session& s = games.session();
  s.league.RulesRecord.MinutesPerPeriod = 3;
  SettingsRecord& st = s.settings.SettingsRecord;
  st.RosterGridFatigueHalf = st.RosterGridMinutesHalf = st.RosterGridFieldGoalsHalf = 1;
  st.RosterGridPointsHalf = 1;
  st.RosterAdditionalStats = 2;
  DisplayBuildingView view;
  HeadlessGameOptions options;
  options.watchingView = &view;
  const HeadlessGameResult watched = games.Play(11, options);
  // The counters and the last total row mean something only for a game played to its end.
  EXPECT_EQ(watched.exit, DriverExit::GameOver);
  EXPECT_GT(view.builds, 100);
  EXPECT_GT(view.scoreboardsDrawn, 0);
  EXPECT_GT(view.panelsWithBench, 0);
  EXPECT_EQ(view.gameChanged, 0);
  // The last TOTAL line carries the home side's final points.
  EXPECT_TRUE(view.lastTotal.ends_with(std::to_string(watched.score[2]))) << view.lastTotal;
  // Building the models changes nothing of the game: watched on a screen that draws nothing,
  // the seed gives the same game.
  GameView plain;
  // Only the view changes between the two runs. Seed 11 and the other options stay, so a builder
  // that used up a random draw would be likely to show as a different score or number of shots.
  options.watchingView = &plain;
  const HeadlessGameResult bare = games.Play(11, options);
  EXPECT_EQ(bare.score, watched.score);
  for (int side = 1; side <= 2; ++side)
    EXPECT_EQ(bare.teams[static_cast<std::size_t>(side)].FieldGoalsAttempted,
              watched.teams[static_cast<std::size_t>(side)].FieldGoalsAttempted);
}

}  // namespace
}  // namespace zo::test
