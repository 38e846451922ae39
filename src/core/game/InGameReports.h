#pragma once
// The text reports of the game in progress on the game screen: the scoring by quarter, the
// scoring plays, the shot chart, the box score with its scoring list, and the pop-up box score
// read back from the report file. The reports only read the game: no statistic changes.
#include <string>
#include <vector>

namespace zo {

struct Session;
class ReportPresenter;

// The reports' lines (title first), as the report file holds them.
std::vector<std::string> ScoringByQuarterLines(const Session& s);
// No lines while no basket was scored.
std::vector<std::string> ScoringPlaysLines(const Session& s);
std::vector<std::string> ShotChartLines(const Session& s);

// How a report command ended.
struct InGameReportResult {
  enum class Outcome {
    Shown,       // written and handed to the report viewer
    Ignored,     // refused silently (click-to-shoot wait, not this coach's turn, no tip yet)
    Beep,        // refused with the system beep (no game started)
    NotWritten,  // the report file could not be written: `message` tells why, nothing shown
  };
  Outcome outcome = Outcome::Ignored;
  std::string message;
};

// The three report commands of the Reports menu. Each does nothing while the court's click-to-
// shoot button shows; otherwise it writes the report file, sets the report kind and shows it.
InGameReportResult ShowScoringByQuarter(Session& s, ReportPresenter& presenter, bool clickToShootShown);
InGameReportResult ShowScoringPlays(Session& s, ReportPresenter& presenter, bool clickToShootShown);
// Beeps before the first tip; silent before the game starts and on the other coach's turn of an
// internet game.
InGameReportResult ShowShotChart(Session& s, ReportPresenter& presenter, bool clickToShootShown);

// `BoxScoreView`: the box score of the game in progress (box file "TempBox"), the scoring list
// when the settings ask for it, report kind "BOX", shown by the report viewer.
InGameReportResult BoxScoreView(Session& s, ReportPresenter& presenter);
// The Options menu's "Box": nothing in the click-to-shoot wait, the beep before the first tip,
// nothing on the other coach's turn; else `BoxScoreView`.
InGameReportResult QuickBox(Session& s, ReportPresenter& presenter, bool clickToShootShown);

// The pop-up box score over the game clock: the box score of the game in progress written to the
// report file and read back (at most the report line table). `written` is false, with a message,
// when the file could not be written or read; the lines are then empty, never an older report.
struct PopupBoxScore {
  bool written = false;
  std::vector<std::string> lines;
  std::string message;
};
PopupBoxScore PopupBoxScoreLines(Session& s);

}  // namespace zo
