#pragma once
// A game set up for single plays: the test league's two teams on the court, the home side on
// offense with its centre (slot 5) holding the ball in the first period, a scripted random
// source, and the routines of other parts replaced by small stand-ins that make no draws:
// fixed raw weights, a play time of 8 seconds, a clock that takes it off both clocks, and
// the outcome branches setting the result a test asks for. Every routine the play runner
// reaches through the engine services notes its name in `calls`.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/AfterResult.h"
#include "session/Session.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {

class PlayFixture : public ::testing::Test {
 public:
  static constexpr int kOffense = 2;
  static constexpr int kDefense = 1;
  static constexpr int kPlayTime = 80;

  // A view that notes what the play runner shows.
  struct NotingView : GameView {
    std::vector<std::string>* calls = nullptr;
    std::string resultText;
    // The chosen entry of each manual-entry list 0..7 (7 the flagrant-foul list); -1 = none.
    std::array<int, 8> selected{-1, -1, -1, -1, -1, -1, -1, -1};
    void ShowPlayByPlay(Session&) override { calls->push_back("ShowPlayByPlay"); }
    void RefreshGameScreen(const Session&) override { calls->push_back("RefreshGameScreen"); }
    std::string ManualEntryResultText() const override { return resultText; }
    int ManualEntrySelectedIndex(int list) const override {
      return list >= 0 && static_cast<std::size_t>(list) < selected.size() ? selected[static_cast<std::size_t>(list)] : -1;
    }
  };

  void SetUp() override {
    calls.clear();
    rawTurnover = 100;
    rawFoul = 100;
    rawShot = 800;
    drawnResult = "G";
    clockEndsPeriod = false;
    view = NotingView{};
    s = MakeTestGame();
    auto scripted = std::make_unique<ScriptedRandom>();
    rng = scripted.get();
    s->random = std::move(scripted);
    view.calls = &calls;
    s->view = &view;

    Game& g = s->game;
    g.QuickPlayMode = 1;
    g.GameSessionOpen = true;
    g.Period = 1;
    g.GameClock = 5000;
    g.ShotClock = 200;
    g.GameState = "OFFENSE";
    g.PlayKind = "INSIDE";
    g.OffenseSide = kOffense;
    g.DefenseSide = kDefense;
    g.Play.BallHandlerSlot = 5;
    g.Play.BallHandlerPosition = 5;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 12; ++slot) g.Player(side, slot).PlayerHeights = 78;

    EngineServices& sv = s->services;
    auto note = [this](const char* name) { calls.push_back(name); };
    sv.FindInsideAssist = nullptr;
    sv.FindDriveAssist = nullptr;
    // The stoppages and the draw's rewrites are tested on their own; a play test opts in.
    sv.InjuryStoppages = nullptr;
    sv.PrePlayStoppages = nullptr;
    sv.PreDrawStoppages = nullptr;
    sv.InboundResult = nullptr;
    sv.MoveUpResult = nullptr;
    sv.BlockDecision = nullptr;
    sv.TryKickOutPass = nullptr;
    sv.FindShotWeight = [this, note](Session& ss) {
      note("FindShotWeight");
      ss.game.Play.ShotWeight = static_cast<std::int16_t>(rawShot);
    };
    sv.FindTurnoverWeight = [this, note](Session& ss) {
      note("FindTurnoverWeight");
      ss.game.Play.TurnoverWeight = static_cast<std::int16_t>(rawTurnover);
    };
    sv.FindFoulWeight = [this, note](Session& ss) {
      note("FindFoulWeight");
      ss.game.Play.FoulWeight = static_cast<std::int16_t>(rawFoul);
    };
    sv.FormatGameClock = [](const Session&) { return std::string("3:20.0"); };
    sv.CalculatePlayTime = [note](Session& ss) {
      note("CalculatePlayTime");
      ss.game.PlayTime = kPlayTime;
    };
    sv.RunGameClock = [this, note](Session& ss) {
      note("RunGameClock");
      WriteEventScore(ss);  // as the clock's run begins: the play's row holds the score after it
      Game& game = ss.game;
      game.GameClock = static_cast<std::int16_t>(game.GameClock - game.PlayTime);
      game.ShotClock = static_cast<std::int16_t>(game.ShotClock - game.PlayTime);
      if (clockEndsPeriod) game.GameState = "JUMPBALL";
    };
    sv.FinishPlay = [note, finish = sv.FinishPlay](Session& ss) {
      note("FinishPlay");
      finish(ss);
    };
    sv.ComputerSubstitutions = [note](Session&) { note("ComputerSubstitutions"); };
    sv.SendUpdate = [note](Session&) { note("SendUpdate"); };
    sv.SaveGameInProgress = [note](Session&) { note("SaveGameInProgress"); };
    sv.FindFouler = [note](Session& ss) {
      note("FindFouler");
      ss.game.Play.FoulerSide = ss.game.CurrentSide;
    };
    auto result = [this, note](const char* name) {
      return [this, note, name](Session& ss) {
        note(name);
        ss.game.ResultCode = drawnResult;
      };
    };
    sv.ShotResult = result("ShotResult");
    sv.TurnoverResult = result("TurnoverResult");
    sv.PersonalFoulResult = result("PersonalFoulResult");
    sv.DoubleFoulResult = result("DoubleFoulResult");
    sv.FreeThrowResult = [this, note](Session& ss) {
      note("FreeThrowResult");
      ss.game.CurrentSlot = ss.game.Play.BallHandlerSlot;
      ss.game.ResultCode = drawnResult;
    };
  }

  Game& game() { return s->game; }
  PlayerRecord& player(int side, int slot) { return SidePlayerOf(side, slot); }
  PlayerRecord& SidePlayerOf(int side, int slot) { return s->Rosters[static_cast<std::size_t>(side)][slot]; }
  bool Called(const std::string& name) const {
    for (const auto& c : calls)
      if (c == name) return true;
    return false;
  }
  // Position of the first call of `name` in `calls`; -1 when it was not called.
  int CallIndex(const std::string& name) const {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i] == name) return static_cast<int>(i);
    return -1;
  }

  std::unique_ptr<Session> s;
  ScriptedRandom* rng = nullptr;
  NotingView view;
  std::vector<std::string> calls;
  int rawTurnover = 100, rawFoul = 100, rawShot = 800;
  std::string drawnResult = "G";
  bool clockEndsPeriod = false;
};

}  // namespace zo::test
