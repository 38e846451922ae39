/*
 * Fills a team's rotation grid by placing stints in order of importance: key players at their main
 * position, key players at their other positions, the wider rotation in five passes, and last the
 * remaining gaps. Run repeats Build from cleared grids until enough minutes stay open or the build
 * limit is reached, then packs halves and writes the report. The steps share work_, whose U must
 * rise with every regulation minute given, because the caps and the open count read U and not the
 * grid. Prepare must come first, since it resets that state.
 */
#pragma once
// The steps of one build of the computer's rotation grid (league/RotationGrid.h), each a
// function, for `SetComputerRotations` and for tests that look at one step's stints.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "league/RotationGrid.h"
#include "rosters/CoachingDefaults.h"
#include "session/Session.h"

namespace zo {

namespace rotation_build {
constexpr int kFirstSlot = RosterBlock::kFirstSlot;
constexpr int kLastSlot = RosterBlock::kLastSlot;
constexpr int kGridMinutes = 20;
constexpr int kPeriods = 5;
constexpr int kOvertime = 5;
constexpr int kMaxBuilds = 30;

inline bool InGrid(int position, int minute, int period) {
  return position >= 1 && position <= 5 && minute >= 1 && minute <= kGridMinutes && period >= 1 && period <= kPeriods;
}
inline bool IsSlot(int slot) { return slot >= kFirstSlot && slot <= kLastSlot; }
inline std::size_t At(int v) { return static_cast<std::size_t>(v); }


// One build's work data for a team player.
struct Work {
  bool team = false;
  int W = 0;  // wanted minutes
  int U = 0;  // regulation minutes placed
  int T = 0;  // positions at depth 3 or more
  int D = 0;  // best depth
  // Share factor for a player deep at several positions: 1 for T up to 1, 0.79 at T = 2, 0.58 at T
  // = 3. It shortens his key stints and so leaves minutes for his other positions.
  double F = 1;
  // Set once PlaceKey has served him, so a player who is key at two positions is placed at one of
  // them.
  bool handled = false;
  bool rotation = false;
};

class RotationBuild {
 public:
  // `side` and `team` are used as indexes unchecked here; BuildComputerRotations tests both before
  // constructing. block_ must stay declared ahead of plan_, which is initialised from it.
  RotationBuild(Session& s, int side, int team)
      : s_(s),
        block_(s.Rosters[At(side)]),
        side_(side),
        team_(team),
        plan_(block_, s.league.GamePlans[At(team)]),
        twoHalves_(s.league.RulesRecord.PeriodsPerGame == 2) {
    const int minutes = s.league.RulesRecord.MinutesPerPeriod;
    // Halves are built as four periods of half their length: a 20-minute half gives n_ = 10.
    n_ = std::clamp(twoHalves_ ? minutes / 2 : minutes, 0, kGridMinutes);
  }

  RotationBuildResult Run() {
    RotationBuildResult result;
    for (;;) {
      Build();
      ++result.builds;
      result.openCount = OpenCount();
      // The grid kept is the one from the last build, not the best of them.
      if (result.builds >= kMaxBuilds) break;
      if (!RotationBuildsAgain(result.openCount, n_, s_.league.RulesRecord.PeriodsPerGame)) break;
    }
    // Packing waits for the last build because the steps above work on four building periods, and
    // precedes Report, which reads the packed grid. Moving minutes leaves U as it was.
    if (twoHalves_) PackIntoHalves(plan_, n_);
    result.report = Report();
    return result;
  }

 public:
  // ---- one build ----
  void Build() {
    Prepare();
    PlaceKeyPlayers();
    ServeVersatileKeyPlayers();
    ChooseRotationPlayers();
    for (int pass = 1; pass <= 5; ++pass) {
      RunPass(pass);
      if (pass == 3) SwapPositions();
    }
    FillGaps();
  }

  // Steps 1 to 4: cleared grids, the preferred minutes and depth chart when too thin, each
  // team player's work data and each position's key player.
  void Prepare() {
    ClearRotations(s_, side_, team_);
    work_ = {};
    keys_ = {};
    rotationCount_ = 0;
    ResetThinMinutes();
    if (DepthSum() <= 40) SetComputerDepthChart(s_, side_, team_);
    // Taken after the two resets above, because W, T and D are copied from the preferred minutes
    // and depth chart they may have rewritten.
    PrepareWork();
    ChooseKeyPlayers();
  }

  PlayerRecord& P(int k) { return block_[k]; }
  int Depth(int k, int p) { return p >= 1 && p <= 5 ? block_[k].DepthChart[At(p - 1)] : 0; }

  void ResetThinMinutes() {
    int sum = 0;
    for (int k = kFirstSlot; k <= kLastSlot; ++k)
      if (P(k).TeamNumber == team_) sum += P(k).PreferredMinutes;
    // Below the threshold every team player's preferred minutes are replaced by his real minutes
    // per game, even where he had a value set.
    if (sum >= (twoHalves_ ? 150 : 180)) return;
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      PlayerRecord& p = P(k);
      if (p.TeamNumber != team_) continue;
      const StatLine& real = p.Stats[0];
      p.PreferredMinutes = Saturate<std::uint8_t>(Int(PerGame(real.Minutes, real.Games)));
    }
  }

  int DepthSum() {
    int sum = 0;
    for (int k = kFirstSlot; k <= kLastSlot; ++k)
      if (P(k).TeamNumber == team_)
        for (std::uint8_t d : P(k).DepthChart) sum += d;
    return sum;
  }

  void PrepareWork() {
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      const PlayerRecord& p = P(k);
      Work& w = work_[At(k)];
      if (p.TeamNumber != team_) continue;
      w.team = true;
      const StatLine& real = p.Stats[0];
      // Without preferred minutes, real minutes are divided by games plus one, so zero games is no
      // problem. Example: 1200 minutes in 59 games is 20 + 0.5, giving W = 20.
      w.W = p.PreferredMinutes != 0
                ? p.PreferredMinutes
                : static_cast<int>(Int(static_cast<double>(real.Minutes) / (real.Games + 1.0) + 0.5));
      for (std::uint8_t d : p.DepthChart) {
        if (d >= 3) ++w.T;
        w.D = std::max<int>(w.D, d);
      }
      if (w.T >= 2) w.F = 1 - 0.21 * (w.T - 1);
    }
  }

  void ChooseKeyPlayers() {
    for (int p = 1; p <= 5; ++p) {
      long long best = 0;
      for (int k = kFirstSlot; k <= kLastSlot; ++k) {
        if (!work_[At(k)].team) continue;
        const PlayerRecord& r = P(k);
        int fit = 0;
        if (r.SpotPosition == p) fit = 1;
        if (r.SecondaryPosition == p) fit = 2;
        if (r.PrimaryPosition == p) fit = 3;
        // Depth outweighs minutes: depth 5 with 30 minutes at his primary position scores 5090,
        // depth 4 with 40 minutes 4120. The strict comparison keeps the lower slot on a tie, and a
        // score of 0 leaves the position without a key player.
        const long long score = Depth(k, p) * 1000LL + static_cast<long long>(r.PreferredMinutes) * fit;
        if (score > best) {
          best = score;
          keys_[At(p)] = k;
        }
      }
    }
  }

  // Share of the season's schedule he played in real life. PlaceKeyPlayers requires more than
  // 0.25: of 82 games, 20 is 0.244 and fails, 21 is 0.256 and passes.
  double GamesShare(int k) {
    const PlayerRecord& p = P(k);
    int year = p.SeasonYear;
    if (year < 1920 || year > 2100) year = 2020;
    const int games = EraRow(s_.league.ProEraTable, year).Games;
    return games > 0 ? static_cast<double>(p.Stats[0].Games) / games : 0.0;
  }

  // Gives the minute and counts it in U (regulation periods only).
  void GiveMinute(int k, int p, int m, int q) {
    plan_.Give(k, p, m, q);
    if (q <= 4) ++work_[At(k)].U;
  }
  bool Open(int p, int m, int q) const { return plan_.SlotAt(p, m, q) == 0; }

  // A key player's minutes a..b (in that order, either direction), each while the cell is
  // open and he is under W + 2. Minutes outside 1..N are never given.
  void KeyMinutes(int k, int p, int q, double from, double to) {
    const int step = from <= to ? 1 : -1;
    const int a = static_cast<int>(step > 0 ? std::ceil(from) : std::floor(from));
    for (int m = a; step > 0 ? m <= to : m >= to; m += step) {
      if (m < 1 || m > n_) continue;
      Work& w = work_[At(k)];
      if (Open(p, m, q) && w.U < w.W + 2) GiveMinute(k, p, m, q);
    }
  }

  void PlaceKeyPlayers() {
    // Counting v down serves the players who want most minutes first, with ties in position order.
    // One who fails the games test stays unhandled and can still get minutes in later steps.
    for (int v = 50; v >= 0; --v)
      for (int p = 1; p <= 5; ++p) {
        const int k = keys_[At(p)];
        if (k == 0) continue;
        Work& w = work_[At(k)];
        if (w.handled || w.W < v || !(GamesShare(k) > 0.25)) continue;
        PlaceKey(k, p);
      }
  }

  int Draw() { return s_.rng().RandomNumber(2); }

  void PlaceKey(int k, int p) {
    Work& w = work_[At(k)];
    w.handled = true;
    const int n = n_;
    // Overtime goes straight to the plan, so it does not use up his wanted minutes.
    for (int m = 1; m <= n; ++m)
      if (Open(p, m, kOvertime)) plan_.Give(k, p, m, kOvertime);
    const bool versatile = w.T >= 2;
    const double W = w.W, F = w.F;

    // Period 1.
    {
      // Example for W = 36, F = 1, n = 12: L = 8 splits into A = 5 and B = 3, minutes 1 to 5 and
      // 12 to 10. The coin is drawn even when L or versatility decides the split.
      double L = std::max(5.0, std::floor(W * 0.23 * F + 0.5));
      const int draw = Draw();
      bool split = draw == 1 || L >= 7;
      if (versatile) split = false, L = std::min(L, 6.0);
      if (!split) {
        KeyMinutes(k, p, 1, 1, L);
      } else {
        const double A = std::max(5.0, std::floor(L * 0.65 + 0.5));
        KeyMinutes(k, p, 1, 1, A);
        const double B = std::max(3.0, L - A);
        KeyMinutes(k, p, 1, n, std::max(1.0, n - B + 1));
      }
    }
    // Period 4.
    {
      // Example for W = 36, F = 1, n = 12: L = 10, A = 7 and B = 3, so he closes the period in
      // minutes 12 to 6 and also plays 1 to 3. With L of 9 or less a second coin can start the
      // early stint at minute 3.
      double L = std::max(4.0, std::floor(W * 0.28 * F + 0.5));
      const bool longStint = L >= 6;
      const int draw = Draw();
      bool split = longStint || draw == 1;
      if (versatile) split = false, L = std::min(L, 6.0);
      if (!split) {
        KeyMinutes(k, p, 4, n, std::max(1.0, n - L + 1));
      } else {
        const double A = std::max(4.0, std::floor(L * 0.7 + 0.5));
        KeyMinutes(k, p, 4, n, std::max(1.0, n - A + 1));
        const double B = std::max(3.0, L - A);
        const int second = Draw();
        if (second == 1 && L <= 9) KeyMinutes(k, p, 4, 3, B + 2);
        else KeyMinutes(k, p, 4, 1, B);
      }
    }
    // Period 3.
    {
      // Example for W = 36, F = 1, n = 12: L = 9, A = 6 and B = 3, so minutes 1 to 6, then 12 to
      // 10, or 10 to 8 when the second coin is 1.
      double L = std::max(4.0, std::floor(W * 0.24 * F + 0.5));
      const bool longStint = L >= 6;
      const int draw = Draw();
      bool split = longStint || draw == 1;
      if (versatile) split = false, L = std::min(L, 6.0);
      if (!split) {
        KeyMinutes(k, p, 3, 1, L);
      } else {
        const double A = std::max(4.0, std::floor(L * 0.67 + 0.5));
        KeyMinutes(k, p, 3, 1, A);
        const double B = std::max(3.0, L - A);
        const int second = Draw();
        const double E = second == 1 && L <= 10 ? n - 2 : n;
        KeyMinutes(k, p, 3, E, std::max(1.0, E - B + 1));
      }
    }
    // Period 2: what is left of his minutes, or all of them for a one-position player.
    {
      double L = w.T == 1 ? W : std::floor(W * 0.22 * F - w.U + 0.5);
      L = std::max(4.0, std::min(L, static_cast<double>(n)));
      // He rests at the start of period 2 if he finished period 1 on court. Continuing the W = 36
      // example with T = 1: 27 minutes are placed, he holds minute 12 of period 1, and minutes 3
      // to 12 bring U to 37, under the cap of 38.
      bool split = plan_.PositionOf(k, n, 1) == 0;
      if (versatile) split = false, L = std::min(L, 6.0);
      if (!split) {
        KeyMinutes(k, p, 2, 3, std::min(L + 3, static_cast<double>(n)));
      } else {
        const int draw = Draw();
        // The 0.4 share is left unrounded: L = 12 gives A = 4.8 and B = 7.2, so minutes 1 to 4 and
        // 12 down to 6.
        double A = draw == 1 ? L * 0.4 : std::floor(L * 0.5 + 0.5);
        A = std::max(3.0, A);
        KeyMinutes(k, p, 2, 1, A);
        const double B = std::max(3.0, L - A);
        // The whole minutes from N down to N - B + 1.
        KeyMinutes(k, p, 2, n, std::max(1.0, std::ceil(n - B + 1)));
      }
    }
  }

  // Stint placement; `limit` (W + limit) bounds each minute given, 0 for none.
  void PlaceStint(int k, int Q, int q, double L, int limit) {
    if (Q < 1 || Q > 5) return;
    const auto qualifies = [&](int m) { return Open(Q, m, q) && plan_.PositionOf(k, m, q) == 0; };
    int first = 0;
    for (int m = 1; m <= n_ && !first; ++m)
      if (qualifies(m)) first = m;
    if (!first) return;
    int from = 1, to = 0;
    // A stint starts at minute 1 when he can play it, otherwise it is measured back from the last
    // minute he can play. With n_ = 12, L = 5 and minutes 1 to 6 taken, he gets 8 to 12. Blocked
    // minutes inside the span are skipped, not made up elsewhere.
    if (first == 1) {
      to = static_cast<int>(std::min(L, static_cast<double>(n_)));
    } else {
      int last = 0;
      for (int m = n_; m >= 1 && !last; --m)
        if (qualifies(m)) last = m;
      to = last;
      from = static_cast<int>(std::max(1.0, last - L + 1));
    }
    for (int m = from; m <= to; ++m) {
      if (!qualifies(m)) continue;
      const Work& w = work_[At(k)];
      if (limit && !(w.U < w.W + limit)) continue;
      GiveMinute(k, Q, m, q);
    }
  }

  double StintLength(const Work& w, int q) {
    const double L = std::max(3.0, std::floor(w.W - w.U / 4.0 + 0.5));
    return q == 4 ? std::max(4.0, L) : L;
  }

  // The position other than `except` with his highest depth of at least `atLeast` (lowest on a tie).
  int BestOther(int k, int except, int atLeast) {
    int best = 0, depth = atLeast - 1;
    for (int p = 1; p <= 5; ++p)
      if (p != except && Depth(k, p) > depth) depth = Depth(k, p), best = p;
    return best;
  }

  // Period 4 is served first and period 2 last, so a player who reaches his cap midway goes short
  // in period 2 first.
  static constexpr std::array<int, 4> kTurnPeriods{4, 1, 3, 2};

  void ServeVersatileKeyPlayers() {
    for (int v = 50; v >= 0; --v)
      for (int p = 1; p <= 5; ++p) {
        const int k = keys_[At(p)];
        if (k == 0) continue;
        const Work& w = work_[At(k)];
        if (w.T < 2 || Int(w.W + 0.5) != v) continue;
        int weakest = 0;
        // With three deep positions, periods 3 and 2 go to the weakest deep one other than p;
        // otherwise every turn uses his best other position.
        if (w.T == 3) {
          int depth = 7;
          for (int o = 1; o <= 5; ++o)
            if (o != p && Depth(k, o) >= 3 && Depth(k, o) < depth) depth = Depth(k, o), weakest = o;
        }
        for (int turn = 1; turn <= 4; ++turn) {
          const int q = kTurnPeriods[At(turn - 1)];
          const double L = StintLength(w, q);
          int Q = BestOther(k, p, 1);
          if (turn >= 3 && weakest) Q = weakest;
          if (w.U < w.W + 2) PlaceStint(k, Q, q, L, 2);
        }
      }
  }

  void Mark(int k) {
    work_[At(k)].rotation = true;
    ++rotationCount_;
  }

  void ChooseRotationPlayers() {
    // Marks team players of at least `depth`, those wanting most minutes first. `below` stops the
    // marking once the rotation has that many players; 0 means no limit. Skipping marked players
    // keeps rotationCount_ right.
    const auto level = [&](int top, int bottom, int depth, int below) {
      for (int v = top; v >= bottom; --v)
        for (int k = kFirstSlot; k <= kLastSlot; ++k) {
          const Work& w = work_[At(k)];
          if (!w.team || w.rotation || w.D < depth || w.W < v) continue;
          if (below && rotationCount_ >= below) continue;
          Mark(k);
        }
    };
    for (int k = kFirstSlot; k <= kLastSlot; ++k)
      if (work_[At(k)].team && work_[At(k)].D >= 5) Mark(k);
    level(50, 20, 4, 0);
    level(50, 15, 3, 10);
    level(50, 10, 2, 10);
    if (twoHalves_) level(50, 10, 1, 12);
  }

  void RunPass(int pass) {
    // Within a pass cells are only ever filled, so a serve that places nothing would place
    // nothing again at a lower level: such a player is left out for the rest of the pass.
    std::array<bool, RosterBlock::kSlots> spent{};
    for (int v = 59; v >= 1; --v)
      for (int k = kFirstSlot; k <= kLastSlot; ++k) {
        const Work& w = work_[At(k)];
        // A player wanting 30 is served at level 30 and again at each lower level until he reaches
        // W + 3 or a serve places nothing.
        if (!w.team || w.D >= 6 || !w.rotation || w.W < v || !(w.U < w.W + 3) || spent[At(k)]) continue;
        if (!Serve(k, pass)) spent[At(k)] = true;
      }
  }

  // Serves one rotation player in the four periods; false when nothing was placed.
  bool Serve(int k, int pass) {
    const Work& w = work_[At(k)];
    const int before = w.U;
    for (int turn = 1; turn <= 4; ++turn) {
      const int q = kTurnPeriods[At(turn - 1)];
      int best = BestOther(k, 0, 1);
      const int second = w.T >= 2 && best ? BestOther(k, best, 2) : 0;
      if (!best) best = P(k).PrimaryPosition;
      const double L = StintLength(w, q);
      int Q = best;
      if (second) {
        // A second position is used in alternate turns: passes 1 and 3 put him there in periods 1
        // and 2, passes 2 and 4 in periods 4 and 3. Pass 5 uses his best position throughout.
        if ((pass == 1 || pass == 3) && (turn == 2 || turn == 4)) Q = second;
        if ((pass == 2 || pass == 4) && (turn == 1 || turn == 3)) Q = second;
      }
      if (w.U < w.W + 3) PlaceStint(k, Q, q, L, 0);
    }
    return w.U != before;
  }

  // Fills an open cell with a player already on court that minute who can play there. The hole
  // moves to his old position, where passes 4 and 5 may find someone. U stays right because he
  // plays as many minutes as before.
  void SwapPositions() {
    for (int q = 1; q <= 4; ++q)
      for (int m = 1; m <= n_; ++m)
        for (int p = 1; p <= 5; ++p) {
          if (!Open(p, m, q)) continue;
          for (int o = 1; o <= 5; ++o) {
            if (o == p) continue;
            const int k = plan_.SlotAt(o, m, q);
            if (k && (Depth(k, p) > 0 || P(k).PrimaryPosition == p)) {
              plan_.Give(k, p, m, q);  // leaves position o open
              break;
            }
          }
        }
  }

  template <class Takes>
  void Sweep(Takes takes) {
    for (int q = 1; q <= 4; ++q)
      for (int m = 1; m <= n_; ++m)
        for (int p = 1; p <= 5; ++p) {
          if (!Open(p, m, q)) continue;
          // The lowest qualifying slot wins the cell. Without the PositionOf test, Give would move
          // a player already on court while U still rose.
          for (int k = kFirstSlot; k <= kLastSlot; ++k) {
            const Work& w = work_[At(k)];
            if (!w.team || !w.rotation || plan_.PositionOf(k, m, q) != 0 || !takes(k, p, m, q)) continue;
            GiveMinute(k, p, m, q);
            break;
          }
        }
  }

  void FillGaps() {
    // Stretches neighbouring stints first, with no cap on U. Minutes run upward, so a player put
    // in minute 5 can then be carried into minute 6.
    if (OpenCount() <= 30)
      Sweep([&](int k, int p, int m, int q) {
        return (m < n_ && plan_.PositionOf(k, m + 1, q) == p) || (m > 1 && plan_.PositionOf(k, m - 1, q) == p);
      });
    if (OpenCount() <= 30)
      Sweep([&](int k, int p, int, int) {
        const PlayerRecord& r = P(k);
        const bool plays = Depth(k, p) > 0 || r.PrimaryPosition == p || r.SecondaryPosition == p || r.SpotPosition == p;
        const Work& w = work_[At(k)];
        // U and W are whole numbers, so 7.5 lets him finish at most 8 minutes over W.
        return plays && w.U < w.W + 7.5;
      });
  }

  int OpenCount() {
    int placed = 0;
    // Sums U over every entry, including key players outside the rotation. Report counts rotation
    // players only, so its open figure can be larger.
    for (const Work& w : work_) placed += w.U;
    return 5 * n_ * s_.league.RulesRecord.PeriodsPerGame - placed;
  }

  std::string Report() {
    const League& league = s_.league;
    std::string text;
    int placed = 0;
    for (int v = 99; v >= 1; --v)
      for (int k = kFirstSlot; k <= kLastSlot; ++k) {
        const Work& w = work_[At(k)];
        if (!w.team || !w.rotation || w.W != v) continue;
        text += Trim(P(k).FirstName) + " " + Trim(P(k).LastName);
        // Index 0 collects bench minutes and is not printed. All 20 grid minutes are read because
        // packed halves reach past n_.
        std::array<int, 6> minutes{};
        for (int q = 1; q <= 4; ++q)
          for (int m = 1; m <= kGridMinutes; ++m) ++minutes[At(plan_.PositionOf(k, m, q))];
        for (int p = 1; p <= 5; ++p)
          if (minutes[At(p)] > 0)
            text += " " + Trim(league.PositionAbbreviations[At(p)]) + "-" + std::to_string(minutes[At(p)]) + " ";
        text += "   Total:" + std::to_string(w.U) + "\n";
      }
    for (const Work& w : work_)
      if (w.team && w.rotation) placed += w.U;
    text += "\n\nKey players entered:" + std::to_string(rotationCount_) + "\n";
    const int open = 5 * n_ * league.RulesRecord.PeriodsPerGame - placed;
    if (open > 0) text += "\nOpen slots for role players" + std::to_string(open);
    return text;
  }

  // The work data, for tests.
  const Work& WorkOf(int slot) const { return work_[At(slot)]; }
  int KeyPlayer(int p) const { return keys_[At(p)]; }
  int RotationCount() const { return rotationCount_; }
  RotationPlan& Plan() { return plan_; }

 private:
  Session& s_;
  RosterBlock& block_;
  int side_;
  int team_;
  RotationPlan plan_;
  bool twoHalves_;
  int n_ = 0;
  std::array<Work, RosterBlock::kSlots> work_{};
  std::array<int, 6> keys_{};
  int rotationCount_ = 0;
};


}  // namespace rotation_build
}  // namespace zo
