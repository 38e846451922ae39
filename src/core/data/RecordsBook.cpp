/*
 * Moves the records book between its file bytes and the in-memory table, and tracks whether the
 * two still agree so that a repeated load can skip decoding. Loading reads the file, compares its
 * bytes with those the table remembers, decodes slot by slot when they differ, and then hands the
 * bytes to ReadFrom. Asking for an entry through the writable operator() marks it changed, and
 * WroteRecordPart clears that mark once its bytes are in the file. Saving encodes the entries into
 * 801 slots of 300 bytes each.
 */
#include "data/RecordsBook.h"
#include "data/RecordsBookBytes.h"

#include <sys/stat.h>

#include <algorithm>

#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

// A run of names for consecutive category numbers starting at `first`. The list only refers to its
// strings, so it is used up inside the function that spells it out.
struct NamedRange {
  int first;
  std::initializer_list<const char*> names;
};

// Built once on the first call and kept for the life of the program, so references and c_str
// pointers into it stay valid.
const std::array<std::string, kRecordCategories + 1>& CategoryNames() {
  static const auto table = [] {
    std::array<std::string, kRecordCategories + 1> t{};
    const NamedRange ranges[] = {
        {1,
         {"Minutes", "Field Goals Made", "Field Goal Attempts", "Free Throws Made", "Free Throw Attempts",
          "Three Pointers Made", "Three Point Attempts", "Rebounds", "Offensive Rebounds", "Assists", "Steals",
          "Blocked Shots", "Turnovers", "Personal Fouls", "Points", "Defensive Rebounds"}},
        {30,
         {"Inside Attempts", "Inside Shots Made", "Outside Attempts", "Outside Shots Made", "Drive Attempts",
          "Drive Shots Made", "Fastbreak Attempts", "Fastbreak Shots Made", "Off-Reb Attempts",
          "Off-Reb Shots Made"}},
        {61,
         {"Minutes on Road", "Field Goals Made on Road", "Field Goal Attempts on Road", "Free Throws Made on Road",
          "Free Throw Attempts on Road", "Three Pointers Made on Road", "Three Point Attempts on Road",
          "Rebounds on Road", "Offensive Rebounds on Road", "Defensive Rebounds on Road", "Assists on Road",
          "Steals on Road", "Blocked Shots on Road", "Turnovers on Road", "Personal Fouls on Road",
          "Points on Road"}},
        {81,
         {"Minutes at Home", "Field Goals Made at Home", "Field Goal Attempts at Home", "Free Throws Made at Home",
          "Free Throw Attempts at Home", "Three Pointers Made at Home", "Three Point Attempts at Home",
          "Rebounds at Home", "Offensive Rebounds at Home", "Defensive Rebounds at Home", "Assists at Home",
          "Steals at Home", "Blocked Shots at Home", "Turnovers at Home", "Personal Fouls at Home",
          "Points at Home"}},
        {120,
         {"Margin Of Victory", "Points By Quarter: 1", "Points By Quarter: 2", "Points By Quarter: 3",
          "Points By Quarter: 4", "Points By Quarter: 5", "Points By Quarter: 6", "Points By Quarter: 7"}},
        {131,
         {"Opp Points By Quarter: 1", "Opp Points By Quarter: 2", "Opp Points By Quarter: 3",
          "Opp Points By Quarter: 4", "Opp Points By Quarter: 5", "Opp Points By Quarter: 6",
          "Opp Points By Quarter: 7"}},
        {180,
         {"Points In A Quarter", "Rebounds In A Quarter", "Assists In A Quarter", "Steals In A Quarter",
          "Blocks In A Quarter", "Turnovers In A Quarter"}},
        {190,
         {"Points In A Half", "Rebounds In A Half", "Assists In A Half", "Steals In A Half", "Blocks In A Half",
          "Turnovers In A Half"}},
    };
    // Numbers follow from position: the range starting at 30 has ten names and fills 30..39,
    // leaving 40..60 empty. Inserting a name in the middle of a range renumbers those after it.
    for (const auto& r : ranges) {
      int n = r.first;
      for (const char* name : r.names) t[n++] = name;
    }
    return t;
  }();
  return table;
}

}  // namespace

std::optional<FileStamp> FileStampOf(const std::filesystem::path& path) {
  struct stat st {};
  // stat follows symbolic links, so the stamp describes the target file.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  FileStamp s;
  s.device = static_cast<std::uint64_t>(st.st_dev);
  s.inode = static_cast<std::uint64_t>(st.st_ino);
  s.size = static_cast<std::uint64_t>(st.st_size);
  s.modifiedSeconds = st.st_mtim.tv_sec;
  s.modifiedNanoseconds = st.st_mtim.tv_nsec;
  s.changedSeconds = st.st_ctim.tv_sec;
  s.changedNanoseconds = st.st_ctim.tv_nsec;
  return s;
}

// The caller may write through the reference at any later time, so the entry counts as changed
// from here on, even if it is only read. A reference kept past WroteRecordPart can alter the entry
// without being noticed.
RecordsBookRecord& RecordsBookTable::operator()(int category, int scope) {
  stamp_.reset();
  plannedMark_.reset();
  if (category < 0 || category > kRecordCategories || scope < 2 || scope > 3) {
    // Wiped on each such call, so whatever an earlier caller wrote here is lost.
    scratch_ = RecordsBookRecord{};
    return scratch_;
  }
  const std::size_t i = static_cast<std::size_t>(category) * 2 + static_cast<std::size_t>(scope - 2);
  // A new table has no marks yet; they are allocated on the first writable access.
  if (dirty_.size() != entries_.size()) dirty_.assign(entries_.size(), 0);
  // Counted once per entry however often it is handed out, which keeps `changed_` equal to the
  // number of marks.
  if (dirty_[i] == 0) {
    dirty_[i] = 1;
    ++changed_;
  }
  return entries_[i];
}

const RecordsBookRecord& RecordsBookTable::Empty() {
  static const RecordsBookRecord kEmpty{};
  return kEmpty;
}

// Emptying `source_` is enough to make Mirrors false, whatever the change marks say.
void RecordsBookTable::Clear() {
  for (auto& e : entries_) e = RecordsBookRecord{};
  source_.clear();
  stamp_.reset();
  plannedMark_.reset();
}

// Must follow the decode, because filling the entries through operator() marks them all as
// changed; this drops those marks.
void RecordsBookTable::ReadFrom(std::string_view bytes) {
  source_.assign(bytes);
  dirty_.assign(entries_.size(), 0);
  changed_ = 0;
  stamp_.reset();
  plannedMark_.reset();
}

// Inverts the record number: 7 is odd, so game scope, category (7 - 3) / 2 + 1 = 3, entry 3 * 2 +
// 1 = 7, with its slot at bytes 1800..2099.
void RecordsBookTable::WroteRecordPart(long long record, std::size_t offset, const std::uint8_t* bytes, std::size_t size) {
  stamp_.reset();
  plannedMark_.reset();
  if (record < 1 || record > RecordsBookRecordNumber(kRecordCategories, kGameScope)) return;
  const int scope = record % 2 == 0 ? kSeasonScope : kGameScope;
  const auto category = static_cast<std::size_t>((record - scope) / 2) + 1;
  const std::size_t i = category * 2 + static_cast<std::size_t>(scope - 2);
  const std::size_t at = static_cast<std::size_t>(record - 1) * kRecordsBookRecordLength + offset;
  const std::size_t slotEnd = static_cast<std::size_t>(record) * kRecordsBookRecordLength;
  // The remembered bytes are patched only if they contain the whole slot and the part stays inside
  // it. The offset is tested first so that the subtraction cannot wrap.
  if (slotEnd <= source_.size() && offset <= kRecordsBookRecordLength && size <= kRecordsBookRecordLength - offset)
    std::copy(bytes, bytes + size, source_.begin() + static_cast<std::ptrdiff_t>(at));
  else
    source_.clear();  // nothing to follow: the next read decodes
  if (i < dirty_.size() && dirty_[i] != 0) {
    dirty_[i] = 0;
    --changed_;
  }
}

const char* RecordCategoryName(int category) {
  if (category < 0 || category > kRecordCategories) return "";
  return CategoryNames()[static_cast<std::size_t>(category)].c_str();
}

const std::array<std::string, kRecordCategories + 1>& DefaultRecordCategoryNames() { return CategoryNames(); }

std::string AllTimeRecordsFolder() {
  std::string folder = DataRoot().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

void LoadRecords(League& league) {
  // The fallback is stored in the league, so later loads and saves use the same folder.
  if (league.RecordsFolder.empty()) league.RecordsFolder = league.LeagueFolder;
  // Records 2..801 hold categories 1..400, scopes 2 and 3; slot 1 carries nothing.
  const auto whole = static_cast<std::uint64_t>(RecordsBookRecordNumber(kRecordCategories, kGameScope)) * kRecordsBookRecordLength;
  RecordsFromBytes(league, ReadWholeFile(LeagueFolderFile(league.RecordsFolder, kRecordsBookFile), whole));
}

// Both ends are inclusive.
bool HasDefaultRecordCategoryNames(const std::array<std::string, kRecordCategories + 1>& names, int first, int last) {
  const auto& own = CategoryNames();
  for (auto c = static_cast<std::size_t>(std::max(first, 0)); c <= static_cast<std::size_t>(std::min(last, kRecordCategories)); ++c)
    if (names[c] != own[c]) return false;
  return true;
}

// Compared first: the names are nearly always the categories' own already, and comparing 400
// short texts costs less than copying them.
void SetRecordCategoryNames(League& league) {
  if (!HasDefaultRecordCategoryNames(league.RecordCategoryNames)) league.RecordCategoryNames = CategoryNames();
}

void RecordsFromBytes(League& league, std::string_view bytes) {
  // Done before the early return, so the names are set even when no decoding is needed.
  SetRecordCategoryNames(league);
  if (league.RecordsBook.Mirrors(bytes)) return;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  for (int c = 1; c <= kRecordCategories; ++c)
    for (int s = kSeasonScope; s <= kGameScope; ++s) {
      const std::size_t at = static_cast<std::size_t>(RecordsBookRecordNumber(c, s) - 1) * kRecordsBookRecordLength;
      RecordsBookRecord r;
      // A short file still fills every entry. With 750 bytes, record 3 starts at 600 and has 150
      // available; the fields beyond them read as zeros and blanks. A record starting past the end
      // gets 0 bytes, and its pointer is held at the end of the buffer.
      DecodeRecord(r, data + std::min(at, bytes.size()), at < bytes.size() ? std::min(kRecordsBookRecordLength, bytes.size() - at) : 0);
      league.RecordsBook(c, s) = std::move(r);
    }
  league.RecordsBook.ReadFrom(bytes);
}

namespace {

std::vector<std::uint8_t> EncodedRecordsBook(const std::vector<RecordsBookRecord>& records) {
  // Slot 1 is written as zeros: no reader gives it a meaning.
  auto bytes = EncodeRecords(records, kRecordsBookRecordLength);
  // Needed because even an empty record encodes its texts as blanks, not zeros. `records` must
  // hold at least one element.
  std::fill(bytes.begin(), bytes.begin() + static_cast<long>(kRecordsBookRecordLength), 0);
  return bytes;
}

}  // namespace

// The league is const, so the read-only operator() is used and no entry becomes marked as changed.
std::vector<std::uint8_t> RecordsBookBytes(const League& league) {
  std::vector<RecordsBookRecord> records(static_cast<std::size_t>(RecordsBookRecordNumber(400, 3)));
  for (int c = 1; c <= kRecordCategories; ++c)
    for (int s = kSeasonScope; s <= kGameScope; ++s)
      records[static_cast<std::size_t>(RecordsBookRecordNumber(c, s) - 1)] = league.RecordsBook(c, s);
  return EncodedRecordsBook(records);
}

// Same size as a full book, 801 * 300 = 240300 bytes.
std::vector<std::uint8_t> EmptyRecordsBookBytes() {
  return EncodedRecordsBook(std::vector<RecordsBookRecord>(static_cast<std::size_t>(RecordsBookRecordNumber(400, 3))));
}

// The table's remembered bytes and change marks stay as they were, so entries changed before the
// save still count as changed and the next load decodes the book again.
void SaveRecords(const League& league) {
  const std::string& folder = league.RecordsFolder.empty() ? league.LeagueFolder : league.RecordsFolder;
  SaveWholeFile(LeagueFolderFile(folder, kRecordsBookFile), RecordsBookBytes(league));
}

}  // namespace zo
