#pragma once
// The full court's own placement of the ten players: the floor spots of the attacked end, the
// defenders beside the offence, the jump-ball, free-throw, fast-break and inbounds formations,
// the drawing order of the markers and the ball with its handler.
//
// Each routine works on one court redraw (CourtWork): it places the scene's labels, shapes and
// photos, or writes the marker targets the redraw slides them to. It reads the game and never
// changes it: the values the formations choose (the jumpers, the inbound passer and receiver,
// the jump spot, a shooter out of range) live in the redraw's copies. None of them draws a
// random number. Every routine does nothing on the half court.
//
// Static placement only: the moves of a shown play (the tip of a jump ball, the fast-break run,
// the ball's flight) are the play animation's (game/animation/FullCourtLine.h,
// game/animation/FullCourtShot.h), and the ball's slide to its handler lands on its end point
// at once here.
#include <array>

#include "game/court/CourtSceneSteps.h"

namespace zo {

// The full-court routines as the court display calls them.
CourtServices FullCourtServices();

// The floor spots of the end the offence attacks (FloorSpotX/FloorSpotY), the icon style in
// force, CourtLabelHeight (Olab(1)'s height) and CourtLabelWidth (the marker shape's width for
// side 1, 1.05 label widths for side 2). Moves nothing.
void ComputeFloorSpots(CourtWork& w);

// The targets of the defender labels beside their offensive players, toward the attacked
// basket (DefenseMarkerX/DefenseMarkerY), from the offensive targets and shot spots.
void PlaceDefenderMarkers(CourtWork& w);

// The drawing order of the full court's player controls; in the Photo style the ten text
// labels are hidden.
void BringPlayersToFront(CourtWork& w);

// The jump ball at the centre or a free-throw circle (CourtFocus[0]); sets the redraw's
// CourtFocus[1] to the jump spot's x. The home side stands on the offence's controls.
void PlaceJumpBallFormation(CourtWork& w);

// The free throws at the attacked basket, or everybody but the shooter at half court when the
// shooting side keeps the ball.
void PlaceFreeThrowFormation(CourtWork& w);

// The fast break's targets: runners in their lanes past the centre line, trailers behind, the
// defenders who got back between the runners and their basket, the others behind.
void PlaceFastBreakFormation(CourtWork& w);

// The inbounds play: four players on floor spots, the passer out of bounds with the ball, the
// receiver near him and the defenders in a fixed set at their basket.
void PlaceInboundFormation(CourtWork& w);

// The ball on the marker of the ball handler (or of the lob receiver).
void PlaceBallWithHandler(CourtWork& w);

// Who throws the ball in and who receives it for an inbound spot (1..4): from the baseline or
// the frontcourt sideline the lower rated of positions 3 and 4 (3 when equal) to position 1;
// from the backcourt position 2 to position 1. Another spot keeps `current`. A 0 passer
// becomes 4, a 0 receiver 5.
struct InboundRoles {
  int passer = 0;
  int receiver = 0;
};
InboundRoles ChooseInboundRoles(int inboundSpot, int offenseRating3, int offenseRating4, InboundRoles current);

}  // namespace zo
