#pragma once
// The game dates on which one player is set inactive by the daily lineups (up to 100).
// Record k of `ZoDaily` belongs to the player whose `PlayerRecord.RecordNumber` is k.
#include <array>
#include <cstddef>
#include <cstdint>

namespace zo {

// A date as the league files store it: season month x 100 + day, the season month
// counting from September (1) to August (12). 15 September is 115, 2 January is 502.
int SeasonMonthOf(int calendarMonth);
int SeasonDate(int calendarMonth, int day);

struct DailyRecord {
  static constexpr std::size_t kFileLength = 500;  // the record's own bytes are 203
  static constexpr std::uint8_t kSetUp = 99;
  static constexpr std::size_t kDates = 100;

  std::uint8_t InitMarker = 0;  // 99 = set up; any other value: the dates are not valid yet
  std::int16_t Spare1 = 0;      // entry 0 of the date array, never used
  // [k-1]: entry k, a season date (see `SeasonDate`) or 0 for a free entry. Unsorted; a free
  // entry may sit between used ones and a date may appear twice.
  std::array<std::int16_t, kDates> InactiveDates{};

  // Sets the record up when its marker says it is not: marker 99, every entry free.
  void SetUpIfNeeded();
  // Writes the date into the first free entry; a full list drops it silently. Does not
  // look for the same date already on the list. Returns whether it was added.
  bool AddDate(int date);
  // Frees every entry that holds the date.
  void RemoveDate(int date);
  void ClearDates() { InactiveDates.fill(0); }
  bool HasDate(int date) const;

  template <class IO>
  void Fields(IO& io) {
    io("InitMarker", InitMarker);
    io("Spare1", Spare1);
    io("InactiveDates", InactiveDates);
  }
};

}  // namespace zo
