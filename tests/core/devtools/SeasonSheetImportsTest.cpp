// The new season's sheet imports: the position ranking by table, and the position estimates
// import on a small league with sheets written here (its questions answered by a script).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "devtools/DevPaths.h"
#include "devtools/SeasonSheetImports.h"
#include "season/SeasonRunner.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// The shares stand for positions 1 to 5 in order, and a pick of 0 means none. A share needs at
// least 7 to count, and 6.99 is not rounded up to it. Equal shares go to the lower position first,
// so four shares of 25 give 1, 2, 3.
TEST(PositionEstimates, RankingByWholePercentages) {
  struct Case {
    std::array<double, 5> shares;
    PositionPicks picks;
  };
  const Case cases[] = {
      {{7, 0, 0, 0, 0}, {1, 0, 0}},
      {{6.99, 0, 0, 0, 0}, {0, 0, 0}},
      {{0, 40.9, 40.1, 19, 0}, {2, 3, 4}},
      {{0, 0, 60, 40, 0}, {3, 4, 0}},  // two positions: no spot position
      {{10, 20, 30, 35, 5}, {4, 3, 2}},
      {{100, 0, 0, 0, 0}, {1, 0, 0}},
      {{101, 50, 0, 0, 0}, {2, 0, 0}},  // above 100 never taken
      {{25, 25, 25, 25, 0}, {1, 2, 3}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RankPositionEstimates(c.shares), c.picks) << c.shares[0] << " " << c.shares[1] << " " << c.shares[2];
}

// A two-team league on disk with a session, a folder for sheets and a scripted answerer. The order
// of use matters: change the league files first, then call `Open`, write the sheet and run the
// import. `session` must be declared before `s`, which is bound to it during construction.
struct SheetLeague {
  test::TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  DevPaths paths;
  // Taken from the front, one for each question. Once the script is used up the answer is yes, so
  // an empty one agrees to everything.
  std::deque<bool> answers;
  // Keeps the text of each question in the order asked, so tests can check both the wording and
  // the number of questions.
  std::vector<std::string> asked;

  SheetLeague() : league(test::BuildTestLeague({.teams = 2, .playersPerTeam = 4, .seasonYear = 2024})) {
    auto players = Players();
    for (std::size_t i = 0; i < players.size(); ++i) {
      // The names carry the record number, so record 7 is "P7 N7". That makes each player unique
      // and lets a sheet row be built from the record number alone.
      players[i].FirstName = FixedText("P" + std::to_string(i + 1), 15);
      players[i].LastName = FixedText("N" + std::to_string(i + 1), 20);
      // Everyone starts at 5, 4, 3. A test that finds these values afterwards knows the import
      // left the player alone, and the older import uses them as previous positions.
      players[i].PrimaryPosition = 5;
      players[i].SecondaryPosition = 4;
      players[i].SpotPosition = 3;
    }
    SaveRecords(Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
    paths = DefaultDevPaths(test::TestDataRoot(), test::TestDataRoot());
    // Sheets go to a fresh folder instead of the shared test data, so one test never reads the
    // sheet of another.
    paths.StatisticsFolder = test::FreshFolder("h-dev-sheets");
  }
  // An empty return means the league opened without a problem. The session takes its data from the
  // files at this point, so changes to them belong before this call.
  void Open() {
    std::vector<std::string> notes;
    EXPECT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
  }
  fs::path Path(const char* name) const { return ResolveInFolder(league.folder, name); }
  // Reads the file anew at each call, so a check after an import sees what was written to disk and
  // not what the session holds. The vector starts at 0: record 1 is element 0.
  std::vector<PlayerRecord> Players() const {
    return ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
  // Gives the record number, counted from 1, of a player by team and slot, both counted from 0.
  int Record(int team, int slot) const { return league.players[static_cast<std::size_t>(team)][static_cast<std::size_t>(slot)]; }
  std::string Code(int team) const {
    const auto teams = ReadRecords<TeamRecord>(Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5);
    // `league.teams` holds team numbers counted from 1, hence the minus one into the file's
    // records.
    return UCase(Trim(teams[static_cast<std::size_t>(league.teams[static_cast<std::size_t>(team)] - 1)].Abbreviation));
  }
  void Sheet(const std::string& text) const {
    // Both position imports read this file name, so the older layout is written through here as
    // well. Binary mode keeps the line ends as given, and the temporary stream is closed before
    // the import runs.
    std::ofstream(paths.StatisticsFolder / StatisticsFileName(2024, "PositionEstimates.csv"), std::ios::binary) << text;
  }
  // The returned function holds a pointer to this object, so it must not outlive it. It notes the
  // question before it looks for an answer, so a question answered No is recorded too.
  SheetQuestion Ask() {
    return [this](const std::string& text, bool) {
      asked.push_back(text);
      if (answers.empty()) return true;
      const bool a = answers.front();
      answers.pop_front();
      return a;
    };
  }
};

// Commit options with syncing off and the other settings left at their defaults.
CommitOptions NoSync() {
  CommitOptions o;
  o.sync = false;
  return o;
}

// Writes one line of the newer layout, with first and last name in separate cells. Record 7 with
// 900 minutes begins "AAA,P7,N7,900," if the code is AAA, and the five shares follow.
std::string Row(const std::string& code, int record, int minutes, std::array<double, 5> shares) {
  std::string line = code + ",P" + std::to_string(record) + ",N" + std::to_string(record) + "," + std::to_string(minutes);
  for (double v : shares) line += "," + CStr(v);
  return line + "\n";
}
const char* kHeader = "Tm,First,Last,MP,PG%,SG%,SF%,PF%,C%\n";

// Puts the three fields in one array, so a test compares them at once and a failure shows numbers
// instead of characters.
std::array<int, 3> Positions(const PlayerRecord& p) { return {p.PrimaryPosition, p.SecondaryPosition, p.SpotPosition}; }

TEST(PositionEstimatesImport, OwnRowsTotalsFreeAgentsAndQuestions) {
  SheetLeague l;
  const int own = l.Record(0, 0), onlyTotal = l.Record(0, 1), otherCode = l.Record(0, 2), agent = l.Record(1, 3);
  {
    auto players = l.Players();
    PlayerRecord& fa = players[static_cast<std::size_t>(agent - 1)];
    // 999 is the team number of a free agent. His 1,000 minutes equal both his total row and the
    // sum of his two team rows, 600 and 400.
    fa.TeamNumber = 999;
    fa.Stats[0].Minutes = 1000;
    SaveRecords(l.Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
  }
  l.Open();
  std::string sheet = kHeader;
  // The whole parts of the second and third share tie at 40, and the 7 is just enough for a third
  // pick where the 6.99 at center is not. The result is 2, 3, 4.
  sheet += Row(l.Code(0), own, 1500, {0, 40.9, 40.1, 7, 6.99});
  sheet += Row("TOT", onlyTotal, 900, {50, 50, 0, 0, 0});
  sheet += Row(l.Code(1), otherCode, 900, {50, 50, 0, 0, 0});
  sheet += Row("TOT", agent, 1000, {30, 38, 32, 0, 0});
  // Together with the next row this shows that shares are weighted by minutes. Guard gets 300 + 80
  // = 380 of 1,000, ahead of 320 and 300. A plain average of the two rows would be 25, 35 and 40
  // and put position 3 first.
  sheet += Row(l.Code(0), agent, 600, {50, 50, 0, 0, 0});
  sheet += Row(l.Code(1), agent, 400, {0, 20, 80, 0, 0});
  sheet += Row("FA", 9999, 10, {100, 0, 0, 0, 0});  // "FA" passes the team check
  l.Sheet(sheet);
  const ImportOutcome r = ImportPositionEstimates(l.s, l.paths, l.Ask(), NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  // Seven is the number of data rows in the sheet, not of players changed: two of the four players
  // followed here keep their positions.
  EXPECT_EQ(r.message, "Done: 7");
  ASSERT_FALSE(l.asked.empty());
  EXPECT_EQ(l.asked.front(), "Import Position Estimates?");
  const auto players = l.Players();
  const auto at = [&](int record) { return Positions(players[static_cast<std::size_t>(record - 1)]); };
  EXPECT_EQ(at(own), (std::array<int, 3>{2, 3, 4}));
  // Found only under "TOT", or only under another team's code: asked about, left as they were.
  EXPECT_EQ(at(onlyTotal), (std::array<int, 3>{5, 4, 3}));
  EXPECT_EQ(at(otherCode), (std::array<int, 3>{5, 4, 3}));
  // The session's team table is indexed by the team number itself, without the minus one that the
  // file's records need.
  const std::string city0 = Trim(l.s.league.TeamTable[static_cast<std::size_t>(l.league.teams[0])].City);
  const std::string notFound = city0 + "- P" + std::to_string(onlyTotal) + " N" + std::to_string(onlyTotal) + "\n\nNot found in CSV file!";
  // Searched for instead of compared by place, because the players without a row bring up
  // questions too.
  EXPECT_NE(std::find(l.asked.begin(), l.asked.end(), notFound), l.asked.end());
  // The free agent from his two team rows: 300, 380 and 320 of his 1,000 minutes.
  EXPECT_EQ(at(agent), (std::array<int, 3>{2, 3, 1}));
  // Indexed by the record number directly, unlike the vector read from the file.
  EXPECT_EQ(l.s.league.PlayerDatabase[static_cast<std::size_t>(own)].PrimaryPosition, 2);  // the session reads it again
}

// Each way of stopping must leave the player file the same byte for byte. A refusal by the user
// gives an empty message, while an error in the sheet gives a text to show.
TEST(PositionEstimatesImport, StopsWriteNothing) {
  struct Case {
    const char* name;
    std::string code;
    std::deque<bool> answers;
    std::string message;
  };
  const Case cases[] = {
      {"no to the question", "", {false}, ""},
      {"unknown team code", "ZZZ", {}, "CSV team not found in T(): ZZZ"},
      {"no at a missing player", "", {true, false}, ""},
  };
  for (const Case& c : cases) {
    SheetLeague l;
    l.Open();
    const std::string before = test::LeagueFileBytes(l.league, "ZOPLAYER");
    std::string sheet = kHeader;
    sheet += Row(c.code.empty() ? l.Code(0) : c.code, l.Record(0, 0), 1500, {0, 90, 10, 0, 0});
    l.Sheet(sheet);
    l.answers = c.answers;
    const ImportOutcome r = ImportPositionEstimates(l.s, l.paths, l.Ask(), NoSync());
    EXPECT_FALSE(r.changed) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
    EXPECT_EQ(test::LeagueFileBytes(l.league, "ZOPLAYER"), before) << c.name;
  }
  // No sheet is written for this league, so the import has to fail on the absent file and name it.
  SheetLeague missing;
  missing.Open();
  const ImportOutcome r = ImportPositionEstimates(missing.s, missing.paths, missing.Ask(), NoSync());
  EXPECT_FALSE(r.changed);
  EXPECT_NE(r.message.find("PositionEstimates.csv"), std::string::npos) << r.message;
}

// ---- the older player positions import ----

TEST(PlayerPositions, PicksAndPreviousPositions) {
  struct Case {
    std::array<double, 5> shares;
    PositionPicks previous, picks;
  };
  // Here a share of 5 is enough and 4.9 is not. Places left open by the shares are filled from the
  // previous positions in order, skipping zeros and those already picked. So 60 and 30 with a
  // previous 4 give 1, 2, 4, and no shares with 3, 0, 4 give 3, 4, 0 without a gap. Three picks
  // from the shares leave no room for previous ones.
  const Case cases[] = {
      {{5, 0, 0, 0, 0}, {0, 0, 0}, {1, 0, 0}},
      {{4.9, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {{0, 40, 40, 0, 0}, {0, 0, 0}, {2, 3, 0}},
      {{60, 30, 0, 0, 0}, {4, 0, 0}, {1, 2, 4}},
      {{0, 80, 0, 0, 0}, {2, 5, 1}, {2, 5, 1}},
      {{10, 20, 30, 40, 50}, {1, 2, 3}, {5, 4, 3}},
      {{0, 0, 0, 0, 0}, {3, 0, 4}, {3, 4, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PickPlayerPositions(c.shares, c.previous), c.picks) << c.shares[0] << " " << c.shares[1] << " " << c.previous.primary;
  struct Code {
    const char* in;
    const char* out;
  };
  // Input in small letters is accepted. A code without a translation comes back in capitals, so
  // "bos" gives "BOS", and the total row's "TOT" passes through as it is.
  const Code codes[] = {{"BRO", "BKN"}, {"brk", "BKN"}, {"NYK", "NY"}, {"NOP", "NO"}, {"PHO", "PHX"}, {"GSW", "GS"},
                        {"CHO", "CHA"}, {"SAS", "SA"}, {"bos", "BOS"}, {"TOT", "TOT"}};
  for (const Code& c : codes) EXPECT_EQ(TranslateOlderTeamCode(c.in), c.out) << c.in;
}

// A row of the older layout: code, "First Last", minutes, five shares as written.
std::string OlderRow(const std::string& code, int record, int minutes, const std::array<std::string, 5>& shares) {
  // First and last name share one cell here, unlike in `Row`. The shares are text, so a test can
  // write one with a percent sign.
  std::string line = code + ",P" + std::to_string(record) + " N" + std::to_string(record) + "," + std::to_string(minutes);
  for (const std::string& v : shares) line += "," + v;
  return line + "\n";
}
const char* kOlderHeader = "Tm,Player,MP,PG,SG,SF,PF,C\n";

TEST(PlayerPositionsImport, RowsOnceTextSharesAndDepthCharts) {
  SheetLeague l;
  {
    auto players = l.Players();
    // Emptied beforehand, so an entry found after the import must have been put there by it.
    for (PlayerRecord& p : players) p.DepthChart.fill(0);
    SaveRecords(l.Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
  }
  l.Open();
  // Every player a row; the first one's shares written with a percent sign.
  std::string sheet = kOlderHeader;
  // With a row for each of the eight players nobody is missing, which is why only the opening
  // question is expected below.
  for (int team = 0; team < 2; ++team)
    for (int slot = 0; slot < 4; ++slot) {
      const int record = l.Record(team, slot);
      // If the percent sign made the cell unreadable and it counted as 0, the picks would start
      // with 2 and 3. The expected 1, 2, 3 therefore shows that 45.5 was read.
      if (team == 0 && slot == 0) sheet += OlderRow(l.Code(team), record, 900, {"45.5%", "45", "9", "0", "0"});
      else sheet += OlderRow(l.Code(team), record, 900, {"0", "0", "0", std::to_string(30 + slot), "60"});
    }
  l.Sheet(sheet);
  const ImportOutcome r = ImportPlayerPositions(l.s, l.paths, l.Ask(), NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_EQ(r.message, " 8 Players Updated!");
  EXPECT_EQ(l.asked, std::vector<std::string>{"Import Player Positions?"});
  const auto players = l.Players();
  // 45.5 before 45; the previous spot position 3 is taken by the 9, so the previous 5 and 4
  // fill nothing (all three fields are set).
  EXPECT_EQ(Positions(players[static_cast<std::size_t>(l.Record(0, 0) - 1)]), (std::array<int, 3>{1, 2, 3}));
  // 60 at center and 31 at power forward; the previous 3 fills the spot.
  EXPECT_EQ(Positions(players[static_cast<std::size_t>(l.Record(0, 1) - 1)]), (std::array<int, 3>{5, 4, 3}));
  // Every league team's depth chart is built again.
  for (int team = 0; team < 2; ++team) {
    // Adds up the depth chart entries of a team's four players. A sum above zero is enough to show
    // a rebuilt chart without fixing its exact layout.
    int entries = 0;
    for (int slot = 0; slot < 4; ++slot)
      for (std::uint8_t d : players[static_cast<std::size_t>(l.Record(team, slot) - 1)].DepthChart) entries += d;
    EXPECT_GT(entries, 0) << team;
  }
}

TEST(PlayerPositionsImport, StopsWriteNothing) {
  struct Case {
    const char* name;
    // Functions and not plain text, because team codes and record numbers are known only once the
    // league of that case has been built.
    std::function<std::string(SheetLeague&)> sheet;
    std::deque<bool> answers;
    std::function<std::string(SheetLeague&)> message;
  };
  const std::string name1 = "P1 N1";
  const Case cases[] = {
      {"no to the question", [](SheetLeague& l) { return kOlderHeader + OlderRow(l.Code(0), l.Record(0, 0), 9, {"90", "0", "0", "0", "0"}); },
       {false}, [](SheetLeague&) { return std::string(); }},
      {"a code of slot 201", [](SheetLeague& l) { return kOlderHeader + OlderRow("ZZT", l.Record(0, 0), 9, {"90", "0", "0", "0", "0"}); },
       {}, [](SheetLeague&) { return std::string("Missing ZZT"); }},
      // Two rows of one name and team go to the first player of that name; the second finds none.
      {"two rows for the first of two namesakes",
       [](SheetLeague& l) {
         return kOlderHeader + OlderRow(l.Code(0), l.Record(0, 0), 9, {"90", "0", "0", "0", "0"}) +
                OlderRow(l.Code(0), l.Record(0, 0), 9, {"0", "90", "0", "0", "0"});
       },
       {},
       [](SheetLeague& l) {
         const auto teams = ReadRecords<TeamRecord>(l.Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5);
         const TeamRecord& t = teams[static_cast<std::size_t>(l.league.teams[0] - 1)];
         return "NOT FOUND: " + FixedText(t.Abbreviation, 3) + " - P" + std::to_string(l.Record(0, 0)) + " N" +
                std::to_string(l.Record(0, 0));
       }},
  };
  for (const Case& c : cases) {
    SheetLeague l;
    {
      auto players = l.Players();
      // The second player of team 0 is the first one's namesake.
      PlayerRecord& twin = players[static_cast<std::size_t>(l.Record(0, 1) - 1)];
      twin.FirstName = players[static_cast<std::size_t>(l.Record(0, 0) - 1)].FirstName;
      twin.LastName = players[static_cast<std::size_t>(l.Record(0, 0) - 1)].LastName;
      twin.Stats[0].Minutes = 500;  // far from the rows' minutes: the looser test fails too
      SaveRecords(l.Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
      auto teams = ReadRecords<TeamRecord>(l.Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5);
      // Makes room for the whole team table, since the small league's file may have fewer records
      // than index 200 needs. That index is team number 201.
      teams.resize(720);
      teams[200].InLeague = 1;
      teams[200].Abbreviation = FixedText("ZZT", 3);
      teams[200].City = FixedText("Far", 20);
      SaveRecords(l.Path("ZOTEAMS"), TeamRecord::kFileLength, teams);
    }
    l.Open();
    // The game plan file is compared along with the players, so a stop must leave both untouched.
    const std::string before = test::LeagueFileBytes(l.league, "ZOPLAYER") + test::LeagueFileBytes(l.league, "ZOgameplan");
    l.Sheet(c.sheet(l));
    l.answers = c.answers;
    if (l.answers.empty()) l.answers = {true};
    const ImportOutcome r = ImportPlayerPositions(l.s, l.paths, l.Ask(), NoSync());
    EXPECT_FALSE(r.changed) << c.name;
    EXPECT_EQ(r.message, c.message(l)) << c.name;
    EXPECT_EQ(test::LeagueFileBytes(l.league, "ZOPLAYER") + test::LeagueFileBytes(l.league, "ZOgameplan"), before) << c.name;
  }
}

// ---- debut years, disqualifications and dunk ratings ----

TEST(DunkRating, WorkedExamplesAndLimits) {
  // Either input can raise the rating alone: a share of 0.15 without dunks gives 7, and 20 dunks
  // without a share give 9. Results stay between 0 and 10, so the negative share ends at 0 and the
  // 25 dunks at 10.
  struct Case {
    double share, dunks;
    int minutes, rating;
  };
  // 480 minutes: ten times 48, so the dunks a 48 minutes are a tenth of the dunks.
  const Case cases[] = {{0.03, 6, 480, 5},  {0.06, 14, 480, 7}, {0.09, 22, 480, 9}, {0.12, 30, 480, 10},
                        {0, 0, 480, 0},     {0.15, 0, 480, 7},  {0, 20, 480, 9},    {0, 25, 480, 10},  {0.15, 15, 480, 8},
                        {-0.5, 0, 480, 0},  {0.30, 24, 480, 9}};
  for (const Case& c : cases) EXPECT_EQ(DunkRating(c.share, c.dunks, c.minutes), c.rating) << c.share << " " << c.dunks;
}

// Changes the league's player file before it is opened.
void EditPlayers(SheetLeague& l, const std::function<void(std::vector<PlayerRecord>&)>& edit) {
  auto players = l.Players();
  edit(players);
  SaveRecords(l.Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
}
// Turns a record number counted from 1 into an element. The reference stays good only as long as
// the vector is not resized, and record 0 is not allowed.
PlayerRecord& At(std::vector<PlayerRecord>& players, int record) { return players[static_cast<std::size_t>(record - 1)]; }
// `kind` is the last part of the file name, joined to the season 2024. Writing the same kind again
// replaces the earlier sheet, which the tests use to run a second import on new content.
void WriteSheet(const fs::path& folder, const char* kind, const std::string& text) {
  std::ofstream(folder / StatisticsFileName(2024, kind), std::ios::binary) << text;
}

TEST(DebutYearImport, NamesThatGoOnDatesAndQuestions) {
  SheetLeague l;
  l.paths.ProgramFolder = test::FreshFolder("h-dev-program");
  const int a = l.Record(0, 0), b = l.Record(0, 1), missing = l.Record(0, 2);
  EditPlayers(l, [&](std::vector<PlayerRecord>& players) {
    // A year that no row contains, so a player who still has 1950 afterwards was not touched.
    for (PlayerRecord& p : players) p.DebutYear = 1950;
  });
  l.Open();
  std::string sheet = "Rk,Player,Debut\n";
  // The name cell goes on after the name with a star and an id, which must not prevent the match.
  // The next row gives a full date, of which the year 1999 is kept.
  sheet += "1,P" + std::to_string(a) + " N" + std::to_string(a) + "*\\id01,1996\n";
  sheet += "2,P" + std::to_string(b) + " N" + std::to_string(b) + ",1999-10-31\n";
  WriteSheet(l.paths.ProgramFolder, "PlayerDebuts.csv", sheet);
  const ImportOutcome r = ImportDebutYears(l.s, l.paths, l.Ask(), NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_EQ(r.message, "DONE!");
  const auto players = l.Players();
  EXPECT_EQ(players[static_cast<std::size_t>(a - 1)].DebutYear, 1996);
  EXPECT_EQ(players[static_cast<std::size_t>(b - 1)].DebutYear, 1999);
  EXPECT_EQ(players[static_cast<std::size_t>(missing - 1)].DebutYear, 1950);
  // Agreeing to the question means going on without this player: he keeps 1950 while the players
  // with rows are still written.
  const std::string asked = "X=" + std::to_string(missing) + "  Data(x) Not Found: P" + std::to_string(missing) + " N" +
                            std::to_string(missing) + "\nCorrect foreign accent marks OR add player to end of file!";
  EXPECT_NE(std::find(l.asked.begin(), l.asked.end(), asked), l.asked.end());

  // No at the first missing player: nothing written.
  const std::string before = test::LeagueFileBytes(l.league, "ZOPLAYER");
  l.asked.clear();
  // This import has no opening question, so the one No falls on the first player not found. The
  // sheet has only its header, and the run ends after a single question.
  l.answers = {false};
  WriteSheet(l.paths.ProgramFolder, "PlayerDebuts.csv", "Rk,Player,Debut\n");
  const ImportOutcome stop = ImportDebutYears(l.s, l.paths, l.Ask(), NoSync());
  EXPECT_FALSE(stop.changed);
  EXPECT_EQ(l.asked.size(), 1u);
  EXPECT_EQ(test::LeagueFileBytes(l.league, "ZOPLAYER"), before);
}

// Covers the ways a row finds its player: the exact name, a looser name on the same team, one row
// for two namesakes, and free agents through their total or their team rows.
TEST(DisqualificationImport, ExactLooseNamesakesAndFreeAgents) {
  SheetLeague l;
  const int exact = l.Record(0, 0), loose = l.Record(0, 1), twinA = l.Record(0, 2), twinB = l.Record(0, 3);
  const int agentTotal = l.Record(1, 0), agentRows = l.Record(1, 1), agentNone = l.Record(1, 2);
  EditPlayers(l, [&](std::vector<PlayerRecord>& players) {
    // No row or sum gives 9, so it marks a player whose count was not written.
    for (PlayerRecord& p : players) p.Stats[0].Disqualifications = 9;
    At(players, twinB).FirstName = At(players, twinA).FirstName;
    At(players, twinB).LastName = At(players, twinA).LastName;
    // Made free agents before the league is opened; the fourth player of team 1 stays on his team
    // for comparison.
    for (int r : {agentTotal, agentRows, agentNone}) At(players, r).TeamNumber = 999;
  });
  l.Open();
  const auto name = [](int r) { return "P" + std::to_string(r) + ",N" + std::to_string(r); };
  std::string sheet = "First,Last,Tm,DQ\n";
  sheet += name(exact) + "," + l.Code(0) + ",3\n";
  // The first name differs from the one in the file and shares only its initial. The last name and
  // the team agree, and that is enough for the looser match.
  sheet += "Pat,N" + std::to_string(loose) + "," + l.Code(0) + ",4\n";
  sheet += name(twinA) + "," + l.Code(0) + ",2\n";
  // Two team rows and a total row of 3 for one free agent. The total is used alone; adding up all
  // three would give 6. The free agent after him has no total row, so his team rows are added: 1 +
  // 1 = 2.
  sheet += name(agentTotal) + "," + l.Code(0) + ",1\n";
  sheet += name(agentTotal) + "," + l.Code(1) + ",2\n";
  sheet += name(agentTotal) + ",TOT,3\n";
  sheet += name(agentRows) + "," + l.Code(0) + ",1\n";
  sheet += name(agentRows) + "," + l.Code(1) + ",1\n";
  WriteSheet(l.paths.StatisticsFolder, "DQs.csv", sheet);
  const ImportOutcome r = ImportDisqualifications(l.s, l.paths, l.Ask(), NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  // Four is the number of players on team 0 who received a value, both namesakes included.
  EXPECT_EQ(r.message, "FoundCt: 4");
  const auto players = l.Players();
  const auto dq = [&](int record) { return players[static_cast<std::size_t>(record - 1)].Stats[0].Disqualifications; };
  EXPECT_EQ(dq(exact), 3);
  EXPECT_EQ(dq(loose), 4);
  EXPECT_EQ(dq(twinA), 2);
  EXPECT_EQ(dq(twinB), 2);
  EXPECT_EQ(dq(agentTotal), 3);  // his season-total row, not 1 + 2 + 3
  EXPECT_EQ(dq(agentRows), 2);
  // A free agent without a row is set to 0, while a player on a team without a row keeps his old
  // count, as the check after this one shows.
  EXPECT_EQ(dq(agentNone), 0);
  EXPECT_EQ(dq(l.Record(1, 3)), 9);  // no row: as he was
  // The free agents' team rows match no player on a team: each was asked about.
  const std::string asked = "Can't Find Player In Data: " + l.Code(1) + " --- P" + std::to_string(agentTotal) + " N" +
                            std::to_string(agentTotal);
  EXPECT_NE(std::find(l.asked.begin(), l.asked.end(), asked), l.asked.end());
  // Two team rows for each of two free agents. The total row is not asked about, and there is no
  // opening question.
  EXPECT_EQ(l.asked.size(), 4u);

  // No at a row matching nobody: nothing written.
  const std::string before = test::LeagueFileBytes(l.league, "ZOPLAYER");
  l.answers = {false};
  WriteSheet(l.paths.StatisticsFolder, "DQs.csv", "First,Last,Tm,DQ\nNo,Body," + l.Code(0) + ",1\n");
  EXPECT_FALSE(ImportDisqualifications(l.s, l.paths, l.Ask(), NoSync()).changed);
  EXPECT_EQ(test::LeagueFileBytes(l.league, "ZOPLAYER"), before);
}

TEST(DunkImport, OwnRowsFreeAgentsBadCodesAndDisqualificationsKept) {
  SheetLeague l;
  const int own = l.Record(0, 0), otherRow = l.Record(0, 1), noMinutes = l.Record(0, 2);
  const int agentTotal = l.Record(1, 0), agentOneTeam = l.Record(1, 1);
  EditPlayers(l, [&](std::vector<PlayerRecord>& players) {
    for (PlayerRecord& p : players) {
      // A rating of 1 marks an unchanged player, since the rows below would give 5, 9 or 10.
      p.DunkRating = 1;
      p.Stats[0].Minutes = 480;
      p.Stats[0].Disqualifications = 6;
    }
    // With no minutes there is no rate of dunks to work out, so his row must be passed over and
    // the old rating kept.
    At(players, noMinutes).Stats[0].Minutes = 0;
    for (int r : {agentTotal, agentOneTeam}) At(players, r).TeamNumber = 999;
  });
  l.Open();
  const auto name = [](int r) { return "P" + std::to_string(r) + ",N" + std::to_string(r); };
  std::string sheet = "First,Last,Tm,Share,Dunks\n";
  sheet += name(own) + "," + l.Code(0) + ",0.03,6\n";
  // His row carries the other team's code and must not be used, or he would be rated 10.
  sheet += name(otherRow) + "," + l.Code(1) + ",0.12,30\n";
  sheet += name(noMinutes) + "," + l.Code(0) + ",0.12,30\n";
  sheet += name(agentTotal) + "," + l.Code(0) + ",0.03,6\n";
  // The total row decides for a free agent: 0.09 and 22 dunks give 9, where his team row would
  // give 5. The free agent in the next row has no total, and his single team row changes nothing.
  sheet += name(agentTotal) + ",TOT,0.09,22\n";
  sheet += name(agentOneTeam) + "," + l.Code(1) + ",0.12,30\n";
  WriteSheet(l.paths.StatisticsFolder, "Dunks.csv", sheet);
  const ImportOutcome r = ImportDunkRatings(l.s, l.paths, NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_EQ(r.message, "Done!");
  const auto players = l.Players();
  const auto dunk = [&](int record) { return players[static_cast<std::size_t>(record - 1)].DunkRating; };
  EXPECT_EQ(dunk(own), 5);
  EXPECT_EQ(dunk(otherRow), 1);
  EXPECT_EQ(dunk(noMinutes), 1);
  EXPECT_EQ(dunk(agentTotal), 9);
  EXPECT_EQ(dunk(agentOneTeam), 1);
  // The import writes whole player records back, so the other fields, such as these counts, must
  // survive it.
  for (const PlayerRecord& p : players) EXPECT_EQ(p.Stats[0].Disqualifications, 6);

  const std::string before = test::LeagueFileBytes(l.league, "ZOPLAYER");
  // A code that belongs to no team ends the import with a message. This function takes no question
  // callback, so nobody can choose to go on.
  WriteSheet(l.paths.StatisticsFolder, "Dunks.csv", "First,Last,Tm,Share,Dunks\n" + name(own) + ",ZZZ,0.1,5\n");
  const ImportOutcome bad = ImportDunkRatings(l.s, l.paths, NoSync());
  EXPECT_FALSE(bad.changed);
  EXPECT_EQ(bad.message, "Bad Import Abbrev: ZZZ");
  EXPECT_EQ(test::LeagueFileBytes(l.league, "ZOPLAYER"), before);
}

// ---- uniform numbers and colleges ----

TEST(CollegeNames, ShortForms) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Covers the words around a name, cut-off forms such as "Univers" and "Chic", and text up to the
  // last "$", which is dropped: "a$b$ Duke" gives "Duke". Spaces at both ends go as well, and an
  // empty name stays empty.
  const Case cases[] = {
      {"Texas A&M University", "Texas A&M"},
      {"University of Kentucky", "Kentucky"},
      {"University of Texas at Austin", "Texas"},
      {"Ohio State Univers", "Ohio State"},
      {"xyz$ Duke", "Duke"},
      {"a$b$ Duke", "Duke"},
      {"College of the Holy Cross", "Holy Cross"},
      {"Colorado Northern Plains", "Colorado"},
      {"Loyola University of Chicago", "Loyola"},
      {"DePaul U", "DePaul"},
      {"Loyola of Chic", "Loyola"},
      {"  Gonzaga  ", "Gonzaga"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeCollege(c.in), c.out) << c.in;
}

// Numbers and colleges come from the season's sheet first. A player without a row, here `earlier`,
// is looked up in the player files of other seasons.
TEST(UniformsAndCollegesImport, SheetEarlierSeasonsAndStops) {
  SheetLeague l;
  l.paths.ProgramFolder = test::FreshFolder("h-dev-info");
  l.paths.SeasonsFolder = test::FreshFolder("h-dev-seasons");
  const int kept = l.Record(0, 0), none = l.Record(0, 1), teamless = l.Record(0, 2), earlier = l.Record(0, 3);
  EditPlayers(l, [&](std::vector<PlayerRecord>& players) {
    for (PlayerRecord& p : players) {
      // Two spaces stand for no number. Only such a blank is filled, which is why the player given
      // "23" keeps it although his row says 5.
      p.Uniform = "  ";
      p.School = FixedText("Old", 25);
      p.CollegeMarker = 0;
    }
    At(players, kept).Uniform = "23";
    At(players, none).School = FixedText("None", 25);
    At(players, teamless).TeamNumber = 0;
  });
  // The previous season knows the last player: his number, college and marker.
  l.Open();
  {
    const fs::path folder = l.paths.SeasonsFolder / ("ZO" + std::to_string(l.s.settings.EditionYear - 2));
    fs::create_directories(folder);
    PlayerRecord old;
    old.FirstName = FixedText("P" + std::to_string(earlier), 15);
    old.LastName = FixedText("N" + std::to_string(earlier), 20);
    old.Uniform = "07";
    // Blank on purpose: the earlier season's college replaces "Old" even when it is empty, and its
    // marker of 155 comes along with it.
    old.School = FixedText("", 25);
    old.CollegeMarker = 155;
    SaveRecords(folder / "ZOPLAYER", PlayerRecord::kFileLength, std::vector<PlayerRecord>{old});
  }
  const auto name = [](int r) { return "P" + std::to_string(r) + " N" + std::to_string(r); };
  std::string sheet = "Rk,No,Player,College\n";
  sheet += "1,5," + name(kept) + ",University of Kentucky\n";
  // The empty college cell clears the stored "None", while the number 12 is still taken from the
  // row.
  sheet += "2,12," + name(none) + ",\n";
  sheet += "3,9," + name(teamless) + ",Duke University\n";
  // The sheet is named after the edition year minus one, and the earlier season's folder above is
  // one year before that.
  std::ofstream(l.paths.ProgramFolder / ("ZO" + std::to_string(l.s.settings.EditionYear - 1) + "Info.csv"), std::ios::binary)
      << sheet;
  const ImportOutcome r = ImportUniformsAndColleges(l.s, l.paths, NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  // The projection season's folder is missing: passed over and named.
  EXPECT_TRUE(r.message.starts_with("DONE! 3\nNo season folder ")) << r.message;
  EXPECT_NE(r.message.find("Projection"), std::string::npos) << r.message;
  const auto players = l.Players();
  const auto at = [&](int record) -> const PlayerRecord& { return players[static_cast<std::size_t>(record - 1)]; };
  EXPECT_EQ(at(kept).Uniform, "23");
  EXPECT_EQ(Trim(at(kept).School), "Kentucky");
  EXPECT_EQ(at(none).Uniform, "12");
  EXPECT_EQ(Trim(at(none).School), "");
  EXPECT_EQ(at(teamless).Uniform, "  ");  // team 0: the row changes nothing
  EXPECT_EQ(Trim(at(teamless).School), "Old");
  EXPECT_EQ(at(earlier).Uniform, "07");
  EXPECT_EQ(Trim(at(earlier).School), "");
  EXPECT_EQ(at(earlier).CollegeMarker, 155);

  // A "?" in a name stops before anything is written.
  const std::string before = test::LeagueFileBytes(l.league, "ZOPLAYER");
  std::ofstream(l.paths.ProgramFolder / ("ZO" + std::to_string(l.s.settings.EditionYear - 1) + "Info.csv"), std::ios::binary)
      << "Rk,No,Player,College\n1,4,Jos? Smith,Duke\n";
  const ImportOutcome stop = ImportUniformsAndColleges(l.s, l.paths, NoSync());
  EXPECT_FALSE(stop.changed);
  EXPECT_EQ(stop.message, "Fix spreadsheet name:Jos? Smith");
  EXPECT_EQ(test::LeagueFileBytes(l.league, "ZOPLAYER"), before);
}

// ---- defensive win shares ----

TEST(DefenseBaseRatings, OutsideValueAndRatingInsideScore) {
  // The steps are uneven at the top: 0.6999 and 0.869 both give 6, 0.87 gives 7, and 8, 9 and 10
  // appear at 0.97, 0.99 and 1.0. Values near or below zero end at 1.
  struct Outside {
    double v;
    int rating;
  };
  const Outside outside[] = {{0.5, 5}, {0.46, 4}, {0.9, 7}, {0.8, 6}, {0.05, 1}, {1.0, 10}, {0.99, 9},
                             {0.97, 8}, {0.87, 7}, {0.869, 6}, {-1, 1}, {0.6999, 6}};
  for (const Outside& c : outside) EXPECT_EQ(OutsideDefenseBaseOf(c.v), c.rating) << c.v;
  struct Value {
    int games, minutes, force;
    double v;
  };
  // The position's own average of win shares: 0.5 before the adjustments.
  const Value values[] = {{10, 300, 2, 0.5}, {10, 200, 2, 0.46}, {10, 300, 6, 0.5}, {10, 300, 10, 0.48}, {10, 300, 3, 0.515}};
  for (const Value& c : values)
    EXPECT_NEAR(OutsideDefenseValue(3.0, 3.0, c.games, c.minutes, c.force), c.v, 1e-3) << c.minutes << " " << c.force;
  // Chains the two functions without a tolerance, so the computed 0.5 has to land on rating 5 in
  // spite of floating-point error.
  EXPECT_EQ(OutsideDefenseBaseOf(OutsideDefenseValue(3.0, 3.0, 10, 300, 2)), 5);
  EXPECT_EQ(OutsideDefenseBaseOf(OutsideDefenseValue(3.0, 3.0, 10, 200, 2)), 4);
  // At 100 minutes, 50 blocks bring no credit: the result is the same 5 that average blocking
  // gives at 82 inches. Height then takes off two points for each four inches. Over 999 minutes
  // the blocks count against the era, 40 giving 7 and none giving 3, but an era of 0 switches that
  // comparison off.
  struct Inside {
    int minutes, blocks;
    double era;
    int height, rating;
  };
  // An era of 4.85 blocks a team game: 0.02 a player-minute, 20 in 999 minutes.
  const Inside inside[] = {{100, 50, 4.85, 82, 5}, {100, 50, 4.85, 78, 3}, {100, 50, 4.85, 74, 1}, {999, 20, 4.85, 82, 5},
                           {999, 40, 4.85, 82, 7}, {999, 40, 0, 82, 5},    {999, 0, 4.85, 82, 3}, {999, 200, 4.85, 82, 10}};
  for (const Inside& c : inside)
    EXPECT_EQ(InsideDefenseBaseOf(c.minutes, c.blocks, c.era, c.height), c.rating) << c.minutes << " " << c.blocks << " " << c.height;
}

TEST(DefensiveWinSharesImport, RatingsMissingPlayersAndStops) {
  SheetLeague l;
  l.paths.ProgramFolder = test::FreshFolder("h-dev-dws");
  const int rated = l.Record(0, 0), unplaced = l.Record(1, 2), lostA = l.Record(1, 3), lostB = l.Record(1, 1);
  EditPlayers(l, [&](std::vector<PlayerRecord>& players) {
    int k = 0;
    for (int team = 0; team < 2; ++team)
      for (int slot = 0; slot < 4; ++slot) {
        PlayerRecord& p = At(players, l.Record(team, slot));
        // Gives the positions 1, 2, 3, 4 to team 0 and 5, 1, 2, 3 to team 1, so each position has
        // somebody. The other two positions are cleared below, leaving the primary one alone to
        // count.
        p.PrimaryPosition = static_cast<std::uint8_t>(k++ % 5 + 1);
        p.SecondaryPosition = 0;
        p.SpotPosition = 0;
        p.ForceTurnoverRating = 2;
        p.Stats[0].Games = 10;
        p.Stats[0].Minutes = 300;
        p.Stats[0].Blocks = 0;
        p.HeightFeet = 7;
        p.HeightInches = 0;
        // Cleared so that the bases checked later can only come from this import.
        p.OutsideDefenseBase = p.InsideDefenseBase = 0;
      }
    // Must come after the loop, which gives him position 2.
    At(players, unplaced).PrimaryPosition = 0;
  });
  l.Open();
  const auto name = [](int r) { return "P" + std::to_string(r) + ",N" + std::to_string(r); };
  std::string sheet = "First,Last,Tm,DWS\n";
  for (int team = 0; team < 2; ++team)
    for (int slot = 0; slot < 4; ++slot) {
      const int r = l.Record(team, slot);
      // All rows have the same 2.0 win shares, games and minutes, so a rated player equals the
      // average of his position and his value is the neutral 0.5.
      if (r != lostA && r != lostB) sheet += name(r) + "," + l.Code(team) + ",2.0\n";
    }
  // The positions of the two players without rows (1 and 3) and of the one without a position
  // (2) have other players with rows: every position has matched minutes.
  WriteSheet(l.paths.StatisticsFolder, "DefensiveWinShares.csv", sheet);
  const ImportOutcome r = ImportDefensiveWinShares(l.s, l.paths, l.Ask(), NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_TRUE(r.message.starts_with("DWS Averages:\n\n")) << r.message;
  // Six of the eight players have rows. The one without a position is among them, though he
  // receives no rating.
  EXPECT_TRUE(r.message.ends_with("\n\n 6 Players!")) << r.message;
  EXPECT_EQ(l.asked.front(), "Import Defensive Win Shares?");
  const auto players = l.Players();
  const PlayerRecord& p = players[static_cast<std::size_t>(rated - 1)];
  // His position's average (30 minutes a game, force-turnover 2): V 0.5, rating 5; 84 inches and
  // no blocks in 300 minutes: 50 - 20 = 30, rating 3.
  EXPECT_EQ(p.OutsideDefenseBase, 5);
  EXPECT_EQ(p.InsideDefenseBase, 3);
  EXPECT_GE(p.DefenseOutsideRating, 1);
  // 99 marks defense ratings that have been derived from the bases.
  EXPECT_EQ(p.DefenseRatingsMarker, 99);
  const PlayerRecord& u = players[static_cast<std::size_t>(unplaced - 1)];
  EXPECT_EQ(u.OutsideDefenseBase, 0);  // no primary position: written back unrated
  const auto teams = ReadRecords<TeamRecord>(l.Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5);
  const auto city = [&](int team) { return teams[static_cast<std::size_t>(l.league.teams[static_cast<std::size_t>(team)] - 1)].City; };
  // The list follows the slots of the team, so the player in slot 1 comes before the one in slot
  // 3. Lines end with a carriage return and a line feed, and the city is padded to 20 characters.
  const std::string expected = "P" + std::to_string(lostB) + " N" + std::to_string(lostB) + "  " + FixedText(city(1), 20) + "\r\n" +
                               "P" + std::to_string(lostA) + " N" + std::to_string(lostA) + "  " + FixedText(city(1), 20) + "\r\n";
  EXPECT_EQ(ReadWholeFile(l.paths.ProgramFolder / kMissingDefensePlayersFile), expected);

  // A position without matched minutes stops before anything is written; so does a No.
  for (bool noPosition : {true, false}) {
    // A new league for each pass, so neither stop can be hidden by what the other left behind.
    SheetLeague m;
    m.paths.ProgramFolder = test::FreshFolder("h-dev-dws-stop");
    m.Open();
    const std::string before = test::LeagueFileBytes(m.league, "ZOPLAYER");
    WriteSheet(m.paths.StatisticsFolder, "DefensiveWinShares.csv", "First,Last,Tm,DWS\n" + name(m.Record(0, 0)) + "," + m.Code(0) + ",1\n");
    // The No answers the opening question. In the other pass the script stays empty, so all
    // questions are agreed to and only the lack of minutes can stop the import.
    if (!noPosition) m.answers = {false};
    const ImportOutcome stop = ImportDefensiveWinShares(m.s, m.paths, m.Ask(), NoSync());
    EXPECT_FALSE(stop.changed);
    // Every player stands at center, power forward and small forward: no point guard minutes.
    EXPECT_EQ(stop.message, noPosition ? "No matched minutes at PG" : "") << stop.message;
    EXPECT_EQ(test::LeagueFileBytes(m.league, "ZOPLAYER"), before);
    // The list of missing players must not appear either, although nearly all players of this
    // league are without a row.
    EXPECT_FALSE(fs::exists(m.paths.ProgramFolder / kMissingDefensePlayersFile));
  }
}

}  // namespace
}  // namespace zo
