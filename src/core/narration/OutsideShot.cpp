// The two-point jump shot from outside, and the shot after an offensive rebound.
#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"
#include "narration/ShortShotNarration.h"
#include "narration/ShotRemarks.h"

namespace zo {

namespace {

// Stands in for the whole long form: DescribeOutsideShot returns right after it, so the set shot,
// open look and reaction steps do not run.
void ShortNarration(NarrationContext& n) {
  DescribeShortShot(n, {" scores from outside", " misses from outside", " blocks outside shot by ", false, true});
}

// Steps 3 to 3h: how the shooter takes the shot.
void ShotLine(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const PlayerRecord& record = n.Shooter();
  const std::string& shooter = p.BallHandlerName;
  // For phrases without a subject. When the last line named a defender, the shooter's name goes in
  // front so the action is not read as the defender's.
  auto nameIt = [&] {
    if (f.NameShooterNext == 1) n.Prefix(shooter);
  };

  // Draws 1 to 3 take a bare phrase and 4 to 6 a named one, and both return. Only higher draws
  // reach the wild, deep, short and favourite wordings, where each later Set replaces the line so
  // far.
  const int r = n.R(10);
  if (r <= 3) {
    static constexpr int kPhrases[3] = {41, 69, 209};
    n.Set(n.Phrase(kPhrases[r - 1]));
    nameIt();
    return;
  }
  if (r <= 6) {
    n.Set(shooter, ' ', n.Phrase(137));
    // With no passer and at least three lines told, the named phrase gives way to the plain one.
    if (p.AssisterSlot == 0 && n.Count() >= 3) {
      n.Set(n.Phrase(41));
      nameIt();
    }
    if (g.Lines.BallPosition(n.Count() + 1) == p.BallHandlerPosition && f.BringUpLineIndex == n.Count()) {
      n.Set(n.Phrase(41));
      nameIt();
    }
    return;
  }

  n.Set(n.Phrase(41));
  const int jumper = n.R(3);
  if (jumper == 1) n.Set("shoots the jumper");
  const int jumpShot = n.R(3);
  if (jumpShot == 1) n.Set("shoots the jump shot");
  nameIt();

  // Shoots wildly.
  const int wild = n.R(50), wildRate = n.R(3);
  const StatLine& real = record.Stats[0];
  // The added 1 avoids dividing by zero for a player without attempts. It also lowers the rate a
  // little: 8 of 20 gives 8/21, about 0.38, which is under the limit.
  const double realRate = static_cast<double>(real.FieldGoalsMade) / (real.FieldGoalsAttempted + 1);
  if (g.ResultCode == "M" && wild == 1 && (wildRate == 1 || realRate < 0.425)) {
    n.Set(n.Phrase(211));
    if (f.NameShooterNext == 1) n.Set(shooter, ' ', n.Phrase(211));
  }

  // Deep jumper.
  const int deep = n.R(10), deepPct = n.R(100), deepAny = n.R(10);
  // A low RealInsidePct makes the deep wording likelier: at 30, draws from 30 upward pass. The
  // short jumper below tests the other way round, so there 30 passes for draws up to 30.
  if (deep == 1 && (deepAny == 1 || record.RealInsidePct <= deepPct)) {
    const int told = n.R(2);
    // A miss is told as deep whenever the draws above allow it, a make only on a further draw.
    if (g.ResultCode == "M" || told == 1) {
      f.DeepJumperNarrated = 1;
      n.Set(n.Phrase(192));
      const int named = n.R(2);
      if (f.NameShooterNext == 1 || named == 1) n.Set(shooter, ' ', n.Phrase(193));
      n.Append("..");
    }
  }

  // Short jumper.
  const int shortDraw = n.R(5), shortPct = n.R(100), shortAny = n.R(10);
  if (p.LobPlay != 1 && shortDraw == 1 && (shortAny == 1 || record.RealInsidePct >= shortPct)) {
    const int told = n.R(2), insideDraw = n.R(50);
    if (g.ResultCode == "G" || told == 1 || record.RealInsidePct >= 50 + insideDraw) {
      n.Set(n.Phrase(70));
      const int named = n.R(2);
      // On the play's first line nobody has been named yet, so the shooter is.
      if (n.Count() == 1 || f.NameShooterNext == 1 || named == 1) n.Set(shooter, ' ', n.Phrase(136));
    }
  }

  // The player's favourite shot.
  const int favoriteDraw = n.R(3);
  const std::string_view favorite = FavoriteShotIfChosen(record, 2, favoriteDraw == 1);
  if (MoreCharsThan(favorite, 3)) {
    const int form = n.R(10);
    if (form <= 3) n.Set(favorite);
    else if (form == 5) n.Set(shooter, " with the ", favorite);
    else n.Set(shooter, " with a ", favorite);
    // Kept for later describers, which can then repeat the words used here.
    f.ShotTypeText = favorite;
  }
}

// Step 10: the result line and what goes with it. Returns false when the describer ends.
bool ResultLines(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const PlayerRecord& record = n.Shooter();
  // The result gets a line of its own, opened before any result describer writes.
  n.Open();

  if (g.ResultCode == "G" || g.ResultCode == "GF") {
    // Settled before the made-shot describer runs. A rating of 6 beats draws 1 to 5 and also needs
    // b up to 7; the separate coin toss can set the swish whatever the rating.
    f.SwishShot = 0;
    const int a = n.R(9), b = n.R(10);
    if (record.OutsideRating > a && b <= 7) f.SwishShot = 1;
    const int c = n.R(2);
    if (c == 1) f.SwishShot = 1;
    n.Run(&NarrationRoutines::DescribeMadeShot);
    if (f.ClutchShotRemarked == 1) {
      // Trimmed first so that the exclamation mark sits directly on the last word.
      n.TrimLine();
      n.Append("!");
    }
    // False makes DescribeOutsideShot stop at once, skipping the shooting foul, the passer's
    // milestone and the reaction.
    if (p.ShotAlreadyNarrated == 1) return false;
    const int periodDraw = n.R(3), ratingDraw = n.R(3);
    const StatLine& game = record.Stats[2];
    const double rate = static_cast<double>(game.FieldGoalsMade + 1) / (game.FieldGoalsAttempted + 1);
    // The bar rises with the period: in period 2 with a draw of 3 he needs more than 7 baskets. At
    // 8 of 10 the rate is 9/11, about 0.82, which passes.
    if (game.FieldGoalsMade > 2 * g.Period + periodDraw && record.OutsideRating >= 2 + ratingDraw &&
        g.GameClock >= 50 && rate > 0.7)
      n.Open(n.Phrase(105));
  } else if (g.ResultCode == "M" || g.ResultCode == "MF") {
    // A rim event tells the outcome itself, so neither the miss nor the later steps follow.
    if (DescribeRimEvent(n)) return false;
    n.Run(&NarrationRoutines::DescribeMissedShot);
    if (f.ClutchShotRemarked == 1) {
      n.TrimLine();
      n.Append("!");
    }
    // The home crowd chants at the visitors' air ball.
    if (g.PlayKind == "OUTSIDE" && p.AirBall == 1 && g.OffenseSide == 1) n.Crowd(40);
  }
  return true;
}

}  // namespace

void DescribeOffensiveReboundShot(Session& s) {
  // Clears what the first shot of the play left behind, the layup mark and the assist, before the
  // second shot is told. A kind other than 1 or 2 writes no shot.
  s.game.Play.LayupNarrated = 0;
  RemoveAssist(s);
  const int kind = s.game.Play.OffensiveReboundKind;
  if (kind == 1) DescribeInsideShot(s);
  else if (kind == 2) DescribeOutsideShot(s);
}

void DescribeOutsideShot(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  if (!n.LongStyle()) {
    ShortNarration(n);
    return;
  }
  const PlayerRecord& record = n.Shooter();
  const std::string& shooter = p.BallHandlerName;
  // A reference, not a copy: if a describer called below changes the result code, the later tests
  // see the new one.
  const GameCode& result = g.ResultCode;

  const int spin = n.R(5000);
  // Runs before the shot line is opened, so its text comes ahead of the shot.
  if (spin == 1) n.Run(&NarrationRoutines::DescribeSpinMove);

  // Written for the line before the shot, since Open has not yet moved on.
  g.Lines.BallPosition(n.Count()) = p.BallHandlerPosition;
  n.Open();
  ShotLine(n);

  // The set shot of the early seasons.
  const int setYears = n.R(5), setDraw = n.R(2);
  // The draw moves the limit between 1954 and 1958: a 1956 season passes for draws 3 to 5, and
  // seasons after 1958 never do. The wording replaces whatever ShotLine chose.
  if (record.SeasonYear <= 1953 + setYears && setDraw == 1) {
    const int r = n.R(10);
    n.Set(r == 1 ? "shoots the set shot" : r == 2 ? "set shot" : "two hand set shot");
    f.ShotTypeText = "set shot";
  }

  // Set-up and release.
  const int setUp = n.R(20);
  if (setUp == 1 && p.HalfcourtHeave != 1 && !p.ShotBlocked) {
    const int missDraw = n.R(4);
    if (result == "G" || (result == "M" && missDraw == 1)) {
      const int r = n.R(10);
      n.Set(r == 1 ? "sets up" : r == 2 ? "sets his feet" : "sets");
      const int spins = n.R(50);
      if (spins == 1 && f.SpinMoveNarrated == 0) {
        n.Set("spins");
        f.SpinMoveNarrated = 1;
      }
      if (f.NameShooterNext == 1) n.Prefix(shooter);
      const int release = n.R(10);
      // The release opens a second line, and that one, not the set-up, becomes the shot line noted
      // below.
      n.Open(release == 1 ? "launches" : release == 2 ? "shoots" : "fires");
    }
  }

  n.MarkBasket();
  const int shotLine = n.Count();
  if (g.GameClock - g.PlayTime < 1) n.Run(&NarrationRoutines::DescribeBuzzerBeater);

  // An open look, or a tough shot.
  const int openDraw = n.R(200);
  // A chance of 600 passes for draws below 100. The tests that follow run in order of strength:
  // loose coverage can open the shot, but a double team, a foul or a block closes it again.
  bool open = p.TwoPointChance > 500 + openDraw;
  if (g.Narration.CoverageWord == "TIGHT") open = false;
  if (g.Narration.CoverageWord == "LOOSE") open = true;
  // A slot outside 0 to 30 falls back to entry 0 so the player lookup stays in range.
  const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
  if (g.Player(g.OffenseSide, slot).OutsideDoubleTeams == 1) open = false;
  if (result == "MF" || result == "GF") open = false;
  if (p.ShotBlocked) open = false;
  f.OpenJumperNarrated = 0;
  if (open) {
    f.OpenJumperNarrated = 1;
    f.OpenShotNarrated = 1;
    // The open look is the shot's own line: after the buzzer's lines it is written there, not
    // told as a second shot.
    const bool afterBuzzer = n.Count() != shotLine && shotLine >= 1;
    const std::string buzzerLine = afterBuzzer ? n.Line() : std::string();
    n.Set(n.Phrase(74));
    const int named = n.R(4);
    if (f.NameShooterNext == 1 || named == 1) {
      n.Set(shooter, ' ', n.Phrase(214));
      const int wide = n.R(5);
      if (result == "G" || wide == 1) n.Set(shooter, ' ', n.Phrase(215));
    }
    if (afterBuzzer) {
      n.lines.PlayByPlayLines[static_cast<std::size_t>(shotLine)].swap(n.Line());
      n.Line() = buzzerLine;
    }
  } else {
    n.Run(&NarrationRoutines::DescribeToughShot);
  }

  // These come before ResultLines, which reads ClutchShotRemarked to decide on the exclamation
  // mark.
  if (p.GoAheadShot == 1) n.Run(&NarrationRoutines::DescribeGoAheadBasket);
  if (p.TyingShot == 1) n.Run(&NarrationRoutines::DescribeTyingBasket);

  if (!ResultLines(n)) return;

  if (result == "MF" || result == "GF") DescribeShootingFoul(s);

  // As good as a layup.
  const int layupDraw = n.R(20), ratingDraw = n.R(2);
  const StatLine& game = record.Stats[2];
  const double rate = static_cast<double>(game.FieldGoalsMade + 1) / (game.FieldGoalsAttempted + 1);
  // The rating must exceed 8 or 9 depending on the draw, so a 9 passes only with a draw of 1. More
  // than 5 seconds must be left on the clock.
  if (layupDraw == 1 && result == "G" && record.OutsideRating > 7 + ratingDraw && g.GameClock > 50 && rate >= 0.5)
    n.Open(n.Phrase(102));

  if (result == "G" || result == "GF") DescribeAssisterMilestone(n);

  if (result == "MF" || result == "GF") p.ReactionToCallDue = 1;
  // Even without a foul, one draw in a hundred makes a reaction due. The flag may also have been
  // set earlier in the play, so it is tested on its own.
  const int reaction = n.R(100);
  if (reaction == 1) p.ReactionToCallDue = 1;
  if (p.ReactionToCallDue == 1) n.Run(&NarrationRoutines::DescribeReactionToCall);
}

}  // namespace zo
