#include "season/LeaderBoardsUpdate.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "app/Session.h"
#include "data/Cp1252.h"
#include "data/LeaderBoards.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "engine/GameAccess.h"
#include "season/PostGameUpdate.h"

namespace zo {

namespace {

double Percentage(int made, int attempts) { return attempts > 0 ? static_cast<double>(made) / attempts : 0.0; }

constexpr std::size_t kNameWidth = 25;
constexpr std::size_t kTeamWidth = 3;

// Record 1 of ZoLeaders as its bytes: where each field of an element lies.
class LeaderBytes {
 public:
  explicit LeaderBytes(std::string_view planned) {
    static const Offsets at = OffsetsOfRecord();
    at_ = &at;
    if (planned.size() >= at.size && static_cast<std::uint8_t>(planned[0]) == kLeaderBoardsFormatMark) {
      // A whole marked record: its bytes are what decoding and encoding it would give.
      bytes_.assign(planned.begin(), planned.begin() + static_cast<std::ptrdiff_t>(at.size));
    } else {
      LeaderBoardRecord r = LeaderBoardsFromBytes(planned);
      ClearLeaderBoardsIfUnmarked(r);
      bytes_ = LeaderBoardsBytes(r);
    }
  }

  std::string_view Name(std::size_t i) const { return View(at_->names + i * kNameWidth, kNameWidth); }
  std::string_view Team(std::size_t i) const { return View(at_->teams + i * kTeamWidth, kTeamWidth); }
  std::int16_t Value(std::size_t i) const { return Int16(at_->values + 2 * i); }

  // `name` and `team` in their stored forms (`StoredForm`): a text the code page holds is one
  // byte a character, so the field takes its first bytes, padded with blanks.
  void Set(std::size_t i, std::string_view name, std::string_view team, std::int16_t value, std::int16_t id) {
    SetText(at_->names + i * kNameWidth, name, kNameWidth);
    SetText(at_->teams + i * kTeamWidth, team, kTeamWidth);
    SetInt16(at_->values + 2 * i, value);
    SetInt16(at_->ids + 2 * i, id);
  }

  // Ranks 1..10 of a category: rank k takes the entry that stood at rank from[k].
  void Arrange(int category, const std::array<int, 11>& from) {
    const std::array<std::pair<std::size_t, std::size_t>, 4> fields = {
        {{at_->names, kNameWidth}, {at_->teams, kTeamWidth}, {at_->values, 2}, {at_->ids, 2}}};
    constexpr std::size_t kEntry = kNameWidth + kTeamWidth + 2 + 2;
    std::array<std::uint8_t, 10 * kEntry> before;
    for (int k = 1; k <= 10; ++k) {
      std::uint8_t* to = before.data() + static_cast<std::size_t>(k - 1) * kEntry;
      const std::size_t e = LeaderBoardRecord::Index(category, k);
      for (const auto& [field, width] : fields) to = std::copy_n(bytes_.data() + field + e * width, width, to);
    }
    for (int k = 1; k <= 10; ++k) {
      const std::uint8_t* at = before.data() + static_cast<std::size_t>(from[static_cast<std::size_t>(k)] - 1) * kEntry;
      const std::size_t e = LeaderBoardRecord::Index(category, k);
      for (const auto& [field, width] : fields) {
        std::copy_n(at, width, bytes_.data() + field + e * width);
        at += width;
      }
    }
  }

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  struct Offsets {
    std::size_t names, teams, values, ids, size;
  };
  static Offsets OffsetsOfRecord() {
    const FieldLayout layout = LayoutOf<LeaderBoardRecord>();
    const auto at = [&](const char* name) { return static_cast<std::size_t>(layout.Offset(name)); };
    return {at("Names"), at("Teams"), at("Values"), at("PlayerIds"), layout.Size()};
  }
  std::string_view View(std::size_t at, std::size_t n) const {
    return {reinterpret_cast<const char*>(bytes_.data() + at), n};
  }
  std::int16_t Int16(std::size_t at) const {
    return static_cast<std::int16_t>(bytes_[at] | (bytes_[at + 1] << 8));
  }
  void SetText(std::size_t at, std::string_view stored, std::size_t width) {
    const std::size_t n = std::min(stored.size(), width);
    std::memcpy(bytes_.data() + at, stored.data(), n);
    std::memset(bytes_.data() + at + n, ' ', width - n);
  }
  void SetInt16(std::size_t at, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    bytes_[at] = static_cast<std::uint8_t>(u & 0xFF);
    bytes_[at + 1] = static_cast<std::uint8_t>(u >> 8);
  }
  const Offsets* at_;
  std::vector<std::uint8_t> bytes_;
};

// `InsertLeaderEntry` on the bytes: the same comparisons and swaps, made on the ten values and
// where each came from, then the entries moved once.
void SortCategory(LeaderBytes& r, int category) {
  std::array<std::int16_t, 11> values{};
  std::array<int, 11> from{};
  for (int k = 1; k <= 10; ++k) {
    values[static_cast<std::size_t>(k)] = r.Value(LeaderBoardRecord::Index(category, k));
    from[static_cast<std::size_t>(k)] = k;
  }
  // Already in order (an entry rewritten with its own value): the sort would swap nothing.
  bool ordered = true;
  for (std::size_t k = 1; k < 10 && ordered; ++k) ordered = values[k] >= values[k + 1];
  if (ordered) return;
  bool moved = false;
  for (std::size_t i = 1; i <= 10; ++i)
    for (std::size_t j = i; j <= 10; ++j)
      if (values[i] < values[j]) {
        std::swap(values[i], values[j]);
        std::swap(from[i], from[j]);
        moved = true;
      }
  if (moved) r.Arrange(category, from);
}

// A text as the file holds it, for comparing with the file's bytes; nothing when no stored text
// decodes to it (it does not survive the trip through the file's code page), so it matches none.
std::optional<std::string> StoredForm(const std::string& text) {
  // Plain ASCII, a roster's usual names, is stored as it stands.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return text;
  std::string stored = Utf8ToCp1252(text);
  if (Cp1252ToUtf8(stored) != text) return std::nullopt;
  return stored;
}


// TrimView(field) == key, without first trimming the field: most entries differ from the key in
// their first letters. A key with a blank at either end equals no trimmed field.
bool TrimmedEquals(std::string_view field, std::string_view key) {
  if (!key.empty() && (key.front() == ' ' || key.back() == ' ')) return false;
  const std::size_t b = !field.empty() && field[0] != ' ' ? 0 : FirstNonBlank(field, 0);
  if (b == field.size()) return key.empty();
  if (key.empty() || field[b] != key.front()) return false;
  if (field.size() - b < key.size() || field.compare(b, key.size(), key) != 0) return false;
  return FirstNonBlank(field, b + key.size()) == field.size();
}

// The merge on the decoded record.
std::vector<std::uint8_t> MergeDecoded(std::string_view planned, const std::vector<LeaderCandidate>& candidates) {
  LeaderBoardRecord r = LeaderBoardsFromBytes(planned);
  ClearLeaderBoardsIfUnmarked(r);
  for (const LeaderCandidate& p : candidates)
    for (int c = 1; c <= 8; ++c) {
      int rank = -1;
      for (int k = 0; k <= 10; ++k) {
        const std::size_t i = LeaderBoardRecord::Index(c, k);
        if (TrimView(r.Names[i]) == p.name && TrimView(r.Teams[i]) == p.abbreviation) rank = k;
      }
      const std::int16_t value = p.values[static_cast<std::size_t>(c - 1)];
      const std::size_t last = LeaderBoardRecord::Index(c, 10);
      if (rank < 0 && (TrimView(r.Names[last]).empty() || value > r.Values[last])) rank = 10;
      if (rank >= 0) {
        const std::size_t i = LeaderBoardRecord::Index(c, rank);
        r.Values[i] = value;
        r.Teams[i] = FixedText(p.abbreviation, 3);
        r.Names[i] = FixedText(p.name, 25);
        r.PlayerIds[i] = p.playerId;
      }
      InsertLeaderEntry(r, c);
    }
  return LeaderBoardsBytes(r);
}

}  // namespace

std::int16_t LeaderValue(const PlayerRecord& p, int category, int teamGames) {
  const StatLine& l = p.Stats[1];
  const double g = l.Games == 0 ? 1.0 : l.Games;
  const double n = teamGames;
  const bool college = TrimView(p.PlayerType) == "C";
  const auto rounded = [](double v) { return Saturate<std::int16_t>(CInt(v)); };
  if (category >= 1 && category <= 5) {
    if (l.Games < 0.7 * n) return -99;
    switch (category) {
      case 1: return rounded((2 * l.FieldGoalsMade + l.ThreesMade + l.FreeThrowsMade) * 100 / g);
      case 2: return rounded(l.Rebounds / g * 100);
      case 3: return rounded(l.Assists / g * 100);
      case 4: return rounded(l.Steals / g * 100);
      default: return rounded(l.Blocks / g * 100);
    }
  }
  switch (category) {
    case 6:
      if (l.FieldGoalsAttempted < 5 * n || l.FieldGoalsMade < (college ? 1.825 : 3.65) * n) return 0;
      return rounded(Percentage(l.FieldGoalsMade, l.FieldGoalsAttempted) * 1000);
    case 7:
      if (l.FreeThrowsAttempted < 3 * n || l.FreeThrowsMade < (college ? 0.76 : 1.52) * n) return 0;
      return rounded(Percentage(l.FreeThrowsMade, l.FreeThrowsAttempted) * 1000);
    case 8:
      if (l.ThreesAttempted < n || l.ThreesMade < (college ? 0.5 : 1.0) * n) return 0;
      return rounded(Percentage(l.ThreesMade, l.ThreesAttempted) * 1000);
    default: return 0;
  }
}

void InsertLeaderEntry(LeaderBoardRecord& r, int category) {
  for (int i = 1; i <= 10; ++i)
    for (int j = i; j <= 10; ++j) {
      const std::size_t a = LeaderBoardRecord::Index(category, i), b = LeaderBoardRecord::Index(category, j);
      if (r.Values[a] < r.Values[b]) {
        std::swap(r.Values[a], r.Values[b]);
        std::swap(r.Names[a], r.Names[b]);
        std::swap(r.Teams[a], r.Teams[b]);
        std::swap(r.PlayerIds[a], r.PlayerIds[b]);
      }
    }
}

std::vector<std::uint8_t> MergeLeaderCandidates(std::string_view planned, const std::vector<LeaderCandidate>& candidates) {
  // The stored forms of the names and abbreviations, to compare with the file's bytes. A text
  // the code page cannot hold matches no entry of the file but does match the entry written for
  // it earlier in this same merge (a decoded entry keeps the text as given): such a roster is
  // merged on the decoded record.
  std::vector<std::pair<std::string, std::string>> stored;
  stored.reserve(candidates.size());
  for (const LeaderCandidate& p : candidates) {
    std::optional<std::string> name = StoredForm(p.name), team = StoredForm(p.abbreviation);
    if (!name || !team) return MergeDecoded(planned, candidates);
    stored.emplace_back(std::move(*name), std::move(*team));
  }
  LeaderBytes r(planned);
  // A category sorted since its last change: sorting it again moves nothing.
  std::array<bool, 9> sorted{};
  for (std::size_t n = 0; n < candidates.size(); ++n) {
    const LeaderCandidate& p = candidates[n];
    const auto& [name, team] = stored[n];
    // An entry whose name starts with another letter is not his: most are told by that letter
    // alone (a name that starts with a blank is trimmed first).
    const char first = name.empty() ? ' ' : name.front();
    for (int c = 1; c <= 8; ++c) {
      // His own entry is rewritten in place, wherever it stands (the last of equal ones).
      int rank = -1;
      for (int k = 0; k <= 10; ++k) {
        const std::size_t i = LeaderBoardRecord::Index(c, k);
        const std::string_view field = r.Name(i);
        if (field[0] != first && field[0] != ' ') continue;
        if (TrimmedEquals(field, name) && TrimmedEquals(r.Team(i), team)) rank = k;
      }
      const std::int16_t value = p.values[static_cast<std::size_t>(c - 1)];
      const std::size_t last = LeaderBoardRecord::Index(c, 10);
      // A newcomer takes rank 10 only from an empty place or a smaller value.
      if (rank < 0 && (TrimView(r.Name(last)).empty() || value > r.Value(last))) rank = 10;
      if (rank >= 0) {
        r.Set(LeaderBoardRecord::Index(c, rank), name, team, value, p.playerId);
        sorted[static_cast<std::size_t>(c)] = false;
      }
      if (!sorted[static_cast<std::size_t>(c)]) SortCategory(r, c);
      sorted[static_cast<std::size_t>(c)] = true;
    }
  }
  return r.Take();
}

void UpdateLeaderBoards(Session& s, PostGameWork& work) {
  if (s.game.PlayoffGame) return;
  std::vector<LeaderCandidate> candidates;
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = SideTeam(s, side);
    const std::string abbreviation = Trim(team.Abbreviation);
    const int teamGames = team.Wins + team.Losses;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      const PlayerRecord& p = SidePlayer(s, side, slot);
      LeaderCandidate& c = candidates.emplace_back();
      c.name = Trim(p.ShortName);
      c.abbreviation = abbreviation;
      c.playerId = p.RecordNumber;
      for (int k = 1; k <= 8; ++k) c.values[static_cast<std::size_t>(k - 1)] = LeaderValue(p, k, teamGames);
    }
  }
  // Through the commit: a day's earlier games may have changed the lists in it already. Only
  // the bytes the game changed go into the commit.
  PlannedFileKept& kept = s.league.LeadersPlanned;
  const std::vector<std::uint8_t> now = MergeLeaderCandidates(PlannedThroughKept(work.commit, kLeaderBoardsFile, kept), candidates);
  WriteChangesKept(work.commit, kLeaderBoardsFile, kept, now);
}

}  // namespace zo
