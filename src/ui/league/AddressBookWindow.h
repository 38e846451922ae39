#pragma once
// ZOADDRESSBOOK, "League Address Book": the league's name and members, edited in memory
// (league/AddressBookModel.h) and written only by "&Save Changes".
#include <QDialog>

#include "league/AddressBookModel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class AddressBookWindow : public QDialog {
  Q_OBJECT
 public:
  AddressBookWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  AddressBookModel& Model() { return model_; }
  QListWidget* Members() const { return members_; }
  QLineEdit* LeagueNameBox() const { return leagueName_; }
  QLineEdit* NameBox() const { return name_; }
  QLineEdit* EmailBox() const { return email_; }
  QCheckBox* AutoReports() const { return autoReports_; }
  QCheckBox* Statistician() const { return statistician_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildList();
  void ShowMember();
  void SaveClicked();

  Session& s_;
  Desktop& desktop_;
  AddressBookModel model_;
  QLabel* folder_ = nullptr;
  QLineEdit* leagueName_ = nullptr;
  QListWidget* members_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* email_ = nullptr;
  QCheckBox* autoReports_ = nullptr;
  QCheckBox* statistician_ = nullptr;
};

void ShowAddressBook(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
