#include "ui/game/PlayAnalysisWindow.h"

#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/Paths.h"
#include "ui/game/StyleSheet.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/app/ScreenRoom.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString ColorName(std::int32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name();
}

QString LabelCss(const AnalysisLabel& label) {
  return QStringLiteral("QLabel { background-color: %1; color: %2; font-weight: bold; padding: 2px; }")
      .arg(ColorName(label.back), ColorName(label.fore));
}

// Refills a drop-down list only when its items changed, and shows the model's choice; no
// handler runs for the program's own change.
void ShowList(QComboBox* box, const AnalysisList& list) {
  const QSignalBlocker block(box);
  bool same = box->count() == static_cast<int>(list.items.size());
  for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == Q(list.items[static_cast<std::size_t>(i)]);
  if (!same) {
    box->clear();
    for (const std::string& item : list.items) box->addItem(Q(item));
  }
  box->setCurrentIndex(list.index);
}

QComboBox* MakeList(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(4);
  return box;
}

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  return label;
}

QTableWidget* MakeGrid(QWidget* parent, const QString& name, int rows, int columns) {
  auto* grid = new QTableWidget(rows, columns, parent);
  grid->setObjectName(name);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setTextElideMode(Qt::ElideNone);  // a dashed cell shows as many dashes as fit
  grid->setWordWrap(false);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) grid->setItem(r, c, new QTableWidgetItem);
  return grid;
}

void SetCell(QTableWidget* grid, int row, int column, const std::string& text, Qt::Alignment align) {
  QTableWidgetItem* item = grid->item(row, column);
  const QString t = Q(text);
  if (item->text() != t) item->setText(t);
  item->setTextAlignment(align | Qt::AlignVCenter);
}

}  // namespace

PlayAnalysisWindow::PlayAnalysisWindow(Session& s, QWidget* parent) : QDialog(parent), session_(s), model_(s) {
  setObjectName("ZoPlayAnalysis");
  setWindowTitle(QString::fromLatin1(kPlayAnalysisTitle));
  if (parent) setWindowIcon(parent->windowIcon());
  ApplyWindowTexture(this);
  model_.Load();
  Build();
  Refresh();
  resize(SizeOnScreen(*this, QSize(1180, 820)));
}

template <class F>
void PlayAnalysisWindow::Do(F&& handler) {
  handler();
  Refresh();
  ReportError();
}

void PlayAnalysisWindow::ReportError() {
  const std::string error = model_.TakeError();
  if (error.empty()) return;
  // A league file that could not be read or written: a failure.
  if (desktop_ != nullptr) desktop_->Tell(this, Q(error), Q(error), Desktop::Icon::Critical);
  else QMessageBox::critical(this, Q(error), Q(error));
}

void PlayAnalysisWindow::Build() {
  auto* root = new QGridLayout(this);
  root->setSpacing(6);

  // ---- the offense ----
  auto* offense = new QGroupBox(QStringLiteral("Offensive Team"), this);
  offense->setObjectName("OffenseiveTeamFrame");
  auto* og = new QGridLayout(offense);
  offenseTeams_ = MakeList(offense, "OffenseTeamList");
  offenseTeams_->setMinimumContentsLength(18);
  teamLabels_[0] = new QLabel(offense);
  teamLabels_[0]->setObjectName("TeamLabel(1)");
  og->addWidget(offenseTeams_, 0, 0, 1, 3);
  og->addWidget(teamLabels_[0], 0, 3, 1, 3);
  const char* offenseHeadings[] = {"Lineup", "Location", " Open Status", "Strength", "Usage Penalty"};
  for (int c = 0; c < 5; ++c) og->addWidget(Heading(QString::fromLatin1(offenseHeadings[c]), offense), 1, c + 1);
  const char* positions[] = {"PG", "SG", "SF", "PF", "C"};
  for (int k = 1; k <= 5; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    auto* pos = Heading(QString::fromLatin1(positions[i]), offense);
    pos->setObjectName(QStringLiteral("PosLabel(%1)").arg(k));
    og->addWidget(pos, k + 1, 0);
    players_[0][i] = MakeList(offense, QStringLiteral("OffensePlayerList(%1)").arg(k));
    players_[0][i]->setMinimumContentsLength(16);
    locations_[i] = MakeList(offense, QStringLiteral("LocationList(%1)").arg(k));
    opens_[i] = MakeList(offense, QStringLiteral("OpenList(%1)").arg(k));
    tired_[0][i] = MakeList(offense, QStringLiteral("TiredList(%1)").arg(k));
    usage_[0][i] = MakeList(offense, QStringLiteral("UsageList(%1)").arg(k));
    og->addWidget(players_[0][i], k + 1, 1);
    og->addWidget(locations_[i], k + 1, 2);
    og->addWidget(opens_[i], k + 1, 3);
    og->addWidget(tired_[0][i], k + 1, 4);
    og->addWidget(usage_[0][i], k + 1, 5);
  }
  pace_ = MakeList(offense, "PaceList");
  og->addWidget(Heading(QStringLiteral("Offense Pace"), offense), 7, 0, 1, 2, Qt::AlignRight);
  og->addWidget(pace_, 7, 2);
  og->setColumnStretch(1, 3);
  og->setRowStretch(8, 1);
  root->addWidget(offense, 0, 0);

  // ---- the defense ----
  auto* defenseBox = new QGroupBox(QStringLiteral("Defensive Team"), this);
  defenseBox->setObjectName("DefensiveTeamFrame");
  auto* dg = new QGridLayout(defenseBox);
  defenseTeams_ = MakeList(defenseBox, "DefenseTeamList");
  defenseTeams_->setMinimumContentsLength(18);
  teamLabels_[1] = new QLabel(defenseBox);
  teamLabels_[1]->setObjectName("TeamLabel(2)");
  dg->addWidget(defenseTeams_, 0, 0, 1, 2);
  dg->addWidget(teamLabels_[1], 0, 2, 1, 2);
  const char* defenseHeadings[] = {"Lineup", "Strength", "Usage"};
  for (int c = 0; c < 3; ++c) dg->addWidget(Heading(QString::fromLatin1(defenseHeadings[c]), defenseBox), 1, c + 1);
  const int defensePosLabels[] = {9, 8, 7, 6, 0};
  for (int k = 1; k <= 5; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    auto* pos = Heading(QString::fromLatin1(positions[i]), defenseBox);
    pos->setObjectName(QStringLiteral("PosLabel(%1)").arg(defensePosLabels[i]));
    dg->addWidget(pos, k + 1, 0);
    players_[1][i] = MakeList(defenseBox, QStringLiteral("DefensePlayerList(%1)").arg(k));
    players_[1][i]->setMinimumContentsLength(16);
    tired_[1][i] = MakeList(defenseBox, QStringLiteral("DefTiredList(%1)").arg(k));
    usage_[1][i] = MakeList(defenseBox, QStringLiteral("DefUsageList(%1)").arg(k));
    dg->addWidget(players_[1][i], k + 1, 1);
    dg->addWidget(tired_[1][i], k + 1, 2);
    dg->addWidget(usage_[1][i], k + 1, 3);
  }
  auto* strategy = new QGroupBox(QStringLiteral("Defense"), defenseBox);
  auto* sg = new QGridLayout(strategy);
  type_ = MakeList(strategy, "TypeList");
  pressure_ = MakeList(strategy, "PressureList");
  help_ = MakeList(strategy, "HelpList");
  const std::pair<const char*, QComboBox*> strategyLists[] = {{"Type", type_}, {"Pressure", pressure_}, {"Help", help_}};
  for (int c = 0; c < 3; ++c) {
    sg->addWidget(Heading(QString::fromLatin1(strategyLists[c].first), strategy), 0, c);
    sg->addWidget(strategyLists[c].second, 1, c);
  }
  dg->addWidget(strategy, 7, 0, 1, 4);
  dg->setColumnStretch(1, 3);
  dg->setRowStretch(8, 1);
  root->addWidget(defenseBox, 0, 1);

  // ---- the odds grid and its view ----
  auto* odds = new QWidget(this);
  auto* ov = new QVBoxLayout(odds);
  ov->setContentsMargins(0, 0, 0, 0);
  playTab_ = new QTabBar(odds);
  playTab_->setObjectName("PlayTab");
  for (const char* caption : kAnalysisViewCaptions) playTab_->addTab(QString::fromLatin1(caption));
  ov->addWidget(playTab_);
  resultGrid_ = MakeGrid(odds, "ResultGrid", 5, 7);
  resultGrid_->setMinimumHeight(150);
  ov->addWidget(resultGrid_, 1);
  // The note and the commands share a row: the window then fits a 1366 x 768 screen.
  auto* commands = new QHBoxLayout;
  auto* note = new QLabel(QString::fromLatin1(kPlayAnalysisNote), odds);
  note->setObjectName("NoteLabel");
  note->setStyleSheet(QStringLiteral("QLabel { background-color: rgba(255,255,255,190); padding: 2px; }"));
  auto* newCourt = new QPushButton(QStringLiteral("New Court Setup"), odds);
  newCourt->setObjectName("NewCourtSetupCommand");
  warning_ = new QLabel(QString::fromLatin1(kInvalidLineupsWarning), odds);
  warning_->setObjectName("LineupWarningLabel");
  warning_->setStyleSheet(QStringLiteral("QLabel { background-color: #ffff80; color: #c00000; font-weight: bold; }"));
  commands->addWidget(note);
  commands->addStretch(1);
  commands->addWidget(newCourt);
  commands->addWidget(warning_);
  ov->addLayout(commands);
  root->addWidget(odds, 1, 0);

  // ---- matchups ----
  auto* matchups = new QGroupBox(QStringLiteral("Defensive Matchups"), this);
  auto* mg = new QGridLayout(matchups);
  offenseMatchups_ = new QListWidget(matchups);
  offenseMatchups_->setObjectName("OffenseMatchupList");
  offenseMatchups_->setSelectionMode(QAbstractItemView::NoSelection);
  defenseMatchups_ = new QListWidget(matchups);
  defenseMatchups_->setObjectName("DefenseMatchupList");
  defenseMatchups_->viewport()->installEventFilter(this);
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  defenseMatchups_->setFont(fixed);
  offenseMatchups_->setFont(fixed);
  mg->addWidget(offenseMatchups_, 0, 0, 1, 2);
  mg->addWidget(defenseMatchups_, 0, 2, 1, 2);
  matchByPosition_ = new QPushButton(QStringLiteral("Match By Position"), matchups);
  matchByPosition_->setObjectName("MatchByPositionCommand");
  suggest_ = new QPushButton(QStringLiteral("Computer Suggest"), matchups);
  suggest_->setObjectName("ComputerSuggestMatchupsCommand");
  mg->addWidget(matchByPosition_, 1, 0, 1, 2);
  mg->addWidget(suggest_, 1, 2, 1, 2);
  mg->addWidget(new QLabel(QStringLiteral("Drag to switch defenders."), matchups), 2, 0, 1, 4);
  root->addWidget(matchups, 1, 1);

  // ---- coverage ----
  auto* coverageRow = new QWidget(this);
  auto* ch = new QHBoxLayout(coverageRow);
  ch->setContentsMargins(0, 0, 0, 0);
  defGrid_ = MakeGrid(coverageRow, "DefGrid", 5, 6);
  defGrid_->setMinimumHeight(150);
  defGrid_->setMinimumWidth(400);
  ch->addWidget(defGrid_, 4);
  const char* kinds[] = {"Inside", "Outside", "Three"};
  const char* coverageNames[] = {"InsideList", "OutsideList", "ThreeList"};
  const char* doubleNames[] = {"DoubleInList", "DoubleOutList", "DoubleThreeList"};
  auto* coverage = new QGroupBox(QStringLiteral("Global Coverage"), coverageRow);
  auto* doubles = new QGroupBox(QStringLiteral("Global Double Teams"), coverageRow);
  auto* cg = new QGridLayout(coverage);
  auto* dtg = new QGridLayout(doubles);
  for (int kind = 0; kind < 3; ++kind) {
    const std::size_t i = static_cast<std::size_t>(kind);
    coverage_[i] = MakeList(coverage, QString::fromLatin1(coverageNames[i]));
    doubles_[i] = MakeList(doubles, QString::fromLatin1(doubleNames[i]));
    doubles_[i]->setMinimumContentsLength(10);
    cg->addWidget(new QLabel(QString::fromLatin1(kinds[i]), coverage), kind, 0);
    cg->addWidget(coverage_[i], kind, 1);
    dtg->addWidget(new QLabel(QString::fromLatin1(kinds[i]), doubles), kind, 0);
    dtg->addWidget(doubles_[i], kind, 1);
  }
  ch->addWidget(coverage, 1);
  ch->addWidget(doubles, 1);
  root->addWidget(coverageRow, 2, 0);

  auto* exit = new QPushButton(QStringLiteral("Exit"), this);
  exit->setObjectName("ExitCommand");
  root->addWidget(exit, 2, 1, Qt::AlignRight | Qt::AlignBottom);
  root->setColumnStretch(0, 3);
  root->setColumnStretch(1, 2);
  root->setRowStretch(1, 1);

  // ---- handlers ----
  connect(offenseTeams_, &QComboBox::activated, this, [this](int row) { Do([&] { model_.ClickOffenseTeam(row); }); });
  connect(defenseTeams_, &QComboBox::activated, this, [this](int row) { Do([&] { model_.ClickDefenseTeam(row); }); });
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      const std::size_t s = static_cast<std::size_t>(side - 1), i = static_cast<std::size_t>(k - 1);
      connect(players_[s][i], &QComboBox::activated, this,
              [this, side, k](int entry) { Do([&] { model_.ClickPlayer(side, k, entry); }); });
      connect(tired_[s][i], &QComboBox::activated, this,
              [this, side, k](int index) { Do([&] { model_.ClickTired(side, k, index); }); });
      connect(usage_[s][i], &QComboBox::activated, this,
              [this, side, k](int index) { Do([&] { model_.ClickUsage(side, k, index); }); });
    }
  for (int k = 1; k <= 5; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    connect(locations_[i], &QComboBox::activated, this, [this, k](int index) { Do([&] { model_.ClickLocation(k, index); }); });
    connect(opens_[i], &QComboBox::activated, this, [this, k](int index) { Do([&] { model_.ClickOpen(k, index); }); });
  }
  connect(pace_, &QComboBox::activated, this, [this](int index) { Do([&] { model_.ClickPace(index); }); });
  connect(type_, &QComboBox::activated, this, [this](int index) { Do([&] { model_.ClickType(index); }); });
  connect(pressure_, &QComboBox::activated, this, [this](int index) { Do([&] { model_.ClickPressure(index); }); });
  connect(help_, &QComboBox::activated, this, [this](int index) { Do([&] { model_.ClickHelp(index); }); });
  for (int kind = 0; kind < 3; ++kind) {
    const std::size_t i = static_cast<std::size_t>(kind);
    connect(coverage_[i], &QComboBox::activated, this, [this, kind](int index) { Do([&] { model_.ClickCoverage(kind, index); }); });
    connect(doubles_[i], &QComboBox::activated, this, [this, kind](int index) { Do([&] { model_.ClickDouble(kind, index); }); });
  }
  connect(defGrid_, &QTableWidget::cellClicked, this,
          [this](int row, int column) { Do([&] { model_.ClickDefGrid(row + 2, column); }); });
  connect(playTab_, &QTabBar::tabBarClicked, this, [this](int view) {
    if (view >= 0) Do([&] { model_.ClickPlayTab(view); });
  });
  connect(newCourt, &QPushButton::clicked, this, [this] { Do([&] { model_.NewCourtSetup(); }); });
  connect(matchByPosition_, &QPushButton::clicked, this, [this] { Do([&] { model_.MatchByPosition(); }); });
  connect(suggest_, &QPushButton::clicked, this, [this] { Do([&] { model_.ComputerSuggest(); }); });
  connect(resultGrid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    // The row's player's card; the window comes back as it was when the card closes.
    Do([&] {
      const int slot = model_.PlayerCardRow(row + 1);
      if (slot != 0 && desktop_ != nullptr) OpenPlayerCard(this, session_, *desktop_, 1, slot);
      model_.Activate();
    });
  });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
}

bool PlayAnalysisWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == defenseMatchups_->viewport() && defenseMatchups_->isEnabled()) {
    if (e->type() == QEvent::MouseButtonPress) {
      const QModelIndex index = defenseMatchups_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      model_.MatchupMouseDown(index.isValid() ? index.row() + 1 : 0);
    } else if (e->type() == QEvent::MouseButtonRelease) {
      const QModelIndex index = defenseMatchups_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      const int row = index.isValid() ? index.row() + 1 : defenseMatchups_->currentRow() + 1;
      Do([&] { model_.MatchupMouseUp(row); });
    }
  }
  return QDialog::eventFilter(watched, e);
}

void PlayAnalysisWindow::Refresh() {
  ShowList(offenseTeams_, model_.TeamList(1));
  ShowList(defenseTeams_, model_.TeamList(2));
  for (int side = 1; side <= 2; ++side) {
    const std::size_t s = static_cast<std::size_t>(side - 1);
    const AnalysisLabel& label = model_.TeamLabel(side);
    teamLabels_[s]->setText(Q(label.caption));
    SetStyleSheetIfChanged(teamLabels_[s], LabelCss(label));
    for (int k = 1; k <= 5; ++k) {
      const std::size_t i = static_cast<std::size_t>(k - 1);
      ShowList(players_[s][i], model_.PlayerList(side, k));
      ShowList(tired_[s][i], model_.TiredList(side, k));
      ShowList(usage_[s][i], model_.UsageList(side, k));
    }
  }
  for (int k = 1; k <= 5; ++k) {
    ShowList(locations_[static_cast<std::size_t>(k - 1)], model_.LocationList(k));
    ShowList(opens_[static_cast<std::size_t>(k - 1)], model_.OpenList(k));
  }
  ShowList(pace_, model_.PaceList());
  ShowList(type_, model_.TypeList());
  ShowList(pressure_, model_.PressureList());
  ShowList(help_, model_.HelpList());
  for (int kind = 0; kind < 3; ++kind) {
    ShowList(coverage_[static_cast<std::size_t>(kind)], model_.CoverageList(kind));
    ShowList(doubles_[static_cast<std::size_t>(kind)], model_.DoubleList(kind));
  }
  {
    const QSignalBlocker block(playTab_);
    playTab_->setCurrentIndex(model_.View());
  }

  // The grids' fixed cells in the offense team's colours.
  const AnalysisLabel& colors = model_.GridHeaderColors();
  const QString headerCss = QStringLiteral("QHeaderView::section { background-color: %1; color: %2; font-weight: bold; }")
                                .arg(ColorName(colors.back), ColorName(colors.fore));
  SetStyleSheetIfChanged(resultGrid_->horizontalHeader(), headerCss);
  SetStyleSheetIfChanged(defGrid_->horizontalHeader(), headerCss);
  for (int c = 0; c < 7; ++c) {
    const QString heading = Q(model_.ResultCell(0, c));
    if (!resultGrid_->horizontalHeaderItem(c) || resultGrid_->horizontalHeaderItem(c)->text() != heading)
      resultGrid_->setHorizontalHeaderItem(c, new QTableWidgetItem(heading));
  }
  for (int r = 1; r <= 5; ++r)
    for (int c = 0; c < 7; ++c)
      SetCell(resultGrid_, r - 1, c, model_.ResultCell(r, c), c <= 1 ? Qt::AlignLeft : Qt::AlignRight);
  for (int c = 0; c < 6; ++c) {
    const QString heading = Q(model_.DefCell(0, c));
    if (!defGrid_->horizontalHeaderItem(c) || defGrid_->horizontalHeaderItem(c)->text() != heading)
      defGrid_->setHorizontalHeaderItem(c, new QTableWidgetItem(heading));
  }
  for (int r = 2; r <= 6; ++r)
    for (int c = 0; c < 6; ++c) SetCell(defGrid_, r - 2, c, model_.DefCell(r, c), Qt::AlignHCenter);

  warning_->setText(Q(model_.Warning()));
  warning_->setVisible(model_.WarningShown());

  const auto& offenseItems = model_.OffenseMatchupItems();
  const auto& defenseItems = model_.DefenseMatchupItems();
  if (offenseMatchups_->count() != 5)
    for (int i = offenseMatchups_->count(); i < 5; ++i) {
      offenseMatchups_->addItem(QString());
      defenseMatchups_->addItem(QString());
    }
  for (int i = 0; i < 5; ++i) {
    offenseMatchups_->item(i)->setText(Q(offenseItems[static_cast<std::size_t>(i)]));
    defenseMatchups_->item(i)->setText(Q(defenseItems[static_cast<std::size_t>(i)]));
  }
  defenseMatchups_->setEnabled(model_.DefenseMatchupListEnabled());
  suggest_->setEnabled(model_.ComputerSuggestEnabled());
  matchByPosition_->setEnabled(model_.MatchByPositionEnabled());

  // While a game session is open the window only offers Exit.
  const bool active = model_.Holding();
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->objectName() != QLatin1String("ExitCommand") && child->isEnabled() != active) child->setEnabled(active);
}

void PlayAnalysisWindow::SizeGridColumns() {
  // The odds grid: 0.08 and 0.18 of its width for the position and the name, 0.15 for each
  // figure; the coverage grid in sixths.
  const int width = resultGrid_->viewport()->width();
  const double shares[7] = {0.08, 0.18, 0.15, 0.15, 0.15, 0.15, 0.14};
  for (int c = 0; c < 7; ++c) resultGrid_->setColumnWidth(c, static_cast<int>(width * shares[c]));
  const int defWidth = defGrid_->viewport()->width();
  for (int c = 0; c < 6; ++c) defGrid_->setColumnWidth(c, defWidth / 6);
}

void PlayAnalysisWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  SizeGridColumns();
}

void PlayAnalysisWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!shown_) {
    shown_ = true;
    model_.Activate();
    Refresh();
    ReportError();
  }
  SizeGridColumns();
}

void PlayAnalysisWindow::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  if (!shown_) return;
  shown_ = false;
  model_.Hide();
}

void ShowPlayAnalysis(QWidget* parent, Session& s, Desktop* desktop) {
  auto* window = parent ? parent->findChild<PlayAnalysisWindow*>(QStringLiteral("ZoPlayAnalysis"), Qt::FindDirectChildrenOnly)
                        : nullptr;
  if (!window) window = new PlayAnalysisWindow(s, parent);
  window->SetDesktop(desktop);
  window->exec();
}

}  // namespace zo::ui
