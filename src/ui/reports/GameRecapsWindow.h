#pragma once
// ZoGameRecaps, "Game Recaps": a recap file of chosen league games written into the league
// folder as text or HTML (reports/GameRecaps.h) and opened with the desktop's program for it.
// Exit stores the team choice and the two check boxes in the league's rules and hides the
// window; the file type is stored in the settings at each change.
#include <QDialog>
#include <QDate>
#include <functional>
#include <string>
#include <vector>

#include "reports/GameRecaps.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class GameRecapsWindow : public QDialog {
  Q_OBJECT
 public:
  GameRecapsWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The main window's "Game Recaps": always rebuilds the lists and the file name.
  void OpenFromMenu();
  // Each showing: the lists, the default name and the options, unless a recap was just made
  // (its selection and name are kept then, once).
  void Activate();

  // The user's inputs, also for tests.
  void ChooseFileType(int position);
  void ChooseTeam(int position);
  void SelectAll();
  void ClearSelection();
  void CreateRecapReport();
  void ExitWindow();

  QLineEdit* RecapText() const { return recapText_; }
  QComboBox* FileTypeList() const { return fileType_; }
  QLabel* FileExtLabel() const { return fileExt_; }
  QCheckBox* LeadersCheck() const { return leaders_; }
  QCheckBox* BoxScoreCheck() const { return boxScore_; }
  QComboBox* TeamList() const { return teamList_; }
  QListWidget* BoxList() const { return boxList_; }
  QPushButton* Button(const char* name) const;
  // Today's date for the default name (tests fix it).
  std::function<QDate()> today = [] { return QDate::currentDate(); };

 private:
  void BuildBoxList();

  Session& s_;
  Desktop& desktop_;
  bool reportPending_ = false;
  RecapTeamList teams_;
  std::vector<RecapGame> games_;
  QLineEdit* recapText_ = nullptr;
  QComboBox* fileType_ = nullptr;
  QLabel* fileExt_ = nullptr;
  QCheckBox* leaders_ = nullptr;
  QCheckBox* boxScore_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QListWidget* boxList_ = nullptr;
};

// The main window's "Game Recaps" entry: the window, made at its first opening and kept under
// `owner`, rebuilt and shown modally.
void ShowGameRecaps(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
