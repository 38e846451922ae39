// The foul on a shot: the shooter fouled on a miss, or the basket with the foul.
#include <cstdlib>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// Opens one line and lets the later blocks overwrite it with Set, so the last block that fires
// decides the wording. Moving a block changes which wording wins.
void MissedAndFouled(NarrationContext& n) {
  const std::string& shooter = n.play.BallHandlerName;
  const std::string& fouler = n.play.FoulerName;
  n.Open(n.PhraseRTrimmed(52), ' ', fouler);

  const int callDraw = n.R(3);
  if (callDraw == 1) {
    n.Run(&NarrationRoutines::DescribeFoulCall);
    // The foul call's text stands in the current line after the routine has run; the "but " ties
    // it to the miss told before.
    n.Line().insert(0, "but ");
  }
  const int drawsDraw = n.R(20);
  if (drawsDraw == 1) n.Set("but ", shooter, " draws the foul on ", fouler);

  const int contactDraw = n.R(5);
  if (contactDraw == 1) {
    const bool women = SideTeam(n.s, 1).Sex == "W";
    const char* pronoun = women ? "her" : "him";
    const int r = n.R(10);
    if (r == 1) n.Set("but ", fouler, " hit ", pronoun, " on the arm");
    else if (r == 2) n.Set("but ", fouler, " got ", pronoun, " on the arm");
    else if (r == 3) n.Set("but ", fouler, " got ", pronoun, " on the hand");
    else if (r == 4) n.Set("but ", fouler, " got ", pronoun, " with the body");
    else if (women) n.Set("but ", fouler, " got her with the body");
    else n.Set("but ", fouler, ' ', n.Phrase(199));
  }

  // A hard foul replaces whatever the draws above chose, and its lines stand alone, without the
  // leading "but". The two blocks after this one are closed to it.
  if (n.flags.HardFoul == 1) {
    const int r = n.R(10);
    if (r == 1) n.Set(shooter, " is hammered by ", fouler);
    else if (r == 2) n.Set(shooter, " is fouled hard by ", fouler);
    else if (r == 3) n.Set(fouler, " hammered ", shooter);
    else if (r == 4) n.Set(shooter, " is nailed by ", fouler);
    else if (r <= 8) n.Set(shooter, ' ', n.PhraseTrimmed(242), ' ', fouler);
    else n.Set(shooter, " is fouled hard by ", fouler);
  }

  if (n.flags.HardFoul == 0) {
    const int somebody = n.R(10);
    if (somebody == 1) {
      const int hand = n.R(10);
      // The first line leaves the fouler unnamed on purpose of the wording, and the line opened
      // next names him.
      n.Set(hand == 1 ? "but somebody got him on the hand" : "but somebody got him on the arm");
      const int r = n.R(10);
      if (r <= 2) n.Open(fouler, " is called for the foul");
      else if (r <= 4) n.Open(fouler, " is whistled for the foul");
      else n.Open("the foul is called on ", fouler);
    }
  }

  if (n.flags.HardFoul == 0) {
    const int beg = n.R(100);
    if (beg == 1) {
      n.Run(&NarrationRoutines::DescribeBeggingForCall);
      const int getIt = n.R(3);
      if (getIt == 1) n.Open("he'll get it");
      // A new empty line is opened before the foul call runs, so that its text does not land on
      // the begging lines.
      n.Open();
      n.Run(&NarrationRoutines::DescribeFoulCall);
    }
  }
}

// Returns false when the made-shot line itself was rewritten and the describer ends.
bool MadeAndFouled(NarrationContext& n) {
  const std::string& fouler = n.play.FoulerName;
  const bool three = n.g.ResultCode == "G3F";

  const int replaceDraw = n.R(10);
  // Set works on the current line, which here is still the made-shot line. This path calls
  // AddGamePoints itself, 3 for G3F and 2 for GF, and the false it returns makes
  // DescribeShootingFoul leave before the event, the whistle and the crowd remarks.
  if (replaceDraw == 1) {
    const int r = n.R(10);
    if (r <= 3) n.Set("good and he's fouled by ", fouler, "!");
    else if (r <= 7) n.Set(n.PhraseTrimmed(226), ' ', fouler, "!");
    else n.Set("count it and he's fouled by ", fouler, "!");
    n.AddGamePoints(three ? 3 : 2);
    return false;
  }

  // From here on the made-shot line is kept: the foul gets a line of its own, and the Set calls
  // below rewrite only that one, with the hard foul winning over the contact wording.
  n.Open(n.PhraseRTrimmed(51), ' ', fouler, "!");

  const int contactDraw = n.R(5);
  if (contactDraw == 1) {
    const int r = n.R(10);
    if (r == 1) n.Set("and ", fouler, " hit his arm!");
    else if (r == 2) n.Set("and ", fouler, " got him on the arm!");
    else if (r == 3) n.Set("and ", fouler, " got him on the hand!");
    else if (r <= 7) n.Set("and ", fouler, ' ', n.PhraseTrimmed(199), "!");
    else n.Set("and ", fouler, " fouled him!");
  }

  if (n.flags.HardFoul == 1) {
    const int r = n.R(10);
    if (r == 1) n.Set("and he's hammered by ", fouler, "!");
    else if (r == 2) n.Set("and he's fouled hard by ", fouler, "!");
    else if (r == 3) n.Set("and ", fouler, " hit him hard on the shot!");
    else if (r == 4) n.Set("and ", fouler, " hammered him!");
    else if (r == 5) n.Set("and ", fouler, " got him with the body!");
    else if (r <= 8) n.Set(n.PhraseTrimmed(227), ' ', fouler, "!");
    else n.Set("and he's fouled hard by ", fouler, "!");
  }

  // This must stay after the Set calls, which would otherwise overwrite it. For a three it becomes
  // the last line, the one the marks in DescribeShootingFoul refer to.
  if (three) n.Open(n.PhraseTrimmed(221));
  return true;
}

}  // namespace

// Does nothing when the foul has already been told. DecideHardFoul has to run before the text is
// written, because both the miss and the basket choose their words by the HardFoul flag it
// settles.
void DescribeShootingFoul(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  if (n.play.FoulNarrated == 1) return;
  n.Run(&NarrationRoutines::DecideHardFoul);

  const GameCode& result = g.ResultCode;
  if (result == "MF" || result == "M3F") {
    MissedAndFouled(n);
  } else if (result == "GF" || result == "G3F") {
    if (!MadeAndFouled(n)) return;
  }

  // The marks of the foul line: the last line written.
  n.Event(11);
  n.flags.FoulLineMarked = 1;
  n.QueueWhistle();

  const bool pumpFake = n.flags.PumpFakeNarrated == 1;
  const bool hard = n.flags.HardFoul == 1;
  const std::string& fouler = n.play.FoulerName;
  // The pump fake wording replaces the last line written, and only for a foul inside that is not
  // hard, so the hard foul's wording is never lost to it.
  if ((result == "MF" || result == "GF") && g.PlayKind == "INSIDE" && pumpFake && !hard) {
    const int onTop = n.R(7);
    if (onTop == 1) n.Set(fouler, ' ', n.Phrase(107));
  }

  const std::string_view arena = TrimView(SideTeam(s, 2).ArenaName);
  if (result == "MF" || result == "GF" || result == "G3F") {
    if (!pumpFake && !hard) {
      const int weakCall = n.R(100);
      if (weakCall == 1) n.Run(&NarrationRoutines::DescribeWeakCallRemark);
    }
    const int crowdDraw = n.R(10);
    const int marginDraw = n.R(10);
    const int margin = std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
    // The complaint needs side 2 on defense, so that the call went against its own crowd, and a
    // game still close: a marginDraw of 4 allows a margin of up to 13.
    if (g.DefenseSide == 2 && n.flags.PumpFakeNarrated != 1 && !hard && crowdDraw == 1 && margin < 10 + marginDraw) {
      n.Open("the crowd didn't like that call");
      // On a neutral court the general crowd line stays; the arena's name may replace it only
      // where side 2 is at home.
      if (!g.NeutralCourt) {
        const int arenaDraw = n.R(2);
        if (arenaDraw == 1) {
          n.Set(arena, " didn't like the call");
          n.Crowd(66);
        }
      }
    }
  }

  // The home crowd on its feet after an and-one three.
  const int marginDraw = n.R(5);
  const int feetDraw = n.R(2);
  const int offense = g.Side(g.OffenseSide).GameScores, defense = g.Side(g.DefenseSide).GameScores;
  const int margin = std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
  // Side 2 must be ahead, so margin is its lead here: a marginDraw of 5 allows a lead of 1 to 14.
  // Both draws are made on every call that gets this far.
  if (!g.NeutralCourt && result == "G3F" && g.OffenseSide == 2 && offense > defense && margin < 10 + marginDraw &&
      feetDraw == 1)
    n.Open(arena, " is on its feet!");
}

}  // namespace zo
