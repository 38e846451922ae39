#pragma once
// A label that shows a folder or file path. A path is as long as the user's home folder makes
// it, so the label never asks its window for the path's width: it shows what fits, cutting the
// middle out ("/home/.../seasons/My League"), and the whole path is its tooltip. `text()` stays
// the whole path.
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

}  // namespace zo::ui
