#include "data/DamagedFile.h"

#include <system_error>

namespace zo {

namespace fs = std::filesystem;

std::string KeepDamagedFile(const fs::path& file) {
  fs::path kept = file;
  kept += std::string(kDamagedSuffix);
  std::error_code ec;
  if (!fs::exists(kept, ec) && !ec) fs::copy_file(file, kept, ec);
  if (ec) return "the file as it was could not be kept (" + ec.message() + ")";
  return "the file as it was is kept as " + kept.filename().string();
}

RecordFileShape RecordFileShapeOf(const fs::path& file, std::size_t recordLength, std::size_t ownLength) {
  RecordFileShape shape;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return shape;
  const std::uintmax_t bytes = fs::file_size(file, ec);
  if (ec) return shape;
  shape.exists = true;
  shape.bytes = bytes;
  shape.records = static_cast<long long>((bytes + recordLength - 1) / recordLength);
  const std::uint64_t tail = bytes % recordLength;
  shape.partWay = tail != 0 && tail != ownLength;
  return shape;
}

}  // namespace zo
