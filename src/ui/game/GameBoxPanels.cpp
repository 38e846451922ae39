#include "ui/game/GameBoxPanels.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <algorithm>
#include <cmath>

#include "session/Session.h"
#include "data/NumText.h"
#include "ui/game/BoxLabelPanel.h"
#include "ui/game/StyleSheet.h"

namespace zo::ui {

namespace {

QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

}  // namespace

GameBoxPanel::GameBoxPanel(int side, QWidget* parent) : QTableWidget(parent), side_(side) {
  setObjectName(QString("GameGrid%1").arg(side));
  setColumnCount(1);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  setShowGrid(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setFont(PanelFont());
  // The lines are shown as rows of labels over the grid.
  labels_ = new BoxLabelPanel(side, this);
  connect(labels_, &BoxLabelPanel::playerClicked, this, &GameBoxPanel::playerClicked);
  connect(labels_, &BoxLabelPanel::teamClicked, this, &GameBoxPanel::teamClicked);
  connect(this, &QTableWidget::cellClicked, this, [this](int row, int) {
    if (row == 0) {
      emit teamClicked(side_);
      return;
    }
    const int slot = BoxRowPlayer(panel_, row);
    if (slot != 0) emit playerClicked(side_, slot);
  });
}

QFont GameBoxPanel::PanelFont() {
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setBold(true);
  return fixed;
}

int GameBoxPanel::RowsThatFit() const { return RowsThatFit(font()); }

int GameBoxPanel::RowsThatFit(const QFont& f) const {
  const int rowHeight = QFontMetrics(f).height() + 1;
  return BoxPanelRowCount(viewport()->height(), rowHeight);
}

void GameBoxPanel::Show(const Session& s) {
  if (!BoxScorePanelsDrawn(s) || height() < 1000 / 15) return;
  // The font follows the panel's width (about 40 characters of the default step) and the
  // chosen step; the rows follow the font. The font is fitted on its own and set once: each
  // change of a widget's font lays the grid and its labels out again.
  const SettingsRecord& st = s.settings.SettingsRecord;
  const int step = st.CourtSize == 1 ? st.RosterGridFontFullCourt : st.RosterGridFontHalfCourt;
  int size = std::clamp(static_cast<int>(CInt(width() * 15.0 / 624)) + (step - 2) + 1, 2, 20);
  QFont f = font();
  f.setPointSize(size);
  panel_ = BuildBoxScorePanel(s, side_, RowsThatFit(f));
  // A smaller font when the widest line (the separators aside) would not fit; fewer rows
  // then never lose a line, since a smaller font only makes room for more.
  int widest = 0;
  for (const std::string& line : panel_.rows)
    if (!line.starts_with("---")) widest = std::max(widest, static_cast<int>(line.size()));
  while (size > 2 && QFontMetrics(f).horizontalAdvance(QString(widest, 'M')) > viewport()->width() - 4)
    f.setPointSize(--size);
  setFont(f);
  const int rowHeight = QFontMetrics(f).height() + 1;
  panel_ = BuildBoxScorePanel(s, side_, RowsThatFit(f));
  const int rows = static_cast<int>(panel_.rows.size());
  const BoxPanelColors& c = panel_.colors;
  const std::array<std::int32_t, 5> colors{c.headerFore, c.headerBack, c.cellFore, c.cellBack, c.emptyBack};
  // Most refreshes change no line of the grid: its items are then left as they are.
  if (panel_.rows != shownRows_ || colors != shownColors_ || rowHeight != shownRowHeight_ || rows != rowCount()) {
    shownRows_ = panel_.rows;
    shownColors_ = colors;
    shownRowHeight_ = rowHeight;
    setRowCount(rows);
    SetStyleSheetIfChanged(this, QString("QTableWidget { background-color: %1; }").arg(ColorOf(c.emptyBack).name()));
    for (int row = 0; row < rows; ++row) {
      setRowHeight(row, rowHeight);
      QTableWidgetItem* item = this->item(row, 0);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        setItem(row, 0, item);
      }
      item->setText(QString::fromStdString(panel_.rows[static_cast<std::size_t>(row)]));
      // Rows without a line belong to the panel's empty area.
      const bool heading = row == 0;
      const bool empty = panel_.rows[static_cast<std::size_t>(row)].empty();
      item->setForeground(ColorOf(heading ? c.headerFore : c.cellFore));
      item->setBackground(ColorOf(heading ? c.headerBack : (empty ? c.emptyBack : c.cellBack)));
    }
  }
  labels_->setGeometry(rect());
  labels_->setFont(f);
  labels_->Show(s, panel_);
}

}  // namespace zo::ui
