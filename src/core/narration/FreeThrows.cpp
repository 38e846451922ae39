// One free-throw attempt: the summary, the lead-in (stepping to the line, the wrong man at the
// line, the season percentage), the shot line, and the result with lane violations and streaks.
#include <cmath>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

namespace {

// Full names (trimmed first name, a blank, trimmed short name) of the shooters who shoot
// their free throws underhanded. Shipped empty: the program carries no real persons' names;
// the rule stays in place for a list that holds names.
constexpr std::string_view kUnderhandedShooters[] = {""};

bool ShootsUnderhanded(const PlayerRecord& p) {
  const std::string_view first = TrimPaddedView(p.FirstName), last = TrimPaddedView(p.ShortName);
  for (const std::string_view name : kUnderhandedShooters) {
    // The total length has to match before the parts are compared. That keeps the index of the
    // blank in range and stops a longer name from matching by its two ends alone.
    if (name.empty() || name.size() != first.size() + 1 + last.size()) continue;
    if (name.starts_with(first) && name[first.size()] == ' ' && name.ends_with(last)) return true;
  }
  return false;
}

// Made per attempt of a stat line; 0 without attempts.
double FreeThrowRate(const StatLine& line) {
  // A player without attempts gets 0, which the callers treat as an ordinary rate, so there is no
  // division by zero.
  if (line.FreeThrowsAttempted <= 0) return 0;
  return static_cast<double>(line.FreeThrowsMade) / line.FreeThrowsAttempted;
}

// A rate of 0..1 with three decimals and no leading zero: ".857", "1.000", ".000".
struct Rate3 {
  double value;
};
void AppendPiece(std::string& out, Rate3 r) {
  // Rounds half up to whole thousandths before splitting: 6 of 7 gives 857.14, so 857 and ".857";
  // 2 of 3 gives 667. A rate of 1 gives 1000, so whole is 1 and part 0, written "1.000".
  const long long thousandths = static_cast<long long>(std::floor(r.value * 1000 + 0.5));
  const long long whole = thousandths / 1000, part = thousandths % 1000;
  if (whole != 0) AppendPiece(out, Num{whole});
  out += '.';
  // The digits are written one by one to keep leading zeros: a part of 45 becomes "045".
  out += static_cast<char>('0' + part / 100);
  out += static_cast<char>('0' + part / 10 % 10);
  out += static_cast<char>('0' + part % 10);
}

// Takes the attempts made before this one, so 0 is the first; anything from 2 up is called the
// third.
std::string_view FreeThrowOrdinal(int taken) { return taken <= 0 ? "first" : taken == 1 ? "second" : "third"; }

int Slot(int slot) { return slot >= 0 && slot <= 30 ? slot : 0; }

// The lead-in of the first attempt: the shooter steps to the line for his team.
void StepToTheLine(NarrationContext& n) {
  Game& g = n.g;
  const std::string& name = n.play.BallHandlerName;
  const PlayerRecord& shooter = n.Shooter();

  n.Open(name, ' ', n.Phrase(140));
  const int builtIn = n.R(3);
  if (builtIn == 1) n.Set(name, ' ', PhraseText(n.s, 140, 1));
  // The line is trimmed before its length is measured below, and so that " for " can be added with
  // a single blank.
  n.TrimLine();

  const StatLine& game = shooter.Stats[2];
  const int points = NarrationContext::GamePoints(shooter);
  // Stats[2] is the line of the current game. The remark opens a new line, which is then the one
  // the length test below measures.
  if (game.FreeThrowsAttempted == 0 && points >= 20) n.Open(Num{points}, " points and his first trip to the line");

  const int sideDraw = n.R(3);
  // Lines over 34 characters get no team. "24 points and his first trip to the line" has 40, so
  // the points remark always rules the addition out.
  if (sideDraw == 1 && !MoreCharsThan(n.Line(), 34)) {
    // The length before the addition is kept so that the team name can be cut off again and the
    // nickname put in its place.
    const std::size_t before = n.Line().size();
    const std::string& team = g.Side(g.OffenseSide).NarrationTeamNames;
    n.Append(" for ", team);
    const int d1 = n.R(2), d2 = n.R(2);
    const std::string_view nickname = TrimPaddedView(SideTeam(n.s, g.OffenseSide).Nickname);
    // "for the" needs a nickname that ends in s and differs from the name already used. Side 1
    // takes it in 1 of 2 cases, side 2 in 3 of 4 through the second draw.
    if (nickname.ends_with('s') && nickname != team && (d1 == 1 || (d2 == 1 && g.OffenseSide == 2))) {
      n.Line().resize(before);
      n.Append(" for the ", nickname);
    }
  }
}

// The wrong man steps to the line before the first attempt, and the refs send him off.
void WrongManAtTheLine(NarrationContext& n, double season, double real) {
  // Passes two gates, the shooter's weakness and a teammate's strength, before it opens four
  // lines. If either fails, nothing is written, though the random numbers are spent.
  Game& g = n.g;
  const PlayerRecord& shooter = n.Shooter();
  const float u = n.s.rng().Next();
  const int chance = n.R(500);
  // Only a shooter below a bar that starts at .450 and rises with u, who has at least 10 attempts
  // in Stats[0], and then in 1 of 500 cases.
  if (!(0.45 + 0.15 * u > real && shooter.Stats[0].FreeThrowsAttempted >= 10 && chance == 1)) return;

  const int position = n.R(5);
  const int slot = OnCourt(n.s, g.OffenseSide, position);
  if (slot == n.play.BallHandlerSlot) return;
  const PlayerRecord& other = n.Player(g.OffenseSide, slot);
  // The 0.1 prevents division by zero and barely lowers the rate: 80 of 100 gives .799. The
  // teammate must then reach .701 and beat the shooter's season rate by more than a tenth.
  const double otherRate = other.Stats[0].FreeThrowsMade / (other.Stats[0].FreeThrowsAttempted + 0.1);
  const float u2 = n.s.rng().Next();
  bool due = u2 * 0.1 + season + 0.1 < otherRate && otherRate >= 0.701;
  // The caller also comes here on later attempts, when the shooter is already at the line and the
  // scene would make no sense.
  if (g.FreeThrowsTaken > 0) due = false;
  if (!due) return;

  n.Open(TrimPaddedView(other.ShortName), ' ', n.Phrase(140));
  n.Open("he shouldn't be there");
  n.Open("the refs get him off the line");
  n.Open("and now ", n.play.BallHandlerName, " steps to the line");
}

// The shot line, worded by which attempt of the award it is. Returns whether it says so.
bool ShotLine(NarrationContext& n) {
  // Opens the shot line and returns whether it names the attempt, which keeps FoldIntoShotLine
  // from saying "first" or "second" a second time.
  Game& g = n.g;
  const std::string& name = n.play.BallHandlerName;
  bool ordinalSaid = false;

  n.Open(name, ' ', n.Phrase(141));
  const int taken = g.FreeThrowsTaken;
  if (taken == 0) {
    const int chance = n.R(2);
    // A single free throw is never called "the first"; with two or more awarded it happens half
    // the time.
    if (chance == 1 && g.FreeThrowsAwarded >= 2) {
      ordinalSaid = true;
      const int form = n.R(10);
      if (form <= 2) n.Set("the first from ", name);
      else n.Set(name, " shoots the first");
    }
  } else if (taken == 1 || taken == 2) {
    const int chance = n.R(10);
    if (chance <= 7) {
      ordinalSaid = true;
      const char* which = taken == 1 ? "second" : "third";
      const int form = n.R(10);
      if (form <= 2) n.Set("the ", which, " from ", name);
      else if (form == 3) n.Set(name, " with the ", which);
      else n.Set(name, " shoots the ", which);
    }
  }
  // Counted only after the wording, which needs the number taken before this shot. The result
  // stage relies on the raised count: FoldIntoShotLine takes a count of 1 for the first attempt.
  CountFreeThrowTaken(n.s);

  const bool underhanded = ShootsUnderhanded(n.Shooter());
  const int underhandDraw = n.R(3);
  if (underhanded && underhandDraw == 1) {
    const int form = n.R(10);
    n.Set(name, form <= 3 ? "  underhands it" : " tosses it up underhanded");
    const int granny = n.R(100);
    if (granny == 1) n.Set(name, "  shoots it granny style");
  }

  n.MarkBasket();
  // Uses the swish that DescribeFreeThrows settled earlier, so the sound and the result wording
  // agree.
  n.Sound(n.flags.SwishShot == 1 ? 9 : 7);
  return ordinalSaid;
}

// The result folded into the shot line: "<name> knocks down the first one". Tried for the
// first and then the second attempt of the award.
template <class Words>
bool FoldIntoShotLine(NarrationContext& n, bool ordinalSaid, int chanceRange, Words words) {
  // The current line must be the result line, directly after the shot line, since one line is
  // taken back. It returns whether that happened, so that the caller can drop its own wording.
  Game& g = n.g;
  bool folded = false;
  // Both rounds draw a chance, but the count can equal only one of the two numbers, so at most one
  // fold takes place.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    const int chance = n.R(chanceRange);
    if (g.FreeThrowsAwarded >= 2 && g.FreeThrowsTaken == attempt && chance == 1 && !ordinalSaid) {
      const int form = n.R(10);
      // The result line is emptied, its codes with it: the shot line now tells the result.
      const auto result = static_cast<std::size_t>(n.lines.Current());
      n.Set("");
      n.lines.PlayByPlaySpeechLines[result].clear();
      n.SpeechCode(0);
      n.Sound(0);
      // With the emptied line gone, the shot line is current again; the text, the speech code and
      // the spoken words below land there.
      g.Lines.TakeBackLine();
      n.Set(n.play.BallHandlerName, ' ', words(form, attempt == 1));
      n.SpeechCode(55);
      n.Spoken(n.Line());
      folded = true;
    }
  }
  return folded;
}

std::string_view MadeWords(int form, bool first) {
  if (form <= 3) return first ? "knocks down the first one" : "knocks down the second";
  if (form <= 5) return first ? "drains the first one" : "drains the second";
  if (form == 6) return first ? "gets the first" : "gets the second";
  if (form == 7) return first ? "makes the first" : "makes the second";
  return first ? "hits the first" : "hits the second";
}

std::string_view MissedWords(int form, bool first) {
  if (form <= 2) return first ? "misses the first" : "misses the second";
  if (form == 4) return first ? "can't hit the first" : "can't hit the second";
  return first ? "missed the first" : "missed the second";
}

void ScoreSpeechFromLine(NarrationContext& n) {
  // With NarrateShotResults at 1, ScoreSpeech is left as it was.
  if (Setup(n.s).NarrateShotResults != 1) n.g.ScoreSpeech = n.lines.PlayByPlaySpeechLines[n.lines.Current()];
}

void MadeFreeThrow(NarrationContext& n, bool ordinalSaid) {
  Game& g = n.g;
  PlayState& p = n.play;
  const std::string& name = p.BallHandlerName;

  n.SpeechCode(55);
  const int spoken = n.R(10);
  n.Spoken(name, spoken <= 2 ? " hit the free throw" : " made the free throw");
  ScoreSpeechFromLine(n);

  if (n.flags.SwishShot == 1) {
    n.Set(n.Phrase(50));
    const int speakIt = n.R(2);
    if (speakIt == 1) n.Spoken(n.Line());
    const int good = n.R(10);
    if (good <= 8) n.Set("good");
    // A fold moves the speech to the shot line with new words, so ScoreSpeech has to be taken
    // again from there.
    if (FoldIntoShotLine(n, ordinalSaid, 3, MadeWords)) ScoreSpeechFromLine(n);
  } else {
    // One make in 50 goes in the hard way on two lines. The three draws of 1 in 20 each replace
    // the wording before them, so the last one that hits wins.
    const int r = n.R(50);
    if (r == 1) {
      n.Set(n.Phrase(44));
      const int high = n.R(20);
      if (high == 1) n.Set(n.Phrase(29));
      const int inAndOut = n.R(20);
      if (inAndOut == 1) n.Set(n.Phrase(66));
      const int glass = n.R(20);
      if (p.BankShotAllowed == 1 && glass == 1) {
        n.Set(n.Phrase(43));
        p.BankShotNarrated = 1;
      }
      // Remembered before Open moves on to "and in!", because the summary text is joined from both
      // lines.
      const std::size_t first = static_cast<std::size_t>(n.lines.Current());
      n.Open("and in!");
      const int swish = n.R(3);
      if (swish == 1) n.Sound(9);
      std::string& text = g.FreeThrowText;
      text.assign(TrimView(n.lines.PlayByPlayLines[first]));
      text += ' ';
      text.append(TrimView(n.Line()));
    } else if (r <= 12) {
      n.Set(n.Phrase(156));
      n.Open(n.Phrase(45));
    } else if (r <= 18) {
      n.Set("it's good");
    } else {
      n.Set("good");
      // Only the plain "good" and the swish are short enough in content to be folded; the other
      // results tell how the ball went in.
      FoldIntoShotLine(n, ordinalSaid, 3, MadeWords);
    }
  }

  // Set after any fold, so the event and the point go to whichever line now tells the make.
  // LaneViolation may take the point back afterwards.
  n.Event(1);
  n.AddGamePoints(1);
}

void MissedFreeThrow(NarrationContext& n, bool ordinalSaid, double p) {
  Game& g = n.g;
  PlayState& play = n.play;
  ClearAirBall(n.s);
  // An intentional miss arrives here only in the 1 case of 10 that DescribeFreeThrowResult does
  // not tell itself. It skips the usual wordings and gets the "intentional" line at the end.
  if (g.IntentionalMissFT != 1) {
    n.Sound(7);
    n.SpeechCode(55);
    n.Spoken(play.BallHandlerName, " missed the free throw");
    if (!FoldIntoShotLine(n, ordinalSaid, 2, MissedWords)) {
      const int r = n.R(100);
      if (r <= 20) {
        n.Set(n.Phrase(63));
        const int brickDraw = n.R(750), brickChance = n.R(10);
        // Weak shooters brick more often. At a p of .500 the draws 501 to 750 pass, 1 of 3, and
        // with the 1 in 10 chance that is 1 of 30. From .750 up it never happens.
        if (brickChance == 1 && p * 1000 < brickDraw) {
          n.Set(n.Phrase(53));
          n.Sound(7);
          const int glass = n.R(3);
          if (play.BankShotAllowed == 1 && glass == 1) {
            n.Set(n.Phrase(43));
            play.BankShotNarrated = 1;
            n.Open(n.Phrase(63));
          }
        }
      } else if (r <= 45) {
        n.Set(n.Phrase(44));
        const int high = n.R(20);
        if (high == 1) n.Set(n.Phrase(29));
      } else if (r <= 70) {
        n.Set(n.Phrase(156));
        n.Open(n.Phrase(64));
      } else if (r <= 90) {
        n.Set(n.Phrase(63));
      } else if (r <= 93) {
        n.Set(n.Phrase(66));
        const int hoop = n.R(100);
        if (hoop == 1) n.Open("hoop didn't want it");
      } else {
        n.Set(n.Phrase(63));
      }
    }
  }
  n.Event(221);
  if (g.IntentionalMissFT == 1) n.Open("that was intentional");
}

// A lane violation on either side; returns whether one was called.
bool LaneViolation(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  // Cleared before the chance is tested, so a violation from an earlier attempt does not linger
  // when none is called now.
  SetLaneViolation(n.s, 0);
  const int chance = n.R(200);
  if (!(g.PlayKind.starts_with("SHOOT2") && p.KeepBallFreeThrows != 1 && g.IntentionalMissFT != 1 && chance == 1 &&
        p.FlagrantFoulLevel == 0 && g.GameClock > 100))
    return false;

  const int offenseDraw = n.R(2);
  const int side = offenseDraw == 1 ? g.OffenseSide : g.DefenseSide;
  SetLaneViolation(n.s, side);
  n.Open(n.Phrase(85));
  n.QueueWhistle();
  n.Open("..");

  // The violator stands at position 4 or 5. If that is the shooter himself, position 3 is used,
  // which cannot be him as well.
  const int positionDraw = n.R(2);
  int position = 3 + positionDraw;
  if (side == g.OffenseSide && OnCourt(n.s, side, position) == p.BallHandlerSlot) position = 3;
  const std::string_view violator = TrimPaddedView(n.Player(side, OnCourt(n.s, side, position)).ShortName);
  const int form = n.R(10);
  if (form <= 3) n.Open(violator, " is called for a lane violation");
  else n.Open("a lane violation is called on ", violator);
  n.Side(side);

  // Only two outcomes change anything: a miss with the defense at fault is shot again, and a make
  // with the offense at fault loses its point. In the other two the result stands and only the
  // call is told.
  if (g.ResultCode == "FTM" && side == g.DefenseSide) {
    n.Open(p.BallHandlerName, " will get another chance");
    RetakeFreeThrow(n.s);
  } else if (g.ResultCode == "FTG" && side == g.OffenseSide) {
    n.Open("that one will be wiped away");
    RetellFigure(n, 1, -1);  // the point told with the make is not his
  }
  return true;
}

void Streak(NarrationContext& n) {
  const PlayerRecord& shooter = n.Shooter();
  const StatLine& game = shooter.Stats[2];
  const int run = shooter.FreeThrowStreak;
  const int draw = n.R(10);
  // Needs a perfect game so far and a run above a bar of 11 to 20. A run of 15 passes on draws 1
  // to 4, so 4 times in 10; from 21 on it always passes.
  if (game.FreeThrowsMade != game.FreeThrowsAttempted || run <= 10 + draw) return;
  const std::string& name = n.play.BallHandlerName;
  const int form = n.R(10);
  if (form == 1) n.Open(Num{run}, " straight for ", name);
  else if (form == 2) n.Open(Num{run}, " in a row for ", name);
  else if (form == 3) n.Open("he's made ", Num{run}, " straight");
  else if (form == 4) n.Open("he's made ", Num{run}, " in a row");
  else n.Open("that's ", Num{run}, " straight for ", name);
}

// The result stage of the long narration; the count stands on the shot line.
void DescribeFreeThrowResult(NarrationContext& n, bool ordinalSaid) {
  Game& g = n.g;
  const PlayerRecord& shooter = n.Shooter();
  const std::string& name = n.play.BallHandlerName;

  double p = shooter.Stats[0].FreeThrowsMade / (shooter.Stats[0].FreeThrowsAttempted + 1.0);
  const int energy = g.Player(g.OffenseSide, Slot(n.play.BallHandlerSlot)).PlayerEnergy;
  if (energy < 80 && Rules(n.s).FatiguePenalties == 1) p -= 80 - energy;

  const int intentional = n.R(10);
  // In 9 of 10 cases an intentional miss ends here, with its own event and speech, and neither a
  // lane violation nor a streak is looked at.
  if (g.IntentionalMissFT == 1 && intentional <= 9) {
    const int form = n.R(10);
    n.Open(form <= 2 ? "hard off the rim" : "hard off the front of the rim");
    n.Event(221);
    n.SpeechCode(55);
    n.Spoken(name, " intentionally missed the free throw");
    return;
  }

  if (p < 0) p = 0;
  // Opens the result line that the made and missed wordings fill, and that a fold takes back.
  n.Open();
  if (g.ResultCode == "FTG") MadeFreeThrow(n, ordinalSaid);
  else if (g.ResultCode == "FTM") MissedFreeThrow(n, ordinalSaid, p);

  // A violation can undo the result, so a streak is mentioned only when none was called.
  if (!LaneViolation(n)) Streak(n);
}

}  // namespace

// Writes the summary first, then either one short line or the long form: lead-in, season
// percentage, shot line and result. The steps share the current line and the count of attempts
// taken, so ShotLine must run before the result stage.
void DescribeFreeThrows(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const std::string& name = p.BallHandlerName;
  const bool made = g.ResultCode == "FTG";

  ClearPlayCallLeftovers(s);

  // The summary of the attempt, on the line at the count.
  const std::string_view which = FreeThrowOrdinal(g.FreeThrowsTaken);
  if (made) {
    g.FreeThrowText.assign(name);
    g.FreeThrowText += " made the free throw";
    const int verb = n.R(10);
    n.Set(name, verb <= 2 ? " hit the " : " made the ", which);
  } else {
    g.FreeThrowText.assign(name);
    g.FreeThrowText += " missed the free throw";
    n.R(10);  // drawn and not used
    n.Set(name, " missed the ", which);
  }

  if (made) {
    // Half of the makes are swishes, but never one meant to miss. This is settled before ShotLine,
    // which picks its sound by it.
    f.SwishShot = 0;
    const int swish = n.R(2);
    if (swish == 1) f.SwishShot = 1;
    if (g.IntentionalMissFT == 1) f.SwishShot = 0;
  }

  n.Side(g.OffenseSide);
  // Finds which of the five positions the shooter holds; if he is at none of them, the stored
  // position stays unchanged.
  for (int position = 1; position <= 5; ++position)
    if (OnCourt(s, g.OffenseSide, position) == p.BallHandlerSlot) g.Lines.BallPosition(2) = static_cast<std::int16_t>(position);

  if (!n.LongStyle()) {
    n.Open();
    n.MarkBasket();
    n.Sound(7);
    if (g.ResultCode == "FTM") {
      n.Set(name, " misses the free throw");
    } else if (made) {
      n.Set(name, " makes the free throw");
      if (f.SwishShot == 1) n.Sound(9);
    }
    return;
  }

  const PlayerRecord& shooter = n.Shooter();
  const double season = FreeThrowRate(shooter.Stats[1]);
  const double real = FreeThrowRate(shooter.Stats[0]);

  const int step = n.R(2);
  // The two lead-ins exclude each other, so the shooter is not brought to the line twice.
  if (step == 1 && g.FreeThrowsAwarded >= 2 && g.FreeThrowsTaken == 0) StepToTheLine(n);
  else WrongManAtTheLine(n, season, real);

  const int seasonDraw = n.R(3), attemptsDraw = n.R(20);
  // The season rate is told only on the first attempt and with enough shots behind it: 12 attempts
  // can be enough with the lowest draw, and 31 or more always are.
  if (seasonDraw == 1 && g.FreeThrowsTaken == 0 && shooter.Stats[1].FreeThrowsAttempted > 10 + attemptsDraw) {
    const int form = n.R(10);
    if (form == 1) n.Open("shooting ", Rate3{season}, " from the line");
    else if (form == 2) n.Open(Rate3{season}, " from the line");
    else n.Open("shooting ", Rate3{season}, " on the season");
  }

  const bool ordinalSaid = ShotLine(n);
  DescribeFreeThrowResult(n, ordinalSaid);
}

}  // namespace zo
