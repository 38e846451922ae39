#include "ui/season/ScheduledGamesTabs.h"

#include "ui/season/ScheduledGamesParts.h"

namespace zo::ui::scheduled_games {

// ---------------------------------------------------------------------------------------
// Leaders

LeadersTab::LeadersTab(QTabWidget* tabs) : QObject(tabs) {
  auto* leaders = new QWidget(tabs);
  auto* leadersLayout = new QVBoxLayout(leaders);
  auto* pictures = new QHBoxLayout;
  for (int k = 0; k < 5; ++k) {
    auto* p = new QLabel(leaders);
    p->setFixedSize(55, 76);
    p->setScaledContents(true);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::Panel);
    p->hide();
    pictures->addWidget(p);
    pictures_.push_back(p);
  }
  leadersLayout->addLayout(pictures);
  auto* leaderGrids = new QGridLayout;
  for (int k = 1; k <= 8; ++k) {
    auto* g = new QTableWidget(6, 3, leaders);
    g->setObjectName(QStringLiteral("LeaderGrid%1").arg(k));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(17);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Name, team and value take 0.52, 0.21 and 0.25 of the grid's width.
    g->setColumnWidth(0, 106);
    g->setColumnWidth(1, 43);
    g->setColumnWidth(2, 51);
    g->setFixedSize(204, 6 * 17 + 4);
    QFont small = g->font();
    small.setPointSizeF(7.5);
    g->setFont(small);
    leaderGrids->addWidget(g, (k - 1) % 4, (k - 1) / 4);
    grids_.push_back(g);
  }
  leadersLayout->addLayout(leaderGrids);
  leadersLayout->addStretch();
  tabs->addTab(leaders, QStringLiteral("Leaders"));
}

void LeadersTab::Show(const LeadersPanel& leaders) {
  for (int k = 0; k < 8; ++k) {
    QTableWidget* g = grids_[size_t(k)];
    g->clearContents();
    auto* title = new QTableWidgetItem(Q(leaders.grids[size_t(k)].title));
    title->setBackground(QColor(0xC0, 0xC0, 0xC0));
    QFont f = g->font();
    f.setBold(true);
    title->setFont(f);
    g->setItem(0, 0, title);
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c) g->setItem(r + 1, c, new QTableWidgetItem(Q(Trim(leaders.grids[size_t(k)].rows[size_t(r)][size_t(c)]))));
  }
  static const char* kPositions[6] = {"", "PG", "SG", "SF", "PF", "C"};
  for (int k = 0; k < 5; ++k) {
    const LeaderPictureModel& p = leaders.pictures[size_t(k)];
    QLabel* l = pictures_[size_t(k)];
    l->setToolTip(Q(p.tooltip));
    if (p.player == 0) {
      l->hide();
    } else if (!p.photo.empty() && !QPixmap(Q(p.photo)).isNull()) {
      l->setPixmap(QPixmap(Q(p.photo)));
      l->show();
    } else if (p.position >= 1) {
      // The generic picture of the position.
      l->setPixmap({});
      l->setText(QString::fromLatin1(kPositions[p.position]));
      l->setStyleSheet(QStringLiteral("background:#808080;color:white;font-weight:bold"));
      l->show();
    } else {
      l->hide();
    }
  }
}

// ---------------------------------------------------------------------------------------
// Highlights

HighlightsTab::HighlightsTab(QTabWidget* tabs) : QObject(tabs) {
  list_ = new QListWidget(tabs);
  list_->setObjectName(QStringLiteral("HighlightGrid"));
  list_->setFont(QFont(QStringLiteral("Courier New"), 8));
  tabs->addTab(list_, QStringLiteral("Highlights"));
}

void HighlightsTab::Show(const TextReport& report) {
  list_->clear();
  for (size_t i = 1; i < report.lines.size(); ++i) list_->addItem(Q(report.lines[i]));
}

}  // namespace zo::ui::scheduled_games
