#include "ui/net/ClientWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "net/HostAddress.h"
#include "ui/app/WindowTexture.h"
#include "ui/net/ConnectionPicture.h"
#include "ui/net/TcpLink.h"

namespace zo::ui {

ClientWindow::ClientWindow(net::HeadToHead& session, quint16 port, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), port_(port), timeLimitMs_(net::kConnectTimeLimitMs) {
  setObjectName("ZOINTERNETclient");
  setWindowTitle(QStringLiteral("Join Internet Game Session"));
  ApplyWindowTexture(this);
  link_ = new TcpLink(session, net::Role::Client, this);
  session_.SetClientLink(link_);
  connect(link_, &TcpLink::connectFailed, this, &ClientWindow::AttemptFailed);
  // Connected, the call waits for the host's user, whose window already shows it.
  connect(link_, &TcpLink::connectedToHost, this, [this] {
    if (!dropped_ && session_.clientState() == net::ClientState::Waiting)
      MESSAGELabel_->setText(QString::fromUtf8(net::kWaitingForAnswerMessage.data(),
                                               static_cast<qsizetype>(net::kWaitingForAnswerMessage.size())));
  });
  // An attempt that neither fails nor is answered ends after the time limit.
  attemptTimer_ = new QTimer(this);
  attemptTimer_->setSingleShot(true);
  connect(attemptTimer_, &QTimer::timeout, this, [this] {
    const net::ClientState state = session_.clientState();
    if (state == net::ClientState::Connecting || state == net::ClientState::Waiting)
      AttemptFailed(QString::fromUtf8(net::kNoAnswerMessage.data(), static_cast<qsizetype>(net::kNoAnswerMessage.size())));
  });

  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setObjectName("ClientPicture");
  picture->setPixmap(ConnectionPicture(64));
  picture->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture);

  MESSAGELabel_ = new QLabel(this);
  MESSAGELabel_->setObjectName("MESSAGELabel");
  MESSAGELabel_->setAlignment(Qt::AlignCenter);
  MESSAGELabel_->setWordWrap(true);
  QFont bold = MESSAGELabel_->font();
  bold.setBold(true);
  MESSAGELabel_->setFont(bold);
  layout->addWidget(MESSAGELabel_);

  IPText_ = new QLineEdit(this);
  IPText_->setObjectName("IPText");
  layout->addWidget(IPText_);

  auto* buttons = new QHBoxLayout;
  CONNECTCommand_ = new QPushButton(QStringLiteral("&Connect"), this);
  CONNECTCommand_->setObjectName("CONNECTCommand");
  CANCELCommand_ = new QPushButton(QStringLiteral("&Cancel"), this);
  CANCELCommand_->setObjectName("CANCELCommand");
  buttons->addWidget(CONNECTCommand_);
  buttons->addWidget(CANCELCommand_);
  layout->addLayout(buttons);
  connect(CONNECTCommand_, &QPushButton::clicked, this, &ClientWindow::Connect);
  connect(CANCELCommand_, &QPushButton::clicked, this, &ClientWindow::Cancel);
  connect(IPText_, &QLineEdit::returnPressed, this, [this] {
    if (CONNECTCommand_->isEnabled()) Connect();
  });
  setAttribute(Qt::WA_DeleteOnClose);
  resize(420, 220);
  Activate();
}

ClientWindow::~ClientWindow() {
  if (!dropped_) session_.SetClientLink(nullptr);
}

void ClientWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void ClientWindow::Activate() {
  if (QWidget* main = parentWidget()) setWindowIcon(main->windowIcon());
  if (dropped_) return;
  session_.ClientActivated();
  // A second connection from a joined copy would leave its session half open.
  CONNECTCommand_->setEnabled(session_.clientState() != net::ClientState::InSession);
  IPText_->clear();
  MESSAGELabel_->setText(QStringLiteral("Enter IP address of host computer and select connect."));
}

void ClientWindow::Connect() {
  if (dropped_ || session_.clientState() == net::ClientState::InSession) return;
  // What is not an address is refused here, before anything is tried.
  const net::HostAddress address = net::CheckHostAddress(IPText_->text().toStdString());
  if (!address.Ok()) {
    MESSAGELabel_->setText(QString::fromStdString(address.problem));
    return;
  }
  const std::string host = session_.Connect(address.host);
  link_->ConnectTo(QString::fromStdString(host), port_);
  CONNECTCommand_->setEnabled(false);
  MESSAGELabel_->setText(QStringLiteral("Locating host computer..."));
  attemptTimer_->start(timeLimitMs_);
}

void ClientWindow::AttemptFailed(const QString& message) {
  attemptTimer_->stop();
  if (dropped_) return;
  session_.ConnectFailed();
  CONNECTCommand_->setEnabled(true);
  MESSAGELabel_->setText(message);
}

void ClientWindow::Cancel() {
  attemptTimer_->stop();
  hide();
  if (!dropped_) session_.Cancel();
}

void ClientWindow::CallAccepted() {
  attemptTimer_->stop();
  MESSAGELabel_->setText(QStringLiteral("Call Accepted!"));
  hide();
}

void ClientWindow::Drop() {
  if (dropped_) return;
  dropped_ = true;
  // A window still waiting for its call to be accepted would read so for ever: it says why the
  // attempt ended.
  if (attemptTimer_->isActive())
    MESSAGELabel_->setText(QString::fromUtf8(net::kClosedBeforeAnswerMessage.data(),
                                             static_cast<qsizetype>(net::kClosedBeforeAnswerMessage.size())));
  attemptTimer_->stop();
  link_->Close();
  session_.SetClientLink(nullptr);
  CONNECTCommand_->setEnabled(false);
  if (isHidden()) deleteLater();
}

void ClientWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closing the window drops it: the next use of the Internet menu makes a fresh one.
  if (!dropped_) session_.ClientWindowClosed();
  Drop();
}

}  // namespace zo::ui
