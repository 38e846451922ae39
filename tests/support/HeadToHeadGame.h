#pragma once
// A whole head-to-head game between two copies of the program in one process, each with its
// own test league: the host runs the game, the client mirrors it, and a scripted coach on each
// copy presses an offered button at every decision of its own side, to the game's end.
//
// The two copies meet over an event loop standing in for the two programs' own: a message sent
// arrives at the peer's socket and queues the peer's receive loop, which the next visit of the
// loop runs. Both copies' waits (the host's for the client's answers to a shown play) visit
// the loop, so a copy that waits lets the other go on, as two programs would.
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/GameScreenController.h"
#include "net/Coaching.h"
#include "net/GameLink.h"
#include "net/HeadToHead.h"
#include "session/GameView.h"
#include "support/HeadlessGame.h"

namespace zo::test {

class HeadToHeadGame {
 public:
  // The host's user lets the client coach `clientSide`; `seed` is the host's game.
  explicit HeadToHeadGame(unsigned seed = 7, int clientSide = 1);
  ~HeadToHeadGame();

  // Sends the game start and plays until the client has taken GAMEDONE (true), or until
  // `maxDecisions` decisions have been made or nobody can go on (false).
  bool Play(int maxDecisions = 20000);

  // Each message as it is sent, in the order sent: "H " and its name for the host's, "C " and
  // its name for the client's.
  const std::vector<std::string>& Log() const { return log_; }
  // The host's period when each message of `Log()` was sent.
  const std::vector<int>& LogPeriods() const { return logPeriods_; }
  std::size_t BytesToClient() const { return bytes_[0]; }
  std::size_t BytesToHost() const { return bytes_[1]; }
  // The host's longest run of its own work without a visit of the event loop.
  double LongestHostStretchMs() const { return longestHostMs_; }
  // The same over the stretches that begin and end before the final buzzer (the game's end,
  // with the post-game update and GAMEDONE, left out).
  double LongestInPlayStretchMs() const { return longestInPlayMs_; }
  // The box score of the game: the client's as it wrote it at GAMEDONE, the host's as it was
  // when it sent GAMEDONE (both dated the same).
  const std::vector<std::string>& ClientBoxScore() const { return clientBox_; }
  const std::vector<std::string>& HostBoxScore() const { return hostBox_; }

  HeadlessGames hostGames;
  HeadlessGames clientGames;
  Session& host;
  Session& client;
  net::HeadToHead hostNet{host};
  net::HeadToHead clientNet{client};
  std::shared_ptr<net::HostCallWait> hostWait;
  // What the host did with the client's line-ups (LINEUP, CLIENT-LINEUP, ROTATION, STRATEGY run on both copies).
  std::shared_ptr<net::CoachingCounts> hostCoaching;
  // Decisions made by each coach.
  int hostDecisions = 0;
  int clientDecisions = 0;
  bool gameDone = false;
  // What the game-finished window's View Box said went wrong (empty: nothing).
  std::string clientBoxViewProblem;
  // The host's runs of its post-game update; what either program told its user.
  int hostGamesCounted = 0;
  std::vector<std::string> told;
  // Plays the client showed while its screen still offered a decision (a play button or a
  // panel); and the plays it showed in all.
  int clientOffersDuringPlays = 0;
  int clientPlaysShown = 0;
  // The client's window titles and its Match tab's two team names, as the plays were shown.
  std::set<std::string> clientTitles;
  std::set<std::string> clientMatchTeams;
  // The host's stops at which its own screen showed a panel or the bench of the client's side.
  int hostStopsShowingClientsPanels = 0;
  int hostStops = 0;

  GameScreenController& hostScreen() { return *hostScreen_; }
  GameScreenController& clientScreen() { return *clientScreen_; }

  // One visit of the event loop: every receive loop due runs (and what it makes due).
  void Pump();

 private:
  struct Pipe;
  struct LoopPacer;
  struct Prompts;
  struct ClientView;
  void HostDecides();
  void ClientDecides();
  void HostWorkBegins();
  void HostWorkEnds();
  void LookAtHostsStop();

  std::vector<std::string> log_;
  std::vector<int> logPeriods_;
  int clientCalls_ = 0;
  bool timeoutTried_ = false;
  std::size_t bytes_[2] = {0, 0};
  std::deque<std::pair<net::HeadToHead*, net::Role>> due_;
  std::unique_ptr<Pipe> toClient_, toHost_;
  std::unique_ptr<LoopPacer> hostPacer_, clientPacer_;
  std::unique_ptr<Prompts> prompts_;
  std::unique_ptr<ClientView> clientView_;
  std::unique_ptr<GameScreenController> hostScreen_, clientScreen_;
  std::vector<std::string> clientBox_, hostBox_;
  bool hostWorking_ = false;
  std::chrono::steady_clock::time_point hostSince_{};
  double longestHostMs_ = 0;
  double longestInPlayMs_ = 0;
  bool stretchInPlay_ = false;
  int clientOffenseTurns_ = 0;
};

// The date both box scores are written with.
inline constexpr const char* kHeadToHeadBoxDate = "01-15-2021";

}  // namespace zo::test
