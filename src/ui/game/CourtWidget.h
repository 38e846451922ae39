#pragma once
// The court of the game screen: paints the court scene (markers, defence words, name labels,
// photos and the ball) with QPainter. The scene is laid out in twips of the court's design
// size and painted scaled to whatever rectangle the widget is given. A slide of the markers
// plays frame by frame through the screen's pacer; a redraw asked for meanwhile is shown after
// it. The players are drawn, not controls: `PlayerAt` tells the screen which one the pointer is
// over, for his pop-up card and his player card.
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/court/CourtHit.h"
#include "game/court/CourtScene.h"
#include "game/animation/PlayAnimation.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class Pacer;
}

namespace zo::ui {

// The stock picture of a primary position (0 none, 1..5), 1.5 times as high as wide: a jersey
// and the position's letters, drawn for the game.
QImage StockPositionPicture(int position);
// The length of a picture file that exists and that QImageReader can read; empty otherwise.
std::optional<std::uintmax_t> ReadablePictureLength(const std::string& path);

class CourtWidget : public QWidget, public AnimationCanvas {
  Q_OBJECT
 public:
  explicit CourtWidget(QWidget* parent = nullptr);

  // What the play animation reaches of the screen: its pacer, whether it is still open, the
  // action player and the stadium crowd's volume.
  struct AnimationHooks {
    Pacer* pacer = nullptr;
    std::function<bool()> stillOpen;
    std::function<void(int code)> playSound;
    std::function<int()> crowdVolume;
    std::function<void(int volume)> setCrowdVolume;
    std::function<bool()> whistleSounded;
    std::function<void(const std::string& path, int volume)> playWhistle;
    std::function<bool(int position, int side)> waitForShotClick;
  };
  void SetAnimationHooks(AnimationHooks hooks) { hooks_ = std::move(hooks); }
  // What the animation keeps from line to line of a play.
  PlayAnimationState& Animation() { return animation_; }
  // One narration line of the shown play on the half court.
  void AnimateHalfCourtPlay(const Session& s, int line);
  // A routine of the full-court animation on the court as it stands.
  void AnimateFullCourt(const Session& s, const std::function<void(AnimationWork&)>& routine);
  // The ball carried in steps to its handler's marker.
  void PlaceBallWithHandler(const Session& s);
  // The result caption centred on the court in its colours; hidden and emptied; emptied.
  void ShowResultCaption(const std::string& caption, std::int32_t fore, std::int32_t back);
  void HideResultCaption();
  void ClearResultCaption();
  bool ResultCaptionVisible() const { return state_.scene.PopupPlayResultLabel.Visible; }
  // The ball's fill and border.
  void SetBallColors(std::int32_t back, std::int32_t border, int borderWidth);
  bool FullCourtShown() const { return courtSizeFull_; }

  // ---- AnimationCanvas ----
  void ShowFrame(const CourtScene& scene) override;
  bool Sleep(int ms) override;
  void PlaySound(int code) override;
  int CrowdVolume() const override;
  void SetCrowdVolume(int volume) override;
  int CaptionWidth(const std::string& caption) const override;
  bool WhistleSounded() const override;
  void PlayWhistle(const std::string& path, int volume) override;
  bool WaitForShotClick(int position, int side) override;

  // The court's size in twips the scene is laid out in (the screen's design rectangle).
  void SetDesignSize(int widthTwips, int heightTwips);
  // The screen's font size the layout worked out for the window's width: the markers' fonts
  // and sizes follow it, as the rest of the screen's text does.
  void SetScreenFontSize(int size) { screenFontSize_ = size > 0 ? size : screenFontSize_; }
  // The court picture painted under the scene (the stock floor's lines when none).
  void SetBackground(const QPixmap& picture);
  // What the scene builder is told: the design size, the fonts and the pictures.
  CourtPictureSizes Sizes(const std::string& promptCaption) const;

  // Redraws the court for the session's game state; a slide plays first. `stillOpen` is asked
  // before every frame (a closed screen ends the slide).
  void Redraw(const Session& s, const std::string& promptCaption, Pacer& pacer, const std::function<bool()>& stillOpen);
  // Redraws only when the state, the possession or the five on the court changed since the
  // last redraw (the screen's refreshes come far more often than the court changes).
  void RedrawIfChanged(const Session& s, const std::string& promptCaption, Pacer& pacer,
                       const std::function<bool()>& stillOpen);
  // The two-man option's move toward the basket, after a play.
  void MoveShooterTowardBasket(const Session& s, Pacer& pacer, const std::function<bool()>& stillOpen);
  // Shows a scene as built (its slide first).
  void ShowScene(const CourtScene& scene, Pacer& pacer, const std::function<bool()>& stillOpen);

  const CourtScene& Scene() const { return shown_; }
  // The player drawn under a point of the widget (pixels); nothing while the markers slide.
  std::optional<CourtPlayerHit> PlayerAt(const QPointF& point) const;
  // The centre, in pixels, of where an item of the shown scene is drawn (for tests and the
  // pointer's place); empty when it is not drawn.
  std::optional<QPointF> PixelCentre(CourtItem item, int index) const;
  CourtDisplayState& DisplayState() { return state_; }
  bool Sliding() const { return sliding_; }
  // A play is about to be shown: a slide still under way (the play was started from one of
  // its waits) ends where it is, with any redraw asked for during it, so the play's own
  // animation and its click-to-shoot wait are drawn.
  void EndSlide();
  int FramesPainted() const { return framesPainted_; }
  // The labels of the last paint with their words, each where its box and caption were drawn
  // together, in pixels.
  struct PaintedCaption {
    std::string caption;
    QRectF rect;
  };
  const std::vector<PaintedCaption>& CaptionsPainted() const { return captionsPainted_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void PlaySlide(const std::vector<CourtMorphFrame>& frames, Pacer& pacer, const std::function<bool()>& stillOpen);
  void PaintCourtLines(QPainter& p) const;
  const QImage& Picture(const CourtPhoto& photo);

  int designWidth_ = 4440, designHeight_ = 3950;
  int screenFontSize_ = 10;  // until the layout has run: the design window's (17760 twips wide)
  QPixmap background_;
  CourtDisplayState state_;
  CourtScene shown_;
  std::optional<CourtMorphFrame> frame_;  // the slide's frame being shown
  bool photoMarkers_ = false;
  bool courtSizeFull_ = false;  // the full court is drawn
  bool sliding_ = false;
  // Slides begun and those ended early by `EndSlide` (a slide with a number up to the second
  // stops at its next frame).
  int slidesStarted_ = 0;
  int slidesEnded_ = 0;
  std::optional<CourtScene> pending_;  // asked for during a slide
  int framesPainted_ = 0;
  std::vector<PaintedCaption> captionsPainted_;
  std::map<std::string, QImage> pictures_;
  std::map<int, QImage> stock_;
  mutable std::map<std::string, bool> fontKnown_;
  mutable std::map<std::string, std::optional<std::uintmax_t>> pictureLengths_;
  mutable std::map<std::tuple<std::string, int, bool>, QFontMetricsF> metrics_;
  std::string seen_;  // what the last redraw was drawn for
  AnimationHooks hooks_;
  PlayAnimationState animation_;
};

}  // namespace zo::ui
