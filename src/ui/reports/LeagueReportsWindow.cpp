#include "ui/reports/LeagueReportsWindow.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "reports/league/LeagueRankings.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Twips on a screen of 96 dots an inch.
int Pixels(int twips) { return twips * 96 / 1440; }

// The width a header section needs to show `text` whole: the words, the style's margins and,
// on the sorted section, the room the style keeps for its arrow.
int HeadingWidth(const QHeaderView* header, const QString& text, bool sorted) {
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const int arrow = sorted ? header->height() / 2 + 2 * margin : 0;
  return header->fontMetrics().horizontalAdvance(text) + 2 * margin + 2 + arrow;
}

}  // namespace

LeagueReportsWindow::LeagueReportsWindow(Session& session, Desktop& desktop,
                                         std::function<void(std::function<TextReport()>)> showReport, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), showReport_(std::move(showReport)) {
  setObjectName("ZOLEAGUEREPORTS");
  ApplyWindowTexture(this);
  setWindowTitle(Q(kLeagueReportsCaption));
  resize(Pixels(16320), Pixels(9450));

  leagueName_ = new QLabel(this);
  leagueName_->setObjectName("Label1");
  // The league name stands on the colour of the main window's command buttons.
  if (parent)
    if (auto* command = parent->findChild<QPushButton*>("MainCommand0")) {
      QPalette palette = leagueName_->palette();
      palette.setColor(QPalette::Window, command->palette().color(QPalette::Button));
      leagueName_->setPalette(palette);
      leagueName_->setAutoFillBackground(true);
    }
  QFont bold = leagueName_->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 4);
  leagueName_->setFont(bold);

  cells_ = new QStandardItemModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("Grid");
  grid_->setModel(cells_);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(Pixels(285) + 2);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->horizontalHeader()->setSectionsClickable(true);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { SortOn(0, column); });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) { SortOn(index.row() + 1, index.column()); });

  leagueCells_ = new QStandardItemModel(this);
  leagueRow_ = new QTableView(this);
  leagueRow_->setObjectName("HeaderGrid");
  leagueRow_->setModel(leagueCells_);
  leagueRow_->verticalHeader()->hide();
  leagueRow_->horizontalHeader()->hide();
  leagueRow_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  leagueRow_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  leagueRow_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  leagueRow_->setFixedHeight(Pixels(285) + 8);
  // The league row scrolls with the grid.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, leagueRow_->horizontalScrollBar(), &QScrollBar::setValue);

  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  auto* frameLayout = new QGridLayout(frame);
  reportList_ = new QComboBox(frame);
  reportList_->setObjectName("ReportList");
  teamList_ = new QComboBox(frame);
  teamList_->setObjectName("TeamList");
  reportList_->setMinimumWidth(Pixels(1995));
  teamList_->setMinimumWidth(Pixels(1995));
  auto* refresh = new QPushButton("&Refresh", frame);
  refresh->setObjectName("Command4");
  auto* reportLabel = new QLabel("Report", frame);
  reportLabel->setObjectName("Label2");
  auto* teamsLabel = new QLabel("Teams", frame);
  teamsLabel->setObjectName("Label3");
  frameLayout->addWidget(reportLabel, 0, 0);
  frameLayout->addWidget(reportList_, 0, 1);
  frameLayout->addWidget(teamsLabel, 1, 0);
  frameLayout->addWidget(teamList_, 1, 1);
  frameLayout->addWidget(refresh, 0, 2, 2, 1);

  auto* ok = new QPushButton("&Ok", this);
  auto* standings = new QPushButton("&Standings", this);
  auto* power = new QPushButton("&Power Rankings", this);
  auto* view = new QPushButton("&View/Print", this);
  auto* injuries = new QPushButton("&Injuries", this);
  ok->setObjectName("Command1");
  standings->setObjectName("Command2");
  power->setObjectName("Command3");
  view->setObjectName("Command5");
  injuries->setObjectName("Command6");
  for (QPushButton* b : {standings, power, view, injuries}) b->setMinimumSize(Pixels(1590), Pixels(510));
  ok->setMinimumSize(Pixels(1185), Pixels(510));
  auto* commands = new QGridLayout;
  commands->addWidget(standings, 0, 0);
  commands->addWidget(power, 1, 0);
  commands->addWidget(view, 0, 1);
  commands->addWidget(injuries, 1, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(frame);
  bottom->addLayout(commands);
  bottom->addStretch(1);
  // The product's title logo, a fixed picture between the commands and "&Ok".
  auto* logo = new QLabel(QStringLiteral("Zandor! PC Basketball"), this);
  logo->setObjectName("Image2");
  logo->setFixedSize(Pixels(3240), Pixels(885));
  logo->setAlignment(Qt::AlignCenter);
  QFont title = logo->font();
  title.setBold(true);
  title.setItalic(true);
  title.setPointSizeF(title.pointSizeF() * 1.4);
  logo->setFont(title);
  bottom->addWidget(logo, 0, Qt::AlignVCenter);
  bottom->addStretch(1);
  bottom->addWidget(ok, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(leagueName_);
  layout->addWidget(grid_, 1);
  layout->addWidget(leagueRow_);
  layout->addLayout(bottom);

  connect(reportList_, &QComboBox::activated, this, [this](int index) {
    s_.settings.SettingsRecord.LeagueReportKind = static_cast<std::uint8_t>(std::max(index, 0));
    WriteSettings();
    DisplayGrid();
  });
  connect(teamList_, &QComboBox::activated, this, [this](int index) {
    s_.settings.SettingsRecord.LeagueReportTeam = static_cast<std::uint8_t>(std::max(index, 0));
    model_.ChooseTeams(std::max(index, 0));
    WriteSettings();
    DisplayGrid();
  });
  connect(refresh, &QPushButton::clicked, this, [this] { DisplayGrid(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    WriteSettings();
    hide();
  });
  connect(standings, &QPushButton::clicked, this, [this] {
    WriteSettings();
    showReport_([this] { return DisplayStandings(s_, {}).report; });
  });
  connect(power, &QPushButton::clicked, this, [this] {
    WriteSettings();
    showReport_([this] { return DisplayPowerRankings(s_.league, {}).report; });
  });
  connect(view, &QPushButton::clicked, this, [this] {
    WriteSettings();
    showReport_([this] { return model_.GridCopyReport(currentRow_); });
  });
  connect(injuries, &QPushButton::clicked, this,
          [this] { showReport_([this] { return LeagueInjuriesReport(s_.league, LoadIntoFirstBlock(s_)); }); });
}

QPushButton* LeagueReportsWindow::Button(const QString& caption) const {
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

void LeagueReportsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void LeagueReportsWindow::Activate() {
  SettingsRecord& settings = s_.settings.SettingsRecord;
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  leagueName_->setText(Q(RTrim(s_.league.RulesRecord.LeagueName)));
  LeagueReportsModel::CorrectChoices(settings, s_.league.RulesRecord);
  reportList_->clear();
  for (const std::string& choice : LeagueReportsModel::ReportChoices()) reportList_->addItem(Q(choice));
  reportList_->setCurrentIndex(settings.LeagueReportKind);
  teamList_->clear();
  for (const std::string& choice : LeagueReportsModel::TeamChoices(s_.league.RulesRecord)) teamList_->addItem(Q(choice));
  teamList_->setCurrentIndex(settings.LeagueReportTeam);
  model_.ChooseTeams(settings.LeagueReportTeam);
  WriteSettings();
  DisplayGrid();
}

void LeagueReportsWindow::WriteSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The report choices could not be saved.\n\n") + QString::fromUtf8(e.what()),
                  Q(kLeagueReportsCaption), Desktop::Icon::Critical);
  }
}

void LeagueReportsWindow::DisplayGrid() {
  model_.Fill(s_.league.TeamTable, s_.league.RulesRecord, s_.settings.SettingsRecord.LeagueReportKind);
  currentRow_ = 1;
  const QHeaderView* header = grid_->horizontalHeader();
  ShowGrid(header->isSortIndicatorShown() ? header->sortIndicatorSection() : -1);
}

void LeagueReportsWindow::ShowGrid(int sortedColumn) {
  const LeagueGrid& grid = model_.Grid();
  const int rows = grid.TeamRows();
  cells_->clear();
  cells_->setColumnCount(kLeagueGridColumns);
  cells_->setRowCount(rows);
  for (int c = 0; c < kLeagueGridColumns; ++c) {
    const auto cc = static_cast<std::size_t>(c);
    // The figures' headings stand right-aligned over them by the header's alignment: the blanks
    // that led them in a plain grid would only push the words out of a narrow column.
    auto* heading = new QStandardItem(Q(c == 0 ? grid.cells[0][cc] : Trim(grid.cells[0][cc])));
    if (c > 0) heading->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cells_->setHorizontalHeaderItem(c, heading);
    for (int r = 1; r <= rows; ++r) {
      auto* item = new QStandardItem(Q(grid.cells[static_cast<std::size_t>(r)][cc]));
      item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      cells_->setItem(r - 1, c, item);
    }
  }
  leagueCells_->clear();
  leagueCells_->setColumnCount(kLeagueGridColumns);
  leagueCells_->setRowCount(1);
  for (int c = 0; c < kLeagueGridColumns; ++c) {
    auto* item = new QStandardItem(Q(grid.leagueRow[static_cast<std::size_t>(c)]));
    item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    leagueCells_->setItem(0, c, item);
    // A shown column is at least as wide as its heading (and the sorted one's arrow), so
    // "Pts/100" is not cut.
    int width = Pixels(grid.widths[static_cast<std::size_t>(c)]);
    if (width > 0)
      width = std::max(width, HeadingWidth(grid_->horizontalHeader(), cells_->horizontalHeaderItem(c)->text(), c == sortedColumn));
    grid_->setColumnHidden(c, width == 0);
    leagueRow_->setColumnHidden(c, width == 0);
    grid_->setColumnWidth(c, width);
    leagueRow_->setColumnWidth(c, width);
  }
  // A long city or a season's totals ("3441.2") widen their column rather than show "344...".
  WidenColumnsToTheirTexts({grid_, leagueRow_});
}

void LeagueReportsWindow::SortOn(int row, int column) {
  currentRow_ = std::max(row, 1);
  if (!model_.Click(row, column)) return;
  currentRow_ = 1;
  ShowGrid(column);
  grid_->horizontalHeader()->setSortIndicator(column, model_.LastSortOrder() == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
  grid_->horizontalHeader()->setSortIndicatorShown(true);
}

}  // namespace zo::ui
