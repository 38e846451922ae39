#pragma once
// Grid columns as wide as what they show: a name or a figure longer than its column's designed
// width widens the column rather than being cut to "...".
#include <initializer_list>

class QTableView;

namespace zo::ui {

// The width column `column` of `view` needs to show its widest cell and its heading whole, in
// their own type, with the margins the grid keeps around a text.
int ColumnTextWidth(const QTableView& view, int column);

// As ColumnTextWidth for a long grid in the view's own type: every digit is as wide as any
// other, so each shape of a cell ("00.0", "November 00") is measured once, however many rows
// show it.
int ColumnShapeWidth(const QTableView& view, int column);

// What a cell of `view` keeps beside its text: the delegate's margins and the grid's line.
int ColumnTextMargins(const QTableView& view);

// Widens each shown column of `views` to the widest text any of them holds in it: views that
// share their columns (a grid and its totals row under it) stay alike. No column is narrowed.
void WidenColumnsToTheirTexts(std::initializer_list<QTableView*> views);

}  // namespace zo::ui
