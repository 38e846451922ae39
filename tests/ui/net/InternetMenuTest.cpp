// The main window's Internet menu: Join Game Session and the client's accepted call, the
// menus it turns off and the status label, Disconnect and Exit closing the connection.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "net/HeadToHead.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/net/ClientWindow.h"
#include "ui/net/HostWindow.h"
#include "ui/net/InternetSession.h"
#include "ui/net/TcpLink.h"

using namespace zo;

namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

const char* const kClientOffMenus[] = {"PLAYGAME", "REPORTSMENU", "ORGANIZEMENU", "UTILITIESMENU"};

struct Fixture {
  // The host: a second copy with its own league, without a main window.
  Session hostSession;
  ui::InternetSession host{hostSession, nullptr};
  // The client: the program's main window.
  Session session;
  test::ScriptedDesktop desktop;
  ui::MainWindow window{session, desktop};

  Fixture() {
    test::OpenTestLeague(hostSession, test::BuildTestLeague({.teams = 2, .seed = 7}));
    host.SetPort(0);
    const quint16 port = host.ShowHostWindow()->link().ListeningPort();
    window.Internet().SetPort(port);
  }
  bool JoinAndAccept() {
    window.MenuCommand("JOINGAMESESSION")->trigger();
    ui::ClientWindow* c = window.Internet().clientWindow();
    if (!c) return false;
    WaitFor([c] { return c->isActiveWindow(); }, 500);
    c->IPText()->setText("127.0.0.1");
    c->ConnectButton()->click();
    if (!WaitFor([&] { return host.hostWindow() && host.hostWindow()->AcceptButton()->isEnabled(); })) return false;
    host.hostWindow()->AcceptButton()->click();
    return WaitFor([&] { return session.app.InternetClient; });
  }
};

TEST(InternetMenu, TheAcceptedCallTurnsTheClientsGameMenusOffUntilDisconnect) {
  Fixture f;
  ASSERT_TRUE(f.JoinAndAccept());
  for (const char* menu : kClientOffMenus) EXPECT_FALSE(f.window.TopMenu(menu)->menuAction()->isEnabled()) << menu;
  EXPECT_TRUE(f.window.TopMenu("INTERNETMENU")->menuAction()->isEnabled());
  EXPECT_TRUE(f.window.TopMenu("SETUPMENU")->menuAction()->isEnabled());
  EXPECT_EQ(f.window.WinsockLabelText(), "Connected To Internet Opponent");

  f.window.MenuCommand("InternetDisconnect")->trigger();
  EXPECT_FALSE(f.session.app.InternetClient);
  for (const char* menu : kClientOffMenus) EXPECT_TRUE(f.window.TopMenu(menu)->menuAction()->isEnabled()) << menu;
  EXPECT_EQ(f.window.WinsockLabelText(), "");
  // The host learns it from the closed connection.
  EXPECT_TRUE(WaitFor([&] { return !f.hostSession.app.InternetHost; }));
  EXPECT_EQ(f.host.hostWindow(), nullptr);
}

// The host ending the session (its user's Disconnect, a closed game screen, its program's end)
// is told to the client, whose menus come back on.
TEST(InternetMenu, TheHostsEndIsToldAndTurnsTheClientsMenusOnAgain) {
  Fixture f;
  ASSERT_TRUE(f.JoinAndAccept());
  f.host.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !f.session.app.InternetClient; }));
  ASSERT_TRUE(WaitFor([&] { return !f.desktop.told.empty(); }));
  EXPECT_EQ(f.desktop.told.back(), QString::fromUtf8(net::kHostLeftMessage.data()));
  for (const char* menu : kClientOffMenus) EXPECT_TRUE(f.window.TopMenu(menu)->menuAction()->isEnabled()) << menu;
  EXPECT_EQ(f.window.WinsockLabelText(), "");
  // A new session can start at once.
  f.window.MenuCommand("JOINGAMESESSION")->trigger();
  ASSERT_NE(f.window.Internet().clientWindow(), nullptr);
  EXPECT_TRUE(f.window.Internet().clientWindow()->ConnectButton()->isEnabled());
}

// The host and join windows open over the main window, not in a corner of the screen.
TEST(InternetMenu, TheHostAndJoinWindowsOpenOverTheMainWindow) {
  Fixture f;
  f.window.setGeometry(60, 120, 700, 500);
  f.window.show();
  f.window.Internet().SetPort(0);
  const QPoint middle = f.window.frameGeometry().center();
  f.window.MenuCommand("HOSTGAMESESSION")->trigger();
  f.window.MenuCommand("JOINGAMESESSION")->trigger();
  for (const QWidget* w : {static_cast<QWidget*>(f.window.Internet().hostWindow()),
                           static_cast<QWidget*>(f.window.Internet().clientWindow())}) {
    ASSERT_NE(w, nullptr);
    EXPECT_LE((w->frameGeometry().center() - middle).manhattanLength(), 40) << w->objectName().toStdString();
  }
}

TEST(InternetMenu, ExitClosesTheConnection) {
  Fixture f;
  ASSERT_TRUE(f.JoinAndAccept());
  EXPECT_TRUE(f.hostSession.app.InternetHost);
  f.window.MenuCommand("EXITMENU")->trigger();
  EXPECT_EQ(f.desktop.ended, 1);
  EXPECT_TRUE(WaitFor([&] { return !f.hostSession.app.InternetHost; }));
}

TEST(InternetMenu, HostGameSessionShowsTheHostWindowListening) {
  Fixture f;
  f.window.Internet().SetPort(0);
  f.window.MenuCommand("HOSTGAMESESSION")->trigger();
  ui::HostWindow* w = f.window.Internet().hostWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->link().IsListening());
  EXPECT_EQ(f.window.Internet().core().hostState(), net::HostState::Listening);
  // Shown again, it is the same window.
  f.window.MenuCommand("HOSTGAMESESSION")->trigger();
  EXPECT_EQ(f.window.Internet().hostWindow(), w);
}

}  // namespace

namespace {

TEST(InternetMenu, TheHostsStatusLabelAfterItAcceptsACall) {
  Session session;
  test::ScriptedDesktop desktop;
  ui::MainWindow window{session, desktop};
  Session clientSession;
  test::OpenTestLeague(clientSession, test::BuildTestLeague({.teams = 2, .seed = 9}));
  ui::InternetSession client{clientSession, nullptr};

  window.Internet().SetPort(0);
  window.MenuCommand("HOSTGAMESESSION")->trigger();
  ui::HostWindow* host = window.Internet().hostWindow();
  ASSERT_NE(host, nullptr);
  client.SetPort(host->link().ListeningPort());
  ui::ClientWindow* join = client.ShowClientWindow();
  WaitFor([join] { return join->isActiveWindow(); }, 500);
  join->IPText()->setText("127.0.0.1");
  join->ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return host->AcceptButton()->isEnabled(); }));
  EXPECT_EQ(desktop.beeps, 2);
  host->AcceptButton()->click();
  ASSERT_TRUE(WaitFor([&] { return clientSession.app.InternetClient; }));
  window.Activate();
  EXPECT_EQ(window.WinsockLabelText(), "Hosting Internet Game Session");
  // The host's menus stay as they were.
  EXPECT_TRUE(window.TopMenu("PLAYGAME")->menuAction()->isEnabled());
}

}  // namespace
