#pragma once
// The records book: for every record category the five best marks, once for season totals
// and once for single games. One book per league (in the league folder) and an all-time
// book in the data folder.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zo {

struct League;

inline constexpr std::size_t kRecordsBookRecordLength = 300;
inline constexpr const char* kRecordsBookFile = "ZORECORDS";
inline constexpr int kRecordCategories = 400;  // 1..200 player, 201..400 team categories
inline constexpr int kSeasonScope = 2;
inline constexpr int kGameScope = 3;

// The five best marks of one category in one scope, best first. 200 bytes on file.
struct RecordsBookRecord {
  std::array<std::int16_t, 5> Values{};
  std::array<std::string, 5> Holders{};    // player's or team's name
  std::array<std::string, 5> Teams{};      // holder's team abbreviation
  std::array<std::string, 5> Opponents{};  // opponent's abbreviation
  std::array<std::string, 5> Dates{};      // the game year as text

  template <class IO>
  void Fields(IO& io) {
    io("Values", Values);
    io.text("Holders", Holders, 20);
    io.text("Teams", Teams, 3);
    io.text("Opponents", Opponents, 3);
    io.text("Dates", Dates, 12);
  }
};

// What tells one state of a file from another without reading it: a change made after the stamp
// was taken gives another change time (the file systems here stamp a change made after a stat
// finer than their clock tick), a file renamed over it another inode.
struct FileStamp {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0, changedSeconds = 0, changedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
// Nothing for a missing file or one that is no regular file.
std::optional<FileStamp> FileStampOf(const std::filesystem::path& path);

// The book in memory: category 1..400, scope 2 (season) or 3 (single game).
//
// The table remembers the file bytes it was last read from, so a run of games that reads the
// same book again and again decodes it only when the bytes differ. Any entry handed out for
// writing counts as changed until the caller writes it back (`WroteRecord`): a table with a
// changed entry never passes for its bytes.
class RecordsBookTable {
 public:
  RecordsBookTable() : entries_(static_cast<std::size_t>(kRecordCategories + 1) * 2) {}
  // Out-of-range indexes give a scratch entry, never memory outside the table.
  RecordsBookRecord& operator()(int category, int scope);
  // Inline: the updates read the fifths of hundreds of entries a game.
  const RecordsBookRecord& operator()(int category, int scope) const {
    if (category < 0 || category > kRecordCategories || scope < 2 || scope > 3) [[unlikely]]
      return Empty();
    return entries_[static_cast<std::size_t>(category) * 2 + static_cast<std::size_t>(scope - 2)];
  }
  void Clear();

  // True when the table holds exactly what `bytes` decode to.
  bool Mirrors(std::string_view bytes) const { return changed_ == 0 && !source_.empty() && source_ == bytes; }
  // After a decode of the whole book from `bytes`.
  void ReadFrom(std::string_view bytes);
  // After the entry of file record `record` was encoded as `bytes` and written over the start of
  // its slot: the remembered bytes follow the file, and the entry no longer counts as changed.
  void WroteRecord(long long record, const std::vector<std::uint8_t>& bytes) {
    WroteRecordPart(record, 0, bytes.data(), bytes.size());
  }
  // The same where only `size` bytes at `offset` into the slot were written: the entry's other
  // bytes are already what its slot holds.
  void WroteRecordPart(long long record, std::size_t offset, const std::uint8_t* bytes, std::size_t size);

  // The bytes the table mirrors (see Mirrors), empty when none.
  std::string_view Source() const { return source_; }
  // Once the remembered bytes are on the disk (a commit of this program made): the file's stamp
  // then. Any later read or write of the table forgets it.
  void SetFileStamp(const FileStamp& stamp) {
    if (changed_ == 0 && !source_.empty()) stamp_ = stamp;
  }
  // True when the table holds what the file holds now, known without reading it: the file is as
  // it was when its stamp was taken and nothing of the table has changed since.
  bool MirrorsFile(const std::optional<FileStamp>& now) const {
    return now && stamp_ && *stamp_ == *now && changed_ == 0 && !source_.empty();
  }
  // Once the table's bytes are what a commit will leave in the file (its writes to it made, as
  // `LeagueCommit::WritesMarkOf` marks them): a later game of the same commit that finds the
  // same mark need not read the file through the commit. Any later read or write forgets it.
  void SetPlannedMark(std::pair<std::uint64_t, std::size_t> mark) {
    if (changed_ == 0 && !source_.empty()) plannedMark_ = mark;
  }
  bool MirrorsPlanned(std::pair<std::uint64_t, std::size_t> mark) const {
    return plannedMark_ && *plannedMark_ == mark && changed_ == 0 && !source_.empty();
  }

 private:
  static const RecordsBookRecord& Empty();
  std::vector<RecordsBookRecord> entries_;  // [category][scope - 2]; category 0 unused
  RecordsBookRecord scratch_;
  std::string source_;               // the bytes the entries were decoded from; empty: none
  std::vector<std::uint8_t> dirty_;  // per entry: handed out for writing since
  std::size_t changed_ = 0;          // entries marked in `dirty_`
  std::optional<FileStamp> stamp_;   // the file's, while it holds `source_`
  std::optional<std::pair<std::uint64_t, std::size_t>> plannedMark_;  // a commit's, likewise
};

// A file's bytes as a commit plans them, kept by the update step that reads and writes the
// file between the games that share the commit: they stand for the file while the commit's
// mark of its writes to it (`LeagueCommit::WritesMarkOf`) is `mark`. Once a game's own commit
// has put them on the disk, `stamp` is the file's stamp then: they stand for the file while a
// later commit that has not written it finds it with that stamp.
struct PlannedFileKept {
  std::string bytes;
  std::optional<std::pair<std::uint64_t, std::size_t>> mark;
  std::optional<FileStamp> stamp;
};

// File record of a category and scope: (c - 1) * 2 + s.
inline long long RecordsBookRecordNumber(int category, int scope) {
  return static_cast<long long>(category - 1) * 2 + scope;
}

// The name of a category (0..400), "" for an unused one.
const char* RecordCategoryName(int category);

// The folder of the all-time book (the data root), ending in '/'.
std::string AllTimeRecordsFolder();

// Reads ZORECORDS of `RecordsFolder` (the league folder when empty; the setting keeps it) into
// `RecordsBook` and sets `RecordCategoryNames`. Throws FileError when the file cannot be read.
void LoadRecords(League& league);

// Writes the whole book to ZORECORDS of `RecordsFolder` (the league folder when empty), 801
// slots, through a temporary file and a rename.
// Throws FileError on failure.
void SaveRecords(const League& league);

}  // namespace zo
