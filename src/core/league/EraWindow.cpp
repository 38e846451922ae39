/*
 * Formats era rows for display, stores typed boxes and settles the tables when the window closes.
 * StoreEraBox writes straight into the league's tables, so edits are live before anything is
 * saved. FinishEraWindow then reads the tables back from the file, which is what discards the
 * edits when the answer is No.
 */
#include "league/EraWindow.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "data/League.h"
#include "data/NumText.h"
#include "data/StatLine.h"

namespace zo {

namespace {

EraTable& FrameTable(League& league, int frame) { return frame == 0 ? league.ProEraTable : league.CollegeEraTable; }

std::string YearText(int year) { return CStr(year) + "-" + CStr(year + 1); }

// The stored value of a box and its display pattern.
float* BoxField(EraSeasonRecord& r, EraBox box) {
  switch (box) {
    case EraBox::Fga: return &r.Fga;
    case EraBox::Fgm: return &r.Fgm;
    case EraBox::ThreesAttempted: return &r.ThreesAttempted;
    case EraBox::ThreesMade: return &r.ThreesMade;
    case EraBox::Fta: return &r.Fta;
    case EraBox::Ftm: return &r.Ftm;
    case EraBox::Rebounds: return &r.Rebounds;
    case EraBox::OffensiveRebounds: return &r.OffensiveRebounds;
    case EraBox::Assists: return &r.Assists;
    case EraBox::Turnovers: return &r.Turnovers;
    case EraBox::Blocks: return &r.Blocks;
    case EraBox::Steals: return &r.Steals;
    case EraBox::PersonalFouls: return &r.PersonalFouls;
    case EraBox::Games: break;
  }
  // Games is an integer field, so it has no float to point to; callers must deal with that box
  // before they dereference the result.
  return nullptr;
}

// Made over attempts, both read from their shown texts.
std::string PercentageOfTexts(const std::string& made, const std::string& attempts) {
  // Working from the rounded texts keeps the percentage in line with the boxes: 8.004 of 16.004
  // shows as 8.00 of 16.00, and so gives .500.
  return PercentageText(Val(made), Val(attempts));
}

// Tests the upper limit only; StoreEraBox turns negative values away itself.
bool FitsFloat(double v) { return std::isfinite(v) && v <= std::numeric_limits<float>::max(); }

}  // namespace

std::string EraYearItem(int index) { return "   " + CStr(kEraListFirstYear + index); }

int EraOpeningYear(int editionYear) { return std::clamp(editionYear - 1, kEraListFirstYear, kEraListLastYear); }

EraFrameTexts EraFrameDisplay(const EraSeasonRecord& row) {
  EraFrameTexts t;
  // A copy, because BoxField hands out a pointer to a record it may change.
  EraSeasonRecord r = row;
  for (std::size_t i = 0; i < kEraBoxNames.size(); ++i) {
    const EraBox box = kEraBoxNames[i].box;
    if (box == EraBox::Games)
      t.boxes[i] = r.Games < 1 ? std::string() : CStr(static_cast<int>(r.Games));
    else
      t.boxes[i] = Format(*BoxField(r, box), box == EraBox::Fga ? "##0.00" : "#0.00");
  }
  // The boxes were filled by position in kEraBoxNames but are looked up here by enum value, so
  // both must keep the same order.
  auto text = [&](EraBox b) { return t.boxes[static_cast<std::size_t>(b)]; };
  t.percentages[0] = PercentageOfTexts(text(EraBox::Fgm), text(EraBox::Fga));
  t.percentages[1] = PercentageOfTexts(text(EraBox::ThreesMade), text(EraBox::ThreesAttempted));
  t.percentages[2] = PercentageOfTexts(text(EraBox::Ftm), text(EraBox::Fta));
  return t;
}

EraYearTexts EraYearDisplay(const League& league, int year) {
  // Clamped before use, so the row, label and list item agree: 1987 gives item 41, and 2060 is
  // shown as 2050.
  const int y = std::clamp(year, kEraListFirstYear, kEraListLastYear);
  EraYearTexts t;
  t.yearLabel = YearText(y);
  t.listIndex = y - kEraListFirstYear;
  t.frames[0] = EraFrameDisplay(league.ProEraTable.Season(y));
  t.frames[0].caption = "Pro: " + t.yearLabel;
  t.frames[1] = EraFrameDisplay(league.CollegeEraTable.Season(y));
  t.frames[1].caption = "College: " + t.yearLabel;
  return t;
}

EraStoreOutcome StoreEraBox(League& league, int frame, int year, EraBox box, std::string_view text) {
  if ((frame != 0 && frame != 1) || year < kEraListFirstYear || year > kEraListLastYear) return EraStoreOutcome::Ignored;
  const double v = Val(text);
  if (!FitsFloat(v)) return EraStoreOutcome::Ignored;
  EraSeasonRecord& row = FrameTable(league, frame).Season(year);
  if (box == EraBox::Games) {
    if (v < 0) return EraStoreOutcome::Ignored;
    const long long games = CInt(v);
    // Checked after rounding and before narrowing: 32767.4 is stored as 32767, while 32767.6
    // becomes 32768 and is ignored.
    if (games > std::numeric_limits<std::int16_t>::max()) return EraStoreOutcome::Ignored;
    row.Games = static_cast<std::int16_t>(games);
    return EraStoreOutcome::Stored;
  }
  if (box == EraBox::Rebounds) {
    if (v <= 0) return EraStoreOutcome::Ignored;
    row.Rebounds = static_cast<float>(v);
    // A total of 45 gives 14.85 + 0.5, cut to 15. This replaces any offensive figure typed
    // earlier, so the total must be entered first if both are typed.
    row.OffensiveRebounds = static_cast<float>(Int(v * 0.33 + 0.5));
    return EraStoreOutcome::Redisplay;
  }
  // Zero is accepted here, unlike for the rebound total.
  if (v < 0) return EraStoreOutcome::Ignored;
  *BoxField(row, box) = static_cast<float>(v);
  return EraStoreOutcome::Stored;
}

std::string FinishEraWindow(League& league, int editionYear, bool save) {
  std::string problem;
  if (save) {
    try {
      SaveEraData(league.ProEraTable, league.CollegeEraTable);
    } catch (const std::exception& e) {
      problem = std::string("The era file could not be saved: ") + e.what();
    }
  }
  // Runs even after a failed save, so that the tables do not keep edits the file lacks. The save's
  // problem takes precedence over one from reading.
  try {
    std::string loaded = LoadEraData(league.ProEraTable, league.CollegeEraTable, editionYear);
    if (problem.empty()) problem = std::move(loaded);
  } catch (const std::exception& e) {
    if (problem.empty()) problem = std::string("The era file could not be read: ") + e.what();
  }
  return problem;
}

}  // namespace zo
