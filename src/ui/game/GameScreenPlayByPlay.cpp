// The game screen's play-by-play panel (see the header).
#include "ui/game/GameScreenPlayByPlay.h"

#include <QColor>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "session/PresentationPlan.h"
#include "ui/app/WindowTexture.h"
#include "ui/game/CoachingDialogs.h"
#include "ui/game/PromptLine.h"
#include "ui/game/ReplayPanel.h"
#include "ui/game/StyleSheet.h"

namespace zo::ui::game_screen {

PlayByPlayPanel::PlayByPlayPanel(QWidget* screen, const Place& place) : QObject(screen) {
  ball_ = new QLabel(screen);
  ball_->setObjectName("ZoBall");
  place(ball_, 13500, 120, 480, 480);

  prompt_ = new QLabel(screen);
  prompt_->setObjectName("PlayLabel");
  place(prompt_, 120, 720, 14160, 420);

  frame_ = new QFrame(screen);
  frame_->setObjectName("PlayByPlayPanel");
  frame_->setFrameShape(QFrame::Box);
  if (!ApplyWindowTexture(frame_)) frame_->setStyleSheet("QFrame#PlayByPlayPanel { background-color: rgb(240, 230, 210); }");
  place(frame_, 120, 1200, 9000, kPanelHeight);
  replay_ = new ReplayPanel(frame_);
  for (int row = 0; row < kNarrationRows; ++row) {
    auto* label = new QLabel(frame_);
    label->setObjectName(QString("PBPlabel%1").arg(row));
    label->setVisible(row == 0);
    rows_[static_cast<std::size_t>(row)] = label;
    // Each line lies 7 twips over the one above it.
    place(label, 60, 80 + row * (kRowHeight - 7), 9000 - 126, kRowHeight);
  }
}

QLabel* PlayByPlayPanel::Row(int row) const {
  return row >= 0 && row < kNarrationRows ? rows_[static_cast<std::size_t>(row)] : nullptr;
}

QString PlayByPlayPanel::Prompt() const { return prompt_->text(); }

void PlayByPlayPanel::SetPrompt(const QString& text) {
  SetStyleSheetIfChanged(prompt_, "");
  prompt_->setText(text);
  prompt_->show();
  prompt_->update();
}

void PlayByPlayPanel::SetPromptInverse(const QString& text) {
  SetStyleSheetIfChanged(prompt_, "background-color: black; color: white;");
  prompt_->setText(text);
  prompt_->show();
  prompt_->update();
}

void PlayByPlayPanel::ShowPromptText(const ColoredText& text) { ShowPromptLine(prompt_, text); }

void PlayByPlayPanel::ShowQuestion(bool visible, const ColoredText& text) {
  prompt_->setVisible(visible);
  ShowColored(prompt_, text);
}

void PlayByPlayPanel::HidePrompt() { prompt_->hide(); }

void PlayByPlayPanel::SetBallVisible(bool on) { ball_->setVisible(on); }

void PlayByPlayPanel::SetBallStyle(const QString& style) { SetStyleSheetIfChanged(ball_, style); }

void PlayByPlayPanel::BeginPlay(bool fixedPitch, bool clearPanel) {
  fixedPitchLines_ = fixedPitch;
  if (!clearPanel) return;
  // From the first row: a play's first line is written there, and one left behind would head
  // the next play as if it were its own.
  for (int row = 0; row < kNarrationRows; ++row) {
    rows_[static_cast<std::size_t>(row)]->clear();
    rows_[static_cast<std::size_t>(row)]->hide();
  }
}

int PlayByPlayPanel::VisibleRows() {
  const int rowsThatFit = (kPanelHeight - 80) / (kRowHeight - 7);
  return std::clamp(rowsThatFit - 1, 1, kNarrationRows - 1);
}

void PlayByPlayPanel::ShowLine(const PresentedLine& line) {
  if (line.ScrollFirst) {
    for (int row = 0; row + 1 < kNarrationRows; ++row) {
      QLabel* to = rows_[static_cast<std::size_t>(row)];
      const QLabel* from = rows_[static_cast<std::size_t>(row + 1)];
      to->setText(from->text());
      SetStyleSheetIfChanged(to, from->styleSheet());
      to->setVisible(from->isVisible());
    }
  }
  const int row = std::clamp<int>(line.Row, 0, kNarrationRows - 1);
  QLabel* label = rows_[static_cast<std::size_t>(row)];
  const auto color = [](std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); };
  const QColor text = color(line.TextColor), back = color(line.BackColor);
  QString style = QString("color: %1; background-color: %2;").arg(text.name(), back.name());
  // The short lines of an entered play keep their labels in one column.
  if (fixedPitchLines_)
    style += QString(" font-family: \"%1\";").arg(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  SetStyleSheetIfChanged(label, style);
  label->setText(QString::fromStdString(line.Caption));
  label->setToolTip(QString::fromStdString(line.Tooltip));
  label->show();
  replay_->AddLine(QString::fromStdString(line.Caption));
}

}  // namespace zo::ui::game_screen
