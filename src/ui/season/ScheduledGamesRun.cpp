// The scheduled-games window's run control: the play commands, a run on its worker and its end,
// the bulk replays, the now-playing frame's key-play stops, and the cards' and grid's commands.
#include "ui/season/ScheduledGamesWindow.h"

#include "ui/season/ScheduledGamesParts.h"

namespace zo::ui {

using namespace scheduled_games;

// ---------------------------------------------------------------------------------------
// Runs

void ScheduledGamesWindow::PlayDayCommand(int index) {
  if (index < 1 || index > 4) return;
  if (running_ && !waitingAfterFinish_) return;
  SelectForPlayCommand(s_.league, static_cast<PlayCommand>(index), calendar_->Month(), calendar_->Day());
  if (waitingAfterFinish_) {
    // The run waiting after Finish goes on with the games now selected.
    waitingAfterFinish_ = false;
    runner_->FrameFlags().finishRequested = false;
    UpdateCommands();
    observer_->Go();
    return;
  }
  StartRun();
}

void ScheduledGamesWindow::PlayCard(int card, bool manual) {
  const int entry = cards_->EntryOf(card);
  if (running_ || entry == 0) return;
  ScheduleGameRecord& e = s_.league.ScheduleTable[size_t(entry)];
  if (StatusOf(e) == 'P' || StatusOf(e) == 'D') return;
  e.Status = "N";
  if (manual && ComputerGame(e)) e.CoachTypes = {"H", "H"};
  StartRun();
}

void ScheduledGamesWindow::PlayTeam(int listIndex) {
  const int team = commands_->TeamAt(listIndex);
  if (running_ || team == 0) return;
  SelectTeamGames(s_.league, team);
  StartRun();
}

int ScheduledGamesWindow::RunJobs() { return std::clamp(QThread::idealThreadCount() - 1, 1, 4); }

void ScheduledGamesWindow::StartRun() {
  if (running_) return;
  if (!AnySelected(s_.league)) {
    desktop_.Tell(this, QStringLiteral("No games are marked to play"), QStringLiteral("No games are marked to play"),
                  Desktop::Icon::Warning);
    return;
  }
  if (worker_.joinable()) worker_.join();
  SeasonRunOptions options;
  options.seed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  // A day's independent games on a few threads, as the command line plays them; each game has
  // its own random stream, so the threads change no result.
  options.jobs = RunJobs();
  runner_ = std::make_unique<SeasonRunner>(s_, options, observer_.get());
  redrawClock_.invalidate();
  observer_->Reset();
  running_ = true;
  cancelAsked_ = false;
  HideMouseBox();
  live_->Clear();
  commands_->ShowProgress(QStringLiteral("Starting..."));
  UpdateCommands();
  worker_ = std::thread([this] {
    SeasonRunResult r;
    try {
      r = runner_->Run();
    } catch (const std::exception& e) {
      r.end = RunEnd::Failed;
      r.title = "Results not saved";
      r.message = e.what();
    }
    QMetaObject::invokeMethod(this, [this, r] { RunFinished(r); }, Qt::QueuedConnection);
  });
}

void ScheduledGamesWindow::BetweenGames(int done, int selected) {
  // The worker waits: the session is the window's until the next game is queued.
  played_ = done;
  commands_->ShowProgress(QStringLiteral("Played %1 of %2 games").arg(done).arg(selected));
  live_->SetFrameVisible(done > 0 || live_->FrameVisible());
  // The day of the game the run plays next is shown, with its card marked. The cards, grid and
  // standings are redrawn a few times a second at most, and when the day changes: redrawn after
  // every game of a season they took far longer than the games (the run's end redraws them anyway).
  const NextGame next = ChooseNextGame(s_.league);
  const bool nextGame = next.index > 0 && !next.tbdStop;
  bool dayChanges = false;
  if (nextGame) {
    const ScheduleGameRecord& entry = s_.league.ScheduleTable[size_t(next.index)];
    dayChanges = (entry.Month != calendar_->Month() || entry.Day != calendar_->Day()) && entry.Month >= 1 && entry.Month <= 12 && entry.Day >= 1;
  }
  const bool redraw = observer_->live.load() || !redrawClock_.isValid() ||
                      redrawClock_.elapsed() >= kRunRedrawMilliseconds || done >= selected || dayChanges;
  if (redraw) {
    if (dayChanges) {
      const ScheduleGameRecord& entry = s_.league.ScheduleTable[size_t(next.index)];
      ShowDate(entry.Month, std::min<int>(entry.Day, QDate(CalendarYear(s_.league, entry.Month), entry.Month, 1).daysInMonth()));
    }
    DisplaySked();
    DisplayStandings();
    redrawClock_.restart();
  }
  if (runner_ && runner_->FrameFlags().finishRequested && AnySelected(s_.league)) {
    // After Finish the next game waits for a play command.
    waitingAfterFinish_ = true;
    commands_->ShowProgress(commands_->Progress() + QStringLiteral(" - finished; choose a play command to go on"));
    UpdateCommands();
    return;
  }
  const bool marked = nextGame && cards_->MarkNowPlaying(next.index, s_.league, s_.settings.TeamLogosFolder);
  // Drawn (or another card marked): the next game waits a turn for the drawing to reach the
  // screen. Not drawn: it goes on.
  if (redraw || marked) QTimer::singleShot(0, this, [this] { observer_->Go(); });
  else observer_->Go();
}

void ScheduledGamesWindow::SelectListClicked(int entry) {
  if (running_ || entry < 0) return;
  SelectListChosen(s_.league, entry, calendar_->Month(), calendar_->Day());
  const bool any = AnySelected(s_.league);
  if (!s_.game.GameSessionOpen && live_->FrameHidden() && any) live_->ShowFrame();
  if (!any) live_->HideFrame();
  DisplaySked();
}

void ScheduledGamesWindow::UnselectListClicked(int entry) {
  if (running_ || entry < 0) return;
  DeselectListChosen(s_.league, entry, calendar_->Month(), calendar_->Day());
  DisplaySked();
}

void ScheduledGamesWindow::UnselectTeamClicked(int listIndex) {
  const int team = commands_->TeamAt(listIndex);
  if (running_ || team == 0) return;
  DeselectTeamGames(s_.league, team);
  DisplaySked();
}

void ScheduledGamesWindow::ShowIncompletePoolWarning() { commands_->ShowPoolWarning(); }

void ScheduledGamesWindow::RunFinished(const SeasonRunResult& result) {
  if (worker_.joinable()) worker_.join();
  running_ = false;
  held_ = false;
  waitingAfterFinish_ = false;
  live_->StopCountdown();
  lastEnd_ = result.end;
  played_ = result.played;
  commands_->ShowProgress(QStringLiteral("Played %1 games").arg(result.played));
  DisplaySked();
  DisplayStandings();
  switch (result.end) {
    case RunEnd::AllPlayed:
      // A Cancel pressed as the last game ended reaches the run after its last look: the games
      // are all played and saved, and the window closes as asked.
      if (cancelAsked_) {
        Leave();
        break;
      }
      desktop_.Tell(this, Q(result.message), Q(result.title), Desktop::Icon::Information);
      break;
    case RunEnd::TbdStop:
      // The schedule does not allow the run to go on: a refusal, no failure.
      desktop_.Tell(this, Q(result.message), Q(result.title), Desktop::Icon::Warning);
      break;
    case RunEnd::Failed:
      desktop_.Tell(this, Q(result.message), Q(result.title), Desktop::Icon::Critical);
      break;
    case RunEnd::HumanGame:
      runner_.reset();
      PlayOnGameScreen(result.entry);
      return;
    case RunEnd::Joined: {
      // The game under way goes on on the game screen, which opens once this window closes.
      live_->HideFrame();
      s_.game.GameRunning = 1;
      s_.league.ScheduleTable.at(static_cast<std::size_t>(result.entry)).Status = "U";
      screenGameEntry_ = result.entry;
      screenGameJoined_ = true;
      hide();
      break;
    }
    case RunEnd::Exited:
    case RunEnd::Cancelled:
      Leave();
      break;
    default:
      break;
  }
  runner_.reset();
}

void ScheduledGamesWindow::PlayOnGameScreen(int entry) {
  bool watched = false;
  try {
    watched = SetUpScreenGame(s_, entry);
  } catch (const std::exception& e) {
    s_.game.GameSessionOpen = false;
    desktop_.Tell(this, QStringLiteral("The game could not be loaded: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Critical);
    return;
  }
  s_.game.GameRunning = 1;
  // The game under way is no longer selected; its update marks it played.
  ScheduleGameRecord& e = s_.league.ScheduleTable.at(static_cast<std::size_t>(entry));
  if (!watched) {
    if (!s_.game.GameOver) e.Status = "U";
    screenGameEntry_ = entry;
    hide();
    return;
  }
  // A watched game is played over this window; the run ends with it.
  QEventLoop loop;
  GameScreen* screen = GameScreen::Open(s_, desktop_, this);
  screen->setWindowModality(Qt::WindowModal);
  connect(screen, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
  if (!s_.game.GameOver && StatusOf(e) == 'N') e.Status = "U";
  DisplaySked();
  DisplayStandings();
}

void ScheduledGamesWindow::PauseRun() {
  if (!running_ || !runner_) return;
  runner_->RequestPause();
  if (waitingAfterFinish_) {
    waitingAfterFinish_ = false;
    observer_->Go();
  }
}

void ScheduledGamesWindow::CancelRun() {
  if (bulkRunning_) {
    // The bulk run stops after the game under way; the replays finished stay in the file.
    bulkObserver_->cancel = true;
    commands_->ShowProgress(QStringLiteral("Cancelling..."));
    return;
  }
  if (!running_) {
    DropSelections(s_.league);
    SaveTheSchedule();
    Leave();
    return;
  }
  runner_->RequestCancel();
  cancelAsked_ = true;
  // The game under way runs to its end without stops; a waiting run goes on to its stop.
  observer_->noStops = true;
  if (held_) ReleaseHold();
  if (waitingAfterFinish_) {
    waitingAfterFinish_ = false;
    observer_->Go();
  }
  live_->HideFrame();
}

// ---------------------------------------------------------------------------------------
// The developer's bulk-replay panel

void ScheduledGamesWindow::AltLCommand() {
  if (!developer_) return;  // shows nothing and says nothing
  if (bulk_->Shown()) {
    desktop_.Beep();
    return;
  }
  bulk_->Show(!running_);
}

void ScheduledGamesWindow::BulkRun() {
  if (running_ || !bulk_->Shown()) return;
  const int replays = bulk_->Replays();
  const QString question = Q(BulkReplayQuestion(replays));
  if (!desktop_.Ask(this, question, question)) return;
  // The button and the list stay disabled until the panel is closed and shown again.
  bulk_->EnableRun(false);
  bulk_->ShowCompleted(Q(BulkCompletedText(0)));
  if (worker_.joinable()) worker_.join();
  HideMouseBox();
  bulkObserver_->Reset();
  bulkRunning_ = true;
  running_ = true;
  commands_->ShowProgress(QStringLiteral("Starting..."));
  UpdateCommands();
  BulkReplayOptions options;
  options.replays = replays;
  options.run.seed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  options.run.jobs = 1;
  worker_ = std::thread([this, options] {
    BulkReplayResult r;
    try {
      r = RunBulkReplay(s_, options, bulkObserver_.get());
    } catch (const std::exception& e) {
      r.end = BulkReplayEnd::Failed;
      r.message = e.what();
    }
    QMetaObject::invokeMethod(this, [this, r] { BulkFinished(r); }, Qt::QueuedConnection);
  });
}

void ScheduledGamesWindow::BulkProgress() {
  const BulkObserver::State st = bulkObserver_->Take();
  if (!bulkRunning_) return;
  if (st.replays > 0 && !bulkObserver_->cancel.load())
    commands_->ShowProgress(QStringLiteral("Replay %1 of %2: played %3 of %4 games")
                           .arg(st.replay)
                           .arg(st.replays)
                           .arg(st.done)
                           .arg(st.selected));
  if (st.completed > 0) {
    const QString completed = Q(BulkCompletedText(st.completed));
    bulk_->ShowCompleted(completed);
    setWindowTitle(completed);
  }
}

void ScheduledGamesWindow::BulkFinished(const BulkReplayResult& result) {
  if (worker_.joinable()) worker_.join();
  bulkRunning_ = false;
  running_ = false;
  bulkResult_ = result;
  bulk_->ShowCompleted(Q(BulkCompletedText(result.completed)));
  commands_->ShowProgress(result.end == BulkReplayEnd::Cancelled ? QStringLiteral("Bulk run cancelled") : QString());
  UpdateCommands();
  QString message = Q(result.message);
  message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  switch (result.end) {
    case BulkReplayEnd::Done:
      desktop_.Tell(this, message, QString::fromLatin1(kTitle), Desktop::Icon::Information);
      break;
    case BulkReplayEnd::Cancelled:
      break;  // the panel's label tells how many replays are in the file
    case BulkReplayEnd::Stopped:
    case BulkReplayEnd::Failed:
      desktop_.Tell(this, message, QString::fromLatin1(kTitle), Desktop::Icon::Critical);
      break;
  }
}

void ScheduledGamesWindow::CloseBulkFrame() {
  if (bulkRunning_) return;
  bulk_->Hide();
  setWindowTitle(QString::fromLatin1(kTitle));
  // The league is as the last replay left it: read it again and redraw.
  Activate();
}

// ---------------------------------------------------------------------------------------
// The now-playing frame

void ScheduledGamesWindow::FlushLive() { live_->ShowPlays(observer_->TakePending()); }

void ScheduledGamesWindow::HoldStarted(bool lastPeriodEnd) {
  FlushLive();
  held_ = true;
  const int pause = s_.league.RulesRecord.KeyPlayPauseTime;
  UpdateCommands();
  heldAtLastPeriodEnd_ = lastPeriodEnd;
  if (lastPeriodEnd) live_->OfferLastPeriodEndCommands();
  frame1_->setEnabled(false);
  if (pause > 0) live_->StartCountdown(pause);
}

void ScheduledGamesWindow::ReleaseHold() {
  live_->StopCountdown();
  held_ = false;
  frame1_->setEnabled(true);
  UpdateCommands();
  observer_->Release();
}

void ScheduledGamesWindow::ContinueHold() {
  if (held_) ReleaseHold();
}

void ScheduledGamesWindow::NextPlay() {
  if (!held_) return;
  runner_->FrameFlags().nextRequested = true;
  ReleaseHold();
}

void ScheduledGamesWindow::FinishGame() {
  if (!held_) return;
  runner_->FrameFlags().finishRequested = true;
  ReleaseHold();
}

void ScheduledGamesWindow::ExitHold() {
  if (!held_) return;
  runner_->RequestExit();
  live_->HideFrame();
  ReleaseHold();
}

void ScheduledGamesWindow::JoinGame() {
  if (!held_) return;
  if (heldAtLastPeriodEnd_) {
    desktop_.Beep();
    return;
  }
  runner_->RequestJoin();
  ReleaseHold();
}

void ScheduledGamesWindow::LiveBox() {
  Session* held = observer_->HeldSession();
  if (!held_ || !held) return;
  // The worker waits at the key play: its game is the box so far.
  ShowReportLines(BoxScoreLines(*held, QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString()));
}

void ScheduledGamesWindow::ShowReportLines(const std::vector<std::string>& lines) {
  if (!reports_) return;
  try {
    WriteReportFile(s_.league, lines);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The box score could not be written: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Critical);
    return;
  }
  s_.game.ReportKind = "BOX";
  StatReportXXX(s_, *reports_);
}

// ---------------------------------------------------------------------------------------
// Cards, grid and tools

void ScheduledGamesWindow::ToggleCardCoach(int card, int side) {
  const int entry = cards_->EntryOf(card);
  if (running_ || entry == 0 || side < 0 || side > 1) return;
  ToggleCoachType(s_.league.ScheduleTable[size_t(entry)].CoachTypes[size_t(side)]);
  SaveTheSchedule();
  DisplaySked();
}

void ScheduledGamesWindow::ShowCardBox(int card) {
  const int entry = cards_->EntryOf(card);
  if (running_ || entry == 0) return;
  std::string problem;
  std::vector<std::string> lines = ScheduledGameBoxLines(s_, entry, problem);
  if (!problem.empty()) {
    desktop_.Tell(this, Q(problem), QString::fromLatin1(kTitle), Desktop::Icon::Warning);
    return;
  }
  ShowReportLines(lines);
}

void ScheduledGamesWindow::ShowMouseBox(int card) {
  const int entry = cards_->EntryOf(card);
  // Only a played game's card has a box.
  if (running_ || entry == 0 || !cards_->Day().cards[size_t(card)].played) return;
  if (options_->TickerChecked()) {
    HideMouseBox();
    return;
  }
  const ScheduleGameRecord& e = s_.league.ScheduleTable[size_t(entry)];
  std::array<std::string, 2> cities;
  std::array<int, 2> back{}, fore{};
  for (int side = 0; side < 2; ++side) {
    const TeamRecord& t = TeamOrNone(s_.league, e.Teams[size_t(side)]);
    cities[size_t(side)] = t.City;
    back[size_t(side)] = t.BackColor;
    fore[size_t(side)] = t.ForeColor;
    mouseBox_->ShowTeam(side, Q(Trim(t.City) + " " + std::to_string(e.Scores[size_t(side)])), t.BackColor, t.ForeColor,
                        Q(Trim(e.WinLossRecords[size_t(side)])));
  }
  mouseBox_->ClearLines();
  // The box is loaded view-only: the game in memory is left alone.
  const std::string name = Trim(e.BoxFileName);
  if (!LoadGameBox(s_, name, BoxLoadMode::ViewOnly).Loaded) return;
  const GameBoxRecord& box = s_.box.GameBox;
  std::vector<std::string> text(box.TextLines.begin(), box.TextLines.end());
  const std::vector<MouseBoxTable> tables = MouseBoxTables(text, cities, s_.league.PositionAbbreviations);
  if (tables.empty()) return;
  mouseBox_->ShowTables(tables, back, fore);
  mouseBox_->ShowOver(tabs_->geometry());
}

void ScheduledGamesWindow::HideMouseBox() { mouseBox_->Hide(); }

void ScheduledGamesWindow::mouseMoveEvent(QMouseEvent* event) {
  HideMouseBox();
  QDialog::mouseMoveEvent(event);
}

void ScheduledGamesWindow::GridClicked(int row, int column) {
  const DayView& day = cards_->Day();
  if (running_ || row < 1 || row > int(day.rows.size())) return;
  const int entry = day.rows[size_t(row - 1)].entry;
  if (entry == 0) return;
  ScheduleGameRecord& e = s_.league.ScheduleTable[size_t(entry)];
  const char status = StatusOf(e);
  const auto tell = [this](const char* text) {
    desktop_.Tell(this, QString::fromLatin1(text), QString::fromLatin1(text), Desktop::Icon::Warning);
  };
  if (column == 0) {
    if (status == 'U') {
      e.Status = "N";
      cards_->ShowStatus(row, QStringLiteral("Play Next"));
    } else if (status == 'N') {
      e.Status = "U";
      cards_->ShowStatus(row, QStringLiteral("Unplayed"));
    } else if (status == 'P') {
      tell("This game has been played");
    }
  } else if (column == 1 || column == 3) {
    // The team named in the cell, on the roster window.
    const int team = e.Teams[column == 1 ? 0 : 1];
    if (team >= 1 && team <= kLeagueTeamSlots) ShowRosterWindow(this, s_, desktop_, {1, team, false});
  } else if (column == 2 || column == 4) {
    if (status == 'P') {
      tell("This game has been played");
      return;
    }
    ToggleCoachType(e.CoachTypes[column == 2 ? 0 : 1]);
    DisplaySked();
    SaveTheSchedule();
  } else if (column >= 5) {
    if (status != 'P') {
      tell("This game has not been played");
      return;
    }
    std::string problem;
    std::vector<std::string> lines = ScheduledGameBoxLines(s_, entry, problem);
    if (!problem.empty())
      desktop_.Tell(this, Q(problem), QString::fromLatin1(kTitle), Desktop::Icon::Warning);
    else
      ShowReportLines(lines);
  }
}

void ScheduledGamesWindow::SaveTheSchedule() {
  try {
    SaveSchedule(s_.league, s_.rng());
  } catch (const FileError& e) {
    desktop_.Tell(this, QString::fromStdString(e.what()), Desktop::TitleOf(e, QString::fromLatin1(kTitle)), Desktop::IconOf(e));
  }
}

void ScheduledGamesWindow::SetAllCoaches(const char* type) {
  if (running_) return;
  zo::SetAllCoaches(s_.league, type);
  SaveTheSchedule();
  DisplaySked();
}

}  // namespace zo::ui
