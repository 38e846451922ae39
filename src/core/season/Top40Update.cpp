#include "season/Top40Update.h"

#include "app/Session.h"
#include "data/NumText.h"
#include "data/Top40Performances.h"
#include "engine/GameAccess.h"
#include "season/PostGameUpdate.h"
#include "season/ScheduleCalendar.h"

namespace zo {

namespace {

float& ValueAt(Top40Record& r, int category, int rank) {
  return category == kTop40Categories ? r.ThreeAttemptValues[static_cast<std::size_t>(rank - 1)]
                                      : r.Values[Top40Record::Index(category, rank)];
}

void MoveDown(Top40Record& r, int category, int rank) {
  if (category == kTop40Categories) {
    const auto at = static_cast<std::size_t>(rank - 1), to = at + 1;
    r.ThreeAttemptValues[to] = r.ThreeAttemptValues[at];
    r.ThreeAttemptNames[to] = r.ThreeAttemptNames[at];
    r.ThreeAttemptTexts[to] = r.ThreeAttemptTexts[at];
    return;
  }
  const std::size_t at = Top40Record::Index(category, rank), to = Top40Record::Index(category, rank + 1);
  r.Values[to] = r.Values[at];
  r.PlayerNames[to] = r.PlayerNames[at];
  r.GameTexts[to] = r.GameTexts[at];
  r.BoxFiles[to] = r.BoxFiles[at];
}

}  // namespace

double Top40Value(const StatLine& l, int category) {
  const double points = 2 * l.FieldGoalsMade + l.ThreesMade + l.FreeThrowsMade;
  switch (category) {
    case 1: return points;
    case 2: return l.Rebounds;
    case 3: return l.Assists;
    case 4: return l.Steals;
    case 5: return l.Blocks;
    case 6:
      return points + 0.4 * l.FieldGoalsMade - 0.4 * l.FieldGoalsAttempted -
             0.4 * (l.FreeThrowsAttempted - l.FreeThrowsMade) + 0.7 * l.OffensiveRebounds +
             0.3 * (l.Rebounds - l.OffensiveRebounds) + l.Steals + 0.7 * l.Assists + 0.7 * l.Blocks -
             0.4 * l.PersonalFouls - l.Turnovers;
    case 7: return l.FieldGoalsMade;
    case 8: return l.ThreesMade;
    case 9: return l.FreeThrowsMade;
    case 10: return l.Turnovers;
    case 11: return l.FieldGoalsAttempted;
    case 12: return l.FreeThrowsAttempted;
    default: return l.ThreesAttempted;
  }
}

std::string Top40GameText(const std::string& team, const std::string& opponent, int month, int day) {
  std::string m = CStr(month);
  if (m.size() < 2) m.insert(0, 2 - m.size(), ' ');
  return FixedText(team, 3) + " vs " + FixedText(opponent, 3) + " " + m + "/" + CStr(day);
}

int InsertTop40Entry(Top40Record& r, int category, float value, const std::string& shortName,
                     const std::string& gameText, const std::string& boxFile) {
  int rank = kTop40Ranks;
  for (int k = 1; k <= kTop40Ranks; ++k)
    if (value >= ValueAt(r, category, k)) {
      rank = k;
      break;
    }
  for (int k = kTop40Ranks - 1; k >= rank; --k) MoveDown(r, category, k);
  ValueAt(r, category, rank) = value;
  if (category == kTop40Categories) {
    const auto at = static_cast<std::size_t>(rank - 1);
    r.ThreeAttemptNames[at] = FixedText(shortName, 15);
    r.ThreeAttemptTexts[at] = FixedText(gameText, 20);
  } else {
    const std::size_t at = Top40Record::Index(category, rank);
    r.PlayerNames[at] = FixedText(shortName, 15);
    r.GameTexts[at] = FixedText(gameText, 20);
    r.BoxFiles[at] = FixedText(boxFile, 20);
  }
  return rank;
}

void UpdateTop40Performances(Session& s, PostGameWork& work) {
  const Game& g = s.game;
  // Through the commit: a day's earlier games may have changed the lists in it already.
  Top40Record r = Top40PerformancesFromBytes(work.commit.PlannedBytes(kTop40File));
  ClearTop40IfUnmarked(r);
  const int month = CalendarMonthAtPosition(g.SeasonMonth);
  for (int side = 1; side <= 2; ++side) {
    const std::string text =
        Top40GameText(SideTeam(s, side).Abbreviation, SideTeam(s, OtherSide(side)).Abbreviation, month, g.GameDay);
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      const PlayerRecord& p = SidePlayer(s, side, slot);
      for (int c = 1; c <= kTop40Categories; ++c) {
        const auto value = static_cast<float>(Top40Value(p.Stats[2], c));
        if (value >= ValueAt(r, c, kTop40Ranks)) InsertTop40Entry(r, c, value, p.ShortName, text, g.BoxFileName);
      }
    }
  }
  work.commit.WriteSlot(kTop40File, kTop40RecordLength, 1, Top40PerformancesBytes(r));
}

}  // namespace zo
