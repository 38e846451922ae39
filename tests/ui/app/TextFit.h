#pragma once
// Texts a window shows cut short: a label's or button's caption wider than its control, a table
// cell or heading wider than its column (shown with "..." or cut), a row below the end of a grid
// that cannot scroll to it, a tab's caption elided, a
// frame's title wider than the frame. Only what is shown counts: hidden controls, hidden columns,
// a label that elides a path by design (`PathLabel`) and a name a grid elides with the whole name
// in its tip are passed over. The front page's leader panel is measured on the captions it paints:
// a player's long name may end in "..." there, a figure or a team's name never.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

#include "ui/app/LeaderPanelWidget.h"
#include "ui/app/PathLabel.h"
#include "ui/game/CaptionFit.h"

namespace zo::test {

// A name a grid ends in "..." with its whole text in the cell's tip is shown as meant; a text
// with a figure in it never is, for the figure would be cut.
inline bool ElidedOnPurpose(const QTableView& view, const QModelIndex& index, const QString& text) {
  if (view.textElideMode() == Qt::ElideNone) return false;
  for (const QChar c : text)
    if (c.isDigit()) return false;
  return index.data(Qt::ToolTipRole).toString().trimmed() == text.trimmed();
}

// "window > control: text (needs N, has M)" for each text `top` shows cut short.
inline std::vector<std::string> CutTexts(QWidget* top) {
  std::vector<std::string> out;
  const auto name = [top](const QWidget* w) {
    const QString own = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return (top->objectName() + " > " + own).toStdString();
  };
  const auto note = [&](const QWidget* w, const QString& text, int need, int room) {
    out.push_back(name(w) + ": \"" + text.toStdString() + "\" (needs " + std::to_string(need) + ", has " +
                  std::to_string(room) + ")");
  };
  const auto shown = [top](const QWidget* w) { return w->isVisibleTo(top) && w->width() > 0 && w->height() > 0; };

  for (QWidget* w : top->findChildren<QWidget*>()) {
    if (!shown(w)) continue;
    if (dynamic_cast<zo::ui::PathLabel*>(w) != nullptr) continue;
    // The front page's leader panel paints its cells' captions.
    if (auto* panel = qobject_cast<zo::ui::LeaderPanelWidget*>(w)) {
      for (int i = 1; i <= panel->Model().CellCount(); ++i) {
        const zo::ui::LeaderPanelWidget::ShownCell cell = panel->Shown(i);
        const QString caption = QString::fromStdString(panel->Model().Cell(i).Caption).trimmed();
        QString letters = cell.text;
        while (letters.endsWith(QLatin1Char(' '))) letters.chop(1);
        const int need = QFontMetrics(cell.font).horizontalAdvance(letters);
        const bool cut = cell.text.trimmed() != caption;
        // A figure is never cut, nor a team's name: a city holds at most 20 characters, and each
        // box leaves it their room.
        const bool figureCut = cut && caption.contains(QRegularExpression(QStringLiteral("\\d")));
        const bool teamCut = cut && panel->Model().Cell(i).Click == zo::CellClick::Team;
        // A cut caption is told by the room its whole text needs in the type it is shown in.
        const int whole = cut ? QFontMetrics(cell.font).horizontalAdvance(caption) : need;
        if (need > cell.rect.width() || figureCut || teamCut) note(panel, caption, whole, cell.rect.width());
      }
      continue;
    }
    if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr) {
      // A tab bar's scroll arrows and a header's corner are no captions.
      if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
      const zo::ui::CaptionRoom r = zo::ui::MeasureCaption(w);
      if (r.need > r.room) note(w, qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text() : static_cast<QAbstractButton*>(w)->text(), r.need, r.room);
      continue;
    }
    if (auto* box = qobject_cast<QGroupBox*>(w); box != nullptr && !box->title().isEmpty()) {
      const int need = box->fontMetrics().horizontalAdvance(QString(box->title()).remove('&')) + 16;
      if (need > box->width()) note(box, box->title(), need, box->width());
      continue;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) continue;
        const int need = tabs->fontMetrics().horizontalAdvance(QString(tabs->tabText(i)).remove('&')) +
                         tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        const int room = tabs->tabRect(i).width();
        if (need > room) note(tabs, tabs->tabText(i), need, room);
      }
      continue;
    }
    auto* view = qobject_cast<QTableView*>(w);
    if (view == nullptr || view->model() == nullptr) continue;
    QAbstractItemModel* model = view->model();
    // A grid that cannot scroll down shows only the rows inside it: a row's text, drawn in the
    // middle of its row, ends above the grid's end.
    if (view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
      for (int r = 0; r < model->rowCount(); ++r) {
        if (view->isRowHidden(r) || view->rowHeight(r) <= 0) continue;
        for (int c = 0; c < model->columnCount(); ++c) {
          const QModelIndex index = model->index(r, c);
          const QString text = index.data(Qt::DisplayRole).toString().trimmed();
          if (text.isEmpty()) continue;
          const QVariant font = index.data(Qt::FontRole);
          const int high = QFontMetrics(font.isValid() ? font.value<QFont>() : view->font()).height();
          const int bottom = view->rowViewportPosition(r) + (view->rowHeight(r) + high + 1) / 2;
          if (bottom > view->viewport()->height())
            note(view, "row " + QString::number(r + 1) + " below the grid's end: " + text, bottom, view->viewport()->height());
          break;
        }
      }
    // The delegate's room either side of the text and the grid's line.
    const int margin =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + (view->showGrid() ? 1 : 0);
    for (int c = 0; c < model->columnCount(); ++c) {
      if (view->isColumnHidden(c) || view->columnWidth(c) <= 0) continue;
      for (int r = 0; r < model->rowCount(); ++r) {
        if (view->isRowHidden(r) || view->rowHeight(r) <= 0) continue;
        // A cell spanning columns has their widths (the columns it covers hold no text).
        int room = 0;
        for (int k = c; k < c + view->columnSpan(r, c) && k < model->columnCount(); ++k)
          if (!view->isColumnHidden(k)) room += view->columnWidth(k);
        const QModelIndex index = model->index(r, c);
        // A grid that elides counts the blanks a text is padded with (they push its letters out
        // to "..."); one that does not only cuts them off.
        QString text = index.data(Qt::DisplayRole).toString();
        if (view->textElideMode() == Qt::ElideNone) text = text.trimmed();
        // Blank cells and rules drawn with dashes are cut to their column by design.
        if (QString(text).remove('-').remove('=').remove('_').trimmed().isEmpty()) continue;
        const QVariant font = index.data(Qt::FontRole);
        const QFontMetricsF fm(font.isValid() ? font.value<QFont>() : view->font());
        if (view->wordWrap()) {
          // A grid that wraps shows a text whole when its lines fit the row's height.
          const QRectF lines = fm.boundingRect(QRectF(0, 0, room - margin, 1e6), Qt::TextWordWrap, text);
          if (lines.width() <= room - margin + 0.5 && lines.height() <= view->rowHeight(r)) continue;
          // A row of one line's height shows a text whole only on one line: its width is told.
          if (view->rowHeight(r) < 2 * fm.lineSpacing())
            note(view, text, static_cast<int>(std::ceil(fm.horizontalAdvance(text))) + margin, room);
          else
            note(view, text, static_cast<int>(std::ceil(lines.height())), view->rowHeight(r));
          continue;
        }
        qreal widest = 0;
        for (const QString& line : text.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
        const int need = static_cast<int>(std::ceil(widest)) + margin;
        if (need > room && !ElidedOnPurpose(*view, index, text)) note(view, text, need, room);
      }
      const int room = view->columnWidth(c);
      const QHeaderView* header = view->horizontalHeader();
      if (header->isHidden() || header->height() <= 0) continue;
      const QString heading = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
      if (heading.trimmed().isEmpty()) continue;
      const int headingMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      const QVariant font = model->headerData(c, Qt::Horizontal, Qt::FontRole);
      const QFontMetricsF fm(font.isValid() ? font.value<QFont>() : header->font());
      qreal widest = 0;
      for (const QString& line : heading.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line.trimmed()));
      const int need = static_cast<int>(std::ceil(widest)) + headingMargin;
      if (need > room) note(view, "heading " + heading, need, room);
    }
  }
  return out;
}

}  // namespace zo::test
