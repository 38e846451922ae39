#pragma once
// The kick-out pass: a half-court play that ended in "PASS" goes on with a teammate who gets
// the ball and shoots at once.
namespace zo {

struct Session;

// The game clock a kick-out needs after the pass's time, in tenths: with less left the play
// ends in its pass.
inline constexpr int kKickOutClockNeeded = 30;

// Called by the recorder on a "PASS" of an "INSIDE", "OUTSIDE", "THREE" or "DRIVE" play with
// no play option and no lob running. Unless time is too short (or a three-point lead is being
// protected in the last minute), picks the receiver, writes the pass line (out of a double
// team when the ball handler was double-teamed), and settles the receiver's shot: "TO", "G",
// "GF", "G3", "G3F", "M", "MF", "M3" or "M3F", with the scoring-log entry of a basket and the
// fouler of a fouled shot. The old ball handler becomes the assister.
void TryKickOutPass(Session& s);

}  // namespace zo
