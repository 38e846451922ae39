/*
 * Builds the rosters board, one page of six divisions at a time, and takes players off their
 * teams. BuildSlotBoard picks one record mode for the whole table, ranks all slots by
 * RostersSortKey and places the page's divisions with DivisionColumnLefts. ReleaseAllPlayers edits
 * records read from the player file and saves them in one commit, while MarkUnlistedAsFreeAgents
 * changes only the loaded player table. Both write 999 as the team number of a player without a
 * team.
 */
#include "league/TeamRosters.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "session/Session.h"

namespace zo {

namespace {

constexpr std::int32_t kSlotWhite = 0xFFFFFF;
constexpr std::int32_t kSlotBlack = 0;
// A release writes this marker: the team loader copies a block again unless it wrote it itself.
constexpr std::uint8_t kReleasedRealTeamTotals = 119;

// A slot outside the table reads as one shared default record, so a short table needs no checks in
// the callers.
const TeamRecord& TeamAt(const std::vector<TeamRecord>& teams, int t) {
  static const TeamRecord none{};
  return t >= 0 && t < static_cast<int>(teams.size()) ? teams[static_cast<std::size_t>(t)] : none;
}

bool RealTotalsComplete(const PlayerRecord& p) {
  // The first index follows the order in which ReleaseAllPlayers writes: 0 field goals attempted,
  // 1 made, 2 free throws attempted. Both sides must have attempts of each kind and fewer field
  // goals made than attempted.
  const auto& c = p.RealTeamTotals;  // [stat][0 own, 1 opponents]
  return p.RealTeamTotalsMarker == PlayerRecord::kRealTeamTotalsDone && c[0][0] != 0 && c[1][0] < c[0][0] &&
         c[2][0] != 0 && c[0][1] != 0 && c[1][1] < c[0][1] && c[2][1] != 0;
}

}  // namespace

int StepRostersPage(int page, int delta) { return std::clamp(page + delta, 1, kRostersPages); }

std::string RostersPageCaption(int page) {
  // Page 2 gives "Div: 7-12".
  return "Div: " + std::to_string(6 * page - 5) + "-" + std::to_string(6 * page);
}

// Each division owns two runs of slots: 12 in the first 432, then 8 more from 433 on, where the
// division numbers start again at 1. Slots 1 to 12 and 433 to 440 are division 1; slots 13 and 441
// begin division 2. Any other number gives 0.
int TeamDivision(int team) {
  if (team >= 1 && team <= 432) return (team + 11) / 12;
  if (team >= 433 && team <= kLeagueTeamSlots) return (team - 432 + 7) / 8;
  return 0;
}

RostersRecordMode RostersRecordModeOf(const std::vector<TeamRecord>& teams) {
  for (int t = 1; t <= kLeagueTeamSlots && t < static_cast<int>(teams.size()); ++t) {
    const TeamRecord& team = teams[static_cast<std::size_t>(t)];
    // A single league team with a game played switches the whole board to replay records.
    if (team.InLeague == 1 && team.Wins + team.Losses > 0) return RostersRecordMode::Replay;
  }
  return RostersRecordMode::Real;
}

// Shown league teams land around 2000 to 3000, shown open slots at 1000 and hidden ones at 0. A
// 30-10 team gets 750 + 2000 = 2750. A winless 0-10 team gets 1990, which puts it below a team
// that has not played (2000).
double RostersSortKey(const TeamRecord& team, RostersRecordMode mode, bool shown) {
  const bool league = team.InLeague == 1;
  double key = 0;
  if (league) {
    const int wins = mode == RostersRecordMode::Real ? team.RealWins : team.Wins;
    const int losses = mode == RostersRecordMode::Real ? team.RealLosses : team.Losses;
    const int games = wins + losses;
    // A real record of 1000 games or more adds no percentage to the key.
    const bool counted = mode == RostersRecordMode::Real ? games > 0 && games < 1000 : games > 0;
    if (counted) key = 1000.0 * wins / games;
    if (wins == 0) key -= losses;
  }
  if (shown) key += 1000;
  if (league) key += 1000;
  return key;
}

std::string RostersRecordText(const TeamRecord& team, RostersRecordMode mode) {
  const int wins = mode == RostersRecordMode::Real ? team.RealWins : team.Wins;
  const int losses = mode == RostersRecordMode::Real ? team.RealLosses : team.Losses;
  if (wins == 0 && losses == 0) return "";
  return std::to_string(wins) + "-" + std::to_string(losses);
}

// The gap unit g shrinks as columns are added. With two boxes of 1000 in a frame of 4000, g is 15
// * 2.2 = 33: the left box starts at 2000 - 1000 - 66 = 934, the right one at 2033 + 66 = 2099.
// Counts outside 1 to 6 give no columns.
std::vector<int> DivisionColumnLefts(int n, double frameWidth, double boxWidth) {
  const double W = boxWidth, C = frameWidth / 2;
  const double g = n >= 2 ? 0.015 * W * (1 + 0.2 * (8 - n)) : 0;
  std::vector<double> lefts;
  switch (n) {
    case 1: lefts = {C - W / 2}; break;
    case 2: lefts = {C - W - 2 * g, C + g}; break;
    case 3: lefts = {C - 1.5 * W - 3 * g, C - W / 2, C + W / 2 + 3 * g}; break;
    case 4: lefts = {C - 2 * W - 3 * g, C - W - g, C + g, C + W + 5 * g}; break;
    case 5: lefts = {C - 2.5 * W - 5 * g, C - 1.5 * W - 3 * g, C - W / 2, C + W / 2 + 3 * g, C + 1.5 * W + 5 * g}; break;
    case 6:
      lefts = {C - 3 * W - 5 * g, C - 2 * W - 3 * g, C - W - g, C + g, C + W + 5 * g, C + 2 * W + 7 * g};
      break;
    default: return {};
  }
  // The two halves of an even page stand a little further apart.
  if (n % 2 == 0) lefts[static_cast<std::size_t>(n / 2)] += 2 * g;
  // No column starts left of this margin. A frame of 4000 gives 40, which is raised to 50.
  const int least = std::max(50, static_cast<int>(CInt(frameWidth / 100)));
  std::vector<int> out;
  for (const double left : lefts) out.push_back(std::max(least, static_cast<int>(CInt(left))));
  return out;
}

std::string RostersLeagueName(const RulesRecord& rules, const TeamRecord& team1) {
  std::string name = Trim(rules.LeagueName);
  // A name shorter than three characters gives way to the season year of team 1.
  if (name.size() < 3) name = std::to_string(team1.SeasonYear);
  return name;
}

SlotBoard BuildSlotBoard(const std::vector<TeamRecord>& teams, const RulesRecord& rules, int page, bool openSlots,
                         double frameWidth, double boxWidth) {
  SlotBoard board;
  board.page = std::clamp(page, 1, kRostersPages);
  board.caption = RostersPageCaption(board.page);
  board.mode = RostersRecordModeOf(teams);

  std::array<bool, kLeagueTeamSlots + 1> shown{};
  std::array<double, kLeagueTeamSlots + 1> key{};
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = TeamAt(teams, t);
    shown[static_cast<std::size_t>(t)] = team.InLeague == 1 || openSlots;
    // Counted for all divisions, not just those of this page.
    if (shown[static_cast<std::size_t>(t)]) ++board.divisionCounts[static_cast<std::size_t>(TeamDivision(t))];
    key[static_cast<std::size_t>(t)] = RostersSortKey(team, board.mode, shown[static_cast<std::size_t>(t)]);
  }
  // Highest key first, by the exchange sort the window has always used (its order of equal
  // keys included).
  std::array<int, kLeagueTeamSlots> order{};
  std::iota(order.begin(), order.end(), 1);
  // Equal keys do not keep slot order. With keys 5, 5 and 9 for slots 1 to 3, slot 3 swaps with
  // slot 1 and the result is 3, 2, 1, where a stable sort would give 3, 1, 2.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i + 1; j < order.size(); ++j)
      if (key[static_cast<std::size_t>(order[i])] < key[static_cast<std::size_t>(order[j])]) std::swap(order[i], order[j]);

  const int first = 6 * board.page - 5;
  std::vector<int> divisions;
  // A division without shown slots takes no column, so the others close up. At most six remain,
  // which DivisionColumnLefts can place.
  for (int d = first; d < first + 6; ++d)
    if (board.divisionCounts[static_cast<std::size_t>(d)] > 0) divisions.push_back(d);
  const std::vector<int> lefts = DivisionColumnLefts(static_cast<int>(divisions.size()), frameWidth, boxWidth);
  for (std::size_t c = 0; c < divisions.size(); ++c) {
    DivisionColumn column;
    column.division = divisions[c];
    column.left = lefts[c];
    column.name = Trim(rules.DivisionNames[static_cast<std::size_t>(divisions[c] - 1)]);
    // The ranking covers the whole league; picking one division's slots from it in turn keeps them
    // ranked.
    for (const int t : order) {
      if (!shown[static_cast<std::size_t>(t)] || TeamDivision(t) != column.division) continue;
      const TeamRecord& team = TeamAt(teams, t);
      SlotLook look;
      look.team = t;
      if (team.InLeague == 0) {
        look.kind = SlotKind::Open;
        look.caption = "-----";
        look.fill = kSlotWhite;
      } else if (team.InLeague == 1) {
        look.kind = SlotKind::Team;
        look.caption = Trim(team.City) + " " + RostersRecordText(team, board.mode);
        look.tip = " " + look.caption + " ";
        // Road colours that are one colour read as the home colours.
        const bool same = team.AwayBackColor == team.AwayForeColor;
        // In both cases the fore colour fills the box and the back colour writes the text.
        look.fill = same ? team.ForeColor : team.AwayForeColor;
        look.text = same ? team.BackColor : team.AwayBackColor;
        look.border = team.AccentColor;
      } else {
        look.kind = SlotKind::Other;
        look.caption = "---";
        look.fill = kSlotBlack;
      }
      column.rows.push_back(std::move(look));
    }
    board.columns.push_back(std::move(column));
  }
  return board;
}

std::string OpenRosterRefusal(const TeamRecord& team) {
  return team.InLeague == 1 ? std::string() : std::string("You must right-click a team to open!");
}

ReleaseAllResult ReleaseAllPlayers(Session& s, CommitOptions options) {
  ReleaseAllResult result;
  const League& league = s.league;
  const fs::path file = ResolveInFolder(fs::path(league.LeagueFolder), kPlayerFile);
  std::vector<PlayerRecord> players;
  try {
    players = ReadRecords<PlayerRecord>(file, PlayerRecord::kFileLength, 0.5);
  } catch (const FileError& e) {
    result.message = std::string("The player file could not be read: ") + e.what();
    return result;
  }
  LeagueCommit commit(fs::path(league.LeagueFolder), WithCaches(options, league.Commits.get()));
  for (std::size_t i = 0; i < players.size(); ++i) {
    PlayerRecord& p = players[i];
    const int t = p.TeamNumber;
    // 999 fails this test too, so players already released are passed over and a second run does
    // not count them again.
    if (t < 1 || t > kLeagueTeamSlots) continue;
    const TeamRecord& team = TeamAt(league.TeamTable, t);
    // Only the first release names the team he came from.
    if (p.OriginalTeamMarker != PlayerRecord::kOriginalTeamDone) {
      p.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
      p.OriginalTeam = Trim(team.Abbreviation);
    }
    const TeamTotalsRecord& own = team.RealTotals[0];
    // The team's real totals are copied only when the player has no complete block of his own, the
    // team's draft type is not "D" and its own shooting figures are all above zero.
    if (TrimView(team.DraftType) != "D" && !RealTotalsComplete(p) && own.FieldGoalsAttempted > 0 &&
        own.FieldGoalsMade > 0 && own.FreeThrowsAttempted > 0 && own.FreeThrowsMade > 0) {
      p.RealTeamTotalsMarker = kReleasedRealTeamTotals;
      for (std::size_t side = 0; side < 2; ++side) {
        const TeamTotalsRecord& r = team.RealTotals[side];
        const std::array<std::int16_t, 8> values = {r.FieldGoalsAttempted, r.FieldGoalsMade, r.FreeThrowsAttempted,
                                                    r.FreeThrowsMade,      r.Rebounds,       r.OffensiveRebounds,
                                                    r.Turnovers,           r.Assists};
        for (std::size_t k = 0; k < values.size(); ++k) p.RealTeamTotals[k][side] = values[k];
      }
    }
    p.TeamNumber = 999;
    p.DepthChart = {};
    p.RotationGrid = {};
    // Records in the file count from 1, the vector from 0. Only released players are written, and
    // they are saved together by the Commit below.
    commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, static_cast<long long>(i + 1), p);
    ++result.released;
  }
  if (result.released == 0) return result;
  try {
    commit.Commit();
  } catch (const FileError& e) {
    result.message = SaveFailureText(e, "The players could not be released: ");
    // After a failed commit nobody is reported as released.
    result.released = 0;
  }
  return result;
}

int MarkUnlistedAsFreeAgents(League& league) {
  constexpr int kLastTeam = 720;
  constexpr int kLastListedRecord = 20000;
  // Slot 0 of the table holds no player, hence the minus one. An empty table gives -1; the max
  // below then still leaves a valid vector, and the marking loop does not run.
  const int count = std::min(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
  std::vector<char> listed(static_cast<std::size_t>(std::max(count, 0)) + 1, 0);
  for (int t = 1; t <= kLastTeam && t < static_cast<int>(league.TeamTable.size()); ++t)
    for (const std::int16_t r : league.TeamTable[static_cast<std::size_t>(t)].Roster)
      if (r >= 1 && r <= kLastListedRecord && r <= count) listed[static_cast<std::size_t>(r)] = 1;
  int marked = 0;
  for (int r = 1; r <= count; ++r) {
    PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(r)];
    // Being on any team's roster is enough to keep the number, even when that team is not the one
    // he carries.
    if (p.TeamNumber < 1 || p.TeamNumber > kLastTeam || listed[static_cast<std::size_t>(r)]) continue;
    p.TeamNumber = 999;
    ++marked;
  }
  return marked;
}

}  // namespace zo
