/*
 * Lays out leader board tabs as fixed-width text and writes the result as the league's report. The
 * request's tab numbers are sifted first, then each becomes a model filled from the session's
 * grids, and the models are turned into lines in tab order under one title line. Within a tab the
 * main lists run down the page and the secondary ones stand three abreast, which works only
 * because a cell's width depends on its header and column, not on its text.
 */
#include "reports/LeaderBoardReport.h"

#include <algorithm>

#include "data/League.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "data/SettingsRecord.h"
#include "session/Session.h"

namespace zo {

namespace {

std::string LeftAligned(const std::string& text, int width) {
  return Left(text + Space(width), width);
}
// Text wider than the field loses its front here but its end in LeftAligned, so the columns after
// it stay in place.
std::string RightAligned(const std::string& text, int width) { return Right(Space(width) + text, width); }

std::string Header(const TabListModel& list, int col) { return UCase(Trim(list.Cell(0, col))); }

// The rows of a list the report knows: a list that was never filled has none.
int Rows(const TabListModel* list) { return list ? list->GridRows() : 0; }

struct Blocks {
  std::vector<int> main;
  int firstSecondary = 1;  // 0: none
};
// The caption alone picks the layout: OFFENSE prints lists 1 and 2 as main and starts the
// secondary ones at 3. A caption not matched here has no main list, and its secondary lists start
// at 1.
Blocks BlocksOf(const std::string& caption) {
  const std::string c = UCase(caption);
  if (c == "SNAPSHOT" || c == "REBOUNDS") return {{1}, 2};
  if (c == "OFFENSE" || c == "DEFENSE") return {{1, 2}, 3};
  if (c == "MVP RACE") return {{1}, 0};
  return {{}, 1};
}

}  // namespace

std::string LeaderReportCell(const TabListModel& list, int row, int col) {
  const std::string text = Trim(list.Cell(row, col));
  const std::string header = Header(list, col);
  int width = col == 0 ? 4 : col == 1 ? 19 : 5;
  // A known header overrides the width set by column number.
  if (header == "FG%") width = 6;
  else if (header == "G") width = 4;
  else if (header == "AVG") width = 5;
  else if (header == "PCT") width = 6;
  else if (header == "GAME INFO") width = 17;
  if (list.Columns() > 2 && Header(list, 2) == "GAME INFO")
    return col == 1 || col == 2 ? " " + LeftAligned(text, width) : RightAligned(text, width);
  // The header row has its blank before column 1 and player rows have theirs after column 0, so by
  // default both fill 4 + 1 + 19 = 24 characters and later columns line up.
  if (row == 0) return col == 1 ? " " + LeftAligned(text, width) : RightAligned(text, width);
  if (col == 0) return RightAligned(text, width) + " ";
  if (col == 1) return LeftAligned(text, width);
  return RightAligned(text, width);
}

std::vector<std::string> LeaderReportTabLines(const LeaderTabModel& tab, int primary, int secondary) {
  ReportWriter w;
  auto end = [&w] { w.EndLine(); };
  auto printRow = [&w](const TabListModel& list, int row) {
    for (int c = 0; c < list.Columns(); ++c) w.Print(LeaderReportCell(list, row, c));
  };

  int last = 0;  // the last list holding two players or more
  for (const TabListModel& l : tab.Lists)
    if (l.GridRows() > 2) last = std::max(last, l.Index);
  const Blocks blocks = BlocksOf(tab.Caption);

  w.Print("     " + tab.Caption);
  end();
  // Without main lists this line is left out, as each secondary group starts with an empty line of
  // its own.
  if (!blocks.main.empty()) end();
  for (std::size_t i = 0; i < blocks.main.size(); ++i) {
    const TabListModel* list = tab.List(blocks.main[i]);
    if (Rows(list) > 2) {
      // The count includes the header row: a primary of 1 gives 11 rows, the header and ten
      // players.
      const int rows = std::min(list->GridRows(), 5 * primary + 6);
      for (int r = 0; r < rows; ++r) {
        printRow(*list, r);
        end();
      }
    }
    if (blocks.main.size() == 2 && i == 0) end();
  }

  // The secondary lists three at a time, side by side; a tab with none past its main lists
  // prints no block (not even its closing empty line).
  const int lastMain = blocks.main.empty() ? 0 : blocks.main.back();
  if (secondary != 0 && blocks.firstSecondary != 0 && last > lastMain) {
    const int first = blocks.firstSecondary;
    // Rounds up to whole groups of three: lists 3 to 7 give 5 / 3 + 0.99 = 2.66, so two groups.
    const long long groups = Int(static_cast<double>(last - first + 1) / 3 + 0.99);
    for (long long g = 0; g < groups; ++g) {
      const int a = first + static_cast<int>(3 * g);
      end();
      int rows = 0;
      // The last group may ask for a list that does not exist; Rows counts it as 0, so its place
      // stays blank.
      for (int j = 0; j < 3; ++j) rows = std::max(rows, Rows(tab.List(a + j)));
      rows = std::min(rows, 5 * secondary + 1);
      for (int r = 0; r < rows; ++r) {
        for (int j = 0; j < 3; ++j) {
          // Columns 1, 48 and 95. The tab is set even when a shorter list has run out, which keeps
          // the next list in its place.
          w.Tab(1 + 47 * j);
          const TabListModel* list = tab.List(a + j);
          if (r < Rows(list)) printRow(*list, r);
        }
      }
      end();
    }
    end();
  }
  end();
  // The lines without the blanks their last columns left at their ends.
  std::vector<std::string> lines = SplitReportText(w.Take());
  for (std::string& line : lines) line = RTrim(line);
  return lines;
}

std::vector<std::string> LeaderBoardReportLines(const std::string& leagueName, const std::vector<LeaderTabModel>& tabs,
                                                int primary, int secondary) {
  std::vector<std::string> lines = {"     Zandor! Basketball PC Leader Boards: " + FixedText(leagueName, 30)};
  for (const LeaderTabModel& tab : tabs) {
    std::vector<std::string> more = LeaderReportTabLines(tab, primary, secondary);
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return lines;
}

LeaderReportOutcome WriteLeaderBoardReport(Session& s, const LeaderReportRequest& request) {
  LeaderReportOutcome out;
  std::vector<int> tabs;
  for (int t : request.tabs)
    if (t >= 0 && t < kLeaderTabs) tabs.push_back(t);
  std::sort(tabs.begin(), tabs.end());
  // unique drops only neighbouring repeats, so the sort must come first.
  tabs.erase(std::unique(tabs.begin(), tabs.end()), tabs.end());
  if (tabs.empty()) {
    out.Message = kNoStatCategoryMessage;
    return out;
  }
  const LeaderBoardGrids& boards = LoadLeaderBoards(s);
  const SettingsRecord& r = s.settings.SettingsRecord;
  std::vector<LeaderTabModel> models;
  for (int t : tabs) {
    LeaderTabRequest one;
    one.tab = t;
    one.caption = static_cast<std::size_t>(t) < request.captions.size() ? request.captions[static_cast<std::size_t>(t)]
                                                                         : LeaderTabCaptions()[static_cast<std::size_t>(t)];
    one.statLine = request.statLine;
    one.division = request.division;
    one.inputs = request.inputs;
    // These three layout fields are set after the request's inputs are copied, so the stored
    // settings and league rules win over what the caller passed.
    one.inputs.layout.secondary = r.LeaderBoardSecondary;
    one.inputs.layout.threePointShot = s.league.RulesRecord.ThreePointShot == 1;
    one.inputs.layout.gameMinutes = boards.GameMinutes;
    models.push_back(DisplayLeaderTab(boards, s.league, one));
  }
  WriteReportFile(s.league, LeaderBoardReportLines(s.league.RulesRecord.LeagueName, models, r.LeaderBoardPrimary,
                                                   r.LeaderBoardSecondary));
  // Set after the write, so an exception there leaves the former report kind standing.
  s.game.ReportKind = kLeaderBoardReportKind;
  out.Written = true;
  return out;
}

}  // namespace zo
