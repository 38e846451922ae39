#include "season/ScheduleGenerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Random.h"

namespace zo {

namespace {

constexpr int kMaxSlot = 128;  // the widest window looked at is g + 14 = 112 slots

// Slot s is bit s - 1.
struct SlotSet {
  std::uint64_t w[2] = {0, 0};
  void Set(int s) { w[(s - 1) >> 6] |= std::uint64_t{1} << ((s - 1) & 63); }
  void Clear(int s) { w[(s - 1) >> 6] &= ~(std::uint64_t{1} << ((s - 1) & 63)); }
  SlotSet operator|(const SlotSet& o) const { return {{w[0] | o.w[0], w[1] | o.w[1]}}; }
  int Count() const { return std::popcount(w[0]) + std::popcount(w[1]); }
  bool Any() const { return (w[0] | w[1]) != 0; }
};

// Slots 1..window.
SlotSet Window(int window) {
  SlotSet m;
  if (window >= 128) return {{~std::uint64_t{0}, ~std::uint64_t{0}}};
  if (window <= 0) return m;
  if (window >= 64) {
    m.w[0] = ~std::uint64_t{0};
    m.w[1] = window == 64 ? 0 : (~std::uint64_t{0} >> (128 - window));
  } else {
    m.w[0] = ~std::uint64_t{0} >> (64 - window);
  }
  return m;
}

struct PairedGame {
  int Home;
  int Visitor;
  int Slot;
};

constexpr std::array<int, 13> kMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One run's pairing of the league teams into games on date slots.
class Pairing {
 public:
  Pairing(const std::vector<int>& teams, const std::array<std::int16_t, 721>& divisions, int g, double m)
      : teams_(teams), division_(divisions), g_(g), half_(g / 2), m_(m), meet_(721 * 721, 0) {
    for (int t : teams_) divisionTeams_[static_cast<std::size_t>(Division(t))].push_back(t);
    descending_.assign(teams_.rbegin(), teams_.rend());
  }

  std::vector<PairedGame> games;
  int starts = 0;

  void Clear() {
    ++starts;
    games.clear();
    load_.fill(0);
    busy_.fill(SlotSet{});
    home_.fill(0);
    away_.fill(0);
    std::fill(meet_.begin(), meet_.end(), std::uint16_t{0});
  }

  // Step B: d games between every two teams of a division, half at each home. False when a game
  // found no slot and the pairing is to start over.
  bool DivisionalGames(int d, int u) {
    for (int round = 1; round <= d / 2; ++round)
      for (int h : teams_)
        for (int v : divisionTeams_[static_cast<std::size_t>(Division(h))]) {
          if (v == h) continue;
          int slot = LeastLoadedSlot(h, v, g_ + 1 + u);
          // The first-come placing can box a pair out of the short window (two divisions of
          // five at 10 games do); the season's last slots take such a game before the
          // pairing gives up on it, since starting over would only repeat the same placing.
          if (slot == 0) slot = LeastLoadedSlot(h, v, g_ + 10);
          if (slot != 0) Place(h, v, slot);
          else if (starts < 500) return false;
        }
    return true;
  }

  // Step C1: pairs across divisions, a home-and-home pair when m is 2 or more.
  void CrossDivisionPairs(int u, RandomSource& rng) {
    for (int round = 1; round <= g_; ++round) {
      const int order = rng.RandomNumber(2);
      for (int h : order == 1 ? descending_ : teams_) {
        if (home_[At(h)] >= half_ || away_[At(h)] >= half_) continue;
        const int direction = rng.RandomNumber(2);
        const SlotSet window = Window(g_ + 3 * u);
        double best = 0;
        int chosen = 0;
        for (int c : direction == 1 ? descending_ : teams_) {
          if (c == h || Division(c) == Division(h)) continue;
          if (home_[At(c)] >= half_ || away_[At(c)] >= half_) continue;
          double score = 0;
          if (CommonFree(h, c, window).Count() >= 2) {
            const int met = Meetings(h, c);
            score = 1000000;
            if (met >= m_) score -= 1000 + 1000 * (met - m_);
            score -= 100.0 * met;
            const int jitter = rng.RandomNumber(9);
            score += jitter;
          }
          if (score >= best) {
            best = score;
            chosen = c;
          }
        }
        if (chosen == 0) continue;
        const int pairGames = m_ < 2 ? 1 : 2;
        for (int k = 1; k <= pairGames; ++k) {
          const int slot = LeastLoadedSlot(h, chosen, g_ + u);
          if (slot == 0) continue;
          if (k == 1) Place(h, chosen, slot);
          else Place(chosen, h, slot);
        }
      }
    }
  }

  // Steps C2 and D: one home game at a time for teams short of home games, against a team short
  // of road games; C2 across divisions only, D in any division.
  void FillPass(int scoreWindow, int placeWindow, bool anyDivision, RandomSource& rng) {
    const SlotSet window = Window(scoreWindow);
    for (int round = 1; round <= g_; ++round)
      for (int h : teams_) {
        if (home_[At(h)] >= half_) continue;
        double best = 0;
        int chosen = 0;
        for (int c : teams_) {
          if (c == h || (!anyDivision && Division(c) == Division(h))) continue;
          if (away_[At(c)] >= half_) continue;
          double score = 0;
          if (CommonFree(h, c, window).Any()) {
            const int jitter = rng.RandomNumber(9);
            score = 1000000 - 100.0 * Meetings(h, c) + jitter;
          }
          if (score >= best) {
            best = score;
            chosen = c;
          }
        }
        if (chosen == 0) continue;
        const int slot = LeastLoadedSlot(h, chosen, placeWindow);
        if (slot != 0) Place(h, chosen, slot);
      }
  }

  // Step E, once the attempts are over. The fill passes can end with a team short of a home
  // game and a team short of a road game that no common slot pairs; most often it is one team
  // short of both while every other team is full, and a team cannot meet itself. A game of
  // two other teams is then opened for them: its visitor a plays at h instead, and v at its
  // home b, so a and b keep their counts and h and v gain the games they lack. Games between
  // divisions come first, as the fill passes place them; where only a game within a division
  // is left (two divisions and one team short), it is added as step D adds one, and true is
  // returned. Draws nothing, so the shuffles that follow are those of the same run without it.
  bool CompleteShortTeams(int window, bool severalDivisions) {
    while (CompleteOneShortTeam(window, severalDivisions, severalDivisions)) {
    }
    bool withinDivisions = false;
    while (severalDivisions && CompleteOneShortTeam(window, true, false)) withinDivisions = true;
    return withinDivisions;
  }

  bool AnyShortOfHomeGames() const {
    for (int t : teams_)
      if (home_[At(t)] < half_) return true;
    return false;
  }
  bool Unbalanced() const {
    for (int t : teams_)
      if (home_[At(t)] != away_[At(t)]) return true;
    return false;
  }

 private:
  static std::size_t At(int t) { return static_cast<std::size_t>(t); }
  int Division(int t) const { return division_[At(t)]; }
  int Meetings(int a, int b) const { return meet_[At(a) * 721 + At(b)]; }

  SlotSet CommonFree(int a, int b, const SlotSet& window) const {
    const SlotSet busy = busy_[At(a)] | busy_[At(b)];
    return {{~busy.w[0] & window.w[0], ~busy.w[1] & window.w[1]}};
  }

  // The lowest-numbered slot of 1..window free for both teams among those with the fewest
  // games; 0 when there is none.
  int LeastLoadedSlot(int a, int b, int window) const {
    const SlotSet free = CommonFree(a, b, Window(window));
    int bestSlot = 0;
    int bestLoad = std::numeric_limits<int>::max();
    for (int word = 0; word < 2; ++word) {
      std::uint64_t bits = free.w[word];
      while (bits != 0) {
        const int slot = word * 64 + std::countr_zero(bits) + 1;
        bits &= bits - 1;
        if (load_[At(slot)] < bestLoad) {
          bestLoad = load_[At(slot)];
          bestSlot = slot;
        }
      }
    }
    return bestSlot;
  }

  void Place(int home, int visitor, int slot) {
    games.push_back({home, visitor, slot});
    Book({home, visitor, slot}, 1);
  }

  // Counts a game into the tables (+1) or out of them (-1).
  void Book(const PairedGame& game, int sign) {
    load_[At(game.Slot)] += sign;
    if (sign > 0) {
      busy_[At(game.Home)].Set(game.Slot);
      busy_[At(game.Visitor)].Set(game.Slot);
    } else {
      busy_[At(game.Home)].Clear(game.Slot);
      busy_[At(game.Visitor)].Clear(game.Slot);
    }
    home_[At(game.Home)] += sign;
    away_[At(game.Visitor)] += sign;
    for (const std::size_t pair : {At(game.Home) * 721 + At(game.Visitor), At(game.Visitor) * 721 + At(game.Home)})
      meet_[pair] = static_cast<std::uint16_t>(meet_[pair] + sign);
  }

  // One game placed for a team short of home games h and a team short of road games v: the
  // two against each other when they can be, else through an opened game. With `across` the
  // new pairs are of two divisions; with `severalDivisions` no divisional game is opened (its
  // rivals keep their d games). False when no such pair is left or none of them finds room.
  bool CompleteOneShortTeam(int window, bool severalDivisions, bool across) {
    const SlotSet slots = Window(window);
    // A team busy on every date of the window can take no game, opened or not.
    auto hasRoom = [&](int t) { return CommonFree(t, t, slots).Any(); };
    for (int h : teams_) {
      if (home_[At(h)] >= half_ || !hasRoom(h)) continue;
      for (int v : teams_) {
        if (away_[At(v)] >= half_ || !hasRoom(v)) continue;
        if (v != h && !(across && Division(v) == Division(h))) {
          if (const int slot = LeastLoadedSlot(h, v, window); slot != 0) {
            Place(h, v, slot);
            return true;
          }
        }
        if (OpenGameFor(h, v, window, severalDivisions, across)) return true;
      }
    }
    return false;
  }

  // Opens game (a at b) of two teams other than h and v into a at h and v at b. The game whose
  // new pairs have met least is tried first, then the others in game order.
  bool OpenGameFor(int h, int v, int window, bool severalDivisions, bool across) {
    std::vector<std::pair<int, std::size_t>> candidates;  // new pairs' meetings, game index
    for (std::size_t i = 0; i < games.size(); ++i) {
      const PairedGame& game = games[i];
      const int a = game.Visitor, b = game.Home;
      if (a == h || a == v || b == h || b == v) continue;
      if (severalDivisions && Division(a) == Division(b)) continue;
      if (across && (Division(a) == Division(h) || Division(b) == Division(v))) continue;
      candidates.emplace_back(Meetings(h, a) + Meetings(v, b), i);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [met, i] : candidates) {
      const PairedGame opened = games[i];
      Book(opened, -1);
      const int atH = LeastLoadedSlot(h, opened.Visitor, window);
      if (atH != 0) {
        const PairedGame first{h, opened.Visitor, atH};
        Book(first, 1);
        if (const int atB = LeastLoadedSlot(opened.Home, v, window); atB != 0) {
          games[i] = first;
          Place(opened.Home, v, atB);
          return true;
        }
        Book(first, -1);
      }
      Book(opened, 1);
    }
    return false;
  }

  const std::vector<int>& teams_;
  std::vector<int> descending_;
  const std::array<std::int16_t, 721>& division_;
  std::array<std::vector<int>, kDivisions + 1> divisionTeams_;
  int g_;
  int half_;
  double m_;
  std::array<int, kMaxSlot + 1> load_{};
  std::array<SlotSet, 721> busy_{};
  std::array<int, 721> home_{};
  std::array<int, 721> away_{};
  std::vector<std::uint16_t> meet_;
};

// Exchanges of numbers (teams, date slots) made on the whole game list: every game holding a
// gets b and every game holding b gets a. Kept as a permutation, so each exchange costs two
// look-ups, and applied to each game once at the end.
class Exchange {
 public:
  explicit Exchange(std::size_t size) : now_(size), from_(size) {
    std::iota(now_.begin(), now_.end(), 0);
    std::iota(from_.begin(), from_.end(), 0);
  }
  void Swap(int a, int b) {
    const int fromA = from_[static_cast<std::size_t>(a)];
    const int fromB = from_[static_cast<std::size_t>(b)];
    now_[static_cast<std::size_t>(fromA)] = b;
    now_[static_cast<std::size_t>(fromB)] = a;
    from_[static_cast<std::size_t>(a)] = fromB;
    from_[static_cast<std::size_t>(b)] = fromA;
  }
  // What the number first given holds now.
  int Now(int first) const { return now_[static_cast<std::size_t>(first)]; }

 private:
  std::vector<int> now_;   // by first number: the number now
  std::vector<int> from_;  // by number now: the first number
};

struct DivisionAnalysis {
  int InUse = 0;
  int BalanceMargin = 0;
};

DivisionAnalysis AnalyseDivisions(League& league, const std::vector<int>& teams) {
  LeagueStructure& s = league.Structure;
  s.DivisionInUse.fill(0);
  s.DivisionTeamCounts.fill(0);
  s.DivisionHasGames.fill(0);
  for (int t : teams) {
    const auto k = static_cast<std::size_t>(s.TeamDivisions[static_cast<std::size_t>(t)]);
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    s.DivisionInUse[k] = 1;
    ++s.DivisionTeamCounts[k];
    if (team.Wins + team.Losses > 0) s.DivisionHasGames[k] = 1;
  }
  DivisionAnalysis a;
  int size = -1;
  bool differ = false;
  for (int k = 1; k <= kDivisions; ++k) {
    if (s.DivisionInUse[static_cast<std::size_t>(k)] != 1) continue;
    ++a.InUse;
    const int n = s.DivisionTeamCounts[static_cast<std::size_t>(k)];
    if (size >= 0 && n != size) differ = true;
    size = n;
  }
  a.BalanceMargin = differ || a.InUse == 1 ? 2 : 0;
  return a;
}

ScheduleGameRecord NewGameRecord(int visitor, int home, const CalendarDate& date, int year) {
  ScheduleGameRecord r;
  r.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  r.Month = static_cast<std::uint8_t>(date.Month);
  r.Day = static_cast<std::uint8_t>(date.Day);
  r.Year = static_cast<std::int16_t>(year);
  r.CoachTypes = {"C", "C"};
  r.Status = "U";
  r.PointsLeader = r.ReboundsLeader = r.AssistsLeader = r.StealsLeader = r.BlocksLeader = std::string(20, ' ');
  r.BoxFileName = std::string(15, ' ');
  r.WinLossRecords = {std::string(7, ' '), std::string(7, ' ')};
  // The fields the schedule routines complete later are cleared to character code 0.
  r.SavedDate = std::string(12, '\0');
  r.PlayoffGame = std::string(1, '\0');
  r.ReservedCode = std::string(1, '\0');
  r.GameType = std::string(1, '\0');
  r.ReservedText = std::string(11, '\0');
  return r;
}

}  // namespace

ScheduleGeneratorSettings NewLeagueScheduleSettings() {
  ScheduleGeneratorSettings s;  // the window's 82 games, m 2 and 30 October
  s.DivisionGames = 2;
  s.CreatingBlankLeague = true;
  return s;
}

int ReadScheduleSetting(std::string_view text) {
  const double v = RoundHalfEven(Val(text));
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) return -1;
  return static_cast<int>(v);
}

std::vector<CalendarDate> ScheduleSlotDates(int gamesPerTeam, int startMonthIndex, int startDayIndex) {
  const int slots = std::max(1, gamesPerTeam + 10);
  std::vector<CalendarDate> dates(static_cast<std::size_t>(slots) + 1);
  int month = startMonthIndex + 9;
  if (month > 12) month -= 12;
  if (month < 1 || month > 12) month = 10;  // no month chosen: October
  int day = std::max(1, startDayIndex + 1);
  day = std::min(day, kMonthDays[static_cast<std::size_t>(month)]);
  const int spacing = gamesPerTeam < 50 ? 3 : 2;
  dates[1] = {month, day};
  for (int s = 2; s <= slots; ++s) {
    for (int k = 0; k < spacing; ++k) {
      ++day;
      if (day > kMonthDays[static_cast<std::size_t>(month)]) {
        day = 1;
        month = month == 12 ? 1 : month + 1;
      }
    }
    dates[static_cast<std::size_t>(s)] = {month, day};
  }
  return dates;
}

std::string ScheduleReport(int leagueTeams, int gamesPerTeam, int gamesMade, bool extraGames, int divisionsInUse,
                           int balanceMargin) {
  const long long shortfall = static_cast<long long>(leagueTeams) * gamesPerTeam / 2 - gamesMade;
  std::string report = shortfall > 0 ? "Schedule Missing " + std::to_string(shortfall) + " Games!" : "Schedule complete!";
  if (extraGames && divisionsInUse >= 2) report += "\rAdditional divisional games were added to the schedule.";
  if (balanceMargin > 0) report += "\rUnbalanced League.";
  return report;
}

int LeagueSeasonYear(const League& league) {
  const int year = league.TeamTable.size() > 1 ? league.TeamTable[1].SeasonYear : 0;
  if (year >= 1900 && year <= 2100) return year;
  return league.ScheduleYear >= 1900 && league.ScheduleYear <= 2100 ? league.ScheduleYear : 2000;
}

struct ScheduleGeneratorRun::State {
  State(League& l, const ScheduleGeneratorSettings& st, RandomSource& r, ScheduleFileWriter w)
      : league(l), settings(st), rng(r), write(std::move(w)) {}
  League& league;
  ScheduleGeneratorSettings settings;
  RandomSource& rng;
  ScheduleFileWriter write;
  GeneratedSchedule out;
  std::vector<int> teams;
  long long asked = 0;
  DivisionAnalysis divisions;
  std::optional<Pairing> pairing;
  int extraWindow = 0;
  int attempt = 0;
  bool done = false;
  bool finished = false;
};

ScheduleGeneratorRun::ScheduleGeneratorRun(League& league, const ScheduleGeneratorSettings& settings,
                                           RandomSource& rng, ScheduleFileWriter write)
    : st_(std::make_unique<State>(league, settings, rng, std::move(write))) {
  State& st = *st_;
  GeneratedSchedule& out = st.out;
  for (int t = 1; t <= kLeagueTeamSlots && t < static_cast<int>(league.TeamTable.size()); ++t)
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1) st.teams.push_back(t);
  out.LeagueTeams = static_cast<int>(st.teams.size());
  const int g = settings.GamesPerTeam;
  const int d = settings.DivisionGames;
  st.done = true;
  if (st.teams.size() < 2) {
    out.Refusal = "A minimum of two teams is required to create a schedule!";
    return;
  }
  if (g < 10 || g > 98 || g % 2 != 0) {
    out.Refusal = "Schedules must be an even number of games between 10 and 98.";
    return;
  }
  if (d < 0 || d > 20 || d % 2 != 0) {
    out.Refusal = "Divisional games must be zero or an even number between 2 and 20 games.";
    return;
  }
  st.asked = static_cast<long long>(st.teams.size()) * g / 2;
  if (st.asked > kScheduleCapacity) {
    out.Refusal = std::to_string(st.teams.size()) + " teams at " + std::to_string(g) + " games each make " +
                  std::to_string(st.asked) + " games, more than the " + std::to_string(kScheduleCapacity) +
                  " a schedule holds. Choose fewer games per team.";
    return;
  }
  // Pairing: up to 13 attempts, until every team has as many home games as road games.
  st.divisions = AnalyseDivisions(league, st.teams);
  st.pairing.emplace(st.teams, league.Structure.TeamDivisions, g, settings.MaxVersusNonDivisional);
  st.done = false;
}

ScheduleGeneratorRun::~ScheduleGeneratorRun() = default;

const std::string& ScheduleGeneratorRun::Refusal() const { return st_->out.Refusal; }
bool ScheduleGeneratorRun::Done() const { return st_->done; }
int ScheduleGeneratorRun::Attempts() const { return st_->attempt; }

void ScheduleGeneratorRun::NextAttempt() {
  State& st = *st_;
  if (st.done) return;
  Pairing& pairing = *st.pairing;
  const int g = st.settings.GamesPerTeam;
  const int d = st.settings.DivisionGames;
  const int attempt = ++st.attempt;
  st.out.Attempts = attempt;
  st.divisions = AnalyseDivisions(st.league, st.teams);
  const int u = st.divisions.BalanceMargin;
  do {
    pairing.Clear();
  } while (d > 0 && !pairing.DivisionalGames(d, u));

  if (st.divisions.InUse > 1) {
    pairing.CrossDivisionPairs(u, st.rng);
    for (int p = 1; p <= 8; ++p) {
      st.extraWindow = p;
      pairing.FillPass(2 + p + g + 2 * u, p + g + u, false, st.rng);
    }
  }
  if (st.divisions.InUse == 1) st.extraWindow = 6;
  if (attempt >= 6 || st.divisions.InUse <= 1) {
    st.out.ExtraGames = pairing.AnyShortOfHomeGames();
    if (st.out.ExtraGames) pairing.FillPass(2 + st.extraWindow + g + u, st.extraWindow + g + u, true, st.rng);
  }
  if (attempt > 12 || !pairing.Unbalanced()) {
    if (pairing.CompleteShortTeams(st.extraWindow + g + u, st.divisions.InUse > 1)) st.out.ExtraGames = true;
    st.done = true;
  }
}

GeneratedSchedule ScheduleGeneratorRun::Finish() {
  State& st = *st_;
  if (!st.out.Refusal.empty() || st.finished) return st.out;
  while (!st.done) NextAttempt();
  st.finished = true;
  League& league = st.league;
  RandomSource& rng = st.rng;
  const Pairing& pairing = *st.pairing;
  GeneratedSchedule& out = st.out;
  const int g = st.settings.GamesPerTeam;
  out.Starts = pairing.starts;
  out.BalanceMargin = st.divisions.BalanceMargin;
  out.DivisionsInUse = st.divisions.InUse;

  // Dates of the slots, then teams exchanged within divisions and slots exchanged.
  const std::vector<CalendarDate> dates = ScheduleSlotDates(g, st.settings.StartMonthIndex, st.settings.StartDayIndex);
  Exchange teamSwaps(kLeagueTeamSlots + 1);
  const auto& divisionOf = league.Structure.TeamDivisions;
  auto inLeague = [&](int t) { return league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1; };
  for (int k = 0; k < 1000; ++k) {
    const int a = rng.RandomNumber(kLeagueTeamSlots);
    int b = rng.RandomNumber(kLeagueTeamSlots);
    while (divisionOf[static_cast<std::size_t>(b)] != divisionOf[static_cast<std::size_t>(a)])
      b = rng.RandomNumber(kLeagueTeamSlots);
    if (inLeague(a) && inLeague(b)) teamSwaps.Swap(a, b);
  }
  Exchange slotSwaps(dates.size());
  for (int k = 0; k < 10000; ++k) {
    const int a = rng.RandomNumber(g - 1);
    const int b = rng.RandomNumber(g - 1);
    slotSwaps.Swap(a, b);
  }

  const int year = LeagueSeasonYear(league);
  league.ScheduleYear = year;
  league.ScheduleTable.assign(1, ScheduleGameRecord{});
  league.ScheduleTable.reserve(pairing.games.size() + 1);
  for (const PairedGame& game : pairing.games) {
    league.ScheduleTable.push_back(NewGameRecord(teamSwaps.Now(game.Visitor), teamSwaps.Now(game.Home),
                                                 dates[static_cast<std::size_t>(slotSwaps.Now(game.Slot))], year));
  }
  league.ScheduleCount = static_cast<int>(pairing.games.size());

  if (!st.settings.CreatingBlankLeague) {
    out.Notes = SaveSchedule(league, rng, st.write);
    for (auto& note : LoadSchedule(league, rng, st.write)) out.Notes.push_back(std::move(note));
  }

  out.Shortfall = std::max(0, static_cast<int>(st.asked - static_cast<long long>(pairing.games.size())));
  out.Report = ScheduleReport(out.LeagueTeams, g, static_cast<int>(pairing.games.size()), out.ExtraGames,
                              out.DivisionsInUse, out.BalanceMargin);
  return out;
}

GeneratedSchedule GenerateSchedule(League& league, const ScheduleGeneratorSettings& settings, RandomSource& rng,
                                   const ScheduleFileWriter& write) {
  ScheduleGeneratorRun run(league, settings, rng, write);
  while (!run.Done()) run.NextAttempt();
  return run.Finish();
}

}  // namespace zo
