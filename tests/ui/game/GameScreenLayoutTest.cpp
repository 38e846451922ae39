// The game screen laid out for its size and court, its court picture, and its menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/Paths.h"
#include "data/SettingsFile.h"
#include "reports/ReportOutput.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameScreenLayout.h"
#include "ui/game/GameScreenMenus.h"
#include "ui/game/ScreenPlay.h"
#include "ui/game/StockCourts.h"

namespace zo::test {
namespace {

using zo::ui::GameScreen;
namespace fs = std::filesystem;

// One object owns the league, the scripted desktop and a guarded pointer to the screen. The
// destructor body runs before the members are destroyed, so the league and desktop are still alive
// while the screen closes. QPointer turns null if the screen has already been deleted, which is
// why the destructor can test it.
struct LayoutGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  QPointer<GameScreen> screen;

  // Settings are written before GameScreen::Open, so the first layout already uses the asked court
  // size and sides. Call this before any other helper, since they use the screen pointer
  // unchecked.
  Session& Open(int courtSize, int courtSide = 0, int playCallSide = 0) {
    Session& s = games.Prepare(7, "H", "C");
    SettingsRecord& set = s.settings.SettingsRecord;
    QuietGameSettings(set);
    set.CourtSize = static_cast<std::uint8_t>(courtSize);
    set.CourtSide = static_cast<std::uint8_t>(courtSide);
    set.PlayCallSide = static_cast<std::uint8_t>(playCallSide);
    screen = GameScreen::Open(s, desktop);
    EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
    screen->pacer().SetTimeScale(0);
    return s;
  }
  QWidget* Child(const char* name) const { return screen->findChild<QWidget*>(name); }
  // The name must belong to an existing child, because the pointer is not tested. The rectangle is
  // in the coordinates of the child's parent, and QRect::right() is left + width - 1, hence the "+
  // 1" where tests compare with a window edge.
  QRect At(const char* name) const { return Child(name)->geometry(); }
  QAction* Action(const char* name) const { return screen->findChild<QAction*>(name); }
  void Resize(int w, int h) {
    // The screen opens maximized; sizes are tried on the normal window.
    screen->showNormal();
    screen->resize(w, h);
    // Lets pending resize and layout events run, so geometry read after this call belongs to the
    // new size.
    QApplication::processEvents();
  }
  // Saves a picture of the window when ZO_SCREENSHOT_DIR names a folder.
  void Shot(const QString& name) const {
    if (const char* dir = std::getenv("ZO_SCREENSHOT_DIR")) screen->grab().save(QString(dir) + "/" + name + ".png");
  }
  ~LayoutGame() {
    if (screen) {
      // Given ahead of close(), so the answer is in place for anything asked while closing.
      desktop.Answer(true);
      screen->close();
    }
    // Deletions posted with deleteLater are delivered here rather than left for a later event
    // loop, so no screen outlives the session and desktop it refers to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

int MenuBarHeight(const GameScreen& screen) { return screen.findChild<QMenuBar*>("GameMenuBar")->height(); }

}  // namespace

TEST(GameScreenLayout, HalfCourtBesideTheScoreboardAtEverySize) {
  LayoutGame f;
  f.Open(0, 0, 0);
  // A game takes the whole screen it opens on.
  EXPECT_TRUE(f.screen->isMaximized());
  // The same window goes through both sizes, so the second pass also proves that an already laid
  // out screen moves everything to fit.
  for (const QSize size : {QSize(960, 720), QSize(1280, 900)}) {
    SCOPED_TRACE(size.width());
    f.Resize(size.width(), size.height());
    const int bar = MenuBarHeight(*f.screen);
    const QRect court = f.At("CourtPicture"), board = f.At("ScoreBoardPicture");
    // The court on the left half, the scoreboard flush with the right edge.
    EXPECT_EQ(court.left(), 1);
    EXPECT_EQ(court.top(), bar + 1);
    // At 960 wide the target is 478.08, so 478 or 479 passes; at 1280 it is 637.44, so 637 or 638
    // passes.
    EXPECT_NEAR(court.width(), size.width() * 0.498, 1);
    EXPECT_NEAR(board.right() + 1, size.width(), 1);
    // The grids under the scoreboard, the play box under the court, the tabs at the right.
    const QRect grid1 = f.At("GameGrid1"), grid2 = f.At("GameGrid2");
    EXPECT_EQ(grid1.left(), board.left());
    EXPECT_GT(grid1.top(), board.bottom());
    EXPECT_LT(grid1.right(), grid2.left());
    const QRect shoot = f.At("ShootCommand"), fastbreak = f.At("FastbreakCommand");
    EXPECT_EQ(shoot.left(), fastbreak.left());
    EXPECT_LT(shoot.bottom(), fastbreak.top());
    EXPECT_GT(shoot.top(), court.bottom());
    EXPECT_LT(shoot.left(), court.center().x());
    EXPECT_NEAR(f.At("GamescreenTab").right() + 1, size.width() - 1, 1);
    EXPECT_GE(f.At("PlayByPlayPanel").left(), board.left());
    // Buttons keep to the bottom of the window.
    EXPECT_LE(fastbreak.bottom(), size.height());
    // The stock court fills the court picture.
    const auto* picture = qobject_cast<QLabel*>(f.Child("CourtPicture"));
    // The sizes must match exactly, so a picture left over from the previous window size fails on
    // the second pass.
    EXPECT_EQ(picture->pixmap().size(), court.size());
    // The period stands whole between the visitor's points and the clock's text, in front.
    const auto* period = qobject_cast<QLabel*>(f.Child("QUARTERLabel"));
    const QRect periodAt = period->geometry(), points = f.At("POINTSLabel1");
    EXPECT_GT(periodAt.left(), points.right()) << "not behind the points box";
    // The text is measured in the label's own font; a narrower label would cut it off.
    EXPECT_GE(periodAt.width(), QFontMetrics(period->font()).horizontalAdvance(period->text()));
    f.Shot(QString("half-%1").arg(size.width()));
  }
}

// A stock court painted on a worker is the one the screen would paint itself, and is shown only
// at the size it was painted for: the court resized meanwhile is painted again at its size.
TEST(GameScreenLayout, ACourtPaintedOnAWorkerIsShownOnlyAtItsOwnSize) {
  // Each court size gets its own league, session and layout, so no picture carries over from one
  // pass to the next.
  for (const int courtSize : {0, 1}) {
    SCOPED_TRACE(courtSize);
    HeadlessGames games{TestLeagueOptions{}};
    Session& s = games.Prepare(7, "H", "C");
    s.settings.SettingsRecord.CourtSize = static_cast<std::uint8_t>(courtSize);
    QWidget window;
    zo::ui::GameScreenLayout layout(&window, s);
    // Both images are converted to one format because QImage compares unequal when formats differ,
    // even if the pixels look the same.
    const auto shown = [&] { return layout.Court()->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto painted = [&](QSize size) {
      return zo::ui::StockCourtImage(layout.CourtStock(), size).convertToFormat(QImage::Format_RGB32);
    };
    // The court is sized before loading, since its size at that moment is the one the worker
    // paints for.
    layout.Court()->resize(400, 300);
    layout.LoadCourtPictures(zo::ui::GameScreenLayout::CourtDrawing::OnAWorker);
    ASSERT_NE(layout.CourtStock(), StockCourt::None);
    layout.ShowCourtPicture();
    EXPECT_EQ(shown(), painted(QSize(400, 300)));

    layout.Court()->resize(500, 320);
    layout.LoadCourtPictures(zo::ui::GameScreenLayout::CourtDrawing::OnAWorker);
    // The size changes between loading and showing: the worker was asked for 500 by 320, but the
    // label is now 610 by 350, so its picture must not be used.
    layout.Court()->resize(610, 350);
    layout.ShowCourtPicture();
    EXPECT_EQ(shown(), painted(QSize(610, 350)));
    // Drawn now, the worker's court for another size is not taken later.
    layout.Court()->resize(500, 320);
    // No new load is requested, so ShowCourtPicture alone has to notice that the 610 by 350
    // picture no longer fits.
    layout.ShowCourtPicture();
    EXPECT_EQ(shown(), painted(QSize(500, 320)));
  }
}

TEST(GameScreenLayout, FullCourtCentredAt106To56BetweenTheGrids) {
  LayoutGame f;
  f.Open(1, 0, 1);
  for (const QSize size : {QSize(960, 720), QSize(1400, 800)}) {
    SCOPED_TRACE(size.width());
    f.Resize(size.width(), size.height());
    const QRect court = f.At("CourtPicture");
    // The cast keeps the division from being done in integers, which would give 1 instead of about
    // 1.893. The tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(double(court.width()) / court.height(), 106.0 / 56, 0.02);
    EXPECT_NEAR(court.center().x(), size.width() / 2, 1);
    const QRect grid1 = f.At("GameGrid1"), grid2 = f.At("GameGrid2");
    EXPECT_LT(grid1.right(), court.left());
    EXPECT_GT(grid2.left(), court.right());
    EXPECT_NEAR(f.At("ScoreBoardPicture").width(), court.width(), 1);
    // Play box on the right half, tabs at the left edge.
    EXPECT_GT(f.At("ShootCommand").left(), size.width() / 2);
    EXPECT_EQ(f.At("GamescreenTab").left(), 0);
    f.Shot(QString("full-%1").arg(size.width()));
  }
}

TEST(GameScreenLayout, MenusSwitchTheCourtAndKeepTheirMarks) {
  LayoutGame f;
  Session& s = f.Open(0);
  f.Resize(960, 720);
  // The pointer is kept across the switch, and its text is read again afterwards, so the same
  // action has to be relabelled rather than replaced.
  QAction* courtSwitch = f.Action("FullHalfCourtMenu");
  ASSERT_NE(courtSwitch, nullptr);
  EXPECT_EQ(courtSwitch->text(), "Switch To Full Court");
  EXPECT_EQ(f.Action("ShotVideoMenu")->text(), "Ball Movement");
  EXPECT_FALSE(f.screen->findChild<QMenu*>("VideoChalkBoardIconsMAINMENU")->isEnabled());

  // trigger() runs directly connected slots before it returns, so settings, file and layout can be
  // checked at once. No Resize follows, so the switch itself must lay the screen out again.
  courtSwitch->trigger();
  EXPECT_EQ(s.settings.SettingsRecord.CourtSize, 1);
  SettingsRecord saved;
  // Reading the file back proves the switch was saved, not just changed in memory.
  ReadSettingsRecord(SettingsFilePath(s.settings), saved);
  EXPECT_EQ(saved.CourtSize, 1);
  const QRect court = f.At("CourtPicture");
  EXPECT_NEAR(double(court.width()) / court.height(), 106.0 / 56, 0.02);
  EXPECT_EQ(courtSwitch->text(), "Switch To Half Court");
  EXPECT_EQ(f.Action("ShotVideoMenu")->text(), "Video Chalkboard");
  EXPECT_TRUE(f.screen->findChild<QMenu*>("VideoChalkBoardIconsMAINMENU")->isEnabled());

  // Icon sizes are kept per court size; one item carries the mark.
  f.Action("IconSizeSubMenu3")->trigger();
  // The court is full by now, so the choice lands in the full court's field.
  EXPECT_EQ(s.settings.SettingsRecord.PlayerFontFullCourt, 3);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(f.Action(qPrintable(QString("IconSizeSubMenu%1").arg(i)))->isChecked(), i == 3) << i;
  f.Action("FullCourtIconSubMenu1")->trigger();
  EXPECT_EQ(s.settings.SettingsRecord.FullCourtIcons, 1);
  EXPECT_TRUE(f.Action("FullCourtIconSubMenu1")->isChecked());
  EXPECT_FALSE(f.Action("FullCourtIconSubMenu0")->isChecked());

  // The starting value is remembered rather than assumed, so the check holds from either state:
  // starting at 0, the trigger must leave a nonzero setting and a checked item.
  const std::uint8_t uniform = s.settings.SettingsRecord.UniformInsteadOfPhoto;
  f.Action("UniformInsteadOfPhotoOption")->trigger();
  EXPECT_NE(s.settings.SettingsRecord.UniformInsteadOfPhoto, uniform);
  EXPECT_EQ(f.Action("UniformInsteadOfPhotoOption")->isChecked(), uniform == 0);
  f.Action("GenericPhotoOption")->trigger();
  EXPECT_EQ(f.Action("GenericPhotoOption")->isChecked(), s.settings.SettingsRecord.GenericPhoto != 0);

  // The league rules window opens from here (outside an internet game).
  EXPECT_TRUE(f.Action("RulesMenu")->isEnabled());
  // The tab strip keeps the tab shown.
  qobject_cast<QTabWidget*>(f.Child("GamescreenTab"))->setCurrentIndex(2);
  // The record still holds what was read after the court switch, so it has to be read again to see
  // the tab.
  ReadSettingsRecord(SettingsFilePath(s.settings), saved);
  EXPECT_EQ(saved.GameScreenTab, 2);
}

TEST(GameScreenLayout, MenusOfOnePartOrAnotherShareTheBar) {
  QWidget window;
  // Help is created first yet expected last on the bar: the order comes from the menus themselves,
  // not from who asks first.
  QMenu* help = ui::FindOrCreateGameMenu(&window, "HelpMenu", "Help");
  QMenu* options = ui::FindOrCreateGameMenu(&window, "OptionsMenu", "Options");
  QMenu* reports = ui::FindOrCreateGameMenu(&window, "ReportsMenu", "Reports");
  // An existing name returns the same menu and the new title adds none, which the count of three
  // below confirms.
  EXPECT_EQ(ui::FindOrCreateGameMenu(&window, "ReportsMenu", "Other"), reports);
  const QList<QAction*> bar = ui::GameMenuBar(&window)->actions();
  ASSERT_EQ(bar.size(), 3);
  EXPECT_EQ(bar[0]->menu(), options);
  EXPECT_EQ(bar[1]->menu(), reports);
  EXPECT_EQ(bar[2]->menu(), help);
}

TEST(GameScreenLayout, StrategyGuideFromOneHundredBytes) {
  LayoutGame f;
  f.Open(0);
  const fs::path docs = FreshFolder("docs");
  // The variable names a folder where this test puts no guide, so the one opened must be the file
  // beside the program. It is set for the whole process and therefore unset at the end.
  qputenv("ZO_DOCS_DIR", QByteArray::fromStdString(docs.string()));
  const fs::path guide = ProgramFolder() / "Basketball Strategy Guide.pdf";
  for (const std::size_t length : {99u, 100u}) {
    // Opening truncates the file, so it holds exactly 99 and then 100 bytes. The temporary stream
    // closes at the end of the statement, so the bytes are written before the menu looks for them.
    std::ofstream(guide, std::ios::binary) << std::string(length, '%');
    // Both lists are emptied so that each pass counts only its own messages and documents.
    f.desktop.told.clear();
    f.desktop.opened.clear();
    f.Action("StrategyGuideMenu")->trigger();
    if (length < 100) {
      ASSERT_EQ(f.desktop.told.size(), 1u);
      EXPECT_TRUE(f.desktop.told[0].startsWith("Unable to locate Basketball Strategy Guide.pdf in "));
      EXPECT_TRUE(f.desktop.opened.empty());
    } else {
      EXPECT_TRUE(f.desktop.told.empty());
      ASSERT_EQ(f.desktop.opened.size(), 1u);
      EXPECT_EQ(f.desktop.opened[0].toStdString(), guide.string());
    }
  }
  fs::remove(guide);
  qunsetenv("ZO_DOCS_DIR");
}

TEST(GameScreenLayout, SetupOpensTheGamePreferencesAndLaysOutAfter) {
  LayoutGame f;
  Session& s = f.Open(0, 0, 0);
  f.Resize(960, 720);
  const QRect before = f.At("CourtPicture");
  bool shown = false;
  // Queued before the trigger because the modal dialog blocks there; the timer fires inside the
  // dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<ui::GamePreferencesDialog*>(QApplication::activeModalWidget());
    // If another modal window is up, this stays false and that window is hidden, so the test fails
    // on the flag instead of waiting forever.
    shown = d != nullptr;
    if (d) d->PressOk();
    else if (QWidget* w = QApplication::activeModalWidget()) w->hide();
    // The court moves to the right with the dialog; the window follows once it has closed.
    s.settings.SettingsRecord.CourtSide = 1;
  });
  f.Action("SetupMenu")->trigger();
  EXPECT_TRUE(shown);
  // Both positions are taken at the same window size, so the shift comes from the changed side.
  EXPECT_GT(f.At("CourtPicture").left(), before.left());
}

TEST(GameScreenLayout, PlayByPlayShowsTheGamesReport) {
  // Both ways of showing a report add to one counter, so a count of 1 means exactly one of them
  // ran, once. It is declared before the game so that it is destroyed after the screen that was
  // handed its address.
  struct Reports : ReportPresenter {
    void ShowReportWindow() override { ++shown; }
    void OpenDocument(const std::string&) override { ++shown; }
    void RepaintFrontPage() override {}
    void Tell(const std::string&) override {}
    int shown = 0;
  } reports;
  LayoutGame f;
  Session& s = f.Open(0);
  f.screen->Menus().SetReports(&reports);
  f.screen->Button(PlayButton::Continue)->click();
  PlayHumanSideByTheComputersChoices(*f.screen, s, 10);
  f.Action("PlayByPlayMenu")->trigger();
  EXPECT_EQ(reports.shown, 1);
  EXPECT_EQ(s.game.ReportKind, "");
}

}  // namespace zo::test
