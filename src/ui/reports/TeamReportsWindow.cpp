#include "ui/reports/TeamReportsWindow.h"

#include <optional>

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/TeamColor.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QTableView* MakeGrid(QWidget* parent, const char* name, QStandardItemModel* cells) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(cells);
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(20);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->horizontalHeader()->setSectionsClickable(true);
  view->horizontalHeader()->setHighlightSections(false);
  return view;
}

QLabel* MakeLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

TeamReportsWindow::TeamReportsWindow(Session& session, Desktop& desktop,
                                     std::function<void(std::function<TextReport()>)> showReport, QWidget* parent)
    : QDialog(parent),
      s_(session),
      desktop_(desktop),
      showReport_(std::move(showReport)),
      model_(session, [](const std::string& name) { return QFontDatabase::hasFamily(Q(name)); }) {
  setObjectName("ZOTEAMREPORTS");
  ApplyWindowTexture(this);
  setWindowTitle(Q(kTeamReportsCaption));
  resize(SizeOnScreen(*this, QSize(1280, 800)));

  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  teamList_->setMinimumWidth(170);
  teamList_->setMaximumWidth(200);

  teamLabel_ = MakeLabel(this, "TeamLabel");
  QFont big = teamLabel_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 6);
  teamLabel_->setFont(big);
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setMinimumHeight(36);

  picture1_ = new QFrame(this);
  picture1_->setObjectName("Picture1");
  picture1_->setAutoFillBackground(true);
  picture1_->setFixedHeight(92);
  logo_ = MakeLabel(picture1_, "LogoImage");
  logo_->setFixedSize(110, 80);
  logo_->setAlignment(Qt::AlignCenter);
  coach_ = MakeLabel(picture1_, "CoachImage");
  coach_->setFixedSize(60, 80);
  coach_->setAlignment(Qt::AlignCenter);
  coach_->hide();
  abbrev_ = MakeLabel(picture1_, "AbbrevLabel");
  QFont abbrevFont = abbrev_->font();
  abbrevFont.setBold(true);
  abbrevFont.setPointSize(abbrevFont.pointSize() + 8);
  abbrev_->setFont(abbrevFont);
  abbrev_->setAlignment(Qt::AlignCenter);
  abbrev_->setMinimumWidth(90);
  abbrev_->setAutoFillBackground(true);
  record_ = MakeLabel(picture1_, "RecordLabel");
  coachName_ = MakeLabel(picture1_, "CoachLabel");
  for (QLabel* l : {record_, coachName_}) {
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
  }
  auto* names = new QVBoxLayout;
  names->addWidget(record_);
  names->addWidget(coachName_);
  auto* header = new QHBoxLayout(picture1_);
  header->setContentsMargins(6, 4, 6, 4);
  header->addWidget(logo_);
  header->addWidget(coach_);
  header->addWidget(abbrev_);
  header->addSpacing(12);
  header->addLayout(names, 1);

  seasonMode_ = MakeLabel(this, "SeasonModeLabel");
  seasonMode_->setAlignment(Qt::AlignCenter);
  seasonMode_->setAutoFillBackground(true);
  seasonMode_->setMinimumWidth(140);

  pages_ = new QTabBar(this);
  pages_->setObjectName("SSTab1");
  for (const char* caption : kTeamReportTabs) pages_->addTab(QString::fromLatin1(caption));
  pages_->setExpanding(false);

  cells_ = new QStandardItemModel(this);
  grid_ = MakeGrid(this, "Grid", cells_);
  grid_->setMinimumHeight(260);

  teamTab_ = new QTabWidget(this);
  teamTab_->setObjectName("TeamTab");
  rosterCells_ = new QStandardItemModel(this);
  rosterGrid_ = MakeGrid(teamTab_, "RosterGrid", rosterCells_);
  teamTab_->addTab(rosterGrid_, "Roster");
  QFont totalsFont("Courier New");
  totalsFont.setStyleHint(QFont::TypeWriter);
  totalsFont.setBold(true);
  totalsFont.setPointSizeF(9.75);
  const std::array<std::pair<const char*, const char*>, 3> small{
      {{"TeamGrid", "Team"}, {"HighGrid", "Highs"}, {"LowGrid", "Lows"}}};
  for (std::size_t k = 0; k < small.size(); ++k) {
    smallCells_[k] = new QStandardItemModel(this);
    smallGrids_[k] = MakeGrid(teamTab_, small[k].first, smallCells_[k]);
    smallGrids_[k]->setFont(totalsFont);
    smallGrids_[k]->horizontalHeader()->setFont(totalsFont);
    teamTab_->addTab(smallGrids_[k], small[k].second);
  }
  teamTab_->setMinimumWidth(290);
  teamTab_->setMaximumWidth(340);

  auto* statistics = new QGroupBox("Statistics", this);
  statistics->setObjectName("Frame2");
  real_ = new QRadioButton("Real", statistics);
  real_->setObjectName("RealOption");
  replay_ = new QRadioButton("Replay", statistics);
  replay_->setObjectName("ComputerOption");
  real_->setChecked(true);
  auto* statisticsLayout = new QHBoxLayout(statistics);
  statisticsLayout->addWidget(real_);
  statisticsLayout->addWidget(replay_);

  auto* build = new QGroupBox("Build Report", this);
  build->setObjectName("Frame1");
  allTeams_ = new QRadioButton("All Teams", build);
  allTeams_->setObjectName("AllTeamsOption");
  oneTeam_ = new QRadioButton("One Team", build);
  oneTeam_->setObjectName("OneTeamOption");
  oneTeam_->setChecked(true);
  auto* viewPrint = new QPushButton("View/Print", build);
  viewPrint->setObjectName("Command2");
  auto* buildLayout = new QGridLayout(build);
  buildLayout->addWidget(allTeams_, 0, 0);
  buildLayout->addWidget(oneTeam_, 1, 0);
  buildLayout->addWidget(viewPrint, 0, 1, 2, 1);

  headerLabel_ = MakeLabel(this, "HeaderLabel");
  headerLabel_->setAutoFillBackground(true);
  QFont courier("Courier New");
  courier.setStyleHint(QFont::TypeWriter);
  courier.setPointSize(9);
  headerLabel_->setFont(courier);
  boxList_ = new QListWidget(this);
  boxList_->setObjectName("BoxList");
  boxList_->setFont(courier);
  boxList_->setToolTip("Double Click game to view box.");
  auto* viewScores = new QPushButton("View/Print Scores", this);
  viewScores->setObjectName("ViewPrintGameScoreCommand");
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  ok->setMinimumWidth(90);

  auto* top = new QHBoxLayout;
  top->addWidget(picture1_, 1);
  top->addWidget(seasonMode_);
  auto* middle = new QHBoxLayout;
  auto* gridColumn = new QVBoxLayout;
  gridColumn->setSpacing(0);
  gridColumn->addWidget(pages_);
  gridColumn->addWidget(grid_, 1);
  middle->addLayout(gridColumn, 1);
  middle->addWidget(teamTab_);
  auto* commands = new QVBoxLayout;
  commands->addWidget(statistics);
  commands->addWidget(build);
  commands->addStretch(1);
  commands->addWidget(viewScores);
  commands->addWidget(ok);
  auto* bottom = new QHBoxLayout;
  auto* games = new QVBoxLayout;
  games->setSpacing(0);
  games->addWidget(headerLabel_);
  games->addWidget(boxList_, 1);
  bottom->addLayout(games, 1);
  bottom->addLayout(commands);
  auto* right = new QVBoxLayout;
  right->addWidget(teamLabel_);
  right->addLayout(top);
  right->addLayout(middle, 3);
  right->addLayout(bottom, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(teamList_);
  layout->addLayout(right, 1);

  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int row) { ClickTeam(row); });
  connect(real_, &QRadioButton::clicked, this, [this] {
    model_.ClickStatistics(false);
    ShowModel();
  });
  connect(replay_, &QRadioButton::clicked, this, [this] {
    model_.ClickStatistics(true);
    ShowModel();
  });
  connect(pages_, &QTabBar::currentChanged, this, [this](int tab) {
    model_.ClickTab(tab);
    ShowModel();
  });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { ClickGrid(1, column); });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& at) { ClickGrid(at.row() + 1, at.column()); });
  connect(rosterGrid_, &QTableView::clicked, this, [this](const QModelIndex& at) { ClickRoster(at.row() + 1); });
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(viewPrint, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(boxList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int line = boxList_->row(item);
    const std::optional<TextReport> box = model_.ClickBox(line);
    if (!box) return;
    showReport_([&box] { return *box; });
    boxList_->setCurrentRow(line);
  });
  connect(viewScores, &QPushButton::clicked, this, [this] {
    showReport_([this] { return model_.ScoresReport(); });
    if (boxList_->count() > 0) boxList_->setCurrentRow(0);
  });

  // The first showing: the Stats page, the real line.
  QSignalBlocker blockPages(pages_);
  pages_->setCurrentIndex(1);
}

QLabel* TeamReportsWindow::Label(const QString& name) const { return findChild<QLabel*>(name); }

QPushButton* TeamReportsWindow::Button(const QString& caption) const {
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

void TeamReportsWindow::Open() {
  model_.SetShown(false);
  exec();
}

void TeamReportsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void TeamReportsWindow::Activate() {
  const bool refill = !model_.Shown();
  model_.SetRosterListWidth(std::max(rosterGrid_->viewport()->width(), 200) * 15);
  try {
    model_.Activate();
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The league's teams could not be read.\n\n") + QString::fromUtf8(e.what()),
                  Q(kTeamReportsCaption), Desktop::Icon::Critical);
  }
  if (!refill) return;
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  const bool playoffs = s_.league.RulesRecord.PlayoffMode == 1;
  seasonMode_->setText(Q(model_.SeasonModeText()));
  // Playoffs on red; the regular season on the colour of the main window's league label.
  QPalette palette = QApplication::palette();
  if (const QLabel* current = parentWidget() ? parentWidget()->findChild<QLabel*>("CurrentLabel") : nullptr)
    palette = current->palette();
  if (playoffs) {
    palette.setColor(QPalette::Window, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::white);
  }
  seasonMode_->setStyleSheet(QStringLiteral("font-weight: bold;"));
  seasonMode_->setPalette(palette);
  {
    QSignalBlocker block(teamList_);
    teamList_->clear();
    for (const std::string& entry : model_.TeamEntries()) teamList_->addItem(Q(entry));
    teamList_->setCurrentRow(model_.SelectedTeamIndex());
  }
  ShowModel();
  // The game chosen last is chosen again while the list still reaches it.
  const int savedBox = model_.SavedBoxIndex();
  if (savedBox > 0 && savedBox < boxList_->count()) boxList_->setCurrentRow(savedBox);
}

void TeamReportsWindow::ClickTeam(int row) {
  if (row < 0) return;
  try {
    model_.ClickTeam(row);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The team could not be loaded.\n\n") + QString::fromUtf8(e.what()),
                  Q(kTeamReportsCaption), Desktop::Icon::Critical);
  }
  ShowModel();
}

void TeamReportsWindow::ClickGrid(int row, int column) {
  if (model_.ClickGrid(row, column)) ShowGrid(grid_, cells_, model_.Grid(), 2);
}

void TeamReportsWindow::ClickRoster(int row) {
  const int slot = model_.ClickRosterList(row);
  if (slot > 0 && cardOpener_) cardOpener_(slot);
}

bool TeamReportsWindow::WriteSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
    return true;
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The report choices could not be saved.\n\n") + QString::fromUtf8(e.what()),
                  Q(kTeamReportsCaption), Desktop::Icon::Critical);
    return false;
  }
}

void TeamReportsWindow::ViewPrint() {
  WriteSettings();
  if (!allTeams_->isChecked()) {
    showReport_([this] { return model_.OneTeamReport(); });
    return;
  }
  std::optional<TextReport> report;
  {
    QProgressDialog progress(QStringLiteral("Building the report of every team..."), QStringLiteral("Cancel"), 0,
                             static_cast<int>(model_.TeamNumbers().size()), this);
    progress.setWindowTitle(Q(kTeamReportsCaption));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    for (QWidget* w : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(rosterGrid_), static_cast<QWidget*>(boxList_)})
      w->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      report = model_.AllTeamsReport([&](int done, int) {
        progress.setValue(done);
        QApplication::processEvents();
        return !progress.wasCanceled();
      });
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      desktop_.Tell(this, QStringLiteral("The report could not be made.\n\n") + QString::fromUtf8(e.what()),
                    Q(kTeamReportsCaption), Desktop::Icon::Critical);
    }
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    for (QWidget* w : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(rosterGrid_), static_cast<QWidget*>(boxList_)})
      w->setEnabled(true);
  }
  ShowModel();
  if (report) showReport_([&report] { return *report; });
}

void TeamReportsWindow::Ok() {
  s_.app.SkipNewsPaint = 0;
  model_.SetShown(false);
  WriteSettings();
  hide();
}

int TeamReportsWindow::Pixels(int twips) const {
  // Twips at 96 dots an inch for a font whose digits are 6 pixels wide, scaled by the digits
  // of the font in use, so that the widest numbers of a column still fit.
  const int digit = std::max(fontMetrics().horizontalAdvance(QLatin1Char('0')), 6);
  return twips == 0 ? 0 : twips * digit / 90 + 6;
}

void TeamReportsWindow::ShowGrid(QTableView* view, QStandardItemModel* cells, const ReportGrid& grid,
                                 int firstRightColumn) {
  const int cols = grid.Cols();
  cells->clear();
  cells->setColumnCount(cols);
  cells->setRowCount(std::max(grid.Rows() - 1, 0));
  for (int c = 0; c < cols; ++c) {
    auto* head = new QStandardItem(Q(grid.Text(0, c)));
    head->setTextAlignment(c >= firstRightColumn ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    cells->setHorizontalHeaderItem(c, head);
    for (int r = 1; r < grid.Rows(); ++r) {
      auto* item = new QStandardItem(Q(grid.Text(r, c)));
      item->setTextAlignment(c >= firstRightColumn ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
      cells->setItem(r - 1, c, item);
    }
  }
  for (int c = 0; c < cols; ++c) {
    const int width = grid.Width(c);
    view->setColumnHidden(c, width == 0);
    if (width > 0) view->setColumnWidth(c, Pixels(width));
  }
  // A long city heading the first column ("Detroit Rouge Valley") widens it.
  WidenColumnsToTheirTexts({view});
}

void TeamReportsWindow::ShowModel() {
  {
    QSignalBlocker blockReal(real_), blockReplay(replay_), blockPages(pages_);
    (model_.RealTicked() ? real_ : replay_)->setChecked(true);
    pages_->setCurrentIndex(std::max(model_.Tab(), 0));
  }
  if (model_.CurrentTeam() == 0) return;
  const TeamHeader& h = model_.Header();
  const QString fore = CssColor(h.foreColor), back = CssColor(h.backColor);
  teamLabel_->setText(Q(h.caption));
  QFont teamFont = teamLabel_->font();
  if (!h.fontName.empty()) teamFont.setFamily(Q(h.fontName));
  teamLabel_->setFont(teamFont);
  teamLabel_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; }").arg(fore, back));
  headerLabel_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; }").arg(fore, back));
  picture1_->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: %2; } QLabel { color: %1; }").arg(fore, back));
  abbrev_->setStyleSheet(QStringLiteral("QLabel { color: %2; background: %1; }").arg(fore, back));
  abbrev_->setText(Q(h.abbreviation));
  record_->setText(Q(h.recordText));
  coachName_->setText(Q(h.coachText));
  QPixmap logo;
  if (!h.logoPath.empty() && logo.load(Q(h.logoPath)))
    logo_->setPixmap(logo.scaled(logo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    logo_->clear();
  coach_->setVisible(!h.coachPhotoPath.empty());
  QPixmap photo;
  if (!h.coachPhotoPath.empty() && photo.load(Q(h.coachPhotoPath)))
    coach_->setPixmap(photo.scaled(coach_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    coach_->clear();
  const QString fixed = QStringLiteral("QHeaderView::section { color: %1; background: %2; border: 1px solid gray; }")
                            .arg(fore, back);
  grid_->horizontalHeader()->setStyleSheet(fixed);
  rosterGrid_->horizontalHeader()->setStyleSheet(fixed);
  // The part of the roster list that no row covers shows the team's colour.
  rosterGrid_->setStyleSheet(QStringLiteral("QTableView { background: %1; } QTableView::item { background: white; "
                                            "color: black; } QTableView::item:selected { background: palette(highlight); "
                                            "color: palette(highlighted-text); }")
                                 .arg(back));

  model_.SetRosterListWidth(std::max(rosterGrid_->viewport()->width(), 200) * 15);
  const TeamGameList& games = model_.GameList();
  headerLabel_->setText(Q(games.header));
  boxList_->clear();
  for (const std::string& line : games.lines) boxList_->addItem(Q(line));
  ShowGrid(grid_, cells_, model_.Grid(), 2);
  ShowGrid(rosterGrid_, rosterCells_, model_.RosterList(), 2);
  const std::array<const ReportGrid*, 3> small{&model_.TeamGrid(), &model_.HighGrid(), &model_.LowGrid()};
  for (std::size_t k = 0; k < small.size(); ++k) {
    ShowGrid(smallGrids_[k], smallCells_[k], *small[k], 0);
    smallGrids_[k]->horizontalHeader()->setStyleSheet(fixed);
    for (int c = 0; c < small[k]->Cols(); ++c) smallGrids_[k]->setColumnWidth(c, small[k]->Width(c) / 15);
  }
  // The roster list's widths are shares of its own width.
  const ReportGrid& list = model_.RosterList();
  for (int c = 0; c < list.Cols(); ++c)
    if (list.Width(c) > 0) rosterGrid_->setColumnWidth(c, list.Width(c) / 15);
}

}  // namespace zo::ui
