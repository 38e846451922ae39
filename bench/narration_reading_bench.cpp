// Reads seeded games of three eras line by line against their box scores, as a fan holding
// both reads them, and prints how often each kind of stumble comes up. Usage:
// narration_reading_bench [games per era] [--examples | --all-examples] [--tenths on|off|league]
// (default 200 games an era, the league's own "Display Tenths" rule). --examples prints the
// first plays of each kind found, --all-examples every one. It exits with 1 when a kind that the
// rules of the narration do not write came up.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  int games = 200;
  bool examples = false, allExamples = false;
  int tenths = -1;  // the league's own rule
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--examples") == 0) examples = true;
    else if (std::strcmp(argv[i], "--all-examples") == 0) examples = allExamples = true;
    else if (std::strcmp(argv[i], "--tenths") == 0 && i + 1 < argc) {
      ++i;
      tenths = std::strcmp(argv[i], "on") == 0 ? 1 : std::strcmp(argv[i], "off") == 0 ? 0 : -1;
    } else games = std::max(2, std::atoi(argv[i]));
  }
  SetUpTestDataRoot();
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
