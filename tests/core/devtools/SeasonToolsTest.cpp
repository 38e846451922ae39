// The finished season's tools on small leagues written here: 82-game scaling, combined free
// agents, the check lists and the league-wide repairs (questions answered by a script).
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/Colleges.h"
#include "data/DailyRecord.h"
#include "data/LeagueTables.h"
#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "devtools/SeasonTools.h"
#include "season/SeasonRunner.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "teams/DefaultRatingsRun.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Every tool call below that writes a league gets these options: sync is off and the other fields
// keep their defaults.
CommitOptions NoSync() {
  CommitOptions o;
  o.sync = false;
  return o;
}

// A small league on disk with a session on it and a script for the questions the tools ask. A test
// reads records from the files, edits them, saves them, then calls Open and runs a tool. It reads
// the files again afterwards, so the checks see what the tool really wrote and not what the
// session holds in memory.
struct ToolLeague {
  test::TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  // This reference is bound to the object that session owns, so session has to stay declared above
  // it: members are initialised in order of declaration.
  Session& s = *session;
  // Answers for the coming questions, used from the front. An empty queue means Yes, so a test
  // fills it only when it wants a No.
  std::deque<bool> answers;
  std::vector<std::string> asked;

  // The season matters to some tests: the debut list compares with 2018, and the default ratings
  // test needs a year before turnovers were counted.
  explicit ToolLeague(int teams = 2, int perTeam = 4, int season = 2018)
      : league(test::BuildTestLeague({.teams = teams, .playersPerTeam = perTeam, .seasonYear = season})) {}
  // Edits to the files belong before this call. The assertion needs a function that returns void,
  // and when it fails it ends only Open, while the calling test runs on.
  void Open() {
    std::vector<std::string> notes;
    ASSERT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
  }
  fs::path Path(const char* name) const { return ResolveInFolder(league.folder, name); }
  // Each call reads the file afresh and returns a separate vector. Changing that vector does
  // nothing to the league until SavePlayers writes it back.
  std::vector<PlayerRecord> Players() const {
    return ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
  void SavePlayers(const std::vector<PlayerRecord>& p) const {
    SaveRecords(Path("ZOPLAYER"), PlayerRecord::kFileLength, p);
  }
  std::vector<TeamRecord> Teams() const {
    return ReadRecords<TeamRecord>(Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5);
  }
  void SaveTeams(const std::vector<TeamRecord>& t) const { SaveRecords(Path("ZOTEAMS"), TeamRecord::kFileLength, t); }
  // Player record number (1-based) of league team index `team`, roster slot index `slot`.
  int Record(int team, int slot) const {
    // Both arguments count from 0 but the result counts from 1. It therefore goes through At, or
    // has 1 taken off, before it indexes a vector from Players.
    return league.players[static_cast<std::size_t>(team)][static_cast<std::size_t>(slot)];
  }
  static PlayerRecord& At(std::vector<PlayerRecord>& p, int record) { return p[static_cast<std::size_t>(record - 1)]; }
  // The returned function holds a pointer to this league, so it must not outlive it. A question is
  // noted before it is answered, which lets a test check the wording and also that nothing was
  // asked at all.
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

// Stores both names at their field widths, 15 and 20. Tests that expect a stored name build it
// with FixedText at the same width.
void Name(PlayerRecord& p, const std::string& first, const std::string& last) {
  p.FirstName = FixedText(first, 15);
  p.LastName = FixedText(last, 20);
}

// ---- 82-game scaling ----

struct Base82League : ToolLeague {
  // Player record numbers, counted from 1, one for each case the scaling has to handle. The
  // constructor gives each its role.
  int traded66 = 0, traded82 = 0, alone = 0, huge = 0, agent = 0, lone = 0;
  // Team numbers, also counted from 1, named after the real games each team has played.
  int team66 = 0, team82 = 0;
  Base82League() {
    team66 = league.teams[0];
    team82 = league.teams[1];
    auto teams = Teams();
    // 50 wins and 16 losses make 66 games, so this team's factor is 82/66, about 1.242. The other
    // team's 41 and 41 already make 82, a factor of exactly 1.
    teams[static_cast<std::size_t>(team66 - 1)].RealWins = 50;
    teams[static_cast<std::size_t>(team66 - 1)].RealLosses = 16;
    teams[static_cast<std::size_t>(team82 - 1)].RealWins = 41;
    teams[static_cast<std::size_t>(team82 - 1)].RealLosses = 41;
    for (int t : {team66, team82}) {
      teams[static_cast<std::size_t>(t - 1)].RealRecordMarker = TeamRecord::kRealRecordDone;
      // The tool turns down a league in which games were played, so both teams start without a win
      // or a loss.
      teams[static_cast<std::size_t>(t - 1)].Wins = 0;
      teams[static_cast<std::size_t>(t - 1)].Losses = 0;
    }
    SaveTeams(teams);
    auto p = Players();
    // Distinct names for everybody first, so that the only namesakes are the ones made on purpose
    // below. Lines of one person are found by name, and a chance match would change the sums.
    for (std::size_t i = 0; i < p.size(); ++i) Name(p[i], "F" + std::to_string(i), "L" + std::to_string(i));
    traded66 = Record(0, 0);
    traded82 = Record(1, 0);
    alone = Record(0, 1);
    huge = Record(0, 2);
    agent = Record(1, 3);
    lone = Record(1, 2);
    Name(At(p, traded66), "Trade", "Player");
    Name(At(p, traded82), "Trade", "Player");
    At(p, traded82).Age = At(p, traded66).Age;
    // These five figures are picked to show rounding both up and down once they are multiplied by
    // 82/66.
    StatLine& a = At(p, alone).Stats[0];
    a.Games = 66;
    a.GamesStarted = 60;
    a.Minutes = 1000;
    a.Turnovers = 33;
    a.Technicals = 3;
    At(p, traded66).Stats[0].Minutes = 700;
    At(p, traded66).Stats[0].Games = 40;
    At(p, traded82).Stats[0].Minutes = 300;
    // 30000 x 82/66 is about 37273, more than a signed 16-bit field can hold, so this line tests
    // the upper limit.
    At(p, huge).Stats[0].Minutes = 30000;
    // A free agent whose team records are the two traded lines (same name and height).
    Name(At(p, agent), "Trade", "Player");
    At(p, agent).TeamNumber = 999;
    // All three records get the same height, 6 feet 7, because a shared name alone is not meant to
    // carry the match.
    At(p, agent).HeightFeet = At(p, traded66).HeightFeet = At(p, traded82).HeightFeet = 6;
    At(p, agent).HeightInches = At(p, traded66).HeightInches = At(p, traded82).HeightInches = 7;
    // A figure unlike any sum of the team lines, so that it shows if the tool adds to it or leaves
    // it in place.
    At(p, agent).Stats[0].Minutes = 5;
    // A free agent with no team records.
    Name(At(p, lone), "Nobody", "Here");
    At(p, lone).TeamNumber = 999;
    // With nothing to sum for him, these 77 minutes must survive. A tool that cleared free agents
    // first would lose them.
    At(p, lone).Stats[0].Minutes = 77;
    SavePlayers(p);
  }
};

// Runs the tool once with a Yes and checks every kind of line that Base82League prepares, then the
// teams' real records.
TEST(Base82Stats, ScalesLinesRecordsAndFreeAgents) {
  Base82League l;
  const auto before = l.Players();
  l.Open();
  // The record is encoded after Open, so any difference found later comes from the tool and not
  // from opening the league. The string copies the bytes while the temporary buffer from
  // EncodeRecords still exists.
  const std::string loneBytes = [&] {
    auto all = l.Players();
    return std::string(reinterpret_cast<const char*>(EncodeRecords(std::vector<PlayerRecord>{ToolLeague::At(all, l.lone)},
                                                                   PlayerRecord::kFileLength)
                                                         .data()),
                       PlayerRecord::kFileLength);
  }();
  const ImportOutcome r = Base82Stats(l.s, l.Ask(), NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_EQ(r.message, "DONE 82 CREATE COMBOS + RESET SALARY!");
  ASSERT_EQ(l.asked, std::vector<std::string>{"Base 82 Tool?"});
  auto p = l.Players();
  // Alone on the 66-game team: 82/66.
  const StatLine& a = ToolLeague::At(p, l.alone).Stats[0];
  // With the factor 82/66: 66 games give exactly 82, 1000 minutes give 1242.4 and so 1242, 33
  // turnovers give exactly 41, and 3 technicals give 3.7 and so 4.
  EXPECT_EQ(a.Games, 82);
  EXPECT_EQ(a.GamesStarted, 75);  // 74.5 -> 75
  EXPECT_EQ(a.Minutes, 1242);
  EXPECT_EQ(a.Turnovers, 41);
  EXPECT_EQ(a.Technicals, 4);
  // Traded between the 66- and the 82-game team: the smaller factor, 82/82.
  EXPECT_EQ(ToolLeague::At(p, l.traded66).Stats[0].Minutes, 700);
  // With the 66-game team's own factor the 40 games would have become 50, so an unchanged 40 shows
  // that the smaller factor was used for both lines.
  EXPECT_EQ(ToolLeague::At(p, l.traded66).Stats[0].Games, 40);
  EXPECT_EQ(ToolLeague::At(p, l.traded82).Stats[0].Minutes, 300);
  // Held at the field's limit.
  EXPECT_EQ(ToolLeague::At(p, l.huge).Stats[0].Minutes, 32767);
  // The free agent: his two team lines summed (his own 5 minutes replaced).
  EXPECT_EQ(ToolLeague::At(p, l.agent).Stats[0].Minutes, 1000);
  // The sum is taken from the lines as they stand after scaling, read from the same file as the
  // free agent.
  EXPECT_EQ(ToolLeague::At(p, l.agent).Stats[0].Games,
            ToolLeague::At(p, l.traded66).Stats[0].Games + ToolLeague::At(p, l.traded82).Stats[0].Games);
  // Without team records: byte for byte as before.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(
                            EncodeRecords(std::vector<PlayerRecord>{ToolLeague::At(p, l.lone)}, PlayerRecord::kFileLength)
                                .data()),
                        PlayerRecord::kFileLength),
            loneBytes);
  const auto teams = l.Teams();
  // Wins and losses are scaled and rounded separately: 50 x 82/66 is 62.1 and 16 x 82/66 is 19.9,
  // so 62 and 20, which again add up to 82.
  EXPECT_EQ(teams[static_cast<std::size_t>(l.team66 - 1)].RealWins, 62);
  EXPECT_EQ(teams[static_cast<std::size_t>(l.team66 - 1)].RealLosses, 20);
  EXPECT_EQ(teams[static_cast<std::size_t>(l.team82 - 1)].RealWins, 41);
  EXPECT_EQ(teams[static_cast<std::size_t>(l.team82 - 1)].RealLosses, 41);
  // Scaling changes records in place and neither adds nor removes one.
  EXPECT_EQ(before.size(), p.size());
}

// Three separate leagues: one refused because games were played, one where the answer is No, and
// one with a team that has no real games to scale by.
TEST(Base82Stats, RefusedAfterPlayNoAnswerAndTeamWithoutGames) {
  {
    Base82League l;
    auto teams = l.Teams();
    // A single loss is enough for the refusal. It comes before the question, which is why asked
    // must still be empty below.
    teams[0].Losses = 1;
    l.SaveTeams(teams);
    l.Open();
    const std::string players = test::LeagueFileBytes(l.league, "ZOPLAYER");
    const ImportOutcome r = Base82Stats(l.s, l.Ask(), NoSync());
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.message, "Already Done!");
    EXPECT_TRUE(l.asked.empty());
    EXPECT_TRUE(test::LeagueFileBytes(l.league, "ZOPLAYER") == players);
  }
  {
    Base82League l;
    l.Open();
    // The one question gets a No, after which both files must be the same to the byte.
    l.answers = {false};
    const std::string players = test::LeagueFileBytes(l.league, "ZOPLAYER");
    const std::string teams = test::LeagueFileBytes(l.league, "ZOTEAMS");
    EXPECT_FALSE(Base82Stats(l.s, l.Ask(), NoSync()).changed);
    EXPECT_TRUE(test::LeagueFileBytes(l.league, "ZOPLAYER") == players);
    EXPECT_TRUE(test::LeagueFileBytes(l.league, "ZOTEAMS") == teams);
  }
  {
    Base82League l;
    auto teams = l.Teams();
    // The reference stays valid down to the message check because the vector is not resized. It
    // supplies the city name that the tool should report.
    TeamRecord& none = teams[static_cast<std::size_t>(l.team66 - 1)];
    // No games means no divisor for 82/games. The tool has to skip this team and name it in the
    // message, yet still count the run as a change.
    none.RealWins = none.RealLosses = 0;
    l.SaveTeams(teams);
    l.Open();
    const ImportOutcome r = Base82Stats(l.s, l.Ask(), NoSync());
    ASSERT_TRUE(r.changed);
    EXPECT_NE(r.message.find("No real games, not scaled:\n" + Trim(none.City)), std::string::npos) << r.message;
    auto p = l.Players();
    // 1000 minutes stay 1000, where a 66-game record would have made them 1242.
    EXPECT_EQ(ToolLeague::At(p, l.alone).Stats[0].Minutes, 1000);
    // The traded line on the team without games has no factor; the other is scaled alone.
    EXPECT_EQ(ToolLeague::At(p, l.traded82).Stats[0].Minutes, 300);
    const auto after = l.Teams();
    EXPECT_EQ(after[static_cast<std::size_t>(l.team66 - 1)].RealWins, 0);
    EXPECT_EQ(after[static_cast<std::size_t>(l.team66 - 1)].RealLosses, 0);
  }
}

// ---- combined free agents ----

TEST(ComboPlayers, PositionPicks) {
  // Minutes at positions 1 to 5, and the three positions expected from them, in order.
  struct Case {
    std::array<double, 5> minutes;
    PositionPicks picks;
  };
  // The picks run from most minutes to fewest, and a place without minutes is 0. With 800 at
  // position 2 and 870 at position 3 the result is 3, 2, 0. Equal minutes go to the lower position
  // first, and even 0.1 of a minute counts.
  const Case cases[] = {
      {{0, 800, 870, 0, 0}, {3, 2, 0}},
      {{0, 0, 0, 0, 0}, {0, 0, 0}},
      {{5, 5, 5, 5, 5}, {1, 2, 3}},
      {{1, 2, 3, 4, 5}, {5, 4, 3}},
      {{0, 0, 0, 0, 0.1}, {5, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PickComboPositions(c.minutes), c.picks) << c.minutes[0] << " " << c.minutes[1] << " " << c.minutes[2];
}

// One player with lines on two teams must become one new free agent at the end of the file, with
// summed statistics and ratings weighted by minutes.
TEST(ComboPlayers, TwoTeamsGiveOneRatedFreeAgent) {
  ToolLeague l(24, 2);
  // League teams 5 and 12 are team slots 5 and 12.
  const int on5 = l.Record(4, 0), on12 = l.Record(11, 0), heavier = l.Record(6, 0), oldAgent = l.Record(7, 1);
  ASSERT_EQ(l.league.teams[4], 5);
  ASSERT_EQ(l.league.teams[11], 12);
  {
    auto p = l.Players();
    for (std::size_t i = 0; i < p.size(); ++i) Name(p[i], "F" + std::to_string(i), "L" + std::to_string(i));
    for (int r : {on5, on12, heavier}) {
      Name(ToolLeague::At(p, r), "Combo", "Guy");
      ToolLeague::At(p, r).Age = 27;
      ToolLeague::At(p, r).Weight = 210;
    }
    // One pound more is the only thing that sets this namesake apart, so it tests that weight is
    // part of deciding who is the same player.
    ToolLeague::At(p, heavier).Weight = 211;
    PlayerRecord& a = ToolLeague::At(p, on5);
    a.Stats[0].Games = 30;
    a.Stats[0].Minutes = 1000;
    a.Stats[0].Turnovers = 50;
    a.Stats[0].Assists = 100;
    a.PrimaryPosition = 2;
    a.SecondaryPosition = 3;
    a.SpotPosition = 0;
    a.OffenseRating = 10;
    a.RealInsidePct = 50;
    PlayerRecord& b = ToolLeague::At(p, on12);
    b.Stats[0].Games = 40;
    b.Stats[0].Minutes = 900;
    b.Stats[0].Turnovers = 60;
    b.Stats[0].Assists = 11;
    b.PrimaryPosition = 3;
    b.SecondaryPosition = 0;
    b.SpotPosition = 0;
    b.OffenseRating = 1;
    b.RealInsidePct = 60;
    // The heavier namesake, on a third team, is not his; but the ratings step matches by
    // name and age, so give him no minutes to keep the weights plain.
    ToolLeague::At(p, heavier).Stats[0].Minutes = 0;
    // A free agent from before the run, to see what becomes of him when new ones are made.
    ToolLeague::At(p, oldAgent).TeamNumber = 999;
    l.SavePlayers(p);
  }
  l.Open();
  const std::size_t count = l.Players().size();
  // Sizes are noted before the run, because the tool should add one player record and also make
  // the daily file grow.
  const auto dailyBefore = fs::file_size(ResolveInFolder(l.league.folder, kDailyFile));
  // Counts calls of the second callback, which asks about players without team records. Both lines
  // are found here, so it must stay 0.
  int missing = 0;
  const ImportOutcome r =
      CreateComboPlayersTool(l.s, l.Ask(), [&](const std::string&) { ++missing; return true; }, NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_EQ(r.message, "DONE!");
  EXPECT_EQ(l.asked, std::vector<std::string>{"Create FREE AGENTS?"});
  EXPECT_EQ(missing, 0);
  const auto p = l.Players();
  ASSERT_EQ(p.size(), count + 1);
  const PlayerRecord& c = p.back();
  // Record numbers count from 1, so the appended record's number equals the new size of the file.
  EXPECT_EQ(c.RecordNumber, static_cast<int>(count + 1));
  EXPECT_EQ(c.TeamNumber, 999);
  EXPECT_EQ(c.OriginalTeam, "   ");
  // Games, assists and minutes are sums: 30 + 40, 100 + 11 and 1000 + 900. Turnovers are expected
  // at 50, the figure of the team 5 line.
  EXPECT_EQ(c.Stats[0].Games, 70);
  EXPECT_EQ(c.Stats[0].Assists, 111);
  EXPECT_EQ(c.Stats[0].Turnovers, 50);
  EXPECT_EQ(c.Stats[0].Minutes, 1900);
  // Position 3 comes first although the longer line has 2 as its primary position, because both
  // lines list position 3 and only one lists 2.
  EXPECT_EQ((std::array<int, 3>{c.PrimaryPosition, c.SecondaryPosition, c.SpotPosition}), (std::array<int, 3>{3, 2, 0}));
  EXPECT_EQ(c.OffenseRating, 6);   // (10 x 1000 + 1 x 900) / 1900 = 5.7
  EXPECT_EQ(c.RealInsidePct, 50);  // 54.7 to the nearest ten below .5 of a ten
  EXPECT_EQ(c.DefenseRatingsMarker, 99);
  // The earlier free agent keeps his record but goes from team 999 to team 0. The team lines that
  // were combined keep their teams.
  EXPECT_EQ(p[static_cast<std::size_t>(oldAgent - 1)].TeamNumber, 0);
  EXPECT_EQ(p[static_cast<std::size_t>(on5 - 1)].TeamNumber, 5);
  // Its daily record is there too.
  EXPECT_GT(fs::file_size(ResolveInFolder(l.league.folder, kDailyFile)), dailyBefore);
}

// Calls the rating step directly on league data in memory, with no files or session. A No to the
// missing question stops the run, but ratings already given stay.
TEST(ComboPlayers, MissingQuestionNoKeepsThoseDone) {
  LeagueFiles l;
  l.teams.assign(721, TeamRecord{});
  // In these vectors the index is the number itself: teams[3] is team 3, and players[1] is record
  // 1. Entry 0 of players is left blank, unlike the vectors read from the files above, where
  // record 1 sits at index 0.
  l.teams[3].InLeague = 1;
  l.players.resize(5);
  // Everyone made here shares the last name and the age of 30, so the first name alone decides who
  // belongs together.
  auto make = [&](int k, const char* first, int team, int minutes, int offense) {
    PlayerRecord& p = l.players[static_cast<std::size_t>(k)];
    Name(p, first, "X");
    p.RecordNumber = static_cast<std::int16_t>(k);
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.Age = 30;
    p.Stats[0].Minutes = static_cast<std::int16_t>(minutes);
    p.OffenseRating = static_cast<std::uint8_t>(offense);
    p.PrimaryPosition = 4;
  };
  // Records 1 and 2 are the same man as free agent and on team 3. Lost has no team line and
  // triggers the question. After stands behind him to show whether the run went on.
  make(1, "Rated", 999, 0, 0);
  make(2, "Rated", 3, 500, 8);
  make(3, "Lost", 999, 0, 0);
  make(4, "After", 999, 0, 0);
  l.players[4].PrimaryPosition = 2;
  std::vector<std::string> asked;
  const bool finished = GenerateComboPlayerRatings(l, [&](const std::string& text) {
    asked.push_back(text);
    return false;
  });
  EXPECT_FALSE(finished);
  ASSERT_EQ(asked, std::vector<std::string>{"Missing:" + FixedText("Lost", 15) + FixedText("X", 20)});
  // He was handled before the question. His single team line has all the weight, so its 8 is taken
  // over as it is.
  EXPECT_EQ(l.players[1].OffenseRating, 8);
  EXPECT_EQ(l.players[1].PrimaryPosition, 4);
  EXPECT_EQ(l.players[3].PrimaryPosition, 4);  // not written: its positions stay
  EXPECT_EQ(l.players[4].PrimaryPosition, 2);
  // Rookies mode: no question, the others still rated.
  asked.clear();
  l.players[4].TeamNumber = 0;
  // Record 4 moves onto team 3, which leaves Rated and Lost as the free agents. Lost still has no
  // team line, so a question would have been possible.
  make(4, "After", 3, 100, 2);
  // Cleared so that the 8 checked below must come from this second run.
  l.players[1].OffenseRating = 0;
  EXPECT_TRUE(GenerateComboPlayerRatings(l, [&](const std::string& t) { asked.push_back(t); return true; }, true));
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(l.players[1].OffenseRating, 8);
}

// Unlike the tool that creates free agents, this one rates the existing ones in place: the record
// count and team 999 must stay as they were.
TEST(ComboPlayers, RatingsToolKeepsFreeAgents) {
  ToolLeague l(2, 3);
  const int agent = l.Record(0, 0), team = l.Record(1, 0);
  {
    auto p = l.Players();
    for (std::size_t i = 0; i < p.size(); ++i) Name(p[i], "F" + std::to_string(i), "L" + std::to_string(i));
    Name(ToolLeague::At(p, agent), "Free", "Agent");
    Name(ToolLeague::At(p, team), "Free", "Agent");
    ToolLeague::At(p, agent).TeamNumber = 999;
    ToolLeague::At(p, agent).Age = ToolLeague::At(p, team).Age;
    // Without minutes this line would have no weight. As the only line it passes on its 7
    // unchanged, replacing the agent's own 1.
    ToolLeague::At(p, team).Stats[0].Minutes = 100;
    ToolLeague::At(p, team).PassingRating = 7;
    ToolLeague::At(p, agent).PassingRating = 1;
    l.SavePlayers(p);
  }
  l.Open();
  const std::size_t count = l.Players().size();
  EXPECT_EQ(ComboPlayerRatingsTool(l.s, [](const std::string&) { return true; }, NoSync()).message, "DONE!");
  const auto p = l.Players();
  EXPECT_EQ(p.size(), count);
  EXPECT_EQ(p[static_cast<std::size_t>(agent - 1)].TeamNumber, 999);
  EXPECT_EQ(p[static_cast<std::size_t>(agent - 1)].PassingRating, 7);
}

// ---- check lists ----

TEST(CheckLists, IncompleteTeamsCollegesAndDebuts) {
  // One league of three teams serves three lists, each with its own gaps planted below.
  ToolLeague l(3, 3);
  const int complete = l.league.teams[0], twice = l.league.teams[1], positions = l.league.teams[2];
  {
    auto p = l.Players();
    auto teams = l.Teams();
    for (std::size_t i = 0; i < p.size(); ++i) {
      // Names carry the record number, i + 1, so the expected lines further down can be built from
      // Record alone.
      Name(p[i], "First" + std::to_string(i + 1), "Last" + std::to_string(i + 1));
      p[i].HeightFeet = 6;
      p[i].PrimaryPosition = 1;
      p[i].DebutYear = 2010;
    }
    // Two players without a height on one team: the team must still be listed only once.
    ToolLeague::At(p, l.Record(1, 0)).HeightFeet = 0;
    ToolLeague::At(p, l.Record(1, 2)).HeightFeet = 0;
    ToolLeague::At(p, l.Record(2, 1)).PrimaryPosition = 0;
    // No debut year, and further down one equal to the season 2018: both count as debuts, while
    // 2010 does not. The first is on the complete team, so a missing debut year must not put a
    // team on the list of incomplete ones.
    ToolLeague::At(p, l.Record(0, 1)).DebutYear = 0;
    ToolLeague::At(p, l.Record(2, 2)).DebutYear = 2018;
    l.SavePlayers(p);
    teams[static_cast<std::size_t>(twice - 1)].City = FixedText("Twice", 20);
    teams[static_cast<std::size_t>(positions - 1)].City = FixedText("Positions", 20);
    teams[static_cast<std::size_t>(complete - 1)].City = FixedText("Complete", 20);
    l.SaveTeams(teams);
  }
  l.Open();
  const TextReport incomplete = MissingPositionsOrHeightsList(l.s);
  EXPECT_EQ(incomplete.kind, "DATA");
  EXPECT_EQ(incomplete.lines, (std::vector<std::string>{FixedText("Twice", 20), FixedText("Positions", 20)}));

  // The colleges list knows all but two players; one of them in other capitals.
  l.s.colleges = CollegeList{};
  l.s.colleges.Loaded = true;
  std::vector<std::string> expected;
  for (std::size_t team = 0; team < 3; ++team)
    for (std::size_t slot = 0; slot < 3; ++slot) {
      const int r = l.Record(static_cast<int>(team), static_cast<int>(slot));
      std::string key = "First" + std::to_string(r) + " Last" + std::to_string(r);
      // The only player without an entry, and so the only line expected.
      if (team == 1 && slot == 1) {
        expected.push_back(key + ",Year, null, none");
        continue;
      }
      // Still has to be found, which shows that the lookup ignores case.
      if (team == 2 && slot == 0) key = UCase(key);
      l.s.colleges.Entries.push_back({key, "2010", "", "NULL"});
    }
  // The list keeps its count apart from the entries, so the two must be brought into step by hand.
  l.s.colleges.CollegeCount = static_cast<int>(l.s.colleges.Entries.size());
  const TextReport colleges = MissingCollegeList(l.s);
  EXPECT_EQ(colleges.kind, "DATA");
  EXPECT_EQ(colleges.lines, expected);

  // Starts at a value the tool cannot return as a count, so the check for 2 proves that it was
  // set.
  int count = -1;
  const TextReport debuts = DebutPlayersList(l.s, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(debuts.kind, "");
  const int zero = l.Record(0, 1), same = l.Record(2, 2);
  // Both lines show the season, 2018, even for the player whose stored year is 0. They follow the
  // order of the teams.
  EXPECT_EQ(debuts.lines, (std::vector<std::string>{
                              "First" + std::to_string(zero) + " Last" + std::to_string(zero) + ",2018, null,",
                              "First" + std::to_string(same) + " Last" + std::to_string(same) + ",2018, null,"}));
}

// ---- league repairs ----

TEST(LeagueRepairs, SeasonYearSchoolsAndDepthCharts) {
  // Six players a team, so that five positions can be filled and the depth chart values can be
  // told from the filler.
  ToolLeague l(2, 6);
  {
    auto p = l.Players();
    for (PlayerRecord& r : p) {
      r.School = FixedText("Somewhere U", 25);
      // 9 is above the highest value allowed below, 6, so an entry the rebuild missed would fail
      // the check.
      r.DepthChart = {9, 9, 9, 9, 9};
    }
    l.SavePlayers(p);
  }
  l.Open();
  // This tool takes no question function, so it runs at once.
  ASSERT_EQ(SetSeasonYear2022(l.s, NoSync()).message, "DONE!");
  for (int t : l.league.teams) EXPECT_EQ(l.Teams()[static_cast<std::size_t>(t - 1)].SeasonYear, 2022) << t;
  for (const auto& roster : l.league.players)
    for (int r : roster) EXPECT_EQ(l.Players()[static_cast<std::size_t>(r - 1)].SeasonYear, 2022) << r;

  // A No changes nothing.
  const std::string before = test::LeagueFileBytes(l.league, "ZOPLAYER");
  // One No for each of the two tools. The queue is then empty, and the same calls further down get
  // a Yes.
  l.answers = {false, false};
  EXPECT_FALSE(ClearSchools(l.s, l.Ask(), NoSync()).changed);
  EXPECT_FALSE(RebuildDepthCharts(l.s, l.Ask(), NoSync()).changed);
  EXPECT_EQ(l.asked, (std::vector<std::string>{"Delete Colleges? Are You Sure", "Generate Depth Charts"}));
  EXPECT_TRUE(test::LeagueFileBytes(l.league, "ZOPLAYER") == before);

  EXPECT_EQ(ClearSchools(l.s, l.Ask(), NoSync()).message, "DONE!");
  for (const auto& roster : l.league.players)
    for (int r : roster) EXPECT_EQ(Trim(l.Players()[static_cast<std::size_t>(r - 1)].School), "") << r;

  EXPECT_EQ(RebuildDepthCharts(l.s, l.Ask(), NoSync()).message, "Depth Charts DONE!");
  const auto p = l.Players();
  for (const auto& roster : l.league.players) {
    for (int position = 0; position < 5; ++position) {
      // At each position exactly one player of a roster may hold the top value, 6. The rest must
      // be lower, which the limit check and this count establish together.
      int starters = 0;
      for (int r : roster) {
        const int v = p[static_cast<std::size_t>(r - 1)].DepthChart[static_cast<std::size_t>(position)];
        EXPECT_LE(v, 6) << r;
        starters += v == 6;
      }
      EXPECT_EQ(starters, 1) << position;
    }
  }
}

TEST(LeagueRepairs, DefaultRatingsTicksTwelveAndKeepsTurnovers) {
  // The same league rated by the ratings window's own run with the boxes the tool ticks (a
  // season before turnovers were counted, so that the turnovers box shows).
  auto reference = [](bool turnovers) {
    ToolLeague l(2, 4, 1970);
    l.Open();
    DefaultRatingChoices c;
    c.Scoring = c.RealInsidePct = c.Shooting = c.Passing = c.Rebounding = c.Defense = true;
    c.AllSeason = c.Durability = c.Sportsmanship = c.Salary = c.Clutch = c.Dunk = true;
    c.Turnovers = turnovers;
    AllTeamsRatingRun run(l.s, c);
    // Next does one step of the run and returns false at the end. Only then does Problem tell
    // whether it went through.
    while (run.Next()) {
    }
    EXPECT_TRUE(run.Problem().empty());
    return test::LeagueFileBytes(l.league, "ZOPLAYER");
  };
  const std::string withTurnovers = reference(true), without = reference(false);
  // If the turnovers box made no difference, the comparisons below could not tell which choice the
  // tool had used.
  ASSERT_TRUE(withTurnovers != without);
  for (bool turnovers : {true, false}) {
    ToolLeague l(2, 4, 1970);
    l.Open();
    const std::string before = test::LeagueFileBytes(l.league, "ZOPLAYER");
    // The other boxes are left unticked on purpose. The tool must tick the twelve itself and take
    // over only the turnovers choice.
    DefaultRatingChoices left;  // as the ratings window left them: only turnovers maybe
    left.Turnovers = turnovers;
    const ImportOutcome r = DefaultRatingsAllTeams(l.s, left, NoSync());
    EXPECT_EQ(r.message, "Ratings Defaulted!");
    EXPECT_TRUE(test::LeagueFileBytes(l.league, "ZOPLAYER") != before);
    EXPECT_TRUE(test::LeagueFileBytes(l.league, "ZOPLAYER") == (turnovers ? withTurnovers : without)) << turnovers;
  }
}

// Copies by place in the file: record 1 goes to record 1 whatever the names are. Two source
// records against three target records show what happens to the one without a partner.
TEST(LeagueRepairs, CopyBiosBetweenSeasonFolders) {
  const fs::path source = test::FreshFolder("h-tools-source"), target = test::FreshFolder("h-tools-target");
  std::vector<PlayerRecord> from(2), to(3);
  for (std::size_t i = 0; i < from.size(); ++i) {
    Name(from[i], "New" + std::to_string(i), "Bio" + std::to_string(i));
    from[i].ShortName = FixedText("Short" + std::to_string(i), 15);
    from[i].Uniform = "1" + std::to_string(i);
    from[i].School = FixedText("School" + std::to_string(i), 25);
    from[i].DebutYear = static_cast<std::int16_t>(2000 + i);
    // Differs from the target's 200 and 201, so a weight copied by mistake would be noticed.
    from[i].Weight = 100;
  }
  for (std::size_t i = 0; i < to.size(); ++i) {
    Name(to[i], "Old" + std::to_string(i), "Name" + std::to_string(i));
    to[i].Weight = static_cast<std::int16_t>(200 + i);
    to[i].DebutYear = 1990;
  }
  SaveRecords(source / "ZOPLAYER", PlayerRecord::kFileLength, from);
  SaveRecords(target / "ZOPLAYER", PlayerRecord::kFileLength, to);
  const ImportOutcome r = CopyBios(source, target, NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  const auto after = ReadRecords<PlayerRecord>(target / "ZOPLAYER", PlayerRecord::kFileLength, 0.5);
  ASSERT_EQ(after.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(after[i].FirstName, from[i].FirstName);
    EXPECT_EQ(after[i].LastName, from[i].LastName);
    EXPECT_EQ(after[i].ShortName, from[i].ShortName);
    EXPECT_EQ(after[i].Uniform, from[i].Uniform);
    EXPECT_EQ(after[i].School, from[i].School);
    EXPECT_EQ(after[i].DebutYear, from[i].DebutYear);
    EXPECT_EQ(after[i].Weight, to[i].Weight);  // the rest of the target stays
  }
  // The third target record has no counterpart in the source and keeps its old name and debut
  // year.
  EXPECT_EQ(after[2].FirstName, FixedText("Old2", 15));
  EXPECT_EQ(after[2].DebutYear, 1990);
  // A source folder that was never made must give an outcome without a change.
  EXPECT_FALSE(CopyBios(source / "none", target, NoSync()).changed);
}

}  // namespace
}  // namespace zo
