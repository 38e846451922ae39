#include "ui/teams/ImportPlayerDialog.h"

#include <QDir>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

#include "data/Paths.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/PathLabel.h"
#include "ui/teams/DesktopRosterPrompt.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Command(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

ImportPlayerDialog::ImportPlayerDialog(Session& session, Desktop& desktop, int side, int team, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoImportPlayer");
  ApplyWindowTexture(this);
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  prompt_ = std::make_unique<DesktopRosterPrompt>(desktop, this);
  import_ = std::make_unique<PlayerImport>(session, side, team);
  setWindowTitle(Q(import_->Caption()));

  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(Caption(this, "Label3", "Import Drive"));
  // The folders of the data folder, where the leagues are kept (its seasons folder first).
  const QString root = QDir::cleanPath(QString::fromStdString(DataRoot().string()));
  auto* drive = new PathLabel(root, this);
  drive->setObjectName("Drive1");
  left->addWidget(drive);
  left->addWidget(Caption(this, "Label4", "Import Folder"));
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(root);
  folders_ = new QTreeView(this);
  folders_->setObjectName("Dir1");
  folders_->setModel(model_);
  folders_->setRootIndex(model_->index(root));
  for (int column = 1; column < model_->columnCount(); ++column) folders_->hideColumn(column);
  folders_->header()->hide();
  left->addWidget(folders_, 1);
  columns->addLayout(left, 1);

  auto* middle = new QVBoxLayout;
  middle->addWidget(Caption(this, "Label1", "Available Teams"));
  teams_ = new QListWidget(this);
  teams_->setObjectName("TeamList");
  middle->addWidget(teams_, 1);
  columns->addLayout(middle, 1);

  auto* right = new QVBoxLayout;
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* header = Caption(this, "Label2", kImportPlayersHeader);
  header->setFont(fixed);
  right->addWidget(header);
  players_ = new QListWidget(this);
  players_->setObjectName("BatterList");
  players_->setFont(fixed);
  players_->setSelectionMode(QAbstractItemView::MultiSelection);
  players_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(46, 'M')));
  right->addWidget(players_, 1);

  auto* buttons = new QHBoxLayout;
  auto* all = Command(this, "SelectAllCommand", "Select All");
  auto* none = Command(this, "DeselectAllCommand", "Deselect All");
  auto* go = Command(this, "ImportCommand", "Import");
  auto* exit = Command(this, "ExitCommand", "Exit");
  for (QPushButton* b : {all, none, go, exit}) buttons->addWidget(b);
  right->addLayout(buttons);
  columns->addLayout(right, 2);

  connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) Browse(model_->filePath(current));
          });
  connect(teams_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { TeamClicked(teams_->row(item)); });
  connect(all, &QPushButton::clicked, players_, &QListWidget::selectAll);
  connect(none, &QPushButton::clicked, players_, &QListWidget::clearSelection);
  connect(go, &QPushButton::clicked, this, &ImportPlayerDialog::ImportClicked);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  resize(1000, 520);

  // Each showing starts from the data folder's seasons folder.
  ShowFolder(Q(PlayerImport::StartFolder()));
}

ImportPlayerDialog::~ImportPlayerDialog() = default;

void ImportPlayerDialog::ShowFolder(const QString& folder) {
  const QModelIndex at = model_->index(QDir::cleanPath(folder));
  if (!at.isValid()) {
    Browse(folder);
    return;
  }
  folders_->expand(at);
  folders_->scrollTo(at);
  if (folders_->currentIndex() == at) Browse(folder);
  else folders_->setCurrentIndex(at);
}

void ImportPlayerDialog::Browse(const QString& folder) {
  teams_->clear();
  players_->clear();
  const std::string problem = import_->Browse(folder.toStdString());
  for (const ImportTeamRow& row : import_->teams()) teams_->addItem(Q(row.text));
  // What the other league's files could not give: the window lists what they did.
  if (!problem.empty()) desktop_.Tell(this, Q(problem), Q(problem), Desktop::Icon::Warning);
}

void ImportPlayerDialog::TeamClicked(int row) {
  players_->clear();
  import_->ChooseTeam(row);
  for (const std::string& line : import_->players()) players_->addItem(Q(line));
}

void ImportPlayerDialog::ImportClicked() {
  std::vector<int> rows;
  for (int i = 0; i < players_->count(); ++i)
    if (players_->item(i)->isSelected()) rows.push_back(i);
  import_->Import(rows, *prompt_);
  // The list keeps its players and their selection; the folder's teams are listed again.
  const int team = teams_->currentRow();
  teams_->clear();
  for (const ImportTeamRow& r : import_->teams()) teams_->addItem(Q(r.text));
  teams_->setCurrentRow(team);
}

void ShowImportPlayer(QWidget* owner, Session& session, Desktop& desktop, int side, int team) {
  ImportPlayerDialog dialog(session, desktop, side, team, owner);
  dialog.exec();
}

}  // namespace zo::ui
