#include "ui/teams/RatingsGridWindow.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "teams/RatingsGrid.h"
#include "ui/teams/CellEditGrid.h"

namespace zo::ui {

RatingsGridWindow::RatingsGridWindow(Session& session, int side, std::vector<int> listed, QWidget* parent)
    : QDialog(parent), s_(session), side_(side), slots_(std::move(listed)) {
  setObjectName("ZOEDITRATINGS");
  setWindowTitle("Edit Ratings");
  if (parent) setWindowIcon(parent->windowIcon());
  grid_ = new CellEditGrid(this);
  grid_->setObjectName("EDITGRID");
  auto* save = new QPushButton("&Save Changes", this);
  save->setObjectName("SAVECHANGES");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  for (QPushButton* b : {save, cancel}) b->setAutoDefault(false);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(grid_, 1);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(save);
  row->addWidget(cancel);
  outer->addLayout(row);
  DisplayRoster();
  int width = 60 + grid_->verticalHeader()->width();
  for (int c = 0; c < grid_->columnCount(); ++c) width += grid_->columnWidth(c);
  resize(std::min(width, 1500), std::min(140 + 24 * static_cast<int>(slots_.size() + 1), 760));
  connect(save, &QPushButton::clicked, this, &RatingsGridWindow::Save);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void RatingsGridWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
}

void RatingsGridWindow::DisplayRoster() {
  grid_->SetGrid(RatingsGrid(s_, side_, slots_));
  // The designed widths, widened where a title would be cut in this font.
  QHeaderView* header = grid_->horizontalHeader();
  for (int c = 0; c < grid_->columnCount(); ++c)
    grid_->setColumnWidth(c, std::max(grid_->columnWidth(c), header->sectionSizeHint(c)));
}

void RatingsGridWindow::Save() {
  grid_->HideEditor();
  SaveRatingsGrid(s_, side_, slots_, grid_->Grid());
  accept();
}

}  // namespace zo::ui
