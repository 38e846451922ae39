// How the offense gets the ball to its shooter: the bring-up (against a press or trap or
// not) with its backcourt passes, the outlet pass and the fast break, the pass to the shooter
// with the clutch remark, the trouble with the press, and the reset after an offensive rebound.
#include <algorithm>
#include <cstdlib>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

namespace {

// The bring-up words after the bringer's name (the table of the bring-up without pressure).
void BringUpWords(NarrationContext& n, std::string_view name, int d) {
  if (d == 1) n.Set(name, " brings it up");
  else if (d == 2) n.Set(name, " brings the ball up");
  else if (d == 3) n.Set(name, " bringing it up");
  else if (d <= 5) n.Set(name, " takes it into the frontcourt");
  else if (d <= 7) n.Set(name, " dribbles into the frontcourt");
  else if (d == 8) n.Set(name, " bringing the ball up");
  else n.Set(name, ' ', n.Phrase(195));
}

// A backcourt pass's receiver: drawn again until he is not the player with the ball (a
// bounded number of times; then the first other position).
template <class Draw>
int PassReceiver(Draw draw, int holder) {
  // The bound matters because a draw can keep giving the holder. The first-pass draw below gives 2
  // unless one of its side draws hits, so a holder at 2 may need several tries.
  for (int tries = 0; tries < 200; ++tries) {
    const int position = draw();
    if (position != holder) return position;
  }
  return holder == 1 ? 2 : 1;
}

// Takes a court position but stores the roster slot behind it, because NarratedBallHolderSlot is
// compared with slots such as BallHandlerSlot.
void SetHolder(NarrationContext& n, int position) {
  n.flags.NarratedBallHolderSlot = static_cast<std::int16_t>(CourtSlot(n, n.g.OffenseSide, position));
}

std::string_view KickOutWords(int r) {
  return r <= 2 ? "he kicks it to " : r <= 4 ? "he flips it to " : "he passes to ";
}

}  // namespace

// Picks the bringer, words the bring-up, then may add backcourt passes that end with him again.
// BringUpPosition keeps the man chosen, while BallBringerPosition follows the ball through the
// later passes. An early return leaves BringUpLineIndex unwritten.
void DescribeBringBallUp(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  if ((p.EarlyOffense == 1 && g.ManualEntryMode == 1) || p.SkipBallUpNarration == 1 || g.MoveUpStolen == 1) return;
  // Set before the clock test, so a play with under 30 on the clock gets no bring-up line here but
  // DescribePassToShooter still opens its pause. The returns above leave the flag alone.
  p.BringUpNarrated = 1;
  if (g.GameClock < 30) return;
  const int offense = g.OffenseSide;
  const GameSide& defense = g.Side(g.DefenseSide);
  const std::string& team = g.Side(offense).NarrationTeamNames;

  // Who brings it up.
  int position = 1;
  // Each later choice overrides the earlier ones, so the order is the priority. If the guard draw
  // gives 2 and the rare last draw gives 4, the bringer is 4, but an InboundSpot of 3 or more
  // still makes him 1.
  const int guard = n.R(5);
  if (guard == 1) position = 2;
  const int oldGame = n.R(4), oldSeason = n.R(10);
  // The cutoff year moves with the draw, from 1976 to 1985. A 1980 season passes when oldSeason is
  // 5 or more, and a 1986 season does not pass at all.
  if (oldGame == 1 && SideTeam(s, offense).SeasonYear <= 1975 + oldSeason) position = 2;
  const int anyGuard = n.R(20);
  if (anyGuard == 1) position = n.R(3);
  const int anyone = n.R(100);
  if (anyone == 1) position = n.R(5);
  if (g.InboundSpot >= 3) position = 1;
  p.BringUpPosition = static_cast<std::int16_t>(position);

  std::string_view name = CourtName(n, offense, position);
  const std::string& nickname =
      s.Rosters[static_cast<std::size_t>(offense)].PlayerNicknames[static_cast<std::size_t>(CourtSlot(n, offense, position))];
  const int nicknameDraw = n.R(20);
  // Early offense is shut out here, so the comparison of name with BallHandlerName near the end
  // works on the court name and not on a nickname.
  if (offense == 2 && p.EarlyOffense == 0 && MoreCharsThan(nickname, 2) && nicknameDraw == 1) name = nickname;

  // The defense's press or trap, unless the game is decided late.
  const char* pressure = nullptr;
  // Odd values read as a trap and even ones as a press. The passes further down group the same
  // values differently, 1 and 2 against 3 and 4, so a new value needs a place in both groupings.
  if (defense.DefensePressures == 1 || defense.DefensePressures == 3) pressure = "trap";
  if (defense.DefensePressures == 2 || defense.DefensePressures == 4) pressure = "press";
  const int margin = std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
  // A margin of 8 in the last period keeps the pressure words at 400 on the clock and drops them
  // at 299. Only the wording is dropped: the pass chances below still read DefensePressures.
  if (g.Period >= Rules(s).PeriodsPerGame && ((margin >= 10 && g.GameClock < 900) || (margin >= 7 && g.GameClock < 300)))
    pressure = nullptr;

  p.BallBringerPosition = static_cast<std::int16_t>(position);
  n.Open();
  const int d = n.R(10);
  // Tells whether the bring-up line names the bringer. When it speaks of the team instead, the
  // first pass line is given his name, or a closing line says he has the ball, so that a later
  // "he" has someone to stand for.
  bool namesPlayer = true;
  if (pressure != nullptr) {
    if (d == 1) n.Set(name, " trying to beat the ", pressure);
    else if (d == 2) n.Set(name, " working against the ", pressure);
    else if (d == 3) n.Set(name, " against the ", pressure);
    else {
      n.Set(team, " trying to beat the ", pressure);
      namesPlayer = false;
    }
    if (position >= 3) n.Append("!");
    const int struggle = n.R(30), turnover = n.R(3);
    // The struggle wording replaces the line just set, so namesPlayer has to be worked out again.
    // It comes on a draw of 1 in 30, or on 1 in 3 when the play ends in a turnover.
    if (struggle == 1 || (g.ResultCode == "TO" && turnover == 1)) {
      const int r = n.R(10);
      namesPlayer = r <= 3;
      if (namesPlayer) n.Set(name, " struggling to beat the ", pressure);
      else n.Set(team, " struggling against the ", pressure);
    }
  } else {
    BringUpWords(n, name, d);
    const int forTeam = n.R(20);
    if (forTeam == 1) n.Set(name, ' ', n.Phrase(206), ' ', team);
    const int screen = n.R(5);
    if (n.Count() >= 2 && g.PlayTime > 100 && g.GameClock > 300 && screen == 1) {
      const int screener = n.R(2);
      const std::string_view screenerName = CourtName(n, offense, 3 + screener);
      if (screenerName != p.BallHandlerName) n.Open(screenerName, ' ', n.PhraseTrimmed(250), ' ', p.BallHandlerName);
    }
    // DescribeSimplePass takes its receiver from PassTargetPosition, so this must be set before
    // the call in the branch below.
    f.PassTargetPosition = static_cast<std::int16_t>(position);
    n.lines.BallPosition(n.lines.Current()) = position;
    SetHolder(n, position);
    const int pointGuard = n.R(2);
    // When another man is to bring it up, the point guard may start instead: his name replaces the
    // bringer's in the current line, and a pass on a new line hands the ball to the chosen
    // position.
    if (position != 1 && pointGuard == 1) {
      const int words = n.R(10);
      BringUpWords(n, CourtName(n, offense, 1), words);
      n.Open();
      n.lines.BallPosition(n.lines.Current()) = position;
      DescribeSimplePass(s);
      SetHolder(n, position);
      p.BallBringerPosition = static_cast<std::int16_t>(position);
    }
  }
  // Written only when the line names him; after a team line the slot keeps its earlier value.
  if (namesPlayer) p.BringUpSlot = static_cast<std::int16_t>(CourtSlot(n, offense, position));

  if (g.ResultCode == "MOVE-UP" || (defense.QuickFoulChoices == 3 && p.OffBallFoul == 1)) return;

  // Passes in the backcourt.
  const int any = n.R(10), halfcourt = n.R(10), fullcourt = n.R(10);
  const int press = defense.DefensePressures;
  // A DefensePressures of 3 or 4 makes passes likelier than 1 or 2, taking a draw of 1 or 2 in 10
  // where the others take only 1. The draws are made beforehand, so their number does not depend
  // on which test succeeds.
  const bool happen = any == 1 || ((press == 1 || press == 2) && halfcourt <= 1) || ((press == 3 || press == 4) && fullcourt <= 2);
  const int crowded = n.R(3);
  // The line limit varies from 3 to 5. With four lines told, a crowded draw of 1 or 2 cancels the
  // passes and a draw of 3 lets them go on.
  const bool cancelled = g.ShotClock < 50 || g.GameClock < 50 || n.Count() >= 2 + crowded || defense.QuickFoulChoices > 0 ||
                         g.Side(offense).QuickShotFlags == 1;
  if (happen && !cancelled) {
    n.Open();
    const int sound = n.R(2);
    if (sound == 1) n.Sound(5);
    const int first = PassReceiver(
        [&] {
          int q = 2;
          const int near = n.R(3);
          if (near == 1) q = 1 + n.R(2);
          const int wide = n.R(5);
          if (wide == 1) q = 1 + n.R(4);
          return q;
        },
        position);
    n.lines.BallPosition(n.lines.Current()) = first;
    // Target, line position and holder are all set before the call: DescribeSimplePass words the
    // pass from the target, and DescribePassLocation reads the position of the current line.
    f.PassTargetPosition = static_cast<std::int16_t>(first);
    SetHolder(n, first);
    DescribeSimplePass(s);
    // After a bring-up told of the team the first pass names the bringer, also in place of a "he"
    // that would stand for nobody.
    if (!namesPlayer && n.Line().starts_with("he ")) n.Line().erase(0, 3);
    // Must follow the erase above. "he passes to Tate" first becomes "passes to Tate", which then
    // passes this test and gets the bringer's name in front; in the other order it would end up
    // with no subject.
    if (!namesPlayer && !n.Line().starts_with("he")) n.Prefix(name);

    int holder = first;
    // Five chances of 1 in 10 each, so usually no further pass is told. A skipped step makes no
    // receiver draws.
    for (int i = 1; i <= 5; ++i) {
      const int more = n.R(10);
      if (more != 1) continue;
      const int next = PassReceiver(
          [&] {
            int q = n.R(2);
            const int three = n.R(3);
            if (three == 1) q = n.R(3);
            const int five = n.R(5);
            if (five == 1) q = n.R(5);
            const int late = n.R(3), lateStep = n.R(5);
            // Opens the pass to all five positions, less often as the steps go on: with late
            // drawn, step 1 always qualifies, while step 5 needs a lateStep of 5.
            if (late == 1 && i <= lateStep) q = n.R(5);
            return q;
          },
          holder);
      n.Open();
      n.lines.BallPosition(n.lines.Current()) = next;
      f.PassTargetPosition = static_cast<std::int16_t>(next);
      SetHolder(n, next);
      p.BallBringerPosition = static_cast<std::int16_t>(next);
      DescribeSimplePass(s);
      holder = next;
    }
    // The code after this block puts the ball with the bringer again, so a pass back to him is
    // told first; without it the ball would change hands with no words for it.
    if (holder != position) {
      n.Open();
      n.lines.BallPosition(n.lines.Current()) = position;
      SetHolder(n, position);
      p.BallBringerPosition = static_cast<std::int16_t>(position);
      const int back = n.R(10);
      if (back <= 7) {
        f.PassTargetPosition = static_cast<std::int16_t>(position);
        DescribeSimplePass(s);
      } else {
        n.Set("back to ", name);
      }
    }
    namesPlayer = true;
  }
  if (!namesPlayer) n.Open(name, " with the ball");
  SetHolder(n, position);
  n.lines.BallPosition(n.lines.Current()) = position;

  // The early offense hands the ball to the ball handler at once.
  if (p.EarlyOffense == 1 && f.NarratedBallHolderSlot != p.BallHandlerSlot && name != p.BallHandlerName) {
    const std::string& handler = p.BallHandlerName;
    n.Open();
    const int sound = n.R(2);
    if (sound == 1) n.Sound(5);
    const int r = n.R(10);
    if (r <= 4) n.Set("passes to ", handler);
    else n.Set(n.PhraseTrimmed(1), ' ', handler);
    n.VaryPassWording(handler);
    f.NarratedBallHolderSlot = p.BallHandlerSlot;
    n.lines.BallPosition(n.lines.Current()) = p.BallHandlerPosition;
  }
  f.BringUpLineIndex = static_cast<std::int16_t>(n.Count());
}

// Words a pass to PassTargetPosition over the current line, so the caller must have opened that
// line and set the target. It may open one more line for a dribble move, so the current line can
// be a different one on return.
void DescribeSimplePass(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  NarrationPlayFlags& f = n.flags;
  const int target = f.PassTargetPosition;
  const std::string_view receiver = CourtName(n, g.OffenseSide, target);
  const auto& passes = s.league.Phrases.PassPhrases;

  const int d = n.R(100);
  if (d <= 25) {
    n.Set("to ", receiver);
  } else if (d <= 35) {
    const int k = n.R(4);
    n.Set(n.PhraseTrimmed(200 + k), ' ', receiver);
  } else if (d <= 50) {
    n.Set("passes to ", receiver);
  } else if (d <= 60) {
    const int k = n.R(3);
    n.Set(n.PhraseTrimmed(183 + k), ' ', receiver);
  } else if (d <= 70) {
    // The draw is used as the index without subtracting 1, so PassPhrases must reach index 20.
    const int k = n.R(20);
    n.Set(passes[static_cast<std::size_t>(k)], ' ', receiver);
  } else if (d <= 80) {
    const int k = n.R(20);
    n.Set("he ", passes[static_cast<std::size_t>(k)], ' ', receiver);
  } else if (d == 81) {
    n.Set("bounces it to ", receiver);
  } else if (d == 82) {
    n.Set("gets it to ", receiver);
  } else if (d == 83) {
    n.Set("bounces to ", receiver);
  } else if (d == 84) {
    n.Set("over to ", receiver);
  } else {
    n.Set(n.PhraseTrimmed(1), ' ', receiver);
  }
  SetRandomLineStyle(s);

  const int backTo = n.R(4);
  if (backTo == 1 && n.Count() >= 3 && n.lines.BallPosition(n.lines.Current() - 2) == target) n.Set("back to ", receiver);
  const int where = n.R(10);
  if (where == 1) {
    const std::string_view words = DescribePassLocation(s);
    n.TrimLine();
    n.Append(' ', words);
  }
  const int dribble = n.R(20), guard = n.R(3);
  // Position 1 passes with any guard draw, 2 needs at least 2 and 3 needs 3, so positions 4 and 5
  // get no dribble move. The new line copies the ball position because the same man still has it.
  if (dribble == 1 && target <= guard) {
    const int line = n.Open();
    n.lines.BallPosition(line) = n.lines.BallPosition(line - 1);
    DescribeDribbleMove(s);
  }
}

// Builds the words in two steps, the second overriding the first: a plain spot, then perhaps words
// for behind the arc. It only returns them; DescribeSimplePass appends them to its line.
std::string_view DescribePassLocation(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  const int target = n.flags.PassTargetPosition;
  const int spot = g.Player(g.OffenseSide, CourtSlot(n, g.OffenseSide, target)).ShotSpots;
  std::string_view words = "outside";
  const int told = n.R(2);
  if (told == 1) {
    const int perimeter = n.R(2);
    words = perimeter == 1 ? "on the perimeter" : "outside";
    if (spot == 203 || spot == 206) {
      words = n.Phrase(17);
      const int extended = n.R(4);
      if (extended == 1) words = n.Phrase(16);
    } else if (spot == 204 || spot == 205) {
      words = n.Phrase(12);
    }
  }
  const int arc = n.R(5), deep = n.R(5);
  // Applies only where the rules have the three-point shot. Positions 1 and 2 meet the limit with
  // any draw, while position 5 needs a deep of 4 or 5.
  if (Rules(s).ThreePointShot == 1 && arc == 1 && n.lines.BallPosition(n.lines.Current()) <= 1 + deep) {
    words = n.Phrase(18);
    if (spot == 301 || spot == 309) words = n.Phrase(19);
  }
  return words;
}

void DescribeOutletAndBreak(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  if (!n.LongStyle() || p.StealerBreakaway == 1) return;
  const int offense = g.OffenseSide;
  const TeamRecord& team = SideTeam(s, offense);
  const std::string_view city = TrimPaddedView(team.City), nickname = TrimPaddedView(team.Nickname);
  std::string_view name = g.Side(offense).NarrationTeamNames;
  const int nick1 = n.R(3), nick2 = n.R(3);
  const bool byNickname = city != nickname && offense == 1 && nick1 == 1 && nick2 == 1;
  if (byNickname) name = nickname;

  // Zero means no outlet receiver and stays when no outlet is told, which clears the slot of an
  // earlier play.
  f.OutletReceiverSlot = 0;
  const std::string& passer = g.OutletPasserName;
  const int unnamed = n.R(10);
  if (p.FastbreakAttackers > 2 && (MoreCharsThan(passer, 2) || unnamed == 1)) {
    int receiver = 0;
    for (int tries = 0; tries < 200 && receiver == 0; ++tries) {
      const int position = n.R(5);
      const int slot = CourtSlot(n, offense, position);
      const int assister = n.R(5), handler = n.R(5), deep = n.R(30), deepLimit = n.R(5);
      // Positions 1 and 2 are the usual receivers; position 4 needs a deep of 1 and a deepLimit of
      // 4 or 5. The assister and the ball handler are each let through on only 1 draw in 5.
      if ((slot != p.AssisterSlot || assister == 1) && (slot != p.BallHandlerSlot || handler == 1) &&
          (position <= 2 || (deep == 1 && position <= deepLimit)))
        receiver = slot;
    }
    for (int position = 1; position <= 5 && receiver == 0; ++position) {  // the draws never settled
      const int slot = CourtSlot(n, offense, position);
      if (slot != p.AssisterSlot && slot != p.BallHandlerSlot) receiver = slot;
    }
    f.OutletReceiverSlot = static_cast<std::int16_t>(receiver);
    n.Open();
    f.AssistPassNarrated = 0;
    const int r = n.R(10);
    if (r <= 2) n.Set("quick outlet pass");
    else if (r <= 4) n.Set("outlet pass");
    else n.Set(n.Phrase(198));
    const int named = n.R(2);
    // The passer is left unnamed when he is also the ball handler or the assister, who have their
    // own part in the play.
    if (MoreCharsThan(passer, 2) && named == 1 && g.OutletPasserSlot != p.BallHandlerSlot && g.OutletPasserSlot != p.AssisterSlot) {
      const int words = n.R(10);
      if (words <= 2) n.Set(passer, " with the quick outlet pass");
      else if (words == 3) n.Set(passer, " with the outlet pass");
      else if (words == 4) n.Set(passer, " gets it out quickly");
      else {
        n.TrimLine();
        n.Append(" by ", passer);
      }
    }
  }

  n.Open(name, ' ', n.Phrase(81));
  if (byNickname) {
    const int r = n.R(10);
    if (r <= 3) n.Set("the ", name, " on the fastbreak");
    else if (r == 4) n.Set("the ", name, " on the run");
    else n.Set("the ", name, " on the break");
  }

  // The numbers on the break.
  const int attackers = p.FastbreakAttackers, defenders = p.FastbreakDefenders;
  const Num a{attackers}, d{defenders};
  const int edge = n.R(2);
  // A 3 on 1 is always told, a 3 on 2 half the time and a 2 on 2 not at all. Without a new line
  // the numbers replace the fast-break line set above.
  if (attackers > defenders + 1 || (attackers > defenders && edge == 1)) {
    const int newLine = n.R(2);
    if (newLine == 1) n.Open();
    const int r = n.R(10);
    if (r == 1) {
      n.Set(a, " on ", d, " break");
    } else if (r == 2) {
      n.Set(a, " on ", d, " fastbreak");
    } else if (r == 3) {
      n.Set(a, " on ", d, " bust out");
    } else if (r == 4) {
      n.Set(a, " on ", d, " break out");
    } else {
      n.Set(g.Side(offense).NarrationTeamNames, " with a ", a, " on ", d, " break");
      const int the = n.R(2);
      if (the == 1 && city != nickname) n.Set("the ", nickname, " with a ", a, " on ", d, " break");
    }
    const int numbers = n.R(5);
    // Needs two extra attackers and a defense that is not back, so "with numbers" is not followed
    // by the line below about the defense getting back.
    if (attackers > defenders + 1 && p.DefenseBackOnBreak != 1 && numbers == 1) {
      const int words = n.R(10);
      if (words <= 3) n.Set(name, " with numbers");
      else n.Set(a, " on ", d, " gold rush");
    }
  }
  // Recorded before the defense's line is opened, so it points at the last line about the offense.
  p.OutletLine = static_cast<std::int16_t>(n.Count());

  if (p.DefenseBackOnBreak == 1) {
    const std::string_view defense = TrimPaddedView(SideTeam(s, g.DefenseSide).City);
    const int r = n.R(10);
    if (r <= 2) n.Open(defense, " is back");
    else if (r == 3) n.Open(defense, " hustles back");
    else if (r <= 5) n.Open(defense, " is back on defense");
    else if (r == 6) n.Open(defense, " slows the break");
    else if (r == 7) n.Open(defense, " slows them down");
    else n.Open(defense, " is back to defend");
  }
}

void DescribePassToShooter(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  const int offense = g.OffenseSide;
  const std::string& handler = p.BallHandlerName;
  if (g.Side(g.DefenseSide).QuickFoulChoices == 3 && p.OffBallFoul == 1) return;
  if (p.BringUpNarrated == 1) n.Open("..");
  // Sets the position for the next line, which is not open yet, so it holds even when the function
  // returns before opening one.
  n.lines.BallPosition(n.Count() + 1) = p.BallHandlerPosition;
  if (!n.LongStyle() || g.PlayKind == "HOLD BALL") return;
  if (g.PlayKind == "FASTBREAK" && p.StealerBreakaway == 1 && g.MoveUpStolen != 1) {
    n.Open(handler, ' ', n.Phrase(165));
    return;
  }
  if (s.services.SetShotLocationWords) s.services.SetShotLocationWords(s);
  if (g.GameState == "OFFREB") SetPlayKind(s, "OFFREB");

  if (g.PlayKind != "FASTBREAK") {
    if (!g.PlayKind.IsOneOf({"INSIDE", "OUTSIDE", "THREE", "DRIVE"})) return;
    n.Open();
    // A slot outside 0 to 30 falls back to entry 0, so the lookup stays in range.
    const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
    const std::string& words = g.Player(offense, slot).ShotLocationWords;
    const int withBall = n.R(10);
    if (withBall == 1) {
      const int r = n.R(10);
      if (r <= 4) n.Set(handler, " with the ball");
      else n.Set(handler, ' ', n.PhraseTrimmed(34));
      if (MoreCharsThan(words, 38)) n.Open(words);
      else n.Append(' ', words);
    } else {
      n.Set(handler, ' ', words);
    }
    // The bring-up may have ended with the pass to him there ("passes to Tate outside"): the
    // pause and his line would only say it again.
    if (p.BringUpNarrated == 1 && p.HalfcourtHeave != 1 && n.Count() >= 3 && n.lines.Text(n.Count() - 1) == "..") {
      const std::string_view told = n.lines.Text(n.Count() - 2), line = n.Line();
      // With "passes to Tate outside" before the pause and "Tate outside" after it, the character
      // ahead of the match is a blank, so it counts as a repeat. The blank test stops a match that
      // starts inside a longer name.
      if (told == line || (told.size() > line.size() && told.ends_with(line) && told[told.size() - line.size() - 1] == ' ')) {
        // Two drops are needed, his line and then the pause, which leaves the pass as the last
        // line. Halfcourt heaves are kept out above because their wording would then overwrite
        // that pass.
        n.lines.DropLastLine();
        n.lines.DropLastLine();
      }
    }
    if (p.HalfcourtHeave == 1) {
      if (g.ResultCode == "NOSHOT") {
        const int position = n.R(3);
        n.Set(CourtName(n, offense, position), ' ', n.Phrase(145));
      } else {
        n.Set(handler, ' ', n.Phrase(145));
      }
    }

    // Tough in the clutch.
    const int late = n.R(3000);
    const int margin = std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
    const int clutchDraw = n.R(2);
    bool clutch = g.Period >= Rules(s).PeriodsPerGame && g.GameClock < 600 + late && margin < 10 &&
                  7 + clutchDraw < n.Shooter().ClutchRating;
    // The listed results keep the remark, a plain miss loses it half the time, and other results
    // lose it on 3 draws in 4. The margin test that follows can still remove it from any of them.
    if (!g.ResultCode.IsOneOf({"G", "GF", "G3", "G3F", "MF", "M3F"})) {
      if (g.ResultCode == "M" || g.ResultCode == "M3") {
        const int withdrawn = n.R(2);
        if (withdrawn == 1) clutch = false;
      } else {
        const int withdrawn = n.R(4);
        if (withdrawn < 4) clutch = false;
      }
    }
    if (margin >= 3 && g.GameClock < 300) clutch = false;
    if (clutch) n.Open(n.Phrase(151));
    DescribeDefensivePressure(s);
    return;
  }

  // The fast break: the ball handler, perhaps after a pass ahead.
  n.Open();
  const int r = n.R(10);
  if (r <= 3) n.Set(handler, " with the ball");
  else n.Set(handler, ' ', n.Phrase(34));
  n.lines.BallPosition(n.lines.Current()) = p.BallHandlerPosition;
  p.PassAnimationPositions[1] = p.BallHandlerPosition;
  // A pass ahead is made up only when the result does not start with "G" and the shot is not
  // marked as assisted.
  if (!g.ResultCode.starts_with("G") && !p.AssistedShot) {
    int passer = 1;
    const int second = n.R(3);
    if (second == 1) passer = n.R(2);
    const int third = n.R(5);
    if (third == 1) passer = n.R(3);
    const int none = n.R(3);
    // Zero stands for no pass. It also covers a drawn passer who is the ball handler, who would
    // otherwise pass to himself.
    if (CourtSlot(n, offense, passer) == p.BallHandlerSlot || none == 1) passer = 0;
    if (passer > 0) {
      p.PassAnimationPositions[1] = static_cast<std::int16_t>(passer);
      n.lines.BallPosition(n.lines.Current()) = passer;
      const std::string_view passerName = CourtName(n, offense, passer);
      const int d = n.R(10);
      if (d == 1) {
        const int words = n.R(10);
        if (words <= 5) n.Set(passerName, ' ', n.PhraseTrimmed(34));
        else n.Set(passerName, " with the ball");
        const int ahead = n.R(10);
        n.Open(ahead <= 2 ? "ahead to " : "to ", handler);
      } else if (d <= 3) {
        n.Set(passerName, " ahead to ", handler);
      } else {
        n.Set(passerName, " to ", handler);
      }
    }
  }
  // The last line ends with the ball handler holding the ball, so its position goes back to him.
  // When the pass took two lines, the first keeps the passer's position.
  n.lines.BallPosition(n.lines.Current()) = p.BallHandlerPosition;
}

void DescribePressureTrouble(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  if (!n.LongStyle()) return;
  const int pressure = g.Side(g.DefenseSide).DefensePressures;
  // Indexed by DefensePressures from 1 to 4, with entry 0 as filler; the range test must stay
  // ahead of the lookup. A value of 2 picks phrase 131.
  static constexpr int kPhrase[5] = {0, 132, 131, 134, 133};
  if (pressure < 1 || pressure > 4) return;
  n.Open(g.Side(g.DefenseSide).NarrationTeamNames, ' ', n.Phrase(kPhrase[pressure]));
  const int trouble = n.R(15), lost = n.R(3);
  // After a steal or turnover the trouble is always told if the ball handler plays position 1,
  // otherwise on 1 draw in 3. Any other result needs the 1 in 15 draw.
  const bool due = trouble == 1 || (g.ResultCode.IsOneOf({"ST", "TO"}) && (n.play.BallHandlerPosition == 1 || lost == 1));
  if (!due) return;
  const int pointGuard = n.R(3);
  const std::string_view who = pointGuard == 1 ? CourtName(n, g.OffenseSide, 1) : std::string_view(g.Side(g.OffenseSide).NarrationTeamNames);
  const int r = n.R(10);
  if (r <= 3) n.Open(who, " is having trouble");
  else n.Open("it's giving ", who, " problems");
  if (pointGuard == 1) n.lines.BallPosition(n.lines.Current()) = 1;
}

void DescribeOffenseReset(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  const int offense = g.OffenseSide;
  // Position 2 takes the ball when the man at 1 got the rebound, so the rebounder does not pass to
  // himself.
  const int receiverPosition = CourtSlot(n, offense, 1) == p.RebounderSlot ? 2 : 1;
  const std::string_view receiver = CourtName(n, offense, receiverPosition);
  const std::string_view city = TrimPaddedView(SideTeam(s, offense).City);
  // Cleared first and set again only once the draw decides on a reset, so both the fast-break
  // branch and the early return leave it false.
  SetOffensiveReboundReset(s, false);

  auto resetLine = [&] {
    const int r = n.R(10);
    if (r <= 3) n.Open(city, " will reset");
    else if (r <= 5) n.Open("they'll reset the offense");
    else n.Open(city, " resets the offense");
    n.Open("..");
  };

  if (g.GameState == "FASTBREAK") {
    SetGameState(s, "OFFENSE");
    const int r = n.R(10);
    n.Open(KickOutWords(r), receiver);
    resetLine();
    return;
  }
  const int clock = n.R(30), keep = n.R(1000);
  const PlayerRecord& rebounder = n.Player(offense, p.RebounderSlot);
  // The chance in 1000 of no reset. A RealInsidePct of 50 and an InsideRating of 4 give 300 + 250
  // + 200 = 750, so about a quarter of such rebounds go back out. The clamp keeps both outcomes
  // possible for extreme ratings.
  const int kept = std::clamp(300 + 5 * rebounder.RealInsidePct + 50 * rebounder.InsideRating, 10, 990);
  if (!(g.GameClock >= 30 + clock && keep > kept)) return;
  SetOffensiveReboundReset(s, true);
  const int r = n.R(10);
  if (r <= 3) n.Open("and he passes it back out to ", receiver);
  else n.Open(n.PhraseTrimmed(194), " to ", receiver);
  if (p.OffensiveReboundKind >= 2) {
    const int kick = n.R(10);
    n.Set(KickOutWords(kick), receiver);
  }
  resetLine();
  MarkOffenseRegainedBall(s);
}

}  // namespace zo
