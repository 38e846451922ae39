/*
 * Picks the side and player who take a missed shot, or gives the ball to a side with no rebounder.
 * FindRebounder reduces the play's text codes to a ReboundPlay, then runs rounds: SideStrengths
 * weighs the two sides, TeamReboundChance may end the search, ReboundWeight builds the five-man
 * lottery, and OffensiveReboundKind places an offensive rebound. A manual entry can settle the
 * matter before the first round. Results go into the session's PlayState and Game, and the random
 * draws come from the session's one generator, so adding or moving a draw shifts the outcomes
 * after it.
 */
#include "engine/ReboundChoice.h"

#include <array>

#include "engine/OutcomeWeights.h"
#include "engine/PlayCaches.h"
#include "engine/PlayerPickers.h"
#include "engine/ResolutionCommon.h"

namespace zo {

using namespace resolution;
using namespace pickers;

namespace {

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// ComputerChooses sends FindRebounder on to its own draw, while Decided makes it return at once
// with the fields already filled.
enum class ManualRebound { ComputerChooses, Decided };

// The rebound picked on the manual-entry panel: list 3 lists the offense's choices, list 4
// the defense's (a selection there makes it the defense's rebound).
ManualRebound TakeManualRebound(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  GameView& view = s.gameView();
  play.TeamRebound = 0;
  play.RebounderPosition = 0;
  g.ManualTeamRebound = 0;
  const int defenseIndex = view.ManualEntrySelectedIndex(4);
  const bool defense = defenseIndex >= 0;
  // Set before any return, because the computer's draw still keeps to this side when only the
  // player is left open.
  g.ManualReboundSide = defense ? g.DefenseSide : g.OffenseSide;
  play.RebounderSide = g.ManualReboundSide;
  const int index = defense ? defenseIndex : view.ManualEntrySelectedIndex(3);
  // With computer entry, row 0 leaves the choice to the computer, row 1 is the team rebound and
  // rows 2 to 6 are positions 1 to 5. Without it the rows start at the team rebound, so index 4
  // means position 3 in the first case and position 4 in the second.
  const bool computerEntry = Rules(s).ManualEntryComputerPlayers == 1;
  const int teamIndex = computerEntry ? 1 : 0;
  if (index < 0 || (computerEntry && index == 0)) return ManualRebound::ComputerChooses;
  if (index == teamIndex) {
    g.ManualTeamRebound = 1;
    play.RebounderSlot = 0;
    play.RebounderPosition = 0;
    play.TeamRebound = 1;
    return ManualRebound::Decided;
  }
  const int position = index - teamIndex;
  if (position < 1 || position > 5) return ManualRebound::ComputerChooses;
  play.RebounderPosition = static_cast<std::int16_t>(position);
  play.RebounderSlot = static_cast<std::int16_t>(OnCourt(s, play.RebounderSide, position));
  play.RebounderName = Trim(SidePlayer(s, play.RebounderSide, PlayerSlot(play.RebounderSlot)).ShortName);
  return ManualRebound::Decided;
}

// The league-type weights of the two sides' rebounding: a non-pro team rebounds less.
double LeagueTypeFactor(const std::string& type) {
  // Factors must stay between 0 and 2, because SideStrengths also multiplies and divides by 2
  // minus the factor.
  if (type == "A") return 0.9;
  if (type == "C") return 0.8;
  if (type == "O") return 0.85;
  return 1;
}

// The season's scoring margin counts only from the fifth decided game on.
bool Played(const TeamRecord& t) { return t.Wins + t.Losses > 4; }

// An offensive position for the alternate-reality term: mostly a big man.
int AlternateRealityPosition(RandomSource& rng) {
  // Later draws override earlier ones. With draws running from 1 to n, the start is 4 or 5, a
  // quarter of the time it becomes 3 to 5, and then a quarter of the time any of the five.
  int position = 3 + rng.RandomNumber(2);
  if (rng.RandomNumber(4) == 1) position = 2 + rng.RandomNumber(3);
  if (rng.RandomNumber(4) == 1) position = rng.RandomNumber(5);
  return position;
}

// What the rebound's steps read of the play's kind and state: compared as texts once a call,
// not in every step and for each of five players in every round.
struct ReboundPlay {
  // The order is the index into the eight-value tables below, so a new or moved kind means
  // changing each table with it.
  enum class Kind { Other, Three, Outside, Drive, Inside, OffensiveRebound, FreeThrow, FastBreak };
  Kind kind;
  bool halfCourt;         // the game state is "OFFENSE" or "DEFENSE"
  bool offenseState;      // ... "OFFENSE"
  bool fastBreakState;    // ... "FASTBREAK"
  bool freeThrowState;    // ... "FREETHROW-SHOOT"
  bool afterFreeThrowMiss;  // the previous result was "FTM"
};

// One value per play kind, in the order of ReboundPlay::Kind: looked up, not tested kind by kind.
template <class T>
T ForKind(const std::array<T, 8>& table, ReboundPlay::Kind kind) {
  return table[static_cast<std::size_t>(kind)];
}

// An unlisted play kind becomes Other. Kind and game state are read from separate codes, so
// Kind::FreeThrow and freeThrowState need not go together, nor Kind::FastBreak and fastBreakState.
ReboundPlay ReboundPlayOf(const Game& g) {
  using Kind = ReboundPlay::Kind;
  const GameCode& k = g.PlayKind;
  const Kind kind = k == "THREE"       ? Kind::Three
                    : k == "OUTSIDE"   ? Kind::Outside
                    : k == "DRIVE"     ? Kind::Drive
                    : k == "INSIDE"    ? Kind::Inside
                    : k == "OFFREB"    ? Kind::OffensiveRebound
                    : k == "SHOOT1"    ? Kind::FreeThrow
                    : k == "FASTBREAK" ? Kind::FastBreak
                                       : Kind::Other;
  const GameCode& state = g.GameState;
  return {kind,
          state == "OFFENSE" || state == "DEFENSE",
          state == "OFFENSE",
          state == "FASTBREAK",
          state == "FREETHROW-SHOOT",
          g.PreviousResultCode == "FTM"};
}

using Kind = ReboundPlay::Kind;

// Only the proportion matters in the end: the offense gets the ball with a chance of about O / (O
// + D).
struct Strengths {
  double O = 0;
  double D = 0;
};

Strengths SideStrengths(Session& s, const ReboundPlay& play) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  const int off = g.OffenseSide;
  const int def = g.DefenseSide;
  const TeamRecord& offTeam = SideTeam(s, off);
  const TeamRecord& defTeam = SideTeam(s, def);
  const GameSide& offSide = g.Side(off);
  const GameSide& defSide = g.Side(def);
  const TeamPairFacts& teams = TeamFactsOf(s);
  const std::size_t o = static_cast<std::size_t>(off), d = static_cast<std::size_t>(def);

  // Each draw has its own statement, which fixes the order. Adding a fraction before cutting to a
  // whole number rounds at random: a rating of 41.3 becomes 42 in about three cases of ten.
  const double u1 = rng.Next();
  const double u2 = rng.Next();
  Strengths st;
  double& O = st.O;
  double& D = st.D;
  O = static_cast<double>(Int(u1 + offSide.OnCourtReboundRatings));
  D = static_cast<double>(Int(u2 + defSide.OnCourtDefensiveReboundRatings));

  // Only the league types A, C and O weigh anything: between two others the step is a no-op.
  const bool typed = teams.secondLeague[o] || teams.otherOrCollege[o] || teams.secondLeague[d] || teams.otherOrCollege[d];
  if (typed && offTeam.TeamType != defTeam.TeamType) {
    // A type C offense against a side of factor 1 gets O times 0.8 and D times 1.2. With the types
    // swapped the same numbers divide, so O is divided by 0.8 and D by 1.2.
    const double fo = LeagueTypeFactor(offTeam.TeamType);
    const double fd = LeagueTypeFactor(defTeam.TeamType);
    O *= fo;
    D *= 2 - fo;
    O /= fd;
    D /= 2 - fd;
  }
  if (teams.women[o] != teams.women[d]) {  // a women's team against a men's
    if (teams.women[o]) {
      O *= 0.8;
      D *= 1.2;
    } else {
      O /= 0.8;
      D /= 1.2;
    }
  }
  if (teams.proSeason) {  // a team of neither conference has an edge of 0, which changes nothing
    D += teams.conferenceEdge[o] * 1.2;
    O -= teams.conferenceEdge[d] * 0.5;
  }
  O *= off == 1 ? 0.97 : 1.03;
  D *= def == 1 ? 0.97 : 1.03;
  if (SidePlayer(s, 1, PlayerSlot(OnCourt(s, 1, 5))).SeasonYear == 1966) O *= 1.15;
  // A side's margin works on both strengths: 10 points for the offense gives O times 1.02 here and
  // D times 0.98 further down.
  if (Played(offTeam)) O *= 1 + 0.002 * offSide.SideScoringMargins;
  if (Played(defTeam)) O *= 1 - 0.002 * defSide.SideScoringMargins;

  const int m = offSide.GameScores - defSide.GameScores;
  const int scoreDraw = rng.RandomNumber(5);
  // The score sways the offense in the period numbered PeriodsPerGame, and otherwise only when the
  // draw is 1. A leading offense eases off, a trailing one presses; the random threshold keeps the
  // switch from falling at one fixed margin.
  if (scoreDraw == 1 || g.Period == rules.PeriodsPerGame) {
    const int ahead = rng.RandomNumber(6);
    if (m >= 3 + ahead) {
      O *= 0.94;
    } else {
      const int behind = rng.RandomNumber(6);
      if (m <= -3 - behind) O *= 1.06;
    }
  }
  if (Played(defTeam)) D *= 1 + 0.002 * defSide.SideScoringMargins;
  if (Played(offTeam)) D *= 1 - 0.002 * offSide.SideScoringMargins;
  // The defense's lead is -m. Unlike the offense's, it is tested in every period, and its
  // threshold has a wider spread. The second draw is made only if the first test fails.
  const int ahead = rng.RandomNumber(8);
  if (-m >= 3 + ahead) {
    D *= 0.94;
  } else {
    const int behind = rng.RandomNumber(8);
    if (-m <= -3 - behind) D *= 1.06;
  }

  if (g.TimeoutFocusTime > 0) {
    // Any focus other than rebounding costs five percent here; "None" or an empty text leaves the
    // strength alone.
    auto focus = [](const std::string& f) { return f == "Rebound" ? 1.05 : 0.95; };
    if (offSide.TimeoutFocuses != "None" && !offSide.TimeoutFocuses.empty()) O *= focus(offSide.TimeoutFocuses);
    if (defSide.TimeoutFocuses != "None" && !defSide.TimeoutFocuses.empty()) D *= focus(defSide.TimeoutFocuses);
  }

  // The offense's share by the kind of shot: Other, Three, Outside, Drive, Inside, OffensiveRebound,
  // FreeThrow, FastBreak.
  static constexpr std::array<double, 8> kOffenseShare{1, 0.88, 0.83, 1.39, 1.29, 1.29, 0.52, 1};
  // Only O is scaled, which moves the share rather than setting it. From O 30 and D 70, a free
  // throw gives 30 * 0.52 * 1.03 = 16.1, about 19 percent of the total, against about 31 percent
  // for a kind of factor 1.
  O *= ForKind(kOffenseShare, play.kind);
  O *= 1.03;

  if (teams.otherOrCollege[o] && teams.otherOrCollege[d] &&
      ((offTeam.TeamType == "O" && defTeam.TeamType == "O") || (offTeam.TeamType == "C" && defTeam.TeamType == "C"))) {
    PlayerRecord& handler = SidePlayer(s, off, PlayerSlot(g.Play.BallHandlerSlot));
    // A schedule strength of 0 or above 10 is replaced by the team's. The handler is a reference,
    // so the new value stays in the player record after this call.
    if (handler.StrengthOfSchedule > 10 || handler.StrengthOfSchedule == 0)
      handler.StrengthOfSchedule = offTeam.StrengthOfSchedule;
    const int so = handler.StrengthOfSchedule;
    const int sd = SidePlayer(s, def, PlayerSlot(g.Play.DefenderSlot)).StrengthOfSchedule;
    // At most one of the two bonuses can apply, since the draws start at 1 and equal schedules
    // earn nothing. With sd 9 and so 5, D gains on draws 1 to 4 of 7.
    const int defenseDraw = rng.RandomNumber(7);
    if (sd >= so + defenseDraw) D *= 1.3;
    const int offenseDraw = rng.RandomNumber(7);
    if (so >= sd + offenseDraw) O *= 1.3;
  }

  // A factor of 10 is neutral; 15 adds 1 to O but 2 to D. The floor of 1 keeps either strength
  // from reaching zero or below.
  if (rules.AlternateReality == 1) {
    const int po = AlternateRealityPosition(rng);
    const PlayerRecord& o = SidePlayer(s, off, PlayerSlot(OnCourt(s, off, po)));
    O = std::max(1.0, O + (o.AlternateRealityFactors[3] - 10) / 5.0);
    const int pd = AlternateRealityPosition(rng);
    const PlayerRecord& d = SidePlayer(s, def, PlayerSlot(OnCourt(s, def, pd)));
    D = std::max(1.0, D + (d.AlternateRealityFactors[3] - 10) / 2.5);
  }
  return st;
}

// The chance in thousandths that the ball goes out of bounds.
int TeamReboundChance(Session& s, const ReboundPlay& kind) {
  Game& g = s.game;
  const PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int def = g.DefenseSide;
  const bool airBall = play.AirBall == 1;

  // By the kind of shot: Other, Three, Outside, Drive, Inside, OffensiveRebound, FreeThrow, FastBreak.
  static constexpr std::array<int, 8> kChance{65, 90, 70, 10, 40, 65, 65, 40};
  // Each line replaces the one before, so the free-throw state outranks an air ball, which
  // outranks a block. A plain three goes 90, then 78 after the 0.87, then 101 after the kind's
  // factor below: about one miss in ten.
  int c = ForKind(kChance, kind.kind);
  if (play.ShotBlocked) c = 200;
  if (airBall) c = 800;
  if (kind.freeThrowState) c = airBall ? 1000 : 20;
  c = Round32(c * 0.87);

  // The defense's centre's rebounding in the replay against his real season.
  const int centre = OnCourt(s, def, 5);
  // Needs a centre on the court, a team that is not a draft team and no alternate reality;
  // otherwise the chance passes through unchanged.
  if (centre != 0 && !IsDraftTeam(SideTeam(s, def)) && Rules(s).AlternateReality != 1) {
    const PlayerRecord& p = SidePlayer(s, def, centre);
    const double real = PerMinute(Real(p).Rebounds, Real(p).Minutes);
    const double replay = PerMinute(Replay(p).Rebounds, Replay(p).Minutes);
    // Both rates must be positive, which also keeps the division below from a zero.
    if (real > 0 && replay > 0) {
      // A centre ahead of his real rate makes more balls go to nobody, and one behind it fewer,
      // which pulls him back towards it. At 0.33 a minute against a real 0.30, q is 1.1, above the
      // highest first threshold of 1.08, so 78 becomes 109.
      const double q = replay / real;
      if (const double u1 = rng.Next(); q >= 1.03 + 0.05 * u1) c = Round32(c * 1.4);
      else if (const double u2 = rng.Next(); q >= 1 + 0.02 * u2) c = Round32(c * 1.2);
      else if (const double u3 = rng.Next(); q <= 0.97 - 0.05 * u3) c = Round32(c * 0.6);
      else if (const double u4 = rng.Next(); q <= 1 - 0.02 * u4) c = Round32(c * 0.8);
    }
  }

  static constexpr std::array<double, 8> kChanceFactor{1, 1.3, 1.3, 0.1, 0.4, 1, 1, 1};  // a whole c times 1 stays c
  c = Round32(c * ForKind(kChanceFactor, kind.kind));
  if (SidePlayer(s, 1, PlayerSlot(OnCourt(s, 1, 5))).SeasonYear == 1966) c = Round32(c * 0.35);
  return c;
}

bool IsBack(const Game& g, int slot) { return g.Play.FastbreakBackDefenders[static_cast<std::size_t>(PlayerSlot(slot))] == 1; }
bool IsRunner(const Game& g, int slot) { return g.Play.FastbreakRunners[static_cast<std::size_t>(PlayerSlot(slot))] == 1; }

// Used twice for the same rule: ReboundWeight zeroes the blocker's weight, and FindRebounder draws
// again if he comes out all the same.
bool AfterCleanBlock(const Game& g) { return g.Play.ShotBlocked && g.Play.CleanBlock[0] == 1; }

// One player's rebound weight (steps 8.1 to 8.14).
double ReboundWeight(Session& s, const ReboundPlay& kind, int side, int p, int slot) {
  Game& g = s.game;
  const PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const bool offense = side == g.OffenseSide;
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const StatLine& replay = Replay(player);
  const PlayerEraFigures& era = PlayerEraFiguresOf(s, side, slot);  // with his real season's rates
  const bool airBallShooter = offense && play.AirBall == 1 && slot == play.BallHandlerSlot;

  // The base is his own rate for this end of the court; nearly all later steps multiply it, so a
  // zero stays zero until the fast-break step at the end.
  double w = offense ? era.offensiveReboundsPer1000 : era.defensiveReboundsPer1000;

  if (kind.halfCourt) {
    // This local hides the parameter of the same name until the block ends; the play's own kind
    // can't be read in here.
    int kind = 0;
    double inside = 1.1;
    if (offense) {
      kind = g.Player(side, slot).ShotKinds;
    } else {
      inside = 1.3;
      // A defender stands where his man does, so he takes the shot kind of the player he guards.
      // Guarding nobody leaves kind 0, which changes nothing.
      const int k = GuardedPosition(s, side, p);
      if (k != 0) kind = g.Player(g.OffenseSide, PlayerSlot(OnCourt(s, g.OffenseSide, k))).ShotKinds;
    }
    if (kind == 1) w *= inside;
    else if (kind == 2) w *= 0.9;
    else if (kind == 3) w *= 0.5;
  }
  if (p == 4) w *= 1.05;
  if (p == 5) w *= 1.2;
  // On a fast break only the runners and the defenders who got back can have a weight.
  if (kind.kind == Kind::FastBreak && (offense ? !IsRunner(g, slot) : !IsBack(g, slot))) w = 0;

  if (era.reboundsScaled) w *= era.reboundFactor;

  if (kind.afterFreeThrowMiss) {
    // After a missed free throw the shooter and the point guard stand back, the bigs inside.
    if (offense && slot == play.BallHandlerSlot) w *= 0.001;
    if (p == 1) w *= 0.001;
    if (p == 4 || p == 5) w *= 1.5;
  }

  const double a = era.freeThrowAttemptRate;
  const double e = era.freeThrowRate;
  if (a > 0 && e > 0) {
    const double u = rng.Next();
    // The ratio of the two rates works as a sliding chance: at 2 the bonus comes about half the
    // time, at 1 or less never, at 3 or more practically always.
    if (a / e > 1 + 2 * u) w *= 1.3;
  }
  if (airBallShooter) w *= 0.001;

  const int rating = player.DefensiveReboundRating;
  // Flattens good rebounders in the two guard positions, and the next step gives part of it back
  // to a real point guard. A rating of 8 gives 5 / 8 = 0.625, then times 2, or 1.25 in all.
  if ((p == 1 || p == 2) && rating > 5) w *= 5.0 / rating;
  const int secondaryDraw = rng.RandomNumber(2);
  if (p == 1 && (player.PrimaryPosition == 1 || (player.SecondaryPosition == 1 && secondaryDraw == 1)) && rating > 6)
    w *= (rating - 6) * 0.5 + 1;

  const double realRate = era.reboundRate;
  if (realRate > 0 && replay.Rebounds > 10) {
    // Steers the player towards his real rate once he has more than 10 replay rebounds. A q of
    // 1.10 always gets 0.4; a q of 1.02 misses the first test and gets 0.7 in about two cases of
    // three, else no change.
    const double q = PerMinute(replay.Rebounds, replay.Minutes) / realRate;
    if (const double u1 = rng.Next(); q >= 1.03 + 0.03 * u1) w *= 0.4;
    else if (const double u2 = rng.Next(); q >= 1 + 0.03 * u2) w *= 0.7;
    else if (const double u3 = rng.Next(); q <= 0.97 - 0.03 * u3) w *= 1.6;
    else if (const double u4 = rng.Next(); q <= 1 - 0.03 * u4) w *= 1.3;
  }

  if (airBallShooter || w < 0) w = 0;
  if (!offense && AfterCleanBlock(g) && slot == play.BlockerSlot) w = 0;
  // Must stay after the zeroing steps: it gives each man of the break a chance even at weight 0. A
  // blocker among the back defenders gets 1 again this way, which is why FindRebounder checks for
  // him.
  if (kind.fastBreakState && (offense ? IsRunner(g, slot) : IsBack(g, slot))) w += 1;
  return w;
}

// Where the offense got the ball back: 1 inside, 2 outside, 3 beyond the arc.
int OffensiveReboundKind(Session& s, const ReboundPlay& play, int slot, int position) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide;
  const PlayerRecord& player = SidePlayer(s, off, slot);
  const bool threes = Rules(s).ThreePointShot != 0;

  // The steps run from weak to strong evidence and each may overwrite the last, so their order
  // decides the result.
  int kind = 1;
  if (rng.RandomNumber(10) == 1) kind = 2;
  if (rng.RandomNumber(100) == 1) kind = 3;
  const int coin1 = rng.RandomNumber(2);
  const int inside1 = rng.RandomNumber(60);
  // Good inside shooters are put back inside: a percentage of 55 passes on 15 of the 60 draws, and
  // then only when the coin is 1, so one time in eight.
  if (coin1 == 1 && player.RealInsidePct >= 40 + inside1) kind = 1;
  const int coin2 = rng.RandomNumber(2);
  const int inside2 = rng.RandomNumber(30);
  if (coin2 == 1 && player.RealInsidePct >= 70 + inside2) kind = 1;

  // Where the rebounder stood: from beyond the arc he mostly got it outside, from outside
  // mostly inside.
  if (play.offenseState) {
    // A spot outside the three ranges keeps the kind drawn above.
    const int spot = g.Player(off, slot).ShotSpots;
    if (InRange(spot, 301, 309)) {
      kind = 2;
      if (rng.RandomNumber(10) == 1) kind = 3;
    } else if (InRange(spot, 201, 208)) {
      kind = 1;
      if (rng.RandomNumber(10) <= 3) kind = 2;
    } else if (InRange(spot, 101, 104)) {
      kind = 1;
    }
  }
  // The kind of shot he was set up for, when a defender was assigned to him.
  int k = MatchupPosition(s, g.DefenseSide, position) != 0 ? g.Player(off, slot).ShotKinds : 0;
  const int longer = rng.RandomNumber(100);
  // These steps chain downwards: a 3 can drop to 2 and then to 1 in one call if both ratings are
  // low.
  if (k == 2 && longer == 1) k = 3;
  const int shorter = rng.RandomNumber(10);
  if (k == 3 && shorter == 1) k = 2;
  const int threeRating = rng.RandomNumber(4);
  const int threeCoin = rng.RandomNumber(2);
  if (k == 3 && player.ThreeRating <= 2 + threeRating && threeCoin == 1) k = 2;
  const int outsideRating = rng.RandomNumber(4);
  const int outsideCoin = rng.RandomNumber(2);
  if (k == 2 && player.OutsideRating <= 2 + outsideRating && outsideCoin == 1) k = 1;
  if (k == 3 && !threes) k = 2;
  const int a3 = rng.RandomNumber(3);
  const int a100 = rng.RandomNumber(100);
  const int b100 = rng.RandomNumber(100);
  const int b3 = rng.RandomNumber(3);
  const int c3 = rng.RandomNumber(3);
  const int c2 = rng.RandomNumber(2);
  // The first alternative needs k above 0, the second does not, so a k of 0 can be taken over
  // here. A k of 3 gets in only through the first, since c2 stops at 2.
  if ((a3 == 1 || player.RealInsidePct <= a100) && ((k > 0 && b100 == 1 && k <= b3) || (c3 == 1 && k <= c2))) kind = k;

  if (play.kind == Kind::Drive || g.Play.LayupNarrated == 1 || play.kind == Kind::FastBreak) {
    if (rng.RandomNumber(10) <= 5) kind = 1;
    const int coin = rng.RandomNumber(2);
    const int step = rng.RandomNumber(2);
    if (coin == 1 && kind >= 1 + step) kind = 1;
  }
  // Catches the 0 that can be taken over from k; the caller uses the kind as an index for its
  // counts.
  if (kind == 0) kind = 1;
  // Checked again because the early draws and the shot spot can give 3 without asking whether the
  // rules have a three-point shot.
  if (kind == 3 && !threes) kind = 2;
  return kind;
}

// Leaves RebounderSide and ReboundCode alone; they keep what the caller has set or sets next.
void SetTeamRebound(PlayState& play) {
  play.TeamRebound = 1;
  play.RebounderSlot = 0;
  play.RebounderPosition = 0;
}

}  // namespace

// Each round sets the result afresh, and a round is dropped with continue when its rebounder
// doesn't fit the play. The last round accepts a blocker or ends in a team rebound, so the loop
// always closes with a result.
void FindRebounder(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const bool manual = g.ManualEntryMode == 1;

  if (manual) {
    if (TakeManualRebound(s) == ManualRebound::Decided) return;
  } else if (play.RimBounceIn == 1) {
    play.RebounderSlot = 0;
    play.RebounderSide = 99;
    g.ResultCode = "OFFENSE-BASKET-INTERFERENCE";
    return;
  } else if (play.ShotStuck == 1) {
    play.RebounderSlot = 0;
    play.RebounderSide = 99;
    g.ResultCode = "SHOTSTUCK";
    play.ReboundCode = 103;
    return;
  }

  const int off = g.OffenseSide;
  const int def = g.DefenseSide;
  const ReboundPlay facts = ReboundPlayOf(g);  // no round changes the play
  for (int round = 1; round <= kMaxPickerRounds; ++round) {
    const bool lastRound = round == kMaxPickerRounds;
    play.ReboundCode = 1;
    play.OffensiveReboundKind = 1;
    // A dropped round may have named a defender as outlet passer, so both fields are cleared
    // before the new draw.
    g.OutletPasserName.clear();
    g.OutletPasserSlot = 0;

    const Strengths st = SideStrengths(s, facts);
    const int r = pickers::DrawUpTo(rng, StoreRounded<std::int16_t>(st.O + st.D));
    // With O 40 and D 60 the draw runs to 100, and 1 to 40 give the ball to the offense.
    play.RebounderSide = static_cast<std::int16_t>(r <= st.O ? off : def);
    if (play.AirBall == 1 && g.ShotClock < 20) play.RebounderSide = static_cast<std::int16_t>(def);
    // Comes after the draw and the air-ball rule so that the side picked on the panel wins over
    // both.
    if (manual) play.RebounderSide = g.ManualReboundSide;
    play.TeamRebound = 0;

    const int c = TeamReboundChance(s, facts);
    const int outOfBounds = rng.RandomNumber(1000);
    if (outOfBounds <= c && !manual) {
      SetTeamRebound(play);
      // A blocked shot that goes out stays with the offense; any other miss goes to the defense.
      play.RebounderSide = static_cast<std::int16_t>(play.ShotBlocked ? off : def);
      play.ReboundCode = play.AirBall == 1 ? 101 : 102;
      return;
    }

    const int side = play.RebounderSide;
    // Running totals with entry 0 as the zero start. Weights 50, 30, 0, 80, 120 give 50, 80, 80,
    // 160, 280: a draw of 80 picks position 2 and 81 picks position 4, so a weight of 0 is passed
    // over.
    std::array<long long, kCourtPositions> running{};
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, side, p);
      const double w = slot == 0 ? 0 : ReboundWeight(s, facts, side, p, slot);
      running[static_cast<std::size_t>(p)] = CInt(running[static_cast<std::size_t>(p - 1)] + w);
    }
    const int drawn = pickers::DrawUpTo(rng, Saturate<std::int16_t>(running[5]));
    // Position 5 is what remains when none of the first four totals covers the draw.
    int position = 5;
    for (int p = 1; p <= 4; ++p)
      if (drawn <= running[static_cast<std::size_t>(p)]) {
        position = p;
        break;
      }
    // An empty centre spot falls back to a filled position searched from 4; if that gives 0, there
    // is no rebounder slot.
    if (position == 5 && OnCourt(s, side, 5) == 0) position = FilledPositionFrom(s, side, 4);
    play.RebounderSlot = static_cast<std::int16_t>(position == 0 ? 0 : OnCourt(s, side, position));
    play.RebounderPosition = static_cast<std::int16_t>(position);

    if (play.RebounderSlot != 0) {
      const PlayerRecord& rebounder = SidePlayer(s, side, play.RebounderSlot);
      play.RebounderName.assign(RTrimPaddedView(rebounder.ShortName));  // in place: no text made and moved
      ApplyNameExceptions(play.RebounderName, rebounder);
      // Copied before the first-name step below, so the outlet passer and the event detail keep
      // the short name.
      if (side == def) {
        g.OutletPasserName = play.RebounderName;
        g.OutletPasserSlot = play.RebounderSlot;
      }
      NoteEventDetail(s, "R:", play.RebounderName);
      const int firstNameDraw = rng.RandomNumber(3);
      if (rebounder.UseFirstNameInPbp == 1 && firstNameDraw <= 2) play.RebounderName = Trim(rebounder.FirstName);
    }

    if (side == off && play.RebounderSlot != 0) {
      play.OffenseRegainedBall = 1;
      const int kind = OffensiveReboundKind(s, facts, play.RebounderSlot, position);
      play.OffensiveReboundKind = static_cast<std::int16_t>(kind);
      g.Calibration.OffensiveReboundKindCounts[static_cast<std::size_t>(kind)] += 1;
    }

    // On the last round the blocker is allowed to stand, as there is no further draw to replace
    // him.
    if (side == def && AfterCleanBlock(g) && play.RebounderSlot == play.BlockerSlot && !lastRound) continue;
    if (side == def && play.MatchupDefenderPosition == play.RebounderPosition) play.MatchupDefenderPosition = 0;

    if (facts.fastBreakState &&
        (side == off ? !IsRunner(g, play.RebounderSlot) : !IsBack(g, play.RebounderSlot))) {
      // Nobody of the break near the ball: it goes out of bounds one time in ten, else the
      // rebound is drawn again (and after the last round it goes out of bounds).
      const int out = rng.RandomNumber(10);
      if (out == 1 || lastRound) {
        SetTeamRebound(play);
        return;
      }
      continue;
    }
    break;
  }

  // Applied once more because the first-name step may have replaced the text after the first pass.
  if (play.RebounderSlot != 0) ApplyNameExceptions(play.RebounderName, SidePlayer(s, play.RebounderSide, play.RebounderSlot));
  if (manual && g.ManualTeamRebound == 1) play.RebounderSlot = 0;
}

}  // namespace zo
