#pragma once
// Where a folder's row of a folder tree stands, as the folder tree's and the season
// installation window's tests look at it.
#include <QModelIndex>
#include <QRect>
#include <QTreeView>
#include <algorithm>
#include <string>

namespace zo::ui::test {

// In view as the user sees it: the whole row, or, for a row wider than the tree (a long name
// elsewhere in the tree makes the column wide), its icon and name at its left.
inline bool RowInView(const QTreeView& tree, const QModelIndex& index) {
  const QRect row = tree.visualRect(index);
  const QRect area = tree.viewport()->rect();
  if (row.width() <= area.width()) return area.contains(row);
  const int name = std::min(tree.sizeHintForIndex(index).width(), row.width());
  return area.contains(QRect(row.topLeft(), QSize(name, row.height())));
}

// Where the row lies, for a failure's message.
inline std::string RowPlace(const QTreeView& tree, const QModelIndex& index) {
  const QRect row = tree.visualRect(index);
  return "the folder's row spans " + std::to_string(row.left()) + ".." + std::to_string(row.right()) + " across and " +
         std::to_string(row.top()) + ".." + std::to_string(row.bottom()) + " down, in a tree of " +
         std::to_string(tree.viewport()->width()) + " by " + std::to_string(tree.viewport()->height());
}

}  // namespace zo::ui::test
