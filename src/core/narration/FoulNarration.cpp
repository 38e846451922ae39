// The fouls of a play: the non-shooting foul with its remarks, the hard-foul decision, the
// call on a shooting foul, the drive with its charge, the offensive foul and the illegal
// screen, the double foul and the review of a flagrant foul.
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

namespace {

// The ordinal word of `n` ("1st", "2nd", ...); empty beyond the table.
std::string_view OrdinalWord(const Session& s, int n) {
  // The word for n sits at index n, so entry 0 is never handed out. Zero and negative counts are
  // refused before the cast, which would turn a negative one into a huge index.
  const auto& words = s.league.Phrases.OrdinalWords;
  if (n < 1 || static_cast<std::size_t>(n) >= words.size()) return {};
  return words[static_cast<std::size_t>(n)];
}

// The poor-shooter quick foul: the defense grabs the player it wants at the line.
void PoorShooterFoul(NarrationContext& n) {
  PlayState& p = n.play;
  const std::string& handler = p.BallHandlerName;
  const std::string& fouler = p.FoulerName;
  const bool offBall = p.OffBallFoul == 1;
  // Marked as told before any words are chosen. DescribeNonShootingFoul returns right after this
  // helper, so its event code, the hard-foul decision, the weak-call remark and the reaction are
  // not reached on this path.
  p.FoulNarrated = 1;
  n.Open();
  n.QueueWhistle();
  const int r = n.R(10);
  if (r <= 2) {
    n.Set(n.Phrase(85));
    n.Open(fouler, " grabbed ", handler);
    if (offBall) n.Open(n.Phrase(167));
  } else if (r <= 4) {
    n.Set(n.Phrase(85));
    n.Open(fouler, " grabbed ", handler);
    if (offBall) n.Append(" away from the play");
  } else if (r <= 7) {
    if (offBall) {
      n.Set("there's a whistle away from the ball");
      const int play = n.R(2);
      if (play == 1) n.Set("there's a whistle away from the play");
      n.Open();
    }
    n.Set(fouler, " grabbed ", handler);
    // Half the time the "grabbed" wording is replaced on the same line, so this draw changes the
    // words and never the number of lines.
    const int fouled = n.R(2);
    if (fouled == 1) n.Set(fouler, " fouled ", handler);
  } else {
    if (offBall) {
      n.Set(n.Phrase(167));
      n.Open();
    }
    n.Set(handler, " is fouled by ", fouler);
  }
  // Drawn before offBall is looked at, so an on-ball foul uses up as many random numbers here as
  // an off-ball one. The same habit of drawing first and testing later runs through the functions
  // below; moving a draw behind its test shifts every later draw of the game.
  const int hack = n.R(5);
  if (offBall && hack == 1) n.Open("a little hack-a-", handler, " by ", n.g.Side(n.g.DefenseSide).NarrationTeamNames);
}

// The drive line's words with or without the ball handler's name.
template <class... P>
void DriveWords(NarrationContext& n, bool named, const P&... words) {
  // The caller supplies the blank after the name: the named form passes " drives" and the nameless
  // one "drives".
  if (named) n.Set(n.play.BallHandlerName, words...);
  else n.Set(words...);
}

}  // namespace

// Tells the foul in up to two call stages that share FoulNarrated: the first handles the ordinary
// call, and the second runs only when the first left the flag at 0. Afterwards the hard-foul
// decision may replace the call line, and the remark and the reaction add lines after it. A foul
// already told is left alone.
void DescribeNonShootingFoul(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  if (p.FoulNarrated == 1) return;
  const GameSide& defense = g.Side(g.DefenseSide);
  const std::string& handler = p.BallHandlerName;
  const std::string& fouler = p.FoulerName;
  const std::string& defender = p.DefenderName;
  const bool backcourt = Rules(s).BackcourtTwoShots == 1 && p.EarlyOffense == 1;

  if (!n.LongStyle()) {
    n.Open(fouler, " fouls ", handler);
    if (backcourt) n.Open("backcourt foul");
    return;
  }
  if (g.PlayKind == "HOLD BALL") return;
  if (defense.QuickFoulChoices == 2) {
    PoorShooterFoul(n);
    return;
  }

  // Coverage 6 marks a defender sent to foul on purpose. It mutes the whistle lead-in, closes the
  // first call stage, and in the last two minutes leads to the late-foul wording.
  const bool toldToFoul = p.DefenderCoverage == 6;
  // The lead-in.
  if (p.OffBallFoul == 1) {
    if (!toldToFoul) n.Open(n.Phrase(85));
    n.QueueWhistle();
    n.Open(n.Phrase(167));
    n.QueueWhistle();
  } else {
    // On a drive the knockdown comes up in 1 of 2 draws, on other plays in 1 of 20, and it counts
    // only while QuickFoulChoices is 0.
    const int knocked = g.PlayKind == "DRIVE" ? n.R(2) : n.R(20);
    if (defense.QuickFoulChoices == 0 && knocked == 1) {
      n.Open(handler, ' ', n.Phrase(164));
      // One time in five the defender replaces the ball handler in the same line.
      // KnockedDownNarrated is set either way, and the late-foul wording below relies on it to
      // leave out where the handler holds the ball.
      const int defenderDown = n.R(5);
      if (defenderDown == 1) n.Set(defender, ' ', n.Phrase(164));
      f.KnockedDownNarrated = 1;
    }
    const int whistle = n.R(3);
    if (!toldToFoul && whistle == 1) {
      n.Open(n.Phrase(85));
      n.QueueWhistle();
      const int beat = n.R(5);
      if (beat == 1) n.Open("..");
    }
  }

  // The call.
  if ((defense.QuickFoulChoices == 0 || defense.QuickFoulChoices == 1) && defense.StealFoulFlags != 1 && !toldToFoul &&
      p.FoulNarrated == 0) {
    // First call stage. It leaves FoulNarrated at 1, which keeps the second stage from telling the
    // same foul again.
    n.Open();
    const int r = n.R(10);
    if (r <= 2) {
      n.Set(n.Phrase(135), ' ', fouler);
    } else if (r <= 4) {
      const int kind = n.R(10);
      if (kind == 1) n.Set(fouler, " is called for a reach");
      else if (kind == 2) n.Set(fouler, " is called for a hold");
      else if (kind == 3) n.Set(fouler, " is called for a push");
      else n.Set("reaching foul on ", fouler);
    } else {
      n.Set(handler, " is fouled by ", fouler);
    }
    p.FoulNarrated = 1;
    if (backcourt) {
      // In the backcourt the wording just chosen is thrown away and the line is written anew, with
      // the fouler first in 2 of 10 cases.
      const int where = n.R(10);
      if (where <= 2) n.Set("backcourt foul on ", fouler);
      else n.Set(handler, " is fouled in the backcourt by ", fouler);
      // Not the player's name twice in a row.
      const long long size = static_cast<long long>(Len(handler));
      // The line above the call, with the index held at 0 or more. For a handler's name of five
      // letters, the first five characters of the call are compared with the last five and the
      // first five of this line; a match switches the call to "he's fouled".
      const std::string_view before = n.lines.Text(n.Count() - 1 >= 0 ? n.Count() - 1 : 0);
      const std::string_view start = LeftView(n.Line(), size);
      if (start == RightView(before, size) || start == LeftView(before, size))
        n.Set("he's fouled in the backcourt by ", fouler);
    }
    n.Event(11);
    f.FoulLineMarked = 1;
    n.QueueWhistle();
  }

  bool lateFoul = false;
  if (p.FoulNarrated == 0) {
    // Second call stage, for calls the first one passed over, such as a defender told to foul or a
    // side with StealFoulFlags at 1. An instruction to foul is ignored here while NoFoulsFlags is
    // set, and the plain wording is used.
    if (defense.NoFoulsFlags != 0 || !toldToFoul) {
      n.Open();
      const int r = n.R(10);
      if (r == 1) n.Set(fouler, " grabs ", handler, " for the foul");
      else if (r == 2) n.Set(fouler, " fouled ", handler);
      else n.Set(handler, " is fouled by ", fouler);
      p.FoulNarrated = 1;
    } else if (g.GameClock <= 1200) {
      // The defender was told to foul late: the clock-stopping foul.
      lateFoul = true;
      // lateFoul also keeps the weak-call remark away further down, since a foul given on purpose
      // is not a doubtful call.
      p.FoulNarrated = 1;
      const RulesRecord& rules = Rules(s);
      // The clocks count tenths of a second: a 24-second rule gives a fresh shot clock of 240, and
      // the 1200 tested above is two minutes. A shot clock equal to the game clock counts as fresh
      // too. With a rule of 0 seconds nothing is fresh.
      const bool fresh = (g.ShotClock == rules.ShotClockSeconds * 10 || g.ShotClock == g.GameClock) && rules.ShotClockSeconds > 0;
      if (f.KnockedDownNarrated == 0 && (fresh || n.Count() == 0)) {
        // The service is optional. It has to run before ShotLocationWords is read below; without
        // it the words stay whatever the player record already held.
        if (s.services.SetShotLocationWords) s.services.SetShotLocationWords(s);
        // A slot outside 0..30 falls back to 0, so the player lookup stays in range.
        const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
        const std::string& where = g.Player(g.OffenseSide, slot).ShotLocationWords;
        std::string holds = handler;
        holds += where.empty() ? " with the ball" : " ";
        holds += where;
        // Not again when the pass line before already left him there.
        const std::string_view before = n.Count() > 0 ? std::string_view(n.lines.Text(n.Count())) : std::string_view();
        if (!before.ends_with(holds)) {
          n.Open(holds);
          // On an early offense this replaces the location words just opened; it adds no line of
          // its own.
          if (p.EarlyOffense != 0) n.Set(handler, ' ', n.Phrase(34));
        }
      }
      n.Open();
      if (f.KnockedDownNarrated == 1) {
        const int r = n.R(10);
        if (r <= 2) n.Set("the foul is called on ", fouler);
        else n.Set(fouler, " is called for the foul");
      } else {
        const int r = n.R(10);
        if (r <= 3) n.Set(n.Phrase(144), ' ', fouler);
        else if (r == 4) n.Set(fouler, " grabs him for the foul");
        else if (r == 5) n.Set(fouler, " grabs ", handler, " jersey for the foul");
        else if (r == 6) n.Set(fouler, " grabs ", handler, " for the foul");
        else n.Set(fouler, ' ', n.Phrase(143));
        // A second chance at "grabs him", laid over the wording above. Together the two draws give
        // it 1/3 + 2/3 x 1/10, or 4 cases in 10, before the backcourt wording below has its say.
        const int him = n.R(3);
        if (him == 1) n.Set(fouler, " grabs him for the foul");
      }
      // Comes last of the wordings because it overrides them all; only a knockdown already told
      // keeps the earlier words.
      if (p.EarlyOffense == 1 && f.KnockedDownNarrated == 0) n.Set(fouler, " grabs ", handler, " in the backcourt");
      n.QueueWhistle();
    } else {
      // Told to foul but with more than two minutes left: an ordinary call. lateFoul stays false,
      // yet no weak-call remark follows, because DescribeWeakCallRemark itself turns coverage 6
      // away.
      n.Open();
      const int r = n.R(10);
      if (r <= 2) n.Set(n.Phrase(135), ' ', fouler);
      else n.Set(handler, " is fouled by ", fouler);
      n.QueueWhistle();
      p.FoulNarrated = 1;
    }
  }

  n.Event(11);
  f.FoulLineMarked = 1;

  // Has to come after the call is written: the hard-foul sentences use Set, so they replace the
  // call on the current line. The decision may also change the play's defender.
  DecideHardFoul(s);
  if (f.HardFoul == 1) {
    const int r = n.R(10);
    if (r == 1) n.Set("he's hammered by ", fouler, "!");
    else if (r == 2) n.Set("he's fouled hard by ", fouler, "!");
    else if (r == 3) n.Set(fouler, " hit him hard!");
    else if (r == 4) n.Set(fouler, " hammered him!");
    else if (r == 5) n.Set("he's nailed by ", fouler, "!");
    else if (r <= 8) n.Set(handler, ' ', n.Phrase(242), ' ', fouler);
    else n.Set("he's fouled hard by ", fouler, "!");
  }

  const int weakCall = n.R(50);
  if (!lateFoul && f.HardFoul == 0 && defense.QuickFoulChoices == 0 && weakCall == 1) DescribeWeakCallRemark(s);
  // Checked after the weak-call remark because that remark sets ReactionToCallDue; in the other
  // order its reaction would not be told here.
  if (p.ReactionToCallDue == 1) DescribeReactionToCall(s);
}

// Decides whether the foul was a hard one and writes the answer to HardFoul, 0 as well as 1, so no
// value from an earlier foul survives. In 70 of 100 cases it stays 0 without a look at the fouler.
// Otherwise several independent tests may raise it, and two later ones may take it back, so the
// order of the tests matters.
void DecideHardFoul(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  RandomSource& rng = s.rng();
  int hard = 0;
  const int look = n.R(100);
  if (look <= 30) {
    // The slot is cleared first, so that a ball handler who is not found among the five positions
    // leaves no earlier defender to pass the test below. CurrentMatchups maps his position to the
    // position of the man guarding him.
    SetDefender(s, 0);
    for (int position = 1; position <= 5; ++position)
      if (CourtSlot(n, g.OffenseSide, position) == p.BallHandlerSlot) {
        const int guard = g.Side(g.DefenseSide).CurrentMatchups[static_cast<std::size_t>(position)];
        SetDefender(s, CourtSlot(n, g.DefenseSide, guard));
      }
    if (p.DefenderSlot > 0 && p.FoulerSlot > 0) {
      AssignText(p.DefenderName, RTrimPaddedView(n.Player(g.DefenseSide, p.DefenderSlot).ShortName));
      const PlayerRecord& fouler = n.Player(g.DefenseSide, p.FoulerSlot);
      const StatLine& real = fouler.Stats[0];
      const int anyFoul = n.R(50);
      if (anyFoul == 1) hard = 1;
      // The bar lies between 3 and 10: a fouler with 5 disqualifications reaches it on draws 1 to
      // 3, so 3 times in 8.
      const int disqualifications = n.R(8);
      if (real.Disqualifications >= 2 + disqualifications) hard = 1;
      // A low rating makes a hard foul likelier. A rating of 5 passes on draws 5 to 8, half the
      // time, and the temper draw then leaves 1 in 3 of those, or 1 in 6. A rating above 8 never
      // passes.
      const int sportsmanship = n.R(8);
      const int temper = n.R(3);
      if (fouler.SportsmanshipRating <= sportsmanship && temper == 1) hard = 1;
      // Fouls per 48 minutes; the 0.001 keeps a player without minutes from dividing by zero. 300
      // fouls in 2000 minutes give about 7.2, which beats the bar when high is 0.3 (6.5) but not
      // when it is 0.6 (8.0).
      const float rate = static_cast<float>(real.PersonalFouls) / (static_cast<float>(real.Minutes) + 0.001f) * 48.0f;
      const float high = rng.Next();
      if (rate > 5.0f + 5.0f * high) hard = 1;
      const float some = rng.Next();
      // A second, looser bar that starts at zero, so even a modest foul rate can pass it, but only
      // in 1 of 50 draws.
      const int rough = n.R(50);
      if (rate > 10.0f * some && rough == 1) hard = 1;
      const float minutes = static_cast<float>(real.Minutes) / (static_cast<float>(real.Games) + 0.1f);
      const float starter = rng.Next();
      const int calm = n.R(10);
      const int early = n.R(3);
      // Takes back what the tests above raised, for players with heavy minutes early in the game.
      // Period 1 meets the early draw every time, period 2 in 2 of 3 cases, period 3 in 1 of 3 and
      // period 4 never; the calm draw lets 1 in 10 through regardless.
      if (minutes > 30.0f + 7.0f * starter && calm <= 9 && g.Period <= early) hard = 0;
    }
  }
  const int noFouls = n.R(10);
  // Stands outside the look at the fouler and after it: a defense with NoFoulsFlags at 1 keeps
  // only 1 hard foul in 10.
  if (g.Side(g.DefenseSide).NoFoulsFlags == 1 && noFouls <= 9) hard = 0;
  n.flags.HardFoul = static_cast<std::int16_t>(hard);
}

// Adds a remark line and asks for a reaction through ReactionToCallDue, which
// DescribeNonShootingFoul checks straight afterwards. Nothing is said or asked for after a pump
// fake, on a foul by a defender told to foul, or in the short style.
void DescribeWeakCallRemark(Session& s) {
  NarrationContext n(s);
  if (n.flags.PumpFakeNarrated == 1 || n.play.DefenderCoverage == 6 || !n.LongStyle()) return;
  const int r = n.R(10);
  if (r == 1) n.Open("questionable call");
  else if (r == 2) n.Open("very weak call");
  else if (r == 3) n.Open("weak call");
  else n.Open(n.Phrase(101));
  const int letThemPlay = n.R(20);
  if (letThemPlay == 1) n.Open("let them play ref!");
  n.play.ReactionToCallDue = 1;
}

// Writes over the current line and opens none, so the caller must have the line for the call
// ready. The fouler's full name is chosen in 1 of 10 cases; the last wording takes half of all
// draws.
void DescribeFoulCall(Session& s) {
  NarrationContext n(s);
  PlayState& p = n.play;
  const PlayerRecord& fouler = n.Player(n.g.DefenseSide, p.FoulerSlot);
  const int full = n.R(10);
  const NamePiece name = FullNameIfChosen(full == 1, fouler, NamePiece{p.FoulerName});
  const int r = n.R(10);
  if (r == 1) n.Set(name, " is called for the foul");
  else if (r == 2) n.Set(name, " is called for a foul");
  else if (r == 3) n.Set("a foul is whistled on ", name);
  else if (r == 4) n.Set(name, " is whistled for a foul");
  else n.Set("a foul is called on ", name);
}

// Tells the drive, then perhaps a collision or a fallen defender. The wide-spot wording and the
// screen replace the drive line, while the charge and the fall open lines of their own.
// ChargeDriveTold limits it to one run per play, also when DescribeOffensiveFoul calls it after
// the drive was told.
void DescribeCharge(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  if (!n.LongStyle() || f.AllAlonePassNarrated == 1) return;
  // A drive play has its drive told before its result; the offensive foul that ends it must
  // not tell the drive (and a shot) a second time.
  if (f.ChargeDriveTold == 1) return;
  f.ChargeDriveTold = 1;
  const std::string& handler = p.BallHandlerName;
  const std::string& defender = p.DefenderName;

  const int spin = n.R(50);
  // Only with more than two seconds on the shot clock, which counts tenths. It goes first so that
  // any spin move stands before the drive line.
  if (spin == 1 && g.ShotClock > 20) DescribeSpinMove(s);
  n.lines.BallPosition(n.Count() - 1) = p.BallHandlerPosition;

  // The drive line.
  n.Open();
  const int nameless = n.R(3);
  const bool named = !(p.OffBallFoul == 1 || nameless == 1);
  const int r = n.R(10);
  if (r <= 2) DriveWords(n, named, named ? " drives" : "drives");
  else if (r <= 4) DriveWords(n, named, named ? " drives to the basket" : "drives to the basket");
  else if (r == 5) named ? n.Set(handler, ' ', n.Phrase(40)) : n.Set(n.Phrase(40));
  else if (r == 6) named ? n.Set(handler, ' ', n.Phrase(21)) : n.Set(n.Phrase(21));
  else if (r == 7) named ? n.Set(handler, ' ', n.Phrase(142)) : n.Set(n.Phrase(142));
  else if (r == 8) named ? n.Set(handler, ' ', n.Phrase(218)) : n.Set(n.Phrase(218));
  else named ? n.Set(handler, ' ', n.Phrase(40)) : n.Set(n.Phrase(35));

  const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
  const int spot = g.Player(g.OffenseSide, slot).ShotSpots;
  const bool wideSpot = spot == 101 || spot == 104 || spot == 201 || spot == 208 || spot == 301 || spot == 302 ||
                        spot == 308 || spot == 309;
  // The words are drawn a second time and replace the first choice, so the line count stays the
  // same.
  if (g.GameState != "FASTBREAK" && wideSpot) {
    const int again = n.R(10);
    if (again <= 3) DriveWords(n, named, named ? " drives" : "drives");
    else if (again <= 6) DriveWords(n, named, named ? " drives to the basket" : "drives to the basket");
    else if (again == 7) named ? n.Set(handler, ' ', n.Phrase(21)) : n.Set(n.Phrase(21));
    else if (again == 8) named ? n.Set(handler, ' ', n.Phrase(218)) : n.Set(n.Phrase(218));
    else named ? n.Set(handler, " drives") : n.Set(n.Phrase(35));
  }

  // A screen for the driver.
  const int screen = n.R(10);
  const int guard = n.R(3);
  const int screenAnyway = n.R(3);
  // The guard draw favors low positions: position 1 passes on 2 draws of 3, position 2 on 1 of 3,
  // higher ones never. There must also be three lines already and more than 30 seconds to play.
  if (screen == 1 && f.PickAndRollNarrated == 0 && p.BallHandlerPosition < guard && n.Count() >= 3 && g.GameClock > 300 &&
      (screenAnyway == 1 || g.ResultCode.starts_with("G"))) {
    const int screener = n.R(2);
    f.ScreenerPosition = static_cast<std::int16_t>(3 + screener);
    const std::string_view name = CourtName(n, g.OffenseSide, f.ScreenerPosition);
    // Replaces the drive line with the screen. A screener who shares the handler's name is passed
    // over, since the line would read as if the man screened for himself.
    if (name != handler) n.Set(name, ' ', n.PhraseTrimmed(250), ' ', handler);
  }

  SetRandomLineStyle(s);

  // The charge.
  const int charge = n.R(4);
  // Only an offensive foul can be told as a collision, and then 1 time in 4. DescribeOffensiveFoul
  // reads this flag later to choose a call that names the handler.
  f.ChargeNarrated = g.ResultCode == "OF" && charge == 1 ? 1 : 0;
  if (p.OffBallFoul == 1 || p.HoldBallThree == 1) f.ChargeNarrated = 0;
  if (f.ChargeNarrated == 1) {
    const int hit = n.R(10);
    if (hit <= 2) n.Open("he barrelled into ", defender);
    else if (hit == 3) n.Open("he ran over ", defender);
    else if (hit == 4) n.Open(defender, " blocked his path");
    else if (hit <= 6) n.Open("he ran into ", defender);
    else if (hit == 7) n.Open("he collided with ", defender);
    else n.Open("he ran into ", defender);
    n.Sound(51);

    const int flop = n.R(6);
    if (g.ResultCode == "OF" && flop == 1) {
      const int words = n.R(10);
      if (words <= 2) n.Open("nice flop by ", defender);
      else if (words == 3) n.Open("maybe some acting there by ", defender);
      else if (words == 4) n.Open(defender, " with a little flop");
      else if (words == 5) n.Open(defender, " with a bit of acting");
      else n.Open("looked like a flop by ", defender);
    }

    const int shot = n.R(2);
    if (shot == 1) {
      n.Open(n.Phrase(47));
      // Results 4 to 10 tell the shot as going in. DescribeOffensiveFoul later searches the lines
      // for exactly "good" and "and in" to add "no basket", so a new wording here has to be added
      // to that search as well.
      const int result = n.R(10);
      if (result == 1) n.Open("no good");
      else if (result == 2) n.Open("off the rim");
      else if (result == 3) n.Open("missed");
      else if (result <= 7) n.Open("and in");
      else n.Open("good");
      if (result >= 4) n.Event(2);
    }
  }

  // The defender falls.
  f.DefenderFell = 0;
  const int missFall = n.R(4);
  const int fall = n.R(50);
  const int slip = n.R(20);
  const int footing = n.R(9);
  // A fall goes with results starting with G, and with 1 in 4 of those starting with M. An
  // offensive foul ("OF") never gets one.
  const bool result = g.ResultCode.starts_with("G") || (g.ResultCode.starts_with("M") && missFall == 1);
  const int defenderSlot = p.DefenderSlot >= 0 && p.DefenderSlot <= 30 ? p.DefenderSlot : 0;
  const int rating = n.Player(g.DefenseSide, defenderSlot).DefenseOutsideRating;
  // Either the plain 1 in 50, or a slip (1 in 20) that also depends on the rating: with a rating
  // of 5 the footing draws 6 to 9 let it through, 4 of 9.
  if (f.ChargeNarrated == 0 && result && (fall == 1 || (slip == 1 && rating < footing))) {
    f.DefenderFell = 1;
    const int how = n.R(10);
    if (how <= 2) n.Open(defender, " slipped and fell");
    else if (how <= 4) n.Open(defender, " tripped and fell");
    else if (how == 5) n.Open(defender, " fell to the floor");
    else n.Open(defender, " fell down");
  }
}

// Whether `text` names one of the ten on the court other than the ball handler, called `handler`.
bool NamesAnotherOnCourt(NarrationContext& n, std::string_view text, std::string_view handler) {
  for (int side = 1; side <= 2; ++side)
    for (int position = 1; position <= 5; ++position) {
      const int slot = CourtSlot(n, side, position);
      // Skipped by side and slot, not by name, so the ball handler himself is never taken for
      // another player.
      if (side == n.g.OffenseSide && slot == n.play.BallHandlerSlot) continue;
      const std::string_view name = CourtName(n, side, position);
      // A player of the other side with the ball handler's name is no other name.
      if (name == handler) continue;
      if (LineNames(text, name)) return true;
      // By surname the narration calls him his short name (just looked for) or his bare
      // surname: who else is on the court decides which only when the surname, where it is not
      // the short name itself, is in the line.
      const std::string_view surname = TrimPaddedView(n.Player(side, slot).LastName);
      // The cheaper search for the bare surname comes first; CourtSurname is worked out only when
      // that surname is in the line.
      if (surname != name && LineNames(text, surname) && LineNames(text, CourtSurname(n.s, side, slot))) return true;
    }
  return false;
}

// Whether the last line that names one of the ten on the court names the ball handler, called
// `handler`, and nobody else.
bool LastNamedIsOnly(NarrationContext& n, std::string_view handler) {
  // Walks back from the newest line and skips lines that name nobody. The first line with a name
  // decides: one that names both the handler and a defender gives false, because "he" could then
  // be either of them.
  for (int line = n.Count(); line >= 1; --line) {
    const std::string_view text = n.lines.Text(line);
    if (NamesAnotherOnCourt(n, text, handler)) return false;
    if (LineNames(text, handler)) return true;
  }
  return false;
}

// Tells an offensive foul: the whistle or the drive that led to it, the call, and for an off-ball
// foul the illegal screen, which moves the foul to another player. Later steps replace the call
// line with Set, so their order decides which wording remains.
void DescribeOffensiveFoul(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  n.lines.BallPosition(n.Count()) = p.BallHandlerPosition;

  if (p.OffBallFoul == 1) {
    n.Open(n.Phrase(85));
    n.QueueWhistle();
    n.Open(n.Phrase(167));
  } else {
    const int drive = n.R(10);
    if (drive <= 9 && f.PickAndRollNarrated == 0 && g.PlayKind.IsOneOf({"THREE", "INSIDE", "OUTSIDE", "FASTBREAK", "DRIVE"})) {
      // The line about to be opened is marked before DescribeCharge runs, because that call opens
      // it. The position is set for any such line, the drive mark only while the index fits the
      // code table.
      const int next = n.Count() + 1;
      n.lines.BallPosition(next) = p.BallHandlerPosition;
      if (next < PlayByPlayBuffer::kCodeEntries) n.lines.PlayByPlayDriveLines[static_cast<std::size_t>(next)] = 1;
      DescribeCharge(s);
      p.DriveShot = 1;
    }
    const int down = n.R(3);
    if (p.DriveShot == 1 && down <= 2) {
      n.Open(p.DefenderName, ' ', n.Phrase(164));
      f.KnockedDownNarrated = 1;
    }
    n.QueueWhistle();
    const int whistle = n.R(3);
    if (whistle == 1) n.Open(n.Phrase(85));
    n.QueueWhistle();
  }

  // A reference and no copy: once the illegal screen below assigns a new BallHandlerName, this
  // reads the new name too.
  const std::string& handler = p.BallHandlerName;
  // "called for the offensive foul" leaves the fouler to the lines before it: unless the last
  // of them to name a player names him alone, the call names him itself.
  const bool handlerNamed = LastNamedIsOnly(n, handler);
  const int call = n.R(10);
  if (call <= 3 && handlerNamed) n.Open(n.PhraseRTrimmed(158));
  else if (call <= 3) n.Open(n.PhraseRTrimmed(159), ' ', handler);
  else n.Open(n.PhraseRTrimmed(159), ' ', handler);
  // After a collision was told, the call is rewritten to name the handler, as the lines in between
  // may have named the defender.
  if (f.ChargeNarrated == 1) {
    const int r = n.R(10);
    if (r <= 3) n.Set(handler, " is called for the foul!");
    else if (r == 4) n.Set(handler, " gets the foul!");
    else n.Set("offensive foul on ", handler, "!");
  }
  // With no line before it, the call has to stand alone as a full sentence.
  if (n.Count() == 1) n.Set(handler, " is called for an offensive foul");

  // The illegal screen: the foul goes to a screener, not to the player with the ball.
  if (g.ResultCode == "OF" && p.OffBallFoul == 1) {
    // The man with the ball is noted and handed to SetPlayBallHandler before SetBallHandler makes
    // the screener the current handler.
    const int hadBall = p.BallHandlerSlot;
    SetPlayBallHandler(s, hadBall);
    int position = 0;
    // Picks a screener from positions 3 to 5, drawing again when the draw hits the man with the
    // ball. The limit of 100 tries guarantees an end.
    for (int tries = 0; tries < 100 && position == 0; ++tries) {
      const int draw = n.R(3);
      if (CourtSlot(n, g.OffenseSide, 2 + draw) != hadBall) position = 2 + draw;
    }
    for (int q = 3; q <= 5 && position == 0; ++q)  // a court holding only him: keep the first
      if (CourtSlot(n, g.OffenseSide, q) != hadBall) position = q;
    if (position != 0) {
      // From here on the play's ball handler is the screener, so the lines below and later readers
      // of the slot and name see the man charged with the foul.
      SetBallHandler(s, CourtSlot(n, g.OffenseSide, position), position);
      p.BallHandlerName.assign(CourtName(n, g.OffenseSide, position));
      CompleteCutSurname(p.BallHandlerName);
    }
    n.Set(n.PhraseRTrimmed(174), ' ', p.BallHandlerName);
    const int block = n.R(50);
    if (block == 1) n.Set(p.BallHandlerName, " threw a nice block");
    // Drawn after the "nice block" line and able to replace it, so that joke survives in only 1 of
    // 100 cases.
    const int called = n.R(2);
    if (called == 1) n.Set(p.BallHandlerName, ' ', n.PhraseRTrimmed(175));
  }

  n.Event(11);
  f.FoulLineMarked = 1;
  SetAnimation(n, 93);
  CheckSpoken(n, 93);

  // A shot told as going in before the charge was called does not count: say so.
  if (g.ResultCode == "OF") {
    // Compares whole trimmed lines, so "good" inside a longer sentence does not count. The last
    // line is left out, and the break allows one "no basket" at most.
    for (int line = 1; line < n.Count(); ++line) {
      const std::string_view told = TrimView(n.lines.Text(line));
      if (told != "good" && told != "and in") continue;
      n.Open("no basket");
      break;
    }
  }
}

// Tells the whistle and the double foul, then gives each side a line with its own event and side
// code. DoubleFoulPlayers holds side 1 at index 0 and side 2 at index 1.
void DescribeDoubleFoul(Session& s) {
  NarrationContext n(s);
  n.Set(n.Phrase(85));
  n.QueueWhistle();
  n.Open(n.Phrase(167));
  n.QueueWhistle();
  const int r = n.R(10);
  if (r <= 2) n.Open("we have a double foul");
  else if (r <= 4) n.Open("double fouls have been called");
  else n.Open("a double foul has been called");

  for (int side = 1; side <= 2; ++side) {
    const int slot = n.play.DoubleFoulPlayers[static_cast<std::size_t>(side - 1)];
    n.Open();
    const std::string_view name = ShortNameOf(n, side, slot);
    // The foul is charged before PersonalFouls is read, so that the ordinal counts this one: a
    // player who came in with two is told with the third word.
    ChargeDoubleFoul(s, side, slot, name);
    const int fouls = n.Player(side, slot).Stats[2].PersonalFouls;
    const int verb = n.R(10);
    n.Set(side == 2 ? "and " : "", name, verb <= 2 ? " gets his " : " with his ", OrdinalWord(s, fouls), " for ",
          TrimPaddedView(SideTeam(s, side).City));
    n.Event(11);
    n.Side(side);
  }
  n.flags.FoulLineMarked = 1;
}

// Builds up to the verdict: an optional opinion, the review, a varying number of ".." lines as a
// pause, then the level.
void DescribeFlagrantFoul(Session& s) {
  NarrationContext n(s);
  const std::string& fouler = n.play.FoulerName;
  const int level = n.play.FlagrantFoulLevel;
  n.flags.FlagrantLineWritten = 1;

  // The opinion comes in 1 of 2 cases for level 2 and 1 of 6 for level 1, plus 1 in 100 whatever
  // the level, which is the only way to it for other levels.
  const int any = n.R(100), levelOne = n.R(6), levelTwo = n.R(2);
  if ((levelTwo == 1 && level == 2) || (levelOne == 1 && level == 1) || any == 1) {
    const int r = n.R(10);
    if (r <= 2) n.Open("should be a flagrant on ", fouler);
    else if (r <= 4) n.Open("should be called a flagrant on ", fouler);
    else n.Open("that one has to be a flagrant foul");
  }
  n.Open(n.Phrase(238));
  n.Open("..");
  const int beat = n.R(3);
  if (beat == 1) n.Open("..");
  // The pause grows with the level. Level 2 always meets third, so the passes add a line in 1 of 3
  // and 1 of 6 cases; level 0 needs the second draw too, which makes that 1 of 12 and 1 of 48.
  for (int wait = 0; wait < 2; ++wait) {
    const int first = n.R(wait == 0 ? 3 : 6);
    const int second = n.R(wait == 0 ? 4 : 8);
    const int third = n.R(2);
    if (first == 1 && (second == 1 || level >= third)) n.Open("..");
  }
  // A level other than 1 or 2 gets the phrase with the fouler's name and no number.
  if (level == 1) n.Open(fouler, " is called for a flagrant 1!");
  else if (level == 2) n.Open(fouler, " is called for a flagrant 2!");
  else n.Open(n.PhraseTrimmed(241), ' ', fouler);
}

}  // namespace zo
