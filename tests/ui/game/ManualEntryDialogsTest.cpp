// The manual-entry panel on the game screen of a league that allows manual entry, as a user
// works it: GO and Enter run the entered play, "Edit" opens "Edit Game Stats" (players by
// playing time, the score on the scoreboard following a made shot, the refusals' beeps),
// "Reset" opens "Manual Entry Reset" and the panel follows the new situation. With
// ZO_SCREENSHOT_DIR set, pictures of the dialogs are saved there to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "../app/ScriptedDesktop.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "ui/game/EditGameStatsDialog.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ManualEntryPanel.h"
#include "ui/game/ManualEntryResetDialog.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GameScreen;

enum Column { Time, Fgm, Fga, F3m, F3a, Ftm, Fta, OReb, DReb, Ast, St, Bk, To, Pf };

struct EntryGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session* s = nullptr;
  QPointer<GameScreen> screen;

  EntryGame() {
    qunsetenv("ZO_DEVELOPER");
    RulesRecord& rules = games.session().league.RulesRecord;
    rules.AllowManualEntry = 1;
    rules.ManualEntryAtStart = 1;
    rules.ManualEntryComputerPlayers = 1;
    rules.ManualEntryPlayByPlay = 0;
    s = &games.Prepare(7, "H", "H");
    QuietGameSettings(s->settings.SettingsRecord);
    s->league.RulesRecord.ShotClockSeconds = 24;
    s->league.RulesRecord.ManualEntryPlayTime = "12";
    s->league.RulesRecord.FoulOutLimit = 6;
    screen = GameScreen::Open(*s, desktop);
    EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
    screen->pacer().SetTimeScale(0);
    screen->resize(1200, 900);
    QApplication::processEvents();
  }
  ~EntryGame() {
    if (screen) {
      desktop.Answer(true);
      screen->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ui::ManualEntryPanel& Panel() { return *screen->ManualEntry(); }
  QString Points(int side) { return screen->findChild<ui::GameScoreboard*>()->PointsLabel(side)->text(); }
  void Shot(const char* name) {
    const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) screen->grab().save(QString::fromUtf8(dir) + "/" + name);
  }
};

void ClickRow(QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == text) return (void)emit list->itemClicked(list->item(i));
  ADD_FAILURE() << "no row " << text.toStdString();
}

// Runs `inside` on the modal dialog of type T once it is up (the click that opens it waits).
template <class T>
void WhenOpen(std::function<void(T&)> inside, bool* seen) {
  QTimer::singleShot(0, [inside, seen] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    *seen = dialog != nullptr;
    if (!dialog) return;
    inside(*dialog);
    if (dialog->isVisible()) dialog->close();
  });
}

TEST(ManualEntryOnScreen, GoAndEnterRunTheEnteredPlays) {
  EntryGame m;
  ui::ManualEntryPanel& p = m.Panel();
  Game& g = m.s->game;
  ASSERT_TRUE(p.Shown());
  QListWidget* results = p.lists[kResultList];
  // The home side wins the tip.
  emit results->itemClicked(results->item(1));
  ASSERT_TRUE(p.commands[0]->isEnabled());
  p.commands[0]->click();
  QApplication::processEvents();
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.GameState, "OFFENSE");
  EXPECT_TRUE(g.GameStarted);
  ASSERT_TRUE(p.Shown());
  EXPECT_FALSE(p.commands[0]->isEnabled());  // the next entry starts empty
  EXPECT_EQ(p.lists[kShooterList]->count(), 5);

  // A made two by the ball handler, the computer choosing whether it was assisted: Enter in
  // the play list runs it.
  ClickRow(results, "2-Good");
  // A full shot clock preselects no shooter.
  emit p.lists[kShooterList]->itemClicked(p.lists[kShooterList]->item(0));
  ClickRow(p.lists[kPasserList], "Computer");
  ASSERT_TRUE(p.commands[0]->isEnabled());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(m.screen, &enter);
  QApplication::processEvents();
  EXPECT_EQ(g.Side(2).GameScores, 2);
  EXPECT_EQ(m.Points(2), "2");
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_TRUE(m.desktop.told.empty());
  // The play's short lines, in a fixed-pitch font so the labels line up.
  int shown = 0;
  for (int row = 0; row < GameScreen::kNarrationRows; ++row) {
    const QLabel* label = m.screen->NarrationRow(row);
    if (!label->isVisible() || !label->text().contains("2-Good: ")) continue;
    ++shown;
    EXPECT_TRUE(label->text().contains("     2-Good: ")) << label->text().toStdString();
    EXPECT_TRUE(label->styleSheet().contains("font-family")) << label->styleSheet().toStdString();
  }
  EXPECT_EQ(shown, 1);
  // The panel stays over the play box's frames.
  QWidget* top = m.screen->childAt(p.panel->geometry().center());
  EXPECT_TRUE(top == p.panel || p.panel->isAncestorOf(top));
  m.Shot("manual_entry_after_go.png");
}

TEST(ManualEntryOnScreen, EditGameStatsBeforeTheTipAndDuringTheGame) {
  EntryGame m;
  ui::ManualEntryPanel& p = m.Panel();
  Session& s = *m.s;
  Game& g = s.game;
  // Nobody has played: the message, and no dialog.
  p.commands[11]->click();
  ASSERT_EQ(m.desktop.told.size(), 1u);
  EXPECT_EQ(m.desktop.told[0], "Game Has Not Started!");
  EXPECT_EQ(m.desktop.titles[0], "Game Has Not Started!");

  // The home side's players by playing time: 7:00 or more first, in roster order.
  const int first = OnCourt(s, 2, 3), second = OnCourt(s, 2, 1), third = OnCourt(s, 2, 2);
  g.Player(2, first).PlayingTimes = 5000;
  g.Player(2, second).PlayingTimes = 900;
  g.Player(2, third).PlayingTimes = 4200;
  const auto name = [&](int slot) {
    const PlayerRecord& pl = SidePlayer(s, 2, slot);
    return QString::fromStdString(Trim(pl.LastName) + "," + Trim(pl.FirstName));
  };
  bool seen = false;
  WhenOpen<ui::EditGameStatsDialog>(
      [&](ui::EditGameStatsDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Edit Game Stats");
        EXPECT_EQ(d.teamLabel->text().toStdString(), Trim(SideTeam(s, 2).City));
        ASSERT_EQ(d.playerList->count(), 3);
        const int low = std::min(first, third), high = std::max(first, third);
        EXPECT_EQ(d.playerList->itemText(0), name(low));
        EXPECT_EQ(d.playerList->itemText(1), name(high));
        EXPECT_EQ(d.playerList->itemText(2), name(second));
        for (int k = 0; k < kEditStatColumns; ++k)
          EXPECT_EQ(d.headers[static_cast<std::size_t>(k)]->text().toStdString(),
                    std::string(kEditStatHeaders[static_cast<std::size_t>(k)]));
        d.playerList->setCurrentIndex(2);
        emit d.playerList->activated(2);
        EXPECT_EQ(d.values[Time]->text(), "1:30");
        // A made two: two points on the scoreboard.
        const int before = g.Side(2).GameScores;
        d.plus[Fgm]->click();
        EXPECT_EQ(d.values[Fgm]->text(), "1");
        EXPECT_EQ(d.values[Fga]->text(), "1");
        EXPECT_EQ(g.Side(2).GameScores, before + 2);
        EXPECT_EQ(m.Points(2).toInt(), before + 2);
        // A three, then the two taken away would leave fewer field goals than threes.
        d.plus[F3m]->click();
        EXPECT_EQ(m.Points(2).toInt(), before + 5);
        d.minus[Fgm]->click();
        d.minus[Fgm]->click();
        EXPECT_EQ(m.desktop.beeps, 1);
        EXPECT_EQ(d.values[Fgm]->text(), "1");
        EXPECT_EQ(d.values[F3m]->text(), "1");
        // The fouling-out foul.
        SidePlayer(s, 2, second).Stats[2].PersonalFouls = 5;
        d.plus[Pf]->click();
        EXPECT_EQ(d.values[Pf]->text(), "6");
        EXPECT_EQ(InactiveFlag(s, 2, second), 1);
        d.minus[Pf]->click();
        EXPECT_EQ(m.desktop.beeps, 2);
        EXPECT_EQ(g.CurrentSlot, second);
        const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) d.grab().save(QString::fromUtf8(dir) + "/edit_game_stats.png");
        d.done->click();
      },
      &seen);
  const QRect place = p.panel->geometry();
  p.commands[12]->click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(p.panel->geometry(), place);
  // A new layout of the screen keeps the panel over the play box, at the foot of the screen.
  m.screen->resize(1300, 950);
  QApplication::processEvents();
  EXPECT_TRUE(p.Shown());
  EXPECT_GT(p.panel->geometry().top(), m.screen->height() / 2);
}

TEST(ManualEntryOnScreen, ThreesCannotBeEditedWithoutTheThreePointShot) {
  EntryGame m;
  Session& s = *m.s;
  s.league.RulesRecord.ThreePointShot = 0;
  s.game.Player(1, OnCourt(s, 1, 1)).PlayingTimes = 600;
  ui::EditGameStatsDialog d(s, m.desktop, 1, m.screen);
  ASSERT_TRUE(d.Activate());
  for (const Column k : {F3m, F3a}) {
    EXPECT_FALSE(d.plus[k]->isEnabled());
    EXPECT_FALSE(d.minus[k]->isEnabled());
  }
  for (const Column k : {Fgm, Ftm, Pf}) EXPECT_TRUE(d.plus[k]->isEnabled());
}

TEST(ManualEntryOnScreen, ResetGivesTheBallOrAJumpBall) {
  EntryGame m;
  ui::ManualEntryPanel& p = m.Panel();
  Session& s = *m.s;
  Game& g = s.game;
  // Play the tip to the visitor: a possession can be reset.
  emit p.lists[kResultList]->itemClicked(p.lists[kResultList]->item(0));
  p.commands[0]->click();
  QApplication::processEvents();
  ASSERT_EQ(g.OffenseSide, 1);
  ASSERT_TRUE(p.commands[2]->isEnabled());
  const int clock = g.GameClock;
  const QString home = QString::fromStdString(Trim(SideTeam(s, 2).City)) + " Possession";

  bool seen = false;
  WhenOpen<ui::ManualEntryResetDialog>(
      [&](ui::ManualEntryResetDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Manual Entry Reset");
        ASSERT_EQ(d.list1->count(), 4);
        EXPECT_EQ(d.list1->item(0)->text(), "No Change");
        EXPECT_EQ(d.list1->item(2)->text(), home);
        EXPECT_EQ(d.list1->item(3)->text(), "Jump Ball");
        const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) d.grab().save(QString::fromUtf8(dir) + "/manual_entry_reset.png");
        emit d.list1->itemClicked(d.list1->item(2));
      },
      &seen);
  p.commands[2]->click();
  ASSERT_TRUE(seen);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.DefenseSide, 1);
  EXPECT_EQ(g.GameState, "OFFENSE");
  EXPECT_EQ(g.GameClock, clock);
  // The panel follows: the home side's players shoot.
  ASSERT_TRUE(p.Shown());
  const std::string homeShooter = Trim(SidePlayer(s, 2, OnCourt(s, 2, 1)).LastName);
  EXPECT_NE(p.lists[kShooterList]->item(0)->text().toStdString().find(homeShooter), std::string::npos);
  EXPECT_EQ(p.timeText->text(), "12");

  // "Cancel" changes nothing.
  seen = false;
  WhenOpen<ui::ManualEntryResetDialog>([](ui::ManualEntryResetDialog& d) { d.cancel->click(); }, &seen);
  p.commands[2]->click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(g.GameState, "OFFENSE");
  EXPECT_EQ(g.OffenseSide, 2);

  seen = false;
  WhenOpen<ui::ManualEntryResetDialog>([](ui::ManualEntryResetDialog& d) { emit d.list1->itemClicked(d.list1->item(3)); },
                                       &seen);
  p.commands[2]->click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(g.GameState, "JUMPBALL-1");
  EXPECT_EQ(g.OffenseSide, 2);  // the tip decides the ball
  EXPECT_EQ(p.prompt->text(), "JUMP BALL");
  EXPECT_EQ(g.GameClock, clock);
}

}  // namespace
}  // namespace zo::test
