/*
 * Fills the right-hand tabs with leaders, highlights and the live game, and builds the box that is
 * laid over them. Each constructor creates its widgets once, parented into the Qt widget tree, and
 * the later calls only refill, restyle, show or hide them. In the live panel, ShowPlays feeds the
 * scoreboard, the play list and the record behind ReplayLines, while button clicks and the end of
 * the countdown leave as signals for the owner to act on. The mouse-over box is filled in steps:
 * ShowTeam for each side, ClearLines, ShowTables, then ShowOver.
 */
#include "ui/season/ScheduledGamesTabs.h"

#include "ui/season/ScheduledGamesParts.h"

namespace zo::ui::scheduled_games {

// ---------------------------------------------------------------------------------------
// Leaders

LeadersTab::LeadersTab(QTabWidget* tabs) : QObject(tabs) {
  auto* leaders = new QWidget(tabs);
  auto* leadersLayout = new QVBoxLayout(leaders);
  auto* pictures = new QHBoxLayout;
  for (int k = 0; k < 5; ++k) {
    auto* p = new QLabel(leaders);
    p->setFixedSize(55, 76);
    p->setScaledContents(true);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::Panel);
    // A picture takes no room in the row until Show has something to put in it.
    p->hide();
    pictures->addWidget(p);
    pictures_.push_back(p);
  }
  leadersLayout->addLayout(pictures);
  auto* leaderGrids = new QGridLayout;
  for (int k = 1; k <= 8; ++k) {
    auto* g = new QTableWidget(6, 3, leaders);
    g->setObjectName(QStringLiteral("LeaderGrid%1").arg(k));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Name, team and value take 0.52, 0.21 and 0.25 of the grid's width.
    g->setColumnWidth(0, 106);
    g->setColumnWidth(1, 43);
    g->setColumnWidth(2, 51);
    QFont small = g->font();
    small.setPointSizeF(7.5);
    g->setFont(small);
    // Rows as tall as the small type needs, the hidden header's least height no floor: the
    // grid shows its title and all five leaders.
    const int row = QFontMetrics(small).height() + 3;
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(row);
    // The size is fixed at six rows plus the frame's top and bottom edges, because both scroll
    // bars are off. The columns' 106, 43 and 51 pixels make 200 of the 204 across.
    g->setFixedSize(204, 6 * row + 2 * g->frameWidth());
    // Grids 1 to 4 go down the left column and 5 to 8 down the right: k = 6 gives row 5 % 4 = 1,
    // column 5 / 4 = 1.
    leaderGrids->addWidget(g, (k - 1) % 4, (k - 1) / 4);
    grids_.push_back(g);
  }
  leadersLayout->addLayout(leaderGrids);
  leadersLayout->addStretch();
  tabs->addTab(leaders, QStringLiteral("Leaders"));
}

void LeadersTab::Show(const LeadersPanel& leaders) {
  for (int k = 0; k < 8; ++k) {
    QTableWidget* g = grids_[size_t(k)];
    // Clearing deletes the old items but keeps the six rows and three columns. Row 0 is then the
    // title and rows 1 to 5 the leaders, so model row r lands in grid row r + 1.
    g->clearContents();
    auto* title = new QTableWidgetItem(Q(leaders.grids[size_t(k)].title));
    title->setBackground(QColor(0xC0, 0xC0, 0xC0));
    QFont f = g->font();
    f.setBold(true);
    title->setFont(f);
    g->setItem(0, 0, title);
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c) g->setItem(r + 1, c, new QTableWidgetItem(Q(Trim(leaders.grids[size_t(k)].rows[size_t(r)][size_t(c)]))));
  }
  // The blank at index 0 lets a position number index the table directly: 1 is "PG" and 3 is "SF".
  static const char* kPositions[6] = {"", "PG", "SG", "SF", "PF", "C"};
  for (int k = 0; k < 5; ++k) {
    const LeaderPictureModel& p = leaders.pictures[size_t(k)];
    QLabel* l = pictures_[size_t(k)];
    l->setToolTip(Q(p.tooltip));
    // The cases are tried in order: no player hides the label, a photo that really loads is shown,
    // and a missing or unreadable one falls through to the position's letters. With no position
    // either, the label is hidden.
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

// ---------------------------------------------------------------------------------------
// Highlights

HighlightsTab::HighlightsTab(QTabWidget* tabs) : QObject(tabs) {
  list_ = new QListWidget(tabs);
  list_->setObjectName(QStringLiteral("HighlightGrid"));
  list_->setFont(QFont(QStringLiteral("Courier New"), 8));
  tabs->addTab(list_, QStringLiteral("Highlights"));
}

void HighlightsTab::Show(const TextReport& report) {
  list_->clear();
  // Starting at 1 skips the title. A report of no lines or only a title never enters the loop, so
  // the list stays empty.
  for (size_t i = 1; i < report.lines.size(); ++i) list_->addItem(Q(report.lines[i]));
}

// ---------------------------------------------------------------------------------------
// Live

NowPlayingPanel::NowPlayingPanel(QTabWidget* tabs, const QFont& scoreboardFont) : QObject(tabs) {
  auto* live = new QWidget(tabs);
  auto* liveLayout = new QVBoxLayout(live);
  notAvailable_ = new QLabel(QStringLiteral("  No Games Selected  "), live);
  notAvailable_->setStyleSheet(QStringLiteral("background:black;color:white"));
  notAvailable_->setAlignment(Qt::AlignCenter);
  liveLayout->addWidget(notAvailable_);
  frame_ = new QGroupBox(QStringLiteral("Now Playing"), live);
  frame_->setObjectName(QStringLiteral("NowPlayingFrame"));
  auto* np = new QGridLayout(frame_);
  const QFont& big = scoreboardFont;
  possession_ = new QLabel(QStringLiteral("\u25B6"), frame_);
  possession_->setObjectName(QStringLiteral("ScoreboardBK"));
  for (int side = 0; side < 2; ++side) {
    teamLabel_[side] = new QLabel(frame_);
    teamLabel_[side]->setFont(big);
    teamLabel_[side]->setAutoFillBackground(true);
    scoreLabel_[side] = new QLabel(frame_);
    // Object names count from 1 while the arrays count from 0, so side 0 is "ScoreLabel1". The
    // ScoreLabel accessor makes the same shift.
    scoreLabel_[side]->setObjectName(QStringLiteral("ScoreLabel%1").arg(side + 1));
    scoreLabel_[side]->setFont(big);
    scoreLabel_[side]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    np->addWidget(teamLabel_[side], side, 1);
    np->addWidget(scoreLabel_[side], side, 2);
  }
  np->addWidget(possession_, 0, 0);
  quarter_ = new QLabel(QStringLiteral(" 1 "), frame_);
  clock_ = new QLabel(QStringLiteral(" 15:00 "), frame_);
  quarter_->setFont(big);
  clock_->setFont(big);
  np->addWidget(quarter_, 2, 1);
  np->addWidget(clock_, 2, 2);
  pbp_ = new QListWidget(frame_);
  pbp_->setObjectName(QStringLiteral("PbpList"));
  np->addWidget(pbp_, 3, 0, 1, 3);
  countdown_ = new QLabel(QStringLiteral("0"), frame_);
  countdown_->setObjectName(QStringLiteral("NowPlayingTimerLabel"));
  countdown_->setFont(big);
  countdown_->hide();
  np->addWidget(countdown_, 4, 0);
  auto* commands = new QGridLayout;
  const auto command = [&](QPushButton*& b, const char* name, const char* caption, const char* tip, int row, int column,
                           void (NowPlayingPanel::*clicked)()) {
    // The button is stored through the reference to its member pointer and starts disabled until
    // OfferStopCommands(true). Its click is connected straight to the panel's own signal, so no
    // slot lies between.
    b = new QPushButton(QString::fromLatin1(caption), frame_);
    b->setObjectName(QString::fromLatin1(name));
    if (*tip) b->setToolTip(QString::fromLatin1(tip));
    b->setEnabled(false);
    connect(b, &QPushButton::clicked, this, clicked);
    commands->addWidget(b, row, column);
  };
  command(continue_, "ContinueCommand", "Continue", " Continue To Next Pause Situation. ", 0, 0, &NowPlayingPanel::ContinueClicked);
  command(next_, "NextPlayCommand", "Next", " Move  Forward to next play. ", 0, 1, &NowPlayingPanel::NextClicked);
  command(finish_, "FinishGameCommand", "Finish", " Finish This Game Without Pausing. ", 0, 2, &NowPlayingPanel::FinishClicked);
  command(box_, "BoxCommand", "Box", " View Boxscore. ", 1, 0, &NowPlayingPanel::BoxClicked);
  command(join_, "JoinGameCommand", "Join", " Join the current game in progress. ", 1, 1, &NowPlayingPanel::JoinClicked);
  command(exit_, "ExitCommand", "Exit", "", 1, 2, &NowPlayingPanel::ExitClicked);
  np->addLayout(commands, 4, 1, 1, 2);
  // An explicit hide keeps the frame from appearing along with its page when the tab is first
  // opened.
  frame_->hide();
  liveLayout->addWidget(frame_, 1);
  tabs->addTab(live, QStringLiteral("Live"));

  countdownTimer_ = new QTimer(this);
  countdownTimer_->setInterval(1000);
  connect(countdownTimer_, &QTimer::timeout, this, &NowPlayingPanel::CountdownTick);
}

void NowPlayingPanel::ShowFrame() {
  notAvailable_->hide();
  frame_->show();
}

// The "No Games Selected" label is not brought back here, so after ShowFrame and HideFrame the
// page shows neither.
void NowPlayingPanel::HideFrame() { frame_->hide(); }

void NowPlayingPanel::SetFrameVisible(bool visible) { frame_->setVisible(visible); }

// This is true only if the frame is really on screen, so it is false while another tab is in
// front.
bool NowPlayingPanel::FrameVisible() const { return frame_->isVisible(); }

// This tells only whether the frame itself was hidden. A shown frame on a tab that is not in front
// gives false both here and in FrameVisible, so the two are not opposites.
bool NowPlayingPanel::FrameHidden() const { return frame_->isHidden(); }

// The list and the followed plays are emptied together so that they keep describing the same run.
// The scoreboard, the frame's visibility and the countdown are left as they are.
void NowPlayingPanel::Clear() {
  pbp_->clear();
  followed_.Clear();
}

void NowPlayingPanel::ShowPlays(const std::vector<NowPlayingView>& plays) {
  // Each play overwrites the scoreboard, so the last one's figures remain, while list lines and
  // followed plays pile up. An empty vector does not bring the frame up.
  for (const NowPlayingView& v : plays) {
    ShowFrame();
    for (int side = 0; side < 2; ++side) {
      const QString css = QStringLiteral("background:%1;color:%2").arg(ColourCss(v.back[size_t(side)]), ColourCss(v.fore[size_t(side)]));
      teamLabel_[side]->setStyleSheet(css);
      scoreLabel_[side]->setStyleSheet(css);
      teamLabel_[side]->setText(Q(v.teams[size_t(side)]));
      scoreLabel_[side]->setText(Q(v.scores[size_t(side)]));
    }
    quarter_->setText(Q(v.quarter));
    clock_->setText(Q(v.clock));
    // The cast holds because the constructor gave the frame a QGridLayout; a different layout
    // there would have to change this too.
    auto* layout = static_cast<QGridLayout*>(frame_->layout());
    layout->removeWidget(possession_);
    // The marker moves beside the team with the ball: offenseSide 1 puts it in row 0, the first
    // team's row, and any other value in row 1.
    layout->addWidget(possession_, v.offenseSide == 1 ? 0 : 1, 0);
    for (const std::string& line : v.lines) pbp_->addItem(Q(line));
    pbp_->addItem(QString(kNowPlayingSeparatorLength, '-'));
    followed_.Add(v);
  }
  pbp_->scrollToBottom();
}

void NowPlayingPanel::OfferStopCommands(bool held) {
  for (QPushButton* b : {continue_, next_, finish_, box_, exit_, join_}) b->setEnabled(held);
}

// This only disables, so it must follow OfferStopCommands(true), which would otherwise switch
// these three on again.
void NowPlayingPanel::OfferLastPeriodEndCommands() {
  next_->setEnabled(false);
  exit_->setEnabled(false);
  join_->setEnabled(false);
}

// Starting again while a countdown runs resets both the count and the current second. From 3, the
// ticks show 2, 1 and 0, and CountdownEnded comes with the third. From 0, the first tick just
// hides the label and no signal is sent.
void NowPlayingPanel::StartCountdown(int seconds) {
  countdownLeft_ = seconds;
  counting_ = true;
  countdown_->setText(Q(CountdownCaption(seconds)));
  countdown_->show();
  countdownTimer_->start();
}

// A countdown stopped here neither emits CountdownEnded nor adds to the releases.
void NowPlayingPanel::StopCountdown() {
  counting_ = false;
  countdownTimer_->stop();
  countdown_->hide();
}

void NowPlayingPanel::CountdownTick() {
  // This also ends a countdown that reached 0 on the tick before and was neither stopped nor
  // restarted since: its "0" stays up for one more second, then goes.
  if (!counting_ || countdownLeft_ <= 0) {
    countdown_->hide();
    countdownTimer_->stop();
    return;
  }
  --countdownLeft_;
  countdown_->setText(Q(CountdownCaption(countdownLeft_)));
  if (countdownLeft_ == 0) {
    // The release is counted before the signal so that a slot reading CountdownReleases sees it
    // included. Nothing follows the emit, so a slot may stop or restart the countdown without
    // being overridden.
    ++countdownReleases_;
    emit CountdownEnded();
  }
}

// ---------------------------------------------------------------------------------------
// The mouse-over box

MouseBoxPanel::MouseBoxPanel(QWidget* parent, const QFont& teamFont) : QObject(parent) {
  box_ = new QFrame(parent);
  box_->setObjectName(QStringLiteral("MouseBox"));
  box_->setAutoFillBackground(true);
  // The #MouseBox selector confines the grey to the frame, leaving the labels inside to their own
  // colours.
  box_->setStyleSheet(QStringLiteral("#MouseBox{background:#E0E0E0}"));
  auto* mb = new QVBoxLayout(box_);
  mb->setSpacing(0);
  for (int side = 0; side < 2; ++side) {
    team_[side] = new QLabel(box_);
    team_[side]->setFont(teamFont);
    team_[side]->setAutoFillBackground(true);
    record_[side] = new QLabel(box_);
    mb->addWidget(team_[side]);
    mb->addWidget(record_[side]);
  }
  QFont fixed(QStringLiteral("Courier New"), 8);
  fixed.setStyleHint(QFont::Monospace);
  fixed.setBold(true);
  // The 30 labels are made once and reused for every game. Hidden ones take no room in the layout,
  // so the box shows no gaps for them.
  for (int k = 0; k < 30; ++k) {
    auto* l = new QLabel(box_);
    l->setObjectName(QStringLiteral("GameBoxStatLabel%1").arg(k + 1));
    l->setFont(fixed);
    l->hide();
    mb->addWidget(l);
    lines_.push_back(l);
  }
  mb->addStretch();
  auto* x = new QPushButton(QStringLiteral(" X"), box_);
  x->setObjectName(QStringLiteral("MouseBoxX"));
  x->setFixedWidth(24);
  connect(x, &QPushButton::clicked, this, &MouseBoxPanel::Hide);
  mb->addWidget(x, 0, Qt::AlignRight);
  box_->hide();
}

void MouseBoxPanel::ShowTeam(int side, const QString& caption, int back, int fore, const QString& record) {
  team_[side]->setText(caption);
  team_[side]->setStyleSheet(QStringLiteral("background:%1;color:%2").arg(ColourCss(back), ColourCss(fore)));
  record_[side]->setText(record);
}

void MouseBoxPanel::ClearLines() {
  for (QLabel* l : lines_) {
    l->clear();
    l->hide();
    // A label that was a coloured heading for one game may hold a plain line for the next, so its
    // colours must go too.
    l->setStyleSheet({});
  }
}

void MouseBoxPanel::ShowTables(const std::vector<MouseBoxTable>& tables, const std::array<int, 2>& back,
                               const std::array<int, 2>& fore) {
  // One counter runs through both teams, so the second starts right after the first: a title, a
  // header and 10 lines fill labels 0 to 11, and the other team begins at 12. Labels past the last
  // one used are not touched, so ClearLines must come first or an earlier game's lines would
  // remain.
  size_t n = 0;
  for (size_t side = 0; side < tables.size() && side < 2; ++side) {
    // The team's colours over its city (on a line of its own when it is long) and headings.
    for (const std::string& heading : {tables[side].title, tables[side].header}) {
      // An empty title or header uses up no label, so what follows moves up.
      if (heading.empty()) continue;
      QLabel* header = lines_[n++];
      header->setText(Q(heading));
      header->setStyleSheet(QStringLiteral("background:%1;color:%2").arg(ColourCss(back[side]), ColourCss(fore[side])));
      header->show();
    }
    for (const std::string& line : tables[side].lines) {
      if (n >= lines_.size()) break;
      lines_[n]->setText(Q(line));
      lines_[n++]->show();
    }
  }
}

void MouseBoxPanel::ShowOver(const QRect& where) {
  // The box belongs to no layout, so its place is set by hand, in its parent's coordinates.
  // Raising it puts it above sibling widgets such as the tabs.
  box_->setGeometry(where);
  box_->raise();
  box_->show();
}

void MouseBoxPanel::FollowOver(const QRect& where) {
  // A hidden box needs no move, since ShowOver sets the place afresh.
  if (box_->isVisible()) box_->setGeometry(where);
}

void MouseBoxPanel::Hide() { box_->hide(); }

}  // namespace zo::ui::scheduled_games
