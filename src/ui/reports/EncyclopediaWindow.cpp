#include "ui/reports/EncyclopediaWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "data/League.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "data/SettingsRecord.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "ui/reports/CsvExportDialog.h"
#include "ui/reports/EncyclopediaAddWindow.h"
#include "ui/reports/EncyclopediaEditors.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

constexpr const char* kCaption = "Zandor! PC Encyclopedia";
constexpr int kTwipsPerPixel = 15;
constexpr int kAverageBox = 3;
// The record grids' column shares of the grid's width.
constexpr double kRecordColumnShares[] = {0.13, 0.575, 0.12, 0.11, 0.005};

}  // namespace

EncyclopediaWindow::EncyclopediaWindow(Session& session, Desktop& desktop, EncyclopediaWindowHooks hooks,
                                       QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("DEVUDUVAZUVADU"));
  setWindowTitle(QString::fromLatin1(kCaption));
  setModal(true);
  if (parent) setWindowIcon(parent->windowIcon());
  ApplyWindowTexture(this);
  Build();
  try {
    completions_ = LoadNameCompletions();
  } catch (const FileError&) {
    // Without the table the cut surnames are only copied, not completed.
  }

  // Loading: the fixed lists and their first entries.
  filling_ = true;
  displaySuspended_ = true;
  tabs_->setCurrentIndex(0);
  PlaceGrids(0);
  positionList_->addItem(QStringLiteral("All"));
  for (int p = 1; p <= 5; ++p) positionList_->addItem(Q(Trim(s_.league.PositionAbbreviations[static_cast<std::size_t>(p)])));
  positionList_->setCurrentIndex(0);
  for (int k = 1; k <= 20; ++k) maxRecordList_->addItem(QString::number(k));
  const int max = s_.settings.SettingsRecord.EncyclopediaMaxRecords;
  maxRecordList_->setCurrentIndex(max >= 1 && max <= 20 ? max - 1 : 2);
  for (QComboBox* list : {playerZList_, singleCareerList_, teamReportList_, teamStatsTypeList_}) list->setCurrentIndex(0);
  filling_ = false;
  recordsFound_->clear();
  headerGrid_->hide();
}

EncyclopediaWindow::~EncyclopediaWindow() = default;


// ---- activation and the lists ----

void EncyclopediaWindow::Activate() {
  filling_ = true;
  encyclopediaList_->clear();
  for (const std::string& name : s_.settings.SettingsRecord.EncyclopediaNames) encyclopediaList_->addItem(Q(name));
  filling_ = false;
  int current = s_.settings.SettingsRecord.CurrentEncyclopedia;
  if (current < 1 || current > kEncyclopediaNames) current = 1;
  ChooseEncyclopedia(current);
}

void EncyclopediaWindow::ChooseEncyclopedia(int entry) {
  if (entry < 1 || entry > kEncyclopediaNames) return;
  filling_ = true;
  encyclopediaList_->setCurrentIndex(entry - 1);
  filling_ = false;
  if (s_.settings.SettingsRecord.CurrentEncyclopedia != entry) {
    s_.settings.SettingsRecord.CurrentEncyclopedia = static_cast<std::uint8_t>(entry);
    SaveSettings();
  }
  BuildSeasonsIncludedList();
}

void EncyclopediaWindow::BuildSeasonsIncludedList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const SeasonsIncluded built =
      zo::BuildSeasonsIncludedList(s_.settings, s_.league, Progress(QStringLiteral("Reading the encyclopedia...")));
  QApplication::restoreOverrideCursor();
  marks_ = built.marks;
  filling_ = true;
  // The names may have been repaired.
  for (int k = 0; k < encyclopediaList_->count() && k < kEncyclopediaNames; ++k)
    encyclopediaList_->setItemText(k, Q(s_.settings.SettingsRecord.EncyclopediaNames[static_cast<std::size_t>(k)]));
  seasonsList_->clear();
  for (const std::string& entry : built.list.entries) seasonsList_->addItem(Q(entry));
  seasonsList_->setCurrentIndex(-1);
  seasonsList_->setPlaceholderText(Q(built.list.text));
  filling_ = false;
  if (!built.problem.empty())
    desktop_.Tell(this, Q(built.problem), QString::fromLatin1(kCaption), Desktop::Icon::Warning);
}

void EncyclopediaWindow::ChooseSeason(int position) {
  if (position < 0 || position >= seasonsList_->count()) return;
  std::string boxes;
  if (!SeasonListChoice(S(seasonsList_->itemText(position)), seasonsList_->count(), boxes)) return;
  startYearText_->setText(Q(boxes));
  lastYearText_->setText(Q(boxes));
  DisplayData();
  encyclopediaList_->setFocus();
}

void EncyclopediaWindow::ChooseMaxRecords(int position) {
  if (position < 0 || position >= 20) return;
  s_.settings.SettingsRecord.EncyclopediaMaxRecords = static_cast<std::uint8_t>(position + 1);
  SaveSettings();
}

void EncyclopediaWindow::ChoosePlayerList(int position) {
  playerZList_->setCurrentIndex(position);
  DisplayData();
}

void EncyclopediaWindow::SaveSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + QString::fromUtf8(e.what()),
                  QString::fromLatin1(kCaption), Desktop::Icon::Critical);
  }
}

EncyclopediaFiles EncyclopediaWindow::Files() const { return CurrentEncyclopediaFiles(s_.settings); }

// ---- the tabs and the display ----

void EncyclopediaWindow::PlaceGrids(int tab) {
  // Tabs 0 and 1 show the main list, 2 and 3 the record grids; the page in view holds them.
  QWidget* page = pages_[static_cast<std::size_t>(tab)];
  const bool list = tab <= 1;
  QWidget* shown = list ? listArea_ : recordArea_;
  QWidget* hidden = list ? recordArea_ : listArea_;
  hidden->hide();
  if (page->layout()->indexOf(shown) < 0) page->layout()->addWidget(shown);
  shown->show();
}

void EncyclopediaWindow::ChooseTab(int tab) {
  if (tab < 0 || tab > 3) return;
  displaySuspended_ = true;
  tabs_->setCurrentIndex(tab);
  if (tab == 0) {
    label2_->setText(QStringLiteral("First Name"));
    label4_->show();
    lastText_->show();
  } else if (tab == 1) {
    label2_->setText(QStringLiteral("Team Name"));
    label4_->hide();
    lastText_->hide();
  }
  DisplayData();
}

void EncyclopediaWindow::DisplayData() {
  const int tab = tabs_->currentIndex();
  PlaceGrids(tab);
  if (tab != 0) displaySuspended_ = false;
  if (displaySuspended_) return;
  if (tab == 0) {
    SetFoundLabel(QString::fromLatin1(kSearchingText), true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PlayerSearchResult result = DisplayPlayerData(Filter(), Files(), s_.league, completions_,
                                                        Progress(QStringLiteral("Searching records...")));
    QApplication::restoreOverrideCursor();
    ShowPlayerResult(result);
  } else if (tab == 1) {
    SetFoundLabel(QString::fromLatin1(kSearchingText), true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TeamSearchResult result = DisplayTeamData(TeamFilter(), Files(), Progress(QStringLiteral("Searching records...")));
    QApplication::restoreOverrideCursor();
    ShowTeamResult(result);
  } else {
    SetFoundLabel(QString::fromLatin1(kBuildingBookText), false);
    recordsFound_->show();
    recordsFound_->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int most = maxRecordList_->currentIndex() + 1;
    const EncyclopediaProgress progress = Progress(QStringLiteral("Building the record book..."));
    const RecordBook book = tab == 2 ? DisplayPlayerRecords(Filter(), most, Files(), s_.league, completions_, progress)
                                     : DisplayTeamRecords(Filter(), most, Files(), progress);
    QApplication::restoreOverrideCursor();
    SetFoundLabel(QString(), false);
    ShowBook(book);
    if (!book.problem.empty())
      desktop_.Tell(this, QStringLiteral("The encyclopedia could not be read: ") + Q(book.problem),
                    QString::fromLatin1(kCaption), Desktop::Icon::Critical);
  }
}

TeamSearchFilter EncyclopediaWindow::TeamFilter() const {
  TeamSearchFilter f;
  f.report = static_cast<TeamReport>(std::clamp(teamReportList_->currentIndex(), 0, 2));
  f.type = static_cast<TeamStatsType>(std::clamp(teamStatsTypeList_->currentIndex(), 0, 1));
  for (std::size_t k = 0; k < 4; ++k) f.abbreviations[k] = S(abbrevText_[k]->text());
  f.startYear = S(startYearText_->text());
  f.lastYear = S(lastYearText_->text());
  f.pro = playerTypeCheck_[0]->isChecked();
  f.college = playerTypeCheck_[1]->isChecked();
  return f;
}

void EncyclopediaWindow::ShowTeamResult(const TeamSearchResult& result) {
  found_ = result.found;
  heads_ = result.heads;
  widths_ = result.widths;
  rows_ = result.rows;
  ShowRows();
  ShowTotals(result.totals);
  FitColumns();
  SetFoundLabel(Q(result.label), false);
  if (!result.problem.empty())
    desktop_.Tell(this, QStringLiteral("The encyclopedia could not be read: ") + Q(result.problem),
                  QString::fromLatin1(kCaption), Desktop::Icon::Critical);
}

void EncyclopediaWindow::ShowTotals(const std::vector<std::string>& totals) {
  const int columns = static_cast<int>(heads_.size());
  headerGrid_->clear();
  headerGrid_->setColumnCount(columns);
  headerGrid_->setRowCount(1);
  if (totals.empty()) {
    headerGrid_->hide();
    return;
  }
  for (int c = 0; c < columns && c < static_cast<int>(totals.size()); ++c) {
    auto* item = new QTableWidgetItem(Q(totals[static_cast<std::size_t>(c)]));
    item->setTextAlignment(Qt::AlignVCenter | (c < 2 ? Qt::AlignLeft : Qt::AlignRight));
    headerGrid_->setItem(0, c, item);
  }
  headerGrid_->show();
}

void EncyclopediaWindow::ShowBook(const RecordBook& book) {
  book_ = book;
  for (int g = 0; g < 3; ++g) {
    QTableWidget* grid = recordGrids_[static_cast<std::size_t>(g)];
    const auto& rows = book.grids[static_cast<std::size_t>(g)];
    grid->clear();
    grid->setColumnCount(5);
    grid->setRowCount(static_cast<int>(rows.size()));
    grid->horizontalHeader()->hide();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(Q(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
        if (c == 0) item->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        if (r == 0) {
          QFont bold = item->font();
          bold.setBold(true);
          item->setFont(bold);
        }
        grid->setItem(r, c, item);
      }
    const int width = std::max(grid->viewport()->width(), 300);
    for (int c = 0; c < 5; ++c) grid->setColumnWidth(c, static_cast<int>(width * kRecordColumnShares[c] + 0.5));
  }
}

PlayerSearchFilter EncyclopediaWindow::Filter() const {
  PlayerSearchFilter f;
  f.list = static_cast<PlayerList>(std::clamp(playerZList_->currentIndex(), 0, 3));
  f.career = singleCareerList_->currentIndex() == 1;
  f.position = std::max(0, positionList_->currentIndex());
  f.firstName = S(firstText_->text());
  f.lastName = S(lastText_->text());
  f.startYear = S(startYearText_->text());
  f.lastYear = S(lastYearText_->text());
  for (std::size_t k = 0; k < 4; ++k) f.abbreviations[k] = S(abbrevText_[k]->text());
  f.pro = playerTypeCheck_[0]->isChecked();
  f.college = playerTypeCheck_[1]->isChecked();
  f.draft = playerTypeCheck_[2]->isChecked();
  std::string* boxes[] = {&f.games, &f.minutes, &f.points, &f.average, &f.rebounds,
                          &f.assists, &f.turnovers, &f.steals, &f.blocks};
  for (std::size_t k = 0; k < 9; ++k) *boxes[k] = S(minimums_[k]->text());
  return f;
}

void EncyclopediaWindow::SetFoundLabel(const QString& text, bool red) {
  recordsFound_->setText(text);
  recordsFound_->setStyleSheet(red ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void EncyclopediaWindow::ShowPlayerResult(const PlayerSearchResult& result) {
  found_ = result.found;
  heads_ = result.heads;
  widths_ = result.widths;
  rows_ = result.rows;
  ShowRows();
  const int columns = static_cast<int>(heads_.size());
  headerGrid_->clear();
  headerGrid_->setColumnCount(columns);
  headerGrid_->setRowCount(1);
  if (!result.totals.empty()) {
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem(Q(result.totals[static_cast<std::size_t>(c)]));
      item->setTextAlignment(Qt::AlignVCenter | (c < 4 ? Qt::AlignLeft : Qt::AlignRight));
      headerGrid_->setItem(0, c, item);
    }
    headerGrid_->show();
  } else {
    headerGrid_->hide();
  }
  FitColumns();
  SetFoundLabel(Q(result.label), result.labelRed);
  if (!result.problem.empty())
    desktop_.Tell(this, QStringLiteral("The encyclopedia could not be read: ") + Q(result.problem),
                  QString::fromLatin1(kCaption), Desktop::Icon::Critical);
}

void EncyclopediaWindow::ShowRows() {
  const int columns = static_cast<int>(heads_.size());
  grid_->clear();
  grid_->setColumnCount(columns);
  grid_->setRowCount(static_cast<int>(rows_.size()));
  QStringList heads;
  for (const std::string& h : heads_) heads << Q(h);
  grid_->setHorizontalHeaderLabels(heads);
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const auto& row = rows_[static_cast<std::size_t>(r)];
    for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
      auto* item = new QTableWidgetItem(Q(row[static_cast<std::size_t>(c)]));
      item->setTextAlignment(Qt::AlignVCenter | (c < 4 ? Qt::AlignLeft : Qt::AlignRight));
      grid_->setItem(r, c, item);
    }
  }
  FitColumns();
  // The heading row's height times the rows, at most 22 rows.
  const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
  const int shown = ListGridRows(static_cast<int>(rows_.size()));
  grid_->setFixedHeight(shown * rowHeight + 2 * grid_->frameWidth() + grid_->horizontalScrollBar()->sizeHint().height());
}

void EncyclopediaWindow::FitColumns() {
  // The widths the list asks for, widened where this screen's font needs more room for a
  // heading, a cell or the totals line; a width of 0 hides the column.
  const int columns = static_cast<int>(widths_.size());
  const QFontMetrics metrics(grid_->font());
  for (int c = 0; c < columns && c < grid_->columnCount(); ++c) {
    const int twips = widths_[static_cast<std::size_t>(c)];
    grid_->setColumnHidden(c, twips == 0);
    if (c < headerGrid_->columnCount()) headerGrid_->setColumnHidden(c, twips == 0);
    if (twips == 0) continue;
    int width = std::max(twips / kTwipsPerPixel, metrics.horizontalAdvance(Q(heads_[static_cast<std::size_t>(c)])) + 20);
    // The first rows stand for the rest: a long list is not measured row by row.
    const std::size_t measured = std::min<std::size_t>(rows_.size(), 500);
    for (std::size_t r = 0; r < measured; ++r)
      if (static_cast<std::size_t>(c) < rows_[r].size())
        width = std::max(width, metrics.horizontalAdvance(Q(rows_[r][static_cast<std::size_t>(c)])) + 10);
    if (QTableWidgetItem* total = headerGrid_->item(0, c))
      width = std::max(width, metrics.horizontalAdvance(total->text()) + 10);
    grid_->setColumnWidth(c, width);
    if (c < headerGrid_->columnCount()) headerGrid_->setColumnWidth(c, width);
  }
}

void EncyclopediaWindow::ClearGrid() {
  rows_.clear();
  ShowRows();
  headerGrid_->hide();
}

void EncyclopediaWindow::PressRefresh() {
  displaySuspended_ = false;
  DisplayData();
}

void EncyclopediaWindow::ClearFilter() {
  // The Avg box, the position and the player types keep their values.
  for (QLineEdit* e : {startYearText_, lastYearText_, firstText_, lastText_}) e->clear();
  for (QLineEdit* e : abbrevText_) e->clear();
  for (int k = 0; k < 9; ++k)
    if (k != kAverageBox) minimums_[static_cast<std::size_t>(k)]->clear();
}

void EncyclopediaWindow::PressHeading(int column) {
  if (rows_.empty()) return;
  SortFoundRows(rows_, column, lastSortOrder_);
  ShowRows();
}

// ---- the Tools menu ----

EncyclopediaProgress EncyclopediaWindow::Progress(const QString& label) { return MakeEncyclopediaProgress(this, label); }

void EncyclopediaWindow::AddDataToEncyclopedia() {
  if (!addWindow_) {
    EncyclopediaAddHooks hooks;
    hooks.rebuildSeasons = [this]() -> const EncyclopediaMarks& {
      BuildSeasonsIncludedList();
      return marks_;
    };
    hooks.emptied = [this] { ClearGrid(); };
    hooks.marks = [this]() -> const EncyclopediaMarks& { return marks_; };
    addWindow_ = new EncyclopediaAddWindow(s_, desktop_, std::move(hooks), this);
  }
  addWindow_->Activate();
  addWindow_->exec();
  Activate();
}

void EncyclopediaWindow::DeleteFoundRecords() {
  EncyclopediaDesktopPrompt prompt(desktop_, this);
  UpkeepOptions options;
  options.progress = Progress(QStringLiteral("Deleting found records..."));
  if (!zo::DeleteFoundRecords(prompt, Files(), found_, options).done) return;
  ClearGrid();
  BuildSeasonsIncludedList();
}

void EncyclopediaWindow::EraseEncyclopedia() {
  EncyclopediaDesktopPrompt prompt(desktop_, this);
  if (!zo::EraseEncyclopedia(prompt, Files()).done) return;
  ClearGrid();
  BuildSeasonsIncludedList();
}

void EncyclopediaWindow::CleanEncyclopedia() {
  EncyclopediaDesktopPrompt prompt(desktop_, this);
  UpkeepOptions options;
  options.progress = Progress(QStringLiteral("Cleaning encyclopedia..."));
  // The label tells of the clean while it runs (the question comes first).
  struct LabelDuringClean : EncyclopediaPrompt {
    EncyclopediaPrompt& inner;
    EncyclopediaWindow& window;
    LabelDuringClean(EncyclopediaPrompt& p, EncyclopediaWindow& w) : inner(p), window(w) {}
    bool Ask(const std::string& text, const std::string& title, bool critical) override {
      const bool yes = inner.Ask(text, title, critical);
      if (yes) {
        window.SetFoundLabel(QString::fromLatin1(kCleaningText), true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy = true;
      }
      return yes;
    }
    void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
      Done();
      inner.Tell(text, title, kind);
    }
    void Done() {
      if (!busy) return;
      busy = false;
      QApplication::restoreOverrideCursor();
      window.SetFoundLabel(QString(), false);
    }
    bool busy = false;
  } labelled(prompt, *this);
  zo::CleanEncyclopedia(labelled, Files(), completions_, options);
  labelled.Done();
}

// ---- output ----

void EncyclopediaWindow::ViewPrint() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::vector<std::string> lines =
      tabs_->currentIndex() <= 1 ? EncyclopediaListReport(heads_, rows_) : EncyclopediaRecordReport(book_);
  try {
    WriteReportFile(s_.league, lines);
  } catch (const FileError& e) {
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, QStringLiteral("The report could not be written: ") + QString::fromUtf8(e.what()),
                  QString::fromLatin1(kCaption), Desktop::Icon::Critical);
    return;
  }
  QApplication::restoreOverrideCursor();
  s_.game.ReportKind = kEncyclopediaReportKind;
  if (hooks_.reports) StatReportXXX(s_, *hooks_.reports);
}

void EncyclopediaWindow::ExportCsv() {
  // Always the found list, whichever tab is shown.
  CsvGrid grid = EncyclopediaCsvGrid(heads_, widths_, rows_);
  ExportGridAsCsv(this, desktop_, s_.league.LeagueFolder, grid);
}

// ---- the Edit menu ----

void EncyclopediaWindow::EditNames() {
  if (!namesEditor_) namesEditor_ = new EncyclopediaNamesEditor(s_, desktop_, this);
  namesEditor_->Activate();
  namesEditor_->exec();
  Activate();
}

void EncyclopediaWindow::EditTeamAbbreviations() {
  if (!abbreviationEditor_) abbreviationEditor_ = new EncyclopediaAbbreviationEditor(s_, desktop_, this);
  abbreviationEditor_->exec();
  Activate();
}

void EncyclopediaWindow::EditPlayerNames() {
  if (!playerNamesEditor_) playerNamesEditor_ = new EncyclopediaPlayerNamesEditor(s_, desktop_, completions_, this);
  playerNamesEditor_->exec();
  Activate();
}

void EncyclopediaWindow::ExitWindow() { accept(); }

void EncyclopediaWindow::reject() {
  // The title bar's close or Escape hides the window as "E&xit" does.
  accept();
}

// ---- for tests ----

QComboBox* EncyclopediaWindow::List(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }
QLineEdit* EncyclopediaWindow::Text(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QCheckBox* EncyclopediaWindow::Check(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }
QPushButton* EncyclopediaWindow::Button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}
QLabel* EncyclopediaWindow::Label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

// ---- the opener ----

void ShowEncyclopediaWindow(QWidget* owner, Session& session, Desktop& desktop, EncyclopediaWindow*& window,
                            EncyclopediaWindowHooks hooks) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!window) window = new EncyclopediaWindow(session, desktop, std::move(hooks), owner);
  window->Activate();
  QApplication::restoreOverrideCursor();
  window->exec();
}

}  // namespace zo::ui
