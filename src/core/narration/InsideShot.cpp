// The shot close to the basket: the moves before it, the dunk decision, the post and layup
// paths, the result, the dunk's finish and the remarks every path shares.
#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"
#include "narration/ShortShotNarration.h"
#include "narration/ShotRemarks.h"

namespace zo {

namespace {

// Stop makes DescribeInsideShot return at once, so the remarks in Tail are skipped; GoOn lets them
// follow.
enum class Ending { GoOn, Stop };


int GameHeight(const Game& g, int side, int slot) {
  // A slot outside 0 to 30 reads slot 0 instead of indexing past the roster, so a missing defender
  // still yields a height to compare.
  if (slot < 0 || slot > 30) slot = 0;
  return g.Player(side, slot).PlayerHeights;
}

void ShortNarration(NarrationContext& n) {
  DescribeShortShot(n, {" scores from inside", " misses from inside", " blocks inside shot by ", false, false});
}

// A: whether a pump fake is told; B: an early spin move; C: the pump fake; D: an uncalled
// travel.
void FakesAndMoves(NarrationContext& n) {
  Game& g = n.g;
  NarrationPlayFlags& f = n.flags;
  const std::string& shooter = n.play.BallHandlerName;
  const bool lob = n.play.LobPlay == 1;

  f.PumpFakeNarrated = 0;
  // A fouled shot has a fake on one draw of R(3), other results on one of R(20). Draws are mostly
  // taken before the conditions that use them, so moving one behind a short-circuit test would
  // shift the random numbers that follow.
  const int fakeDraw = g.ResultCode == "MF" || g.ResultCode == "GF" ? n.R(3) : n.R(20);
  if (fakeDraw == 1) f.PumpFakeNarrated = 1;
  if (lob) f.PumpFakeNarrated = 0;

  const int spin = n.R(250);
  const int turnoverSpin = n.R(20);
  // The spin needs a line already told, hence the count of two, and an early moment in the
  // possession. A turnover gets a second, likelier chance through turnoverSpin.
  if ((spin == 1 || (turnoverSpin == 1 && g.ResultCode == "TO")) && g.PlayKind == "INSIDE" && n.Count() >= 2 &&
      !lob && g.ShotClock > 20)
    n.Run(&NarrationRoutines::DescribeSpinMove);

  if (f.PumpFakeNarrated == 1) {
    n.Open(n.Phrase(106));
    if (n.Count() == 1) n.Set(shooter, " pump fakes");
    const int again = n.R(50);
    if (again == 1) {
      const int r = n.R(10);
      n.Open(r == 1 ? "double pumps" : r == 2 ? "head fakes again" : "pumps again");
    }
    if (f.NameShooterNext == 1) n.Prefix(shooter);
  }

  const int travel = n.R(10);
  const int travelChance = n.R(50);
  // The travel goes uncalled, so a play that ends in a turnover is left out. The wording has no
  // subject either, which is why it waits until the shooter needs no naming. A told pump fake
  // replaces the rare travelChance draw, but the first draw must still hit.
  if (travel == 1 && g.ResultCode != "TO" && (travelChance == 1 || f.PumpFakeNarrated == 1) && !lob &&
      f.NameShooterNext == 0) {
    n.Open("shuffles his feet");
    const int upAndDown = n.R(5);
    if (upAndDown == 1) n.Set("up and down");
    const int traveled = n.R(5);
    if (traveled == 1) n.Set(n.Phrase(72));
    n.Open("no call");
    const int again = n.R(10);
    if (again == 1) n.Open("shuffles again, no call!");
  }
}

// E: the dunk decision.
bool DecideDunk(NarrationContext& n) {
  const Game& g = n.g;
  const PlayerRecord& shooter = n.Shooter();
  const int dunk = shooter.DunkRating;
  // Three separate chances and the lob can raise the flag; the miss and college tests after them
  // can only clear it. That order matters: a lob that ends in a miss, or is played by a college
  // team, can still lose its dunk.
  bool dunkShot = false;

  const int a1 = n.R(10), a2 = n.R(10), a3 = n.R(10);
  // The rating must beat both draws. With a rating of 8, draws of 7 and 5 pass and a draw of 8
  // fails; a rating of 1 cannot pass, since draws start at 1.
  if (dunk > a1 && dunk > a2 && a3 <= 3) dunkShot = true;

  const int b1 = n.R(30), b2 = n.R(7), b3 = n.R(7), b4 = n.R(10);
  // Later seasons pass more often: 1985 needs b1 of 15 or less. The rating must exceed 3 plus each
  // draw, so 4 is too low and 8 passes when b2 and b3 are both 4 or less.
  if (shooter.SeasonYear >= 1970 + b1 && dunk > 3 + b2 && dunk > 3 + b3 && b4 <= 3) dunkShot = true;

  const int c1 = n.R(40), c2 = n.R(30), c3 = n.R(7), c4 = n.R(7), c5 = n.R(10);
  // This extra try favours a low inside percentage: 30 passes when c1 is 31 or more, while 40 or
  // higher cannot pass.
  if (shooter.RealInsidePct < c1 && shooter.SeasonYear >= 1970 + c2 && dunk > 3 + c3 && dunk > 3 + c4 && c5 <= 3)
    dunkShot = true;

  const int lobDraw = n.R(10);
  if (n.play.LobPlay == 1 && lobDraw <= 9) dunkShot = true;

  if (IsMissed(g.ResultCode)) {
    const int missDraw = n.R(100);
    // Most missed shots are told as something other than a dunk: M loses the flag on draws up to
    // 90, MF on draws up to 94.
    if ((g.ResultCode == "M" && missDraw <= 90) || (g.ResultCode == "MF" && missDraw < 95)) dunkShot = false;
  }

  const TeamRecord& team = SideTeam(n.s, g.OffenseSide);
  if (team.TeamType == "C") {
    const int collegeDraw = n.R(2);
    if (collegeDraw == 1) dunkShot = false;
    // Both end years are included, and no draw can bring the dunk back for these college seasons.
    if (team.SeasonYear >= 1967 && team.SeasonYear <= 1976) dunkShot = false;
  }
  return dunkShot;
}

// F: the post path.
void PostPath(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const PlayerRecord& record = n.Shooter();
  const std::string& shooter = p.BallHandlerName;
  const int height = NarrationContext::Height(record);
  const bool lob = p.LobPlay == 1;

  f.SwishShot = 0;
  const int swish1 = n.R(9), swish2 = n.R(10);
  // A rating of 6 passes the first test when swish1 is 5 or less. The later R(3) draw can set the
  // flag whatever the rating; a power move below or a result not starting with G clears it again.
  if (record.InsideRating > swish1 && swish2 <= 8) f.SwishShot = 1;
  const int swish3 = n.R(3);
  if (swish3 == 1) f.SwishShot = 1;

  f.PostUpNarrated = 0;
  const int postUp = n.R(3);
  // The shooter may give up three units of height at most: 77 against 80 passes, 76 does not.
  // Another move, remark or fake already told rules the post up out, so the lines do not pile up.
  if (postUp == 1 && g.PlayKind == "INSIDE" && f.PickAndRollNarrated == 0 && !lob && f.CoverageRemarkMade == 0 &&
      GameHeight(g, g.OffenseSide, p.BallHandlerSlot) + 3 >= GameHeight(g, g.DefenseSide, p.DefenderSlot) &&
      f.PumpFakeNarrated == 0) {
    f.PostUpNarrated = 1;
    n.Open(n.PhraseRTrimmed(30), ' ', p.DefenderName);
    // Set replaces the line just opened, which swaps a long phrase for a short fixed one.
    if (MoreCharsThan(n.Line(), 40)) n.Set("he's posting up ", p.DefenderName);
    const int fake = n.R(3);
    if (fake == 1) {
      n.Open(n.Phrase(106));
      if (f.NameShooterNext == 1) n.Set(shooter, " pump fakes");
      f.PumpFakeNarrated = 1;
    }
  }

  n.Open(n.Phrase(70));
  if (f.NameShooterNext == 1 || n.Count() == 1) n.Prefix(shooter);
  const int withShot = n.R(2);
  if (withShot == 1) {
    n.Set(shooter, ' ', n.Phrase(136));
    // The wording with the shooter's name stays when there is an assister or fewer than three
    // lines; otherwise the plain phrase is put back, as he has most likely been told already.
    if (p.AssisterSlot == 0 && n.Count() >= 3) {
      n.Set(n.Phrase(70));
      if (f.NameShooterNext == 1 || n.Count() == 1) n.Prefix(shooter);
    }
  }

  const int turnaround = n.R(10);
  if (turnaround == 1 && f.PumpFakeNarrated != 1 && g.GameClock > 300 && !lob) {
    const int tall = n.R(5), backsIn = n.R(4);
    // The height must exceed 77 plus the draw: 80 passes for tall of 1 or 2 and fails at 3.
    if (height > 77 + tall && backsIn == 1) {
      if (f.NameShooterNext == 0) n.Set("backs in");
      else n.Set(shooter, " backs in");
      // The name has just been told, so the turnaround wording goes without it. The new line keeps
      // "backs in" from being overwritten by the next Set.
      f.NameShooterNext = 0;
      n.Open();
    }
    const int r = n.R(10);
    if (f.NameShooterNext == 1) n.Set(shooter, r <= 3 ? " with a turnaround jump shot" : " with a turnaround jumper");
    else n.Set(r <= 3 ? "turnaround jump shot" : "turnaround jumper");
    // The check of spoken lines reads this text when a line names nobody, building words such as "
    // scores on a turn around jump shot".
    f.ShotTypeText = "turn around jump shot";
  }

  const int hookHeight = n.R(6), hook = n.R(10);
  if (height >= 79 + hookHeight && f.NameShooterNext == 0 && hook == 1) {
    static constexpr const char* kHooks[6] = {"jump hook", "tosses it up", "one handed jump hook", "throws it up",
                                              "tosses it at the hoop", "flips it up"};
    const int r = n.R(10);
    // Draws 1 to 5 pick the first five entries and every higher draw the last, so "flips it up"
    // comes up most. The index relies on draws starting at 1.
    n.Set(kHooks[r <= 5 ? r - 1 : 5]);
  }

  const int runner = n.R(20);
  // Like the hook above, this replaces the current line, so the last wording chosen is the one
  // that stays.
  if (runner == 1 && f.NameShooterNext == 0 && g.PlayKind != "OFFREB") n.Set(n.Phrase(67));

  n.MarkBasket();

  // The player's favourite shot.
  const int favoriteDraw = n.R(3);
  const std::string_view favorite = FavoriteShotIfChosen(record, 1, favoriteDraw == 1);
  // A text of three characters or fewer counts as no favourite and leaves the earlier wording in
  // place.
  if (MoreCharsThan(favorite, 3)) {
    const int r = n.R(10);
    if (r <= 3) n.Set(favorite);
    else if (r == 4) n.Set(shooter, " with a ", favorite);
    else if (r == 5) n.Set(shooter, " with the ", favorite);
    else n.Set(shooter, " shoots a ", favorite);
    f.ShotTypeText = favorite;
    n.MarkBasket();
  }

  if (lob) {
    const int r = n.R(10);
    n.Set(r <= 3 ? "puts it up" : "shoots");
    n.MarkBasket();
  }

  // One draw may allow the power move, then each test can only take it away. PostUpNarrated was
  // cleared at the top of this path, so the move needs a post up told in this same call. By
  // height, 76 passes only when small is 1, and 79 or more passes for every draw.
  bool power = false;
  const int powerDraw = IsMade(g.ResultCode) ? n.R(3) : IsMissed(g.ResultCode) ? n.R(5) : n.R(10);
  if (powerDraw == 1) power = true;
  const int weak = n.R(2), weakRating = n.R(6);
  if (weak == 1 && record.InsideRating < 3 + weakRating) power = false;
  const int small = n.R(4);
  if (height <= 74 + small) power = false;
  if (f.PostUpNarrated == 0) power = false;
  if (lob) power = false;
  if (power) {
    f.SwishShot = 0;
    const int r = n.R(10);
    if (r <= 3) {
      n.Set(shooter, " with a ", n.Phrase(88));
    } else if (r == 4) {
      const int r2 = n.R(10);
      if (r2 == 1) n.Set(shooter, " powers to the basket");
      else if (r2 <= 5) n.Set(shooter, ' ', n.Phrase(223));
      else n.Set(shooter, " powers to the hoop");
    } else {
      n.Set(n.Phrase(88), " by ", shooter);
    }
    const int r3 = n.R(10);
    n.Open(r3 <= 2 ? "puts it up" : r3 == 3 ? "up with the shot" : "shoots");
    n.MarkBasket();
  }
}

// G: the layup path.
void LayupPath(NarrationContext& n) {
  const Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const std::string& shooter = p.BallHandlerName;

  f.SwishShot = 0;
  // The check of spoken lines reads this flag and says "lay up" when it has to reword a line that
  // names nobody.
  p.LayupNarrated = 1;
  n.Open(n.Phrase(47));
  if (f.NameShooterNext == 1 || n.Count() == 1) n.Prefix(shooter);

  const int withLayup = n.R(4);
  if (withLayup == 1) {
    n.Set(shooter, ' ', n.Phrase(138));
    if (p.AssisterSlot == 0 && n.Count() >= 3) {
      n.Set(n.Phrase(47));
      if (f.NameShooterNext == 1) n.Prefix(shooter);
    }
  }

  const int layupDraw = n.R(3);
  // A blocked shot gets the layup description whatever the draw; other shots need layupDraw to be
  // 1.
  if (p.ShotBlocked || layupDraw == 1) n.Run(&NarrationRoutines::DescribeLayup);

  bool strong = false;
  const int strongDraw = IsMade(g.ResultCode) ? n.R(3) : IsMissed(g.ResultCode) ? n.R(8) : n.R(25);
  if (strongDraw == 1) strong = true;
  const int small = n.R(5);
  // A height of 78 passes when small is 3 or less; 80 passes for every draw.
  if (NarrationContext::Height(n.Shooter()) < 75 + small) strong = false;
  if (p.LobPlay == 1) strong = false;
  if (f.NameShooterNext == 0) strong = false;
  if (strong) n.Set(n.Phrase(88));
}

// H5: a made shot tipped by the defense's center on its way in.
void TippedMake(NarrationContext& n) {
  // The caller has already opened the line that the first Set fills. Each way out adds the two
  // points itself, so a new branch must do the same.
  Game& g = n.g;
  PlayState& p = n.play;
  const int center = OnCourt(n.s, g.DefenseSide, 5);
  // The tipper is stored in the shared play state, replacing whatever name was there, although the
  // shot is not scored as a block.
  AssignText(p.BlockerName, RTrimPaddedView(n.Player(g.DefenseSide, center).ShortName));
  n.Set("tipped by ", p.BlockerName);
  // The fouled shot leaves early, so the goaltending and rebound variants below are told only for
  // makes without this code.
  if (g.ResultCode == "GF") {
    n.Open("but it went in!");
    n.AddGamePoints(2);
    n.Event(2);
    n.Speak(2);
    return;
  }
  const int r = n.R(100);
  if (r == 1) {
    n.Set("off the rim");
    const int a = n.R(2);
    // The rebounder is usually position 4 or 5. When b is 1 the position is drawn again from 3 to
    // 5, so c of 1 gives position 3.
    int position = 3 + a;
    const int b = n.R(4);
    if (b == 1) {
      const int c = n.R(3);
      position = 2 + c;
    }
    const int rebounder = OnCourt(n.s, g.DefenseSide, position);
    n.Open("rebounded by ", TrimPaddedView(n.Player(g.DefenseSide, rebounder).ShortName));
    // The side is switched for the line about the defender and must be switched back before the
    // shooter's line, or later lines would carry the wrong side.
    n.Side(g.DefenseSide);
    n.Open("but he knocked it in!");
    n.AddGamePoints(2);
    n.Side(g.OffenseSide);
    n.Open(p.BallHandlerName, " will take it!");
  } else if (r <= 20) {
    n.Open("but it went in!");
    n.AddGamePoints(2);
  } else {
    n.Open();
    n.Run(&NarrationRoutines::DescribeGoaltending);
    n.AddGamePoints(2);
    n.flags.GoaltendingNarrated = 1;
  }
}

// H6: the miss, when neither the rim nor a block has told it.
void PlainMiss(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  const PlayerRecord& shooter = n.Shooter();
  const int r = n.R(10);
  if (r == 1) {
    n.Set(n.Phrase(44));
    const int high = n.R(50);
    if (high == 1) n.Set(n.Phrase(29));
  } else if (r <= 3) {
    const int variant = ChoosePhraseVariant(n.s.rng(), Setup(n.s).PhraseVariety);
    n.Set(n.MissPhrase(variant));
  } else if (r == 4) {
    n.Set(n.Phrase(156));
    n.Open(n.Phrase(64));
  } else if (r == 5) {
    n.Set(n.Phrase(66));
  } else if (r == 6) {
    n.Set(n.Phrase(43));
    const int entry = n.R(10);
    n.Open(n.MissPhrase(entry));
  } else {
    n.Set(n.Phrase(63));
  }

  const int brick = n.R(5), brickChance = n.R(10);
  // Only ratings below 5 can get this wording: a rating of 3 needs brick of 4 or 5. It replaces
  // the miss chosen above, and the rare air ball replaces both.
  if (shooter.InsideRating < brick && brickChance == 1) n.Set(n.Phrase(53));
  const int airBall = n.R(1000);
  if (airBall == 1) {
    n.Set(n.Phrase(38));
    MarkAirBall(n.s);
  }
  // Event and speech come after the last replacement, when the wording of the miss is final. Code
  // 220 is the one the check of spoken lines rewords as a miss.
  n.Event(220);
  n.Speak(220);

  if (g.ResultCode == "M") {
    const int a = n.R(5), b = n.R(4);
    const PlayerRecord& defender = n.Player(g.DefenseSide, p.DefenderSlot);
    // The praise needs a rating of at least 7, and 10 passes for every value of b. A miss with a
    // foul is left out by the test for "M".
    if (a == 1 && defender.DefenseInsideRating >= 6 + b) {
      const std::string& d = p.DefenderName;
      const int line = n.R(10);
      if (line == 1) n.Open(d, " with the good defense");
      else if (line == 2) n.Open("strong defense by ", d);
      else if (line == 3) n.Open("tough defense by ", d);
      else if (line == 4) n.Open(d, " with the strong defense");
      else if (line == 5) n.Open(d, " with the tough defense");
      else if (line <= 7) n.Open("nice defense by ", d);
      else n.Open(d, ' ', n.Phrase(229));
    }
  }
}

// H: the finish and result of a shot that is not a dunk.
Ending NonDunkFinish(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  if (!g.ResultCode.starts_with("G")) n.flags.SwishShot = 0;
  n.MarkBasket();
  n.Run(&NarrationRoutines::DescribeToughShot);
  // Less than one unit left after the play counts as the buzzer: clock 12 with play time 12
  // qualifies, play time 11 does not.
  if (g.GameClock - g.PlayTime < 1) n.Run(&NarrationRoutines::DescribeBuzzerBeater);

  // TippedMake and PlainMiss begin with Set, so this fresh line keeps them from overwriting the
  // shot's own description.
  n.Open();
  if (IsMade(g.ResultCode)) {
    const int tip = n.R(100);
    if (tip == 1) {
      TippedMake(n);
    } else {
      n.Run(&NarrationRoutines::DescribeMadeShot);
      if (p.ShotAlreadyNarrated == 1) return Ending::Stop;
    }
  }
  if (IsMissed(g.ResultCode)) {
    // A true answer means the rim event has told the outcome, so both the plain miss and the
    // shared tail are skipped.
    if (DescribeRimEvent(n)) return Ending::Stop;
    if (!p.ShotBlocked) PlainMiss(n);
    else DescribeBlockedShot(n.s);
  }

  const int sportsmanship = n.R(5), beg = n.R(20);
  // A rating of 6 or more never begs; a rating of 2 can when sportsmanship is 2 or higher.
  if (g.ResultCode == "M" && n.Shooter().SportsmanshipRating <= sportsmanship && beg == 1) {
    n.Open();
    n.Run(&NarrationRoutines::DescribeBeggingForCall);
  }
  return Ending::GoOn;
}

// I: the dunk.
Ending DunkPath(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const std::string& shooter = p.BallHandlerName;

  CountMadeDunkOnce(n);

  const int move = n.R(25);
  // These wordings carry no name, so they are used only when the shooter need not be named next.
  if (move == 1 && p.LobPlay != 1 && f.NameShooterNext == 0) {
    const int r = n.R(10);
    if (r <= 2) {
      n.Open("spin move");
      // A spin move told earlier in the play is not repeated; the line becomes a power move
      // instead.
      if (f.SpinMoveNarrated == 1) n.Set("power move");
      f.SpinMoveNarrated = 1;
    } else if (r <= 4) {
      n.Open("power move");
    } else if (r <= 6) {
      n.Run(&NarrationRoutines::DescribeSpinMove);
    } else {
      n.Open("drop step to the basket");
    }
  }

  n.Run(&NarrationRoutines::DescribeDunk);
  n.Sound(8);

  if (IsMissed(g.ResultCode)) {
    if (DescribeRimEvent(n)) return Ending::Stop;
    n.Run(&NarrationRoutines::DescribeMissedDunk);
    n.Speak(220);
  } else if (IsMade(g.ResultCode)) {
    n.Event(2);
    n.Speak(2);
  }

  if (IsMade(g.ResultCode)) {
    n.AddGamePoints(2);
    const int a = n.R(5), b = n.R(6), c = n.R(5), d = n.R(10);
    const PlayerRecord& record = n.Shooter();
    const PlayerRecord& defender = n.Player(g.DefenseSide, p.DefenderSlot);
    // The strong remarks need an unfouled dunk and a rating of at least 5, rising to 10 with b. A
    // defender rated 8 fits when c is 3 or more, or when d is 1.
    const bool posterize = a == 1 && p.DunkShot && g.ResultCode == "G" && record.DunkRating >= 4 + b &&
                           (d == 1 || defender.DefenseInsideRating <= 5 + c) && MoreCharsThan(p.DefenderName, 5) &&
                           (g.PlayKind == "INSIDE" || g.PlayKind == "DRIVE");
    if (posterize) {
      const int face = n.R(3);
      if (p.DefenderSlot > 0 && face == 1) {
        const int r = n.R(10);
        n.Open(r <= 3 ? "in the face of " : "he posterized ", p.DefenderName, "!");
      }
      const int crowd = n.R(3);
      const int offense = g.Side(g.OffenseSide).GameScores, defense = g.Side(g.DefenseSide).GameScores;
      // Side 2 must lead by at least 5, 6 or 7 points for crowd of 1, 2 or 3. With no defender in
      // the play the score does not matter.
      if ((g.OffenseSide == 2 && offense > defense + 3 + crowd) || p.DefenderSlot == 0) {
        const int r = n.R(10);
        if (r <= 3) n.Open("and this place is going crazy!");
        else if (r <= 5) n.Open("that brings the crowd to their feet!");
        else n.Open("that brings them to their feet!");
        const int bump = n.R(10);
        if (SideTeam(n.s, g.OffenseSide).SeasonYear >= 1980 && bump == 1) {
          const int position = n.R(5);
          const int mate = OnCourt(n.s, g.OffenseSide, position);
          // The drawn position may be the shooter's own, in which case no line is told.
          if (mate != p.BallHandlerSlot)
            n.Open("and ", shooter, " gets a chest bump from ", TrimPaddedView(n.Player(g.OffenseSide, mate).ShortName),
                   "!");
        }
      }
    }
  }
  return Ending::GoOn;
}

// J: the tail every path shares.
void Tail(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  const PlayerRecord& record = n.Shooter();
  // DunkShot stays set for a missed dunk, so the result has to be tested along with it.
  const bool madeDunk = g.ResultCode.starts_with("G") && p.DunkShot;

  if (madeDunk) {
    const int wow = n.R(3);
    if (wow == 1 && p.LobPlay == 1) {
      n.Open(n.Phrase(127));
      const int fullName = n.R(20);
      if (fullName == 1 && g.OffenseSide == 2) n.Set(FullName(record), "!");
    }
    const int backboard = n.R(10000);
    if (backboard == 1 && GameHeight(g, g.OffenseSide, p.BallHandlerSlot) > 79) {
      n.Open("he shattered the backboard!!!");
      n.Open("there will be a short delay");
      n.Open("..");
      n.Open("..");
      n.Open("it's fixed and everyone is rested");
      // Unlike the lines around it, this changes the players' condition and not just the story.
      RestAllPlayers(n.s, 6000);
    }
  }

  if (g.ResultCode.IsOneOf({"MF", "M3F", "GF", "G3F"})) DescribeShootingFoul(n.s);

  if (g.ResultCode.IsOneOf({"G", "GF", "G3F", "G3"})) DescribeAssisterMilestone(n);

  const int oldMan = n.R(10), dunkRating = n.R(4), age = n.R(4);
  // An age of 33 passes only when the age draw is 1, and 36 passes for each draw. The rating must
  // be at least 4 to 7 in the same way.
  if (oldMan == 1 && madeDunk && g.OffenseSide == 2 && record.DunkRating >= 3 + dunkRating &&
      record.Age >= 32 + age)
    n.Open("the old man can still throw it down!");

  if (g.ResultCode.IsOneOf({"MF", "GF", "G3F"})) p.ReactionToCallDue = 1;
  const int reaction = n.R(75);
  // The flag is only raised here, so a reaction made due earlier in the play is also told.
  if (reaction == 1) p.ReactionToCallDue = 1;
  if (p.ReactionToCallDue == 1) n.Run(&NarrationRoutines::DescribeReactionToCall);
}

}  // namespace

// Tells the whole shot in one pass: a short form that returns early, or fakes, the dunk decision,
// one of the paths and the shared tail.
void DescribeInsideShot(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;

  if (p.LobReceiverPosition > 0) MarkLobPlay(s);
  // The position is stored at the line count on entry, before the paths open lines of their own.
  g.Lines.BallPosition(n.Count()) = p.BallHandlerPosition;
  if (!n.LongStyle()) {
    ShortNarration(n);
    return;
  }

  FakesAndMoves(n);
  // The decision is kept in the play state because Tail and the check of spoken lines read it
  // after the paths have run.
  p.DunkShot = DecideDunk(n);
  if (p.DunkShot) {
    if (DunkPath(n) == Ending::Stop) return;
  } else {
    const int path = n.R(10);
    if (path <= 8) PostPath(n);
    else LayupPath(n);
    if (NonDunkFinish(n) == Ending::Stop) return;
  }
  Tail(n);
}

}  // namespace zo
