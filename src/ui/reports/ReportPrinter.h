#pragma once
// The report's line printer: one printed line per report line in a fixed-pitch font, bold and
// underline switched line by line, a new page whenever one is full. It draws on any paged
// device: a QPrinter for paper, a QPdfWriter for a PDF file.
#include <QFont>

#include "reports/ReportLayout.h"

class QPagedPaintDevice;
class QPainter;

namespace zo::ui {

// The report font ("Courier New", or the desktop's fixed-pitch font where that is missing).
QFont ReportFont(double pointSize);

// How many lines of the plan's font one page of `device` holds.
int PrintedLinesPerPage(QPagedPaintDevice& device, int pointSize);

struct PrintOutcome {
  bool ok = false;  // false when the device could not be drawn on or a page could not be started
  int pages = 0;
};
// Draws one printed line with its baseline at `baseline`: bold for emphasis, underlined when
// marked, both set anew for every line so that a mark never carries over.
void DrawPrintedLine(QPainter& painter, const QFont& normal, double baseline, const PrintedLine& line);

// 1 when every line of the plan fits the width of a page of `device`, else the factor that
// makes the widest one fit.
double ReportPageScale(QPagedPaintDevice& device, const PrintPlan& plan);

// Prints the plan, smaller when its lines are wider than the page. An empty report prints
// nothing and starts no job.
PrintOutcome PrintReportLines(QPagedPaintDevice& device, const PrintPlan& plan);

}  // namespace zo::ui
