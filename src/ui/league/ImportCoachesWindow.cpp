#include "ui/league/ImportCoachesWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "session/Session.h"
#include "teams/CoachImport.h"
#include "ui/app/Desktop.h"
#include "ui/league/FolderChooser.h"

namespace zo::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ImportCoachesWindow::ImportCoachesWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOIMPORTCOACHES");
  setWindowTitle(QStringLiteral("Import Coaches"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;

  auto* available = new QGroupBox(QStringLiteral("Coaches Available"), this);
  available->setObjectName("Frame2");
  auto* availableLayout = new QVBoxLayout(available);
  files_ = new QListWidget(available);
  files_->setObjectName("File1");
  files_->setMinimumSize(260, 220);
  availableLayout->addWidget(files_, 1);
  auto* hint = new QLabel(QStringLiteral("Double-click .coa file to import coach."), available);
  hint->setObjectName("Label1");
  availableLayout->addWidget(hint);
  top->addWidget(available, 1);
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (item) ImportOne(item->text());
  });

  chooser_ = new FolderChooser(FolderWindow::ImportCoaches, session, desktop, this);
  chooser_->setObjectName("Frame1");
  top->addWidget(chooser_, 1);
  connect(chooser_, &FolderChooser::FolderChanged, this, &ImportCoachesWindow::ReadFiles);
  layout->addLayout(top, 1);

  auto* buttons = new QHBoxLayout;
  importAll_ = new QPushButton(QStringLiteral("Import All"), this);
  importAll_->setObjectName("ImportAllCommand");
  auto* exit = new QPushButton(QStringLiteral("Exit"), this);
  exit->setObjectName("Command1");
  for (QPushButton* b : {importAll_, exit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(importAll_, &QPushButton::clicked, this, &ImportCoachesWindow::ImportAll);
  // Escape closes the window as Exit does.
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  resize(760, 460);
}

void ImportCoachesWindow::showEvent(QShowEvent* event) {
  importedAny_ = false;
  // Each showing lists the league folder's coach files afresh.
  chooser_->OpenFolder(Q(s_.league.LeagueFolder));
  ReadFiles();
  QDialog::showEvent(event);
}

void ImportCoachesWindow::ReadFiles() {
  files_->clear();
  const QString folder = chooser_->Folder();
  if (folder.isEmpty()) return;
  for (const std::string& name : CoachFilesIn(std::filesystem::path(folder.toStdString()))) files_->addItem(Q(name));
}

void ImportCoachesWindow::TellProblems(const CoachImportResult& r) {
  // A file that is not this league's coach refuses; a team that could not be saved fails.
  const bool failed = r.status == CoachImportResult::Status::NotSaved;
  desktop_.Tell(this, Q(r.message), Q(r.title), failed ? Desktop::Icon::Critical : Desktop::Icon::Warning);
}

void ImportCoachesWindow::ImportOne(const QString& name) {
  const CoachImportResult r =
      ImportCoach(s_, std::filesystem::path(chooser_->Folder().toStdString()), name.toStdString(), shownTeam_);
  if (r.imported()) {
    importedAny_ = true;
    const QString done = Q(CoachUpdatedMessage(s_, r.team));
    desktop_.Tell(this, done, done, Desktop::Icon::Information);
    if (!r.deleteProblem.empty()) desktop_.Tell(this, Q(r.deleteProblem), done, Desktop::Icon::Warning);
  } else {
    TellProblems(r);
  }
  ReadFiles();
}

void ImportCoachesWindow::ImportAll() {
  std::vector<std::string> names;
  for (int row = 0; row < files_->count(); ++row) names.push_back(files_->item(row)->text().toStdString());
  const CoachImportAll all =
      ImportAllCoaches(s_, std::filesystem::path(chooser_->Folder().toStdString()), names, shownTeam_);
  // Each refusal as it came, then the count.
  for (const CoachImportResult& r : all.results) {
    if (!r.imported()) TellProblems(r);
    else if (!r.deleteProblem.empty()) desktop_.Tell(this, Q(r.deleteProblem), Q(all.title), Desktop::Icon::Warning);
  }
  if (all.imported > 0) importedAny_ = true;
  desktop_.Tell(this, Q(all.message), Q(all.title), Desktop::Icon::Information);
  ReadFiles();
}

bool ShowImportCoaches(QWidget* parent, Session& session, Desktop& desktop, int shownTeam) {
  ImportCoachesWindow window(session, desktop, parent);
  window.SetShownTeam(shownTeam);
  window.exec();
  return window.ImportedAny();
}

}  // namespace zo::ui
