#pragma once
#include <QDialog>
#include <map>
#include <memory>
#include <string>

#include "game/setup/PreferencesModel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// ZOGAMEsetup, the game preferences window: four tabs of preferences built from the model's
// binding table, and for a game being chosen or played the coach of each side, a neutral court
// and a stop point. It has no Cancel: OK, Esc and the close box all run OK. Loaded once per
// parent and hidden on OK; every showing fills it afresh.
class GamePreferencesDialog : public QDialog {
  Q_OBJECT
 public:
  GamePreferencesDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  ~GamePreferencesDialog() override;

  // Fills every control from the settings and the game (runs each time it is shown).
  void Activate();
  // OK: saves and hides; a refused hand-over of an internet game beeps and keeps it open.
  void PressOk();

  PreferencesModel& model() { return *model_; }
  QTabWidget* Tabs() const { return tabs_; }
  QWidget* Control(const std::string& name) const;
  QPushButton* OkButton() const { return ok_; }
  // Esc: runs OK.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildTab(int tab, QWidget* page);
  QWidget* BuildControl(const PreferenceBinding& b, QWidget* parent);
  QGroupBox* BuildPlayCalling(QWidget* parent);
  QGroupBox* BuildCoachFrame(int side, QWidget* parent);
  QGroupBox* BuildZoomFrame(QWidget* parent);
  QGroupBox* BuildTodaysGame(QWidget* parent);
  void Refresh();
  void ShowPictures();

  Session& s_;
  Desktop& desktop_;
  std::unique_ptr<PreferencesModel> model_;
  QTabWidget* tabs_ = nullptr;
  QPushButton* ok_ = nullptr;
  QLabel* gameFolder_ = nullptr;
  std::map<std::string, QWidget*> controls_;
  std::map<std::string, QButtonGroup*> optionGroups_;
  // "Game Setup" controls of the game in hand and the play-calling editor.
  QListWidget* periodList_ = nullptr;
  QListWidget* timeList_ = nullptr;
  QScrollBar* playCallScroll_ = nullptr;
  QLabel* playCallLabel_ = nullptr;
  QGroupBox* coachFrame_[3] = {};
  QLabel* teamLabel_[3] = {};
  QLabel* teamImage_[3] = {};
  QRadioButton* human_[3] = {};
  QRadioButton* computer_[3] = {};
  QGroupBox* zoomFrame_ = nullptr;
  QRadioButton* zoomNo_ = nullptr;
  QRadioButton* zoomYes_ = nullptr;
  QComboBox* zoomList_ = nullptr;
  QGroupBox* todaysGame_ = nullptr;
  QCheckBox* neutral_ = nullptr;
  QLabel* arenaLabel_ = nullptr;
  QLabel* arenaImage_ = nullptr;
  QLabel* pointSpread_ = nullptr;
  QGroupBox* autoSubFrame_ = nullptr;
  QLabel* playSpeedLabel_ = nullptr;
  QLabel* pauseLabel_ = nullptr;
  QLabel* noShotVideo_ = nullptr;
  bool filling_ = false;
};

// Opens the window modally over `parent` (loading it the first time), optionally on tab `tab`
// (0 "Game Setup" .. 3 "Misc"), and returns when OK has hidden it.
void ShowGamePreferences(QWidget* parent, Session& session, Desktop& desktop, int tab = -1);

}  // namespace zo::ui
