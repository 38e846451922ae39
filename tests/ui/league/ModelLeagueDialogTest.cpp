/*
 * Drives the model league window from its opening captions to a finished league on disk, with a
 * scripted desktop answering questions and recording messages. Each test builds the same fixture:
 * a seeded session, an opened test league and a Data folder holding a players file to draw from.
 * The tests then fill the folder boxes, click Begin Model and read the outcome from the recorded
 * messages, the dialog, the session and the files. Answers have to be queued before the click,
 * because the question comes up while the click is still running.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "app/ProgramStartUp.h"
#include "data/DataFolders.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "league/ModelLeague.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/ScriptedRandom.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/league/ModelLeagueDialog.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// A started program on a test league, and the window over it.
struct Opened {
  // Members are destroyed in reverse order, so the dialog goes before the desktop and session it
  // was given, and the data root goes last.
  test::ScopedDataRoot root{"model-window"};
  std::unique_ptr<Session> session = std::make_unique<Session>();
  test::ScriptedDesktop desktop;
  test::TestLeague league;
  std::unique_ptr<ui::ModelLeagueDialog> dialog;
  fs::path data;
  Opened() {
    session->random = std::make_unique<SeededRandom>(3);
    LoadProgram(*session);
    league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 2});
    test::OpenTestLeague(*session, league);
    data = fs::path(SeasonsFolder()) / "Data";
    fs::create_directories(data);
    // Three records, one fewer than the four players asked for above (2 teams of 2), so the size
    // of a built players file tells which source was used.
    std::vector<PlayerRecord> players(3);
    SaveRecords(data / "ZOPLAYER", 1500, players);
    dialog = std::make_unique<ui::ModelLeagueDialog>(*session, desktop);
    dialog->Activate();
    dialog->show();
  }
  void Begin() { dialog->findChild<QPushButton*>("Command1")->click(); }
};

}  // namespace

TEST(ModelLeagueDialog, CaptionsAndTheFoldersItStartsFrom) {
  Opened o;
  ui::ModelLeagueDialog& d = *o.dialog;
  EXPECT_EQ(d.objectName(), "ZOMODEL");
  EXPECT_EQ(d.windowTitle(), "Zandor! PC Basketball Model League");
  EXPECT_EQ(d.findChild<QLabel*>("Label1")->text(), QString::fromLatin1(kModelLeagueExplanation));
  struct Caption {
    const char* name;
    const char* text;
  };
  for (const Caption c : {Caption{"Frame1", "Original League Folder"}, Caption{"Frame2", "Use New Data From"},
                          Caption{"Frame3", "New League Folder"}})
    EXPECT_EQ(d.findChild<QGroupBox*>(c.name)->title(), c.text);
  EXPECT_EQ(d.findChild<QPushButton*>("Command1")->text(), "&Begin Model");
  EXPECT_EQ(d.findChild<QPushButton*>("CancelCommand")->text(), "&Cancel");
  EXPECT_EQ(d.OldText()->text().toStdString(), o.league.leagueFolder);
  EXPECT_EQ(d.SourceText()->text().toStdString(), SeasonsFolder());
  EXPECT_EQ(d.NewText()->text().toStdString(), SeasonsFolder());

  // A chooser's folder goes into the box beside it, ending in '/'.
  QString askedStart;
  d.SetFolderChooser([&](QWidget*, const QString&, const QString& start) {
    askedStart = start;
    return QString::fromStdString(o.data.string());
  });
  d.findChild<QPushButton*>("FromDir")->click();
  EXPECT_EQ(askedStart.toStdString(), SeasonsFolder());
  EXPECT_EQ(d.SourceText()->text().toStdString(), FolderText(o.data));
}

TEST(ModelLeagueDialog, AnEmptyFolderTextIsNamed) {
  Opened o;
  // Spaces alone count as an empty folder, and the window stays open so that another folder can be
  // entered.
  o.dialog->SourceText()->setText("   ");
  o.Begin();
  ASSERT_EQ(o.desktop.told.size(), 1u);
  EXPECT_EQ(o.desktop.told[0], "You must specify a folder to obtain data from!");
  EXPECT_EQ(o.desktop.titles[0], "Missing folder");
  EXPECT_TRUE(o.dialog->isVisible());
}

TEST(ModelLeagueDialog, BeginModelBuildsTheLeagueAndAsksBeforeOverwriting) {
  Opened o;
  const fs::path target = fs::path(SeasonsFolder()) / "Model";
  fs::create_directories(target);
  SaveWholeFile(target / "Old.txt", std::string_view("x"));
  o.dialog->SourceText()->setText(QString::fromStdString(FolderText(o.data)));
  o.dialog->NewText()->setText(QString::fromStdString(target.string()));
  o.desktop.Answer(false);
  o.Begin();
  ASSERT_EQ(o.desktop.asked.size(), 1u);
  EXPECT_EQ(o.desktop.asked[0].toStdString(), target.string() + "/ already exists, overwrite?");
  // The box is rewritten with the closing slash even when the answer is No, so the second click
  // starts from that text.
  EXPECT_EQ(o.dialog->NewText()->text().toStdString(), target.string() + "/");
  EXPECT_FALSE(fs::exists(target / "ZOTEAMS"));
  EXPECT_TRUE(o.dialog->isVisible());

  o.desktop.Answer(true);
  o.Begin();
  ASSERT_EQ(o.dialog->LastResult().Outcome, ModelLeagueOutcome::Built) << o.dialog->LastResult().Message;
  ASSERT_FALSE(o.desktop.told.empty());
  EXPECT_EQ(o.desktop.told.back(), "Model Complete!");
  EXPECT_FALSE(o.dialog->isVisible());
  EXPECT_EQ(o.session->league.LeagueFolder, FolderText(target));
  // 4500 bytes are the three records put in Data, so the players came from the source box and not
  // from the open league.
  EXPECT_EQ(fs::file_size(target / "ZOPLAYER"), 3u * 1500);
}
