/*
 * Works out the next step of the in-season tournament from the schedule and returns the games to
 * add, leaving the league untouched. AdvanceTournament builds a single-use Progression whose Run
 * checks that pool play is complete, ranks the teams and then tries the stages in order. Ranking
 * has to come first, because the pairing steps read its seeds, pool winners and wild cards. Stage
 * counts are those the league held before the run, while the checks for played games also see
 * games added during it. Team, pool and bracket numbers index the arrays directly, with 0 standing
 * for none.
 */
#include "data/Tournament.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Random.h"
#include "data/ScheduleCalendar.h"

namespace zo {

namespace {

constexpr int kLastTeam = kTournamentTeamSlots - 1;

// Accepts 0 as well as real teams: slot 0 exists in the arrays, so a game without a team can be
// tallied there without leaving them. The ranking loops start at 1 and do not read it.
bool InTeamRange(int t) { return t >= 0 && t <= kLastTeam; }

using TakenDates = std::array<std::array<bool, 32>, 13>;
using TeamFlags = std::array<bool, kTournamentTeamSlots>;

class Progression {
 public:
  Progression(const League& league, const TournamentTables& tables, RandomSource& rng)
      : league_(league), tables_(tables), rng_(rng), calendar_(league.RulesCalendarRecord),
        counts_(league.ScheduleTables), beaten_(static_cast<std::size_t>(kTournamentTeamSlots) * kTournamentTeamSlots) {
    // Schedule records start at index 1, so a table of 1201 elements holds at most 1200 games even
    // if ScheduleCount says 1300. An empty table gives -1 and the loops over the games do not run.
    games_ = std::min<int>(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
    for (int t = 1; t <= kLastTeam; ++t) leagueTeam_[static_cast<std::size_t>(t)] = league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1;
  }

  // Can be called once per object: each return moves out_ away, and the tallies of Rank would be
  // added up a second time.
  TournamentAdvance Run() {
    if (!PreconditionsHold()) return std::move(out_);
    Rank();

    // Quarterfinals.
    if (counts_.GameTypeDateCounts[kQuarterFinalType] == 0) return std::move(out_);
    // This count does not change when AddQuarterFinals runs; the new games are in out_.Added
    // alone.
    const int quarterFinals = counts_.GameTypeGameCounts[kQuarterFinalType];
    if (quarterFinals < 5) {
      if (quarterFinals != 4) AddQuarterFinals();
      // The non-qualifiers' games are added once: any of them in the schedule means the stage
      // has run, so a pairing that could not give every team two games is not repeated at
      // every load and save.
      const int nonAdvancing = counts_.GameTypeGameCounts[kNonAdvancingType];
      // With exactly eight league teams nobody is left over: the first test is 0 < 0, so the run
      // goes on to the later stages instead of returning here.
      if (nonAdvancing < tables_.LeagueTeams - 8 && nonAdvancing < 1) {
        AddNonQualifierGames();
        out_.Rewrite = true;
        return std::move(out_);
      }
    }

    // Quarterfinal losers, then semifinals: both once every quarterfinal is played.
    if (counts_.GameTypeDateCounts[kQuarterFinalLoserType] == 0) return std::move(out_);
    // Quarterfinals added a moment ago carry status U and AllPlayed sees them, so their losers
    // cannot be paired in the same run.
    if (counts_.GameTypeGameCounts[kQuarterFinalLoserType] < 1 && AllPlayed("Q")) {
      AddBracketPairs(kQuarterFinalLoserType, QuarterFinalOutcome(false));
      out_.Rewrite = true;
      return std::move(out_);
    }
    // A stage without a calendar date ends the run, which holds back the stages after it too.
    if (counts_.GameTypeDateCounts[kSemiFinalType] == 0) return std::move(out_);
    // The losers' games, when due, have already returned above, so the semifinals come from a
    // later run that finds those games counted.
    if (counts_.GameTypeGameCounts[kSemiFinalType] < 1 && AllPlayed("Q")) {
      AddBracketPairs(kSemiFinalType, QuarterFinalOutcome(true));
      out_.Rewrite = true;
      return std::move(out_);
    }

    // Championship, once both semifinals are played.
    if (counts_.GameTypeDateCounts[kChampionshipType] == 0) return std::move(out_);
    if (counts_.GameTypeGameCounts[kChampionshipType] >= 1 || !AllPlayed("S")) return std::move(out_);
    AddChampionship();
    out_.Rewrite = true;
    return std::move(out_);
  }

 private:
  bool IsLeagueTeam(int t) const { return t >= 1 && t <= kLastTeam && leagueTeam_[static_cast<std::size_t>(t)]; }
  int Pool(int t) const { return league_.RulesCalendarRecord.TournamentPool[static_cast<std::size_t>(t)]; }
  int Bracket(int t) const { return tables_.Brackets[static_cast<std::size_t>(t)]; }
  double Seed(int t) const { return seed_[static_cast<std::size_t>(t)]; }
  // Times team t outscored team u in pool play, stored row by row: Beaten(2, 5) is element 2 * 721
  // + 5 = 1447. The order of the arguments matters, as Beaten(5, 2) counts the opposite results.
  std::uint16_t& Beaten(int t, int u) {
    return beaten_[static_cast<std::size_t>(t) * kTournamentTeamSlots + static_cast<std::size_t>(u)];
  }

  // Every game of the table, then the games this run has added.
  template <class F>
  void ForEachGame(F f) const {
    for (int i = 1; i <= games_; ++i) f(league_.ScheduleTable[static_cast<std::size_t>(i)]);
    for (const ScheduleGameRecord& g : out_.Added) f(g);
  }

  // Looks at the table alone, before anything is added. One pool game with status N or U is enough
  // to stop the run, and so is a championship game of whatever status.
  bool PreconditionsHold() const {
    bool tournament = false;
    int championships = 0;
    int poolGamesPlayed = 0;
    for (int i = 1; i <= games_; ++i) {
      const ScheduleGameRecord& g = league_.ScheduleTable[static_cast<std::size_t>(i)];
      const std::string_view type = TrimView(g.GameType);
      const std::string_view status = TrimView(g.Status);
      if (type == "P" && (status == "N" || status == "U")) return false;  // pool play goes on
      if (status != "D" && type != "R") tournament = true;
      if (type == "C") ++championships;
      if (status == "P" && type == "P") ++poolGamesPlayed;
    }
    if (!tournament || championships > 0) return false;
    // A round robin within each pool: with 5 teams a pool and 30 league teams, 4 * 30 / 2 = 60
    // games must be played. The double keeps a half, so 3 * 25 / 2 = 37.5 asks for 38 games.
    return poolGamesPlayed >= (counts_.TeamsPerPool - 1) * static_cast<double>(tables_.LeagueTeams) / 2;
  }

  // Pool wins (a tied game is nobody's), point differences and who beat whom over every
  // pool-play game, the seed scores, the pool winners and the wild cards.
  void Rank() {
    for (int i = 1; i <= games_; ++i) {
      const ScheduleGameRecord& g = league_.ScheduleTable[static_cast<std::size_t>(i)];
      if (TrimView(g.GameType) != "P") continue;
      // Each game is tallied from both sides, so one team's gain in point difference is the
      // other's loss. An opponent out of range still leaves the win and the difference to this
      // side and skips just the head-to-head entry.
      for (int side = 0; side < 2; ++side) {
        const int team = g.Teams[static_cast<std::size_t>(side)];
        const int opponent = g.Teams[static_cast<std::size_t>(1 - side)];
        if (!InTeamRange(team)) continue;
        const int own = g.Scores[static_cast<std::size_t>(side)];
        const int theirs = g.Scores[static_cast<std::size_t>(1 - side)];
        if (own > theirs) {
          ++wins_[static_cast<std::size_t>(team)];
          if (InTeamRange(opponent)) ++Beaten(team, opponent);
        }
        difference_[static_cast<std::size_t>(team)] += own - theirs;
      }
    }
    // Pool wins come first, then point difference, then real wins as a fraction: 3 wins, +42 and
    // 50 real wins give 30000 + 42 + 0.5 = 30042.5. Teams outside the league keep a seed of 0.
    for (int t = 1; t <= kLastTeam; ++t)
      if (IsLeagueTeam(t))
        seed_[static_cast<std::size_t>(t)] = 10000.0 * wins_[static_cast<std::size_t>(t)] + difference_[static_cast<std::size_t>(t)] +
                                             league_.TeamTable[static_cast<std::size_t>(t)].RealWins / 100.0;

    for (int pool = 1; pool <= 6; ++pool) {
      auto inPool = [&](int u) { return IsLeagueTeam(u) && Pool(u) == pool; };
      poolWinners_[static_cast<std::size_t>(pool)] = Strongest(inPool, inPool);
    }
    // Needs the pool winners from the loop above, since they are barred as candidates. They still
    // belong to the comparison group, so a team gains 1000 for having beaten a pool winner with
    // equal wins.
    for (int bracket = 1; bracket <= 2; ++bracket) {
      auto inBracket = [&](int u) { return IsLeagueTeam(u) && Bracket(u) == bracket; };
      auto candidate = [&](int u) { return inBracket(u) && !IsPoolWinner(u); };
      wildCards_[static_cast<std::size_t>(bracket)] = Strongest(candidate, inBracket);
    }
  }

  bool IsPoolWinner(int t) const {
    // Slot 0 of the winners is unused and a pool without a winner holds 0, so team 0 must not
    // match.
    return t != 0 && std::find(poolWinners_.begin() + 1, poolWinners_.end(), t) != poolWinners_.end();
  }

  // A team's seed score plus 1000 for every team of the group with as many pool wins that it
  // has beaten at least once.
  template <class Group>
  double Ranking(int t, const Group& inGroup) {
    double score = Seed(t);
    for (int u = 1; u <= kLastTeam; ++u)
      if (inGroup(u) && wins_[static_cast<std::size_t>(u)] == wins_[static_cast<std::size_t>(t)] && Beaten(t, u) >= 1) score += 1000;
    return score;
  }

  // The candidate with the highest ranking score in its group, above 0; the lower team number
  // among equals. 0 when there is none.
  template <class Candidate, class Group>
  int Strongest(const Candidate& candidate, const Group& inGroup) {
    double best = 0;
    int choice = 0;
    for (int t = 1; t <= kLastTeam; ++t) {
      if (!candidate(t)) continue;
      const double score = Ranking(t, inGroup);
      if (score > best) {
        best = score;
        choice = t;
      }
    }
    return choice;
  }

  // Puts the game in out_.Added, where ForEachGame finds it at once. The date supplies month and
  // day, and the year is the league's ScheduleYear.
  void Add(int type, CalendarDate date, int visitor, int home) {
    ScheduleGameRecord g;
    g.GameType = GameTypeLetter(type);
    g.Month = static_cast<std::uint8_t>(date.Month);
    g.Day = static_cast<std::uint8_t>(date.Day);
    g.Year = static_cast<std::int16_t>(league_.ScheduleYear);
    g.Status = "U";
    g.CoachTypes = {"C", "C"};
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    g.PlayoffGame = "N";
    if (type == kChampionshipType) g.NeutralCourt = 1;
    out_.Added.push_back(std::move(g));
  }

  // Per bracket: the wild card visits the best-seeded pool winner, the third visits the second.
  void AddQuarterFinals() {
    CalendarDate date;
    if (!FirstCalendarDate(calendar_, kQuarterFinalType, date)) return;
    for (int bracket = 1; bracket <= 2; ++bracket) {
      std::array<int, 3> order{};
      // Bracket 1 takes pools 1 to 3 and bracket 2 pools 4 to 6: for bracket 2 and i = 0 the index
      // is 3 * 1 + 0 + 1 = 4.
      for (int i = 0; i < 3; ++i) order[static_cast<std::size_t>(i)] = poolWinners_[static_cast<std::size_t>(3 * (bracket - 1) + i + 1)];
      // Sorts the three winners by seed, highest first. The head-to-head bonus of Ranking plays no
      // part here.
      for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = i + 1; j < 3; ++j)
          if (Seed(order[j]) > Seed(order[i])) std::swap(order[i], order[j]);
      Add(kQuarterFinalType, date, wildCards_[static_cast<std::size_t>(bracket)], order[0]);
      Add(kQuarterFinalType, date, order[2], order[1]);
    }
  }

  void AddNonQualifierGames() {
    TeamFlags quarterFinalist{};
    for (int pool = 1; pool <= 6; ++pool) quarterFinalist[static_cast<std::size_t>(poolWinners_[static_cast<std::size_t>(pool)])] = true;
    for (int bracket = 1; bracket <= 2; ++bracket) quarterFinalist[static_cast<std::size_t>(wildCards_[static_cast<std::size_t>(bracket)])] = true;
    // A missing pool winner or wild card is 0 and has marked slot 0 above, so that mark is taken
    // back.
    quarterFinalist[0] = false;

    TakenDates taken{};
    CalendarDate firstDate;
    // Without a date for them the non-qualifiers get no games.
    if (!FirstCalendarDate(calendar_, kNonAdvancingType, firstDate, &taken)) return;
    // Month and day index the table directly, which is why it has 13 by 32 places. The same table
    // goes to the second round's lookup.
    taken[static_cast<std::size_t>(firstDate.Month)][static_cast<std::size_t>(firstDate.Day)] = true;

    std::array<int, kTournamentTeamSlots> games{};
    std::array<int, kTournamentTeamSlots> homeGames{};
    auto count = [&](int visitor, int home) {
      ++games[static_cast<std::size_t>(visitor)];
      ++games[static_cast<std::size_t>(home)];
      ++homeGames[static_cast<std::size_t>(home)];
    };

    // The brackets' weakest teams meet, then their second weakest.
    auto weakest = [&](int bracket, int skipA, int skipB) {
      auto pooled = [&](int u) {
        return IsLeagueTeam(u) && Bracket(u) == bracket && games[static_cast<std::size_t>(u)] == 0 && u != skipA && u != skipB;
      };
      double best = 9999999;
      int choice = 0;
      for (int t = 1; t <= kLastTeam; ++t) {
        if (!pooled(t)) continue;
        const double score = Ranking(t, [&](int u) { return u != t && pooled(u); });
        if (score < best) {
          best = score;
          choice = t;
        }
      }
      return choice;
    };
    // These four choices are made before any game is counted, so games is still 0 throughout and
    // the skip arguments alone keep a team from being chosen twice.
    const int weakest1 = weakest(1, 0, 0);
    const int weakest2 = weakest(2, 0, 0);
    const int second1 = weakest(1, weakest1, weakest2);
    const int second2 = weakest(2, weakest1, weakest2);
    for (auto [a, b] : {std::pair{weakest1, weakest2}, std::pair{second1, second2}}) {
      if (a == 0 || b == 0) continue;
      // Equal seeds give the home game to a, the team of bracket 1.
      const int home = Seed(a) >= Seed(b) ? a : b;
      const int visitor = home == a ? b : a;
      Add(kNonAdvancingType, firstDate, visitor, home);
      count(visitor, home);
    }

    // Two rounds give each non-qualifier up to two games, preferring a partner of its own
    // conference, then one met three times in the regular season, and balancing home games.
    const auto& conferences = league_.Structure.TeamConferences;
    for (int round = 1; round <= 2; ++round) {
      CalendarDate date = firstDate;
      if (round == 2) {
        // No second date: no second round.
        if (!FirstCalendarDate(calendar_, kNonAdvancingType, date, &taken)) break;
        taken[static_cast<std::size_t>(date.Month)][static_cast<std::size_t>(date.Day)] = true;
      }
      // Evaluated afresh at each use, so a team paired earlier in the round drops out once it has
      // reached the round's number of games. The four teams paired above already have one game:
      // they sit out round 1 and are open again in round 2.
      auto open = [&](int u) {
        return IsLeagueTeam(u) && !quarterFinalist[static_cast<std::size_t>(u)] && games[static_cast<std::size_t>(u)] < round;
      };
      for (int t = 1; t <= kLastTeam; ++t) {
        if (!open(t)) continue;
        const int tHome = homeGames[static_cast<std::size_t>(t)];
        int best = -1;
        int partner = 0;
        for (int u = 1; u <= kLastTeam; ++u) {
          if (u == t || !open(u)) continue;
          const int uHome = homeGames[static_cast<std::size_t>(u)];
          // Same conference (10000) outweighs three meetings and home balance together (3000 +
          // 1000).
          int score = tables_.Meetings(t, u) == 3 ? 3000 : 0;
          if (conferences[static_cast<std::size_t>(t)] == conferences[static_cast<std::size_t>(u)]) score += 10000;
          // Drawn for each open candidate, whatever its other points. Making the draw conditional
          // would shift the random sequence and change later pairings for the same source.
          const int draw = rng_.RandomNumber(10);
          score += draw;
          if (tHome == 1 && uHome == 0) score += 1000;
          if (tHome == 0 && uHome == 1) score += 1000;
          // Starting from -1 lets a score of 0 qualify, and >= gives a tie to the higher team
          // number.
          if (score >= best) {
            best = score;
            partner = u;
          }
        }
        if (partner == 0) continue;
        // The team with fewer home games hosts: at 1 against 0 the partner does, and at equal
        // counts t does.
        const bool partnerAtHome = tHome > homeGames[static_cast<std::size_t>(partner)];
        const int home = partnerAtHome ? partner : t;
        const int visitor = partnerAtHome ? t : partner;
        Add(kNonAdvancingType, date, visitor, home);
        count(visitor, home);
      }
    }
  }

  // Every game of the type (deleted ones too) is played.
  bool AllPlayed(std::string_view type) const {
    bool all = true;
    ForEachGame([&](const ScheduleGameRecord& g) {
      if (TrimView(g.GameType) == type && TrimView(g.Status) != "P") all = false;
    });
    return all;
  }

  // The quarterfinals' winners, or losers. The visitor wins only by scoring more.
  TeamFlags QuarterFinalOutcome(bool winners) const {
    TeamFlags marked{};
    ForEachGame([&](const ScheduleGameRecord& g) {
      if (TrimView(g.GameType) != "Q") return;
      const bool visitorWon = g.Scores[0] > g.Scores[1];
      // Index 0 is the visitor. At 80-90 visitorWon is false, so asking for losers (false) matches
      // and picks the visitor, while asking for winners picks the home team. A tie counts as a
      // home win.
      const int team = g.Teams[visitorWon == winners ? 0 : 1];
      if (InTeamRange(team)) marked[static_cast<std::size_t>(team)] = true;
    });
    return marked;
  }

  // Per bracket, the two highest-numbered marked teams meet, the better seed at home (the
  // lower-numbered team when the seeds are equal).
  void AddBracketPairs(int type, const TeamFlags& marked) {
    CalendarDate date;
    if (!FirstCalendarDate(calendar_, type, date)) return;
    for (int bracket = 1; bracket <= 2; ++bracket) {
      int first = 0;
      int second = 0;
      // Counts down, so first is the higher number: marked teams 12 and 40 give first = 40 and
      // second = 12. A bracket with fewer than two marked teams gets no game.
      for (int t = kLastTeam; t >= 1 && second == 0; --t) {
        if (!IsLeagueTeam(t) || Bracket(t) != bracket || !marked[static_cast<std::size_t>(t)]) continue;
        (first == 0 ? first : second) = t;
      }
      if (first == 0 || second == 0) continue;
      const int home = Seed(first) > Seed(second) ? first : second;
      Add(type, date, home == first ? second : first, home);
    }
  }

  // Bracket 1's semifinal winner visits bracket 2's, on a neutral court.
  void AddChampionship() {
    TeamFlags won{};
    ForEachGame([&](const ScheduleGameRecord& g) {
      if (TrimView(g.GameType) != "S") return;
      const int team = g.Teams[g.Scores[0] > g.Scores[1] ? 0 : 1];
      if (InTeamRange(team)) won[static_cast<std::size_t>(team)] = true;
    });
    std::array<int, 3> finalists{};
    for (int bracket = 1; bracket <= 2; ++bracket)
      for (int t = kLastTeam; t >= 1 && finalists[static_cast<std::size_t>(bracket)] == 0; --t)
        if (IsLeagueTeam(t) && Bracket(t) == bracket && won[static_cast<std::size_t>(t)]) finalists[static_cast<std::size_t>(bracket)] = t;
    CalendarDate date;
    // A championship needs a semifinal winner from both brackets; with no semifinals in the
    // schedule both are 0 and nothing is added.
    if (finalists[1] == 0 || finalists[2] == 0 || !FirstCalendarDate(calendar_, kChampionshipType, date)) return;
    Add(kChampionshipType, date, finalists[1], finalists[2]);
  }

  // The references, including calendar_ and counts_ which point into the league, must outlive this
  // object.
  const League& league_;
  const TournamentTables& tables_;
  RandomSource& rng_;
  const RulesCalendarRecord& calendar_;
  const ScheduleTables& counts_;
  int games_ = 0;
  TeamFlags leagueTeam_{};
  std::array<int, kTournamentTeamSlots> wins_{};
  std::array<int, kTournamentTeamSlots> difference_{};
  // 721 * 721 counters, about a megabyte, held on the heap because the object itself is a
  // temporary on the stack.
  std::vector<std::uint16_t> beaten_;
  std::array<double, kTournamentTeamSlots> seed_{};
  std::array<int, 7> poolWinners_{};  // by pool 1..6
  std::array<int, 3> wildCards_{};    // by bracket 1, 2
  TournamentAdvance out_;
};

}  // namespace

TournamentAdvance AdvanceTournament(const League& league, const TournamentTables& tables, RandomSource& rng) {
  return Progression(league, tables, rng).Run();
}

}  // namespace zo
