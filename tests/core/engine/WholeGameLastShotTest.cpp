// A team down two with ten seconds left, holding for the last shot: whole games played on from
// that moment. Its possession ends in a shot, a foul, a turnover or the shot clock's end told
// as such, never in a pass that runs out the clock.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "session/Session.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"

using namespace zo;
using zo::test::HeadlessGameResult;
using zo::test::HeadlessGames;

namespace {

struct Tally {
  int shots = 0, fouls = 0, turnovers = 0;
};

// The visitor's tries and turnovers and the home side's fouls, from the box.
Tally Count(const Session& s) {
  Tally t;
  for (int slot = 1; slot <= 30; ++slot) {
    const StatLine& own = SidePlayer(s, 1, slot).Stats[2];
    t.shots += own.FieldGoalsAttempted;
    t.turnovers += own.Turnovers;
    t.fouls += SidePlayer(s, 2, slot).Stats[2].PersonalFouls;
  }
  return t;
}

// How the visitor's possession ended with the play just recorded; empty while it goes on.
std::string Ending(const Session& s, const Tally& before) {
  const Tally now = Count(s);
  if (now.shots > before.shots) return "shot";
  if (now.fouls > before.fouls) return "foul";
  if (now.turnovers > before.turnovers) return "turnover";
  if (s.game.ResultCode == "SHOTCLOCK" || s.game.ResultCode == "NOSHOT") return "clock";
  return "";
}

}  // namespace

TEST(WholeGameLastShot, ATeamDownTwoGetsItsShotOffOrIsToldItCannot) {
  HeadlessGames games({.teams = 4, .college = false, .seasonYear = 2010});
  std::map<std::string, int> endings;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::string ending, lines, firstPass;
    Tally before;
    HeadlessGameResult r = games.Play(
        seed, {.eachPlay =
                   [&](Session& s) {
                     const Game& g = s.game;
                     if (!ending.empty() || g.Period != 4) return;
                     for (int line = 1; line <= g.Lines.PlayByPlayLineCount; ++line)
                       lines += g.Lines.Text(line) + " / ";
                     // The play's time is not yet off the clock: what a pass leaves is the shot's.
                     if (g.ResultCode == "PASS" && g.GameClock - g.PlayTime < 30 && firstPass.empty()) firstPass = lines;
                     ending = Ending(s, before);
                     // Knocked out of bounds by the defense, a held ball: the ball may go over.
                     if (ending.empty() && (g.OffenseSide != 1 || g.ResultCode == "JUMPBALL")) ending = "lost the ball";
                   },
               .atStart =
                   [&before](Session& s) {
                     before = Count(s);
                     Game& g = s.game;
                     g.GameStarted = true;
                     g.Period = 4;
                     g.GameClock = 100;
                     g.ShotClock = 100;
                     g.Side(1).GameScores = 78;
                     g.Side(2).GameScores = 80;
                     g.OffenseSide = 1;
                     g.DefenseSide = 2;
                     g.GameState = "OFFENSE";
                     g.Side(1).LastShotFlags = 1;
                   }});
    ASSERT_EQ(r.exit, DriverExit::GameOver);
    EXPECT_EQ(firstPass, "") << "a pass that leaves its shot no time";
    EXPECT_NE(ending, "") << lines;
    // The clock's end is told: the offense could not get its shot off.
    if (ending == "clock") EXPECT_NE(lines.find("shot off"), std::string::npos) << lines;
    ++endings[ending];
  }
  EXPECT_GT(endings["shot"], 200);
}
