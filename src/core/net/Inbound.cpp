/*
 * Copies the coming possession's five inbound values from the game into a byte record and back.
 */
#include "net/Inbound.h"

#include "net/Records.h"

namespace zo::net {

InboundRecord InboundOf(const Game& g) {
  InboundRecord r;
  r.MoveUpFlag = Byte(g.MoveUpFlags[0]);
  r.InboundSpot = Byte(g.InboundSpot);
  // The names cross over here: the record's receiver is the game's `InbounderPosition`, its
  // inbounder the game's `InboundPasserPosition`. `StoreInbound` must cross them the same way.
  r.InboundReceiverPosition = Byte(g.Play.InbounderPosition);
  r.InbounderPosition = Byte(g.Play.InboundPasserPosition);
  r.OffenseKeepsBall = Byte(g.Play.OffenseKeepsBall);
  return r;
}

void StoreInbound(Game& g, const InboundRecord& r) {
  g.MoveUpFlags[0] = r.MoveUpFlag;
  g.InboundSpot = r.InboundSpot;
  g.Play.InbounderPosition = r.InboundReceiverPosition;
  g.Play.InboundPasserPosition = r.InbounderPosition;
  g.Play.OffenseKeepsBall = r.OffenseKeepsBall;
}

}  // namespace zo::net
