#include "ui/game/CourtWidget.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "session/Session.h"
#include "session/GameView.h"
#include "game/court/ChalkboardMorph.h"
#include "game/court/CourtSceneSteps.h"
#include "game/animation/FullCourtShot.h"

namespace zo::ui {

namespace {

QColor ColorOf(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
QRectF RectOf(int left, int top, int width, int height) { return QRectF(left, top, width, height); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

const QColor kFloor(214, 168, 112);
const QColor kPaint(190, 120, 70);
const QColor kLine(250, 246, 236);

// What a redraw depends on that a refresh may have changed.
std::string SeenKey(const Session& s) {
  const Game& g = s.game;
  std::string key = std::string(g.GameState.view()) + "|" + std::to_string(g.OffenseSide) + "|" +
                    std::to_string(g.Play.BallHandlerSlot);
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) key += "," + std::to_string(g.Side(side).OnCourtLineups[static_cast<std::size_t>(p)]);
  return key;
}

}  // namespace

QImage StockPositionPicture(int position) {
  static const char* const kLetters[] = {"?", "PG", "SG", "SF", "PF", "C"};
  static const QColor kJersey[] = {QColor(120, 120, 120), QColor(30, 80, 170),  QColor(20, 130, 90),
                                   QColor(170, 60, 40),   QColor(120, 60, 150), QColor(200, 140, 20)};
  const int p = position >= 0 && position <= 5 ? position : 0;
  QImage image(80, 120, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(235, 235, 228));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Head, neck and a sleeveless jersey over the shoulders.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(160, 160, 160));
  painter.drawEllipse(QRectF(26, 10, 28, 32));
  painter.drawRect(QRectF(35, 38, 10, 10));
  QPainterPath jersey;
  jersey.moveTo(8, 120);
  jersey.lineTo(10, 62);
  jersey.quadTo(12, 50, 26, 46);
  jersey.quadTo(40, 60, 54, 46);
  jersey.quadTo(68, 50, 70, 62);
  jersey.lineTo(72, 120);
  jersey.closeSubpath();
  painter.setBrush(kJersey[p]);
  painter.drawPath(jersey);
  painter.setPen(Qt::white);
  QFont f;
  f.setPixelSize(p == 5 ? 30 : 24);
  f.setBold(true);
  painter.setFont(f);
  painter.drawText(QRectF(8, 64, 64, 44), Qt::AlignCenter, kLetters[p]);
  return image;
}

std::optional<std::uintmax_t> ReadablePictureLength(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const QString file = Q(path);
  const QFileInfo info(file);
  if (!info.isFile()) return std::nullopt;
  // A file with no reader (a metafile, a damaged picture) counts as missing.
  QImageReader reader(file);
  if (!reader.canRead()) return std::nullopt;
  return static_cast<std::uintmax_t>(info.size());
}

CourtWidget::CourtWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("CourtImage");
  setAttribute(Qt::WA_OpaquePaintEvent);
}

std::optional<CourtPlayerHit> CourtWidget::PlayerAt(const QPointF& point) const {
  if (frame_.has_value() || width() <= 0 || height() <= 0) return std::nullopt;
  const int x = static_cast<int>(point.x() * designWidth_ / width());
  const int y = static_cast<int>(point.y() * designHeight_ / height());
  return CourtPlayerAt(shown_, x, y);
}

std::optional<QPointF> CourtWidget::PixelCentre(CourtItem item, int index) const {
  if (shown_.Redraw != CourtRedraw::Drawn || index < 0) return std::nullopt;
  const auto i = static_cast<std::size_t>(index);
  int left = 0, top = 0, w = 0, h = 0;
  bool visible = false;
  const auto take = [&](const auto& r) {
    left = r.Left, top = r.Top, w = r.Width, h = r.Height, visible = r.Visible;
  };
  switch (item) {
    case CourtItem::Olab: if (i < shown_.Olab.size()) take(shown_.Olab[i]); break;
    case CourtItem::Dlab: if (i < shown_.Dlab.size()) take(shown_.Dlab[i]); break;
    case CourtItem::OlabShape: if (i < shown_.OlabShape.size()) take(shown_.OlabShape[i]); break;
    case CourtItem::DlabShape: if (i < shown_.DlabShape.size()) take(shown_.DlabShape[i]); break;
    case CourtItem::OStatLabel: if (i < shown_.OStatLabel.size()) take(shown_.OStatLabel[i]); break;
    case CourtItem::DStatLabel: if (i < shown_.DStatLabel.size()) take(shown_.DStatLabel[i]); break;
    case CourtItem::PlayerImage: if (i < shown_.PlayerImage.size()) take(shown_.PlayerImage[i]); break;
    default: return std::nullopt;
  }
  if (!visible || w <= 0 || h <= 0) return std::nullopt;
  return QPointF((left + w / 2.0) * width() / designWidth_, (top + h / 2.0) * height() / designHeight_);
}

void CourtWidget::SetDesignSize(int widthTwips, int heightTwips) {
  designWidth_ = std::max(1, widthTwips);
  designHeight_ = std::max(1, heightTwips);
  update();
}

CourtPictureSizes CourtWidget::Sizes(const std::string& promptCaption) const {
  CourtPictureSizes z;
  z.CourtPictureWidth = designWidth_;
  z.CourtPictureHeight = designHeight_;
  z.CourtImageWidth = designWidth_;
  z.CourtImageHeight = designHeight_;
  z.BallWidth = 120;
  z.ScreenFontSize = screenFontSize_;
  z.PhotoHeights.fill(540);
  z.PromptCaption = promptCaption;
  z.AcceptsFont = [this](const std::string& name) {
    const auto it = fontKnown_.find(name);
    if (it != fontKnown_.end()) return it->second;
    const bool known = QFontDatabase::families().contains(Q(name), Qt::CaseInsensitive);
    fontKnown_.emplace(name, known);
    return known;
  };
  z.TextWidth = [this](std::string_view text, const std::string& font, double size, bool bold) {
    const int pixels = std::max(1, static_cast<int>(size * 20));
    auto it = metrics_.find({font, pixels, bold});
    if (it == metrics_.end()) {
      QFont f(Q(font));
      f.setPixelSize(pixels);
      f.setBold(bold);
      it = metrics_.emplace(std::make_tuple(font, pixels, bold), QFontMetricsF(f)).first;
    }
    return static_cast<int>(it->second.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())))) + 60;
  };
  // Pictures do not change during a game: each file is judged once.
  z.PictureFileSize = [this](const std::string& path) {
    auto it = pictureLengths_.find(path);
    if (it == pictureLengths_.end()) it = pictureLengths_.emplace(path, ReadablePictureLength(path)).first;
    return it->second;
  };
  return z;
}

void CourtWidget::Redraw(const Session& s, const std::string& promptCaption, Pacer& pacer,
                         const std::function<bool()>& stillOpen) {
  seen_ = SeenKey(s);
  const CourtScene scene = BuildCourtScene(s, Sizes(promptCaption), state_);
  photoMarkers_ = state_.values.CourtIconStyle >= 4;
  if (scene.Redraw == CourtRedraw::Drawn) courtSizeFull_ = CourtSizeShown(s, DefaultCourtServices()) == 1;
  ShowScene(scene, pacer, stillOpen);
}

void CourtWidget::RedrawIfChanged(const Session& s, const std::string& promptCaption, Pacer& pacer,
                                  const std::function<bool()>& stillOpen) {
  if (seen_ == SeenKey(s)) return;
  Redraw(s, promptCaption, pacer, stillOpen);
}

void CourtWidget::ShowScene(const CourtScene& scene, Pacer& pacer, const std::function<bool()>& stillOpen) {
  if (sliding_) {
    pending_ = scene;
    return;
  }
  if (scene.Redraw != CourtRedraw::Drawn) return;  // the court stays as it is
  shown_ = scene;
  if (!scene.MorphFrames.empty()) PlaySlide(scene.MorphFrames, pacer, stillOpen);
  frame_.reset();
  update();
  if (pending_) {
    const CourtScene next = *pending_;
    pending_.reset();
    ShowScene(next, pacer, stillOpen);
  }
}

void CourtWidget::PlaySlide(const std::vector<CourtMorphFrame>& frames, Pacer& pacer,
                            const std::function<bool()>& stillOpen) {
  const int slide = ++slidesStarted_;
  sliding_ = true;
  const auto going = [&] { return slidesEnded_ < slide && (!stillOpen || stillOpen()); };
  PlayCourtSlide(frames, pacer, going, [this](const CourtMorphFrame& frame) {
    frame_ = frame;
    ++framesPainted_;
    // Painted from the event loop: the wait that follows a frame shows it, and a frame that no
    // wait follows is never painted.
    update();
  });
  if (slidesEnded_ < slide) sliding_ = false;
}

void CourtWidget::EndSlide() {
  if (!sliding_) return;
  slidesEnded_ = slidesStarted_;
  sliding_ = false;
  frame_.reset();
  pending_.reset();
  update();
}

void CourtWidget::AnimateHalfCourtPlay(const Session& s, int line) {
  if (sliding_) return;
  const CourtPictureSizes sizes = Sizes({});
  AnimationWork w(s, sizes, state_, animation_, *this);
  zo::AnimateHalfCourtPlay(w, line);
  shown_ = state_.scene;
  update();
}

void CourtWidget::AnimateFullCourt(const Session& s, const std::function<void(AnimationWork&)>& routine) {
  if (sliding_) return;
  const CourtPictureSizes sizes = Sizes({});
  AnimationWork w(s, sizes, state_, animation_, *this);
  try {
    routine(w);
  } catch (const AnimationStopped&) {
  }
  shown_ = state_.scene;
  update();
}

void CourtWidget::PlaceBallWithHandler(const Session& s) {
  if (sliding_) return;
  const CourtPictureSizes sizes = Sizes({});
  AnimationWork w(s, sizes, state_, animation_, *this);
  zo::PlaceBallWithHandler(w);
  shown_ = state_.scene;
  update();
}

void CourtWidget::ShowResultCaption(const std::string& caption, std::int32_t fore, std::int32_t back) {
  for (CourtScene* sc : {&state_.scene, &shown_}) {
    CourtLabel& l = sc->PopupPlayResultLabel;
    l.Caption = caption;
    l.ForeColor = fore;
    l.BackColor = back;
    l.Width = CaptionWidth(caption);
    l.Left = designWidth_ / 2 - l.Width / 2;
    l.Top = designHeight_ / 2 - l.Height / 2;
    l.Visible = true;
    CourtShape& box = sc->PopupPlayResultLabelShape;
    box.BackColor = back;
    box.Left = l.Left;
    box.Top = l.Top;
    box.Width = l.Width;
    box.Height = l.Height;
    box.Visible = true;
  }
  update();
}

void CourtWidget::HideResultCaption() {
  for (CourtScene* sc : {&state_.scene, &shown_}) {
    sc->PopupPlayResultLabel.Caption.clear();
    sc->PopupPlayResultLabel.Visible = false;
    sc->PopupPlayResultLabelShape.Visible = false;
  }
  update();
}

void CourtWidget::ClearResultCaption() {
  state_.scene.PopupPlayResultLabel.Caption.clear();
  shown_.PopupPlayResultLabel.Caption.clear();
  update();
}

void CourtWidget::SetBallColors(std::int32_t back, std::int32_t border, int borderWidth) {
  for (CourtScene* sc : {&state_.scene, &shown_}) {
    sc->ZoBall.BackColor = back;
    sc->ZoBall.BorderColor = border;
    sc->ZoBall.BorderWidth = borderWidth;
  }
  update();
}

// Painted from the event loop: the wait that follows a frame shows it.
void CourtWidget::ShowFrame(const CourtScene& scene) {
  shown_ = scene;
  ++framesPainted_;
  update();
}

bool CourtWidget::Sleep(int ms) {
  const auto open = [this] { return !hooks_.stillOpen || hooks_.stillOpen(); };
  if (!open()) return false;
  if (hooks_.pacer != nullptr) hooks_.pacer->Wait(ms);
  return open();
}

void CourtWidget::PlaySound(int code) {
  if (hooks_.playSound) hooks_.playSound(code);
}

int CourtWidget::CrowdVolume() const { return hooks_.crowdVolume ? hooks_.crowdVolume() : 0; }

void CourtWidget::SetCrowdVolume(int volume) {
  if (hooks_.setCrowdVolume) hooks_.setCrowdVolume(std::clamp(volume, 0, 100));
}

bool CourtWidget::WhistleSounded() const { return hooks_.whistleSounded && hooks_.whistleSounded(); }

void CourtWidget::PlayWhistle(const std::string& path, int volume) {
  if (hooks_.playWhistle) hooks_.playWhistle(path, volume);
}

bool CourtWidget::WaitForShotClick(int position, int side) {
  return !hooks_.waitForShotClick || hooks_.waitForShotClick(position, side);
}

int CourtWidget::CaptionWidth(const std::string& caption) const {
  const CourtLabel& l = state_.scene.PopupPlayResultLabel;
  return Sizes({}).TextWidth(caption, l.FontName, l.FontSize, l.FontBold);
}

void CourtWidget::MoveShooterTowardBasket(const Session& s, Pacer& pacer, const std::function<bool()>& stillOpen) {
  if (sliding_) return;
  const TwoManMovePlan plan = PlanTwoManMove(s, state_);
  if (plan.Frames.empty()) return;
  PlaySlide(plan.Frames, pacer, stillOpen);
  // The markers stay where the move left them.
  const CourtMorphFrame& last = plan.Frames.back();
  for (int p = 1; p < kCourtMarkers; ++p) {
    const auto i = static_cast<std::size_t>(p);
    shown_.Olab[i].Left = last.Olab[i].Left;
    shown_.Olab[i].Top = last.Olab[i].Top;
    shown_.Dlab[i].Left = last.Dlab[i].Left;
    shown_.Dlab[i].Top = last.Dlab[i].Top;
  }
  if (last.Ball) {
    shown_.ZoBall.Left = last.Ball->Left;
    shown_.ZoBall.Top = last.Ball->Top;
  }
  state_.scene = shown_;
  frame_.reset();
  update();
}

const QImage& CourtWidget::Picture(const CourtPhoto& photo) {
  if (photo.Source == CourtPhotoSource::Photo || photo.Source == CourtPhotoSource::Uniform) {
    auto it = pictures_.find(photo.Picture);
    if (it == pictures_.end()) {
      QImageReader reader(Q(photo.Picture));
      it = pictures_.emplace(photo.Picture, reader.read()).first;
    }
    if (!it->second.isNull()) return it->second;
  }
  const int position = photo.Source == CourtPhotoSource::Stock ? photo.StockPosition : 0;
  auto it = stock_.find(position);
  if (it == stock_.end()) it = stock_.emplace(position, StockPositionPicture(position)).first;
  return it->second;
}

void CourtWidget::SetBackground(const QPixmap& picture) {
  if (picture.cacheKey() == background_.cacheKey()) return;
  background_ = picture;
  update();
}

void CourtWidget::PaintCourtLines(QPainter& p) const {
  const double W = designWidth_, H = designHeight_;
  // The court's own picture when there is one; else the floor and its lines.
  if (!background_.isNull()) {
    p.drawPixmap(QRectF(0, 0, W, H), background_, QRectF(background_.rect()));
    return;
  }
  p.fillRect(QRectF(0, 0, W, H), kFloor);
  QPen pen(kLine);
  pen.setWidthF(std::max(W, H) * 0.006);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  if (courtSizeFull_) {
    // The whole floor across, baskets at both ends.
    const double x0 = 6.0 / 106 * W, x1 = 100.0 / 106 * W;
    const double y0 = 0.04 * H, y1 = 0.96 * H;
    p.drawRect(QRectF(x0, y0, x1 - x0, y1 - y0));
    p.drawLine(QPointF(W / 2, y0), QPointF(W / 2, y1));
    p.drawEllipse(QPointF(W / 2, H / 2), 0.06 * W, 0.06 * W);
    for (int end = 0; end < 2; ++end) {
      const double base = end == 0 ? x0 : x1, dir = end == 0 ? 1 : -1;
      const double basket = base + dir * 4.0 / 106 * W;
      const double line = base + dir * 19.0 / 106 * W;
      p.fillRect(QRectF(std::min(base, line), H / 2 - 6.0 / 56 * H, std::abs(line - base), 12.0 / 56 * H), kPaint);
      p.drawRect(QRectF(std::min(base, line), H / 2 - 6.0 / 56 * H, std::abs(line - base), 12.0 / 56 * H));
      p.drawEllipse(QPointF(line, H / 2), 6.0 / 56 * H, 6.0 / 56 * H);
      const double r = 23.75 / 106 * W;
      QRectF arc(basket - r, H / 2 - r, 2 * r, 2 * r);
      p.drawArc(arc, end == 0 ? -68 * 16 : 112 * 16, 136 * 16);
      p.drawEllipse(QPointF(basket, H / 2), 0.012 * W, 0.012 * W);
    }
    return;
  }
  // Half court: the basket at the top, the half-way line at the bottom edge.
  const double bx = W / 2, by = 0.08 * H;
  const double laneHalf = 0.16 * W, ftY = 0.56 * H;
  p.fillRect(QRectF(bx - laneHalf, 0, 2 * laneHalf, ftY), kPaint);
  p.drawRect(QRectF(bx - laneHalf, 0, 2 * laneHalf, ftY));
  p.drawEllipse(QPointF(bx, ftY), 0.12 * W, 0.12 * W);
  const double r = 0.82 * H;
  const double side = 0.05 * W;
  const double dx = bx - side;
  const double meetY = dx < r ? by + std::sqrt(r * r - dx * dx) : by;
  p.drawLine(QPointF(side, 0), QPointF(side, meetY));
  p.drawLine(QPointF(W - side, 0), QPointF(W - side, meetY));
  const double startDeg = dx < r ? std::acos(dx / r) * 180 / 3.14159265 : 0;
  p.drawArc(QRectF(bx - r, by - r, 2 * r, 2 * r), static_cast<int>(-(180 - startDeg) * 16),
            static_cast<int>((180 - 2 * startDeg) * 16));
  p.drawLine(QPointF(bx - 0.06 * W, by - 0.03 * H), QPointF(bx + 0.06 * W, by - 0.03 * H));
  p.drawEllipse(QPointF(bx, by), 0.025 * W, 0.025 * W);
  p.drawLine(QPointF(0, H - pen.widthF() / 2), QPointF(W, H - pen.widthF() / 2));
  p.drawArc(QRectF(bx - 0.12 * W, H - 0.12 * W, 0.24 * W, 0.24 * W), 0, 180 * 16);
}

void CourtWidget::paintEvent(QPaintEvent*) {
  captionsPainted_.clear();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(width() / static_cast<double>(designWidth_), height() / static_cast<double>(designHeight_));
  PaintCourtLines(p);
  if (shown_.Redraw != CourtRedraw::Drawn) return;
  const CourtScene& sc = shown_;
  const bool sliding = frame_.has_value();
  const bool full = courtSizeFull_;

  auto olab = [&](int k) {
    CourtLabel l = sc.Olab[static_cast<std::size_t>(k)];
    if (sliding) {
      l.Left = frame_->Olab[static_cast<std::size_t>(k)].Left;
      l.Top = frame_->Olab[static_cast<std::size_t>(k)].Top;
    }
    return l;
  };
  auto dlab = [&](int k) {
    CourtLabel l = sc.Dlab[static_cast<std::size_t>(k)];
    if (sliding) {
      l.Left = frame_->Dlab[static_cast<std::size_t>(k)].Left;
      l.Top = frame_->Dlab[static_cast<std::size_t>(k)].Top;
    }
    return l;
  };
  const double toX = width() / static_cast<double>(designWidth_), toY = height() / static_cast<double>(designHeight_);
  auto paintLabel = [&p, this, toX, toY](const CourtLabel& l) {
    if (!l.Visible || l.Width <= 0 || l.Height <= 0) return;
    QRectF r = RectOf(l.Left, l.Top, l.Width, l.Height);
    QFont f(fontKnown_.count(l.FontName) == 0 || fontKnown_[l.FontName] ? Q(l.FontName) : QString());
    f.setPixelSize(std::max(1, static_cast<int>(l.FontSize * 20)));
    f.setBold(l.FontBold);
    p.setFont(f);
    const QString caption = Q(l.Caption);
    constexpr int kAlign = Qt::AlignCenter | Qt::TextDontClip;
    // A caption wider than its box spills out of both sides; at the court's edges the box and
    // its caption move in so the words stay whole (the left and top edges win on a caption
    // wider than the court).
    const QRectF whole = caption.isEmpty() ? r : r.united(QFontMetricsF(f).boundingRect(r, kAlign, caption));
    const auto inward = [](double low, double high, double limit) {
      double d = high > limit ? limit - high : 0.0;
      if (low + d < 0) d = -low;
      return d;
    };
    r.translate(inward(whole.left(), whole.right(), designWidth_), inward(whole.top(), whole.bottom(), designHeight_));
    if (l.BackStyle == 1) p.fillRect(r, ColorOf(l.BackColor));
    if (l.BorderStyle == 1) {
      p.setPen(QPen(Qt::black, 15));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
    }
    p.setPen(ColorOf(l.ForeColor));
    QRectF drawn;
    p.drawText(r, kAlign, caption, &drawn);
    if (!caption.isEmpty()) {
      const QRectF box = r.united(drawn);
      captionsPainted_.push_back(
          {l.Caption, QRectF(box.left() * toX, box.top() * toY, box.width() * toX, box.height() * toY)});
    }
  };
  auto paintShape = [&p, sliding, full](CourtShape s, const CourtLabel& on) {
    if (!s.Visible || s.Width <= 0 || s.Height <= 0) return;
    if (sliding && full) {
      s.Left = on.Left + on.Width / 2 - s.Width / 2;
      s.Top = on.Top + on.Height / 2 - s.Height / 2;
    } else if (sliding) {
      s.Left = on.Left - s.BorderWidth / 2;
      s.Top = on.Top - s.BorderWidth / 2;
    }
    // The border is filled as a ring between the outline grown and shrunk by half its width:
    // stroking a curve with a wide pen on a scaled painter costs many times more, once per
    // marker and frame.
    const double half = std::max(1, s.BorderWidth) * 15.0 / 2;
    const QRectF r = RectOf(s.Left, s.Top, s.Width, s.Height);
    QRectF box = r;
    if (s.Shape == 3) {
      const double d = std::min(r.width(), r.height());
      box = QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    }
    const QRectF outer = box.adjusted(-half, -half, half, half);
    const QRectF inner = box.width() > 2 * half && box.height() > 2 * half
                             ? box.adjusted(half, half, -half, -half)
                             : QRectF(box.center(), QSizeF(0, 0));
    const double radius = std::min(box.width(), box.height()) * 0.25;
    const auto outline = [&s, radius](QPainterPath& path, const QRectF& rect, double grow) {
      if (s.Shape == 3) path.addEllipse(rect);
      else if (s.Shape == 4) path.addRoundedRect(rect, std::max(0.0, radius + grow), std::max(0.0, radius + grow));
      else path.addRect(rect);
    };
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    outline(ring, outer, half);
    QPainterPath hole;
    outline(hole, inner, -half);
    ring.addPath(hole);
    p.setPen(Qt::NoPen);
    if (s.FillStyle == 0) p.fillPath(hole, ColorOf(s.BackColor));
    p.fillPath(ring, ColorOf(s.BorderColor));
  };

  for (const CourtItemRef& ref : sc.StackingOrder) {
    const int k = ref.index;
    const auto i = static_cast<std::size_t>(k);
    switch (ref.item) {
      case CourtItem::Olab:
        paintLabel(olab(k));
        break;
      case CourtItem::Dlab:
        paintLabel(dlab(k));
        break;
      case CourtItem::OlabShape:
        paintShape(sc.OlabShape[i], olab(k));
        break;
      case CourtItem::DlabShape:
        paintShape(sc.DlabShape[i], dlab(k));
        break;
      case CourtItem::DefendedTag:
        if (!sliding) paintLabel(sc.DefendedTag[i]);
        break;
      case CourtItem::OStatLabel:
        if (!sliding) paintLabel(sc.OStatLabel[i]);
        break;
      case CourtItem::DStatLabel:
        if (!sliding) paintLabel(sc.DStatLabel[i]);
        break;
      case CourtItem::PlayerImage: {
        CourtPhoto photo = sc.PlayerImage[i];
        if (sliding) {
          if (!photoMarkers_) break;
          const CourtLabel on = k <= 5 ? olab(k) : dlab(k - 5);
          photo.Left = on.Left;
          photo.Top = on.Top;
        }
        if (!photo.Visible || photo.Width <= 0 || photo.Height <= 0) break;
        const QRectF r = RectOf(photo.Left, photo.Top, photo.Width, photo.Height);
        p.drawImage(r, Picture(photo));
        p.setPen(QPen(QColor(40, 40, 40), 15));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        break;
      }
      case CourtItem::ZoBall: {
        CourtBall ball = sc.ZoBall;
        if (sliding) {
          if (!frame_->Ball) break;
          ball.Left = frame_->Ball->Left;
          ball.Top = frame_->Ball->Top;
          ball.Visible = true;
        }
        if (!ball.Visible || ball.Width <= 0) break;
        const QRectF r = RectOf(ball.Left, ball.Top, ball.Width, ball.Width);
        p.setPen(QPen(ColorOf(ball.BorderColor), 12 * std::max(1, ball.BorderWidth)));
        p.setBrush(ColorOf(ball.BackColor));
        p.drawEllipse(r);
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
      }
      case CourtItem::MouseOverPicture:
        break;
    }
  }
  // The result caption lies over everything, on its box.
  const CourtShape& box = sc.PopupPlayResultLabelShape;
  if (box.Visible && box.Width > 0 && box.Height > 0)
    p.fillRect(RectOf(box.Left, box.Top, box.Width, box.Height), ColorOf(box.BackColor));
  paintLabel(sc.PopupPlayResultLabel);
}

}  // namespace zo::ui
