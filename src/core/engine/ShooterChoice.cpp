#include "engine/ShooterChoice.h"

#include <bit>

#include "engine/LocalDraws.h"
#include "engine/PlayerPickers.h"
#include "engine/ResolutionCommon.h"
#include "engine/ShotPreferences.h"
#include "engine/ShotSelection.h"

namespace zo {

using namespace resolution;
using namespace pickers;

namespace {

constexpr int kRunningTotalCap = 32000;

// A player who once had a famous night on one date of one season shoots twice as often on
// that date. Shipped empty: the program carries no real persons' names.
struct DateShooter {
  const char* shortName;
  int seasonYear;
  int month;  // calendar month, 1 January .. 12 December
  int day;
};
constexpr DateShooter kDateShooters[] = {{"", 0, 0, 0}};

// The calendar month of a season month (1 September .. 12 August).
int CalendarMonth(int seasonMonth) { return (seasonMonth + 7) % 12 + 1; }

constexpr bool AnyDateShooter() {
  for (const DateShooter& d : kDateShooters)
    if (*d.shortName != '\0') return true;
  return false;
}

bool IsDateShooter(const Game& g, const PlayerRecord& player) {
  if constexpr (!AnyDateShooter()) return false;  // the empty table costs no candidate a look
  for (const DateShooter& d : kDateShooters)
    if (*d.shortName != '\0' && player.SeasonYear == d.seasonYear && TrimView(player.ShortName) == d.shortName &&
        g.GameDay == d.day && CalendarMonth(g.SeasonMonth) == d.month)
      return true;
  return false;
}

// The court position a draw lands on among the running totals of positions 1..5 (the first
// whose total reaches r); an empty centre's share goes to the nearest filled position below it.
// The draw decides where the walk would stop, so the positions reached are marked and the
// first of them taken without a branch per position.
int PositionDrawn(const Session& s, int off, const std::array<int, kCourtPositions>& running, int r) {
  unsigned reached = 1u << 4;  // none of 1..4: the centre
  for (int p = 1; p <= 4; ++p) reached |= static_cast<unsigned>(r <= running[static_cast<std::size_t>(p)]) << (p - 1);
  const int p = std::countr_zero(reached) + 1;
  if (p <= 4) return p;
  return OnCourt(s, off, 5) == 0 ? FilledPositionFrom(s, off, 4) : 5;
}

bool HasPosition(const PlayerRecord& p) { return p.PrimaryPosition > 0 || p.SecondaryPosition > 0 || p.SpotPosition > 0; }

// The play kinds of the shot kinds 1 inside, 2 outside, 3 three; other kinds have none.
bool HasKindWord(int kind) { return kind >= 1 && kind <= 3; }

void SetPlayKindFromShotKind(Game& g, int kind) {
  // Whole codes copied: a word's own copy would walk its letters.
  static constexpr GameCode kKindWords[4] = {"", "INSIDE", "OUTSIDE", "THREE"};
  if (HasKindWord(kind)) g.PlayKind = kKindWords[kind];
}

bool OffenseLeads(const Game& g) { return g.Side(g.OffenseSide).GameScores > g.Side(g.DefenseSide).GameScores; }

// What the five candidates' weights share in one round: looked up once, not per candidate.
struct WeightContext {
  const Game& g;
  const GameSide& offense;
  int off;
  bool draftTeam;  // the offense is a draft team: no replay-usage steps
  bool quickShot;  // the offense's quick-shot setting is in force (under two minutes)
};

// The whole-number weight of one half-court candidate (steps 2.1 to 2.12).
template <class Rng>
int HalfCourtWeight(Session& s, Rng& rng, const WeightContext& c, int p, int slot) {
  const Game& g = c.g;
  const PlayerRecord& player = SidePlayer(s, c.off, slot);
  const StatLine& real = Real(player);
  const StatLine& replay = Replay(player);
  const int kind = c.offense.Players[static_cast<std::size_t>(slot)].ShotKinds;

  int r = player.OffenseRating;
  const int zeroDraw = rng.RandomNumber(2);
  if (r == 0 && zeroDraw == 1) r = 5;
  int w = g.Play.OpenLevels[static_cast<std::size_t>(p)] * 1000 + r * 10 + 1;
  if (p == 1) w = Round32(w * 1.1);
  const int passDraw = rng.RandomNumber(2);
  if (player.PassingRating >= 8 + passDraw) w = Round32(w * 1.1);
  if (p == 2) w = Round32(w * 0.96);
  const int bigPassDraw = rng.RandomNumber(6);
  if (p >= 3 && player.PassingRating >= 4 + bigPassDraw) w = Round32(w * 1.25);
  const double u = rng.Next();
  // At most 30 attempts a game never beats 30 + 10u: the division only for the few above.
  if ((real.FieldGoalsAttempted > 30 * real.Games || real.Games < 0) &&
      real.FieldGoalsAttempted / (real.Games + 0.1) > 30 + 10 * u)
    w = Round32(w * 1.2);

  if (kind >= 1 && kind <= 3) {
    // His preference for the kind, 1 (never) .. 5 (always); 3 and others leave the weight.
    static constexpr double kPreferred[6] = {1, 0.001, 0.25, 1, 1.25, 1.5};
    const int preference = player.OffensePreferences[static_cast<std::size_t>(kind - 1)];
    if (preference != 3 && preference >= 0 && preference <= 5) w = Round32(w * kPreferred[preference]);
  }
  const int outsideDraw = rng.RandomNumber(3);
  if (player.OutsideRating >= 7 + outsideDraw) w = Round32(w * 1.2);

  if (!c.draftTeam && HasUsualShotPreferences(player) && replay.Minutes > 200 &&
      replay.FieldGoalsAttempted > 50 && real.FieldGoalsAttempted > 50 && real.Minutes > 200) {
    const double q = (static_cast<double>(replay.FieldGoalsAttempted) / replay.Minutes) /
                     (static_cast<double>(real.FieldGoalsAttempted) / real.Minutes);
    const double u1 = rng.Next();
    if (q >= 1.05 + 0.05 * u1) {
      w = Round32(w * 0.5);
    } else if (const double u2 = rng.Next(); q >= 1 + 0.025 * u2) {
      w = Round32(w * 0.8);
    } else if (const double u3 = rng.Next(); q <= 0.95 - 0.05 * u3) {
      w = Round32(w * 1.5);
    } else if (const double u4 = rng.Next(); q <= 1 - 0.025 * u4) {
      w = Round32(w * 1.2);
    }
  }

  if (c.quickShot) {
    if (kind == 1) w = Round32(w / 2.0);
    else if (kind == 2) w = Round32(w * 1.5);
    else if (kind == 3) w = Round32(w * 2.5);
  }
  if (IsDateShooter(g, player)) w *= 2;
  return w;
}

// The offense's player with the lowest real free-throw rate (the first of equals); 0 when the
// court is empty.
int PoorestFreeThrowShooter(const Session& s, int side) {
  int chosen = 0;
  double lowest = 0;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, side, p);
    if (slot == 0) continue;
    const double rate = FreeThrowRate(SidePlayer(s, side, slot));
    if (chosen == 0 || rate < lowest) {
      chosen = slot;
      lowest = rate;
    }
  }
  return chosen;
}

// One round of the half-court choice; false when it ended without a valid shooter.
bool HalfCourtChoice(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide;
  const int def = g.DefenseSide;

  play.BallHandlerSlot = 0;
  const GameSide& offense = g.Side(off);
  const WeightContext context{g, offense, off, IsDraftTeam(SideTeam(s, off)),
                              offense.QuickShotFlags == 1 && g.GameClock < 1200};
  std::array<int, kCourtPositions> running{};
  // Some fifty draws in a row, nothing else drawing meanwhile.
  WithLocalStream(rng, [&](auto& stream) {
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, off, p);
      int w = slot == 0 ? 0 : HalfCourtWeight(s, stream, context, p, PlayerSlot(slot));
      const int before = running[static_cast<std::size_t>(p - 1)];
      if (before + w > kRunningTotalCap) w = kRunningTotalCap - before;
      // The + 1 leaves even an empty position a small chance; landing there is drawn again.
      running[static_cast<std::size_t>(p)] = before + w + 1;
    }
  });
  const int r = rng.RandomNumber(running[5]);
  int position = PositionDrawn(s, off, running, r);

  play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, off, position));
  bool valid = position != 0 && play.BallHandlerSlot != 0 && HasPosition(SidePlayer(s, off, play.BallHandlerSlot));
  const int spare = rng.RandomNumber(5);
  const int escape = rng.RandomNumber(1000);
  if (escape == 1 && play.BallHandlerSlot == 0) {
    play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, off, spare));
    valid = true;
    position = spare;
  }
  if (play.BallHandlerSlot == 0 || !valid) return false;

  GamePlayer& shooter = g.Player(off, play.BallHandlerSlot);
  if (shooter.ShotKinds == 0) {
    shooter.ShotKinds = 2;
    const int insideDraw = rng.RandomNumber(100);
    if (insideDraw <= SidePlayer(s, off, play.BallHandlerSlot).RealInsidePct) shooter.ShotKinds = 1;
  }
  const int kind = shooter.ShotKinds;
  SetPlayKindFromShotKind(g, kind);
  play.OpenLevels[static_cast<std::size_t>(position)] = 3;

  // A jump shooter may drive instead (which leaves him no jump shot). The play's kind is the
  // shot kind's word now, unless the kind has none.
  const bool jumpShot = HasKindWord(kind) ? kind != 1 : g.PlayKind == "OUTSIDE" || g.PlayKind == "THREE";
  if (jumpShot) CalculateShotSelectionWeight(s);

  if (g.GameClock < 1200 && (g.Period == 2 || g.Period >= 4) && g.Side(off).QuickShotFlags == 1) {
    const int backDraw = rng.RandomNumber(3);
    if (g.PlayKind == "DRIVE" && backDraw < 3) SetPlayKindFromShotKind(g, kind);
  }

  play.DefenderSlot = static_cast<std::int16_t>(OnCourt(s, def, MatchupPosition(s, def, position)));

  // A much taller defender makes a jump shooter put the ball on the floor.
  const int shooterHeight = shooter.PlayerHeights;
  const int defenderHeight = g.Player(def, PlayerSlot(play.DefenderSlot)).PlayerHeights;
  for (const char* jumpShot : {"OUTSIDE", "THREE"}) {
    const int coin = rng.RandomNumber(2);
    const int reach = rng.RandomNumber(5);
    if (shooterHeight + 5 + reach < defenderHeight && coin == 1 && g.PlayKind == jumpShot) CalculateShotSelectionWeight(s);
  }

  const int foulDraw = rng.RandomNumber(10);
  if (g.Side(def).QuickFoulChoices == 2 && foulDraw <= 8) {
    if (const int poor = PoorestFreeThrowShooter(s, off); poor != 0) play.BallHandlerSlot = static_cast<std::int16_t>(poor);
  }
  if (play.BallHandlerSlot == 0) {
    const int anyone = rng.RandomNumber(5);
    play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, off, anyone));
  }
  const int at = CourtPositionOf(s, off, play.BallHandlerSlot);
  if (play.BallHandlerSlot == 0 || at == 0) return false;
  play.BallHandlerPosition = static_cast<std::uint8_t>(at);
  return true;
}

// One round of the fast-break choice; false when the court gave nobody.
bool FastBreakChoice(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide;

  if (play.StealerBreakaway == 1) {
    play.BallHandlerSlot = play.StealerSlot;
    g.PlayKind = "FASTBREAK";
    return true;
  }
  play.BallHandlerSlot = 0;
  g.PlayKind = "FASTBREAK";
  const bool draftTeam = IsDraftTeam(SideTeam(s, off));
  const bool protectLead = g.Side(off).ComputerCoached() && g.CrunchTimeFlag == 1 && OffenseLeads(g);
  std::array<int, kCourtPositions> running{};
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, off, p);
    int w = 0;
    if (slot != 0) {
      const PlayerRecord& player = SidePlayer(s, off, slot);
      w = (player.FastbreakRating + 5) * 100;
      if (slot == play.StealerSlot) w *= 3;
      if (protectLead) {
        const double u = rng.Next();
        if (0.501 + 0.101 * u > FreeThrowRate(player) && player.DepthChart[static_cast<std::size_t>(p - 1)] <= 5)
          w = Round32(w * 0.01);
      }
      if (play.FastbreakRunners[static_cast<std::size_t>(slot)] == 0) w = 0;
      const StatLine& real = Real(player);
      const StatLine& replay = Replay(player);
      if (!draftTeam && g.GameMode != "E" && replay.Minutes > 60) {
        const double a = PerMinute(real.FieldGoalsAttempted, real.Minutes);
        const double b = PerMinute(replay.FieldGoalsAttempted, replay.Minutes);
        if (a > 0) w = Round32(w / std::clamp(b / a, 0.7, 1.3));
      }
    }
    const int before = running[static_cast<std::size_t>(p - 1)];
    if (before + w > kRunningTotalCap) w = kRunningTotalCap - before;
    running[static_cast<std::size_t>(p)] = before + w;
  }
  const int r = pickers::DrawUpTo(rng, running[5]);  // 1 when no runner weighs anything
  const int position = PositionDrawn(s, off, running, r);
  if (position == 0) return false;
  play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, off, position));
  play.BallHandlerPosition = static_cast<std::uint8_t>(position);
  return true;
}

// After the rounds found no valid shooter: the first court player who plays a position
// (else the first on the court) shoots the kind of shot he is set for.
void FallbackShooter(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int off = g.OffenseSide;
  int position = 0;
  for (int p = 1; p <= 5 && position == 0; ++p)
    if (const int slot = OnCourt(s, off, p); slot != 0 && HasPosition(SidePlayer(s, off, slot))) position = p;
  for (int p = 1; p <= 5 && position == 0; ++p)
    if (OnCourt(s, off, p) != 0) position = p;
  if (position == 0) return;  // nobody on the court
  play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, off, position));
  play.BallHandlerPosition = static_cast<std::uint8_t>(position);
  if (g.GameState == "FASTBREAK") {
    g.PlayKind = "FASTBREAK";
    return;
  }
  GamePlayer& shooter = g.Player(off, play.BallHandlerSlot);
  if (shooter.ShotKinds == 0) shooter.ShotKinds = 2;
  SetPlayKindFromShotKind(g, shooter.ShotKinds);
  play.DefenderSlot = static_cast<std::int16_t>(OnCourt(s, g.DefenseSide, MatchupPosition(s, g.DefenseSide, position)));
}

}  // namespace

void FindShooter(Session& s) {
  Game& g = s.game;
  if (g.Play.PlayOptionHandler > 0 && g.Play.PlayOptionPartner > 0) return;
  g.CurrentSide = g.OffenseSide;
  for (int round = 1; round <= kMaxPickerRounds; ++round) {
    const bool found = g.GameState == "FASTBREAK" ? FastBreakChoice(s) : HalfCourtChoice(s);
    if (found) return;
  }
  FallbackShooter(s);
}

}  // namespace zo
