#include "ui/season/ExportGamesWindow.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Scores.h"
#include "data/SettingsFile.h"
#include "season/ExportedGames.h"
#include "season/GameBox.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"
#include "ui/app/PathLabel.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Twips to pixels at the usual 15 twips a pixel.
int Twips(int twips) { return twips / 15; }

constexpr int kResultColumn = 0, kMarkColumn = 1;

}  // namespace

ExportGamesWindow::ExportGamesWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName(QStringLiteral("ZOEXPORTGAMES"));
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Export Games"));
  openPreferences_ = [this] { ShowGamePreferences(this, s_, desktop_, 3); };
  chooseFolder_ = [this](const QString& start) {
    return QFileDialog::getExistingDirectory(this, QStringLiteral("Export Folder:"), start, QFileDialog::ShowDirsOnly);
  };

  // The heading names the league folder, as long as the user's home folder makes it.
  heading_ = new PathLabel(QStringLiteral("Mark Games For Export:"), this);
  heading_->setObjectName(QStringLiteral("HeadingLabel"));
  grid_ = new QTableWidget(0, 5, this);
  grid_->setObjectName(QStringLiteral("GameGrid"));
  grid_->setHorizontalHeaderLabels({QString(), QString(), QStringLiteral("Game Score"), QStringLiteral("Game Date"),
                                    QStringLiteral("          Played")});
  grid_->setColumnHidden(kResultColumn, true);
  grid_->setColumnWidth(kMarkColumn, Twips(500));
  grid_->setColumnWidth(2, Twips(2700));
  grid_->setColumnWidth(3, Twips(900));
  grid_->setColumnWidth(4, Twips(1100));
  WidenColumnsToTheirTexts({grid_});
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->verticalHeader()->hide();
  connect(grid_, &QTableWidget::cellClicked, this, &ExportGamesWindow::ClickCell);

  auto* selectAll = new QPushButton(QStringLiteral("Select &All"), this);
  selectAll->setObjectName(QStringLiteral("SelectAllCommand"));
  connect(selectAll, &QPushButton::clicked, this, &ExportGamesWindow::SelectAll);
  auto* selectNone = new QPushButton(QStringLiteral("Select &None"), this);
  selectNone->setObjectName(QStringLiteral("SelectNoneCommand"));
  connect(selectNone, &QPushButton::clicked, this, &ExportGamesWindow::SelectNone);

  exportText_ = new QLineEdit(this);
  exportText_->setObjectName(QStringLiteral("ExportText"));
  myNameText_ = new QLineEdit(this);
  myNameText_->setObjectName(QStringLiteral("MyNameText"));
  myNameText_->setMaxLength(25);
  connect(myNameText_, &QLineEdit::textChanged, this, &ExportGamesWindow::MyNameChanged);

  auto* folderFrame = new QGroupBox(QStringLiteral("Export Folder:"), this);
  folderFrame->setObjectName(QStringLiteral("FolderFrame"));
  folder_ = new QLineEdit(folderFrame);
  folder_->setObjectName(QStringLiteral("Dir1"));
  folder_->setReadOnly(true);
  const auto button = [&](const char* caption, const char* name, void (ExportGamesWindow::*slot)()) {
    auto* b = new QPushButton(QString::fromLatin1(caption), folderFrame);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  auto* folderLayout = new QGridLayout(folderFrame);
  folderLayout->addWidget(button("Export To Tzsports-data\\basketball", "DataFolderCommand", &ExportGamesWindow::ExportToDataFolder), 0, 0);
  folderLayout->addWidget(button("Export To Game Folder", "GameFolderCommand", &ExportGamesWindow::ExportToGameFolder), 0, 1);
  folderLayout->addWidget(button("Export To League Folder", "LeagueFolderCommand", &ExportGamesWindow::ExportToLeagueFolder), 1, 0);
  folderLayout->addWidget(button("Export To Downloads Folder", "DownloadsFolderCommand", &ExportGamesWindow::ExportToDownloadsFolder), 1, 1);
  folderLayout->addWidget(folder_, 2, 0);
  folderLayout->addWidget(button("Choose Folder...", "ChooseFolderCommand", &ExportGamesWindow::ChooseFolder), 2, 1);

  auto* note = new QLabel(QStringLiteral("Note: For each game selected for export a file with the ZOX extension will be "
                                         "sent to the 'export folder'. These files should be zipped when sent via email."),
                          this);
  note->setObjectName(QStringLiteral("NoteLabel"));
  note->setWordWrap(true);
  auto* begin = new QPushButton(QStringLiteral("&Begin Export"), this);
  begin->setObjectName(QStringLiteral("BeginExportCommand"));
  connect(begin, &QPushButton::clicked, this, &ExportGamesWindow::BeginExport);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelCommand"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* names = new QGridLayout;
  names->addWidget(new QLabel(QStringLiteral("Export File Name:"), this), 0, 0);
  names->addWidget(exportText_, 0, 1);
  names->addWidget(new QLabel(QStringLiteral(".ZOX"), this), 0, 2);
  names->addWidget(new QLabel(QStringLiteral("My Name:"), this), 1, 0);
  names->addWidget(myNameText_, 1, 1);
  auto* marks = new QHBoxLayout;
  marks->addWidget(selectAll);
  marks->addWidget(selectNone);
  marks->addStretch();
  auto* commands = new QHBoxLayout;
  commands->addStretch();
  commands->addWidget(begin);
  commands->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  layout->addWidget(grid_, 1);
  layout->addLayout(marks);
  layout->addLayout(names);
  layout->addWidget(folderFrame);
  layout->addWidget(note);
  layout->addLayout(commands);
  resize(720, 640);
}

bool ExportGamesWindow::Activate() {
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  const QString league = Q(s_.league.LeagueFolder);
  folder_->setText(league);
  heading_->setText(QStringLiteral("Mark games for export from ") + league);
  myNameText_->setText(Q(Trim(s_.league.RulesRecord.ExportName)));
  try {
    LoadScores(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), Desktop::TitleOf(e, Q(e.what())), Desktop::IconOf(e));
    return false;
  }
  if (s_.league.ScoresCount == 0) {
    desktop_.Tell(this, Q(kNoGamesToExport), Q(kNoGamesToExport), Desktop::Icon::Information);
    return false;
  }
  exportText_->setText(Q(DefaultExportName(s_, CurrentBoxSaveStamp(s_).Date)));
  FillGrid();
  // The screen-name reminder, once per settings file.
  SettingsRecord& settings = s_.settings.SettingsRecord;
  if (UCase(Trim(settings.ScreenName)) == "MYNAME" && settings.ScreenNameTipMarker != kScreenNameReminded) {
    settings.ScreenNameTipMarker = kScreenNameReminded;
    try {
      SaveSetup(s_.settings, s_.league);
    } catch (const std::exception& e) {
      desktop_.Tell(this, Q(e.what()), Desktop::TitleOf(e, Q(e.what())), Desktop::IconOf(e));
    }
    if (desktop_.Ask(this, Q(kScreenNameReminder), Q(kScreenNameReminderTitle)) && openPreferences_) openPreferences_();
  }
  return true;
}

void ExportGamesWindow::FillGrid() {
  const std::vector<ExportGameRow> rows = ExportGameRows(s_);
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(rows.size()));
  marks_.assign(rows.size(), 0);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ExportGameRow& row = rows[static_cast<std::size_t>(r)];
    const QStringList cells{QString::number(row.resultNumber), QString(), Q(row.score), Q(row.date), Q(row.played)};
    for (int c = 0; c < cells.size(); ++c) grid_->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  // The widths of the table, or wider where a heading or a cell needs it.
  const int widths[] = {0, 500, 2700, 900, 1100};
  for (int c = 2; c < 5; ++c) {
    grid_->resizeColumnToContents(c);
    grid_->setColumnWidth(c, std::max(grid_->columnWidth(c), Twips(widths[c])));
  }
  WidenColumnsToTheirTexts({grid_});
}

void ExportGamesWindow::ClickCell(int row, int column) {
  if (column != kMarkColumn || row < 0 || row >= static_cast<int>(marks_.size())) return;
  int& mark = marks_[static_cast<std::size_t>(row)];
  mark = mark == 1 ? 0 : 1;
  grid_->item(row, kMarkColumn)->setText(mark == 1 ? QStringLiteral("Yes") : QString());
}

void ExportGamesWindow::SelectAll() {
  for (int r = 0; r < static_cast<int>(marks_.size()); ++r) {
    marks_[static_cast<std::size_t>(r)] = 1;
    grid_->item(r, kMarkColumn)->setText(QStringLiteral("Yes"));
  }
}

void ExportGamesWindow::SelectNone() {
  for (int r = 0; r < static_cast<int>(marks_.size()); ++r) {
    marks_[static_cast<std::size_t>(r)] = 0;
    grid_->item(r, kMarkColumn)->setText(QString());
  }
}

void ExportGamesWindow::ExportToGameFolder() { folder_->setText(Q(ProgramFolder().string())); }

void ExportGamesWindow::ExportToLeagueFolder() { folder_->setText(Q(s_.league.LeagueFolder)); }

void ExportGamesWindow::ExportToDataFolder() { folder_->setText(Q(DataRoot().string())); }

void ExportGamesWindow::ExportToDownloadsFolder() {
  // The user's downloads folder; without one, the data tree's seasons folder.
  const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (!downloads.isEmpty() && QDir(downloads).exists()) folder_->setText(downloads);
  else folder_->setText(Q((DataRoot() / "seasons").string()));
}

void ExportGamesWindow::ChooseFolder() {
  if (!chooseFolder_) return;
  const QString chosen = chooseFolder_(folder_->text());
  if (!chosen.isEmpty()) folder_->setText(chosen);
}

void ExportGamesWindow::MyNameChanged(const QString& text) {
  const std::string name = Trim(text.toStdString());
  if (Trim(s_.league.RulesRecord.ExportName) == name) return;
  s_.league.RulesRecord.ExportName = name;
  try {
    SaveRules(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), Desktop::TitleOf(e, Q(e.what())), Desktop::IconOf(e));
  }
}

void ExportGamesWindow::BeginExport() {
  std::vector<int> marked;
  for (int r = 0; r < static_cast<int>(marks_.size()); ++r)
    if (marks_[static_cast<std::size_t>(r)] == 1) marked.push_back(grid_->item(r, kResultColumn)->text().toInt());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ExportResult r = ExportGames(s_, folder_->text().toStdString(), exportText_->text().toStdString(), marked);
  QApplication::restoreOverrideCursor();
  const QString title = Q(r.title.empty() ? r.message : r.title);
  switch (r.status) {
    case ExportResult::Status::NoName:
      desktop_.Beep();
      desktop_.Tell(this, Q(r.message), title, Desktop::Icon::Warning);
      return;
    case ExportResult::Status::NoneMarked:
      desktop_.Tell(this, Q(r.message), title, Desktop::Icon::Warning);
      return;
    case ExportResult::Status::Failed:
      desktop_.Tell(this, Q(r.message), title, Desktop::Icon::Critical);
      return;
    case ExportResult::Status::Exported: break;
  }
  desktop_.Tell(this, Q(r.message), title, Desktop::Icon::Information);
  if (ExportStatisticians(s_).empty() || !desktop_.Ask(this, Q(kAskMailStatistician), Q(kAskMailStatistician))) {
    accept();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const MailComposition mail = ComposeExportMail(s_, r.path);
  QApplication::restoreOverrideCursor();
  if (mail.status != MailComposition::Status::Ready) {
    const QString why = Q(mail.problem.empty() ? std::string(kUnableToSendBox) : mail.problem);
    const bool nobody = mail.status == MailComposition::Status::NobodyQualifies;
    desktop_.Tell(this, mail.detail.empty() ? why : why + QStringLiteral("\n\n") + Q(mail.detail), why,
                  nobody ? Desktop::Icon::Warning : Desktop::Icon::Critical);
  } else if (!desktop_.ComposeMail(mail.message)) {
    // The games are written: the user sends them by hand, as with a page no browser opens.
    desktop_.Tell(
        this, QStringLiteral("No mail program could be started. The zipped games are in ") + Q(mail.message.Attachment),
        Q(kUnableToSendBox), Desktop::Icon::Warning);
  }
  accept();
}

void ShowExportGames(QWidget* parent, Session& session, Desktop& desktop) {
  ExportGamesWindow window(session, desktop, parent);
  if (window.Activate()) window.exec();
}

}  // namespace zo::ui
