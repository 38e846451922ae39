/*
 * Chooses the player who commits a foul and the defender matched to the play, from floor spots,
 * statistics and random draws. FindFouler weighs the five positions of the fouling side,
 * PlayWeight first and PositionWeight on its result, draws one by weight, and may reject him and
 * start over for up to ten passes. Both weight functions read FoulerSide from PlayState, so it
 * must be set before they run. FindMatchupDefender uses the same spot test as the weights and
 * gives up a defender who is already the blocker or the fouler. Adding, dropping or reordering a
 * draw changes the numbers that later steps receive.
 */
#include "engine/FoulerChoice.h"

#include <cstdlib>
#include <iterator>

#include "engine/LocalDraws.h"
#include "engine/PlayerPickers.h"
#include "engine/ResolutionCommon.h"

namespace zo {

using namespace resolution;
using namespace pickers;

namespace {

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Both ends are inclusive. A range whose lo is above its hi matches nothing, which is how the {0,
// -1} filler works.
struct SpotRange {
  int lo, hi;
};
struct Neighbours {
  int spot;
  SpotRange ranges[4];  // unused ranges are {0, -1}
};

// The floor spots next to each spot (besides the same and the adjacent numbers).
constexpr Neighbours kNeighbours[] = {
    {101, {{104, 104}, {201, 202}, {0, -1}, {0, -1}}},
    {102, {{103, 103}, {202, 203}, {0, -1}, {0, -1}}},
    {103, {{104, 104}, {206, 207}, {0, -1}, {0, -1}}},
    {104, {{103, 103}, {207, 208}, {0, -1}, {0, -1}}},
    {201, {{101, 102}, {301, 302}, {0, -1}, {0, -1}}},
    {202, {{101, 102}, {301, 303}, {0, -1}, {0, -1}}},
    {203, {{102, 102}, {302, 304}, {0, -1}, {0, -1}}},
    {204, {{102, 102}, {203, 206}, {303, 305}, {0, -1}}},
    {205, {{102, 102}, {203, 206}, {304, 306}, {0, -1}}},
    {206, {{103, 103}, {204, 207}, {306, 308}, {0, -1}}},
    {207, {{103, 104}, {206, 208}, {307, 309}, {0, -1}}},
    {208, {{103, 104}, {207, 208}, {308, 309}, {0, -1}}},
    {301, {{201, 202}, {0, -1}, {0, -1}, {0, -1}}},
    {302, {{201, 203}, {0, -1}, {0, -1}, {0, -1}}},
    {303, {{202, 204}, {0, -1}, {0, -1}, {0, -1}}},
    {304, {{203, 205}, {0, -1}, {0, -1}, {0, -1}}},
    {305, {{203, 206}, {0, -1}, {0, -1}, {0, -1}}},
    {306, {{204, 206}, {0, -1}, {0, -1}, {0, -1}}},
    {307, {{204, 207}, {0, -1}, {0, -1}, {0, -1}}},
    {308, {{206, 208}, {0, -1}, {0, -1}, {0, -1}}},
    {309, {{207, 208}, {0, -1}, {0, -1}, {0, -1}}},
};

// The entry of spot `a` in kNeighbours (the spots in order: 101..104, 201..208, 301..309);
// -1 for a spot the table does not list.
constexpr int NeighbourEntry(int a) {
  if (a >= 101 && a <= 104) return a - 101;
  // Four rows come before the 200s and twelve before the 300s: spot 203 gives row 6 and spot 305
  // gives row 16.
  if (a >= 201 && a <= 208) return a - 201 + 4;
  if (a >= 301 && a <= 309) return a - 301 + 12;
  return -1;
}
// Ties the arithmetic of NeighbourEntry to the row order at compile time, so a row inserted or
// moved on its own stops the build. It checks only rows that exist: if the last row goes, the
// upper limit in NeighbourEntry must go down with it, or InTable would index past the end.
constexpr bool EntriesMatchSpots() {
  for (int k = 0; k < static_cast<int>(std::size(kNeighbours)); ++k)
    if (NeighbourEntry(kNeighbours[k].spot) != k) return false;
  return true;
}
static_assert(EntriesMatchSpots());

// Looks only in the row of `a`, and the rows are not symmetric: 204 lists 102, but 102 does not
// list 204. The order of the arguments therefore matters; the callers here pass the ball handler's
// spot first.
bool InTable(int a, int c) {
  const int entry = NeighbourEntry(a);
  if (entry < 0) return false;
  for (const SpotRange& r : kNeighbours[static_cast<std::size_t>(entry)].ranges)
    if (InRange(c, r.lo, r.hi)) return true;
  return false;
}

// Spots of a defender's man too far from the ball handler's for a foul (a few edges drawn).
template <class Rng>
bool FarPair(Rng& rng, int hs, int ms) {
  if (InRange(hs, 101, 102)) return InRange(ms, 205, 208);
  if (InRange(hs, 103, 104)) return InRange(ms, 201, 203) || ms == 205;
  if (InRange(hs, 201, 203)) {
    // The draw is 1 or 2, so the far range ends at 305 or 306. Only handlers at 201 to 203 and 206
    // to 208 use up a draw here.
    const int edge = rng.RandomNumber(2);
    return InRange(ms, 301, 304 + edge) || InRange(ms, 205, 208);
  }
  if (InRange(hs, 204, 205))
    return ms == 201 || ms == 202 || ms == 207 || ms == 208 || ms == 301 || ms == 302 || ms == 308 || ms == 309;
  if (InRange(hs, 206, 208)) {
    const int edge = rng.RandomNumber(2);
    return InRange(ms, 304 + edge, 309) || InRange(ms, 201, 205);
  }
  if (InRange(hs, 301, 302)) return InRange(ms, 204, 208) || InRange(ms, 304, 309);
  if (InRange(hs, 303, 304)) return InRange(ms, 206, 208) || InRange(ms, 306, 309);
  if (hs == 305)
    return ms == 201 || ms == 202 || ms == 208 || ms == 209 || ms == 301 || ms == 302 || ms == 308 || ms == 309;
  if (InRange(hs, 306, 307)) return InRange(ms, 201, 203) || InRange(ms, 301, 303);
  if (InRange(hs, 308, 309)) return InRange(ms, 201, 205) || InRange(ms, 301, 306);
  return false;
}

bool IsBack(const Game& g, int slot) { return g.Play.FastbreakBackDefenders[static_cast<std::size_t>(PlayerSlot(slot))] == 1; }

// PositionsCompatible with the draws from `rng` (the source, or a stretch of its stream), on a
// drive or not.
template <class Rng>
bool CompatibleSpots(Rng& rng, bool drive, int a, int c) {
  // Spot 0 is compatible with nothing, and this return comes before the drive's draws, so none are
  // used.
  if (a == 0 || c == 0) return false;
  bool compatible = a == c || c == a + 1 || a == c + 1 || InTable(a, c);
  if (drive) {
    // Lanes of a drive: the defender's man under the basket helps from the wings.
    const int wing = rng.RandomNumber(2);
    // All four draws are made on a drive even if the spots already match, so the number used does
    // not depend on the outcome. With `arc` 1 the range ends at 304, with 2 at 305.
    const int arc = rng.RandomNumber(2);
    if (InRange(c, 101, 102) && (InRange(a, 201, 203 + wing) || InRange(a, 101, 102) || InRange(a, 301, 303 + arc)))
      compatible = true;
    const int farWing = rng.RandomNumber(2);
    const int farArc = rng.RandomNumber(2);
    if (InRange(c, 103, 104) && (InRange(a, 203 + farWing, 209) || a == 104 || InRange(a, 303 + farArc, 309)))
      compatible = true;
  }
  return compatible;
}

// What the weights of the five candidates share: the play's kind and state, read once a call.
struct FoulPlay {
  bool drive, inside, outside, three, fastBreak;
  bool offenseState;  // the game state is "OFFENSE"
  bool replayGame;    // not a game of mode "E"
};

FoulPlay FoulPlayOf(const Game& g) {
  const GameCode& kind = g.PlayKind;
  // Filled by position, so this order must follow the member order of FoulPlay. At most one of the
  // five kind flags is true; for another kind of play all are false and PlayWeight applies no
  // factor for the kind.
  return {kind == "DRIVE", kind == "INSIDE", kind == "OUTSIDE", kind == "THREE", kind == "FASTBREAK",
          g.GameState == "OFFENSE", g.GameMode != "E"};
}

// Steps 2.1 to 2.12 of one candidate with a player.
template <class Rng>
double PlayWeight(Session& s, Rng& rng, const FoulPlay& kind, int passes, int p, int slot, int hs, int ms) {
  Game& g = s.game;
  const int side = g.Play.FoulerSide;
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const StatLine& real = Real(player);
  const int fouls = ThisGame(player).PersonalFouls;
  const bool handlerDefender = slot == g.Play.DefenderSlot;
  const bool drive = kind.drive;

  // The base is the real foul rate: 200 fouls in 2000 minutes is 0.1 a minute, a weight of about
  // 100.
  double w = PerMinute(real.PersonalFouls, real.Minutes) * 1000;
  if (drive) {
    w *= handlerDefender ? 1.25 : 0.75;
    const int bigDraw = rng.RandomNumber(2);
    // Position 5 is always doubled on a drive, position 4 only when the draw is 1.
    if (p >= 3 + bigDraw) w *= 2;
  } else if (kind.inside) {
    w *= handlerDefender ? 1.5 : 0.5;
  } else if (kind.outside || kind.three) {
    // Away from the basket the foul belongs almost entirely to the handler's own defender: equal
    // foul rates end up 500 to 1.
    w *= handlerDefender ? 5 : 0.01;
  } else if (kind.fastBreak) {
    if (!IsBack(g, slot)) w = 0;
  }
  if (g.Player(side, slot).SafeDefenseFlags == 1) w *= 0.1;

  // A zero here drops a defender whose man is too far from the ball, but it is not final: the
  // handler's defender gets 1 back at the end, and PositionWeight can add 100 on a fast break.
  if (!drive && hs >= 300 && ms <= 198) w = 0;
  if (hs <= 104 && ms >= 300) w = 0;
  if (CompatibleSpots(rng, drive, hs, ms)) w *= 5;
  // The distance test is lifted on pass 10, so the last pass can still choose among defenders that
  // earlier passes ruled out. The handler's own defender is exempt on every pass.
  if (passes < 10 && (!drive || ms >= 200) && kind.offenseState && !handlerDefender) {
    if (std::abs(hs - ms) >= 150) w = 0;
    if (FarPair(rng, hs, ms)) w = 0;
  }

  // Heavy-minute players are spared, the more so in foul trouble early in the game.
  const double m = real.Minutes / (real.Games + 1.0);
  const double heavy = rng.Next();
  if (m >= 43 + 3 * heavy) w *= 0.5;
  const double trouble = rng.Next();
  if (fouls >= 1 && m >= 35 + 7 * trouble) {
    if (Rules(s).PeriodsPerGame == 2) {
      if (g.Period == 1) w *= 0.5;
    } else {
      // The halvings stack. With three fouls in period 2 of a four-period game, a 41-minute man
      // who gets this far is halved four times here when `early` is 2, and once more by the period
      // test below: 1/32 of his weight.
      const int early = rng.RandomNumber(2);
      if (g.Period <= early) w *= 0.5;
      if (fouls >= 2 && g.Period == 2) w *= 0.5;
      const int third = rng.RandomNumber(2);
      if (fouls >= 3 && g.Period <= 1 + third) w *= 0.5;
      const int minutesDraw = rng.RandomNumber(5);
      if (fouls >= g.Period && m >= 35 + minutesDraw) w *= 0.5;
    }
  }
  if (fouls >= g.Period) w *= 0.5;
  const int minutesDraw = rng.RandomNumber(2000);
  const int disqualificationDraw = rng.RandomNumber(3);
  if (real.Minutes > 1500 + minutesDraw && real.Disqualifications < disqualificationDraw && fouls >= g.Period) w *= 0.5;
  // Keeps the handler's defender in the draw even when a rule above set him to 0.
  if (handlerDefender) w += 1;
  return w;
}

// "fouls >= RandomNumber(period)" by period, one draw from period 2 on.
template <class Rng>
bool FoulTroubleByPeriod(Rng& rng, int period, int fouls) {
  // Period 1 needs no draw, since its result could only be 1. From period 4 on, overtime included,
  // the range stays at 4, so four fouls always count as trouble and two fouls half the time.
  if (period <= 1) return fouls >= 1;
  const int draw = rng.RandomNumber(period >= 4 ? 4 : period);
  return fouls >= draw;
}

// Steps 3.1 to 3.10 of one position (with or without a player).
template <class Rng>
double PositionWeight(Session& s, Rng& rng, const FoulPlay& kind, double w, int p, int slot, int hs, int ms) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const PlayerRecord& player = SidePlayer(s, g.Play.FoulerSide, slot);
  const StatLine& real = Real(player);
  const StatLine& replay = Replay(player);
  const int fouls = ThisGame(player).PersonalFouls;

  // On a three, a helper counts only if his man is at a neighbouring number or about 100 below:
  // for a handler at 305 that means 304, 306 or 204 to 206.
  if (kind.three &&
      !(slot == g.Play.DefenderSlot || ms == hs + 1 || ms == hs - 1 || ms + 99 == hs || ms + 100 == hs || ms + 101 == hs))
    w = 0;
  if (kind.outside && p >= 4) w *= 2;
  if (kind.three && p >= 4) w *= 3;
  static constexpr double kPosition[6] = {1, 0.7, 0.9, 1, 1.3, 1};
  w *= kPosition[p];
  const int threeDraw = rng.RandomNumber(2);
  if (rules.ThreePointShot != 0 && p >= 3 + threeDraw) w *= 0.75;
  // Replaces the earlier veto on a fast break: only defenders marked as back stay in, each with at
  // least 100 before the factors below.
  if (kind.fastBreak) w = IsBack(g, slot) && slot != 0 ? w + 100 : 0;
  if (rules.FoulOutLimit != 0 && fouls + 1 >= rules.FoulOutLimit) w *= 0.25;

  const int replayDraw = rng.RandomNumber(200);
  if (kind.replayGame && replay.Minutes > 50 + replayDraw) {
    // Compares the replay foul rate with the real one. A rate of 0.10 against 0.08 gives 1.25 and
    // halves the weight; 0.06 against 0.08 gives 0.75 and raises it by half. The small additions
    // keep both divisors above zero.
    const double q = (replay.PersonalFouls / (replay.Minutes + 1.0)) / ((real.PersonalFouls + 0.1) / (real.Minutes + 0.1));
    const double u1 = rng.Next();
    if (q >= 1 + 0.05 * u1) {
      w *= 0.5;
    } else {
      const double u2 = rng.Next();
      if (q <= 1 - 0.05 * u2) w *= 1.5;
    }
  }

  const int replayMinutesDraw = rng.RandomNumber(100);
  const int realMinutesDraw = rng.RandomNumber(200);
  // The two minute limits also keep the rate comparison below from dividing by zero minutes.
  if (rules.PeriodsPerGame == 4 && replay.Minutes > replayMinutesDraw && real.Minutes >= 200 + realMinutesDraw) {
    // A player who plays fewer minutes in the replay than in reality is spared fouls.
    const double r = replay.Minutes / (replay.Games + 0.1);
    const double mReal = real.Minutes / (real.Games + 0.1);
    const double u = rng.Next();
    if (mReal > r && r >= 30 + 5 * u) {
      const int early = rng.RandomNumber(2);
      if (g.Period <= early) w *= 0.5;
      const double u2 = rng.Next();
      if ((1 + 0.1 * u2) * real.PersonalFouls / real.Minutes < static_cast<double>(replay.PersonalFouls) / replay.Minutes)
        w *= 0.3;
      if (FoulTroubleByPeriod(rng, g.Period, fouls)) w *= 0.5;
    }
  }
  // Draws again, so a man already halved for foul trouble inside the block can be halved a second
  // time.
  if (FoulTroubleByPeriod(rng, g.Period, fouls)) w *= 0.5;
  w *= 0.9;
  // Keeps a tiny weight from vanishing when the total is rounded, while a ruled-out position stays
  // at exactly 0.
  if (w > 0) w += 1;
  return w;
}

// Roster players of the fouling side's team who may play and have not fouled out.
int PlayersLeft(Session& s, int side, int foulOutLimit) {
  int count = 0;
  for (const int slot : OwnPlayerSlots(s, side))
    if (s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)] == 0 &&
        ThisGame(SidePlayer(s, side, slot)).PersonalFouls < foulOutLimit)
      ++count;
  return count;
}

}  // namespace

bool PositionsCompatible(Session& s, int a, int c) { return PositionsCompatible(s, s.rng(), a, c); }

bool PositionsCompatible(Session& s, RandomSource& rng, int a, int c) {
  return CompatibleSpots(rng, s.game.PlayKind == "DRIVE", a, c);
}

void FindFouler(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  const int side = g.CurrentSide == 1 || g.CurrentSide == 2 ? g.CurrentSide : g.DefenseSide;
  const int off = g.OffenseSide;

  const FoulPlay kind = FoulPlayOf(g);  // no pass changes the play
  for (int passes = 1; passes <= 10; ++passes) {
    // Reset on every pass, because a rejected pick leaves its position and slot behind.
    play.FoulerSide = static_cast<std::int16_t>(side);
    play.FoulerPosition = 0;
    play.FoulerSlot = 0;
    const int hs = g.Player(off, PlayerSlot(play.BallHandlerSlot)).ShotSpots;

    PositionWeights weights{};
    // Some seventy draws in a row, nothing else drawing meanwhile.
    WithLocalStream(rng, [&](auto& stream) {
      for (int p = 1; p <= 5; ++p) {
        const int slot = OnCourt(s, side, p);
        const int ms = SpotAt(s, off, p);
        double w = slot == 0 ? 0 : PlayWeight(s, stream, kind, passes, p, slot, hs, ms);
        // Runs for an empty position too, with weight 0 and slot 0; the factors and the fast-break
        // rule leave that at 0.
        weights[static_cast<std::size_t>(p)] = PositionWeight(s, stream, kind, w, p, PlayerSlot(slot), hs, ms);
      }
    });
    double total = 0;
    for (int p = 1; p <= 5; ++p) total += weights[static_cast<std::size_t>(p)];
    // Keeps the total within the 16-bit value it is stored in.
    if (total > 32000) total = 32000;
    const int r = pickers::DrawUpTo(rng, StoreRounded<std::int16_t>(total));
    int position = PositionOfDraw(r, weights);
    if (OnCourt(s, side, position) == 0) position = 1;
    play.FoulerPosition = static_cast<std::int16_t>(position);
    play.FoulerSlot = static_cast<std::int16_t>(OnCourt(s, side, position));

    auto gameFouls = [&](int slot) { return static_cast<int>(ThisGame(SidePlayer(s, side, PlayerSlot(slot))).PersonalFouls); };

    if (rules.FoulOutLimit != 0) {
      // A fouler one foul from fouling out is drawn again when the bench runs short: the bench
      // is counted only for him.
      const int again = rng.RandomNumber(10);
      // Applies nine times in ten, and only while seven or fewer players are left; the tenth pass
      // always keeps its man.
      if (passes < 10 && gameFouls(play.FoulerSlot) + 1 >= rules.FoulOutLimit && again <= 9 &&
          PlayersLeft(s, side, rules.FoulOutLimit) <= 7)
        continue;
    }

    if (g.Side(g.DefenseSide).QuickFoulChoices == 2 && g.GameClock < 1800 && !kind.fastBreak &&
        g.Period >= rules.PeriodsPerGame) {
      // Fouling for the poor shooter, the team keeps its players out of foul trouble.
      int best = 0;
      int bestValue = 0;
      for (int p = 1; p <= 5; ++p) {
        const int slot = OnCourt(s, side, p);
        if (slot == 0) continue;
        // Fewer fouls decide first, then the lower offense rating: two fouls with rating 60 give
        // 97940 and beat three fouls with rating 10 at 96990. On a tie the lower position stays.
        // GameClock runs in tenths of a second, so 1800 above is three minutes.
        const int value = (100 - gameFouls(slot)) * 1000 - SidePlayer(s, side, slot).OffenseRating;
        if (best == 0 || value > bestValue) {
          best = p;
          bestValue = value;
        }
      }
      if (best != 0) {
        play.FoulerPosition = static_cast<std::int16_t>(best);
        play.FoulerSlot = static_cast<std::int16_t>(OnCourt(s, side, best));
      }
    }

    // If nobody on court is marked as back, the drawn fouler stays.
    if (kind.fastBreak && side == g.DefenseSide && !IsBack(g, play.FoulerSlot)) {
      for (int p = 1; p <= 5; ++p)
        if (const int slot = OnCourt(s, side, p); slot != 0 && IsBack(g, slot)) {
          play.FoulerPosition = static_cast<std::int16_t>(p);
          play.FoulerSlot = static_cast<std::int16_t>(slot);
          break;
        }
    }

    const StatLine& real = Real(SidePlayer(s, side, PlayerSlot(play.FoulerSlot)));
    const int regularDraw = rng.RandomNumber(100);
    const int minutesDraw = rng.RandomNumber(1500);
    if (passes < 10 && regularDraw <= 99 && real.Minutes > 2000 + minutesDraw && real.Disqualifications == 0) {
      // A regular who rarely fouls, or one already in foul trouble, is passed over.
      const double u = rng.Next();
      // At 100 fouls in 2500 minutes the rate is 0.04, so he is passed over when `u` is above one
      // third. The minutes test above rules out a zero divisor.
      if (0.03 + 0.03 * u > static_cast<double>(real.PersonalFouls) / real.Minutes) continue;
      const int fouls = gameFouls(play.FoulerSlot);
      if ((g.Period == 1 && fouls >= 1) || (g.Period == 2 && fouls >= 2) || (g.Period == 3 && fouls >= 3) ||
          (g.Period >= 4 && fouls == 5))
        continue;
    }
    break;
  }

  SetDisplayName(play.FoulerName, s, side, play.FoulerSlot);
  // The matched position is nonzero here, so the call skips its search and its closing test resets
  // the position to 0: one man is not both fouler and matched defender.
  if (play.FoulerPosition == play.MatchupDefenderPosition) FindMatchupDefender(s);
}

void FindMatchupDefender(Session& s) { FindMatchupDefender(s, s.rng()); }

void FindMatchupDefender(Session& s, RandomSource& rng) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int def = g.DefenseSide;
  const int off = g.OffenseSide;
  const int hs = g.Player(off, PlayerSlot(play.BallHandlerSlot)).ShotSpots;
  play.HandlerDefenderPosition = static_cast<std::int16_t>(MatchupPosition(s, def, play.BallHandlerPosition));
  const int handlerDefender = OnCourt(s, def, play.HandlerDefenderPosition);

  // Each round ends the search one time in ten; the bound only stops a source that never does.
  for (int round = 1; play.MatchupDefenderPosition == 0 && round <= kMaxPickerRounds; ++round) {
    // The tests below run in order and a later one overrides an earlier one, so the closing
    // one-in-ten draw discards even a defender found in this round.
    const int k = rng.RandomNumber(5);
    play.HandlerDefenderPosition = static_cast<std::int16_t>(MatchupPosition(s, def, k));
    const int candidate = OnCourt(s, def, play.HandlerDefenderPosition);
    const int sameDraw = rng.RandomNumber(10);
    if (sameDraw == 1 && candidate == handlerDefender) play.MatchupDefenderPosition = play.HandlerDefenderPosition;
    const int ms = SpotAt(s, off, play.HandlerDefenderPosition);
    if (candidate == play.DefenderSlot) play.MatchupDefenderPosition = play.HandlerDefenderPosition;
    if (PositionsCompatible(s, rng, hs, ms)) play.MatchupDefenderPosition = play.HandlerDefenderPosition;
    const int noneDraw = rng.RandomNumber(10);
    if (noneDraw == 1) play.MatchupDefenderPosition = 99;
  }
  // 0 means no matched defender; the test above 5 catches the 99 that ends a search without one.
  if (play.MatchupDefenderPosition > 5 || play.MatchupDefenderPosition == play.BlockerPosition ||
      play.MatchupDefenderPosition == play.FoulerPosition)
    play.MatchupDefenderPosition = 0;
}

}  // namespace zo
