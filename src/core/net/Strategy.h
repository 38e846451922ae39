#pragma once
// STRATEGY, either way in a head-to-head game: the sender's defensive settings (how it covers
// and double-teams each of the opponent's players, its matchups, pressure, zone and help) and
// its offensive and substitution switches. The receiver stores them for the sender's side; the
// coverages land on the receiver's own players, since they say how the sender guards them.
//
// The host's copy saves these values with its teams and plays with them, so the receiver
// checks every value against the range of the control that sets it; anything else ends the
// session.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zo {
struct Session;
}

namespace zo::net {

class HeadToHead;

// 275 bytes of the 530-byte payload. The six coverage tables run from offsets 1, 32, 63, 94,
// 125 and 156 (slot k at the table's offset + k - 1), with a zero byte before each.
struct StrategyRecord {
  static constexpr std::size_t kFileLength = 530;
  using Slots = std::array<std::uint8_t, 30>;
  // [slot - 1] of the receiver's side: how the sender's defense plays him.
  Slots InsideCoverages{}, OutsideCoverages{}, ThreeCoverages{};
  Slots InsideDoubleTeams{}, OutsideDoubleTeams{}, ThreeDoubleTeams{};
  std::array<std::uint8_t, 5> DefensiveMatchups{};  // [offensive position - 1]
  std::uint8_t ChosenPlayOption = 0;
  std::uint8_t ChosenPlayPlayer = 0;
  std::uint8_t AutoSubTired = 0;
  std::uint8_t AutoSubFoulTrouble = 0;
  std::uint8_t UseRotationGrid = 0;
  std::uint8_t LastShot = 0;
  std::uint8_t QuickFoulChoice = 0;
  std::uint8_t StealFoul = 0;
  std::uint8_t TimeoutAfterScore = 0;
  std::uint8_t TimeoutAfterPossession = 0;
  std::uint8_t QuickShot = 0;
  // [slot - 1] of the sender's side.
  Slots PreferredPositionings{}, SafeDefenseFlags{};
  std::uint8_t DefensePressure = 0;
  std::uint8_t DefenseType = 0;
  std::uint8_t HelpDefense = 0;
  std::uint8_t OffensePace = 0;
  std::uint8_t NoFouls = 0;
  std::uint8_t OffenseCrashBoards = 0;
  std::uint8_t DefenseCrashBoards = 0;
  std::uint8_t InsidePlayerCount = 0;
  std::uint8_t QuickSub = 0;
  std::uint8_t ComputerMatchups = 0;  // of the sender's team's game plan

  template <class IO>
  void Fields(IO& io) {
    io.skip("Reserved0", 1);
    io("InsideCoverages", InsideCoverages);
    io.skip("Reserved31", 1);
    io("OutsideCoverages", OutsideCoverages);
    io.skip("Reserved62", 1);
    io("ThreeCoverages", ThreeCoverages);
    io.skip("Reserved93", 1);
    io("InsideDoubleTeams", InsideDoubleTeams);
    io.skip("Reserved124", 1);
    io("OutsideDoubleTeams", OutsideDoubleTeams);
    io.skip("Reserved155", 1);
    io("ThreeDoubleTeams", ThreeDoubleTeams);
    io.skip("Reserved186", 1);
    io("DefensiveMatchups", DefensiveMatchups);
    io("ChosenPlayOption", ChosenPlayOption);
    io("ChosenPlayPlayer", ChosenPlayPlayer);
    io("AutoSubTired", AutoSubTired);
    io("AutoSubFoulTrouble", AutoSubFoulTrouble);
    io("UseRotationGrid", UseRotationGrid);
    io("LastShot", LastShot);
    io("QuickFoulChoice", QuickFoulChoice);
    io("StealFoul", StealFoul);
    io("TimeoutAfterScore", TimeoutAfterScore);
    io("TimeoutAfterPossession", TimeoutAfterPossession);
    io("QuickShot", QuickShot);
    io.skip("Reserved203", 1);
    io("PreferredPositionings", PreferredPositionings);
    io.skip("Reserved234", 1);
    io("SafeDefenseFlags", SafeDefenseFlags);
    io("DefensePressure", DefensePressure);
    io("DefenseType", DefenseType);
    io("HelpDefense", HelpDefense);
    io("OffensePace", OffensePace);
    io("NoFouls", NoFouls);
    io("OffenseCrashBoards", OffenseCrashBoards);
    io("DefenseCrashBoards", DefenseCrashBoards);
    io("InsidePlayerCount", InsidePlayerCount);
    io("QuickSub", QuickSub);
    io("ComputerMatchups", ComputerMatchups);
  }
};

// The settings of this copy's own side (`LocalSide`).
StrategyRecord StrategyOf(const Session& s);
std::string StrategyFrame(const StrategyRecord& record);
void SendStrategy(Session& s, HeadToHead& link);

// Refused (the session ends) unless the coverages are 0..6, the double teams and switches 0
// or 1, the matchups 1..5 each once, and every list's value one its control offers (play option
// 0..8, its player 0..6, quick foul 0..3, positioning 0..3, pressure 0..4, defense 0..3, help
// 0..4, pace 0..6, crash boards 0..2, inside players 0..4).
bool ValidStrategy(std::string_view payload);
// Stores the settings for the sender's side (the other side than `LocalSide`); the positioning
// and safe-defense tables only on the host, whose engine plays them. Redraws the screen.
void ReceiveStrategy(Session& s, std::string_view payload);

}  // namespace zo::net
