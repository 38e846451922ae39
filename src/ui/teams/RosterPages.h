#pragma once
// The roster window's own pages and pictures: the "Team" page (recent games, upcoming games,
// team ranks), the "History" page (the seasons grid and its three lists), the photo bar and
// the header pictures. Each paints what `teams/RosterTeamTab.h` and `teams/RosterPictures.h`
// build; positions come from core in twips, 15 to a pixel.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "teams/RosterPictures.h"
#include "teams/RosterTeamTab.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

inline constexpr int kTwipsPerPixel = 15;

// The three grids of the "Team" tab, side by side.
class RosterTeamPage : public QWidget {
  Q_OBJECT
 public:
  explicit RosterTeamPage(QWidget* parent = nullptr);
  void Paint(const RosterTeamTab& tab, std::int32_t fore, std::int32_t back);
  QTableWidget* RecentGrid() const { return recent_; }
  QTableWidget* UpcomingGrid() const { return upcoming_; }
  QTableWidget* RankGrid() const { return ranks_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SizeColumns();
  QTableWidget* recent_ = nullptr;
  QTableWidget* upcoming_ = nullptr;
  QTableWidget* ranks_ = nullptr;
};

// The "History" tab: the grid of seasons and the lists that choose what it shows.
class RosterHistoryPage : public QWidget {
  Q_OBJECT
 public:
  explicit RosterHistoryPage(QWidget* parent = nullptr);
  // The encyclopedia list: the first ten names, the current one (1-based) selected, without a
  // choice being signalled.
  void SetEncyclopedias(const std::vector<std::string>& names, int current);
  HistoryReport Report() const;
  HistoryStats Stats() const;
  void Paint(const TeamHistoryGrid& grid, std::int32_t fore, std::int32_t back);
  QTableWidget* Grid() const { return grid_; }
  QListWidget* ReportList() const { return reports_; }
  QListWidget* StatsList() const { return stats_; }
  QListWidget* EncyclopediaList() const { return encyclopedias_; }

 signals:
  // The view or the statistics type changed.
  void ChoiceChanged();
  // An encyclopedia was chosen: its position in the list, from 0.
  void EncyclopediaChosen(int position);

 private:
  QTableWidget* grid_ = nullptr;
  QListWidget* reports_ = nullptr;
  QListWidget* stats_ = nullptr;
  QListWidget* encyclopedias_ = nullptr;
  bool loading_ = false;
};

// The strip of player photos with their three-line captions.
class RosterPhotoBar : public QWidget {
  Q_OBJECT
 public:
  explicit RosterPhotoBar(QWidget* parent = nullptr);
  // Lays the positions out for a bar `widthPixels` wide and the photos' aspect; returns how
  // many fit.
  int LayOut(int widthPixels, double photoAspectRatio);
  void Paint(const PhotoBar& bar, std::int32_t fore, std::int32_t back);
  QLabel* Image(int k) const { return images_[static_cast<std::size_t>(k - 1)]; }
  QLabel* Caption(int k) const { return captions_[static_cast<std::size_t>(k - 1)]; }

 private:
  std::array<QLabel*, kPhotoBarMax> images_{};
  std::array<QLabel*, kPhotoBarMax> captions_{};
  QCheckBox* generic_ = nullptr;
  int capacity_ = 0;
  int captionHeight_ = 0;
};

// The header's pictures: the logo stands in the header's row before the team name; the others
// are placed over the window by the core's rules, from the labels' places.
class RosterHeaderPictures {
 public:
  // `window` owns the pictures; `room` is the space after the team label they stand in.
  RosterHeaderPictures(QWidget* window, QWidget* room, QWidget* leagueRoom);
  QLabel* Logo() const { return logo_; }
  // Loads the shown pictures (a picture that cannot be decoded is hidden; the logo stays,
  // empty) and sizes the rooms they stand in.
  void Paint(const TeamPictures& pictures, double photoAspectRatio);
  // Places the pictures beside `teamLabel` and left of the leftmost of the three labels.
  void Place(const QWidget* teamLabel, const QWidget* recordLabel, const QWidget* coachLabel,
             const QWidget* arenaLabel, double photoAspectRatio);
  QLabel* Picture(const char* name) const;

 private:
  QWidget* window_;
  QWidget* room_;
  QWidget* leagueRoom_;
  QLabel* logo_ = nullptr;
  QLabel* coach_ = nullptr;
  QLabel* road_ = nullptr;
  QLabel* home_ = nullptr;
  QLabel* arena_ = nullptr;
  QLabel* league_ = nullptr;
};

}  // namespace zo::ui
