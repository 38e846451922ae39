// Playing playoff games from the bracket window: the home court by game number, the checks of
// both paths, automatic games played to the end and recorded, the series and quick-play loops,
// and PlayoffAutoPlay back at 0 however a loop ends.
#include <gtest/gtest.h>

#include <stdexcept>

#include "PlayoffTestKit.h"
#include "data/NumText.h"
#include "data/PlayoffRecord.h"
#include "data/Scores.h"
#include "season/PlayoffDates.h"
#include "season/PlayoffGames.h"
#include "engine/Driver.h"
#include "engine/GameInit.h"
#include "season/SeasonRunner.h"

namespace zo {
namespace {

using test::PlayoffLeague;
std::size_t At(int i) { return static_cast<std::size_t>(i); }

TEST(PlayoffGames, TheHomeCourtFollowsTheGameNumber) {
  // 'H': the series' home team hosts; 'R': its road team.
  const std::pair<int, const char*> patterns[] = {{1, "H"}, {2, "HRH"}, {3, "HHRRH"}, {4, "HHRRHRH"}};
  for (const auto& [wins, pattern] : patterns)
    for (int game = 1; game <= 2 * wins - 1; ++game)
      EXPECT_EQ(RoadTeamHosts(wins, game), pattern[game - 1] == 'R') << wins << " wins, game " << game;
  EXPECT_FALSE(RoadTeamHosts(1, 2));  // a one-game series past its game still has the home team home
}

// A bracket window on a league with a series of two teams in bracket 1 at `series`, saved.
struct ChecksFixture {
  PlayoffLeague f{8};
  PlayoffGames games{*f.s, *f.window, f.prompts};
  ChecksFixture() {
    f.s->league.PlayoffBracket = 1;
    f.p().WinsNeeded = {4, 4, 4, 4, 4, 4};
  }
  void Pair(int series, int home, int road) {
    f.p().HomeTeams[1][At(series)] = static_cast<std::int16_t>(home ? f.Team(home - 1) : 0);
    f.p().RoadTeams[1][At(series)] = static_cast<std::int16_t>(road ? f.Team(road - 1) : 0);
  }
  void Save() {
    CommitPlayoffs(f.s->league);
    f.window->DisplayGames();
  }
};

TEST(PlayoffGames, TheChecksOfBothPathsTellTheirOwnMessages) {
  {
    ChecksFixture c;
    c.Pair(1, 1, 2);
    c.Pair(9, 3, 4);
    c.Save();
    EXPECT_EQ(c.games.PlayCommand(9), PlayoffGameOutcome::PreviousRound);
    c.f.prompts.answers = {true};
    c.games.AutoPlayCommand(9);
    EXPECT_EQ(c.f.prompts.ToldTexts(), (std::vector<std::string>{kPreviousRoundPlay, kPreviousRoundAuto}));
    ASSERT_EQ(c.f.prompts.asked.size(), 1u);
    EXPECT_EQ(c.f.prompts.asked[0], (test::PlayoffMessage{kQuickPlaySeries, kQuickPlaySeries, PlayoffPrompts::Icon::None}));
    EXPECT_EQ(c.f.s->game.PlayoffAutoPlay, 0);
  }
  {
    ChecksFixture c;
    c.Pair(2, 1, 0);
    c.Pair(3, 2, 3);
    c.f.p().HomeWins[1][3] = 4;
    c.Pair(4, 4, 5);
    c.f.p().RoadWins[1][4] = 1;
    c.f.p().WinsNeeded[1] = 1;
    c.Save();
    EXPECT_EQ(c.games.PlayCommand(2), PlayoffGameOutcome::Refused);
    EXPECT_EQ(c.games.PlayCommand(4), PlayoffGameOutcome::Refused);
    c.f.p().WinsNeeded[1] = 4;
    c.Save();
    EXPECT_EQ(c.games.PlayCommand(3), PlayoffGameOutcome::Refused);
    EXPECT_EQ(c.f.prompts.ToldTexts(), (std::vector<std::string>{kOneTeamListed, kGamePlayed, kSeriesPlayed}));
    // "Auto" of a decided series does nothing, says nothing.
    c.f.prompts.told.clear();
    EXPECT_EQ(c.games.AutoPlayPlayoffGame(), PlayoffGameOutcome::Skipped);
    EXPECT_TRUE(c.f.prompts.told.empty());
  }
  {
    // Dates past their month: the question, and No opens the series panel.
    ChecksFixture c;
    c.Pair(5, 1, 2);
    for (int k = 1; k <= 7; ++k) SetPlannedDate(c.f.p(), 1, 5, k, {8, 24 + k});
    c.Save();
    c.f.prompts.answers = {false};
    EXPECT_EQ(c.games.PlayCommand(5), PlayoffGameOutcome::DatesDeclined);
    ASSERT_EQ(c.f.prompts.asked.size(), 1u);
    EXPECT_EQ(c.f.prompts.asked[0].text, "Invalid or incomplete game dates!\n\nContinue with this date?");
    EXPECT_EQ(c.f.prompts.asked[0].title, "Invalid or incomplete game dates!");
    EXPECT_TRUE(c.f.window->Panel().Shown);
    EXPECT_EQ(c.f.window->Panel().Series, 5);
    EXPECT_EQ(c.f.window->Panel().DayEntry[7], 31);
  }
}

// A league ready to play: its files, settings, era tables and phrases, with a bracket window.
struct PlayedLeague {
  test::TestLeague league;
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::RecordingPlayoffPrompts prompts;
  std::unique_ptr<PlayoffWindow> window;
  std::unique_ptr<PlayoffGames> games;
  explicit PlayedLeague(int teams) {
    league = test::BuildTestLeague({.teams = teams, .playersPerTeam = 10});
    std::vector<std::string> notes;
    EXPECT_EQ(OpenSeasonLeague(*s, league.leagueFolder, notes), "");
    s->settings.SettingsRecord.ViewComputerGames = 0;
    window = std::make_unique<PlayoffWindow>(*s, prompts);
    window->Activate();
    games = std::make_unique<PlayoffGames>(*s, *window, prompts);
  }
  PlayoffRecord& p() { return s->league.Playoffs; }
  int Team(int i) const { return league.teams[At(i)]; }
};

TEST(PlayoffGames, AnInstantBestOfSevenIsPlayedToItsFourthWinWithItsHostsResultsBoxesAndDates) {
  PlayedLeague l(4);
  League& league = l.s->league;
  l.p().WinsNeeded = {4, 4, 4, 4, 4, 4};
  l.p().Seeds[1][1] = static_cast<std::int16_t>(l.Team(0));
  l.p().Seeds[1][9] = static_cast<std::int16_t>(l.Team(1));
  l.window->PairingsCommand();
  const int home = l.p().HomeTeams[1][15], road = l.p().RoadTeams[1][15];
  ASSERT_NE(home, 0);
  const int resultsBefore = league.ScoresCount;
  league.PlayoffSeries = 15;
  int games = 0;
  while (SeriesStateOf(l.p(), 1, 15) != SeriesState::Decided && games < 8) {
    ASSERT_EQ(l.games->AutoPlayPlayoffGame(), PlayoffGameOutcome::Played);
    ++games;
    EXPECT_EQ(SeriesGamesPlayed(l.p(), 1, 15), games);  // recorded, and on file (the next check reloads)
    const int visitor = RoadTeamHosts(4, games) ? home : road;
    const std::string text = Trim(l.p().Results[1][15][At(games)]);
    EXPECT_EQ(text.rfind(Trim(league.TeamTable[At(visitor)].Abbreviation), 0), 0u) << "game " << games << ": " << text;
    EXPECT_GT(Trim(l.p().BoxFiles[1][15][At(games)]).size(), 3u);
    EXPECT_NE(PlannedDate(l.p(), 1, 15, games).Month, 0);
    EXPECT_EQ(l.s->game.PlayoffAutoPlay, 0);
  }
  EXPECT_GE(games, 4);
  EXPECT_LE(games, 7);
  EXPECT_TRUE(l.p().HomeWins[1][15] == 4 || l.p().RoadWins[1][15] == 4);
  LoadScores(league);
  ASSERT_EQ(league.ScoresCount, resultsBefore + games);
  EXPECT_EQ(league.ScoresTable[At(league.ScoresCount)].PlayoffGame, "Y");
}

TEST(PlayoffGames, AutoWithYesPlaysTheSeriesAndQuickPlayCrownsAChampion) {
  PlayedLeague l(16);
  l.p().WinsNeeded = {1, 1, 1, 2, 4, 4};
  for (int k = 1; k <= 16; ++k) l.p().Seeds[1][At(k)] = static_cast<std::int16_t>(l.Team(k - 1));
  l.window->PairingsCommand();
  l.window->ChooseRoundLength(4, 1);  // a best-of-three final

  // "Auto" on the first series, Yes: the one game and "Series Complete!".
  l.prompts.answers = {true};
  l.games->AutoPlayCommand(1);
  EXPECT_EQ(SeriesStateOf(l.p(), 1, 1), SeriesState::Decided);
  EXPECT_EQ(l.prompts.ToldTexts(), std::vector<std::string>{kSeriesComplete});
  EXPECT_EQ(l.s->game.PlayoffAutoPlay, 0);

  // The round's other series, then the rest of the bracket.
  int autoPlayDuring = 0;
  l.games->SetProgress([&](int) {
    autoPlayDuring = std::max<int>(autoPlayDuring, l.s->game.PlayoffAutoPlay);
    return true;
  });
  l.prompts.told.clear();
  l.prompts.answers = {true, true};
  EXPECT_EQ(l.games->CurrentQuickPlayRound(), 1);
  l.games->QuickPlayRound();
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(SeriesStateOf(l.p(), 1, s), SeriesState::Decided) << s;
  EXPECT_EQ(SeriesStateOf(l.p(), 1, 9), SeriesState::Ready);
  l.games->QuickPlayBracket();
  EXPECT_EQ(SeriesStateOf(l.p(), 1, 15), SeriesState::Decided);
  EXPECT_GE(SeriesGamesPlayed(l.p(), 1, 15), 2);
  EXPECT_EQ(l.prompts.ToldTexts(), (std::vector<std::string>{"Round 1 Complete!", kBracketComplete}));
  EXPECT_EQ(autoPlayDuring, 1);
  EXPECT_EQ(l.s->game.PlayoffAutoPlay, 0);
  // A champion: the final's winner, a team of the bracket.
  const int champion = l.p().HomeWins[1][15] == 2 ? l.p().HomeTeams[1][15] : l.p().RoadTeams[1][15];
  EXPECT_NE(champion, 0);

  // Nothing left to play: the messages all the same.
  l.prompts.told.clear();
  l.prompts.answers = {true, true};
  l.games->QuickPlayRound();
  l.games->QuickPlayBracket();
  EXPECT_EQ(l.prompts.ToldTexts(), (std::vector<std::string>{"Round 1 Complete!", kBracketComplete}));
}

// A quick play cancelled between games says how many it played, not that it finished.
TEST(PlayoffGames, ACancelledQuickPlaySaysWhatItPlayed) {
  struct Case {
    int cancelAfter;
    bool bracket;
    std::string told;
  };
  const Case cases[] = {
      {0, true, "Quick play cancelled: 0 games played."},
      {1, true, "Quick play cancelled: 1 game played."},
      {3, true, "Quick play cancelled: 3 games played."},
      {2, false, "Quick play cancelled: 2 games played."},
  };
  for (const Case& c : cases) {
    PlayedLeague l(16);
    l.p().WinsNeeded = {1, 1, 1, 1, 1, 1};
    for (int k = 1; k <= 16; ++k) l.p().Seeds[1][At(k)] = static_cast<std::int16_t>(l.Team(k - 1));
    l.window->PairingsCommand();
    int start = -1;
    l.games->SetProgress([&](int played) {
      if (start < 0) start = played;
      return played - start < c.cancelAfter;
    });
    l.prompts.answers = {true};
    if (c.bracket) l.games->QuickPlayBracket();
    else l.games->QuickPlayRound();
    EXPECT_EQ(l.prompts.ToldTexts(), std::vector<std::string>{c.told}) << c.told;
    int decided = 0;
    for (int s = 1; s <= 15; ++s) decided += SeriesStateOf(l.p(), 1, s) == SeriesState::Decided;
    EXPECT_EQ(decided, c.cancelAfter) << c.told;
    EXPECT_EQ(l.s->game.PlayoffAutoPlay, 0);
  }
}

TEST(PlayoffGames, ALoopLeftByAnExceptionLeavesPlayoffAutoPlayAtZero) {
  PlayedLeague l(4);
  l.p().WinsNeeded = {4, 4, 4, 4, 4, 4};
  l.p().Seeds[1][1] = static_cast<std::int16_t>(l.Team(0));
  l.p().Seeds[1][9] = static_cast<std::int16_t>(l.Team(1));
  l.window->PairingsCommand();
  l.games->SetProgress([](int played) -> bool {
    if (played >= 1) throw std::runtime_error("stopped");
    return true;
  });
  for (int path = 0; path < 3; ++path) {
    l.prompts.answers = {true};
    try {
      if (path == 0) l.games->AutoPlayCommand(15);
      if (path == 1) l.games->QuickPlayRound();
      if (path == 2) l.games->QuickPlayBracket();
      ADD_FAILURE() << "path " << path << " did not throw";
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(l.s->game.PlayoffAutoPlay, 0) << path;
  }
  // A cancel between games ends the loop the same way.
  l.games->SetProgress([](int) { return false; });
  l.prompts.answers = {true};
  const int before = SeriesGamesPlayed(l.p(), 1, 15);
  l.games->AutoPlayCommand(15);
  EXPECT_EQ(SeriesGamesPlayed(l.p(), 1, 15), before + 1);
  EXPECT_EQ(l.s->game.PlayoffAutoPlay, 0);
}

}  // namespace
}  // namespace zo

namespace zo {
namespace {

TEST(PlayoffGames, AWatchedGameWhoseScreenDoesNotOpenIsTriedOnceMoreThenTold) {
  PlayedLeague l(4);
  l.s->settings.SettingsRecord.ViewComputerGames = 1;
  l.p().WinsNeeded = {4, 4, 4, 4, 4, 4};
  l.p().Seeds[1][1] = static_cast<std::int16_t>(l.Team(0));
  l.p().Seeds[1][9] = static_cast<std::int16_t>(l.Team(1));
  l.window->PairingsCommand();
  int tries = 0;
  l.games->SetWatch([&](Session&) {
    ++tries;
    return false;
  });
  l.s->league.PlayoffSeries = 15;
  EXPECT_EQ(l.games->AutoPlayPlayoffGame(), PlayoffGameOutcome::NotWatched);
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(l.prompts.ToldTexts(), std::vector<std::string>{kScreenNotOpened});
  EXPECT_EQ(SeriesGamesPlayed(l.p(), 1, 15), 0);

  // A screen that opens and plays the game to its end: the game counts once.
  l.games->SetWatch([&](Session& s) {
    ++tries;
    s.game.QuickPlayMode = 1;
    StartGame(s);
    while (!s.game.GameOver && SetPlayBox(s).reason == DriverExit::HumanDecision) {
    }
    return true;
  });
  EXPECT_EQ(l.games->AutoPlayPlayoffGame(), PlayoffGameOutcome::Played);
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(SeriesGamesPlayed(l.p(), 1, 15), 1);
}

}  // namespace
}  // namespace zo
