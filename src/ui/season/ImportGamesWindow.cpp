#include "ui/season/ImportGamesWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/Paths.h"
#include "season/GameImportRun.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int Twips(int twips) { return twips / 15; }

constexpr int kMarkColumn = 0, kNameColumn = 1, kGamesColumn = 2;

// The core's line breaks are single carriage returns; a message box breaks at line feeds.
QString Lines(const std::string& text) {
  QString q = Q(text);
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

}  // namespace

ImportGamesWindow::ImportGamesWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName(QStringLiteral("ZOIMPORTGAMES"));
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Import Games"));
  chooseFolder_ = [this](const QString& start) {
    return QFileDialog::getExistingDirectory(this, QStringLiteral("Import Folder:"), start, QFileDialog::ShowDirsOnly);
  };

  grid_ = new QTableWidget(0, 3, this);
  grid_->setObjectName(QStringLiteral("ImportGrid"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Import?"), QStringLiteral("ZOx File Name"), QStringLiteral("Games")});
  grid_->setColumnWidth(kMarkColumn, Twips(720));
  grid_->setColumnWidth(kGamesColumn, Twips(720));
  WidenColumnsToTheirTexts({grid_});
  grid_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->verticalHeader()->hide();
  connect(grid_, &QTableWidget::cellClicked, this, &ImportGamesWindow::ClickCell);

  const auto button = [this](QWidget* owner, const char* caption, const char* name, void (ImportGamesWindow::*slot)()) {
    auto* b = new QPushButton(QString::fromLatin1(caption), owner);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  auto* folderFrame = new QGroupBox(QStringLiteral("Import Folder:"), this);
  folderFrame->setObjectName(QStringLiteral("FolderFrame"));
  folder_ = new QLineEdit(folderFrame);
  folder_->setObjectName(QStringLiteral("Dir1"));
  folder_->setReadOnly(true);
  auto* folderLayout = new QGridLayout(folderFrame);
  folderLayout->addWidget(button(folderFrame, "Look In Game Folder", "GameFolderCommand", &ImportGamesWindow::LookInGameFolder), 0, 0);
  folderLayout->addWidget(button(folderFrame, "Look In League Folder", "LeagueFolderCommand", &ImportGamesWindow::LookInLeagueFolder), 0, 1);
  folderLayout->addWidget(button(folderFrame, "Look In Downloads Folder", "DownloadsFolderCommand", &ImportGamesWindow::LookInDownloadsFolder), 0, 2);
  folderLayout->addWidget(folder_, 1, 0, 1, 2);
  folderLayout->addWidget(button(folderFrame, "Choose Folder...", "ChooseFolderCommand", &ImportGamesWindow::ChooseFolder), 1, 2);

  progressLabel_ = new QLabel(this);
  progressLabel_->setObjectName(QStringLiteral("ProgressLabel"));
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ImportProgress"));
  progress_->setRange(0, 1);
  progress_->setValue(0);

  auto* marks = new QHBoxLayout;
  marks->addWidget(button(this, "Select All", "SelectAllCommand", &ImportGamesWindow::SelectAll));
  marks->addWidget(button(this, "Deselect All", "DeselectAllCommand", &ImportGamesWindow::DeselectAll));
  marks->addStretch();
  auto* commands = new QHBoxLayout;
  commands->addStretch();
  commands->addWidget(button(this, "Begin Import", "BeginImportCommand", &ImportGamesWindow::BeginImport));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelCommand"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  commands->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(marks);
  layout->addWidget(folderFrame);
  layout->addWidget(progressLabel_);
  layout->addWidget(progress_);
  layout->addLayout(commands);
  resize(640, 520);
}

void ImportGamesWindow::Activate() {
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  setWindowTitle(QStringLiteral("Import Games"));
  SetFolder(Q(s_.league.LeagueFolder));
}

void ImportGamesWindow::SetFolder(const QString& folder) {
  folder_->setText(folder);
  DisplayImportGrid();
}

void ImportGamesWindow::DisplayImportGrid() {
  const std::vector<ImportFileRow> files = ExportedGamesFiles(folder_->text().toStdString());
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(files.size()));
  marks_.assign(files.size(), 0);
  for (int r = 0; r < static_cast<int>(files.size()); ++r) {
    const ImportFileRow& f = files[static_cast<std::size_t>(r)];
    grid_->setItem(r, kMarkColumn, new QTableWidgetItem);
    grid_->setItem(r, kNameColumn, new QTableWidgetItem(Q(f.name)));
    grid_->setItem(r, kGamesColumn, new QTableWidgetItem(QString::number(f.games)));
  }
  WidenColumnsToTheirTexts({grid_});
}

void ImportGamesWindow::ClickCell(int row, int column) {
  if (column != kMarkColumn || row < 0 || row >= static_cast<int>(marks_.size())) return;
  int& mark = marks_[static_cast<std::size_t>(row)];
  mark = mark == 1 ? 0 : 1;
  grid_->item(row, kMarkColumn)->setText(mark == 1 ? QStringLiteral("Yes") : QString());
}

void ImportGamesWindow::SelectAll() {
  for (int r = 0; r < static_cast<int>(marks_.size()); ++r) {
    marks_[static_cast<std::size_t>(r)] = 1;
    grid_->item(r, kMarkColumn)->setText(QStringLiteral("Yes"));
  }
}

void ImportGamesWindow::DeselectAll() {
  for (int r = 0; r < static_cast<int>(marks_.size()); ++r) {
    marks_[static_cast<std::size_t>(r)] = 0;
    grid_->item(r, kMarkColumn)->setText(QString());
  }
}

void ImportGamesWindow::LookInGameFolder() { SetFolder(Q(ProgramFolder().string())); }

void ImportGamesWindow::LookInLeagueFolder() { SetFolder(Q(s_.league.LeagueFolder)); }

void ImportGamesWindow::LookInDownloadsFolder() {
  const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (!downloads.isEmpty() && QDir(downloads).exists()) SetFolder(downloads);
  else SetFolder(Q((DataRoot() / "seasons").string()));
}

void ImportGamesWindow::ChooseFolder() {
  if (!chooseFolder_) return;
  const QString chosen = chooseFolder_(folder_->text());
  if (!chosen.isEmpty()) SetFolder(chosen);
}

void ImportGamesWindow::BeginImport() {
  std::vector<std::string> marked;
  for (int r = 0; r < static_cast<int>(marks_.size()); ++r)
    if (marks_[static_cast<std::size_t>(r)] == 1) marked.push_back(grid_->item(r, kNameColumn)->text().toStdString());
  if (marked.empty()) {
    desktop_.Tell(this, Q(kNothingMarkedForImport), Q(kNothingMarkedForImport), Desktop::Icon::Warning);
    return;
  }
  ImportCallbacks callbacks;
  callbacks.progress = [this](const std::string& file, int game, int games) {
    setWindowTitle(QStringLiteral("Import Games - Game %1").arg(game));
    progressLabel_->setText(Q(file) + QStringLiteral(": game %1 of %2").arg(game).arg(games));
    progress_->setRange(0, games);
    progress_->setValue(game - 1);
    // The window repaints between games; the user's clicks wait for the end.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  callbacks.tell = [this](const ImportGameOutcome& o) {
    QApplication::restoreOverrideCursor();
    const QString text = Lines(o.message);
    desktop_.Tell(this, text, o.title.empty() ? text : Lines(o.title), Desktop::IconOf(o.kind));
    QApplication::setOverrideCursor(Qt::WaitCursor);
  };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ImportRunResult run = ImportExportedGames(s_, folder_->text().toStdString(), marked, callbacks);
  QApplication::restoreOverrideCursor();
  progress_->setValue(progress_->maximum());
  setWindowTitle(QStringLiteral("Import Games"));
  const QString text = Lines(run.message);
  const bool completed = run.status == ImportRunResult::Status::Completed;
  desktop_.Tell(this, text,
                Q(run.status == ImportRunResult::Status::NothingMarked ? run.message : std::string(kImportComplete)),
                completed ? Desktop::Icon::Information : Desktop::Icon::Warning);
  accept();
}

void ShowImportGames(QWidget* parent, Session& session, Desktop& desktop) {
  ImportGamesWindow window(session, desktop, parent);
  window.Activate();
  window.exec();
}

}  // namespace zo::ui
