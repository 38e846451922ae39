// The pass to the shooter of an assisted half-court shot and what goes with it: a double team
// on the passer, a bad pass still caught, a screen, a kick-out, a tipped inside pass, a step
// back, a lob or an alley-oop.
#include "session/EngineServices.h"
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/AssistPassSteps.h"
#include "narration/GameChanges.h"

namespace zo {

namespace {

// An entry outside 1 to 20 reads entry 1. The view points into the phrase table, not into a copy.
std::string_view PassVerb(NarrationContext& n, int entry) {
  return n.s.league.Phrases.PassPhrases[static_cast<std::size_t>(entry >= 1 && entry <= 20 ? entry : 1)];
}

bool IsOuterShot(const GameCode& kind) { return kind == "THREE" || kind == "OUTSIDE"; }

// Whether two lines open with the same `n` characters. Lines whose first letters differ do not:
// that is seen before any character is counted.
bool OpenAlike(std::string_view a, std::string_view b, std::size_t n) {
  if (n > 0 && !a.empty() && !b.empty() && a.front() != b.front()) return false;
  return LeftView(a, static_cast<long long>(n)) == LeftView(b, static_cast<long long>(n));
}

// The passer's double-team setting for the play's kind of shot.
bool PasserDoubleTeamed(AssistPassCall& c) {
  const Game& g = c.g();
  // An unusable passer slot reads slot 0 rather than past the player array.
  const int slot = c.PasserSlot() >= 0 && c.PasserSlot() < kGameSlots ? c.PasserSlot() : 0;
  const GamePlayer& passer = g.Player(g.OffenseSide, slot);
  if (g.PlayKind == "INSIDE") return passer.InsideDoubleTeams == 1;
  if (g.PlayKind == "OUTSIDE" || g.PlayKind == "DRIVE") return passer.OutsideDoubleTeams == 1;
  if (g.PlayKind == "THREE") return passer.ThreeDoubleTeams == 1;
  return false;
}

// Settles whether an inside shot is told as a lob and leaves the answer in LobPlay for PlainPass.
// The mark is cleared first, so a path that does not set it means no lob. It must run after the
// bad-pass and tipped-pass draws, because BadPassMark blocks a lob and PassDeflected cancels one.
void LobDecision(AssistPassCall& c) {
  NarrationContext& n = c.n;
  Session& s = n.s;
  Game& g = c.g();
  PlayState& p = c.p();
  const PlayerRecord& shooter = c.ShooterRecord();
  const int dunk = shooter.DunkRating;
  ClearLobPlay(s);
  // All three are drawn before the test, since short-circuiting would skip some and shift the
  // later draws.
  const int a = n.R(3), b = n.R(6), cc = n.R(9);
  // A dunk rating of 1 cannot pass, as 1 + cc is at least 2. A rating of 3 needs cc of 1 or 2 and
  // also a = 1, since 4 + b starts at 5. A rating of 10 passes both parts whatever is drawn.
  if (dunk >= 1 + cc && c.BadPassMark != 1 && p.DriveShot != 1 && (a == 1 || dunk >= 4 + b)) {
    bool lob = false;
    const int rating = n.R(10);
    if (dunk >= rating) lob = true;
    const int tall = n.R(4), dunker = n.R(5);
    const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot < kGameSlots ? p.BallHandlerSlot : 0;
    // By the draws, the height needed is 80 to 83 and the dunk rating needed 6 to 10; either is
    // enough.
    if (g.Player(g.OffenseSide, slot).PlayerHeights >= 79 + tall || dunk >= 5 + dunker) lob = true;
    const int era = n.R(20), eraDunker = n.R(6);
    // The season needed runs from 1971 to 1990, so from 1990 on only the dunk rating, 5 to 10 by
    // the draw, decides.
    if (shooter.SeasonYear >= 1970 + era && dunk >= 4 + eraDunker) lob = true;
    if (c.PassDeflected == 1) lob = false;
    if (lob && g.PlayKind == "INSIDE") {
      // A made shot keeps half of the lobs, a missed one 1 in 12.
      if (g.ResultCode.IsOneOf({"G", "GF"})) {
        const int made = n.R(2);
        if (made == 1) MarkLobPlay(s);
      } else if (g.ResultCode.IsOneOf({"M", "MF"})) {
        const int missed = n.R(12);
        if (missed == 1) MarkLobPlay(s);
      }
    }
  }
  const int college = n.R(2);
  if (college == 1 && SideTeam(s, g.OffenseSide).TeamType == "C") ClearLobPlay(s);
}

void LobLines(AssistPassCall& c) {
  NarrationContext& n = c.n;
  PlayState& p = c.p();
  const PlayerRecord& passer = c.Passer();
  AssignText(p.AssisterName, TrimPaddedView(passer.ShortName));
  CompleteCutSurname(p.AssisterName);
  const int firstName = n.R(3);
  if (passer.UseFirstNameInPbp == 1 && firstName <= 2) AssignText(p.AssisterName, TrimPaddedView(passer.FirstName));
  n.flags.LobNarrated = 1;
  const std::string& passerName = p.AssisterName;
  const std::string& shooter = p.BallHandlerName;
  const int r = n.R(10);
  if (r == 2) n.Set(passerName, " lobs it to ", shooter);
  else if (r >= 3 && r <= 5) n.Set(passerName, " with the alley-oop to ", shooter, "..");
  else n.Set(passerName, " with the lob to ", shooter);
  const int ooped = n.R(2);
  // When the line before already ends with the passer's name, a lob line opening with it would
  // name him twice running, so phrase 121 and the shooter stand alone.
  if (ooped == 1 && n.Count() >= 3 && TrimView(c.LineBefore()).ends_with(passerName))
    n.Set(n.PhraseRTrimmed(121), ' ', c.ShooterCallName, "..");
}

// The pass line that starts with "to " and the shooter, with what may follow it.
void PlainPass(AssistPassCall& c) {
  NarrationContext& n = c.n;
  Session& s = n.s;
  Game& g = c.g();
  PlayState& p = c.p();
  const std::string& shooter = p.BallHandlerName;
  const std::string& passerName = p.AssisterName;
  const std::string& where = c.LocationWords(p.BallHandlerSlot);
  const int shooterKind = g.Player(g.OffenseSide, p.BallHandlerSlot >= 0 && p.BallHandlerSlot < kGameSlots ? p.BallHandlerSlot : 0).ShotKinds;

  // Set replaces the current line, so among the variants below a later hit covers an earlier one;
  // the screen, kick-out, inside and step-back steps test BadPassMark so that they do not cover a
  // bad pass.
  n.Set("to ", shooter, where.empty() ? "" : " ", where);
  const int turned = n.R(4);
  if (turned == 1 && (std::string_view(where).starts_with("inside to") || shooterKind >= 2)) n.Set(where, " to ", shooter);

  const int bad = n.R(35);
  if (bad == 1) {
    c.BadPassMark = 1;
    const int r = n.R(10);
    if (r <= 4) n.Set(n.Phrase(116));
    else if (r <= 6) n.Set(passerName, " lost it");
    else n.Set(passerName, " lost the ball");
    const int caught = n.R(10);
    if (caught <= 2) n.Open("but into the hands of ", shooter);
    else if (caught <= 4) n.Open("but right to ", shooter);
    else n.Open("but ", shooter, " came up with it");
  }

  const int screen = n.R(5);
  // The screener is taken from position 4 or 5 (3 + which), so neither the shooter nor the passer
  // may hold those positions; otherwise a player could screen for himself.
  const int post4 = OnCourt(s, g.OffenseSide, 4), post5 = OnCourt(s, g.OffenseSide, 5);
  const bool bigsOutOfIt = p.BallHandlerSlot != post4 && p.BallHandlerSlot != post5 && c.PasserSlot() != post4 &&
                           c.PasserSlot() != post5;
  if (screen == 1 && c.BadPassMark != 1 && IsOuterShot(g.PlayKind) && bigsOutOfIt) {
    const int which = n.R(2);
    const std::string_view screener = TrimPaddedView(n.Player(g.OffenseSide, OnCourt(s, g.OffenseSide, 3 + which)).ShortName);
    n.Set("to ", shooter, " around ", ArticleBeforeName(screener), ' ', screener, " screen");
    const int from = n.R(2);
    if (from == 1) n.Set("to ", shooter, " around a screen from ", screener);
    const int sets = n.R(3);
    if (sets == 1) n.Set(screener, ' ', n.PhraseTrimmed(250), ' ', shooter);
  }

  const int kick = n.R(4);
  if (kick == 1 && c.BadPassMark != 1 && IsOuterShot(g.PlayKind)) {
    const int which = n.R(3);
    n.Set(n.PhraseRTrimmed(183 + which), ' ', shooter, where.empty() ? "" : " ", where);
    const int verb = n.R(3);
    if (verb == 1) {
      const int entry = n.R(20);
      n.Set(PassVerb(n, entry), ' ', shooter, where.empty() ? "" : " ", where);
    }
    const int gives = n.R(10);
    if (gives == 1) {
      const int phrase = n.R(4);
      n.Set(n.PhraseTrimmed(200 + phrase), ' ', shooter, where.empty() ? "" : " ", where);
    }
    // Past 40 characters the line goes back to the short form.
    if (MoreCharsThan(n.Line(), 40)) n.Set("to ", shooter, where.empty() ? "" : " ", where);
    // Right after the second lead-in line the passer is named. If that lead-in opens with his name
    // too, the check below turns this line into "he ...".
    if (n.Count() - 1 == p.LeadInLineIndexes[1]) n.Set(passerName, " to ", shooter, where.empty() ? "" : " ", where);
  }

  // The same name opening two lines in a row reads badly: "he" passes it inside instead.
  if (OpenAlike(c.LineBefore(), n.Line(), Len(passerName))) {
    n.Set("he ", n.PhraseRTrimmed(36), ' ', shooter);
    const int bounce = n.R(3);
    if (bounce == 1) {
      const int which = n.R(3);
      n.Set("he ", n.PhraseRTrimmed(183 + which), ' ', shooter, " inside");
    }
    const int verb = n.R(3);
    if (verb == 1) {
      const int entry = n.R(20);
      n.Set("he ", PassVerb(n, entry), ' ', shooter, " inside");
    }
  }

  const int inside = n.R(4);
  if (inside == 1 && g.PlayKind == "INSIDE" && c.BadPassMark != 1) {
    const int tipped = n.R(7);
    if (tipped == 1) c.PassDeflected = 1;
    // Phrase 36 without its last three characters ("passes inside to" -> "passes inside").
    const std::string_view phrase = n.PhraseTrimmed(36);
    n.Set(LeftView(phrase, static_cast<long long>(Len(phrase)) - 3));
    n.Open();
    if (c.PassDeflected == 1) {
      const int position = n.R(5);
      const std::string_view defender = TrimPaddedView(n.Player(g.DefenseSide, OnCourt(s, g.DefenseSide, position)).ShortName);
      n.Set(defender, ' ', n.Phrase(109));
      const int tip = n.R(10);
      if (tip == 1) n.Set(defender, " tipped it");
      const int deflect = n.R(10);
      if (deflect == 1) n.Set(defender, " deflected it");
      n.Side(g.DefenseSide);
      const int has = n.R(10);
      if (has <= 3) n.Open(shooter, " has it");
      else n.Open("but right to ", shooter);
      n.Side(g.OffenseSide);
    } else if (Len(TrimView(c.LineBefore())) > 30) {
      n.Set("to ", shooter);
    } else {
      // Short enough for one line: the empty line opened above is dropped and "passes inside" gets
      // " to " and the shooter. Trimming first avoids a double blank.
      n.lines.DropLastLine();
      n.TrimLine();
      // A loaded form of the phrase too short to lose three letters leaves nothing before it.
      if (n.Line().empty()) n.Set("to ", shooter);
      else n.Append(" to ", shooter);
    }
  }

  // Marked here, before a step back can open another line, and again by DescribePassToShooterLine
  // once the whole description is done.
  c.BallNext(p.BallHandlerPosition);

  const int stepBack = n.R(10);
  // A step back needs THREE and a lob needs INSIDE, so LobLines cannot replace the step-back line.
  if (stepBack == 1 && shooterKind == 3 && g.PlayKind == "THREE" && c.BadPassMark != 1) {
    n.Set("to ", shooter, " outside");
    const int r = n.R(10);
    n.Open(r <= 3 ? "dribbles back" : "steps back");
  }

  LobDecision(c);
  if (p.LobPlay == 1) LobLines(c);
}

// The pass line that starts with the pass verb.
void PassVerbLine(AssistPassCall& c) {
  NarrationContext& n = c.n;
  Game& g = c.g();
  PlayState& p = c.p();
  const NamePiece shooter = c.ShooterCallName;
  // Each later hit replaces this line, so phrase 162, told half the time on a drive that ends in
  // an outer shot, wins over the variants before it.
  n.Set(n.PhraseTrimmed(1), ' ', shooter);
  const int bounce = n.R(3);
  if (bounce == 1) {
    const int which = n.R(3);
    n.Set(n.PhraseRTrimmed(183 + which), ' ', shooter);
  }
  const int verb = n.R(6);
  if (verb == 1) {
    const int entry = n.R(20);
    n.Set(PassVerb(n, entry), ' ', shooter);
  }
  const int gives = n.R(10);
  if (gives == 1) {
    const int which = n.R(4);
    n.Set(n.PhraseRTrimmed(200 + which), ' ', shooter);
  }
  const int kick = n.R(2);
  if (p.DriveShot == 1 && IsOuterShot(g.PlayKind) && kick == 1) {
    n.Set(n.Phrase(162), ' ', shooter);
  }
  // Trailing blanks go first so that a single blank stands before the location words.
  n.Line().resize(RTrimView(n.Line()).size());
  if (const std::string& where = c.LocationWords(p.BallHandlerSlot); !where.empty()) n.Append(' ', where);
}

}  // namespace

// Adds its lines in the order of the play: the passer with the ball if a lead-in line was the last
// one told, the double team on him, then the pass itself. Each part opens its own line, so the
// parts before it stay as told.
void DescribePassToShooterLine(AssistPassCall& c) {
  NarrationContext& n = c.n;
  Session& s = n.s;
  PlayState& p = c.p();
  NarrationPlayFlags& f = n.flags;

  if (s.services.SetShotLocationWords) s.services.SetShotLocationWords(s);
  // Set before any line is built, because LobLines and PassVerbLine read it.
  c.ShooterCallName = c.CallName(p.BallHandlerName, c.ShooterRecord());

  // Nothing to tell when the lines already leave the ball with the shooter.
  if (n.lines.BallPosition(n.Count() + 1) == p.BallHandlerPosition) return;

  const int count = n.Count();
  if (count > 0 && (count == p.LeadInLineIndexes[0] || count == p.LeadInLineIndexes[1])) {
    const int r = n.R(10);
    const std::string& where = c.LocationWords(c.PasserSlot());
    // A passer with no place to be told at is "with the ball": his name alone would only
    // repeat the pass line before it.
    std::string_view with = r <= 2 ? " " : r <= 4 ? " with it " : " with the ball ";
    if (where.empty()) with = r <= 2 ? " with the ball" : RTrimView(with);
    n.Open(p.AssisterName, with, where);
  }

  // Not told twice while DoubleTeamNarrated stays set, nor as the first line, nor right after a
  // line of "..".
  if (PasserDoubleTeamed(c) && p.MatchupSwitch != 1 && n.Count() >= 1 && n.Line() != ".." && f.DoubleTeamNarrated == 0) {
    f.DoubleTeamNarrated = 1;
    n.Open(n.Phrase(80));
    const int plain = n.R(5);
    if (plain == 1) n.Set("double teamed");
  }

  // Opens the empty line that PlainPass or PassVerbLine fills; without it their first Set would
  // overwrite the line before.
  n.Open();
  const int sound = n.R(2);
  if (sound == 1) n.Sound(5);
  const int form = n.R(10);
  // Draws 1 to 4 take PlainPass, the only way here to a bad pass, screen, step back or lob; 5 to
  // 10 take PassVerbLine.
  if (form <= 4) PlainPass(c);
  else PassVerbLine(c);
  c.BallNext(p.BallHandlerPosition);
}

}  // namespace zo
