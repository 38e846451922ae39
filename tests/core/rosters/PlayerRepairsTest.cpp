/*
 * Checks the two groups of repairs run on a player record, which fill blanks, mend values out of
 * range and settle injuries. Repair(slot) runs both groups in order, with the random draws
 * scripted beforehand. Results land in the player record, but also in the team's roster entries
 * and real totals and in the side's shooting forms and inactive flags, so later steps of a test
 * can see what earlier repairs changed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "session/Session.h"
#include "data/NumText.h"
#include "rosters/PlayerRepairs.h"
#include "data/RecordFile.h"
#include "support/ScriptedRandom.h"

using namespace zo;

namespace {

constexpr int kTeam = 4;
constexpr int kSide = 1;

class PlayerRepairsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto scripted = std::make_unique<test::ScriptedRandom>();
    // Taken before the move; the session owns the object, so rng is good only while session.random
    // is not replaced.
    rng = scripted.get();
    session.random = std::move(scripted);
    TeamRecord& t = Team();
    t.TeamType = "P";
    t.Sex = "M";
    t.DraftType = "S";
    t.SeasonYear = 2010;
    t.StrengthOfSchedule = 6;
    t.LogoFile = FixedText("Team.jpg", 40);
    // Entry 0 holds the team's own totals and entry 1 its opponents', whose 7100 - 3300 = 3800
    // misses are the base of the block share.
    TeamTotalsRecord& own = t.RealTotals[0];
    own.FieldGoalsAttempted = 7000, own.FieldGoalsMade = 3200, own.FreeThrowsAttempted = 2000, own.FreeThrowsMade = 1500;
    own.Rebounds = 3400, own.OffensiveRebounds = 900, own.Turnovers = 1100, own.Assists = 1900, own.Blocks = 400;
    TeamTotalsRecord& opp = t.RealTotals[1];
    opp.FieldGoalsAttempted = 7100, opp.FieldGoalsMade = 3300, opp.FreeThrowsAttempted = 1900, opp.FreeThrowsMade = 1400;
    session.league.RulesRecord.Suspensions = 1;
  }
  TeamRecord& Team() { return session.league.TeamTable[kTeam]; }
  PlayerRecord& At(int slot) { return session.Rosters[kSide][slot]; }
  // Both groups for one slot, scripting the two shooting-form draws (no form).
  void Repair(int slot) {
    // The value drawn comes first, then the top of its range; a 2 in each means no form. These two
    // go behind draws already queued, so those of an injury are used first.
    rng->N(2, 5).N(2, 15);
    RepairPlayerFirstGroup(session, kSide, slot, kTeam);
    RepairPlayerSecondGroup(session, kSide, slot, kTeam);
  }
  // A plausible player of the team with every marker of both groups already set.
  PlayerRecord Settled() {
    PlayerRecord p;
    p.FirstName = FixedText("Alan", 15);
    p.LastName = FixedText("Archer", 20);
    p.ShortName = FixedText("Archer", 15);
    p.TeamNumber = kTeam;
    p.RecordNumber = 12;
    p.SeasonYear = 2010;
    p.PlayerType = "P";
    p.Sex = "M";
    p.PrimaryPosition = 2;
    p.PassingRating = 6;
    p.Stats[0].Games = 70, p.Stats[0].Minutes = 2100, p.Stats[0].FieldGoalsAttempted = 900;
    p.Stats[0].FieldGoalsMade = 420, p.Stats[0].ThreesAttempted = 200, p.Stats[0].ThreesMade = 70;
    p.OffensePreferences.fill(3);
    p.PhotoFile = FixedText("Alan_Archer.jpg", 25);
    session.Rosters[kSide][9] = p;
    Team().Roster[8] = 12;
    Repair(9);
    return At(9);
  }
  Session session;
  test::ScriptedRandom* rng = nullptr;
};

}  // namespace

TEST_F(PlayerRepairsTest, ABlankPlayerGetsEveryDefault) {
  At(1).TeamNumber = kTeam;
  Repair(1);
  const PlayerRecord& p = At(1);
  for (std::uint8_t marker : {p.InjuryExemptMarker, p.WinLossMarker, p.FirstNameInPbpMarker, p.SuspensionCountMarker,
                              p.PeriodTotalsMarker, p.InjuryResetMarker, p.ContractSalaryMarker, p.TiredFlagMarker,
                              p.ShareBasesMarker, p.PhotoNameMarker, p.DefenseRatingsMarker, p.RealTeamTotalsMarker,
                              p.DepthChartShiftMarker, p.TypeSexMarker, p.FlagrantFoulsMarker, p.LastGameMarker,
                              p.DunkFromHeightMarker, p.SpecialLineupsMarker})
    EXPECT_NE(marker, 0);
  EXPECT_EQ(p.TeamNumber, kTeam);
  EXPECT_EQ(p.PlayerType, "P");
  EXPECT_EQ(p.Sex, "M");
  EXPECT_EQ(p.SeasonYear, 2010);                  // the team's season
  EXPECT_EQ(Trim(p.PhotoFile), "Team.jpg");       // no picture: the team's logo
  EXPECT_EQ(p.OffensePreferences[0], 3);
  EXPECT_EQ(p.RealTeamTotals[0][0], 7000);        // the team's real totals copied
  EXPECT_EQ(p.RealTeamTotals[7][1], 0);
  EXPECT_EQ(p.TeamAssistPct, 59);                 // 1900 / 3200
  EXPECT_EQ(p.TeamBlockPct, 11);                  // 400 / 3800 missed
  EXPECT_EQ(p.DunkRating, 0);                     // season 0 counts as before 1960; height 0
  rng->ExpectAllUsed();

  // A placeholder of an unfinished roster drops out; the same record with a position stays.
  At(2).LastName = FixedText("Noname", 20);
  At(2).TeamNumber = kTeam;
  At(3) = At(2);
  At(3).PrimaryPosition = 3;
  Repair(2);
  Repair(3);
  EXPECT_EQ(At(2).TeamNumber, 0);
  EXPECT_EQ(At(3).TeamNumber, kTeam);
}

TEST_F(PlayerRepairsTest, OutOfRangeValuesAreMended) {
  PlayerRecord& p = At(2);
  p.TeamNumber = kTeam;
  p.RecordNumber = 20;
  p.SeasonYear = 1955;
  p.PlayerType = "X";
  p.Sex = "F";
  p.PassingRating = 16;
  p.Stats[0].FieldGoalsAttempted = 100, p.Stats[0].ThreesAttempted = 120;
  p.Stats[0].FieldGoalsMade = 40, p.Stats[0].ThreesMade = 50;
  p.Stats[1].FieldGoalsAttempted = 100, p.Stats[1].ThreesAttempted = 120;
  p.Stats[0].Games = 82;
  p.School = FixedText("none given", 25);
  p.ShortName = FixedText("Smith,", 15);
  p.LastName = FixedText("Smith", 20);
  p.DepthChart = {0, 1, 2, 6, 0};
  p.OpponentFga = 5000, p.OpponentFgm = 120;
  p.AssistShareBase = 12000, p.ShotShareBase = 500;
  p.PhotoFile = FixedText("face.png", 25);
  p.PrimaryPosition = 7;
  p.HeightFeet = 6, p.HeightInches = 6;  // 78 inches
  p.OffensePreferences = {0, 6, 5, 1, 9};
  Repair(2);
  EXPECT_EQ(p.PassingRating, 15);
  EXPECT_EQ(p.Stats[0].ThreesAttempted, 100);
  EXPECT_EQ(p.Stats[0].ThreesMade, 40);
  EXPECT_EQ(p.Stats[1].ThreesAttempted, 120);  // the replay season is left alone
  EXPECT_EQ(p.DurabilityRating, 10);
  EXPECT_EQ(Trim(p.School), "");
  EXPECT_EQ(Trim(p.ShortName), "Smith");
  EXPECT_EQ(p.DepthChart, (std::array<std::uint8_t, 5>{0, 2, 3, 0, 0}));  // shifted, then 7 is no depth
  EXPECT_EQ(p.OpponentFga, 0);
  EXPECT_EQ(p.OpponentFgm, 0);  // more made than attempted once the attempts are cleared
  EXPECT_EQ(p.ShotShareBase, 0);
  EXPECT_EQ(p.AssistShareBase, 0);
  EXPECT_EQ(Trim(p.PhotoFile), "Team.jpg");
  EXPECT_EQ(p.PrimaryPosition, 0);
  EXPECT_EQ(p.PlayerType, "P");
  EXPECT_EQ(p.Sex, "M");
  EXPECT_EQ(p.DunkRating, 5);
  EXPECT_EQ(p.OffensePreferences, (std::array<std::uint8_t, 5>{3, 3, 5, 1, 3}));

  // A record number above the file's range drops the player and empties his roster entry.
  Team().Roster[2] = 32500;
  At(3).TeamNumber = kTeam;
  At(3).RecordNumber = 30;
  Repair(3);
  EXPECT_EQ(Team().Roster[2], 0);
  EXPECT_EQ(At(3).TeamNumber, 0);
  EXPECT_EQ(At(3).RecordNumber, 0);
  rng->ExpectAllUsed();
}

TEST_F(PlayerRepairsTest, ASettledPlayerStaysUnchanged) {
  const PlayerRecord first = Settled();
  Repair(9);
  // Comparing the encoded bytes covers the whole stored record without a check for each field.
  EXPECT_EQ(EncodeRecord(At(9)), EncodeRecord(first));
  EXPECT_EQ(Team().Roster[8], 12);
  rng->ExpectAllUsed();
}

TEST_F(PlayerRepairsTest, LastNameIsRebuiltFromAShortNameThatDiffers) {
  // The part before the comma replaces the last name when the first three letters differ: Jones
  // with Smith,B gives Smith, while Smithson with Smith stays. An empty part, or one of two
  // letters, changes nothing. The literals are split before "ez" because e is a hex digit and
  // would be read into the \xB1 escape.
  struct Case {
    const char* last;
    const char* shortName;
    const char* expected;
  } cases[] = {
      {"Jones", "Smith,B", "Smith"},   {"Jones", "Smithers", "Smithers"}, {"Jones", ",B", "Jones"},
      {"Smithson", "Smith", "Smithson"}, {"Jones", "Al", "Jones"},
      // Fields that begin alike within three characters, shorter than three, beyond plain ASCII
      // there or with blanks before the short name.
      {"Smi", "Smith,B", "Smi"},
      {"Jones", "Jon,A", "Jones"},
      {"Jo", "Jo", "Jo"},
      {"", "Li", ""},
      {"\xC3\x91\xC3\xBA\xC3\xB1" "ez", "Nunez", "Nunez"},
      {"\xC3\x91\xC3\xBA\xC3\xB1" "ez", "\xC3\x91\xC3\xBA\xC3\xB1" "ez,J", "\xC3\x91\xC3\xBA\xC3\xB1" "ez"},
      {"Nunez", "\xC3\x91\xC3\xBA\xC3\xB1" "ez", "\xC3\x91\xC3\xBA\xC3\xB1" "ez"},
      {"Jones", "   Smith", "Sm"},
  };
  int slot = 10;
  for (const Case& c : cases) {
    At(slot).TeamNumber = kTeam;
    At(slot).LastName = FixedText(c.last, 20);
    At(slot).ShortName = FixedText(c.shortName, 15);
    Repair(slot);
    EXPECT_EQ(Trim(At(slot).LastName), c.expected) << c.last << " / " << c.shortName;
    ++slot;
  }
}

TEST_F(PlayerRepairsTest, UncertainInjuriesSettleOnlyWhenALeagueGameIsSetUp) {
  auto injured = [&](int slot) -> PlayerRecord& {
    PlayerRecord& p = At(slot);
    // Overwrites the whole record, so the injury fields have to come after it. Settled runs a
    // repair itself, so injured has to be called before the injury's draws are queued.
    p = Settled();
    p.InjuryReturnMonth = 4;
    p.InjuryReturnDay = 12;
    p.InjuryReturnUncertain = 1;
    p.InactiveStatus = 99;
    p.DurabilityRating = 5;
    return p;
  };
  session.game.SeasonMonth = 4;
  session.game.GameDay = 10;

  // An exhibition: nothing is drawn for the injury.
  session.game.GameSessionOpen = true;
  session.game.GameMode = "E";
  PlayerRecord& a = injured(1);
  Repair(1);
  EXPECT_EQ(a.InjuryReturnMonth, 4);

  session.game.GameMode = "L";
  PlayerRecord& b = injured(2);
  session.Rosters[kSide].InactivePlayerFlags[2] = 1;
  rng->N(1, 2).N(3, 7).N(2, 4).N(1, 3);  // back early: 10 + 3 >= 12
  Repair(2);
  EXPECT_EQ(b.InjuryReturnMonth, 0);
  EXPECT_EQ(b.InactiveStatus, 0);
  EXPECT_EQ(session.Rosters[kSide].InactivePlayerFlags[2], 0);

  session.game.GameDay = 28;
  PlayerRecord& c = injured(3);
  // The planned day 4/27 is already past on 4/28, and still the draws decide: he is put off to
  // 5/2, across the month's end.
  c.InjuryReturnDay = 27;
  rng->N(2, 2).N(1, 4).N(1, 3).N(2, 3);  // put off into the next month
  Repair(3);
  EXPECT_EQ(c.InjuryReturnMonth, 5);
  EXPECT_EQ(c.InjuryReturnDay, 2);
  rng->ExpectAllUsed();
}

TEST_F(PlayerRepairsTest, ShootingFormIsDrawnForEveryLoad) {
  At(1).TeamNumber = kTeam;
  // Draws of 1 start both the 1-in-5 and the 1-in-15 form, and the second replaces the first. Its
  // size is the later fraction less the earlier one, times 0.055: (0.0 - 0.5) x 0.055 = -0.0275.
  rng->N(1, 5).U(0.25f).U(0.75f).N(1, 15).U(0.5f).U(0.0f);
  RepairPlayerFirstGroup(session, kSide, 1, kTeam);
  EXPECT_NEAR(session.Rosters[kSide].ShootingForms[1], -0.5 * 0.055, 1e-9);
  // A 3 of 15 leaves the first form standing: (0.75 - 0.25) x 0.035 = 0.0175. It overwrites the
  // -0.0275 of the earlier pass and does not add to it.
  rng->N(1, 5).U(0.25f).U(0.75f).N(3, 15);
  RepairPlayerFirstGroup(session, kSide, 1, kTeam);
  EXPECT_NEAR(session.Rosters[kSide].ShootingForms[1], 0.5 * 0.035, 1e-9);
  rng->ExpectAllUsed();
}

TEST_F(PlayerRepairsTest, DunkRatingsByHeightAndThe2021Calibration) {
  // In the 1955 rows the stored rating gives way to one by height: 77 inches gives 4 and 84 gives
  // 7. In 2021 the old rating and the field goals made both count: at 80 inches with 40 made, an
  // old 9 falls to 6 and an old 2 rises to 4, while 200 made keeps the 9.
  struct Case {
    int season, inches, made, dunk, expected;
  } cases[] = {
      {1955, 75, 0, 9, 0}, {1955, 77, 0, 9, 4}, {1955, 78, 0, 0, 5}, {1955, 81, 0, 0, 6}, {1955, 84, 0, 0, 7},
      {1960, 84, 0, 2, 2},                            // from 1960 the rating is kept
      {2021, 80, 40, 9, 6}, {2021, 80, 200, 9, 9}, {2021, 80, 40, 2, 4}, {2021, 84, 90, 10, 9}, {2021, 70, 10, 0, 0},
  };
  int slot = 1;
  for (const Case& c : cases) {
    PlayerRecord& p = At(slot);
    p.TeamNumber = kTeam;
    p.SeasonYear = static_cast<std::int16_t>(c.season);
    p.HeightFeet = static_cast<std::uint8_t>(c.inches / 12);
    p.HeightInches = static_cast<std::uint8_t>(c.inches % 12);
    p.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(c.made);
    p.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(c.made * 2);
    p.DunkRating = static_cast<std::uint8_t>(c.dunk);
    Repair(slot);
    EXPECT_EQ(p.DunkRating, c.expected) << c.season << " " << c.inches << " " << c.made;
    ++slot;
  }
}

TEST_F(PlayerRepairsTest, TeamSharesAndOldSeasonDefense) {
  TeamTotalsRecord& own = Team().RealTotals[0];
  // 1800 assists on 2000 field goals is 0.9 a goal, above the 0.75 limit. The mended 2340 brings
  // the share to 1800 / 2340, or 77 per cent.
  own.Assists = 1800, own.FieldGoalsMade = 2000, own.Blocks = 1200;
  At(1).TeamNumber = kTeam;
  Repair(1);
  EXPECT_EQ(own.FieldGoalsMade, 2340);  // more than 0.75 assists a field goal: read as a count error
  EXPECT_EQ(At(1).TeamAssistPct, 77);
  EXPECT_EQ(own.Blocks, 0);

  // Set again, since the repair above cleared it in the team's record. 900 blocks over 1000 - 700
  // = 300 misses make 300 per cent, and a byte holds at most 255.
  own.Blocks = 900;
  Team().RealTotals[1].FieldGoalsAttempted = 1000, Team().RealTotals[1].FieldGoalsMade = 700;
  At(2).TeamNumber = kTeam;
  Repair(2);
  EXPECT_EQ(At(2).TeamBlockPct, 255);  // 300 per cent does not fit: kept at the top

  // With this type the team's shares are not taken over: the player's 12 stays and the marker
  // stays 0.
  Team().DraftType = "D";
  At(3).TeamNumber = kTeam;
  At(3).TeamAssistPct = 12;
  Repair(3);
  EXPECT_EQ(At(3).TeamAssistPct, 12);
  EXPECT_EQ(At(3).RealTeamTotalsMarker, 0);

  // For a 1970 player the outcome hangs on minutes: at 1500 ratings of 10 come down to 8, at 2500
  // the 10 stays and a 0 rises to 3, and at 400 both 9s stay.
  for (auto [slot, minutes, outside, force, outsideAfter, forceAfter] :
       {std::tuple{4, 1500, 10, 10, 8, 8}, std::tuple{5, 2500, 10, 0, 10, 3}, std::tuple{6, 400, 9, 9, 9, 9}}) {
    PlayerRecord& p = At(slot);
    p.TeamNumber = kTeam;
    p.SeasonYear = 1970;
    p.Stats[0].Minutes = static_cast<std::int16_t>(minutes);
    // Marked as done beforehand; the old season adjustment still applies.
    p.DefenseRatingsMarker = PlayerRecord::kDefenseRatingsDone;
    p.DefenseOutsideRating = static_cast<std::uint8_t>(outside);
    p.ForceTurnoverRating = static_cast<std::uint8_t>(force);
    Repair(slot);
    EXPECT_EQ(p.DefenseOutsideRating, outsideAfter) << minutes;
    EXPECT_EQ(p.ForceTurnoverRating, forceAfter) << minutes;
  }
}
