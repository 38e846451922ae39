#pragma once
// A coached game ready for a play choice, with a game screen kept in memory and stand-ins for
// the engine routines the choices call (each notes its call; none draws).
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "session/GameAccess.h"
#include "game/GameScreenController.h"
#include "game/plays/PlayChoices.h"
#include "narration/Presentation.h"
#include "support/RecordingView.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {

// The presenter's sounds as the opening ceremony plays them: the line's sound code.
class SoundPresenter : public PlayPresenter {
 public:
  std::vector<int> sounds;
  int popupsHidden = 0;
  void PlayActionSound(Session& s, int line) override { sounds.push_back(s.game.Lines.LineSoundCodes[line]); }
  void HideResultPopup() override { ++popupsHidden; }
};

// The screen state the play choices read back, and what they showed.
class ScreenView : public RecordingView {
 public:
  SoundPresenter presenter;
  std::map<PlayButton, bool> otherButtons;  // enabled, the buttons past Shoot, Timeout, Q-Pass
  std::vector<PlayButton> green;
  bool benchShown = false;
  int benchOpened = 0;
  PlayPresenter* Presenter() override { return &presenter; }
  void SetPlayButtonGreen(PlayButton b) override { green.push_back(b); }
  bool DeadBallBenchShown() const override { return benchShown; }
  void ShowDeadBallBench(Session&) override {
    benchShown = true;
    ++benchOpened;
    calls.push_back("ShowDeadBallBench");
  }
  void HideDeadBallBench() override { benchShown = false; }
  void SetPromptInverse(std::string_view text) override { calls.push_back("SetPromptInverse " + std::string(text)); }
  void TurnOffAllSounds() override { calls.push_back("TurnOffAllSounds"); }
  std::string pauseCaption;
  bool pauseVisible = false;
  bool clickToShoot = false;
  bool shootEnabled = true;
  bool timeoutEnabled = true;
  bool quickPassEnabled = true;
  bool panelShown = false;
  CustomPlayerPanel panel;
  std::vector<std::string> music;

  void GrayButtons(bool repaintNow) override { calls.push_back(repaintNow ? "GrayButtons repaint" : "GrayButtons"); }
  void SetPlayButtonEnabled(PlayButton b, bool on) override { Flag(b) = on; }
  bool PlayButtonEnabled(PlayButton b) const override { return const_cast<ScreenView*>(this)->Flag(b); }
  bool PauseButtonVisible() const override { return pauseVisible; }
  std::string PauseCaption() const override { return pauseCaption; }
  void HidePauseButton() override { pauseVisible = false; }
  void SetPauseCaption(std::string_view caption, bool green) override {
    pauseCaption = caption;
    calls.push_back(std::string("Pause caption '") + pauseCaption + (green ? "' green" : "'"));
  }
  bool ClickToShootShown() const override { return clickToShoot; }
  void ShowCustomPlayerPanel(const CustomPlayerPanel& p) override {
    panel = p;
    panelShown = true;
  }
  void HideCustomPlayerPanel() override { panelShown = false; }
  void PlaceBallWithHandler(const Session&) override { calls.push_back("PlaceBallWithHandler"); }
  void PlayTeamMusic(const std::string& path) override { music.push_back(path); }
  void DisplayCourtPlayers(const Session&) override { calls.push_back("DisplayCourtPlayers"); }
  void RefreshCourtPicture() override { calls.push_back("RefreshCourtPicture"); }
  void HideManualEntryPanel() override { calls.push_back("HideManualEntryPanel"); }

 private:
  bool& Flag(PlayButton b) {
    if (b == PlayButton::Shoot) return shootEnabled;
    if (b == PlayButton::Timeout) return timeoutEnabled;
    if (b == PlayButton::QuickPass) return quickPassEnabled;
    return otherButtons.try_emplace(b, true).first->second;
  }
};

// What the handlers asked the user, with the answers the test gives.
class ScriptedPrompts : public ScreenPrompts {
 public:
  std::vector<std::string> told;   // "text | title"
  std::vector<MessageKind> toldKinds;
  std::vector<std::string> asked;  // "text | title" (+ " !" with the critical icon, " (warns)" with the warning)
  bool answer = true;
  int beeps = 0;
  void Tell(std::string_view text, std::string_view title, MessageKind kind) override {
    told.push_back(std::string(text) + " | " + std::string(title));
    toldKinds.push_back(kind);
  }
  bool Ask(std::string_view text, std::string_view title, Icon icon) override {
    asked.push_back(std::string(text) + " | " + std::string(title) + (icon == Icon::Critical  ? " !"
                                                                      : icon == Icon::Warning ? " (warns)"
                                                                                              : ""));
    return answer;
  }
  void Beep() override { ++beeps; }
};

// Both sides coached by humans; the visitor (side 1) has the ball in the half court of the
// first period with 10:00 left and a full shot clock, its point guard (slot 1) the ball
// handler. Shot kinds of slots 1..5: outside, three, outside, inside, inside; every player is
// covered normally. The stand-ins note their calls in `log`: the shooter choice picks
// `shooterPick`; the play time is `playTime`; the clock takes it off.
struct ChoiceFixture {
  std::unique_ptr<Session> owned = MakeTestGame();
  Session& s = *owned;
  Game& g = s.game;
  ScriptedRandom& rng = Install(s);
  ScreenView view;
  ChoiceRoutines r;
  std::vector<std::string> log;
  int shooterPick = 4;
  int playTime = 50;

  ChoiceFixture() {
    s.view = &view;
    s.league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    g.GameState = "OFFENSE";
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.PromptedSide = 1;
    g.Side(1).CoachTypes = "H";
    g.Side(2).CoachTypes = "H";
    g.Period = 1;
    g.GameClock = 6000;
    g.ShotClock = 240;
    g.Play.BallHandlerSlot = 1;
    g.Play.BallHandlerPosition = 1;
    const int kinds[] = {0, 2, 3, 2, 1, 1};
    for (int side = 1; side <= 2; ++side) {
      g.Side(side).TimeoutsLeft = 5;
      for (int slot = 1; slot <= 12; ++slot) {
        GamePlayer& gp = g.Player(side, slot);
        gp.ShotKinds = static_cast<std::int16_t>(slot <= 5 ? kinds[slot] : 2);
        SidePlayer(s, side, slot).Stats[2] = StatLine{};
      }
    }
    g.Play.OpenLevels = {0, 1, 1, 1, 1, 1};
    r.RunPlay = [this](Session&) { log.push_back("RunPlay"); };
    r.FindShooter = [this](Session&) {
      log.push_back("FindShooter");
      g.Play.BallHandlerSlot = static_cast<std::int16_t>(shooterPick);
    };
    r.SetShotOptions = Note("SetShotOptions");
    r.CalculateShotSelectionWeight = Note("CalculateShotSelectionWeight");
    r.DecideLateGameFoul = Note("DecideLateGameFoul");
    r.RestPlayersDuringTimeout = Note("RestPlayersDuringTimeout");
    r.CalculatePlayTime = [this](Session&) {
      log.push_back("CalculatePlayTime");
      g.PlayTime = static_cast<std::int16_t>(playTime);
    };
    r.RunGameClock = [this](Session&) {
      log.push_back("RunGameClock");
      g.GameClock = static_cast<std::int16_t>(g.GameClock - g.PlayTime);
    };
    r.AnnounceEndOfPeriod = Note("AnnounceEndOfPeriod");
    r.ShowPlayByPlay = Note("ShowPlayByPlay");
    r.RunJumpBall = Note("RunJumpBall");
    r.SetComputerDefense = Note("SetComputerDefense");
    r.ComputerSubstitutions = Note("ComputerSubstitutions");
  }

  ChoiceRoutines::Routine Note(std::string what) {
    return [this, what](Session&) { log.push_back(what); };
  }
  bool Logged(const std::string& what) const {
    for (const std::string& entry : log)
      if (entry == what) return true;
    return false;
  }
  // Scripts RandomNumber draws: {value, range} in order.
  void Draws(std::initializer_list<std::pair<int, int>> draws) {
    for (const auto& [value, n] : draws) rng.N(value, n);
  }
  GamePlayer& Offense(int slot) { return g.Player(1, slot); }
  PlayerRecord& OffensePlayer(int slot) { return SidePlayer(s, 1, slot); }

  static ScriptedRandom& Install(Session& session) {
    auto scripted = std::make_unique<ScriptedRandom>();
    ScriptedRandom& ref = *scripted;
    session.random = std::move(scripted);
    return ref;
  }
};

// The controller over the choice fixture. The driver that follows a choice stops at once
// (the scheduled games were stopped), so a test sees the choice alone.
struct ControllerFixture : ChoiceFixture {
  ScriptedPrompts prompts;
  ScriptedRandom display;
  std::unique_ptr<GameScreenController> controller;
  std::vector<std::string> sent;
  int continues = 0;

  ControllerFixture() { g.AutoPlayStopRequested = 1; }
  GameScreenController& C() {
    if (!controller) {
      controller = std::make_unique<GameScreenController>(s, prompts, &display, r);
      controller->links().SendPlayCall = [this](Session&, std::string_view name) { sent.emplace_back(name); };
      controller->links().ContinueChosen = [this](Session&) { ++continues; };
    }
    return *controller;
  }
  void MakeClient() {
    g.InternetClient = true;
    g.LocalSide = 1;
  }
  bool DriverRan() { return C().LastStop().reason == DriverExit::AutoPlayStopped; }
};

}  // namespace zo::test
