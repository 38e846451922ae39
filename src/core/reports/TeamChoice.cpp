/*
 * Turns a stored list choice into one the list can show, checking the range before the name is
 * indexed.
 */
#include "reports/TeamChoice.h"

#include <cstddef>

#include "data/NumText.h"
#include "data/RulesRecord.h"

namespace zo {

int ListedTeamChoice(int stored, const RulesRecord& rules, int divisions) {
  if (stored < 1 || stored > divisions || stored > kDivisions) return 0;
  return RTrim(rules.DivisionNames[static_cast<std::size_t>(stored - 1)]).empty() ? 0 : stored;
}

}  // namespace zo
