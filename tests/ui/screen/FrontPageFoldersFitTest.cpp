// The front page of a league whose names fill their fields, as the program shows it on a
// 1366 x 768 screen in the folders a season passes through: its playoff folder, and the next
// season's folder after the roll. Every text of the page is whole there, in the type the page
// is drawn in. A picture of each goes to ZO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <cstdlib>
#include <string>
#include <vector>

#include "../app/EveryWindow.h"
#include "../app/TextFit.h"
#include "LongNamesLeague.h"
#include "WindowReach.h"
#include "league/LegacyRoll.h"
#include "data/PlayoffRecord.h"
#include "league/PlayoffFolder.h"
#include "session/Session.h"
#include "ui/app/FrontPage.h"
#include "ui/app/MainWindow.h"
#include "ui/net/InternetSession.h"

namespace zo::test {
namespace {

// The standings' and playoffs' headings ("East", "W", "Pct") are drawn in the page's own type,
// bold: only the rows' type is made smaller for a long city. "Slab3: \"Pct\" in 7 px, not 16".
std::vector<std::string> HeadingsOutOfTheirType(const ui::MainWindow& main) {
  std::vector<std::string> out;
  const auto* page = main.findChild<ui::FrontPage*>();
  if (page == nullptr) return {"no front page"};
  const int natural = QFontInfo(page->font()).pixelSize();
  for (const QLabel* slab : page->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Slab\\d+$")))) {
    if (!slab->isVisibleTo(page) || !slab->font().bold()) continue;
    const int shown = QFontInfo(slab->font()).pixelSize();
    if (shown != natural)
      out.push_back(slab->objectName().toStdString() + ": \"" + slab->text().trimmed().toStdString() + "\" in " +
                    std::to_string(shown) + " px, not " + std::to_string(natural));
  }
  return out;
}

// What the front page shows wrong at the size the program opens the main window at (smaller than
// the screen), then on the whole screen.
std::vector<std::string> WrongOnTheFrontPage(ui::MainWindow& main, Session& s, const char* look) {
  std::vector<std::string> wrong;
  for (const bool maximized : {false, true}) {
    if (maximized) main.showMaximized();
    else main.showNormal();
    s.app.RebuildNews = true;
    main.Activate();
    QApplication::processEvents();
    const std::string where = std::string(look) + (maximized ? " (maximized)" : "") + ": ";
    std::vector<std::string> found = LargerThanTheScreen(&main);
    for (std::string& c : ControlsOutOfReach(&main)) found.push_back(std::move(c));
    for (std::string& c : CutTexts(&main)) found.push_back(std::move(c));
    for (std::string& c : HeadingsOutOfTheirType(main)) found.push_back(std::move(c));
    for (std::string& w : found) wrong.push_back(where + w);
    if (const char* dir = std::getenv("ZO_SCREENSHOT_DIR"))
      main.grab().save(QString::fromUtf8(dir) + "/front-page-" + QString::fromLatin1(look) +
                       (maximized ? "-maximized" : "") + ".png");
  }
  return wrong;
}

TEST(FrontPageFolders, ThePlayoffFolderAndTheRolledSeasonShowEveryTextWhole) {
  const LongNames names = LongNamesLeague();
  Session s;
  OpenTestLeague(s, names.league);
  s.settings.RecentLeagues[1] = names.league.leagueFolder;
  QuietDesktop desktop;
  ui::MainWindow main(s, desktop);
  main.Internet().SetPort(0);
  main.show();
  std::vector<std::string> wrong = WrongOnTheFrontPage(main, s, "season");

  const PlayoffFolderSwitch playoffs = CreatePlayoffFolderChecked(s, [](const std::string&) { return true; });
  ASSERT_TRUE(playoffs.Switched) << playoffs.Message;
  // The first round's two series between the long names: rows in small type under the title.
  const auto team = [&](std::size_t k) { return static_cast<std::int16_t>(names.league.teams[k]); };
  s.league.Playoffs.RoadTeams[1][1] = team(0), s.league.Playoffs.HomeTeams[1][1] = team(2);
  s.league.Playoffs.RoadTeams[1][2] = team(3), s.league.Playoffs.HomeTeams[1][2] = team(1);
  SavePlayoffs(s.league);
  for (std::string& w : WrongOnTheFrontPage(main, s, "playoff-folder")) wrong.push_back(std::move(w));

  const PlayoffFolderSwitch back = SwitchToRegularSeasonFolder(s);
  ASSERT_TRUE(back.Switched) << back.Message;
  LegacyRollOptions roll;
  roll.Season.Rookies = RookieSource::Fictional;
  const LegacyRollResult rolled = RollLeague(s, roll);
  ASSERT_EQ(rolled.Outcome, LegacyRollOutcome::Rolled) << rolled.Message;
  for (std::string& w : WrongOnTheFrontPage(main, s, "rolled-season")) wrong.push_back(std::move(w));
  for (const std::string& w : wrong) ADD_FAILURE() << w;
}

}  // namespace
}  // namespace zo::test
