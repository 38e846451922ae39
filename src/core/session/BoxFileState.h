#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/GameBoxRecord.h"

namespace zo {

// The session's box record and what the box and saved-game writers reported.
struct BoxFileState {
  static constexpr std::size_t kLogLines = 200;

  GameBoxRecord GameBox;
  // A finished game's box shown while a game is being played (the player card's game log
  // opens one): the box pages draw it, with its own teams and score, and `GameBox` stays the
  // game's. Empty when the box on screen is `GameBox`.
  std::shared_ptr<const GameBoxRecord> StoredBoxShown;
  const GameBoxRecord& BoxShown() const { return StoredBoxShown ? *StoredBoxShown : GameBox; }
  // Values stored in less room than they needed, and failed writes; the newest last, at most
  // kLogLines of them.
  std::vector<std::string> Log;

  void Note(std::string message);
};

}  // namespace zo
