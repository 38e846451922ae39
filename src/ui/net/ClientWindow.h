#pragma once
// The join window `ZOINTERNETclient` ("Join Internet Game Session"): its user types the host's
// address and connects; the host's answer arrives through the session's receive loop.
#include <QWidget>

#include "net/HeadToHead.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class TcpLink;

class ClientWindow : public QWidget {
  Q_OBJECT
 public:
  ClientWindow(net::HeadToHead& session, quint16 port, QWidget* parent = nullptr);
  ~ClientWindow() override;

  // Each time the window becomes the active one: an empty address and Connect on.
  void Activate();
  void Connect();
  void Cancel();
  // The call was accepted.
  void CallAccepted();
  void Drop();
  bool Dropped() const { return dropped_; }

  // How long an attempt may take until the host's user accepts the call (a test's short one).
  void SetConnectTimeLimit(int ms) { timeLimitMs_ = ms; }

  TcpLink& link() { return *link_; }
  QLineEdit* IPText() const { return IPText_; }
  QLabel* MessageLabel() const { return MESSAGELabel_; }
  QPushButton* ConnectButton() const { return CONNECTCommand_; }
  QPushButton* CancelButton() const { return CANCELCommand_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The attempt has ended before the call was accepted: `message` says why.
  void AttemptFailed(const QString& message);

  net::HeadToHead& session_;
  quint16 port_;
  TcpLink* link_ = nullptr;
  QLineEdit* IPText_ = nullptr;
  QPushButton* CONNECTCommand_ = nullptr;
  QPushButton* CANCELCommand_ = nullptr;
  QLabel* MESSAGELabel_ = nullptr;
  QTimer* attemptTimer_ = nullptr;
  int timeLimitMs_;
  bool dropped_ = false;
};

}  // namespace zo::ui
