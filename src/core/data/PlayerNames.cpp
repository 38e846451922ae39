#include "data/PlayerNames.h"

namespace zo {

void CompleteCutSurname(std::string& name) {
  // Pairs of a surname as older player files cut it at 15 characters and its full form.
  // Shipped empty: the program carries no real persons' names; the rule stays in place.
  struct CutName {
    const char* cut;
    const char* full;
  };
  static constexpr CutName kCutNames[] = {{"", ""}};
  for (const CutName& entry : kCutNames)
    if (*entry.cut != '\0' && name == entry.cut) name = entry.full;
}

}  // namespace zo
