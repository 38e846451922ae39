#pragma once
// Steps that the describers of the other plays (fouls, reactions, results, turnovers, loose
// balls, passes, inbounds) share.
#include <string_view>

#include "narration/NarrationContext.h"

namespace zo {

// ---- the codes of the current line beyond NarrationContext's ----
void SetAnimation(NarrationContext& n, int code);
int AnimationCode(const NarrationContext& n);
int SoundCode(const NarrationContext& n);
// The speech code of the current line, then the line check, without copying the line into its
// spoken form (the check then words the spoken line itself when it must).
void CheckSpoken(NarrationContext& n, int code);
// The same with the line's animation code as its speech code.
void CheckSpokenByAnimation(NarrationContext& n);

// ---- names ----
// A player's narration name: his short name, trimmed.
std::string_view ShortNameOf(NarrationContext& n, int side, int slot);
// The narration name of the player on the court at `position` (1..5) of `side`.
std::string_view CourtName(NarrationContext& n, int side, int position);
// The roster slot on the court at `position` of `side`; 0 outside 1..5.
int CourtSlot(const NarrationContext& n, int side, int position);
// The court position (1..5) of roster slot `slot` on the court of `side`; 0 when he is not on it.
int CourtPosition(const NarrationContext& n, int side, int slot);
// Whether `line` says `name` as a name of its own: not inside a longer word, and a bare surname
// not as the start of a short name with an initial ("Ellis" is not in "Ellis,H").
bool LineNames(std::string_view line, std::string_view name);

// The last `count` characters of `s` (all of it when shorter).
std::string_view RightView(std::string_view s, long long count);

// The name a possession line gives `side`: its narration team name, or its nickname when the
// city and the nickname differ, `chance` hit and (`other` hit or the side is the home side).
// The caller makes the draws.
std::string_view PossessionTeamName(NarrationContext& n, int side, bool chance, bool other);

// ---- counts ----
// A count the play told and the box will not keep: the " (n)" figure at the end of the last
// line with event code `code` becomes `figure`, or goes when `figure` is below 0.
void RetellFigure(NarrationContext& n, int code, int figure);

// ---- steps of one describer that others call ----
// The remarks after a made basket (the last step of the made-shot narration).
void DescribeScoringRemarks(NarrationContext& n);
// The three just told counts two (a toe on the line): the remarks that counted it among the
// shooter's and his side's threes count it no more.
void UncountTheThree(NarrationContext& n);

}  // namespace zo
