// Reads seeded games of three eras line by line against their box scores, as a fan holding
// both reads them, and prints how often each kind of stumble comes up. Usage:
// narration_reading_bench [games per era] [--examples | --all-examples] [--tenths on|off|league]
//                         [--starter days]
// (default 200 games an era, the league's own "Display Tenths" rule). --examples prints the
// first plays of each kind found, --all-examples every one. --starter reads instead the games of
// a starter league's first days (made as the first start makes it, 30 teams of made-up players
// whose names may meet), played by the season runner. It exits with 1 when a kind that the rules
// of the narration do not write came up.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramStartUp.h"
#include "data/Schedule.h"
#include "league/NewLeague.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/NarrationReading.h"
#include "support/TestEnv.h"

namespace {

using namespace zo;
using namespace zo::test;

struct Era {
  const char* name;
  TestLeagueOptions options;
};

const Era kEras[] = {
    {"1975", {.teams = 4, .college = false, .seasonYear = 1975}},
    {"2022", {.teams = 4, .college = false, .seasonYear = 2022}},
    {"college2015", {.teams = 4, .college = true, .seasonYear = 2015}},
};

// Reads each game of a season run play by play, one reader a game.
class StarterReading : public SeasonObserver {
 public:
  explicit StarterReading(bool allExamples) : allExamples_(allExamples) {}
  bool FollowsGames() const override { return true; }
  void PlayShown(const Session& s) override {
    if (!reader_) {
      reader_ = std::make_unique<NarrationReader>(ReadingSetupOf(s), "starter game " + std::to_string(games_ + 1));
      if (allExamples_) reader_->KeepExamples(1000);
      box_ = {};
    }
    reader_->Read(TakePlay(s, box_));
  }
  void GamePlayed(const Session& s, int entry) override {
    ++games_;
    if (!reader_) return;
    reader_->EndGame(true);
    for (int k = 0; k < kStumbleKinds; ++k) {
      counts_[static_cast<std::size_t>(k)] += reader_->counts()[static_cast<std::size_t>(k)];
      if (allExamples_ || examples_[static_cast<std::size_t>(k)].size() < 4000)
        examples_[static_cast<std::size_t>(k)] += reader_->examples()[static_cast<std::size_t>(k)];
    }
    reader_.reset();
  }
  int games() const { return games_; }
  const std::array<int, kStumbleKinds>& counts() const { return counts_; }
  const std::array<std::string, kStumbleKinds>& examples() const { return examples_; }

 private:
  bool allExamples_;
  std::unique_ptr<NarrationReader> reader_;
  BoxLines box_{};
  int games_ = 0;
  std::array<int, kStumbleKinds> counts_{};
  std::array<std::string, kStumbleKinds> examples_{};
};

// The starter league's games of its first `days` days, read; false when it could not be made.
bool ReadStarterLeague(int days, StarterReading& reading) {
  std::string folder;
  {
    Session first;
    first.random = std::make_unique<SeededRandom>(1);
    LoadProgram(first);
    const NewLeagueResult made = CreateStarterLeague(first);
    if (made.Outcome != NewLeagueOutcome::Created) {
      std::printf("the starter league was not made: %s\n", made.Message.c_str());
      return false;
    }
    folder = made.LeagueFolder;
  }
  Session s;
  std::vector<std::string> notes;
  if (const std::string problem = OpenSeasonLeague(s, folder, notes); !problem.empty()) {
    std::printf("the starter league could not be opened: %s\n", problem.c_str());
    return false;
  }
  s.settings.SettingsRecord.ViewComputerGames = 0;
  // Through the day that many days after the first game's.
  const ScheduleGameRecord& opening = s.league.ScheduleTable[1];
  int month = opening.Month, day = opening.Day + days - 1;
  while (day > 28) {
    day -= 28;
    month = month % 12 + 1;
  }
  SelectForPlayCommand(s.league, PlayCommand::Through, month, day);
  SeasonRunOptions options;
  options.update.commit.sync = false;
  const SeasonRunResult r = SeasonRunner(s, options, &reading).Run();
  return r.end == RunEnd::AllPlayed;
}

void PrintStarter(const StarterReading& reading, bool examples) {
  std::printf("a starter league's first %d games\n", reading.games());
  for (int k = 0; k < kStumbleKinds; ++k)
    std::printf("%-44s %6d%s\n", StumbleName(static_cast<Stumble>(k)), reading.counts()[static_cast<std::size_t>(k)],
                StumblePrescribed(static_cast<Stumble>(k)) ? "  (as written)" : "");
  if (examples)
    for (int k = 0; k < kStumbleKinds; ++k)
      if (!reading.examples()[static_cast<std::size_t>(k)].empty())
        std::printf("\n== %s\n%s", StumbleName(static_cast<Stumble>(k)), reading.examples()[static_cast<std::size_t>(k)].c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int games = 200;
  bool examples = false, allExamples = false;
  int tenths = -1;  // the league's own rule
  int starterDays = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--examples") == 0) examples = true;
    else if (std::strcmp(argv[i], "--starter") == 0 && i + 1 < argc) starterDays = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--all-examples") == 0) examples = allExamples = true;
    else if (std::strcmp(argv[i], "--tenths") == 0 && i + 1 < argc) {
      ++i;
      tenths = std::strcmp(argv[i], "on") == 0 ? 1 : std::strcmp(argv[i], "off") == 0 ? 0 : -1;
    } else games = std::max(2, std::atoi(argv[i]));
  }
  SetUpTestDataRoot();
  if (starterDays > 0) {
    StarterReading reading(allExamples);
    const bool read = ReadStarterLeague(starterDays, reading);
    PrintStarter(reading, examples);
    bool stumbled = !read;
    for (int k = 0; k < kStumbleKinds; ++k)
      stumbled = stumbled || (reading.counts()[static_cast<std::size_t>(k)] > 0 && !StumblePrescribed(static_cast<Stumble>(k)));
    TearDownTestDataRoot();
    return stumbled ? 1 : 0;
  }
  std::array<std::array<int, kStumbleKinds>, std::size(kEras)> counts{};
  std::array<std::string, kStumbleKinds> shown{};
  std::array<int, std::size(kEras)> periods{};
  for (std::size_t e = 0; e < std::size(kEras); ++e) {
    const Era& era = kEras[e];
    // Two pairings, so each side meets more than one roster's names.
    for (int pairing = 0; pairing < 2; ++pairing) {
      HeadlessGames league(era.options, pairing, pairing + 2);
      if (tenths >= 0) league.session().league.RulesRecord.DisplayTenths = static_cast<std::uint8_t>(tenths);
      const ReadingSetup setup = ReadingSetupOf(league.session());
      for (int seed = 1; seed <= games / 2; ++seed) {
        NarrationReader reader(setup, std::string(era.name) + " teams " + std::to_string(pairing) + "-" +
                                          std::to_string(pairing + 2) + " seed " + std::to_string(seed));
        if (allExamples) reader.KeepExamples(1000);
        periods[e] += PlayAndRead(league, static_cast<unsigned>(seed), reader).periods;
        for (int k = 0; k < kStumbleKinds; ++k) {
          counts[e][static_cast<std::size_t>(k)] += reader.counts()[static_cast<std::size_t>(k)];
          if (allExamples || shown[static_cast<std::size_t>(k)].size() < 4000) shown[static_cast<std::size_t>(k)] += reader.examples()[static_cast<std::size_t>(k)];
        }
      }
    }
  }
  std::printf("%d games an era, tenths %s\n", games / 2 * 2, tenths < 0 ? "as the league's rule" : tenths ? "on" : "off");
  std::printf("%-44s %6s %6s %6s %6s\n", "", kEras[0].name, kEras[1].name, "coll.", "all");
  for (int k = 0; k < kStumbleKinds; ++k) {
    int all = 0;
    for (std::size_t e = 0; e < std::size(kEras); ++e) all += counts[e][static_cast<std::size_t>(k)];
    std::printf("%-44s %6d %6d %6d %6d%s\n", StumbleName(static_cast<Stumble>(k)), counts[0][static_cast<std::size_t>(k)],
                counts[1][static_cast<std::size_t>(k)], counts[2][static_cast<std::size_t>(k)], all,
                StumblePrescribed(static_cast<Stumble>(k)) ? "  (as written)" : "");
  }
  std::printf("periods played: %d %d %d\n", periods[0], periods[1], periods[2]);
  bool stumbled = false;
  for (int k = 0; k < kStumbleKinds; ++k)
    for (std::size_t e = 0; e < std::size(kEras); ++e)
      stumbled = stumbled || (counts[e][static_cast<std::size_t>(k)] > 0 && !StumblePrescribed(static_cast<Stumble>(k)));
  if (examples)
    for (int k = 0; k < kStumbleKinds; ++k)
      if (!shown[static_cast<std::size_t>(k)].empty())
        std::printf("\n== %s\n%s", StumbleName(static_cast<Stumble>(k)), shown[static_cast<std::size_t>(k)].c_str());
  TearDownTestDataRoot();
  return stumbled ? 1 : 0;  // a kind the rules do not write came up
}
