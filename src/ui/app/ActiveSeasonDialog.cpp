#include "ui/app/ActiveSeasonDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/LeagueSwitch.h"
#include "session/Session.h"
#include "data/DataFolders.h"
#include "data/Paths.h"
#include "ui/app/Desktop.h"
#include "ui/app/PathLabel.h"

namespace zo::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The seasons folder as the folder list shows it: no trailing separator.
QString SeasonsFolderShown() {
  std::string f = SeasonsFolder();
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  return Q(f);
}
}  // namespace

ActiveSeasonDialog::ActiveSeasonDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOSETUPFORM");
  setWindowTitle(QStringLiteral("Zandor! PC Basketball Active Season"));
  if (parent) setWindowIcon(parent->windowIcon());
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  auto* label1 = new QLabel(QStringLiteral(" Current Season Folder: "), this);
  label1->setObjectName("Label1");
  PlayerDirLabel2_ = new PathLabel(this);
  PlayerDirLabel2_->setObjectName("PlayerDirLabel2");
  PlayerDirLabel2_->setTextFormat(Qt::PlainText);
  auto* label2 = new QLabel(QStringLiteral(" TZS-SPORTS data folder: "), this);
  label2->setObjectName("Label2");
  DataFolderLabel_ = new PathLabel(this);
  DataFolderLabel_->setObjectName("Drive1");
  DataFolderLabel_->setTextFormat(Qt::PlainText);
  top->addWidget(label1, 0, 0);
  top->addWidget(PlayerDirLabel2_, 0, 1);
  top->addWidget(label2, 1, 0);
  top->addWidget(DataFolderLabel_, 1, 1);
  top->setColumnStretch(1, 1);
  layout->addLayout(top);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* label4 = new QLabel(QStringLiteral(" Change Current League Folder - Select folder and press save. "), this);
  label4->setObjectName("Label4");
  left->addWidget(label4);
  dirModel_ = new QFileSystemModel(this);
  dirModel_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
  dirModel_->setReadOnly(true);
  Dir1_ = new QTreeView(this);
  Dir1_->setObjectName("Dir1");
  Dir1_->setModel(dirModel_);
  for (int c = 1; c < dirModel_->columnCount(); ++c) Dir1_->hideColumn(c);
  Dir1_->header()->hide();
  Dir1_->setMinimumSize(300, 260);
  connect(Dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) SelectFolder(dirModel_->filePath(current));
          });
  left->addWidget(Dir1_, 1);
  PLAYERDIRLABEL_ = new PathLabel(this);
  PLAYERDIRLABEL_->setObjectName("PLAYERDIRLABEL");
  PLAYERDIRLABEL_->setTextFormat(Qt::PlainText);
  PLAYERDIRLABEL_->setAutoFillBackground(true);
  PLAYERDIRLABEL_->setFrameShape(QFrame::StyledPanel);
  left->addWidget(PLAYERDIRLABEL_);
  columns->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  auto* label3 = new QLabel(QStringLiteral(" Recent League Folders - Double-click to select. "), this);
  label3->setObjectName("Label3");
  right->addWidget(label3);
  RecentList_ = new QListWidget(this);
  RecentList_->setObjectName("RecentList");
  RecentList_->setMinimumWidth(300);
  connect(RecentList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { RecentDoubleClicked(RecentList_->row(item)); });
  right->addWidget(RecentList_, 1);
  OpeningCheck_ = new QCheckBox(QStringLiteral("Opening Screen"), this);
  OpeningCheck_->setObjectName("OpeningCheck");
  connect(OpeningCheck_, &QCheckBox::clicked, this, &ActiveSeasonDialog::OpeningCheckClicked);
  right->addWidget(OpeningCheck_);
  columns->addLayout(right, 1);
  layout->addLayout(columns, 1);

  auto* buttons = new QHBoxLayout;
  InstallSeasonCommand_ = new QPushButton(QStringLiteral("Install New Season"), this);
  InstallSeasonCommand_->setObjectName("InstallSeasonCommand");
  // Enabled once the window is given a way to open the installation.
  InstallSeasonCommand_->setEnabled(false);
  connect(InstallSeasonCommand_, &QPushButton::clicked, this, [this] {
    if (!openInstall_) return;
    openInstall_();
    hide();
    accept();
  });
  SAVECOMMAND_ = new QPushButton(QStringLiteral("&Save"), this);
  SAVECOMMAND_->setObjectName("SAVECOMMAND");
  Command1_ = new QPushButton(QStringLiteral("&Cancel"), this);
  Command1_->setObjectName("Command1");
  connect(SAVECOMMAND_, &QPushButton::clicked, this, &ActiveSeasonDialog::Save);
  connect(Command1_, &QPushButton::clicked, this, &ActiveSeasonDialog::Cancel);
  buttons->addWidget(InstallSeasonCommand_);
  buttons->addStretch(1);
  buttons->addWidget(SAVECOMMAND_);
  buttons->addWidget(Command1_);
  layout->addLayout(buttons);

  Activate();
}

void ActiveSeasonDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ActiveSeasonDialog::Activate() {
  filling_ = true;
  s_.app.LeaderBoardsLoaded = 0;
  s_.app.SkipNewsPaint = 0;
  OpeningCheck_->setChecked(s_.settings.SettingsRecord.OpeningScreen == 7);
  PLAYERDIRLABEL_->setText(Q(s_.league.LeagueFolder));
  // The folder list shows the seasons folder of the data tree; pointing it there shows that
  // folder in the label, as a change of the list does.
  MakeFolder(fs::path(SeasonsFolder()));
  const QString seasons = SeasonsFolderShown();
  Dir1_->setRootIndex(dirModel_->setRootPath(seasons));
  Dir1_->setCurrentIndex(QModelIndex());
  SelectFolder(seasons);
  PlayerDirLabel2_->setText(" " + Q(s_.league.LeagueFolder) + " ");
  DataFolderLabel_->setText(" " + Q(DataRoot().string()) + " ");
  RecentList_->clear();
  recentItems_ = ActiveSeasonRecentItems(std::span<const std::string>(s_.settings.RecentLeagues).subspan(1));
  for (const auto& item : recentItems_) RecentList_->addItem(Q(item.Text));
  filling_ = false;
}

void ActiveSeasonDialog::SelectFolder(const QString& folder) { PLAYERDIRLABEL_->setText(folder); }

QString ActiveSeasonDialog::ChosenFolder() const { return PLAYERDIRLABEL_->text(); }

void ActiveSeasonDialog::RecentDoubleClicked(int row) {
  if (row < 0 || row >= int(recentItems_.size())) return;
  if (!ConfirmLeagueFolder(this, desktop_, recentItems_[row].Text)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LeagueSwitch result = SwitchFromActiveSeasonWindow(s_, recentItems_[row].Text);
  QApplication::restoreOverrideCursor();
  if (!result.Message.empty()) desktop_.Tell(this, Q(result.Message), Q(result.Message), Desktop::Icon::Critical);
  if (result.Switched) hide();
}

void ActiveSeasonDialog::Save() {
  s_.app.SkipNewsPaint = 0;
  s_.app.RebuildNews = true;
  const std::string chosen = ChosenFolder().toStdString();
  if (chosen.empty() || IsSeasonsFolderItself(fs::path(chosen))) {
    desktop_.Tell(this, QStringLiteral("Please select a season or hit cancel."),
                  QStringLiteral("Please select a season or hit cancel."), Desktop::Icon::Warning);
    return;
  }
  if (!ConfirmLeagueFolder(this, desktop_, chosen)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LeagueSwitch result = SaveActiveSeason(s_, chosen);
  QApplication::restoreOverrideCursor();
  if (!result.Message.empty()) desktop_.Tell(this, Q(result.Message), Q(result.Message), Desktop::Icon::Critical);
  if (result.Switched) hide();
}

void ActiveSeasonDialog::Cancel() {
  s_.app.SkipNewsPaint = 0;
  hide();
}

void ActiveSeasonDialog::closeEvent(QCloseEvent* event) {
  s_.app.SkipNewsPaint = 0;
  QDialog::closeEvent(event);
}

void ActiveSeasonDialog::OpeningCheckClicked(bool ticked) {
  if (filling_) return;
  std::string problem = SetOpeningScreenChoice(s_, ticked);
  if (!problem.empty()) desktop_.Tell(this, Q(problem), QStringLiteral("Settings Not Saved"), Desktop::Icon::Critical);
}

void ActiveSeasonDialog::OfferInstallSeason(std::function<void()> open) {
  openInstall_ = std::move(open);
  InstallSeasonCommand_->setEnabled(static_cast<bool>(openInstall_));
}

}  // namespace zo::ui
