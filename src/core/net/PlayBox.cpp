/*
 * Turns a pending human decision into one message on the host, and that message back into a
 * decision on the client. On the host, HostPlayBoxFrame decides whether anything is sent,
 * PlayBoxOf fills the record from the game and the prompt, and PlayBoxFrame packs it. On the
 * client, ValidPlayBox checks a payload's ranges, and ReceivePlayBox, which does not repeat those
 * checks, writes the values into the session and then builds the stop and prompt from them. The
 * game counts court positions, sides and roster slots from 1 while the record's arrays start at 0,
 * so both directions shift by one and must change together.
 */
#include "net/PlayBox.h"

#include <algorithm>

#include "data/NumText.h"
#include "engine/PlayBoxSetup.h"
#include "game/GameScreenController.h"
#include "net/GameStart.h"
#include "net/Records.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo::net {

namespace {

const FrameKind& Kind() { return *FindFrameKind("PLAYBOX"); }

std::uint8_t Flag(bool on) { return on ? 255 : 0; }
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Guards lookups by side: for a side other than 1 or 2, OffenseSlot returns 0 and SideColored
// keeps both colours at 0.
bool IsSide(int side) { return side == 1 || side == 2; }

// The offense's player at court position p (0 when the position is empty or unknown).
int OffenseSlot(const Session& s, int p) {
  const int off = s.game.OffenseSide;
  return IsSide(off) ? OnCourt(s, off, p) : 0;
}

// The test is >= so that overtime counts too: with 4 periods per game, periods 4, 5 and 6 all
// pass.
bool LastRegulationPeriod(const Session& s) { return s.game.Period >= s.league.RulesRecord.PeriodsPerGame; }

// A label in the colours of `side`: the home side in its home colours (its back colour as
// the text), the visitor in its road colours.
ColoredText SideColored(const Session& s, int side, std::string text) {
  ColoredText c{std::move(text), true, 0, 0};
  if (!IsSide(side)) return c;
  const TeamRecord& team = SideTeam(s, side);
  // The label uses the team's colour pair swapped: for side 2 with BackColor 100 and ForeColor
  // 200, foreColor becomes 100 and backColor 200. Side 1 does the same with the Away pair.
  c.foreColor = side == 2 ? team.BackColor : team.AwayBackColor;
  c.backColor = side == 2 ? team.ForeColor : team.AwayForeColor;
  return c;
}

bool ValidSpot(int spot) {
  // 0 means no spot, which is what PlayBoxOf leaves for an empty position. The ranges have gaps
  // between them: 104 and 201 pass, 105 and 200 do not.
  return spot == 0 || (spot >= 101 && spot <= 104) || (spot >= 201 && spot <= 208) || (spot >= 301 && spot <= 309);
}

}  // namespace

// ---- the host ----

PlayBoxRecord PlayBoxOf(Session& s, const DriverStop& stop, const DecisionPrompt& prompt) {
  // Filling the record has a side effect on the game: ClientBenchPanelDue is rewritten on each
  // call, to 1 only if the stop has the bench due, this game is the internet host and the prompted
  // side is not RemoteHostSide, otherwise to 0. That has to come before the record copies the flag
  // further down.
  Game& g = s.game;
  const PlayState& play = g.Play;
  // The dead-ball bench panel the client's coach must see: the host's own screen shows none.
  g.ClientBenchPanelDue = stop.benchScreenDue && g.InternetHost && g.RemoteHostSide != g.PromptedSide ? 1 : 0;

  PlayBoxRecord r;
  r.GameState = g.GameState.str();
  r.PromptedSide = Byte(g.PromptedSide);
  const std::vector<PlayButton> offered = OfferedButtons(s, stop);
  // A button counts as shown when the prompt enables it. Timeout also counts when it is among the
  // buttons offered for this stop, even if the prompt has not enabled it.
  const auto shows = [&](PlayButton b) {
    const bool extra = (b == PlayButton::Timeout || b == PlayButton::QuickPass) &&
                       std::find(offered.begin(), offered.end(), b) != offered.end();
    return prompt.Enabled(b) || extra;
  };
  r.ShootEnabled = Flag(shows(PlayButton::Shoot));
  r.FreeThrowEnabled = Flag(shows(PlayButton::FreeThrow));
  r.FastbreakEnabled = Flag(shows(PlayButton::Fastbreak));
  r.PassEnabled = Flag(shows(PlayButton::Pass));
  r.ContinueEnabled = Flag(shows(PlayButton::Continue));
  r.DriveEnabled = Flag(shows(PlayButton::Drive));
  // strategyEnabled matters only while the prompt is shown; without a shown prompt the button is
  // sent as enabled.
  r.StrategyEnabled = Flag(!prompt.shown || prompt.strategyEnabled);
  r.ComputerEnabled = Flag(shows(PlayButton::Computer));
  r.TimeoutEnabled = Flag(shows(PlayButton::Timeout));
  // All three must hold: a grid that is not built, or a built one whose frame is hidden, sends 0.
  // The grid's rows are copied below whenever a grid exists, whatever this flag says.
  const bool offenseFrame = prompt.grid && prompt.grid->built && prompt.offenseFrameShown;
  r.OffenseFrameVisible = Flag(offenseFrame);
  r.DefenseFrameVisible = Flag(prompt.defenseCall.has_value());
  if (prompt.grid)
    for (int k = 0; k < 5; ++k) r.PlayGridLines[At(k)] = prompt.grid->rows[At(k)];
  for (int p = 1; p <= 5; ++p) {
    // An empty position gives slot 0 and leaves its shot kind and spot at the record's initial 0,
    // which ValidPlayBox accepts.
    const int slot = OffenseSlot(s, p);
    if (slot > 0 && slot < kGameSlots) {
      r.ShotKinds[At(p - 1)] = Byte(g.Player(g.OffenseSide, slot).ShotKinds);
      r.ShotSpots[At(p - 1)] = g.Player(g.OffenseSide, slot).ShotSpots;
    }
    // Tests the side and not the slot, because an empty position still has a matchup entry to
    // send, while an unknown side has no entries to read.
    if (IsSide(g.OffenseSide)) r.CurrentMatchups[At(p - 1)] = Byte(g.Side(g.OffenseSide).CurrentMatchups[At(p)]);
    r.OpenLevels[At(p - 1)] = Byte(play.OpenLevels[At(p)]);
    r.OffenseCellColumns[At(p - 1)] = Byte(g.OffenseCellColumns[At(p)]);
    r.OffenseCellRows[At(p - 1)] = Byte(g.OffenseCellRows[At(p)]);
  }
  r.AfterTimeout = Byte(play.AfterTimeout);
  r.BallHandlerSlot = Byte(play.BallHandlerSlot);
  r.PlayLabel = prompt.playLabel.text;
  r.PlayerLabel = prompt.playerLabel;
  // Without a defense call the labels stay empty and both list indexes stay at -1, the value for
  // no selection.
  if (prompt.defenseCall) {
    r.ShooterLabel = prompt.defenseCall->shooterLabel.text;
    r.RatingLabel = prompt.defenseCall->ratingLabel;
    r.DefenseListIndex = static_cast<std::int16_t>(prompt.defenseCall->defenseSelection);
    r.DefenseHelpListIndex = static_cast<std::int16_t>(prompt.defenseCall->helpSelection);
  }
  r.ShotClock = g.ShotClock;
  r.GameClock = g.GameClock;
  r.OffenseSide = Byte(g.OffenseSide);
  r.DefenseSide = Byte(g.DefenseSide);
  r.SimulateToTarget = g.SimulateToTarget.str();
  r.ClientBenchPanelDue = Byte(g.ClientBenchPanelDue);
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = SideTeam(s, side);
    r.BackColor[At(side - 1)] = team.BackColor;
    r.ForeColor[At(side - 1)] = team.ForeColor;
    r.AwayBackColor[At(side - 1)] = team.AwayBackColor;
    r.AwayForeColor[At(side - 1)] = team.AwayForeColor;
    r.JumpBallPlayers[At(side - 1)] = Byte(g.Side(side).JumpBallPlayers);
    r.TeamFoulsRaisedFlags[At(side - 1)] = Byte(g.Side(side).TwoMinuteFoulFlags);
  }
  for (int slot = 1; slot <= 30; ++slot) {
    r.FastbreakRunners[At(slot - 1)] = Byte(play.FastbreakRunners[At(slot)]);
    r.FastbreakBackDefenders[At(slot - 1)] = Byte(play.FastbreakBackDefenders[At(slot)]);
  }
  r.FastbreakAttackers = Byte(play.FastbreakAttackers);
  r.OffensiveReboundKind = Byte(play.OffensiveReboundKind);
  r.PossessionArrow = Byte(g.PossessionArrow);
  r.HumanComputerMatchups = s.league.RulesRecord.HumanComputerMatchups;
  r.ShootCaption = Trim(prompt.shootCaption);
  r.PassCaption = Trim(prompt.passCaption);
  r.DriveCaption = Trim(prompt.driveCaption);
  r.Inbound = InboundOf(g);
  r.PassOrigin = Byte(play.PassOrigin[0]);
  r.QuickPassMade = Byte(g.QuickPassMade);
  return r;
}

std::string PlayBoxFrame(const PlayBoxRecord& record) { return BuildFrame(Kind(), PayloadImage(Kind(), record)); }

std::string HostPlayBoxFrame(Session& s, const DriverStop& stop, const DecisionPrompt& prompt) {
  // Both refusals come before PlayBoxOf, so a stop that sends nothing also leaves
  // ClientBenchPanelDue as it was.
  if (stop.reason != DriverExit::HumanDecision) return {};
  if (s.game.SimulateToTarget != "NONE") return {};
  return PlayBoxFrame(PlayBoxOf(s, stop, prompt));
}

// ---- the client ----

bool ValidPlayBox(std::string_view payload) {
  // Decodes into a local record and stores nothing, so a refused payload leaves the game
  // untouched. Byte fields are unsigned and need only an upper limit; the signed clocks, spots and
  // list indexes need a lower one as well.
  const PlayBoxRecord r = PayloadRecord<PlayBoxRecord>(Kind(), payload);
  if (!KnownGameState(RTrim(r.GameState))) return false;
  // ReceivePlayBox indexes by these sides without testing them again, so a side of 0 or 3 has to
  // be stopped here.
  if (!IsSide(r.PromptedSide) || !IsSide(r.OffenseSide) || !IsSide(r.DefenseSide) || r.OffenseSide == r.DefenseSide)
    return false;
  if (r.BallHandlerSlot > 31) return false;
  // Zero passes every test in this loop, so an empty position is valid. A shot kind of 4, a
  // matchup of 6 or a cell in column 7 refuses the whole payload.
  for (int k = 0; k < 5; ++k) {
    if (r.ShotKinds[At(k)] > 3) return false;
    if (!ValidSpot(r.ShotSpots[At(k)])) return false;
    if (r.CurrentMatchups[At(k)] > 5) return false;
    if (r.OffenseCellColumns[At(k)] > 6 || r.OffenseCellRows[At(k)] > 5) return false;
  }
  for (std::uint8_t p : {r.Inbound.InboundReceiverPosition, r.Inbound.InbounderPosition, r.PassOrigin})
    if (p > 5) return false;
  for (std::uint8_t slot : r.JumpBallPlayers)
    if (slot > 31) return false;
  // The cast keeps the comparison signed. Against an unsigned size, -1 would turn into a huge
  // number and the valid "no selection" would be refused.
  if (r.DefenseListIndex < -1 || r.DefenseListIndex >= static_cast<int>(kDefenseListItems.size())) return false;
  if (r.DefenseHelpListIndex < -1 || r.DefenseHelpListIndex >= static_cast<int>(kHelpListItems.size())) return false;
  // The clocks run in tenths of a second, so 12000 is 20 minutes. The shot clock is only kept from
  // being negative.
  if (r.GameClock < 0 || r.GameClock > 12000 || r.ShotClock < 0) return false;
  return true;
}

ClientPlayBox ReceivePlayBox(Session& s, std::string_view payload) {
  // Expects a payload that ValidPlayBox accepts. The record's values go into the session first,
  // because OffenseSlot and SideColored, used for the prompt afterwards, read the session and not
  // the record.
  const PlayBoxRecord r = PayloadRecord<PlayBoxRecord>(Kind(), payload);
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = s.league.RulesRecord;
  const GameCode state(RTrim(r.GameState));

  // ---- the values of the game ----
  g.OffenseSide = r.OffenseSide;
  // Both sides are stored ahead of the position loop below: OffenseSlot reads g.OffenseSide, and
  // with the previous side still in place the shot spots and kinds would land on the other team's
  // players.
  g.DefenseSide = r.DefenseSide;
  g.ShotClock = r.ShotClock;
  g.GameClock = r.GameClock;
  g.PromptedSide = r.PromptedSide;
  g.GameState = state;
  play.BallHandlerSlot = r.BallHandlerSlot;
  play.AfterTimeout = r.AfterTimeout;
  g.ClientBenchPanelDue = r.ClientBenchPanelDue;
  play.OffensiveReboundKind = r.OffensiveReboundKind;
  g.PossessionArrow = r.PossessionArrow;
  g.QuickPassMade = r.QuickPassMade;
  // With a different format mark the client keeps the jump ball players it already has; the other
  // fields are stored whatever the mark is.
  if (r.FormatMark == kPlayBoxFormatMark)
    for (int side = 1; side <= 2; ++side) g.Side(side).JumpBallPlayers = r.JumpBallPlayers[At(side - 1)];
  for (int side = 1; side <= 2; ++side) g.Side(side).TwoMinuteFoulFlags = r.TeamFoulsRaisedFlags[At(side - 1)];
  play.PassOrigin[0] = r.PassOrigin;
  StoreInbound(g, r.Inbound);
  // Reverses the host's position loop, but finds the slot in the client's own line-up: the spot
  // sent for position 3 goes to whoever this copy has there, and is dropped if nobody is.
  // Matchups, open levels and cells are stored by position either way.
  for (int p = 1; p <= 5; ++p) {
    const int slot = OffenseSlot(s, p);
    if (slot > 0 && slot < kGameSlots) {
      g.Player(g.OffenseSide, slot).ShotSpots = r.ShotSpots[At(p - 1)];
      g.Player(g.OffenseSide, slot).ShotKinds = r.ShotKinds[At(p - 1)];
    }
    g.Side(g.OffenseSide).CurrentMatchups[At(p)] = r.CurrentMatchups[At(p - 1)];
    play.OpenLevels[At(p)] = r.OpenLevels[At(p - 1)];
    g.OffenseCellColumns[At(p)] = r.OffenseCellColumns[At(p - 1)];
    g.OffenseCellRows[At(p)] = r.OffenseCellRows[At(p - 1)];
  }
  s.league.RulesRecord.HumanComputerMatchups = r.HumanComputerMatchups;
  for (int slot = 1; slot <= 30; ++slot) {
    play.FastbreakRunners[At(slot)] = r.FastbreakRunners[At(slot - 1)];
    play.FastbreakBackDefenders[At(slot)] = r.FastbreakBackDefenders[At(slot - 1)];
  }
  play.FastbreakAttackers = r.FastbreakAttackers;
  for (int side = 1; side <= 2; ++side) {
    // The colours are replaced before any label is built, so SideColored paints the labels in the
    // host's colours.
    TeamRecord& team = SideTeam(s, side);
    team.BackColor = r.BackColor[At(side - 1)];
    team.ForeColor = r.ForeColor[At(side - 1)];
    team.AwayBackColor = r.AwayBackColor[At(side - 1)];
    team.AwayForeColor = r.AwayForeColor[At(side - 1)];
  }
  g.SimulateToTarget = RTrim(r.SimulateToTarget);

  // ---- the client's play box ----
  ClientPlayBox out;
  out.stop.reason = DriverExit::HumanDecision;
  out.stop.promptedSide = g.PromptedSide;
  out.stop.state = state;
  DecisionPrompt& p = out.prompt;
  p.shown = true;
  p.promptedSide = g.PromptedSide;
  // True when the side being asked is the local one. It drives the green marks and the player
  // list, while the choice of panels goes by RemoteClientSide.
  const bool mine = g.LocalSide == g.PromptedSide;
  p.markGreen = mine;
  const bool offense = state == "OFFENSE";
  const bool defenseCall = state == "DEFENSE-CALL";
  const bool late = LastRegulationPeriod(s);
  const auto on = [](std::uint8_t flag) { return flag != 0; };

  if (offense) SetQuickPassButton(s);
  p.shootCaption = Trim(r.ShootCaption);
  p.driveCaption = Trim(r.DriveCaption);
  p.passCaption = Trim(r.PassCaption);
  const std::array<std::pair<PlayButton, std::uint8_t>, 8> flags = {{{PlayButton::Continue, r.ContinueEnabled},
                                                                      {PlayButton::Timeout, r.TimeoutEnabled},
                                                                      {PlayButton::Pass, r.PassEnabled},
                                                                      {PlayButton::Fastbreak, r.FastbreakEnabled},
                                                                      {PlayButton::Shoot, r.ShootEnabled},
                                                                      {PlayButton::Drive, r.DriveEnabled},
                                                                      {PlayButton::FreeThrow, r.FreeThrowEnabled},
                                                                      {PlayButton::Computer, r.ComputerEnabled}}};
  for (const auto& [button, flag] : flags)
    if (on(flag)) p.enabled.push_back(button);
  // The record has no enable flag for the quick pass, so the button is worked out here: it is
  // added only in the OFFENSE state and while QuickPassMade is not 1.
  if (offense && g.QuickPassMade != 1) p.enabled.push_back(PlayButton::QuickPass);
  p.strategyEnabled = on(r.StrategyEnabled);
  // Whatever the host's flags say, the client sees its own side's panels only.
  const int client = g.RemoteClientSide;
  // With offense 1, defense 2 and client side 2, the offense frame stays hidden even when its flag
  // is 255, and only the defense panel can appear.
  p.offenseFrameShown = on(r.OffenseFrameVisible) && client == g.OffenseSide;
  const bool defenseFrame = on(r.DefenseFrameVisible) && client == g.DefenseSide;
  p.playerLabel = RTrim(r.PlayerLabel);
  p.playLabelVisible = !offense && !defenseCall;
  p.playLabel = SideColored(s, g.PromptedSide, RTrim(r.PlayLabel));

  const bool shotClockLeague = rules.ShotClockSeconds > 0;
  // Seconds become tenths to match g.ShotClock: 24 seconds gives 240, and a league without a shot
  // clock gives 0.
  const int fullShotClock = rules.ShotClockSeconds * 10;
  OffensePlayGrid grid;
  grid.built = true;
  grid.shootEnabled = p.Enabled(PlayButton::Shoot);
  grid.driveEnabled = p.Enabled(PlayButton::Drive);
  grid.passEnabled = p.Enabled(PlayButton::Pass);
  grid.shootCaption = p.shootCaption;
  grid.driveCaption = p.driveCaption;
  grid.passCaption = p.passCaption;
  if (offense) {
    // 1800 tenths is 3 minutes, that moment included.
    grid.force3Enabled = late && g.GameClock <= 1800 && rules.ThreePointShot == 1;
    grid.holdBallEnabled = false;  // also kept off while a shot clock runs (the host decides it)
  }
  // 1200 tenths is 2 minutes, that moment excluded: at 1199 the boxes take the offense's stored
  // flags, at 1200 they keep the grid's defaults.
  if (late && g.GameClock < 1200) {
    grid.timeoutOffenseChecked = g.Side(g.OffenseSide).TimeoutAfterScoreFlags != 0;
    grid.quickShotChecked = g.Side(g.OffenseSide).QuickShotFlags != 0;
  }
  for (int k = 0; k < 5; ++k) grid.rows[At(k)] = r.PlayGridLines[At(k)];
  // The ball marker beside the ball handler's line, once the possession is under way.
  const bool underWay = shotClockLeague && g.ShotClock + 15 < fullShotClock;
  if ((underWay || g.QuickPassMade == 1) && play.OffenseKeepsBall != 1)
    for (int k = 0; k < 5; ++k)
      if (play.BallHandlerSlot > 0 && OffenseSlot(s, k + 1) == play.BallHandlerSlot) {
        // The handler's slot must be above 0 to get here: OffenseSlot returns 0 for an empty
        // position, so a handler of 0 would otherwise match every empty line.
        grid.ballRow = k;
        grid.ballShown = true;
      }
  p.ballHidden = !grid.ballShown && offense;
  // Starts the decision without a choice carried over from an earlier one; 0 is also the value of
  // the "Computer" entry in both lists below.
  g.ChosenPlayOption = 0;
  g.ChosenPlayPlayer = 0;
  play.UsePlayNow = 0;
  if (p.offenseFrameShown) {
    grid.playItems = {{"Computer", 0}, {"Inside", 1}, {"Outside", 2}, {"Three", 3}, {"Drive", 4}, {"Create", 5}};
    // Holding the ball is offered when the shot clock can outlast the period. With a full clock of
    // 240, a game clock of 200 and a shot clock of 210 qualify; a shot clock of 150 does not.
    const bool shotClockCovers = g.GameClock <= fullShotClock && g.ShotClock >= g.GameClock;
    if (late && shotClockCovers) grid.playItems.push_back({"Hold Ball", kHoldBallOption});
    grid.playerItems = {{"Computer", 0}};
    for (int pos = 1; pos <= 5; ++pos) {
      const int slot = OffenseSlot(s, pos);
      const std::string name = slot > 0 && slot < kGameSlots ? RTrim(SidePlayer(s, g.OffenseSide, slot).ShortName) : "";
      // An empty position still gets an entry, with its abbreviation and no name, so that each
      // entry's index equals its position number.
      grid.playerItems.push_back({LTrim(s.league.PositionAbbreviations[At(pos)]) + " " + name, pos});
    }
    grid.paceItems = PaceItems(s);
    grid.paceSelection = ItemIndexOf(grid.paceItems, g.Side(g.OffenseSide).OffensePaces);
    p.playerChoiceListEnabled = mine;
  }
  // The grid is attached even while the offense frame is hidden, and then has no choice lists. It
  // must be complete by now, since p receives a copy.
  p.grid = grid;

  if (defenseFrame) {
    DefenseCallPanel panel;
    const GameSide& defense = g.Side(g.DefenseSide);
    panel.quickFoulItems = {"None", "Any Shooter", "Poor Shooter", ""};
    // Keeps the selection within the four entries: a stored 7 would select index 3.
    panel.quickFoulSelection = std::clamp<int>(defense.QuickFoulChoices, 0, 3);
    panel.timeoutChecked = defense.TimeoutAfterPossessionFlags != 0;
    panel.stealFoulChecked = defense.StealFoulFlags != 0;
    panel.callLabel = SideColored(s, g.DefenseSide, Trim(SideTeam(s, g.DefenseSide).City) + " select defense and click Ok");
    // Only a DEFENSE-CALL fills in the shooter and the two selections; in other states the panel
    // keeps its defaults for them.
    if (defenseCall) {
      const TeamRecord& offenseTeam = SideTeam(s, g.OffenseSide);
      panel.shooterLabel = ColoredText{RTrim(r.ShooterLabel), true, offenseTeam.AwayBackColor, offenseTeam.AwayForeColor};
      panel.defenseSelection = r.DefenseListIndex;
      panel.helpSelection = r.DefenseHelpListIndex;
    }
    panel.ratingLabel = RTrim(r.RatingLabel);
    panel.okGreen = mine;
    p.defenseCall = panel;
  }

  // The bench at dead balls, for the client's own decision.
  out.stop.benchOffered = state.IsOneOf({"TIMEOUT-OFFENSE", "TIMEOUT-DEFENSE", "DEADBALL-DEFENSE", "DEADBALL-OFFENSE",
                                         "QUARTER-DEFENSE", "QUARTER-OFFENSE"}) &&
                          g.PromptedSide == g.RemoteClientSide;
  // The host's flag alone is not enough: a 1 that arrives with the state OFFENSE, or for a prompt
  // to the other side, opens no bench.
  out.stop.benchScreenDue = g.ClientBenchPanelDue == 1 && out.stop.benchOffered;
  if (offense) SetQuickPassButton(s);
  return out;
}

}  // namespace zo::net
