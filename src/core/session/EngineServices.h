#pragma once
// The engine and narration routines the engine calls through the session: the computer
// substitutions, the game clock, the recorder's opening bookkeeping and so on. A routine not
// left empty is skipped (the caller does nothing in its place): the internet messages
// (SendUpdate, SendLineup, SendGameDone) are filled only while a head-to-head session is open.
// DefaultEngineServices() sets every other entry; tests may replace entries in their own session.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "session/NarrationRoutines.h"
#include "session/PresentationRoutines.h"

namespace zo {

struct Session;

struct EngineServices {
  using Routine = std::function<void(Session&)>;

  // Sets or revises the lineups on court; `SubstitutionSide` 0 = both sides.
  Routine ComputerSubstitutions;
  // Runs the game and shot clocks by `PlayTime` (period end, overtime, game end).
  Routine RunGameClock;
  // Recomputes `PlayerEnergy` of the player `CurrentSlot` of `CurrentSide` (here: the side
  // and slot passed).
  std::function<void(Session&, int side, int slot)> UpdatePlayerEnergy;
  // The recorder's opening bookkeeping; runs first in every recording.
  Routine FinishPlay;
  // Picks the two players of an incident and writes the exchange of words.
  Routine ChooseIncidentPlayers;
  Routine DescribeExchangingWords;
  // Writes the lines of the offense bringing the ball up into the frontcourt.
  Routine DescribeBringBallUp;
  // Makes a computer-managed side meet the active roster limit.
  std::function<void(Session&, int side)> SetComputerActiveRoster;

  // ---- routines the play runner calls ----
  // Resolution routines of the current play; they work on the play's sides and ball handler.
  Routine FindShotWeight;
  Routine FindTurnoverWeight;
  Routine FindFoulWeight;
  Routine FindInsideAssist;
  Routine FindDriveAssist;
  Routine ChoosePlayOption;  // the acting player of a pending two-man play option
  Routine FindShooter;       // leaves its pick in `BallHandlerSlot`
  Routine FindBlockedShot;
  Routine FindBlocker;
  Routine FindFouler;  // the fouler of `CurrentSide`
  Routine FindMatchupDefender;
  // The clock text of the play's event (`GameClock` - `PlayTime`).
  std::function<std::string(const Session&)> FormatGameClock;
  Routine CalculatePlayTime;
  Routine SetOpenStatus;
  Routine SendUpdate;
  Routine SaveGameInProgress;
  Routine AnnounceEndOfPeriod;
  Routine BuildPlayerGameLine;
  Routine CheckForTechnicalFoul;
  // The location words of each offensive player's shot option (`ShotLocationWords`), drawn
  // afresh; the assist-pass narration asks for them.
  Routine SetShotLocationWords;

  // ---- routines the recorder's result stages call ----
  // Pickers: the stealer of `DefenseSide` (`StealerSlot`, `StealerPosition`, `StealerName`);
  // the rebounder of a miss (`RebounderSide`, `RebounderSlot`, `RebounderPosition`,
  // `RebounderName`, `TeamRebound`, `OffensiveReboundKind`; it may turn "REB" into "SHOTSTUCK"
  // or "OFFENSE-BASKET-INTERFERENCE").
  Routine FindStealer;
  Routine FindRebounder;
  // The shooting streak of `CurrentSlot` of `CurrentSide` by `ResultCode`; the star-player
  // pop-ups of the passer's assists and the rebounder's rebounds.
  Routine UpdateShootingStreak;
  Routine AnnounceAssistMilestone;
  Routine AnnounceReboundMilestone;
  // Queues the crowd's reaction to what happened to the offense.
  Routine QueueOffenseCrowdReaction;
  // The coverage and the made-shot chances of the current shot (`TwoPointChance`,
  // `ThreePointChance`), and the location words of the offense's shots.
  Routine FindCoverageFactors;
  Routine FindTwoPointChance;
  Routine FindThreePointChance;
  // The incidents the stoppages try: each decides, narrates and applies its own outcome.
  Routine CheckForInjury;  // `InjuryOnPlay` true when a player was hurt
  Routine CheckForIllegalDefense;
  Routine CheckForFight;
  // Routines the recorder calls back: the kick-out pass of a "PASS" result, the shooter's
  // field-goal streak, the rebound and assist milestones of the star-play pop-up.
  Routine TryKickOutPass;

  // ---- the play runner's own branches ----
  // A stoppage check answers true when it ended the play.
  using Stoppage = std::function<bool(Session&)>;
  Stoppage InjuryStoppages;   // shaken up, partial-game injury, the injury check
  Stoppage PrePlayStoppages;  // illegal defense, fight, technical foul, delay
  Stoppage PreDrawStoppages;  // lost pass, pass-out, shot clock, no shot, out of bounds, forced timeout,
                              // held ball; without one it adds the usage counters
  // The bands of the outcome draw and the rewrites after it; each sets `ResultCode`.
  Routine DoubleFoulResult;
  Routine PersonalFoulResult;
  Routine TurnoverResult;
  Routine ShotResult;
  Routine InboundResult;  // decides itself whether the play is an inbound play
  Routine MoveUpResult;   // decides itself whether the play is the bring-up step
  Routine BlockDecision;  // a missed "M" or "M3"
  Routine FreeThrowResult;
  // ---- routines the play result recorder calls back ----
  Routine FindAssister;          // the passer credited with the assist (`AssisterSlot`, `AssisterName`)
  // The crowd's reaction queued for a line (only when sound effects are on and the game is shown).
  Routine QueueShotCrowdReaction;
  Routine QueueDefenseCrowdReaction;


  // ---- routines the between-plays driver and the game clock call ----
  // The computer coach's game-situation adjustments of its sides, and the timeouts, on every
  // pass of the driver.
  Routine GameSituationAdjustments;
  Routine DriverTimeouts;
  // The computer's defensive settings of `PromptedSide`; the matchups of `CurrentSide`.
  Routine SetComputerDefense;
  Routine SuggestDefensiveMatchups;
  // The internet host sends both sides' fives on the court to the client.
  Routine SendLineup;
  // The play-box set-up: whether the inbound is a step of its own, the fast break's runners
  // and spots, the reset of the previous call's options.
  Routine SetInboundsPlayFlag;
  Routine SetCourtPositions;
  Routine SetQuickPassButton;
  // The quick pass to `QuickPassTarget` and the play that follows it (it does not run the
  // driver). Without it the computer runs the play without the pass.
  Routine QuickPassChosen;
  // The end of the game: the post-game processing, the box score and box file, the report file
  // with the scoring summary lines given, the final score spoken, the internet host's notice.
  Routine ProcessGameResults;
  Routine WriteBoxScore;
  Routine SaveGameBox;
  std::function<void(Session&, const std::vector<std::string>& scoringSummary)> WriteBoxReport;
  Routine SpeakFinalScore;
  Routine SendGameDone;
  // The internet host's play box, sent by the game screen's controller once it has built the
  // play box of a human decision.
  Routine SendPlayBox;
  // The describers of the other plays' narration that the shot narration calls.
  NarrationRoutines Narration;

  // ---- routines of other parts that the narration of the other plays calls ----
  // Files a game highlight (the scheduled-games window's list and the league's highlights).
  std::function<void(Session&, std::string_view text)> AddHighlight;
  // The defender credited with a steal: `StealerSlot`, `StealerPosition`, `StealerName`.
  // Queues the crowd's reaction to the offense's play on the current narration line.
  // The routines of other parts the play-by-play presentation calls.
  PresentationRoutines Presentation;
};

// Every built routine in its entry (the engine's wiring, in app/).
EngineServices DefaultEngineServices();

}  // namespace zo
