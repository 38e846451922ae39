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
// narration flags all the same.
//
// Flags are 0 or 1 unless said otherwise.
#include <cstdint>

#include "engine/GameCode.h"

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

  bool operator==(const NarrationGameState&) const = default;
};

}  // namespace zo
