// The game screen at the sizes users run it at: the information tabs' captions and contents
// inside their strip, the full court's markers sized from the window's width, and the prompt
// line while the computer calls the plays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <cmath>

#include "../app/ScriptedDesktop.h"
#include "app/Session.h"
#include "data/NumText.h"
#include "engine/GameAccess.h"
#include "support/HeadlessGame.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameInfoTabs.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameScreenLayout.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GameInfoTabs;
using zo::ui::GameScreen;

struct FitGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  QPointer<GameScreen> screen;

  Session& Open(int courtSize, const char* visitor = "H", const char* home = "C") {
    Session& s = games.Prepare(7, visitor, home);
    SettingsRecord& set = s.settings.SettingsRecord;
    QuietGameSettings(set);
    set.CourtSize = static_cast<std::uint8_t>(courtSize);
    screen = GameScreen::Open(s, desktop);
    screen->pacer().SetTimeScale(0);
    return s;
  }
  void Resize(int w, int h) {
    screen->showNormal();
    screen->resize(w, h);
    QApplication::processEvents();
    QApplication::processEvents();
  }
  GameInfoTabs* Tabs() const { return screen->findChild<GameInfoTabs*>("GamescreenTab"); }
  void Shot(QWidget* w, const QString& name) const {
    if (const char* dir = std::getenv("ZO_SCREENSHOT_DIR")) w->grab().save(QString(dir) + "/" + name + ".png");
  }
  ~FitGame() {
    if (screen) {
      desktop.Answer(true);
      screen->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// The widest text of a list in its own font.
int WidestItem(const QListWidget* list) {
  int widest = 0;
  for (int row = 0; row < list->count(); ++row)
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
  return widest;
}

}  // namespace

TEST(GameScreenFit, TheInformationTabsFitTheirStripAtCommonSizesOnBothCourts) {
  struct Case {
    int court, width, height;
  };
  for (const Case c : {Case{0, 1280, 900}, Case{1, 1280, 900}, Case{0, 1920, 1080}, Case{1, 1920, 1080}}) {
    SCOPED_TRACE(QString("court %1 at %2x%3").arg(c.court).arg(c.width).arg(c.height).toStdString());
    FitGame f;
    Session& s = f.Open(c.court);
    f.Resize(c.width, c.height);
    GameInfoTabs* tabs = f.Tabs();
    ASSERT_NE(tabs, nullptr);
    // A human defence shows the matchup lists and their buttons; a long switch is starred.
    s.game.GameState = "DEFENSE";
    s.game.Side(s.game.DefenseSide).CoachTypes = "H";
    s.game.Side(s.game.DefenseSide).DefensiveMatchups = {0, 3, 2, 1, 4, 5};
    tabs->Show(s);
    QApplication::processEvents();

    // The five captions side by side, none scrolled away or cut.
    QTabBar* bar = tabs->tabBar();
    EXPECT_FALSE(bar->usesScrollButtons());
    EXPECT_LE(bar->sizeHint().width(), tabs->width());
    for (int i = 0; i < bar->count(); ++i) {
      const QRect r = bar->tabRect(i);
      EXPECT_GE(r.left(), 0) << i;
      EXPECT_LE(r.right(), tabs->width()) << i;
      EXPECT_GT(r.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << i;
    }
    // The text grows with the strip, as the rest of the screen's does.
    EXPECT_GE(tabs->ContentFont().pixelSize(), c.width >= 1920 ? 12 : 8);

    const char* names[] = {"teams", "players", "stats", "match", "ticker"};
    for (int tab = 0; tab < bar->count(); ++tab) {
      bar->setCurrentIndex(tab);
      QApplication::processEvents();
      QWidget* page = tabs->currentWidget();
      // No page needs more than the strip gives it.
      EXPECT_LE(page->minimumSizeHint().width(), page->width()) << names[tab];
      EXPECT_LE(page->minimumSizeHint().height(), page->height()) << names[tab];
      f.Shot(tabs, QString("tabs-%1-%2-%3").arg(c.court ? "full" : "half").arg(c.width).arg(names[tab]));
    }
    // The Match tab: both buttons' captions and every matchup line inside their controls.
    bar->setCurrentIndex(3);
    QApplication::processEvents();
    ASSERT_FALSE(tabs->MatchFrame()->isHidden());
    for (const char* name : {"ComputerSuggestMatchupsCommand", "MatchByPositionCommand"}) {
      auto* button = tabs->findChild<QPushButton*>(name);
      ASSERT_NE(button, nullptr);
      EXPECT_LE(button->sizeHint().width(), button->width()) << name;
      EXPECT_LE(button->geometry().right(), tabs->MatchFrame()->width()) << name;
    }
    for (QListWidget* list : {tabs->OffenseList(), tabs->DefenseList()}) {
      EXPECT_LE(WidestItem(list), list->viewport()->width()) << list->objectName().toStdString();
      EXPECT_LE(list->geometry().right(), tabs->MatchFrame()->width());
      // All five positions show without scrolling.
      EXPECT_LE(list->visualItemRect(list->item(4)).bottom(), list->viewport()->height());
    }
    EXPECT_TRUE(tabs->DefenseList()->item(0)->text().startsWith("*"));
    f.Shot(f.screen, QString("screen-%1-%2").arg(c.court ? "full" : "half").arg(c.width));
  }
}

TEST(GameScreenFit, FullCourtMarkersFollowTheWindowsWidth) {
  // The new settings' large names (style 3: rounded boxes four label widths across, at 0.8 of
  // the font) and the positions (style 0: circles 1.35 label widths across).
  for (const int style : {3, 0}) {
    SCOPED_TRACE(style);
    FitGame f;
    Session& s = f.Open(1);
    s.settings.SettingsRecord.FullCourtIcons = static_cast<std::uint8_t>(style);
    int previous = 0;
    for (const int width : {1280, 1920}) {
      SCOPED_TRACE(width);
      f.Resize(width, width == 1280 ? 900 : 1080);
      // The screen's font size from the window's width in twips (0.00058 of it), as the
      // scoreboard has it, sizes the markers.
      const int fontSize = f.screen->Layout().Last().ScreenFontSize;
      EXPECT_EQ(fontSize, static_cast<int>(CInt(0.00058 * width * 1440.0 / f.screen->logicalDpiX())));
      EXPECT_EQ(f.screen->Court()->Sizes("").ScreenFontSize, fontSize);
      f.screen->DisplayCourtPlayers(s);
      const CourtScene& scene = f.screen->Court()->Scene();
      double points = static_cast<double>(CInt(fontSize * 0.8));
      if (style == 3) points = static_cast<double>(CInt(points * 0.8));
      // The label is 36 twips a point.
      EXPECT_NEAR(scene.OlabShape[1].Width, points * 36 * (style == 3 ? 4 : 1.35), 2);
      EXPECT_GT(scene.OlabShape[1].Width, previous);
      previous = scene.OlabShape[1].Width;
      f.Shot(f.screen, QString("full-court-markers-%1-style%2").arg(width).arg(style));
    }
  }
}

TEST(GameScreenFit, TheComputersCallReplacesTheStartingLineupsLine) {
  FitGame f;
  Session& s = f.Open(0);
  auto* prompt = f.screen->findChild<QLabel*>("PlayLabel");
  ASSERT_NE(prompt, nullptr);
  f.screen->SetPromptInverse(" Starting Lineups.... ");
  for (const int side : {1, 2}) {
    s.game.PromptedSide = static_cast<std::int16_t>(side);
    f.screen->ShowComputerCall(s);
    EXPECT_EQ(prompt->text(), "<Computer Call>");
    EXPECT_TRUE(prompt->isVisible());
    // In the prompted side's road colours, not the line-up announcement's white on black.
    const TeamRecord& team = SideTeam(s, side);
    const QColor fore(team.AwayForeColor & 0xFF, (team.AwayForeColor >> 8) & 0xFF, (team.AwayForeColor >> 16) & 0xFF);
    const QColor back(team.AwayBackColor & 0xFF, (team.AwayBackColor >> 8) & 0xFF, (team.AwayBackColor >> 16) & 0xFF);
    EXPECT_TRUE(prompt->styleSheet().contains("color: " + fore.name())) << prompt->styleSheet().toStdString();
    EXPECT_TRUE(prompt->styleSheet().contains("background-color: " + back.name())) << prompt->styleSheet().toStdString();
  }
}

}  // namespace zo::test
