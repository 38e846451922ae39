// The three-point attempt: the shot line and its wordings, the remarks of the moment, the
// result and what follows it.
#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"
#include "narration/ShotRemarks.h"
#include "narration/ShortShotNarration.h"

namespace zo {

namespace {

// Narrates a three-point attempt. In short style one shared call tells everything; in long style
// ShotLine words the attempt, Remarks adds the situation, and a new line then carries the result.
// A made or missed shot can turn out to be fully told by its own describer, which ends the
// narration before the sound, foul and closing remarks. The steps share the current line and the
// play flags, so their order decides which wording stays.
bool IsMadeThree(const GameCode& r) { return r == "G3" || r == "G3F"; }
bool IsMissedThree(const GameCode& r) { return r == "M3" || r == "M3F"; }
// A fouled three is also a made or a missed one, so it passes through its result branch first and
// the foul is told after that.
bool IsFouledThree(const GameCode& r) { return r == "G3F" || r == "M3F"; }

int Slot(int slot) { return slot >= 0 && slot <= 30 ? slot : 0; }

// Threes made per attempt in the real season (never a division by zero).
double RealThreeRate(const PlayerRecord& p) {
  // The added attempt lowers the rate a little: 40 of 100 gives 40/101, about 0.396, and a player
  // without attempts gets 0.
  const StatLine& real = p.Stats[0];
  return static_cast<double>(real.ThreesMade) / (real.ThreesAttempted + 1);
}

void ShortNarration(NarrationContext& n) {
  DescribeShortShot(n, {" scores a three", " misses a three", " blocks three by ", true, true});
}

// Step 5: the very long three.
void DeepThree(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const std::string& shooter = p.BallHandlerName;
  const double rate = RealThreeRate(n.Shooter());

  const int deepDraw = n.R(10);
  if (deepDraw != 1 || p.ShotBlocked || p.HalfcourtHeave != 0) return;
  const float r = n.s.rng().Next();
  const int madeDraw = n.R(5), shooterDraw = n.R(5);
  // A plain miss qualifies at once. A plain make needs a one-in-five draw, or another one-in-five
  // draw and a good enough rate: with r at 0.5 the bar is 0.3535, which 0.396 clears. Fouled
  // threes match none of these tests.
  const bool deep = g.ResultCode == "M3" || (g.ResultCode == "G3" && madeDraw == 1) ||
                    (g.ResultCode == "G3" && shooterDraw == 1 && rate > 0.301 + 0.105 * r);
  if (!deep) return;

  f.DeepThreeNarrated = 1;
  const int form = n.R(10);
  if (form <= 2) n.Set(shooter, " with a very deep three");
  else if (form <= 4) n.Set(shooter, " fires from well beyond the arc");
  else if (form <= 6) n.Set(shooter, " with a deep three");
  else n.Set(shooter, ' ', n.Phrase(239));

  const int wayOutside = n.R(50);
  if (wayOutside == 1) n.Set(shooter, ' ', n.Phrase(210));

  const int wild = n.R(50), wildRate = n.R(3);
  // Only for plain misses, one in fifty, and then for a rate below 0.325 or one draw in three.
  if (g.ResultCode == "M3" && wild == 1 && (wildRate == 1 || rate < 0.325)) {
    n.Set(n.PhraseTrimmed(211));
    if (f.NameShooterNext == 1) n.Set(shooter, ' ', n.Phrase(211));
    // Trimmed first so that blanks at the end of the phrase don't double the one before "from
    // three".
    n.TrimLine();
    n.Append(" from three");
  }
  n.MarkBasket();
}

// Steps 1 to 14: the shot line and how it is taken.
void ShotLine(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const PlayerRecord& record = n.Shooter();
  const std::string& shooter = p.BallHandlerName;
  const GameCode& result = g.ResultCode;
  const bool heave = p.HalfcourtHeave == 1;

  g.Lines.BallPosition(n.Count()) = p.BallHandlerPosition;
  n.Open(shooter, ' ', n.Phrase(37));
  // With no assist and at least three lines told, the wording leaves out the shooter's name.
  if (p.AssisterSlot == 0 && n.Count() >= 3) n.Set(n.Phrase(37));
  if (g.Lines.BallPosition(n.Count() + 1) == p.BallHandlerPosition && f.BringUpLineIndex == n.Count())
    n.Set(n.Phrase(37));
  // DeepThree returns at once for a heave, so the flag has to be set here.
  if (heave) f.DeepThreeNarrated = 1;

  DeepThree(n);

  const GamePlayer& spot = g.Player(g.OffenseSide, Slot(p.BallHandlerSlot));
  if (spot.ShotSpots == 301 || spot.ShotSpots == 309) {
    // These two spots cancel the deep wording, even for a heave, so this must come after
    // DeepThree.
    f.DeepThreeNarrated = 0;
    n.Set(shooter, ' ', n.Phrase(240));
  }

  // The player's favourite shot.
  const int favoriteDraw = n.R(4);
  const std::string_view favorite = FavoriteShotIfChosen(record, 3, favoriteDraw == 1);
  // A favourite of three characters or fewer counts as none, and the shot keeps its wording.
  if (MoreCharsThan(favorite, 3)) {
    const int form = n.R(10);
    if (form <= 3) n.Set(favorite);
    else if (form == 4) n.Set(shooter, " with a ", favorite);
    else if (form == 5) n.Set(shooter, " with the ", favorite);
    else n.Set(shooter, " shoots a ", favorite);
    f.ShotTypeText = favorite;
  }

  // A shooter who keeps missing from out there.
  const StatLine& game = record.Stats[2];
  const int anotherDraw = n.R(5);
  // The draw puts the bar at 7 to 11 misses without a make: a shooter at 0 of 8 qualifies on a
  // draw of 1 or 2.
  if (game.ThreesMade == 0 && game.ThreesAttempted >= 6 + anotherDraw) n.Set(shooter, " tries yet another three");

  // The pull-up three on a fast break.
  const int pullUp = n.R(2);
  if (g.PlayKind == "FASTBREAK" && pullUp == 1) {
    n.Set(shooter, ' ', n.Phrase(190));
    if (p.AssisterSlot == 0 && n.Count() >= 3) n.Set(n.Phrase(191));
    f.PullUpShotNarrated = 1;
  }

  // The rainbow of a practised shooter.
  const int ratingDraw = n.R(3), attemptsDraw = n.R(200), rainbowDraw = n.R(20);
  // The bars are a rating of 8 to 10 and 101 to 300 real-season attempts. A rating of 9 with 200
  // attempts passes them in two of three and one of two draws, then needs the one in twenty.
  if (record.ThreeRating >= 7 + ratingDraw && record.Stats[0].ThreesAttempted >= 100 + attemptsDraw &&
      rainbowDraw == 1) {
    const int form = n.R(10);
    n.Set(form == 1 ? "rainbow three" : "high arcing three");
  }

  // Placed after the shot-type wordings, so a heave keeps its own phrase whichever of them was
  // chosen.
  if (heave) n.Set(n.Phrase(146));

  // Set-up and release.
  const int setUp = n.R(7);
  if (setUp == 1 && !heave && !p.ShotBlocked) {
    const int missDraw = n.R(4);
    // Made threes always get the set-up once it is drawn, missed ones one time in four. The prefix
    // test lets fouled shots in too.
    if (result.starts_with("G3") || (result.starts_with("M3") && missDraw == 1)) {
      const int sets = n.R(10);
      n.Set(sets == 1 ? "sets up" : sets == 2 ? "sets his feet" : "sets");
      const int release = n.R(10);
      n.Open(release == 1 ? "launches" : release == 2 ? "fires a three" : "fires");
    }
  }

  // Called after the release, which may have opened a new line.
  n.MarkBasket();

  // The open three.
  const bool open = g.Narration.CoverageWord == "LOOSE" && !IsFouledThree(result) && spot.ThreeDoubleTeams != 1 &&
                    !heave;
  if (open) {
    f.OpenShotNarrated = 1;
    n.Set(n.Phrase(75));
    const int named = n.R(4);
    if (f.NameShooterNext == 1 || named == 1) {
      n.Set(shooter, ' ', n.Phrase(216));
      const int wide = n.R(5);
      // A plain make always gets the second wording, any other result one time in five.
      if (result == "G3" || wide == 1) n.Set(shooter, ' ', n.Phrase(217));
    }
  }
}

// Steps 15 to 18: the remarks of the moment.
void Remarks(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  // Judged by the time left once this play is over: a clock of 5 and a play time of 5 leave 0,
  // which counts as a buzzer beater.
  if (g.GameClock - g.PlayTime < 1) n.Run(&NarrationRoutines::DescribeBuzzerBeater);

  const int prayer = n.R(10);
  if (p.HalfcourtHeave == 1 && prayer == 1 && g.GameClock <= 30) {
    const int form = n.R(10);
    if (form <= 2) {
      n.Open("if that goes in..");
      n.Open("I'm walking home!");
    } else if (form == 3) {
      n.Set("you gotta be kidding!");
    } else {
      n.Set("that's a prayer!");
    }
  }

  n.Run(&NarrationRoutines::DescribeToughShot);
  if (p.GoAheadShot == 1) n.Run(&NarrationRoutines::DescribeGoAheadBasket);
  if (p.TyingShot == 1) n.Run(&NarrationRoutines::DescribeTyingBasket);
}

// Step 19, a made three. Returns false when the made-shot narration told the whole play.
bool MadeThree(NarrationContext& n) {
  Game& g = n.g;
  NarrationPlayFlags& f = n.flags;
  const PlayerRecord& record = n.Shooter();
  const StatLine& game = record.Stats[2];

  f.SwishShot = 0;
  const int ratingDraw = n.R(9), swishDraw = n.R(10);
  if (record.ThreeRating > ratingDraw && swishDraw <= 6) f.SwishShot = 1;
  const int evenDraw = n.R(2);
  // An even chance on top of the rating test, so even a rating of 0 swishes half the time. A
  // rating of 5 passes the first test in 4/9 x 6/10 of cases, which makes about 63 percent
  // together.
  if (evenDraw == 1) f.SwishShot = 1;

  // A shooter who keeps hitting from out there.
  const int made = game.ThreesMade;
  bool streak = false;
  const int periodDraw = n.R(3), periodChance = n.R(2);
  // In period 2 the bar is 6 to 8 threes, followed by an even chance.
  if (made >= 2 * g.Period + 1 + periodDraw && periodChance == 1) streak = true;
  const int manyDraw = n.R(5), manyChance = n.R(2);
  if (made >= 5 + manyDraw && manyChance == 1) streak = true;
  const int perfectDraw = n.R(3);
  // Near-perfect shooting needs no second chance: 7 of 7 passes once the draw puts the bar at 7 or
  // less.
  if (made >= 5 + perfectDraw && made >= 0.9 * game.ThreesAttempted) streak = true;

  if (streak) {
    const int replace = n.R(10);
    if (replace <= 7) g.Lines.TakeBackLine();
    n.Set(n.ShooterName(), ' ', n.PhraseTrimmed(220));
    if (!n.Line().ends_with('!')) n.Append("!");
    // DescribeMadeShot is not run on this path, so the event and the three points are added here.
    n.Event(3);
    n.AddGamePoints(3);
  } else {
    n.Run(&NarrationRoutines::DescribeMadeShot);
  }
  if (f.ClutchShotRemarked == 1) {
    n.TrimLine();
    n.Append("!");
  }
  if (n.play.ShotAlreadyNarrated == 1) return false;

  const int madeDraw = n.R(3), outsideDraw = n.R(3);
  if (game.FieldGoalsMade > 2 * g.Period + madeDraw && record.OutsideRating >= 2 + outsideDraw &&
      g.GameClock >= 50) {
    const int hot = n.R(3);
    // Both counts include this shot: 7 of 9 becomes 8/10, above the 0.7 bar.
    const double rate = static_cast<double>(game.FieldGoalsMade + 1) / (game.FieldGoalsAttempted + 1);
    if (rate > 0.7 && hot == 1) n.Open(n.Phrase(105));
  }
  return true;
}

}  // namespace

void DescribeThreePointShot(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  // Cleared before the style test, so no earlier play's value remains in either style.
  f.DeepThreeNarrated = 0;
  if (!n.LongStyle()) {
    ShortNarration(n);
    return;
  }
  const PlayerRecord& record = n.Shooter();
  const GameCode& result = g.ResultCode;

  ShotLine(n);
  Remarks(n);

  // The result line.
  n.Open();
  if (IsMadeThree(result)) {
    if (!MadeThree(n)) return;
  } else if (IsMissedThree(result)) {
    // A rim event that tells the whole play ends the narration here, before any foul or reaction.
    if (DescribeRimEvent(n)) return;
    n.Run(&NarrationRoutines::DescribeMissedShot);
    if (f.ClutchShotRemarked == 1) {
      n.TrimLine();
      n.Append("!");
    }
  }

  // The home team's three-point sound: in overtime only when it is not behind.
  if (g.OffenseSide == 2) {
    const bool regulation = g.Period <= Rules(s).PeriodsPerGame;
    const bool notBehind = g.Side(2).GameScores >= g.Side(1).GameScores;
    // In overtime a plain three by a side that is behind stays silent; a fouled make sounds in any
    // period.
    if ((result == "G3" && (regulation || notBehind)) || result == "G3F") n.Sound(1);
  }

  const int sportsmanship = n.R(5), beg = n.R(20);
  // A rating of 1 or less always passes the first draw, a 5 one time in five and a 6 never. Fouled
  // misses are left out.
  if (result == "M3" && record.SportsmanshipRating <= sportsmanship && beg == 1) {
    n.Open();
    n.Run(&NarrationRoutines::DescribeBeggingForCall);
  }

  if (IsFouledThree(result)) DescribeShootingFoul(s);

  const int veteran = n.R(30), ratingDraw = n.R(4), ageDraw = n.R(4);
  // The bars are drawn separately: a rating of 5 to 8 and an age of 33 to 36.
  if (veteran == 1 && result.starts_with("G3") && g.OffenseSide == 2 && record.ThreeRating >= 4 + ratingDraw &&
      record.Age >= 32 + ageDraw) {
    const int form = n.R(10);
    if (form == 1) n.Open("the old man can still see from there!");
    else if (form <= 3) n.Open("the old man can still drain the three!");
    else n.Open("the old man can still hit from downtown!");
  }

  // Set last, so the reaction follows the foul and the veteran remark; without a foul it runs only
  // if an earlier step asked for it.
  if (IsFouledThree(result)) p.ReactionToCallDue = 1;
  if (p.ReactionToCallDue == 1) n.Run(&NarrationRoutines::DescribeReactionToCall);
}

}  // namespace zo
