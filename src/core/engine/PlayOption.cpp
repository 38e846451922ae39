/*
 * A coin flip picks handler or partner, an occasional rating contest may overturn it, and the
 * finisher, passer and shot kind then go into the play state, which the rest of the play's
 * preparation reads.
 */
#include "engine/PlayOption.h"

#include "engine/ResolutionCommon.h"

namespace zo {

using namespace resolution;

void ChoosePlayOption(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide;
  const int handlerPosition = play.PlayOptionHandler >= 1 && play.PlayOptionHandler <= 5 ? play.PlayOptionHandler : 0;
  const int partnerPosition = play.PlayOptionPartner >= 1 && play.PlayOptionPartner <= 5 ? play.PlayOptionPartner : 0;
  const int handlerSlot = PlayerSlot(OnCourt(s, off, handlerPosition));
  const int partnerSlot = PlayerSlot(OnCourt(s, off, partnerPosition));

  play.BallHandlerPosition = static_cast<std::uint8_t>(handlerPosition);
  g.PlayKind = "DRIVE";
  bool partnerChosen = false;
  if (rng.RandomNumber(2) == 1) partnerChosen = true;

  // Only a partner set for an inside or outside shot is compared; with other shot kinds the coin
  // flip stands.
  if (rng.RandomNumber(3) == 1) {
    const int kind = g.Player(off, partnerSlot).ShotKinds;
    const PlayerRecord& partner = SidePlayer(s, off, partnerSlot);
    const int h = SidePlayer(s, off, handlerSlot).DriveRating;
    if (kind == 1 || kind == 2) {
      const int shooting = kind == 1 ? partner.InsideRating : partner.OutsideRating;
      if (partnerChosen) {
        const int edge = rng.RandomNumber(3);
        // With drive 7 against shooting 6, only an edge of 1 returns the play to the handler; at
        // equal ratings the partner keeps it.
        if (h >= shooting + edge) partnerChosen = false;
      } else {
        const int handlerEdge = rng.RandomNumber(3);
        const int partnerEdge = rng.RandomNumber(3);
        // Ties go to the partner: at 7 against 6 his edge must beat the handler's by at least one.
        if (h + handlerEdge <= shooting + partnerEdge) partnerChosen = true;
      }
    }
  }
  if (partnerChosen) play.BallHandlerPosition = static_cast<std::uint8_t>(partnerPosition);
  play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, off, play.BallHandlerPosition));

  if (play.PlayOptionPartner > 0) {
    play.AssisterPosition = play.PlayOptionHandler;
    play.AssisterSlot = static_cast<std::int16_t>(handlerSlot);
    play.AssisterName = Trim(SidePlayer(s, off, handlerSlot).ShortName);
  }
  if (partnerChosen) {
    // A shot kind outside 1 to 3 leaves the DRIVE set above.
    switch (g.Player(off, partnerSlot).ShotKinds) {
      case 1: g.PlayKind = "INSIDE"; break;
      case 2: g.PlayKind = "OUTSIDE"; break;
      case 3: g.PlayKind = "THREE"; break;
      default: break;
    }
  }
}

}  // namespace zo
