#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "data/GameBoxRecord.h"

namespace zo {

// The session's box record and what the box and saved-game writers reported.
struct BoxFileState {
  static constexpr std::size_t kLogLines = 200;

  GameBoxRecord GameBox;
  // Values stored in less room than they needed, and failed writes; the newest last, at most
  // kLogLines of them.
  std::vector<std::string> Log;

  void Note(std::string message);
};

}  // namespace zo
