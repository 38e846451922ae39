// Times the quick play of a whole sixteen-team best-of-seven bracket from the bracket window's
// tools: every series game checked, dated, played instantly and recorded by its post-game
// update (up to 105 games). Prints the seconds, the games and the games a second.
// Usage: playoff_bench
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/PlayoffRecord.h"
#include "season/PlayoffGames.h"
#include "season/PlayoffWindow.h"
#include "season/SeasonRunner.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace {

// Answers every question Yes and keeps quiet.
class Quiet : public zo::PlayoffPrompts {
 public:
  void Tell(const std::string&, const std::string&, zo::MessageKind) override {}
  bool Ask(const std::string&, const std::string&, Icon) override { return true; }
  void ShowReport(const std::vector<std::string>&, const std::string&) override {}
};

}  // namespace

int main() {
  zo::test::SetUpTestDataRoot();
  const zo::test::TestLeague league = zo::test::BuildTestLeague({.teams = 16, .playersPerTeam = 12});
  auto s = std::make_unique<zo::Session>();
  std::vector<std::string> notes;
  if (const std::string problem = zo::OpenSeasonLeague(*s, league.leagueFolder, notes); !problem.empty()) {
    std::printf("%s\n", problem.c_str());
    return 1;
  }
  s->settings.SettingsRecord.ViewComputerGames = 0;
  Quiet prompts;
  zo::PlayoffWindow window(*s, prompts);
  window.Activate();
  zo::PlayoffRecord& p = s->league.Playoffs;
  p.WinsNeeded = {4, 4, 4, 4, 4, 4};
  for (int k = 1; k <= 16; ++k) p.Seeds[1][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(league.teams[static_cast<std::size_t>(k - 1)]);
  window.PairingsCommand();
  zo::PlayoffGames games(*s, window, prompts);
  const auto start = std::chrono::steady_clock::now();
  games.QuickPlayBracket();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const bool champion = zo::SeriesStateOf(p, 1, 15) == zo::SeriesState::Decided;
  std::printf("16-team best-of-seven bracket: %d games in %.2f s (%.1f games/s), champion %s\n", games.GamesPlayed(),
              seconds, games.GamesPlayed() / seconds, champion ? "crowned" : "MISSING");
  return champion ? 0 : 1;
}
