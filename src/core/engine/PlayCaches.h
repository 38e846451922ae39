#pragma once
// What the engine keeps between plays: values whose inputs change only at a substitution, an
// injury, a foul or a new game. Each is kept with the inputs it was worked out from and used
// again only while they compare equal, so a kept value is always the one the routine would
// work out afresh. Reached through `Game::Caches`.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace zo {

// The ten on-court ratings of one side (`CalculateGameRatings`), kept with what they depend
// on besides the players' own ratings and positions, which do not change within a game.
struct GameRatingsInputs {
  std::array<std::int16_t, 5> slots{};       // the side's five, positions 1..5
  std::array<std::int16_t, 5> usageLevels{};  // -1 when usage is not counted
  std::array<std::uint8_t, 5> energyBands{};  // which fatigue steps the player's energy is past
  std::uint8_t drawnOutside = 0;             // bit p: the big man at p guards a shooter outside
  std::uint8_t rules = 0;                    // traditional positions, fatigue penalties
  bool operator==(const GameRatingsInputs&) const = default;
};

struct GameRatingsValues {
  std::int16_t offense = 0, forceTurnover = 0, passing = 0, defRebound = 0, offRebound = 0;
  std::int16_t outsideOffense = 0, insideOffense = 0, fastbreak = 0;
  double outsideDefense = 0, insideDefense = 0;
};

// The era means of one side's lineup (`PreparePlayRun`): they depend only on who is on the
// court and on the league's era tables, which do not change within a game.
struct LineupEraMeans {
  double fieldGoalAttempts = 0, twoPointPct = 0, freeThrowPct = 0, threePointPct = 0;
  double personalFouls = 0, freeThrowAttempts = 0, turnovers = 0;
};

// The defensive matchup scores of one defending side's five against the other side's five
// before each pairing's random share (`ScoreAndPickMatchups`): they depend only on who is on
// the court at which position, and on the players' records, which do not change within a game.
struct MatchupScoresInputs {
  std::array<std::int16_t, 5> defenders{};  // slots at positions 1..5
  std::array<std::int16_t, 5> attackers{};
  bool operator==(const MatchupScoresInputs&) const = default;
};

// A passer's real assists per minute raised to the assister weight's power (`FindAssister`),
// kept with the rate it was raised from: the same rate gives the same power.
struct AssistRatePower {
  bool kept = false;
  double rate = 0;
  double power = 0;
};

// The slots of one side's own players (`IsOwnPlayer`), ascending: the roster loops walk these
// instead of all 30 slots. Kept with the side's team number; which team a slot's player belongs
// to is part of his record, which does not change within a game.
struct OwnPlayerSlotList {
  bool kept = false;
  int team = 0;
  std::uint8_t count = 0;
  std::array<std::uint8_t, 30> slots{};
};

// Powers the play time raises (`CalculatePlayTime`: the era factor, the shooter's rate
// against his real one), kept with the base they were raised from: the same base gives the
// same power, and a game's few players bring up the same few bases again and again.
struct PowerMemo {
  // std::pow(base, exponent), taken from the kept bases first; a memo serves one exponent.
  // Inline: most calls find their base.
  double Pow(double base, double exponent) {
    for (std::size_t i = 0; i < count; ++i)
      if (bases[i] == base) return powers[i];
    return Keep(base, std::pow(base, exponent));
  }
  double Keep(double base, double power);

  static constexpr std::size_t kEntries = 8;
  std::array<double, kEntries> bases{};
  std::array<double, kEntries> powers{};
  std::uint8_t count = 0;  // entries in use
  std::uint8_t next = 0;   // the entry a new base replaces once all are in use
};

// The offense's poorest free-throw shooter on the court (`SetPossessionFacts`, the driver's
// pass): kept with the offense side and its five slots; the real season's free throws it
// compares are part of the players' records.
struct PoorShooterKept {
  bool kept = false;
  std::int16_t side = 0;
  std::array<std::int16_t, 5> slots{};
  std::int16_t shooter = 0;
};

struct PlayCaches {
  std::array<OwnPlayerSlotList, 3> ownSlots{};  // [side]

  std::array<bool, 3> ratingsKept{};  // [side]
  std::array<GameRatingsInputs, 3> ratingsInputs{};
  std::array<GameRatingsValues, 3> ratings{};

  std::array<bool, 3> eraMeansKept{};
  std::array<std::array<std::int16_t, 5>, 3> eraMeansSlots{};
  std::array<LineupEraMeans, 3> eraMeans{};

  std::array<bool, 3> matchupScoresKept{};  // [defending side]
  std::array<MatchupScoresInputs, 3> matchupScoresInputs{};
  std::array<std::array<std::array<double, 6>, 6>, 3> matchupScores{};  // [side][defender position][offensive position]

  std::array<std::array<AssistRatePower, 31>, 3> assistRatePowers{};  // [side][slot]

  std::array<PowerMemo, 2> playTimePowers{};  // [0] the era factor, [1] the shot rate
  PoorShooterKept poorShooter{};
};

}  // namespace zo
