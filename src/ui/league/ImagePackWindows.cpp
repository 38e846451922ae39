#include "ui/app/PathLabel.h"
#include "ui/league/ImagePackWindows.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <filesystem>

#include "league/ImagePacks.h"
#include "league/ModWindows.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/league/FolderChooser.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

void Tell(Desktop& desktop, QWidget* parent, const std::string& text) {
  desktop.Tell(parent, Q(text), Q(text), Desktop::Icon::Warning);
}

}  // namespace

void SizeModWindow(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QSize available = screen->availableGeometry().size();
  const WindowSize size =
      ModWindowSize({window.width(), window.height()}, {available.width(), available.height()});
  window.resize(size.width, size.height);
}

// ---- creating ----

CreateImagePacksWindow::CreateImagePacksWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoModToolCreateZips");
  setWindowTitle(QStringLiteral("Create User Zip Files"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  chooser_ = new FolderChooser(FolderWindow::CreateZips, session, desktop, this);
  chooser_->setObjectName("Frame1");
  folderLabel_ = new PathLabel(this);
  folderLabel_->setObjectName("ModFolderLabel");
  left->addWidget(folderLabel_);
  left->addWidget(chooser_, 1);
  // The label names the folder the packs go to, however it was opened.
  connect(chooser_, &FolderChooser::FolderChanged, this,
          [this](const QString& folder) { folderLabel_->setText(QDir::toNativeSeparators(folder)); });
  layout->addLayout(left, 1);

  auto* middle = new QGroupBox(QStringLiteral("Teams To Include"), this);
  middle->setObjectName("Frame2");
  auto* middleLayout = new QVBoxLayout(middle);
  teams_ = new QListWidget(middle);
  teams_->setObjectName("TeamList");
  teams_->setSelectionMode(QAbstractItemView::MultiSelection);
  middleLayout->addWidget(teams_, 1);
  auto* all = new QPushButton(QStringLiteral("Select All"), middle);
  all->setObjectName("SelectAllCommand");
  auto* none = new QPushButton(QStringLiteral("Deselect All"), middle);
  none->setObjectName("DeSelectAllTeamsCommand");
  connect(all, &QPushButton::clicked, teams_, &QListWidget::selectAll);
  connect(none, &QPushButton::clicked, teams_, &QListWidget::clearSelection);
  middleLayout->addWidget(all);
  middleLayout->addWidget(none);
  layout->addWidget(middle, 1);

  auto* right = new QVBoxLayout;
  auto* files = new QGroupBox(QStringLiteral("Files To Create"), this);
  files->setObjectName("Frame3");
  auto* filesLayout = new QVBoxLayout(files);
  for (std::size_t k = 0; k < kImagePackKinds.size(); ++k) {
    auto* box = new QCheckBox(files);
    box->setObjectName(QStringLiteral("IncludeCheck%1").arg(k));
    filesLayout->addWidget(box);
    kinds_.push_back(box);
  }
  auto* label = new QLabel(QStringLiteral("Description(Recommended)"), files);
  label->setObjectName("Label1");
  filesLayout->addWidget(label);
  description_ = new QLineEdit(files);
  description_->setObjectName("DescriptionText");
  description_->setMaxLength(30);
  filesLayout->addWidget(description_);
  connect(description_, &QLineEdit::textChanged, this, &CreateImagePacksWindow::Captions);
  right->addWidget(files);
  right->addStretch(1);
  auto* create = new QPushButton(QStringLiteral("Create Zips"), this);
  create->setObjectName("CreateZipsCommand");
  auto* exit = new QPushButton(QStringLiteral("Cancel"), this);
  exit->setObjectName("ExitCommand");
  for (QPushButton* b : {all, none, create, exit}) {
    b->setAutoDefault(false);
    if (b == create || b == exit) right->addWidget(b);
  }
  connect(create, &QPushButton::clicked, this, &CreateImagePacksWindow::CreateZips);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  layout->addLayout(right);
  Captions();
  resize(1000, 520);
  SizeModWindow(*this);
  chooser_->OpenFolder(Q(s_.league.LeagueFolder));
  folderLabel_->setText(QDir::toNativeSeparators(chooser_->Folder()));
}

void CreateImagePacksWindow::Captions() {
  for (std::size_t k = 0; k < kinds_.size(); ++k)
    kinds_[k]->setText(Q(ImagePackName(static_cast<int>(k), description_->text().toStdString())));
}

void CreateImagePacksWindow::showEvent(QShowEvent* event) {
  description_->clear();
  Captions();
  teams_->clear();
  teamNumbers_.clear();
  for (const CityTeam& t : TeamsByCity(s_.league)) {
    teams_->addItem(Q(t.city));
    teamNumbers_.push_back(t.team);
  }
  QDialog::showEvent(event);
}

void CreateImagePacksWindow::CreateZips() {
  std::vector<int> teams, kinds;
  for (int row = 0; row < teams_->count(); ++row)
    if (teams_->item(row)->isSelected()) teams.push_back(teamNumbers_[static_cast<std::size_t>(row)]);
  for (std::size_t k = 0; k < kinds_.size(); ++k)
    if (kinds_[k]->isChecked()) kinds.push_back(static_cast<int>(k));
  setCursor(Qt::WaitCursor);
  const ImagePacksResult r = MakeImagePacks(s_, std::filesystem::path(chooser_->Folder().toStdString()), teams, kinds,
                                            description_->text().toStdString());
  unsetCursor();
  // Nothing made (no team or kind chosen), or some packs not written, warns.
  desktop_.Tell(this, Q(r.message), Q(r.title),
                r.made && r.notWritten.empty() ? Desktop::Icon::Information : Desktop::Icon::Warning);
}

// ---- installing ----

InstallImagePacksWindow::InstallImagePacksWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOModToolInstallZips");
  setWindowTitle(QStringLiteral("Install User Zip Files"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QHBoxLayout(this);
  auto* files = new QGroupBox(QStringLiteral("Select Files To Install"), this);
  files->setObjectName("Frame2");
  auto* filesLayout = new QVBoxLayout(files);
  packs_ = new QListWidget(files);
  packs_->setObjectName("ZipFileList");
  packs_->setSelectionMode(QAbstractItemView::MultiSelection);
  filesLayout->addWidget(packs_, 1);
  layout->addWidget(files, 1);

  auto* right = new QVBoxLayout;
  folderLabel_ = new PathLabel(this);
  folderLabel_->setObjectName("ModFolderLabel");
  right->addWidget(folderLabel_);
  chooser_ = new FolderChooser(FolderWindow::InstallZips, session, desktop, this);
  chooser_->setObjectName("Frame1");
  connect(chooser_, &FolderChooser::FolderChanged, this, &InstallImagePacksWindow::UpdateModFolder);
  right->addWidget(chooser_, 1);
  auto* buttons = new QHBoxLayout;
  auto* install = new QPushButton(QStringLiteral("Install Zips"), this);
  install->setObjectName("InstallZipsCommand");
  auto* exit = new QPushButton(QStringLiteral("Cancel"), this);
  exit->setObjectName("ExitCommand");
  for (QPushButton* b : {install, exit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  right->addLayout(buttons);
  layout->addLayout(right, 1);
  connect(install, &QPushButton::clicked, this, &InstallImagePacksWindow::InstallZips);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  resize(900, 500);
  SizeModWindow(*this);
  // The list stays empty until a folder is chosen.
  folderLabel_->setText(QDir::toNativeSeparators(QDir::currentPath()));
}

void InstallImagePacksWindow::UpdateModFolder(const QString& folder) {
  folderLabel_->setText(QDir::toNativeSeparators(folder));
  packs_->clear();
  for (const std::string& name : InstallablePacks(std::filesystem::path(folder.toStdString())))
    packs_->addItem(Q(name));
}

void InstallImagePacksWindow::InstallZips() {
  std::vector<std::string> names;
  for (int row = 0; row < packs_->count(); ++row)
    if (packs_->item(row)->isSelected()) names.push_back(packs_->item(row)->text().toStdString());
  if (names.empty()) {
    Tell(desktop_, this, std::string(kSelectFileToInstall));
    return;
  }
  setCursor(Qt::WaitCursor);
  const InstallResult r = InstallImagePacks(s_.settings, std::filesystem::path(chooser_->Folder().toStdString()), names);
  unsetCursor();
  desktop_.Tell(this, Q(r.message), r.allInstalled ? Q(kZipsInstalled) : windowTitle(),
                r.allInstalled ? Desktop::Icon::Information : Desktop::Icon::Warning);
}

void ShowCreateImagePacks(QWidget* parent, Session& session, Desktop& desktop) {
  CreateImagePacksWindow window(session, desktop, parent);
  window.exec();
}

void ShowInstallImagePacks(QWidget* parent, Session& session, Desktop& desktop) {
  InstallImagePacksWindow window(session, desktop, parent);
  window.exec();
}

}  // namespace zo::ui
