#pragma once
// PLAYBOX: the host's decision point, sent wherever its between-plays driver stops for a
// human decision, so that the client's game screen shows the same question with the host's
// buttons, captions, labels and play-calling grid. The host builds it from the game and the
// play box its controller built (`DecisionPrompt`), never from widgets; the client stores its
// values in its game and turns the rest back into a play box for its own controller, which
// lets the client's coach act only when the prompted side is his.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Driver.h"
#include "game/plays/DecisionPrompt.h"
#include "net/Inbound.h"

namespace zo {
struct Session;
}

namespace zo::net {

inline constexpr std::uint8_t kPlayBoxFormatMark = 123;

// The record: 1065 bytes of the 1500-byte payload. Flags are 255 for true; any other
// non-zero byte reads as true too.
struct PlayBoxRecord {
  static constexpr std::size_t kFileLength = 1500;
  std::string GameState;
  std::uint8_t PromptedSide = 0;
  std::uint8_t ShootEnabled = 0;
  std::uint8_t FreeThrowEnabled = 0;
  std::uint8_t FastbreakEnabled = 0;
  std::uint8_t PassEnabled = 0;
  std::uint8_t ContinueEnabled = 0;
  std::uint8_t DriveEnabled = 0;
  std::uint8_t StrategyEnabled = 0;  // `DefenseCommand`
  std::uint8_t ComputerEnabled = 0;
  std::uint8_t OffenseFrameVisible = 0;
  std::uint8_t DefenseFrameVisible = 0;
  std::array<std::string, 5> PlayGridLines{};
  std::array<std::uint8_t, 5> ShotKinds{};        // offense's positions 1..5
  std::array<std::uint8_t, 5> CurrentMatchups{};  // entries 1..5 of the offense
  std::array<std::uint8_t, 5> OpenLevels{};
  std::uint8_t AfterTimeout = 0;
  std::uint8_t BallHandlerSlot = 0;
  std::string PlayLabel;
  std::string PlayerLabel;
  std::string ShooterLabel;
  std::string RatingLabel;
  std::int16_t DefenseListIndex = -1;
  std::int16_t DefenseHelpListIndex = -1;
  std::int16_t ShotClock = 0;
  std::int16_t GameClock = 0;
  std::uint8_t OffenseSide = 0;
  std::uint8_t DefenseSide = 0;
  std::string SimulateToTarget = "NONE";
  std::uint8_t TimeoutEnabled = 0;
  std::uint8_t ClientBenchPanelDue = 0;
  std::array<std::int32_t, 2> BackColor{};  // sides 1, 2
  std::array<std::int32_t, 2> ForeColor{};
  std::array<std::int32_t, 2> AwayBackColor{};
  std::array<std::int32_t, 2> AwayForeColor{};
  std::array<std::uint8_t, 5> OffenseCellColumns{};
  std::array<std::uint8_t, 5> OffenseCellRows{};
  std::array<std::uint8_t, 30> FastbreakRunners{};        // roster slots 1..30
  std::array<std::uint8_t, 30> FastbreakBackDefenders{};  // roster slots 1..30
  std::uint8_t FastbreakAttackers = 0;
  std::uint8_t OffensiveReboundKind = 0;
  std::uint8_t PossessionArrow = 0;
  std::uint8_t HumanComputerMatchups = 0;
  std::string ShootCaption;
  std::string PassCaption;
  std::string DriveCaption;
  InboundRecord Inbound;
  std::uint8_t BenchFlag = 0;  // the host always sends 0
  std::uint8_t FormatMark = kPlayBoxFormatMark;
  std::array<std::uint8_t, 2> JumpBallPlayers{};
  std::array<std::int16_t, 5> ShotSpots{};
  std::array<std::uint8_t, 2> TeamFoulsRaisedFlags{};
  std::uint8_t PassOrigin = 0;
  std::uint8_t QuickPassMade = 0;

  template <class IO>
  void Fields(IO& io) {
    io.text("GameState", GameState, 20);
    io("PromptedSide", PromptedSide);
    io("ShootEnabled", ShootEnabled);
    io("FreeThrowEnabled", FreeThrowEnabled);
    io("FastbreakEnabled", FastbreakEnabled);
    io("PassEnabled", PassEnabled);
    io("ContinueEnabled", ContinueEnabled);
    io("DriveEnabled", DriveEnabled);
    io("StrategyEnabled", StrategyEnabled);
    io.skip("Reserved1", 2);
    io("ComputerEnabled", ComputerEnabled);
    io("OffenseFrameVisible", OffenseFrameVisible);
    io("DefenseFrameVisible", DefenseFrameVisible);
    io.text("PlayGridLines", PlayGridLines, 60);
    io.skip("Reserved2", 240);
    io("ShotKinds", ShotKinds);
    io("CurrentMatchups", CurrentMatchups);
    io("OpenLevels", OpenLevels);
    io("AfterTimeout", AfterTimeout);
    io("BallHandlerSlot", BallHandlerSlot);
    io.text("PlayLabel", PlayLabel, 100);
    io.text("PlayerLabel", PlayerLabel, 60);
    io.text("ShooterLabel", ShooterLabel, 60);
    io.text("RatingLabel", RatingLabel, 60);
    io("DefenseListIndex", DefenseListIndex);
    io("DefenseHelpListIndex", DefenseHelpListIndex);
    io("ShotClock", ShotClock);
    io("GameClock", GameClock);
    io("OffenseSide", OffenseSide);
    io("DefenseSide", DefenseSide);
    io.text("SimulateToTarget", SimulateToTarget, 20);
    io("TimeoutEnabled", TimeoutEnabled);
    io("ClientBenchPanelDue", ClientBenchPanelDue);
    io("BackColor", BackColor);
    io("ForeColor", ForeColor);
    io("AwayBackColor", AwayBackColor);
    io("AwayForeColor", AwayForeColor);
    io("OffenseCellColumns", OffenseCellColumns);
    io("OffenseCellRows", OffenseCellRows);
    io("FastbreakRunners", FastbreakRunners);
    io("FastbreakBackDefenders", FastbreakBackDefenders);
    io("FastbreakAttackers", FastbreakAttackers);
    io("OffensiveReboundKind", OffensiveReboundKind);
    io("PossessionArrow", PossessionArrow);
    io("HumanComputerMatchups", HumanComputerMatchups);
    io.text("ShootCaption", ShootCaption, 10);
    io.text("PassCaption", PassCaption, 10);
    io.text("DriveCaption", DriveCaption, 10);
    io("Inbound", Inbound);
    io("BenchFlag", BenchFlag);
    io("FormatMark", FormatMark);
    io.skip("Reserved3", 1);
    io("JumpBallPlayers", JumpBallPlayers);
    io.skip("Reserved4", 2);
    io("ShotSpots", ShotSpots);
    io.skip("Reserved5", 1);
    io("TeamFoulsRaisedFlags", TeamFoulsRaisedFlags);
    io("PassOrigin", PassOrigin);
    io("QuickPassMade", QuickPassMade);
  }
};

// ---- the host ----
// The play box of the decision `stop` as the host's screen shows it from `prompt`. Also sets
// `ClientBenchPanelDue` when the dead-ball bench panel is due for the client's side.
PlayBoxRecord PlayBoxOf(Session& s, const DriverStop& stop, const DecisionPrompt& prompt);
std::string PlayBoxFrame(const PlayBoxRecord& record);
// The message for the decision, or "" when none is to be sent (no human decision, or the
// host is simulating to a target).
std::string HostPlayBoxFrame(Session& s, const DriverStop& stop, const DecisionPrompt& prompt);

// ---- the client ----
// Refused unless its sides are 1 or 2 (offense and defense different), its slots 0..31, its
// positions 1..5 (0 for none), its shot kinds 1..3 (0 for an empty position), its spots from
// the spot sets, its list indexes -1..count-1, its grid cells on the grid and its state known.
bool ValidPlayBox(std::string_view payload);

// What the client's screen is to show: the decision and its play box.
struct ClientPlayBox {
  DriverStop stop;
  DecisionPrompt prompt;
};
// Stores the record's values in the client's game and team colours (in memory only) and
// builds the client's play box from the rest.
ClientPlayBox ReceivePlayBox(Session& s, std::string_view payload);

}  // namespace zo::net
