#include "ui/season/ComputerScheduleDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/ScheduleCalendar.h"
#include "season/ScheduleCsv.h"
#include "season/ScheduleGenerator.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

ComputerScheduleDialog::ComputerScheduleDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName(QStringLiteral("ZOCOMPUTERSCHEDULE"));
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Computer Generate  Schedule"));
  auto* frame = new QGroupBox(QStringLiteral("Computer Scheduler"), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto line = [&](const char* name, const char* text) {
    auto* edit = new QLineEdit(QString::fromLatin1(text), frame);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
  };
  GAMETEXT_ = line("GAMETEXT", "82");
  DIVISIONTEXT_ = line("DIVISIONTEXT", "4");
  MaxVersusNonDivisionalText_ = line("MaxVersusNonDivisionalText", "2");
  MonthList_ = new QComboBox(frame);
  MonthList_->setObjectName(QStringLiteral("MonthList"));
  for (int month : SeasonOrderMonths())
    MonthList_->addItem(QString::fromStdString(ScheduleMonthName(s_.league, month)));
  MonthList_->setCurrentIndex(1);
  DayList_ = new QComboBox(frame);
  DayList_->setObjectName(QStringLiteral("DayList"));
  for (int day = 1; day <= 31; ++day) DayList_->addItem(QString::number(day));
  DayList_->setCurrentIndex(29);

  auto* form = new QFormLayout(frame);
  form->addRow(QStringLiteral("Games/Team"), GAMETEXT_);
  form->addRow(QStringLiteral("Divisional Games/Opp"), DIVISIONTEXT_);
  form->addRow(QStringLiteral("Preferred Max Versus Each Non-Divisional Opp"), MaxVersusNonDivisionalText_);
  auto* start = new QHBoxLayout;
  start->addWidget(MonthList_);
  start->addWidget(DayList_);
  form->addRow(QStringLiteral("Start"), start);
  GENERATECommand_ = new QPushButton(QStringLiteral("&Generate Schedule"), frame);
  GENERATECommand_->setObjectName(QStringLiteral("GENERATECommand"));
  form->addRow(GENERATECommand_);
  Command1_ = new QPushButton(QStringLiteral("&Cancel"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(Command1_, 0, Qt::AlignRight);
  connect(GENERATECommand_, &QPushButton::clicked, this, &ComputerScheduleDialog::Generate);
  connect(Command1_, &QPushButton::clicked, this, &ComputerScheduleDialog::Cancel);
}

ComputerScheduleDialog::~ComputerScheduleDialog() = default;

void ComputerScheduleDialog::Generate() {
  if (run_ != nullptr) return;
  const QString question = QStringLiteral("Overwrite Existing Schedule?");
  if (!desktop_.Ask(this, question, question, Desktop::Icon::Warning)) return;
  ScheduleGeneratorSettings settings;
  settings.GamesPerTeam = ReadScheduleSetting(GAMETEXT_->text().toStdString());
  settings.DivisionGames = ReadScheduleSetting(DIVISIONTEXT_->text().toStdString());
  settings.MaxVersusNonDivisional = Val(MaxVersusNonDivisionalText_->text().toStdString());
  settings.StartMonthIndex = std::max(0, MonthList_->currentIndex());
  settings.StartDayIndex = std::max(0, DayList_->currentIndex());
  settings.CreatingBlankLeague = false;
  auto run = std::make_unique<ScheduleGeneratorRun>(s_.league, settings, s_.rng());
  if (!run->Refusal().empty()) {
    const QString text = QString::fromStdString(run->Refusal());
    desktop_.Tell(this, text, text, Desktop::Icon::Warning);
    return;
  }
  run_ = std::move(run);
  title_ = windowTitle();
  setWindowTitle(QStringLiteral("Please Wait.."));
  GENERATECommand_->setEnabled(false);
  setCursor(Qt::WaitCursor);
  QTimer::singleShot(0, this, &ComputerScheduleDialog::NextTry);
}

void ComputerScheduleDialog::NextTry() {
  if (run_ == nullptr) return;  // cancelled
  if (run_->Done()) {
    FinishRun();
    return;
  }
  setWindowTitle(windowTitle() + QLatin1Char('.'));
  repaint();
  run_->NextAttempt();
  QTimer::singleShot(0, this, &ComputerScheduleDialog::NextTry);
}

void ComputerScheduleDialog::EndRun() {
  run_.reset();
  setWindowTitle(title_);
  GENERATECommand_->setEnabled(true);
  unsetCursor();
}

void ComputerScheduleDialog::FinishRun() {
  GeneratedSchedule result;
  try {
    result = run_->Finish();
  } catch (const FileError& e) {
    EndRun();
    desktop_.Tell(this, QStringLiteral("The schedule could not be saved.\n\n") + e.what(), title_,
                  Desktop::Icon::Critical);
    return;
  }
  EndRun();
  QString report = QString::fromStdString(result.Report);
  report.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (const auto& note : result.Notes) report += QStringLiteral("\n") + QString::fromStdString(note);
  desktop_.Tell(this, report, QString::fromStdString(result.Report.substr(0, result.Report.find('\r'))),
                Desktop::Icon::Information);
  hide();
  accept();
}

void ComputerScheduleDialog::reject() {
  // The run's games were never put into the schedule: dropping it changes nothing.
  if (run_ != nullptr) EndRun();
  QDialog::reject();
}

void ComputerScheduleDialog::Cancel() {
  if (run_ != nullptr) EndRun();
  try {
    SaveSchedule(s_.league, s_.rng());
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The schedule could not be saved.\n\n") + e.what(), windowTitle(),
                  Desktop::Icon::Critical);
  }
  reject();
}

}  // namespace zo::ui
