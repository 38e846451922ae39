// A seeded game watched on the half court with every line animated from the display's own
// stream is the game watched without the animation, and both are the instant game of the seed:
// compared draw by draw, play by play and in the box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/court/CourtScene.h"
#include "game/animation/FullCourtLine.h"
#include "game/animation/PlayAnimation.h"
#include "narration/Presentation.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/RecordingRandom.h"

namespace zo::test {
namespace {

// What a play leaves of the game: the score, the clock, the result, the lines and the next
// draws of the game's own stream.
std::string PlayFingerprint(const Session& s) {
  const Game& g = s.game;
  std::string f = std::to_string(g.Side(1).GameScores) + "-" + std::to_string(g.Side(2).GameScores) + " P" +
                  std::to_string(g.Period) + " T" + std::to_string(g.GameClock) + " " + g.ResultCode.str() + "|";
  for (int line = 1; line <= g.Lines.PlayByPlayLineCount; ++line) f += g.Lines.Text(line) + "|";
  const auto* stream = dynamic_cast<const SeededRandom*>(s.random.get());
  if (stream != nullptr) {
    SeededRandom copy = *stream;
    for (int i = 0; i < 3; ++i) f += " " + std::to_string(copy.RandomNumber(1000000));
  }
  return f;
}

// Draws nothing to the screen, waits for nothing.
class QuietCanvas : public AnimationCanvas {
 public:
  void ShowFrame(const CourtScene& sc) override {
    ++frames;
    // The ball and the markers never leave the court by more than a ball size or two.
    const int w = 10600, h = 5600, margin = 400;
    auto inside = [&](int left, int top) { return left >= -margin && left <= w + margin && top >= -margin && top <= h + margin; };
    if (fullCourt && !inside(sc.ZoBall.Left, sc.ZoBall.Top)) ++outside;
    if (fullCourt)
      for (int k = 1; k <= 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!inside(sc.Olab[i].Left, sc.Olab[i].Top) || !inside(sc.Dlab[i].Left, sc.Dlab[i].Top)) ++outside;
      }
  }
  bool Sleep(int) override { return true; }
  void PlaySound(int) override { ++sounds; }
  int CrowdVolume() const override { return 50; }
  void SetCrowdVolume(int) override {}
  int CaptionWidth(const std::string& caption) const override { return static_cast<int>(caption.size()) * 100; }
  int frames = 0;
  int sounds = 0;
  bool fullCourt = false;
  int outside = 0;
};

// The half-court screen without a window: the court redrawn at every screen call, each shown
// line animated.
class AnimatingView : public GameView, public PlayPresenter {
 public:
  AnimatingView() {
    sizes.CourtPictureWidth = sizes.CourtImageWidth = 4440;
    sizes.CourtPictureHeight = sizes.CourtImageHeight = 3950;
    sizes.ScreenFontSize = 9;
  }
  bool GameScreenVisible() const override { return true; }
  PlayPresenter* Presenter() override { return this; }
  // The screen's own stream, as the game screen has one.
  RandomSource* SoundRandom() override { return display.random.get(); }
  void DisplayCourtPlayers(const Session& s) override { BuildCourtScene(s, sizes, display); }
  void RefreshGameScreen(const Session& s) override { BuildCourtScene(s, sizes, display); }
  void ShowPlayByPlay(Session& s) override { fingerprints.push_back(PlayFingerprint(s)); }
  void BeginPlayDisplay(const Session& s, const PresentationPlan&) override { play.BeginPlay(s.game); }
  void Animate(Session& s, Animation a, int line) override {
    if (!animate) return;
    if (a != Animation::HalfCourtPlay) {
      AnimationWork w(s, sizes, display, play, canvas);
      w.ShownLineIndex = line;
      if (a == Animation::Steal && DefendersCloseInDue(s.game, line, *display.random)) {
        ++closingIns;
        AnimateDefendersCloseIn(w);
      }
      if (a == Animation::FastBreakTransition) {
        ++fastBreaks;
        AnimateFastBreakTransition(w);
      }
      if (a == Animation::PlayersToSet) {
        ++tips;
        AnimateJumpBallTip(w);
      }
      if (a == Animation::Shot) {
        ++animatedLines;
        if (s.game.Lines.BallPosition(line) == 6) ++shotLines;
        const int code = s.game.Lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(line)];
        if (code == 90) ++outOfBounds;
        if (code >= 91 && code <= 95) ++violations;
        AnimateShot(w, line);
      }
      return;
    }
    ++animatedLines;
    AnimationWork w(s, sizes, display, play, canvas);
    AnimateHalfCourtPlay(w, line);
  }

  CourtPictureSizes sizes;
  CourtDisplayState display;
  PlayAnimationState play;
  QuietCanvas canvas;
  std::vector<std::string> fingerprints;
  int animatedLines = 0;
  int shotLines = 0;
  int closingIns = 0, fastBreaks = 0, tips = 0, outOfBounds = 0, violations = 0;
  bool animate = true;
};

// The instant game of a seed: each play's fingerprint as it goes to the (absent) screen.
struct InstantGame {
  HeadlessGameResult result;
  std::vector<std::string> fingerprints;
};
InstantGame PlayInstantly(HeadlessGames& games, unsigned seed) {
  InstantGame instant;
  HeadlessGameOptions options;
  options.eachPlay = [&instant](Session& s) { instant.fingerprints.push_back(PlayFingerprint(s)); };
  instant.result = games.Play(seed, options);
  return instant;
}

// Every player's line of the box. Its minutes are left out: they are rounded from the playing
// time whenever a play is prepared, and a shown game prepares the screen once more after the
// last play; the playing times themselves are compared.
std::string BoxText(const HeadlessGameResult& r) {
  std::string box;
  for (int side = 1; side <= 2; ++side)
    for (const StatLine& l : r.players[static_cast<std::size_t>(side)])
      box += std::to_string(l.FieldGoalsMade) + "/" + std::to_string(l.FieldGoalsAttempted) +
             " " + std::to_string(l.ThreesMade) + "/" + std::to_string(l.ThreesAttempted) + " " +
             std::to_string(l.FreeThrowsMade) + "/" + std::to_string(l.FreeThrowsAttempted) + " r" +
             std::to_string(l.Rebounds) + " a" + std::to_string(l.Assists) + " s" + std::to_string(l.Steals) + " b" +
             std::to_string(l.Blocks) + " t" + std::to_string(l.Turnovers) + " f" + std::to_string(l.PersonalFouls) + "|";
  return box;
}

// The watched game is the instant one, play by play, in the score and in the box. The screen
// shows more than the plays (the time-outs, the ends of periods): each play of the instant game
// is met in the watched one in its turn, and whatever else was shown lies between them.
void ExpectTheInstantGame(const InstantGame& instant, const std::vector<std::string>& watched,
                          const HeadlessGameResult& result) {
  ASSERT_EQ(instant.result.exit, DriverExit::GameOver);
  std::size_t next = 0;
  for (std::size_t play = 0; play < instant.fingerprints.size(); ++play) {
    while (next < watched.size() && watched[next] != instant.fingerprints[play]) ++next;
    ASSERT_LT(next, watched.size()) << "play " << play << " of the instant game was not watched: "
                                    << instant.fingerprints[play];
    ++next;
  }
  EXPECT_LT(watched.size() - instant.fingerprints.size(), instant.fingerprints.size() / 5);
  EXPECT_EQ(result.score, instant.result.score);
  EXPECT_EQ(result.periods, instant.result.periods);
  EXPECT_EQ(BoxText(result), BoxText(instant.result));
  EXPECT_EQ(result.playingTenths, instant.result.playingTenths);
}

// A screen the size of the full court's picture, drawing its lines on the full court.
void UseFullCourt(AnimatingView& view) {
  view.sizes.CourtPictureWidth = view.sizes.CourtImageWidth = 10600;
  view.sizes.CourtPictureHeight = view.sizes.CourtImageHeight = 5600;
  view.canvas.fullCourt = true;
}

// The same seed watched twice, once on a screen that animates nothing and once on `view` with
// every line animated: the same game, play by play, to its end, and the instant game of its
// seed. `watched` is the animated game's result; the caller checks what `view` drew.
void WatchStillThenAnimated(HeadlessGames& games, unsigned seed, AnimatingView& view, HeadlessGameResult& watched) {
  AnimatingView still;
  still.animate = false;
  HeadlessGameOptions stillOptions;
  stillOptions.watchingView = &still;
  const HeadlessGameResult bare = games.Play(seed, stillOptions);
  ASSERT_EQ(bare.exit, DriverExit::GameOver);
  EXPECT_EQ(still.canvas.frames, 0);

  HeadlessGameOptions watchedOptions;
  watchedOptions.watchingView = &view;
  watched = games.Play(seed, watchedOptions);
  EXPECT_EQ(watched.exit, DriverExit::GameOver);
  ASSERT_EQ(view.fingerprints.size(), still.fingerprints.size());
  for (std::size_t play = 0; play < still.fingerprints.size(); ++play)
    ASSERT_EQ(view.fingerprints[play], still.fingerprints[play]) << "play " << play;
  EXPECT_EQ(watched.score, bare.score);
  ExpectTheInstantGame(PlayInstantly(games, seed), view.fingerprints, watched);
}

// The coaching requests that live for a period are cleared at its end in an instant game as in
// a watched one: a "No Fouls" request made in the first period (as a coach would tick it) makes
// the defense foul less until the period ends, and the two games stay the same game after it.
TEST(PlayAnimationWatchedGame, APeriodsCoachingRequestsEndWithItInBothGames) {
  HeadlessGames games({.teams = 2, .seasonYear = 2010});
  Session& s = games.session();
  s.league.RulesRecord.MinutesPerPeriod = 3;
  s.settings.SettingsRecord.Narrator = 0;
  const auto playTime = s.services.CalculatePlayTime;
  s.services.CalculatePlayTime = [playTime](Session& ss) {
    if (ss.game.Period == 1)
      for (int side = 1; side <= 2; ++side) ss.game.Side(side).NoFoulsFlags = 1;
    if (playTime) playTime(ss);
  };
  AnimatingView still;
  still.animate = false;
  HeadlessGameOptions options;
  options.watchingView = &still;
  const HeadlessGameResult watched = games.Play(29, options);
  ASSERT_EQ(watched.exit, DriverExit::GameOver);
  ExpectTheInstantGame(PlayInstantly(games, 29), still.fingerprints, watched);
  s.services.CalculatePlayTime = playTime;
}

// The half court with the ball moving and its sounds: every line animated changes nothing.
TEST(PlayAnimationWatchedGame, AnimatingTheLinesChangesNothingOfTheGame) {
  HeadlessGames games({.teams = 2, .seasonYear = 2010});
  Session& s = games.session();
  s.league.RulesRecord.MinutesPerPeriod = 3;
  SettingsRecord& set = s.settings.SettingsRecord;
  set.CourtSize = 0;
  set.BallMovement = 1;
  set.BallSpeed = 10;
  set.SoundEffects = 1;
  set.CourtSoundVolume = 80;
  set.HalfCourtGreenBall = 1;
  set.Narrator = 0;

  AnimatingView view;
  HeadlessGameResult watched;
  WatchStillThenAnimated(games, 23, view, watched);
  EXPECT_GT(view.animatedLines, 50);
  EXPECT_GT(view.canvas.frames, 500);
  EXPECT_GT(view.canvas.sounds, 0);
}

// The same on the full court with the video chalkboard: every line through the line driver
// (drives, shots, steals, balls out of bounds, violations), the fast-break runs, the tips and
// the defenders closing in, all drawn from the display's stream.
TEST(PlayAnimationWatchedGame, AnimatingTheFullCourtChangesNothingOfTheGame) {
  HeadlessGames games({.teams = 2, .seasonYear = 2010});
  Session& s = games.session();
  s.league.RulesRecord.MinutesPerPeriod = 3;
  SettingsRecord& set = s.settings.SettingsRecord;
  set.CourtSize = 1;
  set.VideoChalkboard = 1;
  set.ChalkboardSpeed = 10;
  set.ChalkboardPause = 1;
  set.SoundEffects = 1;
  set.CourtSoundVolume = 80;
  set.CrowdBackgroundVolume = 50;
  set.WhistleVolume = 50;
  set.FullCourtGreenBall = 1;
  set.Narrator = 0;

  AnimatingView view;
  UseFullCourt(view);
  HeadlessGameResult watched;
  WatchStillThenAnimated(games, 31, view, watched);
  EXPECT_GT(view.shotLines, 20);
  EXPECT_GT(view.tips, 0);
  EXPECT_GT(view.closingIns, 0);
  EXPECT_GT(view.canvas.frames, 500);
  EXPECT_GT(view.canvas.sounds, 0);
  EXPECT_EQ(view.canvas.outside, 0);
}

// Another seed on the full court, the chalkboard in photo markers of its own (the court redrawn
// in them before every play's lines): the fast breaks, balls out of bounds and violations drawn
// change nothing either.
TEST(PlayAnimationWatchedGame, TheChalkboardInPhotoMarkersChangesNothingOfTheGame) {
  HeadlessGames games({.teams = 2, .seasonYear = 2010});
  Session& s = games.session();
  s.league.RulesRecord.MinutesPerPeriod = 4;
  SettingsRecord& set = s.settings.SettingsRecord;
  set.CourtSize = 1;
  set.VideoChalkboard = 1;
  set.FullCourtIcons = 1;
  set.ChalkboardIcons = 4;
  set.ChalkboardSpeed = 10;
  set.ChalkboardPause = 1;
  set.SoundEffects = 1;
  set.CrowdBackgroundVolume = 50;
  set.Narrator = 0;

  AnimatingView view;
  UseFullCourt(view);
  HeadlessGameResult watched;
  WatchStillThenAnimated(games, 47, view, watched);
  EXPECT_GT(view.shotLines, 20);
  EXPECT_GT(view.fastBreaks, 0);
  EXPECT_GT(view.outOfBounds + view.violations, 0);
  EXPECT_EQ(view.canvas.outside, 0);
}

// Seeded games watched on a visible screen with every line animated, on the full court with the
// chalkboard and on the half court: each draws from the game's stream exactly the draws of the
// instant game of its seed, in order, and is that game play by play and in the box.
TEST(PlayAnimationWatchedGame, AWatchedGameIsTheInstantGameOfItsSeed) {
  struct Case {
    unsigned seed;
    int courtSize;
    int icons;  // the chalkboard's marker style
  };
  const Case cases[] = {{47, 1, 4}, {31, 1, 0}, {23, 1, 4}, {5, 1, 0}, {47, 0, 0}, {101, 0, 0}};
  HeadlessGames games({.teams = 2, .seasonYear = 2010});
  Session& s = games.session();
  s.league.RulesRecord.MinutesPerPeriod = 4;
  SettingsRecord& set = s.settings.SettingsRecord;
  set.VideoChalkboard = 1;
  set.ChalkboardSpeed = 10;
  set.ChalkboardPause = 1;
  set.BallMovement = 1;
  set.BallSpeed = 10;
  set.SoundEffects = 1;
  set.CourtSoundVolume = 80;
  set.CrowdBackgroundVolume = 50;
  set.CrowdReactionVolume = 50;
  set.WhistleVolume = 50;
  set.FullCourtGreenBall = 1;
  set.HalfCourtGreenBall = 1;
  set.Narrator = 0;
  const auto recording = [](unsigned seed) { return std::make_unique<RecordingRandom>(seed); };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", court " + std::to_string(c.courtSize));
    set.CourtSize = static_cast<std::uint8_t>(c.courtSize);
    set.FullCourtIcons = c.icons > 0 ? 1 : 0;
    set.ChalkboardIcons = static_cast<std::uint8_t>(c.icons);

    InstantGame instant;
    HeadlessGameOptions instantOptions;
    instantOptions.random = recording;
    instantOptions.eachPlay = [&instant](Session& ss) { instant.fingerprints.push_back(PlayFingerprint(ss)); };
    instant.result = games.Play(c.seed, instantOptions);
    const std::vector<RecordingRandom::Draw> instantDraws = static_cast<RecordingRandom&>(s.rng()).Draws();

    AnimatingView view;
    if (c.courtSize == 1) UseFullCourt(view);
    HeadlessGameOptions watchedOptions;
    watchedOptions.watchingView = &view;
    watchedOptions.random = recording;
    const HeadlessGameResult watched = games.Play(c.seed, watchedOptions);
    const std::vector<RecordingRandom::Draw>& watchedDraws = static_cast<RecordingRandom&>(s.rng()).Draws();
    EXPECT_EQ(watched.exit, DriverExit::GameOver);
    EXPECT_GT(view.animatedLines, 50);
    EXPECT_GT(view.canvas.frames, 500);

    const long first = FirstDifferentDraw(instantDraws, watchedDraws);
    EXPECT_EQ(first, -1) << "draw " << first << " of " << instantDraws.size() << " instant, " << watchedDraws.size()
                         << " watched";
    ExpectTheInstantGame(instant, view.fingerprints, watched);
  }
}

// The draws a watched game makes for the screen alone (the defender shown reacting to the play,
// the players' cells, the announcer's words) come from the screen's stream: the screen's draws
// move on while the game's stream is the instant game's.
TEST(PlayAnimationWatchedGame, TheScreensOwnDrawsComeFromItsStream) {
  HeadlessGames games({.teams = 2, .seasonYear = 2010});
  Session& s = games.session();
  s.league.RulesRecord.MinutesPerPeriod = 3;
  SettingsRecord& set = s.settings.SettingsRecord;
  set.CourtSize = 1;
  set.VideoChalkboard = 1;
  set.Narrator = 0;
  const auto recording = [](unsigned seed) { return std::make_unique<RecordingRandom>(seed); };

  HeadlessGameOptions instantOptions;
  instantOptions.random = recording;
  games.Play(61, instantOptions);
  const std::vector<RecordingRandom::Draw> instantDraws = static_cast<RecordingRandom&>(s.rng()).Draws();

  AnimatingView view;
  view.animate = false;  // nothing animated: what is left on the screen's stream is the engine's
  auto screen = std::make_unique<RecordingRandom>(9);
  RecordingRandom& screenDraws = *screen;
  view.display.random = std::move(screen);
  HeadlessGameOptions watchedOptions;
  watchedOptions.watchingView = &view;
  watchedOptions.random = recording;
  games.Play(61, watchedOptions);
  EXPECT_EQ(FirstDifferentDraw(instantDraws, static_cast<RecordingRandom&>(s.rng()).Draws()), -1);
  EXPECT_GT(screenDraws.Draws().size(), 100u);
}

}  // namespace
}  // namespace zo::test
