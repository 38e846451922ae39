// Seeded whole games of three eras read as a fan holding the box score reads them
// (support/NarrationReading.h): every kind of stumble the reader knows must be absent, with
// the "Display Tenths" rule as each league has it and turned the other way. The reader's own
// cases show each kind on a few lines a fan would stop at, beside lines he would not.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/NarrationReading.h"

using namespace zo;
using namespace zo::test;

namespace {

struct Era {
  const char* name;
  TestLeagueOptions options;
  int tenths;  // -1: the league's own rule
  unsigned games;
};

const Era kEras[] = {
    {"1975", {.teams = 4, .college = false, .seasonYear = 1975}, -1, 100},
    {"2022", {.teams = 4, .college = false, .seasonYear = 2022}, -1, 100},
    {"college2015", {.teams = 4, .college = true, .seasonYear = 2015}, -1, 100},
    {"1975 with tenths", {.teams = 4, .college = false, .seasonYear = 1975}, 1, 30},
    {"2022 without tenths", {.teams = 4, .college = false, .seasonYear = 2022}, 0, 30},
};

// ---- the reader's cases ----

constexpr int kVisitor = 1, kHome = 2;

struct Plays {
  ReadingSetup setup{{"end of the 1st quarter", "the end of the first half", "end of the 3rd quarter", "Overtime!"},
                     {"Game Over"}};
  NarrationReader reader{setup, "case"};
  int elapsed = 0;

  // A play of the visitors (Chicago: Upton, Irwin and Coleman,C on the court, Coleman,D on the
  // bench) against the home side (Boston: Quinn, Norton), the score unchanged.
  static ReadPlay Play(std::initializer_list<const char*> lines, int period = 1, int clock = 3000) {
    ReadPlay play;
    play.period = period;
    play.clock = clock;
    play.offense = kVisitor;
    play.cities = {"", "Chicago", "Boston"};
    for (const char* line : lines) {
      play.lines.emplace_back(line);
      play.codes.push_back(0);
    }
    const auto add = [&play](int side, const char* shortName, const char* last, bool onCourt) {
      ReadPlayer p;
      p.side = side;
      p.shortName = shortName;
      p.firstName = "Sam";
      p.lastName = last;
      p.onCourt = onCourt;
      play.players.push_back(p);
    };
    add(kVisitor, "Upton", "Upton", true);
    add(kVisitor, "Irwin", "Irwin", true);
    add(kVisitor, "Coleman,C", "Coleman", true);
    add(kVisitor, "Coleman,D", "Coleman", false);
    add(kHome, "Quinn", "Quinn", true);
    add(kHome, "Norton", "Norton", true);
    play.scoreBefore = play.scoreAfter = {0, 50, 29};
    return play;
  }
  static ReadPlayer& Player(ReadPlay& play, const std::string& name) {
    for (ReadPlayer& p : play.players)
      if (p.shortName == name) return p;
    return play.players.front();
  }

  int Read(ReadPlay play, Stumble kind) {
    play.elapsed = elapsed;
    elapsed += play.playTime;
    const int before = reader.counts()[kind];
    reader.Read(play);
    return reader.counts()[kind] - before;
  }
};

}  // namespace

TEST(FanReading, SeededGamesOfThreeErasReadWithoutAStumble) {
  std::array<int, kStumbleKinds> totals{};
  std::array<std::string, kStumbleKinds> examples{};
  for (const Era& era : kEras) {
    // Two pairings, so each side meets more than one roster's names.
    for (int pairing = 0; pairing < 2; ++pairing) {
      HeadlessGames league(era.options, pairing, pairing + 2);
      if (era.tenths >= 0) league.session().league.RulesRecord.DisplayTenths = static_cast<std::uint8_t>(era.tenths);
      const ReadingSetup setup = ReadingSetupOf(league.session());
      for (unsigned seed = 1; seed <= era.games / 2; ++seed) {
        NarrationReader reader(setup, std::string(era.name) + " teams " + std::to_string(pairing) + "-" +
                                          std::to_string(pairing + 2) + " seed " + std::to_string(seed));
        const HeadlessGameResult r = PlayAndRead(league, seed, reader);
        ASSERT_EQ(r.exit, DriverExit::GameOver) << era.name << " seed " << seed;
        for (int k = 0; k < kStumbleKinds; ++k) {
          totals[static_cast<std::size_t>(k)] += reader.counts()[static_cast<std::size_t>(k)];
          if (examples[static_cast<std::size_t>(k)].size() < 3000)
            examples[static_cast<std::size_t>(k)] += reader.examples()[static_cast<std::size_t>(k)];
        }
      }
    }
  }
  for (int k = 0; k < kStumbleKinds; ++k) {
    const Stumble kind = static_cast<Stumble>(k);
    std::printf("%-44s %d%s\n", StumbleName(kind), totals[static_cast<std::size_t>(k)],
                StumblePrescribed(kind) ? "  (as written)" : "");
    if (!StumblePrescribed(kind)) {
      EXPECT_EQ(totals[static_cast<std::size_t>(k)], 0) << StumbleName(kind) << ", first:\n" << examples[static_cast<std::size_t>(k)];
    }
  }
}

// The clock: a period over with no end line, or with its last seconds untold; a play after the
// end line; a game over with no "Game Over"; a drought counted from the wrong moment.
TEST(FanReading, TheReaderFindsTheClocksStumbles) {
  {
    Plays p;
    EXPECT_EQ(p.Read(Plays::Play({"Upton outside"}), kUntoldPeriodEnd), 0);
    EXPECT_EQ(p.Read(Plays::Play({"Quinn outside"}, 2, 7200), kUntoldPeriodEnd), 1);
  }
  {
    Plays p;
    EXPECT_EQ(p.Read(Plays::Play({"Upton outside", "end of the 1st quarter", "..", "Chicago 50 Boston 29"}, 1, 80),
                     kUntoldPeriodEnd), 0);
    EXPECT_EQ(p.Read(Plays::Play({"Quinn outside"}, 2, 7200), kUntoldPeriodEnd), 0);
    // A play that tells nothing before the end line took 20 seconds untold.
    EXPECT_EQ(p.Read(Plays::Play({"the end of the first half", "..", "Chicago 50 Boston 29"}, 2, 200), kUntoldPeriodEnd), 1);
  }
  {
    Plays p;
    EXPECT_EQ(p.Read(Plays::Play({"the end of the first half", "..", "they can't get a shot off"}, 2, 0), kToldAfterPeriodEnd), 1);
    EXPECT_EQ(p.Read(Plays::Play({"Quinn sets up the offense"}, 2, 0), kToldAfterPeriodEnd), 1);
    EXPECT_EQ(p.Read(Plays::Play({"on the court to start the third quarter.."}, 3, 7200), kToldAfterPeriodEnd), 0);
  }
  for (const bool told : {false, true}) {
    Plays p;
    p.Read(told ? Plays::Play({"Upton outside", "Game Over"}, 4, 0) : Plays::Play({"Upton outside"}, 4, 0), kNoGameOver);
    const int before = p.reader.counts()[kNoGameOver];
    p.reader.EndGame(true);
    EXPECT_EQ(p.reader.counts()[kNoGameOver] - before, told ? 0 : 1);
  }
  // Chicago scores on a play that ends 2:16 before the remark; the count that has the next
  // play's 24 seconds in it says 2:40.
  for (const auto& [remark, faults] : {std::pair{"2:40 scoring drought for Chicago", 1}, {"Chicago hasn't scored in 2:16", 0}}) {
    Plays p;
    ReadPlay basket = Plays::Play({"Upton lays it up and in (2)"});
    basket.scoreAfter[kVisitor] = 52;
    basket.playTime = 100;
    p.Read(basket, kDroughtMiscounted);
    ReadPlay gap = Plays::Play({"Quinn outside"});
    gap.scoreBefore = gap.scoreAfter = {0, 52, 29};
    gap.playTime = 1360;
    p.Read(gap, kDroughtMiscounted);
    ReadPlay now = Plays::Play({remark});
    now.scoreBefore = now.scoreAfter = {0, 52, 29};
    EXPECT_EQ(p.Read(now, kDroughtMiscounted), faults) << remark;
  }
}

// Who did what: the offensive foul's fouler, the assist's passer, the fouled and the fouler, the
// passes, the man with the ball, the name forms.
TEST(FanReading, TheReaderFindsWhoTheLinesGetWrong) {
  struct Case {
    Stumble kind;
    std::vector<const char*> lines;
    const char* foul;    // the player charged with a foul, or nullptr
    const char* assist;  // the player credited with an assist, or nullptr
    int faults;
  };
  const Case cases[] = {
      {kUnnamedOffensiveFoul, {"Upton drives", "Quinn is knocked to the floor", "called for the offensive foul"}, "Upton", nullptr, 1},
      {kUnnamedOffensiveFoul, {"Upton drives", "there's a whistle", "called for the offensive foul"}, "Upton", nullptr, 0},
      {kUnnamedOffensiveFoul, {"Upton drives", "Quinn is knocked to the floor", "offensive foul on Upton"}, "Upton", nullptr, 0},
      {kAssistToUnnamed, {"Irwin drives", "pick and roll with Coleman,C", "lays it up", "and in (4)"}, nullptr, "Coleman,D", 1},
      {kAssistToUnnamed, {"Irwin lays it up and in (4)", "Coleman,D with the assist"}, nullptr, "Coleman,D", 0},
      {kFoulerDrawsFoul, {"Quinn was called for a foul", "Quinn draws his 2nd personal"}, "Quinn", nullptr, 1},
      {kFoulerDrawsFoul, {"Upton draws the foul on Quinn", "his 2nd personal"}, "Quinn", nullptr, 0},
      {kUntoldPass, {"Upton with the ball", "Irwin outside", "passes to Upton"}, nullptr, nullptr, 1},
      {kUntoldPass, {"Upton brings it up", "Irwin dribbles into the frontcourt"}, nullptr, nullptr, 1},
      {kUntoldPass, {"Upton with the ball", "to Irwin outside", "passes to Upton"}, nullptr, nullptr, 0},
      {kUntoldPass, {"Upton brings it up", "..", "Irwin outside"}, nullptr, nullptr, 0},
      {kArticleBeforeName, {"to Coleman,C around a Upton screen"}, nullptr, nullptr, 1},
      {kArticleBeforeName, {"to Irwin around an Coleman,C screen"}, nullptr, nullptr, 1},
      {kArticleBeforeName, {"to Coleman,C around an Upton screen"}, nullptr, nullptr, 0},
      {kNameFormsMixed, {"Coleman is knocked to the floor"}, nullptr, nullptr, 1},
      {kNameFormsMixed, {"Coleman,C is knocked to the floor", "stolen by Sam Coleman"}, nullptr, nullptr, 0},
      {kAmbiguousSurname, {"Upton passes to Coleman"}, nullptr, nullptr, 1},
      {kFirstNameBeforeShortName, {"Sam Coleman,C shoots"}, nullptr, nullptr, 1},
      {kTwoNamesBeforeScreen, {"Upton Irwin sets a screen for Coleman,C"}, nullptr, nullptr, 1},
  };
  for (const Case& c : cases) {
    Plays p;
    ReadPlay play = Plays::Play({});
    for (const char* line : c.lines) {
      play.lines.emplace_back(line);
      play.codes.push_back(0);
    }
    // Coleman,D on the court too: two Colemans of one side.
    if (c.kind == kAmbiguousSurname) Plays::Player(play, "Coleman,D").onCourt = true;
    if (c.foul) ++Plays::Player(play, c.foul).after.PersonalFouls;
    if (c.assist) ++Plays::Player(play, c.assist).after.Assists;
    EXPECT_EQ(p.Read(play, c.kind), c.faults) << StumbleName(c.kind) << ": " << c.lines.front();
  }
}

// Two men of one surname both called by it bare: a line naming it bare could be either of them
// while both are on the court, but not when his full name is told or the other sits. The
// narration can call them no other way (their records give no other name): counted, as written.
TEST(FanReading, TheReaderFindsASurnameTwoMenOnTheCourtAreBothCalled) {
  EXPECT_TRUE(StumblePrescribed(kBareNamesakes));
  struct Case {
    const char* line;
    bool namesakeOnCourt;
    int faults;
  };
  const Case cases[] = {
      {"Upton passes to Irwin", true, 1},
      {"Quinn steals it from Upton", true, 1},
      {"Quinn passes to Norton", true, 0},
      {"Sam Upton is fouled", true, 0},
      {"Upton passes to Irwin", false, 0},
  };
  for (const Case& c : cases) {
    Plays p;
    ReadPlay play = Plays::Play({c.line});
    ReadPlayer home = Plays::Player(play, "Quinn");
    home.shortName = home.lastName = "Upton";
    home.firstName = "Ty";
    home.onCourt = c.namesakeOnCourt;
    play.players.push_back(home);
    EXPECT_EQ(p.Read(play, kBareNamesakes), c.faults) << c.line << (c.namesakeOnCourt ? "" : ", the other on the bench");
    EXPECT_EQ(p.reader.counts()[kAmbiguousSurname], 0) << "the kind of an initial left out";
  }
}

// What the lines say: a missed shot waved off, a drive with no end, a line said twice, counts
// the box does not keep, the award said twice, a drive after an offensive foul's shot, a pick and
// roll that ends the play, the jumpers named twice, "a" before a vowel's number, a blank at an end.
TEST(FanReading, TheReaderFindsWhatTheLinesSayWrong) {
  struct Case {
    Stumble kind;
    std::vector<const char*> lines;
    std::vector<int> codes;  // the lines' event codes where they matter
    int faults;
  };
  const Case cases[] = {
      {kMissWavedOff, {"shoots from 15", "off the rim", "they are waving the shot off"}, {}, 1},
      {kMissWavedOff, {"shoots from 15", "good", "they are waving the shot off"}, {0, 2}, 0},
      {kDriveWithoutResult, {"Upton drives"}, {}, 1},
      {kDriveWithoutResult, {"Upton drives", "and kicks it back out"}, {}, 0},
      {kLineRepeated, {"Upton is dribbling out the clock", "..", "Upton is dribbling out the clock"}, {}, 1},
      {kLineRepeated, {"passes to Irwin outside", "Irwin outside"}, {}, 1},
      {kLineRepeated, {"Upton outside", "..", "..", "Upton drives"}, {}, 0},
      // Irwin has 2 points after the play: a free throw told as his third point is taken back.
      {kCountTakenBack, {"good (3)", "a lane violation is called on Upton"}, {1}, 1},
      {kCountTakenBack, {"good (2)"}, {1}, 0},
      {kCountTakenBack, {"Chicago is 3 for 6 from three"}, {}, 1},
      {kCountTakenBack, {"Chicago is 2 for 5 on threes", "2 threes for Upton"}, {}, 0},
      {kTwoAwards, {"Upton will shoot two", "Upton will shoot two"}, {}, 1},
      {kShotInOffensiveFoul, {"Upton with the layup", "good", "Upton drives", "offensive foul on Upton"}, {0, 2}, 1},
      {kPartnerNeverReached, {"Upton drives", "pick and roll with Irwin"}, {}, 1},
      {kTwoJumpAnnouncements, {"Upton and Quinn will jump", "Upton and Quinn will jump"}, {}, 1},
      {kAWithVowelNumber, {"Chicago with a 8 point lead"}, {}, 1},
      {kAWithVowelNumber, {"Chicago with an 8 point lead", "a 10 point lead"}, {}, 0},
      {kTrailingBlank, {"Upton outside "}, {}, 1},
  };
  for (const Case& c : cases) {
    Plays p;
    ReadPlay play = Plays::Play({});
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      play.lines.emplace_back(c.lines[i]);
      play.codes.push_back(i < c.codes.size() ? c.codes[i] : 0);
    }
    ReadPlayer& irwin = Plays::Player(play, "Irwin");
    irwin.before.FreeThrowsMade = 1;
    irwin.after.FreeThrowsMade = 2;
    ReadPlayer& upton = Plays::Player(play, "Upton");
    upton.before.ThreesMade = upton.after.ThreesMade = 2;
    upton.before.ThreesAttempted = upton.after.ThreesAttempted = 5;
    EXPECT_EQ(p.Read(play, c.kind), c.faults) << StumbleName(c.kind) << ": " << c.lines.back();
  }
  // The last line of one play said again as the first of the next.
  Plays p;
  p.Read(Plays::Play({"Upton outside", "Upton drives"}), kLineRepeated);
  EXPECT_EQ(p.Read(Plays::Play({"Upton drives", "pick and roll with Irwin"}), kLineRepeated), 1);
}

// The score said again with nothing scored since: the rules of the lead-in write it so, and the
// reader counts it without failing a reading; the break's summary says it where a broadcast does.
TEST(FanReading, TheReaderCountsAScoreSaidAgain) {
  Plays p;
  EXPECT_EQ(p.Read(Plays::Play({"Chicago 50 Boston 29", "Upton outside"}), kScoreRepeated), 0);
  EXPECT_EQ(p.Read(Plays::Play({"Wind Runners 50 Harbor Cats 29", "Quinn outside"}), kScoreRepeated), 1);
  EXPECT_EQ(p.Read(Plays::Play({"Upton outside", "end of the 1st quarter", "..", "Chicago 50 Boston 29"}), kScoreRepeated), 0);
  EXPECT_TRUE(StumblePrescribed(kScoreRepeated));
  EXPECT_FALSE(StumblePrescribed(kAssistToUnnamed));
}

// The ball from man to man: a pass untold within a play or from the play before while the ball
// stayed live, an assist beside a pick and roll that never names the passer, "he passes" of
// nobody, a basket with no shot, a shot told twice, the clock run down by two men in turn or by
// the side behind.
TEST(FanReading, TheReaderFollowsTheBall) {
  struct Case {
    Stumble kind;
    std::vector<const char*> before;  // the play before, when it matters ("" result: none)
    const char* beforeResult;
    std::vector<const char*> lines;
    std::vector<int> codes;
    const char* assist;  // the player credited with an assist, or nullptr
    const char* basket;  // the player credited with a field goal, or nullptr
    int faults;
  };
  const Case cases[] = {
      {kUntoldPass, {}, "", {"Upton outside", "Coleman,C sets a screen for Irwin", "Irwin with the jump shot"}, {}, nullptr, nullptr, 1},
      {kUntoldPass, {}, "", {"Upton outside", "Coleman,C sets a screen for Irwin", "Upton to Irwin", "Irwin with the jump shot"}, {}, nullptr, nullptr, 0},
      {kUntoldPass, {}, "", {"Upton outside", "to Irwin, who passes to Coleman,C", "Coleman,C shoots"}, {}, nullptr, nullptr, 0},
      {kUntoldPass, {}, "", {"Upton outside", "Irwin passes to Coleman,C"}, {}, nullptr, nullptr, 1},
      {kUntoldPass, {}, "", {"Upton is dribbling out the clock", "..", "Irwin outside"}, {}, nullptr, nullptr, 1},
      {kUntoldPass, {}, "", {"Upton drives", "and kicks it back out", "Irwin outside"}, {}, nullptr, nullptr, 0},
      {kUntoldPass, {"Upton brings it up"}, "MOVE-UP", {"Irwin outside"}, {}, nullptr, nullptr, 1},
      {kUntoldPass, {"Upton brings it up"}, "MOVE-UP", {"to Irwin outside"}, {}, nullptr, nullptr, 0},
      {kUntoldPass, {"Upton brings it up", "out of bounds"}, "OB", {"Irwin outside"}, {}, nullptr, nullptr, 0},
      {kAssistBesidePickAndRoll, {}, "", {"Irwin drives", "pick and roll with Coleman,C", "lays it up", "and in (4)", "Upton with the assist"}, {0, 0, 0, 2}, "Upton", "Irwin", 1},
      {kAssistBesidePickAndRoll, {}, "", {"Upton passes to Irwin", "Irwin drives", "pick and roll with Coleman,C", "lays it up", "and in (4)"}, {0, 0, 0, 0, 2}, "Upton", "Irwin", 0},
      {kAssistBesidePickAndRoll, {}, "", {"Irwin drives", "pick and roll with Coleman,C", "lays it up", "and in (4)"}, {0, 0, 0, 2}, "Coleman,C", "Irwin", 0},
      {kAssistBesidePickAndRoll, {}, "", {"Irwin lays it up and in (4)", "Upton with the assist"}, {2}, "Upton", "Irwin", 0},
      {kPasserUnnamed, {}, "", {"Chicago trying to beat the trap", "he swings it to Irwin"}, {}, nullptr, nullptr, 1},
      {kPasserUnnamed, {}, "", {"Upton brings it up", "he swings it to Irwin"}, {}, nullptr, nullptr, 0},
      {kBasketUntold, {}, "", {"Upton beyond the arc", "double teamed", "passes out of the double to Irwin"}, {}, nullptr, "Irwin", 1},
      {kBasketUntold, {}, "", {"Upton beyond the arc", "passes to Irwin", "Irwin shoots", "good (4)"}, {0, 0, 0, 2}, nullptr, "Irwin", 0},
      {kShotToldTwice, {}, "", {"Upton with the jump shot", "at the buzzer", "open jump shot", "no good"}, {0, 0, 0, 220}, nullptr, nullptr, 1},
      {kShotToldTwice, {}, "", {"Upton shoots the open jumper", "at the buzzer", "..", "no good", "Irwin with the rebound (3)", "Irwin shoots"}, {0, 0, 0, 220, 33}, nullptr, nullptr, 0},
      {kDribblersInTurn, {"Upton is dribbling out the clock", ".."}, "HOLD BALL", {"Irwin is dribbling out the clock", ".."}, {}, nullptr, nullptr, 1},
      {kDribblersInTurn, {"Upton is dribbling out the clock", ".."}, "HOLD BALL", {"to Irwin, who is dribbling out the clock", ".."}, {}, nullptr, nullptr, 0},
      {kDribblersInTurn, {"Upton is dribbling out the clock", "..", "Quinn fouled him"}, "F2", {"Irwin is dribbling out the clock"}, {}, nullptr, nullptr, 0},
      // Chicago leads 50 to 29.
      {kDribblingOutBehind, {}, "", {"Upton is dribbling out the clock"}, {}, nullptr, nullptr, 0},
      {kDribblingOutBehind, {}, "", {"Quinn is dribbling out the clock"}, {}, nullptr, nullptr, 1},
      {kDribblingOutBehind, {}, "", {"Boston will just hold the ball"}, {}, nullptr, nullptr, 1},
  };
  for (const Case& c : cases) {
    Plays p;
    const bool home = c.kind == kDribblingOutBehind && c.faults == 1;
    if (!c.before.empty()) {
      ReadPlay before = Plays::Play({});
      for (const char* line : c.before) {
        before.lines.emplace_back(line);
        before.codes.push_back(0);
      }
      before.result = c.beforeResult;
      p.Read(before, c.kind);
    }
    ReadPlay play = Plays::Play({});
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      play.lines.emplace_back(c.lines[i]);
      play.codes.push_back(i < c.codes.size() ? c.codes[i] : 0);
    }
    if (home) play.offense = kHome;
    if (c.assist) ++Plays::Player(play, c.assist).after.Assists;
    if (c.basket) ++Plays::Player(play, c.basket).after.FieldGoalsMade;
    EXPECT_EQ(p.Read(play, c.kind), c.faults) << StumbleName(c.kind) << ": " << c.lines.front();
  }
}

// A pass to a man told by his full name, whose first name is a team-mate's surname, goes to him.
TEST(FanReading, APassToAFullNameGoesToItsManNotToTheNamesakeOfHisFirstName) {
  struct Case {
    const char* pass;
    int faults;
  };
  for (const Case& c : {Case{"gets it to Sam Irwin beyond the arc", 0}, Case{"gets it to Sam beyond the arc", 1}}) {
    Plays p;
    ReadPlay play = Plays::Play({"Upton with the ball", c.pass, "Irwin fires a three"});
    ReadPlayer sam = Plays::Player(play, "Upton");
    sam.shortName = sam.lastName = "Sam";
    sam.firstName = "Lee";
    play.players.insert(play.players.begin(), sam);  // read before Irwin
    EXPECT_EQ(p.Read(play, kUntoldPass), c.faults) << c.pass;
  }
}

// A player hurt a second time in one period: the injury stoppages' own odds tell it so, and the
// reader counts it without failing a reading; another period starts the count again.
TEST(FanReading, TheReaderCountsAPlayerHurtAgain) {
  Plays p;
  EXPECT_EQ(p.Read(Plays::Play({"Sam Upton is hurt", "Injury timeout", "but he'll remain in the game"}), kHurtAgain), 0);
  EXPECT_EQ(p.Read(Plays::Play({"Upton outside"}), kHurtAgain), 0);
  EXPECT_EQ(p.Read(Plays::Play({"Sam Upton appears to be hurt", "Injury timeout"}), kHurtAgain), 1);
  EXPECT_EQ(p.Read(Plays::Play({"Sam Irwin is hurt", "Injury timeout"}), kHurtAgain), 0);
  EXPECT_EQ(p.Read(Plays::Play({"Sam Upton is hurt", "Injury timeout"}, 2, 7000), kHurtAgain), 0);
  EXPECT_TRUE(StumblePrescribed(kHurtAgain));
}
