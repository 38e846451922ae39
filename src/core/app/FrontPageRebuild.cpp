#include "app/FrontPageRebuild.h"

#include "session/FrontPageState.h"
#include "season/GamesLists.h"
#include "app/LeagueRepairs.h"
#include "teams/PlayerLookup.h"
#include "session/Session.h"
#include "season/Standings.h"
#include "reports/league/LeagueRankings.h"
#include "data/DataFolders.h"
#include "data/EraTable.h"
#include "data/LeagueDamage.h"
#include "data/LeagueTables.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "rosters/TeamTableLoad.h"
#include "data/TradedPlayerCorrections.h"
#include "data/Schedule.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>

namespace zo {

namespace {

constexpr std::uint8_t kPlayerFileChecked = 133;

bool IsLeagueTeam(const TeamRecord& t) { return t.InLeague == 1; }

void OrderTeamsByCity(const League& league, FrontPageState& news) {
  auto& order = news.NewsTeamOrder;
  order.clear();
  // Cities compare as whole 20-character fields, character code by character code; each is
  // made once, beside its team.
  std::vector<std::string> city;
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)]; IsLeagueTeam(team)) {
      order.push_back(t);
      city.push_back(FixedText(team.City, 20));
    }
  news.RowCounter = static_cast<int>(order.size());
  // Distinct cities have one order, which a sort finds without the exchange sort's n * n
  // comparisons (260,000 in a league of 720 teams).
  std::vector<std::size_t> byCity(order.size());
  std::iota(byCity.begin(), byCity.end(), std::size_t{0});
  std::sort(byCity.begin(), byCity.end(), [&](std::size_t a, std::size_t b) { return city[a] < city[b]; });
  const bool distinct = std::adjacent_find(byCity.begin(), byCity.end(), [&](std::size_t a, std::size_t b) {
                          return city[a] == city[b];
                        }) == byCity.end();
  if (distinct) {
    std::vector<int> sorted;
    sorted.reserve(order.size());
    for (std::size_t k : byCity) sorted.push_back(order[k]);
    order = std::move(sorted);
    return;
  }
  // The exchange sort keeps the order the view list has always had among equal cities.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i; j < order.size(); ++j)
      if (city[i] > city[j]) {
        std::swap(order[i], order[j]);
        std::swap(city[i], city[j]);
      }
}

void FillViewList(const League& league, FrontPageState& news) {
  news.LeaderPictureList = {"Snapshot", "Team Statistics", "Team - Offense", "Team - Defense",
                            "Scoring",  "The Best",        "League Analysis"};
  for (int t : news.NewsTeamOrder) news.LeaderPictureList.push_back(FixedText(league.TeamTable[static_cast<std::size_t>(t)].City, 20));
}

int ChooseStatLine(const League& league) {
  int line = 1;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (IsLeagueTeam(team) && (team.Wins > 0 || team.Losses > 0)) line = 2;
  }
  if (league.RulesRecord.HideRealStats == 1) line = 2;
  return line;
}

// The games a season of each year the player table may look up lasts, in both era tables.
std::vector<int> EraGames(const League& league) {
  std::vector<int> games;
  for (const EraTable* table : {&league.ProEraTable, &league.CollegeEraTable})
    for (int year = kEraFirstSeason; year <= kEraLastStoredSeason; ++year) games.push_back(EraRow(*table, year).Games);
  return games;
}

bool SameLoad(const PlayerFileStamp& a, const PlayerFileStamp& b) {
  return a.taken && b.taken && a.path == b.path && a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified == b.modified && a.changed == b.changed && a.commits == b.commits && a.storage == b.storage &&
         a.entries == b.entries && a.fileRecords == b.fileRecords && a.count == b.count;
}

// What the player table is made from as it stands: the players as their file holds them, the
// team tables as kept from their files (which the rebuild copied in), the stat line, the league
// teams and the era tables' season lengths. Not taken while the players or teams are not
// known to be their files'.
PlayerGridBasis PlayerGridBasisOf(const League& league, const FrontPageState& news) {
  PlayerGridBasis basis;
  if (!PlayerDatabaseCurrent(league) || !league.TeamFilesLoaded) return basis;
  basis.taken = true;
  basis.players = league.PlayerFileLoaded;
  basis.teams = league.TeamFilesLoaded;
  basis.statLine = news.NewsStatLine;
  basis.rowCounter = news.RowCounter;
  basis.eraGames = EraGames(league);
  return basis;
}

// Whether the player table was made from what it would be made from now, so it would come out
// the same: the pass over 50,000 players is then not made again.
bool PlayerGridCurrent(const League& league, const FrontPageState& news, const PlayerGridBasis& now) {
  const PlayerGridBasis& was = news.PlayerGridMadeFrom;
  return was.taken && now.taken && SameLoad(was.players, now.players) && !was.teams.expired() &&
         was.teams.lock() == league.TeamFilesLoaded && was.statLine == now.statLine &&
         was.rowCounter == now.rowCounter && was.eraGames == now.eraGames &&
         news.PlayerGrid.Rows() == static_cast<int>(news.PlayerGridSources.size()) + 1;
}

// Loads the rules; a league whose rules cannot be read ends the rebuild.
void LoadRules(Session& s) {
  LeagueLoadResult r = LoadLeague(s.settings, s.league);
  if (!r.loaded) throw FileError(r.message.empty() ? "The league's rules cannot be read." : r.message);
}

}  // namespace

void SetStandingsChoice(const League& league, FrontPageState& news) {
  news.ReplayStandingsShown = 0;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (IsLeagueTeam(team) && team.Wins + team.Losses > 0) news.ReplayStandingsShown = 1;
  }
  if (news.ShowRealStandings == 1) news.ReplayStandingsShown = 0;
  news.RealLifeStandingsCaption = news.ReplayStandingsShown == 1 ? " Replay Standings " : " Real Standings ";
}

void ToggleRealStandings(FrontPageState& news) {
  const std::string caption = Trim(news.RealLifeStandingsCaption);
  if (caption == "Replay Standings") {
    news.ShowRealStandings = 1;
    news.ReplayStandingsShown = 0;
  } else if (caption == "Real Standings") {
    news.ShowRealStandings = 0;
  }
}

FrontPageRebuild SetNews(Session& s, bool rebuildNews, const FrontPageServices& services) {
  FrontPageRebuild result;
  if (s.game.GameSessionOpen || !rebuildNews) return result;
  result.rebuilt = true;
  League& league = s.league;
  FrontPageState& news = s.frontPage;
  try {
    LoadRecentLeagues(s.settings, league);
    NormalizeLeagueFolder(league.LeagueFolder);
    // A damaged team file is told before its repair is written (the file as it was is kept).
    std::string damage;
    RefreshTeams(league, [&](const std::string& told) {
      if (services.TellDamage) services.TellDamage(told);
      else damage = told;
    });
    if (!damage.empty()) {
      result.problem = damage;
      result.kind = MessageKind::Failure;
    }
    LoadScores(league);

    SetStandingsChoice(league, news);
    OrderTeamsByCity(league, news);
    FillViewList(league, news);
    // The player table stays empty until the players are in; its last rows are kept aside
    // for its rebuild, which takes over those of unchanged players.
    GridTable lastPlayerGrid = std::exchange(news.PlayerGrid, {});
    SetPlayerGridHeading(news.PlayerGrid);
    news.NewsStatLine = ChooseStatLine(league);

    LoadPlayersWithNameMigration(league, LoadNameCompletions());
    CleanRosterSlots(league);
    LoadRules(s);

    // The one-time repairs wait while a file of the league is damaged: made from it, they would
    // be saved over the files it was damaged beside.
    const bool whole = CheckLeagueFiles(league);
    RulesRecord& rules = league.RulesRecord;
    if (whole && league.TeamTable[1].SeasonYear < 2020 && rules.PlayerFileCheckedMarker != kPlayerFileChecked &&
        services.CleanLeagueFolderRoutine) {
      services.CleanLeagueFolderRoutine(s);
      league.RulesRecord.PlayerFileCheckedMarker = kPlayerFileChecked;
      SaveRules(league);
    }

    news.PlayerGrid = std::move(lastPlayerGrid);
    PlayerGridBasis basis = PlayerGridBasisOf(league, news);
    if (!PlayerGridCurrent(league, news, basis)) CreateDataBaseGrid(league, news);
    news.PlayerGridMadeFrom = std::move(basis);
    LoadRules(s);

    // Each saves the rules with its marker together with the players it changed.
    if (whole) {
      MergeFreeAgentRatings(league);
      CombineSeasonTotals(league);
      if (league.RulesRecord.TradedPlayerFixMarker != kTradedPlayerFixDone)
        RunTradedPlayerCorrections(league, LoadTradedPlayerCorrections());
    }

    const PowerRankingResult power = RankPowerRatings(league, league.TeamTable, {.StandingsOnly = true});
    news.PowerRankTeams = power.PowerRankTeams;
    news.PowerRankValues = power.PowerRankValues;
    FillTeamGrid(league, news);
    FillRecentGames(league, news);
    const ScheduleNotes scheduleNotes = LoadSchedule(league, s.rng());
    FillUpcomingGames(s);
    const std::string snapshots = LoadCareerSnapshots(s.settings, news);
    if (!snapshots.empty()) {
      result.problem += (result.problem.empty() ? "" : "\n") + snapshots;
      result.kind = MessageKind::Failure;
    }
    for (const auto& note : scheduleNotes) result.problem += (result.problem.empty() ? "" : "\n") + note;
  } catch (const FileError& e) {
    result.problem = std::string("The front page could not be rebuilt: ") + e.what();
    result.kind = MessageKind::Failure;
  }
  return result;
}

}  // namespace zo
