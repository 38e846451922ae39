#pragma once
// ZOEXPORTGAMES, "Export Games": marks games the active league has played and writes their box
// records into one exported-games file of a chosen folder, then offers to zip it and mail it to
// the league's statisticians through the user's own mail program. The rules are in core
// (season/ExportedGames.h).
#include <QDialog>
#include <functional>
#include <vector>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class ExportGamesWindow : public QDialog {
  Q_OBJECT
 public:
  ExportGamesWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The activation steps: the folder, My Name, the results, the marks cleared, the export name,
  // the grid and the screen-name reminder. False (after "No games are available for export!")
  // when the league has no results: the window is not to be shown.
  bool Activate();

  // The grid's rows: 1 marks a row's game; a click in the mark column toggles it.
  void ClickCell(int row, int column);
  void SelectAll();
  void SelectNone();
  void ExportToGameFolder();
  void ExportToLeagueFolder();
  void ExportToDownloadsFolder();
  void ExportToDataFolder();
  void ChooseFolder();
  void BeginExport();

  // Opens the preferences on the tab of the screen name (the reminder's Yes); the main window
  // sets it, tests put in their own.
  void SetPreferencesOpener(std::function<void()> open) { openPreferences_ = std::move(open); }
  // Asks for a folder (the folder button); tests put in their own.
  void SetFolderChooser(std::function<QString(const QString& start)> choose) { chooseFolder_ = std::move(choose); }

  QTableWidget* GameGrid() const { return grid_; }
  QLineEdit* ExportText() const { return exportText_; }
  QLineEdit* MyNameText() const { return myNameText_; }
  QLineEdit* Dir1() const { return folder_; }
  QLabel* Heading() const { return heading_; }
  const std::vector<int>& ExportMarks() const { return marks_; }

 private:
  void FillGrid();
  void MyNameChanged(const QString& text);

  Session& s_;
  Desktop& desktop_;
  QTableWidget* grid_ = nullptr;
  QLineEdit* exportText_ = nullptr;
  QLineEdit* myNameText_ = nullptr;
  QLineEdit* folder_ = nullptr;
  QLabel* heading_ = nullptr;
  std::vector<int> marks_;  // by grid row - 1
  std::function<void()> openPreferences_;
  std::function<QString(const QString&)> chooseFolder_;
};

// Shows the window modally over `parent` when the league has results to export.
void ShowExportGames(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
