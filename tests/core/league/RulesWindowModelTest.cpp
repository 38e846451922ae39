/*
 * Drives the rules window's model against a test league on disk and compares three views of a
 * rule: the record in the session's memory, the bytes of ZORULES, and what a window shows when
 * activated again. RulesFixture builds and opens the league, then a model made on its session is
 * activated, given values or text, and ended with Save or Cancel. Some controls change the record
 * as soon as they are set, while deferred ones change it at Save. Cancel reads the file back, so a
 * test has to know which kind of control it uses.
 */
#include "league/RulesWindowModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// A test league opened as the program opens it: rules loaded, team table read.
struct RulesFixture {
  // The league is built by the member initialiser, before the body runs. The body then opens it
  // into the session and reads the team table from it, so the order of the two calls matters.
  explicit RulesFixture(test::TestLeagueOptions options = {}) : league(test::BuildTestLeague(options)) {
    test::OpenTestLeague(s, league);
    LoadTeams(s.league);
  }
  std::string RulesBytes() const { return test::LeagueFileBytes(league, "ZORULES"); }
  // Reads record 1 straight from the file and bypasses the session, so a test can tell what was
  // written from what only stands in memory.
  RulesRecord FileRules() const {
    RulesRecord r;
    RecordFile(ResolveInFolder(league.folder, "ZORULES"), kRulesRecordLength).Read(1, r);
    return r;
  }
  // Writes the in-memory record as it stands, for a league whose file holds a given value.
  void WriteRules(void (*change)(RulesRecord&)) {
    // The change goes into the record in memory and the whole record is then written, so memory
    // and file agree afterwards. The parameter is a plain function pointer, so a lambda passed
    // here cannot capture anything.
    change(s.league.RulesRecord);
    SaveRules(s.league);
  }
  test::TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  // Has to stay below session. Members are initialised in the order they are declared, and this
  // one dereferences that pointer.
  Session& s = *session;
};

TEST(RulesWindowModel, EncodingsDecodeWhatTheyStoreAndRefuseWhatTheyCannotShow) {
  struct Case {
    RulesCode code;
    int stored;
    int entries;
    int shown;  // -1: no entry (a list shows no selection; a box is kept as stored)
  };
  // The entry count bounds the answer: Position 45 is the last of 46 entries, while 46 has none.
  // Periods knows only 2 and 4, at positions 0 and 1. MaxRoster maps 10 to 29 onto positions 1 to
  // 20 (stored minus 9), with both 0 and 30 at position 0. ActiveRoster maps 8 to 20 onto 1 to 13
  // (stored minus 7). Box gives -1 for a stored 5, where BoxZeroOrOne gives 0.
  const Case cases[] = {
      {RulesCode::Position, 45, 46, 45},     {RulesCode::Position, 46, 46, -1},
      {RulesCode::PlusOne, 1, 20, 0},        {RulesCode::PlusOne, 20, 20, 19},
      {RulesCode::PlusOne, 0, 20, -1},       {RulesCode::PlusOne, 21, 20, -1},
      {RulesCode::Periods, 2, 2, 0},         {RulesCode::Periods, 4, 2, 1},
      {RulesCode::Periods, 3, 2, -1},        {RulesCode::MaxRoster, 0, 22, 0},
      {RulesCode::MaxRoster, 30, 22, 0},     {RulesCode::MaxRoster, 10, 22, 1},
      {RulesCode::MaxRoster, 29, 22, 20},    {RulesCode::MaxRoster, 9, 22, -1},
      {RulesCode::MaxRoster, 31, 22, -1},    {RulesCode::ActiveRoster, 0, 14, 0},
      {RulesCode::ActiveRoster, 8, 14, 1},   {RulesCode::ActiveRoster, 20, 14, 13},
      {RulesCode::ActiveRoster, 7, 14, -1},  {RulesCode::ActiveRoster, 21, 14, -1},
      {RulesCode::Box, 1, 2, 1},             {RulesCode::Box, 5, 2, -1},
      {RulesCode::BoxZeroOrOne, 5, 2, 0},    {RulesCode::BoxZeroOrOne, 1, 2, 1},
      {RulesCode::ThreeState, 2, 3, 2},      {RulesCode::ThreeState, 3, 3, -1},
      {RulesCode::BoxPlusOne, 2, 2, 1},      {RulesCode::BoxPlusOne, 1, 2, 0},
      {RulesCode::BoxPlusOne, 0, 2, -1},     {RulesCode::Encyclopedia, 30, 30, 29},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RulesDecode(c.code, c.stored, c.entries), c.shown)
        << static_cast<int>(c.code) << " stored " << c.stored;

  struct Store {
    RulesCode code;
    int shown;
    int stored;
  };
  // Encoding is not a full inverse of decoding: MaxRoster position 21 stores 30, yet a stored 30
  // decodes to position 0.
  const Store stores[] = {{RulesCode::Periods, 0, 2},      {RulesCode::Periods, 1, 4},  {RulesCode::PlusOne, 0, 1},
                          {RulesCode::MaxRoster, 0, 0},    {RulesCode::MaxRoster, 1, 10}, {RulesCode::MaxRoster, 21, 30},
                          {RulesCode::ActiveRoster, 0, 0}, {RulesCode::ActiveRoster, 13, 20},
                          {RulesCode::BoxPlusOne, 0, 1},   {RulesCode::BoxPlusOne, 1, 2}, {RulesCode::Position, 7, 7}};
  for (const Store& c : stores) EXPECT_EQ(RulesEncode(c.code, c.shown), c.stored) << static_cast<int>(c.code);

  // Every entry of every list and every box value comes back as itself, but the entry for 30
  // players, which is the same rule as no limit.
  RulesFixture f;
  // A live model is needed because the length of each list comes from its entries. The bindings
  // alone do not give it.
  RulesWindowModel m(f.s);
  m.Activate();
  for (const RulesBinding& b : RulesBindings()) {
    if (b.kind == RulesKind::Text) continue;
    // Check boxes have no entries to count, so their number of states is given here: 0, 1 and 2
    // for a three-state box, 0 and 1 for the others.
    const int n = b.kind == RulesKind::Check ? (b.code == RulesCode::ThreeState ? 3 : 2)
                                             : static_cast<int>(m.Entries(b.control).size());
    // With an empty list the loop below would run zero times and the control would pass without
    // being tested.
    ASSERT_GT(n, 1) << b.control;
    for (int p = 0; p < n; ++p) {
      const int expected = b.code == RulesCode::MaxRoster && p == 21 ? 0 : p;
      EXPECT_EQ(RulesDecode(b.code, RulesEncode(b.code, p), n), expected) << b.control << " " << p;
    }
  }
}

// Texts are compared exactly, so uneven wording is part of what is kept: "1 Minutes" in one list
// but "1 Minute/Game" in another, "None" against a row of dashes, and a double space inside one
// PlayerHeigtToWidthList entry.
TEST(RulesWindowModel, TheListsCarryTheirEntries) {
  struct Row {
    const char* control;
    std::size_t count;
    int position;
    const char* text;
  };
  const Row rows[] = {
      {"PeriodList", 2, 1, "4 Per Game"},
      {"MinuteList", 20, 0, "1 Minutes"},
      {"ShotClockList", 46, 1, "1 Second"},
      {"ShotClockList", 46, 24, "24 Seconds"},
      {"TimeoutList", 16, 0, "None"},
      {"LastPeriodTimeoutList", 16, 0, "-----"},
      {"OvertimeTimeoutList", 6, 5, "+2"},
      {"UniversalDurabilityList", 11, 5, "All Players Rated 5"},
      {"UniversalDurabilityList", 11, 10, "All Players Rated 10 (High)"},
      {"RosterLimitFULLlist", 22, 21, "30 Players"},
      {"RosterLimitList", 14, 1, "8 Players"},
      {"GameEraList", 8, 7, "2000's"},
      {"FoulLimit(3)", 16, 15, "15 Fouls"},
      {"Penalty(2)", 4, 2, "1 And 1"},
      {"DqList", 11, 10, "10 Fouls"},
      {"TechnicalFTslist", 2, 1, "2 Shots"},
      {"SeasonUsageGamesExemptionList", 81, 80, "80 Games"},
      {"SeasonUsageMinutesExemptionList", 41, 40, "4000 Minutes"},
      {"MinutesPerGameExemptionList", 51, 1, "1 Minute/Game"},
      {"MinutesPerGameExemptionList", 51, 2, "2 Minutes/Game"},
      {"PlayerHeigtToWidthList", 7, 5, "3 to 2  (Original TZS format)"},
      {"PlayerReachesList(0)", 51, 0, "Points: None"},
      {"PlayerReachesList(4)", 51, 40, "Steal: 40"},
      {"KeyPlayPauseTimeList", 16, 15, "15 Seconds"},
      {"Pause4thQuarterTimeList", 16, 1, "1 Minute"},
      {"Pause4thQuarterTimeList", 16, 15, "15 Minutes"},
      {"Pause4thQuarterScoreList", 31, 30, "Within 30"},
      {"ManualEntryPlayByPlayList", 2, 1, "Full Play-By-Play"},
  };
  RulesFixture f;
  RulesWindowModel m(f.s);
  m.Activate();
  for (const Row& r : rows) {
    const auto& e = m.Entries(r.control);
    // Stops the test on a wrong size, because indexing with r.position could otherwise run past
    // the end of the list.
    ASSERT_EQ(e.size(), r.count) << r.control;
    EXPECT_EQ(e[static_cast<std::size_t>(r.position)], r.text) << r.control;
  }
  EXPECT_EQ(m.Entries("Pause4thQuarterTimeList")[0], std::string(35, '-'));
  EXPECT_EQ(m.Entries("EncyclopediaList").size(), 30u);
}

// Every control set away from what the file holds, saved, and found so by a new window and
// in the file.
TEST(RulesWindowModel, EveryControlIsSavedAndFoundAfterReopening) {
  // One pass takes the last entry of each list and the other the first. A field that already holds
  // one end before the test is therefore really changed in the other pass.
  for (const bool last : {true, false}) {
    RulesFixture f;
    RulesWindowModel m(f.s);
    m.Activate();
    std::vector<std::pair<const RulesBinding*, int>> chosen;
    for (const RulesBinding& b : RulesBindings()) {
      // The period count is a case of its own (it gives the active roster its default again).
      if (b.kind == RulesKind::Text || std::string_view(b.control) == "PeriodList") continue;
      int v = 0;
      if (b.kind == RulesKind::Check) {
        const std::string_view c = b.control;
        // These three boxes are tied together: clearing the team foul box also clears and disables
        // the other two. Flipping each on its own could undo a value already chosen, so all three
        // are set to 1.
        const bool offensive = c == "OffensiveFoulTeamFoulCheck" || c == "OneShotOnOffensiveFoulBeforePenalty" ||
                               c == "OnePlusOneAfterPenaltyONOffensiveFouls";
        v = offensive ? 1 : (m.Value(b.control) == 1 ? 0 : 1);
      } else {
        const int n = static_cast<int>(m.Entries(b.control).size());
        v = last ? n - 1 : 0;
        // The roster list has 22 entries. Its last, position 21, would store 30 and come back as
        // position 0, so position 20 is used instead, which stores 29 and comes back as itself.
        if (b.code == RulesCode::MaxRoster && last) v = n - 2;  // 30 players reads as no limit
      }
      m.SetValue(b.control, v);
      chosen.emplace_back(&b, v);
    }
    m.SetText("ManualPlayEntryTimeText", last ? "30" : "");
    ASSERT_TRUE(m.Save().done);

    // Copied before the second window is activated, so it holds what the Save left on disk.
    const RulesRecord file = f.FileRules();
    RulesWindowModel again(f.s);
    again.Activate();
    for (const auto& [b, v] : chosen) {
      EXPECT_EQ(again.Value(b->control), v) << b->control << (last ? " last" : " first");
      // A binding without a byte field has a null member pointer here, and following it would be
      // undefined. The encyclopedia list is checked on its own below: position 29 is stored as 30
      // and position 0 as 1.
      if (b->field.byte && b->code != RulesCode::Encyclopedia) {
        EXPECT_EQ(file.*b->field.byte, RulesEncode(b->code, v)) << b->control;
      }
    }
    EXPECT_EQ(again.Text("ManualPlayEntryTimeText"), last ? "30" : "");  // the shot clock is 45 or none
    EXPECT_EQ(file.EncyclopediaChoice, last ? 30 : 1);
    EXPECT_EQ(f.s.settings.SettingsRecord.CurrentEncyclopedia, last ? 30 : 1);
    EXPECT_DOUBLE_EQ(f.s.league.PhotoAspectRatio, last ? 2.5 / 3.5 : 1.1);
  }
}

TEST(RulesWindowModel, CancelDiscardsWhatWasNotSaved) {
  RulesFixture f;
  const std::string before = f.RulesBytes();
  const int clock = f.s.league.RulesRecord.ShotClockSeconds;
  // If the league already held 10, the immediate change below could not be told from no change at
  // all.
  ASSERT_NE(clock, 10);

  // An immediate control changes the record at once; Cancel reads the file again.
  RulesWindowModel m(f.s);
  m.Activate();
  m.SetValue("ShotClockList", 10);
  EXPECT_EQ(f.s.league.RulesRecord.ShotClockSeconds, 10);
  m.Cancel();
  EXPECT_EQ(f.s.league.RulesRecord.ShotClockSeconds, clock);
  m.Activate();
  EXPECT_EQ(m.Value("ShotClockList"), clock);

  // Deferred controls change nothing before Save.
  const int timeouts = f.s.league.RulesRecord.RegulationTimeouts;
  // Picks a value that differs from the stored one, whatever that is, so the unchanged record
  // afterwards proves that the control waits for Save.
  m.SetValue("TimeoutList", timeouts == 1 ? 2 : 1);
  m.SetValue("NeutralCheck", 1);
  m.SetValue("PlayerReachesList(0)", 40);
  EXPECT_EQ(f.s.league.RulesRecord.RegulationTimeouts, timeouts);
  m.Cancel();
  // Compares the whole file byte for byte, so a stray write to a field this test does not name
  // would show as well.
  EXPECT_EQ(f.RulesBytes(), before);
  m.Activate();
  EXPECT_EQ(m.Value("TimeoutList"), timeouts);
  EXPECT_EQ(m.Value("NeutralCheck"), 0);
  EXPECT_EQ(m.Value("PlayerReachesList(0)"), 0);
}

TEST(RulesWindowModel, AssignLogoWritesTheImmediateChangesBeforeItAndCancelKeepsThem) {
  RulesFixture f;
  RulesWindowModel m(f.s);
  m.Activate();
  m.SetValue("ShotClockList", 10);
  m.SetValue("TimeoutList", 2);  // deferred: not written by the logo command
  // The logo command writes the record as it stands in memory, with the shot clock of 10 in it.
  // The Cancel that follows reads the file again and so finds 10, not the earlier clock.
  ASSERT_TRUE(m.AssignLogo("Shield.jpg").done);
  m.Cancel();
  EXPECT_EQ(f.s.league.RulesRecord.ShotClockSeconds, 10);
  EXPECT_EQ(f.FileRules().ShotClockSeconds, 10);
  EXPECT_EQ(Trim(f.FileRules().LeagueLogoFile), "Shield.jpg");
  EXPECT_NE(f.FileRules().RegulationTimeouts, 2);

  EXPECT_TRUE(m.DeleteLogo().done);
  EXPECT_EQ(Trim(f.FileRules().LeagueLogoFile), "");
}

TEST(RulesWindowModel, LogoCommandsRefuseWhatCannotNameALogo) {
  RulesFixture f;
  RulesWindowModel m(f.s);
  m.Activate();
  const std::string before = f.RulesBytes();
  struct Case {
    std::string name;
    const char* message;
  };
  // 47 letters and ".jpg" make 51 characters, one over the limit. The 46-letter name further down
  // makes exactly 50 and is accepted.
  const Case cases[] = {
      {"", "You must highlight a logo!"},
      {"../elsewhere.jpg", "The logo must be a file of the team logos folder."},
      {std::string(47, 'L') + ".jpg",
       "The logo's file name is longer than 50 characters. Give the file a shorter name to use it as the league logo."},
  };
  for (const Case& c : cases) {
    const RulesOutcome out = m.AssignLogo(c.name);
    EXPECT_FALSE(out.done) << c.name;
    EXPECT_EQ(out.message, c.message);
  }
  // Checked after all the refusals together: none of them may have touched the file, not even by
  // writing the same rules with an empty name.
  EXPECT_EQ(f.RulesBytes(), before);
  EXPECT_TRUE(m.AssignLogo(std::string(46, 'L') + ".jpg").done);  // 50 characters exactly
  EXPECT_EQ(Trim(f.FileRules().LeagueLogoFile).size(), 50u);
}

TEST(RulesWindowModel, LogoListAndPreviewTakeOnlyPictureFilesOfTheFolder) {
  const fs::path folder = test::FreshFolder("logos");
  // The size is exact because the preview depends on it: 19 bytes are refused and 20 accepted.
  const auto put = [&](const char* name, std::size_t bytes) { std::ofstream(folder / name) << std::string(bytes, 'x'); };
  put("b.JPG", 20);
  put("a.gif", 19);
  put("c.png", 100);
  put("D.bmp.old", 100);
  put("e.Wmf", 100);
  fs::create_directories(folder / "f.jpg");  // a folder is no logo
  // The order ignores case, which puts "D.bmp.old" between "b.JPG" and "e.Wmf". That name also
  // shows that the picture ending need not come last to be listed, while "c.png" and the directory
  // "f.jpg" are left out.
  EXPECT_EQ(LeagueLogoFileNames(folder), (std::vector<std::string>{"a.gif", "b.JPG", "D.bmp.old", "e.Wmf"}));
  EXPECT_EQ(LeagueLogoFileNames(folder / "missing"), std::vector<std::string>{});

  EXPECT_EQ(LogoPreviewPath(folder, "b.JPG").filename(), "b.JPG");
  EXPECT_TRUE(LogoPreviewPath(folder, "a.gif").empty());      // under 20 bytes
  EXPECT_TRUE(LogoPreviewPath(folder, "D.bmp.old").empty());  // listed, but not a picture name
  // At 100 bytes the file is large enough, so it is refused for its type.
  EXPECT_TRUE(LogoPreviewPath(folder, "c.png").empty());
  EXPECT_FALSE(LogoPreviewPath(folder, "e.Wmf").empty());  // passes; the window cannot draw it

  RulesFixture f;
  f.s.settings.TeamLogosFolder = folder.string() + "/";
  // The stored name differs from the file on disk in case and has a trailing blank. The lookup has
  // to get past both and return the name as the folder spells it.
  f.s.league.RulesRecord.LeagueLogoFile = "b.jpg ";
  RulesWindowModel m(f.s);
  EXPECT_EQ(m.LeagueLogoPath().filename(), "b.JPG");  // found ignoring case
  f.s.league.RulesRecord.LeagueLogoFile = "gone.jpg";
  EXPECT_TRUE(m.LeagueLogoPath().empty());
}

TEST(RulesWindowModel, FoulLevelsAreOrderedWhenSaved) {
  RulesFixture f;
  RulesWindowModel m(f.s);
  m.Activate();
  // Level 1 has the highest value in both arrays, and the saved levels may not fall below the one
  // before. Limits 7, 5, 6 therefore come back as 7, 7, 7, and shots 3, 1, 2 as 3, 3, 3.
  const int limits[] = {7, 5, 6};
  const int shots[] = {3, 1, 2};  // "2 Shots", "1 Shot", "1 And 1"
  for (int level = 1; level <= 3; ++level) {
    m.SetValue("FoulLimit(" + std::to_string(level) + ")", limits[level - 1]);
    m.SetValue("Penalty(" + std::to_string(level) + ")", shots[level - 1]);
  }
  EXPECT_EQ(f.s.league.RulesRecord.FoulLimit2, 5);  // the lists accept any order
  ASSERT_TRUE(m.Save().done);
  m.Activate();
  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(m.Value("FoulLimit(" + std::to_string(level) + ")"), 7) << level;
    EXPECT_EQ(m.Entries("Penalty(1)")[static_cast<std::size_t>(m.Value("Penalty(" + std::to_string(level) + ")"))],
              "2 Shots");
  }
  const RulesRecord file = f.FileRules();
  EXPECT_EQ(file.FoulLimit3, 7);
  EXPECT_EQ(file.PenaltyShots3, 3);
}

TEST(RulesWindowModel, TheReReadAfterSaveAppliesTheLeaguesOwnRules) {
  {  // A pro league of 2007 plays five fouls to the penalty whatever was chosen.
    RulesFixture f({.teams = 4, .seasonYear = 2007});
    RulesWindowModel m(f.s);
    m.Activate();
    m.SetValue("FoulLimit(1)", 8);
    ASSERT_TRUE(m.Save().done);
    m.Activate();
    EXPECT_EQ(m.Value("FoulLimit(1)"), 5);
    EXPECT_EQ(f.FileRules().FoulLimit1, 5);
  }
  {  // More last-period timeouts than regulation ones come down to the regulation count.
    RulesFixture f;
    RulesWindowModel m(f.s);
    m.Activate();
    m.SetValue("TimeoutList", 3);
    m.SetValue("LastPeriodTimeoutList", 5);
    ASSERT_TRUE(m.Save().done);
    m.Activate();
    EXPECT_EQ(m.Value("LastPeriodTimeoutList"), 3);
    EXPECT_EQ(f.FileRules().LastPeriodTimeouts, 3);
  }
  {  // Halves instead of quarters give the active roster its default again.
    RulesFixture f;
    // The roster default returns only when the period count changes, so the league has to start
    // with quarters for the switch to halves to count.
    ASSERT_EQ(f.s.league.RulesRecord.PeriodsPerGame, 4);
    RulesWindowModel m(f.s);
    m.Activate();
    m.SetValue("PeriodList", 0);
    EXPECT_EQ(f.s.league.RulesRecord.PeriodsPerGame, 2);  // immediate
    m.SetValue("RosterLimitList", 3);                      // 10 players
    ASSERT_TRUE(m.Save().done);
    m.Activate();
    // Position 3 stood for 10 players (3 plus 7), but the changed period count overrides that
    // choice with 12. The list then shows position 5, which is 12 minus 7.
    EXPECT_EQ(f.s.league.RulesRecord.ActiveRosterLimit, 12);
    EXPECT_EQ(m.Value("RosterLimitList"), 5);
    EXPECT_EQ(m.Value("PeriodList"), 0);
  }
}

TEST(RulesWindowModel, StoredValuesTheControlsCannotShow) {
  RulesFixture f;
  // Odd values fare differently on Save. MediaTimeouts and NeutralCourts show as off and are
  // rewritten as 0. The two lists show no selection, and the ticker box shows off, but all three
  // keep their stored 40, 77 and 9 as long as the user leaves them alone.
  f.WriteRules([](RulesRecord& r) {
    r.MediaTimeouts = 5;
    r.NeutralCourts = 7;
    r.FoulOutLimit = 40;        // an immediate list
    r.UniversalDurability = 77;  // a deferred list
    r.ScoreTicker = 9;          // a plain box
    r.PartialGameInjuries = 2;  // greyed
  });
  RulesWindowModel m(f.s);
  m.Activate();
  EXPECT_EQ(m.Value("AutomaticTimeoutsCheck"), 0);
  EXPECT_EQ(m.Value("NeutralCheck"), 0);
  EXPECT_EQ(m.Value("DqList"), -1);
  EXPECT_EQ(m.Value("UniversalDurabilityList"), -1);
  EXPECT_EQ(m.Value("TickerCheck"), 0);
  EXPECT_EQ(m.Value("TemporaryGameInjuriesCheck"), 2);
  ASSERT_TRUE(m.Save().done);
  const RulesRecord file = f.FileRules();
  EXPECT_EQ(file.MediaTimeouts, 0);
  EXPECT_EQ(file.NeutralCourts, 0);
  EXPECT_EQ(file.FoulOutLimit, 40);
  EXPECT_EQ(file.UniversalDurability, 77);
  EXPECT_EQ(file.ScoreTicker, 9);
  EXPECT_EQ(file.PartialGameInjuries, 2);

  // Once the user picks an entry it is stored.
  m.Activate();
  m.SetValue("UniversalDurabilityList", 3);
  m.SetValue("TickerCheck", 1);
  m.SetValue("TemporaryGameInjuriesCheck", 0);
  ASSERT_TRUE(m.Save().done);
  EXPECT_EQ(f.FileRules().UniversalDurability, 3);
  EXPECT_EQ(f.FileRules().ScoreTicker, 1);
  EXPECT_EQ(f.FileRules().PartialGameInjuries, 0);
}

TEST(RulesWindowModel, DefaultPlayTimeIsCheckedAsItIsTyped) {
  struct Case {
    int shotClock;
    const char* typed;
    const char* shown;
    const char* stored;
  };
  // The stored text is two characters wide, so an empty entry becomes two blanks and "abc" becomes
  // "ab". A negative number clears the box, yet a lone "-" stays, since more may be typed. "30" is
  // cut to a clock of 24, while a clock of 0 sets no limit and lets "99" stand. " 7" is shown as
  // typed but stored as "7 ".
  const Case cases[] = {
      {24, "-5", "", "  "},  {24, "-", "-", "- "}, {24, "30", "24", "24"}, {24, "24", "24", "24"},
      {0, "99", "99", "99"}, {24, " 7", " 7", "7 "}, {24, "abc", "abc", "ab"},
  };
  for (const Case& c : cases) {
    RulesFixture f;
    RulesWindowModel m(f.s);
    m.Activate();
    // Comes before the text, which is checked against the shot clock in force at the moment it is
    // typed.
    m.SetValue("ShotClockList", c.shotClock);
    m.SetText("ManualPlayEntryTimeText", c.typed);
    EXPECT_EQ(m.Text("ManualPlayEntryTimeText"), c.shown) << c.typed;
    ASSERT_TRUE(m.Save().done);
    EXPECT_EQ(f.FileRules().ManualEntryPlayTime, c.stored) << c.typed;
  }
  // A stored time above the shot clock is brought down when the window shows it.
  RulesFixture f;
  // Puts the 30 into the file without passing the text box's own check, so it is the activation
  // that has to bring it down.
  f.WriteRules([](RulesRecord& r) {
    r.ShotClockSeconds = 24;
    r.ManualEntryPlayTime = "30";
  });
  RulesWindowModel m(f.s);
  m.Activate();
  EXPECT_EQ(m.Text("ManualPlayEntryTimeText"), "24");
}

TEST(RulesWindowModel, UsageThresholdsReadFromZeroPercentInAPlayoffFolder) {
  for (const bool playoff : {false, true}) {
    RulesFixture f;
    if (playoff) f.WriteRules([](RulesRecord& r) { r.PlayoffMode = 1; });
    RulesWindowModel m(f.s);
    m.Activate();
    for (const char* list : {"SeasonUsageGamesList(1)", "SeasonUsageMinutesList(3)"}) {
      const auto& e = m.Entries(list);
      ASSERT_EQ(e.size(), 101u);
      const std::string what = std::string(list).find("Games") != std::string::npos ? "Games" : "Minutes";
      EXPECT_EQ(e.front(), std::string("Over ") + (playoff ? "0" : "100") + "% Of Real Life " + what);
      EXPECT_EQ(e.back(), std::string("Over ") + (playoff ? "100" : "200") + "% Of Real Life " + what);
    }
    // The stored byte is the list position in both kinds of folder and only the captions move.
    // Position 0 reads "Over 100%" in a regular folder and "Over 0%" in a playoff one.
    EXPECT_EQ(m.Value("SeasonUsageGamesList(1)"), f.s.league.RulesRecord.UsagePenaltyGames[0]);
  }
}

TEST(RulesWindowModel, TeamListsShowTheLeagueByCityAndStoreByTeamNumber) {
  RulesFixture f({.teams = 3});
  const char* cities[] = {"Bravo", "Alpha", "Charlie"};
  RecordFile teams(ResolveInFolder(f.league.folder, "ZOTEAMS"), TeamRecord::kFileLength);
  for (int t = 1; t <= 3; ++t) {
    TeamRecord& team = f.s.league.TeamTable[static_cast<std::size_t>(f.league.teams[static_cast<std::size_t>(t - 1)])];
    team.City = std::string(cities[t - 1]);
    // The city goes to the file as well as to the table in memory, so reading the teams again
    // would give the same names.
    teams.Write(f.league.teams[static_cast<std::size_t>(t - 1)], team);
  }
  // The checks below use these slots as literal indexes, so the test stops if the league was
  // numbered differently.
  ASSERT_EQ(f.league.teams, (std::vector<int>{1, 2, 13}));
  f.s.league.RulesRecord.FavoriteTeams.fill(0);
  // 255 marks a selected team and 0 one that is not selected.
  f.s.league.RulesRecord.FavoriteTeams[13] = 255;
  SaveRules(f.s.league);
  RulesWindowModel m(f.s);
  m.Activate();
  EXPECT_EQ(m.TeamCaptions(RulesTeamList::Favorites), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
  EXPECT_EQ(m.TeamCaptions(RulesTeamList::Pause), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
  EXPECT_FALSE(m.TeamSelected(RulesTeamList::Favorites, 0));
  EXPECT_TRUE(m.TeamSelected(RulesTeamList::Favorites, 2));

  // List position and team number differ here. Sorted by city, position 0 is Alpha in slot 2,
  // position 1 is Bravo in slot 1, and position 2 is Charlie in slot 13. The click must therefore
  // set slot 2 and leave slot 1 alone.
  m.ClickTeam(RulesTeamList::Favorites, 0, true);
  EXPECT_EQ(f.s.league.RulesRecord.FavoriteTeams[2], 255);
  EXPECT_EQ(f.s.league.RulesRecord.FavoriteTeams[1], 0);
  m.ClickTeam(RulesTeamList::Pause, 0, false);
  EXPECT_EQ(f.s.league.RulesRecord.PauseTeams[2], 0);
  EXPECT_EQ(f.s.league.RulesRecord.PauseTeams[1], 255);

  // The commands reach every slot, in use or not; Cancel puts the file's bytes back.
  m.ClearTeams(RulesTeamList::Pause);
  EXPECT_EQ(f.s.league.RulesRecord.PauseTeams[700], 0);
  m.SelectAllTeams(RulesTeamList::Favorites);
  EXPECT_EQ(f.s.league.RulesRecord.FavoriteTeams[700], 255);
  // Slot 0 stays out of Select All, although the unused slot 700 is included.
  EXPECT_EQ(f.s.league.RulesRecord.FavoriteTeams[0], 0);
  m.Cancel();
  EXPECT_EQ(f.s.league.RulesRecord.PauseTeams[700], 255);
  EXPECT_EQ(f.s.league.RulesRecord.FavoriteTeams[700], 0);
}

TEST(RulesWindowModel, AlternateRealityAndTheMixedEraWarning) {
  RulesFixture f;
  RulesWindowModel m(f.s);
  m.Activate();
  EXPECT_TRUE(m.Enabled("AlternateRealityCheck"));
  EXPECT_EQ(m.AlternateRealityCaption(), "Alternate Reality");
  EXPECT_FALSE(m.AlternateRealityModeShown());
  m.SetValue("AlternateRealityCheck", 1);
  EXPECT_TRUE(m.AlternateRealityModeShown());
  EXPECT_EQ(f.s.league.RulesRecord.AlternateReality, 1);
  EXPECT_FALSE(m.HistoricalEraShown());
  ASSERT_TRUE(m.Save().done);

  // One decided game anywhere, even in a slot not in use, and the box cannot change.
  f.s.league.TeamTable[700].Losses = 1;
  // A season that differs from the other teams' is what brings up the era warning. Both table
  // changes are made after the Save, because its re-read can replace teams in memory with those
  // from the file.
  f.s.league.TeamTable[static_cast<std::size_t>(f.league.teams[1])].SeasonYear = 1985;
  m.Activate();
  EXPECT_FALSE(m.Enabled("AlternateRealityCheck"));
  EXPECT_EQ(m.AlternateRealityCaption(), "Alternate Reality(N/A)");
  EXPECT_EQ(m.Value("AlternateRealityCheck"), 1);
  EXPECT_TRUE(m.AlternateRealityModeShown());

  EXPECT_TRUE(m.HistoricalEraShown());
  m.SetValue("GameEraList", 0);
  EXPECT_TRUE(m.GameEraRed());
  m.SetValue("GameEraList", 1);
  EXPECT_FALSE(m.GameEraRed());
  // Choosing an era removes the red, but the notice stays because the teams' seasons still differ.
  EXPECT_TRUE(m.HistoricalEraShown());
}

TEST(RulesWindowModel, OffensiveFoulBoxesFollowTheTeamFoulBox) {
  RulesFixture f;
  f.WriteRules([](RulesRecord& r) {
    r.OffensiveFoulTeamFoul = 1;
    r.OffensiveFoulShotBeforePenalty = 1;
    r.OffensiveFoulOnePlusOne = 1;
  });
  RulesWindowModel m(f.s);
  m.Activate();
  EXPECT_TRUE(m.Enabled("OneShotOnOffensiveFoulBeforePenalty"));
  EXPECT_EQ(m.Value("OnePlusOneAfterPenaltyONOffensiveFouls"), 1);
  // Clearing this box acts on two time scales: the two dependent fields go to 0 in the record at
  // once, while its own field keeps 1 until Save.
  m.SetValue("OffensiveFoulTeamFoulCheck", 0);
  EXPECT_FALSE(m.Enabled("OneShotOnOffensiveFoulBeforePenalty"));
  EXPECT_FALSE(m.Enabled("OnePlusOneAfterPenaltyONOffensiveFouls"));
  EXPECT_EQ(m.Value("OneShotOnOffensiveFoulBeforePenalty"), 0);
  EXPECT_EQ(f.s.league.RulesRecord.OffensiveFoulOnePlusOne, 0);
  EXPECT_EQ(f.s.league.RulesRecord.OffensiveFoulTeamFoul, 1);  // stored by Save only
  m.SetValue("OffensiveFoulTeamFoulCheck", 1);
  EXPECT_TRUE(m.Enabled("OnePlusOneAfterPenaltyONOffensiveFouls"));
  // Ticking the team foul box again enables its dependents but does not bring back their earlier
  // ticks.
  EXPECT_EQ(m.Value("OnePlusOneAfterPenaltyONOffensiveFouls"), 0);

  // A league whose team-foul rule is off shows both off and disabled from the start.
  f.WriteRules([](RulesRecord& r) {
    r.OffensiveFoulTeamFoul = 0;
    r.OffensiveFoulShotBeforePenalty = 1;
  });
  // Activation itself changes the record here: a dependent rule stored as 1 under a team foul rule
  // of 0 is set to 0 in memory.
  m.Activate();
  EXPECT_FALSE(m.Enabled("OneShotOnOffensiveFoulBeforePenalty"));
  EXPECT_EQ(f.s.league.RulesRecord.OffensiveFoulShotBeforePenalty, 0);
}

TEST(RulesWindowModel, ImmediateControlsStoreTheirEncodingAtOnce) {
  struct Case {
    const char* control;
    int value;
    std::uint8_t RulesRecord::*field;
    int stored;
  };
  const Case cases[] = {
      {"PeriodList", 0, &RulesRecord::PeriodsPerGame, 2},
      {"MinuteList", 9, &RulesRecord::MinutesPerPeriod, 10},
      {"OverTimeList", 0, &RulesRecord::OvertimeMinutes, 1},
      {"ShotClockResetList", 14, &RulesRecord::ShotClockReset, 14},
      {"InjuryOption", 2, &RulesRecord::InjuryMode, 2},
      {"TechnicalPFCheck", 1, &RulesRecord::TechnicalIsPersonalFoul, 2},
      {"TechnicalPFCheck", 0, &RulesRecord::TechnicalIsPersonalFoul, 1},
      {"TechnicalFTslist", 0, &RulesRecord::TechnicalFreeThrows, 1},
      {"DqList", 0, &RulesRecord::FoulOutLimit, 0},
      {"GameEraList", 4, &RulesRecord::GameEra, 4},
  };
  for (const Case& c : cases) {
    RulesFixture f;
    RulesWindowModel m(f.s);
    m.Activate();
    // 99 is none of the expected results, so a control that stored nothing would fail. Without it,
    // the DqList row, which expects 0, could pass on a field that was 0 already.
    f.s.league.RulesRecord.*c.field = 99;
    m.SetValue(c.control, c.value);
    EXPECT_EQ(f.s.league.RulesRecord.*c.field, c.stored) << c.control;
  }
  // Deferred ones wait for Save.
  RulesFixture f;
  RulesWindowModel m(f.s);
  m.Activate();
  m.SetValue("IllegalDefenseList", 0);
  m.SetValue("StandingsOption", 1 - m.Value("StandingsOption"));
  EXPECT_NE(f.s.league.RulesRecord.IllegalDefense, 0);
}

TEST(RulesWindowModel, EncyclopediaChoiceLetsTheFrontPageRepaintOnlyWhenItChanges) {
  RulesFixture f;
  f.s.settings.SettingsRecord.CurrentEncyclopedia = 1;
  RulesWindowModel m(f.s);
  m.Activate();
  EXPECT_EQ(m.Value("EncyclopediaList"), f.s.league.RulesRecord.EncyclopediaChoice - 1);
  // Set by hand as a marker. A Save with the same encyclopedia leaves it at 1, and one with a new
  // choice resets it to 0.
  f.s.app.SkipNewsPaint = 1;
  ASSERT_TRUE(m.Save().done);
  EXPECT_EQ(f.s.app.SkipNewsPaint, 1);
  m.Activate();
  m.SetValue("EncyclopediaList", 4);
  ASSERT_TRUE(m.Save().done);
  EXPECT_EQ(f.s.app.SkipNewsPaint, 0);
  EXPECT_EQ(f.s.settings.SettingsRecord.CurrentEncyclopedia, 5);
  EXPECT_EQ(f.FileRules().EncyclopediaChoice, 5);
}

TEST(RulesWindowModel, PhotoBoxGivesTheLeagueItsOwnPhotoFolder) {
  RulesFixture f;
  CreateDataFolders(f.s.settings);
  // The league's folder named Beta.
  const fs::path beta = test::FreshFolder("beta") / "Beta";
  // The photo folder takes its name from the last part of the league's path, so the folder is
  // moved to give that part a known name.
  fs::rename(f.league.folder, beta);
  // The session has to follow the move, or Save would look for the old path. The fixture's own
  // league.folder still names the old place, so FileRules and RulesBytes cannot be used after
  // this.
  f.s.league.LeagueFolder = beta.string() + "/";
  RulesWindowModel m(f.s);
  m.Activate();
  m.SetValue("PrivateLeaguePhotoFolderCheck", 1);
  ASSERT_TRUE(m.Save().done);
  const std::string photos = PlayerPhotosFolder();
  EXPECT_EQ(f.s.settings.PhotoFolder, photos + "Beta/");
  EXPECT_TRUE(fs::is_directory(photos + "Beta"));
  m.Activate();
  m.SetValue("PrivateLeaguePhotoFolderCheck", 0);
  ASSERT_TRUE(m.Save().done);
  EXPECT_EQ(f.s.settings.PhotoFolder, photos);
}

TEST(RulesWindowModel, ReReadDuringAGameKeepsTheTeamOfASideInSlotOne) {
  for (const bool inGame : {false, true}) {
    RulesFixture f;
    f.s.league.TeamTable[1].City = "Elsewhere";  // another league's team standing in slot 1
    // Gives one side the team in slot 1, which is also a slot of the league's own table. Outside a
    // game, the re-read after Save puts the league's team back there; during a game, the side's
    // team has to survive it.
    f.s.SideTeams[2] = 1;
    f.s.game.GameSessionOpen = inGame;
    RulesWindowModel m(f.s);
    m.Activate();
    m.SetValue("ShotClockList", 0);
    ASSERT_TRUE(m.Save().done);
    EXPECT_EQ(f.s.league.RulesRecord.ShotClockSeconds, 0);
    // Compares two truths, so it checks both ways: the city must remain during a game and must be
    // gone otherwise.
    EXPECT_EQ(Trim(f.s.league.TeamTable[1].City) == "Elsewhere", inGame);
  }
}

TEST(RulesWindowModel, ARulesFileThatCannotBeWrittenIsToldAndTheChangesStayInMemory) {
  RulesFixture f;
  RulesWindowModel m(f.s);
  m.Activate();
  const fs::path file = ResolveInFolder(f.league.folder, "ZORULES");
  const std::string before = f.RulesBytes();
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  m.SetValue("TimeoutList", 2);
  const RulesOutcome out = m.Save();
  // Tried while the file is still read-only. Both results are kept in variables and checked only
  // after the permission is back.
  const bool logo = m.AssignLogo("x.jpg").done;
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(logo);
  EXPECT_FALSE(out.done);
  EXPECT_NE(out.message.find("The rules could not be saved"), std::string::npos) << out.message;
  // The failed Save had already moved the deferred choice into the record, and it stays there
  // while the file keeps its old bytes.
  EXPECT_EQ(f.s.league.RulesRecord.RegulationTimeouts, 2);
  EXPECT_EQ(f.RulesBytes(), before);
}

}  // namespace
}  // namespace zo
