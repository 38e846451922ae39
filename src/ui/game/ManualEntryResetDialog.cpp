/*
 * Fills a list with the reset situations for the session and reports the clicked row's index
 * through `ShowManualEntryReset`, which blocks until the dialog closes.
 */
#include "ui/game/ManualEntryResetDialog.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/manualentry/ManualEntryReset.h"

namespace zo::ui {

ManualEntryResetDialog::ManualEntryResetDialog(const Session& s, QWidget* parent) : QDialog(parent) {
  setObjectName("ZoManualEntryResetForm");
  setWindowTitle("Manual Entry Reset");
  setWindowIcon(parent ? parent->windowIcon() : QApplication::windowIcon());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Game Situation", this);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  layout->addWidget(label);
  list1 = new QListWidget(this);
  list1->setObjectName("List1");
  for (const std::string& item : ManualEntryResetItems(s)) list1->addItem(QString::fromStdString(item));
  list1->setMinimumWidth(list1->sizeHintForColumn(0) + 24);
  // The list must be filled before it is measured. All rows are taken to be as high as the first:
  // four rows of 18 with a frame of 1 give 72 + 2 + 4 = 78 pixels.
  list1->setFixedHeight(list1->sizeHintForRow(0) * list1->count() + 2 * list1->frameWidth() + 4);
  layout->addWidget(list1);
  cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  // Keeps Enter from pressing "Cancel" by default.
  cancel->setAutoDefault(false);
  layout->addWidget(cancel, 0, Qt::AlignRight);
  connect(list1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    choice_ = list1->row(item);
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    choice_ = -1;
    reject();
  });
}

int ShowManualEntryReset(QWidget* parent, const Session& s) {
  ManualEntryResetDialog dialog(s, parent);
  // The return value of `exec` is not needed: closing with Escape leaves the choice at its initial
  // -1.
  dialog.exec();
  return dialog.Choice();
}

}  // namespace zo::ui
