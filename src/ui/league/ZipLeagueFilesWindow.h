#pragma once
// ZOZIPLEAGUEFILES, "Zip League Files": the active league's files packed into one archive for
// the league's members (league/LeagueZip.h builds and writes it). Made anew for every use.
#include <QDialog>
#include <vector>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class FolderChooser;

class ZipLeagueFilesWindow : public QDialog {
  Q_OBJECT
 public:
  ZipLeagueFilesWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  QLineEdit* NameBox() const { return name_; }
  QCheckBox* IncludeDate() const { return includeDate_; }
  QCheckBox* Group(const char* objectName) const;
  QTableView* Grid() const { return grid_; }
  QComboBox* MostRecent() const { return mostRecent_; }
  FolderChooser* Chooser() const { return chooser_; }
  QLabel* SaveTo() const { return saveTo_; }
  // The SCORES records of the chosen rows, in grid order.
  std::vector<int> ChosenGames() const;

  void SelectAll(bool on);
  // A click on a cell of the grid (row 0 is the first game).
  void ClickCell(int row, int column);
  void ChooseMostRecent(int index);
  void BeginZip();
  // A zip that looks to take longer than this shows its progress (two seconds; tests shorten it).
  void SetProgressAfterMs(int ms) { progressAfterMs_ = ms; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DisplayGames();
  void SetRow(int row, bool chosen);
  void IncludeDateClicked();
  QString DefaultName() const;

  Session& s_;
  Desktop& desktop_;
  QLineEdit* name_ = nullptr;
  QCheckBox* includeDate_ = nullptr;
  FolderChooser* chooser_ = nullptr;
  QLabel* saveTo_ = nullptr;
  QTableView* grid_ = nullptr;
  QStandardItemModel* model_ = nullptr;
  QComboBox* mostRecent_ = nullptr;
  std::vector<int> records_;   // the SCORES record of each row
  std::vector<bool> chosen_;   // the selection flag of each row
  int progressAfterMs_ = 2000;
};

// Shows a new window modally.
void ShowZipLeagueFiles(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
