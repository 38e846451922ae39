#pragma once
// What the engine keeps between plays: values whose inputs change only at a substitution, an
// injury, a foul or a new game. Each is kept with the inputs it was worked out from and used
// again only while they compare equal, so a kept value is always the one the routine would
// work out afresh. Reached through `Game::Caches`.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "engine/PlayTimeFacts.h"
#include "engine/ShotKindPlans.h"
#include "engine/TakenSpotMarks.h"
#include "session/Session.h"

namespace zo {

// The ten on-court ratings of one side (`CalculateGameRatings`), kept with what they depend
// on besides the players' own ratings and positions, which do not change within a game. The
// rebounding points lost to fatigue and to big men drawn outside are whole points taken off
// the kept sums on every play, so energy and the men guarded are not part of the key.
struct GameRatingsInputs {
  std::array<std::int16_t, 5> slots{};       // the side's five, positions 1..5
  std::array<std::int16_t, 5> usageLevels{};  // -1 when usage is not counted
  std::uint8_t rules = 0;                    // traditional positions
  bool operator==(const GameRatingsInputs&) const = default;
};

struct GameRatingsValues {
  std::int16_t offense = 0, forceTurnover = 0, passing = 0;
  int defReboundBase = 0, offReboundBase = 0;  // before the fatigue and drawn-outside points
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
  // Slot by slot: the arrays' own comparison calls memcmp, dearer than these ten.
  bool operator==(const MatchupScoresInputs& o) const {
    int differ = 0;
    for (std::size_t p = 0; p < 5; ++p) differ |= (defenders[p] ^ o.defenders[p]) | (attackers[p] ^ o.attackers[p]);
    return differ == 0;
  }
};

// The assignments of one defending side's five (`ScoreAndPickMatchups`), by their index in
// lexicographic order, that can still have the best total once each pairing's random share
// is added: every other assignment's base total is below the best one's by more than the
// shares of the positions where the two differ. Worked out with the base scores and kept with
// them; `filtered` is false when a base score is not finite (then every assignment is searched).
struct MatchupCandidates {
  bool filtered = false;
  std::uint8_t count = 0;
  std::array<std::uint8_t, 120> assignments{};
};

// A possession's team field-goal defense (`FindCoverageFactors`) before the fast-break and
// zone adjustments: each matched defender's outside and inside defense mixed by his man's
// shooting. It depends only on the five attackers and the defenders matched to them, by slot,
// and on the players' records, which do not change within a game.
struct TeamDefenseInputs {
  std::int16_t offense = 0;                 // the attackers' side
  std::array<std::int16_t, 5> attackers{};  // slots at offensive positions 1..5
  std::array<std::int16_t, 5> defenders{};  // the slot matched to each of them (0: none)
  bool operator==(const TeamDefenseInputs&) const = default;
};

// What a defending five's fouling against their eras (`FindFoulWeight`) is made of, kept with
// the five: the players' records and the era tables do not change within a game. The man on
// the ball and the defense type, which change from play to play, weigh the rates afresh.
struct DefenderFoulRates {
  std::array<std::int16_t, 5> slots{};  // the five, positions 1..5 (the key)
  std::array<bool, 5> counted{};        // a player with a season
  std::array<double, 5> rates{};        // his real fouls per minute
  double expected = 0;                  // the five's era fouls, summed by position
};

// What the turnover and foul weights work out from the ball handler's real season and his
// era alone (`FindTurnoverWeight`, `FindFoulWeight`), kept per side and slot: the players'
// records and the era tables do not change within a game.
struct HandlerWeightFacts {
  double threeShare = 0;  // his real threes per attempt
  double usageScale = 0;  // how much he is used, per thousand
  double reboundStep = 0;  // the foul weight's step per real rebound
  bool kept = false;
  std::uint8_t threeSteps = 0;  // the x 1.1 steps of a heavy three-point shooter, 0..2
  std::uint8_t freeThrowSteps = 0;  // the x 0.99 steps of a good free-throw shooter, 0..5
  double foulSeasonFactor = 1;  // the foul weight's step for a season before 1980 (1: none)
  // The weights' first steps, from his real season and one figure of the game each, kept with
  // that figure: the field-goal goal (turnovers) and the lineups' fouls per free-throw attempt
  // (fouls). NaN: not worked out yet.
  double turnoverBaseGoal = std::numeric_limits<double>::quiet_NaN();
  double foulBasePerAttempt = std::numeric_limits<double>::quiet_NaN();
  std::int16_t turnoverBase = 0;
  std::int16_t foulBase = 0;
  // His era table's turnovers and fouls of the play's era season (`EraSeason`), kept with that
  // season (the lowest value: not looked up yet).
  std::int32_t eraRowSeason = std::numeric_limits<std::int32_t>::min();
  float eraTurnovers = 0;
  float eraPersonalFouls = 0;
};

// What the weights and the shot take from the two sides' teams alone (`TeamFactsOf` in
// engine/OutcomeWeights.h), kept with the sides' team numbers: the team records do not
// change within a game.
struct TeamPairFacts {
  bool kept = false;
  std::array<int, 3> teams{};  // the sides' team numbers
  bool bothDraftTeams = false;
  bool bothCollege = false, bothOther = false;
  std::array<bool, 3> historicalDefense{};     // [side]
  std::array<double, 3> turnoverLeagueType{};  // [side]: the team's league-type factor
  std::array<double, 3> foulLeagueType{};      // [side]
  // The team tests the weights make on every play, by side (index 0 too: a side outside the
  // game's two reads the team of its own number).
  std::array<bool, 3> draftTeam{};
  std::array<bool, 3> women{};
  std::array<bool, 3> otherOrCollege{};  // team type "O" or "C"
  std::array<bool, 3> secondLeague{};    // team type "A"
  std::array<bool, 3> ballHawks{};       // a stock defense known for taking the ball away
  // The turnover weight's step for the team's conference when both sides are pro teams of one
  // season, (cs - 0.5) * 10 or (1 - cs - 0.5) * 10; 0 otherwise.
  std::array<double, 3> conferenceShift{};
  // Both sides are pro teams of one season, and then the team's conference's strength share
  // over the even one, cs - 0.5 or 1 - cs - 0.5 (0 for a team of neither conference): the
  // shot chances' conference step.
  bool proSeason = false;
  std::array<double, 3> conferenceEdge{};
  bool hawaiiCourt = false;  // team 13 plays in Hawaii: the two-point chance's court step
};

// The era figures of a player's season that the assister and rebounder weights use, kept per
// side and slot for the game: the era tables and the record in a slot (his season, college or
// pro) do not change within a game; another record there comes with a new game.
struct PlayerEraFigures {
  double assistFactor = 1;      // the 2005 pro assists over his season's
  double reboundFactor = 1;     // the 2005 pro rebounds over his season's
  double freeThrowRate = 0;     // his era's free-throw attempts a player-minute
  // His real season's rates a minute, for the rebound and assister weights (kept alike: the
  // real season's line does not change within a game either).
  double offensiveReboundsPer1000 = 0;  // x 1000
  double defensiveReboundsPer1000 = 0;  // x 1000
  double reboundRate = 0;
  double freeThrowAttemptRate = 0;
  double assistRatePower = 0;  // his real assists a minute to the power 1.75
  bool kept = false;
  bool assistsScaled = false;   // a season of 1950..2015 with assists: x assistFactor
  bool reboundsScaled = false;  // a season of 1950..2050 with rebounds: x reboundFactor
};

// The slots of one side's own players (`IsOwnPlayer`), ascending: the roster loops walk these
// instead of all 30 slots. Kept with the side's team number; which team a slot's player belongs
// to is part of his record, which does not change within a game.
struct OwnPlayerSlotList {
  bool kept = false;
  int team = 0;
  std::uint8_t count = 0;
  std::array<std::uint8_t, 30> slots{};
  // Bit `slot` for each of them whose record is inactive / injury-exempt: the count of the
  // players a side may use reads these every play, and the records do not change in a game.
  std::uint32_t inactiveBits = 0;
  std::uint32_t exemptBits = 0;
  std::uint32_t ownBits = 0;  // bit `slot` for each of them
};

// The arrangement of one side's five by the position swaps (`SwapForPositionFit`): it depends
// only on who stands where, which of them are inactive, the side's team (which of them are its
// own players) and the players' positions, which do not change within a game.
struct PositionSwapsMemo {
  bool kept = false;
  int team = 0;
  std::array<std::int16_t, 5> five{};      // positions 1..5 before the swaps
  std::array<std::int16_t, 5> inactive{};  // their inactive flags (0 for a slot outside 1..30)
  std::array<std::int16_t, 5> arranged{};  // positions 1..5 after them
};

// What the substitution fill reads of a player's record (`FillPositions`): his target minutes
// and his positions (as bits). They come from his real and replay seasons' lines and his
// positions, which do not change within a game, and from his preferred minutes, a coaching
// setting, which they are kept with.
struct FillRecordFacts {
  double targetMinutes = 0;
  double positionShare = 0;       // 5, plus 3 with a secondary and 1 with a spot position
  std::uint8_t positionBits = 0;  // the court positions he is listed at, as bits 1..5
  std::uint8_t barredBits = 0;    // those his positions keep him from
  std::uint8_t nextToBits = 0;    // those next to one he is listed at
  bool kept = false;
  std::uint8_t preferredMinutes = 0;  // the key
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
// pass): kept for each side with its court lineup, as the ball goes back and forth; the real
// season's free throws it compares are part of the players' records. The lineup is kept whole,
// as the side holds it: a copy of the five to compare would cost more than the compare.
struct PoorShooterKept {
  bool kept = false;
  std::int16_t side = 0;
  std::array<std::int16_t, 6> lineup{};  // slot by court position
  std::int16_t shooter = 0;
};

// The players whose shot spot may be other than zero (`SetShotOptions`): each pass of its
// arrangement starts with every player's spot at zero, and it is the only writer of a spot, so
// once a full reset has run only the spots it gave since can be set. Another writer (a box or a
// copied game) comes with a fresh or dropped list, which resets every player again.
struct ShotSpotMarks {
  static constexpr std::size_t kEntries = 5;
  bool known = false;  // every player not listed holds spot 0
  std::uint8_t count = 0;
  std::array<std::uint8_t, kEntries> sides{};
  std::array<std::uint8_t, kEntries> slots{};

  void Add(int side, int slot) {
    if (count == kEntries) {
      known = false;  // more than the list holds: the next reset clears everyone
      return;
    }
    sides[count] = static_cast<std::uint8_t>(side);
    slots[count] = static_cast<std::uint8_t>(slot);
    ++count;
  }
};

// A trimmed piece of a record's padded text field, kept as its place in the field: a view
// would point into a field that a new game's records may have moved.
struct FieldPiece {
  std::uint32_t start = 0, length = 0;

  static FieldPiece Of(const std::string& field, std::string_view piece) {
    return {static_cast<std::uint32_t>(piece.data() - field.data()), static_cast<std::uint32_t>(piece.size())};
  }
  // The piece in `field`; false when the field no longer reaches that far.
  bool In(const std::string& field, std::string_view& piece) const {
    if (std::size_t{start} + length > field.size()) return false;
    piece = std::string_view(field.data() + start, length);
    return true;
  }
};

// What the ten on the court are called (`KeptCourtSurname`): each one's surname, or his short
// name when it carries an initial or another of the ten shares the surname. Kept with the two sides' court lineups as they stand
// (compared whole, as the game holds them: a play asks twice, and the lineups seldom change),
// by slot, so that a question goes straight to its answer.
struct CourtSurnamesMemo {
  enum Field : std::uint8_t { kOffCourt, kLastName, kShortName };  // where a slot's name lies
  struct Name {
    Field field = kOffCourt;
    FieldPiece piece;
  };
  bool kept = false;
  std::array<std::array<std::int16_t, 6>, 2> lineups{};  // sides 1 and 2: slot by court position
  std::array<std::array<Name, 32>, 2> names{};           // sides 1 and 2: by roster slot
  // A slot's trimmed surname and short name, and whether the short name carries an initial,
  // read from his record the first time a lineup with him is kept: the records do not change
  // within a game, and a new game drops these with the rest of the memo. A piece that no longer
  // fits its field (a surname the free-throw step trims in place) is read from the record again.
  struct RecordNames {
    bool known = false;
    bool initial = false;
    FieldPiece surname, shortName;
  };
  std::array<std::array<RecordNames, 32>, 2> records{};  // sides 1 and 2: by roster slot
};

// The event row's score text (`WriteEventScore`), kept with the two scores it was made from:
// it is theirs alone, and most plays leave both as they were.
struct ScoreTextMemo {
  bool kept = false;
  int visitor = 0;
  int home = 0;
  std::uint8_t length = 0;
  std::array<char, 7> text{};
};

// The narration's team names (`FinishPlay`), kept with the two cities they were made from:
// the cities do not change within a game, and the names are looked at after every play.
struct NarrationTeamNamesMemo {
  bool kept = false;
  std::array<std::string, 3> cities{};  // [side]
  std::array<std::string, 3> names{};   // [side]
};

// A side's game plan against the other side (`PreparePlayRun`), kept with the other side's team
// and the side's plans' opponents it was found among: a plan edited while a game is shown is
// looked up again.
struct GamePlanIndexKept {
  bool kept = false;
  int other = 0;
  std::array<std::int16_t, 10> opponents{};
  std::int16_t index = 0;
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
  std::array<MatchupCandidates, 3> matchupCandidates{};               // [side], with matchupScores

  std::array<bool, 3> teamDefenseKept{};  // [defending side]
  std::array<TeamDefenseInputs, 3> teamDefenseInputs{};
  std::array<double, 3> teamDefense{};


  std::array<PositionSwapsMemo, 3> positionSwaps{};  // [side]

  std::array<std::array<PlayerEraFigures, 31>, 3> playerEraFigures{};  // [side][slot]

  std::array<std::array<HandlerWeightFacts, 31>, 3> handlerWeightFacts{};  // [side][slot]
  TeamPairFacts teamPairFacts{};

  // Each side's average scoring margin (`PreparePlayRun`), kept with the side's team number:
  // the team's record does not change within a game.
  std::array<bool, 3> scoringMarginKept{};  // [side]
  std::array<int, 3> scoringMarginTeam{};
  std::array<std::int16_t, 3> scoringMargin{};

  std::array<bool, 3> defenderFoulRatesKept{};  // [defending side]
  std::array<DefenderFoulRates, 3> defenderFoulRates{};

  std::array<PowerMemo, 2> playTimePowers{};  // [0] the era factor, [1] the shot rate
  std::array<PoorShooterKept, 3> poorShooter{};  // [side with the ball]
  ShotSpotMarks shotSpots{};
  // Whether every player of the side holds a stored usage level / an in-game injury of zero
  // since the preparation of a play last reset them all (`PreparePlayRun`): the reset passes
  // over a side whose players nobody has given a value since, and the recorder's ending runs
  // down no injuries while both sides are marked. The injury check drops the side's injury mark
  // when it gives one; the play analysis, which sets stored levels, drops everything kept first.
  std::array<bool, 3> usageLevelsZero{};    // [side]
  std::array<bool, 3> inGameInjuriesZero{};  // [side]
  CourtSurnamesMemo courtSurnames{};
  ScoreTextMemo scoreText{};
  std::array<ShotKindPlans, 3> shotKindPlans{};  // [offense side]
  NarrationTeamNamesMemo narrationTeamNames{};
  // A ball handler's assisted-shot chance before the play's kind (`DecideAssistedShot`): his
  // era's assists per made shot against his passing, from his record and the era tables,
  // which do not change within a game. [side][slot]
  std::array<std::array<bool, 31>, 3> handlerAssistChanceKept{};
  std::array<std::array<std::int32_t, 31>, 3> handlerAssistChances{};
  PlayTimeFacts playTimeFacts{};
  std::array<GamePlanIndexKept, 3> gamePlanIndexes{};  // [side]
  // Whether the play-by-play's tip lines are all 0 since a pass of the play box last cleared
  // them (`SetPlayBox`): the jump ball, their one writer, drops the mark when it marks a line.
  bool tipLinesZero = false;
  TakenSpotMarks takenSpots{};  // `Game::TakenShotSpots` given since its last clear
  // The slots of the side that may hold a why-off flag of the substitutions (fouled out, foul
  // trouble, tired) since the last call reset them (`ComputerSubstitutions`), as bit slot: its
  // triggers, the only writers of the flags, set a slot's bit when they flag him. Every slot
  // while nothing is known.
  static constexpr std::uint32_t kEveryGameSlot = (1u << kGameSlots) - 1;
  std::array<std::uint32_t, 3> substitutionFlaggedSlots{kEveryGameSlot, kEveryGameSlot, kEveryGameSlot};  // [side]
  std::array<std::array<FillRecordFacts, 31>, 3> fillRecordFacts{};  // [side][slot]
};

// The side's own players' list made afresh: a new game, or another team on the side.
const OwnPlayerSlotList& RemakeOwnPlayerList(Session& s, int side);
// The side's own players with their record marks, made when first asked for in a game or
// for another team. Inline: the roster loops ask several times a play, and it is made once.
inline const OwnPlayerSlotList& OwnPlayerList(Session& s, int side) {
  const OwnPlayerSlotList& list = s.game.Caches.Get().ownSlots[static_cast<std::size_t>(side)];
  if (list.kept && list.team == s.SideTeams[static_cast<std::size_t>(side)]) return list;
  return RemakeOwnPlayerList(s, side);
}
// The slots 1..30 of `side` that hold its own players, ascending: a loop over them meets the
// same players in the same order as a loop over every slot that skips the others.
inline std::span<const std::uint8_t> OwnPlayerSlots(Session& s, int side) {
  const OwnPlayerSlotList& list = OwnPlayerList(s, side);
  return {list.slots.data(), list.count};
}
// CourtSurname of the player: for one of the ten on the court, kept with the lineups, without
// comparing him with the other nine on every call.
std::string_view KeptCourtSurname(Session& s, int side, int slot);

}  // namespace zo
