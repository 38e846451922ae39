#pragma once
// The stored films of the league: ZOGameFilmsList, the list of the league folder's films, and
// ZOFILM, the viewer that steps through a film's frames. What they read and show comes from
// core (game/films/GameFilms.h). Both are modal and are hidden, not deleted, when closed.
#include <QDialog>
#include <array>

#include "game/films/GameFilms.h"
#include "ui/app/WindowDeclarations.h"

class QListWidgetItem;
class QPlainTextEdit;

namespace zo::ui {

class FilmViewerDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FilmViewerDialog(QWidget* parent = nullptr);

  // Starts the film at frame 1 and fills every control; the film must outlive the showing.
  void Activate(const LoadedFilm& film);
  // Activate, then modally; returns when the viewer is closed.
  void ShowFilm(const LoadedFilm& film);

  const FilmViewer& Viewer() const { return viewer_; }
  // The controls, by their names: TeamLabel1|2, TeamScore1|2, QuarterLabel, ClockLabel,
  // PlayLabel, HScroll, FirstPlayCommand, PreviousPlayCommand, NextPlayCommand,
  // LastPlayCommand, Command1 (Cancel), FilmText (the printed lines).
  QLabel* TeamLabel(int side) const { return teamLabels_[static_cast<std::size_t>(side - 1)]; }
  QLabel* TeamScore(int side) const { return teamScores_[static_cast<std::size_t>(side - 1)]; }
  QLabel* QuarterLabel() const { return quarter_; }
  QLabel* ClockLabel() const { return clock_; }
  QLabel* PlayLabel() const { return play_; }
  QScrollBar* HScroll() const { return scroll_; }
  QPlainTextEdit* FilmText() const { return text_; }

 private:
  void Build();
  // Shows the viewer's frame and keeps the scroll bar on its position.
  void Refresh();

  FilmViewer viewer_;
  std::array<QLabel*, 2> teamLabels_{};
  std::array<QLabel*, 2> teamScores_{};
  QLabel* quarter_ = nullptr;
  QLabel* clock_ = nullptr;
  QLabel* play_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
};

class GameFilmsListDialog : public QDialog {
  Q_OBJECT
 public:
  GameFilmsListDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Reads the league folder's film list afresh.
  void Activate();
  // Reads the film of that list entry and shows it in the viewer (modally).
  void OpenFilm(const QString& fileName);

  QListWidget* FileList() const { return files_; }
  QLabel* FolderLabel() const { return folder_; }
  FilmViewerDialog& Viewer() const { return *viewer_; }
  const LoadedFilm& Film() const { return film_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& s_;
  Desktop& desktop_;
  QListWidget* files_ = nullptr;
  QLabel* folder_ = nullptr;
  FilmViewerDialog* viewer_ = nullptr;
  LoadedFilm film_;
};

// Reads a film and shows it in `viewer`, or tells why it could not be read (the box's title
// repeats its text). The film is kept in `film` for the showing.
void ShowFilmOrTell(const FilmReadResult& read, LoadedFilm& film, FilmViewerDialog& viewer, Desktop& desktop,
                    QWidget* parent);

}  // namespace zo::ui
