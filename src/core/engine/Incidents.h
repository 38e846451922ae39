#pragma once
// The personal incidents of a game: the two players of an exchange of words, a punch or a
// fight (ejections, suspensions, technical free throws after a punch), and a technical foul
// on the player or head coach who argued the last call. Each writes its narration into the
// play's lines; the play runner shows them.
namespace zo {

struct Session;

// One short-tempered player on the court of each side (`IncidentPlayerSlots`,
// `IncidentPlayerPositions` of the sides).
void ChooseIncidentPlayers(Session& s);

// A punch by one incident player (he is ejected; the other side shoots technical free throws
// and keeps the ball) or a fight of both (both ejected, now and then a bench player too), with
// suspensions. Does nothing while either side has fewer than 11 players who may play.
void CheckForFight(Session& s);

// A technical foul on the player who argued the last call (`ComplainingPlayerSide`,
// `ComplainingPlayerSlot`), or on his head coach (`TechnicalPending`): narration, the rules on
// technicals (personal foul, ejection, automatic suspension) and the technical free throws.
void CheckForTechnicalFoul(Session& s);

// The shooter of technical free throws for `side`: its court player with the highest real
// free-throw rate (made / (attempted + 1)), the earlier of equals; when every rate is 0 the
// first occupied court position. 0 when its court is empty.
int TechnicalFreeThrowShooter(const Session& s, int side);

}  // namespace zo
