#pragma once
// What the League Reports window shows and does, without the window: its two choices, the
// team filter, the 23-column team statistics grid with its league row, the grid's sort, and
// the grid copy ("DATABASE") and injuries ("INJURIES") reports.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/TeamRecord.h"
#include "reports/LeagueTextReports.h"
#include "reports/ReportOutput.h"

namespace zo {

struct RulesRecord;
struct SettingsRecord;

inline constexpr const char* kLeagueReportsCaption = "Zandor! PC Basketball League Reports";
inline constexpr int kLeagueGridColumns = 23;

// The grid as shown: row 0 the headers, rows 1.. the teams; widths in twips.
struct LeagueGrid {
  std::vector<int> widths;
  std::vector<std::vector<std::string>> cells;  // [row][column]
  std::vector<std::string> leagueRow;           // the "League" row under the grid
  int TeamRows() const { return cells.empty() ? 0 : static_cast<int>(cells.size()) - 1; }
};

class LeagueReportsModel {
 public:
  static const std::array<std::string, 2>& ReportChoices();  // "Team", "Opponent"
  // "All Teams", then the 36 division names without their trailing blanks.
  static std::vector<std::string> TeamChoices(const RulesRecord& rules);

  // The activation's corrections of the stored choices: a report choice above 1 becomes 0, a
  // team choice that names no entry of the team list becomes All Teams (`ListedTeamChoice`).
  static void CorrectChoices(SettingsRecord& settings, const RulesRecord& rules);

  // Chooses the listed team slots: every slot for 0, the slots of division k for 1..36.
  void ChooseTeams(int teamChoice);
  bool Chosen(int slot) const { return filter_[static_cast<std::size_t>(slot)]; }

  // Fills the grid for report choice 0 "Team" or 1 "Opponent". Repairs an opponents' team
  // rebound count that cannot be right (above 2000, above 30 a game, or without games).
  void Fill(std::span<TeamRecord> teams, const RulesRecord& rules, int reportChoice);
  const LeagueGrid& Grid() const { return grid_; }

  // A click on the grid: on the header row (0) or the first team row, the team rows are
  // sorted on `column`, ascending and descending in turn; other rows do nothing. Returns
  // whether it sorted.
  bool Click(int row, int column);
  int LastSortOrder() const { return lastSortOrder_; }

  // The grid as text ("DATABASE"): every team row when `currentRow` is 0 or 1, else the rows
  // above the current row.
  TextReport GridCopyReport(int currentRow) const;

 private:
  std::array<bool, 721> filter_{};
  LeagueGrid grid_;
  int lastSortOrder_ = 0;  // 0 none yet, 1 ascending, 2 descending
};

// Compares two grid cells as the grid's own sort does: as numbers when both read as numbers,
// else as text.
bool GridCellLess(const std::string& a, const std::string& b);

// The window's injuries report: the injured players of every league team, loaded in turn.
TextReport LeagueInjuriesReport(const League& league, const TeamRosterLoader& loadTeam);

}  // namespace zo
