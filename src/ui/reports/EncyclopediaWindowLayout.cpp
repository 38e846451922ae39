// The encyclopedia window's panels and menus as they are built: the lists, the tabs and their
// grids, the filter frame and the buttons, each wired to the window's commands.
#include "ui/reports/EncyclopediaWindow.h"


#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "data/League.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "data/SettingsRecord.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "ui/reports/CsvExportDialog.h"
#include "ui/reports/EncyclopediaAddWindow.h"
#include "ui/reports/EncyclopediaEditors.h"
#include "ui/app/ScreenRoom.h"

namespace zo::ui {

namespace {

constexpr const char* kTabs[] = {"Player-Stats", "Team-Stats", "Player-Records", "Team-Records"};
constexpr const char* kMinimumNames[] = {"GText", "Mintext", "PTStext", "AveText", "REBtext",
                                         "ASTText", "TOText", "STText", "BKtext"};
constexpr const char* kMinimumLabels[] = {"G", "Min", "Pts", "Avg", "Reb", "Ast", "To", "St", "Bk"};

QTableWidget* MakeGrid(const char* name, QWidget* parent) {
  auto* g = new QTableWidget(parent);
  g->setObjectName(name);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(18);
  g->horizontalHeader()->setHighlightSections(false);
  g->setWordWrap(false);
  return g;
}

}  // namespace

void EncyclopediaWindow::Build() {
  auto label = [](const char* text, QWidget* parent, const char* name = nullptr) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    if (name) l->setObjectName(name);
    return l;
  };
  auto combo = [](const char* name, QWidget* parent, std::initializer_list<const char*> items = {}) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMaxVisibleItems(30);
    for (const char* item : items) c->addItem(QString::fromLatin1(item));
    return c;
  };
  auto edit = [](const char* name, QWidget* parent, int chars) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 14);
    return e;
  };
  auto button = [](const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };

  auto* outer = new QVBoxLayout(this);
  menuBar_ = new QMenuBar(this);
  outer->setMenuBar(menuBar_);
  QMenu* tools = menuBar_->addMenu(QStringLiteral("Tools"));
  tools->setObjectName("ToolsMenu");
  connect(tools->addAction(QStringLiteral("Add Data To Encyclopedia")), &QAction::triggered, this,
          [this] { AddDataToEncyclopedia(); });
  connect(tools->addAction(QStringLiteral("Delete Found Records")), &QAction::triggered, this,
          [this] { DeleteFoundRecords(); });
  connect(tools->addAction(QStringLiteral("Erase Encyclopedia")), &QAction::triggered, this,
          [this] { EraseEncyclopedia(); });
  connect(tools->addAction(QStringLiteral("Clean Encyclopedia")), &QAction::triggered, this,
          [this] { CleanEncyclopedia(); });
  QMenu* editMenu = menuBar_->addMenu(QStringLiteral("Edit"));
  editMenu->setObjectName("EditMenu");
  connect(editMenu->addAction(QStringLiteral("Encyclopedia Team Abbreviations")), &QAction::triggered, this,
          [this] { EditTeamAbbreviations(); });
  connect(editMenu->addAction(QStringLiteral("Encyclopedia Names")), &QAction::triggered, this,
          [this] { EditNames(); });
  connect(editMenu->addAction(QStringLiteral("Encyclopedia Player Names")), &QAction::triggered, this,
          [this] { EditPlayerNames(); });

  // The encyclopedia, its seasons and the record-book limit.
  auto* top = new QHBoxLayout;
  top->addWidget(label("Encyclopedia", this));
  encyclopediaList_ = combo("EncyclopediaList", this);
  encyclopediaList_->setMinimumContentsLength(20);
  top->addWidget(encyclopediaList_);
  top->addSpacing(16);
  top->addWidget(label("Seasons In Encyclopedia", this));
  seasonsList_ = combo("SeasonsIncludedList", this);
  seasonsList_->setMinimumContentsLength(22);
  top->addWidget(seasonsList_);
  top->addSpacing(16);
  top->addWidget(label("Records Max", this));
  maxRecordList_ = combo("MaxRecordList", this);
  top->addWidget(maxRecordList_);
  top->addStretch(1);
  recordsFound_ = label("Records Found", this, "RecordsFoundLabel");
  recordsFound_->setMinimumWidth(260);
  top->addWidget(recordsFound_);
  outer->addLayout(top);

  // The tabs, each page holding the grids of its kind.
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("EncTab");
  for (std::size_t k = 0; k < pages_.size(); ++k) {
    pages_[k] = new QWidget(tabs_);
    auto* pageLayout = new QVBoxLayout(pages_[k]);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    tabs_->addTab(pages_[k], QString::fromLatin1(kTabs[k]));
  }
  listArea_ = new QWidget(pages_[0]);
  auto* listLayout = new QVBoxLayout(listArea_);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->setSpacing(0);
  grid_ = MakeGrid("Grid", listArea_);
  grid_->setColumnCount(1);
  grid_->setRowCount(0);
  grid_->setHorizontalHeaderLabels({QString()});
  grid_->setSortingEnabled(false);
  headerGrid_ = MakeGrid("HeaderGrid", listArea_);
  headerGrid_->horizontalHeader()->hide();
  headerGrid_->setRowCount(1);
  headerGrid_->setFixedHeight(22);
  headerGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  headerGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listLayout->addWidget(grid_);
  listLayout->addWidget(headerGrid_);
  listLayout->addStretch(1);
  recordArea_ = new QWidget(pages_[2]);
  auto* recordLayout = new QHBoxLayout(recordArea_);
  recordLayout->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < 3; ++k) {
    QTableWidget* g = MakeGrid(QString("RecordGrid%1").arg(k).toLatin1().constData(), recordArea_);
    g->setColumnCount(5);
    g->setRowCount(0);
    g->horizontalHeader()->setStretchLastSection(true);
    recordGrids_[static_cast<std::size_t>(k)] = g;
    recordLayout->addWidget(g);
  }
  // The totals line scrolls with the list.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, headerGrid_->horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { PressHeading(c); });
  if (hooks_.headingColor.isValid()) {
    const QString color = hooks_.headingColor.name();
    grid_->horizontalHeader()->setStyleSheet("QHeaderView::section { background: " + color + "; }");
    headerGrid_->setStyleSheet("QTableWidget { background: " + color + "; }");
    for (QTableWidget* g : recordGrids_)
      g->horizontalHeader()->setStyleSheet("QHeaderView::section { background: " + color + "; color: black; }");
  }
  outer->addWidget(tabs_, 1);

  // The filter frame, the report choices and the buttons.
  auto* bottom = new QHBoxLayout;
  auto* filter = new QGroupBox(QStringLiteral("Filter"), this);
  filter->setObjectName("FilterFrame");
  auto* fl = new QGridLayout(filter);
  label2_ = label("First Name", filter, "Label2");
  firstText_ = edit("FirstText", filter, 14);
  label4_ = label("Last Name", filter, "Label4");
  lastText_ = edit("LastText", filter, 14);
  fl->addWidget(label2_, 0, 0);
  fl->addWidget(firstText_, 0, 1);
  fl->addWidget(label4_, 1, 0);
  fl->addWidget(lastText_, 1, 1);
  fl->addWidget(label("Year", filter), 0, 2);
  startYearText_ = edit("StartYearText", filter, 14);
  fl->addWidget(startYearText_, 0, 3);
  fl->addWidget(label("to", filter), 1, 2, Qt::AlignRight);
  lastYearText_ = edit("LastYearText", filter, 14);
  fl->addWidget(lastYearText_, 1, 3);
  fl->addWidget(label("Team Abbrev", filter), 0, 4, 1, 4);
  for (int k = 0; k < 4; ++k) {
    abbrevText_[static_cast<std::size_t>(k)] = edit(QString("AbbrevText%1").arg(k + 1).toLatin1().constData(), filter, 4);
    fl->addWidget(abbrevText_[static_cast<std::size_t>(k)], 1, 4 + k);
  }
  fl->addWidget(label("Positions", filter), 0, 8);
  positionList_ = combo("PositionList", filter);
  fl->addWidget(positionList_, 1, 8);
  auto* types = new QGroupBox(QStringLiteral("Player Type"), filter);
  types->setObjectName("PlayerTypeFrame");
  auto* tl = new QVBoxLayout(types);
  const char* typeCaptions[] = {"Pro", "College", "Draft"};
  for (int k = 0; k < 3; ++k) {
    auto* c = new QCheckBox(QString::fromLatin1(typeCaptions[k]), types);
    c->setObjectName(QString("PlayerTypeCheck%1").arg(k));
    c->setChecked(k < 2);
    playerTypeCheck_[static_cast<std::size_t>(k)] = c;
    tl->addWidget(c);
  }
  fl->addWidget(types, 0, 9, 3, 1);
  auto* minimums = new QGroupBox(QStringLiteral("Minimums"), filter);
  minimums->setObjectName("MinimumsFrame");
  auto* ml = new QGridLayout(minimums);
  for (int k = 0; k < 9; ++k) {
    ml->addWidget(label(kMinimumLabels[k], minimums), 0, k, Qt::AlignHCenter);
    minimums_[static_cast<std::size_t>(k)] = edit(kMinimumNames[k], minimums, 4);
    ml->addWidget(minimums_[static_cast<std::size_t>(k)], 1, k);
  }
  fl->addWidget(minimums, 2, 0, 1, 8);
  QPushButton* clear = button("Command4", "Clear Filter", filter);
  fl->addWidget(clear, 2, 8);
  connect(clear, &QPushButton::clicked, this, [this] { ClearFilter(); });
  bottom->addWidget(filter, 1);

  auto* report = new QGroupBox(QStringLiteral("Report"), this);
  report->setObjectName("ReportFrame");
  auto* rl = new QGridLayout(report);
  rl->addWidget(label("Player", report), 0, 0);
  playerZList_ = combo("PlayerZList", report, {"Real Stats", "Replay Stats", "Playoff Stats", "Ratings"});
  rl->addWidget(playerZList_, 0, 1);
  singleCareerList_ = combo("PlayerSingleCareerList", report, {"Single Season Stats", "Career Stats"});
  rl->addWidget(singleCareerList_, 1, 1);
  rl->addWidget(label("Team Stats", report), 2, 0);
  teamReportList_ = combo("TeamReportList", report, {"General", "Team Stats", "Opponent Stats"});
  rl->addWidget(teamReportList_, 2, 1);
  teamStatsTypeList_ = combo("TeamStatsTypeList", report, {"Game Averages", "Totals"});
  rl->addWidget(teamStatsTypeList_, 3, 1);
  bottom->addWidget(report);

  auto* buttons = new QVBoxLayout;
  QPushButton* refresh = button("Command2", "&Refresh", this);
  QPushButton* view = button("Command3", "View/Print", this);
  QPushButton* csv = button("CsvCommand", "CSV", this);
  QPushButton* exit = button("Command1", "E&xit", this);
  for (QPushButton* b : {refresh, view, csv, exit}) buttons->addWidget(b);
  buttons->addStretch(1);
  bottom->addLayout(buttons);
  outer->addLayout(bottom);

  connect(refresh, &QPushButton::clicked, this, [this] { PressRefresh(); });
  connect(exit, &QPushButton::clicked, this, [this] { ExitWindow(); });
  connect(view, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(csv, &QPushButton::clicked, this, [this] { ExportCsv(); });
  connect(encyclopediaList_, &QComboBox::activated, this, [this](int k) {
    if (!filling_) ChooseEncyclopedia(k + 1);
  });
  connect(seasonsList_, &QComboBox::activated, this, [this](int k) {
    if (!filling_) ChooseSeason(k);
  });
  connect(maxRecordList_, &QComboBox::activated, this, [this](int k) {
    if (!filling_) ChooseMaxRecords(k);
  });
  connect(playerZList_, &QComboBox::activated, this, [this](int k) {
    if (!filling_) ChoosePlayerList(k);
  });
  for (QComboBox* list : {teamReportList_, teamStatsTypeList_})
    connect(list, &QComboBox::activated, this, [this] {
      if (!filling_) DisplayData();
    });
  connect(tabs_, &QTabWidget::tabBarClicked, this, [this](int tab) {
    if (tab >= 0) ChooseTab(tab);
  });
  resize(SizeOnScreen(*this, QSize(1500, 900)));
}

}  // namespace zo::ui
