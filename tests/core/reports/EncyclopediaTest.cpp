// The encyclopedia without its window: the names rules, the seasons-present marks and season
// list, the upkeep commands (Clean, Delete Found Records, Erase), the player-season search and
// the add of seasons from season folders, each on small files written here.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/RulesRecord.h"
#include "data/SettingsFile.h"
#include "data/TeamRecord.h"
#include "reports/Encyclopedia.h"
#include "session/Session.h"
#include "session/SessionSetup.h"
#include "support/ScopedDataRoot.h"
#include "core/reports/ScriptedEncyclopediaPrompt.h"

namespace zo {
namespace {

// ---- fixtures ----

using ScriptedPrompt = test::ScriptedEncyclopediaPrompt;

// Builds one played season. Everything scales with games: 10 games give 300 minutes, 50 of 100
// field goals, 30 of 40 free throws and 60 rebounds, so 130 points. Each figure is narrowed to 16
// bits; minutes grow fastest and would overflow above 1092 games.
PlayerRecord Season(const std::string& first, const std::string& last, int year, int team, int games = 10) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName15 = last;
  p.LastName = last;
  // Marked as already migrated, so the long surname is taken as it stands. Tests of the migration
  // set the marker back to 0.
  p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
  p.ShortName = last;
  p.SeasonYear = static_cast<std::int16_t>(year);
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.PlayerType = "P";
  p.SeasonTeamAbbreviation = "BOS";
  p.PrimaryPosition = 1;
  // Both stat lines start out equal, so a test that changes one of them shows which line the code
  // under test reads.
  for (int line : {0, 1}) {
    StatLine& s = p.Stats[static_cast<std::size_t>(line)];
    s.Games = static_cast<std::int16_t>(games);
    s.Minutes = static_cast<std::int16_t>(games * 30);
    s.FieldGoalsAttempted = static_cast<std::int16_t>(games * 10);
    s.FieldGoalsMade = static_cast<std::int16_t>(games * 5);
    s.FreeThrowsAttempted = static_cast<std::int16_t>(games * 4);
    s.FreeThrowsMade = static_cast<std::int16_t>(games * 3);
    s.Rebounds = static_cast<std::int16_t>(games * 6);
  }
  return p;
}

// Builds a team slot that counts as used. The default records that fill the rest of a season
// folder do not, and adding a season skips them.
TeamRecord TeamSeason(const std::string& city, const std::string& abbreviation, int year) {
  TeamRecord t;
  t.InLeague = 1;
  t.City = city;
  t.Abbreviation = abbreviation;
  t.AbbreviationMarker = TeamRecord::kAbbreviationDone;
  t.SeasonYear = static_cast<std::int16_t>(year);
  t.TeamType = "P";
  return t;
}

std::string Bytes(const fs::path& file) { return ReadWholeFile(file); }

// An encyclopedia named "History" in a data root of its own.
struct EncyclopediaFixture {
  // Declared first because members are built in order and destroyed in reverse: the data root is
  // in place before any path is worked out and goes away last.
  test::ScopedDataRoot root{"encyclopedia"};
  std::unique_ptr<League> league = std::make_unique<League>();
  Settings settings;
  // Worked out once, in the constructor, before either file exists. A test that writes its files
  // under another letter case has to ask for the names again.
  EncyclopediaFiles files;

  EncyclopediaFixture() {
    settings.SettingsRecord.EncyclopediaNames[0] = "History";
    // Slot numbers start at 1 and array places at 0, so slot 2 is place 1 and holds "Book 2".
    // CurrentEncyclopedia below is a slot number: 1 selects "History".
    for (int k = 2; k <= 30; ++k) settings.SettingsRecord.EncyclopediaNames[static_cast<std::size_t>(k - 1)] = "Book " + std::to_string(k);
    settings.SettingsRecord.CurrentEncyclopedia = 1;
    // Indexed by position number, with place 0 empty for no position. Position 1 prints as PG and
    // 5 as C.
    league->PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    files = CurrentEncyclopediaFiles(settings);
  }
  // Replaces the whole file. A second call with fewer records leaves the shorter file, which
  // several tests use to change the file under a running case.
  void Players(const std::vector<PlayerRecord>& players) { SaveRecords(files.player, 1500, players); }
  void Teams(const std::vector<TeamRecord>& teams) { SaveRecords(files.team, 1500, teams); }
  // Record numbers start at 1. The file is opened anew on each call, so the answer is what is on
  // disk and not what a test still holds in memory.
  PlayerRecord Player(long long r) { return RecordFile(files.player, 1500).Read<PlayerRecord>(r); }
  PlayerSearchResult Search(const PlayerSearchFilter& filter) {
    return DisplayPlayerData(filter, files, *league, {});
  }
};

// ---- names and files ----

TEST(EncyclopediaNames, FreshSettingsShortNamesAndCurrentZero) {
  test::ScopedDataRoot root("names");
  auto s = std::make_unique<Session>();
  LoadSetup(*s, SetupLeague::None);
  SettingsRecord& r = s->settings.SettingsRecord;
  EXPECT_EQ(TrimView(r.EncyclopediaNames[0]), "DEvuduvazuvadu");
  EXPECT_EQ(TrimView(r.EncyclopediaNames[1]), "DEvuduvazuvadu 2");
  EXPECT_EQ(TrimView(r.EncyclopediaNames[9]), "DEvuduvazuvadu 10");
  EXPECT_EQ(TrimView(r.EncyclopediaNames[10]), "");

  // The first season-list build names the blank entries and saves the settings.
  r.EncyclopediaNames[3] = "ab";
  // Slot numbers run from 1 to 30, so 0 selects nothing. The list build is expected to move it to
  // 1.
  r.CurrentEncyclopedia = 0;
  const SeasonsIncluded built = BuildSeasonsIncludedList(s->settings, s->league);
  EXPECT_EQ(built.problem, "");
  // "ab" has fewer than three characters and counts as blank. The name given by the list build
  // carries the slot number with no space before it, unlike the names in fresh settings: place 3
  // is slot 4, so it ends in "4".
  EXPECT_EQ(r.EncyclopediaNames[3], "DEvuduvazuvadu4");
  EXPECT_EQ(r.EncyclopediaNames[10], "DEvuduvazuvadu11");
  EXPECT_EQ(r.EncyclopediaNames[29], "DEvuduvazuvadu30");
  EXPECT_EQ(TrimView(r.EncyclopediaNames[1]), "DEvuduvazuvadu 2");  // three characters or more stay
  EXPECT_EQ(r.CurrentEncyclopedia, 1);
  EXPECT_EQ(built.list.entries, std::vector<std::string>{"None"});

  // A second session loads the settings from disk, which proves that the list build saved the new
  // names and did not just change them in memory.
  auto again = std::make_unique<Session>();
  LoadSetup(*again, SetupLeague::None);
  EXPECT_EQ(TrimView(again->settings.SettingsRecord.EncyclopediaNames[3]), "DEvuduvazuvadu4");
  EXPECT_EQ(TrimView(again->settings.SettingsRecord.EncyclopediaNames[29]), "DEvuduvazuvadu30");

  // Reading an encyclopedia that has no files makes none.
  EXPECT_FALSE(fs::exists(DataRoot() / "DEvuduvazuvadu"));
  EXPECT_FALSE(fs::exists(DataRoot() / "DEvuduvazuvadu-Team"));
}

TEST(EncyclopediaNames, FilesAreFoundIgnoringCaseAndNamedPlainly) {
  EncyclopediaFixture f;
  // Zero bytes are enough here, since the count comes from the size: 1500 bytes are one record and
  // the 3000 of the team file are two.
  SaveWholeFile(DataRoot() / "HISTORY", std::string(1500, '\0'));
  SaveWholeFile(DataRoot() / "HISTORY-TEAM", std::string(3000, '\0'));
  // Asked again now that the files exist. The setting says "History", yet the paths must come back
  // in the letter case found on disk.
  const EncyclopediaFiles files = CurrentEncyclopediaFiles(f.settings);
  EXPECT_EQ(files.player, DataRoot() / "HISTORY");
  EXPECT_EQ(files.team, DataRoot() / "HISTORY-TEAM");
  EXPECT_EQ(EncyclopediaRecordCount(files.team), 2);
  // A name that tries to leave the data root is reduced to its plain last part.
  EXPECT_EQ(EncyclopediaFilesNamed("../../etc/passwd").player, DataRoot() / "passwd");
  // Nothing is left of ".." that could serve as a plain file name, so the result is marked as not
  // valid.
  EXPECT_FALSE(EncyclopediaFilesNamed("..").Valid());
}

TEST(EncyclopediaReader, CountsALastRecordWithoutItsSpareByteAndCancels) {
  EncyclopediaFixture f;
  std::vector<PlayerRecord> players;
  // Record r holds the surname "B" plus r - 1, so the visitor can check that numbers and contents
  // stay in step over the whole pass.
  for (int k = 0; k < 3000; ++k) players.push_back(Season("A", "B" + std::to_string(k), 2000, 1));
  f.Players(players);
  // Leaves 4,499,999 bytes. Dividing by 1500 and rounding down would give 2999 records and lose
  // the last one, which is complete but for its final byte.
  fs::resize_file(f.files.player, 3000 * 1500 - 1);
  long long seen = 0, lastBytes = 0;
  // The visitor gets the record number from 1, the decoded record and its raw bytes. Returning
  // true keeps the pass going.
  ASSERT_EQ(ReadEncyclopediaPlayers(f.files.player, [&](long long r, PlayerRecord& p, std::span<const std::uint8_t> b) {
              EXPECT_EQ(Trim(p.LastName), "B" + std::to_string(r - 1));
              ++seen;
              lastBytes = static_cast<long long>(b.size());
              return true;
            }),
            PassEnd::Finished);
  EXPECT_EQ(seen, 3000);
  // The span of the last record is as long as the bytes in the file, 1499, and is not filled up to
  // 1500.
  EXPECT_EQ(lastBytes, 1499);
  // Cancel after the first chunk: no more records are visited.
  seen = 0;
  EXPECT_EQ(ReadEncyclopediaPlayers(
                f.files.player, [&](long long, PlayerRecord&, std::span<const std::uint8_t>) { return ++seen, true; },
                [](long long done, long long total) {
                  // The progress callback returns false as long as records remain, which cancels
                  // the pass. It must therefore be called before the end, with the full total
                  // known from the start.
                  EXPECT_EQ(total, 3000);
                  return done >= total;
                }),
            PassEnd::Cancelled);
  // The size of a chunk is left open: the test holds for any chunk smaller than the file.
  EXPECT_LT(seen, 3000);
}

TEST(EncyclopediaLayout, EncyclopediaFieldsSitWhereTheFilesKeepThem) {
  // Offsets count from 0 within the 1500-byte record. A shift in any of them would misread
  // existing files, even if records written and read back by the same code still agreed.
  const FieldLayout layout = LayoutOf<PlayerRecord>();
  EXPECT_EQ(layout.Offset("LongNameFixMarker"), 627);
  EXPECT_EQ(layout.Offset("LastName"), 776);
  // The team number takes bytes 1093 and 1094. The Delete Found Records test relies on this when
  // it compares the file byte by byte.
  EXPECT_EQ(layout.Offset("TeamNumber"), 1093);
  EXPECT_EQ(layout.Offset("EncyclopediaDraftFlag"), 1120);
  EXPECT_EQ(layout.Offset("EncyclopediaPlayoffFlag"), 1121);
  EXPECT_EQ(layout.Offset("SeasonTeamAbbreviation"), 1307);
  EXPECT_EQ(layout.Offset("PlayerType"), 1442);
}

// ---- marks and season list ----

TEST(EncyclopediaMarks, PlayerTeamsAndTeamYearsMarkAsTheRulesSay) {
  EncyclopediaFixture f;
  // The three players of 1999 have team numbers 999, 1005 and 0, none of which marks a year, so
  // 1999 stays out of the list although the file has records for it.
  f.Players({Season("A", "Free", 1999, 999), Season("A", "Released", 1999, 1005), Season("A", "Deleted", 1999, 0),
             Season("A", "Early", 1878, 3), Season("A", "Both", 2001, 7)});
  f.Teams({TeamSeason("Old", "OLD", 1878), TeamSeason("Boston", "BOS", 2001), TeamSeason("Team", "TM", 2002)});
  EncyclopediaMarks marks;
  ASSERT_EQ(BuildEncyclopediaMarks(f.files, marks), PassEnd::Finished);
  EXPECT_FALSE(marks.Player(1999));
  EXPECT_TRUE(marks.Player(1878));
  // Player and team records differ in the years they accept: 1878 marks a player season but not a
  // team season.
  EXPECT_FALSE(marks.Team(1878));
  EXPECT_EQ(SeasonsPresentEntries(marks),
            (std::vector<std::string>{"1878 (Player)", "2001 (Player and Team)", "2002 (Team))"}));

  // Team 7 marks 1999.
  f.Players({Season("A", "Free", 1999, 999), Season("A", "Team", 1999, 7)});
  // The same marks object is used again. A single player of team 7 is enough to mark 1999,
  // whatever the free agent beside him does.
  ASSERT_EQ(BuildEncyclopediaMarks(f.files, marks), PassEnd::Finished);
  EXPECT_TRUE(marks.Player(1999));
}

TEST(EncyclopediaSeasonList, EntriesCountNoneAndChoices) {
  EncyclopediaMarks marks;
  SeasonList list = BuildSeasonList(marks);
  EXPECT_EQ(list.entries, std::vector<std::string>{"None"});
  std::string boxes = "kept";
  // "None" is a placeholder, so choosing it returns false and must leave the text of the year
  // boxes alone. The second argument matches the number of entries in the list.
  EXPECT_FALSE(SeasonListChoice("None", 1, boxes));
  EXPECT_EQ(boxes, "kept");

  // The mark arrays start at kFirstMarkedYear, so a year must have it subtracted before it is used
  // as an index.
  marks.PlayerYears[1999 - kFirstMarkedYear] = 1;
  marks.TeamYears[2005 - kFirstMarkedYear] = 1;
  list = BuildSeasonList(marks);
  EXPECT_EQ(list.entries, (std::vector<std::string>{"1999 (Player)", "2005 (Team))", "Seasons: All 2"}));
  EXPECT_EQ(list.text, "Seasons:2");
  EXPECT_TRUE(SeasonListChoice("1999 (Player)", 3, boxes));
  EXPECT_EQ(boxes, "1999 (Player)");
  // The closing entry stands for all seasons. Choosing it still returns true, but empties the text
  // instead of copying the entry into it.
  EXPECT_TRUE(SeasonListChoice("Seasons: All 2", 3, boxes));
  EXPECT_EQ(boxes, "");
}

// ---- Clean ----

TEST(EncyclopediaClean, ShortFileIsLeftWithoutAWordAndNoCopy) {
  EncyclopediaFixture f;
  // 999 bytes are less than one 1500-byte record, so there is nothing to clean even after a Yes.
  SaveWholeFile(f.files.player, std::string(999, 'x'));
  ScriptedPrompt prompt;
  prompt.answers = {true};
  EXPECT_FALSE(CleanEncyclopedia(prompt, f.files, {}).done);
  // The scripted prompt records each question as its text, a bar and its title, and gives its
  // prepared answers in order.
  EXPECT_EQ(prompt.asked, std::vector<std::string>{"Clean encyclopedia and remove duplicate entries? | "
                                                   "Clean encyclopedia and remove duplicate entries?"});
  EXPECT_TRUE(prompt.told.empty());
  EXPECT_EQ(Bytes(f.files.player), std::string(999, 'x'));
  EXPECT_FALSE(fs::exists(DataRoot() / "TempHistory"));
  // No answers No and changes nothing either.
  f.Players({Season("A", "B", 2000, 1), Season("A", "B", 2000, 1)});
  const std::string before = Bytes(f.files.player);
  // This time the file does hold a duplicate, so an unchanged file is due to the No and not to a
  // lack of work.
  prompt.answers = {false};
  EXPECT_FALSE(CleanEncyclopedia(prompt, f.files, {}).done);
  EXPECT_EQ(Bytes(f.files.player), before);
}

TEST(EncyclopediaClean, DuplicatesByNameIgnoringCaseNotByReplayMinutes) {
  EncyclopediaFixture f;
  PlayerRecord first = Season("John", "Smith", 2000, 1);
  PlayerRecord shouted = Season("JOHN", "SMITH", 2000, 2);  // another team: still the same season
  PlayerRecord replay = Season("John", "Smith", 2000, 1);
  replay.Stats[1].Minutes = 301;
  // LastName15 stays "Short" while LastName is longer. Running the migration on this record again
  // would replace the long name with the short one.
  PlayerRecord kept20 = Season("Ann", "Short", 2001, 1);
  kept20.LastName = "Longer-Than-Fifteen";  // migrated already: keeps its 20-character name
  PlayerRecord old = Season("Bo", "Oldname", 2002, 1);
  // Marker 0 with an empty long name is a record from before the migration; its surname has to
  // come from LastName15.
  old.LongNameFixMarker = 0;
  old.LastName = "";
  // The same as `old` after its migration: a duplicate, since a later record is compared as it
  // stands with an earlier one migrated.
  PlayerRecord oldAgain = old;
  oldAgain.LongNameFixMarker = 11;
  oldAgain.LastName = "Oldname";
  // Of the six records, the second repeats the first and the sixth repeats the fifth. Records 1,
  // 3, 4 and 5 stay, in that order, as records 1 to 4.
  f.Players({first, shouted, replay, kept20, old, oldAgain});
  const std::string before = Bytes(f.files.player);

  ScriptedPrompt prompt;
  prompt.answers = {true};
  const UpkeepResult r = CleanEncyclopedia(prompt, f.files, {});
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.kept, 4);
  EXPECT_EQ(r.removed, 2);
  EXPECT_EQ(prompt.told, std::vector<std::string>{"Cleanup Complete! | Cleanup Complete!"});
  // The clean leaves a copy of the file as it was, named "Temp" plus the encyclopedia's name.
  EXPECT_EQ(Bytes(DataRoot() / "TempHistory"), before);
  EXPECT_EQ(EncyclopediaRecordCount(f.files.player), 4);
  EXPECT_EQ(f.Player(1).TeamNumber, 1);  // the first of the group stays
  EXPECT_EQ(f.Player(2).Stats[1].Minutes, 301);
  EXPECT_EQ(Trim(f.Player(3).LastName), "Longer-Than-Fifteen");
  EXPECT_EQ(Trim(f.Player(4).LastName), "Oldname");
  EXPECT_EQ(f.Player(4).LongNameFixMarker, 11);
  // The kept records are byte for byte what they were, but for the migrated name.
  EXPECT_EQ(Bytes(f.files.player).substr(0, 1500), before.substr(0, 1500));
  // The second kept record was the third of the old file, so its bytes are compared with those
  // from offset 3000.
  EXPECT_EQ(Bytes(f.files.player).substr(1500, 1500), before.substr(3000, 1500));
}

TEST(EncyclopediaClean, SurnameCompletionCountsLetterCase) {
  EncyclopediaFixture f;
  // The surname has exactly 15 characters and fills the old field, so its end may be missing. The
  // completion list maps those 15 characters to the rest, "opq", which gives 18.
  PlayerRecord cut = Season("A", "Abcdefgh-Ijklmn", 2000, 1);
  cut.LongNameFixMarker = 0;
  PlayerRecord other = Season("B", "abcdefgh-ijklmn", 2000, 1);
  other.LongNameFixMarker = 0;
  f.Players({cut, other});
  ScriptedPrompt prompt;
  prompt.answers = {true};
  ASSERT_TRUE(CleanEncyclopedia(prompt, f.files, {{"Abcdefgh-Ijklmn", "opq"}}).done);
  EXPECT_EQ(Trim(f.Player(1).LastName), "Abcdefgh-Ijklmnopq");
  // The same letters in lower case are not found in the completion list, so the name is migrated
  // without an ending. Duplicate checks ignore case; this lookup does not.
  EXPECT_EQ(Trim(f.Player(2).LastName), "abcdefgh-ijklmn");
}

TEST(EncyclopediaClean, AStopAtEachWriteLeavesTheOldOrTheNewFile) {
  EncyclopediaFixture f;
  // The first two records are duplicates, so the cleaned file is sure to differ from the old one
  // and the comparisons below can tell them apart.
  f.Players({Season("A", "B", 2000, 1), Season("A", "B", 2000, 1), Season("C", "D", 2000, 1)});
  const std::string old = Bytes(f.files.player);
  std::string cleaned;
  {
    // An uninterrupted clean comes first, to get the bytes that a finished clean leaves.
    ScriptedPrompt prompt;
    prompt.answers = {true};
    ASSERT_TRUE(CleanEncyclopedia(prompt, f.files, {}).done);
    cleaned = Bytes(f.files.player);
    ASSERT_NE(cleaned, old);
  }
  // A clean makes two writes. Stopping at write 0 or 1, each before the write or halfway through
  // it, gives four rounds.
  for (int stopAt = 0; stopAt < 2; ++stopAt)
    for (bool insideTheWrite : {false, true}) {
      SCOPED_TRACE(std::to_string(stopAt) + (insideTheWrite ? " inside" : " before"));
      SaveWholeFile(f.files.player, old);
      // Each round starts from the same state: the old file in place and no copy from the round
      // before.
      fs::remove(DataRoot() / "TempHistory");
      int writes = 0;
      UpkeepOptions options;
      // Called before each write with the file about to be written. The counter goes up on every
      // call, so exactly one write is stopped.
      options.beforeWrite = [&](const fs::path& file) {
        if (writes++ != stopAt) return;
        // A stop inside a write leaves a temporary file half written beside its file.
        if (insideTheWrite) std::ofstream(TemporaryPathFor(file), std::ios::binary) << "half";
        // The error must be caught inside the clean, which turns it into one message and a result
        // that is not done. If it escaped, the test would fail here.
        throw FileError("stopped");
      };
      ScriptedPrompt prompt;
      prompt.answers = {true};
      EXPECT_FALSE(CleanEncyclopedia(prompt, f.files, {}, options).done);
      const std::string now = Bytes(f.files.player);
      EXPECT_TRUE(now == old || now == cleaned);
      EXPECT_EQ(now, old);  // both writes come before the file is replaced
      ASSERT_EQ(prompt.told.size(), 1u);
      EXPECT_NE(prompt.told[0].find("could not be cleaned"), std::string::npos);
    }
  // After a stop the next clean goes through.
  ScriptedPrompt prompt;
  // The last round may leave its half-written temporary file behind; that must not get in the way
  // of the next clean.
  prompt.answers = {true};
  EXPECT_TRUE(CleanEncyclopedia(prompt, f.files, {}).done);
  EXPECT_EQ(Bytes(f.files.player), cleaned);
}

// ---- Delete Found Records and Erase ----

TEST(EncyclopediaDeleteFound, MarksTheFoundRecordsInPlaceAndOnlyForTheirFile) {
  EncyclopediaFixture f;
  f.Players({Season("Al", "Keep", 2000, 1), Season("Bo", "Gone", 2000, 2), Season("Cy", "Gone", 2001, 3),
             Season("Di", "Keep", 2001, 4)});
  PlayerSearchFilter filter;
  // Typed in lower case on purpose: the name filter ignores case, so it finds both "Gone" records.
  filter.lastName = "gone";
  PlayerSearchResult found = f.Search(filter);
  // These are record numbers in the file, counted from 1, and not row numbers. The deletion uses
  // them to find the records again.
  ASSERT_EQ(found.found.numbers, (std::vector<long long>{2, 3}));
  const std::string before = Bytes(f.files.player);

  ScriptedPrompt prompt;
  // Yes to the first question and No to the second. Nothing may be written before both are
  // answered Yes.
  prompt.answers = {true, false};
  EXPECT_FALSE(DeleteFoundRecords(prompt, f.files, found.found).done);
  EXPECT_EQ(Bytes(f.files.player), before);
  EXPECT_EQ(prompt.asked, (std::vector<std::string>{"Delete all found records? | Delete all found records?",
                                                    "Confirm..Delete all found records? | Confirm..Delete all found records?"}));

  prompt.answers = {true, true};
  ASSERT_TRUE(DeleteFoundRecords(prompt, f.files, found.found).done);
  const std::string after = Bytes(f.files.player);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(f.Player(1).TeamNumber, 1);
  // Deleting sets the team number to 0 and leaves the record where it is, so the numbers of all
  // other records stay valid. Clean and the search are separate steps.
  EXPECT_EQ(f.Player(2).TeamNumber, 0);
  EXPECT_EQ(f.Player(3).TeamNumber, 0);
  EXPECT_EQ(Trim(f.Player(3).LastName), "Gone");  // kept in its place with its data
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Skips the two bytes of the team number, the one field allowed to change. Every other byte of
    // the file must be as before.
    if (i % 1500 == 1093 || i % 1500 == 1094) continue;
    ASSERT_EQ(after[i], before[i]) << i;
  }
  // Records with team number 0 are passed over by the search, so the same filter now finds
  // nothing.
  EXPECT_EQ(f.Search(filter).rows.size(), 0u);

  // A team search's numbers, another file's, or numbers of a file changed since are refused.
  FoundRecords team = found.found;
  team.kind = FoundRecords::Kind::TeamSeasons;
  // Taken while the file has four records, of which 1 and 4 are still listed. After the rewrite
  // below, record 1 is the same as before, yet the list is refused as a whole.
  FoundRecords stale = f.Search(PlayerSearchFilter{}).found;
  ASSERT_EQ(stale.numbers.size(), 2u);
  f.Players({Season("Al", "Keep", 2000, 1)});
  for (FoundRecords* refused : {&team, &stale}) {
    ScriptedPrompt p;
    EXPECT_FALSE(DeleteFoundRecords(p, f.files, *refused).done);
    EXPECT_EQ(p.told, std::vector<std::string>{"No records found to delete! | No records found to delete!"});
    // The refusal comes before the first question, so the user is never asked to confirm a
    // deletion that cannot take place.
    EXPECT_TRUE(p.asked.empty());
  }
}

TEST(EncyclopediaErase, LeavesBothFilesPresentAndEmpty) {
  EncyclopediaFixture f;
  f.Players({Season("A", "B", 2000, 1)});
  f.Teams({TeamSeason("Boston", "BOS", 2000)});
  ScriptedPrompt prompt;
  // As with Delete Found Records, a No to the second question must leave everything in place.
  prompt.answers = {true, false};
  EXPECT_FALSE(EraseEncyclopedia(prompt, f.files).done);
  EXPECT_EQ(EncyclopediaRecordCount(f.files.player), 1);
  prompt.answers = {true, true};
  EXPECT_TRUE(EraseEncyclopedia(prompt, f.files).done);
  EXPECT_EQ(prompt.asked.back(),
            "Confirm...Delete the entire encyclopedia? | Confirm...Delete the entire encyclopedia?");
  ASSERT_TRUE(fs::exists(f.files.player));
  ASSERT_TRUE(fs::exists(f.files.team));
  // Erasing cuts the files to zero bytes and does not remove them. The encyclopedia keeps its slot
  // and its name in the settings.
  EXPECT_EQ(fs::file_size(f.files.player), 0u);
  EXPECT_EQ(fs::file_size(f.files.team), 0u);
  EXPECT_EQ(TrimView(f.settings.SettingsRecord.EncyclopediaNames[0]), "History");
}

// ---- the player-season search ----

std::vector<std::string> Column(const PlayerSearchResult& r, int c) {
  std::vector<std::string> cells;
  for (const auto& row : r.rows) cells.push_back(row[static_cast<std::size_t>(c)]);
  return cells;
}

TEST(EncyclopediaSearch, NameAndTeamFiltersAsTyped) {
  EncyclopediaFixture f;
  PlayerRecord blankTeam = Season("Ma Li", "Zed", 2000, 1);
  blankTeam.SeasonTeamAbbreviation = "   ";
  PlayerRecord chicago = Season("Mark", "Young", 2000, 2);
  chicago.SeasonTeamAbbreviation = "chi";
  f.Players({Season("Mary", "Able", 2000, 1), blankTeam, chicago, Season("Tom", "Ma", 2000, 1)});
  // Each case changes a fresh filter and lists the players expected. "ma " with its blank finds
  // "Ma Li" but not Mary or Mark, and "Mamm" does not find the surname "Ma". Once one team box is
  // filled, the empty ones match blank abbreviations; with all four empty, teams are not looked
  // at.
  struct Case {
    const char* name;
    std::function<void(PlayerSearchFilter&)> set;
    std::vector<std::string> players;
  } cases[] = {
      {"first name prefix in any case", [](PlayerSearchFilter& q) { q.firstName = "mA"; }, {"Able,Mary", "Young,Mark", "Zed,Ma Li"}},
      {"a typed blank is part of the prefix", [](PlayerSearchFilter& q) { q.firstName = "ma "; }, {"Zed,Ma Li"}},
      {"a name shorter than the prefix never matches", [](PlayerSearchFilter& q) { q.lastName = "Mamm"; }, {}},
      {"one box and three empty: the team and blank abbreviations",
       [](PlayerSearchFilter& q) { q.abbreviations = {"CHI", "", "", ""}; },
       {"Young,Mark", "Zed,Ma Li"}},
      {"all four empty: no team filter", [](PlayerSearchFilter&) {}, {"Able,Mary", "Ma,Tom", "Young,Mark", "Zed,Ma Li"}},
  };
  for (const Case& c : cases) {
    PlayerSearchFilter filter;
    c.set(filter);
    EXPECT_EQ(Column(f.Search(filter), 0), c.players) << c.name;
  }
}

TEST(EncyclopediaSearch, YearsMinimumsTypesAndSeasonKinds) {
  EncyclopediaFixture f;
  PlayerRecord playoff = Season("P", "Playoff", 2000, 1);
  // 99 is the value that sets this flag, and the draft flag below as well. A playoff record is
  // missing from every list here except Playoff Stats.
  playoff.EncyclopediaPlayoffFlag = 99;
  PlayerRecord college = Season("C", "College", 2001, 1);
  college.PlayerType = "C";
  PlayerRecord blankType = Season("B", "Blank", 2002, 1);
  // A blank type is treated like "P": it disappears when Pro is unticked.
  blankType.PlayerType = " ";
  PlayerRecord other = Season("O", "Other", 2003, 1);
  // "A" is neither Pro nor College, so neither box removes this record.
  other.PlayerType = "A";
  PlayerRecord draft = Season("D", "Draft", 2004, 1);
  draft.EncyclopediaDraftFlag = 99;
  // No games means the season is dropped from the ordinary list. Ratings shows it, until a minimum
  // average is asked for.
  PlayerRecord noGames = Season("N", "NoGames", 2005, 1, 0);
  // 82 games give 492 rebounds against 60 for the others. A minimum of 400 therefore finds this
  // record by its total, which no per-game figure would reach.
  PlayerRecord many = Season("M", "Many", 2006, 1, 82);
  f.Players({playoff, college, blankType, other, draft, noGames, many, Season("Z", "Deleted", 2007, 0)});
  struct Case {
    const char* name;
    std::function<void(PlayerSearchFilter&)> set;
    std::vector<std::string> players;
  } cases[] = {
      {"years from one to the same", [](PlayerSearchFilter& q) { q.startYear = "2001"; q.lastYear = "2001"; }, {"College,C"}},
      {"a season-list entry's suffix is read past", [](PlayerSearchFilter& q) { q.startYear = "2004 (Player)"; q.lastYear = "2004 (Player)"; },
       {"Draft,D"}},
      {"0, negative and words do not filter", [](PlayerSearchFilter& q) { q.startYear = "-5"; q.lastYear = "word"; },
       {"Blank,B", "College,C", "Draft,D", "Many,M", "Other,O"}},
      {"games minimum", [](PlayerSearchFilter& q) { q.games = "82"; }, {"Many,M"}},
      {"rebounds are season totals", [](PlayerSearchFilter& q) { q.rebounds = "400"; }, {"Many,M"}},
      {"Pro unticked drops P and blank types", [](PlayerSearchFilter& q) { q.pro = false; }, {"College,C", "Other,O"}},
      {"College unticked", [](PlayerSearchFilter& q) { q.college = false; }, {"Blank,B", "Draft,D", "Many,M", "Other,O"}},
      {"Draft ticked", [](PlayerSearchFilter& q) { q.draft = true; }, {"Draft,D"}},
      {"Playoff Stats lists only playoff records", [](PlayerSearchFilter& q) { q.list = PlayerList::PlayoffStats; }, {"Playoff,P"}},
      {"Ratings keeps seasons without games", [](PlayerSearchFilter& q) { q.list = PlayerList::Ratings; q.startYear = "2005"; q.lastYear = "2005"; },
       {"NoGames,N"}},
      {"Avg drops seasons without games in Ratings", [](PlayerSearchFilter& q) { q.list = PlayerList::Ratings; q.average = "1"; },
       {"Blank,B", "College,C", "Draft,D", "Many,M", "Other,O"}},
  };
  for (const Case& c : cases) {
    // A new filter for each case, so that one case's settings cannot carry over into the next.
    PlayerSearchFilter filter;
    c.set(filter);
    EXPECT_EQ(Column(f.Search(filter), 0), c.players) << c.name;
  }
}

TEST(EncyclopediaSearch, RowsTotalsLabelAndFoundNumbers) {
  EncyclopediaFixture f;
  PlayerRecord a = Season("Al", "Zeta", 2000, 1, 10);  // FGM 50 of 100
  PlayerRecord b = Season("Bo", "Alpha", 2001, 1, 20);
  b.Stats[0].FieldGoalsMade = 150;  // 150 of 200
  // Points are worked out from the made shots: 2 x 150 field goals, 10 more for the threes and 60
  // free throws make 370, or 18.5 a game over 20 games.
  b.Stats[0].ThreesMade = 10;
  b.Stats[0].ThreesAttempted = 20;
  b.SecondaryPosition = 0;
  // With no secondary position, the spot position follows the primary one: 1 and 5 print as
  // "PG-C".
  b.SpotPosition = 5;
  f.Players({a, b});
  const PlayerSearchResult r = f.Search({});
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.heads.size(), 25u);
  EXPECT_EQ(r.heads[6], "   FGM ");
  EXPECT_EQ(r.widths[5], 754);
  EXPECT_EQ(r.label, " 2 Records Found ");
  // Sorted by player; the found numbers stay in the order the rows were added.
  EXPECT_EQ(r.rows[0], (std::vector<std::string>{"Alpha,Bo", "2001", "BOS", "PG-C", "20", "600", "150", "200", ".750",
                                                 "60", "80", ".750", "10", "20", ".500", "0", "120", "0", "0", "0", "0",
                                                 "0", "0", "370", "18.5"}));
  // Alpha is the first row but record 2, so a row's place cannot be used to look up its record
  // number here.
  EXPECT_EQ(r.found.numbers, (std::vector<long long>{1, 2}));
  // The totals line: made over attempted, total points over total games.
  ASSERT_EQ(r.totals.size(), 25u);
  // Percentages and averages are worked out from the sums, not from the rows. The mean of .500 and
  // .750 would be .625, while 200 of 300 is .667.
  EXPECT_EQ(r.totals[0], "Total");
  EXPECT_EQ(r.totals[4], "30");
  EXPECT_EQ(r.totals[8], ".667");   // 200 / 300
  EXPECT_EQ(r.totals[23], "500");
  EXPECT_EQ(r.totals[24], "16.7");  // 500 / 30

  f.Players({a});
  EXPECT_EQ(f.Search({}).label, "  1 Record Found  ");
  PlayerSearchFilter none;
  none.lastName = "Nobody";
  const PlayerSearchResult empty = f.Search(none);
  EXPECT_EQ(empty.label, " No records found. ");
  EXPECT_TRUE(empty.totals.empty());
}

TEST(EncyclopediaSearch, StopsAtExactlyTenThousandRows) {
  EncyclopediaFixture f;
  std::vector<PlayerRecord> players;
  // One record more than the limit. It is the extra one that sets limitReached; a file that fills
  // the limit exactly is complete and must not set it.
  for (int k = 0; k < kPlayerSearchRowLimit + 1; ++k) players.push_back(Season("A", "P" + std::to_string(k), 2000, 1));
  f.Players(players);
  const PlayerSearchResult r = f.Search({});
  EXPECT_TRUE(r.limitReached);
  EXPECT_EQ(r.rows.size(), 10000u);
  EXPECT_EQ(r.found.Count(), 10000);
  EXPECT_EQ(r.label, " Maximum Of 10,000 Records Displayed ");
  EXPECT_TRUE(r.labelRed);
  players.pop_back();
  f.Players(players);
  EXPECT_FALSE(f.Search({}).limitReached);
}

TEST(EncyclopediaSearch, CareersSumFromTheirFirstQualifyingSeason) {
  EncyclopediaFixture f;
  std::vector<PlayerRecord> players;
  // Thirteen seasons of 82 games make 1066 games. Their 39,000 minutes are more than the 32,767 a
  // 16-bit field can hold, so the sums need a wider type than the record's own.
  for (int year = 1990; year < 2003; ++year) {
    PlayerRecord p = Season("Long", "Career", year, 1, 82);
    p.Stats[0].Minutes = 3000;  // 13 seasons: 39,000 minutes
    players.push_back(p);
  }
  PlayerRecord early = Season("Sam", "Later", 1980, 1, 1);
  early.PlayerType = "C";  // not listed with College unticked, summed once a later season qualifies
  // Put in front, so this is record 1. The long career takes records 2 to 14, and Sam's later
  // seasons are 15, 16 and 17.
  players.insert(players.begin(), early);
  players.push_back(Season("SAM", "LATER", 1981, 1, 2));
  players.push_back(Season("Sam", "Later", 1982, 1, 3));
  players.push_back(Season("Sam", "Later", 1983, 1, 4));
  f.Players(players);
  PlayerSearchFilter filter;
  filter.career = true;
  filter.college = false;
  const PlayerSearchResult r = f.Search(filter);
  ASSERT_EQ(Column(r, 0), (std::vector<std::string>{"Career,Long", "LATER,SAM", "Later,Sam"}));
  // A career has no single year or team: the year column gets no width, the team heading is blank
  // and the year cells stay empty.
  EXPECT_EQ(r.widths[1], 0);
  EXPECT_EQ(r.heads[2], "");
  EXPECT_EQ(r.rows[0][4], "1066");
  EXPECT_EQ(r.rows[0][5], "39000");
  // "SAM LATER" of 1981 qualifies first; the seasons after it are summed whatever their case.
  EXPECT_EQ(r.rows[1][4], "9");
  EXPECT_EQ(r.rows[1][1], "");
  // "Sam Later" of 1982 makes a row of its own (the Player texts differ in case), summed from there.
  EXPECT_EQ(r.rows[2][4], "7");
  // Each career is found under the record of its first qualifying season. Record 17 adds no
  // number, since its player text already has a row.
  EXPECT_EQ(r.found.numbers, (std::vector<long long>{2, 15, 16}));
}

TEST(EncyclopediaSearch, CareerMinimumsAndMigrationWrittenBack) {
  EncyclopediaFixture f;
  PlayerRecord old = Season("Old", "Timer", 1970, 1, 10);
  // An unmigrated record with an empty long name. It must be migrated before names are compared,
  // or the two seasons would not join into one career.
  old.LongNameFixMarker = 0;
  old.LastName = "";
  f.Players({old, Season("Old", "Timer", 1971, 1, 10), Season("Few", "Games", 1970, 1, 5)});
  PlayerSearchFilter filter;
  filter.career = true;
  // Neither season of 10 games reaches 20; their sum does. In career mode the minimum is held
  // against the career total.
  filter.games = "20";
  const PlayerSearchResult r = f.Search(filter);
  EXPECT_EQ(Column(r, 0), std::vector<std::string>{"Timer,Old"});
  EXPECT_EQ(r.rows[0][4], "20");
  EXPECT_EQ(r.label, "  1 Record Found  ");
  // The search is not read-only: a record migrated on the way is saved to the file, here with
  // marker 11 and its long name filled in.
  EXPECT_EQ(f.Player(1).LongNameFixMarker, 11);
  EXPECT_EQ(Trim(f.Player(1).LastName), "Timer");
}

TEST(EncyclopediaSearch, RatingsCells) {
  EncyclopediaFixture f;
  // The ratings sit on either side of the display limits. Offense is shown in tens, rounded and
  // capped: 94 gives 9, while 95 and 150 give 10. Passing is shown as it is up to 10, and 11
  // becomes "10+".
  auto rated = [](const std::string& last, int offense, int passing) {
    PlayerRecord p = Season("R", last, 2000, 1);
    p.OffenseRating = static_cast<std::uint8_t>(offense);
    p.PassingRating = static_cast<std::uint8_t>(passing);
    p.OffensiveReboundRating = 11;
    p.RealInsidePct = 55;
    return p;
  };
  f.Players({rated("A94", 94, 10), rated("B95", 95, 11), rated("C150", 150, 3)});
  PlayerSearchFilter filter;
  filter.list = PlayerList::Ratings;
  const PlayerSearchResult r = f.Search(filter);
  ASSERT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(r.heads.size(), 22u);
  EXPECT_EQ(r.heads[21], "Overall");
  EXPECT_EQ(Column(r, 4), (std::vector<std::string>{"9", "10", "10"}));
  EXPECT_EQ(Column(r, 10), (std::vector<std::string>{"10", "10+", "3"}));
  EXPECT_EQ(r.rows[0][15], "55");
  EXPECT_EQ(r.rows[0][19], "10+");
  // Ratings cannot be added up in a useful way, so this list has no totals line.
  EXPECT_TRUE(r.totals.empty());
}

TEST(EncyclopediaSearch, HeadingClicksAlternate) {
  // The second column tells number order from text order: as text, "10" and "100" would come
  // before "9".
  std::vector<std::vector<std::string>> rows = {{"b", "10"}, {"a", "9"}, {"c", "100"}};
  // The caller keeps the sort direction between clicks. It starts at 0, becomes 1 after an
  // ascending sort, and the next click on a heading reads it.
  int order = 0;
  SortFoundRows(rows, 1, order);
  EXPECT_EQ(rows[0][1], "9");
  EXPECT_EQ(order, 1);
  SortFoundRows(rows, 1, order);
  EXPECT_EQ(rows[0][1], "100");
  SortFoundRows(rows, 0, order);  // another column after a descending sort: ascending
  EXPECT_EQ(rows[0][0], "a");
}

// ---- adding seasons ----

struct SeasonFolder {
  fs::path folder;
  std::vector<PlayerRecord> players;
  // A full set of 720 slots, nearly all unused. A player's team number is a slot number from 1, so
  // team 5 is teams[4].
  std::vector<TeamRecord> teams = std::vector<TeamRecord>(720);
  bool playoff = false;
  void Write() {
    fs::create_directories(folder);
    SaveRecords(folder / "ZOPLAYER", 1500, players);
    SaveRecords(folder / "ZOTEAMS", 1500, teams);
    auto rules = std::make_unique<RulesRecord>();
    // The playoff mode is written together with its marker. The add reads it from the folder's
    // rules to decide whether players get the playoff flag.
    rules->PlayoffModeMarker = 99;
    rules->PlayoffMode = playoff ? 1 : 0;
    RecordFile(folder / "ZORULES", kRulesRecordLength).Write(1, *rules);
  }
};

SeasonFolder MakeSeason(const fs::path& folder, int year, bool playoff) {
  SeasonFolder s;
  s.folder = folder;
  s.playoff = playoff;
  s.teams[0] = TeamSeason("Boston", "BOS", year);
  s.teams[4] = TeamSeason("Draftees", "DRF", year);
  s.teams[4].DraftType = "D";
  s.teams[6] = TeamSeason("Nowhere", "   ", year);  // blank: the city's first letters
  // Season gives every player the abbreviation "BOS", so any other text in the encyclopedia was
  // set by the add. Teams 999 and 1005 become "FA ", the draft team gives "DRF" and the blank team
  // 7 gives "Now" from its city.
  s.players = {Season("A", "Free", year, 999), Season("B", "Released", year, 1005), Season("C", "Drafted", year, 5),
               Season("D", "Boston", year, 1), Season("E", "Blank", year, 7)};
  PlayerRecord old = Season("F", "Abcdefgh-Ijklmn", year, 1);
  old.LongNameFixMarker = 0;
  old.LastName = "";
  s.players.push_back(old);
  s.Write();
  return s;
}

TEST(EncyclopediaAdd, PlayersGetTheirSeasonMarksAndTeamsGoAsTheyWere) {
  EncyclopediaFixture f;
  const fs::path seasons = DataRoot() / "Seasons";
  MakeSeason(seasons / "2000 League", 2000, false);
  MakeSeason(seasons / "2001 Playoffs", 2001, true);
  auto bytesOf = [](const fs::path& folder) {
    return Bytes(folder / "ZOPLAYER") + Bytes(folder / "ZOTEAMS") + Bytes(folder / "ZORULES");
  };
  // Taken before the add. The season folders are sources and must stay as they are, even though
  // their players are migrated and marked on the way into the encyclopedia.
  const std::string sources = bytesOf(seasons / "2000 League") + bytesOf(seasons / "2001 Playoffs");
  EXPECT_EQ(SeasonFolderNames(seasons), (std::vector<std::string>{"2000 League", "2001 Playoffs"}));

  ScriptedPrompt prompt;
  prompt.answers = {true};
  // The three flags after the folders are: add players, add teams, and empty the encyclopedia
  // first.
  AddSeasonsRequest request{{seasons / "2000 League", seasons / "2001 Playoffs"}, true, true, false};
  const AddSeasonsResult r = AddDataToEncyclopedia(prompt, f.files, request, {{"Abcdefgh-Ijklmn", "opq"}});
  EXPECT_TRUE(r.added);
  EXPECT_EQ(prompt.asked, std::vector<std::string>{
                              "Add PLAYER and TEAM data to the encyclopedia History? | Confirm Data Addition."});
  EXPECT_EQ(prompt.told, std::vector<std::string>{"Encyclopedia Update Complete! | Encyclopedia Update Complete!"});
  EXPECT_EQ(bytesOf(seasons / "2000 League") + bytesOf(seasons / "2001 Playoffs"), sources);

  ASSERT_EQ(EncyclopediaRecordCount(f.files.player), 12);
  struct Expect {
    const char* abbreviation;
    int draft;
  } expect[] = {{"FA ", 0}, {"FA ", 0}, {"DRF", 99}, {"BOS", 0}, {"Now", 0}, {"BOS", 0}};
  for (int k = 0; k < 12; ++k) {
    const PlayerRecord p = f.Player(k + 1);
    SCOPED_TRACE(k);
    EXPECT_EQ(p.SeasonYear, k < 6 ? 2000 : 2001);  // folder 1's players, then folder 2's
    EXPECT_EQ(p.SeasonTeamAbbreviation, expect[k % 6].abbreviation);
    EXPECT_EQ(p.EncyclopediaDraftFlag, expect[k % 6].draft);
    // The first folder has playoff mode off and the second has it on, so the flag follows the
    // folder and not the player.
    EXPECT_EQ(p.EncyclopediaPlayoffFlag, k < 6 ? 0 : 99);
    EXPECT_EQ(p.LongNameFixMarker, 11);
  }
  EXPECT_EQ(Trim(f.Player(6).LastName), "Abcdefgh-Ijklmnopq");
  EXPECT_EQ(f.Player(2).TeamNumber, 1005);  // every other field as read

  // Unused slots are skipped; the team records are the season's bytes.
  ASSERT_EQ(EncyclopediaRecordCount(f.files.team), 6);
  const std::string teams = Bytes(f.files.team);
  const std::string source = Bytes(seasons / "2000 League" / "ZOTEAMS");
  EXPECT_EQ(teams.substr(0, 1500), source.substr(0, 1500));
  // Slot 5 starts at 4 x 1500 in the season's file but is the second team in the encyclopedia,
  // since the unused slots between were left out.
  EXPECT_EQ(teams.substr(1500, 1500), source.substr(4 * 1500, 1500));
  EXPECT_EQ(teams.substr(3000, 1500), source.substr(6 * 1500, 1500));
  // Each folder has three used slots, so record 4 is the first team of the second season.
  EXPECT_EQ(RecordFile(f.files.team, 1500).Read<TeamRecord>(4).SeasonYear, 2001);

  EncyclopediaMarks marks;
  BuildEncyclopediaMarks(f.files, marks);
  EXPECT_EQ(SeasonsPresentEntries(marks),
            (std::vector<std::string>{"2000 (Player and Team)", "2001 (Player and Team)"}));
}

TEST(EncyclopediaAdd, RefusalsAndTheEmptyingQuestion) {
  EncyclopediaFixture f;
  const fs::path season = DataRoot() / "Seasons" / "2000";
  MakeSeason(season, 2000, false);
  f.Players({Season("Kept", "Player", 1990, 1)});
  const std::string before = Bytes(f.files.player);
  {
    ScriptedPrompt prompt;
    AddDataToEncyclopedia(prompt, f.files, {{}, true, true, false}, {});
    EXPECT_EQ(prompt.told, std::vector<std::string>{
                               "You must select at least one season folder. | You must select at least one season folder."});
    // A folder is chosen but neither kind of data. This is refused before any question, even with
    // emptying asked for.
    AddDataToEncyclopedia(prompt, f.files, {{season}, false, false, true}, {});
    EXPECT_EQ(prompt.told.back(), "You must select player data, team data, or both! | Invalid Choice!");
    EXPECT_TRUE(prompt.asked.empty());
  }
  {
    ScriptedPrompt prompt;
    prompt.answers = {true, false};  // No to the emptying adds nothing
    EXPECT_FALSE(AddDataToEncyclopedia(prompt, f.files, {{season}, false, true, true}, {}).added);
    EXPECT_EQ(prompt.asked, (std::vector<std::string>{"Add TEAM data to the encyclopedia History? | Confirm Data Addition.",
                                                      "Delete Current Encyclopedia? | Please Confirm! | critical"}));
    EXPECT_EQ(Bytes(f.files.player), before);
    // After a No the team file must not even have been created; an empty one would show that work
    // had begun.
    EXPECT_FALSE(fs::exists(f.files.team));
  }
  {
    // Yes empties both files, whatever is added.
    ScriptedPrompt prompt;
    prompt.answers = {true, true};
    const AddSeasonsResult r = AddDataToEncyclopedia(prompt, f.files, {{season}, false, true, true}, {});
    EXPECT_TRUE(r.emptied);
    // Just team data was asked for, yet the player file is emptied as well: the question is about
    // the encyclopedia as a whole.
    EXPECT_EQ(fs::file_size(f.files.player), 0u);
    EXPECT_EQ(EncyclopediaRecordCount(f.files.team), 3);
  }
}

TEST(EncyclopediaAdd, AFailedSeasonLeavesTheSeasonsBeforeIt) {
  EncyclopediaFixture f;
  const fs::path seasons = DataRoot() / "Seasons";
  MakeSeason(seasons / "A", 2000, false);
  MakeSeason(seasons / "B", 2001, false);
  int appends = 0;
  UpkeepOptions options;
  options.beforeWrite = [&](const fs::path&) {
    // With players alone there is one append for each folder, so the second call is the one for
    // season B.
    if (++appends == 2) throw FileError("disk full");
  };
  ScriptedPrompt prompt;
  prompt.answers = {true};
  const AddSeasonsResult r = AddDataToEncyclopedia(prompt, f.files, {{seasons / "A", seasons / "B"}, true, false, false},
                                                   {}, options);
  // Season A counts as added. The one message names the folder that failed, and the completion
  // message is not shown.
  EXPECT_EQ(r.playerSeasons, 1);
  ASSERT_EQ(prompt.told.size(), 1u);
  EXPECT_NE(prompt.told[0].find("The season B could not be added"), std::string::npos);
  EXPECT_EQ(EncyclopediaRecordCount(f.files.player), 6);
  // The size is checked as well as the count, since a partly written record from season B could go
  // unnoticed in a count alone.
  EXPECT_EQ(fs::file_size(f.files.player), 6u * 1500u);
}

TEST(EncyclopediaAdd, AppendsAfterALastRecordWithoutItsSpareByte) {
  EncyclopediaFixture f;
  f.Players({Season("Kept", "Player", 1990, 1)});
  // The last record lacks its final byte. Appending straight at the end would start every new
  // record one byte early, so the gap has to be filled first.
  fs::resize_file(f.files.player, 1499);
  const fs::path season = DataRoot() / "Seasons" / "2000";
  MakeSeason(season, 2000, false);
  ScriptedPrompt prompt;
  prompt.answers = {true};
  AddDataToEncyclopedia(prompt, f.files, {{season}, true, false, false}, {});
  // The kept record and the season's six players, each 1500 bytes. Reading records 1 and 2 below
  // shows that both sides of the join line up.
  EXPECT_EQ(fs::file_size(f.files.player), 7u * 1500u);
  EXPECT_EQ(f.Player(1).SeasonYear, 1990);
  EXPECT_EQ(f.Player(2).SeasonYear, 2000);
}

}  // namespace
}  // namespace zo
