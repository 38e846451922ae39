#pragma once
// ZOPHOTOS, "Player Photos": the photo folder's files in three columns, the suggestions for the
// selected player, previews read by QImageReader, and the commands for one player or the whole
// team. It shows and asks; the rules and every change are in core (teams/PlayerPhotos.h), and
// the changes stay in the roster block until the roster saves its team.
#include <QDialog>
#include <array>
#include <string>

#include "teams/PlayerPhotos.h"
#include "ui/app/WindowDeclarations.h"

class QListView;
class QStringListModel;

namespace zo::ui {

class Desktop;

class PlayerPhotosWindow : public QDialog {
  Q_OBJECT
 public:
  PlayerPhotosWindow(Session& session, Desktop& desktop, int side, int team, QWidget* parent = nullptr);

  // Each showing: the folder, the player list and the photo list again, no player selected.
  void Activate();
  // The photo chosen at the last opening stays the chosen one (and is previewed).
  void KeepChosen(const std::string& name);
  const std::string& Chosen() const { return model_.chosen(); }
  void SelectPlayer(int row);
  // A click on entry `row` of photo column `column` (1..3), or of the suggestions (column 0).
  void ClickPhoto(int column, int row);
  void UsePhoto();
  void AssignToAll();
  void DefaultNames();
  void DeleteOne();
  void DeleteAll();

  PlayerPhotosModel& model() { return model_; }
  QListWidget* PlayerList() const { return playerList_; }
  QListView* PhotoColumn(int column) const { return columns_[static_cast<std::size_t>(column - 1)]; }
  QStringListModel* PhotoColumnModel(int column) const { return columnModels_[static_cast<std::size_t>(column - 1)]; }
  QListWidget* SuggestedList() const { return suggested_; }
  QLabel* Label(const char* name) const;
  QLineEdit* NicknameText() const { return nickname_; }
  QLineEdit* UniformText() const { return uniform_; }
  QLineEdit* CustomSuffixText() const { return suffix_; }
  QCheckBox* Check(const char* name) const;
  QComboBox* PhotoTypeList() const { return photoType_; }
  QPushButton* Button(const char* name) const;

 private:
  bool Preview(QLabel* image, const std::string& path);
  void ShowCurrent(const std::string& path);
  PhotoNameOptions Options() const;

  Session& s_;
  Desktop& desktop_;
  int team_;
  PlayerPhotosModel model_;

  QLabel* teamLabel_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  QLabel* fileNameLabel_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QLabel* pleaseWait_ = nullptr;
  QLabel* avail_ = nullptr;
  QLabel* current_ = nullptr;
  QLabel* noPhoto_ = nullptr;
  QListWidget* playerList_ = nullptr;
  std::array<QListView*, 3> columns_{};
  std::array<QStringListModel*, 3> columnModels_{};
  QListWidget* suggested_ = nullptr;
  std::vector<std::size_t> suggestions_;
  QLineEdit* nickname_ = nullptr;
  QLineEdit* uniform_ = nullptr;
  QLineEdit* suffix_ = nullptr;
  std::array<QCheckBox*, kPhotoNameFormats> formatChecks_{};
  QCheckBox* yearPrefix_ = nullptr;
  QCheckBox* yearSuffix_ = nullptr;
  QComboBox* photoType_ = nullptr;
  QPushButton* use_ = nullptr;
  QPushButton* assignAll_ = nullptr;
};

}  // namespace zo::ui
