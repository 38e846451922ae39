#include "app/FrontPageRebuild.h"

#include "session/FrontPageState.h"
#include "season/GamesLists.h"
#include "app/LeagueRepairs.h"
#include "teams/PlayerLookup.h"
#include "session/Session.h"
#include "season/Standings.h"
#include "reports/league/LeagueRankings.h"
#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "rosters/TeamTableLoad.h"
#include "data/TradedPlayerCorrections.h"
#include "data/Schedule.h"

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
    if (!damage.empty()) result.problem = damage;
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

    RulesRecord& rules = league.RulesRecord;
    if (league.TeamTable[1].SeasonYear < 2020 && rules.PlayerFileCheckedMarker != kPlayerFileChecked &&
        services.CleanLeagueFolderRoutine) {
      services.CleanLeagueFolderRoutine(s);
      league.RulesRecord.PlayerFileCheckedMarker = kPlayerFileChecked;
      SaveRules(league);
    }

    news.PlayerGrid = std::move(lastPlayerGrid);
    CreateDataBaseGrid(league, news);
    LoadRules(s);

    // Each saves the rules with its marker together with the players it changed.
    MergeFreeAgentRatings(league);
    CombineSeasonTotals(league);
    if (league.RulesRecord.TradedPlayerFixMarker != kTradedPlayerFixDone)
      RunTradedPlayerCorrections(league, LoadTradedPlayerCorrections());

    const PowerRankingResult power = RankPowerRatings(league, league.TeamTable, {.StandingsOnly = true});
    news.PowerRankTeams = power.PowerRankTeams;
    news.PowerRankValues = power.PowerRankValues;
    FillTeamGrid(league, news);
    FillRecentGames(league, news);
    const ScheduleNotes scheduleNotes = LoadSchedule(league, s.rng());
    FillUpcomingGames(s);
    const std::string snapshots = LoadCareerSnapshots(s.settings, news);
    if (!snapshots.empty()) result.problem += (result.problem.empty() ? "" : "\n") + snapshots;
    for (const auto& note : scheduleNotes) result.problem += (result.problem.empty() ? "" : "\n") + note;
  } catch (const FileError& e) {
    result.problem = std::string("The front page could not be rebuilt: ") + e.what();
  }
  return result;
}

}  // namespace zo
