/*
 * Shows ranked leader lists as fixed-width text on labels, with short secondary lists beside the
 * main one, for the category of the current tab. ShowLeaders2010 finds or makes the dialog, calls
 * Activate and runs it modally only when that succeeds. Activate refills the player lists, the
 * single-game bests and the choice lists, after which DisplayLeadersByTab sorts and paints the
 * current tab. The handlers for statistics, highlighted team and list lengths write into the
 * session's settings record and save it at once. While loadingLists_ is set, signals from lists
 * being refilled do not redraw. BuildReport writes the ticked categories from the same player
 * lists.
 */
#include "ui/reports/Leaders2010Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "session/Session.h"
#include "data/RecordFile.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "data/SettingsFile.h"
#include "reports/ReportOutput.h"
#include "reports/TeamChoice.h"
#include "ui/app/Desktop.h"
#include "ui/app/TeamColor.h"
#include "ui/reports/CustomLeaderBoardsWindow.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kCaption = "Zandor! PC Basketball Leader Boards";
constexpr const char* kComputerOnly = "This Report Is Only Available For Replay Statistics.";
constexpr std::int32_t kWhite = 0xFFFFFF, kBlack = 0;
constexpr int kDivisions = 24;

// Four periods of 12 minutes give 48. Captions and tab recognition both take this figure, so they
// have to be computed from the same rules.
int GameMinutes(const League& league) {
  return int(league.RulesRecord.MinutesPerPeriod) * int(league.RulesRecord.PeriodsPerGame);
}

// Returns exactly n bytes: "ABCD" cut to 3 is "ABC", and "AB" becomes "AB" with one blank. The
// fixed-width columns and the stored three-letter highlight depend on this length.
std::string PadCut(std::string_view s, std::size_t n) {
  std::string out(s.substr(0, std::min(n, s.size())));
  out.resize(n, ' ');
  return out;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

Leaders2010Window::Leaders2010Window(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  // ShowLeaders2010 searches the parent's children for this very name; if the two differ, each
  // opening makes another window.
  setObjectName("ZOLeaders2010");
  setWindowTitle(QString::fromLatin1(kCaption));
  setModal(true);
  // Stays set until Activate has filled the lists, so that no signal draws a board from empty
  // player lists.
  loadingLists_ = true;
  if (parent) setWindowIcon(parent->windowIcon());

  auto* layout = new QHBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  // 48 minutes only serve to create the tabs; Activate renames tab 1 and the check boxes for the
  // league's real game length.
  const auto captions = Leaders2010Captions(48);
  for (const std::string& caption : captions) {
    auto* page = new QWidget(tabs_);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    tabs_->addTab(page, Q(caption));
  }
  layout->addWidget(tabs_, 1);

  // The display labels, on one white picture that moves to the current tab's page.
  auto* picture = new QFrame(this);
  picture->setObjectName("LeaderPicture");
  picture->setAutoFillBackground(true);
  picture->setStyleSheet(QStringLiteral("#LeaderPicture{background:white;}"));
  picture_ = picture;
  auto* grid = new QGridLayout(picture);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(0);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto makeLabel = [&](const QString& name) {
    auto* l = new QLabel(picture);
    l->setObjectName(name);
    // Plain text keeps characters such as < in a name or heading from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(fixed);
    l->setAutoFillBackground(true);
    return l;
  };
  for (int k = 0; k < kMainLabels; ++k) {
    main_[static_cast<std::size_t>(k)] = makeLabel(QStringLiteral("MainLeaderLabel(%1)").arg(k));
    grid->addWidget(main_[static_cast<std::size_t>(k)], k, 0, Qt::AlignLeft | Qt::AlignTop);
  }
  for (int k = 0; k < kSecondaryLabels; ++k) {
    secondary_[static_cast<std::size_t>(k)] = makeLabel(QStringLiteral("SecLabel(%1)").arg(k));
    // Labels run down 36 rows and then into the next column: label 40 stands in row 4 of column 2.
    // As 36 is a multiple of six, no category block is split between columns.
    grid->addWidget(secondary_[static_cast<std::size_t>(k)], k % 36, 1 + k / 36, Qt::AlignLeft | Qt::AlignTop);
  }
  // Column 3 and row 36 hold no label of their own; they take up the spare space, so the lists
  // stay packed at the top left.
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(36, 1);
  computerOnly_ = new QLabel(QString::fromLatin1(kComputerOnly), picture);
  computerOnly_->setObjectName("ComputerOnlyLabel");
  QFont big = font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  computerOnly_->setFont(big);
  computerOnly_->hide();
  // The notice lies over the same cells as the leader labels, which is why it has to be raised
  // when it is shown.
  grid->addWidget(computerOnly_, 0, 0, 36, 4, Qt::AlignCenter);
  // The tab signal is not connected yet, so the first page has to be given the picture by hand.
  MovePicture(0);

  auto* side = new QVBoxLayout;
  layout->addLayout(side);
  auto* report = new QGroupBox(QStringLiteral("Custom Report"), this);
  report->setObjectName("Frame1");
  auto* reportLayout = new QGridLayout(report);
  for (int k = 1; k <= kReportChecks; ++k) {
    auto* box = new QCheckBox(Q(captions[static_cast<std::size_t>(k - 1)]), report);
    box->setObjectName(QStringLiteral("LeaderCheck(%1)").arg(k));
    checks_[static_cast<std::size_t>(k - 1)] = box;
    // Two boxes to a row: box 4 lands in row 1, column 1. Box k stands for tab k - 1, a match
    // BuildReport relies on.
    reportLayout->addWidget(box, (k - 1) / 2, (k - 1) % 2);
  }
  auto* primaryLabel = new QLabel(QStringLiteral("Primary Leaders"), report);
  primaryLabel->setObjectName("Label5");
  primaryList_ = new QComboBox(report);
  primaryList_->setObjectName("PrimaryList");
  // Positions are stored as they are, and the two lists count differently. Here position 3 means
  // Top 20 and position 10 means All; in the secondary list position 0 is None and position 3
  // means Top 15.
  for (int k = 1; k <= 10; ++k) primaryList_->addItem(QStringLiteral("Top %1").arg(5 * k));
  primaryList_->addItem(QStringLiteral("All"));
  auto* secondaryLabel = new QLabel(QStringLiteral("Secondary Leaders"), report);
  secondaryLabel->setObjectName("Label6");
  secondaryList_ = new QComboBox(report);
  secondaryList_->setObjectName("SecondaryList");
  secondaryList_->addItem(QStringLiteral("None"));
  for (int k = 1; k <= 10; ++k) secondaryList_->addItem(QStringLiteral("Top %1").arg(5 * k));
  reportLayout->addWidget(primaryLabel, 5, 0);
  reportLayout->addWidget(secondaryLabel, 5, 1);
  reportLayout->addWidget(primaryList_, 6, 0);
  reportLayout->addWidget(secondaryList_, 6, 1);
  selectAll_ = new QPushButton(QStringLiteral("Select All Categories"), report);
  selectAll_->setObjectName("Command4");
  clear_ = new QPushButton(QStringLiteral("Clear Choices"), report);
  clear_->setObjectName("Command5");
  view_ = new QPushButton(QStringLiteral("Build/View Report"), report);
  view_->setObjectName("VIEWCommand");
  custom_ = new QPushButton(QStringLiteral("Custom Leaders"), report);
  custom_->setObjectName("CustomCommand");
  reportLayout->addWidget(selectAll_, 7, 0);
  reportLayout->addWidget(clear_, 7, 1);
  reportLayout->addWidget(view_, 8, 0);
  reportLayout->addWidget(custom_, 8, 1);
  side->addWidget(report);

  auto* conference = new QGroupBox(QStringLiteral("Conference"), this);
  conference->setObjectName("Frame4");
  auto* conferenceLayout = new QVBoxLayout(conference);
  conferenceList_ = new QComboBox(conference);
  conferenceList_->setObjectName("ConferenceList");
  statList_ = new QComboBox(conference);
  statList_->setObjectName("LeaderZlist");
  statList_->addItems({QStringLiteral("Real Statistics"), QStringLiteral("Replay Statistics")});
  auto* highlightLabel = new QLabel(QStringLiteral("Highlight Team"), conference);
  highlightLabel->setObjectName("Label7");
  highlightLabel->setToolTip(QStringLiteral("Click to change highlighted team."));
  highlightList_ = new QComboBox(conference);
  highlightList_->setObjectName("HighlightList");
  highlightList_->setEditable(true);
  // Typed text is not added to the list, which keeps only the teams Activate put there.
  highlightList_->setInsertPolicy(QComboBox::NoInsert);
  refresh_ = new QPushButton(QStringLiteral("Refresh"), conference);
  refresh_->setObjectName("Command6");
  exit_ = new QPushButton(QStringLiteral("Exit "), conference);
  exit_->setObjectName("Command2");
  conferenceLayout->addWidget(conferenceList_);
  conferenceLayout->addWidget(statList_);
  conferenceLayout->addWidget(highlightLabel);
  conferenceLayout->addWidget(highlightList_);
  conferenceLayout->addWidget(refresh_);
  conferenceLayout->addWidget(exit_);
  side->addWidget(conference);
  side->addStretch(1);

  // A stored statistics line other than 1 or 2 is the real one.
  auto& r = s_.settings.SettingsRecord;
  if (r.LeaderStatSet != 1 && r.LeaderStatSet != 2) r.LeaderStatSet = 1;
  // The stored line counts from 1 and the list from 0. This is set before the signals are
  // connected, so it neither saves nor draws.
  statList_->setCurrentIndex(r.LeaderStatSet - 1);
  SaveSettings();

  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    MovePicture(tab);
    DisplayLeadersByTab();
  });
  // Activate clears and refills this list, which changes its index several times; the flag holds
  // back those redraws.
  connect(conferenceList_, &QComboBox::currentIndexChanged, this, [this] {
    if (!loadingLists_) DisplayLeadersByTab();
  });
  connect(statList_, &QComboBox::currentIndexChanged, this, &Leaders2010Window::StatisticsChosen);
  // The activated signal comes only from the user's own choice, so refilling the list in Activate
  // does not overwrite the stored team.
  connect(highlightList_, &QComboBox::activated, this, &Leaders2010Window::HighlightChosen);
  connect(primaryList_, &QComboBox::currentIndexChanged, this, [this](int position) {
    // An index of -1 means that nothing is selected; cast to a byte it would be stored as 255.
    if (position < 0) return;
    s_.settings.SettingsRecord.LeaderBoardPrimary = static_cast<std::uint8_t>(position);
    SaveSettings();
  });
  connect(secondaryList_, &QComboBox::currentIndexChanged, this, [this](int position) {
    if (position < 0) return;
    s_.settings.SettingsRecord.LeaderBoardSecondary = static_cast<std::uint8_t>(position);
    SaveSettings();
  });
  connect(refresh_, &QPushButton::clicked, this, &Leaders2010Window::DisplayLeadersByTab);
  connect(selectAll_, &QPushButton::clicked, this, [this] {
    for (QCheckBox* box : checks_) box->setChecked(true);
  });
  connect(clear_, &QPushButton::clicked, this, [this] {
    for (QCheckBox* box : checks_) box->setChecked(false);
  });
  connect(view_, &QPushButton::clicked, this, &Leaders2010Window::BuildReport);
  connect(custom_, &QPushButton::clicked, this, [this] {
    // The custom boards rank the players this window's lists were filled from.
    ShowCustomLeaders(this, s_, desktop_, BoardPlayers(lists_.Players).subspan(1), reports_);
    // Back from the custom boards: the window is shown again as on every return.
    Activate();
  });
  // Hiding ends the modal run but not the object, so a window with a parent is found again at the
  // next opening with its tab and ticks as they were.
  connect(exit_, &QPushButton::clicked, this, &QWidget::hide);
}

// A failed write is reported and otherwise ignored: the choice still holds in memory for this run.
void Leaders2010Window::SaveSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + e.what(), windowTitle(),
                  Desktop::Icon::Critical);
  }
}

// One picture with all its labels serves every tab, so changing tabs moves widgets instead of
// making them. An index without a page, such as -1, and a picture already in place are both left
// alone.
void Leaders2010Window::MovePicture(int tab) {
  QWidget* page = tabs_->widget(tab);
  if (!page || picture_->parentWidget() == page) return;
  page->layout()->addWidget(picture_);
  // A widget becomes invisible when it gets a new parent, so it must be shown again after the
  // move.
  picture_->show();
}

void Leaders2010Window::StatisticsChosen(int position) {
  if (position < 0) return;
  s_.settings.SettingsRecord.LeaderStatSet = static_cast<std::uint8_t>(position + 1);
  SaveSettings();
  if (!loadingLists_) DisplayLeadersByTab();
}

void Leaders2010Window::HighlightChosen() {
  // Cut to three characters, the "-----" entry is stored as "---".
  s_.settings.SettingsRecord.LeaderHighlight = PadCut(highlightList_->currentText().toStdString(), 3);
  SaveSettings();
  DisplayLeadersByTab();
}

// The statistics line counts from 1 and the conference from 0, where 0 is all teams; an empty
// selection of -1 is raised to 0. The length of the main list comes from the settings record, not
// from its combo box.
LeaderChoices Leaders2010Window::Choices() const {
  return {statList_->currentIndex() + 1, std::max(0, conferenceList_->currentIndex()),
          s_.settings.SettingsRecord.LeaderBoardPrimary};
}

// Brings the window up to date with the league and the settings, on opening and after each return
// from the reports or the custom boards. Returns false when the players cannot be read; lists_
// then keeps its earlier content and nothing is redrawn.
bool Leaders2010Window::Activate() {
  loadingLists_ = true;
  // Override cursors stack, and DisplayLeadersByTab sets and restores one of its own. Each way out
  // of this method therefore has to restore exactly once.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const League& league = s_.league;
  const int minutes = GameMinutes(league);
  const auto captions = Leaders2010Captions(minutes);
  // DisplayLeadersByTab tells the tab from its text and the game minutes, so the caption must be
  // renewed before the lists are drawn.
  tabs_->setTabText(1, Q(captions[1]));

  // The work lists describe the player file as it is now.
  try {
    lists_ = FillLeaderListsFromFile(league);
  } catch (const FileError& e) {
    QApplication::restoreOverrideCursor();
    loadingLists_ = false;
    desktop_.Tell(this, QStringLiteral("The players could not be read: ") + e.what(), windowTitle(),
                  Desktop::Icon::Critical);
    return false;
  }
  try {
    top40_ = LoadTop40Performances(league.LeagueFolder);
  } catch (const FileError&) {
    top40_ = Top40Record{};  // no single-game bests to show
  }

  auto& r = s_.settings.SettingsRecord;
  conferenceList_->clear();
  conferenceList_->addItem(QStringLiteral("All Teams"));
  for (int d = 1; d <= kDivisions; ++d)
    conferenceList_->addItem(Q("Division:" + PadCut(league.RulesRecord.DivisionNames[static_cast<std::size_t>(d - 1)], 15)));
  // A stored division counts only beside a marker of 99. With another marker it is reset to 0, and
  // the marker is set so that the next call leaves the division alone.
  if (r.LeaderBoardDivisionMarker != 99) {
    r.LeaderBoardDivisionMarker = 99;
    r.LeaderBoardDivision = 0;
  }
  conferenceList_->setCurrentIndex(ListedTeamChoice(r.LeaderBoardDivision, league.RulesRecord, kDivisions));

  highlightList_->clear();
  highlightList_->addItem(QStringLiteral("-----"));
  // Team slots count from 1, and only teams with InLeague equal to 1 are offered.
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague == 1) highlightList_->addItem(Q(PadCut(team.Abbreviation, 3)));
  }
  // Sets the text rather than an index, so a stored team that is not in the list is still shown.
  highlightList_->setEditText(Q(Trim(r.LeaderHighlight)));

  // Position 0, None, is a valid secondary choice and is kept; anything above 10 falls back to 1,
  // Top 5.
  if (r.LeaderBoardSecondary > 10) r.LeaderBoardSecondary = 1;
  if (r.LeaderBoardPrimary == 0 || r.LeaderBoardPrimary > 10) r.LeaderBoardPrimary = 1;
  const int primary = r.LeaderBoardPrimary, secondary = r.LeaderBoardSecondary;
  primaryList_->setCurrentIndex(primary);
  secondaryList_->setCurrentIndex(secondary);
  // Stored as the lists' handling stores a choice, also when the position did not change.
  r.LeaderBoardPrimary = static_cast<std::uint8_t>(primary);
  r.LeaderBoardSecondary = static_cast<std::uint8_t>(secondary);
  SaveSettings();

  QFont checkFont = checks_[0]->font();
  checkFont.setPointSize(10);
  for (int k = 1; k <= kReportChecks; ++k) {
    checks_[static_cast<std::size_t>(k - 1)]->setText(Q(captions[static_cast<std::size_t>(k - 1)]));
    checks_[static_cast<std::size_t>(k - 1)]->setFont(checkFont);
  }
  loadingLists_ = false;
  DisplayLeadersByTab();
  QApplication::restoreOverrideCursor();
  return true;
}

// Bold and underline go together and mark a heading. Both are set on every call, because a label
// that was a heading or highlighted may next hold an ordinary line.
void Leaders2010Window::Paint(QLabel* label, std::int32_t fore, std::int32_t back, bool bold) {
  label->setStyleSheet(QStringLiteral("color:%1;background:%2;").arg(CssColor(fore), CssColor(back)));
  QFont f = label->font();
  f.setBold(bold);
  f.setUnderline(bold);
  label->setFont(f);
}

// Recolours the label only if HighlightOf returns colours for the line; otherwise the earlier
// paint stays. The label must therefore be painted black on white first.
void Leaders2010Window::Highlight(QLabel* label, const std::string& line, bool primary) {
  if (const auto colors = HighlightOf(s_.league, line, primary, highlightList_->currentText().toStdString()))
    Paint(label, colors->Fore, colors->Back, false);
}

void Leaders2010Window::DisplayLeadersByTab() {
  loadingLists_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const League& league = s_.league;
  const int minutes = GameMinutes(league);
  const LeaderChoices choices = Choices();
  for (QLabel* l : main_) {
    l->clear();
    Paint(l, kBlack, kWhite, false);
  }
  const Leaders2010Tab tab = Leaders2010TabOf(tabs_->tabText(tabs_->currentIndex()).toStdString(), minutes);
  board_ = SortOptionMain(league, lists_, choices, tab, top40_);
  for (QLabel* l : secondary_) l->clear();

  // Five blanks and a title of 24 characters put the column heading at character 29, whatever the
  // title's length.
  main_[0]->setText(Q("     " + PadCut(board_.Title, 24) + board_.Heading + "  "));
  Paint(main_[0], kBlack, kWhite, true);
  // Label 0 holds the heading, so one line fewer than there are labels fits; further lines are not
  // shown.
  const int rows = std::min<int>(kMainLabels - 1, static_cast<int>(board_.Lines.size()));
  for (int i = 1; i <= rows; ++i) {
    const std::string& line = board_.Lines[static_cast<std::size_t>(i - 1)];
    main_[static_cast<std::size_t>(i)]->setText(Q(line));
    Highlight(main_[static_cast<std::size_t>(i)], line, true);
  }
  for (QLabel* l : secondary_) Paint(l, kBlack, kWhite, false);

  // Each category takes a block of six labels, its name and its top five; twelve blocks.
  secondaryLines_.clear();
  int slot = 0;
  for (const std::string& name : board_.SecondaryNames) {
    // Tested only at the start of a block, which is enough while the number of labels is a
    // multiple of six.
    if (slot >= kSecondaryLabels) break;
    const auto lines =
        SortOptionSecondary(league, lists_, choices, name, s_.settings.SettingsRecord.LeaderBoardSecondary, top40_);
    secondaryLines_.push_back(lines);
    QLabel* title = secondary_[static_cast<std::size_t>(slot++)];
    title->setText(Q(name));
    Paint(title, kBlack, kWhite, true);
    // The slot advances for missing lines too, so each block keeps its six labels. A category that
    // starts at slot 6 with three lines fills 7 to 9, leaves 10 and 11 blank, and the next starts
    // at 12.
    for (std::size_t j = 0; j < 5; ++j, ++slot) {
      if (j >= lines.size()) continue;
      QLabel* l = secondary_[static_cast<std::size_t>(slot)];
      // Without the trailing blanks a highlight colour ends where the text ends.
      const std::string text = TrimRight(lines[j]);
      l->setText(Q(text));
      Highlight(l, text, false);
    }
  }

  QApplication::restoreOverrideCursor();
  computerOnly_->hide();
  if (choices.StatLine == 1 && ReplayOnlyTab(tab)) {
    for (QLabel* l : main_) {
      l->clear();
      Paint(l, kBlack, kWhite, false);
    }
    for (QLabel* l : secondary_) {
      l->clear();
      Paint(l, kBlack, kWhite, false);
    }
    computerOnly_->show();
    computerOnly_->raise();
  }
}

// Writes the ticked categories to the report file and, if a presenter is set, shows it. The boards
// are redrawn first, and messages wait until the busy pointer is gone.
void Leaders2010Window::BuildReport() {
  SaveSettings();
  DisplayLeadersByTab();
  std::array<bool, 10> ticked{};
  // Stays -1 when no box is ticked, and the current tab is then left as it is.
  int last = -1;
  for (int k = 0; k < kReportChecks; ++k)
    if (checks_[static_cast<std::size_t>(k)]->isChecked()) ticked[static_cast<std::size_t>(k)] = true, last = k;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Leaders2010Report report = Leaders2010ReportLines(s_.league, lists_, Choices(), ticked,
                                                          s_.settings.SettingsRecord.LeaderBoardSecondary, top40_);
  QString failure;
  try {
    WriteReportFile(s_.league, report.Lines);
  } catch (const FileError& e) {
    failure = QString::fromUtf8(e.what());
  }
  QApplication::restoreOverrideCursor();
  for (const std::string& message : report.Messages)
    desktop_.Tell(this, Q(message), QString::fromLatin1(kNoLeadersTitle), Desktop::Icon::Warning);
  // The last ticked tab stays the current one.
  if (last >= 0) tabs_->setCurrentIndex(last);
  if (!failure.isEmpty()) {
    desktop_.Tell(this, QStringLiteral("The report could not be written.\n\n") + failure, windowTitle(),
                  Desktop::Icon::Critical);
    return;
  }
  // Reached only once the file is written, so a failed report leaves the previous kind in place.
  s_.game.ReportKind = kLeaders2010ReportKind;
  if (!reports_) return;
  StatReportXXX(s_, *reports_);
  // Back from the report: the window is shown again as on every return.
  Activate();
}

void Leaders2010Window::closeEvent(QCloseEvent* event) {
  // The close box ends the window; the next opening makes it anew.
  QDialog::closeEvent(event);
  // Deletion waits for the event loop, because the dialog's own code is still running here.
  deleteLater();
}

void ShowLeaders2010(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter* reports) {
  // The dialog can be destroyed around its modal run; the guarded pointer then turns null, and the
  // last test does not delete it twice.
  QPointer<Leaders2010Window> window =
      parent ? parent->findChild<Leaders2010Window*>("ZOLeaders2010", Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new Leaders2010Window(session, desktop, parent);
  // Without a presenter in this call, one set at an earlier opening stays in use.
  if (reports) window->SetReportPresenter(reports);
  if (window->Activate()) window->exec();
  if (!parent && window) delete window.data();
}

}  // namespace zo::ui
