#pragma once
// The draft window's outputs: the free-agent grid as a text report ("DATABASE") and as a CSV
// grid, one team's draft report ("DRAFTLOG": its register picks, then its manual picks not
// already listed), and the team snapshot (a team's roster by position with real-season
// averages, loaded into roster block 3).
#include <string>
#include <vector>

#include "data/CsvExport.h"
#include "reports/LeagueTextReports.h"

namespace zo {

struct League;
struct Session;
class FreeAgentGrid;
class ReportPresenter;

inline constexpr const char* kFreeAgentReportKind = "DATABASE";
inline constexpr const char* kTeamDraftReportKind = "DRAFTLOG";

// "View/Print": the heading line, then one line per listed player, each column at its grid
// width (the salary column 13 characters, the college column 25). An empty grid gives the
// heading line only.
TextReport FreeAgentGridReport(const FreeAgentGrid& grid);

// "CSV": the grid's headings (row 0) and rows, every column with its width.
CsvGrid FreeAgentCsvGrid(const FreeAgentGrid& grid);

// The draft report of `team`: every pick it holds in rounds 1..`Rounds` (" 1-5", the player
// from position 8, nothing for an open pick), then " FA" for each of its manual picks whose
// player no listed pick names.
TextReport TeamDraftReport(const League& league, int team);

// Writes the report file and shows it; the draft report keeps the front page unpainted
// meanwhile. Throws FileError when the file cannot be written.
void ShowDraftReport(Session& s, ReportPresenter& presenter, const TextReport& report);

// The team snapshot: `team` loaded into roster block 3; positions 1..5 in order, within one
// the players by real-season games (199 down to 1), ties by slot; a line of 99 "-" after each
// of positions 1..4 that listed someone. `rowSlots` gives each line's roster slot (0 for a
// separator). Throws FileError when the team cannot be loaded.
struct TeamSnapshot {
  std::vector<std::string> lines;
  std::vector<int> rowSlots;
};
TeamSnapshot LoadTeamSnapshot(Session& s, int team);

}  // namespace zo
