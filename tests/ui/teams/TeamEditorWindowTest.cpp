// The team editor (ZOMODIFYTEAM) and the team move (ZOMOVETEAM) on a test league: their
// captions, league scope from the main window's Organize menu, team scope from the roster
// window on block 2 with the League Directory, the media tabs and a move.
#include "ui/teams/TeamEditorWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "../CaptionTable.h"
#include "../app/ScriptedDesktop.h"
#include "data/GamePlanRecord.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "reports/ReportOutput.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/FrontPage.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScreenRoom.h"
#include "ui/game/MediaChannel.h"
#include "ui/league/TeamRostersWindow.h"
#include "ui/teams/MoveTeamWindow.h"
#include "ui/teams/RosterWindow.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;

// Runs `step` on the first modal window of type W shown from now on, and closes it after if
// still open; a window not shown within ten seconds fails the test and hides what is open. (A
// command may turn the event loop before its window shows.)
template <class W>
void WhenShown(std::function<void(W&)> step) {
  // The timer has no parent and frees itself in its own callback. The count sits behind a shared
  // pointer because the lambda isn't mutable and so could not raise a plain captured int.
  auto* poll = new QTimer;
  auto waited = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, step = std::move(step), waited] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    // The count moves only while no W is the active modal window. 2000 ticks of 5 ms make the ten
    // seconds: ticks 1 to 1999 return here, and tick 2000 falls through with w still null.
    if (w == nullptr && ++*waited < 2000) return;
    // Stopped before the step runs, since a step may open another window whose event loop would
    // fire this timer again and run the step twice. deleteLater waits until control is back in the
    // present loop, so the step and its captures outlive any nested window.
    poll->stop();
    poll->deleteLater();
    if (w == nullptr) {
      ADD_FAILURE() << "the window is not open";
      // Hiding the window that is in the way ends its modal loop; otherwise the command that
      // opened it would not return and the test would hang.
      if (QWidget* m = QApplication::activeModalWidget()) m->hide();
      return;
    }
    // This runs inside the window's own event loop, while the command that opened it is still
    // waiting. WhenShown therefore has to be called before that command, and a step that opens a
    // second window calls WhenShown again first.
    step(*w);
    if (w->isVisible()) w->reject();
  });
  poll->start(5);
}

// Counts the reports shown; shows none.
class CountingPresenter : public ReportPresenter {
 public:
  // Both ways of showing a report raise the same counter, so a test needn't know which one a
  // command takes.
  void ShowReportWindow() override { ++shown; }
  void OpenDocument(const std::string&) override { ++shown; }
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  int shown = 0;
};

// Three teams, Denver, Boston and boise in slot order.
struct League3 {
  TestLeague league = BuildTestLeague({.teams = 3});
  Session s;
  // Team numbers count from 1. They index TeamTable directly, while the record file counts from 0,
  // which is why Stored subtracts 1.
  int denver = 0, boston = 0, boise = 0;
  League3() { Open(); }
  // The league made the session's (again, after a main window's start-up read its own).
  void Open() {
    // The league has to be open before its teams can be loaded, and the names are set on the
    // loaded table. Saving and loading once more at the end leaves the table and ZOTEAMS in
    // agreement, so a later difference comes from the code under test.
    OpenTestLeague(s, league);
    LoadTeams(s.league);
    denver = league.teams[0];
    boston = league.teams[1];
    boise = league.teams[2];
    Team(denver).City = FixedText("Denver", 20);
    Team(boston).City = FixedText("Boston", 20);
    Team(boston).Abbreviation = FixedText("BOS", 3);
    // The small b is deliberate test data. The lists are expected as Boston, Denver, boise, which
    // is neither slot order nor alphabetical order without regard to case, where boise would come
    // first.
    Team(boise).City = FixedText("boise", 20);
    // The city is trimmed before the extension is added, so Boston gets "Boston.jpg" with no
    // padding in the middle. The caption test reads this name back in FileNameLabel(0).
    for (const int t : league.teams) Team(t).LogoFile = FixedText(Trim(Team(t).City) + ".jpg", 40);
    SaveTeams(s.league);
    LoadTeams(s.league);
    s.settings.SettingsRecord.ModToolsTipMarker = 99;
    // The media folders live beside the league folder under a name made from it, so "abc" gets
    // "abc-media". They are only named here; a test that needs files in one creates the folder
    // itself.
    const fs::path media = league.folder.parent_path() / (league.folder.filename().string() + "-media");
    const std::pair<std::string*, const char*> folders[] = {{&s.settings.TeamLogosFolder, "TeamLogos"},
                                                            {&s.settings.PhotoFolder, "PlayerPhotos"},
                                                            {&s.settings.UniformsFolder, "Uniforms"},
                                                            {&s.settings.ArenasFolder, "Arenas"},
                                                            {&s.settings.SoundsFolder, "Sounds"}};
    for (const auto& [folder, name] : folders) *folder = (media / name).string() + "/";
  }
  // This is the live record in memory. A change through it reaches the file only when something
  // saves the teams.
  TeamRecord& Team(int t) { return s.league.TeamTable[static_cast<std::size_t>(t)]; }
  // The file is read afresh on each call, so this shows what was really written and not what the
  // session holds. Tests compare it with Team to tell a stored change from a pending one.
  TeamRecord Stored(int t) {
    return ReadRecords<TeamRecord>(ResolveInFolder(league.folder, "ZOTEAMS"), TeamRecord::kFileLength, 0.5)
        [static_cast<std::size_t>(t - 1)];
  }
};

// The texts come in row order, so comparing the result checks the sorting as well as the contents.
QStringList Items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}
QStringList Items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

TEST(TeamEditorWindow, CaptionsListsAndBoxes) {
  League3 f;
  ScriptedDesktop desktop;
  // Scope League with team 0 and side 1 opens on the first row of the sorted list. That is Boston,
  // although Denver holds the first of the three slots.
  ui::TeamEditorWindow w(f.s, desktop, TeamEditScope::League, 0, 1);
  w.Activate();
  EXPECT_EQ(w.objectName(), "ZOMODIFYTEAM");
  EXPECT_EQ(w.windowTitle(), "Modify Boston");
  // Most of these captions are fixed, but TeamLabel and FileNameLabel(0) follow the team shown,
  // here Boston and the logo name League3 gave it.
  ExpectCaptions(&w, {{"CITYTextLabel", "City"},
                      {"NICKNAMETextLabel", "Nickname"},
                      {"ABBREVTextLabel", "Abbreviation"},
                      {"AkaText(1)Label", "AKA"},
                      {"AlternateNicknameTextLabel", "Alternate"},
                      {"COACHTextLabel", "Coach"},
                      {"EmailTextLabel", "Email"},
                      {"ARENATextLabel", "Arena"},
                      {"WinTextLabel", "Real Wins"},
                      {"LossTextLabel", "Losses"},
                      {"TimeZoneLabel", "Time Zone"},
                      {"AnthemLabel", "Anthem"},
                      {"FOREGROUNDCommand", "Home Foreground"},
                      {"BACKGROUNDCommand2", "Home Background"},
                      {"RoadForegroundCommand", "Road Foreground"},
                      {"RoadBackgroundCommand", "Road Background"},
                      {"Command7", "Third Color"},
                      {"ReverseHomeRoadColorsCommand", "Reverse Home/Road"},
                      {"TeamFontCommand", "Team Font"},
                      {"TeamTypeFrame", "Team Type"},
                      {"BaseYearFrame", "Base Year"},
                      {"YEARCommand", "Set As Base Year"},
                      {"SkedCaptionLabel", "Strength Of Schedule (College)"},
                      {"Command1", "Ok"},
                      {"Command2", "Cancel"},
                      {"LeagueDirectoryMENU", "League Directory"},
                      {"MoveTeamCommand", "Move Team"},
                      {"TeamLabel", "Boston"},
                      {"ProportionLabel(0)", "Height = Width"},
                      {"ProportionLabel(1)", "Height = 1.5 x Width"},
                      {"ProportionLabel(4)", "Height = .72 x Width"},
                      {"ProportionLabel(5)", "Height = .53 x Width"},
                      {"ProportionLabel(6)", "Height = .5 x Width"},
                      {"ProportionLabel(7)", "Double click to test sound."},
                      {"Command3", "Assign Logo"},
                      {"Command6", "Delete Logo"},
                      {"AssignCoachPhotoCommand", "Assign Photo"},
                      {"DeleteCoachPhotoCommand", "Delete Coach Photo"},
                      {"AssignUniformCommand(1)", "Assign Uniform Image"},
                      {"DeleteUniformCommand(2)", "Delete Uniform Image"},
                      {"Command4(0)", "Assign Court Graphic"},
                      {"Command5(1)", "Delete Court Graphic"},
                      {"AssignArenaCommand", "Assign Photo"},
                      {"DeleteArenaCommand", "Delete Arena Photo"},
                      {"FightSongFrame", "Fight Song"},
                      {"AssignFightSongCommand", "Assign Fight Song"},
                      {"DeleteFightSongCommand", "Delete Fight Song"},
                      {"ArenaSoundsFrame", "Home Arena Sound Effects"},
                      {"UsedfaultSoundsCommand", "Use Default Custom Sounds"},
                      {"FileNameLabel(0)", "File: Boston.jpg"}});
  EXPECT_EQ(TabCaptions(w.Tabs()), (std::vector<std::string>{"Logo", "Coach", "Uni-Road", "Uni-Home", "Half Court",
                                                             "Full Court", "Arena", "Sounds"}));
  EXPECT_EQ(w.Tabs()->currentIndex(), 0);
  EXPECT_EQ(Items(w.TeamList()), QStringList({"Boston", "Denver", "boise"}));
  EXPECT_EQ(Items(w.findChild<QComboBox*>("TimeZoneList")), QStringList({"Eastern", "Central", "Mountain", "Pacific"}));
  EXPECT_EQ(Items(w.findChild<QComboBox*>("AnthemList")), QStringList({"United States", "Canada"}));
  EXPECT_EQ(Items(w.findChild<QComboBox*>("TeamTypeList")), QStringList({"Pro", "College", "ABA", "Olympic"}));
  EXPECT_EQ(Items(w.findChild<QComboBox*>("TeamSexList")), QStringList({"Men", "Women"}));
  EXPECT_EQ(Items(w.findChild<QComboBox*>("TeamDraftList")), QStringList({"Stock", "Draft"}));
  EXPECT_EQ(Items(w.findChild<QComboBox*>("SoundEffectList")),
            QStringList({"Organ Music", "Timeout Music", "Defense Chant"}));
  const QComboBox* years = w.findChild<QComboBox*>("YEARLIST");
  // Both ends count: 2050 - 1946 + 1 = 105 entries, so the last index is 104.
  EXPECT_EQ(years->count(), 105);
  EXPECT_EQ(years->itemText(0), "1946");
  EXPECT_EQ(years->itemText(104), "2050");
  // Each row gives a box, the longest text it takes and its tip. Tips are compared exactly,
  // including the blanks at their ends, and a box without a tip has an empty one.
  const struct {
    const char* name;
    int length;
    const char* tip;
  } boxes[] = {{"CITYText", 20, ""},          {"NICKNAMEText", 20, ""},
               {"ABBREVText", 3, ""},         {"AkaText(2)", 3, " Also Known As "},
               {"AlternateNicknameText", 20, ""},
               {"COACHText", 20, " Coach photo should be named 'Coach Name.jpg'  "},
               {"EmailText", 40, " Coach photo should be named 'Coach Name.jpg'  "},
               {"ARENAText", 40, ""},         {"WinText", 2, ""},
               {"LossText", 2, ""}};
  for (const auto& b : boxes) {
    // A missing box ends the test here, before the next line would use a null pointer.
    ASSERT_NE(w.Text(b.name), nullptr) << b.name;
    EXPECT_EQ(w.Text(b.name)->maxLength(), b.length) << b.name;
    EXPECT_EQ(w.Text(b.name)->toolTip().toStdString(), b.tip) << b.name;
  }
  EXPECT_EQ(w.findChild<QScrollBar*>("SkedScroll")->maximum(), 10);
  // Row 0 of the sound list is a line of 99 hyphens and not a file, so sound files start at row 1.
  // The media test picks its song by that numbering.
  EXPECT_EQ(w.findChild<QListWidget*>("SoundList")->item(0)->text(), QString(99, '-'));
}

// The main window on the league, shown and activated as at a start on it.
void StartOnTheLeague(League3& f, ui::MainWindow& main) {
  // This has to come after the main window is built, because building it replaces the league in
  // the session. The settings below are then made on the reopened league, before the window is
  // shown.
  f.Open();
  f.s.settings.RecentLeagues[1] = f.league.leagueFolder;
  SaveRecentLeagues(f.s.settings, f.s.league);
  // This edition's seasons were offered before: no installation window stays open.
  f.s.settings.SettingsRecord.SeasonInstallEdition = static_cast<std::uint8_t>(f.s.settings.EditionYear - 1921);
  main.show();
  main.Activate();
}

TEST(TeamEditorWindow, LeagueScopeFromTheOrganizeMenu) {
  League3 f;
  ScriptedDesktop desktop;
  ui::MainWindow main(f.s, desktop);
  StartOnTheLeague(f, main);
  QAction* menu = main.MenuCommand("TeamInformationMenu");
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->isEnabled());
  // WhenShown can only report a missing window while an event loop runs. If the command returned
  // without opening one, the timer would never fire and the checks inside would be skipped
  // silently; this flag catches that case.
  bool ran = false;
  WhenShown<ui::TeamEditorWindow>([&](ui::TeamEditorWindow& w) {
    ran = true;
    EXPECT_EQ(w.Editor().Scope(), TeamEditScope::League);
    EXPECT_TRUE(w.TeamList()->isEnabled());
    EXPECT_EQ(Items(w.TeamList()), QStringList({"Boston", "Denver", "boise"}));
    EXPECT_EQ(w.Text("CITYText")->text(), "Boston");
    // A blank nickname is kept by a switch, a typed arena stored.
    w.Text("NICKNAMEText")->setText("");
    w.Text("ARENAText")->setText("Garden");
    // Leaving a team's row is what writes it: going from row 0 to Denver in row 1 stores Boston
    // without Ok being pressed.
    w.TeamList()->setCurrentRow(1);
    EXPECT_EQ(w.windowTitle(), "Modify Denver");
    EXPECT_EQ(Trim(f.Stored(f.boston).ArenaName), "Garden");
    // The blank typed above did not reach the file. Ok behaves differently: at the end of this
    // test it does store Denver's blank nickname.
    EXPECT_NE(Trim(f.Stored(f.boston).Nickname), "");
    // A colour from the dialog, then "#" typed into the abbreviation.
    w.SetColourChooser([](const QColor&) { return QColor(10, 20, 30); });
    // The chooser set above stands in for the colour dialog, so the click returns at once with a
    // known colour.
    w.findChild<QPushButton*>("Command7")->click();
    // Colours are packed with red in the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210. The
    // click changes the record in memory; the check on the file follows after Ok.
    EXPECT_EQ(f.Team(f.denver).AccentColor, 10 | (20 << 8) | (30 << 16));
    // The refusal comes as soon as the text changes, with no button pressed, and the box goes back
    // to "Den".
    w.Text("ABBREVText")->setText("D#");
    EXPECT_EQ(desktop.told.back(), "Invalid abbreviation!");
    EXPECT_EQ(w.Text("ABBREVText")->text(), "Den");
    w.Text("NICKNAMEText")->setText("");
    w.findChild<QPushButton*>("Command1")->click();
  });
  menu->trigger();
  EXPECT_TRUE(ran);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Trim(f.Stored(f.denver).Nickname), "");  // Ok stores it blank
  EXPECT_EQ(f.Stored(f.denver).AccentColor, 10 | (20 << 8) | (30 << 16));
}

// A team renamed in the league's team information, or in the team editor the organiser opens,
// is shown by its new name on the front page once the windows close, not only when the league
// is opened again.
TEST(TeamEditorWindow, ARenamedTeamIsShownOnTheFrontPageOnceTheWindowsClose) {
  // Each round builds its own league and main window, because the first round leaves Boston
  // renamed in the files.
  for (const bool fromTheOrganiser : {false, true}) {
    SCOPED_TRACE(fromTheOrganiser ? "the organiser" : "team information");
    League3 f;
    ScriptedDesktop desktop;
    ui::MainWindow main(f.s, desktop);
    StartOnTheLeague(f, main);
    auto* page = main.findChild<ui::FrontPage*>("FrontPage");
    ASSERT_NE(page, nullptr);
    // Slabs are numbered from 1, and their texts are trimmed before comparing. The page is
    // searched anew on each call, so the same lambda serves before and after the rename.
    const auto shown = [&](const QString& city) {
      for (int i = 1; i <= page->SlabCount(); ++i)
        if (page->Slab(i)->text().trimmed() == city) return true;
      return false;
    };
    // Without this the final check that Boston is gone could pass on a page that never showed it.
    ASSERT_TRUE(shown("Boston"));
    // The editor is expected to open on Boston, the first row. A fatal assertion here leaves only
    // this lambda, and WhenShown then closes the window.
    const auto rename = [](ui::TeamEditorWindow& w) {
      ASSERT_EQ(w.Text("CITYText")->text(), "Boston");
      w.Text("CITYText")->setText("Worcester");
      w.findChild<QPushButton*>("Command1")->click();
    };
    if (fromTheOrganiser) {
      // The steps nest as the windows do. The inner wait ignores the organiser, which is of
      // another type, until the editor is on top. Once Ok closes the editor the menu command
      // returns, and the outer WhenShown closes the organiser, so the page is checked with both
      // gone.
      WhenShown<ui::TeamRostersWindow>([&](ui::TeamRostersWindow& w) {
        WhenShown<ui::TeamEditorWindow>(rename);
        w.findChild<QAction*>("ModifyTeamsMenu")->trigger();
      });
      main.MenuCommand("Teams")->trigger();
    } else {
      WhenShown<ui::TeamEditorWindow>(rename);
      main.MenuCommand("TeamInformationMenu")->trigger();
    }
    // The file is checked first and fatally, so a rename that was not stored isn't mistaken for a
    // front page that was not refreshed.
    ASSERT_EQ(Trim(f.Stored(f.boston).City), "Worcester");
    EXPECT_TRUE(shown("Worcester"));
    EXPECT_FALSE(shown("Boston"));
  }
}

// Its designed size is held to what the screen holds with the window's frame, as far as its
// layout allows, so a small screen still shows its bottom row and Ok.
TEST(TeamEditorWindow, OpensNoLargerThanItsScreenHolds) {
  League3 f;
  ScriptedDesktop desktop;
  bool ran = false;
  WhenShown<ui::TeamEditorWindow>([&](ui::TeamEditorWindow& w) {
    ran = true;
    // The usable area of the screen, less what the window's frame takes, is the most the window
    // itself may fill.
    const QSize room = w.screen()->availableGeometry().size() - ui::kWindowFrameRoom;
    // The true lower limit is the larger of what the layout needs and any minimum set on the
    // window.
    const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
    // With room for the designed height the limits below would hold without any shrinking and
    // prove nothing, so a larger test screen fails here.
    ASSERT_LT(room.height(), 800) << "the test screen is large enough for the designed size";
    // A window can't go below its own minimum, so the larger value is the limit. With 900 of room
    // across and a least width of 950, a width of 950 would pass.
    EXPECT_LE(w.height(), std::max(room.height(), least.height()));
    EXPECT_LE(w.width(), std::max(room.width(), least.width()));
    // Its layout lets it be that small: the boxes scroll, Ok and Cancel stay on the screen.
    EXPECT_LE(least.height(), room.height());
    for (const char* name : {"Command1", "Command2"}) {
      auto* button = w.findChild<QPushButton*>(name);
      ASSERT_NE(button, nullptr) << name;
      // A button's position is relative to its parent widget, so it is mapped to the window before
      // the whole rectangle is tested, not just its corner.
      const QRect at(button->mapTo(&w, QPoint(0, 0)), button->size());
      EXPECT_TRUE(w.rect().contains(at)) << name;
    }
    w.reject();
  });
  ui::ShowTeamEditor(nullptr, f.s, desktop, TeamEditScope::League, 0, 1, nullptr);
  EXPECT_TRUE(ran);
}

TEST(TeamEditorWindow, TeamScopeFromTheRosterOnBlockTwoWithTheLeagueDirectory) {
  League3 f;
  ScriptedDesktop desktop;
  CountingPresenter reports;
  // Block 2 is loaded with Boston before the roster opens, and one player's OriginalTeam is set to
  // Boston's abbreviation. That makes it visible below whether a new abbreviation is carried over
  // to the players.
  f.s.SideTeams[2] = f.boston;
  LoadTeam(f.s, 2, f.boston);
  f.s.Rosters[2][1].OriginalTeam = "BOS";
  // The game plan file is copied before anything is edited and compared byte for byte afterwards,
  // so an unwanted write that changes it would show.
  const std::string plans = LeagueFileBytes(f.league, "ZOgameplan");
  bool edited = false;
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& roster) {
    auto* button = roster.findChild<QPushButton*>("ModifyTeamCommand");
    ASSERT_TRUE(button->isEnabled());
    WhenShown<ui::TeamEditorWindow>([&](ui::TeamEditorWindow& w) {
      edited = true;
      EXPECT_EQ(w.Editor().Scope(), TeamEditScope::Team);
      EXPECT_EQ(w.Editor().CurrentSide(), 2);
      EXPECT_FALSE(w.TeamList()->isEnabled());
      EXPECT_FALSE(w.findChild<QPushButton*>("MoveTeamCommand")->isVisible());
      w.Text("ABBREVText")->setText("BSN");
      // The counting presenter opens no window, so the command returns at once. The count of 1
      // also shows that the presenter given to the roster was handed on to the editor.
      w.findChild<QAction*>("LeagueDirectoryMENU")->trigger();
      EXPECT_EQ(reports.shown, 1);
      // Back from the directory: the boxes show the stored team again.
      EXPECT_EQ(w.Text("ABBREVText")->text(), "BOS");
      EXPECT_EQ(w.Editor().CurrentTeam(), f.boston);
      // It has to be typed again, because the visit to the directory dropped the first, unsaved
      // "BSN".
      w.Text("ABBREVText")->setText("BSN");
      w.findChild<QPushButton*>("Command1")->click();
    });
    button->click();
    // The click returns only after the editor has closed. The player's OriginalTeam has followed
    // the team from "BOS" to "BSN" in the loaded block.
    EXPECT_EQ(Trim(f.s.Rosters[2][1].OriginalTeam), "BSN");
    EXPECT_EQ(f.s.SideTeams[2], f.boston);
    EXPECT_EQ(Trim(f.Stored(f.boston).Abbreviation), "BSN");
    // Only the team records were written.
    EXPECT_TRUE(LeagueFileBytes(f.league, "ZOgameplan") == plans);
    // Hiding the roster ends its modal loop and lets ShowRosterWindow return.
    roster.hide();
  });
  ui::ShowRosterWindow(nullptr, f.s, desktop, {.side = 2, .team = f.boston}, &reports);
  EXPECT_TRUE(edited);
}

// The organiser's "Modify Teams" opens the editor in league scope; the roster's coach label in
// team scope.
TEST(TeamEditorWindow, TheOrganiserAndTheRosterLabelsOpenIt) {
  League3 f;
  ScriptedDesktop desktop;
  {
    ui::TeamRostersWindow organiser(f.s, desktop, {});
    // Set to true so that the check in the step below can see the command clear it before the
    // editor appears.
    f.s.game.GameSessionOpen = true;
    bool opened = false;
    WhenShown<ui::TeamEditorWindow>([&](ui::TeamEditorWindow& w) {
      opened = true;
      EXPECT_EQ(w.Editor().Scope(), TeamEditScope::League);
      EXPECT_FALSE(f.s.game.GameSessionOpen);
      w.findChild<QPushButton*>("Command2")->click();
    });
    organiser.findChild<QAction*>("ModifyTeamsMenu")->trigger();
    EXPECT_TRUE(opened);
    // With no team left in the league, the command is expected to give a message in place of the
    // editor, so no WhenShown is set up for it.
    for (const int t : f.league.teams) f.Team(t).InLeague = 0;
    // The list is emptied so the comparison below proves that exactly one message was given.
    desktop.told.clear();
    organiser.findChild<QAction*>("ModifyTeamsMenu")->trigger();
    EXPECT_EQ(desktop.told, std::vector<QString>{"This league does not contain any teams!"});
    EXPECT_EQ(desktop.titles.back(), "This league does not contain any teams!");
  }
  // InLeague was cleared in memory only. Opening the league again loads the teams from the file,
  // so Denver can be shown on the roster.
  f.Open();
  bool opened = false;
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& roster) {
    WhenShown<ui::TeamEditorWindow>([&](ui::TeamEditorWindow& w) {
      opened = true;
      EXPECT_EQ(w.Editor().Scope(), TeamEditScope::Team);
      EXPECT_EQ(w.Editor().CurrentTeam(), f.denver);
      w.findChild<QPushButton*>("Command2")->click();
    });
    QLabel* coach = roster.Label("CoachLabel");
    const QPoint at = coach->rect().center();
    // A label has no click of its own to call, so a press and a release are built by hand at its
    // centre. The release carries NoButton as its state because the left button is already up by
    // then.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(coach->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(coach->mapToGlobal(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers directly instead of queuing, so the roster is hidden below only after the
    // label has handled both events.
    QApplication::sendEvent(coach, &press);
    QApplication::sendEvent(coach, &release);
    roster.hide();
  });
  ui::ShowRosterWindow(nullptr, f.s, desktop, {.side = 1, .team = f.denver});
  EXPECT_TRUE(opened);
}

TEST(TeamEditorWindow, MediaTabsAssignDeleteAndSounds) {
  League3 f;
  const fs::path logos(f.s.settings.TeamLogosFolder);
  const fs::path sounds(f.s.settings.SoundsFolder);
  // The folders and their files have to be in place before the editor is built and activated, as
  // its lists are read straight after that.
  fs::create_directories(logos);
  fs::create_directories(sounds);
  QImage logo(40, 40, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(QString::fromStdString((logos / "Red.jpg").string())));
  // One byte is enough here: the test needs the file names to be listed and assigned, not a sound
  // that can be played.
  SaveWholeFile(sounds / "fight.mp3", std::string_view("x"));
  SaveWholeFile(sounds / "horn.wav", std::string_view("x"));
  ScriptedDesktop desktop;
  ui::TeamEditorWindow w(f.s, desktop, TeamEditScope::League, 0, 1);
  w.Activate();
  QListWidget* files = w.findChild<QListWidget*>("File1");
  ASSERT_EQ(Items(files), QStringList({"Red.jpg"}));
  files->setCurrentRow(0);
  w.PreviewPicture(MediaTab::Logo);
  EXPECT_FALSE(w.findChild<QLabel*>("LogoImage")->pixmap().isNull());
  w.findChild<QPushButton*>("Command3")->click();
  EXPECT_EQ(Trim(f.Team(f.boston).LogoFile), "Red.jpg");
  EXPECT_EQ(w.findChild<QLabel*>("FileNameLabel(0)")->text(), "File: Red.jpg");
  // Assigning with nothing selected is not refused for a logo: it clears the stored name. The
  // fight song differs, as it asks for a choice first.
  files->clearSelection();
  w.findChild<QPushButton*>("Command3")->click();
  EXPECT_EQ(Trim(f.Team(f.boston).LogoFile), "");
  w.findChild<QPushButton*>("Command4(0)")->click();
  EXPECT_EQ(f.Team(f.boston).CourtImageMarker, 11);
  w.findChild<QPushButton*>("Command5(0)")->click();
  EXPECT_EQ(f.Team(f.boston).CourtImageMarker, 11);

  QListWidget* songs = w.findChild<QListWidget*>("SoundList");
  // The three rows are the hyphen line, fight.mp3 and horn.wav.
  ASSERT_EQ(Items(songs).size(), 3);
  EXPECT_EQ(songs->item(1)->text(), "fight.mp3");
  // Clearing the selection leaves the list's current row in place, so the current item is cleared
  // too. Only then is there no song for the button to take.
  songs->clearSelection();
  songs->setCurrentItem(nullptr);
  w.findChild<QPushButton*>("AssignFightSongCommand")->click();
  EXPECT_EQ(desktop.told.back(), "Highlight a fight song before assigning!");
  EXPECT_EQ(desktop.titles.back(), "Fight song not selected!");
  songs->setCurrentRow(1);
  w.findChild<QPushButton*>("AssignFightSongCommand")->click();
  auto* test = w.findChild<QPushButton*>("TestCurrentFightSoundCommand");
  EXPECT_EQ(test->text(), "Test Fight Song: fight.mp3");
  EXPECT_TRUE(test->isEnabled());
  test->click();
  EXPECT_EQ(w.TestPlayer().Volume(), 100);
  // A machine without an audio output, such as a build server, may leave the player without a
  // source, so the file is checked only where a device exists. The volume is checked in both
  // cases.
  if (!QMediaDevices::audioOutputs().isEmpty()) {
    EXPECT_EQ(w.TestPlayer().Source(), (sounds / "fight.mp3").string());
  }
  w.findChild<QPushButton*>("DeleteFightSongCommand")->click();
  EXPECT_EQ(test->text(), "No Fight Song Selected");
  EXPECT_FALSE(test->isEnabled());

  // A slot's choice, then the defaults (a blank default slot gives ".mp3").
  auto* effects = w.findChild<QComboBox*>("SoundEffectList");
  // Index 2 is Defense Chant, so the slot chosen next lands in DefenseChantFiles and not with the
  // organ or timeout music.
  effects->setCurrentIndex(2);
  // Slot 3 takes entry 2 of its list, horn.wav. Both the game plan and the slot's own box have to
  // show it.
  w.ChooseSoundSlot(3, 2);
  EXPECT_EQ(Trim(f.s.league.GamePlans[static_cast<std::size_t>(f.boston)].DefenseChantFiles[3]), "horn.wav");
  EXPECT_EQ(w.findChild<QComboBox*>("SoundOptionList(3)")->currentText(), "horn.wav");
  f.s.settings.SettingsRecord.SoundFiles[0][15] = "";
  // The effect list still stands on Defense Chant, yet the check below reads the organ music: the
  // defaults are not limited to the kind on show.
  w.findChild<QPushButton*>("UsedfaultSoundsCommand")->click();
  EXPECT_EQ(Trim(f.s.league.GamePlans[static_cast<std::size_t>(f.boston)].OrganMusicFiles[0]), ".mp3");
}

TEST(TeamEditorWindow, MoveTeamFromTheEditor) {
  League3 f;
  ScriptedDesktop desktop;
  ui::TeamEditorWindow w(f.s, desktop, TeamEditScope::League, 0, 1);
  w.Activate();
  ASSERT_EQ(w.Editor().CurrentTeam(), f.boston);
  // The team file as it was before any attempt to move, kept to prove further down that answering
  // no writes nothing.
  const std::string teams = LeagueFileBytes(f.league, "ZOTEAMS");
  // A played team is refused before the window.
  f.Team(f.boston).Wins = 1;
  // One win is enough for the refusal, which comes before any window opens, so this call needs no
  // WhenShown. The win is taken back afterwards or the real move would be refused as well.
  w.MoveTeam();
  EXPECT_EQ(desktop.told.back(), "Boston has already played games and may not be moved!");
  EXPECT_EQ(desktop.titles.back(), "Boston may not be moved!");
  f.Team(f.boston).Wins = 0;

  const int to = 30;
  WhenShown<ui::MoveTeamWindow>([&](ui::MoveTeamWindow& m) {
    EXPECT_EQ(m.windowTitle(), "Move Team");
    ExpectCaptions(&m, {{"Frame1", "Move Boston to where?"},
                        {"Label1", "Double-click a blank location for the team."},
                        {"Command1", "Cancel"}});
    ASSERT_EQ(m.List()->count(), 720);
    EXPECT_EQ(m.List()->item(1)->text(), " Div-1 East-Boston");
    // Row 1 holds Boston itself. A taken slot is refused with a message, without the question
    // being asked.
    m.DoubleClickRow(1);  // its own slot
    EXPECT_EQ(desktop.told.back(), "This spot is not available!");
    EXPECT_EQ(desktop.titles.back(), "This spot is not available!");
    // Slot 30 is the sixth row of division 3.
    ASSERT_EQ(m.List()->item(45)->text().left(6), " Div-3");
    // The answer is set before the double-click, because the question is asked and answered inside
    // that call. A no leaves the file unchanged and the window open for another choice.
    desktop.Answer(false);
    m.DoubleClickRow(45);
    EXPECT_EQ(desktop.asked.back(), "Move Boston?");
    EXPECT_EQ(LeagueFileBytes(f.league, "ZOTEAMS"), teams);
    EXPECT_TRUE(m.isVisible());
    desktop.Answer(true);
    m.DoubleClickRow(45);
    // MovedTo gives the team number, 30, and not the row, 45; the two count differently.
    EXPECT_EQ(m.MovedTo(), to);
  });
  w.findChild<QPushButton*>("MoveTeamCommand")->click();
  // A team's number is its slot, so the move fills record 30 and takes the old record out of the
  // league.
  EXPECT_EQ(f.Stored(to).InLeague, 1);
  EXPECT_EQ(Trim(f.Stored(to).City), "Boston");
  EXPECT_EQ(f.Stored(f.boston).InLeague, 0);
  // The editor shows the team in its new slot.
  EXPECT_EQ(w.Editor().CurrentTeam(), to);
  EXPECT_EQ(w.windowTitle(), "Modify Boston");
  // The list looks the same as before the move because it is sorted by city and not by slot.
  EXPECT_EQ(Items(w.TeamList()), QStringList({"Boston", "Denver", "boise"}));
}

// Every tab, saved as a picture into $ZO_TEAMEDIT_SCREENSHOTS when that is set.
TEST(TeamEditorWindow, Screenshots) {
  // Unless the variable is set the test is skipped before it builds a league, so an ordinary run
  // leaves no pictures behind.
  if (!qEnvironmentVariableIsSet("ZO_TEAMEDIT_SCREENSHOTS")) GTEST_SKIP() << "ZO_TEAMEDIT_SCREENSHOTS not set";
  League3 f;
  const fs::path logos(f.s.settings.TeamLogosFolder);
  fs::create_directories(logos);
  QImage logo(64, 64, QImage::Format_RGB32);
  logo.fill(QColor(0, 80, 160));
  logo.save(QString::fromStdString((logos / "Boston.jpg").string()));
  f.Team(f.boston).BackColor = 0xFFFFFF;
  f.Team(f.boston).ForeColor = 0x2A6000;
  f.Team(f.boston).AwayBackColor = 0x2A6000;
  f.Team(f.boston).AwayForeColor = 0xFFFFFF;
  // Red is in the lowest byte, so 0x00A5FF is red 255, green 165, blue 0, an orange.
  f.Team(f.boston).AccentColor = 0x00A5FF;
  // Saved before the editor is built, so the table and the file hold the same colours whichever of
  // them is read.
  SaveTeams(f.s.league);
  ScriptedDesktop desktop;
  ui::TeamEditorWindow w(f.s, desktop, TeamEditScope::League, 0, 1);
  w.resize(1280, 800);
  w.show();
  w.Activate();
  // The folder has to exist already, since saving a picture doesn't create one.
  const QDir dir(qEnvironmentVariable("ZO_TEAMEDIT_SCREENSHOTS"));
  for (int k = 0; k < w.Tabs()->count(); ++k) {
    w.Tabs()->setCurrentIndex(k);
    // The newly chosen tab gets a chance to lay itself out and paint before its picture is taken.
    QApplication::processEvents();
    w.grab().save(dir.filePath(QStringLiteral("team-editor-tab%1.png").arg(k)));
  }
  // Built directly for Boston and shown without a modal loop, so the test can go straight on to
  // take its picture.
  ui::MoveTeamWindow move(f.s, desktop, f.boston);
  move.resize(520, 600);
  move.show();
  move.Activate();
  QApplication::processEvents();
  move.grab().save(dir.filePath(QStringLiteral("move-team.png")));
  // Team scope, as the roster opens it on block 2.
  LoadTeam(f.s, 2, f.denver);
  // Team scope names the team and its block, Denver on side 2, which is why that block is loaded
  // first.
  ui::TeamEditorWindow roster(f.s, desktop, TeamEditScope::Team, f.denver, 2);
  roster.resize(1280, 800);
  roster.show();
  roster.Activate();
  QApplication::processEvents();
  roster.grab().save(dir.filePath(QStringLiteral("team-editor-team-scope.png")));
}

}  // namespace
}  // namespace zo::test
