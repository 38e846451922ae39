// What a whole seeded game records, byte for byte: the narration lines shown, the game film's
// file bytes and the event log. Pinned by hashes, so work on how the recording is done (buffers,
// presenters, film capture) shows at once when a single byte of its output moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "session/Session.h"
#include "data/Fnv1a.h"
#include "narration/FilmFrames.h"
#include "season/GameEventLogReport.h"
#include "support/HeadlessGame.h"

using namespace zo;
using zo::test::HeadlessGames;

namespace {

std::uint64_t Hash(std::string_view bytes) { return Fnv1a(kHashSeed, bytes.data(), bytes.size()); }

struct Recorded {
  std::uint64_t narration = 0, film = 0, events = 0;
  bool operator==(const Recorded&) const = default;
};

void PrintTo(const Recorded& r, std::ostream* os) {
  *os << std::hex << "{0x" << r.narration << ", 0x" << r.film << ", 0x" << r.events << "}";
}

Recorded Record(HeadlessGames& games, unsigned seed) {
  const auto result = games.Play(seed, {.captureNarration = true});
  EXPECT_EQ(result.exit, DriverExit::GameOver);
  Session& s = games.session();
  std::string events;
  for (const std::string& line : GameEventLogLines(s)) events += line + '\n';
  return {Hash(result.narration), Hash(FilmFileBytes(s.game)), Hash(events)};
}

}  // namespace

TEST(WholeGameRecording, SeededGamesRecordTheSameNarrationFilmAndEventLog) {
  HeadlessGames games({.teams = 4, .college = false, .seasonYear = 2010});
  // Games in a row on one session: whatever one game leaves in the reused buffers must not
  // reach the next one's output.
  const Recorded expected[] = {
      {0xc898043e7128ea06, 0xe134836171d91e69, 0x51c820c395bad8fa},
      {0x4eec621cc845bc95, 0xc5feb4cf9b1c16fb, 0x83b9463f56ea126},
      {0x30ab6ca383bab4ab, 0x7e6b734285fc20, 0x1394d96b24d2dc87},
  };
  for (unsigned seed = 1; seed <= 3; ++seed) EXPECT_EQ(Record(games, seed), expected[seed - 1]) << "seed " << seed;
  // The same seed again after other games records the same game.
  EXPECT_EQ(Record(games, 1), expected[0]);
}
