/*
 * Wires the coaching messages to the session in both directions: each receiver pairs a payload
 * check with a handler, and the session's sender slots are filled with lambdas that send on the
 * link. Those lambdas hold the link by reference, so `UninstallCoaching` must run before the link
 * goes away. It empties the slots only; the receivers set on the link stay.
 */
#include "net/Coaching.h"

#include "net/Records.h"
#include "net/Strategy.h"
#include "session/Session.h"

namespace zo::net {

std::shared_ptr<CoachingCounts> InstallCoaching(HeadToHead& link, Session& s) {
  auto counts = std::make_shared<CoachingCounts>();
  const auto payload = [](const Frame& f) { return f.Payload(); };
  link.SetReceiver("LINEUP", {[payload](const Frame& f) { return ValidLineupPayload(payload(f)); },
                              [payload](Session& session, const Frame& f) { ReceiveLineup(session, payload(f)); }});
  link.SetReceiver("CLIENT-LINEUP",
                   {[payload](const Frame& f) { return ValidClientLineup(payload(f)); },
                    [payload, counts](Session& session, const Frame& f) {
                      const ClientLineupAnswer answer = ReceiveClientLineup(session, payload(f));
                      // Overwritten by each line-up, while the refusal count only grows: a refused
                      // line-up followed by a taken one leaves `refusedLineups` at 1 and
                      // `lastAnswer` at `Taken`.
                      counts->lastAnswer = answer;
                      if (answer != ClientLineupAnswer::Taken) ++counts->refusedLineups;
                    }});
  link.SetReceiver("ROTATION", {[payload](const Frame& f) { return ValidRotation(payload(f)); },
                                [payload, &link](Session& session, const Frame& f) {
                                  if (!ReceiveRotation(session, payload(f))) return;
                                  // The plan took effect at once: the client sees the fives.
                                  if (session.services.ComputerSubstitutions) session.services.ComputerSubstitutions(session);
                                  // Must follow the substitutions, or the client would be sent the
                                  // fives from before them.
                                  SendLineup(session, link);
                                }});
  link.SetReceiver("STRATEGY", {[payload](const Frame& f) { return ValidStrategy(payload(f)); },
                                [payload](Session& session, const Frame& f) { ReceiveStrategy(session, payload(f)); }});
  s.services.SendLineup = [&link](Session& session) { SendLineup(session, link); };
  s.app.SendClientLineup = [&link](Session& session) { SendClientLineup(session, link); };
  s.app.SendStrategy = [&link](Session& session) { SendStrategy(session, link); };
  s.app.SendRotation = [&link](Session& session) { SendRotation(session, link); };
  s.app.SendChatText = [&link](Session& session, std::string_view text) {
    // The flags are read at each call, so outside a session this returns false without touching
    // the link.
    if (!session.app.InternetHost && !session.app.InternetClient) return false;
    return link.Send(ChatFrame(text));
  };
  return counts;
}

void UninstallCoaching(Session& s) {
  s.services.SendLineup = nullptr;
  s.app.SendClientLineup = nullptr;
  s.app.SendStrategy = nullptr;
  s.app.SendRotation = nullptr;
  s.app.SendChatText = nullptr;
}

}  // namespace zo::net
