#pragma once
// The pages of the rules window and the game preferences: frames side by side in columns.
#include <QBoxLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace zo::ui {

// Columns across a page, each frame placed into the column that is shortest so far by the rows
// of the frames in it (the first of the shortest on a tie).
class FrameColumns {
 public:
  FrameColumns(QWidget* page, int count) : rows_(static_cast<std::size_t>(count), 0) {
    auto* row = new QHBoxLayout(page);
    for (int c = 0; c < count; ++c) {
      columns_.push_back(new QVBoxLayout);
      row->addLayout(columns_.back(), 1);
    }
  }

  void Place(QWidget* frame, int rows) {
    const auto c = static_cast<std::size_t>(std::min_element(rows_.begin(), rows_.end()) - rows_.begin());
    columns_[c]->addWidget(frame);
    rows_[c] += rows + 1;
  }

  // A column, for a note under its frames.
  QVBoxLayout* Column(int c) const { return columns_[static_cast<std::size_t>(c)]; }

  // Room below the frames, so they keep their heights.
  void End() {
    for (QVBoxLayout* c : columns_) c->addStretch(1);
  }

 private:
  std::vector<QVBoxLayout*> columns_;
  std::vector<int> rows_;
};

}  // namespace zo::ui
