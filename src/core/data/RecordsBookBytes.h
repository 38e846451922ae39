#pragma once
// The bytes of the whole records book file, for a caller that writes them in a league commit.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct League;

// `League::RecordsBook` as ZORECORDS holds it: 801 slots, slot 1 zeros.
std::vector<std::uint8_t> RecordsBookBytes(const League& league);
// A whole book without a mark, as a league's reset of its records leaves it: an emptied file is
// a damaged one (data/LeagueDamage.h).
std::vector<std::uint8_t> EmptyRecordsBookBytes();
// `League::RecordsBook` from the file's bytes, as `LoadRecords` reads it from the disk (short
// bytes read as empty records).
void RecordsFromBytes(League& league, std::string_view bytes);
// The category names `RecordsFromBytes` sets, for a book kept decoded.
void SetRecordCategoryNames(League& league);
// True when `names` are those names, of categories `first` to `last` (all of them by default).
bool HasDefaultRecordCategoryNames(const std::array<std::string, 401>& names, int first = 0, int last = 400);
// Those names, by category 0..400.
const std::array<std::string, 401>& DefaultRecordCategoryNames();

}  // namespace zo
