#include "ui/devtools/DeveloperToolsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/ProgramStartUp.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "devtools/CalibrationReport.h"
#include "devtools/DataImports.h"
#include "devtools/SeasonTools.h"
#include "devtools/DevToolsCommands.h"
#include "devtools/FictionAverages.h"
#include "devtools/HistoryCollection.h"
#include "devtools/PlayerCatalog.h"
#include "devtools/Rookies.h"
#include "devtools/SeasonSheetImports.h"
#include "reports/ReportOutput.h"
#include "devtools/StatsImports.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/devtools/PlayerBioImportWindow.h"
#include "ui/teams/CreateFictionalPlayerDialog.h"
#include "ui/teams/DefaultRatingsDialog.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Runs an import with the wait cursor and tells its closing message; any failure of the files
// is told too, the league as the commit left it (before or after).
template <class Run>
void RunImport(QWidget* window, Desktop& desktop, const Run& run) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string message;
  Desktop::Icon icon = Desktop::Icon::Information;
  try {
    message = run().message;
  } catch (const std::exception& e) {
    message = std::string("The import stopped: ") + e.what();
    icon = Desktop::Icon::Critical;
  }
  QApplication::restoreOverrideCursor();
  // An import the developer stopped at a question has nothing to tell.
  if (!message.empty()) desktop.Tell(window, Q(message), QString::fromLatin1(kDevToolsTitle), icon);
}

// Runs an archive builder with the wait cursor; its closing message first, then the archives
// it passed over.
template <class Run>
void RunBuilder(QWidget* window, Desktop& desktop, const Run& run) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string message;
  Desktop::Icon icon = Desktop::Icon::Information;
  try {
    const auto result = run();
    message = result.message;
    if (!result.notes.empty()) {
      message += "\n\nPassed over:";
      for (const std::string& note : result.notes) message += "\n" + note;
    }
  } catch (const std::exception& e) {
    message = std::string("The tool stopped: ") + e.what();
    icon = Desktop::Icon::Critical;
  }
  QApplication::restoreOverrideCursor();
  desktop.Tell(window, Q(message), QString::fromLatin1(kDevToolsTitle), icon);
}

// Writes a report's lines to the report file; a file that cannot be written is told.
bool WriteReport(QWidget* window, Desktop& desktop, const Session& s, const std::vector<std::string>& lines,
                 const QString& title) {
  try {
    WriteReportFile(s.league, lines);
    return true;
  } catch (const std::exception& e) {
    desktop.Tell(window, QStringLiteral("The report could not be written.\n\n") + Q(e.what()), title,
                 Desktop::Icon::Critical);
    return false;
  }
}

}  // namespace

DeveloperToolsWindow::DeveloperToolsWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), paths_(LoadDevPaths()) {
  setObjectName(kDevToolsTitle);
  setWindowTitle(kDevToolsTitle);
  auto* top = new QHBoxLayout(this);

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("Tabs");
  top->addWidget(tabs, 3);
  // Tab "New Season".
  auto* newSeason = new QWidget;
  auto* newSeasonLayout = new QVBoxLayout(newSeason);
  auto* newFrame = new QGroupBox(kNewSeasonFrame);
  newFrame->setObjectName("NewSeasonFrame");
  auto* newGrid = new QVBoxLayout(newFrame);
  auto* rookieFrame = new QGroupBox(kRookieCountFrame);
  rookieFrame->setObjectName("CheckRookieCountFrame");
  auto* rookieRow = new QHBoxLayout(rookieFrame);
  auto* rookieYear = new QLineEdit("1979");
  rookieYear->setObjectName("RookieYearText");
  rookieRow->addWidget(rookieYear);
  // History tab.
  auto* history = new QWidget;
  auto* historyLayout = new QVBoxLayout(history);
  auto* historyFrame = new QGroupBox(kHistoryFrame);
  historyFrame->setObjectName("HistoryCollectionFrame");
  auto* historyGrid = new QVBoxLayout(historyFrame);
  // The window's own column.
  auto* side = new QVBoxLayout;
  top->addLayout(side, 2);
  auto* fictionFrame = new QGroupBox(kFictionFrame);
  fictionFrame->setObjectName("FictionToolsFrame");
  auto* fictionGrid = new QVBoxLayout(fictionFrame);
  auto* testFrame = new QGroupBox(kTestToolsFrame);
  testFrame->setObjectName("TestToolsFrame");
  auto* testGrid = new QGridLayout(testFrame);
  auto* toolsFrame = new QGroupBox(kToolsFrame);
  toolsFrame->setObjectName("ToolsFrame");
  // Two to a row: the window's own column then fits a 1366 x 768 screen.
  auto* toolsGrid = new QGridLayout(toolsFrame);
  int tools = 0;
  auto* own = new QVBoxLayout;

  for (const DevToolCommand& c : DevToolCommands()) {
    switch (c.area) {
      case DevToolsArea::NewSeason: AddButton(newGrid, c.name); break;
      case DevToolsArea::RookieCount: AddButton(rookieRow, c.name); break;
      case DevToolsArea::History: AddButton(historyGrid, c.name); break;
      case DevToolsArea::Window: AddButton(own, c.name); break;
      case DevToolsArea::Fiction: AddButton(fictionGrid, c.name); break;
      case DevToolsArea::TestTools: break;  // below the lists
      case DevToolsArea::Tools:
        toolsGrid->addWidget(AddButton(nullptr, c.name), tools / 2, tools % 2);
        ++tools;
        break;
    }
  }
  auto* rookieLabel = new QLabel("Label7");
  rookieLabel->setObjectName("RokieCountLabel");
  rookieRow->addWidget(rookieLabel);
  newSeasonLayout->addWidget(newFrame);
  newSeasonLayout->addWidget(rookieFrame);
  newSeasonLayout->addStretch(1);
  historyLayout->addWidget(historyFrame);
  historyLayout->addStretch(1);
  tabs->addTab(newSeason, kDevToolsTabs[0]);
  tabs->addTab(history, kDevToolsTabs[1]);
  tabs->addTab(new QWidget, kDevToolsTabs[2]);
  tabs->setCurrentIndex(0);

  // The test panel.
  auto* heading = new QLabel(kTestPanelHeading);
  testGrid->addWidget(heading, 0, 1, 1, 6);
  auto* x = new QLabel("X");
  testGrid->addWidget(x, 0, 7, Qt::AlignRight);
  QStringList values;
  for (int v = 0; v <= DevTestPanel::kMaxValue; ++v) values << QString::number(v);
  for (int r = 0; r < DevTestPanel::kRows; ++r) {
    testGrid->addWidget(new QLabel(kTestPanelRows[r]), r + 1, 0);
    for (int c = 0; c < DevTestPanel::kColumns; ++c) {
      auto* list = new QComboBox;
      list->setObjectName(QString("%1_%2").arg(kTestPanelColumns[c]).arg(r + 1));
      list->addItems(values);
      lists_[r][c] = list;
      testGrid->addWidget(list, r + 1, c + 1);
      connect(list, &QComboBox::currentIndexChanged, this, [this, r, c](int index) {
        if (!showing_ && index >= 0) s_.devTools.TestPanel.Lists[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = index;
      });
    }
  }
  DevTestPanel& panel = s_.devTools.TestPanel;
  auto* hidden = new QCheckBox("Defender and Help Defensive Ratings ");
  hidden->setObjectName("DefenseRatingsCheck");
  hidden->setChecked(panel.DefenseRatingsCheck);
  hidden->setVisible(false);
  auto* teamCheck = new QCheckBox("Team Defensive Rating Adjustment");
  teamCheck->setObjectName("TeamDefensiveRatingAdjustmentCheck");
  teamCheck->setChecked(panel.TeamDefensiveRatingAdjustmentCheck);
  connect(teamCheck, &QCheckBox::toggled, this, [this](bool on) { s_.devTools.TestPanel.TeamDefensiveRatingAdjustmentCheck = on; });
  auto* shotCheck = new QCheckBox("Defensive Play Call Adjustments");
  shotCheck->setObjectName("TestShotAdjCheck");
  shotCheck->setChecked(panel.TestShotAdjCheck);
  connect(shotCheck, &QCheckBox::toggled, this, [this](bool on) { s_.devTools.TestPanel.TestShotAdjCheck = on; });
  testGrid->addWidget(hidden, 6, 0, 1, 3);
  testGrid->addWidget(teamCheck, 7, 0, 1, 3);
  testGrid->addWidget(shotCheck, 7, 3, 1, 3);
  auto* testRow = new QHBoxLayout;
  AddButton(testRow, "TestDefaultCommand");
  testGrid->addLayout(testRow, 8, 0, 1, 7);

  side->addLayout(own);
  side->addWidget(fictionFrame);
  side->addWidget(testFrame);
  side->addWidget(toolsFrame);
  side->addStretch(1);

  // The window's load: every list defaulted, as the panel was built.
  ShowPanel();

  connect(Button("ExitCommand"), &QPushButton::clicked, this, &QDialog::reject);
  connect(Button("TestDefaultCommand"), &QPushButton::clicked, this, &DeveloperToolsWindow::DefaultTestDefaultCommand);
  connect(Button("ImportLeagueRosterCSVCommand"), &QPushButton::clicked, this,
          &DeveloperToolsWindow::ImportLeagueRosterCSVCommandClick);
  connect(Button("ImportLeaguePlayerStatsCSVCommand"), &QPushButton::clicked, this,
          &DeveloperToolsWindow::ImportLeaguePlayerStatsCSVCommandClick);
  connect(Button("CorrectGSCommand"), &QPushButton::clicked, this, &DeveloperToolsWindow::CorrectGSCommandClick);
  connect(Button("FbFictionOnePlayerCommand"), &QPushButton::clicked, this,
          &DeveloperToolsWindow::FbFictionOnePlayerCommandClick);
  connect(Button("ImportPositionEstimatesCommand"), &QPushButton::clicked, this,
          &DeveloperToolsWindow::ImportPositionEstimatesCommandClick);
  connect(Button("ImportPlayerPositionsCommand"), &QPushButton::clicked, this,
          &DeveloperToolsWindow::ImportPlayerPositionsCommandClick);
  connect(Button("ImportDQCommand"), &QPushButton::clicked, this, [this] {
    RunImport(this, desktop_, [this] { return ImportDisqualifications(s_, paths_, Questions()); });
  });
  connect(Button("ImportDunkStatsCreateDunkRatingCommand"), &QPushButton::clicked, this,
          [this] { RunImport(this, desktop_, [this] { return ImportDunkRatings(s_, paths_); }); });
  connect(Button("ImportRPMCommand"), &QPushButton::clicked, this, [this] {
    RunImport(this, desktop_, [this] { return ImportDefensiveWinShares(s_, paths_, Questions()); });
  });
  // "Import Debut Year" and "Import Uniform Numbers And Colleges" stay disabled; their imports
  // are built (ImportDebutYears, ImportUniformsAndColleges).
  connect(Button("FictionLeagueAveragesCommand"), &QPushButton::clicked, this,
          &DeveloperToolsWindow::FictionLeagueAveragesCommandClick);
  // "Fiction - Shortcut" has no handler.
  ConnectSeasonTools();
  ConnectArchiveBuilders();
}

void DeveloperToolsWindow::ConnectSeasonTools() {
  auto on = [this](const char* name, auto handler) { connect(Button(name), &QPushButton::clicked, this, handler); };
  on("Base82StatsCommand", [this] { RunImport(this, desktop_, [this] { return Base82Stats(s_, Questions()); }); });
  on("CreateComboPlayersCommand", [this] {
    const MissingQuestion missing = [this](const std::string& text) {
      return desktop_.Ask(this, Q(text), QString::fromLatin1(kDevToolsTitle), Desktop::Icon::Question);
    };
    RunImport(this, desktop_, [this, missing] { return CreateComboPlayersTool(s_, Questions(), missing); });
  });
  on("MissingPositionsOrHeightsCommand", [this] { ShowCheckList([this] { return MissingPositionsOrHeightsList(s_); }); });
  on("Command3", [this] { ShowCheckList([this] { return MissingCollegeList(s_); }); });
  on("CreateListOfPlayersThatNeedDebutYearAndCollegeCommand", [this] {
    int count = 0;
    TextReport list;
    try {
      list = DebutPlayersList(s_, count);
    } catch (const std::exception& e) {
      desktop_.Tell(this, Q(std::string("The league could not be read: ") + e.what()), kDevToolsTitle,
                    Desktop::Icon::Critical);
      return;
    }
    if (!WriteReport(this, desktop_, s_, list.lines, QString::fromLatin1(kDevToolsTitle))) return;
    desktop_.Tell(this, Q(Str(count)), QString::fromLatin1(kDevToolsTitle), Desktop::Icon::Information);
    StatReportXXX(s_, Reports());
  });
  on("DefaultRatingsCommand", [this] {
    // The ratings window's twelve boxes are ticked on the window itself, so that it shows them
    // next time; the turnovers, steals, blocked-shots and missing-data boxes stay as it has them.
    QWidget* owner = parentWidget() ? parentWidget() : this;
    auto* ratings = owner->findChild<DefaultRatingsDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!ratings) ratings = new DefaultRatingsDialog(s_, desktop_, owner);
    ratings->SetMode(kRateAllTeams);
    for (const char* box : {"ScoringCheck", "RealInsidePctCheck", "ShootingCheck", "PassingCheck", "ReboundingCheck",
                            "DefenseCheck", "AllSeasonCheck", "DurabilityCheck", "SportsmanshipCheck", "SalaryCheck",
                            "ClutchCheck", "DunkCheck"})
      if (QCheckBox* b = ratings->Box(box)) b->setChecked(true);
    const DefaultRatingChoices choices = ratings->Choices();
    RunImport(this, desktop_, [this, choices] { return DefaultRatingsAllTeams(s_, choices); });
  });
  on("DeleteCollegesCommand", [this] { RunImport(this, desktop_, [this] { return ClearSchools(s_, Questions()); }); });
  on("DepthChartsCommand", [this] { RunImport(this, desktop_, [this] { return RebuildDepthCharts(s_, Questions()); }); });
  on("SetTeamAndPlayerYearCommand", [this] { RunImport(this, desktop_, [this] { return SetSeasonYear2022(s_); }); });
  on("ImportScheduleCommand", [this] { RunImport(this, desktop_, [this] { return ImportScheduleText(s_, paths_); }); });
  on("CollegeConferenceScheduleImportCommand",
     [this] { RunImport(this, desktop_, [this] { return ImportConferenceSchedule(s_, paths_); }); });
  on("CollegeEraDataImportCommand", [this] { RunImport(this, desktop_, [this] { return ImportCollegeEra(s_, paths_); }); });
  on("ImportPlayerBioCommand", [this] { ShowBioImport(); });
  // "Combo Player Ratings AFTER Season Complete!" and the bio copy between two season folders
  // (CopyBios) stay disabled.
}

void DeveloperToolsWindow::ShowCheckList(const std::function<TextReport()>& make) {
  TextReport list;
  try {
    list = make();
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(std::string("The league could not be read: ") + e.what()), kDevToolsTitle,
                  Desktop::Icon::Critical);
    return;
  }
  if (!WriteReport(this, desktop_, s_, list.lines, QString::fromLatin1(kDevToolsTitle))) return;
  s_.game.ReportKind = list.kind;
  StatReportXXX(s_, Reports());
}

PlayerBioImportWindow* DeveloperToolsWindow::ShowBioImport() {
  auto* bio = findChild<PlayerBioImportWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!bio) bio = new PlayerBioImportWindow(s_, desktop_, this);
  bio->show();
  bio->raise();
  bio->activateWindow();
  return bio;
}

ArchiveProgress DeveloperToolsWindow::Progress() {
  // The catalog button shows the archive being read.
  return [this](const std::string& label) {
    QPushButton* b = Button("CreateZRPlayerCatalogCommand");
    b->setText(Q(label));
    b->repaint();
  };
}

void DeveloperToolsWindow::ConnectArchiveBuilders() {
  connect(Button("CreateRookiesCommand"), &QPushButton::clicked, this, [this] {
    if (!desktop_.Ask(this, kCreateRookiesQuestion, kCreateRookiesQuestion, Desktop::Icon::Question)) return;
    RunBuilder(this, desktop_, [this] {
      return BuildRookies(SeasonArchiveList(paths_.ArchivesFolder, s_.settings.EditionYear - 1),
                          RookiesWorkFolder(paths_), LoadNameCompletions(), Progress());
    });
  });
  connect(Button("CountRookiesCommand"), &QPushButton::clicked, this, [this] {
    auto* year = findChild<QLineEdit*>("RookieYearText");
    desktop_.Tell(this, Q(CountRookies(paths_.ProgramFolder / kRookiesFile, year->text().toStdString())),
                  QString::fromLatin1(kDevToolsTitle), Desktop::Icon::Information);
  });
  connect(Button("CreateZRPlayerCatalogCommand"), &QPushButton::clicked, this, [this] {
    if (!desktop_.Ask(this, kCreatePlayerCatalogQuestion, QStringLiteral("Create Catalog"), Desktop::Icon::Question)) return;
    RunBuilder(this, desktop_, [this] {
      return BuildCatalog(SeasonArchiveList(paths_.ArchivesFolder, kCatalogLastSeason), PlayerCatalogPath(paths_),
                          LoadNameCompletions(), LoadCatalogCorrections(), Progress());
    });
    Button("CreateZRPlayerCatalogCommand")->setText(kCatalogButtonCaption);
  });
  connect(Button("CorrectCatalogNamesCommand"), &QPushButton::clicked, this, [this] {
    std::string why;
    const bool done = CorrectCatalogFile(PlayerCatalogPath(paths_), LoadCatalogCorrections(), &why);
    desktop_.Tell(this, done ? QStringLiteral("Done!") : Q("The catalog could not be written: " + why),
                  QString::fromLatin1(kDevToolsTitle), done ? Desktop::Icon::Information : Desktop::Icon::Critical);
  });
  connect(Button("CreateCareerSlicesCommand"), &QPushButton::clicked, this, [this] {
    if (!desktop_.Ask(this, kHistoryQuestion, QStringLiteral("Create Catalog"), Desktop::Icon::Question)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EnsureCollegeList(s_.colleges);
    EnsureHistoricalTables(s_.history);
    HistoryContext c;
    c.editionYear = s_.settings.EditionYear;
    c.proEra = &s_.league.ProEraTable;
    c.colleges = &s_.colleges;
    c.tables = &s_.history;
    c.names = LoadHistoryNames();
    HistoryResult r;
    try {
      r = WriteHistoryCollection(PlayerCatalogPath(paths_), paths_.SeasonsFolder, c, LoadCatalogCorrections());
    } catch (const std::exception& e) {
      r.message = std::string("The tool stopped: ") + e.what();
    }
    QApplication::restoreOverrideCursor();
    if (r.done) {
      // The namesakes report goes to the league's report file and is shown as every tool's is.
      std::vector<std::string> lines;
      std::string line;
      for (char ch : r.report) {
        if (ch == '\r') continue;
        if (ch == '\n') {
          lines.push_back(line);
          line.clear();
        } else {
          line += ch;
        }
      }
      if (WriteReport(this, desktop_, s_, lines, QString::fromLatin1(kDevToolsTitle))) StatReportXXX(s_, Reports());
    }
    desktop_.Tell(this, Q(r.message), QString::fromLatin1(kDevToolsTitle),
                  r.done ? Desktop::Icon::Information : Desktop::Icon::Critical);
  });
  connect(Button("Command1"), &QPushButton::clicked, this, [this] {
    const PreviewResult r = WriteHistoryPreview(s_.league.LeagueFolder, s_.league.PositionAbbreviations);
    desktop_.Tell(this, Q(r.message), QString::fromLatin1(kDevToolsTitle),
                  r.done ? Desktop::Icon::Information : Desktop::Icon::Critical);
  });
}

QPushButton* DeveloperToolsWindow::AddButton(QLayout* layout, const char* name) {
  const DevToolCommand* c = FindDevToolCommand(name);
  auto* b = new QPushButton(c->caption);
  b->setObjectName(c->name);
  b->setEnabled(c->enabled);
  b->setAutoDefault(false);
  if (layout) layout->addWidget(b);
  return b;
}

QPushButton* DeveloperToolsWindow::Button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

QComboBox* DeveloperToolsWindow::TestList(int row, int column) const { return lists_[row - 1][column - 1]; }

void DeveloperToolsWindow::ShowPanel() {
  showing_ = true;
  const DevTestPanel& panel = s_.devTools.TestPanel;
  for (int r = 0; r < DevTestPanel::kRows; ++r)
    for (int c = 0; c < DevTestPanel::kColumns; ++c)
      lists_[r][c]->setCurrentIndex(panel.Lists[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  showing_ = false;
}

void DeveloperToolsWindow::DefaultTestDefaultCommand() {
  s_.devTools.TestPanel.ApplyDefaults();
  ShowPanel();
}

void DeveloperToolsWindow::ImportLeagueRosterCSVCommandClick() {
  if (!desktop_.Ask(this, Q(RosterImportQuestion(s_)), kDevToolsTitle, Desktop::Icon::Warning)) return;
  RunImport(this, desktop_, [this] { return ImportRosterFile(s_, paths_); });
}

void DeveloperToolsWindow::ImportLeaguePlayerStatsCSVCommandClick() {
  RunImport(this, desktop_, [this] { return ImportSeasonStatistics(s_, paths_); });
}

void DeveloperToolsWindow::CorrectGSCommandClick() {
  if (!desktop_.Ask(this, kCorrectGamesStartedQuestion, kDevToolsTitle, Desktop::Icon::Warning)) return;
  RunImport(this, desktop_, [this] { return CorrectGamesStarted(s_, paths_); });
}

void DeveloperToolsWindow::FbFictionOnePlayerCommandClick() {
  // Team 1, roster slot 1; the fictional-player window stays open after each creation while
  // this window is shown.
  auto* dialog = findChild<CreateFictionalPlayerDialog*>(QString(), Qt::FindDirectChildrenOnly);
  if (!dialog) dialog = new CreateFictionalPlayerDialog(s_, desktop_, this);
  FictionWindowOpening opening;
  opening.CurrentTeam = 1;
  opening.DeveloperToolsShown = isVisible();
  dialog->Activate(opening);
  dialog->exec();
  s_.app.RebuildNews = true;
}

SheetQuestion DeveloperToolsWindow::Questions() {
  return [this](const std::string& text, bool warns) {
    return desktop_.Ask(this, Q(text), QString::fromLatin1(kDevToolsTitle),
                        warns ? Desktop::Icon::Warning : Desktop::Icon::Question);
  };
}

void DeveloperToolsWindow::ImportPositionEstimatesCommandClick() {
  RunImport(this, desktop_, [this] { return ImportPositionEstimates(s_, paths_, Questions()); });
}

void DeveloperToolsWindow::ImportPlayerPositionsCommandClick() {
  desktop_.Tell(this, kOtherToolNotice, QString::fromLatin1(kDevToolsTitle), Desktop::Icon::Information);
  RunImport(this, desktop_, [this] { return ImportPlayerPositions(s_, paths_, Questions()); });
}

ReportPresenter& DeveloperToolsWindow::Reports() {
  if (!reports_) reports_ = new StatReportWindow(s_, desktop_, this);
  return *reports_;
}

void DeveloperToolsWindow::FictionLeagueAveragesCommandClick() {
  if (!WriteReport(this, desktop_, s_, FictionAveragesReport(s_.league), QString::fromLatin1(kDevToolsTitle))) return;
  desktop_.Tell(this, Q(FictionAveragesHeading(s_.league)), QString::fromLatin1(kDevToolsTitle),
                Desktop::Icon::Information);
  s_.game.ReportKind = kFictionAveragesReportKind;
  StatReportXXX(s_, Reports());
}

DeveloperToolsWindow* ShowDeveloperTools(QWidget* owner, Session& session, Desktop& desktop, ReportPresenter* reports) {
  if (!DeveloperToolsAllowed()) return nullptr;
  auto* window = owner->findChild<DeveloperToolsWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) window = new DeveloperToolsWindow(session, desktop, owner);
  if (reports) window->SetReports(reports);
  window->exec();
  return window;
}

bool RunCalibrationReport(QWidget* owner, Session& session, Desktop& desktop, ReportPresenter& reports) {
  if (!DeveloperToolsAllowed()) return false;
  const QString title = QStringLiteral("Calibration Report");
  std::vector<std::string> lines;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    lines = CalibrationReportLines(GatherCalibration(session), CalibrationCountersOf(session.game), session.league);
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    desktop.Tell(owner, QStringLiteral("The league could not be read.\n\n") + Q(e.what()), title,
                 Desktop::Icon::Critical);
    return false;
  }
  QApplication::restoreOverrideCursor();
  if (!WriteReport(owner, desktop, session, lines, title)) return false;
  session.game.ReportKind = kCalibrationReportKind;
  StatReportXXX(session, reports);
  return true;
}

}  // namespace zo::ui
