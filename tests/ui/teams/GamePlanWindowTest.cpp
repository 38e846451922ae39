#include <gtest/gtest.h>

#include <QScreen>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "teams/CoachFile.h"
#include "ui/league/ImportCoachesWindow.h"
#include "ui/teams/GamePlanTeamChooser.h"
#include "ui/teams/GamePlanWindow.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

using zo::test::WhenShown;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

void ClickCell(QTableWidget* grid, int row, int column) {
  const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(grid->viewport()->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(grid->viewport()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &press);
  QApplication::sendEvent(grid->viewport(), &release);
}

// The game plan record of `team` as ZOgameplan holds it.
GamePlanRecord FilePlan(const test::TestLeague& league, int team) {
  RecordFile file(league.folder / "ZOgameplan", GamePlanRecord::kFileLength);
  return file.Read<GamePlanRecord>(team);
}

struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 8});
  ScriptedDesktop desktop;
  int team = league.teams[0];
  int opponent = league.teams[1];

  Fixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    LoadTeam(*s, 1, team);
  }
};

QString Caption(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  return {};
}

}  // namespace

// The window opens no larger than its screen holds with the frame around it, so a small screen
// (1366 x 768) shows its bottom; never below its layout's least size.
TEST(GamePlanWindow, OpensNoLargerThanTheScreenHolds) {
  Fixture f;
  ui::GamePlanWindow w(*f.s, f.desktop);
  const QSize room = w.screen()->availableGeometry().size() - ui::kWindowFrameRoom;
  const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
  EXPECT_LE(w.width(), std::max(room.width(), least.width()));
  EXPECT_LE(w.height(), std::max(room.height(), least.height()));
}

TEST(GamePlanWindow, ShowsItsCaptionsTipsAndLists) {
  Fixture f;
  ui::GamePlanWindow w(*f.s, f.desktop);
  w.Open(f.team, 1);
  EXPECT_EQ(w.objectName(), "ZOGAMEPLAN");
  EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball Game Plan");
  const std::vector<std::pair<const char*, const char*>> captions = {
      {"SliderFrame0", "Off Adjustments (least..most)"},
      {"SliderFrame1", "Def Coverages (least..most)"},
      {"SliderFrame2", "Def Adjustments (least..most)"},
      {"SliderLabel0", "Fastbreak"},
      {"SliderLabel4", "Three"},
      {"SliderLabel15", "Crash Boards"},
      {"SliderLabel5", "Off"},
      {"SliderLabel8", "Deny"},
      {"SliderLabel9", "Foul"},
      {"SliderLabel10", "Press/Trap"},
      {"SliderLabel13", "Use Zones"},
      {"SliderLabel14", "Double"},
      {"SliderLabel16", "Crash Boards"},
      {"OverallPaceLabel", "Overall Pace"},
      {"ComputerMatchupCheck", "Computer Set Matchups"},
      {"DefaultUsageLabel", "Default Usage"},
      {"Command4", "Clear Player Defense"},
      {"Command2", "Computer Game Plan"},
      {"Command1", "Save"},
      {"GridFrame", "Specific Player Coverage vs Next Opponent"},
      {"GridLabel", "Click grid to modify defense."},
      {"Frame2", "Game Plan vs All Opponents"},
      {"Label1", "Rotations and depth charts are also exported as part of the game plan."},
  };
  for (auto [name, caption] : captions) {
    auto* widget = w.findChild<QWidget*>(name);
    ASSERT_TRUE(widget) << name;
    EXPECT_EQ(Caption(widget), caption) << name;
  }
  const std::vector<std::pair<const char*, const char*>> tips = {
      {"OffScroll5", "Play 'off' poor shooters."},
      {"OffScroll6", "Play 'loose' against poor shooters."},
      {"OffScroll7", "Play 'tight' against good shooters."},
      {"OffScroll8", "Deny the ball to good shooters."},
      {"OverallPaceList", " Set Team Pace Of Play To Slower Or Faster Than Real Life. "},
      {"ComputerMatchupCheck", " Computer Set Man Defensive Matchups "},
      {"DefaultUsageList", " Select a default setting for how often the selected defense is applied. "},
      {"GamePlanList", "Double-click to change opponent for a game plan."},
  };
  for (auto [name, tip] : tips) EXPECT_EQ(w.findChild<QWidget*>(name)->toolTip(), tip) << name;
  for (int k = 0; k < 17; ++k) {
    ASSERT_TRUE(w.Slider(k)) << k;
    EXPECT_EQ(w.Slider(k)->maximum(), 4);
    EXPECT_EQ(w.Slider(k)->minimum(), 0);
  }
  QStringList pace, usage, headers, plans;
  for (int i = 0; i < w.PaceList()->count(); ++i) pace << w.PaceList()->itemText(i);
  for (int i = 0; i < w.DefaultUsageList()->count(); ++i) usage << w.DefaultUsageList()->itemText(i);
  for (int c = 0; c < w.Grid()->columnCount(); ++c) headers << w.Grid()->horizontalHeaderItem(c)->text();
  for (int i = 0; i < w.PlanList()->count(); ++i) plans << w.PlanList()->item(i)->text();
  EXPECT_EQ(pace, QStringList({"Very Slow", "Slow", "Average", "Fast", "Very Fast"}));
  EXPECT_EQ(usage, QStringList({"25%", "50%", "75%", "100%"}));
  EXPECT_EQ(w.DefaultUsageList()->currentText(), "100%");
  EXPECT_EQ(headers, QStringList({"", "", "Offense", "Inside", "Outside", "Drive", "Three", "In", "Out", "Three",
                                  "Dbl In", "Dbl Out", "Dbl 3", "Usage"}));
  ASSERT_EQ(plans.size(), 11);
  EXPECT_EQ(plans[0], " General Game Plan");
  EXPECT_EQ(plans[10], "#10 vs ");
  EXPECT_FALSE(w.Grid()->isEnabled());
  EXPECT_EQ(w.Grid()->rowCount(), 0);
  auto* tools = w.findChild<QMenu*>("ToolsMenu");
  ASSERT_TRUE(tools);
  EXPECT_EQ(tools->title(), "Tools");
  EXPECT_TRUE(w.findChild<QAction*>("ExportGamePlanMenu")->isEnabled());
  EXPECT_EQ(w.findChild<QAction*>("ExportGamePlanMenu")->text(), "Export Game Plan");
  EXPECT_EQ(w.findChild<QAction*>("ImportGamePlanMenu")->text(), "Import Game Plan");
  EXPECT_TRUE(w.findChild<QAction*>("ImportGamePlanMenu")->isEnabled());
  EXPECT_EQ(w.TeamLabel()->text(), QString::fromStdString(Trim(f.s->league.TeamTable[At(f.team)].City)));
}

// Tools > "Import Game Plan": the import window lists the league folder's coach files and takes
// only this team's; back from it the window shows the imported plan, for a team shown from
// roster block 2 too.
TEST(GamePlanWindow, ImportGamePlanTakesOnlyThisTeamsFileAndShowsIt) {
  for (const int side : {1, 2}) {
    SCOPED_TRACE(side);
    Fixture f;
    LoadTeam(*f.s, side, f.team);
    const int before = f.s->league.GamePlans[At(f.team)].StrategySliders[GamePlanRecord::kFastbreakLevel][0];
    const std::uint8_t imported = before == 0 ? 3 : 0;
    const auto drop = [&](int t, const char* name) {
      auto from = std::make_unique<Session>();
      test::OpenTestLeague(*from, f.league);
      LoadTeams(from->league);
      LoadTeam(*from, 1, t);
      GamePlanRecord plan = from->league.GamePlans[At(t)];
      plan.StrategySliders[GamePlanRecord::kFastbreakLevel][0] = imported;
      BuildExportCoach(plan, from->Rosters[1], t);
      WriteCoachFile(f.league.folder / name, plan);
    };
    drop(f.team, "mine.coa");
    drop(f.opponent, "theirs.coa");
    ui::GamePlanWindow w(*f.s, f.desktop);
    w.Open(f.team, side);
    ASSERT_EQ(w.Slider(0)->value(), before);
    WhenShown<ui::ImportCoachesWindow>([&](ui::ImportCoachesWindow& c) {
      ASSERT_EQ(c.Files()->count(), 2);
      c.ImportAll();
    });
    w.findChild<QAction*>("ImportGamePlanMenu")->trigger();
    ASSERT_FALSE(f.desktop.titles.empty());
    EXPECT_EQ(f.desktop.titles[0], "Invalid Team Choice!");
    EXPECT_FALSE(std::filesystem::exists(f.league.folder / "mine.coa"));
    EXPECT_TRUE(std::filesystem::exists(f.league.folder / "theirs.coa"));
    EXPECT_EQ(f.s->league.GamePlans[At(f.team)].StrategySliders[GamePlanRecord::kFastbreakLevel][0], imported);
    EXPECT_EQ(w.Slider(0)->value(), imported);
    EXPECT_EQ(f.s->Rosters[side][1].TeamNumber, f.team);
  }
}

TEST(GamePlanWindow, ShowsTheCoachAndTheLogoWhenTheirFilesDecode) {
  Fixture f;
  const std::filesystem::path photos = test::FreshFolder("photos"), logos = test::FreshFolder("logos");
  f.s->settings.PhotoFolder = photos.string() + "/";
  f.s->settings.TeamLogosFolder = logos.string() + "/";
  QImage picture(40, 60, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  ASSERT_TRUE(picture.save(QString::fromStdString((photos / "coach.bmp").string()), "BMP"));
  ASSERT_TRUE(picture.save(QString::fromStdString((logos / "club.bmp").string()), "BMP"));
  std::ofstream(logos / "broken.bmp") << "not a picture";
  f.s->league.GamePlans[At(f.team)].CoachPhotoFile = "coach.bmp";
  f.s->league.TeamTable[At(f.team)].LogoFile = "club.bmp";
  ui::GamePlanWindow w(*f.s, f.desktop);
  w.Open(f.team, 1);
  auto* coach = w.findChild<QLabel*>("CoachImage");
  auto* logo = w.findChild<QLabel*>("LogoImage");
  EXPECT_FALSE(coach->isHidden());
  EXPECT_FALSE(logo->isHidden());
  EXPECT_EQ(coach->width(), static_cast<int>(coach->height() / f.s->league.PhotoAspectRatio));
  if (const char* shot = std::getenv("ZO_GAMEPLAN_SHOT")) {
    w.show();
    w.grab().save(QString(shot) + "-general.png");
  }
  f.s->league.TeamTable[At(f.team)].LogoFile = "broken.bmp";  // an unreadable picture only hides it
  w.Open(f.team, 1);
  EXPECT_TRUE(logo->isHidden());
  EXPECT_FALSE(coach->isHidden());
}

TEST(GamePlanWindow, FromTheRosterItsChangesReachTheGamePlanFile) {
  Fixture f;
  ui::RosterWindow roster(*f.s, f.desktop, {1, f.team, false});
  roster.Open();
  auto* button = roster.findChild<QPushButton*>("GamePlanCommand");
  ASSERT_TRUE(button && button->isEnabled());
  QAction* entry = roster.findChild<QAction*>("GamePlanMenu2");
  ASSERT_TRUE(entry && entry->isEnabled());
  int firstSlot = 0;
  WhenShown<ui::GamePlanWindow>([&](ui::GamePlanWindow& w) {
    EXPECT_EQ(w.PlanFrame()->title(), "Game Plan vs All Opponents");
    w.Slider(0)->setValue(0);   // Fastbreak of the general plan
    w.Slider(14)->setValue(4);  // Double
    // Plan 2 against the second team, through the chooser.
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<ui::GamePlanTeamChooser*>(QApplication::activeModalWidget());
      if (chooser == nullptr) {
        ADD_FAILURE() << "no chooser";
        return;
      }
      EXPECT_EQ(chooser->windowTitle(), "Choose Opponent For Game Plan Number 2");
      EXPECT_EQ(chooser->TeamList()->item(0)->text(), "No specific team");
      const std::string city = f.s->league.TeamTable[At(f.opponent)].City;
      for (int r = 1; r < chooser->TeamList()->count(); ++r)
        if (RTrim(chooser->TeamList()->item(r)->text().toStdString()) == RTrim(city)) chooser->ChooseRow(r);
      if (chooser->isVisible()) chooser->reject();
    });
    w.DoubleClickPlan(2);
    EXPECT_EQ(w.model().PlanIndex(), 2);
    EXPECT_EQ(w.PlanList()->currentRow(), 2);
    EXPECT_EQ(w.PlanFrame()->title(),
              QString::fromStdString("Game Plan vs " + Trim(f.s->league.TeamTable[At(f.opponent)].City)));
    ASSERT_TRUE(w.Grid()->isEnabled());
    ASSERT_EQ(w.Grid()->rowCount(), 8);
    firstSlot = w.model().Grid().rows[0].slot;
    w.show();  // laid out, so the cells can be clicked where they are
    ClickCell(w.Grid(), 0, 7);   // Normal to "Tight"
    ClickCell(w.Grid(), 0, 11);  // "Yes"
    ClickCell(w.Grid(), 0, 13);  // "100%" to "25%"
    ClickCell(w.Grid(), 0, 2);   // nothing
    EXPECT_EQ(w.Grid()->item(0, 7)->text(), "Tight");
    EXPECT_EQ(w.Grid()->item(0, 11)->text(), "Yes");
    EXPECT_EQ(w.Grid()->item(0, 13)->text(), "25%");
    w.Slider(7)->setValue(1);  // Tight of plan 2
    w.PaceList()->setCurrentIndex(4);
    w.MatchupCheck()->click();
    if (const char* shot = std::getenv("ZO_GAMEPLAN_SHOT")) w.grab().save(QString(shot) + "-plan.png");
    w.findChild<QPushButton*>("Command1")->click();  // Save
  });
  const bool matchupsBefore = f.s->league.GamePlans[At(f.team)].ComputerMatchups == 1;
  button->click();
  // Written when the window closed, before the roster saves anything.
  const GamePlanRecord plan = FilePlan(f.league, f.team);
  EXPECT_EQ(plan.StrategySliders[GamePlanRecord::kFastbreakLevel][0], 0);
  EXPECT_EQ(plan.StrategySliders[GamePlanRecord::kDoubleLevel][0], 4);
  EXPECT_EQ(plan.StrategySliders[GamePlanRecord::kTightCoverageLevel][2], 1);
  EXPECT_EQ(plan.OpponentTeams[1], f.opponent);
  ASSERT_GT(firstSlot, 0);
  EXPECT_EQ(plan.CoverageInside[At(firstSlot - 1)][2], 4);
  EXPECT_EQ(plan.DoubleTeamOutside[At(firstSlot - 1)][2], 1);
  EXPECT_EQ(plan.UsageLevels[At(firstSlot - 1)][2], 0);
  EXPECT_EQ(plan.OverallPace, 4);
  EXPECT_EQ(plan.ComputerMatchups == 1, !matchupsBefore);
  EXPECT_EQ(f.s->SideTeams[1], f.team) << "the roster keeps its team";
}

TEST(GamePlanWindow, TheCloseBoxDropsThePaceAndSaveKeepsTheWindow) {
  Fixture f;
  QWidget owner;
  f.s->league.GamePlans[At(f.team)].OverallPace = 2;
  WhenShown<ui::GamePlanWindow>([&](ui::GamePlanWindow& w) {
    w.PaceList()->setCurrentIndex(0);
    w.Slider(3)->setValue(1);
    w.reject();  // the close box
  });
  ui::ShowGamePlanWindow(&owner, *f.s, f.desktop, f.team, 1);
  EXPECT_EQ(FilePlan(f.league, f.team).OverallPace, 2);
  EXPECT_EQ(FilePlan(f.league, f.team).StrategySliders[GamePlanRecord::kOutsideLevel][0], 1);
  EXPECT_FALSE(owner.findChild<ui::GamePlanWindow*>()) << "made afresh next time";

  WhenShown<ui::GamePlanWindow>([&](ui::GamePlanWindow& w) {
    w.DefaultUsageList()->setCurrentIndex(1);
    emit w.DefaultUsageList()->activated(1);
    w.PaceList()->setCurrentIndex(3);
    w.SaveClicked();
  });
  ui::ShowGamePlanWindow(&owner, *f.s, f.desktop, f.team, 1);
  EXPECT_EQ(FilePlan(f.league, f.team).OverallPace, 3);
  EXPECT_EQ(FilePlan(f.league, f.team).UsageLevels[29][0], 1) << "all 30 slots of the plan shown";
  WhenShown<ui::GamePlanWindow>([&](ui::GamePlanWindow& w) {
    EXPECT_EQ(w.DefaultUsageList()->currentText(), "50%") << "kept while hidden";
    EXPECT_EQ(w.model().PlanIndex(), 0);
    w.SaveClicked();
  });
  ui::ShowGamePlanWindow(&owner, *f.s, f.desktop, f.team, 1);
  EXPECT_TRUE(owner.findChild<ui::GamePlanWindow*>());
}

TEST(GamePlanWindow, RefusalsAndTheExportAreTold) {
  Fixture f;
  ui::GamePlanWindow w(*f.s, f.desktop);
  w.Open(f.team, 1);
  w.DoubleClickPlan(0);
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "You can't change the team for this gameplan!");
  EXPECT_EQ(f.desktop.titles[0], "You can't change the team for this gameplan!");
  f.s->league.TeamTable[At(f.team)].City = "Boston   ";
  w.findChild<QAction*>("ExportGamePlanMenu")->trigger();
  ASSERT_EQ(f.desktop.told.size(), 2u);
  EXPECT_EQ(f.desktop.titles[1], "Export Complete!");
  EXPECT_EQ(f.desktop.told[1],
            QString::fromStdString("The file Boston.coa has been saved in the folder " + f.s->league.LeagueFolder));
  EXPECT_TRUE(std::filesystem::exists(f.league.folder / "Boston.coa"));
}
