#pragma once
// ZOERAFORM, "Yearly Per Game Averages": the pro and college league averages of one season,
// side by side, edited in place in the session's era tables (league/EraWindow.h). A box is
// stored when its editing finishes (leaving it, also by clicking OK); OK asks whether to save
// the era file. The window is kept between showings, so it comes back on the year and texts it
// showed.
#include <array>

#include <QDialog>

#include "league/EraWindow.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class EraAveragesWindow : public QDialog {
  Q_OBJECT
 public:
  EraAveragesWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Fills both frames, the year label and the list selection for the shown year.
  void DisplayYear();
  // "&Ok": stores the box being edited, asks "Save Era Changes?", saves or not, reloads the
  // tables and hides the window.
  void OkCommandClick();
  // The close box and Escape do what OK does.
  void reject() override;

  int DisplayedYear() const { return year_; }
  QLineEdit* Box(int frame, EraBox box) const { return boxes_[static_cast<std::size_t>(frame)][static_cast<std::size_t>(box)]; }
  QLabel* Percentage(int frame, int k) const { return percentages_[static_cast<std::size_t>(frame)][static_cast<std::size_t>(k)]; }
  QListWidget* YearList() const { return years_; }

 private:
  void YearListClick(int row);
  void StoreBox(int frame, EraBox box);

  Session& s_;
  Desktop& desktop_;
  int year_ = kEraListFirstYear;
  bool finishing_ = false;
  QListWidget* years_ = nullptr;
  QLabel* yearLabel_ = nullptr;
  std::array<QGroupBox*, 2> frames_{};
  std::array<std::array<QLineEdit*, kEraBoxCount>, 2> boxes_{};
  std::array<std::array<QLabel*, 3>, 2> percentages_{};
};

// Shows the window modally, made at its first showing and kept under `owner` after.
void ShowEraAverages(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
