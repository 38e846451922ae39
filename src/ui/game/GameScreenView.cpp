// The game window as the engine's view: its refreshes, the labels and pictures on the court,
// the prompt line, the pause button, the box report, and the play-by-play as it is presented.
#include "ui/game/GameScreen.h"

#include <QFontDatabase>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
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
#include "ui/app/TeamColor.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/CustomPlayPanel.h"
#include "ui/game/DeadBallBenchPanel.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GameChatPanel.h"
#include "ui/game/GameDisplayWidgets.h"
#include "ui/game/GameInfoTabs.h"
#include "ui/game/GamePopups.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/GameScreenLook.h"
#include "ui/game/GameScreenMenus.h"
#include "ui/game/GameSoundPlayers.h"
#include "ui/game/ManualEntryPanel.h"
#include "ui/game/PlayBoxPanels.h"
#include "ui/game/PromptLine.h"
#include "ui/game/ReplayPanel.h"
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

QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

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
    court_->SetBackground(layout_->Court()->pixmap());
  }
  {
    const auto part = pacer_.Probe("refresh: menus");
    menus_->ShowMarks();
    chat_->Refresh();
  }
  court_->RedrawIfChanged(s_, Prompt().toStdString(), pacer_, [this] { return !closed_ && !pacer_.Cancelled(); });
  const MenuMarks marks = BuildMenuMarks(s_);
  for (int item = 0; item < kZoomItems; ++item) zoomMenu_->actions().at(item)->setEnabled(ZoomItemEnabled(marks, item));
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
  const auto colors = [](QLabel* label, const TeamColors& c) {
    SetStyleSheetIfChanged(label, QStringLiteral("background-color: %1; color: %2; padding: 0 3px;")
                                      .arg(CssColor(c.back), CssColor(c.fore)));
  };
  // Each side's pace, either side of the court's centre line, near its top.
  const int courtWidth = court_->width(), courtHeight = court_->height();
  for (int side = 1; side <= 2; ++side) {
    const zo::PaceLabel pace = BuildPaceLabel(s_, side);
    QLabel* label = paceLabels_[static_cast<std::size_t>(side - 1)];
    label->setText(Q(pace.text));
    label->setToolTip(Q(pace.tip));
    colors(label, pace.colors);
    label->adjustSize();
    const int top = static_cast<int>(CInt(courtHeight * 0.05));
    const int left = side == 1 ? static_cast<int>(CInt(courtWidth * 0.495 - label->width()))
                               : static_cast<int>(CInt(courtWidth * 0.505));
    label->move(left, top);
    label->setVisible(pace.shown);
    label->raise();
  }
  // The dead-ball or inbound notice, at the top of the court between the pace labels.
  const DeadBallNotice notice = BuildDeadBallNotice(s_);
  if (notice.shown) {
    deadballLabel_->setText(Q(notice.caption));
    colors(deadballLabel_, notice.colors);
    deadballLabel_->adjustSize();
    deadballLabel_->move((courtWidth - deadballLabel_->width()) / 2,
                         static_cast<int>(CInt(courtHeight * 0.05)) + paceLabels_[0]->height() + 4);
    deadballLabel_->show();
    deadballLabel_->raise();
  } else {
    deadballLabel_->hide();
  }
  // The defending side's defence, in its corner of the court.
  const DefenseLabelView defenseView = BuildDefenseLabel(s_);
  if (!defenseView.shown) return;
  if (!defenseView.keepCaption) {
    defenseLabel_->setText(Q(defenseView.caption));
    colors(defenseLabel_, defenseView.colors);
    defenseLabel_->adjustSize();
  }
  const int margin = std::max(3, courtWidth / 240);
  defenseLabel_->move(defenseView.bottomRight ? courtWidth - defenseLabel_->width() - margin : margin,
                      courtHeight - defenseLabel_->height() - margin);
  defenseLabel_->setVisible(!defenseLabel_->text().isEmpty());
  defenseLabel_->raise();
  setWindowTitle(Q(GameWindowCaption(s_)));
  ShowKeyPictures();
}

void GameScreen::ShowKeyPictures() {
  // The two pictures at the "Box" command's height, at the play box's right and left edges
  // inside the offense panel's margin. Sizes are worked out in twips (15 a pixel).
  constexpr int kTwips = 15;
  const QPushButton* box = findChild<QPushButton*>("BoxCommand", Qt::FindDirectChildrenOnly);
  const QPushButton* pass = Button(PlayButton::Pass);
  if (box == nullptr || pass == nullptr || playBox_ == nullptr) return;
  const QRect play = playLabel_->geometry();
  const int margin = std::max(0, playBox_->offenseFrame->x() - play.left());
  const auto picture = [&](QLabel* label, const QPixmap& pixmap, int left, int top, int width, int height, bool shown) {
    label->setGeometry(left / kTwips, top / kTwips, std::max(1, width / kTwips), std::max(1, height / kTwips));
    label->setPixmap(pixmap);
    label->setVisible(shown && !pixmap.isNull());
    if (label->isVisible()) label->raise();
  };
  const auto file = [](const std::string& path) { return QPixmap::fromImage(ReadPictureFile(path)); };
  const int panelWidth = (play.left() + play.width()) * kTwips;
  if (s_.game.GameState.starts_with("JUMP")) {
    // The two jumpers: the visitor's on the right, the home team's on the left.
    for (int side = 1; side <= 2; ++side) {
      const JumpBallPhoto photo = BuildJumpBallPhoto(s_, side, pass->height() * kTwips, width() * kTwips, height() * kTwips);
      QLabel* label = side == 1 ? keyPicture_ : extraKeyPicture_;
      if (!photo.shown) continue;
      const int left = side == 1 ? panelWidth - photo.width - margin * kTwips : (play.left() + margin) * kTwips;
      picture(label, file(photo.file), left, box->y() * kTwips, photo.width, photo.height, true);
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
  picture(keyPicture_, pixmapOf(pictures.Key), pictures.Key.Left, pictures.Key.Top, pictures.Key.Width,
          pictures.Key.Height, pictures.Key.Visible);
  picture(extraKeyPicture_, pixmapOf(pictures.Extra), pictures.Extra.Left + play.left() * kTwips, pictures.Extra.Top,
          pictures.Extra.Width, pictures.Extra.Height, pictures.Extra.Visible);
}

void GameScreen::DisplayScoreboard(const Session&) {
  if (sessionLent_) return;
  const auto probe = pacer_.Probe("scoreboard");
  display_->RefreshScoreboard(s_);
}

void GameScreen::DisplayCourtPlayers(const Session&) {
  const auto probe = pacer_.Probe("court redraw");
  court_->Redraw(s_, Prompt().toStdString(), pacer_, [this] { return !closed_ && !pacer_.Cancelled(); });
}

void GameScreen::MoveShooterTowardBasket(const Session&) {
  court_->MoveShooterTowardBasket(s_, pacer_, [this] { return !closed_ && !pacer_.Cancelled(); });
}

void GameScreen::SetPrompt(std::string_view text) {
  SetStyleSheetIfChanged(playLabel_, "");
  playLabel_->setText(Q(text));
  playLabel_->show();
  playLabel_->update();
}

void GameScreen::SetPromptInverse(std::string_view text) {
  SetStyleSheetIfChanged(playLabel_, "background-color: black; color: white;");
  playLabel_->setText(Q(text));
  playLabel_->show();
  playLabel_->update();
}

void GameScreen::ShowComputerCall(const Session&) { ShowPromptLine(playLabel_, ComputerCallPrompt(s_)); }

void GameScreen::SetContinueEnabled(bool on) { Button(PlayButton::Continue)->setEnabled(on); }

void GameScreen::SetPlayFramesVisible(bool on) { offenseFrame_->setVisible(on); }

void GameScreen::ShowStartButton() {
  pauseButton_->setText("Start");
  pauseButton_->setStyleSheet(kGreen);
  pauseButton_->show();
}

bool GameScreen::StartButtonShown() const {
  return pauseButton_ != nullptr && pauseButton_->isVisible() && pauseButton_->text() == "Start";
}

void GameScreen::ColorPlayButtons(bool markEnabled) {
  for (auto& [b, button] : buttons_) Paint(button, markEnabled && button->isEnabled());
}

void GameScreen::SetGameScreenEnabled(bool on) {
  // The pause button and closing stay live; the play buttons follow.
  for (auto& [b, button] : buttons_) button->setEnabled(on && button->isEnabled());
}

void GameScreen::ShowPauseButton() {
  pauseButton_->setText("Pause");
  pauseButton_->setStyleSheet(kRed);
  pauseButton_->show();
}

void GameScreen::HidePauseButton() { pauseButton_->hide(); }

std::string GameScreen::PauseCaption() const { return pauseButton_ != nullptr ? pauseButton_->text().toStdString() : ""; }

bool GameScreen::PauseButtonVisible() const { return pauseButton_ != nullptr && pauseButton_->isVisible(); }

void GameScreen::SetPauseCaption(std::string_view caption, bool green) {
  pauseButton_->setText(Q(caption));
  pauseButton_->setStyleSheet(green ? kGreen : "");
}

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
    desktop_.Tell(this, problem, "Box Score", Desktop::Icon::Warning);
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
  offenseFrame_->hide();
  // The play box's panels go with the click too: left up, a panel would stand over the plays
  // that follow, the other side's possession among them, until the next decision.
  playBox_->offenseFrame->hide();
  playBox_->defenseFrame->hide();
  for (auto& [b, button] : buttons_) Paint(button, false);
  if (repaintNow) update();
}

void GameScreen::SetPlayButtonEnabled(PlayButton b, bool on) {
  if (QPushButton* button = Button(b)) button->setEnabled(on);
}

bool GameScreen::PlayButtonEnabled(PlayButton b) const {
  const QPushButton* button = Button(b);
  return button != nullptr && button->isEnabled();
}

void GameScreen::SetPlayButtonGreen(PlayButton b) { Paint(Button(b), true); }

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
  if (court_ != nullptr) court_->Animation().BeginPlay(s_.game);
  fixedPitchLines_ = plan.ManualEntryFont;
  if (!plan.ClearPanel) return;
  for (int row = 1; row < kNarrationRows; ++row) {
    rows_[static_cast<std::size_t>(row)]->clear();
    rows_[static_cast<std::size_t>(row)]->hide();
  }
}

int GameScreen::VisibleNarrationRows() const {
  const int rowsThatFit = (kPanelHeight - 80) / (kRowHeight - 7);
  return std::clamp(rowsThatFit - 1, 1, kNarrationRows - 1);
}

void GameScreen::ShowNarrationLine(const Session&, const PresentedLine& line) {
  const auto probe = pacer_.Probe("narration line");
  if (line.ScrollFirst) {
    for (int row = 1; row + 1 < kNarrationRows; ++row) {
      QLabel* to = rows_[static_cast<std::size_t>(row)];
      const QLabel* from = rows_[static_cast<std::size_t>(row + 1)];
      to->setText(from->text());
      SetStyleSheetIfChanged(to, from->styleSheet());
      to->setVisible(from->isVisible());
    }
  }
  const int row = std::clamp<int>(line.Row, 0, kNarrationRows - 1);
  QLabel* label = rows_[static_cast<std::size_t>(row)];
  const QColor text = ColorOf(line.TextColor), back = ColorOf(line.BackColor);
  QString style = QString("color: %1; background-color: %2;").arg(text.name(), back.name());
  // The short lines of an entered play keep their labels in one column.
  if (fixedPitchLines_)
    style += QString(" font-family: \"%1\";").arg(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  SetStyleSheetIfChanged(label, style);
  label->setText(Q(line.Caption));
  label->setToolTip(Q(line.Tooltip));
  label->show();
  if (replay_ != nullptr) replay_->AddLine(Q(line.Caption));
}

void GameScreen::SetClockText(std::string_view text) { display_->SetClockText(Q(text)); }

void GameScreen::EndPlayDisplay(const Session&, bool) { DisplayScoreboard(s_); }

}  // namespace zo::ui
