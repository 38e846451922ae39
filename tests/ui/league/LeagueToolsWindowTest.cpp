/*
 * Drives the league tools window over a small generated four-team league, with a scripted desktop
 * in place of real message boxes. Each test builds a Shown, which opens the league in a session
 * and shows the window, then works the controls by object name. Answers have to be queued before
 * the click that asks the question, because the click runs the whole tool before it returns. Boxes
 * have to be ticked after the last showing, since a new showing clears nearly all of them. Results
 * are judged by the questions and messages the desktop recorded and by the league's files read
 * back from disk.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "league/LeagueTools.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/league/LeagueToolsWindow.h"

using namespace zo;

namespace {

namespace fs = std::filesystem;

// The member order matters: the window is built over the session and the desktop, so it is
// declared last and destroyed first.
struct Shown {
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  test::ScriptedDesktop desktop;
  std::unique_ptr<ui::LeagueToolsWindow> window;
  Shown() {
    std::vector<std::string> notes;
    // The return value is a problem text, empty on success. EXPECT is used because a constructor
    // cannot hold an ASSERT, which returns from the function.
    EXPECT_EQ(OpenSeasonLeague(*session, league.leagueFolder, notes), "");
    window = std::make_unique<ui::LeagueToolsWindow>(*session, desktop);
    window->show();
  }
  void Click(const char* name) { window->Button(name)->click(); }
};

TEST(LeagueToolsWindow, Captions) {
  Shown s;
  ui::LeagueToolsWindow& w = *s.window;
  EXPECT_EQ(w.objectName(), "ZOLEAGUETOOLS");
  EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball League Tools");
  struct Caption {
    const char* name;
    const char* text;
  };
  const Caption checks[] = {
      {"ReleaseInactivePlayersCheck", "Release INACTIVE Players"},
      {"DeletePartialPlayersCheck", "Delete Partial Players"},
      {"ReleaseALLPlayersCheck", "Release ALL Players"},
      {"DeleteALLTeamsCheck", "Delete All Teams"},
      {"SetTeamTypeCheck", "Team Type"},
      {"SetTeamYearCheck", "Team Year"},
      {"SetTeamStrengthOfScheduleCheck", "Team Strength Of Schedule (College or Olympic)"},
      {"AssignTeamNameCheck", "Assign Team Logo As 'TeamName.jpg'"},
      {"AssignTeamCourtGraphicCheck", "Assign Team Court Graphic As 'ZPC-Court-TeamName.jpg'"},
      {"ClearPlayerPreviousTeamAbbreviationsCheck", "Clear Player Previous Team Abbreviations"},
      {"ResetSalariesCheck", "Reset Player Salaries"},
      {"FirstLastCheck", "Default Photo Names - First_Last"},
      {"LastFirstCheck", "Default Photo Names - Last_First"},
      {"ComaFirstLastCheck", "Default Photo Names - First,Last"},
      {"ComaLastFirstCheck", "Default Photo Names - Last,First"},
      {"PlayerYearPrefixCheck", "Player Year Prefix (Year-Name)"},
      {"PlayerYearSuffixCheck", "Player Year Suffix (Name-Year)"},
      {"ZEROCheck", "Set Statistics To Zero"},
      {"InjuryCheck", "Reset Injuries"},
      {"RECORDCheck", "Reset LEAGUE Records"},
      {"AllTimeRecordCheck", "Reset ALL-TIME Records"},
      {"EncyclopediaCheck", "Add Data To Encyclopedia"},
      {"SetAllPlayersActiveCheck", "Set All Players To Original Active\\Inactive Status"},
      {"ClearTeasFromInSeasonTournamentPostPoolPlayGamesCheck",
       "Clear Teams From Unplayed In-Season Tournament Post-Pool Games"},
  };
  for (const Caption& c : checks) {
    QCheckBox* box = w.Check(c.name);
    // The ASSERT ends the test on a missing box, before the next line would dereference null.
    ASSERT_NE(box, nullptr) << c.name;
    EXPECT_EQ(box->text(), c.text) << c.name;
  }
  const Caption buttons[] = {
      {"Command1", "Perform Draft Tools"},
      {"Command4", "Perform Team Setup Tools"},
      {"Command3", "Default Photo Names"},
      {"RESETCommand", "Begin Reset"},
      {"DeletePlayoffFolderCommand", "Delete Playoff Folder For This League"},
      {"EXITCommand", "Cancel"},
  };
  for (const Caption& c : buttons) {
    ASSERT_NE(w.Button(c.name), nullptr) << c.name;
    EXPECT_EQ(w.Button(c.name)->text(), c.text) << c.name;
  }
  QStringList frames;
  for (QGroupBox* g : w.findChildren<QGroupBox*>()) frames << g->title();
  // The list comparison is ordered, so the frames must be found in this sequence as well as carry
  // these titles.
  EXPECT_EQ(frames, (QStringList{"Draft Tools", "Team Setup Tools", "Player Photo Tools", "Reset Statistics"}));
  EXPECT_EQ(w.List("TeamTypeList")->count(), 4);
  EXPECT_EQ(w.List("TeamTypeList")->item(3)->text(), "Olympic");
  EXPECT_EQ(w.List("TeamTypeList")->currentRow(), 0);
  EXPECT_EQ(w.List("TeamDraftList")->item(1)->text(), "Draft");
  EXPECT_EQ(w.List("TeamSexList")->item(1)->text(), "Women");
  EXPECT_EQ(w.List("YearList")->count(), 105);
  // Rows count from 0, so row 104 is the last of the 105.
  EXPECT_EQ(w.List("YearList")->item(104)->text(), "2050");
  // A current row of -1 is Qt's value for no row: no year is preselected, unlike the team type
  // list, which starts on row 0.
  EXPECT_EQ(w.List("YearList")->currentRow(), -1);
  EXPECT_EQ(w.List("StrengthOfScheduleList")->item(10)->text(), "10");
  auto* type = w.findChild<QComboBox*>("PhotoTypeList");
  EXPECT_EQ(type->currentText(), "jpg");
  EXPECT_EQ(type->itemText(1), "bmp");
  EXPECT_EQ(w.findChild<QLabel*>("PhotoTypeLabel")->text(), "Photo File Type");
  EXPECT_TRUE(w.Check("EncyclopediaCheck")->isEnabled());
  EXPECT_FALSE(w.Button("DeletePlayoffFolderCommand")->isEnabled()) << "no playoff module";
}

TEST(LeagueToolsWindow, ShowingAgainKeepsOnlyTwoBoxes) {
  Shown s;
  // Everything is ticked first, so that a box found clear after the second showing was cleared by
  // that showing.
  for (QCheckBox* box : s.window->findChildren<QCheckBox*>()) box->setChecked(true);
  s.window->hide();
  s.window->show();
  for (QCheckBox* box : s.window->findChildren<QCheckBox*>()) {
    const bool kept = box->objectName() == "ReleaseInactivePlayersCheck" || box->objectName() == "SetAllPlayersActiveCheck";
    // One comparison covers both directions: the two named boxes must be ticked and the others
    // must not. The name in the message tells which box failed.
    EXPECT_EQ(box->isChecked(), kept) << box->objectName().toStdString();
  }
}

TEST(LeagueToolsWindow, DraftToolAsksTwice) {
  Shown s;
  s.window->Check("ReleaseALLPlayersCheck")->setChecked(true);
  const std::string before = test::LeagueFileBytes(s.league, "ZOPLAYER");
  // Answers are used in the order they were queued: Yes to the first question, No to the
  // confirmation.
  s.desktop.Answer(true).Answer(false);
  s.Click("Command1");
  EXPECT_EQ(s.desktop.asked, (std::vector<QString>{"Perform Draft Tools?", "Please confirm! Execute Draft Tools?"}));
  EXPECT_EQ(test::LeagueFileBytes(s.league, "ZOPLAYER"), before) << "No to the second question";
  EXPECT_TRUE(s.window->isVisible());

  // Only the questions are cleared. The messages are left, so the single "Complete!" expected
  // below also shows that the refused run reported nothing.
  s.desktop.asked.clear();
  s.desktop.Answer(true).Answer(true);
  s.Click("Command1");
  EXPECT_EQ(s.desktop.asked.size(), 2u);
  EXPECT_EQ(s.desktop.told, (std::vector<QString>{"Draft Tools Complete!"}));
  EXPECT_EQ(s.desktop.titles, (std::vector<QString>{"Draft Tools Complete!"}));
  EXPECT_FALSE(s.window->isVisible());
  const auto players = ReadRecords<PlayerRecord>(ResolveInFolder(s.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  // A released player carries team 999, the number the encyclopedia test below uses for a player
  // on no team; a record with 0 passes as well.
  for (const PlayerRecord& p : players) EXPECT_TRUE(p.TeamNumber == 999 || p.TeamNumber == 0) << p.TeamNumber;
}

TEST(LeagueToolsWindow, BeginResetShowsItsProgress) {
  Shown s;
  Session& session = *s.session;
  SelectForPlayCommand(session.league, PlayCommand::All, 9, 1);
  SeasonRunOptions run;
  // A fixed seed makes the played season the same on every run.
  run.seed = 2;
  run.update.commit.sync = false;
  session.settings.SettingsRecord.ViewComputerGames = 0;
  // The reset needs a fully played season to undo. If the run ended any other way, the checks on
  // the schedule below would mean little, so the test stops here.
  ASSERT_EQ(SeasonRunner(session, run).Run().end, RunEnd::AllPlayed);
  // A stand-alone file with this extension is planted in the league folder; the reset is expected
  // to delete it.
  std::ofstream(s.league.folder / "saved.HAL") << "x";
  // The fixture showed the window before the season was played, so it is shown again over the
  // league as it now stands.
  s.window->hide();
  s.window->show();
  s.window->Check("ZEROCheck")->setChecked(true);
  std::vector<QString> shown;
  // The signal arrives on the same thread while the click is still running, so the local list can
  // be captured by reference. The label must already hold the text when the signal is sent. Empty
  // texts are skipped, which keeps the front of the list the first real step.
  QObject::connect(s.window.get(), &ui::LeagueToolsWindow::ProgressShown, [&](const QString& text) {
    EXPECT_EQ(s.window->Progress()->text(), text);
    if (!text.isEmpty()) shown.push_back(text);
  });

  // One answer is enough: the reset asks a single question, where the draft tools ask two.
  s.desktop.Answer(true);
  s.Click("RESETCommand");
  EXPECT_EQ(s.desktop.asked, (std::vector<QString>{"Reset League?"}));
  EXPECT_EQ(s.desktop.told, (std::vector<QString>{"League Reset Complete!"}));
  EXPECT_FALSE(s.window->isVisible());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "Deleting player stats..");
  // Searched for instead of indexed, so other steps may come before or after it.
  EXPECT_NE(std::find(shown.begin(), shown.end(), QString("Deleting team stats..")), shown.end());
  EXPECT_FALSE(fs::exists(s.league.folder / "saved.HAL"));
  // The season had been played to its end, so "U" on every game shows that the reset took the
  // results back.
  for (const auto& g : ReadRecords<ScheduleGameRecord>(ScheduleFilePath(session.league), kScheduleRecordLength, 0.75))
    EXPECT_EQ(g.Status, "U");
}

// "Add Data To Encyclopedia": the season's players reach the current encyclopedia with their
// figures from before the reset and their team's abbreviation ("FA" on no team); without a
// usable encyclopedia the reset stops and the league keeps its statistics.
TEST(LeagueToolsWindow, ResetAddsTheSeasonToTheEncyclopediaFirst) {
  Shown s;
  Session& session = *s.session;
  std::vector<PlayerRecord> players = ReadRecords<PlayerRecord>(s.league.folder / "ZOPLAYER", PlayerRecord::kFileLength, 0.5);
  ASSERT_GT(players.size(), 2u);
  // The two players cover both cases: player 1 is moved off his team and should be filed as "FA",
  // while player 0 keeps his team and gets a recognisable 7 games.
  players[1].TeamNumber = 999;
  players[0].Stats[1].Games = 7;
  SaveRecords(s.league.folder / "ZOPLAYER", PlayerRecord::kFileLength, players);
  const std::string abbreviation = Trim(session.league.TeamTable[static_cast<std::size_t>(players[0].TeamNumber)].Abbreviation);
  // An empty abbreviation would let the later comparison pass on a blank field, so the test
  // insists on a real one.
  ASSERT_FALSE(abbreviation.empty());

  // Hiding and showing starts each run from cleared boxes and brings back a window that an earlier
  // successful reset has closed. The ticks therefore come after the showing. Clearing the messages
  // leaves only those of the current run to compare.
  const auto reset = [&] {
    s.window->hide();
    s.window->show();
    s.window->Check("ZEROCheck")->setChecked(true);
    s.window->Check("EncyclopediaCheck")->setChecked(true);
    s.desktop.told.clear();
    s.desktop.Answer(true);
    s.Click("RESETCommand");
  };
  // The current entry names no file that can be used: nothing is reset.
  session.settings.SettingsRecord.EncyclopediaNames[0] = "..";
  // The current encyclopedia is counted from 1, the names from 0: the value 1 picks
  // EncyclopediaNames[0].
  session.settings.SettingsRecord.CurrentEncyclopedia = 1;
  reset();
  EXPECT_EQ(s.desktop.told, (std::vector<QString>{kNoEncyclopediaForReset}));
  // Read back from the file: the 7 games must survive a reset that stopped for want of an
  // encyclopedia.
  EXPECT_EQ(ReadRecords<PlayerRecord>(s.league.folder / "ZOPLAYER", PlayerRecord::kFileLength, 0.5)[0].Stats[1].Games, 7);

  session.settings.SettingsRecord.EncyclopediaNames[0] = "ResetSeasons";
  const fs::path encyclopedia = DataRoot() / "ResetSeasons";
  // A file left by an earlier run would add its records to the count below. Removing a file that
  // does not exist is no error here.
  fs::remove(encyclopedia);
  reset();
  EXPECT_EQ(s.desktop.told, (std::vector<QString>{"League Reset Complete!"}));
  const auto added = ReadRecords<PlayerRecord>(encyclopedia, PlayerRecord::kFileLength, 0.5);
  ASSERT_EQ(added.size(), players.size());
  EXPECT_EQ(added[0].Stats[1].Games, 7) << "added before the statistics went to zero";
  EXPECT_EQ(Trim(added[0].SeasonTeamAbbreviation), abbreviation);
  EXPECT_EQ(Trim(added[1].SeasonTeamAbbreviation), "FA");
  EXPECT_EQ(ReadRecords<PlayerRecord>(s.league.folder / "ZOPLAYER", PlayerRecord::kFileLength, 0.5)[0].Stats[1].Games, 0);
  // A second reset appends the season again.
  reset();
  // Nothing is merged or replaced: with n players the file holds n records after the first reset
  // and 2n after this one.
  EXPECT_EQ(ReadRecords<PlayerRecord>(encyclopedia, PlayerRecord::kFileLength, 0.5).size(), 2 * players.size());
}

TEST(LeagueToolsWindow, PhotoFormatMustBeOne) {
  Shown s;
  // With no format box ticked the window only reports the problem. The single question expected at
  // the end shows that this click asked nothing.
  s.Click("Command3");
  EXPECT_EQ(s.desktop.told, (std::vector<QString>{"You must select a photo format!"}));
  s.window->Check("FirstLastCheck")->setChecked(true);
  s.window->Check("PlayerYearSuffixCheck")->setChecked(true);
  // The sample name is put together from the choices: First_Last gives "John_Smith", the year
  // suffix adds "-1957", and the photo type, jpg unless changed, gives the extension.
  s.desktop.Answer(false);
  s.Click("Command3");
  EXPECT_EQ(s.desktop.asked, (std::vector<QString>{"Assign photo names in the format: John_Smith-1957.jpg?"}));
}

}  // namespace
