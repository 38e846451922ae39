#pragma once
// The game over a head-to-head session: the receivers of the game start messages and of the
// play box on the client, and the host's senders the engine and the game screen call.
#include <functional>
#include <memory>

#include "net/HeadToHead.h"
#include "net/PlayBox.h"

namespace zo {
class GameScreenController;
}

namespace zo::net {

// What the client's windows do with the game.
struct ClientGameWindows {
  // GAMEDATA: the report and game-finished windows are hidden before the new game is taken.
  std::function<void()> HideReportWindows;
  // A play box arrived: the game screen shows it (the first one opens the screen, after the
  // receive loop, through `SessionWindows::ShowGameScreen`). When the host runs a play the
  // last question is over: the screen is shown a box without a decision (`DriverExit::
  // InternetClient`), so it offers nothing until the next play box asks again.
  std::function<void(const ClientPlayBox&)> ShowPlayBox;
  // An update was copied over the game and the game screen redrawn: the information panel.
  std::function<void()> ShowUpdate;
  // Runs the show of a play (`show`) on the game screen, which must not go while it runs;
  // empty: the play is shown at once.
  std::function<void(const std::function<void()>& show)> ShowPlay;
};

// The receivers of GAMEDATA, TEAMGAMEDATA, PLAYERGAMEDATA, TEAMCOACHDATA, PLAYBOX and UPDATE,
// each behind its payload's check.
void InstallClientGame(HeadToHead& link, ClientGameWindows windows);

// The client's play-by-play: each play stored, answered at once, shown by the ordinary
// presentation and answered again after its last line (and when its star-play pop-up closes).
// `decisionOver` runs as each play arrives, before it is shown; `showPlay` runs the show (see
// `ClientGameWindows::ShowPlay`). Nothing the host sends meanwhile is taken until the play has
// been shown.
void InstallClientPlayByPlay(HeadToHead& link, std::function<void()> decisionOver = nullptr,
                             std::function<void(const std::function<void()>&)> showPlay = nullptr);
// The host's: the presentation sends each play it shows (and waits for both answers).
void InstallHostPlayByPlay(HeadToHead& link, Session& s);

// What the host keeps between its play boxes and the client's calls.
struct HostCallWait {
  // The last play box prompted the client's side and no call has been taken since.
  bool awaitingClient = false;
  // Calls that came while the host did not wait for one, or that this copy cannot run yet.
  int dropped = 0;
};

// The host's side: the play box from the game screen's controller (`controller` gives the
// open screen's, or null), the updates where the engine sends them, the game's end, and the client's calls (PLAYCALL), each taken only
// while the host waits for the client's decision and run by the controller as a local click;
// a call that does not fit that decision is dropped and counted.
// `runCall` runs a taken call on the host's screen as that screen runs its own user's click
// (so the screen then offers the decision the call led to); empty: the controller runs it.
std::shared_ptr<HostCallWait> InstallHostGame(HeadToHead& link, Session& s,
                                              std::function<GameScreenController*()> controller,
                                              std::function<void(const std::function<void()>&)> runCall = nullptr);

}  // namespace zo::net
