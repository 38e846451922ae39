#include "data/RecordFile.h"

#include "data/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace zo {

void FieldReader::text(const char*, std::string& s, std::size_t n) {
  s.clear();
  if (pos_ + n <= avail_) {
    AppendCp1252AsUtf8(data_ + pos_, n, s);
  } else {
    std::size_t have = pos_ < avail_ ? avail_ - pos_ : 0;
    AppendCp1252AsUtf8(data_ + pos_, have, s);
    s.append(n - have, ' ');
  }
  pos_ += n;
}

void FieldReader::vartext(const char* name, std::string& s) {
  std::int16_t n = 0;
  (*this)(name, n);
  if (n < 0) n = 0;
  text(name, s, static_cast<std::size_t>(n));
}

void FieldWriter::text(const char*, const std::string& s, std::size_t n) {
  // Most texts are plain ASCII: they are copied and padded without a zero fill first.
  const std::size_t take = std::min(s.size(), n);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data());
  if (std::all_of(bytes, bytes + take, [](std::uint8_t c) { return c < 0x80; })) {
    out_.insert(out_.end(), bytes, bytes + take);
    out_.insert(out_.end(), n - take, static_cast<std::uint8_t>(' '));
    return;
  }
  std::size_t at = out_.size();
  out_.resize(at + n);
  WriteCp1252Fixed(s, out_.data() + at, n);
}

void FieldWriter::vartext(const char* name, const std::string& s) {
  std::string bytes = Utf8ToCp1252(s);
  if (bytes.size() > 32767) bytes.resize(32767);
  std::int16_t n = static_cast<std::int16_t>(bytes.size());
  (*this)(name, n);
  out_.insert(out_.end(), bytes.begin(), bytes.end());
}

long long RecordCount(std::uint64_t fileLength, std::size_t recordLength, double k) {
  if (recordLength == 0) return 0;
  return static_cast<long long>(std::floor(static_cast<double>(fileLength) / static_cast<double>(recordLength) + k));
}

RecordFile::RecordFile(const fs::path& path, std::size_t recordLength) : path_(path), length_(recordLength) {
  // A file the user marked read-only is only read, even where the system would let us write:
  // told by the open file's mode before its first write (most files are only read).
  file_ = std::fopen(path.c_str(), "r+b");
  // A missing file reads as empty and is made by the first write: merely reading a folder
  // that holds no league leaves no league files in it.
  if (!file_ && errno == ENOENT) return;
  if (!file_) {
    // A read-only file can still be read.
    file_ = std::fopen(path.c_str(), "rb");
    readOnly_ = file_ != nullptr;
  }
  if (!file_) throw FileError("Cannot open " + path.string() + ": " + std::strerror(errno));
}

RecordFile::~RecordFile() {
  if (file_) std::fclose(file_);
}

std::uint64_t RecordFile::Length() const {
  if (!file_) return 0;
  std::error_code ec;
  std::fflush(file_);
  auto n = fs::file_size(path_, ec);
  return ec ? 0 : n;
}

std::size_t RecordFile::ReadSlot(long long n, std::vector<std::uint8_t>& buf) { return ReadSlots(n, 1, buf); }

std::size_t RecordFile::ReadSlots(long long first, long long count, std::vector<std::uint8_t>& buf) {
  std::size_t total = static_cast<std::size_t>(count > 0 ? count : 0) * length_;
  // Only the bytes the file does not hold are zeroed: the others are read over (a team load reads
  // some thirty slots into one buffer).
  buf.resize(total);
  const auto none = [&buf] {
    std::fill(buf.begin(), buf.end(), 0);
    return std::size_t{0};
  };
  if (first < 1 || total == 0 || !file_) return none();
  const long long offset = (first - 1) * static_cast<long long>(length_);
  // Read at the offset, without a seek first: every write is flushed as it is made, so the
  // stream holds nothing the file does not.
  const int fd = ::fileno(file_);
  std::size_t got = 0;
  while (got < total) {
    const ssize_t n = ::pread(fd, buf.data() + got, total - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError("Cannot read " + path_.string());
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  std::fill(buf.begin() + static_cast<std::ptrdiff_t>(got), buf.end(), 0);
  return got;
}

void RecordFile::WriteSlot(long long n, const std::uint8_t* bytes, std::size_t size) {
  WriteSlots(n, bytes, size > length_ ? length_ : size);
}

void RecordFile::WriteSlots(long long n, const std::uint8_t* bytes, std::size_t size) {
  // The user's read-only mark, by the open file's mode (one look a write, which costs a few
  // system calls anyway, rather than one for every file opened only to be read).
  if (file_ && !readOnly_) {
    struct stat st {};
    readOnly_ = ::fstat(::fileno(file_), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
  }
  if (readOnly_) throw FileError(path_.string() + " is read-only, so it was not changed.");
  // Nor through a symbolic link (a folder copied with its links kept): it may lead anywhere.
  if (struct stat link {}; ::lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
    throw FileError(path_.string() + " is a symbolic link, and league files are not written through links (it may "
                                     "lead outside the folder), so it was not changed.");
  if (n < 1) throw FileError("Bad record number for " + path_.string());
  if (!file_) {
    file_ = std::fopen(path_.c_str(), "w+b");
    if (!file_) throw FileError("Cannot create " + path_.string() + ": " + std::strerror(errno));
  }
  long long offset = (n - 1) * static_cast<long long>(length_);
  std::uint64_t len = Length();
  if (static_cast<std::uint64_t>(offset) > len) {
    // Fill the gap up to the slot with zeros.
    std::fseek(file_, 0, SEEK_END);
    std::vector<std::uint8_t> zeros(static_cast<std::size_t>(offset - static_cast<long long>(len)), 0);
    if (std::fwrite(zeros.data(), 1, zeros.size(), file_) != zeros.size())
      throw FileError("Cannot write " + path_.string() + ": " + std::strerror(errno));
  }
  if (std::fseek(file_, offset, SEEK_SET) != 0 || std::fwrite(bytes, 1, size, file_) != size ||
      std::fflush(file_) != 0)
    throw FileError("Cannot write " + path_.string() + ": " + std::strerror(errno));
}

}  // namespace zo
