// The resume chooser: its captions, its list of the league folder's saved games, a double click
// that hands back the name, and the two deletions with their questions.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <set>

#include "league/ResumeChoices.h"
#include "support/TestEnv.h"
#include "ui/CaptionTable.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/league/ResumeChoicesDialog.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

class BeepingDesktop : public test::ScriptedDesktop {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

fs::path FolderWith(const std::vector<std::string>& files) {
  const fs::path folder = test::FreshFolder("resume");
  for (const std::string& f : files) std::ofstream(folder / f) << "x";
  return folder;
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && !e.path().filename().string().ends_with('~') &&
        e.path().filename().string() != "ZoCommit.jnl")
      out.insert(e.path().filename().string());
  return out;
}

std::vector<std::string> Listed(ui::ResumeChoicesDialog& d) {
  std::vector<std::string> out;
  for (int r = 0; r < d.List()->count(); ++r) out.push_back(d.List()->item(r)->text().toStdString());
  return out;
}

}  // namespace

TEST(ResumeChoices, CaptionsListAndChoice) {
  const fs::path folder = FolderWith({"b Game.HAL", "a Game.hal", "a Game.Ha2", "Z.Hal.bak", "film.flm", "x.HAL~"});
  BeepingDesktop desktop;
  ui::ResumeChoicesDialog d(folder.string() + "/", desktop);
  EXPECT_EQ(d.windowTitle().toStdString(), "Resume Game");
  test::ExpectCaptions(&d, {{"Label1", "Double click to resume game."},
                            {"Command1", "Delete Selected Games"},
                            {"ClearCommand", "Delete All Saved Games"},
                            {"CancelCommand", "Exit"}});
  // Saved games only, by name without regard to letter case.
  EXPECT_EQ(Listed(d), (std::vector<std::string>{"a Game.hal", "b Game.HAL", "Z.Hal.bak"}));
  emit d.List()->itemDoubleClicked(d.List()->item(1));
  EXPECT_EQ(d.BoxFileName(), "b Game.HAL");
  EXPECT_EQ(d.result(), QDialog::Accepted);

  // Exit hands back nothing.
  ui::ResumeChoicesDialog none(folder.string() + "/", desktop);
  none.findChild<QPushButton*>("CancelCommand")->click();
  EXPECT_EQ(none.BoxFileName(), "");
}

TEST(ResumeChoices, DeleteSelectedKeepsTheLogsAndDeleteAllTakesEverySavedGamesFile) {
  const fs::path folder =
      FolderWith({"a.HAL", "a.Ha2", "a.Ha3", "b.HAL", "b.Ha2", "orphan.ha3", "film.flm", "SCHEDULE.skd"});
  BeepingDesktop desktop;
  ui::ResumeChoicesDialog d(folder.string() + "/", desktop);
  ASSERT_EQ(d.List()->count(), 2);
  // No: nothing is deleted.
  d.List()->item(0)->setSelected(true);
  desktop.Answer(false);
  d.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(desktop.asked.back().toStdString(), "Delete Selected Saved Games?");
  EXPECT_EQ(FilesIn(folder).size(), 8u);
  // Yes: the selected box goes, its logs stay, the window stays open with the list rebuilt.
  d.List()->item(0)->setSelected(true);
  desktop.Answer(true);
  d.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"a.Ha2", "a.Ha3", "b.HAL", "b.Ha2", "orphan.ha3", "film.flm",
                                                    "SCHEDULE.skd"}));
  EXPECT_EQ(Listed(d), std::vector<std::string>{"b.HAL"});
  // Delete All: every box and log, even one without a box; the film and the rest stay.
  desktop.Answer(true);
  d.findChild<QPushButton*>("ClearCommand")->click();
  EXPECT_EQ(desktop.asked.back().toStdString(), "Clear All Saved Games?");
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"film.flm", "SCHEDULE.skd"}));
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(d.BoxFileName(), "");

  // An empty list: Delete Selected only beeps.
  ui::ResumeChoicesDialog empty(folder.string() + "/", desktop);
  const auto asked = desktop.asked.size();
  empty.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(desktop.beeps, 1);
  EXPECT_EQ(desktop.asked.size(), asked);
}
