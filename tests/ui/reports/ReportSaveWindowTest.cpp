/*
 * Saves a shown report to disk as text and as HTML, and compares the bytes of the files with what
 * is expected. A fixture writes a three-line report into a fresh league folder and activates the
 * window on it. The tests queue file names and button answers in the scripted desktop, then
 * trigger a save, which takes them from the front as it asks. The queues must therefore be filled
 * before the save, in the order of its questions.
 */
#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>

#include "session/Session.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "support/TestEnv.h"
#include "ui/reports/StatReportWindow.h"
#include "ReportDesktop.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

struct SaveFixture {
  SaveFixture() {
    s.league.LeagueFolder = test::FreshFolder("league").string() + "/";
    // The lines are chosen for what a save changes: trailing spaces are cut, the line starting
    // with a dot becomes a rule in HTML but stays as text otherwise, and the angle brackets need
    // escaping in HTML.
    WriteReportFile(s.league, {"Title   ", ".hidden", "Smith <BOS>  "});
    window.Activate();
  }
  QString Path(std::string_view name) const { return QString::fromStdString(s.league.LeagueFolder + std::string(name)); }
  std::string Bytes(std::string_view name) const { return ReadWholeFile(s.league.LeagueFolder + std::string(name)); }
  void Put(std::string_view name, const std::string& bytes) const { SaveWholeFile(s.league.LeagueFolder + std::string(name), bytes); }

  Session s;
  test::ReportDesktop desktop;
  // Declared last because it is built from s and desktop, and so it is also destroyed before them.
  ui::StatReportWindow window{s, desktop};
};

const std::string kText = "Title\r\n.hidden\r\nSmith <BOS>\r\n";

}  // namespace

TEST(ReportSaveWindow, TextSaveOfANewFileInTheLeagueFolder) {
  SaveFixture f;
  f.desktop.saveFiles = {f.Path("week1")};
  f.window.MenuCommand("DISKPRINT")->trigger();
  EXPECT_EQ(f.Bytes("week1.txt"), kText);
  EXPECT_EQ(f.desktop.saveCaptions, (std::vector<QString>{"Choose file name and location."}));
  EXPECT_EQ(f.desktop.saveFolders, (std::vector<QString>{QString::fromStdString(f.s.league.LeagueFolder)}));
  EXPECT_TRUE(f.desktop.chooseTexts.empty());
  // The name keeps its lower case; this check relies on a file system that tells case apart.
  EXPECT_FALSE(fs::exists(f.Path("WEEK1.TXT").toStdString()));
}

TEST(ReportSaveWindow, ShortFilesAreReplacedAndLongerOnesAskOverwriteAddOrCancel) {
  SaveFixture f;
  // The two sides of the limit: 19 bytes are replaced without a question, 20 bytes bring it up.
  const std::string nineteen(19, 'n'), twenty(20, 't');
  f.Put("short.txt", nineteen);
  f.desktop.saveFiles = {f.Path("short.txt")};
  f.window.SaveReportAsText();
  EXPECT_EQ(f.Bytes("short.txt"), kText);
  EXPECT_TRUE(f.desktop.chooseTexts.empty());

  f.Put("long.txt", twenty);
  struct Case {
    int answer;  // -1: the question closed by its frame
    std::string after;
  };
  // Answers are button indexes: 0 overwrites, 1 adds, 2 cancels. The order matters because the
  // file is not reset between cases: the first two leave its 20 bytes alone, and adding then makes
  // 20 + 4 + 29 = 53.
  for (const Case& c : {Case{2, twenty}, Case{-1, twenty}, Case{1, twenty + "\r\n\r\n" + kText}}) {
    f.desktop.saveFiles = {f.Path("long.txt")};
    f.desktop.choices = {c.answer};
    f.window.SaveReportAsText();
    EXPECT_EQ(f.Bytes("long.txt"), c.after) << c.answer;
  }
  f.desktop.saveFiles = {f.Path("long.txt")};
  f.desktop.choices = {0};
  f.window.SaveReportAsText();
  EXPECT_EQ(f.Bytes("long.txt"), kText);
  // Three questions from the loop and one from the overwrite; the short file asked none.
  ASSERT_EQ(f.desktop.chooseTexts.size(), 4u);
  EXPECT_EQ(f.desktop.chooseTexts[0],
            "Warning , this file already exists! [&Overwrite file|&Add to existing file|&Cancel]");
  EXPECT_TRUE(f.desktop.told.empty());
}

TEST(ReportSaveWindow, HtmlSaveWritesThePageAndAddsToAnExistingOne) {
  SaveFixture f;
  const std::string page =
      "<HTML>\r\n<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\nTitle\r\n<HR>\r\nSmith &lt;BOS&gt;\r\n"
      "</PRE>\r\n</BODY>\r\n</HTML>\r\n";
  f.desktop.saveFiles = {f.Path("page.html")};
  f.window.MenuCommand("HTMLREPORTMENU")->trigger();
  EXPECT_EQ(f.Bytes("page.html"), page);
  // A name without an extension gets .htm, so this is a second file beside page.html and nothing
  // is asked.
  f.desktop.saveFiles = {f.Path("page")};
  f.window.SaveReportAsHtml();
  EXPECT_EQ(f.Bytes("page.htm"), page);
  f.desktop.saveFiles = {f.Path("page.htm")};
  // Adding puts a whole second page after the first instead of merging the two bodies.
  f.desktop.choices = {1};
  f.window.SaveReportAsHtml();
  EXPECT_EQ(f.Bytes("page.htm"), page + "\r\n\r\n" + page);
}

TEST(ReportSaveWindow, CancelEmptyNamesAndFailedWrites) {
  SaveFixture f;
  // Cancelling the file dialog writes and creates nothing.
  f.desktop.saveFiles = {QString()};
  f.window.SaveReportAsText();
  EXPECT_TRUE(f.desktop.chooseTexts.empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(f.s.league.LeagueFolder), fs::directory_iterator()), 1);  // the report file

  // A name with nothing before the extension is asked again.
  f.desktop.saveFiles = {f.Path(".txt"), f.Path("named")};
  f.window.SaveReportAsText();
  EXPECT_EQ(f.desktop.told, (std::vector<QString>{"You must enter a file name!"}));
  EXPECT_EQ(f.Bytes("named.txt"), kText);

  // A write that fails is told and leaves the old file whole.
  const std::string old(40, 'o');
  f.Put("kept.txt", old);
  // A folder of this name blocks the temporary file of the save, so the write fails before
  // kept.txt is replaced.
  fs::create_directory(f.s.league.LeagueFolder + "kept.txt.tmp~");
  f.desktop.saveFiles = {f.Path("kept.txt")};
  f.desktop.choices = {0};
  f.window.SaveReportAsText();
  EXPECT_EQ(f.Bytes("kept.txt"), old);
  // The list still holds the message about the empty name, so the failure is the second entry.
  ASSERT_EQ(f.desktop.told.size(), 2u);
  EXPECT_TRUE(f.desktop.told[1].startsWith("The report could not be saved; the file was left as it was."));
}
