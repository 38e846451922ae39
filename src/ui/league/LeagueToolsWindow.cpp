#include "ui/league/LeagueToolsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/RecordFile.h"
#include "league/LeagueTools.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The boxes a showing leaves as they are.
bool KeepsItsState(const QString& name) {
  return name == "ReleaseInactivePlayersCheck" || name == "SetAllPlayersActiveCheck";
}

QListWidget* MakeList(QWidget* parent, const char* name, const QStringList& entries) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->addItems(entries);
  list->setMaximumHeight(90);
  list->setMaximumWidth(110);
  return list;
}

// The encyclopedia's add tells its problems through the window's desktop.
class DesktopEncyclopediaPrompt : public EncyclopediaPrompt {
 public:
  DesktopEncyclopediaPrompt(QWidget* owner, Desktop& desktop) : owner_(owner), desktop_(desktop) {}
  bool Ask(const std::string& text, const std::string& title, bool warns) override {
    return desktop_.Ask(owner_, Q(text), Q(title), warns ? Desktop::Icon::Warning : Desktop::Icon::Question);
  }
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
    desktop_.Tell(owner_, Q(text), Q(title), Desktop::IconOf(kind));
  }

 private:
  QWidget* owner_;
  Desktop& desktop_;
};

}  // namespace

LeagueToolsWindow::LeagueToolsWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOLEAGUETOOLS");
  ApplyWindowTexture(this);
  setWindowTitle(QString::fromLatin1(kLeagueToolsCaption));

  // Draft tools.
  auto* draft = new QGroupBox("Draft Tools", this);
  draft->setObjectName("DraftToolsFrame");
  auto* draftLayout = new QVBoxLayout(draft);
  for (auto [name, caption] : {std::pair{"ReleaseInactivePlayersCheck", "Release INACTIVE Players"},
                               {"DeletePartialPlayersCheck", "Delete Partial Players"},
                               {"ReleaseALLPlayersCheck", "Release ALL Players"},
                               {"DeleteALLTeamsCheck", "Delete All Teams"}})
    draftLayout->addWidget(AddCheck(draft, name, caption));
  auto* draftButton = new QPushButton("Perform Draft Tools", draft);
  draftButton->setObjectName("Command1");
  draftLayout->addWidget(draftButton);
  draftLayout->addStretch();
  connect(draftButton, &QPushButton::clicked, this, &LeagueToolsWindow::PerformDraftTools);

  // Team set-up tools.
  auto* setup = new QGroupBox("Team Setup Tools", this);
  setup->setObjectName("TeamSetupToolsFrame");
  auto* setupLayout = new QGridLayout(setup);
  QStringList types, drafts, sexes, years, strengths;
  for (const char* e : TeamTypeEntries()) types << e;
  for (const char* e : TeamDraftEntries()) drafts << e;
  for (const char* e : TeamSexEntries()) sexes << e;
  for (int y = kFirstListYear; y <= kLastListYear; ++y) years << QString::number(y);
  for (int k = 0; k <= 10; ++k) strengths << QString::number(k);
  QListWidget* lists[] = {MakeList(setup, "TeamTypeList", types), MakeList(setup, "TeamDraftList", drafts),
                          MakeList(setup, "TeamSexList", sexes), MakeList(setup, "YearList", years),
                          MakeList(setup, "StrengthOfScheduleList", strengths)};
  for (int k = 0; k < 3; ++k) lists[k]->setCurrentRow(0);
  for (int k = 0; k < 5; ++k) setupLayout->addWidget(lists[k], 0, k);
  int row = 1;
  for (auto [name, caption] :
       {std::pair{"SetTeamTypeCheck", "Team Type"},
        {"SetTeamYearCheck", "Team Year"},
        {"SetTeamStrengthOfScheduleCheck", "Team Strength Of Schedule (College or Olympic)"},
        {"AssignTeamNameCheck", "Assign Team Logo As 'TeamName.jpg'"},
        {"AssignTeamCourtGraphicCheck", "Assign Team Court Graphic As 'ZPC-Court-TeamName.jpg'"},
        {"ClearPlayerPreviousTeamAbbreviationsCheck", "Clear Player Previous Team Abbreviations"},
        {"ResetSalariesCheck", "Reset Player Salaries"}})
    setupLayout->addWidget(AddCheck(setup, name, caption), row++, 0, 1, 5);
  auto* setupButton = new QPushButton("Perform Team Setup Tools", setup);
  setupButton->setObjectName("Command4");
  setupLayout->addWidget(setupButton, row, 0, 1, 5);
  connect(setupButton, &QPushButton::clicked, this, &LeagueToolsWindow::PerformTeamSetupTools);

  // Player photo tools.
  auto* photos = new QGroupBox("Player Photo Tools", this);
  photos->setObjectName("PlayerPhotoToolsFrame");
  auto* photoLayout = new QVBoxLayout(photos);
  for (auto [name, caption] : {std::pair{"FirstLastCheck", "Default Photo Names - First_Last"},
                               {"LastFirstCheck", "Default Photo Names - Last_First"},
                               {"ComaFirstLastCheck", "Default Photo Names - First,Last"},
                               {"ComaLastFirstCheck", "Default Photo Names - Last,First"},
                               {"PlayerYearPrefixCheck", "Player Year Prefix (Year-Name)"},
                               {"PlayerYearSuffixCheck", "Player Year Suffix (Name-Year)"}})
    photoLayout->addWidget(AddCheck(photos, name, caption));
  auto* typeRow = new QHBoxLayout;
  auto* typeLabel = new QLabel("Photo File Type", photos);
  typeLabel->setObjectName("PhotoTypeLabel");
  photoType_ = new QComboBox(photos);
  photoType_->setObjectName("PhotoTypeList");
  photoType_->setEditable(true);
  photoType_->addItems({"jpg", "bmp"});
  photoType_->setCurrentText("jpg");
  typeRow->addWidget(typeLabel);
  typeRow->addWidget(photoType_);
  photoLayout->addLayout(typeRow);
  auto* photoButton = new QPushButton("Default Photo Names", photos);
  photoButton->setObjectName("Command3");
  photoLayout->addWidget(photoButton);
  photoLayout->addStretch();
  connect(photoButton, &QPushButton::clicked, this, &LeagueToolsWindow::DefaultPhotoNames);

  // Reset statistics.
  auto* reset = new QGroupBox("Reset Statistics", this);
  reset->setObjectName("ResetStatisticsFrame");
  auto* resetLayout = new QVBoxLayout(reset);
  for (auto [name, caption] :
       {std::pair{"ZEROCheck", "Set Statistics To Zero"},
        {"InjuryCheck", "Reset Injuries"},
        {"RECORDCheck", "Reset LEAGUE Records"},
        {"AllTimeRecordCheck", "Reset ALL-TIME Records"},
        {"EncyclopediaCheck", "Add Data To Encyclopedia"},
        {"SetAllPlayersActiveCheck", "Set All Players To Original Active\\Inactive Status"},
        {"ClearTeasFromInSeasonTournamentPostPoolPlayGamesCheck",
         "Clear Teams From Unplayed In-Season Tournament Post-Pool Games"}})
    resetLayout->addWidget(AddCheck(reset, name, caption));
  auto* resetButton = new QPushButton("Begin Reset", reset);
  resetButton->setObjectName("RESETCommand");
  auto* playoffButton = new QPushButton("Delete Playoff Folder For This League", reset);
  playoffButton->setObjectName("DeletePlayoffFolderCommand");
  progress_ = new QLabel(reset);
  progress_->setObjectName("Label2");
  resetLayout->addWidget(resetButton);
  resetLayout->addWidget(playoffButton);
  resetLayout->addWidget(progress_);
  resetLayout->addStretch();
  connect(resetButton, &QPushButton::clicked, this, &LeagueToolsWindow::BeginReset);
  connect(playoffButton, &QPushButton::clicked, this, &LeagueToolsWindow::DeletePlayoffFolder);

  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("EXITCommand");
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);

  auto* grid = new QGridLayout(this);
  grid->addWidget(draft, 0, 0);
  grid->addWidget(photos, 0, 1);
  grid->addWidget(setup, 1, 0);
  grid->addWidget(reset, 1, 1);
  grid->addWidget(cancel, 2, 1, Qt::AlignRight);
}

QCheckBox* LeagueToolsWindow::AddCheck(QWidget* frame, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), frame);
  box->setObjectName(name);
  return box;
}

QCheckBox* LeagueToolsWindow::Check(const char* name) const { return findChild<QCheckBox*>(name); }
QPushButton* LeagueToolsWindow::Button(const char* name) const { return findChild<QPushButton*>(name); }
QListWidget* LeagueToolsWindow::List(const char* name) const { return findChild<QListWidget*>(name); }

void LeagueToolsWindow::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
}

void LeagueToolsWindow::Activate() {
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  progress_->clear();
  Button("DeletePlayoffFolderCommand")->setEnabled(PlayoffFolderDeletable(s_));
  for (QCheckBox* box : findChildren<QCheckBox*>())
    if (!KeepsItsState(box->objectName())) box->setChecked(false);
}

bool LeagueToolsWindow::Ask(const char* text) {
  // Each tool rewrites the league's files.
  return desktop_.Ask(this, QString::fromLatin1(text), QString::fromLatin1(text), Desktop::Icon::Warning);
}

template <class F>
bool LeagueToolsWindow::Run(F&& tool) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    tool();
  } catch (const FileError& e) {
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, Q(e.what()), windowTitle(), Desktop::IconOf(e));
    return false;
  }
  QApplication::restoreOverrideCursor();
  return true;
}

void LeagueToolsWindow::PerformDraftTools() {
  if (!Ask(kDraftToolsQuestion) || !Ask(kDraftToolsConfirm)) return;
  const DraftToolChoices c{.releaseInactive = Check("ReleaseInactivePlayersCheck")->isChecked(),
                           .deletePartial = Check("DeletePartialPlayersCheck")->isChecked(),
                           .releaseAll = Check("ReleaseALLPlayersCheck")->isChecked(),
                           .deleteAllTeams = Check("DeleteALLTeamsCheck")->isChecked()};
  if (!Run([&] { zo::PerformDraftTools(s_, c); })) return;
  desktop_.Tell(this, kDraftToolsComplete, kDraftToolsComplete, Desktop::Icon::Information);
  hide();
}

void LeagueToolsWindow::PerformTeamSetupTools() {
  if (!Ask(kTeamSetupQuestion)) return;
  TeamSetupChoices c;
  c.teamType = List("TeamTypeList")->currentRow();
  c.draftType = List("TeamDraftList")->currentRow();
  c.sex = List("TeamSexList")->currentRow();
  c.year = List("YearList")->currentRow();
  c.strength = List("StrengthOfScheduleList")->currentRow();
  c.setTeamType = Check("SetTeamTypeCheck")->isChecked();
  c.setTeamYear = Check("SetTeamYearCheck")->isChecked();
  c.setStrength = Check("SetTeamStrengthOfScheduleCheck")->isChecked();
  c.assignLogo = Check("AssignTeamNameCheck")->isChecked();
  c.assignCourt = Check("AssignTeamCourtGraphicCheck")->isChecked();
  c.clearPreviousTeams = Check("ClearPlayerPreviousTeamAbbreviationsCheck")->isChecked();
  c.resetSalaries = Check("ResetSalariesCheck")->isChecked();
  if (!Run([&] { zo::PerformTeamSetupTools(s_, c); })) return;
  hide();
}

void LeagueToolsWindow::DefaultPhotoNames() {
  PhotoNameChoices c;
  c.formats = {Check("FirstLastCheck")->isChecked(), Check("LastFirstCheck")->isChecked(),
               Check("ComaFirstLastCheck")->isChecked(), Check("ComaLastFirstCheck")->isChecked()};
  c.yearPrefix = Check("PlayerYearPrefixCheck")->isChecked();
  c.yearSuffix = Check("PlayerYearSuffixCheck")->isChecked();
  c.type = photoType_->currentText().toStdString();
  if (const std::string problem = PhotoFormatProblem(c); !problem.empty()) {
    desktop_.Tell(this, Q(problem), Q(problem), Desktop::Icon::Warning);
    return;
  }
  const QString question = Q(PhotoNameQuestion(c));
  if (!desktop_.Ask(this, question, question)) return;
  if (!Run([&] { AssignDefaultPhotoNames(s_, c); })) return;
  desktop_.Tell(this, kPhotosReset, kPhotosReset, Desktop::Icon::Information);
  hide();
}

void LeagueToolsWindow::BeginReset() {
  s_.app.RebuildNews = true;
  if (!Ask(kResetLeagueQuestion)) return;
  LeagueToolsResetChoices c;
  c.statisticsToZero = Check("ZEROCheck")->isChecked();
  c.resetInjuries = Check("InjuryCheck")->isChecked();
  c.leagueRecords = Check("RECORDCheck")->isChecked();
  c.allTimeRecords = Check("AllTimeRecordCheck")->isChecked();
  c.originalActiveStatus = Check("SetAllPlayersActiveCheck")->isChecked();
  c.clearPostPoolGames = Check("ClearTeasFromInSeasonTournamentPostPoolPlayGamesCheck")->isChecked();
  c.progress = [this](const std::string& text) {
    progress_->setText(Q(text));
    progress_->repaint();
    emit ProgressShown(progress_->text());
  };
  if (Check("EncyclopediaCheck")->isChecked()) {
    c.progress(kAddingToEncyclopedia);
    DesktopEncyclopediaPrompt prompt(this, desktop_);
    bool added = false;
    if (!Run([&] { added = AddLeagueToEncyclopedia(s_, prompt); }) || !added) return;
  }
  if (!Run([&] { ResetCommandChosen(s_, c, true); })) return;
  desktop_.Tell(this, kResetComplete, kResetComplete, Desktop::Icon::Information);
  hide();
}

void LeagueToolsWindow::DeletePlayoffFolder() {
  if (!desktop_.Ask(this, kDeletePlayoffFolderQuestion, kDeletePlayoffFolderQuestion)) return;
  PlayoffFolderDeletion result;
  if (!Run([&] { result = zo::DeletePlayoffFolder(s_); })) return;
  if (!result.done) {
    desktop_.Tell(this, Q(result.message), windowTitle(), Desktop::Icon::Warning);
    return;
  }
  hide();
}

void ShowLeagueTools(QWidget* owner, Session& session, Desktop& desktop) {
  auto* window = owner->findChild<LeagueToolsWindow*>("ZOLEAGUETOOLS", Qt::FindDirectChildrenOnly);
  if (!window) window = new LeagueToolsWindow(session, desktop, owner);
  window->exec();
}

}  // namespace zo::ui
