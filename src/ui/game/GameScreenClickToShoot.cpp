// The game screen's click-to-shoot wait before a shot on the full court, with its one-time tip.
#include <QPushButton>

#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "game/animation/FullCourtLine.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GamePopups.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameScreenCourt.h"

namespace zo::ui {

bool GameScreen::ClickToShootShown() const { return courtPanel_ != nullptr && courtPanel_->ShotOffered(); }

QPushButton* GameScreen::ClickToShootButton() const { return courtPanel_ != nullptr ? courtPanel_->ShootButton() : nullptr; }

bool GameScreen::WaitForShotClick(int position, int side) {
  if (Court() == nullptr || closed_) return false;
  courtPanel_->MakeShootButton();
  // The window is disabled while a play is shown; the wait takes clicks.
  const bool wasEnabled = isEnabled();
  setEnabled(true);
  unsetCursor();
  courtPanel_->OfferShot();
  if (Setup(s_).ShooterCard == 1 && popups_ != nullptr) popups_->DisplayMouseOverPicture(position, side, true);
  pacer_.WaitWhile([this] { return !closed_ && courtPanel_->ShotOffered(); });
  if (closed_) return false;
  courtPanel_->HideShootButton();
  setCursor(Qt::WaitCursor);
  setEnabled(wasEnabled);
  // The wait ended by the window closing or the program quitting: no shot taken, no tip.
  if (pacer_.Cancelled()) return false;

  if (ShotTipDue(s_.settings)) {
    MarkShotTipShown(s_.settings);
    try {
      SaveSetup(s_.settings, s_.league);
    } catch (const FileError& e) {
      desktop_.TellWithoutWaiting(this, QString::fromStdString("The settings could not be saved: " + std::string(e.what())),
                                  QStringLiteral("Settings"), Desktop::Icon::Critical);
    }
    // Not a box that waits: its loop would run the rest of the game (the host's plays, the next
    // shot's wait, the game's end) nested inside it.
    desktop_.TellWithoutWaiting(this, QString::fromUtf8(kShotTipText), QString::fromUtf8(kShotTipTitle),
                                Desktop::Icon::Information);
  }
  return !closed_;
}

}  // namespace zo::ui
