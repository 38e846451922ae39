// A played league with a damaged file saves nothing it read from it over its other files: with
// its player file cut (its rosters name a player the file no longer holds) or bytes put into its
// team file, each command that writes teams, rosters, players, game plans or results is refused,
// saying why, and leaves every league file as it was (and makes no new folder beside it); once
// the file is put back from a copy, the same command in the same session saves, and leaves the
// league whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/FrontPageRebuild.h"
#include "app/ProgramStartUp.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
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

namespace zo {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// The league's files by name, but for what a commit keeps for the next one and the kept copies
// of damaged files.
Files FilesOf(const fs::path& folder) {
  Files out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || !HoldsLeagueData(e.path()) || name.ends_with(".damaged")) continue;
    out[name] = ReadWholeFile(e.path());
  }
  return out;
}

std::string ChangedFiles(const Files& now, const Files& was) {
  std::string out;
  for (const auto& [name, bytes] : now)
    if (!was.count(name)) out += " new: " + name;
    else if (was.at(name) != bytes) out += " changed: " + name;
  for (const auto& [name, bytes] : was)
    if (!now.count(name)) out += " gone: " + name;
  return out;
}

std::set<std::string> FoldersBeside(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder.parent_path())) out.insert(e.path().filename().string());
  return out;
}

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

void LoadSide(Session& s, int team) {
  s.SideTeams[1] = team;
  LoadTeam(s, 1, team);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// What a command throws is what its window shows.
Outcome Thrown(const std::function<void()>& run) {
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

const std::vector<Case>& Commands() {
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

class DamagedLeagueSaves : public ::testing::Test {
 protected:
  // A league of six teams with one of them a player short, that player a free agent, and three
  // days played.
  static void SetUpTestSuite() {
    league_ = new test::TestLeague(test::BuildTestLeague({.teams = 6, .playersPerTeam = 12}));
    const fs::path kept = test::KeptFolder("saves-base");
    fs::copy(league_->folder, kept, fs::copy_options::recursive);
    league_->folder = kept;
    league_->leagueFolder = kept.string() + "/";
    cast_.team = league_->teams[0];
    cast_.other = league_->teams[1];
    cast_.agent = league_->players[0].back();
    {
      RecordFile teams(kept / "ZOTEAMS", TeamRecord::kFileLength);
      TeamRecord t = teams.Read<TeamRecord>(cast_.team);
      for (auto& entry : t.Roster)
        if (entry == cast_.agent) entry = 0;
      teams.Write(cast_.team, t);
      RecordFile players(kept / "ZOPLAYER", PlayerRecord::kFileLength);
      PlayerRecord p = players.Read<PlayerRecord>(cast_.agent);
      p.TeamNumber = kFreeAgentTeam;
      players.Write(cast_.agent, p);
    }
    auto s = std::make_unique<Session>();
    std::vector<std::string> notes;
    ASSERT_EQ(OpenSeasonLeague(*s, league_->leagueFolder, notes, {}), "");
    s->settings.SettingsRecord.ViewComputerGames = 0;
    SelectForPlayCommand(s->league, PlayCommand::Through, 11, 3);
    SeasonRunOptions o;
    o.seed = 7;
    o.jobs = 1;
    o.update.commit.sync = false;
    ASSERT_EQ(SeasonRunner(*s, o).Run().end, RunEnd::AllPlayed);
    // Opened in the window once: its one-time repairs are made.
    const Opened window(league_->leagueFolder);
    ASSERT_EQ(Joined(window.told).find("damaged"), std::string::npos) << Joined(window.told);
  }
  static void TearDownTestSuite() { delete league_; }

  static fs::path CopyOfLeague() {
    const fs::path folder = test::FreshFolder("saves");
    fs::copy(league_->folder, folder, fs::copy_options::recursive);
    return folder;
  }

  // Each command on a copy of the league with `damage` done to `file` (a league file): refused,
  // saying why and naming it by `told`, every league file as it was, no folder made beside it;
  // then, the file put back as it was, the same command in the same session saves, telling no
  // damage, and the league is whole after it.
  void EachCommandRefusedThenSaved(const std::string& file, const std::function<std::string(const std::string&)>& damage,
                                   const std::string& told) {
    for (const Case& c : Commands()) {
      SCOPED_TRACE(c.name);
      const fs::path folder = CopyOfLeague();
      const fs::path damaged = ResolveInFolder(folder, file);
      const std::string whole = ReadWholeFile(damaged);
      SaveWholeFile(damaged, damage(whole));
      const Files before = FilesOf(folder);
      const std::set<std::string> beside = FoldersBeside(folder);
      Opened opened(folder.string() + "/");
      ASSERT_NE(Joined(opened.told).find(told), std::string::npos) << "not told at the open:\n" << Joined(opened.told);
      const Outcome refused = c.run(*opened.s, cast_);
      EXPECT_FALSE(refused.saved);
      const bool said = refused.told.find(kDamagedLeagueSaveLead) != std::string::npos ||
                        refused.told.find("The team cannot be saved while a file of the league is damaged") != std::string::npos ||
                        refused.told.find("No game was played.") != std::string::npos;
      EXPECT_TRUE(said) << refused.told;
      EXPECT_NE(refused.told.find(told), std::string::npos) << refused.told;
      EXPECT_TRUE(FilesOf(folder) == before) << "written:" << ChangedFiles(FilesOf(folder), before);
      EXPECT_EQ(FoldersBeside(folder), beside);

      SaveWholeFile(damaged, whole);
      const Files putBack = FilesOf(folder);
      const Outcome saved = c.run(*opened.s, cast_);
      EXPECT_TRUE(saved.saved) << saved.told;
      EXPECT_EQ(saved.told.find("damaged"), std::string::npos) << saved.told;
      EXPECT_TRUE(FilesOf(folder) != putBack || FoldersBeside(folder) != beside) << "nothing saved";
      EXPECT_TRUE(CheckLeagueFiles(opened.s->league)) << "the league was left damaged";
    }
  }

  static test::TestLeague* league_;
  static Cast cast_;
};

test::TestLeague* DamagedLeagueSaves::league_ = nullptr;
Cast DamagedLeagueSaves::cast_;

TEST_F(DamagedLeagueSaves, APlayerFileCutShortOfTheRostersSavesNothingTillPutBack) {
  int highest = 0;
  for (const auto& team : league_->players)
    for (const int p : team) highest = std::max(highest, p);
  ASSERT_LT(cast_.agent, highest - 1);
  EachCommandRefusedThenSaved(
      "ZOPLAYER",
      [&](const std::string& whole) {
        return whole.substr(0, static_cast<std::size_t>(highest - 1) * PlayerRecord::kFileLength);
      },
      "The player file ZOPLAYER");
}

// The bytes go in past the league's teams (slots 1 to 3 and 13 to 15), whose records read as
// they were: every command gets as far as its save.
TEST_F(DamagedLeagueSaves, ATeamFileWithBytesPutInSavesNothingTillPutBack) {
  EachCommandRefusedThenSaved(
      "ZOTEAMS",
      [](const std::string& whole) {
        const std::size_t at = 20 * TeamRecord::kFileLength + 100;
        return whole.substr(0, at) + std::string(700, 'x') + whole.substr(at);
      },
      "The team file ZOTEAMS");
}

}  // namespace
}  // namespace zo
