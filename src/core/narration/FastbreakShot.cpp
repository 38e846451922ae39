// The shot at the end of a fast break: the easy layup, a drive into the lane, a pull-up, a
// lob finish, the dunk, the result and the tail.
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"
#include "narration/ShortShotNarration.h"
#include "narration/ShotRemarks.h"

namespace zo {

namespace {

void ShortNarration(NarrationContext& n) {
  DescribeShortShot(n, {" scores on a fastbreak", " misses on a fastbreak", " blocks fastbreak shot by ", false, false});
}

// The shooter's name in front of the current line.
void NameShooter(NarrationContext& n) { n.Prefix(n.play.BallHandlerName); }

// The ball goes to the basket after the current line, whatever was marked before.
void BallToBasket(NarrationContext& n) {
  n.flags.BasketBallPositionMarked = 1;
  // The position belongs to the line after the current one: with three lines told, entry 4 is
  // written.
  n.lines.BallPosition(n.Count() + 1) = 6;
}

// B: an easy, uncontested layup.
void DecideEasyLayup(NarrationContext& n) {
  const Game& g = n.g;
  const PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const GameCode& result = g.ResultCode;

  // Starts from 0, lets several draws grant the easy layup, then applies the vetoes. Only the
  // exact codes "G" and "M" can grant it, so a fouled shot reaches EasyLayup only through
  // ShooterAloneOnBreak.
  f.EasyBreakLayup = 0;
  const int lucky = n.R(10);
  if (lucky == 1 && result == "G") f.EasyBreakLayup = 1;
  // The attackers must outnumber the defenders, as in three against two; equal numbers do not
  // count.
  if (result == "G" && p.FastbreakDefenders < p.FastbreakAttackers) {
    const int outnumbered = n.R(5);
    if (outnumbered < 5) f.EasyBreakLayup = 1;
  }
  const int breakaway = n.R(20);
  if (breakaway < 20 && p.StealerBreakaway == 1 && result == "G") f.EasyBreakLayup = 1;
  const int blown = n.R(1000);
  if (blown == 1 && result == "M") f.EasyBreakLayup = 1;

  // The block and the rating come last because they must override every grant above. A rating draw
  // of 3 asks for a FastbreakRating of at least 5.
  if (p.ShotBlocked) f.EasyBreakLayup = 0;
  const int ratingDraw = n.R(4);
  if (n.Shooter().FastbreakRating < 2 + ratingDraw) f.EasyBreakLayup = 0;
}

// C: whether the shot is a dunk.
bool DecideDunk(NarrationContext& n) {
  const PlayState& p = n.play;
  const NarrationPlayFlags& f = n.flags;
  const int dunk = n.Shooter().DunkRating;
  bool dunkShot = false;

  const int a1 = n.R(10), a2 = n.R(10), a3 = n.R(10);
  // The rating must beat both draws: 6 passes against 5 and 4, but not against 6 and 4.
  if (dunk > a1 && dunk > a2 && a3 <= 3) dunkShot = true;
  const int b1 = n.R(3), b2 = n.R(3);
  if (f.EasyBreakLayup == 1 && dunk > 7 + b1 && b2 == 1) dunkShot = true;
  // A lob starts out as a dunk whatever the rating; only the miss draws below can undo it.
  if (p.LobPlay == 1) dunkShot = true;
  const int c1 = n.R(10), c2 = n.R(10);
  if (f.ShooterAloneOnBreak == 1 && dunk >= c1 && c2 <= 9) dunkShot = true;
  const int d1 = n.R(8), d2 = n.R(3);
  if (f.ShooterAloneOnBreak == 1 && dunk >= 8 + d1 && d2 <= 2) dunkShot = true;

  const GameCode& result = n.g.ResultCode;
  // Runs after all the grants so that most missed shots lose the dunk: an "M" keeps it only on a
  // draw above 95, an "MF" unless the draw is 1.
  if (result == "M") {
    const int miss = n.R(100);
    if (miss <= 95) dunkShot = false;
  } else if (result == "MF") {
    const int miss = n.R(2);
    if (miss == 1) dunkShot = false;
  }
  return dunkShot;
}

// D: the easy layup. A fouled layup ("GF", "MF") is told with its result like any other
// fouled shot, then goes on to the tail (the shooting foul); returns true when the tail is due.
bool EasyLayup(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const GameCode& result = g.ResultCode;

  // Tail reads this flag when it decides on paint points.
  p.LayupNarrated = 1;
  n.Open(n.Phrase(47));
  if (f.NameShooterNext == 1 || n.Count() == 1) NameShooter(n);
  const int layup = n.R(3);
  if (layup == 1 || p.ShotBlocked) n.Run(&NarrationRoutines::DescribeLayup);

  n.Open();
  // Stays 0 for a result none of the branches handles, and then no event or speech is sent.
  int code = 0;
  if (IsMade(result)) {
    n.Set("good");
    const int folded = n.R(10);
    if (folded <= 9) {
      // Drops the separate "good" line so that the result phrase overwrites the layup line. The
      // shooter's name was on that line, which is why it may have to be put in front again.
      g.Lines.TakeBackLine();
      n.Set(n.Phrase(49));
      if (f.NameShooterNext == 1 || n.Count() == 1) NameShooter(n);
    }
    n.AddGamePoints(2);
    code = 2;
  } else if (result == "M") {
    n.Set(n.Phrase(63));
    n.Open(n.Phrase(120));
    if (p.ShotBlocked) {
      DescribeBlockedShot(n.s);
      // A blocked miss ends here, before code 220 is sent and without the tail.
      return false;
    }
    code = 220;
  } else if (result == "MF") {
    // The foul, not a blown layup, is the story of a fouled miss.
    if (p.ShotBlocked) {
      DescribeBlockedShot(n.s);
      // The block is told without code 220, but the tail is still due because it tells the
      // shooting foul.
      return true;
    }
    n.Set(n.Phrase(63));
    code = 220;
  }
  if (code != 0) {
    n.Event(code);
    n.Speak(code);
  }
  return result == "GF" || result == "MF";
}

// A drive to the basket with `text` on the current line, then the layup.
template <class... P>
void DriveToBasket(NarrationContext& n, const P&... text) {
  PlayState& p = n.play;
  p.LayupNarrated = 1;
  // Must come before Open, which moves on to the next line: the mark belongs to the line that
  // tells the drive.
  n.lines.PlayByPlayDriveLines[static_cast<std::size_t>(n.lines.Current())] = 1;
  n.Set(text...);
  n.Open(n.Phrase(47));
  n.MarkBasket();
  const int layup = n.R(3);
  if (layup == 1 || p.ShotBlocked) n.Run(&NarrationRoutines::DescribeLayup);
}

// E.1 to E.6: the break shot other than a dunk or an easy layup.
void BreakShot(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const PlayerRecord& record = n.Shooter();

  NamePiece callName{p.BallHandlerName};
  const int fullDraw = n.R(15);
  callName = FullNameIfChosen(fullDraw == 1, record, callName);

  n.Open();
  const int r = n.R(10);
  // Only a missed lob gets here, since DecideDunk turns a lob down only for "M" or "MF". It gets a
  // plain shot text and skips the layup wording and the sounds.
  if (p.LobPlay == 1) {
    n.Set(r <= 3 ? "puts it up" : "shoots");
    n.MarkBasket();
    return;
  }

  if (r == 1) {
    p.LayupNarrated = 1;
    n.Set(callName, ' ', n.Phrase(9));
    n.Open(n.Phrase(142));
    // Here the second line carries the drive mark, so it is set after Open, unlike in
    // DriveToBasket.
    n.lines.PlayByPlayDriveLines[static_cast<std::size_t>(n.lines.Current())] = 1;
    const int oneHand = n.R(10);
    if (oneHand == 1) {
      n.Set(n.Phrase(67));
      BallToBasket(n);
    }
    const int runner = n.R(20), heightDraw = n.R(9);
    // A height draw of 4 lets a shooter under 76 take the runner. Its text replaces the one-hand
    // phrase if both draws hit.
    if (runner == 1 && NarrationContext::Height(record) < 72 + heightDraw) {
      n.Set("shoots the runner");
      p.RunnerShotNarrated = 1;
      BallToBasket(n);
    }
  } else if (r == 2) {
    DriveToBasket(n, n.Phrase(142));
  } else if (r == 3) {
    DriveToBasket(n, n.Phrase(40));
  } else if (r <= 9) {
    const int pullUp = n.R(10), ratingDraw = n.R(10), anyDraw = n.R(3);
    // An OutsideRating of 6 passes a rating draw of 6 but fails on 7, unless anyDraw is 1. A
    // shooter who fails drives instead.
    if (p.LobPlay == 0 && pullUp <= 8 && (anyDraw == 1 || record.OutsideRating >= ratingDraw)) {
      const int form = n.R(10);
      n.Set(form == 1 ? "the jumper" : form == 2 ? "jump shot" : "pull-up jumper");
      n.MarkBasket();
      f.ShotTypeText = "pull up jumper";
      // Lets BreakResult fold the shot and its result into one line.
      f.PullUpShotNarrated = 1;
    } else {
      DriveToBasket(n, callName, ' ', n.Phrase(142));
    }
  } else {
    n.Set(n.Phrase(84));
    n.MarkBasket();
  }

  if (IsMade(g.ResultCode)) {
    const int told = n.R(4);
    // Rewrites the shot line as a layup. LayupNarrated then makes BreakResult prefer "good" and
    // counts in the tail.
    if (told <= 3) {
      n.Set(n.Phrase(47));
      const int layup = n.R(3);
      if (layup == 1 || p.ShotBlocked) n.Run(&NarrationRoutines::DescribeLayup);
      p.LayupNarrated = 1;
    }
  }

  const int squeak = n.R(3);
  if (squeak == 1) n.Sound(3);
  const int dribble = n.R(2);
  if (dribble == 1) n.Sound(6);
}

// E.7: the result of the break shot.
void BreakResult(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;

  n.Open();
  if (IsMade(g.ResultCode)) {
    const int r = n.R(100);
    if (r == 1) {
      const int center = OnCourt(n.s, g.DefenseSide, 5);
      AssignText(p.BlockerName, RTrimPaddedView(n.Player(g.DefenseSide, center).ShortName));
      n.Set("tipped by ", p.BlockerName);
      const int blocked = n.R(3);
      if (blocked == 1) n.Set(n.PhraseRTrimmed(4), ' ', p.BlockerName);
      // With a foul the basket is simply told as good; goaltending is considered only for the
      // other made results.
      if (g.ResultCode == "GF") {
        n.Open("but it went in!");
      } else {
        const int wentIn = n.R(4);
        n.Open();
        if (wentIn == 1) {
          n.Set("but it went in!");
        } else {
          n.Run(&NarrationRoutines::DescribeGoaltending);
          f.GoaltendingNarrated = 1;
        }
      }
    } else if (r == 2) {
      n.Set(n.Phrase(156));
      n.Open(n.Phrase(45));
    } else if (r <= 29) {
      n.Set(n.Phrase(157));
    } else if (r <= 55) {
      n.Set(n.Phrase(43));
      n.Open(n.Phrase(45));
    } else {
      if (p.LayupNarrated == 1) n.Set("good");
      else n.Set(n.Phrase(46));
      const int pullUp = n.R(2);
      if (f.PullUpShotNarrated == 1 && pullUp == 1 && g.ResultCode == "G") {
        // Takes back the result line just written, so the sentence below replaces the pull-up line
        // and tells shot and result together.
        g.Lines.TakeBackLine();
        f.ShotTypeText = " pull up three ";
        const int form = n.R(10);
        if (form <= 2) n.Set(p.BallHandlerName, " pulls up and nails it");
        else if (form <= 4) n.Set(p.BallHandlerName, " pulls up and drains it");
        else n.Set(p.BallHandlerName, " pulls up and hits");
      }
    }
    // Every made branch above ends here, so the points and the event are added once whichever
    // wording was drawn.
    n.AddGamePoints(2);
    n.Event(2);
    return;
  }

  if (IsMissed(g.ResultCode)) {
    if (p.ShotBlocked) {
      DescribeBlockedShot(n.s);
      return;
    }
    DescribeMissAndAirBall(n);
    n.Event(220);
    n.Speak(220);
  }
}

// F: the dunk, with the lob or alley-oop pass named before it.
void DunkPath(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const GameCode& result = g.ResultCode;

  CountMadeDunkOnce(n);

  // Cleared first because DescribeDunk reads it, and a lob told on an earlier play must not count
  // for this one.
  f.LobNarrated = 0;
  if (p.LobPlay == 1) {
    const int a = n.R(2), b = n.R(5), c = n.R(2), d = n.R(4);
    const int dunk = n.Shooter().DunkRating;
    // Two chances to name the pass: a DunkRating of 6 passes the first with b at 3 and a at 1,
    // while the second needs at least 7.
    if ((dunk >= 3 + b && a == 1) || (dunk >= 6 + d && c == 1)) {
      f.LobNarrated = 1;
      g.Lines.TakeBackLine();
      const PlayerRecord& assister = n.Player(g.OffenseSide, p.AssisterSlot);
      AssignText(p.AssisterName, TrimPaddedView(assister.ShortName));
      const int firstName = n.R(3);
      // The first name overwrites the short name just stored, and only for a player marked for it.
      if (assister.UseFirstNameInPbp == 1 && firstName <= 2) AssignText(p.AssisterName, TrimPaddedView(assister.FirstName));
      CompleteCutSurname(p.AssisterName);
      const int form = n.R(10);
      const char* pass = form == 2                ? " lobs it to "
                         : form >= 3 && form <= 5 ? " with the alley-oop to "
                                                  : " with the lob to ";
      n.Set(p.AssisterName, pass, p.BallHandlerName);
    }
  }

  DescribeDunkAndPoints(n);
  // The block or the miss follows the dunk's own line, and a block takes precedence over the miss
  // phrase.
  if (p.ShotBlocked) DescribeBlockedShot(n.s);
  else if (IsMissed(result)) n.Open(n.Phrase(65));
}

// G: the tail.
void Tail(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  const GameCode& result = g.ResultCode;

  if (result.IsOneOf({"MF", "M3F", "GF", "G3F"})) DescribeShootingFoul(n.s);
  if (IsMade(result)) DescribeAssisterMilestone(n);

  if (result.IsOneOf({"MF", "GF", "G3F"})) p.ReactionToCallDue = 1;
  const int reaction = n.R(50);
  if (reaction == 1 && n.flags.EasyBreakLayup == 0) p.ReactionToCallDue = 1;
  // Runs after both places above that can set the flag; it may also have been set before the tail.
  if (p.ReactionToCallDue == 1) n.Run(&NarrationRoutines::DescribeReactionToCall);

  if (IsMade(result) && (p.DunkShot || p.LayupNarrated == 1)) AddFastBreakPaintPoints(n.s);
}

}  // namespace

void DescribeFastbreakShot(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  // The short style tells the whole shot in one call and skips the decisions, the result and the
  // tail below.
  if (!n.LongStyle()) {
    ShortNarration(n);
    return;
  }

  // The current line keeps the shooter's spot; the basket is marked after it.
  g.Lines.BallPosition(n.Count()) = p.BallHandlerPosition;
  n.MarkBasket();

  // Must run before DecideDunk, which reads EasyBreakLayup. A dunk then wins over an easy layup
  // when both are chosen.
  DecideEasyLayup(n);
  p.DunkShot = false;
  p.DunkShot = DecideDunk(n);
  if (p.DunkShot) {
    DunkPath(n);
  } else if (n.flags.EasyBreakLayup == 1 || n.flags.ShooterAloneOnBreak == 1) {
    if (!EasyLayup(n)) return;
  } else {
    BreakShot(n);
    BreakResult(n);
  }
  Tail(n);
}

}  // namespace zo
