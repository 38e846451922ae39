#pragma once
// The game over a head-to-head session: the receivers of the game start messages and of the
// play box on the client, and the host's senders the engine and the game screen call.
#include <functional>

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
  // receive loop, through `SessionWindows::ShowGameScreen`).
  std::function<void(const ClientPlayBox&)> ShowPlayBox;
};

// The receivers of GAMEDATA, TEAMGAMEDATA, PLAYERGAMEDATA, TEAMCOACHDATA and PLAYBOX, each
// behind its payload's check.
void InstallClientGame(HeadToHead& link, ClientGameWindows windows);

// The host's senders: the play box from the game screen's controller (`controller` gives the
// open screen's, or null) and the game's end.
void InstallHostGame(HeadToHead& link, Session& s, std::function<const GameScreenController*()> controller);

}  // namespace zo::net
