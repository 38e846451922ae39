/*
 * Settles who is involved in a foul and which result code it gets, working on the shared play
 * state. A double foul fills one entry for each side in `DoubleFoulPlayers`. A personal foul first
 * makes sure there is a fouled player, then draws between a shooting foul and `F0`, and `F0` goes
 * on to the team-foul, penalty and backcourt rules. Later assignments to `ResultCode` override
 * earlier ones, so the order of the tests is part of the rules. The fouler is looked up only once
 * the fouled player and the code stand.
 */
#include <algorithm>

#include "data/NumText.h"
#include "engine/OutcomeBranches.h"
#include "engine/RecorderStages.h"
#include "engine/ResolutionCommon.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

using resolution::PlayerSlot;
using resolution::Real;
using resolution::Replay;

// The search for the offensive player of a double foul redraws until it finds one who is not
// the ball handler; after this many rounds the first such player on the court stands.
constexpr int kMaxDoubleFoulRounds = 100;

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

// The offense's player at `position` becomes the ball handler (the fouled player).
void GiveBallTo(Session& s, int position) {
  Game& g = s.game;
  PlayState& play = g.Play;
  play.BallHandlerPosition = static_cast<std::uint8_t>(position);
  play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, g.OffenseSide, position));
  play.BallHandlerName.assign(CourtSurname(s, g.OffenseSide, PlayerSlot(play.BallHandlerSlot)));
  CompleteCutSurname(play.BallHandlerName);
}

// Rounds to a whole per-mille figure, a tie going to the even neighbour: 720 at 0.8 gives 576, and
// that at 0.75 gives 432.
int Scaled(int c, double factor) { return static_cast<int>(RoundHalfEven(c * factor)); }

// The share of drawn fouls that are shooting fouls, per mille.
int ShootingFoulChance(Session& s) {
  Game& g = s.game;
  const PlayerRecord& handler = SidePlayer(s, g.OffenseSide, PlayerSlot(g.Play.BallHandlerSlot));
  int c = 720;
  if (handler.SeasonYear < 1991) {
    c = Scaled(c, 0.8);
    // Added after the cut, not before: a 1960 season goes from 720 to 576 and then to 776.
    if (handler.SeasonYear < 1967) c += 200;
  }
  // A player who draws more (or fewer) fouls in the replay than in reality is brought back.
  const StatLine& real = Real(handler);
  const StatLine& replay = Replay(handler);
  const int realTrips = real.Turnovers + real.FieldGoalsAttempted;
  const int replayTrips = replay.Turnovers + replay.FieldGoalsAttempted;
  // These minimums also protect the divisions below: neither trip count can be zero, and the real
  // rate is above zero.
  if (realTrips >= 4 && replayTrips >= 4 && real.FreeThrowsAttempted >= 11 && replay.FreeThrowsAttempted >= 4) {
    const double realRate = static_cast<double>(real.FreeThrowsAttempted) / realTrips;
    const double replayRate = static_cast<double>(replay.FreeThrowsAttempted) / replayTrips;
    // Above 1 he goes to the line more often in the replay than he really did. With a real rate of
    // 0.20 and a replay rate of 0.21, q is 1.05, and a u up to 0.5 cuts the chance by a quarter.
    const double q = replayRate / realRate;
    const float u = s.rng().Next();
    if (u * 0.1 + 1 <= q) {
      c = Scaled(c, 0.75);
    } else {
      const float v = s.rng().Next();
      if (1 - v * 0.1 >= q) c = Scaled(c, 1.25);
    }
  }
  const std::string& type = SideTeam(s, g.OffenseSide).TeamType;
  if (type == "O" || type == "C") c = Scaled(c, 0.75);
  // Both limits can be reached: a 1980 college handler cut for replay form falls to 324 and is
  // held at 350, while a 1960 one raised by a quarter reaches 970 and is held at 950.
  return std::clamp(c, 350, 950);
}

bool IsHalfCourtKind(const GameCode& kind) { return kind.IsOneOf({"INSIDE", "OUTSIDE", "THREE", "DRIVE", "HOLD BALL"}); }

// A foul away from the shot: free throws by the team fouls and the penalty rules, or the
// backcourt rule when the guard bringing the ball up was fouled.
void NonShootingFoul(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  RandomSource& rng = s.rng();
  const GameSide& defense = g.Side(g.DefenseSide);

  if (IsHalfCourtKind(g.PlayKind)) {
    // Depends on position: the handler at 1 never passes, the one at 5 passes whenever a is 1, and
    // the one at 3 needs b of 1 or 2, so 1 time in 30.
    const int a = rng.RandomNumber(15);
    const int b = rng.RandomNumber(4);
    if (a == 1 && play.BallHandlerPosition > b) play.OffBallFoul = 1;
    if (rng.RandomNumber(18) == 1) play.OffBallFoul = 1;
    // Must stay ahead of the poor-shooter test: choice 3 also counts as a quick-foul choice, so in
    // the other order this line would erase the flag just set.
    if (play.DefenderCoverage == 6 || defense.QuickFoulChoices >= 1 || defense.StealFoulFlags >= 1) play.OffBallFoul = 0;
    if (play.OffBallFoul == 1) play.AssistedShot = false;
    // The named poor shooter is fouled away from the ball.
    if (defense.QuickFoulChoices == 3 && play.BallHandlerSlot != g.PoorShooterSlot) play.OffBallFoul = 1;
  }
  if (rules.OneShotPrePenalty == 1) g.ResultCode = "F1";
  // Counts the foul being settled as well as those already in `TeamFouls`; in overtime two more
  // are added, so the limits come sooner.
  int fouls = defense.TeamFouls + 1;
  if (g.Period > rules.PeriodsPerGame) fouls += 2;
  int shots = -1;
  // Tested from the highest limit down. With limits of 5, 7 and 10, a count of 8 takes
  // `PenaltyShots2`; starting from the lowest would stop at `PenaltyShots1`.
  if (fouls >= rules.FoulLimit3) {
    shots = rules.PenaltyShots3;
  } else if (fouls >= rules.FoulLimit2) {
    shots = rules.PenaltyShots2;
  } else if (fouls >= rules.FoulLimit1) {
    shots = rules.PenaltyShots1;
  }
  // The value selects a code, 3 standing for `F2`. The starting -1 matches nothing and keeps the
  // `F0` or `F1` already set.
  if (shots == 1) g.ResultCode = "F1";
  if (shots == 2) g.ResultCode = "F1-1";
  if (shots == 3) g.ResultCode = "F2";

  play.EarlyOffense = 0;
  const float u = rng.Next();
  const int a = rng.RandomNumber(10);
  const int b = rng.RandomNumber(2);
  // The shot clock runs in tenths, hence the factor 10. With 24 seconds and u at 0.5 the clock
  // must be above 204.
  const bool early = a == 1 || (defense.QuickFoulChoices >= 1 && b == 1 &&
                                g.ShotClock > (u * 0.3 + 0.7) * rules.ShotClockSeconds * 10);
  const bool bringingUp = g.PlayKind != "DRIVE" && defense.QuickFoulChoices != 3 &&
                          (g.GameState.starts_with("JUMP") || g.PlayKind == "FASTBREAK" || g.PlayKind == "OFFREB");
  if (early && bringingUp) {
    play.EarlyOffense = 1;
    int position = 1;
    // Offense seasons up to 1976 pass on any draw, 1990 on draws of 15 or more, and 2006 or later
    // on none. The two draws that follow can still replace the position.
    if (const int year = rng.RandomNumber(30); SideTeam(s, g.OffenseSide).SeasonYear <= 1975 + year)
      position = rng.RandomNumber(2);
    if (rng.RandomNumber(5) == 1) position = rng.RandomNumber(3);
    if (rng.RandomNumber(50) == 1) position = rng.RandomNumber(5);
    GiveBallTo(s, position);
  }
  if (rules.BackcourtTwoShots == 1 && play.EarlyOffense == 1) {
    g.ResultCode = "F2";
    const bool inPenalty = fouls >= rules.FoulLimit1 || fouls >= rules.FoulLimit2 || fouls >= rules.FoulLimit3;
    if (inPenalty && rules.ThreeToMakeTwoBackcourtPenalty == 1) g.ResultCode = "F3-2";
  }
}

}  // namespace

// Expects both `DoubleFoulPlayers` entries at zero, as `AdjustShares` leaves them; an offense
// entry already filled would skip the search.
void DoubleFoulResult(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  g.ResultCode = "2XPF";
  const int offense = g.OffenseSide;
  auto& offenseEntry = play.DoubleFoulPlayers[static_cast<std::size_t>(offense - 1)];
  auto& defenseEntry = play.DoubleFoulPlayers[static_cast<std::size_t>(g.DefenseSide - 1)];
  int position = 0;
  for (int round = 1; round <= kMaxDoubleFoulRounds && offenseEntry == 0; ++round) {
    // The redraws favour the high positions: 1 comes up once in 15 rounds, 5 about once in three.
    position = rng.RandomNumber(5);
    if (rng.RandomNumber(2) == 1) position = 2 + rng.RandomNumber(3);
    if (rng.RandomNumber(3) == 1) position = 3 + rng.RandomNumber(2);
    const int slot = OnCourt(s, offense, std::clamp(position, 1, 5));
    // An empty court position gives slot 0, which leaves the entry at zero and so brings another
    // round.
    if (slot != play.BallHandlerSlot) offenseEntry = static_cast<std::int16_t>(slot);
  }
  if (offenseEntry == 0) {
    // Nobody drawn: the first player on the court who is not the ball handler.
    for (int p = 1; p <= 5 && offenseEntry == 0; ++p) {
      const int slot = OnCourt(s, offense, p);
      if (slot != 0 && slot != play.BallHandlerSlot) {
        offenseEntry = static_cast<std::int16_t>(slot);
        position = p;
      }
    }
  }
  position = std::clamp(position, 1, 5);
  int defender = position;
  // Three times in four the opponent at the same position is taken, and position 1 is never moved
  // off its opposite number.
  if (rng.RandomNumber(4) == 1 && position >= 2) {
    defender = 1 + rng.RandomNumber(4);
    if (rng.RandomNumber(3) == 1) defender = 3 + rng.RandomNumber(2);
  }
  defenseEntry = static_cast<std::int16_t>(OnCourt(s, g.DefenseSide, std::clamp(defender, 1, 5)));
}

void PersonalFoulResult(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const GameSide& defense = g.Side(g.DefenseSide);
  play.KeepBallFreeThrows = 0;

  // The fouled player is the ball handler while he may still play for the offense.
  const int handler = play.BallHandlerSlot;
  const bool handlerStands = play.BallHandlerPosition != 0 && handler != 0 && handler <= 30 &&
                             IsOwnPlayer(s, g.OffenseSide, handler) && InactiveFlag(s, g.OffenseSide, handler) != 1;
  if (!handlerStands) GiveBallTo(s, rng.RandomNumber(5));

  g.ResultCode = "MF";
  if (play.ShotRange == "THREE") {
    g.ResultCode = "F0";
    if (rng.RandomNumber(3) == 1) g.ResultCode = "M3F";
  }
  // Has to follow the choice of the fouled player, whose season and stat lines it reads.
  const int chance = ShootingFoulChance(s);
  if (rng.RandomNumber(1000) > chance) g.ResultCode = "F0";

  // From here each test can overrule the last: a lob receiver restores `MF`, coverage 6 nearly
  // always turns it to `F0`, and a quick-foul choice overrides both.
  if (play.LobReceiverPosition >= 1) g.ResultCode = "MF";
  if (const int r = rng.RandomNumber(100); play.DefenderCoverage == 6 && r <= 99) g.ResultCode = "F0";
  if (defense.QuickFoulChoices >= 1) g.ResultCode = rng.RandomNumber(1000) <= 999 ? "F0" : "HOLD BALL";

  if (g.ResultCode == "F0") NonShootingFoul(s);

  g.CurrentSide = g.DefenseSide;
  play.FoulerSide = g.DefenseSide;
  Run(s.services.FindFouler, s);

  if (defense.QuickFoulChoices == 3 && play.OffBallFoul == 1) {
    play.BallHandlerSlot = g.PoorShooterSlot;
    const int p = g.PoorShooterSlot != 0 ? resolution::CourtPositionOf(s, g.OffenseSide, g.PoorShooterSlot) : 0;
    if (p != 0)
      play.BallHandlerPosition = static_cast<std::uint8_t>(p);
  }
}

}  // namespace zo
