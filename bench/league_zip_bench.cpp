// The league zip of a 720-team season's games: a test league whose results table holds the
// season's games (29,520 by default), each with its box and, for all but every `missing`-th
// game, its film, all small files in the league folder; every game chosen. Prints the whole
// zip's time and the longest wait between two of its progress reports, the wait a window showing
// the progress leaves unanswered. The league is built under a temporary data root at run time and
// removed afterwards. Goal: no wait between reports over 0.5 s (Cancel answered within half a
// second).
//
//   build/bench/league_zip_bench [games] [missing]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "league/LeagueZip.h"
#include "rosters/TeamTableLoad.h"
#include "season/GameFilm.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const int games = std::clamp(argc > 1 ? std::atoi(argv[1]) : 29520, 1, 40000);
  const int missing = std::max(argc > 2 ? std::atoi(argv[2]) : 0, 0);  // 0: every film there
  zo::test::SetUpTestDataRoot();
  int status = 0;
  {
    const zo::test::TestLeague league = zo::test::BuildTestLeague({.teams = 2, .playersPerTeam = 8});
    auto session = std::make_unique<zo::Session>();
    zo::Session& s = *session;
    zo::test::OpenTestLeague(s, league);
    zo::LoadTeams(s.league);
    const std::string visitor = zo::RTrim(s.league.TeamTable[static_cast<std::size_t>(league.teams[0])].City);
    const std::string home = zo::RTrim(s.league.TeamTable[static_cast<std::size_t>(league.teams[1])].City);
    s.league.ScoresTable.assign(1, zo::ScheduleGameRecord{});
    zo::LeagueZipChoice choice;
    int films = 0;
    for (int g = 1; g <= games; ++g) {
      zo::ScheduleGameRecord r;
      r.Teams = {static_cast<std::int16_t>(league.teams[0]), static_cast<std::int16_t>(league.teams[1])};
      // A score of each side and a month for each game, so every film has a name of its own.
      r.Scores = {static_cast<std::int16_t>(40 + g % 120), static_cast<std::int16_t>(40 + g / 120 % 120)};
      r.Month = static_cast<std::uint8_t>(g / 14400 == 0 ? 11 : g / 14400 == 1 ? 12 : 1);
      r.Day = static_cast<std::uint8_t>(1 + g % 28);
      r.BoxFileName = "g" + std::to_string(g) + ".box";
      zo::SaveWholeFile(league.folder / r.BoxFileName, std::string_view("box"));
      if (missing == 0 || g % missing != 0) {
        const int seasonMonth = r.Month >= 9 ? r.Month - 8 : r.Month + 4;
        zo::SaveWholeFile(league.folder / zo::FilmFileNameFor(seasonMonth, r.Day, visitor, r.Scores[0], home, r.Scores[1]),
                          std::string_view("film"));
        ++films;
      }
      s.league.ScoresTable.push_back(r);
      choice.games.push_back(g);
    }
    s.league.ScoresCount = games;
    zo::SaveScores(s.league);

    const auto t0 = Clock::now();
    auto last = t0;
    double longest = 0;
    int reports = 0, longestEnd = 0;  // the step that ended the longest wait; 0: the zip's end
    const zo::LeagueZipResult r =
        zo::MakeLeagueZip(s, league.folder.string() + "/", "Season.zip", choice, zo::DataRoot() / "TeamLogos",
                          [&](int step, int, const std::string&) {
                            const auto now = Clock::now();
                            if (const double wait = std::chrono::duration<double>(now - last).count(); wait > longest) {
                              longest = wait;
                              longestEnd = step;
                            }
                            last = now;
                            ++reports;
                            return true;
                          });
    if (const double wait = std::chrono::duration<double>(Clock::now() - last).count(); wait > longest) {
      longest = wait;
      longestEnd = 0;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("league zip: %d games, %d boxes and %d films, %zu entries, "
                "in %.2f s; %d reports, the longest wait between two %.3f s, up to step %d of %d (goal 0.5 s)%s\n",
                games, games, films, r.added.size(), seconds, reports, longest, longestEnd, zo::kLeagueZipSteps,
                r.written ? "" : (" - not written: " + r.message).c_str());
    status = r.written ? 0 : 1;
  }
  zo::test::TearDownTestDataRoot();
  return status;
}
