// League folders as whole things: the draft league, the copy of the active league, the
// deletion of a league folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "league/LeagueFolders.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/LeagueTeams.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;
using O = FolderCommandResult::Outcome;

// A test league copied into the seasons folder under `name`.
fs::path SeasonLeague(const std::string& name, int teams = 4, int players = 3) {
  const test::TestLeague league = test::BuildTestLeague({.teams = teams, .playersPerTeam = players});
  const fs::path to = fs::path(SeasonsFolder()) / name;
  // A folder left under this name is removed first, so old files cannot mix with the copy. The
  // parents are created because the name may hold a subfolder, as in "Outer/Active".
  fs::remove_all(to);
  fs::create_directories(to.parent_path());
  fs::copy(league.folder, to, fs::copy_options::recursive);
  return to;
}

// Sorted because directory_iterator promises no order. Taken before and after a command, the list
// shows whether anything was added to or lost from the top level of the seasons folder.
std::vector<std::string> SeasonEntries() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(SeasonsFolder()))) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DraftLeague, PartialRecordsAreTheSmallerTotalsOfAName) {
  struct P {
    const char* first;
    const char* last;
    int minutes, attempts;
    bool partial;
  };
  // Minutes and attempts are added up. Al Ray has 10, 20 and 30, so the first two are partial. Bo
  // Day has 15 twice, and a tie leaves both whole. "bo" differs in case and counts as another
  // name, and a lone record of zeros is not partial.
  const std::vector<P> table = {{"Al", "Ray", 5, 5, true},  {"Al", "Ray", 10, 10, true}, {"Al", "Ray", 20, 10, false},
                                {"Bo", "Day", 10, 5, false}, {"Bo", "Day", 5, 10, false}, {"bo", "Day", 1, 1, false},
                                {"Cy", "Lee", 0, 0, false}};
  // Players count from 1, so the vector starts with an unused record 0. The count passed below is
  // therefore one less than the vector's size, and results are read at k + 1.
  std::vector<PlayerRecord> players(1);
  for (const P& p : table) {
    PlayerRecord r;
    r.FirstName = FixedText(p.first, 15);
    r.LastName = FixedText(p.last, 20);
    r.Stats[0].Minutes = static_cast<std::int16_t>(p.minutes);
    r.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(p.attempts);
    players.push_back(r);
  }
  const std::vector<bool> partial = PartialPlayerRecords(players, static_cast<int>(table.size()));
  for (std::size_t k = 0; k < table.size(); ++k) EXPECT_EQ(partial[k + 1], table[k].partial) << k;
}

TEST(DraftLeague, NewTeamsByDivisionAndDefaultRules) {
  struct Case {
    int divisions, teams;
    std::vector<std::pair<int, std::string>> slots;  // slot, city
    std::vector<std::pair<int, std::string>> abbreviations;
  };
  // The slots show twelve places to a division: with 8 teams each, Team9 opens the second division
  // at slot 13. With 10 teams each, slot 118 is place 10 of division 10, hence Team100.
  // Abbreviations are cut to three characters and may repeat: slots 10 and 118 both get "T10".
  for (const Case& c : {Case{2, 8, {{1, "Team1"}, {8, "Team8"}, {13, "Team9"}, {20, "Team16"}}, {{1, "T1"}, {20, "T16"}}},
                        Case{32, 10, {{118, "Team100"}, {382, "Team320"}}, {{118, "T10"}, {382, "T32"}, {10, "T10"}}}}) {
    Session s;
    const fs::path old = SeasonLeague("Old" + std::to_string(c.divisions));
    // A league is open beforehand, so the checks below show that the session moves from it to the
    // new folder.
    ASSERT_TRUE(OpenRecentLeague(s, FolderText(old)).switched);
    DraftLeagueChoices choices;
    choices.FolderText = "Draft " + std::to_string(c.divisions);
    choices.Year = 1999;
    choices.Teams = DraftTeams::New;
    choices.Divisions = c.divisions;
    choices.TeamsPerDivision = c.teams;
    const FolderCommandResult r = CreateDraftLeague(s, choices);
    ASSERT_TRUE(r.Done()) << r.Message;
    EXPECT_EQ(r.Message, "New Folder Created!");
    EXPECT_EQ(s.league.LeagueFolder, FolderText(fs::path(SeasonsFolder()) / choices.FolderText));
    // Entry 1 of the recent leagues is the one opened last.
    EXPECT_EQ(s.settings.RecentLeagues[1], s.league.LeagueFolder);
    int inLeague = 0;
    for (int t = 1; t <= kLeagueTeamSlots; ++t) {
      const TeamRecord& team = s.league.TeamTable[static_cast<std::size_t>(t)];
      inLeague += team.InLeague == 1;
      // The year is set in unused slots too, so this check stands before the skip; the colours are
      // checked only for teams in the league.
      EXPECT_EQ(team.SeasonYear, 1999) << t;
      if (team.InLeague != 1) continue;
      EXPECT_EQ(team.BackColor, 0xFFFFFF);
      // The team colour is not a fixed value, so only its range is checked. The away colours are
      // the home pair swapped, on the same white.
      EXPECT_GE(team.ForeColor, 4);
      EXPECT_LE(team.ForeColor, 128000);
      EXPECT_EQ(team.AwayBackColor, team.ForeColor);
      EXPECT_EQ(team.AwayForeColor, 0xFFFFFF);
    }
    EXPECT_EQ(inLeague, c.divisions * c.teams);
    for (const auto& [slot, city] : c.slots) {
      EXPECT_EQ(Trim(s.league.TeamTable[static_cast<std::size_t>(slot)].City), city) << slot;
      EXPECT_EQ(Trim(s.league.TeamTable[static_cast<std::size_t>(slot)].Nickname), city) << slot;
    }
    for (const auto& [slot, abbreviation] : c.abbreviations)
      EXPECT_EQ(Trim(s.league.TeamTable[static_cast<std::size_t>(slot)].Abbreviation), abbreviation) << slot;
    EXPECT_EQ(s.league.RulesRecord.HideRealStats, 0);
  }
}

TEST(DraftLeague, ImportedTeamsAndPlayersBecomeADraftLeague) {
  Session s;
  const fs::path source = SeasonLeague("Source");
  {
    // Player 2 becomes a partial record of player 1's name.
    League l;
    // A League of its own edits the files on disk and is gone at the end of the block. This must
    // happen before the session opens the source, or the session could hold the players as they
    // were.
    l.LeagueFolder = FolderText(source);
    LoadPlayerDatabase(l);
    PlayerRecord& one = l.PlayerDatabase[1];
    PlayerRecord& two = l.PlayerDatabase[2];
    two.FirstName = one.FirstName;
    two.LastName = one.LastName;
    // Leaves player 2 with a total of 1 against at least 500 for player 1, which makes it the
    // partial record of the two.
    two.Stats[0].Minutes = 1;
    two.Stats[0].FieldGoalsAttempted = 0;
    one.Stats[0].Minutes = 500;
    SavePlayerDatabase(l);
  }
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(source)).switched);
  ASSERT_EQ(LoadLeagueTeams(s), "");
  // A copy, not a reference: CreateDraftLeague replaces the session's team table, and the old
  // values are needed for the comparison.
  const auto sourceTeams = s.league.TeamTable;
  DraftLeagueChoices choices;
  // The outer spaces must not reach the folder name; the league is expected in "Drafted".
  choices.FolderText = "  Drafted  ";
  choices.Year = 2030;
  choices.Teams = DraftTeams::Import;
  choices.TeamSource = "Source";
  choices.ImportPlayers = true;
  choices.PlayerSource = "Source";
  const FolderCommandResult r = CreateDraftLeague(s, choices);
  ASSERT_TRUE(r.Done()) << r.Message;
  const fs::path drafted = fs::path(SeasonsFolder()) / "Drafted";
  EXPECT_EQ(s.league.LeagueFolder, FolderText(drafted));
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& now = s.league.TeamTable[static_cast<std::size_t>(t)];
    const TeamRecord& was = sourceTeams[static_cast<std::size_t>(t)];
    // Season year and roster start afresh, while membership, city and colours come over from the
    // source. ASSERT stops at the first wrong team instead of reporting the same failure for slot
    // after slot.
    ASSERT_EQ(now.SeasonYear, 2030) << t;
    for (int slot = 0; slot < 30; ++slot) ASSERT_EQ(now.Roster[static_cast<std::size_t>(slot)], 0) << t;
    EXPECT_EQ(now.InLeague, was.InLeague) << t;
    EXPECT_EQ(now.City, was.City) << t;
    EXPECT_EQ(now.ForeColor, was.ForeColor) << t;
    EXPECT_EQ(now.BackColor, was.BackColor) << t;
  }
  LoadPlayerDatabase(s.league);
  // Makes sure that players 1 and 2 and at least one more exist before they are looked up by
  // index.
  ASSERT_GE(s.league.PlayerCount, 3);
  EXPECT_EQ(s.league.PlayerDatabase[1].TeamNumber, 999);
  // The partial record gets team 0 where the others get 999, so the duplicate name is kept in the
  // file but told apart.
  EXPECT_EQ(s.league.PlayerDatabase[2].TeamNumber, 0);
  for (int k = 3; k <= s.league.PlayerCount; ++k) EXPECT_EQ(s.league.PlayerDatabase[static_cast<std::size_t>(k)].TeamNumber, 999) << k;
  for (int k = 1; k <= s.league.PlayerCount; ++k) EXPECT_EQ(s.league.PlayerDatabase[static_cast<std::size_t>(k)].Stats[1].Games, 0) << k;
  // The source is as it was.
  Session again;
  // A new session reads the source from disk again; the first one now holds the drafted league and
  // could not show a change to the source files.
  ASSERT_TRUE(OpenRecentLeague(again, FolderText(source)).switched);
  EXPECT_EQ(again.league.TeamTable[1].SeasonYear, sourceTeams[1].SeasonYear);
}

TEST(DraftLeague, RefusalsAndStopsLeaveNothingBehind) {
  Session s;
  const fs::path old = SeasonLeague("Active");
  SeasonLeague("Taken");
  const fs::path noPlayers = SeasonLeague("NoPlayers");
  // The folder stays and only its player file goes, so this source passes the check for a folder
  // and the command fails later. That is why its case expects Failed and not Refused.
  fs::remove(ResolveInFolder(noPlayers, "ZOPLAYER"));
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(old)).switched);
  // Taken after the last setup step, so that a later difference can only come from the commands
  // under test.
  const std::vector<std::string> before = SeasonEntries();
  const std::string seasons = FolderText(fs::path(SeasonsFolder()));
  struct Case {
    DraftLeagueChoices choices;
    O outcome;
    // An empty message means that the text is not compared for this case.
    std::string message;
  };
  // Starts from choices with the free name "Fresh", so a case has to spell out only what it
  // changes.
  auto with = [](auto change) {
    DraftLeagueChoices c;
    c.FolderText = "Fresh";
    change(c);
    return c;
  };
  // A name of spaces only is not treated like an empty one: trimmed, it leads to the seasons
  // folder itself, which already exists. The expected message names that folder without its last
  // separator.
  const std::vector<Case> cases = {
      {with([](auto& c) { c.Teams = DraftTeams::Import; }), O::Refused, kNoTeamFolderMessage},
      {with([](auto& c) { c.Teams = DraftTeams::Import, c.TeamSource = "Missing"; }), O::Refused, kNoTeamFolderMessage},
      {with([](auto& c) { c.ImportPlayers = true; }), O::Refused, kNoPlayerFolderMessage},
      {with([](auto& c) { c.FolderText = ""; }), O::Refused, kNoNewFolderNameMessage},
      {with([](auto& c) { c.FolderText = "   "; }), O::Refused, seasons.substr(0, seasons.size() - 1) + " already exists!"},
      {with([](auto& c) { c.FolderText = "Taken"; }), O::Refused, (fs::path(SeasonsFolder()) / "Taken").string() + " already exists!"},
      {with([](auto& c) { c.FolderText = "../Out"; }), O::Refused, ""},
      {with([](auto& c) { c.ImportPlayers = true, c.PlayerSource = "NoPlayers"; }), O::Failed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choices.FolderText + "/" + c.choices.TeamSource);
    const FolderCommandResult r = CreateDraftLeague(s, c.choices);
    EXPECT_EQ(r.Result, c.outcome) << r.Message;
    if (!c.message.empty()) { EXPECT_EQ(r.Message, c.message); }
    if (c.outcome == O::Failed) { EXPECT_NE(r.Message.find("NoPlayers holds no player file"), std::string::npos) << r.Message; }
    // The session is shared by the cases, so both the folder list and the open league must be
    // unchanged before the next case runs.
    EXPECT_EQ(SeasonEntries(), before);
    EXPECT_EQ(s.league.LeagueFolder, FolderText(old));
  }
  // A stop at every step.
  for (int stop = 1; stop <= 5; ++stop) {
    DraftLeagueChoices c;
    c.FolderText = "Stopped";
    c.Teams = DraftTeams::Import;
    c.TeamSource = "Taken";
    c.ImportPlayers = true;
    c.PlayerSource = "Taken";
    // The callback returns false at the chosen step and so cancels there. Steps 1 to 5 are tried
    // in turn under the same folder name, so a leftover from one round would show in the list of
    // entries and stand in the way of the next.
    const FolderCommandResult r = CreateDraftLeague(s, c, [&](int step, int, const std::string&) { return step != stop; });
    EXPECT_EQ(r.Result, O::Cancelled) << stop;
    EXPECT_EQ(SeasonEntries(), before) << stop;
    EXPECT_EQ(s.league.LeagueFolder, FolderText(old)) << stop;
    EXPECT_EQ(s.settings.RecentLeagues[1], FolderText(old)) << stop;
  }
}

TEST(LeagueCopy, BackupBesideTheLeagueThenRefusedThenOverwritten) {
  Session s;
  const fs::path demo = SeasonLeague("Demo");
  // The website folder, the hidden file and the journal are there to be left out of the copy.
  fs::create_directories(demo / "WEBSITE");
  SaveWholeFile(demo / "WEBSITE" / "index.htm", std::string("x"));
  SaveWholeFile(demo / ".hidden", std::string("h"));
  SaveWholeFile(demo / "ZoCommit.jnl", std::string("j"));
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(demo)).switched);
  const std::string target = DefaultCopyTarget(s.league.LeagueFolder);
  // The default target lies beside the league, with "Backup" added to the folder name.
  EXPECT_EQ(target, FolderText(fs::path(SeasonsFolder()) / "DemoBackup"));

  FolderCommandResult r = CopyLeagueFolder(s, target, false);
  ASSERT_TRUE(r.Done()) << r.Message;
  const fs::path backup = fs::path(SeasonsFolder()) / "DemoBackup";
  // After a copy the session works in the copy, and the league it came from moves to second place
  // in the recent list.
  EXPECT_EQ(s.league.LeagueFolder, FolderText(backup));
  EXPECT_EQ(s.settings.RecentLeagues[1], FolderText(backup));
  EXPECT_EQ(s.settings.RecentLeagues[2], FolderText(demo));
  EXPECT_EQ(ReadWholeFile(ResolveInFolder(backup, "ZOPLAYER")), ReadWholeFile(ResolveInFolder(demo, "ZOPLAYER")));
  for (const char* left : {"WEBSITE", ".hidden"}) EXPECT_FALSE(fs::exists(backup / left)) << left;
  // The copy's own journal, if opening it wrote one, is not the league's.
  if (fs::exists(backup / "ZoCommit.jnl")) { EXPECT_NE(ReadWholeFile(backup / "ZoCommit.jnl"), "j"); }
  for (const auto& e : fs::directory_iterator(backup)) EXPECT_FALSE(e.path().filename().string().ends_with("~"));

  // Back in the league: the same default target is refused, the path without its separator asks.
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(demo)).switched);
  // The spaces at the end are trimmed, so this is the existing default target once more. With its
  // separator at the end, it is refused outright.
  r = CopyLeagueFolder(s, target + "  ", false);
  EXPECT_EQ(r.Result, O::Refused);
  EXPECT_EQ(r.Message, target + " already exists!");
  EXPECT_EQ(r.Title, "Folder already exists!");
  SaveWholeFile(backup / "OnlyHere.txt", std::string("stays"));
  // The same folder without the last separator is handled differently: the command asks first and
  // leaves the session in the original league until it is called again with overwrite set.
  const std::string bare = target.substr(0, target.size() - 1);
  r = CopyLeagueFolder(s, bare, false);
  EXPECT_EQ(r.Result, O::NeedsOverwrite);
  EXPECT_EQ(r.Message, "Directory already exists, overwrite?");
  EXPECT_EQ(s.league.LeagueFolder, FolderText(demo));
  r = CopyLeagueFolder(s, bare, true);
  ASSERT_TRUE(r.Done()) << r.Message;
  EXPECT_EQ(s.league.LeagueFolder, FolderText(backup));
  // Overwriting copies into the existing folder without emptying it, so a file that only the
  // backup had survives.
  EXPECT_EQ(ReadWholeFile(backup / "OnlyHere.txt"), "stays");
}

TEST(LeagueCopy, TargetsThatAreRefused) {
  Session s;
  const fs::path demo = SeasonLeague("Demo2");
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(demo)).switched);
  SaveWholeFile(fs::path(SeasonsFolder()) / "plain.txt", std::string("p"));
  // Overwrite is set, so none of these refusals comes from a missing consent. The targets are the
  // league itself, a folder inside it, a relative path, an empty one, the league again by way of
  // "..", and a plain file.
  for (const std::string& t : {FolderText(demo), FolderText(demo / "Inner"), std::string("relative/path/"),
                               std::string(""), FolderText(demo / ".." / "Demo2"),
                               (fs::path(SeasonsFolder()) / "plain.txt").string()}) {
    const FolderCommandResult r = CopyLeagueFolder(s, t, true);
    EXPECT_EQ(r.Result, O::Refused) << t;
    EXPECT_EQ(s.league.LeagueFolder, FolderText(demo)) << t;
  }
  // The refusal comes before a folder is made; otherwise the league would now hold an empty
  // "Inner".
  EXPECT_FALSE(fs::exists(demo / "Inner"));
}

TEST(LeagueFolderDeletion, RefusalsAndAWholeDeletion) {
  Session s;
  const fs::path seasons(SeasonsFolder());
  // Nested one level down so that its parent, "Outer", can be tried as well: deleting the parent
  // would take the active league with it.
  const fs::path active = SeasonLeague("Outer/Active");
  const fs::path other = SeasonLeague("Other");
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(active)).switched);
  const fs::path outside = test::BuildTestLeague({.teams = 2, .playersPerTeam = 2}).folder;
  // The link lies in the seasons folder but leads out of it, so judging by the path's text alone
  // would let it through.
  fs::create_directory_symlink(outside, seasons / "LinkOut");
  struct Case {
    fs::path folder;
    const char* message;
  };
  // Paths are judged by where they lead: "Other/../.." ends above the seasons folder. The active
  // league is recognised with and without a separator at the end, and also when the chosen folder
  // merely contains it.
  for (const Case& c : {Case{seasons, kNotASeasonFolderMessage}, Case{seasons / "..", kNotASeasonFolderMessage},
                        Case{seasons / "Other" / ".." / "..", kNotASeasonFolderMessage},
                        Case{seasons / "LinkOut", kNotASeasonFolderMessage}, Case{outside, kNotASeasonFolderMessage},
                        Case{active, kActiveLeagueFolderMessage}, Case{fs::path(FolderText(active)), kActiveLeagueFolderMessage},
                        Case{seasons / "Outer", kActiveLeagueFolderMessage}}) {
    const FolderCommandResult r = DeleteLeagueFolder(s, c.folder);
    EXPECT_EQ(r.Result, O::Refused) << c.folder;
    EXPECT_EQ(r.Message, c.message) << c.folder;
    EXPECT_EQ(r.Title, "Invalid Selection!");
  }
  // The refusals must have touched nothing, neither behind the link nor in the active league.
  EXPECT_TRUE(fs::exists(outside / "ZOTEAMS"));
  EXPECT_TRUE(fs::exists(active));

  // Two questions are asked in turn, and both name the folder. A carriage return separates the
  // lines of the text.
  EXPECT_EQ(DeleteLeagueFolderQuestions(other),
            (std::vector<std::string>{"Delete?\r" + other.string(), "Please Confirm!\rDelete?\r" + other.string()}));
  fs::create_directories(other / "WEBSITE" / "pages");
  SaveWholeFile(other / "WEBSITE" / "pages" / "index.htm", std::string("x"));
  // A link deep inside the folder: the deletion has to remove the link itself and must not follow
  // it into the league outside.
  fs::create_directory_symlink(outside, other / "WEBSITE" / "elsewhere");
  const FolderCommandResult r = DeleteLeagueFolder(s, other);
  ASSERT_TRUE(r.Done()) << r.Message;
  // symlink_status does not follow links, so even a broken link left under this name would count
  // as still there.
  EXPECT_FALSE(fs::exists(fs::symlink_status(other)));
  EXPECT_TRUE(fs::exists(outside / "ZOTEAMS"));
  // NotRemoved lists what could not be deleted, so a whole deletion leaves it empty.
  EXPECT_TRUE(r.NotRemoved.empty());
}

}  // namespace
}  // namespace zo
