#pragma once
// ZoModifyPlayer, the player editor: one player of a roster block, edited in place. The window
// is made once and kept for the program's run (its lists filled once; the statistics option,
// "Allow Stat Editing" and the projection choices stay as the user left them); each opening
// shows the player its opener names. Every rule is in core (teams/PlayerEditor.h); the window
// shows the model and hands it every click.
#include <QDialog>
#include <array>
#include <memory>

#include "teams/PlayerEditor.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class MainCommands;
}

namespace zo::ui {

class DesktopRosterPrompt;

class PlayerEditorWindow : public QDialog {
  Q_OBJECT
 public:
  PlayerEditorWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  ~PlayerEditorWindow() override;

  // The activation: the captions, the team's colours and the whole player of `target`.
  void Activate(const PlayerEditTarget& target);
  PlayerEditorModel& model() { return model_; }

  QPushButton* SaveButton() const { return save_; }
  QPushButton* CancelButton() const { return cancel_; }
  QListWidget* ImageList() const { return images_; }

 private:
  // The window's rows and columns, left to right, each with its widgets wired to the model.
  void Build();
  void BuildTitleRow(QVBoxLayout* outer);
  QVBoxLayout* BuildGeneralColumn();
  QVBoxLayout* BuildRatingsColumn();
  QVBoxLayout* BuildPhotoColumn();
  QVBoxLayout* BuildStatsColumn();
  void BuildStatBoxes(QVBoxLayout* fourth);
  void BuildPlayingTimeAdjustment(QVBoxLayout* fourth);
  void BuildStatsFromAttributes(QVBoxLayout* fourth);
  void BuildButtons(QVBoxLayout* outer);
  void Paint();
  void PaintOverall();
  void PaintRatings();
  void PaintStats();
  void ShowPhoto(const QString& name);
  void ListPhotos();
  void SaveClicked();

  Session& s_;
  Desktop& desktop_;
  std::unique_ptr<DesktopRosterPrompt> prompt_;
  PlayerEditorModel model_;
  PlayerEditorLists lists_;

  QLabel* playerLabel_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* generalLabel_ = nullptr;
  std::array<QLabel*, 4> titleLabels_{};  // "Ratings", "Real Life Positions", "Real Stats", Label25
  QLineEdit *first_ = nullptr, *last_ = nullptr, *short_ = nullptr, *nickname_ = nullptr, *uniform_ = nullptr;
  QLineEdit *school_ = nullptr, *notes_ = nullptr, *debut_ = nullptr, *original_ = nullptr;
  QLineEdit *suspension_ = nullptr, *salary_ = nullptr, *shotText_ = nullptr;
  QCheckBox* firstNameCheck_ = nullptr;
  QComboBox *type_ = nullptr, *sex_ = nullptr, *shot_ = nullptr, *age_ = nullptr, *year_ = nullptr;
  QComboBox *feet_ = nullptr, *inches_ = nullptr, *weight_ = nullptr;
  std::array<QComboBox*, 3> positions_{};
  std::array<QLabel*, 3> overall_{};
  std::array<QComboBox*, kRatingLists> ratings_{};
  QLabel* photo_ = nullptr;
  QListWidget* images_ = nullptr;
  std::array<QComboBox*, 4> availability_{};
  std::array<std::array<QComboBox*, 4>, 5> inactive_{};
  std::array<QLineEdit*, kStatBoxes> stats_{};
  QButtonGroup* statType_ = nullptr;
  std::array<QRadioButton*, 2> statOptions_{};
  QCheckBox* allowEditing_ = nullptr;
  QPushButton* clear_ = nullptr;
  QLineEdit* projection_ = nullptr;
  QComboBox *games_ = nullptr, *minutes_ = nullptr;
  std::array<QComboBox*, kAttributeLists> attributes_{};
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Registers "ZoModifyPlayer" with the main window's commands: the window is made at its first
// opening as a child of `owner` (which must not be null) and kept; each opening shows it
// modally on the player `Session::app` names (`PlayerEditSide`, `PlayerEditSlot`,
// `PlayerEditTeam`), and returns when it hides itself.
void RegisterPlayerEditor(MainCommands& commands, QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
