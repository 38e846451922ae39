#pragma once
// A label that shows a folder or file path, and a list of paths. A path is as long as the
// user's home folder makes it, so the label never asks its window for the path's width: it shows
// what fits, cutting the middle out ("/home/.../seasons/My League"), and the whole path is its
// tooltip. `text()` stays the whole path.
#include <QComboBox>
#include <QLabel>

namespace zo::ui {

class PathLabel : public QLabel {
 public:
  explicit PathLabel(QWidget* parent = nullptr);
  PathLabel(const QString& text, QWidget* parent = nullptr);

  // At most room for `kRoomCharacters` characters; a layout may give it more.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The text as it is painted in the label's present width.
  QString ShownText() const;

  static constexpr int kRoomCharacters = 48;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRect TextRect() const;
};

// A list of folder paths: it asks for a path label's room, cuts the shown path in the middle
// as the label does, and its drop-down shows each path whole with the path as its tooltip.
class PathComboBox : public QComboBox {
 public:
  explicit PathComboBox(QWidget* parent = nullptr);
  // Adds `path` as an item with itself as its tooltip.
  void AddPath(const QString& path);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zo::ui
