// Zip League Files' closing message over a league whose 85 games' boxes and films are not on
// the disk: on a 1366 x 768 screen the box says how many files were left out, lists them in a
// list that scrolls, and keeps its OK button on the screen. A picture of it goes to
// ZO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "WindowReach.h"
#include "data/Scores.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/ListMessageBox.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/league/ZipLeagueFilesWindow.h"

namespace zo::test {
namespace {

// The scripted desktop's answers, with the list message shown as the program shows it.
struct ListShowingDesktop : ScriptedDesktop {
  void TellList(QWidget* parent, const QString& text, const QStringList& items, const QString& title,
                Icon icon) override {
    ScriptedDesktop::TellList(parent, text, items, title, icon);
    ui::Desktop::TellList(parent, text, items, title, icon);
  }
};

TEST(ZipMessageFit, EightyFiveGamesLeftOutFitTheScreenWithTheirNamesInAList) {
  auto s = std::make_unique<Session>();
  TestLeague league = BuildTestLeague({.teams = 2, .playersPerTeam = 8});
  ListShowingDesktop desktop;
  OpenTestLeague(*s, league);
  LoadTeams(s->league);
  s->league.ScoresTable.assign(1, ScheduleGameRecord{});
  for (int r = 1; r <= 85; ++r) {
    ScheduleGameRecord g;
    g.Teams = {static_cast<std::int16_t>(league.teams[0]), static_cast<std::int16_t>(league.teams[1])};
    g.Scores = {static_cast<std::int16_t>(80 + r % 20), 90};
    g.Month = 11;
    g.Day = static_cast<std::uint8_t>(1 + r % 28);
    g.BoxFileName = "game" + std::to_string(r) + ".box";
    s->league.ScoresTable.push_back(g);
  }
  s->league.ScoresCount = 85;
  SaveScores(s->league);

  bool seen = false;
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = dynamic_cast<ui::ListMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    watch.stop();
    seen = true;
    QApplication::processEvents();
    EXPECT_EQ(box->windowTitle(), "Zip League Files");
    EXPECT_TRUE(box->Text()->text().endsWith(
        QString("\n\n%1 files were not found, so they are not in it:").arg(box->List()->count())))
        << box->Text()->text().toStdString();
    EXPECT_GE(box->List()->count(), 170);
    EXPECT_TRUE(box->List()->verticalScrollBar()->isVisible()) << "the names scroll";
    EXPECT_EQ(LargerThanTheScreen(box), std::vector<std::string>{});
    EXPECT_EQ(ControlsOutOfReach(box), std::vector<std::string>{});
    const QRect screen = box->screen()->availableGeometry();
    const QRect ok(box->OkButton()->mapToGlobal(QPoint(0, 0)), box->OkButton()->size());
    EXPECT_TRUE(screen.contains(ok)) << "OK at " << ok.y() << " of " << screen.height();
    if (const char* dir = std::getenv("ZO_SCREENSHOT_DIR")) box->grab().save(QString::fromUtf8(dir) + "/zip-message.png");
    box->OkButton()->click();
  });
  watch.start();
  WhenShown<ui::ZipLeagueFilesWindow>([&](ui::ZipLeagueFilesWindow& w) {
    w.NameBox()->setText("Fit");
    w.findChild<QPushButton*>("Command4")->click();
  });
  ui::ShowZipLeagueFiles(nullptr, *s, desktop);
  EXPECT_TRUE(seen);
  ASSERT_EQ(desktop.toldLists.size(), 1u);
  EXPECT_TRUE(desktop.toldLists[0].contains("game85.box"));
}

}  // namespace
}  // namespace zo::test
