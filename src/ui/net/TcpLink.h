#pragma once
// The head-to-head socket of one role, on the window thread: the host listens and takes one
// caller; the client connects. Each reports its events to the session's `HeadToHead`.
//
// Received bytes are read in the arrival handler and the receive loop runs as a queued call:
// a message's receiver may wait for later arrivals (the host's play waits for the client's
// two answers), and Qt reports no further arrival while the arrival handler itself runs.
#include <QObject>
#include <QPointer>
#include <QString>

#include "net/HeadToHead.h"

class QTcpServer;
class QTcpSocket;

namespace zo::ui {

class TcpLink : public QObject, public net::Link {
  Q_OBJECT
 public:
  TcpLink(net::HeadToHead& session, net::Role role, QObject* parent = nullptr);
  ~TcpLink() override;

  // Host: listens on every interface (the caller may be anywhere). False when the port is
  // taken or cannot be opened.
  bool Listen(quint16 port);
  // The port listened on (a test's free port when 0 was asked for).
  quint16 ListeningPort() const;
  bool IsListening() const;
  // Host: the address the waiting call comes from.
  QString PeerAddress() const;

  // Client: starts connecting to the host; `connectedToHost` reports the connection made (the
  // call then waits for the host's answer), and an attempt that fails before it is connected is
  // reported by `connectFailed` with the message for the user.
  void ConnectTo(const QString& host, quint16 port);

  bool Send(std::string_view bytes) override;
  void Close() override;
  bool Connected() const;

 signals:
  void connectedToHost();
  void connectFailed(const QString& message);

 private:
  void NewConnection();
  void Adopt(QTcpSocket* socket);
  void ReadAll();

  net::HeadToHead& session_;
  net::Role role_;
  QTcpServer* server_ = nullptr;
  QPointer<QTcpSocket> socket_;
};

}  // namespace zo::ui
