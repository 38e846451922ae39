#include "data/GamePlanTable.h"

#include <stdexcept>
#include <string>

namespace zo {

GamePlanTable& GamePlanTable::operator=(const GamePlanTable& other) {
  if (this == &other) return *this;
  std::vector<std::unique_ptr<GamePlanRecord>> entries(other.entries_.size());
  for (std::size_t t = 0; t < entries.size(); ++t)
    if (other.entries_[t]) entries[t] = std::make_unique<GamePlanRecord>(*other.entries_[t]);
  entries_ = std::move(entries);
  return *this;
}

GamePlanRecord& GamePlanTable::at(std::size_t team) {
  CheckInTable(team);
  return (*this)[team];
}

const GamePlanRecord& GamePlanTable::at(std::size_t team) const {
  CheckInTable(team);
  return (*this)[team];
}

void GamePlanTable::CheckInTable(std::size_t team) const {
  if (team >= entries_.size())
    throw std::out_of_range("game plan " + std::to_string(team) + " outside a table of " + std::to_string(entries_.size()));
}

void GamePlanTable::Clear() {
  for (std::unique_ptr<GamePlanRecord>& entry : entries_) entry.reset();
}

const GamePlanRecord& GamePlanTable::Blank() {
  static const GamePlanRecord blank;
  return blank;
}

}  // namespace zo
