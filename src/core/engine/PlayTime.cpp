// How long the current play takes: one working value f in tenths, adjusted in a fixed order.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/GameClock.h"
#include "engine/KickOutPass.h"
#include "engine/LocalDraws.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunner.h"
#include "engine/PlayTimeFacts.h"
#include "engine/ResolutionCommon.h"

namespace zo {

namespace {

using resolution::Real;
using resolution::Replay;
using resolution::Round32;

// Without tenths on the clocks, the possession that starts as the shot clock goes off runs out
// the period. An inbound or a bring-up is no possession of its own, nor is the pass a pass
// command times before any result is drawn: the play after them runs the period out, and tells
// how it ends.
bool RunsOutThePeriod(const GameCode& result) {
  // The prefixes cover the whole families the play time tells apart later, such as "IN-EZ" and
  // "MOVE-UP-OB". An empty result is a pass timed ahead of its outcome.
  return !result.empty() && !result.starts_with("IN-") && !result.starts_with("MOVE-UP");
}

// `Rng` is the stream the play time draws from: some twenty-five draws a play, nothing else
// drawing meanwhile, so the stream's place is held in locals (`WithLocalStream`).
template <class Rng>
struct Ctx {
  Session& s;
  Game& g;
  Rng& rng;
  const RulesRecord& rules;
  int off, def;
  int scs;      // shot-clock seconds, 0 = none
  int periods;  // regulation periods
  const PlayTimeTeamFacts& visitor;
  const PlayTimeTeamFacts& home;
  const PlayTimeTeamFacts& offTeam;
  // Not const: `SlotFacts` fills in a player's entry the first time a draw lands on him.
  PlayTimeFacts& facts;
  bool hawaii;  // team 13 is Hawaii
  // Draws run from 1 to n, so `R(5)` serves directly as a court position and `125 + R(60)` gives
  // 126 to 185.
  int R(int n) { return rng.RandomNumber(n); }
  double U() { return rng.Next(); }
  // The pace term: subtracting it lengthens slow paces and shortens fast ones.
  int P(int k) const { return (g.Side(off).OffensePaces - 2) * k; }
  // Overtime counts as well, since its period number is above `periods`. Period 2 counts whatever
  // the number of periods.
  bool LateInHalf() const { return g.Period >= periods || g.Period == 2; }
  // The player at a drawn court position of the offense.
  int RandomOffenseSlot() {
    // Takes one draw from the stream on each call, so moving a call shifts every draw after it.
    const int p = R(5);
    return OnCourt(s, off, p);
  }
};

// The facts kept for the game, read afresh for other teams on the sides. A play reads only the
// visitor's and the home side's (1 and 2): only theirs are read and compared.
[[gnu::noinline]] PlayTimeFacts& RemakePlayTimeFacts(Session& s, PlayTimeFacts& facts) {
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = SideTeam(s, side);
    PlayTimeTeamFacts& f = facts.sides[static_cast<std::size_t>(side)];
    // A type that is not exactly one character becomes '\0', which matches none of the league
    // tests below.
    f.type = team.TeamType.size() == 1 ? team.TeamType[0] : '\0';
    f.draftTeam = team.DraftType == "D";
    f.seasonYear = team.SeasonYear;
    f.games = team.Wins + team.Losses;
  }
  facts.teams = s.SideTeams;
  facts.hawaii = TrimmedEquals(TeamOf(s, 13).City, "Hawaii");
  // The slot facts belong to the players of the former teams, so they are dropped here and rebuilt
  // one by one when asked for.
  facts.slotKept = {};
  facts.kept = true;
  return facts;
}
// Wins, losses and season years are therefore those of the moment the pair of teams was first
// seen. A change to them alone does not bring a new reading; a change of either team does.
PlayTimeFacts& KeptPlayTimeFacts(Session& s) {
  PlayTimeFacts& facts = s.game.Caches.Get().playTimeFacts;
  const bool same = facts.kept && facts.teams[1] == s.SideTeams[1] && facts.teams[2] == s.SideTeams[2];
  return same ? facts : RemakePlayTimeFacts(s, facts);
}

[[gnu::noinline]] const PlayTimeSlotFacts& KeepSlotFacts(Session& s, PlayTimeFacts& facts, int side, int slot) {
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const EraTable& table = resolution::EraTableOf(s, player);
  PlayTimeSlotFacts& f = facts.slots[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
  // Season years below 1946, an unset 0 included, read the 1946 row.
  f.eraFga = EraRow(table, std::max<int>(player.SeasonYear, 1946)).Fga;
  f.baselineFga = EraRow(table, 2013).Fga;
  const StatLine& real = Real(player);
  // The player's shots per minute, scaled up to five men over a game so that they compare with the
  // era's figure. The added minute keeps a player without minutes from dividing by zero. With 900
  // attempts in 1999 minutes, x is 900 / 2000 * 242.5 = 109.1; against an era figure of 80 the
  // factor is the root of 1.364, about 1.17.
  const double x = real.FieldGoalsAttempted / (real.Minutes + 1.0) * 48.5 * 5;
  const double factor = player.PlayerType == "W" || f.eraFga <= 0 ? 1.0 : std::sqrt(x / f.eraFga);
  // A player without real attempts would get a factor of 0 and wipe out the play's time; the lower
  // bound holds him at 0.7.
  f.usageFactor = std::clamp(factor, 0.7, 1.2);
  facts.slotKept[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = true;
  return f;
}
// The season facts of the offense's player in `slot`.
template <class Rng>
const PlayTimeSlotFacts& SlotFacts(Ctx<Rng>& c, int slot) {
  const auto side = static_cast<std::size_t>(c.off);
  if (c.facts.slotKept[side][static_cast<std::size_t>(slot)]) return c.facts.slots[side][static_cast<std::size_t>(slot)];
  return KeepSlotFacts(c.s, c.facts, c.off, slot);
}

// Steps 3 and 4: the base possession time.
template <class Rng>
std::int32_t BaseTime(Ctx<Rng>& c) {
  Game& g = c.g;
  std::int32_t f = 0;
  // Any value other than 0 or 1 leaves f at 0, and the minimum times further on then decide the
  // play's length.
  const int afterTimeout = g.Play.AfterTimeout;
  if (c.scs == 0) {
    if (afterTimeout == 0) {
      // At pace 2 the pace term is 0 and the time is 136 to 205 tenths. At pace 0 the term is -60,
      // so the range becomes 196 to 265.
      f = 135 + c.R(70) - c.P(30);
    } else if (afterTimeout == 1) {
      f = 65 + c.R(40) - c.P(10);
      // With two minutes or less on the clock, a team coming out of its timeout plays two seconds
      // faster.
      if (c.LateInHalf() && g.Play.TimeoutCalledFlag == 1 && g.GameClock <= 1200) f -= 20;
      if (g.GameClock > 100 && f < 25) f = 25 + c.R(15);
    }
    const int handlerYear = SidePlayer(c.s, c.off, resolution::PlayerSlot(g.Play.BallHandlerSlot)).SeasonYear;
    const bool college = c.offTeam.type == 'C';
    if (!college && handlerYear <= 1954) f = Round32(f * 0.9);
    if (college && handlerYear >= 1954) f = Round32(f * 0.85);
    return f;
  }
  // `ShotClock` is in tenths and `scs` in seconds. Once more than 1.5 seconds of the shot clock
  // are gone, the possession is already under way and gets the short base: with 24 seconds, that
  // is any reading below 225.
  if (g.ShotClock < c.scs * 10 - 15) {
    f = 50 + c.R(20) - c.P(10);
  } else if (afterTimeout == 0) {
    f = 125 + c.R(60) - c.P(30);
    if (g.Period == c.periods && g.GameClock < 300) f = Round32(f * 0.5);
    if (f < 50) f = 50 + c.R(15);
  } else if (afterTimeout == 1) {
    f = 50 + c.R(20) - c.P(10);
    if (c.LateInHalf() && g.Play.TimeoutCalledFlag == 1 && g.GameClock <= 1200) f -= 20;
  }
  const SettingsRecord& set = Setup(c.s);
  const bool early = g.Period < c.periods;
  const int k = early ? set.BackcourtClickEarly : set.BackcourtClickLastPeriod;
  // The last period and overtime need a setting of at least 3 before it counts; earlier periods
  // need only 1. A setting of 4 stretches the time by 2 percent, 150 to 153.
  const bool used = early ? k > 0 : k > 2;
  if (used && c.periods == 4) f = Round32(f * (1 + 0.005 * k));
  // The two factors together come to 1.14, so 150 tenths become 171.
  if (c.offTeam.type == 'C') f = Round32(48.0 / 40.0 * f * 0.95);
  if (f < 20 && g.GameClock > 100) f = 20 + c.R(20);  // the seldom short time first
  // Catches what the line above leaves alone in the last ten seconds of the period.
  if (f < 10) f = 10 + c.R(15);
  return f;
}

// Steps 12 to 16: the era and lineup calibrations. `examined` is the player step 12 reads.
template <class Rng>
std::int32_t EraCalibrations(Ctx<Rng>& c, std::int32_t f, int examinedSlot, int& turnoverTerm) {
  Session& s = c.s;
  // A multiplier for turnovers in the rates `LeagueCalibrations` compares: 0 takes them out of
  // both the real and the replayed rate, so the two stay comparable.
  turnoverTerm = SidePlayer(s, c.off, examinedSlot).SeasonYear <= 1976 ? 0 : 1;
  const double baseline = SlotFacts(c, examinedSlot).baselineFga;
  const double eraValue = SlotFacts(c, c.RandomOffenseSlot()).eraFga;

  if (c.offTeam.type == 'C') {
    bool mixed = false;
    // Sixteen draws are taken even after a pair has matched, which keeps the stream's position
    // independent of the lineup. A gap of 10 years or less cannot match, one of 20 or more must,
    // and one of 15 matches on half the draws. Pairs among positions 2 to 4 are tested twice.
    for (int a = 1; a <= 4; ++a)
      for (int b = 2; b <= 5; ++b) {
        const int ya = SidePlayer(s, c.off, OnCourt(s, c.off, a)).SeasonYear;
        const int yb = SidePlayer(s, c.off, OnCourt(s, c.off, b)).SeasonYear;
        const int d = c.R(10);
        if (std::abs(ya - yb) >= 10 + d) mixed = true;
      }
    if (mixed) f = Round32(f * 1.2);
  }
  {
    const double u = c.U();
    // Times up to 30 are left alone and those above 60 are stretched by up to 15 percent; in
    // between it depends on the draw. The second number is drawn only when the test passes.
    if (u * 30 + 30 < f) {
      const double u2 = c.U();
      f = Round32((1 + u2 * 0.15) * f);
    }
  }
  {
    const double u1 = c.U();
    const double u2 = c.U();
    // Moves the time by at most one tenth either way.
    f = Round32(u1 + f - u2);
  }
  {
    // An era with more shots than the baseline gets shorter plays. For 90 against 75 the factor is
    // 1.2 to the power 1.2, about 1.245, and 150 tenths become 121. Without either figure the
    // factor is 1 and the time stands.
    double factor = eraValue > 0 && baseline > 0 ? s.game.Caches.Get().playTimePowers[0].Pow(eraValue / baseline, 1.2) : 1.0;
    // No draw of ten brings a season after 1960 within reach: its draw is passed over.
    if (c.offTeam.seasonYear > 1960) SkipNumbers(c.rng, 1, 10);
    else if (c.offTeam.seasonYear <= 1950 + c.R(10)) factor *= 1.1;
    f = Round32(f / factor);
  }
  return f;
}

// Steps 27 to 34: the shooter's usage and the league calibrations.
template <class Rng>
std::int32_t LeagueCalibrations(Ctx<Rng>& c, std::int32_t f, int turnoverTerm) {
  Session& s = c.s;
  Game& g = c.g;
  const PlayTimeTeamFacts& visitor = c.visitor;
  const PlayTimeTeamFacts& home = c.home;
  {
    const double u = c.U();
    if (u * 30 + 30 < f) {
      double factor = SlotFacts(c, c.RandomOffenseSlot()).usageFactor;
      const int d = c.R(7);
      // Early in a drafted team's schedule the usage counts half: 1.2 becomes 1.1. This holds for
      // 0 or 1 games whatever the draw, and no longer applies after 7.
      if (c.offTeam.type == 'D' && c.offTeam.games <= d) factor = (factor + 1) / 2;
      f = Round32(f * factor);
    }
  }
  const bool pro = c.offTeam.type == 'P';
  if (pro && c.rules.InjuryMode == 0) f = Round32(f * 1.05);
  {
    // Times of 40 or less are left alone, and those above 80 are cut whatever the draw. For a pro
    // team from 2018 on the two factors nearly cancel: 0.95 * 1.045 = 0.993.
    const int d = c.R(40);
    if (f > 40 + d) {
      f = Round32(f * 0.95);
      if (pro && c.offTeam.seasonYear >= 2018) f = Round32(f * 1.045);
    }
  }
  if (c.offTeam.type != 'C') {
    SkipNumbers(c.rng, {40, 10});  // only a college's time is drawn for
  } else {
    const int d = c.R(40);
    const int y = c.R(10);
    // Seasons from 2010 on pass on every draw; 2000 itself passes on none.
    if (f > 40 + d && c.offTeam.seasonYear >= 2000 + y) f = Round32(f * 1.04);
  }
  if (c.offTeam.type == 'A') {
    f = Round32(f * 0.95);
    if (c.offTeam.seasonYear == 1975) f = Round32(f * 1.3);
  }
  // The league's goals apply to a league game of one season, in range, of the league's own era,
  // and not in Hawaii; in any other game their draws are only passed over.
  auto inRange = [](int y) { return y >= 1945 && y <= 2050; };
  const bool leagueGoals = g.GameMode == "L" && visitor.seasonYear == home.seasonYear && g.MixedSeasonLeague != 1 &&
                           c.rules.GameEra == 0 && inRange(visitor.seasonYear) && inRange(home.seasonYear) && !c.hawaii;
  if (!leagueGoals) {
    // Passes over as many numbers as the other branch draws, so later steps find the stream at the
    // same place in both cases.
    c.U();  // the uniform draw, unread
    SkipNumbers(c.rng, {2, 2});
  } else {
    const double u = c.U();
    const bool goal = u * 20 + 25 < f;
    // A draw of 1 or 2 games: a team without games fails, one with two or more passes, and one
    // with a single game passes half the time.
    const int v = c.R(2);
    const int h = c.R(2);
    if (goal && visitor.games >= v && home.games >= h) f = Round32(f * g.FgaGoalFactor);
  }
  if (g.MixedSeasonLeague == 1) f = Round32(f * 0.94);
  if (!leagueGoals || visitor.draftTeam || home.draftTeam) {
    SkipNumbers(c.rng, {30, 2, 2});
  } else {
    const int d = c.R(30);
    const int v = c.R(2);
    const int h = c.R(2);
    if (f > 40 + d && visitor.games >= v && home.games >= h) {
      const PlayerRecord& player = SidePlayer(s, c.off, c.RandomOffenseSlot());
      const StatLine& real = Real(player);
      const StatLine& replay = Replay(player);
      // The added game makes the test stricter early on: 20 minutes in a single replayed game
      // count as 20 / 2 = 10, which is not enough.
      if (real.Minutes / (real.Games + 1.0) > 10 && replay.Minutes / (replay.Games + 1.0) > 10) {
        auto rate = [turnoverTerm](const StatLine& l) {
          return (l.FieldGoalsAttempted + turnoverTerm * l.Turnovers + l.PersonalFouls) / (l.Minutes + 1.0);
        };
        const double realRate = rate(real), replayRate = rate(replay);
        if (realRate > 0 && replayRate > 0) {
          // Above 1 the player shoots, loses the ball and fouls more often per minute than he
          // really did; longer plays then bring his rate down, shorter ones raise it.
          const double x = s.game.Caches.Get().playTimePowers[1].Pow(replayRate / realRate, 1.1);
          static constexpr double kSteps[3] = {0.007, 0.004, 0.001};
          static constexpr int kAdd[3] = {15, 10, 5};
          bool done = false;
          // The largest correction is tried first, each try with its own draw. At x = 1.005 the
          // first step passes when u is at most 0.71 and adds 15 tenths; otherwise the smaller
          // steps get their turn. `done` keeps the second loop from correcting again.
          for (int i = 0; i < 3 && !done; ++i) {
            const double u = c.U();
            if (x >= 1 + kSteps[i] * u) {
              f += kAdd[i];
              done = true;
            }
          }
          for (int i = 0; i < 3 && !done; ++i) {
            const double u = c.U();
            if (x <= 1 - kSteps[i] * u) {
              f -= kAdd[i];
              done = true;
            }
          }
        }
      }
    }
  }
  return f;
}


// Every step that draws: the play's time in tenths, before the clock takes it.
template <class Rng>
std::int32_t DrawnPlayTime(Ctx<Rng>& c) {
  Session& s = c.s;
  Game& g = c.g;
  PlayState& play = g.Play;
  const RulesRecord& rules = c.rules;
  const PlayTimeTeamFacts& home = c.home;
  const GameSide& offSide = g.Side(c.off);
  const GameSide& defSide = g.Side(c.def);

  // Later steps scale, bound or replace this value, so their order matters: a step that replaces f
  // discards all the adjustments before it.
  std::int32_t f = BaseTime(c);

  if (c.hawaii) f = Round32(f * 1.05);
  if (g.GameClock < 250 && c.LateInHalf() && offSide.GameScores < defSide.GameScores) f = Round32(f * 0.6);
  {
    // The draw is taken before the test, so it is used up on every play. When the time would reach
    // the shot clock, nine plays in ten end 1 to 60 tenths before it; the test for more than 80
    // leaves at least 21 tenths.
    const int d = c.R(10);
    // The time seldom reaches the shot clock: that test first.
    if (f >= g.ShotClock && g.ShotClock > 80 && c.scs > 0 && d < 10) f = g.ShotClock - c.R(60);
  }
  if (g.PlayKind == "OFFREB") f = 25 + c.R(10);
  else if (g.PlayKind == "FASTBREAK") f = 30 + c.R(25);
  else if (f < 30) f = 30 + c.R(7);
  // A 150-tenth play becomes 45.
  if (play.EarlyOffense == 1) f = std::clamp(Round32(f * 0.3), 10, 50);

  // A high-scoring college five plays fast.
  int examinedSlot = play.BallHandlerSlot;
  {
    const int drawnSlot = c.RandomOffenseSlot();
    const int teamYear = c.offTeam.seasonYear;
    const int handlerYear = SidePlayer(s, c.off, resolution::PlayerSlot(play.BallHandlerSlot)).SeasonYear;
    // Both the drawn player and the ball handler must come from the team's own season, which
    // leaves out most mixed-era lineups.
    if (c.offTeam.type == 'C' && SidePlayer(s, c.off, drawnSlot).SeasonYear == teamYear && handlerYear == teamYear) {
      std::int32_t sum = 0;
      for (int p = 1; p <= 5; ++p) {
        const int slot = OnCourt(s, c.off, p);
        if (slot == 0) continue;
        const StatLine& real = Real(SidePlayer(s, c.off, slot));
        sum = Round32(sum + real.Points() / (real.Minutes + 1.0) * 40);
      }
      // Set even when the five do not score enough for the speed-up: the era steps then read the
      // player at position 5 instead of the ball handler.
      examinedSlot = OnCourt(s, c.off, 5);
      const int d = c.R(30);
      if (sum > 90 + d) {
        const double u = c.U();
        // Leaves between 20 and 50 percent of the time.
        f = Round32((u * 0.3 + 0.2) * f);
        if (play.EarlyOffense != 1 && f < 15) f = 10 + c.R(10);
      }
    }
  }

  if (g.PassCalled == 1) {
    if (g.GameState == "FASTBREAK" || g.GameState == "OFFREB") {
      // The zero does not reach the clock: unless another step replaces it, the minimum below
      // turns it into 11 to 25 tenths.
      f = 0;
    } else {
      const int b = g.ShotClock <= 6 ? 60 : g.ShotClock <= 12 ? 80 : 100;
      f = b + c.R(20) - c.P(20);
      if (f < 20) f = 15 + c.R(15);
    }
    if (g.Period >= c.periods && g.GameClock > 35 && g.GameClock < 90 && f > 30) f = 30;
  }

  int turnoverTerm = 1;
  f = EraCalibrations(c, f, resolution::PlayerSlot(examinedSlot), turnoverTerm);

  // In the last two minutes the time is drawn anew as a sum of three draws, which favours middling
  // values: under 30 seconds it runs from 3 to 90 tenths. With more time left, f stands.
  if (offSide.QuickShotFlags == 1) {
    int m = 0;
    if (g.GameClock < 300) m = 30;
    else if (g.GameClock < 600) m = 40;
    else if (g.GameClock < 1200) m = 50;
    if (m > 0) {
      const int a = c.R(m);
      const int b = c.R(m);
      const int d = c.R(m);
      f = a + b + d;
    }
  }
  if (offSide.OffensePaces == 0) {
    if (c.scs > 0) {
      // The slowest pace may use the shot clock down to its last 1 to 3 tenths; the next one stops
      // 4 to 6 tenths before the end.
      if (f > g.ShotClock - 2) f = g.ShotClock - c.R(3);
    } else if (f < 20) {
      f = 20 + c.R(10);
    }
  } else if (offSide.OffensePaces == 1) {
    if (c.scs > 0) {
      if (f > g.ShotClock - 6) f = g.ShotClock - 3 - c.R(3);
    } else if (f < 15) {
      f = 15 + c.R(10);
    }
  }
  {
    const bool human = offSide.HumanCoached();
    const double u = c.U();
    // Holds only while the shot clock is nearly full: with 24 seconds it must still show between
    // 204 and 240 tenths, depending on the draw.
    if (human && c.scs > 0 && (u * 0.15 + 0.85) * c.scs * 10 <= g.ShotClock && f > 100) {
      const double u1 = c.U();
      const double u2 = c.U();
      f = Round32((u1 + f - u2) * 0.94);
    }
  }
  if (!home.draftTeam) SkipNumbers(c.rng, 1, 20);
  else if (f > 20 + c.R(20)) f = Round32((1 - (g.LeagueSizeFactor - 1) / 10) * f);
  if (f < 15) f = 10 + c.R(15);
  f = std::max(f, 3);
  // Kept in a variable because the pass step near the end asks again whether the offense was
  // waiting for the last shot.
  const bool holdsForLastShot = offSide.LastShotFlags == 1 && c.scs > 0 && g.GameClock < c.scs * 10 &&
                                g.PlayKind.IsOneOf({"THREE", "INSIDE", "OUTSIDE", "DRIVE"});
  if (holdsForLastShot) f = g.ShotClock - c.R(20);

  if (g.ResultCode == "BURN") {
    if (c.scs == 0) {
      f = 100 + c.R(50);
    } else if (g.ShotClock >= 120) {
      f = 80 + c.R(30);
    } else if (g.ShotClock >= 100) {
      f = 60 + c.R(30);
    } else if (g.ShotClock >= 80) {
      f = 40 + c.R(30);
    } else if (g.ShotClock >= 60) {
      f = 20 + c.R(30);
    } else {
      f = 10 + c.R(20);
      f = g.GameClock <= 10 ? 10 : std::max(f, 10);
    }
    // A burn may not outlast either clock. Without a shot clock this still works, because
    // `CalculatePlayTime` keeps a stand-by value of 450 in `ShotClock`.
    f = std::min<std::int32_t>({f, g.ShotClock, g.GameClock});
  } else if (g.ResultCode == "MOVE-UP" || g.ResultCode == "MOVE-UP-OB" || g.ResultCode == "MOVE-UP-ST") {
    f = (g.ResultCode == "MOVE-UP" ? 64 : 38) + c.R(20) - c.P(10);
    f = std::min(f, 99);
    if (defSide.QuickFoulChoices >= 1 && g.GameClock < 1200) f = 1 + c.R(10);
  }
  if (defSide.StealFoulFlags == 1 && g.Period >= c.periods) {
    const int d = c.R(1000);
    // The limit lies between 150 and 250 seconds. Inside it the foul comes after 7 to 35 tenths,
    // before it after 7 to 75.
    if (g.GameClock < 1500 + d) {
      const int a = c.R(15);
      const int b = c.R(15);
      f = 5 + a + b;
    } else {
      const int a = c.R(35);
      const int b = c.R(35);
      f = 5 + a + b;
    }
  }
  f = std::max(f, 1);
  if (c.scs > 0) f = std::min(f, c.scs * 10);

  if (g.InboundSpot >= 1) {
    const bool frontcourt = g.InboundSpot <= 2;
    if (g.ResultCode == "IN-EZ") {
      // The inbound times replace everything drawn so far. A time of 0 is raised to 1 tenth by the
      // minimum further down.
      f = frontcourt ? 0 : 65 + c.R(20) - c.P(10);
    } else if (g.ResultCode == "IN-5") {
      f = 0;
    } else if (g.ResultCode.IsOneOf({"IN-ST", "IN-OB", "IN-OB-DEF", "IN-OB-OFF"})) {
      f = frontcourt ? 3 + c.R(3) : 35 + c.R(20) - c.P(10);
    }
  }

  // Comes after the inbound and bring-up times, so the longer ones among them are calibrated too.
  f = LeagueCalibrations(c, f, turnoverTerm);

  if (defSide.QuickFoulChoices >= 1) {
    const int choice = defSide.QuickFoulChoices;
    const bool poorShooter = choice == 2 || choice == 3;
    static constexpr int kBase[4] = {500, 2500, 4000, 0};
    static constexpr int kPoor[4] = {10, 15, 25, 35};
    static constexpr int kAny[4] = {5, 10, 20, 30};
    int row = 3;
    for (int i = 0; i < 3; ++i) {
      // Each row has its own draw and the first that fits wins. With 2000 tenths left, row 0
      // cannot fit (at most 1500) and row 1 must (at least 2501), so the foul comes after 4 to 18
      // tenths on a poor shooter, or 4 to 13 otherwise.
      const int d = c.R(1000);
      if (g.GameClock < kBase[i] + d) {
        row = i;
        break;
      }
    }
    f = 3 + c.R(poorShooter ? kPoor[row] : kAny[row]);
    if (choice == 2) {
      const int d = c.R(2);
      if (d == 1) f += c.R(10);
    }
    if (f >= g.GameClock) f = g.GameClock - c.R(5);
  }
  // A quick pass overrides even the time of a quick foul.
  if (g.QuickPassMade == 1) f = 5 + c.R(15);
  {
    const int d = c.R(30);
    if (g.PossessionPassCounts[0] >= 1 && f > 60 + d) {
      f += 10;
      // Keeps the extra second from filling the whole shot clock.
      if (c.scs > 0) f = std::min(f, c.scs * 10 - 2);
    }
  }
  f = std::max(f, 1);
  if (c.scs > 0) f = std::min<std::int32_t>(f, g.ShotClock);
  if (rules.DisplayTenths == 0 && g.GameClock - g.ShotClock <= 9 && RunsOutThePeriod(g.ResultCode)) {
    f = g.GameClock;
    // The shot clock is moved up to the game clock, or the limits by `ShotClock` below would cut
    // the play short again. With 245 tenths left and 240 on the shot clock, the play takes all
    // 245.
    g.ShotClock = g.GameClock;
  }
  if (defSide.QuickFoulChoices >= 1 && f > 20 && g.GameClock > 20) f = 20 + c.R(10);

  f = std::max(f, 0);
  std::int32_t t = std::min<std::int32_t>(f, g.GameClock);
  // A play without a shot uses up the clock, though no more than the shot clock allows. A held
  // ball does so only near the end, inside a drawn limit of 1.1 to 16 seconds, and only if the
  // shot clock is not above the game clock.
  if (g.ResultCode == "NOSHOT" || g.ResultCode == "HOLD BALL") {
    const int d = c.R(150);
    if (g.ShotClock <= g.GameClock && g.GameClock < 10 + d) t = g.GameClock;
    if (g.ResultCode == "NOSHOT") t = g.GameClock;
    if (c.scs > 0) t = std::min<std::int32_t>(t, g.ShotClock);
  }
  if (defSide.QuickFoulChoices >= 1 && t > 25) t = 24 + c.R(10);
  t = std::min<std::int32_t>(t, g.GameClock);
  // A pass out of a shot the offense needs (held for the last shot, or late in the game with
  // the offense not ahead) sets that shot up: it ends early enough for the kick-out, or for a
  // shot on the next play, instead of running out the period.
  const bool shotNeeded = holdsForLastShot || (g.Period >= c.periods && offSide.GameScores <= defSide.GameScores);
  if (g.ResultCode == "PASS" && shotNeeded && g.GameClock > kKickOutClockNeeded)
    t = std::min<std::int32_t>(t, g.GameClock - kKickOutClockNeeded);
  // Comes last so that no earlier limit applies: a violation falls exactly when the shot clock
  // runs out.
  if (g.ResultCode == "SHOTCLOCK") t = g.ShotClock;
  return t;
}

}  // namespace

// Flattened: every draw is inline, so the stream stays in registers.
[[gnu::flatten]] void CalculatePlayTime(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);

  // A typed time is in seconds, and its fraction is dropped: 12.7 gives 120 tenths. A blank, zero
  // or negative entry falls through to the drawn time. An accepted entry returns before any draw
  // and before the updates below.
  if (g.ManualEntryMode == 1) {
    const std::string typed = s.gameView().ManualEntryTimeText();
    const double value = Val(typed);
    if (!Trim(typed).empty() && value > 0) {
      g.PlayTime = Saturate<std::int16_t>(std::min<long long>(Int(value) * 10, g.GameClock));
      return;
    }
  }

  PlayTimeFacts& facts = KeptPlayTimeFacts(s);
  g.PlayTime = 0;
  const std::int32_t t = WithLocalStream(s.rng(), [&](auto& rng) {
    Ctx<std::remove_reference_t<decltype(rng)>> c{s, g, rng, rules, g.OffenseSide, g.DefenseSide,
                                                  rules.ShotClockSeconds, rules.PeriodsPerGame, facts.sides[1],
                                                  facts.sides[2], facts.sides[static_cast<std::size_t>(g.OffenseSide)],
                                                  facts, facts.hawaii};
    return DrawnPlayTime(c);
  });
  g.PlayTime = Saturate<std::int16_t>(t);

  // Cleared only after the draws, since `BaseTime` reads it; the next play gets its normal length
  // again.
  play.AfterTimeout = 0;
  if (rules.ShotClockSeconds == 0) g.ShotClock = 450;
  // Near the end of a period the shot clock follows the game clock, so the test for running out
  // the period finds no gap between them.
  g.ShotClock = std::min(g.ShotClock, g.GameClock);
  if (s.services.FormatGameClock) {
    std::string& text = CurrentEventRow(g).ClockText;
    // The row got its clock text when it was opened, before this play's time was known, so the
    // text is formatted again here.
    text = s.services.FormatGameClock(s);
    if (text.size() > kEventClockTextWidth) text.resize(kEventClockTextWidth);
  }
  g.TimeoutFocusTime = Saturate<std::int16_t>(std::max(g.TimeoutFocusTime - g.PlayTime, 0));
  for (int side = 1; side <= 2; ++side) {
    std::int16_t& drought = g.Side(side).TimeSinceLastScore;
    // Stops at the largest value the 16-bit field holds instead of wrapping to a negative one.
    drought = Saturate<std::int16_t>(std::min(drought + g.PlayTime, 32767));
  }
}

}  // namespace zo
