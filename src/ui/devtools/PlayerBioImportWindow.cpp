#include "ui/devtools/PlayerBioImportWindow.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <filesystem>
#include <string>

#include "devtools/BioImport.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

PlayerBioImportWindow::PlayerBioImportWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoImportPlayerBioData");
  setWindowTitle(kBioImportTitle);
  auto* top = new QHBoxLayout(this);
  files_ = new QListWidget;
  files_->setObjectName("TextFile");
  files_->setMinimumWidth(260);
  top->addWidget(files_);

  auto* right = new QVBoxLayout;
  auto* format = new QGroupBox(kBioFormatFrame);
  format->setObjectName("TextFormatFrame");
  auto* formatLayout = new QVBoxLayout(format);
  pro_ = new QRadioButton(kBioProCaption);
  pro_->setObjectName("StatOption1");
  pro_->setChecked(true);
  college_ = new QRadioButton(kBioCollegeCaption);
  college_->setObjectName("StatOption2");
  formatLayout->addWidget(pro_);
  formatLayout->addWidget(college_);
  right->addWidget(format);
  auto* hint = new QLabel(kBioImportHint);
  hint->setObjectName("HintLabel");
  right->addWidget(hint);
  right->addStretch();
  auto* exit = new QPushButton(kBioExitCaption);
  exit->setObjectName("Command2");
  exit->setAutoDefault(false);
  right->addWidget(exit, 0, Qt::AlignRight);
  top->addLayout(right);

  // Exit and Esc hide the window; it is kept for the next opening.
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ImportFile(item->text()); });
}

void PlayerBioImportWindow::RefreshFiles() {
  files_->clear();
  for (const std::string& name : BioTextFiles(std::filesystem::path(s_.league.LeagueFolder)))
    files_->addItem(QString::fromStdString(name));
}

void PlayerBioImportWindow::ImportFile(const QString& name) {
  const BioFormat format = pro_->isChecked() ? BioFormat::Pro : BioFormat::College;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string message;
  Desktop::Icon icon = Desktop::Icon::Information;
  try {
    message = ImportPlayerBios(s_, name.toStdString(), format).message;
  } catch (const std::exception& e) {
    message = std::string("The import stopped: ") + e.what();
    icon = Desktop::Icon::Critical;
  }
  QApplication::restoreOverrideCursor();
  desktop_.Tell(this, QString::fromStdString(message), QString::fromLatin1(kBioImportTitle), icon);
}

void PlayerBioImportWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshFiles();
  QDialog::changeEvent(event);
}

void PlayerBioImportWindow::showEvent(QShowEvent* event) {
  RefreshFiles();
  QDialog::showEvent(event);
}

}  // namespace zo::ui
