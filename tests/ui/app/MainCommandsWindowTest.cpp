// The main window's menus and bar through the command table: a registered window enables its
// rows and buttons and each reaches it; a question answered No opens nothing; an open game
// session disables them again.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "ScriptedDesktop.h"
#include "app/ButtonBar.h"
#include "app/MainCommands.h"
#include "app/Session.h"
#include "ui/app/MainWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

struct Fixture {
  Session session;
  ScriptedDesktop desktop;
  ui::MainWindow window{session, desktop};
};

QPushButton* BarButtonCaptioned(ui::MainWindow& w, const char* caption) {
  for (int i = 0; i < MainCommandCount; ++i)
    if (w.BarButton(i)->text() == caption) return w.BarButton(i);
  return nullptr;
}

}  // namespace

TEST(MainWindowCommands, ARegisteredWindowEnablesItsRowsAndButtons) {
  Fixture f;
  QAction* reports = f.window.MenuCommand("TEAMREPORTS");
  QPushButton* stats = BarButtonCaptioned(f.window, "Team Stats");
  ASSERT_TRUE(reports && stats);
  EXPECT_FALSE(reports->isEnabled());
  EXPECT_FALSE(stats->isEnabled());

  int opened = 0;
  f.window.RegisterWindow("ZOTEAMREPORTS", [&] {
    ++opened;
    return false;
  });
  EXPECT_TRUE(reports->isEnabled());
  EXPECT_TRUE(stats->isEnabled());
  reports->trigger();
  stats->click();
  EXPECT_EQ(opened, 2);

  // The bar dispatches on the caption: renamed "Team Reports" it still opens the reports.
  stats->setText("Team Reports");
  stats->click();
  EXPECT_EQ(opened, 3);

  // While a game is open the rows and the button are disabled and a click does nothing.
  f.session.game.GameSessionOpen = true;
  f.window.Activate();
  EXPECT_FALSE(reports->isEnabled());
  EXPECT_FALSE(stats->isEnabled());
  f.window.MainCommandClicked(7);
  EXPECT_EQ(opened, 3);
  // Help stays.
  EXPECT_TRUE(f.window.MenuCommand("AboutMenu")->isEnabled());
}

TEST(MainWindowCommands, AQuestionAnsweredNoOpensNothing) {
  Fixture f;
  int opened = 0;
  f.window.RegisterWindow("ZOERAFORM", [&] {
    ++opened;
    return false;
  });
  f.desktop.Answer(false);
  f.window.MenuCommand("ERAMENU")->trigger();
  ASSERT_EQ(f.desktop.asked.size(), 1u);
  EXPECT_EQ(f.desktop.asked[0], "Warning: Changing era data affects all aspects of the game...continue?");
  EXPECT_EQ(opened, 0);
  f.desktop.Answer(true);
  f.window.MenuCommand("ERAMENU")->trigger();
  EXPECT_EQ(opened, 1);
}

TEST(MainWindowCommands, EveryMenuRowIsBuiltFromTheTable) {
  Fixture f;
  for (const auto& row : MainCommandRows()) {
    if (!*row.control || std::string(row.menu) == "MainCommand") continue;
    QAction* a = f.window.MenuCommand(row.control);
    ASSERT_TRUE(a) << row.control;
    EXPECT_EQ(a->text(), QString::fromLatin1(row.caption));
    EXPECT_EQ(a->isEnabled(), f.window.Commands().Enabled(row.control)) << row.control;
  }
}
