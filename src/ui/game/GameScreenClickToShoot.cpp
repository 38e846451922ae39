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

namespace zo::ui {

bool GameScreen::ClickToShootShown() const { return clickToShoot_ != nullptr && clickToShoot_->isVisible(); }

bool GameScreen::WaitForShotClick(int position, int side) {
  if (court_ == nullptr || closed_) return false;
  if (clickToShoot_ == nullptr) {
    clickToShoot_ = new QPushButton(QStringLiteral(" Shoot"), court_);
    clickToShoot_->setObjectName(QStringLiteral("ClickToShootCommand"));
    clickToShoot_->setFocusPolicy(Qt::StrongFocus);
    clickToShoot_->installEventFilter(this);
    connect(clickToShoot_, &QPushButton::clicked, this, [this] {
      if (!clickToShoot_->isVisible()) return;
      if (popups_ != nullptr) popups_->CloseCard();
      clickToShoot_->hide();
    });
  }
  // The window is disabled while a play is shown; the wait takes clicks.
  const bool wasEnabled = isEnabled();
  setEnabled(true);
  unsetCursor();
  QPushButton* b = clickToShoot_;
  b->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);"));
  b->setText(QStringLiteral(" Shoot").trimmed());
  b->adjustSize();
  b->move(court_->width() / 2 - b->width() / 2, court_->height() - static_cast<int>(b->height() * 1.05));
  b->setEnabled(true);
  b->setDefault(true);
  b->show();
  b->raise();
  b->setFocus();
  if (Setup(s_).ShooterCard == 1 && popups_ != nullptr) popups_->DisplayMouseOverPicture(position, side, true);
  pacer_.WaitWhile([this] { return !closed_ && clickToShoot_->isVisible(); });
  if (closed_) return false;
  b->hide();
  setCursor(Qt::WaitCursor);
  setEnabled(wasEnabled);
  // The wait ended by the window closing or the program quitting: no shot taken, no tip.
  if (pacer_.Cancelled()) return false;

  if (ShotTipDue(s_.settings)) {
    MarkShotTipShown(s_.settings);
    try {
      SaveSetup(s_.settings, s_.league);
    } catch (const FileError& e) {
      desktop_.Tell(this, QString::fromStdString("The settings could not be saved: " + std::string(e.what())),
                    QStringLiteral("Settings"));
    }
    desktop_.Tell(this, QString::fromUtf8(kShotTipText), QString::fromUtf8(kShotTipTitle));
  }
  return !closed_;
}

}  // namespace zo::ui
