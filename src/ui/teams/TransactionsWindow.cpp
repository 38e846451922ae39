#include "ui/teams/TransactionsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/RosterBlock.h"
#include "session/Session.h"
#include "teams/PlayerCardModel.h"
#include "ui/app/Desktop.h"
#include "ui/app/TeamColor.h"
#include "ui/teams/DesktopRosterPrompt.h"
#include "ui/teams/ImportPlayerDialog.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/teams/TradeDialog.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QComboBox* List(QWidget* parent, const QString& name, const std::vector<std::string>& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const std::string& item : items) box->addItem(Q(item));
  box->setCurrentIndex(-1);
  return box;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(name);
  return box;
}

QPushButton* Command(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

void SetChecked(QCheckBox* box, bool on) { box->setChecked(on); }

}  // namespace

TransactionsWindow::TransactionsWindow(Session& session, Desktop& desktop, TransactionsHooks hooks, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), hooks_(std::move(hooks)) {
  setObjectName("ZoTransactions");
  setWindowTitle(kTransactionsCaption);
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  prompt_ = std::make_unique<DesktopRosterPrompt>(desktop, this);
  model_ = std::make_unique<TransactionsModel>(session, *prompt_);
  Build();
}

TransactionsWindow::~TransactionsWindow() = default;

QPushButton* TransactionsWindow::Button(const char* name) const { return findChild<QPushButton*>(name); }

void TransactionsWindow::Build() {
  auto* outer = new QVBoxLayout(this);
  frame1_ = new QGroupBox(kSelectAPlayer, this);
  frame1_->setObjectName("Frame1");
  outer->addWidget(frame1_);
  auto* columns = new QHBoxLayout(frame1_);

  // The team list and the fixed-pitch player list.
  auto* left = new QGridLayout;
  auto* teamLabel = new QLabel("Team", frame1_);
  teamLabel->setObjectName("Label1");
  teamList_ = new QListWidget(frame1_);
  teamList_->setObjectName("TeamList");
  auto* header = new QLabel(kTransactionsPlayersHeader, frame1_);
  header->setObjectName("Label2");
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  header->setFont(fixed);
  playerList_ = new QListWidget(frame1_);
  playerList_->setObjectName("PlayerList");
  playerList_->setFont(fixed);
  playerList_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(48, 'M')));
  rosterLabel_ = new QLabel("RosterLabel", frame1_);
  rosterLabel_->setObjectName("RosterLabel");
  rosterLabel_->setAutoFillBackground(true);
  left->addWidget(teamLabel, 0, 0);
  left->addWidget(header, 0, 1);
  left->addWidget(teamList_, 1, 0);
  left->addWidget(playerList_, 1, 1);
  left->addWidget(rosterLabel_, 2, 0, 1, 2);
  left->setColumnStretch(1, 1);
  columns->addLayout(left, 3);

  // The panel.
  auto* right = new QVBoxLayout;
  playerLabel_ = new QLabel("PlayerLabel", frame1_);
  playerLabel_->setObjectName("PlayerLabel");
  right->addWidget(playerLabel_);

  frame2_ = new QGroupBox("Roster Availability", frame1_);
  frame2_->setObjectName("Frame2");
  auto* dates = new QGridLayout(frame2_);
  activeCheck_ = Check(frame2_, "ActiveCheck", "Active");
  startMonth_ = List(frame2_, "StartMonthList", UsageMonthItems(false));
  startDay_ = List(frame2_, "StartDayList", UsageDayItems(false));
  endMonth_ = List(frame2_, "EndMonthList", UsageMonthItems(false));
  endDay_ = List(frame2_, "EndDayList", UsageDayItems(false));
  dates->addWidget(activeCheck_, 0, 0, 1, 3);
  dates->addWidget(new QLabel("Start", frame2_), 1, 0);
  dates->addWidget(startMonth_, 1, 1);
  dates->addWidget(startDay_, 1, 2);
  dates->addWidget(new QLabel("End", frame2_), 2, 0);
  dates->addWidget(endMonth_, 2, 1);
  dates->addWidget(endDay_, 2, 2);
  right->addWidget(frame2_);

  frame5_ = new QGroupBox("Additional Inactive Periods", frame1_);
  frame5_->setObjectName("Frame5");
  auto* periods = new QGridLayout(frame5_);
  const char* names[] = {"InactiveStartMonth", "InactiveStartDay", "InactiveStopMonth", "InactiveStopDay"};
  for (int k = 0; k < 5; ++k) {
    for (int part = 0; part < 4; ++part) {
      const auto items = part % 2 == 0 ? UsageMonthItems(true) : UsageDayItems(true);
      QComboBox* box = List(frame5_, QString::fromLatin1(names[part]) + QString::number(k + 1), items);
      box->setCurrentIndex(0);
      inactive_[static_cast<std::size_t>(k)][static_cast<std::size_t>(part)] = box;
      periods->addWidget(box, k, part < 2 ? part : part + 1);
      connect(box, &QComboBox::currentIndexChanged, this, [this, k, part](int position) {
        if (painting_ || Player() == nullptr) return;
        EditInactivePeriod(*Player(), k + 1, part, position);
      });
    }
    periods->addWidget(new QLabel("to", frame5_), k, 2);
  }
  auto* clear = Command(frame5_, "Command1", "Clear Inactive Dates");
  periods->addWidget(clear, 5, 0, 1, 5);
  right->addWidget(frame5_);

  frame3_ = new QGroupBox("Usage Preferences", frame1_);
  frame3_->setObjectName("Frame3");
  auto* usage = new QGridLayout(frame3_);
  usage->addWidget(new QLabel("Preferred Minutes\\Game", frame3_), 0, 0);
  minutesText_ = new QLineEdit("48", frame3_);
  minutesText_->setObjectName("MinutesText");
  minutesText_->setMaximumWidth(60);
  usage->addWidget(minutesText_, 0, 1);
  usage->addWidget(new QLabel("Preferred Positions", frame3_), 1, 0);
  for (int k = 0; k < 5; ++k) {
    auto* box = Check(frame3_, "PositionCheck", kPositionCaptions[k]);
    box->setObjectName(QStringLiteral("PositionCheck%1").arg(k + 1));
    positions_[static_cast<std::size_t>(k)] = box;
    usage->addWidget(box, 2 + k, 0);
    connect(box, &QCheckBox::toggled, this, [this, k](bool on) {
      if (painting_ || Player() == nullptr) return;
      EditPlayablePosition(*Player(), k + 1, on);
    });
  }
  onlyBlowouts_ = Check(frame3_, "OnlyPlayInBlowoutsCheck", "Only Play In Blowouts");
  neverBlowouts_ = Check(frame3_, "NeverPlayInBlowoutsCheck", "Don't Play In Blowouts");
  crunch_ = Check(frame3_, "PlayAtCrunchTimeCheck", "Play At Crunch Time");
  dontCrunch_ = Check(frame3_, "DontPlayCrunchTimeCheck", "Don't Play At Crunch Time");
  dontTired_ = Check(frame3_, "DontPlayWhenTiredCheck", "Don't Play When Tired");
  int row = 2;
  for (QCheckBox* box : {onlyBlowouts_, neverBlowouts_, crunch_, dontCrunch_, dontTired_}) usage->addWidget(box, row++, 1);
  right->addWidget(frame3_);
  right->addStretch(1);
  columns->addLayout(right, 2);

  // The commands.
  auto* buttons = new QHBoxLayout;
  create_ = Command(this, "CreateCommand", "Create New Player");
  import_ = Command(this, "ImportPlayerCommand", "Import Player");
  delete_ = Command(this, "DeleteCommand", "Delete");
  release_ = Command(this, "ReleaseCommand", "Release");
  trade_ = Command(this, "TradeCommand", "Trade");
  modify_ = Command(this, "ModifyRatingsCommand", "Modify");
  exit_ = Command(this, "OKCommand", "Exit");
  for (QPushButton* b : {create_, import_, delete_, release_, trade_, modify_, exit_}) buttons->addWidget(b);
  outer->addLayout(buttons);

  // Wiring.
  // A team is shown when it becomes the list's current row (mouse or keys): each showing saves
  // the team shown before, so a click on the team already shown does not save it again.
  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int index) {
    if (painting_ || index < 0 || index == model_->teamIndex()) return;
    model_->ChooseTeam(index);
    Paint();
  });
  connect(playerList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (painting_) return;
    model_->ChoosePlayer(playerList_->row(item));
    Paint();
  });
  connect(playerList_, &QListWidget::currentRowChanged, this, [this](int index) {
    if (painting_ || index < 0 || index == model_->playerIndex()) return;
    model_->ChoosePlayer(index);
    Paint();
  });
  connect(playerList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { CardRequested(playerList_->row(item)); });

  connect(activeCheck_, &QCheckBox::clicked, this, [this](bool on) {
    if (painting_ || Player() == nullptr) return;
    model_->ActiveClicked(on);
    Paint();
  });
  const auto availability = [this] {
    if (painting_ || Player() == nullptr) return;
    EditAvailability(*Player(), startMonth_->currentIndex(), startDay_->currentIndex(), endMonth_->currentIndex(),
                     endDay_->currentIndex());
  };
  for (QComboBox* box : {startMonth_, startDay_, endMonth_, endDay_})
    connect(box, &QComboBox::currentIndexChanged, this, availability);
  connect(clear, &QPushButton::clicked, this, [this] {
    if (Player() == nullptr) return;
    ClearInactiveDates(*Player());
    PaintPlayer();
  });
  connect(minutesText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (painting_ || Player() == nullptr) return;
    if (!EditPreferredMinutes(*Player(), text.toStdString())) return;
    UsagePanelView v = model_->Panel();
    v.minutesText = text.toStdString();  // the box keeps what is being typed
    v.minutesRed = MinutesRed(*Player(), v.minutesText, UsageWindow::Transactions);
    v.minutesTip = v.minutesRed ? TiredTip(*Player()) : std::string();
    PaintMinutes(v);
  });
  connect(minutesText_, &QLineEdit::editingFinished, this, [this] {
    if (painting_ || Player() == nullptr) return;
    PaintPlayer();  // the stored minutes shown again
  });
  const auto pair = [this](QCheckBox* box, void (*edit)(PlayerRecord&, bool)) {
    connect(box, &QCheckBox::toggled, this, [this, edit](bool on) {
      if (painting_ || Player() == nullptr) return;
      edit(*Player(), on);
      PaintPlayer();  // the other member of an exclusive pair unchecked
    });
  };
  pair(onlyBlowouts_, &EditOnlyPlayInBlowouts);
  pair(neverBlowouts_, &EditDontPlayInBlowouts);
  pair(crunch_, &EditPlayAtCrunchTime);
  pair(dontCrunch_, &EditDontPlayAtCrunchTime);
  pair(dontTired_, &EditDontPlayWhenTired);

  connect(create_, &QPushButton::clicked, this, &TransactionsWindow::CreateClicked);
  connect(import_, &QPushButton::clicked, this, &TransactionsWindow::ImportClicked);
  connect(delete_, &QPushButton::clicked, this, &TransactionsWindow::DeleteClicked);
  connect(release_, &QPushButton::clicked, this, &TransactionsWindow::ReleaseClicked);
  connect(trade_, &QPushButton::clicked, this, &TransactionsWindow::TradeClicked);
  connect(modify_, &QPushButton::clicked, this, &TransactionsWindow::ModifyClicked);
  connect(exit_, &QPushButton::clicked, this, &TransactionsWindow::ExitClicked);
  resize(1100, 680);
}

PlayerRecord* TransactionsWindow::Player() { return model_->SelectedPlayer(); }

bool TransactionsWindow::EditorAvailable() const {
  return hooks_.openPlayerEditor && (!hooks_.playerEditorAvailable || hooks_.playerEditorAvailable());
}

void TransactionsWindow::Open() {
  model_->Open();
  Paint();
}

void TransactionsWindow::Paint() {
  painting_ = true;
  TransactionsModel& m = *model_;
  teamList_->clear();
  for (const TeamListRow& row : m.teams()) teamList_->addItem(Q(row.city));
  teamList_->setCurrentRow(m.teamIndex());
  playerList_->clear();
  for (const TransactionsPlayerRow& row : m.players()) playerList_->addItem(Q(row.line));
  playerList_->setCurrentRow(m.playerIndex());
  frame1_->setTitle(Q(m.frameCaption()));
  rosterLabel_->setText(Q(m.rosterLabel()));
  playerLabel_->setText(Q(m.playerLabel()));
  const QString colours =
      QStringLiteral("color:%1; background:%2;").arg(CssColor(m.teamForeColor()), CssColor(m.teamBackColor()));
  rosterLabel_->setStyleSheet(colours);
  playerLabel_->setStyleSheet(colours);
  frame2_->setEnabled(m.datesEnabled());
  frame5_->setEnabled(m.datesEnabled());
  const bool shown = m.playerCommandsEnabled();
  modify_->setText(kPlayerCommandCaptions[0]);
  delete_->setText(kPlayerCommandCaptions[1]);
  release_->setText(kPlayerCommandCaptions[2]);
  trade_->setText(kPlayerCommandCaptions[3]);
  delete_->setEnabled(shown);
  release_->setEnabled(shown);
  trade_->setEnabled(shown);
  // The player editor opens from Create and Modify; without it both wait.
  const bool editor = EditorAvailable();
  modify_->setEnabled(shown && editor);
  create_->setEnabled(editor);
  const QString noEditor = editor ? QString() : QStringLiteral("The player editor is not available here.");
  create_->setToolTip(noEditor);
  modify_->setToolTip(noEditor);
  painting_ = false;
  PaintPlayer();
}

void TransactionsWindow::PaintMinutes(const UsagePanelView& v) {
  const bool was = painting_;
  painting_ = true;
  if (minutesText_->text().toStdString() != v.minutesText) minutesText_->setText(Q(v.minutesText));
  QPalette palette = minutesText_->palette();
  palette.setColor(QPalette::Text, v.minutesRed ? QColor(255, 0, 0) : QColor(0, 0, 0));
  minutesText_->setPalette(palette);
  minutesText_->setToolTip(Q(v.minutesTip));
  painting_ = was;
}

void TransactionsWindow::PaintPlayer() {
  if (Player() == nullptr) return;
  const UsagePanelView v = model_->Panel();
  painting_ = true;
  startMonth_->setCurrentIndex(v.startMonth);
  endMonth_->setCurrentIndex(v.endMonth);
  startDay_->setCurrentIndex(v.startDay);
  endDay_->setCurrentIndex(v.endDay);
  activeCheck_->setChecked(v.active);
  for (std::size_t k = 0; k < 5; ++k)
    for (std::size_t part = 0; part < 4; ++part) inactive_[k][part]->setCurrentIndex(v.inactive[k][part]);
  for (std::size_t k = 0; k < 5; ++k) {
    positions_[k]->setChecked(v.positions[k]);
    positions_[k]->setStyleSheet(v.positionRed[k] ? QStringLiteral("color: rgb(255,0,0);") : QStringLiteral("color: black;"));
  }
  SetChecked(neverBlowouts_, v.dontPlayInBlowouts);
  SetChecked(onlyBlowouts_, v.onlyPlayInBlowouts);
  SetChecked(crunch_, v.playAtCrunchTime);
  SetChecked(dontCrunch_, v.dontPlayAtCrunchTime);
  SetChecked(dontTired_, v.dontPlayWhenTired);
  PaintMinutes(v);
  painting_ = false;
}

void TransactionsWindow::CreateClicked() {
  if (!EditorAvailable()) return;
  const int slot = model_->BeginCreate();
  if (slot == 0) return;
  hooks_.openPlayerEditor(kTransactionsSide, slot, model_->team());
  model_->FinishCreate();
  Paint();
}

void TransactionsWindow::ImportClicked() {
  if (!model_->BeginImport()) {
    Paint();
    return;
  }
  ShowImportPlayer(this, s_, desktop_, kTransactionsSide, model_->team());
  model_->FinishImport();
  Paint();
}

void TransactionsWindow::DeleteClicked() {
  model_->Delete();
  Paint();
}

void TransactionsWindow::ReleaseClicked() {
  model_->Release();
  Paint();
}

void TransactionsWindow::TradeClicked() {
  if (!model_->BeginTrade()) return;
  ShowTradeDialog(this, s_, desktop_, {kTransactionsSide, model_->team(), model_->selectedSlot()});
  model_->FinishTrade();
  Paint();
}

void TransactionsWindow::ModifyClicked() {
  const int slot = model_->BeginModify();
  if (slot == 0 || !EditorAvailable()) return;
  hooks_.openPlayerEditor(kTransactionsSide, slot, model_->team());
  model_->FinishModify();
  Paint();
}

void TransactionsWindow::CardRequested(int row) {
  const int slot = model_->BeginCard(row);
  if (slot == 0) return;
  std::vector<int> rows;
  for (const TransactionsPlayerRow& r : model_->players()) rows.push_back(r.slot);
  ShowPlayerCard(this, s_, desktop_, CardForLeaguePlayer(s_, kTransactionsSide, slot, rows));
  model_->FinishCard();
  Paint();
}

void TransactionsWindow::ExitClicked() {
  model_->Exit();
  accept();
}

void TransactionsWindow::reject() {
  // The close box and Escape save the team shown, as Exit does.
  model_->Exit();
  QDialog::reject();
}

void ShowTransactions(QWidget* owner, Session& session, Desktop& desktop, TransactionsHooks hooks) {
  TransactionsWindow window(session, desktop, std::move(hooks), owner);
  window.Open();
  window.exec();
}

}  // namespace zo::ui
