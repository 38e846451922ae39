// The draft without its window: the order, eligibility, the computer's valuation and pick,
// signing, and the round-by-round loop over a test league with free agents added.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/CommitCaches.h"
#include "data/DraftLog.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "league/DraftEligibility.h"
#include "league/DraftOrder.h"
#include "league/DraftPick.h"
#include "league/DraftSession.h"
#include "league/DraftState.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "data/RandomBlocks.h"
#include "support/RecordingRandom.h"
#include "support/ScriptedRandom.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;
using test::ScriptedRandom;

// ---- order and eligibility, in memory ----

TEST(DraftOrder, LoopFillsEvenRoundsBackwardsAndKeepsMadePicks) {
  League league;
  league.DraftSettings.Rounds = 4;
  league.DraftSettings.DraftStyle = kLoopDraftStyle;
  league.DraftRegister[4].Players[6] = 77;  // made already (with no team)
  ASSERT_TRUE(EnterDraftTeam(league, 1, 3, 12, 8, true));
  for (int r = 1; r <= 4; ++r) {
    const int pick = r % 2 == 0 ? 6 : 3;
    EXPECT_EQ(league.DraftRegister[static_cast<std::size_t>(r)].Teams[static_cast<std::size_t>(pick)], r == 4 ? 0 : 12) << r;
  }
  EXPECT_EQ(league.DraftRegister[2].Teams[3], 0);
  EXPECT_EQ(league.DraftRegister[5].Teams[3], 0) << "only the league's rounds";
  // Standard: the same pick every round; a made pick is not entered at all.
  league.DraftSettings.DraftStyle = 2;
  ASSERT_TRUE(EnterDraftTeam(league, 1, 2, 30, 8, true));
  EXPECT_EQ(league.DraftRegister[2].Teams[2], 30);
  EXPECT_FALSE(EnterDraftTeam(league, 4, 6, 30, 8, false));
}

TEST(DraftOrder, RandomOrderIsAPermutationOfEveryRound) {
  League league;
  league.DraftSettings.DraftStyle = kLoopDraftStyle;
  const std::vector<int> teams = {4, 9, 17, 22, 31};
  SeededRandom random(8);
  ASSERT_TRUE(RandomDraftOrder(league, random, teams));
  std::vector<int> first;
  for (int p = 1; p <= 5; ++p) first.push_back(league.DraftRegister[1].Teams[static_cast<std::size_t>(p)]);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, teams);
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(league.DraftRegister[2].Teams[static_cast<std::size_t>(6 - p)], first[static_cast<std::size_t>(p - 1)]);
    EXPECT_EQ(league.DraftRegister[20].Teams[static_cast<std::size_t>(6 - p)], first[static_cast<std::size_t>(p - 1)]);
    EXPECT_EQ(league.DraftRegister[19].Teams[static_cast<std::size_t>(p)], first[static_cast<std::size_t>(p - 1)]);
  }

  // A source that keeps drawing the placed team: after its 1,000 draws the first team free.
  ScriptedRandom stuck;
  stuck.ThenAlways(0.0f);  // always team 1
  League again;
  ASSERT_TRUE(RandomDraftOrder(again, stuck, teams));
  EXPECT_EQ(stuck.Drawn(), 1 + 4 * 1000);
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(again.DraftRegister[1].Teams[static_cast<std::size_t>(p)], teams[static_cast<std::size_t>(p - 1)]);

  // Once a pick of the league's rounds is made, no new order.
  again.DraftSettings.Rounds = 2;
  again.DraftRegister[2].Players[5] = 40;
  const auto before = again.DraftRegister;
  EXPECT_FALSE(RandomDraftOrder(again, random, teams));
  EXPECT_EQ(again.DraftRegister[1].Teams, before[1].Teams);
}

TEST(DraftOrder, ClearingKeepsMadePicks) {
  League league;
  league.DraftSettings.Rounds = 2;
  league.DraftRegister[1].Teams[1] = 5;
  league.DraftRegister[1].Teams[2] = 6;
  league.DraftRegister[1].Players[2] = 99;
  league.DraftRegister[3].Teams[1] = 7;  // beyond the rounds
  ClearUndraftedPicks(league, 4);
  EXPECT_EQ(league.DraftRegister[1].Teams[1], 0);
  EXPECT_EQ(league.DraftRegister[1].Teams[2], 6);
  EXPECT_EQ(league.DraftRegister[3].Teams[1], 7);
}

TEST(DraftState, PickOnTheClockAndTheLog) {
  League league;
  league.DraftSettings.Rounds = 2;
  EXPECT_FALSE(PickOnTheClock(league).found());
  league.DraftRegister[1].Teams[700] = 12;
  league.DraftRegister[1].Players[3] = 50;  // made, with no team
  league.DraftRegister[2].Teams[1] = 4;
  DraftClock clock = PickOnTheClock(league);
  EXPECT_EQ(clock.round, 1);
  EXPECT_EQ(clock.pick, 700);
  EXPECT_EQ(clock.team, 12);
  EXPECT_TRUE(DraftPickMade(league, 1, 3));
  EXPECT_FALSE(DraftPickOpen(league, 1, 3));
  league.DraftRegister[1].Players[700] = 51;
  clock = PickOnTheClock(league);
  EXPECT_EQ(clock.round * 1000 + clock.pick, 2001);
  league.DraftSettings.Rounds = 1;
  EXPECT_FALSE(PickOnTheClock(league).found());

  EXPECT_EQ(NextFreeDraftLogEntry(league), 1);
  std::fill(league.DraftPicks.Teams.begin() + 1, league.DraftPicks.Teams.begin() + 4001, 3);
  EXPECT_EQ(NextFreeDraftLogEntry(league), 4001);
  std::fill(league.DraftPicks.Teams.begin() + 1, league.DraftPicks.Teams.end(), 3);
  EXPECT_EQ(NextFreeDraftLogEntry(league), 0);

  struct Case {
    int option, pause, option2, pause2;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 1, 3}, {2, 2, 2, 2}, {7, 4, 1, 3}, {1, 1, 1, 1}}) {
    league.DraftSettings.DraftOption = static_cast<std::uint8_t>(c.option);
    league.DraftSettings.PauseOption = static_cast<std::uint8_t>(c.pause);
    NormaliseDraftOptions(league);
    EXPECT_EQ(league.DraftSettings.DraftOption, c.option2);
    EXPECT_EQ(league.DraftSettings.PauseOption, c.pause2);
  }
}

TEST(DraftEligibility, RangesAreMadeSound) {
  struct Case {
    const char *min, *max;
    int min2, max2;
  };
  for (const Case& c : std::vector<Case>{{"5", "3", 0, 3}, {"-2", "-1", 0, 0}, {"21abc", "", 0, 0}, {" 19", "24.5", 19, 24},
                                         {"2", "99999", 2, 32767}, {"18", "25.5", 18, 26}}) {
    RulesRecord rules;
    SetDraftEligibility(rules, {c.min, c.max, c.min, c.max, c.min, c.max, c.min, c.max});
    for (auto [min, max] : {std::pair{rules.DraftMinYear, rules.DraftMaxYear}, std::pair{rules.DraftMinAge, rules.DraftMaxAge},
                            std::pair{rules.DraftMinGames, rules.DraftMaxGames},
                            std::pair{rules.DraftMinMinutes, rules.DraftMaxMinutes}}) {
      EXPECT_EQ(min, c.min2) << c.min << ".." << c.max;
      EXPECT_EQ(max, c.max2) << c.min << ".." << c.max;
    }
  }
}

// ---- the computer's valuation ----

RulesRecord AllEligible() {
  RulesRecord r;
  r.DraftMaxYear = 9999, r.DraftMaxAge = 99, r.DraftMaxGames = 999, r.DraftMaxMinutes = 9999;
  return r;
}

DraftAgent Agent(double value, double youth, int position) {
  DraftAgent a;
  a.value = value, a.youth = youth, a.position = static_cast<std::uint8_t>(position);
  a.age = 24, a.seasonYear = 2010, a.minutes = 2000, a.games = 70;
  a.offense = 150, a.defensiveRebound = 8, a.passing = 6, a.defense = 9;
  return a;
}

TEST(DraftValue, AnEmptyRosterTakesHalfAgainAndNothingElse) {
  // Every draw 0.5: boost 0.15, R(n) = n / 2 + 1, chance 1 + 0.075 + 0.075.
  const RosterAssessment empty;
  ScriptedRandom draws;
  draws.ThenAlways(0.5f);
  const double v = DraftValue(draws, empty, Agent(4000, 1000, 2), {}, AllEligible());
  EXPECT_DOUBLE_EQ(v, (4000 + 1.15 * 1000) * 1.5 * 1.15);
  // Position 0: no steps of the team's needs, so no half again.
  ScriptedRandom same;
  same.ThenAlways(0.5f);
  EXPECT_DOUBLE_EQ(DraftValue(same, empty, Agent(4000, 1000, 0), {}, AllEligible()), (4000 + 1.15 * 1000) * 1.15);
  EXPECT_LT(same.Drawn(), draws.Drawn());
}

TEST(DraftValue, PreferencesAddTheirRatingsAndIneligibleIsNothing) {
  const RosterAssessment empty;
  auto value = [&](const DraftWeights& w, const RulesRecord& rules) {
    ScriptedRandom draws;
    draws.ThenAlways(0.5f);
    return DraftValue(draws, empty, Agent(4000, 1000, 2), w, rules);
  };
  const double plain = value({}, AllEligible());
  EXPECT_DOUBLE_EQ(value({0, 0, 0, 0}, AllEligible()), plain);
  EXPECT_DOUBLE_EQ(value({10, 0, 0, 0}, AllEligible()), plain + 150 * 10 / 1000.0);
  EXPECT_DOUBLE_EQ(value({0, 5, 0, 0}, AllEligible()), plain + 8 * 5 / 100.0);
  EXPECT_DOUBLE_EQ(value({0, 0, 2, 0}, AllEligible()), plain + 6 * 2 / 100.0);
  EXPECT_DOUBLE_EQ(value({0, 0, 0, 4}, AllEligible()), plain + 9 * 4 / 200.0);

  struct Case {
    const char* what;
    void (*set)(RulesRecord&);
  };
  for (const Case& c : std::vector<Case>{{"age over", [](RulesRecord& r) { r.DraftMaxAge = 23; }},
                                         {"age under", [](RulesRecord& r) { r.DraftMinAge = 25; }},
                                         {"year", [](RulesRecord& r) { r.DraftMaxYear = 2009; }},
                                         {"minutes", [](RulesRecord& r) { r.DraftMinMinutes = 2001; }},
                                         {"games", [](RulesRecord& r) { r.DraftMaxGames = 69; }}}) {
    RulesRecord rules = AllEligible();
    c.set(rules);
    EXPECT_EQ(value({10, 10, 10, 10}, rules), 0) << c.what;
  }
  RulesRecord bounds = AllEligible();
  bounds.DraftMinAge = bounds.DraftMaxAge = 24;
  bounds.DraftMinGames = bounds.DraftMaxGames = 70;
  EXPECT_GT(value({}, bounds), 0) << "bounds included";
}

TEST(DraftValue, CrowdedPositionCheapensAndAnEmptyOneRaises) {
  // A roster of 12 with five tier-1 players at guard (share 5/12 >= 0.3) and none at center.
  RosterAssessment a;
  a.RosterCount = 12;
  a.PositionCountsTier1 = {0, 5, 3, 3, 1, 0};
  a.PositionCountsTier3 = {0, 1, 1, 1, 0, 0};
  a.PositionTopScores[1] = {0, 9000, 8000, 7000, 6000, 0};
  a.PositionTopScores[2] = {0, 8000, 7000, 6000, 0, 0};
  auto value = [&](int position) {
    ScriptedRandom draws;
    draws.ThenAlways(0.5f);
    return DraftValue(draws, a, Agent(1500, 0, position), {}, AllEligible());
  };
  const double guard = value(1), center = value(5);
  EXPECT_LT(guard, 1500) << "cheapened";
  EXPECT_GT(center, 100000) << "the empty position's bonus";
}

// A point guard on a deep roster of 14 where guards are under S = 0.3 of the paid players:
// the deep roster's boost (its second and third steps each with one of their two conditions
// failing), then the large roster's 3v + 1000 and 3000 times; every draw in the written order.
TEST(DraftValue, ADeepRosterBoostsAndALargeOneMultipliesAThinPosition) {
  RosterAssessment a;
  a.RosterCount = 14;
  a.PositionCountsTier1 = {0, 3, 3, 3, 3, 2};  // 3 / 14.01 >= 0.2: deep; 3 / 14 < 0.3: thin
  a.PositionCountsTier3 = {0, 1, 1, 1, 1, 1};
  a.PositionTopScores[1] = {0, 9000, 8000, 7000, 6500, 2000};
  ScriptedRandom draws;
  draws.U(0.25f).N(5, 5);                                                   // boost, deep roster
  draws.N(1000, 3000).N(1000, 3000).N(1000, 3000).N(1000, 3000).N(1000, 3000);  // strong: 4
  draws.N(1, 2).N(4, 4);  // 4 >= 3 + 1 and 14 >= 8 + 4: +0.1
  draws.N(1, 2).N(1, 4);  // 4 < 4 + 1 though 14 >= 10 + 1: nothing
  draws.N(1, 2).N(3, 4);  // neither
  draws.U(0.5f);          // under Top1: the need steps
  draws.N(1, 2).N(1, 3).N(1, 3);  // small, middle, tiny rosters: no
  draws.N(1, 3).N(3, 3);          // 14 >= 8 + 1: 3v + 1000; 14 >= 11 + 3: 3000 v
  draws.N(3, 3);                  // 3 / 14 is no empty position
  draws.U(0.5f).U(0.25f).N(4, 7);  // chance, the preferences' gate
  const double value = DraftValue(draws, a, Agent(4000, 1000, 1), {}, AllEligible());
  draws.ExpectAllUsed();
  const double boost = 0.1 + 0.1 * 0.25 + 0.1;
  double v = 4000 + (1 + boost) * 1000;
  v = 3 * v + 1000;
  v = 3000 * v;
  v *= 1 + 0.15 * 0.5 + 0.15 * 0.25;
  EXPECT_DOUBLE_EQ(value, v);
}

// A center, the only tier-1 player of his position on a roster of 13 or 14: no deep roster,
// half again over Top1, 3v + 1000 and 5v + 10000, then on 14 (not 13) 3000 times and
// 5v + 1000, and the empty position's 100,000.
TEST(DraftValue, ALoneTier1PlayersPositionOnALargeRosterRisesStepByStep) {
  for (const int rc : {13, 14}) {
    RosterAssessment a;
    a.RosterCount = rc;
    a.PositionCountsTier1 = {0, 4, 4, 3, 1, 1};
    a.PositionTopScores[1] = {0, 9000, 8000, 7000, 6500, 3000};
    ScriptedRandom draws;
    draws.U(0.5f).N(1, 5);                            // boost; no deep roster at 1 / (rc + 0.01)
    draws.U(0.0f);                                    // no tier-3 center: the need steps
    draws.N(1, 2).N(1, 3).N(1, 3);                    // small, middle, tiny rosters: no
    draws.N(1, 3).N(3, 3);                            // rc >= 8 + 1; rc >= 11 + 3 only on 14
    draws.N(1, 3);                                    // rc >= 4 + 1, 1 / rc < 0.2: empty
    draws.U(0.0f).U(0.0f).N(1, 7);
    const double value = DraftValue(draws, a, Agent(4000, 1000, 5), {}, AllEligible());
    draws.ExpectAllUsed();
    double v = (4000 + (1 + (0.1 + 0.1 * 0.5)) * 1000) * 1.5;
    v = 3 * v + 1000;
    v = 5 * v + 10000;
    if (rc == 14) v = 5 * (3000 * v) + 1000;
    v += 100000;
    EXPECT_DOUBLE_EQ(value, v) << rc;
  }
}

// A cheap point guard where guards crowd a roster of 10: the cheap player's cuts and the
// crowded position's, each only where the roster reaches its draw; a deep roster's boost only
// where the roster reaches 7 + R(5).
TEST(DraftValue, ACrowdedPositionCutsACheapPlayerWhereTheRosterReachesEachDraw) {
  RosterAssessment a;
  a.RosterCount = 10;
  a.PositionCountsTier1 = {0, 4, 2, 2, 1, 1};  // 4 / 10 >= 0.3
  a.PositionCountsTier3 = {0, 1, 0, 0, 0, 0};
  a.PositionTopScores[1] = {0, 9000, 8000, 7000, 6500, 3000};
  a.PositionTopScores[2] = {0, 8000, 0, 0, 0, 0};
  ScriptedRandom draws;
  draws.U(0.0f).N(4, 5);                  // 10 < 7 + 4: no deep roster's draws
  draws.U(0.0f);                          // under Top1: the need steps
  draws.N(1, 2).N(3, 3).N(1, 3);          // 10 <= 7 + 3 and under Top2: a tenth
  draws.U(0.5f);                          // 1500 < 2000 + 500: cheap
  draws.N(1, 3).N(2, 3).N(1, 3);          // 10 >= 6 + 1 only
  draws.N(1, 3).N(1, 3);                  // 10 >= 9 + 1 only
  draws.N(1, 3).N(1, 3).N(1, 3);          // crowded: no 3v + 1000; 10 < 11 + 1; no empty position
  draws.U(0.0f).U(0.0f).N(1, 7);
  const double value = DraftValue(draws, a, Agent(1500, 0, 1), {}, AllEligible());
  draws.ExpectAllUsed();
  EXPECT_DOUBLE_EQ(value, 1500 * 0.1 * 0.1 * 0.1);
}

// ---- signing and the loop, over a league ----

// Four teams of 12 players and `agents` free agents after them in the player file, every
// team's general manager a computer, all eligible, three rounds in the Standard style.
struct DraftLeague {
  test::TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  std::vector<int> agents;  // their record numbers

  explicit DraftLeague(int agentCount = 20, int playersPerTeam = 12)
      : league(test::BuildTestLeague({.teams = 4, .playersPerTeam = playersPerTeam})) {
    test::OpenTestLeague(s, league);
    std::vector<PlayerRecord> players = ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
    const PlayerRecord model = players.front();
    for (int k = 0; k < agentCount; ++k) {
      PlayerRecord p = model;
      p.RecordNumber = static_cast<std::int16_t>(players.size() + 1);
      p.TeamNumber = 999;
      p.FirstName = "Free";
      p.LastName = "Agent" + std::to_string(k);
      p.ShortName = p.LastName;
      p.Age = static_cast<std::uint8_t>(20 + k % 12);
      p.Stats[0].Minutes = static_cast<std::int16_t>(600 + 97 * k);
      p.Stats[1] = StatLine{};
      p.PrimaryPosition = static_cast<std::uint8_t>(1 + k % 5);
      p.DepthChart = {6, 5, 0, 0, 0};
      agents.push_back(p.RecordNumber);
      players.push_back(p);
    }
    SaveRecords(Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
    LoadTeams(s.league, [](const std::string&) {});
    RulesRecord& r = s.league.RulesRecord;
    r.DraftMinYear = 0, r.DraftMaxYear = 9999, r.DraftMinAge = 0, r.DraftMaxAge = 99;
    r.DraftMinGames = 0, r.DraftMaxGames = 999, r.DraftMinMinutes = 0, r.DraftMaxMinutes = 9999;
    LoadDraftLog(s.league);
    s.league.DraftSettings.DraftOption = 2;
    s.league.DraftSettings.Rounds = 3;
    s.league.DraftSettings.DraftStyle = 2;
    for (std::size_t k = 0; k < league.teams.size(); ++k) EnterDraftTeam(s.league, 1, static_cast<int>(k) + 1, league.teams[k], 4, true);
    SaveDraftLog(s.league);
    for (int t : league.teams) SetGeneralManager(s.league, t, 1);
  }
  fs::path Path(const char* name) const { return ResolveInFolder(league.folder, name); }
  // The last of the added players still a free agent in the session's pool.
  int FreeAgentLeft() const {
    for (auto a = agents.rbegin(); a != agents.rend(); ++a)
      if (s.league.PlayerDatabase.at(static_cast<std::size_t>(*a)).TeamNumber == 999) return *a;
    return 0;
  }
  std::vector<PlayerRecord> Players() const {
    return ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
  TeamRecord Team(int team) const {
    return ReadRecords<TeamRecord>(Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5).at(static_cast<std::size_t>(team - 1));
  }
};

struct Recorder : DraftObserver {
  std::vector<int> players;
  int stopAfter = -1;
  void PickMade(const DraftClock&, int player, bool) override { players.push_back(player); }
  bool StopRequested() override { return stopAfter >= 0 && static_cast<int>(players.size()) >= stopAfter; }
};

TEST(DraftLoop, AnAllComputerDraftEndsInOneContinue) {
  DraftLeague l;
  DraftSession draft(l.s);
  draft.Activate();
  Recorder seen;
  EXPECT_EQ(draft.Continue(&seen), DraftStop::Complete);
  EXPECT_EQ(seen.players.size(), 12u);
  EXPECT_EQ(std::set<int>(seen.players.begin(), seen.players.end()).size(), 12u) << "each player once";
  const std::vector<PlayerRecord> players = l.Players();
  for (int r = 1; r <= 3; ++r)
    for (int p = 1; p <= 4; ++p) {
      const int player = l.s.league.DraftRegister[static_cast<std::size_t>(r)].Players[static_cast<std::size_t>(p)];
      const int team = l.league.teams[static_cast<std::size_t>(p - 1)];
      ASSERT_GT(player, 0);
      EXPECT_EQ(players.at(static_cast<std::size_t>(player - 1)).TeamNumber, team);
      const TeamRecord t = l.Team(team);
      EXPECT_NE(std::find(t.Roster.begin(), t.Roster.end(), player), t.Roster.end());
    }
  // The register on file says the same; the teams rebuild their coaching.
  League reread;
  reread.LeagueFolder = l.s.league.LeagueFolder;
  LoadDraftLog(reread);
  EXPECT_EQ(reread.DraftRegister[3].Players, l.s.league.DraftRegister[3].Players);
  const auto plans = ReadRecords<GamePlanRecord>(l.Path("ZOgameplan"), GamePlanRecord::kFileLength, 0.5);
  EXPECT_EQ(plans.at(static_cast<std::size_t>(l.league.teams[0] - 1)).CoachingResetPending, 1);
  EXPECT_EQ(draft.Continue(), DraftStop::Complete);
  EXPECT_STREQ(DraftStopMessage(DraftStop::Complete), "Round-By-Round Draft Is Complete!");
}

// A draft stopped after pick k and resumed by a fresh session over its files (as a program
// killed mid-draft and started again meets it) makes the picks of a draft run through: each
// computer pick draws from its own stream of the draft's seed, given or drawn from the session.
// A drawn seed (the window's draft gives none) is kept with the draft by its first pick, so the
// resumed draft makes the same picks whatever the fresh session's stream.
TEST(DraftLoop, AResumedDraftMakesThePicksOfOneRunThrough) {
  struct Case {
    std::optional<std::uint64_t> seed;  // none: drawn from the session's stream
    std::uint64_t freshStream;          // the resumed session's stream
  };
  for (const Case& c : {Case{77, 1234}, Case{std::nullopt, 1}, Case{std::nullopt, 987654}}) {
    std::vector<int> whole;
    {
      DraftLeague l(40);
      DraftSession draft(l.s, {}, c.seed);
      draft.Activate();
      Recorder seen;
      ASSERT_EQ(draft.Continue(&seen), DraftStop::Complete);
      whole = seen.players;
    }
    ASSERT_EQ(whole.size(), 12u);
    for (int k : {1, 4, 7, 11}) {
      DraftLeague l(40);
      SaveRules(l.s.league);  // the fixture's draft ranges, for the fresh session to read
      Recorder first;
      first.stopAfter = k;
      {
        DraftSession draft(l.s, {}, c.seed);
        draft.Activate();
        ASSERT_EQ(draft.Continue(&first), DraftStop::Stopped) << k;
      }
      auto fresh = std::make_unique<Session>();
      fresh->random = std::make_unique<SeededRandom>(c.freshStream);
      test::OpenTestLeague(*fresh, l.league);
      LoadTeams(fresh->league, [](const std::string&) {});
      DraftSession draft(*fresh, {}, c.seed);
      draft.Activate();
      Recorder rest;
      ASSERT_EQ(draft.Continue(&rest), DraftStop::Complete) << k;
      std::vector<int> picks = first.players;
      picks.insert(picks.end(), rest.players.begin(), rest.players.end());
      EXPECT_EQ(picks, whole) << "stopped after pick " << k << (c.seed ? ", seed given" : ", seed drawn");
    }
  }
}

// Every pick of the largest draft (20 rounds of 720 picks) draws from a stream of its own, for
// any seed: a stream shared by two picks would make them alike.
TEST(DraftLoop, EveryPickOfADraftHasAStreamOfItsOwn) {
  for (const std::uint64_t seed : {0ULL, 4242ULL, 0xffff'ffff'ffff'ffffULL}) {
    std::set<std::uint64_t> streams;
    for (int round = 1; round <= kDraftRounds; ++round)
      for (int pick = 1; pick <= kDraftTeams; ++pick) streams.insert(DraftPickSeed(seed, round, pick));
    EXPECT_EQ(streams.size(), static_cast<std::size_t>(kDraftRounds * kDraftTeams)) << seed;
    EXPECT_NE(DraftPickSeed(seed, 1, 1), DraftPickSeed(seed + 1, 1, 1)) << "the draft's seed counts";
  }
}

// The picks on file (round by round, the register's order) and whether the league's files
// agree on each: the player on the team, in its roster.
struct PicksOnFile {
  std::vector<int> picks;
  std::string disagreement;
};

PicksOnFile ReadPicksOnFile(const DraftLeague& l) {
  PicksOnFile out;
  League reread;
  reread.LeagueFolder = l.s.league.LeagueFolder;
  LoadDraftLog(reread);
  const std::vector<PlayerRecord> players = l.Players();
  std::set<int> picked;
  for (int r = 1; r <= 3; ++r)
    for (int p = 1; p <= 4; ++p) {
      const int player = reread.DraftRegister[static_cast<std::size_t>(r)].Players[static_cast<std::size_t>(p)];
      if (player == 0) continue;
      out.picks.push_back(player);
      picked.insert(player);
      const int team = reread.DraftRegister[static_cast<std::size_t>(r)].Teams[static_cast<std::size_t>(p)];
      const TeamRecord t = l.Team(team);
      if (players.at(static_cast<std::size_t>(player - 1)).TeamNumber != team ||
          std::find(t.Roster.begin(), t.Roster.end(), player) == t.Roster.end())
        out.disagreement += "pick " + std::to_string(r) + "." + std::to_string(p) + " of player " +
                            std::to_string(player) + " is not on team " + std::to_string(team) + "; ";
    }
  for (int a : l.agents)
    if (players.at(static_cast<std::size_t>(a - 1)).TeamNumber != 999 && !picked.count(a))
      out.disagreement += "player " + std::to_string(a) + " joined a team with no pick; ";
  return out;
}

// The regular files of a folder, put back as they were (files that were not there removed).
class FolderFiles {
 public:
  explicit FolderFiles(const fs::path& folder) : folder_(folder) {
    for (const auto& e : fs::directory_iterator(folder))
      if (e.is_regular_file()) files_[e.path().filename().string()] = {ReadWholeFile(e.path(), 1u << 30), e.last_write_time()};
  }
  void PutBack() const {
    std::vector<fs::path> extra;
    for (const auto& e : fs::directory_iterator(folder_))
      if (!files_.count(e.path().filename().string())) extra.push_back(e.path());
    for (const fs::path& p : extra) fs::remove_all(p);
    for (const auto& [name, kept] : files_) {
      const fs::path p = folder_ / name;
      std::error_code ec;
      if (fs::file_size(p, ec) == kept.first.size() && fs::last_write_time(p, ec) == kept.second) continue;
      SaveWholeFile(p, kept.first);
      fs::last_write_time(p, kept.second);
    }
  }

 private:
  fs::path folder_;
  std::map<std::string, std::pair<std::string, fs::file_time_type>> files_;
};

// A computer draft stopped at every write of every pick's save (a program killed there), the
// league opened again by a fresh session and the draft continued: at each stop the league opens
// whole (each pick wholly made or not, no save left half-done), and the picks made before the
// stop and after it are those of the draft run through with the same seed.
TEST(DraftLoop, AStopAtEveryWriteOfADraftResumesToTheSamePicks) {
  constexpr std::uint64_t kSeed = 4242;
  constexpr int kPicks = 8;  // two rounds of the four teams
  const auto twoRounds = [](DraftLeague& l) {
    l.s.league.DraftSettings.Rounds = 2;
    SaveDraftLog(l.s.league);
  };
  std::vector<int> whole;
  std::vector<PlayerRecord> wholePlayers;
  {
    DraftLeague l(40);
    twoRounds(l);
    DraftSession draft(l.s, {}, kSeed);
    draft.Activate();
    Recorder seen;
    ASSERT_EQ(draft.Continue(&seen), DraftStop::Complete);
    whole = seen.players;
    wholePlayers = l.Players();
  }
  ASSERT_EQ(whole.size(), static_cast<std::size_t>(kPicks));

  // The same draft a pick at a time; before each pick its save is stopped after each of its
  // writes in turn, until a save runs through, which makes the pick.
  DraftLeague l(40);
  twoRounds(l);
  SaveRules(l.s.league);  // the fixture's draft ranges, for the fresh sessions to read
  std::vector<int> made;
  int stops = 0;
  for (int pick = 1; pick <= kPicks; ++pick) {
    const FolderFiles before(l.league.folder);
    for (long long write = 0;; ++write) {
      SCOPED_TRACE("pick " + std::to_string(pick) + ", stopped after write " + std::to_string(write));
      Recorder one;
      one.stopAfter = 1;
      try {
        CommitOptions o;
        o.sync = false;
        o.stopAfterWrites = write;
        DraftSession draft(l.s, o, kSeed);
        draft.Activate();
        (void)draft.Continue(&one);
      } catch (const CommitInterrupted&) {
        one.players.clear();
      }
      if (!one.players.empty()) {  // every write of this pick's save was a stop
        made.push_back(one.players.front());
        break;
      }
      ++stops;
      // The stopped session's caches know the folder as it left it; a killed program has none.
      l.s.league.Commits = std::make_shared<CommitCaches>();

      (void)OpenLeagueFolder(l.league.leagueFolder);
      EXPECT_FALSE(CommitJournalPending(l.league.folder));
      auto fresh = std::make_unique<Session>();
      fresh->random = std::make_unique<SeededRandom>(99);
      test::OpenTestLeague(*fresh, l.league);
      std::vector<std::string> told;
      LoadTeams(fresh->league, [&](const std::string& d) { told.push_back(d); });
      EXPECT_TRUE(told.empty()) << told.front();
      const PicksOnFile onFile = ReadPicksOnFile(l);
      EXPECT_EQ(onFile.disagreement, "");
      ASSERT_GE(onFile.picks.size(), static_cast<std::size_t>(pick - 1));
      ASSERT_LE(onFile.picks.size(), static_cast<std::size_t>(pick));
      EXPECT_TRUE(std::equal(onFile.picks.begin(), onFile.picks.end(), whole.begin())) << "the picks on file so far";

      DraftSession draft(*fresh, {}, kSeed);
      draft.Activate();
      Recorder rest;
      ASSERT_EQ(draft.Continue(&rest), DraftStop::Complete);
      std::vector<int> picks = onFile.picks;
      picks.insert(picks.end(), rest.players.begin(), rest.players.end());
      EXPECT_EQ(picks, whole);
      const std::vector<PlayerRecord> players = l.Players();
      ASSERT_EQ(players.size(), wholePlayers.size());
      for (std::size_t k = 0; k < players.size(); ++k)
        EXPECT_EQ(players[k].TeamNumber, wholePlayers[k].TeamNumber) << "record " << k + 1;
      if (HasFailure()) return;  // the first stop that goes wrong is the one to look at
      before.PutBack();
    }
  }
  EXPECT_EQ(made, whole) << "the draft a pick at a time";
  EXPECT_GE(stops, kPicks * 3) << "each pick's save stopped at several writes";
}

TEST(DraftLoop, NoRoundsCompletesAtOnceAndTooFewAgentsDeplete) {
  {
    DraftLeague l;
    l.s.league.DraftSettings.Rounds = 0;
    SaveDraftLog(l.s.league);
    DraftSession draft(l.s);
    draft.Activate();
    EXPECT_EQ(draft.Continue(), DraftStop::Complete);
    // No pick on the clock: the team chosen (before the draft turned round by round) signs the
    // player all the same, outside the draft's log, and the user is told why no pick was made.
    EXPECT_EQ(draft.Draft(0, l.agents[0]), kNoDraftTeamMessage);
    const int team = l.league.teams[1];
    EXPECT_EQ(draft.Draft(team, l.agents[0]), kNoRoundsMessage);
    EXPECT_EQ(l.Players().at(static_cast<std::size_t>(l.agents[0] - 1)).TeamNumber, team);
    EXPECT_EQ(l.s.league.DraftPicks.Teams[1], 0);
    for (int k = 1; k <= 720; ++k) EXPECT_EQ(l.s.league.DraftRegister[1].Players[static_cast<std::size_t>(k)], 0);
  }
  DraftLeague few(5);
  DraftSession draft(few.s);
  draft.Activate();
  Recorder seen;
  EXPECT_EQ(draft.Continue(&seen), DraftStop::FreeAgentsDepleted);
  EXPECT_EQ(seen.players.size(), 5u);
  EXPECT_STREQ(DraftStopMessage(DraftStop::FreeAgentsDepleted), "Round-By-Round Draft Is Complete (Free agents depleted).");
}

TEST(DraftLoop, AHumanPickStopsTheLoopAndHisDraftGoesOn) {
  DraftLeague l;
  const int human = l.league.teams[2];
  SetGeneralManager(l.s.league, human, 0);
  DraftSession draft(l.s);
  draft.Activate();
  Recorder seen;
  EXPECT_EQ(draft.Continue(&seen), DraftStop::HumanOnTheClock);
  EXPECT_EQ(seen.players.size(), 2u);
  EXPECT_EQ(draft.clock().team, human);
  EXPECT_EQ(draft.clock().pick, 3);
  // The user drafts; the computer picks on to the human's next turn.
  DraftStop stop{};
  const int chosen = l.FreeAgentLeft();
  EXPECT_EQ(draft.Draft(0, chosen, &seen, &stop), "");
  EXPECT_EQ(stop, DraftStop::HumanOnTheClock);
  EXPECT_EQ(l.s.league.DraftRegister[1].Players[3], chosen);
  EXPECT_EQ(l.Players().at(static_cast<std::size_t>(chosen - 1)).TeamNumber, human);
  EXPECT_EQ(draft.clock().round, 2);
  EXPECT_EQ(seen.players.size(), 5u);

  // A stop asked for between computer picks.
  Recorder stopping;
  stopping.stopAfter = 1;
  EXPECT_EQ(draft.Draft(0, l.FreeAgentLeft(), &stopping, &stop), "");
  EXPECT_EQ(stop, DraftStop::Stopped);
  EXPECT_EQ(stopping.players.size(), 1u);
}

TEST(DraftLoop, AFullHumanTeamsPickIsRecordedAndTheDraftGoesOn) {
  DraftLeague l(20, 30);  // every roster full
  const int human = l.league.teams[2];
  SetGeneralManager(l.s.league, human, 0);
  DraftSession draft(l.s);
  draft.Activate();
  ASSERT_EQ(draft.Continue(), DraftStop::HumanOnTheClock);
  const TeamRecord before = l.Team(human);
  for (int round = 1; round <= 3; ++round) {
    ASSERT_EQ(draft.clock().round * 1000 + draft.clock().pick, round * 1000 + 3);
    const int chosen = l.agents[static_cast<std::size_t>(round)];
    DraftStop stop{};
    EXPECT_EQ(draft.Draft(0, chosen, nullptr, &stop), SigningMessage(SigningResult::TeamFull));
    EXPECT_EQ(stop, round < 3 ? DraftStop::HumanOnTheClock : DraftStop::Complete) << round;
    EXPECT_EQ(l.s.league.DraftRegister[static_cast<std::size_t>(round)].Players[3], chosen);
    EXPECT_EQ(l.Players().at(static_cast<std::size_t>(chosen - 1)).TeamNumber, 999) << "stays a free agent";
  }
  EXPECT_EQ(l.Team(human).Roster, before.Roster);
  League reread;
  reread.LeagueFolder = l.s.league.LeagueFolder;
  LoadDraftLog(reread);
  EXPECT_EQ(reread.DraftRegister[2].Players[3], l.agents[2]) << "the pick is on file";
  EXPECT_EQ(draft.Continue(), DraftStop::Complete);
}

TEST(DraftLoop, AnOtherGeneralManagerByteCountsAsComputer) {
  DraftLeague l;
  l.s.league.GamePlans[static_cast<std::size_t>(l.league.teams[0])].ComputerGm = 7;
  DraftSession draft(l.s);
  draft.Activate();
  EXPECT_EQ(draft.Continue(), DraftStop::Complete);
}

TEST(DraftGeneralManagers, ChoicesAreWrittenAtOnceForLeagueTeamsOnly) {
  DraftLeague l;
  const auto plans = [&] { return ReadRecords<GamePlanRecord>(l.Path("ZOgameplan"), GamePlanRecord::kFileLength, 0.5); };
  const int outside = 700;  // no league team
  ASSERT_NE(l.s.league.TeamTable[outside].InLeague, 1);
  const auto planOf = [&](int t) {
    const auto all = plans();
    return all.size() >= static_cast<std::size_t>(t) ? all[static_cast<std::size_t>(t - 1)].ComputerGm : -1;
  };
  const int outsideBefore = planOf(outside);
  l.s.league.GamePlans[outside].ComputerGm = 5;
  SetAllGeneralManagers(l.s.league, 0);
  for (int t : l.league.teams) EXPECT_EQ(planOf(t), 0) << t;
  EXPECT_EQ(planOf(outside), outsideBefore) << "team 700's plan is not written";
  EXPECT_EQ(l.s.league.GamePlans[outside].ComputerGm, 5);
  SetGeneralManager(l.s.league, l.league.teams[1], 1);
  EXPECT_EQ(plans().at(static_cast<std::size_t>(l.league.teams[1] - 1)).ComputerGm, 1);
  EXPECT_TRUE(ComputerGeneralManager(l.s.league, l.league.teams[1]));
  EXPECT_FALSE(ComputerGeneralManager(l.s.league, l.league.teams[0]));
  SetDraftPreference(l.s.league, 5, 2, 14);
  EXPECT_EQ(l.s.league.DraftSettings.GmWeights[2][5], 10);
}

TEST(DraftSuggest, EqualValuesGoToTheLowerRecord) {
  DraftLeague l(3);
  DraftSession draft(l.s);
  draft.Activate();
  std::vector<DraftAgent>& agents = draft.pool().agents;
  ASSERT_EQ(agents.size(), 3u);
  agents[2] = agents[1];
  agents[2].record = static_cast<std::int16_t>(l.agents[2]);
  agents[0].available = false;
  auto scripted = std::make_unique<ScriptedRandom>();
  scripted->ThenAlways(0.5f);  // every draw the same: the two are worth the same
  l.s.random = std::move(scripted);
  EXPECT_EQ(draft.Suggest(l.league.teams[0]), l.agents[1]);
  // None eligible: no suggestion.
  l.s.league.RulesRecord.DraftMaxAge = 0;
  EXPECT_EQ(draft.Suggest(l.league.teams[0]), 0);
}

// A seeded stream's pick (its draws taken ahead in blocks, an agent's all at once where the
// block holds them) is the pick of the same generator handing its draws on one by one, and
// leaves the stream where that does: over a pool whose draws fill several blocks, so agents'
// draws straddle blocks' ends, for seeds that put those ends at different agents.
TEST(DraftSuggest, ASeededStreamPicksAsItsDrawsOneByOne) {
  DraftLeague l(1500);
  DraftSession draft(l.s);
  draft.Activate();
  for (std::size_t k = 0; k < draft.pool().agents.size(); k += 7) draft.pool().agents[k].available = false;
  for (std::uint64_t seed : {3ull, 41ull, 977ull}) {
    for (int team : {l.league.teams[0], l.league.teams[2]}) {
      l.s.random = std::make_unique<SeededRandom>(seed);
      const int fromBlocks = draft.Suggest(team);
      const float after = l.s.rng().Next();
      auto oneByOne = std::make_unique<test::RecordingRandom>(seed);
      test::RecordingRandom& recorded = *oneByOne;
      l.s.random = std::move(oneByOne);
      EXPECT_EQ(draft.Suggest(team), fromBlocks) << seed << " " << team;
      ASSERT_GT(recorded.Draws().size(), 2u * RandomSource::Blocks::kBlock) << "the walk fills several blocks";
      EXPECT_EQ(l.s.rng().Next(), after) << seed << " " << team;
    }
  }
}

TEST(DraftSigning, FreeSlotRules) {
  DraftLeague l(3, 30);
  const int team = l.league.teams[0];
  DraftSession draft(l.s);
  draft.Activate();
  std::vector<PlayerRecord> players = l.Players();
  auto& db = l.s.league.PlayerDatabase;
  const TeamRecord full = l.Team(team);
  // A full roster: "This team is full!", nothing written.
  const std::string teams = test::LeagueFileBytes(l.league, "ZOTEAMS");
  const std::string file = test::LeagueFileBytes(l.league, "ZOPLAYER");
  EXPECT_EQ(PutPlayerOnTeam(l.s, draft.pool(), {team, l.agents[0]}), SigningResult::TeamFull);
  EXPECT_STREQ(SigningMessage(SigningResult::TeamFull), "This team is full!");
  EXPECT_EQ(test::LeagueFileBytes(l.league, "ZOTEAMS"), teams);
  EXPECT_EQ(test::LeagueFileBytes(l.league, "ZOPLAYER"), file);

  // Slot 25: a player of another team; slot 20: released by this team after replay games;
  // slot 27: released without any. Slot 27 is taken, then (with slot 27 filled) nothing.
  const auto at = [&](int slot) -> PlayerRecord& { return db.at(static_cast<std::size_t>(full.Roster[static_cast<std::size_t>(slot - 1)])); };
  at(25).TeamNumber = static_cast<std::int16_t>(l.league.teams[1]);
  at(20).TeamNumber = static_cast<std::int16_t>(team + 1000);
  at(20).Stats[1].Games = 3;
  at(27).TeamNumber = static_cast<std::int16_t>(team + 1000);
  at(27).Stats[1].Games = 0;
  EXPECT_EQ(PutPlayerOnTeam(l.s, draft.pool(), {team, l.agents[0]}), SigningResult::Signed);
  EXPECT_EQ(l.Team(team).Roster[26], l.agents[0]);
  EXPECT_EQ(l.Team(team).Roster[19], full.Roster[19]);
  EXPECT_EQ(PutPlayerOnTeam(l.s, draft.pool(), {team, l.agents[1]}), SigningResult::TeamFull);
  // A deleted player's slot goes too.
  at(3).TeamNumber = 0;
  EXPECT_EQ(PutPlayerOnTeam(l.s, draft.pool(), {team, l.agents[1]}), SigningResult::Signed);
  EXPECT_EQ(l.Team(team).Roster[2], l.agents[1]);
  const PlayerRecord signed_ = l.Players().at(static_cast<std::size_t>(l.agents[1] - 1));
  EXPECT_EQ(signed_.TeamNumber, team);
  EXPECT_EQ(signed_.DepthChart, (std::array<std::uint8_t, 5>{}));
  EXPECT_EQ(PutPlayerOnTeam(l.s, draft.pool(), {0, l.agents[2]}), SigningResult::NoTeam);
  EXPECT_EQ(PutPlayerOnTeam(l.s, draft.pool(), {team, 0}), SigningResult::NoPlayer);
}

// A signing asks the team's plan for a coaching rebuild and leaves the rest of the plan file as
// it was; where the file ends before the team's plan, the plan is written whole, as an empty
// slot reads, with the flag set.
TEST(DraftSigning, OnlyTheTeamsCoachingFlagChangesInThePlanFile) {
  for (const bool cut : {false, true}) {
    DraftLeague l;
    const int team = l.league.teams[2];
    const std::uint64_t slot = static_cast<std::uint64_t>(team - 1) * GamePlanRecord::kFileLength;
    if (cut) fs::resize_file(l.Path("ZOgameplan"), slot);
    DraftSession draft(l.s);
    draft.Activate();
    const std::string before = test::LeagueFileBytes(l.league, "ZOgameplan");
    ASSERT_EQ(PutPlayerOnTeam(l.s, draft.pool(), {team, l.agents[0]}), SigningResult::Signed) << cut;
    const std::string after = test::LeagueFileBytes(l.league, "ZOgameplan");
    const auto plans = ReadRecords<GamePlanRecord>(l.Path("ZOgameplan"), GamePlanRecord::kFileLength, 0.5);
    ASSERT_GE(plans.size(), static_cast<std::size_t>(team)) << cut;
    EXPECT_EQ(plans[static_cast<std::size_t>(team - 1)].CoachingResetPending, 1) << cut;
    EXPECT_EQ(l.s.league.GamePlans[static_cast<std::size_t>(team)].CoachingResetPending, 1) << cut;
    if (cut) {
      GamePlanRecord empty;
      DecodeRecord(empty, nullptr, 0);
      empty.CoachingResetPending = 1;
      EXPECT_EQ(after.substr(0, slot), before);
      EXPECT_EQ(after.substr(slot), std::string(reinterpret_cast<const char*>(EncodeRecord(empty).data()), RecordBytes<GamePlanRecord>()));
      continue;
    }
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i)
      if (after[i] != before[i]) changed.push_back(i);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], slot + static_cast<std::size_t>(LayoutOf<GamePlanRecord>().Offset("CoachingResetPending")));
  }
}

TEST(DraftSigning, ManualPicksAreLoggedUpTo8000) {
  DraftLeague l;
  l.s.league.DraftSettings.DraftOption = 1;
  SaveDraftLog(l.s.league);
  DraftSession draft(l.s);
  draft.Activate();
  const int team = l.league.teams[1];
  EXPECT_EQ(draft.Draft(team, l.agents[4]), "");
  EXPECT_EQ(draft.Draft(team, l.agents[5]), "");
  League reread;
  reread.LeagueFolder = l.s.league.LeagueFolder;
  LoadDraftLog(reread);
  EXPECT_EQ(reread.DraftPicks.Teams[1], team);
  EXPECT_EQ(reread.DraftPicks.Players[2], l.agents[5]);
  EXPECT_EQ(reread.DraftRegister[1].Players[2], 0) << "the register is round by round's";
  EXPECT_EQ(draft.Draft(0, l.agents[6]), kNoDraftTeamMessage);
  EXPECT_EQ(draft.Draft(team, 0), kNoDraftPlayerMessage);

  // The 8,001st: made, not logged.
  std::fill(l.s.league.DraftPicks.Teams.begin() + 1, l.s.league.DraftPicks.Teams.end(), 1);
  SaveDraftLog(l.s.league);
  const std::string log = test::LeagueFileBytes(l.league, "DraftLog");
  EXPECT_EQ(draft.Draft(team, l.agents[7]), "");
  EXPECT_EQ(l.Players().at(static_cast<std::size_t>(l.agents[7] - 1)).TeamNumber, team);
  EXPECT_EQ(test::LeagueFileBytes(l.league, "DraftLog"), log);
}

TEST(DraftSigning, ACancelReopensThePickForTheSameTeam) {
  DraftLeague l;
  DraftSession draft(l.s);
  draft.Activate();
  ASSERT_EQ(draft.Continue(), DraftStop::Complete);
  const int player = l.s.league.DraftRegister[2].Players[3];
  const int team = l.league.teams[2];
  ASSERT_TRUE(CancelDraftPick(l.s, 2, 3));
  EXPECT_EQ(l.Players().at(static_cast<std::size_t>(player - 1)).TeamNumber, 999);
  const TeamRecord t = l.Team(team);
  EXPECT_EQ(std::find(t.Roster.begin(), t.Roster.end(), player), t.Roster.end());
  DraftClock clock = PickOnTheClock(l.s.league);
  EXPECT_EQ(clock.round * 1000 + clock.pick, 2003);
  EXPECT_EQ(clock.team, team);
  EXPECT_FALSE(CancelDraftPick(l.s, 2, 3)) << "open now";
  // A made pick whose player joined no team (a full team's) is cleared without a team.
  l.s.league.DraftRegister[1].Players[1] = static_cast<std::int16_t>(l.agents[0]);
  l.s.league.PlayerDatabase[static_cast<std::size_t>(l.agents[0])].TeamNumber = 999;
  EXPECT_TRUE(CancelDraftPick(l.s, 1, 1));
  EXPECT_EQ(PickOnTheClock(l.s.league).pick, 1);
}

TEST(DraftSigning, AStopAtEveryWriteLeavesThePickWhollyMadeOrNot) {
  bool stoppedOnce = false, madeOnce = false;
  for (long long stop = 0; stop < 12; ++stop) {
    DraftLeague l;
    DraftSession draft(l.s);
    draft.Activate();
    const int team = l.league.teams[0];
    try {
      PutPlayerOnTeam(l.s, draft.pool(), {team, l.agents[3], 1, 1}, [&] {
        CommitOptions o;
        o.sync = false;
        o.stopAfterWrites = stop;
        return o;
      }());
    } catch (const CommitInterrupted&) {
      stoppedOnce = true;
    }
    PrepareLeagueFolder(l.league.folder);
    const bool joined = l.Players().at(static_cast<std::size_t>(l.agents[3] - 1)).TeamNumber == team;
    const TeamRecord t = l.Team(team);
    const bool listed = std::find(t.Roster.begin(), t.Roster.end(), l.agents[3]) != t.Roster.end();
    League reread;
    reread.LeagueFolder = l.s.league.LeagueFolder;
    LoadDraftLog(reread);
    const bool picked = reread.DraftRegister[1].Players[1] == l.agents[3];
    EXPECT_EQ(joined, picked) << stop;
    EXPECT_EQ(listed, picked) << stop;
    madeOnce = madeOnce || picked;
  }
  EXPECT_TRUE(stoppedOnce);
  EXPECT_TRUE(madeOnce);
}

}  // namespace
}  // namespace zo
