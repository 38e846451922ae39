// An entered play becomes the engine's result code and players, runs through the tip-off or
// the play runner (stand-ins here), and is narrated as short result lines.
#include <algorithm>
#include <string>
#include <vector>

#include "PlayChoiceFixture.h"
#include "data/NumText.h"
#include "game/manualentry/ManualEntryPanel.h"
#include "game/manualentry/ManualEntryPlay.h"
#include "game/manualentry/ManualEntryPlayText.h"

namespace zo::test {
namespace {

using Items = std::vector<std::string>;

// The game view answers the engine's questions about the panel from the model.
class PanelView : public ScreenView {
 public:
  // Null until a fixture attaches its model. Until then the view answers with an empty result text
  // and a selection of -1.
  const ManualEntryPanelModel* model = nullptr;
  std::string ManualEntryResultText() const override {
    return model ? model->lists[kResultList].Text() : std::string();
  }
  int ManualEntrySelectedIndex(int list) const override {
    // A list number outside the model's range gets the same -1 as a list with nothing selected, so
    // the index below stays in bounds.
    if (!model || list < 0 || list >= kManualEntryLists) return -1;
    return model->lists[static_cast<std::size_t>(list)].selected;
  }
};

// The visitor (side 1) has the ball in the first of four periods; the panel's lists are set
// by hand, as a complete entry leaves them. The engine's pickers are stand-ins that note
// their calls.
struct EntryFixture : ControllerFixture {
  // The session's view points at `panelView`, which points at `m`, and the service lambdas capture
  // `this`. A fixture therefore has to stay where it was built: a copy or move would leave these
  // pointers aimed at the old object.
  PanelView panelView;
  ManualEntryPanelModel m;
  std::vector<std::string> picks;
  std::vector<std::string> driven;  // GameState each time the driver ran

  // `computer` is the C of the list layouts: with 1, the passer and defender lists begin with a
  // "Computer" item and their players move down one place.
  explicit EntryFixture(int computer = 0) {
    s.view = &panelView;
    panelView.model = &m;
    RulesRecord& rules = s.league.RulesRecord;
    rules.ManualEntryComputerPlayers = static_cast<std::uint8_t>(computer);
    rules.PeriodsPerGame = 4;
    // The limits are compared with the team's fouls including the new one. The shot counts below
    // map to codes: 1 gives "F1", 2 gives "F1-1" (one and one) and 3 gives "F2".
    rules.FoulLimit1 = 5;
    rules.FoulLimit2 = 6;
    rules.FoulLimit3 = 7;
    rules.PenaltyShots1 = 1;
    rules.PenaltyShots2 = 2;
    rules.PenaltyShots3 = 3;
    rules.OneShotPrePenalty = 0;
    g.ManualEntryMode = 1;
    // All lists start disabled and without a selection, so a test fills just the ones its entry
    // needs.
    for (auto& list : m.lists) {
      list.enabled = false;
      list.selected = -1;
    }
    // Picks slot 4 whoever is on court, a value the tests can recognise as the picker's and not
    // the panel's.
    s.services.FindAssister = [this](Session&) {
      picks.push_back("FindAssister");
      g.Play.AssisterSlot = 4;
    };
    s.services.FindFouler = [this](Session&) {
      // CurrentSide is noted at the time of the call, which lets a test check that the conversion
      // had turned to the defense before asking for a fouler.
      picks.push_back("FindFouler side " + CStr(static_cast<int>(g.CurrentSide)));
      g.Play.FoulerPosition = 2;
      g.Play.FoulerSlot = static_cast<std::int16_t>(OnCourt(s, 2, 2));
    };
  }
  // The result list holds `items`; item `index` is chosen.
  void Result(const Items& items, int index = 0) {
    ManualEntryList& l = m.lists[kResultList];
    l.items = items;
    l.selected = index;
    l.enabled = true;
  }
  void Choose(int list, int index, int count = 7) {
    // The items are placeholders, since these lists are read by index. `count` has to cover the
    // leading "Computer", "Unassisted" or "Coach" items as well as the five players; an index of
    // -1 leaves the list enabled with nothing chosen.
    ManualEntryList& l = m.lists[static_cast<std::size_t>(list)];
    l.items.assign(static_cast<std::size_t>(count), "item");
    l.selected = index;
    l.enabled = true;
  }
  void Convert() { ConvertManualEntryResult(s, m); }
  bool Run() {
    // The driver callback stores the game state it finds, so `driven` shows both how often it ran
    // and in which state.
    return ExecuteManualEntryPlay(s, m, prompts, r, [this] { driven.emplace_back(g.GameState.view()); });
  }
};

// ---- conversion ----

TEST(ManualEntryConversion, EveryResultTextHasItsCode) {
  struct Case {
    const char* result;
    const char* code;
    const char* state;  // GameState after, from "OFFENSE" (free throws from "FREETHROW-WAIT")
  };
  const Case cases[] = {
      {"2-Good", "G", "OFFENSE"},          {"3-Good", "G3", "OFFENSE"},
      {"2-Missed", "M", "OFFENSE"},        {"3-Missed", "M3", "OFFENSE"},
      {"2-Good +F", "GF", "OFFENSE"},      {"3-Good +F", "G3F", "OFFENSE"},
      {"2-Missed +F", "MF", "OFFENSE"},    {"3-Missed +F", "M3F", "OFFENSE"},
      {"TO", "TO", "OFFENSE"},             {"TO-Clock", "SHOTCLOCK", "OFFENSE"},
      {"TO-Steal", "ST", "OFFENSE"},       {"TO-Off Foul", "OF", "OFFENSE"},
      {"TO-OB", "OB", "OFFENSE"},          {"FT-Missed", "FTM", "FREETHROW-SHOOT"},
      {"FT-Good", "FTG", "FREETHROW-SHOOT"}, {"Fouled", "F0", "OFFENSE"},
      {"Fouled(Back)", "F2", "FREETHROW-SHOOT"}, {"Injury", "", "OFFENSE"},
      {"Hold Ball", "", "OFFENSE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    EntryFixture f;
    const bool freeThrow = std::string(c.result).starts_with("FT");
    // A free throw is entered while the game waits at the line, and the conversion moves it on to
    // "FREETHROW-SHOOT". "Fouled(Back)" reaches that state straight from "OFFENSE".
    f.g.GameState = freeThrow ? "FREETHROW-WAIT" : "OFFENSE";
    // Stale codes make the empty ones meaningful: "Injury" and "Hold Ball" have to clear both
    // fields, not just leave them unset.
    f.g.ResultCode = "STALE";
    f.g.ManualEntryResultCode = "STALE";
    f.Result({c.result});
    // The results with a foul take their fouler from the defender list, so one of the five
    // defenders is chosen for them.
    if (IsFouledManualResult(c.result)) f.Choose(kDefenderList, 0, 5);
    f.Convert();
    EXPECT_EQ(f.g.ResultCode, c.code);
    EXPECT_EQ(f.g.ManualEntryResultCode, c.code);
    EXPECT_EQ(f.g.GameState, c.state);
    EXPECT_EQ(f.m.MessageText, c.result);
  }
}

TEST(ManualEntryConversion, FoulPenaltyByTeamFoulsPeriodAndRules) {
  struct Case {
    int teamFouls;  // before this foul
    int period;
    int oneShot;
    int shots2;  // free throws at the second level
    const char* code;
  };
  // `teamFouls` excludes the new foul: 4 becomes 5, reaches FoulLimit1 and earns PenaltyShots1 = 1
  // free throw, "F1". Period 5 of a four-period game is overtime, which adds two to the count: 2 +
  // 1 + 2 = 5 gives "F1", while 1 + 1 + 2 = 4 gives "F0". Where no free throws are due,
  // OneShotPrePenalty turns "F0" into "F1".
  const Case cases[] = {
      {3, 1, 0, 2, "F0"},   // the 4th foul: no penalty
      {3, 1, 1, 2, "F1"},   // one shot before the penalty
      {4, 1, 0, 2, "F1"},   // the 5th: one free throw
      {5, 1, 0, 2, "F1-1"}, // the 6th: one and one
      {6, 1, 0, 2, "F2"},   // the 7th: two
      {9, 1, 0, 2, "F2"},
      {2, 5, 0, 2, "F1"},   // overtime: the 3rd foul counts as the 5th
      {1, 5, 0, 2, "F0"},
      {5, 1, 0, 0, "F0"},   // a level without free throws
      {5, 1, 1, 0, "F1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.teamFouls) + " fouls, period " + std::to_string(c.period));
    EntryFixture f;
    RulesRecord& rules = f.s.league.RulesRecord;
    rules.OneShotPrePenalty = static_cast<std::uint8_t>(c.oneShot);
    rules.PenaltyShots2 = static_cast<std::uint8_t>(c.shots2);
    f.g.Period = static_cast<std::int16_t>(c.period);
    f.g.Side(2).TeamFouls = static_cast<std::uint8_t>(c.teamFouls);
    f.g.Side(1).TeamFouls = 9;  // the offense's fouls do not count
    f.Result({"Fouled"});
    f.Choose(kDefenderList, 0, 5);
    f.Convert();
    EXPECT_EQ(f.g.ResultCode, c.code);
  }
}

TEST(ManualEntryConversion, BackcourtFoulGoesToTheLineWithAnEarlyOffense) {
  // With 3 earlier fouls this is the 4th, still below FoulLimit1 = 5, so the code is "F2". With 4
  // it is the 5th and the penalty makes it "F3-2".
  for (const auto& [fouls, code] : {std::pair{0, "F2"}, std::pair{3, "F2"}, std::pair{4, "F3-2"}}) {
    EntryFixture f;
    f.g.GameState = "OFFENSE";
    f.g.Side(2).TeamFouls = static_cast<std::uint8_t>(fouls);
    f.Result({"Fouled(Back)"});
    f.Choose(kDefenderList, 2, 5);
    f.Convert();
    EXPECT_EQ(f.g.ResultCode, code);
    EXPECT_EQ(f.g.Play.EarlyOffense, 1);
    EXPECT_EQ(f.g.GameState, "FREETHROW-SHOOT");
    EXPECT_EQ(f.g.Play.FoulerPosition, 3);  // with C = 0 the list holds the five defenders
    EXPECT_EQ(f.g.Play.FoulerSlot, OnCourt(f.s, 2, 3));
  }
}

TEST(ManualEntryConversion, TechnicalFoulNamesThePlayerOrTheCoachAndGivesTheBallAway) {
  struct Case {
    int visitorIndex, homeIndex;  // selections in the two incident lists (-1 none)
    int side, position;           // 0: the coach
    int offense;
  };
  // Index 0 is the coach in both lists, so a player's index equals his court position: 3 is
  // position 3. When both lists have a selection the home list decides, and the ball goes to the
  // side that did not commit the foul.
  const Case cases[] = {
      {-1, 0, 2, 0, 1},  // "Coach" in the home list
      {3, -1, 1, 3, 2},  // the visitor's third player
      {2, 4, 2, 4, 1},   // the home list wins
      {0, -1, 1, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.visitorIndex) + "/" + std::to_string(c.homeIndex));
    EntryFixture f;
    f.g.Play.TechnicalPlayerSlot = 9;  // the coach's technical leaves the slot alone
    f.Result({"Technical"});
    f.Choose(kOffenseReboundList, c.visitorIndex, 6);
    f.Choose(kDefenseReboundList, c.homeIndex, 6);
    f.Convert();
    const PlayState& p = f.g.Play;
    EXPECT_EQ(f.g.ResultCode, "");
    // Just the coach's technical is left pending; a player's is recorded through his slot.
    EXPECT_EQ(f.g.TechnicalPending, c.position == 0 ? 1 : 0);
    EXPECT_EQ(p.TechnicalPlayerSide, c.side);
    // For the coach the preset 9 has to survive, and the complaining player's slot takes the same
    // value.
    const int slot = c.position == 0 ? 9 : OnCourt(f.s, c.side, c.position);
    EXPECT_EQ(p.TechnicalPlayerSlot, slot);
    EXPECT_EQ(f.g.ComplainingPlayerSlot, slot);
    EXPECT_EQ(f.g.ComplainingPlayerSide, c.side);
    EXPECT_EQ(p.KeepBallFreeThrows, 1);
    EXPECT_EQ(p.TimeoutCalledFlag, 1);
    EXPECT_EQ(f.g.OffenseSide, c.offense);
    EXPECT_EQ(f.g.DefenseSide, c.side);
  }
}

TEST(ManualEntryConversion, TheTipGoesToTheSideOfTheItemsPlace) {
  for (const int index : {0, 1}) {
    EntryFixture f;
    f.g.GameState = "JUMPBALL-1";
    // A code left from an earlier play; a tip has to clear it, since the winner is carried by
    // ManualJumpBallWinner instead.
    f.g.ResultCode = "G";
    f.Result({"VIS Wins Tip", "HOM Wins Tip", "Injury"}, index);
    f.Convert();
    // Sides are numbered from 1 and items from 0, so item 0 is a win for side 1 and item 1 a win
    // for side 2.
    EXPECT_EQ(f.g.ManualJumpBallWinner, index + 1);
    EXPECT_EQ(f.g.ResultCode, "");
    EXPECT_EQ(f.g.ManualEntryResultCode, "");
  }
}

TEST(ManualEntryConversion, ShooterAndThePassersIndexByTheComputerRule) {
  struct Case {
    int computer;
    int passerIndex;
    bool assisted;
    int position;  // the passer's court position, 0 none
  };
  // The passer's position is the index minus the computer setting: 6 - 1 = 5 and 5 - 0 = 5. A
  // result of 0, from 1 - 1 or 0 - 0, is "Unassisted".
  const Case cases[] = {
      {1, 1, false, 0}, {1, 2, true, 1}, {1, 6, true, 5},  // "Computer", "Unassisted", players
      {0, 0, false, 0}, {0, 1, true, 1}, {0, 5, true, 5},  // "Unassisted", players
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.computer) + ":" + std::to_string(c.passerIndex));
    EntryFixture f(c.computer);
    f.Result({"2-Good"});
    // The shooter list has no leading items, so index 3 is position 4 under both computer
    // settings.
    f.Choose(kShooterList, 3, 5);
    f.Choose(kPasserList, c.passerIndex, 6 + c.computer);
    f.Convert();
    const PlayState& p = f.g.Play;
    EXPECT_EQ(p.BallHandlerPosition, 4);
    EXPECT_EQ(p.BallHandlerSlot, OnCourt(f.s, 1, 4));
    EXPECT_EQ(f.g.CurrentSide, 1);
    EXPECT_EQ(p.AssistedShot, c.assisted);
    EXPECT_EQ(p.AssisterPosition, c.position);
    EXPECT_EQ(p.AssisterSlot, c.position == 0 ? 0 : OnCourt(f.s, 1, c.position));
    EXPECT_TRUE(f.picks.empty());  // neither the computer's draw nor its picker
  }
}

TEST(ManualEntryConversion, TheComputersAssistFollowsTheErasShare) {
  // 22 assists to 40 made field goals: 55 percent. u = 0.5 keeps the chance at 55.
  struct Case {
    int draw;
    bool assisted;
  };
  // The draw from 100 is compared with the chance inclusively: 55 still gives an assist and 56
  // does not.
  for (const Case c : {Case{55, true}, Case{56, false}, Case{1, true}}) {
    EntryFixture f(1);
    PlayerRecord& shooter = SidePlayer(f.s, 1, OnCourt(f.s, 1, 2));
    shooter.SeasonYear = 1990;
    // The era's record is found by the shooter's own season year, so that year and the table's
    // entry have to match.
    EraSeasonRecord& era = f.s.league.ProEraTable.Season(1990);
    era.Games = 82;
    era.Fga = 85;
    era.Fgm = 40;
    era.Fta = 25;
    era.Turnovers = 15;
    era.PersonalFouls = 22;
    era.Assists = 22;
    f.Result({"2-Good"});
    f.Choose(kShooterList, 1, 5);
    // Index 0 is "Computer", which leaves it to the conversion to decide whether there was an
    // assist at all.
    f.Choose(kPasserList, 0, 7);
    // Both scripted draws have to be used: the 0.5 that leaves the chance unchanged and the draw
    // from 100 that decides the assist. ExpectAllUsed fails if the conversion skips one.
    f.rng.U(0.5f).N(c.draw, 100);
    const ManualEntryConversion out = ConvertManualEntryResult(f.s, f.m);
    f.rng.ExpectAllUsed();
    EXPECT_EQ(out.assistChance, 55);
    EXPECT_EQ(f.g.Play.AssistedShot, c.assisted);
    // The passer comes from the engine's picker only for an assisted shot.
    EXPECT_EQ(f.picks, c.assisted ? Items{"FindAssister"} : Items{});
    EXPECT_EQ(f.g.Play.AssisterSlot, c.assisted ? 4 : 0);
  }
}

TEST(ManualEntryConversion, TheFoulerIsChosenOrPickedOnTheDefense) {
  struct Case {
    int computer;
    int index;
    int position;
    bool picked;
  };
  // The position is the index plus one, minus the computer setting: 2 + 1 - 0 = 3 and 3 + 1 - 1 =
  // 3. Index 0 with the setting at 1 is "Computer", so the picker runs and its position 2 is used.
  for (const Case c : {Case{0, 2, 3, false}, Case{1, 0, 2, true}, Case{1, 3, 3, false}, Case{0, 0, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.computer) + ":" + std::to_string(c.index));
    EntryFixture f(c.computer);
    const int slot = OnCourt(f.s, 2, c.position);
    // The name is padded to show that FoulerName is stored without the trailing blanks.
    SidePlayer(f.s, 2, slot).LastName = "Fouler   ";
    f.Result({"3-Missed +F"});
    f.Choose(kDefenderList, c.index, 5 + c.computer);
    f.Convert();
    const PlayState& p = f.g.Play;
    EXPECT_EQ(p.FoulerSide, 2);
    EXPECT_EQ(p.FoulerPosition, c.position);
    EXPECT_EQ(p.FoulerSlot, slot);
    EXPECT_EQ(p.FoulerName, "Fouler");
    EXPECT_EQ(f.picks, c.picked ? Items{"FindFouler side 2"} : Items{});
  }
  // A result without a foul charges nobody.
  EntryFixture f;
  // Left from an earlier foul. The conversion has to reset it to 0 even though a defender is
  // selected, because "2-Missed" carries no foul.
  f.g.Play.FoulerSlot = 3;
  f.Result({"2-Missed"});
  f.Choose(kDefenderList, 2, 5);
  f.Convert();
  EXPECT_EQ(f.g.Play.FoulerSlot, 0);
}

// ---- running ----

TEST(ManualEntryRun, TheComputersKindOfPlay) {
  struct Case {
    int drive, inside;  // the ball handler's ratings
    int a, b, c;        // RandomNumber(5), (10), (100)
    const char* kind;
  };
  // A drive needs a first draw of 1 and a second below the drive rating: 4 against 5 drives, 5
  // against 5 does not. The third draw goes inside when it is below the inside share, 30 against
  // 50, and that overrides a drive. With neither, the play is "OUTSIDE".
  const Case cases[] = {
      {5, 50, 1, 4, 60, "DRIVE"},   {5, 50, 1, 4, 30, "INSIDE"},  // inside over drive
      {5, 50, 2, 1, 60, "OUTSIDE"}, {5, 50, 1, 5, 60, "OUTSIDE"},
      {1, 50, 1, 1, 60, "OUTSIDE"},  // a drive rating of 1 never drives
      {5, 1, 2, 1, 1, "OUTSIDE"},    // nor an inside share of 1 goes inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EntryFixture f;
    PlayerRecord& handler = SidePlayer(f.s, 1, f.g.Play.BallHandlerSlot);
    handler.DriveRating = static_cast<std::uint8_t>(c.drive);
    handler.RealInsidePct = static_cast<std::uint8_t>(c.inside);
    f.Result({"TO"});
    f.m.lists[kPlayList].items = {"Computer", "Inside", "Outside"};
    f.m.lists[kPlayList].selected = 0;
    f.m.lists[kPlayList].enabled = true;
    // All three numbers are drawn in each case, even when the first has already ruled out a drive.
    // Skipping one would shift the draws that follow, and ExpectAllUsed below would fail.
    f.Draws({{c.a, 5}, {c.b, 10}, {c.c, 100}});
    ASSERT_TRUE(f.Run());
    f.rng.ExpectAllUsed();
    EXPECT_EQ(f.g.PlayKind, c.kind);
    EXPECT_EQ(f.log, Items{"RunPlay"});
    EXPECT_EQ(f.driven, Items{"OFFENSE"});
    EXPECT_EQ(f.g.ResultCode, "TO");
  }
}

TEST(ManualEntryRun, ChosenPlaysAndTheOffensiveReboundWithoutAPutBack) {
  struct Case {
    const char* state;
    int play;  // index in the play list
    const char* runState;
    const char* kind;
  };
  const Items plays = {"Computer", "Inside", "Outside", "Three", "Drive", "Fastbreak", "Off-Reb"};
  // After an offensive rebound a play other than the put-back returns the state to "OFFENSE" but
  // keeps the kind "OFFREB", so the play runner can still tell where the possession came from.
  const Case cases[] = {
      {"OFFREB", 2, "OFFENSE", "OFFREB"},  // "Outside": no put-back
      {"OFFREB", 6, "OFFREB", "OFFREB"},   // the put-back
      {"OFFENSE", 4, "OFFENSE", "DRIVE"},
      {"FASTBREAK", 5, "FASTBREAK", "FASTBREAK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + plays[static_cast<std::size_t>(c.play)]);
    EntryFixture f;
    f.g.GameState = c.state;
    // The place of "Off-Reb" in `plays`; the run compares the chosen play with it to recognise a
    // put-back, so the two have to agree.
    f.m.OffRebPlayIndex = 6;
    f.Result({"2-Missed"});
    f.m.lists[kPlayList].items = plays;
    f.m.lists[kPlayList].selected = c.play;
    f.m.lists[kPlayList].enabled = true;
    std::string seen;
    // State and kind are captured inside the runner, since what matters is what it is given and
    // not what the game holds after Run returns.
    f.r.RunPlay = [&](Session& s) { seen = std::string(s.game.GameState.view()) + " " + std::string(s.game.PlayKind.view()); };
    ASSERT_TRUE(f.Run());
    EXPECT_EQ(seen, std::string(c.runState) + " " + c.kind);
  }
}

TEST(ManualEntryRun, TheLastFreeThrowAtTheBuzzerClosesThePeriod) {
  struct Case {
    const char* kind;  // the kind the play runner recorded
    int clock;
    bool closed;
  };
  // The period closes when the recorded kind is "SHOOT1" and the clock is at 0. The second row has
  // free throws still to come, the third has 3 seconds left.
  for (const Case c : {Case{"SHOOT1", 0, true}, Case{"SHOOT2", 0, false}, Case{"SHOOT1", 30, false}}) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.clock));
    EntryFixture f;
    f.g.GameState = "FREETHROW-WAIT";
    f.g.PlayKind = "SHOOT1";
    f.Result({"FT-Good", "FT-Missed"});
    f.r.RunPlay = [&](Session& s) {
      f.log.push_back("RunPlay " + std::string(s.game.GameState.view()));
      // PlayKind is "SHOOT1" in all rows, so the "SHOOT2" row shows that the decision rests on
      // LastPlayKind, which the runner writes during the play.
      s.game.LastPlayKind = c.kind;
      s.game.GameClock = static_cast<std::int16_t>(c.clock);
      s.game.GameState = "OFFENSE";
    };
    ASSERT_TRUE(f.Run());
    EXPECT_EQ(f.g.ResultCode, "FTG");
    if (c.closed) {
      // The order counts: the free throw is shot first, then the clock runs and the end of the
      // period is announced. The driver follows once, by then with the jump ball state in place.
      EXPECT_EQ(f.log, (Items{"RunPlay FREETHROW-SHOOT", "RunGameClock", "AnnounceEndOfPeriod"}));
      EXPECT_EQ(f.driven, Items{"JUMPBALL-1"});
      EXPECT_EQ(f.m.prompt.caption, "JUMP BALL");  // the panel rebuilt for the tip
    } else {
      EXPECT_EQ(f.log, Items{"RunPlay FREETHROW-SHOOT"});
      EXPECT_EQ(f.driven, Items{"OFFENSE"});
    }
  }
}

TEST(ManualEntryRun, AnEnteredTipRunsAsAJumpBall) {
  EntryFixture f;
  // The numbered jump ball state becomes plain "JUMPBALL" for the run, and the tip goes to
  // RunJumpBall without a call to RunPlay.
  f.g.GameState = "JUMPBALL-2";
  f.Result({"VIS Wins Tip", "HOM Wins Tip", "Injury"}, 1);
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(f.log, Items{"RunJumpBall"});
  EXPECT_EQ(f.g.GameState, "JUMPBALL");
  EXPECT_EQ(f.g.ManualJumpBallWinner, 2);
  EXPECT_EQ(f.m.goColor, kManualEntryRed);
  EXPECT_FALSE(f.m.goEnabled);
}

TEST(ManualEntryRun, APlayerInTwoPositionsRefusesThePlay) {
  for (const int side : {1, 2}) {
    EntryFixture f;
    // Positions 2 and 4 now hold the same player. Both sides are tried, because a duplicate in the
    // defense refuses the play just as one in the offense does.
    f.g.Side(side).OnCourtLineups[4] = f.g.Side(side).OnCourtLineups[2];
    f.Result({"2-Good"});
    f.Choose(kShooterList, 0, 5);
    // Go button and result code are set to values that a run would change: "2-Good" would turn "M"
    // into "G". Finding them intact below proves that the lineup check comes before the
    // conversion.
    f.m.goEnabled = true;
    f.m.goColor = kManualEntryGreen;
    f.g.ResultCode = "M";
    EXPECT_FALSE(f.Run());
    const std::string text = "Invalid Lineup: " + Trim(SideTeam(f.s, side).City) + "!";
    EXPECT_EQ(f.prompts.told, Items{text + " | " + text});
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.driven.empty());
    EXPECT_EQ(f.g.ResultCode, "M");
    EXPECT_TRUE(f.m.goEnabled);
    EXPECT_EQ(f.m.goColor, kManualEntryGreen);
  }
}

TEST(ManualEntryRun, EnterRunsOnlyALitEntryAndLeavesThePlayTimeNoteAlone) {
  EntryFixture f;
  f.s.league.RulesRecord.AllowManualEntry = 1;
  f.s.league.RulesRecord.ManualEntryPlayTime = "12";
  f.s.league.RulesRecord.ShotClockSeconds = 24;
  f.g.ShotClock = 200;  // the shot clock runs: the ball handler is the preselected shooter
  ManualEntryController c(f.s, f.prompts, f.display, [] {}, false, f.r);
  int runs = 0;
  // The play itself is replaced by a counter, so the test sees whether Enter starts it without
  // running the engine.
  c.ExecuteManualEntryPlay = [&runs](Session&) { ++runs; };
  f.g.GameState = "OFFENSE";
  c.DisplayChoices();
  // No result has been chosen yet, so the Go button is not lit and Enter is refused.
  EXPECT_FALSE(c.KeyGo());
  const Items& results = c.Model().lists[kResultList].items;
  // "TO" is looked up in the list that DisplayChoices built, and a missing item ends the test
  // before an index is formed from it. "TO" alone completes the entry, as the lit button confirms.
  const auto to = std::find(results.begin(), results.end(), "TO");
  ASSERT_NE(to, results.end());
  c.ListClicked(kResultList, static_cast<int>(to - results.begin()));
  ASSERT_TRUE(c.Model().goEnabled);
  // 0 marks the play time as no longer the default. Enter has to keep that mark; ResetClicked is
  // what sets it back to 1.
  f.g.ManualEntryTimeIsDefault = 0;
  EXPECT_TRUE(c.KeyGo());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(f.g.ManualEntryTimeIsDefault, 0);
  // "Reset" brings the default play time back.
  c.ResetClicked();
  EXPECT_EQ(f.g.ManualEntryTimeIsDefault, 1);
}

// ---- the short narration ----

struct TextFixture : EntryFixture {
  TextFixture() {
    // The narration names players by the sides of the play just finished, so offense and defense
    // are given here as the previous sides: shooters come from side 1, stealers, blockers and
    // foulers from side 2.
    g.Play.PreviousOffenseSide = 1;
    g.Play.PreviousDefenseSide = 2;
    // Row 0 and column 0 are fillers, as sides and slots both count from 1.
    const char* names[3][6] = {{},
                               {"", "Al Ames", "Bo Bell", "Cy Cole", "Di Dunn", "Ed Eton"},
                               {"", "Fa Ford", "Gus Gray", "Hal Hunt", "Ike Ives", "Jo Jett"}};
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 5; ++slot) {
        const std::string name = names[side][slot];
        PlayerRecord& p = SidePlayer(s, side, slot);
        // First and last names are padded with blanks, and the expected lines show that the
        // narration trims them.
        p.FirstName = name.substr(0, name.find(' ')) + "   ";
        p.LastName = name.substr(name.find(' ') + 1) + "        ";
      }
    SideTeam(s, 1).City = "Visitor City ";
    SideTeam(s, 2).City = "Home Town";
    // Slot 2 of the visitors is Bo Bell, whom the shot, foul and turnover lines name. The free
    // throw and technical lines go by BallHandlerSlot instead, so their tests set it.
    g.Play.PlayBallHandler = {2, 2};
  }
  // Returns the lines as "text |side", where the number is the line's entry in LineSides. Labels
  // are right-aligned to 11 characters before the colon. Two calls on one fixture give separate
  // results, because the narration starts its line list afresh.
  std::vector<std::string> Lines(const std::string& result) {
    Result({result});
    ManualEntryPlayByPlayText(s);
    std::vector<std::string> out;
    // Play-by-play lines are stored from index 1, so the count itself is the last valid index.
    for (int i = 1; i <= g.Lines.PlayByPlayLineCount; ++i)
      out.push_back(g.Lines.PlayByPlayLines[static_cast<std::size_t>(i)] + " |" +
                    CStr(static_cast<int>(g.Lines.LineSides[static_cast<std::size_t>(i)])));
    return out;
  }
};

TEST(ManualEntryText, GoldenLines) {
  {
    TextFixture f;
    f.g.Play.StealerSlot = 3;
    EXPECT_EQ(f.Lines("TO-Steal"), (Items{"   Turnover: Bo Bell |1", "      Steal: Hal Hunt |2"}));
  }
  {
    TextFixture f;
    f.g.Play.AssistedShot = true;
    f.g.Play.AssisterSlot = 5;
    f.g.Play.FoulerSlot = 4;
    // Left over from another play: a made shot gets no rebound line, and the narration also resets
    // the slot to 0.
    f.g.Play.RebounderSlot = 3;
    EXPECT_EQ(f.Lines("2-Good +F"),
              (Items{"  2-Good +F: Bo Bell |0", "     Assist: Ed Eton |1", "       Foul: Ike Ives |2"}));
    EXPECT_EQ(f.g.Play.RebounderSlot, 0);
  }
  {
    TextFixture f;
    f.g.Play.ShotBlocked = true;
    f.g.Play.BlockerSlot = 5;
    // The rebound line takes its name and side from RebounderSide, here the defense, so slot 1 is
    // Fa Ford and not Al Ames.
    f.g.Play.RebounderSide = 2;
    f.g.Play.RebounderSlot = 1;
    EXPECT_EQ(f.Lines("3-Missed"),
              (Items{"   3-Missed: Bo Bell |0", "    Blocked: Jo Jett |2", "    Rebound: Fa Ford |2"}));
  }
  {
    // No rebounder recorded: the block line takes the rebound side's colours.
    TextFixture f;
    f.g.Play.ShotBlocked = true;
    f.g.Play.BlockerSlot = 5;
    f.g.Play.RebounderSide = 1;
    f.g.Play.RebounderSlot = 0;
    EXPECT_EQ(f.Lines("2-Missed"), (Items{"   2-Missed: Bo Bell |0", "    Blocked: Jo Jett |1"}));
  }
  {
    TextFixture f;
    f.g.Play.TechnicalPlayerSide = 2;
    f.g.Play.TechnicalPlayerSlot = 2;
    // The shooter of the technical is looked up on the current offense through BallHandlerSlot:
    // side 1, slot 4 is Di Dunn. The player charged comes from the technical's own side and slot.
    f.g.OffenseSide = 1;
    f.g.Play.BallHandlerSlot = 4;
    EXPECT_EQ(f.Lines("Technical"),
              (Items{"  Technical: Gus Gray |2", "  Di Dunn will shoot the technical |1"}));
  }
  {
    // A rebound entered as "OB-Poss": the team's ball.
    TextFixture f;
    f.g.Play.RebounderSide = 2;
    // With no rebounder slot, the ManualTeamRebound mark makes the line name the team by its city
    // instead of dropping the rebound.
    f.g.Play.RebounderSlot = 0;
    f.g.ManualTeamRebound = 1;
    EXPECT_EQ(f.Lines("2-Missed"), (Items{"   2-Missed: Bo Bell |0", "    Rebound: Home Town ball |2"}));
  }
  {
    TextFixture f;
    f.g.Play.FoulerSlot = 1;
    // A flagrant foul adds a third line under the fouler's, for the same side.
    f.g.Play.FlagrantFoulLevel = 1;
    EXPECT_EQ(f.Lines("Fouled"),
              (Items{"     Fouled: Bo Bell |0", "       Foul: Fa Ford |2", "       Flagrant 1 |2"}));
  }
  {
    // The 14-character label is shown whole; a back-court foul gets no foul line.
    TextFixture f;
    f.g.Play.FoulerSlot = 1;
    EXPECT_EQ(f.Lines("Fouled(Back)"), (Items{"Fouled(Back): Bo Bell |0"}));
  }
  {
    TextFixture f;
    // While the offense keeps the ball after the free throw there is no rebound to tell, so the
    // rebounder set below must not appear.
    f.g.Play.KeepBallFreeThrows = 1;
    f.g.Play.BallHandlerSlot = 3;
    f.g.Play.RebounderSide = 2;
    f.g.Play.RebounderSlot = 1;
    EXPECT_EQ(f.Lines("FT-Missed"), (Items{"  FT Missed: Cy Cole |0"}));
  }
  {
    TextFixture f;
    // A shot clock violation belongs to the team, so the line gives the city and no player.
    EXPECT_EQ(f.Lines("TO-Clock"), (Items{" Shot Clock: Visitor City |0"}));
    EXPECT_EQ(f.Lines("TO-Off Foul"), (Items{"   Off Foul: Bo Bell |1"}));
    // The result text carries the abbreviation in capitals, as the panel's tip items do; the
    // narration matches it to a side and answers with the city.
    const std::string tip = UCase(Trim(SideTeam(f.s, 2).Abbreviation)) + " Wins Tip";
    EXPECT_EQ(f.Lines(tip), (Items{"Home Town won the jump |0"}));
  }
}

}  // namespace
}  // namespace zo::test
