/*
 * Carries out the roster window's commands on one team, which lives in the roster block of side_.
 * Open comes first: it settles the side, loads the team and builds view_, which later calls redraw
 * or re-sort. Clicks on the small grids edit the player records in memory and return flags telling
 * the window what to draw again; the grid views are then rebuilt from those records. selected_
 * holds a roster slot and links a highlighted row to the depth, lineup, rotation and active
 * commands. The team is written out by Ok, Save, Close and ChangeTeam, and only outside a game.
 */
#include "teams/RosterSession.h"

#include <algorithm>
#include <exception>

#include "session/Session.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/CoachingDefaults.h"
#include "teams/GridSort.h"

namespace zo {

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

const std::string kHyphens(99, '-');

// The clock counts 600 units to the minute, so a 12-minute period starts at 7200. This is true
// only while period 1 still shows its full time.
bool ClockNotStarted(const Session& s) {
  return s.game.Period == 1 && s.game.GameClock == s.league.RulesRecord.MinutesPerPeriod * 600;
}

// The status prefix of a depth or lineup cell.
std::string DepthPrefix(const RosterBlock& block, int slot) {
  const PlayerRecord& p = block[slot];
  std::string prefix;
  // 99 is the mark ToggleActive sets. An injury is tested last and replaces either prefix, so an
  // injured inactive player reads "Inj-".
  if (block.InactivePlayerFlags[At(slot)] != 0) prefix = p.InactiveStatus == 99 ? "IA-" : "NA-";
  if (p.InjuryReturnMonth != 0) prefix = "Inj-";
  return prefix;
}

// These columns show texts that sort wrongly as they stand: "6-10" would come before "6-8". The
// list must agree with the branches in ClickHeader, whose last one treats whatever is left as "Inj
// Return".
bool IsKeyedCaption(const std::string& trimmed) {
  return trimmed == "Ht" || trimmed == "Salary" || trimmed == "Start" || trimmed == "End" || trimmed == "Inj Return";
}

// The full month name and the day: "September 1".
std::string FullMonthDay(int month, int day) {
  const auto& months = SeasonMonthNames();
  // Str supplies the blank before the day. A month outside 0 to 12 leaves the name out.
  return (month >= 0 && month <= 12 ? months[At(month)] : std::string()) + Str(day);
}

}  // namespace

RosterSession::RosterSession(Session& session, RosterPrompt& prompt, const RosterOpening& opening)
    : s_(session), prompt_(prompt), side_(opening.side), team_(opening.team), fromGameScreen_(opening.fromGameScreen) {}

bool RosterSession::inGame() const { return s_.game.GameSessionOpen; }

// During a game, or when opened from the game screen, changes stay in memory and the team file is
// left alone.
bool RosterSession::SavesTeam() const { return !inGame() && !fromGameScreen_; }

// A failure is reported and not passed on, so callers carry on with the settings they hold in
// memory.
void RosterSession::SaveSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const std::exception& e) {
    prompt_.Tell(std::string("The settings could not be saved: ") + e.what(), "", MessageKind::Failure);
  }
}

bool RosterSession::SaveTeamNow() {
  try {
    const SaveTeamResult result = SaveTeam(s_, side_, team_);
    // No team counts as success because there is nothing to write; otherwise such a roster could
    // not be left without a question.
    if (result.saved() || result.status == SaveTeamResult::Status::NoTeam) return true;
    prompt_.Tell(result.message, "", MessageKind::Warning);
  } catch (const std::exception& e) {
    prompt_.Tell(std::string("The team could not be saved: ") + e.what() +
                     "\n\nYour changes are kept until the window is closed.",
                 "", MessageKind::Failure);
  }
  return false;
}

void RosterSession::Open() {
  // Has to come before side_ is used as an index just below.
  if (side_ < 1 || side_ > 3) side_ = 1;
  s_.SideTeams[At(side_)] = team_;
  // Coming from the game screen, the block is used as it stands and not loaded again.
  if (!fromGameScreen_ && team_ >= 1 && team_ <= kLeagueTeamSlots) LoadTeam(s_, side_, team_);

  SettingsRecord& setup = s_.settings.SettingsRecord;
  // A stored tab past the last one falls back to 0, since tab_ indexes the sort settings.
  if (setup.RosterTab > kRosterTabs - 1) setup.RosterTab = 0;
  tab_ = setup.RosterTab;
  // A finished game's temporary injuries are over; during a game they count only when the
  // league plays them.
  if (!inGame() || s_.league.RulesRecord.PartialGameInjuries != 1)
    for (int side = 1; side <= 2; ++side)
      for (GamePlayer& gp : s_.game.Side(side).Players) gp.InGameInjuries = 0;
  // Column 5 is the overtime plan, so a second overtime, period 6, shows it too.
  if (inGame()) period_ = std::clamp<int>(s_.game.Period, 1, 5);
  // A left press on the rotation grid fills six minutes until SetMinuteCycle changes that.
  cycle_ = 6;
  Redraw();

  // The order of these two tips spreads them over two openings. The first time, PositionTipMarker
  // is not yet 99, so this block is skipped and the next one shows its tip; the following opening
  // shows this one. Swapped, both would appear at once.
  if (setup.PositionTipMarker == 99 && setup.ModifyTeamTipMarker != 99) {
    setup.ModifyTeamTipMarker = 99;
    SaveSettings();
    prompt_.Tell("You can modify team characteristics such as colors, fonts, and logos via the modify team screen.",
                 "Did you know?", MessageKind::Information);
  }
  if (setup.PositionTipMarker != 99) {
    setup.PositionTipMarker = 99;
    SaveSettings();
    prompt_.Tell("Players are most effective when playing at their PRIMARY position?", "Did you know?",
                 MessageKind::Information);
  }
}

const RosterView& RosterSession::Redraw() {
  view_ = BuildRosterView(s_, {side_, team_, tab_, fromGameScreen_});
  // A repaired sort choice is copied back to the settings in memory, and the next SaveSettings
  // writes it to the file.
  if (view_.drawn && view_.sort.repaired) {
    SettingsRecord& setup = s_.settings.SettingsRecord;
    setup.RosterSortColumn[At(tab_)] = static_cast<std::uint8_t>(view_.sort.column);
    setup.RosterSortOrder[At(tab_)] = static_cast<std::uint8_t>(view_.sort.order);
  }
  return view_;
}

// The "Status" tab counts each player's rotation entries, so a rotation change concerns the main
// grid only there.
RosterRedraw RosterSession::StatusRefresh() const { return {tab_ == kRosterTabStatus, false, false}; }

// ---- views of the small grids ----

DepthGridView RosterSession::DepthGrid() const {
  DepthGridView g;
  for (int r = 1; r <= 5; ++r) g.cells[At(r)][0] = kCourtPositionNames[r - 1];
  for (int c = 1; c <= 6; ++c) g.cells[0][At(c)] = kDepthColumns[c - 1];
  const RosterBlock& block = s_.Rosters[At(side_)];
  const int blockTeam = s_.SideTeams[At(side_)];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber != blockTeam) continue;
    for (int pos = 1; pos <= 5; ++pos) {
      const int depth = p.DepthChart[At(pos - 1)];
      // Depth 1 lands in column 6 and depth 6 in column 1; 0 means not on the chart. If two
      // players hold the same depth, the higher slot is written last and shows.
      if (depth >= 1 && depth <= 6) g.cells[At(pos)][At(7 - depth)] = DepthPrefix(block, slot) + p.ShortName;
    }
  }
  return g;
}

LineupGridView RosterSession::LineupGrid() const {
  LineupGridView g;
  for (int r = 1; r <= 5; ++r) g.cells[At(r)][0] = kCourtPositionNames[r - 1];
  for (int c = 1; c <= 7; ++c) g.cells[0][At(c)] = kLineupNames[c - 1];
  const RosterBlock& block = s_.Rosters[At(side_)];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber != team_) continue;
    for (int k = 1; k <= 7; ++k) {
      // The stored value is the position played in lineup k: 3 in the second lineup puts the name
      // in row 3, column 2. A player thus has at most one position in each lineup.
      const int pos = p.SpecialLineups[At(k - 1)];
      if (pos >= 1 && pos <= 5) g.cells[At(pos)][At(k)] = DepthPrefix(block, slot) + p.ShortName;
    }
  }
  return g;
}

RotationGridView RosterSession::RotationGrid() const {
  RotationGridView g;
  const char* headers[] = {" M", "  PG", "   G", "   F", "  PF", "   C"};
  for (int c = 0; c < 6; ++c) g.cells[0][At(c)] = headers[c];
  for (int m = 1; m <= 20; ++m) g.cells[At(m)][0] = CStr(m);
  const int q = std::max(1, period_);
  const RosterBlock& block = s_.Rosters[At(side_)];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber != team_) continue;
    for (int m = 1; m <= 20; ++m) {
      // Indexed by minute, then period; the value is the court position, with 0 for none.
      const int pos = p.RotationGrid[At(m - 1)][At(q - 1)];
      if (pos >= 1 && pos <= 5)
        g.cells[At(m)][At(pos)] = (block.InactivePlayerFlags[At(slot)] != 0 ? "NA-" : "") + RTrim(p.ShortName);
    }
  }
  const RulesRecord& rules = s_.league.RulesRecord;
  const int length = q == 5 ? rules.OvertimeMinutes : rules.MinutesPerPeriod;
  // A game of two halves has no periods 3 and 4, so their whole grid is struck out.
  const bool halves = rules.PeriodsPerGame == 2 && (q == 3 || q == 4);
  // With 12-minute periods, rows 13 to 20 become hyphens. This covers any names there in the view
  // only; the stored entries stay.
  for (int m = 1; m <= 20; ++m)
    if (m > length || halves)
      for (int c = 1; c <= 5; ++c) g.cells[At(m)][At(c)] = kHyphens;
  return g;
}

RosterMenus RosterSession::Menus() const {
  RosterMenus m;
  const bool game = inGame();
  m.teamList = !game && !fromGameScreen_;
  // In a game the Player menu stays usable for "Active/Inactive" alone.
  m.playerMenu = true;
  m.playerEdits = !game;
  // In a game this is open before the clock first runs and again from period 2, but closed for the
  // rest of period 1.
  m.activeInactive = !game || ClockNotStarted(s_) || s_.game.Period >= 2;
  m.dailyLineups = !game;
  // Stays available while a game is being set up and closes once it has started.
  m.playerUsage = !(game && s_.game.GameStarted);
  m.computerRotation = !game;  // the window builds it (league/RotationGrid.h)
  if (team_ >= 0 && team_ < static_cast<int>(s_.league.GamePlans.size()))
    m.computerGmChecked = s_.league.GamePlans[At(team_)].ComputerGm == 1;
  return m;
}

std::vector<std::pair<int, std::string>> RosterSession::TeamList() const {
  std::vector<std::pair<int, std::string>> teams;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& rec = s_.league.TeamTable[At(t)];
    if (Trim(rec.City).empty() || rec.InLeague != 1) continue;
    teams.emplace_back(t, Trim(rec.City));
  }
  // The stable sort leaves teams of the same city in number order.
  std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return teams;
}

// ---- tab strip, check boxes, grid ----

RosterRedraw RosterSession::SelectTab(int tab) {
  if (tab < 0 || tab >= kRosterTabs) return {};
  tab_ = tab;
  s_.settings.SettingsRecord.RosterTab = static_cast<std::uint8_t>(tab);
  // Redrawing before saving lets a sort choice repaired by Redraw go into the same write.
  Redraw();
  SaveSettings();
  return {true, false, false};
}

RosterRedraw RosterSession::SetShowAllPlayers(bool on) {
  s_.settings.SettingsRecord.RosterShowAllPlayers = on ? 1 : 0;
  SaveSettings();
  Redraw();
  return {true, false, false};
}

RosterRedraw RosterSession::SetShowPhotos(bool on) {
  s_.settings.SettingsRecord.RosterShowPhotos = on ? 1 : 0;
  SaveSettings();
  Redraw();
  return {true, false, false};
}

void RosterSession::ClickRow(int row) {
  // The slot is kept, not the row number, because rows move when sorted. A click outside the rows
  // leaves the earlier choice in place.
  if (row >= 0 && row < static_cast<int>(view_.rows.size())) selected_ = view_.rows[At(row)].slot;
}

RosterRedraw RosterSession::ClickHeader(int k) {
  selected_ = 0;
  if (view_.rows.size() <= 1 || k < 0 || k >= static_cast<int>(view_.columns.size())) return {};
  // Captions carry leading blanks for alignment, as in "   Ht", so they are trimmed before
  // comparing.
  const std::string caption = Trim(view_.columns[At(k)].caption);
  const bool keyed = IsKeyedCaption(caption);
  const RosterBlock& block = s_.Rosters[At(side_)];
  const bool contract = s_.league.RulesRecord.SalaryDisplay == 1;
  // Keys are taken from the records, since the cells may already hold finished texts. A height of
  // 6-8 becomes 80, and November 5 becomes 1105, above October 28 at 1028. An unknown height or no
  // injury gives an empty key.
  if (keyed) {
    for (RosterRow& row : view_.rows) {
      const PlayerRecord& p = block[row.slot];
      std::string key;
      if (caption == "Ht") {
        const int inches = p.HeightFeet * 12 + p.HeightInches;
        if (inches != 0) key = CStr(inches);
      } else if (caption == "Salary") {
        key = CStr(contract ? p.ContractSalary : p.Salary);
      } else if (caption == "Start") {
        key = CStr(p.AvailableStartMonth * 100 + p.AvailableStartDay);
      } else if (caption == "End") {
        key = CStr(p.AvailableEndMonth * 100 + p.AvailableEndDay);
      } else if (p.InjuryReturnMonth != 0) {
        key = CStr(p.InjuryReturnMonth * 100 + p.InjuryReturnDay);
      }
      row.cells[At(k)].key = key;
      row.cells[At(k)].keyed = true;
    }
  }
  SettingsRecord& setup = s_.settings.SettingsRecord;
  auto& column = setup.RosterSortColumn[At(tab_)];
  auto& order = setup.RosterSortOrder[At(tab_)];
  // The same column again swaps orders 1 and 2; another column starts at 1. Both names are
  // references into the settings, so the SaveSettings below stores the choice.
  if (column == k) {
    if (order == 1) order = 2;
    else if (order == 2) order = 1;
  } else {
    column = static_cast<std::uint8_t>(k);
    order = 1;
  }
  const std::size_t col = At(k);
  SortByCell(view_.rows,
             [col, keyed](const RosterRow& r) -> const std::string& {
               return keyed ? r.cells[col].key : r.cells[col].text;
             },
             order == 2);
  view_.sort = {k, order, false};
  selected_ = 0;
  // The slot list by row must follow the new order, or a row number would lead to another player.
  for (std::size_t r = 0; r < view_.rows.size(); ++r) {
    if (r < view_.RosterRowSlots.size()) view_.RosterRowSlots[r] = view_.rows[r].slot;
  }
  SaveSettings();
  // The texts of this sort: full month names and the salary with three digits always shown.
  if (keyed) {
    for (RosterRow& row : view_.rows) {
      const PlayerRecord& p = block[row.slot];
      std::string text;
      if (caption == "Ht") {
        if (p.HeightFeet != 0) text = CStr(p.HeightFeet) + "-" + CStr(p.HeightInches);
      } else if (caption == "Salary") {
        // Salaries are stored in thousands: 1500 shows as "1,500,000".
        text = Format(static_cast<double>(contract ? p.ContractSalary : p.Salary) * 1000.0, "###,###,000");
      } else if (caption == "Start") {
        text = FullMonthDay(p.AvailableStartMonth, p.AvailableStartDay);
      } else if (caption == "End") {
        text = FullMonthDay(p.AvailableEndMonth, p.AvailableEndDay);
      } else if (p.InjuryReturnMonth != 0) {
        text = FullMonthDay(p.InjuryReturnMonth, p.InjuryReturnDay) + (p.InjuryReturnUncertain == 1 ? "?" : "");
      }
      row.cells[At(k)].text = text;
    }
  }
  return {true, false, false};
}

// ---- depth chart and lineups ----

RosterRedraw RosterSession::ClickDepth(int r, int c) {
  if (r < 1 || r > 5 || c < 1 || c > 6) return {};
  // Mirrors DepthGrid: column 6 is depth 1. Every slot holding that depth at this position is
  // cleared, so duplicates go as well.
  const int depth = 7 - c;
  RosterBlock& block = s_.Rosters[At(side_)];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    if (block[slot].DepthChart[At(r - 1)] == depth) block[slot].DepthChart[At(r - 1)] = 0;
  return {false, true, false};
}

RosterRedraw RosterSession::DoubleClickDepth(int r, int c) {
  if (r < 1 || r > 5 || c < 1 || c > 6) return {};
  // Emptying the cell first keeps two players from sharing one depth. Without a highlighted player
  // the call ends there, with the cell empty. A highlighted player already at another depth of
  // this position moves, as the record holds one depth for each position.
  ClickDepth(r, c);
  if (selected_ >= RosterBlock::kFirstSlot && selected_ <= RosterBlock::kLastSlot)
    s_.Rosters[At(side_)][selected_].DepthChart[At(r - 1)] = static_cast<std::uint8_t>(7 - c);
  return {false, true, false};
}

RosterRedraw RosterSession::ClickLineup(int r, int c) {
  if (r < 1 || r > 5 || c < 1 || c > 7) return {};
  RosterBlock& block = s_.Rosters[At(side_)];
  // The column selects the lineup and r is the position stored in it, so clearing takes the player
  // out of that lineup alone.
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    if (block[slot].SpecialLineups[At(c - 1)] == r) block[slot].SpecialLineups[At(c - 1)] = 0;
  return {false, true, false};
}

RosterRedraw RosterSession::DoubleClickLineup(int r, int c) {
  if (r < 1 || r > 5 || c < 1 || c > 7) return {};
  if (selected_ < RosterBlock::kFirstSlot || selected_ > RosterBlock::kLastSlot) {
    prompt_.Tell("Please highlight a player to enter!", "Please highlight a player to enter!", MessageKind::Warning);
    return {};
  }
  // This replaces whatever position the player had in the same lineup, so entering him at 4 takes
  // him away from 2.
  s_.Rosters[At(side_)][selected_].SpecialLineups[At(c - 1)] = static_cast<std::uint8_t>(r);
  return {false, true, false};
}

RosterRedraw RosterSession::ComputerDepth() {
  SetComputerDepthChart(s_, side_, team_);
  return {false, true, false};
}

RosterRedraw RosterSession::ClearDepth() {
  ClearDepthChart(s_, side_);
  return {false, true, false};
}

RosterRedraw RosterSession::ClearLineups() {
  ClearSpecialtyLineups(s_, side_);
  return {false, true, false};
}

RosterRedraw RosterSession::ComputerLineups() {
  SetComputerSpecialtyLineups(s_, side_, team_);
  return {false, true, false};
}

// ---- rotation grid ----

RosterRedraw RosterSession::SelectRotationPeriod(int period) {
  if (period < 1 || period > 5) return {};
  // Only the period on show changes; the rotations themselves are untouched.
  period_ = period;
  return {false, false, true};
}

void RosterSession::SetMinuteCycle(int minutes) { cycle_ = std::clamp(minutes, 1, 12); }

RosterRedraw RosterSession::PressRotation(int r, int c, RotationButton button) {
  if (r < 1 || r > 20 || c < 1 || c > 5) return {};
  const RulesRecord& rules = s_.league.RulesRecord;
  const int q = std::max(1, period_);
  RosterBlock& block = s_.Rosters[At(side_)];
  auto entry = [&](int slot, int minute) -> std::uint8_t& {
    return block[slot].RotationGrid[At(minute - 1)][At(q - 1)];
  };
  const int first = r;
  // A press at minute 10 with a cycle of 6 would reach 15 and is cut to 12 in a 12-minute period,
  // or to the overtime length in period 5. A press beyond the period's end leaves last below
  // first, and the loop enters nothing.
  int last = r + (cycle_ - 1);
  if (last > rules.MinutesPerPeriod) last = rules.MinutesPerPeriod;
  if (q == 5 && last > rules.OvertimeMinutes) last = rules.OvertimeMinutes;

  // The right button clears just the pressed minute, whatever the cycle, and needs no highlighted
  // player.
  if (button == RotationButton::Right) {
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
      if (entry(slot, r) == c) entry(slot, r) = 0;
    return {false, false, true};
  }
  if (button != RotationButton::Left || selected_ < RosterBlock::kFirstSlot || selected_ > RosterBlock::kLastSlot)
    return {};
  const PlayerRecord& p = block[selected_];
  // Asked before anything is written, so a No leaves the grid as it was.
  if (c != p.PrimaryPosition && c != p.SecondaryPosition && c != p.SpotPosition) {
    const std::string question = "Play " + Trim(p.ShortName) + " out of position?";
    if (!prompt_.Ask(question, question, false)) return {};
  }
  for (int minute = first; minute <= last; ++minute) {
    // The position is vacated first so that one player holds it in each minute. The entry that
    // follows also takes the selected player off any other position in that minute, because a
    // record stores one position per minute.
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
      if (entry(slot, minute) == c) entry(slot, minute) = 0;
    entry(selected_, minute) = static_cast<std::uint8_t>(c);
  }
  RosterRedraw redraw{false, false, true};
  redraw |= StatusRefresh();
  if (inGame()) prompt_.Tell("Rotation changes made during a game are not saved.", "", MessageKind::Warning);
  return redraw;
}

RosterRedraw RosterSession::RotationOption(int option, int currentColumn) {
  const int q = std::max(1, period_);
  RosterBlock& block = s_.Rosters[At(side_)];
  // Hands f the period values of one minute for one player, so each option only has to say what
  // happens to a single such array.
  auto forEachEntry = [&](auto&& f) {
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
      for (auto& minute : block[slot].RotationGrid) f(minute);
  };
  RosterRedraw redraw{false, false, true};
  if (option == 0) {
    if (!prompt_.Ask("Clear Rotation Grid?", "Clear Rotation Grid?", false)) return {};
    ClearRotations(s_, side_, team_);
    redraw.depth = true;
  } else if (option >= 1 && option <= 5) {
    // Copies period `option` into the period on show: with period 2 shown, option 1 sets minute[1]
    // from minute[0]. Choosing the shown period itself changes nothing.
    forEachEntry([&](auto& minute) { minute[At(q - 1)] = minute[At(option - 1)]; });
  } else if (option == 6) {
    if (currentColumn < 1 || currentColumn > 5) {
      prompt_.Tell("You must highlight a specific position!", "", MessageKind::Warning);
      return {};
    }
    forEachEntry([&](auto& minute) {
      // Removes one position from the period on show and leaves other positions and periods alone.
      if (minute[At(q - 1)] == currentColumn) minute[At(q - 1)] = 0;
    });
  } else if (option == 7) {
    forEachEntry([&](auto& minute) { minute[At(q - 1)] = 0; });
  } else {
    return {};
  }
  redraw |= StatusRefresh();
  return redraw;
}

// ---- OK, active players, general manager, team change, closing ----

bool RosterSession::Ok() {
  const RulesRecord& rules = s_.league.RulesRecord;
  // A total limit of 30 or more does not start the check by itself. Once an active limit does, any
  // total limit other than 0 is compared too.
  const bool limits = rules.ActiveRosterLimit != 0 || (rules.MaxRosterLimit >= 1 && rules.MaxRosterLimit <= 29);
  if (s_.game.GameMode != "E" && inGame() && limits) {
    const TeamPayroll counts = CalculateTeamPayroll(s_, side_);
    const int total = rules.MaxRosterLimit, active = rules.ActiveRosterLimit;
    const bool overTotal = total != 0 && counts.RosterCount > total;
    const bool overActive = active != 0 && counts.ActiveCount > active;
    // Being over a limit raises the question only before the game clock has run; afterwards OK
    // goes through. With 16 players and a limit of 15 the text says 1 over.
    if ((overTotal || overActive) && ClockNotStarted(s_)) {
      const std::string city = Trim(s_.league.TeamTable[At(s_.SideTeams[At(side_)])].City);
      std::string text;
      if (overTotal) text = city + " is " + CStr(counts.RosterCount - total) + " over the TOTAL roster limit!";
      if (overActive) {
        if (!text.empty()) text += "\n\n";
        text += city + " is " + CStr(counts.ActiveCount - active) + " over the ACTIVE roster limit!";
      }
      text += "\n\nContinue?";
      if (!prompt_.Ask(Trim(text), "Continue?", true)) return false;
    }
  }
  s_.settings.SettingsRecord.RosterTab = static_cast<std::uint8_t>(tab_);
  // The settings go first, so the tab is remembered even when the team cannot be saved and false
  // is returned.
  SaveSettings();
  s_.SideTeams[At(side_)] = team_;
  if (SavesTeam() && !SaveTeamNow()) return false;
  // An internet client's coach plays with the host's engine: it hears of the new plan.
  if (s_.app.InternetClient && s_.game.GameSessionOpen && s_.app.SendRotation) s_.app.SendRotation(s_);
  return true;
}

RosterRedraw RosterSession::ToggleActive() {
  if (selected_ == 0) {
    prompt_.Tell("You must highlight a player!", "", MessageKind::Warning);
    return {};
  }
  RosterBlock& block = s_.Rosters[At(side_)];
  PlayerRecord& p = block[selected_];
  // The flag in the block and the status in the record are changed together, because the depth
  // prefix reads both. A status other than 99 leads to inactive, so only the mark set here is
  // undone here.
  if (p.InactiveStatus == 99) {
    block.InactivePlayerFlags[At(selected_)] = 0;
    p.InactiveStatus = 0;
  } else {
    block.InactivePlayerFlags[At(selected_)] = 1;
    p.InactiveStatus = 99;
    // A player made inactive must also leave the court. Only sides 1 and 2 take part in a game,
    // and 0 marks an empty place in a lineup.
    if (inGame() && (side_ == 1 || side_ == 2))
      for (auto& onCourt : s_.game.Side(side_).OnCourtLineups)
        if (onCourt == selected_) onCourt = 0;
  }
  Redraw();
  selected_ = 0;
  return RosterRedraw::All();
}

RosterRedraw RosterSession::ToggleComputerGm() {
  if (team_ < 1 || team_ >= static_cast<int>(s_.league.GamePlans.size())) return {};
  auto& gm = s_.league.GamePlans[At(team_)].ComputerGm;
  // Changed in memory only; no redraw is asked for, as the check mark comes from Menus.
  gm = gm == 1 ? 0 : 1;
  return {};
}

RosterRedraw RosterSession::ChangeTeam(int team) {
  if (inGame() || fromGameScreen_ || team < 1 || team > kLeagueTeamSlots) return {};
  // The old team must be saved while side_ and team_ still name it, because LoadTeam below refills
  // block 1. If that fails, the old team stays on show with its changes.
  if (!SaveTeamNow()) return {};
  team_ = team;
  side_ = 1;
  s_.SideTeams[1] = team;
  LoadTeam(s_, 1, team);
  // The slot belonged to the previous team and would point to someone else in the new one.
  selected_ = 0;
  Redraw();
  return RosterRedraw::All();
}

bool RosterSession::Save() {
  s_.SideTeams[At(side_)] = team_;
  // Where the team is not to be saved, this reports success without writing.
  return !SavesTeam() || SaveTeamNow();
}

bool RosterSession::Close() {
  s_.SideTeams[At(side_)] = team_;
  // True means the window may close, which covers both a finished save and the case where none is
  // due. Answering Yes below gives up the unsaved changes.
  if (!SavesTeam() || SaveTeamNow()) return true;
  // A file that stays unwritable must not keep the window open for good.
  return prompt_.Ask("Close the roster window without saving the team?", "Roster", false);
}

}  // namespace zo
