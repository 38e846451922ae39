#include "ui/net/HostWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/WindowTexture.h"
#include "ui/net/ConnectionPicture.h"
#include "ui/net/TcpLink.h"

namespace zo::ui {

namespace {

const QString kWaiting = QStringLiteral("Waiting For Incoming Call...");

}  // namespace

HostWindow::HostWindow(net::HeadToHead& session, quint16 port, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), port_(port) {
  setObjectName("ZOINTERNEThost");
  setWindowTitle(kWaiting);
  ApplyWindowTexture(this);
  link_ = new TcpLink(session, net::Role::Host, this);

  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setObjectName("HostPicture");
  picture->setPixmap(ConnectionPicture(64));
  picture->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture);

  MESSAGELABEL_ = new QLabel(kWaiting, this);
  MESSAGELABEL_->setObjectName("MESSAGELABEL");
  MESSAGELABEL_->setAlignment(Qt::AlignCenter);
  QFont big = MESSAGELABEL_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.2);
  MESSAGELABEL_->setFont(big);
  layout->addWidget(MESSAGELABEL_);

  // The protocol has no password: the caller's address is what the user answers by.
  callerLabel_ = new QLabel(this);
  callerLabel_->setObjectName("CallerLabel");
  callerLabel_->setTextFormat(Qt::PlainText);
  callerLabel_->setAlignment(Qt::AlignCenter);
  layout->addWidget(callerLabel_);

  auto* buttons = new QHBoxLayout;
  ACCEPTCommand_ = new QPushButton(QStringLiteral("&Accept Call"), this);
  ACCEPTCommand_->setObjectName("ACCEPTCommand");
  DECLINECommand_ = new QPushButton(QStringLiteral("&Decline Call"), this);
  DECLINECommand_->setObjectName("DECLINECommand");
  ACCEPTCommand_->setEnabled(false);
  DECLINECommand_->setEnabled(false);
  buttons->addWidget(ACCEPTCommand_);
  buttons->addWidget(DECLINECommand_);
  layout->addLayout(buttons);
  connect(ACCEPTCommand_, &QPushButton::clicked, this, &HostWindow::AcceptCall);
  connect(DECLINECommand_, &QPushButton::clicked, this, &HostWindow::DeclineCall);
  setAttribute(Qt::WA_DeleteOnClose);
  resize(420, 220);
}

HostWindow::~HostWindow() {
  if (!dropped_) session_.SetHostLink(nullptr);
}

void HostWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (QWidget* main = parentWidget()) setWindowIcon(main->windowIcon());
  if (!loaded_) Load();
}

void HostWindow::Load() {
  loaded_ = true;
  if (dropped_) return;
  session_.SetHostLink(link_);
  if (!link_->Listen(port_)) {
    MESSAGELABEL_->setText(QStringLiteral("Port %1 could not be opened for incoming calls.").arg(port_));
    return;
  }
  session_.HostListening();
}

void HostWindow::CallArrived() {
  ACCEPTCommand_->setEnabled(true);
  DECLINECommand_->setEnabled(true);
  MESSAGELABEL_->setText(QStringLiteral("Call has arrived, accept or decline?"));
  callerLabel_->setText(QStringLiteral("Call from %1").arg(link_->PeerAddress()));
}

void HostWindow::AcceptCall() {
  if (dropped_) return;
  session_.AcceptCall();
  hide();
}

void HostWindow::DeclineCall() {
  if (dropped_) return;
  hide();
  session_.DeclineCall();
}

void HostWindow::Drop() {
  if (dropped_) return;
  dropped_ = true;
  link_->Close();
  session_.SetHostLink(nullptr);
  ACCEPTCommand_->setEnabled(false);
  DECLINECommand_->setEnabled(false);
  if (isHidden()) deleteLater();
}

void HostWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closing the window drops it: the next use of the Internet menu makes a fresh one.
  if (!dropped_) session_.HostWindowClosed();
  Drop();
}

}  // namespace zo::ui
