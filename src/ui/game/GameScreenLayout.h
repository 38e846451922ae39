#pragma once
// The game window laid out for its size and court (core's `CourtLayout`, in twips) and its
// pictures: the court's floor, the home arena and, at a dead ball, the prompted side's coach.
// Controls are built at design rectangles (twips of a 14400 by 10800 window); this puts the
// scoreboard, the court, the play box with its buttons, the play-by-play box, the tab strip, the
// box-score grids and the bench panel where the layout says, and scales each control's children
// with it. Controls it has no place for keep their design rectangles scaled with the window.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <filesystem>
#include <future>
#include <vector>

#include "game/court/CourtLayout.h"
#include "game/court/CourtPictures.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// A control and its design rectangle in its parent's design coordinates (twips).
struct DesignPlace {
  QWidget* widget;
  int left, top, width, height;
};

class GameScreenLayout {
 public:
  // The design size of the window the design rectangles belong to (twips).
  static constexpr int kDesignWidth = 14400;
  static constexpr int kDesignHeight = 10800;

  GameScreenLayout(QWidget* screen, Session& s);

  // `CourtLayout`: lays the window out below its menu bar.
  void Apply(const std::vector<DesignPlace>& placed);
  // `LoadCourtPictures`: the home team's floor for the court size, and its arena. With
  // `OnAWorker`, a stock court is painted on a worker thread and shown by the next
  // `ShowCourtPicture` (a large court takes milliseconds to paint).
  enum class CourtDrawing { Now, OnAWorker };
  void LoadCourtPictures(CourtDrawing drawing = CourtDrawing::Now);
  // The court picture drawn at the court's size, if it is not already.
  void ShowCourtPicture();
  // At each redraw: the court pictures again at the start of a period, and the coach picture at
  // a dead ball.
  void Refresh();

  // The court picture: the court's rectangle in the window (the court display draws over it).
  QLabel* Court() const { return court_; }
  QRect CourtRect() const;
  QLabel* Arena() const { return arena_; }
  QLabel* Coach() const { return coach_; }
  const CourtLayoutResult& Last() const { return last_; }
  // What the court shows: the team's file, or the stock court.
  const std::filesystem::path& CourtFile() const { return courtFile_; }
  StockCourt CourtStock() const { return courtStock_; }

 private:
  double TwipsPerPixel() const;
  QRect Pixels(const TwipRect& r, double top) const;
  void PrepareCourtPicture();
  // A picture file's size and time, so a file read once is read again only when it changed.
  struct FileStamp {
    bool present = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool operator==(const FileStamp&) const = default;
  };
  static FileStamp StampOf(const std::filesystem::path& file);
  void ShowStockCourt(StockCourt stock);
  void PlaceInPlayBox(QWidget* w, const QRect& box);

  QWidget* screen_;
  Session& s_;
  QLabel* court_;
  QLabel* arena_;
  QLabel* coach_;
  CourtLayoutResult last_;
  // The picture the court shows and the size it was drawn at.
  std::filesystem::path courtFile_;
  FileStamp courtStamp_;
  QImage courtImage_;
  StockCourt courtStock_ = StockCourt::None;
  QSize courtDrawnAt_;
  // A stock court being painted on a worker thread, and what it is painted for.
  std::future<QImage> prepared_;
  StockCourt preparedStock_ = StockCourt::None;
  QSize preparedSize_;
  bool courtLoaded_ = false;
  int loadedPeriod_ = -1;
  std::filesystem::path coachFile_;
  bool arenaLoaded_ = false;
  std::filesystem::path arenaFile_;
  FileStamp arenaStamp_;
};

}  // namespace zo::ui
