// The game screen's star-play pop-up: made at its first showing and kept, shown modally after a
// play's lines; the play's display goes on once it has closed.
#include "ui/game/GameScreen.h"
#include "ui/game/StarPlayPopup.h"

namespace zo::ui {

bool GameScreen::ShowStarPlayPopup(Session&) {
  // A screen that is closing or hidden shows no pop-up (nobody would close it).
  if (closed_ || closePending_ || pacer_.Cancelled() || !isVisible()) return false;
  auto* popup = findChild<StarPlayPopup*>("ZoStarPlayer", Qt::FindDirectChildrenOnly);
  if (popup == nullptr) {
    popup = new StarPlayPopup(s_, desktop_, this);
    popup->StillWanted = [this] { return !closed_ && !closePending_ && !pacer_.Cancelled(); };
  }
  popup->ShowModal();
  return true;
}

}  // namespace zo::ui
