#pragma once
// ZoModToolCreateZips, "Create User Zip Files", and ZOModToolInstallZips, "Install User Zip
// Files": user zip packs of team media made and installed (league/ImagePacks.h does the work).
#include <QDialog>
#include <vector>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class FolderChooser;

// Sizes a pack or mod window on opening by the screen it is on.
void SizeModWindow(QWidget& window);

class CreateImagePacksWindow : public QDialog {
  Q_OBJECT
 public:
  CreateImagePacksWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  QListWidget* Teams() const { return teams_; }
  QCheckBox* Kind(int kind) const { return kinds_[static_cast<std::size_t>(kind)]; }
  QLineEdit* Description() const { return description_; }
  FolderChooser* Chooser() const { return chooser_; }
  QLabel* FolderLabel() const { return folderLabel_; }
  void CreateZips();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Captions();

  Session& s_;
  Desktop& desktop_;
  FolderChooser* chooser_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QListWidget* teams_ = nullptr;
  std::vector<QCheckBox*> kinds_;
  QLineEdit* description_ = nullptr;
  std::vector<int> teamNumbers_;
};

class InstallImagePacksWindow : public QDialog {
  Q_OBJECT
 public:
  InstallImagePacksWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  QListWidget* Packs() const { return packs_; }
  FolderChooser* Chooser() const { return chooser_; }
  QLabel* FolderLabel() const { return folderLabel_; }
  void InstallZips();

 private:
  void UpdateModFolder(const QString& folder);

  Session& s_;
  Desktop& desktop_;
  FolderChooser* chooser_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QListWidget* packs_ = nullptr;
};

void ShowCreateImagePacks(QWidget* parent, Session& session, Desktop& desktop);
void ShowInstallImagePacks(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
