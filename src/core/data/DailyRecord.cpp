/*
 * Keeps a fixed list of season dates in which 0 marks a free entry, so a removed date leaves a gap
 * for the next one added.
 */
#include "data/DailyRecord.h"

#include "data/NumText.h"

namespace zo {

// September (9) gives 1, December 4, January 5.
int SeasonMonthOf(int calendarMonth) { return calendarMonth > 8 ? calendarMonth - 8 : calendarMonth + 4; }

int SeasonDate(int calendarMonth, int day) { return SeasonMonthOf(calendarMonth) * 100 + day; }

void DailyRecord::SetUpIfNeeded() {
  if (InitMarker == kSetUp) return;
  InitMarker = kSetUp;
  ClearDates();
}

bool DailyRecord::AddDate(int date) {
  for (auto& entry : InactiveDates) {
    if (entry == 0) {
      entry = Saturate<std::int16_t>(date);
      return true;
    }
  }
  return false;
}

void DailyRecord::RemoveDate(int date) {
  // Runs through the whole list, since a date may be there twice.
  for (auto& entry : InactiveDates) {
    if (entry == date) entry = 0;
  }
}

bool DailyRecord::HasDate(int date) const {
  for (auto entry : InactiveDates) {
    if (entry == date) return true;
  }
  return false;
}

}  // namespace zo
