#pragma once
// What the tests of the league's commands share: the commands that write teams, rosters,
// players, game plans, schedule or results, each run as its window runs it, and the league they
// run on (six teams, one of them a player short, that player a free agent), opened as the
// window opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/FrontPageRebuild.h"
#include "app/LeagueReopen.h"
#include "data/DailyRecord.h"
#include "app/ProgramStartUp.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "data/TeamRecord.h"
#include "game/setup/GameSetup.h"
#include "league/Dashboard.h"
#include "league/DraftPick.h"
#include "league/DraftPool.h"
#include "league/LeagueTools.h"
#include "league/LegacyRoll.h"
#include "league/PlayoffFolder.h"
#include "league/TeamRosters.h"
#include "league/TeamSlots.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/EngineServices.h"
#include "session/Session.h"
#include "session/SessionSetup.h"
#include "teams/GamePlanModel.h"
#include "teams/PlayerTransactions.h"
#include "teams/RosterMoves.h"
#include "teams/RosterSession.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo::league_commands {

// Every question answered Yes; every message kept.
struct YesPrompt : RosterPrompt {
  std::vector<std::string> told;
  bool Ask(const std::string&, const std::string&, bool) override { return true; }
  void Tell(const std::string& text, const std::string&, MessageKind) override { told.push_back(text); }
};

// The exhibition window's questions: its refusals kept, two computer coaches chosen.
struct GamePrompts : GameSetupPrompts {
  Session& s;
  std::vector<std::string> told;
  explicit GamePrompts(Session& session) : s(session) {}
  void Tell(const std::string& text) override { told.push_back(text); }
  void TellTitled(const std::string& text, const std::string&) override { told.push_back(text); }
  void ShowGamePreferences() override { ChooseCoaches(s, "C", "C"); }
};

// The league as the window opens it: the start-up, then the front page (which tells the damage).
struct Opened {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  std::vector<std::string> told;

  explicit Opened(const std::string& folder) {
    {
      auto listing = std::make_unique<Session>();
      LoadSetup(*listing);
      listing->settings.RecentLeagues[1] = folder;
      SaveRecentLeagues(listing->settings, listing->league);
    }
    for (std::string& t : LoadProgram(*s)) told.push_back(std::move(t));
    FrontPageServices services;
    services.TellDamage = [&](const std::string& d) { told.push_back(d); };
    const FrontPageRebuild r = SetNews(*s, true, services);
    if (!r.problem.empty()) told.push_back(r.problem);
    // The once-an-edition roster warning was answered already.
    s->league.RulesRecord.RosterWarningEdition = static_cast<std::int16_t>(s->settings.EditionYear);
    s->services.ProcessGameResults = DefaultEngineServices().ProcessGameResults;
    s->settings.SettingsRecord.ViewComputerGames = 0;
  }

  // What the window program does after a command once a damaged file was put back: the league
  // opened again from its files. True when it was.
  bool ReopenIfWholeAgain() {
    const LeagueReopened r = zo::ReopenIfWholeAgain(*s);
    if (!r.message.empty()) told.push_back(r.message);
    s->league.RulesRecord.RosterWarningEdition = static_cast<std::int16_t>(s->settings.EditionYear);
    return r.reopened;
  }
};

// The league's teams and the free agent the draft signs.
struct Cast {
  int team = 0, other = 0, agent = 0;
};

// A command as a window runs it, on the league opened: what it told (its message or what it
// threw), and whether it says it saved.
struct Outcome {
  std::string told;
  bool saved = false;
};
using Command = std::function<Outcome(Session&, const Cast&)>;

inline void LoadSide(Session& s, int team) {
  s.SideTeams[1] = team;
  LoadTeam(s, 1, team);
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// What a command throws is what its window shows.
inline Outcome Thrown(const std::function<void()>& run) {
  try {
    run();
  } catch (const std::exception& e) {
    return {e.what(), false};
  }
  return {"", true};
}

struct Case {
  const char* name;
  Command run;
};

inline const std::vector<Case>& Commands() {
  static const std::vector<Case> cases = {
      {"trade", [](Session& s, const Cast& c) {
         LoadSide(s, c.team);
         YesPrompt p;
         const bool traded = TradePlayer(s, p, {1, c.team, 2}, c.other) == TradeOutcome::Traded;
         return Outcome{Joined(p.told), traded};
       }},
      {"release from the roster", [](Session& s, const Cast& c) {
         LoadSide(s, c.team);
         YesPrompt p;
         const bool released = ReleasePlayer(s, p, {1, c.team, 3}).changed;
         return Outcome{Joined(p.told), released};
       }},
      {"release from the transactions", [](Session& s, const Cast& c) {
         LoadSide(s, c.team);
         YesPrompt p;
         const bool released = ReleaseTransactionPlayer(s, p, 1, c.team, 4);
         return Outcome{Joined(p.told), released};
       }},
      {"the roster window's team save", [](Session& s, const Cast& c) {
         LoadSide(s, c.team);
         s.league.GamePlans[static_cast<std::size_t>(c.team)].ComputerCoach = 0;
         const SaveTeamResult r = SaveTeam(s, 1, c.team);
         return Outcome{r.message, r.saved()};
       }},
      {"draft pick", [](Session& s, const Cast& c) {
         DraftPool pool = LoadAgents(s);
         SigningResult signed_ = SigningResult::NoPlayer;
         Outcome o = Thrown([&] { signed_ = PutPlayerOnTeam(s, pool, {.team = c.team, .player = c.agent}); });
         o.saved = o.saved && signed_ == SigningResult::Signed;
         if (o.told.empty()) o.told = SigningMessage(signed_);
         return o;
       }},
      {"team move", [](Session& s, const Cast& c) {
         const TeamSlotResult r = MoveTeam(s, c.team, 5);
         return Outcome{r.message, r.changed};
       }},
      {"the organiser's new team", [](Session& s, const Cast&) {
         const TeamSlotResult r = CreateSingleTeam(s, 6);
         return Outcome{r.message, r.changed};
       }},
      {"the organiser's release of every player", [](Session& s, const Cast&) {
         const ReleaseAllResult r = ReleaseAllPlayers(s);
         return Outcome{r.message, r.released > 0 && r.message.empty()};
       }},
      {"roll to the next season", [](Session& s, const Cast&) {
         LegacyRollOptions o;
         o.Season.Rookies = RookieSource::Fictional;
         const LegacyRollResult r = RollLeague(s, o, {});
         return Outcome{r.Message, r.Outcome == LegacyRollOutcome::Rolled};
       }},
      {"playoff folder", [](Session& s, const Cast&) {
         const PlayoffFolderSwitch r = CreatePlayoffModule(s);
         return Outcome{r.Message, r.Switched};
       }},
      {"league game from the exhibition window", [](Session& s, const Cast& c) {
         s.game.GameMode = "L";
         GameSetup setup{s};
         GamePrompts prompts(s);
         setup.Load();
         setup.Activate();
         setup.ClickDate(2010, 11, 20);
         for (int side = 1; side <= 2; ++side) {
           const auto& list = setup.TeamList(side);
           for (std::size_t i = 0; i < list.size(); ++i)
             if (list[i].team == (side == 1 ? c.team : c.other)) setup.ClickTeam(side, static_cast<int>(i) + 1);
         }
         const PlayOutcome played = setup.Play(prompts);
         // The window closed on a game not played closes its session (as the main window does).
         if (!s.game.GameStarted) s.game.GameSessionOpen = false;
         return Outcome{Joined(prompts.told), played == PlayOutcome::PlayedAtOnce && s.game.GameResultsProcessed};
       }},
      {"game plan", [](Session& s, const Cast& c) {
         s.league.GamePlans[static_cast<std::size_t>(c.team)].ComputerGm = 0;
         return Thrown([&] { WriteGamePlanRecord(s, c.team); });
       }},
      {"general managers", [](Session& s, const Cast&) { return Thrown([&] { SetAllGeneralManagers(s, false); }); }},
      {"coaching tools", [](Session& s, const Cast&) {
         CoachingTools tools;
         tools.checked[kComputerDepthCharts] = true;
         tools.applyTo = ApplyTo::AllTeams;
         const ToolRunResult r = RunCoachingTools(s, tools);
         return Outcome{r.ok() ? "" : r.message, r.ok() && r.teams > 0};
       }},
      {"team stats", [](Session& s, const Cast& c) {
         s.league.TeamTable[static_cast<std::size_t>(c.team)].RealTotals[0].Assists = 99;
         return Thrown([&] { SaveTeams(s.league); });
       }},
      {"schedule save (the scheduled games' windows, the league game command)", [](Session& s, const Cast&) {
         s.league.ScheduleTable.back().CoachTypes[0] = "H";
         return Thrown([&] { (void)SaveSchedule(s.league, s.rng()); });
       }},
      {"league reset", [](Session& s, const Cast&) {
         return Thrown([&] { (void)ResetCommandChosen(s, {.statisticsToZero = true}, false); });
       }},
  };
  return cases;
}

// The league's next day as the command line plays it: the league opened anew, the earliest date
// with a game not yet played selected, its games played.
struct NextDay {
  std::vector<std::string> told;  // what the open told, and the run's message
  bool selected = false;
  SeasonRunResult run;
};

inline NextDay PlayNextDay(const std::string& folder) {
  NextDay out;
  auto s = std::make_unique<Session>();
  std::vector<std::string> notes;
  const std::string failure = OpenSeasonLeague(*s, folder, notes, [&](const std::string& d) { out.told.push_back(d); });
  for (std::string& note : notes) out.told.push_back(std::move(note));
  if (!failure.empty()) {
    out.told.push_back(failure);
    return out;
  }
  s->settings.SettingsRecord.ViewComputerGames = 0;
  int first = 0, month = 0, day = 0;
  for (int n = 1; n <= s->league.ScheduleCount; ++n) {
    const ScheduleGameRecord& g = s->league.ScheduleTable[static_cast<std::size_t>(n)];
    if (g.Status != "U" || g.Month < 1 || g.Month > 12 || g.Day < 1 || g.Day > 31) continue;
    const int date = SeasonDate(g.Month, g.Day);
    if (first == 0 || date < first) std::tie(first, month, day) = std::tuple{date, int{g.Month}, int{g.Day}};
  }
  out.selected = first > 0 && SelectForPlayCommand(s->league, PlayCommand::Day, month, day) > 0;
  SeasonRunOptions o;
  o.seed = 5;
  o.jobs = 1;
  o.update.commit.sync = false;
  out.run = SeasonRunner(*s, o).Run();
  if (!out.run.message.empty()) out.told.push_back(out.run.message);
  return out;
}

// The league the commands run on: six teams with one of them a player short, that player a free
// agent, the days through 3 November played (none for 0), opened in the window once so that its
// one-time repairs are made. Kept under the data root as `hint`.
inline void BuildCommandsLeague(const char* hint, int daysPlayed, test::TestLeague& league, Cast& cast) {
  namespace fs = std::filesystem;
  league = test::BuildTestLeague({.teams = 6, .playersPerTeam = 12});
  const fs::path kept = test::KeptFolder(hint);
  fs::copy(league.folder, kept, fs::copy_options::recursive);
  league.folder = kept;
  league.leagueFolder = kept.string() + "/";
  cast.team = league.teams[0];
  cast.other = league.teams[1];
  cast.agent = league.players[0].back();
  {
    RecordFile teams(kept / "ZOTEAMS", TeamRecord::kFileLength);
    TeamRecord t = teams.Read<TeamRecord>(cast.team);
    for (auto& entry : t.Roster)
      if (entry == cast.agent) entry = 0;
    teams.Write(cast.team, t);
    RecordFile players(kept / "ZOPLAYER", PlayerRecord::kFileLength);
    PlayerRecord p = players.Read<PlayerRecord>(cast.agent);
    p.TeamNumber = kFreeAgentTeam;
    players.Write(cast.agent, p);
  }
  if (daysPlayed > 0) {
    auto s = std::make_unique<Session>();
    std::vector<std::string> notes;
    ASSERT_EQ(OpenSeasonLeague(*s, league.leagueFolder, notes, {}), "");
    s->settings.SettingsRecord.ViewComputerGames = 0;
    SelectForPlayCommand(s->league, PlayCommand::Through, 11, daysPlayed);
    SeasonRunOptions o;
    o.seed = 7;
    o.jobs = 1;
    o.update.commit.sync = false;
    ASSERT_EQ(SeasonRunner(*s, o).Run().end, RunEnd::AllPlayed);
  }
  const Opened window(league.leagueFolder);
  ASSERT_EQ(Joined(window.told).find("damaged"), std::string::npos) << Joined(window.told);
}

}  // namespace zo::league_commands
