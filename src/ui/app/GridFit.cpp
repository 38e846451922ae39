/*
 * Works out how many pixels a table column needs and widens columns that have too few. Two
 * measures share the same text and margin arithmetic: one takes the shown rows one by one in each
 * cell's own font, the other measures each distinct pattern of digits once in the view's font. The
 * widening step takes the largest need over several views and gives it to them together. Needs
 * come from the texts the model holds at the time of the call, so the model has to be filled
 * first.
 */
#include "ui/app/GridFit.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QSet>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace zo::ui {

namespace {

// In whole pixels, rounded up: a text a fraction of a pixel wider than its room is cut. The
// blanks that pad it count where the grid elides (they push its letters out to "...").
int TextWidth(const QFontMetricsF& fm, const QString& text, bool blanksCount) {
  qreal widest = 0;
  // A cell may hold several lines, and the longest of them sets the width.
  for (const QString& line : text.split('\n'))
    widest = std::max(widest, fm.horizontalAdvance(blanksCount ? line : line.trimmed()));
  return static_cast<int>(std::ceil(widest));
}

}  // namespace

int ColumnTextMargins(const QTableView& view) {
  // The delegate keeps the focus margin plus one pixel on either side. With a margin of 2 and the
  // grid shown that is 2 * (2 + 1) + 1 = 7 pixels.
  return 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) + (view.showGrid() ? 1 : 0);
}

int ColumnTextWidth(const QTableView& view, int column) {
  const QAbstractItemModel* model = view.model();
  if (model == nullptr) return 0;
  // The cell's margins and a pixel to spare; the header's room either side of a heading.
  const int cellMargin = ColumnTextMargins(view) + 1;
  int need = 0;
  for (int r = 0; r < model->rowCount(); ++r) {
    // A cell that spans several columns has more room than this column alone, so its text must not
    // widen it.
    if (view.isRowHidden(r) || view.columnSpan(r, column) > 1) continue;
    const QModelIndex index = model->index(r, column);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.trimmed().isEmpty()) continue;
    const QVariant font = index.data(Qt::FontRole);
    need = std::max(need, TextWidth(QFontMetricsF(font.isValid() ? font.value<QFont>() : view.font()), text,
                                    view.textElideMode() != Qt::ElideNone) +
                              cellMargin);
  }
  const QHeaderView* header = view.horizontalHeader();
  // Asked with isHidden, not isVisible: a header whose window is not up yet is not visible, but
  // its headings still need their room.
  if (!header->isHidden()) {
    const QString heading = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (!heading.trimmed().isEmpty()) {
      const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      const QVariant font = model->headerData(column, Qt::Horizontal, Qt::FontRole);
      const QFontMetricsF fm(font.isValid() ? font.value<QFont>() : header->font());
      need = std::max(need, TextWidth(fm, heading, false) + 2 * margin + 2);
    }
  }
  return need;
}

int ColumnShapeWidth(const QTableView& view, int column) {
  const QAbstractItemModel* model = view.model();
  if (model == nullptr) return 0;
  const bool blanksCount = view.textElideMode() != Qt::ElideNone;
  QSet<QString> shapes;
  for (int r = 0; r < model->rowCount(); ++r) {
    if (view.isRowHidden(r)) continue;
    QString shape = model->index(r, column).data(Qt::DisplayRole).toString();
    if (shape.trimmed().isEmpty()) continue;
    // "12.5" and "30.1" both become "00.0", which the set keeps once, so the measuring below runs
    // per pattern and not per row.
    for (QChar& c : shape)
      if (c.isDigit()) c = QLatin1Char('0');
    shapes.insert(shape);
  }
  const QFontMetricsF fm(view.font());
  int need = 0;
  for (const QString& shape : shapes) need = std::max(need, TextWidth(fm, shape, blanksCount) + ColumnTextMargins(view) + 1);
  const QHeaderView* header = view.horizontalHeader();
  if (!header->isHidden()) {
    const QString heading = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (!heading.trimmed().isEmpty()) {
      const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      need = std::max(need, TextWidth(QFontMetricsF(header->font()), heading, false) + 2 * margin + 2);
    }
  }
  return need;
}

void WidenColumnsToTheirTexts(std::initializer_list<QTableView*> views) {
  int columns = 0;
  for (const QTableView* v : views)
    if (v->model() != nullptr) columns = std::max(columns, v->model()->columnCount());
  for (int c = 0; c < columns; ++c) {
    int need = 0, width = 0;
    bool shown = false;
    for (const QTableView* v : views) {
      if (v->model() == nullptr || c >= v->model()->columnCount() || v->isColumnHidden(c)) continue;
      shown = true;
      width = std::max(width, v->columnWidth(c));
      need = std::max(need, ColumnTextWidth(*v, c));
    }
    // Two views 60 pixels wide whose texts need 50 and 75 both go to 75 below; with a need of 60
    // or less neither is touched.
    if (!shown || need <= width) continue;
    for (QTableView* v : views)
      if (v->model() != nullptr && c < v->model()->columnCount()) v->setColumnWidth(c, need);
  }
}

}  // namespace zo::ui
