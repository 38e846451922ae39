// The play analysis window's recomputation (`UpdateGrid`: the odds grid and the coverage
// grid) and its matchup lists and commands.
#include <algorithm>
#include <utility>

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/GameRatings.h"
#include "engine/PlayCaches.h"
#include "engine/PlayEstimate.h"
#include "engine/ShotSelection.h"
#include "game/PlayAnalysis.h"

namespace zo {

namespace {

// This order is also the order of row[0] to row[5] in UpdateGrid: the three coverages first, then
// the three double-team answers. A change here needs the same change there.
const char* const kDefHeadings[6] = {"Def-In", "Def-Out", "Def-3", "Dbl-In", "Dbl-Out", "Dbl-3"};

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// Blanks both grids before any check runs, so an early return in UpdateGrid leaves dashes and not
// the numbers of an earlier lineup. The two tables are offset: position k sits in row k + 1 of
// defGrid_, below the headings of row 0, but in row k of result_.
void PlayAnalysis::DashGrids() {
  const std::string dashes(999, '-');
  for (int c = 0; c < 6; ++c) defGrid_[0][At(c)] = kDefHeadings[c];
  for (int r = 2; r <= 6; ++r)
    for (int c = 0; c < 6; ++c) defGrid_[At(r)][At(c)] = dashes;
  for (int r = 1; r <= 5; ++r)
    for (int c = 0; c <= 6; ++c) result_[At(r)][At(c)] = dashes;
}

// Works directly on the session's game rather than on a copy: it overwrites energy, usage, scores,
// fouls, period and clock. The lineups and ball holder are checked before those writes, because
// the later loops index players by lineup slot.
void PlayAnalysis::UpdateGrid() {
  if (loadingLists_ || !saved_) return;
  Game& g = s_.game;
  g.GameSessionOpen = false;
  // Teams and players change under the game here, so nothing kept between plays holds.
  g.Caches.Invalidate();
  // Heights are refreshed in inches for all 30 slots, not just the lineups: 6 feet 8 becomes 6 *
  // 12 + 8 = 80.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) {
      const PlayerRecord& p = SidePlayer(s_, side, slot);
      g.Player(side, slot).PlayerHeights = static_cast<std::int16_t>(p.HeightFeet * 12 + p.HeightInches);
    }
  warningShown_ = false;
  DashGrids();

  // Every position of both sides filled, and nobody at two positions of one side.
  bool valid = true;
  // Each slot is compared only with the positions before it, so every pair of one side is tested
  // once. The same slot number on both sides is no clash, since slots count within a side.
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      const int slot = g.Side(side).OnCourtLineups[At(k)];
      if (slot == 0) valid = false;
      for (int j = 1; j < k; ++j)
        if (g.Side(side).OnCourtLineups[At(j)] == slot) valid = false;
    }
  if (!valid) {
    warning_ = kInvalidLineupsWarning;
    warningShown_ = true;
    return;
  }
  // Entry 4 of the open list marks the ball holder. Having none is accepted; two or more stop the
  // recomputation with the grids still dashed.
  int holders = 0;
  for (int k = 1; k <= 5; ++k)
    if (open_[Pos(k)].index == 4) ++holders;
  if (holders >= 2) {
    warning_ = kOneBallHolderWarning;
    warningShown_ = true;
    return;
  }

  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      GamePlayer& gp = g.Player(side, g.Side(side).OnCourtLineups[At(k)]);
      // The list index is the tiredness itself, so index 30 gives energy 70. A list with no
      // selection may report a negative index, which max turns into 0, hence full energy.
      gp.PlayerEnergy = static_cast<std::int16_t>(100 - std::max(tired_[Side(side)][Pos(k)].index, 0));
      gp.UsageOverLevels = static_cast<std::int16_t>(std::max(usage_[Side(side)][Pos(k)].index, 0));
    }
  g.Caches.Get().usageLevelsZero = {};  // the levels just set are reset by the next open play

  const auto& names = CoverageNames();
  const auto coverageName = [&](int code) { return std::string(code >= 0 && code <= 6 ? names[At(code)] : ""); };
  for (int k = 1; k <= 5; ++k) {
    const int slot = g.Side(1).OnCourtLineups[At(k)];
    GamePlayer& gp = g.Player(1, slot);
    // List entries count from 0 and shot kinds from 1: 1 inside, 2 outside, 3 three. No selection
    // counts as inside.
    gp.ShotKinds = static_cast<std::int16_t>(std::max(location_[Pos(k)].index, 0) + 1);
    const int open = std::max(open_[Pos(k)].index, 0);
    g.AnalysisOpenChoices[At(k)] = static_cast<std::int16_t>(open);
    // The ball-holder choice 4 is not an openness level of its own: it is stored as level 3, and
    // AnalysisOpenChoices keeps the 4. BallHandlerSlot set here lasts until EstimatePosition makes
    // each attacker the handler in turn.
    g.Play.OpenLevels[At(k)] = static_cast<std::int16_t>(open == 4 ? 3 : open);
    if (open == 4) g.Play.BallHandlerSlot = static_cast<std::int16_t>(slot);
    auto& row = defGrid_[At(k + 1)];
    row[0] = coverageName(gp.InsideCoverages);
    row[1] = coverageName(gp.OutsideCoverages);
    row[2] = coverageName(gp.ThreeCoverages);
    row[3] = gp.InsideDoubleTeams == 1 ? "Yes" : "No";
    row[4] = gp.OutsideDoubleTeams == 1 ? "Yes" : "No";
    row[5] = gp.ThreeDoubleTeams == 1 ? "Yes" : "No";
  }

  CalculateGameRatings(s_);

  // The passing baseline the made-shot chance compares the five on court with.
  for (int side = 1; side <= 2; ++side) {
    double minutes = 0, weighted = 0;
    for (int slot = 1; slot <= 30; ++slot) {
      if (!IsOwnPlayer(s_, side, slot)) continue;
      const PlayerRecord& p = SidePlayer(s_, side, slot);
      minutes += p.Stats[0].Minutes;
      weighted += static_cast<double>(p.PassingRating) * p.Stats[0].Minutes;
    }
    // This is the minutes-weighted mean rating times five, to compare with a sum over five
    // players. The + 1 keeps the division valid when nobody has played: 1000 minutes at 6 and 1000
    // at 4 give 10000 / 2001 * 5, about 24.99.
    g.Side(side).BaselinePassing = weighted / (minutes + 1) * 5;
  }

  g.CurrentSide = g.OffenseSide = 1;
  g.DefenseSide = 2;
  // A zone plays the position matchups its lists show, whatever was dragged before.
  if (g.Side(2).DefenseTypes > 0)
    for (int i = 1; i <= 5; ++i) g.Side(2).CurrentMatchups[At(i)] = static_cast<std::int16_t>(i);
  int doubled = 0;
  for (int k = 5; k >= 1; --k) {
    const GamePlayer& gp = g.Player(1, g.Side(1).OnCourtLineups[At(k)]);
    // Only the flag for the player's chosen shot kind counts, so a man set up outside with just an
    // inside double team adds nothing.
    const int flag = gp.ShotKinds == 1 ? gp.InsideDoubleTeams : gp.ShotKinds == 2 ? gp.OutsideDoubleTeams : gp.ThreeDoubleTeams;
    if (flag == 1) ++doubled;
  }
  g.Play.DoubleTeamCount = static_cast<std::int16_t>(doubled);

  // A neutral court early in a first period.
  g.NeutralCourt = true;
  g.Period = 1;
  g.GameClock = 9999;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.GameScores = 0;
    gs.TeamFouls = 0;
    gs.AvailablePlayerCounts = 30;
    s_.Rosters[At(side)].ShootingForms.fill(0);
    for (GamePlayer& gp : gs.Players) gp.SafeDefenseFlags = 0;
  }
  g.TimeoutFocusTime = 0;
  g.PlayoffGame = s_.league.RulesRecord.PlayoffMode == 1;
  g.GameMode = "L";
  g.EstimateMode = 1;

  for (int k = 1; k <= 5; ++k) {
    // Set before the call, so the position under analysis is known to the game while its estimate
    // runs.
    g.AnalysisPosition = static_cast<std::int16_t>(k);
    EstimatePosition(k, g.Side(1).OnCourtLineups[At(k)]);
  }
  warningShown_ = false;
  // Counts completed recomputations only; the early returns above leave it unchanged.
  ++recomputations_;
}

// Fills row k of result_ by making this attacker the ball handler and running one estimate of the
// play the current view asks for. The side and handler fields are set anew for each call, so no
// position inherits them from the one before.
void PlayAnalysis::EstimatePosition(int k, int slot) {
  Game& g = s_.game;
  PlayState& play = g.Play;
  GamePlayer& gp = g.Player(1, slot);
  const int location = std::max(location_[Pos(k)].index, 0) + 1;
  g.EstimateMode = 1;
  g.CurrentSide = 1;
  g.CurrentSlot = static_cast<std::int16_t>(slot);
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  play.BallHandlerSlot = static_cast<std::int16_t>(slot);
  play.BallHandlerPosition = static_cast<std::uint8_t>(k);
  gp.PreferredShotKinds = static_cast<std::int16_t>(location);
  // The factor is a member, so it goes back to 1 here; otherwise a value from the previous
  // position or view would scale this row.
  shotLocationFactor_ = 1;
  auto& row = result_[At(k)];
  row[0] = s_.league.PositionAbbreviations[At(k)];
  row[1] = Trim(SidePlayer(s_, 1, slot).LastName);

  g.GameState = "OFFENSE";
  g.AnalysisDriveTab = view_ == kViewDrive;
  if (view_ == kViewInside || view_ == kViewOutside || view_ == kViewThree) {
    static const char* const kinds[4] = {"", "INSIDE", "OUTSIDE", "THREE"};
    // The view number is used both as index into kinds and as shot kind, so the inside, outside
    // and three views must keep the values 1, 2 and 3.
    g.PlayKind = kinds[view_];
    gp.ShotKinds = static_cast<std::int16_t>(view_);
    shotLocationFactor_ = ShotLocationFactor(view_, location);
  } else if (view_ == kViewDrive) {
    g.PlayKind = "DRIVE";
  } else {
    g.PlayKind = gp.ShotKinds == 1 ? "INSIDE" : gp.ShotKinds == 2 ? "OUTSIDE" : "THREE";
  }

  g.EstimateMode = 1;
  EstimatePlayOutcome(s_, slot);
  // Applied after the estimate, and shared by the shot, turnover and foul columns. The shooting
  // percentage in row[3] is left unscaled.
  g.EstimateOpenFactor *= shotLocationFactor_;
  const double factor = g.EstimateOpenFactor;

  // Weights are in tenths of a percent: 450 with factor 1 shows as 45.0.
  row[2] = Format(play.ShotWeight / 10.0 * factor, "##0.0");
  // A drive shows the two-point chance even for a player set up at the three-point line. Chances
  // are in thousandths, so 365 shows as .365.
  const bool three = view_ != kViewDrive && gp.ShotKinds == 3;
  row[3] = Format((three ? play.ThreePointChance : play.TwoPointChance) / 1000.0, "#.000");
  row[4] = Format(play.TurnoverWeight / 10.0 * factor, "##0.0");
  row[5] = Format(play.FoulWeight / 10.0 * factor, "##0.0");
  // Takes the formatted texts, so it works from the rounded figures that the row displays.
  row[6] = OtherColumnText(row[2], row[4], row[5]);
  // The drive of a player set up inside is not shown.
  if (view_ == kViewDrive && location == 1)
    for (int c = 1; c <= 6; ++c) row[At(c)] = std::string(99, '-');
  // The inside, outside and three views replaced the shot kind for the estimate; this puts the
  // listed location back.
  gp.ShotKinds = static_cast<std::int16_t>(location);
}

// ---- matchups ----

void PlayAnalysis::DisplayMatchupGrid() {
  if (!saved_) return;
  Game& g = s_.game;
  g.DefenseSide = 2;
  GameSide& defense = g.Side(2);
  // Against a zone the list is forced to position against position, as UpdateGrid does for
  // CurrentMatchups.
  if (defense.DefenseTypes > 0)
    for (int i = 1; i <= 5; ++i) defense.DefensiveMatchups[At(i)] = static_cast<std::int16_t>(i);
  const auto& abbreviations = s_.league.PositionAbbreviations;
  for (int i = 1; i <= 5; ++i) {
    const int attacker = g.Side(1).OnCourtLineups[At(i)];
    std::string offense = abbreviations[At(i)];
    if (attacker != 0) offense += " " + Trim(SidePlayer(s_, 1, attacker).LastName);
    offenseMatchups_[At(i - 1)] = offense;

    // A matchup outside 1 to 5 is clamped first; 0 means no defender and leaves the abbreviation
    // blank.
    const int d = std::clamp<int>(defense.DefensiveMatchups[At(i)], 0, 5);
    const int defenderSlot = d > 0 ? defense.OnCourtLineups[At(d)] : 0;
    const PlayerRecord& defender = SidePlayer(s_, 2, defenderSlot);
    std::string text = Right("   " + (d > 0 ? abbreviations[At(d)] : std::string()), 2) + " " + Trim(defender.LastName) +
                       Str(static_cast<int>(defender.DefenseOutsideRating)) + "/" +
                       Str(static_cast<int>(defender.DefenseInsideRating));
    // The star marks an attacker who is not guarded by the man at his own position, for example
    // when position 1 is matched with defender 3.
    if (defenderSlot != defense.OnCourtLineups[At(i)]) text = "*" + text;
    defenseMatchups_[At(i - 1)] = text;
  }
  matchupListEnabled_ = suggestEnabled_ = defense.DefenseTypes == 0;
}

void PlayAnalysis::MatchByPosition() {
  if (!saved_) return;
  IdentityMatchups(false);
  DisplayMatchupGrid();
  UpdateGrid();
}

void PlayAnalysis::ComputerSuggest() {
  if (!saved_) return;
  // The command is greyed against a zone.
  if (!suggestEnabled_) return;
  IdentityMatchups(false);
  Game& g = s_.game;
  g.CurrentSide = 2;
  ScoreAndPickMatchups(s_, 2, g.Side(2).DefensiveMatchups);
  // The list shows DefensiveMatchups while the game plays CurrentMatchups, so both must be equal
  // before the grids are redone.
  g.Side(2).CurrentMatchups = g.Side(2).DefensiveMatchups;
  DisplayMatchupGrid();
  UpdateGrid();
}

void PlayAnalysis::MatchupMouseDown(int row) {
  if (!saved_) return;
  if (!matchupListEnabled_) return;
  // The row is stored unchecked; MatchupMouseUp tests its range before using it.
  s_.game.SelectedMatchupRow = static_cast<std::int16_t>(row);
}

// Ends a drag by swapping two defenders, so nobody is lost or doubled: with 1 2 3 4 5, dragging
// row 2 to row 4 gives 1 4 3 2 5. A release outside the list or on the same row swaps nothing but
// still clears the selection.
void PlayAnalysis::MatchupMouseUp(int row) {
  if (!saved_) return;
  Game& g = s_.game;
  const int from = g.SelectedMatchupRow;
  if (from < 1 || from > 5) return;
  g.CurrentSide = 2;
  auto& matchups = g.Side(2).DefensiveMatchups;
  if (row >= 1 && row <= 5 && row != from) std::swap(matchups[At(from)], matchups[At(row)]);
  g.SelectedMatchupRow = 0;
  for (int i = 1; i <= 5; ++i) g.Side(2).CurrentMatchups[At(i)] = matchups[At(i)];
  DisplayMatchupGrid();
  UpdateGrid();
}

}  // namespace zo
