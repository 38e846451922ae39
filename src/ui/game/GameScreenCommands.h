#pragma once
// The game screen's command panel: the offense frame, the nine play buttons in two columns,
// Replay, Burn, Force 3, Hold, Strategy, Box, Cards, Pause/Start, the three strategy check
// boxes and the Zoom button with its menu. It builds them on the screen (the screen's layout
// places them by name), keeps their enabling, colours and captions, and reports each click as
// a signal; the screen runs it through the game's controller.
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "session/GameView.h"

class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class QRect;
class QWidget;

namespace zo {
struct DecisionPrompt;
}

namespace zo::ui::game_screen {

class PlayCommandsPanel : public QObject {
  Q_OBJECT
 public:
  // Gives a control its design rectangle (twips) in the screen's layout.
  using Place = std::function<void(QWidget*, int left, int top, int width, int height)>;
  // The controls are made on `screen` in their layout order; `zoomCaptions` are the Zoom menu's.
  PlayCommandsPanel(QWidget* screen, const Place& place, const std::vector<QString>& zoomCaptions);

  QPushButton* Button(PlayButton b) const;
  QPushButton* PauseButton() const { return pause_; }
  QPushButton* BoxButton() const { return box_; }
  QPushButton* ReplayButton() const { return replay_; }
  QFrame* OffenseFrame() const { return offenseFrame_; }
  // The play buttons, by kind.
  const std::map<PlayButton, QPushButton*>& PlayButtons() const { return buttons_; }
  // The rectangle the play buttons take on the screen.
  QRect PlayButtonsRect() const;
  bool MissFreeThrowChecked() const;

  // Each play button on when `offered` says so, green when also `markGreen`.
  void OfferPlays(const std::function<bool(PlayButton)>& offered, bool markGreen);
  // The captions of the buttons a decision names (their plain words without one).
  void ShowCaptions(const DecisionPrompt& prompt);
  void SetStrategyEnabled(bool on);
  void SetZoomItemEnabled(int item, bool on);
  void SetPlayButtonEnabled(PlayButton b, bool on);
  bool PlayButtonEnabled(PlayButton b) const;
  void SetPlayButtonGreen(PlayButton b);
  // Every play button green while it is on (`markEnabled`), else plain.
  void ColorPlayButtons(bool markEnabled);
  void GrayPlayButtons();
  // Off unless `on`; a button already off stays off.
  void KeepPlayButtonsOnlyIf(bool on);
  // While the engine runs a play, no play button is live or green (a click could not act): each
  // keeps what it is set to and shows it again once the hold ends. What the buttons are set to
  // (`PlayButtonEnabled`) is the same either way. Burn, Force 3 and Hold are off meanwhile too.
  void HoldPlays(bool held);
  // Burn, Force 3 and Hold: off while the other coach of an internet game decides (they would
  // refuse the click).
  void SetPlayCallsEnabled(bool on);

  // The Pause button, shown as the green "Start", as the red "Pause", or with a caption of its own.
  void ShowStart();
  bool StartShown() const;
  void ShowPause();
  void HidePause();
  std::string PauseCaption() const;
  bool PauseVisible() const;
  void SetPauseCaption(const QString& caption, bool green);

 signals:
  void PlayClicked(PlayButton b);
  void ReplayClicked();
  void BurnClicked();
  void ForceThreeClicked();
  void HoldClicked();
  void StrategyClicked();
  void BoxClicked();
  void CardsClicked();
  void PauseClicked();
  // "Last Shot" or "No Fouls" clicked: both boxes as they are now.
  void StrategyBoxesClicked(bool lastShot, bool noFouls);
  void ZoomChosen(int item);

 private:
  QPushButton* Command(QWidget* screen, const char* name, const QString& caption);
  static void Paint(QPushButton* b, bool green);
  // A play button as it is set, shown (off and plain while the plays are held).
  void Show(PlayButton b);
  void ShowPlayCalls();

  std::map<PlayButton, QPushButton*> buttons_;
  struct Look {
    bool enabled = true;
    bool green = false;
  };
  std::map<PlayButton, Look> looks_;
  bool held_ = false;
  bool playCallsOn_ = true;
  QFrame* offenseFrame_ = nullptr;
  QPushButton* replay_ = nullptr;
  QPushButton* burn_ = nullptr;
  QPushButton* forceThree_ = nullptr;
  QPushButton* holdBall_ = nullptr;
  QPushButton* strategy_ = nullptr;
  QPushButton* box_ = nullptr;
  QPushButton* pause_ = nullptr;
  QCheckBox* lastShot_ = nullptr;
  QCheckBox* noFouls_ = nullptr;
  QCheckBox* missFreeThrow_ = nullptr;
  QMenu* zoomMenu_ = nullptr;
};

}  // namespace zo::ui::game_screen
