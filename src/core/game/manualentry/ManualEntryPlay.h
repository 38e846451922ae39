#pragma once
// Running a play entered on the manual-entry panel: the entry becomes the engine's result code
// and players (`ConvertManualEntryResult`), and `ExecuteManualEntryPlay` hands it to the
// tip-off or the play runner, which record it like a play the engine decided. Every draw made
// here comes from the game's stream, in the order the routines below name them.
#include <functional>

#include "game/manualentry/ManualEntryChoices.h"
#include "game/plays/PlayChoices.h"

namespace zo {

struct Session;
class ScreenPrompts;

// What the conversion decided beyond the game's own variables.
struct ManualEntryConversion {
  // The computer's assist chance in percent when it decided the assist; -1 when it did not.
  int assistChance = -1;
};

// Converts the panel's entry (result, shooter, passer, fouler, technical foul, jump-ball
// winner) into the values the play engine reads. Counts on a complete entry (GO lit).
ManualEntryConversion ConvertManualEntryResult(Session& s, ManualEntryPanelModel& m);

// "Invalid Lineup: <city>!" for the first side with an empty court position or a player in
// two positions; empty when both lineups are valid.
std::string ManualEntryLineupMessage(const Session& s);

// Runs the entered play: the lineup check (a refusal is told and changes nothing), the kind of
// play, the conversion, then the tip-off or the play runner; a period that ends on its last
// free throw is closed here. `driver` runs the between-plays driver last. False when the
// lineup check refused the play.
bool ExecuteManualEntryPlay(Session& s, ManualEntryPanelModel& m, ScreenPrompts& prompts, const ChoiceRoutines& r,
                            const std::function<void()>& driver);

}  // namespace zo
