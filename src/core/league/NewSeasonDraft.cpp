// The rookie draft order of a new season: fewest wins first, playoff teams after the others,
// the further a team went the later it picks.
#include <algorithm>
#include <filesystem>
#include <string>

#include "data/League.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "league/NewSeason.h"
#include "session/Session.h"

namespace zo {

namespace {

// Scores are wins plus 500 for each series played and another 500 for each one won, so the playoff
// part outweighs the wins. A team with 60 wins that loses its first series scores 560; one with 41
// wins that takes its first and loses its second scores 41 + 1000 + 500 = 1541 and picks later.
constexpr long long kSeriesPlayed = 500;
constexpr long long kSeriesWon = 500;

// The playoff folder beside a league folder: "<folder>-Playoffs".
std::filesystem::path PlayoffFolderOf(std::string folder) {
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  // With a separator left on the end, "A/" would give "A/-Playoffs", a path inside the league
  // folder, not "A-Playoffs" beside it.
  return std::filesystem::path(folder + "-Playoffs");
}

// Adds the series bonuses of bracket 1; returns what stopped it early, or an empty text.
std::string AddPlayoffBonuses(const std::string& playedFolder, std::array<long long, 721>& scores) {
  const std::filesystem::path folder = PlayoffFolderOf(playedFolder);
  std::error_code ec;
  // The error_code overload returns false instead of throwing, so a folder that can't be examined
  // ends in the same note as an absent one.
  if (!std::filesystem::is_directory(folder, ec))
    return "No playoff folder was found (" + folder.string() + "): the draft order follows wins alone.";
  const std::filesystem::path file = ResolveInFolder(folder, kPlayoffFile);
  if (!std::filesystem::is_regular_file(file, ec))
    return "No playoff bracket was found in " + folder.string() + ": the draft order follows wins alone.";
  PlayoffRecord bracket;
  try {
    RecordFile records(file, kPlayoffRecordLength);
    records.Read(1, bracket);
  } catch (const FileError& e) {
    return std::string("The playoff bracket could not be read (") + e.what() + "): the draft order follows wins alone.";
  }
  constexpr int kBracket = 1;
  for (int series = 1; series <= 15; ++series) {
    const int road = bracket.RoadTeams[kBracket][series];
    const int home = bracket.HomeTeams[kBracket][series];
    const int roadWins = bracket.RoadWins[kBracket][series];
    const int homeWins = bracket.HomeWins[kBracket][series];
    // With equal wins neither side counts as the winner, and both get only the 500 for playing.
    for (const auto& [team, won] : {std::pair{road, roadWins > homeWins}, std::pair{home, homeWins > roadWins}}) {
      if (team <= 0) continue;
      // Tested before the number is used as an index into scores. Bonuses already added stay.
      if (team > kLeagueTeamSlots)
        return "The playoff bracket names team " + std::to_string(team) + " in series " + std::to_string(series) +
               ": the series from there on earn no draft bonus.";
      scores[static_cast<std::size_t>(team)] += kSeriesPlayed + (won ? kSeriesWon : 0);
    }
  }
  return {};
}

}  // namespace

// Lowest score first. The inner loop starts at 0, not i + 1, which is why "<" sorts upwards. Ties
// needn't keep team order: teams 1, 2, 3 with scores 1, 1, 2 pass through 3 2 1 and 2 3 1 and end
// as 2 1 3, so a library sort could change the draft order.
std::vector<int> ExchangeSortByScore(std::vector<int> teams, const std::array<long long, 721>& scores) {
  const auto score = [&](int team) { return scores[static_cast<std::size_t>(std::clamp(team, 0, kLeagueTeamSlots))]; };
  const std::size_t n = teams.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      if (score(teams[i]) < score(teams[j])) std::swap(teams[i], teams[j]);
  return teams;
}

DraftOrderResult RookieDraftOrder(NewSeasonContext& context, int rounds) {
  League& league = context.Working.league;
  DraftOrderResult result;
  rounds = std::clamp(rounds, 0, kMaxRookieDraftRounds);

  std::vector<int> teams;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    teams.push_back(t);
    result.Scores[static_cast<std::size_t>(t)] = team.Wins;
  }
  if (league.RulesRecord.PlayoffModuleExists == 1) {
    const std::string played = context.PlayedLeagueFolder.empty() ? league.LeagueFolder : context.PlayedLeagueFolder;
    std::string stopped = AddPlayoffBonuses(played, result.Scores);
    // A note doesn't stop the draft: the order is built from whatever scores stand.
    if (!stopped.empty()) result.Notes.push_back(std::move(stopped));
  }
  result.Order = ExchangeSortByScore(std::move(teams), result.Scores);

  // A new draft: nothing of the old one carries over.
  league.DraftSettings = DraftSettingsBlock{};
  league.DraftPicks = DraftPicksBlock{};
  for (DraftRegisterRecord& round : league.DraftRegister) round = DraftRegisterRecord{};
  // With 0 rounds the old draft is still cleared and the order still returned.
  if (rounds == 0) return result;
  // Rounds count from 1, so entry 0 stays blank and one extra is needed. The register only grows.
  if (league.DraftRegister.size() < static_cast<std::size_t>(rounds) + 1)
    league.DraftRegister.resize(static_cast<std::size_t>(rounds) + 1);
  // Teams past kDraftTeams get no place in the register but remain in result.Order.
  for (int r = 1; r <= rounds; ++r)
    for (std::size_t k = 0; k < result.Order.size() && k < static_cast<std::size_t>(kDraftTeams); ++k)
      league.DraftRegister[static_cast<std::size_t>(r)].Teams[k + 1] = static_cast<std::int16_t>(result.Order[k]);
  league.DraftSettings.DraftOption = 2;  // "Round-By-Round"
  league.DraftSettings.Rounds = static_cast<std::uint8_t>(rounds);
  league.DraftSettings.DraftStyle = 2;   // "Standard": every round in the same order
  return result;
}

}  // namespace zo
