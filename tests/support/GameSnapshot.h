#pragma once
// A copy of the game in progress to compare with later: whatever runs in between must leave the
// game exactly as it was (a screen redraw, for one). Kept with the optimised test support, since
// the whole game is large and a watched game takes thousands of snapshots.
#include <memory>

namespace zo {
struct Game;
}

namespace zo::test {

class GameSnapshot {
 public:
  explicit GameSnapshot(const Game& game);
  ~GameSnapshot();
  // True when `game` equals the game as it was taken (Game's own ==).
  bool Matches(const Game& game) const;

 private:
  std::unique_ptr<Game> copy_;
};

}  // namespace zo::test
