#pragma once
// The play fixture for the play runner's own branches (stoppages, outcome bands, free throws,
// the kick-out pass): the same game, with both sides able to use twelve players, the penalty
// levels of a real league, and the incidents of other parts replaced by stand-ins that note
// their call and make no draws.
#include <string>
#include <vector>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "PlayFixture.h"

namespace zo::test {

class BranchFixture : public PlayFixture {
 public:
  void SetUp() override {
    PlayFixture::SetUp();
    Game& g = game();
    for (int side = 1; side <= 2; ++side) g.Side(side).AvailablePlayerCounts = 12;
    RulesRecord& rules = s->league.RulesRecord;
    rules.FoulLimit1 = 5;
    rules.FoulLimit2 = 7;
    rules.FoulLimit3 = 10;
    rules.PenaltyShots1 = 2;
    rules.PenaltyShots2 = 3;
    rules.PenaltyShots3 = 3;
    EngineServices& sv = s->services;
    auto note = [this](const char* name) { return [this, name](Session&) { calls.push_back(name); }; };
    sv.CheckForIllegalDefense = note("CheckForIllegalDefense");
    sv.CheckForFight = note("CheckForFight");
    sv.CheckForTechnicalFoul = note("CheckForTechnicalFoul");
    sv.FindBlockedShot = note("FindBlockedShot");
    sv.FindBlocker = note("FindBlocker");
  }

  // The play's narration lines 1..count.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    const PlayByPlayBuffer& lines = s->game.Lines;
    for (int i = 1; i <= lines.PlayByPlayLineCount; ++i) out.push_back(lines.Text(i));
    return out;
  }
  // "First Last" as the injury lines name a player.
  std::string FullName(int side, int slot) {
    const PlayerRecord& p = player(side, slot);
    return Trim(p.FirstName) + " " + Trim(p.LastName);
  }
};

}  // namespace zo::test
