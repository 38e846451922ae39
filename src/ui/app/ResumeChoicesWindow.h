#pragma once
// The resume chooser: the saved games of the active league, one chosen by a double click; the
// selected ones or all of them can be deleted. It never reads a saved game itself.
#include <QDialog>
#include <string>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class Desktop;

class ResumeChoicesWindow : public QDialog {
  Q_OBJECT
 public:
  ResumeChoicesWindow(const std::string& leagueFolder, Desktop& desktop, QWidget* parent = nullptr);

  // The chosen saved game's box file name, or empty.
  const std::string& BoxFileName() const { return boxFileName_; }

  QListWidget* List() const { return list_; }
  // Re-reads the league folder into the list.
  void BuildList1();

 private:
  void DeleteSelected();
  void ClearAll();

  std::string folder_;
  Desktop& desktop_;
  std::string boxFileName_;
  QListWidget* list_ = nullptr;
};

// Opens the chooser modally and gives the chosen box file name ("" when none).
std::string ChooseSavedGame(QWidget* parent, const std::string& leagueFolder, Desktop& desktop);

}  // namespace zo::ui
