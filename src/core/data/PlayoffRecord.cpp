/*
 * Turns series results into pairings and moves the playoff record between memory and its file.
 * Loading reads the record, then DerivePlayoffs works on brackets 1 to 4: defaults first, then
 * winners move on, then optional re-seeding, then home court. Each step builds on the one before,
 * and the steps that rearrange teams already placed leave a series alone once either side has a
 * win. The derived pairings stay in memory until SavePlayoffs writes them.
 */
#include "data/PlayoffRecord.h"

#include <utility>

#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

constexpr int kUnseeded = 999;

int RoundOf(int series) { return series <= 8 ? 1 : series <= 12 ? 2 : series <= 14 ? 3 : 4; }

// The series a winner of `series` moves into, and the other series of the same half.
int NextSeries(int series) {
  static constexpr int kNext[16] = {0, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 0};
  return kNext[series];
}
// The winner of series 1 goes to 9, but re-seeding may have put it in 10, so both must be searched
// before placing it. From series 9 on this returns the next series itself, and the second search
// in MoveWinners repeats the first.
int SiblingSeries(int series) {
  static constexpr int kSibling[9] = {0, 10, 10, 9, 9, 12, 12, 11, 11};
  return series <= 8 ? kSibling[series] : NextSeries(series);
}

class Ranks {
 public:
  // Seeds of bracket b among league teams; the last position a team holds counts.
  Ranks(const PlayoffRecord& po, int b, const PlayoffTeams& teams) {
    rank_.fill(kUnseeded);
    // An empty slot ranks ahead of every seed, so GiveHomeCourt moves a lone team to the road
    // side; the next winner to arrive then takes the free home slot.
    rank_[0] = 0;
    rank_[721] = 0;
    for (int p = 1; p <= 16; ++p) {
      int t = po.Seeds[b][p];
      // Positions 9 to 16 rank 1 to 8 again, so the team at position 11 ranks as a third seed.
      if (t >= 1 && t <= 720 && teams.InLeague[t]) rank_[t] = p <= 8 ? p : p - 8;
    }
  }
  // A team number outside the table ranks as an unseeded team.
  int operator()(int team) const { return team >= 0 && team <= 721 ? rank_[team] : kUnseeded; }

 private:
  std::array<int, 722> rank_{};
};

bool Started(const PlayoffRecord& po, int b, int s) { return po.HomeWins[b][s] > 0 || po.RoadWins[b][s] > 0; }

void MoveWinners(PlayoffRecord& po, int b) {
  auto& H = po.HomeTeams[b];
  auto& R = po.RoadTeams[b];
  // Ascending order matters: a winner placed in a later series is carried further in the same pass
  // when that series is decided too.
  for (int s = 1; s <= 15; ++s) {
    int needed = po.WinsNeeded[RoundOf(s)];
    int winner = 0;
    if (po.RoadWins[b][s] == needed) winner = R[s];
    if (po.HomeWins[b][s] == needed) winner = H[s];
    if (winner <= 0) continue;
    int n = NextSeries(s), m = SiblingSeries(s);
    // A winner that re-seeding moved to the other series of its half is already placed.
    if (winner == H[n] || winner == R[n] || winner == H[m] || winner == R[m]) continue;
    if (H[n] != 0)
      R[n] = static_cast<std::int16_t>(winner);
    else
      H[n] = static_cast<std::int16_t>(winner);
  }
}

void ReSeedHalf(PlayoffRecord& po, int b, int first, const Ranks& rank) {
  auto& H = po.HomeTeams[b];
  auto& R = po.RoadTeams[b];
  int second = first + 1;
  if (R[first] <= 0 || H[first] <= 0 || R[second] <= 0 || H[second] <= 0) return;
  if (Started(po, b, first) || Started(po, b, second)) return;
  std::array<std::int16_t, 5> list = {0, R[first], H[first], R[second], H[second]};
  // The test looks reversed, but with both loops running over the full list it sorts by ascending
  // rank: 4, 1, 3, 2 ends as 1, 2, 3, 4.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      if (rank(list[i]) < rank(list[j])) std::swap(list[i], list[j]);
  // The best remaining seed meets the worst, the second the third; the better one is at home.
  H[first] = list[1];
  R[first] = list[4];
  H[second] = list[2];
  R[second] = list[3];
}

void ReSeed(PlayoffRecord& po, int b, const Ranks& rank) {
  auto& H = po.HomeTeams[b];
  auto& R = po.RoadTeams[b];
  auto swapIfBetterRoad = [&](int s) {
    if (H[s] > 0 && R[s] > 0 && rank(R[s]) < rank(H[s]) && !Started(po, b, s)) std::swap(H[s], R[s]);
  };
  // GiveHomeCourt stops at series 14, so the final changes sides here or not at all.
  if (po.FinalHomeSwapped != 1) swapIfBetterRoad(15);
  swapIfBetterRoad(13);
  swapIfBetterRoad(14);
  ReSeedHalf(po, b, 9, rank);
  ReSeedHalf(po, b, 11, rank);
}

void GiveHomeCourt(PlayoffRecord& po, int b, const Ranks& rank) {
  auto& H = po.HomeTeams[b];
  auto& R = po.RoadTeams[b];
  for (int s = 1; s <= 14; ++s) {
    if (H[s] < 0 || R[s] < 0 || Started(po, b, s)) continue;
    if (rank(R[s]) < rank(H[s])) std::swap(H[s], R[s]);
  }
}

}  // namespace

void DerivePlayoffs(PlayoffRecord& po, const PlayoffTeams& teams) {
  if (po.Marker != kPlayoffMarkerDone) {
    po.ReSeed = 0;
    po.Marker = kPlayoffMarkerDone;
  }
  // Lengths must be filled in before winners move: with 0 wins needed, a series without a game won
  // would already count as won by its home team.
  for (auto& n : po.WinsNeeded)
    if (n == 0) n = teams.CollegeLeague ? 1 : 4;
  for (int b = 1; b <= 4; ++b) {
    Ranks rank(po, b, teams);
    MoveWinners(po, b);
    if (po.ReSeed == 1) ReSeed(po, b, rank);
  }
  for (int b = 1; b <= 4; ++b) GiveHomeCourt(po, b, Ranks(po, b, teams));
}

void LoadPlayoffs(League& league, const PlayoffTeams& teams) {
  CreateEmptyIfMissing(LeagueFolderFile(league.LeagueFolder, kPlayoffFile));
  {
    RecordFile file(LeagueFolderFile(league.LeagueFolder, kPlayoffFile), kPlayoffRecordLength);
    league.Playoffs = PlayoffRecord{};
    file.Read(1, league.Playoffs);
  }
  DerivePlayoffs(league.Playoffs, teams);
  league.PlayoffRound = 4;
  if (league.Playoffs.CurrentBracket < 1 || league.Playoffs.CurrentBracket > 5) league.Playoffs.CurrentBracket = 1;
  league.PlayoffBracket = league.Playoffs.CurrentBracket;
}

PlayoffTeams PlayoffTeamsOf(const League& league) {
  PlayoffTeams teams;
  const auto& table = league.TeamTable;
  teams.CollegeLeague = table.size() > 1 && Trim(table[1].TeamType) == "C";
  // Teams past the end of a short table stay out of the league and therefore rank as unseeded.
  for (std::size_t t = 1; t <= 720 && t < table.size(); ++t) teams.InLeague[t] = table[t].InLeague == 1;
  return teams;
}

void LoadPlayoffs(League& league) { LoadPlayoffs(league, PlayoffTeamsOf(league)); }

void SavePlayoffs(const League& league) {
  RecordFile file(LeagueFolderFile(league.LeagueFolder, kPlayoffFile), kPlayoffRecordLength);
  file.Write(1, league.Playoffs);
}

}  // namespace zo
