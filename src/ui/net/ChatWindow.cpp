#include "ui/net/ChatWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "data/SettingsFile.h"
#include "net/Chat.h"
#include "session/Session.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

constexpr QSize kPhotoSize(96, 120);

// A team colour: 24-bit RGB with red in the low byte.
QColor TeamColor(std::int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QPixmap GenericCoachPicture(const QSize& size) {
  QPixmap picture(size);
  picture.fill(QColor(200, 200, 205));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 120, 130));
  const double w = size.width(), h = size.height();
  p.drawEllipse(QRectF(w * 0.32, h * 0.14, w * 0.36, w * 0.36));
  p.drawRoundedRect(QRectF(w * 0.16, h * 0.52, w * 0.68, h * 0.6), w * 0.2, w * 0.2);
  return picture;
}

ChatWindow::ChatWindow(Session& s, net::ChatRoom& room, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(s), room_(room) {
  setObjectName("ZoInternetChat");
  setWindowTitle(QStringLiteral("Zandor! PC Basketball Chat"));
  if (parent) setWindowIcon(parent->window()->windowIcon());
  ApplyWindowTexture(this);

  auto* layout = new QHBoxLayout(this);
  shape_ = new QFrame(this);
  shape_->setObjectName("ControlShape");
  shape_->setFrameShape(QFrame::Box);
  auto* coaches = new QVBoxLayout(shape_);
  for (int side = 1; side <= 2; ++side) {
    auto* name = new QLabel(QStringLiteral("Coach"), shape_);
    name->setObjectName(QStringLiteral("ManagerName%1").arg(side));
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    name->setAutoFillBackground(true);
    auto* image = new QLabel(shape_);
    image->setObjectName(QStringLiteral("ManagerImage%1").arg(side));
    image->setFixedSize(kPhotoSize);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(GenericCoachPicture(kPhotoSize));
    coaches->addWidget(name);
    coaches->addWidget(image, 0, Qt::AlignHCenter);
    names_[static_cast<std::size_t>(side - 1)] = name;
    images_[static_cast<std::size_t>(side - 1)] = image;
  }
  layout->addWidget(shape_);

  auto* talk = new QVBoxLayout;
  list_ = new QListWidget(this);
  list_->setObjectName("ChatList");
  list_->setMinimumWidth(360);
  talk->addWidget(list_, 1);
  text_ = new QLineEdit(this);
  text_->setObjectName("ChatText");
  talk->addWidget(text_);
  auto* buttons = new QHBoxLayout;
  send_ = new QPushButton(QStringLiteral("&Send"), this);
  send_->setObjectName("SENDCommand");
  send_->setDefault(true);
  clear_ = new QPushButton(QStringLiteral("&Clear"), this);
  clear_->setObjectName("CLEARCommand");
  hide_ = new QPushButton(QStringLiteral("&Hide"), this);
  hide_->setObjectName("HIDECommand");
  buttons->addWidget(send_);
  buttons->addWidget(clear_);
  buttons->addWidget(hide_);
  talk->addLayout(buttons);
  narrator_ = new QCheckBox(QStringLiteral("Narrate Incoming Messages"), this);
  narrator_->setObjectName("NarratorCheck");
  narrator_->setChecked(s_.settings.SettingsRecord.NarrateChatMessages == 1);
  talk->addWidget(narrator_);
  layout->addLayout(talk, 1);

  connect(send_, &QPushButton::clicked, this, &ChatWindow::SendClicked);
  connect(text_, &QLineEdit::returnPressed, this, &ChatWindow::SendClicked);
  connect(clear_, &QPushButton::clicked, this, &ChatWindow::ClearClicked);
  connect(hide_, &QPushButton::clicked, this, &ChatWindow::HideClicked);
  connect(narrator_, &QCheckBox::clicked, this, &ChatWindow::NarratorClicked);
  ShowLines();
}

void ChatWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Activate();
}

void ChatWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void ChatWindow::Activate() {
  const int side = std::max(shape_->height(), shape_->width());
  shape_->setMinimumSize(side, side);
  room_.RebuildNames();
  DisplayManager(1);
  DisplayManager(2);
}

void ChatWindow::DisplayManager(int side) {
  const net::ChatCoachPanel panel = net::CoachPanelOf(s_, side);
  QLabel* name = ManagerName(side);
  name->setText(Q(panel.caption));
  QPalette palette = name->palette();
  palette.setColor(QPalette::WindowText, TeamColor(panel.textColor));
  palette.setColor(QPalette::Window, TeamColor(panel.backColor));
  name->setPalette(palette);
  QLabel* image = ManagerImage(side);
  QPixmap photo;
  if (!panel.photoPath.empty()) {
    QImageReader reader(Q(panel.photoPath));
    const QImage read = reader.read();
    if (!read.isNull()) photo = QPixmap::fromImage(read.scaled(kPhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  image->setPixmap(photo.isNull() ? GenericCoachPicture(kPhotoSize) : photo);
  image->setVisible(true);
}

void ChatWindow::ShowLines() {
  // Only the lines that came since the last showing are added: a peer sending line after line
  // costs each line once, not the whole list again.
  const std::vector<std::string>& lines = room_.Lines();
  if (shownClears_ != room_.Clears() || static_cast<std::size_t>(list_->count()) > lines.size()) {
    list_->clear();
    shownClears_ = room_.Clears();
  }
  for (std::size_t i = static_cast<std::size_t>(list_->count()); i < lines.size(); ++i) {
    // Plain text: a list item never reads markup.
    list_->addItem(Q(lines[i]));
  }
  // Selecting a line lays the whole list out again: lines arriving together are selected once.
  if (!selectionDue_) {
    selectionDue_ = true;
    QTimer::singleShot(0, this, [this] {
      selectionDue_ = false;
      if (room_.Selected() >= 0 && room_.Selected() < list_->count()) {
        list_->setCurrentRow(room_.Selected());
        list_->scrollToItem(list_->item(room_.Selected()));
      }
    });
  }
}

void ChatWindow::SendClicked() {
  const QByteArray typed = text_->text().toUtf8();
  if (room_.SendTyped(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())))) text_->clear();
  ShowLines();
}

void ChatWindow::ClearClicked() {
  text_->clear();
  room_.Clear();
  ShowLines();
}

void ChatWindow::SaveNarration() {
  s_.settings.SettingsRecord.NarrateChatMessages = narrator_->isChecked() ? 1 : 0;
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const std::exception&) {
    // The switch holds for this run; the next settings save keeps it.
  }
}

void ChatWindow::HideClicked() {
  SaveNarration();
  lower();
  hide();
}

void ChatWindow::NarratorClicked() { SaveNarration(); }

}  // namespace zo::ui
