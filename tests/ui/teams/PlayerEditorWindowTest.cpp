/*
 * Drives the player editor through its own widgets and checks both what it shows and what ends up
 * in the player file. One test activates the window directly and reads its captions, limits and
 * starting values. The other two open it from the roster window's menu, edit and save, then read
 * the stored record back from disk. Modal windows block their caller, so each script is queued
 * with WhenShown before the call that opens its window, and the editor's script is queued from
 * inside the roster's. Questions and messages go through the scripted desktop, which takes
 * prepared answers and records what was asked and told.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/MainCommands.h"
#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/teams/PlayerEditorWindow.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

// The events go to the viewport, since that is the widget on which an item view receives the
// mouse, and the position is in viewport coordinates for the same reason. Column 2 is also the
// column in which the player's name is looked for later.
void ClickRow(QTableView* view, int row) {
  const QPoint at = view->visualRect(view->model()->index(row, 2)).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // After a release no button is held any more, so the button state is NoButton here, while the
  // press carries LeftButton both as cause and as state.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &press);
  QApplication::sendEvent(view->viewport(), &release);
}

// The caption must match the action's text exactly. A caption that is not found is recorded as a
// failure and gives null; the menu itself must exist among the children of w.
QAction* Entry(QWidget& w, const char* menu, const QString& caption) {
  for (QAction* a : w.findChild<QMenu*>(menu)->actions())
    if (a->text() == caption) return a;
  ADD_FAILURE() << "no entry " << caption.toStdString();
  return nullptr;
}

// Runs `drive` on the modal window of type W once it is shown.
template <class W>
void WhenShown(std::function<void(W&)> drive) {
  // A zero timer fires when an event loop next runs, which is the loop of the modal window opened
  // afterwards. So this must be called before the window is opened, and just before, or another
  // loop would run the script. The function object is copied into the timer, but whatever it
  // captured by reference must live until it has run.
  QTimer::singleShot(0, [drive] {
    // The cast also gives null when a modal window of another type is on top, so a script never
    // runs on the wrong window.
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (w == nullptr) {
      ADD_FAILURE() << "the window was not shown";
      return;
    }
    drive(*w);
    // A script may leave the window open, for instance when an ASSERT returns from it early.
    // Without this the modal loop would not end and the test would hang.
    if (w->isVisible()) w->reject();
  });
}

// Types `text` over a box's contents, key by key, as a user does.
void Type(QLineEdit* box, const QString& text) {
  // A fatal assertion leaves only this function; the calling script goes on with its next step.
  ASSERT_NE(box, nullptr);
  box->selectAll();
  // Backspace on the full selection empties the box, so an empty text clears it. Keys, unlike
  // setText, make the line edit emit textEdited, so handlers that listen for the user's typing run
  // as well.
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(box, &erase);
  for (const QChar c : text) {
    // The line edit inserts the text carried by the event, so the key code need not fit the
    // character.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &key);
  }
}

// A fatal assertion can't be used in a function that returns a value, so a missing child is
// reported by name and null is returned.
template <class T>
T* Child(QWidget& w, const QString& name) {
  T* child = w.findChild<T*>(name);
  EXPECT_NE(child, nullptr) << name.toStdString();
  return child;
}

// Qt emits activated only for a choice made by the user, not for setCurrentIndex. Emitting it by
// hand after the index is set lets a handler of that signal see the new choice.
void Choose(QWidget& w, const QString& list, int index) {
  auto* box = Child<QComboBox>(w, list);
  box->setCurrentIndex(index);
  emit box->activated(index);
}

// A three-team league whose roster window opens the player editor through the main window's
// commands, as the program wires them; a photo folder with one picture.
struct Fixture {
  // Members are destroyed in reverse order: the commands and the owner widget go before the
  // desktop and the session they were set up with. Declaring the session later would also bind the
  // commands to a pointer not yet made.
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  ScriptedDesktop desktop;
  QWidget owner;
  MainCommands commands{*s};
  int team = league.teams[0];

  Fixture() {
    // The team table is loaded into the session's league, so the league has to be opened first.
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    s->settings.SettingsRecord.PositionTipMarker = 99;
    s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
    const fs::path photos = DataRoot() / "editor-photos";
    fs::create_directories(photos);
    QImage picture(30, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(QString::fromStdString((photos / "Earl.bmp").string()), "BMP");
    // The separator is added because the path built above ends in the folder's name without one.
    s->settings.PhotoFolder = photos.string() + "/";
    ui::RegisterPlayerEditor(commands, &owner, *s, desktop);
    // A window asked for by name through the session is passed on to the commands, where the
    // editor was just registered. The lambda holds this, so the fixture must stay where it was
    // made.
    s->app.OpenWindow = [this](std::string_view window) { return commands.OpenWindow(window); };
  }
  // Opens the file anew and reads from disk, not from the session's roster, so an edit that was
  // made only in memory does not pass for a saved one.
  PlayerRecord StoredPlayer(int record) const {
    RecordFile file(LeagueFolderFile(league.leagueFolder, "ZOPLAYER"), PlayerRecord::kFileLength);
    return file.Read<PlayerRecord>(record);
  }
};

}  // namespace

TEST(PlayerEditorWindow, Captions) {
  Fixture f;
  LoadTeam(*f.s, 1, f.team);
  ui::PlayerEditorWindow w(*f.s, f.desktop, &f.owner);
  // The target is side, slot and team: the player shown is the one at Rosters[1][2], read just
  // below. LoadTeam has to fill that side first.
  w.Activate({1, 2, f.team});
  const PlayerRecord& p = f.s->Rosters[1][2];
  // The name fields are padded to a fixed length, so both are trimmed before they are joined.
  const QString name = QString::fromStdString(Trim(p.FirstName) + " " + Trim(p.LastName));
  EXPECT_EQ(w.objectName(), "ZoModifyPlayer");
  EXPECT_EQ(w.windowTitle(), "Modify Player: " + name);
  EXPECT_EQ(Child<QLabel>(w, "PlayerLabel")->text(), name);
  EXPECT_EQ(Child<QLabel>(w, "Label25")->text(), name);
  EXPECT_EQ(Child<QLabel>(w, "TeamLabel")->text(),
            QString::fromStdString(Trim(f.s->league.TeamTable[static_cast<std::size_t>(f.team)].City)));
  const std::pair<const char*, const char*> labels[] = {
      {"FirstNameTextLabel", "First Name"},       {"LastNameTextLabel", "Last Name"},
      {"ShortNameTextLabel", "Short Name"},       {"NicknameTextLabel", "Nickname"},
      {"UniformTextLabel", "Uniform"},            {"InfoCollegeTextLabel", "School"},
      {"InfoTextLabel", "Notes"},                 {"DebutYearTextLabel", "Debut"},
      {"OriginalTeamTextLabel", "Original Team"}, {"SuspensionTextLabel", "Current Suspension"},
      {"SalaryTextLabel", "Salary(M)"},           {"PlayerTypeListLabel", "Player Type"},
      {"FavoriteShotListLabel", "Favorite Shot"}, {"FavoriteShotTextLabel", "Description"},
      {"AgeListLabel", "Age"},                    {"YearListLabel", "Year"},
      {"HeightFeetListLabel", "Height"},          {"WeightListLabel", "Weight"},
      {"PrimaryPositionListLabel", "Primary"},    {"SecondaryPositionListLabel", "Secondary"},
      {"SpotPositionListLabel", "Spot"},          {"RatingsTitle", "Ratings"},
      {"PositionsTitle", "Real Life Positions"},  {"RealStatsTitle", "Real Stats"},
      {"StartLabel", "Start"},                    {"EndLabel", "End"},
      {"GameLabel", "Games"},                     {"MinuteLabel", "Min/G"},
      {"RatingLabel0", "Offense"},                {"RatingLabel11", "Def-Outside"},
      {"RatingLabel13", "Def-Force To"},          {"RatingLabel16", "Real Inside%"},
      {"StatLabel0", "G"},                        {"StatLabel12", "To"},
      {"StatLabel13", "St"},                      {"StatLabel16", "DQ"},
      {"AttributeLabel0", "Scoring"},             {"AttributeLabel6", "Draw FTA"},
      {"AttributeLabel9", "Three"},
  };
  for (const auto& [object, caption] : labels) EXPECT_EQ(Child<QLabel>(w, object)->text(), caption) << object;
  const std::pair<const char*, const char*> groups[] = {{"PhotoFrame", "Photo"},
                                                        {"AvailabilityFrame", "Roster Availability"},
                                                        {"InactiveFrame", "Additional Inactive Periods"},
                                                        {"AdjustRealStatsFrame", "Real Playing Time Adjustment"},
                                                        {"CreateStatsFrame", "Create Stats Based On Attributes"}};
  for (const auto& [object, caption] : groups) EXPECT_EQ(Child<QGroupBox>(w, object)->title(), caption) << object;
  const std::pair<const char*, const char*> buttons[] = {
      {"SaveCommand", "Save"},       {"CancelCommand", "Cancel"},          {"ClearStatsCommand", "Clear"},
      {"CreateStatsCommand", "Create Stats"}, {"ProjectionAdjustmentCommand0", "-"}, {"ProjectionAdjustmentCommand1", "+"}};
  for (const auto& [object, caption] : buttons) EXPECT_EQ(Child<QPushButton>(w, object)->text(), caption) << object;
  EXPECT_EQ(Child<QPushButton>(w, "ClearStatsCommand")->toolTip(), " Clear Stats ");
  EXPECT_FALSE(Child<QPushButton>(w, "ClearStatsCommand")->isEnabled());
  // The comparison is exact, down to the two blanks before "First".
  EXPECT_EQ(Child<QCheckBox>(w, "UsePlayerFirstNameCheck")->text(), "Frequently Use  First Name In PBP");
  EXPECT_EQ(Child<QCheckBox>(w, "AllStatEditingCheck")->text(), "Allow Stat Editing");
  EXPECT_EQ(Child<QRadioButton>(w, "StatTypeOption1")->text(), "Real");
  EXPECT_EQ(Child<QRadioButton>(w, "StatTypeOption2")->text(), "Replay");
  EXPECT_TRUE(Child<QRadioButton>(w, "StatTypeOption1")->isChecked());
  EXPECT_EQ(Child<QLineEdit>(w, "ProjectionText")->text(), "10");
  // Four characters hold whole numbers up to 9999. The boxes start disabled because "Allow Stat
  // Editing" is not checked yet.
  for (int k = 0; k < kStatBoxes; ++k) {
    auto* box = Child<QLineEdit>(w, QStringLiteral("StatText%1").arg(k));
    EXPECT_EQ(box->maxLength(), 4);
    EXPECT_FALSE(box->isEnabled());
  }
  EXPECT_EQ(Child<QLineEdit>(w, "StatText0")->text(), QString::number(p.Stats[0].Games));
  const std::pair<const char*, int> lengths[] = {{"FirstNameText", 15}, {"LastNameText", 20}, {"NicknameText", 20},
                                                 {"UniformText", 2},    {"InfoCollegeText", 25}, {"DebutYearText", 20},
                                                 {"SalaryText", 6}};
  for (const auto& [object, length] : lengths) EXPECT_EQ(Child<QLineEdit>(w, object)->maxLength(), length) << object;
  auto* type = Child<QComboBox>(w, "PlayerTypeList");
  ASSERT_EQ(type->count(), 4);
  EXPECT_EQ(type->itemText(3), "Olympic");
  EXPECT_EQ(Child<QComboBox>(w, "FavoriteShotList")->itemText(5), "Dunk");
  // The rating lists differ in length and in what an index means: this one reaches 100 at index
  // 10, while RatingList3 has 21 entries.
  EXPECT_EQ(Child<QComboBox>(w, "RatingList16")->count(), 11);
  EXPECT_EQ(Child<QComboBox>(w, "RatingList16")->itemText(10), "100");
  EXPECT_EQ(Child<QComboBox>(w, "RatingList3")->count(), 21);
  // "None" comes first and the twelve months follow, so an index is the month's number: index 3 is
  // stored as 3, and 0 means no month.
  EXPECT_EQ(Child<QComboBox>(w, "InactiveStopMonth5")->count(), 13);
  EXPECT_EQ(Child<QComboBox>(w, "InactiveStopMonth5")->itemText(0), "None");
  EXPECT_EQ(Child<QComboBox>(w, "StartDayList")->itemText(0), " 1");
  EXPECT_EQ(Child<QComboBox>(w, "PrimaryPositionList")->itemText(0), "None");
  EXPECT_EQ(Child<QComboBox>(w, "AttributeList4")->currentText(), "Avg");
  EXPECT_EQ(Child<QComboBox>(w, "AttributeList4")->itemText(0), "---");
  EXPECT_EQ(Child<QComboBox>(w, "GameList")->currentIndex(), -1);
  EXPECT_EQ(Child<QComboBox>(w, "MinuteList")->count(), 51);
  // The photo folder holds just the one picture written by the fixture.
  EXPECT_EQ(w.ImageList()->count(), 1);
  EXPECT_EQ(w.ImageList()->item(0)->text(), "Earl.bmp");
}

// A user highlights a player on the roster, chooses "Modify Player", edits each kind of control
// and saves; the roster's OK saves the team, and the player file holds the edited player.
TEST(PlayerEditorWindow, ModifyPlayerFromTheRoster) {
  Fixture f;
  // These outlive the scripts that set them by reference, because the roster window is shown and
  // closed again before this function returns.
  int record = 0;
  bool editorShown = false;
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
    ClickRow(w.Grid(), 0);
    const int slot = w.roster().selectedSlot();
    // On failure this leaves only the script. The roster is then rejected, the record number stays
    // 0 and the check after the window stops the test.
    ASSERT_GE(slot, 1);
    record = f.s->Rosters[1][slot].RecordNumber;
    // Queued while the roster's loop is already running, and the menu entry is triggered in the
    // same script, so the next loop to run is the editor's own.
    WhenShown<ui::PlayerEditorWindow>([&](ui::PlayerEditorWindow& e) {
      editorShown = true;
      Type(Child<QLineEdit>(e, "FirstNameText"), "Earl");
      Type(Child<QLineEdit>(e, "LastNameText"), "Monroe");
      Type(Child<QLineEdit>(e, "NicknameText"), "The Pearl");
      // The list's index is the weight itself, so 190 is stored as 190. For the age the list
      // begins at 1, and index 26 is stored as 27.
      Choose(e, "WeightList", 190);
      Choose(e, "AgeList", 26);  // 27
      Choose(e, "PrimaryPositionList", 2);
      Choose(e, "RatingList11", 9);  // Def-Outside, in the record at once
      // Entries of this list stand ten apart, so index 6 is stored as 60, whereas index 9 of
      // RatingList11 is stored as plain 9.
      Choose(e, "RatingList0", 6);   // Offense 60
      // These controls are numbered from 1 and the record's arrays from 0, so the pair named 2
      // lands in element [1].
      Choose(e, "InactiveStartMonth2", 3);
      Choose(e, "InactiveStopMonth2", 4);
      Child<QCheckBox>(e, "UsePlayerFirstNameCheck")->click();
      // Has to come before typing into a statistics box, since a disabled widget drops the key
      // events sent to it.
      Child<QCheckBox>(e, "AllStatEditingCheck")->click();
      EXPECT_TRUE(Child<QLineEdit>(e, "StatText2")->isEnabled());
      Type(Child<QLineEdit>(e, "StatText2"), "2001");
      // Stands for the user's click on the picture; the item's text, "Earl.bmp", is what the
      // record must hold afterwards.
      emit e.ImageList()->itemClicked(e.ImageList()->item(0));
      // A picture of the window is written only when the variable names a file; no check depends
      // on it.
      if (const char* shot = std::getenv("ZO_PLAYER_EDITOR_SHOT")) e.grab().save(shot);
      e.SaveButton()->click();
      EXPECT_FALSE(e.isVisible());
    });
    // The question comes while the entry is being triggered, so its answer must be waiting
    // beforehand.
    f.desktop.Answer(true);  // the first roster change of the edition is confirmed
    Entry(w, "PLAYERMENU", "Modify Player")->trigger();
    ASSERT_EQ(f.desktop.asked.size(), 1u);
    EXPECT_TRUE(f.desktop.asked[0].startsWith("Warning! Making league roster changes"));
    // The roster shows the new name at once.
    bool shown = false;
    // Searches all rows rather than row 0, so the check does not depend on where the renamed
    // player is listed.
    for (int r = 0; r < w.Grid()->model()->rowCount(); ++r)
      shown |= w.Grid()->model()->index(r, 2).data().toString().contains("Monroe");
    EXPECT_TRUE(shown);
    w.OkButton()->click();
  });
  // Returns only once the roster is closed, so both scripts have finished when the checks below
  // run.
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.team, false});
  EXPECT_TRUE(editorShown);
  // The message is evaluated only when the check fails, that is when there is a first entry, so
  // front() is not called on an empty list.
  EXPECT_TRUE(f.desktop.told.empty()) << f.desktop.told.front().toStdString();

  ASSERT_GT(record, 0);
  const PlayerRecord p = f.StoredPlayer(record);
  EXPECT_EQ(Trim(p.FirstName), "Earl");
  EXPECT_EQ(Trim(p.LastName), "Monroe");
  EXPECT_EQ(Trim(p.Nickname), "The Pearl");
  EXPECT_EQ(p.Weight, 190);
  EXPECT_EQ(p.Age, 27);
  EXPECT_EQ(p.PrimaryPosition, 2);
  EXPECT_EQ(p.DefenseOutsideRating, 9);
  EXPECT_EQ(p.OffenseRating, 60);
  EXPECT_EQ(p.InactiveStartMonth[1], 3);
  EXPECT_EQ(p.InactiveStopMonth[1], 4);
  EXPECT_EQ(p.Stats[0].Minutes, 2001);
  EXPECT_EQ(Trim(p.PhotoFile), "Earl.bmp");
  EXPECT_EQ(p.TeamNumber, f.team);
}

// "Create Player" opens the editor on the new player; what is saved there reaches the player
// file with the team saved after it. The window is the same one the next time, with the
// statistics panel as the user left it.
TEST(PlayerEditorWindow, CreatePlayerOpensTheEditor) {
  Fixture f;
  // Marks the warning as given for this edition. The roster change is then made without the
  // question, which is why no answer is prepared here.
  f.s->league.RulesRecord.RosterWarningEdition = static_cast<std::int16_t>(f.s->settings.EditionYear);
  int record = 0, slot = 0;
  ui::PlayerEditorWindow* first = nullptr;
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
    WhenShown<ui::PlayerEditorWindow>([&](ui::PlayerEditorWindow& e) {
      first = &e;
      EXPECT_EQ(e.windowTitle(), "Modify Player: Noname Noname");
      // Taken while the editor still targets the new player; the record number is needed to find
      // the player in the file afterwards.
      slot = e.model().target().slot;
      record = e.model().player().RecordNumber;
      Type(Child<QLineEdit>(e, "FirstNameText"), "Dave");
      Type(Child<QLineEdit>(e, "LastNameText"), "DeBusschere");
      // Without a primary position Save refuses and the window stays.
      e.SaveButton()->click();
      EXPECT_EQ(f.desktop.told.back(), "You Must Select A Primary Position!");
      EXPECT_TRUE(e.isVisible());
      Choose(e, "PrimaryPositionList", 4);
      Child<QCheckBox>(e, "AllStatEditingCheck")->click();
      // Index 5 is the "++" entry. The choice is looked for again when the window is opened on
      // another player.
      Choose(e, "AttributeList0", 5);
      e.SaveButton()->click();
      EXPECT_FALSE(e.isVisible());
    });
    Entry(w, "PLAYERMENU", "Create Player")->trigger();
    // Opened again on another player: the same window, "Allow Stat Editing" still checked.
    ClickRow(w.Grid(), 0);
    WhenShown<ui::PlayerEditorWindow>([&](ui::PlayerEditorWindow& e) {
      // Comparing addresses shows that the window is reused and not built a second time.
      EXPECT_EQ(&e, first);
      EXPECT_TRUE(Child<QCheckBox>(e, "AllStatEditingCheck")->isChecked());
      EXPECT_TRUE(Child<QLineEdit>(e, "StatText0")->isEnabled());
      EXPECT_EQ(Child<QComboBox>(e, "AttributeList0")->currentText(), "++");
      // Filling the lists again without clearing them would double the count to 1002 on this
      // second showing.
      EXPECT_EQ(Child<QComboBox>(e, "WeightList")->count(), 501);
      e.CancelButton()->click();
    });
    Entry(w, "PLAYERMENU", "Modify Player")->trigger();
    // The roster is left without OK, yet the new player is expected in the file below: saving must
    // not wait for the roster's own OK.
    w.reject();
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.team, false});
  ASSERT_GT(record, 0);
  const PlayerRecord p = f.StoredPlayer(record);
  EXPECT_EQ(Trim(p.FirstName), "Dave");
  EXPECT_EQ(Trim(p.LastName), "DeBusschere");
  EXPECT_EQ(p.PrimaryPosition, 4);
  EXPECT_EQ(p.TeamNumber, f.team);
  EXPECT_GE(slot, 1);
}
