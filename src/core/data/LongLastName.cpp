#include "data/LongLastName.h"

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"

namespace zo {

NameCompletionTable ParseNameCompletions(const std::string& text) {
  NameCompletionTable table;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(at, end - at));
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line = Trim(line.substr(0, line.size() - 1));
    if (line.empty() || line[0] == '#') continue;
    std::size_t comma = line.find(',');
    if (comma == std::string::npos) continue;
    NameCompletion row{Trim(line.substr(0, comma)), Trim(line.substr(comma + 1))};
    if (!row.StoredSurname.empty()) table.push_back(std::move(row));
  }
  return table;
}

NameCompletionTable LoadNameCompletions() {
  return ParseNameCompletions(ReadWholeFile(ProgramFolder() / kNameCompletionsFile, 1u << 20));
}

bool MigrateLongLastName(PlayerRecord& p, const NameCompletionTable& completions) {
  if (p.LongNameFixMarker == PlayerRecord::kLongNameFixDone) return false;
  p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
  p.LastName = FixedText(FixedText(p.LastName15, 15), 20);
  const std::string surname = Trim(p.LastName);
  for (const auto& row : completions) {
    if (row.StoredSurname != surname) continue;
    p.LastName = FixedText(row.StoredSurname + row.Completion, 20);
    break;
  }
  return true;
}

}  // namespace zo
