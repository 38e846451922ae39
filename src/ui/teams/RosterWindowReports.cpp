// The roster window's reports (the Reports menu and the developer's shot-share list, Alt+L)
// and its coach file commands: "Export Coach + Game Plan", "Import Coach + Game Plan" and
// "Email Gameplan". The reports
// are built in reports/RosterReports.h, the coach file in teams/CoachFile.h.
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <exception>
#include <functional>

#include "app/ProgramStartUp.h"
#include "data/AddressBook.h"
#include "data/DraftLog.h"
#include "data/NumText.h"
#include "reports/RosterReports.h"
#include "season/GameMail.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "league/KnownFolders.h"
#include "rosters/TeamLoad.h"
#include "teams/CoachFile.h"
#include "ui/app/Desktop.h"
#include "ui/league/ExportCoachLocationWindow.h"
#include "ui/league/ImportCoachesWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/teams/RosterWindow.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Matches the caption exactly and returns the first hit. A missing menu or caption gives null, so
// callers can pass the result of findChild straight in and skip entries that do not exist.
QAction* Entry(QMenu* menu, const QString& caption) {
  if (menu == nullptr) return nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

CoachFileDate Today() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

}  // namespace

ReportPresenter& RosterWindow::Reports() {
  // Asked again at each report, so a presenter set later takes over even after the window has made
  // its own.
  if (reports_ != nullptr) return *reports_;
  // Opened without the main window's report window (a test, another opener): one of its own.
  if (ownReports_ == nullptr) ownReports_ = new StatReportWindow(s_, desktop_, this);
  // Made once and reused for later reports. Qt deletes it with this window, its parent, so the
  // plain pointer needs no cleanup.
  return *ownReports_;
}

// `build` is a function rather than a finished report so that it runs only after the team number
// is checked, and inside the try. A builder that throws therefore ends in a message, not in an
// exception leaving a Qt slot.
void RosterWindow::ShowReport(const std::function<TextReport()>& build) {
  if (roster_->team() < 1 || roster_->team() > kLeagueTeamSlots) return;
  try {
    ShowRosterReport(s_, Reports(), build());
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), "Report", Desktop::IconOf(e));
  }
}

void RosterWindow::WireReports() {
  // Called at each click, not once at wiring: after the user switches from team 3 to team 7, the
  // same menu entry reports on team 7.
  const auto team = [this] { return RosterReportTeam{s_, roster_->side(), roster_->team()}; };
  QMenu* reports = findChild<QMenu*>("ReportsMenu");
  // `build` is copied into the connection because it must outlive this function. `hook` itself
  // captures by reference and may be used only while WireReports runs.
  const auto hook = [&](const char* caption, std::function<TextReport()> build) {
    QAction* a = Entry(reports, caption);
    if (a == nullptr) return;
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, [this, build] { ShowReport(build); });
  };
  hook("Roster", [this, team] { return RosterGridReport(team(), roster_->view()); });
  hook("Scouting", [team] { return ScoutingReport(team().record()); });
  hook("Salary", [team] { return TeamSalaryReport(team()); });
  hook("Real Vs Replay", [this, team] { return RealVsReplayReport(team(), roster_->view()); });
  hook("Draft", [this, team] {
    // The log is loaded into the league at each click, before the report reads it there. If
    // loading throws, ShowReport shows the error and no report appears.
    LoadDraftLog(s_.league);
    return DraftReport(team(), s_.league);
  });
  hook("Game Plan", [team] { return GamePlanReport(team()); });
  hook("Injury History", [this, team] { return TeamInjuryHistory(s_.league, team().record()); });

  // The developer's shot-share list answers only its access key, and only for a developer.
  auto* shares = new QPushButton("&L Test", this);
  shares->setObjectName("AltLCommand");
  shares->hide();
  // A hidden button does not answer its own "&L" mnemonic, so a separate shortcut on the window
  // clicks it.
  auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), this);
  connect(key, &QShortcut::activated, shares, &QPushButton::click);
  connect(shares, &QPushButton::clicked, this, [this, team] {
    // For anyone else the key does nothing, without a message.
    if (!DeveloperToolsAllowed()) return;
    ShowReport([this, team] { return ShotSharesReport(team(), roster_->view()); });
  });

  QMenu* coach = findChild<QMenu*>("CoachMenu");
  if (QAction* a = Entry(coach, "Export Coach + Game Plan")) {
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, &RosterWindow::ExportCoachClicked);
  }
  if (QAction* a = Entry(coach, "Import Coach + Game Plan")) {
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, &RosterWindow::ImportCoachClicked);
  }
  if (QAction* a = Entry(findChild<QMenu*>("TEAMMENU"), "Email Gameplan")) {
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, &RosterWindow::EmailGamePlanClicked);
  }
}

// `plan` refers to the league's own record, so whatever BuildExportCoach puts in it stays in the
// session as well as going to the file. The team number indexes the plans unchecked: callers test
// its range first, and they catch what the writing throws. The path comes back so that the mail
// command can attach the file.
fs::path RosterWindow::WriteCoach(const fs::path& file) {
  const int team = roster_->team();
  GamePlanRecord& plan = s_.league.GamePlans[static_cast<std::size_t>(team)];
  BuildExportCoach(plan, s_.Rosters[static_cast<std::size_t>(roster_->side())], team);
  WriteCoachFile(file, plan);
  return file;
}

// The name depends on the league folder name, the team's city and today's date. Nothing passed in
// tells apart two exports of the same team on one day.
std::string RosterWindow::CoachName() const {
  return CoachFileName(s_.league.LeagueFolderName, TeamOf(s_, roster_->team()).City, Today());
}

void RosterWindow::ExportCoachClicked() {
  if (roster_->team() < 1 || roster_->team() > kLeagueTeamSlots) return;
  QString folder = ChooseCoachExportFolder(this, s_, desktop_);
  // Cancelling is reported as a special text in place of a folder, so it must be tested before the
  // string is used as a path. The length is passed along with the data, so the constant need not
  // end in a null character.
  if (folder == QString::fromUtf8(kCoachExportCancel.data(), static_cast<int>(kCoachExportCancel.size()))) return;
  // The slash is for the folder shown in the closing message; joining the path below would add one
  // itself. "games" becomes "games/".
  if (!folder.endsWith('/')) folder += '/';
  // Built once, so the file and the message carry the same name even if the date changes in
  // between.
  const QString name = Q(CoachName());
  try {
    WriteCoach(fs::path(folder.toStdString()) / name.toStdString());
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), "Export Coach + Game Plan", Desktop::IconOf(e));
    return;
  }
  desktop_.Tell(this, "The file " + name + " has been saved in the folder:\n\n" + folder, "Export Complete!",
                Desktop::Icon::Information);
}

void RosterWindow::ImportCoachClicked() {
  const int team = roster_->team();
  if (team < 1 || team > kLeagueTeamSlots) return;
  // Only the shown team's file is taken; the import loads it into block 1 and saves it.
  if (!ShowImportCoaches(this, s_, desktop_, team)) return;
  try {
    // A team shown from another block reads the saved team back, so closing the window
    // cannot write its older copy over the import.
    if (roster_->side() != 1) LoadTeam(s_, roster_->side(), team);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), "Import Coach + Game Plan", Desktop::IconOf(e));
  }
  // Reached after a failed reload too: the error is shown first, then the window paints what its
  // block holds. A team in block 1 comes here without a reload, as the import has already filled
  // that block.
  Repaint(RosterRedraw::All());
}

void RosterWindow::EmailGamePlanClicked() {
  if (roster_->team() < 1 || roster_->team() > kLeagueTeamSlots) return;
  std::vector<std::string> recipients;
  // Recipients are settled before anything is written, so an unreadable or empty address book
  // leaves no coach file behind.
  try {
    LoadAddressBook(s_.league);
    recipients = CoachMailRecipients(s_.league.AddressBook[1]);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), "Email Gameplan", Desktop::IconOf(e));
    return;
  }
  const QString empty = Q(std::string(kAddressBookEmpty));
  if (recipients.empty()) {
    // The same text serves as message and title.
    desktop_.Tell(this, empty, empty, Desktop::Icon::Warning);
    return;
  }
  // The coach file is exported into the league folder and mailed from there.
  fs::path file;
  try {
    // `file` is declared outside the try because the mail below still needs it. An export that
    // fails returns before any mail is composed.
    file = WriteCoach(fs::path(s_.league.LeagueFolder) / CoachName());
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), "Email Gameplan", Desktop::IconOf(e));
    return;
  }
  // A false result means that no mail was started. The exported file stays in the league folder
  // either way, as nothing here removes it.
  if (!desktop_.ComposeMail(CoachMail(TeamOf(s_, roster_->team()).City, file, recipients)))
    desktop_.Tell(this, "No mail program could be started.", "Email Gameplan", Desktop::Icon::Warning);
}

}  // namespace zo::ui
