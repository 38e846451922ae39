#include "ui/app/PathLabel.h"
#include "ui/app/StepProgress.h"
#include "ui/league/NewLeagueDialog.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/DataFolders.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

const QString kTitle = QStringLiteral("Create New League");
const char* const kPositionNames[] = {"Mixed Positions", "PG", "SG", "SF", "PF", "C"};
const char* const kQualityNames[] = {"Replacement Value", "Rookie Mix", "Veteran Mix", "Veteran/Rookie Mix"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The entry chosen, or -1 when the box holds typed text that is no entry.
int ChosenIndex(const QComboBox* list) {
  const int index = list->currentIndex();
  if (index < 0 || list->itemText(index) != list->currentText()) return -1;
  return index;
}

// Message boxes show carriage returns as line breaks.
QString Lines(const std::string& text) { return Q(text).replace('\r', '\n'); }

}  // namespace

NewLeagueResult RunNewLeagueWithProgress(QWidget* parent, Session& session, const NewLeagueOptions& options,
                                         bool starter, const std::function<bool()>& stopped) {
  NewLeagueResult result;
  RunWithStepProgress(
      parent,
      {.objectName = "NewLeagueProgress",
       .label = starter ? QStringLiteral("Creating your starter league...") : QStringLiteral("Creating the new league..."),
       .cancel = QStringLiteral("&Cancel"),
       .title = starter ? QStringLiteral("Starter League") : kTitle,
       .steps = 7},
      [&](const StepCallback& step) { result = CreateNewLeague(session, options, step); }, stopped);
  return result;
}

NewLeagueDialog::NewLeagueDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOCREATEBLANKLEAGUE");
  setWindowTitle(kTitle);
  if (parent) setWindowIcon(parent->windowIcon());

  seasons_ = new PathLabel(this);
  seasons_->setObjectName("Label1");
  folder_ = new QLineEdit(this);
  folder_->setObjectName("BlankFolderText");
  year_ = new QComboBox(this);
  year_->setObjectName("TeamYearList");

  auto makeList = [this](QWidget* owner, const char* name) {
    auto* list = new QComboBox(owner);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
  };
  year_->setEditable(true);
  year_->setInsertPolicy(QComboBox::NoInsert);
  for (int y = kNewLeagueFirstYear; y <= kNewLeagueLastYear; ++y) year_->addItem(QString::number(y));

  auto* teams = new QGroupBox(QStringLiteral("Create Blank Teams"), this);
  teams->setObjectName("NewFolderOptionsFrame");
  auto* teamGrid = new QGridLayout(teams);
  divisions_ = makeList(teams, "CreateDivisionsList");
  teamsPerDivision_ = makeList(teams, "CreateTeamsPerDivisionList");
  names_ = makeList(teams, "TeamNamesList");
  divisions_->addItem(QStringLiteral("None"));
  divisions_->addItem(QStringLiteral("1 Division"));
  for (int d = 2; d <= kNewLeagueMaxDivisions; ++d) divisions_->addItem(QString::number(d) + " Divisions");
  teamsPerDivision_->addItem(QStringLiteral("None"));
  teamsPerDivision_->addItem(QStringLiteral("1 Team"));
  for (int t = 2; t <= kNewLeagueMaxTeamsPerDivision; ++t) teamsPerDivision_->addItem(QString::number(t) + " Teams");
  names_->addItem(QStringLiteral("Team 1, 2, 3, etc"));
  names_->addItem(QStringLiteral("Random Cities"));
  int row = 0;
  for (auto [caption, list] : {std::pair{"Divisions", divisions_}, std::pair{"Teams/Division", teamsPerDivision_},
                               std::pair{"Team Names", names_}}) {
    teamGrid->addWidget(new QLabel(QString::fromLatin1(caption), teams), row, 0);
    teamGrid->addWidget(list, row++, 1);
  }

  auto* players = new QGroupBox(QStringLiteral("Create Fictional Players For This League"), this);
  players->setObjectName("Frame1");
  auto* playerGrid = new QGridLayout(players);
  quantity_ = makeList(players, "QuantityPlayerList");
  position_ = makeList(players, "PositionPlayerList");
  quality_ = makeList(players, "QualityPlayerList");
  maxAssign_ = makeList(players, "MaxAssignList");
  quantity_->addItem(QStringLiteral("None"));
  for (int n = 1; n <= 99; ++n) quantity_->addItem(QString::number(n));
  for (int n = 100; n <= kNewLeagueMaxPlayers; n += 100) quantity_->addItem(QString::number(n));
  for (const char* name : kPositionNames) position_->addItem(QString::fromLatin1(name));
  for (const char* name : kQualityNames) quality_->addItem(QString::fromLatin1(name));
  maxAssign_->addItem(QStringLiteral("None"));
  for (int n = 1; n <= 30; ++n) maxAssign_->addItem(QString::number(n));
  row = 0;
  for (auto [caption, list] : {std::pair{"Quantity", quantity_}, std::pair{"Position", position_},
                               std::pair{"Quality", quality_},
                               std::pair{"Maximum Assigned Per Team (Others Will Be Free Agents)", maxAssign_}}) {
    auto* label = new QLabel(QString::fromLatin1(caption), players);
    label->setWordWrap(true);
    playerGrid->addWidget(label, row, 0);
    playerGrid->addWidget(list, row++, 1);
  }

  schedule_ = new QCheckBox(QStringLiteral("Computer Generate Schedule"), this);
  schedule_->setObjectName("ComputerGenerateScheduleCheck");
  auto* create = new QPushButton(QStringLiteral("C&reate League"), this);
  create->setObjectName("Command2");
  create->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName("Command1");
  connect(create, &QPushButton::clicked, this, &NewLeagueDialog::CreateCommandClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(seasons_);
  layout->addWidget(folder_);
  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(new QLabel(QStringLiteral("Season"), this));
  yearRow->addWidget(year_);
  layout->addLayout(yearRow);
  layout->addWidget(teams);
  layout->addWidget(players);
  layout->addWidget(schedule_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(create);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // The first choices; later showings keep what the user left.
  year_->setCurrentIndex(std::clamp(s_.settings.EditionYear, kNewLeagueFirstYear, kNewLeagueLastYear) -
                         kNewLeagueFirstYear);
  quality_->setCurrentIndex(3);
  // Random cities need a city list to draw from.
  names_->setEnabled(s_.fictionNames.FictionCities.size() > 9);
}

void NewLeagueDialog::Activate() { seasons_->setText(Q(SeasonsFolder())); }

QComboBox* NewLeagueDialog::List(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }

NewLeagueOptions NewLeagueDialog::Choices() const {
  NewLeagueOptions o;
  o.FolderText = folder_->text().toStdString();
  const int year = ChosenIndex(year_);
  o.Year = year < 0 ? s_.settings.EditionYear : kNewLeagueFirstYear + year;
  o.Divisions = std::max(0, ChosenIndex(divisions_));
  o.TeamsPerDivision = std::max(0, ChosenIndex(teamsPerDivision_));
  o.RandomCities = names_->isEnabled() && ChosenIndex(names_) == 1;
  o.QuantityText = quantity_->currentText().toStdString();
  o.Position = ChosenIndex(position_);
  o.Quality = ChosenIndex(quality_);
  o.MaxAssign = std::max(0, ChosenIndex(maxAssign_));
  o.GenerateSchedule = schedule_->isChecked();
  return o;
}

void NewLeagueDialog::CreateCommandClick() {
  NewLeagueOptions o = Choices();
  // A first call checks the choices and whether the folder holds files, building nothing.
  std::string problem;
  const std::string name = NewLeagueFolderName(o.FolderText, &problem);
  if (!name.empty() && FolderHoldsPlainFiles(std::filesystem::path(SeasonsFolder()) / name)) {
    NewLeagueOptions check = o;
    check.OverwriteConfirmed = false;
    last_ = CreateNewLeague(s_, check);
    if (last_.Outcome == NewLeagueOutcome::NeedsOverwrite) {
      const auto questions = NewLeagueOverwriteQuestions(last_.LeagueFolder);
      for (const auto& question : questions)
        if (!desktop_.Ask(this, Lines(question), QString::fromLatin1(kInvalidChoiceTitle), Desktop::Icon::Warning))
          return;
      o.OverwriteConfirmed = true;
    } else if (last_.Outcome == NewLeagueOutcome::Refused) {
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Warning);
      return;
    }
  }
  last_ = RunNewLeagueWithProgress(this, s_, o);
  for (const auto& note : last_.Notes) desktop_.Tell(this, Lines(note), Lines(note), Desktop::Icon::Warning);
  switch (last_.Outcome) {
    case NewLeagueOutcome::Created:
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Information);
      hide();
      accept();
      return;
    case NewLeagueOutcome::Cancelled:
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Information);
      return;
    case NewLeagueOutcome::Failed:
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Critical);
      return;
    default:
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Warning);
      return;
  }
}

void ShowNewLeague(QWidget* owner, Session& session, Desktop& desktop) {
  auto* dialog = owner->findChild<NewLeagueDialog*>("ZOCREATEBLANKLEAGUE", Qt::FindDirectChildrenOnly);
  if (!dialog) dialog = new NewLeagueDialog(session, desktop, owner);
  dialog->Activate();
  dialog->exec();
}

}  // namespace zo::ui
