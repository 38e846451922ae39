#pragma once
// ZoEditInjuryStatus: the card's player's suspension and injury return date. "Ok" stores them
// into the record (teams/CardEditDialogs.h) and closes; closing the window stores nothing.
#include <QDialog>

#include "ui/app/WindowDeclarations.h"

namespace zo {
struct PlayerRecord;
}

namespace zo::ui {

class EditInjuryStatusDialog : public QDialog {
  Q_OBJECT
 public:
  EditInjuryStatusDialog(PlayerRecord& player, QWidget* parent = nullptr);
  QLineEdit* SuspensionText() const { return suspension_; }
  QComboBox* ReturnMonthList() const { return month_; }
  QComboBox* ReturnDayList() const { return day_; }
  void Ok();

 private:
  PlayerRecord& player_;
  QLineEdit* suspension_ = nullptr;
  QComboBox* month_ = nullptr;
  QComboBox* day_ = nullptr;
};

}  // namespace zo::ui
