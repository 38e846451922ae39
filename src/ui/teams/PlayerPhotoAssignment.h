#pragma once
// ZoPlayerPhotoAssignment, "Assign New Player Photo": the player card's photo window for its
// player. It lists the picture files of the photo folder, previews a clicked one, assigns it
// or "Blank.jpg" to the player in the roster block, and opens a web image search of him
// through the desktop. The rules are in core (teams/PhotoAssignment.h).
#include <QDialog>
#include <QPixmap>
#include <string>

#include "teams/PhotoAssignment.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
struct PlayerRecord;
}

namespace zo::ui {

class PlayerPhotoAssignment : public QDialog {
  Q_OBJECT
 public:
  // `cardPicture` is what the card's picture shows (the photo, or what stands in for it).
  PlayerPhotoAssignment(Session& session, Desktop& desktop, PlayerRecord& player, const QPixmap& cardPicture,
                        QWidget* parent = nullptr);

  void ClickFile(int row);
  void Assign();
  void Delete();
  void FindOnline();

  QListWidget* FileList() const { return files_; }
  QLabel* TempImage() const { return temp_; }
  QLabel* CurrentImage() const { return current_; }
  QPushButton* Button(const char* name) const;
  const PhotoAssignment& state() const { return state_; }
  // The search page's address for the player; empty (and the command disabled) without one.
  const std::string& SearchAddress() const { return searchAddress_; }

 private:
  Session& s_;
  Desktop& desktop_;
  PlayerRecord& player_;
  PhotoAssignment state_;
  std::string searchAddress_;
  QListWidget* files_ = nullptr;
  QLabel* temp_ = nullptr;
  QLabel* current_ = nullptr;
};

}  // namespace zo::ui
