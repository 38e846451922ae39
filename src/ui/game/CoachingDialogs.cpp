#include "ui/game/CoachingDialogs.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// The two automatic-substitution switches in a "Substitution Options" frame.
QGroupBox* SubstitutionOptions(QWidget* parent, QCheckBox*& tired, QCheckBox*& foulTrouble) {
  auto* options = new QGroupBox("Substitution Options", parent);
  options->setObjectName("Frame2");
  auto* layout = new QVBoxLayout(options);
  tired = new QCheckBox("Auto Sub When Tired", options);
  tired->setObjectName("AutoSubWhenTiredCheck");
  foulTrouble = new QCheckBox("Auto Sub When In Foul Trouble", options);
  foulTrouble->setObjectName("AutoSubWhenFoulTroubleCheck");
  layout->addWidget(tired);
  layout->addWidget(foulTrouble);
  layout->addStretch();
  return options;
}

QTableWidgetItem* Cell(const std::string& text) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

QTableWidget* MakeGrid(QWidget* parent, const char* name) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  return grid;
}

}  // namespace

void ShowColored(QLabel* label, const ColoredText& text, const QString& extra) {
  label->setText(Q(text.text));
  label->setStyleSheet(text.colored ? QString("color: %1; background-color: %2; %3")
                                          .arg(ColorOf(text.foreColor).name(), ColorOf(text.backColor).name(), extra)
                                    : extra);
}

// ---- QuickSubDialog ----

QuickSubDialog::QuickSubDialog(Session& s, Desktop& desktop, QWidget* parent) : QDialog(parent), s_(s), desktop_(desktop) {
  setObjectName("ZOQUICKSUB");
  setWindowTitle("Quick Sub");
  auto* layout = new QVBoxLayout(this);
  title = new QLabel(this);
  title->setObjectName("Label1");
  layout->addWidget(title);

  auto* top = new QHBoxLayout;
  auto* frame1 = new QVBoxLayout;
  lineupGrid = MakeGrid(this, "LineupGrid");
  lineupGrid->setColumnCount(2);
  lineupGrid->setRowCount(5);
  lineupGrid->setHorizontalHeaderLabels({"", "Player"});
  lineupGrid->setColumnWidth(0, 1400 / 15);
  lineupGrid->setColumnWidth(1, 1400 / 15);
  frame1->addWidget(lineupGrid);
  auto* minutesLabel = new QLabel("Sub For ? Minutes", this);
  minutesLabel->setObjectName("Label3");
  frame1->addWidget(minutesLabel);
  minuteList = new QComboBox(this);
  minuteList->setObjectName("MinuteList");
  frame1->addWidget(minuteList);
  ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  frame1->addWidget(ok);
  top->addLayout(frame1);

  top->addWidget(SubstitutionOptions(this, autoSubTired, autoSubFoulTrouble));
  layout->addLayout(top);

  rosterGrid = MakeGrid(this, "RosterGrid");
  rosterGrid->setWordWrap(false);
  layout->addWidget(rosterGrid, 1);

  connect(rosterGrid, &QTableWidget::cellClicked, this, [this](int row, int) {
    if (row >= 0 && static_cast<std::size_t>(row) < model_.rowSlots.size())
      selectedSlot_ = model_.rowSlots[static_cast<std::size_t>(row)];
  });
  connect(lineupGrid, &QTableWidget::cellClicked, this, &QuickSubDialog::LineupClicked);
  connect(ok, &QPushButton::clicked, this, &QuickSubDialog::OkClicked);
  resize(1000, 560);
}

void QuickSubDialog::Activate(int side) {
  model_ = BuildQuickSub(s_, side);
  ShowColored(title, model_.title);
  for (int p = 1; p <= 5; ++p) {
    lineupGrid->setItem(p - 1, 0, Cell(model_.positionNames[static_cast<std::size_t>(p)]));
    lineupGrid->setItem(p - 1, 1, Cell(model_.lineupNames[static_cast<std::size_t>(p)]));
  }
  autoSubTired->setChecked(model_.autoSubTired);
  autoSubFoulTrouble->setChecked(model_.autoSubFoulTrouble);
  {
    const QSignalBlocker block(minuteList);
    minuteList->clear();
    for (const std::string& item : model_.minuteItems) minuteList->addItem(Q(item));
    minuteList->setCurrentIndex(model_.minuteSelection);
  }
  rosterGrid->clear();
  rosterGrid->setColumnCount(static_cast<int>(kQuickSubHeaders.size()));
  QStringList headers;
  for (const char* h : kQuickSubHeaders) headers << h;
  rosterGrid->setHorizontalHeaderLabels(headers);
  rosterGrid->setRowCount(static_cast<int>(model_.rows.size()));
  for (std::size_t r = 0; r < model_.rows.size(); ++r)
    for (std::size_t c = 0; c < model_.rows[r].size(); ++c)
      rosterGrid->setItem(static_cast<int>(r), static_cast<int>(c), Cell(model_.rows[r][c]));
  const int width = std::max(rosterGrid->viewport()->width(), 900);
  rosterGrid->setColumnWidth(0, static_cast<int>(width * 1.75 / 17));
  rosterGrid->setColumnWidth(1, width / 17);
  for (int c = 2; c <= 16; ++c) rosterGrid->setColumnWidth(c, 520 / 15);
  for (int c = 17; c <= 19; ++c) rosterGrid->setColumnWidth(c, 550 / 15);
  // The designed widths are for the designed font; a larger one would cut the headings
  // ("D-Out", "Status") and the figures, so a column is never narrower than what it shows.
  const QFontMetrics cells = rosterGrid->fontMetrics();
  for (int c = 0; c < rosterGrid->columnCount(); ++c) {
    int width = std::max(rosterGrid->columnWidth(c), rosterGrid->horizontalHeader()->sectionSizeHint(c));
    for (int r = 0; r < rosterGrid->rowCount(); ++r)
      if (const QTableWidgetItem* item = rosterGrid->item(r, c))
        width = std::max(width, cells.horizontalAdvance(item->text()) + 8);
    rosterGrid->setColumnWidth(c, width);
  }
}

void QuickSubDialog::LineupClicked(int row, int column) {
  if (column == 0) {
    desktop_.Beep();
    return;
  }
  const auto refusal = QuickSubPlace(s_, model_, selectedSlot_, row + 1, autoSubTired->isChecked(),
                                     autoSubFoulTrouble->isChecked(), minuteList->currentIndex() + 1, false);
  if (refusal) {
    desktop_.Tell(this, Q(refusal->text), Q(refusal->title), Desktop::Icon::Warning);
    return;
  }
  for (int p = 1; p <= 5; ++p) lineupGrid->setItem(p - 1, 1, Cell(model_.lineupNames[static_cast<std::size_t>(p)]));
}

void QuickSubDialog::OkClicked() {
  const auto refusal = QuickSubOk(s_, model_.side, autoSubTired->isChecked(), autoSubFoulTrouble->isChecked());
  if (refusal) {
    desktop_.Tell(this, Q(refusal->text), Q(refusal->title), Desktop::Icon::Warning);
    return;
  }
  accept();
}

// ---- OnePlayerSubDialog ----

OnePlayerSubDialog::OnePlayerSubDialog(Session& s, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop) {
  setObjectName("ZOquickOnePlayerSub");
  ApplyWindowTexture(this);
  setWindowTitle("Quick Sub");
  auto* layout = new QVBoxLayout(this);
  instruction = new QLabel(this);
  instruction->setObjectName("Label1");
  layout->addWidget(instruction);
  layout->addWidget(SubstitutionOptions(this, autoSubTired, autoSubFoulTrouble));
  auto* header = new QLabel("Min Ave Pf", this);
  header->setObjectName("Label2");
  header->setAlignment(Qt::AlignRight);
  layout->addWidget(header);
  playerList = new QListWidget(this);
  playerList->setObjectName("PlayerList");
  QFont fixed("Monospace");
  fixed.setStyleHint(QFont::TypeWriter);
  playerList->setFont(fixed);
  layout->addWidget(playerList, 1);
  ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  layout->addWidget(ok);
  connect(playerList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { RowChosen(playerList->row(item)); });
  connect(ok, &QPushButton::clicked, this, [this] {
    StoreAutoSubFlags(s_, model_.side, autoSubTired->isChecked(), autoSubFoulTrouble->isChecked());
    accept();
  });
  resize(520, 420);
}

void OnePlayerSubDialog::Activate(int side, int position) {
  model_ = BuildOnePlayerSub(s_, side, position);
  setWindowTitle(Q(model_.caption));
  instruction->setText(Q(model_.instruction));
  autoSubTired->setChecked(model_.autoSubTired);
  autoSubFoulTrouble->setChecked(model_.autoSubFoulTrouble);
  playerList->clear();
  for (const std::string& line : model_.lines) playerList->addItem(Q(line));
}

void OnePlayerSubDialog::RowChosen(int row) {
  const std::string question = OutOfPositionQuestion(s_, model_, row);
  if (!question.empty() && !desktop_.Ask(this, Q(question), Q(question))) return;
  if (OnePlayerSubChoose(s_, model_, row, autoSubTired->isChecked(), autoSubFoulTrouble->isChecked())) accept();
}

// ---- QuickStrategyDialog ----

QuickStrategyDialog::QuickStrategyDialog(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName("ZOQUICKSTRATEGY");
  ApplyWindowTexture(this);
  setWindowTitle("Quick Strategy");
  auto* layout = new QVBoxLayout(this);
  title = new QLabel(this);
  title->setObjectName("Label1");
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  auto* defense = new QGroupBox("Defense", this);
  auto* defenseForm = new QFormLayout(defense);
  typeList = AddList("TypeList", "Type", StrategyList::Type, defenseForm);
  helpList = AddList("HelpList", "Help", StrategyList::Help, defenseForm);
  pressureList = AddList("PressureList", "Pressure", StrategyList::Pressure, defenseForm);
  layout->addWidget(defense);
  auto* offenseForm = new QFormLayout;
  paceList = AddList("PaceList", "Offense Pace", StrategyList::Pace, offenseForm);
  insideOffenseList = AddList("InsideOffenseList", "Inside Players", StrategyList::InsidePlayers, offenseForm);
  crashBoardsList = AddList("CrashBoardsList", "Crash Boards", StrategyList::CrashBoards, offenseForm);
  layout->addLayout(offenseForm);
  layout->addWidget(SubstitutionOptions(this, autoSubTired, autoSubFoulTrouble));
  useRotationGrid = new QCheckBox("Use Rotation Grid", this);
  useRotationGrid->setObjectName("UseRotationGridCheck");
  layout->addWidget(useRotationGrid);
  ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  layout->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, [this] {
    QuickStrategyOk(s_, side_, autoSubTired->isChecked(), autoSubFoulTrouble->isChecked(), useRotationGrid->isChecked());
    accept();
  });
}

QComboBox* QuickStrategyDialog::AddList(const char* name, const char* label, StrategyList list, QFormLayout* form) {
  auto* box = new QComboBox(this);
  box->setObjectName(name);
  form->addRow(label, box);
  // `activated` comes from the user only: filling the list stores nothing.
  connect(box, &QComboBox::activated, this, [this, box, list](int index) {
    if (index >= 0) QuickStrategyChosen(s_, side_, list, box->itemData(index).toInt());
  });
  return box;
}

void QuickStrategyDialog::Fill(QComboBox* box, const std::vector<ListItem>& items, int selection) {
  const QSignalBlocker block(box);
  box->clear();
  for (const ListItem& item : items) box->addItem(Q(item.text), item.value);
  box->setCurrentIndex(selection);
}

void QuickStrategyDialog::Activate(int side) {
  side_ = side;
  const QuickStrategyModel m = BuildQuickStrategy(s_, side);
  ShowColored(title, m.title);
  Fill(typeList, m.typeItems, m.typeSelection);
  Fill(helpList, m.helpItems, m.helpSelection);
  Fill(pressureList, m.pressureItems, m.pressureSelection);
  Fill(paceList, m.paceItems, m.paceSelection);
  Fill(insideOffenseList, m.insideItems, m.insideSelection);
  Fill(crashBoardsList, m.crashItems, m.crashSelection);
  autoSubTired->setChecked(m.autoSubTired);
  autoSubFoulTrouble->setChecked(m.autoSubFoulTrouble);
  useRotationGrid->setChecked(m.useRotationGrid);
}

// ---- TeamRatingsWindow ----

TeamRatingsWindow::TeamRatingsWindow(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName("ZOGAMERATINGS");
  ApplyWindowTexture(this);
  setWindowTitle("Team Ratings");
  auto* layout = new QVBoxLayout(this);
  grid = MakeGrid(this, "Grid");
  grid->horizontalHeader()->hide();
  grid->setColumnCount(3);
  grid->setRowCount(11);
  grid->setColumnWidth(0, 1700 / 15);
  grid->setColumnWidth(1, 1600 / 15);
  grid->setColumnWidth(2, 1600 / 15);
  layout->addWidget(grid);
  ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  layout->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  resize(400, 400);
}

void TeamRatingsWindow::Activate() {
  const TeamRatingsModel m = BuildTeamRatings(s_);
  grid->setItem(0, 0, Cell(""));
  for (int side = 1; side <= 2; ++side) grid->setItem(0, side, Cell(m.cities[static_cast<std::size_t>(side)]));
  for (int row = 1; row <= 10; ++row) {
    grid->setItem(row, 0, Cell(kTeamRatingCaptions[static_cast<std::size_t>(row)]));
    for (int side = 1; side <= 2; ++side)
      grid->setItem(row, side, Cell(m.words[static_cast<std::size_t>(row)][static_cast<std::size_t>(side)]));
  }
}

}  // namespace zo::ui
