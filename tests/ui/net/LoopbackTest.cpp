// Two copies of the program in one process, each with its own league, playing head to head
// over real sockets on 127.0.0.1: the host on a free port, both on the one event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include "net/HostAddress.h"
#include "net/Records.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/net/ClientWindow.h"
#include "ui/net/HostWindow.h"
#include "ui/net/InternetSession.h"
#include "ui/net/TcpLink.h"

using namespace zo;
using zo::net::BuildFrame;

namespace {

// Lets the event loop run until `done` holds (false after five seconds).
bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Lets the event loop run for a while (for what must not happen).
void RunFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Copy {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  std::unique_ptr<ui::InternetSession> net;
  bool menusOn = true;
  QString winsock;
  int beeps = 0;
  QStringList told;

  explicit Copy(unsigned seed) {
    test::OpenTestLeague(*s, test::BuildTestLeague({.teams = 2, .seed = seed}));
    s->services.WriteBoxScore = nullptr;
    ui::InternetMainWindow main;
    main.EnableGameMenus = [this](bool on) { menusOn = on; };
    main.SetWinsockLabel = [this](const QString& t) { winsock = t; };
    main.Beep = [this] { ++beeps; };
    main.Tell = [this](const QString& t) { told << t; };
    net = std::make_unique<ui::InternetSession>(*s, nullptr, std::move(main));
  }
  // A dropped window that was hidden deletes itself later: the deletions are made here, not
  // left to an event loop that a last test never returns to.
  ~Copy() {
    net.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;
  net::HeadToHead& core() { return net->core(); }
  // Join Game Session; the window's activation empties it, so the user types after it.
  ui::ClientWindow* Join() {
    ui::ClientWindow* w = net->ShowClientWindow();
    WaitFor([w] { return w->isActiveWindow(); }, 500);
    return w;
  }
};

struct Pair {
  Copy host{1};
  Copy client{2};
  quint16 port = 0;

  Pair() {
    host.net->SetPort(0);  // any free port
    ui::HostWindow* w = host.net->ShowHostWindow();
    port = w->link().ListeningPort();
    EXPECT_NE(port, 0);
    client.net->SetPort(port);
  }
  // The client calls; true once the host's window shows the call.
  bool Call(Copy& caller, const QString& typed = QStringLiteral(" 127.0.0.1 ")) {
    ui::ClientWindow* c = caller.Join();
    c->IPText()->setText(typed);
    c->ConnectButton()->click();
    return WaitFor([&] { return host.net->hostWindow() && host.net->hostWindow()->AcceptButton()->isEnabled(); });
  }
  bool Connect() {
    if (!Call(client)) return false;
    host.net->hostWindow()->AcceptButton()->click();
    return WaitFor([&] { return client.s->app.InternetClient; });
  }
};

TEST(Loopback, TheClientCallsAndTheHostAccepts) {
  Pair p;
  ui::HostWindow* hostWindow = p.host.net->hostWindow();
  EXPECT_EQ(hostWindow->objectName(), "ZOINTERNEThost");
  EXPECT_EQ(hostWindow->windowTitle(), "Waiting For Incoming Call...");
  EXPECT_EQ(hostWindow->MessageLabel()->text(), "Waiting For Incoming Call...");
  EXPECT_FALSE(hostWindow->AcceptButton()->isEnabled());
  EXPECT_FALSE(hostWindow->DeclineButton()->isEnabled());
  EXPECT_EQ(hostWindow->AcceptButton()->text(), "&Accept Call");
  EXPECT_EQ(hostWindow->DeclineButton()->text(), "&Decline Call");
  EXPECT_EQ(p.host.core().hostState(), net::HostState::Listening);

  ui::ClientWindow* clientWindow = p.client.Join();
  EXPECT_EQ(clientWindow->objectName(), "ZOINTERNETclient");
  EXPECT_EQ(clientWindow->windowTitle(), "Join Internet Game Session");
  EXPECT_EQ(clientWindow->MessageLabel()->text(), "Enter IP address of host computer and select connect.");
  EXPECT_EQ(clientWindow->ConnectButton()->text(), "&Connect");
  EXPECT_EQ(clientWindow->CancelButton()->text(), "&Cancel");
  clientWindow->IPText()->setText(" 127.0.0.1 ");
  clientWindow->ConnectButton()->click();
  EXPECT_EQ(clientWindow->MessageLabel()->text(), "Locating host computer...");
  EXPECT_FALSE(clientWindow->ConnectButton()->isEnabled());

  ASSERT_TRUE(WaitFor([&] { return hostWindow->AcceptButton()->isEnabled(); }));
  EXPECT_TRUE(hostWindow->DeclineButton()->isEnabled());
  EXPECT_EQ(hostWindow->MessageLabel()->text(), "Call has arrived, accept or decline?");
  EXPECT_EQ(hostWindow->CallerLabel()->text(), "Call from 127.0.0.1");
  EXPECT_EQ(hostWindow->CallerLabel()->textFormat(), Qt::PlainText);
  EXPECT_TRUE(hostWindow->isVisible());
  EXPECT_EQ(p.host.beeps, 2);
  EXPECT_EQ(p.host.core().hostState(), net::HostState::CallWaiting);
  ASSERT_TRUE(WaitFor([&] { return p.client.core().clientState() == net::ClientState::Waiting; }));
  // Connected, the client says the call waits for the host's answer.
  EXPECT_EQ(clientWindow->MessageLabel()->text(), "Waiting for the host to answer the call...");

  hostWindow->AcceptButton()->click();
  EXPECT_TRUE(p.host.s->app.InternetHost);
  EXPECT_TRUE(p.host.s->game.InternetHost);
  EXPECT_FALSE(hostWindow->isVisible());
  ASSERT_TRUE(WaitFor([&] { return p.client.s->app.InternetClient; }));
  EXPECT_TRUE(p.client.s->game.InternetClient);
  EXPECT_EQ(clientWindow->MessageLabel()->text(), "Call Accepted!");
  EXPECT_FALSE(clientWindow->isVisible());
  EXPECT_FALSE(p.client.menusOn);
  EXPECT_EQ(p.client.winsock, "Connected To Internet Opponent");
  // The host changes no menu.
  EXPECT_TRUE(p.host.menusOn);
  EXPECT_EQ(p.client.core().clientState(), net::ClientState::InSession);
  EXPECT_EQ(p.host.core().hostState(), net::HostState::InSession);
  // Joining again while joined offers no second connection.
  EXPECT_EQ(p.client.Join(), clientWindow);
  clientWindow->Activate();
  EXPECT_FALSE(clientWindow->ConnectButton()->isEnabled());
}

// An attempt that cannot go on ends with a message and Connect on again: what is not an
// address is refused before anything is tried, a refused call at once, and a host that takes
// the connection but never accepts the call after the time limit.
TEST(Loopback, AConnectionAttemptThatCannotGoOnEndsWithAMessage) {
  Copy caller(2);
  // A port on this computer that nobody listens on.
  quint16 closedPort = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    closedPort = probe.serverPort();
  }
  caller.net->SetPort(closedPort);
  ui::ClientWindow* w = caller.Join();
  const QString locating = QStringLiteral("Locating host computer...");
  w->IPText()->setText(QStringLiteral("999.1.1.1"));
  w->ConnectButton()->click();
  EXPECT_EQ(w->MessageLabel()->text().toStdString(),
            "\"999.1.1.1\" is not the address of a computer. Enter the host's IP address (four numbers from 0 to 255, "
            "such as 192.168.1.20) or its name.");
  EXPECT_TRUE(w->ConnectButton()->isEnabled());
  EXPECT_EQ(caller.core().clientState(), net::ClientState::Idle);
  EXPECT_FALSE(w->link().Connected());

  w->IPText()->setText(QStringLiteral("127.0.0.1"));
  w->ConnectButton()->click();
  EXPECT_EQ(w->MessageLabel()->text(), locating);
  ASSERT_TRUE(WaitFor([&] { return w->MessageLabel()->text() != locating; }));
  EXPECT_EQ(w->MessageLabel()->text().toStdString(), net::kRefusedMessage);
  EXPECT_TRUE(w->ConnectButton()->isEnabled());
  EXPECT_EQ(caller.core().clientState(), net::ClientState::Idle);

  // A listener that takes the connection and never answers.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  QPointer<QTcpSocket> taken;
  QObject::connect(&silent, &QTcpServer::newConnection, [&] { taken = silent.nextPendingConnection(); });
  // A fresh window (closing one drops it) for the listener's port.
  w->close();
  caller.net->SetPort(silent.serverPort());
  w = caller.Join();
  w->SetConnectTimeLimit(300);
  w->IPText()->setText(QStringLiteral("127.0.0.1"));
  w->ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return caller.core().clientState() == net::ClientState::Waiting && taken; }));
  const QString waiting = QStringLiteral("Waiting for the host to answer the call...");
  EXPECT_EQ(w->MessageLabel()->text(), waiting);
  ASSERT_TRUE(WaitFor([&] { return w->MessageLabel()->text() != waiting; }));
  EXPECT_EQ(w->MessageLabel()->text().toStdString(), net::kNoAnswerMessage);
  EXPECT_TRUE(w->ConnectButton()->isEnabled());
  EXPECT_EQ(caller.core().clientState(), net::ClientState::Idle);
  // The abandoned connection is closed, and what the listener sends after it is not taken.
  ASSERT_TRUE(WaitFor([&] { return !taken || taken->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_FALSE(caller.s->app.InternetClient);
  EXPECT_TRUE(caller.told.isEmpty());

  // A listener that takes the connection and closes it before any answer: the session ends
  // (a fresh window for the next join) and the window on screen says the attempt is over.
  QTcpServer closing;
  ASSERT_TRUE(closing.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&closing, &QTcpServer::newConnection, [&] {
    QTcpSocket* c = closing.nextPendingConnection();
    c->disconnectFromHost();
  });
  w->close();
  caller.net->SetPort(closing.serverPort());
  QPointer<ui::ClientWindow> spent = caller.Join();
  spent->IPText()->setText(QStringLiteral("127.0.0.1"));
  spent->ConnectButton()->click();
  EXPECT_EQ(spent->MessageLabel()->text(), locating);
  ASSERT_TRUE(WaitFor([&] { return caller.net->clientWindow() == nullptr; }));
  ASSERT_FALSE(spent.isNull());
  EXPECT_EQ(spent->MessageLabel()->text().toStdString(), net::kClosedBeforeAnswerMessage);
  EXPECT_EQ(caller.core().clientState(), net::ClientState::None);
  EXPECT_TRUE(caller.told.isEmpty());
  spent->close();
}

TEST(Loopback, DeclineClosesTheCallerAndTheHostListensAgain) {
  Pair p;
  ASSERT_TRUE(p.Call(p.client));
  QPointer<ui::ClientWindow> caller = p.client.net->clientWindow();
  ui::HostWindow* declined = p.host.net->hostWindow();
  declined->DeclineButton()->click();
  EXPECT_FALSE(p.host.s->app.InternetHost);
  EXPECT_EQ(p.host.net->hostWindow(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return p.client.core().clientState() == net::ClientState::None; }));
  EXPECT_FALSE(p.client.s->app.InternetClient);
  EXPECT_EQ(p.client.net->clientWindow(), nullptr);

  // The next Host Game Session makes a fresh window, which listens again; the next Join
  // Game Session shows an empty address with Connect on.
  ui::HostWindow* fresh = p.host.net->ShowHostWindow();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->link().IsListening());
  EXPECT_EQ(p.host.core().hostState(), net::HostState::Listening);
  p.client.net->SetPort(fresh->link().ListeningPort());
  ui::ClientWindow* again = p.client.Join();
  EXPECT_TRUE(again->IPText()->text().isEmpty());
  EXPECT_TRUE(again->ConnectButton()->isEnabled());
  ASSERT_TRUE(p.Connect());
  // The declined caller's window stays on screen until its user closes it.
  if (caller) caller->close();
}

TEST(Loopback, EitherCopysDisconnectEndsBothSessions) {
  for (bool fromHost : {true, false}) {
    SCOPED_TRACE(fromHost ? "the host disconnects" : "the client disconnects");
    Pair p;
    ASSERT_TRUE(p.Connect());
    for (Copy* c : {&p.host, &p.client}) {
      c->s->game.LocalSide = c == &p.host ? 2 : 1;
      c->s->game.RemoteHostSide = 2;
      c->s->game.RemoteClientSide = 1;
    }
    Copy& leaving = fromHost ? p.host : p.client;
    Copy& other = fromHost ? p.client : p.host;
    leaving.net->Disconnect();
    EXPECT_FALSE(leaving.s->app.InternetHost || leaving.s->app.InternetClient);
    // The other copy learns it from the closed connection.
    ASSERT_TRUE(WaitFor([&] { return !other.s->app.InternetHost && !other.s->app.InternetClient; }));
    for (Copy* c : {&p.host, &p.client}) {
      EXPECT_EQ(c->s->game.LocalSide, 0);
      EXPECT_EQ(c->s->game.RemoteHostSide, 0);
      EXPECT_EQ(c->s->game.RemoteClientSide, 0);
      EXPECT_FALSE(c->s->game.InternetHost);
      EXPECT_FALSE(c->s->game.InternetClient);
      EXPECT_EQ(c->net->hostWindow(), nullptr);
      EXPECT_EQ(c->net->clientWindow(), nullptr);
    }
  }
}

TEST(Loopback, ASecondCallerIsNotTaken) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  Copy second(3);
  second.net->SetPort(p.port);
  ui::ClientWindow* w = second.Join();
  w->IPText()->setText("127.0.0.1");
  w->ConnectButton()->click();
  // The host listens no more: the call is refused, which the caller is told.
  ASSERT_TRUE(WaitFor([&] { return w->MessageLabel()->text() != "Locating host computer..."; }));
  EXPECT_EQ(w->MessageLabel()->text().toStdString(), net::kRefusedMessage);
  EXPECT_TRUE(w->ConnectButton()->isEnabled());
  EXPECT_EQ(second.core().clientState(), net::ClientState::Idle);
  EXPECT_EQ(p.host.beeps, 2);
  EXPECT_TRUE(p.host.s->app.InternetHost);
  EXPECT_EQ(p.host.core().hostState(), net::HostState::InSession);
}

TEST(Loopback, WhatTheCallerSendsBeforeAcceptCallIsIgnored) {
  Pair p;
  int playCalls = 0;
  p.host.core().SetReceiver("PLAYCALL", {nullptr, [&](Session&, const net::Frame&) { ++playCalls; }});
  ASSERT_TRUE(p.Call(p.client));
  ASSERT_TRUE(WaitFor([&] { return p.client.core().clientState() == net::ClientState::Waiting; }));
  ASSERT_TRUE(p.client.core().Send(BuildFrame("PLAYCALL") + net::ChatFrame("Your opponent has disconnected!") +
                                   BuildFrame("PLAYCALL").substr(0, 60)));
  RunFor(300);
  EXPECT_EQ(playCalls, 0);
  p.host.net->hostWindow()->AcceptButton()->click();
  ASSERT_TRUE(WaitFor([&] { return p.client.s->app.InternetClient; }));
  p.client.core().Send(BuildFrame("PLAYCALL"));
  ASSERT_TRUE(WaitFor([&] { return playCalls == 1; }));
  RunFor(100);
  EXPECT_EQ(playCalls, 1);
  EXPECT_TRUE(p.host.s->app.InternetHost);
}

TEST(Loopback, TheDisconnectChatEndsTheHostsSessionWhileTheConnectionStays) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  std::vector<std::string> shown;
  p.host.core().SetReceiver("CHAT", {nullptr, [&](Session&, const net::Frame& f) { shown.push_back(net::ChatText(f.Payload())); }});
  p.client.core().Send(net::ChatFrame("Your opponent has disconnected! bye"));
  ASSERT_TRUE(WaitFor([&] { return !p.host.s->app.InternetHost; }));
  EXPECT_EQ(shown, std::vector<std::string>{"Your opponent has disconnected! bye"});
  RunFor(100);
  EXPECT_TRUE(p.host.net->hostWindow()->link().Connected());
  EXPECT_TRUE(p.client.s->app.InternetClient);
}

TEST(Loopback, BadDataClosesTheConnectionWithAMessage) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  p.client.core().SetReceiver("STRATEGY", {[](const net::Frame& f) { return f.Payload()[0] == 0; }, nullptr});
  p.host.core().Send(BuildFrame("STRATEGY", std::string(1, '\x07')));
  ASSERT_TRUE(WaitFor([&] { return !p.client.s->app.InternetClient && !p.host.s->app.InternetHost; }));
  // Each is told once the socket's event is over: the client why it closed, the host that the
  // client has gone.
  ASSERT_TRUE(WaitFor([&] { return !p.client.told.isEmpty() && !p.host.told.isEmpty(); }));
  EXPECT_EQ(p.client.told, QStringList{QString::fromUtf8(net::kBadDataMessage.data())});
  EXPECT_EQ(p.host.told, QStringList{QString::fromUtf8(net::kClientLeftMessage.data())});
}

// What the receiving copy cannot read (a name no copy sends, a kind only the receiver itself
// sends, bytes of no message) closes the connection: its user is told once, however much more
// of it was sent, and the other copy's user that the session is over.
TEST(Loopback, WhatACopyCannotReadClosesTheConnectionToldOnce) {
  std::string noise(700, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 73 + 11) % 256);
  struct Case {
    const char* what;
    bool toHost;
    std::string bytes;
  };
  const Case cases[] = {
      {"an unknown name to the host", true, "SCOREBOARD          " + std::string(60, 'x')},
      {"a kind only the host sends, from the client", true, BuildFrame("GAMEDATA")},
      {"random bytes to the host", true, noise},
      {"an unknown name to the client", false, "PLAYER              "},
      {"a kind only the client sends, from the host", false, BuildFrame("PLAYCALL")},
      {"random bytes to the client", false, noise},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pair p;
    ASSERT_TRUE(p.Connect());
    Copy& sender = c.toHost ? p.client : p.host;
    Copy& reader = c.toHost ? p.host : p.client;
    ASSERT_TRUE(sender.core().Send(BuildFrame("STRATEGY") + c.bytes));
    sender.core().Send(c.bytes + c.bytes);
    ASSERT_TRUE(WaitFor([&] { return !reader.told.isEmpty() && !sender.told.isEmpty(); }));
    RunFor(100);
    EXPECT_EQ(reader.told, QStringList{QString::fromUtf8(net::kBadDataMessage.data())});
    const std::string_view left = c.toHost ? net::kHostLeftMessage : net::kClientLeftMessage;
    EXPECT_EQ(sender.told, QStringList{QString::fromUtf8(left.data(), static_cast<qsizetype>(left.size()))});
    EXPECT_FALSE(p.host.s->app.InternetHost);
    EXPECT_FALSE(p.client.s->app.InternetClient);
  }
}

// A client flooding the host with ten megabytes of its shortest answers. Sent as fast as the
// host takes them, every one is taken and the session kept. Sent in one burst, the host takes
// them as they come, between its other events (a timer of its loop keeps running while they
// arrive): it keeps the session, or closes it once more than its bound waits untaken (the
// loopback hands over megabytes at a time when the host falls behind), telling its user once.
// Its league is as it was either way.
TEST(Loopback, AFloodOfSmallMessagesIsTakenBetweenTheHostsOtherEvents) {
  const std::string answer = BuildFrame("CLIENT-VIEWED-PBP");
  const std::size_t messages = (std::size_t{10} << 20) / answer.size();
  std::string flood;
  flood.reserve(messages * answer.size());
  for (std::size_t i = 0; i < messages; ++i) flood += answer;
  const QString badData = QString::fromUtf8(net::kBadDataMessage.data());

  for (bool burst : {false, true}) {
    SCOPED_TRACE(burst ? "in one burst" : "as fast as the host takes them");
    Pair p;
    ASSERT_TRUE(p.Connect());
    const auto leagueFiles = [&] {
      std::map<std::string, std::string> files;
      for (const auto& e : std::filesystem::recursive_directory_iterator(p.host.s->league.LeagueFolder)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
      }
      return files;
    };
    const auto before = leagueFiles();
    ASSERT_FALSE(before.empty());
    std::size_t taken = 0;
    p.host.core().SetReceiver("CLIENT-VIEWED-PBP", {nullptr, [&](Session&, const net::Frame&) { ++taken; }});
    const auto over = [&] { return taken == messages || !p.host.s->app.InternetHost; };

    int ticksMidFlood = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      if (taken > 0 && taken < messages) ++ticksMidFlood;
    });
    tick.start(0);
    if (burst) {
      ASSERT_TRUE(p.client.core().Send(flood));
    } else {
      constexpr std::size_t kPiece = 13107 * 20;  // some 256 KB
      for (std::size_t at = 0; at < flood.size(); at += kPiece) {
        ASSERT_TRUE(p.client.core().Send(std::string_view(flood).substr(at, kPiece)));
        const std::size_t sent = std::min(flood.size(), at + kPiece) / answer.size();
        ASSERT_TRUE(WaitFor([&] { return taken == sent || !p.host.s->app.InternetHost; }));
      }
    }
    ASSERT_TRUE(WaitFor(over, 60000));
    tick.stop();
    if (!burst || p.host.s->app.InternetHost) {
      EXPECT_EQ(taken, messages);
      EXPECT_TRUE(p.host.s->app.InternetHost);
      EXPECT_TRUE(p.client.s->app.InternetClient);
      EXPECT_TRUE(p.host.told.isEmpty());
      if (burst) {
        EXPECT_GT(ticksMidFlood, 0);
      }
    } else {
      ASSERT_TRUE(WaitFor([&] { return !p.host.told.isEmpty() && !p.client.s->app.InternetClient; }));
      RunFor(100);
      EXPECT_EQ(p.host.told, QStringList{badData});
      EXPECT_LT(taken, messages);
    }
    EXPECT_EQ(p.host.core().Untaken(net::Role::Host), 0u);
    EXPECT_TRUE(leagueFiles() == before);
  }
}

// The host's play run from a play call waits, letting events run, for the client's two
// answers to its play-by-play; they arrive over the socket while the play call's handling
// is still under way.
TEST(Loopback, APlayCallsPlayWaitsForBothAnswers) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  Game& hg = p.host.s->game;
  bool playDone = false;
  bool gotBoth = false;
  std::string callTaken;
  p.host.core().SetReceiver("PLAYCALL", {nullptr, [&](Session& s, const net::Frame& f) {
                                           callTaken = std::string(f.Payload().substr(0, 5));
                                           s.game.ClientReceivedPbp = 0;
                                           s.game.ClientViewedPbp = 0;
                                           p.host.core().Send(BuildFrame("PLAYBYPLAY", "line"));
                                           gotBoth = WaitFor([&] { return s.game.ClientReceivedPbp == 1; }) &&
                                                     WaitFor([&] { return s.game.ClientViewedPbp == 1; });
                                           EXPECT_EQ(std::string(f.Payload().substr(0, 5)), "SHOOT");
                                           playDone = true;
                                         }});
  p.client.core().SetReceiver("PLAYBYPLAY", {nullptr, [&](Session&, const net::Frame&) {
                                               p.client.core().Send(BuildFrame("CLIENT-RECEIVED-PBP"));
                                               QTimer::singleShot(50, [&] { p.client.core().Send(BuildFrame("CLIENT-VIEWED-PBP")); });
                                             }});
  p.client.core().Send(BuildFrame("PLAYCALL", "SHOOT"));
  ASSERT_TRUE(WaitFor([&] { return playDone; }));
  EXPECT_EQ(callTaken, "SHOOT");
  EXPECT_TRUE(gotBoth);
  EXPECT_EQ(hg.ClientReceivedPbp, 1);
  EXPECT_EQ(hg.ClientViewedPbp, 1);
  EXPECT_TRUE(p.host.s->app.InternetHost);
}

}  // namespace

namespace {

TEST(Loopback, ClosingAWindowDropsItAndEndsItsSession) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  QPointer<ui::HostWindow> closed = p.host.net->hostWindow();
  closed->close();
  EXPECT_FALSE(p.host.s->app.InternetHost);
  ASSERT_TRUE(WaitFor([&] { return !p.client.s->app.InternetClient; }));
  ASSERT_TRUE(WaitFor([&] { return closed.isNull(); }));
  ui::HostWindow* fresh = p.host.net->ShowHostWindow();
  EXPECT_TRUE(fresh->link().IsListening());
  EXPECT_EQ(p.host.core().hostState(), net::HostState::Listening);
}

}  // namespace
