// The game screen's menus and commands, read back from its widgets; the "Box" command and the
// "B" key open the box score of the game so far; the court's labels follow the game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QAction>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "game/GameDisplay.h"
#include "narration/TranslationEditor.h"
#include "support/HeadlessGame.h"
#include "ui/CaptionTable.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameScreenMenus.h"
#include "ui/game/ScreenPlay.h"
#include "ui/game/TeamStrategyWindow.h"

using namespace zo;
using namespace zo::test;
using zo::ui::GameScreen;

TEST(GameScreenCaptions, MenusAndCommands) {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session& s = games.Prepare(7, "H", "C");
  QuietGameSettings(s.settings.SettingsRecord);
  s.settings.SettingsRecord.CourtSize = 0;
  QPointer<GameScreen> screen = GameScreen::Open(s, desktop);
  DeleteScreenWhenLeaving leaving{screen};
  ASSERT_TRUE(WaitUntilReady(*screen));
  screen->pacer().SetTimeScale(0);
  ExpectCaptions(screen.data(), {
      {"OptionsMenu", "Options"},
      {"ReportsMenu", "Reports"},
      {"HelpMenu", "Help"},
      {"FullHalfCourtMenu", "Switch To Full Court"},
      {"ShotVideoMenu", "Ball Movement"},
      {"FullCourtIconsMenu", "Full Court Icons"},
      {"FullCourtIconSubMenu0", "Position"},
      {"FullCourtIconSubMenu1", "Initials"},
      {"FullCourtIconSubMenu2", "Uniform #"},
      {"FullCourtIconSubMenu3", "Name (Large Icon)"},
      {"FullCourtIconSubMenu4", "Photo"},
      {"VideoChalkBoardIconsMAINMENU", "Video Chalkboard Icons"},
      {"IconSizeMainMenu", "Icon Size"},
      {"IconSizeSubMenu0", "Very Small"},
      {"IconSizeSubMenu4", "Very Large"},
      {"PlayerPhotoOptionsMENU", "Player Photo Options"},
      {"UniformInsteadOfPhotoOption", "Uniform Instead Of Photo"},
      {"GenericPhotoOption", "Generic Photo If Player Photo Not Available"},
      {"QuickSoundEffectsMenu", "Sound Effects"},
      {"QuickNarratorMenu", "Narrator"},
      {"EditNarratorTranslationsMenu", "Edit Narrator Translations"},
      {"PlayByPlayMenu", "Play-By-Play"},
      {"BoxMenu", "Box"},
      {"PlayCallingMenu", "Play Calling"},
      {"GameManualMenu", "Basketball Manual"},
      {"StrategyGuideMenu", "Basketball Strategy Guide"},
      {"ZoomMenu0", "End 1st Period"},
      {"ZoomMenu16", "4th Period - 30 Seconds"},
      {"ShootCommand", "Shoot"},
      {"BoxCommand", "Box"},
      {"DefenseCommand", "Strategy"},
      {"DeadballBenchXlabel", " X "},
  });
  // "Edit Narrator Translations" opens the translation editor over the screen.
  QString editorTitle;
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      editorTitle = modal->windowTitle();
      modal->close();
    }
  });
  screen->findChild<QAction*>("EditNarratorTranslationsMenu")->trigger();
  EXPECT_EQ(editorTitle.toStdString(), NarratorTranslationEditor::kTitle);

  // The caption is the game's, no longer the design's "PLAYING".
  EXPECT_EQ(screen->windowTitle().toStdString(), GameWindowCaption(s));

  // Before the tip the box has nothing to show; after it "Box" and the "B" key show it.
  const auto opened = desktop.opened.size();
  screen->findChild<QPushButton*>("BoxCommand")->click();
  EXPECT_EQ(desktop.opened.size(), opened);
  screen->Button(PlayButton::Continue)->click();
  ASSERT_TRUE(s.game.GameStarted);
  screen->findChild<QPushButton*>("BoxCommand")->click();
  ASSERT_EQ(desktop.opened.size(), opened + 1);
  EXPECT_TRUE(desktop.opened.back().endsWith("ZPC.txt")) << desktop.opened.back().toStdString();
  QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("B"));
  QApplication::sendEvent(screen.data(), &b);
  EXPECT_EQ(desktop.opened.size(), opened + 2);

  // During a play, while its narration waits, "Box" shows the box of the game so far too.
  s.settings.SettingsRecord.PlayByPlaySpeed = 6;
  screen->pacer().SetTimeScale(1);
  int clickedDuringPlay = 0;
  std::size_t openedDuringPlay = 0;
  QTimer boxDuringPlay;
  QObject::connect(&boxDuringPlay, &QTimer::timeout, [&] {
    if (clickedDuringPlay > 0 || !screen->EngineRunning()) return;
    ++clickedDuringPlay;
    const std::size_t before = desktop.opened.size();
    screen->findChild<QPushButton*>("BoxCommand")->click();
    openedDuringPlay = desktop.opened.size() - before;
    screen->pacer().SetTimeScale(0);  // the rest of the play at once
  });
  boxDuringPlay.start(5);
  for (int play = 0; play < 10 && clickedDuringPlay == 0 && !s.game.GameOver; ++play)
    PlayHumanSideByTheComputersChoices(*screen, s, 1);
  boxDuringPlay.stop();
  screen->pacer().SetTimeScale(0);
  s.settings.SettingsRecord.PlayByPlaySpeed = 0;
  ASSERT_EQ(clickedDuringPlay, 1) << "no play ran with a wait";
  EXPECT_EQ(openedDuringPlay, 1u);

  // The defence label names the defending side's defence, in its colours, on the court.
  ASSERT_NE(screen->DefenseLabel(), nullptr);
  EXPECT_TRUE(screen->DefenseLabel()->text().startsWith(" Defense: ")) << screen->DefenseLabel()->text().toStdString();
  EXPECT_TRUE(screen->DefenseLabel()->isVisibleTo(screen.data()));
  // A side at a pace other than normal shows its pace label with the team's tip.
  s.game.Side(1).OffensePaces = 3;
  s.settings.SettingsRecord.DisplayTeamPace = 1;
  screen->RefreshGameScreen(s);
  EXPECT_EQ(screen->PaceLabel(1)->text().toStdString(), "Fast");
  EXPECT_TRUE(screen->PaceLabel(1)->isVisibleTo(screen.data()));
  EXPECT_EQ(screen->PaceLabel(1)->toolTip().toStdString(), BuildPaceLabel(s, 1).tip);
  s.game.Side(1).OffensePaces = 2;
  screen->RefreshGameScreen(s);
  EXPECT_FALSE(screen->PaceLabel(1)->isVisibleTo(screen.data()));

  // Help > Basketball Manual opens the edition's manual, or says where it was looked for.
  const auto told = desktop.told.size();
  const auto openedBefore = desktop.opened.size();
  screen->Menus().Manual()->trigger();
  const bool reached = desktop.opened.size() > openedBefore ||
                       (desktop.told.size() > told && desktop.told.back().contains("Zandor Basketball Manual.pdf"));
  EXPECT_TRUE(reached);

  desktop.Answer(true);
  screen->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The court's defence label opens the team strategy window for the prompted side, as "Strategy"
// does; in a client's game only for its own side.
TEST(GameScreenCaptions, TheDefenseLabelOpensTheStrategyWindow) {
  for (const bool client : {false, true}) {
    SCOPED_TRACE(client ? "the other coach's turn in an internet game" : "a local game");
    HeadlessGames games{TestLeagueOptions{}};
    ScriptedDesktop desktop;
    Session& s = games.Prepare(7, "H", "C");
    QuietGameSettings(s.settings.SettingsRecord);
    QPointer<GameScreen> screen = GameScreen::Open(s, desktop);
    DeleteScreenWhenLeaving leaving{screen};
    ASSERT_TRUE(WaitUntilReady(*screen));
    screen->pacer().SetTimeScale(0);
    screen->Button(PlayButton::Continue)->click();
    QApplication::processEvents();
    QLabel* label = screen->DefenseLabel();
    ASSERT_TRUE(label->isVisible());
    EXPECT_TRUE(label->text().startsWith(" Defense: ")) << label->text().toStdString();
    if (client) s.game.LocalSide = static_cast<std::int16_t>(s.game.PromptedSide == 1 ? 2 : 1);
    const int prompted = s.game.PromptedSide;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), label->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), label->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QApplication::sendEvent(label, &release);
    QApplication::processEvents();
    auto* window = screen->findChild<zo::ui::TeamStrategyWindow*>();
    if (client) {
      EXPECT_TRUE(window == nullptr || !window->isVisible()) << "opened on the other coach's turn";
    } else {
      ASSERT_NE(window, nullptr);
      EXPECT_TRUE(window->isVisible());
      EXPECT_EQ(window->model().Side(), prompted == 0 ? (s.game.DefenseSide == 1 ? 1 : 2) : prompted);
      window->ok->click();
    }
    s.game.LocalSide = 0;
    desktop.Answer(true);
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
