/*
 * Edits one team's coaching record directly in the session's GamePlans table and rebuilds the
 * grid, captions and messages shown for it. Three members steer everything: team_ (0 means no
 * team), planIndex_ (0 is the general plan, 1..10 the plans against an opponent) and
 * opponentBlock_, the roster block the grid reads. Open sets the team and plan, Activate picks the
 * block, and ClickPlan loads the plan's opponent into that block before drawing, so the grid
 * depends on that order. WriteGamePlanRecord later commits the record, while Export writes a
 * separate coach file.
 */
#include "teams/GamePlanModel.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "data/CommitCaches.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/ComputerGamePlan.h"
#include "rosters/TeamLoad.h"
#include "session/Session.h"
#include "teams/CoachFile.h"
#include "teams/RosterPictures.h"

namespace zo {

namespace {

namespace fs = std::filesystem;

// Slots count from 1 and the plan's arrays from 0, so slot 30 is entry 29. The slot must be at
// least 1, since 0 would wrap to a huge index.
constexpr std::size_t At(int slot) { return static_cast<std::size_t>(slot - 1); }

// Both tables are checked because callers index TeamTable and GamePlans by the bare team number
// after this one test.
bool IsTeam(const Session& s, int team) {
  return team >= 1 && team <= kLeagueTeamSlots && static_cast<std::size_t>(team) < s.league.TeamTable.size() &&
         static_cast<std::size_t>(team) < s.league.GamePlans.size();
}

std::string CityOf(const Session& s, int team) {
  if (team < 1 || static_cast<std::size_t>(team) >= s.league.TeamTable.size()) return {};
  return s.league.TeamTable[static_cast<std::size_t>(team)].City;
}

// A slot's seven settings in one plan.
struct SlotSettings {
  std::uint8_t* coverage[3];  // inside, outside, three
  std::uint8_t* doubles[3];
  std::uint8_t* usage;
};
SlotSettings SettingsOf(GamePlanRecord& plan, int slot, int p) {
  const auto s = At(slot);
  const auto i = static_cast<std::size_t>(p);
  return {{&plan.CoverageInside[s][i], &plan.CoverageOutside[s][i], &plan.CoverageThree[s][i]},
          {&plan.DoubleTeamInside[s][i], &plan.DoubleTeamOutside[s][i], &plan.DoubleTeamThree[s][i]},
          &plan.UsageLevels[s][i]};
}

// Normal coverage, no double-teams, and the given usage for slots 1..30 of plan p.
void ResetPlayerSettings(GamePlanRecord& plan, int p, int usage) {
  for (int slot = 1; slot <= GamePlanRecord::kRosterSlots; ++slot) {
    SlotSettings x = SettingsOf(plan, slot, p);
    for (int k = 0; k < 3; ++k) {
      *x.coverage[k] = 3;
      *x.doubles[k] = 0;
    }
    *x.usage = static_cast<std::uint8_t>(usage);
  }
}

// The coach photo and the logo: the kind rule, at least 6 characters, a file present.
GamePlanPicture Judge(const std::string& folder, const std::string& field) {
  GamePlanPicture p;
  const std::string name = Trim(field);
  // Each refusal returns the default picture, with shown false and no file name, so the window
  // needs to test only `shown`.
  if (!IsTeamPictureName(name) || Len(name) < 6 || folder.empty() || IsMetafileName(name)) return p;
  const fs::path file = SafePathInFolder(folder, name);
  if (file.empty()) return p;
  // With the error code overload, a file that cannot be examined counts as not shown instead of
  // throwing.
  std::error_code ec;
  p.shown = fs::is_regular_file(file, ec);
  if (p.shown) p.file = file.string();
  return p;
}

int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

}  // namespace

std::array<int, kGamePlanGridColumns> GamePlanColumnWidths(int gridWidth) {
  std::array<int, kGamePlanGridColumns> w{};
  w[0] = 300;
  w[1] = 1200;
  // The 1600 is the 300 and 1200 of the first two columns plus the 100 added to the last one. The
  // rest is shared by twelve columns at slightly under a twelfth each: a grid 11600 wide leaves
  // 10000, about 833 a column.
  const int each = static_cast<int>(CInt((gridWidth - 1600) * 0.0833));
  for (int c = 2; c <= 13; ++c) w[static_cast<std::size_t>(c)] = each;
  w[13] += 100;
  return w;
}

// ---- the computer's plan ----

void ComputerGamePlan(Session& session, int side, int team, int planIndex, int opponentBlock, int defaultUsage) {
  if (!IsTeam(session, team)) return;
  // This comes first because the tests below read the slider levels it sets. The general plan, or
  // a plan without an opponent, gets these levels and nothing more.
  SetComputerGamePlan(session, side, team, true);
  if (planIndex < 1 || planIndex >= GamePlanRecord::kPlans) return;
  GamePlanRecord& plan = session.league.GamePlans[static_cast<std::size_t>(team)];
  // OpponentTeams has no entry for the general plan, so plan 1 uses entry 0, whereas
  // StrategySliders is indexed by the plan number itself.
  if (plan.OpponentTeams[static_cast<std::size_t>(planIndex - 1)] == 0) return;
  if (opponentBlock < 0 || opponentBlock >= static_cast<int>(session.Rosters.size())) return;
  const RosterBlock& block = session.Rosters[static_cast<std::size_t>(opponentBlock)];
  const auto level = [&](int k) { return static_cast<int>(plan.StrategySliders[static_cast<std::size_t>(k)][static_cast<std::size_t>(planIndex)]); };
  const int doubleLevel = level(GamePlanRecord::kDoubleLevel);
  const int tightLevel = level(GamePlanRecord::kTightCoverageLevel);
  const int denyLevel = level(GamePlanRecord::kDenyCoverageLevel);
  const int looseLevel = level(GamePlanRecord::kLooseCoverageLevel);
  const int offLevel = level(GamePlanRecord::kOffCoverageLevel);
  RandomSource& rng = session.rng();

  // Every slot is processed, whichever team its player belongs to, and starts again from normal
  // coverage and no double-team, so settings made by hand in this plan are lost.
  for (int slot = 1; slot <= GamePlanRecord::kRosterSlots; ++slot) {
    const PlayerRecord& p = block[slot];
    const int rating[3] = {p.InsideRating, p.OutsideRating, p.ThreeRating};
    SlotSettings x = SettingsOf(plan, slot, planIndex);
    for (int k = 0; k < 3; ++k) {
      *x.coverage[k] = 3;
      *x.doubles[k] = 0;
    }
    *x.usage = static_cast<std::uint8_t>(Clamp(defaultUsage, 0, 3));

    for (int k = 0; k < 3; ++k) {
      // Both numbers are drawn before the test, here and in the loops below, so a failed test uses
      // up as many draws as a passed one. Moving a draw into the condition would shift the random
      // sequence for everything after it.
      const int a = rng.RandomNumber(10);
      const int b = rng.RandomNumber(5);
      if (doubleLevel >= a && rating[k] >= 4 + b) *x.doubles[k] = 1;
    }

    // Tight and deny: the order decides which wins when both pass.
    const int xOrder = rng.RandomNumber(2);
    for (int t = 0; t < 6; ++t) {
      // With xOrder 1 the tight tests are t 0..2 and the deny tests t 3..5; otherwise it is the
      // reverse. A later pass overwrites an earlier one, so with xOrder 1 deny wins. For example,
      // t = 4 is then the deny test for k = 1, the outside rating.
      const bool tight = (t < 3) == (xOrder == 1);
      const int k = t % 3;
      const int a = rng.RandomNumber(10);
      const int b = rng.RandomNumber(5);
      if ((tight ? tightLevel : denyLevel) >= a && rating[k] >= 4 + b) *x.coverage[k] = tight ? 4 : 5;
    }

    // Off and loose, in the same way.
    const int yOrder = rng.RandomNumber(2);
    // These tests run after tight and deny and write the same coverage bytes, so where both kinds
    // pass for one rating, off or loose is what remains.
    for (int t = 0; t < 6; ++t) {
      const bool loose = (t < 3) == (yOrder == 1);
      const int k = t % 3;
      const int a = rng.RandomNumber(10);
      const int b = rng.RandomNumber(3);
      // Here a low rating passes, the opposite of the tests above. With yOrder 1 loose is tried
      // first, so off replaces it when both pass.
      if ((loose ? looseLevel : offLevel) >= a && rating[k] < 2 + b) *x.coverage[k] = loose ? 2 : 1;
    }

    // Up to three chances to raise the usage by one step, never above 3. A slot that starts at 3
    // cannot rise, but its six draws are still made.
    for (int u = 0; u < 3; ++u) {
      const int z = rng.RandomNumber(2);
      const int c = rng.RandomNumber(50);
      if (z == 1 && p.OffenseRating > 50 + c && *x.usage < 3) *x.usage = static_cast<std::uint8_t>(*x.usage + 1);
    }
  }
}

void WriteGamePlanRecord(Session& session, int team) {
  if (!IsTeam(session, team)) return;
  League& league = session.league;
  LeagueCommit commit(league.LeagueFolder, WithCaches({}, league.Commits.get()));
  // The team number is also the record number in the file, so only this team's record is written.
  commit.WriteRecord(kGamePlanFile, GamePlanRecord::kFileLength, team, league.GamePlans[static_cast<std::size_t>(team)]);
  commit.Commit();
}

// ---- the model ----

GamePlanModel::GamePlanModel(Session& session) : s_(session) {}

// No check is made here: team_ is either 0 or a number that IsTeam accepted in Open, and callers
// must rule out 0 before using the record.
GamePlanRecord& GamePlanModel::Plan() { return s_.league.GamePlans[static_cast<std::size_t>(team_)]; }
const GamePlanRecord& GamePlanModel::Plan() const { return s_.league.GamePlans[static_cast<std::size_t>(team_)]; }

void GamePlanModel::Open(int team, int side) {
  // A number that fails the test becomes 0, which the other methods treat as no team: edits do
  // nothing and captions are empty.
  team_ = IsTeam(s_, team) ? team : 0;
  side_ = side;
  planIndex_ = 0;
  Activate();
}

void GamePlanModel::Activate() {
  grid_ = {};
  sessionOpen_ = s_.game.GameSessionOpen;
  // While a game session is open the opponent is looked for in the block of the other side;
  // otherwise block 2 is used. planIndex_ is left alone, so activating again shows the same plan.
  opponentBlock_ = sessionOpen_ ? OtherSide(side_) : 2;
  DisplayGamePlan();
}

void GamePlanModel::DisplayGamePlan() {
  if (team_ == 0) {
    planOpponent_ = 0;
    grid_ = {};
    return;
  }
  // The font first, so the label shows it; the pictures are judged when asked for.
  if (fontCheck_) SetTeamFont(s_.league, team_, fontCheck_);
  GamePlanRecord& plan = Plan();
  // The pace belongs to the whole record, not to one plan. A stored value above 4 is shown as 2
  // (Average), and the record keeps its own value until Save. Since this runs on each display, a
  // pace chosen but not saved gives way to the stored one.
  shownPace_ = plan.OverallPace <= 4 ? plan.OverallPace : 2;
  // A slider holds 0..4: a level outside that is stored as the slider shows it.
  for (const GamePlanSlider& sl : kGamePlanSliders) SetSlider(sl.level, Slider(sl.level));
  planOpponent_ = planIndex_ >= 1 ? plan.OpponentTeams[static_cast<std::size_t>(planIndex_ - 1)] : 0;
  Redraw();
}

void GamePlanModel::Redraw() {
  // Without an opponent there are no players to list, so the grid is left empty and disabled. This
  // covers the general plan as well as a numbered plan with no team.
  if (planOpponent_ == 0) {
    grid_ = {};
    return;
  }
  DisplayGrid();
}

void GamePlanModel::DisplayGrid() {
  grid_ = {};
  GamePlanRecord& plan = Plan();
  const RosterBlock& block = s_.Rosters[static_cast<std::size_t>(opponentBlock_)];
  for (int slot = 1; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    // The block can hold players of other teams, and those slots are skipped. Row numbers
    // therefore differ from slot numbers, which is why each row keeps its slot for ClickGrid.
    if (p.TeamNumber != planOpponent_) continue;
    GamePlanGridRow row;
    row.slot = slot;
    SlotSettings x = SettingsOf(plan, slot, planIndex_);
    row.cells[1] = RTrim(p.ShortName);
    // Brings the offense rating to a scale that ends at 10, rounding halves up: 84 gives 8.9 and
    // shows 8, 85 gives 9.0 and shows 9, and 97 gives 10.2 and shows 10.
    row.cells[2] = std::to_string(std::min<long long>(Int(p.OffenseRating / 10.0 + 0.5), 10));
    row.cells[3] = std::to_string(p.InsideRating);
    row.cells[4] = std::to_string(p.OutsideRating);
    row.cells[5] = std::to_string(p.DriveRating);
    row.cells[6] = std::to_string(p.ThreeRating);
    for (int k = 0; k < 3; ++k) {
      const int v = *x.coverage[k];
      // A coverage code above 6 has no name and shows blank, but the stored byte is not changed by
      // drawing.
      row.cells[static_cast<std::size_t>(7 + k)] = v <= 6 ? kPlanCoverageNames[v] : "";
      row.cells[static_cast<std::size_t>(10 + k)] = *x.doubles[k] == 1 ? "Yes" : "";
    }
    // Unlike the coverage, a usage outside 0..3 is corrected in the record itself, because the
    // next line uses it as an index without a test.
    if (*x.usage > 3) *x.usage = 0;
    row.cells[13] = kCoverageUsageNames[*x.usage];
    grid_.rows.push_back(std::move(row));
  }
  grid_.enabled = true;
}

std::string GamePlanModel::TeamCaption() const { return Trim(CityOf(s_, team_)); }
// With no team the caption colours fall back to black text (0) on white (0xFFFFFF).
int GamePlanModel::TeamTextColor() const {
  return team_ ? s_.league.TeamTable[static_cast<std::size_t>(team_)].AwayBackColor : 0;
}
int GamePlanModel::TeamBackColor() const {
  return team_ ? s_.league.TeamTable[static_cast<std::size_t>(team_)].AwayForeColor : 0xFFFFFF;
}
std::string GamePlanModel::FontName() const { return team_ ? Trim(Plan().FontName) : std::string(); }

GamePlanPicture GamePlanModel::CoachPicture() const {
  if (team_ == 0) return {};
  return Judge(s_.settings.PhotoFolder, Plan().CoachPhotoFile);
}
GamePlanPicture GamePlanModel::LogoPicture() const {
  if (team_ == 0) return {};
  return Judge(s_.settings.TeamLogosFolder, s_.league.TeamTable[static_cast<std::size_t>(team_)].LogoFile);
}

std::vector<std::string> GamePlanModel::PlanList() const {
  std::vector<std::string> out{" General Game Plan"};
  for (int k = 1; k <= 10; ++k) {
    const int opponent = team_ ? Plan().OpponentTeams[static_cast<std::size_t>(k - 1)] : 0;
    // Right keeps the last three characters, so " #1" stays as it is and " #10" becomes "#10",
    // which lines the entries up. An entry's position in the list equals its plan number.
    out.push_back(Right(" #" + std::to_string(k), 3) + " vs " + (opponent > 0 ? Trim(CityOf(s_, opponent)) : ""));
  }
  return out;
}

std::string GamePlanModel::FrameCaption() const {
  if (planOpponent_ == 0) return "Game Plan vs All Opponents";
  return "Game Plan vs " + Trim(CityOf(s_, planOpponent_));
}

int GamePlanModel::Slider(int level) const {
  // An unknown level or a missing team reads as 0, and SetSlider ignores the same cases, so
  // neither can index outside the slider table.
  if (team_ == 0 || level < 0 || level >= GamePlanRecord::kSliders) return 0;
  return Clamp(Plan().StrategySliders[static_cast<std::size_t>(level)][static_cast<std::size_t>(planIndex_)], 0,
               kGamePlanMaxLevel);
}

void GamePlanModel::SetSlider(int level, int value) {
  if (team_ == 0 || level < 0 || level >= GamePlanRecord::kSliders) return;
  Plan().StrategySliders[static_cast<std::size_t>(level)][static_cast<std::size_t>(planIndex_)] =
      static_cast<std::uint8_t>(Clamp(value, 0, kGamePlanMaxLevel));
}

// Only a stored 1 counts as on; any other value reads as off.
bool GamePlanModel::Matchups() const { return team_ && Plan().ComputerMatchups == 1; }
void GamePlanModel::SetMatchups(bool on) {
  if (team_) Plan().ComputerMatchups = on ? 1 : 0;
}

void GamePlanModel::Save(bool matchups) {
  if (team_ == 0) return;
  // The pace is clamped because SetShownPace accepts any index. Only the record in memory changes
  // here.
  Plan().OverallPace = static_cast<std::uint8_t>(Clamp(shownPace_, 0, 4));
  Plan().ComputerMatchups = matchups ? 1 : 0;
}

bool GamePlanModel::ClickGrid(int row, int column) {
  // Clicks left of column 5 are refused. Columns 5 and 6 are accepted and cause a redraw, but no
  // setting belongs to them.
  if (team_ == 0 || row < 1 || row > static_cast<int>(grid_.rows.size()) || column < 5) return false;
  // The row comes from the last drawn grid, so the stored slot, not the row number, leads to the
  // player's settings.
  const int slot = grid_.rows[static_cast<std::size_t>(row - 1)].slot;
  SlotSettings x = SettingsOf(Plan(), slot, planIndex_);
  if (column >= 7 && column <= 9) {
    std::uint8_t& v = *x.coverage[column - 7];
    // A code outside the names (a damaged record) steps as from 0.
    const int from = v <= 6 ? v : 0;
    // Steps through 1..6 and back to 1: normal (3) goes to 4, and 6 goes to 1. A click never
    // produces 0.
    v = static_cast<std::uint8_t>(from + 1 > 6 ? 1 : from + 1);
  } else if (column >= 10 && column <= 12) {
    std::uint8_t& v = *x.doubles[column - 10];
    const int from = v <= 1 ? v : 0;
    // Switches between 0 and 1; any other stored value is treated as 0 and becomes 1.
    v = static_cast<std::uint8_t>(from + 1 > 1 ? 0 : from + 1);
  } else if (column == 13) {
    // The usage wraps from 3 to 0, so "100%" is followed by "25%". A value outside the range steps
    // as from 0 and becomes 1.
    const int from = *x.usage <= 3 ? *x.usage : 0;
    *x.usage = static_cast<std::uint8_t>(from + 1 >= 4 ? 0 : from + 1);
  }
  DisplayGrid();
  return true;
}

void GamePlanModel::ChooseDefaultUsage(int index) {
  if (index < 0 || index > 3) return;
  // The choice is kept even without a team, since ComputerPlan and ChooseOpponent use it later as
  // the starting usage.
  defaultUsage_ = index;
  if (team_ == 0) return;
  for (int slot = 1; slot <= GamePlanRecord::kRosterSlots; ++slot)
    *SettingsOf(Plan(), slot, planIndex_).usage = static_cast<std::uint8_t>(index);
  Redraw();
}

void GamePlanModel::ClearPlayerDefense() {
  if (team_ == 0) return;
  // The usage goes to 3 ("100%") whatever default usage is chosen.
  ResetPlayerSettings(Plan(), planIndex_, 3);
  Redraw();
}

void GamePlanModel::ComputerPlan() {
  if (team_ == 0) return;
  ComputerGamePlan(s_, side_, team_, planIndex_, opponentBlock_, defaultUsage_);
  // The full display is needed, not just Redraw, because the slider levels have changed along with
  // the player settings.
  DisplayGamePlan();
}

std::optional<GamePlanMessage> GamePlanModel::ClickPlan(int k) {
  if (team_ == 0 || k < 0 || k > 10) return std::nullopt;
  planIndex_ = k;
  planOpponent_ = k >= 1 ? Plan().OpponentTeams[static_cast<std::size_t>(k - 1)] : 0;
  std::optional<GamePlanMessage> problem;
  if (planOpponent_ > 0) {
    try {
      // The opponent must be in the block before DisplayGamePlan, which takes its rows from there.
      // A failed load does not undo the selection: the plan is still shown and the message
      // returned.
      LoadTeam(s_, opponentBlock_, planOpponent_);
    } catch (const std::exception& e) {
      problem = GamePlanMessage{e.what(), kGamePlanWindowCaption, MessageKind::Failure};
    }
  }
  DisplayGamePlan();
  return problem;
}

std::optional<GamePlanMessage> GamePlanModel::DoubleClickPlan(int k) {
  // An empty message, not nullopt, is returned here, because nullopt tells the caller to open the
  // chooser.
  if (team_ == 0 || k < 0 || k > 10) return GamePlanMessage{};
  planIndex_ = k;
  if (k == 0) return GamePlanMessage{kNoPlanTeamText, kNoPlanTeamText, MessageKind::Warning};
  return std::nullopt;
}

std::optional<GamePlanMessage> GamePlanModel::ChooserClosed() {
  // Activate settles which block to use before ClickPlan loads the newly chosen opponent into it.
  // ChooseOpponent leaves planOpponent_ alone, so this is where the new team is picked up.
  Activate();
  return ClickPlan(planIndex_);
}

std::string GamePlanModel::ChooserCaption() const {
  return std::string(kGamePlanChooserCaption) + " " + std::to_string(planIndex_);
}

std::vector<GamePlanChooserRow> GamePlanModel::ChooserRows() const {
  std::vector<int> teams;
  for (int j = 1; j <= kLeagueTeamSlots && static_cast<std::size_t>(j) < s_.league.TeamTable.size(); ++j)
    if (s_.league.TeamTable[static_cast<std::size_t>(j)].InLeague == 1) teams.push_back(j);
  // The cities as the file holds them: 20 characters, blank-padded, compared by character code.
  auto padded = [&](int team) {
    std::string c = CityOf(s_, team);
    if (c.size() < 20) c.append(20 - c.size(), ' ');
    return c;
  };
  const std::size_t n = teams.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i; j < n; ++j)
      if (padded(teams[i]) > padded(teams[j])) std::swap(teams[i], teams[j]);
  // Row 0 carries team 0, so choosing it clears the plan's opponent.
  std::vector<GamePlanChooserRow> rows{{0, kNoSpecificTeam}};
  for (int t : teams) rows.push_back({t, padded(t)});
  return rows;
}

std::optional<GamePlanMessage> GamePlanModel::ChooseOpponent(int row, bool& closes) {
  closes = false;
  if (team_ == 0 || planIndex_ < 1 || planIndex_ > 10) return std::nullopt;
  // The rows are built again here, so the row number matches the displayed list only while the
  // league's teams and cities stay the same.
  const std::vector<GamePlanChooserRow> rows = ChooserRows();
  if (row < 0 || row >= static_cast<int>(rows.size())) return std::nullopt;
  const int chosen = rows[static_cast<std::size_t>(row)].team;
  if (row > 0 && chosen == team_) return GamePlanMessage{kSameTeamText, kSameTeamText, MessageKind::Warning};
  Plan().OpponentTeams[static_cast<std::size_t>(planIndex_ - 1)] = static_cast<std::int16_t>(chosen);
  // The settings are stored by roster slot, so those made for the former opponent would otherwise
  // fall on the new team's players.
  ResetPlayerSettings(Plan(), planIndex_, defaultUsage_);
  closes = true;
  return std::nullopt;
}

GamePlanMessage GamePlanModel::Export() {
  if (team_ == 0) return {};
  GamePlanRecord& plan = Plan();
  // The team's own players are in block side_, not in the opponent's block, and this step must
  // come before the record is encoded below.
  BuildExportCoach(plan, s_.Rosters[static_cast<std::size_t>(side_)], team_);
  // The file is named after the city: a plain name inside the league folder.
  const std::string name = PlainFileName(RTrim(CityOf(s_, team_)));
  if (Trim(name).empty())
    return {"This team has no city to name its coach file after!", "Export Game Plan", MessageKind::Warning};
  const std::string file = name + std::string(kCoachFileExtension);
  try {
    // Thrown inside the try block so that a missing folder ends in the same failure message as a
    // write error.
    if (s_.league.LeagueFolder.empty()) throw FileError("No league folder is open.");
    // Record 1 is replaced in place: a longer file keeps what follows it.
    std::vector<std::uint8_t> bytes = EncodeRecord(plan);
    // Brings the encoded bytes to the fixed record length, filling with zeros, because the slot is
    // written with that size.
    bytes.resize(GamePlanRecord::kFileLength, 0);
    RecordFile coach(ResolveInFolder(s_.league.LeagueFolder, file), GamePlanRecord::kFileLength);
    coach.WriteSlot(1, bytes.data(), bytes.size());
  } catch (const std::exception& e) {
    return {std::string("The coach file could not be saved: ") + e.what(), "Export Game Plan", MessageKind::Failure};
  }
  return {"The file " + file + " has been saved in the folder " + s_.league.LeagueFolder, kExportCompleteTitle};
}

}  // namespace zo
