/*
 * Runs the strategy window for one side: it chooses the side, loads the option lists, grids and
 * check boxes, and carries the user's choices into the game. Activate comes first, since the
 * handlers work on the side held in view_ and on the grids built from it. A handler changes the
 * session's game, has Redraw rebuild the affected parts and returns the same redraw bits to its
 * caller. List and grid choices therefore take effect at once, while the check boxes, the
 * quick-foul choice and the computer-matchups box wait for Ok. Ok also refuses matchups that leave
 * a position undefended.
 */
#include "game/plays/TeamStrategy.h"

#include <system_error>

#include "data/NumText.h"
#include "data/Paths.h"
#include "engine/ComputerDefense.h"
#include "session/GameAccess.h"
#include "engine/StandingCoverages.h"
#include "game/benchpanel/BenchPanel.h"
#include "game/plays/MatchupChoices.h"

namespace zo {

namespace {

bool IsSide(int side) { return side == 1 || side == 2; }
int Other(int side) { return side == 1 ? 2 : 1; }
std::size_t At(int i) { return static_cast<std::size_t>(i); }

const std::vector<std::string> kCrashBoards = {"Normal", "Strong", "Light"};

// Pairs the texts with the stored value, which is read as an index into them. For the three
// crash-boards texts, 0..2 select an entry and 3 gives -1.
StrategyOptionList Listed(std::vector<std::string> items, int stored) {
  StrategyOptionList list;
  list.items = std::move(items);
  // A stored value the list lacks now (a late-game pace, a zone where zones are not legal)
  // shows no selection and stays stored.
  list.selection = stored >= 0 && stored < static_cast<int>(list.items.size()) ? stored : -1;
  return list;
}

std::vector<std::string> GlobalOffenseItems(const Session& s) {
  std::vector<std::string> items = {"Normal", "Inside", "Outside"};
  // "Three" must stay last: OptionChosen stores the list position itself as the positioning, so
  // the entries have to match codes 0..3.
  if (Rules(s).ThreePointShot == 1) items.push_back("Three");
  return items;
}

std::int16_t& CheckFlag(GameSide& gs, StrategyCheck check) {
  // Hands out a reference so that Activate can read and Ok can write through one mapping, which
  // keeps a box tied to the same flag in both directions.
  switch (check) {
    case StrategyCheck::AutoSubTired: return gs.AutoSubTiredFlags;
    case StrategyCheck::AutoSubFoulTrouble: return gs.AutoSubFoulTroubleFlags;
    case StrategyCheck::UseRotationGrid: return gs.UseRotationGridFlags;
    case StrategyCheck::LastShot: return gs.LastShotFlags;
    case StrategyCheck::QuickShot: return gs.QuickShotFlags;
    case StrategyCheck::StealFoul: return gs.StealFoulFlags;
    case StrategyCheck::NoFouls: return gs.NoFoulsFlags;
    case StrategyCheck::TimeoutAfterScore: return gs.TimeoutAfterScoreFlags;
    case StrategyCheck::TimeoutAfterPossession: return gs.TimeoutAfterPossessionFlags;
  }
  return gs.AutoSubTiredFlags;
}

// The coverage or double-team value of one shot kind of an opposing player.
std::int16_t& Covered(GamePlayer& him, StrategyOption list) {
  // The default covers InsideCoverage, but would also catch an option that is no coverage or
  // double team; OptionChosen calls this for those six alone.
  switch (list) {
    case StrategyOption::OutsideCoverage: return him.OutsideCoverages;
    case StrategyOption::ThreeCoverage: return him.ThreeCoverages;
    case StrategyOption::DoubleInside: return him.InsideDoubleTeams;
    case StrategyOption::DoubleOutside: return him.OutsideDoubleTeams;
    case StrategyOption::DoubleThree: return him.ThreeDoubleTeams;
    default: return him.InsideCoverages;
  }
}

}  // namespace

std::optional<int> StrategyWindowSide(const Session& s, bool strategyButton) {
  const Game& g = s.game;
  // A local side above 0 may open the window only while it is the one prompted. With local side 1
  // and nobody prompted (0), the two differ and there is no window, so the fallback below serves
  // games with no local side.
  if (g.LocalSide > 0 && g.LocalSide != g.PromptedSide) return std::nullopt;
  if (g.PromptedSide == 0 && strategyButton) return g.OffenseSide;
  // Can be 0 when nobody is prompted and the strategy button was not used; Activate then turns it
  // into the defending side.
  return g.PromptedSide;
}

std::optional<int> DefenseLabelStrategySide(const Session& s) {
  const Game& g = s.game;
  if (g.LocalSide > 0 && g.LocalSide != g.PromptedSide) return std::nullopt;
  // Here the fallback is the defending side, and anything but 1 counts as side 2, so this branch
  // does not return 0.
  if (g.PromptedSide == 0) return g.DefenseSide == 1 ? 1 : 2;
  return g.PromptedSide;
}

// Finds the worst free-throw shooter among the opponents now on court and makes the text of the
// last quick-foul entry, such as a last name followed by " .612". With no candidate the text is "
// 1.000", the starting rate without a name.
std::string PoorShooterItem(const Session& s, int opponent) {
  if (!IsSide(opponent)) return " 1.000";
  double worst = 1.0;
  int winner = 0;
  for (int position = 1; position <= 5; ++position) {
    const int slot = OnCourt(s, opponent, position);
    if (slot < 1 || slot > 30) continue;
    const StatLine& real = SidePlayer(s, opponent, slot).Stats[0];
    // At least 10 attempts are needed, so a man who missed his only two does not count as the
    // poorest.
    if (real.FreeThrowsAttempted <= 9) continue;
    const double rate = Percentage(real.FreeThrowsMade, real.FreeThrowsAttempted);
    // The strict comparison keeps the man at the lower position on a tie, and a shooter at 1.000
    // is never chosen.
    if (rate < worst) {
      worst = rate;
      winner = slot;
    }
  }
  if (winner == 0) return " 1.000";
  return Trim(SidePlayer(s, opponent, winner).LastName) + " " + Format(worst, "#.000");
}

std::filesystem::path StrategyPicturePath(const std::string& folder, const std::string& storedName) {
  const std::string name = Trim(storedName);
  // Six characters is the shortest name taken: "ab.jpg" passes and "a.jpg" does not. An empty name
  // stops here too.
  if (name.size() < 6) return {};
  // The last four characters in upper case make the test ignore case; for a ".jpeg" name they are
  // "JPEG", without the dot.
  const std::string tail = UCase(Right(name, 4));
  if (tail != ".JPG" && tail != "JPEG" && tail != ".GIF" && tail != ".BMP" && tail != ".WMF") return {};
  const std::filesystem::path path = SafePathInFolder(folder, name);
  std::error_code error;
  // The error_code form reports a failed file query as false instead of throwing, so an unreadable
  // path just means no picture.
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return {};
  return path;
}

// Loads the window for `side` and may be called again for another one. A value other than 1 or 2
// becomes the defending side, or 2 if that is not valid either.
void TeamStrategy::Activate(int side) {
  Game& g = s_.game;
  if (!IsSide(side)) side = IsSide(g.DefenseSide) ? g.DefenseSide : 2;
  g.CurrentSide = static_cast<std::int16_t>(side);
  // A half-finished drag or a changed row from the side shown before must not carry over to the
  // new one.
  selectedMatchupRow_ = 0;
  changedRow_ = 0;

  TeamStrategyView v;
  v.side = side;
  v.opponent = Other(side);
  const int team = s_.SideTeams[At(side)];
  const TeamRecord& club = SideTeam(s_, side);
  const auto& plans = s_.league.GamePlans;
  // Team 0 or less gets neither picture, and the size test keeps a team without a game plan from
  // reading past the list.
  if (team >= 1 && At(team) < plans.size())
    v.coachPhoto = StrategyPicturePath(s_.settings.PhotoFolder, plans[At(team)].CoachPhotoFile);
  if (team >= 1) v.logo = StrategyPicturePath(s_.settings.TeamLogosFolder, club.LogoFile);
  v.title = {RTrim(club.City) + " Strategy", true, club.BackColor, club.ForeColor};

  const GameSide& gs = g.Side(side);
  auto& lists = v.lists;
  lists[At(static_cast<int>(StrategyOption::Type))] = Listed(BenchListItems(s_, BenchList::Type), gs.DefenseTypes);
  lists[At(static_cast<int>(StrategyOption::Pressure))] =
      Listed(BenchListItems(s_, BenchList::Pressure), gs.DefensePressures);
  lists[At(static_cast<int>(StrategyOption::Help))] = Listed(BenchListItems(s_, BenchList::Help), gs.HelpDefenses);
  lists[At(static_cast<int>(StrategyOption::DefenseCrashBoards))] = Listed(kCrashBoards, gs.DefenseCrashBoards);
  lists[At(static_cast<int>(StrategyOption::OffenseCrashBoards))] = Listed(kCrashBoards, gs.OffenseCrashBoards);
  lists[At(static_cast<int>(StrategyOption::Pace))] = Listed(BenchListItems(s_, BenchList::Pace), gs.OffensePaces);
  lists[At(static_cast<int>(StrategyOption::InsidePlayers))] =
      Listed(BenchListItems(s_, BenchList::Inside), gs.InsidePlayerCounts);
  // The lists that set every player at once show no choice.
  lists[At(static_cast<int>(StrategyOption::GlobalOffense))] = Listed(GlobalOffenseItems(s_), -1);
  // Leaves out code 0, so the list starts at "Off" and position p stands for code p + 1;
  // OptionChosen adds that 1 back.
  const std::vector<std::string> coverages(kCoverageNames.begin() + 1, kCoverageNames.end());
  for (StrategyOption list : {StrategyOption::InsideCoverage, StrategyOption::OutsideCoverage, StrategyOption::ThreeCoverage})
    lists[At(static_cast<int>(list))] = Listed(coverages, -1);
  for (StrategyOption list : {StrategyOption::DoubleInside, StrategyOption::DoubleOutside, StrategyOption::DoubleThree})
    lists[At(static_cast<int>(list))] = Listed({"Double None", "Double All"}, -1);
  lists[At(static_cast<int>(StrategyOption::QuickFoul))] =
      Listed({"None", "Any Shooter", "Poor Shooter", PoorShooterItem(s_, v.opponent)}, gs.QuickFoulChoices);

  GameSide& own = g.Side(side);
  for (int check = 0; check < kStrategyChecks; ++check)
    v.checks[At(check)] = CheckFlag(own, static_cast<StrategyCheck>(check)) == 1;
  // Must come before Redraw, which takes the side from view_ and would otherwise build the grids
  // for the previous one.
  view_ = std::move(v);
  Redraw(kRedrawCoverage | kRedrawOffense | kRedrawSafe);
}

// Rebuilds the cached parts named by the bits. Handlers call it after each change, because the
// next click is checked against these cached grids and flags.
void TeamStrategy::Redraw(unsigned what) {
  const int side = view_.side;
  // A coverage redraw includes the matchup lists, so the matchup bit needs handling only when the
  // coverage bit is absent.
  if ((what & kRedrawCoverage) != 0) {
    matchups_ = BuildMatchupLists(s_, side);
    coverage_ = BuildCoverageGrid(s_, side);
  } else if ((what & kRedrawMatchups) != 0) {
    matchups_ = BuildMatchupLists(s_, side);
  }
  // Replaces columns 8..13 of one row and leaves the row order alone. CoverageReleased sets
  // changedRow_ after the grid has accepted the row, so a player stands there; the test stops the
  // 0 that Activate leaves.
  if ((what & kRedrawCoverageRow) != 0 && changedRow_ >= 1 && changedRow_ < kStrategyGridRows) {
    const auto cells = CoverageCells(s_, side, coverage_.rowSlots[At(changedRow_)]);
    std::copy(cells.begin(), cells.end(), coverage_.cells[At(changedRow_)].begin() + 8);
  }
  if ((what & kRedrawOffense) != 0) offense_ = BuildOffenseGrid(s_, side);
  if ((what & kRedrawSafe) != 0) safe_ = BuildSafeGrid(s_, side);
}

// Stores the choice as its list position, after checking it against the items shown, so an entry
// the rules left out cannot be chosen. Returns what was rebuilt, or kRedrawNothing if nothing in
// the grids or lists depends on the option.
unsigned TeamStrategy::OptionChosen(StrategyOption list, int position) {
  const int side = view_.side;
  if (!IsSide(side)) return kRedrawNothing;
  StrategyOptionList& shown = view_.lists[At(static_cast<int>(list))];
  if (position < 0 || position >= static_cast<int>(shown.items.size())) return kRedrawNothing;
  shown.selection = position;
  GameSide& gs = s_.game.Side(side);
  const auto value = static_cast<std::int16_t>(position);
  unsigned redraw = kRedrawNothing;
  switch (list) {
    case StrategyOption::Type:
      gs.DefenseTypes = value;
      // The matchup lists depend on the type: with a value above 0 their rebuild sets the matchups
      // by position and locks the defender list.
      redraw = kRedrawMatchups;
      break;
    case StrategyOption::Pressure: gs.DefensePressures = value; break;
    case StrategyOption::Help: gs.HelpDefenses = value; break;
    case StrategyOption::DefenseCrashBoards: gs.DefenseCrashBoards = value; break;
    case StrategyOption::OffenseCrashBoards: gs.OffenseCrashBoards = value; break;
    case StrategyOption::Pace: gs.OffensePaces = value; break;
    case StrategyOption::InsidePlayers: gs.InsidePlayerCounts = value; break;
    case StrategyOption::GlobalOffense:
      for (int slot = 1; slot <= 30; ++slot) gs.Players[At(slot)].PreferredPositionings = value;
      redraw = kRedrawOffense;
      break;
    case StrategyOption::InsideCoverage:
    case StrategyOption::OutsideCoverage:
    case StrategyOption::ThreeCoverage:
    case StrategyOption::DoubleInside:
    case StrategyOption::DoubleOutside:
    case StrategyOption::DoubleThree: {
      // Coverage codes start at 1 in the list and double teams at 0. "Tight" at position 3 is
      // stored as 4, while "Double All" at position 1 is stored as 1.
      const bool coverage = list == StrategyOption::InsideCoverage || list == StrategyOption::OutsideCoverage ||
                            list == StrategyOption::ThreeCoverage;
      // Every slot of the other side, empty ones and players not shown too.
      for (int slot = 1; slot <= 30; ++slot)
        Covered(s_.game.Player(view_.opponent, slot), list) = static_cast<std::int16_t>(coverage ? position + 1 : position);
      redraw = kRedrawCoverage;
      break;
    }
    // The choice stays in the view's selection; the game's value changes when Ok is given a
    // selection.
    case StrategyOption::QuickFoul: break;  // stored by Ok
  }
  Redraw(redraw);
  return redraw;
}

unsigned TeamStrategy::ComputerDefense() {
  const int side = view_.side;
  if (!IsSide(side)) return kRedrawNothing;
  Game& g = s_.game;
  // The computer coach works on the prompted side; with nobody prompted it serves the
  // window's side.
  const std::int16_t prompted = g.PromptedSide;
  // Set for this one call and put back below, so the game goes on prompting the side it was
  // prompting before.
  g.PromptedSide = static_cast<std::int16_t>(side);
  g.ForceComputerDefense = 1;
  SetComputerDefense(s_);
  g.ForceComputerDefense = 0;
  g.PromptedSide = prompted;
  // Set again after the call, so the window's side is the current one whatever the computer coach
  // left there.
  g.CurrentSide = static_cast<std::int16_t>(side);
  Redraw(kRedrawCoverage);
  return kRedrawCoverage;
}

unsigned TeamStrategy::ClearDefense() {
  if (!IsSide(view_.side)) return kRedrawNothing;
  // Sets all 30 opposing slots to coverage 3, shown as eight dashes, and to no double team.
  // Matchups, help and the other team options are not touched.
  for (int slot = 1; slot <= 30; ++slot) {
    GamePlayer& him = s_.game.Player(view_.opponent, slot);
    him.InsideCoverages = him.OutsideCoverages = him.ThreeCoverages = 3;
    him.InsideDoubleTeams = him.OutsideDoubleTeams = him.ThreeDoubleTeams = 0;
  }
  Redraw(kRedrawCoverage);
  return kRedrawCoverage;
}

std::optional<DialogMessage> TeamStrategy::Ok(const std::array<bool, kStrategyChecks>& checks, int quickFoulSelection,
                                              bool computerMatchups) {
  const int side = view_.side;
  if (!IsSide(side)) return std::nullopt;
  // Tested before anything below is stored, so a refusal leaves the check boxes, quick foul and
  // standing settings as they were. Choices made earlier in the lists and grids are already in the
  // game and stay.
  if (!MatchupsArePermutation(s_, side)) return DialogMessage{kEachPositionDefended, kEachPositionDefended};
  // A hidden box keeps the club's setting.
  if (matchups_.computerMatchupsShown) ComputerMatchupsChosen(s_, side, computerMatchups);
  Game& g = s_.game;
  GameSide& gs = g.Side(side);
  for (int check = 0; check < kStrategyChecks; ++check)
    CheckFlag(gs, static_cast<StrategyCheck>(check)) = checks[At(check)] ? 1 : 0;
  // A selection of -1, as for a stored value the list could not show, leaves the stored choice
  // alone.
  if (quickFoulSelection >= 0 && quickFoulSelection <= 3) gs.QuickFoulChoices = static_cast<std::int16_t>(quickFoulSelection);
  if (g.QuickPlayMode == 0) {
    // Goes through both sides because this side's coverages sit on the opposing players, while its
    // help defense is its own. Saving one side would keep just one of the two.
    for (int each = 1; each <= 2; ++each) {
      GameSide& standing = g.Side(each);
      for (int slot = 1; slot <= 30; ++slot) SaveStandingCoverages(standing.Players[At(slot)]);
      standing.BaseHelpDefenses = standing.HelpDefenses;
    }
  }
  return std::nullopt;
}

unsigned TeamStrategy::CoverageReleased(int row, int column) {
  if (!CoverageGridReleased(s_, view_.side, coverage_, row, column)) return kRedrawNothing;
  // Must be set before Redraw, which reads it to know which row to refresh.
  changedRow_ = row;
  Redraw(kRedrawCoverageRow);
  return kRedrawCoverageRow;
}

unsigned TeamStrategy::OffenseClicked(int row) {
  if (!OffenseGridClicked(s_, view_.side, offense_, row)) return kRedrawNothing;
  Redraw(kRedrawOffense);
  return kRedrawOffense;
}

unsigned TeamStrategy::SafeClicked(int row) {
  if (!SafeGridClicked(s_, view_.side, safe_, row)) return kRedrawNothing;
  Redraw(kRedrawSafe);
  return kRedrawSafe;
}

void TeamStrategy::MatchupPressed(int row) {
  if (!matchups_.defenderListEnabled) return;
  // The row is taken as it comes; MatchupReleased checks that it is 1..5.
  selectedMatchupRow_ = row;
}

unsigned TeamStrategy::MatchupReleased(int row) {
  // A release without an accepted press finds 0 here and does nothing, which also covers a locked
  // defender list.
  if (selectedMatchupRow_ < 1 || selectedMatchupRow_ > 5) return kRedrawNothing;
  swapMatchupRow_ = row;
  const bool swapped = SwapMatchupRows(s_, view_.side, selectedMatchupRow_, swapMatchupRow_);
  // Cleared whether or not the swap worked, so a refused drag cannot pair up with a later release.
  selectedMatchupRow_ = 0;
  if (!swapped) return kRedrawNothing;
  Redraw(kRedrawMatchups);
  return kRedrawMatchups;
}

unsigned TeamStrategy::MatchByPosition() {
  // The flag dates from the last matchup rebuild, so it reflects the game state at that time. It
  // stays on under a zone, unlike the one for the computer's suggestion.
  if (!matchups_.matchByPositionEnabled) return kRedrawNothing;
  MatchByPositionChosen(s_, view_.side);
  Redraw(kRedrawMatchups);
  return kRedrawMatchups;
}

unsigned TeamStrategy::ComputerSuggest() {
  if (!matchups_.computerSuggestEnabled) return kRedrawNothing;
  ComputerSuggestChosen(s_, view_.side);
  // The lists are read from the game's matchups, so the new pairing appears, with its stars, only
  // after this rebuild.
  Redraw(kRedrawMatchups);
  return kRedrawMatchups;
}

}  // namespace zo
