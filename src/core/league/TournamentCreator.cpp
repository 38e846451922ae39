#include "league/TournamentCreator.h"

#include <array>
#include <filesystem>
#include <memory>
#include <utility>

#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "league/PlayoffFolder.h"
#include "reports/league/LeagueRankings.h"
#include "rosters/TeamTableLoad.h"
#include "season/PlayoffWindow.h"
#include "season/TournamentCreation.h"
#include "session/Session.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The league teams of `table` by the power ratings they hold, best first, unchanged.
PowerRankingResult RankStoredRatings(const std::vector<TeamRecord>& table) {
  PowerRankingResult r;
  for (int t = 1; t <= kLeagueTeamSlots && At(t) < table.size(); ++t) {
    if (table[At(t)].InLeague != 1) continue;
    r.PowerRankTeams.push_back(t);
    r.PowerRankValues.push_back(table[At(t)].PowerRating);
  }
  ExchangeSortDescending(
      r.PowerRankCount(), [&](int i) { return r.PowerRankValues[At(i)]; },
      [&](int i, int j) {
        std::swap(r.PowerRankTeams[At(i)], r.PowerRankTeams[At(j)]);
        std::swap(r.PowerRankValues[At(i)], r.PowerRankValues[At(j)]);
      });
  return r;
}

// The regular season's power ranking of the teams of `table` (the ranking table, regular-season
// records swapped in). A playoff folder's own results and team totals start from nothing when it
// is made, so ranked there every team comes out the same and the order is the team numbers':
// its teams are ranked over the regular-season folder's results and totals instead, or, when
// that folder cannot be read, by the ratings stored for the regular season.
PowerRankingResult RegularSeasonPowerRanking(League& league, std::vector<TeamRecord>& table) {
  if (league.RulesRecord.PlayoffMode != 1) return RankPowerRatings(league, table, {.StandingsOnly = true});
  const std::string regular = RegularSeasonFolderFor(league.LeagueFolder);
  std::error_code ec;
  if (!regular.empty() && std::filesystem::is_regular_file(ResolveInFolder(regular, std::string(kTeamFile)), ec)) {
    try {
      auto season = std::make_unique<League>();
      season->LeagueFolder = regular;
      ReadTeamTable(*season);
      LoadScores(*season);
      std::vector<TeamRecord> teams = season->TeamTable;
      // The playoff folder's teams are the ones ranked.
      for (int t = 1; t <= kLeagueTeamSlots && At(t) < teams.size() && At(t) < table.size(); ++t)
        teams[At(t)].InLeague = table[At(t)].InLeague;
      return RankPowerRatings(*season, teams, {.StandingsOnly = true});
    } catch (const FileError&) {
    }
  }
  return RankStoredRatings(table);
}

}  // namespace

TournamentCreator::TournamentCreator(Session& s, CommitOptions options) : s_(s), options_(std::move(options)) {}

void TournamentCreator::Activate() {
  League& league = s_.league;
  LoadTeams(league);
  // The records that rank: the regular season's in a playoff folder, on a copy of the table.
  std::vector<TeamRecord> table = TournamentRankingTable(league);
  const PowerRankingResult power = RegularSeasonPowerRanking(league, table);
  const StandingsResult standings =
      RankStandings(table, league.RulesRecord, s_.settings.SettingsRecord, {.StandingsOnly = true});

  std::array<int, 721> rank{};
  for (int k = 0; k < power.PowerRankCount(); ++k) {
    const int team = power.PowerRankTeams[At(k)];
    if (team >= 1 && team <= 720) rank[At(team)] = k + 1;
  }
  std::array<bool, 721> berth{};
  for (int team : AutomaticBerthTeams(league.RulesRecord, league.Structure, standings.StandingsOrder))
    berth[At(team)] = true;

  rows_.clear();
  berthCount_ = 0;
  for (int team : TournamentTeams(table)) {
    TournamentCreatorRow row;
    row.team = team;
    row.text = TournamentTeamRow(table[At(team)], rank[At(team)]);
    row.berth = berth[At(team)];
    berthCount_ += row.berth ? 1 : 0;
    rows_.push_back(std::move(row));
  }
}

std::string TournamentCreator::BerthCaption() const { return AutomaticBerthCaption(berthCount_); }

void TournamentCreator::Toggle(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  TournamentCreatorRow& r = rows_[At(row)];
  r.berth = !r.berth;
  berthCount_ += r.berth ? 1 : -1;
}

void TournamentCreator::ClearBerths() {
  for (TournamentCreatorRow& r : rows_) r.berth = false;
  berthCount_ = 0;
}

std::string TournamentCreator::Refusal(int size) const {
  return CheckTournamentSize(size, berthCount_, static_cast<int>(rows_.size()));
}

void TournamentCreator::Create(PlayoffWindow& window, int size, int lengthEntry, bool setPairings) {
  League& league = s_.league;
  // The field goes by the regular season's power ranking, as the rows show it, on a copy:
  // nothing of the team table changes.
  std::vector<TeamRecord> table = TournamentRankingTable(league);
  const PowerRankingResult power = RegularSeasonPowerRanking(league, table);
  std::array<bool, 721> berths{};
  for (const TournamentCreatorRow& r : rows_)
    if (r.berth && r.team >= 1 && r.team <= 720) berths[At(r.team)] = true;
  const std::vector<int> field = TournamentField(power.PowerRankTeams, berths, berthCount_, size);
  CreateTournament(league, window, field, lengthEntry, setPairings, options_);
}

}  // namespace zo
