// A shown play in an internet game: the host sends it (or holds it back for its own coach's
// click) and waits, bounded, for its client's answers; the client answers once a play.
#include "narration/Presentation.h"

#include <cstdint>

#include "session/GameAccess.h"
#include "narration/ClickToShoot.h"
#include "narration/PresentationSteps.h"

namespace zo {

namespace presentation {

namespace {

// An internet host waits for one of its client's answers to the shown play, letting events run:
// until it comes, the session ends, the host's screen goes, or the wait has lasted its longest.
// A play not answered goes on all the same (as if answered); one waited out is noted.
void WaitForClientAnswer(Session& s, std::int16_t& answer) {
  Game& g = s.game;
  Pacer& pacer = s.gamePacer();
  WaitWhileFor(pacer, kClientAnswerWaitMs, 100, [&g, &answer] { return g.InternetHost && answer != 1; });
  if (g.InternetHost && answer != 1) {
    if (!pacer.Cancelled()) ++g.ClientAnswersWaitedOut;
    answer = 1;
  }
}

// An internet host sends the shown play and waits for its client's answer.
[[gnu::cold]] [[gnu::noinline]] void SendShownPlay(Session& s) {
  Game& g = s.game;
  g.Presentation.SendAfterOwnClick = false;
  if (!s.services.Presentation.SendPlayByPlay) {
    // Nothing goes to the client, so no answer is coming: the play is shown without waiting.
    g.ClientReceivedPbp = 1;
    g.ClientViewedPbp = 1;
    return;
  }
  g.ClientReceivedPbp = 0;
  g.ClientViewedPbp = 0;
  s.services.Presentation.SendPlayByPlay(s);
  WaitForClientAnswer(s, g.ClientReceivedPbp);
}

// A shot of the host's own coach that may wait for his click: the lines of a play that has one
// (none while his settings never wait for a click).
bool OwnShotClickAhead(const Session& s) {
  const Game& g = s.game;
  if (Setup(s).ClickToShoot == 0 || Setup(s).VideoChalkboard == 0) return false;
  for (int line = 1; line <= g.Lines.PlayByPlayLineCount; ++line)
    if (InternetShotClickSide(g, line) == g.LocalSide) return true;
  return false;
}

}  // namespace

// An internet host sends a shown play as it begins, unless its own coach may have to click a
// shot of it: the client then has it once he has clicked, or its screen would show the shot
// and its result meanwhile. The lines are cut at once to those the message carries, so both
// screens show the same.
[[gnu::cold]] [[gnu::noinline]] void OfferShownPlay(Session& s) {
  Game& g = s.game;
  PresentationPlan& plan = g.Presentation;
  if (!(plan.Shown && OwnShotClickAhead(s))) return SendShownPlay(s);
  if (s.services.Presentation.CutPlayForPeer) s.services.Presentation.CutPlayForPeer(s);
  plan.SendAfterOwnClick = true;
  g.ClientReceivedPbp = 0;
  g.ClientViewedPbp = 0;
}

void SendPlayHeldBack(Session& s) {
  if (s.game.InternetHost && s.game.Presentation.SendAfterOwnClick) SendShownPlay(s);
}

// The client's coach may have to click this shot on his screen: the host shows the play up to
// it and no further until he has (his answer to the play comes once he has clicked and seen it).
void AwaitClientsShot(Session& s) {
  Game& g = s.game;
  if (g.InternetHost && g.ClientViewedPbp == 0) WaitForClientAnswer(s, g.ClientViewedPbp);
}

}  // namespace presentation

void FinishPlayWithPeer(Session& s) {
  Game& g = s.game;
  // A play held back for the host's own click goes now if it has not gone (its lines were cut
  // short): the client waits for every play.
  presentation::SendPlayHeldBack(s);
  if (g.InternetHost && g.ClientViewedPbp == 0) presentation::WaitForClientAnswer(s, g.ClientViewedPbp);
  if (g.InternetClient && !g.ClientViewedPbpSent) {
    g.ClientViewedPbpSent = true;
    if (s.services.Presentation.SendClientViewedPbp) s.services.Presentation.SendClientViewedPbp(s);
  }
}

}  // namespace zo
