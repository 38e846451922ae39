#include "net/GameLink.h"

#include "game/GameScreenController.h"
#include "net/GameStart.h"
#include "session/Session.h"

namespace zo::net {

void InstallClientGame(HeadToHead& link, ClientGameWindows windows) {
  const auto payload = [](const Frame& f) { return f.Payload(); };
  link.SetReceiver("GAMEDATA", {[payload](const Frame& f) { return ValidGameData(payload(f)); },
                                [windows, payload](Session& s, const Frame& f) {
                                  if (windows.HideReportWindows) windows.HideReportWindows();
                                  ReceiveGameData(s, payload(f));
                                }});
  link.SetReceiver("TEAMGAMEDATA", {nullptr, [payload](Session& s, const Frame& f) { ReceiveTeamGameData(s, payload(f)); }});
  link.SetReceiver("PLAYERGAMEDATA",
                   {nullptr, [payload](Session& s, const Frame& f) { ReceivePlayerGameData(s, payload(f)); }});
  link.SetReceiver("TEAMCOACHDATA", {nullptr, [payload](Session& s, const Frame& f) { ReceiveTeamCoachData(s, payload(f)); }});
  link.SetReceiver("PLAYBOX", {[payload](const Frame& f) { return ValidPlayBox(payload(f)); },
                               [windows, payload](Session& s, const Frame& f) {
                                 const ClientPlayBox box = ReceivePlayBox(s, payload(f));
                                 if (windows.ShowPlayBox) windows.ShowPlayBox(box);
                               }});
}

void InstallHostGame(HeadToHead& link, Session& s, std::function<const GameScreenController*()> controller) {
  s.services.SendPlayBox = [&link, controller](Session& session) {
    const GameScreenController* c = controller ? controller() : nullptr;
    if (c == nullptr || !session.game.InternetHost) return;
    const std::string frame = HostPlayBoxFrame(session, c->LastStop(), c->LastPrompt());
    if (!frame.empty()) link.Send(frame);
  };
  s.services.SendGameDone = [&link](Session& session) {
    if (session.game.InternetHost) link.Send(BuildFrame("GAMEDONE"));
  };
}

}  // namespace zo::net
