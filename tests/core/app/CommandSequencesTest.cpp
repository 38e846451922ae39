// Seeded random sequences of what a user and his disk do to a league: the writing commands of the
// commands' table and the roster window's own (Create, Release, Trade, Ok, a change of team, the
// team editor's Ok), with random teams, players and slots; a file of the league damaged in a form
// of the damage table, and put back from the copy taken before; a commit broken off before its
// mark, as a disk error breaks it; New League over the folder. The roster window and its team
// editor are held open across steps as the window holds them. After every step the league is held
// to what the guard of damaged files promises (see CheckInvariants). A failing sequence is told
// by its seed and its steps, shrunk to the fewest that still fail.
//
// ZO_SEQUENCE_SEEDS=N runs N sequences rather than the fixed set, from ZO_SEQUENCE_FIRST (1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/app/CommandSequenceSteps.h"

namespace zo::command_sequences {

namespace fs = std::filesystem;

// ---- drawing a sequence ----

std::vector<Step> DrawSequence(std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  const auto below = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
  // How often each step is drawn: the roster window and the damage often enough that a window held
  // across a put-back is common.
  static const std::vector<std::pair<StepKind, int>> weights = {
      {StepKind::Command, 40},       {StepKind::RosterOpen, 20}, {StepKind::RosterCreate, 14},
      {StepKind::RosterRelease, 16}, {StepKind::RosterTrade, 6}, {StepKind::RosterOk, 5},
      {StepKind::RosterClose, 4},    {StepKind::EditorOpen, 5},  {StepKind::EditorOk, 5},
      {StepKind::Damage, 22},        {StepKind::PutBack, 22},    {StepKind::BreakCommit, 16},
      {StepKind::NewLeague, 1},
  };
  int total = 0;
  for (const auto& [kind, w] : weights) total += w;
  std::vector<Step> steps(static_cast<std::size_t>(20 + below(41)));
  for (Step& step : steps) {
    int pick = below(total);
    for (const auto& [kind, w] : weights) {
      if (pick < w) {
        step.kind = kind;
        break;
      }
      pick -= w;
    }
    step.command = below(1000);
    step.team = below(1000);
    step.other = below(1000);
    step.slot = 1 + below(15);
    step.file = below(1000);
    step.form = below(1000);
    step.choice = below(1000);
  }
  return steps;
}

// ---- shrinking a failing sequence ----

// The steps of a failing sequence with chunks, then single steps, taken out while it still fails.
std::vector<Step> Shrunk(std::vector<Step> steps, const std::function<std::string(const std::vector<Step>&)>& fails) {
  for (std::size_t chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
    for (std::size_t at = 0; at < steps.size();) {
      std::vector<Step> fewer = steps;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(at),
                  fewer.begin() + static_cast<std::ptrdiff_t>(std::min(steps.size(), at + chunk)));
      if (!fewer.empty() && !fails(fewer).empty()) steps = std::move(fewer);
      else at += chunk;
    }
    if (chunk == 1) break;
  }
  return steps;
}

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  if (!text || !*text) return otherwise;
  return std::strtoull(text, nullptr, 10);
}

class CommandSequences : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    base_ = new test::TestLeague;
    league_commands::Cast cast;
    league_commands::BuildCommandsLeague("sequences", 3, *base_, cast);
  }
  static void TearDownTestSuite() { delete base_; }

  // The first failure of `steps` run on a fresh copy of the league, or empty.
  static std::string Failure(std::uint64_t seed, const std::vector<Step>& steps) {
    Sequence sequence(*base_, seed);
    try {
      return sequence.Run(steps);
    } catch (const std::exception& e) {
      // Past the step's command (the check, the league opened again, the next day): a fault of the
      // program's, shrunk as any other.
      return std::string("thrown after a step's command: ") + e.what();
    }
  }

  static test::TestLeague* base_;
};

test::TestLeague* CommandSequences::base_ = nullptr;

// The fixed set CI runs (about a minute). On the guard that merged a window's reads with the
// files put back, it failed by a roster window held across the put-back then Create Player (24,
// 100), by New League over a played league (2, 11, 13, 28, 38, 47, 51, ...), and by the rules
// saved while another file was damaged (16, 17, 40, 62, ...); the broken commit after a put-back
// is the reported sequences' own.
// Under the sanitizers, whose build runs some ten times slower, the first fifth of it.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kCiSequences = 24;
#else
constexpr std::uint64_t kCiSequences = 120;
#endif

TEST_F(CommandSequences, KeepEveryLeagueWholeAndPlayable) {
  const std::uint64_t first = FromEnvironment("ZO_SEQUENCE_FIRST", 1);
  const std::uint64_t count = FromEnvironment("ZO_SEQUENCE_SEEDS", kCiSequences);
  int failed = 0;
  for (std::uint64_t seed = first; seed < first + count; ++seed) {
    const std::vector<Step> steps = DrawSequence(seed);
    const std::string failure = Failure(seed, steps);
    if (failure.empty()) continue;
    ++failed;
    const std::vector<Step> shortest =
        Shrunk(steps, [&](const std::vector<Step>& fewer) { return Failure(seed, fewer); });
    std::string listed;
    for (std::size_t i = 0; i < shortest.size(); ++i) listed += "  " + std::to_string(i + 1) + ". " + Describe(shortest[i]) + "\n";
    ADD_FAILURE() << "sequence " << seed << " (" << steps.size() << " steps) fails; shrunk to " << shortest.size()
                  << " steps:\n"
                  << listed << Failure(seed, shortest);
  }
  std::cout << "[ sequences ] " << count << " sequences from " << first << ", " << failed << " failed\n";
}

// The sequences the users' reports made, through the same judge, on the player file cut past the
// third team's first nine players (the fourth team on lose all of theirs): a roster window opened
// on the cut file, the file put back, then Create Player; the same window's Release Player after
// the put-back with its first commit broken off, then Release Player again; New League over the
// played league, in each of its forms.
TEST_F(CommandSequences, TheReportedSequencesKeepTheLeagueWhole) {
  Step damage;
  damage.kind = StepKind::Damage;
  damage.file = 0;  // the player file
  damage.cutAt = 33;
  while (DamagedForm(damage) != damage_forms::Form::CutAtRecord) ++damage.form;
  const auto step = [](StepKind kind, int slot = 1) {
    Step s;
    s.kind = kind;
    s.team = 2;  // the third team: records 25 to 36
    s.slot = slot;
    return s;
  };
  const std::vector<Step> created = {damage, step(StepKind::RosterOpen), step(StepKind::PutBack),
                                     step(StepKind::RosterCreate)};
  EXPECT_EQ(Failure(1, created), "");
  const std::vector<Step> released = {damage, step(StepKind::RosterOpen), step(StepKind::PutBack),
                                      step(StepKind::BreakCommit), step(StepKind::RosterRelease, 2),
                                      step(StepKind::RosterRelease, 2)};
  EXPECT_EQ(Failure(1, released), "");
  for (int choice = 0; choice < 4; ++choice) {
    Step newLeague;
    newLeague.kind = StepKind::NewLeague;
    newLeague.choice = choice;
    EXPECT_EQ(Failure(1, {newLeague}), "") << Describe(newLeague);
  }
}

}  // namespace zo::command_sequences
