#pragma once
// What the possession's shot kinds (`ChoosePossessionShotKinds`, engine/ShotKinds.cpp) work
// out for each of the offense's five before their draws, kept between possessions in
// `PlayCaches`: a player's plan is read from his record, his slot and court position, the
// rules, the offense's game plan, the defense's zone, the ball handler's and defender's seasons
// and whether the game's last minutes have come, so it stands while none of these changes. Of
// his record his replay season grows within a game (a season's game adds to it as it is
// played) and his usage may be set from the game screen's roster, so the replay figures and
// the usage a plan reads are kept with it.
#include <array>
#include <cstdint>
#include <cstring>

namespace zo {

// Step 3's fixed part for one player: every value that comes before, between or after its
// draws without depending on them.
struct TendencyPlan {
  std::int32_t start = 0;    // T before the passing test
  double fastbreak = 0;      // the passing test's factor
  bool preLine = false;      // a season before the line
  bool preLineEstimate = false;  // ... whose T is replaced by the estimate
  std::int32_t estimate = 0;
  int inches = 0;
  bool eraScaled = false;
  double eraA = 0, eraB = 0;
  bool noPreferenceSteps = true;  // no threes, or the last three seconds of the game
  bool calibrates = false;        // reads his current-game line: worked out again every time
  bool replayCalibrates = false;
  double replayFactor = 1, gameFactor = 1;
  int gameMinutes = 0;
  int preference = 0;
  double sliderFactor = 1;
  int drive = 0, three = 0;
};

// The values of T already worked out for one plan, by the outcome of step 3's four tests (a
// value is read only once its bit in `known` is set).
struct TendencyMemo {
  unsigned known = 0;
  std::array<std::int32_t, 16> value{};
};

// Step 5's fixed part for one player: whether his replay inside share is tested against his
// game share (and the ratio q), and the inside percentage I for each outcome of the test.
struct InsidePlan {
  bool tested = false;
  double q = 0;
  std::array<double, 3> pct{};  // 0 as it stands, 1 lowered, 2 raised (these two only when tested)
};

// What the five's plans share besides the players: the plans of a side stand while it is the
// same as when they were made. (What only a calibrating plan reads, the game mode and his
// current-game line, is not kept: such a plan is made again at every call.)
struct ShotKindsContext {
  std::int16_t handlerSeason = 0;
  bool defenderHasSeason = false;
  bool threes = false;
  bool notAllStars = false;
  bool noPreferenceSteps = true;
  bool calibrationSetting = false;
  std::uint8_t gameEra = 0;
  // The offense's three-point, inside and outside sliders, apart: an array's comparison would
  // call memcmp at every possession.
  int threeSlider = 2, insideSlider = 2, outsideSlider = 2;
  std::int16_t zone = 0;                  // the defense's type
  bool operator==(const ShotKindsContext&) const = default;
};

// What a plan reads of a player besides the parts of his record that stay the same in a game.
struct ShotKindPlanInputs {
  std::int16_t replayAttempts = 0, replayThrees = 0, replayMinutes = 0;
  std::int16_t replayInsideAttempts = 0;
  std::uint64_t usage = 0;  // his five offense preferences, a byte each (UsageCode)
  double insideShare = 0;  // his game share of inside shots
  // As bytes, in one block compare rather than a test a field (the same bits of his share are
  // the same input to a plan).
  bool operator==(const ShotKindPlanInputs& other) const { return std::memcmp(this, &other, sizeof *this) == 0; }
};
static_assert(sizeof(ShotKindPlanInputs) == 4 * sizeof(std::int16_t) + sizeof(std::uint64_t) + sizeof(double),
              "no padding between the inputs");

// One court position's plan, for the slot it was made for (0: none kept).
struct ShotKindPlan {
  std::int16_t slot = 0;
  ShotKindPlanInputs inputs;
  std::int16_t plays = 0;  // his half-court play count P
  TendencyPlan tendency;
  TendencyMemo tendencies;
  InsidePlan inside;
};

// An offense's plans, positions 1..5, with the context they were made in.
struct ShotKindPlans {
  bool kept = false;
  ShotKindsContext context;
  std::array<ShotKindPlan, 6> five{};
};

}  // namespace zo
