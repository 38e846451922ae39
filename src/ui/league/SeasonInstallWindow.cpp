#include "ui/app/PathLabel.h"
#include "ui/league/SeasonInstallWindow.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/ProgramStartUp.h"
#include "data/DataFolders.h"
#include "devtools/DevPaths.h"
#include "devtools/SeasonCatalog.h"
#include "data/Paths.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/league/FolderChooser.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

fs::path Path(const QString& s) { return fs::path(s.toStdString()); }

// The tree lists folders only: each gets the one folder icon and type, so a folder of thousands
// of folders (a temporary folder) is listed without asking the desktop's file types of each,
// which the model does on the window's thread.
class FolderIcons : public QAbstractFileIconProvider {
 public:
  QIcon icon(IconType type) const override { return QAbstractFileIconProvider::icon(type); }
  QIcon icon(const QFileInfo&) const override { return QAbstractFileIconProvider::icon(Folder); }
  QString type(const QFileInfo&) const override { return QStringLiteral("Folder"); }
};

}  // namespace

SeasonInstallWindow::SeasonInstallWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOINSTALLFORM");
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Zandor! PC Basketball Season Installation"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);

  auto* from = new QGroupBox(QStringLiteral("Install From:"), this);
  from->setObjectName("Frame1");
  auto* fromLayout = new QGridLayout(from);
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  // Made once and kept for the program's run: a model's file thread may still ask it while
  // the window closes.
  static const auto* folderIcons = new FolderIcons;
  folders_->setIconProvider(const_cast<FolderIcons*>(folderIcons));
  folders_->setRootPath(QDir::rootPath());
  tree_ = new QTreeView(from);
  tree_->setObjectName("Dir1");
  tree_->setModel(folders_);
  for (int c = 1; c < folders_->columnCount(); ++c) tree_->hideColumn(c);
  tree_->header()->hide();
  // As wide as its folders' names: the seasons folder under a long home folder is scrolled to.
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree_->setMinimumSize(280, 240);
  folderLabel_ = new PathLabel(from);
  folderLabel_->setObjectName("FolderLabel");
  auto* seasons = new QPushButton(QStringLiteral("Look In Seasons Folder"), from);
  seasons->setObjectName("LookInSeasonFolderCommand");
  auto* downloads = new QPushButton(QStringLiteral("Look In Downloads Folder"), from);
  downloads->setObjectName("LookInDownloadsFolderCommand");
  auto* game = new QPushButton(QStringLiteral("Look In Game Folder"), from);
  game->setObjectName("LookInGameCommand");
  fromLayout->addWidget(tree_, 0, 0, 4, 1);
  fromLayout->addWidget(seasons, 0, 1);
  fromLayout->addWidget(downloads, 1, 1);
  fromLayout->addWidget(game, 2, 1);
  fromLayout->addWidget(folderLabel_, 4, 0, 1, 2);
  layout->addWidget(from);

  auto* highlight = new QLabel(QStringLiteral("Highlight Season To Install:"), this);
  highlight->setObjectName("Label2");
  zips_ = new QListWidget(this);
  zips_->setObjectName("ZipFileList");
  all_ = new QCheckBox(QStringLiteral("Display All Zip Files"), this);
  all_->setObjectName("ZipDisplayAllZipFilesCheck");
  layout->addWidget(highlight);
  layout->addWidget(zips_);
  layout->addWidget(all_);

  auto* to = new QLabel(QStringLiteral("Install To:"), this);
  to->setObjectName("Label1");
  target_ = new PathLabel(this);
  target_->setObjectName("GameDirLabel");
  name_ = new QLineEdit(this);
  name_->setObjectName("NewFolderText");
  removeDate_ = new QCheckBox(QStringLiteral("Remove Date Suffix (if any) When Installing"), this);
  removeDate_->setObjectName("RemoveDateSuffixWhenInstallingCheck");
  layout->addWidget(to);
  layout->addWidget(target_);
  layout->addWidget(name_);
  layout->addWidget(removeDate_);

  auto* buttons = new QHBoxLayout;
  auto* begin = new QPushButton(QStringLiteral("Begin &Installation"), this);
  begin->setObjectName("BeginInstallCommand");
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName("Command2");
  // The developer's two commands, for preparing the shipped data; an ordinary user never sees them.
  auto* catalog = new QPushButton(QStringLiteral("Create CATALOG"), this);
  catalog->setObjectName("MassiveInstallCommand");
  auto* batch = new QPushButton(QStringLiteral("Complete Install Command"), this);
  batch->setObjectName("CompleteInstallCommand");
  catalog->setVisible(DeveloperToolsAllowed());
  batch->setVisible(DeveloperToolsAllowed());
  buttons->addWidget(catalog);
  buttons->addWidget(batch);
  buttons->addStretch(1);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(folders_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    if (!showPending_) return;
    const std::string path = loaded.toStdString(), folder = folder_.string();
    if (folder.compare(0, path.size(), path) != 0) return;
    ShowFolderInTree();
    // Once the folder's own parent is read it stays where it is, however the user moves on.
    // (A folder named with its trailing separator has an empty last part.)
    const fs::path shown = folder_.has_filename() ? folder_ : folder_.parent_path();
    if (fs::path(path) == shown.parent_path() || fs::path(path) == shown) showPending_ = false;
  });
  connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex& index) { SetFolder(Path(folders_->filePath(index))); });
  connect(seasons, &QPushButton::clicked, this, [this] { SetFolder(fs::path(SeasonsFolder())); });
  connect(game, &QPushButton::clicked, this, [this] { SetFolder(ProgramFolder()); });
  connect(downloads, &QPushButton::clicked, this, [this] {
    // An unreachable Downloads folder leaves the seasons folder shown.
    SetFolder(fs::path(SeasonsFolder()));
    const QString place = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    std::error_code ec;
    if (!place.isEmpty() && fs::is_directory(Path(place), ec)) SetFolder(Path(place));
  });
  connect(all_, &QCheckBox::clicked, this, &SeasonInstallWindow::BuildZipFileList);
  connect(zips_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    name_->setText(Q(SeasonFolderFromZip(item->text().toStdString(), RemoveDateOn())));
    ShowTarget();
  });
  // The leading marks go as they are typed; the date and copy marks (which trim the text, and
  // would take a space as it is typed) when the box is left and before the installation.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString cleaned = Q(CleanSeasonFolderName(text.toStdString(), false));
    if (cleaned != text) name_->setText(cleaned);
    ShowTarget();
  });
  connect(name_, &QLineEdit::editingFinished, this, [this] {
    name_->setText(Q(CleanSeasonFolderName(name_->text().toStdString(), RemoveDateOn())));
    ShowTarget();
  });
  connect(removeDate_, &QCheckBox::toggled, this,
          [this](bool on) { s_.settings.SettingsRecord.InstallRemoveDateSuffix = on ? 1 : 0; });
  connect(begin, &QPushButton::clicked, this, &SeasonInstallWindow::BeginInstall);
  connect(catalog, &QPushButton::clicked, this, &SeasonInstallWindow::CreateCatalogCommand);
  connect(batch, &QPushButton::clicked, this, &SeasonInstallWindow::CompleteInstallCommand);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(620, 700);
}

bool SeasonInstallWindow::RemoveDateOn() const { return s_.settings.SettingsRecord.InstallRemoveDateSuffix == 1; }

void SeasonInstallWindow::Activate() {
  removeDate_->setChecked(RemoveDateOn());
  name_->clear();
  SetFolder(fs::path(SeasonsFolder()));
  ShowTarget();
}

void SeasonInstallWindow::SetFolder(const fs::path& folder) {
  folder_ = folder;
  const QString shown = Q(folder.string());
  folderLabel_->setText(shown);
  // The tree fills as its folders are read: the folder is shown again as its parents come in.
  showPending_ = true;
  ShowFolderInTree();
  name_->clear();
  ShowTarget();
  BuildZipFileList();
}

void SeasonInstallWindow::ShowFolderInTree() { ScrollTreeToFolder(*tree_, *folders_, Q(folder_.string())); }

void SeasonInstallWindow::BuildZipFileList() {
  zips_->clear();
  for (const std::string& name : SeasonZipList(folder_, all_->isChecked())) zips_->addItem(Q(name));
}

void SeasonInstallWindow::ShowTarget() {
  target_->setText(Q(FolderText(fs::path(SeasonsFolder()) / CleanSeasonFolderName(name_->text().toStdString(), RemoveDateOn()))));
}

void SeasonInstallWindow::BeginInstall() {
  name_->setText(Q(CleanSeasonFolderName(name_->text().toStdString(), RemoveDateOn())));
  SeasonInstallRequest request;
  if (QListWidgetItem* item = zips_->currentItem(); item && item->isSelected())
    request.ZipFile = folder_ / item->text().toStdString();
  request.FolderText = name_->text().toStdString();
  for (;;) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    last_ = InstallSeason(s_, request);
    QApplication::restoreOverrideCursor();
    if (last_.Outcome != SeasonInstallOutcome::NeedsOverwrite) break;
    if (!desktop_.Ask(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Warning)) return;
    request.OverwriteConfirmed = true;
  }
  for (const std::string& note : last_.Notes) desktop_.Tell(this, Q(note), Q(note), Desktop::Icon::Warning);
  switch (last_.Outcome) {
    case SeasonInstallOutcome::Installed:
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Information);
      name_->clear();
      hide();
      accept();
      return;
    case SeasonInstallOutcome::Failed:
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Critical);
      return;
    default:
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Warning);
      return;
  }
}

namespace {

SeasonInstallWindow* Activated(QWidget* owner, Session& session, Desktop& desktop) {
  auto* window = owner->findChild<SeasonInstallWindow*>("ZOINSTALLFORM", Qt::FindDirectChildrenOnly);
  if (!window) window = new SeasonInstallWindow(session, desktop, owner);
  window->Activate();
  return window;
}

}  // namespace

void SeasonInstallWindow::CreateCatalogCommand() {
  const QString title = QStringLiteral("Zandor! PC Basketball");
  if (!desktop_.Ask(this, QString::fromLatin1(kCreateCatalogQuestion), title)) return;
  std::vector<std::string> names;
  for (int i = 0; i < zips_->count(); ++i) names.push_back(zips_->item(i)->text().toStdString());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const CatalogResult r = CreateCatalog(folder_, names, LoadDevPaths().CatalogFolder);
  QApplication::restoreOverrideCursor();
  for (const std::string& note : r.notes) desktop_.Tell(this, Q(note), title, Desktop::Icon::Warning);
  desktop_.Tell(this, Q(r.message), title, r.done ? Desktop::Icon::Information : Desktop::Icon::Critical);
}

void SeasonInstallWindow::CompleteInstallCommand() {
  const DevPaths paths = LoadDevPaths();
  SetFolder(paths.ArchivesFolder);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const BatchInstallResult r = CompleteInstall(paths.ArchivesFolder, paths.SeasonsFolder);
  QApplication::restoreOverrideCursor();
  desktop_.Tell(this, Q(r.message), QStringLiteral("Zandor! PC Basketball"), Desktop::Icon::Information);
}

void ShowSeasonInstall(QWidget* owner, Session& session, Desktop& desktop) { Activated(owner, session, desktop)->exec(); }

SeasonInstallWindow* OpenSeasonInstall(QWidget* owner, Session& session, Desktop& desktop) {
  SeasonInstallWindow* window = Activated(owner, session, desktop);
  window->open();
  return window;
}

}  // namespace zo::ui
