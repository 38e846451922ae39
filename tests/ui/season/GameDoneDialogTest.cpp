// The game-finished window: what it shows, its views through a counting report presenter and
// the mailings through a scripted desktop (no mail program is started).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "session/Session.h"
#include "data/AddressBook.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "reports/ReportOutput.h"
#include "season/GameMail.h"
#include "support/HeadlessGame.h"
#include "support/TestGame.h"
#include "narration/StarPlayPopup.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/season/CountingPresenter.h"
#include "ui/season/GameDoneDialog.h"
#include "ui/game/StarPlayPopup.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;
using ui::GameDoneDialog;

// A seeded league game, Avalon 98 at Brookfield 105, whose MVP is the home side's slot 4.
struct Finished {
  // Members are built in this order and destroyed in reverse: s and folder come from games, and
  // dialog is built from s, desktop and reports. Keep games first and dialog last, or the dialog
  // would be handed objects that do not exist yet.
  HeadlessGames games{{.teams = 2}, 0, 1};
  Session& s = games.session();
  fs::path folder = games.league().folder;
  ScriptedDesktop desktop;
  CountingPresenter reports;
  // Built before the constructor body below runs, so the dialog cannot have read the cities,
  // scores or MVP in its own constructor. It must take them up when it is shown or activated.
  GameDoneDialog dialog{s, desktop, &reports};

  Finished() {
    // Played first, then written over: the cities, scores and MVP the tests expect do not depend
    // on how the game came out.
    games.Play(3);
    Game& g = s.game;
    g.GameMode = "L";
    g.GameOver = true;
    SideTeam(s, 1).City = "Avalon";
    SideTeam(s, 2).City = "Brookfield";
    SideTeam(s, 1).AwayForeColor = 0xFFFFFF;
    // Colours are stored with red in the lowest byte and blue in the highest: 0x800000 has red 0,
    // green 0 and blue 0x80, which the first test expects as rgb(0,0,128).
    SideTeam(s, 1).AwayBackColor = 0x800000;
    SideTeam(s, 2).AwayForeColor = 0x000000;
    SideTeam(s, 2).AwayBackColor = 0x00C0FF;
    g.Side(1).GameScores = 98;
    g.Side(2).GameScores = 105;
    // A slot from 1 up names the MVP and 0 means there is none. The slot carries no side, so the
    // player filled in next must be the one on side 2, the winners at 105 to 98.
    g.GameMvpSlot = 4;
    PlayerRecord& mvp = SidePlayer(s, 2, 4);
    mvp.FirstName = "Ann";
    mvp.LastName = "Abercrombie";
    // With no photo named, the picture has to come from the position, 3, until a test names a
    // file.
    mvp.PhotoFile = "";
    mvp.PrimaryPosition = 3;
    s.settings.PhotoFolder = (folder / "photos").string() + "/";
    // Every view in the report window.
    s.settings.SettingsRecord.ReportStyle = 0;
    s.settings.SettingsRecord.BoxReportStyle = 0;
    // QImage::save makes no folders, so this one must exist before a test writes a photo into it.
    fs::create_directories(folder / "photos");
  }
  void Book(const std::vector<std::tuple<int, int, int, const char*, const char*>>& members) {
    // Begins from an empty book, so a second call replaces the first call's members instead of
    // adding to them. The number m is used directly as the index in block 1.
    s.league.AddressBook = AddressBookBlocks{};
    for (const auto& [m, reportsFlag, statistician, name, email] : members) {
      AddressBookRecord& b = s.league.AddressBook[1];
      const auto i = static_cast<std::size_t>(m);
      b.InUse[i] = 1;
      b.AutoReports[i] = static_cast<std::uint8_t>(reportsFlag);
      b.Statistician[i] = static_cast<std::uint8_t>(statistician);
      b.Names[i] = name;
      b.Emails[i] = email;
    }
    SaveAddressBook(s.league);
  }
  // findChild gives null for an unknown object name, and the callers use the result at once, so a
  // renamed button crashes the test instead of failing a check.
  QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(QString::fromLatin1(name)); }
  void Show() {
    dialog.show();
    QApplication::processEvents();
  }
};

TEST(GameDoneDialog, ShowsTheTeamsPointsAndTheMvpWithHisPictureOrHisPositionsPicture) {
  Finished f;
  f.Show();
  EXPECT_EQ(f.dialog.windowTitle(), "Game Finished");
  EXPECT_EQ(f.dialog.TeamLabel(2)->text(), " Brookfield");
  // Points are padded to one width of five characters: two blanks, 98 and a blank, against one
  // blank, 105 and a blank.
  EXPECT_EQ(f.dialog.PointsLabel(1)->text(), "  98 ");
  EXPECT_EQ(f.dialog.PointsLabel(2)->text(), " 105 ");
  EXPECT_TRUE(f.dialog.TeamLabel(1)->styleSheet().contains("rgb(0,0,128)"));
  EXPECT_EQ(f.dialog.MvpLabel()->text(), "Game MVP\n\nAnn\nAbercrombie");
  // No photo: the third position's stock picture.
  EXPECT_TRUE(f.dialog.MvpImage()->isVisible());
  EXPECT_FALSE(f.dialog.MvpImage()->pixmap().isNull());
  EXPECT_FALSE(f.Button("GameFilmCommand")->isEnabled());
  // The mailings are open because the mode is "L"; the exhibition test below expects the same
  // frame off with "E".
  EXPECT_TRUE(f.dialog.EmailFrame()->isEnabled());
  if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
    f.dialog.grab().save(dir + "/gamedone.png");

  // A photo read by its contents, whatever its name says.
  QImage photo(60, 80, QImage::Format_RGB32);
  photo.fill(QColor(10, 200, 30));
  // The explicit "PNG" overrides the format QImage would take from the .jpg suffix, so that name
  // and contents disagree.
  ASSERT_TRUE(photo.save(QString::fromStdString((f.folder / "photos" / "ann.jpg").string()), "PNG"));
  SidePlayer(f.s, 2, 4).PhotoFile = "ann.jpg";
  // The window is already open, and Activate makes it read the MVP and his photo again.
  f.dialog.Activate();
  ASSERT_TRUE(f.dialog.MvpImage()->isVisible());
  // The photo is one flat colour, so scaling cannot change the pixel sampled. Row 40 has to lie
  // inside the shown pixmap, since pixelColor returns an invalid colour outside it.
  EXPECT_EQ(f.dialog.MvpImage()->pixmap().toImage().pixelColor(f.dialog.MvpImage()->pixmap().width() / 2, 40),
            QColor(10, 200, 30));
  // An unreadable photo of a player without a position, and no MVP at all: no picture.
  SaveWholeFile(f.folder / "photos" / "ann.jpg", std::string("not a picture"));
  // Position 0 takes the stock picture away as well, which leaves neither source for an image.
  SidePlayer(f.s, 2, 4).PrimaryPosition = 0;
  f.dialog.Activate();
  EXPECT_FALSE(f.dialog.MvpImage()->isVisible());
  f.s.game.GameMvpSlot = 0;
  f.dialog.Activate();
  EXPECT_EQ(f.dialog.MvpLabel()->text(), "Game MVP");
  EXPECT_FALSE(f.dialog.MvpImage()->isVisible());
}

TEST(GameDoneDialog, TheViewsShowTheirReportsAndExitLeaves) {
  Finished f;
  f.Show();
  f.Button("Command2")->click();
  EXPECT_EQ(f.reports.shown, 1);
  // Viewing the box leaves this name in the session, where whatever reads BoxFileName afterwards
  // will find it.
  EXPECT_EQ(f.s.game.BoxFileName, "TempBox");
  f.Button("ScoringCommand")->click();
  f.Button("Command3")->click();
  // The count runs on from the first view: one window for Command2 and one for each of the two
  // buttons just clicked.
  EXPECT_EQ(f.reports.shown, 3);
  f.Button("Command1")->click();
  EXPECT_FALSE(f.dialog.isVisible());
  EXPECT_TRUE(f.s.game.RebuildNews);
}

TEST(GameDoneDialog, TheBoxGoesToTheQualifyingMembersOnceAndNobodyLeavesTheButtonOn) {
  Finished f;
  // Member 1 carries the same flags as members 4 and 9 below and still gets no mail, so the
  // reports flag alone does not qualify him.
  f.Book({{1, 1, 0, "Al", "al@example.org"}});
  f.Show();
  QPushButton* send = f.Button("SendBoxScoreCommand");
  send->click();
  EXPECT_TRUE(f.desktop.mails.empty());
  EXPECT_TRUE(f.desktop.told.empty());
  EXPECT_TRUE(send->isEnabled());

  // Entered as 9, 4, 6 but mailed as 4, 9: recipients follow the member number. Sam, a
  // statistician without the reports flag, is left out.
  f.Book({{9, 1, 0, "Ivy", "ivy@example.org"}, {4, 1, 0, "Dan", "dan@example.org"}, {6, 0, 1, "Sam", "sam@example.org"}});
  send->click();
  ASSERT_EQ(f.desktop.mails.size(), 1u);
  EXPECT_EQ(f.desktop.mails[0].Recipients, (std::vector<std::string>{"dan@example.org", "ivy@example.org"}));
  EXPECT_EQ(f.desktop.mails[0].Subject, "Avalon 98 Brookfield 105");
  EXPECT_FALSE(send->isEnabled());
  // Coming back to the window keeps it off.
  f.dialog.Activate();
  EXPECT_FALSE(send->isEnabled());
}

TEST(GameDoneDialog, TheGameDataNeedsAStatisticianAndAFailedMailTurnsTheButtonOff) {
  Finished f;
  f.Book({{1, 1, 0, "Ann", "ann@example.org"}});
  f.Show();
  QPushButton* data = f.Button("StatisticianCommand");
  data->click();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  // This fromLatin1 reads up to a null character, so kNoStatistician has to be null-terminated
  // text.
  EXPECT_EQ(f.desktop.told[0], QString::fromLatin1(kNoStatistician.data()));
  EXPECT_EQ(f.desktop.titles[0], f.desktop.told[0]);
  EXPECT_TRUE(data->isEnabled());

  f.Book({{2, 0, 1, "Sam", "sam@example.org"}});
  // The bytes are filler; the test checks only that the mail names an attachment.
  SaveWholeFile(f.folder / "BOX3.BOX", std::string(20000, 'b'));
  f.s.game.BoxFileName = "BOX3.BOX";
  // The scripted desktop still records the mail it is given but reports that it did not start,
  // hence one mail and a failure message together.
  f.desktop.mailStarts = false;
  data->click();
  ASSERT_EQ(f.desktop.mails.size(), 1u);
  EXPECT_FALSE(f.desktop.mails[0].Attachment.empty());
  ASSERT_EQ(f.desktop.told.size(), 2u);
  EXPECT_EQ(f.desktop.told[1], "Unable to send boxscore!");
  // A failed attempt uses the button up just as a sent mail does; only the lack of a recipient
  // leaves it on.
  EXPECT_FALSE(data->isEnabled());
}

TEST(GameDoneDialog, AnExhibitionHasNoMailingsAndExitLeavesTheNewsAlone) {
  Finished f;
  f.s.game.GameMode = "E";
  f.Show();
  EXPECT_FALSE(f.dialog.EmailFrame()->isEnabled());
  EXPECT_FALSE(f.Button("SendBoxScoreCommand")->isEnabled());
  EXPECT_FALSE(f.Button("StatisticianCommand")->isEnabled());
  // Set to true first, so the false checked after reject() shows that leaving an exhibition clears
  // the flag.
  f.s.game.RebuildNews = true;
  f.dialog.reject();
  EXPECT_FALSE(f.dialog.isVisible());
  EXPECT_FALSE(f.s.game.RebuildNews);
}

// A key sent as the window system sends it: to the window's own window, at a time of its own.
void SendKey(QWidget* window, QEvent::Type type, int key, quint64 at, bool flagged) {
  QKeyEvent e(type, key, Qt::NoModifier, QString(), flagged);
  // An event made in code has no useful time of its own, and the time is what tells an unflagged
  // repeat from a fresh press.
  e.setTimestamp(at);
  // windowHandle() is null until the widget has a native window, so the window must have been
  // shown before a key is sent.
  QApplication::sendEvent(window->windowHandle(), &e);
}

// The windows that open by themselves at a game's end (this one, the star-play pop-up, a
// message) take no key held down when they opened: neither its repeats that Qt flags nor
// those it does not (a release and a press of one timestamp). A fresh press acts.
TEST(GameDoneDialog, TheWindowsThatOpenByThemselvesTakeNoHeldKeyOnlyAFreshPress) {
  Finished f;
  std::unique_ptr<Session> starSession = MakeTestGame();
  starSession->game.Side(1).CoachTypes = "H";
  // Waiting for a click means that a pop-up which disappears during the test was closed by a key.
  starSession->settings.SettingsRecord.NotablesPause = kStarPlayClickOnly;
  starSession->game.Play.StarPlayer = {3, 1};
  starSession->game.Play.StarPlayerText = "32 Points";
  ScriptedDesktop starDesktop;
  ui::StarPlayPopup star(*starSession, starDesktop);
  ui::Desktop realDesktop;
  struct Case {
    const char* what;
    std::function<QWidget*()> open;
  };
  const Case cases[] = {
      {"Game Finished", [&]() -> QWidget* {
         f.Show();
         return &f.dialog;
       }},
      {"star play", [&]() -> QWidget* {
         star.Activate();
         return &star;
       }},
      {"message", [&]() -> QWidget* {
         realDesktop.TellWithoutWaiting(nullptr, "Final Score", "Final Score", ui::Desktop::Icon::Information);
         // The message window is looked up by object name among the top-level ones; the visibility
         // test passes over one left hidden by the Enter round.
         for (QWidget* top : QApplication::topLevelWidgets())
           if (top->objectName() == "TellWithoutWaiting" && top->isVisible()) return top;
         return nullptr;
       }},
  };
  for (const Case& c : cases) {
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(std::string(c.what) + (key == Qt::Key_Return ? ", Enter" : ", Esc"));
      // A window may delete itself on closing. QPointer then turns null, which the checks below
      // count as closed.
      QPointer<QWidget> w = c.open();
      ASSERT_NE(w, nullptr);
      ASSERT_TRUE(w->isVisible());
      ASSERT_NE(w->windowHandle(), nullptr);
      for (int i = 0; i < 3; ++i) SendKey(w, QEvent::KeyPress, key, 1000 + 33 * i, true);
      EXPECT_TRUE(w && w->isVisible()) << "a flagged repeat";
      for (int i = 0; i < 3 && w; ++i) {
        // Each pair shares one time (2000, 2033, 2066), the pattern of a held key whose repeats
        // are not flagged.
        SendKey(w, QEvent::KeyRelease, key, 2000 + 33 * i, false);
        SendKey(w, QEvent::KeyPress, key, 2000 + 33 * i, false);
      }
      EXPECT_TRUE(w && w->isVisible()) << "a release and a press of one time";
      if (!w) continue;
      SendKey(w, QEvent::KeyRelease, key, 3000, false);
      EXPECT_TRUE(w && w->isVisible()) << "the key let go";
      // Pressed 400 ms after a release that stood alone, so this one is a new press and must close
      // the window.
      if (w) SendKey(w, QEvent::KeyPress, key, 3400, false);
      QApplication::processEvents();
      EXPECT_TRUE(!w || !w->isVisible()) << "a fresh press";
      // A window left open by a failed check would otherwise be found again by the next round.
      if (w && w->isVisible()) w->hide();
    }
  }
}

}  // namespace
}  // namespace zo::test
