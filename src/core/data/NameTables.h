#pragma once
// Fixed name tables: the injury names by injury code and the display font list.
#include <array>
#include <string>

namespace zo {

inline constexpr int kInjuryCodeCount = 200;  // codes 0..199
inline constexpr int kFontNameCount = 15;

// The narration says an injury's name followed by " injury"; reports print it for a
// player whose `PlayerRecord.InjuryType` is the code. Codes without a name are empty.
const std::array<std::string, kInjuryCodeCount>& InjuryNames();
// Safe look-up: a code outside 0..199 has no name (empty text).
const std::string& InjuryName(int code);

const std::array<std::string, kFontNameCount>& FontNames();

// The month names in season order: 1 September .. 4 December, 5 January .. 12 August;
// index 0 is empty.
const std::array<std::string, 13>& SeasonMonthNames();

}  // namespace zo
