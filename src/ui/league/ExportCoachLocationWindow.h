#pragma once
// ZoExportCoachLocation, "Export Coach Location": asks where a coach file goes. Every button
// hands its folder back at once and closes the window; it writes nothing itself.
#include <QDialog>
#include <QString>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class FolderChooser;

class ExportCoachLocationWindow : public QDialog {
  Q_OBJECT
 public:
  ExportCoachLocationWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The folder chosen, or "CANCEL" (also after the close box or Escape).
  const QString& Chosen() const { return chosen_; }
  FolderChooser* Chooser() const { return chooser_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& s_;
  FolderChooser* chooser_ = nullptr;
  QString chosen_;
};

// Shows the window modally: the folder chosen, or "CANCEL".
QString ChooseCoachExportFolder(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
