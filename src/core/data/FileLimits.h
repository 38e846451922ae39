#pragma once
// The most bytes a league file of each kind can hold. A longer file is damaged (or swollen on
// purpose: a sparse file of gigabytes costs its maker nothing): it is refused, with a message,
// before anything reads it whole or sizes a buffer by its length. Every whole-file read goes
// through this rule (ReadWholeFile, the planned bytes of a league commit, the journal's
// recovery), so one table serves every reader.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zo {

// The most bytes a file named `name` (its plain name; letter case does not count) can hold.
std::uint64_t MostBytesOfFile(std::string_view name);

// True for the files a league cannot be opened or played without (teams, game plans, players,
// daily records, rules, the schedule): no save removes one.
bool LeagueNeedsFile(std::string_view name);

// Which save of this program removes a file named `name` (a plain name of a league folder) and
// with what: saved games and their logs (a name holding ".HAL", ".HA2" or ".HA3") and films
// (".FLM") go alone; box files (".BOX") only with the results they belong to, which the same
// save empties (the league reset); nothing else is removed by any save. A save's journal that
// removes more is no journal of this program's and is refused.
enum class RemovedBy { NoSave, AnySave, ResultsEmptied };
RemovedBy SaveThatRemoves(std::string_view name);

// What the user reads about a file of `length` bytes, more than `most`.
std::string SwollenFileMessage(const std::filesystem::path& path, std::uint64_t length, std::uint64_t most);

// Throws FileError with SwollenFileMessage when `length` is more than a file at `path` can hold.
void CheckFileLength(const std::filesystem::path& path, std::uint64_t length);

}  // namespace zo
