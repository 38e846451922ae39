/*
 * Builds the custom play frame and the player panel, and passes their clicks to the controller
 * through the `drive` callback. An opener click reports which opener was pressed, and a player
 * click reports the button number with the state of the two check boxes. `Show` fills and raises
 * the player panel, which stays hidden until then. The enabled state of the player buttons
 * outlasts a call: `Show` only switches buttons off, and `Hide` is what switches them back on.
 */
#include "ui/game/CustomPlayPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>

#include "game/GameScreenController.h"
#include "ui/game/CaptionFit.h"

namespace zo::ui {

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

CustomPlayPanel::CustomPlayPanel(QWidget* screen, QWidget* offenseFrame, GameScreenController& controller,
                                 PlaceFn place, DriveFn drive, std::function<bool()> boxBallShown)
    : QObject(screen) {
  frame = new QFrame(offenseFrame);
  frame->setObjectName("CustomPlayFrame");
  frame->setFrameShape(QFrame::Box);
  place(frame, 4860, 460, 1420, 1190);
  auto* title = new QLabel("Custom", frame);
  title->setObjectName("CustomPlayLabel");
  title->setAlignment(Qt::AlignCenter);
  place(title, 20, 10, 1380, 230);
  static const std::array<const char*, 6> names = {"CustomDriveCommand",   "CustomGoToCommand",
                                                   "CustomInsideCommand",  "CustomOutsideCommand",
                                                   "CustomThreeCommand",   "CustomPickAndCommand"};
  // The index is at once the `CustomOpener` value, the place in `names` and the grid cell, so all
  // three must keep the same order. Cells run two to a row: i = 3 gives column 1, row 1, placed at
  // 20 + 695 = 715 and 250 + 310 = 560.
  for (int i = 0; i < 6; ++i) {
    const auto opener = static_cast<CustomOpener>(i);
    auto* button = new QPushButton(Q(std::string(CustomOpenerCaption(opener))), frame);
    button->setObjectName(names[static_cast<std::size_t>(i)]);
    openers[static_cast<std::size_t>(i)] = button;
    place(button, 20 + (i % 2) * 695, 250 + (i / 2) * 310, 680, 300);
    connect(button, &QPushButton::clicked, this, [&controller, drive, opener, boxBallShown] {
      // `boxBallShown` is asked when `drive` runs the action, not when the lambda is made. The
      // controller is held by reference and must outlive these connections.
      drive([&controller, opener, boxBallShown] { controller.CustomOpenerClicked(opener, boxBallShown()); });
    });
  }

  playerPanel = new QFrame(screen);
  playerPanel->setObjectName("CustomPlayerPicture");
  playerPanel->setFrameShape(QFrame::Box);
  playerPanel->setAutoFillBackground(true);
  playerPanel->hide();
  place(playerPanel, 9300, 6200, 4980, 2700);
  heading = new QLabel(playerPanel);
  heading->setObjectName("CustomTeamLabel");
  place(heading, 60, 40, 4400, 300);
  close = new QPushButton("X", playerPanel);
  close->setObjectName("CustomPlayerX");
  place(close, 4560, 30, 360, 300);
  connect(close, &QPushButton::clicked, this, [this] { Hide(); });
  // Counts from 1 to match the numbers the controller receives; slot 0 of `playerButtons` stays
  // null, so loops over it must skip it.
  for (int k = 1; k <= 6; ++k) {
    auto* button = new QPushButton(k == 6 ? "Computer Choose Player" : "", playerPanel);
    button->setObjectName(QString("CustomPlayerCommand%1").arg(k));
    button->setStyleSheet("text-align: left; padding-left: 4px;");
    playerButtons[static_cast<std::size_t>(k)] = button;
    connect(button, &QPushButton::clicked, this, [this, &controller, drive, k] {
      // The ticks are copied before `drive` is called, because a `Show` during the action would
      // clear both boxes. The boxes are created after this loop, but they are only read on a
      // click.
      const bool lobTicked = lob->isChecked(), forceTicked = force->isChecked();
      drive([&controller, k, lobTicked, forceTicked] { controller.CustomPlayerClicked(k, lobTicked, forceTicked); });
    });
    place(button, 60, 360 + (k - 1) * 380, 3800, 360);
  }
  force = new QCheckBox("Force", playerPanel);
  force->setObjectName("ForceToPlayerCheck");
  lob = new QCheckBox("Lob", playerPanel);
  lob->setObjectName("AlleyOopCheck");
  place(force, 3950, 360, 980, 300);
  place(lob, 3950, 700, 980, 300);
  // The captions sized to the buttons the layout gives them.
  auto* openersFit = new CaptionFitter(frame);
  openersFit->Add(title);
  for (QPushButton* button : openers) openersFit->Add(button);
  playersFit = new CaptionFitter(playerPanel);
  for (QWidget* control : std::initializer_list<QWidget*>{heading, close, force, lob}) playersFit->Add(control);
  for (int k = 1; k <= 6; ++k) playersFit->Add(playerButtons[static_cast<std::size_t>(k)]);
}

void CustomPlayPanel::Show(const CustomPlayerPanel& panel) {
  heading->setText(Q(panel.heading));
  for (int k = 1; k <= 6; ++k) {
    QPushButton* button = playerButtons[static_cast<std::size_t>(k)];
    // Button 6 keeps the fixed caption from the constructor.
    if (k <= 5) button->setText(Q(panel.captions[static_cast<std::size_t>(k)]));
    if (panel.disable[static_cast<std::size_t>(k)]) button->setEnabled(false);
  }
  force->setVisible(panel.forceBoxShown);
  lob->setVisible(panel.lobBoxShown);
  force->setChecked(false);
  lob->setChecked(false);
  // Fitting has to follow the new texts, since it works on the captions just set.
  playersFit->Fit();
  playerPanel->show();
  playerPanel->raise();
}

void CustomPlayPanel::Hide() {
  playerPanel->hide();
  for (int k = 1; k <= 6; ++k) playerButtons[static_cast<std::size_t>(k)]->setEnabled(true);
}

// Unlike `Hide`, leaves disabled player buttons disabled.
void CustomPlayPanel::Withdraw() { playerPanel->hide(); }

void CustomPlayPanel::EnableOpeners(bool on, bool threeOn) {
  for (int i = 0; i < 6; ++i)
    openers[static_cast<std::size_t>(i)]->setEnabled(on && (i != static_cast<int>(CustomOpener::Three) || threeOn));
}

}  // namespace zo::ui
