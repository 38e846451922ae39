// A whole head-to-head game between two copies in one process, over the loopback event loop of
// the tests (the client answers each shown play as soon as the host waits, so no wait lasts):
// prints the game's wall time, the bytes each way and the host's longest run of its own work
// without a visit of the event loop (goal under 16 ms, as for a watched game).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "session/Session.h"
#include "support/HeadToHeadGame.h"

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  double worstStretch = 0, worstInPlay = 0, totalMs = 0;
  for (int game = 0; game < games; ++game) {
    zo::test::HeadToHeadGame h2h(7 + static_cast<unsigned>(game));
    const auto start = std::chrono::steady_clock::now();
    const bool done = h2h.Play();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    totalMs += ms;
    worstStretch = std::max(worstStretch, h2h.LongestHostStretchMs());
    worstInPlay = std::max(worstInPlay, h2h.LongestInPlayStretchMs());
    if (!done) {
      const zo::Game& g = h2h.host.game;
      std::printf("  stopped: period %d, clock %d, state %s, prompted %d, awaiting the client %d, session %s%s\n", g.Period,
                  g.GameClock, g.GameState.str().c_str(), g.PromptedSide, h2h.hostWait->awaitingClient ? 1 : 0,
                  h2h.host.app.InternetHost ? "open" : "ended", h2h.told.empty() ? "" : (": " + h2h.told.front()).c_str());
    }
    std::printf("game %d: %s in %.0f ms, %zu bytes to the client, %zu bytes to the host, %zu messages, "
                "host's longest stretch %.1f ms (%.1f ms before the final buzzer)\n",
                game + 1, done ? "played to GAMEDONE" : "NOT FINISHED", ms, h2h.BytesToClient(), h2h.BytesToHost(),
                h2h.Log().size(), h2h.LongestHostStretchMs(), h2h.LongestInPlayStretchMs());
  }
  std::printf("%d games, %.0f ms a game; the host's longest stretch without the event loop %.1f ms, %.1f ms before "
              "the final buzzer (goal under 16 ms)\n",
              games, totalMs / games, worstStretch, worstInPlay);
  return 0;
}
