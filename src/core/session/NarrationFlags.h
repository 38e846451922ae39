#pragma once
// The narration's flags: what the describers of one play have told so far (which fakes,
// moves, remarks and marks), and the little the narration keeps from play to play. The
// describers read and set these directly; later describers of the same play read what earlier
// ones left. `Game` holds both: `Game::Play.Narration` (reset at the start of every recorded
// play, see ResetPlayState) and `Game::Narration`.
//
// A few narration flags are older than this struct and stay where the engine put them in
// `PlayState`: ShotAlreadyNarrated, ReactionToCallDue, FoulNarrated, LayupNarrated,
// RunnerShotNarrated, BankShotNarrated, CleanBlock, BringUpNarrated, DunkShot. They are
// narration flags all the same. So are the once-per-game remarks of the final period, kept
// in `Game`: PeriodEndRemarkFlags [0] (the game's end is announced) and [1] (the clock-killing
// remark is made), CannotFoulRemarkFlags[1] and LastShotRemarkMade.
//
// Flags are 0 or 1 unless said otherwise.
#include <cstdint>

#include "session/GameCode.h"

namespace zo {

struct NarrationPlayFlags {
  // ---- once-per-play marks ----
  std::int16_t WhistleSoundQueued = 0;        // a line of this play carries the whistle (sound 2)
  std::int16_t BasketBallPositionMarked = 0;  // the ball-at-the-basket entry (6) is written
  std::int16_t FoulLineMarked = 0;            // a foul line carries event code 11
  std::int16_t BlockNarrated = 0;             // the play's block has been told (or cancelled)
  std::int16_t DunkCounted = 0;               // the made dunk is in the shooter's statistics
  std::int16_t GoaltendingNarrated = 0;       // the basket counts by goaltending: a dead ball
  std::int16_t HardFoul = 0;                  // the foul of the play is a hard foul
  std::int16_t FoulToldBeforeShot = 0;   // the shot narration told the shooting foul before the result
  std::int16_t FlagrantLineWritten = 0;  // the flagrant review wrote the "is called for a flagrant" line

  // ---- how the shot was told ----
  std::int16_t SwishShot = 0;  // the make goes in without touching the rim
  std::int16_t PumpFakeNarrated = 0;
  std::int16_t PostUpNarrated = 0;
  std::int16_t SpinMoveNarrated = 0;
  std::int16_t BuzzerShotNarrated = 0;
  std::int16_t OpenJumperNarrated = 0;  // the jump shot was told as open
  std::int16_t OpenShotNarrated = 0;    // the shot of the play was told as open
  std::int16_t DeepJumperNarrated = 0;
  std::int16_t DeepThreeNarrated = 0;  // a very long three or a heave
  std::int16_t ClutchShotRemarked = 0;  // a go-ahead or tying remark went with the shot
  std::int16_t LobNarrated = 0;         // the pass was told as a lob or an alley-oop
  // The words of a special shot type told on this play ("set shot", a favourite shot).
  GameCode ShotTypeText;

  // ---- the lead-in to the shot ----
  std::int16_t NameShooterNext = 0;         // the last line named a defender: name the shooter
  std::int16_t NarratedBallHolderSlot = 0;  // the offensive player the lines show with the ball
  std::int16_t CoverageRemarkMade = 0;      // a coverage line on the ball handler was written
  std::int16_t DoubleTeamNarrated = 0;
  std::int16_t PickAndRollNarrated = 0;
  std::int16_t BringUpLineIndex = 0;  // the line of the bring-up narration
  std::int16_t AssistPassNarrated = 0;  // the pass to the shooter needs no line of its own

  // ---- drives, fast breaks, free throws and rebounds ----
  std::int16_t DriveContact = 0;         // the drive is told with contact (a collision, the fouler)
  std::int16_t DriveCutOff = 0;          // a help defender cut the drive off: a short pull-up
  std::int16_t DefenderFell = 0;         // the drive narration had the matched defender fall
  std::int16_t ShooterAloneOnBreak = 0;  // the pass narration left the shooter all alone
  std::int16_t PullUpShotNarrated = 0;   // the shot was told as a pull-up
  std::int16_t KnockedDownNarrated = 0;  // a line had a player going to the floor
  std::int16_t EasyBreakLayup = 0;       // the fast break ends in an easy, uncontested layup
  std::int16_t ReboundFirstLine = 0;     // the first line the rebound narration wrote
  std::int16_t ReboundBattedBack = 0;    // a line said the rebound was batted or tipped back
  std::int16_t PlayUnderReview = 0;      // the officials review this play (an out-of-bounds call)
  // The play began after its period's end was told (the pass that closes a period once free
  // throws at the horn are shot): nothing of it is shown.
  std::int16_t PeriodEndToldBefore = 0;
  // ---- the pass to the shooter, drives and the state of the game ----
  std::int16_t OutletReceiverSlot = 0;    // who took the outlet pass of a fast break (0 none)
  std::int16_t PasserLineWritten = 0;     // the passer has had a line of his own
  std::int16_t AssisterBallNarrated = 0;  // the lines show the assister with the ball
  std::int16_t DroughtRemarked = 0;       // a scoring drought was remarked on
  std::int16_t ShotGoodNarrated = 0;      // a line said the shot went in
  // ---- what the rebound and made-shot narration leave for the recorder ----
  std::int16_t PeriodPointsNarrated = 0;  // a remark on the scorer's points in the period was written
  // The lines that counted the three just made: the shooter's threes, his side's (0 none).
  std::int16_t ThreesCountLine = 0;
  std::int16_t SideThreesLine = 0;

  // ---- the other plays: fouls, reactions, results, turnovers, loose balls, passes ----
  std::int16_t ChargeNarrated = 0;        // the drive was told as a charge into the defender
  std::int16_t ChargeDriveTold = 0;       // the charge narration has told the drive (once a play)
  std::int16_t AwardLineIndex = 0;        // the line that tells the free throws awarded, 0 none
  std::int16_t AllAlonePassNarrated = 0;  // a pass to a player alone at the basket was told
  std::int16_t ToughShotRemarked = 0;     // the "tough shot" line was written
  std::int16_t GreatPassNarrated = 0;     // the pass to the shooter was told as a great pass
  std::int16_t PeriodPointsRemarked = 0;  // the shooter's points of the period were remarked
  std::int16_t KickedBallOnPlay = 0;
  std::int16_t ScoringRunRemarkLine = 0;  // the line of this play's scoring-run remark, 0 none
  std::int16_t DunkLineIndex = 0;         // the line that tells the dunk, 0 none
  // Court positions the animation and an internet opponent read: the screener on a drive, the
  // player who touched a ball that went out of bounds (and his side), the defender who cut off
  // the dribbler.
  std::int16_t ScreenerPosition = 0;
  std::int16_t DeflectorSide = 0;
  std::int16_t DeflectorPosition = 0;
  std::int16_t CutOffDefenderPosition = 0;
  std::int16_t PassTargetPosition = 0;  // the receiver of the pass being told (court position)

  bool operator==(const NarrationPlayFlags&) const = default;
};

// What the narration keeps across plays.
struct NarrationGameState {
  // How the defense-on-the-ball narration last described the coverage of the ball handler:
  // "GUARD", "LOOSE", "TIGHT", "N" (none) or "" (tight coverage left unsaid). Never reset:
  // a play that tells no coverage leaves the word of an earlier one.
  GameCode CoverageWord;
  // The spoken " , but he was fouled " ending is used up for this game (set by the line
  // check on a missed shot with a foul; the game's initialisation clears it).
  std::int16_t FouledTailSpoken = 0;
  // The end-of-period announcer asks for the last-shot remark of the game's last possession,
  // which lifts the once-per-game silence of that remark (the game's initialisation clears it).
  std::int16_t LastShotRemarkAtPeriodEnd = 0;
  // A held ball's lines named the two players who will jump: the jump ball that follows does
  // not name them again (the jump ball clears it).
  std::int16_t JumpersAnnounced = 0;
  // The offensive player a play's lines left with the ball when it stayed live with his side (a
  // pass, the move up, a hold): the next play of that side in that period goes on from him, and a
  // team-mate shown with the ball first gets it from him (0: nobody; the presentation keeps it).
  std::int16_t BallLeftWithSlot = 0;
  std::int16_t BallLeftWithSide = 0;
  std::int16_t BallLeftInPeriod = 0;

  bool operator==(const NarrationGameState&) const = default;
};

}  // namespace zo
