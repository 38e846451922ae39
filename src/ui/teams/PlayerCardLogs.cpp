// The player card's "Game Logs" and "History" tabs, its injury history report, its web search
// and its printable report.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

#include "app/WebPages.h"
#include "data/RecordFile.h"
#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "session/Session.h"
#include "teams/PlayerInjuryHistory.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"
#include "ui/app/TeamColor.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/teams/PlayerCardWindow.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Column widths of the log in pixels; column 0 (the results entry) is hidden.
constexpr int kLogWidths[kGameLogColumns] = {0, 62, 36, 46, 36, 36, 34, 36, 36, 38, 36, 38, 36, 38, 36, 36, 40, 36, 40, 38};

QColor Colour(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

QTableWidget* LogTable(const char* name, QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setTextElideMode(Qt::ElideNone);
  grid->setColumnCount(kGameLogColumns);
  for (int c = 0; c < kGameLogColumns; ++c) grid->setColumnWidth(c, kLogWidths[c]);
  grid->setColumnHidden(0, true);
  return grid;
}

// The header row's mouse presses: a left or right press on a column sorts by it.
class HeaderPress : public QObject {
 public:
  HeaderPress(QTableWidget* grid, std::function<void(int, Qt::MouseButton)> pressed)
      : QObject(grid), grid_(grid), pressed_(std::move(pressed)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int column = grid_->columnAt(static_cast<int>(mouse->position().x()));
      if (column >= 0) pressed_(column, mouse->button());
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget* grid_;
  std::function<void(int, Qt::MouseButton)> pressed_;
};

}  // namespace

QWidget* PlayerCardWindow::BuildGameLogsTab() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  logHeader_ = LogTable("HeaderGrid", page);
  logHeader_->setRowCount(1);
  logHeader_->setSelectionMode(QAbstractItemView::NoSelection);
  logHeader_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  logHeader_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  logHeader_->setFixedHeight(logHeader_->verticalHeader()->defaultSectionSize() + 2 * logHeader_->frameWidth());
  logHeader_->setToolTip(QStringLiteral(" Left click sorts highest first, right click lowest first; Date restores the date order "));
  logHeader_->viewport()->installEventFilter(
      new HeaderPress(logHeader_, [this](int column, Qt::MouseButton button) { SortLogGrid(column, button); }));
  layout->addWidget(logHeader_);
  logGrid_ = LogTable("LogGrid", page);
  connect(logGrid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ViewLogBox(row); });
  // The header row scrolls sideways with the log under it.
  connect(logGrid_->horizontalScrollBar(), &QScrollBar::valueChanged, logHeader_->horizontalScrollBar(),
          &QScrollBar::setValue);
  layout->addWidget(logGrid_, 1);
  auto* bottom = new QHBoxLayout;
  logRegularSeason_ = new QCheckBox(QStringLiteral("Regular Season"), page);
  logRegularSeason_->setObjectName(QStringLiteral("GameLogsRegularSeasonCheck"));
  logRegularSeason_->setChecked(true);
  logPlayoffs_ = new QCheckBox(QStringLiteral("Playoffs"), page);
  logPlayoffs_->setObjectName(QStringLiteral("PlayoffGameLogsCheck"));
  logPlayoffs_->setChecked(true);
  connect(logRegularSeason_, &QCheckBox::clicked, this, &PlayerCardWindow::DisplayLogGrid);
  connect(logPlayoffs_, &QCheckBox::clicked, this, &PlayerCardWindow::DisplayLogGrid);
  logPrint_ = new QPushButton(QStringLiteral("View/Print Game Logs"), page);
  logPrint_->setObjectName(QStringLiteral("Command3"));
  connect(logPrint_, &QPushButton::clicked, this, &PlayerCardWindow::PrintGameLog);
  bottom->addWidget(logRegularSeason_);
  bottom->addWidget(logPlayoffs_);
  bottom->addStretch(1);
  bottom->addWidget(logPrint_);
  layout->addLayout(bottom);
  return page;
}

void PlayerCardWindow::DisplayLogGrid() {
  PlayerRecord* p = Player();
  if (p == nullptr || logGrid_ == nullptr) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  log_ = BuildGameLog(s_, *p, request_.team, s_.settings.SettingsRecord.GameLogOrder,
                      {logRegularSeason_->isChecked(), logPlayoffs_->isChecked()});
  QApplication::restoreOverrideCursor();
  const QColor text = Colour(colors_.text);
  const QColor back = Colour(colors_.back);
  for (int c = 0; c < kGameLogColumns; ++c) {
    auto* item = new QTableWidgetItem(Q(log_.header[static_cast<std::size_t>(c)]));
    item->setForeground(text);
    item->setBackground(back);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    logHeader_->setItem(0, c, item);
  }
  logGrid_->clearContents();
  logGrid_->setRowCount(static_cast<int>(log_.rows.size()));
  for (int r = 0; r < logGrid_->rowCount(); ++r)
    for (int c = 0; c < kGameLogColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(log_.rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)]));
      item->setTextAlignment((c == 1 || c == 3 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      logGrid_->setItem(r, c, item);
    }
}

void PlayerCardWindow::SortLogGrid(int column, Qt::MouseButton button) {
  if (column == 1) {
    DisplayLogGrid();
    return;
  }
  if (column < 2 || (button != Qt::LeftButton && button != Qt::RightButton)) return;
  SortGameLog(log_, column, button == Qt::LeftButton);
  for (int r = 0; r < logGrid_->rowCount(); ++r)
    for (int c = 0; c < kGameLogColumns; ++c)
      logGrid_->item(r, c)->setText(Q(log_.rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)]));
}

ReportPresenter& PlayerCardWindow::Reports() {
  if (reports_ != nullptr) return *reports_;
  if (ownReports_ == nullptr) ownReports_ = new StatReportWindow(s_, desktop_, this);
  return *ownReports_;
}

void PlayerCardWindow::ShowCardReport(const std::vector<std::string>& lines, const char* kind) {
  try {
    WriteReportFile(s_.league, lines);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The report could not be written.\n\n") + QString::fromUtf8(e.what()),
                  QStringLiteral("Player Card"), Desktop::Icon::Critical);
    return;
  }
  s_.game.ReportKind = kind;
  StatReportXXX(s_, Reports());
}

void PlayerCardWindow::PrintGameLog() {
  PlayerRecord* p = Player();
  if (p == nullptr) return;
  const std::vector<std::string> lines = GameLogPrintout(log_, *p, Label("CITYLabel")->text().toStdString());
  if (lines.empty()) {
    desktop_.Tell(this, QStringLiteral("No games played!"), QStringLiteral("No games played!"),
                  Desktop::Icon::Information);
    return;
  }
  ShowCardReport(lines, "GAMELOGS");
}

void PlayerCardWindow::ViewLogBox(int row) {
  if (row < 0 || row >= static_cast<int>(log_.rows.size())) return;
  const GameLogBoxView view = BuildGameLogBoxView(s_, log_.rows[static_cast<std::size_t>(row)].scoreIndex);
  if (!view.loaded) {
    desktop_.Tell(this, Q(view.message), QStringLiteral("Box Score"), Desktop::Icon::Warning);
    return;
  }
  ShowCardReport(view.lines, "BOX");
  EndGameLogBoxView(s_);
}

void PlayerCardWindow::ShowInjuryHistory() {
  PlayerRecord* p = Player();
  if (p == nullptr) return;
  ShowCardReport(PlayerInjuryReport(s_, *p, request_.team), kPlayerInjuriesReportKind);
}

void PlayerCardWindow::SearchWeb() {
  PlayerRecord* p = Player();
  if (p == nullptr) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string page = LoadWebPages().PlayerSearchPage;
  // The query is encoded whole, so a name's "&" or "#" stays part of the search.
  const QString address = Q(page) + QString::fromLatin1(QUrl::toPercentEncoding(Q(PlayerWebSearchText(*p))));
  const bool opened = !page.empty() && desktop_.OpenWebPage(address);
  QApplication::restoreOverrideCursor();
  if (!opened)
    desktop_.Tell(this, QStringLiteral("Unable To Find Find Page!"), QStringLiteral("Unable To Find Find Page!"),
                  Desktop::Icon::Warning);
}

QWidget* PlayerCardWindow::BuildHistoryTab() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  historyGrid_ = new QTableWidget(page);
  historyGrid_->setObjectName(QStringLiteral("HistoryGrid"));
  historyGrid_->horizontalHeader()->hide();
  historyGrid_->verticalHeader()->hide();
  historyGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  historyGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  historyGrid_->setTextElideMode(Qt::ElideNone);
  layout->addWidget(historyGrid_, 1);
  auto* bottom = new QHBoxLayout;
  const SettingsRecord& settings = s_.settings.SettingsRecord;
  historyLine_ = new QComboBox(page);
  historyLine_->setObjectName(QStringLiteral("EncyclopediaZlist"));
  historyLine_->addItems({QStringLiteral("Real History"), QStringLiteral("Replay History")});
  historyLine_->setCurrentIndex(settings.PlayerCardEncyclopedia == 0 ? 0 : 1);
  historySeasons_ = new QComboBox(page);
  historySeasons_->setObjectName(QStringLiteral("HistorySeasons"));
  historySeasons_->addItems({QStringLiteral("All Seasons"), QStringLiteral("Previous Seasons")});
  historySeasons_->setCurrentIndex(settings.PlayerCardSeasons == 1 ? 1 : 0);
  historyLabel_ = new QLabel(QStringLiteral("Replay History"), page);
  historyLabel_->setObjectName(QStringLiteral("HistoryLabel"));
  encyclopediaName_ = new QLabel(QStringLiteral("Encyclopedia"), page);
  encyclopediaName_->setObjectName(QStringLiteral("EncyclopediaNameLabel"));
  // A changed choice is stored at once and the tab drawn again.
  auto stored = [this](std::uint8_t SettingsRecord::*field) {
    return [this, field](int index) {
      if (filling_ || index < 0) return;
      s_.settings.SettingsRecord.*field = static_cast<std::uint8_t>(index);
      try {
        SaveSetup(s_.settings, s_.league);
      } catch (const FileError& e) {
        desktop_.Tell(this, QStringLiteral("The settings could not be saved.\n\n") + QString::fromUtf8(e.what()),
                      QStringLiteral("Player Card"), Desktop::Icon::Critical);
      }
      DisplayHistory();
    };
  };
  connect(historyLine_, &QComboBox::currentIndexChanged, this, stored(&SettingsRecord::PlayerCardEncyclopedia));
  connect(historySeasons_, &QComboBox::currentIndexChanged, this, stored(&SettingsRecord::PlayerCardSeasons));
  bottom->addWidget(historyLine_);
  bottom->addWidget(historySeasons_);
  bottom->addWidget(historyLabel_);
  bottom->addStretch(1);
  bottom->addWidget(encyclopediaName_);
  layout->addLayout(bottom);
  return page;
}

void PlayerCardWindow::DisplayHistory() {
  PlayerRecord* p = Player();
  if (p == nullptr || historyGrid_ == nullptr) return;
  if (!namePairsLoaded_) {
    namePairs_ = LoadCareerNamePairs();
    namePairsLoaded_ = true;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const CareerHistory h = BuildCareerHistory(s_, *p, historyIndex_, namePairs_,
                                             {historyLine_->currentIndex() + 1, historySeasons_->currentIndex() == 1});
  QApplication::restoreOverrideCursor();
  encyclopediaName_->setText(Q(h.encyclopediaCaption));
  historyLabel_->setText(Q(h.recordsCaption));
  const CardGrid& g = h.grid;
  historyGrid_->clearContents();
  historyGrid_->setRowCount(g.rows);
  historyGrid_->setColumnCount(g.cols);
  const int width = std::max(historyGrid_->viewport()->width(), 600);
  const QColor text = Colour(colors_.text);
  const QColor back = Colour(colors_.back);
  for (int c = 0; c < g.cols; ++c) {
    historyGrid_->setColumnWidth(c, static_cast<int>(g.widths[static_cast<std::size_t>(c)] * width));
    historyGrid_->setColumnHidden(c, h.hidden[static_cast<std::size_t>(c)]);
  }
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.cols; ++c) {
      auto* item = new QTableWidgetItem(Q(g.at(r, c)));
      if (r == 0 || r == g.rows - 1) {
        item->setForeground(text);
        item->setBackground(back);
      }
      item->setTextAlignment((c <= 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      historyGrid_->setItem(r, c, item);
    }
  WidenColumnsToTheirTexts({historyGrid_});
}

}  // namespace zo::ui
