// The dead-ball bench panel: grid clicks, the player pop-up's texts and the close checks.
#include "PlayChoiceFixture.h"

#include <filesystem>
#include <fstream>

#include "data/NumText.h"
#include "game/benchpanel/DeadBallBench.h"

namespace zo::test {
namespace {

// A dead ball with side 1 on offense and its bench panel up. The grid's lineup is filled from the
// players really on court, so a cell and the game agree until a click changes the game. Two
// substitutes are offered, slots 7 and 9, and a cell without one holds 0.
struct BenchFixture : ControllerFixture {
  DeadBallBenchGrid grid;
  BenchFixture() {
    g.GameState = "DEADBALL-OFFENSE";
    grid.side = 1;
    for (int row = 1; row <= 5; ++row) grid.lineup[static_cast<std::size_t>(row)] = OnCourt(s, 1, row);
    grid.substitutes[1][2] = 7;  // Sub-1 of the second row
    grid.substitutes[5][4] = 9;  // Sub-5 of the fourth row
    view.benchShown = true;
  }
  // Reads the session's lineup, not the grid's copy, so a test sees what a click did to the game.
  int At(int position) const { return OnCourt(s, 1, position); }
};

TEST(BenchGridClicked, ASubstituteColumnPutsHimInAndAnEmptyOneOnlyRedraws) {
  BenchFixture f;
  int lineups = 0;
  f.g.InternetHost = true;
  f.C().links().SendLineup = [&lineups](Session&) { ++lineups; };
  // Column 4 belongs to substitute 1, so row 2 takes substitutes[1][2], slot 7. Column 12 below
  // belongs to substitute 5 and gives row 4 slot 9.
  EXPECT_EQ(f.C().BenchGridClicked(f.grid, 2, 4), BenchGridResult::Redraw);
  EXPECT_EQ(f.At(2), 7);
  EXPECT_EQ(lineups, 1);
  EXPECT_EQ(f.C().BenchGridClicked(f.grid, 4, 12), BenchGridResult::Redraw);
  EXPECT_EQ(f.At(4), 9);
  const int before = f.At(3);
  EXPECT_EQ(f.C().BenchGridClicked(f.grid, 3, 6), BenchGridResult::Redraw);  // nobody offered there
  EXPECT_EQ(f.At(3), before);
  // Three redraws, three sends: the click on the empty cell left position 3 alone but still sent
  // the lineup.
  EXPECT_EQ(lineups, 3);
  // Column 5 is the first of substitute 2's pair, yet a click there does nothing and sends
  // nothing; the wide column beside it, 6, is the one that answers.
  EXPECT_EQ(f.C().BenchGridClicked(f.grid, 3, 5), BenchGridResult::Nothing);  // a narrow column
  EXPECT_EQ(lineups, 3);
}

TEST(BenchGridClicked, TheLineupColumnsAndTheNarrowThirdOpenTheQuickSub) {
  for (const int column : {0, 1, 2, 3}) {
    // A fresh fixture for each column, so a selection left by the column before cannot satisfy the
    // checks. Column 3 counts as substitute 1 for the pop-up, but a click on it opens the quick
    // substitution.
    BenchFixture f;
    EXPECT_EQ(f.C().BenchGridClicked(f.grid, 5, column), BenchGridResult::QuickSub);
    EXPECT_EQ(f.C().SelectedPlayer(), f.At(5));
    EXPECT_EQ(f.g.CurrentSide, 1);
  }
}

TEST(BenchSubstituteOfColumn, PairsOfColumnsAfterTheLineup) {
  // From column 3 on the value is (column - 1) / 2 in whole numbers: 3 and 4 give 1, 11 and 12
  // give 5. Column 13 would give 6 by that rule; the 0 expected below shows that the range is
  // checked too.
  const int expected[kBenchGridColumns] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  for (int column = 0; column < kBenchGridColumns; ++column) EXPECT_EQ(BenchSubstituteOfColumn(column), expected[column]);
  EXPECT_EQ(BenchSubstituteOfColumn(13), 0);
}

TEST(BenchPopupAt, TheHoveredCellsPlayer) {
  BenchFixture f;
  // Asserted first, because the next line dereferences the optional result.
  ASSERT_TRUE(BenchPopupAt(f.s, f.grid, 4, 11));
  EXPECT_EQ(BenchPopupAt(f.s, f.grid, 4, 11)->slot, 9);  // the fifth substitute's columns
  EXPECT_EQ(BenchPopupAt(f.s, f.grid, 2, 3)->slot, 7);
  EXPECT_EQ(BenchPopupAt(f.s, f.grid, 2, 1)->slot, f.At(2));
  EXPECT_FALSE(BenchPopupAt(f.s, f.grid, 3, 4));  // no substitute in that row
  EXPECT_FALSE(BenchPopupAt(f.s, f.grid, 0, 2));  // the headings
}

TEST(BuildBenchPopup, RatingLabelsTenPlusAndPlayingTime) {
  BenchFixture f;
  f.s.league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  PlayerRecord& p = f.OffensePlayer(3);
  p.FirstName = "Joe  ";
  p.LastName = "Smith ";
  // Positions index the abbreviations: 3 is "SF" and 4 is "PF". The secondary position 0 has an
  // empty text and leaves no gap in the name line; the padding of both names is trimmed as well.
  p.PrimaryPosition = 3;
  p.SecondaryPosition = 0;
  p.SpotPosition = 4;
  // The offense rating is kept in tenths, so 75 reads 7.5, unlike the ratings below it, which
  // print as whole numbers.
  p.OffenseRating = 75;
  p.InsideRating = 7;
  p.PassingRating = 101;
  p.DefenseInsideRating = 101;
  // One below the 101 that turns into "10+", so it must print as the plain number 100.
  p.ForceTurnoverRating = 100;
  p.DefensiveReboundRating = 6;
  // Minutes per game: 100 / 3 gives the "Real 33.3". The second record has no games and must give
  // 0.0 instead of a division by zero.
  p.Stats[0].Games = 3;
  p.Stats[0].Minutes = 100;
  p.Stats[1].Games = 0;
  p.Stats[1].Minutes = 0;
  // Playing time counts tenths of a second: 5400 / 600 is 9 minutes.
  f.g.Player(1, 3).PlayingTimes = 5400;  // 9:00
  const BenchPopup popup = BuildBenchPopup(f.s, 1, 3);
  EXPECT_EQ(popup.nameLabel, "Joe Smith SF PF");
  EXPECT_EQ(popup.statLabels[1], "Offense 7.5");
  EXPECT_EQ(popup.statLabels[2], "Inside  7");
  EXPECT_EQ(popup.statLabels[5], "Passing 10+");
  EXPECT_EQ(popup.statLabels[10], "Def-Inside 10+");
  EXPECT_EQ(popup.statLabels[11], "Def-Force To 100");
  EXPECT_EQ(popup.statLabels[12], "Reb-Def 6");
  EXPECT_EQ(popup.playingTime, "Playing Time:   Real 33.3    Comp 0.0    Today 9");
  p.OffenseRating = 101;
  p.InsideRating = 101;  // no "10+" text for the inside rating
  const BenchPopup high = BuildBenchPopup(f.s, 1, 3);
  EXPECT_EQ(high.statLabels[1], "Offense 10+");
  EXPECT_EQ(high.statLabels[2], "Inside  101");
}

TEST(BuildBenchPopup, PhotoNamesStayInTheirFolderAndFallBackToTheLogo) {
  struct Case {
    const char* photo;
    const char* logo;
    const char* file;
  };
  // A photo name is trimmed, its extension is matched in either case, and any folder part is
  // dropped. The .png photo gives way to the team logo, whose own .bmp is accepted.
  const Case cases[] = {
      {"joe.jpg", "logo.gif", "joe.jpg"},
      {"joe.Gif ", "logo.gif", "joe.Gif"},
      {"joe.png", "teamlogo.bmp", "teamlogo.bmp"},
      {"../../etc/x.jpg", "", "x.jpg"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    BenchFixture f;
    f.s.settings.PhotoFolder = "/photos/";
    f.OffensePlayer(2).PhotoFile = c.photo;
    SideTeam(f.s, 1).LogoFile = c.logo;
    const BenchPopup popup = BuildBenchPopup(f.s, 1, 2);
    // With neither photo nor logo the path must be empty, not the bare folder.
    EXPECT_EQ(popup.photoPath, *c.file ? std::string("/photos/") + c.file : std::string()) << c.photo;
  }
}

TEST(BuildBenchPopup, ThePhotoIsFoundIgnoringCase) {
  BenchFixture f;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zo-bench-photos";
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the file exists before the lookup
  // runs.
  std::ofstream(folder / "JOE.JPG") << "x";
  f.s.settings.PhotoFolder = folder.string() + "/";
  f.OffensePlayer(2).PhotoFile = "joe.jpg";
  // The path carries the spelling found on disk, not the one in the player's record.
  EXPECT_EQ(BuildBenchPopup(f.s, 1, 2).photoPath, (folder / "JOE.JPG").string());
  std::filesystem::remove_all(folder);
}

TEST(BenchCloseClicked, TheLineupChecks) {
  struct Case {
    const char* name;
    const char* state;
    int gameClock;
    int jumper;          // the side's jump-ball player (0 none)
    bool duplicate;      // position 2 gets position 1's player
    bool shooterBenched;
    std::string told;
  };
  const Case cases[] = {
      {"valid", "DEADBALL-OFFENSE", 3000, 0, false, false, ""},
      {"duplicate", "DEADBALL-OFFENSE", 3000, 0, true, false, "Invalid Lineup!"},
      {"shooter benched", "FREETHROW-SHOOT", 3000, 0, false, true, "Shooter Benched must be in the game to shoot!"},
      {"shooter benched on the other side's turn", "DEADBALL-OFFENSE", 3000, 0, false, true, ""},
      {"jumper benched", "DEADBALL-OFFENSE", 3000, 11, false, false, "Tip Jumper must be in the game for the jump ball!"},
      {"jumper at the opening tip", "DEADBALL-OFFENSE", 7200, 11, false, false, ""},
      {"jumper at the end of the period", "DEADBALL-OFFENSE", 0, 11, false, false, ""},
  };
  for (const Case& c : cases) {
    BenchFixture f;
    // 12 minutes are 7200 tenths, the clock of the opening-tip case. The jumper's absence is
    // refused at 3000 but passes at 7200 and at 0.
    f.s.league.RulesRecord.MinutesPerPeriod = 12;
    f.g.GameState = c.state;
    f.g.GameClock = static_cast<std::int16_t>(c.gameClock);
    f.g.Side(1).JumpBallPlayers = static_cast<std::int16_t>(c.jumper);
    // Slots 11 and 12 are off the court, so naming either as jumper or shooter makes him benched.
    // The stray blanks check that the message trims the names.
    SidePlayer(f.s, 1, 11).FirstName = "Tip ";
    SidePlayer(f.s, 1, 11).LastName = "Jumper";
    SidePlayer(f.s, 1, 12).FirstName = "Shooter";
    SidePlayer(f.s, 1, 12).LastName = "Benched  ";
    if (c.duplicate) f.g.Side(1).OnCourtLineups[2] = f.g.Side(1).OnCourtLineups[1];
    if (c.shooterBenched) f.g.Play.BallHandlerSlot = 12;
    // Zeroed so that the count holds just the redraws caused by the close click.
    f.view.benchOpened = 0;
    const bool closed = f.C().BenchCloseClicked();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(closed, c.told.empty());
    EXPECT_EQ(f.view.benchShown, !c.told.empty());
    EXPECT_EQ(f.prompts.told, c.told.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{c.told + " | " + c.told});
    // The player refusals redraw the panel; an invalid lineup leaves it as it is.
    EXPECT_EQ(f.view.benchOpened, !c.told.empty() && !c.duplicate ? 1 : 0);
  }
}

TEST(BenchCloseClicked, WorksOnThePromptedSideElseTheOffense) {
  BenchFixture f;
  f.g.PromptedSide = 0;
  f.g.OffenseSide = 2;
  f.g.DefenseSide = 1;
  // An empty position makes side 2's lineup invalid. It stays empty to the end, so the second
  // click can close only because it looks at side 1.
  f.g.Side(2).OnCourtLineups[5] = 0;
  EXPECT_FALSE(f.C().BenchCloseClicked());
  EXPECT_EQ(f.g.CurrentSide, 2);
  f.g.PromptedSide = 1;
  EXPECT_TRUE(f.C().BenchCloseClicked());
}

TEST(BenchControls, CheckBoxesFreeThrowSubstituteAndTheTeamBenchButton) {
  BenchFixture f;
  // The boxes act on the prompted side; side 1's flag must still be 0 afterwards.
  f.g.PromptedSide = 2;
  f.C().BenchCheckClicked(BenchCheck::AutoSubFoulTrouble, 1);
  f.C().BenchCheckClicked(BenchCheck::AutoSubTired, 1);
  f.C().BenchCheckClicked(BenchCheck::UseRotationGrid, 1);
  EXPECT_EQ(f.g.Side(2).AutoSubFoulTroubleFlags, 1);
  EXPECT_EQ(f.g.Side(2).AutoSubTiredFlags, 1);
  EXPECT_EQ(f.g.Side(2).UseRotationGridFlags, 1);
  f.C().BenchCheckClicked(BenchCheck::AutoSubTired, 0);
  EXPECT_EQ(f.g.Side(2).AutoSubTiredFlags, 0);
  EXPECT_EQ(f.g.Side(1).AutoSubFoulTroubleFlags, 0);

  // The choice is an index into this list and entry 0 means nobody. Index 3 is one past the end
  // and leaves the earlier choice, 10, in place.
  f.grid.freeThrowSlots = {0, 8, 10};
  f.C().FreeThrowSubChosen(f.grid, 2);
  EXPECT_EQ(f.g.FreeThrowSubstitute, 10);
  f.C().FreeThrowSubChosen(f.grid, 3);  // outside the list
  EXPECT_EQ(f.g.FreeThrowSubstitute, 10);
  f.C().FreeThrowSubChosen(f.grid, 0);
  EXPECT_EQ(f.g.FreeThrowSubstitute, 0);

  f.view.benchShown = false;
  // Side 2 is prompted while side 1 is local, so the team bench button beeps and opens nothing.
  // The menu command is refused too, but without a beep.
  f.g.LocalSide = 1;  // the other coach decides
  f.C().TeamBenchClicked();
  EXPECT_EQ(f.prompts.beeps, 1);
  EXPECT_FALSE(f.view.benchShown);
  f.C().BenchMenuClicked();
  EXPECT_EQ(f.prompts.beeps, 1);
  f.g.LocalSide = 0;
  // While a click-to-shoot is pending the menu command stays without effect, whereas the team
  // bench button still opens the panel.
  f.view.clickToShoot = true;
  f.C().BenchMenuClicked();
  EXPECT_FALSE(f.view.benchShown);
  f.C().TeamBenchClicked();
  EXPECT_TRUE(f.view.benchShown);
}

}  // namespace
}  // namespace zo::test
