// The player card's "Usage" tab: playing-time preferences, shot selection, roster availability
// and inactive periods, built, painted from the card's model and written back as they are edited.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/NameTables.h"
#include "session/Session.h"
#include "ui/teams/PlayerCardParts.h"
#include "ui/teams/PlayerCardWindow.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kFlagNames[] = {"NeverPlayInBlowoutsCheck", "OnlyPlayInBlowoutsCheck", "PlayAtCrunchTimeCheck",
                                      "DontPlayCrunchTimeCheck", "DontPlayWhenTiredCheck"};
constexpr const char* kFlagCaptions[] = {"Don't Play In Blowouts", "Only Play In Blowouts", "Play At Crunch Time",
                                         "Don't Play At Crunch Time", "Don't Play When Tired"};
constexpr UsageFlag kFlags[] = {UsageFlag::DontPlayInBlowouts, UsageFlag::OnlyPlayInBlowouts, UsageFlag::PlayAtCrunchTime,
                                UsageFlag::DontPlayAtCrunchTime, UsageFlag::DontPlayWhenTired};
constexpr const char* kAvailabilityNames[] = {"StartMonthList", "StartDayList", "EndMonthList", "EndDayList"};
constexpr AvailabilityList kAvailability[] = {AvailabilityList::StartMonth, AvailabilityList::StartDay,
                                              AvailabilityList::EndMonth, AvailabilityList::EndDay};
constexpr const char* kInactiveNames[] = {"InactiveStartMonth", "InactiveStartDay", "InactiveStopMonth", "InactiveStopDay"};
constexpr InactiveList kInactive[] = {InactiveList::StartMonth, InactiveList::StartDay, InactiveList::StopMonth,
                                      InactiveList::StopDay};
// The shot kinds from the top: inside, outside, three, drive, fast break.
constexpr const char* kShotKindLabels[] = {"Inside", "Outside", "Three", "Drive", "Fastbreak"};

QComboBox* NamedList(const QString& name, const QStringList& items, QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  return c;
}

void Select(QComboBox* list, int index) { list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1); }

void SetRed(QWidget* w, bool red) { w->setStyleSheet(red ? QStringLiteral("color:red;") : QString()); }

}  // namespace

using player_card::NamedLabel;

QWidget* PlayerCardWindow::BuildUsageTab() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);

  frame3_ = new QGroupBox(QStringLiteral("Usage Preferences"), page);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  auto* f3 = new QGridLayout(frame3_);
  f3->addWidget(NamedLabel("Label15", QStringLiteral("Playing Time Preferences"), frame3_), 0, 0, 1, 2);
  for (int k = 0; k < 5; ++k) {
    flagChecks_[k] = new QCheckBox(QString::fromLatin1(kFlagCaptions[k]), frame3_);
    flagChecks_[k]->setObjectName(QString::fromLatin1(kFlagNames[k]));
    f3->addWidget(flagChecks_[k], 1 + k, 0, 1, 2);
    connect(flagChecks_[k], &QCheckBox::clicked, this, [this, k](bool on) {
      if (PlayerRecord* p = Player()) SetUsageFlag(*p, kFlags[k], on);
      Edited(true);
    });
  }
  f3->addWidget(NamedLabel("Label14", QStringLiteral("Preferred Minutes\\Game"), frame3_), 6, 0);
  minutesText_ = new QLineEdit(frame3_);
  minutesText_->setObjectName(QStringLiteral("MinutesText"));
  minutesText_->setMaximumWidth(60);
  f3->addWidget(minutesText_, 6, 1);
  connect(minutesText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    PlayerRecord* p = Player();
    if (p == nullptr || !SetPreferredMinutesText(*p, text.toStdString())) return;
    minutesTyping_ = true;
    DisplayPlayer();
    minutesTyping_ = false;
  });
  f3->addWidget(NamedLabel("Label27", QStringLiteral("Pull When Fatigue Meter Nears:"), frame3_), 7, 0);
  QStringList fatigue;
  for (int v = 0; v <= 100; ++v) fatigue << QString::number(v);
  fatigueList_ = NamedList(QStringLiteral("PullWhenFaigueMeterNearsLIST"), fatigue, frame3_);
  f3->addWidget(fatigueList_, 7, 1);
  connect(fatigueList_, &QComboBox::activated, this, [this](int index) {
    if (PlayerRecord* p = Player()) SetPullWhenFatigue(*p, index);
    SetRed(fatigueList_, index < 80);
  });
  f3->addWidget(NamedLabel("Label13", QStringLiteral("Preferred Positions"), frame3_), 8, 0, 1, 2);
  for (int k = 0; k < 5; ++k) {
    positionChecks_[k] = new QCheckBox(QString::fromLatin1(kUsagePositionCaptions[k]), frame3_);
    positionChecks_[k]->setObjectName(QStringLiteral("PositionCheck%1").arg(k + 1));
    f3->addWidget(positionChecks_[k], 9 + k, 0, 1, 2);
    connect(positionChecks_[k], &QCheckBox::clicked, this, [this, k](bool on) {
      if (PlayerRecord* p = Player()) SetPlayablePosition(*p, k + 1, on);
    });
  }
  layout->addWidget(frame3_, 0, 0, 2, 1);

  frame1_ = new QGroupBox(QStringLiteral("Offensive Shot Selection"), page);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = new QGridLayout(frame1_);
  QStringList choices;
  for (const char* c : kOffenseChoices) choices << QString::fromLatin1(c);
  for (int k = 0; k < 5; ++k) {
    f1->addWidget(new QLabel(QString::fromLatin1(kShotKindLabels[k]), frame1_), k, 0);
    offenseLists_[k] = NamedList(QStringLiteral("OffenseList%1").arg(k + 1), choices, frame1_);
    f1->addWidget(offenseLists_[k], k, 1);
    connect(offenseLists_[k], &QComboBox::activated, this, [this, k](int index) {
      if (PlayerRecord* p = Player()) SetOffensePreference(*p, k + 1, index);
    });
  }
  layout->addWidget(frame1_, 0, 1);

  QStringList months, days, noneMonths{QStringLiteral("None")}, noneDays{QStringLiteral("None")};
  for (int m = 1; m <= 12; ++m) months << Q(SeasonMonthNames()[static_cast<std::size_t>(m)]);
  for (int d = 1; d <= 31; ++d) days << QStringLiteral(" %1").arg(d);
  noneMonths << months;
  noneDays << days;

  frame2_ = new QGroupBox(QStringLiteral("Roster Availability"), page);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  auto* f2 = new QGridLayout(frame2_);
  f2->addWidget(NamedLabel("Label7", QStringLiteral("Start"), frame2_), 0, 0);
  f2->addWidget(NamedLabel("Label8", QStringLiteral("End"), frame2_), 0, 1);
  for (int i = 0; i < 4; ++i) {
    availabilityLists_[i] = NamedList(QString::fromLatin1(kAvailabilityNames[i]), i % 2 == 0 ? months : days, frame2_);
    f2->addWidget(availabilityLists_[i], 1 + i % 2, i / 2);
    connect(availabilityLists_[i], &QComboBox::activated, this, [this, i](int index) {
      if (PlayerRecord* p = Player()) SetAvailability(*p, kAvailability[i], index);
      Edited(false);
    });
  }
  activeCheck_ = new QCheckBox(QStringLiteral("Active"), frame2_);
  activeCheck_->setObjectName(QStringLiteral("ActiveCheck"));
  f2->addWidget(activeCheck_, 3, 0);
  connect(activeCheck_, &QCheckBox::clicked, this, [this](bool on) {
    if (Player() != nullptr) SetActive(s_.Rosters[static_cast<std::size_t>(request_.side)], request_.slot, on);
  });
  injuryExemptCheck_ = new QCheckBox(QStringLiteral("Injury Exempt(NA)"), frame2_);
  injuryExemptCheck_->setObjectName(QStringLiteral("InjuryExemptCheck"));
  f2->addWidget(injuryExemptCheck_, 3, 1);
  connect(injuryExemptCheck_, &QCheckBox::clicked, this, [this](bool on) {
    if (PlayerRecord* p = Player()) SetInjuryExempt(*p, on);
  });
  layout->addWidget(frame2_, 1, 1);

  frame5_ = new QGroupBox(QStringLiteral("Additional Inactive Periods"), page);
  frame5_->setObjectName(QStringLiteral("Frame5"));
  auto* f5 = new QGridLayout(frame5_);
  for (int k = 0; k < 5; ++k) {
    for (int i = 0; i < 4; ++i) {
      inactiveLists_[k][i] =
          NamedList(QStringLiteral("%1%2").arg(QString::fromLatin1(kInactiveNames[i])).arg(k + 1), i % 2 == 0 ? noneMonths : noneDays, frame5_);
      f5->addWidget(inactiveLists_[k][i], k, i < 2 ? i : i + 1);
      connect(inactiveLists_[k][i], &QComboBox::activated, this, [this, k, i](int index) {
        if (PlayerRecord* p = Player()) SetInactivePeriod(*p, request_.slot, k + 1, kInactive[i], index);
      });
    }
    f5->addWidget(new QLabel(QStringLiteral("to"), frame5_), k, 2);
  }
  auto* clear = new QPushButton(QStringLiteral("Clear Inactive Dates"), frame5_);
  clear->setObjectName(QStringLiteral("Command2"));
  f5->addWidget(clear, 5, 0, 1, 5);
  connect(clear, &QPushButton::clicked, this, [this] {
    if (PlayerRecord* p = Player()) ClearInactiveDates(*p);
    DisplayPlayer();
  });
  layout->addWidget(frame5_, 2, 0, 1, 2);

  transactionRule_ = NamedLabel("TransactionRuleLabel", QStringLiteral("League does not use transaction dates."), page);
  layout->addWidget(transactionRule_, 3, 0, 1, 2);
  layout->addWidget(NamedLabel("UsageLabel", QStringLiteral("This Function Only Available When Viewing A Roster"), page), 4, 0, 1, 2);
  layout->setRowStretch(5, 1);
  return page;
}

void PlayerCardWindow::PaintUsage() {
  const UsageDisplay d = DisplayUsage(s_, request_);
  Select(fatigueList_, d.pullWhenFatigue);
  SetRed(fatigueList_, d.pullWhenFatigueRed);
  injuryExemptCheck_->setChecked(d.injuryExempt);
  if (!d.injuryExemptCaption.empty()) {
    injuryExemptCheck_->setText(Q(d.injuryExemptCaption));
    injuryExemptCheck_->setToolTip(Q(d.injuryExemptToolTip));
    injuryExemptCheck_->setEnabled(d.injuryExemptEnabled);
  }
  for (QGroupBox* f : {frame1_, frame2_, frame3_, frame5_}) f->setVisible(d.framesShown);
  Label("UsageLabel")->setVisible(!d.framesShown);  // it lies beneath the frames
  const bool flags[] = {d.dontPlayInBlowouts, d.onlyPlayInBlowouts, d.playAtCrunchTime, d.dontPlayAtCrunchTime,
                        d.dontPlayWhenTired};
  for (int k = 0; k < 5; ++k) flagChecks_[k]->setChecked(flags[k]);
  if (!minutesTyping_) minutesText_->setText(Q(d.minutesText));
  SetRed(minutesText_, d.minutesRed);
  minutesText_->setToolTip(Q(d.minutesToolTip));
  for (int k = 0; k < 5; ++k) {
    positionChecks_[k]->setChecked(d.positions[static_cast<std::size_t>(k)]);
    SetRed(positionChecks_[k], d.positionRed[static_cast<std::size_t>(k)]);
  }
  const int availability[] = {d.startMonth, d.startDay, d.endMonth, d.endDay};
  const bool reversed = Player() != nullptr && AvailabilityReversed(*Player());
  for (int i = 0; i < 4; ++i) {
    Select(availabilityLists_[i], availability[i]);
    SetRed(availabilityLists_[i], reversed);
  }
  activeCheck_->setChecked(d.active);
  if (!d.periodsShown) return;
  for (int k = 0; k < 5; ++k) {
    const auto K = static_cast<std::size_t>(k);
    Select(offenseLists_[k], d.offense[K]);
    const int values[] = {d.inactiveStartMonth[K], d.inactiveStartDay[K], d.inactiveStopMonth[K], d.inactiveStopDay[K]};
    for (int i = 0; i < 4; ++i) Select(inactiveLists_[k][i], values[i]);
  }
}

void PlayerCardWindow::Edited(bool refresh) {
  if (refresh) {
    DisplayPlayer();
    return;
  }
  // The availability lists only recolour: a start after the end turns them red.
  const bool reversed = Player() != nullptr && AvailabilityReversed(*Player());
  for (QComboBox* list : availabilityLists_) SetRed(list, reversed);
}

}  // namespace zo::ui
