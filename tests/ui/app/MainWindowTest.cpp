#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/ButtonBar.h"
#include "app/RunStatus.h"
#include "app/Session.h"
#include "app/WebPages.h"
#include "data/Paths.h"
#include "ui/app/AboutBox.h"
#include "ui/app/Desktop.h"
#include "ui/app/MainWindow.h"
#include "ScriptedDesktop.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

struct Fixture {
  Session session;
  ScriptedDesktop desktop;
  ui::MainWindow window{session, desktop};
};

QStringList TopMenuTitles(QMenuBar* bar) {
  QStringList out;
  for (QAction* a : bar->actions()) out << a->text().remove('&');
  return out;
}

}  // namespace

TEST(MainWindow, StartsWithCaptionMenusButtonBarAndTheRunMarkedOpen) {
  Fixture f;
  EXPECT_EQ(ReadRunStatus(), "Open");
  EXPECT_EQ(f.window.objectName(), "ZOMAINMENU");
  EXPECT_EQ(f.window.windowTitle(), "Zandor! PC Basketball");
  EXPECT_EQ(TopMenuTitles(f.window.menuBar()),
            QStringList({"Play", "Organize", "Reports", "Draft", "Internet", "Setup", "Import", "Export", "Utilities",
                         "Install", "User Mods", "Help", "Exit"}));
  for (int i = 0; i < MainCommandCount; ++i) {
    QPushButton* b = f.window.BarButton(i);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->text(), MainCommandCaptions[i]);
    // Only the windows that exist are offered; the rest stay visible and disabled.
    BarCommand cmd = BarCommandFor(MainCommandCaptions[i]);
    EXPECT_EQ(b->isEnabled(), cmd == BarCommand::ActiveSeason || cmd == BarCommand::Exit) << i;
  }
  EXPECT_TRUE(f.window.MenuCommand("SETUP")->isEnabled());
  EXPECT_TRUE(f.window.MenuCommand("AboutMenu")->isEnabled());
  EXPECT_FALSE(f.window.MenuCommand("SCHEDULEDGAME")->isEnabled());
  EXPECT_FALSE(f.window.MenuCommand("RESUMEGAMEMENU")->isEnabled());
  EXPECT_TRUE(f.window.SplashShown());
}

TEST(MainWindow, ButtonBarKeepsItsProportionsWhenResized) {
  Fixture f;
  f.window.resize(1400, 900);
  f.window.show();
  QApplication::processEvents();
  QPushButton* play = f.window.BarButton(0);
  QPushButton* coach = f.window.BarButton(3);
  QPushButton* exit = f.window.BarButton(16);
  EXPECT_NEAR(double(coach->width()) / play->width(), 1.25 / 0.9, 0.02);
  EXPECT_NEAR(double(exit->width()) / play->width(), 0.75 / 0.9, 0.02);
  EXPECT_LE(exit->geometry().right(), f.window.centralWidget()->width());
  EXPECT_EQ(play->y(), exit->y());
}

TEST(MainWindow, ActivationSwitchesElevenMenusByTheGameSession) {
  Fixture f;
  const char* switched[] = {"PLAYGAME", "ORGANIZEMENU", "REPORTSMENU", "DraftMainMenu", "SETUPMENU", "INTERNETMENU",
                            "ImportMenu", "ExportMenuMain", "UTILITIESMENU", "InstallMenu", "UserModsMenu"};
  f.session.app.GameSessionOpen = true;
  f.session.app.InternetHost = true;
  f.window.Activate();
  for (const char* m : switched) EXPECT_FALSE(f.window.TopMenu(m)->menuAction()->isEnabled()) << m;
  EXPECT_TRUE(f.window.TopMenu("HelMenu")->menuAction()->isEnabled());
  // Nothing else changes while a game is open.
  EXPECT_EQ(f.window.WinsockLabelText(), "");
  // A click on the bar does nothing either.
  f.window.MainCommandClicked(16);
  EXPECT_EQ(f.desktop.ended, 0);

  f.session.app.GameSessionOpen = false;
  f.session.app.InternetClient = true;
  f.window.Activate();
  for (const char* m : switched) EXPECT_TRUE(f.window.TopMenu(m)->menuAction()->isEnabled()) << m;
  EXPECT_EQ(f.window.WinsockLabelText(), "Hosting Internet Game Session");
  f.session.app.InternetHost = false;
  f.window.Activate();
  EXPECT_EQ(f.window.WinsockLabelText(), "Connected To Internet Game Session");
  f.session.app.InternetClient = false;
  f.window.Activate();
  EXPECT_EQ(f.window.WinsockLabelText(), "");
  EXPECT_EQ(f.window.CurrentLabelText(), " " + QString::fromStdString(f.session.league.LeagueFolder) + " ");
}

TEST(MainWindow, EveryOrdinaryWayOutWritesClosed) {
  {
    Fixture f;
    f.window.show();
    f.window.close();
    EXPECT_EQ(ReadWholeFile(RunStatusPath()), "\"Closed\"\r\n");
    EXPECT_EQ(f.desktop.ended, 1);
  }
  {
    Fixture f;
    EXPECT_EQ(ReadRunStatus(), "Open");
    f.window.MenuCommand("EXITMENU")->trigger();
    EXPECT_EQ(ReadRunStatus(), "Closed");
    EXPECT_EQ(f.desktop.ended, 1);
  }
  {
    Fixture f;
    f.window.BarButton(16)->click();  // "Exit"
    EXPECT_EQ(ReadRunStatus(), "Closed");
    EXPECT_EQ(f.desktop.ended, 1);
  }
  {
    // The "Seasons" label ends the program and leaves the file alone.
    Fixture f;
    f.window.SeasonsLabelClicked();
    EXPECT_EQ(ReadRunStatus(), "Open");
    EXPECT_EQ(f.desktop.ended, 1);
  }
}

TEST(MainWindow, NewsletterQuestionOncePerEditionWhenThereIsAPage) {
  SaveWholeFile(WebPagesPath(), std::string_view("Newsletter=https://news.example.org/join\n"));
  {
    Fixture f;
    f.session.settings.SettingsRecord.NewsletterPromptEdition = 2024;
    f.desktop.Answer(false);
    f.window.ExitRoutine();
    ASSERT_EQ(f.desktop.asked.size(), 1u);
    EXPECT_EQ(f.desktop.asked[0], "Would you like to receive our FREE newsletters?");
    EXPECT_TRUE(f.desktop.opened.empty());
    EXPECT_EQ(f.session.settings.SettingsRecord.NewsletterPromptEdition, 2025);
    EXPECT_EQ(ReadRunStatus(), "Closed");
  }
  {
    Fixture f;
    f.session.settings.SettingsRecord.NewsletterPromptEdition = 2025;
    f.window.ExitRoutine();
    EXPECT_TRUE(f.desktop.asked.empty());
  }
  {
    Fixture f;
    f.session.settings.SettingsRecord.NewsletterPromptEdition = 2023;
    f.desktop.Answer(true);
    f.window.ExitRoutine();
    EXPECT_EQ(f.desktop.opened, std::vector<QString>({"https://news.example.org/join"}));
  }
  std::filesystem::remove(WebPagesPath());
  {
    // With no sign-up page there is nothing to offer.
    Fixture f;
    f.session.settings.SettingsRecord.NewsletterPromptEdition = 2024;
    f.window.ExitRoutine();
    EXPECT_TRUE(f.desktop.asked.empty());
  }
}

TEST(MainWindow, HostingToolsTellThePortAndOpenOnlyWebPages) {
  Fixture f;
  f.window.MenuCommand("OpenWindowsFirewallPort1452")->trigger();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_TRUE(f.desktop.told[0].contains("TCP port 1452"));
  f.window.MenuCommand("ForwardPort1452Router")->trigger();
  f.window.MenuCommand("FINDIPADDRESS")->trigger();
  ASSERT_EQ(f.desktop.opened.size(), 2u);
  EXPECT_TRUE(IsWebAddress(f.desktop.opened[0].toStdString()));
  EXPECT_TRUE(IsWebAddress(f.desktop.opened[1].toStdString()));

  // The real desktop refuses anything but http and https before asking the system.
  ui::Desktop real;
  EXPECT_FALSE(real.OpenWebPage("file:///etc/passwd"));
  EXPECT_FALSE(real.OpenWebPage("javascript:alert(1)"));
  EXPECT_FALSE(real.OpenLocalFile("/no/such/file.pdf"));
}

TEST(MainWindow, MissingManualIsReported) {
  Fixture f;
  std::filesystem::remove(ProgramFolder() / "2025 Zandor Basketball Manual.pdf");
  SaveWholeFile(ProgramFolder() / "Basketball Strategy Guide.pdf", std::string(99, 'x'));
  f.window.MenuCommand("ManualMenu")->trigger();
  f.window.MenuCommand("StrategyGuideMenu")->trigger();
  ASSERT_EQ(f.desktop.told.size(), 2u);
  EXPECT_EQ(f.desktop.told[0], "Unable to locate '2025 Zandor Basketball Manual.pdf' in " +
                                   QString::fromStdString(ProgramFolder().string()));
  EXPECT_EQ(f.desktop.told[1], "Unable to locate Basketball Strategy Guide.pdf in " +
                                   QString::fromStdString(ProgramFolder().string()));
  SaveWholeFile(ProgramFolder() / "Basketball Strategy Guide.pdf", std::string(100, 'x'));
  f.window.MenuCommand("StrategyGuideMenu")->trigger();
  ASSERT_EQ(f.desktop.opened.size(), 1u);
  EXPECT_TRUE(f.desktop.opened[0].endsWith("/Basketball Strategy Guide.pdf"));
}

TEST(MainWindow, AboutBoxShowsEditionAndBuildAndIsReused) {
  ui::AboutBox box(2025, "");
  EXPECT_EQ(box.windowTitle(), "Zandor! PC Basketball");
  auto* label = box.findChild<QLabel*>("CurrentFileLabel");
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->text().startsWith("2025 Edition: "));
  box.show();
  box.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(box.isVisible());
  box.show();
  EXPECT_TRUE(label->text().startsWith("2025 Edition: "));
}
