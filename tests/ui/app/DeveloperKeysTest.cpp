// A developer's Alt+D in the main window: the Draft menu's access key is Alt+D as well, and a
// key two shortcuts share starts neither, so the window takes the developer's keys before its
// shortcuts are looked up. Without developer mode Alt+D stays the menu's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>

#include "ScriptedDesktop.h"
#include "session/Session.h"
#include "ui/app/MainWindow.h"
#include "ui/devtools/DeveloperToolsWindow.h"

using namespace zo;

namespace {

struct Window {
  explicit Window(bool developer) {
    if (developer) ::setenv("ZO_DEVELOPER", "1", 1);
    else ::unsetenv("ZO_DEVELOPER");
    window = std::make_unique<ui::MainWindow>(session, desktop);
  }
  ~Window() { ::unsetenv("ZO_DEVELOPER"); }
  Session session;
  test::ScriptedDesktop desktop;
  std::unique_ptr<ui::MainWindow> window;
};

// Sends Alt+D to `to` as the platform does: the shortcut check first, then the key press when
// the check was taken. Returns whether it was.
bool PressAltD(QWidget* to) {
  QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_D, Qt::AltModifier, QStringLiteral("d"));
  check.ignore();
  QApplication::sendEvent(to, &check);
  if (!check.isAccepted()) return false;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_D, Qt::AltModifier, QStringLiteral("d"));
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_D, Qt::AltModifier, QStringLiteral("d"));
  QApplication::sendEvent(to, &release);
  return true;
}

TEST(DeveloperKeys, AltDOpensTheToolsDespiteTheDraftMenu) {
  Window w(true);
  w.window->show();
  QCoreApplication::processEvents();
  QAction* tools = w.window->findChild<QAction*>("TibosToolsCommand");
  ASSERT_TRUE(tools && tools->isEnabled());
  // The two share the key.
  bool menuTakesIt = false;
  for (QAction* top : w.window->menuBar()->actions())
    menuTakesIt = menuTakesIt || QKeySequence::mnemonic(top->text()) == tools->shortcut();
  EXPECT_TRUE(menuTakesIt);

  bool opened = false;
  int triggered = 0;
  QObject::connect(tools, &QAction::triggered, [&triggered] { ++triggered; });
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&opened] {
    if (auto* tools = qobject_cast<ui::DeveloperToolsWindow*>(QApplication::activeModalWidget())) {
      opened = true;
      tools->reject();
    }
  });
  poll.start();
  ASSERT_TRUE(PressAltD(w.window.get())) << "the key went to the shortcuts, where it starts nothing";
  for (int i = 0; i < 200 && !opened; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(triggered, 1);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(w.desktop.told.empty());
}

TEST(DeveloperKeys, WithoutDeveloperModeAltDStaysTheMenus) {
  Window w(false);
  w.window->show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(PressAltD(w.window.get()));
  EXPECT_EQ(w.window->findChild<ui::DeveloperToolsWindow*>(), nullptr);
}

}  // namespace
