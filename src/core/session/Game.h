#pragma once
// The game in progress: clocks, scores, the state machine's codes, the two sides' in-game
// values and their players' in-game values, the current play, the narration line buffer and
// the game's logs and flags. The players themselves are the `PlayerRecord`s of the session's
// two game roster blocks (1 visitor, 2 home); their current-game statistics are stat line 3.
//
// Grouping (see ARCHITECTURE.md, "Engine"):
//   Game            values of the whole game (flow, clocks, flags, factors, logs)
//   Game::Sides[s]  GameSide: the values one side has in this game, s = 1 visitor, 2 home
//   .Players[k]     GamePlayer: the in-game values of roster slot k (1..30) of that side
//   Game::Play      PlayState: the current play (its players, codes and per-play values)
//   Game::Lines     PlayByPlayBuffer: the narration lines of the play being recorded
// A value kept per side, `Name[side]`, is `Sides[side].Name`; one kept per side and roster slot,
// `Name[side][slot]`, is `Sides[side].Players[slot].Name`; the names stay the same, so they can
// be searched for.
//
// "Y"/"N" flags are bool (true = "Y"). Codes compared as texts are GameCode. Court
// positions index arrays of 6 (1..5 used); periods arrays of 11 (slot 1..10).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/FilmRecord.h"
#include "data/StatLine.h"
#include "session/GameCode.h"
#include "session/PlayByPlay.h"
#include "session/NarrationFlags.h"
#include "session/PresentationPlan.h"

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
  std::int16_t PlayingTimes = 0;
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
  std::array<std::int16_t, kCourtPositions> PeriodPlayingTimes{};  // [court position] tenths played there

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

// The current play. The play runner and the finders set who and what; the recorder reads them
// and sets the rest. ResetPlayState() returns the per-play part to its start values at the
// start of every recorded play.
struct PlayState {
  // ---- the play's players (set before the recording; kept until overwritten) ----
  std::int16_t BallHandlerSlot = 0;
  std::uint8_t BallHandlerPosition = 0;  // court position 1..5, 0 none
  std::string BallHandlerName;
  std::int16_t DefenderSlot = 0;
  std::string DefenderName;
  std::int16_t AssisterSlot = 0;
  std::int16_t AssisterPosition = 0;
  std::string AssisterName;
  bool AssistedShot = false;
  bool ShotBlocked = false;
  std::int16_t BlockerSlot = 0;
  std::int16_t BlockerPosition = 0;
  std::string BlockerName;
  std::int16_t FoulerSide = 0;
  std::int16_t FoulerSlot = 0;
  std::string FoulerName;
  std::int16_t RebounderSide = 0;
  std::string RebounderName;
  std::int16_t StealerSlot = 0;
  std::int16_t StealerPosition = 0;
  std::string StealerName;
  std::int16_t TeamRebound = 0;
  std::int16_t OffensiveReboundKind = 0;  // 1 inside, 2 outside, 3 beyond the arc

  // ---- how the play came about ----
  std::int16_t FirstPlayOfPeriod = 0;  // 1 = the game clock showed the full period
  std::int16_t EarlyOffense = 0;
  std::int16_t LobReceiverPosition = 0;  // receiver of a called lob
  std::int16_t UsePlayNow = 0;
  std::int16_t CalledShotFlag = 0;
  std::int16_t BallPassedOut = 0;
  std::int16_t OffensiveReboundReset = 0;
  std::int16_t TimeoutCalledFlag = 0;
  std::int16_t PlayOptionHandler = 0;
  std::int16_t PlayOptionPartner = 0;
  std::int16_t KeepBallFreeThrows = 0;
  std::int16_t KeepBallFreeThrowSide = 0;
  std::string PendingEntryLine;  // a substitution line left by the play runner

  // ---- set at the start of the recording ----
  std::int16_t FouledPhraseAdded = 0;
  std::int16_t SkipBallUpNarration = 0;
  std::int16_t PossessionChangedOnPlay = 0;
  std::int16_t BallMarkerShown = 0;
  std::int16_t DefenseGainedBall = 0;
  GameCode ShownResultCode;
  GameCode PutBackResult;
  std::int16_t DeadBallAfterPlay = 0;
  std::int16_t RimBounceIn = 0;
  std::int16_t ShotKindIndex = 0;
  std::array<std::int16_t, 2> PassOrigin{};              // [0] passer's court position, [1] 1 = intercepted
  std::array<std::int16_t, 2> PassAnimationPositions{};  // passer and receiver shown
  std::array<std::int16_t, 2> StarPlayer{};
  std::string StarPlayerText;

  // ---- per-play values: ResetPlayState() gives them these start values ----
  std::int16_t OffenseRegainedBall = 0;
  std::int16_t OffenseKeepsBall = 0;
  std::int16_t ShotStuck = 0;
  std::int16_t ShotAlreadyNarrated = 0;
  std::int16_t ReactionToCallDue = 0;
  std::int16_t FoulNarrated = 0;
  std::int16_t FlagrantFoulLevel = 0;
  std::int16_t RebounderPosition = 0;
  std::int16_t RebounderSlot = 0;
  std::int16_t ReboundCode = 0;
  std::int16_t BallAnimationPosition = 0;
  std::int16_t BankShotNarrated = 0;
  std::int16_t LayupNarrated = 0;
  std::int16_t RunnerShotNarrated = 0;
  std::array<std::int16_t, 2> CleanBlock{};
  std::int16_t BringUpSlot = 0;
  std::int16_t BringUpPosition = 0;
  std::int16_t BringUpNarrated = 0;
  std::int16_t OutletLine = 0;
  std::int16_t BankShotAllowed = 1;
  bool DunkShot = false;
  std::int16_t OutOfBoundsChangesPossession = 1;
  std::int16_t FullCourtDefenderPosition = 0;
  std::int16_t DefenseBackOnBreak = 0;
  std::int16_t ShotAttemptShown = 0;
  std::array<std::int16_t, 2> LeadInLineIndexes{};
  std::int16_t AdvancePasserSlot = 0;
  std::int16_t PassTurnoverDue = 0;
  std::int16_t PassFoulDue = 0;
  // Start values taken from the play itself (set by the recorder's preparation).
  std::array<std::int16_t, 2> PlayBallHandler{};  // (slot, court position)
  std::int16_t PreviousOffenseSide = 0;
  std::int16_t PreviousDefenseSide = 0;
  std::int16_t PeriodSlot = 0;  // Period, or 5 in overtime

  // ---- play resolution: what the chances and weights read and leave ----
  std::int16_t EraSeason = 0;  // season year of the era lookups (the ball handler's)
  GameCode ShotRange = "TWO";  // "TWO" or "THREE"
  std::int16_t DefenderCoverage = 3;  // coverage on the shooter: 1 Off .. 6 Foul
  std::int16_t BallHandlerUsageLevel = 0;  // usage-over levels 0..3
  std::int16_t DefenderUsageLevel = 0;
  std::int16_t MismatchEdge = 0;  // height edge in inches of the ball handler's matchup
  std::int16_t FastbreakAttackers = 0;
  std::int16_t FastbreakDefenders = 0;
  std::int16_t StealerBreakaway = 0;
  std::int16_t ForcedPassFlag = 0;
  std::int16_t HalfcourtHeave = 0;
  std::int16_t HoldBallThree = 0;
  std::int16_t DoubleTeamCount = 0;    // offensive players on court the defense double-teams
  std::int16_t DoubleTeamSkipped = 0;  // 1 = the double team does not come on this play
  std::array<std::int16_t, kCourtPositions> OpenLevels{};  // [offensive court position], 3 = wide open
  // Passes set up before the play.
  std::int16_t LobPassMade = 0;
  std::int16_t PassNamed = 0;
  std::int16_t InboundsPlay = 0;
  // The outcome of the Pass and quick-pass commands: the play ends in a turnover, or in a foul.
  std::int16_t PassTurnover = 0;
  std::int16_t PassFoul = 0;
  std::int16_t BlockOdds = 0;  // a missed shot is blocked one time in this many
  // The possession's weights (raw, then shares of 1000) and the shot's chances per mille.
  std::int16_t TurnoverWeight = 0;
  std::int16_t FoulWeight = 0;
  std::int16_t ShotWeight = 0;
  std::int32_t TwoPointChance = 0;
  std::int32_t ThreePointChance = 0;
  // Work values the chance and weight routines leave for their callers.
  double EraAverageRatio = 0;
  double RawChanceFraction = 0;
  double LeagueAverageTarget = 0;
  std::int16_t ChanceShooterSlot = 0;
  std::int16_t ChanceShooterSide = 0;
  // Coverage of the shot, elements 1..6 (see FindCoverageFactors).
  std::array<std::int16_t, 7> CoverageRatings{};
  std::array<double, 7> CoverageExpected{};
  std::array<std::int16_t, 7> CoverageWeights{};
  double TeamFgDefense = 0;
  double TeamFgDefenseNorm = 23.1;

  // ---- play runner: set by the preparation, the set-up, the draw and the recording ----
  std::int16_t FastbreakBase = 0;    // fast-break base of the offense for this play
  std::int16_t FastbreakThree = 0;   // 1 = the fast-break shot is a three
  std::int16_t InboundPasserPosition = 0;  // court position that throws the ball in
  std::int16_t InbounderPosition = 0;      // court position that receives it
  std::int16_t ExtraPassMade = 0;    // 1 = an extra pass moved the ball to a new shooter
  std::int16_t ExtraPassSlot = 0;    // the passer of that extra pass
  std::int16_t ExtraPassCalled = 0;  // 1 = the called play option asks for an extra pass
  std::int16_t PlayGridPassMade = 0;  // 1 = the play grid already made a pass
  std::int16_t DriveShot = 0;
  std::int16_t PeriodEndedOnPlay = 0;
  bool IncidentOnPlay = false;
  std::int16_t InjuredPlayerSide = 0;
  std::int16_t InjuredPlayerSlot = 0;
  std::int16_t EjectedPlayerSide = 0;
  std::int16_t EjectedPlayerSlot = 0;
  std::int16_t TechnicalPlayerSide = 0;
  std::int16_t TechnicalPlayerSlot = 0;
  std::int16_t FoulerPosition = 0;
  std::int16_t OffBallFoul = 0;
  std::array<std::int16_t, 2> DoubleFoulPlayers{};
  std::int16_t DefenseResponseDue = 0;
  std::int16_t AirBall = 0;
  std::int16_t GoaltendingCalled = 0;
  std::int16_t DefensiveLaneViolation = 0;
  std::int16_t OffensiveLaneViolation = 0;
  std::int16_t ReboundPossessionSet = 0;   // the recorder already settled the possession after a rebound
  std::int16_t LastFreeThrowPauseGiven = 0;
  std::string StoppageTitle;  // heading of a stoppage's narration
  std::string ShotLocationText;
  // Copies of the play for its display, taken as the recording begins.
  GameCode ShownPlayKind;
  bool ShownShotBlocked = false;
  std::int16_t ShownBlockerSlot = 0;
  // Display and narration markers of the play.
  std::int16_t PeriodEndAnnounced = 0;
  std::int16_t AfterTimeout = 0;
  std::int16_t ScoreboardDelayFlag = 0;
  std::int16_t LightsDelayFlag = 0;
  std::int16_t BringUpLineIndex = 0;
  std::int16_t ShotWavedOff = 0;
  std::string ShotTypeText;
  std::int16_t BallBringerPosition = 0;
  std::int16_t MatchupDefenderPosition = 0;  // the defender shown reacting to the play
  std::int16_t AnimationPopupOpen = 0;
  std::int16_t PopupPinned = 0;
  std::int16_t OffenseSetDisplay = 0;
  std::int16_t InboundRedraw = 0;
  std::int16_t PutBackLine = 0;
  std::int16_t PutBackShooterPosition = 0;
  std::int16_t FirstHalfPlay = 0;
  std::int16_t TyingShot = 0;    // 1 = a late shot that would tie
  std::int16_t GoAheadShot = 0;  // 1 = a late shot that would put the offense ahead
  // The shot as the play runner and the finders leave it for the narration.
  std::int16_t LobPlay = 0;        // the inside or fast-break shot finishes a lob pass
  std::int16_t MatchupSwitch = 0;  // the defense switched two matchups this possession

  // ---- play result recorder: lead-ins, assists, fouls and possession ----
  // How the play was called (the game screen's play calls, the play runner's fast break).
  std::int16_t PlayCallAssistFlag = 0;  // 1 = the coach's play call makes the shot an assisted one
  std::int16_t UsePlayNowAssist = 0;    // 1 = Use Play Now makes the shot an assisted one
  std::int16_t SoloFastbreak = 0;       // 1 = the ball handler finished the break alone
  // ---- player pickers, incidents and injuries ----
  std::int16_t HandlerDefenderPosition = 0;  // court position of the ball handler's defender
  std::int16_t ForcedPasserSlot = 0;         // the handler a defensive call made give up the ball
  std::int16_t KeepBallFreeThrowShooter = 0;  // the shooter of the free throws with possession
  std::array<std::int16_t, kGameSlots> FastbreakRunners{};        // [offense slot] 1 = runs the break
  std::array<std::int16_t, kGameSlots> FastbreakBackDefenders{};  // [defense slot] 1 = got back
  // [offensive court position] the lane of each runner: 0 the middle, -1 and 1, -2 and 2 the wings.
  std::array<std::int16_t, kCourtPositions> FastbreakLanes{};
  // 1 = runners, lanes and spots are set for the current play (the full-court display draws the
  // break from them); the presentation of the play clears it.
  std::int16_t FastbreakPositionsSet = 0;
  bool InjuryOnPlay = false;
  std::int16_t InjuryGamesOut = 0;  // games the injured player misses, 0 = only this game
  std::int16_t InjuryType = 0;      // index into the injury names
  // ---- the recorder's result stages (baskets, misses and rebounds, turnovers, free throws,
  // put-backs, lost balls) ----
  std::string FoulOrdinalText;     // the fouler's personal-foul count as an ordinal word ("3rd")
  std::int16_t PassBeforeShot = 0;  // 1 = a pass to the shooter was set up before the shot

  // ---- play runner: the kick-out pass ----
  std::int16_t KickOutLine = 0;            // the line of a pass out of a double team
  std::int16_t KickOutShooterPosition = 0;  // the court position that pass went to

  // The narration's own memory of the play (which fakes, moves, pass lines and remarks it has
  // used; narration/NarrationFlags.h). Every field starts the play at its default: add a field
  // with its start value and ResetPlayState() resets it. Nothing that runs before that reset
  // may set one.
  using NarrationMemory = NarrationPlayFlags;
  NarrationMemory Narration;

  bool operator==(const PlayState&) const = default;
};

// One event of the game's log (rows 1..GameEventCount): texts as the log shows them.
struct GameEventRecord {
  std::uint8_t Period = 0;
  std::string ClockText;         // 6 characters
  std::string TeamAbbreviation;  // 3
  std::string PlayerName;        // 12: the player's short name
  std::string PlayKind;          // 10: such as "Rebound" or "Three/2"
  std::string EventCode;         // 6: the play's result code cut to six characters
  std::string ScoreText;         // 7: the visitor's points right-aligned in three, "-", the home's
  std::string Detail;            // 25: free text

  // Empties the row and keeps its texts' storage.
  void Clear();
  bool operator==(const GameEventRecord&) const = default;
};

// One basket of the game (entries 1..ScoringLogCount).
struct ScoringLogEntry {
  std::uint8_t Scorer = 0;  // roster slot of the scorer
  std::uint8_t Side = 0;
  std::uint8_t VisitorScore = 0;  // the sides' points after the basket
  std::uint8_t HomeScore = 0;
  std::uint8_t Period = 0;
  std::int16_t Clock = 0;  // game clock of the basket, tenths
  char ShotLetter = ' ';   // the kind of basket
  std::uint8_t Points = 0;  // the scorer's points in the game, this basket included

  bool operator==(const ScoringLogEntry&) const = default;
};

// Counters that only calibrate the engine: accumulated over every play of every game of the
// program run and read by the developers' calibration report. Never reset by the engine.
struct CalibrationTallies {
  static constexpr int kKinds = 10;  // shot kinds 0..9 (1..6 used)
  std::int32_t MarginSum = 0;
  std::int32_t MarginPlays = 0;
  std::array<std::int32_t, kKinds> PlaysByKind{};
  std::array<std::int32_t, kKinds> RatingSumByKind{};
  using ByKindAndPosition = std::array<std::array<std::int32_t, kCourtPositions>, kKinds>;
  ByKindAndPosition PlaysByKindAndPosition{};
  ByKindAndPosition DefenderOutsideSum{};
  ByKindAndPosition DefenderInsideSum{};
  ByKindAndPosition InsideOptionCount{};
  ByKindAndPosition HelpOnInsideOutsideSum{};
  ByKindAndPosition HelpOnInsideInsideSum{};
  ByKindAndPosition HelpOnOutsideOutsideSum{};
  ByKindAndPosition HelpOnOutsideInsideSum{};
  ByKindAndPosition MatchupDefenderCount{};  // [kind][offensive position]
  ByKindAndPosition HelpInsideCount{};
  ByKindAndPosition HelpOutsideCount{};
  std::int32_t FastbreakShots = 0;
  std::int32_t FastbreakThrees = 0;
  // Every shot drawn by the engine: the count and the sums of the shooters' five shot-type
  // shares (put-back, fast break, inside, outside, drive); a second total nothing raises.
  std::int32_t ShotCalibrationCount = 0;
  std::int32_t ShotCalibrationSpare = 0;
  std::array<double, 5> ShotCalibrationShares{};
  // Fast-break shots by the shooter's court position 1..5, and the sum of his fast-break share.
  std::array<std::int32_t, kCourtPositions> FastbreakCalibrationCounts{};
  std::array<double, kCourtPositions> FastbreakCalibrationShares{};
  std::array<std::int32_t, 4> OffensiveReboundKindCounts{};  // [kind 1..3]
  std::int16_t FightEjections = 0;  // players ejected in fights and punches

  bool operator==(const CalibrationTallies&) const = default;
};
// Adds the counts and sums of `from` to `to` (a season run's games played on other threads).
void AddCalibrationTallies(CalibrationTallies& to, const CalibrationTallies& from);

// Running totals of the chances, weights and coverage, kept for the calibration report.
struct ResolutionTallies {
  std::array<std::int32_t, 7> DefenseAdjustmentCounts{};  // [shot kind index 0..6]
  std::array<std::int32_t, 7> DefenseAdjustmentSums{};
  std::int32_t TeamTurnoverDefenseCount = 0;
  std::int32_t TeamTurnoverDefenseTotal = 0;
  std::int32_t FoulAdjustmentCount = 0;
  std::int32_t FoulAdjustmentTotal = 0;
  std::int32_t TeamFgDefenseTotal = 0;
  std::int32_t TeamFgDefenseCount = 0;

  bool operator==(const ResolutionTallies&) const = default;
};
void AddResolutionTallies(ResolutionTallies& to, const ResolutionTallies& from);

// One frame of the film being recorded, kept as numbers: its texts (the two team names, then
// lines 1..StoredLines, each already cut to the film's width and trimmed) sit one after the
// other in Game::FilmText from TextStart to TextEnd. The film file's fixed-width record is
// built from it only where a frame is read (FilmFrameRecord), so recording a play allocates
// nothing once the game's buffers have grown.
struct FilmFrame {
  std::uint32_t TextStart = 0;
  std::uint32_t TextEnd = 0;
  std::int16_t GameClock = 0;
  std::uint8_t Period = 0;
  std::array<std::uint8_t, 2> Scores{};
  std::uint8_t LineCount = 0;
  std::uint8_t StoredLines = 0;  // the slots after these are blank
  std::array<std::uint8_t, 2> NameBytes{};
  std::array<std::uint8_t, FilmRecord::kLines> LineBytes{};
  std::array<std::uint8_t, FilmRecord::kLines> LineSides{};

  bool operator==(const FilmFrame&) const = default;
};

// Values the engine works out from inputs that change only at a substitution, an injury, a
// foul or a new game, kept between plays with the inputs they came from (engine/PlayCaches.h).
// They are not part of the game: a copy starts empty and works them out again, and two games
// never differ by them. Made on first use, once per game object, never per play.
struct PlayCaches;
class PlayCacheHolder {
 public:
  PlayCacheHolder() = default;
  PlayCacheHolder(const PlayCacheHolder&) {}
  PlayCacheHolder& operator=(const PlayCacheHolder&) {
    Invalidate();
    return *this;
  }
  PlayCacheHolder(PlayCacheHolder&&) noexcept = default;
  PlayCacheHolder& operator=(PlayCacheHolder&&) noexcept = default;
  ~PlayCacheHolder() = default;
  bool operator==(const PlayCacheHolder&) const { return true; }

  // Inline: the kept values are looked up several times a play, and made only once.
  PlayCaches& Get() { return caches_ ? *caches_ : Make(); }
  // Forgets every kept value: a new game, or rosters replaced under the game.
  void Invalidate();

 private:
  PlayCaches& Make();
  static void Delete(PlayCaches* caches);
  std::unique_ptr<PlayCaches, void (*)(PlayCaches*)> caches_{nullptr, &PlayCacheHolder::Delete};
};

// Sets one field of every player of a side. Several of these resets run on every play, and a
// loop over the 31 players that stores one field of each spends more on its own counting than on
// the stores: unrolled, it is the stores alone.
template <class T>
inline void SetEveryPlayer(std::array<GamePlayer, kGameSlots>& players, T GamePlayer::*field, T value) {
#pragma GCC unroll 32
  for (GamePlayer& gp : players) gp.*field = value;
}

struct Game {
  // ---- what kind of game (set by the caller before InitializeGame; the scheduled game and a
  // playoff game's series are the league's ScheduleIndex and PlayoffBracket/Series/Round) ----
  GameCode GameMode = "E";  // "L" league, "E" exhibition (the caller sets it)
  bool PlayoffGame = false;
  bool ScheduledGame = false;
  bool GameResumed = false;
  std::int16_t QuickPlayMode = 0;  // 1 = played instantly without the game screen
  GameCode SimulateToTarget = "NONE";
  bool InternetHost = false;
  bool InternetClient = false;
  std::int16_t RemoteHostSide = 0;
  std::int16_t RemoteClientSide = 0;
  // The game date: season month (1 September .. 12 August) and day of the month.
  std::int16_t SeasonMonth = 0;
  std::int16_t GameDay = 0;
  std::int16_t GameYear = 0;   // calendar year of the game date
  std::int16_t GameMonth = 0;  // calendar month of the game date (set when the box is saved)

  // ---- state of play ----
  GameCode GameState;
  GameCode ResultCode;
  GameCode PlayKind;
  GameCode PlayStartState;  // the state in which the current possession began
  GameCode ShownPlayState;  // GameState at the start of the recorded play
  GameCode LastPlayKind;
  std::int16_t OffenseSide = 2;
  std::int16_t DefenseSide = 1;
  std::int16_t PromptedSide = 1;  // the side whose coach decides next
  std::int16_t LocalSide = 0;     // the side this program coaches in an internet game
  std::int16_t SubstitutionSide = 0;
  std::int16_t InboundSpot = 0;
  std::int16_t PreviousInboundSpot = 0;
  std::array<std::int16_t, 2> MoveUpFlags{};  // [1] = the next play is the bring-up step
  std::int16_t PossessionArrow = 0;  // the side of the next alternating possession
  std::int16_t JumpBallSide = 0;
  std::int16_t JumpBallWinner = 0;
  std::int16_t OpeningTipWinner = 0;
  std::int16_t ManualJumpBallWinner = 0;
  // The tip's path, for the full-court animation.
  std::int16_t TipReceiverPosition = 0;
  std::int16_t TipTouchSide = 0;
  std::int16_t TipTouchPosition = 0;
  std::int16_t EasyTip = 0;

  // ---- clocks (tenths of a second) ----
  std::int16_t Period = 1;
  std::int16_t GameClock = 0;
  std::int16_t ShotClock = 0;
  std::int16_t PlayTime = 0;  // time used by the current play

  // ---- flags of the game ----
  bool GameSessionOpen = false;
  bool GameStarted = false;
  bool GameOver = false;
  bool GameResultsProcessed = false;
  bool NeutralCourt = false;
  std::int16_t ManualEntryMode = 0;
  GameCode ManualEntryResultCode;
  std::int16_t ManualEntryTimeIsDefault = 0;  // 1 = each rebuild refills the play-time box with the default
  std::int16_t CrunchTimeFlag = 0;
  std::int16_t BlowoutFlag = 0;
  std::int16_t ScoreMargin = 0;
  std::int16_t RotationNoticeShown = 0;
  std::int16_t TimeoutPending = 0;

  // ---- per-game numbers ----
  std::int16_t MixedSeasonLeague = 0;  // 1 = teams of two or more seasons: era corrections off
  double PointSpread = 0;
  std::int16_t SpreadFavorite = 0;  // 0 even, 1 visitor, 2 home
  std::int16_t RunTimeoutOffset = 0;
  std::int16_t TickerSequence = 0;
  double EraShootingFactor = 1.0;
  double EraThreePointFactor = 1.0;
  double EraTurnoverFactor = 1.0;
  double EraFoulFactor = 1.0;
  double EraStealFactor = 1.0;
  double EraBlockFactor = 1.0;
  double FgaGoalFactor = 1.0;
  double LeagueSizeFactor = 1.0;

  // ---- play calls, passes and possessions ----
  std::int16_t PassCommandUsed = 0;
  std::int16_t SimToUsed = 0;
  std::int16_t SecondChancePending = 0;
  std::int16_t NoShotPlay = 0;
  std::int16_t PlayFinished = 0;
  std::int16_t QuickPasserSlot = 0;
  std::int16_t QuickPasserSide = 0;
  std::int16_t QuickPassReceiverSlot = 0;
  std::int16_t QuickPassReceiverSide = 0;
  std::int16_t QuickPassMade = 0;
  std::int16_t PassCalled = 0;
  std::array<std::int16_t, 2> PossessionPassCounts{};  // the two pass counters of a possession
  std::int16_t QuickPassTarget = 0;
  std::int16_t AlleyOopCall = 0;
  std::int16_t ForceToPlayerCall = 0;
  std::int16_t ForcedPlayerPosition = 0;
  std::int16_t CustomPlayCall = 0;
  std::int16_t MoveUpOutOfBounds = 0;
  std::int16_t RegainAfterTurnover = 0;  // 1 = a rebound lost at once gave the ball to the side that had defended
  std::int16_t FreeThrowsAwarded = 0;
  std::int16_t FreeThrowsTaken = 0;
  // ---- free throws as the narration tells them ----
  std::int16_t IntentionalMissFT = 0;  // the coach asked for a missed free throw
  std::string FreeThrowText;           // one-line summary of the last attempt told
  std::int16_t PoorShooterSlot = 0;
  std::int16_t OutletPasserSlot = 0;
  std::string OutletPasserName;
  std::int16_t SelectedMatchupRow = 0;
  std::int16_t LastSubstitutionClock = 0;
  std::int16_t WordsExchangedCount = 0;
  std::array<std::int16_t, 2> CourtFocus{};  // [0] 0 = the next jump ball at the centre circle

  // ---- presentation of the game ----
  double AmbienceLevel = 1.0;
  std::int16_t PlayLinesShowing = 0;
  std::int16_t PlayBeingShown = 0;
  std::int16_t OpeningSpeechDone = 0;
  std::int16_t FinalScoreSpoken = 0;
  std::int16_t LastShotRemarkMade = 0;
  std::array<std::int16_t, 2> PeriodEndRemarkFlags{};
  std::array<std::int16_t, 2> CannotFoulRemarkFlags{};
  std::int16_t AutoPlayStopRequested = 0;
  std::int16_t LateCloseGameStopDone = 0;
  std::int16_t NextPlayRequested = 0;

  // ---- scoring ----
  std::int16_t ScoringRunSide = 0;
  std::int16_t ScoringRunPoints = 0;
  std::array<std::int16_t, 2> LeadChanges{};  // [0] count, [1] the side leading
  std::int16_t TimesTied = 0;
  std::int16_t BlowoutRemarkMade = 0;
  std::int16_t CloseGameNoted = 0;
  std::int16_t GameEventCount = 0;
  std::int16_t PlayHistoryIndex = 0;
  std::int16_t ShownPlayCount = 0;
  std::int16_t ShownLineCount = 0;
  std::int16_t ScoringLogCount = 0;
  std::vector<GameEventRecord> GameEventLog = std::vector<GameEventRecord>(kGameEventRows + 1);
  std::vector<ScoringLogEntry> ScoringLog = std::vector<ScoringLogEntry>(kScoringLogEntries + 1);

  // ---- notes and speech of the game ----
  std::string InjuryNotes;
  std::string TechnicalNotes;
  std::string EjectionNotes;
  std::string FlagrantFoulNotes;
  std::string InjuryDuration;
  std::string ScoreSpeech;
  std::string FoulSpeech;
  std::string PeriodEndSpeech;
  std::string SubstitutionSpeech;
  std::string PossessionSpeech;
  std::string FinalScoreSpeech;

  // ---- game records ----
  std::int16_t FilmPlayCount = 0;
  bool ImportedBoxTotals = false;
  // The finished league game's totals are in the clubs' season statistics, and its MVP has
  // his award: each happens once a game, however many box scores are written. Only game
  // preparation clears them.
  bool TeamTotalsPosted = false;
  bool GameMvpCredited = false;
  std::int16_t GameMvpSlot = 0;  // roster slot of the game's MVP on the side with more points; 0 none
  std::int16_t BoxSaved = 0;
  std::int16_t BoxSentOnce = 0;
  // Highlight-log lines of this game (buzzer beaters) kept for the game's results commit, as
  // they go on file; game preparation clears them.
  std::string PendingHighlights;
  std::int16_t StatisticianUsed = 0;

  // ---- the two sides, the current play, its narration ----
  std::array<GameSide, kGameSides> Sides{};
  PlayState Play;
  PlayByPlayBuffer Lines;
  NarrationGameState Narration;  // what the narration keeps from play to play

  // ---- narration of the other plays: what it leaves for the engine ----
  std::int16_t MoveUpStolen = 0;      // 1 = the ball was stolen in the bring-up step
  // [0] the side that had the ball before an out-of-bounds play decided the possession (the
  // full-court animation notices a change of possession by it).
  std::array<std::int16_t, 2> LastDrawnSides{};

  // ---- kept across games ----
  CalibrationTallies Calibration;

  // ---- play resolution: engine switches and estimate mode ----
  std::int16_t EstimateMode = 0;  // 1 while the play-option estimate runs the resolution routines
  std::int16_t TimeoutFocusTime = 0;  // tenths during which the sides' TimeoutFocuses still apply
  bool PlayAnalysisShown = false;     // the play-analysis window is open
  bool DefenseRatingsAdjustment = true;  // an engine setting no window changes
  ResolutionTallies ResolutionCalibration;

  // ---- play runner ----
  std::int16_t CurrentSide = 0;  // the side and slot the engine's routines work on
  std::int16_t CurrentSlot = 0;
  GameCode PreviousGameState;   // GameState when the current play began
  GameCode PreviousResultCode;  // the result of the play before
  bool LineupChanged = false;
  std::int16_t UniformEraLineups = 0;  // 1 = a draft league whose ten on court share one season, type and sex
  std::int16_t ScenarioGame = 0;
  std::int16_t FreeThrowSubstitute = 0;  // a substitute waiting to come in after the free throws
  bool CrossFolderExhibition = false;
  std::string SaveGameTag;  // tag of the names of the game-in-progress save
  std::string BoxFileName;
  std::string AssistSpeech;

  // ---- game loop: possession set-up, driver, play calling, clocks and game end ----
  // The offense's shot kinds this possession, counted by kind (1 inside, 2 outside, 3 three).
  std::int16_t InsideShotCount = 0;
  std::int16_t OutsideShotCount = 0;
  std::int16_t ThreeShotCount = 0;
  std::array<std::int16_t, 310> TakenShotSpots{};  // [floor spot 0..309] 1 = given to a player
  // The offense's half-court cells: [court position] column 0..6 and row 0..5, and the
  // occupancy of the 42 cells (row * 7 + column).
  std::array<std::int16_t, kCourtPositions> OffenseCellColumns{};
  std::array<std::int16_t, kCourtPositions> OffenseCellRows{};
  std::array<std::int16_t, 42> OffenseCellOccupancy{};
  std::int16_t CourtIconStyle = 0;  // court markers: 0 position .. 3 names in large icons, 4 photos
  std::int16_t PasserPosition = 0;      // court position of the player who made the quick pass
  std::int16_t MatchupSwitchFlag = 0;   // 1 = two defenders switched for this possession
  std::int16_t TimeoutInboundSpot = 0;  // inbound spot to apply after a timeout
  std::int16_t FreeThrowWaitDone = 0;   // 1 = the defense had its turn before the free throw
  std::int16_t ChosenPlayOption = 0;    // the human's chosen play option and player
  std::int16_t ChosenPlayPlayer = 0;
  // The play-option estimate: text by court position, the open factor used, the estimated
  // position, the defender's season; outside a game the analysis window's row, its open-list
  // choice per row (0 "0" .. 3 "***", 4 "Ball") and whether its "Drive" tab is shown.
  std::array<std::string, kCourtPositions> PlayEstimateTexts{};
  double EstimateOpenFactor = 0;
  std::int16_t EstimatePosition = 0;
  std::int16_t DefenderEraSeason = 0;
  std::int16_t AnalysisPosition = 0;
  std::array<std::int16_t, kCourtPositions> AnalysisOpenChoices{};
  bool AnalysisDriveTab = false;
  // The game's end: the game is being played on the screen (1), the news needs rebuilding,
  // the game-done window is up, the tournament window plays its games by itself, the report
  // the viewer shows.
  std::int16_t GameRunning = 0;
  bool RebuildNews = false;
  std::int16_t GameDoneFormShown = 0;
  std::int16_t PlayoffAutoPlay = 0;
  GameCode ReportKind;
  // ---- player pickers, computer coach and incidents ----
  // 1 = the computer sets the coverages and double teams even of a human-coached side.
  std::int16_t ForceComputerDefense = 0;
  std::int16_t GamePlanIndex = 0;  // the game plan the computer's defense used last, 0..10
  std::int16_t ComplainingPlayerSide = 0;  // the player who argued the last call
  std::int16_t ComplainingPlayerSlot = 0;
  std::int16_t TechnicalPending = 0;  // 1 = the head coach argued the last call
  std::int16_t ManualReboundSide = 0;  // the rebound as picked on the manual-entry panel
  std::int16_t ManualTeamRebound = 0;
  std::string MessageText;  // the injured player's last name

  // ---- game loop: computer substitutions, timeouts, the ends of periods ----
  // The sides the current substitution pass works on (1..2).
  std::int16_t FirstSubstitutionSide = 1;
  std::int16_t LastSubstitutionSide = 2;
  // Period and clock of the last lineup narration (" 2 4321"); kept across games.
  std::string LastLineupNarrationMoment;
  // Media timeouts of a league of halves: [mark / 4][period 1..4] 1 = taken; the mark (0, 4, 8,
  // 12, 16 minutes) of the window the current pass is in.
  std::array<std::array<std::int16_t, 5>, 5> MediaTimeoutsTaken{};
  std::int16_t MediaTimeoutMark = 0;
  std::int16_t MediaTimeoutJustCalled = 0;  // the Timeout button charges no second timeout
  std::int16_t TimeoutSide = 0;             // the side whose coach goes with the timeout line
  std::string TimeoutTeamAbbreviation;      // of the side charged with the latest timeout
  std::array<std::int16_t, 100> PeriodEndNarratedFlags{};  // [period 0..99] 1 = its end is narrated
  GameCode PlayKindBeforeEnd;  // PlayKind of the play that ended the period
  // ---- play-by-play presentation, film and play history, announcements ----
  // The presentation of the play being shown (rebuilt in place for every shown play).
  PresentationPlan Presentation;
  std::int16_t ShownLineIndex = 0;       // the line being shown
  std::int16_t SkipGameInfoPanel = 0;    // 1 while the announcer's refresh redraws the screen
  std::int16_t ReboundOrStealOnPlay = 0;  // the full court lays out a rebound or steal anew
  std::int16_t FastBreakFormationHold = 0;
  std::int16_t SkipBenchScreenOnce = 0;
  std::int16_t EventSoundPlayed = 0;
  std::int16_t ShotSoundPlayed = 0;
  std::int16_t AnimateOffensiveSet = 0;
  bool PlayLinesRedisplay = false;  // the game screen shows the current lines a second time
  // An internet host's wait for the client's answers to a shown play.
  std::int16_t ClientReceivedPbp = 0;
  std::int16_t ClientViewedPbp = 0;
  // The client's answers the host waited out (the play went on without them).
  int ClientAnswersWaitedOut = 0;
  // An internet client has told the host it has shown the current play.
  bool ClientViewedPbpSent = false;
  // 1 when the host's dead-ball bench panel was due for the client's side (the host shows none
  // then; the client's screen opens it). Every stop of the driver clears it.
  std::int16_t ClientBenchPanelDue = 0;
  // The film being recorded: frames 1..FilmPlayCount (entry 0 unused; frames past the count
  // are left from an earlier game and reused) and the texts of frames 1..FilmPlayCount.
  std::vector<FilmFrame> FilmFrames = std::vector<FilmFrame>(1);
  std::string FilmText;
  // The lines of every play shown on the game screen: plays 1..ShownPlayCount, lines 0..50.
  std::vector<std::array<std::string, PlayByPlayBuffer::kMaxLines + 1>> PlayByPlayHistory =
      std::vector<std::array<std::string, PlayByPlayBuffer::kMaxLines + 1>>(1);
  std::string FoulOrdinalText;  // the fouler's personal-foul ordinal ("3rd") for the foul call

  GameSide& Side(int side) { return Sides[static_cast<std::size_t>(side)]; }
  const GameSide& Side(int side) const { return Sides[static_cast<std::size_t>(side)]; }
  GamePlayer& Player(int side, int slot) { return Side(side).Players[static_cast<std::size_t>(slot)]; }
  const GamePlayer& Player(int side, int slot) const {
    return Side(side).Players[static_cast<std::size_t>(slot)];
  }

  PlayCacheHolder Caches;

  bool operator==(const Game&) const = default;
};

// The other side of a game side (1 <-> 2).
inline int OtherSide(int side) { return side == 1 ? 2 : 1; }

}  // namespace zo
