// The defense on the player with the ball, just before the shot.
#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// Gathers the cases in which the defender goes unmentioned. The clock test also covers a play that
// uses up what is left: a GameClock of 300 with a PlayTime of 300 leaves 0 and is skipped.
bool NoNarration(NarrationContext& n) {
  const Game& g = n.g;
  const PlayState& p = n.play;
  const GameSide& defense = g.Side(g.DefenseSide);
  return p.LobPlay == 1 || !n.LongStyle() || g.PlayKind.IsOneOf({"FASTBREAK", "OFFREB", "DRIVE"}) ||
         g.GameClock < 120 || g.ShotClock < 50 || n.flags.BuzzerShotNarrated == 1 || g.GameClock - g.PlayTime < 1 ||
         (defense.QuickFoulChoices == 3 && p.BallHandlerSlot == g.PoorShooterSlot);
}

// The defender matched against the ball handler; 0 when the ball handler is not on the court.
int MatchedDefender(const Session& s) {
  const Game& g = s.game;
  if (g.Play.BallHandlerSlot <= 0) return 0;
  for (int position = 1; position <= 5; ++position) {
    if (OnCourt(s, g.OffenseSide, position) != g.Play.BallHandlerSlot) continue;
    // Matchups are held by court position, not roster slot: a handler at position 2 whose entry is
    // 4 is guarded by whoever stands at position 4 of the defense. An entry outside 1 to 5 gives
    // 0, the same answer as no match.
    const int guard = g.Side(g.DefenseSide).CurrentMatchups[static_cast<std::size_t>(position)];
    return guard >= 1 && guard <= 5 ? OnCourt(s, g.DefenseSide, guard) : 0;
  }
  return 0;
}

// The coverage word of the play, tested many times while the lines are chosen: kept as a
// small code and written out as its text ("N", "GUARD", "LOOSE", "TIGHT", or "" when it goes
// unsaid) once.
enum class Word { N, Guard, Loose, Tight, Unsaid };

std::string_view WordText(Word w) {
  switch (w) {
    case Word::Guard: return "GUARD";
    case Word::Loose: return "LOOSE";
    case Word::Tight: return "TIGHT";
    case Word::Unsaid: return "";
    case Word::N: break;
  }
  return "N";
}

}  // namespace

// Finds the defender, settles one coverage word from ratings and draws, and words the line from
// it. Remarks on the double team, a tough or weak defender, size and a trap follow, each depending
// on that word, so the word must be final before the first line is opened.
void DescribeDefensivePressure(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  if (NoNarration(n)) return;

  const int defenderSlot = MatchedDefender(s);
  // Called before the test for 0, so the play's defender is set even when nobody is matched and
  // nothing is narrated.
  SetDefender(s, defenderSlot);
  if (defenderSlot == 0) return;
  const PlayerRecord& defender = n.Player(g.DefenseSide, defenderSlot);
  AssignText(p.DefenderName, TrimPaddedView(defender.ShortName));
  // A name of three characters or fewer stops the narration, since nearly all the wording below is
  // built around it.
  if (!MoreCharsThan(p.DefenderName, 3)) return;
  const std::string& name = p.DefenderName;
  const std::string& handler = p.BallHandlerName;

  // The coverage code and the double team of this kind of shot.
  const GameCode& kind = g.PlayKind;
  const GameCode& result = g.ResultCode;
  // Bounds the slot before it is used to look up the handler; anything outside 0 to 30 becomes 0.
  const int handlerSlot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
  const GamePlayer& covered = g.Player(g.OffenseSide, handlerSlot);
  const bool inside = kind == "INSIDE";
  // 3 is the neutral coverage: it serves kinds of shot without a setting of their own and replaces
  // a stored 0 below.
  int coverage = 3;
  bool doubleTeam = false;
  if (inside) {
    coverage = covered.InsideCoverages;
    doubleTeam = covered.InsideDoubleTeams == 1;
  } else if (kind == "OUTSIDE") {
    coverage = covered.OutsideCoverages;
    doubleTeam = covered.OutsideDoubleTeams == 1;
  } else if (kind == "THREE") {
    coverage = covered.ThreeCoverages;
    doubleTeam = covered.ThreeDoubleTeams == 1;
  }
  // Only a switch of exactly 1 drops the double team this early. With a higher value, or a double
  // team already narrated, it still forces the word to N and is cleared afterwards, so the method
  // then returns without a remark.
  if (p.MatchupSwitch == 1) doubleTeam = false;
  if (coverage == 0) coverage = 3;
  const int rating = inside ? defender.DefenseInsideRating : defender.DefenseOutsideRating;

  // The coverage word: a tight rule wins over a loose one, and a loose one over the plain
  // guard; a loose word mostly comes out as the plain guard after all. The draws decide the
  // rules, so they are combined with & and | (no branch to guess) and the word picked once.
  const int guardDraw = n.R(10);
  const int looseDraw = n.R(3);
  const int a = n.R(3), b = n.R(3);
  const int tightDraw = n.R(2);
  const int pDraw = n.R(2), qDraw = n.R(3);
  const int guardAgain = n.R(10);
  // Low coverage can be enough alone, or needs a poor rating to help. Coverage 2 with looseDraw 2
  // fails the first test, but with a at 3, b at 1 and a rating of 1 it passes the second.
  const bool loose = (coverage < looseDraw) | ((coverage < a) & (rating <= b));
  // Coverage 5 with tightDraw 1 is tight whatever the rating, as 5 is above 4. With tightDraw 2 it
  // needs the second test: pDraw 1, qDraw 1 and a rating of 8 pass.
  bool tight = (coverage > 3 + tightDraw) | ((coverage > 3 + pDraw) & (rating > 6 + qDraw));
  if (p.DefenderCoverage == 6 && result.IsOneOf({"F1", "F0", "F2"})) tight = true;
  Word word = tight ? Word::Tight
              : loose ? (guardAgain <= 7 ? Word::Guard : Word::Loose)
              : guardDraw == 1 ? Word::Guard : Word::N;
  if (doubleTeam) word = Word::N;
  // Loose coverage would clash with a steal or a foul, so the word is dropped for those results.
  if (word == Word::Loose && result.IsOneOf({"ST", "F1", "F2", "MF", "GF", "G3F", "M3F"})) word = Word::N;
  if (word == Word::Tight && (result == "G" || result == "G3")) {
    const int unsaid = n.R(2);
    if (unsaid == 1) word = Word::Unsaid;
  }
  // Stored once all the changes are done. Unsaid is stored as an empty text, which keeps it apart
  // from N.
  g.Narration.CoverageWord = WordText(word);
  if (p.MatchupSwitch > 0 || f.DoubleTeamNarrated == 1) doubleTeam = false;

  if (doubleTeam) {
    f.DoubleTeamNarrated = 1;
    f.NameShooterNext = 1;
    n.Open(n.Phrase(80));
    const int plain = n.R(3);
    if (plain == 1) n.Set("double teamed");
    if (inside) {
      const int collapse = n.R(3);
      // Looks at the line before the one just opened. The remark says "him", so it is made only
      // when that line begins or ends with the handler's name.
      const std::string_view before = TrimView(g.Lines.Text(n.Count() - 1 >= 0 ? n.Count() - 1 : 0));
      if (collapse == 1 && (before.starts_with(handler) || before.ends_with(handler))) {
        const int r = n.R(10);
        if (r <= 3) n.Set(g.Side(g.DefenseSide).NarrationTeamNames, " is collapsing on him");
        else n.Set("they're collapsing on him");
      }
    }
    const int y = n.R(8), z = n.R(30);
    // A good passer gets here by rating, for instance 7 when y is 4; z at 1 lets anyone in.
    if (z == 1 || n.Player(g.OffenseSide, handlerSlot).PassingRating >= 3 + y) {
      const int u = n.R(20), v = n.R(5), t = n.R(20);
      // The draws v and t count only for results starting with G and M; u works for any result.
      if (u == 1 || (v == 1 && result.starts_with("G")) || (t == 1 && result.starts_with("M")))
        n.Open("someone must be open");
    }
  } else {
    if (word != Word::N) f.NameShooterNext = 1;
    if (word == Word::Guard) {
      n.Open();
      const int r = n.R(10);
      if (r <= 2) n.Set(name, ' ', n.Phrase(180));
      else if (r <= 7) n.Set("defended by ", name);
      else if (r == 8) n.Set(name, " on him");
      else n.Set(n.PhraseTrimmed(77), ' ', name);
    } else if (word == Word::Loose) {
      n.Open();
      const int r = n.R(10);
      if (r <= 3) {
        n.Set(n.PhraseTrimmed(78), ' ', name);
      } else if (r == 4) {
        n.Set("defended by ", name);
        n.Open("pretty loosely");
        const int way = n.R(3);
        if (way == 1) n.Set("he's way off him");
      } else if (r <= 6) {
        n.Set("loosely defended by ", name);
      } else if (r <= 8) {
        n.Set("loosely guarded by ", name);
      } else {
        n.Set(name, ' ', n.Phrase(179));
      }
    } else if (word == Word::Tight) {
      n.Open();
      const int r = n.R(10);
      if (r <= 3) {
        n.Set(n.PhraseTrimmed(79), ' ', name);
      } else if (r == 4) {
        n.Set("defended by ", name);
        n.Open("pretty tight");
        const int onHim = n.R(3);
        if (onHim == 1) n.Set("on him pretty tight");
        const int grill = n.R(100);
        if (grill == 1) n.Set("up in his grill");
      } else if (r <= 6) {
        n.Set("tightly defended by ", name);
      } else if (r <= 8) {
        n.Set("tightly guarded by ", name);
      } else {
        n.Set(name, ' ', n.Phrase(178));
      }
      // Drawn for every tight line but used only when DefenderCoverage is 6.
      const int foulDraw = n.R(2);
      if (p.DefenderCoverage == 6 && foulDraw == 1) {
        n.Open(n.Phrase(177));
        const int foul = n.R(3);
        if (foul == 1) n.Set("trying to foul him");
        const int hack = n.R(10);
        if (hack == 1) n.Set("trying to hack him");
      }
    }
    // Ends the method for both silent words, so without a double team everything below deals with
    // Guard, Loose or Tight. A double team carries on with the word N.
    if (word == Word::N || word == Word::Unsaid) return;
  }

  const int squeak = n.R(3);
  if (squeak == 1) n.Sound(3);

  // A tough defender.
  const int e = n.R(4);
  // With e at 2 the defender needs a rating of 8. The tests that follow can only take the remark
  // away.
  bool tough = rating >= 6 + e;
  const int madeDraw = n.R(2);
  if ((result == "G" || result == "G3") && madeDraw == 1) tough = false;
  // Leaves Guard and Tight, so praise never follows a line that called the coverage loose.
  if (doubleTeam || word == Word::Loose || word == Word::N) tough = false;
  const int toughChance = n.R(4);
  if (toughChance < 4) tough = false;
  if (tough) {
    f.NameShooterNext = 1;
    n.Open(n.Phrase(181));
    const int plain = n.R(20);
    if (plain == 1) n.Set("tough defender");
  }

  // A weak defender.
  if (kind.IsOneOf({"INSIDE", "OUTSIDE", "THREE"})) {
    const int fDraw = n.R(3);
    bool weak = rating <= fDraw;
    const int lostDraw = n.R(2);
    if ((result == "ST" || result == "TO") && lostDraw == 1) weak = false;
    // The mirror of the tough test: Guard and Loose remain, and a defender with coverage 6 is
    // spared too.
    if (word == Word::Tight || word == Word::N || doubleTeam || p.DefenderCoverage == 6) weak = false;
    const int weakChance = n.R(4);
    if (weakChance < 4) weak = false;
    if (weak) {
      f.NameShooterNext = 1;
      n.Open(n.Phrase(182));
      // A defender rated 5 or more at the other end of the floor is weak only here, so the text
      // names the area: on an inside shot with an outside rating of 6, " inside" is added.
      if ((inside && defender.DefenseOutsideRating >= 5) || (!inside && defender.DefenseInsideRating >= 5)) {
        const int varied = n.R(4);
        int variant = 1;
        if (varied == 1) variant = n.R(5);
        n.Set(TrimView(PhraseText(s, 182, variant)), inside ? " inside" : " outside");
      }
    }
  }

  // A mismatch in size.
  if (g.Side(g.DefenseSide).DefenseTypes == 0 && !doubleTeam && inside) {
    const int gDraw = n.R(3);
    const int handlerHeight = covered.PlayerHeights;
    const int defenderHeight = g.Player(g.DefenseSide, defenderSlot).PlayerHeights;
    // The draw widens the gap asked for: with gDraw at 2 a handler of 84 against a defender of 78
    // just passes, and one of 83 does not.
    if (handlerHeight >= defenderHeight + 4 + gDraw) {
      n.Set(handler, ' ', n.PhraseRTrimmed(22), ' ', name);
      const int tower = n.R(2);
      if (tower == 1 && handlerHeight >= defenderHeight + 5) {
        n.R(10);  // drawn and not used
        n.Set(handler, " towering over ", name);
      }
    }
  }

  // A trap.
  int odds = 50;
  if (result == "ST") odds = 5;
  else if (result == "TO") odds = 10;
  else if (result == "MF" || result == "F1" || result == "F2") odds = 15;
  else if (result == "M") odds = 25;
  const int trap = n.R(odds);
  if (trap == 1 && word != Word::Loose) {
    f.NameShooterNext = 1;
    n.Open();
    const int r = n.R(10);
    if (r <= 2) n.Set(name, ' ', n.Phrase(86));
    else if (r == 3) n.Set("he's trapped");
    else n.Set(n.Phrase(31));
  }

  // After a double team both fields keep the values they had.
  if (word != Word::Unsaid && !doubleTeam) {
    f.NarratedBallHolderSlot = 0;
    f.CoverageRemarkMade = 1;
  }
}

}  // namespace zo
