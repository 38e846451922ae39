/*
 * Builds the table of routines through which a session reaches the engine, narration, screen,
 * sound and season code. It starts from two ready-made groups, narration and presentation, and
 * then fills or replaces single entries. Nothing is run while the table is built: the entries are
 * called later, most of them being plain functions and the rest small lambdas that adapt a call.
 * The whole groups have to be assigned before their single entries, or the group assignment would
 * wipe those out.
 */
#include "session/EngineServices.h"

#include "engine/AssistBlock.h"
#include "engine/ClockText.h"
#include "engine/CourtPositions.h"
#include "engine/Coverage.h"
#include "engine/FinishPlay.h"
#include "engine/GameClock.h"
#include "engine/KickOutPass.h"
#include "engine/OutcomeBranches.h"
#include "engine/OutcomeWeights.h"
#include "engine/PlayBoxSetup.h"
#include "engine/PossessionSetup.h"
#include "engine/ShotChances.h"
#include "engine/StarPlays.h"
#include "engine/Stoppages.h"
#include "engine/FoulerChoice.h"
#include "engine/IllegalDefense.h"
#include "engine/Incidents.h"
#include "engine/Injuries.h"
#include "engine/PlayOption.h"
#include "engine/PlayerPickers.h"
#include "engine/ShooterChoice.h"
#include "engine/ComputerDefense.h"
#include "engine/ShotSelection.h"
#include "engine/ReboundChoice.h"
#include "narration/Describers.h"
#include "narration/NarrationRoutines.h"
#include "narration/Presentation.h"
#include "engine/GameSituation.h"
#include "engine/Substitutions.h"
#include "game/sounds/CrowdSounds.h"
#include "game/manualentry/ManualEntryPlayText.h"
#include "league/ActiveRoster.h"
#include "game/plays/PlayChoices.h"
#include "narration/Announcements.h"
#include "season/BoxScore.h"
#include "season/GameBox.h"
#include "season/GameDoneWindow.h"
#include "season/PostGameUpdate.h"
#include "season/SavedGame.h"

namespace zo {

// The table is built anew on each call and returned by value, so a caller can replace an entry in
// its own table and leave other callers' tables as they are. An entry that is not assigned here
// keeps whatever EngineServices gives it at construction; no check for gaps is made.
EngineServices DefaultEngineServices() {
  EngineServices services;
  // Replaces the whole narration group, so it has to stand before the crowd entry set below.
  services.Narration = DefaultNarrationRoutines();
  // The crowd belongs to the game screen, above the narration: wired here.
  services.Narration.QueueLooseBallCrowdReaction = QueueLooseBallCrowdReactionOnScreen;
  // The same order holds here: the group first, then its manual-entry line.
  services.Presentation = DefaultPresentationRoutines();
  // The short lines of a manually entered play belong to the manual-entry panel: wired here.
  services.Presentation.ManualEntryPlayByPlayText = ManualEntryPlayByPlayText;
  // Every built routine has its entry here.
  services.FinishPlay = FinishPlay;
  // The lambdas in this function capture nothing. They work only on the session handed to them, so
  // they stay valid after this function returns.
  services.SetComputerActiveRoster = [](Session& s, int side) { SetComputerActiveRoster(s, side); };
  services.DescribeExchangingWords = DescribeExchangingWords;
  services.DescribeBringBallUp = DescribeBringBallUp;
  // A function assigned directly must accept the arguments its entry is called with; when a
  // routine's parameters change so that they no longer fit, the assignment stops compiling.
  services.FindShotWeight = FindShotWeight;
  services.FindTurnoverWeight = FindTurnoverWeight;
  services.FindFoulWeight = FindFoulWeight;
  services.FindInsideAssist = FindInsideAssist;
  services.FindDriveAssist = FindDriveAssist;
  services.FindBlockedShot = FindBlockedShot;
  services.FormatGameClock = FormatGameClock;
  services.CalculatePlayTime = CalculatePlayTime;
  services.RunGameClock = RunGameClock;
  services.UpdatePlayerEnergy = UpdatePlayerEnergy;
  services.SetOpenStatus = SetOpenStatus;
  services.SetShotLocationWords = SetShotLocationWords;
  services.FindCoverageFactors = FindCoverageFactors;
  services.FindTwoPointChance = FindTwoPointChance;
  services.FindThreePointChance = FindThreePointChance;
  services.BuildPlayerGameLine = BuildPlayerGameLine;
  services.TryKickOutPass = TryKickOutPass;
  services.UpdateShootingStreak = UpdateShootingStreak;
  services.AnnounceReboundMilestone = AnnounceReboundMilestone;
  services.AnnounceAssistMilestone = AnnounceAssistMilestone;
  services.InjuryStoppages = InjuryStoppages;
  services.PrePlayStoppages = PrePlayStoppages;
  services.PreDrawStoppages = PreDrawStoppages;
  services.DoubleFoulResult = DoubleFoulResult;
  services.PersonalFoulResult = PersonalFoulResult;
  services.TurnoverResult = TurnoverResult;
  services.ShotResult = ShotResult;
  services.InboundResult = InboundResult;
  services.MoveUpResult = MoveUpResult;
  services.BlockDecision = BlockDecision;
  services.FreeThrowResult = FreeThrowResult;
  services.ChooseIncidentPlayers = ChooseIncidentPlayers;
  services.ChoosePlayOption = ChoosePlayOption;
  services.FindShooter = FindShooter;
  services.FindBlocker = FindBlocker;
  services.FindFouler = FindFouler;
  services.FindAssister = FindAssister;
  // The defender the full-court animation shows reacting to the play matters to the screen
  // alone.
  services.FindMatchupDefender = [](Session& s) { FindMatchupDefender(s, DisplayRandomOf(s)); };
  services.CheckForTechnicalFoul = CheckForTechnicalFoul;
  services.CheckForInjury = CheckForInjury;
  services.CheckForIllegalDefense = CheckForIllegalDefense;
  services.CheckForFight = CheckForFight;
  services.SetComputerDefense = SetComputerDefense;
  services.SuggestDefensiveMatchups = SuggestDefensiveMatchups;
  // The pickers the recorder's result stages call.
  services.FindStealer = FindStealer;
  services.FindRebounder = FindRebounder;
  services.SetCourtPositions = SetCourtPositions;
  services.SetInboundsPlayFlag = SetInboundsPlayFlag;
  services.SetQuickPassButton = SetQuickPassButton;
  services.ComputerSubstitutions = ComputerSubstitutions;
  services.GameSituationAdjustments = GameSituationAdjustments;
  services.DriverTimeouts = DriverTimeouts;
  services.AnnounceEndOfPeriod = AnnounceEndOfPeriod;
  services.SpeakFinalScore = SpeakFinalScore;
  // Entry and function have different names here: a search for QuickPassChosen does not lead to
  // the body that runs.
  services.QuickPassChosen = QuickPassService;
  // The crowd's reactions, drawn from the showing screen's display stream.
  services.QueueShotCrowdReaction = QueueShotCrowdReactionOnScreen;
  services.QueueDefenseCrowdReaction = QueueDefenseCrowdReactionOnScreen;
  services.QueueOffenseCrowdReaction = QueueOffenseCrowdReactionOnScreen;
  // A failed box or saved-game write is noted in the session's box log.
  services.WriteBoxScore = [](Session& s) { WriteBoxScore(s); };
  services.SaveGameBox = [](Session& s) { SaveGameBox(s); };
  services.WriteBoxReport = [](Session& s, const std::vector<std::string>& summary) { WriteBoxReport(s, summary); };
  services.SaveGameInProgress = [](Session& s) { SaveGameInProgress(s); };
  // The game's results, in one league commit; a failure is noted in the box log.
  services.ProcessGameResults = [](Session& s) { ProcessGameResults(s); };
  // The text is a view and lasts only as long as the caller's string, so it must not be a view of
  // something already gone when the entry is called.
  services.AddHighlight = [](Session& s, std::string_view text) { AddHighlight(s, text); };
  return services;
}

}  // namespace zo
