#pragma once
// Results of a test league's first scheduled games, written as the season play writes them:
// each game marked played in the schedule file, its result added to SCORES and the teams'
// records and team totals raised. The visitor of game i scores 90 + i, the home team 95 (game 5
// is a tie broken by one point in overtime for the visitor).
namespace zo {
struct Session;
}

namespace zo::test {

struct TestLeague;

void PlayTestGames(Session& session, const TestLeague& league, int games);

}  // namespace zo::test
