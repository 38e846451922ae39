// The end of a period in the narration of the play on which the clock ran out.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "session/GameAccess.h"
#include "engine/GameSituation.h"
#include "engine/PlayRunner.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// The choices that live for one period. The game screen only shows them.
void ClearPeriodChoices(Session& s) {
  Game& g = s.game;
  g.SecondChancePending = 0;
  g.RegainAfterTurnover = 0;
  g.CourtFocus[0] = 0;  // the next jump ball is formed at the centre circle
  g.Play.PeriodEndedOnPlay = 1;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.TwoMinuteFoulFlags = 0;
    gs.TimeoutsByClockBucket.fill(0);
    gs.OffensePaces = 2;
    gs.LastShotFlags = gs.StealFoulFlags = gs.QuickShotFlags = gs.QuickFoulChoices = 0;
  }
  // Cleared in an instant game too: a watched game and an instant game of one seed are the
  // same game, and a request left from the last period would call its timeout in the next.
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.TimeoutAfterScoreFlags = gs.TimeoutAfterPossessionFlags = gs.NoFoulsFlags = 0;
  }
  if (g.QuickPlayMode == 0) s.gameView().ShowStrategyChoices(s);
}

// A shooting foul on the play ("GF", "MF", "G3F", "M3F") has its free throws still to come as
// well: the game clock keeps the period open for them, so its end is told after them.
bool FreeThrowsToCome(const Game& g) {
  return IsFreeThrowKind(g.PlayKind) || g.GameState.IsOneOf({"FREETHROW-SHOOT", "FREETHROW-WAIT"}) ||
         g.ResultCode.IsOneOf({"F2", "F1", "FTM", "FTG", "F1-1", "F3-2", "GF", "MF", "G3F", "M3F"});
}

int GamePoints(const PlayerRecord& p) { return p.Stats[2].Points(); }

std::string_view City(const Session& s, int side) { return TrimView(SideTeam(s, side).City); }

// Each side's leading scorers at the break.
void LeadingScorers(Session& s, NarrationContext& n, int side) {
  const Game& g = s.game;
  int best = 0;
  for (int slot = 1; slot <= 30; ++slot)
    if (IsOwnPlayer(s, side, slot)) best = std::max(best, GamePoints(SidePlayer(s, side, slot)));
  std::string names;
  int count = 0, total = 0;
  for (int slot = 1; slot <= 30; ++slot)
    if (IsOwnPlayer(s, side, slot) && GamePoints(SidePlayer(s, side, slot)) == best) ++total;
  for (int slot = 1; slot <= 30; ++slot) {
    if (!IsOwnPlayer(s, side, slot) || GamePoints(SidePlayer(s, side, slot)) != best) continue;
    ++count;
    if (count > 1) names += count == total ? " and " : ", ";
    names += TrimView(SidePlayer(s, side, slot).ShortName);
  }
  const char* unit = side == 1 ? " points" : "";
  const int topDraw = n.R(3);
  std::string verb = topDraw == 1 ? "top" : "lead";
  if (total == 1) verb += 's';
  verb += ' ';
  const std::string& team = g.Side(side).NarrationTeamNames;
  const bool longNames = names.size() > 20;
  n.Open();
  n.Side(side);
  const int form = n.R(4);
  if (form == 1) {
    if (longNames) {
      n.Set(team, " is led by");
      n.Open(names, " with", Num{best, true}, unit);
      n.Side(side);
    } else {
      n.Set(team, " is led by ", names, " with", Num{best, true}, unit);
    }
  } else if (longNames) {
    n.Set(names);
    n.Open(verb, team, " with", Num{best, true}, unit);
    n.Side(side);
  } else {
    n.Set(names, " ", verb, team, " with", Num{best, true}, unit);
  }
}

// Whether the current line says again the last line before it that is not a pause.
bool SaidBefore(const PlayByPlayBuffer& lines) {
  const int current = lines.Current();
  const std::string& text = lines.Text(current);
  if (text.empty()) return false;
  for (int line = current - 1; line >= 1; --line) {
    const std::string& before = lines.Text(line);
    if (before.find_first_not_of('.') != std::string::npos) return before == text;
  }
  return false;
}

}  // namespace

void AnnounceEndOfPeriod(Session& s) {
  Game& g = s.game;
  PlayByPlayBuffer& lines = g.Lines;
  const RulesRecord& rules = Rules(s);
  const int periods = rules.PeriodsPerGame;
  NarrationContext n(s);

  ClearPeriodChoices(s);
  if (g.PlayKind != "ENDPERIOD" && FreeThrowsToCome(g)) return;  // told after the free throws

  const int offense = g.OffenseSide, defense = g.DefenseSide;
  auto score = [&g](int side) { return static_cast<int>(g.Side(side).GameScores); };
  const bool buzzerShot = g.Play.Narration.BuzzerShotNarrated == 1;

  // Replay review of a basket at the horn.
  const int review = n.R(8);
  if (!g.ResultCode.empty() && g.ResultCode.view()[0] == 'G' && buzzerShot && rules.ReplayReviews == 1 && review == 1) {
    for (const char* text : {"..", "this one will be reviewed", "..", "..", "count it"}) n.Open(text);
    if (offense == 2) n.Append('!');
  }
  n.Run(&NarrationRoutines::SpeakPeriodEnd);

  if (g.GameOver) return;
  std::int16_t& narrated = g.PeriodEndNarratedFlags[static_cast<std::size_t>(std::clamp<int>(g.Period, 0, 99))];
  if (narrated == 1) return;
  narrated = 1;

  g.PlayKindBeforeEnd = g.PlayKind;
  g.PlayKind = "ENDPERIOD";
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.StealFoulFlags = gs.QuickShotFlags = gs.QuickFoulChoices = 0;
  }

  // In-game injuries heal a little at every period end, and wholly at halftime.
  const bool halftime = (periods == 4 && g.Period == 2) || (periods == 2 && g.Period == 1);
  for (int side = 1; side <= 2; ++side)
    for (GamePlayer& gp : g.Side(side).Players) {
      if (halftime) gp.InGameInjuries = 0;
      gp.InGameInjuries = gp.InGameInjuries > 3 ? static_cast<std::int16_t>(gp.InGameInjuries - 2) : std::int16_t{0};
    }

  // The game-winner: a basket at the final horn that took the offense into the lead.
  const bool winner = g.Period >= periods && score(offense) > score(defense) &&
                      ((g.ResultCode == "G" && score(offense) - 2 <= score(defense)) ||
                       (g.ResultCode == "G3" && score(offense) - 3 <= score(defense)));
  if (winner) {
    std::string& lastLine = lines.PlayByPlayLines[static_cast<std::size_t>(std::clamp<int>(lines.PlayByPlayLineCount, 0, PlayByPlayBuffer::kMaxLines))];
    lastLine = Trim(lastLine);
    lastLine += '!';
    const int r = n.R(10);
    const std::string& team = g.Side(offense).NarrationTeamNames;
    if (r <= 3) n.Open("game winner!");
    else if (r <= 5) n.Open(team, " wins!");
    else if (r == 6) n.Open(g.Play.BallHandlerName, " wins it for ", team, "!");
    else n.Open("for the win!");
  }
  g.Play.PeriodEndAnnounced = 1;

  if (g.PeriodEndRemarkFlags[0] != 1) {  // a held ball that ran out the clock wrote its own end line
    n.Open();
    std::string message;
    if (g.Period < periods) {
      if (periods == 4) {
        if (g.Period == 1) message = "end of the 1st quarter";
        else if (g.Period == 2) message = "the end of the first half";
        else if (g.Period == 3) message = "end of the 3rd quarter";
      } else if (periods == 2 && g.Period == 1) {
        message = "end of the first half";
      }
      if (periods == 2 && g.Period == 1)  // everybody starts the second half rested
        for (int side = 1; side <= 2; ++side)
          for (GamePlayer& gp : g.Side(side).Players) gp.PlayerEnergy = gp.FatigueTimes = 0;
      if (g.Period == periods - 1)
        for (int side = 1; side <= 2; ++side) {
          std::int16_t& left = g.Side(side).TimeoutsLeft;
          if (left > rules.LastPeriodTimeouts) left = rules.LastPeriodTimeouts;
        }
    } else {
      const int lead = score(offense) - score(defense);
      const int margin = std::abs(lead);
      // The last possession: killing the clock after a hold, a last shot, or no shot at all.
      if (g.PlayKindBeforeEnd == "HOLD BALL" && score(offense) > score(defense) + 3 && g.PeriodEndRemarkFlags[1] == 0) {
        n.Run(&NarrationRoutines::DescribeClockKilling);
        g.PeriodEndRemarkFlags[1] = 1;
        n.Open("..");
        n.Open();
      }
      if (g.ResultCode.IsOneOf({"NOSHOT", "MOVE-UP"}) && score(offense) < score(defense) &&
          score(defense) <= score(offense) + 3 && g.LastShotRemarkMade != 1 && !buzzerShot) {
        g.Narration.LastShotRemarkAtPeriodEnd = 1;
        n.Run(&NarrationRoutines::DescribeLastShot);
        if (!n.LineIsBlank()) n.Open();
        n.Set("..");
        n.Open();
      }
      if (g.ResultCode.IsOneOf({"IN-EZ", "BURN", "MOVE-UP"})) {
        if (margin >= 7 || lead > 0) n.Run(&NarrationRoutines::DescribeClockKilling);
        // A side well behind is not killing the clock, it runs out on it: its line is the one a
        // side a few points behind gets (the clock-killing remark's draws are made all the same).
        if (lead < 0 && margin >= 7) n.Set("");
        if (lead <= 0 && g.LastShotRemarkMade != 1) n.Set(City(s, offense), " won't get a shot off");
        // A hold the play has told already ("... is dribbling out the clock", "..") is not told
        // again.
        if (SaidBefore(lines)) {
          n.Set("");
        } else {
          if (!n.LineIsBlank()) n.Open();
          n.Set("..");
          n.Open();
        }
      }
      message = score(offense) != score(defense) ? NarrationPhrase(s, 98, "Game Over") : NarrationPhrase(s, 99, "Overtime!");
      const int v = rules.OvertimeTimeouts;
      for (int side = 1; side <= 2; ++side) {
        std::int16_t& left = g.Side(side).TimeoutsLeft;
        if (v >= 0 && v <= 3) left = static_cast<std::int16_t>(v);
        else if (v == 4 || v == 5) left = Saturate<std::int16_t>(left + v - 3);
      }
    }
    n.Set(message);
    const int count = lines.PlayByPlayLineCount;
    if (count >= 2) {
      const std::string& before = lines.PlayByPlayLines[static_cast<std::size_t>(count - 1)];
      if (before == "Overtime" || before == "Game Over") lines.PlayByPlayLineCount = static_cast<std::int16_t>(count - 1);
    }
    lines.LineSoundCodes[static_cast<std::size_t>(lines.PlayByPlayLineCount)] = 22;
  }

  const int margin = std::abs(score(1) - score(2));
  if (g.Period >= periods && score(1) != score(2) && margin <= 2) {
    const int r = n.R(10);
    n.Open(r <= 3 ? "what a ball game!" : "what a game!");
  }
  if (winner) {
    if (offense == 1) {
      const int r = n.R(2);
      if (r == 1) n.Open(g.Play.BallHandlerName, " sends home a quiet crowd");
    } else {
      n.Open(g.Play.BallHandlerName, " sends them home happy!");
    }
  }
  {
    const auto last = static_cast<std::size_t>(lines.PlayByPlayLineCount);
    if (!buzzerShot) lines.LineSoundCodes[last] = 22;
    if (last >= 2)
      for (std::size_t k = 1; k < last; ++k)
        if (lines.LineSoundCodes[k] == 22) {
          lines.LineSoundCodes[last] = 0;  // an earlier horn of the play stands
          break;
        }
  }
  n.Open("..");

  if (g.Period >= periods) {
    if (score(1) != score(2)) {
      const int win = score(1) > score(2) ? 1 : 2;
      const int lose = OtherSide(win);
      n.Open(City(s, win), Num{score(win), true}, " ", City(s, lose), Num{score(lose), true});
      n.Side(0);
      lines.PlayByPlayTeamSoundSides[static_cast<std::size_t>(std::min<int>(lines.PlayByPlayLineCount + 1, PlayByPlayBuffer::kCodeEntries - 1))] =
          static_cast<std::int16_t>(win);
    }
    return;
  }

  // The score at the break.
  const int leader = score(1) >= score(2) ? 1 : 2;
  const int trailer = OtherSide(leader);
  if (score(1) == score(2)) n.Open("we're tied at", Num{score(1), true});
  else n.Open(g.Side(leader).NarrationTeamNames, Num{score(leader), true}, " ", g.Side(trailer).NarrationTeamNames, Num{score(trailer), true});
  if (g.Period == 1 && margin >= 15) n.Set(g.Side(leader).NarrationTeamNames, " leads by", Num{margin, true}, "!");
  n.Side(0);
  LeadingScorers(s, n, 1);
  LeadingScorers(s, n, 2);
}

}  // namespace zo
