#pragma once
// The values each side of the game in progress keeps, and those of its players (see Game.h for
// how they are indexed), with the sizes of the arrays they are kept in.
#include <array>
#include <cstdint>
#include <string>

#include "data/StatLine.h"

namespace zo {

inline constexpr int kGameSides = 3;       // index 1 visitor, 2 home; 0 unused
inline constexpr int kGameSlots = 31;      // roster slots 1..30; 0 = nobody
inline constexpr int kCourtPositions = 6;  // court positions 1..5; 0 = none
inline constexpr int kPeriodSlots = 11;    // period slots 1..10
inline constexpr int kRotationSlices = 21;  // rotation-grid slices 1..20
inline constexpr int kGameEventRows = 2000;   // event log rows 1..2000 at the start (it grows)
inline constexpr int kScoringLogEntries = 250;  // scoring log entries 1..250

// A side's stat line of the game, comparable with another (the game state compares whole).
struct TeamGameLine : StatLine {
  bool operator==(const TeamGameLine& other) const;
};

// The in-game values of one player of a side (roster slot 1..30).
struct GamePlayer {
  // ---- time and fatigue (tenths of a second) ----
  std::int16_t PlayerEnergy = 100;  // percent, 100 fresh
  // 32-bit: a player can be on the court past 54.6 minutes of a long overtime game.
  std::int32_t PlayingTimes = 0;
  std::int16_t BenchTimes = 0;
  std::int16_t FatigueTimes = 0;
  std::int16_t PlayingStretches = 0;  // how long he plays before he tires
  std::int16_t RestLengths = 0;
  // The stretch and rest the team load set, which the computer line-up starts from.
  std::int16_t BasePlayingStretches = 0;
  std::int16_t BaseRestLengths = 0;
  // ---- standing facts of the game ----
  std::int16_t PlayerHeights = 0;  // inches
  std::int16_t UsageOverLevels = 0;  // usage level 0..3 kept for this game
  std::array<std::array<std::int16_t, kCourtPositions>, kRotationSlices> GameRotationGrids{};  // [slice][position]
  std::int16_t InGameInjuries = 0;  // length of a temporary in-game injury
  std::int16_t EjectedFlags = 0;    // 1 = barred from the rest of the game
  // ---- possession set-up (per possession) ----
  std::int16_t ShotKinds = 0;  // 1 inside, 2 outside, 3 three-point
  std::int16_t ShotSpots = 0;  // 101-104 inside, 201-208 outside, 301-309 three-point
  std::int16_t PreferredPositionings = 0;  // 0 Normal, 1 Inside, 2 Outside, 3 Three
  std::string ShotLocationWords;  // where his shot option is, as the narration says it
  // ---- how the other side's defense plays him (live and standing copies) ----
  std::int16_t InsideCoverages = 3;  // 1 Off, 2 Loose, 3 Normal, 4 Tight, 5 Deny, 6 Foul
  std::int16_t OutsideCoverages = 3;
  std::int16_t ThreeCoverages = 3;
  std::int16_t InsideDoubleTeams = 0;  // 1 = double-teamed on that kind of shot
  std::int16_t OutsideDoubleTeams = 0;
  std::int16_t ThreeDoubleTeams = 0;
  std::int16_t BaseInsideCoverages = 3;
  std::int16_t BaseOutsideCoverages = 3;
  std::int16_t BaseThreeCoverages = 3;
  std::int16_t BaseInsideDoubleTeams = 0;
  std::int16_t BaseOutsideDoubleTeams = 0;
  std::int16_t BaseThreeDoubleTeams = 0;
  // ---- game tallies ----
  std::int16_t ShootingStreaks = 0;  // +n made, -n missed in a row
  std::int16_t PlusMinus = 0;
  std::int16_t DefensiveReboundChances = 0;
  std::int16_t OffensiveReboundChances = 0;
  std::int16_t OnCourtAssists = 0;
  std::int16_t DefensivePossessionCounts = 0;
  std::int16_t OffensivePossessionCounts = 0;
  std::array<std::int16_t, kCourtPositions> PeriodPoints{};  // [court position]
  std::int16_t CurrentPeriodTurnovers = 0, CurrentPeriodBlocks = 0, CurrentPeriodSteals = 0;
  std::int16_t CurrentPeriodAssists = 0, CurrentPeriodRebounds = 0, CurrentPeriodPoints = 0;
  std::int16_t HalfFirstPeriodTurnovers = 0, HalfFirstPeriodBlocks = 0, HalfFirstPeriodSteals = 0;
  std::int16_t HalfFirstPeriodAssists = 0, HalfFirstPeriodRebounds = 0, HalfFirstPeriodPoints = 0;
  std::int16_t BestPeriodTurnovers = 0, BestPeriodBlocks = 0, BestPeriodSteals = 0;
  std::int16_t BestPeriodAssists = 0, BestPeriodRebounds = 0, BestPeriodPoints = 0;
  std::int16_t BestHalfTurnovers = 0, BestHalfBlocks = 0, BestHalfSteals = 0;
  std::int16_t BestHalfAssists = 0, BestHalfRebounds = 0, BestHalfPoints = 0;

  // ---- play resolution (made-shot chances, outcome weights, coverage, assists) ----
  std::int16_t PreferredShotKinds = 0;  // the shot kind set for him this possession
  std::int16_t SafeDefenseFlags = 0;    // 1 = he plays "Safe" defense
  // His shares of shot types; the five add up to 1.
  double OffensiveReboundShotShares = 0;
  double FastbreakShotShares = 0;
  double InsideShotShares = 0;
  double OutsideShotShares = 0;
  double DriveShotShares = 0;

  // ---- play runner ----
  std::int16_t CourtSpots = 0;  // floor spot while running a fast break (3xx beyond the arc)

  // ---- game loop: clocks ----
  std::array<std::int32_t, kCourtPositions> PeriodPlayingTimes{};  // [court position] tenths played there

  // ---- game loop: computer substitutions ----
  // Why the current substitution call took him off the court (cleared at each call).
  std::int16_t FouledOutFlags = 0;
  std::int16_t FoulTroubleFlags = 0;
  std::int16_t TiredFlags = 0;

  // ---- narration of the other plays ----
  std::int16_t LastGameRemarked = 0;  // 1 = his last game was remarked on in this game

  bool operator==(const GamePlayer&) const = default;
};

// The values one side has in this game.
struct GameSide {
  std::string CoachTypes = "C";  // "C" computer, "H" human
  // Who coaches the side, tested in a few instructions: the engine asks several times a play,
  // and a compare with a literal is a call.
  bool ComputerCoached() const { return CoachTypes.size() == 1 && CoachTypes[0] == 'C'; }
  bool HumanCoached() const { return CoachTypes.size() == 1 && CoachTypes[0] == 'H'; }
  std::string NarrationTeamNames;  // the team name as the narration says it

  // ---- on the court ----
  std::array<std::int16_t, kCourtPositions> OnCourtLineups{};  // [court position] -> roster slot
  std::array<std::int16_t, kCourtPositions> StartingLineups{};
  std::array<std::int16_t, kCourtPositions> PreviousLineups{};
  // [offensive court position] -> court position of the defender who guards him
  std::array<std::int16_t, kCourtPositions> DefensiveMatchups{0, 1, 2, 3, 4, 5};  // standing
  std::array<std::int16_t, kCourtPositions> CurrentMatchups{0, 1, 2, 3, 4, 5};    // this possession
  std::int16_t JumpBallPlayers = 0;  // roster slot of the side's jumper
  std::int16_t AvailablePlayerCounts = 0;

  // ---- score and tallies ----
  std::int16_t GameScores = 0;
  std::array<std::int16_t, kPeriodSlots> PeriodScores{};  // [period slot]
  std::array<std::uint8_t, kPeriodSlots> PeriodFieldGoalsAttempted{};
  std::array<std::uint8_t, kPeriodSlots> PeriodFieldGoalsMade{};
  std::int16_t HalftimeScores = 0;
  std::uint8_t TeamFouls = 0;  // in the current period
  std::int16_t TimeoutsLeft = 0;
  std::array<std::int16_t, kPeriodSlots> PeriodTimeouts{};
  std::array<std::int16_t, 21> TimeoutsByClockBucket{};  // 6-second bands of the game clock, 0..20
  std::uint8_t BiggestLeads = 0;
  std::int16_t FastbreakPoints = 0;
  std::int16_t BenchPoints = 0;
  // Points in the paint and second-chance points as the box score last counted them from the
  // players' shot kinds (the fast-break and reset-possession parts are kept apart).
  std::int16_t PaintPoints = 0;
  std::int16_t SecondChancePoints = 0;
  // 1 when the coach let the side play over the active-roster limit, and the side's active
  // players then; the game screen's check before the opening tip sets both, and the box score
  // notes them.
  std::int16_t ActiveRosterLimitWaived = 0;
  std::int16_t ActiveCounts = 0;
  std::string WinLossTexts;  // the team's wins "-" losses after the game, as the box keeps it
  std::int16_t FastBreakPaintPoints = 0;  // fast-break baskets at the rim, added by the narration
  std::int16_t TeamRebounds = 0;
  std::int16_t TeamTurnovers = 0;   // turnovers charged to no player
  std::int16_t TurnoverTally = 0;   // all the side's turnovers in this game
  std::int16_t TeamTechnicals = 0;
  std::int16_t IllegalDefenseCounts = 0;
  std::int16_t QuickPassCounts = 0;
  std::int16_t ReboundPassOutPoints = 0;
  std::int16_t TimeSinceLastScore = 0;  // tenths since the side last scored
  std::int16_t LastPossessionClocks = 999;  // 999 = no possession yet
  TeamGameLine TeamGameStatLines;  // the side's totals of this game

  // ---- in-game team ratings of the five on court (recomputed before every play) ----
  std::int16_t TeamOffenseRatings = 0;
  double TeamOutsideDefenseRatings = 0;
  std::int16_t TeamForceTurnoverRatings = 0;
  double TeamInsideDefenseRatings = 0;
  std::int16_t OnCourtPassingRatings = 0;
  std::int16_t OnCourtDefensiveReboundRatings = 0;
  std::int16_t OnCourtReboundRatings = 0;
  std::int16_t TeamOutsideOffenseRatings = 0;
  std::int16_t TeamInsideOffenseRatings = 0;
  std::int16_t TeamFastbreakRatings = 0;

  // ---- per-game numbers ----
  double SideWinPercentages = 0;
  double BaselinePassing = 0;

  // ---- coaching settings ----
  std::int16_t OffensePaces = 2;        // 2 Normal
  std::int16_t InsidePlayerCounts = 3;  // 3 "1-2 Players"
  std::int16_t DefensePressures = 0;    // 0 None .. 4 Fullcourt Pressure
  std::int16_t DefenseTypes = 0;        // 0 Man, 1..3 zones
  std::int16_t HelpDefenses = 0;        // 0 Normal .. 4 Strong Outside
  std::int16_t BaseHelpDefenses = 0;
  std::int16_t OffenseCrashBoards = 0;  // 0 Normal, 1 Strong, 2 Light
  std::int16_t DefenseCrashBoards = 0;
  std::int16_t LastShotFlags = 0;
  std::int16_t QuickShotFlags = 0;
  std::int16_t QuickFoulChoices = 0;  // 0 None, 1 Any Shooter, 2 Poor Shooter, 3 the named poor shooter
  std::int16_t StealFoulFlags = 0;
  std::int16_t TimeoutAfterScoreFlags = 0;
  std::int16_t TimeoutAfterPossessionFlags = 0;
  std::int16_t QuickSubFlags = 0;
  std::int16_t AutoSubTiredFlags = 0;
  std::int16_t AutoSubFoulTroubleFlags = 0;
  std::int16_t UseRotationGridFlags = 0;
  std::string TimeoutFocuses = "None";
  std::array<std::int16_t, 11> PlayKindCounts{};        // [kind 1..5]; 0..10 kept with the box
  std::array<std::int16_t, 4> DefenseTypeUsageCounts{};  // [type 0..3]
  std::array<std::int16_t, 5> PressureUsageCounts{};     // [pressure 0..4]
  std::array<std::int16_t, 5> HelpUsageCounts{};         // [help 0..4]
  // [coverage 1..6][defender's rating 0..10][shot kind 1..3]
  std::array<std::array<std::array<std::int16_t, 4>, 11>, 7> CoverageUsageCounts{};

  std::array<GamePlayer, kGameSlots> Players{};

  // ---- play resolution: the side's values for the current play ----
  std::int16_t OutOfPositionFlags = 0;     // 1 = its ball handler stands far from his positions
  std::int16_t SideScoringMargins = 0;     // replay-season scoring margin per game
  std::int16_t SideScheduleStrengths = 0;  // schedule-strength level (college and other games)
  std::int16_t NoFoulsFlags = 0;           // 1 = the defense is told not to foul
  // Means over its five on court of their seasons' era averages.
  double SideEraFieldGoalAttempts = 0;
  double SideEraTwoPointPct = 0;
  double SideEraFreeThrowPct = 0;
  double SideEraThreePointPct = 0;
  double SideEraPersonalFouls = 0;
  double SideEraFreeThrowAttempts = 0;
  double SideEraTurnovers = 0;

  // ---- play runner ----
  std::int16_t SideGamePlanIndexes = 0;     // the plan (1..10, 0 = the general one) used against the other side
  std::int16_t PreviousScoringDroughts = 0;  // TimeSinceLastScore as the play's recording began

  // ---- game loop: clocks ----
  std::int16_t TwoMinuteFoulFlags = 0;  // 1 = the under-two-minutes rule raised its team fouls
  // ---- player pickers, computer coach and incidents ----
  std::int16_t IncidentPlayerSlots = 0;      // the side's player in the current incident
  std::int16_t IncidentPlayerPositions = 0;  // his court position

  bool operator==(const GameSide&) const = default;
};

// Sets one field of every player of a side. Several of these resets run on every play, and a
// loop over the 31 players that stores one field of each spends more on its own counting than on
// the stores: unrolled, it is the stores alone.
template <class T>
inline void SetEveryPlayer(std::array<GamePlayer, kGameSlots>& players, T GamePlayer::*field, T value) {
#pragma GCC unroll 32
  for (GamePlayer& gp : players) gp.*field = value;
}

// The other side of a game side (1 <-> 2).
inline int OtherSide(int side) { return side == 1 ? 2 : 1; }

}  // namespace zo
