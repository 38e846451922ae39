#pragma once
// The program's one way to write and read zip files. Every entry is a plain file name (no
// folders inside the archive), so what one copy of the program packs another unpacks straight
// into one folder, and nothing from a zip can land outside the folder it is unpacked into.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zo {

namespace fs = std::filesystem;

// Collects the files of one archive and writes it whole. Entries are stored under their bare
// names; a name added again (letter case aside) is stored once, from its first addition. The
// archive is written under a temporary name beside the target and renamed over it only when
// complete, so a failed write leaves whatever was at the target before (nothing, for a new one).
class ZipWriter {
 public:
  explicit ZipWriter(fs::path target);

  // Adds a file on disk under its bare name (or under `entryName`, reduced to a plain name).
  // A file that is not there, or a name that reduces to nothing, is listed as missing. True
  // when the file is taken (also when its name was already taken: it is stored once).
  bool AddFile(const fs::path& file);
  bool AddFile(const fs::path& file, std::string_view entryName);
  // Adds bytes held in memory under `entryName` (reduced to a plain name).
  bool AddBytes(std::string_view entryName, std::string_view bytes);

  // The entry names taken so far, in the order added, and what could not be taken (the names
  // as given). A file removed between its addition and Write fails the write.
  const std::vector<std::string>& Added() const { return added_; }
  const std::vector<std::string>& Missing() const { return missing_; }

  // Called while the archive is written with how much of it is done (0 to 1); false stops it.
  using Progress = std::function<bool(double done)>;

  // Writes the archive. Throws FileError, saying why, when it cannot be written; the target is
  // then left as it was. An archive with no entry is still written (an empty zip). False when
  // `progress` stopped the write: the target is left as it was then too.
  bool Write(const Progress& progress = {});

 private:
  struct Item {
    std::string name;
    std::optional<fs::path> file;  // else `bytes` holds the entry
    std::string bytes;
  };
  // True when `name` (letter case aside) was added before; else it is taken now.
  bool Take(std::string_view name);

  fs::path target_;
  std::deque<Item> items_;  // stable: libzip keeps pointers into the bytes until the archive closes
  std::vector<std::string> added_;
  std::unordered_set<std::string> takenFolded_;  // added_, folded to lower case: a season's boxes are tens of thousands
  std::vector<std::string> missing_;
};

// The entries of one archive that a program folder may take: files under plain names. Folder
// entries, links, names with control characters or reducing to nothing, second entries of a
// name (letter case aside), entries larger than the bound and those past the bounds of a whole
// archive are left out and listed as refused, with the reason.
// The hidden folder an unpack into a folder stages its files in (ZipReader::ExtractAll).
inline constexpr const char* kPackStagingName = ".pack.install~";

class ZipReader {
 public:
  // 256 MB: pictures, sounds and league files are far smaller.
  static constexpr std::uint64_t kEntryLimit = 256ull * 1024 * 1024;
  // A whole archive: more files than any pack of pictures or sounds holds, and their bytes
  // together (a zip of a few KB can claim millions of entries or terabytes).
  static constexpr std::uint64_t kEntryCountLimit = 100000;
  static constexpr std::uint64_t kTotalLimit = 4ull * 1024 * 1024 * 1024;

  struct Entry {
    std::string name;  // the plain name it is extracted under
    std::uint64_t size = 0;
    std::uint64_t index = 0;  // libzip's index of the entry
  };
  struct Refusal {
    std::string name;  // the name as stored in the archive
    std::string reason;
  };

  explicit ZipReader(const fs::path& zipFile, std::uint64_t entryLimit = kEntryLimit,
                     std::uint64_t entryCountLimit = kEntryCountLimit, std::uint64_t totalLimit = kTotalLimit);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  // False when the file is missing or is no zip file (Error says which).
  bool IsOpen() const { return archive_ != nullptr; }
  const std::string& Error() const { return error_; }

  const std::vector<Entry>& Entries() const { return entries_; }
  const std::vector<Refusal>& Refused() const { return refused_; }

  // The entry of that plain name, letter case aside; null when there is none.
  const Entry* Find(std::string_view name) const;

  // The bytes of one entry; nullopt (and `why`) when it cannot be read or turns out larger
  // than the bound while it is read.
  std::optional<std::string> Read(const Entry& entry, std::string* why = nullptr);

  // Writes one entry into `folder` under its plain name, replacing a file of that name
  // (letter case aside). False, with `why`, when it cannot be read or written.
  bool ExtractTo(const Entry& entry, const fs::path& folder, std::string* why = nullptr);

  // The same into a folder being built (hidden, moved into place after one flush of it all:
  // FileSystemFlush): no temporary name and no flush of its own.
  bool StageTo(const Entry& entry, const fs::path& folder, std::string* why = nullptr);

  struct Extraction {
    std::vector<std::string> written;  // plain names, in archive order
    std::vector<Refusal> failed;       // refused entries and entries that could not be written
  };
  // Every entry into `folder`, replacing files of their names (letter case aside), through the
  // hidden folder kPackStagingName inside it: all written there, flushed at once, then each
  // moved into its place and the folder flushed once. A file that holds an entry's bytes already
  // is left as it is (and counts as written). A stop leaves each file old or new. The refused
  // entries are listed first in `failed`.
  Extraction ExtractAll(const fs::path& folder);

 private:
  class FolderNames;
  // An entry of ExtractAll on its way: staged, or in its place already.
  struct Placed {
    const Entry* entry;
    bool staged;
  };
  // ExtractAll's steps: the entries read and staged (or found in place), then moved into place
  // (true when any was).
  std::vector<Placed> StageAll(const fs::path& folder, const fs::path& staging, FolderNames& names, Extraction& out);
  bool MoveIntoPlace(const std::vector<Placed>& placed, const fs::path& folder, const fs::path& staging,
                     FolderNames& names, Extraction& out);

  bool WriteEntry(const Entry& entry, const fs::path& folder, std::string* why,
                  void (*write)(const fs::path&, std::string_view));

  void* archive_ = nullptr;  // zip_t*; kept opaque so the header needs no libzip
  std::uint64_t limit_;
  std::uint64_t totalLimit_;
  std::string error_;
  std::vector<Entry> entries_;
  std::vector<Refusal> refused_;
  std::unordered_map<std::string, std::size_t> byFoldedName_;  // into entries_
};

// The zip of one file under its bare name, written whole. Throws FileError.
void ZipOneFile(const std::string& zipPath, const std::string& entryName, std::string_view bytes);

}  // namespace zo
