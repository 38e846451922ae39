/*
 * Plays a season several times over and adds up each team's results into one CSV file of averages.
 * Each replay resets the league, selects the whole schedule, runs it with a SeasonRunner and then
 * adds the team table to the totals, which live through the whole run. A relay between the runner
 * and the caller's observer carries progress one way and cancel requests the other. A setting
 * changed for the run is put back after the loop, on the common way out.
 */
#include "league/BulkReplay.h"

#include "data/LeagueDamage.h"

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "season/SeasonSelection.h"

namespace zo {
namespace {


// Passes the run's progress on and turns the panel's cancel into the runner's.
class RunRelay : public SeasonObserver {
 public:
  RunRelay(BulkReplayObserver* observer, int replay, int replays)
      : observer_(observer), replay_(replay), replays_(replays) {}
  // The runner takes the relay in its constructor, so the relay can learn of the runner only
  // afterwards. This must be called before Run, because a cancel request goes through the pointer.
  void Attach(SeasonRunner* runner) { runner_ = runner; }
  void Progress(int done, int selected) override {
    if (!observer_) return;
    observer_->Progress(replay_, replays_, done, selected);
    if (observer_->CancelRequested()) runner_->RequestCancel();
  }
  void GamePlayed(const Session&, int) override {
    // Asked after each game as well as at each progress report, so a cancel need not wait for the
    // next report.
    if (observer_ && observer_->CancelRequested()) runner_->RequestCancel();
  }

 private:
  BulkReplayObserver* observer_;
  SeasonRunner* runner_ = nullptr;
  int replay_, replays_;
};

std::string AverageText(std::int32_t sum, std::int32_t games) {
  // A team without games gets "0.0" rather than a division by zero; 3210 over 82 games gives
  // "39.1".
  return games == 0 ? "0.0" : Format(static_cast<double>(sum) / games, "##0.0");
}

// Over the attempts and a thousandth, not Percentage: a share on a half thousandth (1/16) rounds
// down, as the export always has.
std::string Pct(std::int32_t made, std::int32_t attempted) {
  // 1 of 16 becomes 1 / 16.001 = 0.062496 and shows as .062. The thousandth also makes 0 of 0 come
  // out as zero without a special case.
  return Format(static_cast<double>(made) / (attempted + 0.001), "#.000");
}

}  // namespace

// Adds to what the totals already hold, so it must run exactly once per finished season, after the
// team table has been read.
void AddBulkSeason(const League& league, BulkReplayTotals& b) {
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    const auto i = static_cast<std::size_t>(t);
    b.BulkSeasons[i] += 1;
    b.BulkGames[i] += team.Wins + team.Losses;
    b.BulkWins[i] += team.Wins;
    b.BulkLosses[i] += team.Losses;
    // Index 0 is the team's own line and 1 its opponents', the order in which the CSV headings
    // list them.
    for (std::size_t d = 0; d < 2; ++d) {
      const StatLine& l = team.Stats[d];
      b.BulkFieldGoalsAttempted[i][d] += l.FieldGoalsAttempted;
      b.BulkFieldGoalsMade[i][d] += l.FieldGoalsMade;
      b.BulkThreesAttempted[i][d] += l.ThreesAttempted;
      b.BulkThreesMade[i][d] += l.ThreesMade;
      b.BulkFreeThrowsMade[i][d] += l.FreeThrowsMade;
      b.BulkTurnovers[i][d] += l.Turnovers;
    }
  }
}

std::string BulkReplayCsv(const League& league, const BulkReplayTotals& b) {
  std::string out =
      "Team, Seasons, Wins, Losses, FGM, FGA, FG%, F3M, F3A, F3%, FTM, TO, Pts,"
      "Opp-FGM, Opp-FGA, Opp-FG%, Opp-F3M, Opp-F3A, Opp-F3%, Opp-FTM, Opp-TO, Opp-Pts\r\n";
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    const auto i = static_cast<std::size_t>(t);
    const std::int32_t seasons = b.BulkSeasons[i], games = b.BulkGames[i];
    std::string line = Trim(team.City);
    line += "," + Str(seasons) + " ";
    // Wins and losses are averaged over seasons, the other figures over games: 41 and 50 wins in
    // two replays show as 45.5. Zero seasons give 0.0.
    const double perSeason = seasons == 0 ? 0.0 : 1.0 / seasons;
    line += "," + Format(b.BulkWins[i] * perSeason, "#0.0");
    line += "," + Format(b.BulkLosses[i] * perSeason, "#0.0");
    // Each turn adds nine columns, which with the four before them must match the 22 headings
    // above.
    for (std::size_t d = 0; d < 2; ++d) {
      const std::int32_t fga = b.BulkFieldGoalsAttempted[i][d], fgm = b.BulkFieldGoalsMade[i][d];
      const std::int32_t tpa = b.BulkThreesAttempted[i][d], tpm = b.BulkThreesMade[i][d];
      const std::int32_t ftm = b.BulkFreeThrowsMade[i][d], to = b.BulkTurnovers[i][d];
      line += "," + AverageText(fgm, games) + "," + AverageText(fga, games) + "," + Pct(fgm, fga);
      line += "," + AverageText(tpm, games) + "," + AverageText(tpa, games) + "," + Pct(tpm, tpa);
      line += "," + AverageText(ftm, games) + "," + AverageText(to, games) + "," + AverageText(PointsFrom(fgm, tpm, ftm), games);
    }
    out += line + "\r\n";
  }
  // Converted once at the end, so everything before this works on UTF-8 text.
  return Utf8ToCp1252(out);
}

std::string BulkReplayQuestion(int replays) { return "Run" + Str(replays) + " Replays?"; }

std::string BulkCompletedText(int completed) { return "Bulk Completed:" + Str(completed); }

std::string BulkReplayDoneMessage(int replays, const std::string& leagueFolder) {
  return std::to_string(replays) + " Replays Complete!\r" + std::string(kBulkReplayFile) + " saved in " + leagueFolder + ".";
}

BulkReplayResult RunBulkReplay(Session& s, const BulkReplayOptions& options, BulkReplayObserver* observer) {
  BulkReplayResult result;
  League& league = s.league;
  const int replays = options.replays;
  if (replays < 1 || replays > kBulkReplayMax) {
    result.end = BulkReplayEnd::Failed;
    result.message = "The number of replays must be 1 to " + std::to_string(kBulkReplayMax) + ".";
    return result;
  }
  // Each replay starts by resetting the league: not over a damaged file's league.
  if (std::string damaged = DamagedLeagueMessage(league); !damaged.empty()) {
    result.end = BulkReplayEnd::Failed;
    result.message = std::move(damaged);
    return result;
  }
  // Instant games only: there is no game screen to watch them on.
  const std::uint8_t viewComputerGames = s.settings.SettingsRecord.ViewComputerGames;
  s.settings.SettingsRecord.ViewComputerGames = 0;
  BulkReplayTotals totals;
  try {
    for (int replay = 1; replay <= replays; ++replay) {
      // Asked before the reset, so a cancel between two replays leaves the last finished season in
      // the league.
      if (observer && observer->CancelRequested()) {
        result.end = BulkReplayEnd::Cancelled;
        break;
      }
      // Reset, schedule and selection have to come in this order before each run, since the runner
      // plays the games that are selected.
      ResetLeague(s, options.reset, options.commit);
      LoadSchedule(league, s.rng());
      SelectForPlayCommand(league, PlayCommand::All, 1, 1);

      SeasonRunOptions run = options.run;
      // Each replay gets its own seed: a start of 100 with three replays uses 100, 101 and 102.
      run.seed = options.run.seed + static_cast<std::uint64_t>(replay - 1);
      RunRelay relay(observer, replay, replays);
      SeasonRunner runner(s, run, &relay);
      relay.Attach(&runner);
      const SeasonRunResult r = runner.Run();
      // A season cut short is neither added to the totals nor counted as completed.
      if (r.end == RunEnd::Cancelled) {
        result.end = BulkReplayEnd::Cancelled;
        break;
      }
      // A run that found nothing to play counts as a finished replay, like one that played all its
      // games.
      if (r.end != RunEnd::AllPlayed && r.end != RunEnd::NothingSelected) {
        result.end = r.end == RunEnd::Failed ? BulkReplayEnd::Failed : BulkReplayEnd::Stopped;
        result.message = r.end == RunEnd::HumanGame
                             ? "Game " + std::to_string(r.entry) + " needs a coach or is to be watched: the bulk replay plays computer games only."
                             : (r.title.empty() ? r.message : r.title + " " + r.message);
        break;
      }
      // The team records as the season left them on file.
      ReadTeamTable(league);
      AddBulkSeason(league, totals);
      // The file is written anew after each replay, so a run cancelled after 3 of 10 leaves the
      // averages of those 3.
      SaveWholeFile(ResolveInFolder(league.LeagueFolder, kBulkReplayFile), BulkReplayCsv(league, totals));
      // Raised only after the file is saved: if that write fails, completed still names the last
      // replay whose averages were written.
      result.completed = replay;
      if (observer) observer->ReplayDone(replay, replays);
    }
  } catch (const FileError& e) {
    result.end = BulkReplayEnd::Failed;
    result.message = e.what();
  }
  s.settings.SettingsRecord.ViewComputerGames = viewComputerGames;
  // Nothing above assigns Done, so it stands only when no break or error replaced it. Failed and
  // stopped runs keep the message set where they ended.
  if (result.end == BulkReplayEnd::Done) result.message = BulkReplayDoneMessage(replays, league.LeagueFolder);
  else if (result.end == BulkReplayEnd::Cancelled)
    result.message = BulkCompletedText(result.completed) + " (cancelled)";
  return result;
}

}  // namespace zo
