/*
 * Builds new leagues from an original league and a file of new players, and checks the files
 * written, the session left active and the refusals. The Model fixture makes a data root, an
 * original league with players named by team and slot, an empty data folder and a target path that
 * does not exist yet. A test writes its players with WriteData, calls Build, and reads the target
 * back with Teams and Players. Small tests of the player count, the preparation of a player and
 * the name index come first, since the full builds rest on those rules. The later tests look at
 * wrong folders, cancelling, and a target that already exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramStartUp.h"
#include "data/DataFolders.h"
#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/RulesRecord.h"
#include "data/TeamRecord.h"
#include "league/ModelLeague.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/ScriptedRandom.h"
#include "support/TestLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Sets the short and the long last name alike and marks the long name as fixed, so that preparing
// the player keeps LastName as given.
PlayerRecord Named(const std::string& first, const std::string& last) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName15 = last;
  p.LastName = last;
  p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
  return p;
}

// The name of the original league's player in roster slot k (1-based) of team t.
std::string First(int team) { return "F" + CStr(team); }
std::string Last(int slot) { return "Player" + CStr(slot); }

// Maps each regular file's relative path to its bytes, so two calls compare equal only if no file
// was added, removed or changed. Folders leave no entry, so an empty one does not show.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ReadWholeFile(e.path());
  return files;
}

// A started program whose active league is an original league of `teams` teams of three
// players, each named by his team and slot, and a folder for the new data.
struct Model {
  // The data root comes first because the members below depend on it: it is made before the
  // session and, as members are destroyed in reverse, goes last.
  test::ScopedDataRoot root{"model"};
  std::unique_ptr<Session> session = std::make_unique<Session>();
  test::TestLeague original;
  fs::path data;
  fs::path target;

  // The order matters: the players are renamed in the original league's file through a separate
  // League, and only then does the session open it. Opened earlier, the session would hold the old
  // names.
  explicit Model(int teams = 30, int playersPerTeam = 3) {
    // A fixed seed makes the runs repeatable.
    session->random = std::make_unique<SeededRandom>(5);
    LoadProgram(*session);
    original = test::BuildTestLeague({.teams = teams, .playersPerTeam = playersPerTeam});
    League names;
    names.LeagueFolder = original.leagueFolder;
    LoadPlayerDatabase(names);
    for (std::size_t t = 0; t < original.teams.size(); ++t)
      for (std::size_t k = 0; k < original.players[t].size(); ++k) {
        // A player number indexes PlayerDatabase directly, whereas Players below gives a list in
        // which player n stands at n - 1.
        PlayerRecord& p = names.PlayerDatabase[static_cast<std::size_t>(original.players[t][k])];
        p.FirstName = First(original.teams[t]);
        p.LastName15 = p.LastName = Last(static_cast<int>(k) + 1);
        p.ShortName = p.LastName + ",F";  // the team load takes the last name from it otherwise
        p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
      }
    SavePlayerDatabase(names);
    test::OpenTestLeague(*session, original);
    // The data folder exists but holds no player file until WriteData is called. The target is
    // only a path here, so a test can tell whether a build created it.
    data = fs::path(SeasonsFolder()) / "New Data";
    fs::create_directories(data);
    target = fs::path(SeasonsFolder()) / "Modelled";
  }
  void WriteData(const std::vector<PlayerRecord>& players) { SaveRecords(data / "ZOPLAYER", 1500, players); }
  ModelLeagueResult Build(const ModelLeagueProgress& progress = {}) {
    return BuildModelLeague(*session, original.leagueFolder, FolderText(data), target.string(), progress);
  }
  // Reads the built league from its files, not from the session. The list starts at 0, so team n
  // is at n - 1.
  std::vector<TeamRecord> Teams() {
    return ReadRecords<TeamRecord>(target / "ZOTEAMS", TeamRecord::kFileLength, 0.5);
  }
  std::vector<PlayerRecord> Players() {
    return ReadRecords<PlayerRecord>(target / "ZOPLAYER", PlayerRecord::kFileLength, 0.5);
  }
};

}  // namespace

TEST(ModelLeague, PlayerCountTakesAPartRecordOf375BytesOrMore) {
  struct Case {
    std::uint64_t bytes;
    long long players;
  };
  // 15000 bytes are ten whole records of 1500. A rest of 374 is dropped and leaves 10 players; a
  // rest of 375, a quarter of a record, counts as the eleventh.
  for (const Case c : {Case{0, 0}, Case{374, 0}, Case{375, 1}, Case{1500, 1}, Case{15000 + 374, 10},
                       Case{15000 + 375, 11}, Case{15000 + 400, 11}})
    EXPECT_EQ(ModelPlayerCount(c.bytes), c.players) << c.bytes;
}

TEST(ModelLeague, NewPlayersBecomeFreeAgentsWithoutUsageAndWithTheirLongLastName) {
  PlayerRecord p = Named("Al", "Short");
  p.TeamNumber = 5;
  p.OriginalTeam = "BOS";
  // A marker other than 22 means that OriginalTeam cannot be relied on: it is blanked and the
  // marker set to 22. The second player below already has 22 and keeps his NYK.
  p.OriginalTeamMarker = 0;
  p.DepthChart = {1, 2, 3, 4, 5};
  p.RotationGrid[19][4] = 3;
  // With the marker at 0 the long name is not yet valid, so LastName is filled from LastName15,
  // whatever it held before.
  p.LongNameFixMarker = 0;
  p.LastName15 = "Fifteenletters1";
  p.LastName = "Something Else";
  PrepareModelPlayer(p);
  EXPECT_EQ(p.TeamNumber, 999);
  EXPECT_EQ(p.OriginalTeamMarker, 22);
  EXPECT_EQ(Trim(p.OriginalTeam), "");
  EXPECT_EQ(p.DepthChart, (std::array<std::uint8_t, 5>{}));
  EXPECT_EQ(p.RotationGrid[19][4], 0);
  EXPECT_EQ(p.LongNameFixMarker, PlayerRecord::kLongNameFixDone);
  // The 15 letters are padded with five blanks to the 20 characters of the long field.
  EXPECT_EQ(p.LastName, "Fifteenletters1     ");

  PlayerRecord kept = Named("Al", "A Much Longer Name");
  kept.OriginalTeam = "NYK";
  kept.OriginalTeamMarker = 22;
  PrepareModelPlayer(kept);
  EXPECT_EQ(kept.OriginalTeam, "NYK");
  EXPECT_EQ(kept.LastName, "A Much Longer Name");  // its long name was fixed before
}

// A candidate matches a name that is equal or differs by one full stop at the end, on either side.
// If several names match, the team added last wins, so teams must be added in team order. No match
// gives 0, and letter case counts.
TEST(ModelLeague, NamesMatchExactlyOrByOneTrailingFullStopOnTheLastTeam) {
  ModelNameIndex index;
  index.Add("JohnSmith", 3);
  index.Add("Bob Jr.", 4);
  index.Add("", 5);
  index.Add("JohnSmith", 9);  // a later team in team order
  index.Add("Ed", 2);
  index.Add("Ed.", 7);
  struct Case {
    const char* candidate;
    int team;
  };
  // Ed and Ed. both match the two names added for teams 2 and 7, so both give 7. "Bob Jr.." is one
  // full stop longer than "Bob Jr." and matches, while "JohnSmith.." is two longer than its name
  // and does not.
  for (const Case c : {Case{"JohnSmith", 9}, Case{"JohnSmith.", 9}, Case{"johnsmith", 0}, Case{"JohnSmith..", 0},
                       Case{"Bob Jr.", 4}, Case{"Bob Jr", 4}, Case{"Bob Jr..", 4}, Case{"", 0}, Case{"Ed", 7},
                       Case{"Ed.", 7}, Case{"Nobody", 0}})
    EXPECT_EQ(index.TeamFor(c.candidate), c.team) << c.candidate;
}

TEST(ModelLeague, ThirtyTeamsAYearOnAsDraftTeamsWithTheNewPlayers) {
  Model m;
  // Read before the build, to compare the years and cities afterwards.
  const std::vector<TeamRecord> before =
      ReadRecords<TeamRecord>(m.original.folder / "ZOTEAMS", TeamRecord::kFileLength, 0.5);
  std::vector<PlayerRecord> data;
  // These filler names match nobody, as the original players' first names are F and a team number.
  // Known names then replace some of them.
  for (int i = 1; i <= 450; ++i) data.push_back(Named("New", "Player" + CStr(i)));
  // The first slot of every team comes back, one with a trailing full stop and one in other letters.
  for (std::size_t t = 0; t < m.original.teams.size(); ++t)
    data[t * 10] = Named(First(m.original.teams[t]), Last(1));
  // Index 11 is player 12, the second match for the second team. Index 21 is player 22, whose
  // capitals must keep him from matching.
  data[11] = Named(First(m.original.teams[1]), Last(2) + ".");
  data[21] = Named(First(m.original.teams[2]), "PLAYER1");
  m.WriteData(data);

  const ModelLeagueResult r = m.Build();
  ASSERT_EQ(r.Outcome, ModelLeagueOutcome::Built) << r.Message;
  EXPECT_EQ(r.Message, "Model Complete!");
  EXPECT_EQ(r.Teams, 30);
  EXPECT_EQ(r.Players, 450);

  const auto teams = m.Teams();
  // The team file keeps all 720 slots; those outside the league must be blank, with no city and an
  // empty roster.
  ASSERT_EQ(teams.size(), 720u);
  int inLeague = 0;
  for (int slot = 1; slot <= 720; ++slot) {
    const TeamRecord& t = teams[static_cast<std::size_t>(slot - 1)];
    if (t.InLeague != 1) {
      EXPECT_EQ(Trim(t.City), "") << slot;
      EXPECT_EQ(t.Roster, (std::array<std::int16_t, 30>{})) << slot;
      continue;
    }
    ++inLeague;
    EXPECT_EQ(t.SeasonYear, before[static_cast<std::size_t>(slot - 1)].SeasonYear + 1) << slot;
    EXPECT_EQ(t.DraftType, "D");
    EXPECT_EQ(t.City, before[static_cast<std::size_t>(slot - 1)].City);
  }
  EXPECT_EQ(inLeague, 30);

  const auto players = m.Players();
  ASSERT_EQ(players.size(), 450u);
  std::map<int, std::vector<int>> byTeam;
  for (int i = 1; i <= 450; ++i) {
    const PlayerRecord& p = players[static_cast<std::size_t>(i - 1)];
    // Players are renumbered from 1 in the order of the data file, and the rosters refer to them
    // by these numbers.
    EXPECT_EQ(p.RecordNumber, i);
    if (p.TeamNumber != 999) byTeam[p.TeamNumber].push_back(i);
  }
  // Every team's first player, and team 2's second by his full stop; not team 3's in capitals.
  for (std::size_t t = 0; t < m.original.teams.size(); ++t) {
    const int team = m.original.teams[t];
    // The third team has t = 2, so its player is at index 20 and has number 21. The second team
    // has t = 1 and gets 11, and also 12.
    std::vector<int> expected{static_cast<int>(t * 10) + 1};
    if (t == 1) expected.push_back(12);
    EXPECT_EQ(byTeam[team], expected) << team;
    // A roster is filled from its first slot in the order of the data file, and the unused slots
    // stay 0.
    std::array<std::int16_t, 30> roster{};
    for (std::size_t k = 0; k < expected.size(); ++k) roster[k] = static_cast<std::int16_t>(expected[k]);
    EXPECT_EQ(teams[static_cast<std::size_t>(team - 1)].Roster, roster) << team;
  }
  EXPECT_EQ(players[21].TeamNumber, 999);

  // The model is now the active league; the original is untouched by the build's writes.
  EXPECT_EQ(m.session->league.LeagueFolder, FolderText(m.target));
  EXPECT_EQ(m.session->settings.RecentLeagues[1], FolderText(m.target));
  EXPECT_EQ(m.session->league.PlayerCount, 450);
  // Names that start with a dot next to the target would be working folders left behind by the
  // build.
  for (const auto& e : fs::directory_iterator(m.target.parent_path()))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

TEST(ModelLeague, ANameOnTwoTeamsGoesToTheHigherAndThirtyOneMatchesFillThirty) {
  Model m(4, 2);
  const int low = m.original.teams[0], high = m.original.teams[3];
  ASSERT_LT(low, high);
  // Team `high`'s second player takes team `low`'s first player's name.
  League names;
  names.LeagueFolder = m.original.leagueFolder;
  LoadPlayerDatabase(names);
  // The last team's second player now has the same name as the first team's first player, so one
  // name stands for two teams.
  PlayerRecord& twin = names.PlayerDatabase[static_cast<std::size_t>(m.original.players[3][1])];
  twin.FirstName = First(low);
  twin.LastName = twin.LastName15 = Last(1);
  twin.ShortName = twin.LastName + ",F";
  // Team `low`'s second player is on its roster but no longer carries its number.
  names.PlayerDatabase[static_cast<std::size_t>(m.original.players[0][1])].TeamNumber = 0;
  SavePlayerDatabase(names);

  // These are players 1 to 31, all with the second team's one name, which is one more than its
  // roster can hold. Players 32 and 33 carry the shared name, and 34 that of the player whose team
  // number was cleared.
  std::vector<PlayerRecord> data(31, Named(First(m.original.teams[1]), Last(2)));
  data.push_back(Named(First(low), Last(1)));
  data.push_back(Named(First(low), Last(1)));
  data.push_back(Named(First(low), Last(2)));
  m.WriteData(data);
  const ModelLeagueResult r = m.Build();
  ASSERT_EQ(r.Outcome, ModelLeagueOutcome::Built) << r.Message;
  const auto players = m.Players();
  ASSERT_EQ(players.size(), 34u);
  // Being on the old roster is not enough: the original player must also carry the team's number,
  // so player 34 stays a free agent.
  EXPECT_EQ(players[33].TeamNumber, 999);
  // All 31 get the team's number, although the roster takes only the first 30. Player 31 is the
  // one counted in WithoutSlot.
  for (int i = 0; i < 31; ++i) EXPECT_EQ(players[static_cast<std::size_t>(i)].TeamNumber, m.original.teams[1]);
  EXPECT_EQ(players[31].TeamNumber, high);
  EXPECT_EQ(players[32].TeamNumber, high);
  const auto teams = m.Teams();
  std::array<std::int16_t, 30> full{};
  for (int k = 0; k < 30; ++k) full[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k + 1);
  EXPECT_EQ(teams[static_cast<std::size_t>(m.original.teams[1] - 1)].Roster, full);
  EXPECT_EQ(teams[static_cast<std::size_t>(high - 1)].Roster[0], 32);
  EXPECT_EQ(teams[static_cast<std::size_t>(high - 1)].Roster[1], 33);
  // Its first player's name went to the higher team and its second player's was not taken up, so
  // the lower team ends with an empty roster.
  EXPECT_EQ(teams[static_cast<std::size_t>(low - 1)].Roster[0], 0);
  EXPECT_EQ(r.WithoutSlot, 1);
}

TEST(ModelLeague, APartRecordAtTheEndOfTheDataCountsFrom375Bytes) {
  for (const auto& [extra, expected] : {std::pair{400, 11}, std::pair{374, 10}}) {
    Model m(2, 1);
    std::vector<PlayerRecord> data;
    for (int i = 1; i <= 11; ++i) data.push_back(Named("P", CStr(i)));
    m.WriteData(data);
    // Eleven records are 16500 bytes. Cut to 15400, the last one keeps 400 bytes and still counts;
    // cut to 15374 it is dropped.
    fs::resize_file(m.data / "ZOPLAYER", 15000 + static_cast<std::uintmax_t>(extra));
    const ModelLeagueResult r = m.Build();
    ASSERT_EQ(r.Outcome, ModelLeagueOutcome::Built) << r.Message;
    EXPECT_EQ(r.Players, expected);
    // The model's own file holds whole records, so the part record is written out at its full 1500
    // bytes.
    EXPECT_EQ(fs::file_size(m.target / "ZOPLAYER"), static_cast<std::uintmax_t>(expected) * 1500);
  }
}

// A data folder without ZOPLAYER means no new players, not an error: the teams are built with
// empty rosters.
TEST(ModelLeague, DataWithoutAPlayerFileGivesAnEmptyLeagueAndWritesNothingThere) {
  Model m(2, 1);
  const ModelLeagueResult r = m.Build();
  ASSERT_EQ(r.Outcome, ModelLeagueOutcome::Built) << r.Message;
  EXPECT_EQ(r.Players, 0);
  EXPECT_EQ(r.Teams, 2);
  // Looking for the player file must not create one in the data folder.
  EXPECT_TRUE(fs::is_empty(m.data));
  for (const TeamRecord& t : m.Teams()) EXPECT_EQ(t.Roster[0], 0);
}

TEST(ModelLeague, WrongFoldersAreRefusedBeforeAnythingIsWritten) {
  Model m(2, 1);
  m.WriteData({Named("A", "B")});
  const std::string old = m.original.leagueFolder, data = FolderText(m.data), target = m.target.string();
  // The original folder written in a roundabout way, through its parent and back. The build must
  // recognise it as the same folder, as comparing the texts would not, or it would write over its
  // own source.
  const std::string dotted = (m.original.folder / ".." / m.original.folder.filename()).string();
  struct Case {
    std::string original, data, target;
    const char* message;  // the start of the message
    const char* title;
  };
  const Case cases[] = {
      {"  ", data, target, "You must specify an 'Original' folder for the new league file!", "Missing folder"},
      {old, "", "", "You must specify a folder to obtain data from!", "Missing folder"},
      {old, data, "   ", "You must specify a folder for the new league file!", "Missing folder"},
      {old, data, "relative/folder", "relative/folder is not a full folder path!", "Model League"},
      {old, data, (m.target / "missing" / "x").string(), "The folder ", "Model League"},
      {old, (m.data / "gone").string(), target, "", "Model League"},
      {old, data, old, "The new league folder must not be", "Model League"},
      {old, data, dotted, "The new league folder must not be", "Model League"},
      {old, data, data + "  ", "The new league folder must not be", "Model League"},
  };
  // Taken once before all the cases and compared after them, so a write by any refused build shows
  // up.
  const auto originalBytes = FolderBytes(m.original.folder);
  const auto dataBytes = FolderBytes(m.data);
  const std::string active = m.session->league.LeagueFolder;
  for (const Case& c : cases) {
    const ModelLeagueResult r = BuildModelLeague(*m.session, c.original, c.data, c.target);
    EXPECT_EQ(r.Outcome, ModelLeagueOutcome::Refused) << c.target;
    EXPECT_EQ(r.Message.rfind(c.message, 0), 0u) << r.Message;
    EXPECT_EQ(r.Title, c.title) << r.Message;
  }
  EXPECT_EQ(FolderBytes(m.original.folder), originalBytes);
  EXPECT_EQ(FolderBytes(m.data), dataBytes);
  EXPECT_FALSE(fs::exists(m.target));
  EXPECT_EQ(m.session->league.LeagueFolder, active);
}

TEST(ModelLeague, ACancelOrAFailureLeavesThePreviousLeagueAndNoHalfBuiltFolder) {
  Model m(2, 1);
  m.WriteData({Named("A", "B")});
  const std::string active = m.session->league.LeagueFolder;
  const auto seasonsBefore = FolderBytes(fs::path(SeasonsFolder()));
  // The callback agrees to the steps below stopAt and declines at stopAt itself: with 3 it lets
  // steps 1 and 2 pass and cancels at step 3. This tries a cancel at each of the steps 1 to 6.
  for (int stopAt = 1; stopAt <= 6; ++stopAt) {
    const ModelLeagueResult r = m.Build([&](int step, int, const std::string&) { return step < stopAt; });
    EXPECT_EQ(r.Outcome, ModelLeagueOutcome::Cancelled) << stopAt;
    EXPECT_EQ(m.session->league.LeagueFolder, active);
    // The comparison covers the whole seasons folder, so files left in the target or in a working
    // folder beside it would show.
    EXPECT_EQ(FolderBytes(fs::path(SeasonsFolder())), seasonsBefore) << stopAt;
  }
  // A data file too large for a league is refused before anything is written.
  fs::resize_file(m.data / "ZOPLAYER", 32768ull * 1500);
  // The file was stretched to 32768 records, and its size alone decides the count. Rosters hold
  // player numbers as 16-bit signed values, so 32767 is the highest that fits.
  const ModelLeagueResult big = m.Build();
  EXPECT_EQ(big.Outcome, ModelLeagueOutcome::Refused);
  EXPECT_EQ(big.Message, "The new data holds 32768 players; a league holds at most 32,767!");
  EXPECT_FALSE(fs::exists(m.target));
}

TEST(ModelLeague, AnExistingFolderKeepsItsOtherFilesAndTakesTheThreeNewOnes) {
  Model m(2, 1);
  {
    // Changes the original's rules in its file through a separate League, so that the build meets
    // values it has to replace in the model.
    League marked;
    marked.LeagueFolder = m.original.leagueFolder;
    Settings settings;
    ASSERT_TRUE(LoadLeague(settings, marked).loaded);
    marked.RulesRecord.PlayerFileCheckedMarker = 7;
    marked.RulesRecord.OvertimeMinutes = 0;  // an older file's: the model gets the default length
    SaveRules(marked);
  }
  m.WriteData({Named("A", "B"), Named("C", "D")});
  fs::create_directories(m.target);
  SaveWholeFile(m.target / "Notes.txt", std::string_view("kept"));
  // Seven old records, more than the two new players need. The size of 3000 bytes checked below
  // shows that the old file is replaced, with no old records left at its end.
  SaveWholeFile(m.target / "ZOPLAYER", std::string(1500 * 7, 'x'));
  // The question drops the blanks at the end of the path but keeps the slash.
  EXPECT_EQ(ModelOverwriteQuestion(m.target.string() + "/  "), m.target.string() + "/ already exists, overwrite?");
  const ModelLeagueResult r = m.Build();
  ASSERT_EQ(r.Outcome, ModelLeagueOutcome::Built) << r.Message;
  EXPECT_EQ(ReadWholeFile(m.target / "Notes.txt"), "kept");
  EXPECT_EQ(fs::file_size(m.target / "ZOPLAYER"), 3000u);
  const auto originalRules = ReadRecords<RulesRecord>(m.original.folder / "ZORULES", kRulesRecordLength, 0.5, 1);
  const auto rules = ReadRecords<RulesRecord>(m.target / "ZORULES", kRulesRecordLength, 0.5, 1);
  // The marker is cleared in the model's rules alone; the original's file keeps its 7. Overtime
  // goes from 0 to 5 in the model, and the league name is carried over.
  EXPECT_EQ(originalRules[0].PlayerFileCheckedMarker, 7);
  EXPECT_EQ(rules[0].PlayerFileCheckedMarker, 0);
  EXPECT_EQ(rules[0].OvertimeMinutes, 5);
  EXPECT_EQ(rules[0].LeagueName, originalRules[0].LeagueName);
}
