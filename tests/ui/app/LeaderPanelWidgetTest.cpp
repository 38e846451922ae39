// The front page's leader panel in the window: the view named by the view list painted from
// its model, the leader photos over it, and clicks handed on by what a cell opens. A picture
// of each view goes to $ZO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <memory>

#include "app/LeaderPanel.h"
#include "data/RecentLeagues.h"
#include "data/NumText.h"
#include "data/Scores.h"
#include "data/LeagueTables.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/FrontPage.h"
#include "ui/app/LeaderPanelWidget.h"

using namespace zo;

namespace {

struct Page {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league;
  bool rebuild = true;
  std::unique_ptr<ui::FrontPage> page;

  Page() {
    league = test::BuildTestLeague({.teams = 8, .seasonYear = 2021});
    test::OpenTestLeague(*s, league);
    s->settings.RecentLeagues[1] = league.leagueFolder;
    SaveRecentLeagues(s->settings, s->league);
    page = std::make_unique<ui::FrontPage>(*s, rebuild);
    page->resize(1400, 700);
    page->show();
    page->SetNews();
    page->PaintNews();
    QApplication::processEvents();
  }
  const LeaderPanelModel& Model() const { return page->LeaderPanel()->Model(); }
  void Screenshot(const char* name) {
    if (!qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) return;
    QApplication::processEvents();
    page->grab().save(QDir(qEnvironmentVariable("ZO_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
  }
};

// The centre of cell `index` in the panel's pixels.
QPoint Centre(const PanelCell& c) {
  return QPoint(static_cast<int>((c.Left + c.Width / 2) / 15), static_cast<int>((c.Top + c.Height / 2) / 15));
}

}  // namespace

TEST(LeaderPanelWidget, PaintsTheChosenViewAndHandsOnItsClicks) {
  Page p;
  ui::LeaderPanelWidget* panel = p.page->LeaderPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(p.page->LeaderPictureList()->currentText(), "Snapshot");
  const LeaderPanelModel& snapshot = p.Model();
  ASSERT_GT(snapshot.CellCount(), 100);
  EXPECT_EQ(snapshot.Cell(1).Caption, "          Scoring Leaders");
  EXPECT_EQ(snapshot.Frames().size(), 5u);
  EXPECT_TRUE(panel->Photo(kScoringPhoto)->isVisibleTo(p.page.get()));
  EXPECT_EQ(panel->Photo(kScoringPhoto)->toolTip().toStdString(), snapshot.Photos[kScoringPhoto].ToolTip);
  EXPECT_GT(panel->width(), 0);
  p.Screenshot("front-snapshot.png");

  int player = 0, team = 0, repaints = 0;
  QString box;
  QObject::connect(p.page.get(), &ui::FrontPage::PlayerCardRequested, [&](int i) { player = i; });
  QObject::connect(p.page.get(), &ui::FrontPage::TeamRosterRequested, [&](int t) { team = t; });
  QObject::connect(p.page.get(), &ui::FrontPage::LeaderBoxRequested, [&](const QString& b) { box = b; });
  QObject::connect(p.page.get(), &ui::FrontPage::PaintRequested, [&] { ++repaints; });

  // Any cell of the leader's row opens his card; a title cell opens nothing.
  const int name = 6;
  ASSERT_EQ(snapshot.Cell(name).Click, CellClick::Player);
  const int leader = snapshot.Cell(name).Target;
  EXPECT_EQ(panel->CellAt(Centre(snapshot.Cell(name))), name);
  panel->ClickCell(panel->CellAt(Centre(snapshot.Cell(name))));
  EXPECT_EQ(player, leader);
  player = 0;
  panel->ClickCell(10);
  EXPECT_EQ(player, leader) << "the row's last cell";
  player = 0;
  panel->ClickCell(1);
  EXPECT_EQ(player, 0);
  // Where no cell is, the page repaints.
  panel->ClickCell(panel->CellAt(QPoint(panel->width() - 2, panel->height() - 2)));
  EXPECT_EQ(repaints, 1);

  // A team row opens the roster; a game its box, only a box file; nothing while a game is open.
  p.page->LeaderCellClicked(static_cast<int>(CellClick::Team), 5, {});
  EXPECT_EQ(team, 5);
  p.page->LeaderCellClicked(static_cast<int>(CellClick::Box), 0, QStringLiteral(" G0001.box "));
  EXPECT_EQ(box, "G0001.box");
  box.clear();
  p.page->LeaderCellClicked(static_cast<int>(CellClick::Box), 0, QStringLiteral("notes.txt"));
  EXPECT_TRUE(box.isEmpty());
  p.s->game.GameSessionOpen = true;
  player = 0;
  panel->ClickCell(name);
  EXPECT_EQ(player, 0);
  p.s->game.GameSessionOpen = false;

  // The Scoring view: one box, its leader's photo; no stale frames of the Snapshot.
  QObject::disconnect(p.page.get(), &ui::FrontPage::PaintRequested, nullptr, nullptr);
  p.page->LeaderPictureListChosen(4);
  QApplication::processEvents();
  EXPECT_EQ(p.page->LeaderPictureList()->currentText(), "Scoring");
  const LeaderPanelModel& scoring = p.Model();
  EXPECT_EQ(scoring.Cell(1).Caption, "          Scoring Leaders");
  EXPECT_EQ(scoring.Cell(2).Caption, "  G ");
  EXPECT_EQ(scoring.Frames().size(), 1u);
  EXPECT_TRUE(panel->Photo(kScoringPhoto)->isVisibleTo(p.page.get()));
  EXPECT_FALSE(panel->Photo(kReboundingPhoto)->isVisibleTo(p.page.get()));
  p.Screenshot("front-scoring.png");

  // Before any game the team statistics show their one cell.
  p.page->LeaderPictureListChosen(1);
  QApplication::processEvents();
  ASSERT_EQ(p.Model().CellCount(), 1);
  EXPECT_EQ(p.Model().Cell(1).Caption, "No Games Played");
  // A team's entry shows that club's view, without the leader photos.
  p.page->LeaderPictureListChosen(7);
  QApplication::processEvents();
  EXPECT_TRUE(p.Model().TeamLabel.Shown);
  EXPECT_FALSE(panel->Photo(kScoringPhoto)->isVisibleTo(p.page.get()));
}

// The team views after results are stored: Team Statistics' rows open their team; The
// Best's team highs open their game's box, its titles nothing.
TEST(LeaderPanelWidget, TeamStatisticsAndTheBestAfterResults) {
  Page p;
  const std::vector<int>& teams = p.league.teams;
  p.s->league.ScoresTable.resize(1);
  for (int g = 0; g < 3; ++g) {
    ScheduleGameRecord r;
    r.Teams = {static_cast<std::int16_t>(teams[static_cast<std::size_t>(2 * g)]),
               static_cast<std::int16_t>(teams[static_cast<std::size_t>(2 * g + 1)])};
    r.Scores = {static_cast<std::int16_t>(100 + g), static_cast<std::int16_t>(90 - g)};
    r.Month = 11;
    r.Day = 3;
    r.BoxFileName = "BOX" + std::to_string(g + 1) + ".BOX";
    p.s->league.ScoresTable.push_back(r);
    TeamRecord& winner = p.s->league.TeamTable[static_cast<std::size_t>(r.Teams[0])];
    TeamRecord& loser = p.s->league.TeamTable[static_cast<std::size_t>(r.Teams[1])];
    winner.Wins = 1, loser.Losses = 1;
    winner.Stats[0].FieldGoalsMade = loser.Stats[0].FieldGoalsMade = 40;
    winner.Stats[0].FieldGoalsAttempted = loser.Stats[0].FieldGoalsAttempted = 80;
  }
  p.s->league.ScoresCount = 3;
  SaveScores(p.s->league);
  SaveTeams(p.s->league);
  p.rebuild = true;
  p.page->SetNews();
  ui::LeaderPanelWidget* panel = p.page->LeaderPanel();
  int team = 0;
  QString box;
  QObject::connect(p.page.get(), &ui::FrontPage::TeamRosterRequested, [&](int t) { team = t; });
  QObject::connect(p.page.get(), &ui::FrontPage::LeaderBoxRequested, [&](const QString& b) { box = b; });

  p.page->LeaderPictureListChosen(1);
  QApplication::processEvents();
  EXPECT_EQ(p.page->LeaderPictureList()->currentText(), "Team Statistics");
  const LeaderPanelModel& stats = p.Model();
  ASSERT_GT(stats.CellCount(), 13);
  EXPECT_EQ(stats.Cell(2).Caption, "  Team Stats");
  EXPECT_EQ(stats.Frames().size(), 2u);
  const int rank = 14;
  ASSERT_EQ(stats.Cell(rank).Caption, " 1 ");
  panel->ClickCell(panel->CellAt(Centre(stats.Cell(rank + 5))));
  EXPECT_NE(team, 0);
  EXPECT_EQ(team, stats.Cell(rank).Target) << "the row's team, from any of its cells";
  EXPECT_EQ(stats.Cell(rank + 1).Caption, "  " + Trim(p.s->league.TeamTable[static_cast<std::size_t>(team)].City));
  team = 0;
  panel->ClickCell(2);
  EXPECT_EQ(team, 0);
  p.Screenshot("front-team-statistics.png");

  p.page->LeaderPictureListChosen(5);
  QApplication::processEvents();
  EXPECT_EQ(p.page->LeaderPictureList()->currentText(), "The Best");
  const LeaderPanelModel& best = p.Model();
  int title = 0;
  for (int i = 1; i <= best.CellCount(); ++i)
    if (best.Cell(i).Caption == "High Scoring Games - Team") title = i;
  ASSERT_GT(title, 0);
  EXPECT_EQ(best.Cell(title + 1).Caption, " 102 ");
  panel->ClickCell(panel->CellAt(Centre(best.Cell(title + 3))));
  EXPECT_EQ(box, "BOX3.BOX");
  box.clear();
  panel->ClickCell(panel->CellAt(Centre(best.Cell(title))));
  EXPECT_TRUE(box.isEmpty()) << "a title opens nothing";
  p.Screenshot("front-the-best.png");

  p.page->LeaderPictureListChosen(6);
  QApplication::processEvents();
  EXPECT_EQ(p.page->LeaderPictureList()->currentText(), "League Analysis");
  EXPECT_EQ(p.Model().Cell(1).Caption, Trim(p.s->league.RulesRecord.LeagueName) + " League Analysis");
  EXPECT_EQ(p.Model().Cell(2).Caption, "Per Game");
  EXPECT_EQ(p.Model().CellCount(), 204);
  // The choice is kept: a rebuilt front page shows the same view.
  p.rebuild = true;
  p.page->SetNews();
  p.page->PaintNews();
  EXPECT_EQ(p.page->LeaderPictureList()->currentText(), "League Analysis");
  EXPECT_EQ(p.Model().Cell(2).Caption, "Per Game");
  p.Screenshot("front-league-analysis.png");
}

TEST(LeaderPanelWidget, AClubOfTheViewListShowsItsFavouriteTeamView) {
  Page p;
  const int first = p.s->frontPage.NewsTeamOrder.at(0);
  const TeamRecord& club = p.s->league.TeamTable[static_cast<std::size_t>(first)];
  p.page->LeaderPictureListChosen(7);
  QApplication::processEvents();
  EXPECT_EQ(p.page->LeaderPictureList()->currentIndex(), 7);
  const std::string heading = FavoriteTeamDisplayName(club) + "            " + std::to_string(club.Wins) + "-" +
                              std::to_string(club.Losses);
  EXPECT_EQ(p.Model().TeamLabel.Caption, heading);
  EXPECT_TRUE(p.Model().TeamLabel.Shown);
  // Before any game: the real season's players under the header row, then the game lists.
  EXPECT_EQ(p.Model().Cell(2).Caption, "Pos ");
  bool recent = false;
  for (const PanelCell& c : p.Model().Cells()) recent = recent || c.Caption == "Recent Games";
  EXPECT_TRUE(recent);
  // The logo box keeps its place above the view list, whether a picture shows or not.
  EXPECT_NEAR(p.Model().TeamImage.Top + p.Model().TeamImage.Height + 150, p.page->LeaderPictureList()->y() * 15.0, 1);
  // The choice is kept: a rebuilt front page shows the same club.
  p.rebuild = true;
  p.page->SetNews();
  p.page->PaintNews();
  EXPECT_EQ(p.page->LeaderPictureList()->currentIndex(), 7);
  EXPECT_EQ(p.Model().TeamLabel.Caption, heading);
  p.Screenshot("front-favourite-team.png");
}

// After games the Snapshot's team boxes end level with the view list: the list's button must
// leave every box whole, at the main window's size and at others.
TEST(LeaderPanelWidget, TheViewListsButtonCoversNoBoxOfTheSnapshot) {
  Page p;
  double rating = 90;
  for (const int t : p.league.teams) {
    TeamRecord& team = p.s->league.TeamTable[static_cast<std::size_t>(t)];
    team.Wins = 3, team.Losses = 2;
    team.PowerRating = rating--;
  }
  SaveTeams(p.s->league);
  auto* button = p.page->findChild<QPushButton*>(QStringLiteral("LeaderTeamToggleCommand"));
  ASSERT_NE(button, nullptr);
  for (const QSize size : {QSize(1200, 640), QSize(1400, 700), QSize(1000, 560), QSize(1800, 900)}) {
    p.page->resize(size);
    p.rebuild = true;
    p.page->SetNews();
    p.page->PaintNews();
    QApplication::processEvents();
    const LeaderPanelModel& m = p.Model();
    bool rankings = false;
    for (int i = 1; i <= m.CellCount(); ++i) rankings = rankings || m.Cell(i).Caption == "Power Rankings";
    ASSERT_TRUE(rankings) << "the team boxes are drawn";
    QComboBox* list = p.page->LeaderPictureList();
    EXPECT_FALSE(p.page->LeaderPanel()->Paints(button->geometry())) << size.width() << "x" << size.height();
    EXPECT_FALSE(button->geometry().intersects(list->geometry()));
    EXPECT_TRUE(p.page->LeaderPicture()->rect().contains(list->geometry()));
    EXPECT_GE(list->width(), 60);
  }
  p.Screenshot("front-snapshot-after-games.png");
}

// A caption wider than its cell takes a smaller type, then ends in "..." with the whole caption
// in the cell's tip; a caption that fits keeps the panel's type and shows no tip.
TEST(LeaderPanelWidget, ALongCaptionShrinksThenEndsInItsCellWithItsTip) {
  LeaderPanelModel model;
  for (const auto& [caption, width] : {std::pair{"Rancho Cucamonga Hts", 1500.0}, std::pair{"Rancho Cucamonga Hts", 900.0},
                                       std::pair{"Ames", 900.0}, std::pair{"49.0 ", 600.0}}) {
    PanelCell& c = model.Take();
    c.Caption = caption;
    c.Width = width;
    model.Place(100, 100 + 300.0 * (model.CellCount() - 1));
  }
  ui::LeaderPanelWidget panel;
  panel.resize(400, 200);
  panel.SetModel(model);
  panel.show();
  QApplication::processEvents();
  const ui::LeaderPanelWidget::ShownCell smaller = panel.Shown(1), cut = panel.Shown(2), plain = panel.Shown(3);
  EXPECT_EQ(smaller.text, "Rancho Cucamonga Hts");
  EXPECT_LT(smaller.font.pointSizeF(), plain.font.pointSizeF());
  EXPECT_LE(QFontMetrics(smaller.font).horizontalAdvance(smaller.text), smaller.rect.width());
  EXPECT_TRUE(cut.text.endsWith(QChar(0x2026))) << cut.text.toStdString();
  EXPECT_LE(QFontMetrics(cut.font).horizontalAdvance(cut.text), cut.rect.width());
  EXPECT_EQ(plain.text, "Ames");
  EXPECT_DOUBLE_EQ(plain.font.pointSizeF(), 8.25);
  EXPECT_EQ(panel.Shown(4).text, "49.0 ") << "a figure that fits keeps its margin";
  // The whole caption in the tip of the cell that cuts it, none over the one that fits.
  for (const auto& [rect, tip] : {std::pair{plain.rect, QString()}, std::pair{cut.rect, QStringLiteral("Rancho Cucamonga Hts")}}) {
    QHelpEvent help(QEvent::ToolTip, rect.center(), panel.mapToGlobal(rect.center()));
    QApplication::sendEvent(&panel, &help);
    EXPECT_EQ(QToolTip::text(), tip);
  }
}
