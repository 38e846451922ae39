/*
 * Turns a roster block's ratings into an editable text grid and writes the edited text back. Both
 * directions walk the same column table, whose member pointers pick the rating field and whose
 * form sets the conversion. The slot list ties grid rows to players, so saving needs the same
 * list, in the same order, that built the grid.
 */
#include "teams/RatingsGrid.h"

#include <algorithm>

#include "data/NumText.h"
#include "session/Session.h"

namespace zo {
namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Block 0 is refused along with sides past the last block.
bool UsableSlot(int side, int slot) {
  return side >= 1 && side < static_cast<int>(RosterBlocks::size()) && slot >= RosterBlock::kFirstSlot &&
         slot <= RosterBlock::kLastSlot;
}

}  // namespace

std::string RatingCellText(const RatingColumn& column, std::uint8_t stored) {
  if (stored == 0) return {};
  // Integer division: a stored 87 shows as 8.
  if (column.form == RatingForm::Tens) return CStr(static_cast<int>(stored) / 10);
  return CStr(static_cast<int>(stored));
}

std::optional<std::uint8_t> RatingCellValue(const RatingColumn& column, std::string_view text) {
  const double v = CellNumber(text);
  // Written as a negated range test so that a NaN would be refused too.
  if (!(v >= 0 && v <= column.highest)) return std::nullopt;
  long long stored = 0;
  switch (column.form) {
    // A typed 8 becomes 80, so a stored 87 shown as 8 is saved as 80.
    case RatingForm::Tens: stored = CInt(10 * v); break;
    case RatingForm::Plain: stored = CInt(v); break;
    // Halves go up: 45 gives 50 and 44 gives 40.
    case RatingForm::RoundedTens: stored = 10 * Int(v / 10 + 0.5); break;
  }
  return static_cast<std::uint8_t>(std::clamp<long long>(stored, 0, 255));
}

EditGrid RatingsGrid(const Session& s, int side, const std::vector<int>& slots) {
  EditGrid g;
  g.widths.assign(At(kRatingColumnCount + 1), kRatingColumnWidth);
  g.widths[0] = kRatingNameWidth;
  g.cells.assign(slots.size() + 1, std::vector<std::string>(g.widths.size()));
  for (int c = 1; c <= kRatingColumnCount; ++c) g.cells[0][At(c)] = kRatingColumns[c - 1].title;
  for (std::size_t r = 0; r < slots.size(); ++r) {
    // The row stays blank instead of being dropped, which keeps later rows lined up with their
    // slots.
    if (!UsableSlot(side, slots[r])) continue;
    const PlayerRecord& p = s.Rosters[At(side)][slots[r]];
    auto& row = g.cells[r + 1];
    row[0] = p.ShortName;
    for (int c = 1; c <= kRatingColumnCount; ++c) {
      const RatingColumn& column = kRatingColumns[c - 1];
      row[At(c)] = RatingCellText(column, p.*column.field);
    }
  }
  return g;
}

void SaveRatingsGrid(Session& s, int side, const std::vector<int>& slots, const EditGrid& grid) {
  // Row 0 is titles, hence r + 1; a grid with fewer rows than slots leaves the remaining players
  // unchanged.
  for (std::size_t r = 0; r < slots.size() && r + 1 < grid.cells.size(); ++r) {
    if (!UsableSlot(side, slots[r])) continue;
    PlayerRecord& p = s.Rosters[At(side)][slots[r]];
    const auto& row = grid.cells[r + 1];
    for (int c = 1; c <= kRatingColumnCount && At(c) < row.size(); ++c) {
      const RatingColumn& column = kRatingColumns[c - 1];
      if (const auto value = RatingCellValue(column, row[At(c)])) p.*column.field = *value;
    }
  }
}

}  // namespace zo
