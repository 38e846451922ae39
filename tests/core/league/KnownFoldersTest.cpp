// The folder shortcut buttons of the six folder-choosing windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Paths.h"
#include "league/KnownFolders.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Expected paths go through the same FolderText call as folder names elsewhere, so the checks also
// cover the separator at the end.
std::string Slash(const fs::path& p) { return FolderText(p); }

struct ButtonRow {
  std::string caption;
  KnownFolder folder;
  bool refresh;
};

// Flattens a window's buttons into rows that own their caption text, so they can be compared with
// the table below in one step.
std::vector<ButtonRow> Rows(FolderWindow w) {
  std::vector<ButtonRow> rows;
  for (const FolderButton& b : FolderButtonsOf(w).buttons) rows.push_back({std::string(b.caption), b.folder, b.alwaysRefresh});
  return rows;
}

// std::vector needs this to compare two lists of rows. With it, one EXPECT_EQ checks the number of
// buttons, their order and the three fields of each row.
bool operator==(const ButtonRow& a, const ButtonRow& b) {
  return a.caption == b.caption && a.folder == b.folder && a.refresh == b.refresh;
}

}  // namespace

TEST(KnownFolders, EachWindowHasItsButtonsFrameAndFollowUp) {
  using K = KnownFolder;
  struct Case {
    FolderWindow window;
    const char* frame;
    FolderFollowUp followUp;
    // The folder the Downloads button falls back on when there is no download folder.
    K fallback;
    std::vector<ButtonRow> buttons;
  };
  // Captions do not tell the target: the Tzsports-Data button leads to Data in the first three
  // windows and to Seasons in the last three. The fallback is a separate choice too, as
  // ExportCoachLocation has a Data button but falls back on Seasons. Only the League buttons of
  // the first two windows always refresh.
  const Case cases[] = {
      {FolderWindow::ZipLeagueFiles, "Save Zip Folder Location", FolderFollowUp::FolderChanged, K::Data,
       {{"Game Folder", K::Game, false},
        {"League Folder", K::League, true},
        {"Downloads Folder", K::Downloads, false},
        {"Tzsports-Data\\Basketball Folder", K::Data, false}}},
      {FolderWindow::ImportCoaches, "Choose import folder:", FolderFollowUp::FolderChanged, K::Data,
       {{"Look In Game Folder", K::Game, false},
        {"Look In League Folder", K::League, true},
        {"Look In Downloads Folder", K::Downloads, false},
        {"Look In Tzsports-Data\\Basketball Folder", K::Data, false}}},
      {FolderWindow::ExportCoachLocation, "Export To:", FolderFollowUp::HandBack, K::Seasons,
       {{"Export To Game Folder", K::Game, false},
        {"Export To League Folder", K::League, false},
        {"Export To Downloads Folder", K::Downloads, false},
        {"Export Tzsports-Data\\Basketball Folder", K::Data, false},
        {"Export To Highlighted Folder", K::Highlighted, false},
        {"Cancel", K::Cancel, false}}},
      {FolderWindow::ModTools, "Select ZOM MOD Folder", FolderFollowUp::UpdateFolder, K::Seasons,
       {{"Game Folder", K::Game, false},
        {"League Folder", K::League, false},
        {"Downloads Folder", K::Downloads, false},
        {"Tzsports-Data\\Basketball Folder", K::Seasons, false}}},
      {FolderWindow::CreateZips, "Save Zips To:", FolderFollowUp::UpdateFolder, K::Seasons,
       {{"Save To Game Folder", K::Game, false},
        {"Save To League Folder", K::League, false},
        {"Save To Downloads Folder", K::Downloads, false},
        {"Save To Tzsports-Data\\Basketball Folder", K::Seasons, false}}},
      {FolderWindow::InstallZips, "Look In Folder", FolderFollowUp::UpdateFolder, K::Seasons,
       {{"Look In Game Folder", K::Game, false},
        {"Look In League Folder", K::League, false},
        {"Look In Downloads Folder", K::Downloads, false},
        {"Look In Tzsports-Data\\Basketball", K::Seasons, false}}},
  };
  for (const Case& c : cases) {
    const FolderWindowButtons& w = FolderButtonsOf(c.window);
    EXPECT_EQ(w.frameCaption, c.frame);
    EXPECT_EQ(w.followUp, c.followUp) << c.frame;
    EXPECT_EQ(w.downloadsFallback, c.fallback) << c.frame;
    EXPECT_EQ(Rows(c.window), c.buttons) << c.frame;
  }
}

TEST(KnownFolders, FoldersAreWorkedOutAtEveryCall) {
  test::ScopedDataRoot root("known");
  // The league folder is created just below; the download folder is only named for now, so that
  // the fallback can be tested first.
  const fs::path league = root.Root() / "Seasons" / "My League";
  const fs::path downloads = root.Root() / "home" / "Downloads";
  fs::create_directories(league);
  const std::string leagueText = league.string() + "/";
  using K = KnownFolder;

  EXPECT_EQ(KnownFolderPath(K::Game, leagueText, ""), Slash(ProgramFolder()));
  EXPECT_EQ(KnownFolderPath(K::League, leagueText, ""), leagueText);
  EXPECT_EQ(KnownFolderPath(K::League, league.string(), ""), leagueText);  // a slash added once
  // With no league the result stays empty. Adding the slash here as well would give "/", the root
  // of the file system.
  EXPECT_EQ(KnownFolderPath(K::League, "", ""), "");
  EXPECT_EQ(KnownFolderPath(K::Data, leagueText, ""), Slash(root.Root()));
  EXPECT_EQ(KnownFolderPath(K::Seasons, leagueText, ""), Slash(root.Root() / "Seasons"));
  // Highlighted and Cancel stand for no fixed folder, so the caller gets an empty text and must
  // act on the button itself.
  EXPECT_EQ(KnownFolderPath(K::Highlighted, leagueText, ""), "");
  EXPECT_EQ(KnownFolderPath(K::Cancel, leagueText, ""), "");

  // No download folder (none named, or named but not there): each window's fallback.
  for (const std::string& named : {std::string(), downloads.string()}) {
    // These two windows fall back on the data root, the four in the next loop on its Seasons
    // folder. An empty name and a name without a folder behind it must give the same answer.
    for (FolderWindow w : {FolderWindow::ZipLeagueFiles, FolderWindow::ImportCoaches})
      EXPECT_EQ(KnownFolderPath(K::Downloads, leagueText, named, FolderButtonsOf(w).downloadsFallback),
                Slash(root.Root()));
    for (FolderWindow w : {FolderWindow::ExportCoachLocation, FolderWindow::ModTools, FolderWindow::CreateZips,
                           FolderWindow::InstallZips})
      EXPECT_EQ(KnownFolderPath(K::Downloads, leagueText, named, FolderButtonsOf(w).downloadsFallback),
                Slash(root.Root() / "Seasons"));
  }
  // Once the folder exists it wins over the fallback. One window of each fallback is enough to
  // show that.
  fs::create_directories(downloads);
  for (FolderWindow w : {FolderWindow::ZipLeagueFiles, FolderWindow::ExportCoachLocation})
    EXPECT_EQ(KnownFolderPath(K::Downloads, leagueText, downloads.string(), FolderButtonsOf(w).downloadsFallback),
              Slash(downloads));

  // Nothing is kept: another data root gives other folders at once.
  test::ScopedDataRoot other("known2");
  // The first data root is still alive here, but the newer one must be the one that counts.
  EXPECT_EQ(KnownFolderPath(K::Data, leagueText, ""), Slash(other.Root()));
  EXPECT_EQ(KnownFolderPath(K::Seasons, leagueText, ""), Slash(other.Root() / "Seasons"));
}

TEST(KnownFolders, AFolderThatCannotBeOpenedIsNamed) {
  const fs::path dir = test::FreshFolder("openable");
  // An empty text means that the folder can be opened.
  EXPECT_EQ(FolderOpenProblem(dir.string()), "");
  EXPECT_EQ(FolderOpenProblem((dir / "gone").string()), "The folder " + (dir / "gone").string() + " cannot be found.");
  // A plain file in place of a folder gets the same message as a missing path, so existing is not
  // enough: it must be a directory.
  SaveWholeFile(dir / "file", std::string_view("x"));
  EXPECT_EQ(FolderOpenProblem((dir / "file").string()), "The folder " + (dir / "file").string() + " cannot be found.");
  // An empty path gets its own message, since there is no folder name to put into the usual one.
  EXPECT_EQ(FolderOpenProblem(""), "No folder to open: no league is open.");
}
