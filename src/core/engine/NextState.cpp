/*
 * Turns the result code of a play into the situation the game goes on from. SetNextState looks the
 * code up in a constant table whose row gives the shot clock, possession, state, play kind and
 * inbound spot, and then runs the row's special rule for what a table can't hold: free-throw
 * trips, steals, rebounds and penalty shots. Everything is read from and written to the session's
 * game, so order matters: the columns are applied first and the rule may overwrite them. Steals
 * and defensive rebounds also draw random numbers to decide on a fast break. Lookup goes through a
 * small index built at compile time, and a code without a row changes nothing.
 */
#include "engine/NextState.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/GameTools.h"
#include "engine/PlayRunner.h"

namespace zo {

namespace {

using Clock = NextStateRow::ShotClockRule;
using Rule = NextStateRow::Rule;
// A code the row leaves as it is.
constexpr std::nullopt_t kAsIs = std::nullopt;

// In the state and kind columns kAsIs keeps the present value while "" clears it, so the two are
// not interchangeable. A spot of -1 keeps the inbound spot. "REB" has no possession change of its
// own because its rule works out the sides from the rebounder.
constexpr std::array<NextStateRow, 26> kNextStateTable = {{
    // code                shot clock                      changes state               kind        spot rule                      fouler subs
    {"FLAGRANT",          Clock::Unchanged,                 false, "FREETHROW-WAIT",   "SHOOT2",   -1, Rule::KeepBallFreeThrows,   false, false},
    {"DEAD-GOALTENDING",  Clock::Full,                      true,  "DEADBALL-DEFENSE", "OFFENSE",  4,  Rule::None,                 false, true},
    {"OB",                Clock::FullWhenOutOfBoundsResets, false, "DEADBALL-DEFENSE", "",         -1, Rule::None,                 false, true},
    {"NOSHOT",            Clock::Full,                      true,  "DEADBALL-DEFENSE", "",         -1, Rule::None,                 false, true},
    {"SHOTCLOCK",         Clock::Full,                      true,  "DEADBALL-DEFENSE", "",         4,  Rule::None,                 false, true},
    {"F0",                Clock::DeadBallFloor,             false, "DEADBALL-DEFENSE", "",         2,  Rule::None,                 false, true},
    {"F1",                Clock::Full,                      false, "FREETHROW-WAIT",   "SHOOT1",   -1, Rule::None,                 false, true},
    {"F2",                Clock::Full,                      false, "FREETHROW-WAIT",   "SHOOT2",   -1, Rule::None,                 false, true},
    {"F1-1",              Clock::Full,                      false, "FREETHROW-WAIT",   "SHOOT1-1", -1, Rule::None,                 false, true},
    {"F2-1",              Clock::Full,                      false, "FREETHROW-SHOOT",  "SHOOT2-1", -1, Rule::None,                 false, true},
    {"F3-2",              Clock::Full,                      false, "FREETHROW-WAIT",   "SHOOT3-2", -1, Rule::None,                 false, true},
    {"FTM",               Clock::Full,                      false, kAsIs,              kAsIs,      -1, Rule::FreeThrowSequence,    false, false},
    {"FTG",               Clock::Full,                      false, kAsIs,              kAsIs,      -1, Rule::FreeThrowSequence,    false, false},
    {"MF",                Clock::Full,                      false, "FREETHROW-WAIT",   "SHOOT2",   -1, Rule::MissedAndFouled,      false, true},
    {"M3F",               Clock::Full,                      false, "FREETHROW-WAIT",   "SHOOT3",   -1, Rule::MissedThreeAndFouled, false, true},
    {"GF",                Clock::Full,                      false, "FREETHROW-WAIT",   "SHOOT1",   -1, Rule::AndOne,               true,  true},
    {"G3F",               Clock::Full,                      false, "FREETHROW-WAIT",   "SHOOT1",   -1, Rule::None,                 true,  true},
    {"G",                 Clock::Full,                      true,  "OFFENSE",          kAsIs,      -1, Rule::MadeBasket,           false, false},
    {"G3",                Clock::Full,                      true,  "OFFENSE",          kAsIs,      -1, Rule::MadeBasket,           false, false},
    {"TO",                Clock::Full,                      true,  "DEADBALL-DEFENSE", kAsIs,      -1, Rule::None,                 false, true},
    {"OF",                Clock::Full,                      false, "DEADBALL-DEFENSE", "",         4,  Rule::None,                 false, true},
    {"ST",                Clock::Full,                      true,  "OFFENSE",          kAsIs,      0,  Rule::Steal,                false, false},
    {"REB",               Clock::ByRebound,                 false, kAsIs,              kAsIs,      -1, Rule::Rebound,              false, false},
    {"LOOSE-OFF",         Clock::Full,                      false, "DEADBALL-DEFENSE", "",         -1, Rule::LooseBallFoul,        false, true},
    {"LOOSE-DEF",         Clock::Full,                      false, "DEADBALL-DEFENSE", "",         -1, Rule::LooseBallFoul,        false, true},
    {"DEAD",              Clock::Full,                      false, "DEADBALL-DEFENSE", "OFFENSE",  -1, Rule::None,                 false, true},
}};

// In tenths of a second, like the game clock: a 24-second rule gives 240. Rules without a shot
// clock give 0.
int FullShotClock(const Session& s) { return Rules(s).ShotClockSeconds * 10; }

// The old defense has to be copied first, because the new defense is worked out from the new
// offense.
void ChangePossession(Game& g) {
  g.OffenseSide = g.DefenseSide;
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(g.OffenseSide));
}

int Margin(const Game& g) { return std::abs(g.Side(1).GameScores - g.Side(2).GameScores); }

// The defense's team fouls for the penalty, two more in overtime.
int PenaltyFouls(const Session& s) {
  // DefenseSide must still be the fouling side here, so the rows whose rules call this don't
  // change possession. With 3 team fouls the count is 3 in regulation and 5 in overtime.
  const Game& g = s.game;
  int f = g.Side(g.DefenseSide).TeamFouls;
  if (g.Period > Rules(s).PeriodsPerGame) f += 2;
  return f;
}

// After a dead-ball foul without free throws the offense keeps at least a few seconds.
void ApplyDeadBallFloor(Session& s) {
  Game& g = s.game;
  // Games not played in four periods have a floor of 20 seconds: 150 tenths becomes 200. In four
  // periods 150 stays, and only a clock under 14 seconds is raised.
  if (Rules(s).PeriodsPerGame != 4) {
    if (g.ShotClock < 200) g.ShotClock = 200;
  } else if (g.ShotClock < 140) {
    // One team from 2000 or later is enough for the 14-second floor. With two older teams the
    // clock goes back to full instead, for example from 90 to 240 under a 24-second rule.
    const bool modern = SideTeam(s, 1).SeasonYear >= 2000 || SideTeam(s, 2).SeasonYear >= 2000;
    g.ShotClock = static_cast<std::int16_t>(modern ? 140 : FullShotClock(s));
  }
}

// Changes only the result code. The dead-ball state and cleared play kind that the row has already
// set stay as they are, since the table is not consulted again here.
void ApplyLooseBallPenalty(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const int f = PenaltyFouls(s);
  int level = 0;
  // Tested from the highest limit down, so the highest level reached decides.
  if (f >= rules.FoulLimit3) level = 3;
  else if (f >= rules.FoulLimit2) level = 2;
  else if (f >= rules.FoulLimit1) level = 1;
  // Below the first limit the code stays a loose-ball foul, unless the rules give one shot before
  // the penalty.
  if (level == 0) {
    if (rules.OneShotPrePenalty == 1) g.ResultCode = "F1";
    return;
  }
  // The setting is a kind of award and not a plain number of shots: 1 is a single shot, 2 is
  // one-and-one and 3 is two shots. Another value leaves the code alone.
  const int shots = level == 3 ? rules.PenaltyShots3 : level == 2 ? rules.PenaltyShots2 : rules.PenaltyShots1;
  if (shots == 1) g.ResultCode = "F1";
  else if (shots == 2) g.ResultCode = "F1-1";
  else if (shots == 3) g.ResultCode = "F2";
}

// The new offense's fast-break adjustment of its game plan against the other side (0..4, 2 normal).
int FastbreakAdjustment(const Session& s, int side) {
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  const auto& plans = s.league.GamePlans;
  // A side without a stored plan counts as normal, which leaves the break chance unscaled. The
  // plan index is clamped so that a bad one can't read past the sliders.
  if (team < 0 || static_cast<std::size_t>(team) >= plans.size()) return 2;
  const int plan = std::clamp<int>(s.game.Side(side).SideGamePlanIndexes, 0, GamePlanRecord::kPlans - 1);
  return plans[static_cast<std::size_t>(team)].StrategySliders[GamePlanRecord::kFastbreakLevel][static_cast<std::size_t>(plan)];
}

int RoundedChance(double c) { return static_cast<int>(RoundHalfEven(c)); }

// Late in a decided game nobody runs: the three tests of the last period or overtime.
int ApplyLateGameBreakTests(Session& s, int c) {
  // The four draws are made whatever the period or score, so the place in the random stream
  // doesn't depend on them. Moving a draw behind its condition would change every later draw of a
  // seeded game.
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const bool late = g.Period >= Rules(s).PeriodsPerGame;
  const int margin = Margin(g);
  {
    const int clockDraw = rng.RandomNumber(1200);
    const int marginDraw = rng.RandomNumber(10);
    // With draws of 600 and 3, a last-period break is called off under 1800 tenths when the margin
    // is 18 or more. The margin has no sign, so this stops the trailing side as well as the
    // leading one.
    if (late && g.GameClock < clockDraw + 1200 && margin >= marginDraw + 15) c = 0;
  }
  {
    const int marginDraw = rng.RandomNumber(10);
    if (late && g.GameClock < 600 && margin >= marginDraw + 10) c = 0;
  }
  {
    const int clockDraw = rng.RandomNumber(1200);
    // Unlike the tests above, this one takes the lead of the side with the ball, so it stops only
    // a side that is ahead by more than 10.
    const int lead = g.Side(g.OffenseSide).GameScores - g.Side(g.DefenseSide).GameScores;
    if (late && g.GameClock < clockDraw + 1200 && lead > 10) c = 0;
  }
  return c;
}

// After a steal: the new offense may run.
void DecideBreakAfterSteal(Session& s) {
  // Possession has already changed when this runs, so OffenseSide is the side that stole the ball.
  // The row has also set "OFFENSE", which stands unless the break draw succeeds.
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const GameSide& offense = g.Side(g.OffenseSide);
  int c = 5 * offense.OffensePaces + play.FastbreakBase - 2;
  // An adjustment of 2 multiplies by 3/3 and changes nothing, 0 leaves a third and 4 gives five
  // thirds. A pace of 2 and a base of 10 make 5 * 2 + 10 - 2 = 18, which becomes 30 at adjustment
  // 4.
  c = RoundedChance((FastbreakAdjustment(s, g.OffenseSide) + 1) * c / 3.0);
  if (offense.AvailablePlayerCounts <= 3) c = 0;
  // While a timeout's focus lasts, a fast-break focus raises the chance by a tenth and any other
  // focus lowers it by a tenth: 30 becomes 33 or 27.
  if (g.TimeoutFocusTime >= 1 && !offense.TimeoutFocuses.empty() && offense.TimeoutFocuses != "None")
    c = RoundedChance(c * (offense.TimeoutFocuses == "Fastbreak" ? 1.1 : 0.9));
  // With less than a second left after the play there is no time to run.
  if (g.GameClock - g.PlayTime < 10) c = 0;
  c = ApplyLateGameBreakTests(s, c);
  // Placed after the tests above so that it overrides their zeros, and before the next two so that
  // they can still cancel it.
  if (g.PreviousResultCode == "IN-ST" && g.PreviousInboundSpot >= 3) c = 100;  // a stolen inbound under the basket
  if (g.RegainAfterTurnover == 1) c = 0;  // a rebound lost at once: no break the other way
  if (g.MoveUpOutOfBounds == 1) c = 0;
  const int breakDraw = rng.RandomNumber(100);
  if (breakDraw <= c) g.GameState = "FASTBREAK";
  // These draws are made even when no break came, which keeps the number of draws the same on
  // either path.
  const int soloDraw = rng.RandomNumber(2);
  const int ratingDraw1 = rng.RandomNumber(2);
  const int ratingDraw2 = rng.RandomNumber(7);
  // The clamp keeps a slot outside the roster range from being used as an index.
  const int stealer = std::clamp<int>(play.StealerSlot, 0, kGameSlots - 1);
  const int rating = SidePlayer(s, g.OffenseSide, stealer).FastbreakRating;
  play.StealerBreakaway =
      (g.GameState == "FASTBREAK" && soloDraw == 1 && rating > ratingDraw1 + ratingDraw2) ? 1 : 0;
}

void SettleDefensiveRebound(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  g.PlayKind.clear();
  // The shooting side is kept before the sides are reassigned, because its crash-boards setting is
  // needed below.
  const int missedBy = g.OffenseSide;
  g.OffenseSide = play.RebounderSide;
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(g.OffenseSide));
  // The "REB" row leaves the state alone, so this still holds the state the miss came from. It has
  // to be read before the break draw overwrites it.
  const GameCode remembered = g.GameState;
  play.StealerBreakaway = 0;
  g.MoveUpFlags[0] = 1;

  const GameSide& offense = g.Side(g.OffenseSide);
  // The same formula as after a steal but 10 lower, so a rebound leads to a break less often.
  int c = 5 * offense.OffensePaces + play.FastbreakBase - 12;
  const int blockDraw = rng.RandomNumber(3);
  // The block counts in only one of the draw's three outcomes: then a blocked shot adds 10 and an
  // unblocked one takes off 1.
  if (blockDraw == 1) c += play.ShotBlocked ? 10 : -1;
  if (g.LastPlayKind.IsOneOf({"INSIDE", "DRIVE"})) c -= 3;
  if (g.LastPlayKind.IsOneOf({"OUTSIDE", "THREE"})) c += 3;
  // The two settings work in opposite directions: 1 for the shooting side's crash boards raises
  // the chance, while 1 for the rebounding side's lowers it.
  const int crash = g.Side(missedBy).OffenseCrashBoards;
  if (crash == 1) c += 10;
  if (crash == 2) c -= 10;
  const int boxOut = offense.DefenseCrashBoards;
  if (boxOut == 1) c -= 10;
  if (boxOut == 2) c += 10;
  const int a = FastbreakAdjustment(s, g.OffenseSide);
  c = RoundedChance((a + 1) * c / 3.0);
  // The top adjustment is raised twice: 18 becomes 30 by the scaling and then 45 here.
  if (a == 4) c = RoundedChance(c * 1.5);
  if (offense.AvailablePlayerCounts <= 3 || g.GameClock - g.PlayTime < 10) c = 0;
  c = ApplyLateGameBreakTests(s, c);
  const int breakDraw = rng.RandomNumber(100);
  g.GameState = breakDraw <= c ? "FASTBREAK" : "OFFENSE";
  // A rebound of a free throw starts a normal offense even if the draw gave a break. The draw has
  // been made all the same.
  if (remembered == "FREETHROW-SHOOT") g.GameState = "OFFENSE";
  g.ShotClock = static_cast<std::int16_t>(rules.ShotClockSeconds * 10);
}

void SettleOffensiveRebound(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  // The later assignments win. With a reset of 14 and a 24-second clock, a blocked shot ends at
  // 140, while an ordinary miss goes on to 240 below, and to 140 again in a professional league
  // from 2018. A reset of 0 leaves a blocked shot's clock running on.
  if (rules.ShotClockReset > 0) g.ShotClock = static_cast<std::int16_t>(rules.ShotClockReset * 10);
  play.BallHandlerSlot = play.RebounderSlot;
  g.GameState = "OFFREB";
  g.PlayKind = "OFFREB";
  if (!play.ShotBlocked && play.AirBall == 0) g.ShotClock = static_cast<std::int16_t>(FullShotClock(s));
  // The modern rule reads the league's own year and type, as every other league-year test does.
  const TeamRecord& league = TeamOf(s, 1);
  if (league.TeamType == "P" && league.SeasonYear >= 2018 && !play.ShotBlocked) g.ShotClock = 140;
  // Only the state changes after a fast break; the play kind stays "OFFREB".
  if (g.PreviousGameState == "FASTBREAK") g.GameState = "OFFENSE";
}

void SettleRebound(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  // Both tests are taken before anything below reassigns the sides, which would turn their answers
  // round.
  const bool toOffense = play.RebounderSide == g.OffenseSide;
  const bool toDefense = play.RebounderSide == g.DefenseSide;
  // Neither new code has a row in the table, so a second call of SetNextState on it would change
  // nothing.
  if (toOffense) g.ResultCode = "OFFREB";
  if (toDefense) g.ResultCode = "DEFREB";
  // A team rebound is a dead ball. The offense keeps its running shot clock, while the defense
  // gets a full one along with the ball. The substitution check is made here because the "REB" row
  // doesn't ask for one.
  if (play.TeamRebound == 1) {
    if (!toOffense && !toDefense) return;  // nobody to give the ball to
    g.GameState = "DEADBALL-DEFENSE";
    g.InboundSpot = static_cast<std::int16_t>(toOffense ? 1 : 4);
    g.PlayKind.clear();
    if (toDefense) g.ShotClock = static_cast<std::int16_t>(FullShotClock(s));
    g.OffenseSide = play.RebounderSide;
    g.DefenseSide = static_cast<std::int16_t>(OtherSide(g.OffenseSide));
    CheckSubstitutionNeed(s);
    return;
  }
  // Possession is already settled in this case, so only the result code is updated.
  if (play.ReboundPossessionSet == 1) return;
  if (toDefense) SettleDefensiveRebound(s);
  else if (toOffense) SettleOffensiveRebound(s);
}

// The free throw after this one, or the end of the trip to the line.
struct FreeThrowStep {
  std::string_view kind;
  std::optional<std::string_view> madeKind;  // none: no change
  std::optional<std::string_view> madeState;
  std::optional<std::string_view> missedKind;
  std::optional<std::string_view> missedState;
};
// A three-shot trip goes "SHOOT3", "SHOOT2", "SHOOT1". In "SHOOT3-2" a make leads to "SHOOT2-1",
// where one more make ends the trip, and a miss leads to a plain "SHOOT2". A missed "SHOOT1-1"
// changes nothing, as no second throw was earned. "SHOOT1" and "SHOOT2-1" are dealt with before
// this table is searched.
constexpr std::array<FreeThrowStep, 5> kFreeThrowSteps = {{
    {"SHOOT3", "SHOOT2", "FREETHROW-WAIT", "SHOOT2", "FREETHROW-WAIT"},
    {"SHOOT2", "SHOOT1", "FREETHROW-SHOOT", "SHOOT1", "FREETHROW-WAIT"},
    {"SHOOT3-2", "SHOOT2-1", "FREETHROW-WAIT", "SHOOT2", "FREETHROW-WAIT"},
    {"SHOOT2-2", "SHOOT1", "FREETHROW-SHOOT", "SHOOT1", "FREETHROW-WAIT"},
    {"SHOOT1-1", "SHOOT1", "FREETHROW-WAIT", kAsIs, kAsIs},
}};

void LastFreeThrowMade(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  g.InboundSpot = 4;
  // The substitute takes the shooter's place only now that the last throw is in. This must come
  // before the possession change, because it finds the lineup through OffenseSide.
  if (g.FreeThrowSubstitute > 0) {
    auto& lineup = g.Side(g.OffenseSide).OnCourtLineups;
    for (int p = 1; p <= 5; ++p)
      if (lineup[static_cast<std::size_t>(p)] == play.BallHandlerSlot)
        lineup[static_cast<std::size_t>(p)] = g.FreeThrowSubstitute;
    const int sub = std::min<int>(g.FreeThrowSubstitute, kGameSlots - 1);
    play.PendingEntryLine.assign(TrimView(SidePlayer(s, g.OffenseSide, sub).LastName));
    play.PendingEntryLine.append(" has entered the game");
    // Cleared so that the next trip to the line doesn't make the same change again.
    g.FreeThrowSubstitute = 0;
  }
  // When the free throws came with the right to keep the ball, the sides stay and the shooting
  // team goes on in "OFFENSE".
  if (play.KeepBallFreeThrows == 1) {
    g.GameState = "OFFENSE";
    g.PlayKind.clear();
  } else {
    ChangePossession(g);
    g.PlayKind.clear();
    g.GameState = "DEFENSE";
    g.InboundSpot = 4;
  }
}

void AdvanceFreeThrows(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  GameEventRecord& row = CurrentEventRow(g);
  const bool made = g.ResultCode == "FTG";
  // The play kind is left alone, so the same throw comes up again. In manual entry the result
  // stands as entered.
  if (!made && play.DefensiveLaneViolation == 1 && g.ManualEntryMode != 1) {
    row.EventCode.assign("LANE");
    g.GameState = "FREETHROW-WAIT";  // the throw is taken again
    return;
  }
  if (made && play.OffensiveLaneViolation == 1 && g.ManualEntryMode != 1) row.EventCode.assign("LANE");
  // One make out of two tries is enough here, so the trip ends and the second try is not taken.
  if (g.PlayKind == "SHOOT2-1" && made) {
    ChangePossession(g);
    g.PlayKind.clear();
    g.GameState = "DEFENSE";
    return;
  }
  // The first try was missed, which leaves a last single throw.
  if (g.PlayKind == "SHOOT2-1") {
    g.PlayKind = "SHOOT1";
    g.GameState = "FREETHROW-WAIT";
    return;
  }
  // A missed last throw leaves the state and kind as they are; the rebound, with its own result
  // code, decides what follows.
  if (g.PlayKind == "SHOOT1") {
    if (made) LastFreeThrowMade(s);
    return;
  }
  for (const FreeThrowStep& step : kFreeThrowSteps) {
    if (g.PlayKind != step.kind) continue;
    const auto& kind = made ? step.madeKind : step.missedKind;
    const auto& state = made ? step.madeState : step.missedState;
    // An empty optional means no change, so it must be tested before it is read.
    if (kind) g.PlayKind = *kind;
    if (state) g.GameState = *state;
    return;
  }
}

// Runs after the row's columns, so what a rule writes replaces the row's value.
void ApplyRule(Session& s, Rule rule) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  switch (rule) {
    case Rule::None:
      break;
    case Rule::KeepBallFreeThrows:
      g.Play.KeepBallFreeThrows = 1;
      // The side is stored with the flag, taken from the offense at the time of the foul.
      g.Play.KeepBallFreeThrowSide = g.OffenseSide;
      break;
    case Rule::FreeThrowSequence:
      AdvanceFreeThrows(s);
      break;
    case Rule::MadeBasket:
      // In the last two minutes (1200 tenths) of periods 2 and 4 the row's "OFFENSE" becomes
      // "DEFENSE".
      if (g.GameClock < 1200 && (g.Period == 2 || g.Period == 4)) g.GameState = "DEFENSE";
      break;
    case Rule::MissedAndFouled: {
      const int f = PenaltyFouls(s);
      if (rules.ThreeToMakeTwoInPenalty == 1 && (f > rules.FoulLimit1 || f > rules.FoulLimit2 || f > rules.FoulLimit3))
        g.PlayKind = "SHOOT3-2";
      break;
    }
    case Rule::MissedThreeAndFouled:
      // Both teams must be from 1993 or earlier and the era setting at most 5. Then a foul on a
      // missed three gives two shots instead of the row's three.
      if (SideTeam(s, 1).SeasonYear <= 1993 && SideTeam(s, 2).SeasonYear <= 1993 && rules.GameEra <= 5)
        g.PlayKind = "SHOOT2";
      break;
    case Rule::AndOne:
      if (rules.TwoToMakeOneInPenalty == 1 && g.Side(g.DefenseSide).TeamFouls >= rules.FoulLimit1)
        g.PlayKind = "SHOOT2-1";
      break;
    case Rule::Steal:
      // Details of an earlier outlet pass or inbounds play are dropped so that they don't carry
      // over into the new possession.
      g.OutletPasserName.clear();
      g.OutletPasserSlot = 0;
      g.Play.InboundsPlay = 0;
      DecideBreakAfterSteal(s);
      break;
    case Rule::Rebound:
      SettleRebound(s);
      break;
    case Rule::LooseBallFoul:
      ApplyLooseBallPenalty(s);
      break;
  }
}

}  // namespace

std::span<const NextStateRow> NextStateTable() { return kNextStateTable; }

namespace {

// The rows by a key of their codes' first letter and length (its low five bits and the
// length's low four): the rows of key k are rows[start[k]] up to rows[start[k + 1]], in table
// order. A code is compared with the few rows of its key alone, nearly always of its own length
// and letter, so most of its tests hold.
constexpr std::size_t kKeys = 32 * 16;
// The code must not be empty, as its first letter is read. "G3" and "GF" both give 7 * 16 + 2 =
// 114, so a key narrows the search but doesn't settle it. The largest key is 31 * 16 + 15 = 511,
// which fits the 512 keys.
constexpr std::size_t KeyOf(std::string_view code) {
  return (static_cast<std::size_t>(static_cast<unsigned char>(code[0]) & 31u) << 4) | (code.size() & 15u);
}
struct RowsByKey {
  // One entry more than there are keys, so that the last key also has an end to read. A byte is
  // enough for each entry while the table has fewer than 256 rows.
  std::array<std::uint8_t, kKeys + 1> start{};
  std::array<std::uint8_t, kNextStateTable.size()> rows{};
};
constexpr RowsByKey MakeRowsByKey() {
  RowsByKey r;
  std::size_t n = 0;
  // Going through the keys in order puts rows of the same key next to each other. A key without
  // rows gets the same start as the next one, which makes its range empty.
  for (std::size_t key = 0; key < kKeys; ++key) {
    r.start[key] = static_cast<std::uint8_t>(n);
    for (std::size_t k = 0; k < kNextStateTable.size(); ++k)
      if (KeyOf(kNextStateTable[k].code) == key) r.rows[n++] = static_cast<std::uint8_t>(k);
  }
  r.start[kKeys] = static_cast<std::uint8_t>(n);
  return r;
}
constexpr RowsByKey kRowsByKey = MakeRowsByKey();
static_assert(kRowsByKey.start[kKeys] == kNextStateTable.size(), "every row has a code");

// The codes are a few letters long: compared in a loop rather than through a call to memcmp.
constexpr bool SameCode(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

inline const NextStateRow* RowOf(std::string_view code) {
  // The guard also protects KeyOf, which reads the first letter.
  if (code.empty()) return nullptr;  // every row has a code
  const std::size_t key = KeyOf(code);
  // If two rows had the same code, the earlier one in the table would be found.
  for (std::size_t k = kRowsByKey.start[key]; k < kRowsByKey.start[key + 1]; ++k)
    if (const NextStateRow& row = kNextStateTable[kRowsByKey.rows[k]]; SameCode(row.code, code)) return &row;
  return nullptr;
}

// The rows' new state and play kind as ready codes: setting one is a copy of the code's fixed
// size, not a copy letter by letter over a length that changes from row to row.
struct RowCodes {
  // Both a kAsIs column and a "" column end up as an empty code here. The table row has to be
  // asked which of the two is meant before a code is copied.
  GameCode state, playKind;
};
constexpr std::array<RowCodes, kNextStateTable.size()> MakeRowCodes() {
  std::array<RowCodes, kNextStateTable.size()> codes{};
  for (std::size_t k = 0; k < kNextStateTable.size(); ++k) {
    if (kNextStateTable[k].state) codes[k].state = *kNextStateTable[k].state;
    if (kNextStateTable[k].playKind) codes[k].playKind = *kNextStateTable[k].playKind;
  }
  return codes;
}
constexpr std::array<RowCodes, kNextStateTable.size()> kRowCodes = MakeRowCodes();

}  // namespace

const NextStateRow* FindNextStateRow(std::string_view code) { return RowOf(code); }

// For "ST" the clock is filled, the sides change, the state becomes "OFFENSE" and the spot 0, and
// then the steal rule may turn the state into "FASTBREAK". That rule reads the new offense, so the
// possession change can't be moved after it.
void SetNextState(Session& s) {
  Game& g = s.game;
  const NextStateRow* row = RowOf(g.ResultCode);
  if (row == nullptr) return;
  // The codes lie in table order, so the row's distance from the start of the table is also their
  // index. This holds only for a pointer into that table.
  const RowCodes& codes = kRowCodes[static_cast<std::size_t>(row - kNextStateTable.data())];

  if (row->findFouler) {
    // The fouler is on the defending side, so the side is set before the service is called. A
    // service that isn't set is skipped.
    g.CurrentSide = g.DefenseSide;
    if (s.services.FindFouler) s.services.FindFouler(s);
  }
  switch (row->shotClock) {
    case Clock::Full:
      g.ShotClock = static_cast<std::int16_t>(FullShotClock(s));
      break;
    case Clock::FullWhenOutOfBoundsResets:
      if (g.Play.OutOfBoundsChangesPossession == 1) g.ShotClock = static_cast<std::int16_t>(FullShotClock(s));
      break;
    case Clock::DeadBallFloor:
      ApplyDeadBallFloor(s);
      break;
    case Clock::Unchanged:
    // The rebound rule sets the clock itself, as it depends on who got the ball and how the shot
    // was missed.
    case Clock::ByRebound:
      break;
  }
  if (row->possessionChanges) ChangePossession(g);
  if (row->state) g.GameState = codes.state;
  if (row->playKind) g.PlayKind = codes.playKind;
  if (row->inboundSpot >= 0) g.InboundSpot = static_cast<std::int16_t>(row->inboundSpot);
  ApplyRule(s, row->rule);
  // Comes last, when the rule has settled the state. The row is still the one found at the start,
  // even if the rule has changed the result code.
  if (row->substitutionCheck) CheckSubstitutionNeed(s);
}

}  // namespace zo
