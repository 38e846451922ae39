#pragma once
// Where the program keeps its files, and the safe ways to name and save them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

namespace fs = std::filesystem;

// The data root: $ZO_DATA_DIR, else $XDG_DATA_HOME/tzsports-data/basketball,
// else ~/.local/share/tzsports-data/basketball. Read afresh on every call.
fs::path DataRoot();

// The writable program folder under the data root: the settings file, the era table,
// the phrase files and the word lists live here. Created and seeded from the shipped
// resources on first use (files already there are never overwritten).
fs::path ProgramFolder();

// The folder of the shipped default data (resources/).
fs::path ResourceFolder();

// Copies every shipped resource file that is missing into `dest`. Each copy is written under a
// temporary name and renamed into place, so a copy cut short is never taken for a whole file:
// the next run copies it again.
void SeedFromResources(const fs::path& dest);

// Finds `name` inside `folder` ignoring letter case; gives folder/name when no
// file of that name exists (so a missing file is created with the given spelling).
fs::path ResolveInFolder(const fs::path& folder, std::string_view name);

// Reduces a file name that comes from data or from a peer to a plain name inside its
// folder: the part after the last separator, with no "..", no control characters.
// Empty when nothing safe is left.
std::string PlainFileName(std::string_view name);

// The length of the control character that starts at text[i] (a C0 one or DEL: 1; a C1 one as
// UTF-8: 2), or 0 for any other. A name holding one shows as something else than it is: a zip
// entry with one is refused, and a file name made from data drops them.
std::size_t ControlCharacterAt(std::string_view text, std::size_t i);

// A path to `name` (reduced to a plain name) inside `folder`, looked up ignoring case.
// Empty when the name reduces to nothing.
fs::path SafePathInFolder(const fs::path& folder, std::string_view name);

// Whether saves flush what they write to the disk (fsync) before they count as done. On,
// unless the environment sets ZO_NO_FSYNC=1: the tests and benchmarks do, since a killed
// process loses nothing the kernel already holds; only a power cut needs the flush.
bool SyncToDisk();
// Flushes a file's bytes, or a folder's entries (a rename, a new or removed file), to the
// disk. Throws FileError when the disk refuses.
void SyncFile(const fs::path& file);
void SyncFolder(const fs::path& folder);

// One flush of what was written on a file system (syncfs): a pack of thousands of files
// written without flushes of their own is flushed at once, where a flush of each waits for the
// disk once a file. Made (its folder opened) before the writes it flushes, so their failures
// are told by `Flush`. Flushes nothing when SyncToDisk is off.
class FileSystemFlush {
 public:
  explicit FileSystemFlush(const fs::path& folder);  // a folder on that file system
  ~FileSystemFlush();
  FileSystemFlush(const FileSystemFlush&) = delete;
  FileSystemFlush& operator=(const FileSystemFlush&) = delete;
  // Throws FileError when the disk refuses.
  void Flush();

 private:
  fs::path folder_;
  int fd_ = -1;
};

// Writes a file of a folder being built, which nothing reads until it is moved into place after
// a FileSystemFlush of them all: no temporary name and no flush of its own. A link under the name
// is replaced, never written through. Throws FileError.
void WriteUnflushedFile(const fs::path& path, std::string_view bytes);

// The name a whole-file save writes first, beside the file it replaces.
inline constexpr std::string_view kTemporarySuffix = ".tmp~";
fs::path TemporaryPathFor(const fs::path& path);
// Removes the temporary files that a save killed half-way left in `folder` (never the files
// they were to replace). Returns how many it removed.
int RemoveStaleTemporaryFiles(const fs::path& folder);

// True when `path` names an existing file the user has marked read-only (no write permission
// for its owner): saves refuse to change it.
bool IsReadOnlyFile(const fs::path& path);

// Writes a whole file through a temporary file in the same folder and a rename, so the
// old file stays whole if the write fails: the temporary file is flushed to the disk before
// the rename and the folder after it (see SyncToDisk). A read-only file is refused, not
// replaced. Throws FileError on failure, with a message fit to show.
void SaveWholeFile(const fs::path& path, std::string_view bytes);
void SaveWholeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes);
// The same replacement with the file's bytes made a part at a time: `produce` hands each part,
// in order, to the `write` it is given, so a big table is never held encoded whole. An
// exception `produce` throws leaves the old file as it was and goes on to the caller.
using WholeFileWrite = std::function<void(std::string_view part)>;
void SaveWholeFileInParts(const fs::path& path, const std::function<void(const WholeFileWrite& write)>& produce);
// The same, but only when the file does not hold exactly `bytes` already: a load that finds
// nothing to repair leaves the file, and its times, as they were. True when it wrote.
bool SaveWholeFileIfChanged(const fs::path& path, std::string_view bytes);

// Writes a file over its old bytes, for a file the program makes anew again and again and that
// nothing is kept in (the report file, rewritten after every game): a new file renamed over the
// old one costs the system several times as much. A file that is missing, read-only, a link (of
// either kind) or not a plain file is saved as SaveWholeFile saves it. A refused
// write leaves the file empty and says so; a crash half-way can leave a report that reads wrong.
// Throws FileError.
void RewriteWholeFile(const fs::path& path, std::string_view bytes);

// Reads a whole file; empty when it is missing. Throws FileError when it exists but
// cannot be read.
std::string ReadWholeFile(const fs::path& path);
// The same, reading at most `maxBytes` (the most the file's table can hold), so a file
// bloated by damage is never read whole.
std::string ReadWholeFile(const fs::path& path, std::uint64_t maxBytes);

}  // namespace zo
