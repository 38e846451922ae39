// The game screen at the sizes users run it at: the information tabs' captions and contents
// inside their strip, the full court's markers sized from the window's width, and the prompt
// line while the computer calls the plays.
#include <gtest/gtest.h>

#include <QScrollBar>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <cmath>
#include <string>
#include <vector>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"
#include "ui/game/CaptionFit.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameChatPanel.h"
#include "ui/game/GameInfoTabs.h"
#include "ui/game/GameScreen.h"
#include "ui/game/CustomPlayPanel.h"
#include "ui/game/DeadBallBenchPanel.h"
#include "ui/game/GameScreenLayout.h"
#include "ui/game/PlayBoxPanels.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::CaptionWhole;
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
    EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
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

// The window sizes users have, on both courts.
struct FitCase {
  int court, width, height;
  std::string Name() const {
    return (court != 0 ? "full-" : "half-") + std::to_string(width) + "x" + std::to_string(height);
  }
};
constexpr FitCase kFitCases[] = {{0, 1280, 900}, {1, 1280, 900}, {0, 1920, 1080}, {1, 1920, 1080}};

// A control's caption whole in its rectangle, with what it needs and has when not.
::testing::AssertionResult Whole(const QWidget* w, bool allRows = false) {
  const zo::ui::CaptionRoom r = zo::ui::MeasureCaption(w, allRows);
  if (r.Whole()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << w->objectName().toStdString() << " needs " << r.need << "x" << r.lineNeed
                                       << " and has " << r.room << "x" << r.lineRoom;
}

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

// In an internet game the chat panel is there to be used and lies over none of the window's
// other controls (the rosters, the scoreboard, the court, the play-by-play, the play box), at
// the sizes users run the window at; "Hide" puts it away and the tabs' own pages stay.
TEST(GameScreenFit, TheChatPanelOfAnInternetGameCoversNothing) {
  for (const FitCase& c : {FitCase{0, 1366, 768}, FitCase{1, 1366, 768}, FitCase{0, 1920, 1080}, FitCase{1, 1920, 1080}}) {
    FitGame f;
    Session& s = f.Open(c.court);
    s.game.LocalSide = 1;
    f.Resize(c.width, c.height);
    f.screen->RefreshGameScreen(s);
    zo::ui::GameChatPanel& chat = f.screen->Chat();
    ASSERT_TRUE(chat.Shown()) << c.Name();
    GameInfoTabs* tabs = f.Tabs();
    if (tabs->indexOf(chat.ChatFrame()) >= 0) tabs->setCurrentWidget(chat.ChatFrame());
    QApplication::processEvents();
    QFrame* frame = chat.ChatFrame();
    ASSERT_TRUE(frame->isVisible()) << c.Name();
    const QRect at(frame->mapTo(f.screen, QPoint(0, 0)), frame->size());
    for (QObject* child : f.screen->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w == nullptr || w->isWindow() || !w->isVisible() || w == frame || w->isAncestorOf(frame)) continue;
      if (w->objectName() == "GameMenuBar") continue;
      EXPECT_FALSE(w->geometry().intersects(at)) << c.Name() << ": the chat lies over " << w->objectName().toStdString();
    }
    f.Shot(f.screen, QString::fromStdString("chat-" + c.Name()));
    const int pages = tabs->count();
    chat.HideClicked();
    f.screen->RefreshGameScreen(s);
    EXPECT_FALSE(chat.Shown()) << c.Name();
    EXPECT_EQ(tabs->count(), pages - 1) << c.Name();
    EXPECT_EQ(tabs->tabText(0), "Teams");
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

namespace zo::test {

TEST(GameScreenFit, TheDefenseCallPanelsCaptionsAreWholeAtCommonSizesOnBothCourts) {
  // The longest texts the panel shows: a long team name, a 15-letter short name outside with
  // every rating at two figures, a long poor shooter.
  DefenseCallPanel panel;
  panel.callLabel = {"Albuquerque Road select defense and click Ok"};
  panel.shooterLabel = {" Worthingtonsby has the ball outside "};
  panel.ratingLabel = "Outside-10 Drive-10 Pass-10+";
  panel.quickFoulItems = {"None", "Any Shooter", "Poor Shooter", "Worthingtonsby .333"};
  DecisionPrompt prompt;
  prompt.shown = true;
  prompt.defenseCall = panel;
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(c.Name());
    FitGame f;
    f.Open(c.court);
    f.Resize(c.width, c.height);
    ui::PlayBoxPanels* box = f.screen->PlayBox();
    const QRect laidOut = box->defenseFrame->geometry();
    box->Show(prompt, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(box->defenseFrame->isVisible());
    // The layout's rectangle is kept; only the type gives way.
    EXPECT_EQ(box->defenseFrame->geometry(), laidOut);
    for (QWidget* w : std::initializer_list<QWidget*>{box->defCallLabel, box->shooterLabel, box->ratingLabel,
                                                     box->defenseHelpList, box->quickFoulList, box->timeoutDefenseCheck,
                                                     box->stealFoulCheck, box->defenseOk})
      EXPECT_TRUE(Whole(w));
    auto* quickFoul = box->defenseFrame->findChild<QLabel*>("QuickFoulLabel");
    ASSERT_NE(quickFoul, nullptr);
    EXPECT_TRUE(Whole(quickFoul));
    // All six coverages show without scrolling.
    EXPECT_TRUE(Whole(box->defenseList, true));
    EXPECT_EQ(box->defenseList->count(), 6);
    // No control reaches past the panel, and the type is no smaller than it must be.
    for (QWidget* w : box->defenseFrame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(box->defenseFrame->rect().contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_GE(box->timeoutDefenseCheck->font().pixelSize(), 8);
    f.Shot(box->defenseFrame, QString::fromStdString("defense-panel-" + c.Name()));
  }
}

}  // namespace zo::test

namespace zo::test {

// Continue and CPU until the human offense has the play grid up.
bool UntilOffense(FitGame& f, Session& s) {
  for (int i = 0; i < 120 && !s.game.GameOver; ++i) {
    if (s.game.GameState == "OFFENSE" && f.screen->PlayBox()->offenseFrame->isVisible()) return true;
    QPushButton* go = f.screen->Button(PlayButton::Continue);
    QPushButton* ft = f.screen->Button(PlayButton::FreeThrow);
    QPushButton* cpu = f.screen->Button(PlayButton::Computer);
    if (go->isEnabled()) go->click();
    else if (ft->isEnabled()) ft->click();
    else if (s.game.GameState == "DEFENSE-CALL") f.screen->PlayBox()->defenseOk->click();
    else if (cpu->isEnabled()) cpu->click();
    else return false;
    QApplication::processEvents();
  }
  return false;
}

TEST(GameScreenFit, TheOffensePanelAndCustomPlaysAreWholeAtCommonSizesOnBothCourts) {
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(c.Name());
    FitGame f;
    Session& s = f.Open(c.court, "H", "H");
    f.Resize(c.width, c.height);
    ASSERT_TRUE(UntilOffense(f, s));
    QApplication::processEvents();
    ui::PlayBoxPanels* box = f.screen->PlayBox();
    QFrame* offense = box->offenseFrame;
    for (QWidget* w : std::initializer_list<QWidget*>{box->playerLabel, box->choosePlayList, box->choosePlayerList,
                                                     box->callPlay, box->paceList, box->timeoutOffenseCheck,
                                                     box->quickShotCheck})
      EXPECT_TRUE(Whole(w));
    // A first start's settings give the coverage columns: each row's shot location stands
    // under the heading's "Location".
    const QString heading = box->playCallHelpLabel->text();
    const int location = static_cast<int>(heading.indexOf("Location"));
    for (int r = 0; r < box->playerChoiceList->count(); ++r)
      EXPECT_TRUE(QStringList({"In", "Out", "Three"}).contains(box->playerChoiceList->item(r)->text().mid(location, 5).trimmed()))
          << box->playerChoiceList->item(r)->text().toStdString();
    // The heading's "Location" stands over the rows' locations, also when the rows are scrolled
    // sideways (on a narrow screen they are longer than the grid): the heading's text moves by
    // as many pixels as the rows.
    QListWidget* grid = box->playerChoiceList;
    QLabel* label = box->playCallHelpLabel;
    const int headingX = label->mapTo(offense, label->contentsRect().topLeft()).x() +
                         label->fontMetrics().horizontalAdvance(heading.left(location));
    const int rowX = grid->viewport()->mapTo(offense, grid->visualItemRect(grid->item(0)).topLeft()).x() +
                     grid->fontMetrics().horizontalAdvance(grid->item(0)->text().left(location));
    EXPECT_LE(std::abs(headingX - rowX), 6);
    if (const int most = grid->horizontalScrollBar()->maximum(); most > 0) {
      const QImage before = label->grab().toImage();
      grid->horizontalScrollBar()->setValue(most);
      QApplication::processEvents();
      const QImage after = label->grab().toImage();
      const int shift = static_cast<int>(most * before.devicePixelRatio());
      EXPECT_EQ(after.copy(0, 0, after.width() - shift, after.height()),
                before.copy(shift, 0, before.width() - shift, before.height()));
      EXPECT_NE(after, before);
      grid->horizontalScrollBar()->setValue(0);
    }
    // The grid shows its five rows; its type never goes below what can be read.
    // Whole, or at the smallest readable type (the long rows then scroll).
    EXPECT_TRUE(CaptionWhole(box->playerChoiceList, true) || box->playerChoiceList->font().pixelSize() == 9);
    EXPECT_GE(box->playerChoiceList->font().pixelSize(), 9);
    EXPECT_LE(5 * box->playerChoiceList->sizeHintForRow(0), box->playerChoiceList->contentsRect().height());

    // The custom openers and their title inside the custom frame, side by side.
    ui::CustomPlayPanel* custom = f.screen->CustomPlay();
    ASSERT_TRUE(custom->frame->isVisible());
    EXPECT_TRUE(offense->rect().contains(custom->frame->geometry()));
    EXPECT_TRUE(Whole(custom->frame->findChild<QLabel*>("CustomPlayLabel")));
    for (QPushButton* opener : custom->openers) {
      EXPECT_TRUE(custom->frame->rect().contains(opener->geometry())) << opener->objectName().toStdString();
      EXPECT_TRUE(Whole(opener));
    }
    EXPECT_LT(custom->openers[0]->geometry().right(), custom->openers[1]->geometry().left());
    f.Shot(offense, QString::fromStdString("offense-panel-" + c.Name()));

    // The player panel a custom opener shows.
    custom->openers[0]->click();
    QApplication::processEvents();
    ASSERT_TRUE(custom->playerPanel->isVisible());
    // Laid over the offense panel, above it: its buttons take the clicks.
    for (int k = 1; k <= 6; ++k) {
      QPushButton* b = custom->playerButtons[static_cast<std::size_t>(k)];
      EXPECT_EQ(f.screen->childAt(b->mapTo(f.screen, b->rect().center())), b) << k;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{custom->heading, custom->close, custom->force})
      EXPECT_TRUE(Whole(w));
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Whole(custom->playerButtons[static_cast<std::size_t>(k)])) << k;
    f.Shot(custom->playerPanel, QString::fromStdString("custom-players-" + c.Name()));
    f.Shot(f.screen, QString::fromStdString("offense-screen-" + c.Name()));
  }
}

}  // namespace zo::test

namespace zo::test {

TEST(GameScreenFit, TheBenchCommandNamesItsTeamWhole) {
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(c.Name());
    FitGame f;
    Session& s = f.Open(c.court, "H", "H");
    f.Resize(c.width, c.height);
    // A long city on the button (the screen shows it at the first dead ball).
    for (int side = 1; side <= 2; ++side) s.game.Side(side).NarrationTeamNames = "West Palm Beach";
    QPushButton* bench = f.screen->Bench()->teamBench;
    bench->setText("");
    f.screen->Bench()->SetBenchCommandColor();
    QApplication::processEvents();
    ASSERT_TRUE(bench->isEnabled());
    EXPECT_TRUE(bench->text().endsWith("Bench")) << bench->text().toStdString();
    EXPECT_TRUE(Whole(bench));
    f.Shot(bench, QString::fromStdString("bench-command-" + c.Name()));
  }
}

}  // namespace zo::test

namespace zo::test {

TEST(GameScreenFit, ThePlayBoxCommandsShareOneTypeWithEveryCaptionWhole) {
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(c.Name());
    FitGame f;
    Session& s = f.Open(c.court, "H", "H");
    f.Resize(c.width, c.height);
    ASSERT_TRUE(UntilOffense(f, s));
    QApplication::processEvents();
    int pixels = 0;
    for (const char* name : {"ShootCommand", "DriveCommand", "PASSCommand", "ContinueCommand", "DefenseCommand",
                             "FastbreakCommand", "FreeThrowCommand", "ComputerCommand", "TimeoutCommand",
                             "QuickPassCommand", "BurnCommand", "Force3Command", "HoldBallCommand", "ZoomCommand",
                             "CoachCommand", "LastShotCheck", "NoFoulCheck", "IntentionalMissCheck"}) {
      auto* w = f.screen->findChild<QWidget*>(name);
      ASSERT_NE(w, nullptr) << name;
      EXPECT_TRUE(Whole(w));
      if (pixels == 0) pixels = w->font().pixelSize();
      EXPECT_EQ(w->font().pixelSize(), pixels) << name;
    }
    EXPECT_GE(pixels, c.width >= 1920 ? 14 : 10);
    // A longer caption set during the game is fitted too.
    f.screen->Button(PlayButton::Shoot)->setText("Shoot (10)");
    QApplication::processEvents();
    EXPECT_TRUE(Whole(f.screen->Button(PlayButton::Shoot)));
    f.Shot(f.screen, QString::fromStdString("commands-" + c.Name()));
  }
}

// The fitter gives a panel's captions the largest type with which every one shows whole: one
// pixel more leaves one cut; a room too small for any type keeps the smallest.
TEST(CaptionFitter, CaptionsTakeTheLargestTypeWithWhichAllAreWhole) {
  struct Case {
    int panelPixels, width;
  };
  std::vector<Case> cases{{40, 400}, {12, 140}, {40, 4}};
  for (int width = 50; width <= 300; width += 10) cases.push_back({40, width});
  for (const Case c : cases) {
    SCOPED_TRACE(std::to_string(c.panelPixels) + " px, " + std::to_string(c.width) + " wide");
    QWidget panel;
    QFont f = panel.font();
    f.setPixelSize(c.panelPixels);
    panel.setFont(f);
    auto* shoot = new QPushButton("Shoot", &panel);
    auto* computer = new QPushButton("Computer Decides", &panel);
    shoot->setGeometry(0, 0, c.width * 2, 60);
    computer->setGeometry(0, 60, c.width, 60);
    zo::ui::CaptionFitter fit(&panel, 7);
    fit.Add(shoot);
    fit.Add(computer);
    fit.Fit();
    const int pixels = fit.Pixels();
    EXPECT_EQ(shoot->font().pixelSize(), pixels);
    EXPECT_EQ(computer->font().pixelSize(), pixels);
    if (pixels > 7) {
      EXPECT_TRUE(Whole(shoot));
      EXPECT_TRUE(Whole(computer));
    }
    if (pixels < c.panelPixels) {
      // One pixel more cuts a caption.
      QFont larger = computer->font();
      larger.setPixelSize(pixels + 1);
      computer->setFont(larger);
      shoot->setFont(larger);
      EXPECT_FALSE(CaptionWhole(computer) && CaptionWhole(shoot));
    } else {
      EXPECT_EQ(pixels, c.panelPixels);
    }
  }
}

}  // namespace zo::test
