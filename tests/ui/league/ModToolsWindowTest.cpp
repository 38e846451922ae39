// The mod tools window as a user meets it: mods made for two teams, one clicked (colours, font,
// pictures and their captions), assigned to a third team, imported with the must-match boxes
// and the summary shown; deleting one mod and all of them; the window kept between openings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "reports/ReportOutput.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "teams/TeamMods.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/league/FolderChooser.h"
#include "ui/league/ModToolsWindow.h"
#include "ui/reports/StatReportWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Turns a team number into an index for the tables. A negative number would become a huge index,
// so callers pass only numbers taken from the league.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Saves a picture of the window into the folder named by ZO_MOD_SCREENSHOTS, and does nothing when
// that is not set.
void Shot(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_MOD_SCREENSHOTS")) return;
  QEventLoop settle;
  // The nested loop runs for 300 ms, so layout and painting are finished before the grab.
  QTimer::singleShot(300, &settle, &QEventLoop::quit);
  settle.exec();
  w.grab().save(QDir(qEnvironmentVariable("ZO_MOD_SCREENSHOTS")).filePath(QString::fromLatin1(name)));
}

// Takes the place of the report window where none should open: it counts requests to show one and
// ignores the rest.
class NoPresenter : public ReportPresenter {
 public:
  void ShowReportWindow() override { ++shown; }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  int shown = 0;
};

// Three named teams with media of their own; the logo and the home uniform are real pictures,
// the road uniform too short to count, the coach photo missing.
struct ModWorld {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 4});
  test::ScriptedDesktop desktop;
  // The team numbers come from the league built just above, so these members must stay below it.
  int boston = league.teams[0], newYork = league.teams[1], chicago = league.teams[2];
  fs::path media = test::FreshFolder("modtools-media");
  QString font;  // an installed family

  // The league opened, with the media folders of the test (again after the main window made
  // its own start).
  void Reopen() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    s->settings.TeamLogosFolder = FolderText(media / "logos");
    s->settings.UniformsFolder = FolderText(media / "uniforms");
    s->settings.PhotoFolder = FolderText(media / "photos");
    s->settings.SoundsFolder = FolderText(media / "sounds");
    s->settings.CourtsFolder = FolderText(media / "courts");
    s->settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
    // The first installed family that fits will do. Boston's mod must name a font this machine
    // has, or the window would fall back to Arial and lower its font flag.
    for (const QString& family : QFontDatabase::families())
      if (family.size() <= 30) {  // a game plan holds 30 characters of it
        font = family;
        break;
      }
    const struct {
      int team;
      const char *city, *abbreviation, *nickname;
      // The colours keep red in the lowest byte: 0x0000ff is red, 0x00ff00 green and 0xff0000
      // blue, the reverse of the usual web order.
      std::int32_t back;
    } names[] = {{boston, "Boston", "BOS", "Celtics", 0x00ff00}, {newYork, "New York", "NYK", "Knicks", 0xff0000},
                 {chicago, "Chicago", "CHI", "Bulls", 0x0000ff}};
    for (const auto& n : names) {
      // The team is loaded before its fields are overwritten, so the fields not set here keep
      // their loaded values when it is saved.
      LoadTeam(*s, 1, n.team);
      TeamRecord& t = s->league.TeamTable[At(n.team)];
      GamePlanRecord& plan = s->league.GamePlans[At(n.team)];
      t.City = n.city;
      t.Abbreviation = n.abbreviation;
      t.Nickname = n.nickname;
      t.BackColor = n.back;
      t.ForeColor = 0xffffff;
      t.AwayBackColor = 0xffffff;
      t.AwayForeColor = n.back;
      t.AccentColor = 0x0000ff;  // red
      t.LogoFile = n.team == boston ? "Shamrock.jpg" : "Other.jpg";
      // The road uniform comes first in the record and the home uniform second; the window shows
      // them the other way round.
      plan.UniformFiles = {"Road.jpg", "Home.jpg"};
      plan.CoachPhotoFile = "Coach.jpg";
      // Only Boston gets a font that exists. The other two name one that is not installed, to
      // bring out the fallback.
      plan.FontName = n.team == boston ? font.toStdString() : "No Such Font Anywhere";
      plan.AlternateAbbreviations = {"BC", "", "BOC"};
      EXPECT_TRUE(SaveTeam(*s, 1, n.team).saved());
    }
  }

  ModWorld() {
    Reopen();
    // The folders are made before any picture is saved, because QImage::save does not create them.
    for (const char* sub : {"logos", "uniforms", "photos", "sounds", "courts"}) fs::create_directories(media / sub);
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::green);
    EXPECT_TRUE(logo.save(Q((media / "logos" / "Shamrock.jpg").string())));
    logo.fill(Qt::white);
    EXPECT_TRUE(logo.save(Q((media / "uniforms" / "Home.jpg").string())));
    SaveWholeFile(media / "uniforms" / "Road.jpg", std::string_view("tiny"));
  }
  TeamRecord Saved(int team) {
    // A second session reads the league from disk again, so the result is what was really saved
    // and not what the first session holds in memory. The record is returned by value because that
    // session ends with the function.
    auto after = std::make_unique<Session>();
    test::OpenTestLeague(*after, league);
    LoadTeams(after->league);
    return after->league.TeamTable[At(team)];
  }
};

QListWidgetItem* Row(QListWidget* list, const QString& text) {
  // The text must match in full. Null means no such row, and only SelectOnly tests for it; the
  // direct callers rely on the city being listed.
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->text() == text) return list->item(row);
  return nullptr;
}

QListWidgetItem* RowStarting(QListWidget* list, const QString& start) {
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->text().startsWith(start)) return list->item(row);
  return nullptr;
}

void SelectOnly(ui::ModToolsWindow& w, const QString& city) {
  // The list allows several teams at once, so the old selection has to go before the new one is
  // made.
  w.DeselectAllTeams();
  QListWidgetItem* item = Row(w.Teams(), city);
  ASSERT_TRUE(item) << city.toStdString();
  item->setSelected(true);
}

// The report window shown over the import, its lines taken and the window hidden again.
void WhenReportShown(std::vector<std::string>& lines) {
  // Set just before an import: the report is modal, so ImportMods returns only after this has run
  // and hidden it. It fires once, so each import needs its own call. The lines are copied before
  // the window is hidden.
  QTimer::singleShot(0, [&lines] {
    auto* w = qobject_cast<ui::StatReportWindow*>(QApplication::activeModalWidget());
    if (w == nullptr) {
      ADD_FAILURE() << "the report was not shown";
      return;
    }
    lines = w->ReportLines();
    w->hide();
  });
}

// A label draws its letters in the WindowText colour and its ground in the Window colour, so these
// two give the colours a user sees.
QColor Text(QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor Back(QWidget* w) { return w->palette().color(QPalette::Window); }

}  // namespace

TEST(ModToolsWindow, NewUserMakesShowsAssignsAndImportsMods) {
  ModWorld f;
  ui::MainWindow main(*f.s, f.desktop);
  f.Reopen();
  QAction* entry = main.MenuCommand("ZRmTeamReferenceModsMenu");
  ASSERT_TRUE(entry && entry->isEnabled());
  // Cleaned to the form the folder chooser reports, so that a trailing or differing separator does
  // not spoil the comparison.
  const QString leagueFolder = QDir::cleanPath(Q(f.s->league.LeagueFolder));
  ui::ModToolsWindow* first = nullptr;

  // Registered before the menu entry is triggered, since the checks have to run while the window
  // is open.
  test::WhenShown<ui::ModToolsWindow>([&](ui::ModToolsWindow& w) {
    first = &w;
    EXPECT_EQ(w.windowTitle(), "ZOM Mod Team Reference Tools");
    EXPECT_EQ(w.Chooser()->Folder(), leagueFolder);
    QStringList cities;
    for (int row = 0; row < w.Teams()->count(); ++row) cities << w.Teams()->item(row)->text();
    // Listed by name, not in the order the teams were set up (Boston, New York, Chicago).
    EXPECT_EQ(cities, (QStringList{"Boston", "Chicago", "New York"}));
    EXPECT_FALSE(w.AssignButton()->isEnabled());
    EXPECT_EQ(w.AssignButton()->text(), "Assign Mod To Team - No Team Selected");
    EXPECT_TRUE(w.YearRange()->isChecked());
    EXPECT_EQ(w.FirstYear()->text(), "0000");
    EXPECT_EQ(w.LastYear()->text(), "9999");

    // One team selected in a folder without mods: Assign stays disabled.
    SelectOnly(w, "Chicago");
    EXPECT_FALSE(w.AssignButton()->isEnabled());
    // The caption follows the selected team alone, while enabling also takes a mod to assign; here
    // there is a team and no mod.
    EXPECT_EQ(w.AssignButton()->text(), "Assign Mod To CHICAGO");

    w.DeselectAllTeams();
    w.CreateMods();
    ASSERT_FALSE(f.desktop.told.empty());
    EXPECT_EQ(f.desktop.told.back(), "No Teams Selected!");
    EXPECT_EQ(w.Mods()->count(), 0);

    Row(w.Teams(), "Boston")->setSelected(true);
    Row(w.Teams(), "New York")->setSelected(true);
    EXPECT_FALSE(w.AssignButton()->isEnabled());  // two teams
    // The outer blanks are deliberate: they are trimmed from the file name below, yet the field
    // still holds them when the window is opened again.
    w.Description()->setText(" Champs ");
    w.FirstYear()->setText("1990");
    w.LastYear()->setText("1999");
    w.CreateMods();
    ASSERT_EQ(w.Mods()->count(), 2);
    // The file name is laid out in columns: "Boston" has 6 letters and 15 blanks bring it to 21,
    // then come the abbreviation, the years and the trimmed description.
    EXPECT_EQ(w.Mods()->item(0)->text(), "Boston" + QString(15, ' ') + "BOS 1990-1999 Champs.ZOM");
    EXPECT_TRUE(fs::exists(f.league.folder / w.Mods()->item(1)->text().toStdString()));

    // Boston's mod: its colours, its font and its pictures.
    w.Mods()->setCurrentRow(0);
    EXPECT_TRUE(w.FontFlag());
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(w.ColorLabel(k)->text(), "Boston") << k;
      EXPECT_EQ(w.ColorLabel(k)->font().family(), f.font) << k;
    }
    EXPECT_EQ(Text(w.ColorLabel(0)), QColor(Qt::green));  // the home background colour as text
    EXPECT_EQ(Back(w.ColorLabel(0)), QColor(Qt::white));
    EXPECT_EQ(Text(w.ColorLabel(1)), QColor(Qt::white));
    EXPECT_EQ(Back(w.ColorLabel(1)), QColor(Qt::green));
    EXPECT_EQ(Text(w.ColorLabel(2)), QColor(Qt::red));  // the accent colour
    EXPECT_EQ(Text(w.ThirdColorShape()), QColor(Qt::red));
    EXPECT_EQ(w.AbbreviationLabel()->text(), "Abbreviation: BOS");
    // The three alternates are joined with single blanks, the empty middle one included: "BC", ""
    // and "BOC" give two blanks between the names.
    EXPECT_EQ(w.AkaLabel()->text(), "AKA: BC  BOC");
    const QString captions[] = {"Logo\nShamrock.jpg", "Coach NA\nCoach.jpg", "Home Uniform Photo\nHome.jpg",
                                "Road Uniform NA\nRoad.jpg"};
    const bool shown[] = {true, false, true, false};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(w.ImageCaption(k)->text(), captions[k]) << k;
      // A picture must be present exactly where the caption does not say NA, so the caption and
      // the image cannot disagree.
      EXPECT_EQ(!w.Image(k)->pixmap().isNull(), shown[k]) << k;
    }
    Shot(w, "mod-tools-boston.png");

    // New York's font is installed nowhere: the display uses Arial and the flag is down.
    w.Mods()->setCurrentRow(1);
    EXPECT_FALSE(w.FontFlag());
    EXPECT_EQ(w.WorkRecord().FontName, "Arial");
    // New York's logo file was never written to the logos folder, so the caption says so and still
    // names the file.
    EXPECT_EQ(w.ImageCaption(0)->text(), "Logo Not Available\nOther.jpg");
    EXPECT_TRUE(w.Image(0)->pixmap().isNull());

    // Boston's mod assigned to Chicago: No first changes nothing.
    w.Mods()->setCurrentRow(0);
    SelectOnly(w, "Chicago");
    EXPECT_TRUE(w.AssignButton()->isEnabled());
    EXPECT_TRUE(w.AssignButton()->font().bold());
    EXPECT_EQ(w.AssignButton()->text(), "Assign Mod To CHICAGO");
    // The raw bytes of the teams file are kept, so any write after the No would show, whichever
    // field it touched.
    const std::string teamsBefore = test::LeagueFileBytes(f.league, "ZOTEAMS");
    f.desktop.Answer(false);
    w.AssignButton()->click();
    ASSERT_FALSE(f.desktop.askedDefaultNo.empty());
    // The desktop records this question in a list of its own, for questions whose default button
    // is No.
    EXPECT_EQ(f.desktop.askedDefaultNo.back(), "Assign " + w.Mods()->item(0)->text() + " to:\n\nChicago?");
    EXPECT_EQ(test::LeagueFileBytes(f.league, "ZOTEAMS"), teamsBefore);
    f.desktop.Answer(true);
    w.AssignButton()->click();
    const TeamRecord chicago = f.Saved(f.chicago);
    // The look of Boston moves over, here the nickname, logo and colour, while the city and
    // abbreviation below stay Chicago's.
    EXPECT_EQ(RTrim(chicago.Nickname), "Celtics");
    EXPECT_EQ(RTrim(chicago.LogoFile), "Shamrock.jpg");
    EXPECT_EQ(chicago.BackColor, 0x00ff00);
    EXPECT_EQ(RTrim(chicago.City), "Chicago");
    EXPECT_EQ(RTrim(chicago.Abbreviation), "CHI");

    // Select All and Deselect All take the button back.
    w.findChild<QPushButton*>("SelectAllCommand")->click();
    EXPECT_FALSE(w.AssignButton()->isEnabled());
    EXPECT_FALSE(w.AssignButton()->font().bold());
    EXPECT_EQ(w.AssignButton()->text(), "Assign Mod To Team - No Team Selected");

    // Import into Boston, whose season (2010) lies outside the mods' 1990-1999, after its
    // colour changed: with the year rule nothing applies, without it the mod does.
    LoadTeam(*f.s, 1, f.boston);
    // A colour that no team or mod uses: if it is still there the import did nothing, and if it
    // turns green the mod was applied.
    f.s->league.TeamTable[At(f.boston)].BackColor = 0x123456;
    ASSERT_TRUE(SaveTeam(*f.s, 1, f.boston).saved());
    SelectOnly(w, "Boston");
    std::vector<std::string> summary;
    WhenReportShown(summary);
    w.ImportMods();
    EXPECT_EQ(summary, (std::vector<std::string>{"ZOM MOD Import Summary", "", "", "Boston: No files found"}));
    EXPECT_EQ(f.Saved(f.boston).BackColor, 0x123456);
    w.MustMatch(1)->setChecked(false);
    WhenReportShown(summary);
    w.ImportMods();
    ASSERT_EQ(summary.size(), 5u);
    EXPECT_EQ(summary[3], "Boston: 1 file found");
    // rfind with position 0 can match only at the start, so this tests how the line begins.
    EXPECT_EQ(summary[4].rfind("Boston missing files: ", 0), 0u) << summary[4];
    EXPECT_NE(summary[4].find(" *Road.jpg* "), std::string::npos) << summary[4];
    EXPECT_NE(summary[4].find(" *Coach* "), std::string::npos) << summary[4];
    // The logo exists, so it must not be listed among the missing files.
    EXPECT_EQ(summary[4].find("Shamrock"), std::string::npos) << summary[4];
    EXPECT_EQ(f.Saved(f.boston).BackColor, 0x00ff00);
    Shot(w, "mod-tools-imported.png");
  });
  entry->trigger();
  // Shows that the checks above really ran; had the window never opened, they would have been
  // skipped without a failure.
  ASSERT_TRUE(first);

  // Opened again: the same window, its folder, description and boxes as they were, no team selected.
  test::WhenShown<ui::ModToolsWindow>([&](ui::ModToolsWindow& w) {
    EXPECT_EQ(&w, first);
    EXPECT_EQ(w.Chooser()->Folder(), leagueFolder);
    EXPECT_EQ(w.Description()->text(), " Champs ");
    EXPECT_FALSE(w.MustMatch(1)->isChecked());
    EXPECT_TRUE(w.Teams()->selectedItems().isEmpty());
    EXPECT_FALSE(w.AssignButton()->isEnabled());
    EXPECT_EQ(w.Mods()->count(), 2);
  });
  entry->trigger();
}

TEST(ModToolsWindow, DeleteOneAndDeleteAllAskFirst) {
  ModWorld f;
  NoPresenter presenter;
  // Built directly, not through the menu, and shown without a modal loop, so the test can call its
  // methods one after another.
  ui::ModToolsWindow w(*f.s, f.desktop, &presenter);
  w.show();
  const fs::path folder = test::FreshFolder("modtools-delete");
  ModRecord mod;
  mod.City = "Boston";
  // All three files hold the same valid mod, so only the extension can keep notes.txt out of the
  // list.
  for (const char* name : {"Boston a.ZOM", "Boston b.zom", "notes.txt"}) WriteModFile(folder / name, mod);
  ASSERT_TRUE(w.Chooser()->OpenFolder(Q(folder.string())));
  ASSERT_EQ(w.Mods()->count(), 2);  // the .ZOM files, letter case aside

  w.DeleteMod();
  EXPECT_EQ(f.desktop.told.back(), "You must select a mod to delete!");
  w.Mods()->setCurrentRow(0);
  // The record's abbreviation was never set, so its three blanks follow the usual one after the
  // colon. That differs from the label after a delete, which ends at the colon.
  EXPECT_EQ(w.AbbreviationLabel()->text(), "Abbreviation:    ");
  f.desktop.Answer(false);
  w.DeleteMod();
  EXPECT_EQ(f.desktop.asked.back(), "Delete Boston a.ZOM");
  EXPECT_TRUE(fs::exists(folder / "Boston a.ZOM"));
  f.desktop.Answer(true);
  w.DeleteMod();
  EXPECT_FALSE(fs::exists(folder / "Boston a.ZOM"));
  ASSERT_EQ(w.Mods()->count(), 1);
  EXPECT_TRUE(w.Mods()->selectedItems().isEmpty());
  EXPECT_EQ(w.AbbreviationLabel()->text(), "Abbreviation:");  // blanked

  // A file too short to be a mod is named and changes nothing.
  SaveWholeFile(folder / "Boston c.ZOM", std::string_view("short"));
  // The file was written without the window's knowledge, so the list has to be read again before
  // the row can be found.
  w.UpdateModFolder();
  w.Mods()->setCurrentItem(RowStarting(w.Mods(), "Boston c"));
  EXPECT_EQ(f.desktop.told.back(), "Boston c.ZOM is not a ZOM MOD file!");

  f.desktop.Answer(false);
  w.DeleteAllMods();
  const QString question = "Delete all ZOM MOD files in " + QDir::toNativeSeparators(w.Chooser()->Folder()) + "?";
  EXPECT_EQ(f.desktop.asked.back(), question);
  // The two are "Boston b.zom" and the short file; No leaves both.
  EXPECT_EQ(w.Mods()->count(), 2);
  f.desktop.Answer(true);
  w.DeleteAllMods();
  EXPECT_FALSE(fs::exists(folder / "Boston b.zom"));
  // Files go by extension, not content: the one that is no valid mod is deleted as well, while
  // notes.txt, which holds one, stays.
  EXPECT_FALSE(fs::exists(folder / "Boston c.ZOM"));
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
  // The window goes back to the league folder.
  EXPECT_EQ(w.Chooser()->Folder(), QDir::cleanPath(Q(f.s->league.LeagueFolder)));

  // Deleting all moved the chooser away, so the folder, now without mods, has to be opened again.
  ASSERT_TRUE(w.Chooser()->OpenFolder(Q(folder.string())));
  // No answer is queued for this call or the import: with no files to work on, both give a message
  // and stop.
  w.DeleteAllMods();
  EXPECT_EQ(f.desktop.told.back(), "There are no ZOM files in this folder!");
  w.ImportMods();
  EXPECT_EQ(f.desktop.told.back(), "No ZOM MOD files Available in " + QDir::cleanPath(Q(folder.string())).toUpper() + "!");
  // The import stopped before its summary, so no report window was requested at any point in the
  // test.
  EXPECT_EQ(presenter.shown, 0);
}

TEST(ModToolsWindow, TheFontTestKnowsTheInstalledFamiliesOnly) {
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  const QString known = families.front();
  struct Case {
    QString name;
    bool installed;
  };
  const Case cases[] = {
      {known, true}, {known.toUpper(), true}, {"  " + known + " ", true}, {"No Such Font Anywhere", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::InstalledFontFamily(c.name.toStdString()), c.installed) << c.name.toStdString();
}
