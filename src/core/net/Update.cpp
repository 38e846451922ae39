/*
 * Moves the host's running game to the client: UpdateOf copies the session into an UpdateRecord,
 * UpdateFrame packs it and SendUpdate puts it on the link, while ReceiveUpdate unpacks it and
 * writes it over the client's session. Both directions walk the same tables, kStats and
 * UpdateBlock, so a change to either must suit both ends. ValidUpdate has to accept a payload
 * before ReceiveUpdate sees it, because the latter uses the counts as row numbers without checking
 * them again.
 */
#include "net/Update.h"

#include <algorithm>

#include "data/NumText.h"
#include "net/HeadToHead.h"
#include "net/Records.h"
#include "net/ScoringEntry.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo::net {

namespace {

// The lookup's result is dereferenced without a test, so the table of frame kinds must hold an
// entry named UPDATE.
const FrameKind& Kind() { return *FindFrameKind("UPDATE"); }

// Clamps to what a non-negative 16-bit field can hold, so -5 travels as 0 and 40000 as 32767
// instead of wrapping to a negative number. The comparison is made in long long, before the
// narrowing.
template <class T>
std::int16_t Tenths(T v) {
  return static_cast<std::int16_t>(std::clamp<long long>(v, 0, 32767));
}

// The thirteen statistics, in the record's order.
constexpr std::array<std::int16_t StatLine::*, 13> kStats = {
    &StatLine::FieldGoalsAttempted, &StatLine::FieldGoalsMade, &StatLine::ThreesAttempted,
    &StatLine::ThreesMade,          &StatLine::FreeThrowsAttempted, &StatLine::FreeThrowsMade,
    &StatLine::Rebounds,            &StatLine::OffensiveRebounds,   &StatLine::Assists,
    &StatLine::Steals,              &StatLine::Blocks,              &StatLine::Turnovers,
    &StatLine::PersonalFouls};

constexpr int kCurrentGame = 2;  // the current game's stat line (and shot counts: [1])

}  // namespace

// Turns the 1-based side and slot into a 0-based block: side 1 slot 1 gives 0, side 2 slot 1 gives
// 30 and side 2 slot 30 gives 59.
int UpdateBlock(int side, int slot) { return (side - 1) * 30 + slot - 1; }

// Reads the session without changing it. The game's tables count sides, slots, periods and
// positions from 1 and the record's arrays from 0, hence the shifts by one below.
UpdateRecord UpdateOf(const Session& s) {
  const Game& g = s.game;
  UpdateRecord r;
  for (int side = 1; side <= 2; ++side) {
    const GameSide& gs = g.Side(side);
    const std::size_t k = static_cast<std::size_t>(side - 1);
    for (int slot = 1; slot <= 30; ++slot) {
      const std::size_t b = static_cast<std::size_t>(UpdateBlock(side, slot));
      const PlayerRecord& player = SidePlayer(s, side, slot);
      const GamePlayer& gp = g.Player(side, slot);
      const StatLine& line = player.Stats[kCurrentGame];
      for (std::size_t stat = 0; stat < kStats.size(); ++stat) r.Stats[stat][b] = Byte(line.*kStats[stat]);
      for (std::size_t kind = 0; kind < 16; ++kind) r.ShotCounts[kind][b] = Byte(player.ShotCounts[1][kind]);
      r.PlayingTimes[b] = Tenths(gp.PlayingTimes);
      r.PlayerEnergy[b] = Byte(gp.PlayerEnergy);
      r.EjectedFlags[b] = Byte(gp.EjectedFlags);
      r.InactivePlayerFlags[b] = Byte(s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)]);
      r.InGameInjuries[b] = Byte(gp.InGameInjuries);
      r.PlusMinus[b] = gp.PlusMinus;
    }
    r.BiggestLeads[k] = gs.BiggestLeads;
    r.FastbreakPoints[k] = Byte(gs.FastbreakPoints);
    r.TeamFouls[k] = gs.TeamFouls;
    r.TimeoutsLeft[k] = Byte(gs.TimeoutsLeft);
    r.GameScores[k] = Byte(gs.GameScores);
    // The two sides alternate within each period: period 3 of side 2 lands at 2 * 2 + 2 - 1 = 5.
    for (int period = 1; period <= 10; ++period)
      r.PeriodScores[static_cast<std::size_t>(2 * (period - 1) + side - 1)] =
          Byte(gs.PeriodScores[static_cast<std::size_t>(period)]);
    // Side 1 fills places 0..4 and side 2 places 5..9.
    for (int p = 1; p <= 5; ++p)
      r.StartingLineups[k * 5 + static_cast<std::size_t>(p - 1)] = Byte(gs.StartingLineups[static_cast<std::size_t>(p)]);
    r.QuickPassCounts[k] = gs.QuickPassCounts;
  }
  r.OffenseSide = Byte(g.OffenseSide);
  r.DefenseSide = Byte(g.DefenseSide);
  r.GameClock = Tenths(g.GameClock);
  r.ShotClock = Tenths(g.ShotClock);
  r.Period = Byte(g.Period);
  r.LeadChanges = Byte(g.LeadChanges[0]);
  r.TimesTied = Byte(g.TimesTied);
  r.TimeoutPending = Byte(g.TimeoutPending);
  r.GameEventCount = g.GameEventCount;
  // Only the newest event travels, and its row number in the log is the count itself. With no
  // events, or a log shorter than the count, the record's event stays blank.
  if (g.GameEventCount > 0 && static_cast<std::size_t>(g.GameEventCount) < g.GameEventLog.size()) {
    const GameEventRecord& e = g.GameEventLog[static_cast<std::size_t>(g.GameEventCount)];
    // The braces fill UpdateEvent in the order of its declaration. All but the first member are
    // strings, so swapping two of them there would misplace texts without a compile error.
    r.Event = {e.Period, e.ClockText, e.TeamAbbreviation, e.PlayerName, e.PlayKind, e.EventCode, e.ScoreText, e.Detail};
  }
  r.ScoringLogCount = Byte(g.ScoringLogCount);
  r.Scoring = LastScoringEntry(g);
  return r;
}

std::string UpdateFrame(const Session& s) { return BuildFrame(Kind(), PayloadImage(Kind(), UpdateOf(s))); }

void SendUpdate(Session& s, HeadToHead& link) {
  if (s.game.SimulateToTarget != "NONE") return;
  link.Send(UpdateFrame(s));
}

// The count of events is signed and needs both bounds; the unsigned fields need only an upper one.
// Side 0 and slot 0 are accepted, but period 0 is not.
bool ValidUpdate(std::string_view payload) {
  const UpdateRecord r = PayloadRecord<UpdateRecord>(Kind(), payload);
  if (r.GameEventCount < 0 || r.GameEventCount > kGameEventRows) return false;
  if (r.ScoringLogCount > kScoringLogEntries) return false;
  if (r.Period < 1 || r.Period > 10) return false;
  if (r.OffenseSide > 2 || r.DefenseSide > 2 || r.Scoring.ScorerSide > 2) return false;
  if (r.Scoring.ScorerSlot > 30) return false;
  return std::all_of(r.StartingLineups.begin(), r.StartingLineups.end(), [](std::uint8_t slot) { return slot <= 30; });
}

// Needs a payload that ValidUpdate accepted. Values are assigned and not added, so receiving the
// same update twice leaves the same figures.
void ReceiveUpdate(Session& s, std::string_view payload) {
  const UpdateRecord r = PayloadRecord<UpdateRecord>(Kind(), payload);
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    const std::size_t k = static_cast<std::size_t>(side - 1);
    for (int slot = 1; slot <= 30; ++slot) {
      const std::size_t b = static_cast<std::size_t>(UpdateBlock(side, slot));
      PlayerRecord& player = SidePlayer(s, side, slot);
      GamePlayer& gp = g.Player(side, slot);
      gp.InGameInjuries = r.InGameInjuries[b];
      StatLine& line = player.Stats[kCurrentGame];
      // Member pointers from kStats pair each statistic with its place in the record, the same
      // pairing UpdateOf used.
      for (std::size_t stat = 0; stat < kStats.size(); ++stat) line.*kStats[stat] = r.Stats[stat][b];
      for (std::size_t kind = 0; kind < 16; ++kind) player.ShotCounts[1][kind] = r.ShotCounts[kind][b];
      gp.PlayerEnergy = r.PlayerEnergy[b];
      gp.PlayingTimes = r.PlayingTimes[b];
      gp.EjectedFlags = r.EjectedFlags[b];
      gp.PlusMinus = r.PlusMinus[b];
      s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)] = r.InactivePlayerFlags[b];
    }
    gs.QuickPassCounts = r.QuickPassCounts[k];
    gs.FastbreakPoints = r.FastbreakPoints[k];
    gs.BiggestLeads = r.BiggestLeads[k];
    gs.TimeoutsLeft = r.TimeoutsLeft[k];
    gs.TeamFouls = r.TeamFouls[k];
    gs.GameScores = r.GameScores[k];
    for (int period = 1; period <= 10; ++period)
      gs.PeriodScores[static_cast<std::size_t>(period)] = r.PeriodScores[static_cast<std::size_t>(2 * (period - 1) + side - 1)];
    for (int p = 1; p <= 5; ++p)
      gs.StartingLineups[static_cast<std::size_t>(p)] = r.StartingLineups[k * 5 + static_cast<std::size_t>(p - 1)];
  }
  g.TimeoutPending = r.TimeoutPending;
  g.OffenseSide = r.OffenseSide;
  g.DefenseSide = r.DefenseSide;
  g.LeadChanges[0] = r.LeadChanges;
  g.TimesTied = r.TimesTied;
  g.GameClock = r.GameClock;
  g.ShotClock = r.ShotClock;
  g.Period = r.Period;
  g.GameEventCount = r.GameEventCount;
  if (r.GameEventCount > 0) {
    // The row number equals the count, so the log needs count + 1 rows: an event count of 12 grows
    // a log of 10 rows to 13. If the count jumps by more than one, the rows between are not filled
    // from this update.
    if (g.GameEventLog.size() <= static_cast<std::size_t>(r.GameEventCount))
      g.GameEventLog.resize(static_cast<std::size_t>(r.GameEventCount) + 1);
    GameEventRecord& e = g.GameEventLog[static_cast<std::size_t>(r.GameEventCount)];
    e.Period = r.Event.Period;
    // Texts travel in fields of fixed width, so trailing blanks are cut before they enter the
    // client's log.
    e.ClockText = RTrim(r.Event.ClockText);
    e.TeamAbbreviation = RTrim(r.Event.TeamAbbreviation);
    e.PlayerName = RTrim(r.Event.PlayerName);
    e.PlayKind = RTrim(r.Event.PlayKind);
    e.EventCode = RTrim(r.Event.EventCode);
    e.ScoreText = RTrim(r.Event.ScoreText);
    e.Detail = RTrim(r.Event.Detail);
  }
  g.ScoringLogCount = r.ScoringLogCount;
  if (r.ScoringLogCount > 0) {
    // Grows by the same rule as the event log: entry n sits in row n, which needs n + 1 rows.
    if (g.ScoringLog.size() <= r.ScoringLogCount) g.ScoringLog.resize(static_cast<std::size_t>(r.ScoringLogCount) + 1);
    g.ScoringLog[r.ScoringLogCount] = ScoringEntryOf(r.Scoring);
  }
  g.GameStarted = true;
  // The host's values replace the players' and sides' under the game: what the plays kept of
  // the old ones (zero-injury marks, counts, facts) no longer holds.
  g.Caches.Invalidate();
}

}  // namespace zo::net
