/*
 * Copies the whole game when built and later compares another game with that copy.
 */
#include "support/GameSnapshot.h"

#include "session/Game.h"

namespace zo::test {

GameSnapshot::GameSnapshot(const Game& game) : copy_(std::make_unique<Game>(game)) {}
GameSnapshot::~GameSnapshot() = default;

bool GameSnapshot::Matches(const Game& game) const { return *copy_ == game; }

}  // namespace zo::test
