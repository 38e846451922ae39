#pragma once
// The host window `ZOINTERNEThost`: listens for a caller from its first showing, tells its
// user when a call arrives (with the caller's address, as the call's only check) and accepts
// or declines it. Made afresh after every session end.
#include <QWidget>

#include "net/HeadToHead.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class TcpLink;

class HostWindow : public QWidget {
  Q_OBJECT
 public:
  HostWindow(net::HeadToHead& session, quint16 port, QWidget* parent = nullptr);
  ~HostWindow() override;

  // A call has arrived: the buttons come on and the caller's address is shown.
  void CallArrived();
  // The session no longer knows this window: its socket is closed and its buttons are off;
  // it stays on screen until its user closes it.
  void Drop();
  bool Dropped() const { return dropped_; }

  TcpLink& link() { return *link_; }
  QLabel* MessageLabel() const { return MESSAGELABEL_; }
  QLabel* CallerLabel() const { return callerLabel_; }
  QPushButton* AcceptButton() const { return ACCEPTCommand_; }
  QPushButton* DeclineButton() const { return DECLINECommand_; }

  void AcceptCall();
  void DeclineCall();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();

  net::HeadToHead& session_;
  quint16 port_;
  TcpLink* link_ = nullptr;
  QLabel* MESSAGELABEL_ = nullptr;
  QLabel* callerLabel_ = nullptr;
  QPushButton* ACCEPTCommand_ = nullptr;
  QPushButton* DECLINECommand_ = nullptr;
  bool loaded_ = false;
  bool dropped_ = false;
};

}  // namespace zo::ui
