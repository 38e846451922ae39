#pragma once
// The game screen's play-by-play panel: the ball beside the scoreboard, the prompt line over the
// play box, the narration's rows in their frame and the replay list laid over them. It builds
// them on the screen, keeps the lines' font for the play shown, and shows the prompts and lines
// the screen gives it.
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "ui/game/GameScreenLook.h"

class QFrame;
class QLabel;
class QWidget;

namespace zo {
struct ColoredText;
struct PresentedLine;
}

namespace zo::ui {
class ReplayPanel;
}

namespace zo::ui::game_screen {

class PlayByPlayPanel : public QObject {
  Q_OBJECT
 public:
  using Place = std::function<void(QWidget*, int left, int top, int width, int height)>;
  PlayByPlayPanel(QWidget* screen, const Place& place);

  QLabel* Ball() const { return ball_; }
  QLabel* PromptLine() const { return prompt_; }
  QFrame* Frame() const { return frame_; }
  ReplayPanel* Replay() const { return replay_; }
  QLabel* Row(int row) const;

  // The prompt line: plain, in white on black, in the colours of a text (restyled only when
  // they change: the computer calls a play on every pass), or hidden.
  QString Prompt() const;
  void SetPrompt(const QString& text);
  void SetPromptInverse(const QString& text);
  void ShowPromptText(const ColoredText& text);
  // A decision's question in its colours, shown when `visible`.
  void ShowQuestion(bool visible, const ColoredText& text);
  void HidePrompt();

  void SetBallVisible(bool on);
  void SetBallStyle(const QString& style);

  // A play's display begins: its lines in a fixed-pitch font when `fixedPitch`; rows under the
  // first emptied when `clearPanel`.
  void BeginPlay(bool fixedPitch, bool clearPanel);
  // The rows the panel's height shows under the first.
  static int VisibleRows();
  // A line at its row (the rows under the first scrolled up first when it asks), and in the replay list.
  void ShowLine(const PresentedLine& line);

 private:
  QLabel* ball_ = nullptr;
  QLabel* prompt_ = nullptr;
  QFrame* frame_ = nullptr;
  ReplayPanel* replay_ = nullptr;
  std::array<QLabel*, kNarrationRows> rows_{};
  bool fixedPitchLines_ = false;  // the play's lines line up in a fixed-pitch font
};

}  // namespace zo::ui::game_screen
