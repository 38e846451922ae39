/*
 * Sets up a trial matchup of two league teams inside the session's live game state and turns list
 * choices into the fields held there. Activate copies the session state aside, blanks the game and
 * then calls the same click handlers a user's choice does, so defaults and choices take one path.
 * A team click loads the roster, fills five player lists and clicks the top player of each, which
 * on offense also sets his location and open level. The click handlers return at once while saved_
 * is null, and loadingLists_ holds back recomputation during such chains of clicks.
 */
#include "game/PlayAnalysis.h"

#include <algorithm>
#include <exception>

#include "session/Session.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "session/GameAccess.h"
#include "game/setup/GameSetup.h"

namespace zo {

// What the window holds back while it is shown: the game and the two roster blocks as they
// were, with the teams loaded into them.
struct PlayAnalysis::Saved {
  Game game;
  RosterBlock visitor;
  RosterBlock home;
  std::array<int, 2> teams{};
  std::array<std::array<std::int16_t, RosterBlock::kSlots>, 2> loadedRecords{};
  // The seeded stream as it was (the estimates and "Computer Suggest" draw from it); another
  // source, such as a test's script, is left to go on.
  std::unique_ptr<SeededRandom> stream;
};

namespace {

// Text, DefCell and ResultCell return references, so their empty answer has to be an object that
// outlives the call.
const std::string kNoText;

std::vector<std::string> Items(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

}  // namespace

const std::string& AnalysisList::Text() const {
  return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)] : kNoText;
}

// The scale is not symmetric: the Outside view gives 0.6 to both other locations, while Inside and
// Three drop to 0.2 for the location farthest from them. For example, a player set up at 3 counts
// 0.2 in the Inside view and 0.6 in the Outside view.
double ShotLocationFactor(int view, int location) {
  switch (view) {
    case kViewInside: return location == 1 ? 1 : location == 2 ? 0.6 : 0.2;
    case kViewOutside: return location == 2 ? 1 : 0.6;
    case kViewThree: return location == 3 ? 1 : location == 2 ? 0.6 : 0.2;
    default: return 1;
  }
}

// Works from the rounded texts rather than the raw odds, so the row agrees with what is displayed.
// "45.2", "12.3" and "10.1" leave 32.4, which becomes 32 and prints as "32.0 ". Texts that add up
// to more than 100 give 0, not a negative number.
std::string OtherColumnText(const std::string& shoot, const std::string& turnover, const std::string& foul) {
  long long rest = CInt(100 - Val(shoot) - Val(turnover) - Val(foul));
  rest = std::clamp<long long>(rest, 0, 100);
  return Format(static_cast<double>(rest), "##0.0") + " ";
}

// The test for threes comes last and overrides the inside percentage. It is strict: 5 threes in 10
// attempts keep the earlier result and 6 give 3. With no attempts at all 0 > 0 fails, so the
// inside percentage decides.
int DefaultShotLocation(int realInsidePct, int fieldGoalsAttempted, int threesAttempted) {
  int kind = 1;
  if (realInsidePct < 50) kind = 2;
  if (threesAttempted > 0.5 * fieldGoalsAttempted) kind = 3;
  return kind;
}

int DefaultOpenLevel(int offenseRating) {
  if (offenseRating >= 70) return 3;
  if (offenseRating >= 50) return 2;
  if (offenseRating >= 20) return 1;
  return 0;
}

// A larger depth number sorts a player higher. With 2400 minutes in 80 games, depth 2 here and
// this as his primary position, the key is 31 + 2000 + 500 = 2531. The 0.1 added to the games also
// prevents a division by zero. Two matching positions are worth as much as one depth step.
long long PlayerListKey(const PlayerRecord& p, int position) {
  const StatLine& real = p.Stats[0];
  long long key = CInt(real.Minutes / (real.Games + 0.1) + 1);
  if (position >= 1 && position <= 5) key += 1000LL * p.DepthChart[static_cast<std::size_t>(position - 1)];
  for (const int at : {static_cast<int>(p.PrimaryPosition), static_cast<int>(p.SecondaryPosition), static_cast<int>(p.SpotPosition)})
    if (at == position) key += 500;
  return key;
}

// Sorts a copy of the keys and carries the original indexes along. Ties do not keep their input
// order: keys 5, 5, 9 give the order 2, 1, 0, because the first swap moves entry 0 to the end. A
// stable library sort would therefore list tied players differently.
std::vector<int> PlayerListOrder(const std::vector<long long>& keys) {
  std::vector<long long> k = keys;
  std::vector<int> order(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (std::size_t i = 0; i < k.size(); ++i)
    for (std::size_t j = i; j < k.size(); ++j)
      if (k[i] < k[j]) {
        std::swap(k[i], k[j]);
        std::swap(order[i], order[j]);
      }
  return order;
}

std::string PlayerListText(const PlayerRecord& p, const std::array<std::string, 6>& abbreviations) {
  // Entry 0 of the abbreviations is never read; a position outside 1 to 5 contributes an empty
  // text.
  const auto abbreviation = [&](int at) {
    return at >= 1 && at <= 5 ? abbreviations[static_cast<std::size_t>(at)] : std::string();
  };
  std::string text = Trim(p.LastName) + "," + Trim(p.FirstName) + "  ";
  if (p.PrimaryPosition != 0) text += abbreviation(p.PrimaryPosition) + " ";
  if (p.SecondaryPosition != 0) text += abbreviation(p.SecondaryPosition) + " ";
  if (p.SpotPosition != 0) text += abbreviation(p.SpotPosition);
  return text;
}

// ---- fixed lists ----

std::vector<std::string> PlayAnalysis::PaceItems() { return Items({"Very Slow", "Slow", "Normal", "Fast", "Very Fast"}); }
// The chosen index is stored unchanged as DefenseTypes, so the order of these items is part of the
// data. "Man" comes first in both lists, which keeps index 0 valid whether or not zones are legal.
std::vector<std::string> PlayAnalysis::TypeItems(bool zoneLegal) {
  if (!zoneLegal) return Items({"Man"});
  return Items({"Man", "2-1-2 Zone", "2-3 Zone", "3-2 Zone"});
}
std::vector<std::string> PlayAnalysis::PressureItems() {
  return Items({"None", "Halfcourt Trap", "Halfcourt Pressure", "Fullcourt Trap", "Fullcourt Pressure"});
}
std::vector<std::string> PlayAnalysis::HelpItems() {
  return Items({"Normal", "Inside", "Outside", "Strong Inside", "Strong Outside"});
}
const std::array<const char*, 7>& PlayAnalysis::CoverageNames() {
  static const std::array<const char*, 7> names = {"------", "Off", "Loose", "Normal", "Tight", "Deny", "Foul"};
  return names;
}
// Skips the dashes at index 0, so list entry n stands for coverage code n + 1: entry 0 is "Off"
// with code 1, entry 5 is "Foul" with code 6.
std::vector<std::string> PlayAnalysis::CoverageItems() { return {CoverageNames().begin() + 1, CoverageNames().end()}; }
std::vector<std::string> PlayAnalysis::DoubleItems() { return Items({"Double None", "Double All"}); }
std::vector<std::string> PlayAnalysis::LocationItems() { return Items({"Inside", "Outside", "Three"}); }
std::vector<std::string> PlayAnalysis::OpenItems() { return Items({"0", "*", "**", "***", "Ball"}); }
// Runs downward, so entry i shows energy 100 - i, padded to three characters: entry 0 is "100" and
// entry 95 is "  5".
std::vector<std::string> PlayAnalysis::TiredItems() {
  std::vector<std::string> items;
  for (int energy = 100; energy >= 0; --energy) items.push_back(Right("   " + std::to_string(energy), 3));
  return items;
}
std::vector<std::string> PlayAnalysis::UsageItems(int side) {
  return {std::string(side == 1 ? 14 : 17, '-'), "!", "!!", "!!!"};
}

// Maps positions 1 to 5 onto array indexes 0 to 4. Clamping sends anything else to the nearest
// end, so the window's own arrays are not overrun.
std::size_t PlayAnalysis::Pos(int position) { return static_cast<std::size_t>(std::clamp(position, 1, 5) - 1); }
std::size_t PlayAnalysis::Kind(int kind) { return static_cast<std::size_t>(std::clamp(kind, 0, 2)); }

PlayAnalysis::PlayAnalysis(Session& s) : s_(s) {}
// Defined here, where Saved is a complete type, because unique_ptr needs that to delete it.
// Putting the session back is the work of Hide, not of the destructor.
PlayAnalysis::~PlayAnalysis() = default;

std::string PlayAnalysis::TakeError() {
  std::string e = std::move(error_);
  // A moved-from string has unspecified contents, so it is cleared explicitly; otherwise the same
  // failure could be reported twice.
  error_.clear();
  return e;
}

const AnalysisList& PlayAnalysis::PlayerList(int side, int position) const { return players_[Side(side)][Pos(position)]; }

// Slot 0 means no player. It is the answer both for the dash line at entry 0 and for an entry
// outside the list.
int PlayAnalysis::PlayerSlotAt(int side, int position, int entry) const {
  const auto& slots = playerSlots_[Side(side)][Pos(position)];
  return entry >= 0 && static_cast<std::size_t>(entry) < slots.size() ? slots[static_cast<std::size_t>(entry)] : 0;
}

const std::string& PlayAnalysis::DefCell(int row, int column) const {
  // This grid has 7 rows of 6 columns and the result grid 6 rows of 7, so the two bounds checks
  // are not interchangeable.
  if (row < 0 || row > 6 || column < 0 || column > 5) return kNoText;
  return defGrid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const std::string& PlayAnalysis::ResultCell(int row, int column) const {
  if (row < 0 || row > 5 || column < 0 || column > 6) return kNoText;
  return result_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// ---- load and activation ----

void PlayAnalysis::Load() {
  // Stays set after loading, so no estimate runs before teams and lineups exist; the team clicks
  // clear it.
  loadingLists_ = true;
  view_ = kViewPlay;
  for (int k = 1; k <= 5; ++k) {
    for (int side = 1; side <= 2; ++side) {
      tired_[Side(side)][Pos(k)] = {TiredItems(), 0};
      usage_[Side(side)][Pos(k)] = {UsageItems(side), 0};
    }
    location_[Pos(k)] = {LocationItems(), -1};
    open_[Pos(k)] = {OpenItems(), -1};
  }
  result_ = {};
  const char* headings[7] = {"", "", "     Shoot", "       FG%", "           To", "        Foul", "     Other"};
  for (std::size_t c = 0; c < 7; ++c) result_[0][c] = headings[c];
  teamLabels_[0].caption = "Offense";
  teamLabels_[1].caption = "Defense";
  defGrid_ = {};
  for (int kind = 0; kind < 3; ++kind) {
    doubles_[Kind(kind)] = {DoubleItems(), -1};
    coverage_[Kind(kind)] = {CoverageItems(), -1};
  }
}

void PlayAnalysis::Activate() {
  Game& g = s_.game;
  if (g.GameSessionOpen) return;
  // The copy is taken only when none is held. A second activation without Hide would otherwise
  // store the analysis state over the real game. It must also come before the game is reset below.
  if (!saved_) {
    saved_ = std::make_unique<Saved>();
    saved_->game = g;
    saved_->visitor = s_.Rosters[1];
    saved_->home = s_.Rosters[2];
    saved_->teams = {s_.SideTeams[1], s_.SideTeams[2]};
    saved_->loadedRecords = {s_.LoadedPlayerRecords[1], s_.LoadedPlayerRecords[2]};
    // The cast gives null for any other kind of random source; stream then stays empty and Hide
    // leaves that source alone.
    if (const auto* seeded = dynamic_cast<const SeededRandom*>(s_.random.get()))
      saved_->stream = std::make_unique<SeededRandom>(*seeded);
  }
  // Back from the player card: the lineups, options and grids stay as they were shown.
  if (returnFromPlayerCard_) {
    returnFromPlayerCard_ = false;
    return;
  }

  // A game of its own, with every per-game value at its start and no special strategy.
  g = Game{};
  g.CurrentSide = 1;
  g.GameSessionOpen = false;
  g.RebuildNews = false;
  g.PlayAnalysisShown = true;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.OffensePaces = gs.OffenseCrashBoards = gs.DefenseCrashBoards = 0;
    gs.NoFoulsFlags = gs.LastShotFlags = gs.QuickShotFlags = gs.QuickFoulChoices = 0;
    gs.StealFoulFlags = gs.TimeoutAfterScoreFlags = gs.TimeoutAfterPossessionFlags = 0;
  }

  loadingLists_ = true;
  // Set after the reset above, which would have wiped it.
  g.EstimateMode = 1;
  g.Side(1).OffensePaces = g.Side(2).OffensePaces = 2;
  BuildTeamLists();
  const RulesRecord& rules = s_.league.RulesRecord;
  if (!offenseTeams_.items.empty()) {
    const int last = static_cast<int>(offenseTeams_.items.size()) - 1;
    // The remembered numbers are rows of the sorted list, not team numbers, and the list may have
    // become shorter since. A row past the end falls back to 0, and the click then saves that 0 as
    // the remembered row.
    const int offenseRow = rules.PlayAnalysisOffense >= 0 && rules.PlayAnalysisOffense <= last ? rules.PlayAnalysisOffense : 0;
    ClickOffenseTeam(offenseRow);
    const int defenseRow = rules.PlayAnalysisDefense >= 0 && rules.PlayAnalysisDefense <= last ? rules.PlayAnalysisDefense : 0;
    ClickDefenseTeam(defenseRow);
  }
  // Each strategy list must be filled before its click, because the handlers check the index
  // against the list's size and would ignore a click on an empty one.
  type_ = {TypeItems(rules.ZoneLegal == 1), -1};
  ClickType(0);
  help_ = {HelpItems(), -1};
  g.Side(2).HelpDefenses = 0;
  ClickHelp(0);
  pressure_ = {PressureItems(), -1};
  g.Side(2).DefensePressures = 0;
  ClickPressure(0);
  pace_ = {PaceItems(), -1};
  g.Side(1).OffensePaces = 2;
  // Entry 2 is "Normal", the same pace the team clicks set.
  ClickPace(2);
}

void PlayAnalysis::Hide() {
  // Without a kept copy there is nothing to put back, so calling this twice does no harm.
  if (!saved_) return;
  s_.game = std::move(saved_->game);
  s_.Rosters[1] = saved_->visitor;
  s_.Rosters[2] = saved_->home;
  s_.SideTeams[1] = saved_->teams[0];
  s_.SideTeams[2] = saved_->teams[1];
  s_.LoadedPlayerRecords[1] = saved_->loadedRecords[0];
  s_.LoadedPlayerRecords[2] = saved_->loadedRecords[1];
  // Assigns into the existing generator instead of replacing the object, so the session keeps the
  // same source and its next draws are those it would have made before the analysis.
  if (auto* seeded = dynamic_cast<SeededRandom*>(s_.random.get()); seeded && saved_->stream) *seeded = *saved_->stream;
  // Dropping the copy also turns the click handlers off, so a late click cannot write into the
  // restored game.
  saved_.reset();
  returnFromPlayerCard_ = false;
}

void PlayAnalysis::BuildTeamLists() {
  const League& league = s_.league;
  const std::vector<TeamListLine> lines = SortedTeamList(league.TeamTable);
  // Row i of both team lists belongs to teamNumbers_[i], so the numbers and the texts are built in
  // the same loop.
  teamNumbers_.clear();
  std::vector<std::string> items;
  for (const TeamListLine& line : lines) {
    teamNumbers_.push_back(line.team);
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(line.team)];
    std::string text = line.city;
    if (team.TeamType == "C") {
      // Teams of this type show their division behind the city, as in "Springfield - East". A
      // division outside 1 to 36, or a name of fewer than two characters, leaves the plain city
      // line.
      const int division = league.Structure.TeamDivisions[static_cast<std::size_t>(line.team)];
      const std::string name = division >= 1 && division <= 36
                                   ? Trim(league.RulesRecord.DivisionNames[static_cast<std::size_t>(division - 1)])
                                   : std::string();
      if (name.size() > 1) text = Trim(team.City) + " - " + name;
    }
    items.push_back(text);
  }
  offenseTeams_ = {items, -1};
  defenseTeams_ = {std::move(items), -1};
}

void PlayAnalysis::SaveRowAndRules(bool offense, int row) {
  RulesRecord& rules = s_.league.RulesRecord;
  (offense ? rules.PlayAnalysisOffense : rules.PlayAnalysisDefense) = static_cast<std::int16_t>(row);
  // The row is already changed in memory, so a failed write costs only the saved preference: the
  // message waits in error_ and the click carries on.
  try {
    SaveRules(s_.league);
  } catch (const std::exception& e) {
    error_ = e.what();
  }
}

// Turns a load failure into false plus a stored message, which lets the caller put an empty roster
// in place and still finish its click.
bool PlayAnalysis::LoadTeamInto(int side, int team) {
  try {
    LoadTeam(s_, side, team);
    return true;
  } catch (const std::exception& e) {
    error_ = e.what();
    return false;
  }
}

void PlayAnalysis::IdentityMatchups(bool bothSides) {
  // Side 2 is always reset and side 1 only on request. Index 0 of the matchup arrays is not used,
  // since positions count from 1.
  for (int side = bothSides ? 1 : 2; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      s_.game.Side(side).DefensiveMatchups[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
      s_.game.Side(side).CurrentMatchups[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
    }
}

void PlayAnalysis::SetTeamLabel(int side) {
  const TeamRecord& team = SideTeam(s_, side);
  AnalysisLabel& label = teamLabels_[Side(side)];
  label.caption = Trim(team.City);
  label.back = team.BackColor;
  label.fore = team.ForeColor;
}

void PlayAnalysis::ClickOffenseTeam(int row) {
  if (!saved_) return;
  if (row < 0 || static_cast<std::size_t>(row) >= teamNumbers_.size()) return;
  Game& g = s_.game;
  offenseTeams_.index = row;
  SaveRowAndRules(true, row);
  IdentityMatchups(true);
  g.CurrentSide = 1;
  const int team = teamNumbers_[static_cast<std::size_t>(row)];
  s_.SideTeams[1] = team;
  // A failed load gets an empty block, so the previous team's players do not stay behind under the
  // new team number.
  if (!LoadTeamInto(1, team)) s_.Rosters[1] = RosterBlock{};
  g.Side(1).InsidePlayerCounts = 3;
  SetTeamLabel(1);
  gridColors_ = teamLabels_[0];
  gridColors_.caption.clear();
  // The old slot numbers and the lineup refer to the previous roster, so both are emptied before
  // the new lists are filled.
  for (auto& slots : playerSlots_[0]) slots.clear();
  for (int k = 1; k <= 5; ++k) g.Side(1).OnCourtLineups[static_cast<std::size_t>(k)] = 0;
  // Each ClickPlayer below ends in UpdateGrid. With this flag set those calls do nothing, and the
  // grid is computed once at the end, with all five positions filled.
  loadingLists_ = true;
  g.Side(1).OffensePaces = g.Side(2).OffensePaces = 2;
  for (int k = 1; k <= 5; ++k) {
    FillPlayerList(1, k);
    // Entry 0 is the dash line, so more than one item means at least one player; entry 1 is the
    // one with the highest key. A position without players keeps slot 0.
    if (players_[0][Pos(k)].items.size() > 1) {
      ClickPlayer(1, k, 1);
      g.Side(1).OnCourtLineups[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(PlayerSlotAt(1, k, 1));
    }
  }
  // Covers all 30 slots, not just the five starters, because any listed player can be chosen later
  // without another reset. Coverage code 3 is "Normal" in CoverageNames.
  for (int slot = 1; slot <= 30; ++slot) {
    GamePlayer& gp = g.Player(1, slot);
    gp.InsideCoverages = gp.OutsideCoverages = gp.ThreeCoverages = 3;
    gp.InsideDoubleTeams = gp.OutsideDoubleTeams = gp.ThreeDoubleTeams = 0;
    gp.UsageOverLevels = 0;
    gp.PlayerEnergy = 100;
  }
  g.Play.OpenLevels.fill(0);
  loadingLists_ = false;
  UpdateGrid();
}

void PlayAnalysis::ClickDefenseTeam(int row) {
  if (!saved_) return;
  if (row < 0 || static_cast<std::size_t>(row) >= teamNumbers_.size()) return;
  Game& g = s_.game;
  loadingLists_ = true;
  defenseTeams_.index = row;
  SaveRowAndRules(false, row);
  IdentityMatchups(true);
  g.CurrentSide = 2;
  // The defense is side 2 throughout the analysis, whichever team is chosen.
  g.DefenseSide = 2;
  const int team = teamNumbers_[static_cast<std::size_t>(row)];
  s_.SideTeams[2] = team;
  if (!LoadTeamInto(2, team)) s_.Rosters[2] = RosterBlock{};
  g.Side(1).OffensePaces = g.Side(2).OffensePaces = 2;
  SetTeamLabel(2);
  for (int k = 1; k <= 5; ++k) g.Side(2).OnCourtLineups[static_cast<std::size_t>(k)] = 0;
  for (auto& slots : playerSlots_[1]) slots.clear();
  for (int k = 1; k <= 5; ++k) {
    FillPlayerList(2, k);
    if (players_[1][Pos(k)].items.size() > 1) {
      ClickPlayer(2, k, 1);
      g.Side(2).OnCourtLineups[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(PlayerSlotAt(2, k, 1));
    }
  }
  // Coverage and double-team codes are kept on the offensive players they apply to, so the
  // defenders need only energy and usage reset.
  for (int slot = 1; slot <= 30; ++slot) {
    g.Player(2, slot).PlayerEnergy = 100;
    g.Player(2, slot).UsageOverLevels = 0;
  }
  loadingLists_ = false;
  UpdateGrid();
}

void PlayAnalysis::FillPlayerList(int side, int position) {
  AnalysisList& list = players_[Side(side)][Pos(position)];
  std::vector<int>& slots = playerSlots_[Side(side)][Pos(position)];
  // The list and its slots are parallel: entry 0 is the dash line with slot 0, and every player is
  // added to both. Team 0 leaves just that entry.
  list = {{std::string(99, '-')}, -1};
  slots.assign(1, 0);
  const int team = s_.SideTeams[static_cast<std::size_t>(side)];
  if (team == 0) return;
  std::vector<int> found;
  std::vector<long long> keys;
  for (int slot = 1; slot <= 30; ++slot) {
    const PlayerRecord& p = SidePlayer(s_, side, slot);
    if (p.TeamNumber != team) continue;
    // Makes every listed player available for the analysis. The flag is changed in the session's
    // own roster block; the copy that Hide puts back undoes it.
    s_.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)] = 0;
    found.push_back(slot);
    keys.push_back(PlayerListKey(p, position));
  }
  // The order holds indexes into found, not slots. With found 2, 5, 9 and keys 1031, 3020, 20 the
  // order is 1, 0, 2, so the slots become 0, 5, 2, 9.
  for (const int i : PlayerListOrder(keys)) {
    const int slot = found[static_cast<std::size_t>(i)];
    slots.push_back(slot);
    list.items.push_back(PlayerListText(SidePlayer(s_, side, slot), s_.league.PositionAbbreviations));
  }
}

void PlayAnalysis::ClickPlayer(int side, int position, int entry) {
  if (!saved_) return;
  AnalysisList& list = players_[Side(side)][Pos(position)];
  if (entry < 0 || static_cast<std::size_t>(entry) >= list.items.size()) return;
  Game& g = s_.game;
  list.index = entry;
  // Choosing the dash line gives slot 0 and so empties the position.
  const int slot = PlayerSlotAt(side, position, entry);
  g.CurrentSlot = static_cast<std::int16_t>(slot);
  // Must be written before ClickLocation runs, because that handler finds the player through the
  // lineup and would otherwise change the one who stood here before.
  g.Side(side).OnCourtLineups[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(slot);
  if (side == 1) {
    const PlayerRecord& p = SidePlayer(s_, 1, slot);
    const StatLine& real = p.Stats[0];
    g.Player(1, slot).ShotKinds =
        static_cast<std::int16_t>(DefaultShotLocation(p.RealInsidePct, real.FieldGoalsAttempted, real.ThreesAttempted));
    // ShotKinds counts from 1 and the list from 0, hence the subtraction; ClickLocation adds the 1
    // back.
    ClickLocation(position, g.Player(1, slot).ShotKinds - 1);
    ClickOpen(position, DefaultOpenLevel(p.OffenseRating));
  } else {
    // A new defender puts all five matchups back to position against position, which discards any
    // earlier swap or suggestion.
    for (int j = 1; j <= 5; ++j) {
      g.Side(2).DefensiveMatchups[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(j);
      g.Side(2).CurrentMatchups[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(j);
    }
  }
  DisplayMatchupGrid();
  UpdateGrid();
}

// ---- option lists ----

void PlayAnalysis::ClickLocation(int position, int index) {
  if (!saved_) return;
  if (index < 0 || index > 2) return;
  location_[Pos(position)].index = index;
  const int slot = s_.game.Side(1).OnCourtLineups[static_cast<std::size_t>(position)];
  // The location belongs to the player's slot, whereas the open level in ClickOpen belongs to the
  // court position.
  s_.game.Player(1, slot).ShotKinds = static_cast<std::int16_t>(index + 1);
  UpdateGrid();
}

void PlayAnalysis::ClickOpen(int position, int index) {
  if (!saved_) return;
  // Entry 4 is "Ball", the ball holder; entries 0 to 3 are the open levels shown as stars.
  if (index < 0 || index > 4) return;
  open_[Pos(position)].index = index;
  s_.game.Play.OpenLevels[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(index);
  UpdateGrid();
}

void PlayAnalysis::ClickTired(int side, int position, int index) {
  if (!saved_) return;
  if (index < 0 || index > 100) return;
  // Only the list keeps this choice; the player's PlayerEnergy is not written here. Index 30 means
  // energy 70.
  tired_[Side(side)][Pos(position)].index = index;
  UpdateGrid();
}

void PlayAnalysis::ClickUsage(int side, int position, int index) {
  if (!saved_) return;
  if (index < 0 || index > 3) return;
  // As with the tired lists, the choice stays in the list and UsageOverLevels is left alone.
  usage_[Side(side)][Pos(position)].index = index;
  UpdateGrid();
}

void PlayAnalysis::ClickPace(int index) {
  if (!saved_) return;
  if (index < 0 || static_cast<std::size_t>(index) >= pace_.items.size()) return;
  pace_.index = index;
  s_.game.Side(1).OffensePaces = static_cast<std::int16_t>(index);
  UpdateGrid();
}

void PlayAnalysis::ClickType(int index) {
  if (!saved_) return;
  // The bound is the list's current size, so when zones are not legal only index 0, "Man", is
  // accepted.
  if (index < 0 || static_cast<std::size_t>(index) >= type_.items.size()) return;
  type_.index = index;
  s_.game.Side(2).DefenseTypes = static_cast<std::int16_t>(index);
  // The lists show at once the position matchups a zone plays with.
  DisplayMatchupGrid();
  UpdateGrid();
}

void PlayAnalysis::ClickPressure(int index) {
  if (!saved_) return;
  if (index < 0 || static_cast<std::size_t>(index) >= pressure_.items.size()) return;
  pressure_.index = index;
  s_.game.Side(2).DefensePressures = static_cast<std::int16_t>(index);
  UpdateGrid();
}

void PlayAnalysis::ClickHelp(int index) {
  if (!saved_) return;
  if (index < 0 || static_cast<std::size_t>(index) >= help_.items.size()) return;
  help_.index = index;
  s_.game.Side(2).HelpDefenses = static_cast<std::int16_t>(index);
  UpdateGrid();
}

void PlayAnalysis::ClickCoverage(int kind, int index) {
  if (!saved_) return;
  if (index < 0 || index > 5) return;
  coverage_[Kind(kind)].index = index;
  // Writes the code to all 30 offensive slots, so it replaces single cells set earlier through
  // ClickDefGrid and also covers players brought in later.
  for (int slot = 1; slot <= 30; ++slot) {
    GamePlayer& gp = s_.game.Player(1, slot);
    std::int16_t& code = kind == 0 ? gp.InsideCoverages : kind == 1 ? gp.OutsideCoverages : gp.ThreeCoverages;
    code = static_cast<std::int16_t>(index + 1);
  }
  UpdateGrid();
}

void PlayAnalysis::ClickDouble(int kind, int index) {
  if (!saved_) return;
  if (index < 0 || index > 1) return;
  doubles_[Kind(kind)].index = index;
  for (int slot = 1; slot <= 30; ++slot) {
    GamePlayer& gp = s_.game.Player(1, slot);
    std::int16_t& flag = kind == 0 ? gp.InsideDoubleTeams : kind == 1 ? gp.OutsideDoubleTeams : gp.ThreeDoubleTeams;
    // Entry 0 is "Double None" and entry 1 "Double All", so the index itself serves as the flag.
    flag = static_cast<std::int16_t>(index);
  }
  UpdateGrid();
}

void PlayAnalysis::ClickDefGrid(int row, int column) {
  if (!saved_) return;
  // Rows 0 and 1 hold no player. Row 2 is position 1 and row 6 is position 5, hence row - 1 below.
  if (row < 2 || row > 6 || column < 0 || column > 5) return;
  Game& g = s_.game;
  const int slot = g.Side(1).OnCourtLineups[static_cast<std::size_t>(row - 1)];
  g.CurrentSide = 1;
  g.CurrentSlot = static_cast<std::int16_t>(slot);
  GamePlayer& gp = g.Player(1, slot);
  if (column <= 2) {
    std::int16_t& code = column == 0 ? gp.InsideCoverages : column == 1 ? gp.OutsideCoverages : gp.ThreeCoverages;
    // Steps through codes 1 to 6 and wraps around: "Tight" (4) becomes "Deny" (5), and "Foul" (6)
    // goes back to "Off" (1). The change stays with the player's slot, and the global coverage
    // list keeps its old selection.
    code = static_cast<std::int16_t>(code + 1 > 6 ? 1 : code + 1);
  } else {
    std::int16_t& flag = column == 3 ? gp.InsideDoubleTeams : column == 4 ? gp.OutsideDoubleTeams : gp.ThreeDoubleTeams;
    flag = static_cast<std::int16_t>(flag == 1 ? 0 : 1);
  }
  UpdateGrid();
}

void PlayAnalysis::ClickPlayTab(int view) {
  if (!saved_) return;
  if (view < kViewPlay || view > kViewDrive) return;
  view_ = view;
  UpdateGrid();
}

void PlayAnalysis::NewCourtSetup() {
  if (!saved_) return;
  Game& g = s_.game;
  RandomSource& rng = s_.rng();
  // The ten location and open clicks below would each recompute the grid; the flag reduces that to
  // one run after the loop.
  loadingLists_ = true;
  for (int k = 1; k <= 5; ++k) {
    const int slot = g.Side(1).OnCourtLineups[static_cast<std::size_t>(k)];
    const PlayerRecord& p = SidePlayer(s_, 1, slot);
    const StatLine& real = p.Stats[0];
    int kind = 1;
    // Every player uses five draws in a fixed order: inside, three, then three for openness.
    // Skipping or reordering one would change all later results from a seeded stream.
    const int insideDraw = rng.RandomNumber(100);
    if (p.RealInsidePct < insideDraw) kind = 2;
    // The lower limit of 0 and the added 1 keep the argument at 1 or more, even without attempts.
    // This test comes second, so a three overrides the inside or outside result.
    const int threeDraw = rng.RandomNumber(std::max<int>(real.FieldGoalsAttempted, 0) + 1);
    if (threeDraw <= real.ThreesAttempted) kind = 3;
    g.Player(1, slot).ShotKinds = static_cast<std::int16_t>(kind);
    ClickLocation(k, kind - 1);
    int level = 0;
    // Each of the three draws the offense rating reaches adds one level, so the result lies
    // between 0 and 3 and a new court never hands anyone the ball.
    for (int draw = 0; draw < 3; ++draw) {
      const int open = rng.RandomNumber(100);
      if (p.OffenseRating >= open) ++level;
    }
    ClickOpen(k, level);
  }
  loadingLists_ = false;
  UpdateGrid();
}

int PlayAnalysis::PlayerCardRow(int row) {
  if (!saved_) return 0;
  if (row < 1 || row > 5) return 0;
  Game& g = s_.game;
  // Makes the next Activate return early, so the lineups and options survive the visit to the
  // player card. A row outside 1 to 5 returns before this and leaves the flag as it was.
  returnFromPlayerCard_ = true;
  const int slot = g.Side(1).OnCourtLineups[static_cast<std::size_t>(row)];
  g.CurrentSlot = static_cast<std::int16_t>(slot);
  g.CurrentSide = 1;
  return slot;
}

}  // namespace zo
