#pragma once
// ZoImportSpreadsheet, "Import Basketball Spreadsheet": the roster window's developer tool that
// reads text files of the league folder into the team shown (teams/SpreadsheetImports.h): the
// two roster data buttons, the "Text Format" options and the file list, whose double-click
// imports a statistics file. It changes the roster block and the team record only; the roster
// window saves the team. The roster window keeps it between showings, so its options and chosen
// file stay as they were.
#include <QDialog>
#include <array>
#include <string>

#include "ui/app/WindowDeclarations.h"

namespace zo {
struct SpreadsheetOutcome;
}

namespace zo::ui {

class ImportSpreadsheetWindow : public QDialog {
  Q_OBJECT
 public:
  ImportSpreadsheetWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Each showing: the team and block to import into, and the league folder's files anew.
  void Activate(int side, int team);

  void RosterDataClicked(bool withClass);
  void FileDoubleClicked();

  QListWidget* TextFile() const { return files_; }
  QRadioButton* StatOption(int option) const { return options_[static_cast<std::size_t>(option - 1)]; }
  // The chosen text format (0: none).
  int Layout() const;
  const std::string& chosenFile() const { return chosen_; }
  // The roster block changed since the last showing began.
  bool changed() const { return changed_; }

 private:
  std::string CurrentFile() const;
  void Show(const SpreadsheetOutcome& out);

  Session& s_;
  Desktop& desktop_;
  int side_ = 1, team_ = 0;
  std::string chosen_;
  bool changed_ = false;
  QListWidget* files_ = nullptr;
  QButtonGroup* group_ = nullptr;
  std::array<QRadioButton*, 4> options_{};
};

// Shows the window (the one `owner` keeps, made on first use) modally for `team` of block
// `side`; true when the block changed.
bool ShowImportSpreadsheet(QWidget* owner, Session& session, Desktop& desktop, int side, int team);

}  // namespace zo::ui
