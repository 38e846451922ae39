#pragma once
// What the program read of a league while one of its files was damaged, kept so that nothing read
// then is ever saved over the files once they are whole again. A team read from a cut player file
// has its lost players' roster slots cleared in memory; one read from a shifted team file holds
// another record's bytes. When the file is put back from a copy, the tables in memory are read
// again from the files, and what the user changed since the damaged read is laid over what the
// files now hold: field by field (each element of an array on its own), a field the user left as
// it was read takes the file's value, one he changed keeps his. So a save held while the file was
// damaged and tried again after the put-back writes the league as the files hold it plus the
// user's change, and not the rosters read from the damaged file.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/GamePlanRecord.h"
#include "data/GamePlanTable.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/RosterBlock.h"
#include "data/Schedule.h"
#include "data/TeamRecord.h"

namespace zo {

struct League;

// The byte range of each field of a record as it is written, each element of an array and each
// text on its own (a record with a text of its own length has none).
class FieldRanges {
 public:
  using Range = std::pair<std::size_t, std::size_t>;  // start, length
  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const char*, T&) { Add(sizeof(T)); }
  template <class T, std::size_t N>
  void operator()(const char* name, std::array<T, N>& a) {
    for (auto& e : a) (*this)(name, e);
  }
  template <class R>
    requires HasFields<R, FieldRanges>
  void operator()(const char*, R& rec) { rec.Fields(*this); }
  void text(const char*, std::string&, std::size_t n) { Add(n); }
  template <std::size_t N>
  void text(const char* name, std::array<std::string, N>& a, std::size_t n) {
    for (auto& s : a) text(name, s, n);
  }
  template <std::size_t N, std::size_t M>
  void text(const char* name, std::array<std::array<std::string, M>, N>& a, std::size_t n) {
    for (auto& row : a) text(name, row, n);
  }
  void vartext(const char*, std::string&) { fixed_ = false; }
  void skip(const char*, std::size_t n) { pos_ += n; }

  const std::vector<Range>& Ranges() const { return ranges_; }
  bool Fixed() const { return fixed_; }

 private:
  void Add(std::size_t n) {
    ranges_.emplace_back(pos_, n);
    pos_ += n;
  }
  std::vector<Range> ranges_;
  std::size_t pos_ = 0;
  bool fixed_ = true;
};

template <class R>
const FieldRanges& FieldRangesOf() {
  static const FieldRanges ranges = [] {
    R r{};
    FieldRanges f;
    r.Fields(f);
    return f;
  }();
  return ranges;
}

// A roster block as a team load read it while a file was damaged, with the team's records the
// load read beside it.
struct DamagedBlockRead {
  int team = 0;
  RosterBlock block;
  TeamRecord teamRecord;
  GamePlanRecord plan;
};

struct DamagedRead {
  std::vector<TeamRecord> teams;      // the team table as last read
  GamePlanTable plans;                // the game plans as last read
  std::vector<PlayerRecord> players;  // the player database as last read (empty: not read)
  // The schedule as last read: its games 1..count, and its year.
  struct Schedule {
    std::vector<ScheduleGameRecord> games;
    int count = 0;
    int year = 0;
  };
  std::optional<Schedule> schedule;
  // Set while the tables hold what was read while a file was damaged; cleared once they are read
  // again. Shared with the league's held saves, which stay held while it is set.
  std::shared_ptr<std::atomic<bool>> stale = std::make_shared<std::atomic<bool>>(true);
};

// `mine` laid over `fresh`: each field (each element of an array, each text) that `mine` holds
// as `base` had it takes `fresh`'s value; the others keep `mine`'s.
template <class R>
R MergedRecord(const R& base, const R& mine, const R& fresh) {
  const std::vector<std::uint8_t> b = EncodeRecord(base), m = EncodeRecord(mine), f = EncodeRecord(fresh);
  if (m == b) return fresh;
  const FieldRanges& fields = FieldRangesOf<R>();
  if (!fields.Fixed() || b.size() != m.size() || f.size() != m.size()) return mine;
  std::vector<std::uint8_t> out = f;
  for (const auto& [start, length] : fields.Ranges())
    if (!std::equal(m.begin() + static_cast<std::ptrdiff_t>(start),
                    m.begin() + static_cast<std::ptrdiff_t>(start + length), b.begin() + static_cast<std::ptrdiff_t>(start)))
      std::copy_n(m.begin() + static_cast<std::ptrdiff_t>(start), length, out.begin() + static_cast<std::ptrdiff_t>(start));
  R merged = fresh;
  DecodeRecord(merged, out.data(), out.size());
  return merged;
}

// The same for a value kept beside the records (a flag, a form).
template <class T>
T MergedValue(const T& base, const T& mine, const T& fresh) {
  return mine == base ? fresh : mine;
}

// `mine` (a block whose team was read while a file was damaged, `read`) laid over `fresh` (the
// same team read again from the whole files), slot by slot.
void MergeBlock(const RosterBlock& base, const RosterBlock& mine, RosterBlock& fresh);

// Kept when the league's files are first found damaged: the tables as they were read.
void KeepDamagedRead(League& league);
// After a read of a table while the league holds a damaged read: that read is the one the user's
// changes are made on.
void NoteTeamTableRead(League& league);
void NoteGamePlansRead(League& league);
void NoteTeamRead(League& league, int team);
void NotePlayerDatabaseRead(League& league);
void NotePlayerRead(League& league, int recordNumber);
void NoteScheduleRead(League& league);

// Once the files are whole again: the team table, the game plans, the player database and the
// schedule read again from them, what the user changed since the damaged read laid over them, and the damaged
// read let go (the roster blocks read then are laid over at their team's next save). Throws what
// the reads throw, keeping the damaged read.
void ReadAgainAfterPutBack(League& league);

}  // namespace zo
