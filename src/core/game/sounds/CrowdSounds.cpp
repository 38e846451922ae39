/*
 * Works in two steps that meet in the per-line arrays of `Game::Lines`. While a play is being
 * written, a queue routine puts a reaction code and a raw volume factor on the current line, and
 * `ScaleCrowdReaction` then reads that factor back and damps it. When the line is shown,
 * `CrowdSoundRequestFor` turns the stored pair into a file, a path and a volume from 0 to 100. The
 * random stream is passed in, so the number and order of draws are part of the behaviour.
 */
#include "game/sounds/CrowdSounds.h"

#include <algorithm>
#include <cstdlib>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Random.h"
#include "session/GameAccess.h"
#include "session/PlayByPlay.h"
#include "narration/Presentation.h"

namespace zo {

namespace {

constexpr std::size_t kHome = 2;

// Clamps rather than rejects: a negative line uses entry 0 and a line past the end shares the last
// entry, so the line arrays are never indexed out of range.
std::size_t Entry(int line) {
  return static_cast<std::size_t>(std::clamp(line, 0, PlayByPlayBuffer::kCodeEntries - 1));
}

// The line the queue routines write at: the one written last.
std::size_t QueueLine(const Game& g) { return Entry(g.Lines.PlayByPlayLineCount); }

int Margin(const Game& g) { return std::abs(g.Side(1).GameScores - g.Side(2).GameScores); }

double Draw(RandomSource& r) { return static_cast<double>(r.Next()); }

// Falls back to record 0 when the home side has no valid team number or the plan list is too short
// for it, so `GamePlans` must never be empty.
const GamePlanRecord& HomePlan(const Session& s) {
  const int team = s.SideTeams[kHome];
  const bool known = IsTeamNumber(s, team) && static_cast<std::size_t>(team) < s.league.GamePlans.size();
  return s.league.GamePlans[static_cast<std::size_t>(known ? team : 0)];
}

// The effect of the sound table a reaction plays; -1 for the chants of the team's own files.
int ReactionEffect(int code) {
  switch (code) {
    case kAirBallChant: return 13;
    case kSmallCheer: return 16;
    case kLoudCheer: return 17;
    case kGroan: return 18;
    case kApplause: return 19;
    case kBoo: case kLoudBoo: return 20;
    default: return -1;
  }
}

}  // namespace

// Home three-pointer "G3" with a draw of 0.5: 0.35 + 0.075 = 0.425, plus 0.1 for the home three,
// plus 0.15 for the final '3', gives 0.675; times 1.2 it is stored as 0.81 before scaling. A
// result in neither list, or another offense side, makes no draw here and keeps the line's code.
void QueueShotCrowdReaction(Session& s, RandomSource& displayRandom) {
  Game& g = s.game;
  if (g.QuickPlayMode == 1) return;
  const std::size_t i = QueueLine(g);
  std::int16_t& code = g.Lines.LineCrowdReactions[i];
  const std::string_view result = g.ResultCode.view();
  const bool missed = result == "M" || result == "M3" || result == "FTM";
  // The fouled misses "MF" and "M3F" count as successes, since they too go the offense's way.
  const bool made = result == "G" || result == "G3" || result == "FTG" || result == "GF" || result == "G3F" ||
                    result == "MF" || result == "M3F";
  double f = 1;
  if (g.OffenseSide == 1) {
    // The visitors: their misses please the crowd, their baskets draw a groan.
    if (missed) {
      code = kSmallCheer;
      const double r = Draw(displayRandom);
      f = 0.15 + 0.02 * r;
    } else if (made) {
      code = kGroan;
      const double r = Draw(displayRandom);
      f = 0.10 + 0.03 * r;
    }
  } else if (g.OffenseSide == 2) {
    if (missed) {
      code = kGroan;
      const double r = Draw(displayRandom);
      f = 0.10 + 0.03 * r;
    } else if (made) {
      code = kSmallCheer;
      const double r = Draw(displayRandom);
      f = 0.35 + 0.15 * r;
      if (result.starts_with("G3")) f += 0.1;
    }
  }
  if (result.size() >= 2 && result[1] == 'F') f += 0.1;
  if (!result.empty() && result.back() == '3') f += 0.15;
  if (g.Play.ShotBlocked) f += 0.15;
  // Multiplies after the bonuses are added, so it shrinks those too. A visitors' "FTM" with a draw
  // of 0.5 gives 0.16 x 0.3 x 1.2, about 0.058.
  if (result.starts_with("FT")) f *= 0.3;
  f *= 1.2;
  g.Lines.LineCrowdVolumes[i] = static_cast<float>(f);
  // The factor must already be on the line, because the scaling takes its input from there and not
  // from an argument.
  ScaleCrowdReaction(s, displayRandom);
}

void QueueOffenseCrowdReaction(Session& s, RandomSource& displayRandom) {
  Game& g = s.game;
  const std::size_t i = QueueLine(g);
  // The factor 1 stands when the side is neither 1 nor 2; the reaction code is then left as it
  // was.
  g.Lines.LineCrowdVolumes[i] = 1;
  if (g.OffenseSide == 1) {
    g.Lines.LineCrowdReactions[i] = kSmallCheer;
    const double r = Draw(displayRandom);
    g.Lines.LineCrowdVolumes[i] = static_cast<float>(0.25 + 0.1 * r);
  } else if (g.OffenseSide == 2) {
    g.Lines.LineCrowdReactions[i] = kGroan;
    const double r = Draw(displayRandom);
    g.Lines.LineCrowdVolumes[i] = static_cast<float>(0.05 + 0.05 * r);
  }
  ScaleCrowdReaction(s, displayRandom);
}

void QueueDefenseCrowdReaction(Session& s, RandomSource& displayRandom) {
  Game& g = s.game;
  const std::size_t i = QueueLine(g);
  g.Lines.LineCrowdVolumes[i] = 1;
  // Keyed to the side that fouled, not the side with the ball: a visitors' foul is cheered, a home
  // foul draws a groan about a quarter as loud or less.
  if (g.Play.FoulerSide == 1) {
    g.Lines.LineCrowdReactions[i] = kSmallCheer;
    const double r = Draw(displayRandom);
    g.Lines.LineCrowdVolumes[i] = static_cast<float>(0.2 + 0.1 * r);
  } else if (g.Play.FoulerSide == 2) {
    g.Lines.LineCrowdReactions[i] = kGroan;
    const double r = Draw(displayRandom);
    g.Lines.LineCrowdVolumes[i] = static_cast<float>(0.05 + 0.05 * r);
  }
  ScaleCrowdReaction(s, displayRandom);
}

void QueueLooseBallCrowdReaction(Session& s, RandomSource& displayRandom) {
  Game& g = s.game;
  const std::size_t i = QueueLine(g);
  g.Lines.LineCrowdVolumes[i] = 1;
  // A rebound by the other side sets no code, only the neutral factor 1, which is still scaled
  // below.
  if (g.Play.RebounderSide == g.OffenseSide) {
    if (g.OffenseSide == 1) {
      g.Lines.LineCrowdReactions[i] = kGroan;
      const double r = Draw(displayRandom);
      g.Lines.LineCrowdVolumes[i] = static_cast<float>(0.03 + 0.03 * r);
    } else if (g.OffenseSide == 2) {
      g.Lines.LineCrowdReactions[i] = kSmallCheer;
      const double r = Draw(displayRandom);
      g.Lines.LineCrowdVolumes[i] = static_cast<float>(0.15 + 0.05 * r);
    }
  }
  ScaleCrowdReaction(s, displayRandom);
  // Clearing comes last, or the scaling would work on the zeroed factor. It is the code 0 that
  // keeps the line silent: `CrowdSoundRequestFor` reads a volume of 0 as full volume.
  if (g.ResultCode == "LOOSE-OFF" || g.ResultCode == "LOOSE-DEF") {
    g.Lines.LineCrowdReactions[i] = 0;
    g.Lines.LineCrowdVolumes[i] = 0;
  }
}

// Makes four draws on every call and three more near the end of the game; each is taken before its
// test, so the margin does not change how far the stream advances. With a margin of 30 before the
// last period the factor is multiplied by 0.8 x 0.6 x 0.6 = 0.288.
void ScaleCrowdReaction(Session& s, RandomSource& displayRandom) {
  Game& g = s.game;
  const std::size_t i = QueueLine(g);
  const int periods = Rules(s).PeriodsPerGame;
  const bool late = g.Period >= periods;
  const int clock = g.GameClock;
  const int margin = Margin(g);
  double f = g.Lines.LineCrowdVolumes[i];

  // Quieter except in the last 6 to 7:40 minutes of regulation and in overtime.
  const int early = displayRandom.RandomNumber(1000);
  if (!late || clock > 3600 + early) f *= 0.8;
  // Quieter in a lopsided game.
  const int blowout = displayRandom.RandomNumber(5);
  if (margin >= 20 + blowout) f *= 0.6;
  const int rout = displayRandom.RandomNumber(5);
  if (margin >= 25 + rout) f *= 0.6;
  // Late in the game a comfortable lead calms the crowd a little more with each step.
  const int closing = displayRandom.RandomNumber(2000);
  // The clock counts tenths of a second, so this window opens somewhere between 6:00 and 9:20
  // left. The three steps multiply: a margin of 18 or more passes them all, for 0.9 x 0.9 x 0.9 =
  // 0.729.
  if (late && clock < 3600 + closing) {
    const int a = displayRandom.RandomNumber(5);
    if (margin >= 7 + a) f *= 0.9;
    const int b = displayRandom.RandomNumber(5);
    if (margin >= 10 + b) f *= 0.9;
    const int c = displayRandom.RandomNumber(5);
    if (margin >= 13 + c) f *= 0.9;
  }
  g.Lines.LineCrowdVolumes[i] = static_cast<float>(f);
}

// Without a stream nothing is drawn and the line's code and volume stay untouched, so callers need
// no test of their own. The three routines below follow the same pattern.
void QueueShotCrowdReactionOnScreen(Session& s) {
  if (RandomSource* r = PresenterOf(s).SoundRandom()) QueueShotCrowdReaction(s, *r);
}
void QueueOffenseCrowdReactionOnScreen(Session& s) {
  if (RandomSource* r = PresenterOf(s).SoundRandom()) QueueOffenseCrowdReaction(s, *r);
}
void QueueDefenseCrowdReactionOnScreen(Session& s) {
  if (RandomSource* r = PresenterOf(s).SoundRandom()) QueueDefenseCrowdReaction(s, *r);
}
void QueueLooseBallCrowdReactionOnScreen(Session& s) {
  if (RandomSource* r = PresenterOf(s).SoundRandom()) QueueLooseBallCrowdReaction(s, *r);
}

CrowdSoundRequest CrowdSoundRequestFor(Session& s, int line, RandomSource& displayRandom, LineSoundState& state) {
  CrowdSoundRequest out;
  Game& g = s.game;
  // A full first-period clock in tenths of a second (12 minutes are 7200) means play has not
  // begun. Returning here makes no draw and leaves `state` alone.
  if (g.GameClock == Rules(s).MinutesPerPeriod * 600 && g.Period == 1) return out;
  const std::size_t i = Entry(line);
  // Drawn before the code is looked at, so a line without a reaction uses up a draw as well.
  const int slot = displayRandom.RandomNumber(10) - 1;
  float& stored = g.Lines.LineCrowdVolumes[i];
  // `stored` is a reference, so the correction is written back to the line. Anything outside the
  // open range 0 to 1, including an unset 0 or a 1.2 from the shot routine, becomes 1.
  if (!(stored > 0 && stored < 1)) stored = 1;
  double f = stored;
  // Must be read before `CurrentSoundFile` is replaced below. It is returned even when this line
  // has no sound of its own.
  out.StopActionFirst = state.CurrentSoundFile == "ZPC Defense.mp3";

  const int code = g.Lines.LineCrowdReactions[i];
  const double full = Setup(s).CrowdReactionVolume;
  const bool chant = code == kAirBallChant || code == kDefenseChant || code == kOrganCharge;
  if (code == kDefenseChant || code == kOrganCharge) {
    // The home team's own files, with their extension.
    const int teamSlot = displayRandom.RandomNumber(10) - 1;
    const GamePlanRecord& plan = HomePlan(s);
    const auto& files = code == kDefenseChant ? plan.DefenseChantFiles : plan.OrganMusicFiles;
    state.CurrentSoundFile = Trim(files[static_cast<std::size_t>(teamSlot)]);
  } else if (const int effect = ReactionEffect(code); effect >= 0) {
    state.CurrentSoundFile = SoundTableName(s, effect, slot) + ".mp3";
  } else {
    // Forgetting the file keeps the next request from asking for the action player to be stopped
    // again.
    state.CurrentSoundFile.clear();
    return out;
  }
  // A chant ignores the line's factor and lets the setting count twice. At a setting of 80, 80 x
  // 0.8 = 64, and a draw of 0.5 below halves that to 32.
  if (chant) f = full / 100;

  double volume = full * f;
  if (chant) {
    const double r = Draw(displayRandom);
    volume *= 0.4 + 0.2 * r;
  }
  volume = std::clamp(volume, 0.0, 100.0);
  out.File = state.CurrentSoundFile;
  out.Path = SoundFileInFolder(s, out.File);
  out.Volume = static_cast<int>(RoundHalfEven(volume));
  out.Play = !out.Path.empty();
  if (code == kDefenseChant || code == kOrganCharge) out.PauseAfterMs = kChantPauseMs;
  return out;
}

}  // namespace zo
