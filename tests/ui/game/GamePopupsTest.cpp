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
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QDialog>
#include <QKeyEvent>
#include <filesystem>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "data/ReportFile.h"
#include "support/HeadlessGame.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GamePopups.h"
#include "ui/game/GameScreen.h"
#include "ui/game/PlayerPopupCard.h"
#include "ui/game/ReplayPanel.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GamePopups;
using zo::ui::GameScreen;

void Save(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

void MoveOver(QWidget* w, QPointF at = QPointF(2, 2)) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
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
  // The end of a shown play closes a card its pin held (the shooter's, which would stand over
  // the plays that follow); one the pointer opened stays.
  popups->DisplayMouseOverPicture(2, side, true);
  screen->EndPlayDisplay(*s, false);
  EXPECT_FALSE(card->isVisible());
  popups->DisplayMouseOverPicture(2, side);
  screen->EndPlayDisplay(*s, false);
  EXPECT_TRUE(card->isVisible());
  popups->CloseCard();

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

TEST_F(PopupGame, PaintedCourtPlayersOpenTheCardAndTheClockTheBoxPopup) {
  screen->Button(PlayButton::Continue)->click();
  PlayHumanSideByTheComputersChoices(*screen, *s, 20);
  popups->CloseCard();
  ui::CourtWidget* court = screen->Court();
  ASSERT_NE(court, nullptr);
  // The players are drawn, not made of controls: the pointer goes where the scene put them.
  const std::optional<QPointF> olab = court->PixelCentre(CourtItem::Olab, 2);
  const std::optional<QPointF> dlab = court->PixelCentre(CourtItem::Dlab, 1);
  ASSERT_TRUE(olab && dlab);
  ASSERT_EQ(court->PlayerAt(*olab), (CourtPlayerHit{CourtItem::Olab, 2}));
  ASSERT_EQ(court->PlayerAt(*dlab), (CourtPlayerHit{CourtItem::Dlab, 1}));
  s->game.GameState = "DEADBALL";
  MoveOver(court, *olab);
  ASSERT_TRUE(popups->Card()->isVisible());
  const auto lastName = [this](int side, int position) {
    return QString::fromStdString(Trim(SidePlayer(*s, side, OnCourt(*s, side, position)).LastName));
  };
  EXPECT_TRUE(popups->Card()->Header()->text().contains(lastName(s->game.OffenseSide, 2)));
  // The defender's marker shows the man the matchups put on that offensive player.
  s->game.Side(s->game.DefenseSide).CurrentMatchups[1] = 4;
  MoveOver(court, *dlab);
  EXPECT_TRUE(popups->Card()->Header()->text().contains(lastName(s->game.DefenseSide, 4)));
  // The bare floor closes a hover card.
  const QPointF floor(1, 1);
  ASSERT_FALSE(court->PlayerAt(floor).has_value());
  MoveOver(court, floor);
  EXPECT_FALSE(popups->Card()->isVisible());
  // At a jump ball the offense's markers open nothing.
  s->game.GameState = "JUMPBALL-2";
  MoveOver(court, *olab);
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


void Press(QWidget* w, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// The card a click opens, read as it shows (it is modal) and closed; {0, 0} when none opened,
// {-1, -1} when only other windows opened (closed too, so the test goes on).
std::pair<int, int> CardOpenedBy(const std::function<void()>& click) {
  std::pair<int, int> opened{0, 0};
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&opened] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* card = qobject_cast<ui::PlayerCardWindow*>(modal)) {
      opened = {card->request().side, card->request().slot};
      card->OkButton()->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      if (opened.first == 0) opened = {-1, -1};
      dialog->done(QDialog::Rejected);
    }
  });
  poll.start();
  click();
  poll.stop();
  QApplication::processEvents();
  return opened;
}

TEST_F(PopupGame, AClickOnAPaintedPlayerOpensHisCard) {
  screen->Button(PlayButton::Continue)->click();
  PlayHumanSideByTheComputersChoices(*screen, *s, 20);
  popups->CloseCard();
  ui::CourtWidget* court = screen->Court();
  const std::optional<QPointF> olab = court->PixelCentre(CourtItem::Olab, 3);
  const std::optional<QPointF> dlab = court->PixelCentre(CourtItem::Dlab, 2);
  ASSERT_TRUE(olab && dlab);
  ASSERT_EQ(court->PlayerAt(*olab), (CourtPlayerHit{CourtItem::Olab, 3}));
  ASSERT_EQ(court->PlayerAt(*dlab), (CourtPlayerHit{CourtItem::Dlab, 2}));
  const int offense = s->game.OffenseSide, defense = s->game.DefenseSide;
  EXPECT_EQ(CardOpenedBy([&] { Press(court, *olab); }), std::make_pair(offense, OnCourt(*s, offense, 3)));
  s->game.Side(defense).CurrentMatchups[2] = 5;
  EXPECT_EQ(CardOpenedBy([&] { Press(court, *dlab); }), std::make_pair(defense, OnCourt(*s, defense, 5)));
  // The right button over a player is the court's (its Options menu), not his card.
  bool menuShown = false;
  QTimer::singleShot(0, [&menuShown] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      menuShown = true;
      menu->close();
    }
  });
  EXPECT_EQ(CardOpenedBy([&] { Press(court, *olab, Qt::RightButton); }), std::make_pair(0, 0));
  EXPECT_TRUE(menuShown);
}

// The replay list holds every line shown, a rule after each play, and opens over the
// play-by-play panel from its button and the "R" key; "Hide" and the next play hide it.
TEST_F(PopupGame, TheReplayListOpensFromItsButtonAndTheKeyAndHides) {
  ui::ReplayPanel* replay = screen->Replay();
  ASSERT_NE(replay, nullptr);
  auto* button = screen->findChild<QPushButton*>("ReplayCommand");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Replay");
  EXPECT_TRUE(button->isVisible());
  // Before the tip: an empty list shows, with nothing selected.
  button->click();
  EXPECT_TRUE(replay->isVisible());
  EXPECT_EQ(replay->List()->count(), 0);
  EXPECT_EQ(replay->List()->currentRow(), -1);
  replay->HideButton()->click();
  EXPECT_FALSE(replay->isVisible());

  screen->Button(PlayButton::Continue)->click();
  PlayHumanSideByTheComputersChoices(*screen, *s, 6);
  QListWidget* list = replay->List();
  ASSERT_GT(list->count(), 2);
  const QString rule(100, '-');
  EXPECT_EQ(list->item(list->count() - 1)->text(), rule);
  EXPECT_NE(list->item(0)->text(), rule);
  // The shown rows are in the list as the panel shows them.
  const QLabel* row = screen->findChild<QLabel*>("PBPlabel1");
  ASSERT_NE(row, nullptr);
  if (!row->text().isEmpty()) {
    EXPECT_FALSE(list->findItems(row->text(), Qt::MatchExactly).isEmpty());
  }
  // The saved game keeps the same lines.
  EXPECT_EQ(screen->ReplayListLines().size(), static_cast<std::size_t>(list->count()));

  screen->activateWindow();
  QKeyEvent r(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, "r");
  QApplication::sendEvent(screen, &r);
  ASSERT_TRUE(replay->isVisible());
  EXPECT_EQ(list->currentRow(), list->count() - 1);
  EXPECT_EQ(replay->geometry(), replay->parentWidget()->rect());
  EXPECT_EQ(replay->parentWidget()->objectName(), "PlayByPlayPanel");
  // The next play hides it.
  PlayHumanSideByTheComputersChoices(*screen, *s, 1);
  EXPECT_FALSE(replay->isVisible());
}

}  // namespace
}  // namespace zo::test
