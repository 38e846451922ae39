// The game screen's court panel (see the header).
#include "ui/game/GameScreenCourt.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "data/NumText.h"
#include "game/GameDisplay.h"
#include "ui/app/HeldKeys.h"
#include "ui/app/TeamColor.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/StyleSheet.h"

namespace zo::ui::game_screen {

CourtPanel::CourtPanel(QWidget* screen, std::function<bool()> busy) : QObject(screen), busy_(std::move(busy)) {
  // The court scene: laid over the court picture by the layout.
  court_ = new CourtWidget(screen);
  HeldKeys::Watch();  // the Shoot button takes no held key
  court_->installEventFilter(this);  // a click on the court opens the compact cards
  // The labels drawn on the court by every refresh.
  for (int side = 1; side <= 2; ++side) {
    QLabel*& pace = pace_[static_cast<std::size_t>(side - 1)];
    pace = new QLabel(court_);
    pace->setObjectName(QString("PaceLabel%1").arg(side));
    pace->hide();
  }
  deadball_ = new QLabel(court_);
  deadball_->setObjectName("DeadballLabel");
  deadball_->hide();
  defense_ = new QLabel(court_);
  defense_->setObjectName("DefenseLabel");
  defense_->setCursor(Qt::PointingHandCursor);
  defense_->installEventFilter(this);  // a click opens the team strategy window
  defense_->hide();
  keyPicture_ = new QLabel(screen);
  keyPicture_->setObjectName("KeyPlayerImage");
  extraKeyPicture_ = new QLabel(screen);
  extraKeyPicture_->setObjectName("ExtraKeyPlayerImage");
  for (QLabel* l : {keyPicture_, extraKeyPicture_}) {
    l->setScaledContents(true);
    l->hide();
  }
  for (QLabel* l : {pace_[0], pace_[1], deadball_, defense_}) {
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
  }
}

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

void Colors(QLabel* label, const TeamColors& c) {
  SetStyleSheetIfChanged(label, QStringLiteral("background-color: %1; color: %2; padding: 0 3px;")
                                    .arg(CssColor(c.back), CssColor(c.fore)));
}

}  // namespace

void CourtPanel::ShowPace(int side, const zo::PaceLabel& pace) {
  const int courtWidth = court_->width(), courtHeight = court_->height();
  QLabel* label = Pace(side);
  label->setText(Text(pace.text));
  label->setToolTip(Text(pace.tip));
  Colors(label, pace.colors);
  label->adjustSize();
  const int top = static_cast<int>(CInt(courtHeight * 0.05));
  const int left = side == 1 ? static_cast<int>(CInt(courtWidth * 0.495 - label->width()))
                             : static_cast<int>(CInt(courtWidth * 0.505));
  label->move(left, top);
  label->setVisible(pace.shown);
  label->raise();
}

void CourtPanel::ShowDeadBallNotice(const DeadBallNotice& notice) {
  if (!notice.shown) {
    deadball_->hide();
    return;
  }
  deadball_->setText(Text(notice.caption));
  Colors(deadball_, notice.colors);
  deadball_->adjustSize();
  deadball_->move((court_->width() - deadball_->width()) / 2,
                  static_cast<int>(CInt(court_->height() * 0.05)) + pace_[0]->height() + 4);
  deadball_->show();
  deadball_->raise();
}

void CourtPanel::ShowDefense(const DefenseLabelView& view) {
  if (!view.keepCaption) {
    defense_->setText(Text(view.caption));
    Colors(defense_, view.colors);
    defense_->adjustSize();
  }
  const int courtWidth = court_->width(), courtHeight = court_->height();
  const int margin = std::max(3, courtWidth / 240);
  defense_->move(view.bottomRight ? courtWidth - defense_->width() - margin : margin,
                 courtHeight - defense_->height() - margin);
  defense_->setVisible(!defense_->text().isEmpty());
  defense_->raise();
}

void CourtPanel::ShowPicture(bool extra, const QPixmap& pixmap, int left, int top, int width, int height, bool shown) {
  constexpr int kTwips = 15;
  QLabel* label = extra ? extraKeyPicture_ : keyPicture_;
  label->setGeometry(left / kTwips, top / kTwips, std::max(1, width / kTwips), std::max(1, height / kTwips));
  label->setPixmap(pixmap);
  label->setVisible(shown && !pixmap.isNull());
  if (label->isVisible()) label->raise();
}

void CourtPanel::MakeShootButton() {
  if (shoot_ != nullptr) return;
  shoot_ = new QPushButton(QStringLiteral(" Shoot"), court_);
  shoot_->setObjectName(QStringLiteral("ClickToShootCommand"));
  shoot_->setFocusPolicy(Qt::StrongFocus);
  shoot_->installEventFilter(this);
  connect(shoot_, &QPushButton::clicked, this, [this] {
    if (!shoot_->isVisible()) return;
    emit ShotTaken();
    shoot_->hide();
  });
}

void CourtPanel::OfferShot() {
  QPushButton* b = shoot_;
  b->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);"));
  b->setText(QStringLiteral(" Shoot").trimmed());
  b->adjustSize();
  b->move(court_->width() / 2 - b->width() / 2, court_->height() - static_cast<int>(b->height() * 1.05));
  b->setEnabled(true);
  b->setDefault(true);
  b->show();
  b->raise();
  b->setFocus();
}

bool CourtPanel::ShotOffered() const { return shoot_ != nullptr && shoot_->isVisible(); }

void CourtPanel::HideShootButton() { shoot_->hide(); }

bool CourtPanel::eventFilter(QObject* watched, QEvent* e) {
  // Space, Enter and Esc on the click-to-shoot button act as its click; a key held down since
  // before the button came (one that closed a message) repeats, in either of the window
  // system's ways, and is not a click.
  if (watched == shoot_ && e->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(e);
    const int key = press->key();
    const bool shootKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    if (shootKey && !HeldKeys::IsRepeat(*press) && shoot_->isVisible() && shoot_->isEnabled() && shoot_->styleSheet().contains("rgb(0, 255, 0)")) {
      shoot_->hide();
      emit ShotTaken();
    }
    if (shootKey) return true;
  }
  if (watched == defense_) {
    if (e->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(watched, e);
    emit DefenseLabelClicked();
    return true;
  }
  if (watched == court_) {
    if (e->type() != QEvent::MouseButtonPress || busy_()) return QObject::eventFilter(watched, e);
    // A press on a label over the court (a player, the defense) is that label's: it reaches the
    // court only when the label does not take it.
    const auto* press = static_cast<QMouseEvent*>(e);
    if (court_->childAt(press->position().toPoint()) != nullptr) return QObject::eventFilter(watched, e);
    // A player's marker drawn on the court takes the left click as his label would: his card.
    if (const std::optional<CourtPlayerHit> hit = court_->PlayerAt(press->position());
        press->button() == Qt::LeftButton && hit && hit->item != CourtItem::PlayerImage) {
      emit PlayerMarkerClicked(hit->item == CourtItem::Olab, hit->index);
      return true;
    }
    emit PictureClicked(press->button());
    return true;
  }
  return QObject::eventFilter(watched, e);
}

}  // namespace zo::ui::game_screen
