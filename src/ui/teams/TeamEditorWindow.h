#pragma once
// ZOMODIFYTEAM, the team editor: a team's identity, colours and font, its type, sex, draft
// status, base year and strength of schedule, and on its tabs the team's logo, coach photo,
// uniforms, courts, arena and sounds. The rules are in core (teams/TeamEditor.h,
// teams/TeamMedia.h); the window shows what they give and hands them the input. In league scope
// a list of every league team switches teams, and "Move Team" moves the team shown to an open
// slot (ui/teams/MoveTeamWindow.h).
#include <QDialog>
#include <QColor>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "teams/TeamEditor.h"
#include "teams/TeamMedia.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}  // namespace zo

namespace zo::ui {

class MediaChannel;
class StatReportWindow;

class TeamEditorWindow : public QDialog {
  Q_OBJECT
 public:
  // `team` and `side`: the team shown and its roster block (team scope: the roster window's).
  TeamEditorWindow(Session& s, Desktop& desktop, TeamEditScope scope, int team, int side, QWidget* parent = nullptr);
  ~TeamEditorWindow() override;

  // The activation: lists, the team list and the team shown, the tip once.
  void Activate();

  // The dialogs, replaceable by tests: the colour chosen from `start` (nothing: cancelled), the
  // font chosen from `start`.
  void SetColourChooser(std::function<std::optional<QColor>(const QColor& start)> choose) {
    chooseColour_ = std::move(choose);
  }
  void SetFontChooser(std::function<std::optional<QString>(const QString& start)> choose) {
    chooseFont_ = std::move(choose);
  }
  // The report window the League Directory shows in (null: one of the window's own).
  void SetReportPresenter(ReportPresenter* reports) { reports_ = reports; }

  TeamEditor& Editor() { return editor_; }
  QListWidget* TeamList() const { return teamList_; }
  QLineEdit* Text(const char* name) const;
  QTabWidget* Tabs() const { return tabs_; }
  MediaChannel& TestPlayer() const { return *player_; }

  // The commands, as their controls run them.
  void ChooseTeam(int row);
  void Ok();
  void ChooseColour(TeamColourButton button);
  void ReverseColours();
  void ChooseFont();
  void LeagueDirectory();
  void MoveTeam();
  void AssignPicture(MediaTab tab);
  void DeletePicture(MediaTab tab);
  void PreviewPicture(MediaTab tab);
  void AssignFightSong();
  void DeleteFightSong();
  void TestFightSong();
  void TestSound(int row);
  void ChooseSoundSlot(int slot, int row);
  void UseDefaultSounds();

 private:
  class Host;
  void Build();
  QWidget* BuildIdentity();
  QWidget* BuildTypeFrame();
  QWidget* BuildMedia();
  TeamEditTexts Typed() const;
  void Paint(const TeamEditView& view);
  void PaintLists();
  void PaintMedia(bool leagueTeam);
  void PaintSounds();
  void PaintFightSong();
  void PaintFont(const std::string& name);
  void FillMediaLists();
  void ShowPicture(int index, const std::filesystem::path& file);
  void CheckAbbreviation();
  void DisplayAgain();

  Session& s_;
  Desktop& desktop_;
  TeamEditor editor_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<MediaChannel> player_;
  ReportPresenter* reports_ = nullptr;
  StatReportWindow* ownReports_ = nullptr;
  std::function<std::optional<QColor>(const QColor&)> chooseColour_;
  std::function<std::optional<QString>(const QString&)> chooseFont_;
  bool painting_ = false;

  QListWidget* teamList_ = nullptr;
  QPushButton* moveButton_ = nullptr;
  QComboBox* timeZone_ = nullptr;
  QComboBox* anthem_ = nullptr;
  QLabel* homeLabel_ = nullptr;
  QLabel* roadLabel_ = nullptr;
  QLabel* thirdLabel_ = nullptr;
  QPushButton* fontButton_ = nullptr;
  QComboBox* typeList_ = nullptr;
  QComboBox* sexList_ = nullptr;
  QComboBox* draftList_ = nullptr;
  QComboBox* yearList_ = nullptr;
  QScrollBar* sked_ = nullptr;
  QLabel* skedLabel_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::array<QListWidget*, kPictureTabCount> fileLists_{};
  std::array<QLabel*, kPictureTabCount> pictures_{};
  std::array<QLabel*, kPictureTabCount> fileNames_{};
  QListWidget* soundList_ = nullptr;
  QPushButton* testFightSong_ = nullptr;
  QComboBox* soundEffects_ = nullptr;
  std::array<QComboBox*, kArenaSoundSlots> soundSlots_{};
};

// Opens the editor modally and returns when it is hidden.
void ShowTeamEditor(QWidget* parent, Session& s, Desktop& desktop, TeamEditScope scope, int team, int side,
                    ReportPresenter* reports = nullptr);

}  // namespace zo::ui
