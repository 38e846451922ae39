// How a field-goal attempt ends: the make or the miss, a shooting foul told before the
// result, the rare events at the rim, the shot at the horn, and the late lead and tie lines.
#include <cstdlib>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

namespace {

// The prefix test takes in "G3" and "G3F"; every other code, a miss included, gives 2.
int BasketPoints(const Game& g) { return g.ResultCode.starts_with("G3") ? 3 : 2; }

// The court position of a player under the basket: 4 or 5, one time in five 3 to 5.
int NearBasketPosition(NarrationContext& n) {
  const int inside = n.R(2);
  int position = 3 + inside;
  const int guard = n.R(5);
  // This draw replaces the position instead of adding to it, and is the only way to reach 3: one
  // in five times one in three, or one call in fifteen. R(k) gives 1 to k, so 2 + any stays within
  // 3 to 5.
  if (guard == 1) {
    const int any = n.R(3);
    position = 2 + any;
  }
  return position;
}

// A beat before the result of a three, now and then of a jump shot.
void ResultBeat(NarrationContext& n) {
  // Both draws are made before the kind of play is looked at, so each call uses up two random
  // numbers whatever the shot was. A three gets the beat half the time, an outside shot one time
  // in twenty.
  const int three = n.R(2), outside = n.R(20);
  if ((three == 1 && n.g.PlayKind == "THREE") || (outside == 1 && n.g.PlayKind == "OUTSIDE")) {
    n.Set("..");
    n.Open();
  }
}

// Whether a fouled shot is told whistle first: the three draws are made every time.
bool WhistleFirst(NarrationContext& n) {
  const int a = n.R(10), b = n.R(10), c = n.R(10);
  const GameCode& kind = n.g.PlayKind;
  // The chances multiply: a three passes 9 times in 10, an outside shot 0.9 x 0.9 = 81 in 100, an
  // inside shot 0.9 x 0.7 = 63 in 100. A blocked shot or another kind, such as a drive, never
  // passes.
  return a <= 9 && !n.play.ShotBlocked && (kind == "THREE" || (kind == "OUTSIDE" && b <= 9) || (kind == "INSIDE" && c <= 7));
}

// The foul told before the shot's result, on the caller's fresh line.
void FoulToldFirst(NarrationContext& n) {
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const std::string& fouler = p.FoulerName;
  // Set whichever wording follows, even when the foul had already been narrated and no new words
  // are chosen below.
  f.FoulToldBeforeShot = 1;
  const int named = n.R(2);
  if (named == 1) {
    p.FoulNarrated = 1;
    const int r = n.R(10);
    if (r <= 2) n.Set(fouler, " fouled him on the shot");
    else if (r <= 4) n.Set("fouled by ", fouler, " on the shot");
    else if (r <= 6) n.Set("fouled by ", fouler);
    else n.Set("he's fouled by ", fouler);
    n.QueueWhistle();
    n.Event(11);
    f.FoulLineMarked = 1;
  }
  // The named form above has already set FoulNarrated, so at most one of the two blocks speaks.
  // This one also stays silent when the foul was told before this call.
  if (p.FoulNarrated == 0) {
    p.FoulNarrated = 1;
    const int r = n.R(10);
    if (r <= 2) n.Set("whistle");
    else if (r <= 4) n.Set("draws a whistle");
    else if (r <= 6) n.Set("whistle blows");
    else n.Set("there's a whistle");
    n.QueueWhistle();
    n.Event(11);
    f.FoulLineMarked = 1;
  }
  // Reached on every path, so the line carries event 11 and its mark even when neither block above
  // ran.
  n.Event(11);
  f.FoulLineMarked = 1;
}

// The air-ball test of a plain miss; returns whether the shot became an air ball.
bool AirBallTest(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  const PlayerRecord& shooter = n.Shooter();
  // A slot outside 0 to 30 falls back to 0, which keeps the roster lookup within its range.
  const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
  const int energy = g.Player(g.OffenseSide, slot).PlayerEnergy;
  const bool fatigue = Rules(n.s).FatiguePenalties == 1;
  const int e = n.R(5), outsideDraw = n.R(10), threeDraw = n.R(10), any = n.R(10), tiredDraw = n.R(29), tiredChance = n.R(3),
            longThree = n.R(10);
  // The bar moves between 51 and 79: energy 60 counts as tired when the draw is 10 or more, energy
  // 51 always does, energy 80 never does.
  const bool tired = fatigue && energy <= 50 + tiredDraw;
  // The first two tests are a gate: no layup line told, and a one-in-five draw. After that one
  // reason is enough. The rating reasons count only for a plain "M": an outside rating of 4 loses
  // to draws 5 to 10, six times in ten. A missed three gets here by its own draw, by tiredness or
  // by the general one-in-ten.
  const bool air = p.LayupNarrated == 0 && e == 1 &&
                   ((g.ResultCode == "M3" && longThree == 1) || (tiredChance == 1 && tired) || any == 1 ||
                    (g.ResultCode == "M" && shooter.ThreeRating < threeDraw) ||
                    (g.ResultCode == "M" && shooter.OutsideRating < outsideDraw));
  if (!air) return false;
  n.Set(n.Phrase(38));
  MarkAirBall(n.s);
  const int ugly = n.R(10), uglyRating = n.R(6);
  if (ugly == 1 && shooter.OutsideRating < uglyRating) n.Open(n.Phrase(155));
  // A new draw, not the one that helped decide the air ball, so the remark on his tiredness can
  // appear after an air ball that had another reason, or be absent after one that came from
  // tiredness.
  const int stillTired = n.R(29);
  if (fatigue && energy <= 50 + stillTired) n.Open(p.BallHandlerName, ' ', n.Phrase(154));
  return true;
}

// The caller draws r from 1 to 7, and 7 is told by the default case. Each wording opens a new
// line, leaving the miss line as it stands.
void GoodDefenseLine(NarrationContext& n, std::string_view defender, int r) {
  switch (r) {
    case 1: n.Open(defender, " with the good defense"); break;
    case 2: n.Open("strong defense by ", defender); break;
    case 3: n.Open("tough defense by ", defender); break;
    case 4: n.Open(defender, " with the strong defense"); break;
    case 5: n.Open(defender, " with the tough defense"); break;
    case 6: n.Open("tough D by ", defender); break;
    default: n.Open("nice defense by ", defender); break;
  }
}

// Step 4 of the miss: the miss line itself.
void MissLine(NarrationContext& n) {
  // One draw picks the family of wording: 1 for the rim phrase with its variants, 2 and 3 for the
  // two-part form with a possible bank shot, 4 to 6 for a miss phrase that may turn into an air
  // ball, 7 to 10 for the short verdicts. Within a family, later rare draws change or extend what
  // was chosen first.
  Game& g = n.g;
  PlayState& p = n.play;
  const GameCode& kind = g.PlayKind;
  const bool jumpShot = kind == "OUTSIDE" || kind == "THREE";
  const PlayerRecord& shooter = n.Shooter();
  const int r = n.R(10);
  if (r == 1) {
    n.Set(n.Phrase(44));
    const int high = n.R(20), outsideHigh = n.R(4);
    if (high == 1 && (kind == "THREE" || (kind == "OUTSIDE" && outsideHigh == 1))) n.Set(n.Phrase(29));
    bool tooStrong = false;
    const int strong = n.R(5);
    if (strong == 1) {
      n.Set("too strong");
      n.Open("hard off the rim");
      tooStrong = true;
    }
    n.MarkBasket();
    n.Sound(7);
    const int inAndOut = n.R(10);
    // After "too strong" the narration has already moved on to a new line, "hard off the rim"; the
    // flag keeps the in-and-out wording from contradicting it.
    if (inAndOut == 1 && !tooStrong) {
      n.Set(n.Phrase(66));
      n.Sound(7);
      const int hoop = n.R(100);
      if (hoop == 1) n.Open("hoop didn't want it");
    }
  } else if (r <= 3) {
    n.Set(n.Phrase(156));
    n.Sound(7);
    n.MarkBasket();
    const int glass = n.R(2), outsideGlass = n.R(5);
    // The glass is named only when the play allows a bank shot: half the time for an inside shot,
    // 1/2 x 1/5 = one in ten for an outside shot. BankShotNarrated records that it was said.
    if (glass == 1 && p.BankShotAllowed == 1 && (kind == "INSIDE" || (kind == "OUTSIDE" && outsideGlass == 1))) {
      n.Set(n.Phrase(43));
      n.Sound(0);
      p.BankShotNarrated = 1;
    }
    n.Open();
    const int out = n.R(10);
    if (out <= 2) {
      n.Set(n.Phrase(63));
    } else if (out <= 4) {
      const int entry = n.R(10);
      n.Set(n.MissPhrase(entry));
    } else if (out == 5) {
      n.Set("and off");
    } else {
      n.Set("and out");
    }
  } else if (r <= 6) {
    const int entry = n.R(10);
    n.Set(n.MissPhrase(entry));
    // AirBallTest chooses its own words and marks the air ball, so the sound of the miss is played
    // only when it returns false.
    if (!AirBallTest(n)) n.Sound(7);
  } else {
    const int word = n.R(10);
    if (word == 1) {
      n.Set("missed");
    } else if (word == 2) {
      n.Set("no good");
    } else if (word == 3) {
      n.Set("can't hit");
    } else if (word == 4) {
      n.Set("missed");
      const int target = n.R(10);
      if (target == 1 && jumpShot) {
        const int which = n.R(10);
        n.Set(which == 1 ? "off target" : "off the mark");
      }
    } else {
      n.Set(n.Phrase(63));
    }
    const int where = n.R(20);
    if (where == 1 && jumpShot) {
      // The draw runs from 1 to 10 and the table from 0 to 9, hence the minus one at the lookup.
      // "off the mark" fills three entries and so comes up three times in ten; a change in the
      // table's length needs the same change in the draw.
      static constexpr const char* kWhere[10] = {"off target", "off the back of the rim", "off the front of the rim",
                                                 "too long",   "long",                    "short",
                                                 "leaves it short", "off the mark", "off the mark", "off the mark"};
      const int which = n.R(10);
      n.Set(kWhere[which - 1]);
    }
    n.Sound(7);
    const int brick = n.R(20), brickRating = n.R(7), brickAny = n.R(3);
    // For shooters rated below the draw of 1 to 7: a rating of 4 loses to 5, 6 and 7, a rating of
    // 7 or more never does. Shots other than jump shots must also pass a one-in-three draw, and a
    // told layup rules the line out.
    if (p.LayupNarrated == 0 && brick == 1 && shooter.OutsideRating < brickRating && (brickAny == 1 || jumpShot))
      n.Set(n.Phrase(53));
  }
  n.MarkBasket();
}

// Remarks on an unblocked miss.
void MissRemarks(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  const PlayerRecord& shooter = n.Shooter();
  const StatLine& game = shooter.Stats[2];
  // Kept as doubles so that the shares below are not cut to whole numbers by integer division.
  const double made = game.FieldGoalsMade, attempts = game.FieldGoalsAttempted;

  const int human = n.R(5), humanRating = n.R(3);
  // Wants a hot, highly rated shooter: an outside rating above 7 to 9, by the draw, and nine
  // baskets. With 9 of 12 the share is 10 / 13 = 0.77 and passes; with 9 of 13 it is 10 / 14 =
  // 0.71 and does not.
  if (g.ResultCode == "M" && human == 1 && shooter.OutsideRating > 6 + humanRating && game.FieldGoalsMade >= 9 &&
      (made + 1) / (attempts + 1) > 0.75)
    n.Open("he's human after all!");

  const int cold = n.R(5), coldAttempts = n.R(3);
  // The attempts needed grow with the period: in the second, a draw of 1 asks for more than 7. At
  // 2 of 8 the share is 2 / 9 = 0.22 and passes, at 3 of 8 it is 0.33 and fails. The added 1 also
  // keeps the divisor above zero.
  if (g.ResultCode == "M" && cold == 1 && !p.ShotBlocked && g.PlayKind.IsOneOf({"INSIDE", "OUTSIDE"}) &&
      game.FieldGoalsAttempted > 3 * g.Period + coldAttempts && g.GameClock >= 50 && made / (attempts + 1) < 0.3) {
    const int r = n.R(10);
    if (r == 1) n.Open("he's ice cold");
    else if (r == 2) n.Open("he's off again");
    else if (r == 3) n.Open("he can't buy a basket");
    else if (r == 4) n.Open("he's cold");
    else n.Open(n.Phrase(230));
  }

  const int defenderSlot = p.DefenderSlot >= 0 && p.DefenderSlot <= 30 ? p.DefenderSlot : 0;
  const PlayerRecord& defender = n.Player(g.DefenseSide, defenderSlot);
  int rating = g.PlayKind == "INSIDE" ? defender.DefenseInsideRating : defender.DefenseOutsideRating;
  // Zero lies below the lowest bar of 7, so the defender on a drive gets no praise here. For other
  // kinds the bar is 7 to 10: a rating of 8 passes on goodRating 1 or 2.
  if (g.PlayKind == "DRIVE") rating = 0;
  const int good = n.R(5), goodRating = n.R(4);
  if (g.ResultCode != "MF" && good == 1 && rating >= 6 + goodRating) {
    const int r = n.R(7);
    GoodDefenseLine(n, p.DefenderName, r);
  }
}

// The basket against the board, called goaltending; the whole make is told here.
void PinnedAgainstTheBoard(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  p.ShotAlreadyNarrated = 1;
  n.Set("off the rim");
  const int position = NearBasketPosition(n);
  // Stored in the play rather than in a local, because DescribeGoaltending below builds its own
  // context from the session and reads the blocker's name from there. The name must be set before
  // that call.
  p.BlockerName.assign(CourtName(n, g.DefenseSide, position));
  const std::string& blocker = p.BlockerName;
  n.Open(blocker, " pinned it against the board");
  const int trapped = n.R(2);
  if (trapped == 1) n.Set(blocker, " trapped it against the board");
  const int blocked = n.R(2);
  if (blocked == 1) n.Set(blocker, " blocked it against the board");
  n.MarkBasket();
  n.Open(n.Phrase(85));
  n.QueueWhistle();
  n.Open();
  DescribeGoaltending(n.s);
  // The goaltending words are chosen inside the call above, so the line can be copied to its
  // spoken counterpart only now.
  AssignFixed(n.lines.PlayByPlaySpeechLines[static_cast<std::size_t>(n.lines.Current())], n.Line(), kSpokenLineWidth);
}

}  // namespace

// Tells a miss along one of three paths: a foul told first and then a short verdict, a block
// handed to its own describer, or the ordinary miss line with its remarks. The first path returns
// at once, so it gets neither the miss remarks nor the plea for a call; the other two both reach
// the plea at the end.
void DescribeMissedShot(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  const GameCode& result = g.ResultCode;

  if (result == "MF" || result == "M3F") {
    if (WhistleFirst(n)) {
      FoulToldFirst(n);
      n.Open();
      const int r = n.R(10);
      if (r <= 2) n.Set("the shot is off the rim");
      else if (r <= 6) n.Set("the shot is no good");
      else if (r == 7) n.Set("the shot missed");
      else n.Set("the shot doesn't fall");
      n.MarkBasket();
      n.Sound(7);
      n.Event(220);
      n.Speak(220);
      return;
    }
  }

  if (p.ShotBlocked) {
    DescribeBlockedShot(s);
  } else {
    ResultBeat(n);
    MissLine(n);
    n.Event(220);
    n.Speak(220);
    MissRemarks(n);
  }

  // The lower the rating, the likelier the plea: a rating of 3 passes on draws 3, 4 and 5, and
  // with the one-in-twenty draw that makes 3 in 100. A rating above 5 never passes. Only the code
  // "M" qualifies, so threes and fouled shots are left out.
  const int sportsmanship = n.R(5), beg = n.R(20);
  if (result == "M" && n.Shooter().SportsmanshipRating <= sportsmanship && beg == 1) {
    n.Open();
    DescribeBeggingForCall(s);
  }
}

// Tells a make as a swish, a goaltending call, a layup or a general basket, then adds the remarks
// that depend on the shooter, the score and the kind of shot. Unlike a fouled miss, a foul told
// first does not end the narration: the basket follows on a fresh line. The swish and the general
// paths each add the points themselves.
void DescribeMadeShot(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const GameCode& result = g.ResultCode;
  const GameCode& kind = g.PlayKind;
  const int points = BasketPoints(g);
  const int eventCode = points == 3 ? 3 : 2;

  ResultBeat(n);
  if (result == "GF" || result == "G3F") {
    if (WhistleFirst(n)) {
      FoulToldFirst(n);
      n.Open();
    }
  }
  // A told layup overrides the swish, so the wordings for a long clean shot are not used after it.
  if (p.LayupNarrated == 1) f.SwishShot = 0;

  if (f.SwishShot == 1) {
    const int r = n.R(10);
    if (r <= 2) n.Set("all net");
    else if (r == 3) n.Set("swish");
    else if (r <= 5) n.Set("nothing but net");
    else if (r == 6) n.Set("drains it");
    else n.Set(n.Phrase(50));
    n.Sound(9);
    n.Event(2);
    n.MarkBasket();
    // A basket after a foul already told ends in an exclamation mark. The line is trimmed first so
    // that the mark follows the last word directly.
    if (p.FoulNarrated == 1) {
      n.TrimLine();
      n.Append("!");
    }
    if (points == 3) n.Event(3);
    n.AddGamePoints(points);
  } else {
    const int pinned = n.R(2000);
    // One make in 2000, and only without a foul. The function called tells the whole play, so
    // everything below is skipped.
    if (pinned == 1 && (result == "G" || result == "G3")) {
      PinnedAgainstTheBoard(n);
      return;
    }
    const int layup = n.R(100);
    // Five layups in a hundred drop through to the general wordings, which is why LayupNarrated is
    // tested again further down and turned to "good".
    if (p.LayupNarrated == 1 && layup <= 95) {
      const int r = n.R(10);
      n.Set(r <= 3 ? "and in" : "good");
      n.MarkBasket();
    } else {
      const int r = n.R(10);
      if (r == 1) {
        n.Set(n.Phrase(156));
        const int glass = n.R(2), outsideGlass = n.R(5);
        // The same odds as for a miss off the glass, but a shot that was blocked on its way is
        // never told as a bank shot.
        if (glass == 1 && p.BankShotAllowed == 1 && !p.ShotBlocked && (kind == "INSIDE" || (kind == "OUTSIDE" && outsideGlass == 1))) {
          n.Set(n.Phrase(43));
          p.BankShotNarrated = 1;
        }
        n.Open(n.Phrase(45));
      } else if (r == 2) {
        n.Set("good");
        const int inAndOut = n.R(20);
        if (inAndOut == 1) {
          n.Set(n.Phrase(66));
          n.Open("and in!");
        }
      } else if (r <= 5) {
        n.Set("good");
      } else {
        n.Set(n.Phrase(46));
        if (kind == "OUTSIDE") {
          const int how = n.R(10);
          if (how <= 2) n.Set("hits it");
          else if (how == 3) { if (f.SwishShot == 0) n.Set("gets the roll"); }
          else n.Set(n.Phrase(46));
        }
        if (p.LayupNarrated == 1) n.Set("good");
        const int threeWords = n.R(2);
        // Half of the threes get a wording of their own here, after the general phrase has been
        // chosen.
        if (threeWords == 1 && kind == "THREE") {
          const int how = n.R(10);
          if (how <= 2) n.Set("hits the three");
          else if (how <= 4) n.Set("hits it");
          else if (how == 5) { if (f.SwishShot == 0) n.Set("gets the roll"); }
          else if (how == 6) n.Set(n.Phrase(115));
          else n.Set(n.Phrase(219));
        }
      }
      n.MarkBasket();
      // A wording such as "and in!" already ends in the mark; the test prevents a second one.
      if (p.FoulNarrated == 1 && !n.Line().ends_with("!")) {
        n.TrimLine();
        n.Append("!");
      }
    }
    n.AddGamePoints(points);
    n.Event(eventCode);

    // A home three-point shooter in form.
    const PlayerRecord& shooter = n.Shooter();
    const int form = n.R(15);
    if (form == 1 && kind == "THREE" && g.OffenseSide == 2 && shooter.Stats[2].ThreesMade > 2)
      n.Open(TrimPaddedView(shooter.FirstName), ' ', SurnameAfterFirstName(shooter), "!");
    // A heave that goes in.
    if (p.HalfcourtHeave == 1) f.ToughShotRemarked = 1;
    const int unbelievable = n.R(50);
    // A heave always gets its remark; another shot flagged as tough gets it one time in fifty.
    if (p.HalfcourtHeave == 1 || (unbelievable == 1 && f.ToughShotRemarked == 1)) {
      const int heavens = n.R(10);
      if (heavens == 1) {
        n.Set("he threw it to the heavens..");
        n.Open("and the gods kissed it!");
      } else {
        n.Set(n.Phrase(127));
      }
    }
  }

  n.Speak(eventCode);

  const int niceShot = n.R(3);
  if (niceShot == 1 && (p.HalfcourtHeave == 1 || f.ToughShotRemarked == 1 || f.DeepThreeNarrated == 1 || f.DeepJumperNarrated == 1))
    n.Open(n.Phrase(222));

  // The home crowd after a home three.
  const PlayerRecord& shooter = n.Shooter();
  const int threes = shooter.Stats[2].ThreesMade;
  const int home = g.Side(2).GameScores, visitor = g.Side(1).GameScores;
  const int threesDraw = n.R(3), marginDraw = n.R(5), feet = n.R(2);
  // The shooter needs 2 to 4 threes, by the draw, and at least as many as the period number. The
  // home side may trail by at most 3, and a lead must stay under 11 to 15: with a marginDraw of 3,
  // a lead of 12 passes and 13 does not. Even then the line comes only half the time.
  if (result == "G3" && !g.NeutralCourt && g.OffenseSide == 2 && threes >= threesDraw + 1 && threes >= g.Period &&
      home - visitor >= -3 && std::abs(home - visitor) < marginDraw + 10 && feet == 1)
    n.Open(TrimView(SideTeam(s, 2).ArenaName), " is on its feet!");

  DescribeScoringRemarks(n);
}

// Relies on BlockerName being set by the caller. The event follows the value of the basket, since
// the points of a goaltended shot count.
void DescribeGoaltending(Session& s) {
  NarrationContext n(s);
  const std::string& blocker = n.play.BlockerName;
  const int r = n.R(10);
  if (r <= 3) n.Set("goaltending called on ", blocker);
  else if (r <= 7) n.Set(blocker, " is called for goaltending");
  else n.Set(n.Phrase(114));
  n.Event(BasketPoints(n.g) == 3 ? 3 : 2);
}

void DescribeBasketInterference(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  n.Set("off the rim");
  const int down = n.R(10);
  n.Open(down <= 2 ? "and down" : "and in");
  n.Open(n.Phrase(85));
  n.QueueWhistle();
  // The offender is sought on the offense here, whereas the shot pinned against the board looks
  // for him on the defense; that is why the basket is waved off and the ball changes sides below.
  const int position = NearBasketPosition(n);
  const std::string_view name = CourtName(n, g.OffenseSide, position);
  const int r = n.R(10);
  if (r <= 2) n.Open("basket interference is called on ", name);
  else if (r == 3) n.Open(name, " is called for basket interference");
  else if (r <= 5) n.Open("goaltending is called on ", name);
  else if (r <= 7) n.Open(name, " is called for goaltending");
  else n.Open("basket interference on ", name);
  const int points = n.R(10);
  n.Open(points == 1 ? "take the points off the board" : "no basket");
  n.Open(g.Side(g.DefenseSide).NarrationTeamNames, " ball");
  n.Side(g.DefenseSide);
  // The possession has just been told as the other side's, so the shot clock starts over for it.
  ResetShotClock(s);
}

void DescribeBallStuckOnRim(Session& s) {
  NarrationContext n(s);
  const int noRebound = n.R(20);
  if (noRebound == 1) {
    n.Set("no rebound on that shot");
    n.Open();
  }
  const int r = n.R(10);
  if (r <= 3) n.Set("that one is stuck on the rim!");
  else if (r <= 5) n.Set("it's pinned between the rim and backboard!");
  else n.Set("it's stuck between the rim and backboard!");
  n.Sound(2);
}

void DescribeBuzzerBeater(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  // Leaves before any line or flag is touched, so BuzzerShotNarrated is not set for this kind of
  // play.
  if (g.PlayKind == "OFFREB") return;
  n.Open();
  n.flags.BuzzerShotNarrated = 1;
  const int r = n.R(10);
  if (r == 1) n.Set(n.Phrase(100));
  else if (r == 2) n.Set("at the horn");
  else n.Set("at the buzzer");
  n.Sound(22);
  if (!p.ShotBlocked && g.PlayKind.IsOneOf({"THREE", "OUTSIDE"})) n.Open("..");

  // The highlight of a basket at the horn that wins or puts the offense ahead late.
  if (!g.ResultCode.starts_with("G") || g.Period < Rules(s).PeriodsPerGame) return;
  const int points = g.ResultCode == "G3" || g.ResultCode == "G3F" ? 3 : 2;
  const int offense = g.Side(g.OffenseSide).GameScores, defense = g.Side(g.DefenseSide).GameScores;
  // The scores are compared as they stood before this basket. At 98 to 100 a three gives 101 and
  // counts as a winner; a two gives only 100, a tie, and makes no highlight.
  if (!(defense >= offense && offense + points > defense)) return;
  // The highlight service is optional, so it is tested before the text is built and called.
  if (!s.services.AddHighlight) return;
  const auto& months = s.league.Phrases.MonthNames;
  // A month outside 1 to 12 gives an empty name instead of a read past the table.
  const std::string_view month =
      g.SeasonMonth >= 1 && g.SeasonMonth <= 12 ? std::string_view(months[static_cast<std::size_t>(g.SeasonMonth)]) : std::string_view();
  const PlayerRecord& shooter = n.Shooter();
  std::string text;
  text.append(LeftView(month, 3));
  const std::string day = std::to_string(g.GameDay);
  // The day is padded to three characters, so the padding is also the gap after the month: 7
  // becomes two spaces and the digit, 15 one space and two digits.
  text.append(day.size() < 3 ? 3 - day.size() : 0, ' ');
  text.append(day);
  text += ' ';
  const std::string_view abbreviation = TrimView(SideTeam(s, g.OffenseSide).Abbreviation);
  text.append(Len(abbreviation) < 3 ? 3 - Len(abbreviation) : 0, ' ');
  text.append(abbreviation);
  text += ' ';
  text.append(TrimPaddedView(shooter.FirstName));
  text += ' ';
  text.append(SurnameAfterFirstName(shooter));
  text.append(" Buzzer Beater!");
  s.services.AddHighlight(s, text);
}

void DescribeGoAheadBasket(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  n.flags.ClutchShotRemarked = 1;
  // With 14 or less on the clock the basket is told as the winner, and no trailing beat follows.
  // Above that it is only for the lead, with the exclamation mark kept for the last regular period
  // or overtime with less than 45 left.
  if (g.GameClock > 14) {
    n.Open("for the lead");
    if (g.Period >= Rules(s).PeriodsPerGame && g.GameClock < 45) n.Append("!");
    n.Open("..");
  } else {
    n.Open("for the win!");
  }
}

void DescribeTyingBasket(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  n.flags.ClutchShotRemarked = 1;
  const int r = n.R(10);
  n.Open(r <= 2 ? "to tie it up" : "for the tie");
  // The mark follows the same late-game test as the go-ahead line, but the beat after it comes at
  // any time on the clock.
  if (g.Period >= Rules(s).PeriodsPerGame && g.GameClock < 45) n.Append("!");
  n.Open("..");
}

}  // namespace zo
