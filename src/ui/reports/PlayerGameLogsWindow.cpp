#include "ui/reports/PlayerGameLogsWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "session/Session.h"
#include "ui/reports/GameLogGrid.h"

namespace zo::ui {

namespace {

const GameLogMinimumBox kBoxes[] = {
    {"PTSText", "Pts", GameLogStat::Pts}, {"RebText", "Reb", GameLogStat::Reb}, {"AstText", "Ast", GameLogStat::Ast},
    {"STText", "ST", GameLogStat::ST},    {"BKText", "BK", GameLogStat::BK},    {"TOText", "TO", GameLogStat::TO},
    {"FGMText", "FGM", GameLogStat::FGM}, {"FGAtext", "FGA", GameLogStat::FGA}, {"F3MText", "F3M", GameLogStat::F3M},
    {"F3AText", "F3A", GameLogStat::F3A}, {"FTMText", "FTM", GameLogStat::FTM}, {"FTAText", "FTA", GameLogStat::FTA},
    {"PFText", "PF", GameLogStat::PF}};

}  // namespace

PlayerGameLogsWindow::PlayerGameLogsWindow(Session& session, Desktop& desktop, ReportPresenter& reports,
                                           QWidget* parent)
    : GameLogsWindow(session, desktop, reports, parent, "ZOPLAYERGAMELOGS", "Box Search: Players", 12000, 9000,
                     kPlayerLogColumns) {
  QGroupBox* frame = MakeFilterFrame();
  auto* filters = new QGridLayout(frame);
  playerList_ = new QComboBox(frame);
  playerList_->setObjectName("PlayerList");
  filters->addWidget(new QLabel("Teams", frame), 0, 0);
  filters->addWidget(teamList_, 0, 1, 1, 5);
  filters->addWidget(new QLabel("Player", frame), 0, 6);
  filters->addWidget(playerList_, 0, 7, 1, 6);
  int col = 0;
  for (const GameLogMinimumBox& b : kBoxes) {
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(b.name);
    edit->setMaximumWidth(48);
    filters->addWidget(new QLabel(b.label, frame), 1, col, Qt::AlignHCenter);
    filters->addWidget(edit, 2, col);
    minimums_[static_cast<std::size_t>(b.stat)] = edit;
    ++col;
  }
  filters->addWidget(MakeClearButton(frame), 2, col);

  LayOut(frame, "View/Print", false);

  connect(teamList_, &QComboBox::currentIndexChanged, this, [this](int i) { ChooseTeam(i); });
  connect(playerList_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoosePlayer(i); });
}

void PlayerGameLogsWindow::Activate() {
  activating_ = true;
  FillTeamList();
  activating_ = false;
  teamList_->setCurrentIndex(0);
  ChooseTeam(0);
}

void PlayerGameLogsWindow::ChooseTeam(int index) {
  if (activating_ || index < 0) return;
  selectedPlayer_ = 0;
  listPlayers_.clear();
  activating_ = true;
  playerList_->clear();
  if (index == 0 || index > static_cast<int>(listTeams_.size())) {
    selectedTeam_ = 0;
    activating_ = false;
    return;
  }
  selectedTeam_ = listTeams_[static_cast<std::size_t>(index - 1)];
  // The players a load of the team would give; the roster blocks stay as they are.
  playerList_->addItem("All Players");
  for (const PlayerChoice& p : GameLogPlayerList(s_.league, selectedTeam_)) {
    playerList_->addItem(LogQ(p.Label));
    listPlayers_.push_back(p.RecordNumber);
  }
  activating_ = false;
  playerList_->setCurrentIndex(0);
  ChoosePlayer(0);
}

void PlayerGameLogsWindow::ChoosePlayer(int index) {
  if (activating_) return;
  selectedPlayer_ = 0;
  if (index <= 0 || selectedTeam_ == 0 || index > static_cast<int>(listPlayers_.size())) return;
  selectedPlayer_ = listPlayers_[static_cast<std::size_t>(index - 1)];
}

void PlayerGameLogsWindow::ClearFilter() {
  for (QLineEdit* e : minimums_) e->clear();
}

void PlayerGameLogsWindow::Refresh() {
  PlayerLogFilter filter;
  filter.Team = selectedTeam_;
  filter.Player = selectedPlayer_;
  for (int m = 0; m < kGameLogStats; ++m)
    filter.Minimums[static_cast<std::size_t>(m)] = MinimumValue(minimums_[static_cast<std::size_t>(m)]->text().toStdString());
  Search(true, [&](const GameLogSnapshot& snap, int twips, const GameLogProgress& progress) {
    return BuildPlayerGameLogs(snap, filter, twips, progress);
  });
}

void PlayerGameLogsWindow::ViewPrint() {
  ShowLogReport(PlayerGameLogsReport(Table()));
}

}  // namespace zo::ui
