#pragma once
// The custom play controls of the game screen: the "Custom" frame with its six openers on the
// offense panel, and the custom player panel (`CustomPlayerPicture`) that the openers, "Hold"
// and "Q-Pass" fill. It shows what the controller gives it and forwards the clicks.
#include <QObject>
#include <array>
#include <functional>

#include "session/GameView.h"
#include "game/plays/CustomPlayOpeners.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class GameScreenController;
}

namespace zo::ui {

class CaptionFitter;

class CustomPlayPanel : public QObject {
  Q_OBJECT
 public:
  using PlaceFn = std::function<void(QWidget*, int, int, int, int)>;
  using DriveFn = std::function<void(const std::function<void()>&)>;

  // `screen` holds the player panel, `offenseFrame` the openers. `boxBallShown` tells whether
  // the play grid's ball marker is up (the "Lob" box needs it).
  CustomPlayPanel(QWidget* screen, QWidget* offenseFrame, GameScreenController& controller, PlaceFn place,
                  DriveFn drive, std::function<bool()> boxBallShown);

  void Show(const CustomPlayerPanel& panel);
  // Hides the panel and enables its six player buttons again.
  void Hide();
  // Hides the panel only (a play choice is being processed).
  void Withdraw();
  // The openers follow the play box: enabled while the offense decides ("Three" only when a
  // three may be called).
  void EnableOpeners(bool on, bool threeOn);

  QFrame* frame = nullptr;        // `CustomPlayFrame`
  QFrame* playerPanel = nullptr;  // `CustomPlayerPicture`
  QLabel* heading = nullptr;      // `CustomTeamLabel`
  std::array<QPushButton*, 7> playerButtons{};  // [1..6]
  std::array<QPushButton*, 6> openers{};        // by `CustomOpener`
  QCheckBox* force = nullptr;
  QCheckBox* lob = nullptr;
  QPushButton* close = nullptr;  // `CustomPlayerX`
  CaptionFitter* playersFit = nullptr;  // the player panel's captions sized to their buttons
};

}  // namespace zo::ui
