#include <algorithm>

#include "data/NumText.h"
#include "engine/OutcomeBranches.h"
#include "engine/PlayRunner.h"
#include "engine/ResolutionCommon.h"

namespace zo {

namespace {

// The league's free-throw rate in a season's row; 0 when the row holds no free throws.
double FreeThrowRate(const EraSeasonRecord& row) { return row.Fta > 0 ? static_cast<double>(row.Ftm / row.Fta) : 0.0; }

}  // namespace

void FreeThrowResult(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (!IsFreeThrowKind(g.PlayKind)) return;
  g.CurrentSlot = play.BallHandlerSlot;
  const PlayerRecord& shooter = SidePlayer(s, g.OffenseSide, resolution::PlayerSlot(play.BallHandlerSlot));
  const StatLine& real = resolution::Real(shooter);

  int c = 300;
  if (real.FreeThrowsAttempted >= 1)
    c = static_cast<int>(RoundHalfEven(Percentage(real.FreeThrowsMade, real.FreeThrowsAttempted) * 1000));
  g.ResultCode = "FTM";
  // Few attempts say little: the chance is held near the middle.
  if (real.FreeThrowsAttempted < 30) c = std::clamp(c, 300, 800);
  if (real.FreeThrowsAttempted < 10) c = std::clamp(c, 500, 700);

  // His rate against his season's league, applied to the league of this game.
  const EraTable& table = resolution::EraTableOf(s, shooter);
  play.EraAverageRatio = FreeThrowRate(EraRow(table, play.EraSeason));
  play.RawChanceFraction = c / 1000.0;
  play.LeagueAverageTarget = (g.Side(1).SideEraFreeThrowPct + g.Side(2).SideEraFreeThrowPct) / 2;
  const RulesRecord& rules = Rules(s);
  static constexpr int kEraSeasons[] = {1955, 1965, 1975, 1985, 1995, 2005};
  if (rules.GameEra == 1) play.LeagueAverageTarget = 0.751;
  if (rules.GameEra >= 2 && rules.GameEra <= 7)
    play.LeagueAverageTarget = FreeThrowRate(EraRow(table, kEraSeasons[rules.GameEra - 2]));
  const bool womenShoot = SideTeam(s, g.OffenseSide).Sex == "W";
  if (womenShoot) play.LeagueAverageTarget *= 1.03;
  // A season whose row holds no free throws leaves the raw chance.
  if (play.EraAverageRatio > 0)
    c = static_cast<int>(RoundHalfEven(play.RawChanceFraction / play.EraAverageRatio * 1000 * play.LeagueAverageTarget));

  if (rules.AlternateReality == 1) c += 5 * shooter.AlternateRealityFactors[0] - 50;
  if (womenShoot) c = static_cast<int>(RoundHalfEven(c * 0.9));
  if (SideTeam(s, g.DefenseSide).Sex == "W") c = static_cast<int>(RoundHalfEven(c / 0.9));

  if (s.rng().RandomNumber(1000) <= c) g.ResultCode = "FTG";
  if (g.IntentionalMissFT == 1) g.ResultCode = "FTM";
}

}  // namespace zo
