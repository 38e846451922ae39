#pragma once
// ZOVIEWDATAPREFERENCES, "Report Layout": names the player reports of the database window and
// chooses their columns from nine category lists. The rules (the lock on the default reports,
// the listing of a report's columns) are reports/DatabaseLayouts.h. Edits change the settings
// in memory; "&Ok" writes them. Closing the window any other way leaves the file as it was,
// and the database window's next activation reads the settings again, which drops the edits.
#include <QDialog>
#include <array>

#include "reports/DatabaseLayouts.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class ReportLayoutWindow : public QDialog {
  Q_OBJECT
 public:
  ReportLayoutWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Each showing: the settings written, the report list refilled with none chosen, the report
  // the database window shows put up for editing.
  void Activate();

  // The user's inputs, also for tests.
  void ChooseReport(int position);
  void NameLeft();  // the name box loses the focus
  void ChooseColumnRow(int row);
  void ChooseCategory(CategoryList list, int position);
  void DeleteColumn();
  void Ok();

  const ReportLayoutEditor& Editor() const { return editor_; }
  QComboBox* ReportList() const { return reportList_; }
  QLineEdit* ReportText() const { return reportText_; }
  QTableWidget* ColumnList() const { return columnList_; }
  QComboBox* CategoryBox(CategoryList list) const { return lists_[static_cast<std::size_t>(list)]; }
  QPushButton* DeleteButton() const { return delete_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  void DisplayKeyReport();
  void Refused(const std::string& message);
  bool WriteSettings();

  Session& s_;
  Desktop& desktop_;
  ReportLayoutEditor editor_;
  bool filling_ = false;
  QComboBox* reportList_ = nullptr;
  QLineEdit* reportText_ = nullptr;
  QTableWidget* columnList_ = nullptr;
  std::array<QComboBox*, 9> lists_{};
  QPushButton* delete_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace zo::ui
