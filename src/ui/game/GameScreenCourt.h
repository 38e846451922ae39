#pragma once
// The game screen's court panel: the court scene (`CourtWidget`), the labels drawn on it (each
// side's pace, the dead-ball notice, the defence), the two key pictures beside the play
// commands, and the click-to-shoot button at the court's foot. It builds them on the screen,
// shows the models the screen gives it, and reports the clicks on the court as signals.
#include <QObject>
#include <array>
#include <functional>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

namespace zo {
struct DeadBallNotice;
struct DefenseLabelView;
struct PaceLabel;
}

namespace zo::ui {
class CourtWidget;
}

namespace zo::ui::game_screen {

class CourtPanel : public QObject {
  Q_OBJECT
 public:
  // `busy`: the engine runs, and a press on the court is left to the court.
  CourtPanel(QWidget* screen, std::function<bool()> busy);

  CourtWidget* Court() const { return court_; }
  QLabel* Pace(int side) const { return pace_[static_cast<std::size_t>(side - 1)]; }
  QLabel* Deadball() const { return deadball_; }
  QLabel* Defense() const { return defense_; }
  QLabel* KeyPicture() const { return keyPicture_; }
  QLabel* ExtraKeyPicture() const { return extraKeyPicture_; }

  // A side's pace, either side of the court's centre line, near its top.
  void ShowPace(int side, const zo::PaceLabel& pace);
  // The dead-ball or inbound notice, at the top of the court between the pace labels.
  void ShowDeadBallNotice(const DeadBallNotice& notice);
  // The defending side's defence, in its corner of the court.
  void ShowDefense(const DefenseLabelView& view);
  // A key picture (`extra`: the second one) at its rectangle in twips, shown when `shown` and
  // there is a picture.
  void ShowPicture(bool extra, const QPixmap& pixmap, int left, int top, int width, int height, bool shown);

  // The click-to-shoot button: made on the court at its first wait, then shown green and
  // focused at the court's foot until it is clicked or a shoot key is pressed on it.
  QPushButton* ShootButton() const { return shoot_; }
  void MakeShootButton();
  void OfferShot();
  bool ShotOffered() const;
  void HideShootButton();

 signals:
  void DefenseLabelClicked();
  // A left click on the offense's marker k, or on the marker of the defender of position k.
  void PlayerMarkerClicked(bool offense, int k);
  // A press on the court picture away from the players.
  void PictureClicked(Qt::MouseButton button);
  // The click-to-shoot button taken (clicked, or space, Enter or Esc on it).
  void ShotTaken();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::function<bool()> busy_;
  CourtWidget* court_ = nullptr;
  std::array<QLabel*, 2> pace_{};
  QLabel* deadball_ = nullptr;
  QLabel* defense_ = nullptr;
  QLabel* keyPicture_ = nullptr;       // the ball handler, point guard or a logo (jump balls: the visitor's jumper)
  QLabel* extraKeyPicture_ = nullptr;  // a logo or the uniform (jump balls: the home team's jumper)
  QPushButton* shoot_ = nullptr;       // on the court, shown only during the wait
};

}  // namespace zo::ui::game_screen
