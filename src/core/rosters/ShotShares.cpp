/*
 * Splits a player's shots into five shares that add up to 1, apart from rounding. Put-backs come
 * first, fast breaks are scaled to what those leave, and the rest is divided among inside, outside
 * and drive in proportion to three weights. The session overload only picks the block and the game
 * side, so the team must be loaded before it runs.
 */
#include "rosters/ShotShares.h"

#include "session/Session.h"
#include "data/RosterBlock.h"

namespace zo {

void CalculateShotTypeShares(const RosterBlock& block, std::array<GamePlayer, kGameSlots>& players) {
  for (int k = RosterBlock::kFirstSlot; k <= RosterBlock::kLastSlot; ++k) {
    GamePlayer& shares = players[static_cast<std::size_t>(k)];
    const PlayerRecord& p = block[k];
    const StatLine& real = p.Stats[0];
    const double fga = real.FieldGoalsAttempted;
    const double tpa = real.ThreesAttempted;
    if (fga < tpa) continue;
    const double orb = real.OffensiveRebounds;
    const double off = p.OffenseRating;  // kept times ten
    const double ins = p.InsideRating;
    const double out = p.OutsideRating;
    const double fb = p.FastbreakRating;
    const double drv = p.DriveRating;
    const double rip = p.RealInsidePct;  // kept times ten

    // Two-point attempts plus one: the divisor is still 1 when every attempt was a three, and the
    // skip above rules out a negative count.
    const double n = fga - tpa + 1;
    // With orb 100, n 400, rip 500 and ins 4 this is 0.25 * 3.0 * 0.4677, about 0.351, and the
    // next line makes it about 0.512.
    double a = orb / n * ((rip * 0.005 + 0.3 + ins * 0.05) * 0.4676692849);
    a *= 1.46;
    if (a < 0.01) a = 0.01;
    if (a > 0.99) a = 0.99;
    shares.OffensiveReboundShotShares = a;

    // The floor comes before the 0.9 factor and the cap after it: the least share is 0.009.
    double b = (off * -0.017001979 / 10 + fb * 0.01772924 + 0.150009904) * (1 - a);
    if (b < 0.01) b = 0.01;
    b *= 0.9;
    if (b > 0.99) b = 0.99;
    shares.FastbreakShotShares = b;

    double wi = ins * 0.021730463 + out * 0.008100465 + drv * 0.00270215 + rip * 0.008156387 - 0.03027088;
    double wo = out * 0.016665702 - ins * 0.00350097 + drv * 0.002566626 - rip * 0.005463591 + 0.575974541;
    double wd = -out * 0.011592598 + ins * 0.001611827 + drv * 0.009389086 - rip * 0.003436008 + 0.333163332;
    // The floors keep each weight positive, so t is at least 0.03 and the divisions below never
    // meet a zero.
    if (wi < 0.01) wi = 0.01;
    if (wo < 0.01) wo = 0.01;
    if (wd < 0.01) wd = 0.01;

    const double rest = 1 - a - b;
    const double t = wi + wo + wd;
    shares.InsideShotShares = rest * wi / t;
    shares.OutsideShotShares = rest * wo / t;
    shares.DriveShotShares = rest * wd / t;
  }
}

void CalculateShotTypeShares(Session& session, int side) {
  if (side > 2) side = 1;
  if (side < 0) return;
  CalculateShotTypeShares(session.Rosters[static_cast<std::size_t>(side)], session.game.Side(side).Players);
}

}  // namespace zo
