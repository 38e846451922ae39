#pragma once
// What the three game-log windows share: a search over the box files run on a worker thread
// under a progress window with Cancel, the grid's cells shown from a core table, and the
// report file written and shown.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reports/GameLogs.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}  // namespace zo

namespace zo::ui {

// Runs `search` on a worker thread; the window waits on the event loop under a progress
// window ("Reading box scores...", Cancel). Empty when the search was cancelled.
std::optional<GameLogTable> RunGameLogSearch(QWidget* parent,
                                             const std::function<GameLogTable(const GameLogProgress&)>& search);

// Shows `table` in `view` through `cells`: its headings, one row a line, hidden columns
// hidden, widths from twips.
void ShowGameLogTable(QTableView* view, QStandardItemModel* cells, const GameLogTable& table);

// The window's outer width in twips, for the report's field widths.
int WindowTwips(const QWidget* window);

// Writes `lines` as the report file with `kind` and shows it; a failed write is told.
void ShowGameLogReport(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter& presenter,
                       const std::vector<std::string>& lines, const char* kind);

// The box score of a listed game; a failed report write is told.
void ShowGameLogBoxReport(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter& presenter,
                          const std::string& boxFileName, bool displayTenths, bool boxNamesOnly);

QString LogQ(const std::string& s);

}  // namespace zo::ui
