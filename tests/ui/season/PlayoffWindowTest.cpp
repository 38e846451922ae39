// The playoff bracket window, used as a new user would on a test league: seeds chosen in the
// lists, Set Pairings, a series panel opened by Detail, a date changed, the playoffs cleared.
// With ZO_SCREENSHOT_DIR set, pictures of the bracket and of the open series panel are saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>

#include "session/Session.h"
#include "core/season/PlayoffTestKit.h"
#include "data/NumText.h"
#include "data/LeagueDamage.h"
#include "data/PlayerRecord.h"
#include "data/PlayoffRecord.h"
#include "season/PlayoffDates.h"
#include "season/SeasonRunner.h"
#include "data/ReportFile.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/season/CountingPresenter.h"
#include "ui/season/PlayoffWindow.h"
#include "ui/season/TournamentCreationDialog.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace zo::test {
namespace {

using zo::ui::PlayoffWindow;

struct Fixture {
  PlayoffLeague league{16};
  ScriptedDesktop desktop;
  CountingPresenter reports;
  std::unique_ptr<PlayoffWindow> window;
  Fixture() {
    window = std::make_unique<PlayoffWindow>(*league.s, desktop, reports);
    window->resize(1500, 900);
    window->show();
    QApplication::processEvents();
  }
  PlayoffRecord& p() { return league.p(); }
  void Choose(QComboBox* list, int entry) {
    list->setCurrentIndex(entry);
    emit list->activated(entry);
  }
  void Shoot(const char* name) {
    if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty()) {
      QApplication::processEvents();
      window->grab().save(dir + "/" + name);
    }
  }
};

TEST(PlayoffWindowUi, TheCaptionsAreTheWindowsOwn) {
  Fixture f;
  PlayoffWindow& w = *f.window;
  EXPECT_EQ(w.objectName(), "ZoPlayoffs2011");
  const std::pair<QString, QString> captions[] = {
      {w.windowTitle(), "Zandor! PC Basketball Tournament"},
      {w.SeedsFrame(0)->title(), "Seeds"},
      {w.SeedsFrame(1)->title(), "Seeds"},
      {w.PairingsCommand()->text(), "Set Pairings"},
      {w.ClearSeedingCommand()->text(), "Clear Seedings"},
      {w.ReSeedCheck()->text(), "Re-Seed Between Rounds"},
      {w.SwapHomeCourtCommand()->text(), "Swap Home Court Advantage"},
      {w.ClearPlayoffsCommand()->text(), "Clear Playoffs"},
      {w.CreateTournamentCommand()->text(), "Create Tournament"},
      {w.ExitCommand()->text(), "E&xit"},
      {w.BracketList()->itemText(0), "Bracket 1"},
      {w.BracketList()->itemText(3), "Bracket 4"},
      {w.BracketList()->itemText(4), "Finals"},
      {w.RoundLabel(1)->text(), "Round 1"},
      {w.RoundLabel(4)->text(), "Round 4"},
      {w.RoundList(2)->itemText(0), "One Game"},
      {w.RoundList(2)->itemText(1), "Best Of 3"},
      {w.RoundList(2)->itemText(2), "Best Of 5"},
      {w.RoundList(2)->itemText(3), "Best Of 7"},
      {w.GameCommand(7)->text(), "Play"},
      {w.AutoPlayCommand(7)->text(), "Auto"},
      {w.BoxCommand(15)->text(), "Detail"},
      {w.ScheduleFrame()->title(), "Series Schedule"},
      {w.GameNumberLabel(1)->text(), "Game 1"},
      {w.GameNumberLabel(7)->text(), "Game 7"},
      {w.MonthList(3)->itemText(0), "----------------"},
      {w.MonthList(3)->itemText(1), "September"},
      {w.MonthList(3)->itemText(12), "August"},
      {w.DayList(3)->itemText(0), "----------------"},
      {w.DayList(3)->itemText(31), "31"},
      {w.XplayoffLabel()->text(), "X"},
  };
  for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, expected);
  EXPECT_EQ(w.TeamList(16)->count(), 17);  // a blank, then the sixteen teams
  EXPECT_EQ(w.TeamList(16)->itemText(0), "");
  EXPECT_FALSE(w.PlayoffFrame()->isVisible());
  for (int s = 1; s <= 15; ++s) EXPECT_FALSE(w.BoxCommand(s)->isEnabled()) << s;
}

TEST(PlayoffWindowUi, ANewUserSeedsPairsOpensASeriesChangesADateAndClears) {
  Fixture f;
  PlayoffWindow& w = *f.window;
  // Sixteen teams into the seed lists, top to bottom.
  for (int position = 1; position <= 16; ++position) f.Choose(w.TeamList(position), position);
  EXPECT_TRUE(f.desktop.told.empty());
  for (int position = 1; position <= 16; ++position)
    EXPECT_EQ(f.p().Seeds[1][static_cast<std::size_t>(position)], w.Model().SeedTeamNumbers()[static_cast<std::size_t>(position - 1)]);
  w.PairingsCommand()->click();
  EXPECT_TRUE(f.desktop.told.empty());
  // Seed 1 at home against 8 in series 1, with the overall seeds of a full bracket.
  const QString first = QString::fromStdString(Trim(f.league.s->league.TeamTable[static_cast<std::size_t>(f.p().Seeds[1][1])].City));
  EXPECT_EQ(w.HomeLabel(1)->text(), " 1 " + first);
  EXPECT_TRUE(w.GameCommand(1)->isEnabled());
  EXPECT_FALSE(w.BoxCommand(9)->isEnabled());
  f.Shoot("playoff-bracket.png");

  // A later round is refused until the first is played; series 8's panel opens below its
  // home label when it would pass the window's right edge, else beside its road label.
  w.BoxCommand(8)->click();
  ASSERT_TRUE(w.PlayoffFrame()->isVisible());
  const QPoint road = w.VisitorLabel(8)->mapTo(&w, QPoint(0, 0));
  const QPoint home = w.HomeLabel(8)->mapTo(&w, QPoint(0, 0));
  const QPoint at = w.PlayoffFrame()->pos();
  if (road.x() + w.VisitorLabel(8)->width() + w.PlayoffFrame()->width() > w.width()) {
    EXPECT_EQ(at, QPoint(home.x(), home.y() + w.HomeLabel(8)->height() + 1));
  } else {
    EXPECT_EQ(at.x(), road.x() + w.VisitorLabel(8)->width());
  }
  EXPECT_EQ(w.PlayoffBoxList()->count(), 0);
  EXPECT_TRUE(w.MonthList(7)->isVisible());
  // Set Pairings dated round 1 from 15 September on, two days apart.
  EXPECT_EQ(w.MonthList(1)->currentText(), "September");
  EXPECT_EQ(w.DayList(1)->currentText(), "17");
  EXPECT_EQ(w.DayList(7)->currentText(), "29");
  EXPECT_EQ(w.PlayoffFrameCaption()->text(),
            QString::fromStdString(Trim(f.league.s->league.TeamTable[static_cast<std::size_t>(f.p().RoadTeams[1][8])].City) +
                                   " vs " +
                                   Trim(f.league.s->league.TeamTable[static_cast<std::size_t>(f.p().HomeTeams[1][8])].City)));
  f.Shoot("playoff-series-panel.png");

  // A date changed is kept in memory, and written when the panel is closed by its X.
  f.Choose(w.DayList(2), 25);
  f.Choose(w.MonthList(2), 2);
  EXPECT_EQ(PlannedDate(f.p(), 1, 8, 2), (PlayoffDate{2, 25}));
  w.XplayoffLabel()->click();
  EXPECT_FALSE(w.PlayoffFrame()->isVisible());
  LoadPlayoffs(f.league.s->league);
  EXPECT_EQ(PlannedDate(f.p(), 1, 8, 2), (PlayoffDate{2, 25}));

  // Clear Playoffs, answered Yes: the series go, the seeds stay in their lists.
  f.desktop.Answer(true);
  w.ClearPlayoffsCommand()->click();
  ASSERT_EQ(f.desktop.asked.size(), 1u);
  EXPECT_EQ(f.desktop.asked[0], "Clear all results and playoff statistics (pairings will not be deleted)?");
  EXPECT_EQ(w.HomeLabel(1)->text(), "");
  EXPECT_FALSE(w.BoxCommand(1)->isEnabled());
  EXPECT_EQ(w.TeamList(1)->currentIndex(), 1);
  EXPECT_EQ(PlannedDate(f.p(), 1, 8, 2), (PlayoffDate{}));
  EXPECT_TRUE(w.PairingsCommand()->isEnabled());
  f.Shoot("playoff-cleared.png");
}

TEST(PlayoffWindowUi, RefusalsAreToldWithTheirTextAsTitle) {
  Fixture f;
  PlayoffWindow& w = *f.window;
  f.Choose(w.TeamList(1), 1);
  f.Choose(w.TeamList(11), 2);
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "The higher seed must be selected first!");
  EXPECT_EQ(f.desktop.titles[0], "The higher seed must be selected first!");
  EXPECT_EQ(w.TeamList(11)->currentIndex(), -1);
  f.Choose(w.BracketList(), 4);
  EXPECT_EQ(f.league.s->league.PlayoffBracket, 5);
  f.Choose(w.TeamList(1), 3);
  EXPECT_EQ(f.desktop.told.back(), "This Bracket Is Only Used As A Finals Bracket!");
  EXPECT_EQ(w.TeamList(1)->currentIndex(), -1);
}

}  // namespace
}  // namespace zo::test

namespace zo::test {
namespace {

// A league opened as the program opens one, ready to play its games.
struct PlayedFixture {
  TestLeague league = BuildTestLeague({.teams = 4, .playersPerTeam = 10});
  std::unique_ptr<Session> s = std::make_unique<Session>();
  ScriptedDesktop desktop;
  CountingPresenter reports;
  std::unique_ptr<PlayoffWindow> window;
  PlayedFixture() {
    std::vector<std::string> notes;
    EXPECT_EQ(OpenSeasonLeague(*s, league.leagueFolder, notes), "");
    s->settings.SettingsRecord.ViewComputerGames = 0;
    s->settings.SettingsRecord.ReportStyle = s->settings.SettingsRecord.BoxReportStyle = 0;  // the report window
    window = std::make_unique<PlayoffWindow>(*s, desktop, reports);
    window->resize(1500, 900);
    window->show();
    QApplication::processEvents();
  }
  void Choose(QComboBox* list, int entry) {
    list->setCurrentIndex(entry);
    emit list->activated(entry);
  }
  // Two teams, one a half: they meet in the final (series 15), best of five.
  void PairTwoForAFinal() {
    Choose(window->TeamList(1), 1);
    Choose(window->TeamList(9), 2);
    Choose(window->RoundList(4), 2);
    window->PairingsCommand()->click();
  }
};

TEST(PlayoffWindowUi, AutoWithYesPlaysTheSeriesAndItsBoxesOpenFromThePanel) {
  PlayedFixture f;
  PlayoffWindow& w = *f.window;
  f.PairTwoForAFinal();
  ASSERT_TRUE(w.AutoPlayCommand(15)->isEnabled());
  f.desktop.Answer(true);
  w.AutoPlayCommand(15)->click();
  ASSERT_FALSE(f.desktop.asked.empty());
  EXPECT_EQ(f.desktop.asked.back(), "Quick Play Entire Series?");
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "Series Complete!");
  const PlayoffRecord& p = f.s->league.Playoffs;
  EXPECT_TRUE(p.HomeWins[1][15] == 3 || p.RoadWins[1][15] == 3);
  EXPECT_FALSE(w.AutoPlayCommand(15)->isEnabled());
  EXPECT_TRUE(w.HomeLabel(15)->text().endsWith(QString::number(p.HomeWins[1][15])));
  EXPECT_EQ(f.s->game.PlayoffAutoPlay, 0);

  // The series panel lists the games; a double-click shows one's stored box score.
  w.BoxCommand(15)->click();
  const int games = p.HomeWins[1][15] + p.RoadWins[1][15];
  ASSERT_EQ(w.PlayoffBoxList()->count(), games);
  EXPECT_FALSE(w.MonthList(1)->isEnabled());
  if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty()) {
    QApplication::processEvents();
    w.grab().save(dir + "/playoff-series-played.png");
  }
  emit w.PlayoffBoxList()->itemDoubleClicked(w.PlayoffBoxList()->item(games - 1));
  EXPECT_EQ(f.reports.shown, 1);
  const GameBoxRecord& box = f.s->box.GameBox;
  const std::vector<std::string> lines = ReadReportLines(ReportFilePath(f.s->league));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(box.TextLineCount));
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[3], RTrim(box.TextLines[3]));
  EXPECT_EQ(f.s->game.ReportKind, "");  // the report shown and its kind emptied
  EXPECT_EQ(f.desktop.told.size(), 1u);
}

// A file of the league damaged (the player file cut short of its rosters): no playoff game is
// played, by any of the window's commands, and that is told once a command as a league game's
// refusal is, before any question.
TEST(PlayoffWindowUi, NoGameOfADamagedLeagueIsPlayed) {
  PlayedFixture f;
  PlayoffWindow& w = *f.window;
  f.PairTwoForAFinal();
  ASSERT_TRUE(w.AutoPlayCommand(15)->isEnabled());
  std::filesystem::resize_file(f.league.folder / "ZOPLAYER", 20 * PlayerRecord::kFileLength);
  ASSERT_FALSE(CheckLeagueFiles(f.s->league));
  for (QPushButton* command : {w.AutoPlayCommand(15), w.QuickPlayRoundCommand(), w.QuickPlayBracketCommand(), w.GameCommand(15)}) {
    SCOPED_TRACE(command->objectName().toStdString());
    f.desktop.told.clear();
    f.desktop.titles.clear();
    f.desktop.toldIcons.clear();
    f.desktop.Answer(true);
    command->click();
    f.desktop.answers.clear();
    ASSERT_EQ(f.desktop.told.size(), 1u);
    EXPECT_TRUE(f.desktop.told[0].contains("The player file ZOPLAYER")) << f.desktop.told[0].toStdString();
    EXPECT_TRUE(f.desktop.told[0].endsWith("No game was played.")) << f.desktop.told[0].toStdString();
    EXPECT_EQ(f.desktop.titles[0], QString::fromLatin1(kLeagueFilesGoneTitle));
    EXPECT_EQ(f.desktop.toldIcons[0], ui::Desktop::Icon::Warning);
  }
  EXPECT_TRUE(f.desktop.asked.empty());
  EXPECT_EQ(f.s->league.Playoffs.HomeWins[1][15] + f.s->league.Playoffs.RoadWins[1][15], 0);
  EXPECT_TRUE(w.isVisible());
}

TEST(PlayoffWindowUi, PlaySetsTheNextGameUpAndClosesTheWindowForTheGamePreferences) {
  PlayedFixture f;
  PlayoffWindow& w = *f.window;
  f.Choose(w.TeamList(1), 1);
  f.Choose(w.TeamList(9), 2);
  w.PairingsCommand()->click();
  const PlayoffRecord& p = f.s->league.Playoffs;
  w.GameCommand(15)->click();
  EXPECT_TRUE(f.desktop.told.empty());
  EXPECT_TRUE(w.GameChosen());
  EXPECT_FALSE(w.isVisible());
  // Game 1 at the home team's court, dated as planned, both coaches human until the
  // preferences say otherwise.
  const Game& g = f.s->game;
  EXPECT_EQ(f.s->SideTeams[2], p.HomeTeams[1][15]);
  EXPECT_EQ(f.s->SideTeams[1], p.RoadTeams[1][15]);
  EXPECT_TRUE(g.PlayoffGame);
  EXPECT_EQ(g.GameMode, "L");
  EXPECT_EQ(g.Side(1).CoachTypes, "H");
  EXPECT_EQ(g.SeasonMonth, p.GameMonths[1][15][1]);
  EXPECT_EQ(g.GameDay, p.GameDays[1][15][1]);
  EXPECT_EQ(f.s->league.PlayoffGameNumber, 1);
  EXPECT_FALSE(g.GameStarted);
}

TEST(PlayoffWindowUi, TheChartIsShownOrRefused) {
  PlayedFixture f;
  PlayoffWindow& w = *f.window;
  w.ViewBracketsCommand()->click();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "You must specify at least one game or series!");
  EXPECT_EQ(f.reports.shown, 0);
  f.Choose(w.TeamList(1), 1);
  f.Choose(w.TeamList(9), 2);
  w.PairingsCommand()->click();
  w.ViewBracketsCommand()->click();
  EXPECT_EQ(f.reports.shown, 1);
  const std::vector<std::string> lines = ReadReportLines(ReportFilePath(f.s->league));
  ASSERT_EQ(lines.size(), 4u);  // the final alone
  EXPECT_EQ(lines[1], "Championship");
  EXPECT_EQ(w.ToolsFrame()->title(), "Tools");
  EXPECT_EQ(w.QuickPlayRoundCommand()->text(), "Quick Play Round");
  EXPECT_EQ(w.QuickPlayBracketCommand()->text(), "Quick Play Bracket");
  EXPECT_EQ(w.ViewBracketsCommand()->text(), "View/Print Brackets");
}

// On a screen smaller than the seeds and the bracket (the test platform's), the
// window opens within the screen and every button can be scrolled to and clicked there.
TEST(PlayoffWindowUi, OnASmallScreenTheWindowFitsAndItsButtonsScrollIntoView) {
  PlayoffLeague league{16};
  ScriptedDesktop desktop;
  CountingPresenter reports;
  PlayoffWindow w(*league.s, desktop, reports);
  w.show();
  QApplication::processEvents();
  const QSize screen = w.screen()->availableGeometry().size();
  auto* scroll = w.findChild<QScrollArea*>("PlayoffScroll");
  ASSERT_NE(scroll, nullptr);
  ASSERT_GT(scroll->widget()->sizeHint().height(), screen.height()) << "a screen smaller than the contents is needed";
  EXPECT_LE(w.width(), screen.width());
  EXPECT_LE(w.height(), screen.height());
  const QRect seen(QPoint(0, 0), scroll->viewport()->size());
  for (QPushButton* b : {w.QuickPlayBracketCommand(), w.ViewBracketsCommand(), w.ExitCommand(), w.GameCommand(8),
                         w.AutoPlayCommand(15), w.PairingsCommand()}) {
    scroll->ensureWidgetVisible(b);
    QApplication::processEvents();
    const QRect at(b->mapTo(scroll->viewport(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(seen.contains(at)) << b->objectName().toStdString();
  }
}

// A desktop whose questions stay open for a while, as a person reading them would keep them,
// and note whether a progress window came up over them.
class SlowDesktop : public ScriptedDesktop {
 public:
  bool Ask(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
    QEventLoop loop;
    QTimer::singleShot(1200, &loop, &QEventLoop::quit);
    loop.exec();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) progressOverQuestion = true;
    return ScriptedDesktop::Ask(parent, text, title, icon);
  }
  void Tell(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) progressOverMessage = true;
    ScriptedDesktop::Tell(parent, text, title, icon);
  }
  bool progressOverQuestion = false;
  bool progressOverMessage = false;
};

// Quick Play Bracket asks first and shows its progress only while games play; Cancel in the
// progress ends the run, which says how many games it played.
TEST(PlayoffWindowUi, QuickPlayAsksBeforeItsProgressAndACancelSaysWhatItPlayed) {
  TestLeague league = BuildTestLeague({.teams = 16, .playersPerTeam = 8});
  auto s = std::make_unique<Session>();
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(*s, league.leagueFolder, notes), "");
  s->settings.SettingsRecord.ViewComputerGames = 0;
  SlowDesktop desktop;
  CountingPresenter reports;
  PlayoffWindow w(*s, desktop, reports);
  w.resize(1500, 900);
  w.show();
  QApplication::processEvents();
  for (int k = 1; k <= 16; ++k) s->league.Playoffs.Seeds[1][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(league.teams[static_cast<std::size_t>(k - 1)]);
  s->league.Playoffs.WinsNeeded.fill(1);
  w.Model().PairingsCommand();
  w.Redraw();

  // Cancel pressed in the progress once two games are in.
  bool progressSeen = false;
  QTimer cancel;
  QObject::connect(&cancel, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* progress = qobject_cast<QProgressDialog*>(top); progress && progress->isVisible()) {
        if (!progressSeen)
          if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
            w.grab().save(dir + "/playoff-quick-play.png"), progress->grab().save(dir + "/playoff-quick-play-progress.png");
        progressSeen = true;
        if (w.Games().GamesPlayed() >= 2) progress->cancel();
      }
  });
  cancel.start(0);
  desktop.Answer(true);
  w.QuickPlayBracketCommand()->click();
  cancel.stop();
  ASSERT_EQ(desktop.asked.size(), 1u);
  EXPECT_EQ(desktop.asked[0], "Quick Play Entire Bracket?");
  EXPECT_FALSE(desktop.progressOverQuestion);
  EXPECT_TRUE(progressSeen);
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], "Quick play cancelled: 2 games played.");
  EXPECT_FALSE(desktop.progressOverMessage);
  int decided = 0;
  for (int series = 1; series <= 15; ++series) decided += SeriesStateOf(s->league.Playoffs, 1, series) == SeriesState::Decided;
  EXPECT_EQ(decided, 2);

  // Asked again and left to run, the bracket is played to its champion.
  desktop.told.clear();
  desktop.Answer(true);
  w.QuickPlayBracketCommand()->click();
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], "Bracket Complete!");
  EXPECT_FALSE(desktop.progressOverQuestion);
  EXPECT_EQ(SeriesStateOf(s->league.Playoffs, 1, 15), SeriesState::Decided);
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<QProgressDialog*>(top) && top->isVisible());
}

// A desktop that notes, as each message comes up, whether the final's Play button is usable.
class FinalWatchingDesktop : public ScriptedDesktop {
 public:
  void Tell(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
    if (window != nullptr) finalPlayable.push_back(window->GameCommand(15)->isEnabled());
    ScriptedDesktop::Tell(parent, text, title, icon);
  }
  PlayoffWindow* window = nullptr;
  std::vector<bool> finalPlayable;
};

// The message that ends a quick play stands over a bracket showing every game it played, the
// last one too: the decided final no longer offers Play.
TEST(PlayoffWindowUi, TheEndOfAQuickPlayIsToldOverTheBracketWithItsLastGame) {
  TestLeague league = BuildTestLeague({.teams = 16, .playersPerTeam = 8});
  auto s = std::make_unique<Session>();
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(*s, league.leagueFolder, notes), "");
  s->settings.SettingsRecord.ViewComputerGames = 0;
  FinalWatchingDesktop desktop;
  CountingPresenter reports;
  PlayoffWindow w(*s, desktop, reports);
  desktop.window = &w;
  w.show();
  QApplication::processEvents();
  for (int k = 1; k <= 16; ++k)
    s->league.Playoffs.Seeds[1][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(league.teams[static_cast<std::size_t>(k - 1)]);
  s->league.Playoffs.WinsNeeded.fill(1);
  w.Model().PairingsCommand();
  w.Redraw();
  desktop.Answer(true);
  w.QuickPlayBracketCommand()->click();
  ASSERT_EQ(desktop.told, std::vector<QString>{QStringLiteral("Bracket Complete!")});
  ASSERT_EQ(SeriesStateOf(s->league.Playoffs, 1, 15), SeriesState::Decided);
  EXPECT_EQ(desktop.finalPlayable, std::vector<bool>{false});
}

// "Create Tournament" opens the creator over the window: its captions, a row's click taking a
// berth, a field larger than the league refused with its text as title before any question, and
// a sixteen-team tournament, paired, filling bracket 1; the window comes back to its bracket.
TEST(PlayoffWindowUi, CreateTournamentFillsTheBracketsThroughTheCreator) {
  Fixture f;
  PlayoffWindow& w = *f.window;
  f.league.s->league.PlayoffBracket = 3;
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<ui::TournamentCreationDialog*>(QApplication::activeModalWidget());
    if (!d) {
      ADD_FAILURE() << "the creator is not open";
      if (QWidget* m = QApplication::activeModalWidget()) m->hide();
      return;
    }
    ran = true;
    EXPECT_EQ(d->windowTitle(), "Basketball Tournament Creation");
    EXPECT_EQ(d->findChild<QGroupBox*>("OptionsFrame")->title(), "College Tournament Options");
    EXPECT_EQ(d->SizeList()->item(2)->text(), "64 Teams");
    EXPECT_EQ(d->SizeList()->currentRow(), 2);
    EXPECT_EQ(d->LengthList()->item(3)->text(), "Best Of 7");
    EXPECT_EQ(d->LengthList()->currentRow(), 0);
    EXPECT_EQ(d->PairingsCheck()->text(), "Set Pairings");
    EXPECT_EQ(d->ClearBerthsCommand()->text(), "Clear Automatic Berths");
    EXPECT_EQ(d->CreateCommand()->text(), "Create Tournament");
    EXPECT_EQ(d->CancelCommand()->text(), "Cancel");
    EXPECT_EQ(d->TeamList()->count(), 16);
    const int berths = d->Model().BerthCount();
    EXPECT_EQ(d->BerthLabel()->text(), QString("Automatic Berths(%1)").arg(berths));
    QListWidgetItem* row = nullptr;
    for (int i = 0; i < d->TeamList()->count() && !row; ++i)
      if (!d->TeamList()->item(i)->isSelected()) row = d->TeamList()->item(i);
    ASSERT_NE(row, nullptr);
    emit d->TeamList()->itemClicked(row);
    EXPECT_TRUE(row->isSelected());
    EXPECT_EQ(d->BerthLabel()->text(), QString("Automatic Berths(%1)").arg(berths + 1));
    // 64 teams of 16: refused, nothing asked.
    d->CreateCommand()->click();
    ASSERT_EQ(f.desktop.told.size(), 1u);
    EXPECT_EQ(f.desktop.told[0], "You need 64 teams for this tournament!");
    EXPECT_EQ(f.desktop.titles[0], "You need 64 teams for this tournament!");
    EXPECT_TRUE(f.desktop.asked.empty());
    d->SizeList()->setCurrentRow(0);
    d->LengthList()->setCurrentRow(3);
    d->PairingsCheck()->setChecked(true);
    f.desktop.Answer(true);
    d->CreateCommand()->click();
  });
  w.CreateTournamentCommand()->click();
  ASSERT_TRUE(ran);
  ASSERT_EQ(f.desktop.asked.size(), 1u);
  EXPECT_EQ(f.desktop.asked[0], "Are you sure? Previous tournament settings will be overwritten.");
  EXPECT_EQ(f.desktop.told.back(), "Tournament Creation Is Complete!");
  const PlayoffRecord& p = f.p();
  for (int pos = 1; pos <= 16; ++pos) EXPECT_NE(p.Seeds[1][static_cast<std::size_t>(pos)], 0) << pos;
  EXPECT_NE(p.HomeTeams[1][1], 0) << "paired";
  EXPECT_EQ(p.WinsNeeded[1], 4);
  EXPECT_EQ(f.league.s->league.PlayoffBracket, 3) << "back to the bracket it showed";
  f.Shoot("playoffs-tournament.png");
}

}  // namespace
}  // namespace zo::test
