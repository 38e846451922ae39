// The narration of the lineup changes a computer substitution call made.
#include <array>
#include <bit>
#include <cstdlib>
#include <string_view>

#include "session/GameAccess.h"
#include "engine/PlayRunner.h"
#include "data/ShortText.h"
#include "engine/Substitutions.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

using Marks = std::array<std::array<bool, kGameSlots>, kGameSides>;

// Anything outside 0..30 becomes 0, the empty position, so the result can index the mark tables
// below.
int ValidSlot(int slot) { return slot >= 0 && slot <= 30 ? slot : 0; }

// Holds the state of one narration. The constructor takes a snapshot of both lineups; after that
// the driver sets `side` before it calls the line-writing methods, because names, players and team
// are looked up through it.
struct LineupNarration {
  Session& s;
  Game& g;
  NarrationContext n;
  // [side][slot]: whether the slot stood in the five before and stands in it now. They tell a
  // player who left the court from one who only changed position.
  Marks previousFive{};
  Marks currentFive{};
  // The two lineups' slots by side and position, read once: the narration asks for them
  // again and again, and it changes neither.
  using Lineups = std::array<std::array<int, 6>, kGameSides>;
  Lineups previous{};
  Lineups now{};
  std::array<bool, kGameSides> teamNamed{};
  int side = 1;

  explicit LineupNarration(Session& session) : s(session), g(session.game), n(session) {
    for (std::size_t sd = 0; sd < now.size(); ++sd)
      for (std::size_t p = 0; p < now[sd].size(); ++p) {
        previous[sd][p] = ValidSlot(g.Side(static_cast<int>(sd)).PreviousLineups[p]);
        now[sd][p] = ValidSlot(OnCourt(s, static_cast<int>(sd), static_cast<int>(p)));
      }
    // An empty position marks slot 0 as present, so a lookup means something only for a slot
    // already known not to be 0.
    for (int sd = 1; sd <= 2; ++sd)
      for (int p = 1; p <= 5; ++p) {
        previousFive[static_cast<std::size_t>(sd)][static_cast<std::size_t>(Previous(sd, p))] = true;
        currentFive[static_cast<std::size_t>(sd)][static_cast<std::size_t>(Now(sd, p))] = true;
      }
  }

  int Previous(int sd, int p) const { return previous[static_cast<std::size_t>(sd)][static_cast<std::size_t>(p)]; }
  int Now(int sd, int p) const { return now[static_cast<std::size_t>(sd)][static_cast<std::size_t>(p)]; }
  // The records pad their names with blanks: trimmed eight at a time.
  std::string_view Name(int slot) const { return TrimPaddedView(SidePlayer(s, side, slot).ShortName); }
  const GamePlayer& Player(int slot) const { return g.Player(side, slot); }
  // No fatigue time at all is what counts as fresh here; the group wording and the straight
  // substitution both rest on it.
  bool Rested(int slot) const { return Player(slot).FatigueTimes == 0; }
  const std::string& TeamName() const { return g.Side(side).NarrationTeamNames; }
  std::string_view PositionName(int p) const { return TrimView(s.league.PositionNames[static_cast<std::size_t>(p)]); }
  int R(int k) { return n.R(k); }
  int Difference() const { return std::abs(g.Side(1).GameScores - g.Side(2).GameScores); }

  // Starts a new line and stamps it with event code 0 and the current side. Later `n.Append` calls
  // extend this same line until the next `Write`.
  template <class... P>
  void Write(const P&... pieces) {
    n.Open(pieces...);
    n.Event(0);
    n.Side(side);
  }
  // The first line of a side that tells an entry, a switch or a substitution names the team.
  void AddTeamName() {
    if (teamNamed[static_cast<std::size_t>(side)]) return;
    n.Append(" for ", TeamName());
    teamNamed[static_cast<std::size_t>(side)] = true;
  }

  // Four or five fresh players (or three in a wide game) are told as a group.
  bool GroupWording() {
    const RulesRecord& rules = Rules(s);
    int rested = 0;
    for (int p = 1; p <= 5; ++p)
      if (Now(side, p) != 0 && Rested(Now(side, p))) ++rested;
    const int d = Difference();
    // Three fresh players need a gap of 25 points at any time, or 15 in the last three minutes of
    // the last period or of overtime (the clock runs in tenths of a second, so 1800 is three
    // minutes).
    const bool group = rested >= 4 || (rested == 3 && d >= 25) ||
                       (rested == 3 && g.Period >= rules.PeriodsPerGame && g.GameClock < 1800 && d >= 15);
    if (!group) return false;
    // A full five gets a headline that already names the team, so the closing team line further
    // down is written only for three or four players.
    if (rested == 5) {
      const int r = R(10);
      if (r == 1) Write("line change for ", TeamName());
      else Write("fresh five for ", TeamName());
    }
    // Opens an empty line for the names to be appended to; three players read "A, B, and C".
    Write("");
    int k = 0;
    for (int p = 1; p <= 5; ++p) {
      const int slot = Now(side, p);
      if (slot == 0 || !Rested(slot)) continue;
      ++k;
      if (k == rested && k > 1) n.Append(", and ");
      else if (k > 1) n.Append(", ");
      n.Append(Name(slot));
    }
    if (rested <= 4) {
      const int r = R(10);
      const char* phrase = r <= 2 ? "for" : r <= 4 ? "enter for" : "on the court for";
      Write(phrase, " ", TeamName());
    }
    // Tells the driver that the side is done: its single changes and exits are then not narrated.
    return true;
  }

  void StraightSubstitution(int p, int in, int out, bool& narrated) {
    const int r = R(10);
    const char* phrase = r <= 2 ? " subs for " : r <= 4 ? " enters for " : r <= 6 ? " in for " : r == 7 ? " for " : " replaces ";
    const std::string_view inName = Name(in), outName = Name(out);
    // The 10 is the length of " subs for " whichever phrase was drawn. Names of 12 and 13
    // characters make 35 and still get the position; one character more and it is left out.
    const std::size_t pairLength = inName.size() + 10 + outName.size();  // with " subs for "
    Write(inName, phrase, outName);
    if (pairLength <= 35) n.Append(" at ", PositionName(p));
    n.TrimLine();
    AddTeamName();
    narrated = true;

    // Drawn before the test, so the random stream moves on even when no second line follows. A
    // player without playing time gets that line from period 3 on, and in period 2 only when the
    // draw is 1.
    const int half = R(2);
    if (!(Player(in).PlayingTimes == 0 && g.Period >= 2 && (g.Period >= 3 || half == 1))) return;
    const int first = R(10);
    const char* text = first <= 3 ? " will see his first action" : " steps on the court for the first time";
    if (Difference() >= 21 && g.Period == 4 && g.GameClock < 1800) {
      const int garbage = R(10);
      text = garbage <= 3 ? " will get some garbage time" : " will make a token appearance";
    }
    const TeamRecord& team = SideTeam(s, side);
    // The debut wording replaces whatever was chosen above, but only once the team has played ten
    // games; the draws for the other wordings have been made by then.
    if (team.Wins + team.Losses >= 10 && SidePlayer(s, side, in).Stats[1].Games == 0) text = " making his season debut";
    Write(inName, text);
  }

  void FoulExit(int out, bool& narrated) {
    const RulesRecord& rules = Rules(s);
    const int fouls = SidePlayer(s, side, out).Stats[2].PersonalFouls;
    // One draw picks both halves of the sentence, so verb and noun are tied together: 5 gives
    // "will sit with" and "personals", 6 the same verb with "fouls".
    const int r = R(10);
    const char* first = r <= 3 ? " leaves with " : r <= 6 ? " will sit with " : r == 7 ? " heads to the bench with " : " leaves with ";
    const char* second = r <= 5 ? " personals" : " fouls";
    const int replace = R(10);
    const bool overtimeFinish = g.Period > rules.PeriodsPerGame && g.GameClock <= 1800;
    // In eight of ten cases an early foul count is told as foul trouble instead of as a number.
    // With four periods, 4 fouls qualify in period 2 (2 <= 4 / 2) but not in period 3, where the
    // number is given.
    if (replace <= 8 && ((fouls == 3 && g.Period == 1) || (fouls == 4 && g.Period <= rules.PeriodsPerGame / 2) ||
                         (fouls == 5 && !overtimeFinish))) {
      const int words = R(10);
      Write(Name(out), words <= 2 ? " heads to the bench in foul trouble" : " leaves in foul trouble");
    } else {
      Write(Name(out), first, Num{fouls}, second);
    }
    narrated = true;
  }

  void RestExit(int out, bool& narrated) {
    const int r = R(10);
    const char* phrase = r <= 3 ? " gets a rest" : r <= 5 ? " will take a break" : r <= 7 ? " gets a breather" : " gets a much needed rest";
    // The long-stint wording overrides the phrase drawn above, which is used up all the same.
    if (Player(out).FatigueTimes > 12000) {
      (void)R(10);  // drawn and not used
      Write(Name(out), " will finally get a break");
    } else {
      Write(Name(out), phrase);
    }
    narrated = true;
  }

  void LeavingDecidedGame(int out, bool& narrated) {
    const StatLine& line = SidePlayer(s, side, out).Stats[2];
    const int points = line.Points();
    const int rebounds = line.Rebounds, assists = line.Assists, steals = line.Steals, blocks = line.Blocks;
    // Several ways to be worth a line: 12 points, 6 rebounds and 5 assists pass on the three-way
    // test although they add up to only 23; 18, 8 and 2 with a block and a steal pass on the sum
    // of 30.
    const bool worth = points >= 20 || rebounds >= 10 || assists >= 10 || steals >= 5 || blocks >= 5 ||
                       (points >= 10 && rebounds >= 5 && assists >= 5) || points + rebounds + assists + blocks + steals >= 30;
    if (!worth) return;
    const int r = R(10);
    Write(Name(out), r <= 2 ? " calls it a day with" : r <= 4 ? " exits with" : " leaves with");
    if (points == 1) n.Append(" ", Num{points}, " point,");
    else if (points > 1) n.Append(" ", Num{points}, " points,");
    if (rebounds == 1) n.Append(" ", Num{rebounds}, " rebound,");
    else if (rebounds > 1) n.Append(" ", Num{rebounds}, " rebounds,");
    if (assists >= 2) n.Append(" ", Num{assists}, " assists,");
    // Steals and blocks are added only while the line is shorter than 45 characters; each test
    // sees the line as the pieces before it left it.
    if (n.Line().size() < 45 && steals >= 2) n.Append(" ", Num{steals}, " steals,");
    if (n.Line().size() < 45 && blocks >= 2) n.Append(" ", Num{blocks}, " blocks,");
    n.TrimLine();
    // Every piece ends in a comma, so the last one is taken off: "leaves with 22 points, 11
    // rebounds".
    if (!n.Line().empty() && n.Line().back() == ',') n.Line().pop_back();
    narrated = true;
  }

  // Tells one position in two stages: first how the new player got there, with exactly one of
  // three wordings, then why the old one left, if a reason applies.
  void ChangedPosition(int p) {
    const RulesRecord& rules = Rules(s);
    const int in = Now(side, p);
    const int out = Previous(side, p);
    if (in == 0) return;  // an empty position is filled (and told) by a later pass
    const auto sd = static_cast<std::size_t>(side);
    bool narrated = false;
    if (Setup(s).HornVolume != 0) g.Lines.LineSoundCodes[1] = 23;
    // Needs a fresh player from the bench and an old one who is really off the court. If A moves
    // from 1 to 2 and B comes in at 1, A is still playing, so B gets the "enters at" wording and A
    // is told as a move at position 2.
    if (Rested(in) && !previousFive[sd][static_cast<std::size_t>(in)] && out > 0 && !currentFive[sd][static_cast<std::size_t>(out)])
      StraightSubstitution(p, in, out, narrated);
    if (previousFive[sd][static_cast<std::size_t>(in)] && !narrated) {
      const int r = R(10);
      Write(Name(in), r <= 3 ? " slides to " : r <= 5 ? " switches to " : " moves to ", PositionName(p));
      AddTeamName();
      narrated = true;
    }
    if (!narrated) {
      const int r = R(10);
      Write(Name(in), r <= 3 ? " in at " : " enters at ", PositionName(p));
      AddTeamName();
      narrated = true;
    }
    if (out <= 0) return;
    const GamePlayer& leaving = Player(out);
    const PlayState& play = g.Play;
    // Foul wording is kept for the player who committed the foul of this very play and is in foul
    // trouble without having fouled out.
    if (play.FoulerSide == side && play.FoulerSlot == out && leaving.FoulTroubleFlags == 1 && leaving.FouledOutFlags != 1)
      FoulExit(out, narrated);
    // Not told in the last five minutes of the last period or in the last five of overtime. The
    // flag test keeps it apart from the foul line, so a player never gets both.
    if ((g.Period < rules.PeriodsPerGame || g.GameClock > 3000) && leaving.TiredFlags == 1 && leaving.FoulTroubleFlags == 0 &&
        ((leaving.PlayerEnergy <= 69 && rules.FatiguePenalties == 1) || leaving.FatigueTimes > 12000))
      RestExit(out, narrated);
    const int d = Difference();
    // The margin needed shrinks with the clock: 18 points inside three minutes, 12 inside 90
    // seconds, 8 inside 30. A lead of 12 with 1000 tenths left is not decided; with 899 it is.
    const bool decided = g.Period >= rules.PeriodsPerGame &&
                         ((d >= 18 && g.GameClock < 1800) || (d >= 12 && g.GameClock < 900) || (d >= 8 && g.GameClock < 300));
    if (decided && !currentFive[sd][static_cast<std::size_t>(out)]) LeavingDecidedGame(out, narrated);
  }

  // The narrator's sentence: who checks in for each side.
  void Speech() {
    // The text is appended for sides 1 and 2 in turn and not cleared here; a side without entries
    // adds nothing.
    std::string& speech = g.SubstitutionSpeech;
    for (side = 1; side <= 2; ++side) {
      // The positions a player checks in at, as bits and a count found without a branch;
      // then only those are walked.
      unsigned entering = 0;
      int c = 0;
      for (int p = 1; p <= 5; ++p) {
        const int in = Now(side, p);
        const bool enters = (in != Previous(side, p)) & (in != 0);
        entering |= static_cast<unsigned>(enters) << p;
        c += enters;
      }
      int k = 0;
      // Each round clears the lowest set bit, and the count of trailing zeros is the position:
      // bits 2 and 4 give position 2, then 4.
      for (unsigned rest = entering; rest != 0; rest &= rest - 1) {
        const int in = Now(side, std::countr_zero(rest));
        ++k;
        speech += TrimPaddedView(SidePlayer(s, side, in).LastName);
        speech += ' ';
        if (c > 1 && k < c) speech += k == c - 1 ? ", and " : " , ";
      }
      if (c >= 1) {
        speech += c == 1 ? " checks in for " : " check in for ";
        speech += TeamName();
        speech += ", ";
      }
    }
  }
};

// Gates the whole narration: at least one position must hold a different player who has spent time
// on the bench. An emptied position alone does not count.
bool AnyNarratedChange(const Session& s) {
  const Game& g = s.game;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      const int slot = ValidSlot(OnCourt(s, side, p));
      if (slot != g.Side(side).PreviousLineups[static_cast<std::size_t>(p)] && slot != 0 && g.Player(side, slot).BenchTimes > 0)
        return true;
    }
  return false;
}

}  // namespace

void DescribeLineupChanges(Session& s) {
  Game& g = s.game;
  PlayByPlayBuffer& lines = g.Lines;
  // These resets come before every early return, so cues, sounds and the star pop-up of the last
  // play are gone even when nothing is narrated.
  g.ShownPlayState.clear();
  lines.ClearAnimationCues();
  lines.LineSoundCodes.fill(0);
  lines.ClearBallPositions();
  g.Play.StarPlayer = {};
  g.Play.StarPlayerText.clear();

  if (g.SimulateToTarget != "NONE" || !g.GameStarted) return;
  // The moment, period and clock: most calls find it already told.
  const std::array<int, 2> moment{static_cast<int>(g.Period), static_cast<int>(g.GameClock)};
  if (g.LastLineupNarrationMoment == moment) return;
  g.LastLineupNarrationMoment = moment;  // used up even when nothing is told
  if (!AnyNarratedChange(s)) return;
  if (g.GameClock == Rules(s).MinutesPerPeriod * 600) return;  // the first instant of a regulation period

  g.ResultCode.clear();
  g.LineupChanged = true;
  lines.ClearLines();
  lines.ClearSounds();  // the animation cues were cleared on the way in
  AssignText(g.Play.StoppageTitle, "Lineup Changes");
  lines.OpenLine("Lineup Changes..");
  lines.OpenLine("..");
  lines.LineEventCodes[1] = 0;
  lines.LineSides[0] = lines.LineSides[1] = 0;

  // Built only after the old lines are cleared and the heading is open, since its lines follow the
  // heading. The lineups are read at this point and not again.
  LineupNarration narration(s);
  for (int side = g.FirstSubstitutionSide; side <= g.LastSubstitutionSide; ++side) {
    narration.side = side;
    if (narration.GroupWording()) continue;
    for (int p = 1; p <= 5; ++p)
      if (narration.Now(side, p) != narration.Previous(side, p)) narration.ChangedPosition(p);
  }
  // Speech covers both sides, so it runs once after the loop, and the display comes last, when
  // lines and speech are complete.
  narration.Speech();
  ShowPlayByPlay(s);
}

}  // namespace zo
