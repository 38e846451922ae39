// The older leader boards window, opened by its opener on a test league after a seeded week of
// computer games: it walks the eleven tabs, shows the replay-only message on "High" with the
// real statistics, colours the rows of a highlighted team, builds the "LEADERS" report from the
// ticked tabs and hides on Exit; the organiser's Leaders menu opens it. A picture of the Basic
// tab goes to $ZO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "session/Session.h"
#include "core/season/ScheduleTestKit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "data/Schedule.h"
#include "data/Top40Performances.h"
#include "reports/Leaders2010.h"
#include "reports/ReportOutput.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "support/HeadlessGame.h"
#include "support/WeekLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/TeamColor.h"
#include "ui/league/TeamRostersWindow.h"
#include "ui/reports/Leaders2010Window.h"

namespace zo::test {
namespace {

using namespace zo::ui;


struct SeenReports : ReportPresenter {
  const Session& s;
  std::vector<std::string> lines;
  std::string kind;
  int shown = 0;
  explicit SeenReports(const Session& session) : s(session) {}
  void ShowReportWindow() override {
    ++shown;
    lines = ReadReportLines(ReportFilePath(s.league));
    kind = s.game.ReportKind.str();
  }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
};

void Screenshot(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) return;
  QApplication::processEvents();
  w.grab().save(QDir(qEnvironmentVariable("ZO_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
}

std::string Text(QLabel* l) { return l->text().toStdString(); }

// Runs `inside` once the modal window opened by `open` is showing, then closes it with Exit.
void WhileShown(QWidget& parent, const std::function<void()>& open, const std::function<void(Leaders2010Window&)>& inside) {
  bool ran = false;
  QTimer::singleShot(0, &parent, [&] {
    auto* w = parent.findChild<Leaders2010Window*>("ZOLeaders2010");
    ASSERT_NE(w, nullptr);
    ran = true;
    inside(*w);
    w->ExitButton()->click();
  });
  open();
  EXPECT_TRUE(ran);
}

TEST(Leaders2010Window, OpenedOnTheWeekOldLeague) {
  WeekLeague l;
  Session& s = l.s;
  auto& r = s.settings.SettingsRecord;
  r.LeaderStatSet = 7;  // out of range: the real statistics
  r.LeaderBoardPrimary = 0;  // "Top 5" is shown as "Top 10"
  r.LeaderBoardSecondary = 1;
  r.LeaderBoardDivisionMarker = 0;
  r.LeaderBoardDivision = 2;  // reset to "All Teams" once
  r.LeaderHighlight = "";
  r.ReportStyle = kReportStyleTraditional;
  // Team colours to tell a highlighted row by.
  const int first = l.t[0];
  TeamRecord& team = s.league.TeamTable[static_cast<std::size_t>(first)];
  team.BackColor = 0x00FF00, team.ForeColor = 0x0000FF;
  const std::string abbreviation = Trim(team.Abbreviation);

  ScriptedDesktop desktop;
  SeenReports reports(s);
  QWidget parent;
  WhileShown(parent, [&] { ShowLeaders2010(&parent, s, desktop, &reports); }, [&](Leaders2010Window& w) {
    w.resize(1600, 1000);
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball Leader Boards");
    ASSERT_EQ(w.Tabs()->count(), kLeaders2010Tabs);
    EXPECT_EQ(w.Tabs()->tabText(1), "Per 48");
    EXPECT_EQ(w.Tabs()->tabText(5), "High");
    EXPECT_EQ(w.Statistics()->currentText(), "Real Statistics");
    EXPECT_EQ(r.LeaderStatSet, 1);
    EXPECT_EQ(w.PrimaryList()->currentText(), "Top 10");
    EXPECT_EQ(r.LeaderBoardPrimary, 1);
    EXPECT_EQ(w.Divisions()->currentIndex(), 0);
    EXPECT_EQ(r.LeaderBoardDivisionMarker, 99);
    EXPECT_EQ(w.Divisions()->count(), 25);
    EXPECT_EQ(w.Highlight()->itemText(0), "-----");
    EXPECT_EQ(w.Highlight()->count(), 9);
    EXPECT_EQ(w.ReportCheck(1)->text(), "Basic");
    EXPECT_EQ(w.ReportCheck(10)->text(), "Misc");
    EXPECT_EQ(w.MainLabel(1)->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    // The work lists are the player file's: every player of the eight teams.
    EXPECT_EQ(w.Lists().Count(), 8 * 12);

    // The replay statistics of the week on every tab.
    w.Statistics()->setCurrentIndex(1);
    EXPECT_EQ(r.LeaderStatSet, 2);
    for (int tab = 0; tab < kLeaders2010Tabs; ++tab) {
      w.Tabs()->setCurrentIndex(tab);
      QApplication::processEvents();
      const std::string caption = w.Tabs()->tabText(tab).toStdString();
      EXPECT_EQ(Text(w.MainLabel(0)).substr(0, 5 + caption.size()), "     " + caption) << caption;
      EXPECT_EQ(Text(w.MainLabel(0)), "     " + w.Primary().Title + std::string(24 - caption.size(), ' ') +
                                          w.Primary().Heading + "  ");
      EXPECT_TRUE(w.MainLabel(0)->font().bold());
      EXPECT_FALSE(w.ComputerOnlyLabel()->isVisibleTo(&w));
      // A week is too short for the field goals a percentage needs.
      if (tab != 8) {
        EXPECT_FALSE(w.Primary().Lines.empty()) << caption;
      }
      if (!w.Primary().Lines.empty()) {
        EXPECT_EQ(Text(w.MainLabel(1)), w.Primary().Lines[0]) << caption;
      }
      EXPECT_LE(w.Primary().Lines.size(), 10u) << caption;
      // Six labels per category: its name, then its first five lines.
      const auto& names = w.Primary().SecondaryNames;
      ASSERT_FALSE(names.empty()) << caption;
      EXPECT_EQ(Text(w.SecondaryLabel(0)), names[0]);
      if (names.size() > 1) {
        EXPECT_EQ(Text(w.SecondaryLabel(6)), names[1]);
      }
      const auto& first = w.SecondaryLines()[0];
      if (!first.empty()) {
        std::string line = first[0];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        EXPECT_EQ(Text(w.SecondaryLabel(1)), line) << caption;
      }
      if (tab == 0) Screenshot(w, "leaders2010-basic.png");
      if (tab == 5) Screenshot(w, "leaders2010-high.png");
      if (tab == 10) Screenshot(w, "leaders2010-special.png");
    }
    // The Special tab's rate figures list the week's players.
    w.Tabs()->setCurrentIndex(10);
    ASSERT_EQ(w.Primary().SecondaryNames[0], "Tendex");
    EXPECT_FALSE(w.SecondaryLines()[0].empty());
    EXPECT_FALSE(w.SecondaryLines()[6].empty()) << "Player Efficiency";

    // "High" with the real statistics: only the message.
    w.Tabs()->setCurrentIndex(5);
    w.Statistics()->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_TRUE(w.ComputerOnlyLabel()->isVisibleTo(&w));
    EXPECT_EQ(w.ComputerOnlyLabel()->text(), "This Report Is Only Available For Replay Statistics.");
    EXPECT_TRUE(w.MainLabel(0)->text().isEmpty());
    EXPECT_TRUE(w.SecondaryLabel(0)->text().isEmpty());
    Screenshot(w, "leaders2010-high-real.png");

    // Highlighting the first team on Basic with the replay statistics: its rows in its colours.
    w.Statistics()->setCurrentIndex(1);
    w.Tabs()->setCurrentIndex(0);
    const int at = w.Highlight()->findText(QString::fromStdString(team.Abbreviation.substr(0, 3)));
    ASSERT_GT(at, 0);
    w.Highlight()->setCurrentIndex(at);
    emit w.Highlight()->activated(at);
    QApplication::processEvents();
    EXPECT_EQ(Trim(r.LeaderHighlight), abbreviation);
    int coloured = 0, plain = 0;
    const QString style = QStringLiteral("color:%1;background:%2;").arg(CssColor(0x0000FF), CssColor(0x00FF00));
    for (int k = 1; k < Leaders2010Window::kMainLabels; ++k) {
      const std::string line = Text(w.MainLabel(k));
      if (line.empty()) continue;
      const bool ours = Trim(LineTeam(line, true)) == abbreviation;
      EXPECT_EQ(w.MainLabel(k)->styleSheet() == style, ours) << line;
      (ours ? coloured : plain)++;
    }
    EXPECT_GT(coloured, 0);
    EXPECT_GT(plain, 0);
    for (int k = 0; k < Leaders2010Window::kSecondaryLabels; ++k) {
      const std::string line = Text(w.SecondaryLabel(k));
      if (k % 6 == 0 || line.empty()) continue;
      EXPECT_EQ(w.SecondaryLabel(k)->styleSheet() == style, Trim(LineTeam(line, false)) == abbreviation) << line;
    }
    Screenshot(w, "leaders2010-highlight.png");
    // "-----" colours nothing.
    w.Highlight()->setCurrentIndex(0);
    emit w.Highlight()->activated(0);
    for (int k = 1; k < Leaders2010Window::kMainLabels; ++k) EXPECT_NE(w.MainLabel(k)->styleSheet(), style);

    // The report of Basic and Defense, with the top five secondary lines.
    w.ClearButton()->click();
    w.ReportCheck(1)->setChecked(true);
    w.ReportCheck(5)->setChecked(true);
    w.ReportButton()->click();
    EXPECT_EQ(reports.shown, 1);
    ASSERT_GT(reports.lines.size(), 20u);
    EXPECT_EQ(reports.lines[0], "  League Leaders:" + Trim(s.league.RulesRecord.LeagueName) + " ");
    EXPECT_EQ(reports.lines[2].substr(0, 10), "     Basic");
    EXPECT_NE(std::find(reports.lines.begin(), reports.lines.end(), "     Minutes"), reports.lines.end());
    EXPECT_NE(std::find(reports.lines.begin(), reports.lines.end(), "     Plus/Minus"), reports.lines.end());
    EXPECT_EQ(w.Tabs()->currentIndex(), 4) << "the last ticked tab stays current";
    const auto expected = Leaders2010ReportLines(s.league, w.Lists(), {2, 0, 1},
                                                 {true, false, false, false, true, false, false, false, false, false},
                                                 1, LoadTop40Performances(s.league.LeagueFolder));
    EXPECT_EQ(reports.lines, expected.Lines);
    EXPECT_EQ(reports.kind, "LEADERS");

    // Custom Leaders opens the custom boards over this window, modally; leaving them comes back
    // here.
    bool customShown = false;
    QTimer::singleShot(0, &w, [&] {
      QWidget* custom = QApplication::activeModalWidget();
      ASSERT_NE(custom, nullptr);
      EXPECT_EQ(custom->objectName(), "ZOLEADERBOARD");
      EXPECT_EQ(custom->parentWidget(), &w);
      customShown = true;
      custom->close();
    });
    w.CustomButton()->click();
    EXPECT_TRUE(customShown);
    EXPECT_TRUE(w.isVisible());
  });
  // Exit hid the window; it stays for the next opening.
  auto* kept = parent.findChild<Leaders2010Window*>("ZOLeaders2010");
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(kept->isVisible());
  WhileShown(parent, [&] { ShowLeaders2010(&parent, s, desktop, &reports); }, [&](Leaders2010Window& w) {
    EXPECT_EQ(&w, kept);
    // The choice is kept as three characters.
    EXPECT_EQ(w.Highlight()->currentText(), "---");
    EXPECT_EQ(w.Statistics()->currentText(), "Replay Statistics");
  });
}

TEST(Leaders2010Window, NoPlayersNoRowsToPrint) {
  HeadlessGames games{TestLeagueOptions{.teams = 2}};
  Session& s = games.session();
  std::filesystem::resize_file(LeagueFile(s.league, kPlayerFile), 0);
  s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  ScriptedDesktop desktop;
  SeenReports reports(s);
  QWidget parent;
  WhileShown(parent, [&] { ShowLeaders2010(&parent, s, desktop, &reports); }, [&](Leaders2010Window& w) {
    EXPECT_EQ(w.Lists().Count(), 0);
    EXPECT_EQ(Text(w.MainLabel(0)).substr(0, 10), "     Basic");
    EXPECT_TRUE(w.MainLabel(1)->text().isEmpty());
    w.ReportCheck(1)->setChecked(true);
    w.ReportCheck(3)->setChecked(true);
    w.ReportButton()->click();
    ASSERT_EQ(desktop.told.size(), 2u);
    EXPECT_EQ(desktop.told[0], "You must print more than zero leaders!");
    EXPECT_EQ(desktop.titles[1], "Invalid request");
    EXPECT_EQ(reports.lines.size(), 2u) << "the title lines only";
  });
}

TEST(Leaders2010Window, TheOrganisersLeadersMenuOpensIt) {
  WeekLeague l;
  ScriptedDesktop desktop;
  TeamRostersWindow rosters(l.s, desktop, {});
  auto* leaders = rosters.findChild<QAction*>("LeadersMenu");
  ASSERT_NE(leaders, nullptr);
  EXPECT_TRUE(leaders->isEnabled());
  WhileShown(rosters, [&] { leaders->trigger(); }, [&](Leaders2010Window& w) {
    EXPECT_EQ(w.Lists().Count(), 8 * 12);
    EXPECT_FALSE(w.Primary().Lines.empty());
  });
}

}  // namespace
}  // namespace zo::test
