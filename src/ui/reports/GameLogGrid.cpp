#include "ui/reports/GameLogGrid.h"

#include <QApplication>
#include <QEventLoop>
#include <QHeaderView>
#include <QProgressDialog>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"

namespace zo::ui {

QString LogQ(const std::string& s) { return QString::fromStdString(s); }

std::optional<GameLogTable> RunGameLogSearch(QWidget* parent,
                                             const std::function<GameLogTable(const GameLogProgress&)>& search) {
  std::atomic<int> done{0}, total{0};
  std::atomic<bool> cancel{false}, finished{false};
  GameLogTable result;
  QProgressDialog progress(QStringLiteral("Reading box scores..."), QStringLiteral("&Cancel"), 0, 1, parent);
  progress.setObjectName("GameLogProgress");
  progress.setWindowTitle(QStringLiteral("Box Search"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(400);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::thread worker([&] {
    result = search([&](int d, int t) {
      done = d;
      total = t;
      return !cancel.load();
    });
    finished = true;
  });
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (progress.wasCanceled()) cancel = true;
    progress.setMaximum(std::max(total.load(), 1));
    progress.setValue(std::min(done.load(), std::max(total.load(), 1)));
    if (finished) loop.quit();
  });
  poll.start(20);
  loop.exec();
  worker.join();
  QApplication::restoreOverrideCursor();
  if (result.Cancelled) return std::nullopt;
  return result;
}

void ShowGameLogTable(QTableView* view, QStandardItemModel* cells, const GameLogTable& table) {
  const int cols = table.Grid.Cols();
  cells->clear();
  cells->setColumnCount(cols);
  QStringList headings;
  for (int c = 0; c < cols; ++c) headings << LogQ(table.Grid.Text(0, c));
  cells->setHorizontalHeaderLabels(headings);
  cells->setRowCount(std::max(table.Grid.Rows() - 1, 0));
  for (int r = 1; r < table.Grid.Rows(); ++r)
    for (int c = 0; c < cols; ++c) {
      auto* item = new QStandardItem(LogQ(table.Grid.Text(r, c)));
      if (c >= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      cells->setItem(r - 1, c, item);
    }
  const int dpi = std::max(view->logicalDpiX(), 1);
  for (int c = 0; c < cols; ++c) {
    const int twips = c < static_cast<int>(table.Widths.size()) ? table.Widths[static_cast<std::size_t>(c)] : 0;
    view->setColumnHidden(c, twips == 0);
    // No column narrower than what it shows: "November 6" and "Den" were cut at 1366x768.
    if (twips > 0) view->setColumnWidth(c, std::max(twips * dpi / 1440, ColumnShapeWidth(*view, c)));
  }
}

int WindowTwips(const QWidget* window) {
  const int dpi = std::max(window->logicalDpiX(), 1);
  return window->frameGeometry().width() * 1440 / dpi;
}

void ShowGameLogReport(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter& presenter,
                       const std::vector<std::string>& lines, const char* kind) {
  try {
    WriteReportFile(session.league, lines);
  } catch (const FileError& e) {
    desktop.Tell(parent, QStringLiteral("The report could not be written.\n\n") + QString::fromUtf8(e.what()),
                 parent->windowTitle(), Desktop::Icon::Critical);
    return;
  }
  session.game.ReportKind = kind;
  StatReportXXX(session, presenter);
}

void ShowGameLogBoxReport(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter& presenter,
                          const std::string& boxFileName, bool displayTenths, bool boxNamesOnly) {
  try {
    ShowGameLogBox(session, presenter, boxFileName, displayTenths, boxNamesOnly);
  } catch (const FileError& e) {
    desktop.Tell(parent, QStringLiteral("The box score could not be written.\n\n") + QString::fromUtf8(e.what()),
                 parent->windowTitle(), Desktop::Icon::Critical);
  }
}

}  // namespace zo::ui
