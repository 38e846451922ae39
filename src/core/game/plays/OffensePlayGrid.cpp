/*
 * Builds the offense's decision as plain data and, on the way, updates the play state that the
 * rest of the decision relies on. The ball handler is settled first, since the rows, the button
 * captions and the ball mark all depend on him. The clocks then decide which late-game options are
 * offered, and the five rows are put together as fixed-width text that lines up under the heading.
 * Lists carry their own values, because the items offered change with the rules and the clock.
 */
#include <algorithm>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayEstimate.h"
#include "engine/RecorderStages.h"
#include "game/plays/DecisionPrompt.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The last regulation period or overtime.
bool Late(const Session& s) { return s.game.Period >= Rules(s).PeriodsPerGame; }

// At least 1.5 seconds have run off a full shot clock (never without a shot clock).
bool UnderWay(const Session& s) {
  // Clocks are in tenths: with a 24-second shot clock, 225 left is not yet under way and 224 is.
  const int full = Rules(s).ShotClockSeconds * 10;
  return s.game.ShotClock + 15 < full;
}

// The shot clock covers the rest of the period.
bool ShotClockCoversPeriod(const Session& s) {
  const Game& g = s.game;
  // Both the full shot clock and what is left of it must reach the end of the period. With 24
  // seconds and 200 on the game clock, a shot clock of 210 qualifies and one of 190 does not.
  return Rules(s).ShotClockSeconds * 10 >= g.GameClock && g.ShotClock >= g.GameClock;
}

int CoverageFor(const GamePlayer& gp) {
  switch (gp.ShotKinds) {
    case 1: return gp.InsideCoverages;
    case 2: return gp.OutsideCoverages;
    case 3: return gp.ThreeCoverages;
    default: return 0;
  }
}

bool DoubledFor(const GamePlayer& gp) {
  switch (gp.ShotKinds) {
    case 1: return gp.InsideDoubleTeams == 1;
    case 2: return gp.OutsideDoubleTeams == 1;
    case 3: return gp.ThreeDoubleTeams == 1;
    default: return false;
  }
}

// Normal coverage (3) and an unset one give no note, so a note in the row means something out of
// the ordinary.
std::string CoverageNote(int coverage) {
  switch (coverage) {
    case 1: return " Off -";
    case 2: return " Loose -";
    case 4: return " Tight -";
    case 5: return " Deny -";
    case 6: return " Foul -";
    default: return "";
  }
}

std::string OpenMark(int level) {
  switch (level) {
    case 1: return "*  ";
    case 2: return "** ";
    case 3: return "***";
    default: return "-  ";
  }
}

// Entry 0 is a blank so that court positions 1 to 5 index the table directly.
constexpr std::array<const char*, 6> kPositionLabels = {"", "1 PG", "2  G", "3  F", "4 PF", "5  C"};

}  // namespace

int ThreeFigure(const Session& s, int side, const PlayerRecord& p) {
  if (SideTeam(s, side).TeamType == "P" && p.ThreeRating == 0 && p.SeasonYear <= 1978) return p.OutsideRating;
  return p.ThreeRating;
}

// The 21 columns are four for the position, a space, fifteen for the name and a space. A change to
// the row label has to be made here too.
std::string PlayCallHeading(int helpMode) {
  // The rows' position and name take the first 21 columns.
  return std::string(21, ' ') + (helpMode == 1 ? "Location   Rate  Defense" : "Location   Rate  Shot  FG%  To   F");
}

int ItemIndexOf(const std::vector<ListItem>& items, int value) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].value == value) return static_cast<int>(i);
  return -1;
}

std::vector<ListItem> PaceItems(const Session& s) {
  // Values are not list positions: when "Last Shot" is offered without "Quick Shot", it sits at
  // index 5 but still stands for 6. Selections must go through ItemIndexOf.
  std::vector<ListItem> items = {{"Very Slow", 0}, {"Slow", 1}, {"Normal", 2}, {"Fast", 3}, {"Very Fast", 4}};
  if (Late(s) && s.game.GameClock <= 1200) items.push_back({"Quick Shot", 5});
  if (ShotClockCoversPeriod(s)) items.push_back({"Last Shot", 6});
  return items;
}

OffensePlayGrid BuildOffensePlayGrid(Session& s, const ChoiceRoutines& r) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  const SettingsRecord& set = Setup(s);
  OffensePlayGrid grid;
  // The fast modes leave before anything in the game is touched, so no ball handler is picked for
  // them here.
  if (g.QuickPlayMode == 1 || g.SimulateToTarget != "NONE") return grid;
  grid.built = true;
  const int off = g.OffenseSide;
  const int def = g.DefenseSide;

  // After a quick pass the receiver already has the ball, and a new search could take it from him.
  if (g.QuickPassMade != 1) {
    if (r.FindShooter) r.FindShooter(s);
    play.BallHandlerPosition = 0;
  }
  play.HoldBallThree = 0;

  // Counted afresh at each prompt; a player counts when the shot kind he has now is doubled, and
  // empty positions are skipped.
  play.DoubleTeamCount = 0;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, off, p);
    if (slot > 0 && DoubledFor(g.Player(off, slot))) ++play.DoubleTeamCount;
  }

  const GameSide& offense = g.Side(off);
  grid.timeoutOffenseChecked = offense.TimeoutsLeft > 0 && offense.TimeoutAfterScoreFlags == 1;
  grid.lastShotChecked = offense.LastShotFlags == 1;
  grid.quickShotChecked = offense.QuickShotFlags == 1;
  // Without a shot clock the last shot opens in the final 30 seconds of any period.
  grid.lastShotEnabled = rules.ShotClockSeconds > 0 ? ShotClockCoversPeriod(s) : g.GameClock < 300;

  const bool late = Late(s);
  const bool threes = rules.ThreePointShot == 1;
  grid.holdBallEnabled = ShotClockCoversPeriod(s);
  // Forcing a three is offered in the last 3:00 of the last regulation period or overtime.
  if (late && g.GameClock <= 1800) {
    grid.force3Enabled = threes;
    grid.customThreeEnabled = threes;
  } else {
    grid.customThreeEnabled = threes;
  }

  const bool underWay = UnderWay(s);
  const bool hidden = rules.HideRealStats == 1;
  // A stored 0 is the coverage mode, as the settings' check makes it.
  const int mode = set.PlayCallHelpMode == 0 ? 1 : set.PlayCallHelpMode;
  for (int row = 0; row < 5; ++row) {
    const int p = row + 1;
    const int slot = OnCourt(s, off, p);
    const PlayerRecord& player = SidePlayer(s, off, slot);
    const GamePlayer& gp = g.Player(off, slot);
    const int kind = gp.ShotKinds;
    std::string label = std::string(kPositionLabels[At(p)]) + " " + FixedText(player.ShortName, 15);
    const std::string location = kind == 1 ? "In   " : kind == 2 ? "Out  " : kind == 3 ? "Three" : "";

    std::string mark = OpenMark(play.OpenLevels[At(p)]);
    // The ball mark replaces the open mark. It waits until the possession is under way or a quick
    // pass was made, so a handler picked at the start of the possession isn't shown yet.
    const bool handler = (underWay || g.QuickPassMade == 1) && slot > 0 && slot == play.BallHandlerSlot &&
                         play.OffenseKeepsBall != 1;
    if (handler) {
      mark = "B  ";
      grid.ballShown = true;
      grid.ballRow = row;
    }

    std::string ratings;
    if (!hidden) {
      if (kind == 1) ratings = " " + std::to_string(player.InsideRating) + " ";
      else if (kind == 2) ratings = std::to_string(player.OutsideRating) + "/" + std::to_string(player.DriveRating);
      else if (kind == 3)
        ratings = std::to_string(ThreeFigure(s, off, player)) + "/" + std::to_string(player.DriveRating);
    }
    // Keeps the column five wide and right-aligned: "7/10" becomes " 7/10", and a blank stays five
    // spaces.
    ratings = Right("     " + ratings, 5);

    // The notes go by rank: a changed matchup replaces the double-team note, which replaces the
    // coverage note. The double team is shown just in the ball handler's row.
    std::string note = CoverageNote(CoverageFor(gp));
    if (mark == "B  " && DoubledFor(gp)) note = " 2X!  ";
    const GameSide& defense = g.Side(def);
    if (defense.DefensiveMatchups[At(p)] != defense.CurrentMatchups[At(p)]) note = " Switch -";

    // Runs before the row text is put together, which reads this position's estimate text in mode
    // 2.
    if (mode == 2 && rules.AlternateReality != 1 && slot > 0) EstimatePlayOutcome(s, slot);

    std::string text;
    if (mode == 1) {
      // Clamping keeps an unset matchup from indexing outside the five positions.
      const int matched = std::clamp<int>(defense.CurrentMatchups[At(p)], 1, 5);
      const PlayerRecord& defender = SidePlayer(s, def, OnCourt(s, def, matched));
      text = label + " " + location + " " + mark + " " + ratings + " " + note + " " + Trim(defender.ShortName) + " ";
      if (!hidden)
        text += std::to_string(std::min<int>(defender.DefenseOutsideRating, 10)) + "/" +
                std::to_string(std::min<int>(defender.DefenseInsideRating, 10));
    } else if (mode == 2) {
      text = label + " " + location + " " + mark + " " + ratings + " " + g.PlayEstimateTexts[At(p)];
    } else {
      text = label;
    }
    if (rules.AlternateReality == 1) text += std::string(33, '-');
    grid.rows[At(row)] = text;
  }
  grid.heading = PlayCallHeading(mode);
  // Cleared so that the previous decision's play and player don't carry over to this one.
  g.ChosenPlayOption = 0;
  g.ChosenPlayPlayer = 0;

  grid.passEnabled = true;
  grid.shootEnabled = true;
  grid.driveEnabled = false;
  const int handlerSlot = play.BallHandlerSlot;
  if (handlerSlot > 0) {
    const PlayerRecord& handler = SidePlayer(s, off, handlerSlot);
    play.BallHandlerName = RTrim(handler.ShortName);
    CompleteCutSurname(play.BallHandlerName);
    const int kind = g.Player(off, handlerSlot).ShotKinds;
    const int rating = kind == 1 ? handler.InsideRating : kind == 2 ? handler.OutsideRating
                                                       : kind == 3 ? handler.ThreeRating : 0;
    grid.shootCaption = "Shoot (" + std::to_string(rating) + ")";
    grid.driveCaption = "Drive (" + std::to_string(handler.DriveRating) + ")";
    // The drive is open to a handler whose shot is outside or a three; an inside shot or no
    // handler leaves it off.
    grid.driveEnabled = kind == 2 || kind == 3;
    // The passing rating appears once the possession is under way. Ratings over 10 are all shown
    // as 10+.
    if (underWay && play.OffenseKeepsBall != 1)
      grid.passCaption = handler.PassingRating > 10 ? "Pass (10+)" : "Pass (" + std::to_string(handler.PassingRating) + ")";
  }
  if (g.QuickPlayMode == 0) s.gameView().DisplayCourtPlayers(s);

  // Without the three-point rule "Drive" moves up to index 3 but keeps the value 4, so the value
  // is what identifies the play.
  grid.playItems = {{"Computer", 0}, {"Inside", 1}, {"Outside", 2}};
  if (threes) grid.playItems.push_back({"Three", 3});
  grid.playItems.push_back({"Drive", 4});
  grid.playItems.push_back({"Create", 5});
  if (late && g.GameClock <= 1800 && threes) grid.playItems.push_back({"Force Three", kForceThreeOption});
  if (late && ShotClockCoversPeriod(s)) grid.playItems.push_back({"Hold Ball", kHoldBallOption});

  // "Computer" at 0 makes each later item's index equal to its court position.
  grid.playerItems = {{"Computer", 0}};
  for (int p = 1; p <= 5; ++p) {
    const PlayerRecord& player = SidePlayer(s, off, OnCourt(s, off, p));
    grid.playerItems.push_back({LTrim(s.league.PositionAbbreviations[At(p)]) + " " + RTrim(player.ShortName), p});
  }

  grid.paceItems = PaceItems(s);
  // Gives -1 when the stored pace is no longer offered, as with a stored 6 once "Last Shot" has
  // left the list; the stored pace itself is not changed.
  grid.paceSelection = ItemIndexOf(grid.paceItems, offense.OffensePaces);

  // The service is optional and runs last, after the grid and the play state are complete.
  if (s.services.SetQuickPassButton) s.services.SetQuickPassButton(s);
  return grid;
}

}  // namespace zo
