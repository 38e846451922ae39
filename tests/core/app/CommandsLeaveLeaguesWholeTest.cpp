// Every command that writes a file the damage check judges leaves a league the check finds
// whole: run as its window runs it on a played league and on one that has played nothing,
// nothing is told damaged after it, neither by the check in its own session nor at the next
// open, and the next day of the league plays. A state a command writes (an emptied schedule, a
// new league, a new season) is never taken for damage, which would lock the league.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/app/LeagueCommandsKit.h"
#include "data/DailyRecord.h"
#include "data/DataFolders.h"
#include "data/GridTable.h"
#include "data/LeagueDamage.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/RulesRecord.h"
#include "data/Schedule.h"
#include "data/ZipArchive.h"
#include "league/AllStarFolder.h"
#include "league/LeagueZip.h"
#include "league/NewLeague.h"
#include "league/SeasonInstall.h"
#include "season/ScheduleCsv.h"
#include "season/ScheduleGenerator.h"
#include "season/ScheduleName.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;
using namespace league_commands;

// What a schedule routine throws is what its window shows; its notes are told as warnings.
Outcome Scheduled(const std::function<ScheduleNotes()>& run) {
  try {
    std::string told;
    for (const std::string& note : run()) told += note + "\n";
    return {told, true};
  } catch (const std::exception& e) {
    return {e.what(), false};
  }
}

// The folder name of the league the session has open.
std::string LeafOf(const Session& s) { return fs::path(s.league.LeagueFolder).parent_path().filename().string(); }

// Create New League in the league's own folder, under its own name, with the overwrite answered
// Yes: four blank teams, and their fictional players unless `players` is "None".
Outcome NewLeagueOverThisOne(Session& s, bool generateSchedule, const char* players = "60") {
  NewLeagueOptions o;
  o.FolderText = LeafOf(s);
  o.Year = 2010;
  o.Divisions = 2;
  o.TeamsPerDivision = 2;
  o.QuantityText = players;
  o.MaxAssign = 12;
  o.GenerateSchedule = generateSchedule;
  o.OverwriteConfirmed = true;
  const NewLeagueResult r = CreateNewLeague(s, o);
  std::string told;
  for (const std::string& note : r.Notes) told += note + "\n";
  return Outcome{told + r.Message, r.Outcome == NewLeagueOutcome::Created};
}

// A season handed out as a zip of another league's teams, players, plans, rules and unplayed
// schedule only (no backup, results or records book), installed over the league's own folder.
Outcome SeasonInstalledOverThisOne(Session& s) {
  const test::TestLeague other = test::BuildTestLeague({.teams = 4, .seed = 3});
  {
    RecordFile rules(other.folder / "ZORULES", kRulesRecordLength);
    RulesRecord r = rules.Read<RulesRecord>(1);
    r.LeagueName = "Installed Season";
    rules.Write(1, r);
  }
  const fs::path zipFile = test::FreshFolder("zip") / "ZoSeason.zip";
  ZipWriter zip(zipFile);
  for (const char* name : {"ZOPLAYER", "ZOTEAMS", "ZOGameplan", "ZORULES", "Sked.skd"})
    if (const fs::path file = ResolveInFolder(other.folder, name); fs::exists(file)) zip.AddFile(file);
  zip.Write();
  const SeasonInstallResult r =
      InstallSeason(s, {.ZipFile = zipFile, .FolderText = LeafOf(s), .OverwriteConfirmed = true});
  std::string told;
  for (const std::string& note : r.Notes) told += note + "\n";
  return Outcome{told + r.Message, r.Outcome == SeasonInstallOutcome::Installed};
}

// The schedule tools, the new league and the other folders, the import and a day's play: the
// commands beside those that save teams, rosters, plans and results.
const std::vector<Case>& MoreCommands() {
  static const std::vector<Case> cases = {
      {"delete all scheduled games, then the schedule window's save", [](Session& s, const Cast&) {
         return Scheduled([&] {
           s.league.ScheduleCount = 0;
           ScheduleNotes notes = SaveSchedule(s.league, s.rng());
           for (std::string& n : LoadSchedule(s.league, s.rng())) notes.push_back(std::move(n));
           for (std::string& n : UnloadSortedSchedule(s.league)) notes.push_back(std::move(n));
           return notes;
         });
       }},
      {"create new blank schedule, then the schedule window's save", [](Session& s, const Cast&) {
         const ScheduleNameResult r = ApplyScheduleName(s.league, ScheduleNameMode::New, "NewSchedule", s.rng());
         if (!r.Error.empty()) return Outcome{r.Error, false};
         return Scheduled([&] { return UnloadSortedSchedule(s.league); });
       }},
      {"computer generate schedule", [](Session& s, const Cast&) {
         return Scheduled([&] {
           ScheduleNotes notes = SaveSchedule(s.league, s.rng());  // as the tool saves the table first
           ScheduleGeneratorSettings settings;
           settings.GamesPerTeam = 10;
           settings.DivisionGames = 2;
           settings.MaxVersusNonDivisional = 2;
           settings.StartMonthIndex = 2;  // November
           settings.StartDayIndex = 9;
           const GeneratedSchedule made = GenerateSchedule(s.league, settings, s.rng());
           if (!made.Refusal.empty()) throw std::runtime_error(made.Refusal);
           for (const std::string& n : LoadSchedule(s.league, s.rng())) notes.push_back(n);
           return notes;
         });
       }},
      {"the schedule window's save", [](Session& s, const Cast&) {
         return Scheduled([&] {
           s.league.ScheduleTable.back().Day = 28;
           return UnloadSortedSchedule(s.league);
         });
       }},
      {"import .csv schedule", [](Session& s, const Cast& c) {
         const fs::path file = test::FreshFolder("csv") / "games.csv";
         std::ofstream(file) << "11,24," << Trim(s.league.TeamTable[static_cast<std::size_t>(c.team)].City) << ","
                             << Trim(s.league.TeamTable[static_cast<std::size_t>(c.other)].City) << "\n"
                             << "Nov,25," << Trim(s.league.TeamTable[static_cast<std::size_t>(c.other)].City) << ","
                             << Trim(s.league.TeamTable[static_cast<std::size_t>(c.team)].City) << "\n";
         const ScheduleImportResult r = ImportCsvSchedule(s.league, file, s.rng());
         return Outcome{r.Message, r.Imported};
       }},
      {"new league", [](Session& s, const Cast&) {
         NewLeagueOptions o;
         o.FolderText = "Made New";
         o.Year = 2010;
         o.Divisions = 2;
         o.TeamsPerDivision = 3;
         o.QuantityText = "80";
         o.MaxAssign = 12;
         o.GenerateSchedule = true;
         o.OverwriteConfirmed = true;
         const NewLeagueResult r = CreateNewLeague(s, o);
         return Outcome{r.Message, r.Outcome == NewLeagueOutcome::Created};
       }},
      {"new league over a larger one", [](Session& s, const Cast&) {
         NewLeagueOptions o;
         o.FolderText = "Made Over";
         o.Year = 2010;
         o.Divisions = 2;
         o.TeamsPerDivision = 5;
         o.QuantityText = "160";
         o.MaxAssign = 15;
         o.GenerateSchedule = true;
         o.OverwriteConfirmed = true;
         if (const NewLeagueResult r = CreateNewLeague(s, o); r.Outcome != NewLeagueOutcome::Created)
           return Outcome{r.Message, false};
         o.Divisions = 1;
         o.TeamsPerDivision = 4;
         o.QuantityText = "50";
         o.MaxAssign = 12;
         const NewLeagueResult r = CreateNewLeague(s, o);
         return Outcome{r.Message, r.Outcome == NewLeagueOutcome::Created};
       }},
      {"new league over this league, no schedule", [](Session& s, const Cast&) { return NewLeagueOverThisOne(s, false); }},
      {"new league over this league, computer schedule", [](Session& s, const Cast&) {
         return NewLeagueOverThisOne(s, true);
       }},
      {"new league over this league, no players", [](Session& s, const Cast&) {
         return NewLeagueOverThisOne(s, false, "None");
       }},
      {"season install over this league", [](Session& s, const Cast&) { return SeasonInstalledOverThisOne(s); }},
      {"All-Star folder", [](Session& s, const Cast& c) {
         GridTable grid;
         grid.Reset(1, 3);
         for (const int team : {c.team, c.other}) {
           const int row = grid.AddRow();
           grid.SetText(row, 0, std::to_string(team));
           grid.SetText(row, 2, "0.5");
         }
         const AllStarFolderResult r = CreateAllStarFolder(s, grid, [](const std::string&) { return true; });
         return Outcome{r.Message, r.Opened};
       }},
      {"season install", [](Session& s, const Cast&) {
         const fs::path out = test::FreshFolder("zip");
         const LeagueZipResult zip = MakeLeagueZip(s, out.string() + "/", "Season.zip", {}, DataRoot() / "TeamLogos");
         if (!zip.written) return Outcome{zip.message, false};
         const SeasonInstallResult r =
             InstallSeason(s, {.ZipFile = out / "Season.zip", .FolderText = "Installed", .OverwriteConfirmed = true});
         return Outcome{r.Message, r.Outcome == SeasonInstallOutcome::Installed};
       }},
      {"play through a day", [](Session& s, const Cast&) {
         SelectForPlayCommand(s.league, PlayCommand::Through, 11, 5);
         SeasonRunOptions o;
         o.seed = 11;
         o.jobs = 1;
         o.update.commit.sync = false;
         const SeasonRunResult r = SeasonRunner(s, o).Run();
         return Outcome{r.message, r.end == RunEnd::AllPlayed && r.played > 0};
       }},
  };
  return cases;
}

// The commands that make the league's own folder anew: they leave none of its files behind.
const std::set<std::string> kOverTheLeague = {"new league over this league, no schedule",
                                              "new league over this league, computer schedule",
                                              "new league over this league, no players",
                                              "season install over this league"};

// The files of a league the check judges, as they stand (empty ones left out): the teams, game
// plans, players, daily records, rules, schedule and its backup, results, records book and box
// files.
std::map<std::string, std::string> JudgedFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    const std::string up = UCase(name);
    const bool judged = up == "ZOTEAMS" || up == "ZOGAMEPLAN" || up == "ZOPLAYER" || up == "ZODAILY" ||
                        up == "ZORULES" || up == "SKED.SKD" || up == "SKED" || up == "SCORES" || up == "ZORECORDS" ||
                        (up.starts_with("BOX") && up.ends_with(".BOX"));
    if (!judged || !e.is_regular_file()) continue;
    if (std::string bytes = ReadWholeFile(e.path()); !bytes.empty()) files[name] = std::move(bytes);
  }
  return files;
}

// After it no team has five players: its next day's games are not played, for that reason only.
const std::string kNoPlayersLeft = "the organiser's release of every player";

class CommandsLeaveLeaguesWhole : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    played_ = new test::TestLeague;
    BuildCommandsLeague("whole-played", 3, *played_, cast_);
    fresh_ = new test::TestLeague;
    Cast cast;
    BuildCommandsLeague("whole-fresh", 0, *fresh_, cast);
  }
  static void TearDownTestSuite() {
    delete played_;
    delete fresh_;
  }

  // Each command on its own copy of `base`: what it told names no damage, the check in its
  // session finds none, and every league it leaves (the one it ran on, and the one it made
  // active) opens telling no damage and plays its next day. Each saves, but for those `refused`
  // names (for a reason of their own).
  static void EachCommandLeavesTheLeagueWhole(const test::TestLeague& base, const std::set<std::string>& refused) {
    std::vector<const Case*> cases;
    for (const Case& c : Commands()) cases.push_back(&c);
    for (const Case& c : MoreCommands()) cases.push_back(&c);
    static int made = 0;
    for (const Case* c : cases) {
      SCOPED_TRACE(c->name);
      // In the seasons folder, where a new league or a season can be made over it.
      const fs::path folder = fs::path(SeasonsFolder()) / ("League " + std::to_string(++made));
      fs::create_directories(folder.parent_path());
      fs::copy(base.folder, folder, fs::copy_options::recursive);
      Opened opened(folder.string() + "/");
      ASSERT_EQ(Joined(opened.told).find("damaged"), std::string::npos) << Joined(opened.told);
      const std::map<std::string, std::string> before = JudgedFiles(folder);
      const Outcome done = c->run(*opened.s, cast_);
      if (kOverTheLeague.count(c->name)) {
        for (const auto& [name, bytes] : JudgedFiles(folder)) {
          const auto old = before.find(name);
          EXPECT_TRUE(old == before.end() || old->second != bytes) << name << " of the old league was left";
        }
      }
      EXPECT_EQ(done.told.find("damaged"), std::string::npos) << done.told;
      EXPECT_EQ(done.saved, !refused.count(c->name)) << done.told;
      Session& s = *opened.s;
      EXPECT_TRUE(CheckLeagueFiles(s.league)) << DamagedLeagueMessage(s.league);

      std::set<std::string> left = {folder.string() + "/", s.league.LeagueFolder};
      for (const std::string& league : left) {
        SCOPED_TRACE(league);
        const Opened window(league);
        EXPECT_EQ(Joined(window.told).find("damaged"), std::string::npos) << Joined(window.told);
        const NextDay next = PlayNextDay(league);
        EXPECT_EQ(Joined(next.told).find("damaged"), std::string::npos) << Joined(next.told);
        EXPECT_NE(next.run.title, kLeagueFilesGoneTitle);
        if (next.selected && c->name != kNoPlayersLeft) {
          EXPECT_EQ(next.run.end, RunEnd::AllPlayed) << next.run.message;
        }
      }
    }
  }

  static test::TestLeague* played_;
  static test::TestLeague* fresh_;
  static Cast cast_;
};

test::TestLeague* CommandsLeaveLeaguesWhole::played_ = nullptr;
test::TestLeague* CommandsLeaveLeaguesWhole::fresh_ = nullptr;
Cast CommandsLeaveLeaguesWhole::cast_;

TEST_F(CommandsLeaveLeaguesWhole, OnAPlayedLeague) { EachCommandLeavesTheLeagueWhole(*played_, {}); }

// The All-Star folder wants games played.
TEST_F(CommandsLeaveLeaguesWhole, OnALeagueThatHasPlayedNothing) {
  EachCommandLeavesTheLeagueWhole(*fresh_, {"All-Star folder"});
}

}  // namespace
}  // namespace zo
