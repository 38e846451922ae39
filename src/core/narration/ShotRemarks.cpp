#include "narration/ShotRemarks.h"

namespace zo {

void DescribeAssisterMilestone(NarrationContext& n) {
  PlayState& p = n.play;
  if (!p.AssistedShot || p.AssisterSlot <= 0 || p.AssisterName.empty()) return;
  const PlayerRecord& assister = n.Player(n.g.OffenseSide, p.AssisterSlot);
  const StatLine& game = assister.Stats[2];
  if (game.Assists + 1 != 10) return;

  p.AssisterName.assign(TrimPaddedView(assister.ShortName));
  const int firstName = n.R(3);
  if (assister.UseFirstNameInPbp == 1 && firstName <= 2) p.AssisterName.assign(TrimPaddedView(assister.FirstName));

  int categories = 1;
  if (game.Rebounds >= 10) ++categories;
  if (game.Steals >= 10) ++categories;
  if (game.Blocks >= 10) ++categories;
  if (NarrationContext::GamePoints(assister) >= 10) ++categories;
  if (categories == 2) n.Open(n.PhraseRTrimmed(103), ' ', p.AssisterName);
  else if (categories == 3) n.Open("a triple-double for ", p.AssisterName);
}

}  // namespace zo
