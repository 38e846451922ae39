#include "ui/season/ScheduledGamesWindow.h"

#include "ui/season/ScheduledGamesParts.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

using namespace scheduled_games;

void HoverButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  emit Hovered();
}

// ---------------------------------------------------------------------------------------
// The card

GameCardWidget::GameCardWidget(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("GameShape"));
  setFixedSize(262, 100);
  setAutoFillBackground(true);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 4, 6, 2);
  layout->setSpacing(2);
  QFont bold = font();
  bold.setBold(true);
  for (int side = 0; side < 2; ++side) {
    coach_[side] = new QPushButton(this);
    coach_[side]->setFixedSize(19, 19);
    coach_[side]->setToolTip(QStringLiteral(" Computer\\Human Coach "));
    bar_[side] = new QFrame(this);
    bar_[side]->setAutoFillBackground(true);
    auto* barLayout = new QVBoxLayout(bar_[side]);
    barLayout->setContentsMargins(2, 0, 2, 0);
    barLayout->setSpacing(0);
    team_[side] = new QLabel(bar_[side]);
    team_[side]->setFont(bold);
    team_[side]->setAlignment(Qt::AlignCenter);
    record_[side] = new QLabel(bar_[side]);
    record_[side]->setAlignment(Qt::AlignCenter);
    barLayout->addWidget(team_[side]);
    barLayout->addWidget(record_[side]);
    logo_[side] = new QLabel(this);
    logo_[side]->setFixedSize(31, 31);
    logo_[side]->setScaledContents(true);
    layout->addWidget(coach_[side], side, 0);
    layout->addWidget(bar_[side], side, 1);
    layout->addWidget(logo_[side], side, 2);
  }
  auto* buttons = new QVBoxLayout;
  play_ = new QPushButton(QStringLiteral("Play"), this);
  play_->setToolTip(QStringLiteral(" Play This Game Manually. "));
  auto_ = new QPushButton(QStringLiteral("Auto"), this);
  auto_->setToolTip(QStringLiteral(" Quick-Play This Game. "));
  box_ = new HoverButton(QStringLiteral("Box"), this);
  for (QPushButton* b : {play_, auto_, static_cast<QPushButton*>(box_)}) {
    b->setFont(bold);
    b->setFixedWidth(44);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons, 0, 3, 2, 1);
  line_ = new QLabel(this);
  line_->setAlignment(Qt::AlignCenter);
  layout->addWidget(line_, 2, 0, 1, 4);
}

void GameCardWidget::Show(const GameCardModel& card, const std::string& logoFolder,
                          const std::array<std::string, 2>& logos) {
  for (int side = 0; side < 2; ++side) {
    const GameCardSide& c = card.sides[size_t(side)];
    team_[side]->setText(Q(c.caption));
    team_[side]->setToolTip(Q("  " + c.caption + "  "));
    record_[side]->setText(Q(c.record));
    // Style sheets, fonts and logos are set only when they change: a day's cards are redrawn
    // over and over while a run plays, and each of these costs a restyle or a file read.
    SetStyleSheetIfChanged(bar_[side],
                           QStringLiteral("QFrame{background:%1;border:1px solid %2;} QLabel{color:%3;border:none;}")
                               .arg(ColourCss(c.back), ColourCss(c.barBorder), ColourCss(c.fore)));
    coach_[side]->setText(Q(c.coach));
    coach_[side]->setEnabled(!card.played);
    if (coach_[side]->font().bold() != (c.coach != "C")) {
      QFont f = coach_[side]->font();
      f.setBold(c.coach != "C");
      coach_[side]->setFont(f);
    }
    SetStyleSheetIfChanged(coach_[side], c.coach == "C" ? QStringLiteral("background:#E0E0E0") : QStringLiteral("background:#FFFFC0"));
    const std::string logoKey = logoFolder + "/" + logos[size_t(side)];
    if (logoKey != logoKey_[side]) {
      logoKey_[side] = logoKey;
      const QPixmap logo = LogoPixmap(logoFolder, logos[size_t(side)]);
      logo_[side]->setPixmap(logo);
      logo_[side]->setVisible(!logo.isNull());
    }
  }
  play_->setVisible(!card.played);
  auto_->setVisible(!card.played);
  box_->setVisible(card.played);
  box_->setEnabled(card.played);
  SetStyleSheetIfChanged(this, card.played ? QStringLiteral("QFrame#GameShape{background:#C0C0C0;border:2px solid #808080;}")
                                            : QStringLiteral("QFrame#GameShape{background:#FFFFFF;border:2px solid #000000;}"));
  line_->setText(Q(card.line));
  line_->setVisible(card.lineVisible);
  line_->setStyleSheet(QString());
  QFont plain = line_->font();
  plain.setBold(false);
  line_->setFont(plain);
  marked_ = false;
}

void GameCardWidget::MarkNowPlaying() {
  setStyleSheet(QStringLiteral("QFrame#GameShape{background:#FFFFC0;border:1px solid #000000;}"));
  QFont bold = line_->font();
  bold.setBold(true);
  line_->setFont(bold);
  line_->setStyleSheet(QStringLiteral("background:#FFFFC0;color:black"));
  line_->setText(QString::fromLatin1(kNowPlayingCardText));
  line_->show();
  play_->hide();
  auto_->hide();
  box_->setEnabled(false);
  box_->show();
  marked_ = true;
}

// ---------------------------------------------------------------------------------------
// The window

ScheduledGamesWindow::ScheduledGamesWindow(Session& session, Desktop& desktop, ReportPresenter* reports,
                                           QWidget* parent, bool developer)
    : QDialog(parent),
      s_(session),
      desktop_(desktop),
      reports_(reports),
      observer_(std::make_unique<Observer>(this)),
      developer_(developer),
      bulkObserver_(std::make_unique<BulkObserver>(this)) {
  setObjectName(QStringLiteral("ZOAUTOPLAY"));
  ApplyWindowTexture(this);
  setWindowTitle(QString::fromLatin1(kTitle));
  setMouseTracking(true);
  BuildWindow();
}

ScheduledGamesWindow::~ScheduledGamesWindow() { StopWorker(); }

void ScheduledGamesWindow::StopWorker() {
  if (runner_) runner_->RequestCancel();
  bulkObserver_->cancel = true;
  observer_->Stop();
  if (worker_.joinable()) worker_.join();
  running_ = false;
}

// ---------------------------------------------------------------------------------------
// Activation and the day

void ScheduledGamesWindow::Activate() {
  if (running_) return;
  // Games played here change the leaders: the boards are built again at their next opening.
  s_.app.LeaderBoardsLoaded = 0;
  League& league = s_.league;
  LoadLeague(s_.settings, league);
  if (s_.settings.SettingsRecord.OpeningScreen == 1) opening_->setChecked(true);
  loadingTicker_ = true;
  ticker_->setChecked(league.RulesRecord.ScoreTicker == 1);
  loadingTicker_ = false;
  const int tab = s_.settings.SettingsRecord.ScheduledGamesTab;
  tabs_->setCurrentIndex(tab <= 2 ? tab : 0);
  observer_->live = tabs_->currentIndex() == 1;
  ShowSpeed();
  leagueName_->setText(Q(Trim(league.RulesRecord.LeagueName)));
  seasonComplete_->hide();
  try {
    for (const std::string& note : LoadSchedule(league, s_.rng())) (void)note;
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The schedule could not be read: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Critical);
  }
  LoadTeams(league);
  teamListNumbers_.clear();
  teamList_->clear();
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (league.TeamTable[size_t(t)].InLeague == 1) {
      teamListNumbers_.push_back(t);
      teamList_->addItem(Q(league.TeamTable[size_t(t)].City));
    }
  teamList_->setCurrentIndex(-1);
  unselectTeamList_->clear();
  for (int t : teamListNumbers_) unselectTeamList_->addItem(Q(league.TeamTable[size_t(t)].City));
  unselectTeamList_->setCurrentIndex(-1);
  const ShownDate shown = ChooseShownDate(league);
  seasonComplete_->setVisible(shown.seasonComplete);
  ShowDate(shown.month, shown.day);
}

void ScheduledGamesWindow::ShowDate(int month, int day) {
  month_ = month;
  day_n_ = day;
  const QDate date(CalendarYear(s_.league, month), month, day);
  if (calendar_->selectedDate() != date) {
    const QSignalBlocker block(calendar_);
    calendar_->setSelectedDate(date);
  }
  s_.game.GameMonth = month;
  s_.game.GameDay = day;
  for (int k = 1; k <= 4; ++k) playButtons_[size_t(k - 1)]->setText(Q(PlayCommandCaption(static_cast<PlayCommand>(k), month, day)));
  dateLabel_->setText(date.toString(QStringLiteral("dddd, MMMM d")));
  SetSelectLists();
  if (running_) return;  // the day is redrawn after the game under way
  DisplaySked();
  DisplayStandings();
}

void ScheduledGamesWindow::DisplaySked() {
  // The bulk panel's runs replay the whole season: the day stays as it was meanwhile.
  if (!bulkFrame_->isHidden()) return;
  day_ = BuildDayView(s_.league, month_, day_n_);
  grid_->setRowCount(int(day_.rows.size()));
  for (int r = 0; r < int(day_.rows.size()); ++r)
    for (int c = 0; c < kDayGridColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(day_.rows[size_t(r)].cells[size_t(c)]));
      grid_->setItem(r, c, item);
    }
  grid_->resizeColumnsToContents();
  // Cards: made when first needed, kept and hidden when the day has fewer games.
  while (cards_.size() < day_.cards.size()) {
    const int k = int(cards_.size());
    auto* card = new GameCardWidget(cardCanvas_);
    cardLayout_->addWidget(card, k / 3, k % 3);  // placed again by LayOutCards
    connect(card->PlayButton(), &QPushButton::clicked, this, [this, k] { PlayCard(k, true); });
    connect(card->AutoButton(), &QPushButton::clicked, this, [this, k] { PlayCard(k, false); });
    connect(card->BoxButton(), &QPushButton::clicked, this, [this, k] { ShowCardBox(k); });
    connect(card->BoxButton(), &HoverButton::Hovered, this, [this, k] { ShowMouseBox(k); });
    for (int side = 0; side < 2; ++side)
      connect(card->CoachButton(side), &QPushButton::clicked, this, [this, k, side] { ToggleCardCoach(k, side); });
    cards_.push_back(card);
  }
  const std::string& logos = s_.settings.TeamLogosFolder;
  for (size_t k = 0; k < cards_.size(); ++k) {
    if (k >= day_.cards.size()) {
      cards_[k]->hide();
      continue;
    }
    const GameCardModel& card = day_.cards[k];
    const std::array<std::string, 2> names = {TeamOrNone(s_.league, card.sides[0].team).LogoFile,
                                              TeamOrNone(s_.league, card.sides[1].team).LogoFile};
    cards_[k]->Show(card, logos, names);
    cards_[k]->show();
  }
  LayOutCards();
  DrawLeaders();
  DrawHighlights();
  UpdateCommands();
}

int ScheduledGamesWindow::CardColumns() const {
  if (cards_.empty()) return 3;
  // A card has a fixed width; its layout's hint is narrower and would cut the last column.
  const int card = std::max(cards_.front()->sizeHint().width(), cards_.front()->minimumWidth());
  const int spacing = cardLayout_->spacing();
  const QMargins m = cardLayout_->contentsMargins();
  const int room = cardArea_->viewport()->width() - m.left() - m.right() - cardArea_->verticalScrollBar()->sizeHint().width();
  return std::clamp((room + spacing) / std::max(1, card + spacing), 1, 3);
}

void ScheduledGamesWindow::LayOutCards() {
  const int columns = CardColumns();
  if (columns == cardColumns_) return;
  cardColumns_ = columns;
  for (GameCardWidget* card : cards_) cardLayout_->removeWidget(card);
  for (int k = 0; k < int(cards_.size()); ++k) cardLayout_->addWidget(cards_[size_t(k)], k / columns, k % columns);
}

bool ScheduledGamesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cardArea_->viewport() && event->type() == QEvent::Resize) {
    cardColumns_ = 0;
    LayOutCards();
  }
  return QDialog::eventFilter(watched, event);
}

void ScheduledGamesWindow::DrawLeaders() {
  LeaderBoardRecord boards;
  try {
    boards = LoadLeaderBoards(s_.league.LeagueFolder);
  } catch (const std::exception&) {
    // A boards file that cannot be read shows empty grids.
  }
  const LeadersPanel panel = BuildLeadersPanel(s_.league, boards, day_.hideScores, s_.settings.PhotoFolder);
  for (int k = 0; k < 8; ++k) {
    QTableWidget* g = leaderGrids_[size_t(k)];
    g->clearContents();
    auto* title = new QTableWidgetItem(Q(panel.grids[size_t(k)].title));
    title->setBackground(QColor(0xC0, 0xC0, 0xC0));
    QFont f = g->font();
    f.setBold(true);
    title->setFont(f);
    g->setItem(0, 0, title);
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c) g->setItem(r + 1, c, new QTableWidgetItem(Q(Trim(panel.grids[size_t(k)].rows[size_t(r)][size_t(c)]))));
  }
  static const char* kPositions[6] = {"", "PG", "SG", "SF", "PF", "C"};
  for (int k = 0; k < 5; ++k) {
    const LeaderPictureModel& p = panel.pictures[size_t(k)];
    QLabel* l = leaderPictures_[size_t(k)];
    l->setToolTip(Q(p.tooltip));
    if (p.player == 0) {
      l->hide();
    } else if (!p.photo.empty() && !QPixmap(Q(p.photo)).isNull()) {
      l->setPixmap(QPixmap(Q(p.photo)));
      l->show();
    } else if (p.position >= 1) {
      // The generic picture of the position.
      l->setPixmap({});
      l->setText(QString::fromLatin1(kPositions[p.position]));
      l->setStyleSheet(QStringLiteral("background:#808080;color:white;font-weight:bold"));
      l->show();
    } else {
      l->hide();
    }
  }
}

void ScheduledGamesWindow::DrawHighlights() {
  // Read again at every redraw, so a game's new highlights come in at the top.
  try {
    TextReport report = HighlightsReport(s_.league);
    // An emptied file (a league reset) empties the list too.
    highlights_->clear();
    for (size_t i = 1; i < report.lines.size(); ++i) highlights_->addItem(Q(report.lines[i]));
  } catch (const std::exception&) {
  }
}

void ScheduledGamesWindow::ChooseStandingsRecord(int mode) {
  s_.league.RulesRecord.StandingsMode = static_cast<std::uint8_t>(mode);
  try {
    SaveRules(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The league rules could not be saved: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Critical);
  }
  DisplayStandings();
}

void ScheduledGamesWindow::DisplayStandings() {
  if (!bulkFrame_->isHidden()) return;
  for (int i = 0; i < 2; ++i) standingsMenu_[i]->setChecked(s_.league.RulesRecord.StandingsMode == i);
  const bool hide = HideScoresFor(CountDayGames(s_.league, month_, day_n_), s_.league.RulesRecord.ScoreTicker);
  const zo::StandingsGrid grid = BuildStandingsGrid(s_.league.TeamTable, s_.league.RulesRecord,
                                                s_.settings.SettingsRecord.StandingsTeamName,
                                                std::max(0, standingsTabs_->currentIndex()), hide);
  standings_->setRowCount(grid.TeamRows() + 1);
  for (int r = 0; r <= grid.TeamRows(); ++r)
    for (int c = 0; c < kStandingsColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(grid.Cell(r, c)));
      if (r == 0) item->setBackground(QColor(0xC0, 0xC0, 0xC0));
      standings_->setItem(r, c, item);
    }
  SizeStandingsColumns();
}

void ScheduledGamesWindow::SizeStandingsColumns() {
  // The designed shares of the grid's width: six blocks of team, W, L and GB.
  const int w = std::max(600, standings_->viewport()->width());
  // The figures' columns are never narrower than their widest text ("GB", "12.5"), which the
  // shares alone cut on a narrow window; the team column gives up the difference.
  const QFontMetrics fm(standings_->font());
  const int pad = 2 * fm.horizontalAdvance(QLatin1Char(' ')) + 4;
  const int figures[4] = {0, fm.horizontalAdvance(QStringLiteral("999")) + pad, fm.horizontalAdvance(QStringLiteral("999")) + pad,
                          fm.horizontalAdvance(QStringLiteral("99.5")) + pad};
  int widths[4];
  int used = 0;
  for (int k = 1; k < 4; ++k) {
    widths[k] = std::max(figures[k], w * kStandingsColumnWidths[size_t(k)] / kStandingsWidthWhole);
    used += widths[k];
  }
  widths[0] = std::max(fm.horizontalAdvance(QStringLiteral("Philadelphia")), w / kStandingsBlocks - used);
  for (int c = 0; c < kStandingsColumns; ++c) standings_->setColumnWidth(c, widths[c % 4]);
}

void ScheduledGamesWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeStandingsColumns();
  // The grid gets its new width only when the layout runs, after this event: size it again then.
  QTimer::singleShot(0, this, [this] { SizeStandingsColumns(); });
  if (mouseBox_->isVisible()) mouseBox_->setGeometry(tabs_->geometry());
}

int ScheduledGamesWindow::CardGame(int card) const {
  return card >= 0 && card < int(day_.rows.size()) ? day_.rows[size_t(card)].entry : 0;
}

void ScheduledGamesWindow::UpdateCommands() {
  // Nothing starts while a game runs or is held.
  const bool idle = !running_;
  for (QPushButton* b : playButtons_) b->setEnabled(idle || waitingAfterFinish_);
  teamList_->setEnabled(idle);
  selectList_->setEnabled(idle);
  unselectList_->setEnabled(idle);
  unselectTeamList_->setEnabled(idle);
  ticker_->setEnabled(idle);
  instant_->setEnabled(idle);
  regular_->setEnabled(idle);
  pause_->setEnabled(running_ && !bulkRunning_);
  // A bulk run owns the session: nothing that reads or writes it is offered meanwhile.
  const bool free = !bulkRunning_;
  calendar_->setEnabled(free);
  opening_->setEnabled(free);
  standingsTabs_->setEnabled(free);
  tabs_->setEnabled(free);
  for (QAction* a : {speedMenu_[0], speedMenu_[1], toolsMenu_[0], toolsMenu_[1]}) a->setEnabled(free);
  for (size_t k = 0; k < cards_.size(); ++k) {
    GameCardWidget* c = cards_[k];
    const bool played = k < day_.cards.size() && day_.cards[k].played;
    c->PlayButton()->setEnabled(idle);
    c->AutoButton()->setEnabled(idle);
    c->BoxButton()->setEnabled(idle);
    for (int side = 0; side < 2; ++side) c->CoachButton(side)->setEnabled(idle && !played);
  }
  grid_->setEnabled(idle);
  const bool held = held_;
  for (QPushButton* b : {continue_, next_, finish_, liveBox_, exit_, join_}) b->setEnabled(held);
}

// ---------------------------------------------------------------------------------------
// Options

void ScheduledGamesWindow::SetTicker(bool on) {
  if (running_) return;
  s_.league.RulesRecord.ScoreTicker = on ? 1 : 0;
  try {
    SaveRules(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The rules could not be saved: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Warning);
  }
  if (loadingTicker_) return;
  DisplaySked();
  DisplayStandings();
}

void ScheduledGamesWindow::SetOpeningScreen(bool on) {
  auto& opening = s_.settings.SettingsRecord.OpeningScreen;
  if (on && opening != 1) {
    opening = 1;
  } else if (!on && opening == 1) {
    opening = 0;
  } else {
    return;  // another window's choice stays
  }
  SaveSetup(s_.settings, s_.league);
}

void ScheduledGamesWindow::ChooseSpeed(int index) {
  if (held_ || running_) {
    QApplication::beep();
    ShowSpeed();
    return;
  }
  s_.settings.SettingsRecord.ViewComputerGames = static_cast<std::uint8_t>(index);
  ShowSpeed();
  SaveSetup(s_.settings, s_.league);
}

void ScheduledGamesWindow::ShowSpeed() {
  // The option pair and the Display menu show the one setting the preferences window shows too.
  const int speed = s_.settings.SettingsRecord.ViewComputerGames == 1 ? 1 : 0;
  for (int i = 0; i < 2; ++i) speedMenu_[i]->setChecked(i == speed);
  (speed == 1 ? regular_ : instant_)->setChecked(true);
}

void ScheduledGamesWindow::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The game under way ends first; the window closes when the run has stopped.
    CancelRun();
    event->ignore();
    return;
  }
  EndVisit();
  QDialog::closeEvent(event);
}

void ScheduledGamesWindow::reject() {
  if (running_) {
    CancelRun();
    return;
  }
  EndVisit();
  QDialog::reject();
}

void ScheduledGamesWindow::EndVisit() {
  // The games the run played opened the session one after another; only a game handed on to
  // the game screen keeps it open.
  if (screenGameEntry_ == 0) s_.game.GameSessionOpen = false;
  // The front page is rebuilt and painted after every run, however it ended: a game screen
  // closed earlier (a game saved to be resumed) leaves its paint held back.
  s_.app.RebuildNews = true;
  s_.app.SkipNewsPaint = 0;
}

void ScheduledGamesWindow::Leave() {
  EndVisit();
  hide();
}

bool ShowScheduledGames(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter* reports,
                        bool poolWarning) {
  if (session.game.GameSessionOpen) return false;
  try {
    LoadSchedule(session.league, session.rng());
    if (DropSelections(session.league) > 0) SaveSchedule(session.league, session.rng());
  } catch (const std::exception& e) {
    desktop.Tell(parent, QStringLiteral("The schedule could not be read: ") + e.what(), QString::fromLatin1(kTitle),
                 Desktop::Icon::Critical);
    return false;
  }
  ScheduledGamesWindow window(session, desktop, reports, parent, DeveloperToolsAllowed());
  window.Activate();
  // Once the window is up and laid out: the warning lies over its play commands.
  if (poolWarning) QTimer::singleShot(0, &window, [&window] { window.ShowIncompletePoolWarning(); });
  window.exec();
  session.app.RebuildNews = true;
  session.app.SkipNewsPaint = 0;
  if (window.ScreenGameEntry() == 0) return false;
  if (window.ScreenGameJoined()) {
    GameScreen::OpenResumed(session, desktop, parent, window.JoinedReplayLines());
    return true;
  }
  // The human game's coaches and options, then the game screen (or, if the user handed both
  // sides to the computer unwatched, the game at once, counted by its own update).
  ShowGamePreferences(parent, session, desktop);
  if (PlayPreparedGame(session) == PlayOutcome::PlayedAtOnce) return false;
  GameScreen::Open(session, desktop, parent);
  return true;
}

}  // namespace zo::ui
