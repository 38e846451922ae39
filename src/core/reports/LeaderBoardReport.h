#pragma once
// The Leaders window's text report: the lists of the chosen tabs, as the window builds them,
// printed cell by cell into the report file (kind "DATABASE"). A tab's first lists are its
// main block (as many players as the primary choice), the rest its secondary lists, printed
// side by side three at a time (as many as the secondary choice; none with "None").
#include <string>
#include <vector>

#include "reports/LeaderTabs.h"

namespace zo {

struct Session;

inline constexpr const char* kLeaderBoardReportKind = "DATABASE";
inline constexpr const char* kNoStatCategoryMessage = "Please select at least one stat category!";

// One cell as the report prints it: the text trimmed, set in its width (column 0 four
// characters, 1 nineteen, others five; by the column's header "FG%" 6, "G" 4, "AVG" 5, "PCT" 6,
// "GAME INFO" 17), left-aligned (names, game texts) or right-aligned (figures).
std::string LeaderReportCell(const TabListModel& list, int row, int col);

// The lines one tab adds: its caption, its main block and its groups of secondary lists.
// `primary` and `secondary` are the settings' list positions (0 "Top 5" .. 10 "All"; 0 "None"
// .. 10 "Top 50").
std::vector<std::string> LeaderReportTabLines(const LeaderTabModel& tab, int primary, int secondary);

// The whole report: its title line with the league's name, then each tab in turn.
std::vector<std::string> LeaderBoardReportLines(const std::string& leagueName, const std::vector<LeaderTabModel>& tabs,
                                                int primary, int secondary);

struct LeaderReportRequest {
  std::vector<int> tabs;                    // the chosen tabs, 0..12
  std::vector<std::string> captions;        // the tabs' captions as shown, by tab
  int statLine = 1;
  int division = 0;
  LeaderTabInputs inputs;                   // the panel's measures (list lengths do not depend on them)
};

struct LeaderReportOutcome {
  bool Written = false;
  std::string Message;  // told when nothing was written
};

// Builds every chosen tab from the session's leader boards and the current choices and writes
// the report file whole (a temporary file renamed over it), setting the report kind. No tab
// chosen: the message, and the file stays as it was. Throws FileError when it cannot be written.
LeaderReportOutcome WriteLeaderBoardReport(Session& session, const LeaderReportRequest& request);

}  // namespace zo
