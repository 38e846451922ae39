// The web site build on the largest league: 720 teams, 50,000 players, 1,230 box files, the
// index with every game ("All Games") and a page per box. Prints the time of the menu's reads
// (settings and player database) and of the build. Goal: the two together under 5 s.
// Then the build with every page chosen (records, leaders, team charts and a page per team as
// well). Goal: under 10 s.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/GameBoxRecord.h"
#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Scores.h"
#include "reports/web/ReportPages.h"
#include "reports/web/WebSite.h"
#include "session/Session.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Builds the whole fixture in the session's league and saves each part through the program's own
// writers, so the timed code finds real files to read. Anything already in the folder is deleted
// first. The league stays filled in memory on return.
void Fill(zo::Session& s, const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  zo::League& league = s.league;
  league.LeagueFolder = folder.string() + "/";
  league.LeagueFolderName = "WebBench";
  league.RulesRecord.LeagueName = "Bench League";
  for (int d = 0; d < 36; ++d) league.RulesRecord.DivisionNames[static_cast<std::size_t>(d)] = "Division " + std::to_string(d + 1);
  zo::SaveRules(league);
  for (int t = 1; t <= 720; ++t) {
    zo::TeamRecord& r = league.TeamTable[static_cast<std::size_t>(t)];
    r.InLeague = 1;
    r.City = zo::FixedText("City " + std::to_string(t), 20);
    r.Nickname = zo::FixedText("Team " + std::to_string(t), 20);
    r.CoachName = zo::FixedText("Coach " + std::to_string(t), 20);
    // Wins run from 0 to 59 and the losses make up an 82-game season: team 125 gets 5 wins and 77
    // losses.
    r.Wins = static_cast<std::int16_t>(t % 60);
    r.Losses = static_cast<std::int16_t>(82 - t % 60);
    r.Stats[0].FieldGoalsMade = 3000;
    r.Stats[1].FieldGoalsMade = 2990;
  }
  zo::SaveTeams(league);
  // One entry more than the players, because player p sits at index p and entry 0 stays blank.
  league.PlayerDatabase.assign(50001, zo::PlayerRecord{});
  std::vector<int> rosterSize(721, 0);
  for (int p = 1; p <= 50000; ++p) {
    zo::PlayerRecord& player = league.PlayerDatabase[static_cast<std::size_t>(p)];
    // Deals the players round the teams in turn: player 719 goes to team 720 and player 720 to
    // team 1.
    const int team = p % 720 + 1;
    player.ShortName = zo::FixedText("Player" + std::to_string(p), 15);
    player.LastName = zo::FixedText("Last" + std::to_string(p), 20);
    player.FirstName = zo::FixedText("First", 15);
    // A number above 32,767 does not fit the 16-bit field, so those players carry 0.
    player.RecordNumber = static_cast<std::int16_t>(p <= 32767 ? p : 0);
    player.TeamNumber = static_cast<std::int16_t>(team);
    zo::StatLine& replay = player.Stats[1];
    // Between 10 and 59 games. The totals below are multiples of this, which keeps them inside 16
    // bits (at most 1,180 minutes) and keeps shots made below shots attempted: at 10 games, 34 to
    // 40 made of 80.
    replay.Games = static_cast<std::int16_t>(10 + p % 50);
    replay.Minutes = static_cast<std::int16_t>(20 * replay.Games);
    replay.FieldGoalsAttempted = static_cast<std::int16_t>(8 * replay.Games);
    replay.FieldGoalsMade = static_cast<std::int16_t>(4 * replay.Games - p % 7);
    replay.FreeThrowsAttempted = static_cast<std::int16_t>(2 * replay.Games);
    replay.FreeThrowsMade = static_cast<std::int16_t>(replay.Games + p % 5);
    replay.Rebounds = static_cast<std::int16_t>(5 * replay.Games);
    replay.Assists = static_cast<std::int16_t>(3 * replay.Games);
    replay.Blocks = static_cast<std::int16_t>(p % 40);
    player.Stats[0] = replay;
    // Record numbers are 16-bit: the first 30 players of each team below 32,000 are its roster.
    int& size = rosterSize[static_cast<std::size_t>(team)];
    // The size goes up only when a player is taken. Team 2 gets players 1, 721, 1441 and on to
    // 20,881, so every roster reaches 30 well before the cutoff.
    if (p < 32000 && size < 30) league.TeamTable[static_cast<std::size_t>(team)].Roster[static_cast<std::size_t>(size++)] =
                                    static_cast<std::int16_t>(p);
  }
  // The first save was made with empty rosters; this one writes them.
  zo::SaveTeams(league);
  league.PlayerCount = 50000;
  zo::SavePlayerDatabase(league);
  // A blank entry 0 comes first, so the games pushed below start at index 1 and the count of 1,230
  // leaves it out.
  league.ScoresTable.assign(1, {});
  // One record serves all the games: every text line is overwritten before each save, so nothing
  // carries over from the box before.
  zo::GameBoxRecord box;
  box.TextLineCount = zo::GameBoxRecord::kTextLines;
  for (int k = 1; k <= 1230; ++k) {
    zo::ScheduleGameRecord r;
    r.Teams = {static_cast<std::int16_t>(k % 720 + 1), static_cast<std::int16_t>((k * 7) % 720 + 1)};
    r.Scores = {100, 99};
    r.Status = "P";
    r.BoxFileName = "BOX" + std::to_string(k) + ".BOX";
    league.ScoresTable.push_back(r);
    for (int line = 0; line < zo::GameBoxRecord::kTextLines; ++line)
      box.TextLines[static_cast<std::size_t>(line)] = zo::FixedText("Player line " + std::to_string(line) + " & <" + std::to_string(k) + ">", 85);
    zo::SaveWholeFile(folder / r.BoxFileName, zo::EncodeGameBox(box));
  }
  league.ScoresCount = 1230;
  zo::SaveScores(league);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "web_site_bench";
  fs::create_directories(root / "data");
  // Set before the session is made, so that nothing in it can look up the data folder under an
  // earlier value.
  setenv("ZO_DATA_DIR", (root / "data").c_str(), 1);
  zo::Session s;
  Fill(s, root / "league");

  const auto reads = Clock::now();
  // Problems are only mentioned in the printed line; they do not change the exit code.
  const std::vector<std::string> problems = zo::ReloadForWebSite(s);
  const double readSeconds = Seconds(reads);
  s.league.LeagueFolder = (root / "league").string() + "/";  // the settings may name another league

  const auto build = Clock::now();
  const zo::WebSiteResult result = zo::BuildWebSite(s, {.Boxscores = 6}, zo::WebTimeStampNow());
  const double buildSeconds = Seconds(build);
  std::printf("players read: %d%s\n", s.league.PlayerCount, problems.empty() ? "" : " (with problems)");
  std::printf("pages written: %zu, failed: %zu\n", result.Written.size(), result.Failed.size());
  std::printf("settings and player database: %.3f s\nbuild: %.3f s\ntotal: %.3f s (goal under 5 s)\n", readSeconds,
              buildSeconds, readSeconds + buildSeconds);

  zo::WebSiteOptions every{.TeamPages = true, .Records = true, .Leaders = true, .TeamCompare = true, .Boxscores = 6};
  // Must come before the build, which takes these options as they then stand.
  zo::PlugReportPages(every);
  const auto full = Clock::now();
  const zo::WebSiteResult all = zo::BuildWebSite(s, every, zo::WebTimeStampNow());
  const double fullSeconds = Seconds(full);
  // The first failure's text is a temporary that lives until the printf call ends, so its c_str()
  // may be passed here but not kept.
  std::printf("every page: %zu pages written, failed: %zu%s\nbuild with every page: %.3f s (goal under 10 s)\n",
              all.Written.size(), all.Failed.size(), all.Failed.empty() ? "" : (" (" + all.Failed.front() + ")").c_str(),
              fullSeconds);
  // Removes the root with everything in it, including a folder given on the command line, so that
  // argument must name one that can go.
  fs::remove_all(root);
  // The first goal is for the sum: reads of 1.5 s and a build of 3.8 s fail it, though each is
  // under 5 s. Both builds must also have finished.
  return result.Finished() && readSeconds + buildSeconds < 5.0 && all.Finished() && fullSeconds < 10.0 ? 0 : 1;
}
