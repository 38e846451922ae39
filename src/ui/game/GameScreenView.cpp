// The game window as the engine's view: its refreshes and the box report, and the models it
// works out through core for its panels (the court's labels and pictures, the prompt line, the
// play commands and Pause, the play-by-play as it is presented).
#include "ui/game/GameScreen.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "data/NumText.h"
#include "game/plays/ComputerCallPrompt.h"
#include "game/GameDisplay.h"
#include "game/court/KeyPictures.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"
#include "session/PresentationPlan.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/CustomPlayPanel.h"
#include "ui/game/DeadBallBenchPanel.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GameChatPanel.h"
#include "ui/game/GameDisplayWidgets.h"
#include "ui/game/GameInfoTabs.h"
#include "ui/game/GamePopups.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/GameScreenCommands.h"
#include "ui/game/GameScreenCourt.h"
#include "ui/game/GameScreenPlayByPlay.h"
#include "ui/game/GameScreenLook.h"
#include "ui/game/GameScreenMenus.h"
#include "ui/game/GameSoundPlayers.h"
#include "ui/game/ManualEntryPanel.h"
#include "ui/game/PlayBoxPanels.h"
#include "ui/game/StyleSheet.h"
#include "ui/reports/ReportPrinter.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/season/GameDoneDialog.h"

namespace zo::ui {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Draws the printable characters of `font` into a scratch picture: its glyphs are then cached.
void WarmFontGlyphs(const QFont& font) {
  QString printable;
  for (char16_t c = 0x20; c < 0x7F; ++c) printable += QChar(c);
  for (char16_t c = 0xA0; c <= 0xFF; ++c) printable += QChar(c);
  QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(0, 0, printable);
  QFont emphasised = font;
  emphasised.setUnderline(true);
  painter.setFont(emphasised);
  painter.drawText(0, 0, printable);
}

}  // namespace

using namespace game_screen;

// ---- GameView ----

void GameScreen::RefreshGameScreen(const Session&) {
  if (sessionLent_) return;  // the post-game update's thread has the session
  // A window still being built draws nothing yet (an internet peer's message may come then);
  // its completion draws it all.
  if (!ready_) return;
  const auto probe = pacer_.Probe("refresh");
  {
    const auto part = pacer_.Probe("refresh: scoreboard and tabs");
    display_->RefreshScoreboard(s_);
  }
  {
    const auto part = pacer_.Probe("refresh: box panels");
    for (int side = 1; side <= 2; ++side) display_->boxPanels[static_cast<std::size_t>(side)]->Show(s_);
  }
  {
    const auto part = pacer_.Probe("refresh: court pictures");
    layout_->Refresh();
    Court()->SetBackground(layout_->Court()->pixmap());
  }
  {
    const auto part = pacer_.Probe("refresh: menus");
    menus_->ShowMarks();
    chat_->Refresh();
  }
  Court()->RedrawIfChanged(s_, Prompt().toStdString(), pacer_, [this] { return !closed_ && !pacer_.Cancelled(); });
  const MenuMarks marks = BuildMenuMarks(s_);
  for (int item = 0; item < kZoomItems; ++item) commands_->SetZoomItemEnabled(item, ZoomItemEnabled(marks, item));
  ShowGameLabels();
  bench_->RefreshIfShown();
}

void GameScreen::ShowGameInfoPanel() {
  if (sessionLent_ || closed_ || !display_ || !display_->tabs) return;
  display_->tabs->Show(s_);
}

void GameScreen::ShowGameLabels() {
  const Game& g = s_.game;
  if (g.OffenseSide == 0 || g.DefenseSide == 0 || g.SimulateToTarget != "NONE" || g.QuickPlayMode == 1) return;
  for (int side = 1; side <= 2; ++side) courtPanel_->ShowPace(side, BuildPaceLabel(s_, side));
  courtPanel_->ShowDeadBallNotice(BuildDeadBallNotice(s_));
  const DefenseLabelView defenseView = BuildDefenseLabel(s_);
  if (!defenseView.shown) return;
  courtPanel_->ShowDefense(defenseView);
  setWindowTitle(Q(GameWindowCaption(s_)));
  ShowKeyPictures();
}

void GameScreen::ShowKeyPictures() {
  // The two pictures at the "Box" command's height, at the play box's right and left edges
  // inside the offense panel's margin. Sizes are worked out in twips (15 a pixel).
  constexpr int kTwips = 15;
  const QPushButton* box = commands_ != nullptr ? commands_->BoxButton() : nullptr;
  const QPushButton* pass = Button(PlayButton::Pass);
  if (box == nullptr || pass == nullptr || playBox_ == nullptr) return;
  const QRect play = playByPlay_->PromptLine()->geometry();
  const int margin = std::max(0, playBox_->offenseFrame->x() - play.left());
  const auto file = [](const std::string& path) { return QPixmap::fromImage(ReadPictureFile(path)); };
  const int panelWidth = (play.left() + play.width()) * kTwips;
  if (s_.game.GameState.starts_with("JUMP")) {
    // The two jumpers: the visitor's on the right, the home team's on the left.
    for (int side = 1; side <= 2; ++side) {
      const JumpBallPhoto photo = BuildJumpBallPhoto(s_, side, pass->height() * kTwips, width() * kTwips, height() * kTwips);
      if (!photo.shown) continue;
      const int left = side == 1 ? panelWidth - photo.width - margin * kTwips : (play.left() + margin) * kTwips;
      courtPanel_->ShowPicture(side != 1, file(photo.file), left, box->y() * kTwips, photo.width, photo.height, true);
    }
    return;
  }
  KeyPictureLayout layout;
  layout.WindowWidth = width() * kTwips;
  layout.WindowHeight = height() * kTwips;
  layout.PassHeight = pass->height() * kTwips;
  layout.BoxTop = box->y() * kTwips;
  layout.PanelWidth = panelWidth;
  layout.OffenseFrameLeft = margin * kTwips;
  for (int side = 1; side <= 2; ++side) {
    const QLabel* logo = display_->scoreboard->LogoImage(side);
    layout.LogoShown[static_cast<std::size_t>(side)] = logo != nullptr && !logo->pixmap().isNull();
  }
  const KeyPictures pictures = BuildKeyPictures(s_, layout);
  if (pictures.Unchanged) return;
  const auto pixmapOf = [&](const KeyPicture& p) {
    if (p.Kind == KeyPictureKind::Logo) return display_->scoreboard->LogoImage(p.LogoSide)->pixmap();
    if (p.Kind == KeyPictureKind::Photo || p.Kind == KeyPictureKind::Uniform) return file(p.Path);
    return QPixmap();
  };
  courtPanel_->ShowPicture(false, pixmapOf(pictures.Key), pictures.Key.Left, pictures.Key.Top, pictures.Key.Width,
                           pictures.Key.Height, pictures.Key.Visible);
  courtPanel_->ShowPicture(true, pixmapOf(pictures.Extra), pictures.Extra.Left + play.left() * kTwips,
                           pictures.Extra.Top, pictures.Extra.Width, pictures.Extra.Height, pictures.Extra.Visible);
}

void GameScreen::DisplayScoreboard(const Session&) {
  if (sessionLent_) return;
  const auto probe = pacer_.Probe("scoreboard");
  display_->RefreshScoreboard(s_);
}

void GameScreen::DisplayCourtPlayers(const Session&) {
  const auto probe = pacer_.Probe("court redraw");
  Court()->Redraw(s_, Prompt().toStdString(), pacer_, [this] { return !closed_ && !pacer_.Cancelled(); });
}

void GameScreen::MoveShooterTowardBasket(const Session&) {
  Court()->MoveShooterTowardBasket(s_, pacer_, [this] { return !closed_ && !pacer_.Cancelled(); });
}

void GameScreen::SetPrompt(std::string_view text) { playByPlay_->SetPrompt(Q(text)); }

void GameScreen::SetPromptInverse(std::string_view text) { playByPlay_->SetPromptInverse(Q(text)); }

void GameScreen::ShowComputerCall(const Session&) { playByPlay_->ShowPromptText(ComputerCallPrompt(s_)); }

void GameScreen::SetContinueEnabled(bool on) { commands_->SetPlayButtonEnabled(PlayButton::Continue, on); }

void GameScreen::SetPlayFramesVisible(bool on) { commands_->OffenseFrame()->setVisible(on); }

void GameScreen::ShowStartButton() { commands_->ShowStart(); }

bool GameScreen::StartButtonShown() const { return commands_ != nullptr && commands_->StartShown(); }

void GameScreen::ColorPlayButtons(bool markEnabled) { commands_->ColorPlayButtons(markEnabled); }

// The pause button and closing stay live; the play buttons follow.
void GameScreen::SetGameScreenEnabled(bool on) { commands_->KeepPlayButtonsOnlyIf(on); }

void GameScreen::ShowPauseButton() { commands_->ShowPause(); }

void GameScreen::HidePauseButton() { commands_->HidePause(); }

std::string GameScreen::PauseCaption() const { return commands_ != nullptr ? commands_->PauseCaption() : ""; }

bool GameScreen::PauseButtonVisible() const { return commands_ != nullptr && commands_->PauseVisible(); }

void GameScreen::SetPauseCaption(std::string_view caption, bool green) { commands_->SetPauseCaption(Q(caption), green); }

void GameScreen::HideGameScreen() {
  const auto probe = pacer_.Probe("hide");
  hide();
  emit hiddenAtTheEnd();
}

void GameScreen::ShowGameDoneWindow(Session& s) {
  const auto probe = pacer_.Probe("game done window");
  ShowGameDoneDialog(s, desktop_, this);
}

// The finished game's box report, written to the report file by the game's last step.
void GameScreen::ShowBoxReport(Session& s) {
  const auto probe = pacer_.Probe("box report");
  if (!boxReportProblem_.empty()) {
    // The file holds an earlier report: never shown as this game's.
    const QString problem = Q(boxReportProblem_);
    boxReportProblem_.clear();
    s.game.ReportKind.clear();
    desktop_.Tell(this, problem, "Box Score", Desktop::Icon::Critical);
    return;
  }
  if (!popups_->ReportsBuilt()) {
    // The report window is built in a turn of its own, before it is filled and shown.
    {
      const auto part = pacer_.Probe("box report: window");
      popups_->Reports().ensurePolished();
    }
    pacer_.Wait(0);
    {
      const auto part = pacer_.Probe("box report: native window");
      popups_->Reports().winId();
    }
    pacer_.Wait(0);
  }
  if (!reportFontReady_) {
    // The report's type is looked up and its printable characters drawn once in a turn of their
    // own too (the first use of a font and of each of its glyphs is slow), so the report's
    // first paint finds them cached.
    reportFontReady_ = true;
    {
      const auto part = pacer_.Probe("box report: font");
      WarmFontGlyphs(ReportFont(ReportRowPointSize(s.settings.SettingsRecord.ReportViewerFontSize)));
    }
    pacer_.Wait(0);
  }
  if (!reportWindowDrawn_) {
    // The window's frame, menus and scroll bars drawn once off screen in a turn of their own.
    reportWindowDrawn_ = true;
    {
      const auto part = pacer_.Probe("box report: first drawing");
      StatReportWindow& reports = popups_->Reports();
      QImage image(reports.size(), QImage::Format_ARGB32_Premultiplied);
      reports.render(&image);
    }
    pacer_.Wait(0);
  }
  if (ReportStyleFor(s.settings.SettingsRecord, s.game.ReportKind) == kReportStyleTraditional) {
    // The report read, filled and laid out in a turn before the one that shows it.
    {
      const auto part = pacer_.Probe("box report: text");
      popups_->Reports().Prefill();
    }
    pacer_.Wait(0);
  }
  StatReportXXX(s, popups_->Reports());
}

void GameScreen::GrayButtons(bool repaintNow) {
  custom_->Withdraw();
  commands_->OffenseFrame()->hide();
  // The play box's panels go with the click too: left up, a panel would stand over the plays
  // that follow, the other side's possession among them, until the next decision.
  playBox_->offenseFrame->hide();
  playBox_->defenseFrame->hide();
  commands_->GrayPlayButtons();
  if (repaintNow) update();
}

void GameScreen::SetPlayButtonEnabled(PlayButton b, bool on) { commands_->SetPlayButtonEnabled(b, on); }

bool GameScreen::PlayButtonEnabled(PlayButton b) const { return commands_ != nullptr && commands_->PlayButtonEnabled(b); }

void GameScreen::SetPlayButtonGreen(PlayButton b) { commands_->SetPlayButtonGreen(b); }

void GameScreen::ShowCustomPlayerPanel(const CustomPlayerPanel& panel) { custom_->Show(panel); }

void GameScreen::HideCustomPlayerPanel() { custom_->Hide(); }

bool GameScreen::DeadBallBenchShown() const { return bench_->Shown(); }

void GameScreen::ShowDeadBallBench(Session&) { bench_->Show(); }

void GameScreen::HideDeadBallBench() { bench_->Hide(); }

// The panel rebuilds its lists for the game's state (game/manualentry/ManualEntryChoices.h) and
// shows them.
void GameScreen::DisplayManualEntryChoices(Session&) { manualPanel_->Show(); }

std::string GameScreen::ManualEntryResultText() const { return manualEntry_ ? manualEntry_->ResultText() : std::string(); }

int GameScreen::ManualEntrySelectedIndex(int list) const { return manualEntry_ ? manualEntry_->SelectedIndex(list) : -1; }

std::string GameScreen::ManualEntryTimeText() const { return manualEntry_ ? manualEntry_->TimeText() : std::string(); }

void GameScreen::HideManualEntryPanel() { manualPanel_->Hide(); }

// ---- PlayPresenter ----

void GameScreen::BeginPlayDisplay(const Session&, const PresentationPlan& plan) {
  const auto probe = pacer_.Probe("play display");
  sounds_->Core().BeginPlay();
  if (Court() != nullptr) {
    Court()->EndSlide();
    Court()->Animation().BeginPlay(s_.game);
  }
  playByPlay_->BeginPlay(plan.ManualEntryFont, plan.ClearPanel);
}

int GameScreen::VisibleNarrationRows() const { return PlayByPlayPanel::VisibleRows(); }

void GameScreen::ShowNarrationLine(const Session&, const PresentedLine& line) {
  const auto probe = pacer_.Probe("narration line");
  playByPlay_->ShowLine(line);
}

void GameScreen::SetClockText(std::string_view text) { display_->SetClockText(Q(text)); }

void GameScreen::EndPlayDisplay(const Session&, bool) {
  DisplayScoreboard(s_);
  // A shooter card held open for the play goes with it: left up it would stand over the plays
  // that follow and name a player of none of them.
  if (popups_ != nullptr) popups_->CloseHeldCard();
}

}  // namespace zo::ui
