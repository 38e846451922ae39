/*
 * Turns a power-ranked list of teams into a seeded playoff record and saves it. The ranking table
 * and the berths are worked out first, and the field drawn from them is dealt into bracket seeds,
 * which are then written over the league's playoff record. Only the last two functions change
 * anything: the others return new values and leave the league as it was. Team numbers run from 1
 * to 720 and 0 stands for no team, so most arrays here leave element 0 unused.
 */
#include "season/TournamentCreation.h"

#include <algorithm>

#include "data/Cp1252.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/PlayoffRecord.h"
#include "season/PlayoffWindow.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Bracket rank of seed positions 1..16: the overall seed each shows.
constexpr int kRankAt[17] = {0, 1, 4, 5, 8, 9, 12, 13, 16, 2, 3, 6, 7, 10, 11, 14, 15};

}  // namespace

std::vector<TeamRecord> TournamentRankingTable(const League& league) {
  std::vector<TeamRecord> table = league.TeamTable;
  const bool playoffFolder = league.RulesRecord.PlayoffMode == 1;
  for (std::size_t t = 1; t <= 720 && t < table.size(); ++t) {
    TeamRecord& team = table[t];
    if (team.PowerRating < 0) team.PowerRating = 0;
    if (!playoffFolder) continue;
    team.Wins = team.RegularSeasonWins;
    team.Losses = team.RegularSeasonLosses;
    team.PowerRating = team.RegularSeasonPowerRating;
  }
  return table;
}

std::vector<int> TournamentTeams(const std::vector<TeamRecord>& table) {
  struct Entry {
    int team;
    std::string key;
  };
  std::vector<Entry> entries;
  for (int t = 1; t <= 720 && At(t) < table.size(); ++t)
    if (table[At(t)].InLeague == 1) entries.push_back({t, Utf8ToCp1252(table[At(t)].City)});
  // Bytes are compared unsigned so that accented letters, 0x80 and up in code page 1252, sort
  // after the ASCII ones even where char is signed. Teams with the same city keep their slot
  // order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::lexicographical_compare(a.key.begin(), a.key.end(), b.key.begin(), b.key.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  });
  std::vector<int> teams;
  for (const Entry& e : entries) teams.push_back(e.team);
  return teams;
}

std::string TournamentTeamRow(const TeamRecord& team, int powerRank) {
  // The widths grow with the number, so nothing is cut: 7 wins give " 7", 100 wins take three
  // places.
  const std::string wins = std::to_string(team.Wins), losses = std::to_string(team.Losses);
  const std::string rank = std::to_string(powerRank);
  return FixedText(team.City, 20) + " " + Right(Space(2) + wins, std::max<long long>(2, Len(wins))) + "-" +
         FixedText(losses, std::max<std::size_t>(2, losses.size())) + " " +
         Right(Space(4) + rank, std::max<long long>(4, Len(rank)));
}

std::vector<int> AutomaticBerthTeams(const RulesRecord& rules, const LeagueStructure& structure,
                                     const std::vector<int>& standingsOrder) {
  std::vector<int> berths;
  for (int d = 1; d <= kDivisions; ++d) {
    if (structure.DivisionInUse[At(d)] == 0) continue;
    // `DivisionNames` counts from 0, while the in-use flags and the teams' divisions count from 1.
    if (UCase(Trim(rules.DivisionNames[At(d - 1)])) == "INDEPENDENTS") continue;
    for (int team : standingsOrder)
      if (team >= 1 && team <= 720 && structure.TeamDivisions[At(team)] == d) {
        berths.push_back(team);
        break;
      }
  }
  return berths;
}

std::string AutomaticBerthCaption(int count) { return "Automatic Berths(" + std::to_string(count) + ")"; }

std::string CheckTournamentSize(int size, int berths, int teams) {
  if (berths > size) return "You may not exceed" + Str(size) + " automatic berths!";
  if (teams < size) return "You need" + Str(size) + " teams for this tournament!";
  return "";
}

// `berthCount` must equal the number of teams marked in `berths`, as it sets the places left for
// the others. With size 16 and 6 berths, the ten best teams without one enter, and a berth team
// ranked 300th still gets in, at the end of the field.
std::vector<int> TournamentField(const std::vector<int>& powerRankTeams, const std::array<bool, 721>& berths,
                                 int berthCount, int size) {
  std::vector<int> field;
  int others = 0;
  for (int team : powerRankTeams) {
    if (team < 1 || team > 720) continue;
    if (berths[At(team)]) {
      field.push_back(team);
    } else if (others < size - berthCount) {
      field.push_back(team);
      ++others;
    }
  }
  return field;
}

std::array<std::array<int, 17>, 5> TournamentSeeds(const std::vector<int>& field) {
  std::array<std::array<int, 17>, 5> seeds{};
  const int size = static_cast<int>(field.size());
  const int brackets = size >= 64 ? 4 : size >= 32 ? 2 : 1;
  auto f = [&](int i) { return i >= 1 && i <= size ? field[At(i - 1)] : 0; };
  for (int g = 1; g <= 16; ++g)
    for (int b = 1; b <= brackets; ++b) {
      // Odd ranks are dealt forwards and even ranks backwards. With four brackets, bracket 1 gets
      // field places 1, 8, 9, 16 and bracket 4 gets 4, 5, 12, 13.
      const int index = g % 2 == 1 ? brackets * (g - 1) + b : brackets * (g - 1) + brackets + 1 - b;
      for (int pos = 1; pos <= 16; ++pos)
        if (kRankAt[pos] == g) seeds[At(b)][At(pos)] = f(index);
    }
  return seeds;
}

void PlaceTournament(PlayoffRecord& p, const std::array<std::array<int, 17>, 5>& seeds, int lengthEntry) {
  // All four brackets are cleared even for a smaller field, so nothing of an earlier, larger
  // tournament stays in the unused ones.
  for (std::size_t b = 1; b <= 4; ++b) {
    for (std::size_t pos = 1; pos <= 16; ++pos) p.Seeds[b][pos] = static_cast<std::int16_t>(seeds[b][pos]);
    for (std::size_t s = 1; s <= 15; ++s) {
      p.HomeTeams[b][s] = p.RoadTeams[b][s] = 0;
      p.HomeWins[b][s] = p.RoadWins[b][s] = 0;
      p.LastGameScores[0][b][s] = p.LastGameScores[1][b][s] = 0;
      p.LastGameMonth[b][s] = p.LastGameDay[b][s] = 0;
    }
  }
  // The entry becomes wins needed: 0 gives 1, and 3 gives 4, a best of seven.
  const auto wins = static_cast<std::uint8_t>(std::clamp(lengthEntry, 0, 3) + 1);
  for (std::size_t round = 1; round <= 4; ++round) p.WinsNeeded[round] = wins;
}

void CreateTournament(League& league, PlayoffWindow& window, const std::vector<int>& field, int lengthEntry,
                      bool setPairings, const CommitOptions& options) {
  const auto seeds = TournamentSeeds(field);
  PlaceTournament(league.Playoffs, seeds, lengthEntry);
  // Pairing has to follow the placing, which zeroes the series teams.
  if (setPairings) {
    const int brackets = field.size() >= 64 ? 4 : field.size() >= 32 ? 2 : 1;
    for (int b = 1; b <= brackets; ++b) {
      league.PlayoffBracket = b;
      window.SetPairings();
    }
  }
  // The pairing loop leaves the last bracket selected, so the first is selected again before the
  // record is saved.
  league.PlayoffBracket = 1;
  league.Playoffs.CurrentBracket = 1;
  CommitPlayoffs(league, options);
  LoadPlayoffs(league);
  window.DisplayGames();
}

}  // namespace zo
