// The game screen's player card, pop-up box score and report menus, on a coached game of a test
// league. With ZO_SCREENSHOT_DIR set, the card and the box pop-up are saved there to be looked at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <filesystem>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "data/ReportFile.h"
#include "support/HeadlessGame.h"
#include "ui/game/GamePopups.h"
#include "ui/game/GameScreen.h"
#include "ui/game/PlayerPopupCard.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GamePopups;
using zo::ui::GameScreen;

void Save(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

void MoveOver(QWidget* w) {
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

struct PopupGame : ::testing::Test {
  void SetUp() override {
    Session& session = games.Prepare(11, "H", "C");
    s = &session;
    QuietGameSettings(s->settings.SettingsRecord);
    // Reports open as documents, so no modal window waits in a test.
    s->settings.SettingsRecord.ReportStyle = 1;
    s->settings.SettingsRecord.BoxReportStyle = 1;
    screen = GameScreen::Open(*s, desktop);
    EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
    screen->pacer().SetTimeScale(0);
    screen->resize(1200, 900);
    QApplication::processEvents();
    popups = screen->Popups();
  }
  void TearDown() override {
    if (screen) {
      desktop.Answer(true);
      screen->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::vector<std::string> ReportLines() const { return ReadReportLines(ReportFilePath(s->league)); }

  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session* s = nullptr;
  QPointer<GameScreen> screen;
  GamePopups* popups = nullptr;
};

TEST_F(PopupGame, ReportMenusAreAddedToTheScreensMenusAndShowTheirReports) {
  ASSERT_NE(popups, nullptr);
  auto* reports = screen->findChild<QMenu*>("ReportsMenu");
  ASSERT_NE(reports, nullptr);
  EXPECT_EQ(reports->title(), "Reports");
  QStringList captions;
  for (QAction* a : reports->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"Play-By-Play", "Scoring By Quarter", "Scoring Plays", "Shot Chart", "Box"}));
  auto* options = screen->findChild<QMenu*>("OptionsMenu");
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(popups->Action("QuickBoxMenu")->text(), "Box");
  EXPECT_EQ(screen->findChildren<QMenuBar*>().size(), 1);

  // Before the tip the shot chart and the box write nothing.
  const auto file = ReportFilePath(s->league);
  std::filesystem::remove(file);
  popups->Action("ShotChartMenu")->trigger();
  popups->Action("QuickBoxMenu")->trigger();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(desktop.opened.empty());

  screen->Button(PlayButton::Continue)->click();
  PlayHumanSideByTheComputersChoices(*screen, *s, 40);
  popups->Action("ScoringByQuarterMenu")->trigger();
  ASSERT_FALSE(ReportLines().empty());
  EXPECT_TRUE(QString::fromStdString(ReportLines()[0]).endsWith(" Scoring By Quarter"));
  popups->Action("ShotChartMenu")->trigger();
  EXPECT_TRUE(QString::fromStdString(ReportLines()[0]).endsWith(" Shot Chart"));
  popups->Action("QuickBoxMenu")->trigger();
  EXPECT_EQ(s->game.BoxFileName, "TempBox");
  EXPECT_EQ(desktop.opened.size(), 3u);
}

TEST_F(PopupGame, CardOpensForAPlayerClosesUnlessPinnedAndChangesNoSalary) {
  screen->Button(PlayButton::Continue)->click();
  PlayHumanSideByTheComputersChoices(*screen, *s, 20);
  const int side = s->game.OffenseSide;
  const int slot = OnCourt(*s, side, 3);
  ASSERT_GT(slot, 0);
  const auto salary = SidePlayer(*s, side, slot).Salary;
  // The last stop may have pinned the shooter's card (at free throws): it is closed first.
  popups->CloseCard();

  popups->DisplayMouseOverPicture(3, side);
  ui::PlayerPopupCard* card = popups->Card();
  ASSERT_TRUE(card->isVisible());
  EXPECT_TRUE(card->Header()->text().contains(QString::fromStdString(Trim(SidePlayer(*s, side, slot).LastName))));
  EXPECT_TRUE(card->CloseMark()->isVisible());
  // Inside the window, clear of its right and bottom edges.
  EXPECT_LE(card->geometry().right(), card->parentWidget()->width());
  EXPECT_LE(card->geometry().bottom(), card->parentWidget()->height());
  EXPECT_EQ(SidePlayer(*s, side, slot).Salary, salary);
  Save(card, "player_card");
  Save(screen, "screen_with_card");

  // The scoreboard closes a hover card; a pinned one stays until the play ends.
  MoveOver(screen->findChild<QWidget*>("ScoreBoardPicture"));
  EXPECT_FALSE(card->isVisible());
  popups->DisplayMouseOverPicture(8, side, true);
  MoveOver(screen->findChild<QWidget*>("ScoreBoardPicture"));
  EXPECT_TRUE(card->isVisible());
  popups->EndOfPlay();
  MoveOver(screen->findChild<QWidget*>("PBPlabel0"));
  EXPECT_FALSE(card->isVisible());
  // The "X" mark closes a pinned card.
  popups->DisplayMouseOverPicture(1, side, true);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(card->CloseMark(), &press);
  EXPECT_FALSE(card->isVisible());
  EXPECT_FALSE(popups->Pinned());

  // A position with nobody on it opens nothing.
  s->game.Side(side).OnCourtLineups[4] = 0;
  popups->DisplayMouseOverPicture(4, side);
  EXPECT_FALSE(card->isVisible());
}

// A control looked at before it had its name is looked at again once named; one that is
// looked at but opens nothing stays quiet.
TEST_F(PopupGame, AControlNamedAfterItWasSeenIsAttachedAtTheNextLook) {
  screen->Button(PlayButton::Continue)->click();
  PlayHumanSideByTheComputersChoices(*screen, *s, 5);
  auto* label = new QLabel("O3", screen);
  popups->Attach();
  s->game.GameState = "DEADBALL";
  popups->CloseCard();
  MoveOver(label);
  EXPECT_FALSE(popups->Card()->isVisible());
  label->setObjectName("Olab3");
  popups->Attach();
  MoveOver(label);
  EXPECT_TRUE(popups->Card()->isVisible());
}

TEST_F(PopupGame, CourtLabelsOpenTheCardAndTheClockTheBoxPopup) {
  screen->Button(PlayButton::Continue)->click();
  PlayHumanSideByTheComputersChoices(*screen, *s, 20);
  // Court labels made after the screen are found by name.
  auto* olab = new QLabel("O2", screen);
  olab->setObjectName("Olab2");
  auto* dlab = new QLabel("D1", screen);
  dlab->setObjectName("Dlab1");
  popups->Attach();
  s->game.GameState = "DEADBALL";
  MoveOver(olab);
  ASSERT_TRUE(popups->Card()->isVisible());
  const QString offense = popups->Card()->Header()->text();
  EXPECT_TRUE(offense.contains(QString::fromStdString(Trim(SidePlayer(*s, s->game.OffenseSide, OnCourt(*s, s->game.OffenseSide, 2)).LastName))));
  s->game.Side(s->game.DefenseSide).CurrentMatchups[1] = 4;
  MoveOver(dlab);
  const int defender = OnCourt(*s, s->game.DefenseSide, 4);
  EXPECT_TRUE(popups->Card()->Header()->text().contains(QString::fromStdString(Trim(SidePlayer(*s, s->game.DefenseSide, defender).LastName))));
  // At a jump ball the offense's labels open nothing.
  popups->CloseCard();
  s->game.GameState = "JUMPBALL-2";
  MoveOver(olab);
  EXPECT_FALSE(popups->Card()->isVisible());

  QWidget* clock = screen->findChild<QWidget*>("TIMELabel");
  ASSERT_NE(clock, nullptr);
  MoveOver(clock);
  QFrame* box = popups->BoxPopup();
  ASSERT_TRUE(box->isVisible());
  auto* text = box->findChild<QLabel*>("MouseOverBoxText");
  EXPECT_TRUE(text->text().startsWith(" "));
  EXPECT_GT(text->text().count('\n'), 10);
  Save(box, "box_popup");
  // Over the clock again: not rebuilt.
  const QString before = text->text();
  s->game.Side(1).GameScores += 50;
  MoveOver(clock);
  EXPECT_EQ(text->text(), before);
  // The window itself hides it.
  MoveOver(screen);
  EXPECT_FALSE(box->isVisible());
}

}  // namespace
}  // namespace zo::test
