#pragma once
// Whole computer-versus-computer games between two teams of a test league, played instantly
// through the between-plays driver with no screen. The teams are loaded from the league files
// once; each game starts from that loaded state again, so games are independent and a seed
// decides a whole game (its box score and its narration).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/StatLine.h"
#include "engine/Driver.h"
#include "support/TestLeague.h"

namespace zo {
struct Session;
class GameView;
class RandomSource;
}

namespace zo::test {

struct HeadlessGameResult {
  DriverExit exit = DriverExit::UnknownState;
  // Why the game was not played (a side without five players); empty when it was.
  std::string notPlayed;
  std::array<int, 3> score{};  // [side] final points; entry 0 unused
  int periods = 0;             // periods played, overtime included
  // [side][slot - 1]: each rostered player's current-game statistics.
  std::array<std::vector<StatLine>, 3> players;
  std::array<StatLine, 3> teams{};  // [side] the players' sums
  std::array<int, 3> playingTenths{};  // [side] tenths of a second played, all players
  // Per side: fouled-out players seen on the court after their last foul (must stay 0); counted
  // only when the options ask to watch for them.
  std::array<int, 3> disqualifiedOnCourt{};
  // Every narration line shown, in order, one per line (only when captured).
  std::string narration;
  int narrationLines = 0;
};

struct HeadlessGameOptions {
  bool captureNarration = false;  // keep the shown lines in `narration`
  // Before each play that takes time, look at the ten on the court for a player with the fouls
  // that disqualify him (`disqualifiedOnCourt`). Off unless asked: it is the test's work, not the
  // game's, and would be timed with every benchmarked game.
  bool watchFoulOuts = false;
  // A view to watch the game on: the game is then shown (not instant, computer games viewed)
  // and this view gets every screen call; the narration is not captured.
  GameView* watchingView = nullptr;
  // Called with each play's lines as they go to the screen, after the play is recorded (an
  // instant game only).
  std::function<void(Session&)> eachPlay{};
  // Called once the game is started (the fives on the court, the tip due), before the driver
  // runs: a test puts the game in the moment it looks at.
  std::function<void(Session&)> atStart{};
  // The game's stream made from the seed (a plain seeded stream when empty): a test records
  // the draws through it.
  std::function<std::unique_ptr<RandomSource>(unsigned seed)> random{};
};

class HeadlessGames {
 public:
  // Builds the league (a fresh folder under the test data root), opens it and loads league
  // teams `visitor` and `home` (indexes into the league's team list) into sides 1 and 2.
  explicit HeadlessGames(const TestLeagueOptions& league, int visitor = 0, int home = 1);
  // The same over a league already written (and perhaps changed since).
  HeadlessGames(const TestLeague& league, int visitor, int home);
  ~HeadlessGames();

  HeadlessGameResult Play(unsigned seed, const HeadlessGameOptions& options = {});
  // Readies a game for a game screen: the loaded teams again, the seed, the coaches ("C" or
  // "H") of the visitor and the home side, shown (not instant; a computer game is watched)
  // and initialised. The screen starts it.
  Session& Prepare(unsigned seed, const char* visitorCoach, const char* homeCoach);
  Session& session() { return *session_; }
  const TestLeague& league() const { return league_; }

 private:
  TestLeague league_;
  std::unique_ptr<Session> session_;
  struct Snapshot;
  std::unique_ptr<Snapshot> loaded_;
};

}  // namespace zo::test
