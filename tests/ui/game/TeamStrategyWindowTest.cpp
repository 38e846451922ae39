// The team strategy window on the game screen of a test league coached by humans on both
// sides: the "Strategy" button opens it for the deciding side, filling runs no handler, the
// user's picks and clicks reach the game, a drag swaps defenders, Ok refuses an undefended
// position and the close box applies like Ok. With ZO_SCREENSHOT_DIR set, pictures of the
// window (man-to-man and zone) are saved there to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ScreenPlay.h"
#include "ui/game/TeamStrategyWindow.h"

namespace zo::test {
namespace {

using zo::ui::GameScreen;
using zo::ui::TeamStrategyWindow;

void Save(QWidget* w, const QString& name) {
  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

void Mouse(QWidget* target, QEvent::Type type, const QPoint& at) {
  QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

struct StrategyGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session* s = nullptr;
  QPointer<GameScreen> screen;

  StrategyGame() {
    s = &games.Prepare(7, "H", "H");
    QuietGameSettings(s->settings.SettingsRecord);
    s->league.RulesRecord.ZoneLegal = 1;
    s->league.RulesRecord.HumanComputerMatchups = 1;
    screen = GameScreen::Open(*s, desktop);
    EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
    screen->pacer().SetTimeScale(0);
    screen->resize(1200, 900);
    QApplication::processEvents();
  }
  ~StrategyGame() {
    if (TeamStrategyWindow* w = screen ? screen->Strategy() : nullptr) w->hide();
    if (screen) {
      desktop.Answer(true);
      screen->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Plays on by the computer's choices until a dead ball of a started game.
  void IntoTheGame() { PlayHumanSideByTheComputersChoices(*screen, *s, 12); }
  TeamStrategyWindow* OpenWindow() {
    auto* button = screen->findChild<QPushButton*>("DefenseCommand");
    EXPECT_NE(button, nullptr);
    if (button == nullptr) return nullptr;
    EXPECT_TRUE(button->isEnabled()) << s->game.GameState.view();
    button->click();
    return screen->Strategy();
  }
  int VisibleRows(QTableWidget* grid) const {
    int rows = 0;
    for (int row = 0; row < grid->rowCount(); ++row) rows += grid->isRowHidden(row) ? 0 : 1;
    return rows;
  }
};

TEST(TeamStrategyWindow, OpensForTheDecidingSideAndStoresOnlyTheUsersChoices) {
  StrategyGame f;
  f.IntoTheGame();
  Game& g = f.s->game;
  const int prompted = g.PromptedSide != 0 ? g.PromptedSide : g.OffenseSide;
  const Game before = g;
  TeamStrategyWindow* w = f.OpenWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isModal());
  EXPECT_EQ(w->model().Side(), prompted);
  Game afterFill = g;
  afterFill.CurrentSide = before.CurrentSide;
  EXPECT_TRUE(afterFill == before) << "filling the window changed the game";
  EXPECT_EQ(w->windowTitle(), QString::fromStdString(RTrim(SideTeam(*f.s, prompted).City) + " Strategy"));
  EXPECT_EQ(w->title->text(), w->windowTitle());
  EXPECT_EQ(w->List(StrategyOption::Type)->count(), 4);
  EXPECT_EQ(w->List(StrategyOption::GlobalOffense)->currentIndex(), -1);
  EXPECT_EQ(w->grid->horizontalHeaderItem(8)->text(), "In");

  // Every visible row of the coverage grid is an active player of the other side's team.
  const int opponent = prompted == 1 ? 2 : 1;
  int players = 0;
  for (int slot = 1; slot <= 30; ++slot)
    players += IsOwnPlayer(*f.s, opponent, slot) && f.s->Rosters[static_cast<std::size_t>(opponent)].InactivePlayerFlags[static_cast<std::size_t>(slot)] != 1 ? 1 : 0;
  EXPECT_EQ(f.VisibleRows(w->grid), players);

  // A program's selection stores nothing; the user's pick does.
  GameSide& gs = g.Side(prompted);
  const int pressure = gs.DefensePressures;
  QComboBox* pressureList = w->List(StrategyOption::Pressure);
  pressureList->setCurrentIndex(pressure == 4 ? 3 : 4);
  EXPECT_EQ(gs.DefensePressures, pressure);
  emit pressureList->activated(pressureList->currentIndex());
  EXPECT_EQ(gs.DefensePressures, pressureList->currentIndex());

  // A click on the coverage grid's inside cell of row 1 changes that player's coverage.
  const int slot = w->model().CoverageGrid().rowSlots[1];
  GamePlayer& him = g.Player(opponent, slot);
  him.InsideCoverages = 6;
  w->grid->cellClicked(0, 8);
  EXPECT_EQ(him.InsideCoverages, 1);
  EXPECT_EQ(w->grid->item(0, 8)->text(), "Off");

  // The aggressiveness grid toggles the row's own player.
  const int own = w->model().SafeGrid().rowSlots[2];
  const int style = g.Player(prompted, own).SafeDefenseFlags;
  w->safeGrid->cellClicked(1, 1);
  EXPECT_NE(g.Player(prompted, own).SafeDefenseFlags, style);

  // A drag from the first defender row to the second swaps them.
  QListWidget* defenders = w->defenseMatchups;
  gs.DefenseTypes = 0;
  gs.DefensiveMatchups = {0, 1, 2, 3, 4, 5};
  emit w->List(StrategyOption::Type)->activated(0);
  ASSERT_TRUE(defenders->isEnabled());
  const QPoint first = defenders->visualItemRect(defenders->item(0)).center();
  const QPoint second = defenders->visualItemRect(defenders->item(1)).center();
  Mouse(defenders->viewport(), QEvent::MouseButtonPress, first);
  Mouse(defenders->viewport(), QEvent::MouseButtonRelease, second);
  EXPECT_EQ(gs.DefensiveMatchups[1], 2);
  EXPECT_EQ(gs.DefensiveMatchups[2], 1);
  EXPECT_TRUE(defenders->item(0)->text().startsWith("*"));
}

TEST(TeamStrategyWindow, OkRefusesAnUndefendedPositionAndTheCloseBoxAppliesLikeOk) {
  StrategyGame f;
  f.IntoTheGame();
  TeamStrategyWindow* w = f.OpenWindow();
  ASSERT_NE(w, nullptr);
  GameSide& gs = f.s->game.Side(w->model().Side());
  gs.DefensiveMatchups = {0, 1, 1, 3, 4, 5};
  gs.NoFoulsFlags = 0;
  w->Check(StrategyCheck::NoFouls)->setChecked(true);
  w->ok->click();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "Each position must be defended..check the Defensive Matchups Grid");
  EXPECT_EQ(f.desktop.titles[0], f.desktop.told[0]);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(gs.NoFoulsFlags, 0);
  // The close box runs Ok, which refuses again.
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(f.desktop.told.size(), 2u);

  w->matchByPosition->click();
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(gs.NoFoulsFlags, 1);

  // Opened again, the window is the same one, filled afresh.
  gs.NoFoulsFlags = 0;
  EXPECT_EQ(f.OpenWindow(), w);
  EXPECT_FALSE(w->Check(StrategyCheck::NoFouls)->isChecked());
  w->ok->click();
  EXPECT_FALSE(w->isVisible());
}

TEST(TeamStrategyWindow, Pictures) {
  StrategyGame f;
  f.IntoTheGame();
  TeamStrategyWindow* w = f.OpenWindow();
  ASSERT_NE(w, nullptr);
  Game& g = f.s->game;
  const int side = w->model().Side();
  EXPECT_FALSE(w->logo->isVisible());  // the test league keeps no pictures
  // The club's logo and coach photo, each in its own folder; a name from data stays a plain name.
  const int team = f.s->SideTeams[static_cast<std::size_t>(side)];
  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  const QString logos = QString::fromStdString(f.s->settings.TeamLogosFolder);
  const QString photos = QString::fromStdString(f.s->settings.PhotoFolder);
  QDir().mkpath(logos);
  QDir().mkpath(photos);
  ASSERT_TRUE(picture.save(logos + "/ClubLogo.bmp", "BMP"));
  picture.fill(Qt::darkBlue);
  ASSERT_TRUE(picture.save(photos + "/TheCoach.jpg", "JPG"));
  f.s->league.TeamTable[static_cast<std::size_t>(team)].LogoFile = "../ClubLogo.bmp";
  f.s->league.GamePlans[static_cast<std::size_t>(team)].CoachPhotoFile = "TheCoach.jpg";
  g.Side(side).DefenseTypes = 0;
  g.Side(side).DefensiveMatchups = {0, 2, 1, 3, 4, 5};
  w->Activate(side);
  QApplication::processEvents();
  Save(w, "strategy-man");
  EXPECT_TRUE(w->logo->isVisible());
  EXPECT_TRUE(w->coach->isVisible());
  EXPECT_TRUE(w->defenseMatchups->isEnabled());
  EXPECT_TRUE(w->computerMatchups->isVisible());

  // The user's picks: "2-3 Zone", everybody "Tight" inside.
  for (const auto& [list, index] : {std::pair{StrategyOption::Type, 2}, std::pair{StrategyOption::InsideCoverage, 3}}) {
    w->List(list)->setCurrentIndex(index);
    emit w->List(list)->activated(index);
  }
  QApplication::processEvents();
  Save(w, "strategy-zone");
  EXPECT_FALSE(w->defenseMatchups->isEnabled());
  EXPECT_FALSE(w->computerSuggest->isEnabled());
  EXPECT_TRUE(w->matchByPosition->isEnabled());
  EXPECT_FALSE(w->defenseMatchups->item(0)->text().startsWith("*"));
  EXPECT_EQ(w->grid->item(0, 8)->text(), "Tight");
  w->ok->click();
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace zo::test
