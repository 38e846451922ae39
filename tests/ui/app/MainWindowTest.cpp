/*
 * Builds a main window on its own Session and drives it through menu actions, bar buttons, mouse
 * events, signals and direct calls. Results are read from three places: the session's fields,
 * files such as the run status, and the scripted desktop, which records messages, questions,
 * opened pages and program ends. Construction fills the menus and marks the run open, Activate()
 * paints the front page and makes the offers, and the ways out end the run. Settings and files are
 * therefore put in place before the step that reads them. Files in the data root outlast a window,
 * so tests that write shared ones remove them again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QTableWidget>
#include <QTimer>
#include <QImage>
#include <csignal>
#include <map>
#include <set>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/ButtonBar.h"
#include "app/MainCommands.h"
#include "app/FrontPagePaint.h"
#include "app/RunStatus.h"
#include "session/Session.h"
#include "app/WebPages.h"
#include "data/Paths.h"
#include "ui/app/AboutBox.h"
#include "ui/app/Desktop.h"
#include "ui/app/EndSignals.h"
#include "ui/app/FrontPage.h"
#include "ui/app/MainWindow.h"
#include "ScriptedDesktop.h"
#include "support/ScopedDataRoot.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

// The window works on the session and desktop it is given, so both are declared before it: members
// are built in this order and destroyed in reverse. A test may change either one after
// construction and the window sees the change.
struct Fixture {
  Session session;
  ScriptedDesktop desktop;
  ui::MainWindow window{session, desktop};
};

// Strips the access-key marks, so the titles can be compared as the user reads them.
QStringList TopMenuTitles(QMenuBar* bar) {
  QStringList out;
  for (QAction* a : bar->actions()) out << a->text().remove('&');
  return out;
}

}  // namespace

// Nothing here calls show() or Activate(), so each value is what the constructor alone leaves
// behind.
TEST(MainWindow, StartsWithCaptionMenusButtonBarAndTheRunMarkedOpen) {
  Fixture f;
  EXPECT_EQ(ReadRunStatus(), "Open");
  EXPECT_EQ(f.window.objectName(), "ZOMAINMENU");
  EXPECT_EQ(f.window.windowTitle(), "Zandor! PC Basketball");
  EXPECT_EQ(TopMenuTitles(f.window.menuBar()),
            QStringList({"Play", "Organize", "Reports", "Draft", "Internet", "Setup", "Import", "Export", "Utilities",
                         "Install", "User Mods", "Help", "Exit"}));
  // The same index addresses the button and its caption, so the order of MainCommandCaptions is
  // also the order of the bar.
  for (int i = 0; i < MainCommandCount; ++i) {
    QPushButton* b = f.window.BarButton(i);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->text(), MainCommandCaptions[i]);
    // Only the windows that exist are offered; the rest stay visible and disabled.
    BarCommand cmd = BarCommandFor(MainCommandCaptions[i]);
    // The condition lists every command expected to be enabled. A command whose button becomes
    // enabled or disabled has to be added or removed here, and a mismatch prints the index of the
    // button.
    EXPECT_EQ(b->isEnabled(), cmd == BarCommand::Play || cmd == BarCommand::Exhibition ||
                                  cmd == BarCommand::ActiveSeason || cmd == BarCommand::Preferences ||
                                  cmd == BarCommand::Leaders || cmd == BarCommand::Standings ||
                                  cmd == BarCommand::Compare || cmd == BarCommand::Rules || cmd == BarCommand::Rosters ||
                                  cmd == BarCommand::TeamStats || cmd == BarCommand::Draft || cmd == BarCommand::Legacy ||
                                  cmd == BarCommand::CoachGm ||
                                  cmd == BarCommand::LeagueTools ||
                                  cmd == BarCommand::Database || cmd == BarCommand::Encyclopedia ||
                                  cmd == BarCommand::Exit)
        << i;
  }
  EXPECT_TRUE(f.window.MenuCommand("LEAGUELEADERS")->isEnabled());
  EXPECT_TRUE(f.window.MenuCommand("SETUP")->isEnabled());
  EXPECT_TRUE(f.window.MenuCommand("AboutMenu")->isEnabled());
  EXPECT_TRUE(f.window.MenuCommand("SCHEDULEDGAME")->isEnabled());
  EXPECT_TRUE(f.window.MenuCommand("ScheduledPlayoffGamesMenu")->isEnabled());
  EXPECT_TRUE(f.window.MenuCommand("RESUMEGAMEMENU")->isEnabled());  // the saved-game chooser
  // The splash goes away after activation, which has not happened yet.
  EXPECT_TRUE(f.window.SplashShown());
  // The names come from the scripted desktop; with its voices cleared the list is empty, as the
  // voice note test shows.
  EXPECT_EQ(f.session.app.VoiceList, (std::vector<std::string>{"Voice One", "Voice Two"}));
  // The flag starts set, so that the first activation paints the front page.
  EXPECT_TRUE(f.session.app.RebuildNews);
}

TEST(MainWindow, FirstActivationPaintsHidesTheSplashAndShowsTheNoTeamsMessage) {
  // The data root has to be switched before the fixture, which already reads and writes files
  // while it is built. Being declared first, it also outlives the window.
  test::ScopedDataRoot empty("first-run");
  Fixture f;
  f.window.show();
  f.window.Activate();
  // Painting clears the flag, so false means that the paint has taken place.
  EXPECT_FALSE(f.session.app.RebuildNews);
  EXPECT_TRUE(f.window.NoTeamsMessageShown());
  // An empty league has no season to name, and no game to list under the message.
  EXPECT_EQ(f.window.findChild<QLabel*>("SeasonModeLabel")->text(), "No Season Installed");
  EXPECT_TRUE(f.window.findChild<QTableWidget*>("RecentGamesGrid")->isHidden());
  // The splash closes from the event loop and not inside Activate(), so events are run until it is
  // gone or three seconds have passed. The check after the loop turns a timeout into a failure.
  QElapsedTimer t;
  t.start();
  while (f.window.SplashShown() && t.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_FALSE(f.window.SplashShown());
}

TEST(MainWindow, ButtonBarKeepsItsProportionsWhenResized) {
  Fixture f;
  f.window.resize(1400, 900);
  f.window.show();
  // Lets the layout settle, so that the sizes read below belong to the new window size.
  QApplication::processEvents();
  QPushButton* play = f.window.BarButton(0);
  QPushButton* coach = f.window.BarButton(3);
  QPushButton* exit = f.window.BarButton(16);
  // Widths follow fixed shares: 1.25 / 0.9 is about 1.39, so a Play button 90 pixels wide goes
  // with one of about 125. The tolerance of 0.02 absorbs rounding to whole pixels.
  EXPECT_NEAR(double(coach->width()) / play->width(), 1.25 / 0.9, 0.02);
  EXPECT_NEAR(double(exit->width()) / play->width(), 0.75 / 0.9, 0.02);
  // The last button has to end inside the central widget, or part of the bar would be cut off.
  EXPECT_LE(exit->geometry().right(), f.window.centralWidget()->width());
  EXPECT_EQ(play->y(), exit->y());
}

TEST(MainWindow, ActivationSwitchesElevenMenusByTheGameSession) {
  Fixture f;
  // Help and Exit are not in this list; the Help menu is checked separately to stay enabled.
  const char* switched[] = {"PLAYGAME", "ORGANIZEMENU", "REPORTSMENU", "DraftMainMenu", "SETUPMENU", "INTERNETMENU",
                            "ImportMenu", "ExportMenuMain", "UTILITIESMENU", "InstallMenu", "UserModsMenu"};
  f.session.game.GameSessionOpen = true;
  // Set during the open game to show that activation stops after the menus: the hosting label
  // stays empty although there is something to report.
  f.session.app.InternetHost = true;
  f.window.Activate();
  for (const char* m : switched) EXPECT_FALSE(f.window.TopMenu(m)->menuAction()->isEnabled()) << m;
  EXPECT_TRUE(f.window.TopMenu("HelMenu")->menuAction()->isEnabled());
  // Nothing else changes while a game is open.
  EXPECT_EQ(f.window.WinsockLabelText(), "");
  // A click on the bar does nothing either.
  f.window.MainCommandClicked(16);
  EXPECT_EQ(f.desktop.ended, 0);

  f.session.game.GameSessionOpen = false;
  // Host and client are now both set, and the host text wins. The client text appears only after
  // the host flag is cleared.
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
    // Each block destroys its window before the next fixture is built, and that fixture marks the
    // run open again, so no block sees the result of the one before.
    Fixture f;
    f.window.show();
    f.window.close();
    // Compares the raw bytes, since the quotes and the CR LF belong to the file format.
    // ReadRunStatus() returns the bare word without them.
    EXPECT_EQ(ReadWholeFile(RunStatusPath()), "\"Closed\"\r\n");
    // Exactly one end is expected: closing the window must not end the program a second time.
    EXPECT_EQ(f.desktop.ended, 1);
  }
  {
    Fixture f;
    // Shows that the new window replaced the word left by the block above; otherwise the Closed
    // below would prove nothing.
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
  // The sign-up address comes from this file, and the question is asked only when there is one.
  SaveWholeFile(WebPagesPath(), std::string_view("Newsletter=https://news.example.org/join\n"));
  {
    Fixture f;
    // The stored year is compared with the edition: 2024 is older than 2025, so the question is
    // due.
    f.session.settings.SettingsRecord.NewsletterPromptEdition = 2024;
    f.desktop.Answer(false);
    f.window.ExitRoutine();
    ASSERT_EQ(f.desktop.asked.size(), 1u);
    EXPECT_EQ(f.desktop.asked[0], "Would you like to receive our FREE newsletters?");
    EXPECT_TRUE(f.desktop.opened.empty());
    // The edition is stored even after a No, which keeps the next exit silent, as the following
    // block checks.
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
    // A gap of more than one edition still leads to one question, and Yes opens the address from
    // the file.
    f.session.settings.SettingsRecord.NewsletterPromptEdition = 2023;
    f.desktop.Answer(true);
    f.window.ExitRoutine();
    EXPECT_EQ(f.desktop.opened, std::vector<QString>({"https://news.example.org/join"}));
  }
  // The file is shared with the other tests. Removing it also sets up the last case, where an old
  // stored edition alone is not enough to ask.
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
  // This command only explains which port to open. The two after it open a page each, so one
  // message and two pages are expected.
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
  // A private data root lets this test delete and write documents without touching those of other
  // tests.
  test::ScopedDataRoot root("manuals");
  // The folder of the program's own documents, empty: a program shipped without them.
  const auto shipped = root.Root() / "shipped-docs";
  std::filesystem::create_directories(shipped);
  ::setenv("ZO_DOCS_DIR", shipped.c_str(), 1);
  Fixture f;
  std::filesystem::remove(ProgramFolder() / "2025 Zandor Basketball Manual.pdf");
  // A document needs at least 100 bytes to count as present: 99 is reported as missing here, and
  // the 100 written further down opens.
  SaveWholeFile(ProgramFolder() / "Basketball Strategy Guide.pdf", std::string(99, 'x'));
  f.window.MenuCommand("ManualMenu")->trigger();
  f.window.MenuCommand("StrategyGuideMenu")->trigger();
  // The message names both places in the order they are searched, first the program folder and
  // then the shipped documents.
  const QString folders = QString::fromStdString(ProgramFolder().string()) + " or " + ui::ShippedDocumentsFolder();
  ASSERT_EQ(f.desktop.told.size(), 2u);
  EXPECT_EQ(f.desktop.told[0], "Unable to locate '2025 Zandor Basketball Manual.pdf' in " + folders);
  EXPECT_EQ(f.desktop.told[1], "Unable to locate Basketball Strategy Guide.pdf in " + folders);
  SaveWholeFile(ProgramFolder() / "Basketball Strategy Guide.pdf", std::string(100, 'x'));
  f.window.MenuCommand("StrategyGuideMenu")->trigger();
  ASSERT_EQ(f.desktop.opened.size(), 1u);
  EXPECT_TRUE(f.desktop.opened[0].endsWith("/Basketball Strategy Guide.pdf"));
  // The shipped copy is found when the program folder has none.
  SaveWholeFile(shipped / "2025 Zandor Basketball Manual.pdf", std::string(100, 'x'));
  // The program folder still has no manual, so the search goes on to the shipped copy.
  f.window.MenuCommand("ManualMenu")->trigger();
  ASSERT_EQ(f.desktop.opened.size(), 2u);
  EXPECT_EQ(f.desktop.opened[1], QString::fromStdString((shipped / "2025 Zandor Basketball Manual.pdf").string()));
  // Without a program to show it, the user is told where the document is.
  f.desktop.viewerStarts = false;
  // Clears the two earlier messages, so that the count below belongs to this one command.
  f.desktop.told.clear();
  f.window.MenuCommand("ManualMenu")->trigger();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_TRUE(f.desktop.told[0].endsWith(QString::fromStdString((shipped / "2025 Zandor Basketball Manual.pdf").string())));
  ::unsetenv("ZO_DOCS_DIR");
}

TEST(MainWindow, AboutBoxShowsEditionAndBuildAndIsReused) {
  ui::AboutBox box(2025, "");
  EXPECT_EQ(box.windowTitle(), "Zandor! PC Basketball");
  auto* label = box.findChild<QLabel*>("CurrentFileLabel");
  ASSERT_TRUE(label);
  // Checks only the start of the text; the build part that follows is free to change.
  EXPECT_TRUE(label->text().startsWith("2025 Edition: "));
  box.show();
  // The button hides the box without destroying it, so the label pointer stays valid for the
  // second show.
  box.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(box.isVisible());
  box.show();
  EXPECT_TRUE(label->text().startsWith("2025 Edition: "));
}

TEST(MainWindow, MediaOfferOncePerEditionAndOnlyWithSomethingToInstall) {
  const auto courtPack = ProgramFolder() / "ProBasketballCourts.zip";
  std::filesystem::remove(courtPack);
  {
    Fixture f;
    // Editions are stored as the year minus 1921: 2024 gives 103 and 2025 gives 104. A smaller
    // number than the current one makes the offer due.
    f.session.settings.SettingsRecord.MediaInstallEdition = 103;  // written by the 2024 edition
    f.window.Activate();
    EXPECT_TRUE(f.desktop.asked.empty());  // no pack shipped: nothing to offer
    // The edition is noted even when there was nothing to offer.
    EXPECT_EQ(f.session.settings.SettingsRecord.MediaInstallEdition, 104);
  }
  SaveWholeFile(courtPack, std::string_view("not really a zip"));
  {
    Fixture f;
    f.session.settings.SettingsRecord.MediaInstallEdition = 103;
    f.desktop.Answer(false);
    f.window.Activate();
    ASSERT_EQ(f.desktop.asked.size(), 1u);
    EXPECT_EQ(f.desktop.asked[0], "Would you like to install court graphics and sound effects at this time?");
    EXPECT_EQ(f.session.settings.SettingsRecord.MediaInstallEdition, 104);  // stored before the question
    // Forces a second paint, so the count staying at 1 is due to the stored edition and not to a
    // skipped paint.
    f.session.app.RebuildNews = true;
    f.window.Activate();  // asked once only
    EXPECT_EQ(f.desktop.asked.size(), 1u);
  }
  {
    Fixture f;
    // Zero stands for no edition noted so far, which counts as older than 104.
    f.session.settings.SettingsRecord.MediaInstallEdition = 0;
    f.desktop.Answer(true);
    f.window.Activate();
    EXPECT_EQ(f.desktop.told, std::vector<QString>({"Installation complete!"}));
  }
  // A pack left in the program folder would raise the offer in later tests that activate a window.
  std::filesystem::remove(courtPack);
}

TEST(MainWindow, LeagueLogoComesFromTheLogosFolderByAPlainName) {
  Fixture f;
  const auto logos = std::filesystem::path(f.session.settings.TeamLogosFolder);
  std::filesystem::create_directories(logos);
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(Qt::red);
  // A real picture has to be on disk, since the label is shown only for a file that loads as an
  // image.
  ASSERT_TRUE(img.save(QString::fromStdString((logos / "league.png").string())));
  auto* left = f.window.findChild<QLabel*>("LeagueLogoImage0");
  auto* right = f.window.findChild<QLabel*>("LeagueLogoImage1");
  struct Case { const char* file; bool shown; };
  // Each case changes only the file name in the league's rules. An empty name, a bare parent
  // folder and a missing file all have to leave both labels hidden.
  const Case cases[] = {{"league.png", true}, {"../TeamLogos/league.png", true}, {"missing.png", false},
                        {"", false}, {"..", false}};
  for (const auto& c : cases) {
    f.session.league.RulesRecord.LeagueLogoFile = c.file;
    f.window.DisplayLeagueLogo();
    // The window is not shown in this test, so isVisible() would be false in every case.
    // isHidden() reads the label's own state instead.
    EXPECT_EQ(!left->isHidden(), c.shown) << c.file;
    EXPECT_EQ(!right->isHidden(), c.shown) << c.file;
  }
  // A file that is no picture shows nothing.
  SaveWholeFile(logos / "broken.png", std::string_view("not a picture"));
  f.session.league.RulesRecord.LeagueLogoFile = "broken.png";
  f.window.DisplayLeagueLogo();
  EXPECT_TRUE(left->isHidden());
}

TEST(MainWindow, SeasonButtonAndOpeningScreenOpenTheActiveSeasonWindow) {
  // Closes whichever modal window comes up, and remembers its name.
  auto closeNextModal = [](QString& seen) {
    // A modal window keeps its caller waiting in a nested event loop, so the timer has to be armed
    // before the step that opens it. It writes to the caller's string by reference, so that string
    // has to outlive the timer.
    QTimer::singleShot(100, [&seen] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        seen = w->objectName();
        // Hiding a modal dialog ends its event loop, and the code that opened it can go on.
        w->hide();
      }
    });
  };
  {
    Fixture f;
    f.window.show();
    f.window.Activate();
    QString seen;
    closeNextModal(seen);
    // The click returns only after the timer has hidden the dialog, so the name can be read on the
    // next line.
    f.window.BarButton(15)->click();  // "Season"
    EXPECT_EQ(seen, "ZOSETUPFORM");
    EXPECT_FALSE(f.session.app.RebuildNews);  // rebuilt and repainted afterwards
  }
  {
    Fixture f;
    // 7 is the value that the check box in the Active Season window stores for opening that window
    // at the start.
    f.session.settings.SettingsRecord.OpeningScreen = 7;
    // This edition's seasons were offered before: only the opening screen opens.
    f.session.settings.SettingsRecord.SeasonInstallEdition =
        static_cast<std::uint8_t>(f.session.settings.EditionYear - 1921);
    f.window.show();
    QString seen;
    closeNextModal(seen);
    f.window.Activate();
    // The opening screen may come up only once events run, so the loop waits up to three seconds
    // for its name.
    QElapsedTimer t;
    t.start();
    while (seen.isEmpty() && t.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(seen, "ZOSETUPFORM");
    // Once per run: a later paint opens nothing.
    f.session.app.RebuildNews = true;
    f.window.PaintNews();
    // An opening queued by the paint would run here, which gives the check for no modal window its
    // meaning.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

namespace {

// The access key of a caption: the character after a single "&", lower-cased; none without one.
QChar AccessKey(const QString& caption) {
  // Stopping one short of the end keeps caption[i + 1] in range, so an empty caption or a trailing
  // "&" yields no key. "S&witch To Playoffs" yields w.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // A doubled "&" is a literal ampersand. This step and the loop's own step pass both
    // characters, so "A && &B" yields b.
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return QChar();
}

// Checks one level (the menu bar, or one menu): every entry has an access key, and no two
// share one. Goes down into the sub-menus.
void CheckAccessKeys(const QList<QAction*>& actions, const QString& where) {
  // The map is new for each level, because two different menus may use the same key without a
  // clash.
  std::map<QChar, QString> seen;
  for (QAction* a : actions) {
    // Separators have no caption that could carry a key.
    if (a->isSeparator()) continue;
    const QChar key = AccessKey(a->text());
    EXPECT_FALSE(key.isNull()) << where.toStdString() << ": no access key in " << a->text().toStdString();
    if (!key.isNull()) {
      // emplace keeps the first entry when the key is taken, so the failure message can name both
      // captions that share it.
      auto [it, fresh] = seen.emplace(key, a->text());
      EXPECT_TRUE(fresh) << where.toStdString() << ": '" << QString(key).toStdString() << "' of "
                         << a->text().toStdString() << " is also " << it->second.toStdString();
    }
    // The path grows with each level, so a failure deep in a sub-menu tells where it was found.
    if (QMenu* sub = a->menu()) CheckAccessKeys(sub->actions(), where + " > " + a->text());
  }
}

}  // namespace

TEST(MainWindow, EveryMenuLevelHasItsOwnAccessKeysAndExitKeepsX) {
  Fixture f;
  // Starts at the bar itself; the recursion then reaches each menu below it.
  CheckAccessKeys(f.window.menuBar()->actions(), "menu bar");
  EXPECT_EQ(AccessKey(f.window.MenuCommand("EXITMENU")->text()), QChar('x'));
  // The captions stay the commands' names.
  EXPECT_EQ(f.window.TopMenu("ExportMenuMain")->title().remove('&'), "Export");
  EXPECT_EQ(f.window.TopMenu("UserModsMenu")->title().remove('&'), "User Mods");
  EXPECT_EQ(f.window.MenuCommand("ManualMenu")->text().remove('&'), "Basketball Manual");
}

TEST(MainWindow, NoTeamsMessageNamesOnlyTheCommandsThatAreThere) {
  test::ScopedDataRoot empty("no-teams");
  Fixture f;
  f.window.resize(1200, 760);
  f.window.show();
  f.window.Activate();
  auto* label = f.window.findChild<QLabel*>("NoTeamsLabel");
  ASSERT_TRUE(label);
  ASSERT_TRUE(f.window.NoTeamsMessageShown());
  // The organiser opens from Organize > Rosters.
  EXPECT_EQ(label->text().toStdString(),
            NoTeamsMessage({.InstallSeason = true, .Rosters = true, .CreateLeague = true}));
  EXPECT_TRUE(label->text().contains("Install\\Season"));
  EXPECT_TRUE(label->text().contains("select Rosters"));
  EXPECT_TRUE(label->text().contains("Utilities\\Create New League"));
  // The message fits in the news panel.
  QWidget* news = label->parentWidget();
  // Together with the next check this keeps both sides of the label inside the panel.
  EXPECT_GE(label->x(), 0);
  EXPECT_LE(label->x() + label->width(), news->width());
  // At its given width the text needs at least five lines, so it has to wrap and not run on in one
  // line.
  EXPECT_GE(label->heightForWidth(label->width()), label->fontMetrics().height() * 5);

  // Once the windows exist, the message sends the user to them.
  f.window.MenuCommand("InstallSeasonMenu")->setEnabled(true);
  f.window.MenuCommand("Teams")->setEnabled(true);
  f.window.MenuCommand("CREATEBLANKLEAGUEMENU")->setEnabled(false);
  // Activation has already cleared the flag, so it is set again for the message to be rebuilt.
  f.session.app.RebuildNews = true;
  f.window.PaintNews();
  EXPECT_TRUE(label->text().contains("To install a new season select Install\\Season."));
  EXPECT_TRUE(label->text().contains("To create or import teams select Rosters."));
  EXPECT_FALSE(label->text().contains("Create New League"));
}

TEST(MainWindow, BarButtonIsBoldOnlyWhileTheMouseIsOverItAndItCanBePressed) {
  Fixture f;
  f.window.show();
  QPushButton* season = f.window.BarButton(15);  // enabled
  QPushButton* rosters = f.window.BarButton(10);  // "Encyclopedia", disabled here
  // Disabled by hand, because the hover rule and not the command table is under test.
  rosters->setEnabled(false);
  ASSERT_TRUE(season->isEnabled());
  ASSERT_FALSE(rosters->isEnabled());
  // The events are sent straight to the button, so the result does not depend on where the real
  // mouse pointer is.
  auto enter = [](QPushButton* b) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(b, &e);
  };
  auto leave = [](QPushButton* b) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(b, &e);
  };
  enter(season);
  EXPECT_TRUE(season->font().bold());
  leave(season);
  EXPECT_FALSE(season->font().bold());
  enter(rosters);
  EXPECT_FALSE(rosters->font().bold());
  // Moving from one button to another leaves only the second bold.
  enter(season);
  // No leave event goes to the first button, so entering the second one has to reset the first
  // itself.
  enter(f.window.BarButton(16));
  EXPECT_FALSE(season->font().bold());
  EXPECT_TRUE(f.window.BarButton(16)->font().bold());
  // A bold button that is switched off goes back to normal.
  f.window.BarButton(16)->setEnabled(false);
  // The change of state alone resets the font; no mouse event follows it.
  EXPECT_FALSE(f.window.BarButton(16)->font().bold());
  // While a game is open nothing turns bold.
  f.session.game.GameSessionOpen = true;
  // Activate() is not called after the flag is set, so the button is still enabled. The entry
  // handler has to look at the game session too.
  enter(season);
  EXPECT_FALSE(season->font().bold());
}

TEST(MainWindow, WebPageThatNoBrowserOpensIsToldWithItsAddress) {
  SaveWholeFile(WebPagesPath(), std::string_view("PortForwarding=https://ports.example.org/1452\n"
                                                 "AddressLookup=https://ip.example.org/\n"
                                                 "Service=https://service.example.org/updates\n"
                                                 "Shop=https://shop.example.org/\n"));
  Fixture f;
  // Makes the scripted desktop report that no browser started, the failure each command has to
  // pass on to the user.
  f.desktop.browserStarts = false;
  struct Case {
    const char* command;
    const char* headline;
    const char* address;
  };
  // Five commands use four addresses: both update commands lead to the Service page. The headline
  // varies with the command.
  const Case cases[] = {
      {"ForwardPort1452Router", "Unable To Open Page!", "https://ports.example.org/1452"},
      {"FINDIPADDRESS", "Unable To Open Page!", "https://ip.example.org/"},
      {"ServiceUpdates", "Unable To Find Page!", "https://service.example.org/updates"},
      {"CheckForGameUpdates", "Unable To Find Page!", "https://service.example.org/updates"},
      {"ShopForBasketballSeasons", "Unable To Connect To Page!", "https://shop.example.org/"},
  };
  for (const auto& c : cases) {
    // Cleared for each command, so one message means that this command reported exactly once.
    f.desktop.told.clear();
    f.window.MenuCommand(c.command)->trigger();
    ASSERT_EQ(f.desktop.told.size(), 1u) << c.command;
    EXPECT_EQ(f.desktop.told[0], ui::WebPageNotOpenedText(c.headline, c.address)) << c.command;
    // Ending on the plain address lets the user copy it into a browser by hand.
    EXPECT_TRUE(f.desktop.told[0].endsWith(QString::fromLatin1(c.address))) << c.command;
  }
  // A page a browser opened needs no message.
  f.desktop.browserStarts = true;
  f.desktop.told.clear();
  f.window.MenuCommand("FINDIPADDRESS")->trigger();
  EXPECT_TRUE(f.desktop.told.empty());
  std::filesystem::remove(WebPagesPath());
}

TEST(MainWindow, NoSpeechVoiceIsNotedForTheVoiceChooser) {
  {
    Fixture f;
    // The fixture's desktop has voices, so no note is written.
    EXPECT_TRUE(f.session.app.VoiceListNote.empty());
  }
  Session session;
  ScriptedDesktop desktop;
  // The window reads the voices while it is constructed, so they have to be cleared before that.
  // The fixture builds its window at once and cannot be used here.
  desktop.voices.clear();
  ui::MainWindow window(session, desktop);
  EXPECT_TRUE(session.app.VoiceList.empty());
  // Only two phrases of the note are fixed: what the user will notice and which package helps.
  EXPECT_NE(session.app.VoiceListNote.find("narrator is silent"), std::string::npos);
  EXPECT_NE(session.app.VoiceListNote.find("qt6-speech-flite-plugin"), std::string::npos);
}

TEST(MainWindow, EndingSignalsCloseTheWindowUnlessItHasEnded) {
  struct Case {
    int signalNumber;
    bool endedBefore;  // the "Seasons" label ended the program first
    const char* status;
  };
  // The last case differs only in the earlier end. The label leaves the file at Open, and the
  // signal that follows must not change it to Closed.
  const Case cases[] = {{SIGTERM, false, "Closed"}, {SIGINT, false, "Closed"}, {SIGHUP, false, "Closed"},
                        {SIGTERM, true, "Open"}};
  for (const auto& c : cases) {
    Fixture f;
    ui::EndSignals watcher;
    // Has to stop the test on failure: without a watcher in place, the raise below would take the
    // default action and end the whole test process.
    ASSERT_TRUE(watcher.Watching());
    ui::EndWithTheWindow(*qApp, watcher, f.window);
    f.window.show();
    // Counts the one allowed end before the signal arrives, so a second end would make the count
    // 2.
    if (c.endedBefore) f.window.SeasonsLabelClicked();
    ::raise(c.signalNumber);
    // The signal is acted on from the event loop and not inside raise(), hence the wait for the
    // window to disappear.
    QElapsedTimer t;
    t.start();
    while (f.window.isVisible() && t.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Runs what is still queued, so that a late second end would show up in the count.
    QApplication::processEvents();
    EXPECT_EQ(ReadRunStatus(), c.status) << c.signalNumber;
    EXPECT_EQ(f.desktop.ended, 1) << c.signalNumber;
    EXPECT_FALSE(f.window.isVisible()) << c.signalNumber;
  }
}

// ---- the menus and the bar through the command table ----

namespace {

// Matches the current text and gives nullptr when no button has it. A caller that renames a button
// has to keep the pointer it got before.
QPushButton* BarButtonCaptioned(ui::MainWindow& w, const char* caption) {
  for (int i = 0; i < MainCommandCount; ++i)
    if (w.BarButton(i)->text() == caption) return w.BarButton(i);
  return nullptr;
}

}  // namespace

TEST(MainWindowCommands, ARegisteredWindowEnablesItsRowsAndButtons) {
  Fixture f;
  // Every menu window has its opener now (a row without one stays disabled: the command
  // table's own test): the mod tools row is enabled, and a later opener replaces the program's.
  QAction* logs = f.window.MenuCommand("ZRmTeamReferenceModsMenu");
  ASSERT_TRUE(logs);
  EXPECT_TRUE(logs->isEnabled());
  int logsOpened = 0;
  // Registering under a name already in use replaces the opener. The count of 1 after the trigger
  // shows that the new one ran.
  f.window.RegisterWindow("ZoModTools", [&] {
    ++logsOpened;
    return false;
  });
  EXPECT_TRUE(logs->isEnabled());
  logs->trigger();
  EXPECT_EQ(logsOpened, 1);

  // The team reports have the program's own opener; a later one replaces it.
  QAction* reports = f.window.MenuCommand("TEAMREPORTS");
  QPushButton* stats = BarButtonCaptioned(f.window, "Team Stats");
  ASSERT_TRUE(reports && stats);
  EXPECT_TRUE(reports->isEnabled());
  EXPECT_TRUE(stats->isEnabled());
  int opened = 0;
  f.window.RegisterWindow("ZOTEAMREPORTS", [&] {
    ++opened;
    return false;
  });
  EXPECT_TRUE(reports->isEnabled());
  EXPECT_TRUE(stats->isEnabled());
  reports->trigger();
  stats->click();
  // The menu row and the bar button reach the same opener, once each.
  EXPECT_EQ(opened, 2);

  // The bar dispatches on the caption: renamed "Team Reports" it still opens the reports.
  stats->setText("Team Reports");
  stats->click();
  EXPECT_EQ(opened, 3);

  // While a game is open the rows and the button are disabled and a click does nothing.
  f.session.game.GameSessionOpen = true;
  // The flag alone does not change the rows; they are refreshed on activation.
  f.window.Activate();
  EXPECT_FALSE(reports->isEnabled());
  EXPECT_FALSE(stats->isEnabled());
  // Calls the handler directly, past the disabled button, so the count stays at 3 only if the
  // handler itself refuses.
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
  // The answer is scripted before the trigger, because the question comes up inside it.
  f.desktop.Answer(false);
  f.window.MenuCommand("ERAMENU")->trigger();
  ASSERT_EQ(f.desktop.asked.size(), 1u);
  EXPECT_EQ(f.desktop.asked[0], "Warning: Changing era data affects all aspects of the game...continue?");
  // The question stands before the opener, so a No means that the opener is not called at all.
  EXPECT_EQ(opened, 0);
  f.desktop.Answer(true);
  f.window.MenuCommand("ERAMENU")->trigger();
  EXPECT_EQ(opened, 1);
}

TEST(MainWindowCommands, EveryMenuRowIsBuiltFromTheTable) {
  Fixture f;
  for (const auto& row : MainCommandRows()) {
    // Rows without a control name and rows of the button bar have no menu action to look up.
    if (!*row.control || std::string(row.menu) == "MainCommand") continue;
    QAction* a = f.window.MenuCommand(row.control);
    ASSERT_TRUE(a) << row.control;
    EXPECT_EQ(a->text(), QString::fromLatin1(row.caption));
    // The action has to show the same state as the command table gives, whichever windows are
    // registered.
    EXPECT_EQ(a->isEnabled(), f.window.Commands().Enabled(row.control)) << row.control;
  }
}
