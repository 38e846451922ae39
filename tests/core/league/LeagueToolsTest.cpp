// The league tools: draft preparation, team set-up, photo names, the partial-player clean-up,
// the whole league reset and the playoff folder's removal, each press in one league commit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/DraftLog.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/RecordsBookBytes.h"
#include "data/Schedule.h"
#include "data/Scores.h"
#include "league/LeagueTools.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// An opened league in a folder of its own, with helpers that read and write its files directly.
// The tests change records on disk, run a tool on the session and read the files again, so they
// check what was committed.
struct ToolLeague {
  test::TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  fs::path Path(const char* name) const { return ResolveInFolder(league.folder, name); }

  explicit ToolLeague(test::TestLeagueOptions o = {.teams = 4}) : league(test::BuildTestLeague(o)) {
    std::vector<std::string> notes;
    EXPECT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
    s.settings.SettingsRecord.ViewComputerGames = 0;
  }
  // Returns a new copy of the file's records on each call. Changes to it reach the league only
  // through SavePlayers.
  std::vector<PlayerRecord> Players() const {
    return ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
  void SavePlayers(const std::vector<PlayerRecord>& players) const {
    SaveRecords(Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
  }
  std::vector<TeamRecord> Teams() const { return ReadRecords<TeamRecord>(Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5); }
  // Team and slot are zero-based places in the test league, not team numbers; the player number
  // found there starts at 1, hence the - 1. The reference points into the vector passed in and
  // must not be used after that vector is assigned again.
  PlayerRecord& Of(std::vector<PlayerRecord>& players, int team, int slot) const {
    return players[static_cast<std::size_t>(league.players[static_cast<std::size_t>(team)][static_cast<std::size_t>(slot)] - 1)];
  }
  // Plays every game with a fixed seed, so that repeated runs of a test start from the same
  // season.
  void PlaySeason() {
    SelectForPlayCommand(s.league, PlayCommand::All, 9, 1);
    SeasonRunOptions options;
    options.seed = 4;
    options.update.commit.sync = false;
    EXPECT_EQ(SeasonRunner(s, options).Run().end, RunEnd::AllPlayed);
  }
};

// The common starting point for commits in these tests; the stop tests add stopAfterWrites to a
// copy of it.
CommitOptions NoSync() {
  CommitOptions o;
  o.sync = false;
  return o;
}

// Follows one player through release, signing, a second release, a clear and a third release. The
// original team is written once and holds until it is cleared.
TEST(LeagueTools, ReleaseAllThenInactiveAndTheOriginalTeam) {
  ToolLeague l;
  const int first = l.league.teams[0], second = l.league.teams[1];
  {
    auto teams = l.Teams();
    TeamRecord& a = teams[static_cast<std::size_t>(first - 1)];
    a.Abbreviation = "AAA";
    // The two teams get the same totals and differ in draft type, S against D, so only that type
    // can explain why one player receives totals and the other does not.
    a.DraftType = "S";
    a.RealTotals[0].FieldGoalsAttempted = 7000;
    a.RealTotals[0].FieldGoalsMade = 3100;
    a.RealTotals[0].FreeThrowsAttempted = 2000;
    a.RealTotals[0].FreeThrowsMade = 1500;
    a.RealTotals[1].Assists = 1777;
    TeamRecord& b = teams[static_cast<std::size_t>(second - 1)];
    b.Abbreviation = "BBB";
    b.DraftType = "D";
    b.RealTotals = a.RealTotals;
    SaveRecords(l.Path("ZOTEAMS"), TeamRecord::kFileLength, teams);
  }
  auto players = l.Players();
  l.Of(players, 0, 0).InactiveStatus = PlayerRecord::kInactive;
  // A marker of 0 with a total of 5 lets a wrong copy show: the team's assists would turn the 5
  // into 1777.
  l.Of(players, 1, 0).RealTeamTotalsMarker = 0;
  l.Of(players, 1, 0).RealTeamTotals[7][1] = 5;
  // A free agent and a player kept under a number of 1000 and up.
  players[players.size() - 1].TeamNumber = 999;
  players[players.size() - 1].OriginalTeam = "FRE";
  // The number lies above 720 and is not 999, so the player counts neither as on a team nor as a
  // free agent, and the tools must leave the record alone.
  players[players.size() - 2].TeamNumber = 1000 + first;
  l.SavePlayers(players);
  // Copied after all the edits, so it matches the file exactly as the tool will find it.
  const auto untouched = players;
  // The draft register's picks made.
  LoadDraftLog(l.s.league);
  // Teams and made picks are filled in both the register and the pick list because they are
  // treated differently: the register keeps its teams, the pick list loses both.
  l.s.league.DraftRegister[1].Teams[1] = static_cast<std::int16_t>(first);
  l.s.league.DraftRegister[1].Players[1] = 5;
  l.s.league.DraftPicks.Teams[1] = static_cast<std::int16_t>(second);
  l.s.league.DraftPicks.Players[1] = 6;
  SaveDraftLog(l.s.league);

  // Both release tools are chosen, and the whole-league release takes effect first. The inactive
  // player is a free agent by the time the second tool looks, so the inactive mark survives.
  PerformDraftTools(l.s, {.releaseInactive = true, .releaseAll = true}, NoSync());
  players = l.Players();
  // Leaves out the last two records, the free agent and the player numbered 1000 and up, which are
  // compared separately.
  for (std::size_t i = 0; i + 2 < players.size(); ++i)
    if (untouched[i].TeamNumber >= 1 && untouched[i].TeamNumber <= 720) {
      EXPECT_EQ(players[i].TeamNumber, 999) << i;
      EXPECT_EQ(players[i].DepthChart, (std::array<std::uint8_t, 5>{})) << i;
    }
  const PlayerRecord& inactive = l.Of(players, 0, 0);
  EXPECT_EQ(inactive.InactiveStatus, PlayerRecord::kInactive) << "released by the first tool: the second finds nobody";
  EXPECT_EQ(inactive.OriginalTeam, "AAA");
  EXPECT_EQ(inactive.OriginalTeamMarker, PlayerRecord::kOriginalTeamDone);
  EXPECT_EQ(inactive.RealTeamTotalsMarker, kReleasedTotalsMarker) << "a stock team's totals";
  EXPECT_EQ(inactive.RealTeamTotals[0][0], 7000);
  // The first index is the statistic and the second the side: [1][0] is the 3100 field goals made
  // on side 0, [7][1] the 1777 assists on side 1.
  EXPECT_EQ(inactive.RealTeamTotals[1][0], 3100);
  EXPECT_EQ(inactive.RealTeamTotals[7][1], 1777);
  const PlayerRecord& drafted = l.Of(players, 1, 0);
  EXPECT_EQ(drafted.OriginalTeam, "BBB");
  EXPECT_EQ(drafted.RealTeamTotalsMarker, 0) << "a draft team copies no totals";
  EXPECT_EQ(drafted.RealTeamTotals[7][1], 5);
  // Comparing the encoded bytes covers every stored field of the record at once.
  EXPECT_EQ(EncodeRecord(players.back()), EncodeRecord(untouched.back())) << "a free agent is untouched";
  EXPECT_EQ(EncodeRecord(players[players.size() - 2]), EncodeRecord(untouched[untouched.size() - 2]));
  for (int t : l.league.teams) EXPECT_EQ(l.Teams()[static_cast<std::size_t>(t - 1)].Roster[0], 0) << t;
  LoadDraftLog(l.s.league);
  EXPECT_EQ(l.s.league.DraftRegister[1].Teams[1], first) << "the pick holders stay";
  EXPECT_EQ(l.s.league.DraftRegister[1].Players[1], 0);
  EXPECT_EQ(l.s.league.DraftPicks.Teams[1] + l.s.league.DraftPicks.Players[1], 0);
  EXPECT_TRUE(l.s.app.RebuildNews);

  // Signed by the second team and released again: the first abbreviation stays until cleared.
  players = l.Players();
  // Only the team number changes. The original-team marker from the first release is still set,
  // and that is why the next release keeps AAA.
  l.Of(players, 0, 0).TeamNumber = static_cast<std::int16_t>(second);
  l.SavePlayers(players);
  PerformDraftTools(l.s, {.releaseAll = true}, NoSync());
  // The argument both rereads the file into players and passes the fresh vector on, so the check
  // does not look at old records.
  EXPECT_EQ(l.Of(players = l.Players(), 0, 0).OriginalTeam, "AAA");
  ClearFreeAgentOriginalTeams(l.s, NoSync());
  EXPECT_EQ(Trim(l.Of(players = l.Players(), 0, 0).OriginalTeam), "");
  // Clearing has to reset the marker along with the name; with the marker still set, the third
  // release could not record BBB.
  EXPECT_EQ(l.Of(players, 0, 0).OriginalTeamMarker, 0);
  l.Of(players, 0, 0).TeamNumber = static_cast<std::int16_t>(second);
  l.SavePlayers(players);
  PerformDraftTools(l.s, {.releaseAll = true}, NoSync());
  EXPECT_EQ(l.Of(players = l.Players(), 0, 0).OriginalTeam, "BBB");
}

TEST(LeagueTools, ReleaseInactiveTakesOnlyTheInactive) {
  ToolLeague l;
  auto players = l.Players();
  PlayerRecord& benched = l.Of(players, 2, 3);
  benched.InactiveStatus = PlayerRecord::kInactive;
  // Starts with the totals already marked as done, and the release still has to replace that
  // marker with its own.
  benched.RealTeamTotalsMarker = PlayerRecord::kRealTeamTotalsDone;
  l.SavePlayers(players);
  PerformDraftTools(l.s, {.releaseInactive = true}, NoSync());
  players = l.Players();
  EXPECT_EQ(l.Of(players, 2, 3).TeamNumber, 999);
  // When this tool makes the release itself the player becomes active again, unlike in the test
  // above, where the whole-league release came first and the mark stayed.
  EXPECT_EQ(l.Of(players, 2, 3).InactiveStatus, 0);
  EXPECT_EQ(l.Of(players, 2, 3).RealTeamTotalsMarker, kReleasedTotalsMarker);
  EXPECT_EQ(l.Of(players, 2, 2).TeamNumber, l.league.teams[2]);
  const TeamRecord team = l.Teams()[static_cast<std::size_t>(l.league.teams[2] - 1)];
  EXPECT_EQ(team.Roster[3], 0) << "off the roster";
  EXPECT_EQ(team.Roster[2], l.league.players[2][2]);
}

TEST(LeagueTools, ClearOriginalTeamsLeavesTeamPlayers) {
  ToolLeague l;
  auto players = l.Players();
  // Every player gets a name and a marker, so the clear has to choose by team number alone.
  for (PlayerRecord& p : players) p.OriginalTeam = "OLD", p.OriginalTeamMarker = 22;
  // Three ways of being off a team: 0, the free agents' 999 and a number of 1000 and up. Team
  // numbers run from 1 to 720.
  players[0].TeamNumber = 0;
  players[1].TeamNumber = 999;
  players[2].TeamNumber = 1003;
  l.SavePlayers(players);
  const auto before = players;
  ClearFreeAgentOriginalTeams(l.s, NoSync());
  players = l.Players();
  for (std::size_t i = 0; i < players.size(); ++i) {
    const bool onTeam = before[i].TeamNumber >= 1 && before[i].TeamNumber <= 720;
    EXPECT_EQ(Trim(players[i].OriginalTeam), onTeam ? "OLD" : "") << i;
    EXPECT_EQ(players[i].OriginalTeamMarker, onTeam ? 22 : 0) << i;
  }
}

TEST(LeagueTools, DeleteAllTeamsLeavesBlankTeamsAndNoSchedule) {
  ToolLeague l;
  ASSERT_GT(fs::file_size(l.Path("Sked.skd")), 0u);
  PerformDraftTools(l.s, {.deleteAllTeams = true}, NoSync());
  EXPECT_EQ(fs::file_size(l.Path("ZOTEAMS")), 720u * TeamRecord::kFileLength);
  // The encoded record is a temporary that lives to the end of this statement, long enough for the
  // string to copy its bytes.
  const std::string blank(reinterpret_cast<const char*>(EncodeRecord(TeamRecord{}).data()), TeamRecord::kFileLength);
  const std::string teams = test::LeagueFileBytes(l.league, "ZOTEAMS");
  // Deleting the teams does not shorten the file: each of the 720 records is compared with a blank
  // one at its own offset.
  for (std::size_t t = 0; t < 720; ++t)
    ASSERT_EQ(teams.substr(t * TeamRecord::kFileLength, TeamRecord::kFileLength), blank) << t;
  EXPECT_EQ(fs::file_size(l.Path("Sked.skd")), 0u);
  EXPECT_EQ(fs::file_size(l.Path("SKED")), 0u);
  EXPECT_EQ(l.s.league.ScheduleCount, 0);
}

TEST(LeagueTools, PartialPlayers) {
  std::vector<PlayerRecord> players(7);
  // Gives all players the same height, so that names, games and team are what differ between them.
  const auto twin = [](PlayerRecord& p, const char* first, const char* last, int games, int team) {
    p.FirstName = first;
    p.LastName = last;
    p.HeightFeet = 6;
    p.HeightInches = 7;
    p.Stats[0].Games = static_cast<std::int16_t>(games);
    p.TeamNumber = static_cast<std::int16_t>(team);
  };
  twin(players[0], "Joe", "Day", 10, 3);
  twin(players[1], "Joe", "Day  ", 50, 4);  // trailing blanks do not count
  twin(players[2], "Joe", "Day", 50, 999);
  twin(players[3], "Al", "Ray", 20, 5);
  twin(players[4], "al", "Ray", 30, 6);   // letter case counts
  twin(players[5], " Al", "Ray", 40, 7);  // leading blanks count
  twin(players[6], "Al", "Ray", 20, 8);   // equal games: both kept
  // The result lists the indexes of the records cut. Player 0 has 10 games against 50 for the same
  // name and height, so it loses its team; players 1 and 2 tie at 50 and both stay.
  const auto changed = DeletePartialPlayersTool(players);
  EXPECT_EQ(changed, (std::vector<std::size_t>{0}));
  const std::vector<int> teams = {0, 4, 999, 5, 6, 7, 8};
  for (std::size_t i = 0; i < players.size(); ++i) EXPECT_EQ(players[i].TeamNumber, teams[i]) << i;
  players[6].HeightInches = 8;  // another height: not a twin
  // With 18 games against 19, player 3 would be cut if player 6 were still a twin; the different
  // height prevents it. Player 0, cut in the first call, is not reported again.
  players[6].Stats[0].Games = 19;
  players[3].Stats[0].Games = 18;
  EXPECT_EQ(DeletePartialPlayersTool(players), (std::vector<std::size_t>{}));
}

TEST(LeagueTools, PartialPlayersOverAFiftyThousandRecordFile) {
  ToolLeague l;
  std::vector<PlayerRecord> players(50000);
  for (std::size_t i = 0; i < players.size(); ++i) {
    PlayerRecord& p = players[i];
    // The record number is 16 bits wide with a maximum of 32767, so it stops at 32000 and is
    // shared by the later records. The index, not this number, identifies a player here.
    p.RecordNumber = static_cast<std::int16_t>(std::min<std::size_t>(i + 1, 32000));
    p.FirstName = "P" + std::to_string(i % 25000);  // each name twice: i and i + 25000
    p.LastName = "Twin";
    p.TeamNumber = 999;
    // The first of each pair has 10 games and its twin 25000 records later has 50, so exactly the
    // first half must be cut.
    p.Stats[0].Games = static_cast<std::int16_t>(i < 25000 ? 10 : 50);
  }
  l.SavePlayers(players);
  DeletePartialPlayers(l.s, NoSync());
  players = l.Players();
  // Fatal on purpose: the loop's expectations depend on the index, so a file of another length
  // would give nothing useful.
  ASSERT_EQ(players.size(), 50000u);
  int cut = 0;
  for (std::size_t i = 0; i < players.size(); ++i) {
    cut += players[i].TeamNumber == 0;
    EXPECT_EQ(players[i].TeamNumber, i < 25000 ? 0 : 999) << i;
  }
  EXPECT_EQ(cut, 25000);
}

TEST(LeagueTools, PhotoNames) {
  struct Case {
    std::array<bool, 4> formats;
    bool prefix, suffix;
    const char *first, *last, *expected;
  };
  // The limit is 25 characters. Abcdefghijklmno_Pqrstu has 22, and with .jpg it would have 26, so
  // the g is lost. In the last case the first cut at 25 ends on a blank, trimming leaves 24, and
  // only the dot of .jpg still fits.
  const std::vector<Case> cases = {
      {{true, false, false, false}, false, false, "John", "Smith", "John_Smith.jpg"},
      {{false, true, false, false}, false, true, "John", "Smith", "Smith_John-1957.jpg"},
      {{false, false, true, false}, true, false, "John", "Smith", "1957-John,Smith.jpg"},
      {{false, false, false, true}, true, true, "John", "Smith", "1957-Smith,John-1957.jpg"},
      // 15 + 20 characters with a prefix: cut to 25, the type added, cut again.
      {{true, false, false, false}, true, false, "Abcdefghijklmno", "Pqrstuvwxyzabcdefghi", "1957-Abcdefghijklmno_Pqrs"},
      {{true, false, false, false}, false, false, "Abcdefghijklmno", "Pqrstu", "Abcdefghijklmno_Pqrstu.jp"},
      {{true, false, false, false}, false, false, "J/..", "Sm\\ith", "J_Smith.jpg"},
      // The first cut ends on a blank: trimmed before the type goes on.
      {{true, false, false, false}, false, false, "Abcdefghijklmno", "Pqrstuvw Xyz", "Abcdefghijklmno_Pqrstuvw."},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.FirstName = c.first;
    p.LastName = c.last;
    p.SeasonYear = 1957;
    PhotoNameChoices choices{.formats = c.formats, .yearPrefix = c.prefix, .yearSuffix = c.suffix};
    EXPECT_EQ(ToolPhotoName(p, choices), c.expected) << c.expected;
    EXPECT_EQ(PhotoFormatProblem(choices), "");
  }
  // The question uses a sample name with the chosen order, year and file type, so the prefix has
  // to appear in it just as it would in a real name.
  PhotoNameChoices sample{.formats = {false, true, false, false}, .yearPrefix = true, .type = "bmp"};
  EXPECT_EQ(PhotoNameQuestion(sample), "Assign photo names in the format: 1957-Smith_John.bmp?");
  EXPECT_EQ(PhotoFormatProblem({}), kNoPhotoFormat);
  EXPECT_EQ(PhotoFormatProblem({.formats = {true, false, true, false}}), kOnePhotoFormat);
  EXPECT_EQ(std::string(kNoPhotoFormat), "You must select a photo format!");
  EXPECT_EQ(std::string(kOnePhotoFormat), "You may select only one photo format!");
}

TEST(LeagueTools, PhotoNamesOnlyForTeamsAndFreeAgents) {
  ToolLeague l;
  auto players = l.Players();
  for (PlayerRecord& p : players) p.PhotoFile = "kept.jpg";
  // Numbers 0 and 1000 are neither a team nor free agency, so these two keep their photo; 999 and
  // the untouched team players get new names.
  players[0].TeamNumber = 0;
  players[1].TeamNumber = 1000;
  players[2].TeamNumber = 999;
  l.SavePlayers(players);
  AssignDefaultPhotoNames(l.s, {.formats = {true, false, false, false}}, NoSync());
  const auto after = l.Players();
  EXPECT_EQ(Trim(after[0].PhotoFile), "kept.jpg");
  EXPECT_EQ(Trim(after[1].PhotoFile), "kept.jpg");
  EXPECT_EQ(Trim(after[2].PhotoFile), Trim(players[2].FirstName) + "_" + Trim(players[2].LastName) + ".jpg");
  EXPECT_EQ(Trim(after[3].PhotoFile), ToolPhotoName(players[3], {.formats = {true, false, false, false}}));
}

TEST(LeagueTools, TeamSetup) {
  ToolLeague l;
  {
    auto teams = l.Teams();
    // City names become file names, so a slash, a backslash and leading dots must not get through:
    // St/Louis gives StLouis and ..\Up gives Up.
    teams[static_cast<std::size_t>(l.league.teams[0] - 1)].City = "St/Louis";
    teams[static_cast<std::size_t>(l.league.teams[1] - 1)].City = "..\\Up";
    SaveRecords(l.Path("ZOTEAMS"), TeamRecord::kFileLength, teams);
    auto players = l.Players();
    // Every player starts with an original team and a salary of 1, so the clear and the new
    // minimum of 300 are both visible.
    for (PlayerRecord& p : players) p.OriginalTeam = "OLD", p.Salary = 1;
    l.SavePlayers(players);
  }
  TeamSetupChoices c;
  c.teamType = 1;  // College
  c.draftType = 1;
  c.sex = 1;
  // The year is given as an offset from 1946: 2001 - 1946 = 55, which is stored in the team as
  // 2001 again.
  c.year = 2001 - 1946;
  c.strength = 7;
  c.setTeamType = c.setTeamYear = c.setStrength = c.assignLogo = c.assignCourt = true;
  c.clearPreviousTeams = c.resetSalaries = true;
  PerformTeamSetupTools(l.s, c, NoSync());
  const auto teams = l.Teams();
  const TeamRecord& stl = teams[static_cast<std::size_t>(l.league.teams[0] - 1)];
  EXPECT_EQ(Trim(stl.LogoFile), "StLouis.jpg");
  EXPECT_EQ(Trim(stl.HalfCourtFile), "ZPC-COURT-StLouis.jpg");
  EXPECT_EQ(Trim(teams[static_cast<std::size_t>(l.league.teams[1] - 1)].LogoFile), "Up.jpg");
  for (int t : l.league.teams) {
    const TeamRecord& team = teams[static_cast<std::size_t>(t - 1)];
    // Joins three one-letter fields. Choice 1 gives C for the type, D for the draft and W for the
    // sex, which makes CDW.
    EXPECT_EQ(team.TeamType + team.DraftType + team.Sex, "CDW") << t;
    EXPECT_EQ(team.SeasonYear, 2001);
    EXPECT_EQ(team.StrengthOfSchedule, 7);
  }
  auto players = l.Players();
  const PlayerRecord& p = l.Of(players, 0, 0);
  // Setting the team type reaches the players too: sex and type follow their team.
  EXPECT_EQ(p.Sex + p.PlayerType, "WC");
  EXPECT_EQ(Trim(p.OriginalTeam), "");
  EXPECT_GE(p.Salary, 300);
  EXPECT_EQ(CityFileName(" A/B.. "), "AB");
}

// ---- the reset ----

// A played league with two in-season tournament knockout dates: game 5 played on one, game 6
// (put back to unplayed) on the other.
struct TournamentLeague : ToolLeague {
  // The base class has already opened the league, so the season can be played first. The schedule
  // is changed afterwards, because a run would play the sixth game.
  TournamentLeague() {
    PlaySeason();
    auto games = ReadRecords<ScheduleGameRecord>(ScheduleFilePath(s.league), kScheduleRecordLength, 0.75);
    EXPECT_EQ(games.size(), 6u);
    games[4].Month = 3, games[4].Day = 20;
    games[5].Month = 3, games[5].Day = 21;
    games[5].Status = "U";
    // The schedule and its backup get the same records, so the two files agree when a reset
    // begins.
    SaveRecords(ScheduleFilePath(s.league), kScheduleRecordLength, games);
    SaveRecords(ScheduleBackupPath(s.league), kScheduleRecordLength, games);
    s.league.RulesCalendarRecord.GameType(3, 20) = "Q";
    s.league.RulesCalendarRecord.GameType(3, 21) = "Q";
    SaveRules(s.league);
  }
  // One letter for each game in file order, read from disk. The fixture starts out as PPPPPU.
  std::string Statuses() const {
    std::string out;
    for (const auto& g : ReadRecords<ScheduleGameRecord>(ScheduleFilePath(s.league), kScheduleRecordLength, 0.75))
      out += g.Status;
    return out;
  }
};

TEST(LeagueTools, ResetClearsPostPoolGamesBeforeAndAfter) {
  {
    TournamentLeague l;
    // Without the statistics reset only the sixth game is an unplayed knockout game, so PPPPPU
    // becomes PPPPP.
    ResetCommandChosen(l.s, {.clearPostPoolGames = true}, false, NoSync());
    EXPECT_EQ(l.Statuses(), "PPPPP") << "the unplayed quarter-final goes, the played one stays";
  }
  {
    TournamentLeague l;
    // The removal runs on both sides of the reset: first the unplayed sixth game goes, then the
    // reset unplays the fifth and the second pass removes it, which leaves four games.
    ResetCommandChosen(l.s, {.statisticsToZero = true, .clearPostPoolGames = true}, false, NoSync());
    EXPECT_EQ(l.Statuses(), "UUUU") << "the played one is unplayed by the reset and goes after it";
    EXPECT_EQ(l.s.league.ScheduleCount, 4);
  }
  {
    TournamentLeague l;
    ResetCommandChosen(l.s, {.statisticsToZero = true}, false, NoSync());
    EXPECT_EQ(l.Statuses(), "UUUUUU") << "without the box every game stays";
  }
}

TEST(LeagueTools, SavedGamesAndFilmsGoOnlyWithTheWindow) {
  ToolLeague l;
  // The extension decides and letter case does not count; a digit may follow, as in ha2 or FLM2.
  // HAL.txt stays because HAL is its name and not its extension.
  const std::vector<std::string> gone = {"game1.HAL", "game1.ha2", "Game1.Ha3", "x.flm", "y.FLM2", "z.hal5"};
  const std::vector<std::string> kept = {"notes.txt", "HAL.txt", "film.fl"};
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before the reset runs.
  for (const auto& name : gone) std::ofstream(l.league.folder / name) << "x";
  for (const auto& name : kept) std::ofstream(l.league.folder / name) << "x";
  ResetCommandChosen(l.s, {}, false, NoSync());
  for (const auto& name : gone) EXPECT_TRUE(fs::exists(l.league.folder / name)) << "no window: " << name;
  ResetCommandChosen(l.s, {}, true, NoSync());
  for (const auto& name : gone) EXPECT_FALSE(fs::exists(l.league.folder / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(l.league.folder / name)) << name;
}

TEST(LeagueTools, EachRecordsBookOnlyWithItsBox) {
  ToolLeague l;
  l.PlaySeason();
  // The all-time book lies in the data root, outside the league folder, so it is a different file
  // from the league's book of the same name.
  const fs::path allTime = DataRoot() / kRecordsBookFile;
  std::ofstream(allTime) << "all-time";
  ASSERT_GT(fs::file_size(l.Path(kRecordsBookFile)), 0u);
  ResetCommandChosen(l.s, {.allTimeRecords = true}, false, NoSync());
  // The two books are reset in different ways: the all-time one is cut to 0 bytes, while the
  // league's is replaced by a complete book without entries.
  EXPECT_EQ(fs::file_size(allTime), 0u);
  EXPECT_GT(fs::file_size(l.Path(kRecordsBookFile)), 0u);
  std::ofstream(allTime) << "all-time";
  const std::string played = ReadWholeFile(l.Path(kRecordsBookFile));
  ResetCommandChosen(l.s, {.leagueRecords = true}, false, NoSync());
  // The league's book whole and without a mark (an emptied one is a damaged file).
  const std::vector<std::uint8_t> empty = EmptyRecordsBookBytes();
  EXPECT_EQ(ReadWholeFile(l.Path(kRecordsBookFile)), std::string(empty.begin(), empty.end()));
  EXPECT_NE(ReadWholeFile(l.Path(kRecordsBookFile)), played);
  // The text all-time is 8 characters long, so a size of 8 shows that the league's choice left
  // this book alone.
  EXPECT_EQ(fs::file_size(allTime), 8u);
}

TEST(LeagueTools, PlayoffFolderResetClearsTheBracket) {
  ToolLeague l;
  l.s.league.RulesRecord.PlayoffMode = 1;
  SaveRules(l.s.league);
  LoadPlayoffs(l.s.league);
  l.s.league.Playoffs.HomeTeams[1][1] = static_cast<std::int16_t>(l.league.teams[0]);
  l.s.league.Playoffs.HomeWins[1][1] = 3;
  l.s.league.Playoffs.Results[1][1][1] = "W 100-90";
  SavePlayoffs(l.s.league);
  ResetCommandChosen(l.s, {.clearPostPoolGames = false}, false, NoSync());
  // Loads the bracket from the file again, so the values checked are the committed ones and not
  // those set in memory above.
  LoadPlayoffs(l.s.league);
  EXPECT_EQ(l.s.league.Playoffs.HomeWins[1][1], 3) << "only with the statistics";
  ResetCommandChosen(l.s, {.statisticsToZero = true}, false, NoSync());
  LoadPlayoffs(l.s.league);
  EXPECT_EQ(l.s.league.Playoffs.HomeWins[1][1], 0);
  EXPECT_EQ(l.s.league.Playoffs.HomeTeams[1][1], 0);
  EXPECT_EQ(Trim(l.s.league.Playoffs.Results[1][1][1]), "");
}

TEST(LeagueTools, AStopAtEveryWriteOfAFullResetLeavesTheLeagueBeforeOrAfter) {
  TournamentLeague l;
  for (const char* name : {"g.HAL", "g.HA2", "g.flm"}) std::ofstream(l.league.folder / name) << "saved";
  const fs::path allTime = DataRoot() / kRecordsBookFile;
  std::ofstream(allTime) << "all-time";
  const fs::path before = test::FreshFolder("h-tools-before");
  fs::copy(l.league.folder, before, fs::copy_options::recursive);
  const LeagueToolsResetChoices all{.statisticsToZero = true, .resetInjuries = true, .leagueRecords = true,
                                    .allTimeRecords = true, .originalActiveStatus = true, .clearPostPoolGames = true};
  // Puts back the league folder and the all-time book. The book needs its own line because it lies
  // outside the folder that is copied.
  const auto restore = [&] {
    fs::remove_all(l.league.folder);
    fs::copy(before, l.league.folder, fs::copy_options::recursive);
    std::ofstream(allTime, std::ios::trunc) << "all-time";
  };
  // The fingerprint covers the league folder alone, so the size of the all-time book is mixed in:
  // 8 * 7919 = 63352 before the reset and 0 after it.
  const auto print = [&] { return LeagueFingerprint(l.league.folder.string()) ^ (fs::file_size(allTime) * 7919); };
  const std::uint64_t printBefore = print();
  // An uninterrupted run supplies the second of the two permitted results.
  ResetCommandChosen(l.s, all, true, NoSync());
  const std::uint64_t printAfter = print();
  ASSERT_NE(printBefore, printAfter);

  int stops = 0;
  // The loop needs no known number of writes: it allows one more on each pass and ends with the
  // first reset that is not stopped.
  for (long long stop = 0;; ++stop) {
    restore();
    CommitOptions o = NoSync();
    o.stopAfterWrites = stop;
    bool stopped = false;
    try {
      ResetCommandChosen(l.s, all, true, o);
    } catch (const CommitInterrupted&) {
      stopped = true;
    }
    // Recovery has to come before the fingerprint, since a stopped commit may leave work that only
    // opening the folder settles.
    PrepareLeagueFolder(l.league.folder);
    const std::uint64_t now = print();
    EXPECT_TRUE(now == printBefore || now == printAfter) << "stop after " << stop << " writes";
    if (!stopped) break;
    ++stops;
    // An upper bound, so a commit that kept being stopped would fail the test and not run for
    // ever.
    ASSERT_LT(stop, 2000);
  }
  EXPECT_GT(stops, 5);
}

// Each stop of a press's commit leaves the league as it was or wholly changed.
void ExpectBeforeOrAfter(ToolLeague& l, const std::function<void(const CommitOptions&)>& press) {
  // Runs the press once in full to learn the changed state, then again from a restored folder with
  // 0, 1, 2 and more writes allowed. The press must give the same result each time, because later
  // runs are compared with that first one.
  const fs::path before = test::FreshFolder("h-tools-press");
  fs::copy(l.league.folder, before, fs::copy_options::recursive);
  const auto restore = [&] {
    fs::remove_all(l.league.folder);
    fs::copy(before, l.league.folder, fs::copy_options::recursive);
  };
  const std::uint64_t printBefore = LeagueFingerprint(l.league.folder.string());
  press(NoSync());
  const std::uint64_t printAfter = LeagueFingerprint(l.league.folder.string());
  // A press that changes nothing would make both fingerprints equal and the loop meaningless.
  // ASSERT returns from this helper only; the calling test goes on.
  ASSERT_NE(printBefore, printAfter);
  int stops = 0;
  for (long long stop = 0;; ++stop) {
    restore();
    CommitOptions o = NoSync();
    o.stopAfterWrites = stop;
    bool stopped = false;
    try {
      press(o);
    } catch (const CommitInterrupted&) {
      stopped = true;
    }
    PrepareLeagueFolder(l.league.folder);
    const std::uint64_t now = LeagueFingerprint(l.league.folder.string());
    EXPECT_TRUE(now == printBefore || now == printAfter) << "stop after " << stop << " writes";
    // The last pass is the one that ran to its end, so the league is left in its changed state and
    // callers may build on that.
    if (!stopped) break;
    ++stops;
    ASSERT_LT(stop, 2000);
  }
  EXPECT_GT(stops, 2);
}

TEST(LeagueTools, AStopAtEveryWriteOfTheDraftAndSetupToolsLeavesTheLeagueBeforeOrAfter) {
  ToolLeague l;
  auto players = l.Players();
  l.Of(players, 1, 1).InactiveStatus = PlayerRecord::kInactive;
  l.SavePlayers(players);
  ExpectBeforeOrAfter(l, [&](const CommitOptions& o) {
    // All four draft tools go into one press, so a stop between two of them must not leave the
    // first one's work alone on disk.
    PerformDraftTools(l.s, {.releaseInactive = true, .deletePartial = true, .releaseAll = true, .deleteAllTeams = true}, o);
  });
  ToolLeague m;
  TeamSetupChoices c;
  c.setTeamType = c.assignLogo = c.clearPreviousTeams = c.resetSalaries = true;
  ExpectBeforeOrAfter(m, [&](const CommitOptions& o) { PerformTeamSetupTools(m.s, c, o); });
  // Starts from the league that the team set-up above has already changed; the helper takes a new
  // copy and new fingerprints on each call.
  ExpectBeforeOrAfter(m, [&](const CommitOptions& o) {
    AssignDefaultPhotoNames(m.s, {.formats = {false, true, false, false}}, o);
  });
}

TEST(LeagueTools, AStopAtEveryWriteOfAPlayoffFolderResetLeavesItBeforeOrAfter) {
  ToolLeague l;
  l.PlaySeason();
  l.s.league.RulesRecord.PlayoffMode = 1;
  SaveRules(l.s.league);
  LoadPlayoffs(l.s.league);
  l.s.league.Playoffs.HomeWins[1][1] = 3;
  SavePlayoffs(l.s.league);
  // The window argument is true, so the removal of saved games belongs to the commit under test.
  ExpectBeforeOrAfter(l, [&](const CommitOptions& o) {
    ResetCommandChosen(l.s, {.statisticsToZero = true, .resetInjuries = true}, true, o);
  });
  LoadPlayoffs(l.s.league);
  // Relies on the helper's last pass having completed the reset: the 3 wins saved before it must
  // now be gone.
  EXPECT_EQ(l.s.league.Playoffs.HomeWins[1][1], 0);
}

// ---- the playoff folder ----

TEST(LeagueTools, DeletePlayoffFolder) {
  ToolLeague l;
  l.s.league.RulesRecord.PlayoffModuleExists = 1;
  SaveRules(l.s.league);
  ASSERT_TRUE(PlayoffFolderDeletable(l.s));
  const fs::path target = PlayoffFolderOf(l.league.leagueFolder);
  // The playoff folder lies beside the league folder and has the same name with -Playoffs added.
  EXPECT_EQ(target, l.league.folder.parent_path() / (l.league.folder.filename().string() + "-Playoffs"));

  // A folder without rules, one whose rules are no playoff league's, a link: refused, kept.
  fs::create_directories(target);
  std::ofstream(target / "keep.txt") << "x";
  EXPECT_FALSE(DeletePlayoffFolder(l.s, NoSync()).done);
  EXPECT_TRUE(fs::exists(target / "keep.txt"));
  // These are the league's own rules, with playoff mode 0, so the folder now has a rules file and
  // must still be refused.
  fs::copy_file(l.Path(kRulesFile), target / "ZORULES");
  EXPECT_FALSE(DeletePlayoffFolder(l.s, NoSync()).done) << "playoff mode 0";
  EXPECT_TRUE(fs::exists(target / "keep.txt"));
  // A refusal must leave the league's flag alone too, or the folder could no longer be deleted
  // later.
  EXPECT_EQ(l.s.league.RulesRecord.PlayoffModuleExists, 1);

  const fs::path elsewhere = test::FreshFolder("h-tools-elsewhere");
  {
    League other;
    other.LeagueFolder = elsewhere.string() + "/";
    // This folder passes the rules check, so when a link to it is refused, the link itself is the
    // reason.
    other.RulesRecord.PlayoffMode = 1;
    SaveRules(other);
  }
  // Moves the real folder out of the way, because the link needs its name.
  fs::rename(target, l.league.folder.parent_path() / "moved");
  fs::create_directory_symlink(elsewhere, target);
  const PlayoffFolderDeletion link = DeletePlayoffFolder(l.s, NoSync());
  EXPECT_FALSE(link.done);
  EXPECT_NE(link.message, "");
  EXPECT_TRUE(fs::exists(elsewhere / "ZORULES")) << "a link's folder is never removed";
  // fs::remove on a link removes the link and not the folder behind it, so elsewhere can still be
  // copied below.
  fs::remove(target);

  // The league's own folder, the root: no playoff folder to name.
  EXPECT_TRUE(PlayoffFolderOf("/").empty());
  {
    // A league folder whose playoff name would be the data root itself.
    const std::string kept = std::getenv("ZO_DATA_DIR") ? std::getenv("ZO_DATA_DIR") : "";
    const fs::path base = test::FreshFolder("h-tools-root");
    ::setenv("ZO_DATA_DIR", (base / "x-Playoffs").c_str(), 1);
    // With the data root set to base/x-Playoffs, league x would name exactly that folder and gets
    // an empty path; league y, beside it, gets its ordinary name.
    EXPECT_TRUE(PlayoffFolderOf((base / "x").string() + "/").empty()) << "never the data root";
    EXPECT_EQ(PlayoffFolderOf((base / "y").string() + "/"), base / "y-Playoffs");
    ::setenv("ZO_DATA_DIR", kept.c_str(), 1);
  }

  // A real playoff league: removed, the bracket emptied, the module gone.
  fs::copy(elsewhere, target, fs::copy_options::recursive);
  std::ofstream(target / "ZOPLAYER") << "players";
  std::ofstream(l.Path("ZoPlayoff")) << "bracket";
  const PlayoffFolderDeletion done = DeletePlayoffFolder(l.s, NoSync());
  EXPECT_TRUE(done.done) << done.message;
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(fs::file_size(l.Path("ZoPlayoff")), 0u);
  EXPECT_FALSE(PlayoffFolderDeletable(l.s));
  // A second League loaded from disk shows that the cleared flag was saved and not just changed in
  // the open session.
  League reread;
  reread.LeagueFolder = l.league.leagueFolder;
  Settings settings;
  LoadLeague(settings, reread);
  EXPECT_EQ(reread.RulesRecord.PlayoffModuleExists, 0);
  EXPECT_TRUE(fs::exists(l.league.folder)) << "never the league itself";
  EXPECT_TRUE(fs::exists(elsewhere));

  // Inside a playoff folder nothing is deleted.
  l.s.league.RulesRecord.PlayoffMode = 1;
  EXPECT_FALSE(DeletePlayoffFolder(l.s, NoSync()).done);
}

}  // namespace
}  // namespace zo
