// The ball getting away: out of bounds off a touch or a kick (with the possession it leaves),
// a dribble move, a dive for the ball, a loose ball and a pile on the floor, and a tie-up that
// ends in a jump ball.
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

namespace {

// "<team> ball" for `side`, by the nickname rule of possession lines (fresh draws).
void TeamBallLine(NarrationContext& n, int side) {
  // The two draws are separate declarators, so they run left to right. Made inside the call's
  // arguments, their order would be unspecified and the same random stream could tell different
  // words.
  const int either = n.R(2), nickname = n.R(3);
  n.Open(PossessionTeamName(n, side, nickname == 1, either == 1), " ball");
  n.Side(side);
}

// Marks the play for a replay review when the draw hits in the last regulation period or later,
// with the clock at 1200 or less and reviews switched on. The draw comes first, so the random
// stream moves on by the same amount whether or not the game situation qualifies. It sets the flag
// and writes no line; DescribeDeflection tells the review.
void ReviewCheck(NarrationContext& n, int chance) {
  const Game& g = n.g;
  const int review = n.R(chance);
  if (review == 1 && g.Period >= Rules(n.s).PeriodsPerGame && g.GameClock <= 1200 && Rules(n.s).ReplayReviews == 1)
    n.flags.PlayUnderReview = 1;
}

// The next inbound spot after a ball out of bounds, by whether the side that began the play
// keeps the ball.
void OutOfBoundsInboundSpot(NarrationContext& n) {
  const Game& g = n.g;
  const int spot = g.InboundSpot;
  const bool same = g.OffenseSide == n.play.PreviousOffenseSide;
  // With no spot yet, the side that keeps the ball gets 1 or 2 and the other side 3 or 4 (2 plus
  // the draw).
  if (spot == 0) {
    const int draw = n.R(2);
    SetInboundSpot(n.s, same ? draw : 2 + draw);
    return;
  }
  // Another value leaves the spot as it is, and keeps the table lookups below in range.
  if (spot < 1 || spot > 4) return;
  // Indexed by the present spot, with entry 0 as filler. From spot 2, a side that keeps the ball
  // stays at 2, or one time in four moves to 1; the other side gets 3 (5 minus the spot), or one
  // time in four 4.
  static constexpr int kSame[5] = {0, 1, 2, 3, 4}, kSameNeighbour[5] = {0, 2, 1, 2, 3};
  static constexpr int kOther[5] = {0, 4, 3, 2, 1}, kOtherNeighbour[5] = {0, 3, 4, 3, 2};
  const int neighbour = n.R(4);
  if (same) SetInboundSpot(n.s, neighbour == 1 ? kSameNeighbour[spot] : kSame[spot]);
  else SetInboundSpot(n.s, neighbour == 1 ? kOtherNeighbour[spot] : kOther[spot]);
}

// The defender who ties up the ball handler: the one at `position`, now and then a neighbour.
int TyingDefenderPosition(NarrationContext& n, int position) {
  int result = position;
  const int up = n.R(2), down = n.R(2);
  // The difference of two draws of 1 or 2 is 0 half the time, and +1 or -1 a quarter of the time
  // each. One time in ten a draw from all five positions replaces it. A result off the scale falls
  // back: position 5 with up 2 and down 1 gives 6, so 5 is returned.
  result = position + up - down;
  const int any = n.R(10);
  if (any == 1) result = n.R(5);
  if (result < 1 || result > 5) result = position;
  return result;
}

}  // namespace

// Possession is settled before a word is written, because the phrases, the kicker, the event code
// and the inbound spot all depend on whether the ball changed sides.
void DescribeDeflection(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;

  // Who touched it last, and a player of the offense.
  const int touchSide = g.DefenseSide;
  int toucher = CourtPosition(n, touchSide, p.DefenderSlot);
  const int other = n.R(4);
  // Position 0 cannot be named, so a drawn one takes its place; one time in four a usable position
  // is redrawn too.
  if (toucher == 0 || other == 1) toucher = n.R(5);
  const std::string_view toucherName = CourtName(n, touchSide, toucher);
  const int offensePosition = n.R(5);
  const std::string_view offenseName = CourtName(n, g.OffenseSide, offensePosition);

  // The possession: it changes about once in ten.
  const int hadBall = g.OffenseSide;
  g.LastDrawnSides[0] = static_cast<std::int16_t>(hadBall);
  int side = n.R(2);
  const int keep = n.R(10);
  // Eight in ten keep the ball outright. The other two take the even draw above, which gives it
  // away half the time: 2/10 x 1/2 = 1/10. Manual entry overrides both draws.
  if (keep <= 8) side = hadBall;
  if (g.ManualEntryMode == 1) side = g.DefenseSide;
  GivePossession(s, side);
  // OffenseSide is read again after GivePossession, so from here on it means the side now awarded
  // the ball; hadBall is the one that had it before.
  const bool changed = g.OffenseSide != hadBall;
  SetShotClockResetDue(s, false);
  if (changed) {
    ResetShotClock(s);
    SetShotClockResetDue(s, true);
    // The loss is charged to hadBall, since OffenseSide no longer names the side that lost the
    // ball.
    ChargeLostBall(s, hadBall, p.BallHandlerSlot);
  }

  n.Open();
  const int story = n.R(10);
  if (story <= 2) {
    f.DeflectorSide = static_cast<std::int16_t>(touchSide);
    f.DeflectorPosition = static_cast<std::int16_t>(toucher);
    n.Set(toucherName, ' ', n.Phrase(109));
    // Each later Set replaces the whole line, so the phrase stands when both draws miss (81 in
    // 100), and "deflected" wins over "tipped" when both hit.
    const int tipped = n.R(10);
    if (tipped == 1) n.Set(toucherName, " tipped it");
    const int deflected = n.R(10);
    if (deflected == 1) n.Set(toucherName, " deflected it");
    n.Open();
    if (changed) {
      n.Set(n.Phrase(111), ' ', p.BallHandlerName);
      const int cannot = n.R(3);
      if (cannot == 1) n.Open(n.Phrase(112));
    } else {
      const int dive = n.R(3);
      if (dive == 1) {
        // The dive rewrites the current line, so it relies on the line opened just above.
        DescribeDiveForLooseBall(s);
        n.Open(n.Phrase(112));
      } else {
        n.Set(n.Phrase(112));
      }
    }
    n.Open(n.Phrase(110));
    CheckSpokenByAnimation(n);
    ReviewCheck(n, 2);
  } else {
    n.Set(n.Phrase(89));
    const int knocked = n.R(3);
    if (knocked == 1) n.Set(n.Phrase(231));
    f.DeflectorSide = static_cast<std::int16_t>(touchSide);
    f.DeflectorPosition = static_cast<std::int16_t>(toucher);
    const int kicked = n.R(3);
    if (kicked == 1) {
      f.KickedBallOnPlay = 1;
      // The kicker must fit the call: an offensive player when the ball changed sides, the
      // defender who touched it when the offense keeps it.
      const std::string_view kicker = changed ? offenseName : toucherName;
      const int r = n.R(10);
      if (r <= 2) {
        const int part = n.R(10);
        if (part == 1) n.Set("off the knee of ", kicker);
        else if (part <= 3) n.Set("off the leg of ", kicker);
        else n.Set("off the foot of ", kicker);
        n.Open("out of bounds");
      } else if (r <= 7) {
        n.Set("kicked ball");
      } else {
        n.Set("kicked out by ", kicker);
      }
    } else {
      // A kicked ball skips this check, so it is not marked for review here.
      ReviewCheck(n, 2);
    }
  }

  // The whistle and the event code go on the current line, so they must be set before the ".." or
  // the possession lines are opened.
  n.QueueWhistle();
  SetAnimation(n, 90);
  n.Event(changed ? 23 : 90);
  const int beat = n.R(3);
  if (beat == 1 && f.KickedBallOnPlay != 1) n.Open("..");

  // The call as first made is told, three times in ten for the defending side, and then the
  // review. The possession line that follows reads OffenseSide afresh and is the one added to the
  // possession speech.
  if (f.PlayUnderReview == 1) {
    int reviewed = g.OffenseSide;
    const int defense = n.R(10);
    if (defense <= 3) reviewed = g.DefenseSide;
    TeamBallLine(n, reviewed);
    DescribeReplayReview(s);
  }
  TeamBallLine(n, g.OffenseSide);
  g.PossessionSpeech += n.Line();

  OutOfBoundsInboundSpot(n);
}

void DescribeDiveForLooseBall(Session& s) {
  NarrationContext n(s);
  const bool steal = n.g.ResultCode == "ST";
  const int forIt = n.R(10);
  n.Set(forIt == 1 ? "dives for it" : "dives");
  // Both draws are made whichever applies: the seats come up one time in forty on a steal, one in
  // ten otherwise.
  const int a = n.R(10), b = n.R(40);
  const bool seats = (steal && b == 1) || (!steal && a == 1);
  if (seats) n.Set("dives into the seats");
  if (steal) {
    if (seats) {
      n.Open("and saves it!");
      if (n.g.DefenseSide == 2) n.Sound(1);
    } else {
      n.Open("and steals it!");
    }
  }
  SetRandomLineStyle(s);
}

// Writes over the current line without opening one, so the caller must have a line ready, as
// DescribeJumpBall does.
void DescribeLooseBall(Session& s) {
  NarrationContext n(s);
  const int r = n.R(10);
  if (r <= 2) n.Set("he lost the ball");
  else if (r <= 4) n.Set("the ball is loose");
  else if (r == 5) n.Set("the ball is on the floor");
  else n.Set("loose ball");
}

void DescribeLooseBallRecovery(Session& s) {
  NarrationContext n(s);
  const std::string& handler = n.play.BallHandlerName;
  const int r = n.R(10);
  // Two ranges share the same words, giving "but ... got it back" five times in ten, "recovered
  // it" two and the form without "but" three.
  if (r <= 3) n.Set("but ", handler, " got it back");
  else if (r <= 5) n.Set("but ", handler, " recovered it");
  else if (r <= 7) n.Set("but ", handler, " got it back");
  else n.Set(handler, " got it back");
}

void DescribePileOnFloor(Session& s) {
  NarrationContext n(s);
  const int r = n.R(10);
  if (r <= 2) n.Set("there's a pile on the floor");
  else if (r <= 4) n.Set("bodies on the floor");
  else if (r <= 8) n.Set(n.Phrase(228));
  else n.Set("there's a scramble on the floor");
}

// Writes a plain dribble first, then may overwrite it with a drive that is cut off, an uncalled
// foul or a fumble, each tried when the one before it did not happen.
void DescribeDribbleMove(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  NarrationPlayFlags& f = n.flags;
  const int dribbler = CourtSlot(n, g.OffenseSide, f.PassTargetPosition);

  const int r = n.R(10);
  if (r <= 2) n.Set("dribbles outside");
  else if (r <= 4) n.Set("he dribbles back");
  else if (r <= 6) n.Set("dribbles left");
  else if (r <= 8) n.Set("dribbles right");
  else n.Set("he steps back");
  const int looking = n.R(3);
  if (looking == 1) {
    const int words = n.R(10);
    if (words <= 2) n.Set("he's looking to make a play");
    else n.Set(n.Phrase(149));
  }

  bool moved = true;
  const int cut = n.R(3), cutRating = n.R(10);
  // A rating of 7 passes on draws 1 to 7, so such a dribbler makes the move 1/3 x 7/10 of the
  // time, about 23 in 100.
  if (cut == 1 && n.Player(g.OffenseSide, dribbler).DriveRating >= cutRating) {
    n.Set(n.Phrase(40));
    const int helper = n.R(2);
    // Gives position 4 or 5.
    const int position = 3 + helper;
    f.CutOffDefenderPosition = static_cast<std::int16_t>(position);
    const std::string_view name = RTrimPaddedView(n.Player(g.DefenseSide, CourtSlot(n, g.DefenseSide, position)).ShortName);
    const int words = n.R(10);
    if (words == 1) n.Open(name, ' ', n.Phrase(118));
    else if (words == 2) n.Open(n.Phrase(119), ' ', name);
    else if (words <= 4) n.Open(name, " cuts him off");
    else n.Open("cut off by ", name);
    if (n.lines.Current() > 0) n.lines.PlayByPlayCutLines[static_cast<std::size_t>(n.lines.Current())] = static_cast<std::int16_t>(position);
  } else {
    const int noCall = n.R(50);
    if (noCall == 1) {
      n.Set(n.play.BallHandlerName, ' ', n.Phrase(82));
      n.Sound(6);
      const int doubled = n.R(4);
      if (doubled == 1) {
        n.Set(n.Phrase(92));
        // Replaces sound 6 on the same line, as a line holds one sound code.
        n.Sound(3);
      }
      n.Open("no call!");
    } else {
      const int fumble = n.R(50);
      if (fumble == 1) {
        const int lost = n.R(10);
        if (lost <= 2) n.Set("he lost the ball");
        else if (lost <= 4) n.Set("the ball is loose");
        else if (lost == 5) n.Set("the ball is on the floor");
        else n.Set("loose ball");
        const int back = n.R(10);
        if (back <= 3) n.Open("but he got it back");
        else if (back <= 5) n.Open("but he recovered it");
        else if (back <= 7) n.Open("but he got it back");
        else n.Open("he got it back");
      } else {
        moved = false;
      }
    }
  }
  // Each path that leaves moved true has opened a further line, so the line before it is the one
  // that tells the move, and its ball position is carried on. A plain dribble copies nothing.
  if (moved) n.lines.BallPosition(n.lines.Current()) = n.lines.BallPosition(n.lines.Current() - 1);
}

void DescribeJumpBall(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  const int offense = g.OffenseSide, defense = g.DefenseSide;
  std::string_view names[3];
  // The names are indexed by side (1 and 2) and hold what was read at the time, so takeName must
  // run again after each SetJumpBallPlayer or the lines would name the earlier player.
  auto takeName = [&](int side) { names[side] = ShortNameOf(n, side, g.Side(side).JumpBallPlayers); };

  SetJumpBallPlayer(s, offense, p.BallHandlerSlot);
  SetJumpBallPlayer(s, defense, p.DefenderSlot);
  takeName(1);
  takeName(2);

  if (n.Count() == n.flags.ScoringRunRemarkLine) {
    // An out-of-range slot falls back to 0 before the record is read.
    const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
    const std::string& where = g.Player(offense, slot).ShotLocationWords;
    n.Open(p.BallHandlerName, where.empty() ? " with the ball" : " with the ball ", where);
  }

  n.Open();
  const int story = n.R(10);
  if (story <= 5) {
    DescribeLooseBall(s);
    const int pile = n.R(3);
    if (pile == 1) {
      n.Open();
      DescribePileOnFloor(s);
    }
    int position = n.R(5);
    SetJumpBallPlayer(s, offense, CourtSlot(n, offense, position));
    const int again = n.R(3);
    // Both men come from the same position unless this one-in-three redraw picks another; it can
    // pick the same one again.
    if (again == 1) position = n.R(5);
    SetJumpBallPlayer(s, defense, CourtSlot(n, defense, position));
    takeName(1);
    takeName(2);
    const int both = n.R(10);
    n.Open(names[1], " and ", names[2], both <= 3 ? " both have the ball" : " are tied up");
    const int timeout = n.R(2), anyTime = n.R(10);
    // Half the time a time out is considered; it is then told late in a period, in the last period
    // or beyond, or else one time in ten.
    if (timeout == 1 && (g.GameClock < 600 || g.Period >= Rules(s).PeriodsPerGame || anyTime == 1)) {
      const int caller = n.R(2);
      n.Open(names[caller], " is trying to call a time out");
      n.Open("but he won't get one");
    }
  } else {
    if (story <= 7) {
      // A pass, and the receiver is tied up.
      int position = n.R(4);
      // Keeps the handler from passing to himself. With the handler at 2, a draw of 2 becomes 5,
      // so 1, 3, 4 and 5 are equally likely.
      if (position == p.BallHandlerPosition) position = 5;
      SetBallHandler(s, CourtSlot(n, offense, position), position);
      p.BallHandlerName.assign(CourtName(n, offense, position));
      CompleteCutSurname(p.BallHandlerName);
      const std::string& handler = p.BallHandlerName;
      n.Set(n.Phrase(1), ' ', handler);
      n.VaryPassWording(handler);
      // The ball has moved to the receiver, so the offense's jumper set at the top is out of date
      // and must be set again from the new slot.
      SetJumpBallPlayer(s, offense, p.BallHandlerSlot);
      takeName(offense);
      int guard = position;
      const int neighbour = n.R(4);
      if (neighbour == 1) guard = TyingDefenderPosition(n, position);
      SetJumpBallPlayer(s, defense, CourtSlot(n, defense, guard));
      takeName(defense);
      n.Open();
    } else {
      const int neighbour = n.R(4);
      // Otherwise the play's own defender, set at the top, remains the one who ties him up.
      if (neighbour == 1) {
        SetJumpBallPlayer(s, defense, CourtSlot(n, defense, TyingDefenderPosition(n, p.BallHandlerPosition)));
        takeName(defense);
      }
    }
    const int r = n.R(10);
    if (r <= 3) n.Set(names[defense], " tied him up");
    else n.Set("he's tied up by ", names[defense]);
  }
  n.QueueWhistle();

  if (Rules(s).TiedBallRule == 0) {
    const int r = n.R(10);
    if (r == 1) n.Open(names[1], " and ", names[2], " will jump");
    else if (r == 2) n.Open(names[2], " and ", names[1], " will jump");
    // Set when the line named both jumpers, which the first two draws do.
    if (r <= 2) n.g.Narration.JumpersAnnounced = 1;
    else if (r == 3) n.Open("jump ball");
    else if (r == 4) n.Open("they'll jump");
    else n.Open(n.Phrase(196));
  } else {
    // No jump is told under the other rules, so slot 0 replaces the players set while the tie-up
    // was described.
    SetJumpBallPlayer(s, 1, 0);
    SetJumpBallPlayer(s, 2, 0);
  }
}

}  // namespace zo
