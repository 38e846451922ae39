#include "ui/net/TcpLink.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "net/HostAddress.h"

namespace zo::ui {

TcpLink::TcpLink(net::HeadToHead& session, net::Role role, QObject* parent)
    : QObject(parent), session_(session), role_(role) {}

TcpLink::~TcpLink() {
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
  }
}

bool TcpLink::Listen(quint16 port) {
  if (!server_) {
    server_ = new QTcpServer(this);
    connect(server_, &QTcpServer::newConnection, this, &TcpLink::NewConnection);
  }
  return server_->listen(QHostAddress::Any, port);
}

quint16 TcpLink::ListeningPort() const { return server_ ? server_->serverPort() : 0; }
bool TcpLink::IsListening() const { return server_ && server_->isListening(); }

QString TcpLink::PeerAddress() const {
  if (!socket_) return {};
  const QHostAddress peer = socket_->peerAddress();
  // A caller over IPv4 reaches the dual-stack listener as a mapped address: shown as IPv4.
  bool v4 = false;
  const quint32 ipv4 = peer.toIPv4Address(&v4);
  return v4 ? QHostAddress(ipv4).toString() : peer.toString();
}

void TcpLink::NewConnection() {
  QTcpSocket* caller = server_->nextPendingConnection();
  if (!caller) return;
  // A call stops the listening: one session at a time.
  server_->close();
  if (socket_) {
    caller->abort();
    caller->deleteLater();
    return;
  }
  Adopt(caller);
  if (!session_.CallArrived()) Close();
}

void TcpLink::ConnectTo(const QString& host, quint16 port) {
  Close();
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  connect(socket, &QTcpSocket::connected, this, [this] {
    session_.ClientConnected();
    emit connectedToHost();
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
    // Only the attempt's own failures: a connected socket's end is its disconnection.
    if (socket != socket_ || socket->state() == QAbstractSocket::ConnectedState) return;
    std::string_view message = net::kConnectFailedMessage;
    if (error == QAbstractSocket::ConnectionRefusedError) message = net::kRefusedMessage;
    else if (error == QAbstractSocket::HostNotFoundError) message = net::kHostNotFoundMessage;
    emit connectFailed(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  });
  socket->connectToHost(host, port);
}

void TcpLink::Adopt(QTcpSocket* socket) {
  socket->setParent(this);
  socket_ = socket;
  connect(socket, &QTcpSocket::readyRead, this, &TcpLink::ReadAll);
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
    if (socket != socket_) return;
    socket_ = nullptr;
    socket->deleteLater();
    session_.LinkClosed(role_);
  });
}

void TcpLink::ReadAll() {
  if (!socket_) return;
  const QByteArray bytes = socket_->readAll();
  session_.Received(role_, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  QMetaObject::invokeMethod(this, [this] { session_.Dispatch(role_); }, Qt::QueuedConnection);
}

bool TcpLink::Send(std::string_view bytes) {
  if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return false;
  return socket_->write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

void TcpLink::Close() {
  if (server_) server_->close();
  QTcpSocket* socket = socket_;
  if (!socket) return;
  // Our own close is not the peer's: it reports nothing here.
  socket_ = nullptr;
  socket->disconnect(this);
  if (socket->state() == QAbstractSocket::ConnectedState) {
    // What was written still goes out before the connection closes.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
  } else {
    socket->abort();
    socket->deleteLater();
  }
}

bool TcpLink::Connected() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }

}  // namespace zo::ui
