#pragma once
// What the player card's files build alike: a label found again by its name, and a statistics
// grid of fixed rows that shows its cells as they are, with no headers, scrolling or editing.
#include <QFont>
#include <QLabel>
#include <QString>
#include <QTableWidget>

namespace zo::ui::player_card {

QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent);
// Rows of the font's height and 3 pixels, the grid as high as its rows.
QTableWidget* NewStatGrid(const char* name, const QFont& font, int rows, QWidget* parent, bool wrapWords);

}  // namespace zo::ui::player_card
