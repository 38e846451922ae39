// The end of a possession against the clock: holding the ball, no fouls to give, no shot got
// off (and now and then a shot at the horn that does not count).
#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// The last regulation period and every overtime.
bool FinalPeriod(const Session& s) { return s.game.Period >= Rules(s).PeriodsPerGame; }

std::string_view OffenseCity(const Session& s) { return TrimPaddedView(SideTeam(s, s.game.OffenseSide).City); }

bool DefenseWantsToFoul(const Game& g) {
  const GameSide& defense = g.Side(g.DefenseSide);
  return defense.StealFoulFlags > 1 || defense.QuickFoulChoices > 0;
}

// Opening only after a line with text keeps blank lines from piling up.
void OpenIfNotBlank(NarrationContext& n) {
  if (!n.LineIsBlank()) n.Open();
}

}  // namespace

// Sets a remark on the ball handler first and keeps it unless the team remark replaces it. That
// happens only before the final period, with team at 1 and either big at 1 or a handler whose
// position is above 3.
void DescribeClockKilling(Session& s) {
  NarrationContext n(s);
  const Game& g = s.game;
  n.Set(n.play.BallHandlerName, ' ', n.Phrase(176));
  const int team = n.R(10), big = n.R(2);
  const int handlerSlot = n.play.BallHandlerSlot;
  const int position = n.Player(g.OffenseSide, handlerSlot).PrimaryPosition;
  if (!FinalPeriod(s) && team == 1 && (big == 1 || position > 3)) {
    const int r = n.R(10);
    const std::string_view city = OffenseCity(s);
    if (r == 1) n.Set(city, " is killing some clock");
    else if (r == 2) n.Set(city, " is killing clock");
    else n.Set(city, " will just hold the ball");
  }
}

void DescribeCannotFoul(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  // A reference to the stored flag. In the final period and overtime the remark is made once; in
  // earlier periods the flag is neither read nor set, so it can come again.
  std::int16_t& remarked = g.CannotFoulRemarkFlags[1];
  if (FinalPeriod(s)) {
    if (remarked == 1) return;
    remarked = 1;
  }
  const std::string& defense = g.Side(g.DefenseSide).NarrationTeamNames;
  const int r = n.R(10);
  if (r <= 3) n.Set(defense, " can't foul");
  else n.Set(defense, ' ', n.Phrase(197));
  // Trailing space from the phrase has to go before the exclamation mark is added.
  n.TrimLine();
  n.Append('!');
}

// Tells the end of the possession in three steps: the shot that will not come or the clock being
// held, then the foul the defense cannot give, then by chance a shot at the horn. Each step writes
// on from the line the one before left.
void DescribeLastShot(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  const bool finalPeriod = FinalPeriod(s);
  if (g.PeriodEndRemarkFlags[0] == 1) return;
  // In the final period a remark already made silences the whole method, unless
  // LastShotRemarkAtPeriodEnd is 1.
  if (finalPeriod && g.LastShotRemarkMade == 1 && g.Narration.LastShotRemarkAtPeriodEnd != 1) return;

  if (finalPeriod) {
    n.Set("..");
    n.Open();
  }

  const int offense = g.Side(g.OffenseSide).GameScores;
  const int defense = g.Side(g.DefenseSide).GameScores;
  // Positive when the offense trails: 98 against 101 gives 3, which earns the exclamation mark
  // below. From 4 to 6 the plain text stays, and from 7 up the city is named instead.
  const int behind = defense - offense;
  // Before the final period the score does not matter and only a BURN play takes the other branch.
  // In the final period a lead does so too; a tie stays here.
  if ((offense <= defense || !finalPeriod) && g.PlayKind != "BURN") {
    if (finalPeriod) g.LastShotRemarkMade = 1;
    const int r = n.R(10);
    if (r <= 4) n.Set("they won't get a shot off");
    else if (r <= 8) n.Set("they can't get a shot off");
    else n.Set(n.Phrase(91));
    if (finalPeriod && behind >= 1 && behind <= 3) {
      n.TrimLine();
      n.Append('!');
    }
    if (finalPeriod && behind > 6) {
      const int city = n.R(10);
      if (city <= 3) n.Set(OffenseCity(s), " won't get a shot off");
      else n.Set(OffenseCity(s), " won't take a shot");
      if (!n.LineIsBlank()) n.Open("..");
      else n.Set("..");
    }
  } else {
    DescribeClockKilling(s);
    // A side behind burning the clock is not killing it: the clock runs out on it (the remark's
    // draws are made all the same).
    if (finalPeriod && behind > 0) n.Set(OffenseCity(s), " won't get a shot off");
    OpenIfNotBlank(n);
  }

  if (DefenseWantsToFoul(g)) {
    OpenIfNotBlank(n);
    DescribeCannotFoul(s);
  }

  // A shot at the horn, good but too late.
  const int horn = n.R(10), review = n.R(10);
  // The review draw counts only under rules with replay reviews, while the horn draw counts under
  // any. A blocked shot or a NOSHOT result ends the method here.
  if (p.ShotBlocked || g.ResultCode == "NOSHOT" || !(horn == 1 || (review == 1 && Rules(s).ReplayReviews == 1))) return;
  n.flags.BuzzerShotNarrated = 1;
  n.Set(p.BallHandlerName, " shoots");
  const int r = n.R(10);
  if (r == 1) n.Open(n.Phrase(100));
  else if (r == 2) n.Open("at the horn");
  else n.Open("at the buzzer");
  n.Sound(22);
  // Indexed by the current line, so this must follow the Open that started the line about the
  // horn.
  n.lines.BallPosition(n.lines.Current()) = p.BallHandlerPosition;
  n.MarkBasket();

  n.Open("..");
  n.Open(n.Phrase(46));
  // A draw of 1 returns before the made shot event, the ShotGoodNarrated flag and the points.
  const int counted = n.R(2);
  if (counted == 1) {
    n.Open("but it's being waved off");
    return;
  }
  const bool three = g.PlayKind == "THREE";
  n.Event(three ? 3 : 2);
  p.Narration.ShotGoodNarrated = 1;
  n.AddGamePoints(three ? 3 : 2);
  if (Rules(s).ReplayReviews == 1) {
    n.Open("..");
    n.Open("this one will be reviewed");
    n.Open("..");
    n.Open("..");
    n.Open("and it will be waved off");
  } else {
    n.Open("but it's being waved off");
  }
}

}  // namespace zo
