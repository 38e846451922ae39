#include "data/TeamRecord.h"

#include "data/NumText.h"

namespace zo {

void TeamRecord::RefreshWinLossCopies() {
  WinsCopy = Saturate<std::uint8_t>(Wins);
  LossesCopy = Saturate<std::uint8_t>(Losses);
}

}  // namespace zo
