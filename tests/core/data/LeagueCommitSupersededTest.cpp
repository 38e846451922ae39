// Writes to a file that the same commit later replaces or removes are superseded: left out of the
// journal and not applied, so the commit journals and leaves exactly what the writes from each
// file's last replacement or removal on would. A table of commits that mix writes in place,
// appends, small and staged replacements and removals over several files (films, which a save
// may remove).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

enum class Do { Write, Append, Replace, Remove };

struct Step {
  Do what;
  std::string file;
  std::uint64_t offset = 0;
  std::string bytes;
};

Step W(std::string file, std::uint64_t offset, std::string bytes) { return {Do::Write, std::move(file), offset, std::move(bytes)}; }
Step A(std::string file, std::string bytes) { return {Do::Append, std::move(file), 0, std::move(bytes)}; }
Step R(std::string file, std::string bytes) { return {Do::Replace, std::move(file), 0, std::move(bytes)}; }
Step X(std::string file) { return {Do::Remove, std::move(file), 0, {}}; }

// Big enough to be staged beside its target rather than journalled.
std::string Film(char seed) {
  std::string film(70 * 1024, '\0');
  for (std::size_t i = 0; i < film.size(); ++i) film[i] = static_cast<char>(seed + i % 19);
  return film;
}

using Files = std::map<std::string, std::string>;

Files OldFiles() { return {{"ALPHA.FLM", std::string(40, 'a')}, {"Beta.flm", "bbbb"}, {"Gamma.flm", "gg"}}; }

// A name as the folder spells it: league files are found ignoring letter case.
std::string Canon(const std::string& name) {
  for (const auto& [old, bytes] : OldFiles())
    if (EqualsNoCase(old, name)) return old;
  return name;
}

fs::path FolderOf(const Files& files) {
  fs::path folder = test::FreshFolder("superseded");
  for (const auto& [name, bytes] : files) test::WriteFileBytes(folder / name, bytes);
  return folder;
}

// The league files of a folder (no journal, no temporary files).
Files Snapshot(const fs::path& folder) {
  Files out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name != kCommitJournalName && !name.ends_with(kTemporarySuffix))
      out[name] = ReadWholeFile(e.path());
  }
  return out;
}

// The steps made one by one on the bytes in memory, every one of them.
Files Model(Files files, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    const std::string name = Canon(s.file);
    switch (s.what) {
      case Do::Write: {
        std::string& f = files[name];
        if (f.size() < s.offset + s.bytes.size()) f.resize(s.offset + s.bytes.size(), '\0');
        f.replace(s.offset, s.bytes.size(), s.bytes);
        break;
      }
      case Do::Append: files[name] += s.bytes; break;
      case Do::Replace: files[name] = s.bytes; break;
      case Do::Remove: files.erase(name); break;
    }
  }
  return files;
}

// The steps from each file's last replacement or removal on.
std::vector<Step> Kept(const std::vector<Step>& steps) {
  std::vector<Step> kept;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    bool settledLater = false;
    for (std::size_t j = i + 1; j < steps.size(); ++j)
      if (Canon(steps[j].file) == Canon(steps[i].file) && (steps[j].what == Do::Replace || steps[j].what == Do::Remove))
        settledLater = true;
    if (!settledLater) kept.push_back(steps[i]);
  }
  return kept;
}

void Add(LeagueCommit& c, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.bytes.data());
    switch (s.what) {
      case Do::Write: c.Write(s.file, s.offset, bytes, s.bytes.size()); break;
      case Do::Append: c.Append(s.file, bytes, s.bytes.size()); break;
      case Do::Replace: c.ReplaceFile(s.file, s.bytes); break;
      case Do::Remove: c.RemoveFile(s.file); break;
    }
  }
}

std::size_t StagedCount(const std::vector<Step>& steps) {
  std::size_t n = 0;
  for (const Step& s : steps) n += s.what == Do::Replace && s.bytes.size() >= 64 * 1024 ? 1 : 0;
  return n;
}

// The journal the steps' commit writes: stopped at its first write after the journal, which
// leaves the journal whole on the disk.
std::string JournalOf(const std::vector<Step>& steps) {
  const fs::path folder = FolderOf(OldFiles());
  LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = static_cast<long long>(StagedCount(Kept(steps)) + 1)});
  Add(c, steps);
  EXPECT_THROW(c.Commit(), CommitInterrupted);
  EXPECT_TRUE(CommitJournalPending(folder));
  return ReadWholeFile(folder / kCommitJournalName);
}

struct Case {
  const char* what;
  std::vector<Step> steps;
};

std::vector<Case> Cases() {
  return {
      {"nothing superseded", {W("ALPHA.FLM", 3, "xyz"), A("Beta.flm", "++"), W("ALPHA.FLM", 38, "tail!")}},
      {"a write and an append before a replacement", {W("ALPHA.FLM", 3, "xyz"), A("ALPHA.FLM", "+"), R("alpha.flm", "new"), W("ALPHA.FLM", 1, "E")}},
      {"appends before a removal, a file made again after it",
       {A("Beta.flm", "-one"), A("Beta.flm", "-two"), X("Beta.flm"), A("Beta.flm", "again"), W("Beta.flm", 8, "!")}},
      {"a replacement superseded by another", {R("Gamma.flm", "first"), W("Gamma.flm", 2, "zz"), R("Gamma.flm", "second"), A("Gamma.flm", ".")}},
      {"a journalled replacement superseded by a staged one", {R("ALPHA.FLM", "small"), R("ALPHA.FLM", Film('A')), W("ALPHA.FLM", 5, "in place")}},
      {"a staged replacement superseded by a journalled one", {R("ALPHA.FLM", Film('B')), W("ALPHA.FLM", 9, "gone"), R("ALPHA.FLM", "kept")}},
      {"a staged replacement superseded by a removal", {R("Gamma.flm", Film('C')), X("gamma.flm")}},
      {"files interleaved",
       {W("ALPHA.FLM", 0, "1"), A("Beta.flm", "2"), R("ALPHA.FLM", "three"), W("Beta.flm", 0, "4"), X("Beta.flm"), W("ALPHA.FLM", 7, "5"),
        R("New.box", "six"), A("New.box", "7"), R("Gamma.flm", "8"), A("ALPHA.FLM", "9")}},
      {"everything but the last removal", {W("ALPHA.FLM", 0, "x"), R("ALPHA.FLM", "y"), A("ALPHA.FLM", "z"), X("ALPHA.FLM")}},
      {"a file made, written and removed again", {R("Temp.flm", "made"), A("Temp.flm", "more"), X("Temp.flm"), A("Beta.flm", "+")}},
  };
}

}  // namespace

TEST(LeagueCommitSuperseded, TheCommitLeavesTheFilesEveryWriteMadeInTurnWould) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const fs::path folder = FolderOf(OldFiles());
    // A reader of each old file: one the commit replaces or removes keeps its old bytes, as no
    // superseded write reaches it.
    std::map<std::string, int> readers;
    for (const auto& [name, bytes] : OldFiles()) readers[name] = ::open((folder / name).c_str(), O_RDONLY | O_CLOEXEC);
    LeagueCommit commit(folder, CommitOptions{.sync = false});
    Add(commit, c.steps);
    EXPECT_EQ(commit.WriteCount(), Kept(c.steps).size());
    commit.Commit();
    const Files now = Model(OldFiles(), c.steps);
    EXPECT_EQ(Snapshot(folder), now);
    EXPECT_FALSE(CommitJournalPending(folder));
    for (const auto& [name, fd] : readers) {
      bool settled = false;
      for (const Step& s : c.steps) settled = settled || (Canon(s.file) == name && (s.what == Do::Replace || s.what == Do::Remove));
      std::string seen(100, '\0');
      const ssize_t n = ::pread(fd, seen.data(), seen.size(), 0);
      seen.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
      EXPECT_EQ(seen, settled ? OldFiles()[name] : now.at(name)) << name;
      ::close(fd);
    }
    // A superseded staged file is never written.
    for (const auto& e : fs::directory_iterator(folder))
      EXPECT_EQ(e.path().filename().string().find(".staged"), std::string::npos) << e.path();
  }
}

TEST(LeagueCommitSuperseded, TheJournalIsTheOneOfTheWritesThatAreNotSuperseded) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::string journal = JournalOf(c.steps);
    EXPECT_EQ(journal, JournalOf(Kept(c.steps)));
    // Applied by the next open, it leaves what the commit would have.
    const fs::path folder = FolderOf(OldFiles());
    test::WriteFileBytes(folder / kCommitJournalName, journal);
    const std::vector<Step> kept = Kept(c.steps);
    // Its staged files as the commit wrote them.
    for (const Step& s : kept)
      if (s.what == Do::Replace && s.bytes.size() >= 64 * 1024)
        test::WriteFileBytes(folder / (s.file + ".staged" + std::string(kTemporarySuffix)), s.bytes);
    EXPECT_EQ(FinishLeagueCommit(folder).outcome, CommitRecovery::Finished);
    EXPECT_EQ(Snapshot(folder), Model(OldFiles(), c.steps));
  }
}

TEST(LeagueCommitSuperseded, AStopAtAnyWriteLeavesTheOldFilesOrTheNewOnesAfterTheNextOpen) {
  for (const Case& c : Cases()) {
    const std::size_t writes = Kept(c.steps).size() + StagedCount(Kept(c.steps)) + 2;  // journal, finishing byte
    for (std::size_t k = 0; k < writes; ++k) {
      SCOPED_TRACE(std::string(c.what) + ", stopped at write " + std::to_string(k));
      const fs::path folder = FolderOf(OldFiles());
      LeagueCommit commit(folder, CommitOptions{.sync = false, .stopAfterWrites = static_cast<long long>(k)});
      Add(commit, c.steps);
      EXPECT_THROW(commit.Commit(), CommitInterrupted);
      PrepareLeagueFolder(folder);
      const Files after = Snapshot(folder);
      if (k <= StagedCount(Kept(c.steps))) EXPECT_EQ(after, OldFiles());
      else EXPECT_EQ(after, Model(OldFiles(), c.steps));
    }
  }
}

// A commit built on a sealed one reads the files as the sealed one leaves them, its superseded
// writes unseen.
TEST(LeagueCommitSuperseded, ACommitBuiltOnASealedOneReadsTheFilesItLeaves) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const fs::path folder = FolderOf(OldFiles());
    LeagueCommit first(folder, CommitOptions{.sync = false});
    Add(first, c.steps);
    first.Seal();
    LeagueCommit next(folder, CommitOptions{.sync = false}, &first);
    const Files expected = Model(OldFiles(), c.steps);
    for (const char* name : {"ALPHA.FLM", "Beta.flm", "Gamma.flm", "New.box", "Temp.flm"}) {
      const auto it = expected.find(name);
      const std::string want = it == expected.end() ? std::string() : it->second;
      EXPECT_EQ(next.PlannedBytes(name), want) << name;
      EXPECT_EQ(next.PlannedLength(name), want.size()) << name;
      std::vector<std::uint8_t> range;
      next.PlannedRange(name, 1, 12, range);
      std::string wantRange = want.size() > 1 ? want.substr(1, 12) : std::string();
      wantRange.resize(12, '\0');
      EXPECT_EQ(std::string(range.begin(), range.end()), wantRange) << name;
    }
    first.Commit();
    EXPECT_EQ(Snapshot(folder), expected);
  }
}
