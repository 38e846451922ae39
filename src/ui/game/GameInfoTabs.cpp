#include "ui/game/GameInfoTabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/SettingsFile.h"
#include "game/GameDisplay.h"
#include "game/GameScreenMenus.h"
#include "game/plays/MatchupChoices.h"
#include "ui/game/CaptionFit.h"
#include "ui/game/StyleSheet.h"
#include "ui/game/TickerPanel.h"

namespace zo::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
QString Colours(const TeamColors& c) {
  const QColor fore = ColorOf(c.fore), back = ColorOf(c.back);
  return QString("color: %1; background-color: %2;").arg(fore.name(), back.name());
}

QTableWidget* MakeGrid(QWidget* parent, const QString& name, int rows, int columns) {
  auto* grid = new QTableWidget(rows, columns, parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid->verticalHeader()->setMinimumSectionSize(8);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return grid;
}

void SetCell(QTableWidget* grid, int row, int column, const QString& text, Qt::Alignment align = Qt::AlignLeft) {
  QTableWidgetItem* item = grid->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid->setItem(row, column, item);
  }
  item->setText(text);
  item->setTextAlignment(align | Qt::AlignVCenter);
}

// Row `row` of a list shows `text`; rows past the list's end are added. The rows are kept,
// not made again, so a refresh that changes nothing lays nothing out.
void SetListRow(QListWidget* list, int row, const QString& text) {
  if (row >= list->count()) {
    list->addItem(text);
    return;
  }
  QListWidgetItem* item = list->item(row);
  if (item->text() != text) item->setText(text);
}

}  // namespace

GameInfoTabs::GameInfoTabs(Session& s, QWidget* parent) : QTabWidget(parent), s_(s) {
  setObjectName("GamescreenTab");
  const QFont fixed = [] {
    QFont f("Monospace");
    f.setStyleHint(QFont::TypeWriter);
    return f;
  }();

  auto* teams = new QWidget(this);
  auto* teamsLayout = new QGridLayout(teams);
  teamsLayout->setContentsMargins(2, 2, 2, 2);
  auto* players = new QWidget(this);
  auto* playersLayout = new QVBoxLayout(players);
  playersLayout->setContentsMargins(2, 2, 2, 2);
  for (int side = 1; side <= 2; ++side) {
    const auto i = static_cast<std::size_t>(side);
    analysisLabels_[i] = new QLabel(teams);
    analysisLabels_[i]->setObjectName(QString("AnalysisLabel%1").arg(side));
    analysisLabels_[i]->setAlignment(Qt::AlignCenter);
    analysisGrids_[i] = MakeGrid(teams, QString("AnalysisGrid%1").arg(side), 13, 2);
    teamsLayout->addWidget(analysisLabels_[i], 0, side - 1);
    teamsLayout->addWidget(analysisGrids_[i], 1, side - 1);
    lineupGrids_[i] = MakeGrid(players, QString("TabLineupGrid%1").arg(side), 6, 3);
    lineupGrids_[i]->setFont(fixed);
    // Position and ratings as wide as their texts, the name takes the rest.
    lineupGrids_[i]->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lineupGrids_[i]->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // The team's name heads the names and the positions beside them: a long one shows whole.
    lineupGrids_[i]->setSpan(0, 0, 1, 2);
    playersLayout->addWidget(lineupGrids_[i]);
    connect(lineupGrids_[i], &QTableWidget::cellClicked, this, [this, side](int row, int) {
      if (row == 0) return;
      const int slot = lineupSlots_[static_cast<std::size_t>(side)][static_cast<std::size_t>(row)];
      if (slot == 0)
        QApplication::beep();
      else
        emit playerClicked(side, slot);
    });
  }
  // A long team name ("Rancho Cucamonga Hts") takes a smaller type over its grid, both alike.
  auto* teamNames = new CaptionFitter(teams);
  for (int side = 1; side <= 2; ++side) teamNames->Add(analysisLabels_[static_cast<std::size_t>(side)]);
  addTab(teams, "Teams");
  addTab(players, "Players");

  statsGrid_ = MakeGrid(this, "GlabPicture", 15, 3);
  addTab(statsGrid_, "Stats");

  auto* match = new QWidget(this);
  auto* matchLayout = new QVBoxLayout(match);
  matchLayout->setContentsMargins(2, 2, 2, 2);
  matchNotAvailable_ = new QLabel("Not Available", match);
  matchNotAvailable_->setObjectName("Label5");
  matchNotAvailable_->setAlignment(Qt::AlignCenter);
  matchFrame_ = new QFrame(match);
  matchFrame_->setObjectName("MatchUpFrame");
  auto* frameLayout = new QGridLayout(matchFrame_);
  frameLayout->setContentsMargins(2, 2, 2, 2);
  offenseTeam_ = new QLabel(matchFrame_);
  offenseTeam_->setObjectName("MatchOffenseTeamLabel");
  defenseTeam_ = new QLabel(matchFrame_);
  defenseTeam_->setObjectName("MatchDefenseTeamLabel");
  offenseList_ = new QListWidget(matchFrame_);
  offenseList_->setObjectName("OffenseMatchupList");
  defenseList_ = new QListWidget(matchFrame_);
  defenseList_->setObjectName("DefenseMatchupList");
  offenseList_->setFont(fixed);
  defenseList_->setFont(fixed);
  suggest_ = new QPushButton("Computer Suggest", matchFrame_);
  suggest_->setObjectName("ComputerSuggestMatchupsCommand");
  byPosition_ = new QPushButton("Match By Position", matchFrame_);
  byPosition_->setObjectName("MatchByPositionCommand");
  connect(suggest_, &QPushButton::clicked, this, &GameInfoTabs::computerSuggestClicked);
  connect(byPosition_, &QPushButton::clicked, this, &GameInfoTabs::matchByPositionClicked);
  computerMatchups_ = new QCheckBox("Computer Matchups", matchFrame_);
  computerMatchups_->setObjectName("ComputerMatchupCheck");
  connect(computerMatchups_, &QCheckBox::clicked, this, &GameInfoTabs::computerMatchupsClicked);
  auto* heading = new QLabel("Defensive Matchups", matchFrame_);
  frameLayout->addWidget(heading, 0, 0, 1, 2);
  frameLayout->addWidget(offenseTeam_, 1, 0);
  frameLayout->addWidget(defenseTeam_, 1, 1);
  frameLayout->addWidget(offenseList_, 2, 0);
  frameLayout->addWidget(defenseList_, 2, 1);
  frameLayout->addWidget(new QLabel("Drag to switch defenders.", matchFrame_), 3, 0, 1, 2);
  frameLayout->addWidget(suggest_, 4, 0);
  frameLayout->addWidget(byPosition_, 4, 1);
  frameLayout->addWidget(computerMatchups_, 5, 0, 1, 2);
  matchLayout->addWidget(matchFrame_);
  matchLayout->addWidget(matchNotAvailable_);
  auto* matchNames = new CaptionFitter(matchFrame_);
  matchNames->Add(offenseTeam_);
  matchNames->Add(defenseTeam_);
  addTab(match, "Match");

  ticker_ = new TickerPanel(this);
  addTab(ticker_, "Ticker");

  const int ownTabs = count();
  connect(this, &QTabWidget::currentChanged, this, [this, ownTabs](int index) {
    // A page another panel adds (the chat of an internet game) is not one the settings keep.
    if (index < 0 || index >= ownTabs) return;
    // A settings file that cannot be written keeps the tab in memory only.
    GameScreenTabClicked(s_, index);
    ticker_->Show(s_, index);
  });
}

void GameInfoTabs::Show(const Session& s) {
  // Nothing while the announcer's refresh runs, nor without a league team in the visitor's block.
  if (s.game.SkipGameInfoPanel == 1 || s.SideTeams[1] > 720) return;
  {
    const QSignalBlocker quiet(this);
    setCurrentIndex(ShownGameScreenTab(s));
  }
  for (int side = 1; side <= 2; ++side) {
    const auto i = static_cast<std::size_t>(side);
    const TeamsTabModel teams = BuildTeamsTab(s, side);
    analysisLabels_[i]->setText(Q(teams.teamName));
    SetStyleSheetIfChanged(analysisLabels_[i], Colours(teams.colors));
    QTableWidget* grid = analysisGrids_[i];
    SetStyleSheetIfChanged(grid, QString("QTableWidget { background-color: %1; }").arg(ColorOf(teams.colors.back).name()));
    for (int row = 0; row < 13; ++row) {
      SetCell(grid, row, 0, Q(teams.heads[static_cast<std::size_t>(row)]));
      SetCell(grid, row, 1, Q(teams.values[static_cast<std::size_t>(row)]), Qt::AlignRight);
    }

    const PlayersTabModel players = BuildPlayersTab(s, side);
    QTableWidget* lineup = lineupGrids_[i];
    SetCell(lineup, 0, 0, Q(players.teamName));
    SetCell(lineup, 0, 2, Q(players.ratingHead));
    for (int column = 0; column < 3; ++column) {
      QTableWidgetItem* item = lineup->item(0, column);
      if (item == nullptr) SetCell(lineup, 0, column, QString());
      lineup->item(0, column)->setForeground(ColorOf(players.colors.fore));
      lineup->item(0, column)->setBackground(ColorOf(players.colors.back));
    }
    for (int p = 1; p <= 5; ++p)
      for (int column = 0; column < 3; ++column)
        SetCell(lineup, p, column, Q(players.rows[static_cast<std::size_t>(p)][static_cast<std::size_t>(column)]));
    for (int p = 0; p < 6; ++p) lineupSlots_[i][static_cast<std::size_t>(p)] = players.courtSlots[static_cast<std::size_t>(p)];
  }

  const StatsTabModel stats = BuildStatsTab(s);
  for (int row = 1; row <= 15; ++row) {
    const auto r = static_cast<std::size_t>(row);
    SetCell(statsGrid_, row - 1, 0, Q(stats.cells[1][r]), Qt::AlignHCenter);
    SetCell(statsGrid_, row - 1, 1, Q(stats.rowHeads[r]), Qt::AlignHCenter);
    SetCell(statsGrid_, row - 1, 2, Q(stats.cells[2][r]), Qt::AlignHCenter);
  }
  for (int side = 1; side <= 2; ++side) {
    const int column = side == 1 ? 0 : 2;
    SetCell(statsGrid_, 0, column, Q(stats.heads[static_cast<std::size_t>(side)]), Qt::AlignHCenter);
    statsGrid_->item(0, column)->setForeground(ColorOf(stats.headColors[static_cast<std::size_t>(side)].fore));
    statsGrid_->item(0, column)->setBackground(ColorOf(stats.headColors[static_cast<std::size_t>(side)].back));
  }
  statsGrid_->item(0, 1)->setForeground(Qt::white);
  statsGrid_->item(0, 1)->setBackground(Qt::black);
  QFont bold = statsGrid_->font();
  bold.setBold(true);
  for (int row = 0; row < 14; ++row) statsGrid_->item(row, 1)->setFont(bold);

  const MatchTabModel match = BuildMatchTab(s);
  offenseTeam_->setText(Q(match.offenseTeam));
  SetStyleSheetIfChanged(offenseTeam_, Colours(match.offenseColors));
  defenseTeam_->setText(Q(match.defenseTeam));
  SetStyleSheetIfChanged(defenseTeam_, Colours(match.defenseColors));
  for (int p = 1; p <= 5; ++p) {
    SetListRow(offenseList_, p - 1, Q(match.offense[static_cast<std::size_t>(p)]));
    SetListRow(defenseList_, p - 1, Q(match.defense[static_cast<std::size_t>(p)]));
  }
  // As a list filled anew: no row current or selected.
  for (QListWidget* list : {offenseList_, defenseList_}) {
    if (list->currentRow() != -1) list->setCurrentRow(-1);
    if (list->selectionModel()->hasSelection()) list->clearSelection();
  }
  defenseList_->setEnabled(match.listEnabled);
  byPosition_->setEnabled(match.byPositionEnabled);
  suggest_->setEnabled(match.suggestEnabled);
  computerMatchups_->setVisible(match.computerCheckShown);
  computerMatchups_->setChecked(match.computerChecked);
  matchFrame_->setVisible(match.frameShown);
  matchNotAvailable_->setVisible(!match.frameShown);
  FitMatchLists();
  ticker_->Show(s, currentIndex());
}

}  // namespace zo::ui
