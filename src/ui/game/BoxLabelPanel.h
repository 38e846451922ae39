#pragma once
// One side's box score as rows of labels over its grid: each line with its own colours (a
// tired court player's line in italics), the side's shooting line and the team's footer. A
// click on a player's line names the player drawn on it; on the heading, the side's roster.
#include <QColor>
#include <QWidget>
#include <vector>

#include "game/BoxLabelView.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class BoxLabelPanel : public QWidget {
  Q_OBJECT
 public:
  BoxLabelPanel(int side, QWidget* parent = nullptr);
  // Redraws the rows from the panel its grid was just filled with (nothing while a play's
  // lines are shown).
  void Show(const Session& s, const BoxPanel& panel);
  const std::vector<BoxLabelRow>& Rows() const { return rows_; }

 signals:
  void playerClicked(int side, int slot);
  void teamClicked(int side);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int side_;
  std::vector<BoxLabelRow> rows_;
  QColor background_ = Qt::white;
};

}  // namespace zo::ui
