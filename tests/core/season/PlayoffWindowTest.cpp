// The playoff window without widgets: seeding, pairings, lengths, the final's home court, the
// bracket display, the series panel and its box scores, and playing a bracket to a champion.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "PlayoffTestKit.h"
#include "data/LeagueCommit.h"
#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "data/GameBoxRecord.h"
#include "season/PlayoffDates.h"
#include "season/PlayoffSeriesUpdate.h"
#include "season/PostGameUpdate.h"
#include "support/TestEnv.h"

namespace zo {
namespace {

using test::PlayoffLeague;
std::size_t At(int i) { return static_cast<std::size_t>(i); }

std::string FileBytes(const League& league, const char* name) {
  std::ifstream in(ResolveInFolder(league.LeagueFolder, name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first half's series for each number of teams n: {series, home seed, road seed}; road 0
// is a team waiting for its opponent, series 15 a lone team waiting for the other half's.
struct Pairing {
  int series, home, road;
};
const std::map<int, std::vector<Pairing>> kPairings = {
    {1, {{15, 1, 0}}},
    {2, {{13, 1, 2}}},
    {3, {{13, 1, 0}, {9, 2, 3}}},
    {4, {{9, 1, 4}, {10, 2, 3}}},
    {5, {{9, 1, 0}, {2, 4, 5}, {10, 2, 3}}},
    {6, {{9, 1, 0}, {2, 3, 6}, {10, 2, 0}, {3, 4, 5}}},
    {7, {{9, 1, 0}, {2, 2, 7}, {3, 4, 5}, {4, 3, 6}}},
    {8, {{1, 1, 8}, {2, 4, 5}, {3, 2, 7}, {4, 3, 6}}},
};
int SecondHalfSeries(int series) {
  static const std::map<int, int> kOther = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {9, 11}, {10, 12}, {13, 14}, {15, 15}};
  return kOther.at(series);
}

TEST(PlayoffPairings, EachHalfIsPairedByItsNumberOfTeams) {
  PlayoffLeague f(16);
  for (int n = 1; n <= 8; ++n) {
    const int second = 9 - n;  // every count in each half once
    f.p() = PlayoffRecord{};
    f.p().WinsNeeded = {4, 4, 4, 4, 4, 4};
    f.Seed(1, n, second);
    f.s->league.PlayoffBracket = 1;
    ASSERT_TRUE(f.window->SetPairings()) << n;
    std::array<int, 16> home{}, road{};
    for (const Pairing& pr : kPairings.at(n)) {
      home[At(pr.series)] = f.p().Seeds[1][At(pr.home)];
      road[At(pr.series)] = pr.road ? f.p().Seeds[1][At(pr.road)] : 0;
    }
    for (const Pairing& pr : kPairings.at(second)) {
      const int s = SecondHalfSeries(pr.series);
      if (s == 15) {
        road[15] = f.p().Seeds[1][At(8 + pr.home)];
        continue;
      }
      home[At(s)] = f.p().Seeds[1][At(8 + pr.home)];
      road[At(s)] = pr.road ? f.p().Seeds[1][At(8 + pr.road)] : 0;
    }
    for (int s = 1; s <= 15; ++s) {
      EXPECT_EQ(f.p().HomeTeams[1][At(s)], home[At(s)]) << "n " << n << " series " << s;
      EXPECT_EQ(f.p().RoadTeams[1][At(s)], road[At(s)]) << "n " << n << " series " << s;
    }
  }
}

TEST(PlayoffPairings, RefusalsLeaveTheRecordAndTheFileAsTheyWere) {
  PlayoffLeague f(16);
  PlayoffWindow& w = *f.window;
  // The order rule: 1 and 9 always, another position only below a filled one.
  w.ChooseSeed(1, 1);
  w.ChooseSeed(2, 2);
  w.ChooseSeed(9, 3);
  w.ChooseSeed(11, 4);
  EXPECT_EQ(f.prompts.ToldTexts(), std::vector<std::string>{kHigherSeedFirst});
  EXPECT_EQ(f.prompts.told[0].title, kHigherSeedFirst);
  EXPECT_EQ(f.p().Seeds[1][11], 0);
  EXPECT_EQ(w.Display().SeedSelections[11], -1);
  EXPECT_EQ(f.p().Seeds[1][2], w.SeedTeamNumbers()[1]);
  for (int pos = 3; pos <= 5; ++pos) w.ChooseSeed(pos, pos + 2);
  EXPECT_EQ(f.prompts.told.size(), 1u);  // position 5 below 1..4 is taken
  EXPECT_EQ(f.p().Seeds[1][5], w.SeedTeamNumbers()[6]);

  // The finals bracket takes no seeds.
  f.s->league.PlayoffBracket = 5;
  w.ChooseSeed(1, 1);
  w.PairingsCommand();
  EXPECT_EQ(f.prompts.told.back().text, kFinalsBracketOnly);
  EXPECT_EQ(f.prompts.told.size(), 3u);
  EXPECT_EQ(f.p().Seeds[5][1], 0);

  // A team in brackets 1 and 3: told by name, nothing paired.
  f.s->league.PlayoffBracket = 1;
  f.p().Seeds[3][1] = f.p().Seeds[1][2];
  const std::string before = FileBytes(f.s->league, kPlayoffFile);
  w.PairingsCommand();
  const std::string city = Trim(f.s->league.TeamTable[At(f.p().Seeds[1][2])].City);
  // A refusal: it warns, it is no failure.
  EXPECT_EQ(f.prompts.told.back(),
            (test::PlayoffTold{city + kSeededTwiceEnding, kSeededOnceTitle, MessageKind::Warning}));
  EXPECT_TRUE(w.SeedingConflict());
  for (int s = 1; s <= 15; ++s) EXPECT_EQ(f.p().HomeTeams[1][At(s)], 0);
  EXPECT_EQ(FileBytes(f.s->league, kPlayoffFile), before);

  // Once a game is played the bracket is not paired again, and its dates stay.
  f.p().Seeds[3][1] = 0;
  w.PairingsCommand();
  ASSERT_NE(f.p().RoadTeams[1][2], 0);  // five teams: 4 against 5 in series 2
  f.p().HomeWins[1][2] = 1;
  f.p().GameMonths[1][2][1] = 8;
  const int road = f.p().RoadTeams[1][2];
  f.prompts.told.clear();
  w.PairingsCommand();
  EXPECT_EQ(f.prompts.ToldTexts(), std::vector<std::string>{kPlayoffsStarted});
  EXPECT_EQ(f.p().RoadTeams[1][2], road);
  EXPECT_EQ(f.p().GameMonths[1][2][1], 8);
}

TEST(PlayoffSettings, ARoundsLengthIsRefusedOnlyWhenTheSelectedBracketStartedIt) {
  PlayoffLeague f(16);
  PlayoffWindow& w = *f.window;
  f.p().HomeTeams[2][3] = static_cast<std::int16_t>(f.Team(0));
  f.p().RoadTeams[2][3] = static_cast<std::int16_t>(f.Team(1));
  f.p().HomeWins[2][3] = 1;
  f.s->league.PlayoffBracket = 1;
  w.ChooseRoundLength(1, 2);
  EXPECT_TRUE(f.prompts.told.empty());
  EXPECT_EQ(f.p().WinsNeeded[1], 3);
  f.s->league.PlayoffBracket = 2;
  w.ChooseRoundLength(1, 0);
  w.ChooseRoundLength(2, 0);  // round 2 has not started there
  EXPECT_EQ(f.prompts.ToldTexts(), std::vector<std::string>{kRoundStartedLength});
  EXPECT_EQ(f.p().WinsNeeded[1], 3);
  EXPECT_EQ(w.Display().RoundLengths[1], 2);
  EXPECT_EQ(f.p().WinsNeeded[2], 1);
  // What was taken is on file.
  LoadPlayoffs(f.s->league);
  EXPECT_EQ(f.p().WinsNeeded[1], 3);
  EXPECT_EQ(f.p().WinsNeeded[2], 1);
}

TEST(PlayoffSettings, SwappingTheFinalsHomeCourtTogglesItsMarkAndTheSlots) {
  PlayoffLeague f(4);
  f.s->league.PlayoffBracket = 1;
  f.p().HomeTeams[1][15] = static_cast<std::int16_t>(f.Team(0));
  f.p().RoadTeams[1][15] = static_cast<std::int16_t>(f.Team(1));
  f.window->DisplayGames();
  EXPECT_TRUE(f.window->Display().SwapShown);
  f.window->SwapHomeCourt();
  EXPECT_EQ(f.p().FinalHomeSwapped, 1);
  EXPECT_EQ(f.p().HomeTeams[1][15], f.Team(1));
  LoadPlayoffs(f.s->league);
  EXPECT_EQ(f.p().FinalHomeSwapped, 1);
  EXPECT_EQ(f.p().HomeTeams[1][15], f.Team(1));
  f.window->SwapHomeCourt();
  EXPECT_EQ(f.p().FinalHomeSwapped, 0);
  EXPECT_EQ(f.p().HomeTeams[1][15], f.Team(0));
  f.p().HomeWins[1][15] = 1;
  f.window->DisplayGames();
  EXPECT_FALSE(f.window->Display().SwapShown);
}

TEST(PlayoffDisplay, LabelsButtonsAndSeedListsFollowTheRecord) {
  PlayoffLeague f(16);
  PlayoffWindow& w = *f.window;
  const League& league = f.s->league;
  auto city = [&](int team) { return Trim(league.TeamTable[At(team)].City); };
  f.p().WinsNeeded = {4, 4, 4, 4, 4, 4};
  f.Seed(1, 8, 8);
  w.SetPairings();
  const PlayoffDisplay& d = w.Display();
  // A full bracket shows overall seeds: series 3 is 2 against 7 of the first half.
  EXPECT_EQ(d.Series[1].Home.Text, " 1 " + city(f.p().Seeds[1][1]));
  EXPECT_EQ(d.Series[3].Road.Text, "13 " + city(f.p().Seeds[1][7]));
  EXPECT_EQ(d.Series[5].Home.Text, " 2 " + city(f.p().Seeds[1][9]));
  EXPECT_TRUE(d.Series[1].Play && d.Series[1].Auto && d.Series[1].Detail);
  EXPECT_FALSE(d.Series[9].Detail || d.Series[9].Play);
  EXPECT_EQ(d.Series[9].Home.Back, 0xFFFFFF);
  EXPECT_TRUE(d.SeedsEnabled);
  EXPECT_EQ(d.SeedSelections[1], w.EntryOfTeam(f.p().Seeds[1][1]));
  EXPECT_EQ(d.SeedEntries[At(d.SeedSelections[1])], city(f.p().Seeds[1][1]));

  // Games played: series wins, or a one-game round's points; a decided series stops playing.
  f.p().HomeWins[1][1] = 2;
  f.p().RoadWins[1][1] = 1;
  f.p().HomeWins[1][2] = 4;
  w.DisplayGames();
  EXPECT_EQ(d.Series[1].Home.Text, " 1 " + city(f.p().Seeds[1][1]) + "  2");
  EXPECT_EQ(d.Series[1].Road.Text, "16 " + city(f.p().Seeds[1][8]) + "  1");
  EXPECT_TRUE(d.Series[1].Play);
  EXPECT_FALSE(d.Series[2].Play || d.Series[2].Auto);
  EXPECT_TRUE(d.Series[2].Detail);
  EXPECT_FALSE(d.SeedsEnabled);
  EXPECT_EQ(d.Series[1].Home.Back, league.TeamTable[At(f.p().HomeTeams[1][1])].BackColor);
  f.p().WinsNeeded[1] = 1;
  f.p().HomeWins[1][1] = 0;
  f.p().LastGameScores[0][1][1] = 101;
  f.p().LastGameScores[1][1][1] = 98;
  w.DisplayGames();
  EXPECT_EQ(d.Series[1].Road.Text, "16 " + city(f.p().Seeds[1][8]) + "  101");
  EXPECT_EQ(d.Series[1].Home.Text, " 1 " + city(f.p().Seeds[1][1]) + "  98");
  EXPECT_FALSE(d.Series[1].Play);  // one road win decides a one-game series

  // Fifteen teams: no overall seeds; a series waiting for its opponent can be tried.
  f.p() = PlayoffRecord{};
  f.p().WinsNeeded = {4, 4, 4, 4, 4, 4};
  f.Seed(1, 8, 7);
  w.SetPairings();
  EXPECT_EQ(d.Series[1].Home.Text, city(f.p().Seeds[1][1]));
  EXPECT_TRUE(d.Series[11].Home.HasTeam);
  EXPECT_FALSE(d.Series[11].Road.HasTeam);
  EXPECT_EQ(d.Series[11].Road.Text, "");
  EXPECT_TRUE(d.Series[11].Play && d.Series[11].Auto && d.Series[11].Detail);
  EXPECT_EQ(league.PlayoffRound, 2);  // the round of the last series with a team, 11
}

TEST(PlayoffDisplay, TheSeriesPanelGoesBelowTheHomeLabelAtTheRightEdge) {
  const PanelRect road{100, 50, 80, 20}, home{100, 75, 80, 20};
  // Room beside the road label.
  EXPECT_EQ(PlacePlayoffPanel(road, home, 200, 100, 1000, 800, 20, 10), (PanelRect{180, 50, 200, 100}));
  // Too low: moved up inside the window.
  EXPECT_EQ(PlacePlayoffPanel(road, home, 200, 780, 1000, 800, 20, 10), (PanelRect{180, 0, 200, 780}));
  // Past the right edge: below the home label.
  EXPECT_EQ(PlacePlayoffPanel(road, home, 200, 100, 300, 800, 20, 10), (PanelRect{100, 105, 200, 100}));
  // There, a panel that would leave the window at the bottom or the right stays inside it.
  EXPECT_EQ(PlacePlayoffPanel(road, home, 200, 750, 250, 800, 20, 10), (PanelRect{50, 30, 200, 750}));
}

TEST(PlayoffSeriesPanel, DetailProposesMissingDatesAndChecksThePreviousRound) {
  PlayoffLeague f(16);
  PlayoffWindow& w = *f.window;
  f.s->league.ScheduleCount = 0;
  f.p().WinsNeeded = {4, 4, 4, 4, 4, 4};
  f.Seed(1, 8, 8);
  w.SetPairings();
  w.Detail(9);
  EXPECT_EQ(f.prompts.ToldTexts(), std::vector<std::string>{kPreviousRoundNotFinished});
  EXPECT_FALSE(w.Panel().Shown);

  w.Detail(1);
  const PlayoffSeriesPanel& panel = w.Panel();
  ASSERT_TRUE(panel.Shown);
  const auto city = [&](int t) { return Trim(f.s->league.TeamTable[At(t)].City); };
  EXPECT_EQ(panel.Caption, city(f.p().RoadTeams[1][1]) + " vs " + city(f.p().HomeTeams[1][1]));
  EXPECT_EQ(panel.Rows, 7);
  EXPECT_EQ(panel.MonthEntry[1], 1);
  EXPECT_EQ(panel.DayEntry[1], 19);
  EXPECT_EQ(panel.DayEntry[7], 1);  // 19 September on by twos: 1 October
  EXPECT_EQ(panel.MonthEntry[7], 2);
  EXPECT_TRUE(panel.Games.empty());

  // A played game is listed and its row locked; a date changed reaches the file on "X".
  f.p().HomeWins[1][1] = 1;
  f.p().Results[1][1][1] = FixedText("ABC 101 XYZ 99", 20);
  w.ShowPlayoffDetail();
  ASSERT_EQ(panel.Games.size(), 1u);
  EXPECT_EQ(panel.Games[0], "Sep 19 ABC 101 XYZ 99      ");
  EXPECT_FALSE(panel.RowEnabled[1]);
  EXPECT_TRUE(panel.RowEnabled[2]);
  w.ChooseGameDay(2, 25);
  w.ChooseGameMonth(2, 8);
  EXPECT_EQ(f.p().GameDays[1][1][2], 25);
  PlayoffRecord onFile = [&] {
    PlayoffRecord r;
    RecordFile(LeagueFolderFile(f.s->league.LeagueFolder, kPlayoffFile), kPlayoffRecordLength).Read(1, r);
    return r;
  }();
  EXPECT_NE(onFile.GameDays[1][1][2], 25);
  w.ClosePanel();
  EXPECT_FALSE(panel.Shown);
  RecordFile(LeagueFolderFile(f.s->league.LeagueFolder, kPlayoffFile), kPlayoffRecordLength).Read(1, onFile);
  EXPECT_EQ(onFile.GameDays[1][1][2], 25);
  EXPECT_EQ(onFile.GameMonths[1][1][2], 8);
}

TEST(PlayoffSeriesPanel, AGamesBoxIsShownOnlyFromAPlainBoxFileName) {
  PlayoffLeague f(4);
  PlayoffWindow& w = *f.window;
  f.s->league.PlayoffBracket = 1;
  f.p().HomeTeams[1][15] = static_cast<std::int16_t>(f.Team(0));
  f.p().RoadTeams[1][15] = static_cast<std::int16_t>(f.Team(1));
  f.p().HomeWins[1][15] = 2;
  f.p().RoadWins[1][15] = 1;
  f.p().BoxFiles[1][15][1] = FixedText("BOX", 20);
  f.p().BoxFiles[1][15][2] = FixedText("../BOX2.BOX", 20);
  f.p().BoxFiles[1][15][3] = FixedText("BOX7.BOX", 20);
  GameBoxRecord box;
  box.TextLineCount = 2;
  box.TextLines[0] = "  Line one";
  box.TextLines[1] = "Line two";
  RecordFile(LeagueFolderFile(f.s->league.LeagueFolder, "BOX7.BOX"), GameBoxRecord::kFileLength).Write(1, box);
  w.Detail(15);
  w.ShowGameBox(1);
  w.ShowGameBox(2);
  EXPECT_EQ(f.prompts.ToldTexts(), (std::vector<std::string>{kNoBoxFile, kNoBoxFile}));
  EXPECT_TRUE(f.prompts.reports.empty());
  w.ShowGameBox(3);
  ASSERT_EQ(f.prompts.reports.size(), 1u);
  EXPECT_EQ(f.prompts.reports[0], (std::vector<std::string>{"  Line one", "Line two"}));
  EXPECT_EQ(f.prompts.kinds[0], "BOX");
  w.ShowGameBox(4);  // no fourth game
  EXPECT_EQ(f.prompts.reports.size(), 1u);
}

// Plays every series of the league's brackets that can be played, the home team winning each
// game 100-90, through the post-game update's series step and the record's derivation.
void PlayBrackets(Session& s) {
  League& league = s.league;
  PlayoffRecord& p = league.Playoffs;
  LeagueCommit commit(league.LeagueFolder);  // never made: the record stays in memory
  for (bool played = true; played;) {
    played = false;
    for (int b = 1; b <= 5; ++b)
      for (int series = 1; series <= 15; ++series) {
        const SeriesState state = SeriesStateOf(p, b, series);
        if (state != SeriesState::Ready && state != SeriesState::UnderWay) continue;
        league.PlayoffBracket = b;
        league.PlayoffSeries = series;
        league.PlayoffRound = PlayoffRoundOf(series);
        s.SideTeams[1] = p.RoadTeams[At(b)][At(series)];
        s.SideTeams[2] = p.HomeTeams[At(b)][At(series)];
        s.game.Side(1).GameScores = 90;
        s.game.Side(2).GameScores = 100;
        s.game.GameMode = "L";
        s.game.PlayoffGame = true;
        PostGameWork work(commit);
        UpdatePlayoffSeries(s, work);
        DerivePlayoffs(p, PlayoffTeamsOf(league));
        played = true;
      }
  }
}

TEST(PlayoffBrackets, ThreeBracketsInUseStillCrownAChampion) {
  for (const std::array<int, 3> used : {std::array{1, 2, 3}, std::array{1, 3, 4}, std::array{2, 3, 4}}) {
    PlayoffLeague f(6);
    int offset = 0;
    for (int b : used) {
      f.Seed(b, 1, 1, offset);
      offset += 2;
      f.s->league.PlayoffBracket = b;
      ASSERT_TRUE(f.window->SetPairings());
    }
    PlayBrackets(*f.s);
    EXPECT_EQ(SeriesStateOf(f.p(), 5, 15), SeriesState::Decided) << used[0] << used[1] << used[2];
    EXPECT_EQ(f.p().HomeWins[5][15], 4);
    for (int b : used) EXPECT_EQ(SeriesStateOf(f.p(), b, 15), SeriesState::Decided);
  }
}

// Each round is decided by its own number of wins: a best of three, then of seven, of five and
// a single final game.
TEST(PlayoffBrackets, EachRoundTakesItsOwnWins) {
  PlayoffLeague f(16);
  f.Seed(1, 8, 8);
  f.p().WinsNeeded = {0, 2, 4, 3, 1, 1};
  f.s->league.PlayoffBracket = 1;
  ASSERT_TRUE(f.window->SetPairings());
  PlayBrackets(*f.s);
  for (int series = 1; series <= 15; ++series) {
    const int needed = f.p().WinsNeeded[At(PlayoffRoundOf(series))];
    EXPECT_EQ(SeriesStateOf(f.p(), 1, series), SeriesState::Decided) << series;
    EXPECT_EQ(f.p().HomeWins[1][At(series)], needed) << series;
    EXPECT_EQ(f.p().RoadWins[1][At(series)], 0) << series;
  }
  // The state read alone: two wins decide a first-round series, not a second-round one.
  PlayoffRecord p = f.p();
  p.HomeWins[1][9] = 2;
  EXPECT_EQ(SeriesStateOf(p, 1, 9), SeriesState::UnderWay);
  p.HomeWins[1][1] = 2;
  EXPECT_EQ(SeriesStateOf(p, 1, 1), SeriesState::Decided);

  // The series update alone moves a second-round winner on at that round's wins only.
  Session& s = *f.s;
  PlayoffRecord& live = f.p();
  const int home = live.HomeTeams[1][9];
  LeagueCommit commit(s.league.LeagueFolder);  // never made
  for (const int winsBefore : {1, 3}) {
    live.HomeWins[1][9] = static_cast<std::uint8_t>(winsBefore);
    live.RoadWins[1][9] = 0;
    live.HomeTeams[1][13] = live.RoadTeams[1][13] = 0;
    s.league.PlayoffBracket = 1;
    s.league.PlayoffSeries = 9;
    s.league.PlayoffRound = 2;
    s.SideTeams[1] = live.RoadTeams[1][9];
    s.SideTeams[2] = home;
    s.game.Side(1).GameScores = 90;
    s.game.Side(2).GameScores = 100;
    s.game.GameMode = "L";
    s.game.PlayoffGame = true;
    PostGameWork work(commit);
    UpdatePlayoffSeries(s, work);
    EXPECT_EQ(live.HomeWins[1][9], winsBefore + 1);
    const bool movedOn = live.HomeTeams[1][13] == home || live.RoadTeams[1][13] == home;
    EXPECT_EQ(movedOn, winsBefore + 1 == 4) << winsBefore + 1 << " wins of a best of seven";
  }
}

}  // namespace
}  // namespace zo
