#include "season/LeaderBoardsUpdate.h"

#include <utility>

#include "app/Session.h"
#include "data/LeaderBoards.h"
#include "data/NumText.h"
#include "engine/GameAccess.h"
#include "season/PostGameUpdate.h"

namespace zo {

namespace {

double Percentage(int made, int attempts) { return attempts > 0 ? static_cast<double>(made) / attempts : 0.0; }

}  // namespace

std::int16_t LeaderValue(const PlayerRecord& p, int category, int teamGames) {
  const StatLine& l = p.Stats[1];
  const double g = l.Games == 0 ? 1.0 : l.Games;
  const double n = teamGames;
  const bool college = TrimView(p.PlayerType) == "C";
  const auto rounded = [](double v) { return Saturate<std::int16_t>(CInt(v)); };
  if (category >= 1 && category <= 5) {
    if (l.Games < 0.7 * n) return -99;
    switch (category) {
      case 1: return rounded((2 * l.FieldGoalsMade + l.ThreesMade + l.FreeThrowsMade) * 100 / g);
      case 2: return rounded(l.Rebounds / g * 100);
      case 3: return rounded(l.Assists / g * 100);
      case 4: return rounded(l.Steals / g * 100);
      default: return rounded(l.Blocks / g * 100);
    }
  }
  switch (category) {
    case 6:
      if (l.FieldGoalsAttempted < 5 * n || l.FieldGoalsMade < (college ? 1.825 : 3.65) * n) return 0;
      return rounded(Percentage(l.FieldGoalsMade, l.FieldGoalsAttempted) * 1000);
    case 7:
      if (l.FreeThrowsAttempted < 3 * n || l.FreeThrowsMade < (college ? 0.76 : 1.52) * n) return 0;
      return rounded(Percentage(l.FreeThrowsMade, l.FreeThrowsAttempted) * 1000);
    case 8:
      if (l.ThreesAttempted < n || l.ThreesMade < (college ? 0.5 : 1.0) * n) return 0;
      return rounded(Percentage(l.ThreesMade, l.ThreesAttempted) * 1000);
    default: return 0;
  }
}

void InsertLeaderEntry(LeaderBoardRecord& r, int category) {
  for (int i = 1; i <= 10; ++i)
    for (int j = i; j <= 10; ++j) {
      const std::size_t a = LeaderBoardRecord::Index(category, i), b = LeaderBoardRecord::Index(category, j);
      if (r.Values[a] < r.Values[b]) {
        std::swap(r.Values[a], r.Values[b]);
        std::swap(r.Names[a], r.Names[b]);
        std::swap(r.Teams[a], r.Teams[b]);
        std::swap(r.PlayerIds[a], r.PlayerIds[b]);
      }
    }
}

void UpdateLeaderBoards(Session& s, PostGameWork& work) {
  if (s.game.PlayoffGame) return;
  // Through the commit: a day's earlier games may have changed the lists in it already.
  LeaderBoardRecord r = LeaderBoardsFromBytes(work.commit.PlannedBytes(kLeaderBoardsFile));
  ClearLeaderBoardsIfUnmarked(r);
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = SideTeam(s, side);
    const std::string abbreviation = Trim(team.Abbreviation);
    const int teamGames = team.Wins + team.Losses;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      const PlayerRecord& p = SidePlayer(s, side, slot);
      const std::string name = Trim(p.ShortName);
      for (int c = 1; c <= 8; ++c) {
        // His own entry is rewritten in place, wherever it stands.
        int rank = -1;
        for (int k = 0; k <= 10; ++k) {
          const std::size_t i = LeaderBoardRecord::Index(c, k);
          if (TrimView(r.Names[i]) == name && TrimView(r.Teams[i]) == abbreviation) rank = k;
        }
        const std::int16_t value = LeaderValue(p, c, teamGames);
        const std::size_t last = LeaderBoardRecord::Index(c, 10);
        // A newcomer takes rank 10 only from an empty place or a smaller value.
        if (rank < 0 && (TrimView(r.Names[last]).empty() || value > r.Values[last])) rank = 10;
        if (rank >= 0) {
          const std::size_t i = LeaderBoardRecord::Index(c, rank);
          r.Values[i] = value;
          r.Teams[i] = FixedText(abbreviation, 3);
          r.Names[i] = FixedText(name, 25);
          r.PlayerIds[i] = p.RecordNumber;
        }
        InsertLeaderEntry(r, c);
      }
    }
  }
  work.commit.WriteSlot(kLeaderBoardsFile, kLeaderBoardsRecordLength, 1, LeaderBoardsBytes(r));
}

}  // namespace zo
