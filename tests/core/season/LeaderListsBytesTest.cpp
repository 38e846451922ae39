// The leader lists and the best performances merged on the record's bytes, against the same
// merges on the decoded records (the form they had before): random lists and rosters, ties,
// names that match and that cannot, short and unmarked records; then the files through a commit.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "data/Cp1252.h"
#include "data/LeaderBoards.h"
#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/Top40Performances.h"
#include "season/LeaderBoardsUpdate.h"
#include "season/Top40Update.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// The decoded merges, step for step.
std::vector<std::uint8_t> DecodedLeaders(std::string_view planned, const std::vector<LeaderCandidate>& candidates) {
  LeaderBoardRecord r = LeaderBoardsFromBytes(planned);
  ClearLeaderBoardsIfUnmarked(r);
  for (const LeaderCandidate& p : candidates)
    for (int c = 1; c <= 8; ++c) {
      int rank = -1;
      for (int k = 0; k <= 10; ++k) {
        const std::size_t i = LeaderBoardRecord::Index(c, k);
        if (TrimView(r.Names[i]) == p.name && TrimView(r.Teams[i]) == p.abbreviation) rank = k;
      }
      const std::int16_t value = p.values[static_cast<std::size_t>(c - 1)];
      const std::size_t last = LeaderBoardRecord::Index(c, 10);
      if (rank < 0 && (TrimView(r.Names[last]).empty() || value > r.Values[last])) rank = 10;
      if (rank >= 0) {
        const std::size_t i = LeaderBoardRecord::Index(c, rank);
        r.Values[i] = value;
        r.Teams[i] = FixedText(p.abbreviation, 3);
        r.Names[i] = FixedText(p.name, 25);
        r.PlayerIds[i] = p.playerId;
      }
      InsertLeaderEntry(r, c);
    }
  return LeaderBoardsBytes(r);
}

std::vector<std::uint8_t> DecodedTop40(std::string_view planned, const std::vector<Top40Candidate>& candidates,
                                       const std::string& boxFile) {
  Top40Record r = Top40PerformancesFromBytes(planned);
  ClearTop40IfUnmarked(r);
  for (const Top40Candidate& p : candidates)
    for (int c = 1; c <= kTop40Categories; ++c) {
      const float value = p.values[static_cast<std::size_t>(c - 1)];
      const float last = c == kTop40Categories ? r.ThreeAttemptValues[kTop40Ranks - 1]
                                               : r.Values[Top40Record::Index(c, kTop40Ranks)];
      if (value >= last) InsertTop40Entry(r, c, value, p.shortName, p.gameText, boxFile);
    }
  return Top40PerformancesBytes(r);
}

// Where two encodings part, or -1 when they are the same (a short message for a failure).
long long FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a == b) return -1;
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long long>(i);
  return static_cast<long long>(n);
}

// Few names and teams, so entries match and values tie; some with letters of the code page,
// one longer than the field, some with blanks around them; with `odd`, one the code page cannot
// hold (such a name matches only what the same merge wrote for it).
struct Draw {
  std::mt19937 rng{20261218};
  bool odd = false;
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  std::string Name() {
    static const char* names[] = {"Smith", "Jones", "O'Neal", "Ren\xC3\xA9", "Ng", "Abcdefghijklmnopqrstuvwxyz",
                                  "", "Mu\xC3\xB1oz", "Smithson", "Snow\xE2\x98\x83"};
    std::string n = names[Int(0, odd ? 9 : 8)];
    if (Int(0, 5) == 0) n = " " + n;
    if (Int(0, 5) == 0) n += "  ";
    return n;
  }
  std::string Team() {
    static const char* teams[] = {"NY", "BOS", "LA", "NYK", "", "M\xC3\xADl"};
    return teams[Int(0, 5)];
  }
  // Record bytes: a random record, sometimes with stray bytes, cut short or without its mark.
  std::string Planned(std::vector<std::uint8_t> bytes, std::uint8_t mark) {
    bytes[0] = Int(0, 4) == 0 ? 0 : mark;
    for (int k = Int(0, 3); k > 0; --k) bytes[static_cast<std::size_t>(Int(1, static_cast<int>(bytes.size()) - 1))] = static_cast<std::uint8_t>(Int(0, 255));
    std::string s(bytes.begin(), bytes.end());
    switch (Int(0, 5)) {
      case 0: s.resize(static_cast<std::size_t>(Int(0, static_cast<int>(s.size())))); break;
      case 1: s.resize(30000, '\x07'); break;  // a whole slot, with bytes after the record
      default: break;
    }
    return s;
  }
};

LeaderBoardRecord RandomLeaders(Draw& d) {
  LeaderBoardRecord r;
  r.FormatMark = kLeaderBoardsFormatMark;
  for (int c = 0; c < kLeaderCategories; ++c)
    for (int k = 0; k < kLeaderRanks; ++k) {
      const std::size_t i = LeaderBoardRecord::Index(c, k);
      const bool empty = d.Int(0, 3) == 0;
      r.Names[i] = FixedText(empty ? "" : d.Name(), 25);
      r.Teams[i] = FixedText(d.Team(), 3);
      r.Values[i] = static_cast<std::int16_t>(d.Int(-99, 12));
      r.PlayerIds[i] = static_cast<std::int16_t>(d.Int(0, 500));
    }
  return r;
}

std::vector<LeaderCandidate> LeaderCandidates(Draw& d) {
  std::vector<LeaderCandidate> candidates(static_cast<std::size_t>(d.Int(0, 26)));
  for (LeaderCandidate& p : candidates) {
    p.name = d.Int(0, 3) == 0 ? d.Name() : Trim(d.Name());  // the update hands in trimmed names
    p.abbreviation = d.Int(0, 7) == 0 ? " " + d.Team() : d.Team();
    p.playerId = static_cast<std::int16_t>(d.Int(1, 500));
    for (auto& v : p.values) v = static_cast<std::int16_t>(d.Int(-99, 12));
  }
  return candidates;
}

// Lists sorted as the update keeps them, with ties, some still empty at the bottom; now and then
// one out of order or with a value that is no number, as another program may leave them.
Top40Record RandomTop40(Draw& d) {
  Top40Record r;
  r.FormatMark = kTop40FormatMark;
  for (int c = 1; c <= kTop40Categories; ++c) {
    float v = static_cast<float>(d.Int(5, 40));
    for (int k = 1; k <= kTop40Ranks; ++k) {
      if (d.Int(0, 2) == 0) v -= static_cast<float>(d.Int(0, 2)) * 0.5f;
      const float value = v > 0 ? v : 0;
      if (c == kTop40Categories) {
        r.ThreeAttemptValues[static_cast<std::size_t>(k - 1)] = value;
        r.ThreeAttemptNames[static_cast<std::size_t>(k - 1)] = FixedText(d.Name(), 15);
        r.ThreeAttemptTexts[static_cast<std::size_t>(k - 1)] = FixedText(d.Team(), 20);
      } else {
        const std::size_t i = Top40Record::Index(c, k);
        r.Values[i] = value;
        r.PlayerNames[i] = FixedText(d.Name(), 15);
        r.GameTexts[i] = FixedText(d.Team(), 20);
        r.BoxFiles[i] = FixedText("BOX" + std::to_string(d.Int(1, 99)) + ".BOX", 20);
      }
    }
  }
  const auto value = [&](int c, int k) -> float& {
    return c == kTop40Categories ? r.ThreeAttemptValues[static_cast<std::size_t>(k - 1)] : r.Values[Top40Record::Index(c, k)];
  };
  if (d.Int(0, 3) == 0) std::swap(value(d.Int(1, kTop40Categories), d.Int(1, 20)), value(d.Int(1, kTop40Categories), d.Int(21, 40)));
  if (d.Int(0, 9) == 0) value(d.Int(1, kTop40Categories), d.Int(1, 40)) = std::numeric_limits<float>::quiet_NaN();
  return r;
}

std::vector<Top40Candidate> Top40Candidates(Draw& d) {
  std::vector<Top40Candidate> candidates(static_cast<std::size_t>(d.Int(0, 26)));
  for (Top40Candidate& p : candidates) {
    p.shortName = d.Name();
    p.gameText = Top40GameText(d.Team(), d.Team(), d.Int(1, 12), d.Int(1, 31));
    for (auto& v : p.values) v = static_cast<float>(d.Int(0, 40)) + (d.Int(0, 1) ? 0.5f : 0.f);
  }
  return candidates;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A day of games on one list file in one commit, twice from the same file: once through the
// step's kept bytes (`throughKept`), once writing each game's whole new record (`whole`, from the
// file as the commit plans it). Between some games another write changes the file in both
// commits. The plans agree after every game, the kept bytes are the plan while they are kept,
// and the files agree once both commits are made.
void CompareDays(const char* file, Draw& d, const std::function<std::string()>& startBytes,
                 const std::function<void(LeagueCommit&, PlannedFileKept&)>& throughKept,
                 const std::function<std::vector<std::uint8_t>(std::string_view)>& whole, int days) {
  namespace fs = std::filesystem;
  for (int day = 0; day < days; ++day) {
    const fs::path a = test::FreshFolder("kept_day"), b = test::FreshFolder("whole_day");
    if (const std::string start = startBytes(); d.Int(0, 7) != 0)
      for (const fs::path& folder : {a, b}) std::ofstream(folder / file, std::ios::binary) << start;
    LeagueCommit ca(a, {.sync = false}), cb(b, {.sync = false});
    PlannedFileKept kept;
    for (int game = 0, games = d.Int(1, 6); game < games; ++game) {
      if (d.Int(0, 4) == 0) {
        // Someone else's write: a stray byte somewhere in the record.
        const std::uint8_t x = static_cast<std::uint8_t>(d.Int(0, 255));
        const auto at = static_cast<std::uint64_t>(d.Int(1, 10000));
        ca.Write(file, at, &x, 1);
        cb.Write(file, at, &x, 1);
      }
      throughKept(ca, kept);
      const std::vector<std::uint8_t> now = whole(cb.PlannedBytes(file));
      cb.Write(file, 0, now.data(), now.size());
      const std::string planned = ca.PlannedBytes(file);
      ASSERT_EQ(planned, cb.PlannedBytes(file)) << file << " day " << day << " game " << game;
      if (kept.mark) { ASSERT_EQ(kept.bytes, planned) << file << " day " << day << " game " << game; }
    }
    ca.Commit();
    cb.Commit();
    ASSERT_EQ(FileText(a / file), FileText(b / file)) << file << " day " << day;
  }
}

}  // namespace

TEST(LeaderListsBytes, TheMergeOnBytesEqualsTheDecodedMerge) {
  Draw d;
  for (int round = 0; round < 400; ++round) {
    d.odd = round % 8 == 7;
    const std::string planned = d.Planned(LeaderBoardsBytes(RandomLeaders(d)), kLeaderBoardsFormatMark);
    const std::vector<LeaderCandidate> candidates = LeaderCandidates(d);
    ASSERT_EQ(FirstDifference(MergeLeaderCandidates(planned, candidates), DecodedLeaders(planned, candidates)), -1)
        << "round " << round;
  }
}

TEST(LeaderListsBytes, TheBestPerformancesOnBytesEqualTheDecodedOnes) {
  Draw d;
  for (int round = 0; round < 400; ++round) {
    d.odd = round % 8 == 7;
    const std::string planned = d.Planned(Top40PerformancesBytes(RandomTop40(d)), kTop40FormatMark);
    const std::vector<Top40Candidate> candidates = Top40Candidates(d);
    const std::string box = "BOX" + std::to_string(d.Int(1, 1300)) + ".BOX";
    ASSERT_EQ(FirstDifference(OfferTop40Candidates(planned, candidates, box), DecodedTop40(planned, candidates, box)), -1)
        << "round " << round;
  }
}

TEST(LeaderListsBytes, ListsChangedWhereTheyAreKeptLeaveTheFilesTheWholeRecordsWould) {
  Draw d;
  // Start files: whole marked records, some with the rest of their slot, some short or unmarked
  // (the first game then writes the whole record the general way), or none. Some days' rosters
  // have a name the code page cannot hold (merged the general way).
  std::vector<LeaderCandidate> leaders;
  for (int days = 0; days < 2; ++days) {
    d.odd = days == 1;
    CompareDays(
        kLeaderBoardsFile, d, [&] { return d.Planned(LeaderBoardsBytes(RandomLeaders(d)), kLeaderBoardsFormatMark); },
        [&](LeagueCommit& commit, PlannedFileKept& kept) {
          leaders = LeaderCandidates(d);
          MergeLeaderCandidatesThroughKept(commit, kept, leaders);
        },
        [&](std::string_view planned) { return DecodedLeaders(planned, leaders); }, 100);
  }
  d.odd = false;
  std::vector<Top40Candidate> top;
  std::string box;
  CompareDays(
      kTop40File, d, [&] { return d.Planned(Top40PerformancesBytes(RandomTop40(d)), kTop40FormatMark); },
      [&](LeagueCommit& commit, PlannedFileKept& kept) {
        top = Top40Candidates(d);
        box = "BOX" + std::to_string(d.Int(1, 1300)) + ".BOX";
        OfferTop40CandidatesThroughKept(commit, kept, top, box);
      },
      [&](std::string_view planned) { return DecodedTop40(planned, top, box); }, 150);
}
