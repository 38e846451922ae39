#pragma once
// The player database list's columns and cells: which columns a player report shows (the
// fixed ones, the optional ones its check boxes add, one per category of the report's layout
// and the two salary columns), each column's heading and width, and the text every category
// rule writes for one player. The list itself (who is listed, the rows, the sort) is in
// reports/DatabaseSelection.h.
#include <optional>
#include <string>
#include <vector>

namespace zo {

struct League;
struct PlayerRecord;
struct RulesRecord;
struct SettingsRecord;
class PlayerEfficiency;

// A report shows the categories of its first 21 layout entries (the settings keep 25).
inline constexpr int kDatabaseLayoutEntries = 21;
// The report number whose category columns follow the real-against-replay heading rule.
inline constexpr int kRealVersusReplayReport = 11;

enum class DatabaseColumnKind { RowNumber, Name, Team, Year, Positions, College, Age, Category, Salary, HiddenSalary };

struct DatabaseColumn {
  DatabaseColumnKind kind = DatabaseColumnKind::Category;
  std::string heading;  // the heading row's text, blanks included
  int width = 0;        // twips, already scaled by 1.05 (rounded half up)
  int category = 0;     // the category code of a Category column
};

// The window's optional-column check boxes.
struct DatabaseChecks {
  bool year = false, position = false, college = false, age = false, salary = false;
};

// Whether a layout code takes a column: 1 to 350 and a category with a short heading.
bool DatabaseCategoryShown(int code);

// `DisplayHeader`: the columns of report `report` (1 to 100; another number shows no
// categories), left to right.
std::vector<DatabaseColumn> DatabaseColumns(const SettingsRecord& settings, int report, const DatabaseChecks& checks);

// What a category's value rule needs besides the player.
struct DatabaseCellContext {
  int line = 1;              // the stat line: 1 real, 2 replay
  int salaryDisplay = 0;     // `RulesRecord.SalaryDisplay`: 1 shows the contract salary
  const League* league = nullptr;           // "Overall" (0 without a league)
  const PlayerEfficiency* per = nullptr;    // "Player Efficiency Rating" (0 without one)
};

// The texts one category's rule writes. A rule that writes nothing leaves its cell as it is;
// `next` goes into the column to the right when that column exists.
struct DatabaseCellText {
  std::optional<std::string> own;
  std::optional<std::string> next;
};

// The value rule of category `category` for player `p`.
DatabaseCellText DatabaseCell(const PlayerRecord& p, int category, const DatabaseCellContext& c);

// The salary the list shows, in thousands: the contract salary when the league shows those.
long long DatabaseSalary(const PlayerRecord& p, int salaryDisplay);

// `DisplayPlayer`: writes the category cells of one row (`cells` has one entry per column),
// in layout order, each rule's next cell only where that is a category column too (the salary
// cells are written after the categories, over anything there). With real statistics hidden,
// reports 10 and 11 get no values. The player must carry the row's derived values (see
// `DatabaseRowPlayer` in DatabaseSelection.h).
void DatabaseCategoryCells(const PlayerRecord& p, const std::vector<DatabaseColumn>& columns, int report,
                           bool hideRealStats, const DatabaseCellContext& c, std::vector<std::string>& cells);

}  // namespace zo
