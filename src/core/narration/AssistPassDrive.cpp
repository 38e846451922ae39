// The passer's drive before he dishes the ball off, and the closing remarks of an assisted
// half-court pass: a heave, the opening line, a great pass, a bobbled catch, a clutch shooter.
#include <cstdlib>

#include "session/GameAccess.h"
#include "narration/AssistPassSteps.h"
#include "narration/GameChanges.h"

namespace zo {

namespace {

// Tells two stretches of an assisted half-court pass through the shared AssistPassCall: the
// passer's drive before the pass, and the remarks that follow it. DescribePasserDrive goes on only
// when DriveShot is 1, opens the drive line, then weighs the offense's inside players to decide
// whether CutOff brings in a help defender. DescribeClosingRemarks runs later, once the pass line
// stands and ShooterCallName has been formed. Its steps either rewrite the current line with Set
// or add new ones with Open, so their order decides which text survives. Random draws choose both
// whether a remark is made and how it is worded.
int ShotKindOf(const Game& g, int side, int slot) {
  return g.Player(side, slot >= 0 && slot < kGameSlots ? slot : 0).ShotKinds;
}

// The help defender who cuts the drive off: the defender at court position 5, unless one
// guarding an inside player is the better inside defender on a draw.
int HelpDefenderPosition(AssistPassCall& c) {
  NarrationContext& n = c.n;
  const Game& g = c.g();
  auto rating = [&](int position) { return n.Player(g.DefenseSide, OnCourt(n.s, g.DefenseSide, position)).DefenseInsideRating; };
  int help = 5;
  // The defender at position 5 starts with his rating plus a draw of 1 to 5, and a challenger must
  // beat that strictly. With rating 6 and draw 2 the mark is 8; position 4 with rating 7 and draw
  // 3 scores 10, takes over, and 10 is the new mark.
  const int start = n.R(5);
  int best = rating(5) + start;
  // When the shooter is not an inside player, the extra 100 keeps position 5 in place against
  // ordinary ratings.
  if (ShotKindOf(g, g.OffenseSide, c.p().BallHandlerSlot) != 1) best += 100;
  for (int tries = 0; tries < 10; ++tries) {
    // Positions are drawn with repeats, so ten tries may miss one altogether or raise the mark of
    // the man already chosen.
    const int position = n.R(5);
    const int draw = n.R(5);
    int score = rating(position) + draw;
    if (ShotKindOf(g, g.OffenseSide, OnCourt(n.s, g.OffenseSide, position)) != 1) score = 0;
    if (score > best) {
      help = position;
      best = score;
    }
  }
  return help;
}

void CutOff(AssistPassCall& c) {
  NarrationContext& n = c.n;
  Game& g = c.g();
  // Taken before the cut-off text opens a line of its own, so the defender's position is stored
  // with the line that was current on entry.
  const std::size_t line = static_cast<std::size_t>(n.lines.Current());
  const int cut = n.R(2);
  n.lines.PlayByPlayCutLines[line] = static_cast<std::int16_t>(3 + cut);
  const int help = HelpDefenderPosition(c);
  n.lines.PlayByPlayCutLines[line] = static_cast<std::int16_t>(help);

  const PlayerRecord& defender = n.Player(g.DefenseSide, OnCourt(n.s, g.DefenseSide, help));
  std::string_view name = RTrimPaddedView(defender.ShortName);
  const int firstName = n.R(3);
  if (defender.UseFirstNameInPbp == 1 && firstName <= 2) name = TrimPaddedView(defender.FirstName);

  const int r = n.R(10);
  if (r == 1) n.Open(name, ' ', n.Phrase(118));
  else if (r == 2) n.Open(n.PhraseRTrimmed(119), ' ', name);
  else if (r <= 4) n.Open(name, " cuts him off");
  else n.Open("cut off by ", name);

  const int remark = n.R(3), strong = n.R(2);
  // The threshold is 9 or 10, so a defender rated 8 never earns the remark, and neither does one
  // who fell on this play.
  if (remark == 1 && defender.DefenseInsideRating >= 8 + strong && n.flags.DefenderFell == 0) {
    const int t = n.R(10);
    if (t == 1) n.Open(name, " is tough to drive on");
    else if (t == 2) n.Open("it's tough to drive on ", name);
    else if (t == 3) n.Open("it's not easy to drive on ", name);
    else if (t == 4) n.Open("he's a presence in the middle");
    else if (t == 5) n.Open(name, " is strong inside");
    else n.Open(name, " is tough inside");
  }
}

void Heave(AssistPassCall& c) {
  NarrationContext& n = c.n;
  Game& g = c.g();
  n.Set(c.ShooterCallName, ' ', n.Phrase(145));
  const int position = n.R(3);
  // Without a shot the heave goes to whoever stands at a drawn position from 1 to 3, and this Set
  // replaces the line just written for the shooter.
  if (g.ResultCode == "NOSHOT")
    n.Set(TrimPaddedView(n.Player(g.OffenseSide, OnCourt(n.s, g.OffenseSide, position)).ShortName), ' ', n.Phrase(145));
}

// The line begins with the name of a player of the offense on the court ("Hayes,P sets a
// screen for Ellis,I"): another name before it would run the two together.
bool OpensWithTeamMate(NarrationContext& n) {
  const std::string_view line = n.Line();
  for (int position = 1; position <= 5; ++position) {
    // The blank required after the name stops a short name from matching the start of a longer
    // word, and the size test keeps that index inside the line.
    const std::string_view name = TrimPaddedView(n.Player(n.g.OffenseSide, OnCourt(n.s, n.g.OffenseSide, position)).ShortName);
    // Another first letter is no match, seen before the rest is compared.
    if (!name.empty() && line.size() > name.size() && line.front() == name.front() && line[name.size()] == ' ' &&
        line.starts_with(name))
      return true;
  }
  return false;
}

// A line that opens a half-court play names the passer first.
void OpeningLine(AssistPassCall& c) {
  NarrationContext& n = c.n;
  const std::string& passerName = c.p().AssisterName;
  if (n.Count() > 1 || !c.g().PlayKind.IsOneOf({"DRIVE", "INSIDE", "OUTSIDE", "THREE"}) ||
      std::string_view(n.Line()).starts_with(passerName))
    return;
  // Trimmed first, because both tests below look at the very start of the line.
  n.TrimLine();
  if (OpensWithTeamMate(n)) return;
  if (std::string_view(n.Line()).starts_with("he ")) {
    // "he drives left" becomes "Hayes,P drives left": the three characters of "he " go, then the
    // blank is put back after the name.
    n.Line().replace(0, 3, passerName);
    n.Line().insert(passerName.size(), 1, ' ');
  } else {
    n.Prefix(passerName);
  }
}

void GreatPass(AssistPassCall& c) {
  NarrationContext& n = c.n;
  const Game& g = c.g();
  const PlayState& p = c.p();
  const int passing = c.Passer().PassingRating;
  // The first test needs a rating of 6 to 10 depending on b, the second 8 to 12 depending on e. A
  // passer rated 8 passes the first with b up to 3, but the second only with e at 1; below 6 he
  // passes neither.
  const int a = n.R(3), b = n.R(5), cc = n.R(2), e = n.R(5);
  // The passer's rating first: a rating the draws cannot reach fails both tests alike.
  const bool considered = (passing >= 5 + b && a == 1 && c.BadPassMark != 1) || (passing >= 7 + e && cc == 1);
  if (!considered) return;
  bool due = g.PlayKind.IsOneOf({"DRIVE", "OUTSIDE", "INSIDE"}) && g.ResultCode.IsOneOf({"G", "GF"});
  // A made basket is enough by itself, while a miss gets the praise one time in 30.
  if (g.ResultCode.IsOneOf({"M", "MF"})) {
    const int missed = n.R(30);
    if (g.PlayKind.IsOneOf({"DRIVE", "OUTSIDE", "INSIDE"}) && missed == 1) due = true;
  }
  if (!due || p.HalfcourtHeave == 1) return;

  const int count = n.Count();
  const int early = n.R(3);
  bool named = count <= early;
  if (count >= 2) {
    const std::string_view before = c.LineBefore();
    if (TrimView(before).ends_with("break")) named = true;
    // Comes last so that it overrides both rules above: a passer named at either end of the line
    // before is not named again.
    if (before.starts_with(p.AssisterName) || before.ends_with(p.AssisterName)) named = false;
  }
  if (named) {
    static constexpr std::string_view kPasses[6] = {" with a great pass to ",          " with a fantastic pass to ",
                                                    " with a sweet pass to ",          " with a behind the back pass to ",
                                                    " with a no look pass to ",        " with a sensational pass to "};
    // Draws 7 to 10 fall back to the first wording, which therefore comes up five times in ten.
    const int r = n.R(10);
    n.Set(p.AssisterName, r <= 6 ? kPasses[r - 1] : kPasses[0], p.BallHandlerName);
  } else {
    n.Set(n.PhraseRTrimmed(23), ' ', c.ShooterCallName);
  }
}

void BobbledCatch(AssistPassCall& c) {
  NarrationContext& n = c.n;
  const Game& g = c.g();
  const PlayState& p = c.p();
  const int chance = n.R(15);
  if (chance != 1 || p.LobPlay == 1 || g.PlayKind == "DRIVE") return;
  const int missed = n.R(10), any = n.R(30);
  // Past the one in 15 above, a steal or turnover is always told as a bobble, a miss one time in
  // 10 or slightly more, and other results one time in 30.
  if (!(any == 1 || g.ResultCode.IsOneOf({"ST", "TO"}) || (missed == 1 && g.ResultCode.starts_with("M")))) return;
  const int r = n.R(10);
  if (r <= 3) n.Open(p.BallHandlerName, " lost it");
  else if (r <= 5) n.Open(p.BallHandlerName, " dropped it");
  else n.Open(p.BallHandlerName, " bobbled it");
  const int back = n.R(10);
  n.Open(back <= 3 ? "recovered it" : "got it back");
}

void ClutchRemark(AssistPassCall& c) {
  NarrationContext& n = c.n;
  const Game& g = c.g();
  if (!g.PlayKind.IsOneOf({"THREE", "INSIDE", "OUTSIDE"})) return;
  const int margin = std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
  bool clutch = false;
  const int late = n.R(3000);
  // Periods beyond the regular number count too. The clock limit varies from 601 to 3600, so the
  // remark grows likelier as the period runs down.
  if (g.Period >= Rules(n.s).PeriodsPerGame && g.GameClock < 600 + late && margin < 10) {
    const int rating = n.R(2);
    // The shooter needs a clutch rating of at least 9 or 10, depending on the draw.
    if (7 + rating < c.ShooterRecord().ClutchRating) clutch = true;
    // The results listed here keep the remark; a plain miss keeps it half the time, and anything
    // else one time in four.
    if (!g.ResultCode.IsOneOf({"G", "GF", "G3", "G3F", "MF", "M3F"})) {
      if (g.ResultCode.IsOneOf({"M", "M3"})) {
        const int r = n.R(2);
        if (r == 1) clutch = false;
      } else {
        const int r = n.R(4);
        if (r < 4) clutch = false;
      }
    }
  }
  // Under 300 on the clock only a margin of 2 or less still counts: at 250 a 5-point game loses
  // the remark and a 2-point game keeps it.
  if (margin > 2 && g.GameClock < 300) clutch = false;
  if (clutch) n.Open(n.Phrase(151));
}

}  // namespace

void DescribePasserDrive(AssistPassCall& c) {
  NarrationContext& n = c.n;
  Session& s = n.s;
  Game& g = c.g();
  PlayState& p = c.p();
  NarrationPlayFlags& f = n.flags;

  const int drives = n.R(60);
  if (g.ShotClock > 50 && c.Passer().PassingRating > 20 + drives) MarkDriveShot(s);
  if (p.DriveShot != 1) return;

  n.Open(p.AssisterName, ' ', n.Phrase(40));
  const std::size_t line = static_cast<std::size_t>(n.lines.Current());
  n.lines.PlayByPlayDriveLines[line] = 1;
  c.BallNext(p.AssisterPosition);
  n.lines.PlayByPlayCutLines[line] = 0;
  const int fake = n.R(10);
  // Set rewrites the drive line in place, so the entries just stored for it still belong to it.
  if (fake == 1) n.Set(p.AssisterName, ' ', n.Phrase(21));
  const int spin = n.R(30);
  if (spin == 1) n.Run(&NarrationRoutines::DescribeSpinMove);

  f.DriveCutOff = 0;
  int insidePlayers = 0;
  for (int position = 1; position <= 5; ++position)
    if (ShotKindOf(g, g.OffenseSide, OnCourt(s, g.OffenseSide, position)) == 1) ++insidePlayers;
  const int a = n.R(3), b = n.R(2), cc = n.R(10), d = n.R(10);
  // With no inside player no test can pass, since a and b are at least 1; with three or more the
  // first always does. One inside player gets through about 78 times in 100, two about 95.
  if (insidePlayers >= a || (cc <= 7 && insidePlayers >= b) || (d <= 5 && insidePlayers >= 1)) {
    const int cut = n.R(10);
    if (cut <= 7) f.DriveCutOff = 1;
    // A defender already told as fallen cannot also stop the drive.
    if (f.DefenderFell == 1) f.DriveCutOff = 0;
  }
  if (f.DriveCutOff == 1) CutOff(c);
}

void DescribeClosingRemarks(AssistPassCall& c) {
  // The heave rewrites the pass line, so it must precede the naming of the passer. The bobble and
  // clutch remarks open new lines and come last, or the steps before them would work on the wrong
  // line.
  if (c.p().HalfcourtHeave == 1) Heave(c);
  OpeningLine(c);
  GreatPass(c);
  BobbledCatch(c);
  ClutchRemark(c);
}

}  // namespace zo
