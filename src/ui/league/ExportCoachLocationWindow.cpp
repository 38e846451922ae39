#include "ui/league/ExportCoachLocationWindow.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "league/KnownFolders.h"
#include "session/Session.h"
#include "ui/league/FolderChooser.h"

namespace zo::ui {

namespace {
QString Cancel() { return QString::fromUtf8(kCoachExportCancel.data(), static_cast<int>(kCoachExportCancel.size())); }
}  // namespace

ExportCoachLocationWindow::ExportCoachLocationWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), chosen_(Cancel()) {
  setObjectName("ZoExportCoachLocation");
  setWindowTitle(QStringLiteral("Export Coach Location"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  chooser_ = new FolderChooser(FolderWindow::ExportCoachLocation, session, desktop, this);
  chooser_->setObjectName("Frame2");
  layout->addWidget(chooser_);
  // Cancel stands outside the frame.
  if (QPushButton* cancel = chooser_->Button(KnownFolder::Cancel)) {
    cancel->setParent(this);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    cancel->show();
  }
  connect(chooser_, &FolderChooser::FolderChosen, this, [this](const QString& folder) {
    chosen_ = folder;
    accept();
  });
  resize(640, 420);
}

void ExportCoachLocationWindow::showEvent(QShowEvent* event) {
  // Every showing starts on the league folder, and with nothing chosen yet.
  chosen_ = Cancel();
  chooser_->OpenFolder(QString::fromStdString(s_.league.LeagueFolder));
  QDialog::showEvent(event);
}

QString ChooseCoachExportFolder(QWidget* parent, Session& session, Desktop& desktop) {
  ExportCoachLocationWindow window(session, desktop, parent);
  window.exec();
  return window.Chosen();
}

}  // namespace zo::ui
