#include "engine/PlayCaches.h"

#include <cstring>
#include <new>
#include <type_traits>

#include "session/Game.h"
#include "session/GameAccess.h"
#include "narration/NarrationContext.h"

namespace zo {

PlayCaches& PlayCacheHolder::Make() {
  caches_.reset(new PlayCaches());
  return *caches_;
}

namespace {

// Drops the mark of every kept value, so each is worked out again before it is read: a value
// is only ever read under its mark. Cheaper than making the whole block afresh (some 23 KB,
// mostly per-slot values), which a game did twice. A value added to PlayCaches is dropped here.
void ForgetKeptValues(PlayCaches& c) {
  static_assert(sizeof(PlayCaches) == 28272, "a value added to PlayCaches: drop its mark in ForgetKeptValues");
  for (OwnPlayerSlotList& list : c.ownSlots) list.kept = false;
  c.ratingsKept = {};
  c.eraMeansKept = {};
  c.matchupScoresKept = {};
  c.teamDefenseKept = {};
  for (PositionSwapsMemo& swaps : c.positionSwaps) swaps.kept = false;
  for (auto& side : c.playerEraFigures)
    for (PlayerEraFigures& figures : side) figures.kept = false;
  for (auto& side : c.handlerWeightFacts)
    for (HandlerWeightFacts& facts : side) facts.kept = false;
  c.teamPairFacts.kept = false;
  c.scoringMarginKept = {};
  c.defenderFoulRatesKept = {};
  c.playTimePowers = {};
  for (PoorShooterKept& kept : c.poorShooter) kept.kept = false;
  c.shotSpots = {};
  c.usageLevelsZero = {};
  c.inGameInjuriesZero = {};
  // The names lie in the records a new game may replace: none of them is kept either.
  c.courtSurnames = {};
  c.scoreText.kept = false;
  for (ShotKindPlans& plans : c.shotKindPlans) plans.kept = false;
  c.narrationTeamNames.kept = false;
  c.handlerAssistChanceKept = {};
  c.playTimeFacts.kept = false;
  for (GamePlanIndexKept& kept : c.gamePlanIndexes) kept.kept = false;
  c.tipLinesZero = false;
  c.takenSpots = {};
  c.substitutionFlaggedSlots.fill(PlayCaches::kEveryGameSlot);
  for (auto& side : c.fillRecordFacts)
    for (FillRecordFacts& facts : side) facts.kept = false;
}

}  // namespace

void PlayCacheHolder::Invalidate() {
  if (caches_) ForgetKeptValues(*caches_);
}

const OwnPlayerSlotList& RemakeOwnPlayerList(Session& s, int side) {
  OwnPlayerSlotList& list = s.game.Caches.Get().ownSlots[static_cast<std::size_t>(side)];
  list.count = 0;
  list.inactiveBits = list.exemptBits = list.ownBits = 0;
  for (int slot = 1; slot <= 30; ++slot) {
    if (!IsOwnPlayer(s, side, slot)) continue;
    list.slots[list.count++] = static_cast<std::uint8_t>(slot);
    list.ownBits |= 1u << slot;
    const PlayerRecord& player = SidePlayer(s, side, slot);
    if (player.InactiveStatus == PlayerRecord::kInactive) list.inactiveBits |= 1u << slot;
    if (player.InjuryExempt == 1) list.exemptBits |= 1u << slot;
  }
  list.team = s.SideTeams[static_cast<std::size_t>(side)];
  list.kept = true;
  return list;
}

namespace {

static_assert(std::is_same_v<decltype(GameSide::OnCourtLineups), std::array<std::int16_t, 6>>);
static_assert(std::tuple_size_v<decltype(CourtSurnamesMemo::names)::value_type> == RosterBlock::kSlots);

// A player's trimmed surname and short name, and whether the short name carries an initial:
// from the slot's kept pieces once they are known, so a lineup change trims only the records
// of players not seen on the court yet this game.
struct TrimmedNames {
  std::string_view surname, shortName;
  bool initial = false;
};

TrimmedNames NamesOfRecord(const PlayerRecord& player, CourtSurnamesMemo::RecordNames& kept) {
  TrimmedNames names;
  if (kept.known && kept.surname.In(player.LastName, names.surname) && kept.shortName.In(player.ShortName, names.shortName)) {
    names.initial = kept.initial;
    return names;
  }
  names.surname = TrimPaddedView(player.LastName);
  names.shortName = TrimPaddedView(player.ShortName);
  names.initial = ShortNameHasInitial(names.shortName);
  kept = {true, names.initial, FieldPiece::Of(player.LastName, names.surname), FieldPiece::Of(player.ShortName, names.shortName)};
  return names;
}

// What CourtSurname calls each of the ten: his surname, or his short name (when it is not
// empty) if it carries an initial or another of the ten, a different player, has the same
// surname that is not empty.
// Out of line: it runs only when a lineup changes, and the lookup that calls it stays short.
[[gnu::noinline]] void KeepCourtSurnames(const Session& s, CourtSurnamesMemo& memo) {
  // The players at the positions that hold one.
  struct Player {
    std::size_t side = 0;  // 0 or 1: sides 1 and 2
    int slot = 0;
    std::string_view surname;
    // The surname's length and first letter in one number (0 for none): the pairs are told
    // apart by these first, and only the few that match are compared.
    std::uint32_t key = 0;
    bool shortNameCalled = false;  // an initial, or a surname shared
    const CourtSurnamesMemo::RecordNames* kept = nullptr;
  };
  std::array<Player, 10> ten;
  std::size_t count = 0;
  for (std::size_t k = 0; k < 2; ++k)
    for (std::size_t position = 1; position <= 5; ++position) {
      const int slot = memo.lineups[k][position];
      if (slot <= 0 || slot >= RosterBlock::kSlots) continue;
      CourtSurnamesMemo::RecordNames& kept = memo.records[k][static_cast<std::size_t>(slot)];
      const TrimmedNames names = NamesOfRecord(SidePlayer(s, static_cast<int>(k) + 1, slot), kept);
      const std::uint32_t key =
          names.surname.empty() ? 0 : static_cast<std::uint32_t>(names.surname.size() << 8) | static_cast<unsigned char>(names.surname[0]);
      ten[count++] = {k, slot, names.surname, key, names.initial, &kept};
    }
  for (std::size_t i = 0; i < count; ++i) {
    if (ten[i].key == 0) continue;
    for (std::size_t k = i + 1; k < count; ++k) {
      if (ten[k].key != ten[i].key) continue;
      const bool samePlayer = ten[k].slot == ten[i].slot && ten[k].side == ten[i].side;
      if (!samePlayer && ten[k].surname == ten[i].surname) ten[i].shortNameCalled = ten[k].shortNameCalled = true;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Player& player = ten[i];
    CourtSurnamesMemo::Name& entry = memo.names[player.side][static_cast<std::size_t>(player.slot)];
    if (player.shortNameCalled && player.kept->shortName.length != 0) entry = {CourtSurnamesMemo::kShortName, player.kept->shortName};
    else entry = {CourtSurnamesMemo::kLastName, player.kept->surname};
  }
}

// The slots of the lineups kept before are off the court until the new ones are kept.
void ForgetCourtSurnames(CourtSurnamesMemo& memo) {
  for (std::size_t k = 0; k < 2; ++k)
    for (std::size_t position = 1; position <= 5; ++position) {
      const int slot = memo.lineups[k][position];
      if (slot > 0 && slot < RosterBlock::kSlots) memo.names[k][static_cast<std::size_t>(slot)].field = CourtSurnamesMemo::kOffCourt;
    }
}

// A kept lineup and the lineup now, compared whole in two loads each (the arrays' own
// comparison is a call to memcmp, or a test a position: this runs twice a play).
bool SameLineup(const std::array<std::int16_t, 6>& kept, const std::array<std::int16_t, 6>& now) {
  static_assert(sizeof kept == 12);
  std::uint64_t keptLow, nowLow;
  std::uint32_t keptHigh, nowHigh;
  std::memcpy(&keptLow, kept.data(), 8);
  std::memcpy(&nowLow, now.data(), 8);
  std::memcpy(&keptHigh, kept.data() + 4, 4);
  std::memcpy(&nowHigh, now.data() + 4, 4);
  return ((keptLow ^ nowLow) | (keptHigh ^ nowHigh)) == 0;
}

}  // namespace

std::string_view KeptCourtSurname(Session& s, int side, int slot) {
  if ((side == 1 || side == 2) && slot > 0 && slot < RosterBlock::kSlots) {
    CourtSurnamesMemo& memo = s.game.Caches.Get().courtSurnames;
    const auto& one = s.game.Side(1).OnCourtLineups;
    const auto& two = s.game.Side(2).OnCourtLineups;
    // The three tests made together: one branch, taken only when a lineup changed.
    const bool current = memo.kept & SameLineup(memo.lineups[0], one) & SameLineup(memo.lineups[1], two);
    if (!current) {
      ForgetCourtSurnames(memo);
      memo.lineups = {one, two};
      KeepCourtSurnames(s, memo);
      memo.kept = true;
    }
    const CourtSurnamesMemo::Name& entry = memo.names[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(slot)];
    if (entry.field != CourtSurnamesMemo::kOffCourt) {
      const PlayerRecord& player = SidePlayer(s, side, slot);
      std::string_view name;
      if (entry.piece.In(entry.field == CourtSurnamesMemo::kShortName ? player.ShortName : player.LastName, name)) return name;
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
