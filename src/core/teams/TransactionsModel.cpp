/*
 * Runs a picker over roster block 1: a team row gives a team, the team gives sorted player rows,
 * and a player row gives the block slot the edits act on. DisplayTeam is the hub: it saves the
 * team shown before another is read in, then rebuilds the rows and drops the selection. Commands
 * that open a child window come in halves: the Begin half notes the list positions, and the Finish
 * half puts them back, so it relies on its Begin having run. Row indexes and slot numbers are
 * different things here: playerIndex_ is a row, selected_ a slot.
 */
#include "teams/TransactionsModel.h"

#include <algorithm>

#include "data/League.h"
#include "data/NumText.h"
#include "session/Session.h"
#include "teams/PlayerTransactions.h"
#include "teams/RosterSession.h"

namespace zo {

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr int kSide = kTransactionsSide;

// A number right-aligned in `width` (wider numbers keep every digit).
std::string RightAligned(long long v, std::size_t width) {
  // In a width of 3, 7 becomes "  7" while 1234 stays "1234" and pushes the rest of the line
  // right.
  std::string text = CStr(v);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::vector<TeamListRow> SortedTeamList(const League& league) {
  std::vector<std::pair<int, std::string>> rows;
  for (int team = 1; team <= kLeagueTeamSlots && team < static_cast<int>(league.TeamTable.size()); ++team) {
    const TeamRecord& t = league.TeamTable[At(team)];
    if (t.InLeague != 1) continue;
    rows.emplace_back(team, FixedText(t.City, 20));
  }
  // This exchange sort is not stable, and the order of equal cities depends on its swaps: with B
  // in slot 1, B in slot 2 and A in slot 3, the first pass swaps slots 1 and 3, giving 3, 2, 1. A
  // library sort could list such teams differently.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (rows[i].second > rows[j].second) std::swap(rows[i], rows[j]);
  std::vector<TeamListRow> out;
  for (auto& [team, city] : rows) out.push_back({team, RTrim(city)});
  return out;
}

std::string TransactionsPlayerLine(const PlayerRecord& p, const League& league) {
  std::string line = p.InactiveStatus == 0 ? "A " : "  ";
  line += FixedText(Trim(p.LastName) + ", " + Trim(p.FirstName), 25);
  line += ' ';
  const int position = p.PrimaryPosition;
  // A position outside the table gives an empty text, which still fills its 8 columns so that the
  // figures after it stay aligned.
  const std::string abbreviation =
      position >= 1 && position < static_cast<int>(league.PositionAbbreviations.size())
          ? league.PositionAbbreviations[At(position)]
          : std::string();
  line += FixedText(abbreviation, 8);
  line += ' ';
  const StatLine& real = p.Stats[0];
  line += RightAligned(real.Games, 3);
  // Adding 0.5 before Int rounds halves up: 49 minutes in 2 games is 24.5 and shows 25, while 1000
  // in 41 is 24.39 and shows 24. No games shows 0 and avoids dividing by zero.
  const long long minutes = real.Games == 0 ? 0 : Int(static_cast<double>(real.Minutes) / real.Games + 0.5);
  line += RightAligned(minutes, 6);
  return line;
}

// The slot travels with each sort key, because after sorting the row number no longer says where
// the player sits in the block. The names are joined without a separator and compared by character
// code, so capitals sort before small letters.
std::vector<TransactionsPlayerRow> TransactionsRoster(const Session& s, int side, int team) {
  struct Row {
    int slot;
    std::string key;
  };
  std::vector<Row> rows;
  const RosterBlock& block = s.Rosters[At(side)];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber != team) continue;
    rows.push_back({slot, Trim(p.LastName) + Trim(p.FirstName)});
  }
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (rows[i].key > rows[j].key) std::swap(rows[i], rows[j]);
  std::vector<TransactionsPlayerRow> out;
  for (const Row& r : rows) out.push_back({r.slot, TransactionsPlayerLine(block[r.slot], s.league)});
  return out;
}

std::string TransactionsRosterLabel(const Session& s, int side, int team) {
  const RosterBlock& block = s.Rosters[At(side)];
  int players = 0, active = 0;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    if (block[slot].TeamNumber != team) continue;
    ++players;
    if (block[slot].InactiveStatus == 0) ++active;
  }
  // Str puts a blank before the number and CStr does not, which is why no blank follows "Players:"
  // in the literal.
  return "  " + Trim(s.league.TeamTable[At(team)].City) + "       Players:" + Str(players) + " (" + CStr(active) +
         " Active)  ";
}

// ---- the window's model ----

TransactionsModel::TransactionsModel(Session& s, RosterPrompt& prompt) : s_(s), prompt_(prompt) {}

void TransactionsModel::Open() {
  teams_ = SortedTeamList(s_.league);
  // With team_ at 0, the ChooseTeam below only reads the first team; a number left from an earlier
  // opening would make DisplayTeam save block 1 first.
  team_ = 0;
  teamIndex_ = -1;
  players_.clear();
  selected_ = 0;
  playerIndex_ = -1;
  datesEnabled_ = false;
  frame_ = kSelectAPlayer;
  if (!teams_.empty()) ChooseTeam(0);
}

// The pointer leads into the live block, so after a reload it shows whatever that slot then holds.
// Null stands for no selection, and callers test it before they index the block with selected_.
PlayerRecord* TransactionsModel::SelectedPlayer() {
  if (selected_ < RosterBlock::kFirstSlot || selected_ > RosterBlock::kLastSlot) return nullptr;
  return &s_.Rosters[kSide][selected_];
}

int TransactionsModel::teamForeColor() const {
  return team_ > 0 ? s_.league.TeamTable[At(team_)].ForeColor : 0;
}
int TransactionsModel::teamBackColor() const {
  return team_ > 0 ? s_.league.TeamTable[At(team_)].BackColor : 0xFFFFFF;
}

void TransactionsModel::ChooseTeam(int index) {
  if (index < 0 || index >= static_cast<int>(teams_.size())) return;
  DisplayTeam(index);
  // DisplayTeam leaves this flag alone, so a refresh after a command does not disable the date
  // frames, while a click on a team does.
  datesEnabled_ = false;
}

void TransactionsModel::DisplayRoster() { players_ = TransactionsRoster(s_, kSide, team_); }

void TransactionsModel::DisplayTeam(int index) {
  if (index < 0 || index >= static_cast<int>(teams_.size())) return;
  const int chosen = teams_[At(index)].team;
  // The team shown is written back, then the chosen one read (the same one after a command).
  if (chosen == team_) {
    SaveAndReloadTeam(s_, prompt_, kSide, team_);
  } else {
    // A team whose save failed stays shown, with the edits it holds.
    if (team_ > 0 && !SaveAndReloadTeam(s_, prompt_, kSide, team_)) return;
    // This read replaces what block 1 held, so the save above has to succeed first. With team_ at
    // 0 there is nothing to save.
    ReloadTeam(s_, prompt_, kSide, chosen);
  }
  // Set only after the read, and before DisplayRoster and the label, which both filter the block
  // by team_.
  team_ = chosen;
  teamIndex_ = index;
  DisplayRoster();
  frame_ = kSelectAPlayer;
  // The rows have just been rebuilt, so the old selection is dropped. Callers that want the player
  // back call PlayerListBack afterwards.
  selected_ = 0;
  playerIndex_ = -1;
  rosterLabel_ = TransactionsRosterLabel(s_, kSide, team_);
  playerLabel_ = " Available Dates ";
}

// An index out of range, including the -1 of an empty selection, changes nothing. PlayerListBack
// depends on this when no row was noted or the list has become shorter.
void TransactionsModel::ChoosePlayer(int index) {
  if (index < 0 || index >= static_cast<int>(players_.size())) return;
  playerIndex_ = index;
  selected_ = players_[At(index)].slot;
  DisplayPlayer();
}

void TransactionsModel::DisplayPlayer() {
  frame_ = kSelectAPlayer;
  PlayerRecord* p = SelectedPlayer();
  if (p == nullptr) return;
  frame_ = Trim(s_.league.TeamTable[At(team_)].City);
  playerLabel_ = " " + Trim(p->FirstName) + " " + Trim(p->LastName) + " Available Dates ";
  datesEnabled_ = true;
}

UsagePanelView TransactionsModel::Panel() {
  if (SelectedPlayer() == nullptr) return {};
  return ShowUsagePlayer(s_.Rosters[kSide], selected_, UsageWindow::Transactions);
}

void TransactionsModel::ActiveClicked(bool checked) {
  if (SelectedPlayer() == nullptr) return;
  EditActive(s_.Rosters[kSide], selected_, checked, UsageWindow::Transactions);
  // Noted before DisplayTeam resets playerIndex_ to -1. The sort key is the name alone, so
  // changing the active state does not move the player's row.
  savedPlayerIndex_ = playerIndex_;
  DisplayRoster();
  // The row is that of the team already shown, so this takes the save-and-reload branch and the
  // new state is saved.
  DisplayTeam(teamIndex_);
  PlayerListBack();
}

void TransactionsModel::TeamListBack() {
  // The team list is not rebuilt between commands: back to the kept row, shown afresh.
  if (savedTeamIndex_ >= 0 && savedTeamIndex_ < static_cast<int>(teams_.size())) teamIndex_ = savedTeamIndex_;
}

// A row position is put back, not a particular player, so this must run after the rows are
// rebuilt.
void TransactionsModel::PlayerListBack() { ChoosePlayer(savedPlayerIndex_); }

// Returns the slot that CreateTransactionPlayer gives, with 0 meaning there is nothing to edit.
// Only the team row is noted, as FinishCreate ends with no player selected.
int TransactionsModel::BeginCreate() {
  if (team_ == 0) return 0;
  savedTeamIndex_ = teamIndex_;
  return CreateTransactionPlayer(s_, prompt_, kSide, team_);
}

void TransactionsModel::FinishCreate() {
  TeamListBack();
  DisplayTeam(teamIndex_);
  selected_ = 0;
}

bool TransactionsModel::BeginImport() {
  if (team_ == 0) return false;
  savedTeamIndex_ = teamIndex_;
  savedPlayerIndex_ = playerIndex_;
  // Room is checked before saving, so a full team is reported without a save. A failed save also
  // returns false and keeps the import from starting.
  if (FindFreeRosterSlot(s_, kSide, team_) == 0) {
    prompt_.Tell("This team is full!", "This team is full!", MessageKind::Warning);
    return false;
  }
  return SaveAndReloadTeam(s_, prompt_, kSide, team_);
}

void TransactionsModel::FinishImport() {
  TeamListBack();
  DisplayTeam(teamIndex_);
  // Has to follow DisplayTeam, which clears the selection this restores.
  PlayerListBack();
}

void TransactionsModel::Delete() {
  savedTeamIndex_ = teamIndex_;
  // On false the rows and the selection stay as they were; on true the team is saved, read back
  // and shown with nobody selected.
  if (!DeleteTransactionPlayer(s_, prompt_, kSide, team_, selected_)) return;
  TeamListBack();
  DisplayTeam(teamIndex_);
  selected_ = 0;
}

void TransactionsModel::Release() {
  savedTeamIndex_ = teamIndex_;
  if (!ReleaseTransactionPlayer(s_, prompt_, kSide, team_, selected_)) return;
  TeamListBack();
  DisplayTeam(teamIndex_);
  selected_ = 0;
}

bool TransactionsModel::BeginTrade() {
  savedTeamIndex_ = teamIndex_;
  // The null test comes first because it guards the indexing. The slot must also still belong to
  // the team shown.
  return SelectedPlayer() != nullptr && s_.Rosters[kSide][selected_].TeamNumber == team_;
}

void TransactionsModel::FinishTrade() {
  // Whatever the trade window did, the team shown before it is shown again, read afresh.
  TeamListBack();
  DisplayTeam(teamIndex_);
  selected_ = 0;
}

int TransactionsModel::BeginModify() {
  savedTeamIndex_ = teamIndex_;
  savedPlayerIndex_ = playerIndex_;
  return SelectedPlayer() != nullptr ? selected_ : 0;
}

void TransactionsModel::FinishModify() {
  TeamListBack();
  DisplayTeam(teamIndex_);
  PlayerListBack();
}

// Selects the row directly, since a double click may land on a player not yet shown. The captions
// and date frames are not updated here; FinishCard does that through ChoosePlayer.
int TransactionsModel::BeginCard(int index) {
  if (index < 0 || index >= static_cast<int>(players_.size())) return 0;
  savedTeamIndex_ = teamIndex_;
  savedPlayerIndex_ = index;
  selected_ = players_[At(index)].slot;
  playerIndex_ = index;
  return selected_;
}

// Unlike the other Finish steps this does not call DisplayTeam, so nothing is saved or read again
// and the player lines stay as built.
void TransactionsModel::FinishCard() {
  selected_ = 0;
  TeamListBack();
  PlayerListBack();
}

void TransactionsModel::Exit() {
  if (team_ > 0) SaveAndReloadTeam(s_, prompt_, kSide, team_);
  // Set even when no team was shown and nothing was saved.
  s_.app.RebuildNews = true;
}

}  // namespace zo
