#include "ui/reports/EncyclopediaAddWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>

#include "data/DataFolders.h"
#include "data/League.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString FolderPath(const std::string& folder) {
  QString path = QString::fromStdString(folder);
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

}  // namespace

bool EncyclopediaDesktopPrompt::Ask(const std::string& text, const std::string& title, bool warns) {
  return desktop_.Ask(parent_, Q(text), Q(title), warns ? Desktop::Icon::Warning : Desktop::Icon::Question);
}

void EncyclopediaDesktopPrompt::Tell(const std::string& text, const std::string& title, MessageKind kind) {
  desktop_.Tell(parent_, Q(text), Q(title), Desktop::IconOf(kind));
}

EncyclopediaProgress MakeEncyclopediaProgress(QWidget* parent, const QString& label) {
  // A progress window made before the pass would show itself over the pass's questions.
  auto dialog = std::make_shared<std::unique_ptr<QProgressDialog>>();
  return [parent, dialog, label](long long done, long long total) {
    if (!*dialog) {
      *dialog = std::make_unique<QProgressDialog>(label, QStringLiteral("&Cancel"), 0, 1000, parent);
      (*dialog)->setObjectName("EncyclopediaProgress");
      (*dialog)->setWindowTitle(parent ? parent->windowTitle() : QString());
      (*dialog)->setWindowModality(Qt::WindowModal);
      (*dialog)->setMinimumDuration(600);
      (*dialog)->setAutoClose(false);
      (*dialog)->setAutoReset(false);
    }
    if (done >= total) {
      // The pass is over: the window goes before any message that follows.
      const bool cancelled = (*dialog)->wasCanceled();
      (*dialog)->reset();
      (*dialog)->hide();
      return !cancelled;
    }
    (*dialog)->setValue(total > 0 ? static_cast<int>(1000 * done / total) : 1000);
    QCoreApplication::processEvents();  // Cancel is seen
    return !(*dialog)->wasCanceled();
  };
}

EncyclopediaAddWindow::EncyclopediaAddWindow(Session& session, Desktop& desktop, EncyclopediaAddHooks hooks,
                                             QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("ZOENCADD"));
  setWindowTitle(QStringLiteral("Add Data To Encyclopedia"));
  setModal(true);
  if (parent) setWindowIcon(parent->windowIcon());
  ApplyWindowTexture(this);
  Build();
  try {
    completions_ = LoadNameCompletions();
  } catch (const FileError&) {
    // Without the table the cut surnames are only copied, not completed.
  }
  ShowFolder(FolderPath(SeasonsFolder()));
}

void EncyclopediaAddWindow::Build() {
  auto button = [](const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  auto check = [](const char* name, const char* caption, QWidget* parent) {
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(name);
    return c;
  };
  auto* outer = new QVBoxLayout(this);
  instructions_ = new QLabel(this);
  instructions_->setObjectName("InstructionLabel");
  instructions_->setWordWrap(true);
  outer->addWidget(instructions_);
  currentLabel_ = new QLabel(this);
  currentLabel_->setObjectName("CurrentEncyclopediaLabel");
  outer->addWidget(currentLabel_);

  auto* lists = new QHBoxLayout;
  // The folder tree: the data tree, opened at the folder whose sub-folders are listed.
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_->setReadOnly(true);
  const QString root = QString::fromStdString(DataRoot().string());
  folders_->setRootPath(root);
  dir1_ = new QTreeView(this);
  dir1_->setObjectName("Dir1");
  dir1_->setModel(folders_);
  dir1_->setRootIndex(folders_->index(root));
  for (int c = 1; c < folders_->columnCount(); ++c) dir1_->hideColumn(c);
  dir1_->header()->hide();
  dir1_->setMinimumWidth(260);
  connect(dir1_, &QTreeView::clicked, this, [this](const QModelIndex& index) { ShowFolder(folders_->filePath(index)); });
  lists->addWidget(dir1_, 1);

  auto* seasons = new QVBoxLayout;
  seasons->addWidget(new QLabel(QStringLiteral("Season Folders"), this));
  folderList_ = new QListWidget(this);
  folderList_->setObjectName("FolderList");
  folderList_->setSelectionMode(QAbstractItemView::MultiSelection);
  seasons->addWidget(folderList_, 1);
  auto* selectButtons = new QHBoxLayout;
  QPushButton* all = button("SelectAllSeasonsCommand", "Select All Seasons", this);
  QPushButton* none = button("DeSelectCommand", "Deselect All Seasons", this);
  selectButtons->addWidget(all);
  selectButtons->addWidget(none);
  seasons->addLayout(selectButtons);
  lists->addLayout(seasons, 1);

  auto* present = new QVBoxLayout;
  present->addWidget(new QLabel(QStringLiteral("Years Already Present In Encyclopedia"), this));
  includedList_ = new QListWidget(this);
  includedList_->setObjectName("IncludedList");
  includedList_->setSelectionMode(QAbstractItemView::NoSelection);
  present->addWidget(includedList_, 1);
  lists->addLayout(present, 1);
  outer->addLayout(lists, 1);

  auto* bottom = new QHBoxLayout;
  auto* options = new QGroupBox(QStringLiteral("Data Options"), this);
  options->setObjectName("DataOptionsFrame");
  auto* ol = new QVBoxLayout(options);
  playerDataCheck_ = check("PlayerDataCheck", "Add Player Data", options);
  teamDataCheck_ = check("TeamDataCheck", "Add Team Data", options);
  deleteCurrentCheck_ = check("DeleteCurrentEncyCheck", "Delete Current Encyclopedia Before Adding Data", options);
  playerDataCheck_->setChecked(true);
  teamDataCheck_->setChecked(true);
  for (QCheckBox* c : {playerDataCheck_, teamDataCheck_, deleteCurrentCheck_}) ol->addWidget(c);
  bottom->addWidget(options, 1);
  auto* buttons = new QVBoxLayout;
  QPushButton* add = button("AddDataCommand", "&Add Data", this);
  QPushButton* cancel = button("CancelCommand", "&Cancel", this);
  buttons->addWidget(add);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  bottom->addLayout(buttons);
  outer->addLayout(bottom);

  connect(all, &QPushButton::clicked, this, [this] { SelectAllSeasons(); });
  connect(none, &QPushButton::clicked, this, [this] { DeselectAllSeasons(); });
  connect(add, &QPushButton::clicked, this, [this] { PressAddData(); });
  connect(cancel, &QPushButton::clicked, this, [this] { PressCancel(); });
  resize(1100, 640);
}

void EncyclopediaAddWindow::ShowFolder(const QString& folder) {
  folder_ = folder;
  const QModelIndex index = folders_->index(folder);
  if (index.isValid()) {
    dir1_->setCurrentIndex(index);
    dir1_->expand(index);
    dir1_->scrollTo(index);
  }
  folderNames_ = SeasonFolderNames(fs::path(folder.toStdString()));
  folderList_->clear();
  for (const std::string& name : folderNames_) folderList_->addItem(Q(name));
  folderList_->clearSelection();
}

void EncyclopediaAddWindow::Activate() {
  const std::string name = CurrentEncyclopediaFiles(s_.settings).name;
  setWindowTitle(Q("Add Data To '" + name + "'"));
  currentLabel_->setText(Q("Current Encyclopedia: " + name));
  instructions_->setText(Q("Select the seasons and data types you would like to add to '" + name + "' and press Add Data."));
  if (hooks_.marks) FillIncludedList(hooks_.marks());
}

void EncyclopediaAddWindow::FillIncludedList(const EncyclopediaMarks& marks) {
  includedList_->clear();
  for (const std::string& entry : SeasonsPresentEntries(marks)) includedList_->addItem(Q(entry));
}

void EncyclopediaAddWindow::SelectAllSeasons() { folderList_->selectAll(); }
void EncyclopediaAddWindow::DeselectAllSeasons() { folderList_->clearSelection(); }

void EncyclopediaAddWindow::PressAddData() {
  AddSeasonsRequest request;
  const fs::path shown(folder_.toStdString());
  for (int i = 0; i < folderList_->count() && i < static_cast<int>(folderNames_.size()); ++i)
    if (folderList_->item(i)->isSelected()) request.folders.push_back(shown / folderNames_[static_cast<std::size_t>(i)]);
  request.players = playerDataCheck_->isChecked();
  request.teams = teamDataCheck_->isChecked();
  request.emptyFirst = deleteCurrentCheck_->isChecked();

  UpkeepOptions options;
  options.progress = MakeEncyclopediaProgress(this, QStringLiteral("Adding seasons to the encyclopedia..."));
  // The busy pointer from the confirmation on, until the closing message.
  struct BusyPrompt : EncyclopediaDesktopPrompt {
    using EncyclopediaDesktopPrompt::EncyclopediaDesktopPrompt;
    bool Ask(const std::string& text, const std::string& title, bool critical) override {
      const bool yes = EncyclopediaDesktopPrompt::Ask(text, title, critical);
      if (yes && !busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy = true;
      }
      return yes;
    }
    void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
      Done();
      EncyclopediaDesktopPrompt::Tell(text, title, kind);
    }
    void Done() {
      if (busy) QApplication::restoreOverrideCursor();
      busy = false;
    }
    bool busy = false;
  } prompt(desktop_, this);
  const AddSeasonsResult result = AddDataToEncyclopedia(prompt, CurrentEncyclopediaFiles(s_.settings), request,
                                                        completions_, options);
  prompt.Done();
  options.progress = nullptr;  // its progress window goes
  if (result.emptied) {
    try {
      SaveSetup(s_.settings, s_.league);
    } catch (const FileError& e) {
      desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + QString::fromUtf8(e.what()),
                    windowTitle(), Desktop::Icon::Critical);
    }
    if (hooks_.emptied) hooks_.emptied();
  }
  if ((result.added || result.emptied) && hooks_.rebuildSeasons) FillIncludedList(hooks_.rebuildSeasons());
}

void EncyclopediaAddWindow::PressCancel() { accept(); }

QCheckBox* EncyclopediaAddWindow::Check(const char* name) const {
  return findChild<QCheckBox*>(QString::fromLatin1(name));
}
QPushButton* EncyclopediaAddWindow::Button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}
QLabel* EncyclopediaAddWindow::Label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

}  // namespace zo::ui
