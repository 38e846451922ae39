#pragma once
// The game screen's scoreboard strip: each team's logo, name, points, timeouts and fouls and
// bonus mark, the ball beside the side that has it, and in the centre the period, the game
// clock, the shot clock and the possession arrows. It draws a `ScoreboardModel` and decides
// nothing; its sizes follow its height, so it scales with the window.
#include <QFrame>
#include <array>
#include <optional>
#include <string>

#include "game/GameDisplay.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class GameScoreboard : public QFrame {
  Q_OBJECT
 public:
  explicit GameScoreboard(QWidget* parent = nullptr);

  // Draws the model; a model that is not drawn leaves everything as it was (a simulate-to
  // run shows only its notice).
  void Show(const ScoreboardModel& model);
  // The game clock as the narration counts it down during a play.
  void SetClockText(const QString& text);

  QLabel* NameLabel(int side) const { return names_[static_cast<std::size_t>(side)]; }
  QLabel* PointsLabel(int side) const { return points_[static_cast<std::size_t>(side)]; }
  QLabel* FoulsLabel(int side) const { return fouls_[static_cast<std::size_t>(side)]; }
  QLabel* BonusLabel(int side) const { return bonus_[static_cast<std::size_t>(side)]; }
  QLabel* LogoImage(int side) const { return logos_[static_cast<std::size_t>(side)]; }
  QLabel* ClockLabel() const { return clock_; }
  QLabel* ShotClockLabel() const { return shotClock_; }
  QLabel* PeriodLabel() const { return period_; }
  QLabel* ZoomNotice() const { return zoom_; }

 signals:
  // A team name was clicked: the screen opens that side's roster.
  void teamClicked(int side);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Arrange();
  std::array<QLabel*, 3> logos_{}, names_{}, points_{}, fouls_{}, bonus_{}, balls_{}, arrows_{};
  QLabel* period_ = nullptr;
  QLabel* clock_ = nullptr;
  QLabel* shotClock_ = nullptr;
  QLabel* zoom_ = nullptr;
  double namePixels_ = 12;  // the names' type before a long one is set smaller
  // The logo file each side's picture was read from, with its size and time: a refresh reads
  // the file again only when one of them changed.
  struct LogoSource {
    std::string path;
    qint64 size = -1;
    qint64 modified = 0;
    bool operator==(const LogoSource&) const = default;
  };
  std::array<std::optional<LogoSource>, 3> logoSources_{};
};

// A font family that is installed: `name` when the system has it, else the fallback's
// ("Terminal" falls back to the fixed-width font).
QString InstalledFontFamily(const std::string& name, const QFont& fallback);
// The picture of a logo or photo file, null when the file is missing, too short to be a
// picture or one the image reader cannot read.
QImage ReadPictureFile(const std::string& path);

}  // namespace zo::ui
