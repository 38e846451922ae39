#pragma once
// The full-court markers' slides: the chalkboard slide to their new spots after a redraw, and
// the two-man option's move toward the basket after a play. Both are frame plans worked out
// here; the screen plays them through its pacer, one wait per frame.
#include <functional>
#include <vector>

#include "game/court/CourtSceneSteps.h"

namespace zo {

class Pacer;

struct ChalkboardMorphInputs {
  std::array<CourtMarkerPoint, kCourtMarkers> Olab{}, Dlab{};              // where the labels stand
  std::array<CourtMarkerPoint, kCourtMarkers> OTarget{}, DTarget{};        // where they go
  int CourtPictureWidth = 0;
  bool Transition = false;        // after a steal, a defensive rebound or a miss
  bool TransitionPauses = true;   // the settings show transitions with their pauses
  int Speed = 0;                  // 0 "Instant", 1 "Fast", 2 "Medium", 3 "Slow"
  bool AfterSteal = false;        // the play before ended in a steal
};

// The frames of a slide: at least three, one more per step length of the longest move (0.008
// of the court picture's width, at least one twip). Each frame covers its share f / F of the
// distance still left, so every label ends on its target in the last frame.
std::vector<CourtMorphFrame> PlanChalkboardMorph(const ChalkboardMorphInputs& in);

// The redraw's slide step: frames the half-court shapes, fills targets nobody set, decides
// whether the full court slides, plans the slide and pins every marker on its target.
CourtStepExit SlideCourtMarkers(CourtWork& w);

struct TwoManMoveInputs {
  int CourtSize = 0;               // only the full court moves
  int Handler = 0, Partner = 0;    // court positions 1..5
  std::array<CourtMarkerPoint, kCourtMarkers> Olab{}, Dlab{}, DTarget{};
  int CourtPictureWidth = 0, CourtPictureHeight = 0;
  int LeftBasketX = 0, RightBasketX = 0;
  int LabelHeight = 0;
  CourtMarkerPoint BallOffset;     // the ball's place relative to its holder's label
  bool PartnerHoldsBall = false;   // the ball goes to the partner at the end
  int Speed = 0;
};
struct TwoManMovePlan {
  std::vector<CourtMorphFrame> Frames;  // seven steps, or none on the half court
  CourtMarkerPoint HandlerTarget, PartnerTarget;
  int MoveDistance = 0;                 // the sum of the label moves
};
// Three draws from `random` (the display's stream), in the order: the handler's share, the
// partner's share, the partner's distance from the handler. None on the half court.
TwoManMovePlan PlanTwoManMove(const TwoManMoveInputs& in, RandomSource& random);
// The move of the game's two-man option from the court as the last redraw left it.
TwoManMovePlan PlanTwoManMove(const Session& s, CourtDisplayState& state);

// Plays a slide: draws each frame, then waits when the frame asks for it. Before each frame
// `stillOpen` is asked: a closed game screen ends the slide there (false is returned).
bool PlayCourtSlide(const std::vector<CourtMorphFrame>& frames, Pacer& pacer, const std::function<bool()>& stillOpen,
                    const std::function<void(const CourtMorphFrame&)>& draw);

}  // namespace zo
