#pragma once
// The fives on the court and the client's substitution plan in a head-to-head game.
// LINEUP: the host tells the client both sides' fives (after every substitution pass and every
// change its coach makes on the bench panel). CLIENT-LINEUP: the client's coach changed his own
// five or substitution switches on the bench panel. ROTATION: the client's coach changed his
// rotation grid or depth chart in the roster window.
//
// What the client sends ends up in the host's rosters and game plans, which the host's game
// saves with its teams: each payload is checked before anything is stored, and a value that
// cannot come from this program ends the session.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zo {
struct Session;
}

namespace zo::net {

class HeadToHead;

// LINEUP: 18 bytes of the 100-byte payload; side s position p at 6 s + p.
struct LineupRecord {
  static constexpr std::size_t kFileLength = 100;
  std::array<std::array<std::uint8_t, 5>, 2> OnCourt{};  // [side - 1][position - 1]
  template <class IO>
  void Fields(IO& io) {
    io.skip("Reserved1", 7);
    io("Visitor", OnCourt[0]);
    io.skip("Reserved2", 1);
    io("Home", OnCourt[1]);
  }
};

// CLIENT-LINEUP: 9 bytes of the 1000-byte payload, about the side the client coaches.
struct ClientLineupRecord {
  static constexpr std::size_t kFileLength = 1000;
  std::array<std::uint8_t, 5> OnCourt{};  // [position - 1]
  std::uint8_t AutoSubTired = 0;
  std::uint8_t AutoSubFoulTrouble = 0;
  std::uint8_t UseRotationGrid = 0;
  std::uint8_t FreeThrowSubstitute = 0;  // the slot to replace the free-throw shooter, 0 none
  template <class IO>
  void Fields(IO& io) {
    io("OnCourt", OnCourt);
    io("AutoSubTired", AutoSubTired);
    io("AutoSubFoulTrouble", AutoSubFoulTrouble);
    io("UseRotationGrid", UseRotationGrid);
    io("FreeThrowSubstitute", FreeThrowSubstitute);
  }
};

inline constexpr int kRotationSlices = 20;
// ROTATION: 3150 bytes of the 3500-byte payload, about the 30 roster slots of the sender's
// side: the grid's slice g, position k of slot s at 150 (g - 1) + 30 (k - 1) + (s - 1), then the
// depth chart's position k of slot s at 3000 + 30 (k - 1) + (s - 1).
struct RotationRecord {
  static constexpr std::size_t kFileLength = 3500;
  std::array<std::array<std::array<std::uint8_t, 30>, 5>, kRotationSlices> Grid{};  // [g-1][k-1][s-1]
  std::array<std::array<std::uint8_t, 30>, 5> Depth{};                              // [k-1][s-1]
  template <class IO>
  void Fields(IO& io) {
    io("Grid", Grid);
    io("Depth", Depth);
  }
};

// The largest value a rotation grid cell (a court position, 0 none) and a depth chart entry
// (a depth rank, 0 none) can hold.
inline constexpr int kMaxRotationCell = 5;
inline constexpr int kMaxDepthRank = 6;

// ---- LINEUP (host to client) ----
LineupRecord LineupOf(const Session& s);
std::string LineupFrame(const Session& s);
// Sends both fives; nothing while the host simulates to a target (the client shows nothing of
// it) or without a session.
void SendLineup(Session& s, HeadToHead& link);
// Refused (the session ends) unless every slot is 0..30.
bool ValidLineupPayload(std::string_view payload);
// Both fives; before the game's first play side 1 takes the ball. Redraws the screen.
void ReceiveLineup(Session& s, std::string_view payload);

// ---- CLIENT-LINEUP (client to host) ----
ClientLineupRecord ClientLineupOf(const Session& s);
std::string ClientLineupFrame(const ClientLineupRecord& record);
void SendClientLineup(Session& s, HeadToHead& link);
// Refused (the session ends) unless the slots are 0..30 and the switches 0 or 1.
bool ValidClientLineup(std::string_view payload);
// Why a well-formed line-up is not taken.
enum class ClientLineupAnswer {
  Taken,
  NotDue,        // no bench decision of the client's side is due (the host's side decides)
  EmptyPosition, // a court position without a player
  SlotTwice,     // one player at two positions
  MayNotPlay,    // not the side's own player, or ejected, fouled out or hurt
};
// Whether the host takes this line-up for the client's side now.
ClientLineupAnswer CheckClientLineup(const Session& s, const ClientLineupRecord& record);
// Stores the client's five, switches and free-throw substitute when `CheckClientLineup` takes
// them, and redraws; otherwise stores nothing.
ClientLineupAnswer ReceiveClientLineup(Session& s, std::string_view payload);

// ---- ROTATION (client to host) ----
RotationRecord RotationOf(const Session& s, int side);
std::string RotationFrame(const RotationRecord& record);
// The rotation grids and depth charts of this copy's own side.
void SendRotation(Session& s, HeadToHead& link);
// Refused (the session ends) unless every grid cell is 0..5 and every depth entry 0..6.
bool ValidRotation(std::string_view payload);
// The game states in which a received plan rebuilds the five at once (dead balls, free throws,
// timeouts, period breaks, jump balls).
bool RotationAppliesInState(std::string_view gameState);
// Stores the plan in the client side's players and, in a dead-ball moment (or after a timeout,
// or before the opening tip), rebuilds that side's five by the computer's substitutions with
// the plan switched on. Returns whether it was applied at once (`ApplyRotationNow`): the
// caller then runs the substitutions once more and sends the fives.
bool ReceiveRotation(Session& s, std::string_view payload);

}  // namespace zo::net
