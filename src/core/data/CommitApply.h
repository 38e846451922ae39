#pragma once
// Applying a commit's writes to the files (a commit as it is made, or a journal a stop left).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CommitFiles.h"

namespace zo::commit_parts {

// Puts the file `from` in place of `to`, as a rename does; 0 or the error. Over an existing
// file the two are exchanged and the old one, now under `from`, removed: a plain rename over a
// file makes ext4 start writing the new file out at once on the caller's thread (its guard for
// programs that replace files without flushing them), which costs a game's update more than the
// rename itself; our own flush, or the kernel's writeback, writes it all the same. A reader of
// the old file keeps it whole either way. `mayExist` false (the commit found no file there)
// skips the exchange.
// `keepOld`: the old file stays under `from` as the spare of the next replacement (OpenSpare).
int PutInPlace(const char* from, const char* to, bool mayExist, bool keepOld = false);

// Applies the writes in their order, file by file; flushes each file and folder once.
// `verify` (a recovery) checks each staged file's bytes before renaming it; one that does not
// match is left out and named in `skipped`.
// `first` (when set) picks the files applied before all others; `firstDone` is called once they
// are. The order of files does not matter to a recovery: the journal holds every write.
// `applied` (when set, indexed by the ops' `file`) gets the stat of each file written in place
// as applying leaves it, where it was taken anyway. The files and folders are flushed together
// once all are written (CommitFlush.h), by `flush` when it is set (CommitOptions::flush).
void Apply(const fs::path& leagueFolder, const std::vector<ApplyOp>& ops, bool sync, FaultCounter& fault,
           bool verify = false, std::vector<std::string>* skipped = nullptr,
           const std::function<bool(std::string_view)>* first = nullptr, const std::function<void()>* firstDone = nullptr,
           std::vector<std::optional<struct stat>>* applied = nullptr,
           const std::function<int(int)>* flush = nullptr);

}  // namespace zo::commit_parts
