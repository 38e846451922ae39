/*
 * Turns the panel's selections into the variables the play engine reads, then runs the play.
 * `ExecuteManualEntryPlay` checks the lineups, unlights GO, sets the kind of play, converts the
 * entry, calls the tip-off or the play runner and ends with the driver. The conversion works
 * straight on the session's game, and its steps build on each other: a technical settles the sides
 * first, then the shooter is looked up on offense, then the assist and the fouler. Game state is
 * read again after the conversion, because an entry can change it.
 */
#include "game/manualentry/ManualEntryPlay.h"

#include <cstdlib>
#include <string>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "game/GameScreenController.h"
#include "game/LineupChecks.h"
#include "session/GameAccess.h"

namespace zo {

namespace {

bool EndsWith(const std::string& text, std::string_view tail) { return text.ends_with(tail); }

// Calling an empty `std::function` throws, so a routine that was not supplied is skipped.
void RunRoutine(const std::function<void(Session&)>& routine, Session& s) {
  if (routine) routine(s);
}

int OtherSide(int side) { return side == 1 ? 2 : 1; }

// A roster slot the records can be read at (an out-of-range one reads the empty slot 0).
int Slot(int slot) { return slot >= 0 && slot < kGameSlots ? slot : 0; }

// "F0" ("F1" with one shot before the penalty), raised by the penalty level the foul count
// reaches: one free throw "F1", two "F1-1", three "F2"; a level without free throws keeps it.
std::string FoulPenaltyCode(const RulesRecord& rules, int fouls) {
  std::string code = rules.OneShotPrePenalty == 1 ? "F1" : "F0";
  int shots = -1;
  // The highest limit is tested first: with limits 5, 7 and 10, eight fouls take the second
  // level's shots. Tested from the lowest up, the first level would catch them.
  if (fouls >= rules.FoulLimit3) shots = rules.PenaltyShots3;
  else if (fouls >= rules.FoulLimit2) shots = rules.PenaltyShots2;
  else if (fouls >= rules.FoulLimit1) shots = rules.PenaltyShots1;
  if (shots == 1) code = "F1";
  else if (shots == 2) code = "F1-1";
  else if (shots == 3) code = "F2";
  return code;
}

// Results that map to one fixed code. The text is compared exactly, so a row must match the result
// list's item to the letter; fouls, technicals and tips depend on more than the text and are
// handled in `ConvertManualEntryResult`.
struct ResultCodeRow {
  const char* result;
  const char* code;
};
constexpr ResultCodeRow kResultCodes[] = {
    {"2-Good", "G"},       {"3-Good", "G3"},       {"2-Missed", "M"},     {"3-Missed", "M3"},
    {"2-Good +F", "GF"},   {"3-Good +F", "G3F"},   {"2-Missed +F", "MF"}, {"3-Missed +F", "M3F"},
    {"TO", "TO"},          {"TO-Clock", "SHOTCLOCK"}, {"TO-Steal", "ST"},  {"TO-Off Foul", "OF"},
    {"TO-OB", "OB"},       {"FT-Missed", "FTM"},   {"FT-Good", "FTG"},
};

void ConvertTechnical(Session& s, const ManualEntryPanelModel& m) {
  Game& g = s.game;
  PlayState& play = g.Play;
  g.TechnicalPending = 0;
  play.KeepBallFreeThrows = 1;
  // A choice in the home side's list wins over one in the visitor's.
  int side = 1;
  // For a technical the two rebound lists hold the candidates of side 1 and side 2: item 0 is the
  // coach, items 1 to 5 the court positions.
  int i = m.lists[kOffenseReboundList].selected;
  if (m.lists[kDefenseReboundList].selected >= 0) {
    side = 2;
    i = m.lists[kDefenseReboundList].selected;
  }
  play.TechnicalPlayerSide = static_cast<std::int16_t>(side);
  if (i == 0) {
    g.TechnicalPending = 1;  // the coach
  } else if (i >= 1 && i <= 5) {
    play.TechnicalPlayerSlot = static_cast<std::int16_t>(OnCourt(s, side, i));
  }
  play.TimeoutCalledFlag = 1;
  g.ComplainingPlayerSlot = play.TechnicalPlayerSlot;
  g.ComplainingPlayerSide = play.TechnicalPlayerSide;
  // The other side shoots the technical and keeps the ball; the defense follows, so the two
  // never name the same side.
  g.OffenseSide = static_cast<std::int16_t>(OtherSide(side));
  g.DefenseSide = static_cast<std::int16_t>(side);
}

void ConvertAssist(Session& s, const ManualEntryPanelModel& m, ManualEntryConversion& out) {
  Game& g = s.game;
  PlayState& play = g.Play;
  play.AssistedShot = false;
  play.AssisterPosition = 0;
  play.AssisterSlot = 0;
  play.AssisterName.clear();
  const ManualEntryList& passers = m.lists[kPasserList];
  // Leaves the shot unassisted, as just reset above.
  if (!passers.enabled || passers.selected < 0) return;
  const int C = Rules(s).ManualEntryComputerPlayers;
  // Lines up the two layouts of the passer list. With C = 1, item 0 gives k = 0 (the computer
  // decides), item 1 gives k = 1 (no assist) and item 3 gives k = 3, position 2. With C = 0 there
  // is no computer item, so item 0 already gives k = 1 and item 2 gives position 2.
  const int k = std::abs(C - 1) + passers.selected;
  if (k == 0) {
    // The computer decides: the share of made field goals that were assisted in the shooter's
    // season. A season without averages takes the nearest filled one (`EraRow`).
    const PlayerRecord& shooter = SidePlayer(s, g.OffenseSide, Slot(play.BallHandlerSlot));
    const EraSeasonRecord& era = EraRow(s.league.ProEraTable, shooter.SeasonYear);
    const double x = era.Fgm > 0 ? 100.0 * era.Assists / era.Fgm : 0.0;
    RandomSource& rng = s.rng();
    const float u = rng.Next();
    // Adding the draw before cutting off the decimals rounds at random in proportion: 60.4 with a
    // draw of 0.7 becomes 61, with 0.3 it stays 60. This draw must come before the one for the
    // assist itself to keep the stream's order.
    out.assistChance = static_cast<int>(x + u);
    const int draw = rng.RandomNumber(100);
    play.AssistedShot = draw <= out.assistChance;
  } else if (k >= 2 && k <= 6) {
    play.AssistedShot = true;
    play.AssisterPosition = static_cast<std::int16_t>(k - 1);
    play.AssisterSlot = static_cast<std::int16_t>(OnCourt(s, g.OffenseSide, k - 1));
  }
  // An assist decided by the computer has no passer yet; a passer picked by hand already has his
  // slot and is kept.
  if (play.AssistedShot && play.AssisterSlot == 0) RunRoutine(s.services.FindAssister, s);
}

void ConvertFouler(Session& s, const ManualEntryPanelModel& m, const std::string& r) {
  Game& g = s.game;
  PlayState& play = g.Play;
  // The endings stand for the shots with " +F", "Fouled" and "Fouled(Back)"; "TO-Off Foul" matches
  // none of them, so an offensive foul names no defender here.
  if (!(EndsWith(r, " +F") || EndsWith(r, "led") || EndsWith(r, "ck)"))) return;
  g.CurrentSide = g.DefenseSide;
  play.FoulerSide = g.DefenseSide;
  play.FoulerPosition = 0;
  play.FoulerSlot = 0;
  const int selected = m.lists[kDefenderList].selected;
  // Without computer players the list starts at position 1, so item 2 is position 3; otherwise
  // item 0 leaves the choice to the computer and item 2 is position 2.
  if (Rules(s).ManualEntryComputerPlayers == 0) {
    play.FoulerPosition = static_cast<std::int16_t>(selected + 1);
  } else if (selected == 0) {
    RunRoutine(s.services.FindFouler, s);
  } else {
    play.FoulerPosition = static_cast<std::int16_t>(selected);
  }
  // `FindFouler` may have filled the slot already, and then it stands. With nothing selected the
  // position is 0 or -1, and the range test keeps it from the court lookup.
  if (play.FoulerSlot == 0 && play.FoulerPosition >= 1 && play.FoulerPosition <= 5)
    play.FoulerSlot = static_cast<std::int16_t>(OnCourt(s, play.FoulerSide, play.FoulerPosition));
  play.FoulerName = play.FoulerSlot > 0 ? RTrim(SidePlayer(s, play.FoulerSide, play.FoulerSlot).LastName) : "";
}

}  // namespace

ManualEntryConversion ConvertManualEntryResult(Session& s, ManualEntryPanelModel& m) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  ManualEntryConversion out;

  // A technical or a tip sets no code further down, so the previous play's code must not linger.
  g.ResultCode.clear();
  play.FoulerSlot = 0;
  const std::string r = m.lists[kResultList].Text();
  m.MessageText = r;

  // This foul, counted with the defense's earlier ones; an overtime period counts two more.
  int fouls = g.Side(g.DefenseSide).TeamFouls + 1;
  // With 4 fouls on record the count is 5, or 7 in overtime. It only picks the code; the team's
  // own total is not changed here.
  if (g.Period > rules.PeriodsPerGame) fouls += 2;

  bool coded = false;
  for (const ResultCodeRow& row : kResultCodes) {
    if (r != row.result) continue;
    g.ResultCode = row.code;
    coded = true;
    break;
  }
  if (coded) {
    if (r == "FT-Missed" || r == "FT-Good") g.GameState = "FREETHROW-SHOOT";
  } else if (r == "Fouled(Back)") {
    // Only the first limit matters for this foul: with a limit of 5, the fifth foul gives "F3-2"
    // and the fourth "F2".
    g.ResultCode = fouls >= rules.FoulLimit1 ? "F3-2" : "F2";
    play.EarlyOffense = 1;
    g.GameState = "FREETHROW-SHOOT";
  } else if (r == "Fouled") {
    g.ResultCode = FoulPenaltyCode(rules, fouls);
  } else if (r == "Technical") {
    ConvertTechnical(s, m);
  } else if (r.ends_with(" Wins Tip")) {
    // The two tip items stand in side order at the head of the list.
    const int index = m.lists[kResultList].selected;
    if (index == 0 || index == 1) g.ManualJumpBallWinner = static_cast<std::int16_t>(index + 1);
  }

  const ManualEntryList& shooters = m.lists[kShooterList];
  // Must run before `ConvertAssist`, which reads the shooter's season through `BallHandlerSlot`. A
  // disabled list or no selection keeps the current ball handler.
  if (shooters.enabled && shooters.selected >= 0) {
    g.CurrentSide = g.OffenseSide;
    play.BallHandlerPosition = static_cast<std::uint8_t>(shooters.selected + 1);
    play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, g.OffenseSide, shooters.selected + 1));
  }
  ConvertAssist(s, m, out);
  ConvertFouler(s, m, r);
  g.ManualEntryResultCode = g.ResultCode;
  return out;
}

std::string ManualEntryLineupMessage(const Session& s) {
  for (int side = 1; side <= 2; ++side)
    if (!ValidLineup(s, side)) return "Invalid Lineup: " + Trim(SideTeam(s, side).City) + "!";
  return {};
}

bool ExecuteManualEntryPlay(Session& s, ManualEntryPanelModel& m, ScreenPrompts& prompts, const ChoiceRoutines& r,
                            const std::function<void()>& driver) {
  Game& g = s.game;
  if (const std::string message = ManualEntryLineupMessage(s); !message.empty()) {
    prompts.Tell(message, message, MessageKind::Warning);
    return false;
  }
  GameView& view = s.gameView();
  // From here on the play is accepted. The panel is touched only after the lineup check, so a
  // refused entry stays as it was with GO still lit.
  view.HideDeadBallBench();
  m.MouseOverShown = false;
  m.MouseOverPinned = 0;
  m.goCaption = "GO";
  m.goEnabled = false;
  m.goColor = kManualEntryRed;

  const ManualEntryList& plays = m.lists[kPlayList];
  if (plays.enabled && plays.selected >= 0) {
    std::string kind = UCase(plays.Text());
    if (kind == "OFF-REB") kind = "OFFREB";
    // All three draws are made whatever they decide, so the stream always advances equally. The
    // inside test comes last and overrides a drive: a `DriveRating` of 6 gives a drive 1/5 x 5/10
    // = 10% of the time, before a `RealInsidePct` of 40 turns 39 in 100 plays inside.
    if (kind == "COMPUTER") {
      const PlayerRecord& handler = SidePlayer(s, g.OffenseSide, Slot(g.Play.BallHandlerSlot));
      RandomSource& rng = s.rng();
      kind = "OUTSIDE";
      const int a = rng.RandomNumber(5);
      const int b = rng.RandomNumber(10);
      if (a == 1 && b < handler.DriveRating) kind = "DRIVE";
      const int c = rng.RandomNumber(100);
      if (c < handler.RealInsidePct) kind = "INSIDE";
    }
    g.PlayKind = kind;
  }
  if (g.GameState == "OFFREB" && plays.selected != m.OffRebPlayIndex) {
    // No put-back: the offense sets up again after its rebound.
    g.GameState = "OFFENSE";
    // Replaces the kind just taken from the play list.
    g.PlayKind = "OFFREB";
  }

  // Has to precede the branches below: "FT-Good", "FT-Missed" and "Fouled(Back)" set the state to
  // "FREETHROW-SHOOT", which sends the play down the free-throw branch.
  ConvertManualEntryResult(s, m);
  g.NoShotPlay = 0;

  if (g.GameState.view().starts_with("JUMP")) {
    g.GameState = "JUMPBALL";
    RunRoutine(r.RunJumpBall, s);
  } else if (g.GameState.view().starts_with("FREE")) {
    if (g.GameState == "FREETHROW-WAIT") g.GameState = "FREETHROW-SHOOT";
    RunRoutine(r.RunPlay, s);
    if (g.LastPlayKind == "SHOOT1" && g.GameClock <= 0) {
      // The last free throw of the trip ended the period.
      RunRoutine(r.RunGameClock, s);
      RunRoutine(r.AnnounceEndOfPeriod, s);
      g.GameState = "JUMPBALL-1";
      // The state was changed after the play ran, so the panel is rebuilt to offer the tip's
      // choices.
      DisplayManualEntryChoices(s, m);
    }
  } else {
    RunRoutine(r.RunPlay, s);
  }
  if (driver) driver();
  return true;
}

}  // namespace zo
