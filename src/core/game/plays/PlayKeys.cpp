/*
 * Maps one typed key to the buttons it presses, reading only the screen state passed in and
 * changing nothing; pressing them is left to the caller.
 */
#include "game/plays/PlayKeys.h"

namespace zo {

std::vector<KeyAction> PlayKeyActions(char key, const OfferedKeys& screen) {
  using B = PlayButton;
  using A = KeyAction;
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  if (key == 'B') return {A::Box};
  if (key == 'R') return {A::Replay};
  // Must stay below the B and R tests, or manual entry would silence those two as well.
  if (screen.manualEntryShown) return {};
  switch (key) {
    case 'O': return screen.defenseOkOffered ? std::vector<A>{A::DefenseOk} : std::vector<A>{};
    case 'S': return screen.Offered(B::Shoot) ? std::vector<A>{A::Shoot} : std::vector<A>{};
    case 'D': return screen.Offered(B::Drive) ? std::vector<A>{A::Drive} : std::vector<A>{};
    case 'P': return screen.Offered(B::Pass) ? std::vector<A>{A::Pass} : std::vector<A>{};
    case 'F': {
      std::vector<A> pressed;
      // Two independent tests, not an either-or: with neither button offered the list stays empty.
      if (screen.Offered(B::Fastbreak)) pressed.push_back(A::Fastbreak);
      if (screen.Offered(B::FreeThrow)) pressed.push_back(A::FreeThrow);
      return pressed;
    }
    case 'C':
      if (screen.Offered(B::Continue)) return {A::Continue};
      if (screen.Offered(B::Computer)) return {A::Computer};
      return {};
    case kEnterKey:
    case kSpaceKey:
      // The first match wins, so Continue hides Computer when both are offered; Free Throw comes
      // last, and C never reaches it.
      if (screen.Offered(B::Continue)) return {A::Continue};
      if (screen.Offered(B::Computer)) return {A::Computer};
      if (screen.Offered(B::FreeThrow)) return {A::FreeThrow};
      return {};
    default: return {};
  }
}

}  // namespace zo
