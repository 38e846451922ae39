/*
 * Checks how a schedule is read from its file into the league's table and written back: the
 * 200-byte record, the counting of games, years and game types, the filter and order of a save,
 * the backup, and failing writes. The helpers at the top build records byte by byte, so the layout
 * is checked against fixed offsets and not against the encoder itself. Load and save work on the
 * same league, and several tests depend on that order: a load sets the schedule year with which
 * the next save stamps its games. The last two tests compare saves with an encoding made from
 * scratch by FreshSaveBytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "data/ScheduleTables.h"
#include "ScheduleTestKit.h"

using namespace zo;
using namespace zo::test;

namespace {

// Stores the low byte first, as the file does: 2023 is 0x07E7 and becomes E7 07. The caller keeps
// at + 1 inside the record.
void PutI16(std::string& bytes, std::size_t at, int v) {
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Writes just the letters, with no terminator and no padding; the rest of the field keeps the
// spaces the record began with. The text has to fit its field, or it runs into the next one.
void PutText(std::string& bytes, std::size_t at, const std::string& text) { std::memcpy(&bytes[at], text.data(), text.size()); }

// One record of the file built byte by byte, every field holding something of its own.
std::string RawGame(int month, int day, int visitor, int home, const std::string& leader) {
  std::string b(200, ' ');
  // The two old one-byte team numbers must be zeroed, since a space left there would read as team
  // 32.
  b[0] = 0;
  b[1] = 0;
  PutText(b, 2, "HC");
  b[4] = static_cast<char>(month);
  b[5] = static_cast<char>(day);
  PutI16(b, 6, 2023);
  PutText(b, 8, "12/01/2023");
  PutText(b, 20, leader);
  PutText(b, 40, "Moss 14");
  PutText(b, 60, "Quill 11");
  PutText(b, 80, "P");
  PutI16(b, 81, 101);
  PutI16(b, 83, 99);
  // Both win-loss texts are 7 characters wide, so the second starts at 85 + 7 = 92.
  PutText(b, 85, " 12-3  ");
  PutText(b, 92, "  3-12 ");
  PutText(b, 99, "BOX17.BOX");
  PutI16(b, 114, visitor);
  PutI16(b, 116, home);
  b[118] = 1;
  PutText(b, 119, "N");
  b[120] = 1;
  PutText(b, 121, "Vane 4");
  PutText(b, 141, "Holt 3");
  PutText(b, 161, "X");
  // The totals go up to 25 * 7 = 175, past 127, so reading the bytes as signed would show.
  for (int k = 0; k < 26; ++k) b[static_cast<std::size_t>(162 + k)] = static_cast<char>(k * 7);
  PutText(b, 188, "R");
  // 11 characters from 189 on fill the record up to its last byte, 199.
  PutText(b, 189, "reserved 11");
  return b;
}

fs::path LeagueFile(const League& league, const char* name) { return fs::path(league.LeagueFolder) / name; }

}  // namespace

// Pins each field to its byte position. A field added, widened or moved shifts those behind it,
// and existing schedule files would then be misread even if load and save still agreed with each
// other.
TEST(ScheduleGameRecord, Layout) {
  auto layout = LayoutOf<ScheduleGameRecord>();
  const std::pair<const char*, long long> offsets[] = {
      {"LegacyTeams", 0},  {"CoachTypes", 2},   {"Month", 4},          {"Day", 5},
      {"Year", 6},         {"SavedDate", 8},    {"PointsLeader", 20},  {"ReboundsLeader", 40},
      {"AssistsLeader", 60}, {"Status", 80},    {"Scores", 81},        {"WinLossRecords", 85},
      {"BoxFileName", 99}, {"Teams", 114},      {"NeutralCourt", 118}, {"PlayoffGame", 119},
      {"Overtime", 120},   {"StealsLeader", 121}, {"BlocksLeader", 141}, {"ReservedCode", 161},
      {"TeamTotals", 162}, {"GameType", 188},   {"ReservedText", 189}};
  for (auto [name, at] : offsets) EXPECT_EQ(layout.Offset(name), at) << name;
  EXPECT_EQ(RecordBytes<ScheduleGameRecord>(), 200u);
}

TEST(Schedule, FileBytesComeBackUnchangedThroughLoadAndSave) {
  auto league = ScheduleLeague(4);
  // Byte E9 is an accented letter of the file's one-byte code page. It becomes UTF-8 in memory and
  // has to turn back into a single byte on saving. Both records carry the year 2023 and teams
  // 1..4, so neither the year stamp nor the team filter of the save alters them.
  const std::string bytes = RawGame(11, 14, 3, 1, "Andr\xE9 31") + RawGame(12, 2, 2, 4, "Lind 22");
  WriteFileBytes(LeagueFile(*league, "Sked.skd"), bytes);
  SeededRandom rng(1);
  EXPECT_TRUE(LoadSchedule(*league, rng).empty());

  ASSERT_EQ(league->ScheduleCount, 2);
  const ScheduleGameRecord& g = league->ScheduleTable[1];
  EXPECT_EQ(g.Month, 11);
  EXPECT_EQ(g.Day, 14);
  EXPECT_EQ(g.Year, 2023);
  EXPECT_EQ(Trim(g.PointsLeader), "André 31");
  EXPECT_EQ(g.Scores[0], 101);
  EXPECT_EQ(g.Scores[1], 99);
  EXPECT_EQ(g.Teams[0], 3);
  EXPECT_EQ(g.Teams[1], 1);
  EXPECT_EQ(g.NeutralCourt, 1);
  EXPECT_EQ(g.TeamTotals[25], 25 * 7);
  EXPECT_EQ(g.ReservedText, "reserved 11");
  EXPECT_EQ(league->ScheduleYear, 2023);

  EXPECT_TRUE(SaveSchedule(*league, rng).empty());
  EXPECT_EQ(FileBytes(LeagueFile(*league, "Sked.skd")), bytes);
  // SKED is the backup, written with the same bytes as the schedule.
  EXPECT_EQ(FileBytes(LeagueFile(*league, "SKED")), bytes);
}

// A tail of 50 bytes behind the last whole record counts as one more game and a tail of 49 does
// not: 249 bytes are 1 game, 250 are 2. A year outside 1900..2100, or no game at all, gives 2000.
TEST(Schedule, CountAndYearRules) {
  struct Case {
    std::size_t length;
    int year;
    int count;
    int scheduleYear;
  };
  const Case cases[] = {{0, 0, 0, 2000},      {249, 1899, 1, 2000}, {250, 2101, 2, 2000},
                        {200, 1900, 1, 1900}, {200, 2100, 1, 2100}};
  for (const auto& c : cases) {
    auto league = ScheduleLeague(2);
    league->RulesRecord.ScheduleFile = "games.skd";
    auto g = SkedGame(11, 1, 1, 2);
    g.Year = static_cast<std::int16_t>(c.year);
    auto one = EncodeRecord(g);
    std::string bytes(one.begin(), one.end());
    // Cuts the record short or pads it with spaces to reach the length under test.
    bytes.resize(c.length, ' ');
    WriteFileBytes(LeagueFile(*league, "games.skd"), bytes);
    SeededRandom rng(1);
    LoadSchedule(*league, rng);
    EXPECT_EQ(league->ScheduleCount, c.count) << c.length;
    EXPECT_EQ(league->ScheduleYear, c.scheduleYear) << c.year;
  }
}

// Only a backup whose games are all between the league's teams (as its team file holds them) is
// this league's: one of another league's teams is left as it is.
TEST(Schedule, EmptyDefaultScheduleRestoredFromBackup) {
  // backupLength cuts the backup record, and home is the home team of its single game. The backup
  // is used only for the default name, compared without regard to case or outer spaces, and only
  // from 51 bytes up. Team 9 is not in this league of four, while 999 stands for a team still to
  // be decided and is accepted.
  struct Case {
    const char* name;
    std::size_t backupLength;
    bool restored;
    int home = 4;
  };
  const Case cases[] = {{"  SKED.skd ", 51, true},   {"sked.SKD", 200, true},      {"Sked.skd", 50, false},
                        {"Other.skd", 200, false},   {"Sked.skd", 200, false, 9}, {"Sked.skd", 200, true, 999}};
  for (const auto& c : cases) {
    auto league = ScheduleLeague(4);
    const std::vector<TeamRecord> teams(league->TeamTable.begin() + 1, league->TeamTable.begin() + 1 + kLeagueTeamSlots);
    const std::vector<std::uint8_t> teamBytes = EncodeRecords(teams, TeamRecord::kFileLength);
    // The backup's teams are compared with the team file, so it has to be on disk before the load.
    WriteFileBytes(LeagueFile(*league, "ZOTEAMS"), std::string(teamBytes.begin(), teamBytes.end()));
    league->RulesRecord.ScheduleFile = c.name;
    auto g = EncodeRecord(SkedGame(12, 1, 3, c.home));
    const std::string backup(g.begin(), g.begin() + static_cast<long>(c.backupLength));
    WriteFileBytes(LeagueFile(*league, "SKED"), backup);
    // 49 bytes are too few to count as a game, so the schedule is taken as empty although the file
    // is there.
    WriteFileBytes(LeagueFile(*league, Trim(c.name).c_str()), std::string(49, ' '));
    SeededRandom rng(1);
    LoadSchedule(*league, rng);
    EXPECT_EQ(league->ScheduleCount, c.restored ? 1 : 0) << c.name << " " << c.backupLength << " home " << c.home;
    if (c.restored) {
      // The backup's bytes are put back unchanged, even where they are shorter than a whole
      // record.
      EXPECT_EQ(FileBytes(ScheduleFilePath(*league)), backup) << c.name;
    }
  }
}

TEST(Schedule, OldOneByteTeamNumbersMoveIntoTeams) {
  auto league = ScheduleLeague(12);
  auto old = SkedGame(8, 3, 0, 0);
  // Both wide team numbers are 0 and the game is known only by its one-byte numbers, 7 and 12.
  old.LegacyTeams = {7, 12};
  WriteGames(LeagueFile(*league, "Sked.skd"), {SkedGame(10, 20, 1, 2), old});
  SeededRandom rng(1);
  LoadSchedule(*league, rng);
  ASSERT_EQ(league->ScheduleCount, 2);
  EXPECT_EQ(league->ScheduleTable[2].Teams[0], 7);
  EXPECT_EQ(league->ScheduleTable[2].Teams[1], 12);
  // The old numbers are cleared once moved, so a second load would not move them again over later
  // changes.
  EXPECT_EQ(league->ScheduleTable[2].LegacyTeams[0], 0);
  EXPECT_EQ(league->ScheduleTable[2].LegacyTeams[1], 0);
  // Set by the game on 3 August; no game is in September.
  EXPECT_EQ(league->ScheduleHasAugust, 1);
  EXPECT_EQ(league->ScheduleHasSeptember, 0);
  // The next save writes the new layout.
  SaveSchedule(*league, rng);
  auto saved = FileGames(ScheduleFilePath(*league));
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1].LegacyTeams[0], 0);
  EXPECT_EQ(saved[1].Teams[1], 12);
}

TEST(Schedule, GameTypesFromTheCalendar) {
  auto league = ScheduleLeague(6);
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  // The calendar is addressed by month and day. A known letter decides the type of a game on that
  // date; a blank or an unknown one makes it "R".
  cal.GameType(12, 25) = "C";
  cal.GameType(1, 5) = " ";
  cal.GameType(2, 1) = "X";
  cal.GameType(3, 3) = "L";
  auto undated = SkedGame(0, 0, 1, 2);
  undated.GameType = "Q";
  // A game that still carries the final's letter but is now on a date the calendar does not give
  // to the final.
  auto movedFinal = SkedGame(11, 9, 5, 6, "U", "C");
  movedFinal.NeutralCourt = 1;
  // The letters in the file differ from the calendar's on purpose, so a load that merely kept them
  // would fail. The games become table entries 1..6 in this order.
  WriteGames(LeagueFile(*league, "Sked.skd"),
             {SkedGame(12, 25, 1, 2, "U", "R"), SkedGame(1, 5, 3, 4, "U", "P"), SkedGame(2, 1, 5, 6, "U", "P"), undated, movedFinal,
              SkedGame(3, 3, 1, 3)});
  SeededRandom rng(1);
  LoadSchedule(*league, rng);
  const auto& t = league->ScheduleTable;
  EXPECT_EQ(t[1].GameType, "C");
  // The "C" type also turns the neutral court on; entry 6 shows that "L" does not.
  EXPECT_EQ(t[1].NeutralCourt, 1);
  EXPECT_EQ(t[2].GameType, "R");  // blank date
  EXPECT_EQ(t[3].GameType, "R");  // a letter the calendar does not know
  EXPECT_EQ(t[4].GameType, "Q");  // no date: keeps its letter
  EXPECT_EQ(t[5].GameType, "R");  // moved off the final's date: keeps its neutral court
  EXPECT_EQ(t[5].NeutralCourt, 1);
  EXPECT_EQ(t[6].GameType, "L");
  EXPECT_EQ(t[6].NeutralCourt, 0);
}

TEST(Schedule, DayPastTheCalendarKeepsItsTypeWithANote) {
  // This file once crashed every start: its second game is dated the 200th of December.
  auto league = ScheduleLeague(4);
  league->RulesRecord.ScheduleFile = "day-above-31.skd";
  fs::copy_file(ResourceFolder().parent_path() / "tests/core/season/cases/day-above-31.skd",
                LeagueFile(*league, "day-above-31.skd"));
  SeededRandom rng(1);
  const ScheduleNotes notes = LoadSchedule(*league, rng);
  ASSERT_EQ(league->ScheduleCount, 2);
  // 200 survives because the day is an unsigned byte; the load reports it and does not change it.
  EXPECT_EQ(league->ScheduleTable[2].Day, 200);
  EXPECT_EQ(league->ScheduleTable[2].GameType, "Q");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("game 2"), std::string::npos) << notes[0];
  EXPECT_NE(notes[0].find("day 200"), std::string::npos) << notes[0];
  // The counts leave it out rather than reading past the calendar.
  EXPECT_EQ(league->ScheduleTables.GameTypeGameCounts[kRegularSeasonType], 1);
  EXPECT_EQ(league->ScheduleTables.GameTypeGameCounts[kQuarterFinalType], 0);
}

TEST(Schedule, FileNameFromDataStaysInsideTheLeagueFolder) {
  auto league = ScheduleLeague(2);
  // The folders in the name are dropped and its last part is looked for in the league folder.
  league->RulesRecord.ScheduleFile = "../../outside.skd";
  SeededRandom rng(1);
  // A folder that holds no league gets no schedule file made.
  LoadSchedule(*league, rng);
  EXPECT_FALSE(fs::exists(LeagueFile(*league, "outside.skd")));
  // One that holds a league (a team file) gets its empty schedule inside it.
  WriteFileBytes(LeagueFile(*league, "ZOTEAMS"), std::string(100, ' '));
  LoadSchedule(*league, rng);
  EXPECT_TRUE(fs::exists(LeagueFile(*league, "outside.skd")));
  EXPECT_EQ(league->ScheduleCount, 0);
}

TEST(Schedule, NoMoreGamesThanTheTableHoldsAreReadOrWritten) {
  auto league = ScheduleLeague(2);
  // A sparse file a few games past the capacity: only the capacity is read.
  {
    // The inner block closes the new file before it is resized.
    std::ofstream create(LeagueFile(*league, "Sked.skd"));
  }
  // 20005 records of 200 bytes. Growing the file this way writes no data, and the added part reads
  // as zeros.
  fs::resize_file(LeagueFile(*league, "Sked.skd"), (kScheduleCapacity + 5) * kScheduleRecordLength);
  SeededRandom rng(1);
  ScheduleNotes notes = LoadSchedule(*league, rng);
  EXPECT_EQ(league->ScheduleCount, kScheduleCapacity);
  ASSERT_EQ(notes.size(), 1u);
  // The note names the number of games in the file, not the 20000 that were read.
  EXPECT_NE(notes[0].find("20005"), std::string::npos) << notes[0];

  // A table grown past the capacity in memory writes the capacity and says so.
  SetGames(*league, std::vector<ScheduleGameRecord>(kScheduleCapacity + 1, SkedGame(11, 2, 1, 2)));
  notes = SaveSchedule(*league, rng);
  // 20000 * 200 = 4000000 bytes.
  EXPECT_EQ(FileSize(ScheduleFilePath(*league)), static_cast<std::uintmax_t>(kScheduleCapacity) * kScheduleRecordLength);
  ASSERT_FALSE(notes.empty());
  EXPECT_NE(notes[0].find("20001"), std::string::npos) << notes[0];
}

TEST(Schedule, SaveKeepsLeagueGamesStampsTheYearAndBacksUp) {
  auto league = ScheduleLeague(4);
  league->TeamTable[5].City = FixedText("Gone", 20);  // named, but not in the league
  league->TeamTable[6].InLeague = 1;                  // in the league, but no name
  // Differs from the 2024 of the games, so stamped and unstamped ones can be told apart.
  league->ScheduleYear = 2025;
  // Kept are the games of 1, 2 and 7 November. The others fall to team 5 (not in the league), team
  // 6 (no name), team 0, the deleted status and team 1000; 999 is allowed as the undecided team.
  SetGames(*league, {SkedGame(11, 1, 1, 2), SkedGame(11, 2, 1, 999), SkedGame(11, 3, 1, 5), SkedGame(11, 4, 6, 1), SkedGame(11, 5, 0, 2),
                     SkedGame(11, 6, 3, 4, "D"), SkedGame(11, 7, 2, 1, "P"), SkedGame(11, 8, 2, 1000)});
  SeededRandom rng(1);
  SaveSchedule(*league, rng);

  auto saved = FileGames(ScheduleFilePath(*league));
  EXPECT_EQ(Describe(saved), (std::vector<std::string>{"11/1 1@2", "11/2 1@999", "11/7 2@1"}));
  for (const auto& g : saved) EXPECT_EQ(g.Year, 2025);
  EXPECT_EQ(FileBytes(ScheduleBackupPath(*league)), FileBytes(ScheduleFilePath(*league)));
  // Saving fills in slot 999, the undecided team, so that its games pass the same test of name and
  // league as the rest.
  EXPECT_EQ(Trim(league->TeamTable[999].City), "TBD");
  EXPECT_EQ(league->TeamTable[999].InLeague, 1);

  // The table keeps every game, the deleted one too, until the next load.
  ASSERT_EQ(league->ScheduleCount, 8);
  EXPECT_EQ(league->ScheduleTable[6].Status, "D");
  EXPECT_EQ(league->ScheduleTable[6].Year, 2025);  // kept by the filter, so stamped
  EXPECT_EQ(league->ScheduleTable[3].Year, 2024);  // left out: not stamped
  // The load replaces the table by the three saved games, so the five left out are gone from
  // memory too.
  LoadSchedule(*league, rng);
  EXPECT_EQ(league->ScheduleCount, 3);
}

TEST(Schedule, AFailedSaveLeavesTheOldFilesWhole) {
  for (const char* blocked : {"Sked.skd", "SKED"}) {
    auto league = ScheduleLeague(4);
    WriteGames(LeagueFile(*league, "Sked.skd"), {SkedGame(11, 1, 1, 2)});
    // The backup gets one game more than the schedule, so a mix-up of the two files would show.
    WriteGames(LeagueFile(*league, "SKED"), {SkedGame(11, 1, 1, 2), SkedGame(11, 2, 3, 4)});
    const std::string oldSchedule = FileBytes(LeagueFile(*league, "Sked.skd"));
    const std::string oldBackup = FileBytes(LeagueFile(*league, "SKED"));
    // A folder where the save's temporary file would go makes the write fail before its rename.
    fs::create_directory(LeagueFile(*league, (std::string(blocked) + ".tmp~").c_str()));
    SetGames(*league, {SkedGame(12, 1, 3, 4)});
    SeededRandom rng(1);
    EXPECT_THROW(SaveSchedule(*league, rng), FileError) << blocked;
    EXPECT_EQ(FileBytes(LeagueFile(*league, "SKED")), oldBackup) << blocked;
    // A failed backup leaves the schedule file already saved.
    const std::string schedule = FileBytes(LeagueFile(*league, "Sked.skd"));
    if (std::string(blocked) == "Sked.skd") {
      EXPECT_EQ(schedule, oldSchedule);
    } else {
      EXPECT_EQ(Describe(FileGames(LeagueFile(*league, "Sked.skd"))), std::vector<std::string>{"12/1 3@4"});
    }
  }
}

TEST(Schedule, SaveHandsItsFilesToTheGivenWriter) {
  auto league = ScheduleLeague(4);
  WriteGames(LeagueFile(*league, "Sked.skd"), {SkedGame(11, 1, 1, 2)});
  const std::string before = FileBytes(LeagueFile(*league, "Sked.skd"));
  SetGames(*league, {SkedGame(12, 1, 3, 4), SkedGame(12, 2, 4, 1)});
  std::vector<std::pair<fs::path, std::vector<std::uint8_t>>> written;
  SeededRandom rng(1);
  // The given function takes the place of the writing to disk, once for the schedule and then once
  // for the backup, with the same bytes.
  SaveSchedule(*league, rng, [&](const fs::path& path, const std::vector<std::uint8_t>& bytes) { written.emplace_back(path, bytes); });

  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].first, ScheduleFilePath(*league));
  EXPECT_EQ(written[1].first, ScheduleBackupPath(*league));
  EXPECT_EQ(written[0].second, written[1].second);
  EXPECT_EQ(FileBytes(LeagueFile(*league, "Sked.skd")), before);  // nothing written directly
  // ScheduleSaveBytes gives the bytes of a save without writing them, and an ordinary save
  // afterwards puts the same ones on disk.
  ScheduleNotes notes;
  EXPECT_EQ(written[0].second, ScheduleSaveBytes(*league, notes));
  SaveSchedule(*league, rng);
  const std::string direct = FileBytes(LeagueFile(*league, "Sked.skd"));
  EXPECT_EQ(std::vector<std::uint8_t>(direct.begin(), direct.end()), written[0].second);
}

TEST(Schedule, RewriteInSeasonDateOrder) {
  auto league = ScheduleLeague(8);
  league->ScheduleYear = 2031;
  auto noYear = SkedGame(10, 20, 7, 8);
  noYear.Year = 0;
  // The entries are out of date order on purpose, with two on 2 October to show that equal dates
  // keep their table order. Of the twelve, the deleted game, the one with team 0 and those dated
  // 0/4, 12/32, 12/0 and 13/1 are not written, which leaves six.
  SetGames(*league, {SkedGame(1, 3, 1, 2), SkedGame(10, 15, 3, 4), SkedGame(10, 2, 5, 6), SkedGame(9, 30, 7, 8), SkedGame(10, 2, 2, 1),
                     SkedGame(11, 1, 1, 3, "D"), SkedGame(11, 2, 0, 3), SkedGame(0, 4, 1, 4), SkedGame(12, 32, 1, 5), SkedGame(12, 0, 1, 6),
                     SkedGame(13, 1, 1, 7), noYear});
  // A value no count can have, so a count left as it was would be noticed.
  league->ScheduleTables.GameTypeGameCounts.fill(-1);
  EXPECT_TRUE(UnloadSortedSchedule(*league).empty());

  auto saved = FileGames(ScheduleFilePath(*league));
  EXPECT_EQ(Describe(saved),
            (std::vector<std::string>{"10/2 5@6", "10/2 2@1", "10/15 3@4", "10/20 7@8", "1/3 1@2", "9/30 7@8"}));
  EXPECT_EQ(saved[3].Year, 2031);  // no year: the schedule's
  EXPECT_EQ(saved[0].Year, 2024);  // otherwise as it stands
  // The table keeps its order; the counts are redone.
  EXPECT_EQ(league->ScheduleTable[1].Month, 1);
  EXPECT_EQ(league->ScheduleCount, 12);
  // The six games written, the deleted one and the one without a visitor. The count takes in these
  // two but not the four with impossible dates.
  EXPECT_EQ(league->ScheduleTables.GameTypeGameCounts[kRegularSeasonType], 8);
}

namespace {

// The file a save must write, made afresh from the table: the named league teams' games,
// stamped with the year, less the deleted ones.
std::vector<std::uint8_t> FreshSaveBytes(const League& league) {
  // The same test a save applies: a number inside the table, a city that is not blank, and a team
  // in the league. Slot 999 passes once a save has filled it in, so call FreshSaveBytes after the
  // save it is compared with.
  auto named = [&](int team) {
    return team > 0 && team < kTeamTableSize && !Trim(league.TeamTable[static_cast<std::size_t>(team)].City).empty() &&
           league.TeamTable[static_cast<std::size_t>(team)].InLeague == 1;
  };
  std::vector<ScheduleGameRecord> kept;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    // A copy, so stamping the year does not alter the league's table.
    ScheduleGameRecord g = league.ScheduleTable[static_cast<std::size_t>(n)];
    if (!named(g.Teams[0]) || !named(g.Teams[1]) || Trim(g.Status) == "D") continue;
    g.Year = static_cast<std::int16_t>(league.ScheduleYear);
    kept.push_back(g);
  }
  return EncodeRecords(kept, kScheduleRecordLength);
}

// Takes the table number, from 1, and does not compare it with ScheduleCount.
ScheduleGameRecord& Entry(League& league, int n) { return league.ScheduleTable[static_cast<std::size_t>(n)]; }

}  // namespace

// The changes add up on one league and a save follows each, so every round compares a save with
// the state the round before left. A save that reused bytes from earlier would differ from the
// fresh encoding as soon as it missed a change.
TEST(Schedule, EachSaveWritesWhatAFreshEncodeGivesWhateverChangedSinceTheLast) {
  auto league = ScheduleLeague(8);
  std::vector<ScheduleGameRecord> games;
  for (int d = 1; d <= 6; ++d)
    for (int t = 1; t <= 7; t += 2) games.push_back(SkedGame(11, d, t, t + 1, "N"));
  games.push_back(SkedGame(12, 1, 3, 999, "U"));  // a team still to be decided
  SetGames(*league, games);
  SeededRandom rng(1);

  struct Change {
    const char* what;
    std::function<void(League&)> apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [](League&) {}},
      {"a game played: status, scores, leaders, records, box, totals",
       [](League& l) {
         ScheduleGameRecord& g = Entry(l, 3);
         g.Status = "P";
         g.Scores = {101, 99};
         g.PointsLeader = "Andr\xC3\xA9 31";  // through the code page
         g.ReboundsLeader = "Quill 12";
         g.AssistsLeader = "Vane 9";
         g.StealsLeader = "Holt 4";
         g.BlocksLeader = "Lind 3";
         g.WinLossRecords = {" 1-0", " 0-1"};
         g.BoxFileName = "B0003.BOX";
         g.SavedDate = "11/01/2024";
         g.TeamTotals[25] = 7;
         g.Overtime = 1;
       }},
      {"the last game of the file played", [](League& l) { Entry(l, 24).Status = "P"; }},
      {"one field of one game, nothing else", [](League& l) { Entry(l, 10).TeamTotals[0] = 42; }},
      {"a coach changed", [](League& l) { Entry(l, 11).CoachTypes[1] = "H"; }},
      {"a game deleted", [](League& l) { Entry(l, 5).Status = "D"; }},
      {"one game deleted and another brought back: as many games, shifted",
       [](League& l) {
         // As many games are written as in the round before, but those between the two entries
         // move by one place, so comparing counts would not reveal the change.
         Entry(l, 5).Status = "U";
         Entry(l, 9).Status = "D";
       }},
      {"two games swapped in the table", [](League& l) { std::swap(Entry(l, 1), Entry(l, 2)); }},
      {"the undecided team decided", [](League& l) { Entry(l, 25).Teams[1] = 5; }},
      {"a team leaves the league", [](League& l) { l.TeamTable[7].InLeague = 0; }},
      {"a team loses its name and another comes back",
       [](League& l) {
         l.TeamTable[7].InLeague = 1;
         l.TeamTable[2].City = FixedText("", 20);
       }},
      {"the year changes", [](League& l) { l.ScheduleYear = 2026; }},
      {"a game of a day past the table's games", [](League& l) {
         // ScheduleCount stays as it was, so the entry lies beyond the games a save looks at. The
         // next change raises the count and brings it in.
         l.ScheduleTable.push_back(SkedGame(12, 9, 1, 3, "N"));  // held but not counted: never written
       }},
      {"a game added", [](League& l) { l.ScheduleCount = static_cast<int>(l.ScheduleTable.size()) - 1; }},
      {"a new schedule of as many games",
       [](League& l) {
         std::vector<ScheduleGameRecord> fresh;
         // n % 28 + 1 stays within 1..28: game 26 falls on the 27th, and a game 28 would fall on
         // the 1st.
         for (int n = 1; n <= l.ScheduleCount; ++n) fresh.push_back(SkedGame(1, n % 28 + 1, 4, 5, "U"));
         SetGames(l, fresh);
       }},
      {"the schedule reloaded from its file and a game played",
       [&rng](League& l) {
         // Loading also drops the games the last save left out, so the entry numbers after it are
         // those of the file.
         LoadSchedule(l, rng);
         Entry(l, 2).Status = "P";
         Entry(l, 2).Scores = {80, 70};
       }},
  };
  for (const Change& c : changes) {
    c.apply(*league);
    std::vector<std::vector<std::uint8_t>> written;
    // The writer only collects the bytes, so the files on disk still hold the save of the round
    // before.
    SaveSchedule(*league, rng, [&](const fs::path&, const std::vector<std::uint8_t>& bytes) { written.push_back(bytes); });
    ASSERT_EQ(written.size(), 2u) << c.what;
    // Made after the save, because the save may change the table it reads, as it does for slot
    // 999.
    const std::vector<std::uint8_t> want = FreshSaveBytes(*league);
    EXPECT_EQ(written[0], want) << c.what;
    EXPECT_EQ(written[1], want) << c.what;
    ScheduleNotes notes;
    EXPECT_EQ(ScheduleSaveBytes(*league, notes), want) << c.what;
    // The reload reads what the save before wrote.
    SaveSchedule(*league, rng);
  }
  EXPECT_EQ(Trim(league->TeamTable[999].City), "TBD");
}

// Changes one field at a time after a first save and expects the next save to carry it. Year has
// no entry, because a save writes the schedule's year over it.
TEST(Schedule, EveryFieldOfAGameReachesTheNextSave) {
  struct Field {
    const char* name;
    std::function<void(ScheduleGameRecord&)> change;
  };
  // The later entries change single letters at the edges of eight-letter groups, where a
  // comparison by blocks could miss them: positions 2, 9 and 17 of a text of 19, 8 and 15 of a
  // text of 16, and 7 of a text of 8.
  const std::vector<Field> fields = {
      {"LegacyTeams", [](ScheduleGameRecord& g) { g.LegacyTeams[1] = 4; }},
      {"CoachTypes", [](ScheduleGameRecord& g) { g.CoachTypes[0] = "H"; }},
      {"Month", [](ScheduleGameRecord& g) { g.Month = 12; }},
      {"Day", [](ScheduleGameRecord& g) { g.Day = 30; }},
      {"SavedDate", [](ScheduleGameRecord& g) { g.SavedDate = "11/02/2024"; }},
      {"PointsLeader", [](ScheduleGameRecord& g) { g.PointsLeader = "Moss 31"; }},
      {"ReboundsLeader", [](ScheduleGameRecord& g) { g.ReboundsLeader = "Quill 12"; }},
      {"AssistsLeader", [](ScheduleGameRecord& g) { g.AssistsLeader = "Vane 9"; }},
      {"Status", [](ScheduleGameRecord& g) { g.Status = "P"; }},
      {"Scores", [](ScheduleGameRecord& g) { g.Scores[1] = 77; }},
      {"WinLossRecords", [](ScheduleGameRecord& g) { g.WinLossRecords[1] = " 2-5"; }},
      {"BoxFileName", [](ScheduleGameRecord& g) { g.BoxFileName = "B0002.BOX"; }},
      {"Teams", [](ScheduleGameRecord& g) { g.Teams[1] = 6; }},
      {"NeutralCourt", [](ScheduleGameRecord& g) { g.NeutralCourt = 1; }},
      {"PlayoffGame", [](ScheduleGameRecord& g) { g.PlayoffGame = "Y"; }},
      {"Overtime", [](ScheduleGameRecord& g) { g.Overtime = 2; }},
      {"StealsLeader", [](ScheduleGameRecord& g) { g.StealsLeader = "Holt 4"; }},
      {"BlocksLeader", [](ScheduleGameRecord& g) { g.BlocksLeader = "Lind 3"; }},
      {"ReservedCode", [](ScheduleGameRecord& g) { g.ReservedCode = "X"; }},
      {"TeamTotals", [](ScheduleGameRecord& g) { g.TeamTotals[13] = 9; }},
      {"the last of the team totals", [](ScheduleGameRecord& g) { g.TeamTotals[25] = 7; }},
      {"GameType", [](ScheduleGameRecord& g) { g.GameType = "P"; }},
      {"ReservedText", [](ScheduleGameRecord& g) { g.ReservedText = "note"; }},
      {"a text of the same length", [](ScheduleGameRecord& g) { g.WinLossRecords[0] = "ABCDEFG"; }},
      {"a letter of a long text's first eight", [](ScheduleGameRecord& g) { g.PointsLeader[2] = 'z'; }},
      {"a letter of its second eight", [](ScheduleGameRecord& g) { g.PointsLeader[9] = 'z'; }},
      {"a letter past its eights", [](ScheduleGameRecord& g) { g.PointsLeader[17] = '9'; }},
      {"the last letter of a text of sixteen", [](ScheduleGameRecord& g) { g.ReboundsLeader[15] = 'Q'; }},
      {"the first letter of a text's second eight", [](ScheduleGameRecord& g) { g.ReboundsLeader[8] = 'Q'; }},
      {"the last letter of a text of eight", [](ScheduleGameRecord& g) { g.AssistsLeader[7] = 'Q'; }},
  };
  for (const Field& f : fields) {
    auto league = ScheduleLeague(6);
    ScheduleGameRecord played = SkedGame(11, 2, 3, 4, "N");
    // 19 letters: two groups of eight and three left over. Position 17 is the "2" of "20".
    played.PointsLeader = "Abcdefghijklmnop 20";
    played.ReboundsLeader = "Abcdefghijklmnop";
    played.AssistsLeader = "Abcdefgh";
    // "GFEDCBA" is later replaced by "ABCDEFG", the same letters in another order and the same
    // length, so neither a length nor a plain sum of the letters tells them apart.
    played.WinLossRecords = {"GFEDCBA", " 1-1"};
    // The game to be changed stands between two others, so bytes written into a neighbour's record
    // would show as well.
    SetGames(*league, {SkedGame(11, 1, 1, 2, "N"), played, SkedGame(11, 3, 5, 6, "N")});
    SeededRandom rng(1);
    // The writer does nothing: this save is there to be the earlier one, and no file is needed.
    SaveSchedule(*league, rng, [](const fs::path&, const std::vector<std::uint8_t>&) {});
    f.change(Entry(*league, 2));
    ScheduleNotes notes;
    EXPECT_EQ(ScheduleSaveBytes(*league, notes), FreshSaveBytes(*league)) << f.name;
  }
}
