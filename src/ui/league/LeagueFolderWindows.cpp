#include "ui/app/PathLabel.h"
#include "ui/league/LeagueFolderWindows.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QApplication>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "league/LeagueFolders.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
const QString kPlaceholder = QString(99, '-');

void ResetSourceList(QComboBox* list) {
  list->clear();
  list->addItem(kPlaceholder);
  list->setCurrentIndex(0);
}

// The chosen folder of a source list; empty for the placeholder.
std::string ChosenSource(const QComboBox* list) {
  const QString text = list->currentText();
  return text == kPlaceholder ? std::string() : text.toStdString();
}

void TellResult(QWidget* parent, Desktop& desktop, const FolderCommandResult& r) {
  for (const std::string& note : r.Notes) desktop.Tell(parent, Q(note), Q(note), Desktop::Icon::Warning);
  if (r.Message.empty()) return;
  using O = FolderCommandResult::Outcome;
  Desktop::Icon icon = Desktop::Icon::Information;  // done, or cancelled
  if (r.Result == O::Refused || r.Result == O::NeedsOverwrite) icon = Desktop::Icon::Warning;
  if (r.Result == O::Failed) icon = Desktop::Icon::Critical;
  desktop.Tell(parent, Q(r.Message), Q(r.Title), icon);
}

}  // namespace

// ---- Create New Draft League ----

DraftLeagueWindow::DraftLeagueWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoCreateNewDraftLeague");
  setWindowTitle(QStringLiteral("Create New Draft League"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  folderName_ = new QLineEdit(this);
  folderName_->setObjectName("LeagueFolderLabel");
  form->addRow(QStringLiteral("New Folder Name"), folderName_);
  yearList_ = new QComboBox(this);
  yearList_->setObjectName("YearList");
  for (int y = 1920; y <= 2050; ++y) yearList_->addItem(QString::number(y));
  yearList_->setCurrentText(QString::number(s_.settings.EditionYear));
  form->addRow(QStringLiteral("Year"), yearList_);
  layout->addLayout(form);

  auto* teamsBox = new QGroupBox(QStringLiteral("Teams Names"), this);
  auto* teamsLayout = new QVBoxLayout(teamsBox);
  const char* teamCaptions[] = {"None", "Import Teams From Existing League", "Create New Teams"};
  for (int i = 0; i < 3; ++i) {
    teamOptions_[i] = new QRadioButton(QString::fromLatin1(teamCaptions[i]), teamsBox);
    teamOptions_[i]->setObjectName(QStringLiteral("TeamOption%1").arg(i));
    teamsLayout->addWidget(teamOptions_[i]);
    connect(teamOptions_[i], &QRadioButton::clicked, this, &DraftLeagueWindow::SetImportSeasonList);
  }
  teamOptions_[0]->setChecked(true);
  teamFolders_ = new QComboBox(teamsBox);
  teamFolders_->setObjectName("TeamFolderList");
  teamsLayout->addWidget(teamFolders_);
  auto* sizes = new QFormLayout;
  divisions_ = new QComboBox(teamsBox);
  divisions_->setObjectName("DivisionsList");
  divisions_->addItem(QStringLiteral("1 Division/League"));
  for (int d = 2; d <= 32; ++d) divisions_->addItem(QString::number(d) + " Divisions/League");
  divisions_->setCurrentIndex(1);
  sizes->addRow(QStringLiteral("Divisions/League"), divisions_);
  teams_ = new QComboBox(teamsBox);
  teams_->setObjectName("TeamsList");
  teams_->addItem(QStringLiteral("1 Team/Division"));
  for (int t = 2; t <= 10; ++t) teams_->addItem(QString::number(t) + " Teams/Division");
  teams_->setCurrentIndex(7);
  sizes->addRow(QStringLiteral("Teams/Division"), teams_);
  teamsLayout->addLayout(sizes);
  layout->addWidget(teamsBox);

  auto* playersBox = new QGroupBox(QStringLiteral("Players"), this);
  auto* playersLayout = new QVBoxLayout(playersBox);
  const char* playerCaptions[] = {"None", "Import Players From Existing League"};
  for (int i = 0; i < 2; ++i) {
    playerOptions_[i] = new QRadioButton(QString::fromLatin1(playerCaptions[i]), playersBox);
    playerOptions_[i]->setObjectName(QStringLiteral("PlayerOptions%1").arg(i));
    playersLayout->addWidget(playerOptions_[i]);
  }
  playerOptions_[0]->setChecked(true);
  playerFolders_ = new QComboBox(playersBox);
  playerFolders_->setObjectName("PlayerFolderList");
  playersLayout->addWidget(playerFolders_);
  layout->addWidget(playersBox);

  auto* buttons = new QHBoxLayout;
  create_ = new QPushButton(QStringLiteral("Create League"), this);
  create_->setObjectName("CreateCommand");
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName("CancelCommand");
  buttons->addWidget(create_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(create_, &QPushButton::clicked, this, &DraftLeagueWindow::Create);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ResetSourceList(teamFolders_);
  ResetSourceList(playerFolders_);
}

void DraftLeagueWindow::showEvent(QShowEvent* event) {
  folderName_->clear();
  ResetSourceList(teamFolders_);
  ResetSourceList(playerFolders_);
  QDialog::showEvent(event);
}

void DraftLeagueWindow::SetImportSeasonList() {
  teamFolders_->clear();
  playerFolders_->clear();
  for (const std::string& name : DraftSourceFolders()) {
    teamFolders_->addItem(Q(name));
    playerFolders_->addItem(Q(name));
  }
}

void DraftLeagueWindow::Create() {
  DraftLeagueChoices c;
  c.FolderText = folderName_->text().toStdString();
  c.Year = yearList_->currentText().toInt();
  c.Teams = teamOptions_[1]->isChecked() ? DraftTeams::Import : teamOptions_[2]->isChecked() ? DraftTeams::New : DraftTeams::None;
  c.TeamSource = ChosenSource(teamFolders_);
  c.Divisions = divisions_->currentIndex() + 1;
  c.TeamsPerDivision = teams_->currentIndex() + 1;
  c.ImportPlayers = playerOptions_[1]->isChecked();
  c.PlayerSource = ChosenSource(playerFolders_);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const FolderCommandResult r = CreateDraftLeague(s_, c);
  QApplication::restoreOverrideCursor();
  TellResult(this, desktop_, r);
  if (r.Done()) accept();
}

// ---- Copy Database ----

CopyDatabaseWindow::CopyDatabaseWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOCOPYDATABASE");
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Copy Database"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Copy current database."), this);
  title->setObjectName("Label4");
  layout->addWidget(title);
  auto* form = new QFormLayout;
  current_ = new PathLabel(this);
  current_->setObjectName("Label1");
  form->addRow(QStringLiteral("Current Folder:"), current_);
  target_ = new QLineEdit(this);
  target_->setObjectName("Text1");
  target_->setMinimumWidth(420);
  form->addRow(QStringLiteral("Copy To:"), target_);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  copy_ = new QPushButton(QStringLiteral("Copy &Database"), this);
  copy_->setObjectName("Command2");
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName("Command1");
  buttons->addWidget(copy_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(copy_, &QPushButton::clicked, this, &CopyDatabaseWindow::Copy);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CopyDatabaseWindow::showEvent(QShowEvent* event) {
  current_->setText(Q(RTrim(s_.league.LeagueFolder)));
  target_->setText(Q(DefaultCopyTarget(s_.league.LeagueFolder)));
  QDialog::showEvent(event);
}

void CopyDatabaseWindow::Copy() {
  const std::string text = target_->text().toStdString();
  FolderCommandResult r = CopyLeagueFolder(s_, text, false);
  if (r.Result == FolderCommandResult::Outcome::NeedsOverwrite) {
    if (!desktop_.Ask(this, Q(r.Message), Q(r.Message), Desktop::Icon::Warning)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    r = CopyLeagueFolder(s_, text, true);
    QApplication::restoreOverrideCursor();
  }
  if (r.Result == FolderCommandResult::Outcome::Refused) desktop_.Beep();
  TellResult(this, desktop_, r);
  if (r.Done()) accept();
}

// ---- Delete League Folder ----

DeleteLeagueFolderWindow::DeleteLeagueFolderWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoDeleteLeagueFolders");
  setWindowTitle(QStringLiteral("Delete League Folder"));
  if (parent) setWindowIcon(parent->windowIcon());
  resize(520, 420);
  auto* layout = new QVBoxLayout(this);
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  tree_ = new QTreeView(this);
  tree_->setObjectName("Dir1");
  tree_->setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->header()->hide();
  layout->addWidget(tree_);
  openedLabel_ = new PathLabel(this);
  openedLabel_->setObjectName("OpenedFolderLabel");
  layout->addWidget(openedLabel_);
  auto* buttons = new QHBoxLayout;
  delete_ = new QPushButton(QStringLiteral("Delete Highlighted Folder"), this);
  delete_->setObjectName("DeleteCommand");
  auto* exit = new QPushButton(QStringLiteral("Exit"), this);
  exit->setObjectName("ExitCommand");
  buttons->addWidget(delete_);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  connect(tree_, &QTreeView::doubleClicked, this,
          [this](const QModelIndex& index) { OpenFolder(fs::path(model_->filePath(index).toStdString())); });
  connect(delete_, &QPushButton::clicked, this, &DeleteLeagueFolderWindow::Delete);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void DeleteLeagueFolderWindow::showEvent(QShowEvent* event) {
  const QString seasons = Q(SeasonsFolder());
  tree_->setRootIndex(model_->setRootPath(seasons));
  OpenFolder(fs::path(SeasonsFolder()));
  QDialog::showEvent(event);
}

void DeleteLeagueFolderWindow::OpenFolder(const fs::path& folder) {
  opened_ = folder;
  openedLabel_->setText(Q(folder.string()));
}

void DeleteLeagueFolderWindow::Delete() {
  if (std::string refusal = DeleteLeagueFolderRefusal(s_, opened_); !refusal.empty()) {
    desktop_.Tell(this, Q(refusal), Q(kInvalidSelectionTitle), Desktop::Icon::Warning);
    return;
  }
  for (const std::string& question : DeleteLeagueFolderQuestions(opened_))
    if (!desktop_.Ask(this, Q(question), Q(kDeleteSeasonFolderTitle), Desktop::Icon::Warning)) return;
  const FolderCommandResult r = DeleteLeagueFolder(s_, opened_);
  if (!r.Done()) desktop_.Tell(this, Q(r.Message), Q(r.Title), Desktop::Icon::Critical);
  OpenFolder(fs::path(SeasonsFolder()));
}

}  // namespace zo::ui
