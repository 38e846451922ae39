#include "season/LeaderBoardsUpdate.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <utility>

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/LeaderBoards.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "session/GameAccess.h"
#include "season/ListFileWrites.h"
#include "season/PostGameUpdate.h"

namespace zo {

namespace {

constexpr std::size_t kNameWidth = 25;
constexpr std::size_t kTeamWidth = 3;

// Who an entry is, to find a candidate's own entries by: the first eight bytes of his trimmed
// name and the first three of his trimmed team, each padded with blanks. A field whose trimmed
// text equals a text holds that text from its first non-blank byte on, then only blanks, so the
// two have the same key; entries with the key of a candidate are then compared in full.
std::uint64_t EntryKey(std::string_view name, std::string_view team) {
  // Made for each of the 88 entries a game: a name of eight bytes or more is one load.
  std::uint64_t n;
  if (name.size() >= 8) {
    std::memcpy(&n, name.data(), 8);
  } else {
    char k[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    for (std::size_t i = 0; i < name.size(); ++i) k[i] = name[i];
    std::memcpy(&n, k, 8);
  }
  char k[4] = {' ', ' ', ' ', ' '};
  for (std::size_t i = 0; i < std::min<std::size_t>(team.size(), 3); ++i) k[i] = team[i];
  std::uint32_t t4;
  std::memcpy(&t4, k, 4);
  const std::uint64_t t = t4;
  return n ^ (t * 0x9E3779B97F4A7C15ULL);
}

// The key of an entry from its fields as stored, without trimming their ends.
std::uint64_t FieldKey(std::string_view name, std::string_view team) {
  const std::size_t n = name[0] != ' ' ? 0 : FirstNonBlank(name, 0);
  std::size_t t = 0;
  while (t < team.size() && team[t] == ' ') ++t;
  return EntryKey(name.substr(n), team.substr(t));
}

// Record 1 of ZoLeaders as its bytes, its own or bytes it works on in place: where each field
// of an element lies, which fields of which elements it changed, and the keys of the entries of
// categories 1..8.
class LeaderBytes {
 public:
  explicit LeaderBytes(std::string_view planned) : at_(&Layout()) {
    if (planned.size() >= at_->size && static_cast<std::uint8_t>(planned[0]) == kLeaderBoardsFormatMark) {
      // A whole marked record: its bytes are what decoding and encoding it would give.
      own_.assign(planned.begin(), planned.begin() + static_cast<std::ptrdiff_t>(at_->size));
    } else {
      LeaderBoardRecord r = LeaderBoardsFromBytes(planned);
      ClearLeaderBoardsIfUnmarked(r);
      own_ = LeaderBoardsBytes(r);
    }
    bytes_ = own_.data();
    KeyAll();
  }
  // A whole marked record's bytes, changed where they lie.
  explicit LeaderBytes(std::uint8_t* record) : at_(&Layout()), bytes_(record) { KeyAll(); }

  static std::size_t RecordSize() { return Layout().size; }

  std::string_view Name(std::size_t i) const { return View(at_->names + i * kNameWidth, kNameWidth); }
  std::string_view Team(std::size_t i) const { return View(at_->teams + i * kTeamWidth, kTeamWidth); }
  std::int16_t Value(std::size_t i) const { return Int16(at_->values + 2 * i); }
  // The key of (category 1..8, rank 0..10).
  std::uint64_t Key(int category, int rank) const { return keys_[KeyAt(category, rank)]; }
  // Bit k set where rank k (0..10) of the category has `key`.
  std::uint32_t RanksWithKey(int category, std::uint64_t key) const {
    const std::uint64_t* keys = keys_.data() + KeyAt(category, 0);
    std::uint32_t ranks = 0;
    for (int k = 0; k < kLeaderRanks; ++k) ranks |= static_cast<std::uint32_t>(keys[k] == key) << k;
    return ranks;
  }

  // A candidate's name and team as the fields hold them: a text in its stored form
  // (`StoredForm`) is one byte a character, so the field takes its first bytes, padded with
  // blanks. Made once a candidate, not once for each of his eight categories.
  struct Padded {
    Padded(std::string_view storedName, std::string_view storedTeam) {
      Pad(name, storedName);
      Pad(team, storedTeam);
    }
    template <std::size_t N>
    static void Pad(std::array<std::uint8_t, N>& to, std::string_view text) {
      const std::size_t n = std::min(text.size(), N);
      std::memcpy(to.data(), text.data(), n);
      std::memset(to.data() + n, ' ', N - n);
    }
    std::array<std::uint8_t, kNameWidth> name;
    std::array<std::uint8_t, kTeamWidth> team;
  };
  // True when element i holds exactly these texts.
  bool Holds(std::size_t i, const Padded& p) const {
    return std::memcmp(bytes_ + at_->names + i * kNameWidth, p.name.data(), kNameWidth) == 0 &&
           std::memcmp(bytes_ + at_->teams + i * kTeamWidth, p.team.data(), kTeamWidth) == 0;
  }

  // The padded texts, the value and the id into element i. True when a byte of it changed.
  bool Set(std::size_t i, const Padded& p, std::int16_t value, std::int16_t id) {
    const bool texts = SetText(kNames, at_->names + i * kNameWidth, i, p.name) |
                       SetText(kTeams, at_->teams + i * kTeamWidth, i, p.team);
    const bool numbers = SetInt16(kValues, at_->values + 2 * i, i, value) | SetInt16(kIds, at_->ids + 2 * i, i, id);
    // The key follows the texts only.
    if (texts)
      keys_[KeyAt(static_cast<int>(i % kLeaderCategories), static_cast<int>(i / kLeaderCategories))] =
          FieldKey(Name(i), Team(i));
    return texts || numbers;
  }

  // Ranks 1..10 of a category: rank k takes the entry that stood at rank from[k].
  void Arrange(int category, const std::array<int, 11>& from) {
    const std::array<std::pair<std::size_t, std::size_t>, 4> fields = {
        {{at_->names, kNameWidth}, {at_->teams, kTeamWidth}, {at_->values, 2}, {at_->ids, 2}}};
    constexpr std::size_t kEntry = kNameWidth + kTeamWidth + 2 + 2;
    std::array<std::uint8_t, 10 * kEntry> before;
    std::array<std::uint64_t, 11> keys{};
    // Only the entries that move are copied out first.
    for (int k = 1; k <= 10; ++k) {
      if (from[static_cast<std::size_t>(k)] == k) continue;
      const int source = from[static_cast<std::size_t>(k)];
      std::uint8_t* to = before.data() + static_cast<std::size_t>(source - 1) * kEntry;
      const std::size_t e = LeaderBoardRecord::Index(category, source);
      for (const auto& [field, width] : fields) to = std::copy_n(bytes_ + field + e * width, width, to);
      keys[static_cast<std::size_t>(source)] = keys_[KeyAt(category, source)];
    }
    for (int k = 1; k <= 10; ++k) {
      const int source = from[static_cast<std::size_t>(k)];
      if (source == k) continue;
      const std::uint8_t* at = before.data() + static_cast<std::size_t>(source - 1) * kEntry;
      const std::size_t e = LeaderBoardRecord::Index(category, k);
      for (std::size_t f = 0; f < fields.size(); ++f) {
        const auto& [field, width] = fields[f];
        std::uint8_t* to = bytes_ + field + e * width;
        if (std::memcmp(to, at, width) != 0) {
          std::memcpy(to, at, width);
          changed_[e] |= static_cast<std::uint8_t>(1u << f);
        }
        at += width;
      }
      keys_[KeyAt(category, k)] = keys[static_cast<std::size_t>(source)];
    }
  }

  // The stretches of the fields this changed, one for each changed field of an entry.
  void AddChanged(ChangedStretches& out) const {
    const std::array<std::pair<std::size_t, std::size_t>, 4> fields = {
        {{at_->names, kNameWidth}, {at_->teams, kTeamWidth}, {at_->values, 2}, {at_->ids, 2}}};
    // Field by field, each in the order of its elements: the stretches come sorted.
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const auto& [field, width] = fields[f];
      // Only categories 1..8 of ranks 0..10 are ever changed.
      for (int k = 0; k <= 10; ++k)
        for (int c = 1; c <= 8; ++c) {
          const std::size_t e = LeaderBoardRecord::Index(c, k);
          if (changed_[e] & (1u << f)) out.emplace_back(field + e * width, field + (e + 1) * width);
        }
    }
  }

  std::vector<std::uint8_t> Take() { return std::move(own_); }

 private:
  enum Field { kNames, kTeams, kValues, kIds };
  struct Offsets {
    std::size_t names, teams, values, ids, size;
  };
  static const Offsets& Layout() {
    static const Offsets at = OffsetsOfRecord();
    return at;
  }
  static Offsets OffsetsOfRecord() {
    const FieldLayout layout = LayoutOf<LeaderBoardRecord>();
    const auto at = [&](const char* name) { return static_cast<std::size_t>(layout.Offset(name)); };
    return {at("Names"), at("Teams"), at("Values"), at("PlayerIds"), layout.Size()};
  }
  void KeyAll() {
    for (int c = 1; c <= 8; ++c)
      for (int k = 0; k <= 10; ++k) {
        const std::size_t i = LeaderBoardRecord::Index(c, k);
        keys_[KeyAt(c, k)] = FieldKey(Name(i), Team(i));
      }
  }
  std::string_view View(std::size_t at, std::size_t n) const { return {reinterpret_cast<const char*>(bytes_ + at), n}; }
  std::int16_t Int16(std::size_t at) const { return static_cast<std::int16_t>(bytes_[at] | (bytes_[at + 1] << 8)); }
  template <std::size_t N>
  bool SetText(Field f, std::size_t at, std::size_t element, const std::array<std::uint8_t, N>& text) {
    if (std::memcmp(bytes_ + at, text.data(), N) == 0) return false;
    std::memcpy(bytes_ + at, text.data(), N);
    changed_[element] |= static_cast<std::uint8_t>(1u << f);
    return true;
  }
  bool SetInt16(Field f, std::size_t at, std::size_t element, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    const auto lo = static_cast<std::uint8_t>(u & 0xFF), hi = static_cast<std::uint8_t>(u >> 8);
    if (bytes_[at] == lo && bytes_[at + 1] == hi) return false;
    bytes_[at] = lo;
    bytes_[at + 1] = hi;
    changed_[element] |= static_cast<std::uint8_t>(1u << f);
    return true;
  }
  const Offsets* at_;
  std::vector<std::uint8_t> own_;
  std::uint8_t* bytes_;
  static std::size_t KeyAt(int category, int rank) {
    return static_cast<std::size_t>((category - 1) * kLeaderRanks + rank);
  }
  std::array<std::uint64_t, 8 * kLeaderRanks> keys_{};  // categories 1..8, ranks 0..10
  std::array<std::uint8_t, kLeaderElements> changed_{};  // per element: a bit per changed field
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

// The stored forms of the candidates' names and abbreviations, to compare with the file's
// bytes; false when a text the code page cannot hold is among them. Such a text matches no entry
// of the file but does match the entry written for it earlier in this same merge (a decoded
// entry keeps the text as given): such a roster is merged on the decoded record.
bool StoredForms(const std::vector<LeaderCandidate>& candidates, std::vector<std::pair<std::string, std::string>>& stored) {
  stored.clear();
  stored.reserve(candidates.size());
  for (const LeaderCandidate& p : candidates) {
    std::optional<std::string> name = StoredForm(p.name), team = StoredForm(p.abbreviation);
    if (!name || !team) return false;
    stored.emplace_back(std::move(*name), std::move(*team));
  }
  return true;
}

// An empty place: a name of blanks only (most names are told by their first byte).
bool Blank(std::string_view field) { return field.empty() || (field[0] == ' ' && FirstNonBlank(field, 0) == field.size()); }

// A text with a blank at either end equals no trimmed field.
bool BlankAtAnEnd(std::string_view text) { return !text.empty() && (text.front() == ' ' || text.back() == ' '); }

// The merge on the bytes, with the candidates' texts in their stored forms.
void MergeStored(LeaderBytes& r, const std::vector<LeaderCandidate>& candidates,
                 const std::vector<std::pair<std::string, std::string>>& stored) {
  // A category known to be in order: sorting it again moves nothing.
  std::array<bool, 9> sorted{};
  for (std::size_t n = 0; n < candidates.size(); ++n) {
    const LeaderCandidate& p = candidates[n];
    const auto& [name, team] = stored[n];
    // Only entries with his key can be his; with a blank at an end of his texts, none is.
    const bool findable = !BlankAtAnEnd(name) && !BlankAtAnEnd(team);
    const std::uint64_t key = EntryKey(name, team);
    const LeaderBytes::Padded padded(name, team);
    // Texts that fit their fields: a field holding them padded is his (an entry this merge wrote
    // for him holds exactly that). A longer text is cut when written, so it matches no field.
    const bool fits = name.size() <= kNameWidth && team.size() <= kTeamWidth;
    for (int c = 1; c <= 8; ++c) {
      // His own entry is rewritten in place, wherever it stands (the last of equal ones).
      // The ranks with his key, all at once, then those compared in full from rank 10 up.
      int rank = -1;
      for (std::uint32_t ranks = findable ? r.RanksWithKey(c, key) : 0; ranks != 0 && rank < 0;) {
        const int k = std::bit_width(ranks) - 1;
        ranks &= ~(1u << k);
        const std::size_t i = LeaderBoardRecord::Index(c, k);
        if ((fits && r.Holds(i, padded)) || (TrimmedEquals(r.Name(i), name) && TrimmedEquals(r.Team(i), team))) rank = k;
      }
      const std::int16_t value = p.values[static_cast<std::size_t>(c - 1)];
      const std::size_t last = LeaderBoardRecord::Index(c, 10);
      // A newcomer takes rank 10 only from an empty place or a smaller value.
      if (rank < 0 && (value > r.Value(last) || Blank(r.Name(last)))) rank = 10;
      // A category in order stays so where the entry set is unchanged, or is still between its
      // neighbours (rank 0 is not sorted): sorting it would move nothing.
      bool& inOrder = sorted[static_cast<std::size_t>(c)];
      if (rank >= 0 && r.Set(LeaderBoardRecord::Index(c, rank), padded, value, p.playerId) && inOrder && rank >= 1)
        inOrder = (rank == 1 || r.Value(LeaderBoardRecord::Index(c, rank - 1)) >= value) &&
                  (rank == 10 || value >= r.Value(LeaderBoardRecord::Index(c, rank + 1)));
      if (!inOrder) SortCategory(r, c);
      inOrder = true;
    }
  }
}

}  // namespace

std::int16_t LeaderValue(const PlayerRecord& p, int category, int teamGames) {
  const StatLine& l = p.Stats[1];
  const double g = l.Games == 0 ? 1.0 : l.Games;
  const double n = teamGames;
  // Asked only by the percentages' categories (three of the eight each candidate is valued in).
  const auto college = [&p] { return TrimView(p.PlayerType) == "C"; };
  const auto rounded = [](double v) { return Saturate<std::int16_t>(CInt(v)); };
  if (category >= 1 && category <= 5) {
    if (l.Games < 0.7 * n) return -99;
    switch (category) {
      case 1: return rounded(l.Points() * 100 / g);
      case 2: return rounded(l.Rebounds / g * 100);
      case 3: return rounded(l.Assists / g * 100);
      case 4: return rounded(l.Steals / g * 100);
      default: return rounded(l.Blocks / g * 100);
    }
  }
  switch (category) {
    case 6:
      if (l.FieldGoalsAttempted < 5 * n || l.FieldGoalsMade < (college() ? 1.825 : 3.65) * n) return 0;
      return rounded(Percentage(l.FieldGoalsMade, l.FieldGoalsAttempted) * 1000);
    case 7:
      if (l.FreeThrowsAttempted < 3 * n || l.FreeThrowsMade < (college() ? 0.76 : 1.52) * n) return 0;
      return rounded(Percentage(l.FreeThrowsMade, l.FreeThrowsAttempted) * 1000);
    case 8:
      if (l.ThreesAttempted < n || l.ThreesMade < (college() ? 0.5 : 1.0) * n) return 0;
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
  std::vector<std::pair<std::string, std::string>> stored;
  if (!StoredForms(candidates, stored)) return MergeDecoded(planned, candidates);
  LeaderBytes r(planned);
  MergeStored(r, candidates, stored);
  return r.Take();
}

void MergeLeaderCandidatesThroughKept(LeagueCommit& commit, PlannedFileKept& kept,
                                      const std::vector<LeaderCandidate>& candidates) {
  // Through the commit: a day's earlier games may have changed the lists in it already.
  const std::string& planned = PlannedThroughKept(commit, kLeaderBoardsFile, kept);
  std::vector<std::pair<std::string, std::string>> stored;
  if (StoredForms(candidates, stored) &&
      KeptRecordWritableInPlace(commit, kLeaderBoardsFile, kept, LeaderBytes::RecordSize(), kLeaderBoardsFormatMark)) {
    // The lists change where the kept bytes hold them, and only the fields of entries that
    // changed are written.
    UnkeepForChange(kept);
    LeaderBytes r(reinterpret_cast<std::uint8_t*>(kept.bytes.data()));
    MergeStored(r, candidates, stored);
    ChangedStretches changed;
    r.AddChanged(changed);
    WriteStretchesKept(commit, kLeaderBoardsFile, kept, changed);
    return;
  }
  // Only the bytes the game changed go into the commit.
  WriteChangesKept(commit, kLeaderBoardsFile, kept, MergeLeaderCandidates(planned, candidates));
}

void UpdateLeaderBoards(Session& s, PostGameWork& work) {
  if (s.game.PlayoffGame) return;
  std::vector<LeaderCandidate> candidates;
  // Both rosters at most: the candidates are not moved as they are added.
  candidates.reserve(2 * static_cast<std::size_t>(RosterBlock::kLastSlot - RosterBlock::kFirstSlot + 1));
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
  MergeLeaderCandidatesThroughKept(work.commit, s.league.LeadersPlanned, candidates);
}

}  // namespace zo
