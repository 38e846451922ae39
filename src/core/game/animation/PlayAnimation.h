#pragma once
// The play animation: the ball, the markers and the captions of the court moved while a
// watched play's narration lines are shown.
//
// The routines work on an AnimationWork, as the court redraw works on a CourtWork: the screen's
// court display state (the scene and its values), the session read only, the display's own
// random stream, and the animation's copies of the play values it changes (the block flag, the
// bank-shot flag, the pass receiver, the sides, the ball's holder). The game is never written
// and its random stream never drawn, so a watched game is the instant game of its seed.
//
// Drawing goes through an AnimationCanvas: a frame is shown, then a wait lets the event loop
// paint it. Every wait is the screen pacer's; a canvas whose screen has closed ends the
// animation at its next wait.
#include <array>
#include <cstdint>
#include <string>

#include "game/court/CourtScene.h"

namespace zo {

struct Session;
struct Game;

// What the animation draws on.
class AnimationCanvas {
 public:
  virtual ~AnimationCanvas() = default;
  // The scene as it stands; painted at the next turn of the event loop, not at once.
  virtual void ShowFrame(const CourtScene& scene) = 0;
  // Waits `ms` milliseconds through the screen's pacer (0: the event loop turns once). False
  // once the screen has closed: the animation stops there.
  virtual bool Sleep(int ms) = 0;
  // Plays a narration line's sound code on the action player (7 rim, 43 made, 9 swish ...).
  virtual void PlaySound(int code) = 0;
  // The stadium crowd's volume, 0..100.
  virtual int CrowdVolume() const = 0;
  virtual void SetCrowdVolume(int volume) = 0;
  // The width in twips of a result caption as the screen shows it.
  virtual int CaptionWidth(const std::string& caption) const = 0;
  // Whether the referee's whistle was heard in this play; the whistle played on the action
  // player (the file in the sounds folder, 0..100), after which it counts as heard.
  virtual bool WhistleSounded() const { return false; }
  virtual void PlayWhistle(const std::string& path, int volume) {}
  // The click-to-shoot wait: the screen's " Shoot" button shown until the user clicks it (or
  // presses space, Enter or Esc), with the shooter's card (on-court `position` of `side`) when
  // the settings ask for it. False once the screen has closed.
  virtual bool WaitForShotClick(int position, int side) { return true; }
};

// The full-court animation's values of the ball move in progress and the label moves that go
// with it (kept from one routine to the next within a line).
struct FullCourtAnimState {
  std::int32_t BallStartX = 0, BallStartY = 0;    // where the move starts
  std::int32_t BallTargetX = 0, BallTargetY = 0;  // where it ends
  std::int32_t BallLeft = 0, BallTop = 0;         // the ball before the current step
  std::int32_t BasketTargetX = 0, BasketTargetY = 0;  // the ball centred on the attacked basket
  std::int32_t BallDropX = 0, BallDropY = 0;          // where a bank shot drops to
  double AnimStepCount = 0;  // a flight's count keeps its fraction (7.5)
  std::int16_t AnimStep = 0;
  std::int16_t AnimationSteps = 0;  // the move's length in whole twips
  double AnimFraction = 0;
  std::string AnimResultCode;
  std::int16_t AnimRebounderPosition = 0, AnimSide = 0;
  std::array<std::int16_t, kCourtMarkers> TowardBasketFlags{}, DriftAwayFlags{};
  std::array<double, 3> AnimOffsets{};
  std::int16_t MatchupDefenderPosition = 0;
  std::string DriveDirection = "STRAIGHT", DriveFinish;
  // Where the driver's shape stood when the drive began.
  std::int32_t MoveStartX = 0, MoveStartY = 0;
  // The sides the fouler and the help defender last came from ("L", "R", "T", "B").
  std::string FoulerApproach, HelpDefenderApproach;
  // The targets of the ten labels for the fast-break run and the defenders closing in; kept
  // here rather than in the court display's own tables, which its next redraw fills.
  std::array<std::int32_t, kCourtMarkers> OffenseMarkerX{}, OffenseMarkerY{};
  std::array<std::int32_t, kCourtMarkers> DefenseMarkerX{}, DefenseMarkerY{};
  // Start and end of every label for the move that goes with the current ball move; a move
  // places a label at (1 - f) x start + f x end.
  std::array<std::int32_t, kCourtMarkers> OffenseLabelStartX{}, OffenseLabelStartY{};
  std::array<std::int32_t, kCourtMarkers> OffenseLabelEndX{}, OffenseLabelEndY{};
  std::array<std::int32_t, kCourtMarkers> DefenseLabelStartX{}, DefenseLabelStartY{};
  std::array<std::int32_t, kCourtMarkers> DefenseLabelEndX{}, DefenseLabelEndY{};

  bool operator==(const FullCourtAnimState&) const = default;
};

// What the animation keeps from line to line of a play: its copies of the play values it
// changes, the shot sound played once a play, and the full-court move values.
struct PlayAnimationState {
  bool ShotBlocked = false;
  std::int16_t BankShotNarrated = 0;
  std::int16_t PassReceiverPosition = 0;  // the handler the lines show (PassAnimationPositions[0])
  int OffenseSide = 1, DefenseSide = 2;
  // The sides attacking and defending when the play began (0 until known).
  int PlayOffenseSide = 1, PlayDefenseSide = 2;
  std::int16_t AnimationSoundPlayed = 0;
  // The second defender drawn for the possession (0 none); the closing-in defenders cancel it.
  std::int16_t HelpDefenderPosition = 0;
  // The jump ball: each side's jumper (roster slot, [side]) and the side that wins the tip.
  std::array<std::int16_t, 3> JumpBallPlayers{};
  std::int16_t JumpBallWinner = 0;
  // Floor spots the fast break's runners took (cleared by the run).
  std::array<std::int16_t, kFloorSpots> TakenShotSpots{};
  // 1 while the shown line waits for (or has had) the click to shoot.
  std::int16_t ClickToShootActive = 0;
  // The line whose click was already taken before its text was written (0 none): its
  // animation then draws the shot without waiting again.
  std::int16_t ShotClickTakenLine = 0;
  FullCourtAnimState FullCourt;

  // A play's lines are about to be shown: the copies taken from the game, the sound not played.
  void BeginPlay(const Game& g);
};

struct AnimationWork {
  AnimationWork(const Session& s, const CourtPictureSizes& sizes, CourtDisplayState& display,
                PlayAnimationState& play, AnimationCanvas& canvas);

  const Session& session;
  const Game& game;
  const CourtPictureSizes& sizes;
  CourtDisplayState& display;
  CourtScene& scene;
  CourtValues& values;
  RandomSource& random;  // the display's stream
  PlayAnimationState& play;
  AnimationCanvas& canvas;

  // The ball's place as the moves left it, before it is rounded into the scene.
  double BallX = 0, BallY = 0;
  // The sound code the last shot line chose (-1 none).
  int LineSoundCode = -1;
  // The narration line being shown.
  int ShownLineIndex = 0;

  // Moves the ball (the scene keeps whole twips, halves to even).
  void MoveBall(double left, double top);
  // Shows the frame, then waits; throws AnimationStopped when the screen has closed.
  void Pause(int ms);
  // The offence's team is of type "A" (the red ball).
  bool RedBallTeam() const;
};

// The screen closed during a wait: the animation ends where it is.
struct AnimationStopped {};

// ---- the half court ----
// One narration line `line` of the shown play on the half court: the ball to the handler or to
// the basket, the drive, the captions, the shot's sound, the miss's scatter, the bounce and
// the colour flashes.
void AnimateHalfCourtPlay(AnimationWork& w, int line);

// The wait between the moves of a half-court flight, for the ball-speed setting (0..20).
int HalfCourtFlightPauseMs(int ballSpeed);

// ---- routines shared by the full-court animation ----
// Every label's place as both the start and the end of the next move.
void SaveLabelPositions(const CourtScene& scene, FullCourtAnimState& anim);

// Along which path a drive to the basket is drawn: "STRAIGHT", "ABOVE", "BELOW",
// "ABOVE-BASELINE" or "BELOW-BASELINE". Positions are the driver shape's left and top.
struct DriveDirectionInput {
  std::int32_t MoveStartX = 0, MoveStartY = 0;
  std::int32_t CourtCentreY = 0;
  std::int32_t PlayerShapeWidth = 0, PlayerShapeHeight = 0;
  std::int32_t BasketTargetY = 0;
  std::int32_t CourtLeftBaselineX = 0, CourtRightBaselineX = 0;
  bool DunkShot = false;
  bool LayupNarrated = false;
};
std::string ChooseDriveDirection(const DriveDirectionInput& in, RandomSource& displayRandom);

// Three chances in ten that the flying ball turns white, blue or red.
void FlickerBallColor(CourtBall& ball, RandomSource& displayRandom);

// ---- the ball to its handler ----
// Carries the ball in steps to the marker of the ball handler, or of the alley-oop's finisher.
void PlaceBallWithHandler(AnimationWork& w);
// The ball step loop: the ball carried to (tx, ty) in steps of about 100 twips, each step
// taking its share of the offset still remaining.
void StepBallTo(AnimationWork& w, double tx, double ty);

}  // namespace zo
