/*
 * Decides whether the play just recorded should hold a game that is being followed live. One
 * function copies the play's facts and the involved players' totals out of the session, and the
 * other runs them through the tests the rules switch on. The tests work on one shared decision in
 * a fixed order: a later one may set the hold again, cancel it or replace its reason, so moving a
 * test changes the outcome. The caller keeps the flags from play to play, because a request for
 * the next stop and the late pause already taken are remembered there.
 */
#include "season/KeyPlay.h"

#include <cstdlib>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/RulesRecord.h"
#include "session/GameAccess.h"

namespace zo {

namespace {

constexpr int kPeriodEndPhrase = 98;

// The points are subtracted from the shooter's total to get his total before the play; 0 means the
// play scored nothing.
int PlayPoints(const std::string& code) {
  if (code == "G3" || code == "G3F") return 3;
  if (code == "GF" || code == "G") return 2;
  if (code == "FTG") return 1;
  return 0;
}

// 1 for the category that reached ten, plus each other category of the player at ten or more.
int Categories(const PlayerTotals& p, int reached) {
  // The order fixes what `reached` means for callers: 0 points, 1 rebounds, 2 assists, 3 steals, 4
  // blocks. With 12 points, 10 rebounds and `reached` 1, the count is 2.
  const int figures[5] = {p.points, p.rebounds, p.assists, p.steals, p.blocks};
  int count = 1;
  for (int k = 0; k < 5; ++k)
    if (k != reached && figures[k] >= 10) ++count;
  return count;
}

// A count of 3 or more satisfies either setting; with only the triple-double setting on, a second
// category in double figures does not hold.
bool DoubleFigures(const PlayerTotals& p, int reached, const RulesRecord& rules) {
  const int count = Categories(p, reached);
  return (rules.PauseDoubleDouble == 1 && count >= 2) || (rules.PauseTripleDouble == 1 && count >= 3);
}

PlayerTotals TotalsOf(const Session& s, int side, int slot) {
  PlayerTotals t;
  // A missing player gives all zeros, which cannot equal a mark, as marks of 0 are switched off.
  if (side < 1 || side > 2 || slot < RosterBlock::kFirstSlot || slot > RosterBlock::kLastSlot) return t;
  const StatLine& line = SidePlayer(s, side, slot).Stats[2];
  t.points = line.Points();
  t.rebounds = line.Rebounds;
  t.assists = line.Assists;
  t.steals = line.Steals;
  t.blocks = line.Blocks;
  t.turnovers = line.Turnovers;
  return t;
}

}  // namespace

KeyPlayDecision DecideKeyPlay(const KeyPlayFacts& f, const RulesRecord& rules, NowPlayingFlags& flags) {
  KeyPlayDecision d;
  // Leaves before any flag is touched. Once the game is over the tests do run, and the last one
  // clears the hold instead.
  if (!f.gameOver && flags.finishRequested) {
    d.reason = "finish";
    return d;
  }
  // A basket can jump over a mark, so the points tests compare before and after: with a mark of
  // 20, a three from 19 to 22 holds, and the next basket, from 22 to 24, does not.
  const int points = PlayPoints(f.resultCode);
  auto stop = [&](const char* why) {
    d.hold = true;
    d.reason = why;
  };
  // Cancels only what was decided so far; a later test may still stop the game.
  auto clear = [&](const char* why) {
    d.hold = false;
    d.reason = why;
  };
  // 1-6: the marks of the rules.
  if (rules.PauseAtPoints != 0 && points > 0 && f.shooter.points >= rules.PauseAtPoints &&
      f.shooter.points - points < rules.PauseAtPoints)
    stop("points");
  if (rules.PauseAtRebounds != 0 && f.rebounderSlot > 0 && f.rebounderSide > 0 &&
      f.rebounder.rebounds == rules.PauseAtRebounds)
    stop("rebounds");
  // The leading G takes in two-point and three-point baskets but not FTG; the empty test must come
  // first, as front() needs a character.
  const bool assisted = !f.resultCode.empty() && f.resultCode.front() == 'G' && f.assistedShot && f.assisterSlot > 0;
  if (assisted && rules.PauseAtAssists != 0 && f.assister.assists == rules.PauseAtAssists) stop("assists");
  if (f.shownShotBlocked && f.shownBlockerSlot > 0 && rules.PauseAtBlocks != 0 &&
      f.shownBlocker.blocks == rules.PauseAtBlocks)
    stop("blocks");
  const bool steal = f.resultCode == "ST" && f.stealerSlot >= 1;
  if (steal && rules.PauseAtSteals != 0 && f.stealer.steals == rules.PauseAtSteals) stop("steals");
  // A steal is also the ball handler's turnover, so ST can meet both this mark and the one for
  // steals.
  if ((f.resultCode == "TO" || f.resultCode == "ST" || f.resultCode == "OF") && rules.PauseAtTurnovers != 0 &&
      f.turnoverPlayer.turnovers == rules.PauseAtTurnovers)
    stop("turnovers");
  // 7-11: a category reaching ten, with the others of the same player.
  if (points > 0 && f.shooter.points >= 10 && f.shooter.points - points < 10 && DoubleFigures(f.shooter, 0, rules))
    stop("double figures");
  if (f.rebounderSide > 0 && f.rebounderSlot > 0 && f.rebounder.rebounds == 10 && DoubleFigures(f.rebounder, 1, rules))
    stop("double figures");
  if (assisted && f.assister.assists == 10 && DoubleFigures(f.assister, 2, rules)) stop("double figures");
  if (f.shotBlocked && f.blockerSlot > 0 && f.blocker.blocks == 10 && DoubleFigures(f.blocker, 4, rules))
    stop("double figures");
  if (f.resultCode == "ST" && f.stealerSlot > 0 && f.stealer.steals == 10 && DoubleFigures(f.stealer, 3, rules))
    stop("double figures");
  // 12-14.
  if (f.injuryOnPlay && rules.PauseInjury == 1) stop("injury");
  if (f.incidentOnPlay && rules.PauseEjection == 1) stop("ejection");
  // The clock is in tenths, so dividing by 600 gives whole minutes: a limit of 2 is met from 1799
  // tenths down. Overtime periods count as late too.
  const int margin = std::abs(f.scores[1] - f.scores[2]);
  if (rules.PauseLastPeriodTime != 0 && f.period >= rules.PeriodsPerGame && !flags.latePeriodPauseTaken &&
      f.gameClock > 0 && f.gameClock / 600 <= rules.PauseLastPeriodTime && margin <= rules.PauseLastPeriodScore) {
    stop("late in the last period");
    // Spent even if a later test clears this hold, so the pause is not offered again while the
    // flag stays set.
    flags.latePeriodPauseTaken = true;
  }
  // 15: a blowout cancels the stops so far.
  if (rules.PauseSkipBlowouts == 1 && f.blowoutFlag == 1) clear("blowout");
  // 16: end of game.
  if (f.period >= rules.PeriodsPerGame && rules.PauseEndOfGame == 1 && f.gameClock < 300 && f.scores[1] != f.scores[2]) {
    // Any one sign is enough. With 40 tenths left and a play of 45, the clock has run out.
    bool closing = f.gameOver || f.periodEndedOnPlay == 1 || f.gameClock - f.playTime <= 0 ||
                   f.lastLine.rfind("Game Over", 0) == 0;
    const std::string_view line = TrimView(f.lastLine);
    // Blank variants are skipped, or they would match a play without narration.
    for (const std::string& variant : f.periodEndPhrases)
      if (!closing && !TrimView(variant).empty() && TrimView(variant) == line) closing = true;
    if (closing) stop("end of game");
  }
  // 17-20.
  if (rules.PauseEndOfPeriod == 1 && f.period <= rules.PeriodsPerGame && f.periodEndedOnPlay == 1) stop("end of period");
  // Comes after the blowout test, so the request holds even in a blowout; the two tests below can
  // still cancel it. It is used up either way.
  if (flags.nextRequested) stop("next");
  flags.nextRequested = false;
  // 255 marks a team as not selected, and a number outside the table counts the same. One selected
  // team is enough to keep the stops.
  const auto teamOff = [&](int team) {
    return team < 0 || team >= static_cast<int>(rules.PauseTeams.size()) ||
           rules.PauseTeams[static_cast<std::size_t>(team)] != 255;
  };
  if (teamOff(f.homeTeam) && teamOff(f.visitorTeam)) clear("no team selected for stops");
  if (flags.finishRequested) clear("finish");
  return d;
}

KeyPlayFacts KeyPlayFactsOf(const Session& s) {
  const Game& g = s.game;
  const PlayState& p = g.Play;
  KeyPlayFacts f;
  // Trimmed because the decision compares codes exactly.
  f.resultCode = std::string(TrimView(g.ResultCode.view()));
  f.gameOver = g.GameOver;
  f.period = g.Period;
  f.gameClock = g.GameClock;
  f.playTime = g.PlayTime;
  // Index 0 is a filler so that sides 1 and 2 index directly.
  f.scores = {0, g.Side(1).GameScores, g.Side(2).GameScores};
  f.periodEndedOnPlay = p.PeriodEndedOnPlay;
  f.blowoutFlag = g.BlowoutFlag;
  f.injuryOnPlay = p.InjuryOnPlay;
  f.incidentOnPlay = p.IncidentOnPlay;
  // Shooter, assister and turnover are looked up on the offense, blockers and stealer on the
  // defense; the rebounder brings his own side.
  const int offense = p.PreviousOffenseSide, defense = p.PreviousDefenseSide;
  f.shooterSlot = p.BallHandlerSlot;
  f.shooter = TotalsOf(s, offense, p.BallHandlerSlot);
  f.rebounderSlot = p.RebounderSlot;
  f.rebounderSide = p.RebounderSide;
  f.rebounder = TotalsOf(s, p.RebounderSide, p.RebounderSlot);
  f.assistedShot = p.AssistedShot;
  f.assisterSlot = p.AssisterSlot;
  f.assister = TotalsOf(s, offense, p.AssisterSlot);
  f.shownShotBlocked = p.ShownShotBlocked;
  f.shownBlockerSlot = p.ShownBlockerSlot;
  f.shownBlocker = TotalsOf(s, defense, p.ShownBlockerSlot);
  f.shotBlocked = p.ShotBlocked;
  f.blockerSlot = p.BlockerSlot;
  f.blocker = TotalsOf(s, defense, p.BlockerSlot);
  f.stealerSlot = p.StealerSlot;
  f.stealer = TotalsOf(s, defense, p.StealerSlot);
  f.turnoverSlot = p.PlayBallHandler[0];
  f.turnoverPlayer = TotalsOf(s, offense, p.PlayBallHandler[0]);
  const PlayByPlayBuffer& lines = g.Lines;
  // Lines are numbered from 1, so the count is also the last line's number.
  if (lines.PlayByPlayLineCount > 0) f.lastLine = lines.Text(lines.PlayByPlayLineCount);
  for (int v = 1; v <= 20; ++v) f.periodEndPhrases[static_cast<std::size_t>(v - 1)] = s.league.Phrases.Phrase(kPeriodEndPhrase, v);
  f.visitorTeam = s.SideTeams[1];
  f.homeTeam = s.SideTeams[2];
  return f;
}

std::string CountdownCaption(int seconds) {
  // Keeps two digits: 5 gives ":05", 115 gives ":15" and a negative number ":00".
  const int v = seconds < 0 ? 0 : seconds % 100;
  return std::string(":") + static_cast<char>('0' + v / 10) + static_cast<char>('0' + v % 10);
}

}  // namespace zo
