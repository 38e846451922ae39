// The shot at the end of a drive: the dunk decision and finish, the contact on the way in, a
// help defender cutting the drive off, the layup wordings, the result and the tail.
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"
#include "narration/ShortShotNarration.h"
#include "narration/ShotRemarks.h"

namespace zo {

namespace {

// Stop is returned by MissedDrive alone, when a rim event has ended the narration.
// DescribeDriveShot then returns at once, skipping the shooting foul and the reaction. GoOn lets
// that tail run.
enum class Ending { GoOn, Stop };

// Compares whole codes, so "M3F" and "G3F" don't count as fouled here. Contact, FloorContact and
// the tail of DescribeDriveShot all rely on this one test.
bool IsFouled(const GameCode& r) { return r == "GF" || r == "MF"; }

// Turns a slot outside 0 to 30 into 0, so that a lookup stays in range: -1 and 31 both give 0,
// while 12 stays 12. Slot 0 can therefore stand for "nobody", and a caller that needs a real
// player has to test for that itself.
int Slot(int slot) { return slot >= 0 && slot <= 30 ? slot : 0; }

// The whole drive in one call for the short style. DescribeDriveShot returns right after it, so
// the dunk decision and the tail belong to the long style alone.
void ShortNarration(NarrationContext& n) {
  DescribeShortShot(n, {" scores on a drive", " misses on a drive", " blocks drive shot by ", false, false});
}

// Step 1: whether the drive ends in a dunk.
bool DecideDunk(NarrationContext& n) {
  // Three separate chances follow, and passing one of them is enough. A missed shot then mostly
  // loses its dunk again, which keeps missed dunks rare.
  const PlayerRecord& shooter = n.Shooter();
  const int dunk = shooter.DunkRating;
  const int year = shooter.SeasonYear;
  bool dunkShot = false;

  // The rating must beat two draws: a DunkRating of 8 beats 5 and 7, and with a third draw of 2 it
  // is a dunk. The draws are made before the test on purpose of order: inside the condition, a
  // failed part would skip the later ones and change how many are used.
  const int a1 = n.R(10), a2 = n.R(10), a3 = n.R(10);
  if (dunk > a1 && dunk > a2 && a3 <= 3) dunkShot = true;

  // The second chance favours later seasons and asks less of the rating. With b1 at 20 the season
  // must be 1990 or later, and with b2 and b3 at 4 and 2 a rating of 8 passes, since it exceeds 7
  // and 5.
  const int b1 = n.R(30), b2 = n.R(7), b3 = n.R(7), b4 = n.R(10);
  if (year >= 1970 + b1 && dunk > 3 + b2 && dunk > 3 + b3 && b4 <= 3) dunkShot = true;

  // As the second chance, but RealInsidePct must also lie below a draw: 25 passes against 30 and
  // fails against 20, so a lower figure passes more often.
  const int c1 = n.R(40), c2 = n.R(30), c3 = n.R(7), c4 = n.R(7), c5 = n.R(10);
  if (shooter.RealInsidePct < c1 && year >= 1970 + c2 && dunk > 3 + c3 && dunk > 3 + c4 && c5 <= 3) dunkShot = true;

  const GameCode& result = n.g.ResultCode;
  // A plain miss stays a dunk only on a draw above 95, and a fouled miss only on 100 or so, above
  // 99. Made shots keep the decision as it stands.
  if (result == "M") {
    const int miss = n.R(100);
    if (miss <= 95) dunkShot = false;
  } else if (result == "MF") {
    const int miss = n.R(100);
    if (miss <= 99) dunkShot = false;
  }
  return dunkShot;
}

// Steps 2 to 4: the dunk, the posterize remark and the crowd.
void DunkFinish(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const GameCode& result = g.ResultCode;

  CountMadeDunkOnce(n);
  DescribeDunkAndPoints(n);

  // The four draws and the defender's record are fetched before the test, so Slot has to guard the
  // lookup even when there is no defender.
  const int chance = n.R(10), ratingDraw = n.R(3), anyDraw = n.R(20), defenseDraw = n.R(9);
  const PlayerRecord& defender = n.Player(g.DefenseSide, Slot(p.DefenderSlot));
  const std::string& d = p.DefenderName;
  // Only a plain "G" qualifies, not "GF". With ratingDraw 2 the shooter needs a DunkRating of 9.
  // An anyDraw of 1 lets the remark pass against any defender, otherwise his inside rating must
  // not exceed defenseDraw.
  if (chance == 1 && result == "G" && f.DefenderFell != 1 && p.DefenderSlot > 0 &&
      n.Shooter().DunkRating >= 7 + ratingDraw && (anyDraw == 1 || defender.DefenseInsideRating <= defenseDraw) &&
      MoreCharsThan(d, 5)) {
    const int form = n.R(10);
    n.Open(form <= 3 ? "in the face of " : "he posterized ", d, "!");

    const int leadDraw = n.R(10), crowdDraw = n.R(3);
    const int offense = g.Side(g.OffenseSide).GameScores, defense = g.Side(g.DefenseSide).GameScores;
    // The crowd speaks only for side 2 and a clear lead: at 60 to 50 a leadDraw of 5 passes (60 >
    // 58), while 7 does not (60 > 60).
    if (g.OffenseSide == 2 && offense > defense + 3 + leadDraw && crowdDraw == 1) {
      const int crowd = n.R(10);
      n.Open(crowd <= 3 ? "and this place is going crazy!" : "that brings them to their feet!");
    }
  }

  // Covers "M" and "MF" alike, so a fouled miss gets its missed-dunk lines before the shooting
  // foul is told.
  if (result.starts_with("M")) n.Run(&NarrationRoutines::DescribeMissedDunk);
}

// Steps 5 to 8: contact on the way in, a flop, no call.
void Contact(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const GameCode& result = g.ResultCode;

  // The man named in the contact and flop lines: the defender, or the fouler once a foul is
  // called, so that the contact and the call name the same player.
  const std::string* into = &p.DefenderName;
  if (IsFouled(result)) {
    const int contact = n.R(10);
    if (contact <= 7) f.DriveContact = 1;
    into = &p.FoulerName;
  } else {
    const int contact = n.R(20);
    if (contact == 1) f.DriveContact = 1;
  }
  // These states overrule the draw. DriveContact must be settled here, because CutOffAndDefense,
  // ShotLine and FloorContact read it to drop a cut-off, a runner or a second fall.
  if (p.ShotBlocked || f.OpenShotNarrated == 1 || p.HoldBallThree == 1 || f.DefenderFell == 1) f.DriveContact = 0;
  if (f.DriveContact != 1) return;

  const std::string& m = *into;
  const int form = n.R(10);
  // Barrelling into a man, running him over or meeting him set in the lane is a charge: before
  // a foul called on the defender the contact is told as a blocking foul's.
  const bool defenderFouls = IsFouled(result);
  // Only forms 1 to 3 are reworded for a foul. Form 3, for example, gives "he ran into" before a
  // foul but "blocked his path" without one; from form 4 on both cases share their wording.
  if (defenderFouls && (form == 1 || form == 3)) n.Open("he ran into ", m);
  else if (defenderFouls && form == 2) n.Open("he collided with ", m);
  else if (form == 1) n.Open("he barrelled into ", m);
  else if (form == 2) n.Open("he ran over ", m);
  else if (form == 3) n.Open(m, " blocked his path");
  else if (form == 4 || form == 6) n.Open("he ran into ", m);
  else if (form == 5) n.Open("he collided with ", m);
  else n.Open(n.PhraseTrimmed(200), ' ', m);
  n.Sound(51);

  // Exact codes again. Without a foul a second, far likelier draw can also bring the flop; before
  // a foul only the rare one can.
  const bool noFoul = result == "G" || result == "M";
  const int flopRare = n.R(100);
  bool flop = flopRare == 1;
  if (noFoul) {
    const int flopOften = n.R(2);
    if (flopOften == 1) flop = true;
  }
  if (flop) {
    const int r = n.R(10);
    if (r <= 2) n.Open("nice flop by ", m);
    else if (r == 3) n.Open("looked like a flop by ", m);
    else if (r == 4) n.Open(m, " with a little flop");
    else if (r == 5) n.Open(m, " hits the floor with a bit of acting");
    else if (r <= 8) n.Open(n.PhraseTrimmed(232), ' ', m);
    else n.Open("looked like a flop by ", m);
  }

  if (noFoul) {
    n.Open("no call");
    const int question = n.R(4);
    // Set replaces the text of the line just opened, so "no call" turns into a question on the
    // same line, and only when side 2 has the ball.
    if (question == 1 && g.OffenseSide == 2) {
      n.Set("no call?");
      const int wow = n.R(10);
      if (wow == 1) n.Set("wow, no call?");
    }
  }
}

int DefenseInsideAt(NarrationContext& n, int position) {
  const Game& g = n.g;
  return n.Player(g.DefenseSide, OnCourt(n.s, g.DefenseSide, position)).DefenseInsideRating;
}

// Looks at the offense's man at this court position, where ShotKinds 1 is taken as an inside
// shooter. ChooseDefender uses him as the opponent of the defender at the same position.
bool InsideShooterAt(NarrationContext& n, int position) {
  const Game& g = n.g;
  return g.Player(g.OffenseSide, Slot(OnCourt(n.s, g.OffenseSide, position))).ShotKinds == 1;
}

// Step 10: the defender who meets the drive, by court position of the defense (ten tries to
// beat the center; an inside shooter's man counts more).
int ChooseDefender(NarrationContext& n) {
  const Game& g = n.g;
  // The center's opening score takes its bonus from the ball handler, while the tries below take
  // it from the man at the drawn position.
  const bool insideShooter = g.Player(g.OffenseSide, Slot(n.play.BallHandlerSlot)).ShotKinds == 1;
  int chosen = 5;
  const int first = n.R(5);
  int best = DefenseInsideAt(n, 5) + first + (insideShooter ? 10 : 0);
  for (int k = 0; k < 10; ++k) {
    const int position = n.R(5);
    const int draw = n.R(5);
    // Each try adds a fresh draw, and a position may come up more than once. If the center opens
    // at 6 + 3 = 9, position 4 with rating 5, draw 2 and the bonus scores 17 and takes over. A
    // later try then needs 18, as a tie keeps the earlier choice.
    const int score = DefenseInsideAt(n, position) + draw + (InsideShooterAt(n, position) ? 10 : 0);
    if (score > best) {
      best = score;
      chosen = position;
    }
  }
  return chosen;
}

std::string_view DefenderNameAt(NarrationContext& n, int position) {
  const Game& g = n.g;
  return RTrimPaddedView(n.Player(g.DefenseSide, OnCourt(n.s, g.DefenseSide, position)).ShortName);
}

// Steps 9, 11 and 12: the drive cut off, and the remark on weak inside defense.
void CutOffAndDefense(NarrationContext& n) {
  Game& g = n.g;
  NarrationPlayFlags& f = n.flags;
  const GameCode& result = g.ResultCode;

  // Cleared first because ShotLine and MissedDrive read it later, and it is set again only if the
  // draws below allow.
  f.DriveCutOff = 0;
  int insidePlayers = 0;
  for (int position = 1; position <= 5; ++position)
    if (InsideShooterAt(n, position)) ++insidePlayers;
  const int a = n.R(3), b = n.R(10), c = n.R(2), d = n.R(10);
  // The count is of the offense's inside shooters. With one of them, draws of a = 2, b = 4 and c =
  // 1 fail the first part but pass the second.
  if (insidePlayers >= a || (b <= 7 && insidePlayers >= c) || (d <= 5 && insidePlayers >= 1)) {
    const int cut = n.R(10);
    // A miss is cut off on draws up to 8, a made shot only on 1, so the story mostly fits the
    // result.
    if (IsMissed(result) && cut <= 8) f.DriveCutOff = 1;
    if (IsMade(result) && cut == 1) f.DriveCutOff = 1;
  }
  if (f.DriveContact == 1 || f.ShooterAloneOnBreak == 1 || f.DefenderFell == 1) f.DriveCutOff = 0;

  if (f.DriveCutOff == 1) {
    // The lines that follow are about the defender, so the shot line has to name the shooter
    // again.
    f.NameShooterNext = 1;
    // The position is kept, not just the name, so that the remark below rates the same man who cut
    // the drive off. With ratingDraw 1 he needs an inside rating of 9.
    const int position = ChooseDefender(n);
    const std::string_view x = DefenderNameAt(n, position);
    const int form = n.R(10);
    if (form == 1) n.Open(x, ' ', n.Phrase(118));
    else if (form == 2) n.Open(n.Phrase(119), ' ', x);
    else if (form <= 4) n.Open(x, " cuts him off");
    else n.Open("cut off by ", x);

    const int tough = n.R(2), ratingDraw = n.R(2);
    if (tough == 1 && DefenseInsideAt(n, position) >= 8 + ratingDraw) {
      const int r = n.R(10);
      if (r == 1) n.Open(x, " is tough to drive on");
      else if (r == 2) n.Open("it's tough to drive on ", x);
      else if (r == 3) n.Open("it's not easy to drive on ", x);
      else if (r == 4) n.Open("he's a presence in the middle");
      else if (r == 5) n.Open(x, " is strong inside");
      else n.Open(x, " is tough inside");
      f.NameShooterNext = 1;
    }
  }

  // The weak-defense remark names the team; its defender is chosen afresh every time.
  const int weakPosition = ChooseDefender(n);
  // The chosen man must rate below the draw, and positions 5 and 4 must both be under 7. With a
  // draw of 5, a chosen 4 and big men at 6 and 5 the remark passes; a 7 at center stops it.
  if (f.DriveCutOff == 0 && f.DriveContact == 0 && f.DefenderFell == 0 && f.ShooterAloneOnBreak == 0) {
    const int weak = n.R(2), ratingDraw = n.R(6);
    if (weak == 1 && DefenseInsideAt(n, weakPosition) < ratingDraw && DefenseInsideAt(n, 5) < 7 &&
        DefenseInsideAt(n, 4) < 7) {
      f.NameShooterNext = 1;
      const std::string& team = g.Side(g.DefenseSide).NarrationTeamNames;
      const int r = n.R(10);
      if (r <= 2) n.Open(team, " is easy to drive on");
      else if (r <= 4) n.Open(team, " has weak inside defense");
      else if (r <= 6) n.Open("it's easy to drive on ", team);
      else n.Open(team, " is weak inside");
    }
  }
}

// The ball goes to the basket after the current line, whatever was marked before.
void BallToBasket(NarrationContext& n) {
  n.flags.BasketBallPositionMarked = 1;
  n.lines.BallPosition(n.Count() + 1) = 6;
}

// Steps 13 to 15: the shot line.
void ShotLine(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const PlayerRecord& record = n.Shooter();
  const std::string& s = p.BallHandlerName;

  // One line is opened here and each later Set rewrites it, so the order of the steps is their
  // priority: the last one that applies gives the wording. Reordering them changes what is told.
  n.Open();
  // A cut-off drive ends as a jumper. It returns before LayupNarrated is set and before
  // MarkBasket. The pull-up leaves a flag that MadeDrive uses to join shot and result.
  if (f.DriveCutOff == 1) {
    const int form = n.R(10);
    if (form == 1) n.Set(s, " with the short jumper");
    else if (form == 2) n.Set(s, " shoots");
    else if (form == 3) n.Set(s, " puts it up");
    else if (form == 4) n.Set(s, " shoots a short jumper");
    else if (form == 5) n.Set(s, " settles for a short jumper");
    else if (form <= 7) {
      n.Set(s, " pulls up and shoots");
      f.PullUpShotNarrated = 1;
    } else {
      n.Set(s, " with the short jump shot");
    }
    const int settles = n.R(10);
    if (settles == 1) n.Set(s, ' ', n.Phrase(224));
    return;
  }

  // Starts as a layup. The two runner steps clear the flag, and the made-shot step may set it
  // again. MadeDrive and MissedDrive choose their wording by its final value.
  p.LayupNarrated = 1;
  n.Set(n.Phrase(47));
  const int withLayup = n.R(3);
  if (withLayup == 1 || f.NameShooterNext == 1 || f.DefenderFell == 1 || f.DriveContact == 1)
    n.Set(s, ' ', n.Phrase(138));

  const int runner = n.R(50);
  if (runner == 1 && f.DriveContact != 1) {
    n.Set(n.Phrase(67));
    p.LayupNarrated = 0;
    BallToBasket(n);
  }

  const int reverse = n.R(3);
  if (reverse == 1 && f.DefenderFell != 1) {
    n.Set(n.Phrase(108), "!");
    BallToBasket(n);
  }

  const int layup = n.R(3);
  // A blocked shot that wasn't cut off always passes through DescribeLayup, which fills the line
  // already open.
  if (layup == 1 || p.ShotBlocked) n.Run(&NarrationRoutines::DescribeLayup);

  // A runner for smaller players: with heightDraw 3 the height must be below 75. It needs a drive
  // without contact and a defender still on his feet.
  const int shortRunner = n.R(20), heightDraw = n.R(9);
  if (shortRunner == 1 && f.DriveContact != 1 && f.DefenderFell != 1 &&
      NarrationContext::Height(record) < 72 + heightDraw) {
    n.Set("shoots the runner");
    p.RunnerShotNarrated = 1;
    if (f.NameShooterNext == 1) n.Set(s, " shoots the runner");
    BallToBasket(n);
    p.LayupNarrated = 0;
  }

  // The player's favourite shot.
  const int favoriteDraw = n.R(3);
  const std::string_view favorite = FavoriteShotIfChosen(record, 4, favoriteDraw == 1);
  // A favourite of three characters or fewer counts as none. When used, it replaces the layup or
  // runner wording, and LayupNarrated keeps its value from the steps above.
  if (MoreCharsThan(favorite, 3) && f.DefenderFell != 1) {
    const int form = n.R(10);
    if (form <= 3) n.Set(favorite);
    else if (form == 4) n.Set(s, " with a ", favorite);
    else if (form == 5) n.Set(s, " with the ", favorite);
    else n.Set(s, " shoots a ", favorite);
    f.ShotTypeText = favorite;
  }

  // Made drives are mostly told as layups.
  if (IsMade(g.ResultCode)) {
    const int told = n.R(3);
    if (told <= 2) {
      n.Set(n.Phrase(47));
      p.LayupNarrated = 1;
    }
    const int named = n.R(10);
    // The shooter is named when the lines before spoke of someone else, and also when this is the
    // first line, since nobody has been named yet.
    if (named == 1 || f.NameShooterNext == 1 || f.DefenderFell == 1 || f.DriveContact == 1 || n.Count() == 1) {
      n.Set(s, ' ', n.Phrase(138));
      p.LayupNarrated = 1;
    }
    // Comes last so that it wins over the other wordings of a made drive.
    if (f.DefenderFell == 1 || f.ShooterAloneOnBreak == 1) {
      const int easy = n.R(10);
      if (easy <= 3) n.Set("easy layup for ", s);
      else n.Set(s, " with the easy layup");
    }
  }
  n.MarkBasket();
}

// Step 2 of the results: a player on the floor, with a rare block told on the way.
void FloorContact(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const std::string& s = p.BallHandlerName;
  const std::string& d = p.DefenderName;
  const std::string& b = p.BlockerName;
  const GameCode& result = g.ResultCode;

  // Without a foul a fall is rare, one value of twenty. This branch returns either way, so the
  // fouled case below never mixes with its "no call" lines.
  if (result == "G" || result == "M") {
    const int floor = n.R(20);
    if (floor != 1) return;
    if (result.starts_with("M") && p.ShotBlocked) {
      // Follows the wording that ends up on the line. If piece and rejection are both 1, the text
      // is the rejection and the value goes back to 1.
      std::int16_t& clean = p.CleanBlock[0];
      f.BlockNarrated = 1;
      n.Open(n.Phrase(4), ' ', b, "!");
      clean = 1;
      const int piece = n.R(10);
      if (piece == 1) {
        n.Set(b, " got a piece of it!");
        clean = 0;
      }
      const int rejection = n.R(10);
      if (rejection == 1) {
        n.Set(b, " with the rejection!");
        clean = 1;
      }
      const int finger = n.R(10);
      if (finger == 1) {
        n.Set(b, " got a finger on it!");
        clean = 0;
      }
      if (n.GameStatsShown())
        n.AddFigure(n.Player(g.DefenseSide, Slot(p.BlockerSlot)).Stats[2].Blocks + 1LL);
      n.Event(22);
      n.SpeechCode(22);
      n.Spoken(b, " blocked the shot by ", s);
    }
    const int form = n.R(10);
    if (form <= 3) n.Open(s, ' ', n.Phrase(164));
    else if (form == 4) n.Open(s, " goes down");
    else if (form == 5) n.Open(s, " goes down hard");
    else if (form == 6) n.Open(s, " hits the floor hard");
    else {
      n.Open(d, ' ', n.Phrase(164));
      if (p.ShotBlocked) n.Set(s, ' ', n.Phrase(164));
    }
    f.KnockedDownNarrated = 1;
    const int call = n.R(10);
    if (call == 1) n.Open("no call");
    else if (call <= 3) n.Open("no foul called");
    else n.Open(n.Phrase(163));
    // DescribeDriveShot tests this at its end, so an uncalled fall leads to a reaction even on a
    // plain make or miss.
    p.ReactionToCallDue = 1;
    return;
  }

  if (IsFouled(result)) {
    const int floor = n.R(3);
    // Skipped when contact has been told, so the shooter isn't put on the floor on top of it.
    if (floor == 1 && f.DriveContact != 1 && g.Side(g.DefenseSide).QuickFoulChoices == 0) {
      n.Open(s, ' ', n.Phrase(164));
      const int defender = n.R(10);
      if (defender == 1) n.Set(d, ' ', n.Phrase(164));
      f.KnockedDownNarrated = 1;
    }
  }
}

// Step 3 of the results: the made drive.
void MadeDrive(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const std::string& s = p.BallHandlerName;

  const int quiet = n.R(10);
  // A layup past a fallen defender mostly gets no result line: a quiet draw of 5 skips this block,
  // and the points below then go on the shot line itself.
  if (!(quiet <= 8 && p.LayupNarrated == 1 && f.DefenderFell == 1)) {
    const int r = n.R(100);
    if (r <= 2) {
      const int center = OnCourt(n.s, g.DefenseSide, 5);
      // The center becomes the named blocker for this tip, replacing whatever BlockerName held.
      AssignText(p.BlockerName, RTrimPaddedView(n.Player(g.DefenseSide, center).ShortName));
      n.Open("tipped by ", p.BlockerName);
      const int blocked = n.R(3);
      if (blocked == 1) n.Set(n.Phrase(4), ' ', p.BlockerName);
      // With a foul the basket simply goes in. Goaltending is told only without one, and it needs
      // the empty line opened just before it.
      if (g.ResultCode == "GF") {
        n.Open("but it went in!");
        n.Event(2);
      } else {
        const int wentIn = n.R(4);
        if (wentIn == 1) {
          n.Open("but it went in!");
        } else {
          n.Open();
          n.Run(&NarrationRoutines::DescribeGoaltending);
          f.GoaltendingNarrated = 1;
        }
      }
    } else if (r == 3) {
      n.Open(n.Phrase(156));
      n.Open(n.Phrase(45));
    } else if (r <= 29) {
      n.Open(n.Phrase(157));
    } else if (r <= 55) {
      n.Open(n.Phrase(43));
      n.Open(n.Phrase(45));
    } else {
      n.Open(n.Phrase(46));
      if (p.LayupNarrated == 1) n.Set("good");
      const int pullUp = n.R(2);
      if (pullUp == 1 && f.PullUpShotNarrated == 1 && g.ResultCode == "G") {
        // Drops the result line just opened, so that Set rewrites the shot line and one line tells
        // both the pull-up and the basket.
        g.Lines.TakeBackLine();
        const int form = n.R(10);
        if (form <= 2) n.Set(s, " pulls up and nails it");
        else if (form <= 4) n.Set(s, " pulls up and drains it");
        else n.Set(s, " pulls up and hits");
        const int drains = n.R(10);
        if (drains == 1) n.Set(s, ' ', n.Phrase(225));
      }
    }
  }

  // The scoring line: the last result line, or the shot line.
  if (!n.Line().ends_with(')')) n.AddGamePoints(2);
  // Placed after the rewriting above, when it is settled which line carries the basket.
  n.Event(2);
  n.Speak(2);

  const int joke = n.R(500), ratingDraw = n.R(4);
  const PlayerRecord& defender = n.Player(g.DefenseSide, Slot(p.DefenderSlot));
  // Beyond the very rare draw, the defender must be poor outside: a rating of 2 passes against a
  // ratingDraw of 3, a rating of 3 does not.
  if (joke == 1 && g.ResultCode == "G" && defender.DefenseOutsideRating < ratingDraw && f.DefenderFell == 0) {
    n.Open(RTrimPaddedView(defender.ShortName), " could be defensive..");
    n.Open("player of the year..");
    n.Open("if everyone else dies!");
  }
}

// Step 4 of the results: the missed drive. Stop when a rim event ends the narration.
Ending MissedDrive(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const std::string& s = p.BallHandlerName;

  if (DescribeRimEvent(n)) return Ending::Stop;

  // Both DescribeBlockedShot and the miss wording write on this line. A block returns early, yet
  // with GoOn, so a foul on the shot is still told.
  n.Open();
  if (p.ShotBlocked) {
    DescribeBlockedShot(n.s);
    return Ending::GoOn;  // no good-defense remark after a block
  }

  if (DescribeMissAndAirBall(n)) {
    const int tired = n.R(59);
    const GamePlayer& shooter = g.Player(g.OffenseSide, Slot(p.BallHandlerSlot));
    // With a tired draw of 30 the remark needs an energy of 50 or less, so a worn-out shooter gets
    // it more often.
    if (Rules(n.s).FatiguePenalties == 1 && shooter.PlayerEnergy <= 20 + tired) n.Open(n.Phrase(154));
  }

  const int blown = n.R(3);
  // Only for an unfouled layup that wasn't cut off. The last line is taken back, and the one
  // before it now tells the blown layup.
  if (g.ResultCode == "M" && f.DriveCutOff == 0 && p.LayupNarrated == 1 && blown == 1) {
    g.Lines.TakeBackLine();
    n.Set(s, ' ', n.Phrase(120));
  }

  if (p.RunnerShotNarrated == 1) {
    const int entry = n.R(10);
    n.Set(n.MissPhrase(entry));
  }

  // Comes after TakeBackLine and the runner's wording, once the line count and text are settled.
  n.Event(220);
  n.Speak(220);

  if (g.ResultCode == "M") {
    const int chance = n.R(5), ratingDraw = n.R(4);
    const PlayerRecord& defender = n.Player(g.DefenseSide, Slot(p.DefenderSlot));
    // Needs an outside rating of 8 when ratingDraw is 2, so only good defenders are praised, and
    // only on a miss without a foul.
    if (chance == 1 && defender.DefenseOutsideRating >= 6 + ratingDraw) {
      const std::string& d = p.DefenderName;
      const int r = n.R(7);
      if (r == 1) n.Open(d, " with the good defense");
      else if (r == 2) n.Open("strong defense by ", d);
      else if (r == 3) n.Open("tough defense by ", d);
      else if (r == 4) n.Open(d, " with the strong defense");
      else if (r == 5) n.Open(d, " with the tough defense");
      else n.Open("nice defense by ", d);
    }
  }
  return Ending::GoOn;
}

// The steps after the shot line of a drive that is not a dunk.
Ending Results(NarrationContext& n) {
  // Both sounds are drawn while the shot line is still the last one, before FloorContact can open
  // more.
  const int squeak = n.R(3);
  if (squeak == 1) n.Sound(3);
  const int dribble = n.R(2);
  if (dribble == 1) n.Sound(6);

  // Falls and missing calls are told ahead of the result. A code that is neither made nor missed
  // gets no result line but still reaches the tail.
  FloorContact(n);
  if (IsMade(n.g.ResultCode)) {
    MadeDrive(n);
    return Ending::GoOn;
  }
  if (IsMissed(n.g.ResultCode)) return MissedDrive(n);
  return Ending::GoOn;
}

}  // namespace

void DescribeDriveShot(Session& s) {
  NarrationContext n(s);
  PlayState& p = n.play;
  if (!n.LongStyle()) {
    ShortNarration(n);
    return;
  }
  const GameCode& result = s.game.ResultCode;

  p.DunkShot = false;
  p.DunkShot = DecideDunk(n);
  // The dunk path skips contact, cut-off and shot line altogether. Both paths share the tail below
  // unless Results stops.
  if (p.DunkShot) {
    DunkFinish(n);
  } else {
    Contact(n);
    CutOffAndDefense(n);
    ShotLine(n);
    if (Results(n) == Ending::Stop) return;
  }

  if (IsFouled(result)) DescribeShootingFoul(s);
  // A foul always brings a reaction. Otherwise it takes the rare draw below or a flag already set,
  // as FloorContact does. The flag is only raised here, never cleared.
  if (IsFouled(result)) p.ReactionToCallDue = 1;
  const int reaction = n.R(50);
  if (reaction == 1) p.ReactionToCallDue = 1;
  if (p.ReactionToCallDue == 1) n.Run(&NarrationRoutines::DescribeReactionToCall);
}

}  // namespace zo
