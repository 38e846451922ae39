#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <chrono>
#include <filesystem>
#include <memory>

#include "session/Session.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/PlayoffRecord.h"
#include "data/RecentLeagues.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"
#include "ui/app/FrontPage.h"

using namespace zo;

namespace {

struct Page {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league;
  bool rebuild = true;
  std::unique_ptr<ui::FrontPage> page;

  explicit Page(int teams = 8, int played = 6) {
    league = test::BuildTestLeague({.teams = teams, .seasonYear = 2021});
    test::OpenTestLeague(*s, league);
    s->settings.RecentLeagues[1] = league.leagueFolder;
    SaveRecentLeagues(s->settings, s->league);
    if (played > 0) test::PlayTestGames(*s, league, played);
    page = std::make_unique<ui::FrontPage>(*s, rebuild);
    page->resize(1200, 640);
    page->show();
  }
  void Refresh() {
    rebuild = true;
    page->SetNews();
    page->PaintNews();
  }
  QString Text(int slab) const { return page->Slab(slab)->text(); }
};

}  // namespace

TEST(FrontPage, StandingsByDivisionAndTheGamesLists) {
  Page p;
  ASSERT_TRUE(p.page->SetNews());
  EXPECT_TRUE(p.rebuild);
  ASSERT_TRUE(p.page->PaintNews());
  EXPECT_FALSE(p.rebuild);
  // Two divisions of four teams: a header and four rows each, side by side.
  ASSERT_EQ(p.page->SlabCount(), 2 * (5 + 4 * 5));
  EXPECT_EQ(p.Text(1).trimmed(), "East");
  EXPECT_EQ(p.Text(26).trimmed(), "West");
  EXPECT_GT(p.page->Slab(26)->x(), p.page->NewsPicture()->width() / 2);
  EXPECT_EQ(p.page->Slab(26)->y(), p.page->Slab(1)->y());
  EXPECT_TRUE(p.page->Slab(10)->text() == "-  ");  // the division leader
  EXPECT_EQ(p.page->RealLifeStandingsLabel()->text(), " Replay Standings ");
  EXPECT_TRUE(p.page->RecentGamesGrid()->isVisible());
  EXPECT_EQ(p.page->RecentGamesGrid()->rowCount(), 7);
  EXPECT_TRUE(p.page->RecentGamesGrid()->item(2, 2)->text().startsWith("   OT "));  // game 5, newest but one
  EXPECT_TRUE(p.page->UpcomingGamesGrid()->isVisible());
  EXPECT_EQ(p.page->UpcomingGamesGrid()->rowCount(), p.league.scheduleGames - 6 + 1);
  EXPECT_FALSE(p.page->NoTeamsLabel()->isVisible());
  EXPECT_FALSE(p.page->CreatePlayoffFolderCommand()->isVisible());
  EXPECT_EQ(p.page->LeaderPictureList()->count(), 7 + 8);

  // Painting again without a new mark changes nothing.
  EXPECT_FALSE(p.page->PaintNews());
  // The mark survives a paint that must be skipped.
  p.rebuild = true;
  EXPECT_FALSE(p.page->PaintNews(1));
  EXPECT_TRUE(p.rebuild);
}

TEST(FrontPage, TeamRowsOpenRostersExceptDuringAGame) {
  Page p;
  p.Refresh();
  std::vector<int> roster;
  QObject::connect(p.page.get(), &ui::FrontPage::TeamRosterRequested, [&](int team) { roster.push_back(team); });
  p.page->SlabClicked(1);  // a heading
  EXPECT_TRUE(roster.empty());
  const int team = p.page->SlabTeam(6);
  ASSERT_GT(team, 0);
  p.page->SlabClicked(8);  // the same row's losses
  EXPECT_EQ(roster, std::vector<int>{team});
  p.s->game.GameSessionOpen = true;
  p.page->SlabClicked(8);
  EXPECT_EQ(roster.size(), 1u);
}

TEST(FrontPage, RealLifeStandingsOnRequestAndTheViewChoice) {
  Page p;
  p.Refresh();
  p.page->RealLifeStandingsClicked();
  EXPECT_EQ(p.page->RealLifeStandingsLabel()->text(), " Real Standings ");
  EXPECT_FALSE(p.rebuild);
  p.page->RealLifeStandingsClicked();
  EXPECT_EQ(p.page->RealLifeStandingsLabel()->text(), " Replay Standings ");

  // Choosing a view keeps it in the settings; the paint's own selection does not.
  p.s->settings.SettingsRecord.OpeningLeaderPicture = 3;
  p.Refresh();
  EXPECT_EQ(p.page->LeaderPictureList()->currentIndex(), 3);
  p.page->LeaderPictureList()->setCurrentIndex(9);
  EXPECT_EQ(p.s->settings.SettingsRecord.OpeningLeaderPicture, 9);
  EXPECT_FALSE(p.rebuild);
  // A choice outside the list starts at the first view.
  p.s->settings.SettingsRecord.OpeningLeaderPicture = 40;
  p.Refresh();
  EXPECT_EQ(p.page->LeaderPictureList()->currentIndex(), 0);
}

TEST(FrontPage, FreeAgentsOnlyAndPlayoffFolders) {
  Page p(2, 0);
  // A league whose teams all left: the message in place of the standings.
  for (int t : p.league.teams) p.s->league.TeamTable[static_cast<std::size_t>(t)].InLeague = 0;
  SaveTeams(p.s->league);
  p.Refresh();
  EXPECT_TRUE(p.page->NoTeamsLabel()->isVisible());
  EXPECT_EQ(p.page->SlabCount(), 0);
  // No game was played: an empty list would only cover the message.
  EXPECT_FALSE(p.page->RecentGamesGrid()->isVisible());
  EXPECT_FALSE(p.page->UpcomingGamesGrid()->isVisible());
  {
    // The games the league played before its teams left are still listed.
    Page played(2, 2);
    for (int t : played.league.teams) played.s->league.TeamTable[static_cast<std::size_t>(t)].InLeague = 0;
    SaveTeams(played.s->league);
    played.Refresh();
    EXPECT_TRUE(played.page->NoTeamsLabel()->isVisible());
    EXPECT_TRUE(played.page->RecentGamesGrid()->isVisible());
    EXPECT_FALSE(played.page->UpcomingGamesGrid()->isVisible());
  }

  Page q(4, 2);
  q.s->league.RulesRecord.PlayoffMode = 1;
  SaveRules(q.s->league);
  q.s->league.Playoffs.RoadTeams[1][1] = static_cast<std::int16_t>(q.league.teams[0]);
  q.s->league.Playoffs.HomeTeams[1][1] = static_cast<std::int16_t>(q.league.teams[1]);
  SavePlayoffs(q.s->league);
  q.Refresh();
  ASSERT_GE(q.page->SlabCount(), 2);
  EXPECT_EQ(q.Text(1), "   Playoffs ");
  EXPECT_EQ(q.page->SlabTeam(2), 0);
  EXPECT_FALSE(q.page->UpcomingGamesGrid()->isVisible());
  EXPECT_FALSE(q.page->RealLifeStandingsLabel()->isVisible());
  // "Playoff Brackets" in a playoff folder, asking for the playoff window.
  EXPECT_TRUE(q.page->PlayoffBracketsCommand()->isVisible());
  EXPECT_EQ(q.page->PlayoffBracketsCommand()->text(), "Playoff Brackets");
  int asked = 0;
  QObject::connect(q.page.get(), &ui::FrontPage::PlayoffBracketsRequested, [&] { ++asked; });
  q.page->PlayoffBracketsCommand()->click();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(p.page->PlayoffBracketsCommand()->isVisible()) << "a regular-season folder has none";
}

// The buttons at the news panel's foot are never under the games lists: "Create Playoff Folder"
// once the schedule is played out, and a playoff folder's "Playoff Brackets" and way back; at
// the window's ordinary size and a short one.
TEST(FrontPage, TheFootButtonsAreNotCoveredByTheGamesLists) {
  const auto uncovered = [](ui::FrontPage& page, QPushButton* b) {
    ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_GE(b->y(), 0);
    EXPECT_LE(b->y() + b->height(), page.NewsPicture()->height());
    for (QTableWidget* grid : {page.RecentGamesGrid(), page.UpcomingGamesGrid()})
      if (grid->isVisible()) {
        EXPECT_FALSE(grid->geometry().intersects(b->geometry()))
            << b->objectName().toStdString() << " under " << grid->objectName().toStdString();
      }
  };
  for (const int height : {640, 760}) {
    Page done(4, 0);
    done.page->resize(1200, height);
    test::PlayTestGames(*done.s, done.league, done.league.scheduleGames);
    done.Refresh();
    ASSERT_EQ(done.page->CreatePlayoffFolderCommand()->text(), "Create Playoff Folder");
    ASSERT_TRUE(done.page->RecentGamesGrid()->isVisible());
    uncovered(*done.page, done.page->CreatePlayoffFolderCommand());
    if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
      done.page->grab().save(dir + QStringLiteral("/front-page-played-out-%1.png").arg(height));

    Page playoffs(4, 2);
    playoffs.page->resize(1200, height);
    playoffs.s->league.RulesRecord.PlayoffMode = 1;
    SaveRules(playoffs.s->league);
    playoffs.Refresh();
    ASSERT_TRUE(playoffs.page->RecentGamesGrid()->isVisible());
    uncovered(*playoffs.page, playoffs.page->PlayoffBracketsCommand());
    uncovered(*playoffs.page, playoffs.page->findChild<QPushButton*>("SwitchToRegularSeasonCommand"));
    if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
      playoffs.page->grab().save(dir + QStringLiteral("/front-page-playoff-folder-%1.png").arg(height));
  }
}

// A team file cut short is told the moment it is found: when the window hears of it, the file is
// still as it was cut (the repair comes after), and the cut file is kept beside it.
TEST(FrontPage, ACutTeamFileIsToldOnceAndLeftAsItWas) {
  Page p(8, 0);
  const auto path = p.league.folder / "ZOTEAMS";
  const std::string whole = test::LeagueFileBytes(p.league, "ZOTEAMS");
  std::filesystem::resize_file(path, 4 * TeamRecord::kFileLength);
  const std::string cut = test::LeagueFileBytes(p.league, "ZOTEAMS");
  std::vector<std::string> told;
  bool unchangedWhenTold = false;
  QObject::connect(p.page.get(), &ui::FrontPage::ProblemFound, [&](const QString& message) {
    told.push_back(message.toStdString());
    unchangedWhenTold = test::LeagueFileBytes(p.league, "ZOTEAMS") == cut;
  });
  p.Refresh();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("The team file ZOTEAMS"), std::string::npos) << told[0];
  EXPECT_TRUE(unchangedWhenTold) << "the repair was written before the user was told";
  EXPECT_TRUE(test::LeagueFileBytes(p.league, "ZOTEAMS.damaged") == cut);
  // Told once, however often the page is built again, and left for the user to put back.
  p.Refresh();
  p.Refresh();
  EXPECT_EQ(told.size(), 1u) << told.back();
  EXPECT_TRUE(test::LeagueFileBytes(p.league, "ZOTEAMS") == cut) << "a repair was written over the cut file";
  SaveWholeFile(path, whole);
  p.Refresh();
  EXPECT_EQ(told.size(), 1u) << told.back();
}

// The page shows the teams as their file holds them, whatever the rebuild before kept: a team
// renamed in the file is shown renamed at the next rebuild, and the power ratings the rebuild
// computed for the upcoming games' lines leave the team table with the ratings stored.
TEST(FrontPage, ARebuildShowsTheTeamFileAsItStands) {
  Page p;
  const auto settle = [&] {
    // Modified an hour ago, as a league opened again finds its files.
    for (const char* name : {"ZOTEAMS", "ZOgameplan"})
      std::filesystem::last_write_time(p.league.folder / name,
                                       std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  };
  p.Refresh();  // the repairs of the first rebuild after the games written
  settle();
  p.Refresh();
  p.Refresh();
  ASSERT_NE(p.s->league.TeamFilesLoaded, nullptr) << "the rebuild keeps the tables it loaded";
  RecordFile file(p.league.folder / "ZOTEAMS", TeamRecord::kFileLength);
  const FrontPageState& news = p.s->frontPage;
  bool ratedOtherwise = false;
  for (std::size_t k = 0; k < news.PowerRankTeams.size(); ++k) {
    const int t = news.PowerRankTeams[k];
    const double stored = file.Read<TeamRecord>(t).PowerRating;
    EXPECT_EQ(p.s->league.TeamTable[static_cast<std::size_t>(t)].PowerRating, stored) << t;
    ratedOtherwise = ratedOtherwise || news.PowerRankValues[k] != stored;
  }
  EXPECT_TRUE(ratedOtherwise) << "the rankings' ratings are not the stored ones: the test shows nothing";

  const int team = p.league.teams[5];
  p.s->league.TeamTable[static_cast<std::size_t>(team)].City = FixedText("Aardvark", 20);
  ASSERT_TRUE(WriteTeamRecord(p.s->league, team));
  p.s->league.TeamTable[static_cast<std::size_t>(team)].City = FixedText("Changed in memory", 20);
  p.Refresh();
  EXPECT_EQ(p.page->LeaderPictureList()->itemText(7), QString::fromStdString(FixedText("Aardvark", 20)));
  bool shown = false;
  for (int i = 1; i <= p.page->SlabCount(); ++i) shown = shown || p.Text(i).trimmed() == "Aardvark";
  EXPECT_TRUE(shown);
  EXPECT_EQ(Trim(p.s->league.TeamTable[static_cast<std::size_t>(team)].City), "Aardvark");
}
