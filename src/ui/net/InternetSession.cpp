#include "ui/net/InternetSession.h"

#include "session/Session.h"
#include "ui/net/ClientWindow.h"
#include "ui/net/HostWindow.h"

namespace zo::ui {

InternetSession::InternetSession(Session& s, QWidget* owner, InternetMainWindow main)
    : QObject(owner), s_(s), owner_(owner), main_(std::move(main)), core_(std::make_unique<net::HeadToHead>(s)) {
  net::SessionWindows& w = core_->windows;
  w.CallArrived = [this] {
    if (!host_) return;
    host_->CallArrived();
    host_->show();
    host_->raise();
    if (main_.Beep) {
      main_.Beep();
      main_.Beep();
    }
  };
  w.CallAccepted = [this] {
    if (client_) client_->CallAccepted();
    if (main_.EnableGameMenus) main_.EnableGameMenus(false);
    if (main_.SetWinsockLabel) main_.SetWinsockLabel(QStringLiteral("Connected To Internet Opponent"));
  };
  w.DropWindows = [this] { DropWindows(); };
  w.Tell = [this](std::string_view message) {
    if (main_.Tell) main_.Tell(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  };
  // Not built yet: the client's game screen set-up from the first play box, and the
  // game-finished window at GAMEDONE (ShowGameScreen, HideGameScreen, ShowGameDone).
}

InternetSession::~InternetSession() {
  // The windows reach the core while they go.
  core_->windows = {};
  delete host_.data();
  delete client_.data();
}

HostWindow* InternetSession::ShowHostWindow() {
  if (!host_ || host_->Dropped()) host_ = new HostWindow(*core_, port_, owner_);
  host_->show();
  host_->raise();
  return host_;
}

ClientWindow* InternetSession::ShowClientWindow() {
  if (!client_ || client_->Dropped()) client_ = new ClientWindow(*core_, port_, owner_);
  client_->show();
  client_->raise();
  client_->activateWindow();
  return client_;
}

void InternetSession::DropWindows() {
  // A dropped window still on screen stays there until its user closes it.
  if (HostWindow* h = host_) {
    host_ = nullptr;
    h->Drop();
  }
  if (ClientWindow* c = client_) {
    client_ = nullptr;
    c->Drop();
  }
}

void InternetSession::Disconnect() { core_->Disconnect(); }

void InternetSession::Exit() { core_->Exit(); }

}  // namespace zo::ui
