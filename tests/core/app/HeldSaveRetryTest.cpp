// A save refused while a league file is damaged (the player file cut short, bytes put into the
// team file), and tried again from the same window once the file is put back, is refused again:
// what the window read from the damaged file (a cut player's roster slot cleared in memory, a
// team read from another record's bytes) is never written. Once the league is opened again from
// its files, the same change made in a window opened on it saves the league as the files hold it
// plus that change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/LeagueCommandsKit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "data/TeamRecord.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "session/Session.h"
#include "teams/RosterMoves.h"
#include "teams/RosterSession.h"
#include "teams/TeamEditor.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

using Rosters = std::vector<std::array<std::int16_t, 30>>;

// Every team slot's roster as the team file holds it.
Rosters RostersOnFile(const fs::path& folder) {
  RecordFile teams(ResolveInFolder(folder, kTeamFile), TeamRecord::kFileLength);
  Rosters out;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) out.push_back(teams.Read<TeamRecord>(t).Roster);
  return out;
}

TeamRecord TeamOnFile(const fs::path& folder, int team) {
  RecordFile teams(ResolveInFolder(folder, kTeamFile), TeamRecord::kFileLength);
  return teams.Read<TeamRecord>(team);
}

struct QuietEditorHost : TeamEditorHost {
  bool Ask(const std::string&, const std::string&, bool) override { return false; }
  void Tell(const std::string&, const std::string&, MessageKind) override {}
  void Beep() override {}
};

// The team whose roster runs past the cut, the team it trades with, and the first record cut.
struct Cast {
  int team = 0, other = 0;
  int firstCut = 0;
};

// A window's command, run twice on the same open window: true when it says it saved. It opens
// whatever it needs the first time (`opened` false) and keeps it for the retry.
struct Window {
  virtual ~Window() = default;
  int playerRecords = 0;  // the player file's records before the damage
  // A command on a player the window shows is tried only where the window shows him as he is:
  // of a team read from another record's bytes it shows no player to pick.
  bool picksAPlayer = false;
  virtual bool Run(Session& s, const Cast& c) = 0;
  // What the user's change leaves in the team file, checked after the retry: `expected` (the
  // rosters before the cut) changed as the command changes them (`now`: the rosters after it).
  virtual void ExpectChange(const fs::path& folder, const Cast& c, const Rosters& now, Rosters& expected) = 0;
};

// The roster window as it opens: its team loaded into block 1.
void OpenRosterWindow(Session& s, int team) {
  s.SideTeams[1] = team;
  LoadTeam(s, 1, team);
}

// The roster window's Modify Team: a new nickname, Ok.
struct TeamEditorWindow : Window {
  std::unique_ptr<TeamEditor> editor;
  bool Run(Session& s, const Cast& c) override {
    if (!editor) {
      OpenRosterWindow(s, c.team);
      editor = std::make_unique<TeamEditor>(s, TeamEditScope::Team, c.team, 1, [](const std::string&) { return true; });
      QuietEditorHost host;
      editor->Activate(host, {});
    }
    TeamEditTexts typed = editor->Display().texts;
    typed.nickname = "Renamed";
    return editor->Ok(typed).empty();
  }
  void ExpectChange(const fs::path& folder, const Cast& c, const Rosters&, Rosters&) override {
    EXPECT_EQ(RTrim(TeamOnFile(folder, c.team).Nickname), "Renamed");
  }
};

// The roster window's own Ok: the team's coach made a human one, the team saved.
struct RosterWindow : Window {
  bool opened = false;
  bool Run(Session& s, const Cast& c) override {
    if (!opened) OpenRosterWindow(s, c.team);
    opened = true;
    s.league.GamePlans[static_cast<std::size_t>(c.team)].ComputerCoach = 0;
    return SaveTeam(s, 1, c.team).saved();
  }
  void ExpectChange(const fs::path& folder, const Cast& c, const Rosters&, Rosters&) override {
    League league;
    league.LeagueFolder = folder.string() + "/";
    ASSERT_TRUE(ReadGamePlan(league, c.team));
    EXPECT_EQ(league.GamePlans[static_cast<std::size_t>(c.team)].ComputerCoach, 0);
  }
};

// The roster window's Trade of its first player to the other team.
struct TradeWindow : Window {
  TradeWindow() { picksAPlayer = true; }
  bool opened = false;
  std::int16_t traded = 0;
  bool Run(Session& s, const Cast& c) override {
    if (!opened) OpenRosterWindow(s, c.team);
    opened = true;
    traded = static_cast<std::int16_t>(s.Rosters[1][1].RecordNumber);
    league_commands::YesPrompt p;
    const bool done = TradePlayer(s, p, {1, c.team, 1}, c.other) == TradeOutcome::Traded;
    return done;
  }
  void ExpectChange(const fs::path&, const Cast& c, const Rosters& now, Rosters& expected) override {
    for (auto& entry : expected[static_cast<std::size_t>(c.team - 1)])
      if (entry == traded) entry = 0;
    // He goes to the other team's first free slot, under the record of a player who has played
    // (a copy of him at the player file's end).
    auto& to = expected[static_cast<std::size_t>(c.other - 1)];
    const auto free = std::find(to.begin(), to.end(), 0);
    ASSERT_NE(free, to.end());
    const std::int16_t record = now[static_cast<std::size_t>(c.other - 1)][static_cast<std::size_t>(free - to.begin())];
    EXPECT_TRUE(record == traded || record > playerRecords) << record;
    *free = record;
  }
};

class HeldSaveRetry : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    league_ = new test::TestLeague(test::BuildTestLeague({.teams = 4, .playersPerTeam = 12}));
    const fs::path kept = test::KeptFolder("retry-base");
    fs::copy(league_->folder, kept, fs::copy_options::recursive);
    league_->folder = kept;
    league_->leagueFolder = kept.string() + "/";
    cast_.team = league_->teams[2];
    cast_.other = league_->teams[0];
    // The team keeps nine players below the cut; its last three and the last team's are cut.
    cast_.firstCut = league_->players[2][9];
    for (const auto& team : league_->players)
      for (const int p : team) {
        if (&team == &league_->players[2] || &team == &league_->players[3]) continue;
        ASSERT_LT(p, cast_.firstCut) << "the teams traded with keep every player";
      }
  }
  static void TearDownTestSuite() { delete league_; }

  // A damage done to a league file, and the start of what the open tells of it.
  struct Damage {
    const char* file;
    std::function<std::string(const std::string&)> damage;
    const char* told;
  };
  static std::vector<Damage> Damages() {
    return {
        {"ZOPLAYER",
         [](const std::string& whole) {
           return whole.substr(0, static_cast<std::size_t>(cast_.firstCut - 1) * PlayerRecord::kFileLength);
         },
         "The player file ZOPLAYER"},
        // Put in before the team's record, so it is read from another record's bytes.
        {"ZOTEAMS",
         [](const std::string& whole) {
           const std::size_t at = 5 * TeamRecord::kFileLength + 100;
           return whole.substr(0, at) + std::string(700, 'x') + whole.substr(at);
         },
         "The team file ZOTEAMS"},
    };
  }

  // The window's command on a copy of the league with each damage done: refused; the file put
  // back; the same command in the same window again: refused, the team file as it was before
  // the damage; the league opened again; the command in a new window: saved, and every team of
  // the team file as it was before the damage, but for the user's change.
  template <class W>
  void RefusedThenSavedWhole() {
    for (const Damage& d : Damages()) {
      SCOPED_TRACE(d.file);
      W window;
      if (window.picksAPlayer && std::string(d.file) == "ZOTEAMS") continue;
      window.playerRecords = league_->playerRecords;
      const fs::path folder = test::FreshFolder("retry");
      fs::copy(league_->folder, folder, fs::copy_options::recursive);
      const fs::path damaged = ResolveInFolder(folder, d.file);
      const std::string whole = ReadWholeFile(damaged);
      Rosters expected = RostersOnFile(folder);
      const TeamRecord team = TeamOnFile(folder, cast_.team);
      SaveWholeFile(damaged, d.damage(whole));

      league_commands::Opened opened(folder.string() + "/");
      Session* s = opened.s.get();
      bool toldDamage = false;
      for (const std::string& t : opened.told) toldDamage |= t.find(d.told) != std::string::npos;
      ASSERT_TRUE(toldDamage);
      EXPECT_FALSE(window.Run(*s, cast_)) << "saved while the file was damaged";
      SaveWholeFile(damaged, whole);
      EXPECT_EQ(RostersOnFile(folder), expected);

      EXPECT_FALSE(window.Run(*s, cast_)) << "saved what was read while the file was damaged";
      EXPECT_EQ(RostersOnFile(folder), expected);
      ASSERT_TRUE(opened.ReopenIfWholeAgain());
      EXPECT_FALSE(window.Run(*s, cast_)) << "the window read before the league was opened again saved";
      EXPECT_EQ(RostersOnFile(folder), expected);

      W fresh;
      fresh.playerRecords = league_->playerRecords;
      ASSERT_TRUE(fresh.Run(*s, cast_)) << "not saved once the league was opened again";
      const Rosters now = RostersOnFile(folder);
      fresh.ExpectChange(folder, cast_, now, expected);
      for (int t = 1; t <= kLeagueTeamSlots; ++t)
        EXPECT_EQ(now[static_cast<std::size_t>(t - 1)], expected[static_cast<std::size_t>(t - 1)]) << "team " << t;
      const TeamRecord after = TeamOnFile(folder, cast_.team);
      EXPECT_EQ(after.City, team.City);
      EXPECT_EQ(after.Abbreviation, team.Abbreviation);
      EXPECT_EQ(after.InLeague, team.InLeague);
      EXPECT_GE(ReadWholeFile(ResolveInFolder(folder, kPlayerFile)).size(),
                static_cast<std::size_t>(league_->playerRecords - 1) * PlayerRecord::kFileLength);
      EXPECT_TRUE(CheckLeagueFiles(s->league));
    }
  }

  static test::TestLeague* league_;
  static Cast cast_;
};

test::TestLeague* HeldSaveRetry::league_ = nullptr;
Cast HeldSaveRetry::cast_;

TEST_F(HeldSaveRetry, TheTeamEditorSavesTheWholeTeamsWithTheNewNickname) { RefusedThenSavedWhole<TeamEditorWindow>(); }

TEST_F(HeldSaveRetry, TheRosterWindowSavesTheWholeTeamsWithItsChange) { RefusedThenSavedWhole<RosterWindow>(); }

TEST_F(HeldSaveRetry, ATradeMovesOnePlayerAndLosesNone) { RefusedThenSavedWhole<TradeWindow>(); }

// The schedule window's Save, with the schedule and its backup cut part-way through a game: the
// games past the cut come back with the put-back and the league opened again; the user's change,
// made again, is saved over the whole schedule.
TEST_F(HeldSaveRetry, TheScheduleWindowSavesTheWholeScheduleWithItsChange) {
  const auto change = [](Session& s) { s.league.ScheduleTable[2].CoachTypes[0] = "H"; };
  // The same change saved on a whole copy: what the retried save must write.
  std::string wanted;
  {
    const fs::path folder = test::FreshFolder("retry-whole");
    fs::copy(league_->folder, folder, fs::copy_options::recursive);
    league_commands::Opened opened(folder.string() + "/");
    (void)LoadSchedule(opened.s->league, opened.s->rng());
    change(*opened.s);
    (void)SaveSchedule(opened.s->league, opened.s->rng());
    wanted = ReadWholeFile(ResolveInFolder(folder, league_->scheduleFile));
  }
  const fs::path folder = test::FreshFolder("retry");
  fs::copy(league_->folder, folder, fs::copy_options::recursive);
  const fs::path sked = ResolveInFolder(folder, league_->scheduleFile), backup = ResolveInFolder(folder, "SKED");
  const std::string whole = ReadWholeFile(sked), wholeBackup = ReadWholeFile(backup);
  ASSERT_GE(whole.size(), 5 * kScheduleRecordLength);
  const std::string cut = whole.substr(0, 3 * kScheduleRecordLength + 50);
  SaveWholeFile(sked, cut);
  SaveWholeFile(backup, cut);

  league_commands::Opened opened(folder.string() + "/");
  Session& s = *opened.s;
  bool toldDamage = false;
  for (const std::string& t : opened.told) toldDamage |= t.find("The schedule file") != std::string::npos;
  ASSERT_TRUE(toldDamage);
  (void)LoadSchedule(s.league, s.rng());
  ASSERT_LT(s.league.ScheduleCount, static_cast<int>(whole.size() / kScheduleRecordLength));
  change(s);
  EXPECT_THROW((void)SaveSchedule(s.league, s.rng()), DamagedLeagueRefusal);

  SaveWholeFile(sked, whole);
  SaveWholeFile(backup, wholeBackup);
  change(s);
  EXPECT_THROW((void)SaveSchedule(s.league, s.rng()), DamagedLeagueRefusal);
  EXPECT_TRUE(ReadWholeFile(sked) == whole);
  ASSERT_TRUE(opened.ReopenIfWholeAgain());
  (void)LoadSchedule(s.league, s.rng());
  change(s);
  EXPECT_NO_THROW((void)SaveSchedule(s.league, s.rng()));
  EXPECT_EQ(ReadWholeFile(sked).size(), whole.size());
  EXPECT_TRUE(ReadWholeFile(sked) == wanted) << "not the whole schedule with the change";
  EXPECT_TRUE(CheckLeagueFiles(s.league));
}

}  // namespace
}  // namespace zo
