/*
 * Lists the players of one side who have played and moves their statistics in the running game up
 * or down a step at a time. Activate builds two parallel lists, the shown names and their roster
 * slots, and the selected index leads through them to the player that readings and changes work
 * on. Plus and Minus both end in Change, which tests the limits before it writes and then moves
 * the linked fields together. Nothing is buffered: the session's live records are source and
 * target, so the session must outlive this object.
 */
#include "game/manualentry/EditGameStats.h"

#include <algorithm>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

namespace {

// Column numbers in the order of kEditStatHeaders; Reading and Change both switch on them and have
// to stay in step with that table.
constexpr int kTime = 0, kFgm = 1, kFga = 2, kF3m = 3, kF3a = 4, kFtm = 5, kFta = 6, kOReb = 7, kDReb = 8,
              kAst = 9, kSt = 10, kBk = 11, kTo = 12, kPf = 13;
// A shown value of 99 or more takes no plus.
constexpr int kMostShown = 99;
// Players with this much playing time (tenths) or more are listed first.
constexpr int kRegularTime = 4200;

// In the field's own type: the playing time is 32-bit, the statistics 16-bit.
template <class T>
T Add(T v, int delta) {
  // Adds as int, stops at 0 and only then narrows: 2 points taken from a score of 1 leave 0.
  return static_cast<T>(std::max(0, v + delta));
}

}  // namespace

// A side other than 2 is taken as 1, so the look-ups get one of the two sides.
EditGameStats::EditGameStats(Session& s, int side) : s_(s), side_(side == 2 ? 2 : 1) {}

std::string EditGameStats::TeamCaption() const { return Trim(SideTeam(s_, side_).City); }
std::uint32_t EditGameStats::TeamBackColor() const { return static_cast<std::uint32_t>(SideTeam(s_, side_).AwayBackColor); }
std::uint32_t EditGameStats::TeamForeColor() const { return static_cast<std::uint32_t>(SideTeam(s_, side_).AwayForeColor); }

bool EditGameStats::Activate() {
  items_.clear();
  slots_.clear();
  selected_ = -1;
  const int team = s_.SideTeams[static_cast<std::size_t>(side_)];
  // A player who meets one threshold meets all lower ones too; the mark keeps him from being
  // listed again.
  std::array<bool, kGameSlots> listed{};
  // Falling thresholds: everyone at 7:00 or more in slot order, then one tenth at a time.
  for (int t = kRegularTime; t >= 1; --t) {
    // With 4300, 5000 and 4100 tenths in slots 1 to 3, the first pass lists slots 1 and 2 in that
    // order, and slot 3 follows at t = 4100.
    for (int slot = 1; slot < kGameSlots; ++slot) {
      if (listed[static_cast<std::size_t>(slot)]) continue;
      const PlayerRecord& p = SidePlayer(s_, side_, slot);
      if (p.TeamNumber != team || s_.game.Player(side_, slot).PlayingTimes < t) continue;
      listed[static_cast<std::size_t>(slot)] = true;
      items_.push_back(Trim(p.LastName) + "," + Trim(p.FirstName));
      slots_.push_back(slot);
    }
  }
  if (items_.empty()) return false;
  selected_ = 0;
  return true;
}

void EditGameStats::Choose(int index) {
  // An index outside the list leaves the selection alone, so CurrentSlot stays within slots_.
  if (index >= 0 && index < static_cast<int>(slots_.size())) selected_ = index;
}

bool EditGameStats::ColumnEnabled(int k) const {
  if (k == kF3m || k == kF3a) return Rules(s_).ThreePointShot == 1;
  return k >= 0 && k < kEditStatColumns;
}

int EditGameStats::Reading(int k) const {
  const int slot = CurrentSlot();
  if (slot <= 0) return 0;
  const StatLine& l = SidePlayer(s_, side_, slot).Stats[2];
  switch (k) {
    // Whole minutes, so the limits in Change work in minutes for this column: no minus below 1:00,
    // no plus from 99:00.
    case kTime: return s_.game.Player(side_, slot).PlayingTimes / 600;
    case kFgm: return l.FieldGoalsMade;
    case kFga: return l.FieldGoalsAttempted;
    case kF3m: return l.ThreesMade;
    case kF3a: return l.ThreesAttempted;
    case kFtm: return l.FreeThrowsMade;
    case kFta: return l.FreeThrowsAttempted;
    case kOReb: return l.OffensiveRebounds;
    case kDReb: return l.DefensiveRebounds();
    case kAst: return l.Assists;
    case kSt: return l.Steals;
    case kBk: return l.Blocks;
    case kTo: return l.Turnovers;
    case kPf: return l.PersonalFouls;
    default: return 0;
  }
}

std::string EditGameStats::Value(int k) const {
  const int slot = CurrentSlot();
  if (slot <= 0 || k < 0 || k >= kEditStatColumns) return {};
  if (k == kTime) {
    const int t = s_.game.Player(side_, slot).PlayingTimes;
    // 7250 tenths: 12 minutes with 50 tenths over, which are 5 seconds, shown as "12:05".
    const int seconds = (t % 600) / 10;
    return CStr(t / 600) + ":" + (seconds < 10 ? "0" : "") + CStr(seconds);
  }
  return CStr(Reading(k));
}

bool EditGameStats::Plus(int k) { return Change(k, 1); }
bool EditGameStats::Minus(int k) { return Change(k, -1); }

bool EditGameStats::Change(int k, int d) {
  const int slot = CurrentSlot();
  if (slot <= 0 || !ColumnEnabled(k)) return false;
  if (d > 0 && Reading(k) >= kMostShown) return false;
  if (d < 0 && Reading(k) <= 0) return false;
  Game& g = s_.game;
  StatLine& l = SidePlayer(s_, side_, slot).Stats[2];
  std::int16_t& score = g.Side(side_).GameScores;
  const int limit = Rules(s_).FoulOutLimit;  // 0: nobody fouls out
  switch (k) {
    // One step of the time is a second, ten tenths.
    case kTime: g.Player(side_, slot).PlayingTimes = Add(g.Player(side_, slot).PlayingTimes, 10 * d); break;
    case kFgm:
      // Threes are field goals too: a two taken away may not leave fewer than the threes.
      if (d < 0 && l.FieldGoalsMade <= l.ThreesMade) return false;
      // A made two is an attempt as well: a plus on 5 of 11 at a score of 40 gives 6 of 12 and 42.
      l.FieldGoalsMade = Add(l.FieldGoalsMade, d);
      l.FieldGoalsAttempted = Add(l.FieldGoalsAttempted, d);
      score = Add(score, 2 * d);
      break;
    case kFga:
      // Attempts may not drop below the shots made.
      if (d < 0 && l.FieldGoalsMade >= l.FieldGoalsAttempted) return false;
      l.FieldGoalsAttempted = Add(l.FieldGoalsAttempted, d);
      break;
    case kF3m:
      // A three counts in four places, so all of them move together with the three points.
      l.ThreesMade = Add(l.ThreesMade, d);
      l.ThreesAttempted = Add(l.ThreesAttempted, d);
      l.FieldGoalsMade = Add(l.FieldGoalsMade, d);
      l.FieldGoalsAttempted = Add(l.FieldGoalsAttempted, d);
      score = Add(score, 3 * d);
      break;
    case kF3a:
      if (d < 0 && l.ThreesMade >= l.ThreesAttempted) return false;
      l.ThreesAttempted = Add(l.ThreesAttempted, d);
      // A missed three is a missed field goal too.
      l.FieldGoalsAttempted = Add(l.FieldGoalsAttempted, d);
      break;
    case kFtm:
      l.FreeThrowsMade = Add(l.FreeThrowsMade, d);
      l.FreeThrowsAttempted = Add(l.FreeThrowsAttempted, d);
      score = Add(score, d);
      break;
    case kFta:
      if (d < 0 && l.FreeThrowsMade >= l.FreeThrowsAttempted) return false;
      l.FreeThrowsAttempted = Add(l.FreeThrowsAttempted, d);
      break;
    case kOReb:
      l.OffensiveRebounds = Add(l.OffensiveRebounds, d);
      // The total holds both kinds of rebound, so it follows the offensive count.
      l.Rebounds = Add(l.Rebounds, d);
      break;
    case kDReb: l.Rebounds = Add(l.Rebounds, d); break;
    case kAst: l.Assists = Add(l.Assists, d); break;
    case kSt: l.Steals = Add(l.Steals, d); break;
    case kBk: l.Blocks = Add(l.Blocks, d); break;
    case kTo: l.Turnovers = Add(l.Turnovers, d); break;
    case kPf: {
      // A fouled-out player's fouls stay as they are.
      if (limit > 0 && l.PersonalFouls >= limit) return false;
      l.PersonalFouls = Add(l.PersonalFouls, d);
      // Only a plus touches the inactive flag. Under a limit of 6 the sixth foul sets it; an
      // earlier foul clears it unless the player has been ejected.
      if (d > 0) {
        if (limit > 0 && l.PersonalFouls >= limit) InactiveFlag(s_, side_, slot) = 1;
        else if (g.Player(side_, slot).EjectedFlags != 1) InactiveFlag(s_, side_, slot) = 0;
      }
      break;
    }
    default: return false;
  }
  return true;
}

}  // namespace zo
