// How real the starter league's seasons look: a starter league made as the first start makes
// it (30 teams, 480 made-up players), its whole 82-game season played by the season runner,
// and the season's extremes and averages printed beside what real professional seasons show.
// The same seed gives the same league and the same season.
//
//   build/bench/starter_season_bench [--players] [--lines] [seed ...]   (default: seeds 1, 2 and 3)
//
// --lines only makes each seed's league and prints the leaders of the lines it was made from
// and how many of them reach the marks behind a season's extreme games.
// --players also names the five players behind most of the season's triple-doubles, 15-assist
// and 10-three games, and the five of the most 10-three games, with the lines they were made
// from.
// Each seed prints its counts; a count outside the real range is marked "<< outside". The
// minutes, 25-rebound games and offensive rebounds are held against seasons since 2015, as the
// starter league plays the edition's year.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramStartUp.h"
#include "data/EraTable.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Schedule.h"
#include "league/NewLeague.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"

namespace {

struct Counts {
  int games = 0;
  int fiftyPointGames = 0;
  int tenThreeGames = 0;
  int twelveThreeGames = 0;
  int mostThrees = 0;
  int mostThreesAttempts = 0;
  int fifteenAssistGames = 0;
  int tripleDoubles = 0;
  int mostPoints = 0;
  int twentyFiveReboundGames = 0;
  int mostRebounds = 0;
  long long points = 0, threes = 0, threesAttempted = 0, assists = 0, rebounds = 0, offensiveRebounds = 0,
            teamGames = 0;
  int badTotals = 0;  // games whose players' points do not add up to the score
  // By player record: his triple-doubles, 15-assist games and 10-three games.
  std::map<int, std::array<int, 3>> extremes;
  // By player record: games played, and the sums of his assists and of their squares.
  std::map<int, std::array<double, 3>> assistGames;
  // The same for his threes made, and for his rebounds.
  std::map<int, std::array<double, 3>> threeGames;
  std::map<int, std::array<double, 3>> reboundGames;
};

// Every game's player lines, read as the run counts each game.
class Counter : public zo::SeasonObserver {
 public:
  explicit Counter(Counts& c) : c_(c) {}
  void GamePlayed(const zo::Session& s, int entry) override {
    ++c_.games;
    const zo::ScheduleGameRecord& e = s.league.ScheduleTable[static_cast<std::size_t>(entry)];
    for (int side = 1; side <= 2; ++side) {
      int teamPoints = 0;
      for (int slot = zo::RosterBlock::kFirstSlot; slot <= zo::RosterBlock::kLastSlot; ++slot) {
        const zo::PlayerRecord& p = s.Rosters[static_cast<std::size_t>(side)][slot];
        const zo::StatLine& g = p.Stats[2];
        if (g.Minutes <= 0 && g.FieldGoalsAttempted == 0 && g.FreeThrowsAttempted == 0) continue;
        const int points = g.Points();
        teamPoints += points;
        c_.points += points;
        c_.threes += g.ThreesMade;
        c_.threesAttempted += g.ThreesAttempted;
        c_.assists += g.Assists;
        c_.rebounds += g.Rebounds;
        c_.offensiveRebounds += g.OffensiveRebounds;
        c_.twentyFiveReboundGames += g.Rebounds >= 25;
        c_.mostRebounds = std::max(c_.mostRebounds, static_cast<int>(g.Rebounds));
        c_.fiftyPointGames += points >= 50;
        c_.mostPoints = std::max(c_.mostPoints, points);
        c_.tenThreeGames += g.ThreesMade >= 10;
        c_.twelveThreeGames += g.ThreesMade >= 12;
        if (g.ThreesMade > c_.mostThrees) {
          c_.mostThrees = g.ThreesMade;
          c_.mostThreesAttempts = g.ThreesAttempted;
        }
        c_.fifteenAssistGames += g.Assists >= 15;
        auto& spread = c_.assistGames[p.RecordNumber];
        spread[0] += 1;
        spread[1] += g.Assists;
        spread[2] += static_cast<double>(g.Assists) * g.Assists;
        auto& threes = c_.threeGames[p.RecordNumber];
        threes[0] += 1;
        threes[1] += g.ThreesMade;
        threes[2] += static_cast<double>(g.ThreesMade) * g.ThreesMade;
        auto& boards = c_.reboundGames[p.RecordNumber];
        boards[0] += 1;
        boards[1] += g.Rebounds;
        boards[2] += static_cast<double>(g.Rebounds) * g.Rebounds;
        const int tens = (points >= 10) + (g.Rebounds >= 10) + (g.Assists >= 10) + (g.Steals >= 10) + (g.Blocks >= 10);
        c_.tripleDoubles += tens >= 3;
        if (tens >= 3 || g.Assists >= 15 || g.ThreesMade >= 10) {
          auto& mine = c_.extremes[p.RecordNumber];
          mine[0] += tens >= 3;
          mine[1] += g.Assists >= 15;
          mine[2] += g.ThreesMade >= 10;
        }
      }
      ++c_.teamGames;
      if (teamPoints != e.Scores[static_cast<std::size_t>(side - 1)]) ++c_.badTotals;
    }
  }

 private:
  Counts& c_;
};

const char* Mark(bool inside) { return inside ? "" : "  << outside"; }

struct TopScorer {
  std::string name;
  double points = 0, threes = 0;
  int games = 0;
};

// The best of one figure a game on one of a player's lines (0 the real-season line the league
// was made from, 1 the season played), among players of at least `minGames` games.
struct Leader {
  std::string name;
  double value = 0;
  double minutes = 0;  // his minutes a game
};

template <typename Figure>
Leader BestOf(const zo::League& league, int line, int minGames, Figure figure) {
  Leader best;
  for (int record = 1; record <= league.PlayerCount; ++record) {
    const zo::PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(record)];
    const zo::StatLine& r = p.Stats[static_cast<std::size_t>(line)];
    if (r.Games < std::max(1, minGames)) continue;
    const double perGame = static_cast<double>(figure(r)) / r.Games;
    if (perGame > best.value) {
      best.name = zo::Trim(p.FirstName) + " " + zo::Trim(p.LastName);
      best.value = perGame;
      best.minutes = static_cast<double>(r.Minutes) / r.Games;
    }
  }
  return best;
}

int ThreesOf(const zo::StatLine& r) { return r.ThreesMade; }
int AssistsOf(const zo::StatLine& r) { return r.Assists; }

// How many of the made-up lines (40 games or more) reach the marks that make a season's
// extreme games: 8 assists a game, 7 rebounds and 7 assists together, point guards' 7
// rebounds per 36 minutes, 9 and 10 three-point attempts and 3.5 threes made a game; and the
// league's threes a team game (240 minutes). Real seasons since 2015 have 5 to 8 passers of
// 8 a game, 2 to 5 players of 7 and 7, a few point guards who rebound like that, 3 to 6
// shooters of 9 attempts, 1 to 3 of 10 and 2 to 5 of 3.5 threes made.
void PrintLineCounts(const zo::League& league) {
  int passers = 0, sevenSeven = 0, reboundingGuards = 0, shooters = 0, bigShooters = 0, makers = 0, heavy = 0;
  double guardRebounds = 0, minutes = 0, threesAttempted = 0, threesMade = 0;
  for (int record = 1; record <= league.PlayerCount; ++record) {
    const zo::PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(record)];
    const zo::StatLine& r = p.Stats[0];
    minutes += r.Minutes;
    threesAttempted += r.ThreesAttempted;
    threesMade += r.ThreesMade;
    if (r.Games < 40 || r.Minutes <= 0) continue;
    const double assists = static_cast<double>(r.Assists) / r.Games;
    const double rebounds = static_cast<double>(r.Rebounds) / r.Games;
    passers += assists >= 8;
    shooters += r.ThreesAttempted >= 9 * r.Games;
    bigShooters += r.ThreesAttempted >= 10 * r.Games;
    makers += r.ThreesMade >= 3.5 * r.Games;
    heavy += r.Minutes >= 36 * r.Games;
    sevenSeven += assists >= 7 && rebounds >= 7;
    if (p.PrimaryPosition == 1) {
      const double per36 = 36.0 * r.Rebounds / r.Minutes;
      reboundingGuards += per36 >= 7;
      guardRebounds = std::max(guardRebounds, per36);
    }
  }
  std::printf("  generated passers of 8+ a game %2d (real 5 to 8), of 7+ rebounds and assists %2d (real 2 to 5),"
              " guards of 7+ rebounds per 36 %2d (real a few; the most %.1f)\n",
              passers, sevenSeven, reboundingGuards, guardRebounds);
  std::printf("  generated shooters of 9+ three attempts a game %2d (real 3 to 6), of 10+ %2d (real 1 to 3), of 3.5+ threes"
              " made %2d (real 2 to 5); players of 36+ minutes a game %2d\n",
              shooters, bigShooters, makers, heavy);
  const double teamGames = std::max(1.0, minutes / 240);
  std::printf("  generated threes a team game %.1f of %.1f attempts\n", threesMade / teamGames, threesAttempted / teamGames);
}

void PrintLeaders(const zo::League& league, int line, int minGames) {
  const Leader threes = BestOf(league, line, minGames, ThreesOf);
  const Leader assists = BestOf(league, line, minGames, AssistsOf);
  const char* what = line == 0 ? "generated" : "played";
  std::printf("  %-9s threes leader %5.1f a game in %.1f min (%s)   real: 4 to 5, never above 5.3%s\n", what,
              threes.value, threes.minutes, threes.name.c_str(), Mark(threes.value <= 5.3));
  std::printf("  %-9s assist leader %5.1f a game in %.1f min (%s)   real: 10 to 12, never above 14.5%s\n", what,
              assists.value, assists.minutes, assists.name.c_str(), Mark(assists.value <= 14.5));
}

// The best scorer a game of the replay season among players of 40 games or more.
TopScorer BestScorer(const zo::League& league) {
  TopScorer best;
  for (int record = 1; record <= league.PlayerCount; ++record) {
    const zo::PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(record)];
    const zo::StatLine& r = p.Stats[1];
    if (r.Games < 40) continue;
    const double perGame = static_cast<double>(r.Points()) / r.Games;
    if (perGame > best.points) {
      best.name = zo::Trim(p.FirstName) + " " + zo::Trim(p.LastName);
      best.points = perGame;
      best.threes = static_cast<double>(r.ThreesMade) / r.Games;
      best.games = r.Games;
    }
  }
  return best;
}

// The replay season's minutes a game: the leader's and the average of the ten most, among
// players of 40 games or more.
struct MinutesLeaders {
  std::string name;
  double most = 0, topTen = 0;
};

MinutesLeaders MostMinutes(const zo::League& league) {
  std::vector<std::pair<double, int>> perGame;
  for (int record = 1; record <= league.PlayerCount; ++record) {
    const zo::StatLine& r = league.PlayerDatabase[static_cast<std::size_t>(record)].Stats[1];
    if (r.Games >= 40) perGame.emplace_back(static_cast<double>(r.Minutes) / r.Games, record);
  }
  std::sort(perGame.rbegin(), perGame.rend());
  MinutesLeaders m;
  if (perGame.empty()) return m;
  const zo::PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(perGame.front().second)];
  m.name = zo::Trim(p.FirstName) + " " + zo::Trim(p.LastName);
  m.most = perGame.front().first;
  const std::size_t ten = std::min<std::size_t>(10, perGame.size());
  for (std::size_t i = 0; i < ten; ++i) m.topTen += perGame[i].first / static_cast<double>(ten);
  return m;
}

// The generated real-season lines' best scorer a game (what the league was made from).
TopScorer BestGeneratedScorer(const zo::League& league) {
  TopScorer best;
  for (int record = 1; record <= league.PlayerCount; ++record) {
    const zo::PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(record)];
    const zo::StatLine& r = p.Stats[0];
    if (r.Games < 1) continue;
    const double perGame = static_cast<double>(r.Points()) / r.Games;
    if (perGame > best.points) {
      best.name = zo::Trim(p.FirstName) + " " + zo::Trim(p.LastName);
      best.points = perGame;
      best.threes = static_cast<double>(r.ThreesMade) / r.Games;
      best.games = r.Games;
    }
  }
  return best;
}

// The players behind most of the extreme games, with the real-season lines they were made
// with (per 36 minutes) and the ratings those gave them.
// `kind` 0 orders them by all their extreme games, 1..3 by one kind (triple-doubles, 15-assist
// or 10-three games).
void PrintExtremePlayers(const zo::League& league, const Counts& c, int kind) {
  std::vector<std::pair<int, int>> order;
  for (const auto& [record, counts] : c.extremes)
    order.emplace_back(kind == 0 ? counts[0] + counts[1] + counts[2] : counts[static_cast<std::size_t>(kind - 1)],
                       record);
  std::sort(order.rbegin(), order.rend());
  if (order.size() > 5) order.resize(5);
  for (const auto& [total, record] : order) {
    if (record < 1 || record > league.PlayerCount) continue;
    const zo::PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(record)];
    const zo::StatLine& r = p.Stats[0];
    const auto& counts = c.extremes.at(record);
    const double per36 = r.Minutes > 0 ? 36.0 / r.Minutes : 0;
    const zo::StatLine& played = p.Stats[1];
    std::printf("    %-22s pos %d: %3d triple-doubles, %3d 15-assist, %3d 10-three games in %.1f min a game; made from %.1f"
                " min a game, per 36: %.1f pts %.1f reb %.1f ast %.1f 3pm/%.1f; offense %d passing %d three %d\n",
                (zo::Trim(p.FirstName) + " " + zo::Trim(p.LastName)).c_str(), p.PrimaryPosition, counts[0], counts[1],
                counts[2], played.Games > 0 ? static_cast<double>(played.Minutes) / played.Games : 0.0,
                r.Games > 0 ? static_cast<double>(r.Minutes) / r.Games : 0.0, r.Points() * per36,
                r.Rebounds * per36, r.Assists * per36, r.ThreesMade * per36, r.ThreesAttempted * per36,
                p.OffenseRating, p.PassingRating, p.ThreeRating);
  }
}

// `games` by player: games, the sum of a figure and the sum of its squares.
void PrintSpread(const char* who, const std::map<int, std::array<double, 3>>& games, double minMean, int extreme,
                 const char* extremeName) {
  int players = 0;
  double ratio = 0, steadyExtremes = 0;
  for (const auto& [record, g] : games) {
    const double mean = g[1] / g[0];
    double term = std::exp(-mean), below = 0;
    for (int k = 0; k < extreme; ++k) {
      below += term;
      term *= mean / (k + 1);
    }
    steadyExtremes += g[0] * std::max(0.0, 1 - below);
    if (g[0] < 40 || mean < minMean) continue;
    ratio += (g[2] / g[0] - mean * mean) / mean;
    ++players;
  }
  std::printf("  %s %5d   their games' variance / mean %.2f   (a steady rate: 1)\n", who, players,
              players ? ratio / players : 0.0);
  std::printf("  %s games at a steady rate %.0f   (each player's games at his own average)\n", extremeName,
              steadyExtremes);
}

bool RunSeed(unsigned seed, bool verbose, bool linesOnly) {
  zo::test::ScopedDataRoot root("starter-season");
  const auto t0 = std::chrono::steady_clock::now();
  std::string folder;
  int year = 0;
  {
    auto first = std::make_unique<zo::Session>();
    first->random = std::make_unique<zo::SeededRandom>(seed);
    zo::LoadProgram(*first);
    const zo::NewLeagueResult made = zo::CreateStarterLeague(*first);
    if (made.Outcome != zo::NewLeagueOutcome::Created) {
      std::printf("seed %u: the starter league was not made: %s\n", seed, made.Message.c_str());
      return false;
    }
    folder = made.LeagueFolder;
    year = first->settings.EditionYear;
  }
  auto s = std::make_unique<zo::Session>();
  std::vector<std::string> notes;
  if (const std::string problem = zo::OpenSeasonLeague(*s, folder, notes); !problem.empty()) {
    std::printf("seed %u: the league could not be opened: %s\n", seed, problem.c_str());
    return false;
  }
  s->settings.SettingsRecord.ViewComputerGames = 0;
  zo::LoadPlayerDatabase(s->league);
  const TopScorer generated = BestGeneratedScorer(s->league);
  if (linesOnly) {
    std::printf("seed %u: the made-up lines (%.1f points a game, %.1f threes of the best scorer, %s)\n", seed,
                generated.points, generated.threes, generated.name.c_str());
    PrintLeaders(s->league, 0, 40);
    PrintLineCounts(s->league);
    return true;
  }
  const int selected = zo::SelectForPlayCommand(s->league, zo::PlayCommand::All, 9, 1);

  Counts c;
  Counter counter(c);
  zo::SeasonRunOptions options;
  options.seed = seed;
  options.jobs = 6;
  options.update.commit.sync = false;
  const zo::SeasonRunResult r = zo::SeasonRunner(*s, options, &counter).Run();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (r.end != zo::RunEnd::AllPlayed) {
    std::printf("seed %u: the season stopped after %d of %d games: %s %s\n", seed, r.played, selected,
                r.title.c_str(), r.message.c_str());
    return false;
  }
  zo::LoadPlayerDatabase(s->league);
  const TopScorer top = BestScorer(s->league);
  const MinutesLeaders minutes = MostMinutes(s->league);
  const zo::EraSeasonRecord& era = zo::EraRow(s->league.ProEraTable, year);
  const double eraPoints = zo::PointsFrom(era.Fgm, era.ThreesMade, era.Ftm);
  const double teamGames = static_cast<double>(std::max<long long>(1, c.teamGames));
  const double ppg = static_cast<double>(c.points) / teamGames;
  const double threesPg = static_cast<double>(c.threes) / teamGames;
  const double threesApg = static_cast<double>(c.threesAttempted) / teamGames;

  std::printf("seed %u: %d games (%.0f s)%s\n", seed, c.games, seconds,
              c.badTotals ? "  << players' points and scores differ" : "");
  std::printf("  50-point games            %5d   real: a handful to about 15%s\n", c.fiftyPointGames,
              Mark(c.fiftyPointGames >= 1 && c.fiftyPointGames <= 15));
  std::printf("  most points in a game     %5d   real: 60 to 70 at most%s\n", c.mostPoints, Mark(c.mostPoints <= 75));
  std::printf("  games of 10+ threes       %5d\n", c.tenThreeGames);
  std::printf("  games of 12+ threes       %5d   real: six in all the seasons to 2021\n", c.twelveThreeGames);
  std::printf("  most threes in a game     %5d   (on %d attempts)   real: never above 14%s\n", c.mostThrees,
              c.mostThreesAttempts, Mark(c.mostThrees <= 14));
  std::printf("  15-assist games           %5d   real: in the tens%s\n", c.fifteenAssistGames,
              Mark(c.fifteenAssistGames >= 10 && c.fifteenAssistGames < 100));
  std::printf("  triple-doubles            %5d   real: in the tens%s\n", c.tripleDoubles,
              Mark(c.tripleDoubles >= 10 && c.tripleDoubles < 100));
  std::printf("  points a team game        %7.1f   era %d: %.1f%s\n", ppg, year, eraPoints,
              Mark(ppg > eraPoints * 0.9 && ppg < eraPoints * 1.1));
  std::printf("  threes a team game        %7.1f   era %d: %.1f%s\n", threesPg, year, era.ThreesMade,
              Mark(threesPg > era.ThreesMade * 0.8 && threesPg < era.ThreesMade * 1.2));
  std::printf("  three attempts a game     %7.1f   era %d: %.1f\n", threesApg, year, era.ThreesAttempted);
  std::printf("  assists a team game       %7.1f   era %d: %.1f\n", static_cast<double>(c.assists) / teamGames, year,
              era.Assists);
  std::printf("  rebounds a team game      %7.1f   era %d: %.1f\n", static_cast<double>(c.rebounds) / teamGames, year,
              era.Rebounds);
  const double offensive = static_cast<double>(c.offensiveRebounds) / teamGames;
  const double offensiveOff = era.OffensiveRebounds > 0 ? 100 * (offensive / era.OffensiveRebounds - 1) : 0;
  std::printf("  offensive rebounds a game %7.1f   era %d: %.1f (%+.1f %%)   real: the era's, within 5 %%%s\n", offensive,
              year, era.OffensiveRebounds, offensiveOff, Mark(std::abs(offensiveOff) <= 5));
  std::printf("  games of 25+ rebounds     %5d   (the most %d)   real: 0 to 2 a season since 2015%s\n",
              c.twentyFiveReboundGames, c.mostRebounds, Mark(c.twentyFiveReboundGames <= 3));
  std::printf("  top scorer (40+ games)    %7.1f   points a game, %.1f threes (%s, %d games)   real: 25 to 36%s\n",
              top.points, top.threes, top.name.c_str(), top.games, Mark(top.points <= 36));
  std::printf("  most minutes a game       %7.1f   (%s)   real: 36 to 38 since 2015%s\n", minutes.most,
              minutes.name.c_str(), Mark(minutes.most <= 38.5));
  std::printf("  the ten most minutes      %7.1f   a game on average   real: 35 to 37%s\n", minutes.topTen,
              Mark(minutes.topTen <= 37.5));
  std::printf("  generated lines' best     %7.1f   points a game, %.1f threes (%s)\n", generated.points,
              generated.threes, generated.name.c_str());
  PrintLeaders(s->league, 0, 40);
  PrintLeaders(s->league, 1, 40);
  // How widely the best passers', shooters' and rebounders' games spread about their averages
  // (the 15-assist, 10-three and 25-rebound games come from that spread): a count drawn at a
  // steady rate has a variance equal to its mean. Beside it, the extreme games a steady rate
  // would give each player at his own average, added up.
  PrintSpread("passers of 8+ a game     ", c.assistGames, 8, 15, "15-assist");
  PrintSpread("shooters of 3.5+ threes  ", c.threeGames, 3.5, 10, "10-three");
  PrintSpread("rebounders of 12+ a game ", c.reboundGames, 12, 25, "25-rebound");
  if (verbose) {
    PrintExtremePlayers(s->league, c, 0);
    std::printf("  the players of the most 10-three games:\n");
    PrintExtremePlayers(s->league, c, 3);
  }
  return c.badTotals == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<unsigned> seeds;
  bool verbose = false;
  bool linesOnly = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--players") == 0) verbose = true;
    else if (std::strcmp(argv[i], "--lines") == 0) linesOnly = true;
    else seeds.push_back(static_cast<unsigned>(std::strtoul(argv[i], nullptr, 10)));
  }
  if (seeds.empty()) seeds = {1, 2, 3};
  zo::test::SetUpTestDataRoot();
  bool ok = true;
  for (const unsigned seed : seeds) ok = RunSeed(seed, verbose, linesOnly) && ok;
  zo::test::TearDownTestDataRoot();
  return ok ? 0 : 1;
}
