// The floor spots of the offense's shot options and the narration's words for them.
#include <algorithm>
#include <cassert>
#include <array>

#include "data/PhraseVariant.h"
#include "engine/LocalDraws.h"
#include "data/ShortText.h"
#include "engine/PlayCaches.h"
#include "engine/PossessionSetup.h"
#include "engine/ResolutionCommon.h"

namespace zo {

namespace {

// From the 51st pass on the shot kinds are reset once more.
constexpr int kLateResetPass = 50;

bool Taken(const Game& g, int spot) { return spot > 0 && spot < 310 && g.TakenShotSpots[static_cast<std::size_t>(spot)] == 1; }

int KindCount(const Game& g, int kind) {
  if (kind == 1) return g.InsideShotCount;
  if (kind == 2) return g.OutsideShotCount;
  return g.ThreeShotCount;
}

// One spot draw by the tables of the kind and court position.
template <class Rng>
int DrawSpot(Session& s, Rng& rng, int kind, int position, int pass) {
  const Game& g = s.game;
  auto R = [&rng](int n) { return rng.RandomNumber(n); };
  const bool late = pass > 10 || KindCount(g, kind) >= 3;
  int spot = 0;
  if (kind == 1) {
    switch (position) {
      case 1:
        spot = 101 + R(2);
        if (g.InsideShotCount == 5) spot = 104;
        break;
      case 2: spot = 101 + R(2); break;
      case 3: spot = 100 + R(2); break;
      case 4:
        spot = 100 + R(2);
        if (late) spot = 101;
        break;
      default:
        spot = 102 + R(2);
        if (late) spot = 104;
        break;
    }
    const int low = R(3);
    const int rare = R(10);
    if (position >= 2 + low && rare == 1) {
      spot = 101;
      const int side = R(2);
      if (side == 1) spot = 104;
    }
    const int any = R(50);
    if (any == 1) spot = 100 + R(4);
  } else if (kind == 2) {
    // Columns: first draw, when R(3) = 1, when R(10) = 1, when late (0 = no change).
    struct Row {
      int base, n, base3, n3, base10, n10, late;
    };
    static constexpr Row kOutside[6] = {{},
                                        {203, 2, 202, 4, 201, 6, -1},
                                        {203, 3, 203, 4, 203, 5, 0},
                                        {200, 5, 200, 5, 200, 6, 0},
                                        {200, 5, 200, 4, 200, 6, 201},
                                        {204, 4, 205, 3, 204, 4, 208}};
    const Row& row = kOutside[position];
    spot = row.base + R(row.n);
    const int third = R(3);
    if (third == 1) spot = row.base3 + R(row.n3);
    const int tenth = R(10);
    if (tenth == 1) spot = row.base10 + R(row.n10);
    if (late) {
      if (row.late == -1) spot = 203 + R(2);
      else if (row.late > 0) spot = row.late;
    }
    const int any = R(50);
    if (any == 1) spot = 200 + R(8);
  } else if (kind == 3) {
    // By court position: the first spot (a draw of 1..2 added but at the point), the spots
    // when R(3) = 1, the spot when late (0 = no change).
    static constexpr int kFirst[6] = {0, 305, 305, 302, 300, 307};
    static constexpr int kBase[6] = {0, 303, 304, 301, 300, 304};
    static constexpr int kN[6] = {0, 3, 4, 4, 5, 5};
    static constexpr int kLate[6] = {0, 305, 0, 0, 301, 309};
    const auto at = static_cast<std::size_t>(position);
    spot = kFirst[at];
    if (position != 1) spot += R(2);
    const int third = R(3);
    if (third == 1) spot = kBase[at] + R(kN[at]);
    if (late && kLate[at] != 0) spot = kLate[at];
    const int any = R(50);
    if (any == 1) spot = 300 + R(9);
  }
  return spot;
}

// A taken spot moves along its ring, at most three times.
template <class Rng>
int MoveOffTakenSpot(Session& s, Rng& rng, int spot) {
  const Game& g = s.game;
  for (int i = 0; i < 3 && Taken(g, spot); ++i) {
    if (spot == 101 || spot == 201 || spot == 301) {
      ++spot;
    } else if (spot == 104 || spot == 208 || spot == 309) {
      --spot;
    } else {
      const int d = rng.RandomNumber(2);
      spot += d == 1 ? 1 : -1;
    }
  }
  return spot;
}

template <class Rng>
void ResetShotKinds(Session& s, Rng& rng) {
  Game& g = s.game;
  const bool threes = Rules(s).ThreePointShot == 1;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, g.OffenseSide, p);
    int kind = 0;
    if (p <= 3) {
      kind = 2;
      if (threes) {
        const int d = rng.RandomNumber(10);
        if (d == 1) kind = 3;
      }
    } else {
      kind = 1;
      const int d = rng.RandomNumber(5);
      if (d == 1) kind = rng.RandomNumber(2);
    }
    if (slot != 0) g.Player(g.OffenseSide, slot).ShotKinds = static_cast<std::int16_t>(kind);
  }
}

// Every player's shot spot back to zero: only the marked ones once a full reset has run (a
// reset of all 93 players on every pass stored into as many cache lines).
void ClearShotSpots(Game& g, ShotSpotMarks& marks) {
  if (marks.known) {
    for (std::size_t i = 0; i < marks.count; ++i) g.Player(marks.sides[i], marks.slots[i]).ShotSpots = 0;
  } else {
    for (int side = 0; side < kGameSides; ++side)
      SetEveryPlayer(g.Side(side).Players, &GamePlayer::ShotSpots, std::int16_t{0});
  }
  marks.known = true;
  marks.count = 0;
#ifndef NDEBUG
  for (const GameSide& gs : g.Sides)
    for (const GamePlayer& gp : gs.Players) assert(gp.ShotSpots == 0 && "a shot spot set outside SetShotOptions");
#endif
}

template <class Rng>
void PlaceShotOptions(Session& s, Rng& rng) {
  Game& g = s.game;
  const int off = g.OffenseSide;
  bool lateResetDone = false;
  PlayCaches& caches = g.Caches.Get();
  ShotSpotMarks& marks = caches.shotSpots;
  for (int pass = 1;; ++pass) {
    ClearShotSpots(g, marks);
    caches.takenSpots.Clear(g.TakenShotSpots);

    std::array<int, 6> order{0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 3; ++i) {
      const int a = rng.RandomNumber(5);
      const int b = rng.RandomNumber(5);
      std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
    }

    std::array<int, 6> spots{};
    bool restart = false;
    g.CurrentSide = static_cast<std::int16_t>(off);
    for (int i = 1; i <= 5 && !restart; ++i) {
      const int position = order[static_cast<std::size_t>(i)];
      const int slot = OnCourt(s, off, position);
      if (slot == 0) continue;  // an empty position stands nowhere
      g.CurrentSlot = static_cast<std::int16_t>(slot);
      GamePlayer& gp = g.Player(off, slot);
      int kind = gp.ShotKinds;
      if (Rules(s).ThreePointShot == 0 && kind == 2) {
        // Without the line an outside shooter may still stand at long range.
        const int a = rng.RandomNumber(2);
        const int b = rng.RandomNumber(5);
        if (a == 1 && position <= b) {
          const PlayerRecord& player = SidePlayer(s, off, slot);
          const int outside = rng.RandomNumber(10);
          const int passing = rng.RandomNumber(10);
          const int rare = rng.RandomNumber(30);
          if ((player.OutsideRating >= outside && player.PassingRating >= passing) || rare == 1) kind = 3;
        }
      }
      for (int tries = 1;; ++tries) {
        int spot = MoveOffTakenSpot(s, rng, DrawSpot(s, rng, kind, position, pass));
        if (spot != 0 && !Taken(g, spot)) {
          gp.ShotSpots = static_cast<std::int16_t>(spot);
          marks.Add(off, slot);
          caches.takenSpots.Take(g.TakenShotSpots, spot);
          spots[static_cast<std::size_t>(position)] = spot;
        }
        const bool lateReset = pass > kLateResetPass && !lateResetDone;
        if (tries > 20 || lateReset) {
          if (lateReset) lateResetDone = true;
          ResetShotKinds(s, rng);
          restart = true;
          break;
        }
        if (spots[static_cast<std::size_t>(position)] != 0) break;
      }
    }
    // The first five distinct spots stand, on the screen as in an instant game: refusing
    // arrangements that look crowded on the court would draw again and change the game.
    if (!restart) return;
  }
}

}  // namespace

// Some twenty-five draws, nothing else drawing meanwhile. Flattened: every draw is inline, so
// the stream stays in registers.
[[gnu::flatten]] void SetShotOptions(Session& s) {
  WithLocalStream(s.rng(), [&](auto& rng) { PlaceShotOptions(s, rng); });
}

namespace {

// One wording of a shot location. A later draw often replaces it, so the league's phrase text
// is looked up only for the wording a player keeps; its variant is drawn where it is chosen.
struct LocationWording {
  std::string_view builtIn;  // the program's own text, also a phrase's when the table has none
  int phrase = 0;            // 0: the built-in text alone
  int variant = 0;
  bool trimmedBothEnds = false;  // else only its trailing blanks go
};

std::string_view TextOf(const Session& s, const LocationWording& w) {
  if (w.phrase == 0) return w.builtIn;
  const std::string& text = s.league.Phrases.Phrase(w.phrase, w.variant);
  const std::string_view v = text.empty() ? w.builtIn : std::string_view(text);
  return w.trimmedBothEnds ? TrimView(v) : RTrimView(v);
}

}  // namespace

void SetShotLocationWords(Session& s) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide;
  const int variety = Setup(s).PhraseVariety;
  auto phrase = [&rng, variety](int number, std::string_view builtIn, bool trimmedBothEnds = false) {
    return LocationWording{builtIn, number, DrawPhraseVariant(rng, variety), trimmedBothEnds};
  };
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, off, p);
    if (slot == 0) continue;
    g.CurrentSlot = static_cast<std::int16_t>(slot);
    GamePlayer& gp = g.Player(off, slot);
    const int spot = gp.ShotSpots;
    LocationWording w;
    switch (gp.ShotKinds) {
      case 1: {
        w = {"inside"};
        if (rng.RandomNumber(3) == 1) w = phrase(20, "in the paint");
        if (rng.RandomNumber(4) == 1) w = phrase(9, "in the lane");
        const int post = rng.RandomNumber(3);
        if (post == 1 && (spot == 101 || spot == 102)) {
          w = phrase(10, "in the low post");
          if (rng.RandomNumber(5) == 1) w = phrase(15, "under the hoop");
        }
        if (rng.RandomNumber(3) == 1) w = {"inside"};
        break;
      }
      case 2: {
        w = {"outside"};
        if (rng.RandomNumber(5) == 1) w = {"on the perimeter"};
        if (rng.RandomNumber(3) == 1) {
          if (spot == 203 || spot == 206) {
            w = phrase(17, "on the wing");
            if (rng.RandomNumber(4) == 1) w = phrase(16, "foul line extended");
          } else if (spot == 204 || spot == 205) {
            w = phrase(12, "top of the key");
          }
        }
        if (rng.RandomNumber(3) == 1) w = {"outside"};
        break;
      }
      case 3: {
        w = phrase(18, "beyond the arc");
        if (rng.RandomNumber(15) == 1) w = {"way outside"};
        if (rng.RandomNumber(25) == 1) w = {"downtown"};
        if (rng.RandomNumber(3) == 1) w = {"beyond the arc"};
        const int corner = rng.RandomNumber(2);
        if (corner == 1 && (spot == 301 || spot == 309)) w = phrase(19, "deep in the corner", true);
        break;
      }
      default: continue;  // no shot kind: his words stay as they are
    }
    // Often the words he had: then nothing is copied.
    if (const std::string_view text = TextOf(s, w); !SameText(gp.ShotLocationWords, text)) gp.ShotLocationWords = text;
  }
}

}  // namespace zo
