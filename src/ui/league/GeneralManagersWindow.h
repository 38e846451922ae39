#pragma once
// ZODRAFTGENERALMANAGERS: each league team's general manager, human or computer (written at
// once), and the computer's four draft preferences (kept by "&Ok", which saves the draft
// files; dropped when the window is closed otherwise).
#include <QDialog>
#include <array>
#include <vector>

#include "ui/app/WindowDeclarations.h"

class QSlider;

namespace zo::ui {

class GeneralManagersWindow : public QDialog {
  Q_OBJECT
 public:
  GeneralManagersWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The draft files read, the team list filled, its first team shown.
  void Activate();
  void ChooseTeam(int row);
  void ChooseGeneralManager(int computer);
  void SetAllGeneralManagers(int computer);
  void PressOk();
  int GmTeam() const { return gmTeam_; }
  QSlider* Preference(int k) const { return sliders_[static_cast<std::size_t>(k - 1)]; }

 private:
  void DisplayTeam();

  Session& s_;
  Desktop& desktop_;
  std::vector<int> teamIndex_;
  int gmTeam_ = 0;
  bool showing_ = false;
  QListWidget* teamList_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame3_ = nullptr;
  std::array<QRadioButton*, 2> options_{};
  std::array<QSlider*, 4> sliders_{};
  QLabel* teamLabel_ = nullptr;
};

// Shows the window modally; the draft files are read again once it is closed, so that
// preferences it did not save are dropped.
void ShowGeneralManagersWindow(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
