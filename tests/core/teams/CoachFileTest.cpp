/*
 * Takes the coach file from one end to the other: player settings in a RosterBlock are gathered
 * into a GamePlanRecord, written to disk, read back and applied to a block. A player holds the
 * position he plays at a given minute, while the record holds the slot that fills a position, so
 * export and import turn the same data round in opposite directions. BuildExportCoach works on the
 * plan as it finds it, so values left from earlier matter. Import is also fed wrong lengths and
 * entries out of range. File naming and the mail are tested without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/AddressBook.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/RosterBlock.h"
#include "season/GameMail.h"
#include "support/TestEnv.h"
#include "teams/CoachFile.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Callers write `At(3 - 1)` to keep the one-based number readable while the arrays count from 0.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

struct CoachFixture : ::testing::Test {
  std::unique_ptr<RosterBlock> owned = std::make_unique<RosterBlock>();
  RosterBlock& block = *owned;
  GamePlanRecord plan;

  // Returns the slot's own record, so calling it again for the same slot adds nobody: it resets
  // the team and last name and leaves the other settings alone.
  PlayerRecord& Add(int slot, int team = 4) {
    PlayerRecord& p = block[slot];
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.LastName = "Player" + std::to_string(slot);
    return p;
  }
  std::vector<std::uint8_t> Bytes() const { return EncodeRecord(plan); }
};

TEST_F(CoachFixture, ExportPlacesEachPlayersChoicesAtTheirOffsets) {
  PlayerRecord& seven = Add(7);
  // The player's grid is indexed by minute and period and holds a position; the plan is indexed by
  // position, minute and period and holds a slot.
  seven.RotationGrid[At(3 - 1)][At(2 - 1)] = 1;  // "  PG", minute 3 of the second period
  PlayerRecord& twelve = Add(12);
  twelve.DepthChart[At(5 - 1)] = 6;  // starts at center
  twelve.DontPlayInBlowouts = 1;
  twelve.PlayAtCrunchTime = 1;
  twelve.DontPlayWhenTired = 1;
  twelve.OffensePreferences[0] = 3;
  twelve.SpecialLineups[9] = 4;
  twelve.PlayablePositions[4] = 1;
  twelve.InactiveStatus = 99;
  block.DailyRecords[At(12)].InactiveDates[0] = 315;
  Add(13).PlayAtCrunchTime = 1;  // found nowhere: the copy block holds not-in-blowouts
  BuildExportCoach(plan, block, 4);
  const std::vector<std::uint8_t> b = Bytes();
  ASSERT_GE(b.size(), 10014u);
  EXPECT_EQ(b[2], 4);      // the exporting team
  EXPECT_EQ(b[67], 7);     // position 1, minute 3, period 2
  // The last of the 6 x 5 depth entries. The next array begins right behind it, with slot 1 at 555
  // + 30 + 1 = 586.
  EXPECT_EQ(b[585], 12);   // depth 6 at center
  EXPECT_EQ(b[3 + 12], 99);  // inactive status
  // The offsets below follow base + 30 x entry + slot, both counted from 1. Lineup 10 of slot 12
  // is 3191 + 300 + 12, and playable position 5 is 3492 + 150 + 12.
  EXPECT_EQ(b[555 + 30 + 12], 3);          // offense preference 1
  EXPECT_EQ(b[3191 + 300 + 12], 4);        // lineup 10
  EXPECT_EQ(b[3492 + 150 + 12], 1);        // playable position 5
  EXPECT_EQ(b[3702 + 12], 1);              // not in blowouts ...
  EXPECT_EQ(b[3774 + 12], 1);              // ... and its copy
  EXPECT_EQ(b[3834 + 12], 1);              // not when tired
  EXPECT_EQ(b[3804 + 12], 0);              // crunch-time play is not carried
  EXPECT_EQ(b[3774 + 13], 0);
  // Two bytes a date and 30 slots an entry make the 60. The low byte comes first: 315 is stored as
  // 59 and then 1, since 59 + 256 = 315.
  const int dateAt = 3952 + 60 + 2 * 12;   // entry 1 of slot 12, 16-bit
  EXPECT_EQ(b[At(dateAt)] | (b[At(dateAt + 1)] << 8), 315);
  std::size_t ones = 0;  // the crunch-time flag appears nowhere beyond the two flags set above
  for (int o = 3703; o <= 3864; ++o) ones += b[At(o)] == 1;
  // The three are slot 12's blowout flag, its copy and the tired flag, at 3714, 3786 and 3846. A
  // fourth would mean that crunch-time play of slot 12 or 13 had leaked into the record.
  EXPECT_EQ(ones, 3u);
}

TEST_F(CoachFixture, ExportClearsPlansAndSkipsOtherTeamsPreferences) {
  // Leftovers of an earlier plan. Rotation and depth are emptied before they are filled, while the
  // per-slot arrays are written for the team's own players and otherwise keep what they had.
  plan.RotationSlots[2][5][0] = 9;
  plan.DepthChartSlots[0][0] = 9;
  plan.ExportPreferredMinutes[At(3 - 1)] = 44;  // slot 3 is not the team's: kept
  Add(3, 5).PreferredMinutes = 20;
  Add(3, 5).RotationGrid[0][0] = 2;
  Add(5).PreferredMinutes = 30;
  Add(6).DepthChart[0] = 6;  // two starters at PG: the higher slot is kept
  BuildExportCoach(plan, block, 4);
  EXPECT_EQ(plan.RotationSlots[2][5][0], 0);
  EXPECT_EQ(plan.RotationSlots[1][0][0], 0);  // slot 3 plays for another team
  EXPECT_EQ(plan.ExportPreferredMinutes[At(3 - 1)], 44);
  EXPECT_EQ(plan.ExportPreferredMinutes[At(5 - 1)], 30);
  // Slots 6 and 9 now both claim depth 6 at position 1, an entry with room for one slot, and 9
  // takes it.
  Add(9).DepthChart[0] = 6;
  BuildExportCoach(plan, block, 4);
  EXPECT_EQ(plan.DepthChartSlots[5][0], 9);
  EXPECT_EQ(plan.DepthChartSlots[0][0], 0);
  const auto first = Bytes();
  BuildExportCoach(plan, block, 4);
  EXPECT_EQ(Bytes(), first);  // two exports of an unchanged team are identical
}

// The city is trimmed and put in capitals, the folder keeps its case, and the date runs month,
// day, year. Slashes, colons and the dots of ".." drop out of both parts, so the result cannot
// name another folder.
TEST(CoachFileName, NamesTheLeagueCityAndDateAndStaysAPlainName) {
  struct Case {
    const char* folder;
    const char* city;
    const char* want;
  } cases[] = {
      {"Season2024", "Boston              ", "Season2024 BOSTON Coach 03-15-2025.coa"},
      {"Season2024", "A/../B", "Season2024 AB Coach 03-15-2025.coa"},
      {"..\\up", "C:\\x", "up CX Coach 03-15-2025.coa"},
  };
  for (const Case& c : cases) EXPECT_EQ(CoachFileName(c.folder, c.city, {2025, 3, 15}), c.want) << c.city;
}

TEST_F(CoachFixture, FileRoundTripGivesTheBlockBack) {
  // Slots 2, 7 and 12 all land on index 2 of the depth chart, but at depths 3, 2 and 1, and in the
  // rotation they use different minutes. Two players sharing an entry would lose one of them on
  // export and break the comparison below.
  for (int s : {2, 7, 12}) {
    PlayerRecord& p = Add(s);
    p.RotationGrid[At(s % 20)][At(s % 5)] = static_cast<std::uint8_t>(1 + s % 5);
    p.DepthChart[At(s % 5)] = static_cast<std::uint8_t>(1 + s % 6);
    p.PlayablePositions[At(s % 5)] = 1;
    p.OffensePreferences[At(s % 5)] = 2;
    p.SpecialLineups[At(s % 10)] = 3;
    p.PreferredMinutes = static_cast<std::uint8_t>(s + 10);
    p.DontPlayAtCrunchTime = 1;
    p.InactiveStatus = s == 7 ? 99 : 0;
    block.DailyRecords[At(s)].InactiveDates[At(s)] = static_cast<std::int16_t>(300 + s);
  }
  BuildExportCoach(plan, block, 4);
  const fs::path file = test::FreshFolder("coach") / "x.coa";
  ASSERT_TRUE(fs::exists(file.parent_path()));
  SaveWholeFile(file, std::string(20000, 'z'));  // a longer old file leaves no tail
  WriteCoachFile(file, plan);
  // The size is that of the record's file, although 20000 bytes stood there before.
  EXPECT_EQ(fs::file_size(file), GamePlanRecord::kFileLength);
  GamePlanRecord read;
  ASSERT_TRUE(ReadCoachFile(file, read));
  // Comparing the encoded bytes covers the record's stored fields at once, without naming them.
  EXPECT_EQ(EncodeRecord(read), EncodeRecord(plan));

  auto fresh = std::make_unique<RosterBlock>();
  // The target block starts with the team numbers and no settings, so what the comparison finds
  // there came through the file.
  for (int s : {2, 7, 12}) (*fresh)[s].TeamNumber = 4;
  (*fresh)[7].RotationGrid[19][4] = 3;  // an entry the file does not hold goes
  ApplyImportedCoach(read, *fresh, 4);
  for (int s : {2, 7, 12}) {
    const PlayerRecord& a = block[s];
    const PlayerRecord& b = (*fresh)[s];
    EXPECT_EQ(a.RotationGrid, b.RotationGrid) << s;
    EXPECT_EQ(a.DepthChart, b.DepthChart) << s;
    EXPECT_EQ(a.PlayablePositions, b.PlayablePositions) << s;
    EXPECT_EQ(a.OffensePreferences, b.OffensePreferences) << s;
    EXPECT_EQ(a.SpecialLineups, b.SpecialLineups) << s;
    EXPECT_EQ(a.PreferredMinutes, b.PreferredMinutes) << s;
    EXPECT_EQ(a.DontPlayAtCrunchTime, b.DontPlayAtCrunchTime) << s;
    EXPECT_EQ(a.InactiveStatus, b.InactiveStatus) << s;
    EXPECT_EQ(block.DailyRecords[At(s)].InactiveDates, fresh->DailyRecords[At(s)].InactiveDates) << s;
  }
}

TEST_F(CoachFixture, ImportIgnoresShortFilesAndOutOfRangeEntries) {
  const fs::path folder = test::FreshFolder("coachbad");
  GamePlanRecord read;
  read.ExportTeamNumber = 77;
  // Both neighbours of the full length, 14999 and 15001, fail like the empty file. A failed read
  // must leave the caller's record as it was, which the 77 shows.
  for (std::size_t size : {0u, 100u, 14999u, 15001u}) {
    SaveWholeFile(folder / "short.coa", std::string(size, '\x01'));
    EXPECT_FALSE(ReadCoachFile(folder / "short.coa", read)) << size;
    EXPECT_EQ(read.ExportTeamNumber, 77);
  }
  PlayerRecord& p = Add(3);
  p.RotationGrid[0][0] = 2;
  p.SpecialLineups[0] = 1;
  p.PlayablePositions[0] = 1;
  p.DontPlayWhenTired = 1;
  block.DailyRecords[3].InactiveDates[0] = 201;
  // An otherwise empty plan. Index 2 of the per-slot arrays is slot 3, the player set up above, so
  // each bad entry is aimed at a value he already has.
  GamePlanRecord bad;
  bad.RotationSlots[0][0][0] = 40;   // slot 40
  bad.RotationSlots[0][1][0] = 31;   // the block's spare slot 31 is no roster slot
  block[31].TeamNumber = 4;
  bad.DepthChartSlots[0][0] = 31;
  bad.ExportSpecialLineups[0][2] = 9;     // position 9
  bad.ExportPlayablePositions[0][2] = 9;  // not a flag
  bad.ExportDontPlayWhenTired[2] = 2;
  bad.ExportOffensePreferences[0][2] = 9;
  bad.ExportInactiveStatus[2] = 9;
  bad.DailyInactiveDates[0][2] = 1399;    // no month 13
  ApplyImportedCoach(bad, block, 4);
  // A bad per-slot entry leaves the player's old value standing. Rotation and depth differ: they
  // are replaced as a whole, so an entry that is dropped leaves a zero.
  EXPECT_EQ(p.SpecialLineups[0], 1);
  EXPECT_EQ(p.PlayablePositions[0], 1);
  EXPECT_EQ(p.DontPlayWhenTired, 1);
  EXPECT_EQ(p.OffensePreferences[0], 0);
  EXPECT_EQ(p.InactiveStatus, 0);
  EXPECT_EQ(block.DailyRecords[3].InactiveDates[0], 201);
  EXPECT_EQ(p.RotationGrid[0][0], 0);  // the plan places nobody: the team's plan is cleared
  EXPECT_EQ(block[31].RotationGrid[1][0], 0);
  for (int s = 1; s <= 30; ++s) EXPECT_EQ(block[s].DepthChart[0], 0) << s;
}

TEST(CoachMail, UsableMembersOnly) {
  AddressBookRecord book;
  const auto member = [&](int k, int inUse, const char* name, const char* email) {
    book.InUse[At(k)] = static_cast<std::uint8_t>(inUse);
    book.Names[At(k)] = name;
    book.Emails[At(k)] = email;
  };
  EXPECT_TRUE(CoachMailRecipients(book).empty());
  member(1, 1, " Al ", "al@example.org");       // name too short
  member(2, 0, "Bob", "bob@example.org");       // not in use
  member(3, 1, "Cy Young", "  c@x.y  ");        // address too short
  member(4, 1, "Dee", " dee@x.org ");
  member(50, 1, "Eve", "eve@x.org");
  EXPECT_EQ(CoachMailRecipients(book), (std::vector<std::string>{"dee@x.org", "eve@x.org"}));
  const MailMessage m = CoachMail("Boston   ", "/x/L BOSTON Coach 03-15-2025.coa", {"dee@x.org"});
  EXPECT_EQ(m.Attachment, "/x/L BOSTON Coach 03-15-2025.coa");
  EXPECT_EQ(m.Recipients.size(), 1u);
  EXPECT_NE(m.Subject.find("Boston"), std::string::npos);
}

}  // namespace
