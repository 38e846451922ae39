// The scheduled-games window laid out from its panels, each wired to the window's commands as
// it is made: the menus; the left panel (calendar, play commands, options, bulk replays) in its
// scrolling frame; the cards over the games grid; the right-hand tabs (leaders, live,
// highlights) with the mouse-over box; the standings.
#include "ui/season/ScheduledGamesWindow.h"

#include "ui/season/ScheduledGamesParts.h"

namespace zo::ui {

using namespace scheduled_games;

void ScheduledGamesWindow::BuildWindow() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  menus_ = new WindowMenus(this, root);
  connect(menus_, &WindowMenus::StandingsRecordChosen, this, &ScheduledGamesWindow::ChooseStandingsRecord);
  connect(menus_, &WindowMenus::SpeedChosen, this, &ScheduledGamesWindow::ChooseSpeed);
  connect(menus_, &WindowMenus::AllCoachesChosen, this, [this](bool human) { SetAllCoaches(human ? "H" : "C"); });
  connect(menus_, &WindowMenus::AltLPressed, this, &ScheduledGamesWindow::AltLCommand);

  auto* top = new QHBoxLayout;
  root->addLayout(top, 3);
  BuildLeftPanel(top);

  cards_ = new GameCardsPanel(this, top);
  connect(cards_, &GameCardsPanel::PlayClicked, this, &ScheduledGamesWindow::PlayCard);
  connect(cards_, &GameCardsPanel::BoxClicked, this, &ScheduledGamesWindow::ShowCardBox);
  connect(cards_, &GameCardsPanel::BoxHovered, this, &ScheduledGamesWindow::ShowMouseBox);
  connect(cards_, &GameCardsPanel::CoachClicked, this, &ScheduledGamesWindow::ToggleCardCoach);
  connect(cards_, &GameCardsPanel::CellClicked, this, &ScheduledGamesWindow::GridClicked);

  BuildRightTabs(top);

  standings_ = new StandingsPanel(this, root);
  connect(standings_, &StandingsPanel::PageChosen, this, [this] {
    if (!running_) DisplayStandings();
  });

  // As large as it was laid out for, but never larger than the screen it opens on, its frame
  // and title bar included.
  QSize size(1500, 900);
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size() - QSize(16, 48));
  resize(size);
}

void ScheduledGamesWindow::BuildLeftPanel(QHBoxLayout* top) {
  frame1_ = new QFrame(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setFixedWidth(236);
  auto* left = new QVBoxLayout(frame1_);
  left->setContentsMargins(2, 2, 2, 2);

  calendar_ = new CalendarPanel(frame1_, left);
  connect(calendar_, &CalendarPanel::DayClicked, this, &ScheduledGamesWindow::ShowDate);

  commands_ = new PlayCommandsPanel(frame1_, left);
  connect(commands_, &PlayCommandsPanel::PlayCommandClicked, this, &ScheduledGamesWindow::PlayDayCommand);
  connect(commands_, &PlayCommandsPanel::PauseClicked, this, &ScheduledGamesWindow::PauseRun);
  connect(commands_, &PlayCommandsPanel::CancelClicked, this, &ScheduledGamesWindow::CancelRun);
  connect(commands_, &PlayCommandsPanel::PlayTeamChosen, this, &ScheduledGamesWindow::PlayTeam);
  connect(commands_, &PlayCommandsPanel::SelectChosen, this, &ScheduledGamesWindow::SelectListClicked);
  connect(commands_, &PlayCommandsPanel::DeselectChosen, this, &ScheduledGamesWindow::UnselectListClicked);
  connect(commands_, &PlayCommandsPanel::DeselectTeamChosen, this, &ScheduledGamesWindow::UnselectTeamClicked);

  options_ = new OptionsPanel(frame1_, left);
  connect(options_, &OptionsPanel::SpeedChosen, this, &ScheduledGamesWindow::ChooseSpeed);
  connect(options_, &OptionsPanel::OpeningScreenChosen, this, &ScheduledGamesWindow::SetOpeningScreen);
  connect(options_, &OptionsPanel::TickerChosen, this, &ScheduledGamesWindow::SetTicker);
  // The season's end is told under the options.
  left->addWidget(calendar_->SeasonCompleteLabel());

  bulk_ = new BulkReplayPanel(frame1_, left);
  connect(bulk_, &BulkReplayPanel::RunClicked, this, &ScheduledGamesWindow::BulkRun);
  connect(bulk_, &BulkReplayPanel::CloseClicked, this, &ScheduledGamesWindow::CloseBulkFrame);
  left->addStretch();

  // On a screen lower than the panel it scrolls, so the window fits and keeps every control.
  auto* leftScroll = new QScrollArea(this);
  leftScroll->setObjectName(QStringLiteral("Frame1Scroll"));
  leftScroll->setFrameShape(QFrame::NoFrame);
  leftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  leftScroll->setWidgetResizable(true);
  leftScroll->setWidget(frame1_);
  leftScroll->setFixedWidth(frame1_->width() + leftScroll->verticalScrollBar()->sizeHint().width());
  top->addWidget(leftScroll);
  commands_->AddPoolWarning();
}

void ScheduledGamesWindow::BuildRightTabs(QHBoxLayout* top) {
  auto* right = new QWidget(this);
  right->setFixedWidth(440);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabWidget(right);
  tabs_->setObjectName(QStringLiteral("SSTab2"));
  rightLayout->addWidget(tabs_);
  leaders_ = new LeadersTab(tabs_);
  // The live scoreboard's type, which the mouse-over box's teams take too.
  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  live_ = new NowPlayingPanel(tabs_, big);
  connect(live_, &NowPlayingPanel::ContinueClicked, this, &ScheduledGamesWindow::ContinueHold);
  connect(live_, &NowPlayingPanel::NextClicked, this, &ScheduledGamesWindow::NextPlay);
  connect(live_, &NowPlayingPanel::FinishClicked, this, &ScheduledGamesWindow::FinishGame);
  connect(live_, &NowPlayingPanel::BoxClicked, this, &ScheduledGamesWindow::LiveBox);
  connect(live_, &NowPlayingPanel::JoinClicked, this, &ScheduledGamesWindow::JoinGame);
  connect(live_, &NowPlayingPanel::ExitClicked, this, &ScheduledGamesWindow::ExitHold);
  connect(live_, &NowPlayingPanel::CountdownEnded, this, &ScheduledGamesWindow::ReleaseHold);

  highlights_ = new HighlightsTab(tabs_);
  // A run follows its games play by play only while "Live" is shown.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    observer_->live = index == 1;
    if (s_.settings.SettingsRecord.ScheduledGamesTab != index && index >= 0 && index <= 2) {
      s_.settings.SettingsRecord.ScheduledGamesTab = static_cast<std::uint8_t>(index);
      if (!running_) SaveSetup(s_.settings, s_.league);
    }
  });
  top->addWidget(right);

  // The mouse-over box lies over the tabs when shown.
  mouseBox_ = new MouseBoxPanel(right, big);
}

}  // namespace zo::ui
