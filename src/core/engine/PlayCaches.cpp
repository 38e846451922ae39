#include "engine/PlayCaches.h"

#include <new>

#include "session/Game.h"
#include "session/GameAccess.h"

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
