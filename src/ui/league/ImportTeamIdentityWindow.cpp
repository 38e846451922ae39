#include "ui/app/PathLabel.h"
#include "ui/league/ImportTeamIdentityWindow.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <filesystem>

#include "data/DataFolders.h"
#include "data/Paths.h"
#include "league/TeamIdentityImport.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/league/FolderChooser.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ImportTeamIdentityWindow::ImportTeamIdentityWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoImportTeamColorsNicknamesLogos");
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Import Team Colors, Nicknames and Logos"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* currentRow = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Current League:"), this);
  label->setObjectName("Label1");
  current_ = new PathLabel(this);
  current_->setObjectName("CurrentLeagueLabel");
  currentRow->addWidget(label);
  currentRow->addWidget(current_, 1);
  layout->addLayout(currentRow);
  auto* hint = new QLabel(
      QStringLiteral("Double-click a folder to import team nicknames, abbreviations, colors, and logos."), this);
  hint->setObjectName("Label2");
  layout->addWidget(hint);
  openLabel_ = new PathLabel(this);
  openLabel_->setObjectName("FolderLabel");
  layout->addWidget(openLabel_);

  tree_ = NewFolderTree(this, model_);
  tree_->setMinimumSize(420, 300);
  connect(tree_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) OpenFolder(model_->filePath(index));
  });
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    if (open_.startsWith(loaded)) ScrollTreeToFolder(*tree_, *model_, open_);
  });
  layout->addWidget(tree_, 1);

  auto* buttons = new QHBoxLayout;
  auto* import = new QPushButton(QStringLiteral("Import"), this);
  import->setObjectName("Command2");
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName("Command1");
  for (QPushButton* b : {import, cancel}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(import, &QPushButton::clicked, this, &ImportTeamIdentityWindow::Import);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(620, 520);
}

void ImportTeamIdentityWindow::showEvent(QShowEvent* event) {
  current_->setText(Q(" " + s_.league.LeagueFolder + " "));
  // The seasons folder, where league folders live; the data folder when there is none yet.
  const std::string seasons = SeasonsFolder();
  OpenFolder(QDir(Q(seasons)).exists() ? Q(seasons) : Q(DataRoot().string()));
  QDialog::showEvent(event);
}

void ImportTeamIdentityWindow::OpenFolder(const QString& folder) {
  if (!QDir(folder).exists()) return;
  open_ = QDir::cleanPath(folder);
  openLabel_->setText(QDir::toNativeSeparators(open_));
  const QModelIndex index = ScrollTreeToFolder(*tree_, *model_, open_);
  if (index.isValid()) tree_->expand(index);
}

void ImportTeamIdentityWindow::Import() {
  const QString question = Q(IdentityImportQuestion(QDir::toNativeSeparators(open_).toStdString()));
  if (!desktop_.AskDefaultNo(this, question, question)) return;
  setCursor(Qt::WaitCursor);
  const IdentityImportResult r = ImportTeamIdentity(s_, std::filesystem::path(open_.toStdString()));
  unsetCursor();
  if (!r.saved) {
    desktop_.Tell(this, Q(r.message), windowTitle(), Desktop::Icon::Warning);
    return;
  }
  s_.app.RebuildNews = true;
  accept();
}

void ShowImportTeamIdentity(QWidget* parent, Session& session, Desktop& desktop) {
  ImportTeamIdentityWindow window(session, desktop, parent);
  window.exec();
}

}  // namespace zo::ui
