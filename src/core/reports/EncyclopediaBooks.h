#pragma once
// The encyclopedia's other lists, beside the player-season search of Encyclopedia.h, each a
// visitor of the record reader there:
//
//   1. the team-season search (`DisplayTeamData`): the "General", "Team Stats" and
//      "Opponent Stats" layouts, as totals or game averages, with the total row;
//   2. the two record books (`DisplayPlayerRecords`, `DisplayTeamRecords`): per category a
//      ranked list of the best seasons, laid out as the three record grids;
//   3. the "DATA" reports of what the grids show, and the found list as a CSV grid;
//   4. the editors: the names list, a team abbreviation and a player's name.
//
// 2 is in EncyclopediaRecordBooks.cpp, the rest in EncyclopediaBooks.cpp.
#include <array>
#include <string>
#include <vector>

#include "data/CsvExport.h"
#include "reports/Encyclopedia.h"

namespace zo {

// ---- 1. the team-season search ----

// `TeamReportList` and `TeamStatsTypeList` (in the list's order).
enum class TeamReport { General = 0, TeamStats = 1, OpponentStats = 2 };
enum class TeamStatsType { GameAverages = 0, Totals = 1 };

struct TeamSearchFilter {
  TeamReport report = TeamReport::General;
  TeamStatsType type = TeamStatsType::GameAverages;
  std::array<std::string, 4> abbreviations;
  std::string startYear, lastYear;
  bool pro = true, college = true;
};

inline constexpr const char* kTeamNoRecordsText = "  No records found.  ";
// "  12 Records Found  ", or "  1 Record Found  ".
std::string TeamRecordsFoundText(int count);

struct TeamSearchResult {
  std::vector<std::string> heads;
  std::vector<int> widths;  // twips; 0 hides a column
  std::vector<std::vector<std::string>> rows;  // sorted by year
  std::vector<std::string> totals;  // the "Total" row; empty when not shown
  std::string label;
  bool cancelled = false;
  std::string problem;  // the file could not be read
  FoundRecords found;
};

TeamSearchResult DisplayTeamData(const TeamSearchFilter& filter, const EncyclopediaFiles& files,
                                 const EncyclopediaProgress& progress = {});

// The height of the list in rows, its heading row included: at most 22.
int ListGridRows(int dataRows);

// ---- 2. the record books ----

inline constexpr int kMostRecordsMax = 20;
inline constexpr const char* kBuildingBookText = " Building Record Book.. ";

// One row of a record grid: value, name, team (player book) or year (team book), year or
// empty. Row 0 holds the title in cell 1; a category is a heading row ("------" and its name
// with a run of dashes) and its entries, with a blank row before every heading but the first.
using RecordRow = std::array<std::string, 4>;
struct RecordBook {
  std::array<std::vector<RecordRow>, 3> grids;
  bool cancelled = false;
  std::string problem;
};

// `DisplayPlayerRecords`: reads the name, team, year and position boxes and the minimums of
// `filter`, and its list ("Real Stats" the real season, any other the replay season, which
// also ranks the shot kinds). `maxRecords` (1..20) entries a category. The season length of a
// year comes from the league's pro era table.
RecordBook DisplayPlayerRecords(const PlayerSearchFilter& filter, int maxRecords, const EncyclopediaFiles& files,
                                const League& league, const NameCompletionTable& completions,
                                const EncyclopediaProgress& progress = {});

// `DisplayTeamRecords`: reads the name box (`firstName`), the team and the year boxes.
RecordBook DisplayTeamRecords(const PlayerSearchFilter& filter, int maxRecords, const EncyclopediaFiles& files,
                              const EncyclopediaProgress& progress = {});

// ---- 3. reports and CSV ----

inline constexpr const char* kEncyclopediaReportKind = "DATA";

// The list report of a stats tab: the heading line, a line a row, then the two totals lines.
std::vector<std::string> EncyclopediaListReport(const std::vector<std::string>& heads,
                                                const std::vector<std::vector<std::string>>& rows);
// The record-book report: the three grids side by side in 40-character blocks.
std::vector<std::string> EncyclopediaRecordReport(const RecordBook& book);
// The found list as the CSV window takes it: row 0 the heads, then the rows.
CsvGrid EncyclopediaCsvGrid(const std::vector<std::string>& heads, const std::vector<int>& widths,
                            const std::vector<std::vector<std::string>>& rows);

// ---- 4. the editors ----

inline constexpr int kEditableNames = 10;

// `ZoEncEditNames`, "Save": each typed name of 3 characters or more (trimmed) replaces its
// entry; the settings are saved; each entry whose name changed other than in letter case gets
// a copy of the old name's two files (each when longer than 100 bytes). A name that is not
// one plain file name is refused with a message, and a new name whose files already hold
// data is asked about first (No keeps the entry and those files as they were).
struct NamesEditResult {
  bool saved = false;
  std::vector<std::string> copied;  // the files written
  std::string problem;
};
NamesEditResult SaveEncyclopediaNames(EncyclopediaPrompt& prompt, Settings& settings, const League& league,
                                      const std::array<std::string, kEditableNames>& typed,
                                      const std::array<std::string, kEditableNames>& oldNames,
                                      const UpkeepOptions& options = {});

// `ZoEditEncyclopediaTeamAbbreviations`, "Make Changes": `oldText` is trimmed in place; every
// player season whose trimmed abbreviation is exactly it (letter case counts) gets `newText`
// cut or padded to 3. `removed` counts the records changed.
UpkeepResult ChangeEncyclopediaAbbreviation(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files,
                                            std::string& oldText, const std::string& newText,
                                            const UpkeepOptions& options = {});

// `ZOEditEncyclopediaPlayerNames`, "Make Changes": every player season whose first and last
// names match the current ones (trimmed, ignoring case) gets the new names, trimmed, as typed.
UpkeepResult ChangeEncyclopediaPlayerNames(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files,
                                           const std::array<std::string, 2>& current,
                                           const std::array<std::string, 2>& renamed,
                                           const NameCompletionTable& completions, const UpkeepOptions& options = {});

}  // namespace zo
