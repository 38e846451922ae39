// Whole headless games watched play by play for what a fan sees plainly wrong: a side with an
// empty place on the court, minutes that do not add up to the game's length, a replay review
// that rules against the call the play then gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "session/Session.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"

using namespace zo;
using zo::test::HeadlessGameResult;
using zo::test::HeadlessGames;

namespace {

int EmptyPlaces(const Session& s, int side) {
  int empty = 0;
  for (int p = 1; p <= 5; ++p) empty += OnCourt(s, side, p) == 0;
  return empty;
}

}  // namespace

// College seeds 366 and 3895 had a player foul out on a play as long as the clock left after
// it; the others are a spread of games of both kinds of league.
TEST(WholeGameCourt, FiveOnEachSideAtEveryPlayAndTheMinutesAddUp) {
  struct League {
    const char* name;
    zo::test::TestLeagueOptions options;
    std::vector<unsigned> seeds;
  };
  std::vector<League> leagues = {
      {"college2010", {.teams = 4, .college = true, .seasonYear = 2010}, {366, 3895}},
      {"pro2010", {.teams = 4, .college = false, .seasonYear = 2010}, {}},
  };
  for (unsigned seed = 1; seed <= 20; ++seed) {
    leagues[0].seeds.push_back(seed);
    leagues[1].seeds.push_back(seed);
  }
  for (const League& league : leagues) {
    HeadlessGames games(league.options);
    Session& session = games.session();
    const RulesRecord& rules = Rules(session);
    // Looked at on every pass of the driver, before each play is chosen (free throws and tips
    // too): nobody is missing.
    int shortPlays = 0;
    std::string firstShort;
    const auto adjust = session.services.GameSituationAdjustments;
    session.services.GameSituationAdjustments = [&shortPlays, &firstShort, adjust](Session& s) {
      for (int side = 1; side <= 2; ++side) {
        if (EmptyPlaces(s, side) == 0) continue;
        if (firstShort.empty())
          firstShort = "side " + std::to_string(side) + " in " + std::string(s.game.GameState.view()) + ", period " +
                       std::to_string(s.game.Period) + " at " + std::to_string(s.game.GameClock);
        ++shortPlays;
      }
      if (adjust) adjust(s);
    };
    for (const unsigned seed : league.seeds) {
      SCOPED_TRACE(std::string(league.name) + " seed " + std::to_string(seed));
      shortPlays = 0;
      firstShort.clear();
      HeadlessGameResult r = games.Play(seed);
      ASSERT_EQ(r.exit, DriverExit::GameOver);
      EXPECT_EQ(shortPlays, 0) << "first: " << firstShort;
      const int regulation = rules.PeriodsPerGame * rules.MinutesPerPeriod * 600;
      const int overtime = (r.periods - rules.PeriodsPerGame) * std::max<int>(rules.OvertimeMinutes, 1) * 600;
      for (int side = 1; side <= 2; ++side)
        EXPECT_EQ(r.playingTenths[static_cast<std::size_t>(side)], 5 * (regulation + overtime)) << "side " << side;
    }
    session.services.GameSituationAdjustments = adjust;
  }
}

// A review names the level of the play: a play called flagrant after its review was ruled
// flagrant by it, one ruled a common foul is not called flagrant after it.
TEST(WholeGameCourt, EveryReviewedFlagrantIsRuledFlagrant) {
  HeadlessGames games({.teams = 4, .college = false, .seasonYear = 2015});
  Session& session = games.session();
  session.league.RulesRecord.ReplayReviews = 1;
  session.league.RulesRecord.FlagrantFouls = 1;
  int reviewed = 0, reviewedFlagrant = 0;
  for (unsigned seed = 1; seed <= 600 && reviewedFlagrant < 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    int lastEvent = -1;  // the play's own lines come first; the lineup changes after it are not read
    HeadlessGameResult r = games.Play(seed, {.eachPlay = [&](Session& s) {
                                                const PlayState& play = s.game.Play;
                                                if (play.Narration.FlagrantLineWritten != 1) return;  // no review
                                                if (s.game.GameEventCount == lastEvent) return;
                                                lastEvent = s.game.GameEventCount;
                                                ++reviewed;
                                                std::string lines;
                                                for (int line = 1; line <= s.game.Lines.PlayByPlayLineCount; ++line)
                                                  lines += s.game.Lines.Text(line) + " / ";
                                                const bool called = lines.find("is called for a flagrant") != std::string::npos;
                                                EXPECT_EQ(called, play.FlagrantFoulLevel >= 1) << lines;
                                                if (play.FlagrantFoulLevel >= 1) ++reviewedFlagrant;
                                              }});
    ASSERT_EQ(r.exit, DriverExit::GameOver);
  }
  EXPECT_GT(reviewed, reviewedFlagrant);  // common fouls were reviewed too
  EXPECT_GE(reviewedFlagrant, 4);
}
