#pragma once
// The inbound of the coming possession, which the play box and the play-by-play message both
// carry in the same five bytes: whether it starts in the backcourt, the inbound spot, the
// court positions of the receiver and of the inbounder, and whether the offense keeps the ball.
#include <cstdint>

#include "session/Game.h"

namespace zo::net {

struct InboundRecord {
  std::uint8_t MoveUpFlag = 0;
  std::uint8_t InboundSpot = 0;
  std::uint8_t InboundReceiverPosition = 0;
  std::uint8_t InbounderPosition = 0;
  std::uint8_t OffenseKeepsBall = 0;

  template <class IO>
  void Fields(IO& io) {
    io("MoveUpFlag", MoveUpFlag);
    io("InboundSpot", InboundSpot);
    io("InboundReceiverPosition", InboundReceiverPosition);
    io("InbounderPosition", InbounderPosition);
    io("OffenseKeepsBall", OffenseKeepsBall);
  }
};

InboundRecord InboundOf(const Game& g);
void StoreInbound(Game& g, const InboundRecord& r);

}  // namespace zo::net
