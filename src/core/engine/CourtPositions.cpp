#include "engine/CourtPositions.h"

#include <algorithm>
#include <array>

#include "session/Session.h"
#include "session/GameAccess.h"
#include "engine/PlayCaches.h"
#include "engine/PlayerPickers.h"

namespace zo {

namespace {

using pickers::kMaxPickerRounds;

enum class SpotKind { In, Out, Three };

std::array<bool, kCourtPositions> Empty() { return {}; }

// A random court position 1..5 of `side` whose player is not marked yet; after too many
// misses the first such position (0 when there is none).
int DrawUnmarked(Session& s, int side, const std::array<bool, kCourtPositions>& marked) {
  RandomSource& rng = s.rng();
  for (int round = 1; round <= kMaxPickerRounds; ++round) {
    const int p = rng.RandomNumber(5);
    // One branch on both tests: the draw decides them.
    if ((OnCourt(s, side, p) != 0) & !marked[static_cast<std::size_t>(p)]) return p;
  }
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) != 0 && !marked[static_cast<std::size_t>(p)]) return p;
  return 0;
}

// The floor spot of a runner by his kind of shot and lane; the lanes are seen from the side
// the offense attacks.
int DrawSpot(RandomSource& rng, SpotKind kind, int lane, bool visitorOffense) {
  if (kind == SpotKind::In) return 101 + rng.RandomNumber(2);
  const int mirrored = visitorOffense ? lane : -lane;
  if (kind == SpotKind::Out) {
    switch (mirrored) {
      case -2: return 205 + rng.RandomNumber(3);
      case -1: return 203 + rng.RandomNumber(5);
      case 1: return 200 + rng.RandomNumber(5);
      case 2: return 200 + rng.RandomNumber(3);
      default: return 202 + rng.RandomNumber(4);
    }
  }
  switch (mirrored) {
    case -2: return 306 + rng.RandomNumber(3);
    case -1: return 305 + rng.RandomNumber(3);
    case 1: return 300 + rng.RandomNumber(3);
    case 2: return 300 + rng.RandomNumber(3);
    default: return 303 + rng.RandomNumber(3);
  }
}

}  // namespace

void SetCourtPositions(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide;
  const int def = g.DefenseSide;

  play.FastbreakPositionsSet = 1;
  for (int side = 1; side <= 2; ++side)
    SetEveryPlayer(g.Side(side).Players, &GamePlayer::CourtSpots, std::int16_t{0});
  play.FastbreakLanes.fill(0);
  play.FastbreakRunners.fill(0);

  // The runners: the stealer of the ball first, then drawn, the quicker players more likely.
  std::array<bool, kCourtPositions> runs = Empty();
  int runners = 0;
  if (g.ResultCode == "ST")
    for (int p = 1; p <= 5; ++p)
      if (play.StealerSlot > 0 && OnCourt(s, off, p) == play.StealerSlot) {
        runs[static_cast<std::size_t>(p)] = true;
        runners = 1;
      }
  const int attackers = std::min<int>(play.FastbreakAttackers, 5);
  for (int tries = 1; runners < attackers; ++tries) {
    const int p = DrawUnmarked(s, off, runs);
    if (p == 0) break;
    const int rating = SidePlayer(s, off, OnCourt(s, off, p)).FastbreakRating;
    int w = rating * 20 + runners;
    if (tries > 10) w += rating * 2 + 1;
    const int bonus = rng.RandomNumber(100);
    if (bonus == 1) w += 1;
    if (attackers == 5) w = 200;
    const int draw = rng.RandomNumber(200);
    // A run that will not end takes the drawn player as he is.
    if (draw <= w || tries > 100 * kMaxPickerRounds) {
      runs[static_cast<std::size_t>(p)] = true;
      ++runners;
    }
  }
  // The runners' marks and lanes without a branch on who runs (the draws decide it): each
  // position's 0/1 is or-ed into his slot's mark (clear before) and picks the next lane.
  for (int p = 1; p <= 5; ++p)
    play.FastbreakRunners[static_cast<std::size_t>(OnCourt(s, off, p))] |= runs[static_cast<std::size_t>(p)];

  // Lanes in court-position order: the middle first, then the wings (a runner at p has fewer
  // than p runners before him, so k stays in the table).
  constexpr std::array<std::int16_t, 5> kLanes{0, -1, 1, -2, 2};
  std::array<std::int16_t, kCourtPositions>& lanes = play.FastbreakLanes;
  for (int p = 1, k = 0; p <= 5; ++p) {
    const int runner = runs[static_cast<std::size_t>(p)];
    lanes[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(kLanes[static_cast<std::size_t>(k)] * runner);
    k += runner;
  }

  // Floor spots: two runners never share a spot; a placement that crowds one starts again.
  // The round that stands gives every runner his spot, over any a crowded round gave him.
  TakenSpotMarks& taken = g.Caches.Get().takenSpots;
  for (int round = 1; round <= kMaxPickerRounds; ++round) {
    taken.Clear(g.TakenShotSpots);
    bool crowded = false;
    for (int p = 1; p <= 5 && !crowded; ++p) {
      if (!runs[static_cast<std::size_t>(p)]) continue;
      const int slot = OnCourt(s, off, p);
      const PlayerRecord& player = SidePlayer(s, off, slot);
      const bool shooter = p == play.BallHandlerPosition;
      SpotKind kind = SpotKind::Out;
      if (play.FastbreakThree == 1 && shooter) kind = SpotKind::Three;
      if (kind == SpotKind::Out && play.FastbreakThree != 1) {
        const int chance = rng.RandomNumber(3);
        const int outside = rng.RandomNumber(10);
        if (chance == 1 && player.OutsideRating >= outside) kind = SpotKind::Three;
      }
      if (shooter && play.FastbreakThree != 1) {
        const int inside = rng.RandomNumber(7);
        if (player.InsideRating >= 3 + inside) kind = SpotKind::In;
      }
      const int spot = DrawSpot(rng, kind, lanes[static_cast<std::size_t>(p)], off == 1);
      const auto given = [&](int k) { return g.TakenShotSpots[static_cast<std::size_t>(k)] == 1; };
      // Crowded: his spot taken, or 205 with 204 or 305. One branch on the marks, seldom taken.
      if (round < kMaxPickerRounds && (given(spot) | (given(205) & (given(204) | given(305))))) {
        crowded = true;
        break;
      }
      g.Player(off, slot).CourtSpots = static_cast<std::int16_t>(spot);
      taken.Take(g.TakenShotSpots, spot);
    }
    if (!crowded) break;
  }

  // The defenders who got back: the guards first of all, a centre seldom.
  play.FastbreakBackDefenders.fill(0);
  std::array<bool, kCourtPositions> back = Empty();
  const int defenders = std::min<int>(play.FastbreakDefenders, 5);
  for (int k = 1; k <= defenders; ++k) {
    int chosen = 0;
    for (int round = 1; round <= kMaxPickerRounds && chosen == 0; ++round) {
      const int p = DrawUnmarked(s, def, back);
      if (p == 0) break;
      const int many = rng.RandomNumber(3);
      const int forward = rng.RandomNumber(2);
      const int powerForward = rng.RandomNumber(10);
      const int centre = rng.RandomNumber(20);
      if (defenders == 5 || defenders >= 2 + many || p == 1 || p == 2 || (p == 3 && forward == 1) ||
          (p == 4 && powerForward == 1) || (p == 5 && centre == 1) || round == kMaxPickerRounds)
        chosen = p;
    }
    if (chosen == 0) break;
    back[static_cast<std::size_t>(chosen)] = true;
    play.FastbreakBackDefenders[static_cast<std::size_t>(OnCourt(s, def, chosen))] = 1;
  }
}

}  // namespace zo
