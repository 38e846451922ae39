#include "ui/net/InternetSession.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>

#include "net/GameLink.h"
#include "net/GameStart.h"
#include "net/PlayCall.h"
#include "session/Session.h"
#include "ui/app/WindowPlacement.h"
#include "ui/game/GameScreen.h"
#include "ui/net/ChooseTeamDialog.h"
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
  // Told once the socket's event is over (a message box waits for its OK).
  w.Tell = [this](std::string_view message) {
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    QMetaObject::invokeMethod(
        this, [this, text] { if (main_.Tell) main_.Tell(text); }, Qt::QueuedConnection);
  };
  InstallGame();
  InstallCoachingAndChat();
}

void InternetSession::InstallCoachingAndChat() {
  coaching_ = net::InstallCoaching(*core_, s_);
  chat_ = std::make_unique<net::ChatRoom>(s_, *core_);
  net::InstallChat(*core_, *chat_);
  chat_->hooks.Show = [this] { ShowChatWindow(); };
  chat_->hooks.Beep = [this] {
    if (main_.Beep) main_.Beep();
    else QApplication::beep();
  };
  chat_->hooks.LinesChanged = [this] {
    if (chatWindow_) chatWindow_->ShowLines();
  };
  s_.app.ShowChatWindow = [this] { ShowChatWindow(); };
}

ChatWindow* InternetSession::ShowChatWindow() {
  if (!chatWindow_) chatWindow_ = new ChatWindow(s_, *chat_, owner_);
  chatWindow_->ShowLines();
  chatWindow_->show();
  chatWindow_->raise();
  chatWindow_->activateWindow();
  return chatWindow_;
}

void InternetSession::InstallGame() {
  net::SessionWindows& w = core_->windows;
  w.ShowGameScreen = [this] { OpenClientScreen(); };
  w.HideGameScreen = [this] { CloseClientScreen(); };
  w.ShowGameDone = [this] {
    if (main_.ShowGameDone) main_.ShowGameDone();
  };
  net::ClientGameWindows client;
  client.HideReportWindows = [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "ZOGAMEDONE") {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->hide();
      }
      if (w->objectName() == "ZOSTATREPORT") w->hide();
    }
  };
  client.ShowPlayBox = [this](const net::ClientPlayBox& box) {
    if (clientScreen_) clientScreen_->ShowHostPlayBox(box.stop, box.prompt);
    else pendingBox_ = box;
  };
  // The information panel redraws after each update (the screen itself already has).
  client.ShowUpdate = [this] {
    if (clientScreen_) clientScreen_->ShowGameInfoPanel();
  };
  // The plays the host sends are shown on the client's screen, which stays until each is over.
  client.ShowPlay = [this](const std::function<void()>& show) {
    if (clientScreen_) clientScreen_->ShowHostPlay(show);
    else show();
  };
  net::InstallClientGame(*core_, std::move(client));
  // The host's play boxes come from the controller of the game screen on show.
  net::InstallHostGame(
      *core_, s_,
      [this]() -> GameScreenController* {
        auto* screen = dynamic_cast<GameScreen*>(s_.view);
        return screen ? &screen->controller() : nullptr;
      },
      [this](const std::function<void()>& call) {
        if (auto* screen = dynamic_cast<GameScreen*>(s_.view)) screen->RunPeerCall(call);
        else call();
      });
  s_.app.ChooseInternetOpponent = [this] { ChooseInternetOpponent(s_, owner_); };
  // Closing either copy's game screen ends the session.
  s_.app.CloseInternetGame = [this](Session&) { Disconnect(); };
  s_.app.SendGameToClient = [this] {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    net::SendGameStart(s_, *core_);
    QGuiApplication::restoreOverrideCursor();
  };
}

void InternetSession::OpenClientScreen() {
  if (!clientScreen_ && main_.OpenClientGameScreen) {
    clientScreen_ = main_.OpenClientGameScreen();
    if (clientScreen_ && !clientScreen_->Ready()) HoldClientLoopWhileOpening(*clientScreen_);
  }
  if (!clientScreen_) return;
  // The client's coach's decisions go to the host as play calls.
  clientScreen_->controller().links().SendPlayCall = [this](Session& s, std::string_view call) {
    if (clientScreen_) net::SendPlayCall(s, *core_, clientScreen_->controller().state(), call);
  };
  clientScreen_->show();
  if (pendingBox_) {
    clientScreen_->ShowHostPlayBox(pendingBox_->stop, pendingBox_->prompt);
    pendingBox_.reset();
  }
}

void InternetSession::HoldClientLoopWhileOpening(GameScreen& screen) {
  // The screen is built in steps on the event loop; what the host sends meanwhile (updates,
  // plays, line-ups) is shown once it is complete, in the order sent.
  core_->HoldClientLoop();
  auto released = std::make_shared<bool>(false);
  const auto release = [this, released] {
    if (*released) return;
    *released = true;
    core_->ReleaseClientLoop();
    QMetaObject::invokeMethod(this, [this] { core_->Dispatch(net::Role::Client); }, Qt::QueuedConnection);
  };
  connect(&screen, &GameScreen::ready, this, release);
  connect(&screen, &QObject::destroyed, this, release);
}

void InternetSession::CloseClientScreen() {
  pendingBox_.reset();
  if (GameScreen* screen = clientScreen_) {
    clientScreen_ = nullptr;
    // The game was the host's: nothing to ask or save on the way out.
    screen->hide();
    screen->deleteLater();
  }
}

InternetSession::~InternetSession() {
  // The windows reach the core while they go.
  core_->windows = {};
  s_.app.ChooseInternetOpponent = nullptr;
  s_.app.SendGameToClient = nullptr;
  s_.app.CloseInternetGame = nullptr;
  s_.services.SendPlayBox = nullptr;
  s_.services.SendGameDone = nullptr;
  s_.services.SendUpdate = nullptr;
  s_.services.Presentation.SendPlayByPlay = nullptr;
  s_.services.Presentation.CutPlayForPeer = nullptr;
  s_.services.Presentation.SendClientViewedPbp = nullptr;
  s_.services.Presentation.SendClientDoneStarPlay = nullptr;
  net::UninstallCoaching(s_);
  s_.app.ShowChatWindow = nullptr;
  delete chatWindow_.data();
  delete clientScreen_.data();
  delete host_.data();
  delete client_.data();
}

HostWindow* InternetSession::ShowHostWindow() {
  if (!host_ || host_->Dropped()) {
    host_ = new HostWindow(*core_, port_, owner_);
    CentreOverParent(host_);
  }
  host_->show();
  host_->raise();
  return host_;
}

ClientWindow* InternetSession::ShowClientWindow() {
  if (!client_ || client_->Dropped()) {
    client_ = new ClientWindow(*core_, port_, owner_);
    CentreOverParent(client_);
  }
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
  if (main_.EnableGameMenus) main_.EnableGameMenus(true);
  if (main_.SetWinsockLabel) main_.SetWinsockLabel(QString());
  // The client's screen showed the host's game, which has gone with the session; the host's
  // own game goes on, its coach now deciding for both sides.
  if (GameScreen* screen = clientScreen_) {
    pendingBox_.reset();
    if (!screen->Closing()) screen->CloseWithoutQuestion();
  } else if (auto* screen = dynamic_cast<GameScreen*>(s_.view)) {
    screen->OfferChoicesAgain();
  }
}

void InternetSession::Disconnect() { core_->Disconnect(); }

void InternetSession::Exit() { core_->Exit(); }

}  // namespace zo::ui
