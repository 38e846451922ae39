#pragma once
// Which player the pointer is over on the drawn court. The court is painted, not made of
// controls, so the screen asks the scene it painted: the topmost player item under a point
// (in the scene's twips) in the scene's stacking order. A marker's label and the shape behind
// it and the name label beside it all stand for the marker; the defence words and the ball lie
// over the players without hiding them from the pointer.
#include <optional>
#include <string_view>

#include "game/court/CourtScene.h"

namespace zo {

// What the pointer is over: an offensive marker (`Olab`, index = his court position 1..5), a
// defender's marker (`Dlab`, index = the offensive position he guards, as the labels are
// numbered) or a photo (`PlayerImage`, index 1..10 with `photoSide` its player's side).
struct CourtPlayerHit {
  CourtItem item = CourtItem::Olab;
  int index = 0;
  int photoSide = 0;

  bool operator==(const CourtPlayerHit&) const = default;
};

// The player item under (`x`, `y`) twips of a drawn scene; nothing over the bare floor, over a
// hidden or empty item, or when the scene was not drawn.
std::optional<CourtPlayerHit> CourtPlayerAt(const CourtScene& scene, int x, int y);

// The side and court position a marker stands for where the drawing is not the usual one: the
// full court's jump-ball formation draws the home five on the offence's markers and the
// visitor's five on the defenders', each marker at its own player's position (no matchups).
// Empty elsewhere: `Olab(k)` is then the offence's man at k and `Dlab(k)` his defender.
struct CourtMarkerPlayer {
  int side = 0;
  int position = 0;
  bool operator==(const CourtMarkerPlayer&) const = default;
};
std::optional<CourtMarkerPlayer> JumpFormationMarker(std::string_view gameState, bool fullCourt, bool offenseMarker,
                                                     int k);

}  // namespace zo
