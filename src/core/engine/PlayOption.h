#pragma once
// Which of the two players of a two-man play option finishes the play.
namespace zo {

struct Session;

// A pick and roll, go-to play, custom play or drive and dish names a handler and a partner
// (`PlayOptionHandler`, `PlayOptionPartner`, court positions): the handler drives himself, or
// passes to the partner, who takes the shot he is set up for. Half the time each, and one
// time in three the handler's drive rating against the partner's shooting may change the
// choice. Leaves the shooter in `BallHandlerSlot` / `BallHandlerPosition`, the shot in
// `PlayKind`, and the handler as the passer (`AssisterSlot`, `AssisterPosition`,
// `AssisterName`).
void ChoosePlayOption(Session& s);

}  // namespace zo
