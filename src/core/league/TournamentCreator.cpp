#include "league/TournamentCreator.h"

#include <array>

#include "data/League.h"
#include "reports/league/LeagueRankings.h"
#include "rosters/TeamTableLoad.h"
#include "season/PlayoffWindow.h"
#include "season/TournamentCreation.h"
#include "session/Session.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

TournamentCreator::TournamentCreator(Session& s, CommitOptions options) : s_(s), options_(std::move(options)) {}

void TournamentCreator::Activate() {
  League& league = s_.league;
  LoadTeams(league);
  // The records that rank: the regular season's in a playoff folder, on a copy of the table.
  std::vector<TeamRecord> table = TournamentRankingTable(league);
  const PowerRankingResult power = RankPowerRatings(league, table, {.StandingsOnly = true});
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
  // The field goes by the power ranking of the records as they stand, on a copy: nothing of the
  // team table changes.
  std::vector<TeamRecord> table = league.TeamTable;
  const PowerRankingResult power = RankPowerRatings(league, table, {.StandingsOnly = true});
  std::array<bool, 721> berths{};
  for (const TournamentCreatorRow& r : rows_)
    if (r.berth && r.team >= 1 && r.team <= 720) berths[At(r.team)] = true;
  const std::vector<int> field = TournamentField(power.PowerRankTeams, berths, berthCount_, size);
  CreateTournament(league, window, field, lengthEntry, setPairings, options_);
}

}  // namespace zo
