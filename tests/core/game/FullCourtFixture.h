/*
 * Gives animation tests a prepared court and a canvas that logs what an animation does instead of
 * showing it. SetUp fills the session, picture sizes, display and play state. Run then hands all
 * of these, with the canvas, to a routine through a new AnimationWork. The tests read the outcome
 * from the canvas logs, the scene and lastSound. A test that changes the game after SetUp calls
 * Begin before Run, and one that scripts random draws calls Draws first.
 */
#pragma once
// The full court of the animation tests: a recording canvas and a court 10600 by 5600 twips
// with ten markers, a seeded test game and scripted display draws on request.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "game/animation/PlayAnimation.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {

class RecordingCanvas : public AnimationCanvas {
 public:
  void ShowFrame(const CourtScene& scene) override { frames.push_back(scene); }
  // Returns at once, so the tests spend no real time on pauses.
  bool Sleep(int ms) override {
    sleeps.push_back(ms);
    return true;
  }
  void PlaySound(int code) override { sounds.push_back(code); }
  int CrowdVolume() const override { return crowd; }
  void SetCrowdVolume(int v) override {
    crowd = v;
    volumes.push_back(v);
  }
  // A fixed 100 per character needs no font: a five-letter caption measures 500, and blanks count
  // too.
  int CaptionWidth(const std::string& caption) const override { return static_cast<int>(caption.size()) * 100; }
  bool WhistleSounded() const override { return whistled; }
  void PlayWhistle(const std::string& path, int volume) override {
    // Stays set until the canvas is replaced, so WhistleSounded answers true from the first
    // whistle on.
    whistled = true;
    whistles.push_back({path, volume});
  }
  bool WaitForShotClick(int position, int side) override {
    clicks.push_back({position, side});
    return true;
  }
  int SleepTotal() const { return std::accumulate(sleeps.begin(), sleeps.end(), 0); }
  // Pauses of 0 stay in the log but are not counted: sleeps of 0, 40 and 40 give 2.
  int PausesOver0() const {
    int n = 0;
    for (int s : sleeps) n += s > 0 ? 1 : 0;
    return n;
  }

  std::vector<CourtScene> frames;
  std::vector<int> sleeps, sounds, volumes;
  std::vector<std::pair<std::string, int>> whistles;
  std::vector<std::pair<int, int>> clicks;  // the click-to-shoot waits: (position, side)
  int crowd = 50;
  bool whistled = false;
};

// A full court 10600 by 5600 twips (100 twips a unit): the left basket spot at 1005, the right
// at 9480, the ball 120 wide (BR 120) on the basket's top at 2740.
class FullCourtFixture : public ::testing::Test {
 public:
  void SetUp() override {
    display = CourtDisplayState{};
    play = PlayAnimationState{};
    canvas = RecordingCanvas{};
    lastSound = -1;
    s = MakeTestGame();
    Game& g = s->game;
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.Play.PreviousOffenseSide = 1;
    g.Play.PreviousDefenseSide = 2;
    g.ShownPlayState = "OFFENSE";
    g.GameState = "OFFENSE";
    g.PlayKind = "OUTSIDE";
    g.Play.ShownPlayKind = "OUTSIDE";
    g.ResultCode = "G";
    g.Play.BallHandlerSlot = 2;
    g.Play.BallHandlerPosition = 2;
    g.Play.PassAnimationPositions[0] = 2;
    g.Lines.BallPosition(1) = 6;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 5; ++k) {
        // Slot k plays position k and is matched with k, so slot and position numbers agree on
        // both sides.
        g.Side(side).OnCourtLineups[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
        g.Side(side).CurrentMatchups[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
      }
    // The trailing blank is deliberate data: a caption built from this name shows whether it was
    // trimmed.
    s->Rosters[1][2].LastName = "Quill ";
    s->Rosters[2][3].LastName = "Ostrand";
    s->Rosters[2][4].LastName = "Penn";
    SettingsRecord& set = s->settings.SettingsRecord;
    set.CourtSize = 1;
    set.VideoChalkboard = 1;
    set.ChalkboardSpeed = 10;
    set.ChalkboardPause = 1;
    set.SoundEffects = 1;
    set.CourtSoundVolume = 80;
    set.CrowdBackgroundVolume = 50;
    set.CrowdReactionVolume = 0;
    set.WhistleVolume = 50;
    set.FullCourtGreenBall = 1;
    set.NarrateShotResults = 0;
    set.Narrator = 0;
    // TeamTable is indexed by team number, so the side goes through SideTeams first.
    for (int side = 1; side <= 2; ++side) s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[side])].TeamType = "P";

    sizes.CourtPictureWidth = sizes.CourtImageWidth = 10600;
    sizes.CourtPictureHeight = sizes.CourtImageHeight = 5600;
    CourtGeometry& geo = display.values.Geometry;
    geo.CourtCentreY = 2800;
    geo.CourtLeftBasketX = 1000;
    geo.CourtRightBasketX = 9600;
    geo.CourtLeftFreeThrowX = 1900;
    geo.CourtRightFreeThrowX = 8700;
    geo.CourtLaneTopY = 2200;
    geo.CourtLaneBottomY = 3400;
    geo.BallRadius = 120;
    display.values.PlayerShapeWidth = 480;
    display.values.PlayerShapeHeight = 300;
    CourtScene& sc = display.scene;
    sc.ZoBall = {3000, 2000, 120, true};
    for (int k = 1; k <= 5; ++k) {
      const auto i = static_cast<std::size_t>(k);
      sc.Olab[i] = {};
      // Marker 1 stands at (2400, 1600) and marker 5 at (4000, 4000).
      sc.Olab[i].Left = 2000 + 400 * k;
      sc.Olab[i].Top = 1000 + 600 * k;
      sc.Olab[i].Width = 480;
      sc.Olab[i].Height = 300;
      sc.Dlab[i] = sc.Olab[i];
      // With labels 480 wide, a shift of 300 leaves each defender overlapping his man by 180.
      sc.Dlab[i].Left -= 300;
      for (CourtShape* shape : {&sc.OlabShape[i], &sc.DlabShape[i]}) {
        shape->Width = 480;
        shape->Height = 300;
      }
      sc.OlabShape[i].Left = sc.Olab[i].Left;
      sc.OlabShape[i].Top = sc.Olab[i].Top;
      sc.DlabShape[i].Left = sc.Dlab[i].Left;
      sc.DlabShape[i].Top = sc.Dlab[i].Top;
    }
    display.values.BallAnimationPosition = 6;
    // Comes after the game fields are set, because the play takes its copies here; the label
    // positions are likewise saved only once the markers stand.
    play.BeginPlay(s->game);
    SaveLabelPositions(sc, play.FullCourt);
    play.FullCourt.BasketTargetX = 1005;
    // Half the ball's 120 above the long axis at 2800, which centres the ball on it.
    play.FullCourt.BasketTargetY = 2740;
  }

  SettingsRecord& settings() { return s->settings.SettingsRecord; }
  Game& game() { return s->game; }
  FullCourtAnimState& anim() { return play.FullCourt; }
  // The display owns the script, so the returned reference is valid only until the next Draws or
  // SetUp.
  ScriptedRandom& Draws() {
    auto r = std::make_unique<ScriptedRandom>();
    ScriptedRandom& ref = *r;
    display.random = std::move(r);
    return ref;
  }
  // The cast is unchecked, so Draws must have been called earlier in the test.
  ScriptedRandom& script() { return static_cast<ScriptedRandom&>(*display.random); }
  // Takes the play's copies again after a test changed the game.
  void Begin() { play.BeginPlay(s->game); }
  // Each call gets a new AnimationWork, but session, display, play and canvas carry over, so the
  // logs of several runs add up. The sound code is copied out because the work object ends with
  // the call.
  void Run(const std::function<void(AnimationWork&)>& routine, int line = 1) {
    AnimationWork w(*s, sizes, display, play, canvas);
    w.ShownLineIndex = line;
    routine(w);
    lastSound = w.LineSoundCode;
  }

  std::unique_ptr<Session> s;
  CourtPictureSizes sizes;
  CourtDisplayState display;
  PlayAnimationState play;
  RecordingCanvas canvas;
  int lastSound = -1;
};

}  // namespace zo::test
