#pragma once
// The league's game plans by team number, sized like the team table. A plan is 11 KB, so each
// entry is made when it is first written and reads as a blank plan until then: the copies of the
// league a season run plays its games on hold only the plans their games load (all 1,000 are
// 11 MB a copy). An entry once made stays where it is until the table lets it go.
#include <cstddef>
#include <memory>
#include <vector>

#include "data/GamePlanRecord.h"
#include "data/TeamRecord.h"

namespace zo {

class GamePlanTable {
 public:
  // Not explicit: a `League{}` builds its table from an empty brace.
  GamePlanTable() : GamePlanTable(kTeamTableSize) {}
  explicit GamePlanTable(std::size_t size) : entries_(size) {}
  GamePlanTable(const GamePlanTable& other) { *this = other; }
  GamePlanTable& operator=(const GamePlanTable& other);
  GamePlanTable(GamePlanTable&&) noexcept = default;
  GamePlanTable& operator=(GamePlanTable&&) noexcept = default;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void resize(std::size_t size) { entries_.resize(size); }

  // The plan of team `team`, made blank first if the table has none yet.
  GamePlanRecord& operator[](std::size_t team) {
    std::unique_ptr<GamePlanRecord>& entry = entries_[team];
    if (!entry) entry = std::make_unique<GamePlanRecord>();
    return *entry;
  }
  // The plan of team `team`, or a blank plan while the table has none.
  const GamePlanRecord& operator[](std::size_t team) const {
    const std::unique_ptr<GamePlanRecord>& entry = entries_[team];
    return entry ? *entry : Blank();
  }
  // As the brackets, throwing std::out_of_range for a number outside the table.
  GamePlanRecord& at(std::size_t team);
  const GamePlanRecord& at(std::size_t team) const;

  // Whether team `team` has a plan of its own in the table (written since it was last let go).
  bool Holds(std::size_t team) const { return team < entries_.size() && entries_[team] != nullptr; }
  // Lets every plan go; each reads as blank again, and the size stays.
  void Clear();

 private:
  static const GamePlanRecord& Blank();
  void CheckInTable(std::size_t team) const;
  std::vector<std::unique_ptr<GamePlanRecord>> entries_;
};

}  // namespace zo
