/*
 * Runs the panel on which plays are entered by hand: it builds the lists for the game state, lets
 * one choice reshape the others and decides when the entry is complete enough for GO. A selection
 * made through SelectManualEntryItem counts as a click, which runs ManualEntryListChosen and then
 * CheckManualEntryReady; the steps inside select further items the same way, so clicks nest. The
 * busy flag in the model silences this reaction, and a nesting counter bounds it.
 * DisplayManualEntryChoices has to come before the clicks, since it fills the lists and sets the
 * row numbers of the plays that the later steps compare with.
 */
#include "game/manualentry/ManualEntryChoices.h"

#include <initializer_list>
#include <string_view>

#include "data/NumText.h"
#include "session/GameAccess.h"

namespace zo {

namespace {

// Clicks raised from code inside clicks settle after a few rounds; the bound keeps a fault in
// the rules from recursing without end.
constexpr int kMaxNesting = 32;

enum class PanelMode { JumpBall, FreeThrow, Offense };

// The beginning of the state text decides. A state that is neither a jump ball nor a free throw
// counts as offense, so "DEADBALL-DEFENSE" gets the full list of shot results too.
PanelMode ModeOf(const Game& g) {
  const std::string_view state = g.GameState.view();
  if (state.starts_with("JUMPBALL")) return PanelMode::JumpBall;
  if (state.starts_with("FREE")) return PanelMode::FreeThrow;
  return PanelMode::Offense;
}

bool StateBegins(const Game& g, std::string_view prefix) { return g.GameState.view().starts_with(prefix); }

bool OneOf(const std::string& r, std::initializer_list<std::string_view> texts) {
  for (const std::string_view t : texts)
    if (r == t) return true;
  return false;
}

// Exactly 1 or 0, because it also serves as a row offset: the passer, rebound and defender lists
// start with "Computer" only when it is 1, which moves their other rows down by one.
int ComputerPlayers(const Session& s) { return Rules(s).ManualEntryComputerPlayers == 1 ? 1 : 0; }

bool IsSide(int side) { return side == 1 || side == 2; }

// A side's team caption: the upper-case, trimmed abbreviation.
std::string TeamCaption(const Session& s, int side) {
  if (!IsSide(side)) return {};
  return UCase(Trim(SideTeam(s, side).Abbreviation));
}

// Keeps the low 24 bits of the signed value, so -1 becomes 0xFFFFFF.
std::uint32_t Colour(std::int32_t value) { return static_cast<std::uint32_t>(value) & 0xFFFFFFu; }

void TeamColours(const Session& s, int side, ManualEntryCaption& label) {
  // Without a valid side the label keeps the colours it had.
  if (!IsSide(side)) return;
  const TeamRecord& team = SideTeam(s, side);
  label.backColor = Colour(team.BackColor);
  label.foreColor = Colour(team.ForeColor);
}

// The five players of a side as the rebound and defender lists show them.
void AddPaddedPlayers(const Session& s, int side, ManualEntryList& list) {
  for (int position = 1; position <= 5; ++position) list.items.push_back(ManualEntryPaddedPlayerItem(s, side, position));
}

// Fills a list anew (no click): its items, no selection.
void Refill(ManualEntryList& list, std::vector<std::string> items) {
  list.items = std::move(items);
  // An old index could point past the new items or at another player.
  list.selected = -1;
}

// Turns a roster slot into a court position from 1 to 5. The answer is 0 when the offense side is
// not set, the slot is below 1 or the player is not on court; callers then preselect nobody.
int OffensePositionOf(const Session& s, int slot) {
  const Game& g = s.game;
  if (!IsSide(g.OffenseSide) || slot < 1) return 0;
  for (int position = 1; position <= 5; ++position)
    if (OnCourt(s, g.OffenseSide, position) == slot) return position;
  return 0;
}

// The routines' work on one panel.
struct Panel {
  Session& s;
  ManualEntryPanelModel& m;
  Game& g = s.game;
  // Read once for each Panel. A Panel lives for a single call, so a changed rule takes effect at
  // the next one.
  const int C = ComputerPlayers(s);

  ManualEntryList& L(int i) { return m.lists[static_cast<std::size_t>(i)]; }
  ManualEntryCaption& Label(int i) { return m.labels[static_cast<std::size_t>(i)]; }
  // This counts as a click and may run the choice steps and the ready check before it returns, so
  // selections and flags read earlier can have changed afterwards.
  void Select(int list, int index) { SelectManualEntryItem(s, m, list, index); }
  void ClearSelection(int list) { Select(list, -1); }

  // ---- the built forms of the rebound and defender lists ----
  void BuildReboundLists() {
    for (int k = 0; k < 2; ++k) {
      const int side = k == 0 ? g.OffenseSide : g.DefenseSide;
      // Relies on the defense's rebound list coming directly after the offense's, for the lists as
      // well as for their labels.
      ManualEntryList& list = L(kOffenseReboundList + k);
      std::vector<std::string> items;
      if (C == 1) items.emplace_back("Computer");
      items.emplace_back("OB-Poss");
      Refill(list, std::move(items));
      AddPaddedPlayers(s, side, list);
      Label(kOffenseReboundList + k).caption = TeamCaption(s, side) + "-Reb";
    }
  }
  void NoReboundLists() {
    for (int k = 0; k < 2; ++k) {
      const int side = k == 0 ? g.OffenseSide : g.DefenseSide;
      // The emptied lists also tell CheckManualEntryReady that no rebounder can be asked for.
      L(kOffenseReboundList + k).Clear();
      L(kOffenseReboundList + k).enabled = false;
      Label(kOffenseReboundList + k).caption = TeamCaption(s, side) + "-Reb";
    }
  }
  // `second` is an optional fixed row between "Computer" and the five players. With it the row
  // stands at index C; without it the players start there.
  void BuildDefenderList(const char* caption, const char* second) {
    ManualEntryList& list = L(kDefenderList);
    std::vector<std::string> items;
    if (C == 1) items.emplace_back("Computer");
    if (second != nullptr) items.emplace_back(second);
    Refill(list, std::move(items));
    AddPaddedPlayers(s, g.DefenseSide, list);
    Label(kDefenderList).caption = caption;
  }
  // The defender list in a built form (an emptied list keeps its caption).
  bool IsFoulList() { return Label(kDefenderList).caption == "Foul" && L(kDefenderList).Count() >= 5; }
  bool IsStealList() { return Label(kDefenderList).caption == "Steal" && L(kDefenderList).Count() >= 5; }
  // The defender list already built for the chosen result keeps its items and the user's pick
  // when the same kind of result is chosen again.
  bool KeepsDefenderList(const std::string& r) {
    return (r == "TO-Steal" && IsStealList()) || (IsFouledManualResult(r) && IsFoulList());
  }
  void EmptyDefenderList(const std::string& r) {
    if (!KeepsDefenderList(r)) L(kDefenderList).Clear();
  }

  void ResultSteps(const std::string& r);
  void ClosingChecks(const std::string& r);
};

// Reshapes the other lists for a chosen result. The first chain clears and disables what the
// result rules out, the second sets up the rebound, block and incident lists, and the last steps
// add the fouler, the stealer and a play. The order matters: the second chain may still empty the
// defender list, so the foul and steal lists are built after it.
void Panel::ResultSteps(const std::string& r) {
  // 2a: the shooter list, unless the result has no shooter.
  L(kShooterList).enabled = !OneOf(r, {"TO-Clock", "Technical", "Injury", "FT-Missed", "FT-Good"});

  // 2b
  if (IsTurnoverManualResult(r)) {
    L(kPasserList).enabled = false;
    ClearSelection(kPasserList);
    // The captions lose their "-Reb" ending here, so the next miss takes the rebound lists as not
    // built and makes them anew.
    Label(kOffenseReboundList).caption = TeamCaption(s, g.OffenseSide);
    Label(kDefenseReboundList).caption = TeamCaption(s, g.DefenseSide);
    if (!KeepsDefenderList(r)) Label(kDefenderList).caption = TeamCaption(s, g.DefenseSide);
    L(kOffenseReboundList).Clear();
    L(kDefenseReboundList).Clear();
    EmptyDefenderList(r);
  } else if (r == "TO-Clock") {
    // No single player is charged with this turnover, so the lists of players are all switched
    // off.
    for (const int list : {kShooterList, kPasserList, kOffenseReboundList, kDefenseReboundList, kDefenderList}) {
      L(list).enabled = false;
      ClearSelection(list);
    }
  } else if (IsGoodManualResult(r)) {
    L(kShooterList).enabled = true;
    L(kPasserList).enabled = true;
    for (const int list : {kOffenseReboundList, kDefenseReboundList}) {
      L(list).enabled = false;
      ClearSelection(list);
    }
    // A change between two fouled results, such as "Fouled" to "2-Good +F", keeps the fouler
    // already picked.
    if (!KeepsDefenderList(r)) {
      Label(kDefenderList).caption = TeamCaption(s, g.DefenseSide);
      L(kDefenderList).Clear();
      L(kDefenderList).enabled = false;
    }
  } else if (r == "Technical" || r == "Injury") {
    for (const int list : {kShooterList, kPasserList, kDefenderList}) {
      ClearSelection(list);
      L(list).enabled = false;
    }
    L(kDefenderList).Clear();
    Label(kDefenderList).caption = TeamCaption(s, g.DefenseSide);
    // The incident lists: side 1 (the visitor) in list 3, side 2 in list 4.
    for (int side = 1; side <= 2; ++side) {
      ManualEntryList& list = L(side == 1 ? kOffenseReboundList : kDefenseReboundList);
      std::vector<std::string> items;
      // The extra row puts the players at rows 1 to 5 for a technical, while they stand at rows 0
      // to 4 for an injury.
      if (r == "Technical") items.emplace_back("Coach");
      Refill(list, std::move(items));
      AddPaddedPlayers(s, side, list);
      // These two labels otherwise wear the colours of the offense and the defense, which need not
      // be side 1 and side 2 in that order.
      TeamColours(s, side, Label(side == 1 ? kOffenseReboundList : kDefenseReboundList));
    }
  }

  // 2c
  if (IsMissedManualResult(r)) {
    // The shooter of a free throw is settled by the game, so his list stays off.
    if (r != "FT-Missed") L(kShooterList).enabled = true;
    ClearSelection(kPasserList);
    L(kPasserList).enabled = false;
    // An empty play kind is stored as SHOOT1, the one kind whose missed free throw asks for a
    // rebound below.
    if (g.PlayKind.empty()) g.PlayKind = "SHOOT1";
    // A missed field goal asks for a rebounder, and so does a missed free throw of kind SHOOT1;
    // neither does while KeepBallFreeThrows is 1. "FT-Missed" under SHOOT2 therefore gets empty
    // lists.
    const bool rebound = !((r == "FT-Missed" && g.PlayKind != "SHOOT1") || g.Play.KeepBallFreeThrows == 1);
    if (!rebound) {
      NoReboundLists();
    } else {
      const ManualEntryList& offense = L(kOffenseReboundList);
      // Lists already built and enabled stay as they are, so a change from "2-Missed" to
      // "3-Missed" keeps the rebounder picked.
      const bool built = Label(kOffenseReboundList).caption.ends_with("Reb") && offense.Count() >= 5 && offense.enabled;
      if (!built) {
        BuildReboundLists();
        L(kOffenseReboundList).enabled = true;
        L(kDefenseReboundList).enabled = true;
      }
    }
    if (r != "FT-Missed") {
      const ManualEntryList& defender = L(kDefenderList);
      if (!(Label(kDefenderList).caption == "Block" && defender.selected >= 0 && defender.enabled)) {
        BuildDefenderList("Block", "Not Blocked");
        // Row C is "Not Blocked": row 1 behind "Computer", row 0 without it. A miss therefore
        // starts out as not blocked.
        Select(kDefenderList, C);
      }
    }
  } else if (r == "Technical" || r == "Injury") {
    // Naming the incident in the captions also removes their "Reb" ending, so a later miss does
    // not take these lists for rebound lists.
    Label(kOffenseReboundList).caption = r;
    Label(kDefenseReboundList).caption = r;
    L(kOffenseReboundList).enabled = true;
    L(kDefenseReboundList).enabled = true;
  } else {
    L(kOffenseReboundList).Clear();
    L(kDefenseReboundList).Clear();
    // Spares a foul or steal list that fits the new result, together with the player picked in it.
    EmptyDefenderList(r);
  }

  // 2d: the fouler, and the kind of foul.
  if (IsFouledManualResult(r)) {
    if (!IsFoulList()) {
      Select(kFoulKindList, 0);
      BuildDefenderList("Foul", nullptr);
      // C - 1 is row 0, "Computer", when that row exists. Otherwise it is -1: nobody is
      // preselected, and the ready check waits until a fouler is picked.
      Select(kDefenderList, C - 1);
      L(kDefenderList).enabled = true;
    }
    // Covers a foul list that was kept and so skipped the step above.
    if (L(kFoulKindList).selected < 0) Select(kFoulKindList, 0);
  }
  // 2e: the stealer.
  if (r == "TO-Steal" && !IsStealList()) {
    BuildDefenderList("Steal", nullptr);
    // The same rule as for the fouler: "Computer" if it is listed, else nobody.
    Select(kDefenderList, C - 1);
    L(kDefenderList).enabled = true;
  }
  // 2f: a play for the result.
  if (!StateBegins(g, "JUMP") && !StateBegins(g, "FREE")) {
    L(kPlayList).enabled = true;
    // Row 0 is "Computer"; a play the user has already picked stays.
    if (L(kPlayList).selected < 0) Select(kPlayList, 0);
  }
}

// Runs after a choice in whichever list, not just the result list, and brings the enabled flags
// and the play back in line with the result. Its own selections are clicks that run it again,
// nested; this settles because selecting the row already selected raises no click.
void Panel::ClosingChecks(const std::string& r) {
  const bool freeThrow = StateBegins(g, "FREE");
  if (freeThrow) L(kShooterList).enabled = false;

  // The index is 0 while no plays are listed, as at a jump ball; the test for above 0 keeps that
  // from matching a selected row 0.
  const bool putBack = m.OffRebPlayIndex > 0 && L(kPlayList).selected == m.OffRebPlayIndex;
  if (!IsGoodManualResult(r)) {
    // Only a made shot can have an assist.
    ClearSelection(kPasserList);
    L(kPasserList).enabled = false;
  } else if (putBack) {
    Select(kPasserList, C);  // "Unassisted"
    L(kPasserList).enabled = false;
  } else {
    L(kPasserList).enabled = true;
  }

  // A three-point result and the "Three" play go together: the result selects the play, and a
  // "Three" play left beside another result is taken off again.
  if (IsThreePointManualResult(r)) {
    Select(kPlayList, m.ThreePlayIndex);
  } else if (m.ThreePlayIndex > 0 && L(kPlayList).selected == m.ThreePlayIndex) {
    // Falls back to "Computer", or to no play when C is 0; after an offensive rebound or on a
    // fastbreak the state's own play then replaces it.
    Select(kPlayList, C - 1);
    if (g.GameState == "OFFREB")
      Select(kPlayList, m.OffRebPlayIndex);
    else if (g.GameState == "FASTBREAK")
      Select(kPlayList, m.FastbreakPlayIndex);
  }

  if (IsMissedManualResult(r)) {
    L(kOffenseReboundList).enabled = true;
    L(kDefenseReboundList).enabled = true;
    // Off first and on again below for a field goal, as a missed free throw has no blocker to
    // name.
    L(kDefenderList).enabled = false;
    if (r != "FT-Missed") {
      if (Label(kDefenderList).caption != "Block") BuildDefenderList("Block", "Not Blocked");
      L(kDefenderList).enabled = true;
    }
  }

  ManualEntryList& foulKind = L(kFoulKindList);
  // An emptied defender list keeps its caption; the kinds go with the fouler's list itself.
  if (!IsFoulList()) {
    foulKind.visible = false;
    foulKind.enabled = false;
  } else if (Rules(s).FlagrantFouls != 0) {
    foulKind.visible = true;
    foulKind.enabled = true;
  }

  if (IsGoodManualResult(r) && !(m.OffRebPlayIndex > 0 && L(kPlayList).selected == m.OffRebPlayIndex))
    L(kPasserList).enabled = true;

  // Stands last so that it overrides the passer and play settings above: a free throw has no
  // assist and no choice of play.
  if (freeThrow) {
    ClearSelection(kPasserList);
    L(kPasserList).enabled = false;
    L(kPlayList).enabled = false;
    Select(kPlayList, m.FreeThrowPlayIndex);
  }
}

}  // namespace

std::string ManualEntryList::Text() const {
  // No selection reads as an empty text, which matches none of the result names, so the tests on
  // results all answer false.
  if (selected < 0 || selected >= Count()) return {};
  return items[static_cast<std::size_t>(selected)];
}

bool IsGoodManualResult(const std::string& r) { return OneOf(r, {"2-Good", "2-Good +F", "3-Good", "3-Good +F"}); }
bool IsThreePointManualResult(const std::string& r) {
  return OneOf(r, {"3-Good", "3-Good +F", "3-Missed", "3-Missed +F"});
}
// The misses with "+F" are left out on purpose of the rules here: they are handled as fouls,
// without a rebounder or a blocker.
bool IsMissedManualResult(const std::string& r) { return OneOf(r, {"2-Missed", "3-Missed", "FT-Missed"}); }
bool IsFouledManualResult(const std::string& r) {
  return OneOf(r, {"2-Missed +F", "3-Missed +F", "2-Good +F", "3-Good +F", "Fouled", "Fouled(Back)"});
}
// "TO-Clock" has a branch of its own in ResultSteps, and "TO-OB" takes the general one that
// empties the lists.
bool IsTurnoverManualResult(const std::string& r) { return OneOf(r, {"TO", "TO-Steal", "TO-Off Foul"}); }

namespace {

// Builds one row: the abbreviation set right in two places, a blank, then the last name, so "C"
// and "PG" leave the names aligned. An empty court position still gives a row with a blank name,
// which keeps row numbers and positions in step.
std::string PlayerItem(const Session& s, int side, int position, bool padded) {
  std::string abbreviation =
      position >= 1 && position <= 5 ? Trim(s.league.PositionAbbreviations[static_cast<std::size_t>(position)]) : "";
  if (abbreviation.size() < 2) abbreviation.insert(0, 2 - abbreviation.size(), ' ');
  std::string name;
  if (IsSide(side) && position >= 1 && position <= 5) {
    const int slot = OnCourt(s, side, position);
    if (slot >= 1 && slot < kGameSlots) name = SidePlayer(s, side, slot).LastName;
  }
  if (padded) {
    // Cuts a longer name as well as filling a shorter one, so the name part is 20 characters wide
    // in each case.
    name.resize(20, ' ');
  } else {
    name = Trim(name);
  }
  return abbreviation + " " + name;
}

}  // namespace

std::string ManualEntryPlayerItem(const Session& s, int side, int position) { return PlayerItem(s, side, position, false); }
std::string ManualEntryPaddedPlayerItem(const Session& s, int side, int position) {
  return PlayerItem(s, side, position, true);
}

void SelectManualEntryItem(Session& s, ManualEntryPanelModel& m, int list, int index) {
  if (list < 0 || list >= kManualEntryLists) return;
  ManualEntryList& l = m.lists[static_cast<std::size_t>(list)];
  // An index outside the list means no selection, so callers may pass a computed row such as C - 1
  // without a test.
  if (index < -1 || index >= l.Count()) index = -1;
  if (l.selected == index) return;  // no change, no click
  // Stored before the click is raised, because the steps it starts read the selection from the
  // model.
  l.selected = index;
  ManualEntryListClicked(s, m, list);
}

void ManualEntryListClicked(Session& s, ManualEntryPanelModel& m, int list) {
  // The selection itself is already stored; while the flag is up or the bound is reached, only the
  // reaction to it is left out.
  if (m.ManualEntryListBusy == 1 || m.nesting >= kMaxNesting) return;
  ++m.nesting;
  m.ManualEntryChoice = list;
  // The choice has to reshape the lists first, as the ready check judges them as they stand
  // afterwards.
  ManualEntryListChosen(s, m);
  CheckManualEntryReady(s, m);
  --m.nesting;
}

void ManualEntryListChosen(Session& s, ManualEntryPanelModel& m) {
  Panel p{s, m};
  Game& g = s.game;
  const int C = p.C;
  const std::string r = p.L(kResultList).Text();
  m.MessageText = r;
  ManualEntryList& shooter = p.L(kShooterList);
  ManualEntryList& passer = p.L(kPasserList);
  switch (m.ManualEntryChoice) {
    case kShooterList:
      // Nobody assists himself. The passer list has C + 1 rows ahead of the players, so with C = 1
      // shooter row 2 and passer row 4 are the same man; the latest pick wins and the other is
      // cleared.
      if (shooter.selected >= 0 && passer.selected == shooter.selected + C + 1) p.ClearSelection(kPasserList);
      m.MouseOverShown = false;
      m.MouseOverPinned = 0;
      if (shooter.selected >= 0) {
        const int position = shooter.selected + 1;
        // The chosen shooter becomes the ball handler in the live play at once, before GO is
        // pressed.
        g.Play.BallHandlerPosition = static_cast<std::uint8_t>(position);
        g.Play.PlayBallHandler[1] = static_cast<std::int16_t>(position);
        m.MouseOverPlayer = {position, g.OffenseSide};
        m.MouseOverPinned = 1;
        m.MouseOverShown = true;
        ++m.MouseOverRequests;
      }
      break;
    case kPasserList:
      // The same test from the passer's side: here the shooter gives way.
      if (shooter.selected >= 0 && passer.selected - C - 1 == shooter.selected) p.ClearSelection(kShooterList);
      break;
    case kResultList: p.ResultSteps(r); break;
    case kOffenseReboundList:
    case kDefenseReboundList: {
      // Only one side takes the rebound; clearing the other is not a click.
      m.ManualEntryListBusy = 1;
      p.L(m.ManualEntryChoice == kOffenseReboundList ? kDefenseReboundList : kOffenseReboundList).selected = -1;
      m.ManualEntryListBusy = 0;
      break;
    }
    default: break;
  }
  p.ClosingChecks(p.L(kResultList).Text());
}

// Refills the result list for the game state and the rules in force. The texts are more than
// labels: the result tests and the ready check compare them letter by letter.
void ListManualEntryResults(Session& s, ManualEntryPanelModel& m) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const PanelMode mode = ModeOf(g);
  ManualEntryList& results = m.lists[kResultList];
  results.Clear();
  if (g.ManualEntryTimeIsDefault == 1) {
    const std::string time = Trim(rules.ManualEntryPlayTime);
    // A default time that reads as zero leaves the field blank.
    m.timeText = Val(time) != 0 ? time : "";
  }
  std::vector<std::string>& items = results.items;
  if (mode == PanelMode::Offense) {
    items = {"2-Good", "2-Good +F", "2-Missed", "2-Missed +F"};
    if (rules.ThreePointShot == 1) items.insert(items.end(), {"3-Good", "3-Good +F", "3-Missed", "3-Missed +F"});
    items.emplace_back("Fouled");
    if (rules.BackcourtTwoShots == 1) items.emplace_back("Fouled(Back)");
    items.insert(items.end(), {"TO", "TO-Steal", "TO-Off Foul", "TO-OB"});
    // The clocks run in tenths of a second: a 24-second shot clock is 240 here.
    const int shotClock = rules.ShotClockSeconds * 10;
    if (rules.ShotClockSeconds > 0 && g.ShotClock <= shotClock) items.emplace_back("TO-Clock");
    // Offered once the time left fits into one shot clock, 240 tenths for 24 seconds; without a
    // shot clock, in the last 45 seconds.
    if (g.GameClock <= (rules.ShotClockSeconds > 0 ? shotClock : 450)) items.emplace_back("Hold Ball");
    items.emplace_back("Technical");
    if (g.GameState.IsOneOf({"OFFENSE", "TIMEOUT-OFFENSE", "DEADBALL-OFFENSE", "QUARTER-OFFENSE", "TIMEOUT-DEFENSE",
                             "DEADBALL-DEFENSE", "QUARTER-DEFENSE"}))
      items.emplace_back("Injury");
  } else if (mode == PanelMode::JumpBall) {
    // CheckManualEntryReady builds the two tip texts the same way to recognise them, so both
    // places must change together.
    items = {TeamCaption(s, 1) + " Wins Tip", TeamCaption(s, 2) + " Wins Tip", "Injury"};
  } else {
    items = {"FT-Good", "FT-Missed"};
  }
  if (StateBegins(g, "FREE")) {
    m.lists[kPasserList].selected = -1;
    m.lists[kPasserList].enabled = false;
    m.lists[kPlayList].enabled = false;
    // Raises a click unless the busy flag is up, as it is when DisplayManualEntryChoices calls
    // this.
    SelectManualEntryItem(s, m, kPlayList, m.FreeThrowPlayIndex);
  }
}

// Rebuilds the panel from the game state. It first resets lists, labels and play rows, then fills
// them for the mode, lists the results, and last sets the shooter, passer and play that fit the
// state; those last settings replace earlier ones.
void DisplayManualEntryChoices(Session& s, ManualEntryPanelModel& m) {
  Game& g = s.game;
  if (g.InternetClient || g.InternetHost) {
    m.panelVisible = false;
    return;
  }
  Panel p{s, m};
  const RulesRecord& rules = Rules(s);
  const int C = p.C;
  // The rebuild's own preselections are not the user's choices: nothing reacts to them.
  m.ManualEntryListBusy = 1;
  PlayState& play = g.Play;
  // An unset previous defense becomes the side opposite the previous offense.
  if (play.PreviousDefenseSide == 0) play.PreviousDefenseSide = play.PreviousOffenseSide == 1 ? 2 : 1;

  p.L(kShooterList).bold = true;
  Refill(p.L(kFoulKindList), {"Common Foul", "Flagrant 1", "Flagrant 2"});
  m.entryLabelVisible = true;

  // The clock buttons.
  m.minusSecondEnabled = g.GameClock > 10;
  // A second may be given back only while the clock stays within the period: with 12-minute
  // periods it is allowed at 7190 tenths but not at 7195. Overtime has its own length.
  bool plus = !(g.GameClock > rules.MinutesPerPeriod * 600 - 10) &&
              !(g.Period > rules.PeriodsPerGame && g.GameClock > rules.OvertimeMinutes * 600 - 10);
  // The button also stays off while a player on court has less than a second, 10 tenths, of
  // playing time.
  for (int side = 1; side <= 2 && plus; ++side)
    for (int position = 1; position <= 5; ++position)
      if (const int slot = OnCourt(s, side, position); slot >= 1 && slot < kGameSlots && g.Player(side, slot).PlayingTimes < 10)
        plus = false;
  m.plusSecondEnabled = plus;

  p.L(kResultList).backColor = kManualEntryListBack;
  p.L(kResultList).bold = true;

  const int offense = g.OffenseSide, defense = g.DefenseSide;
  p.Label(0).caption = TeamCaption(s, offense) + " Shooter";
  p.Label(1).caption = "Assist";
  p.Label(2).caption = "Play Result";
  p.Label(3).caption = TeamCaption(s, offense) + " Reb";
  p.Label(4).caption = TeamCaption(s, defense) + " Reb";
  p.Label(5).caption = "-----";
  p.Label(6).caption = "Play";

  m.OffRebPlayIndex = m.FastbreakPlayIndex = m.DrivePlayIndex = m.ThreePlayIndex = m.FreeThrowPlayIndex = 0;
  ManualEntryList& plays = p.L(kPlayList);
  plays.Clear();
  if (!StateBegins(g, "JUMP")) {
    // The play indices below are the row numbers of these texts and have to change with them;
    // "Free Throw", added behind the seven, becomes row 7.
    plays.items = {"Computer", "Inside", "Outside", "Three", "Drive", "Fastbreak", "Off-Reb"};
    m.ThreePlayIndex = 3;
    m.DrivePlayIndex = 4;
    m.FastbreakPlayIndex = 5;
    m.OffRebPlayIndex = 6;
    if (StateBegins(g, "FREE")) {
      plays.items.emplace_back("Free Throw");
      m.FreeThrowPlayIndex = 7;
    }
  }
  plays.enabled = true;

  p.Label(5).caption = TeamCaption(s, defense) + " ST/BK/PF";
  for (int list = kShooterList; list <= kDefenderList; ++list) p.L(list).Clear();
  p.L(kOffenseReboundList).enabled = true;
  m.timeText.clear();
  m.timeEnabled = true;
  m.swapEnabled = false;
  m.goEnabled = false;

  const PanelMode mode = ModeOf(g);
  // A 1 left over from earlier free throws would keep ResultSteps from asking for a rebounder
  // after a missed field goal.
  if (mode != PanelMode::FreeThrow) play.KeepBallFreeThrows = 0;

  if (mode == PanelMode::JumpBall) {
    for (int k = 0; k <= 4; ++k) {
      p.Label(k).backColor = kManualEntryBlack;
      p.Label(k).foreColor = kManualEntryWhite;
    }
  } else {
    for (const int k : {0, 1, 2, 3, 6}) TeamColours(s, offense, p.Label(k));
    for (const int k : {4, 5}) TeamColours(s, defense, p.Label(k));
  }

  ManualEntryList& shooter = p.L(kShooterList);
  ManualEntryList& passer = p.L(kPasserList);
  if (mode != PanelMode::JumpBall) {
    if (C == 1) passer.items.emplace_back("Computer");
    passer.items.emplace_back("Unassisted");
    for (int position = 1; position <= 5; ++position) {
      // Shooter rows are the position minus one; the passer's rows lie C + 1 further down.
      shooter.items.push_back(ManualEntryPlayerItem(s, offense, position));
      passer.items.push_back(ManualEntryPlayerItem(s, offense, position));
    }
    passer.selected = -1;
  }

  const int handlerPosition = OffensePositionOf(s, play.BallHandlerSlot);
  if (mode == PanelMode::Offense) {
    m.resetEnabled = true;
    m.swapEnabled = true;
    shooter.selected = -1;
    // At a full shot clock nobody is preselected. Once time has run off it, or without a shot
    // clock, the ball handler is.
    if (g.ShotClock < rules.ShotClockSeconds * 10 || rules.ShotClockSeconds == 0) {
      if (handlerPosition > 0) shooter.selected = handlerPosition - 1;
      if (IsSide(offense) && play.BallHandlerSlot >= 1 && play.BallHandlerSlot < kGameSlots) {
        const int kind = g.Player(offense, play.BallHandlerSlot).ShotKinds;
        // The kind is used directly as a row, so 1 to 3 select "Inside", "Outside" or "Three"; the
        // state checks near the end may replace it.
        if (kind >= 1 && kind <= 3) plays.selected = kind;
      }
    }
    shooter.enabled = true;
    passer.enabled = true;
  } else if (mode == PanelMode::FreeThrow) {
    m.timeEnabled = false;
    shooter.selected = handlerPosition > 0 ? handlerPosition - 1 : -1;
    shooter.enabled = false;
    passer.enabled = false;
  }

  for (int k = 0; k <= 6; ++k) {
    p.Label(k).visible = true;
    p.L(k).visible = true;
  }

  if (StateBegins(g, "FREE")) {
    shooter.enabled = false;
    plays.selected = m.FreeThrowPlayIndex;
    plays.enabled = false;
  } else {
    plays.enabled = true;
  }

  // The bench buttons: red for a lineup with an empty court position or a player twice.
  for (int side = 1; side <= 2; ++side) {
    ManualEntryBenchButton& bench = m.benchButtons[static_cast<std::size_t>(side)];
    const std::string abbreviation = Trim(SideTeam(s, side).Abbreviation);
    bench.caption = abbreviation + "-Bench";
    bool valid = true, tired = false;
    for (int position = 1; position <= 5; ++position) {
      const int slot = OnCourt(s, side, position);
      if (slot < 1 || slot >= kGameSlots) {
        valid = false;
        continue;
      }
      // Comparing with the later positions only is enough to find a player who stands on court
      // twice.
      for (int other = position + 1; other <= 5; ++other)
        if (OnCourt(s, side, other) == slot) valid = false;
      if (g.Player(side, slot).PlayerEnergy < 80) tired = true;
    }
    bench.red = !valid;
    // The exclamation mark tells of a player with energy below 80, and only in a valid lineup; an
    // invalid one is shown by the red alone.
    if (valid && tired) bench.caption = abbreviation + "-Bench!";
    bench.enabled = true;
  }

  ListManualEntryResults(s, m);
  m.ManualEntryListBusy = 0;
  CheckManualEntryReady(s, m);
  m.ManualEntryListBusy = 1;

  m.panelVisible = true;

  ManualEntryCaption& prompt = m.prompt;
  if (!StateBegins(g, "JUMP")) {
    TeamColours(s, offense, prompt);
    if (StateBegins(g, "FREE")) {
      std::string name;
      // A position above 0 means the slot was found on the offense's court, so there is a player
      // to name; otherwise the name stays blank.
      if (handlerPosition > 0) name = UCase(Trim(SidePlayer(s, offense, play.BallHandlerSlot).LastName));
      prompt.caption = "Select " + name + " Free Throw Result";
    } else {
      prompt.caption = "Select " + UCase(Trim(IsSide(offense) ? SideTeam(s, offense).City : "")) + " Play Result";
    }
  } else {
    prompt.backColor = kManualEntryBlack;
    prompt.foreColor = kManualEntryWhite;
    prompt.caption = "JUMP BALL";
  }
  prompt.visible = true;

  plays.enabled = true;
  passer.enabled = true;
  if (g.GameState == "OFFREB") {
    // After an offensive rebound the rebounder is offered as the shooter of an unassisted
    // put-back, but only if a shooter was preselected above.
    if (play.RebounderPosition > 0 && play.RebounderSlot > 0 && shooter.selected >= 0) {
      plays.selected = m.OffRebPlayIndex;
      if (play.RebounderPosition <= 5) shooter.selected = play.RebounderPosition - 1;
      passer.selected = C;  // "Unassisted"
      passer.enabled = false;
    }
  } else if (g.GameState == "FASTBREAK") {
    plays.selected = m.FastbreakPlayIndex;
  } else if (g.GameState == "OFFENSE" || g.GameState == "DEFENSE-CALL") {
    plays.selected = 0;
  } else if (!StateBegins(g, "FREE")) {
    // In the remaining states, such as a timeout, the play list waits; choosing a result enables
    // it again and selects row 0.
    plays.enabled = false;
    plays.selected = -1;
  }
  // Needed again here because the passer and play lists were both enabled just above for the other
  // states.
  if (StateBegins(g, "FREE")) {
    passer.selected = -1;
    passer.enabled = false;
    plays.enabled = false;
    plays.selected = m.FreeThrowPlayIndex;
  }
  m.ManualEntryListBusy = 0;
}

// Starts with GO off and returns at the first choice still lacking, so only an entry that passes
// each test reaches the lines that turn it on.
void CheckManualEntryReady(Session& s, ManualEntryPanelModel& m) {
  Panel p{s, m};
  Game& g = s.game;
  m.moreChoicesVisible = true;
  const std::string r = p.L(kResultList).Text();
  m.MessageText = r;
  m.goEnabled = false;
  m.goCaption = "GO";
  m.goColor = kManualEntryRed;

  // An empty court position on either side holds back every result, even one that names no player.
  for (int side = 1; side <= 2; ++side)
    for (int position = 1; position <= 5; ++position)
      if (OnCourt(s, side, position) == 0) return;

  ManualEntryList& shooter = p.L(kShooterList);
  ManualEntryList& offenseReb = p.L(kOffenseReboundList);
  ManualEntryList& defenseReb = p.L(kDefenseReboundList);
  if (!StateBegins(g, "JUMP")) {
    // The background marks the list to choose from: the shooters while they can be picked or a
    // free throw is on, otherwise the two lists beside them if they have items.
    if (StateBegins(g, "FREE") || shooter.enabled) {
      shooter.backColor = kManualEntryListBack;
      offenseReb.backColor = defenseReb.backColor = kManualEntryWhite;
    } else {
      shooter.backColor = kManualEntryWhite;
      if (offenseReb.Count() > 0) offenseReb.backColor = defenseReb.backColor = kManualEntryListBack;
    }
  } else if (r != "Injury") {
    for (int list = 0; list <= 6; ++list) {
      // At a jump ball only the result counts, so the other lists are emptied; an injury is
      // excepted because its player is picked from the incident lists.
      if (list == kResultList) continue;
      p.L(list).backColor = kManualEntryWhite;
      p.L(list).Clear();
    }
  }

  if (p.L(kResultList).selected < 0) return;
  const bool tip = r == TeamCaption(s, 1) + " Wins Tip" || r == TeamCaption(s, 2) + " Wins Tip";
  // The two rebound lists also serve as the incident lists, so this one test answers for a
  // rebounder, an injured player and a technical.
  const bool incidentChosen = offenseReb.selected >= 0 || defenseReb.selected >= 0;
  if (!tip) {
    if (r == "Injury" || r == "Technical") {
      if (!incidentChosen) return;
    } else if (r != "TO-Clock") {
      if (shooter.selected < 0) return;
    }
  }
  const bool putBack = m.OffRebPlayIndex > 0 && p.L(kPlayList).selected == m.OffRebPlayIndex;
  // A made shot needs a passer row, where "Unassisted" counts as an answer; a put-back needs none.
  if (IsGoodManualResult(r) && p.L(kPasserList).selected < 0 && !putBack) return;
  if (IsFouledManualResult(r) && p.L(kDefenderList).selected < 0) return;
  // A rebounder for a miss that leaves the ball live. The rebound lists are offered for it
  // (a free throw followed by another offers none, and then none can be asked for).
  const bool liveFreeThrow = !g.PlayKind.IsOneOf({"SHOOT2", "SHOOT3", "SHOOT3-2", "SHOOT2-1"}) &&
                             g.Play.KeepBallFreeThrows == 0 && offenseReb.Count() > 0;
  if ((r == "2-Missed" || r == "3-Missed" || (r == "FT-Missed" && liveFreeThrow)) && !incidentChosen) return;

  m.moreChoicesVisible = false;
  m.goEnabled = true;
  m.goCaption = "GO!";
  m.goColor = kManualEntryGreen;
  // A time typed in that differs from the rule's default ends the default, so
  // ListManualEntryResults no longer fills the field with it.
  if (Val(Trim(Rules(s).ManualEntryPlayTime)) != Val(m.timeText)) g.ManualEntryTimeIsDefault = 0;
}

}  // namespace zo
