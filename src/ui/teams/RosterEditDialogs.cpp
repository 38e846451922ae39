#include "ui/teams/RosterEditDialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "session/Session.h"
#include "teams/RosterSession.h"
#include "ui/app/Desktop.h"
#include "ui/teams/DesktopRosterPrompt.h"
#include "ui/teams/CellEditGrid.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

// The grid above, the buttons in a row below.
void LayOut(QDialog* dialog, QWidget* grid, std::initializer_list<QPushButton*> buttons) {
  auto* outer = new QVBoxLayout(dialog);
  outer->addWidget(grid, 1);
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* b : buttons) row->addWidget(b);
  outer->addLayout(row);
}

void SizeToGrid(QDialog* dialog, const EditGrid& grid) {
  int width = 60;
  for (int w : grid.widths) width += w / 15;
  dialog->resize(std::min(width, 1400), std::min(140 + 24 * grid.rows(), 760));
}

}  // namespace

void TellRefused(Desktop& desktop, QWidget* parent, const std::vector<RefusedCell>& refused) {
  if (!refused.empty()) desktop.Tell(parent, Q(RefusedCellsText(refused)), "Values Not Stored", Desktop::Icon::Warning);
}

// ---- ZOEDITROSTER ----

PlayerBiographyDialog::PlayerBiographyDialog(Session& session, Desktop& desktop, int side, std::vector<int> listed,
                                             QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), side_(side), slots_(std::move(listed)) {
  setObjectName("ZOEDITROSTER");
  setWindowTitle("Edit Roster");
  if (parent) setWindowIcon(parent->windowIcon());
  grid_ = new CellEditGrid(this);
  grid_->setObjectName("EDITGRID");
  auto* save = Button(this, "SAVECHANGES", "&Save Changes");
  auto* cancel = Button(this, "Command1", "&Cancel");
  LayOut(this, grid_, {save, cancel});
  const EditGrid grid = BiographyGrid(s_, side_, slots_);
  grid_->SetGrid(grid);
  SizeToGrid(this, grid);
  connect(save, &QPushButton::clicked, this, &PlayerBiographyDialog::Save);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PlayerBiographyDialog::Save() {
  grid_->HideEditor();
  const auto refused = SaveBiography(s_, side_, slots_, grid_->Grid());
  TellRefused(desktop_, this, refused);
  accept();
}

// ---- ZOPOSITIONS ----

PositionsDialog::PositionsDialog(Session& session, Desktop& desktop, int side, std::vector<int> listed,
                                 QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), side_(side), slots_(std::move(listed)) {
  setObjectName("ZOPOSITIONS");
  ApplyWindowTexture(this);
  setWindowTitle("Real Life Positions Played");
  if (parent) setWindowIcon(parent->windowIcon());
  grid_ = new QTableWidget(this);
  grid_->setObjectName("PlayerList");
  grid_->setWordWrap(false);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* clear = Button(this, "Command1", "&Clear Positions");
  auto* ok = Button(this, "OKCOMMAND", "&OK");
  LayOut(this, grid_, {clear, ok});
  DisplayGrid();
  SizeToGrid(this, PositionsGrid(s_, side_, slots_));
  connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) { ClickCell(r + 1, c + 1); });
  // The captions and names are header cells: a click there only beeps.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ClickCell(0, c + 1); });
  connect(grid_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int r) { ClickCell(r + 1, 0); });
  connect(clear, &QPushButton::clicked, this, &PositionsDialog::ClearAll);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void PositionsDialog::DisplayGrid() {
  const int row = grid_->currentRow(), column = grid_->currentColumn();
  ShowEditGrid(grid_, PositionsGrid(s_, side_, slots_));
  for (int r = 0; r < grid_->rowCount(); ++r)
    for (int c = 0; c < grid_->columnCount(); ++c) grid_->item(r, c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (row >= 0 && column >= 0) grid_->setCurrentCell(row, column);
}

void PositionsDialog::ClickCell(int row, int column) {
  if (row < 1 || column < 1 || row > static_cast<int>(slots_.size())) {
    QApplication::beep();
    return;
  }
  StepPosition(s_, side_, slots_[static_cast<std::size_t>(row - 1)], column);
  DisplayGrid();
}

void PositionsDialog::ClearAll() {
  const QString question = "Clear all positions?";
  if (!desktop_.Ask(this, question, question, Desktop::Icon::Warning)) return;
  ClearPositions(s_, side_);
  DisplayGrid();
}

// ---- ZoEditZ ----

EditStatsTypeDialog::EditStatsTypeDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), prompt_(std::make_unique<DesktopRosterPrompt>(desktop, this)) {
  setObjectName("ZoEditZ");
  setWindowTitle("Edit Stats Type");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(new QLabel("Edit Real or Replay Statistics?", this));
  for (int index : {1, 2}) {
    auto* b = Button(this, index == 1 ? "EditCommand1" : "EditCommand2",
                     index == 1 ? "Edit REAL Statistics" : "Edit REPLAY Statistics");
    outer->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, index] { Choose(index); });
  }
}

EditStatsTypeDialog::~EditStatsTypeDialog() = default;

void EditStatsTypeDialog::Choose(int index) {
  const int line = ChooseEditStatLine(index, s_.league.RulesRecord, *prompt_);
  if (line == 0) return;
  s_.app.EditStatLine = line;
  accept();
}

bool ShowEditStatsType(QWidget* owner, Session& session, Desktop& desktop) {
  EditStatsTypeDialog choice(session, desktop, owner);
  choice.exec();
  return session.app.EditStatLine == 1 || session.app.EditStatLine == 2;
}

// ---- ZOEDITSTATS ----

PlayerStatsDialog::PlayerStatsDialog(Session& session, Desktop& desktop, int side, std::vector<int> listed,
                                     QWidget* parent)
    : QDialog(parent),
      s_(session),
      desktop_(desktop),
      side_(side),
      line_(session.app.EditStatLine),
      slots_(std::move(listed)) {
  setObjectName("ZOEDITSTATS");
  setWindowTitle("Edit Player Stats");
  if (parent) setWindowIcon(parent->windowIcon());
  grid_ = new CellEditGrid(this);
  grid_->setObjectName("EDITGRID");
  auto* save = Button(this, "SAVECommand", "&Save Changes");
  auto* cancel = Button(this, "CANCELCommand", "&Cancel");
  LayOut(this, grid_, {save, cancel});
  const EditGrid grid = PlayerStatsGrid(s_, side_, slots_, line_);
  grid_->SetGrid(grid);
  SizeToGrid(this, grid);
  connect(save, &QPushButton::clicked, this, &PlayerStatsDialog::Save);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PlayerStatsDialog::Save() {
  grid_->HideEditor();
  const auto refused = SavePlayerStats(s_, side_, slots_, line_, grid_->Grid());
  TellRefused(desktop_, this, refused);
  accept();
}

void ShowPlayerStatsEditor(QWidget* owner, Session& session, Desktop& desktop, int side,
                           const std::vector<int>& listed) {
  if (!ShowEditStatsType(owner, session, desktop)) return;
  PlayerStatsDialog editor(session, desktop, side, listed, owner);
  editor.exec();
}

}  // namespace zo::ui
