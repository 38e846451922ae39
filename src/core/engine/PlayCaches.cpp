#include "engine/PlayCaches.h"

#include <new>

#include "session/Game.h"
#include "session/GameAccess.h"
#include "narration/NarrationContext.h"

namespace zo {

PlayCaches& PlayCacheHolder::Make() {
  caches_.reset(new PlayCaches());
  return *caches_;
}

void PlayCacheHolder::Invalidate() {
  // Made afresh in place: an assignment from a temporary copies the whole block.
  if (caches_) {
    caches_->~PlayCaches();
    new (caches_.get()) PlayCaches();
  }
}

namespace {

// The list made afresh: a new game, or another team on the side.
void MakeOwnPlayerList(OwnPlayerSlotList& list, Session& s, int side, int team) {
  list.count = 0;
  list.inactiveBits = list.exemptBits = 0;
  for (int slot = 1; slot <= 30; ++slot) {
    if (!IsOwnPlayer(s, side, slot)) continue;
    list.slots[list.count++] = static_cast<std::uint8_t>(slot);
    const PlayerRecord& player = SidePlayer(s, side, slot);
    if (player.InactiveStatus == PlayerRecord::kInactive) list.inactiveBits |= 1u << slot;
    if (player.InjuryExempt == 1) list.exemptBits |= 1u << slot;
  }
  list.team = team;
  list.kept = true;
}

}  // namespace

const OwnPlayerSlotList& OwnPlayerList(Session& s, int side) {
  OwnPlayerSlotList& list = s.game.Caches.Get().ownSlots[static_cast<std::size_t>(side)];
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  if (!list.kept || list.team != team) MakeOwnPlayerList(list, s, side, team);
  return list;
}

std::span<const std::uint8_t> OwnPlayerSlots(Session& s, int side) {
  OwnPlayerSlotList& list = s.game.Caches.Get().ownSlots[static_cast<std::size_t>(side)];
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  if (!list.kept || list.team != team) MakeOwnPlayerList(list, s, side, team);
  return {list.slots.data(), list.count};
}

namespace {

// For each of the ten, whether another of them (a different player) has the same surname that
// is not empty: what CourtSurname's comparison with the others on the court finds.
void MarkSharedSurnames(const Session& s, CourtSurnamesMemo& memo) {
  const auto& ten = memo.ten;
  std::array<std::string_view, 10> names{};
  for (std::size_t i = 0; i < ten.size(); ++i)
    if (ten[i] > 0 && ten[i] < RosterBlock::kSlots) names[i] = TrimPaddedView(SidePlayer(s, i < 5 ? 1 : 2, ten[i]).LastName);
  memo.shared.fill(false);
  for (std::size_t i = 0; i < ten.size(); ++i)
    for (std::size_t k = i + 1; k < ten.size(); ++k) {
      const bool samePlayer = ten[k] == ten[i] && (i < 5) == (k < 5);
      if (!samePlayer && !names[i].empty() && names[k] == names[i]) memo.shared[i] = memo.shared[k] = true;
    }
}

}  // namespace

std::string_view KeptCourtSurname(Session& s, int side, int slot) {
  if ((side == 1 || side == 2) && slot > 0 && slot < RosterBlock::kSlots) {
    std::array<std::int16_t, 10> ten{};
    for (int p = 1; p <= 5; ++p) {
      ten[static_cast<std::size_t>(p - 1)] = static_cast<std::int16_t>(OnCourt(s, 1, p));
      ten[static_cast<std::size_t>(p + 4)] = static_cast<std::int16_t>(OnCourt(s, 2, p));
    }
    const std::size_t first = side == 1 ? 0 : 5;
    for (std::size_t i = first; i < first + 5; ++i) {
      if (ten[i] != slot) continue;
      CourtSurnamesMemo& memo = s.game.Caches.Get().courtSurnames;
      if (!memo.kept || memo.ten != ten) {
        memo.ten = ten;
        MarkSharedSurnames(s, memo);
        memo.kept = true;
      }
      const PlayerRecord& player = SidePlayer(s, side, slot);
      const std::string_view last = TrimPaddedView(player.LastName);
      if (!memo.shared[i]) return last;
      const std::string_view called = TrimPaddedView(player.ShortName);
      return called.empty() ? last : called;
    }
  }
  // Off the court (or no player): compared with the ten as they stand.
  return CourtSurname(s, side, slot);
}

double PowerMemo::Keep(double base, double power) {
  std::size_t i = count;
  if (i < kEntries) {
    ++count;
  } else {  // all in use: the oldest gives way
    i = next;
    next = static_cast<std::uint8_t>((next + 1) % kEntries);
  }
  bases[i] = base;
  powers[i] = power;
  return power;
}

void PlayCacheHolder::Delete(PlayCaches* caches) { delete caches; }

}  // namespace zo
