#include "season/Top40Update.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/Top40Performances.h"
#include "session/GameAccess.h"
#include "season/ListFileWrites.h"
#include "season/PostGameUpdate.h"
#include "data/ScheduleCalendar.h"
#include "season/BoxScoreLines.h"

namespace zo {

static_assert(kTop40OfferedCategories == kTop40Categories);

namespace {

constexpr std::size_t kNameWidth = 15;
constexpr std::size_t kTextWidth = 20;

float& ValueAt(Top40Record& r, int category, int rank) {
  return category == kTop40Categories ? r.ThreeAttemptValues[static_cast<std::size_t>(rank - 1)]
                                      : r.Values[Top40Record::Index(category, rank)];
}

void MoveDown(Top40Record& r, int category, int rank) {
  if (category == kTop40Categories) {
    const auto at = static_cast<std::size_t>(rank - 1), to = at + 1;
    r.ThreeAttemptValues[to] = r.ThreeAttemptValues[at];
    r.ThreeAttemptNames[to] = r.ThreeAttemptNames[at];
    r.ThreeAttemptTexts[to] = r.ThreeAttemptTexts[at];
    return;
  }
  const std::size_t at = Top40Record::Index(category, rank), to = Top40Record::Index(category, rank + 1);
  r.Values[to] = r.Values[at];
  r.PlayerNames[to] = r.PlayerNames[at];
  r.GameTexts[to] = r.GameTexts[at];
  r.BoxFiles[to] = r.BoxFiles[at];
}

// Record 1 of ZoTop40 as its bytes, its own or bytes it works on in place. A category's
// entries lie `stride` elements apart: 12 in the shared table, 1 in the three-point attempts'
// block.
class Top40Bytes {
 public:
  explicit Top40Bytes(std::string_view planned) : at_(&Layout()) {
    if (planned.size() >= at_->size && static_cast<std::uint8_t>(planned[0]) == kTop40FormatMark) {
      // A whole marked record: its bytes are what decoding and encoding it would give.
      own_.assign(planned.begin(), planned.begin() + static_cast<std::ptrdiff_t>(at_->size));
    } else {
      Top40Record r = Top40PerformancesFromBytes(planned);
      ClearTop40IfUnmarked(r);
      own_ = Top40PerformancesBytes(r);
    }
    bytes_ = own_.data();
  }
  // A whole marked record's bytes, changed where they lie.
  explicit Top40Bytes(std::uint8_t* record) : at_(&Layout()), bytes_(record) {}

  static std::size_t RecordSize() { return Layout().size; }

  float Value(int category, int rank) const {
    float v;
    std::memcpy(&v, bytes_ + ValueAt(category, rank), sizeof v);
    return v;
  }

  // `InsertTop40Entry` on the bytes.
  void Insert(int category, float value, const std::string& shortName, const std::string& gameText,
              const std::string& boxFile) {
    int rank = kTop40Ranks;
    for (int k = 1; k <= kTop40Ranks; ++k)
      if (value >= Value(category, k)) {
        rank = k;
        break;
      }
    int& first = firstChanged_[static_cast<std::size_t>(category)];
    if (first == 0 || rank < first) first = rank;
    const bool table = category != kTop40Categories;
    const std::size_t firstElement = Element(category, 1), stride = Element(category, 2) - firstElement;
    MoveDown<sizeof(float)>(table ? at_->values : at_->threeValues, firstElement, stride, rank);
    MoveDown<kNameWidth>(table ? at_->names : at_->threeNames, firstElement, stride, rank);
    MoveDown<kTextWidth>(table ? at_->texts : at_->threeTexts, firstElement, stride, rank);
    if (table) MoveDown<kTextWidth>(at_->boxes, firstElement, stride, rank);
    const std::size_t e = Element(category, rank);
    std::memcpy(bytes_ + ValueAt(category, rank), &value, sizeof value);
    Text(table ? at_->names : at_->threeNames, e, shortName, kNameWidth);
    Text(table ? at_->texts : at_->threeTexts, e, gameText, kTextWidth);
    if (table) Text(at_->boxes, e, boxFile, kTextWidth);
  }

  // The entries of `entering` (candidates' indexes, in the order offered, each value reaching
  // the category's 40th when the first was offered) into a category in order, greatest first:
  // what inserting them one after the other gives (each goes above the equal values, the newer
  // above the older), with each rank written once. The list is then the forty best of its
  // entries and these, sorted by value, the newer first among equals; one that inserting would
  // have refused had forty greater above it, so it is not among them either.
  void Merge(int category, const int* entering, std::size_t count, const std::vector<Top40Candidate>& candidates,
             const std::string& boxFile) {
    struct Entry {
      float value;
      int index;
    };
    std::array<Entry, kMergeCapacity> in;
    // Newest first, then by value (stable): the order they stand in on the list.
    for (std::size_t n = 0; n < count; ++n) {
      const int index = entering[count - 1 - n];
      in[n] = {candidates[static_cast<std::size_t>(index)].values[static_cast<std::size_t>(category - 1)], index};
    }
    std::stable_sort(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const Entry& a, const Entry& b) { return a.value > b.value; });
    // What each rank takes: an old rank (1..40) or a new entry (-1 - its place in `in`).
    std::array<int, kTop40Ranks + 1> from{};
    int first = 0;
    for (int k = 1, old = 1, n = 0; k <= kTop40Ranks; ++k) {
      if (static_cast<std::size_t>(n) < count && in[static_cast<std::size_t>(n)].value >= Value(category, old)) {
        from[static_cast<std::size_t>(k)] = -1 - n++;
        if (first == 0) first = k;
      } else {
        from[static_cast<std::size_t>(k)] = old++;
      }
    }
    if (first == 0) return;
    int& changed = firstChanged_[static_cast<std::size_t>(category)];
    if (changed == 0 || first < changed) changed = first;
    const bool table = category != kTop40Categories;
    // From the 40th up: an old entry only moves down, so it is read before its rank is written.
    for (int k = kTop40Ranks; k >= first; --k) {
      const int source = from[static_cast<std::size_t>(k)];
      const std::size_t to = Element(category, k);
      if (source > 0) {
        if (source == k) continue;
        const std::size_t at = Element(category, source);
        CopyElement<sizeof(float)>(table ? at_->values : at_->threeValues, at, to);
        CopyElement<kNameWidth>(table ? at_->names : at_->threeNames, at, to);
        CopyElement<kTextWidth>(table ? at_->texts : at_->threeTexts, at, to);
        if (table) CopyElement<kTextWidth>(at_->boxes, at, to);
        continue;
      }
      const Entry& e = in[static_cast<std::size_t>(-1 - source)];
      const Top40Candidate& p = candidates[static_cast<std::size_t>(e.index)];
      std::memcpy(bytes_ + ValueAt(category, k), &e.value, sizeof e.value);
      Text(table ? at_->names : at_->threeNames, to, p.shortName, kNameWidth);
      Text(table ? at_->texts : at_->threeTexts, to, p.gameText, kTextWidth);
      if (table) Text(at_->boxes, to, boxFile, kTextWidth);
    }
  }

  // True when the category's forty stand in order, greatest first (none is NaN).
  bool InOrder(int category) const {
    for (int k = 1; k < kTop40Ranks; ++k)
      if (!(Value(category, k) >= Value(category, k + 1))) return false;
    return true;
  }

  // The most entries `Merge` takes at once.
  static constexpr std::size_t kMergeCapacity = 64;

  // The stretches of every field that the inserts since this was made may have changed: in each
  // field, a category's elements from its first changed rank to the 40th.
  void AddChanged(ChangedStretches& out) const {
    for (int c = 1; c <= kTop40Categories; ++c) {
      const int first = firstChanged_[static_cast<std::size_t>(c)];
      if (first == 0) continue;
      const bool table = c != kTop40Categories;
      const std::size_t from = Element(c, first), to = Element(c, kTop40Ranks) + 1;
      const auto add = [&](std::size_t field, std::size_t width) {
        out.emplace_back(field + from * width, field + to * width);
      };
      add(table ? at_->values : at_->threeValues, sizeof(float));
      add(table ? at_->names : at_->threeNames, kNameWidth);
      add(table ? at_->texts : at_->threeTexts, kTextWidth);
      if (table) add(at_->boxes, kTextWidth);
    }
  }

  std::vector<std::uint8_t> Take() { return std::move(own_); }

 private:
  struct Offsets {
    std::size_t values, names, texts, boxes, threeValues, threeNames, threeTexts, size;
  };
  static const Offsets& Layout() {
    static const Offsets at = OffsetsOfRecord();
    return at;
  }
  static Offsets OffsetsOfRecord() {
    const FieldLayout layout = LayoutOf<Top40Record>();
    const auto at = [&](const char* name) { return static_cast<std::size_t>(layout.Offset(name)); };
    return {at("Values"),          at("PlayerNames"),       at("GameTexts"),         at("BoxFiles"),
            at("ThreeAttemptValues"), at("ThreeAttemptNames"), at("ThreeAttemptTexts"), layout.Size()};
  }
  // The element of (category, rank) in its own block.
  static std::size_t Element(int category, int rank) {
    return category == kTop40Categories ? static_cast<std::size_t>(rank - 1) : Top40Record::Index(category, rank);
  }
  std::size_t ValueAt(int category, int rank) const {
    return (category == kTop40Categories ? at_->threeValues : at_->values) + Element(category, rank) * sizeof(float);
  }
  // Ranks rank..39 of a field of `Width` bytes an element move down one: the element of rank k
  // goes to rank k + 1, the last first. The width is known when compiling, so each move is a few
  // moves of registers rather than a call: an entry at the top moves 39 elements of each field.
  template <std::size_t Width>
  void MoveDown(std::size_t field, std::size_t firstElement, std::size_t stride, int rank) {
    const std::size_t step = stride * Width;
    std::uint8_t* first = bytes_ + field + firstElement * Width;
    for (int k = kTop40Ranks - 1; k >= rank; --k) {
      std::uint8_t* from = first + static_cast<std::size_t>(k - 1) * step;
      std::memcpy(from + step, from, Width);
    }
  }
  template <std::size_t Width>
  void CopyElement(std::size_t field, std::size_t from, std::size_t to) {
    std::memcpy(bytes_ + field + to * Width, bytes_ + field + from * Width, Width);
  }
  void Text(std::size_t field, std::size_t element, const std::string& text, std::size_t width) {
    std::uint8_t* to = bytes_ + field + element * width;
    // Plain ASCII is one byte a character: its first bytes, padded, are what FixedText gives.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      const std::size_t n = std::min(text.size(), width);
      std::memcpy(to, text.data(), n);
      std::memset(to + n, ' ', width - n);
      return;
    }
    WriteCp1252Fixed(FixedText(text, width), to, width);
  }

  const Offsets* at_;
  std::vector<std::uint8_t> own_;
  std::uint8_t* bytes_;
  std::array<int, kTop40Categories + 1> firstChanged_{};  // per category: 0 for none
};

// Offers the candidates, one after the other, to every category. The categories are apart, so
// each takes all the candidates in turn. Two or more values that reach a list in order go in by
// one merge; a list out of order (its bytes as someone else left them) takes them one by one.
void Offer(Top40Bytes& r, const std::vector<Top40Candidate>& candidates, const std::string& boxFile) {
  std::array<int, Top40Bytes::kMergeCapacity> entering;
  for (int c = 1; c <= kTop40Categories; ++c) {
    const auto valueOf = [&](std::size_t n) { return candidates[n].values[static_cast<std::size_t>(c - 1)]; };
    // The 40th only rises as values go in: a value below it now never goes in.
    const float last = r.Value(c, kTop40Ranks);
    std::size_t count = 0;
    bool all = true;
    for (std::size_t n = 0; n < candidates.size(); ++n)
      if (valueOf(n) >= last) {
        if (count == entering.size()) {
          all = false;
          break;
        }
        entering[count++] = static_cast<int>(n);
      }
    if (count == 0) continue;
    if (all && count >= 2 && r.InOrder(c)) {
      r.Merge(c, entering.data(), count, candidates, boxFile);
      continue;
    }
    for (std::size_t n = all ? entering[0] : 0; n < candidates.size(); ++n) {
      const Top40Candidate& p = candidates[n];
      const float value = valueOf(n);
      if (value >= r.Value(c, kTop40Ranks)) r.Insert(c, value, p.shortName, p.gameText, boxFile);
    }
  }
}

}  // namespace

double Top40Value(const StatLine& l, int category) {
  const double points = l.Points();
  switch (category) {
    case 1: return points;
    case 2: return l.Rebounds;
    case 3: return l.Assists;
    case 4: return l.Steals;
    case 5: return l.Blocks;
    case 6:
      return BoxGameScore(l, 0.4);
    case 7: return l.FieldGoalsMade;
    case 8: return l.ThreesMade;
    case 9: return l.FreeThrowsMade;
    case 10: return l.Turnovers;
    case 11: return l.FieldGoalsAttempted;
    case 12: return l.FreeThrowsAttempted;
    default: return l.ThreesAttempted;
  }
}

std::string Top40GameText(const std::string& team, const std::string& opponent, int month, int day) {
  std::string m = CStr(month);
  if (m.size() < 2) m.insert(0, 2 - m.size(), ' ');
  return FixedText(team, 3) + " vs " + FixedText(opponent, 3) + " " + m + "/" + CStr(day);
}

int InsertTop40Entry(Top40Record& r, int category, float value, const std::string& shortName,
                     const std::string& gameText, const std::string& boxFile) {
  int rank = kTop40Ranks;
  for (int k = 1; k <= kTop40Ranks; ++k)
    if (value >= ValueAt(r, category, k)) {
      rank = k;
      break;
    }
  for (int k = kTop40Ranks - 1; k >= rank; --k) MoveDown(r, category, k);
  ValueAt(r, category, rank) = value;
  if (category == kTop40Categories) {
    const auto at = static_cast<std::size_t>(rank - 1);
    r.ThreeAttemptNames[at] = FixedText(shortName, 15);
    r.ThreeAttemptTexts[at] = FixedText(gameText, 20);
  } else {
    const std::size_t at = Top40Record::Index(category, rank);
    r.PlayerNames[at] = FixedText(shortName, 15);
    r.GameTexts[at] = FixedText(gameText, 20);
    r.BoxFiles[at] = FixedText(boxFile, 20);
  }
  return rank;
}

std::vector<std::uint8_t> OfferTop40Candidates(std::string_view planned, const std::vector<Top40Candidate>& candidates,
                                               const std::string& boxFile) {
  Top40Bytes r(planned);
  Offer(r, candidates, boxFile);
  return r.Take();
}

void UpdateTop40Performances(Session& s, PostGameWork& work) {
  const Game& g = s.game;
  const int month = CalendarMonthAtPosition(g.SeasonMonth);
  std::vector<Top40Candidate> candidates;
  // Both rosters at most: the candidates are not moved as they are added.
  candidates.reserve(2 * static_cast<std::size_t>(RosterBlock::kLastSlot - RosterBlock::kFirstSlot + 1));
  for (int side = 1; side <= 2; ++side) {
    const std::string text =
        Top40GameText(SideTeam(s, side).Abbreviation, SideTeam(s, OtherSide(side)).Abbreviation, month, g.GameDay);
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      const PlayerRecord& p = SidePlayer(s, side, slot);
      Top40Candidate& c = candidates.emplace_back();
      c.shortName = p.ShortName;
      c.gameText = text;
      for (int k = 1; k <= kTop40Categories; ++k)
        c.values[static_cast<std::size_t>(k - 1)] = static_cast<float>(Top40Value(p.Stats[2], k));
    }
  }
  OfferTop40CandidatesThroughKept(work.commit, s.league.Top40Planned, candidates, g.BoxFileName);
}

void OfferTop40CandidatesThroughKept(LeagueCommit& commit, PlannedFileKept& kept,
                                     const std::vector<Top40Candidate>& candidates, const std::string& boxFile) {
  // Through the commit: a day's earlier games may have changed the lists in it already.
  const std::string& planned = PlannedThroughKept(commit, kTop40File, kept);
  if (KeptRecordWritableInPlace(commit, kTop40File, kept, Top40Bytes::RecordSize(), kTop40FormatMark)) {
    // The lists change where the kept bytes hold them, and only the categories that took an
    // entry are written, from their first changed rank on.
    UnkeepForChange(kept);
    Top40Bytes r(reinterpret_cast<std::uint8_t*>(kept.bytes.data()));
    Offer(r, candidates, boxFile);
    ChangedStretches changed;
    r.AddChanged(changed);
    WriteStretchesKept(commit, kTop40File, kept, changed);
    return;
  }
  // Only the bytes the game changed go into the commit.
  WriteChangesKept(commit, kTop40File, kept, OfferTop40Candidates(planned, candidates, boxFile));
}

}  // namespace zo
