/*
 * Turns a driver stop that waits for a human into the prompt the screen shows: enabled buttons,
 * captions, question text, panels and colours. BuildDecisionPrompt chooses a branch by the game
 * state, lets it fill one shared DecisionPrompt, then runs a common finish that relies on the text
 * and buttons being settled. Building is not a pure read, since it also writes the ball handler's
 * name, slot and position and the prompted side back into the session. For network games,
 * KeepLocalSidesPanels afterwards strips what belongs to the other side.
 */
#include "game/plays/DecisionPrompt.h"

#include <algorithm>
#include <cmath>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/RecorderStages.h"

namespace zo {

namespace {

using B = PlayButton;

ColoredText RoadColors(const Session& s, int side, std::string text) {
  const TeamRecord& team = SideTeam(s, side);
  return {std::move(text), true, team.AwayForeColor, team.AwayBackColor};
}

// States that offer nothing but Continue. The caller also reads the "OFFENSE" ending of these
// names to choose its text.
bool IsWaitState(const GameCode& state) {
  return state.IsOneOf({"TIMEOUT-OFFENSE", "TIMEOUT-DEFENSE", "QUARTER-DEFENSE", "QUARTER-OFFENSE", "DEADBALL-DEFENSE",
                        "DEADBALL-OFFENSE"});
}

// Keeps the list free of duplicates, so a button may be enabled twice without harm.
void Enable(DecisionPrompt& p, B b) {
  if (!p.Enabled(b)) p.enabled.push_back(b);
}
void Disable(DecisionPrompt& p, B b) { std::erase(p.enabled, b); }

// The ball handler's free-throw rate the quick-foul list shows: that of the poorest shooter
// the driver found, 1 when none qualified.
double PoorShooterRate(const Session& s) {
  const Game& g = s.game;
  if (g.PoorShooterSlot <= 0) return 1.0;
  const StatLine& real = SidePlayer(s, g.OffenseSide, g.PoorShooterSlot).Stats[0];
  // No attempts means no rate to work out, so he is listed with 1.000, as when nobody qualified.
  if (real.FreeThrowsAttempted <= 0) return 1.0;
  return Percentage(real.FreeThrowsMade, real.FreeThrowsAttempted);
}

// Fills the defense panel from two sources: the defending side's stored choices, and the ball
// handler's shot kind, which decides the rating shown and the coverage preselected.
void DefenseCall(Session& s, DecisionPrompt& p) {
  const Game& g = s.game;
  const int off = g.OffenseSide;
  const int def = g.DefenseSide;
  const GameSide& defense = g.Side(def);
  DefenseCallPanel panel;

  const std::string poor = g.PoorShooterSlot > 0 ? Trim(SidePlayer(s, off, g.PoorShooterSlot).LastName) : "";
  panel.quickFoulItems = {"None", "Any Shooter", "Poor Shooter", poor + " " + Format(PoorShooterRate(s), "#.000")};
  // The list has four items, so a stored choice outside 0 to 3 is pulled to the nearest end.
  panel.quickFoulSelection = std::clamp<int>(defense.QuickFoulChoices, 0, 3);
  panel.timeoutChecked = defense.TimeoutAfterPossessionFlags == 1;
  panel.stealFoulChecked = defense.StealFoulFlags == 1;
  p.strategyEnabled = false;
  p.playLabelVisible = false;
  panel.callLabel = RoadColors(s, p.promptedSide, defense.NarrationTeamNames + " select defense and click Ok");

  const int slot = g.Play.BallHandlerSlot;
  const PlayerRecord& handler = SidePlayer(s, off, slot);
  const GamePlayer& gp = g.Player(off, slot);
  std::string message = RTrim(handler.ShortName) + " has the ball ";
  std::string rating;
  int coverage = 0;
  bool doubled = false;
  // Each shot kind has its own coverage and double-team fields. An unknown kind leaves coverage at
  // 0, which ends in the default selection below.
  switch (gp.ShotKinds) {
    case 1:
      message += "inside";
      rating = "Inside-" + std::to_string(handler.InsideRating);
      coverage = gp.InsideCoverages;
      doubled = gp.InsideDoubleTeams == 1;
      break;
    case 2:
      message += "outside";
      rating = "Outside-" + std::to_string(handler.OutsideRating) + " Drive-" + std::to_string(handler.DriveRating);
      coverage = gp.OutsideCoverages;
      doubled = gp.OutsideDoubleTeams == 1;
      break;
    case 3:
      // Replaces the message instead of adding to it, because "has the ball" does not fit this
      // wording.
      message = RTrim(handler.ShortName) + " beyond the arc";
      rating = "Three-" + std::to_string(ThreeFigure(s, off, handler));
      coverage = gp.ThreeCoverages;
      doubled = gp.ThreeDoubleTeams == 1;
      break;
    default: break;
  }
  // Maps coverage to a list index: 1 to 4 become 0 to 3, 5 shares index 2 with coverage 3, and 6
  // becomes 4. The double team is tested last so that it overrides them all with 5. If nothing
  // matched, index 2 is preselected.
  int selection = -1;
  if (coverage >= 1 && coverage <= 4) selection = coverage - 1;
  if (coverage == 5) selection = 2;  // Deny is not in the list
  if (coverage == 6) selection = 4;
  if (doubled) selection = 5;
  panel.defenseSelection = selection < 0 ? 2 : selection;

  const std::string passFigure = handler.PassingRating > 10 ? "10+" : std::to_string(handler.PassingRating);
  rating += " Pass-" + passFigure;
  // Green unless a local side is set and the other side is being asked. A LocalSide of 0 therefore
  // gives green for both.
  panel.okGreen = !(g.LocalSide > 0 && g.LocalSide != p.promptedSide);
  panel.shooterLabel = RoadColors(s, off, " " + message + " ");
  // Has to follow the pass figure, so that hiding the real figures blanks the whole label.
  if (Rules(s).HideRealStats == 1) rating.clear();
  panel.ratingLabel = rating;
  panel.helpSelection = std::clamp<int>(defense.HelpDefenses, 0, 4);
  p.defenseCall = panel;
}

// Builds the offense's choices in layers: the grid and its captions, then shooting or play
// selection, then the inbound and frontcourt steps, which override both. It makes the offense the
// prompted side in the session as well as in the prompt.
void Offense(Session& s, DecisionPrompt& p, const std::string& team, const ChoiceRoutines& r) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  const int off = g.OffenseSide;
  g.PromptedSide = static_cast<std::int16_t>(off);
  p.promptedSide = off;
  p.playLabelVisible = false;

  // The callback is optional. It runs before the grid is built so that the grid sees whatever it
  // changed in the session.
  if (s.services.SetOpenStatus) s.services.SetOpenStatus(s);
  p.grid = BuildOffensePlayGrid(s, r);
  p.offenseFrameShown = true;
  Enable(p, B::Pass);
  Enable(p, B::Computer);
  p.playerChoiceListEnabled = true;
  p.shootCaption = p.grid->shootCaption;
  p.driveCaption = p.grid->driveCaption;
  p.passCaption = p.grid->passCaption;

  // Later tests override earlier ones, so their order matters. With a 24 second clock the limit is
  // 240 tenths: a shot clock of 224 allows a shot (239 < 240) but 225 does not, so more than 1.5 s
  // must have run. A timeout then forbids the shot, a quick pass allows it again, and
  // OffenseKeepsBall has the last word.
  bool shotAllowed = false;
  if (g.ShotClock + 15 < rules.ShotClockSeconds * 10) shotAllowed = true;
  if (rules.ShotClockSeconds == 0) shotAllowed = true;
  if (play.AfterTimeout == 1) shotAllowed = false;
  if (g.QuickPassMade == 1) shotAllowed = true;
  if (play.OffenseKeepsBall == 1) {
    shotAllowed = false;
    play.BallHandlerSlot = 0;
    play.BallHandlerPosition = 0;
  }

  GameView& view = s.gameView();
  if (shotAllowed) {
    Enable(p, B::Shoot);
    const int slot = play.BallHandlerSlot;
    const int kind = g.Player(off, slot).ShotKinds;
    // A player who already has the ball inside gets no Drive button.
    if (kind != 1) Enable(p, B::Drive);
    const PlayerRecord& handler = SidePlayer(s, off, slot);
    std::string message = Trim(handler.FirstName) + " " + Trim(handler.LastName) + " With The Ball ";
    if (kind == 1) message += "Inside";
    else if (kind == 2) message += "Outside";
    else if (kind == 3) message += "Beyond The Arc";
    p.playLabel.text = " " + message + " ";
    // Finds the handler's position from his slot. If he is not among the five on court, the stored
    // position stays as it was.
    for (int pos = 1; pos <= 5; ++pos)
      if (slot > 0 && OnCourt(s, off, pos) == slot) play.BallHandlerPosition = static_cast<std::uint8_t>(pos);
  } else {
    // With no shot to offer, the grid's captions give way to plain words and the player at
    // position 1 becomes the handler. This also replaces the zeros set above when the offense
    // keeps the ball.
    p.shootCaption = "Shoot";
    p.driveCaption = "Drive";
    p.playLabel.text = team + " Select A Play";
    p.ballHidden = true;
    play.BallHandlerPosition = 1;
    play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, off, 1));
  }
  if (g.QuickPlayMode == 0) view.DisplayCourtPlayers(s);

  // Reduces the prompt to a single Continue. It must run after the branches above, because it
  // overwrites their text and takes back the buttons they enabled.
  auto step = [&](const std::string& words) {
    p.offenseFrameShown = false;
    p.playLabel.text = team + words;
    p.playLabelVisible = true;
    for (B b : {B::Computer, B::Shoot, B::Drive, B::Pass}) Disable(p, b);
    Enable(p, B::Continue);
    p.playerChoiceListEnabled = false;
  };
  if (play.InboundsPlay == 1) step(" Press 'Continue' To Inbound");
  // When both steps are due, this text replaces the inbound one.
  if (g.MoveUpFlags[1] == 1) step(" Press 'Continue' To Frontcourt");
}

// Asks the rebounder what to do next, with the rating that fits where he got the ball. Relies on
// BallHandlerName having been set by BuildDecisionPrompt before the call.
void OffensiveRebound(Session& s, DecisionPrompt& p) {
  const Game& g = s.game;
  const PlayerRecord& handler = SidePlayer(s, g.OffenseSide, g.Play.BallHandlerSlot);
  Enable(p, B::Shoot);
  Enable(p, B::Pass);
  Enable(p, B::Computer);
  const std::string pass = std::to_string(handler.PassingRating);
  const int kind = g.Play.OffensiveReboundKind;
  // Only kind 2 offers a drive, which is why its question is the only one to mention it.
  if (kind == 2) {
    Enable(p, B::Drive);
    p.driveCaption = "Drive (" + std::to_string(handler.DriveRating) + ")";
  }
  p.passCaption = handler.PassingRating > 10 ? "Pass (10+)" : "Pass (" + pass + ")";
  const std::string& name = g.Play.BallHandlerName;
  const std::string inside = std::to_string(handler.InsideRating);
  const std::string outside = std::to_string(handler.OutsideRating);
  const std::string three = std::to_string(handler.ThreeRating);
  switch (kind) {
    case 1:
      p.playLabel.text = name + " Shoot Inside (" + inside + ") Or Pass (" + pass + ")?";
      p.shootCaption = "Shoot (" + inside + ")";
      break;
    case 2:
      p.playLabel.text = name + " Shoot Outside( " + outside + "), Drive(" + std::to_string(handler.DriveRating) +
                         "), Or Pass (" + pass + ")?";
      p.shootCaption = "Shoot (" + outside + ")";
      break;
    case 3:
      p.playLabel.text = name + " Shoot Three (" + three + ") Or Pass (" + pass + ")?";
      p.shootCaption = "Shoot (" + three + ")";
      break;
    default:
      // A rebound of no known kind: the same question, without figures.
      p.playLabel.text = name + " Shoot Or Pass?";
      break;
  }
  if (g.QuickPlayMode == 0) s.gameView().DisplayCourtPlayers(s);
}

// Asks whether to run the break, naming the court players flagged as runners and the count of
// attackers against defenders, such as "3-2".
void Fastbreak(Session& s, DecisionPrompt& p) {
  const Game& g = s.game;
  const int off = g.OffenseSide;
  Enable(p, B::Fastbreak);
  Enable(p, B::Pass);
  Enable(p, B::Computer);
  std::string runners;
  for (int pos = 1; pos <= 5; ++pos) {
    const int slot = OnCourt(s, off, pos);
    // The slot is tested before it indexes the runner flags, so an empty position is skipped.
    if (slot <= 0 || g.Play.FastbreakRunners[static_cast<std::size_t>(slot)] != 1) continue;
    const PlayerRecord& player = SidePlayer(s, off, slot);
    runners += Trim(player.ShortName);
    if (Rules(s).HideRealStats != 1) runners += "-" + std::to_string(player.FastbreakRating);
    runners += ", ";
  }
  // Each runner leaves a trailing ", ", so the last two characters are cut: "Smith-7, Jones-6, "
  // becomes "Smith-7, Jones-6". The size test covers a list with no runners, where substr would
  // get a wrapped length.
  runners = Trim(runners.size() >= 2 ? runners.substr(0, runners.size() - 2) : std::string());
  const std::string message = std::to_string(g.Play.FastbreakAttackers) + "-" +
                              std::to_string(g.Play.FastbreakDefenders) + " " + " Fastbreak (" + runners + ")?";
  p.fastbreakPopup = RoadColors(s, off, "  FASTBREAK?  ");
  p.popupSide = off;
  p.playLabel = RoadColors(s, off, message);
  if (g.QuickPlayMode == 0) s.gameView().DisplayCourtPlayers(s);
}

}  // namespace

// Does nothing outside a network game or without a local side of 1 or 2. The panels go by who has
// the ball, while the bench offers go by the prompted side. Call it after BuildDecisionPrompt,
// which may still change that side.
void KeepLocalSidesPanels(const Session& s, DriverStop& stop, DecisionPrompt& p) {
  const Game& g = s.game;
  const int local = g.LocalSide;
  if (!(g.InternetHost || g.InternetClient) || (local != 1 && local != 2)) return;
  if (g.OffenseSide != local) p.offenseFrameShown = false;
  if (g.DefenseSide != local) p.defenseCall.reset();
  if (g.PromptedSide != local) {
    stop.benchOffered = false;
    stop.benchScreenDue = false;
  }
}

bool DecisionPrompt::Enabled(PlayButton b) const { return std::find(enabled.begin(), enabled.end(), b) != enabled.end(); }

// For any other kind of stop it returns a default prompt and leaves the session untouched.
DecisionPrompt BuildDecisionPrompt(Session& s, const DriverStop& stop, const ChoiceRoutines& r) {
  DecisionPrompt p;
  if (stop.reason != DriverExit::HumanDecision) return p;
  Game& g = s.game;
  PlayState& play = g.Play;
  // Forces a valid side for the lookups below: 0 becomes 1, and anything above 2 becomes 2.
  const int side = std::clamp<int>(g.PromptedSide, 1, 2);
  p.shown = true;
  p.promptedSide = side;
  const std::string team = g.Side(side).NarrationTeamNames;

  const int off = g.OffenseSide;
  // The name is stored before the branches run because the rebound and free throw texts read it.
  // With slot 0 the previous name stays.
  if (play.BallHandlerSlot > 0) {
    play.BallHandlerName = RTrim(SidePlayer(s, off, play.BallHandlerSlot).ShortName);
    CompleteCutSurname(play.BallHandlerName);
  }
  const GameCode& state = g.GameState;
  const std::string ready = " " + team + " Press 'Continue' When Ready";
  if (state == "DEFENSE-CALL") {
    DefenseCall(s, p);
  } else if (state == "JUMPBALL-1" || state == "JUMPBALL-2") {
    p.playLabel.text = ready;
    Enable(p, B::Continue);
  } else if (state == "OFFENSE") {
    Offense(s, p, team, r);
  } else if (IsWaitState(state)) {
    Enable(p, B::Continue);
    // Only the waits of the offense can turn into an inbound prompt. The defense gets the ready
    // text even while an inbound is pending.
    p.playLabel.text =
        state.view().ends_with("OFFENSE") && play.InboundsPlay == 1 ? team + " Press 'Continue' To Inbound" : ready;
  } else if (state == "OFFREB") {
    OffensiveRebound(s, p);
  } else if (state == "FASTBREAK") {
    Fastbreak(s, p);
  } else if (state == "DEFENSE") {
    Enable(p, B::Continue);
    p.playLabel.text = team + " Continue";
  } else if (state == "FREETHROW-WAIT") {
    Enable(p, B::Continue);
    // The line shows the last name instead of the short name set above, and the stored name
    // changes with it.
    if (play.BallHandlerSlot > 0) {
      play.BallHandlerName = Trim(SidePlayer(s, off, play.BallHandlerSlot).LastName);
      CompleteCutSurname(play.BallHandlerName);
    }
    p.playLabel.text = " " + team + " Press Continue When Ready (" + play.BallHandlerName + " at the line)";
  } else if (state == "FREETHROW-SHOOT") {
    Enable(p, B::FreeThrow);
    p.playLabel.text = play.BallHandlerName + " - Shoot Free Throw";
  }

  // The finish: the question in the prompted side's colours, repeated on the offense panel.
  const TeamRecord& promptedTeam = SideTeam(s, p.promptedSide);
  // Uses the prompt's own side, since the offense branch may have moved it. Colours a branch has
  // already set, as the fastbreak does, are overwritten here.
  p.playLabel.colored = true;
  p.playLabel.foreColor = promptedTeam.AwayForeColor;
  p.playLabel.backColor = promptedTeam.AwayBackColor;
  p.playerLabel = " " + p.playLabel.text;
  p.markGreen = !(g.LocalSide > 0 && g.LocalSide != p.promptedSide);
  // Matches on the wording itself, ignoring case and outer blanks, so a change to that phrase in
  // the offense text must be repeated here.
  if (UCase(Trim(p.playLabel.text)).ends_with("SELECT A PLAY")) p.ballHidden = true;
  p.manualEntryChoices = g.ManualEntryMode == 1 && g.QuickPlayMode != 1;

  // The shooter card appears only where the local user is the one asked and a shot or free throw
  // button is enabled, so this must follow every branch that enables buttons.
  const bool toShoot = p.markGreen && (p.Enabled(B::Shoot) || p.Enabled(B::FreeThrow));
  if (Setup(s).ShooterCard == 1 && g.QuickPlayMode != 1 && toShoot) {
    // Looks the position up again from the slot, because branches such as the free throw do not
    // set it. The range test below then drops the card if no valid position is known.
    for (int pos = 1; pos <= 5; ++pos)
      if (play.BallHandlerSlot > 0 && OnCourt(s, off, pos) == play.BallHandlerSlot)
        play.BallHandlerPosition = static_cast<std::uint8_t>(pos);
    if (play.BallHandlerPosition >= 1 && play.BallHandlerPosition <= 5) {
      p.shooterCard = true;
      p.shooterCardPosition = play.BallHandlerPosition;
      p.shooterCardSide = off;
    }
  }
  return p;
}

// Places the popup clear of the middle, on a side that depends on the offense. For a court 1000
// wide and a label 200 wide, side 2 starts at 680, while side 1 ends at 320 and so starts at 120.
// Vertically it is centred: height 500 and label 40 give 250 - 20 = 230.
std::pair<int, int> FastbreakPopupPlace(int offenseSide, int courtWidth, int courtHeight, int labelWidth,
                                        int labelHeight) {
  const double x = offenseSide == 2 ? courtWidth * 0.68 : courtWidth * 0.32 - labelWidth;
  return {static_cast<int>(CInt(x)), courtHeight / 2 - labelHeight / 2};
}

}  // namespace zo
