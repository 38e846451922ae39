// The star-play pop-up and the play-calling guide as windows: the pop-up closes itself after the
// pause on every showing, waits for OK with "Click", shows the photo or the stock picture,
// reopens where it was closed (on the screen), and refuses its close box in an internet game;
// the guide opens from the game screen's Help menu. With ZO_SCREENSHOT_DIR set, pictures of both
// are saved there to be looked at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "../app/ScriptedDesktop.h"
#include "data/SettingsFile.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameScreen.h"
#include "ui/game/PlayCallingGuide.h"
#include "ui/game/ScreenPlay.h"
#include "ui/game/StarPlayPopup.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;
using ui::StarPlayPopup;

// Without the environment variable, or with it empty, nothing is grabbed. The result of the save
// is not checked, so a picture that can't be written doesn't fail a test.
void Save(QWidget* w, const QString& name) {
  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Counts the beeps, so a test can tell a refusal that beeps from a call that silently did nothing.
class BeepingDesktop : public ScriptedDesktop {
 public:
  int beeps = 0;
  void Beep() override { ++beeps; }
};

// Members are destroyed in reverse order, so the pop-up goes before the desktop and the session it
// was built on. Keep `popup` declared last.
struct PopupFixture {
  std::unique_ptr<Session> s = MakeTestGame();
  BeepingDesktop desktop;
  fs::path photos = TestDataRoot() / "popup-photos";
  std::unique_ptr<StarPlayPopup> popup;

  PopupFixture() {
    s->game.Side(1).CoachTypes = "H";
    SettingsRecord& set = s->settings.SettingsRecord;
    set.NotablesPause = 3;
    set.StarPlayerLeft = 1440;
    set.StarPlayerTop = 1440;
    // The pair is player slot, then side: {3, 1} is the player fetched below by SidePlayer(*s, 1,
    // 3), whose arguments run the other way round.
    s->game.Play.StarPlayer = {3, 1};
    s->game.Play.StarPlayerText = "32 Points, 12 Rebounds";
    PlayerRecord& p = SidePlayer(*s, 1, 3);
    p.FirstName = "Tobias";
    p.LastName = "Whitcombe";
    p.PrimaryPosition = 2;
    p.PhotoFile = "";
    TeamRecord& team = SideTeam(*s, 1);
    team.BackColor = 0x8B0000;  // dark blue (red in the low byte)
    team.ForeColor = 0xFFFFFF;
    // In the same byte order this is red 255, green 192, blue 0.
    team.AccentColor = 0x00C0FF;
    // Emptied first, so a photo left by an earlier run can't be picked up by a case that expects
    // none.
    fs::remove_all(photos);
    fs::create_directories(photos);
    s->settings.PhotoFolder = photos.string() + "/";
    SaveSetup(s->settings, s->league);
    popup = std::make_unique<StarPlayPopup>(*s, desktop);
  }
  SettingsRecord& Set() { return s->settings.SettingsRecord; }
};

// The ticks are called by hand instead of waited for. With a pause of 3, the first two leave the
// pop-up open and the third closes it and stops the timer; the second showing proves that the
// count starts again from the full pause.
TEST(StarPlayPopup, ClosesItselfAfterThePauseOnEveryShowingAndKeepsItsPlace) {
  PopupFixture f;
  for (int showing = 0; showing < 2; ++showing) {
    f.popup->Activate();
    ASSERT_TRUE(f.popup->isVisible());
    EXPECT_TRUE(f.popup->timer->isActive());
    EXPECT_EQ(f.popup->timer->interval(), 1000);
    EXPECT_EQ(f.popup->windowTitle(), "Tobias Whitcombe");
    EXPECT_EQ(f.popup->nameLabel->text(), "Tobias Whitcombe");
    EXPECT_EQ(f.popup->textLabel->text(), "\n32 Points, 12 Rebounds");
    if (showing == 0) Save(f.popup.get(), "star-play-popup-generic");
    f.popup->TimerTick();
    f.popup->TimerTick();
    EXPECT_TRUE(f.popup->isVisible());
    f.popup->TimerTick();
    EXPECT_FALSE(f.popup->isVisible()) << showing;
    EXPECT_FALSE(f.popup->timer->isActive());
  }
  // Its place went into the settings file.
  SettingsRecord saved;
  ReadSettingsRecord(SettingsFilePath(f.s->settings), saved);
  EXPECT_EQ(saved.StarPlayerLeft, f.Set().StarPlayerLeft);
  // The setting is kept in twips and the window's position in pixels, hence the conversion; the
  // tolerance covers rounding to a whole number.
  EXPECT_NEAR(saved.StarPlayerLeft, f.popup->Twips(f.popup->pos().x()), 1.0);
}

// Here the real timer runs: a pause of 1 is one tick of 1000 ms. The lower bound of 900 ms leaves
// room for a timer that fires a little early.
TEST(StarPlayPopup, TheModalShowingEndsOnItsOwnTimer) {
  PopupFixture f;
  f.Set().NotablesPause = 1;
  QElapsedTimer clock;
  clock.start();
  bool stillOpenAfterHalfASecond = false;
  // Queued before ShowModal, which blocks; it fires from inside the modal loop.
  QTimer::singleShot(500, [&] { stillOpenAfterHalfASecond = f.popup->isVisible(); });
  f.popup->ShowModal();  // returns only once the pop-up has closed
  EXPECT_FALSE(f.popup->isVisible());
  EXPECT_TRUE(stillOpenAfterHalfASecond);
  EXPECT_GE(clock.elapsed(), 900);
}

TEST(StarPlayPopup, ClickWaitsForOkEnterOrEsc) {
  PopupFixture f;
  f.Set().NotablesPause = kStarPlayClickOnly;
  f.popup->Activate();
  // Thirty ticks would outlast the fixture's ordinary pause of 3 ten times over.
  for (int tick = 0; tick < 30; ++tick) f.popup->TimerTick();
  EXPECT_TRUE(f.popup->isVisible());
  f.popup->ok->click();
  EXPECT_FALSE(f.popup->isVisible());

  // Each key needs its own showing, since the one before it closed the pop-up. The event is sent
  // straight to the window, so the test doesn't depend on keyboard focus.
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    f.popup->Activate();
    ASSERT_TRUE(f.popup->isVisible());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(f.popup.get(), &press);
    EXPECT_FALSE(f.popup->isVisible()) << key;
  }
}

TEST(StarPlayPopup, APhotoOfFiftyBytesOrAMarkedNameGivesTheStockPicture) {
  PopupFixture f;
  QImage photo(40, 60, QImage::Format_RGB32);
  photo.fill(QColor(200, 120, 60));
  ASSERT_TRUE(photo.save(QString::fromStdString((f.photos / "Whitcombe.jpg").string()), "JPG"));
  ASSERT_GT(fs::file_size(f.photos / "Whitcombe.jpg"), 51u);
  // The same bytes under another name: only the underscore before the extension can explain a
  // different picture.
  fs::copy_file(f.photos / "Whitcombe.jpg", f.photos / "Whitcombe_.jpg");
  {
    std::ofstream small(f.photos / "Small.jpg", std::ios::binary);
    small << std::string(50, 'x');
  }
  const QSize stock = ui::StockPositionPicture(2).size();
  // The cases tell photo from stock picture by size alone, so the two sizes must differ.
  ASSERT_NE(stock, QSize(40, 60));
  struct Case {
    const char* file;
    int position;
    // A default QSize is invalid, so isValid() gives the expected visibility and also guards the
    // size check. Position 0 has no stock picture, yet a good photo still shows for it.
    QSize shown;  // empty: no picture
  } cases[] = {
      {"Whitcombe.jpg", 2, QSize(40, 60)}, {"Whitcombe_.jpg", 2, stock}, {"Small.jpg", 2, stock},
      {"", 2, stock},                      {"", 0, QSize()},            {"Whitcombe.jpg", 0, QSize(40, 60)},
  };
  for (const Case& c : cases) {
    PlayerRecord& p = SidePlayer(*f.s, 1, 3);
    p.PhotoFile = c.file;
    p.PrimaryPosition = static_cast<std::uint8_t>(c.position);
    f.popup->Activate();
    EXPECT_EQ(f.popup->image->isVisible(), c.shown.isValid()) << c.file << " " << c.position;
    if (c.shown.isValid()) { EXPECT_EQ(f.popup->image->pixmap().size(), c.shown) << c.file; }
    if (std::string(c.file) == "Whitcombe.jpg" && c.position == 2) Save(f.popup.get(), "star-play-popup-photo");
    f.popup->ok->click();
  }
}

TEST(StarPlayPopup, APlaceOffTheScreenReopensAtItsEdge) {
  PopupFixture f;
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect avail = screen->availableGeometry();
  // At 15 twips to the pixel, 20000 twips lie about 1333 pixels beyond the right edge. The pop-up
  // is expected at the left edge, not at the nearer right one.
  f.Set().StarPlayerLeft = 20000 + static_cast<int>(f.popup->Twips(avail.right()));
  // 15 twips is one pixel at 96 dpi, hence the expected top + 1 below; the top is on the screen
  // and is kept.
  f.Set().StarPlayerTop = static_cast<int>(f.popup->Twips(avail.top())) + 15;
  f.popup->Activate();
  EXPECT_EQ(f.popup->pos().x(), avail.left());
  EXPECT_NEAR(f.popup->pos().y(), avail.top() + 1, 1);
  // The corrected place is already in the setting while the pop-up is still open.
  EXPECT_EQ(f.Set().StarPlayerLeft, static_cast<int>(std::lround(f.popup->Twips(avail.left()))));
  // Moved and closed, it reopens where it was left.
  f.popup->move(avail.left() + 30, avail.top() + 20);
  f.popup->ok->click();
  f.popup->Activate();
  EXPECT_EQ(f.popup->pos(), QPoint(avail.left() + 30, avail.top() + 20));
  f.popup->ok->click();
}

TEST(StarPlayPopup, TheCloseBoxOnlyBeepsInAnInternetGame) {
  PopupFixture f;
  f.s->game.InternetClient = true;
  f.popup->Activate();
  // Read after Activate, which may itself rewrite the setting when it corrects the place.
  const int leftBefore = f.Set().StarPlayerLeft;
  f.popup->close();
  EXPECT_TRUE(f.popup->isVisible());
  EXPECT_EQ(f.desktop.beeps, 1);
  f.s->game.InternetClient = false;
  // Moved first, so that a close which did save the place would change the setting and be noticed.
  f.popup->move(f.popup->pos() + QPoint(40, 0));
  f.popup->close();  // goes without saving its place
  EXPECT_FALSE(f.popup->isVisible());
  EXPECT_EQ(f.Set().StarPlayerLeft, leftBefore);
  EXPECT_FALSE(f.popup->timer->isActive());
}

TEST(StarPlayPopup, TheGameScreenShowsOneAndWaitsForIt) {
  HeadlessGames games{TestLeagueOptions{}};
  BeepingDesktop desktop;
  Session* s = &games.Prepare(5, "H", "C");
  QuietGameSettings(s->settings.SettingsRecord);
  s->settings.SettingsRecord.NotablesPause = 1;
  QPointer<ui::GameScreen> screen = ui::GameScreen::Open(*s, desktop);
  EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
  // A time scale of 0 removes the pacer's waits but not the pop-up's own second, as the elapsed
  // time below shows.
  screen->pacer().SetTimeScale(0);
  QApplication::processEvents();
  s->game.Play.StarPlayer = {2, 1};
  s->game.Play.StarPlayerText = "5 Steals";
  QElapsedTimer clock;
  clock.start();
  screen->ShowStarPlayPopup(*s);  // back once the pop-up has closed itself
  EXPECT_GE(clock.elapsed(), 900);
  // The pop-up is a child of the screen, so it stays findable after closing and is deleted with
  // the screen.
  auto* popup = screen->findChild<StarPlayPopup*>("ZoStarPlayer");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(popup->textLabel->text(), "\n5 Steals");
  EXPECT_EQ(popup->parentWidget(), screen.data());
  screen->ShowStarPlayPopup(*s);
  EXPECT_EQ(screen->findChildren<StarPlayPopup*>().size(), 1);  // loaded once, then kept
  desktop.Answer(true);
  screen->close();
  // Delivers the deferred delete now, while the session and desktop the screen uses still exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(PlayCallingGuide, CloseOnlyAndEscPressesIt) {
  ui::PlayCallingGuide guide;
  EXPECT_EQ(guide.windowTitle(), "Play Calling Guide");
  EXPECT_EQ(guide.closeButton->text(), "Close");
  EXPECT_FALSE(guide.text->toPlainText().isEmpty());
  guide.show();
  Save(&guide, "play-calling-guide");
  // The "Close" button keeps its place in the window as it is resized.
  const double x = guide.closeButton->geometry().center().x() / static_cast<double>(guide.width());
  guide.resize(guide.width() / 2, guide.height() / 2);
  // Compares the button's centre as a share of the width: a centre at 400 of 800 must come to 200
  // of 400, give or take 8 pixels.
  EXPECT_NEAR(guide.closeButton->geometry().center().x() / static_cast<double>(guide.width()), x, 0.02);
  guide.closeButton->click();
  EXPECT_FALSE(guide.isVisible());
  guide.show();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&guide, &esc);
  EXPECT_FALSE(guide.isVisible());
}

// A plain widget stands in as the parent, so whether a guide was made shows in its children. On
// the other side's turn the item beeps and makes none.
TEST(PlayCallingGuide, TheHelpMenuOpensItOnlyOnThisSidesTurn) {
  std::unique_ptr<Session> s = MakeTestGame();
  BeepingDesktop desktop;
  QWidget screen;
  QAction* item = ui::AddPlayCallingGuideItem(&screen, *s, desktop, [] { return false; });
  EXPECT_EQ(item->text(), "Play Calling");
  s->game.LocalSide = 1;
  s->game.PromptedSide = 2;
  item->trigger();
  EXPECT_EQ(desktop.beeps, 1);
  EXPECT_EQ(screen.findChild<ui::PlayCallingGuide*>(), nullptr);
  s->game.PromptedSide = 1;
  // The guide is modal: close it as soon as it is up.
  QTimer::singleShot(0, [&screen] {
    // Queued before the trigger, which doesn't return while the guide is up. Closing only hides
    // the guide, so it is still found afterwards.
    if (auto* guide = screen.findChild<ui::PlayCallingGuide*>()) guide->closeButton->click();
  });
  item->trigger();
  EXPECT_NE(screen.findChild<ui::PlayCallingGuide*>(), nullptr);
  // Still the one beep from the refused attempt: the allowed opening added none.
  EXPECT_EQ(desktop.beeps, 1);
}

}  // namespace
}  // namespace zo::test
