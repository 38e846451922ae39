// What the dead-ball bench panel shows: when it may show, the grid's marks and substitutes, the
// shooter list, the strategy lists, the timeout focus, the fatigue warning and the period music.
#include "PlayChoiceFixture.h"

#include <filesystem>

#include "data/NumText.h"
#include "game/benchpanel/BenchPanel.h"

namespace zo::test {
namespace {

// A dead ball with side 1 to decide: everyone rested, healthy and without fouls, and nobody listed
// as a substitute. Each test then changes just what it is about. The display stream is separate
// from the game's own rng.
struct PanelFixture : ChoiceFixture {
  ScriptedRandom display;
  std::vector<int> bench;  // side 1's own players off the court, in roster order

  PanelFixture() {
    g.GameState = "DEADBALL-OFFENSE";
    g.PlayKind = "";
    g.PromptedSide = 1;
    g.GameMode = "L";
    RulesRecord& rules = s.league.RulesRecord;
    rules.FatiguePenalties = 1;
    rules.FoulOutLimit = 6;
    // Usage marks and zones are off by default, so neither shows up in tests about something else.
    rules.UsagePenalties = 0;
    rules.ZoneLegal = 0;
    rules.MinutesPerPeriod = 12;
    rules.PeriodsPerGame = 4;
    rules.OvertimeMinutes = 5;
    rules.ShotClockSeconds = 24;
    // Slots count from 1; slot 0 stands for no player.
    for (int slot = 1; slot < kGameSlots; ++slot) {
      PlayerRecord& p = SidePlayer(s, 1, slot);
      // An empty depth chart offers a player at no position, so a substitute appears only where a
      // test rates him.
      p.DepthChart = {};
      p.Stats[2].PersonalFouls = 0;
      p.InactiveStatus = 0;
      // The flag kept for the game is separate from the status in the player's record, so both are
      // cleared.
      InactiveFlag(s, 1, slot) = 0;
      g.Player(1, slot).PlayerEnergy = 100;
      g.Player(1, slot).InGameInjuries = 0;
      if (IsOwnPlayer(s, 1, slot) && !OnTheCourt(slot)) bench.push_back(slot);
    }
  }
  bool OnTheCourt(int slot) const {
    for (int position = 1; position <= 5; ++position)
      if (OnCourt(s, 1, position) == slot) return true;
    return false;
  }
  PlayerRecord& P(int slot) { return SidePlayer(s, 1, slot); }
  // Building the view also changes the game: it can clear the free throw substitute and the skip
  // flag, move CurrentSide and set inactive flags. Two calls in a row therefore need not see the
  // same state.
  BenchPanelView Build() { return BuildBenchPanel(s, display); }
  // Substitute k (1..5) of court position `row`.
  static int Sub(const BenchPanelView& v, int k, int row) {
    // The substitute number comes first here and the court position second, the reverse of Cell.
    return v.grid.substitutes[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)];
  }
  static const std::string& Cell(const BenchPanelView& v, int row, int column) {
    // Column 0 is the position and 1 and 2 are the energy and name of the man on court. Substitute
    // k has his energy in column 2k + 1 and his name in 2k + 2, so the second one's name is in
    // column 6.
    return v.grid.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
};

TEST(BuildBenchPanel, ShowsOnlyInDeadBallsOfTheDecidingSide) {
  struct Case {
    const char* state;
    const char* kind;
    int manual;
    bool shows;
  };
  const Case cases[] = {
      {"DEADBALL-OFFENSE", "", 0, true},  {"TIMEOUT", "", 0, true},
      {"OFFENSE", "", 0, false},          {"DEFENSE-CALL", "", 0, false},
      {"OFFREB", "", 0, false},           {"OFFENSE", "", 1, true},
      {"FREETHROW-WAIT", "SHOOT2", 0, false}, {"FREETHROW-SHOOT", "SHOOT3-2", 0, false},
      {"FREETHROW-WAIT", "SHOOT2", 1, true},  {"FREETHROW-WAIT", "SHOOT1", 0, true},
      {"FREETHROW-WAIT", "SHOOT2-1", 0, true},
  };
  // Before the first shot of a longer trip the panel stays away (SHOOT2, SHOOT3-2); with one shot
  // to go it shows (SHOOT1, SHOOT2-1). Manual entry shows it in states that otherwise would not.
  for (const Case& c : cases) {
    PanelFixture f;
    f.g.GameState = c.state;
    f.g.PlayKind = c.kind;
    f.g.ManualEntryMode = static_cast<std::int16_t>(c.manual);
    f.g.CurrentSide = 1;  // manual entry works on the caller's side
    // A marker: a panel that shows forgets the substitute shooter chosen earlier, and one that
    // does not show must leave him alone.
    f.g.FreeThrowSubstitute = 7;
    const BenchPanelView v = f.Build();
    EXPECT_EQ(v.shows, c.shows) << c.state << " " << c.kind << " " << c.manual;
    EXPECT_EQ(f.g.FreeThrowSubstitute, c.shows ? 0 : 7) << c.state << " " << c.kind;
  }
}

TEST(BuildBenchPanel, SkipOnceSkipsExactlyOneDisplay) {
  PanelFixture f;
  f.g.SkipBenchScreenOnce = 1;
  EXPECT_FALSE(f.Build().shows);
  // The flag is used up by the call that was skipped, so the next call shows the panel without any
  // reset from outside.
  EXPECT_EQ(f.g.SkipBenchScreenOnce, 0);
  EXPECT_TRUE(f.Build().shows);
}

TEST(BuildBenchPanel, ManualEntryKeepsTheCallersSideAndOffersTheDefense) {
  PanelFixture f;
  f.g.GameState = "OFFENSE";
  f.g.ManualEntryMode = 1;
  // The prompted side is still 1, so side 2 in the grid can only come from the caller.
  f.g.CurrentSide = 2;
  const BenchPanelView v = f.Build();
  ASSERT_TRUE(v.shows);
  EXPECT_EQ(v.grid.side, 2);
  EXPECT_EQ(f.g.CurrentSide, 2);
  EXPECT_TRUE(v.defenseBenchOffered);

  PanelFixture plain;
  // Outside manual entry the caller's side is overwritten with the prompted one, which the check
  // on CurrentSide shows.
  plain.g.CurrentSide = 2;
  const BenchPanelView offense = plain.Build();
  EXPECT_EQ(offense.grid.side, 1);  // the prompted side
  EXPECT_EQ(plain.g.CurrentSide, 1);
  EXPECT_FALSE(offense.defenseBenchOffered);
  plain.g.PromptedSide = 2;
  EXPECT_TRUE(plain.Build().defenseBenchOffered);
  // With no side prompted there is nobody to show a bench for.
  plain.g.PromptedSide = 0;
  EXPECT_FALSE(plain.Build().shows);
}

TEST(BuildBenchPanel, TheHostLeavesTheClientsDecisionToTheClient) {
  PanelFixture host;
  host.g.InternetHost = true;
  host.g.RemoteHostSide = 1;
  host.g.RemoteClientSide = 2;
  // The decision belongs to the client, so the host shows nothing itself and reports through
  // clientBenchDue that the client's panel is due.
  host.g.PromptedSide = 2;
  BenchPanelView v = host.Build();
  EXPECT_FALSE(v.shows);
  EXPECT_TRUE(v.clientBenchDue);
  host.g.PromptedSide = 1;
  v = host.Build();
  EXPECT_TRUE(v.shows);
  EXPECT_FALSE(v.clientBenchDue);

  PanelFixture client;
  client.g.InternetClient = true;
  client.g.RemoteHostSide = 1;
  client.g.RemoteClientSide = 2;
  // The client has no such duty towards the host: while the host decides, both flags stay false.
  client.g.PromptedSide = 1;
  v = client.Build();
  EXPECT_FALSE(v.shows);
  EXPECT_FALSE(v.clientBenchDue);
  client.g.PromptedSide = 2;
  v = client.Build();
  EXPECT_TRUE(v.shows);
  EXPECT_EQ(v.grid.side, 2);
}

TEST(BuildBenchPanel, SubstitutesByDepthThenRosterOrderWithoutTheIneligible) {
  PanelFixture f;
  ASSERT_GE(f.bench.size(), 7u);
  // The ratings for position 2 are b 6, c 6, a 3 and d 1. The higher rating goes first and the tie
  // of b and c falls to roster order, so the row reads b, c, a, d and then 0 for the empty fifth
  // place.
  const int a = f.bench[0], b = f.bench[1], c = f.bench[2], d = f.bench[3], e = f.bench[4], x = f.bench[5],
            y = f.bench[6];
  // The chart counts from 0 and the grid rows from 1, so entry 1 belongs to row 2 and entry 4 to
  // row 5.
  f.P(a).DepthChart[1] = 3;
  f.P(b).DepthChart[1] = 6;
  f.P(c).DepthChart[1] = 6;
  f.P(d).DepthChart[1] = 1;
  f.P(e).DepthChart[1] = 0;  // never at this position
  f.P(a).DepthChart[4] = 2;  // also listed at centre
  f.P(x).DepthChart[1] = 5;
  f.P(x).Stats[2].PersonalFouls = 6;  // fouled out at the limit
  f.P(y).DepthChart[1] = 5;
  // Inactive in the record only; the game's own flag is set by Build, as the check further down
  // shows.
  f.P(y).InactiveStatus = PlayerRecord::kInactive;
  BenchPanelView v = f.Build();
  EXPECT_EQ(PanelFixture::Sub(v, 1, 2), b);
  EXPECT_EQ(PanelFixture::Sub(v, 2, 2), c);
  EXPECT_EQ(PanelFixture::Sub(v, 3, 2), a);
  EXPECT_EQ(PanelFixture::Sub(v, 4, 2), d);
  EXPECT_EQ(PanelFixture::Sub(v, 5, 2), 0);
  EXPECT_EQ(PanelFixture::Sub(v, 1, 5), a);
  EXPECT_EQ(PanelFixture::Sub(v, 1, 1), 0);
  EXPECT_EQ(InactiveFlag(f.s, 1, y), 1);
  // A player without a short name is shown by his last name. Blanks around either are trimmed.
  EXPECT_EQ(PanelFixture::Cell(v, 2, 4), Trim(f.P(b).ShortName).empty() ? Trim(f.P(b).LastName) : Trim(f.P(b).ShortName));
  EXPECT_EQ(PanelFixture::Cell(v, 2, 3), "100");

  // Without a foul limit the fouled-out player is offered; an injured one never is.
  f.s.league.RulesRecord.FoulOutLimit = 0;
  // With c out and x back at a rating of 5, the row becomes b 6, x 5, a 3, d 1.
  f.g.Player(1, c).InGameInjuries = 3;
  v = f.Build();
  EXPECT_EQ(PanelFixture::Sub(v, 1, 2), b);
  EXPECT_EQ(PanelFixture::Sub(v, 2, 2), x);
  EXPECT_EQ(PanelFixture::Sub(v, 3, 2), a);
  EXPECT_EQ(PanelFixture::Sub(v, 4, 2), d);
  // Column 6 is the second substitute's name, here x, and ends with his six fouls.
  EXPECT_EQ(PanelFixture::Cell(v, 2, 6).substr(PanelFixture::Cell(v, 2, 6).size() - 3), "(6)");
}

TEST(BuildBenchPanel, MoreThanFiveSubstitutesAreCutToTheFirstFive) {
  PanelFixture f;
  ASSERT_GE(f.bench.size(), 6u);
  // Equal ratings leave roster order as the only rule, so the first five of the bench are expected
  // in order.
  for (const int slot : f.bench) f.P(slot).DepthChart[2] = 4;
  const BenchPanelView v = f.Build();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(PanelFixture::Sub(v, k, 3), f.bench[static_cast<std::size_t>(k - 1)]);
}

TEST(BuildBenchPanel, EnergyMarksTheTiredAtSeventyNine) {
  PanelFixture f;
  const int court = OnCourt(f.s, 1, 1);
  const int sub = f.bench[0];
  f.P(court).ShortName = "Runner";
  f.P(sub).ShortName = "Spare";
  f.P(sub).DepthChart[0] = 1;
  f.P(court).Stats[2].PersonalFouls = 2;
  // 80 is the lowest energy that still goes unmarked; 79 below is the first that gets the star.
  f.g.Player(1, court).PlayerEnergy = 80;
  f.g.Player(1, sub).PlayerEnergy = 80;
  BenchPanelView v = f.Build();
  EXPECT_EQ(PanelFixture::Cell(v, 1, 0), "PG");
  EXPECT_EQ(PanelFixture::Cell(v, 1, 1), "80");
  // Fouls follow the name in brackets, and a player without any gets no brackets, as the
  // substitute's cell shows.
  EXPECT_EQ(PanelFixture::Cell(v, 1, 2), "Runner(2)");
  EXPECT_EQ(PanelFixture::Cell(v, 1, 4), "Spare");
  EXPECT_FALSE(v.fatigueWarningShown);

  f.g.Player(1, court).PlayerEnergy = 79;
  f.g.Player(1, sub).PlayerEnergy = 79;
  v = f.Build();
  EXPECT_EQ(PanelFixture::Cell(v, 1, 1), "79*");
  EXPECT_EQ(PanelFixture::Cell(v, 1, 3), "79");  // a substitute's energy takes no star
  EXPECT_EQ(PanelFixture::Cell(v, 1, 4), "Spare*");
  EXPECT_TRUE(v.fatigueWarningShown);
  // The substitute is as tired but is not named: the warning is about players on the court.
  EXPECT_EQ(v.fatigueWarning, "  Fatigue Warning: Runner  ");

  // Without fatigue rules the energy text goes as well as the stars, although the stored energy is
  // still 79.
  f.s.league.RulesRecord.FatiguePenalties = 0;
  v = f.Build();
  EXPECT_EQ(PanelFixture::Cell(v, 1, 1), "");
  EXPECT_EQ(PanelFixture::Cell(v, 1, 4), "Spare");
  EXPECT_FALSE(v.fatigueWarningShown);
}

TEST(UsageOverLevel, GamesMinutesAndTheirExemptions) {
  struct Case {
    const char* mode;
    int usage, realGames, replayGames, realMinutes, replayMinutes, exemptGames, exemptPerGame, level;
  };
  // Thresholds 10%, 20%, 30% over the real season for both games and minutes.
  const Case cases[] = {
      {"L", 1, 50, 55, 0, 0, 0, 0, 0},     // exactly 10% over: no mark
      {"L", 1, 50, 56, 0, 0, 0, 0, 1},     {"L", 1, 50, 61, 0, 0, 0, 0, 2},
      {"L", 1, 50, 66, 0, 0, 0, 0, 3},     {"E", 1, 50, 66, 0, 0, 0, 0, 0},
      {"L", 0, 50, 66, 0, 0, 0, 0, 0},     {"L", 1, 0, 66, 0, 0, 0, 0, 0},
      {"L", 1, 50, 66, 0, 0, 50, 0, 0},    // exempt by games
      {"L", 1, 50, 66, 0, 0, 51, 0, 3},    {"L", 1, 0, 10, 1000, 1250, 0, 0, 2},
      {"L", 1, 50, 50, 1000, 1400, 0, 0, 3},
      {"L", 1, 50, 66, 0, 726, 0, 11, 3},  // 11 minutes a game keeps the mark ...
      {"L", 1, 50, 66, 0, 660, 0, 11, 0},  // ... 10 clears it
  };
  // The limits must be exceeded: for 50 real games they are 55, 60 and 65, so 56, 61 and 66 games
  // give levels 1, 2 and 3. For 1000 real minutes, 1250 is over 1200 and gives level 2. The higher
  // of the two counts: level games with 1400 minutes still give 3.
  for (const Case& c : cases) {
    PanelFixture f;
    RulesRecord& rules = f.s.league.RulesRecord;
    rules.UsagePenalties = static_cast<std::uint8_t>(c.usage);
    rules.UsagePenaltyGames = {10, 20, 30};
    rules.UsagePenaltyMinutes = {10, 20, 30};
    // Exempt up to and including this number of real games: 50 games against a limit of 50 clear
    // the mark, against 51 expected less one they would too, and 0 exempts nobody.
    rules.UsageExemptGames = static_cast<std::uint8_t>(c.exemptGames);
    rules.UsageExemptMinutes = 0;
    // Measured on the replay average: 726 minutes in 66 games are 11 and keep the mark, 660 are 10
    // and clear it.
    rules.UsageExemptMinutesPerGame = static_cast<std::uint8_t>(c.exemptPerGame);
    f.g.GameMode = c.mode;
    const int slot = f.bench[0];
    // Stats[0] holds the real season and Stats[1] the replay that is compared with it.
    f.P(slot).Stats[0].Games = static_cast<std::int16_t>(c.realGames);
    f.P(slot).Stats[1].Games = static_cast<std::int16_t>(c.replayGames);
    f.P(slot).Stats[0].Minutes = static_cast<std::int16_t>(c.realMinutes);
    f.P(slot).Stats[1].Minutes = static_cast<std::int16_t>(c.replayMinutes);
    // Zeroed so that the replay minutes of the case are the only ones in play.
    f.g.Player(1, slot).PlayingTimes = 0;
    EXPECT_EQ(UsageOverLevel(f.s, 1, slot), c.level)
        << c.mode << " " << c.realGames << "/" << c.replayGames << " " << c.realMinutes << "/" << c.replayMinutes;
  }
}

TEST(BenchEnergyText, UsageMarksWithAndWithoutFatigue) {
  PanelFixture f;
  RulesRecord& rules = f.s.league.RulesRecord;
  rules.UsagePenalties = 1;
  rules.UsagePenaltyGames = {10, 20, 30};
  const int court = OnCourt(f.s, 1, 2);
  const int sub = f.bench[0];
  for (const int slot : {court, sub}) {
    f.P(slot).Stats[0].Games = 50;
    // 61 replay games against 50 real ones are past the 20% limit of 60 but not past 65, which is
    // level 2 and prints two exclamation marks.
    f.P(slot).Stats[1].Games = 61;
    f.P(slot).Stats[0].Minutes = 0;
  }
  f.P(sub).DepthChart[1] = 1;
  // Below 80, so the court player's cell has to carry the star and the usage mark together, in
  // that order.
  f.g.Player(1, court).PlayerEnergy = 70;
  BenchPanelView v = f.Build();
  EXPECT_EQ(PanelFixture::Cell(v, 2, 1), "70* u!!");
  EXPECT_EQ(PanelFixture::Cell(v, 2, 3), "100 u!!");
  rules.FatiguePenalties = 0;
  v = f.Build();
  // The court player's cell drops the blank before the mark once the energy is gone, unlike the
  // substitute's.
  EXPECT_EQ(PanelFixture::Cell(v, 2, 1), "u!!");
  EXPECT_EQ(PanelFixture::Cell(v, 2, 3), " u!!");  // the substitute's cell keeps its blank
}

TEST(BuildBenchPanel, TheShooterListOffersTheSortedBenchOnlyToTheShootingSide) {
  PanelFixture f;
  f.g.GameState = "FREETHROW-WAIT";
  f.g.PlayKind = "SHOOT1";
  // Two players share a last name and another's begins with it, so the order has to come from the
  // last name first and then the first name.
  const char* names[][2] = {{"Smithe", "Al"}, {"Smith", "Bo"}, {"Smith", "Al"}, {"Adams", "Zed"}};
  for (std::size_t i = 0; i < f.bench.size(); ++i) {
    // The rest of the bench gets names that sort behind these four, so the first places of the
    // list are known.
    f.P(f.bench[i]).LastName = i < 4 ? names[i][0] : "Zz" + std::to_string(i);
    f.P(f.bench[i]).FirstName = i < 4 ? names[i][1] : "A";
  }
  f.P(f.bench[4]).InactiveStatus = PlayerRecord::kInactive;
  BenchPanelView v = f.Build();
  ASSERT_GE(v.grid.freeThrowItems.size(), 5u);
  EXPECT_EQ(v.grid.freeThrowItems[0], "None");
  EXPECT_EQ(v.grid.freeThrowItems[1], "Adams, Zed");
  EXPECT_EQ(v.grid.freeThrowItems[2], "Smith, Al");
  EXPECT_EQ(v.grid.freeThrowItems[3], "Smith, Bo");
  EXPECT_EQ(v.grid.freeThrowItems[4], "Smithe, Al");
  // The slots run parallel to the items, so a choice in the list leads back to the player: "Adams,
  // Zed" was the bench's fourth man.
  EXPECT_EQ(v.grid.freeThrowSlots[1], f.bench[3]);
  EXPECT_EQ(v.grid.freeThrowSlots[4], f.bench[0]);
  EXPECT_EQ(v.grid.freeThrowItems.size(), f.bench.size());  // "None" in place of the inactive one
  EXPECT_EQ(v.grid.freeThrowSelection, 0);
  EXPECT_TRUE(v.freeThrowEnabled);

  // The defending side, and a trip to the line of two shots, offer nobody.
  f.g.PromptedSide = 2;
  v = f.Build();
  EXPECT_EQ(v.grid.freeThrowItems, std::vector<std::string>{"None"});
  EXPECT_FALSE(v.freeThrowEnabled);
  EXPECT_TRUE(v.defenseBenchOffered);
  f.g.PromptedSide = 1;
  // The panel itself does show for this state; just the choice of another shooter is withheld.
  f.g.PlayKind = "SHOOT2-1";
  EXPECT_FALSE(f.Build().freeThrowEnabled);
}

TEST(BenchListItems, ZonesAndTheLateGamePaces) {
  PanelFixture f;
  // Zones are not legal in the fixture, which leaves a single entry.
  EXPECT_EQ(BenchListItems(f.s, BenchList::Type), std::vector<std::string>{"Man"});
  f.s.league.RulesRecord.ZoneLegal = 1;
  EXPECT_EQ(BenchListItems(f.s, BenchList::Type),
            (std::vector<std::string>{"Man", "2-1-2 Zone", "2-3 Zone", "3-2 Zone"}));
  struct Case {
    int period, clock, shotClock, shotClockSeconds;
    std::vector<std::string> late;
  };
  const Case cases[] = {
      {4, 1200, 240, 24, {"Quick Shot"}},
      {4, 1201, 240, 24, {}},
      {3, 1200, 240, 24, {}},
      {5, 1200, 240, 24, {"Quick Shot"}},
      {4, 200, 240, 24, {"Quick Shot", "Last Shot"}},
      {2, 240, 240, 24, {"Last Shot"}},
      {2, 240, 239, 24, {}},
      {2, 5, 0, 0, {}},  // no shot clock: never while time remains
  };
  // "Quick Shot" needs the fourth period or later and at most 1200 tenths, two minutes, on the
  // clock. "Last Shot" needs a game clock no higher than the shot clock, in whatever period: 240
  // against 240 offers it, 240 against 239 does not.
  for (const Case& c : cases) {
    f.g.Period = static_cast<std::uint8_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    f.s.league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    std::vector<std::string> expected = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};
    expected.insert(expected.end(), c.late.begin(), c.late.end());
    EXPECT_EQ(BenchListItems(f.s, BenchList::Pace), expected) << c.period << " " << c.clock;
  }
}

TEST(BuildBenchPanel, StrategyListsSelectTheStoredPositionAndKeepOneTheyLack) {
  PanelFixture f;
  f.g.Period = 2;
  f.g.GameClock = 240;
  f.g.ShotClock = 240;  // "Last Shot" alone, at position 5
  GameSide& side = f.g.Side(1);
  // Positions 0 to 4 are the five regular paces, so 5 is the first late-game entry, whichever that
  // is at the moment.
  side.OffensePaces = 5;
  side.DefenseTypes = 2;  // a zone, while zones are not legal
  side.DefensePressures = 4;
  side.HelpDefenses = 3;
  side.InsidePlayerCounts = 1;
  side.OffenseCrashBoards = 2;
  BenchPanelView v = f.Build();
  const auto& pace = v.lists[static_cast<std::size_t>(BenchList::Pace)];
  // Checked by its text, because the same position would be "Quick Shot" in the last two minutes
  // of the game.
  EXPECT_EQ(pace.items[static_cast<std::size_t>(pace.selection)], "Last Shot");
  // A stored position that the list lacks selects nothing, and building the panel must not
  // overwrite the coach's setting with one that is listed.
  EXPECT_EQ(v.lists[static_cast<std::size_t>(BenchList::Type)].selection, -1);
  EXPECT_EQ(side.DefenseTypes, 2);
  EXPECT_EQ(v.lists[static_cast<std::size_t>(BenchList::Pressure)].selection, 4);
  EXPECT_EQ(v.lists[static_cast<std::size_t>(BenchList::Help)].selection, 3);
  EXPECT_EQ(v.lists[static_cast<std::size_t>(BenchList::Inside)].selection, 1);
  EXPECT_EQ(v.lists[static_cast<std::size_t>(BenchList::CrashBoards)].selection, 2);

  // Six positions are on offer, 0 to 5, so 6 points past the end and is kept as it is.
  side.OffensePaces = 6;  // "Last Shot" behind "Quick Shot", not offered now
  v = f.Build();
  EXPECT_EQ(v.lists[static_cast<std::size_t>(BenchList::Pace)].selection, -1);
  EXPECT_EQ(side.OffensePaces, 6);

  StoreStrategy(f.s, 1, BenchList::Help, 4);
  StoreStrategy(f.s, 1, BenchList::CrashBoards, 1);
  EXPECT_EQ(side.HelpDefenses, 4);
  EXPECT_EQ(side.OffenseCrashBoards, 1);
  // -1 is what a list without a selection reports. Storing it would wipe out a valid setting.
  StoreStrategy(f.s, 1, BenchList::Help, -1);  // an emptied list stores nothing
  EXPECT_EQ(side.HelpDefenses, 4);
}

TEST(BuildBenchPanel, TimeoutFocusAtPeriodStartsAndAfterTimeouts) {
  struct Case {
    int period, clock, pending;
    bool shown;
  };
  const Case cases[] = {
      {1, 7200, 0, true}, {3, 7200, 0, true}, {2, 5000, 0, false}, {2, 5000, 1, true},
      {5, 3000, 0, true}, {4, 3000, 0, false},
  };
  // The focus shows at a full period clock, 7200 in regulation and 3000 in overtime, or with a
  // timeout pending. 3000 in the fourth period is just a moment within it.
  for (const Case& c : cases) {
    PanelFixture f;
    f.g.Period = static_cast<std::uint8_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.g.TimeoutPending = static_cast<std::int16_t>(c.pending);
    f.g.Side(1).TimeoutFocuses = "Rebound";
    const BenchPanelView v = f.Build();
    EXPECT_EQ(v.timeoutFocusShown, c.shown) << c.period << " " << c.clock;
    // The text is blank while hidden, although the side keeps its stored focus.
    EXPECT_EQ(v.timeoutFocus, c.shown ? "Rebound" : "");
  }
}

TEST(BuildBenchPanel, PeriodStartMusicFromTheSecondPeriodOnTheDisplayStream) {
  PanelFixture f;
  SettingsRecord& set = f.s.settings.SettingsRecord;
  set.SoundEffects = 1;
  set.TimeoutVolume = 50;
  f.s.settings.SoundsFolder = "/sounds";
  // The music is the home team's, side 2, although the panel belongs to side 1.
  const auto home = static_cast<std::size_t>(f.s.SideTeams[2]);
  // The plans are indexed by team number, so the list must reach that far before an entry is
  // written.
  if (f.s.league.GamePlans.size() <= home) f.s.league.GamePlans.resize(home + 1);
  // Entry 3 is picked by a draw of 4, and the blanks around the name must not get into the path.
  f.s.league.GamePlans[home].TimeoutMusicFiles[3] = "  Fight.mp3  ";
  f.s.league.GamePlans[home].TimeoutMusicFiles[4] = "../up.mp3";
  f.g.GameClock = 7200;
  f.g.Period = 1;
  // The panel's music must not use up draws of the game's stream, or showing it would change how
  // the game goes on.
  const int gameDraws = f.rng.Drawn();
  EXPECT_EQ(f.Build().music, "");
  // The first period plays nothing and does not draw either.
  EXPECT_EQ(f.display.Drawn(), 0);

  f.g.Period = 2;
  f.display.N(4, 10);
  EXPECT_EQ(f.Build().music, (std::filesystem::path("/sounds") / "Fight.mp3").string());
  EXPECT_EQ(f.rng.Drawn(), gameDraws);
  f.display.N(5, 10);
  EXPECT_EQ(f.Build().music, (std::filesystem::path("/sounds") / "up.mp3").string());  // kept in its folder
  f.display.N(6, 10);
  EXPECT_EQ(f.Build().music, "");  // a blank entry plays nothing
  // A tenth of a second into the period the moment is past. No draw is queued from here on, so
  // neither this case nor the zero volume below may ask for one.
  f.g.GameClock = 7199;
  EXPECT_EQ(f.Build().music, "");
  f.g.GameClock = 7200;
  set.TimeoutVolume = 0;
  EXPECT_EQ(f.Build().music, "");
  f.display.ExpectAllUsed();
}

TEST(BenchPanelPlace, HalfCourtBelowTheTopFullCourtOverTheCourt) {
  const TwipRect court{500, 1000, 9000, 5000};
  // Called without a previous place, which these two court sizes do not need.
  EXPECT_EQ(BenchPanelPlace(court, 0), (TwipRect{500, 1020, 9000, 5000}));
  EXPECT_EQ(BenchPanelPlace(court, 1), court);
}

TEST(BuildBenchPanel, BannerTakesTheNickname) {
  PanelFixture f;
  SideTeam(f.s, 1).Nickname = "  Comets   ";
  // The blanks around the nickname are trimmed; the leading one in the expected text is part of
  // the label itself.
  EXPECT_EQ(f.Build().grid.teamLabel, " Comets Bench");
}

}  // namespace
}  // namespace zo::test
