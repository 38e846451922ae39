#pragma once
// The draft window's free-agent grid without the window: who of the pool is listed (the
// league's eligibility ranges, then the filters in order, or the last listing kept by Combo
// Search), the columns of the four views and the optional ones, every cell as text, the
// heading sort, and the player frame. The repairs a fill makes stay in the pool in memory.
#include <array>
#include <set>
#include <string>
#include <vector>

namespace zo {

struct PlayerRecord;
struct Session;
struct SettingsRecord;
struct StatLine;

enum class AgentView { Basic = 0, Per48 = 1, Ratings = 2, Statistics = 3 };

inline constexpr const char* kAgentViewNames[] = {"Basic", "Per 48 Minutes", "Ratings", "Statistics"};

// The controls of "Free Agent Display" as the fill reads them.
struct AgentFilters {
  AgentView view = AgentView::Basic;
  int position = 0;  // 0 "All Players", 1..5 a position, 6 "Guards", 7 "Forwards"
  std::string positionCaption = "All Players";
  std::string search, originalTeam, college;
  std::string maxAge, minGames, minMinutes, minMinutesPerGame, minTzs, firstYear, lastYear;
  bool combo = false;
  bool tendex = false, per = false, rating = false, salary = false, collegeColumn = false;
};

// The five filter boxes the settings keep (max age, min games, minutes, minutes a game, TZS):
// each the number its text begins with, whole ones rounded, held at its field's limits.
void StoreDraftFilters(SettingsRecord& r, const AgentFilters& f);

// `AgentAverages` of one stat line.
struct AgentAverageValues {
  double FieldGoalPct = 0, ThreePointPct = 0, FreeThrowPct = 0, MinutesPerGame = 0;
  double ReboundsPer48 = 0, AssistsPer48 = 0, BlocksPer48 = 0, StealsPer48 = 0, TurnoversPer48 = 0, FoulsPer48 = 0,
         PointsPer48 = 0;
};
AgentAverageValues AgentAverages(const StatLine& line);

// The Tendex value of a stat line, divided by its 48-minute games (at least 1).
double TendexValue(const StatLine& line);

// " PG 7.5 SG 6.0": each of his three positions not 0 with its rating.
std::string DefenseText(const PlayerRecord& p, const std::array<std::string, 6>& abbreviations);

class FreeAgentGrid {
 public:
  // `DisplayAgents`: rebuilds the rows. With Combo Search ticked only a refresh rebuilds
  // (false: nothing changed); the listing before then stays listed.
  bool DisplayAgents(Session& s, const AgentFilters& f, bool refresh);

  // A heading click: a new column sorts descending, the same one again reverses; the salary
  // heading sorts on the hidden salary column.
  void ClickHeading(int column);

  const std::vector<std::string>& headings() const { return headings_; }
  const std::vector<int>& designWidths() const { return widths_; }
  // A column's width for a grid `gridWidth` units wide (the design is 12,500 wide).
  int Width(int column, double gridWidth) const;
  const std::vector<std::vector<std::string>>& rows() const { return rows_; }
  int ColumnCount() const { return static_cast<int>(headings_.size()); }
  // The pool index of a row (column 0).
  int RecordOfRow(int row) const;
  const std::vector<int>& ShownAgents() const { return shown_; }
  const std::set<int>& PreviousAgents() const { return previous_; }

  int TendexColumn = 0, PerColumn = 0, RatingColumn = 0, SalaryColumn = 0, SalarySortColumn = 0, CollegeColumn = 0;
  int sortColumn() const { return sortColumn_; }
  bool descending() const { return descending_; }

 private:
  void Sort();
  std::vector<std::string> headings_;
  std::vector<int> widths_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<int> shown_;
  std::set<int> previous_;
  int sortColumn_ = -1;  // none chosen yet: pool order
  int clickedColumn_ = -1;
  bool descending_ = true;
};

// The player frame: its caption and the 15 rows of labels and values.
struct PlayerFrameView {
  std::string caption;
  std::vector<std::pair<std::string, std::string>> rows;
};
PlayerFrameView DisplayPlayer(const PlayerRecord& p, const std::array<std::string, 6>& abbreviations);

}  // namespace zo
