/*
 * Connects the game's messages to the session on both ends of a head-to-head game. The client's
 * receivers store what arrives and then call the window callbacks; the host's senders go into the
 * session's service slots, and its one receiver here takes the client's calls. A decision makes a
 * round trip: the host sends a play box and notes whether the client is to answer, and the
 * PLAYCALL that comes back is run only while that note stands. The lambdas keep references to the
 * link, so it must outlive their use.
 */
#include "net/GameLink.h"

#include "game/GameScreenController.h"
#include "data/NumText.h"
#include "narration/Presentation.h"
#include "net/GameStart.h"
#include "net/PlayByPlay.h"
#include "net/PlayCall.h"
#include "net/Update.h"
#include "net/Records.h"
#include "session/Session.h"

namespace zo::net {

// The callbacks are copied into the receivers, so the caller's `windows` may go after this
// returns. An empty callback is skipped.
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
  link.SetReceiver("UPDATE", {[payload](const Frame& f) { return ValidUpdate(payload(f)); },
                              [windows, payload](Session& s, const Frame& f) {
                                ReceiveUpdate(s, payload(f));
                                // Redrawn only after the update has been received, so that the
                                // screen shows the new state.
                                s.gameView().RefreshGameScreen(s);
                                if (windows.ShowUpdate) windows.ShowUpdate();
                              }});
  // When a play arrives, the first callback passes `ShowPlayBox` a box whose stop reason is
  // `InternetClient`, which takes the place of the decision shown before.
  InstallClientPlayByPlay(
      link,
      [windows] {
        if (!windows.ShowPlayBox) return;
        ClientPlayBox none;
        none.stop.reason = DriverExit::InternetClient;
        windows.ShowPlayBox(none);
      },
      windows.ShowPlay);
}

void InstallClientPlayByPlay(HeadToHead& link, std::function<void()> decisionOver,
                             std::function<void(const std::function<void()>&)> showPlay) {
  link.SetReceiver("PLAYBYPLAY", {[](const Frame& f) { return ValidPlayByPlay(f.Payload()); },
                                  [&link, decisionOver, showPlay](Session& s, const Frame& f) {
                                    // Both senders are set again for each arriving play, before it
                                    // is presented, so that the presentation finds them in place.
                                    // They check the client flag when they are called, not when
                                    // they are set.
                                    PresentationRoutines& routines = s.services.Presentation;
                                    routines.SendClientViewedPbp = [&link](Session& session) {
                                      if (session.game.InternetClient) link.Send(BuildFrame("CLIENT-VIEWED-PBP"));
                                    };
                                    routines.SendClientDoneStarPlay = [&link](Session& session) {
                                      if (session.game.InternetClient) link.Send(BuildFrame("CLIENT-DONE-STARPLAY"));
                                    };
                                    ReceivePlayByPlay(s, f.Payload());
                                    // The host runs a play: whatever this screen last asked has been answered.
                                    if (decisionOver) decisionOver();
                                    // Answered before the play is shown: the host shows it meanwhile.
                                    if (!link.Send(BuildFrame("CLIENT-RECEIVED-PBP"))) return;
                                    // A named object, so it lasts until the handler returns and
                                    // spans the whole showing; an unnamed temporary would end on
                                    // this very line. A `showPlay` that put the work off until
                                    // later would run it outside this span.
                                    const HeadToHead::ClientShowsPlay showing(link);
                                    const auto show = [&s] { PresentPlayByPlay(s); };
                                    if (showPlay) showPlay(show);
                                    else show();
                                  }});
}

// The host flag is tested when a play is sent, so this can be installed before the session's role
// is set.
void InstallHostPlayByPlay(HeadToHead& link, Session& s) {
  s.services.Presentation.SendPlayByPlay = [&link](Session& session) {
    if (session.game.InternetHost) SendPlayByPlay(session, link);
  };
  s.services.Presentation.CutPlayForPeer = [](Session& session) { CutPlayByPlay(session); };
}

// The returned record is shared with the lambdas that arm, use up and clear the wait, so it lives
// as long as any of them. `controller` is a function asked anew for each message, because the game
// screen may not exist at that moment; a null answer means no play box is sent and an arriving
// call is dropped.
std::shared_ptr<HostCallWait> InstallHostGame(HeadToHead& link, Session& s,
                                              std::function<GameScreenController*()> controller,
                                              std::function<void(const std::function<void()>&)> runCall) {
  auto wait = std::make_shared<HostCallWait>();
  s.services.SendPlayBox = [&link, controller, wait](Session& session) {
    const GameScreenController* c = controller ? controller() : nullptr;
    if (c == nullptr || !session.game.InternetHost) return;
    const std::string frame = HostPlayBoxFrame(session, c->LastStop(), c->LastPrompt());
    if (frame.empty()) return;
    // Set before the frame goes out, so that the answer cannot come ahead of it. With the client
    // on side 2, a prompt for side 2 makes this true and a prompt for side 1 makes it false. An
    // empty frame has already returned above and leaves the earlier value alone.
    wait->awaitingClient = session.game.PromptedSide == session.game.RemoteClientSide;
    link.Send(frame);
  };
  s.services.SendUpdate = [&link](Session& session) {
    if (session.game.InternetHost) SendUpdate(session, link);
  };
  s.services.SendGameDone = [&link, wait](Session& session) {
    // Cleared ahead of the host check, so a call that arrives after the end of the game is dropped
    // whatever the role.
    wait->awaitingClient = false;
    if (!session.game.InternetHost) return;
    // The last play's update: the game ends inside that play, before its update is due, and
    // the client's box score is made from what it holds at GAMEDONE.
    SendUpdate(session, link);
    link.Send(BuildFrame("GAMEDONE"));
  };
  InstallHostPlayByPlay(link, s);
  // The reference leads into the constant kind table, so the receiver can hold it after this
  // function returns. The dereference relies on PLAYCALL being in that table.
  const FrameKind& kind = *FindFrameKind("PLAYCALL");
  link.SetReceiver("PLAYCALL",
                   {[&s](const Frame& f) { return ValidPlayCall(s, f.Payload()); },
                    [controller, wait, &kind, runCall](Session& session, const Frame& f) {
                      GameScreenController* c = controller ? controller() : nullptr;
                      Game& g = session.game;
                      // A call is the client's answer to the play box that asked it, and to no other.
                      if (c == nullptr || !wait->awaitingClient || g.PromptedSide != g.RemoteClientSide) {
                        ++wait->dropped;
                        return;
                      }
                      const PlayCallRecord call = PayloadRecord<PlayCallRecord>(kind, f.Payload());
                      const std::string name = Trim(call.PlayCallName);
                      // A call that does not fit the decision asked for (an offense's call for the
                      // side without the ball) is dropped before anything is stored.
                      if (!c->ClientCallFits(name)) {
                        // The wait stays open here, so the client can still answer the same play
                        // box with a call that fits.
                        ++wait->dropped;
                        return;
                      }
                      // Cleared before the call runs: running it may lead to the next play box,
                      // which sets the flag again, and clearing it afterwards would lose that. It
                      // also makes a second PLAYCALL for the same box count as dropped.
                      wait->awaitingClient = false;
                      TakePlayCall(session, c->state(), call);
                      // The name is captured by value because it is local to this handler; the
                      // controller is captured as a bare pointer, so it must still exist when
                      // `runCall` gets round to the work.
                      if (runCall) runCall([c, name] { c->RunClientCall(name); });
                      else c->RunClientCall(name);
                    }});
  return wait;
}

}  // namespace zo::net
