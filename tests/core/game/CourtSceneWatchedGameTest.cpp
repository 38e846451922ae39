// A whole watched game redraws the court after every state change without changing the game.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "session/Session.h"
#include "game/court/CourtScene.h"
#include "game/court/CourtSceneSteps.h"
#include "support/GameSnapshot.h"
#include "support/HeadlessGame.h"

namespace zo::test {
namespace {

// Builds the court scene at every screen call that follows a change of the game, and checks
// that the build leaves the game and its random stream exactly as they were.
class SceneBuildingView : public GameView {
 public:
  explicit SceneBuildingView(const CourtServices& services) : services_(services) {
    sizes.CourtPictureWidth = 10600;
    sizes.CourtPictureHeight = 5600;
    sizes.CourtImageWidth = 10600;
    sizes.CourtImageHeight = 5600;
    sizes.ScreenFontSize = 9;
  }

  void DisplayCourtPlayers(const Session& s) override { Build(s); }
  void RefreshGameScreen(const Session& s) override { Build(s); }
  void DisplayScoreboard(const Session& s) override { Build(s); }
  void PreparePlayBox(const Session& s) override { Build(s); }
  void ShowPlayByPlay(Session& s) override { Build(s); }

  CourtPictureSizes sizes;
  // Kept from one build to the next, so each redraw starts from the scene the previous one left.
  CourtDisplayState state;
  int builds = 0;
  int drawn = 0;
  int gameChanged = 0;
  int streamChanged = 0;
  std::set<std::string> statesDrawn;

 private:
  // Takes a snapshot of the game and a copy of its random stream, builds the scene, then compares
  // both. Differences are counted, and the test expects the totals to be 0 when the game is over.
  void Build(const Session& s) {
    const GameSnapshot before(s.game);
    const auto* stream = dynamic_cast<const SeededRandom*>(s.random.get());
    ASSERT_NE(stream, nullptr);
    SeededRandom streamBefore = *stream;
    const CourtScene scene = BuildCourtScene(s, sizes, state, services_);
    ++builds;
    if (scene.Redraw == CourtRedraw::Drawn) {
      ++drawn;
      statesDrawn.insert(s.game.GameState.str());
    }
    if (!before.Matches(s.game)) ++gameChanged;
    SeededRandom streamAfter = *stream;
    // Compares the next four numbers of two copies of the stream, one taken before and one after
    // the build. A build that had drawn from the stream would leave the copies out of step. The
    // game's own stream is not advanced by this check, and the break counts a build once at most.
    for (int i = 0; i < 4; ++i)
      if (streamBefore.Next() != streamAfter.Next()) {
        ++streamChanged;
        break;
      }
  }

  // Only a reference is held, so the services must outlive the view.
  const CourtServices& services_;
};

// Simple replacements for the full-court services, enough for the redraw to run through. Most
// place nobody.
CourtServices FullCourtStandIns() {
  CourtServices full;
  full.SizeFullCourtPlayerMarkers = [](CourtWork& w) {
    // Gives each floor spot its own place on a slanting line: spot 3, for example, lies at 160,
    // 130.
    for (int c = 0; c < kFloorSpots; ++c) {
      w.values.FloorSpotX[static_cast<std::size_t>(c)] = 100 + c * 20;
      w.values.FloorSpotY[static_cast<std::size_t>(c)] = 100 + c * 10;
    }
  };
  const auto nothing = [](CourtWork&) {};
  full.PlaceFreeThrowFormation = nothing;
  full.PlaceFastBreakFormation = nothing;
  full.PlaceJumpBallFormation = [](CourtWork& w) { w.CourtFocus[1] = w.values.Geometry.CourtCentreX; };
  full.PositionFullCourtPlayers = nothing;
  full.AlignPlayerLabelsToShapes = nothing;
  full.BringPlayersToFront = nothing;
  full.PlaceBallWithHandler = nothing;
  return full;
}

TEST(CourtSceneWatchedGame, EveryRedrawLeavesTheGameAsItWas) {
  HeadlessGames games({.teams = 2, .seasonYear = 2010});
  // Short periods keep the test quick; every state of a game still comes up.
  games.session().league.RulesRecord.MinutesPerPeriod = 3;
  const CourtServices full = FullCourtStandIns();
  struct Case {
    int courtSize;
    int icons;
    unsigned seed;
  };
  // One half-court game and two full-court games with different icons. They share a session, so
  // each case sets both options again.
  for (const Case c : {Case{0, 0, 5}, Case{1, 2, 6}, Case{1, 4, 7}}) {
    SCOPED_TRACE(c.seed);
    Session& s = games.session();
    s.settings.SettingsRecord.CourtSize = static_cast<std::uint8_t>(c.courtSize);
    s.settings.SettingsRecord.FullCourtIcons = static_cast<std::uint8_t>(c.icons);
    s.settings.SettingsRecord.DefensivePositioning = 1;
    s.settings.SettingsRecord.CourtPlayerData = 3;
    SceneBuildingView view(c.courtSize == 1 ? full : DefaultCourtServices());
    HeadlessGameOptions options;
    options.watchingView = &view;
    const HeadlessGameResult result = games.Play(c.seed, options);
    EXPECT_EQ(result.exit, DriverExit::GameOver);
    // Guards the zero counts below, which would also hold if the court had hardly been drawn.
    EXPECT_GT(view.drawn, 100);
    EXPECT_EQ(view.gameChanged, 0);
    EXPECT_EQ(view.streamChanged, 0);
    for (const char* state : {"OFFENSE", "FREETHROW-WAIT", "OFFREB", "JUMPBALL-1"})
      EXPECT_TRUE(view.statesDrawn.count(state)) << state;
  }
}

}  // namespace
}  // namespace zo::test
