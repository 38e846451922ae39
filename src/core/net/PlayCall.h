#pragma once
// PLAYCALL: a decision of the client's coach, sent to the host, which runs the same choice a
// click of its own user runs. The host takes a call only while it waits for the client's
// decision (its last play box prompted the client's side and no call has come since), so the
// client can never decide for the host's side; a call at any other time is dropped.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zo {
struct Session;
struct ScreenCallState;
}

namespace zo::net {

class HeadToHead;

// The record: 83 bytes of the 101-byte payload.
struct PlayCallRecord {
  static constexpr std::size_t kFileLength = 101;
  std::string PlayCallName;
  std::uint8_t PlayerChoice = 0;
  std::string PlayKind;
  std::uint8_t BallHandlerSlot = 0;
  std::uint8_t DriveShot = 0;
  std::uint8_t ChosenPlayOption = 0;
  std::uint8_t ChosenPlayPlayer = 0;
  std::uint8_t UsePlayNow = 0;
  std::uint8_t DefenseCallChoice = 0;  // `DefenseList` index + 1
  std::uint8_t DefenseHelpChoice = 0;  // `DefenseHelpList` index
  std::uint8_t QuickShotFlag = 0;
  // Late in the game only (the last regulation period or overtime, 2:00 or less).
  std::uint8_t QuickFoulChoice = 0;
  std::uint8_t StealFoulFlag = 0;
  std::uint8_t TimeoutAfterScoreFlag = 0;
  std::uint8_t TimeoutAfterPossessionFlag = 0;
  std::uint8_t IntentionalMissFT = 0;
  std::string TimeoutFocus;
  std::uint8_t AlleyOopCall = 0;
  std::uint8_t AlleyOopReceiver = 0;
  std::uint8_t ForceToPlayerCall = 0;
  std::uint8_t ForcedPlayerPosition = 0;
  std::uint8_t PlayOptionHandler = 0;
  std::uint8_t PlayOptionPartner = 0;
  std::uint8_t QuickPassTarget = 0;

  template <class IO>
  void Fields(IO& io) {
    io.text("PlayCallName", PlayCallName, 20);
    io("PlayerChoice", PlayerChoice);
    io.skip("Reserved1", 1);
    io.text("PlayKind", PlayKind, 20);
    io("BallHandlerSlot", BallHandlerSlot);
    io("DriveShot", DriveShot);
    io("ChosenPlayOption", ChosenPlayOption);
    io("ChosenPlayPlayer", ChosenPlayPlayer);
    io("UsePlayNow", UsePlayNow);
    io("DefenseCallChoice", DefenseCallChoice);
    io("DefenseHelpChoice", DefenseHelpChoice);
    io("QuickShotFlag", QuickShotFlag);
    io("QuickFoulChoice", QuickFoulChoice);
    io("StealFoulFlag", StealFoulFlag);
    io("TimeoutAfterScoreFlag", TimeoutAfterScoreFlag);
    io("TimeoutAfterPossessionFlag", TimeoutAfterPossessionFlag);
    io("IntentionalMissFT", IntentionalMissFT);
    io.text("TimeoutFocus", TimeoutFocus, 20);
    io("AlleyOopCall", AlleyOopCall);
    io("AlleyOopReceiver", AlleyOopReceiver);
    io("ForceToPlayerCall", ForceToPlayerCall);
    io("ForcedPlayerPosition", ForcedPlayerPosition);
    io.skip("Reserved2", 1);
    io("PlayOptionHandler", PlayOptionHandler);
    io("PlayOptionPartner", PlayOptionPartner);
    io("QuickPassTarget", QuickPassTarget);
  }
};

// The calls a client may make.
bool KnownPlayCall(std::string_view name);

// "Late": the last regulation period or overtime with 2:00 or less on the game clock.
bool LateInTheGame(const Session& s);

// ---- the client ----
// The call `name` with the game's and the screen's values of this moment.
PlayCallRecord PlayCallOf(const Session& s, const ScreenCallState& screen, std::string_view name);
std::string PlayCallFrame(const PlayCallRecord& record);
// Sends the call and hands the turn to the host's side: the client's controls refuse clicks
// until the host's next play box.
void SendPlayCall(Session& s, HeadToHead& link, const ScreenCallState& screen, std::string_view name);

// ---- the host ----
// Refused (the session ends) unless the name is a known call, the ball handler an on-court
// slot of the offense (or 0), the positions 0..5, the timeout focus one of its four words, the
// quick-foul choice within its list and the flags 0 or 1.
bool ValidPlayCall(const Session& s, std::string_view payload);
// Stores the call's values for the client's side (the late-game flags by the host's own
// clock); returns the call's name.
std::string TakePlayCall(Session& s, ScreenCallState& screen, const PlayCallRecord& record);

}  // namespace zo::net
