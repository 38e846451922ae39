/*
 * Decides, before a play is run, whether something interrupts it: an illegal defense call, a
 * fight, a technical foul or a delay. The checks run in that order, and the first one that fires
 * ends the chain, so a play has at most one of these stoppages. Each check draws from the game's
 * random stream, mostly to rule itself out, so adding, dropping or moving a draw shifts what later
 * draws give. A check that fires runs its service routine if it has one, shows the narration and
 * ends through the common stoppage ending. The complaining player is kept in the game state from
 * play to play until his technical is called.
 */
#include <algorithm>

#include "session/GameAccess.h"
#include "engine/LocalDraws.h"
#include "engine/PlayRunner.h"
#include "engine/ResolutionCommon.h"
#include "engine/Stoppages.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// A service that was not supplied is passed over; the stoppage around it still takes place.
void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

// The common ending of a stoppage: the computer coaches substitute, and it counts as a
// called timeout.
bool StopPlay(Session& s) {
  s.game.SubstitutionSide = 0;
  Run(s.services.ComputerSubstitutions, s);
  s.game.Play.TimeoutCalledFlag = 1;
  return true;
}

// The play's narration starts empty.
void ClearNarration(Game& g) {
  g.Lines.ClearLines();
  g.Lines.ClearSounds();
  g.Lines.ClearAnimationCues();
}

bool InboundOrMoveUp(const Game& g) { return g.InboundSpot >= 1 || g.MoveUpFlags[1] == 1; }

bool LivePossession(const Game& g) {
  // A state such as "TIMEOUT-DEFENSE", which three of the stoppages set, is not live, so no check
  // fires again until the state has changed.
  return !InboundOrMoveUp(g) && (g.GameState == "OFFENSE" || g.GameState == "DEFENSE");
}

// Neither side fouls on purpose or gambles for steals.
bool NoFoulingDefense(const Game& g) {
  // Both sides are tested, not only the one defending.
  for (int side = 1; side <= 2; ++side)
    if (g.Side(side).QuickFoulChoices >= 1 || g.Side(side).StealFoulFlags == 1) return false;
  return true;
}

bool TryIllegalDefense(Session& s, bool restart, bool live) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  if (rules.IllegalDefense == 0) return false;
  {
    // In the first quarter of the first period the check runs one time in ten.
    const int r = rng.RandomNumber(10);
    if (g.Period == 1 && g.GameClock > rules.MinutesPerPeriod * 450 && r <= 9) return false;
  }
  // A restart is never live and would fail below anyway; leaving here keeps the next two draws
  // from being made.
  if (restart) return false;
  {
    const int shotDraw = rng.RandomNumber(50);
    const int clockDraw = rng.RandomNumber(100);
    // Clocks count tenths of a second: the call needs more than a varying 7.1 to 12 seconds on the
    // shot clock and 10.1 to 20 on the game clock.
    if (g.ShotClock < 70 + shotDraw || g.GameClock < 100 + clockDraw) return false;
  }
  // The tests before the next draw only read: the one that most often fails first.
  if (!live) return false;
  if (g.Play.KeepBallFreeThrows == 1) return false;
  if (!NoFoulingDefense(g)) return false;
  if (rng.RandomNumber(150) != 1) return false;

  ClearNarration(g);
  g.PreviousGameState = g.GameState;
  Run(s.services.CheckForIllegalDefense, s);
  g.Play.StoppageTitle = "Illegal Defense";
  g.ResultCode = "ILLEGAL DEFENSE";
  ShowPlayByPlay(s);
  return StopPlay(s);
}

// The lowest sportsmanship among the side's players on the court (10 when none is lower).
int LowestTemper(const Session& s, int side) {
  // An empty court also gives 10, which no try in the fight check can reach.
  int lowest = 10;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, side, p);
    if (slot != 0) lowest = std::min<int>(lowest, SidePlayer(s, side, slot).SportsmanshipRating);
  }
  return lowest;
}

bool TryFight(Session& s, bool live) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  const int period = rules.MinutesPerPeriod * 600;
  if (rng.RandomNumber(100) != 1) return false;
  // With a count of 3, draws of 1 and 2 let the check go on; from 6 up it passes on any draw.
  if (g.WordsExchangedCount <= rng.RandomNumber(5)) return false;  // words first, at least twice
  if (const int r = rng.RandomNumber(10); g.Period == 1 && r <= 9) return false;
  {
    const int periodDraw = rng.RandomNumber(3);
    const int r = rng.RandomNumber(10);
    // In period 1 this test applies on any draw and passes two in ten. With the one in ten above
    // and the two in ten further down, 1 in 250 first-period checks gets through all three.
    if (g.Period <= periodDraw && r <= 8) return false;
  }
  if (const int r = rng.RandomNumber(100); g.PlayoffGame && r <= 97) return false;
  if (!live) return false;
  if (g.Play.KeepBallFreeThrows == 1) return false;
  if (const int r = rng.RandomNumber(10); g.Period == 1 && r <= 8) return false;
  // Rules out the first two minutes of a period and its last: with twelve-minute periods the clock
  // must stand from 600 to 5999.
  if (g.GameClock >= period - 1200 || g.GameClock < 600) return false;
  if (!NoFoulingDefense(g)) return false;
  if (g.Side(1).AvailablePlayerCounts < 10 || g.Side(2).AvailablePlayerCounts < 10) return false;
  {
    const int r = rng.RandomNumber(10);
    if ((SideTeam(s, 1).TeamType == "C" || SideTeam(s, 2).TeamType == "C") && r <= 9) return false;
  }
  {
    const int r = rng.RandomNumber(10);
    if ((SideTeam(s, 1).Sex == "W" || SideTeam(s, 2).Sex == "W") && r <= 9) return false;
  }

  const int temper1 = LowestTemper(s, 1);
  const int temper2 = LowestTemper(s, 2);
  bool fight = false;
  static constexpr struct {
    int chance, rating;
  } kTries[] = {{2, 3}, {7, 6}, {15, 9}};
  // All three tries are drawn even after one succeeds. Both sides need a player hot-headed enough:
  // with lowest ratings of 3 and 3, the first try succeeds 1/2 x 1/3 x 1/3 of the time, one in 18.
  // A side whose lowest is 10 never fights, since the largest draw is 9.
  for (const auto& t : kTries) {
    const int a = rng.RandomNumber(t.chance);
    const int b = rng.RandomNumber(t.rating);
    const int c = rng.RandomNumber(t.rating);
    if (a == 1 && temper1 <= b && temper2 <= c) fight = true;
  }
  if (!fight) return false;

  g.GameState = "TIMEOUT-DEFENSE";
  ClearNarration(g);
  Run(s.services.CheckForFight, s);
  g.Play.StoppageTitle = "Fight!";
  g.Play.IncidentOnPlay = true;
  ShowPlayByPlay(s);
  return StopPlay(s);
}

// A new complainer among the ten on the court, side 1 first; a later one replaces an earlier.
// Nine draws a player, nothing else drawing meanwhile.
template <class Rng>
void LookForComplainer(Session& s, Rng& rng) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, side, p);
      if (slot == 0) continue;  // nobody there to argue
      const int r = SidePlayer(s, side, slot).SportsmanshipRating;
      if (r >= 5) {
        // Each test needs a rating below its largest draws: his draws are only passed over.
        SkipNumbers(rng, {6, 5, 5, 5, 3, 3, 3, 2, 2});
        continue;
      }
      const int a1 = rng.RandomNumber(6), a2 = rng.RandomNumber(5), a3 = rng.RandomNumber(5);
      const int b1 = rng.RandomNumber(5), b2 = rng.RandomNumber(3), b3 = rng.RandomNumber(3);
      const int c1 = rng.RandomNumber(3), c2 = rng.RandomNumber(2), c3 = rng.RandomNumber(2);
      // A rating of 0 complains whenever he is looked at. Otherwise the three tests reach up to
      // ratings 4, 3 and 2: a player rated 3 passes the first with a1 of 1 and both a2 and a3 at 4
      // or 5, and cannot pass the third.
      if (r == 0 || (a1 == 1 && r < a2 && r < a3) || (b1 == 1 && r <= b2 && r <= b3) ||
          (c1 == 1 && r <= c2 && r <= c3)) {
        g.ComplainingPlayerSide = static_cast<std::int16_t>(side);
        g.ComplainingPlayerSlot = static_cast<std::int16_t>(slot);
      }
    }
}

// The tests that may call off (or, rarely, call) the complaining player's technical.
template <class Rng>
bool TechnicalStands(Session& s, Rng& rng, int side, int slot, bool technical) {
  const Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  if (rng.RandomNumber(100) <= 90) technical = false;

  // A player already past his real season's technicals is held back.
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const StatLine& replay = player.Stats[1];
  if (replay.Technicals >= 3) {
    const int yearDraw = rng.RandomNumber(10);
    const float u = rng.Next();
    // The limit is estimated from the games replayed and the season. For 60 games and u of 0.5 it
    // is 21 technicals by the earlier rate and 12 by the later one. Seasons up to 2000 take the
    // earlier rate, those from 2010 the later, and those between depend on the draw.
    const double expected =
        player.SeasonYear < 2000 + yearDraw ? (0.25 + 0.2 * u) * replay.Games : (0.15 + 0.1 * u) * replay.Games;
    const int r = rng.RandomNumber(10);
    if (replay.Technicals > expected && r <= 7) technical = false;
  }
  if (const int yearDraw = rng.RandomNumber(10); player.SeasonYear >= 2000 + yearDraw && replay.Technicals >= 10) {
    if (rng.RandomNumber(2) == 1) technical = false;
    const int manyDraw = rng.RandomNumber(10);
    const int r = rng.RandomNumber(10);
    if (replay.Technicals >= 15 + manyDraw && r <= 8) technical = false;
  }
  {
    const int r = rng.RandomNumber(100);
    const std::string& type = SideTeam(s, side).TeamType;
    if ((type == "O" || type == "C") && r <= 95) technical = false;
  }
  if (technical) {
    const int temper = player.SportsmanshipRating;
    const int a = rng.RandomNumber(10);
    const int b = rng.RandomNumber(10);
    const int c = rng.RandomNumber(10);
    // The foul survives only if his rating is below all three draws: a rating of 3 survives 0.7 x
    // 0.7 x 0.7, about 34 times in 100, and a rating of 10 never.
    if (temper >= a || temper >= b || temper >= c) technical = false;
    // Being inside this branch, the draw can bring back only a technical that his temper has just
    // called off, not one dropped by an earlier test.
    if (rng.RandomNumber(50) == 1) technical = true;
  }
  if (const int r = rng.RandomNumber(10); g.PlayoffGame && r <= 9) technical = false;
  if (rules.PeriodsPerGame == 4) {
    {
      const int a = rng.RandomNumber(2);
      const int b = rng.RandomNumber(10);
      if (g.Period <= a && b <= 9) technical = false;
    }
    {
      const int a = rng.RandomNumber(2);
      const int b = rng.RandomNumber(10);
      if (g.Period <= a && b <= 9 && g.GameClock >= 6001) technical = false;
    }
    {
      const int a = rng.RandomNumber(3);
      const int b = rng.RandomNumber(10);
      // With the clock at 6000 or less, the period tests so far leave 1 in 100 technicals standing
      // in period 1, about 22 in period 2 and 70 in period 3.
      if (g.Period <= a && b <= 9) technical = false;
    }
    {
      const int a = rng.RandomNumber(3);
      const int b = rng.RandomNumber(100);
      const float u = rng.Next();
      const StatLine& real = player.Stats[0];
      // The added 0.1 keeps the division defined for a player without real games, who then
      // averages 0.
      const double mpg = real.Minutes / (real.Games + 0.1);
      if (g.Period <= a && b <= 95 && mpg > 30 + 5 * u) technical = false;
    }
  }
  return technical;
}

bool TryTechnicalFoul(Session& s, bool live) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  const int period = rules.MinutesPerPeriod * 600;
  {
    // Drawn before the tests, so that one number is used whether or not the possession is live.
    const int r = rng.RandomNumber(50);
    if (!live || (g.PlayoffGame && r != 1)) return false;
  }
  // Outside this window the check still goes on, so a new complainer can be noted for a later
  // play.
  bool technical = !(g.GameClock >= period - 1200 || g.GameClock < 1200);
  // The illegal defense and fight checks read this flag, so they have to run before it is cleared
  // here.
  g.Play.KeepBallFreeThrows = 0;
  if (rng.RandomNumber(4) == 1) WithLocalStream(rng, [&](auto& stream) { LookForComplainer(s, stream); });

  const int side = g.ComplainingPlayerSide;
  const int slot = g.ComplainingPlayerSlot;
  // Slot 0 means that nobody is complaining; the bounds also protect the look-ups by side and slot
  // below.
  if (side < 1 || side > 2 || slot < 1 || slot > 30) return false;
  if (g.Side(side).AvailablePlayerCounts < 10) return false;
  // A complainer now on the bench gets no technical, but he stays noted and can be tested again
  // once he is back on the court.
  if (resolution::CourtPositionOf(s, side, slot) == 0) technical = false;
  // Some twenty-five draws in a row, nothing else drawing meanwhile.
  technical = WithLocalStream(rng, [&](auto& stream) { return TechnicalStands(s, stream, side, slot, technical); });
  if (!technical) return false;

  g.GameState = "TIMEOUT-DEFENSE";
  Run(s.services.CheckForTechnicalFoul, s);
  g.Play.StoppageTitle = "Technical!";
  ShowPlayByPlay(s);
  StopPlay(s);
  // Cleared last, so that the complainer is still known while the service, the narration and the
  // substitutions run. Without this he could be called again on a later play.
  g.ComplainingPlayerSlot = 0;
  return true;
}

// The delay's lines and the rest it gives. Out of line: it follows one draw in 3500.
[[gnu::noinline]] bool Delay(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  NarrationContext c(s);
  c.Open("we have a delay");
  const int k = c.R(10);
  if (k <= 6) {
    static constexpr const char* kCauses[] = {"a disturbance in the stands", "a problem at the scorers table",
                                              "a problem with a hoop", "soda on the court"};
    const int cause = c.R(10);
    // Draws 1 to 4 pick from the table and 5 to 10 give the water, six in ten.
    c.Open(cause <= 4 ? kCauses[std::max(cause, 1) - 1] : "water on the court");
    if (c.R(100) == 1) c.Set(c.R(10) == 1 ? "a streaker on the court" : "an idiot on the court");
  } else if (k <= 8) {
    c.Open("..");
    c.Open("the power is out");
    play.ScoreboardDelayFlag = 1;
    play.LightsDelayFlag = 1;
  } else {
    c.Open("..");
    c.Open("the scoreboard is off");
    play.ScoreboardDelayFlag = 1;
  }
  c.Open("..");
  for (int i = 0; i < 4; ++i) {
    const int r = c.R(3);
    // An ordinary delay adds each of these pauses one time in three; a power or scoreboard failure
    // adds all four.
    if (r == 1 || play.ScoreboardDelayFlag == 1 || play.LightsDelayFlag == 1) c.Open("..");
  }
  c.Open("we're ready to go!");
  ShowPlayByPlay(s);

  // The delay rests everybody.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) {
      GamePlayer& gp = g.Player(side, slot);
      // All thirty slots are reset, bench included, and before StopPlay, so the substitution
      // routine runs with everyone rested.
      gp.FatigueTimes = 0;
      gp.PlayerEnergy = 100;
    }
  g.GameState = "TIMEOUT-DEFENSE";
  return StopPlay(s);
}

bool TryDelay(Session& s, bool live) {
  if (!live) return false;
  PlayState& play = s.game.Play;
  // The flags of an earlier delay last until a live possession gets as far as this check.
  play.ScoreboardDelayFlag = 0;
  play.LightsDelayFlag = 0;
  const int r = s.rng().RandomNumber(3500);
  // The number is drawn before the simulation setting is tested, so the stream advances alike
  // under either setting.
  return r == 1 && s.game.SimulateToTarget.starts_with("N") && Delay(s);
}

}  // namespace

bool PrePlayStoppages(Session& s) {
  // (The temporary injuries of a league without them were cleared by the preparation.)
  // Read once for every check: none changes them before it stops the play.
  const bool restart = InboundOrMoveUp(s.game);
  const bool live = LivePossession(s.game);
  return TryIllegalDefense(s, restart, live) || TryFight(s, live) || TryTechnicalFoul(s, live) || TryDelay(s, live);
}

}  // namespace zo
