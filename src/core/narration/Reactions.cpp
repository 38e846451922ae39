// Around a call rather than the play: a player's reaction to the call, begging for a call,
// the officials' review, a stoppage, two players exchanging words, a court sound on a line.
#include <cstdlib>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

// Works out who objects to the call in `ResultCode`, decides whether a technical is pending, and
// only then draws for reaction lines. `R(m)` draws 1 to m; `Open` starts a new line, while `Set`
// rewrites the current one, so a later `Set` replaces what an earlier one wrote.
void DescribeReactionToCall(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  if (g.ManualEntryMode == 1 || p.LobPlay == 1 || p.LobReceiverPosition > 0 || n.flags.LobNarrated == 1) return;
  // In the early periods most reactions are let go.
  const int letGo = n.R(10), period = n.R(4);
  // Example: in period 1 the draw of four exceeds the period three times in four, and nine in ten
  // of those are dropped, about 67%. From period 4 on nothing is dropped here.
  if (g.Period < period && letGo <= 9) return;
  if (g.PlayKind == "HOLD BALL") return;

  const GameCode& result = g.ResultCode;
  const bool onFoul = result.IsOneOf({"MF", "GF", "G3F", "M3F", "F2", "F0"});
  // A foul is disputed by the defender who committed it, any other result by the ball handler. The
  // player is recorded before the checks below, so he stays set even when no reaction is told.
  const int side = onFoul ? g.DefenseSide : g.OffenseSide;
  const int slot = onFoul ? p.FoulerSlot : p.BallHandlerSlot;
  SetComplainingPlayer(s, side, slot);
  if (p.DefenderCoverage == 6) return;
  if (n.LineIsBlank()) {
    n.Set("missed the shot");
    return;
  }
  const PlayerRecord& player = n.Player(side, slot);
  const std::string_view name = TrimPaddedView(player.ShortName);

  // The technical is decided whether or not a reaction is told.
  SetTechnicalPending(s, false);
  const int technical = n.R(3);
  if (technical == 1 && g.Side(side).TeamTechnicals <= 1) SetTechnicalPending(s, true);

  const int reacts = n.R(5), first = n.R(10), second = n.R(10);
  // Both draws of ten must exceed the rating: a 0 passes, a 4 passes 36% of the time and a 10 is
  // stopped. With the one in five, the 4 reacts about 7% of the time.
  if (!(reacts == 1 && player.SportsmanshipRating < first && player.SportsmanshipRating < second)) return;
  if (p.OffBallFoul == 1) return;

  int barking = 0;  // the chance (1 in m) of the barking line; 0 = no reaction lines
  bool travel = false;
  if (onFoul) {
    n.Open(name, ' ', n.Phrase(147));
    const int glare = n.R(10);
    // The three draws are independent and the last hit stands, so the phrase 236 wins over the arm
    // and the arm over the glare.
    if (glare == 1) n.Set(name, " glares at the ref");
    const int arm = n.R(10);
    if (arm == 1) n.Set(name, " throws his arm up in disgust");
    const int words = n.R(10);
    if (words == 1) n.Set(name, ' ', n.Phrase(236));
    barking = 3;
  } else if (result == "TO") {
    // A turnover brings reaction lines only with animation code 91 or 92; otherwise `barking`
    // stays 0.
    const int code = AnimationCode(n);
    if (code == 91 || code == 92) {
      travel = true;
      if (!n.LineIsBlank()) n.Open();
      n.Set(name, ' ', n.Phrase(147));
    }
  } else {
    n.Open(name, ' ', n.Phrase(173));
  }
  if (travel || (!onFoul && result != "TO")) {
    const int words = n.R(5);
    if (words == 1) n.Open(name, ' ', n.Phrase(236));
    barking = 5;
  }
  if (barking > 0) {
    const int bark = n.R(barking);
    if (bark == 1) {
      // Without a line of its own, the bark replaces the reaction just written.
      const int ownLine = n.R(2);
      if (ownLine == 1) n.Open();
      n.Set(n.Phrase(237));
    }
  }
  if (travel) return;

  const int remark = n.R(10);
  if (player.SportsmanshipRating == 0 && g.TechnicalPending == 0 && remark == 1) {
    const int r = n.R(10);
    n.Set(r == 1 ? "alert the media!" : "big surprise there!");
  }
}

void DescribeBeggingForCall(Session& s) {
  NarrationContext n(s);
  const std::string& handler = n.play.BallHandlerName;
  const int sportsmanship = n.Shooter().SportsmanshipRating;
  const int r = n.R(10);
  if (r == 1) n.Set(handler, " wants a call");
  else if (r == 2) n.Set(handler, " is looking for a call");
  else if (r == 3) n.Set(handler, " wants a whistle");
  else n.Set(handler, " wants a foul called");

  const int surprise = n.R(5), surpriseRating = n.R(3);
  // Ratings up to 1 pass the second test, 2 passes two times in three, 3 one in three, and 4 or
  // more fails.
  if (surprise == 1 && sportsmanship <= surpriseRating) n.Open("big surprise there");

  const int begs = n.R(3), begsRating = n.R(5);
  if (begs == 1 && sportsmanship <= begsRating) {
    const int how = n.R(10);
    if (how == 1) n.Set(handler, " is begging for a call");
    else if (how == 2) n.Set(handler, " is whining for a call");
    else if (how == 3) n.Set(handler, " is pleading for a call");
    else n.Set(handler, " is screaming for a call!");
    const int zip = n.R(100);
    if (zip == 1 && !n.g.ResultCode.ends_with("F")) n.Open("the ref told him to zip it!");
  }
}

// Marks its lines with side 0, not a team's, so a caller that goes on to name a team must set the
// side again, as the out-of-bounds narration does.
void DescribeReplayReview(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  n.Open(n.Phrase(245));
  n.Side(0);
  const int beats = n.R(3);
  for (int k = 0; k < beats; ++k) {
    n.Open("..");
    n.Side(0);
  }
  const int longLook = n.R(5), margin = n.R(7);
  // The closer the score, the likelier the long look: a margin of 0 or 1 passes, 7 passes one time
  // in seven, 8 or more fails.
  if (longLook == 1 && std::abs(g.Side(1).GameScores - g.Side(2).GameScores) <= margin) {
    const int r = n.R(10);
    if (r <= 2) n.Open("they're taking a long look at this one");
    else if (r == 3) n.Open("taking their time");
    else n.Open("they're taking a close look");
    n.Side(0);
    const int more = n.R(3);
    for (int k = 0; k < more; ++k) {
      n.Open("..");
      n.Side(0);
    }
  }
}

void DescribeDelay(Session& s) {
  NarrationContext n(s);
  n.Set(n.Phrase(85));
  n.QueueWhistle();
  const int r = n.R(10);
  if (r == 1) {
    n.Open("the ball boys are cleaning a wet spot");
  } else if (r == 2) {
    const int position = n.R(5);
    n.Open("a ref got tangled up with ", CourtName(n, n.g.OffenseSide, position));
  } else {
    n.Open("the refs want a wet spot cleaned");
  }
  const int disturbance = n.R(100);
  // Replaces the reason just given for the delay, one time in a hundred.
  if (disturbance == 1) n.Set("we have a courtside disturbance");
  n.Open("..");
  const int beat = n.R(3);
  if (beat == 1) n.Open("..");
  const int ready = n.R(10);
  if (ready <= 2) n.Open("we're ready");
  else if (ready <= 4) n.Open("now we're ready to roll");
  else n.Open("now we're ready to continue");

  const int rest = n.R(400);
  // The rest comes to between 201 and 600.
  RestPlayersForStoppage(s, 200 + rest);
}

// Needs `IncidentPlayerSlots` filled in for both sides beforehand, since both names are read from
// there.
void DescribeExchangingWords(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  CountWordExchange(s);
  const std::string_view visitor = ShortNameOf(n, 1, g.Side(1).IncidentPlayerSlots);
  const std::string_view home = ShortNameOf(n, 2, g.Side(2).IncidentPlayerSlots);
  const int homeFirst = n.R(2);
  if (homeFirst == 1) n.Open(home, " and ", visitor, ' ', n.Phrase(233));
  else n.Open(visitor, " and ", home, ' ', n.Phrase(233));
  n.Open("..");
}

// Gives the current line a sound code, not a text style. A line that already has one keeps it, and
// half of the others are left silent.
void SetRandomLineStyle(Session& s) {
  NarrationContext n(s);
  const int sound = n.R(2);
  if (SoundCode(n) != 0 || sound != 1) return;
  const int draw = n.R(4);
  // Draws 1 to 4 give sounds 3, 3, 5 and 6: 4 is skipped and 3 comes up twice as often.
  n.Sound(draw == 2 ? 3 : 2 + draw);
}

}  // namespace zo
