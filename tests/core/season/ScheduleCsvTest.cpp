/*
 * Checks the import of a schedule from comma-separated text and its export to a grid. The import
 * reads the text as one flat run of fields, takes them in fours as month, day, visitor and home,
 * and replaces the schedule in memory and on file. The tests go from the field reader and the
 * month texts to whole imports, then to refused files and a failed save, and end with an export
 * that is imported again. After a refusal or a failure, both the table and the file must still
 * hold the old game.
 */
#include <gtest/gtest.h>

#include "ScheduleTestKit.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "season/ScheduleCsv.h"

namespace zo::test {
namespace {

// Four league teams with real-looking cities, one old game already scheduled and saved.
struct ImportFixture {
  std::unique_ptr<League> league = ScheduleLeague(4);
  SeededRandom rng{1};
  std::filesystem::path csv;

  // Sets up the state that `ExpectUnchanged` looks for. The old game is saved as well as set, so
  // that a refused import can be checked against the file too.
  ImportFixture() {
    const char* cities[] = {"", "Boston", "Denver", "New York", "Los Angeles"};
    for (int t = 1; t <= 4; ++t) league->TeamTable[static_cast<std::size_t>(t)].City = FixedText(cities[t], 20);
    league->TeamTable[6].City = FixedText("Seattle", 20);  // a team slot outside the league
    // Imported games take their year from here, as the import test shows with 2030.
    league->TeamTable[1].SeasonYear = 2030;
    SetGames(*league, {SkedGame(11, 2, 1, 2)});
    SaveSchedule(*league, rng);
    csv = std::filesystem::path(league->LeagueFolder) / "import.csv";
  }
  // Writes the text to a file first, so that the import runs through its own file reading.
  ScheduleImportResult Import(const std::string& text) {
    WriteFileBytes(csv, text);
    return ImportCsvSchedule(*league, csv, rng);
  }
  std::vector<std::string> Table() const {
    // The table counts from 1, so entry 0 is skipped and `ScheduleCount` entries follow it.
    return Describe({league->ScheduleTable.begin() + 1, league->ScheduleTable.begin() + 1 + league->ScheduleCount});
  }
  // The schedule before the import: in memory and on file.
  void ExpectUnchanged() const {
    EXPECT_EQ(Table(), std::vector<std::string>{"11/2 1@2"});
    EXPECT_EQ(Describe(FileGames(ScheduleFilePath(*league))), std::vector<std::string>{"11/2 1@2"});
  }
};

TEST(ScheduleCsv, FieldReader) {
  struct Case {
    std::string text;
    std::vector<std::string> fields;
  } cases[] = {
      {"October,5,Boston,Denver", {"October", "5", "Boston", "Denver"}},
      {"  Oct ,  5,Boston", {"Oct ", "5", "Boston"}},                      // blanks before a field only
      {"\"Washington, DC\",x", {"Washington, DC", "x"}},                 // a quoted comma
      {"\"Say \"\"Hi\"\"\",b", {"Say \"Hi\"", "b"}},                     // doubled quotes
      {"\"two\nlines\",b", {"two\nlines", "b"}},                          // a quoted line break
      {"a\r\nb\n\n\nc\rd", {"a", "b", "c", "d"}},                         // line breaks only separate
      {"a,b\nc,d,\ne", {"a", "b", "c", "d", "", "e"}},                    // a comma before the line end
      {"a,,b", {"a", "", "b"}},
      {"\"q\"junk,b", {"q", "b"}},
      {"", {}},
  };
  // The reader returns one flat list without row marks. Blank lines add nothing, but a comma
  // before a line end leaves an empty field: "c,d," and then "e" gives "c", "d", "" and "e".
  for (const Case& c : cases) {
    std::vector<std::string> fields;
    EXPECT_EQ(ReadCsvFields(c.text, fields), "") << c.text;
    EXPECT_EQ(fields, c.fields) << c.text;
  }
  std::vector<std::string> fields;
  // The line reported is the one where the quote opens, as the end of the text would not help to
  // find it.
  EXPECT_EQ(ReadCsvFields("a,b\nc,\"open", fields),
            "This file is not in the proper format! The quote opened on line 2 is never closed.");
  EXPECT_EQ(ReadCsvFields("a\n" + std::string(256, 'x'), fields),
            "This file is not in the proper format! Line 2 holds a field of more than 255 characters.");
  // 255 characters are still accepted; the case above has one more.
  EXPECT_EQ(ReadCsvFields(std::string(255, 'x'), fields), "");
}

TEST(ScheduleCsv, MonthTexts) {
  auto league = ScheduleLeague(2);
  // Words are matched by their first three letters in any case, so "Aprilis" is April and "Ap" is
  // nothing. Numbers are season positions and not calendar months: "4" is December and "5" is
  // January. Fractions and numbers outside 1 to 12 give 0.
  struct Case {
    const char* text;
    int month;
  } cases[] = {{"apr", 4},  {"  April  ", 4}, {"APRIL", 4}, {"Aprilis", 4}, {"Sept", 9}, {"september", 9},
               {"4", 12},   {"1", 9},         {"5", 1},     {"12", 8},      {"13", 0},   {"4.5", 0},
               {"0", 0},    {"Mon", 0},       {"Ap", 0},    {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(ImportMonth(*league, c.text), c.month) << "\"" << c.text << "\"";
}

TEST(ScheduleCsv, ImportReplacesTheSchedule) {
  ImportFixture f;
  // The rows mix the accepted forms: city names in any case with blanks around them, a season
  // position for the month, February 29, and quoted fields. "4,31" becomes December 31, and the
  // day "2.5" comes out as 2.
  const auto result = f.Import("apr,3,boston ,  DENVER\r\n4,31,New York,Los Angeles\nFebruary,29,Denver,Boston\n"
                               "\"Jan\",\"2.5\",\"Los Angeles\",\"New York\"\n");
  EXPECT_EQ(result.Message, "Imported 4 games!");
  EXPECT_TRUE(result.Imported);
  const std::vector<std::string> games = {"4/3 1@2", "12/31 3@4", "2/29 2@1", "1/2 4@3"};
  EXPECT_EQ(f.Table(), games);
  EXPECT_EQ(Describe(FileGames(ScheduleFilePath(*f.league))), games);
  // Read from the file, not from memory, so the defaults given to imported games are known to be
  // saved with them.
  for (const auto& g : FileGames(ScheduleFilePath(*f.league))) {
    EXPECT_EQ(g.Status, "U");
    EXPECT_EQ(g.CoachTypes[0], "C");
    EXPECT_EQ(g.CoachTypes[1], "C");
    EXPECT_EQ(g.Year, 2030);
  }
}

TEST(ScheduleCsv, EmptyFileEmptiesTheSchedule) {
  ImportFixture f;
  // A file without fields is a valid schedule of no games, not an error, and the saved file
  // shrinks to zero bytes.
  EXPECT_EQ(f.Import("").Message, "Imported 0 games!");
  EXPECT_EQ(f.league->ScheduleCount, 0);
  EXPECT_EQ(std::filesystem::file_size(ScheduleFilePath(*f.league)), 0u);
}

TEST(ScheduleCsv, RefusedFilesChangeNothing) {
  // Each message is compared whole. A header line fails as game 1, with "Month" cut to "Mon";
  // seven fields fail because they do not divide into fours; and the text with a zero byte is
  // built with an explicit length, since it would otherwise end at that byte.
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"Month,Day,Visitor,Home\nOct,5,Boston,Denver", "Invalid month: Mon Game: 1"},
      {"Oct,5,Boston,Denver\nFeb,30,Boston,Denver", "Invalid Day For February : 30"},
      {"Oct,5,Boston,Denver\nApr,32,Boston,Denver", "Invalid Day For April : 32"},
      {"Oct,0.4,Boston,Denver", "Invalid Day For October : 0.4"},
      {"Oct,5,Boston,Denver,Oct,6,Boston", "This file is not in the proper format!"},
      {"Oct,5,Boston,Nuggets", "Invalid Team: Nuggets"},
      {"Oct,5,TBD,Boston", "Invalid Team: TBD"},
      {"Oct,5,Boston,Seattle", "Invalid Team: Seattle"},  // a team slot outside the league
      // Months and days are all checked before the first team.
      {"Oct,5,Boston,Denver\nOct,6,Nowhere,Denver\nOct,7,Boston,Denver\nOct,8,Boston,Denver\n13,9,Boston,Denver",
       "Invalid month: 13 Game: 5"},
      {"Oct,5,Boston,\"Denver", "This file is not in the proper format! The quote opened on line 1 is never closed."},
      {std::string("Oct,5,Bos\0ton,Denver", 21), "This file is not a text file: line 1 holds binary data."},
      {"Oct,5,Boston,Denver\n" + std::string(1 << 20, 'B') + ",Denver,Oct,5",
       "This file is not in the proper format! Line 2 holds a field of more than 255 characters."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A new fixture for each case, so a change let through by one text cannot hide behind the
    // next.
    ImportFixture f;
    const auto result = f.Import(c.text);
    EXPECT_EQ(result.Message, c.message);
    EXPECT_FALSE(result.Imported);
    f.ExpectUnchanged();
  }
}

TEST(ScheduleCsv, UnreadableAndOversizedFilesChangeNothing) {
  ImportFixture f;
  auto missing = ImportCsvSchedule(*f.league, std::filesystem::path(f.league->LeagueFolder) / "none.csv", f.rng);
  // `rfind` from position 0 tests that the message starts with this text; what follows depends on
  // the folder.
  EXPECT_EQ(missing.Message.rfind("Cannot read ", 0), 0u) << missing.Message;
  f.ExpectUnchanged();

  std::string many;
  // One game more than the limit, so the refusal is tested right at its edge.
  for (int n = 0; n < kCsvImportMaxGames + 1; ++n) many += "Oct,5,Boston,Denver\n";
  EXPECT_EQ(f.Import(many).Message, "This file holds 10000 games; at most 9999 can be imported.");
  f.ExpectUnchanged();
}

TEST(ScheduleCsv, SameCityTakesTheHighestLeagueTeam) {
  ImportFixture f;
  // Teams 1, 3 and 9 now share the name. The highest one within the four league teams wins, so the
  // visitor is 3, neither the first match nor slot 9.
  f.league->TeamTable[3].City = FixedText("Boston", 20);
  f.league->TeamTable[9].City = FixedText("Boston", 20);  // not in the league
  EXPECT_EQ(f.Import("Nov,1,Boston,Denver").Message, "Imported 1 games!");
  EXPECT_EQ(f.Table(), std::vector<std::string>{"11/1 3@2"});
}

TEST(ScheduleCsv, FailedSaveKeepsTheOldTable) {
  ImportFixture f;
  WriteFileBytes(f.csv, "Nov,1,Boston,Denver");
  // Takes the place of the function that writes the file and throws, so the import fails after the
  // text itself has been accepted.
  auto failing = [](const std::filesystem::path& p, const std::vector<std::uint8_t>&) {
    throw FileError("Cannot write " + p.string());
  };
  const auto result = ImportCsvSchedule(*f.league, f.csv, f.rng, failing);
  EXPECT_FALSE(result.Imported);
  EXPECT_EQ(result.Message.rfind("The schedule was not imported: Cannot write ", 0), 0u) << result.Message;
  // The old table must be back in memory too, or a later save would write the games that were
  // reported as not imported.
  f.ExpectUnchanged();
}

TEST(ScheduleCsv, ExportGridAndBackAgain) {
  ImportFixture f;
  // Gives the four games different statuses: just the deleted one is dropped from the export,
  // while the played one stays.
  SetGames(*f.league, {SkedGame(10, 30, 1, 2), SkedGame(1, 5, 3, 4, "P"), SkedGame(2, 1, 2, 3, "D"),
                       SkedGame(4, 12, 4, 1, "N")});
  // The comma in this city is the hard part of the round trip: it has to be quoted on writing, or
  // the import would see five fields in the row.
  f.league->TeamTable[3].City = FixedText("Washington, DC", 20);
  CsvGrid grid = ScheduleExportGrid(*f.league);
  ASSERT_EQ(grid.Rows, 3);  // the deleted game is left out
  ASSERT_EQ(grid.Cols, 4);
  EXPECT_EQ(grid.ColWidths, (std::vector<int>{1000, 1000, 1000, 1000}));
  EXPECT_EQ(grid.Cells, (std::vector<std::string>{"October", "30", "Boston", "Denver", "January", "5", "Washington, DC",
                                                  "Los Angeles", "April", "12", "Los Angeles", "Boston"}));

  SaveCsvFile(f.csv, grid);
  const auto result = ImportCsvSchedule(*f.league, f.csv, f.rng);
  EXPECT_EQ(result.Message, "Imported 3 games!");
  // The month comes back from its full name, so "January" is month 1 again and not a season
  // position.
  EXPECT_EQ(f.Table(), (std::vector<std::string>{"10/30 1@2", "1/5 3@4", "4/12 4@1"}));
}

}  // namespace
}  // namespace zo::test
