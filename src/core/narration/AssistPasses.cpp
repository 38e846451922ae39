// The pass that brings the ball to the shooter of an assisted shot: the entry, the fast-break
// pass chain and the finish of the half-court telling.
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/AssistPassSteps.h"
#include "narration/Describers.h"

namespace zo {

// Tells the pass that sets up an assisted shot, and holds the helpers that the other stages call
// on AssistPassCall. DescribeAssistPass settles the passer's name first, because the stages read
// it, then hands the call to FastBreak or HalfCourt. FastBreak may send the ball through
// PassChain, tells the pass, and sometimes adds a lone shooter or a return pass. HalfCourt runs
// the lead-in, drive, pass and closing stages in that order. Along with the text, BallNext records
// which court position has the ball, so its calls must keep step with the lines opened.
int AssistPassCall::PasserCourtPosition() {
  for (int position = 1; position <= 5; ++position)
    if (PasserSlot() > 0 && OnCourt(n.s, n.g.OffenseSide, position) == PasserSlot()) return position;
  return 0;
}

// A slot outside the table reads entry 0, so the returned reference is always valid.
const std::string& AssistPassCall::LocationWords(int slot) {
  if (slot < 0 || slot >= kGameSlots) slot = 0;
  return n.g.Player(n.g.OffenseSide, slot).ShotLocationWords;
}

// The entry depends on how many lines exist at the moment of the call: with 3 lines it writes
// entry 4. A second call before another line opens overwrites the first.
void AssistPassCall::BallNext(int position) { n.lines.BallPosition(n.Count() + 1) = static_cast<std::int16_t>(position); }

const std::string& AssistPassCall::LineBefore() {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  const int before = n.Count() - 1;
  return before >= 0 ? n.lines.Text(before) : kNone;
}

std::string_view AssistPassCall::PointGuardName() {
  const PlayerRecord& guard = n.Player(n.g.OffenseSide, OnCourt(n.s, n.g.OffenseSide, 1));
  // Drawn whether or not the guard goes by his first name, so the sequence of draws does not
  // depend on the player.
  const int first = n.R(3);
  if (guard.UseFirstNameInPbp == 1 && first <= 2) return TrimPaddedView(guard.FirstName);
  return TrimPaddedView(guard.ShortName);
}

NamePiece AssistPassCall::CallName(std::string_view displayName, const PlayerRecord& record) {
  const int full = n.R(15);
  return FullNameIfChosen(full == 1, record, NamePiece{displayName});
}

namespace {

bool EndsAtOnce(const Game& g) {
  // Some plays get no pass text at all; an off-ball foul is among them only while the defending
  // side's quick-foul choice is 3.
  return g.PlayKind == "HOLD BALL" || (g.PlayKind == "FASTBREAK" && g.Play.StealerBreakaway == 1) ||
         (g.Side(g.DefenseSide).QuickFoulChoices == 3 && g.Play.OffBallFoul == 1);
}

// Stage A: the pass chain down court, maybe through a third player.
void PassChain(AssistPassCall& c) {
  NarrationContext& n = c.n;
  PlayState& p = c.p();
  NarrationPlayFlags& f = n.flags;
  const int offense = c.g().OffenseSide;
  n.Open();
  // Besides marking the line, this rules out the lone-shooter telling in FastBreak, which requires
  // the flag not to be 1.
  f.PasserLineWritten = 1;
  f.AssisterBallNarrated = 1;

  int first = 1;
  const int second = n.R(3);
  if (second == 1) first = n.R(2);
  const int third = n.R(5);
  if (third == 1) first = n.R(3);
  // Looked up before the tests below can set first to 0; the slot is used again only if first
  // survives them.
  const int slot = OnCourt(n.s, offense, first);
  if (slot == p.BallHandlerSlot) first = 0;
  if (slot == c.PasserSlot()) first = 0;
  const int seldom = n.R(10);
  // Eight chains in ten skip the third player whatever was drawn above.
  if (seldom <= 8) first = 0;
  const int time = n.R(100);
  // Late in the period there is no time for an extra pass. The limit runs from 31 to 130: at 100
  // on the clock, a draw of 70 keeps the third player and 71 drops him.
  if (c.g().GameClock < 30 + time) first = 0;

  if (first > 0) {
    p.PassAnimationPositions[1] = static_cast<std::int16_t>(first);
    const PlayerRecord& receiver = n.Player(offense, slot);
    std::string_view name = TrimPaddedView(receiver.ShortName);
    const int firstName = n.R(2);
    if (receiver.UseFirstNameInPbp == 1 && firstName == 1) name = TrimPaddedView(receiver.FirstName);
    const int r = n.R(10);
    if (r <= 2) n.Set("down court to ", name);
    else if (r == 3) n.Set("fires down court to ", name);
    else if (r == 4) n.Set("to ", name, " down court");
    else if (r == 5) n.Set("deep to ", name);
    else if (r == 6) n.Set("deep down court to ", name);
    else n.Set("long pass to ", name);
    // The ball goes to the third player after this line and to the passer after the next, so the
    // two calls must stay on either side of the Open.
    c.BallNext(first);
    const int ahead = n.R(10);
    n.Open(ahead <= 2 ? "ahead to " : "to ", c.PasserCallName);
    c.BallNext(p.AssisterPosition);
    return;
  }
  const int r = n.R(10);
  if (r <= 2) n.Set("down court to ", c.PasserCallName);
  else if (r == 3) n.Set("fires down court to ", p.AssisterName);
  else if (r == 4) n.Set("to ", c.PasserCallName, " down court");
  else if (r == 5) n.Set("deep to ", c.PasserCallName);
  else if (r == 6) n.Set("deep down court to ", p.AssisterName);
  else n.Set("long pass to ", c.PasserCallName);
  c.BallNext(p.AssisterPosition);
  p.PassAnimationPositions[1] = p.AssisterPosition;
}

void FastBreak(AssistPassCall& c) {
  NarrationContext& n = c.n;
  Game& g = c.g();
  PlayState& p = c.p();
  NarrationPlayFlags& f = n.flags;
  const std::string& shooter = p.BallHandlerName;

  const int chain = n.R(5);
  if (chain == 1 && f.OutletReceiverSlot == 0 && p.DefenseBackOnBreak != 1) PassChain(c);

  // Stage B: the pass to the shooter.
  const int d = n.R(10);
  p.PassAnimationPositions[1] = p.AssisterPosition;
  // One time in ten the passer gets a line of his own before the pass; the flag set here then also
  // excludes the lone-shooter telling.
  if (d == 1) {
    f.PasserLineWritten = 1;
    const int r = n.R(10);
    if (r <= 3) n.Open(c.PasserCallName, ' ', n.PhraseTrimmed(34));
    else n.Open(c.PasserCallName, " with the ball");
    c.BallNext(p.AssisterPosition);
    const int ahead = n.R(10);
    n.Open(ahead <= 2 ? "ahead to " : "to ", shooter);
  } else {
    // Called before Open on purpose: with 2 lines written it gives entry 3 to the passer, and the
    // call after the new line gives entry 4 to the shooter.
    c.BallNext(p.AssisterPosition);
    n.Open(c.PasserCallName, d <= 3 ? " ahead to " : " to ", shooter);
  }
  c.BallNext(p.BallHandlerPosition);

  // Stage C: the shooter all alone, or C': the ball back out and in again.
  const int chance = n.R(5), countDraw = n.R(3), positionDraw = n.R(3), anyone = n.R(3);
  // The count limit is 6 to 8 lines. Unless the anyone draw is 1, the shooter's primary position
  // must also be no higher than 3 to 5, so big men are picked less often.
  const bool alone = f.PasserLineWritten != 1 && n.Count() <= 5 + countDraw && chance == 1 &&
                     (anyone == 1 || c.ShooterRecord().PrimaryPosition <= 2 + positionDraw);
  if (alone) {
    const int missed = n.R(100);
    // Only a plain basket, or one plain miss in a hundred, is told this way; otherwise the pass
    // line stands as the end.
    if (!(g.ResultCode == "G" || (g.ResultCode == "M" && missed == 1))) return;
    f.ShooterAloneOnBreak = 1;
    const int r = n.R(10);
    // Replaces the pass line already written, so that the pass can be told again on a line of its
    // own.
    if (r <= 5) n.Set(p.AssisterName, " with the ball");
    else n.Set(p.AssisterName, ' ', n.Phrase(34));
    // Overwrites the entry that gave the ball to the shooter, since the rewritten line now leaves
    // it with the passer.
    c.BallNext(p.AssisterPosition);
    p.PassAnimationPositions[1] = p.AssisterPosition;
    const int line = n.R(10);
    if (line == 1) n.Open("to ", shooter, " next to the hoop!");
    else if (line == 2) n.Open("to ", shooter, " all alone!");
    else if (line == 3) n.Open("to ", shooter, " basket hanging!");
    else if (line == 4) n.Open("to a basket hanging ", shooter, "!");
    else if (line <= 7) n.Open("to ", shooter, " cherry picking down court!");
    else n.Open("to ", shooter, " all alone down court!");
  } else {
    const int a = n.R(10), b = n.R(10), e = n.R(100);
    const bool made = g.ResultCode.starts_with("G"), missed = g.ResultCode.starts_with("M");
    // A made shot gets the return pass one time in 10, a miss about one in 100, and other results
    // one in 1000.
    if (!(a == 1 && (e == 1 || made || (b == 1 && missed)))) return;
    // The ball cannot go out to the shooter and back to him: "back to Irwin" twice.
    if (p.AssisterName == shooter) return;
    n.Open("back to ", p.AssisterName);
    c.BallNext(p.AssisterPosition);
    n.Open("back to ", shooter);
  }
  c.BallNext(p.BallHandlerPosition);
}

void HalfCourt(AssistPassCall& c) {
  NarrationContext& n = c.n;
  // A false return means the lead-in has told all there is to tell, so the later stages must not
  // add to it.
  if (!DescribeLeadIn(c)) return;
  DescribePasserDrive(c);
  DescribePassToShooterLine(c);
  DescribeClosingRemarks(c);

  // The ball ends with the shooter, and the defense on him is told.
  for (int position = 1; position <= 5; ++position)
    if (OnCourt(n.s, c.g().OffenseSide, position) == c.p().BallHandlerSlot) c.BallNext(position);
  DescribeDefensivePressure(n.s);
}

}  // namespace

void DescribeAssistPass(Session& s) {
  AssistPassCall c(s);
  NarrationContext& n = c.n;
  Game& g = s.game;
  PlayState& p = c.p();
  // Checked before anything is written, so a play without pass text leaves AssisterName as it was.
  if (EndsAtOnce(g)) return;

  const PlayerRecord& passer = c.Passer();
  AssignText(p.AssisterName, TrimPaddedView(passer.ShortName));
  CompleteCutSurname(p.AssisterName);
  const int firstName = n.R(3);
  if (passer.UseFirstNameInPbp == 1 && firstName <= 2) AssignText(p.AssisterName, TrimPaddedView(passer.FirstName));
  // PasserCallName may be a view of AssisterName, so it is formed only after the name has its
  // final text; changing that text earlier in the stages would spoil the view.
  c.PasserCallName = c.CallName(p.AssisterName, passer);

  if (g.PlayKind == "FASTBREAK") FastBreak(c);
  else HalfCourt(c);
}

}  // namespace zo
