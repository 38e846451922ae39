#pragma once
// UPDATE: the host's running game record after every change the client shows (each player's
// game statistics, time, energy and status, the scores, clocks, fouls, timeouts, possession,
// the starting fives, the latest entries of the event and scoring logs, a few team totals).
// The client copies it over its own game; it keeps no game state of its own between updates.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/ScoringEntry.h"

namespace zo {
struct Session;
}

namespace zo::net {

class HeadToHead;

// 60 player blocks: side 1 slots 1..30, then side 2 slots 1..30.
inline constexpr int kUpdatePlayers = 60;
int UpdateBlock(int side, int slot);

template <class T>
using PlayerBlock = std::array<T, kUpdatePlayers>;

// The event log's entry as it travels (70 bytes).
struct UpdateEvent {
  std::uint8_t Period = 0;
  std::string ClockText, TeamAbbreviation, PlayerName, PlayKind, EventCode, ScoreText, Detail;
  template <class IO>
  void Fields(IO& io) {
    io("Period", Period);
    io.text("ClockText", ClockText, 6);
    io.text("TeamAbbreviation", TeamAbbreviation, 3);
    io.text("PlayerName", PlayerName, 12);
    io.text("PlayKind", PlayKind, 10);
    io.text("EventCode", EventCode, 6);
    io.text("ScoreText", ScoreText, 7);
    io.text("Detail", Detail, 25);
  }
};

// The record: 2539 bytes of the 2700-byte payload.
struct UpdateRecord {
  static constexpr std::size_t kFileLength = 2700;
  // The thirteen statistics of the current game, in the order of the stat line.
  std::array<PlayerBlock<std::uint8_t>, 13> Stats{};
  PlayerBlock<std::int16_t> PlayingTimes{};
  PlayerBlock<std::uint8_t> PlayerEnergy{};
  PlayerBlock<std::uint8_t> EjectedFlags{};
  PlayerBlock<std::uint8_t> InactivePlayerFlags{};
  std::array<std::uint8_t, 20> PeriodScores{};  // [2 * (period - 1) + side - 1]
  std::array<std::uint8_t, 2> GameScores{};
  std::int16_t GameClock = 0;
  std::uint8_t Period = 0;
  std::array<std::uint8_t, 2> TeamFouls{};
  std::int16_t ShotClock = 0;
  std::array<std::uint8_t, 2> TimeoutsLeft{};
  std::uint8_t OffenseSide = 0;
  std::uint8_t DefenseSide = 0;
  std::array<std::uint8_t, 10> StartingLineups{};  // side 1 positions 1..5, then side 2
  std::int16_t GameEventCount = 0;
  UpdateEvent Event;
  std::uint8_t Simulating = 0;  // always 0: nothing is sent while the host simulates
  std::uint8_t LeadChanges = 0;
  std::uint8_t TimesTied = 0;
  std::array<std::uint8_t, 2> BiggestLeads{};
  std::array<std::uint8_t, 2> FastbreakPoints{};
  std::uint8_t TimeoutPending = 0;
  std::array<PlayerBlock<std::uint8_t>, 16> ShotCounts{};
  PlayerBlock<std::uint8_t> InGameInjuries{};
  // Each player's plus-minus of the game (signed), in the first 120 of the 300 reserved bytes:
  // the client's box carries the host's figures.
  PlayerBlock<std::int16_t> PlusMinus{};
  std::uint8_t ScoringLogCount = 0;
  ScoringEntryRecord Scoring;
  std::array<std::int16_t, 2> QuickPassCounts{};

  template <class IO>
  void Fields(IO& io) {
    io("Stats", Stats);
    io("PlayingTimes", PlayingTimes);
    io("PlayerEnergy", PlayerEnergy);
    io("EjectedFlags", EjectedFlags);
    io("InactivePlayerFlags", InactivePlayerFlags);
    io("PeriodScores", PeriodScores);
    io("GameScores", GameScores);
    io("GameClock", GameClock);
    io("Period", Period);
    io("TeamFouls", TeamFouls);
    io("ShotClock", ShotClock);
    io("TimeoutsLeft", TimeoutsLeft);
    io("OffenseSide", OffenseSide);
    io("DefenseSide", DefenseSide);
    io("StartingLineups", StartingLineups);
    io("GameEventCount", GameEventCount);
    io("Event", Event);
    io("Simulating", Simulating);
    io("LeadChanges", LeadChanges);
    io("TimesTied", TimesTied);
    io("BiggestLeads", BiggestLeads);
    io("FastbreakPoints", FastbreakPoints);
    io("TimeoutPending", TimeoutPending);
    io("ShotCounts", ShotCounts);
    io("InGameInjuries", InGameInjuries);
    io("PlusMinus", PlusMinus);
    io.skip("Reserved1", 180);
    io("ScoringLogCount", ScoringLogCount);
    io("Scoring", Scoring);
    io.skip("Reserved2", 2);
    io("QuickPassCounts", QuickPassCounts);
  }
};

// ---- the host ----
// The game's values of this moment; a value past its field travels at the field's limit.
UpdateRecord UpdateOf(const Session& s);
std::string UpdateFrame(const Session& s);
// Nothing while the host simulates to a target.
void SendUpdate(Session& s, HeadToHead& link);

// ---- the client ----
// Refused (the session ends) unless the log counts fit the logs (events 0..2000, baskets
// 0..250), the period is 1..10 and the sides and slots can index the game's tables.
bool ValidUpdate(std::string_view payload);
// Copies the update over the client's game, and marks the game as started.
void ReceiveUpdate(Session& s, std::string_view payload);

}  // namespace zo::net
