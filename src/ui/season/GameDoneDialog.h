#pragma once
// ZOGAMEDONE, "Game Finished": the modal window that closes a game. Both teams with their final
// points in their road colours, the game's MVP with his picture, the views of the finished game
// (box score, event log, scoring plays, the game's film in the film viewer) and the
// two mailings. What it shows and writes comes from core (season/GameDoneWindow.h,
// season/GameMail.h); mail goes to the user's own mail program through the Desktop.
#include <QDialog>
#include <array>
#include <memory>

#include "game/films/GameFilms.h"
#include "season/GameDoneWindow.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}  // namespace zo

namespace zo::ui {

class FilmViewerDialog;
class StatReportWindow;

class GameDoneDialog : public QDialog {
  Q_OBJECT
 public:
  // `reports` shows the views; without one the window keeps a report window of its own.
  GameDoneDialog(Session& session, Desktop& desktop, ReportPresenter* reports = nullptr, QWidget* parent = nullptr);
  ~GameDoneDialog() override;

  // The activation steps: labels, picture and button states from the game (also run each
  // time the window regains the focus, so a mailing done stays disabled).
  void Activate();
  const GameDoneWindowModel& Model() const { return model_; }

  // The controls, by their names: TeamLabel(1|2), PointsLabel(1|2), MVPLabel, MvpImage,
  // Command1 (Exit), Command2 (View Box), Command3 (PBP), ScoringCommand, GameFilmCommand,
  // EmailFrame, SendBoxScoreCommand, StatisticianCommand.
  QLabel* TeamLabel(int side) const { return teamLabels_[static_cast<std::size_t>(side - 1)]; }
  QLabel* PointsLabel(int side) const { return pointsLabels_[static_cast<std::size_t>(side - 1)]; }
  QLabel* MvpLabel() const { return mvpLabel_; }
  QLabel* MvpImage() const { return mvpImage_; }
  QGroupBox* EmailFrame() const { return emailFrame_; }

  void ExitWindow();
  void ViewBox();
  void PlayByPlay();
  void Scoring();
  // The finished game's film in the film viewer (the button is on from a film of 1001 bytes).
  void Film();
  void SendBoxScore();
  void SendGameData();
  // Closing the window by its frame or Escape is Exit.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Build();
  void ShowMvpPicture();
  // Shows the report file the view has just written, or tells why it could not be written.
  void ShowView(const std::string& problem);
  void Fail(QPushButton* button, const std::string& problem, const std::string& detail);

  Session& s_;
  Desktop& desktop_;
  ReportPresenter* reports_;
  std::unique_ptr<StatReportWindow> ownReports_;
  GameDoneWindowModel model_;
  std::array<QLabel*, 2> teamLabels_{};
  std::array<QLabel*, 2> pointsLabels_{};
  QLabel* mvpLabel_ = nullptr;
  QLabel* mvpImage_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* viewBox_ = nullptr;
  QPushButton* playByPlay_ = nullptr;
  QPushButton* scoring_ = nullptr;
  QPushButton* film_ = nullptr;
  FilmViewerDialog* filmViewer_ = nullptr;
  LoadedFilm filmFrames_;
  QGroupBox* emailFrame_ = nullptr;
  QPushButton* sendBox_ = nullptr;
  QPushButton* statistician_ = nullptr;
  bool activating_ = false;
};

// Shows the window modally over `parent` for the game just finished; returns once it is left.
void ShowGameDoneDialog(Session& session, Desktop& desktop, QWidget* parent);

}  // namespace zo::ui
