#pragma once
// The court redraw as a frame of ordered steps, the work context the steps share, and the
// table of full-court routines the steps call.
//
// A redraw runs 26 steps from a table of functions `CourtStepExit (CourtWork&)`; a step
// returns Next, Stop (the redraw ends there) or JumpTo(a later step). An empty entry is passed
// over (tests leave steps out that way).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/NumText.h"
#include "session/Game.h"
#include "game/court/CourtScene.h"

namespace zo {

struct PlayerRecord;
struct CourtWork;

// Marker texts shared by the half-court and the full-court routines.
std::string Initials(const PlayerRecord& p);
std::string PositionAbbreviation(const CourtWork& w, int position);
// The uniform icon: the number, or by the fallback setting the position or the initials.
std::string UniformIcon(const CourtWork& w, const PlayerRecord& p, int position);

// The full-court routines. Each works on the redraw's scene and values; an empty entry is
// skipped, and the full court is drawn only once all the routines of the set-ups are there
// (CourtSizeShown).
struct CourtServices {
  using Routine = std::function<void(CourtWork&)>;
  // Sizes the full-court markers, sets CourtLabelHeight and CourtLabelWidth anew and fills
  // FloorSpotX and FloorSpotY for every floor spot from the court landmarks.
  Routine SizeFullCourtPlayerMarkers;
  // The formations: free throws, fast break (it sets the four target tables), the jump ball
  // (it sets the redraw's CourtFocusX) and the inbounds play.
  Routine PlaceFreeThrowFormation;
  Routine PlaceFastBreakFormation;
  Routine PlaceJumpBallFormation;
  Routine PositionFullCourtPlayers;
  // Aligns the labels with their shapes; brings the photos, labels, shapes and defence words
  // to the front in their fixed order.
  Routine AlignPlayerLabelsToShapes;
  Routine BringPlayersToFront;
  // Slides the ball to the marker of the ball handler (or of the lob receiver).
  Routine PlaceBallWithHandler;
  // Fills photo `photo` (1..10) with the player in `slot` of `side`, in uniform set
  // `uniformSet`, and places it.
  std::function<void(CourtWork&, int photo, int side, int slot, int uniformSet)> DisplayCourtPlayerPhotos;

  // True when every formation and placement routine of the full court is there.
  bool HasFullCourt() const;
};

// The routines built so far (none of the full court yet).
const CourtServices& DefaultCourtServices();

// What a redraw works on: the session (read only), the screen's sizes, the kept state and the
// redraw's own copies of the game values it changes.
struct CourtWork {
  CourtWork(const Session& s, const CourtPictureSizes& sizes, CourtDisplayState& state,
            const CourtServices& services);

  const Session& session;
  const Game& game;
  const CourtPictureSizes& sizes;
  CourtDisplayState& state;
  CourtScene& scene;
  CourtValues& values;
  const CourtServices& services;
  RandomSource& random;  // the display's stream

  int CourtSize = 0;  // 0 half court, 1 full court, as drawn
  // The game's values as this redraw sees them.
  int OffenseSide = 1;
  int DefenseSide = 2;
  int BallHandlerPosition = 0;                      // 1..5, 0 none
  std::array<std::int16_t, kCourtMarkers> Matchups{};  // the defence's CurrentMatchups
  std::array<std::array<std::int16_t, kGameSlots>, kGameSides> ShotKinds{};
  std::array<std::array<std::int16_t, kGameSlots>, kGameSides> ShotSpots{};
  std::array<std::int16_t, 2> CourtFocus{};  // [0] the jump ball's circle, [1] its x
  std::array<std::string, kGameSides> TeamFonts;  // each side's team font
  bool MorphAnimated = false;  // the chalkboard slide ran in this redraw

  // ---- checked lookups (an index out of range reads nobody) ----
  int OffenseSlot(int position) const;  // 0 outside positions 1..5
  int DefenseSlot(int position) const;
  const PlayerRecord& Player(int side, int slot) const;  // an empty record outside slots 1..30
  std::int16_t ShotKind(int side, int slot) const;
  std::int16_t ShotSpot(int side, int slot) const;
  // The settings of the court being drawn.
  int PlayerFontSetting() const;
  int PhotoSizeSetting() const;
  int IconStyleSetting() const;
  int IconFallbackSetting() const;
  // Text width in twips (the screen's measure, or an estimate).
  int TextWidth(std::string_view text, const std::string& font, double size, bool bold) const;
};

struct CourtStepExit {
  enum class Kind { Next, Stop, JumpTo };
  Kind kind = Kind::Next;
  int target = 0;

  static CourtStepExit Next() { return {}; }
  static CourtStepExit Stop() { return {Kind::Stop, 0}; }
  static CourtStepExit JumpTo(int step) { return {Kind::JumpTo, step}; }
};

enum class CourtStep : int {
  BeginRedraw = 1,         // the redraw's copies of the game values
  SimulatingToTarget,      // no redraw while the screen simulates to a target
  UnwatchedComputerGame,   // no redraw of a computer game nobody watches
  DefendingSide,           // a defending side equal to the offence becomes the other side
  ShotKindGaps,            // an offensive player with no shot kind gets outside or three
  IconStyle,               // the icon style of the current view
  TeamFonts,               // both sides' team fonts
  SkipLayoutOnce,          // the one-shot skip ends the redraw
  Geometry,                // the court landmarks
  CourtLayout,             // a screen not laid out yet is asked to lay itself out
  PhotoFrames,             // photo widths by the league's photo proportions
  StandardSet,             // whether the offence stands in its standard set
  BallRadius,
  HideFastbreakLabel,      // and, on the full court, the ten markers
  MarkerSizes,             // sizes, shapes, colours and defence-word sizes
  MarkerTexts,             // marker texts and defence words by court position
  FullCourtJumpBall,       // a full-court jump ball goes straight to the ball rules
  OffensiveTargets,        // the set spots or the full-court targets
  FreeThrowCaption,        // and the ball handler's court position
  OffenseSpots,            // name-label visibility and the offence's placement
  FullCourtInbounds,       // the inbounds formation ends the redraw
  DefenderSpots,           // and the ball by state
  FullCourtBall,           // and the jump-ball formation
  Photos,                  // the player photos
  ChalkboardMorph,         // the slide of the full-court markers to their targets
  FinalOrder,              // defence words, last ball rules, stacking order
};
inline constexpr int kCourtStepCount = 26;

using CourtStepFn = CourtStepExit (*)(CourtWork&);
using CourtStepTable = std::array<CourtStepFn, kCourtStepCount + 1>;  // entry 0 unused

const CourtStepTable& DefaultCourtSteps();
// Runs the steps in order over a given table (tests give their own). A jump to a step that is
// not later than the current one ends the redraw.
void RunCourtSteps(CourtWork& w, const CourtStepTable& steps);

// ---- the steps ----
CourtStepExit BeginRedraw(CourtWork& w);
CourtStepExit StopWhileSimulating(CourtWork& w);
CourtStepExit StopForUnwatchedComputerGame(CourtWork& w);
CourtStepExit SetDefendingSide(CourtWork& w);
CourtStepExit FillShotKindGaps(CourtWork& w);
CourtStepExit SetIconStyle(CourtWork& w);
CourtStepExit SetTeamFonts(CourtWork& w);
CourtStepExit SkipCourtLayoutOnce(CourtWork& w);
CourtStepExit MeasureCourt(CourtWork& w);
CourtStepExit RequestCourtLayout(CourtWork& w);
CourtStepExit SizePhotoFrames(CourtWork& w);
CourtStepExit DecideStandardSet(CourtWork& w);
CourtStepExit SetBallRadius(CourtWork& w);
CourtStepExit HideFastbreakLabel(CourtWork& w);
CourtStepExit SizeCourtMarkers(CourtWork& w);         // marker sizes and colours
CourtStepExit WriteCourtMarkerTexts(CourtWork& w);    // marker texts and defence words
CourtStepExit JumpBallOnFullCourt(CourtWork& w);
CourtStepExit SetOffensiveTargets(CourtWork& w);      // offensive set spots
CourtStepExit SetFreeThrowCaption(CourtWork& w);
CourtStepExit PlaceOffense(CourtWork& w);             // offence spots and name labels
CourtStepExit SetUpFullCourtInbounds(CourtWork& w);
CourtStepExit PlaceDefenders(CourtWork& w);           // defender spots, then the ball by state
CourtStepExit ShowFullCourtBall(CourtWork& w);
CourtStepExit FinishCourt(CourtWork& w);              // defence tags, ball and final order

// ---- routines the steps share ----
// The offensive marker's stat tag for the player in `slot` at court position `position`.
std::string CourtStatTag(const CourtWork& w, int slot, int position);
// The half-court fast-break lanes, the half-court free-throw set, the ball.
void PlaceCourtPlayers(CourtWork& w);
void PlaceCourtMarkers(CourtWork& w);
void PlaceBall(CourtWork& w);
// The name labels beside the full-court markers.
void HideCourtStatLabels(CourtWork& w);
void ShowCourtNameLabels(CourtWork& w);
// The ball rules by state (both courts).
void ApplyBallRulesByState(CourtWork& w);
// The states drawn as the free-throw set.
inline bool IsFreeThrowSetState(const GameCode& state) {
  return state.IsOneOf({"FREETHROW-WAIT", "FREETHROW-SHOOT", "SHOOT1"});
}
// Runs a full-court routine; one that is not there is skipped.
inline void RunCourtRoutine(const CourtServices::Routine& routine, CourtWork& w) {
  if (routine) routine(w);
}
// The prompt line asks the user for a play.
bool PromptAsksForPlay(std::string_view prompt);
// A uniform that is shown: a number above 0, or "0" or "00".
bool UsableUniform(std::string_view uniform);

// A computed position or size as whole twips (halves to the even one).
inline int Twips(double v) { return StoreRounded<std::int32_t>(v); }
// Moves a label, shape or photo, rounding to whole twips.
template <class Control>
void MoveTo(Control& c, double left, double top) {
  c.Left = Twips(left);
  c.Top = Twips(top);
}
// Shapes centred on their labels with the measured shape size (the full court).
void CentreShapes(CourtWork& w, int position);

}  // namespace zo
