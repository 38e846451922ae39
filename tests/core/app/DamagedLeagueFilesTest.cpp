// A played league with one of its files damaged: each file a season reads and writes, in each
// form damage takes (emptied, cut at a record's end, cut part-way, bytes put in, a whole record
// put in, swollen to gigabytes as a sparse file). A day run (as the command line opens and runs a
// league) and the window's open (start-up and the front page) each tell the damage once, keep the
// file beside it without filling the disk, and write no other league file; the file put back
// from a copy, the league is whole again: the day then played leaves every file as the same day
// played on the league never damaged.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/FrontPageRebuild.h"
#include "app/ProgramStartUp.h"
#include "core/app/DamageForms.h"
#include "core/app/LeagueOnDisk.h"
#include "data/DailyRecord.h"
#include "data/FileLimits.h"
#include "data/GameBoxRecord.h"
#include "data/GamePlanRecord.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecentLeagues.h"
#include "data/RecordsBook.h"
#include "data/RulesRecord.h"
#include "data/Schedule.h"
#include "data/Scores.h"
#include "data/TeamRecord.h"
#include "league/FolderMaintenance.h"
#include "league/LeagueZip.h"
#include "league/NewLeague.h"
#include "league/SeasonInstall.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"
#include "session/SessionSetup.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// The league's files by name, but for what a commit keeps for the next one and the kept copies
// of damaged files.
Files LeagueFilesOf(const fs::path& folder) {
  Files out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name == kCommitJournalName || name.ends_with(".damaged")) continue;
    // A swollen file is known by its length: it is never read whole.
    if (e.file_size() > (64u << 20)) out[name] = "swollen to " + std::to_string(e.file_size()) + " bytes";
    else out[name] = ReadWholeFile(e.path(), 64u << 20);
  }
  return out;
}

// What differs, one name a line.
std::string Changed(const Files& now, const Files& was) { return command_sequences::ChangedFiles(now, was); }

struct Opened {
  std::vector<std::string> told;  // what the open told: the damage, its notes, why it failed
  bool opened = false;
  SeasonRunResult run;
};

SeasonRunOptions RunOptions() {
  SeasonRunOptions o;
  o.seed = 7;
  o.jobs = 1;
  o.update.commit.sync = false;
  o.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
  return o;
}

// The command line's way: open the league, select the games through a date, play them.
Opened DayRun(const std::string& folder, int day) {
  Opened out;
  auto s = std::make_unique<Session>();
  std::vector<std::string> notes;
  const std::string failure =
      OpenSeasonLeague(*s, folder, notes, [&](const std::string& d) { out.told.push_back(d); });
  for (const std::string& note : notes) out.told.push_back(note);
  if (!failure.empty()) {
    out.told.push_back(failure);
    return out;
  }
  out.opened = true;
  s->settings.SettingsRecord.ViewComputerGames = 0;
  SelectForPlayCommand(s->league, PlayCommand::Through, 11, day);
  SeasonRunner runner(*s, RunOptions());
  out.run = runner.Run();
  return out;
}

// The window's way: start-up opens the league at the top of the recent list, then the front page
// is built, twice (a second rebuild tells nothing again).
std::vector<std::string> WindowOpen(const std::string& folder) {
  {
    auto listing = std::make_unique<Session>();
    LoadSetup(*listing);
    listing->settings.RecentLeagues[1] = folder;
    SaveRecentLeagues(listing->settings, listing->league);
  }
  auto s = std::make_unique<Session>();
  std::vector<std::string> told = LoadProgram(*s);
  FrontPageServices services;
  services.CleanLeagueFolderRoutine = [](Session& session) { (void)CleanLeagueFolderRoutine(session, {.sync = false}); };
  services.TellDamage = [&](const std::string& d) { told.push_back(d); };
  for (int rebuild = 0; rebuild < 2; ++rebuild) {
    const FrontPageRebuild r = SetNews(*s, true, services);
    if (!r.problem.empty()) told.push_back(r.problem);
  }
  return told;
}

int Mentions(const std::vector<std::string>& told, const std::string& part) {
  int n = 0;
  for (const std::string& t : told)
    for (std::size_t at = t.find(part); at != std::string::npos; at = t.find(part, at + 1)) ++n;
  return n;
}

std::string Joined(const std::vector<std::string>& told) {
  std::string out;
  for (const std::string& t : told) out += t + "\n";
  return out;
}

// The real disk a file takes.
std::uint64_t DiskBytes(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_blocks) * 512 : 0;
}

using damage_forms::Form;
using damage_forms::FormName;
using damage_forms::Kind;
using damage_forms::KindOf;
using damage_forms::kSwollen;
using damage_forms::Outcome;

class DamagedLeagueFiles : public ::testing::Test {
 protected:
  // A league of six teams, one game a day from 1 November, with three days played and opened
  // in the window once (its one-time repairs made), and the same league with its fourth day
  // played, the reference a case's league is held to once its file is put back.
  static void SetUpTestSuite() {
    // Kept for the suite: a test's own folders go once it ends.
    league_ = new test::TestLeague(test::BuildTestLeague({.teams = 6, .playersPerTeam = 12}));
    const fs::path kept = test::KeptFolder("damage-base");
    fs::copy(league_->folder, kept, fs::copy_options::recursive);
    league_->folder = kept;
    league_->leagueFolder = kept.string() + "/";
    const Opened first = DayRun(league_->leagueFolder, 3);
    ASSERT_EQ(first.run.end, RunEnd::AllPlayed) << first.run.message << Joined(first.told);
    ASSERT_EQ(first.run.played, 3);
    const std::vector<std::string> told = WindowOpen(league_->leagueFolder);
    ASSERT_EQ(Mentions(told, "damaged"), 0) << Joined(told);
    played_ = new Files(LeagueFilesOf(league_->folder));
    const fs::path reference = test::KeptFolder("damage-reference");
    fs::copy(league_->folder, reference, fs::copy_options::recursive);
    const Opened day = DayRun(reference.string() + "/", 4);
    ASSERT_EQ(day.run.end, RunEnd::AllPlayed) << day.run.message;
    ASSERT_EQ(day.run.played, 1);
    ASSERT_EQ(Mentions(day.told, "damaged"), 0) << Joined(day.told);
    dayPlayed_ = new Files(LeagueFilesOf(reference));
  }
  static void TearDownTestSuite() {
    delete league_;
    delete played_;
    delete dayPlayed_;
  }

  // A copy of the played league.
  static fs::path CopyOfLeague() {
    const fs::path folder = test::FreshFolder("damaged");
    fs::copy(league_->folder, folder, fs::copy_options::recursive);
    return folder;
  }

  void Check(const Kind& kind, Form form, Outcome outcome) {
    const fs::path folder = CopyOfLeague();
    const std::string text = folder.string() + "/";
    const fs::path file = ResolveInFolder(folder, kind.file);
    const std::string whole = played_->at(file.filename().string());
    const std::string damaged = damage_forms::Damaged(whole, form, kind.length, kind.cutAt, kind.putInAt);
    if (form == Form::Swollen) {
      fs::resize_file(file, kSwollen);  // the tail a hole: no disk is used
    } else {
      ASSERT_NE(damaged, whole);
      SaveWholeFile(file, damaged);
    }
    Files before = LeagueFilesOf(folder);
    before.erase(file.filename().string());
    const std::string told = std::string("The ") + kind.told + " " + file.filename().string() + " of the league in " +
                             text + " is damaged";
    const fs::path kept = file.string() + ".damaged";

    // The day run.
    const Opened run = DayRun(text, 4);
    if (outcome == Outcome::NoTrace) {
      EXPECT_EQ(Mentions(run.told, "damaged"), 0) << Joined(run.told);
      EXPECT_EQ(run.run.end, RunEnd::AllPlayed) << run.run.message;
      return;
    }
    // Told at the open, once (and once more where the open fails, or the run refuses the day).
    EXPECT_EQ(Mentions(run.told, told), 1) << "told once at the open:\n" << Joined(run.told);
    EXPECT_EQ(Mentions(run.told, " is damaged"), 1) << "another file told:\n" << Joined(run.told);
    EXPECT_TRUE(run.opened || Mentions(run.told, "No game was played.") == 1) << Joined(run.told);
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_LE(fs::file_size(kept), MostBytesOfFile(file.filename().string()));
    EXPECT_LT(DiskBytes(kept), 16u << 20) << "the kept copy fills the disk";
    if (form == Form::Swollen) {
      EXPECT_NE(Joined(run.told).find("far longer than any league of this program writes"), std::string::npos)
          << Joined(run.told);
      EXPECT_EQ(fs::file_size(file), kSwollen) << "left as it is";
    } else {
      EXPECT_TRUE(ReadWholeFile(kept, 64u << 20) == damaged) << "the file as it was";
    }
    if (outcome == Outcome::Mended) {
      EXPECT_NE(Joined(run.told).find("was put in its place"), std::string::npos) << Joined(run.told);
      // The backup's copy is the file as it was before the damage: the day is played on it.
      EXPECT_EQ(run.run.end, RunEnd::AllPlayed) << run.run.message;
      const Files now = LeagueFilesOf(folder);
      EXPECT_TRUE(now == *dayPlayed_) << "the day played on the mended league:\n" << Changed(now, *dayPlayed_);
      return;
    }
    if (run.opened) {
      EXPECT_EQ(run.run.end, RunEnd::Failed) << run.run.message;
      EXPECT_EQ(run.run.title, kLeagueFilesGoneTitle);
      EXPECT_EQ(run.run.played, 0);
      EXPECT_NE(run.run.message.find(told), std::string::npos) << run.run.message;
    }
    Files after = LeagueFilesOf(folder);
    if (form != Form::Swollen) {
      EXPECT_TRUE(after[file.filename().string()] == damaged) << "the damaged file was written";
    }
    after.erase(file.filename().string());
    EXPECT_TRUE(after == before) << "written beside the damaged file by the day run:\n" << Changed(after, before);

    // The window's open.
    const std::vector<std::string> window = WindowOpen(text);
    EXPECT_EQ(Mentions(window, told), 1) << "told once at the window's open:\n" << Joined(window);
    EXPECT_EQ(Mentions(window, " is damaged"), 1) << "another file told:\n" << Joined(window);
    after = LeagueFilesOf(folder);
    after.erase(file.filename().string());
    EXPECT_TRUE(after == before) << "written beside the damaged file by the window:\n" << Changed(after, before);

    // Put back from a copy: nothing is told, and the day is played as on the league never damaged.
    SaveWholeFile(file, whole);
    const Opened again = DayRun(text, 4);
    EXPECT_EQ(Mentions(again.told, "damaged"), 0) << Joined(again.told);
    EXPECT_EQ(again.run.end, RunEnd::AllPlayed) << again.run.message;
    const Files now = LeagueFilesOf(folder);
    EXPECT_TRUE(now == *dayPlayed_) << "the league put back and played:\n" << Changed(now, *dayPlayed_);
  }

  void CheckEveryForm(const Kind& kind) {
    for (const Form form : damage_forms::kForms) {
      SCOPED_TRACE(std::string(kind.file) + " " + FormName(form));
      Check(kind, form, kind.OutcomeOf(form));
      if (HasFailure()) return;
    }
  }

  static test::TestLeague* league_;
  static Files* played_;
  static Files* dayPlayed_;
};

test::TestLeague* DamagedLeagueFiles::league_ = nullptr;
Files* DamagedLeagueFiles::played_ = nullptr;
Files* DamagedLeagueFiles::dayPlayed_ = nullptr;

// Each file of the table (DamageForms.h), in each form.
TEST_F(DamagedLeagueFiles, Players) { CheckEveryForm(KindOf("ZOPLAYER")); }

TEST_F(DamagedLeagueFiles, Teams) { CheckEveryForm(KindOf("ZOTEAMS")); }

TEST_F(DamagedLeagueFiles, GamePlans) { CheckEveryForm(KindOf("ZOgameplan")); }

TEST_F(DamagedLeagueFiles, DailyRecords) { CheckEveryForm(KindOf("ZoDaily")); }

TEST_F(DamagedLeagueFiles, Rules) { CheckEveryForm(KindOf("ZORULES")); }

TEST_F(DamagedLeagueFiles, Results) { CheckEveryForm(KindOf("SCORES")); }

TEST_F(DamagedLeagueFiles, BoxFile) { CheckEveryForm(KindOf("BOX1.BOX")); }

TEST_F(DamagedLeagueFiles, RecordsBook) { CheckEveryForm(KindOf("ZORECORDS")); }

TEST_F(DamagedLeagueFiles, Schedule) { CheckEveryForm(KindOf("Sked.skd")); }

// A backup whose games are not all between the league's teams is another league's, left in the
// folder: an emptied schedule beside it stays empty (whole, as a deleted schedule is), and one
// cut part-way is told damaged, neither put back from it.
TEST_F(DamagedLeagueFiles, AScheduleBackupWithAnotherLeaguesTeamsIsNoCopyOfTheSchedule) {
  static const std::size_t teams = static_cast<std::size_t>(LayoutOf<ScheduleGameRecord>().Offset("Teams"));
  std::string backup = played_->at("SKED");
  ASSERT_GT(backup.size(), 2 * kScheduleRecordLength);
  // The last game's home team, slot 700, which the league has no team in.
  const std::size_t home = backup.size() - kScheduleRecordLength + teams + 2;
  backup[home] = static_cast<char>(700 & 0xFF);
  backup[home + 1] = static_cast<char>(700 >> 8);
  const std::string whole = played_->at("Sked.skd");
  for (const bool emptied : {true, false}) {
    SCOPED_TRACE(emptied ? "emptied" : "cut part-way");
    const fs::path folder = CopyOfLeague();
    SaveWholeFile(ResolveInFolder(folder, "SKED"), backup);
    const std::string left = emptied ? std::string() : whole.substr(0, kScheduleRecordLength + 50);
    SaveWholeFile(ResolveInFolder(folder, "Sked.skd"), left);
    const Opened run = DayRun(folder.string() + "/", 4);
    EXPECT_EQ(Mentions(run.told, "was put in its place"), 0) << Joined(run.told);
    EXPECT_EQ(Mentions(run.told, "The schedule file Sked.skd"), emptied ? 0 : 1) << Joined(run.told);
    EXPECT_EQ(run.run.played, 0);
    EXPECT_EQ(ReadWholeFile(ResolveInFolder(folder, "Sked.skd")), left);
  }
}

// The lean case of a cut player file: the record of the highest rostered player cut off. A day
// run tells it, names the lost player, and empties no roster place: put back, the league has
// every player on his roster as before.
TEST_F(DamagedLeagueFiles, APlayerFileCutOfItsLastRosteredPlayerLosesNoRosterPlace) {
  const fs::path folder = CopyOfLeague();
  const fs::path players = ResolveInFolder(folder, "ZOPLAYER");
  const std::string whole = played_->at("ZOPLAYER");
  int highest = 0;
  for (const auto& team : league_->players)
    for (const int p : team) highest = std::max(highest, p);
  ASSERT_GT(highest, 1);
  SaveWholeFile(players, whole.substr(0, static_cast<std::size_t>(highest - 1) * PlayerRecord::kFileLength + 800));
  const Opened run = DayRun(folder.string() + "/", 4);
  EXPECT_NE(Joined(run.told).find("The players past record " + std::to_string(highest - 1) +
                                  " are lost: 1 player of the rosters ("),
            std::string::npos)
      << Joined(run.told);
  EXPECT_NE(Joined(run.told).find("record " + std::to_string(highest) + "."), std::string::npos) << Joined(run.told);
  EXPECT_EQ(run.run.played, 0);
  SaveWholeFile(players, whole);
  EXPECT_TRUE(ReadWholeFile(ResolveInFolder(folder, "ZOTEAMS")) == played_->at("ZOTEAMS")) << "the rosters changed";
}


// A league never opened has its one-time repairs to make (teams, game plans, rules, players'
// names, the clean-up of older leagues' player files): with a damaged file they all wait, and the
// window's open and a day run write nothing at all. Put back, the first open makes them.
TEST_F(DamagedLeagueFiles, ALeagueNeverOpenedGetsNoRepairWhileAFileIsDamaged) {
  const test::TestLeague fresh = test::BuildTestLeague({.teams = 6, .playersPerTeam = 12});
  const fs::path players = ResolveInFolder(fresh.folder, "ZOPLAYER");
  const std::string whole = ReadWholeFile(players);
  SaveWholeFile(players, whole.substr(0, 30 * PlayerRecord::kFileLength));
  const Files before = LeagueFilesOf(fresh.folder);
  const std::vector<std::string> window = WindowOpen(fresh.leagueFolder);
  EXPECT_EQ(Mentions(window, "The player file ZOPLAYER"), 1) << Joined(window);
  EXPECT_TRUE(LeagueFilesOf(fresh.folder) == before) << Changed(LeagueFilesOf(fresh.folder), before);
  const Opened run = DayRun(fresh.leagueFolder, 1);
  EXPECT_EQ(run.run.played, 0);
  EXPECT_TRUE(LeagueFilesOf(fresh.folder) == before) << Changed(LeagueFilesOf(fresh.folder), before);
  SaveWholeFile(players, whole);
  EXPECT_EQ(Mentions(WindowOpen(fresh.leagueFolder), "damaged"), 0);
  EXPECT_FALSE(LeagueFilesOf(fresh.folder) == before) << "the repairs were made once the league was whole";
}

// No whole league is taken for a damaged one: the starter league as the first start makes it and
// played a day, opened in the window; a zip of the played league installed as a season.
TEST_F(DamagedLeagueFiles, WholeLeaguesTellNothing) {
  std::vector<std::string> told;
  const auto tell = [&](const std::string& t) { told.push_back(t); };
  std::string starter;
  {
    auto first = std::make_unique<Session>();
    (void)LoadProgram(*first);
    const NewLeagueResult made = CreateStarterLeague(*first);
    ASSERT_EQ(made.Outcome, NewLeagueOutcome::Created) << made.Message;
    starter = made.LeagueFolder;
    EXPECT_TRUE(CheckLeagueFiles(first->league, tell)) << Joined(told);
  }
  const Opened opening = DayRun(starter, 31);
  EXPECT_EQ(opening.run.end, RunEnd::AllPlayed) << opening.run.message;
  EXPECT_GT(opening.run.played, 0);
  EXPECT_EQ(Mentions(opening.told, "damaged"), 0) << Joined(opening.told);
  const std::vector<std::string> window = WindowOpen(starter);
  EXPECT_EQ(Mentions(window, "damaged"), 0) << Joined(window);

  auto s = std::make_unique<Session>();
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(*s, league_->leagueFolder, notes, tell), "");
  LoadScores(s->league);
  LeagueZipChoice choice;
  for (int k = 1; k <= s->league.ScoresCount; ++k) choice.games.push_back(k);
  const fs::path out = test::FreshFolder("zip");
  const LeagueZipResult zip = MakeLeagueZip(*s, out.string() + "/", "Played.zip", choice, DataRoot() / "TeamLogos");
  ASSERT_TRUE(zip.written) << zip.message;
  const SeasonInstallResult installed = InstallSeason(*s, {.ZipFile = out / "Played.zip", .FolderText = "Played"});
  ASSERT_EQ(installed.Outcome, SeasonInstallOutcome::Installed) << installed.Message;
  EXPECT_TRUE(CheckLeagueFiles(s->league, tell)) << Joined(told);
  const Opened day = DayRun(installed.LeagueFolder, 4);
  EXPECT_EQ(day.run.end, RunEnd::AllPlayed) << day.run.message;
  EXPECT_EQ(Mentions(day.told, "damaged"), 0) << Joined(day.told);
  EXPECT_TRUE(told.empty()) << Joined(told);
}

}  // namespace
}  // namespace zo
