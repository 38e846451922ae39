#pragma once
// The star-play pop-up of a play (`StarPlayer`, `StarPlayerText`: at most one per play, the
// first routine to fill it wins) and the shooter's field-goal streak. The recorder calls them
// while it records the play, before the play is added to the players' game lines.
namespace zo {

struct Session;

// A made basket (`ResultCode` "G...") that takes the scorer past a points milestone (20 in the
// first half, then 30, 40, .. 110): "30 Points, 11 Assists" and, on a second line, his
// shooting ("FG: 12-21  3PT: 2-5  FT: 4-4").
void BuildPlayerGameLine(Session& s);

// The rebounder (`RebounderSlot` of `RebounderSide`) or assister (`AssisterSlot` of the
// offense) reaching 10, 15, .. 50 in the game (the credit of this play already counted):
// "10 Rebounds", with his points and the other count at the first milestone.
void AnnounceReboundMilestone(Session& s);
void AnnounceAssistMilestone(Session& s);

// The shooter's run of made (+n) or missed (-n) field goals, in his season and in this game,
// and his longest run of makes. A fouled miss neither breaks nor extends it.
void UpdateShootingStreak(Session& s);

}  // namespace zo
