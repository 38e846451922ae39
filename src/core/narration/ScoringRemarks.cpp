// The remarks that put a made basket into the story of the game: a first basket after many
// misses, threes, a side hot or cold from three, last game's big night, a big period, the
// end of a run or of a drought, a new season high.
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

namespace {

// The 0.1 keeps a player with no games from a division by zero and pulls the average down a
// little: 200 points in 10 games give 19.8.
double PointsPerGame(const StatLine& real) {
  return real.Points() / (real.Games + 0.1);
}

// The side's threes of the game (its own players), counting the current shot.
void SideThreeRemark(NarrationContext& n) {
  Session& s = n.s;
  Game& g = n.g;
  int made = 1, attempted = 1;
  for (int slot = 1; slot <= 30; ++slot) {
    if (!IsOwnPlayer(s, g.OffenseSide, slot)) continue;
    const StatLine& game = SidePlayer(s, g.OffenseSide, slot).Stats[2];
    made += game.ThreesMade;
    attempted += game.ThreesAttempted;
  }
  const double ratio = static_cast<double>(made) / attempted;
  bool streaky = false;
  const float hot = s.rng().Next();
  if (ratio > 0.4 + 0.1 * hot) streaky = true;
  const int volume = n.R(5);
  if (ratio > 0.4 && made >= volume + 5) streaky = true;
  // These two cancel a hot side on too small a sample. The cold test has to follow them: 3 of 16
  // is 0.19 and worth telling, but made <= 3 would clear it if it came later.
  if (made <= 3) streaky = false;
  if (attempted <= 5) streaky = false;
  if (ratio < 0.2 && attempted > 15) streaky = true;
  if (n.flags.BuzzerShotNarrated == 1) streaky = false;
  const int told = n.R(3);
  if (!streaky || told != 1) return;
  const int r = n.R(10);
  const char* tail = r <= 3 ? " on three attempts" : r <= 5 ? " on threes" : r <= 7 ? " from downtown" : " from three";
  // The line's index is kept for UncountTheThree, which finds the counts again by the words " is "
  // and " for " and by a tail that does not begin with a digit. A change of wording here must be
  // made there too.
  n.flags.SideThreesLine = static_cast<std::int16_t>(
      n.Open(g.Side(g.OffenseSide).NarrationTeamNames, " is", Num{made, true}, " for", Num{attempted, true}, tail));
}

// Told in the first half of regulation only: periods 1 and 2 of four, or period 1 of two. The
// larger of the two margins over the average decides, so an average of 10 asks for 15 points and
// an average of 20 for 26. LastGameRemarked is shared with PasserLastGame, so a player's last game
// comes up once, as scorer or as passer.
void LastGamePoints(NarrationContext& n, const PlayerRecord& shooter, GamePlayer& remarked) {
  const int points = shooter.LastGamePoints;
  const double average = PointsPerGame(shooter.Stats[0]);
  if (2 * n.g.Period > Rules(n.s).PeriodsPerGame || remarked.LastGameRemarked == 1) return;
  if (!(points > 9 && points >= average + 5 && points >= 1.3 * average)) return;
  remarked.LastGameRemarked = 1;
  const std::string_view opponent = TrimView(shooter.LastOpponent);
  const Num scored{points, true};
  const int r = n.R(10);
  if (r <= 2) n.Open("he scored", scored, " against ", opponent, " last game");
  else if (r == 3) n.Open("he scored", scored, " last game versus ", opponent);
  else if (r == 4) n.Open("he netted", scored, " last game versus ", opponent);
  else if (r == 5) n.Open("he tallied", scored, " last game versus ", opponent);
  else n.Open("he scored", scored, " last game against ", opponent);
  // From 30 points up, a draw of 1 replaces the line just opened with a stronger one; no second
  // line is added.
  const int torched = n.R(3);
  if (torched == 1 && points > 29) {
    const int word = n.R(10);
    n.Set(word <= 3 ? "he scorched " : "he torched ", opponent, " for", scored, " last game");
  }
}

void PeriodPoints(NarrationContext& n, const PlayerRecord& shooter, int basketPoints) {
  Game& g = n.g;
  const int slot = n.play.PeriodSlot;
  // The array is read here as points by period, period slot 1 at index 0. A slot outside 1 to 5
  // counts as 0 points, which fails the test below.
  const int points = slot >= 1 && slot <= 5 ? shooter.GameMinutesByPosition[static_cast<std::size_t>(slot - 1)] : 0;
  const int periods = Rules(n.s).PeriodsPerGame;
  // The test uses the points before this basket, while the text adds it: 10 points with an average
  // of 18 pass (10 > 9), and a two is told as 12. Overtime periods are left out.
  if (!(points >= 10 && g.Period <= periods && points > 0.5 * PointsPerGame(shooter.Stats[0]))) return;
  n.flags.PeriodPointsRemarked = 1;
  const Num total{points + basketPoints};
  const char* word = periods == 2 ? "half" : "quarter";
  const int r = n.R(10);
  if (r <= 3) n.Open(n.play.BallHandlerName, " with ", total, " points this ", word, "!");
  else n.Open(total, " points this ", word, " for ", n.play.BallHandlerName, "!");
}

void PasserLastGame(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  if (!p.AssistedShot || p.AssisterSlot < 1 || p.AssisterSlot > 30) return;
  GamePlayer& remarked = g.Player(g.OffenseSide, p.AssisterSlot);
  if (remarked.LastGameRemarked == 1) return;
  const PlayerRecord& passer = n.Player(g.OffenseSide, p.AssisterSlot);
  // The name goes into the play state before the assist test, so AssisterName is filled in even
  // when that test then fails and no line is told.
  AssignText(p.AssisterName, RTrimPaddedView(passer.ShortName));
  CompleteCutSurname(p.AssisterName);
  const int firstName = n.R(3);
  if (passer.UseFirstNameInPbp == 1 && firstName <= 2) AssignText(p.AssisterName, TrimPaddedView(passer.FirstName));

  const int assists = n.R(5), margin = n.R(3);
  const StatLine& real = passer.Stats[0];
  const double average = real.Assists / (real.Games + 0.1);
  const int last = passer.LastGameAssists;
  // The passer must already have some assists in this game, and last game must stand well above
  // the average: with an average of 5 and a margin of 2, it takes 10 assists.
  if (!(passer.Stats[2].Assists >= assists && last > average + 2 + margin)) return;
  remarked.LastGameRemarked = 1;
  const std::string_view opponent = TrimView(passer.LastOpponent);
  const Num count{last, true};
  const int r = n.R(10);
  if (r <= 3) n.Open(p.AssisterName, " dished out", count, " last game against ", opponent);
  else if (r <= 5) n.Open(p.AssisterName, " recorded", count, " assists last game against ", opponent);
  else n.Open(p.AssisterName, " had", count, " assists last game against ", opponent);
}

// The run belongs to the side now defending, so this basket is what ends it; the run's fields must
// still hold their values from before the basket. A length draw of 1 lets a run of 7 through, but
// up to 9 points anyRun must be 1 as well.
void RunEnds(NarrationContext& n) {
  Game& g = n.g;
  const int run = g.ScoringRunPoints;
  const int anyRun = n.R(2), length = n.R(4);
  if (!(g.ScoringRunSide == g.DefenseSide && (anyRun == 1 || run > 9) && run >= length + 6 &&
        (g.GameClock > 1200 || g.Period < Rules(n.s).PeriodsPerGame)))
    return;
  const std::string& team = g.Side(g.DefenseSide).NarrationTeamNames;
  const int r = n.R(10);
  if (r <= 3) n.Open("ends ", ArticleBefore(run), ' ', Num{run}, "-0 streak for ", team);
  else if (r <= 5) n.Open("ends a ", team, " run");
  else n.Open("ends ", ArticleBefore(run), ' ', Num{run}, "-0 run by ", team);
  const int crowd = n.R(2), crowdRun = n.R(3);
  // The crowd line follows only a run by side 2, whose fans are the ones quieted, and it needs a
  // longer run than the first line may: at least crowdRun + 9.
  if (crowd == 1 && g.DefenseSide == 2 && run >= crowdRun + 9) {
    const std::string& home = g.Side(2).NarrationTeamNames;
    const int words = n.R(10);
    if (words <= 2) n.Open("quiets the ", home, " crowd a bit");
    else n.Open("finally silencing the ", home, " crowd");
  }
}

void SeasonHigh(NarrationContext& n, const PlayerRecord& shooter, int basketPoints) {
  const int high = shooter.HighPoints[1];
  const int before = NarrationContext::GamePoints(shooter);
  const int after = before + basketPoints;
  const int level = n.R(10);
  // The basket must carry the shooter from below the old high to above it: with a high of 30, a
  // three at 28 tells 31. Later baskets start above 30 and do not repeat it. The games and level
  // tests keep out highs that mean little.
  if (!(high >= level + 10 && shooter.Stats[1].Games > 4 && before < high && after > high)) return;
  const std::string& name = n.play.BallHandlerName;
  const int r = n.R(10);
  if (r <= 3) n.Open(Num{after}, " points a season high for ", name);
  else n.Open("season high ", Num{after}, " for ", name);
}

void DroughtEnds(NarrationContext& n) {
  Game& g = n.g;
  // The drought is in tenths of a second, so the first limit starts at 2:30 and the second at
  // 4:00, each raised by its own draw. A drought already told by DroughtRemark sets the flag and
  // is not told again.
  const long long drought = g.Side(g.OffenseSide).PreviousScoringDroughts;
  const int longer = n.R(900), told = n.R(2), longest = n.R(1800);
  const bool counts = (drought >= 1500 + longer && told == 1) || drought >= 2400 + longest;
  if (!counts || n.flags.DroughtRemarked != 0) return;
  // Seconds rounded half down: the whole part of tenths / 10 + 0.49.
  const long long seconds = drought >= 0 ? (drought * 100 + 490) / 1000 : 0;
  // 1850 tenths are 185 seconds, split into 3 and 5; the pad makes that 3:05 and not 3:5.
  const long long minutes = seconds / 60, rest = seconds - 60 * minutes;
  const std::string_view city = TrimPaddedView(SideTeam(n.s, g.OffenseSide).City);
  const char* pad = rest <= 9 ? "0" : "";
  const int r = n.R(10);
  if (r <= 2) n.Open("snaps ", ArticleBefore(minutes), ' ', Num{minutes}, ":", pad, Num{rest}, " scoreless run for ", city);
  else n.Open("ends ", ArticleBefore(minutes), ' ', Num{minutes}, ":", pad, Num{rest}, " drought for ", city);
}

}  // namespace

// Takes the current shot back out of the lines that counted it as a three. It writes the plain
// Stats[2] totals, so it must run before the shot is added there and while OffenseSide is
// unchanged.
void UncountTheThree(NarrationContext& n) {
  const Game& g = n.g;
  NarrationPlayFlags& f = n.flags;
  if (f.ThreesCountLine > 0) {
    std::string& line = n.lines.PlayByPlayLines[static_cast<std::size_t>(f.ThreesCountLine)];
    const std::size_t words = line.find(" threes for ");
    // Everything before " threes for " is the number, so "4 threes for" becomes "3 threes for". A
    // line without those words is left alone.
    if (words != std::string::npos) line.replace(0, words, std::to_string(n.Shooter().Stats[2].ThreesMade));
  }
  if (f.SideThreesLine > 0) {
    int made = 0, attempted = 0;
    for (int slot = 1; slot <= 30; ++slot) {
      if (!IsOwnPlayer(n.s, g.OffenseSide, slot)) continue;
      made += SidePlayer(n.s, g.OffenseSide, slot).Stats[2].ThreesMade;
      attempted += SidePlayer(n.s, g.OffenseSide, slot).Stats[2].ThreesAttempted;
    }
    // "<team> is <made> for <attempted><tail>", as the remark wrote it.
    std::string& line = n.lines.PlayByPlayLines[static_cast<std::size_t>(f.SideThreesLine)];
    const std::size_t is = line.find(" is ");
    const std::size_t fore = is == std::string::npos ? is : line.find(" for ", is);
    // Skips the five characters of " for " and stops after the digits, so the tail survives: "is 5
    // for 9 from three" becomes "is 4 for 8 from three". A failed search is passed along as npos,
    // and nothing is replaced.
    const std::size_t tail = fore == std::string::npos ? fore : line.find_first_not_of("0123456789", fore + 5);
    if (tail != std::string::npos)
      line.replace(is, tail - is, " is " + std::to_string(made) + " for " + std::to_string(attempted));
  }
  f.ThreesCountLine = f.SideThreesLine = 0;
}

// Call this only for a made basket that is not yet in the shooter's Stats[2]: the result is not
// checked before the first remarks, and each count adds the current shot itself.
void DescribeScoringRemarks(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  const PlayerRecord& shooter = n.Shooter();
  const StatLine& game = shooter.Stats[2];
  const std::string& name = p.BallHandlerName;
  const int points = g.ResultCode.starts_with("G3") ? 3 : 2;

  // A shooter at 0 for 7 before this basket is told as 1/8.
  if (game.FieldGoalsMade == 0 && game.FieldGoalsAttempted > 6) {
    const int r = n.R(10);
    n.Open(name, r <= 3 ? " finally gets one to go (" : " finally made a shot (", Num{game.FieldGoalsMade + 1}, "/",
           Num{game.FieldGoalsAttempted + 1}, ")");
  }
  if (g.PlayKind == "THREE") {
    const int threes = game.ThreesMade + 1;
    const int count = n.R(5);
    if (threes >= count + 3) n.flags.ThreesCountLine = static_cast<std::int16_t>(n.Open(Num{threes}, " threes for ", name));
    if (threes == 1 && game.ThreesAttempted > 4) n.Open(name, " finally hit one");
    SideThreeRemark(n);
  }
  // A basket with a foul (GF, G3F) stops here, with only the remarks above.
  if (g.ResultCode != "G" && g.ResultCode != "G3") return;

  // A slot out of range falls back to 0 so that the player lookup below stays within 0 to 30.
  const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
  LastGamePoints(n, shooter, g.Player(g.OffenseSide, slot));
  PeriodPoints(n, shooter, points);
  PasserLastGame(n);
  RunEnds(n);
  SeasonHigh(n, shooter, points);
  DroughtEnds(n);
}

}  // namespace zo
