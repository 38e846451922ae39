/*
 * Exercises the player editor model without a window: Open turns a roster record into a form of
 * texts and list positions, the test edits that form, and Save checks it and writes it back to the
 * same record. Messages and yes/no questions go through a scripted prompt that keeps what was told
 * and asked. Some model calls write to the record before Save, so the tests read the record as
 * well as the form. Open must come before the form edits, because it fills the form anew. The
 * choice of statistics line lives in the session's app state and so survives a reopening.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "session/Session.h"
#include "teams/PlayerEditor.h"
#include "teams/RosterSession.h"
#include "ScriptedRosterPrompt.h"

using namespace zo;

namespace {

using ScriptedPrompt = test::ScriptedRosterPrompt;

// Team 5, slot 3 and roster block 1 are all different numbers, so mixing up two of these indexes
// addresses another record.
constexpr int kTeam = 5;
constexpr int kSlot = 3;

// Fills one season row with team averages small enough to work expected results by hand. Free
// throws, for one, are shared among five players, so an Fta of 25 means 5 for a player in a game.
EraSeasonRecord Era() {
  EraSeasonRecord r;
  r.Games = 82;
  r.Fga = 80;
  r.Fgm = 36;
  r.ThreesAttempted = 20;
  r.ThreesMade = 7;
  r.Fta = 25;
  r.Ftm = 19;
  r.Rebounds = 42;
  r.Assists = 22;
  r.Steals = 7.5f;
  r.Blocks = 5;
  r.Turnovers = 14;
  r.PersonalFouls = 20;
  return r;
}

// A guard of team 5 in slot 3 of roster block 1, in a 48-minute league whose 2010 season has
// round averages.
struct Fixture {
  // Must stay declared before the model: members are built in declaration order, and the model is
  // constructed from *s.
  std::unique_ptr<Session> s = std::make_unique<Session>();
  ScriptedPrompt prompt;
  PlayerEditorModel model{*s};

  // The session is filled after the model has been constructed. That works because Open reads
  // league and record when it is called, so a test may likewise change P() up to its own Open.
  Fixture() {
    // Entry 0 is the empty name for "no position", which lets a stored position number index the
    // names directly: 1 is Point Guard, 5 is Center.
    s->league.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
    s->league.RulesRecord.PeriodsPerGame = 4;
    s->league.RulesRecord.MinutesPerPeriod = 12;
    // Both tables get the same row. A test that has to tell the pro table from the college table
    // must change one of them.
    s->league.ProEraTable.Season(2010) = Era();
    s->league.CollegeEraTable.Season(2010) = Era();
    s->SideTeams[1] = kTeam;
    TeamRecord& t = s->league.TeamTable[kTeam];
    t.City = FixedText("Springfield", 20);
    t.TeamType = "P";
    t.BackColor = 0x112233;
    t.ForeColor = 0xFFFFFF;
    PlayerRecord& p = P();
    // Texts are stored at the fixed width of their field, while the form shows "Walt" trimmed.
    // Comparisons with the record therefore need Trim or FixedText of the same width.
    p.FirstName = FixedText("Walt", 15);
    p.LastName = FixedText("Frazier", 20);
    p.ShortName = FixedText("Frazier", 15);
    p.PlayerType = "P";
    p.Sex = "M";
    p.SeasonYear = 2010;
    p.Age = 25;
    p.HeightFeet = 6;
    p.HeightInches = 4;
    p.Weight = 205;
    // SpotPosition is not set here, which is why the third overall label reads "0.0" in the tests.
    p.PrimaryPosition = 1;
    p.SecondaryPosition = 2;
    p.DefenseOutsideRating = 8;
    p.DefenseInsideRating = 6;
    p.OffenseRating = 70;
    p.RealInsidePct = 40;
    p.DebutYear = 2001;
    // Open keeps the first-name flag when it finds this marker in the record; with a 0 here it
    // clears the flag.
    p.FirstNameInPbpMarker = 99;
    p.AvailableStartMonth = 1;
    p.AvailableStartDay = 1;
    p.AvailableEndMonth = 12;
    p.AvailableEndDay = 31;
    p.PhotoFile = FixedText("Frazier.jpg", 25);
    // The two statistics lines get different game counts, so the first box alone, "80" or "10",
    // tells which line is on show.
    p.Stats[0].Games = 80;
    p.Stats[0].GamesStarted = 78;
    p.Stats[1].Games = 10;
    s->Rosters[1].PlayerNicknames[kSlot] = "Clyde";
  }
  // Gives a reference into the session, not a copy. A test sees the model's writes through it at
  // once and can prepare the record before Open.
  PlayerRecord& P() { return s->Rosters[1][kSlot]; }
  PlayerEditorForm& F() { return model.form(); }
  // The three numbers are roster block, slot and team, in that order.
  void Open() { model.Open({1, kSlot, kTeam}); }
  // Saves and gives the one message told, or "" when the save went through.
  std::string SaveTold() {
    // Clears messages left by earlier calls, so that a test can save several times with one
    // prompt.
    prompt.told.clear();
    const bool hidden = model.Save(prompt);
    // Ties Save's result to the messages: true must come with none, false with at least one.
    EXPECT_EQ(hidden, prompt.told.empty());
    return prompt.told.empty() ? "" : prompt.told.front();
  }
};

}  // namespace

// Follows a record's values into the form. Many fields hold a position in a list instead of the
// value itself, and the shift between the two differs from list to list.
TEST(PlayerEditor, ShowsThePlayer) {
  Fixture f;
  f.Open();
  EXPECT_EQ(f.model.Caption(), "Modify Player: Walt Frazier");
  EXPECT_EQ(f.model.TeamCity(), "Springfield");
  EXPECT_EQ(f.model.TeamBackColor(), 0x112233);
  EXPECT_EQ(f.F().firstName, "Walt");
  EXPECT_EQ(f.F().nickname, "Clyde");
  EXPECT_EQ(f.F().debutYear, "2001");
  EXPECT_EQ(f.F().age, 24);     // position = age - 1
  EXPECT_EQ(f.F().year, 110);   // position = year - 1900
  EXPECT_EQ(f.F().heightFeet, 6);
  EXPECT_EQ(f.F().weight, 205);
  EXPECT_EQ(f.F().primary, 1);
  // Tens-based ratings show as the value divided by ten: the offense of 70 sits at position 7, and
  // the inside percentage of 40 at position 4.
  EXPECT_EQ(f.F().ratings[0], 7);
  EXPECT_EQ(f.F().ratings[16], 4);
  // Availability months and days are stored from 1 and shown from position 0, so month 1 gives 0
  // and day 31 gives 30.
  EXPECT_EQ(f.F().startMonth, 0);
  EXPECT_EQ(f.F().endDay, 30);
  EXPECT_EQ(f.model.PhotoFile(), "Frazier.jpg");
  EXPECT_EQ(f.F().stats[0], "80");
  // Position ratings from the two defensive ratings: the primary position at full value, the
  // secondary less 2 %, a position not his at half.
  EXPECT_EQ(f.model.overallRatings(), (std::array<std::string, 3>{"7.9", "7.8", "0.0"}));

  const auto lists = MakePlayerEditorLists(f.s->league);
  EXPECT_EQ(lists.positions.size(), 6u);
  EXPECT_EQ(lists.positions[5], "Center");
  EXPECT_EQ(lists.ages.front(), "1");
  EXPECT_EQ(lists.years.back(), "2050");
  // Position and weight are the same number, 205 at position 205, so 501 entries reach up to 500.
  EXPECT_EQ(lists.weights.size(), 501u);
  EXPECT_EQ(lists.months.front(), "September");
  EXPECT_EQ(lists.days.front(), " 1");
  // The inactive lists have one entry more than there are months, because entry 0 stands for
  // "none". Their positions equal the stored numbers, unlike those of the availability lists.
  EXPECT_EQ(lists.inactiveMonths.size(), 13u);
  EXPECT_EQ(lists.inactiveDays[31], " 31");
  EXPECT_EQ(lists.realInside.back(), "100");
}

// Covers the edges of the conversion from stored value to list position. A stored value that a
// list lacks must give kNoChoice, not the nearest entry.
TEST(PlayerEditor, DisplayCodes) {
  struct Case {
    const char* what;
    std::function<void(PlayerRecord&)> set;
    std::function<int(const PlayerEditorForm&)> shown;
    int expected;
  };
  // Builds the setter for one type letter. The letters D and P both end at position 0, so the form
  // cannot tell them apart.
  const auto type = [](const char* letter) { return [letter](PlayerRecord& p) { p.PlayerType = letter; }; };
  // Halves round to the even number: 75 gives 7.5 and shows 8, while 85 gives 8.5 and shows 8 too.
  // The percentage 45 gives 4.5 and shows 4. Passing is not divided by ten, so 20 is its last
  // position and 21 has none.
  const Case cases[] = {
      {"type D", type("D"), [](const PlayerEditorForm& x) { return x.playerType; }, 0},
      {"type P", type("P"), [](const PlayerEditorForm& x) { return x.playerType; }, 0},
      {"type C", type("C"), [](const PlayerEditorForm& x) { return x.playerType; }, 1},
      {"type A", type("A"), [](const PlayerEditorForm& x) { return x.playerType; }, 2},
      {"type O", type("O"), [](const PlayerEditorForm& x) { return x.playerType; }, 3},
      {"sex W", [](PlayerRecord& p) { p.Sex = "W"; }, [](const PlayerEditorForm& x) { return x.sex; }, 1},
      {"sex blank", [](PlayerRecord& p) { p.Sex = " "; }, [](const PlayerEditorForm& x) { return x.sex; }, 0},
      {"offense 75", [](PlayerRecord& p) { p.OffenseRating = 75; }, [](const PlayerEditorForm& x) { return x.ratings[0]; }, 8},
      {"offense 85", [](PlayerRecord& p) { p.OffenseRating = 85; }, [](const PlayerEditorForm& x) { return x.ratings[0]; }, 8},
      {"offense 250", [](PlayerRecord& p) { p.OffenseRating = 250; }, [](const PlayerEditorForm& x) { return x.ratings[0]; }, kNoChoice},
      {"inside% 45", [](PlayerRecord& p) { p.RealInsidePct = 45; }, [](const PlayerEditorForm& x) { return x.ratings[16]; }, 4},
      {"inside% 110", [](PlayerRecord& p) { p.RealInsidePct = 110; }, [](const PlayerEditorForm& x) { return x.ratings[16]; }, kNoChoice},
      {"passing 20", [](PlayerRecord& p) { p.PassingRating = 20; }, [](const PlayerEditorForm& x) { return x.ratings[6]; }, 20},
      {"passing 21", [](PlayerRecord& p) { p.PassingRating = 21; }, [](const PlayerEditorForm& x) { return x.ratings[6]; }, kNoChoice},
      {"age 0", [](PlayerRecord& p) { p.Age = 0; }, [](const PlayerEditorForm& x) { return x.age; }, kNoChoice},
      {"feet 9", [](PlayerRecord& p) { p.HeightFeet = 9; }, [](const PlayerEditorForm& x) { return x.heightFeet; }, kNoChoice},
      {"weight 600", [](PlayerRecord& p) { p.Weight = 600; }, [](const PlayerEditorForm& x) { return x.weight; }, kNoChoice},
      {"start month 13", [](PlayerRecord& p) { p.AvailableStartMonth = 13; }, [](const PlayerEditorForm& x) { return x.startMonth; }, kNoChoice},
      {"shot 5", [](PlayerRecord& p) { p.FavoriteShotIndex = 5; }, [](const PlayerEditorForm& x) { return x.favoriteShot; }, 5},
      {"shot 6", [](PlayerRecord& p) { p.FavoriteShotIndex = 6; }, [](const PlayerEditorForm& x) { return x.favoriteShot; }, kNoChoice},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps one altered field from affecting the next case.
    Fixture f;
    c.set(f.P());
    f.Open();
    EXPECT_EQ(c.shown(f.F()), c.expected) << c.what;
  }
  // Years below and above the accepted span all show as "0"; 2051 lies just past the end of the
  // year list.
  for (int year : {0, 2051, -5}) {
    Fixture f;
    f.P().DebutYear = static_cast<std::int16_t>(year);
    f.Open();
    EXPECT_EQ(f.F().debutYear, "0") << year;
  }
}

// What the display itself changes in the record.
TEST(PlayerEditor, DisplayChangesTheRecord) {
  Fixture f;
  PlayerRecord& p = f.P();
  // All five periods get the same start and stop day, which leaves the stop month as the one thing
  // that decides whether a period is kept.
  for (std::size_t k = 0; k < 5; ++k) {
    p.InactiveStartMonth[k] = 3;
    p.InactiveStartDay[k] = 4;
    p.InactiveStopDay[k] = 9;
  }
  // Holds both edges of the valid range, 1 and 12, next to 0, 13 and a far larger value.
  p.InactiveStopMonth = {0, 13, 12, 1, 200};
  p.UseFirstNameInPbp = 1;
  p.FirstNameInPbpMarker = 0;
  f.Open();
  // A period whose stop month is 0 or above 12 is cleared; the others stay.
  for (std::size_t k : {0u, 1u, 4u}) {
    EXPECT_EQ(p.InactiveStartMonth[k] + p.InactiveStartDay[k] + p.InactiveStopMonth[k] + p.InactiveStopDay[k], 0) << k;
    EXPECT_EQ(f.F().inactive[k].startMonth, 0) << k;
    EXPECT_EQ(f.F().inactive[k].stopDay, 0) << k;
  }
  EXPECT_EQ(p.InactiveStopMonth[2], 12);
  EXPECT_EQ(f.F().inactive[2].stopMonth, 12);
  EXPECT_EQ(f.F().inactive[3].startDay, 4);
  // The first-name flag without its marker is cleared.
  EXPECT_EQ(p.UseFirstNameInPbp, 0);
  EXPECT_FALSE(f.F().useFirstName);

  // The counterpart: the fixture's marker is left in place here, so the same flag survives Open.
  Fixture g;
  g.P().UseFirstNameInPbp = 1;
  g.Open();
  EXPECT_EQ(g.P().UseFirstNameInPbp, 1);
  EXPECT_TRUE(g.F().useFirstName);
}

TEST(PlayerEditor, SalaryBoxByTheLeaguesRule) {
  struct Case {
    int display;
    std::string shown;
    bool enabled;
  };
  // Rule 0 shows Salary in a locked box, rule 1 shows ContractSalary in an open one, and rule 2
  // leaves the box empty and locked. The two amounts differ so that the text reveals its source.
  for (const Case& c : {Case{0, "1500", false}, Case{1, "2500", true}, Case{2, "", false}}) {
    Fixture f;
    f.P().Salary = 1500;
    f.P().ContractSalary = 2500;
    f.s->league.RulesRecord.SalaryDisplay = static_cast<std::uint8_t>(c.display);
    f.Open();
    EXPECT_EQ(f.F().salary, c.shown) << c.display;
    EXPECT_EQ(f.F().salaryEnabled, c.enabled) << c.display;
  }
  // Save writes only the contract salary, and only under rule 1: 12.5 as 12, 13.5 as 14.
  for (const auto& [typed, stored] : {std::pair{"12.5", 12}, std::pair{"13.5", 14}, std::pair{"-1", 2500}}) {
    Fixture f;
    f.P().Salary = 1500;
    f.P().ContractSalary = 2500;
    f.s->league.RulesRecord.SalaryDisplay = 1;
    f.Open();
    f.F().salary = typed;
    EXPECT_EQ(f.SaveTold(), "");
    EXPECT_EQ(f.P().ContractSalary, stored) << typed;
    EXPECT_EQ(f.P().Salary, 1500);
  }
  // SalaryDisplay stays at its default here, so the typed 99 is passed over without a message and
  // the contract salary keeps its 2500.
  Fixture f;
  f.P().ContractSalary = 2500;
  f.Open();
  f.F().salary = "99";
  EXPECT_EQ(f.SaveTold(), "");
  EXPECT_EQ(f.P().ContractSalary, 2500);
}

// The clicks whose values go into the record at once, kept even when the window is cancelled.
TEST(PlayerEditor, ImmediateWrites) {
  Fixture f;
  f.Open();
  f.model.ChoosePrimaryPosition(3);
  EXPECT_EQ(f.P().PrimaryPosition, 3);
  // The first label follows the new primary position at once; the secondary's stays.
  EXPECT_EQ(f.model.overallRatings()[0], "7.7");
  EXPECT_EQ(f.model.overallRatings()[1], "7.8");
  f.model.ChooseRating(kDefenseOutsideList, 10);
  EXPECT_EQ(f.P().DefenseOutsideRating, 10);
  // Outside 10 gives 8.5 + 0.9 = 9.4. The later change of inside from 6 to 2 takes off 0.15 x 4
  // and leaves 8.8.
  EXPECT_EQ(f.model.overallRatings()[0], "9.4");
  f.model.ChooseRating(kDefenseInsideList, 2);
  EXPECT_EQ(f.P().DefenseInsideRating, 2);
  EXPECT_EQ(f.model.overallRatings()[0], "8.8");
  EXPECT_EQ(f.model.overallRatings()[1], "9.5");
  // Other lists wait for Save, and the secondary's label follows the stored position only.
  f.model.ChooseRating(1, 15);
  EXPECT_NE(f.P().InsideRating, 15);
  // Changing the form's secondary position does not touch the record, so recomputing the labels
  // must give the same 9.5.
  f.F().secondary = 5;
  f.model.DisplayOverallDefenseLabels();
  EXPECT_EQ(f.model.overallRatings()[1], "9.5");
  // A clicked photo is held in the model until Save, so the record still names the old file.
  f.model.ClickPhoto("other.jpg");
  EXPECT_EQ(Trim(f.P().PhotoFile), "Frazier.jpg");
  EXPECT_EQ(f.model.chosenPhotoFile(), "other.jpg");
  // Shown again: the chosen photo is forgotten; the primary choice was kept.
  f.Open();
  EXPECT_EQ(f.model.chosenPhotoFile(), "");
  EXPECT_EQ(f.F().primary, 3);

  // With primary position 0 there is nothing to rate, and the first label falls back to "0.0".
  Fixture none;
  none.P().PrimaryPosition = 0;
  none.Open();
  EXPECT_EQ(none.model.overallRatings()[0], "0.0");
}

// Pins down which message wins when several entries are bad: the player type comes before the
// boxes, and the boxes come before the missing primary position. The user is told one fault at a
// time.
TEST(PlayerEditor, ValidationOrder) {
  struct Case {
    const char* what;
    std::function<void(PlayerEditorForm&)> edit;
    std::string told;  // "" passes
  };
  // Puts a text into one statistics box. The cases show the numbering: 0 G, 1 GS, 2 Min, 3 and 4
  // FGA and FGM, 5 and 6 3PA and 3PM, 7 and 8 FTA and FTM, 9 and 10 Reb and Off, 16 DQ.
  const auto box = [](int k, const char* text) {
    return [k, text](PlayerEditorForm& x) { x.stats[static_cast<std::size_t>(k)] = text; };
  };
  // Boxes accept 0 to 9998. A made count may equal its attempts but not exceed them, and GS is
  // held against G in the same way, while Off and Reb are not compared. Text without a number
  // passes. For W, ABA is the one type refused.
  const Case cases[] = {
      {"W with ABA", [](PlayerEditorForm& x) { x.sex = 1; x.playerType = 2; },
       "Invalid Player Type! | Invalid Player Type!"},
      {"W with Pro", [](PlayerEditorForm& x) { x.sex = 1; x.playerType = 0; }, ""},
      {"W with College", [](PlayerEditorForm& x) { x.sex = 1; x.playerType = 1; }, ""},
      {"W with Olympic", [](PlayerEditorForm& x) { x.sex = 1; x.playerType = 3; }, ""},
      {"M with ABA", [](PlayerEditorForm& x) { x.playerType = 2; }, ""},
      {"9998", box(2, "9998"), ""},
      {"9999", box(2, "9999"), "Invalid Min stats! | "},
      {"-1", box(16, "-1"), "Invalid DQ stats! | "},
      {"letters", box(13, "abc"), ""},
      {"FGM = FGA", [](PlayerEditorForm& x) { x.stats[3] = "10"; x.stats[4] = "10"; }, ""},
      {"FGM > FGA", [](PlayerEditorForm& x) { x.stats[3] = "10"; x.stats[4] = "11"; }, "Invalid FGM stats! | "},
      {"3PM > 3PA", [](PlayerEditorForm& x) { x.stats[5] = "3"; x.stats[6] = "4"; }, "Invalid 3PM stats! | "},
      {"FTM > FTA", [](PlayerEditorForm& x) { x.stats[7] = "3"; x.stats[8] = "4"; }, "Invalid FTM stats! | "},
      {"Off > Reb", [](PlayerEditorForm& x) { x.stats[9] = "3"; x.stats[10] = "4"; }, ""},
      // The range of a box is tested before its comparison, and the first bad box is told.
      {"range first", [](PlayerEditorForm& x) { x.stats[3] = "99999"; x.stats[4] = "5"; }, "Invalid FGA stats! | "},
      {"first box", [](PlayerEditorForm& x) { x.stats[7] = "-2"; x.stats[2] = "-1"; }, "Invalid Min stats! | "},
      {"G = GS", [](PlayerEditorForm& x) { x.stats[0] = "5"; x.stats[1] = "5"; }, ""},
      {"G < GS", [](PlayerEditorForm& x) { x.stats[0] = "5"; x.stats[1] = "6"; }, "Invalid GS stats! | "},
      {"no primary", [](PlayerEditorForm& x) { x.primary = 0; }, "You Must Select A Primary Position! | "},
      {"primary unchosen", [](PlayerEditorForm& x) { x.primary = kNoChoice; }, "You Must Select A Primary Position! | "},
      {"box and no primary", [](PlayerEditorForm& x) { x.primary = 0; x.stats[2] = "-1"; }, "Invalid Min stats! | "},
      {"type and box", [](PlayerEditorForm& x) { x.sex = 1; x.playerType = 2; x.stats[2] = "-1"; },
       "Invalid Player Type! | Invalid Player Type!"},
      {"GS and no primary", [](PlayerEditorForm& x) { x.primary = 0; x.stats[1] = "99"; }, "Invalid GS stats! | "},
      {"debut too large", [](PlayerEditorForm& x) { x.debutYear = "40000"; }, "Invalid Debut Year! | "},
      {"debut 32767", [](PlayerEditorForm& x) { x.debutYear = "32767"; }, ""},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Open();
    // A valid change made along with the case's own edit: if Save wrote anything before refusing,
    // the name in the record would show it.
    f.F().firstName = "Changed";
    c.edit(f.F());
    EXPECT_EQ(f.SaveTold(), c.told) << c.what;
    // A refused save writes nothing.
    EXPECT_EQ(Trim(f.P().FirstName), c.told.empty() ? "Changed" : "Walt") << c.what;
  }
}

TEST(PlayerEditor, Writes) {
  Fixture f;
  // The record gets values that the lists lack, and this has to happen before Open, which turns
  // them into kNoChoice. Save then treats them in two ways: the age, month and height keep what
  // was stored, while the passing rating becomes 0.
  f.P().PlayerType = "D";
  f.P().Age = 0;
  f.P().AvailableEndMonth = 13;
  f.P().HeightFeet = 9;
  f.P().PassingRating = 30;
  f.Open();
  PlayerEditorForm& x = f.F();
  // Blanks around a text are a test of their own: names, nickname, original team and favorite shot
  // are trimmed on saving, but the school keeps its leading blank.
  x.firstName = "  Earl ";
  x.lastName = "Monroe";
  x.shortName = "Monroe";
  x.nickname = " The Pearl ";
  x.uniform = "15";
  x.school = " Winston-Salem";
  x.notes = "Hall of Fame";
  // Typed numbers round halves to even here as well: 1967.5 is stored as 1968, and the suspension
  // of 3.5 as 4.
  x.debutYear = " 1967.5";
  x.originalTeam = " BAL";
  x.suspension = "3.5";
  x.useFirstName = true;
  x.favoriteShot = 4;
  x.favoriteShotText = " Spin move";
  x.weight = 190;
  // List positions are turned back into values on saving: year 72 becomes 1900 + 72 = 1972, and
  // offense position 7 becomes 70.
  x.year = 72;
  x.primary = 2;
  x.secondary = 1;
  x.spot = 0;
  x.ratings[0] = 7;
  x.ratings[1] = 12;
  x.ratings[15] = kNoChoice;
  x.ratings[16] = 6;
  // The numbers run from start month to stop day and are stored as they stand, since 0 means
  // "none" in these lists.
  x.inactive[1] = {4, 10, 5, 2};
  x.stats[2] = "2.5";
  x.stats[3] = "3.5";
  x.stats[4] = "";
  x.stats[5] = "12ab";
  x.stats[6] = "0";
  EXPECT_EQ(f.SaveTold(), "");
  const PlayerRecord& p = f.P();
  EXPECT_EQ(p.PlayerType, "P");  // shown as "Pro", saved untouched
  EXPECT_EQ(p.Sex, "M");
  EXPECT_EQ(p.FirstName, FixedText("Earl", 15));
  EXPECT_EQ(p.LastName, FixedText("Monroe", 20));
  // The nickname goes to two places: the roster block's own list as plain trimmed text, and the
  // player record at fixed width.
  EXPECT_EQ(f.s->Rosters[1].PlayerNicknames[kSlot], "The Pearl");
  EXPECT_EQ(p.Nickname, FixedText("The Pearl", 30));
  EXPECT_EQ(p.Uniform, "15");
  EXPECT_EQ(p.School, FixedText(" Winston-Salem", 25));  // as typed
  EXPECT_EQ(p.Notes, FixedText("Hall of Fame", 20));
  EXPECT_EQ(p.DebutYear, 1968);
  EXPECT_EQ(p.OriginalTeam, "BAL");
  EXPECT_EQ(p.SuspensionGames, 4);
  EXPECT_EQ(p.UseFirstNameInPbp, 1);
  EXPECT_EQ(p.FavoriteShotIndex, 4);
  EXPECT_EQ(p.FavoriteShot, FixedText("Spin move", 20));
  EXPECT_EQ(p.Weight, 190);
  EXPECT_EQ(p.SeasonYear, 1972);
  EXPECT_EQ(p.PrimaryPosition, 2);
  EXPECT_EQ(p.SecondaryPosition, 1);
  EXPECT_EQ(p.SpotPosition, 0);
  EXPECT_EQ(p.OffenseRating, 70);
  EXPECT_EQ(p.InsideRating, 12);
  EXPECT_EQ(p.OffensiveReboundRating, 0);  // nothing chosen stores 0
  EXPECT_EQ(p.PassingRating, 0);           // a byte the list lacks showed nothing: 0 as well
  EXPECT_EQ(p.RealInsidePct, 60);
  EXPECT_EQ(p.InactiveStartMonth[1], 4);
  EXPECT_EQ(p.InactiveStopDay[1], 2);
  // Lists left with nothing chosen keep the stored value: a new player's age 0, a month or a
  // height the lists lack.
  EXPECT_EQ(p.Age, 0);
  EXPECT_EQ(p.AvailableEndMonth, 13);
  EXPECT_EQ(p.HeightFeet, 9);
  EXPECT_EQ(p.AvailableStartMonth, 1);
  // The statistics: halves to even, the leading number of a text, empty as 0.
  EXPECT_EQ(p.Stats[0].Minutes, 2);
  EXPECT_EQ(p.Stats[0].FieldGoalsAttempted, 4);
  EXPECT_EQ(p.Stats[0].FieldGoalsMade, 0);
  EXPECT_EQ(p.Stats[0].ThreesAttempted, 12);

  // A suspension outside 0 to 99 is ignored.
  Fixture g;
  g.P().SuspensionGames = 7;
  g.Open();
  g.F().suspension = "120";
  EXPECT_EQ(g.SaveTold(), "");
  EXPECT_EQ(g.P().SuspensionGames, 7);
  // The same open form is saved a second time, now with a sex and type that are allowed together,
  // to show both codes turned back into letters.
  g.F().sex = 1;
  g.F().playerType = 3;
  EXPECT_EQ(g.SaveTold(), "");
  EXPECT_EQ(g.P().Sex, "W");
  EXPECT_EQ(g.P().PlayerType, "O");
}

// Separates two ways of not storing a clicked photo: an unsuitable name is dropped silently and
// the save goes through, while a name too long for the 25-character field makes Save refuse with a
// message.
TEST(PlayerEditor, PhotoNames) {
  struct Case {
    std::string clicked;
    std::string stored;  // "" keeps Frazier.jpg
    bool refused = false;
  };
  // The short names fit a minimum of six characters: a.jpg has five and is dropped, ab.jpg and
  // x.jpeg have six and are kept. Folders are cut off before the name is stored, and capitals in
  // the extension are accepted for Gif.
  const Case cases[] = {
      {"a.jpg", ""},
      {"ab.jpg", "ab.jpg"},
      {"x.jpeg", "x.jpeg"},
      {"Photo.PNG", ""},
      {"Photo.bmp", "Photo.bmp"},
      {"Photo.Gif", "Photo.Gif"},
      {"Photo.wmf", "Photo.wmf"},
      {"", ""},
      {"abcdefghijklmnopqrstu.jpg", "abcdefghijklmnopqrstu.jpg"},  // 25 characters
      {"abcdefghijklmnopqrstuv.jpg", "", true},                    // 26: refused, not cut
      {"sub/../x/ab.jpg", "ab.jpg"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Open();
    f.model.ClickPhoto(c.clicked);
    const std::string told = f.SaveTold();
    EXPECT_EQ(!told.empty(), c.refused) << c.clicked << ": " << told;
    EXPECT_EQ(Trim(f.P().PhotoFile), c.stored.empty() ? "Frazier.jpg" : c.stored) << c.clicked;
  }
}

TEST(PlayerEditor, StatisticsLine) {
  Fixture f;
  // EditStatLine counts from 1 while Stats counts from 0: choice 1 shows Stats[0] and choice 2
  // shows Stats[1].
  f.s->app.EditStatLine = 3;
  f.Open();
  // The current-game line is never shown: line 1, and the shared choice becomes 1.
  EXPECT_EQ(f.s->app.EditStatLine, 1);
  EXPECT_EQ(f.F().stats[0], "80");
  // LoadStats corrects an unusable choice by itself, so the correction does not depend on a new
  // Open.
  f.s->app.EditStatLine = 0;
  f.model.LoadStats();
  EXPECT_EQ(f.s->app.EditStatLine, 1);

  // The roster's choice of the replay line shows it, though the option still says "Real".
  f.s->app.EditStatLine = 2;
  f.Open();
  EXPECT_EQ(f.F().stats[0], "10");
  EXPECT_EQ(f.F().statType, 1);

  // "Clear" asks twice; No at either changes nothing.
  Fixture g;
  g.Open();
  g.F().allowStatEditing = true;
  // Yes to the first question and No to the second, so both questions are asked and the boxes
  // still keep their values.
  g.prompt.answers = {true, false};
  g.model.ClearStats(g.prompt);
  EXPECT_EQ(g.F().stats[0], "80");
  EXPECT_EQ(g.prompt.asked, (std::vector<std::string>{"Clear All Stats? | Clear All Stats? | critical",
                                                      "Please Confirm! Clear All Stats? | Clear All Stats? | critical"}));
  // One answer is enough here, because a No to the first question ends the matter.
  g.prompt.answers = {false};
  g.model.ClearStats(g.prompt);
  EXPECT_EQ(g.F().stats[0], "80");
  // Clear, Yes, Yes, then "Replay": zeros into the real line, the replay line shown.
  g.prompt.answers = {true, true};
  // Clearing empties the boxes and leaves the record alone. The empty texts become zeros when the
  // line is stored.
  g.model.ClearStats(g.prompt);
  EXPECT_EQ(g.F().stats[0], "");
  EXPECT_EQ(g.P().Stats[0].Games, 80);  // only when stored
  // Switching lines first stores the boxes into the line being left and then loads the other one.
  // In the opposite order the cleared values would be lost.
  EXPECT_TRUE(g.model.ChooseStatType(2, g.prompt));
  EXPECT_EQ(g.P().Stats[0].Games, 0);
  EXPECT_EQ(g.P().Stats[0].GamesStarted, 0);
  EXPECT_EQ(g.s->app.EditStatLine, 2);
  EXPECT_EQ(g.F().statType, 2);
  EXPECT_EQ(g.F().stats[0], "10");
  // A box Save would refuse stops the switch: nothing stored, the line stays on show.
  g.F().stats[4] = "5";
  g.prompt.told.clear();
  // FGM of 5 exceeds the replay line's attempts, so the switch stops before anything is stored and
  // the form goes back to the type of the line still on show.
  EXPECT_FALSE(g.model.ChooseStatType(1, g.prompt));
  EXPECT_EQ(g.prompt.told, (std::vector<std::string>{"Invalid FGM stats! | "}));
  EXPECT_EQ(g.P().Stats[1].FieldGoalsMade, 0);
  EXPECT_EQ(g.s->app.EditStatLine, 2);
  EXPECT_EQ(g.F().statType, 2);
  EXPECT_EQ(g.F().stats[4], "5");
  // Without "Allow Stat Editing" the (disabled) "Clear" does nothing.
  g.F().allowStatEditing = false;
  g.model.ClearStats(g.prompt);
  EXPECT_EQ(g.F().stats[0], "10");
}

// Starts from a request that could be carried out and spoils one thing in each case. The expected
// list holds exactly one message, and the unchanged "80" shows that the boxes were not filled.
TEST(PlayerEditor, CreateStatsChecks) {
  struct Case {
    const char* what;
    // Takes the whole fixture, not just the form, because some conditions are read from the
    // record: the primary position is set through the model, and the season is changed in the
    // record after Open.
    std::function<void(Fixture&)> edit;
    std::string told;
  };
  const Case cases[] = {
      {"editing not allowed", [](Fixture& x) { x.F().allowStatEditing = false; },
       "Stat Editing Not Allowed! Check 'Allow Stat Editing'. | Invalid Choice!"},
      {"no games", [](Fixture& x) { x.F().games = kNoChoice; }, "Please Select A Minimum Of 1 Game! | Invalid Choice!"},
      {"0 games", [](Fixture& x) { x.F().games = 0; }, "Please Select A Minimum Of 1 Game! | Invalid Choice!"},
      {"0 minutes", [](Fixture& x) { x.F().minutes = 0; },
       "Please Select A Minimum Of 1 Minute/Game! | Invalid Choice!"},
      {"no primary", [](Fixture& x) { x.model.ChoosePrimaryPosition(0); }, "You Must Select A Primary Position! | "},
      {"no height", [](Fixture& x) { x.F().heightFeet = 0; }, "You Must Select A Height! | "},
      {"year 1945", [](Fixture& x) { x.P().SeasonYear = 1945; },
       "There are no league averages to create stats from for the season 1945! Stats can be created for the seasons "
       "1946 to 2050 (the player's saved year). | "},
      {"year 2051", [](Fixture& x) { x.P().SeasonYear = 2051; },
       "There are no league averages to create stats from for the season 2051! Stats can be created for the seasons "
       "1946 to 2050 (the player's saved year). | "},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Open();
    f.F().allowStatEditing = true;
    f.F().games = 82;
    f.F().minutes = 48;
    // Must run after the valid settings above, or they would overwrite the case's own change to
    // games, minutes or the editing permission.
    c.edit(f);
    f.model.CreateStats(f.prompt);
    EXPECT_EQ(f.prompt.told, (std::vector<std::string>{c.told})) << c.what;
    EXPECT_EQ(f.F().stats[0], "80") << c.what;
  }
}

TEST(PlayerEditor, CreateStatsFillsTheBoxesAndRatings) {
  Fixture f;
  // Replaces the fixture's 78 by another number, so that the "12" expected below comes from the
  // record of this test.
  f.P().Stats[0].GamesStarted = 12;
  f.Open();
  f.F().allowStatEditing = true;
  f.F().games = 82;
  f.F().minutes = 47;
  f.F().attributes[1] = 0;  // "Reb ---"
  f.F().attributes[3] = 6;  // "Steals +++"
  // The unsaved Year list does not choose the era row: the stored season does.
  f.F().year = 50;
  f.model.CreateStats(f.prompt);
  EXPECT_TRUE(f.prompt.told.empty());
  EXPECT_EQ(f.F().stats[0], "82");
  EXPECT_EQ(f.F().stats[1], "12");  // 47 minutes: GS as it was
  // 82 games x 47 minutes = 3854.
  EXPECT_EQ(f.F().stats[2], "3854");
  EXPECT_EQ(f.F().stats[16], "");
  EXPECT_EQ(f.F().ratings[15], kNoChoice);
  EXPECT_EQ(f.F().ratings[14], 1);
  // Def-Outside is a choice in its list, written to the record at once.
  EXPECT_EQ(f.F().ratings[kDefenseOutsideList], 10);
  EXPECT_EQ(f.P().DefenseOutsideRating, 10);
  EXPECT_EQ(f.model.overallRatings()[0], "9.7");
  // Saved, the unchosen Reb-Off stores 0.
  f.P().OffensiveReboundRating = 6;
  // Puts the year list back to 2010 first, because Save does store this field and would otherwise
  // write 1950.
  f.F().year = 110;
  EXPECT_EQ(f.SaveTold(), "");
  EXPECT_EQ(f.P().OffensiveReboundRating, 0);
  EXPECT_EQ(f.P().Stats[0].Minutes, 3854);

  // A college team's players take the college table.
  Fixture c;
  c.s->league.TeamTable[kTeam].TeamType = "C";
  // Fta is raised in the college table alone. With the pro table's 25 the same formula would give
  // 150 instead of 300.
  c.s->league.CollegeEraTable.Season(2010).Fta = 50;
  c.Open();
  c.F().allowStatEditing = true;
  c.F().games = 30;
  c.F().minutes = 40;
  c.model.CreateStats(c.prompt);
  EXPECT_EQ(c.F().stats[7], "300");  // R(30 x 50 / 5)

  // "+" and "-" on the boxes.
  Fixture a;
  a.Open();
  a.F().projection = "10";
  a.model.AdjustStats(true, a.prompt);
  EXPECT_EQ(a.prompt.told, (std::vector<std::string>{"Stat Editing Not Allowed! | Invalid Choice!"}));
  a.F().allowStatEditing = true;
  // Adding 10 percent to 182 gives 200.2, which is refused and leaves the box as it was. From 181
  // it gives 199.1, which is accepted and rounded to 199.
  a.F().stats[0] = "182";
  a.model.AdjustStats(true, a.prompt);
  EXPECT_EQ(a.prompt.told.back(), "Invalid Adjustment! | ");
  EXPECT_EQ(a.F().stats[0], "182");
  a.F().stats[0] = "181";
  a.model.AdjustStats(true, a.prompt);
  EXPECT_EQ(a.F().stats[0], "199");
  a.F().projection = "99";
  // Taking 99 percent off 199 leaves 1.99, which rounds to 2.
  a.model.AdjustStats(false, a.prompt);
  EXPECT_EQ(a.F().stats[0], "2");
}
