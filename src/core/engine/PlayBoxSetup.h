#pragma once
// The set-up routines the between-plays driver runs while it prepares the next decision:
// whether the coming inbound is a step of its own, and the reset of the previous play call's
// options with the offense panel's option buttons. (The fast break's runners, lanes and spots
// are in engine/CourtPositions.h.)
#include <cstdint>
#include <string>

namespace zo {

struct Session;

// True when a possession that starts in the backcourt shows that step on its own: the whole
// minutes left in the period are below the "Display Backcourt Situations" setting of the
// period (the last regulation period and overtime have their own; 0 = never), or the defense
// presses the ball (halfcourt or fullcourt pressure; a trap does not). The driver's move-up
// step asks the same.
bool BackcourtStepShown(const Session& s);

// `SetInboundsPlayFlag`: `InboundsPlay` = 1 when the inbound of the current possession is a
// play of its own: always from the frontcourt (`InboundSpot` 1, 2), from the backcourt (3, 4)
// when BackcourtStepShown; 0 for a live ball.
void SetInboundsPlayFlag(Session& s);

// `SetQuickPassButton`: clears the options of the previous play call (the manual-entry result,
// the media timeout just called, the kick-out pass, the pass origin, the quick-pass target, the
// alley-oop, forced-player and custom-play calls, the pass commands' outcome flags) and, when
// the game is shown, gives the view the offense panel's option buttons.
void SetQuickPassButton(Session& s);

// The offense panel's option buttons for the coming call.
struct OffenseOptionButtons {
  std::string QuickPassCaption = "Q-Pass";  // "!", "!!" or "!!!" added when quick passes are overused
  bool QuickPassEnabled = false;
  bool PickAndRollEnabled = false;  // "P'n'R"
  bool PlayerButtonsEnabled = true;  // the five player buttons and "Computer Choose Player"
  std::int32_t TeamLabelTextColor = 0;  // the offense's road colours
  std::int32_t TeamLabelBackColor = 0;

  bool operator==(const OffenseOptionButtons&) const = default;
};
OffenseOptionButtons OffenseOptionButtonsFor(const Session& s);

}  // namespace zo
