#include "ui/league/TeamSlotDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "data/DataFolders.h"
#include "data/League.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  return l;
}

void TakeIcon(QDialog* dialog) {
  if (QWidget* p = dialog->parentWidget()) dialog->setWindowIcon(p->window()->windowIcon());
}

// A message whose text is also its title; a refusal warns.
void TellSame(Desktop& desktop, QWidget* parent, const std::string& text, MessageKind kind = MessageKind::Warning) {
  if (!text.empty()) desktop.Tell(parent, Q(text), Q(text), Desktop::IconOf(kind));
}

}  // namespace

// ---- moving ----

MoveTeamsDialog::MoveTeamsDialog(Session& s, Desktop& desktop, int singleTeamTarget, QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop), single_(singleTeamTarget) {
  setObjectName("ZoMoveTeams2021");
  setWindowTitle(QStringLiteral(" "));  // no caption of its own
  setModal(true);
  TakeIcon(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label(this, "Label1", QString::fromLatin1(kMoveLabel)));
  list_ = new QListWidget(this);
  list_->setObjectName("TeamList");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->viewport()->installEventFilter(this);
  list_->setMouseTracking(true);
  layout->addWidget(list_, 1);
  QPushButton* exit = Button(this, "ExitCommand", "Exit");
  layout->addWidget(exit);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  resize(460, 640);
  BuildTeamList();
}

void MoveTeamsDialog::BuildTeamList() {
  rows_ = MoveTeamRows(s_.league.TeamTable);
  list_->clear();
  for (const SlotRow& row : rows_) list_->addItem(Q(row.text));
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (single_ > 0 && rows_[i].team == single_) {
      list_->setCurrentRow(static_cast<int>(i));
      list_->scrollToItem(list_->item(static_cast<int>(i)), QAbstractItemView::PositionAtCenter);
      pressed_ = single_;
    }
}

int MoveTeamsDialog::TeamOfRow(int row) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].team : 0;
}

bool MoveTeamsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport()) {
    // Any mouse button picks up and drops; the selection follows the pointer while it is held.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
        event->type() == QEvent::MouseMove) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int row = list_->indexAt(mouse->position().toPoint()).row();
      if (event->type() == QEvent::MouseMove) {
        if (mouse->buttons() != Qt::NoButton && row >= 0) list_->setCurrentRow(row);
        return true;
      }
      if (row >= 0) list_->setCurrentRow(row);
      if (event->type() == QEvent::MouseButtonPress)
        Press(TeamOfRow(row));
      else
        Release(TeamOfRow(row));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void MoveTeamsDialog::Press(int team) {
  if (team <= 0) return;
  pressed_ = team;
  if (const std::string refusal = MovePressRefusal(s_.league.TeamTable, team); !refusal.empty()) {
    pressed_ = 0;
    TellSame(desktop_, this, refusal);
  }
}

void MoveTeamsDialog::Release(int team) {
  // Nothing was picked up (a press on an open row was refused).
  if (pressed_ == 0 || team <= 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TeamSlotResult r = MoveTeam(s_, pressed_, team);
  QApplication::restoreOverrideCursor();
  TellSame(desktop_, this, r.message, r.kind);
  if (!r.changed) return;
  s_.app.RebuildNews = true;
  pressed_ = 0;
  BuildTeamList();
  pressed_ = 0;
  if (single_ > 0) accept();
}

// ---- creating ----

CreateNewTeamsDialog::CreateNewTeamsDialog(Session& s, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop) {
  setObjectName("ZoCreateNewTeams2021");
  setWindowTitle(QStringLiteral(" "));
  setModal(true);
  TakeIcon(this);
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QGroupBox(QStringLiteral("Divisions"), this);
  pages->setObjectName("DivisionSetFrame");
  auto* pageButtons = new QHBoxLayout(pages);
  for (int i = 1; i <= 2; ++i) {
    QPushButton* b = Button(pages, i == 1 ? "DivisionCommand(1)" : "DivisionCommand(2)", i == 1 ? "<" : ">");
    pageButtons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, i] { StepPage(i == 1 ? -1 : 1); });
  }
  layout->addWidget(pages);
  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  grid->addWidget(Label(frame, "Label1", QStringLiteral("Create Teams")), 0, 1);
  grid->addWidget(Label(frame, "Label2", QStringLiteral("Curent Teams")), 0, 2);
  for (int k = 0; k < 6; ++k) {
    const QString n = QString::number(k + 1);
    divisions_[static_cast<std::size_t>(k)] = new QLabel(QStringLiteral("DivLabel"), frame);
    divisions_[static_cast<std::size_t>(k)]->setObjectName("DivLabel(" + n + ")");
    counts_[static_cast<std::size_t>(k)] = new QComboBox(frame);
    counts_[static_cast<std::size_t>(k)]->setObjectName("CreateTeamList(" + n + ")");
    teams_[static_cast<std::size_t>(k)] = new QLabel(frame);
    teams_[static_cast<std::size_t>(k)]->setObjectName("CurrentTeamsListLabel(" + n + ")");
    teams_[static_cast<std::size_t>(k)]->setWordWrap(true);
    teams_[static_cast<std::size_t>(k)]->setMinimumWidth(320);
    grid->addWidget(divisions_[static_cast<std::size_t>(k)], k + 1, 0);
    grid->addWidget(counts_[static_cast<std::size_t>(k)], k + 1, 1);
    grid->addWidget(teams_[static_cast<std::size_t>(k)], k + 1, 2);
  }
  layout->addWidget(frame, 1);
  auto* buttons = new QHBoxLayout;
  QPushButton* create = Button(this, "CreateCommand", "Create Teams");
  QPushButton* exit = Button(this, "ExitCommand", "Exit");
  buttons->addWidget(create);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  connect(create, &QPushButton::clicked, this, &CreateNewTeamsDialog::PressCreate);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  DisplaySixDivisions();
}

void CreateNewTeamsDialog::DisplaySixDivisions() {
  League& league = s_.league;
  if (league.RostersDivisionView < 1 || league.RostersDivisionView > 6) league.RostersDivisionView = 1;
  const auto rows = CreateDivisionRows(league.TeamTable, league.RulesRecord, league.RostersDivisionView);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    divisions_[k]->setText(Q(rows[k].caption));
    teams_[k]->setText(Q(rows[k].teams));
    counts_[k]->clear();
    for (const std::string& choice : rows[k].choices) counts_[k]->addItem(Q(choice));
    counts_[k]->setCurrentIndex(0);
    counts_[k]->setEnabled(rows[k].enabled);
  }
}

void CreateNewTeamsDialog::StepPage(int delta) {
  s_.league.RostersDivisionView = std::clamp(s_.league.RostersDivisionView + delta, 1, 6);
  DisplaySixDivisions();
}

void CreateNewTeamsDialog::PressCreate() {
  std::array<int, 6> counts{};
  for (std::size_t k = 0; k < counts.size(); ++k) counts[k] = std::max(0, counts_[k]->currentIndex());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TeamSlotResult r = CreateTeams(s_, s_.league.RostersDivisionView, counts);
  QApplication::restoreOverrideCursor();
  TellSame(desktop_, this, r.message, r.kind);
  if (r.changed) s_.app.RebuildNews = true;
  accept();
}

// ---- deleting ----

DeleteTeamsDialog::DeleteTeamsDialog(Session& s, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop) {
  setObjectName("ZODeleteTeams2021");
  setWindowTitle(QString::fromLatin1(kDeleteCaption));
  setModal(true);
  TakeIcon(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label(this, "Label1", QStringLiteral("Select Teams To Delete And Press Delete")));
  list_ = new QListWidget(this);
  list_->setObjectName("TeamList");
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addWidget(list_, 1);
  layout->addWidget(Label(this, "Label2", QString::fromLatin1(kPlayedTeamsMessage)));
  auto* buttons = new QHBoxLayout;
  QPushButton* del = Button(this, "DeleteTeamsCommand", "Delete Selected Teams ");
  QPushButton* all = Button(this, "SelectAllCommand", "Select All");
  QPushButton* clear = Button(this, "ClearCommand", "Clear");
  QPushButton* exit = Button(this, "Command4", "Exit");
  for (QPushButton* b : {del, all, clear, exit}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(del, &QPushButton::clicked, this, &DeleteTeamsDialog::PressDelete);
  connect(all, &QPushButton::clicked, list_, &QListWidget::selectAll);
  connect(clear, &QPushButton::clicked, list_, &QListWidget::clearSelection);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  resize(460, 560);
  FillList();
}

void DeleteTeamsDialog::FillList() {
  rows_ = DeleteTeamRows(s_.league.TeamTable);
  list_->clear();
  for (const SlotRow& row : rows_) list_->addItem(Q(row.text));
}

void DeleteTeamsDialog::PressDelete() {
  std::vector<int> teams;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->isSelected()) teams.push_back(rows_[static_cast<std::size_t>(i)].team);
  if (teams.empty()) return TellSame(desktop_, this, "No teams selected!");
  const int n = static_cast<int>(teams.size());
  for (const bool confirm : {false, true}) {
    const QString question = Q(DeleteQuestion(n, confirm));
    if (!desktop_.AskDefaultNo(this, question, question, Desktop::Icon::Warning)) return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TeamSlotResult r = DeleteTeams(s_, teams);
  QApplication::restoreOverrideCursor();
  TellSame(desktop_, this, r.message, r.kind);
  if (!r.changed) return FillList();
  s_.app.RebuildNews = true;
  accept();
}

// ---- importing ----

ImportTeamsDialog::ImportTeamsDialog(Session& s, Desktop& desktop, int singleTeamTarget, QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop), single_(singleTeamTarget) {
  setObjectName("ZoImportTeams2021");
  setWindowTitle(QString::fromLatin1(kImportCaption));
  setModal(true);
  TakeIcon(this);
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label(this, "Label1", QStringLiteral("Import Folder")), 0, 0);
  dirModel_ = new QFileSystemModel(this);
  dirModel_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
  dirModel_->setReadOnly(true);
  dir_ = new QTreeView(this);
  dir_->setObjectName("Dir1");
  dir_->setModel(dirModel_);
  for (int c = 1; c < dirModel_->columnCount(); ++c) dir_->hideColumn(c);
  dir_->setHeaderHidden(true);
  layout->addWidget(dir_, 1, 0);
  maximum_ = Label(this, "SelectTeamsToImportLabel", QStringLiteral("Select Teams To Import"));
  layout->addWidget(maximum_, 0, 1);
  list_ = new QListWidget(this);
  list_->setObjectName("ImportTeamList");
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  QFont fixed = list_->font();
  fixed.setFamily(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  list_->setFont(fixed);
  layout->addWidget(list_, 1, 1);
  auto* buttons = new QHBoxLayout;
  QPushButton* import = Button(this, "IMPORTCommand", "Import Teams");
  QPushButton* all = Button(this, "SelectAllCommand", "Select All");
  QPushButton* clear = Button(this, "ClearCommand", "Clear");
  QPushButton* exit = Button(this, "CANCEL", "Exit");
  for (QPushButton* b : {import, all, clear, exit}) buttons->addWidget(b);
  layout->addLayout(buttons, 2, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  connect(import, &QPushButton::clicked, this, &ImportTeamsDialog::PressImport);
  connect(all, &QPushButton::clicked, this, &ImportTeamsDialog::SelectAll);
  connect(clear, &QPushButton::clicked, list_, &QListWidget::clearSelection);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  // The user's choice only: the model's own loading moves the current row as it reads folders.
  const auto chosen = [this](const QModelIndex& index) {
    if (index.isValid()) ShowFolder(dirModel_->filePath(index));
  };
  connect(dir_, &QTreeView::clicked, this, chosen);
  connect(dir_, &QTreeView::activated, this, chosen);
  resize(820, 560);
  // The folder list starts at the seasons folder of the data tree.
  // (made when missing: a root the model cannot find shows the program's own folder instead)
  const QString seasons = Q(SeasonsFolder());
  QDir().mkpath(seasons);
  dir_->setRootIndex(dirModel_->setRootPath(seasons));
  ShowFolder(seasons);
}

void ImportTeamsDialog::SetMaximumCaption() {
  QString caption = Q(ImportMaximumCaption(s_.league.TeamTable));
  caption.replace('\r', '\n');
  if (single_ > 0) caption = QStringLiteral("Select One Team To Import");
  maximum_->setText(caption);
}

void ImportTeamsDialog::ShowFolder(const QString& folder) {
  folder_ = folder;
  rows_ = ImportTeamRows(fs::path(folder.toStdString()));
  list_->clear();
  for (const SlotRow& row : rows_) list_->addItem(Q(row.text));
  SetMaximumCaption();
}

void ImportTeamsDialog::SelectAll() {
  if (single_ > 0)
    return desktop_.Tell(this, QStringLiteral("Only one team may be imported!"), windowTitle(), Desktop::Icon::Warning);
  list_->selectAll();
}

void ImportTeamsDialog::PressImport() {
  std::vector<int> sources;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->isSelected()) sources.push_back(rows_[static_cast<std::size_t>(i)].team);
  const int n = static_cast<int>(sources.size());
  if (const std::string refusal = ImportRefusal(s_.league.TeamTable, n, single_ > 0); !refusal.empty()) {
    // The one-team refusal has the dialog's own title.
    if (single_ > 0 && n > 1) return desktop_.Tell(this, Q(refusal), windowTitle(), Desktop::Icon::Warning);
    return TellSame(desktop_, this, refusal);
  }
  const QString question = Q(ImportQuestion(n));
  if (!desktop_.Ask(this, question, question)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TeamSlotResult r = ImportTeams(s_, fs::path(folder_.toStdString()), sources, single_);
  QApplication::restoreOverrideCursor();
  TellSame(desktop_, this, r.message, r.kind);
  SetMaximumCaption();
  if (!r.changed) return;
  s_.app.RebuildNews = true;
  if (single_ > 0) return accept();
  // The new teams go where they belong.
  MoveTeamsDialog move(s_, desktop_, 0, this);
  move.exec();
  SetMaximumCaption();
}

}  // namespace zo::ui
