#pragma once
// The play being recorded: who takes part, its codes and the values that last one play.
#include <array>
#include <cstdint>
#include <string>

#include "session/GameCode.h"
#include "session/GameSide.h"
#include "session/NarrationFlags.h"

namespace zo {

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
  // A player ejected in the middle of the play leaves his court position empty before the
  // clock charges the play's time: by side and court position the slot he left there (0 none),
  // so that time is still his. Read only while `PlayerSentOff` is set.
  std::array<std::array<std::int16_t, kCourtPositions>, 3> SentOffSlots{};
  bool PlayerSentOff = false;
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

}  // namespace zo
