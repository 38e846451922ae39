#pragma once
// Three small decisions of a play: a lob to an inside ball handler, a drive and dish (or a
// passer who drives before he passes), and whether a missed shot was blocked.
namespace zo {

struct Session;

// On an "INSIDE" play: the passer (`AssisterSlot`) may lob it to the ball handler, who then
// finishes with a dunk (`LobPassMade`, `LobReceiverPosition`, an assisted shot).
void FindInsideAssist(Session& s);
// A driving ball handler may look for a teammate, and on inside and outside plays the passer
// may drive first: either sets the two-man option `PlayOptionHandler` / `PlayOptionPartner`.
void FindDriveAssist(Session& s);
// Decides `ShotBlocked` of a missed shot from `BlockOdds` (set by the caller, one block in
// that many) and one drawn defender's blocking in his real and replay seasons.
void FindBlockedShot(Session& s);

}  // namespace zo
