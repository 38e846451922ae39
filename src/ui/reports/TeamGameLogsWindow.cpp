#include "ui/reports/TeamGameLogsWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/reports/GameLogGrid.h"

namespace zo::ui {

namespace {

const GameLogMinimumBox kBoxes[] = {
    {"PTSText", "Pts", GameLogStat::Pts}, {"RebText", "Reb", GameLogStat::Reb}, {"AstText", "Ast", GameLogStat::Ast},
    {"STText", "ST", GameLogStat::ST},    {"BKText", "BK", GameLogStat::BK},    {"TOText", "TO", GameLogStat::TO},
    {"PFText", "PF", GameLogStat::PF},    {"FGMText", "FGM", GameLogStat::FGM}, {"FGAtext", "FGA", GameLogStat::FGA},
    {"F3MText", "F3M", GameLogStat::F3M}, {"F3AText", "F3A", GameLogStat::F3A}, {"FTMText", "FTG", GameLogStat::FTM},
    {"FTAText", "FTA", GameLogStat::FTA}};

}  // namespace

TeamGameLogsWindow::TeamGameLogsWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent)
    : GameLogsWindow(session, desktop, reports, parent, "ZoTeamGameLogs", "Box Search: Teams", 11925, 9540,
                     kTeamLogColumns) {
  QGroupBox* frame = MakeFilterFrame();
  auto* filters = new QGridLayout(frame);
  filters->addWidget(new QLabel("Teams", frame), 0, 0);
  filters->addWidget(teamList_, 0, 1, 1, 6);
  filters->addWidget(new QLabel("One Team", frame), 2, 0);
  filters->addWidget(new QLabel("Both Teams", frame), 3, 0);
  int col = 1;
  for (const GameLogMinimumBox& b : kBoxes) {
    filters->addWidget(new QLabel(b.label, frame), 1, col, Qt::AlignHCenter);
    for (int row = 0; row < 2; ++row) {
      auto* edit = new QLineEdit(frame);
      edit->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(b.name)).arg(row));
      edit->setMaximumWidth(44);
      filters->addWidget(edit, 2 + row, col);
      minimums_[static_cast<std::size_t>(row)][static_cast<std::size_t>(b.stat)] = edit;
    }
    ++col;
  }

  LayOut(frame, "View/Print/Disk", true);
}

void TeamGameLogsWindow::Activate() {
  FillTeamList();
  // The team choice loads nothing: the refresh reads the team's games from the results.
  teamList_->setCurrentIndex(0);
}

void TeamGameLogsWindow::ClearFilter() {
  for (auto& row : minimums_)
    for (QLineEdit* e : row) e->clear();
}

void TeamGameLogsWindow::Refresh() {
  TeamLogFilter filter;
  const int index = teamList_->currentIndex();
  filter.Team = index > 0 && index <= static_cast<int>(listTeams_.size()) ? listTeams_[static_cast<std::size_t>(index - 1)] : 0;
  for (int m = 0; m < kGameLogStats; ++m) {
    filter.OneTeam[static_cast<std::size_t>(m)] = MinimumValue(minimums_[0][static_cast<std::size_t>(m)]->text().toStdString());
    filter.BothTeams[static_cast<std::size_t>(m)] = MinimumValue(minimums_[1][static_cast<std::size_t>(m)]->text().toStdString());
  }
  Search(false, [&](const GameLogSnapshot& snap, int twips, const GameLogProgress& progress) {
    return BuildTeamGameLogs(snap, filter, twips, progress);
  });
}

void TeamGameLogsWindow::ViewPrint() {
  ShowLogReport(TeamGameLogsReport(Table()));
}

}  // namespace zo::ui
