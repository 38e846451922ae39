#include "ui/teams/CreateFictionalPlayerDialog.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/NumText.h"
#include "ui/app/Desktop.h"
#include "ui/teams/PlayerCardWindow.h"

namespace zo::ui {

namespace {

const QString kTitle = QStringLiteral("Create Fictional Player");
const QString kInvalidChoice = QStringLiteral("Invalid Choice!");
constexpr int kMaxQuantity = 5000;
constexpr int kFirstListYear = 1920;
constexpr int kLastListYear = 2050;
const char* const kPositionNames[] = {"Mixed Positions", "PG", "SG", "SF", "PF", "C"};
const char* const kQualityNames[] = {"Replacement Value", "Rookie Mix", "Veteran Mix", "Veteran/Rookie Mix"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CreateFictionalPlayerDialog::CreateFictionalPlayerDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoCreateFictionalPlayer");
  setWindowTitle(kTitle);
  if (parent) setWindowIcon(parent->windowIcon());

  auto* frame = new QGroupBox(QStringLiteral("Create Fictional Players"), this);
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  int row = 0;
  auto addList = [&](const char* name, const char* label, const char* labelName) {
    auto* caption = new QLabel(QString::fromLatin1(label), frame);
    caption->setObjectName(labelName);
    caption->setWordWrap(true);
    auto* list = new QComboBox(frame);
    list->setObjectName(name);
    caption->setBuddy(list);
    grid->addWidget(caption, row, 0);
    grid->addWidget(list, row, 1);
    ++row;
    return list;
  };
  quantity_ = addList("QuantityPlayerList", "Quantity", "Label1");
  quality_ = addList("QualityPlayerList", "Quality", "Label2");
  position_ = addList("PositionPlayerList", "Position", "Label3");
  year_ = addList("TeamYearList", "Year", "Label4");
  maxAssign_ = addList("MaxAssignList", "Maximum Assigned Per Team (Others Will Be Free Agents)", "Label5");

  // A number may also be typed into the quantity box.
  quantity_->setEditable(true);
  quantity_->setInsertPolicy(QComboBox::NoInsert);
  for (int n = 1; n <= 99; ++n) quantity_->addItem(QString::number(n));
  for (int n = 100; n <= kMaxQuantity; n += 100) quantity_->addItem(QString::number(n));
  for (const char* name : kQualityNames) quality_->addItem(QString::fromLatin1(name));
  for (const char* name : kPositionNames) position_->addItem(QString::fromLatin1(name));
  for (int y = kFirstListYear; y <= kLastListYear; ++y) year_->addItem(QString::number(y));
  maxAssign_->addItem(QStringLiteral("None"));
  for (int n = 1; n <= 30; ++n) maxAssign_->addItem(QString::number(n));

  create_ = new QPushButton(QStringLiteral("Create"), this);
  create_->setObjectName("CreateCommand");
  create_->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName("CancelCommand");
  connect(create_, &QPushButton::clicked, this, &CreateFictionalPlayerDialog::CreateCommandClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(position_, &QComboBox::currentIndexChanged, this, &CreateFictionalPlayerDialog::PositionClick);
  connect(quantity_, &QComboBox::currentIndexChanged, this, &CreateFictionalPlayerDialog::QuantityClick);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(create_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  // The first choices, set as a click would set them (so the button's caption follows).
  quantity_->setCurrentIndex(0);
  QuantityClick(0);
  quality_->setCurrentIndex(kFictionVeteranRookieMix);
  position_->setCurrentIndex(0);
  PositionClick(0);
  const int year = std::clamp(s_.settings.EditionYear - 1, kFirstListYear, kLastListYear);
  year_->setCurrentIndex(year - kFirstListYear);
  maxAssign_->setCurrentIndex(0);
}

QComboBox* CreateFictionalPlayerDialog::List(const char* name) const {
  return findChild<QComboBox*>(QString::fromLatin1(name));
}

void CreateFictionalPlayerDialog::Activate(const FictionWindowOpening& opening) {
  opening_ = opening;
  lastRun_ = FictionRunResult{};
  const int team = opening.CurrentTeam;
  const auto& table = s_.league.TeamTable;
  int teamYear = 0;
  if (team >= 1 && team <= 998 && static_cast<std::size_t>(team) < table.size())
    teamYear = table[static_cast<std::size_t>(team)].SeasonYear;
  if (teamYear >= kFictionFirstYear && teamYear <= kFictionLastYear) {
    // The list stops at 2050; a later team season is added to it so it can be shown.
    for (int y = kFirstListYear + year_->count(); y <= teamYear; ++y) year_->addItem(QString::number(y));
    year_->setCurrentIndex(teamYear - kFirstListYear);
    year_->setEnabled(false);
  } else {
    year_->setEnabled(true);
  }
  if (opening.RosterShown) quantity_->setCurrentIndex(0);
  else quantity_->setEnabled(true);
  maxAssign_->setEnabled(!opening.RosterShown);
}

void CreateFictionalPlayerDialog::PositionClick(int index) {
  if (index > 0) create_->setText(QStringLiteral("Create ") + QString::fromLatin1(kPositionNames[index]));
  else if (index == 0) create_->setText(quantity_->currentIndex() == 0 ? "Create Player" : "Create Players");
}

void CreateFictionalPlayerDialog::QuantityClick(int index) {
  create_->setText(index == 0 ? "Create Player" : "Create Players");
  if (Val(quantity_->currentText().toStdString()) < 0) quantity_->setEditText(QString());
}

void CreateFictionalPlayerDialog::CreateCommandClick() {
  if (position_->currentIndex() < 0) {
    desktop_.Tell(this, QStringLiteral("Please Select A Position!"), kInvalidChoice, Desktop::Icon::Warning);
    return;
  }
  if (quality_->currentIndex() < 0) {
    desktop_.Tell(this, QStringLiteral("Please Select A Player Quality!"), kInvalidChoice, Desktop::Icon::Warning);
    return;
  }
  const long long wanted = CInt(Val(quantity_->currentText().toStdString()));
  if (wanted < 1) {
    desktop_.Tell(this, QStringLiteral("Select A Quantity Of Players To Create!"), kInvalidChoice,
                  Desktop::Icon::Warning);
    return;
  }
  if (wanted > kMaxQuantity) {
    desktop_.Tell(this, QStringLiteral("The Maximum Quantity Of Players To Create Is 5000!"), kInvalidChoice,
                  Desktop::Icon::Warning);
    return;
  }
  const int team = opening_.CurrentTeam;
  const auto& table = s_.league.TeamTable;
  const TeamRecord* club =
      team >= 1 && static_cast<std::size_t>(team) < table.size() ? &table[static_cast<std::size_t>(team)] : nullptr;
  if (team != kFreeAgentTeam && opening_.RosterOpenSlots < wanted) {
    const std::string city = club ? Trim(club->City) : std::string();
    desktop_.Tell(
        this,
        QStringLiteral("A Maximum Of %1 Players May Be Created For %2!").arg(opening_.RosterOpenSlots).arg(Q(city)),
        kInvalidChoice, Desktop::Icon::Warning);
    return;
  }

  FictionRunRequest request;
  request.Wanted = static_cast<int>(wanted);
  request.Year = kFirstListYear + year_->currentIndex();
  request.PositionChoice = position_->currentIndex();
  request.Quality = quality_->currentIndex();
  // A team's players belong to its season (a team without a season keeps the list's year).
  if (team >= 1 && team <= 998 && club && club->SeasonYear >= kFictionFirstYear &&
      club->SeasonYear <= kFictionLastYear)
    request.Year = club->SeasonYear;
  request.MaxAssign = maxAssign_->currentIndex();
  if (opening_.RosterShown) {
    request.RosterTeam = team;
    request.RosterSide = opening_.RosterSide;
  }

  QApplication::setOverrideCursor(Qt::WaitCursor);
  lastRun_ = Run(request);
  QApplication::restoreOverrideCursor();
  Report(lastRun_);
  if (!opening_.DeveloperToolsShown) accept();
}

FictionRunResult CreateFictionalPlayerDialog::Run(const FictionRunRequest& request) {
  QProgressDialog progress(QStringLiteral("Creating fictional players..."), QStringLiteral("&Cancel"), 0,
                           request.Wanted, this);
  progress.setObjectName("FictionProgress");
  progress.setWindowTitle(kTitle);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  progress.setValue(0);
  FictionRunResult result = CreateFictionalPlayers(s_, request, [&progress](int made, int wanted) {
    if (made % 25 == 0 || made == wanted) {
      progress.setValue(made);
      QCoreApplication::processEvents();  // Cancel is seen
    }
    return !progress.wasCanceled();
  });
  progress.reset();
  return result;
}

void CreateFictionalPlayerDialog::Report(const FictionRunResult& result) {
  switch (result.Outcome) {
    case FictionRunOutcome::MissingWordLists:
      desktop_.Tell(this, Q(result.Problem), Q(result.Problem), Desktop::Icon::Warning);
      return;
    case FictionRunOutcome::Refused:
      desktop_.Tell(this, Q(result.Problem), kTitle, Desktop::Icon::Warning);
      return;
    case FictionRunOutcome::Failed:
      desktop_.Tell(this, Q(result.Problem), kTitle, Desktop::Icon::Critical);
      return;
    case FictionRunOutcome::Cancelled:
      desktop_.Tell(this, Q(result.Problem), kTitle, Desktop::Icon::Information);
      return;
    case FictionRunOutcome::RosterFull:
      desktop_.Tell(this, Q(result.Problem), kTitle, Desktop::Icon::Warning);
      if (result.Made == 0) return;
      break;
    case FictionRunOutcome::Created:
      break;
  }
  // A run of one player opens his card: in the roster's block, or copied into block 1 when no
  // game holds that block.
  if (result.Outcome == FictionRunOutcome::Created && result.Made == 1) {
    if (result.RosterMode && result.LastSlot != 0) {
      OpenPlayerCard(this, s_, desktop_, opening_.RosterSide, result.LastSlot);
      return;
    }
    if (!result.RosterMode && !s_.game.GameSessionOpen) {
      ShowPlayerCard(this, s_, desktop_, CardForCopiedPlayer(s_, result.LastPlayer, false));
      return;
    }
  }
  const FictionRunReport report = MakeFictionRunReport(result);
  desktop_.Tell(this, Q(report.Text), Q(report.Title), Desktop::Icon::Information);
}

bool ShowCreateFictionalPlayers(QWidget* owner, Session& session, Desktop& desktop) {
  auto* dialog = owner->findChild<CreateFictionalPlayerDialog*>(QString(), Qt::FindDirectChildrenOnly);
  if (!dialog) dialog = new CreateFictionalPlayerDialog(session, desktop, owner);
  dialog->Activate(FictionWindowOpening{});
  dialog->exec();
  session.app.RebuildNews = true;
  return dialog->LastRun().Made > 0;
}

}  // namespace zo::ui
