// The inbound play, the move-up step and the assist on a called shot.
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

namespace {

bool Pressing(const Game& g) {
  const int pressure = g.Side(g.DefenseSide).DefensePressures;
  return pressure == 2 || pressure == 4;
}

void OutOfBoundsLine(NarrationContext& n) {
  const int r = n.R(10);
  if (r <= 3) n.Open("knocked out of bounds");
  else if (r <= 5) n.Open(n.Phrase(231));
  else n.Open("deflected out of bounds");
  // Whistle, animation and event belong to each wording, so they follow the choice. CheckSpoken is
  // left to the caller: DescribeInbounds calls it, DescribeMoveUp does not.
  n.QueueWhistle();
  SetAnimation(n, 90);
  n.Event(90);
}

// The stealer's line: his colours, the steal's codes and spoken line, his count, the crowd.
void StealLine(NarrationContext& n) {
  Session& s = n.s;
  Game& g = n.g;
  n.Side(g.DefenseSide);
  n.Event(21);
  n.Speak(21);
  // FindStealerName has to run before this, since the slot read here is the stealer's. A slot
  // outside 0..30 falls back to 0, which keeps the lookup below in range.
  const int slot = n.play.StealerSlot >= 0 && n.play.StealerSlot <= 30 ? n.play.StealerSlot : 0;
  // The stored count does not yet hold this steal, hence the one added: 2 on record is told as 3.
  if (n.GameStatsShown()) n.AddFigure(n.Player(g.DefenseSide, slot).Stats[2].Steals + 1);
  const SettingsRecord& setup = Setup(s);
  if (setup.SoundEffects == 1 && setup.CrowdReactionVolume > 0 && g.QuickPlayMode == 0 && s.services.QueueOffenseCrowdReaction)
    s.services.QueueOffenseCrowdReaction(s);
}

std::string_view FindStealerName(NarrationContext& n) {
  // The service is optional, and the slot is read after it has run so that its answer is the one
  // used.
  if (n.s.services.FindStealer) n.s.services.FindStealer(n.s);
  return RTrimPaddedView(n.Player(n.g.DefenseSide, n.play.StealerSlot).ShortName);
}

// The assister's name: his short name, or now and then his first name when he goes by it.
void NameAssister(NarrationContext& n, const PlayerRecord& assister) {
  std::string& name = n.play.AssisterName;
  AssignText(name, RTrimPaddedView(assister.ShortName));
  CompleteCutSurname(name);
  // The roll is taken whether or not the player goes by his first name, so the number of draws
  // does not depend on who assists.
  const int first = n.R(3);
  if (assister.UseFirstNameInPbp == 1 && first <= 2) AssignText(name, TrimPaddedView(assister.FirstName));
}

}  // namespace

void DescribeInbounds(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  const int offense = g.OffenseSide;
  const GameCode& result = g.ResultCode;
  const std::string_view passer = CourtName(n, offense, p.InboundPasserPosition);
  const std::string_view receiver = CourtName(n, offense, p.InbounderPosition);
  const std::string& team = g.Side(offense).NarrationTeamNames;
  // From here the passer counts as the ball handler; the handler's court position is not changed.
  SetBallHandlerSlot(s, CourtSlot(n, offense, p.InboundPasserPosition));
  n.Open();

  // From the backcourt (3..4) an easy inbound can name the receiver; from other spots the line
  // names just the team. Struggles are also rolled for less often here: 1 in 100 against 1 in 50
  // for an easy inbound, and 1 in 5 against 1 in 3 for the remaining results.
  if (g.InboundSpot >= 3 && g.InboundSpot <= 4) {
    if (result == "IN-EZ") {
      n.Set(passer, " inbounds to ", receiver);
      const int forTeam = n.R(2);
      if (forTeam == 1) n.Set(passer, " inbounds it for ", team);
      const int struggle = n.R(100);
      if (struggle == 1) DescribeInboundStruggle(s);
      const int getsIn = n.R(5);
      if (n.Count() < 2 && getsIn == 1) {
        n.Set(passer, " inbounds it for ", team);
        const int late = n.R(50);
        if (late == 1) DescribeInboundStruggle(s);
        n.Open("gets it in to ", receiver);
      }
    } else {
      n.Set(passer, " inbounds it for ", team);
      if (result == "IN-5") {
        DescribeInboundStruggle(s);
      } else {
        const int struggle = n.R(5);
        if (struggle == 1) DescribeInboundStruggle(s);
      }
    }
  } else {
    n.Set(passer, " inbounds it for ", team);
    if (result == "IN-EZ") {
      const int struggle = n.R(50);
      if (struggle == 1) DescribeInboundStruggle(s);
    } else if (result == "IN-5") {
      DescribeInboundStruggle(s);
    } else {
      const int struggle = n.R(3);
      if (struggle == 1) DescribeInboundStruggle(s);
    }
  }

  // These three results add a closing line of their own; with another result, such as IN-EZ, the
  // telling ends with what was said above.
  if (result == "IN-OB") {
    OutOfBoundsLine(n);
    CheckSpoken(n, 90);
  } else if (result == "IN-5") {
    const int r = n.R(10);
    n.Open(r <= 2 ? "5!" : "5 second violation!");
    SetAnimation(n, 98);
    CheckSpoken(n, 98);
    n.Event(23);
    n.QueueWhistle();
  } else if (result == "IN-ST") {
    // The lookup comes first because both the wording and StealLine depend on the stealer it
    // finds.
    const std::string_view stealer = FindStealerName(n);
    const int r = n.R(10);
    if (r == 1) n.Open(stealer, " stole the inbounds!");
    else if (r == 2) n.Open(stealer, " stole the ball!");
    else n.Open(stealer, " stole the inbounds pass!");
    StealLine(n);
  }
  // The spot is used up last: the branches above and DescribeInboundStruggle all read it, and
  // clearing it sooner would make a backcourt inbound read as spot 0.
  SetInboundSpot(s, 0);
}

void DescribeInboundStruggle(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  // From the backcourt a struggle is told only against a press. Spot 3 with pressure 1 says
  // nothing, while spot 3 with pressure 2, or spot 1 with any pressure, goes on.
  if (g.InboundSpot > 2 && !Pressing(g)) return;
  const int r = n.R(10);
  if (r <= 2) n.Open("struggling to get it in");
  else if (r == 3) n.Open("looking for an open man");
  else if (r == 4) n.Open("needs help");
  else if (r == 5) n.Open("can't find anyone");
  else n.Open("can't find an open man");
  const int beat = n.R(5);
  if (beat == 1) n.Open("..");
  // An easy inbound has to end with the ball in play, so the struggle is resolved here. Other
  // results leave it open for the caller's closing line.
  if (g.ResultCode == "IN-EZ") {
    const int finally = n.R(10);
    n.Open(finally <= 2 ? "gets it in" : "finally gets it in");
  }
}

void DescribeMoveUp(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  // A steal told below sets this flag through MarkMoveUpStolen, so a further call stays silent for
  // as long as the flag is set.
  if (g.MoveUpStolen == 1) return;
  DescribeBringBallUp(s);
  if (g.ResultCode == "MOVE-UP-OB") {
    OutOfBoundsLine(n);
  } else if (g.ResultCode == "MOVE-UP-ST") {
    MarkMoveUpStolen(s);
    if (!Pressing(g)) n.Open("he threw it away!");
    const std::string_view stealer = FindStealerName(n);
    n.Open("stolen by ", stealer, "!");
    // The position is read after the stealer lookup and picks the animation: a stealer at 3 gives
    // 103.
    SetAnimation(n, 100 + n.play.StealerPosition);
    StealLine(n);
  }
}

void DescribeAssist(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  // No assist is told without a called shot or an assister, when the shooter would be assisting
  // himself, on a put-back, or when the defense's quick foul choice is 3 and the foul was off the
  // ball.
  if (p.CalledShotFlag == 0 || p.AssisterSlot == 0 || p.AssisterSlot == p.BallHandlerSlot || g.PlayKind == "OFFREB" ||
      (g.Side(g.DefenseSide).QuickFoulChoices == 3 && p.OffBallFoul == 1))
    return;
  const PlayerRecord& assister = n.Player(g.OffenseSide, p.AssisterSlot);
  NameAssister(n, assister);
  // The short style stops at this one line, with no event code, figure or remark.
  if (!n.LongStyle()) {
    n.Open("assisted by ", p.AssisterName);
    return;
  }
  // This names the assister afresh with a new roll, so the long line may use his first name where
  // the first call chose the short one, or the reverse.
  NameAssister(n, assister);
  const std::string& name = p.AssisterName;
  const int r = n.R(10);
  if (r <= 3) n.Open(n.Phrase(26), ' ', name);
  else n.Open(name, ' ', n.Phrase(25));
  n.Event(4);
  if (n.GameStatsShown()) n.AddFigure(assister.Stats[2].Assists + 1);
  n.flags.GreatPassNarrated = 0;

  const int remark = n.R(3), rating = n.R(7);
  // The bar moves with the roll: a rating roll of 3 asks for a PassingRating of at least 8. The
  // closing praise further down is stricter, since an amazingRating of 1 asks for 10.
  if (remark == 1 && assister.PassingRating >= 5 + rating && g.PlayKind.IsOneOf({"OUTSIDE", "DRIVE", "INSIDE", "FASTBREAK"})) {
    n.Set(n.Phrase(24), ' ', name);
    const int nice = n.R(2);
    if (nice == 1) n.Set(n.Phrase(160), ' ', name);
    const int happen = n.R(10);
    if (happen == 1) n.Set(name, " made that play happen");
    const int amazing = n.R(20), amazingRating = n.R(2);
    if (amazing == 1 && assister.PassingRating >= 9 + amazingRating) n.Open("he's amazing!");
  }
}

}  // namespace zo
