#include "ui/teams/UsageWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/NumText.h"
#include "data/RosterBlock.h"
#include "league/LeagueReset.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr const char* kResetQuestion = "Reset All Players To Real Life Usage?";

QComboBox* List(QWidget* parent, const QString& name, const std::vector<std::string>& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const std::string& item : items) box->addItem(QString::fromStdString(item));
  box->setCurrentIndex(-1);
  return box;
}

QCheckBox* Check(QWidget* parent, const QString& name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

UsageWindow::UsageWindow(Session& session, Desktop& desktop, int side, int team, std::vector<int> rows, int selected,
                         QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), side_(side), team_(team), rows_(std::move(rows)),
      selected_(selected) {
  setObjectName("ZOAVAIL");
  ApplyWindowTexture(this);
  setWindowTitle("Player Usage and Availability");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  Build();
}

PlayerRecord* UsageWindow::Player() {
  if (side_ < 1 || side_ > 3 || selected_ < RosterBlock::kFirstSlot || selected_ > RosterBlock::kLastSlot)
    return nullptr;
  return &s_.Rosters[At(side_)][selected_];
}

void UsageWindow::Build() {
  auto* outer = new QHBoxLayout(this);
  playerList_ = new QListWidget(this);
  playerList_->setObjectName("PLAYERList");
  playerList_->setMinimumWidth(170);
  outer->addWidget(playerList_);
  auto* panel = new QVBoxLayout;
  outer->addLayout(panel, 1);

  auto* availability = new QGroupBox("Roster Availability", this);
  availability->setObjectName("Frame2");
  auto* dates = new QGridLayout(availability);
  activeCheck_ = Check(availability, "ActiveCheck", "Active");
  const char* dateNames[] = {"StartMonthList", "StartDayList", "EndMonthList", "EndDayList"};
  for (int k = 0; k < 4; ++k) {
    dates_[At(k)] = List(availability, dateNames[k], k % 2 == 0 ? UsageMonthItems(false) : UsageDayItems(false));
    dates->addWidget(dates_[At(k)], 1 + k / 2, 1 + k % 2);
    connect(dates_[At(k)], &QComboBox::currentIndexChanged, this, [this] {
      if (painting_ || Player() == nullptr) return;
      EditAvailability(*Player(), dates_[0]->currentIndex(), dates_[1]->currentIndex(), dates_[2]->currentIndex(),
                       dates_[3]->currentIndex());
    });
  }
  dates->addWidget(activeCheck_, 0, 0, 1, 3);
  dates->addWidget(new QLabel("Start", availability), 1, 0);
  dates->addWidget(new QLabel("End", availability), 2, 0);
  panel->addWidget(availability);

  auto* periods = new QGroupBox("Additional Inactive Periods", this);
  periods->setObjectName("Frame5");
  auto* grid = new QGridLayout(periods);
  const char* names[] = {"InactiveStartMonth", "InactiveStartDay", "InactiveStopMonth", "InactiveStopDay"};
  for (int k = 0; k < 5; ++k) {
    for (int part = 0; part < 4; ++part) {
      QComboBox* box = List(periods, QString::fromLatin1(names[part]) + QString::number(k + 1),
                            part % 2 == 0 ? UsageMonthItems(true) : UsageDayItems(true));
      inactive_[At(k)][At(part)] = box;
      grid->addWidget(box, k, part < 2 ? part : part + 1);
      connect(box, &QComboBox::currentIndexChanged, this, [this, k, part](int position) {
        if (painting_ || Player() == nullptr) return;
        EditInactivePeriod(*Player(), k + 1, part, position);
      });
    }
    grid->addWidget(new QLabel("to", periods), k, 2);
  }
  auto* clear = new QPushButton("Clear Inactive Dates", periods);
  clear->setObjectName("Command2");
  clear->setAutoDefault(false);
  grid->addWidget(clear, 5, 0, 1, 5);
  panel->addWidget(periods);

  auto* lower = new QHBoxLayout;
  auto* usage = new QGroupBox("Usage Preferences", this);
  usage->setObjectName("Frame3");
  auto* u = new QGridLayout(usage);
  u->addWidget(new QLabel("Preferred Minutes\\Game", usage), 0, 0);
  minutesText_ = new QLineEdit(usage);
  minutesText_->setObjectName("MinutesText");
  minutesText_->setMaximumWidth(60);
  u->addWidget(minutesText_, 0, 1);
  u->addWidget(new QLabel("Preferred Positions", usage), 1, 0);
  for (int k = 0; k < 5; ++k) {
    positions_[At(k)] = Check(usage, QStringLiteral("PositionCheck%1").arg(k + 1), kPositionCaptions[k]);
    u->addWidget(positions_[At(k)], 2 + k, 0);
    connect(positions_[At(k)], &QCheckBox::toggled, this, [this, k](bool on) {
      if (painting_ || Player() == nullptr) return;
      EditPlayablePosition(*Player(), k + 1, on);
      PaintPlayer();  // the red of a position outside his own
    });
  }
  struct Pair {
    const char* name;
    const char* caption;
    void (*edit)(PlayerRecord&, bool);
  } pairs[] = {{"OnlyPlayInBlowoutsCheck", "Only Play In Blowouts", &EditOnlyPlayInBlowouts},
               {"NeverPlayInBlowoutsCheck", "Don't Play In Blowouts", &EditDontPlayInBlowouts},
               {"PlayAtCrunchTimeCheck", "Play At Crunch Time", &EditPlayAtCrunchTime},
               {"DontPlayCrunchTimeCheck", "Don't Play At Crunch Time", &EditDontPlayAtCrunchTime},
               {"DontPlayWhenTiredCheck", "Don't Play When Tired", &EditDontPlayWhenTired}};
  for (int k = 0; k < 5; ++k) {
    const Pair& p = pairs[k];
    checks_[At(k)] = Check(usage, p.name, p.caption);
    u->addWidget(checks_[At(k)], 2 + k, 1);
    connect(checks_[At(k)], &QCheckBox::toggled, this, [this, edit = p.edit](bool on) {
      if (painting_ || Player() == nullptr) return;
      edit(*Player(), on);
      PaintPlayer();  // the other member of an exclusive pair unchecked
    });
  }
  auto* reset = new QPushButton("Set All Players To Real Life Usage", usage);
  reset->setObjectName("RealLifeUsageCommand");
  reset->setAutoDefault(false);
  u->addWidget(reset, 7, 0, 1, 2);
  lower->addWidget(usage);

  auto* offense = new QGroupBox("Offensive Shot Selection", this);
  offense->setObjectName("Frame1");
  auto* o = new QGridLayout(offense);
  for (int k = 0; k < 5; ++k) {
    o->addWidget(new QLabel(kShotKinds[k], offense), k, 0);
    offense_[At(k)] = List(offense, QStringLiteral("OffenseList%1").arg(k + 1), {});
    offense_[At(k)]->setMinimumContentsLength(19);
    o->addWidget(offense_[At(k)], k, 1);
    connect(offense_[At(k)], &QComboBox::currentIndexChanged, this, [this, k](int position) {
      if (painting_ || Player() == nullptr || position < 0) return;
      EditShotSelection(*Player(), k + 1, position);
    });
  }
  lower->addWidget(offense);
  panel->addLayout(lower);
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  panel->addWidget(ok, 0, Qt::AlignRight);

  connect(playerList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChooseRow(playerList_->row(item)); });
  connect(activeCheck_, &QCheckBox::clicked, this, [this](bool on) {
    if (painting_ || Player() == nullptr) return;
    EditActive(s_.Rosters[At(side_)], selected_, on, zo::UsageWindow::Usage);
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    if (Player() == nullptr) return;
    ClearInactiveDates(*Player());
    PaintPlayer();
  });
  connect(minutesText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (painting_ || Player() == nullptr) return;
    EditPreferredMinutes(*Player(), text.toStdString());
    const bool red = MinutesRed(*Player(), text.toStdString(), zo::UsageWindow::Usage);
    minutesText_->setStyleSheet(red ? QStringLiteral("color: rgb(255,0,0);") : QString());
    minutesText_->setToolTip(red ? QString::fromStdString(TiredTip(*Player())) : QString());
  });
  connect(minutesText_, &QLineEdit::editingFinished, this, [this] { PaintPlayer(); });
  connect(reset, &QPushButton::clicked, this, &UsageWindow::SetAllToRealLife);
  connect(ok, &QPushButton::clicked, this, &UsageWindow::OkClicked);
  resize(900, 640);
}

void UsageWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void UsageWindow::Activate() {
  painting_ = true;
  for (QComboBox* box : offense_) {
    box->clear();
    for (const char* level : kShotLevels) box->addItem(QString::fromLatin1(level));
    box->setCurrentIndex(-1);
  }
  playerList_->clear();
  const RosterBlock& block = s_.Rosters[At(side_)];
  for (int slot : rows_)
    if (slot >= RosterBlock::kFirstSlot && slot <= RosterBlock::kLastSlot)
      playerList_->addItem(QString::fromStdString(RTrim(block[slot].ShortName)));
  painting_ = false;
  PaintPlayer();
}

void UsageWindow::ChooseRow(int row) {
  if (row < 0 || At(row) >= rows_.size()) return;
  selected_ = rows_[At(row)];
  PaintPlayer();
}

void UsageWindow::SetAllToRealLife() {
  if (!desktop_.Ask(this, kResetQuestion, kResetQuestion)) return;
  const int kept = selected_;
  SetRealLifeUsage(s_, side_, team_);
  selected_ = kept;
  PaintPlayer();
}

void UsageWindow::OkClicked() {
  counts_ = CalculateTeamPayroll(s_, side_);
  accept();
}

void UsageWindow::PaintPlayer() {
  if (Player() == nullptr) return;  // no player picked: the panel stays as it is
  const UsagePanelView v = ShowUsagePlayer(s_.Rosters[At(side_)], selected_, zo::UsageWindow::Usage);
  painting_ = true;
  const int date[] = {v.startMonth, v.startDay, v.endMonth, v.endDay};
  for (int k = 0; k < 4; ++k) dates_[At(k)]->setCurrentIndex(date[k]);
  activeCheck_->setChecked(v.active);
  for (std::size_t k = 0; k < 5; ++k)
    for (std::size_t part = 0; part < 4; ++part) inactive_[k][part]->setCurrentIndex(v.inactive[k][part]);
  for (std::size_t k = 0; k < 5; ++k) {
    positions_[k]->setChecked(v.positions[k]);
    positions_[k]->setStyleSheet(v.positionRed[k] ? QStringLiteral("color: rgb(255,0,0);") : QString());
    offense_[k]->setCurrentIndex(v.shotSelection[k]);
  }
  const bool checks[] = {v.onlyPlayInBlowouts, v.dontPlayInBlowouts, v.playAtCrunchTime, v.dontPlayAtCrunchTime,
                         v.dontPlayWhenTired};
  for (std::size_t k = 0; k < 5; ++k) checks_[k]->setChecked(checks[k]);
  minutesText_->setText(QString::fromStdString(v.minutesText));
  minutesText_->setStyleSheet(v.minutesRed ? QStringLiteral("color: rgb(255,0,0);") : QString());
  minutesText_->setToolTip(QString::fromStdString(v.minutesTip));
  for (int row = 0; row < playerList_->count(); ++row)
    if (At(row) < rows_.size() && rows_[At(row)] == selected_) playerList_->setCurrentRow(row);
  painting_ = false;
}

}  // namespace zo::ui
