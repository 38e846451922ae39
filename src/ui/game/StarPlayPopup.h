#pragma once
// The star-play pop-up (`ZoStarPlayer`): the star's photo (or the stock picture of his
// position), his name in reversed team colours, the star text and a colour bar, and "Ok". Shown
// modally after a play's lines; its one-second timer closes it after the "Notables Pop-up
// Pause" seconds, and it reopens where it was last closed (kept in twips in the settings,
// converted by the screen's logical DPI and held on the screen). The rules are core's
// (game/StarPlayPopup.h).
#include <QDialog>
#include <functional>
#include <string>

#include "narration/StarPlayPopup.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class StarPlayPopup : public QDialog {
  Q_OBJECT
 public:
  StarPlayPopup(Session& s, Desktop& desktop, QWidget* parent = nullptr);

  // Fills the pop-up for the play's star, shows it modally and returns once it has closed.
  void ShowModal();
  // The activation steps without the modal wait: fills, places, shows and starts the timer.
  void Activate();
  // The one closing: the place saved with the settings, the timer stopped, the pop-up hidden.
  void ClickOkButton();
  // One tick of the one-second timer.
  void TimerTick();

  const StarPlayPopupView& View() const { return view_; }
  int Seconds() const { return countdown_.Seconds(); }
  // What failed when the settings were last written ("" when they were saved).
  const std::string& SaveProblem() const { return saveProblem_; }
  // The pixels of `twips` on this window's screen, and back.
  int Pixels(double twips) const;
  double Twips(int pixels) const;

  QLabel* image = nullptr;      // `StarPlayerImage`
  QLabel* nameLabel = nullptr;  // `NameLabel`
  QLabel* textLabel = nullptr;  // `TextLabel`
  QFrame* bar = nullptr;        // `Shape1`
  QPushButton* ok = nullptr;    // `OkCommand`
  QTimer* timer = nullptr;      // `Timer1`
  // Asked at each tick: false closes the pop-up at once, without saving its place (the game
  // screen closing).
  std::function<bool()> StillWanted;

 protected:
  // Esc presses "Ok".
  void reject() override;
  // The window frame's close: refused with a beep during an internet game, else the pop-up
  // goes without saving its place.
  void closeEvent(QCloseEvent* e) override;

 private:
  void Fill();
  void PlaceOnScreen();
  void LayOut();

  Session& s_;
  Desktop& desktop_;
  StarPlayPopupView view_;
  StarPlayCountdown countdown_;
  std::string saveProblem_;
};

}  // namespace zo::ui
