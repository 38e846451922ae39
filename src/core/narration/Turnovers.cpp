// A possession lost without a steal, the shot-clock violation and the shot clock winding down.
#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

namespace {

// Narrates possessions lost without a steal. DescribeTurnover first moves the inbound spot to the
// other side, then tells a failed inside pass, a backcourt violation, a shot out of bounds or an
// ordinary turnover, which goes to the assisted or unassisted helper with a draw from 1 to 10.
// Those helpers fill a line opened for them, and some hand over to DescribeTravel, which can also
// be called by itself. Branches that end in a call set ReactionToCallDue, and the reaction is told
// last. The two shot-clock describers stand apart from this path.
bool ThreeOrJumper(const Game& g) { return g.PlayKind == "OUTSIDE" || g.PlayKind == "THREE"; }

// The next inbound spot seen from the side that gains the ball: mirrored, now and then the
// neighbouring spot.
void MirrorInboundSpot(NarrationContext& n) {
  const int spot = n.g.InboundSpot;
  if (spot == 0) {
    const int back = n.R(2);
    // With no spot set, the draw of 1 or 2 gives spot 3 or 4.
    SetInboundSpot(n.s, 2 + back);
    return;
  }
  // Any other value is left as it is, which also keeps the table lookups below in range.
  if (spot < 1 || spot > 4) return;
  static constexpr int kMirror[5] = {0, 4, 3, 2, 1};
  static constexpr int kNeighbour[5] = {0, 3, 4, 3, 2};
  const int neighbour = n.R(4);
  // Spot 1 becomes 4 three times in four and otherwise 3. Entry 0 of both tables only fills the
  // place, since spot 0 has returned above.
  SetInboundSpot(n.s, neighbour == 1 ? kNeighbour[spot] : kMirror[spot]);
}

// "<team> ball" in the colours of the side that gains the ball.
void PlainPossessionLine(NarrationContext& n) {
  // The sides have not changed over yet, so the team that gains the ball is still the defence.
  const int side = n.g.DefenseSide;
  n.Open(n.g.Side(side).NarrationTeamNames, " ball");
  n.Side(side);
}

// After a pass thrown away with the ball handler told as the passer's target.
void PossessionLineA(NarrationContext& n) {
  Game& g = n.g;
  const int side = g.DefenseSide;
  PlainPossessionLine(n);
  const int nickname = n.R(3), either = n.R(2);
  const std::string_view name = PossessionTeamName(n, side, nickname == 1, either == 1);
  // The line is rewritten only when the chosen name differs from the one already shown.
  if (name != std::string_view(g.Side(side).NarrationTeamNames)) n.Set(name, " ball");
  if (side == 1) {
    g.PossessionSpeech += g.Side(1).NarrationTeamNames;
  } else {
    // The spoken name is drawn apart from the shown one, so line and speech may name the team
    // differently; only side 2 can be spoken by its city.
    const int city = n.R(2);
    if (city == 1) g.PossessionSpeech += TrimPaddedView(SideTeam(n.s, 2).City);
    else g.PossessionSpeech += g.Side(2).NarrationTeamNames;
  }
  g.PossessionSpeech += " ball, ";
}

// Used when the ball handler loses the ball without an assister. Unlike PossessionLineA it speaks
// the very line that is shown, so text and speech agree.
void PossessionLineB(NarrationContext& n) {
  Game& g = n.g;
  const int side = g.DefenseSide;
  PlainPossessionLine(n);
  const int nickname = n.R(2), either = n.R(2);
  const std::string_view name = PossessionTeamName(n, side, nickname == 1, either == 1);
  if (name != std::string_view(g.Side(side).NarrationTeamNames)) n.Set(name, " ball");
  g.PossessionSpeech += n.Line();
  g.PossessionSpeech += ", ";
}

void OutOfBoundsCodes(NarrationContext& n) {
  SetAnimation(n, 90);
  n.Event(90);
}

void HotDogPass(NarrationContext& n) {
  n.Open("he threw a hot dog pass..");
  n.Open("and the mustard came off..");
  n.Open("and is all over the floor");
}

// The three-second violation told in place of a ball lost inside; returns whether it was.
bool ThreeSecondCheck(NarrationContext& n) {
  Game& g = n.g;
  const int draw = n.R(2);
  // Rules without a shot clock have 0 seconds and pass the clock test, so the violation can be
  // told there too.
  if (!(draw == 1 && g.PlayKind == "INSIDE" && (g.ShotClock > 50 || Rules(n.s).ShotClockSeconds == 0))) return false;
  n.Set("three second violation");
  // Replaces the spot that MirrorInboundSpot chose at the start of the turnover.
  SetInboundSpot(n.s, 3);
  SetAnimation(n, 98);
  n.SpeechCode(98);
  return true;
}

// A pass phrase 183 + 1..3 or 200 + 1..4: the phrase number is drawn, then the phrase.
std::string_view NumberedPassPhrase(NarrationContext& n, int base, int range) {
  const int k = n.R(range);
  return n.PhraseRTrimmed(base + k);
}

// The assisted play lost on the way to the shooter.
void AssistedTurnover(NarrationContext& n, std::string_view receiver, int t) {
  Game& g = n.g;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  // The draw t splits the cases: 1 to 3 a bad pass, 4 a travel, 5 a lost ball that may become a
  // post-up, 6 and 7 a lost ball that may be reviewed, 8 to 10 a mix of violations and lost balls.
  if (t <= 3) {
    n.Set(n.PhraseRTrimmed(1), ' ', receiver);
    const int bounce = n.R(3);
    if (bounce == 1) n.Set(NumberedPassPhrase(n, 183, 3), ' ', receiver);
    const int verb = n.R(5);
    if (verb == 1) {
      const int k = n.R(20);
      n.Set(n.s.league.Phrases.PassPhrases[static_cast<std::size_t>(k)], ' ', receiver);
    }
    const int sent = n.R(10);
    if (sent == 1) n.Set(NumberedPassPhrase(n, 200, 4), ' ', receiver);
    const int badPass = n.R(2);
    // A pass origin of 1 always gets the bad-pass phrase, 0 gets it half the time and any other
    // value never.
    if (p.PassOrigin[1] == 1 || (p.PassOrigin[1] == 0 && badPass == 1)) n.Open(n.Phrase(116));
    n.Open(n.Phrase(73));
    OutOfBoundsCodes(n);
    const int out = n.R(3);
    if (out < 3) n.Set(n.Phrase(110));
    CheckSpokenByAnimation(n);
    const int hotDog = n.R(2000);
    if (hotDog == 1) HotDogPass(n);
    PossessionLineA(n);
  } else if (t == 4) {
    // The caller has opened an empty line; it is taken back because DescribeTravel opens lines of
    // its own.
    n.lines.TakeBackLine();
    DescribeTravel(n.s);
    SetAnimation(n, 91);
    // DescribeTravel can return early, after the shuffled feet, without setting this flag, so it
    // is set here for both ways out.
    p.ReactionToCallDue = 1;
    SetInboundSpot(n.s, 3);
  } else if (t == 5) {
    n.Set(n.Phrase(93));
    OutOfBoundsCodes(n);
    const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
    const int spot = g.Player(g.OffenseSide, slot).ShotSpots;
    const int stepped = n.R(10);
    // One time in ten, and only from these six spots in the set offence, the lost ball is told as
    // a step on or over the line.
    if (stepped == 1 && g.GameState == "OFFENSE" &&
        (spot == 101 || spot == 102 || spot == 207 || spot == 208 || spot == 301 || spot == 302)) {
      const int how = n.R(10);
      n.Set(how <= 3 ? "he stepped on the line" : "he stepped out of bounds");
    }
    const int defenderSlot = p.DefenderSlot >= 0 && p.DefenderSlot <= 30 ? p.DefenderSlot : 0;
    const int height = g.Player(g.OffenseSide, slot).PlayerHeights;
    const int defenderHeight = g.Player(g.DefenseSide, defenderSlot).PlayerHeights;
    // The handler may give away at most three in height: 78 against 81 passes, 78 against 82 does
    // not. The flags keep out plays already told with a pick and roll, pump fake, post-up or
    // coverage remark.
    if (g.PlayKind == "INSIDE" && f.PickAndRollNarrated == 0 && g.ShotClock > 30 && height + 3 >= defenderHeight &&
        f.CoverageRemarkMade == 0 && f.PumpFakeNarrated == 0 && f.PostUpNarrated == 0) {
      f.PostUpNarrated = 1;
      n.Set(n.PhraseRTrimmed(30), ' ', p.DefenderName);
      // A line of more than 40 characters is replaced by a fixed wording.
      if (MoreCharsThan(n.Line(), 40)) n.Set("he's posting up ", p.DefenderName);
      const int fake = n.R(3);
      if (fake == 1) {
        n.Open(n.Phrase(106));
        f.PumpFakeNarrated = 1;
      }
      const int lost = n.R(10);
      // The post-up gets its own ending: one draw in ten loses the ball, one is phrase 92, two are
      // a short travel and six go to DescribeTravel.
      if (lost == 1) {
        n.Open(n.Phrase(93));
        OutOfBoundsCodes(n);
      } else if (lost == 2) {
        n.Open(n.Phrase(92));
        n.Sound(6);
        SetAnimation(n, 92);
      } else if (lost <= 4) {
        n.Open("he traveled");
        n.Sound(3);
        SetAnimation(n, 91);
      } else {
        DescribeTravel(n.s);
        SetAnimation(n, 91);
        n.Sound(3);
      }
      CheckSpokenByAnimation(n);
    }
    PlainPossessionLine(n);
  } else if (t <= 7) {
    n.Set(n.Phrase(93));
    OutOfBoundsCodes(n);
    PlainPossessionLine(n);
    const int review = n.R(10);
    if (review == 1 && g.Period >= Rules(n.s).PeriodsPerGame && g.GameClock <= 1200 && Rules(n.s).ReplayReviews == 1)
      f.PlayUnderReview = 1;
    // Tested apart from the draw, so a review already flagged earlier is told as well.
    if (f.PlayUnderReview == 1) {
      DescribeReplayReview(n.s);
      // The possession is told again, because the review comes after the first possession line.
      PlainPossessionLine(n);
    }
  } else {
    const int r = n.R(10);
    if (r == 1) {
      n.Set("he double dribbled");
      n.Sound(6);
      SetAnimation(n, 92);
    } else if (r == 2) {
      n.Set("he traveled");
      n.Sound(3);
      SetAnimation(n, 91);
    } else if (r == 3) {
      n.Set("he lost it out of bounds");
      OutOfBoundsCodes(n);
    } else if (r <= 5) {
      n.Set(n.Phrase(92));
      n.Sound(6);
      SetAnimation(n, 92);
    } else if (r <= 7) {
      n.Set("he walked");
      n.Sound(3);
      SetAnimation(n, 91);
    } else {
      n.Set(n.Phrase(93));
      OutOfBoundsCodes(n);
    }
    // The wordings above each set their own animation code, so the check waits until one of them
    // has run.
    CheckSpokenByAnimation(n);
    p.ReactionToCallDue = 1;
  }
}

// The ball handler loses the ball on his own.
void UnassistedTurnover(NarrationContext& n, std::string_view receiver, int t) {
  PlayState& p = n.play;
  const std::string& handler = p.BallHandlerName;
  // Here t means: 1 to 3 a pass thrown away, 4 and 5 a lost ball, 6 to 8 a bad throw, 9 and 10 a
  // travel.
  if (t <= 3) {
    n.Set(handler, ' ', n.PhraseRTrimmed(1), ' ', receiver);
    const int verb = n.R(3);
    if (verb == 1) {
      const int k = n.R(20);
      n.Set(handler, ' ', n.s.league.Phrases.PassPhrases[static_cast<std::size_t>(k)], ' ', receiver);
    }
    const int sent = n.R(10);
    if (sent == 1) n.Set(handler, ' ', NumberedPassPhrase(n, 200, 4), ' ', receiver);
    const int badPass = n.R(2);
    if (badPass == 1) n.Open(n.Phrase(116));
    const int away = n.R(2);
    if (away == 1) n.Open(n.Phrase(73));
    const int behind = n.R(10);
    if (behind == 1) n.Set("he threw it behind him");
    n.Open(n.Phrase(110));
    OutOfBoundsCodes(n);
    CheckSpokenByAnimation(n);
    const int hotDog = n.R(1000);
    if (hotDog == 1) HotDogPass(n);
    PossessionLineB(n);
  } else if (t <= 5) {
    n.Set(n.Phrase(93));
    OutOfBoundsCodes(n);
    CheckSpokenByAnimation(n);
    // Runs after the out-of-bounds codes because it may put the violation's wording and code in
    // their place. The possession line follows either way.
    ThreeSecondCheck(n);
    PossessionLineB(n);
  } else if (t <= 8) {
    n.Set(handler, ' ', n.Phrase(83));
    const int high = n.R(10);
    if (high == 1) n.Set("he threw it too high");
    OutOfBoundsCodes(n);
    CheckSpokenByAnimation(n);
    // The extra talk check is made only when the three-second violation has replaced the bad
    // throw.
    if (ThreeSecondCheck(n)) VerifyPlayByPlayTalk(n.s);
    PossessionLineB(n);
  } else {
    n.lines.TakeBackLine();
    DescribeTravel(n.s);
    // Code and sound are given here as well, since the early return in DescribeTravel leaves them
    // out.
    SetAnimation(n, 91);
    CheckSpokenByAnimation(n);
    n.Sound(3);
  }
}

}  // namespace

void DescribeTurnover(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const std::string& handler = p.BallHandlerName;

  // Done before the style test, so the inbound spot moves in short style too; later branches may
  // still replace it with 3.
  MirrorInboundSpot(n);
  if (!n.LongStyle()) {
    n.Open(handler, " with a turnover");
    return;
  }

  bool shotOut = false;
  bool done = false;
  // The inside pass gone wrong.
  if (p.LobReceiverPosition > 0 && p.PassOrigin[1] >= 0) {
    // Above 0 the pass itself went wrong. At 0 the receiver caught it and then lost it. A negative
    // value never gets here and is told as an ordinary turnover.
    if (p.PassOrigin[1] > 0) {
      n.Open(n.Phrase(116));
      const int away = n.R(2);
      if (away == 1) n.Open(n.Phrase(73));
      const int behind = n.R(5);
      if (behind == 1) n.Set("he threw it behind him");
      n.Open(n.Phrase(110));
      OutOfBoundsCodes(n);
    } else {
      const int r = n.R(10);
      if (r <= 5) n.Open(handler, " lost it OB");
      else if (r <= 7) n.Open(handler, " came down with it and double dribbled");
      else n.Open(handler, " came down with it and traveled");
    }
    CheckSpokenByAnimation(n);
    // Skips the other kinds of turnover but not the closing remarks.
    done = true;
  }

  if (!done) {
    // The receiver of a pass that goes astray.
    int position = n.R(4);
    // The handler can't be his own receiver: if he stands at the position drawn from 1 to 4,
    // position 5 takes over.
    if (CourtSlot(n, g.OffenseSide, position) == p.BallHandlerSlot) position = 5;
    const std::string_view receiver = RTrimPaddedView(n.Player(g.OffenseSide, CourtSlot(n, g.OffenseSide, position)).ShortName);

    // Over and back.
    // The same chance whether the game is shown or instant (the handler's cell on the screen
    // has no say), so that watching a game never changes it.
    const int backcourt = n.R(20);
    bool overAndBack = false;
    if (Rules(s).ThreePointShot != 1) {
      const int outside = n.R(2), quick = n.R(3);
      // Without the three-point rule an outside play passes one time in six, with it a three
      // passes one time in two. With the draw of one in twenty that makes 1 in 120 and 1 in 40.
      overAndBack = g.PlayKind == "OUTSIDE" && outside == 1 && quick == 1;
    } else {
      const int quick = n.R(2);
      overAndBack = g.PlayKind == "THREE" && quick == 1;
    }
    if (backcourt == 1 && g.PlayKind != "HOLD BALL" && overAndBack) {
      const int r = n.R(10);
      if (r <= 2) n.Open("over and back");
      else if (r <= 4) n.Open("over and back violation");
      else n.Open("backcourt violation");
      // This branch returns before the closing remarks, so it has to raise the turnover event
      // itself.
      n.Event(23);
      CheckSpoken(n, 96);
      return;
    }

    // The shot that goes out of bounds.
    const float form = s.rng().Next();
    const int wild = n.R(100), anyone = n.R(50);
    const StatLine& real = n.Shooter().Stats[0];
    // The 0.1 keeps a player without attempts from dividing by zero; his rate is 0.
    const float rate = static_cast<float>(real.FieldGoalsMade) / (static_cast<float>(real.FieldGoalsAttempted) + 0.1f);
    // One outside shot or three in a hundred gets this far. It then needs a one-in-fifty draw or a
    // rate under the bar: with form at 0.5 the bar is 0.4495, so a shooter at 80 of 200 falls
    // under it.
    if (ThreeOrJumper(g) && wild == 1 && (anyone == 1 || 0.399f + 0.101f * form > rate)) {
      n.Open(handler, " shoots");
      if (g.PlayKind == "THREE") n.Set(handler, " fires a three");
      const int r = n.R(10);
      if (r == 1) {
        n.Open("off the side of the backboard!");
      } else if (r <= 5) {
        n.Open("off the rim");
        n.Open("off the top of the backboard!");
      } else {
        n.Open("off the rim");
        n.Open("over the backboard!");
        const int over = n.R(2);
        if (over == 1) n.Set(n.Phrase(212));
      }
      n.Open("and out of bounds");
      OutOfBoundsCodes(n);
      // Keeps the pressure remark below from being added to a missed shot.
      shotOut = true;
    } else {
      // The ordinary turnover.
      if (g.PlayKind == "HOLD BALL") RemoveAssist(s);
      const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
      const int height = g.Player(g.OffenseSide, slot).PlayerHeights;
      const bool post = g.PlayKind == "INSIDE" && g.ShotClock > 30 && f.PumpFakeNarrated == 0 &&
                        f.PickAndRollNarrated == 0 && p.LobReceiverPosition == 0;
      const int a = n.R(5), b = n.R(5), c = n.R(3), d = n.R(10), e = n.R(2);
      // Height alone is enough from 78 to 82, depending on the draw: a player of 80 passes when a
      // is 3 or less. Shorter men need the one-in-ten draw, or one in three and a lower bar of 73
      // to 77. Half of all cases are dropped by e.
      if (e == 1 && post && (d == 1 || height >= 77 + a || (c == 1 && height > 72 + b))) n.Open(handler, " backs in");
      n.Open();  // the turnover's line
      const int t = n.R(10);
      if (p.AssistedShot) AssistedTurnover(n, receiver, t);
      else UnassistedTurnover(n, receiver, t);
    }
  }

  // Closing remarks.
  n.Event(23);
  const int pressure = n.R(2), level = n.R(4);
  // A defensive pressure of 2 passes the level draw two times in four, and half of those get the
  // remark.
  if (p.LobPlay == 0 && !shotOut && g.Side(g.DefenseSide).DefensePressures >= level && pressure == 1) {
    n.Open("pressure caused that turnover");
    const int words = n.R(3);
    if (words == 1) n.Set("that's a pressure turnover");
  }
  // Comes last because the branches above, and DescribeTravel, may have set the flag.
  if (p.ReactionToCallDue == 1) DescribeReactionToCall(s);
}

void DescribeTravel(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  const std::string& handler = p.BallHandlerName;

  const int drive = n.R(2);
  // The charge does not end the method; the travel is still told after it.
  if (drive == 1 && g.PlayKind.IsOneOf({"THREE", "INSIDE", "OUTSIDE"})) DescribeCharge(s);

  const int shuffles = n.R(5);
  if (g.PlayKind.IsOneOf({"OFFREB", "INSIDE"}) && shuffles == 1) {
    n.Open("shuffles his feet");
    const int upAndDown = n.R(2);
    if (upAndDown == 1) n.Set("up and down");
    n.QueueWhistle();
    const int r = n.R(10);
    n.Open(r <= 2 ? "that's a travel" : "traveling violation");
    CheckSpoken(n, 91);
    // Leaves before the reaction flag and animation code are set below, so callers that need them
    // set their own.
    return;
  }

  n.QueueWhistle();
  const int whistle = n.R(3);
  if (whistle == 1) n.Open(n.Phrase(85));
  n.Open(n.Phrase(72));
  const int named = n.R(2);
  if (named == 1) n.Set(handler, ' ', n.Phrase(82));
  const int he = n.R(3);
  if (he == 1) n.Set("he traveled");
  n.Sound(3);

  // Tied up on the jump shot.
  const int tied = n.R(2);
  const int defenderSlot = p.DefenderSlot >= 0 && p.DefenderSlot <= 30 ? p.DefenderSlot : 0;
  const int rating = n.Player(g.DefenseSide, defenderSlot).DefenseOutsideRating;
  const int ratingDraw = n.R(10), anyway = n.R(3);
  // The tied-up story is left out when the whistle phrase was used. A defender rated 7 passes the
  // last test on 7 draws in 10, and on a third of the rest thanks to anyway, 80 percent together.
  if (ThreeOrJumper(g) && whistle != 1 && tied == 1 && (anyway == 1 || rating >= ratingDraw)) {
    n.Set(handler, " with the jump shot");
    n.Open("but he's tied up by ", p.DefenderName);
    n.Open("and he can't get the shot off");
    n.Open("he's called for a travel");
    n.QueueWhistle();
  } else {
    const int other = n.R(10);
    if (other == 1) {
      const int r = n.R(10);
      if (r == 1) n.Set("traveling violation");
      else if (r == 2) n.Set("that's a travel");
      else if (r == 3) n.Set("he walked");
      else if (r == 4) n.Set("travel");
      else n.Set("he walked with it");
      n.Sound(3);
    }
  }
  // Set after the wordings above, since the tied-up story opens several more lines.
  SetAnimation(n, 91);
  p.ReactionToCallDue = 1;
  CheckSpoken(n, 91);
}

void DescribeShotClockViolation(Session& s) {
  NarrationContext n(s);
  const int r = n.R(10);
  // Four draws in ten name the clock's length, so a 24-second rule reads "24 second violation";
  // four use the fixed wording and two phrase 90.
  if (r <= 4) n.Open(Num{Rules(s).ShotClockSeconds}, " second violation");
  else if (r <= 8) n.Open("shot clock violation");
  else n.Open(n.Phrase(90));
  n.Event(23);
  n.Sound(22);
  SetAnimation(n, 94);
  CheckSpoken(n, 94);
  if (n.play.UsePlayNow == 1) {
    n.Open("they tried to call a play");
    n.Open("and couldn't get it set");
  }
}

void DescribeShotClockWindingDown(Session& s) {
  NarrationContext n(s);
  // Short style says nothing about the clock running down.
  if (!n.LongStyle()) return;
  n.Open(n.Phrase(97));
}

}  // namespace zo
