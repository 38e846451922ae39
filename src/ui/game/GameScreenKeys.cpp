// The game screen's keys and the drag on the Match tab's defender list.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "session/Session.h"
#include "session/GameAccess.h"
#include "ui/game/GameDisplayWidgets.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameScreenCommands.h"
#include "ui/app/Desktop.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameScreenMenus.h"
#include "ui/game/GamePopups.h"
#include "ui/teams/CompactCardsWindow.h"
#include "ui/teams/PlayerCardWindow.h"
#include "game/plays/TeamStrategy.h"
#include "ui/game/TeamStrategyWindow.h"
#include "ui/game/ManualEntryPanel.h"
#include "ui/game/PlayBoxPanels.h"

namespace zo::ui {

namespace {

// A button counts as offered when it is enabled and painted green.
bool Green(const QPushButton* b) {
  // The colour is found by searching the style sheet text, so a play button counts as offered just
  // when its sheet spells this green exactly so. A null or hidden button gives false.
  return b != nullptr && b->isVisible() && b->isEnabled() && b->styleSheet().contains("rgb(0, 192, 0)");
}

// Reduces a key event to one character, with 0 for a key that play does not use. Letters come from
// the event's text and not its key code, so they keep the case typed: Shift+S gives 'S' and S
// alone gives 's'. A letter outside ASCII, such as an accented e, gives 0.
char KeyOf(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnterKey;
    case Qt::Key_Space: return kSpaceKey;
    default: break;
  }
  const QString text = e->text();
  if (text.size() == 1 && text.at(0).isLetter() && text.at(0).unicode() < 128) return text.at(0).toLatin1();
  return 0;
}

}  // namespace

// Returns true when the key was used, so that the callers can leave any other key to Qt. Nothing
// is done while the engine runs or once the screen is closed.
bool GameScreen::PlayKey(QKeyEvent* e) {
  const char key = KeyOf(e);
  if (key == 0 || engineRunning_ || closed_) return false;
  OfferedKeys offered;
  for (const auto& [b, button] : commands_->PlayButtons())
    if (Green(button)) offered.Offer(b);
  // Enter or space runs a complete manual entry, unless the key is meant for the Continue,
  // CPU or Free Throw button that has the focus.
  const QWidget* focused = QApplication::focusWidget();
  const bool buttonFocused = focused != nullptr && (focused == Button(PlayButton::Continue) ||
                                                    focused == Button(PlayButton::Computer) ||
                                                    focused == Button(PlayButton::FreeThrow));
  // A manual entry that is ready to go is handled before the controller is asked, and returns at
  // once, so one press cannot both run the entry and click a play button.
  if ((key == kEnterKey || key == kSpaceKey) && manualPanel_->Shown() && !buttonFocused &&
      manualEntry_->Model().goEnabled) {
    Drive([this] { manualEntry_->KeyGo(); });
    manualPanel_->Apply();
    return true;
  }
  const QPushButton* ok = playBox_->defenseOk;
  // The defense OK button is marked with a brighter green than the play buttons, so Green() would
  // not recognise it and it has its own test.
  offered.defenseOkOffered = playBox_->defenseFrame->isVisible() && ok->isEnabled() &&
                             ok->styleSheet().contains("rgb(0, 255, 0)");
  // The actions are settled from what was offered when the key came. They are then clicked in
  // order, and a target's enabled state is read again just before its click, because an earlier
  // click may have changed it.
  const std::vector<KeyAction> actions = controller_.KeyActions(key, offered);
  for (const KeyAction action : actions) {
    QPushButton* target = nullptr;
    switch (action) {
      case KeyAction::DefenseOk: target = playBox_->defenseOk; break;
      case KeyAction::Shoot: target = Button(PlayButton::Shoot); break;
      case KeyAction::Drive: target = Button(PlayButton::Drive); break;
      case KeyAction::Pass: target = Button(PlayButton::Pass); break;
      case KeyAction::Fastbreak: target = Button(PlayButton::Fastbreak); break;
      case KeyAction::FreeThrow: target = Button(PlayButton::FreeThrow); break;
      case KeyAction::Continue: target = Button(PlayButton::Continue); break;
      case KeyAction::Computer: target = Button(PlayButton::Computer); break;
      case KeyAction::Box:
        // Box and Replay are clicked here and leave target null, so the shared click after the
        // switch passes them by.
        if (QPushButton* box = commands_->BoxButton(); box->isEnabled()) box->click();
        break;
      case KeyAction::Replay:
        if (QPushButton* replay = commands_->ReplayButton(); replay->isEnabled()) replay->click();
        break;
    }
    if (target != nullptr && target->isEnabled()) target->click();
  }
  // A key with an action counts as used even if its button turned out to be disabled.
  return !actions.empty();
}

void GameScreen::CourtPlayerClicked(bool offense, int k) {
  std::optional<CourtLabelPlayer> player = controller_.CourtLabelClicked(offense, k);
  if (!player) return;
  // The full court's jump-ball formation draws each side's five by position, not by matchup.
  if (const auto drawn = JumpFormationMarker(s_.game.GameState.view(), Court()->FullCourtShown(), offense, k)) {
    // The side, position and slot are replaced together, so the card opened is that of the man
    // drawn at the marker.
    player->side = drawn->side;
    player->position = drawn->position;
    player->slot = OnCourt(s_, drawn->side, drawn->position);
  }
  // A slot of zero or less opens no card.
  if (player->slot <= 0) return;
  ui::OpenPlayerCard(this, s_, desktop_, player->side, player->slot);
  // The display is refreshed only once its tabs and both box panels, kept at 1 and 2, exist.
  if (display_ != nullptr && display_->tabs != nullptr && display_->boxPanels[1] != nullptr && display_->boxPanels[2] != nullptr)
    display_->Refresh(s_);
}

void GameScreen::CourtPictureClicked(Qt::MouseButton button) {
  // Other mouse buttons are dropped here, since the controller is told only left or not left.
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  switch (controller_.CourtPictureClicked(button == Qt::LeftButton)) {
    case GameScreenController::CardsAnswer::Show:
      ShowCompactCardsInLastMode(this, s_, desktop_, controller_.CardsSide());
      break;
    case GameScreenController::CardsAnswer::OptionsMenu:
      FindOrCreateGameMenu(this, "OptionsMenu", "Options")->popup(QCursor::pos());
      break;
    case GameScreenController::CardsAnswer::Beep: desktop_.Beep(); break;
    case GameScreenController::CardsAnswer::Ignore: break;
  }
}

void GameScreen::keyPressEvent(QKeyEvent* e) {
  if (!ready_ || !PlayKey(e)) QWidget::keyPressEvent(e);
}

// Returning true swallows the event. The order matters: the lent-session check comes first, so
// that neither the key handling nor the defender drag below reaches the controller during that
// time.
bool GameScreen::eventFilter(QObject* watched, QEvent* e) {
  // While the post-game update's thread has the session, the window's input is ignored (the
  // pop-ups and panels read the session); closing stays live.
  if (sessionLent_) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd: {
        // Only widgets of this window are blocked. Other top-level windows, and watched objects
        // that are not widgets, go on to the checks below.
        const auto* w = qobject_cast<const QWidget*>(watched);
        if (w != nullptr && w->window() == this) return true;
        break;
      }
      default: break;
    }
  }
  // The player list would otherwise take the keys itself while it has the focus. A key that
  // PlayKey does not use returns false and still reaches the list.
  if (watched == playBox_->playerChoiceList && e->type() == QEvent::KeyPress)
    return PlayKey(static_cast<QKeyEvent*>(e));
  QListWidget* defenders = display_->tabs->DefenseList();
  // The viewport is compared, not the list, because an item view gets its mouse events there and
  // indexAt takes viewport coordinates. A press on row 2 released on row 4 reports 2, then 4, and
  // a point below the last row reports -1. The events are not swallowed, so the list still does
  // its own selecting.
  if (watched == defenders->viewport() && !engineRunning_) {
    if (e->type() == QEvent::MouseButtonPress) {
      const QModelIndex index = defenders->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      controller_.MatchupPressed(index.isValid() ? index.row() : -1);
    } else if (e->type() == QEvent::MouseButtonRelease) {
      const QModelIndex index = defenders->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      controller_.MatchupReleased(index.isValid() ? index.row() : -1);
    }
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace zo::ui
