#include "league/FolderMaintenance.h"

#include <algorithm>
#include <vector>

#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "session/Session.h"

namespace zo {

namespace {

constexpr int kFreeAgent = 999;

bool IsBlank(const PlayerRecord& p) {
  return p.TeamNumber == 0 && TrimView(p.FirstName).empty() && TrimView(p.LastName).empty();
}

}  // namespace

bool SameRosterPlayer(const PlayerRecord& a, const PlayerRecord& b) {
  const StatLine& x = a.Stats[0];
  const StatLine& y = b.Stats[0];
  return a.FirstName == b.FirstName && a.LastName == b.LastName && x.Games == y.Games && x.Minutes == y.Minutes &&
         x.FieldGoalsAttempted == y.FieldGoalsAttempted && x.FreeThrowsAttempted == y.FreeThrowsAttempted &&
         x.Rebounds == y.Rebounds;
}

CleanLeagueResult CleanLeagueFolderRoutine(Session& session, const CommitOptions& options) {
  CleanLeagueResult result;
  League& league = session.league;
  // The clean-up blanks the session's records before its commit: refused while a file is
  // damaged before it changes any, so the session stays as the files are.
  RefuseSavesWhileDamaged(league);
  LoadPlayerDatabase(league);
  std::vector<PlayerRecord>& players = league.PlayerDatabase;
  const int count = league.PlayerCount;
  std::vector<bool> keep(static_cast<std::size_t>(count) + 1, false);
  auto inFile = [&](int record) { return record >= 1 && record <= count; };

  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    // The team numbers of the roster's entries as the clean-up leaves them (a duplicate that
    // goes carries none).
    std::array<int, 30> carried{};
    for (std::size_t slot = 0; slot < carried.size(); ++slot) {
      const int record = team.Roster[slot];
      carried[slot] = inFile(record) ? players[static_cast<std::size_t>(record)].TeamNumber : 0;
    }
    for (std::size_t slot = 0; slot < carried.size(); ++slot) {
      if (carried[slot] != t) continue;
      const int record = team.Roster[slot];
      keep[static_cast<std::size_t>(record)] = true;
      const PlayerRecord& earlier = players[static_cast<std::size_t>(record)];
      for (std::size_t later = slot + 1; later < carried.size(); ++later) {
        const int other = team.Roster[later];
        // A roster that lists one record twice holds one player, who stays.
        if (carried[later] != t || other == record) continue;
        const PlayerRecord& next = players[static_cast<std::size_t>(other)];
        if (!SameRosterPlayer(earlier, next)) continue;
        if (next.Stats[1].Games == 0) {
          carried[later] = 0;
          ++result.DuplicatesRemoved;
        } else if (earlier.Stats[1].Games == 0) {
          carried[slot] = 0;
          keep[static_cast<std::size_t>(record)] = false;
          ++result.DuplicatesRemoved;
          break;
        }
      }
    }
  }

  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  for (int k = 1; k <= count; ++k) {
    PlayerRecord& p = players[static_cast<std::size_t>(k)];
    if (p.TeamNumber == kFreeAgent || keep[static_cast<std::size_t>(k)] || IsBlank(p)) continue;
    p.TeamNumber = 0;
    p.FirstName.clear();
    p.LastName.clear();
    p.LastName15.clear();
    commit.WriteSlotChanges(kPlayerFile, PlayerRecord::kFileLength, k, EncodeRecord(p));
    ++result.RecordsBlanked;
  }
  commit.Commit();
  LoadPlayerDatabase(league);
  return result;
}

void ClearListOfRecentSeasons(Session& session) {
  const std::string active = session.league.LeagueFolder;
  for (std::string& entry : session.settings.RecentLeagues) entry.clear();
  session.settings.RecentLeagues[1] = active;
  SaveRecentLeagues(session.settings, session.league);
}

void ClearOriginalTeamAbbreviations(Session& session, const CommitOptions& options) {
  League& league = session.league;
  LoadPlayerDatabase(league);
  static const long long offset = LayoutOf<PlayerRecord>().Offset("OriginalTeam");
  const std::vector<std::uint8_t> blanks(3, ' ');
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  for (int k = 1; k <= league.PlayerCount; ++k) {
    PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(k)];
    if (p.OriginalTeam.empty() || TrimView(p.OriginalTeam).empty()) continue;
    commit.Write(kPlayerFile, static_cast<std::uint64_t>(k - 1) * PlayerRecord::kFileLength + static_cast<std::uint64_t>(offset),
                 blanks.data(), blanks.size());
  }
  commit.Commit();
  LoadPlayerDatabase(league);
}

}  // namespace zo
