#include "data/PlayerNames.h"

namespace zo {

std::string_view CompletedSurname(std::string_view name) {
  // Pairs of a surname as older player files cut it at 15 characters and its full form.
  // Shipped empty: the program carries no real persons' names; the rule stays in place.
  struct CutName {
    std::string_view cut;
    std::string_view full;
  };
  static constexpr CutName kCutNames[] = {{"", ""}};
  for (const CutName& entry : kCutNames)
    if (!entry.cut.empty() && name == entry.cut) return entry.full;
  return name;
}

void CompleteCutSurname(std::string& name) {
  // Another text than `name` itself only when the name was completed.
  if (const std::string_view full = CompletedSurname(name); full.data() != name.data()) name.assign(full);
}

}  // namespace zo
