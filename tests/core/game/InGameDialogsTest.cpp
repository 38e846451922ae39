// The in-game dialogs without a window: who the substitution dialogs list and in what order,
// the foul-trouble and tiredness refusals, the rotation-grid run, the out-of-position rule,
// the quick strategy's lists and the team ratings' words.
#include <gtest/gtest.h>

#include "PlayChoiceFixture.h"
#include "data/NumText.h"
#include "game/InGameDialogs.h"

namespace zo::test {
namespace {

// Builds side 1 with twelve players who may all play: no fouls, full energy, no injury, no
// inactive flag. A test then spoils just the players it is about. It is built as a local object,
// not through TEST_F, so a loop can take a new one for each case.
struct DialogFixture : ChoiceFixture {
  DialogFixture() {
    s.league.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
    s.league.RulesRecord.FoulOutLimit = 6;
    // With penalties off the energy column is filled in and tired players are not refused; tests
    // that need the other behaviour turn this on themselves.
    s.league.RulesRecord.FatiguePenalties = 0;
    for (int slot = 1; slot <= 12; ++slot) {
      PlayerRecord& p = SidePlayer(s, 1, slot);
      // Slot 12 becomes "Pa", slot 8 "Pe" and slot 1 "Pl". Because name order is the reverse of
      // slot order, a list left in slot order cannot pass for a sorted one.
      p.ShortName = "P" + std::string(1, static_cast<char>('a' + 12 - slot));  // later slots sort first
      p.LastName = "Last" + std::to_string(slot);
      p.FirstName = "First";
      p.Stats[2].PersonalFouls = 0;
      g.Player(1, slot).PlayerEnergy = 100;
      g.Player(1, slot).InGameInjuries = 0;
      InactiveFlag(s, 1, slot) = 0;
    }
  }
};

bool Has(const std::vector<int>& slots, int slot) { return std::find(slots.begin(), slots.end(), slot) != slots.end(); }

TEST(QuickSubDialog, ListsOnlyPlayersWhoMayPlaySortedByShortName) {
  DialogFixture f;
  f.OffensePlayer(7).Stats[2].PersonalFouls = 6;  // fouled out
  InactiveFlag(f.s, 1, 8) = 1;
  f.g.Player(1, 9).InGameInjuries = 2;
  QuickSubModel m = BuildQuickSub(f.s, 1);
  EXPECT_FALSE(Has(m.rowSlots, 7));
  EXPECT_FALSE(Has(m.rowSlots, 8));
  EXPECT_FALSE(Has(m.rowSlots, 9));
  EXPECT_TRUE(Has(m.rowSlots, 1));  // players on the court are listed too
  // Twelve slots less the fouled-out, the inactive and the injured player.
  EXPECT_EQ(m.rowSlots.size(), 9u);
  EXPECT_EQ(m.rowSlots.front(), 12);  // "Pa" first
  EXPECT_EQ(m.rowSlots.back(), 1);    // "Pl" last
  EXPECT_EQ(m.minuteItems.front(), "1 Minute");
  EXPECT_EQ(m.minuteItems.back(), "12 Minutes");
  EXPECT_EQ(m.minuteSelection, 5);
  EXPECT_EQ(m.title.text, Trim(SideTeam(f.s, 1).City) + " choose subs and select 'ok' when ready.");

  // With no foul-out limit the player with six fouls is listed.
  f.s.league.RulesRecord.FoulOutLimit = 0;
  EXPECT_TRUE(Has(BuildQuickSub(f.s, 1).rowSlots, 7));
}

TEST(QuickSubDialog, RowColumns) {
  DialogFixture f;
  PlayerRecord& p = f.OffensePlayer(1);
  p.PrimaryPosition = 1;
  p.SecondaryPosition = 0;
  p.SpotPosition = 2;
  // The rates below are per 48 minutes, not per game: 50 rebounds in 300 minutes give 8.0 and 25
  // assists give 4.0. Points come from the baskets, 60 * 2 + 30 = 150, which give 24.0. Minutes
  // alone are divided by games: 300 / 10 = 30.0.
  p.Stats[0].Games = 10;
  p.Stats[0].Minutes = 300;
  p.Stats[0].Rebounds = 50;
  p.Stats[0].Assists = 25;
  p.Stats[0].FieldGoalsMade = 60;
  p.Stats[0].ThreesMade = 0;
  p.Stats[0].FreeThrowsMade = 30;
  p.OffenseRating = 125;  // 12.5 rounds to 12: "10+"
  p.InsideRating = 4;
  p.PassingRating = 11;
  p.Stats[2].PersonalFouls = 3;
  f.g.Player(1, 1).PlayerEnergy = 87;
  // Playing time is kept in tenths of a second, so a minute is 600: 1250 / 600 is a little over 2,
  // and the last column shows "2".
  f.g.Player(1, 1).PlayingTimes = 1250;
  const QuickSubModel m = BuildQuickSub(f.s, 1);
  const auto& row = m.rows.back();  // slot 1 sorts last
  ASSERT_EQ(m.rowSlots.back(), 1);
  EXPECT_EQ(row[0], "Pl             ");
  // Primary position 1 and spot position 2; the secondary position of 0 means none and leaves no
  // gap between the two labels.
  EXPECT_EQ(row[1], "PG SG");
  EXPECT_EQ(row[2], "30.0");
  EXPECT_EQ(row[3], "8.0");
  EXPECT_EQ(row[4], "4.0");
  EXPECT_EQ(row[5], "24.0");
  EXPECT_EQ(row[6], "10+");
  EXPECT_EQ(row[7], "4");
  EXPECT_EQ(row[11], "10+");
  EXPECT_EQ(row[17], "87");
  EXPECT_EQ(row[18], "3");
  EXPECT_EQ(row[19], "2");
  // With fatigue penalties on the dialog hides the energy figure, so the column must be there but
  // empty.
  f.s.league.RulesRecord.FatiguePenalties = 1;
  EXPECT_EQ(BuildQuickSub(f.s, 1).rows.back()[17], "");
}

// The limit is the foul count at which a player is in foul trouble. With halves it is 2 in the
// first, then 3 until 10:00 remain (6000 tenths) and 4 until 6:00 remain (3600). With quarters it
// is 2, 3, 4 and 5, the last again until 6:00 remain. After that, and in overtime, it is 99. The
// pairs 6001/6000 and 3601/3600 pin both edges: the exact value already belongs to the later
// stage.
TEST(QuickSubDialog, FoulTroubleLimitByPeriodAndClock) {
  struct Case {
    int periods;
    int period;
    int clock;
    int limit;
  };
  const Case cases[] = {
      {2, 1, 9000, 2},  {2, 2, 6001, 3}, {2, 2, 6000, 4}, {2, 2, 3601, 4}, {2, 2, 3600, 99}, {2, 3, 2000, 99},
      {4, 1, 5000, 2},  {4, 2, 100, 3},  {4, 3, 7000, 4}, {4, 4, 3601, 5}, {4, 4, 3600, 99}, {4, 5, 3000, 99},
  };
  for (const Case& c : cases) {
    // A new fixture for each case, so no period, clock or rule is carried over from the one
    // before.
    DialogFixture f;
    f.s.league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    f.s.league.RulesRecord.MinutesPerPeriod = static_cast<std::uint8_t>(c.periods == 2 ? 20 : 12);
    f.g.Period = static_cast<std::int16_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    EXPECT_EQ(FoulTroubleLimit(f.s), c.limit) << c.periods << " " << c.period << " " << c.clock;
  }
}

// QuickSubPlace gives back a refusal, or nothing when the player was placed. Its arguments after
// the model are the slot, the position, the tired and foul-trouble boxes, the minutes to plan and
// whether the change is made at once.
TEST(QuickSubDialog, LineupClickRefusals) {
  DialogFixture f;
  QuickSubModel m = BuildQuickSub(f.s, 1);
  // Slot 0 stands for no chosen player and is refused before anything is placed.
  auto refusal = QuickSubPlace(f.s, m, 0, 2, false, false, 6, false);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->text, "You must select a player!");

  // Tired: refused only with fatigue penalties on and the box ticked; the boxes are stored first.
  f.g.Player(1, 8).PlayerEnergy = 99;
  f.s.league.RulesRecord.FatiguePenalties = 1;
  refusal = QuickSubPlace(f.s, m, 8, 2, true, false, 6, false);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->text, "Uncheck 'Auto Sub When Tired' to allow for tired players to be entered.");
  EXPECT_EQ(refusal->title, "Pe is tired!. ");
  EXPECT_EQ(f.g.Side(1).AutoSubTiredFlags, 1);
  EXPECT_FALSE(QuickSubPlace(f.s, m, 8, 2, false, false, 6, false));
  // 99 was refused and 100 is accepted, so the edge lies directly below full energy.
  f.g.Player(1, 8).PlayerEnergy = 100;
  EXPECT_FALSE(QuickSubPlace(f.s, m, 8, 2, true, false, 6, false));

  // Foul trouble in the first period: two fouls.
  f.g.Period = 1;
  f.OffensePlayer(9).Stats[2].PersonalFouls = 2;
  refusal = QuickSubPlace(f.s, m, 9, 3, false, true, 6, false);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->title, "Pd is in foul trouble!. ");
  EXPECT_EQ(f.g.Side(1).AutoSubFoulTroubleFlags, 1);
  // One foul is under the first period's limit of 2, so the same click with the same box ticked
  // now goes through.
  f.OffensePlayer(9).Stats[2].PersonalFouls = 1;
  EXPECT_FALSE(QuickSubPlace(f.s, m, 9, 3, false, true, 6, false));
}

TEST(QuickSubDialog, PlacementWritesTheRotationGridFromTheMinuteTheSubstitutionsRead) {
  DialogFixture f;
  f.g.Period = 2;
  f.g.GameClock = 6000;  // 10:00 left of 12: minute 2 of the period
  // The grid is indexed by minute and period, both less one, and holds the position planned for
  // that player: [3][1] is minute 4 of period 2.
  f.OffensePlayer(2).RotationGrid[3][1] = 2;  // slot 2 planned at position 2 in minute 4
  QuickSubModel m = BuildQuickSub(f.s, 1);
  // A copy, not a reference: it must keep the lineup as it was before the placement to be compared
  // with afterwards.
  const auto lineup = f.g.Side(1).OnCourtLineups;
  EXPECT_FALSE(QuickSubPlace(f.s, m, 8, 2, false, false, 6, false));
  for (int minute = 1; minute <= 20; ++minute) {
    // The period has 7200 tenths and 6000 remain, so 1200 are gone and the run starts at minute 2.
    // Six minutes fill 2 to 7 with position 2; the minutes on either side must stay 0.
    const int entry = f.OffensePlayer(8).RotationGrid[static_cast<std::size_t>(minute - 1)][1];
    EXPECT_EQ(entry, minute >= 2 && minute <= 7 ? 2 : 0) << minute;
  }
  // Slot 2 was planned at the same position in a minute the new run covers. His entry has to be
  // cleared, or two players would hold position 2 in minute 4.
  EXPECT_EQ(f.OffensePlayer(2).RotationGrid[3][1], 0);
  // A local game changes only the dialog's lineup.
  EXPECT_EQ(f.g.Side(1).OnCourtLineups, lineup);
  EXPECT_EQ(m.lineupNames[2], "Pe");

  // Late in a period the run stops at minute 20; with changes at once the court changes too.
  f.s.league.RulesRecord.MinutesPerPeriod = 20;
  f.g.GameClock = 600;  // minute 19
  // 12000 - 600 = 11400 tenths are gone, which is minute 19. Twelve minutes from there would reach
  // 30, but the grid's period ends at 20, so only the last two minutes are written.
  EXPECT_FALSE(QuickSubPlace(f.s, m, 1, 3, false, false, 12, true));
  EXPECT_EQ(f.OffensePlayer(1).RotationGrid[18][1], 3);
  EXPECT_EQ(f.OffensePlayer(1).RotationGrid[19][1], 3);
  EXPECT_EQ(OnCourt(f.s, 1, 3), 1);
  EXPECT_EQ(OnCourt(f.s, 1, 1), 0);  // he left his old position
}

// One player for two spots is refused with a word (the grid would keep only the last); the spot
// he leaves open is filled by another player without a word.
TEST(QuickSubDialog, OnePlayerForTwoSpotsIsRefused) {
  DialogFixture f;
  QuickSubModel m = BuildQuickSub(f.s, 1);
  EXPECT_FALSE(QuickSubPlace(f.s, m, 8, 2, false, false, 6, false));
  const auto refusal = QuickSubPlace(f.s, m, 8, 4, false, false, 6, false);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->title, "One Player, Two Spots");
  EXPECT_EQ(refusal->text, "Pe is already in the lineup at " + Trim(m.positionNames[2]) +
                               ". One player cannot fill two spots: choose another player for this one.");
  EXPECT_EQ(m.lineupNames[2], "Pe");
  // The refusal must come before the lineup is changed: spot 4 keeps its former name and slot 8
  // stays at spot 2.
  EXPECT_NE(m.lineupNames[4], "Pe");
  // The same spot again is no second spot; a player on the court may move to a new spot once.
  EXPECT_FALSE(QuickSubPlace(f.s, m, 8, 2, false, false, 6, false));
  EXPECT_FALSE(QuickSubPlace(f.s, m, 9, 4, false, false, 6, false));
  // Read the starter from the court first; both moves below leave the court alone because their
  // last argument is false.
  const int starter = OnCourt(f.s, 1, 1);
  EXPECT_FALSE(QuickSubPlace(f.s, m, starter, 3, false, false, 6, false));
  EXPECT_TRUE(QuickSubPlace(f.s, m, starter, 5, false, false, 6, false));
}

TEST(QuickSubDialog, OkNeedsFiveAndTheFreeThrowShooter) {
  DialogFixture f;
  // A lineup entry of 0 is an empty spot.
  f.g.Side(1).OnCourtLineups[4] = 0;
  auto refusal = QuickSubOk(f.s, 1, true, false);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->text, "You must fill all 5 lineup spots!");
  f.g.Side(1).OnCourtLineups[4] = 4;

  f.g.GameState = "FREETHROW-SHOOT";
  // Slot 8 is on the bench, so with him as the free-throw shooter the lineup on the court cannot
  // be accepted for his side.
  f.g.Play.BallHandlerSlot = 8;
  refusal = QuickSubOk(f.s, 1, true, false);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->text, "Pe is at the line..he must be in the game!");
  EXPECT_FALSE(QuickSubOk(f.s, 2, true, false));  // the other side may go on

  // Slot 2 is on the court, so OK now passes. Only then are its effects checked: the side's
  // quick-sub flag is set, the pending substitution side goes from 1 back to 0, and the two boxes
  // are stored as given.
  f.g.Play.BallHandlerSlot = 2;
  f.g.SubstitutionSide = 1;
  EXPECT_FALSE(QuickSubOk(f.s, 1, true, false));
  EXPECT_EQ(f.g.Side(1).QuickSubFlags, 1);
  EXPECT_EQ(f.g.SubstitutionSide, 0);
  EXPECT_EQ(f.g.Side(1).AutoSubTiredFlags, 1);
  EXPECT_EQ(f.g.Side(1).AutoSubFoulTroubleFlags, 0);
}

TEST(OnePlayerSubDialog, ListsTheBenchByLastAndFirstName) {
  DialogFixture f;
  f.OffensePlayer(6).LastName = "Smith";
  f.OffensePlayer(6).FirstName = "Zack";
  f.OffensePlayer(7).LastName = "Smith";
  f.OffensePlayer(7).FirstName = "Adam";
  f.OffensePlayer(8).LastName = "van Dorn";  // lower case sorts after capitals
  f.OffensePlayer(9).LastName = "Young";
  f.OffensePlayer(10).Stats[2].PersonalFouls = 6;
  // A player with another team's number does not belong to this side's bench. With slot 10 fouled
  // out as well, slots 6 to 9 are left.
  for (int slot = 11; slot <= 12; ++slot) f.OffensePlayer(slot).TeamNumber = 999;
  const OnePlayerSubModel m = BuildOnePlayerSub(f.s, 1, 1);
  // Equal last names are settled by first name, so Adam (7) comes before Zack (6). The comparison
  // is by character code, which puts "van Dorn" (8) after "Young" (9).
  EXPECT_EQ(m.rowSlots, (std::vector<int>{7, 6, 9, 8}));
  EXPECT_EQ(m.caption, "Sub for First Last1 at PG");
  EXPECT_EQ(m.instruction, " Double click to sub for Last1 at PG ");

  f.s.league.RulesRecord.FoulOutLimit = 0;
  // Without a foul-out limit slot 10 comes back, which makes five; slots 11 and 12 stay out
  // because of their team.
  EXPECT_EQ(BuildOnePlayerSub(f.s, 1, 1).rowSlots.size(), 5u);
}

TEST(OnePlayerSubDialog, LineColumns) {
  DialogFixture f;
  // Leaves slot 6 as the only bench player, so the model has exactly one line.
  for (int slot = 7; slot <= 12; ++slot) f.OffensePlayer(slot).TeamNumber = 999;
  PlayerRecord& p = f.OffensePlayer(6);
  p.LastName = "Smith";
  p.FirstName = "Zack";
  p.PrimaryPosition = 4;
  p.SecondaryPosition = 5;
  p.SpotPosition = 0;
  p.Stats[0].Games = 4;
  // A half goes up here, while the quick substitution list turns a rating of 12.5 into 12. The two
  // roundings must not be merged into one.
  p.Stats[0].Minutes = 90;  // 22.5 per game: 23
  p.Stats[2].PersonalFouls = 3;
  f.g.Player(1, 6).PlayerEnergy = 95;
  f.g.Player(1, 6).PlayingTimes = 4300;  // 7 minutes
  OnePlayerSubModel m = BuildOnePlayerSub(f.s, 1, 4);
  ASSERT_EQ(m.lines.size(), 1u);
  // The columns are energy, primary, secondary and spot position (blank when 0), name, minutes
  // played, minutes per game and fouls.
  EXPECT_EQ(m.lines[0], " 95 PF C      Smith,Zack                7  23  3");
  f.s.league.RulesRecord.FatiguePenalties = 1;
  // The energy figure gives way to blanks of the same width, so the columns after it do not shift.
  EXPECT_EQ(BuildOnePlayerSub(f.s, 1, 4).lines[0].substr(0, 4), "    ");
}

// A player fits a position if his primary, secondary or spot position is that number. Traditional
// labels widen this to the neighbouring role: a 2 may play 1 and a 3 may play 4, but a 5 still may
// not play 1.
TEST(OnePlayerSubDialog, OutOfPositionRule) {
  struct Case {
    int primary, secondary, spot;
    int position;
    bool traditional;
    bool plays;
  };
  const Case cases[] = {
      {5, 0, 0, 1, true, false},   // a center at point guard asks even with traditional labels
      {3, 0, 0, 4, true, true},    // a forward at 4 with traditional labels
      {3, 0, 0, 4, false, false},  // ... but not without them
      {2, 0, 0, 1, true, true},
      {0, 0, 4, 4, false, true},   // the spot position counts
      {1, 3, 0, 3, false, true},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.PrimaryPosition = static_cast<std::uint8_t>(c.primary);
    p.SecondaryPosition = static_cast<std::uint8_t>(c.secondary);
    p.SpotPosition = static_cast<std::uint8_t>(c.spot);
    EXPECT_EQ(PlaysPosition(p, c.position, c.traditional), c.plays) << c.primary << " at " << c.position;
  }

  DialogFixture f;
  for (int slot = 7; slot <= 12; ++slot) f.OffensePlayer(slot).TeamNumber = 999;
  f.OffensePlayer(6).LastName = "Smith";
  f.OffensePlayer(6).PrimaryPosition = 5;
  f.OffensePlayer(6).SecondaryPosition = 0;
  f.OffensePlayer(6).SpotPosition = 0;
  f.s.league.RulesRecord.TraditionalPositions = 1;
  OnePlayerSubModel m = BuildOnePlayerSub(f.s, 1, 1);
  EXPECT_EQ(OutOfPositionQuestion(f.s, m, 0), "Use Smith out of position?");
  // The model has one row, so index 3 is out of range. The call must return false and leave the
  // court as it was.
  EXPECT_FALSE(OnePlayerSubChoose(f.s, m, 3, true, true));  // no such row
  EXPECT_EQ(OnCourt(f.s, 1, 1), 1);
  // The choice goes through although slot 6 is out of position: OnePlayerSubChoose does not ask. A
  // caller has to put OutOfPositionQuestion to the user first.
  EXPECT_TRUE(OnePlayerSubChoose(f.s, m, 0, true, false));
  EXPECT_EQ(OnCourt(f.s, 1, 1), 6);
  EXPECT_EQ(f.g.Side(1).AutoSubTiredFlags, 1);
  EXPECT_EQ(f.g.Side(1).AutoSubFoulTroubleFlags, 0);
}

// Reduces list items to their words, so a whole list can be compared, order included, in one
// expectation.
std::vector<std::string> Texts(const std::vector<ListItem>& items) {
  std::vector<std::string> out;
  for (const ListItem& item : items) out.push_back(item.text);
  return out;
}

TEST(QuickStrategyDialog, ListsAndTheStoredChoices) {
  DialogFixture f;
  f.s.league.RulesRecord.ZoneLegal = 0;
  f.g.Side(1).DefenseTypes = 2;  // a zone stored where zones are illegal
  f.g.Side(1).HelpDefenses = 4;
  f.g.Side(1).OffenseCrashBoards = 2;
  QuickStrategyModel m = BuildQuickStrategy(f.s, 1);
  EXPECT_EQ(Texts(m.typeItems), std::vector<std::string>{"Man"});
  // The stored type 2 has no entry in a list that holds only "Man", so nothing is selected.
  EXPECT_EQ(m.typeSelection, -1);
  EXPECT_EQ(m.helpSelection, 4);
  EXPECT_EQ(m.crashSelection, 2);
  EXPECT_EQ(m.paceItems.size(), 5u);
  EXPECT_EQ(m.title.text, Trim(SideTeam(f.s, 1).City) + " Strategy");
  EXPECT_EQ(m.title.foreColor, SideTeam(f.s, 1).ForeColor);

  f.s.league.RulesRecord.ZoneLegal = 1;
  // The stored type is still 2, so building the first model did not overwrite it, and it finds its
  // entry again once zones are legal.
  m = BuildQuickStrategy(f.s, 1);
  EXPECT_EQ(Texts(m.typeItems), (std::vector<std::string>{"Man", "2-1-2 Zone", "2-3 Zone", "3-2 Zone"}));
  EXPECT_EQ(m.typeSelection, 2);

  // Late in the last period with 2:00 left: "Quick Shot"; within a shot clock of the end: "Last Shot".
  f.g.Period = 4;
  f.g.GameClock = 1200;
  // 240 tenths are a 24-second shot clock. 1200 left is more than that and 200 is less, which is
  // what separates "Quick Shot" from "Last Shot".
  f.g.ShotClock = 240;
  EXPECT_EQ(Texts(BuildQuickStrategy(f.s, 1).paceItems).back(), "Quick Shot");
  f.g.GameClock = 200;
  EXPECT_EQ(Texts(BuildQuickStrategy(f.s, 1).paceItems).back(), "Last Shot");
  // The five usual paces and two more for the end of the game.
  EXPECT_EQ(BuildQuickStrategy(f.s, 1).paceItems.size(), 7u);
}

TEST(QuickStrategyDialog, PicksAreStoredAtOnceAndTheBoxesOnOk) {
  DialogFixture f;
  f.s.league.RulesRecord.ZoneLegal = 0;
  QuickStrategyChosen(f.s, 1, StrategyList::Pressure, 3);
  QuickStrategyChosen(f.s, 1, StrategyList::InsidePlayers, 0);
  QuickStrategyChosen(f.s, 1, StrategyList::Type, 2);  // not offered: unchanged
  // Outside the late game there are five paces with indexes 0 to 4. Index 5 must be dropped, or
  // the side would hold a pace its list cannot show.
  QuickStrategyChosen(f.s, 1, StrategyList::Pace, 5);  // not offered now
  EXPECT_EQ(f.g.Side(1).DefensePressures, 3);
  EXPECT_EQ(f.g.Side(1).InsidePlayerCounts, 0);
  EXPECT_EQ(f.g.Side(1).DefenseTypes, 0);
  EXPECT_EQ(f.g.Side(1).OffensePaces, 2);
  // The picks were for side 1, and the other side's strategy must stay as it was.
  EXPECT_EQ(f.g.Side(2).DefensePressures, 0);
  QuickStrategyOk(f.s, 1, false, true, true);
  EXPECT_EQ(f.g.Side(1).AutoSubTiredFlags, 0);
  EXPECT_EQ(f.g.Side(1).AutoSubFoulTroubleFlags, 1);
  EXPECT_EQ(f.g.Side(1).UseRotationGridFlags, 1);
}

TEST(TeamRatingsWindow, RatingWordsOfTheRows) {
  DialogFixture f;
  GameSide& v = f.g.Side(1);
  // The offense rating is stored in tenths, 350 for 35; the other ratings here are whole numbers.
  v.TeamOffenseRatings = 350;         // (35 - 25) / 2 + 5 = 10
  v.TeamInsideOffenseRatings = 18;    // 5
  v.TeamOutsideOffenseRatings = 27;   // 7.5: 8
  v.TeamFastbreakRatings = 9;         // -1: held at 1
  v.OnCourtPassingRatings = 19;       // 5.5: 6
  v.TeamOutsideDefenseRatings = 26;   // 5.5: 6
  v.TeamInsideDefenseRatings = 22;    // 7
  v.TeamForceTurnoverRatings = 31;    // 8
  v.OnCourtReboundRatings = 14;       // 3
  v.OnCourtDefensiveReboundRatings = 26;  // 9
  f.g.Side(2).TeamOffenseRatings = 240;   // Int(24) - 25 = -1: 4.5 rounds to 4
  const TeamRatingsModel m = TeamRatingsOf(f.s);
  // The words follow the numbers noted above: 1 Very Poor, 3 Fair, 4 Below Average, 5 Average, 6
  // Above Average, 7 Good, 8 Very Good, and both 9 and 10 Excellent. Entry 0 is a filler because
  // rows count from 1.
  const char* expected[] = {"",     "Excellent",     "Average",       "Very Good", "Very Poor", "Above Average",
                            "Above Average", "Good", "Very Good", "Fair",      "Excellent"};
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(m.words[static_cast<std::size_t>(row)][1], expected[row]) << row;
  EXPECT_EQ(m.words[1][2], "Below Average");
  EXPECT_EQ(m.cities[1], Trim(SideTeam(f.s, 1).City));
  // Halves go to the even number, so 4.5 falls to 4 while 5.5 rises to 6, and anything above 10 is
  // held at 10.
  EXPECT_EQ(RatingNumber(4.5), 4);
  EXPECT_EQ(RatingNumber(5.5), 6);
  EXPECT_EQ(RatingNumber(12), 10);
}

}  // namespace
}  // namespace zo::test
