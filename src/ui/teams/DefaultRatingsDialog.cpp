#include "ui/teams/DefaultRatingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/RecordFile.h"
#include "rosters/TeamTableLoad.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

const QString kTitle = QStringLiteral("Generate Default Player Data");

struct BoxRow {
  const char* name;
  const char* caption;
  bool DefaultRatingChoices::*choice;
};

const BoxRow kRatingBoxes[] = {
    {"ScoringCheck", "Offense", &DefaultRatingChoices::Scoring},
    {"ShootingCheck", "Shooting", &DefaultRatingChoices::Shooting},
    {"RealInsidePctCheck", "Real Play Inside %", &DefaultRatingChoices::RealInsidePct},
    {"PassingCheck", "Passing", &DefaultRatingChoices::Passing},
    {"ReboundingCheck", "Rebounding", &DefaultRatingChoices::Rebounding},
    {"DefenseCheck", "Defense", &DefaultRatingChoices::Defense},
    {"DurabilityCheck", "Durability", &DefaultRatingChoices::Durability},
    {"SportsmanshipCheck", "Sportsmanship", &DefaultRatingChoices::Sportsmanship},
    {"SalaryCheck", "Salary", &DefaultRatingChoices::Salary},
    {"ClutchCheck", "Clutch", &DefaultRatingChoices::Clutch},
    {"DunkCheck", "Dunk", &DefaultRatingChoices::Dunk},
};
const BoxRow kStatisticBoxes[] = {
    {"TurnoversCheck", "Turnovers", &DefaultRatingChoices::Turnovers},
    {"StealsCheck", "Steals", &DefaultRatingChoices::Steals},
    {"BlockedShotsCheck", "Blocked Shots", &DefaultRatingChoices::BlockedShots},
};
const BoxRow kAvailabilityBox = {"AllSeasonCheck", "Available Entire Season (Sept 1 - Aug 31)",
                                 &DefaultRatingChoices::AllSeason};
const BoxRow kMissingDataBox = {"MissingDataCheck", "Create Missing Data Only!",
                                &DefaultRatingChoices::MissingDataOnly};

}  // namespace

DefaultRatingsDialog::DefaultRatingsDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("zoratings");
  setWindowTitle(kTitle);
  if (parent) setWindowIcon(parent->windowIcon());

  auto addBox = [this](QWidget* owner, const BoxRow& row) {
    auto* box = new QCheckBox(QString::fromLatin1(row.caption), owner);
    box->setObjectName(row.name);
    return box;
  };

  auto* ratings = new QGroupBox(QStringLiteral("Ratings"), this);
  auto* ratingsGrid = new QGridLayout(ratings);
  int i = 0;
  for (const BoxRow& row : kRatingBoxes) {
    ratingsGrid->addWidget(addBox(ratings, row), i % 6, i / 6);
    ++i;
  }

  auto* statistics = new QGroupBox(QStringLiteral("Statistics"), this);
  auto* statisticsLayout = new QVBoxLayout(statistics);
  auto* note = new QLabel(QStringLiteral("Estimate statistics for seasons prior to the recording of this data."),
                          statistics);
  note->setObjectName("Label1");
  note->setWordWrap(true);
  statisticsLayout->addWidget(note);
  for (const BoxRow& row : kStatisticBoxes) statisticsLayout->addWidget(addBox(statistics, row));

  auto* availability = new QGroupBox(QStringLiteral("Availabilty"), this);
  auto* availabilityLayout = new QVBoxLayout(availability);
  availabilityLayout->addWidget(addBox(availability, kAvailabilityBox));

  auto* missing = addBox(this, kMissingDataBox);

  auto* generate = new QPushButton(QStringLiteral("&Generate Data"), this);
  generate->setObjectName("Command2");
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName("Command1");
  connect(generate, &QPushButton::clicked, this, &DefaultRatingsDialog::GenerateData);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(generate);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ratings);
  layout->addWidget(statistics);
  layout->addWidget(availability);
  layout->addWidget(missing);
  layout->addLayout(buttons);
}

void DefaultRatingsDialog::SetMode(std::string_view mode, int side, int team) {
  mode_ = std::string(mode);
  side_ = side;
  team_ = team;
}

QCheckBox* DefaultRatingsDialog::Box(const char* name) const {
  return findChild<QCheckBox*>(QString::fromLatin1(name));
}

DefaultRatingChoices DefaultRatingsDialog::Choices() const {
  DefaultRatingChoices c;
  auto read = [&](const BoxRow& row) { c.*row.choice = Box(row.name)->isChecked(); };
  for (const BoxRow& row : kRatingBoxes) read(row);
  for (const BoxRow& row : kStatisticBoxes) read(row);
  read(kAvailabilityBox);
  read(kMissingDataBox);
  return c;
}

void DefaultRatingsDialog::GenerateData() {
  if (mode_ == kRateOneTeam) messageText_ = QStringLiteral("Generate Default Ratings?");
  if (mode_ == kRateAllTeams) messageText_ = QStringLiteral("Generate Default Ratings For All Players?");
  if (!desktop_.Ask(this, messageText_, messageText_, Desktop::Icon::Warning)) return;
  messageText_ = QStringLiteral("Please Confirm..") + messageText_;
  if (!desktop_.Ask(this, messageText_, messageText_, Desktop::Icon::Warning)) return;

  const DefaultRatingChoices choices = Choices();
  if (mode_ == kRateOneTeam) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RateLoadedTeam(s_, side_, team_, choices);
    QApplication::restoreOverrideCursor();
  } else if (mode_ == kRateAllTeams) {
    RunAllTeams(choices);
  }
  accept();
}

void DefaultRatingsDialog::RunAllTeams(const DefaultRatingChoices& choices) {
  AllTeamsRatingRun run(s_, choices);
  QProgressDialog progress(QStringLiteral("Generating default player data..."), QStringLiteral("&Cancel"), 0,
                           run.TeamCount(), this);
  progress.setObjectName("DefaultRatingsProgress");
  progress.setWindowTitle(kTitle);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.setAutoReset(false);  // the last team must not clear a Cancel pressed while it ran
  progress.setAutoClose(false);
  progress.setValue(0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // One team at a time: each is saved before the next is loaded, so a stop leaves the teams
  // after it as they were.
  while (!run.Finished() && !progress.wasCanceled()) {
    progress.setLabelText(QStringLiteral("Generating default player data: team %1 of %2")
                              .arg(run.TeamsDone() + 1)
                              .arg(run.TeamCount()));
    run.Next();
    progress.setValue(run.TeamsDone());
    QCoreApplication::processEvents();  // the window stays live and Cancel is seen
  }
  QApplication::restoreOverrideCursor();
  progress.reset();
  if (run.TeamsDone() > 0) s_.app.RebuildNews = true;

  if (!run.Problem().empty()) {
    desktop_.Tell(this, QString::fromStdString(run.Problem()), kTitle, Desktop::Icon::Warning);
  } else if (run.TeamsDone() < run.TeamCount()) {
    desktop_.Tell(this,
                  QStringLiteral("Stopped after %1 of %2 teams. The other teams were not changed.")
                      .arg(run.TeamsDone())
                      .arg(run.TeamCount()),
                  kTitle, Desktop::Icon::Information);
  }
}

void ShowGenerateDefaultData(QWidget* owner, Session& session, Desktop& desktop) {
  try {
    LoadTeams(session.league);
  } catch (const FileError& e) {
    desktop.Tell(owner, QStringLiteral("The league's teams could not be read: ") + QString::fromStdString(e.what()),
                 kTitle, Desktop::Icon::Critical);
    return;
  }
  auto* dialog = owner->findChild<DefaultRatingsDialog*>(QString(), Qt::FindDirectChildrenOnly);
  if (!dialog) dialog = new DefaultRatingsDialog(session, desktop, owner);
  dialog->SetMode(kRateAllTeams);
  dialog->exec();
}

}  // namespace zo::ui
