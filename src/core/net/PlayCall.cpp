/*
 * Carries a coach's decision from the client to the host in one PLAYCALL frame. On the client,
 * SendPlayCall gathers the game's and the screen's values through PlayCallOf, packs them with
 * PlayCallFrame, gives the turn to the host's side and sends. On the host, ValidPlayCall has to
 * pass the raw payload first, because TakePlayCall writes the decoded values into the game, the
 * screen and the client's side without checking ranges again. LateInTheGame gates the late-game
 * choices at both ends, each by its own clock.
 */
#include "net/PlayCall.h"

#include <algorithm>

#include "data/NumText.h"
#include "game/GameScreenController.h"
#include "net/HeadToHead.h"
#include "net/Records.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo::net {

namespace {

// The frame table has to hold this name, since the lookup's result is dereferenced directly.
const FrameKind& Kind() { return *FindFrameKind("PLAYCALL"); }

bool IsSide(int side) { return side == 1 || side == 2; }

constexpr std::array<std::string_view, 4> kTimeoutFocuses = {"None", "Offense", "Defense", "Pressure"};

}  // namespace

// The match is exact and case-sensitive, so a name taken from a blank-padded field has to be
// trimmed first, as ValidPlayCall does.
bool KnownPlayCall(std::string_view name) {
  static constexpr std::array<std::string_view, 13> kCalls = {
      "SHOOT", "DRIVE",  "PASS",    "QUICK-PASS", "FASTBREAK", "BURN",  "DEFENSE-CALL",
      "USEPLAY", "TIMEOUT", "FREETHROW", "COMPUTER", "PLAYGRID", "READY"};
  return std::find(kCalls.begin(), kCalls.end(), name) != kCalls.end();
}

// The clock counts tenths of a second: 2:00 is 120 seconds, hence 1200. With four periods, period
// 4 at 1200 is late and at 1201 is not; overtime, as period 5, passes the same >= test.
bool LateInTheGame(const Session& s) {
  return s.game.Period >= s.league.RulesRecord.PeriodsPerGame && s.game.GameClock <= 1200;
}

// ---- the client ----

PlayCallRecord PlayCallOf(const Session& s, const ScreenCallState& screen, std::string_view name) {
  const Game& g = s.game;
  const PlayState& play = g.Play;
  // A LocalSide other than 1 or 2 falls back to side 1, so Side() still gets a usable index.
  const int local = IsSide(g.LocalSide) ? g.LocalSide : 1;
  const GameSide& own = g.Side(local);
  PlayCallRecord r;
  r.PlayCallName = std::string(name);
  // Byte clamps to 0..255 instead of wrapping: -1 travels as 0 and 300 as 255, which the host's
  // range checks then refuse.
  r.PlayerChoice = Byte(screen.PlayerChoice);
  r.PlayKind = g.PlayKind.str();
  r.BallHandlerSlot = Byte(play.BallHandlerSlot);
  r.DriveShot = Byte(play.DriveShot);
  r.ChosenPlayOption = Byte(g.ChosenPlayOption);
  r.ChosenPlayPlayer = Byte(g.ChosenPlayPlayer);
  r.UsePlayNow = Byte(play.UsePlayNow);
  r.DefenseCallChoice = Byte(screen.DefenseCallChoice);
  r.DefenseHelpChoice = Byte(screen.DefenseHelpChoice);
  r.QuickShotFlag = Byte(own.QuickShotFlags);
  // Outside this state the three fields stay 0. TakePlayCall has to test the same condition before
  // storing them, or these zeros would overwrite the choices the host already holds.
  if (LateInTheGame(s) && g.GameState == "DEFENSE-CALL") {
    r.QuickFoulChoice = Byte(own.QuickFoulChoices);
    r.StealFoulFlag = Byte(own.StealFoulFlags);
    r.TimeoutAfterPossessionFlag = Byte(own.TimeoutAfterPossessionFlags);
  }
  if (LateInTheGame(s) && g.GameState == "OFFENSE") r.TimeoutAfterScoreFlag = Byte(own.TimeoutAfterScoreFlags);
  // Only the side with the ball sends this choice; on defense it travels as 0 and TakePlayCall
  // leaves the host's value alone.
  if (g.OffenseSide == g.LocalSide) r.IntentionalMissFT = Byte(g.IntentionalMissFT);
  r.TimeoutFocus = own.TimeoutFocuses;
  r.AlleyOopCall = Byte(g.AlleyOopCall);
  r.AlleyOopReceiver = Byte(play.LobReceiverPosition);
  r.ForceToPlayerCall = Byte(g.ForceToPlayerCall);
  r.ForcedPlayerPosition = Byte(g.ForcedPlayerPosition);
  r.PlayOptionHandler = Byte(play.PlayOptionHandler);
  r.PlayOptionPartner = Byte(play.PlayOptionPartner);
  r.QuickPassTarget = Byte(g.QuickPassTarget);
  return r;
}

std::string PlayCallFrame(const PlayCallRecord& record) { return BuildFrame(Kind(), PayloadImage(Kind(), record)); }

void SendPlayCall(Session& s, HeadToHead& link, const ScreenCallState& screen, std::string_view name) {
  Game& g = s.game;
  const std::string frame = PlayCallFrame(PlayCallOf(s, screen, name));
  // The turn goes to the host's side until its next play box (a handler that grayed the
  // buttons has already left it to nobody). Continue hands it over itself: turned back, it would
  // offer this coach a second Continue the host has no use for.
  if (IsSide(g.PromptedSide)) g.PromptedSide = g.RemoteHostSide;
  link.Send(frame);
}

// ---- the host ----

bool ValidPlayCall(const Session& s, std::string_view payload) {
  // Bytes missing from a short payload decode as zeros and blanks, so an empty payload has a blank
  // name and fails the first test.
  const PlayCallRecord r = PayloadRecord<PlayCallRecord>(Kind(), payload);
  const Game& g = s.game;
  if (!KnownPlayCall(Trim(r.PlayCallName))) return false;
  // At a dead ball the host's own ball handler may be a player of the last possession: the
  // client sends back the one the host's play box gave it.
  if (r.BallHandlerSlot != 0 && r.BallHandlerSlot != g.Play.BallHandlerSlot) {
    // Any other ball handler must be on the court for the offense.
    if (!IsSide(g.OffenseSide)) return false;
    // Slot 12, for instance, passes only when one of the offense's positions 1 to 5 is filled by
    // roster slot 12.
    bool onCourt = false;
    for (int p = 1; p <= 5; ++p) onCourt = onCourt || OnCourt(s, g.OffenseSide, p) == r.BallHandlerSlot;
    if (!onCourt) return false;
  }
  // The fields are unsigned, so an upper bound is enough from here on; 0 passes each of these
  // range tests.
  if (r.PlayerChoice > 5) return false;
  for (std::uint8_t position : {r.ChosenPlayPlayer, r.AlleyOopReceiver, r.ForcedPlayerPosition, r.PlayOptionHandler,
                                r.PlayOptionPartner, r.QuickPassTarget})
    if (position > 6) return false;  // 6: "Computer Choose Player"
  if (r.ChosenPlayOption > 8) return false;
  if (r.DefenseCallChoice > 6 || r.DefenseHelpChoice > 4) return false;
  if (r.QuickFoulChoice > 3) return false;
  for (std::uint8_t flag : {r.UsePlayNow, r.QuickShotFlag, r.StealFoulFlag, r.TimeoutAfterScoreFlag,
                            r.TimeoutAfterPossessionFlag, r.IntentionalMissFT, r.AlleyOopCall, r.ForceToPlayerCall,
                            r.DriveShot})
    if (flag > 1) return false;
  // A blank focus is refused: "None" has to be sent as a word.
  const std::string focus = Trim(r.TimeoutFocus);
  return std::find(kTimeoutFocuses.begin(), kTimeoutFocuses.end(), focus) != kTimeoutFocuses.end();
}

std::string TakePlayCall(Session& s, ScreenCallState& screen, const PlayCallRecord& r) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int client = g.RemoteClientSide;
  const std::string name = Trim(r.PlayCallName);
  // Without a valid client side there is no GameSide to write to, so the name goes back and
  // nothing is stored.
  if (!IsSide(client)) return name;
  GameSide& side = g.Side(client);
  play.BallHandlerSlot = r.BallHandlerSlot;
  screen.PlayerChoice = r.PlayerChoice;
  play.DriveShot = r.DriveShot;
  g.ChosenPlayOption = r.ChosenPlayOption;
  g.ChosenPlayPlayer = r.ChosenPlayPlayer;
  play.UsePlayNow = r.UsePlayNow;
  screen.DefenseCallChoice = r.DefenseCallChoice;
  screen.DefenseHelpChoice = r.DefenseHelpChoice;
  side.QuickShotFlags = r.QuickShotFlag;
  if (g.OffenseSide == client) g.IntentionalMissFT = r.IntentionalMissFT;
  side.TimeoutFocuses = Trim(r.TimeoutFocus);
  g.AlleyOopCall = r.AlleyOopCall;
  play.LobReceiverPosition = r.AlleyOopReceiver;
  g.ForceToPlayerCall = r.ForceToPlayerCall;
  g.ForcedPlayerPosition = r.ForcedPlayerPosition;
  play.PlayOptionHandler = r.PlayOptionHandler;
  play.PlayOptionPartner = r.PlayOptionPartner;
  g.QuickPassTarget = r.QuickPassTarget;
  // The late-game boxes count by the host's own clock, whatever the client saw.
  if (LateInTheGame(s) && g.GameState == "DEFENSE-CALL") {
    side.TimeoutAfterPossessionFlags = r.TimeoutAfterPossessionFlag;
    side.QuickFoulChoices = r.QuickFoulChoice;
    side.StealFoulFlags = r.StealFoulFlag;
  } else if (LateInTheGame(s) && g.GameState == "OFFENSE") {
    side.TimeoutAfterScoreFlags = r.TimeoutAfterScoreFlag;
  }
  // The client's play kind counts for this call alone; the others leave the host's own kind
  // standing. RTrim drops the field's padding but keeps leading blanks.
  if (name == "PLAYGRID") g.PlayKind = RTrim(r.PlayKind);
  return name;
}

}  // namespace zo::net
