/*
 * Builds the controls around the day's games: menus, calendar, play commands, options and bulk
 * replays. Each class places its widgets in a layout the caller hands in and reports what the user
 * picks through signals, mostly as a small index or number. Nothing is carried out here: the owner
 * acts on the signal and then sets the new state through the Show and SetEnabled methods. The
 * classes share no state, so a setting offered in two places, such as the speed, has to be set in
 * both. The team lists must be filled before an index is translated, and the pool warning added
 * before it is shown.
 */
#include "ui/season/ScheduledGamesControls.h"

#include "ui/season/ScheduledGamesParts.h"

namespace zo::ui::scheduled_games {

// ---------------------------------------------------------------------------------------
// The menus

WindowMenus::WindowMenus(QWidget* window, QVBoxLayout* root) : QObject(window) {
  auto* menus = new QMenuBar(window);
  root->setMenuBar(menus);
  QMenu* display = menus->addMenu(QStringLiteral("Display"));
  const char* recordNames[2] = {"Display Total Record", "Display Conference Record"};
  for (int i = 0; i < 2; ++i) {
    // The position in this array is the value the signal carries: 0 for the total record, 1 for
    // the conference record.
    standings_[i] = display->addAction(QString::fromLatin1(recordNames[i]));
    standings_[i]->setObjectName(QStringLiteral("StandingsTypeMenu%1").arg(i));
    standings_[i]->setCheckable(true);
    connect(standings_[i], &QAction::triggered, this, [this, i] { emit StandingsRecordChosen(i); });
  }
  QMenu* speed = display->addMenu(QStringLiteral("Computer Vs Computer Speed"));
  const char* speedNames[2] = {"Instant", "Regular - View Plays"};
  for (int i = 0; i < 2; ++i) {
    // Again the position is the value sent, 0 for Instant and 1 for Regular, the same numbers the
    // option buttons send.
    speed_[i] = speed->addAction(QString::fromLatin1(speedNames[i]));
    speed_[i]->setObjectName(QStringLiteral("ComputerVsComputerSubMenu%1").arg(i));
    speed_[i]->setCheckable(true);
    connect(speed_[i], &QAction::triggered, this, [this, i] { emit SpeedChosen(i); });
  }
  QMenu* tools = menus->addMenu(QStringLiteral("Tools"));
  QAction* allComputer = tools->addAction(QStringLiteral("Set All Coaches To Computer"));
  allComputer->setObjectName(QStringLiteral("SetAAllCoachesComputerMenu"));
  connect(allComputer, &QAction::triggered, this, [this] { emit AllCoachesChosen(false); });
  QAction* allHuman = tools->addAction(QStringLiteral("Set All Coaches To Human"));
  allHuman->setObjectName(QStringLiteral("SetAllCoachesHumanMenu"));
  connect(allHuman, &QAction::triggered, this, [this] { emit AllCoachesChosen(true); });
  tools_[0] = allComputer;
  tools_[1] = allHuman;
  // The developer panel has no button of its own: only its access key reaches it.
  altL_ = new QAction(window);
  altL_->setObjectName(QStringLiteral("AltLCommand"));
  altL_->setShortcut(QKeySequence(QStringLiteral("Alt+L")));
  connect(altL_, &QAction::triggered, this, &WindowMenus::AltLPressed);
  // A shortcut works only for an action that belongs to a widget. This one is in no menu, so
  // without this line Alt+L would do nothing.
  window->addAction(altL_);
}

// The two actions are not in an exclusive group: a click flips the tick of the one clicked and
// leaves the other alone. The owner therefore has to call this after each choice to leave just one
// ticked. It can't loop, as setChecked doesn't emit triggered. A mode other than 0 or 1 clears
// both ticks.
void WindowMenus::ShowStandingsRecord(int mode) {
  for (int i = 0; i < 2; ++i) standings_[i]->setChecked(mode == i);
}

// Needed after each choice for the same reason as the record ticks: picking the speed already in
// force would otherwise untick it.
void WindowMenus::ShowSpeed(int speed) {
  for (int i = 0; i < 2; ++i) speed_[i]->setChecked(i == speed);
}

// The record choice and Alt+L are left out and stay available at all times.
void WindowMenus::SetEnabled(bool free) {
  for (QAction* a : {speed_[0], speed_[1], tools_[0], tools_[1]}) a->setEnabled(free);
}

// ---------------------------------------------------------------------------------------
// The calendar

CalendarPanel::CalendarPanel(QWidget* panel, QVBoxLayout* column) : QObject(panel) {
  leagueName_ = new QLabel(panel);
  leagueName_->setObjectName(QStringLiteral("LeagueNameLabel"));
  leagueName_->setAlignment(Qt::AlignCenter);
  leagueName_->setStyleSheet(QStringLiteral("background:#004080;color:white;font-weight:bold"));
  column->addWidget(leagueName_);
  calendar_ = new QCalendarWidget(panel);
  calendar_->setObjectName(QStringLiteral("MonthView"));
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // Connected to clicked, which comes from the user's mouse and not from ShowDate. Only month and
  // day are sent; the year is not.
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) { emit DayClicked(d.month(), d.day()); });
  column->addWidget(calendar_);
  dateLabel_ = new QLabel(QStringLiteral("Today"), panel);
  dateLabel_->setObjectName(QStringLiteral("DateLabel"));
  dateLabel_->setAlignment(Qt::AlignCenter);
  column->addWidget(dateLabel_);
  seasonComplete_ = new QLabel(QString::fromLatin1(kSeasonCompleteText), panel);
  seasonComplete_->setObjectName(QStringLiteral("SeasonCompleteLabel"));
  seasonComplete_->setAlignment(Qt::AlignCenter);
  seasonComplete_->setStyleSheet(QStringLiteral("background:red;color:white;font-weight:bold"));
  seasonComplete_->hide();
}

void CalendarPanel::ShowLeagueName(const QString& name) { leagueName_->setText(name); }

// Month and day are stored even if the three numbers make no valid date, such as 30 February; the
// label is then empty, as toString gives an empty text for an invalid date.
void CalendarPanel::ShowDate(int year, int month, int day) {
  month_ = month;
  day_ = day;
  const QDate date(year, month, day);
  // If the date is selected already, the calendar is left alone, and a month the user has paged to
  // stays in view.
  if (calendar_->selectedDate() != date) {
    // setSelectedDate emits selectionChanged. Blocking it for this scope keeps a date set by the
    // program from passing for the user's choice.
    const QSignalBlocker block(calendar_);
    calendar_->setSelectedDate(date);
  }
  dateLabel_->setText(date.toString(QStringLiteral("dddd, MMMM d")));
}

void CalendarPanel::ShowSeasonComplete(bool shown) { seasonComplete_->setVisible(shown); }

void CalendarPanel::SetEnabled(bool enabled) { calendar_->setEnabled(enabled); }

// ---------------------------------------------------------------------------------------
// The play commands

PlayCommandsPanel::PlayCommandsPanel(QWidget* panel, QVBoxLayout* column) : QObject(panel), panel_(panel) {
  auto* buttons = new QGridLayout;
  // The buttons are made in the order of their command numbers, so command k is at playButtons_[k
  // - 1], which ShowDate relies on. This table only sets where they stand: place 1, the top right,
  // holds command 3.
  const int order[4] = {1, 3, 2, 4};  // Day, Month / Through, All
  for (int k = 1; k <= 4; ++k) {
    auto* b = new QPushButton(panel);
    b->setObjectName(QStringLiteral("PlayDayCommand%1").arg(k));
    b->setMinimumHeight(34);
    connect(b, &QPushButton::clicked, this, [this, k] { emit PlayCommandClicked(k); });
    playButtons_.push_back(b);
  }
  for (int i = 0; i < 4; ++i) buttons->addWidget(playButtons_[size_t(order[i] - 1)], i / 2, i % 2);
  pause_ = new QPushButton(QStringLiteral("Pause"), panel);
  pause_->setObjectName(QStringLiteral("PauseCommand"));
  connect(pause_, &QPushButton::clicked, this, &PlayCommandsPanel::PauseClicked);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), panel);
  cancel_->setObjectName(QStringLiteral("Command1"));
  connect(cancel_, &QPushButton::clicked, this, &PlayCommandsPanel::CancelClicked);
  buttons->addWidget(pause_, 2, 0);
  buttons->addWidget(cancel_, 2, 1);
  column->addLayout(buttons);
  progress_ = new QLabel(panel);
  progress_->setObjectName(QStringLiteral("ProgressLabel"));
  progress_->setWordWrap(true);
  column->addWidget(progress_);
  auto* playTeam = new QLabel(QStringLiteral("Play All Games For:"), panel);
  playTeam->setObjectName(QStringLiteral("Label2"));
  column->addWidget(playTeam);
  teamList_ = new QComboBox(panel);
  teamList_->setObjectName(QStringLiteral("SelectTeamList"));
  // activated comes only from a pick by the user, so filling the list in ShowTeams sends nothing.
  // The signal carries the position in the list, which TeamAt turns into a team number.
  connect(teamList_, qOverload<int>(&QComboBox::activated), this, &PlayCommandsPanel::PlayTeamChosen);
  column->addWidget(teamList_);
  // Selecting games without playing them yet: a play command then plays them with its own.
  auto* lists = new QHBoxLayout;
  // Takes the member pointer by reference, so the call sets selectList_ or unselectList_ itself.
  // Both must be set before the loops below add texts to them.
  const auto selectionList = [&](QListWidget*& list, const char* frame, const char* title, const char* name, int rows) {
    auto* box = new QGroupBox(QString::fromLatin1(title), panel);
    box->setObjectName(QString::fromLatin1(frame));
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(2, 2, 2, 2);
    list = new QListWidget(box);
    list->setObjectName(QString::fromLatin1(name));
    // Fixes the height by row count: 4 rows give 4 * 17 + 6 = 74 pixels.
    list->setFixedHeight(rows * 17 + 6);
    QFont small = list->font();
    small.setPointSizeF(7.5);
    list->setFont(small);
    l->addWidget(list);
    lists->addWidget(box);
  };
  selectionList(selectList_, "Select", "Select", "SelectList", 4);
  selectionList(unselectList_, "Frame2", "Deselect", "UnselectList", 4);
  // The texts before the first date is applied.
  for (const char* t : {"Play Entire Day", "Play Entire Month", "Play Entire Season"}) selectList_->addItem(QString::fromLatin1(t));
  for (const char* t : {"Deselect Entire Day", "Deselect Entire Month", "Deselect Entire Season"})
    unselectList_->addItem(QString::fromLatin1(t));
  // itemClicked also comes when the row is already the current one, so the same choice can be made
  // twice in a row; a signal for a changed row would miss the second click.
  connect(selectList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit SelectChosen(selectList_->row(item)); });
  connect(unselectList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit DeselectChosen(unselectList_->row(item)); });
  column->addLayout(lists);
  auto* deselectTeam = new QLabel(QStringLiteral("Deselect All Games For:"), panel);
  deselectTeam->setObjectName(QStringLiteral("Label3"));
  column->addWidget(deselectTeam);
  unselectTeamList_ = new QComboBox(panel);
  unselectTeamList_->setObjectName(QStringLiteral("UnselectTeamList"));
  connect(unselectTeamList_, qOverload<int>(&QComboBox::activated), this, &PlayCommandsPanel::DeselectTeamChosen);
  column->addWidget(unselectTeamList_);
}

// Makes the warning as a child of the panel but in no layout, so it can lie over other controls
// and takes no room while hidden. ShowPoolWarning uses the frame unchecked, so this must have run
// before it. It is meant to run once: a second call would make another frame and lose hold of the
// first.
void PlayCommandsPanel::AddPoolWarning() {
  poolWarning_ = new QFrame(panel_);
  poolWarning_->setObjectName(QStringLiteral("IncompletePoolPicture"));
  poolWarning_->setFrameShape(QFrame::Box);
  poolWarning_->setAutoFillBackground(true);
  // Selecting by name keeps the red border off the text inside, which as a QLabel is a QFrame too.
  poolWarning_->setStyleSheet(QStringLiteral("#IncompletePoolPicture{background:#FFFFC0;border:2px solid #C00000}"));
  auto* warning = new QVBoxLayout(poolWarning_);
  auto* note = new QLabel(QString::fromLatin1(kIncompletePoolText), poolWarning_);
  note->setObjectName(QStringLiteral("IncompletePoolLabel"));
  note->setWordWrap(true);
  QFont noteFont = note->font();
  noteFont.setBold(true);
  note->setFont(noteFont);
  warning->addWidget(note, 1);
  auto* dismiss = new QPushButton(QStringLiteral("Dismiss"), poolWarning_);
  dismiss->setObjectName(QStringLiteral("DismessPoolWarningCommand"));
  // Dismissing only hides the frame, so it can be shown again later.
  connect(dismiss, &QPushButton::clicked, poolWarning_, &QWidget::hide);
  warning->addWidget(dismiss, 0, Qt::AlignHCenter);
  poolWarning_->hide();
}

// Both lists are emptied and filled anew, which also drops any highlighted row. The order of the
// texts matters, because SelectChosen and DeselectChosen send nothing but the row.
void PlayCommandsPanel::ShowDate(int month, int day) {
  for (int k = 1; k <= 4; ++k) playButtons_[size_t(k - 1)]->setText(Q(PlayCommandCaption(static_cast<PlayCommand>(k), month, day)));
  selectList_->clear();
  for (const std::string& t : SelectListTexts(month, day)) selectList_->addItem(Q(t));
  unselectList_->clear();
  for (const std::string& t : DeselectListTexts(month, day)) unselectList_->addItem(Q(t));
}

// Keeps teamNumbers_ in step with both combo boxes: entry i of either box is team teamNumbers_[i].
// If only teams 1, 3 and 7 are in the league, index 2 means team 7. Slots are read from 1, so slot
// 0 is never listed.
void PlayCommandsPanel::ShowTeams(const League& league) {
  teamNumbers_.clear();
  teamList_->clear();
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (league.TeamTable[size_t(t)].InLeague == 1) {
      teamNumbers_.push_back(t);
      teamList_->addItem(Q(league.TeamTable[size_t(t)].City));
    }
  // An empty combo box selects the first item added to it. Setting -1 leaves the box blank until
  // the user picks a team.
  teamList_->setCurrentIndex(-1);
  unselectTeamList_->clear();
  for (int t : teamNumbers_) unselectTeamList_->addItem(Q(league.TeamTable[size_t(t)].City));
  unselectTeamList_->setCurrentIndex(-1);
}

// Gives 0 for an index outside the list, including the -1 of a box with no choice. No listed team
// has that number, so callers can test for it.
int PlayCommandsPanel::TeamAt(int listIndex) const {
  return listIndex >= 0 && listIndex < int(teamNumbers_.size()) ? teamNumbers_[size_t(listIndex)] : 0;
}

void PlayCommandsPanel::ShowProgress(const QString& text) { progress_->setText(text); }

QString PlayCommandsPanel::Progress() const { return progress_->text(); }

// The three flags are independent: play is for the four play buttons, idle for the lists, pause
// for Pause. Cancel is not touched and stays enabled.
void PlayCommandsPanel::SetEnabled(bool play, bool idle, bool pause) {
  for (QPushButton* b : playButtons_) b->setEnabled(play);
  teamList_->setEnabled(idle);
  selectList_->setEnabled(idle);
  unselectList_->setEnabled(idle);
  unselectTeamList_->setEnabled(idle);
  pause_->setEnabled(pause);
}

void PlayCommandsPanel::ShowPoolWarning() {
  // Over the play, pause and cancel commands and the team list below them.
  panel_->layout()->activate();
  // Positions are taken in the panel's coordinates, because the frame is the panel's direct child
  // and setGeometry expects them.
  const QPoint topLeft = playButtons_[0]->mapTo(panel_, QPoint(0, 0));
  const QPoint bottom = teamList_->mapTo(panel_, QPoint(0, teamList_->height()));
  // Leaves the same margin on the right as on the left, at least 2 pixels a side: a panel 240 wide
  // with the button at 6 gives 228. The next line holds the frame to at least 200 by 120, so the
  // text and the button keep some room in a small panel.
  const int width = panel_->width() - 2 * std::max(2, topLeft.x());
  poolWarning_->setGeometry(topLeft.x(), topLeft.y(), std::max(width, 200), std::max(bottom.y() - topLeft.y(), 120));
  // The frame has to lie above its siblings, or they could cover it and take its clicks.
  poolWarning_->raise();
  poolWarning_->show();
}

// ---------------------------------------------------------------------------------------
// The options

OptionsPanel::OptionsPanel(QWidget* panel, QVBoxLayout* column) : QObject(panel) {
  auto* speedBox = new QGroupBox(QStringLiteral("Comp vs Comp Speed"), panel);
  auto* speedLayout = new QHBoxLayout(speedBox);
  speedBox->setObjectName(QStringLiteral("Frame4"));
  instant_ = new QRadioButton(QStringLiteral("Instant"), speedBox);
  instant_->setObjectName(QStringLiteral("InstantOption"));
  regular_ = new QRadioButton(QStringLiteral("Regular"), speedBox);
  regular_->setObjectName(QStringLiteral("RegularOption"));
  speedLayout->addWidget(instant_);
  speedLayout->addWidget(regular_);
  // clicked is not emitted by setChecked, so ShowSpeed can set the buttons without sending the
  // choice back to the owner.
  connect(instant_, &QRadioButton::clicked, this, [this] { emit SpeedChosen(0); });
  connect(regular_, &QRadioButton::clicked, this, [this] { emit SpeedChosen(1); });
  column->addWidget(speedBox);
  opening_ = new QCheckBox(QStringLiteral("Opening Screen"), panel);
  opening_->setObjectName(QStringLiteral("OpeningCheck"));
  opening_->setToolTip(QStringLiteral(" Display this screen when starting the program.  "));
  connect(opening_, &QCheckBox::clicked, this, &OptionsPanel::OpeningScreenChosen);
  column->addWidget(opening_);
  ticker_ = new QCheckBox(QStringLiteral("Ticker (Hide Scores)"), panel);
  ticker_->setObjectName(QStringLiteral("TickerCheck"));
  // Unlike clicked, toggled is also emitted when the program changes the box, so TickerChosen can
  // go out from within ShowTicker.
  connect(ticker_, &QCheckBox::toggled, this, &OptionsPanel::TickerChosen);
  column->addWidget(ticker_);
}

// Every value but 1 shows Instant. Checking one button clears the other, as radio buttons with the
// same parent exclude each other.
void OptionsPanel::ShowSpeed(int speed) { (speed == 1 ? regular_ : instant_)->setChecked(true); }

void OptionsPanel::TickOpeningScreen() { opening_->setChecked(true); }

// loadingTicker_ is true just while setChecked runs, which marks a TickerChosen sent in that span
// as coming from the program. Nothing is sent if the box already has this state.
void OptionsPanel::ShowTicker(bool on) {
  loadingTicker_ = true;
  ticker_->setChecked(on);
  loadingTicker_ = false;
}

bool OptionsPanel::TickerChecked() const { return ticker_->isChecked(); }

// The opening screen box follows its own flag, so it can stay available while the speed and the
// ticker are locked.
void OptionsPanel::SetEnabled(bool idle, bool free) {
  ticker_->setEnabled(idle);
  instant_->setEnabled(idle);
  regular_->setEnabled(idle);
  opening_->setEnabled(free);
}

QRadioButton* OptionsPanel::SpeedOption(int index) const { return index == 0 ? instant_ : regular_; }

// ---------------------------------------------------------------------------------------
// The bulk replays

BulkReplayPanel::BulkReplayPanel(QWidget* panel, QVBoxLayout* column) : QObject(panel) {
  frame_ = new QGroupBox(QStringLiteral("Bulk Testing"), panel);
  frame_->setObjectName(QStringLiteral("BulkFrame"));
  auto* bulk = new QGridLayout(frame_);
  list_ = new QComboBox(frame_);
  list_->setObjectName(QStringLiteral("BulkList"));
  // Item i stands for i + 1 seasons, which Replays counts on; the list must stay unbroken from 1.
  for (int k = 1; k <= kBulkReplayMax; ++k) list_->addItem(QStringLiteral("%1 Seasons").arg(k));
  list_->setCurrentIndex(0);
  run_ = new QPushButton(QStringLiteral("Bulk Run!"), frame_);
  run_->setObjectName(QStringLiteral("BulkRunCommand"));
  connect(run_, &QPushButton::clicked, this, &BulkReplayPanel::RunClicked);
  auto* x = new QPushButton(QStringLiteral("X"), frame_);
  x->setObjectName(QStringLiteral("BulkXLabel"));
  x->setFixedWidth(24);
  // The X only sends a signal. The frame stays until the owner calls Hide.
  connect(x, &QPushButton::clicked, this, &BulkReplayPanel::CloseClicked);
  completed_ = new QLabel(QStringLiteral("Bulk Completed: "), frame_);
  completed_->setObjectName(QStringLiteral("BulkCompletedLabel"));
  bulk->addWidget(list_, 0, 0);
  bulk->addWidget(x, 0, 1);
  bulk->addWidget(run_, 1, 0, 1, 2);
  bulk->addWidget(completed_, 2, 0, 1, 2);
  bulk->addWidget(new QLabel(QStringLiteral("Averages saved in ") + QString::fromLatin1(kBulkReplayFile), frame_), 3, 0, 1, 2);
  // Starts hidden, and a hidden widget takes no room in the column.
  frame_->hide();
  column->addWidget(frame_);
}

// isHidden asks whether the frame itself was hidden. isVisible would also be false while the
// window is not on screen, and an opened frame would then count as closed.
bool BulkReplayPanel::Shown() const { return !frame_->isHidden(); }

void BulkReplayPanel::Show(bool runnable) {
  frame_->show();
  EnableRun(runnable);
}

void BulkReplayPanel::Hide() { frame_->hide(); }

// The list is locked along with the button, so the user can't change the number of replays while
// the button is off.
void BulkReplayPanel::EnableRun(bool on) {
  run_->setEnabled(on);
  list_->setEnabled(on);
}

// The first item, index 0, means 1 replay.
int BulkReplayPanel::Replays() const { return list_->currentIndex() + 1; }

void BulkReplayPanel::ShowCompleted(const QString& text) { completed_->setText(text); }

QWidget* BulkReplayPanel::Frame() const { return frame_; }

}  // namespace zo::ui::scheduled_games
