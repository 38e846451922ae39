#pragma once
// The commit journal's format (see LeagueCommit.h): writing its pieces, reading it back whole,
// and what its first bytes say.
#include <sys/uio.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/CommitFiles.h"

namespace zo::commit_parts {

// Journal layout, little-endian:
//   header  "ZOJRNL03" | the journal's length u64 (header to the end of the mark)
//   entry   kind u8 | name length u16 | name | offset u64 | size u64 | size bytes
//           (a staged file, kind 4: offset 0, the bytes its length u64 | checksum u64 | the
//           staged file's plain name)
//   mark    "ZOCOMMIT" | entry count u64 | bytes before the mark u64 | checksum of them u64
// The file may go on past the journal's length: the journal file is kept between commits and
// written over in place, and a shorter journal leaves the end of a longer one behind it. A
// commit ends by turning the header into kHeaderFinished, one byte, which no crash can leave
// half made: a finished journal has nothing to apply.
// Versions 01 and 02 (left by older builds) have the 8-byte header alone and end at the file's
// end; 02 and 03 check their bytes with the four-lane checksum of the staged files, 01 with
// FNV-1a, byte by byte, ten times the work.
constexpr char kHeader[] = "ZOJRNL03";
constexpr char kHeaderFinished[] = "ZOJRNL0F";
constexpr char kHeader02[] = "ZOJRNL02";
constexpr char kHeaderFnv[] = "ZOJRNL01";
constexpr char kMark[] = "ZOCOMMIT";
constexpr std::size_t kMagicBytes = 8;
constexpr std::size_t kHeaderBytes = kMagicBytes + 8;  // of version 03
constexpr std::size_t kFinishedAt = 7;                  // the byte that finishes a journal
constexpr std::size_t kMarkBytes = kMagicBytes + 3 * 8;
// No commit of this program comes near this; a bigger file is no journal of ours.
constexpr std::uint64_t kMaxJournalBytes = 1ULL << 30;

// The checksum of a journal's bytes before its mark, by the journal's version.
std::uint64_t Checksum(const std::uint8_t* data, std::size_t size);

std::uint64_t JournalBytes(const std::vector<iovec>& pieces);
// Writes the pieces one after another from the file's start, the first `limit` bytes of them.
bool WritePiecesAt(int fd, std::vector<iovec> pieces, std::uint64_t limit);

// Reads a journal's entries; false when the journal is not whole (no mark, a wrong checksum,
// an entry that does not fit). What the entries name is checked by RefusalOf.
bool ParseJournal(std::string_view text, std::vector<ApplyOp>& ops);
// Why a whole journal left in `folder` is not to be applied (empty when it may be): a write to
// a file that is neither the league folder's own (in it or in a folder of its own below it, no
// link on the way) nor the all-time records book, or past what its file's kind can hold
// (data/FileLimits.h).
std::string RefusalOf(const fs::path& folder, const std::vector<ApplyOp>& ops);

void RemoveJournal(const fs::path& journal, FaultCounter& fault);

// What a journal file's first bytes say.
enum class JournalHead { Missing, Finished, Other };

// Opens the journal of `path` for reading (a regular file only: a link counts as none) and reads
// its header.
JournalHead ReadJournalHead(const fs::path& path, Fd& fd, struct stat& st);

}  // namespace zo::commit_parts

namespace zo {

struct LeagueCommit::Making {
  Making(std::filesystem::path journalPath, long long stopAfterWrites)
      : journal(std::move(journalPath)), fault(stopAfterWrites) {}
  std::filesystem::path journal;
  commit_parts::Fd journalFd;
  bool entryFlushed = false;  // the journal's name is on the disk already
  std::vector<iovec> pieces;
  std::uint8_t mark[commit_parts::kMarkBytes];
  commit_parts::FaultCounter fault;
  std::size_t staged = 0;  // staged files written
  // The folder could not be flushed with the staged files, before a journal written over a kept
  // one: the journal is not written then.
  bool folderUnflushed = false;
};

}  // namespace zo
