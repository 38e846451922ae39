/*
 * Works out a one-line forecast for an offensive player by setting up the shared game state as if
 * he had the ball. The era means, play kind, coverage and matched defender go in first, because
 * the weight and chance routines take only the session and leave their results in the play state.
 * Those results are scaled by how open the player is and joined into fixed-width text, stored
 * under his court position. The live play kind, ball handler and current slot are then put back.
 */
#include "engine/PlayEstimate.h"

#include <algorithm>
#include <string>

#include "engine/Coverage.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunnerPrep.h"
#include "engine/ResolutionCommon.h"
#include "engine/ShotChances.h"

namespace zo {

namespace {

// The means over each side's five on court of their seasons' era figures, worked out afresh.
void SetSideEraMeans(Session& s) {
  for (int side = 1; side <= 2; ++side) StoreEraMeans(s.game.Side(side), LineupEraMeansOf(s, side));
}

// The last `width` characters of blanks followed by `value`, after one blank.
std::string Field(const std::string& value, std::size_t width) {
  std::string padded = std::string(width, ' ') + value;
  // A value longer than the width loses its leading characters, while a shorter one is
  // right-aligned: "48" at width 3 gives two blanks and then 48.
  return " " + padded.substr(padded.size() - width);
}

// A rate in tenths of per cent: whole when at least 1, else with one decimal (".6").
std::string RateText(double x) {
  if (x >= 1) return std::to_string(Int(x + 0.5));
  return Format(x, "#.0");
}

}  // namespace

void EstimatePlayOutcome(Session& s, int slot) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int off = g.OffenseSide;
  const int def = g.DefenseSide;
  slot = resolution::PlayerSlot(slot);

  // Only these three values are restored at the end. The weights, defender, coverage and current
  // side keep what the estimate wrote. EstimateMode stays 1 until the last statement, so an early
  // return added in between would leave it set.
  const GameCode savedKind = g.PlayKind;
  const std::int16_t savedHandler = play.BallHandlerSlot;
  const std::int16_t savedCurrentSlot = g.CurrentSlot;
  g.EstimateMode = 1;
  for (auto& text : g.PlayEstimateTexts) text.clear();
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.SideEraFieldGoalAttempts = gs.SideEraTwoPointPct = gs.SideEraFreeThrowPct = gs.SideEraThreePointPct = 0;
    gs.SideEraPersonalFouls = gs.SideEraFreeThrowAttempts = gs.SideEraTurnovers = 0;
  }

  // The season lookup below needs a defender, so the one at position 5 stands in; the matchup
  // further down replaces him.
  if (play.DefenderSlot == 0) play.DefenderSlot = static_cast<std::int16_t>(OnCourt(s, def, 5));
  g.DefenderEraSeason = static_cast<std::int16_t>(std::max<int>(SidePlayer(s, def, resolution::PlayerSlot(play.DefenderSlot)).SeasonYear, 1940));
  const int handlerSeason = SidePlayer(s, off, resolution::PlayerSlot(savedHandler)).SeasonYear;
  // The two seasons treat early years differently: 1935 becomes 1940 for the defender but 2005 for
  // the handler.
  play.EraSeason = static_cast<std::int16_t>(handlerSeason < 1940 ? 2005 : handlerSeason);

  SetSideEraMeans(s);

  g.CurrentSlot = static_cast<std::int16_t>(slot);
  // A player without a court position leaves EstimatePosition as it was, and the estimate then
  // uses that earlier position.
  if (const int position = resolution::CourtPositionOf(s, off, slot); position > 0)
    g.EstimatePosition = static_cast<std::int16_t>(position);
  g.CurrentSide = static_cast<std::int16_t>(off);

  switch (g.Player(off, slot).ShotKinds) {
    case 1: g.PlayKind = "INSIDE"; break;
    case 2: g.PlayKind = "OUTSIDE"; break;
    case 3: g.PlayKind = "THREE"; break;
    default: break;
  }
  if (!g.GameSessionOpen && g.AnalysisDriveTab) g.PlayKind = "DRIVE";

  const GamePlayer& gp = g.Player(off, slot);
  if (g.PlayKind == "OUTSIDE" || g.PlayKind == "DRIVE") play.DefenderCoverage = gp.OutsideCoverages;
  else if (g.PlayKind == "INSIDE") play.DefenderCoverage = gp.InsideCoverages;
  else if (g.PlayKind == "THREE") play.DefenderCoverage = gp.ThreeCoverages;
  else play.DefenderCoverage = 3;

  play.BallHandlerSlot = static_cast<std::int16_t>(slot);
  const int position = std::clamp<int>(g.EstimatePosition, 0, 5);
  const int defenderPosition = std::clamp<int>(g.Side(def).CurrentMatchups[static_cast<std::size_t>(position)], 0, 5);
  play.DefenderSlot = static_cast<std::int16_t>(defenderPosition > 0 ? OnCourt(s, def, defenderPosition) : 0);

  // The weights through the engine's services, as the play runner calls them.
  for (const EngineServices::Routine* finder : {&s.services.FindShotWeight, &s.services.FindFoulWeight,
                                                &s.services.FindTurnoverWeight})
    if (*finder) (*finder)(s);
  const int shot = std::max<int>(play.ShotWeight, 0);
  const int foul = std::max<int>(play.FoulWeight, 0);
  const int turnover = std::max<int>(play.TurnoverWeight, 0);
  // The floor of 1 avoids dividing by zero when no weight is positive. Weights of 1200, 300 and
  // 500 become 600, 150 and 250; each is rounded by itself, so the sum can miss 1000 slightly.
  const double total = std::max(shot + foul + turnover, 1);
  play.ShotWeight = static_cast<std::int16_t>(Int(1000 / total * shot + 0.5));
  play.FoulWeight = static_cast<std::int16_t>(Int(1000 / total * foul + 0.5));
  play.TurnoverWeight = static_cast<std::int16_t>(Int(1000 / total * turnover + 0.5));

  FindCoverageFactors(s);
  FindTwoPointChance(s);
  FindThreePointChance(s);

  if (g.GameSessionOpen) {
    const int level = position > 0 ? play.OpenLevels[static_cast<std::size_t>(position)] : 0;
    g.EstimateOpenFactor = 0.3 * level;
    if (slot == savedHandler) g.EstimateOpenFactor = 1;
    // Tested last so that it also overrides the handler's 1: a level of 0 gives 0.1 even for him,
    // while level 2 gives another player 0.6.
    if (level == 0) g.EstimateOpenFactor = 0.1;
  } else if (g.AnalysisPosition >= 1 && g.AnalysisPosition <= 5) {
    const int index = g.AnalysisOpenChoices[static_cast<std::size_t>(g.AnalysisPosition)];
    if (index == 0) g.EstimateOpenFactor = 0.1;
    else if (index >= 1 && index <= 3) g.EstimateOpenFactor = 0.3 * index;
    else g.EstimateOpenFactor = 1;
  }
  const double factor = g.EstimateOpenFactor;

  const double chance = play.ShotWeight == 0 ? 0 : (g.PlayKind == "THREE" ? play.ThreePointChance : play.TwoPointChance) / 1000.0;
  // A shot weight of 600 with factor 0.6 prints as 36.
  std::string text = Field(std::to_string(Int(play.ShotWeight / 10.0 * factor + 0.5)), 3);
  text += Field(Format(chance, "#.000"), 5);
  text += Field(RateText(play.TurnoverWeight / 10.0 * factor), 3);
  text += Field(RateText(play.FoulWeight / 10.0 * factor), 3);
  // Position 0 has no row, so its text is dropped.
  if (position > 0) g.PlayEstimateTexts[static_cast<std::size_t>(position)] = text;

  g.CurrentSlot = savedCurrentSlot;
  play.BallHandlerSlot = savedHandler;
  g.PlayKind = savedKind;
  g.EstimateMode = 0;
}

}  // namespace zo
