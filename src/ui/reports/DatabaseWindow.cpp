/*
 * Shows the league's players in a modal dialog: the controls are read into one set of filters, the
 * shared table is rebuilt from it, and the grid reads the cells back through a thin model.
 * Construction only lays out widgets and fills the fixed lists; Activate loads what depends on
 * settings and league, so it has to run before the dialog is shown. The filter inputs meet in
 * RefreshReport, which does nothing while filling_ is set. Some choices live in the session's
 * settings record, others only in their controls. A heading press takes a shorter path that
 * reorders the rows without a rebuild.
 */
#include "ui/reports/DatabaseWindow.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <filesystem>
#include <span>

#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "reports/ReportOutput.h"
#include "session/Session.h"
#include "teams/PlayerCardModel.h"
#include "ui/app/Desktop.h"
#include "ui/app/ScreenRoom.h"
#include "ui/reports/CsvExportDialog.h"
#include "ui/reports/ReportLayoutWindow.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kCaption = "Zandor! PC Basketball Database ";
// The table gives its column widths in twips, so a width of 600 is 40 pixels before any scaling.
constexpr int kTwipsPerPixel = 15;
constexpr int kRowPixels = 18;
// The list position is the filter value itself: 0 lets all positions through, 1 is Point Guard, 5
// is Center. Reordering the entries would change what Filters() hands on.
constexpr const char* kPositions[] = {"All Positions", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                      "Center"};
// The minimum boxes in DatabaseMinimumBox order: their names and labels.
constexpr const char* kMinimumNames[] = {"MinimumGamesText", "MinimumMinutesText", "MinPerGameText", "PtsPerGameText",
                                         "RebPerGameText",   "AstPerGameText",     "STPerGameText",  "BkPerGameText"};
// Index k means the same box here, in kMinimumNames, in minimums_ and in the cast to
// DatabaseMinimumBox, so the four have to change together.
constexpr const char* kMinimumLabels[] = {"Games", "Tot Min", "Min", "Pts", "Reb", "Ast", "ST", "BK"};

// A number as the boxes show it: without blanks ("2.5", "0").
QString BoxNumber(double v) { return Q(Trim(Str(v))); }

}  // namespace

// The list as the view sees it: row r of the view is row r + 1 of the table (row 0 is the
// heading strip, the view's header). A cell is worked out when the view first asks for it.
class DatabaseTableModel : public QAbstractTableModel {
 public:
  // The table is held by reference and belongs to the window, so the model must be gone before the
  // window's members are destroyed.
  DatabaseTableModel(DatabaseTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}
  // A flat table: a valid parent index has no children. RowCount() is used as the number of listed
  // rows without the heading, which is why data() can add 1 to each row.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : table_.RowCount(); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : table_.ColumnCount(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return Q(table_.Cell(index.row() + 1, index.column()));
    if (role == Qt::TextAlignmentRole) {
      // Text columns align left and the others right, so that the digits of figures line up under
      // each other.
      const DatabaseColumnKind kind = table_.columns()[static_cast<std::size_t>(index.column())].kind;
      const bool text = kind == DatabaseColumnKind::Name || kind == DatabaseColumnKind::Team ||
                        kind == DatabaseColumnKind::Positions || kind == DatabaseColumnKind::College;
      return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
  }
  // Only the text is answered here. The other roles come back empty, so the headings take the
  // default alignment that Build gives the header.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return Q(table_.Cell(0, section));
  }
  // For changes that may alter the number of rows or columns. The change runs between the two
  // calls so that the view holds no index into the old rows; the current cell is lost with the
  // reset.
  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }
  // For the same rows in another order. No persistent index is remapped, so the current cell stays
  // at its row number and does not follow the player who stood there.
  void Reorder(const std::function<void()>& change) {
    emit layoutAboutToBeChanged();
    change();
    emit layoutChanged();
  }

 private:
  DatabaseTable& table_;
};

// Build comes first because the lists filled below are created there. The session, desktop and
// list state are kept by reference and have to outlive the window.
DatabaseWindow::DatabaseWindow(Session& session, Desktop& desktop, DatabaseListState& list, DatabaseWindowHooks hooks,
                               QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), list_(list), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("ZOVIEWDATAPLAYER"));
  ApplyWindowTexture(this);
  setWindowTitle(QString::fromLatin1(kCaption));
  setModal(true);
  Build();
  // Load: the fixed lists and their first entries; the report list is filled at activation.
  filling_ = true;
  for (const char* entry : kPrintMaxEntries) printMaxList_->addItem(QString::fromLatin1(entry));
  printMaxList_->setCurrentIndex(0);
  zlist_->addItems({QStringLiteral("Real Stats"), QStringLiteral("Replay Stats")});
  zlist_->setCurrentIndex(0);
  for (const char* p : kPositions) positionList_->addItem(QString::fromLatin1(p));
  positionList_->setCurrentIndex(0);
  filling_ = false;
  // Teams 1 to 720 are all switched on as a starting value; Activate replaces the set with the one
  // for the stored team choice.
  for (int t = 1; t <= 720; ++t) teams_[static_cast<std::size_t>(t)] = 1;
}

// The model is a child of grid_, so one delete takes both. Left to the base class, the children
// would be destroyed only after table_, which is a member of this class, had already gone.
DatabaseWindow::~DatabaseWindow() {
  // The view and its model go before the table they read.
  delete grid_;
}

// Called once, by the constructor, and reads no settings. The object names given here are the keys
// by which List, Text, Check and Button find the controls, so renaming one breaks those lookups.
void DatabaseWindow::Build() {
  auto label = [this](const char* text, QWidget* parent) { return new QLabel(QString::fromLatin1(text), parent); };
  auto combo = [](const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMaxVisibleItems(25);
    return c;
  };
  auto edit = [](const char* name, QWidget* parent, int chars) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // Room for `chars` digits plus 12 pixels: with a digit 7 pixels wide, 5 characters give 47.
    // This limits the box's width, not the length of the text typed in it.
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
    return e;
  };
  auto check = [](const char* name, const char* caption, QWidget* parent) {
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(name);
    return c;
  };
  auto button = [](const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so Enter in a filter box would press one of
    // them. Turning that off keeps Enter from setting off a command.
    b->setAutoDefault(false);
    return b;
  };

  // The top row: the report, the stat line, the league.
  auto* top = new QHBoxLayout;
  top->addWidget(label("Report", this));
  reportList_ = combo("ReportList", this);
  reportList_->setMinimumContentsLength(20);
  top->addWidget(reportList_);
  zlist_ = combo("Zlist", this);
  top->addWidget(zlist_);
  top->addStretch(1);
  seasonMode_ = new QLabel(this);
  seasonMode_->setObjectName("SeasonModeLabel");
  seasonMode_->setAlignment(Qt::AlignCenter);
  // Without this the label would not paint its own background, and the red that Activate puts in
  // its palette for the playoffs would not show.
  seasonMode_->setAutoFillBackground(true);
  seasonMode_->setMinimumWidth(120);
  top->addWidget(seasonMode_);
  top->addWidget(label(" Recent Leagues ", this));
  recentList_ = combo("RecentList", this);
  recentList_->setMinimumContentsLength(24);
  top->addWidget(recentList_);
  logo_ = new QLabel(this);
  logo_->setObjectName("LeagueLogoImage");
  // The picture is stretched to the fixed 48 by 48 square whatever its own proportions.
  logo_->setScaledContents(true);
  logo_->setFixedSize(48, 48);
  logo_->hide();
  top->addWidget(logo_);

  // The list: one row a player, the heading strip as the view's header.
  grid_ = new QTableView(this);
  grid_->setObjectName("DATAgrid");
  model_ = new DatabaseTableModel(table_, grid_);
  grid_->setModel(model_);
  // The view's own sorting stays off because the order of the rows belongs to the table: a press
  // on a heading goes to PressHeading instead.
  grid_->setSortingEnabled(false);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setWordWrap(false);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setDefaultSectionSize(kRowPixels);
  grid_->horizontalHeader()->setObjectName("HeaderGrid");
  // Fixed sections cannot be dragged by the user; ApplyColumnWidths sets the widths after each
  // rebuild.
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionPressed, this, &DatabaseWindow::PressHeading);
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { OpenCard(i.row()); });

  // The filters.
  auto* filter = new QGroupBox(QStringLiteral("Filter"), this);
  auto* f = new QGridLayout(filter);
  // The last widget placed on a line carries the row++, and those before it use plain `row`. The
  // Years line, for example, puts four widgets on one row before moving on.
  int row = 0;
  f->addWidget(label("Teams", filter), row, 0);
  teamListBox_ = combo("TEAMlist", filter);
  f->addWidget(teamListBox_, row++, 1, 1, 3);
  f->addWidget(label("Positions", filter), row, 0);
  positionList_ = combo("PositionList", filter);
  f->addWidget(positionList_, row++, 1, 1, 3);
  f->addWidget(label("Years", filter), row, 0);
  firstYear_ = edit("FirstYearText", filter, 5);
  f->addWidget(firstYear_, row, 1);
  f->addWidget(label("to", filter), row, 2, Qt::AlignCenter);
  lastYear_ = edit("LastYearText", filter, 5);
  f->addWidget(lastYear_, row++, 3);
  f->addWidget(label("College", filter), row, 0);
  college_ = edit("CollegeText", filter, 25);
  f->addWidget(college_, row++, 1, 1, 3);
  f->addWidget(label("First Name", filter), row, 0);
  firstName_ = edit("FirstNameText", filter, 25);
  f->addWidget(firstName_, row++, 1, 1, 3);
  f->addWidget(label("Last Name", filter), row, 0);
  lastName_ = edit("LastNameText", filter, 25);
  f->addWidget(lastName_, row++, 1, 1, 3);
  // All eight boxes start as children of the filter group; adding them to the layouts of the two
  // inner frames below moves them to those frames.
  for (std::size_t k = 0; k < minimums_.size(); ++k) minimums_[k] = edit(kMinimumNames[k], filter, 6);
  auto* minimumsFrame = new QGroupBox(QStringLiteral("Minimums"), filter);
  auto* m = new QGridLayout(minimumsFrame);
  m->addWidget(label(kMinimumLabels[0], minimumsFrame), 0, 0);
  m->addWidget(minimums_[0], 0, 1);
  m->addWidget(label(kMinimumLabels[1], minimumsFrame), 0, 2);
  m->addWidget(minimums_[1], 0, 3);
  f->addWidget(minimumsFrame, row++, 0, 1, 4);
  auto* statsFrame = new QGroupBox(QStringLiteral("Stats"), filter);
  auto* st = new QGridLayout(statsFrame);
  st->addWidget(label("Minimum", statsFrame), 0, 0);
  minimumStatList_ = combo("MinimumStatList", statsFrame);
  st->addWidget(minimumStatList_, 0, 1, 1, 5);
  for (int k = 2; k < 8; ++k) {
    // Three label and box pairs to a row, below the list in row 0: k = 2 gives row 1, column 0; k
    // = 4 gives row 1, column 4; k = 5 starts row 2 at column 0. The box sits one column right of
    // its label.
    const int r = 1 + (k - 2) / 3, c = ((k - 2) % 3) * 2;
    st->addWidget(label(kMinimumLabels[k], statsFrame), r, c);
    st->addWidget(minimums_[static_cast<std::size_t>(k)], r, c + 1);
  }
  f->addWidget(statsFrame, row++, 0, 1, 4);
  auto* clear = button("ClearFilterCommand", "Clear", filter);
  f->addWidget(clear, row++, 0, 1, 4);

  // The optional columns.
  auto* display = new QGroupBox(QStringLiteral("Display"), this);
  auto* d = new QGridLayout(display);
  yearCheck_ = check("YearCheck", "Year", display);
  positionCheck_ = check("PositionCheck", "Position", display);
  collegeCheck_ = check("CollegeCheck", "College", display);
  ageCheck_ = check("AgeCheck", "Age", display);
  salaryCheck_ = check("SalaryCheck", "Salary", display);
  freeAgentCheck_ = check("FreeAgentCheck", "Free Agents", display);
  comboCheck_ = check("ComboSearchCheck", "Combo Search", display);
  const std::array<QCheckBox*, 7> checks{yearCheck_, positionCheck_, collegeCheck_, ageCheck_,
                                         salaryCheck_, freeAgentCheck_, comboCheck_};
  // Three to a row, and Exit beside the opening-screen check: the side column stays within a
  // 1366 x 768 screen.
  for (std::size_t k = 0; k < checks.size(); ++k) d->addWidget(checks[k], static_cast<int>(k / 3), static_cast<int>(k % 3));

  // The commands.
  auto* commands = new QGridLayout;
  auto* refresh = button("RefreshCommand", "&Refresh", this);
  auto* layoutButton = button("PreferencesCommand", "&Layout", this);
  auto* csv = button("CsvCommand", "CSV", this);
  auto* print = button("PRINTCommand", "View/Print", this);
  auto* exit = button("EXITCommand", "Exit", this);
  printMaxList_ = combo("PrintMaxList", this);
  commands->addWidget(refresh, 0, 0);
  commands->addWidget(layoutButton, 0, 1);
  commands->addWidget(csv, 1, 0);
  commands->addWidget(print, 1, 1);
  commands->addWidget(label("Print Max", this), 2, 0, Qt::AlignRight);
  commands->addWidget(printMaxList_, 2, 1);
  openingCheck_ = check("OpeningCheck", "Opening Screen", this);
  commands->addWidget(openingCheck_, 3, 0);
  commands->addWidget(exit, 3, 1);

  auto* side = new QVBoxLayout;
  side->addWidget(filter);
  side->addWidget(display);
  side->addLayout(commands);
  side->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addWidget(grid_, 1);
  body->addLayout(side);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(body, 1);
  resize(SizeOnScreen(*this, QSize(1280, 820)));

  // The inputs.
  connect(reportList_, qOverload<int>(&QComboBox::activated), this, &DatabaseWindow::ChooseReport);
  connect(zlist_, qOverload<int>(&QComboBox::activated), this, &DatabaseWindow::ChooseStatLine);
  connect(teamListBox_, qOverload<int>(&QComboBox::activated), this, &DatabaseWindow::ChooseTeam);
  connect(positionList_, qOverload<int>(&QComboBox::activated), this, &DatabaseWindow::ChoosePosition);
  connect(recentList_, qOverload<int>(&QComboBox::activated), this, &DatabaseWindow::ChooseRecentLeague);
  connect(minimumStatList_, qOverload<int>(&QComboBox::activated), this, [this](int p) {
    if (filling_) return;
    // A position of -1 would wrap to 255 in the byte, so it is stored as 0.
    s_.settings.SettingsRecord.DatabaseMinimumStat = static_cast<std::uint8_t>(std::max(p, 0));
    SaveSettings();
    RefreshReport();
  });
  for (std::size_t k = 0; k < minimums_.size(); ++k) {
    QLineEdit* e = minimums_[k];
    // textEdited arrives at each keystroke, so the list is rebuilt and the settings are written
    // while the user is still typing. Both k and the box pointer are captured by value because the
    // loop variables are gone by then.
    connect(e, &QLineEdit::textEdited, this, [this, k, e] { MinimumEdited(static_cast<DatabaseMinimumBox>(k), e); });
  }
  // Combo Search is left out of this loop: ticking it changes nothing until the next refresh reads
  // it. The same holds for the name, college and year boxes, which have no connection of their
  // own.
  for (QCheckBox* c : {yearCheck_, positionCheck_, collegeCheck_, ageCheck_, salaryCheck_, freeAgentCheck_})
    connect(c, &QCheckBox::clicked, this, [this] { RefreshReport(); });
  connect(openingCheck_, &QCheckBox::clicked, this, [this](bool ticked) {
    std::uint8_t& screen = s_.settings.SettingsRecord.OpeningScreen;
    // The box stands for the value 3 only. If another value, say 1, is stored, an unticked box
    // already agrees with it and nothing is written; unticking after a 3 stores 0.
    if (ticked == (screen == 3)) return;
    screen = ticked ? 3 : 0;
    SaveSettings();
  });
  connect(clear, &QPushButton::clicked, this, &DatabaseWindow::ClearFilters);
  connect(refresh, &QPushButton::clicked, this, &DatabaseWindow::PressRefresh);
  connect(layoutButton, &QPushButton::clicked, this, &DatabaseWindow::OpenLayout);
  connect(csv, &QPushButton::clicked, this, &DatabaseWindow::ExportCsv);
  connect(print, &QPushButton::clicked, this, &DatabaseWindow::ViewPrint);
  connect(exit, &QPushButton::clicked, this, &DatabaseWindow::ExitWindow);
}

// ---- activation ----

void DatabaseWindow::Activate() {
  // A reference, so the lines after ReloadSettingsRecord see the record as read again. The minimum
  // boxes are filled before that point from the record in memory, the report and team choices
  // after it.
  SettingsRecord& r = s_.settings.SettingsRecord;
  const RulesRecord& rules = s_.league.RulesRecord;
  filling_ = true;
  minimumStatList_->clear();
  for (const std::string& entry : DatabaseMinimumStatEntries(rules)) minimumStatList_->addItem(Q(entry));
  // A stored position past the end of the entries leaves the list without a selection: with two
  // entries, 0 and 1 are selected and 2 gives -1.
  minimumStatList_->setCurrentIndex(r.DatabaseMinimumStat < minimumStatList_->count() ? r.DatabaseMinimumStat : -1);
  // The order has to match minimums_, since the loop below pairs them by index.
  const double shown[8] = {static_cast<double>(r.DatabaseMinimumGames), static_cast<double>(r.DatabaseMinimumMinutes),
                           r.DatabaseMinMinutesPerGame,  r.DatabaseMinPointsPerGame, r.DatabaseMinReboundsPerGame,
                           r.DatabaseMinAssistsPerGame,  r.DatabaseMinStealsPerGame,  r.DatabaseMinBlocksPerGame};
  for (std::size_t k = 0; k < minimums_.size(); ++k) minimums_[k]->setText(BoxNumber(shown[k]));
  if (r.OpeningScreen == 3) openingCheck_->setChecked(true);
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  DisplayLeagueLogo();
  FillRecentList();
  QPalette palette = seasonMode_->palette();
  if (rules.PlayoffMode == 1) {
    seasonMode_->setText(QStringLiteral("Playoffs"));
    palette.setColor(QPalette::Window, Qt::red);
  } else {
    seasonMode_->setText(QStringLiteral("Regular Season"));
    // The dialog is reused between openings, so the red of an earlier playoff showing has to be
    // replaced explicitly.
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  }
  seasonMode_->setPalette(palette);

  // The settings read again: the default reports come back, edits not written are dropped.
  try {
    // A failed read is reported and the activation goes on with whatever the record holds.
    ReloadSettingsRecord(s_.settings, s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The settings could not be read: ") + QString::fromUtf8(e.what()),
                  QString::fromLatin1(kCaption), Desktop::Icon::Critical);
  }
  reportList_->clear();
  // Report numbers run from 1 and list positions from 0: number 1 is at position 0, number 100 at
  // position 99. ChooseReport adds the 1 back.
  for (int k = 1; k <= 100; ++k) reportList_->addItem(Q(r.PlayerReportNames[static_cast<std::size_t>(k)]));
  // The checked number is written back so that the record, the selected entry and reportChoice_
  // agree before the refresh uses them.
  r.PlayerReportNumber = static_cast<std::uint8_t>(DatabaseReportNumber(r.PlayerReportNumber));
  reportList_->setCurrentIndex(r.PlayerReportNumber - 1);
  reportChoice_ = r.PlayerReportNumber;

  // Built before the choice is restored, because a team choice is a position in this list and
  // ChooseDatabaseTeam needs both.
  teamList_ = BuildDatabaseTeamList(s_.league);
  teamListBox_->clear();
  for (const std::string& entry : teamList_.entries) teamListBox_->addItem(Q(entry));
  const int team = RestoredDatabaseTeamChoice(r.DatabaseTeamFilter, s_.league.RulesRecord);
  teamListBox_->setCurrentIndex(team);
  teams_ = ChooseDatabaseTeam(r, s_.league, teamList_, team);
  filling_ = false;
  // The many refreshes of the controls set here come to this one.
  RefreshReport();
}

void DatabaseWindow::FillRecentList() {
  recentList_->clear();
  // Slot 0 of RecentLeagues is not offered. The items are kept in the order of the list's entries,
  // so a chosen position finds its item, and the item's Entry is then used as an index into the
  // whole of RecentLeagues.
  recentItems_ = MainRecentListItems(std::span<const std::string>(s_.settings.RecentLeagues).subspan(1));
  for (const RecentListItem& item : recentItems_) {
    recentList_->addItem(Q(item.Text));
    recentList_->setItemData(recentList_->count() - 1, Q(s_.settings.RecentLeagues[static_cast<std::size_t>(item.Entry)]),
                             Qt::ToolTipRole);
  }
  if (!recentItems_.empty()) recentList_->setCurrentIndex(0);
}

void DatabaseWindow::DisplayLeagueLogo() {
  // The logo is taken down first, so each early return below leaves the label hidden and the
  // previous league's picture gone.
  logo_->hide();
  logo_->clear();
  const std::string file = Trim(s_.league.RulesRecord.LeagueLogoFile);
  if (file.empty() || s_.settings.TeamLogosFolder.empty()) return;
  // The name comes from the league's rules: only a plain file of the logos folder is read.
  const fs::path path = SafePathInFolder(fs::path(s_.settings.TeamLogosFolder), file);
  std::error_code ec;
  // The error_code form keeps a missing or unreadable path from throwing; an empty path from
  // SafePathInFolder also ends here without a logo.
  if (path.empty() || !fs::is_regular_file(path, ec)) return;
  QPixmap picture;
  if (!picture.load(Q(path.string())) || picture.isNull()) return;
  logo_->setPixmap(picture);
  logo_->show();
}

// ---- the list ----

DatabaseFilters DatabaseWindow::Filters() const {
  // A snapshot of the controls as they are now. The minimums, names and years are passed on as
  // typed text, and the minimums come from the boxes, not from the settings record.
  DatabaseFilters f;
  f.teams = teams_;
  f.freeAgents = freeAgentCheck_->isChecked();
  f.combo = comboCheck_->isChecked();
  // No selection counts as All Positions. The minimum stat further down is passed on as it is, so
  // there -1 can reach the selection.
  f.position = std::max(positionList_->currentIndex(), 0);
  auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
  f.minimumGames = text(minimums_[0]);
  f.minimumMinutes = text(minimums_[1]);
  f.firstName = text(firstName_);
  f.lastName = text(lastName_);
  f.college = text(college_);
  f.firstYear = text(firstYear_);
  f.lastYear = text(lastYear_);
  f.minimumStat = minimumStatList_->currentIndex();
  f.minMinutes = text(minimums_[2]);
  f.minPoints = text(minimums_[3]);
  f.minRebounds = text(minimums_[4]);
  f.minAssists = text(minimums_[5]);
  f.minSteals = text(minimums_[6]);
  f.minBlocks = text(minimums_[7]);
  return f;
}

DatabaseChecks DatabaseWindow::Checks() const {
  return {.year = yearCheck_->isChecked(),
          .position = positionCheck_->isChecked(),
          .college = collegeCheck_->isChecked(),
          .age = ageCheck_->isChecked(),
          .salary = salaryCheck_->isChecked()};
}

// Gives the row in the table's numbering, where 0 is the heading strip: view row 0 becomes 1, and
// 0 means that no cell is current.
int DatabaseWindow::CurrentGridRow() const {
  const QModelIndex current = grid_->currentIndex();
  return current.isValid() ? current.row() + 1 : 0;
}

void DatabaseWindow::RefreshReport() {
  // Whoever sets filling_ has to clear it before calling this, or the refresh is silently skipped.
  if (filling_) return;
  const std::optional<int> line =
      DatabaseStatLine(zlist_->currentIndex(), s_.league.RulesRecord.HideRealStats == 1, reportChoice_);
  // When the stat line is refused, the old rows stay in the grid. The return comes before the wait
  // cursor is set, so there is none to restore.
  if (!line) {
    desktop_.Tell(this, QString::fromLatin1(kRealStatsRefused), QString::fromLatin1(kRealStatsRefused),
                  Desktop::Icon::Warning);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Rebuilding and sorting share one reset, so the view does not see the new rows unsorted, and a
  // report with a different set of columns is taken up in the same step.
  model_->Reset([&] {
    DisplayDatabaseData(s_, list_, Filters(), reportChoice_, Checks(), *line, refreshPressed_, table_);
    ApplyRememberedDatabaseSort(s_.settings.SettingsRecord, table_, 0);
  });
  // Runs after the reset, when the header already has the sections of the new report.
  ApplyColumnWidths();
  QApplication::restoreOverrideCursor();
}

void DatabaseWindow::ApplyColumnWidths() {
  // The widths are laid out for a small type whose digits are 6 pixels wide: they grow with
  // the window's type, so that a four-digit total is not cut.
  const double scale = std::max(1.0, grid_->fontMetrics().horizontalAdvance(QLatin1Char('0')) / 6.0);
  const auto& columns = table_.columns();
  for (int c = 0; c < table_.ColumnCount(); ++c) {
    const int width = columns[static_cast<std::size_t>(c)].width;
    // Set both ways, so that a column position hidden for one report is shown again when the next
    // report uses it.
    grid_->setColumnHidden(c, width <= 0);  // the hidden salary
    // A width of 600 at scale 1.5 becomes 600 * 1.5 / 15 + 6 = 66 pixels. The 12 is the least
    // width a visible column can get.
    if (width > 0) grid_->setColumnWidth(c, std::max(static_cast<int>(width * scale / kTwipsPerPixel) + 6, 12));
  }
}

// A file error ends here with a message and is not passed on, so callers carry on with the
// settings in memory.
void DatabaseWindow::SaveSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + QString::fromUtf8(e.what()),
                  QString::fromLatin1(kCaption), Desktop::Icon::Critical);
  }
}

// ---- the inputs ----

void DatabaseWindow::ChooseReport(int position) {
  if (filling_) return;
  reportChoice_ = position + 1;
  // Changed in memory only. It reaches the file with the next save, such as Exit or an edited
  // minimum; closing by the title bar does not write it.
  s_.settings.SettingsRecord.PlayerReportNumber = static_cast<std::uint8_t>(reportChoice_);
  RefreshReport();
}

// The argument is ignored because RefreshReport reads the list itself. A caller that wants another
// stat line has to select it in the list first.
void DatabaseWindow::ChooseStatLine(int) { RefreshReport(); }

// A position outside the list is ignored and the current choice stays.
void DatabaseWindow::SelectStatLine(int position) {
  if (position >= 0 && position < zlist_->count()) zlist_->setCurrentIndex(position);
}

void DatabaseWindow::ChooseTeam(int position) {
  if (filling_) return;
  teams_ = ChooseDatabaseTeam(s_.settings.SettingsRecord, s_.league, teamList_, position);
  RefreshReport();
}

void DatabaseWindow::ChoosePosition(int) { RefreshReport(); }

void DatabaseWindow::MinimumEdited(DatabaseMinimumBox box, QLineEdit* edit) {
  std::string text = edit->text().toStdString();
  // A true result means that the text may have been changed while it was stored, so the box is
  // given the text that came back.
  if (StoreDatabaseMinimum(s_.settings.SettingsRecord, box, text)) edit->setText(Q(text));
  // A games or minutes minimum beyond its field is held at the limit: the box shows what is kept.
  const SettingsRecord& r = s_.settings.SettingsRecord;
  const double typed = Val(text);
  // Typing 300 in Games passes 255, so the box is set to the number held in the record. The
  // corrections come before the refresh because Filters() reads the boxes, not the record.
  if (box == DatabaseMinimumBox::Games && typed > 255) edit->setText(QString::number(r.DatabaseMinimumGames));
  if (box == DatabaseMinimumBox::Minutes && typed > 32767) edit->setText(QString::number(r.DatabaseMinimumMinutes));
  RefreshReport();
  SaveSettings();
}

void DatabaseWindow::PressHeading(int column) {
  // Taken before the rows move, since afterwards the same number could mean another player.
  const int currentRow = CurrentGridRow();
  model_->Reorder([&] {
    // The sort is saved with the settings at once.
    try {
      // The error is caught inside the callback so that Reorder still emits layoutChanged; an
      // exception passing through it would leave the view waiting in the middle of a layout
      // change.
      PressDatabaseHeading(s_, list_, table_, column, currentRow);
    } catch (const FileError& e) {
      desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + QString::fromUtf8(e.what()),
                    QString::fromLatin1(kCaption), Desktop::Icon::Critical);
    }
  });
  grid_->viewport()->update();
}

void DatabaseWindow::OpenCard(int row) {
  // Checked first, so that without a registered card window the roster slot is not overwritten. If
  // the hook itself is not set, the check is skipped.
  if (hooks_.windowRegistered && !hooks_.windowRegistered("ZOPLAYERCARD")) return;
  // The player is looked up by the text in column 1 of the table row: view row 0 reads Cell(1, 1).
  // A result of 0 means no match, and nothing opens.
  const int player = FindDatabasePlayer(s_.league, table_.Cell(row + 1, 1));
  if (player == 0) return;
  // The card shows roster block 1, slot 1: the player is copied there in memory.
  CardForCopiedPlayer(s_, s_.league.PlayerDatabase[static_cast<std::size_t>(player)], false);
  if (hooks_.openWindow) hooks_.openWindow("ZOPLAYERCARD");
}

void DatabaseWindow::ChooseRecentLeague(int position) {
  if (filling_ || position < 0 || position >= static_cast<int>(recentItems_.size())) return;
  // A copy of the folder, not a reference, so that a change to RecentLeagues during the switch
  // cannot alter the argument in use.
  const std::string folder = s_.settings.RecentLeagues[static_cast<std::size_t>(recentItems_[static_cast<std::size_t>(position)].Entry)];
  if (!hooks_.switchLeague) return;
  const LeagueSwitch result = hooks_.switchLeague(folder);
  // The message and the outcome are tested separately: a switch may succeed and still have
  // something to tell, and only Switched decides whether to go on.
  if (!result.Message.empty()) desktop_.Tell(this, Q(result.Message), Q(result.Message), Desktop::Icon::Critical);
  if (!result.Switched) return;
  try {
    // The new league's players have to be in memory before the refresh below lists them. If the
    // file cannot be read, that is told and the refresh still runs.
    LoadPlayerDatabase(s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The player file could not be read: ") + QString::fromUtf8(e.what()),
                  QString::fromLatin1(kCaption), Desktop::Icon::Critical);
  }
  // The team list, logo and season mode keep the old league's until the next opening.
  PressRefresh();
}

void DatabaseWindow::ClearFilters() {
  SettingsRecord& r = s_.settings.SettingsRecord;
  // Keeps the handlers quiet while several controls change, so that the list is rebuilt once at
  // the end. The stat line, the report, the minimum stat choice, Free Agents and the column checks
  // are not touched.
  filling_ = true;
  teamListBox_->setCurrentIndex(0);
  teams_ = ChooseDatabaseTeam(r, s_.league, teamList_, 0);
  positionList_->setCurrentIndex(0);
  for (std::size_t k = 0; k < minimums_.size(); ++k) {
    minimums_[k]->clear();
    std::string empty;
    // Clearing a box from code does not emit textEdited, so the empty minimum has to be stored
    // here by hand or the old value would return at the next activation.
    StoreDatabaseMinimum(r, static_cast<DatabaseMinimumBox>(k), empty);
  }
  for (QLineEdit* e : {firstName_, lastName_, college_, firstYear_, lastYear_}) e->clear();
  comboCheck_->setChecked(false);
  filling_ = false;
  SaveSettings();
  RefreshReport();
}

void DatabaseWindow::PressRefresh() {
  // The flag is up only during this one call, so that DisplayDatabaseData can tell an explicit
  // refresh from one caused by another input.
  refreshPressed_ = true;
  RefreshReport();
  refreshPressed_ = false;
}

void DatabaseWindow::OpenLayout() {
  // Saved first because the activation at the end reads the settings from the file again: a report
  // chosen since the last save would otherwise be lost.
  SaveSettings();
  // Made at the first use and then kept; as a child of this window it is destroyed with it.
  if (!layout_) layout_ = new ReportLayoutWindow(s_, desktop_, this);
  layout_->Activate();
  layout_->exec();
  // Back in this window: its activation reads the settings again (only "&Ok" wrote the edits).
  Activate();
}

void DatabaseWindow::ExportCsv() {
  // Exports the table as it was last built, so filter text typed since then without a refresh has
  // no effect on the file. View/Print works from the same table.
  CsvGrid grid = DatabaseCsvGrid(table_);
  ExportGridAsCsv(this, desktop_, s_.league.LeagueFolder, grid);
}

void DatabaseWindow::ViewPrint() {
  try {
    WriteDatabaseReport(s_, table_, PrintMaxRows(printMaxList_->currentText().toStdString()));
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The report could not be written: ") + QString::fromUtf8(e.what()),
                  QString::fromLatin1(kCaption), Desktop::Icon::Critical);
    // After a failed write neither the report kind is changed nor the viewer opened.
    return;
  }
  s_.game.ReportKind = kDatabaseReportKind;
  // Returning from the report leaves this window as it was.
  if (hooks_.reports) StatReportXXX(s_, *hooks_.reports);
}

void DatabaseWindow::ExitWindow() {
  // The settings are written before the dialog closes. discarded_ stays false, so the opener keeps
  // the window and its controls for the next showing.
  SaveSettings();
  accept();
}

// QDialog sends both Escape and the title bar's close through here. The flag is set before the
// base call, so the opener finds it once exec() returns.
void DatabaseWindow::reject() {
  // The title bar's close: the window is dropped and the settings are not written.
  discarded_ = true;
  QDialog::reject();
}

// ---- for tests ----

QComboBox* DatabaseWindow::List(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }
// These lookups go by object name and type and return null when no such child exists.
QLineEdit* DatabaseWindow::Text(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QCheckBox* DatabaseWindow::Check(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }
QPushButton* DatabaseWindow::Button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

// ---- the openers ----

void ShowDatabaseWindow(QWidget* owner, Session& session, Desktop& desktop, DatabaseListState& list,
                        DatabaseWindowHooks hooks, DatabaseWindow*& window, int statLine) {
  try {
    // Read before a window is made or shown, so a failure leaves `window` as the caller passed it.
    LoadPlayerDatabase(session.league);
  } catch (const FileError& e) {
    desktop.Tell(owner, QStringLiteral("The player file could not be read: ") + QString::fromUtf8(e.what()),
                 QString::fromLatin1(kCaption), Desktop::Icon::Critical);
    return;
  }
  // Has to come before the hooks are moved into a new window, which would leave this copy without
  // its callbacks. It runs at each opening, while a window that is kept goes on using the other
  // hooks it was made with.
  if (hooks.afterLoad) hooks.afterLoad(session.league);
  if (!window) window = new DatabaseWindow(session, desktop, list, std::move(hooks), owner);
  // Chosen before Activate, so that the single refresh there already uses this stat line.
  if (statLine >= 0) window->SelectStatLine(statLine);
  window->Activate();
  window->exec();
  // Checked only after exec() has returned, when the dialog is no longer running and can be
  // deleted. The null pointer makes the next opening build a new window.
  if (window->Discarded()) {
    delete window;
    window = nullptr;
  }
}

}  // namespace zo::ui
