#include "ui/game/StarPlayPopup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/HeldKeys.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/StyleSheet.h"

namespace zo::ui {

namespace {

QString ColorName(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name(); }

}  // namespace

StarPlayPopup::StarPlayPopup(Session& s, Desktop& desktop, QWidget* parent) : QDialog(parent), s_(s), desktop_(desktop) {
  setObjectName("ZoStarPlayer");
  setModal(true);
  HeldKeys::GuardWindow(this);  // it opens by itself, over a key the coach may be holding
  const QIcon icon = QApplication::windowIcon();
  setWindowIcon(!icon.isNull() || parent == nullptr ? icon : parent->windowIcon());
  image = new QLabel(this);
  image->setObjectName("StarPlayerImage");
  image->setScaledContents(true);
  image->hide();
  nameLabel = new QLabel(this);
  nameLabel->setObjectName("NameLabel");
  nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  textLabel = new QLabel(this);
  textLabel->setObjectName("TextLabel");
  textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  textLabel->setWordWrap(true);
  bar = new QFrame(this);
  bar->setObjectName("Shape1");
  ok = new QPushButton("Ok", this);
  ok->setObjectName("OkCommand");
  ok->setDefault(true);
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { ClickOkButton(); });
  timer = new QTimer(this);
  timer->setObjectName("Timer1");
  timer->setInterval(1000);
  connect(timer, &QTimer::timeout, this, [this] { TimerTick(); });
  LayOut();
}

int StarPlayPopup::Pixels(double twips) const {
  const int dpi = logicalDpiX();
  return static_cast<int>(std::lround(twips * (dpi > 0 ? dpi : 96) / 1440.0));
}

double StarPlayPopup::Twips(int pixels) const {
  const int dpi = logicalDpiX();
  return pixels * 1440.0 / (dpi > 0 ? dpi : 96);
}

void StarPlayPopup::LayOut() {
  setFixedSize(Pixels(kStarPlayWidth), Pixels(kStarPlayHeight));
  const auto place = [this](QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Pixels(left), Pixels(top), std::max(1, Pixels(width)), std::max(1, Pixels(height)));
  };
  place(image, 90, 90, 1230, 1860);
  place(nameLabel, 1440, 90, 4515, 420);
  place(textLabel, 1440, 585, 4515, 1365);
  place(bar, 90, 2115, 5865, 105);
  place(ok, 2430, 2340, 1230, 510);
  QFont big = nameLabel->font();
  big.setBold(true);
  big.setPointSize(12);
  nameLabel->setFont(big);
  QFont text = textLabel->font();
  text.setPointSize(11);
  textLabel->setFont(text);
}

void StarPlayPopup::Fill() {
  view_ = BuildStarPlayPopup(s_);
  const QString name = QString::fromStdString(view_.caption);
  setWindowTitle(name);
  nameLabel->setText(name);
  SetStyleSheetIfChanged(nameLabel, QString("color: %1; background-color: %2; padding-left: 4px;")
                                        .arg(ColorName(view_.nameFore), ColorName(view_.nameBack)));
  textLabel->setText(QString::fromStdString(view_.textLabel));
  SetStyleSheetIfChanged(textLabel, QString("color: %1; background-color: %2; padding-left: 4px;")
                                        .arg(ColorName(view_.textFore), ColorName(view_.textBack)));
  SetStyleSheetIfChanged(bar, QString("QFrame#Shape1 { border: 1px solid %1; background-color: %2; }")
                                  .arg(ColorName(view_.barBorder), ColorName(view_.barFill)));

  // The photo when it loads; else the stock picture of his position; else nothing.
  image->hide();
  image->clear();
  QPixmap picture;
  if (!view_.photoPath.empty() && picture.load(QString::fromStdString(view_.photoPath))) {
    image->setPixmap(picture);
    image->show();
  } else if (view_.genericPosition >= 1) {
    image->setPixmap(QPixmap::fromImage(StockPositionPicture(view_.genericPosition)));
    image->show();
  }
}

void StarPlayPopup::PlaceOnScreen() {
  QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect avail = screen->availableGeometry();
  const StarPlayArea area{static_cast<int>(std::lround(Twips(avail.left()))), static_cast<int>(std::lround(Twips(avail.top()))),
                          static_cast<int>(std::lround(Twips(avail.width()))),
                          static_cast<int>(std::lround(Twips(avail.height())))};
  const QSize frame = frameGeometry().size().expandedTo(size());
  const StarPlayArea at = PlaceStarPlayPopup(s_, static_cast<int>(std::lround(Twips(frame.width()))),
                                             static_cast<int>(std::lround(Twips(frame.height()))), area);
  move(Pixels(at.left), Pixels(at.top));
}

void StarPlayPopup::Activate() {
  Fill();
  PlaceOnScreen();
  countdown_.Start();
  timer->start();
  show();
  ok->setFocus();
}

void StarPlayPopup::ShowModal() {
  Activate();
  if (isVisible()) exec();
}

void StarPlayPopup::TimerTick() {
  if (StillWanted && !StillWanted()) {
    timer->stop();
    QDialog::done(QDialog::Rejected);
    return;
  }
  if (countdown_.Tick(isVisible(), s_.settings.SettingsRecord.NotablesPause)) ClickOkButton();
}

void StarPlayPopup::ClickOkButton() {
  saveProblem_ = CloseStarPlayPopup(s_, Twips(pos().x()), Twips(pos().y()));
  timer->stop();
  QDialog::accept();
  if (!saveProblem_.empty()) {
    const QString problem = QString::fromStdString(saveProblem_);
    desktop_.Tell(parentWidget(), problem, problem, Desktop::Icon::Warning);
  }
}

void StarPlayPopup::reject() { ClickOkButton(); }

void StarPlayPopup::closeEvent(QCloseEvent* e) {
  if (StarPlayFrameCloseRefused(s_)) {
    desktop_.Beep();
    e->ignore();
    return;
  }
  timer->stop();
  e->accept();
  QDialog::done(QDialog::Rejected);
}

}  // namespace zo::ui
