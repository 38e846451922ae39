/*
 * Checks how a report is saved under a name the user chose: how the path gets its extension, when
 * an existing file needs a question first, and what overwriting and adding leave on disk. The
 * tests work on real files in a fresh folder and compare whole contents byte for byte. The last
 * test blocks the write on purpose and expects the old file unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Paths.h"
#include "data/RecordFile.h"
#include "reports/ReportSave.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

TEST(ReportSave, ThePathKeepsFolderAndNameAndGetsTheExtensionOnlyWhenMissing) {
  struct Case {
    const char* chosen;
    std::string_view extension;
    const char* path;
  };
  // The extension is added, never exchanged: "report.txt" saved as a page becomes
  // "report.txt.htm". Case does not matter, ".html" counts as a page extension too, and a folder
  // named "txt" does not count. Blanks after the name go before the extension is added.
  for (const Case& c : {
           Case{"/data/Leagues/report", kTextSaveExtension, "/data/Leagues/report.txt"},
           Case{"/data/Leagues/report.txt", kTextSaveExtension, "/data/Leagues/report.txt"},
           Case{"/data/Leagues/Report.TXT", kTextSaveExtension, "/data/Leagues/Report.TXT"},
           Case{"/data/My Folder/week 1  ", kTextSaveExtension, "/data/My Folder/week 1.txt"},
           Case{"/data/Leagues/report", kHtmlSaveExtension, "/data/Leagues/report.htm"},
           Case{"/data/Leagues/report.HTM", kHtmlSaveExtension, "/data/Leagues/report.HTM"},
           Case{"/data/Leagues/report.html", kHtmlSaveExtension, "/data/Leagues/report.html"},
           Case{"/data/Leagues/report.txt", kHtmlSaveExtension, "/data/Leagues/report.txt.htm"},
           Case{"/data/txt/report", kTextSaveExtension, "/data/txt/report.txt"},
           Case{"/data/Leagues/players", kCsvSaveExtension, "/data/Leagues/players.csv"},
       })
    EXPECT_EQ(SavePathWithExtension(c.chosen, c.extension), fs::path(c.path)) << c.chosen;

  // A name is missing when nothing but blanks stands before the extension.
  EXPECT_TRUE(SaveNameMissing("/data/.txt", kTextSaveExtension));
  EXPECT_TRUE(SaveNameMissing("/data/  .csv", kCsvSaveExtension));
  EXPECT_TRUE(SaveNameMissing("/data/.html", kHtmlSaveExtension));
  EXPECT_FALSE(SaveNameMissing("/data/a.txt", kTextSaveExtension));
}

TEST(ReportSave, AFileOfTwentyBytesOrMoreAsksFirst) {
  const fs::path folder = test::FreshFolder("save");
  SaveWholeFile(folder / "19.txt", std::string(19, 'a'));
  SaveWholeFile(folder / "20.txt", std::string(20, 'a'));
  // 19 bytes are still below the limit and 20 reach it, so the pair fixes the border.
  EXPECT_FALSE(ReportSaveAsksFirst(ExistingFileLength(folder / "19.txt")));
  EXPECT_TRUE(ReportSaveAsksFirst(ExistingFileLength(folder / "20.txt")));
  // Looking at a new name creates nothing.
  EXPECT_EQ(ExistingFileLength(folder / "new.txt"), 0u);
  EXPECT_FALSE(fs::exists(folder / "new.txt"));
}

TEST(ReportSave, OverwriteAndAddWriteTheLinesWithoutTrailingBlanks) {
  const fs::path file = test::FreshFolder("save") / "report.txt";
  // Lines that begin with a point are kept in a text save. Only blanks at the end of a line go;
  // those in front of "Café" stay.
  const std::vector<std::string> report = ReportTextSaveLines({"Title   ", ".hidden stays", "  Café  "});
  SaveReportLines(file, report, SaveMode::Overwrite);
  EXPECT_EQ(ReadWholeFile(file), "Title\r\n.hidden stays\r\n  Caf\xE9\r\n");
  SaveReportLines(file, {"second"}, SaveMode::Append);
  // Adding puts two empty lines between the old text and the new.
  EXPECT_EQ(ReadWholeFile(file), "Title\r\n.hidden stays\r\n  Caf\xE9\r\n\r\n\r\nsecond\r\n");
  SaveReportLines(file, {"new"}, SaveMode::Overwrite);
  EXPECT_EQ(ReadWholeFile(file), "new\r\n");
}

TEST(ReportSave, AFailedWriteLeavesTheFileAsItWas) {
  const fs::path folder = test::FreshFolder("save");
  const fs::path file = folder / "kept.txt";
  const std::string old = "an older report of some length\r\n";
  SaveWholeFile(file, old);
  // The new content is first written under this name, so a folder standing there makes the save
  // fail before the old file is touched. Both modes go this way.
  fs::create_directory(folder / "kept.txt.tmp~");  // the new copy cannot be made
  EXPECT_THROW(SaveReportLines(file, {"new"}, SaveMode::Overwrite), FileError);
  EXPECT_EQ(ReadWholeFile(file), old);
  EXPECT_THROW(SaveReportLines(file, {"new"}, SaveMode::Append), FileError);
  EXPECT_EQ(ReadWholeFile(file), old);
  // A folder where the file should be is not replaced either.
  fs::create_directory(folder / "dir.txt");
  EXPECT_THROW(SaveReportLines(folder / "dir.txt", {"x"}, SaveMode::Overwrite), FileError);
  EXPECT_TRUE(fs::is_directory(folder / "dir.txt"));
}
