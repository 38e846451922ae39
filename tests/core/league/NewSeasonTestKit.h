#pragma once
// What the new season's tests share: a random source that answers every draw alike and counts
// them, and a started session on a test league.
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/EraTable.h"
#include "data/FictionNames.h"
#include "data/LeagueTables.h"
#include "data/Random.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo::test {

// Every uniform draw is `r`; RandomNumber(n) is floor(r n + 1), or, for a source made with
// hit ranges, 1 (a hit) when n is one of them and n (a miss) otherwise. Counts the draws.
class EvenRandom : public RandomSource {
 public:
  explicit EvenRandom(float r) : r_(r) {}
  EvenRandom(float r, std::set<int> hitRanges) : r_(r), hits_(std::move(hitRanges)), byRange_(true) {}

  int uniforms = 0;
  int numbers = 0;
  std::vector<int> ranges;  // the n of every RandomNumber, in order

  int Draws() const { return uniforms + numbers; }

 protected:
  float DrawUniform() override {
    ++uniforms;
    return r_;
  }
  int DrawNumber(int n) override {
    ++numbers;
    ranges.push_back(n);
    if (byRange_) return hits_.count(n) ? 1 : n;
    return static_cast<int>(std::floor(static_cast<double>(r_) * n + 1));
  }

 private:
  float r_;
  std::set<int> hits_;
  bool byRange_ = false;
};

// A session as start-up leaves it (era tables, word lists) with a test league open and its
// teams loaded.
struct NewSeasonLeague {
  TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();

  explicit NewSeasonLeague(const TestLeagueOptions& options) : league(BuildTestLeague(options)) {
    Session& s = *session;
    const std::string problem = LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
    if (!problem.empty()) throw std::runtime_error(problem);
    LoadFictionNameLists(s.fictionNames);
    OpenTestLeague(s, league);
    LoadTeams(s.league);
  }

  // The player file as it stands.
  std::vector<PlayerRecord> Players() const {
    League l;
    l.LeagueFolder = league.leagueFolder;
    LoadPlayerDatabase(l);
    return l.PlayerDatabase;
  }
  // Changes player records in the file (and nothing else).
  template <class F>
  void EditPlayers(F&& edit) {
    League l;
    l.LeagueFolder = league.leagueFolder;
    LoadPlayerDatabase(l);
    for (int k = 1; k <= l.PlayerCount; ++k) edit(l.PlayerDatabase[static_cast<std::size_t>(k)]);
    SavePlayerDatabase(l);
  }
};

}  // namespace zo::test
