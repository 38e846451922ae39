// The game window's wiring: each panel built in its layout order (the scoreboard, box panels and
// tabs, the court, the play-by-play, the commands, the play box's panels), its signals connected
// to the controller's commands, and every control's design place laid out for the window.
#include "ui/game/GameScreen.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/ProgramStartUp.h"
#include "game/GameScreenMenus.h"
#include "game/manualentry/ManualEntryPanel.h"
#include "game/plays/PlayChoices.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/game/CaptionFit.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/CustomPlayPanel.h"
#include "ui/game/DeadBallBenchPanel.h"
#include "ui/game/EditGameStatsDialog.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GameDisplayWidgets.h"
#include "ui/game/GameInfoTabs.h"
#include "ui/game/GamePopups.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/GameScreenCommands.h"
#include "ui/game/GameScreenCourt.h"
#include "ui/game/GameScreenPlayByPlay.h"
#include "ui/game/GameScreenLook.h"
#include "ui/game/GameScreenPrompts.h"
#include "ui/game/ManualEntryPanel.h"
#include "ui/game/ManualEntryResetDialog.h"
#include "ui/game/PlayBoxPanels.h"
#include "ui/game/TeamStrategyWindow.h"
#include "game/plays/TeamStrategy.h"
#include "ui/league/RulesWindow.h"
#include "ui/teams/CompactCardsWindow.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/teams/RosterWindow.h"

namespace zo::ui {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

using namespace game_screen;

void GameScreen::Place(QWidget* w, int left, int top, int width, int height) {
  placed_.push_back({w, left, top, width, height});
}

void GameScreen::BuildDisplay() {
  display_ = std::make_unique<GameDisplayWidgets>(s_, this, GameDisplayWidgets::InSteps{});
  Place(display_->scoreboard, 120, 60, 13280, 600);
  connect(display_->scoreboard, &GameScoreboard::teamClicked, this, [this](int side) {
    if (RosterAllowed(controller_.ScoreNameClicked(side))) {
      OpenRoster(side);
      // The roster may have changed the five or the team's strategy: the play lists follow.
      if (ready_) RefreshGameScreen(s_);
    }
  });
}

bool GameScreen::RosterAllowed(GameScreenController::RosterAnswer answer) {
  if (answer == GameScreenController::RosterAnswer::Beep) desktop_.Beep();
  return answer == GameScreenController::RosterAnswer::Open;
}

void GameScreen::OpenRoster(int side) {
  if (side != 1 && side != 2) return;
  ShowRosterWindow(this, s_, desktop_, {side, s_.SideTeams[static_cast<std::size_t>(side)], true});
  if (display_ != nullptr && display_->tabs != nullptr && display_->boxPanels[1] != nullptr && display_->boxPanels[2] != nullptr)
    display_->Refresh(s_);
}

// A box line or a line-up row: the card of the side's player. On the other coach's turn of an
// internet game nothing opens, nor while a shot waits for its click (the card's game line
// would tell its result).
void GameScreen::OpenPlayerCard(int side, int slot) {
  if (side != 1 && side != 2) return;
  if (ClickToShootShown()) return;
  if (s_.game.LocalSide > 0 && s_.game.LocalSide != s_.game.PromptedSide) return;
  ui::OpenPlayerCard(this, s_, desktop_, side, slot);
  if (display_ != nullptr && display_->tabs != nullptr && display_->boxPanels[1] != nullptr && display_->boxPanels[2] != nullptr)
    display_->Refresh(s_);
}

// The box panels' type looked up ahead of the first grid (the first use of a font is slow).
void GameScreen::BuildDisplayBoxFont() { QFontMetrics(GameBoxPanel::PanelFont()).height(); }

void GameScreen::BuildDisplayBoxPanel1() { display_->BuildBoxPanel(1); }

void GameScreen::BuildDisplayBoxPanels() {
  display_->BuildBoxPanels();
  Place(display_->boxPanels[1], 120, 5200, 4440, 5500);
  Place(display_->boxPanels[2], 4680, 5200, 4440, 5500);
  for (int side = 1; side <= 2; ++side)
    connect(display_->boxPanels[static_cast<std::size_t>(side)], &GameBoxPanel::teamClicked, this, [this](int clicked) {
      if (RosterAllowed(controller_.TeamHeadingClicked(clicked))) OpenRoster(clicked);
    });
  for (int side = 1; side <= 2; ++side)
    connect(display_->boxPanels[static_cast<std::size_t>(side)], &GameBoxPanel::playerClicked, this, &GameScreen::OpenPlayerCard);
}

void GameScreen::BuildDisplayTabs() {
  display_->BuildTabs();
  connect(display_->tabs, &GameInfoTabs::playerClicked, this, &GameScreen::OpenPlayerCard);
  Place(display_->tabs, 9300, 6300, 4980, 4400);
}

void GameScreen::BuildControls() {
  GameScreenController& c = controller_;
  courtPanel_ = new CourtPanel(this, [this] { return engineRunning_; });
  ConnectCourtAnimation();
  // The label is made before the play box: its clicks come here from the start.
  connect(courtPanel_, &CourtPanel::DefenseLabelClicked, this, [this] {
    if (!engineRunning_)
      TeamStrategyWindow::OpenForSide(strategy_, s_, desktop_, this, DefenseLabelStrategySide(s_),
                                      [this] { AfterStrategyWindow(); });
  });
  connect(courtPanel_, &CourtPanel::PlayerMarkerClicked, this, &GameScreen::CourtPlayerClicked);
  connect(courtPanel_, &CourtPanel::PictureClicked, this, &GameScreen::CourtPictureClicked);
  connect(courtPanel_, &CourtPanel::ShotTaken, this, [this] {
    if (popups_ != nullptr) popups_->CloseCard();
  });
  const auto place = [this](QWidget* w, int l, int t, int wd, int h) { Place(w, l, t, wd, h); };
  playByPlay_ = new PlayByPlayPanel(this, place);
  std::vector<QString> zoomCaptions;
  for (int item = 0; item < kZoomItems; ++item) zoomCaptions.push_back(Q(ZoomMenuCaption(item)));
  commands_ = new PlayCommandsPanel(this, place, zoomCaptions);
  connect(commands_, &PlayCommandsPanel::PlayClicked, this, [this](PlayButton b) { Drive([this, b] { PlayClicked(b); }); });
  connect(commands_, &PlayCommandsPanel::ReplayClicked, this, &GameScreen::ShowReplay);
  connect(commands_, &PlayCommandsPanel::BurnClicked, this, [this, &c] { Drive([&c] { c.BurnClicked(); }); });
  connect(commands_, &PlayCommandsPanel::ForceThreeClicked, this, [this, &c] { Drive([&c] { c.ForceThreeClicked(); }); });
  connect(commands_, &PlayCommandsPanel::HoldClicked, this, [this, &c] { Drive([&c] { c.HoldClicked(); }); });
  // The box of the game so far, during a play and its waits too (but a shot's wait for its
  // click): it only reads the game (as the clock's pop-up box does), and the play goes on once
  // the box is closed.
  connect(commands_, &PlayCommandsPanel::BoxClicked, this, [this] {
    if (popups_ != nullptr) popups_->BoxCommand();
  });
  connect(commands_, &PlayCommandsPanel::CardsClicked, this, [this] {
    if (engineRunning_) return;
    if (controller_.CardsCommandClicked() == GameScreenController::CardsAnswer::Beep) {
      desktop_.Beep();
      return;
    }
    ShowCompactCards(this, s_, desktop_, CardsMode::Court, controller_.CardsSide(), nullptr);
  });
  connect(commands_, &PlayCommandsPanel::PauseClicked, this, [&c] { c.PauseClicked(); });
  connect(commands_, &PlayCommandsPanel::StrategyBoxesClicked, this, [this, &c](bool lastShot, bool noFouls) {
    if (!engineRunning_) c.LastShotOrNoFoulsClicked(lastShot, noFouls);
  });
  connect(commands_, &PlayCommandsPanel::ZoomChosen, this, [this, &c](int item) {
    if (!engineRunning_) c.ZoomClicked(item);
  });
}

// A play button's click, run through the controller.
void GameScreen::PlayClicked(PlayButton b) {
  GameScreenController& c = controller_;
  switch (b) {
    case PlayButton::Continue: c.ContinueClicked(); break;
    case PlayButton::Computer: c.ComputerClicked(); break;
    case PlayButton::Shoot: c.ShootClicked(); break;
    case PlayButton::Drive: c.DriveClicked(); break;
    case PlayButton::Pass: c.PassClicked(); break;
    case PlayButton::Fastbreak: c.FastbreakClicked(); break;
    case PlayButton::FreeThrow: c.FreeThrowClicked(commands_->MissFreeThrowChecked()); break;
    case PlayButton::QuickPass: c.QuickPassClicked(); break;
    case PlayButton::Timeout: c.TimeoutClicked(); break;
  }
}

void GameScreen::BuildPlayBox() {
  GameScreenController& c = controller_;
  playBox_ = new PlayBoxPanels(
      this, s_, desktop_, c, [this](QWidget* w, int l, int t, int wd, int h) { Place(w, l, t, wd, h); },
      [this](const std::function<void()>& step) { Drive(step); });
  playBox_->AfterDialog = [this] { RefreshGameScreen(s_); };
  constexpr int commandsTop = kCommandsTop;
  Place(playBox_->coachButton, 11820, commandsTop + 1800, 2460, 420);
  connect(commands_, &PlayCommandsPanel::StrategyClicked, this, [this] {
    if (!engineRunning_) TeamStrategyWindow::Open(strategy_, s_, desktop_, this, true, [this] { AfterStrategyWindow(); });
  });

  const auto place = [this](QWidget* w, int l, int t, int wd, int h) { Place(w, l, t, wd, h); };
  const auto drive = [this](const std::function<void()>& step) { Drive(step); };
  custom_ = new CustomPlayPanel(this, playBox_->offenseFrame, c, place, drive, [this] {
    const DecisionPrompt& prompt = controller_.LastPrompt();
    return prompt.grid && prompt.grid->ballShown;
  });
  bench_ = new DeadBallBenchPanel(this, s_, c, place);
  bench_->BeforeClose = [this] { StopFightSong(); };
  bench_->displayRandom = &displayRandom_;
  bench_->OpenQuickSub = [this](int position) { playBox_->OpenOnePlayerSub(position); };
  Place(bench_->teamBench, 12660, commandsTop + 1400, 1620, 360);
  manualEntry_ = std::make_unique<ManualEntryController>(
      s_, *prompts_, displayRandom_, [this] { controller_.DriveAfterTimeout(); }, DeveloperToolsAllowed());
  manualPanel_ = new ManualEntryPanel(this, s_, *manualEntry_, place, drive, DeveloperToolsAllowed());
  manualPanel_->Busy = [this] { return engineRunning_ || !ready_; };
  manualEntry_->RunDriver = [this] { controller_.DriveAfterManualEntry(); };
  manualPanel_->OpenReset = [this] { return ShowManualEntryReset(this, s_); };
  manualPanel_->OpenEditStats = [this](int side) { ShowEditGameStats(this, s_, desktop_, side); };
  manualPanel_->PlayBoxRect = [this] {
    // The play box: its prompt line and its play buttons.
    return playByPlay_->PromptLine()->geometry() | commands_->PlayButtonsRect();
  };
  manualPanel_->PlayByPlayRect = [this] { return playByPlay_->Frame()->geometry(); };
  manualPanel_->ShowPlayerCard = [this](int position, int side) {
    if (popups_) popups_->DisplayMouseOverPicture(position, side, true);
  };
  manualPanel_->ClosePlayerCard = [this] {
    if (popups_) popups_->CloseCard();
  };
  manualPanel_->commands[8]->setEnabled(true);
  connect(manualPanel_->commands[8], &QPushButton::clicked, this, [this] {
    if (engineRunning_) return;
    const MenuOutcome out = RulesClicked(s_);
    if (out.beep) return desktop_.Beep();
    ShowRulesWindow(this, s_, desktop_);
    manualPanel_->Show();
    RefreshGameScreen(s_);
  });
  GameInfoTabs* tabs = display_->tabs;
  connect(tabs, &GameInfoTabs::matchByPositionClicked, this, [&c] { c.MatchByPositionClicked(); });
  connect(tabs, &GameInfoTabs::computerSuggestClicked, this, [&c] { c.ComputerSuggestClicked(); });
  connect(tabs, &GameInfoTabs::computerMatchupsClicked, this, [&c](bool on) { c.ComputerMatchupsChecked(on ? 1 : 0); });
  tabs->DefenseList()->viewport()->installEventFilter(this);
  playBox_->playerChoiceList->installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
  FitPlayBoxCommands(this);
  display_->Lower();
}

// Places every control for the window's size and court, the font by the width.
void GameScreen::CourtLayout() {
  const auto probe = pacer_.Probe("layout");
  layout_->Apply(placed_);
  // The scene fills the court picture and paints it under the players, so a pop-up card
  // opened over the court (a child of the picture) stays above the scene.
  QLabel* picture = layout_->Court();
  CourtWidget* court = Court();
  if (court->parentWidget() != picture) court->setParent(picture);
  court->setGeometry(picture->rect());
  const TwipRect& courtTwips = layout_->Last().court;
  court->SetDesignSize(static_cast<int>(std::lround(courtTwips.width)), static_cast<int>(std::lround(courtTwips.height)));
  court->SetScreenFontSize(layout_->Last().ScreenFontSize);
  court->SetBackground(picture->pixmap());
  court->show();
  QFont f = font();
  f.setPointSize(std::max(4, static_cast<int>(std::lround(width() * 15 * 0.00058))));
  setFont(f);
  // The layout puts the manual-entry panel back at its first place: a shown panel goes back
  // over the play box, its entry kept.
  if (manualPanel_ != nullptr) manualPanel_->FollowPlayBox();
}

}  // namespace zo::ui
