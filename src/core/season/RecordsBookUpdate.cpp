#include "season/RecordsBookUpdate.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/Session.h"
#include "data/NumText.h"
#include "engine/GameAccess.h"
#include "season/PostGameUpdate.h"
#include "season/ScheduleCalendar.h"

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

int BaseValue(const StatLine& l, int stat) {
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
    case 14: return 2 * l.FieldGoalsMade + l.ThreesMade + l.FreeThrowsMade;
    case 15: return l.Rebounds - l.OffensiveRebounds;
  }
  return 0;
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

int PlayerValue(const Session& s, int side, int slot, int scope, RecordCategoryValue c) {
  const PlayerRecord& p = SidePlayer(s, side, slot);
  const std::size_t line = At(scope - 1);
  switch (c.kind) {
    case RecordValueKind::Base: return BaseValue(p.Stats[line], c.stat);
    case RecordValueKind::Road: return side == 1 ? BaseValue(p.RoadStats[line], c.stat) : 0;
    case RecordValueKind::Home: return side == 2 ? BaseValue(p.HomeStats[line], c.stat) : 0;
    case RecordValueKind::ShotKind: return p.ShotCounts[scope == kSeasonScope ? 0 : 1][c.stat];
    case RecordValueKind::BestPeriod:
    case RecordValueKind::BestHalf: return scope == kGameScope ? BestOf(s.game.Player(side, slot), c.kind, c.stat) : 0;
    default: return 0;
  }
}

int TeamValue(const Session& s, int side, int scope, RecordCategoryValue c) {
  const Game& g = s.game;
  const int other = OtherSide(side);
  const TeamRecord& t = SideTeam(s, side);
  const std::size_t period = At(c.stat);
  if (scope == kSeasonScope) {
    switch (c.kind) {
      case RecordValueKind::Base: return c.stat == kMinutes ? 0 : BaseValue(t.Stats[0], c.stat);
      case RecordValueKind::Road:
        return side == 1 ? BaseValue(t.Stats[0], c.stat) - BaseValue(t.HomeStats[0], c.stat) : 0;
      case RecordValueKind::Home: return side == 2 ? BaseValue(t.HomeStats[0], c.stat) : 0;
      case RecordValueKind::PeriodPoints: return t.PointsByPeriod[At(side - 1)][period - 1];
      case RecordValueKind::OpponentPeriodPoints: return t.PointsByPeriod[At(other - 1)][period - 1];
      default: return 0;  // no team counts shots by kind over a season
    }
  }
  const StatLine& line = g.Side(side).TeamGameStatLines;
  switch (c.kind) {
    case RecordValueKind::Base:
      return c.stat == kMinutes ? static_cast<int>(CInt(line.Minutes / 5.0)) : BaseValue(line, c.stat);
    case RecordValueKind::Road: return side == 1 ? BaseValue(line, c.stat) : 0;
    case RecordValueKind::Home: return side == 2 ? BaseValue(line, c.stat) : 0;
    case RecordValueKind::MarginOfVictory: {
      const int margin = g.Side(side).GameScores - g.Side(other).GameScores;
      return margin > 0 ? margin : 0;
    }
    case RecordValueKind::PeriodPoints: return g.Side(side).PeriodScores[period];
    case RecordValueKind::OpponentPeriodPoints: return g.Side(other).PeriodScores[period];
    case RecordValueKind::ShotKind: {
      // The side's players' counts of the kind in this game.
      int sum = 0;
      for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
        if (IsOwnPlayer(s, side, slot)) sum += SidePlayer(s, side, slot).ShotCounts[1][c.stat];
      return sum;
    }
    default: return 0;
  }
}

int CalendarMonth(const Game& g) {
  return CalendarMonthAtPosition(g.SeasonMonth);
}

std::string GameDate(const Game& g, bool shortYear) {
  const std::string year = CStr(static_cast<int>(g.GameYear));
  return CStr(CalendarMonth(g)) + "/" + CStr(static_cast<int>(g.GameDay)) + "/" + (shortYear ? Right(year, 2) : year);
}

void Swap(RecordsBookRecord& e, std::size_t i, std::size_t j) {
  std::swap(e.Values[i], e.Values[j]);
  std::swap(e.Holders[i], e.Holders[j]);
  std::swap(e.Teams[i], e.Teams[j]);
  std::swap(e.Opponents[i], e.Opponents[j]);
  std::swap(e.Dates[i], e.Dates[j]);
}

// FixedText(text, n) into `field`, in the field's own storage (an entry is set for every mark a
// game beats, hundreds of times in a young league's games).
void SetFixed(std::string& field, std::string_view text, std::size_t n) {
  if (text.size() <= n && std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    field.assign(text);
    field.append(n - text.size(), ' ');
  } else {
    field = FixedText(text, n);
  }
}

void SetEntry(RecordsBookRecord& e, std::size_t k, std::int16_t value, const RecordHolder& h) {
  e.Values[k] = value;
  SetFixed(e.Holders[k], h.holder, 20);
  SetFixed(e.Teams[k], h.team, 3);
  SetFixed(e.Opponents[k], h.opponent, 3);
  SetFixed(e.Dates[k], h.date, 12);
}

std::string_view RTrimmed(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return s.substr(0, e);
}

}  // namespace

RecordCategoryPlan PlanRecordCategories(const std::array<std::string, kRecordCategories + 1>& names) {
  RecordCategoryPlan plan{};
  for (int k = 1; k <= 200; ++k) plan[At(k)] = PlanOne(names[At(k)]);
  return plan;
}

void EnterRecord(RecordsBookRecord& e, int scope, int value, const RecordHolder& h) {
  const auto v = Saturate<std::int16_t>(value);
  if (scope == kSeasonScope) {
    std::size_t target = 4;
    // Cut as stored; a text no longer than the field in bytes is not cut at all.
    std::string holderLeft, teamLeft;
    std::string_view holder = h.holder, team = h.team;
    if (holder.size() > 20) holder = holderLeft = Left(h.holder, 20);
    if (team.size() > 3) team = teamLeft = Left(h.team, 3);
    holder = RTrimmed(holder);
    team = RTrimmed(team);
    for (std::size_t k = 0; k < 5; ++k)
      if (RTrimmed(e.Holders[k]) == holder && RTrimmed(e.Teams[k]) == team) {
        e.Values[k] = v;
        target = k;
      }
    if (target == 4) SetEntry(e, 4, v, h);
    for (std::size_t i = 0; i < 5; ++i)
      for (std::size_t j = i; j < 5; ++j)
        if (e.Values[i] < e.Values[j]) Swap(e, i, j);
    return;
  }
  SetEntry(e, 4, v, h);
  for (std::size_t i = 4; i >= 1; --i)
    if (e.Values[i - 1] < e.Values[i]) Swap(e, i - 1, i);
}

void UpdatePlayerRecords(Session& s, PostGameWork& work) {
  const Game& g = s.game;
  if (g.PlayoffGame) return;
  League& league = s.league;
  const RecordCategoryPlan plan = PlanRecordCategories(league.RecordCategoryNames);
  const std::string seasonDate = CStr(static_cast<int>(g.GameYear)), gameDate = GameDate(g, false);
  for (int side = 1; side <= 2; ++side) {
    const std::string team = SideTeam(s, side).Abbreviation, opponent = SideTeam(s, OtherSide(side)).Abbreviation;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      if (g.Player(side, slot).PlayingTimes <= 0) continue;
      const std::string name = RTrim(SidePlayer(s, side, slot).ShortName);
      const RecordHolder holders[2] = {{name, team, opponent, seasonDate}, {name, team, opponent, gameDate}};
      for (int scope = kSeasonScope; scope <= kGameScope; ++scope)
        for (int c = 1; c <= 200; ++c) {
          if (plan[At(c)].kind == RecordValueKind::None) continue;
          const int v = PlayerValue(s, side, slot, scope, plan[At(c)]);
          // Read first: an entry taken for writing counts as changed in the table.
          if (v <= std::as_const(league.RecordsBook)(c, scope).Values[4]) continue;
          EnterRecord(league.RecordsBook(c, scope), scope, v, holders[scope == kSeasonScope ? 0 : 1]);
          work.changedBookRecords.push_back(RecordsBookRecordNumber(c, scope));
        }
    }
  }
}

void UpdateTeamRecords(Session& s, PostGameWork& work) {
  const Game& g = s.game;
  if (g.PlayoffGame) return;
  League& league = s.league;
  const RecordCategoryPlan plan = PlanRecordCategories(league.RecordCategoryNames);
  const std::string seasonDate = CStr(static_cast<int>(g.GameYear)), gameDate = GameDate(g, true);
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& t = SideTeam(s, side);
    // The holder text is cut as it is stored, so a long city still finds its own entry.
    const std::string holder = Left(CStr(static_cast<int>(t.SeasonYear)) + " " + RTrim(t.City), 20);
    const std::string opponent = SideTeam(s, OtherSide(side)).Abbreviation;
    const RecordHolder holders[2] = {{holder, t.Abbreviation, opponent, seasonDate}, {holder, "", opponent, gameDate}};
    for (int scope = kSeasonScope; scope <= kGameScope; ++scope)
      for (int c = 1; c <= 200; ++c) {
        if (plan[At(c)].kind == RecordValueKind::None) continue;
        const int v = TeamValue(s, side, scope, plan[At(c)]);
        if (v <= std::as_const(league.RecordsBook)(200 + c, scope).Values[4]) continue;
        const bool season = scope == kSeasonScope;
        EnterRecord(league.RecordsBook(200 + c, scope), scope, v, holders[season ? 0 : 1]);
        work.changedBookRecords.push_back(RecordsBookRecordNumber(200 + c, scope));
      }
  }
}

}  // namespace zo
