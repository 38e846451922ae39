#pragma once
// ZoModTools, "ZOM Mod Team Reference Tools": team reference mods made from the league's teams,
// looked at, deleted, imported into teams and assigned to one (league/ModWindows.h and
// teams/TeamMods.h do the work). The window is made once and hidden when closed, so its folder,
// its mod and its boxes stay as they were until it is shown again.
#include <QDialog>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "data/ModRecord.h"
#include "session/MessageKind.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}

namespace zo::ui {

class FolderChooser;

// The font test of the mod display and the import: the name is an installed font family
// (letter case aside).
bool InstalledFontFamily(std::string_view name);

class ModToolsWindow : public QDialog {
  Q_OBJECT
 public:
  // `reports` shows the import summary; without one it is written and not shown.
  ModToolsWindow(Session& session, Desktop& desktop, ReportPresenter* reports, QWidget* parent = nullptr);

  // The commands.
  void CreateMods();
  void DeleteMod();
  void DeleteAllMods();
  void ImportMods();
  void AssignMod();
  void SelectAllTeams();
  void DeselectAllTeams();
  // The mod folder changed: the lists read again, the display blanked, Assign disabled.
  void UpdateModFolder();

  FolderChooser* Chooser() const { return chooser_; }
  std::filesystem::path ModFolder() const;
  QListWidget* Teams() const { return teams_; }
  QListWidget* Mods() const { return mods_; }
  QLineEdit* Description() const { return description_; }
  QRadioButton* TeamYear() const { return teamYear_; }
  QRadioButton* YearRange() const { return yearRange_; }
  QLineEdit* FirstYear() const { return firstYear_; }
  QLineEdit* LastYear() const { return lastYear_; }
  QCheckBox* MustMatch(int k) const { return mustMatch_[static_cast<std::size_t>(k)]; }  // abbreviation, year, nickname
  QPushButton* AssignButton() const { return assign_; }
  QLabel* ColorLabel(int k) const { return colorLabels_[static_cast<std::size_t>(k)]; }  // home, road, third
  QFrame* ThirdColorShape() const { return thirdShape_; }
  QLabel* AbbreviationLabel() const { return abbreviation_; }
  QLabel* AkaLabel() const { return aka_; }
  QLabel* Image(int k) const { return images_[static_cast<std::size_t>(k)]; }
  QLabel* ImageCaption(int k) const { return captions_[static_cast<std::size_t>(k)]; }
  const ModRecord& WorkRecord() const { return work_; }
  bool FontFlag() const { return fontFlag_; }
  int CurrentTeam() const { return currentTeam_; }
  // The font test in use (tests hand in their own).
  void SetFontTest(std::function<bool(std::string_view)> test) { fontUsable_ = std::move(test); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillTeams();
  void FillMods(const QString& keep);
  void TeamsClicked();
  void ModClicked();
  void BlankMod();
  void DisplayMod();
  void SetAssign(bool enabled, bool bold, const QString& caption);
  std::vector<int> SelectedTeams() const;
  // A message whose text is its title.
  void Tell(const QString& text, MessageKind kind);

  Session& s_;
  Desktop& desktop_;
  ReportPresenter* reports_ = nullptr;
  std::function<bool(std::string_view)> fontUsable_;
  FolderChooser* chooser_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QListWidget* teams_ = nullptr;
  QLineEdit* description_ = nullptr;
  QRadioButton* teamYear_ = nullptr;
  QRadioButton* yearRange_ = nullptr;
  QLineEdit* firstYear_ = nullptr;
  QLineEdit* lastYear_ = nullptr;
  std::array<QCheckBox*, 3> mustMatch_{};
  QListWidget* mods_ = nullptr;
  QPushButton* assign_ = nullptr;
  std::array<QLabel*, 3> colorLabels_{};
  QFrame* thirdShape_ = nullptr;
  QLabel* abbreviation_ = nullptr;
  QLabel* aka_ = nullptr;
  std::array<QLabel*, 4> images_{};
  std::array<QLabel*, 4> captions_{};

  std::vector<int> rowTeams_;
  ModRecord work_;
  bool fontFlag_ = false;
  int currentTeam_ = 0;
  bool selectingAll_ = false;
};

// Shows the window modally, made at its first opening as a child of `parent` and kept.
void ShowModTools(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter* reports);

}  // namespace zo::ui
