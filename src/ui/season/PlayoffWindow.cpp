#include "ui/season/PlayoffWindow.h"
#include "ui/season/TournamentCreationDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QProgressDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/League.h"
#include "data/NameTables.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "reports/TournamentChart.h"
#include "ui/app/Desktop.h"
#include "season/PlayoffDates.h"
#include "ui/app/TeamColor.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/TitleRoom.h"
#include "ui/game/GameScreen.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kTwipsPerPixel = 15;

}  // namespace

class PlayoffWindow::Prompts : public PlayoffPrompts {
 public:
  Prompts(PlayoffWindow& window, Session& s, Desktop& desktop, ReportPresenter& reports)
      : window_(window), s_(s), desktop_(desktop), reports_(reports) {}
  // A message or question of a run of games goes over the window, not under its progress, and
  // over a bracket that shows the run's last game: the bracket is otherwise redrawn only before
  // each game, so "Bracket Complete!" stood over a final one game short.
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
    AwayFromProgress();
    desktop_.Tell(&window_, Q(text), Q(title), Desktop::IconOf(kind));
  }
  bool Ask(const std::string& text, const std::string& title, Icon icon) override {
    AwayFromProgress();
    // A question is no failure: one asked with the stop sign warns.
    return desktop_.Ask(&window_, Q(text), Q(title), icon == Icon::None ? Desktop::Icon::Question : Desktop::Icon::Warning);
  }
  void ShowReport(const std::vector<std::string>& lines, const std::string& kind) override {
    WriteReportFile(s_.league, lines);
    s_.game.ReportKind = kind;
    StatReportXXX(s_, reports_);
  }

 private:
  void AwayFromProgress() {
    const bool running = window_.progress_ != nullptr;
    window_.PutProgressAway();
    if (running) window_.Redraw();
  }

  PlayoffWindow& window_;
  Session& s_;
  Desktop& desktop_;
  ReportPresenter& reports_;
};

PlayoffWindow::PlayoffWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName(QStringLiteral("ZoPlayoffs2011"));
  setWindowTitle(QString::fromLatin1(kPlayoffWindowCaption));
  ApplyWindowTexture(this);
  prompts_ = std::make_unique<Prompts>(*this, session, desktop, reports);
  model_ = std::make_unique<zo::PlayoffWindow>(session, *prompts_);
  games_ = std::make_unique<PlayoffGames>(session, *model_, *prompts_);
  openWatchedGame = [this](Session& s) {
    GameScreen* screen = GameScreen::Open(s, desktop_, this);
    if (!screen) return false;
    QEventLoop loop;
    screen->setWindowModality(Qt::WindowModal);
    connect(screen, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
  };
  games_->SetWatch([this](Session& s) {
    // The game screen is the window of a watched game; the progress comes back after it.
    PutProgressAway();
    try {
      return openWatchedGame && openWatchedGame(s);
    } catch (const std::exception&) {
      return false;
    }
  });

  // The seeds and the sixteen-team bracket are taller than a small screen: they scroll inside
  // a window held to the screen, so the tools at the foot of the seeds stay reachable.
  auto* contents = new QWidget;
  contents->setObjectName(QStringLiteral("PlayoffContents"));
  auto* row = new QHBoxLayout(contents);
  row->addWidget(BuildSeeds());
  row->addWidget(BuildBracket(), 1);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("PlayoffScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(contents);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  BuildPanel();
  const QSize room(scroll->verticalScrollBar()->sizeHint().width(), scroll->horizontalScrollBar()->sizeHint().height());
  resize(SizeOnScreen(*this, contents->sizeHint() + room));
}

PlayoffWindow::~PlayoffWindow() = default;

template <class F>
void PlayoffWindow::RunGames(F&& command) {
  // The progress window opens only once the games start, after the command's question has
  // been answered; a modal window opened over the question would take its clicks.
  const int before = games_->GamesPlayed();
  games_->SetProgress([this, before](int played) {
    if (!progress_) {
      progress_ = new QProgressDialog(QStringLiteral("Playing playoff games..."), QStringLiteral("Cancel"), 0, 0, this);
      progress_->setObjectName(QStringLiteral("PlayoffProgress"));
      progress_->setWindowTitle(QString::fromLatin1(kPlayoffWindowCaption));
      FitTitle(*progress_);
      progress_->setWindowModality(Qt::WindowModal);
      progress_->setAutoReset(false);
      progress_->setAutoClose(false);
      progress_->show();
    }
    progress_->setLabelText(QStringLiteral("Games played: %1").arg(played - before));
    Redraw();
    QApplication::processEvents();
    return progress_ && !progress_->wasCanceled();
  });
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    command();
  } catch (const std::exception& e) {
    PutProgressAway();
    // A save held while a file of the league is damaged is told in its own words, as a warning.
    desktop_.Tell(this, QString::fromStdString(SaveFailureText(e, "The playoff games stopped.\n\n")),
                  Desktop::TitleOf(e, QString::fromLatin1(kPlayoffWindowCaption)), Desktop::IconOf(e));
  }
  QApplication::restoreOverrideCursor();
  games_->SetProgress(nullptr);
  PutProgressAway();
  s_.app.RebuildNews = true;
  Redraw();
}

void PlayoffWindow::PutProgressAway() {
  if (!progress_) return;
  progress_->hide();
  progress_->deleteLater();
  progress_ = nullptr;
}

void PlayoffWindow::Play(int series) {
  PlayoffGameOutcome outcome = PlayoffGameOutcome::Refused;
  Run([&] { outcome = games_->PlayCommand(series); });
  if (outcome != PlayoffGameOutcome::Ready) return;
  // The main window goes on with the game preferences and the game screen.
  gameChosen_ = true;
  hide();
}

void PlayoffWindow::ViewBrackets() {
  std::string refusal;
  const TextReport report = TournamentChart(s_.league, s_.league.PlayoffBracket, refusal);
  if (!refusal.empty()) {
    desktop_.Tell(this, Q(refusal), Q(refusal), Desktop::Icon::Warning);
    return;
  }
  Run([&] { prompts_->ShowReport(report.lines, report.kind); });
}

template <class F>
void PlayoffWindow::Run(F&& command) {
  try {
    command();
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The playoffs could not be saved or read.\n\n") + e.what(),
                  QString::fromLatin1(kPlayoffWindowCaption), Desktop::Icon::Critical);
  }
  Redraw();
}

QWidget* PlayoffWindow::BuildSeeds() {
  auto* column = new QWidget(this);
  auto* v = new QVBoxLayout(column);
  BracketList_ = new QComboBox(column);
  BracketList_->setObjectName(QStringLiteral("BracketList"));
  for (const char* b : {"Bracket 1", "Bracket 2", "Bracket 3", "Bracket 4", "Finals"}) BracketList_->addItem(b);
  connect(BracketList_, &QComboBox::activated, this, [this](int i) { Run([&] { model_->ChooseBracket(i + 1); }); });
  v->addWidget(BracketList_);
  for (int half = 0; half < 2; ++half) {
    auto* frame = new QGroupBox(QStringLiteral("Seeds"), column);
    frame->setObjectName(QStringLiteral("SeedsFrame%1").arg(half + 1));
    SeedsFrame_[static_cast<std::size_t>(half)] = frame;
    auto* grid = new QGridLayout(frame);
    for (int k = 1; k <= 8; ++k) {
      const int position = 8 * half + k;
      auto* list = new QComboBox(frame);
      list->setObjectName(QStringLiteral("TeamList%1").arg(position));
      list->setMinimumContentsLength(14);
      TeamList_[static_cast<std::size_t>(position)] = list;
      grid->addWidget(new QLabel(QString::number(k), frame), k - 1, 0);
      grid->addWidget(list, k - 1, 1);
      connect(list, &QComboBox::activated, this,
              [this, position](int entry) { Run([&] { model_->ChooseSeed(position, entry); }); });
    }
    v->addWidget(frame);
  }
  auto button = [&](QPushButton*& b, const char* name, const char* caption, auto handler) {
    b = new QPushButton(QString::fromLatin1(caption), column);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, handler);
    v->addWidget(b);
  };
  button(PairingsCommand_, "PairingsCommand", "Set Pairings", [this] { Run([&] { model_->PairingsCommand(); }); });
  button(ClearSeedingCommand_, "ClearSeedingCommand", "Clear Seedings",
         [this] { Run([&] { model_->ClearSeedings(); }); });
  ReSeedCheck_ = new QCheckBox(QStringLiteral("Re-Seed Between Rounds"), column);
  ReSeedCheck_->setObjectName(QStringLiteral("ReSeedCheck"));
  connect(ReSeedCheck_, &QCheckBox::clicked, this, [this](bool on) { Run([&] { model_->SetReSeed(on); }); });
  v->addWidget(ReSeedCheck_);
  button(SwapHomeIceAdvantageCommand_, "SwapHomeIceAdvantageCommand", "Swap Home Court Advantage",
         [this] { Run([&] { model_->SwapHomeCourt(); }); });
  button(Command2_, "Command2", "Clear Playoffs", [this] { Run([&] { model_->ClearPlayoffsCommand(); }); });
  button(CreateTournamentCommand_, "CreateTournamentCommand", "Create Tournament", [this] { CreateTournament(); });
  ToolsFrame_ = new QGroupBox(QStringLiteral("Tools"), column);
  ToolsFrame_->setObjectName(QStringLiteral("ToolsFrame"));
  auto* tools = new QVBoxLayout(ToolsFrame_);
  auto tool = [&](QPushButton*& b, const char* name, const char* caption, auto handler) {
    b = new QPushButton(QString::fromLatin1(caption), ToolsFrame_);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, handler);
    tools->addWidget(b);
  };
  tool(QuickPlayRoundCommand_, "QuickPlayRoundCommand", "Quick Play Round",
       [this] { RunGames([&] { games_->QuickPlayRound(); }); });
  tool(QuickPlayBracketCommand_, "QuickPlayBracketCommand", "Quick Play Bracket",
       [this] { RunGames([&] { games_->QuickPlayBracket(); }); });
  tool(ViewBracketsCommand_, "ViewBracketsCommand", "View/Print Brackets", [this] { ViewBrackets(); });
  v->addWidget(ToolsFrame_);
  v->addStretch(1);
  button(Command1_, "Command1", "E&xit", [this] {
    Run([&] { model_->Exit(); });
    hide();
  });
  return column;
}

void PlayoffWindow::CreateTournament() {
  // The creator pairs bracket by bracket; the window comes back to the bracket it showed.
  const int shown = s_.league.PlayoffBracket;
  TournamentCreationDialog creator(s_, desktop_, *model_, this);
  creator.exec();
  s_.league.PlayoffBracket = shown;
  Run([&] { model_->DisplayGames(); });
}

QWidget* PlayoffWindow::BuildBracket() {
  auto* area = new QWidget(this);
  area->setObjectName(QStringLiteral("BracketArea"));
  auto* grid = new QGridLayout(area);
  grid->setHorizontalSpacing(12);
  for (int round = 1; round <= 4; ++round) {
    auto* label = new QLabel(QStringLiteral("Round %1").arg(round), area);
    label->setObjectName(QStringLiteral("RoundLabel%1").arg(round));
    label->setAlignment(Qt::AlignCenter);
    RoundLabel_[static_cast<std::size_t>(round)] = label;
    grid->addWidget(label, 0, round - 1);
    auto* list = new QComboBox(area);
    list->setObjectName(QStringLiteral("RoundList%1").arg(round));
    for (const std::string& e : SeriesLengthEntries()) list->addItem(Q(e));
    RoundList_[static_cast<std::size_t>(round)] = list;
    connect(list, &QComboBox::activated, this,
            [this, round](int entry) { Run([&] { model_->ChooseRoundLength(round, entry); }); });
    grid->addWidget(list, 1, round - 1);
  }
  // Rows 2..17: a round-1 series takes two, round 2 four, round 3 eight, the final all sixteen.
  for (int s = 1; s <= 15; ++s) {
    auto* cell = new QFrame(area);
    cell->setObjectName(QStringLiteral("Series%1").arg(s));
    cell->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(cell);
    v->setContentsMargins(3, 3, 3, 3);
    v->setSpacing(1);
    auto label = [&](std::array<QLabel*, 16>& labels, const char* name) {
      auto* l = new QLabel(cell);
      l->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(s));
      l->setAutoFillBackground(true);
      l->setMinimumWidth(150);
      labels[static_cast<std::size_t>(s)] = l;
      v->addWidget(l);
    };
    label(VisitorLabel_, "VisitorLabel");
    label(HomeLabel_, "HomeLabel");
    auto* buttons = new QHBoxLayout;
    auto button = [&](std::array<QPushButton*, 16>& list, const char* name, const char* caption) {
      auto* b = new QPushButton(QString::fromLatin1(caption), cell);
      b->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(s));
      b->setEnabled(false);
      list[static_cast<std::size_t>(s)] = b;
      buttons->addWidget(b);
      return b;
    };
    QPushButton* play = button(GameCommand_, "GameCommand", "Play");
    connect(play, &QPushButton::clicked, this, [this, s] { Play(s); });
    QPushButton* autoPlay = button(AutoPlayCommand_, "AutoPlayCommand", "Auto");
    connect(autoPlay, &QPushButton::clicked, this, [this, s] { RunGames([&] { games_->AutoPlayCommand(s); }); });
    QPushButton* detail = button(BoxCommand_, "BoxCommand", "Detail");
    connect(detail, &QPushButton::clicked, this, [this, s] { Run([&] { model_->Detail(s); }); });
    v->addLayout(buttons);
    const int round = PlayoffRoundOf(s);
    const int span = round == 1 ? 2 : round == 2 ? 4 : round == 3 ? 8 : 16;
    const int index = s - FirstSeriesOfRound(round);
    grid->addWidget(cell, 2 + index * span, round - 1, span, 1, Qt::AlignVCenter);
  }
  for (int row = 2; row <= 17; ++row) grid->setRowStretch(row, 1);
  return area;
}

void PlayoffWindow::BuildPanel() {
  PlayoffFrame_ = new QFrame(this);
  PlayoffFrame_->setObjectName(QStringLiteral("PlayoffFrame"));
  PlayoffFrame_->setFrameShape(QFrame::Panel);
  PlayoffFrame_->setFrameShadow(QFrame::Raised);
  PlayoffFrame_->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(PlayoffFrame_);
  auto* top = new QHBoxLayout;
  PlayoffFrameCaption_ = new QLabel(QStringLiteral("Road vs Home"), PlayoffFrame_);
  PlayoffFrameCaption_->setObjectName(QStringLiteral("PlayoffFrameCaption"));
  QFont bold = PlayoffFrameCaption_->font();
  bold.setBold(true);
  PlayoffFrameCaption_->setFont(bold);
  XplayoffLabel_ = new QToolButton(PlayoffFrame_);
  XplayoffLabel_->setObjectName(QStringLiteral("XplayoffLabel"));
  XplayoffLabel_->setText(QStringLiteral("X"));
  XplayoffLabel_->setAutoRaise(true);
  connect(XplayoffLabel_, &QToolButton::clicked, this, [this] { Run([&] { model_->ClosePanel(); }); });
  top->addWidget(PlayoffFrameCaption_, 1);
  top->addWidget(XplayoffLabel_);
  v->addLayout(top);
  PlayoffBoxList_ = new QListWidget(PlayoffFrame_);
  PlayoffBoxList_->setObjectName(QStringLiteral("PlayoffBoxList"));
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  PlayoffBoxList_->setFont(fixed);
  PlayoffBoxList_->setMinimumWidth(260);
  PlayoffBoxList_->setFixedHeight(120);
  connect(PlayoffBoxList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int game = PlayoffBoxList_->row(item) + 1;
    Run([&] { model_->ShowGameBox(game); });
  });
  v->addWidget(PlayoffBoxList_);
  ScheduleFrame_ = new QGroupBox(QStringLiteral("Series Schedule"), PlayoffFrame_);
  ScheduleFrame_->setObjectName(QStringLiteral("ScheduleFrame"));
  auto* grid = new QGridLayout(ScheduleFrame_);
  const auto& months = SeasonMonthNames();
  for (int k = 1; k <= 7; ++k) {
    auto* label = new QLabel(QStringLiteral("Game %1").arg(k), ScheduleFrame_);
    label->setObjectName(QStringLiteral("GameNumberLabel%1").arg(k));
    auto* month = new QComboBox(ScheduleFrame_);
    month->setObjectName(QStringLiteral("MonthList%1").arg(k));
    month->addItem(QString::fromLatin1(kNoDateEntry));
    for (int m = 1; m <= 12; ++m) month->addItem(Q(months[static_cast<std::size_t>(m)]));
    auto* day = new QComboBox(ScheduleFrame_);
    day->setObjectName(QStringLiteral("DayList%1").arg(k));
    day->addItem(QString::fromLatin1(kNoDateEntry));
    for (int d = 1; d <= 31; ++d) day->addItem(QString::number(d));
    GameNumberLabel_[static_cast<std::size_t>(k)] = label;
    MonthList_[static_cast<std::size_t>(k)] = month;
    DayList_[static_cast<std::size_t>(k)] = day;
    grid->addWidget(label, k - 1, 0);
    grid->addWidget(month, k - 1, 1);
    grid->addWidget(day, k - 1, 2);
    connect(month, &QComboBox::activated, this, [this, k](int entry) { model_->ChooseGameMonth(k, entry); });
    connect(day, &QComboBox::activated, this, [this, k](int entry) { model_->ChooseGameDay(k, entry); });
  }
  v->addWidget(ScheduleFrame_);
  PlayoffFrame_->adjustSize();
  PlayoffFrame_->hide();
}

void PlayoffWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Run([&] { model_->Activate(); });
}

void PlayoffWindow::mousePressEvent(QMouseEvent* event) {
  // A click on the window's background puts the series panel away.
  model_->HidePanel();
  Redraw();
  QDialog::mousePressEvent(event);
}

void PlayoffWindow::closeEvent(QCloseEvent* event) {
  s_.game.GameSessionOpen = false;
  QDialog::closeEvent(event);
}

void PlayoffWindow::Redraw() {
  const PlayoffDisplay& d = model_->Display();
  {
    const QSignalBlocker block(BracketList_);
    BracketList_->setCurrentIndex(d.Bracket - 1);
  }
  ReSeedCheck_->setChecked(d.ReSeed);
  SwapHomeIceAdvantageCommand_->setVisible(d.SwapShown);
  for (int p = 1; p <= 16; ++p) {
    QComboBox* list = TeamList_[static_cast<std::size_t>(p)];
    const QSignalBlocker block(list);
    if (list->count() != static_cast<int>(d.SeedEntries.size())) {
      list->clear();
      for (const std::string& e : d.SeedEntries) list->addItem(Q(e));
    }
    list->setCurrentIndex(d.SeedSelections[static_cast<std::size_t>(p)]);
    list->setEnabled(d.SeedsEnabled);
  }
  PairingsCommand_->setEnabled(d.SeedsEnabled);
  for (int round = 1; round <= 4; ++round) {
    QComboBox* list = RoundList_[static_cast<std::size_t>(round)];
    const QSignalBlocker block(list);
    list->setCurrentIndex(d.RoundLengths[static_cast<std::size_t>(round)]);
  }
  for (int s = 1; s <= 15; ++s) {
    const PlayoffSeriesRow& row = d.Series[static_cast<std::size_t>(s)];
    auto label = [](QLabel* l, const PlayoffLabel& p) {
      l->setText(Q(p.Text));
      l->setStyleSheet(p.HasTeam ? QStringLiteral("QLabel { color: %1; background-color: %2; }")
                                       .arg(CssColor(p.Fore), CssColor(p.Back))
                                 : QStringLiteral("QLabel { background-color: white; }"));
    };
    label(VisitorLabel_[static_cast<std::size_t>(s)], row.Road);
    label(HomeLabel_[static_cast<std::size_t>(s)], row.Home);
    GameCommand_[static_cast<std::size_t>(s)]->setEnabled(row.Play);
    AutoPlayCommand_[static_cast<std::size_t>(s)]->setEnabled(row.Auto);
    BoxCommand_[static_cast<std::size_t>(s)]->setEnabled(row.Detail);
  }
  RedrawPanel();
}

void PlayoffWindow::RedrawPanel() {
  const PlayoffSeriesPanel& panel = model_->Panel();
  if (!panel.Shown) {
    PlayoffFrame_->hide();
    return;
  }
  PlayoffFrameCaption_->setText(Q(panel.Caption));
  PlayoffBoxList_->clear();
  for (const std::string& line : panel.Games) PlayoffBoxList_->addItem(Q(line));
  for (int k = 1; k <= 7; ++k) {
    const bool shown = k <= panel.Rows;
    const bool enabled = panel.RowEnabled[static_cast<std::size_t>(k)];
    QComboBox* month = MonthList_[static_cast<std::size_t>(k)];
    QComboBox* day = DayList_[static_cast<std::size_t>(k)];
    GameNumberLabel_[static_cast<std::size_t>(k)]->setVisible(shown);
    month->setVisible(shown);
    day->setVisible(shown);
    month->setEnabled(enabled);
    day->setEnabled(enabled);
    const QSignalBlocker blockMonth(month), blockDay(day);
    month->setCurrentIndex(panel.MonthEntry[static_cast<std::size_t>(k)]);
    day->setCurrentIndex(panel.DayEntry[static_cast<std::size_t>(k)]);
  }
  PlayoffFrame_->adjustSize();
  PlacePanel();
  PlayoffFrame_->show();
  PlayoffFrame_->raise();
}

void PlayoffWindow::PlacePanel() {
  const int series = model_->Panel().Series;
  if (series < 1 || series > 15) return;
  auto rect = [this](QWidget* w) {
    const QPoint at = w->mapTo(this, QPoint(0, 0));
    return PanelRect{at.x(), at.y(), w->width(), w->height()};
  };
  // The margins are 20 and 10 twips.
  const PanelRect place = PlacePlayoffPanel(rect(VisitorLabel_[static_cast<std::size_t>(series)]),
                                            rect(HomeLabel_[static_cast<std::size_t>(series)]), PlayoffFrame_->width(),
                                            PlayoffFrame_->height(), width(), height(), 20 / kTwipsPerPixel + 1,
                                            10 / kTwipsPerPixel + 1);
  PlayoffFrame_->move(place.Left, place.Top);
}

bool ShowPlayoffBrackets(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter& reports) {
  try {
    LoadPlayoffs(session.league);
  } catch (const FileError& e) {
    desktop.Tell(parent, QStringLiteral("The playoffs could not be read.\n\n") + e.what(),
                 QString::fromLatin1(kPlayoffWindowCaption), Desktop::Icon::Critical);
    return false;
  }
  PlayoffWindow window(session, desktop, reports, parent);
  window.exec();
  try {
    CommitPlayoffs(session.league);
  } catch (const FileError& e) {
    desktop.Tell(parent, QStringLiteral("The playoffs could not be saved.\n\n") + e.what(),
                 QString::fromLatin1(kPlayoffWindowCaption), Desktop::Icon::Critical);
  }
  return window.GameChosen();
}

}  // namespace zo::ui
