#include "ui/teams/CellEditGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/app/GridFit.h"

namespace zo::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The dialogs give their widths in twips; 15 twips make a pixel at the usual 96 dots an inch.
int Pixels(int twips) { return twips / 15; }

}  // namespace

void ShowEditGrid(QTableWidget* table, const EditGrid& grid) {
  const int rows = std::max(0, grid.rows() - 1);
  const int columns = std::max(0, grid.columns() - 1);
  table->clear();
  table->setRowCount(rows);
  table->setColumnCount(columns);
  QStringList captions, names;
  for (int c = 1; c <= columns; ++c) captions << Q(grid.cells[0][static_cast<std::size_t>(c)]);
  for (int r = 1; r <= rows; ++r) names << Q(grid.cells[static_cast<std::size_t>(r)][0]);
  table->setHorizontalHeaderLabels(captions);
  table->setVerticalHeaderLabels(names);
  if (!grid.widths.empty()) table->verticalHeader()->setFixedWidth(Pixels(grid.widths[0]));
  for (int c = 1; c <= columns; ++c) table->setColumnWidth(c - 1, Pixels(grid.widths[static_cast<std::size_t>(c)]));
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      auto* item = new QTableWidgetItem(Q(grid.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      table->setItem(r - 1, c - 1, item);
    }
  // A long entry ("Shooting Guard") widens its column rather than being cut.
  WidenColumnsToTheirTexts({table});
}

CellEditGrid::CellEditGrid(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  editor_ = new QLineEdit(viewport());
  editor_->setObjectName("Text1");
  editor_->hide();
  editor_->installEventFilter(this);
  connect(this, &QTableWidget::cellClicked, this, &CellEditGrid::EditCell);
  connect(editor_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (QTableWidgetItem* item = currentItem()) item->setText(text.trimmed());
  });
}

void CellEditGrid::SetGrid(const EditGrid& grid) {
  HideEditor();
  shape_ = grid;
  ShowEditGrid(this, grid);
}

EditGrid CellEditGrid::Grid() const {
  EditGrid g = shape_;
  for (int r = 0; r < rowCount() && r + 1 < g.rows(); ++r)
    for (int c = 0; c < columnCount() && c + 1 < g.columns(); ++c) {
      const QTableWidgetItem* it = item(r, c);
      g.cells[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c + 1)] =
          it ? it->text().toStdString() : std::string();
    }
  return g;
}

void CellEditGrid::EditCell(int row, int column) {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return;
  setCurrentCell(row, column);
  scrollToItem(item(row, column));
  PlaceEditor();
  const QString text = item(row, column) ? item(row, column)->text().trimmed() : QString();
  editor_->show();
  editor_->setFocus();
  editor_->setText(text);
  editor_->selectAll();
}

void CellEditGrid::HideEditor() { editor_->hide(); }

void CellEditGrid::PlaceEditor() {
  if (const QTableWidgetItem* it = currentItem()) editor_->setGeometry(visualItemRect(it));
}

void CellEditGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  PlaceEditor();
}

void CellEditGrid::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  PlaceEditor();
}

void CellEditGrid::NextCell() {
  int row = currentRow(), column = currentColumn() + 1;
  if (column >= columnCount()) {
    column = 0;
    if (row + 1 < rowCount()) ++row;
  }
  EditCell(row, column);
}

bool CellEditGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter moves on and never reaches the dialog's default button; Escape means nothing here.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      NextCell();
      return true;
    }
    if (key == Qt::Key_Escape) return true;
  }
  return QTableWidget::eventFilter(watched, event);
}

}  // namespace zo::ui
