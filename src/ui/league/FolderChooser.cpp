#include "ui/app/PathLabel.h"
#include "ui/league/FolderChooser.h"

#include <algorithm>

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The tree's own form of a folder: no trailing separator except at the root.
QString TreeForm(const QString& folder) { return QDir::cleanPath(folder); }

}  // namespace

QTreeView* NewFolderTree(QWidget* parent, QFileSystemModel*& model) {
  model = new QFileSystemModel(parent);
  model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model->setRootPath(QDir::rootPath());
  auto* tree = new QTreeView(parent);
  tree->setObjectName("Dir1");
  tree->setModel(model);
  for (int c = 1; c < model->columnCount(); ++c) tree->hideColumn(c);
  tree->header()->hide();
  // As wide as its folders' names: a folder deep under a long home folder is scrolled to, not cut.
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree->setExpandsOnDoubleClick(false);
  return tree;
}

QModelIndex ScrollTreeToFolder(QTreeView& tree, QFileSystemModel& model, const QString& folder) {
  QModelIndex index = model.index(folder);
  if (!index.isValid()) return index;
  for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) tree.expand(up);
  model.sort(0, Qt::AscendingOrder);
  index = model.index(folder);
  tree.setCurrentIndex(index);
  tree.scrollTo(index, QAbstractItemView::PositionAtCenter);
  // Its row reaches the right of the column, as wide as the widest name shown: when it runs out
  // of either side by a pixel or more (a rectangle's right() is its last pixel), it is brought
  // wholly into view, its branch mark too where that fits. A row wider than the tree shows its
  // name, at its left, after the branch mark.
  const QRect shown = tree.visualRect(index);
  const QRect area = tree.viewport()->rect();
  if (shown.left() < area.left() || shown.right() > area.right()) {
    const int toName = shown.left() - area.left() - tree.indentation();
    const int toRightEdge = shown.right() - area.right();
    const int toLeftEdge = shown.left() - area.left();
    const int by = shown.width() <= area.width() ? std::clamp(toName, toRightEdge, toLeftEdge) : toName;
    tree.horizontalScrollBar()->setValue(tree.horizontalScrollBar()->value() + by);
  }
  return index;
}

FolderChooser::FolderChooser(FolderWindow window, Session& session, Desktop& desktop, QWidget* parent)
    : QGroupBox(Q(FolderButtonsOf(window).frameCaption), parent), window_(window), s_(session), desktop_(desktop) {
  setObjectName("FolderChooser");
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  label_ = new PathLabel(this);
  label_->setObjectName("FolderLabel");
  left->addWidget(label_);

  tree_ = NewFolderTree(this, model_);
  tree_->setMinimumSize(280, 200);
  connect(tree_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) OpenByHand(model_->filePath(index));
  });
  // The tree fills in the background: the open folder is shown once its branch is there.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    if (!open_.isEmpty() && open_.startsWith(loaded)) ShowInTree();
  });
  left->addWidget(tree_, 1);
  outer->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  for (const FolderButton& b : FolderButtonsOf(window).buttons) {
    auto* button = new QPushButton(Q(b.caption), this);
    button->setObjectName(Q(b.objectName));
    button->setAutoDefault(false);
    right->addWidget(button);
    buttons_.emplace_back(b.folder, button);
    connect(button, &QPushButton::clicked, this, [this, b] { Pressed(b); });
  }
  right->addStretch(1);
  outer->addLayout(right);
}

QPushButton* FolderChooser::Button(KnownFolder folder) const {
  for (const auto& [which, button] : buttons_)
    if (which == folder) return button;
  return nullptr;
}

QString FolderChooser::DownloadsFolder() const {
  if (downloadsSet_) return downloads_;
  return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

void FolderChooser::ShowOpen() {
  label_->setText(QDir::toNativeSeparators(open_));
  ShowInTree();
}

void FolderChooser::ShowInTree() {
  const QModelIndex index = ScrollTreeToFolder(*tree_, *model_, open_);
  if (index.isValid()) tree_->expand(index);
}

bool FolderChooser::OpenFolder(const QString& folder) {
  const QString path = TreeForm(folder);
  if (!FolderOpenProblem(path.toStdString()).empty()) return false;
  const bool changed = path != open_;
  open_ = path;
  ShowOpen();
  if (changed) emit FolderChanged(open_);
  return true;
}

void FolderChooser::OpenByHand(const QString& folder) {
  if (!FolderOpenProblem(TreeForm(folder).toStdString()).empty()) {
    const QString text = Q(kDeviceUnavailable);
    desktop_.Tell(this, text, text, Desktop::Icon::Warning);
    return;
  }
  OpenFolder(folder);
}

void FolderChooser::Pressed(const FolderButton& button) {
  const FolderWindowButtons& w = FolderButtonsOf(window_);
  const std::string league = s_.league.LeagueFolder;
  if (button.folder == KnownFolder::Cancel) {
    emit FolderChosen(Q(kCoachExportCancel));
    return;
  }
  if (button.folder == KnownFolder::Highlighted) {
    emit FolderChosen(open_);
    return;
  }
  if (button.folder == KnownFolder::Downloads) {
    // The fallback first; the download folder only when the desktop has one.
    const std::string fallback = KnownFolderPath(w.downloadsFallback, league, "");
    if (!OpenFolder(Q(fallback))) {
      desktop_.Tell(this, Q(FolderOpenProblem(fallback)), Q(button.caption), Desktop::Icon::Warning);
      return;
    }
    const QString downloads = DownloadsFolder();
    if (!downloads.isEmpty()) OpenFolder(downloads);
    if (w.followUp == FolderFollowUp::HandBack) emit FolderChosen(open_);
    if (w.followUp == FolderFollowUp::UpdateFolder) emit FolderChanged(open_);
    return;
  }
  const std::string folder = KnownFolderPath(button.folder, league, "");
  if (const std::string problem = FolderOpenProblem(folder); !problem.empty()) {
    // The tree stays where it was.
    desktop_.Tell(this, Q(problem), Q(button.caption), Desktop::Icon::Warning);
    return;
  }
  if (w.followUp == FolderFollowUp::HandBack) {
    emit FolderChosen(Q(folder));
    return;
  }
  const QString before = open_;
  OpenFolder(Q(folder));
  // A move raised FolderChanged already; these buttons raise it also when nothing moved.
  if (open_ == before && (button.alwaysRefresh || w.followUp == FolderFollowUp::UpdateFolder))
    emit FolderChanged(open_);
}

}  // namespace zo::ui
