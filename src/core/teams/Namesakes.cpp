#include "teams/Namesakes.h"

#include <algorithm>
#include <iterator>
#include <functional>
#include <unordered_map>

#include "data/NumText.h"

namespace zo {

namespace {

constexpr long long kShortNameLength = 15;
constexpr int kNoTeam = 0;  // a record no longer in the league (retired, or never used)

// A surname's hash, so the league's records are looked up by their trimmed surnames uncopied.
struct SurnameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Characters at the start of `a` and `b` that are the same.
long long SharedLead(std::string_view a, std::string_view b) {
  const long long most = static_cast<long long>(std::min(Len(a), Len(b)));
  long long n = 0;
  while (n < most && Left(a, n + 1) == Left(b, n + 1)) ++n;
  return n;
}

// Whether the player is called as the league calls a man with no namesake, or by a short name
// this rule (or the team load's for a common surname) gave him: those may take another.
bool ShortNameMayChange(const PlayerRecord& p, std::string_view last, std::string_view first) {
  if (p.KeepShortNameMarker == PlayerRecord::kKeepShortName) return false;
  const std::string_view called = TrimView(p.ShortName);
  if (called.empty() || called == last) return true;
  const std::size_t comma = called.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 == called.size()) return false;
  return last.starts_with(called.substr(0, comma)) && first.starts_with(called.substr(comma + 1));
}

// The short name of `surname` `given` (both trimmed, neither empty) with `letters` letters of
// his first name wanted.
std::string ShortNameWithLetters(std::string_view surname, std::string_view given, long long letters) {
  letters = std::min<long long>(letters, static_cast<long long>(Len(given)));
  // As many of them as fit beside the whole surname, and the initial always.
  const long long room = kShortNameLength - 1 - static_cast<long long>(Len(surname));
  letters = std::clamp<long long>(room, 1, letters);
  return RTrim(Left(surname, kShortNameLength - 1 - letters) + "," + Left(given, letters));
}

}  // namespace

std::string NamesakeShortName(std::string_view last, std::string_view first, const std::vector<std::string>& others) {
  const std::string_view surname = TrimView(last);
  const std::string_view given = TrimView(first);
  if (surname.empty() || given.empty()) return {};
  long long letters = 1;
  for (const std::string& other : others) {
    const std::string_view theirs = TrimView(other);
    if (theirs != given) letters = std::max(letters, SharedLead(given, theirs) + 1);
  }
  return ShortNameWithLetters(surname, given, letters);
}

std::vector<ShortNameChange> NamesakeShortNames(const std::vector<PlayerRecord>& db, int count,
                                                const std::vector<int>& newRecords) {
  const int last = std::min<int>(count, static_cast<int>(db.size()) - 1);
  const auto inLeague = [&](int record) {
    return record >= 1 && record <= last && db[static_cast<std::size_t>(record)].TeamNumber != kNoTeam;
  };
  std::vector<bool> fresh(static_cast<std::size_t>(std::max(last, 0)) + 1);
  // The new players' surnames only, each with the league's players of it in record order.
  std::unordered_map<std::string, std::vector<int>, SurnameHash, std::equal_to<>> bySurname;
  for (const int record : newRecords) {
    if (!inLeague(record)) continue;
    fresh[static_cast<std::size_t>(record)] = true;
    const std::string_view surname = TrimView(db[static_cast<std::size_t>(record)].LastName);
    if (!surname.empty()) bySurname.try_emplace(std::string(surname));
  }
  if (bySurname.empty()) return {};
  for (int record = 1; record <= last; ++record) {
    if (!inLeague(record)) continue;
    const auto group = bySurname.find(TrimView(db[static_cast<std::size_t>(record)].LastName));
    if (group != bySurname.end()) group->second.push_back(record);
  }

  std::vector<ShortNameChange> changes;
  std::vector<std::string_view> firstNames;  // a group's distinct first names, in order
  for (const auto& [surname, members] : bySurname) {
    if (members.size() < 2) continue;
    // A first name shares the most letters with a different one beside it in order, so each
    // member compares his with two names, not with the whole group (a common surname of a
    // 720-team league is a thousand players).
    firstNames.clear();
    for (const int record : members) firstNames.push_back(TrimView(db[static_cast<std::size_t>(record)].FirstName));
    std::sort(firstNames.begin(), firstNames.end());
    firstNames.erase(std::unique(firstNames.begin(), firstNames.end()), firstNames.end());
    for (const int record : members) {
      const PlayerRecord& p = db[static_cast<std::size_t>(record)];
      const std::string_view first = TrimView(p.FirstName);
      if (!fresh[static_cast<std::size_t>(record)] && !ShortNameMayChange(p, surname, first)) continue;
      if (first.empty()) continue;
      const auto at = std::lower_bound(firstNames.begin(), firstNames.end(), first);
      long long letters = 1;
      if (at != firstNames.begin()) letters = std::max(letters, SharedLead(first, *std::prev(at)) + 1);
      if (std::next(at) != firstNames.end()) letters = std::max(letters, SharedLead(first, *std::next(at)) + 1);
      const std::string called = ShortNameWithLetters(surname, first, letters);
      if (called == TrimView(p.ShortName)) continue;
      changes.push_back({record, FixedText(called, static_cast<std::size_t>(kShortNameLength))});
    }
  }
  std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.record < b.record; });
  return changes;
}

}  // namespace zo
