/*
 * Adds the lines and counts that go with a shot: the passer's credit or milestone, dunks, misses
 * and odd events at the rim. The functions read and change the play's state through a
 * NarrationContext, so a flag or name set by one describer steers the next. Where a step can end
 * the shot's narration, its return value tells the caller.
 */
#include "narration/ShotRemarks.h"

#include "narration/GameChanges.h"
#include "narration/NarrationRoutines.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

void DescribeAssisterMilestone(NarrationContext& n) {
  PlayState& p = n.play;
  if (!p.AssistedShot || p.AssisterSlot <= 0 || p.AssisterName.empty()) return;
  const PlayerRecord& assister = n.Player(n.g.OffenseSide, p.AssisterSlot);
  const StatLine& game = assister.Stats[2];
  // The stored count is taken as one short of this pass: 9 assists give the line, 10 no longer do.
  if (game.Assists + 1 != 10) return;

  AssignText(p.AssisterName, TrimPaddedView(assister.ShortName));
  const int firstName = n.R(3);
  if (assister.UseFirstNameInPbp == 1 && firstName <= 2) AssignText(p.AssisterName, TrimPaddedView(assister.FirstName));

  // Starts at 1 for the assists; 12 points and 10 rebounds make it 3, a triple-double.
  int categories = 1;
  if (game.Rebounds >= 10) ++categories;
  if (game.Steals >= 10) ++categories;
  if (game.Blocks >= 10) ++categories;
  if (NarrationContext::GamePoints(assister) >= 10) ++categories;
  if (categories == 2) n.Open(n.PhraseRTrimmed(103), ' ', p.AssisterName);
  else if (categories == 3) n.Open("a triple-double for ", p.AssisterName);
}

void NameUntoldAssister(Session& s) {
  NarrationContext n(s);
  const Game& g = n.g;
  const PlayState& p = n.play;
  const int slot = p.AssisterSlot;
  // The slot indexes the roster, so anything outside 1 to 30 ends here before the lookup.
  if (!p.AssistedShot || slot <= 0 || slot > 30) return;
  const PlayerRecord& passer = n.Player(g.OffenseSide, slot);
  const std::string_view shortName = TrimPaddedView(passer.ShortName);
  const std::string_view surname = TrimPaddedView(passer.LastName);
  const std::string_view first = TrimPaddedView(passer.FirstName);
  for (int line = 1; line <= n.Count(); ++line) {
    const std::string_view text = n.lines.Text(line);
    if (LineNames(text, shortName) || (passer.UseFirstNameInPbp == 1 && LineNames(text, first))) return;
    // By surname the narration calls him his short name (just looked for) or his bare surname:
    // who else is on the court decides which only when the surname, where it is not the short
    // name itself, is in a line.
    if (surname != shortName && LineNames(text, surname) && CourtSurname(s, g.OffenseSide, slot) == surname) return;
  }
  n.Open(shortName, " with the assist");
}

void CountMadeDunkOnce(NarrationContext& n) {
  if (!n.g.ResultCode.starts_with("G") || n.flags.DunkCounted != 0) return;
  // Set before counting, so the next describer of the same dunk stops at the test above.
  n.flags.DunkCounted = 1;
  CountMadeDunk(n.s);
}

bool DescribeRimEvent(NarrationContext& n) {
  if (n.play.ShotStuck == 1) {
    n.Run(&NarrationRoutines::DescribeBallStuckOnRim);
    return true;
  }
  if (n.play.RimBounceIn == 1) {
    n.Run(&NarrationRoutines::DescribeBasketInterference);
    return true;
  }
  return false;
}

bool DescribeMissAndAirBall(NarrationContext& n) {
  const int form = n.R(10);
  if (form <= 3) {
    n.Set(n.Phrase(44));
  } else if (form <= 7) {
    const int entry = n.R(10);
    n.Set(n.MissPhrase(entry));
  } else {
    n.Set(n.Phrase(63));
  }
  const int airBall = n.R(1000);
  // The draw comes first and is made after a layup too; only its effect is held back.
  if (airBall != 1 || n.play.LayupNarrated == 1) return false;
  n.Set(n.Phrase(38));
  MarkAirBall(n.s);
  return true;
}

void DescribeDunkAndPoints(NarrationContext& n) {
  n.Run(&NarrationRoutines::DescribeDunk);
  n.Sound(8);
  if (!IsMade(n.g.ResultCode)) return;
  n.AddGamePoints(2);
  n.Event(2);
  n.Speak(2);
}

}  // namespace zo
