#pragma once
// A league file found damaged (emptied, cut, shifted, or of a length no writer gives it) is told
// and kept beside it as it was, as "<name>.damaged": the user can look at it or put it back.
// Every loader that finds damage keeps the file through this.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zo {

// The damaged-file copy's name: "ZOTEAMS" -> "ZOTEAMS.damaged".
inline constexpr std::string_view kDamagedSuffix = ".damaged";

// Copies `file` to "<name>.damaged" beside it. A copy already there (of an earlier damage) is
// left as it is, and this damage takes the next free name of "<name>.damaged-2" to
// "<name>.damaged-9"; a copy that holds the file as it stands (the same damage found again) is
// the one told, and none is made. No more is copied than a file of its kind can hold
// (MostBytesOfFile, data/FileLimits.h), and runs of zeros are left as holes, so a file swollen
// to gigabytes costs the disk no more than the format's largest file. The copy is made under a
// temporary name and never written through a link. Returns the clause that ends the message
// telling the damage: "the file as it was is kept as ZOTEAMS.damaged", "the first 1081500
// bytes of it, all a file of its kind holds, are kept as ZOTEAMS.damaged-2", when every name is
// taken "the file as it was is not kept: ZOTEAMS.damaged to ZOTEAMS.damaged-9 hold ...", or,
// when the copy failed, "the file as it was could not be kept (reason)".
std::string KeepDamagedFile(const std::filesystem::path& file);

// The length of a file of `recordLength`-byte slots as this program's writers leave it: whole
// slots, where the last may be only the record's own `ownLength` bytes (a record written alone
// at the end of its file). Anything else was cut part-way through a record, or had bytes put in.
struct RecordFileShape {
  bool exists = false;     // a regular file
  std::uint64_t bytes = 0;
  long long records = 0;   // a record cut part-way counted
  bool partWay = false;    // the length is not whole records
};
RecordFileShape RecordFileShapeOf(const std::filesystem::path& file, std::size_t recordLength, std::size_t ownLength);

}  // namespace zo
