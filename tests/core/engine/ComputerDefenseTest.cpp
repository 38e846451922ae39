#include "engine/ComputerDefense.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PickerFixture.h"
#include "session/GameAccess.h"
#include "engine/LateGameFouling.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// The visitor (side 1, team 1) is on defense and decides; its opponent is team 2.
class ComputerDefenseTest : public PickerFixture {
 public:
  void SetUp() override {
    PickerFixture::SetUp();
    s->game.PromptedSide = kDefense;
    s->game.GameStarted = true;
    s->game.QuickPlayMode = 1;
  }
  GamePlanRecord& Plan() { return s->league.GamePlans[1]; }
  void Sliders(int level) {
    for (auto& slider : Plan().StrategySliders) slider.fill(static_cast<std::uint8_t>(level));
  }
  GamePlayer& Opponent(int slot) { return s->game.Player(kOffense, slot); }
  // His coverages as decided, and their standing copies the same (a shown game puts those back
  // after every play).
  void ExpectCoverages(int slot, std::array<int, 6> expected, const char* what) {
    const GamePlayer& o = Opponent(slot);
    const std::array<int, 6> actual{o.InsideCoverages,   o.OutsideCoverages,   o.ThreeCoverages,
                                    o.InsideDoubleTeams, o.OutsideDoubleTeams, o.ThreeDoubleTeams};
    const std::array<int, 6> standing{o.BaseInsideCoverages,   o.BaseOutsideCoverages,   o.BaseThreeCoverages,
                                      o.BaseInsideDoubleTeams, o.BaseOutsideDoubleTeams, o.BaseThreeDoubleTeams};
    EXPECT_EQ(actual, expected) << what << ", slot " << slot;
    EXPECT_EQ(standing, expected) << what << ", slot " << slot << ", standing";
  }
};

TEST_F(ComputerDefenseTest, APlanAgainstThisOpponentPrescribesEachPlayersCoverage) {
  Plan().OpponentTeams = {5, 2, 2, 0, 0, 0, 0, 0, 0, 0};  // plans 2 and 3: the lower one counts
  const auto set = [&](GamePlanRecord::PerSlotPerPlan& field, int slot, int value) {
    field[static_cast<std::size_t>(slot - 1)][2] = static_cast<std::uint8_t>(value);
  };
  set(Plan().UsageLevels, 1, 3);  // 100%
  set(Plan().DoubleTeamInside, 1, 1);
  set(Plan().CoverageInside, 1, 5);
  set(Plan().CoverageOutside, 1, 2);
  set(Plan().CoverageThree, 1, 1);
  set(Plan().UsageLevels, 2, 0);  // 25%
  for (auto* field : {&Plan().CoverageInside, &Plan().CoverageOutside, &Plan().CoverageThree}) set(*field, 2, 4);
  set(Plan().CoverageInside, 3, 3);  // 0 entries elsewhere keep "Normal"
  rng->N(100, 100).N(100, 100).N(100, 100).N(100, 100).N(100, 100).N(100, 100);
  rng->N(1, 100).N(1, 100).N(1, 100).N(25, 100).N(26, 100).N(25, 100);
  rng->ThenAlways(0.5f);
  Opponent(4).InsideCoverages = 6;  // cleared to "Normal" first
  SetComputerDefense(*s);
  EXPECT_EQ(s->game.GamePlanIndex, 2);
  ExpectCoverages(1, {5, 2, 1, 1, 0, 0}, "100% usage");
  ExpectCoverages(2, {4, 3, 4, 0, 0, 0}, "25% usage");
  ExpectCoverages(4, {3, 3, 3, 0, 0, 0}, "no entries");
  EXPECT_EQ(s->game.CurrentSide, kDefense);
}

TEST_F(ComputerDefenseTest, SlidersAtZeroLeaveEveryoneNormalAndTheDefenseInMan) {
  s->league.RulesRecord.ZoneLegal = 0;
  rng->ThenAlways(0.0f);  // every draw its lowest
  SetComputerDefense(*s);
  for (int slot = 1; slot <= 30; ++slot) ExpectCoverages(slot, {3, 3, 3, 0, 0, 0}, "sliders 0");
  const GameSide& d = Defense();
  EXPECT_EQ(d.DefensePressures, 0);
  EXPECT_EQ(d.DefenseTypes, 0);
  EXPECT_EQ(d.HelpDefenses, 0);  // before the last period: normal help
  EXPECT_EQ(d.OffenseCrashBoards, 1);  // a low slider crashes the boards
}

TEST_F(ComputerDefenseTest, SlidersAtFourLateInTheGame) {
  struct Case {
    const char* teamType;
    int zone;
  };
  for (const Case c : {Case{"P", 0}, Case{"C", 2}}) {
    SetUp();
    Sliders(4);
    s->league.RulesRecord.ZoneLegal = 1;
    s->game.Period = 4;
    s->game.GameClock = 100;
    Player(kOffense, 1).ThreeRating = 1;  // inside 6, outside 5, three 1
    s->league.TeamTable[1].TeamType = c.teamType;
    rng->ThenAlways(0.0f);
    SetComputerDefense(*s);
    // Good shooters doubled and denied (deny after tight), a non-shooter left open.
    ExpectCoverages(1, {5, 5, 1, 1, 1, 0}, c.teamType);
    const GameSide& d = Defense();
    EXPECT_EQ(d.OffenseCrashBoards, 0) << c.teamType;
    EXPECT_EQ(d.DefenseCrashBoards, 0) << c.teamType;
    EXPECT_EQ(d.HelpDefenses, 3) << c.teamType;     // strong inside help
    EXPECT_EQ(d.DefensePressures, 1) << c.teamType;  // a halfcourt trap
    EXPECT_EQ(d.DefenseTypes, c.zone) << c.teamType;  // only a college team keeps its zone
  }
}

// The rating tests at the edge of their draws' reach, every draw its lowest: a good shooter's
// test passes from 5 up, a poor shooter's from 2 down, and a double team's from 5 up.
TEST_F(ComputerDefenseTest, TheRatingTestsAtTheEdgeOfTheirDraws) {
  struct Case {
    int rating;
    std::array<int, 6> expected;
  };
  const Case cases[] = {{5, {5, 5, 5, 1, 1, 1}},  // good: deny (after tight), doubled
                        {4, {3, 3, 3, 0, 0, 0}},  // neither good nor poor
                        {3, {3, 3, 3, 0, 0, 0}},
                        {2, {1, 1, 1, 0, 0, 0}},  // poor: off (after loose)
                        {0, {1, 1, 1, 0, 0, 0}}};
  Sliders(4);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    PlayerRecord& player = Player(kOffense, static_cast<int>(k) + 1);
    player.InsideRating = player.OutsideRating = player.ThreeRating = static_cast<std::uint8_t>(cases[k].rating);
  }
  rng->ThenAlways(0.0f);
  SetComputerDefense(*s);
  for (std::size_t k = 0; k < std::size(cases); ++k)
    ExpectCoverages(static_cast<int>(k) + 1, cases[k].expected, ("ratings " + std::to_string(cases[k].rating)).c_str());
}

// Each pair of rules runs in the order a draw picks: the rule run second has the last word, and
// the first one's code stays when the second is gated off. Slot 1's draws are scripted; the rest
// of the game's draws are their highest (every later gate fails).
TEST_F(ComputerDefenseTest, TheDrawnOrderOfEachPairOfRules) {
  struct Case {
    const char* what;
    int rating;         // all three shooting ratings
    int tightFirst;     // the coin: 1 tight coverage's rule first, 2 denial's
    int looseOrder;     // 1 loose coverage's rule first, 2 none's first, 3-4 neither (college)
    bool secondPasses;  // the pair's second rule passes its gate
    bool college;
    int expected;       // the three coverages
  };
  const Case cases[] = {{"a good shooter, tight then deny", 6, 1, 2, true, false, 5},
                        {"a good shooter, deny then tight", 6, 2, 1, true, false, 4},
                        {"a good shooter, tight alone", 6, 1, 1, false, false, 4},
                        {"a good shooter, deny alone", 6, 2, 2, false, false, 5},
                        {"a poor shooter, loose then none", 1, 1, 1, true, false, 1},
                        {"a poor shooter, none then loose", 1, 2, 2, true, false, 2},
                        {"a poor shooter, loose alone", 1, 2, 1, false, false, 2},
                        {"a poor shooter, none alone", 1, 1, 2, false, false, 1},
                        {"a poor shooter of a college, neither", 1, 1, 3, true, true, 3}};
  for (const Case& c : cases) {
    SetUp();
    Sliders(4);  // a gate passes on a draw of 1..3 of 4
    s->league.TeamTable[1].TeamType = c.college ? "C" : "P";
    PlayerRecord& player = Player(kOffense, 1);
    player.InsideRating = player.OutsideRating = player.ThreeRating = static_cast<std::uint8_t>(c.rating);
    const bool good = c.rating > 4;
    rng->N(4, 4).N(3, 3).N(70, 70);  // no double team
    // A pair's rules: passed with three rating draws each (drawn for a rating no draw can
    // change too), or gated off.
    const auto pair = [&](bool applies, int range) {
      for (const bool passes : {applies, applies && c.secondPasses})
        if (passes) rng->N(1, 4).N(1, range).N(1, range).N(1, range);
        else rng->N(4, 4);
    };
    rng->N(c.tightFirst, 2);
    pair(good, 5);
    rng->N(c.looseOrder, c.college ? 4 : 2);
    if (c.looseOrder <= 2) pair(!good, 3);
    rng->ThenAlways(0.999f);
    SetComputerDefense(*s);
    ExpectCoverages(1, {c.expected, c.expected, c.expected, 0, 0, 0}, c.what);
  }
}

TEST_F(ComputerDefenseTest, AHumanSidesCoveragesOnlyBeforeTheTipOffOrWhenForced) {
  Sliders(4);
  Defense().CoachTypes = "H";
  Defense().HelpDefenses = 2;
  Defense().DefensePressures = 4;

  // Under way, not forced: the human's settings stay and nothing is drawn.
  Opponent(1).InsideCoverages = 6;
  Opponent(1).BaseInsideCoverages = 6;
  SetComputerDefense(*s);
  EXPECT_EQ(Opponent(1).InsideCoverages, 6);
  EXPECT_EQ(Opponent(1).BaseInsideCoverages, 6);
  EXPECT_EQ(rng->Drawn(), 0);

  // Before the tip-off the computer sets the coverages, and the permission ends with the call.
  s->game.GameStarted = false;
  rng->ThenAlways(0.0f);
  SetComputerDefense(*s);
  EXPECT_EQ(Opponent(1).InsideCoverages, 5);
  EXPECT_EQ(s->game.ForceComputerDefense, 0);
  EXPECT_EQ(Defense().HelpDefenses, 2);  // the human's own settings stay
  EXPECT_EQ(Defense().DefensePressures, 4);
  s->game.GameStarted = true;
  Opponent(1).InsideCoverages = 6;
  SetComputerDefense(*s);
  EXPECT_EQ(Opponent(1).InsideCoverages, 6);

  // The strategy window's button forces it and clears the flag itself.
  s->game.ForceComputerDefense = 1;
  SetComputerDefense(*s);
  EXPECT_EQ(Opponent(1).InsideCoverages, 5);
  EXPECT_EQ(Opponent(1).BaseInsideCoverages, 5);
  EXPECT_EQ(s->game.ForceComputerDefense, 1);
  EXPECT_EQ(Defense().HelpDefenses, 2);
}

TEST_F(ComputerDefenseTest, TheLateFoulNearTheEndOfACloseGame) {
  struct Case {
    const char* what;
    int margin, clock, shotClock, period;
    std::function<void(ScriptedRandom&)> draws;
    int choice;
  };
  const Case cases[] = {
      {"down 3, 50 seconds: more than a shot clock left", -3, 500, 24, 4, [](ScriptedRandom& r) { r.N(5, 10); }, 0},
      {"down 3, 20 seconds", -3, 200, 24, 4, [](ScriptedRandom& r) { r.N(100, 100).N(3, 5).N(5, 10); }, 1},
      {"leading", 3, 200, 24, 4, [](ScriptedRandom& r) { r.N(5, 10); }, 0},
      {"tied", 0, 200, 24, 4, [](ScriptedRandom& r) { r.N(5, 10); }, 0},
      {"third period", -3, 200, 24, 3, [](ScriptedRandom& r) { r.N(5, 10); }, 0},
      {"down 13", -13, 200, 24, 4, [](ScriptedRandom& r) { r.N(5, 10); }, 0},
      {"down 10 with 15 seconds: hopeless", -10, 150, 24, 4,
       [](ScriptedRandom& r) { r.N(100, 100).N(3, 5).N(5, 10); }, 0},
      {"no shot clock, down 1: the poor shooter", -1, 450, 0, 4,
       [](ScriptedRandom& r) { r.N(1, 100).N(1, 5).U(0.5f).N(1, 100).N(180, 180).N(10, 10); }, 2},
      {"with a shot clock the poor shooter gives way to any shooter", -1, 200, 24, 4,
       [](ScriptedRandom& r) { r.N(1, 100).N(1, 5).U(0.5f).N(1, 100).N(1, 180).N(5, 10); }, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    s->game.CurrentSide = kDefense;
    s->game.Period = static_cast<std::int16_t>(c.period);
    s->game.GameClock = static_cast<std::int16_t>(c.clock);
    s->league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClock);
    Defense().GameScores = static_cast<std::int16_t>(80 + c.margin);
    Offense().GameScores = 80;
    Defense().StealFoulFlags = 1;
    s->game.PoorShooterSlot = 4;
    Player(kOffense, 4).Stats[0].FreeThrowsAttempted = 100;
    Player(kOffense, 4).Stats[0].FreeThrowsMade = 50;
    c.draws(*rng);
    DecideLateGameFoul(*s);
    rng->ExpectAllUsed();
    EXPECT_EQ(Defense().QuickFoulChoices, c.choice) << c.what;
    EXPECT_EQ(Defense().StealFoulFlags, 0) << c.what;
    EXPECT_EQ(s->game.ScoreMargin, c.margin) << c.what;
  }

  // A human defense is left to its coach.
  SetUp();
  s->game.CurrentSide = kDefense;
  Defense().CoachTypes = "H";
  Defense().QuickFoulChoices = 1;
  DecideLateGameFoul(*s);
  EXPECT_EQ(Defense().QuickFoulChoices, 1);
}

// The seeded stream is held in locals for the call's draws: the defense it decides, and the
// stream it leaves, are those of the same draws made through the source one by one.
TEST(ComputerDefenseOnTheSeededStream, DecidesAsTheSourcesOwnDrawsDo) {
  // The seeded stream's draws, made through the virtual draw of a source that is not seeded.
  struct OneByOne final : RandomSource {
    explicit OneByOne(std::uint64_t seed) : inner(seed) {}
    float DrawUniform() override { return inner.Next(); }
    SeededRandom inner;
  };
  struct Setting {
    const char* what;
    int sliders;
    bool college, plan, human;
  };
  const Setting settings[] = {{"low sliders", 1, false, false, false},     {"middle sliders", 2, false, false, false},
                              {"high sliders", 4, false, false, false},    {"a college team", 3, true, false, false},
                              {"a plan against the opponent", 2, false, true, false},
                              {"a human side's coverages before the game", 3, false, false, true}};
  for (const Setting& setting : settings)
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(setting.what);
      SCOPED_TRACE(seed);
      auto decide = [&](std::unique_ptr<RandomSource> rng) {
        auto s = MakeTestGame();
        Game& g = s->game;
        g.PromptedSide = 1;
        g.QuickPlayMode = 1;
        g.GameStarted = !setting.human;
        g.Period = 4;
        g.GameClock = 900;
        g.Side(1).CoachTypes = setting.human ? "H" : "C";
        g.Side(2).GameScores = 9;
        if (setting.college) SideTeam(*s, 1).TeamType = "C";
        s->league.GamePlans.resize(10);
        GamePlanRecord& plan = s->league.GamePlans[static_cast<std::size_t>(s->SideTeams[1])];
        for (auto& slider : plan.StrategySliders) slider.fill(static_cast<std::uint8_t>(setting.sliders));
        if (setting.plan) {
          plan.OpponentTeams[0] = static_cast<std::int16_t>(s->SideTeams[2]);
          for (std::size_t slot = 0; slot < 30; ++slot) {
            plan.UsageLevels[slot][1] = static_cast<std::uint8_t>(slot % 4);
            plan.DoubleTeamOutside[slot][1] = static_cast<std::uint8_t>(slot % 2);
            plan.CoverageThree[slot][1] = static_cast<std::uint8_t>(slot % 7);
          }
        }
        s->random = std::move(rng);
        SetComputerDefense(*s);
        std::vector<int> decided;
        for (int slot = 1; slot <= 30; ++slot) {
          const GamePlayer& him = g.Player(2, slot);
          decided.insert(decided.end(), {him.InsideCoverages, him.OutsideCoverages, him.ThreeCoverages,
                                         him.InsideDoubleTeams, him.OutsideDoubleTeams, him.ThreeDoubleTeams});
        }
        const GameSide& gs = g.Side(1);
        decided.insert(decided.end(), {gs.OffenseCrashBoards, gs.DefenseCrashBoards, gs.HelpDefenses,
                                       gs.DefensePressures, gs.DefenseTypes});
        decided.push_back(s->rng().RandomNumber(1 << 20));  // where the stream was left
        return decided;
      };
      const auto local = decide(std::make_unique<SeededRandom>(seed));
      const auto oneByOne = decide(std::make_unique<OneByOne>(seed));
      EXPECT_EQ(local, oneByOne);
    }
}

}  // namespace
}  // namespace zo::test
