#pragma once
#include <functional>
#include <QDialog>
#include <vector>

#include "data/LeagueChoice.h"
#include "ui/app/WindowDeclarations.h"

class QListWidgetItem;

namespace zo::ui {

// ZOSETUPFORM, the Active Season window: switch the active league by double-clicking a recent
// league, or by choosing a folder of the seasons folder and pressing Save; mark the window as
// the opening screen. Save, Cancel and a successful switch hide it.
class ActiveSeasonDialog : public QDialog {
  Q_OBJECT
 public:
  ActiveSeasonDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Fills the window from the current values (runs each time it is shown).
  void Activate();
  // The folder list's choice: the folder Save will use.
  void SelectFolder(const QString& folder);
  QString ChosenFolder() const;
  // Double-click on the recent list's row.
  void RecentDoubleClicked(int row);
  void Save();
  void Cancel();
  void OpeningCheckClicked(bool ticked);
  // "Install New Season": opens the season installation window with `open`, then hides this one.
  void OfferInstallSeason(std::function<void()> open);

  QListWidget* RecentList() const { return RecentList_; }
  QCheckBox* OpeningCheck() const { return OpeningCheck_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Session& s_;
  Desktop& desktop_;
  QLabel* PlayerDirLabel2_;
  QLabel* DataFolderLabel_;
  QTreeView* Dir1_;
  QFileSystemModel* dirModel_;
  QLabel* PLAYERDIRLABEL_;
  QListWidget* RecentList_;
  QCheckBox* OpeningCheck_;
  QPushButton* SAVECOMMAND_;
  QPushButton* Command1_;
  QPushButton* InstallSeasonCommand_;
  std::vector<RecentListItem> recentItems_;
  std::function<void()> openInstall_;
  bool filling_ = false;
};

}  // namespace zo::ui
