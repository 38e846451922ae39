#pragma once
// The records book after a league game: every player's and both teams' values of each named
// category, season totals and this game, offered to the five best of the book in memory
// (`League::RecordsBook`). The caller loads the book before and writes it after.
#include <array>
#include <cstdint>
#include <string>

#include "data/RecordsBook.h"

namespace zo {

struct Session;
struct PostGameWork;

// How a category's value is found, worked out once from its name.
enum class RecordValueKind : std::uint8_t {
  None,             // no name, or a name no value belongs to
  Base,             // one of the sixteen statistics of a stat line
  Road,             // the same on the road
  Home,             // the same at home
  ShotKind,         // a shot count of one kind
  BestPeriod,       // the player's best quarter of this game
  BestHalf,         // the player's best half of this game
  MarginOfVictory,  // the winner's margin
  PeriodPoints,     // the team's points in period n
  OpponentPeriodPoints,
};
struct RecordCategoryValue {
  RecordValueKind kind = RecordValueKind::None;
  std::uint8_t stat = 0;  // base statistic 0..15, shot kind, best-of index 0..5 or period 1..7
};
// Categories 1..200 by their names (compared in upper case); the team category 200 + k uses k.
using RecordCategoryPlan = std::array<RecordCategoryValue, 201>;
RecordCategoryPlan PlanRecordCategories(const std::array<std::string, kRecordCategories + 1>& names);

// The two updates; a playoff game changes nothing.
void UpdatePlayerRecords(Session& s, PostGameWork& work);
void UpdateTeamRecords(Session& s, PostGameWork& work);

// Places candidate `value` in category `category`, scope `scope` (2 season, 3 single game):
// the holder's own season entry is raised in place, a new one replaces the fifth; a single game
// enters at the fifth and moves up past smaller values only.
struct RecordHolder {
  std::string holder;    // the player's short name or the team's year and city, as stored
  std::string team;      // the holder's team abbreviation (blank for a team's single game)
  std::string opponent;  // the other side's abbreviation
  std::string date;      // the year for a season, the game's date for a single game
};
void EnterRecord(RecordsBookRecord& e, int scope, int value, const RecordHolder& h);

}  // namespace zo
