#pragma once
// The Internet menu's head-to-head session: the host and join windows, made on first use and
// dropped at every session end, around the session's core (`net::HeadToHead`).
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "net/Chat.h"
#include "net/Coaching.h"
#include "net/HeadToHead.h"
#include "net/PlayBox.h"
#include "ui/game/GameScreen.h"
#include "ui/net/ChatWindow.h"
#include "ui/net/ClientWindow.h"
#include "ui/net/HostWindow.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// What the session asks of the main window; an empty entry is skipped.
struct InternetMainWindow {
  // The menus "Play", "Reports", "Organize" and "Utilities".
  std::function<void(bool enabled)> EnableGameMenus;
  // The status label `WinsockLabel`, repainted at once.
  std::function<void(const QString&)> SetWinsockLabel;
  std::function<void()> Beep;
  std::function<void(const QString& text)> Tell;
  // The internet client's game screen, opened at a game's first play box (null when none can
  // be), and the modal game-finished window at its end.
  std::function<GameScreen*()> OpenClientGameScreen;
  std::function<void()> ShowGameDone;
};

class InternetSession : public QObject {
  Q_OBJECT
 public:
  // `owner` parents the two windows (the main window); may be null.
  InternetSession(Session& s, QWidget* owner, InternetMainWindow main = {});
  ~InternetSession() override;

  net::HeadToHead& core() { return *core_; }

  // The port both windows use (1452; a test picks a free one).
  void SetPort(quint16 port) { port_ = port; }
  quint16 Port() const { return port_; }

  // "Host Game Session" and "Join Game Session": show the window, made afresh when needed.
  HostWindow* ShowHostWindow();
  ClientWindow* ShowClientWindow();
  HostWindow* hostWindow() const { return host_; }
  ClientWindow* clientWindow() const { return client_; }

  // The chat window (made on first use) and its lines; what the host did with the client's
  // line-ups.
  ChatWindow* ShowChatWindow();
  ChatWindow* chatWindow() const { return chatWindow_; }
  net::ChatRoom& chat() { return *chat_; }
  const net::CoachingCounts& coaching() const { return *coaching_; }

  // The client's game screen while a game is shown (null otherwise).
  GameScreen* clientScreen() const { return clientScreen_; }

  // "Disconnect", and the ways out of the program.
  void Disconnect();
  void Exit();

 private:
  void DropWindows();
  void InstallGame();
  // The line-ups, rotation plans, strategies and the chat.
  void InstallCoachingAndChat();
  // The client's game: its screen opened (at the first play box) and shown the last one.
  void OpenClientScreen();
  void HoldClientLoopWhileOpening(GameScreen& screen);
  void CloseClientScreen();

  Session& s_;
  QWidget* owner_;
  InternetMainWindow main_;
  std::unique_ptr<net::HeadToHead> core_;
  quint16 port_ = net::kPort;
  QPointer<HostWindow> host_;
  QPointer<ClientWindow> client_;
  QPointer<GameScreen> clientScreen_;
  std::unique_ptr<net::ChatRoom> chat_;
  QPointer<ChatWindow> chatWindow_;
  std::shared_ptr<net::CoachingCounts> coaching_;
  // The play box that arrived before the screen was open.
  std::optional<net::ClientPlayBox> pendingBox_;
};

}  // namespace zo::ui
