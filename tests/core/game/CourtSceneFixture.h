#pragma once
// A game ready for court redraws: the test game (visitor on offence, a human coaching the
// home side), a 5000 by 4000 twip court picture, and full-court stand-ins that put every floor
// spot at a recognisable place and log the routines called.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "game/court/CourtScene.h"
#include "game/court/CourtSceneSteps.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {

class CourtSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = MakeTestGame();
    s->league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    Game& g = s->game;
    g.Side(2).CoachTypes = "H";
    g.GameState = "OFFENSE";
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.ShotClock = 150;
    for (int p = 1; p <= 5; ++p) Kind(p) = 2;
    s->league.RulesRecord.ThreePointShot = 1;
    sizes.CourtPictureWidth = 5000;
    sizes.CourtPictureHeight = 4000;
    sizes.CourtImageWidth = 8115;
    sizes.CourtImageHeight = 6435;
    sizes.ScreenFontSize = 9;
    sizes.BallWidth = 120;
    sizes.TextWidth = [](std::string_view text, const std::string&, double, bool) {
      return static_cast<int>(text.size()) * 100;
    };
    // Stand-ins of the full-court routines: floor spot c at (c * 10, c * 5).
    full.SizeFullCourtPlayerMarkers = [this](CourtWork& w) {
      log.push_back("size");
      for (int c = 0; c < kFloorSpots; ++c) {
        w.values.FloorSpotX[static_cast<std::size_t>(c)] = c * 10;
        w.values.FloorSpotY[static_cast<std::size_t>(c)] = c * 5;
      }
    };
    full.PlaceFreeThrowFormation = [this](CourtWork&) { log.push_back("free throws"); };
    full.PlaceFastBreakFormation = [this](CourtWork&) { log.push_back("fast break"); };
    full.PlaceJumpBallFormation = [this](CourtWork& w) {
      log.push_back("jump ball");
      w.CourtFocus[1] = 777;
    };
    full.PositionFullCourtPlayers = [this](CourtWork&) { log.push_back("inbounds"); };
    full.AlignPlayerLabelsToShapes = [](CourtWork&) {};
    full.BringPlayersToFront = [](CourtWork&) {};
    full.PlaceBallWithHandler = [this](CourtWork&) { log.push_back("ball with handler"); };
  }

  SettingsRecord& settings() { return s->settings.SettingsRecord; }
  Game& game() { return s->game; }
  // The offensive (side 1) and defensive (side 2) players at court position p (slot p).
  PlayerRecord& Offence(int p) { return s->Rosters[1][p]; }
  PlayerRecord& Defender(int p) { return s->Rosters[2][p]; }
  GamePlayer& OffenceGame(int p) { return s->game.Player(1, p); }
  std::int16_t& Kind(int p) { return s->game.Player(1, p).ShotKinds; }

  CourtScene Build() { return BuildCourtScene(*s, sizes, state); }
  CourtScene BuildFull() {
    s->settings.SettingsRecord.CourtSize = 1;
    return BuildCourtScene(*s, sizes, state, full);
  }
  // A work context for calling one routine on its own, with the redraw's copies of the game.
  CourtWork Work(const CourtServices& services = DefaultCourtServices()) {
    CourtWork w(*s, sizes, state, services);
    BeginRedraw(w);
    SetDefendingSide(w);
    return w;
  }
  // Gives the display stream a script.
  ScriptedRandom& ScriptDisplayDraws() {
    auto r = std::make_unique<ScriptedRandom>();
    ScriptedRandom& ref = *r;
    state.random = std::move(r);
    return ref;
  }

  std::unique_ptr<Session> s;
  CourtDisplayState state;
  CourtPictureSizes sizes;
  CourtServices full;
  std::vector<std::string> log;
};

}  // namespace zo::test
