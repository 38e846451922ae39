#pragma once
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

#include "app/LeaderPanel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// The front page's leader panel: paints the cells and frames of a view's model (built in core,
// app/LeaderPanel.h) and shows the leader photos over them. A click on a cell is handed on with
// what the cell opens; a click beside every cell goes to `BackgroundClicked`.
class LeaderPanelWidget : public QWidget {
  Q_OBJECT
 public:
  explicit LeaderPanelWidget(QWidget* parent = nullptr);

  void SetModel(LeaderPanelModel model);
  const LeaderPanelModel& Model() const { return model_; }
  // The cell (1-based) under a point in pixels; 0 when none. Where two cells overlap the later
  // one is on top.
  int CellAt(QPoint point) const;
  // Whether a painted cell or frame of the view reaches into the rectangle (pixels).
  bool Paints(const QRect& area) const;
  QLabel* Photo(int key) const { return photos_[static_cast<std::size_t>(key)]; }
  QLabel* TeamImage() const { return teamImage_; }
  // Clicks the cell, as the mouse would.
  void ClickCell(int index);

  // What cell `index` (1-based) shows and where: its caption in the type it is painted in. A
  // caption wider than its cell takes a smaller type, down to 6.5 points, and one too wide even
  // then ends in "..." (the cell's tip shows it whole).
  struct ShownCell {
    QString text;
    QFont font;
    QRect rect;
  };
  ShownCell Shown(int index) const;

 signals:
  void CellClicked(int kind, int target, const QString& boxName);
  void BackgroundClicked();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowPhotos();
  void ShowTeamImage();
  LeaderPanelModel model_;
  std::array<QLabel*, kLeaderPhotos> photos_{};
  QLabel* teamImage_ = nullptr;
};

}  // namespace zo::ui
