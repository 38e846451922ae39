#pragma once
// ZoChangeOriginalTeamForm: the abbreviation of the team the card's player came from. "Save"
// stores it into the record (teams/CardEditDialogs.h); "Cancel" changes nothing.
#include <QDialog>

#include "ui/app/WindowDeclarations.h"

namespace zo {
struct PlayerRecord;
}

namespace zo::ui {

class ChangeOriginalTeamDialog : public QDialog {
  Q_OBJECT
 public:
  ChangeOriginalTeamDialog(PlayerRecord& player, QWidget* parent = nullptr);
  QLineEdit* Text() const { return text_; }
  void Save();

 private:
  PlayerRecord& player_;
  QLineEdit* text_ = nullptr;
};

}  // namespace zo::ui
