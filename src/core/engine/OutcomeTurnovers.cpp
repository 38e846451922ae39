#include "data/NumText.h"
#include "engine/OutcomeBranches.h"
#include "engine/ResolutionCommon.h"

namespace zo {

namespace {

using resolution::IsCollege;
using resolution::PlayerSlot;
using resolution::Real;

int Scaled(int v, double factor) { return static_cast<int>(RoundHalfEven(v * factor)); }

// The steal chance in per cent of one drawn defender: his real steals per game against his
// era's, applied to the era's share of turnovers that are steals.
int StealChance(Session& s) {
  Game& g = s.game;
  const GameSide& defense = g.Side(g.DefenseSide);
  const int position = s.rng().RandomNumber(5);
  const PlayerRecord& d = SidePlayer(s, g.DefenseSide, OnCourt(s, g.DefenseSide, position));
  int year = d.SeasonYear;
  if (year < 1946) year = 1946;
  if (year > 2050) year = 2013;
  const EraSeasonRecord& era = resolution::EraOf(s, d, year);
  int chance = Scaled(100, era.Steals / era.Turnovers);
  const double perPlayer = era.Steals / 5.0;
  const StatLine& real = Real(d);
  // (An era without steals gives the era's share alone.)
  if (real.Minutes >= 50 && real.Steals >= 10 && perPlayer > 0) {
    const double minutesPerGame = IsCollege(d) ? 40 : 48;
    chance = static_cast<int>(
        RoundHalfEven(static_cast<double>(real.Steals) / real.Minutes * minutesPerGame * chance / perPlayer));
  }
  chance = Scaled(chance, 1.25);
  if (defense.StealFoulFlags == 1) chance = Scaled(chance, 1.5);
  chance = Scaled(chance, g.EraStealFactor);
  chance = Scaled(chance, g.PlayKind == "FASTBREAK" ? 0.2 : 1.15);
  return chance;
}

}  // namespace

void TurnoverResult(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const GameSide& defense = g.Side(g.DefenseSide);
  g.ResultCode = "TO";

  const int steal = StealChance(s);
  if (rng.RandomNumber(100) <= steal) g.ResultCode = "ST";
  if (defense.QuickFoulChoices >= 1) g.ResultCode = "ST";  // a gambling defense gets the steal
  if (g.PlayKind == "FASTBREAK" && play.FastbreakDefenders == 0) g.ResultCode = "TO";  // nobody back

  // The offensive-foul share in per cent, from the ball handler's foul habits.
  const StatLine& real = Real(SidePlayer(s, g.OffenseSide, PlayerSlot(play.BallHandlerSlot)));
  double share = 20;
  {
    const double per48 = static_cast<double>(real.PersonalFouls) / (real.Minutes + 1) * 48;
    const int r = rng.RandomNumber(3);
    if (per48 < 1 + r) share = 3;
  }
  if (g.Side(g.OffenseSide).AvailablePlayerCounts < 4) share = 0;
  if (g.GameClock < 300) share = 0;
  {
    const int minutesDraw = rng.RandomNumber(1000);
    const int disqualifiedDraw = rng.RandomNumber(3);
    if (real.Minutes > 1000 + minutesDraw && real.Disqualifications <= disqualifiedDraw) {
      const float u = rng.Next();
      if (u * 0.02 + 0.03 > static_cast<double>(real.PersonalFouls) / real.Minutes) share *= 0.5;
    }
  }
  if (const int r = rng.RandomNumber(100); r <= share && g.PlayKind != "HOLD BALL") {
    g.ResultCode = "OF";
    play.FoulerSide = g.OffenseSide;
    play.FoulerSlot = play.BallHandlerSlot;
  }
  if (const int r = rng.RandomNumber(5); g.ResultCode == "OF" && r < 5) {
    if (g.PlayKind.IsOneOf({"INSIDE", "OUTSIDE", "THREE", "DRIVE", "HOLD BALL"})) {
      const int a = rng.RandomNumber(5);
      const int b = rng.RandomNumber(4);
      if (a == 1 && play.BallHandlerPosition > b) play.OffBallFoul = 1;
      if (rng.RandomNumber(10) == 1) play.OffBallFoul = 1;
      const bool noFoulChoices = g.Side(1).QuickFoulChoices < 1 && g.Side(2).QuickFoulChoices < 1;
      if (!(noFoulChoices && defense.StealFoulFlags != 1)) play.OffBallFoul = 0;
    }
    // The charge happens on the way to the basket.
    if (g.PlayKind == "OUTSIDE" || g.PlayKind == "THREE") g.PlayKind = "DRIVE";
  }
}

}  // namespace zo
