// The opening of a play run from a two-man option: the pass that got the handler the ball when
// it earns an assist, the handler's move, the pick and roll, the pass to the partner.
#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// The trimmed short name of the offense's player at court position `position` ("" for none).
std::string_view OptionPlayerName(NarrationContext& n, int position) {
  if (position < 1 || position > 5) return {};
  return TrimPaddedView(n.Player(n.g.OffenseSide, OnCourt(n.s, n.g.OffenseSide, position)).ShortName);
}

// A basket the handler scores himself with the assist credited to a third man (the one who got
// him the ball before the option began): that pass opens the play, so the line of the credit
// names a man the play has shown passing.
void TellPassToHandler(NarrationContext& n, int handlerPosition, int partnerPosition, std::string_view handler) {
  const PlayState& p = n.play;
  const int side = n.g.OffenseSide;
  const int passer = p.AssisterSlot;
  if (!n.g.ResultCode.starts_with("G") || !p.AssistedShot || passer <= 0 || passer > 30 || handler.empty()) return;
  const int handlerSlot = handlerPosition >= 1 && handlerPosition <= 5 ? OnCourt(n.s, side, handlerPosition) : -1;
  const int partnerSlot = partnerPosition >= 1 && partnerPosition <= 5 ? OnCourt(n.s, side, partnerPosition) : -1;
  if (p.BallHandlerSlot != handlerSlot || passer == handlerSlot || passer == partnerSlot) return;
  const std::string_view name = TrimPaddedView(n.Player(side, passer).ShortName);
  if (!name.empty()) n.Open(name, " passes to ", handler);
}

}  // namespace

void DescribeDriveOrPass(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  const int handlerPosition = p.PlayOptionHandler;
  const int partnerPosition = p.PlayOptionPartner;

  // The play's narration starts over: what was written for it so far is dropped.
  n.lines.ClearLines();
  const std::string_view handler = OptionPlayerName(n, handlerPosition);
  const std::string_view partner = OptionPlayerName(n, partnerPosition);

  const int move = n.R(10);
  TellPassToHandler(n, handlerPosition, partnerPosition, handler);
  if (move <= 2) n.Open(handler, " drives");
  else if (move <= 4) n.Open(handler, " drives to the basket");
  else if (move == 5 || move >= 9) n.Open(handler, ' ', n.Phrase(40));
  else if (move == 6) n.Open(handler, ' ', n.Phrase(21));
  else if (move == 7) n.Open(handler, ' ', n.Phrase(142));
  else n.Open(handler, ' ', n.Phrase(218));

  // Nobody is credited with an assist on his own basket, whatever kind of basket it is and
  // whoever of the two shoots.
  if (g.ResultCode.starts_with("G") && p.AssisterSlot > 0 && p.AssisterSlot == p.BallHandlerSlot) ClearAssister(s);

  // A play that ends in a plain pass leaves the ball with whoever starts the next play: a pick
  // and roll told here would name a partner who never gets it, and the drive ends in the pass.
  if (g.ResultCode == "PASS") {
    n.Open("and kicks it back out");
    return;
  }
  if (handlerPosition <= 0 || partnerPosition <= 0) return;
  n.Open(n.PhraseRTrimmed(168), ' ', partner);

  // The handler keeps the ball and shoots himself.
  if (partnerPosition > 5 || p.BallHandlerSlot != OnCourt(s, g.OffenseSide, partnerPosition)) return;

  const int pass = n.R(100);
  if (pass <= 10) {
    n.Open(handler, " to ", partner);
  } else if (pass <= 20) {
    n.Open(handler, " dishes to ", partner);
  } else if (pass <= 30) {
    n.Open(handler, " gives to ", partner);
  } else if (pass <= 50) {
    const int verb = n.R(5);
    n.Open(handler, ' ', n.PhraseTrimmed(200 + verb), ' ', partner);
  } else {
    n.Open(handler, " passes to ", partner);
  }
}

}  // namespace zo
