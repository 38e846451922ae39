// The game screen's command panel (see the header): its controls in their layout order.
#include "ui/game/GameScreenCommands.h"

#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <iterator>

#include "game/plays/DecisionPrompt.h"
#include "ui/game/GameScreenLook.h"
#include "ui/game/StyleSheet.h"

namespace zo::ui::game_screen {

// Builds the command controls on the screen widget and turns their clicks into signals, so no game
// command is run here. Each control's design rectangle goes to the `place` callback, which leaves
// the actual geometry to the screen. For the play buttons, what is wanted (`looks_`) is stored
// apart from what is displayed: setters change the stored look and then call `Show`, which
// combines it with the hold flag `held_`. Burn, Force 3 and Hold follow the same pattern through
// `playCallsOn_` and `ShowPlayCalls`. The Pause button keeps no state besides its own caption and
// visibility.
PlayCommandsPanel::PlayCommandsPanel(QWidget* screen, const Place& place, const std::vector<QString>& zoomCaptions)
    : QObject(screen) {
  offenseFrame_ = new QFrame(screen);
  offenseFrame_->setObjectName("OffenseFrame");
  place(offenseFrame_, 9300, 1200, 4980, 200);

  // The play buttons in two columns.
  const struct {
    PlayButton b;
    const char* name;
    const char* caption;
  } plays[] = {
      {PlayButton::Continue, "ContinueCommand", "Continue"}, {PlayButton::Computer, "ComputerCommand", "CPU"},
      {PlayButton::Shoot, "ShootCommand", "Shoot"},         {PlayButton::Drive, "DriveCommand", "Drive"},
      {PlayButton::Pass, "PASSCommand", "Pass"},            {PlayButton::Fastbreak, "FastbreakCommand", "Fastbreak"},
      {PlayButton::FreeThrow, "FreeThrowCommand", "Free Throw"},
      {PlayButton::QuickPass, "QuickPassCommand", "Q-Pass"}, {PlayButton::Timeout, "TimeoutCommand", "Timeout"},
  };
  // Counts the grid cells: even numbers fall in the left column, odd in the right, and each pair
  // moves down 480. Timeout, number 8, lands at left 9300, top 1500 + 4 * 480 = 3420.
  int index = 0;
  for (const auto& p : plays) {
    QPushButton* button = Command(screen, p.name, p.caption);
    buttons_[p.b] = button;
    looks_[p.b] = {};
    // The kind is captured by value because `p` refers to a local array that is gone by the time a
    // click arrives.
    connect(button, &QPushButton::clicked, this, [this, b = p.b] { emit PlayClicked(b); });
    place(button, 9300 + (index % 2) * 2520, 1500 + (index / 2) * 480, 2460, 420);
    ++index;
  }
  // "Replay": the game's narration so far, over the play-by-play panel.
  replay_ = Command(screen, "ReplayCommand", "Replay");
  replay_->setToolTip(" Replay The Play-By-Play. ");
  connect(replay_, &QPushButton::clicked, this, &PlayCommandsPanel::ReplayClicked);
  // The index has run on to 9 here, so Replay takes the free cell beside Timeout: left 11820, top
  // 3420. It stays out of `buttons_`, so neither a hold nor an offer of plays changes it.
  place(replay_, 9300 + (index % 2) * 2520, 1500 + (index / 2) * 480, 2460, 420);

  const int commandsTop = kCommandsTop;
  // With nine plays the grid has (9 + 1) / 2 = 5 rows, giving 1500 + 2400 + 120 = 4020. The row
  // count leaves room for Replay only while the number of plays is odd.
  static_assert(kCommandsTop == 1500 + ((std::size(plays) + 1) / 2) * 480 + 120, "the commands lie under the play buttons");
  burn_ = Command(screen, "BurnCommand", "Burn");
  connect(burn_, &QPushButton::clicked, this, &PlayCommandsPanel::BurnClicked);
  place(burn_, 9300, commandsTop, 1620, 420);
  forceThree_ = Command(screen, "Force3Command", "Force 3");
  connect(forceThree_, &QPushButton::clicked, this, &PlayCommandsPanel::ForceThreeClicked);
  place(forceThree_, 10980, commandsTop, 1620, 420);
  holdBall_ = Command(screen, "HoldBallCommand", "Hold");
  connect(holdBall_, &QPushButton::clicked, this, &PlayCommandsPanel::HoldClicked);
  place(holdBall_, 12660, commandsTop, 1620, 420);
  // "Strategy": the prompted side's strategy (the defense calls on the play box's own panel).
  strategy_ = Command(screen, "DefenseCommand", "Strategy");
  connect(strategy_, &QPushButton::clicked, this, &PlayCommandsPanel::StrategyClicked);
  place(strategy_, 9300, commandsTop + 480, 2460, 420);
  // "Box": the box score of the game so far, in the report viewer.
  box_ = Command(screen, "BoxCommand", "Box");
  box_->setToolTip(" View Boxscore. ");
  connect(box_, &QPushButton::clicked, this, &PlayCommandsPanel::BoxClicked);
  place(box_, 9300, commandsTop + 2300, 2460, 420);
  // "Cards": the compact cards of the ten players on the court.
  QPushButton* cards = Command(screen, "PbpCommand", "Cards");
  cards->setToolTip(" View Player Cards. ");
  connect(cards, &QPushButton::clicked, this, &PlayCommandsPanel::CardsClicked);
  place(cards, 11820, commandsTop + 2300, 2460, 420);

  // Pause and Start stay live while the engine runs (they only change the caption it waits on).
  pause_ = Command(screen, "PauseCommand", QString());
  // Hidden explicitly, so that showing the screen does not bring it up with an empty caption.
  pause_->hide();
  connect(pause_, &QPushButton::clicked, this, &PlayCommandsPanel::PauseClicked);
  place(pause_, 11820, commandsTop + 480, 2460, 420);

  lastShot_ = new QCheckBox("Last Shot", screen);
  lastShot_->setObjectName("LastShotCheck");
  noFouls_ = new QCheckBox("No Fouls", screen);
  noFouls_->setObjectName("NoFoulCheck");
  missFreeThrow_ = new QCheckBox("Intentionally Miss FT", screen);
  missFreeThrow_->setObjectName("IntentionalMissCheck");
  // Both states are sent whichever box was clicked. `clicked` fires on the user's action and not
  // on `setChecked`, so ticking a box from code sends nothing.
  const auto strategyBoxes = [this] { emit StrategyBoxesClicked(lastShot_->isChecked(), noFouls_->isChecked()); };
  connect(lastShot_, &QCheckBox::clicked, this, strategyBoxes);
  connect(noFouls_, &QCheckBox::clicked, this, strategyBoxes);
  place(lastShot_, 9300, commandsTop + 1000, 2400, 360);
  place(noFouls_, 11820, commandsTop + 1000, 2400, 360);
  // Not connected to a signal: its state is read through `MissFreeThrowChecked` when the free
  // throw is clicked.
  place(missFreeThrow_, 9300, commandsTop + 1400, 3300, 360);

  QPushButton* zoom = Command(screen, "ZoomCommand", "Zoom");
  zoomMenu_ = new QMenu(zoom);
  for (int item = 0; item < static_cast<int>(zoomCaptions.size()); ++item) {
    QAction* action = zoomMenu_->addAction(zoomCaptions[static_cast<std::size_t>(item)]);
    // The item's number is its position in `zoomCaptions`; the object name, the `ZoomChosen`
    // signal and `SetZoomItemEnabled` share it.
    action->setObjectName(QString("ZoomMenu%1").arg(item));
    connect(action, &QAction::triggered, this, [this, item] { emit ZoomChosen(item); });
  }
  zoom->setMenu(zoomMenu_);
  place(zoom, 9300, commandsTop + 1800, 2460, 420);
}

// The screen, as Qt parent, owns the button; the panel keeps plain pointers.
QPushButton* PlayCommandsPanel::Command(QWidget* screen, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, screen);
  button->setObjectName(name);
  return button;
}

void PlayCommandsPanel::Paint(QPushButton* b, bool green) {
  if (b != nullptr) SetStyleSheetIfChanged(b, green ? kGreen : "");
}

QPushButton* PlayCommandsPanel::Button(PlayButton b) const {
  const auto it = buttons_.find(b);
  return it == buttons_.end() ? nullptr : it->second;
}

// Starts from a null rectangle, which the first union replaces. The result is meaningful only once
// the layout has given the buttons their geometry, and it leaves Replay out.
QRect PlayCommandsPanel::PlayButtonsRect() const {
  QRect box;
  for (const auto& [kind, button] : buttons_) box |= button->geometry();
  return box;
}

bool PlayCommandsPanel::MissFreeThrowChecked() const { return missFreeThrow_->isChecked(); }

// The one place where a stored look reaches the widget. A held button is shown disabled and plain,
// but its look is untouched, so calling this again after the hold restores it.
void PlayCommandsPanel::Show(PlayButton b) {
  QPushButton* button = Button(b);
  if (button == nullptr) return;
  const Look& look = looks_[b];
  button->setEnabled(look.enabled && !held_);
  Paint(button, look.green && !held_);
}

void PlayCommandsPanel::OfferPlays(const std::function<bool(PlayButton)>& offered, bool markGreen) {
  for (auto& [b, button] : buttons_) {
    const bool on = offered(b);
    // Replaces the whole look, so a green mark from an earlier decision does not survive. A play
    // that is not offered is never green here, even with `markGreen`.
    looks_[b] = {on, on && markGreen};
    Show(b);
  }
}

// Relies on the constructor having made these five buttons, as the pointers are not checked. The
// other four keep the captions they were built with.
void PlayCommandsPanel::ShowCaptions(const DecisionPrompt& prompt) {
  const auto q = [](const std::string& text) { return QString::fromStdString(text); };
  Button(PlayButton::Shoot)->setText(q(prompt.shootCaption));
  Button(PlayButton::Drive)->setText(q(prompt.driveCaption));
  Button(PlayButton::Pass)->setText(q(prompt.passCaption));
  Button(PlayButton::FreeThrow)->setText(q(prompt.freeThrowCaption));
  Button(PlayButton::Continue)->setText(q(prompt.continueCaption));
}

// Independent of `held_`: a hold leaves Strategy as it is set, and the screen ignores its click
// while the engine runs.
void PlayCommandsPanel::SetStrategyEnabled(bool on) { strategy_->setEnabled(on); }

// `item` must be a valid menu position, since `at` does no recovery for one out of range.
void PlayCommandsPanel::SetZoomItemEnabled(int item, bool on) { zoomMenu_->actions().at(item)->setEnabled(on); }

// Changes only the enabling; the green mark stays as stored. During a hold the new setting is kept
// and appears when the hold ends.
void PlayCommandsPanel::SetPlayButtonEnabled(PlayButton b, bool on) {
  if (Button(b) == nullptr) return;
  looks_[b].enabled = on;
  Show(b);
}

// Answers from the stored look, so it can be true while the held widget is disabled. `find` is
// used because `operator[]` would insert and cannot be called in a const method.
bool PlayCommandsPanel::PlayButtonEnabled(PlayButton b) const {
  const auto it = looks_.find(b);
  return Button(b) != nullptr && it != looks_.end() && it->second.enabled;
}

// Marks the button without looking at its enabling, unlike `ColorPlayButtons`.
void PlayCommandsPanel::SetPlayButtonGreen(PlayButton b) {
  if (Button(b) == nullptr) return;
  looks_[b].green = true;
  Show(b);
}

void PlayCommandsPanel::ColorPlayButtons(bool markEnabled) {
  for (auto& [b, button] : buttons_) {
    looks_[b].green = markEnabled && looks_[b].enabled;
    Show(b);
  }
}

void PlayCommandsPanel::GrayPlayButtons() {
  for (auto& [b, button] : buttons_) {
    looks_[b].green = false;
    Show(b);
  }
}

// Passing false clears the stored enabling, so a later true brings nothing back; `OfferPlays` or
// `SetPlayButtonEnabled` has to turn the buttons on again.
void PlayCommandsPanel::KeepPlayButtonsOnlyIf(bool on) {
  for (auto& [b, button] : buttons_) {
    looks_[b].enabled = on && looks_[b].enabled;
    Show(b);
  }
}

void PlayCommandsPanel::HoldPlays(bool held) {
  if (held == held_) return;
  // Must be set before the refresh below, because `Show` and `ShowPlayCalls` both read it.
  held_ = held;
  for (auto& [b, button] : buttons_) Show(b);
  ShowPlayCalls();
}

void PlayCommandsPanel::SetPlayCallsEnabled(bool on) {
  playCallsOn_ = on;
  ShowPlayCalls();
}

// Both conditions must hold, so ending a hold does not enable these three while `playCallsOn_` is
// false.
void PlayCommandsPanel::ShowPlayCalls() {
  for (QPushButton* call : {burn_, forceThree_, holdBall_}) call->setEnabled(playCallsOn_ && !held_);
}

void PlayCommandsPanel::ShowStart() {
  pause_->setText("Start");
  pause_->setStyleSheet(kGreen);
  pause_->show();
}

// Start and Pause are one button told apart by caption, so changing the text "Start" means
// changing it here too. `isVisible` is also false while the window itself is not shown.
bool PlayCommandsPanel::StartShown() const { return pause_->isVisible() && pause_->text() == "Start"; }

void PlayCommandsPanel::ShowPause() {
  pause_->setText("Pause");
  pause_->setStyleSheet(kRed);
  pause_->show();
}

void PlayCommandsPanel::HidePause() { pause_->hide(); }

std::string PlayCommandsPanel::PauseCaption() const { return pause_->text().toStdString(); }

bool PlayCommandsPanel::PauseVisible() const { return pause_->isVisible(); }

// Leaves visibility alone: a hidden button stays hidden with its new caption.
void PlayCommandsPanel::SetPauseCaption(const QString& caption, bool green) {
  pause_->setText(caption);
  pause_->setStyleSheet(green ? kGreen : "");
}

}  // namespace zo::ui::game_screen
