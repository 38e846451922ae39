#pragma once
// ZOIMPORTGAMES, "Import Games": lists the exported-games files of a folder with their game
// counts, and imports the games of the marked files into the active league, showing each
// refusal as it comes. The checks and the storing are in core (season/GameImportRun.h).
#include <QDialog>
#include <functional>
#include <vector>

#include "ui/app/WindowDeclarations.h"

class QProgressBar;

namespace zo::ui {

class ImportGamesWindow : public QDialog {
  Q_OBJECT
 public:
  ImportGamesWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The activation steps: the league folder, the marks cleared, the grid.
  void Activate();
  // A click in the mark column toggles the row's file.
  void ClickCell(int row, int column);
  void SelectAll();
  void DeselectAll();
  void LookInGameFolder();
  void LookInLeagueFolder();
  void LookInDownloadsFolder();
  void ChooseFolder();
  // Shows `folder`'s files.
  void SetFolder(const QString& folder);
  void BeginImport();

  // Asks for a folder (the folder button); tests put in their own.
  void SetFolderChooser(std::function<QString(const QString& start)> choose) { chooseFolder_ = std::move(choose); }

  QTableWidget* ImportGrid() const { return grid_; }
  QLineEdit* Dir1() const { return folder_; }
  QProgressBar* Progress() const { return progress_; }
  const std::vector<int>& ImportMarks() const { return marks_; }

 private:
  void DisplayImportGrid();

  Session& s_;
  Desktop& desktop_;
  QTableWidget* grid_ = nullptr;
  QLineEdit* folder_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  std::vector<int> marks_;  // by grid row - 1
  std::function<QString(const QString&)> chooseFolder_;
};

// Shows the window modally over `parent`.
void ShowImportGames(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
