/*
 * Drives the game screen's menu handlers against a real test session and checks three places where
 * a click can leave its mark: the returned MenuOutcome, the settings in memory, and the settings
 * file read back from disk. The fixture builds the session, gives it a view the tests control and
 * saves the setup once, so a settings file is in place before the first click. Handlers change the
 * session in place, so within a test each click starts from what the one before it left. The save
 * and report failures are produced through the file system itself, by blocking the path to be
 * written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/SettingsFile.h"
#include "session/GameView.h"
#include "game/GameDisplay.h"
#include "game/GameScreenMenus.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// The shoot wait is a plain flag here, so a test can switch it on without playing up to a shot.
class ShootView : public GameView {
 public:
  bool ClickToShootShown() const override { return shootShown; }
  bool shootShown = false;
};

// Both ways of showing a report add to the same counter, so a test learns whether anything was
// shown but not by which route.
class CountingReports : public ReportPresenter {
 public:
  void ShowReportWindow() override { ++shown; }
  void OpenDocument(const std::string&) override { ++shown; }
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  int shown = 0;
};

// Reads the file afresh on each call, so an expectation on Saved() covers what reached the disk,
// while one on St() covers memory alone.
SettingsRecord Saved(const Session& s) {
  SettingsRecord r;
  ReadSettingsRecord(SettingsFilePath(s.settings), r);
  return r;
}

class GameScreenMenusTest : public testing::Test {
 protected:
  void SetUp() override {
    s = test::MakeTestGame();
    // A folder of the test's own: the report tests write and block the league's report file,
    // and with no folder it would be the working folder every test process shares.
    s->league.LeagueFolder = test::FreshFolder("menus").string();
    // The session points at the fixture's own member, so setting view.shootShown later in a test
    // takes effect on the next click.
    s->view = &view;
    SaveSetup(s->settings, s->league);
  }
  // Returns a reference to the live record: assigning through it changes memory only, and the file
  // keeps its old value until a handler saves.
  SettingsRecord& St() { return s->settings.SettingsRecord; }

  std::unique_ptr<Session> s;
  ShootView view;
};

}  // namespace

TEST_F(GameScreenMenusTest, CourtSizeSwitchSavesAndLaysOutAgain) {
  St().CourtSize = 0;
  MenuOutcome out = FullHalfCourtClicked(*s);
  EXPECT_EQ(St().CourtSize, 1);
  EXPECT_EQ(Saved(*s).CourtSize, 1);
  EXPECT_TRUE(out.saved && out.relayout && out.redraw);
  FullHalfCourtClicked(*s);
  EXPECT_EQ(Saved(*s).CourtSize, 0);
}

// While the court's " Shoot" button waits, the items that change the court or the photos do
// nothing; the chalkboard icons, the rules and the setup's turn rule are not held up by it.
TEST_F(GameScreenMenusTest, ShootWaitHoldsTheCourtAndPhotoItems) {
  view.shootShown = true;
  // This has to be a copy. A reference from St() would follow the clicks, and the comparisons
  // below would check the record against itself.
  const SettingsRecord before = St();
  const MenuOutcome outcomes[] = {FullHalfCourtClicked(*s),      FullCourtIconClicked(*s, 3),
                                  IconSizeClicked(*s, 4),        GenericPhotoClicked(*s),
                                  UniformInsteadOfPhotoClicked(*s), ShotVideoClicked(*s),
                                  SetupClicked(*s)};
  for (const MenuOutcome& out : outcomes) {
    EXPECT_FALSE(out.saved || out.redraw || out.relayout || out.beep);
    EXPECT_EQ(out.open, MenuOutcome::Open::None);
  }
  EXPECT_EQ(St().CourtSize, before.CourtSize);
  EXPECT_EQ(St().FullCourtIcons, before.FullCourtIcons);
  EXPECT_EQ(St().PlayerFontHalfCourt, before.PlayerFontHalfCourt);
  EXPECT_EQ(St().GenericPhoto, before.GenericPhoto);
  EXPECT_EQ(St().UniformInsteadOfPhoto, before.UniformInsteadOfPhoto);
  EXPECT_EQ(St().BallMovement, before.BallMovement);
  CountingReports reports;
  // With the game started, the rule that nothing is shown before the tip cannot be what keeps the
  // count at zero.
  s->game.GameStarted = true;
  EXPECT_FALSE(PlayByPlayClicked(*s, reports).beep);
  EXPECT_EQ(reports.shown, 0);

  EXPECT_TRUE(VideoChalkboardIconClicked(*s, 2).saved);
  EXPECT_EQ(Saved(*s).ChalkboardIcons, 2);
  EXPECT_EQ(RulesClicked(*s).open, MenuOutcome::Open::Rules);
}

TEST_F(GameScreenMenusTest, AnimationItemFlipsTheSettingOfTheCourtInUse) {
  St().CourtSize = 0;
  St().BallMovement = 0;
  St().VideoChalkboard = 0;
  const MenuOutcome out = ShotVideoClicked(*s);
  EXPECT_TRUE(out.relayout && out.redraw);
  EXPECT_EQ(Saved(*s).BallMovement, 1);
  EXPECT_EQ(St().VideoChalkboard, 0);
  EXPECT_EQ(BuildMenuMarks(*s).animationCaption, "Ball Movement");
  EXPECT_TRUE(BuildMenuMarks(*s).animationChecked);
  // CourtSize goes from 0 to 1 here, so the next animation click flips VideoChalkboard from 0 to 1
  // and leaves BallMovement at 1.
  FullHalfCourtClicked(*s);
  ShotVideoClicked(*s);
  EXPECT_EQ(St().VideoChalkboard, 1);
  EXPECT_EQ(St().BallMovement, 1);
  EXPECT_EQ(BuildMenuMarks(*s).animationCaption, "Video Chalkboard");
  ShotVideoClicked(*s);
  EXPECT_EQ(St().VideoChalkboard, 0);
  // A value other than 0 or 1 stays.
  St().VideoChalkboard = 7;
  ShotVideoClicked(*s);
  EXPECT_EQ(St().VideoChalkboard, 7);
}

TEST_F(GameScreenMenusTest, IconsAndIconSizes) {
  St().CourtSize = 0;
  St().PlayerFontHalfCourt = 2;
  St().PlayerFontFullCourt = 2;
  // The size goes to the font of the court in use: with CourtSize 0 the half-court font becomes 4
  // and the full-court font stays 2.
  IconSizeClicked(*s, 4);
  EXPECT_EQ(Saved(*s).PlayerFontHalfCourt, 4);
  EXPECT_EQ(St().PlayerFontFullCourt, 2);
  St().CourtSize = 1;
  IconSizeClicked(*s, 0);
  EXPECT_EQ(St().PlayerFontFullCourt, 0);
  EXPECT_EQ(St().PlayerFontHalfCourt, 4);
  EXPECT_EQ(BuildMenuMarks(*s).iconSize, 0);

  const MenuOutcome out = FullCourtIconClicked(*s, 4);
  EXPECT_TRUE(out.redraw);
  EXPECT_FALSE(out.relayout);
  EXPECT_EQ(Saved(*s).FullCourtIcons, 4);
  // Icon 4 is accepted but 5 is refused: nothing is saved and the setting stays at 4.
  EXPECT_FALSE(FullCourtIconClicked(*s, 5).saved);
  EXPECT_EQ(St().FullCourtIcons, 4);
}

TEST_F(GameScreenMenusTest, PhotoOptions) {
  St().GenericPhoto = 0;
  GenericPhotoClicked(*s);
  EXPECT_EQ(Saved(*s).GenericPhoto, 1);
  // Unlike the animation items, which leave an odd value alone, this one turns any nonzero value
  // tried here into 0, so 5 becomes 0 just as 1 would.
  St().GenericPhoto = 5;
  GenericPhotoClicked(*s);
  EXPECT_EQ(St().GenericPhoto, 0);

  // The uniform item switches the preference the photos read; its mark follows that one.
  St().UniformInsteadOfPhoto = 0;
  St().MenuUniformInsteadOfPhoto = 0;
  UniformInsteadOfPhotoClicked(*s);
  EXPECT_EQ(Saved(*s).UniformInsteadOfPhoto, 1);
  EXPECT_EQ(St().MenuUniformInsteadOfPhoto, 0);
  EXPECT_TRUE(BuildMenuMarks(*s).uniformInsteadOfPhoto);
  UniformInsteadOfPhotoClicked(*s);
  EXPECT_EQ(St().UniformInsteadOfPhoto, 0);
  EXPECT_FALSE(BuildMenuMarks(*s).uniformInsteadOfPhoto);
}

TEST_F(GameScreenMenusTest, TabIsRememberedWithoutARedraw) {
  const MenuOutcome out = GameScreenTabClicked(*s, 3);
  EXPECT_EQ(Saved(*s).GameScreenTab, 3);
  EXPECT_TRUE(out.saved);
  EXPECT_FALSE(out.redraw);
}

TEST_F(GameScreenMenusTest, ASettingsFileThatCannotBeWrittenIsTold) {
  const fs::path file = SettingsFilePath(s->settings);
  fs::remove(file);
  // A directory now stands where the file should be, so it cannot be opened for writing, and the
  // child inside keeps a plain remove from clearing it. The file has to go first, since a
  // directory cannot be created over it.
  fs::create_directories(file / "blocked");
  St().GenericPhoto = 0;
  const MenuOutcome out = GenericPhotoClicked(*s);
  EXPECT_FALSE(out.saved);
  EXPECT_FALSE(out.saveProblem.empty());
  // A failed save does not undo the click: the new value stays in memory and the screen is still
  // redrawn with it.
  EXPECT_TRUE(out.redraw);
  EXPECT_EQ(St().GenericPhoto, 1);
  fs::remove_all(file);
}

TEST_F(GameScreenMenusTest, PlayByPlayReport) {
  CountingReports reports;
  // No starting line-up yet: a beep.
  s->game.Side(1).StartingLineups[1] = 0;
  EXPECT_TRUE(PlayByPlayClicked(*s, reports).beep);
  EXPECT_EQ(reports.shown, 0);
  s->game.Side(1).StartingLineups[1] = 1;
  // Line-ups but no tip yet: nothing.
  s->game.GameStarted = false;
  EXPECT_FALSE(PlayByPlayClicked(*s, reports).beep);
  EXPECT_EQ(reports.shown, 0);
  // The other coach's turn in an internet game: nothing.
  s->game.GameStarted = true;
  s->game.LocalSide = 1;
  s->game.PromptedSide = 2;
  PlayByPlayClicked(*s, reports);
  EXPECT_EQ(reports.shown, 0);
  // PromptedSide is still 2, yet the report now opens: with LocalSide 0 the turn check does not
  // apply.
  s->game.LocalSide = 0;
  const MenuOutcome out = PlayByPlayClicked(*s, reports);
  EXPECT_TRUE(out.problem.empty());
  EXPECT_EQ(reports.shown, 1);
  EXPECT_TRUE(fs::exists(ReportFilePath(s->league)));
}

TEST_F(GameScreenMenusTest, AReportThatCannotBeWrittenIsToldNotShown) {
  CountingReports reports;
  s->game.Side(1).StartingLineups[1] = 1;
  s->game.GameStarted = true;
  const fs::path report = ReportFilePath(s->league);
  fs::remove(report);
  fs::create_directories(report / "blocked");
  const MenuOutcome out = PlayByPlayClicked(*s, reports);
  // The failure comes back as text in the outcome, and the presenter is not called, so no stale or
  // missing report is opened.
  EXPECT_NE(out.problem.find("play-by-play"), std::string::npos) << out.problem;
  EXPECT_EQ(reports.shown, 0);
  fs::remove_all(report);
}

TEST_F(GameScreenMenusTest, RulesAndSetupInAnInternetGame) {
  EXPECT_EQ(RulesClicked(*s).open, MenuOutcome::Open::Rules);
  s->game.RemoteClientSide = 2;
  EXPECT_TRUE(RulesClicked(*s).beep);
  EXPECT_EQ(RulesClicked(*s).open, MenuOutcome::Open::None);
  // Cleared first so that the host side alone has to cause the next beep; either remote side being
  // set is enough to refuse the rules.
  s->game.RemoteClientSide = 0;
  s->game.RemoteHostSide = 1;
  EXPECT_TRUE(RulesClicked(*s).beep);

  // The rows trace the order of the decision. LocalSide 0 opens the setup whatever the prompted
  // side; otherwise differing sides give silence, started or not; only when the sides match does
  // the tip decide between a beep and opening.
  const struct {
    int localSide, promptedSide;
    bool started;
    bool beep;
    MenuOutcome::Open open;
  } cases[] = {
      {0, 2, false, false, MenuOutcome::Open::Setup},  // no internet game
      {1, 2, false, false, MenuOutcome::Open::None},   // the other coach decides: not even a beep
      {1, 2, true, false, MenuOutcome::Open::None},
      {1, 1, false, true, MenuOutcome::Open::None},    // before the tip: a beep
      {1, 1, true, false, MenuOutcome::Open::Setup},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, since the expectations are shared by all rows.
    SCOPED_TRACE(testing::Message() << c.localSide << "/" << c.promptedSide << "/" << c.started);
    s->game.LocalSide = static_cast<std::int16_t>(c.localSide);
    s->game.PromptedSide = static_cast<std::int16_t>(c.promptedSide);
    s->game.GameStarted = c.started;
    const MenuOutcome out = SetupClicked(*s);
    EXPECT_EQ(out.beep, c.beep);
    EXPECT_EQ(out.open, c.open);
    // A new layout is asked for exactly when the setup opens, so a refused click leaves the screen
    // as it was.
    EXPECT_EQ(out.relayout, c.open == MenuOutcome::Open::Setup);
  }
}
