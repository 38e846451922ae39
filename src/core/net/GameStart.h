#pragma once
// The four messages that start a head-to-head game on the client, sent by the host in this
// order once its user has chosen the side the opponent coaches: GAMEDATA (the game's starting
// state), TEAMGAMEDATA (both team records), PLAYERGAMEDATA (both sides' 60 roster slots) and
// TEAMCOACHDATA (both game plans). League records travel as their file images.
//
// What the client takes stays in its memory: nothing here writes its league files, and its
// team table and plans are read back from them when the game or the session ends.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/Frames.h"

namespace zo {
struct Session;
}

namespace zo::net {

class HeadToHead;

// GAMEDATA's record: 878 bytes of its 1000.
struct GameDataMessage {
  static constexpr std::size_t kFileLength = 1000;
  static constexpr int kSlots = 30;
  std::array<std::int16_t, 2> SideTeams{};  // visitor, home
  std::uint8_t RemoteClientSide = 0;
  std::uint8_t RemoteHostSide = 0;
  std::uint8_t SeasonMonth = 0;
  std::uint8_t GameMonth = 0;
  std::uint8_t GameDay = 0;
  std::int16_t GameYear = 0;
  std::uint8_t PromptedSide = 0;
  std::string GameState;
  std::uint8_t Period = 1;
  std::int32_t GameClock = 0;
  std::int16_t ShotClock = 0;
  // [(side - 1) * 30 + slot - 1]
  std::array<std::int32_t, 2 * kSlots> PlayingStretches{};
  std::array<std::int32_t, 2 * kSlots> RestLengths{};
  // [6 * side + position]; the other bytes stay 0
  std::array<std::uint8_t, 18> DefensiveMatchups{};
  std::array<std::uint8_t, 3> TimeoutsLeft{};  // [side]
  std::uint8_t FoulOutLimit = 0;
  std::uint8_t ThreePointShot = 0;
  std::array<std::uint8_t, 18> StartingLineups{};
  std::array<std::uint8_t, 18> OnCourtLineups{};

  template <class IO>
  void Fields(IO& io) {
    io("SideTeams", SideTeams);
    io("RemoteClientSide", RemoteClientSide);
    io("RemoteHostSide", RemoteHostSide);
    io("SeasonMonth", SeasonMonth);
    io("GameMonth", GameMonth);
    io("GameDay", GameDay);
    io("GameYear", GameYear);
    io("PromptedSide", PromptedSide);
    io.text("GameState", GameState, 20);
    io("Period", Period);
    io("GameClock", GameClock);
    io("ShotClock", ShotClock);
    io("PlayingStretches", PlayingStretches);
    io("RestLengths", RestLengths);
    io("DefensiveMatchups", DefensiveMatchups);
    io("TimeoutsLeft", TimeoutsLeft);
    io("FoulOutLimit", FoulOutLimit);
    io("ThreePointShot", ThreePointShot);
    io("StartingLineups", StartingLineups);
    io("OnCourtLineups", OnCourtLineups);
    io.skip("Unused", 300);
  }
};

// The game states a play box or the game's start may name.
bool KnownGameState(std::string_view state);

// ---- the host ----
// The record of the host's game as it starts: period 1 and a full period on the game clock,
// also for a resumed game (the update that follows the first play brings the real clock).
GameDataMessage GameDataOf(const Session& s);
std::string GameDataFrame(const Session& s);
std::string TeamGameDataFrame(const Session& s);
std::string PlayerGameDataFrame(const Session& s);
std::string TeamCoachDataFrame(const Session& s);
// Sends the four in order; false when the connection failed on the way (the session ended).
bool SendGameStart(const Session& s, HeadToHead& link);

// The window that asks which side the opponent coaches: its button caption for `side`
// ("Opponent coach " and the side's city), and what a button does.
std::string OpponentButtonCaption(const Session& s, int side);
void ChooseOpponentSide(Session& s, int side);

// ---- the client ----
// GAMEDATA is refused unless its team numbers index the team table (1..720, different), its
// sides are 1 or 2 and each other's complement, its prompted side is 1 or 2, its state is a
// known one (or blank before the opening tip), its clocks fit the rules' lengths and its line-ups and matchups name slots 0..30
// and positions 0..5.
bool ValidGameData(std::string_view payload);
// Prepares a new game and takes the record's values (the caller has hidden the report and
// game-finished windows first).
void ReceiveGameData(Session& s, std::string_view payload);
void ReceiveTeamGameData(Session& s, std::string_view payload);
void ReceivePlayerGameData(Session& s, std::string_view payload);
void ReceiveTeamCoachData(Session& s, std::string_view payload);

// Reads the client's own team table and plans back from its league files, so the peer's
// records do not outlive the game or the session.
void ReloadOwnTeams(Session& s);

}  // namespace zo::net
