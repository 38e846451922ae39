#include "season/RecordsBookUpdate.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/RecordsBookBytes.h"
#include "session/GameAccess.h"
#include "season/PostGameUpdate.h"
#include "data/ScheduleCalendar.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

constexpr int kMinutes = 0;
constexpr std::string_view kBaseNames[16] = {
    "MINUTES",        "FIELD GOALS MADE", "FIELD GOAL ATTEMPTS", "FREE THROWS MADE", "FREE THROW ATTEMPTS",
    "THREE POINTERS MADE", "THREE POINT ATTEMPTS", "REBOUNDS", "OFFENSIVE REBOUNDS", "ASSISTS", "STEALS",
    "BLOCKED SHOTS",  "TURNOVERS",        "PERSONAL FOULS",      "POINTS",           "DEFENSIVE REBOUNDS"};
struct ShotKindName {
  std::string_view name;
  std::uint8_t kind;
};
constexpr ShotKindName kShotKinds[] = {
    {"INSIDE ATTEMPTS", 0},    {"INSIDE SHOTS MADE", 8},    {"OUTSIDE ATTEMPTS", 1},  {"OUTSIDE SHOTS MADE", 9},
    {"DRIVE ATTEMPTS", 3},     {"DRIVE SHOTS MADE", 11},    {"FASTBREAK ATTEMPTS", 4}, {"FASTBREAK SHOTS MADE", 12},
    {"OFF-REB ATTEMPTS", 5},   {"OFF-REB SHOTS MADE", 13}};
constexpr std::string_view kBestNames[6] = {"POINTS", "REBOUNDS", "ASSISTS", "STEALS", "BLOCKS", "TURNOVERS"};

int BaseIndex(std::string_view name) {
  for (int i = 0; i < 16; ++i)
    if (name == kBaseNames[i]) return i;
  return -1;
}

RecordCategoryValue PlanOne(const std::string& raw) {
  // Upper-cased in a buffer of its own: 400 names are planned for each book a game enters.
  const std::string_view trimmed = TrimView(raw);
  if (trimmed.empty()) return {};
  char buffer[64];
  std::string spare;
  char* out = buffer;
  if (trimmed.size() > sizeof buffer) {
    spare.resize(trimmed.size());
    out = spare.data();
  }
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    const char c = trimmed[i];
    out[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  }
  const std::string_view n(out, trimmed.size());
  if (const int i = BaseIndex(n); i >= 0) return {RecordValueKind::Base, static_cast<std::uint8_t>(i)};
  for (const auto& [suffix, kind] : {std::pair{std::string_view(" ON ROAD"), RecordValueKind::Road},
                                     std::pair{std::string_view(" AT HOME"), RecordValueKind::Home}})
    if (n.ends_with(suffix))
      if (const int i = BaseIndex(n.substr(0, n.size() - suffix.size())); i >= 0) return {kind, static_cast<std::uint8_t>(i)};
  for (const ShotKindName& k : kShotKinds)
    if (n == k.name) return {RecordValueKind::ShotKind, k.kind};
  for (const auto& [suffix, kind] : {std::pair{std::string_view(" IN A QUARTER"), RecordValueKind::BestPeriod},
                                     std::pair{std::string_view(" IN A HALF"), RecordValueKind::BestHalf}})
    if (n.ends_with(suffix))
      for (int i = 0; i < 6; ++i)
        if (n.substr(0, n.size() - suffix.size()) == kBestNames[i]) return {kind, static_cast<std::uint8_t>(i)};
  if (n == "MARGIN OF VICTORY") return {RecordValueKind::MarginOfVictory, 0};
  // The period is the name's last character.
  const char last = n.back();
  if (last >= '1' && last <= '7') {
    const auto period = static_cast<std::uint8_t>(last - '0');
    if (n.starts_with("OPP POINTS BY QUARTER")) return {RecordValueKind::OpponentPeriodPoints, period};
    if (n.starts_with("POINTS BY QUARTER")) return {RecordValueKind::PeriodPoints, period};
  }
  return {};
}

// Inline, so the unrolled fill below folds the switch away.
[[gnu::always_inline]] inline int BaseValue(const StatLine& l, int stat) {
  switch (stat) {
    case 0: return l.Minutes;
    case 1: return l.FieldGoalsMade;
    case 2: return l.FieldGoalsAttempted;
    case 3: return l.FreeThrowsMade;
    case 4: return l.FreeThrowsAttempted;
    case 5: return l.ThreesMade;
    case 6: return l.ThreesAttempted;
    case 7: return l.Rebounds;
    case 8: return l.OffensiveRebounds;
    case 9: return l.Assists;
    case 10: return l.Steals;
    case 11: return l.Blocks;
    case 12: return l.Turnovers;
    case 13: return l.PersonalFouls;
    case 14: return l.Points();
    case 15: return l.DefensiveRebounds();
  }
  return 0;
}

// BaseValue(l, 0..15) into out[0..15] (unrolled, the switch folds away).
void BaseValues(const StatLine& l, int* out) {
#pragma GCC unroll 16
  for (int stat = 0; stat < 16; ++stat) out[stat] = BaseValue(l, stat);
}

int BestOf(const GamePlayer& p, RecordValueKind kind, int i) {
  const bool period = kind == RecordValueKind::BestPeriod;
  switch (i) {
    case 0: return period ? p.BestPeriodPoints : p.BestHalfPoints;
    case 1: return period ? p.BestPeriodRebounds : p.BestHalfRebounds;
    case 2: return period ? p.BestPeriodAssists : p.BestHalfAssists;
    case 3: return period ? p.BestPeriodSteals : p.BestHalfSteals;
    case 4: return period ? p.BestPeriodBlocks : p.BestHalfBlocks;
    default: return period ? p.BestPeriodTurnovers : p.BestHalfTurnovers;
  }
}

// Where a value of a side's lies in its table of values (`TeamValues`): the 16 statistics, the
// same on the road and at home, the shot counts by kind, the margin, the points by period and
// the opponent's, and one zero for the categories no team value belongs to.
constexpr std::uint8_t kTeamRoadValues = 16, kTeamHomeValues = 32, kTeamShotValues = 48, kMarginValue = 64,
                       kPeriodValues = 65, kOpponentPeriodValues = 72, kNoTeamValue = 79;
using TeamValueTable = std::array<int, kNoTeamValue + 1>;

std::uint8_t TeamValueIndex(RecordCategoryValue c) {
  switch (c.kind) {
    case RecordValueKind::Base: return c.stat;
    case RecordValueKind::Road: return static_cast<std::uint8_t>(kTeamRoadValues + c.stat);
    case RecordValueKind::Home: return static_cast<std::uint8_t>(kTeamHomeValues + c.stat);
    case RecordValueKind::ShotKind: return static_cast<std::uint8_t>(kTeamShotValues + c.stat);
    case RecordValueKind::MarginOfVictory: return kMarginValue;
    case RecordValueKind::PeriodPoints: return static_cast<std::uint8_t>(kPeriodValues + c.stat - 1);
    case RecordValueKind::OpponentPeriodPoints: return static_cast<std::uint8_t>(kOpponentPeriodValues + c.stat - 1);
    default: return kNoTeamValue;  // a player's best quarter or half
  }
}

// A side's values of one scope (2 season, 3 this game), worked out once for all categories: a
// visitor has no home values, a home side no road ones; a season has no margin and no shot
// counts (no team counts shots by kind over a season).
void TeamValues(const Session& s, int side, int scope, TeamValueTable& t) {
  const Game& g = s.game;
  const int other = OtherSide(side);
  const TeamRecord& team = SideTeam(s, side);
  t.fill(0);
  if (scope == kSeasonScope) {
    BaseValues(team.Stats[0], t.data());
    if (side == 1) {
      int home[16];
      BaseValues(team.HomeStats[0], home);
      for (std::size_t i = 0; i < 16; ++i) t[kTeamRoadValues + i] = t[i] - home[i];
    }
    t[kMinutes] = 0;  // the road minutes stay
    if (side == 2) BaseValues(team.HomeStats[0], t.data() + kTeamHomeValues);
    for (std::size_t p = 0; p < 7; ++p) {
      t[kPeriodValues + p] = team.PointsByPeriod[At(side - 1)][p];
      t[kOpponentPeriodValues + p] = team.PointsByPeriod[At(other - 1)][p];
    }
    return;
  }
  const StatLine& line = g.Side(side).TeamGameStatLines;
  BaseValues(line, t.data());
  t[kMinutes] = static_cast<int>(CInt(line.Minutes / 5.0));
  if (side == 1) BaseValues(line, t.data() + kTeamRoadValues);
  if (side == 2) BaseValues(line, t.data() + kTeamHomeValues);
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    if (IsOwnPlayer(s, side, slot))
      for (std::size_t k = 0; k < 16; ++k) t[kTeamShotValues + k] += SidePlayer(s, side, slot).ShotCounts[1][k];
  const int margin = g.Side(side).GameScores - g.Side(other).GameScores;
  t[kMarginValue] = margin > 0 ? margin : 0;
  for (std::size_t p = 0; p < 7; ++p) {
    t[kPeriodValues + p] = g.Side(side).PeriodScores[p + 1];
    t[kOpponentPeriodValues + p] = g.Side(other).PeriodScores[p + 1];
  }
}

int CalendarMonth(const Game& g) {
  return CalendarMonthAtPosition(g.SeasonMonth);
}

std::string GameDate(const Game& g, bool shortYear) {
  const std::string year = CStr(static_cast<int>(g.GameYear));
  return CStr(CalendarMonth(g)) + "/" + CStr(static_cast<int>(g.GameDay)) + "/" + (shortYear ? Right(year, 2) : year);
}

constexpr std::size_t kHolderLength = 20, kTeamLength = 3, kOpponentLength = 3, kDateLength = 12;

// Two texts of a field traded. Texts of the field's own length (as the book is read and as
// entries are set) trade their bytes in place: std::string's swap of short texts goes through
// their local buffers and costs several times more, and the five of an entry are sorted after
// every mark entered.
template <std::size_t N>
void SwapText(std::string& a, std::string& b) {
  if (a.size() == N && b.size() == N) {
    char t[N];
    std::memcpy(t, a.data(), N);
    std::memcpy(a.data(), b.data(), N);
    std::memcpy(b.data(), t, N);
  } else {
    a.swap(b);
  }
}

void Swap(RecordsBookRecord& e, std::size_t i, std::size_t j) {
  std::swap(e.Values[i], e.Values[j]);
  SwapText<kHolderLength>(e.Holders[i], e.Holders[j]);
  SwapText<kTeamLength>(e.Teams[i], e.Teams[j]);
  SwapText<kOpponentLength>(e.Opponents[i], e.Opponents[j]);
  SwapText<kDateLength>(e.Dates[i], e.Dates[j]);
}

// A holder's texts as an entry stores them (FixedText to each field's length), made once a
// holder, a side or a game rather than once for every mark entered.
struct StoredHolder {
  std::string_view holder, team, opponent, date;
};

// `text` into `field`, over the field's own bytes when both have the field's length (a field
// read from the book has it already).
template <std::size_t N>
void SetStored(std::string& field, std::string_view text) {
  if (field.size() == N && text.size() == N)
    std::memcpy(field.data(), text.data(), N);
  else
    field.assign(text);
}

void SetEntry(RecordsBookRecord& e, std::size_t k, std::int16_t value, const StoredHolder& h) {
  e.Values[k] = value;
  SetStored<kHolderLength>(e.Holders[k], h.holder);
  SetStored<kTeamLength>(e.Teams[k], h.team);
  SetStored<kOpponentLength>(e.Opponents[k], h.opponent);
  SetStored<kDateLength>(e.Dates[k], h.date);
}

std::string_view RTrimmed(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return s.substr(0, e);
}

// A season holder's name and team as they are matched against the entries: cut as stored (a
// text no longer than the field in bytes is not cut at all) and without trailing blanks. Worked
// out once a holder, not once for every mark he is offered for.
struct SeasonHolderKey {
  // Views of the holder's texts, which outlive the key.
  SeasonHolderKey(std::string_view holderText, std::string_view teamText) {
    holder = holderText;
    team = teamText;
    if (holder.size() > 20) holder = holderLeft = Left(holderText, 20);
    if (team.size() > 3) team = teamLeft = Left(teamText, 3);
    holder = RTrimmed(holder);
    team = RTrimmed(team);
  }
  SeasonHolderKey(const SeasonHolderKey&) = delete;
  SeasonHolderKey& operator=(const SeasonHolderKey&) = delete;
  bool Holds(const RecordsBookRecord& e, std::size_t k) const {
    return IsPadded(e.Holders[k], holder) && IsPadded(e.Teams[k], team);
  }
  // RTrimmed(field) == key for a key without trailing blanks, rejecting most fields on their
  // first letter rather than after trimming them.
  // A key of eight bytes or more is told from most fields by its first eight as one word (the
  // holders of a season's team entries all begin with its year).
  static bool IsPadded(std::string_view field, std::string_view key) {
    if (field.size() < key.size()) return false;
    if (key.size() >= 8) {
      std::uint64_t a, b;
      std::memcpy(&a, field.data(), 8);
      std::memcpy(&b, key.data(), 8);
      if (a != b || std::memcmp(field.data() + 8, key.data() + 8, key.size() - 8) != 0) return false;
    } else if (!key.empty() && (field[0] != key[0] || std::memcmp(field.data(), key.data(), key.size()) != 0)) {
      return false;
    }
    return FirstNonBlank(field, key.size()) == field.size();
  }
  std::string holderLeft, teamLeft;
  std::string_view holder, team;
};

// The holder's own season entries are raised in place (the last of them is his), else he
// replaces the fifth; then the five are sorted. True when an entry's texts were set or moved
// (false: only values changed, so only the values need writing).
bool EnterSeasonRecord(RecordsBookRecord& e, std::int16_t v, const StoredHolder& h, const SeasonHolderKey& key) {
  std::size_t target = 4;
  for (std::size_t k = 0; k < 5; ++k)
    if (key.Holds(e, k)) {
      e.Values[k] = v;
      target = k;
    }
  bool texts = false;
  if (target == 4) {
    SetEntry(e, 4, v, h);
    texts = true;
  }
  for (std::size_t i = 0; i < 5; ++i)
    for (std::size_t j = i; j < 5; ++j)
      if (e.Values[i] < e.Values[j]) {
        Swap(e, i, j);
        texts = true;
      }
  return texts;
}

// A single game enters at the fifth and moves up past smaller values only.
void EnterGameRecord(RecordsBookRecord& e, std::int16_t v, const StoredHolder& h) {
  SetEntry(e, 4, v, h);
  for (std::size_t i = 4; i >= 1; --i)
    if (e.Values[i - 1] < e.Values[i]) Swap(e, i - 1, i);
}

// A record entered in: always among the changed records, and among those whose values alone
// changed when its texts stayed.
void NoteBookChange(PostGameWork& work, long long record, bool texts) {
  work.changedBookRecords.push_back(record);
  if (!texts) work.bookValueChanges.push_back(record);
}

// True when entering `v` over the fifth's value (as the updates do) leaves the season entry as it
// is: the holder is in it above the fifth with that value already, and the five are in order.
// A season total that did not grow this game is offered again every game.
bool SeasonEntryStands(const RecordsBookRecord& e, std::int16_t v, const SeasonHolderKey& key) {
  // The values first: a standing entry is among five in order and one of the first four has
  // `v`. A total that grew this game is told by them alone, without comparing a text.
  bool held = false;
  for (std::size_t k = 0; k < 4; ++k) {
    if (e.Values[k] < e.Values[k + 1]) return false;
    held |= e.Values[k] == v;
  }
  if (!held) return false;
  int last = -1;
  for (std::size_t k = 0; k < 5; ++k)
    if (key.Holds(e, k)) {
      if (e.Values[k] != v) return false;
      last = static_cast<int>(k);
    }
  return last >= 0 && last != 4;
}

// Where a value of a player's lies in his table of values (`PlayerValues`): the 16 statistics,
// the same on the road and at home, the shot counts by kind, the best quarter and half, and one
// zero for the categories no player value belongs to.
constexpr std::uint8_t kRoadValues = 16, kHomeValues = 32, kShotValues = 48, kBestPeriodValues = 64,
                       kBestHalfValues = 70, kNoPlayerValue = 76;
// Padded to whole groups of eight (zeros past the last value), compared eight at a time.
constexpr std::size_t kPlayerValueSlots = 80, kValueGroup = 8;
static_assert(kNoPlayerValue < kPlayerValueSlots && kPlayerValueSlots % kValueGroup == 0);
using PlayerValueTable = std::array<int, kPlayerValueSlots>;

std::uint8_t PlayerValueIndex(RecordCategoryValue c) {
  switch (c.kind) {
    case RecordValueKind::Base: return c.stat;
    case RecordValueKind::Road: return static_cast<std::uint8_t>(kRoadValues + c.stat);
    case RecordValueKind::Home: return static_cast<std::uint8_t>(kHomeValues + c.stat);
    case RecordValueKind::ShotKind: return static_cast<std::uint8_t>(kShotValues + c.stat);
    case RecordValueKind::BestPeriod: return static_cast<std::uint8_t>(kBestPeriodValues + c.stat);
    case RecordValueKind::BestHalf: return static_cast<std::uint8_t>(kBestHalfValues + c.stat);
    default: return kNoPlayerValue;
  }
}

// A player's values of one scope (2 season, 3 this game), worked out once for all categories: a
// visitor has no home values, a home player no road ones, a season no best quarter or half.
void PlayerValues(const Session& s, int side, int slot, int scope, PlayerValueTable& t) {
  const PlayerRecord& p = SidePlayer(s, side, slot);
  const std::size_t line = At(scope - 1);
  t.fill(0);
  BaseValues(p.Stats[line], t.data());
  if (side == 1) BaseValues(p.RoadStats[line], t.data() + kRoadValues);
  if (side == 2) BaseValues(p.HomeStats[line], t.data() + kHomeValues);
  for (int i = 0; i < 16; ++i) t[At(kShotValues + i)] = p.ShotCounts[scope == kSeasonScope ? 0 : 1][At(i)];
  if (scope == kGameScope) {
    const GamePlayer& g = s.game.Player(side, slot);
    for (int i = 0; i < 6; ++i) {
      t[At(kBestPeriodValues + i)] = BestOf(g, RecordValueKind::BestPeriod, i);
      t[At(kBestHalfValues + i)] = BestOf(g, RecordValueKind::BestHalf, i);
    }
  }
}

// The categories of a plan that have a value kind, in order.
struct PlannedCategory {
  int category;
  RecordCategoryValue value;
};
struct PlannedCategories {
  std::array<PlannedCategory, 200> at;
  std::size_t count = 0;
};
PlannedCategories ValuedCategories(const RecordCategoryPlan& plan) {
  PlannedCategories list;
  for (int c = 1; c <= 200; ++c)
    if (plan[At(c)].kind != RecordValueKind::None) list.at[list.count++] = {c, plan[At(c)]};
  return list;
}

// The plan of the categories' own names, made once: a book's names are nearly always these.
const RecordCategoryPlan& PlanOfOwnNames() {
  static const RecordCategoryPlan plan = [] {
    RecordCategoryPlan p{};
    for (int k = 1; k <= 200; ++k) p[At(k)] = PlanOne(DefaultRecordCategoryNames()[At(k)]);
    return p;
  }();
  return plan;
}

// What the two updates work from, made from a plan: its valued categories, the categories of
// each player value chained in category order, and the team value of each category.
struct CategoryTables {
  explicit CategoryTables(const RecordCategoryPlan& plan) : categories(ValuedCategories(plan)) {
    firstOf.fill(-1);
    for (std::size_t n = categories.count; n-- > 0;) {
      const std::uint8_t at = PlayerValueIndex(categories.at[n].value);
      nextOf[n] = firstOf[at];
      firstOf[at] = static_cast<int>(n);
    }
    for (std::size_t n = 0; n < categories.count; ++n) teamValueAt[n] = TeamValueIndex(categories.at[n].value);
  }
  PlannedCategories categories;
  std::array<int, kPlayerValueSlots> firstOf;
  std::array<int, 200> nextOf{};
  std::array<std::uint8_t, 200> teamValueAt{};
};

// The tables of the book's names: those of the categories' own names made once, others for the
// pass (each book's pass of each game sets the own names, so these are the tables nearly always;
// the update tells when it has just set them).
const CategoryTables& TablesOf(const League& league, const PostGameWork& work, std::optional<CategoryTables>& other) {
  static const CategoryTables own(PlanOfOwnNames());
  if (work.bookNamesOwn) return own;
  // Only the names of categories 1..200 are planned (a team category uses its player one's).
  if (HasDefaultRecordCategoryNames(league.RecordCategoryNames, 1, 200)) return own;
  return other.emplace(PlanRecordCategories(league.RecordCategoryNames));
}

}  // namespace

RecordCategoryPlan PlanRecordCategories(const std::array<std::string, kRecordCategories + 1>& names) {
  const auto& own = DefaultRecordCategoryNames();
  const RecordCategoryPlan& ownPlan = PlanOfOwnNames();
  RecordCategoryPlan plan{};
  for (int k = 1; k <= 200; ++k)
    plan[At(k)] = names[At(k)] == own[At(k)] ? ownPlan[At(k)] : PlanOne(names[At(k)]);
  return plan;
}

void EnterRecord(RecordsBookRecord& e, int scope, int value, const RecordHolder& h) {
  const std::string holder = FixedText(h.holder, kHolderLength), team = FixedText(h.team, kTeamLength),
                    opponent = FixedText(h.opponent, kOpponentLength), date = FixedText(h.date, kDateLength);
  const StoredHolder stored{holder, team, opponent, date};
  if (scope == kSeasonScope) {
    const SeasonHolderKey key(h.holder, h.team);
    EnterSeasonRecord(e, Saturate<std::int16_t>(value), stored, key);
    return;
  }
  EnterGameRecord(e, Saturate<std::int16_t>(value), stored);
}

void UpdatePlayerRecords(Session& s, PostGameWork& work) {
  const Game& g = s.game;
  if (g.PlayoffGame) return;
  League& league = s.league;
  const RecordsBookTable& book = league.RecordsBook;
  std::optional<CategoryTables> otherTables;
  const CategoryTables& tables = TablesOf(league, work, otherTables);
  const PlannedCategories& categories = tables.categories;
  // The fifth's value of each category (what a value must pass to enter). A player's value is
  // looked at against the lowest fifth of its categories first: most of a game's values enter
  // none of them.
  constexpr std::size_t kValues = kPlayerValueSlots;
  const std::array<int, kValues>& firstOf = tables.firstOf;
  const std::array<int, 200>& nextOf = tables.nextOf;
  std::array<std::array<std::int16_t, 200>, 2> fifth{};
  // Past any int16 fifth where a value has no category: nothing passes it.
  constexpr int kNone = std::numeric_limits<int>::max();
  std::array<std::array<int, kValues>, 2> lowest;
  const auto lowestOf = [&](std::size_t scopeAt, std::size_t at) {
    int low = kNone;
    for (int n = firstOf[at]; n >= 0; n = nextOf[At(n)]) low = std::min<int>(low, fifth[scopeAt][At(n)]);
    return low;
  };
  for (std::size_t scopeAt = 0; scopeAt < 2; ++scopeAt) {
    for (std::size_t n = 0; n < categories.count; ++n)
      fifth[scopeAt][n] = book(categories.at[n].category, static_cast<int>(scopeAt) + kSeasonScope).Values[4];
    for (std::size_t at = 0; at < kValues; ++at) lowest[scopeAt][at] = lowestOf(scopeAt, at);
  }
  // The season's date and the game's, a side's team and opponent as entries store them.
  const std::string dates[2] = {FixedText(CStr(static_cast<int>(g.GameYear)), kDateLength),
                                FixedText(GameDate(g, false), kDateLength)};
  // A player's name, made only for a player who enters something.
  struct Holder {
    Holder(std::string trimmed, const std::string& team)
        : name(std::move(trimmed)), stored(FixedText(name, kHolderLength)), seasonKey(name, team) {}
    const std::string name, stored;
    const SeasonHolderKey seasonKey;
  };
  PlayerValueTable values{};
  for (int side = 1; side <= 2; ++side) {
    const std::string& team = SideTeam(s, side).Abbreviation;
    const std::string storedTeam = FixedText(team, kTeamLength),
                      storedOpponent = FixedText(SideTeam(s, OtherSide(side)).Abbreviation, kOpponentLength);
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      if (g.Player(side, slot).PlayingTimes <= 0) continue;
      std::optional<Holder> holder;
      for (int scope = kSeasonScope; scope <= kGameScope; ++scope) {
        const std::size_t scopeAt = At(scope - kSeasonScope);
        PlayerValues(s, side, slot, scope, values);
        // Eight values against their lowest fifths at a time, as two halves of four whose
        // results are joined: a group none of which passes is left at once.
        for (std::size_t group = 0; group < kValues; group += kValueGroup) {
          using Lanes = int __attribute__((vector_size(16)));
          Lanes v0, v1, low0, low1;
          std::memcpy(&v0, values.data() + group, sizeof v0);
          std::memcpy(&v1, values.data() + group + 4, sizeof v1);
          std::memcpy(&low0, lowest[scopeAt].data() + group, sizeof low0);
          std::memcpy(&low1, lowest[scopeAt].data() + group + 4, sizeof low1);
          const Lanes passes = (v0 > low0) | (v1 > low1);
          std::uint64_t half[2];
          std::memcpy(half, &passes, sizeof half);
          if ((half[0] | half[1]) == 0) continue;
          for (std::size_t at = group; at < group + kValueGroup; ++at) {
            const int v = values[at];
            if (v <= lowest[scopeAt][at]) continue;
            for (int n = firstOf[at]; n >= 0; n = nextOf[At(n)]) {
              std::int16_t& low = fifth[scopeAt][At(n)];
              if (v <= low) continue;
              if (!holder) holder.emplace(RTrim(SidePlayer(s, side, slot).ShortName), team);
              const int c = categories.at[At(n)].category;
              // Read first: an entry taken for writing counts as changed in the table.
              if (scope == kSeasonScope && SeasonEntryStands(book(c, scope), Saturate<std::int16_t>(v), holder->seasonKey))
                continue;
              RecordsBookRecord& e = league.RecordsBook(c, scope);
              const StoredHolder stored{holder->stored, storedTeam, storedOpponent, dates[scopeAt]};
              bool texts = true;
              if (scope == kSeasonScope)
                texts = EnterSeasonRecord(e, Saturate<std::int16_t>(v), stored, holder->seasonKey);
              else
                EnterGameRecord(e, Saturate<std::int16_t>(v), stored);
              low = e.Values[4];
              NoteBookChange(work, RecordsBookRecordNumber(c, scope), texts);
            }
            lowest[scopeAt][at] = lowestOf(scopeAt, at);
          }
        }
      }
    }
  }
}

void UpdateTeamRecords(Session& s, PostGameWork& work) {
  const Game& g = s.game;
  if (g.PlayoffGame) return;
  League& league = s.league;
  const RecordsBookTable& book = league.RecordsBook;
  std::optional<CategoryTables> otherTables;
  const CategoryTables& tables = TablesOf(league, work, otherTables);
  const PlannedCategories& categories = tables.categories;
  const std::array<std::uint8_t, 200>& valueAt = tables.teamValueAt;
  // The fifth's value of each category, followed as the two sides enter theirs.
  std::array<std::array<std::int16_t, 200>, 2> fifth{};
  for (int scope = kSeasonScope; scope <= kGameScope; ++scope)
    for (std::size_t n = 0; n < categories.count; ++n)
      fifth[At(scope - kSeasonScope)][n] = book(200 + categories.at[n].category, scope).Values[4];
  const std::string dates[2] = {FixedText(CStr(static_cast<int>(g.GameYear)), kDateLength),
                                FixedText(GameDate(g, true), kDateLength)};
  const std::string noTeam = FixedText("", kTeamLength);
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& t = SideTeam(s, side);
    // The holder text is cut as it is stored, so a long city still finds its own entry.
    const std::string holder = Left(CStr(static_cast<int>(t.SeasonYear)) + " " + RTrim(t.City), 20);
    const std::string opponent = SideTeam(s, OtherSide(side)).Abbreviation;
    const std::string storedHolder = FixedText(holder, kHolderLength), storedTeam = FixedText(t.Abbreviation, kTeamLength),
                      storedOpponent = FixedText(opponent, kOpponentLength);
    const StoredHolder stored[2] = {{storedHolder, storedTeam, storedOpponent, dates[0]},
                                    {storedHolder, noTeam, storedOpponent, dates[1]}};
    const SeasonHolderKey seasonKey(holder, t.Abbreviation);
    TeamValueTable values;
    for (int scope = kSeasonScope; scope <= kGameScope; ++scope) {
      TeamValues(s, side, scope, values);
      for (std::size_t n = 0; n < categories.count; ++n) {
        const int c = 200 + categories.at[n].category;
        const int v = values[valueAt[n]];
        std::int16_t& low = fifth[At(scope - kSeasonScope)][n];
        if (v <= low) continue;
        if (scope == kSeasonScope && SeasonEntryStands(book(c, scope), Saturate<std::int16_t>(v), seasonKey)) continue;
        RecordsBookRecord& e = league.RecordsBook(c, scope);
        bool texts = true;
        if (scope == kSeasonScope)
          texts = EnterSeasonRecord(e, Saturate<std::int16_t>(v), stored[0], seasonKey);
        else
          EnterGameRecord(e, Saturate<std::int16_t>(v), stored[1]);
        low = e.Values[4];
        NoteBookChange(work, RecordsBookRecordNumber(c, scope), texts);
      }
    }
  }
}

}  // namespace zo
