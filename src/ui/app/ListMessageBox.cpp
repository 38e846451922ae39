/*
 * Builds a modal box with an icon and message on top, a scrolling list of names below and an OK
 * button, all in the constructor. The list gets a fixed height and the box a maximum size, so the
 * number of names cannot push the button off the screen.
 */
#include "ui/app/ListMessageBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/app/Desktop.h"

namespace zo::ui {

ListMessageBox::ListMessageBox(QWidget* parent, const QString& text, const QStringList& items, const QString& title,
                               QMessageBox::Icon icon)
    : QDialog(parent), text_(new QLabel(text)), list_(new QListWidget), ok_(nullptr) {
  setObjectName(QStringLiteral("ListMessageBox"));
  setWindowTitle(title);
  setModal(true);

  // The label, list and icon are created without a parent; this layout makes them children of the
  // dialog, which then deletes them.
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* iconLabel = new QLabel;
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  iconLabel->setPixmap(QMessageBox::standardIcon(icon).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  iconLabel->setAlignment(Qt::AlignTop);
  top->addWidget(iconLabel, 0, Qt::AlignTop);
  // A message may carry a path to copy; a long one wraps rather than widening the box.
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top->addWidget(text_, 1);
  outer->addLayout(top);

  list_->setObjectName(QStringLiteral("ListMessageItems"));
  list_->addItems(items);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);  // names can be copied
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // An empty list has no row to measure and gives -1, so the font's height stands in.
  const int rowHeight = std::max(list_->sizeHintForRow(0), fontMetrics().height());
  const int rows = std::clamp(static_cast<int>(items.size()), 1, kShownRows);
  // With rows of 16 pixels and a frame of 1, three names take 3 * 16 + 2 + 4 = 54 pixels; forty
  // names take the height of twelve rows, and none the height of one.
  list_->setFixedHeight(rows * rowHeight + 2 * list_->frameWidth() + 4);
  outer->addWidget(list_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  outer->addWidget(buttons);

  // As wide as the title and the names need, within three quarters of the screen.
  int wide = fontMetrics().horizontalAdvance(title) + kTitleFrameRoom;
  for (const QString& item : items) wide = std::max(wide, fontMetrics().horizontalAdvance(item) + 80);
  const QScreen* shown = screen();
  const QRect room = shown ? shown->availableGeometry() : QRect(0, 0, 1366, 768);
  // On a screen 1366 wide the bounds are 420 and 1024: a need of 300 becomes 420, and one of 1500
  // becomes 1024.
  setMinimumWidth(std::clamp(wide, 420, room.width() * 3 / 4));
  setMaximumSize(room.width(), room.height() - 40);
}

}  // namespace zo::ui
