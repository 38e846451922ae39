#include "ui/game/GameScoreboard.h"
#include "ui/game/StyleSheet.h"

#include <QEvent>
#include <QFileInfo>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace zo::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Css(std::int32_t rgb) {
  return QString("rgb(%1, %2, %3)").arg(rgb & 0xFF).arg((rgb >> 8) & 0xFF).arg((rgb >> 16) & 0xFF);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, Qt::Alignment align = Qt::AlignCenter) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(align);
  return label;
}

void SetFont(QLabel* label, const QString& family, double pixels, bool bold) {
  QFont f = label->font();
  if (!family.isEmpty()) f.setFamily(family);
  f.setPixelSize(std::max(6, static_cast<int>(std::lround(pixels))));
  f.setBold(bold);
  label->setFont(f);
}

// A team's name in the largest type up to `pixels` with which it fits its box: a long city
// ("West Palm Beach Isle") is set smaller rather than cut at the box's edges.
void FitName(QLabel* label, double pixels) {
  QFont f = label->font();
  // Inside the box's border, a pixel clear of it each side.
  const int room = label->contentsRect().width() - 2 * label->margin() - 6;
  for (int size = std::max(6, static_cast<int>(std::lround(pixels)));; --size) {
    f.setPixelSize(size);
    if (size <= 6 || QFontMetrics(f).horizontalAdvance(label->text()) <= room) break;
  }
  if (f != label->font()) label->setFont(f);
}

}  // namespace

QString InstalledFontFamily(const std::string& name, const QFont& fallback) {
  const QString family = Q(name);
  // The screen asks at every refresh; the list of families is long and built anew each time it
  // is asked for, so each name's answer is kept.
  static QHash<QString, bool> installed;
  auto known = installed.constFind(family);
  if (known == installed.constEnd())
    known = installed.insert(family, !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive));
  if (*known) return family;
  if (family.compare("Terminal", Qt::CaseInsensitive) == 0) return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  return fallback.family();
}

QImage ReadPictureFile(const std::string& path) {
  if (path.empty()) return {};
  const QString file = Q(path);
  const QFileInfo info(file);
  if (!info.isFile() || info.size() <= 10) return {};
  QImageReader reader(file);
  return reader.read();
}

GameScoreboard::GameScoreboard(QWidget* parent) : QFrame(parent) {
  setObjectName("ScoreBoardPicture");
  setAutoFillBackground(true);
  setStyleSheet("QFrame#ScoreBoardPicture { background-color: black; }");
  for (int side = 1; side <= 2; ++side) {
    const auto i = static_cast<std::size_t>(side);
    logos_[i] = MakeLabel(this, QString("TeamImage%1").arg(side));
    logos_[i]->setScaledContents(true);
    logos_[i]->hide();
    names_[i] = MakeLabel(this, QString("ScoreLabel%1").arg(side));
    names_[i]->setText(side == 1 ? "Visitor" : "Home");
    names_[i]->installEventFilter(this);
    points_[i] = MakeLabel(this, QString("POINTSLabel%1").arg(side));
    fouls_[i] = MakeLabel(this, QString("PfToLabel%1").arg(side));
    fouls_[i]->setStyleSheet("color: white;");
    bonus_[i] = MakeLabel(this, QString("BonusLabel%1").arg(side));
    bonus_[i]->setStyleSheet("color: black; background-color: yellow;");
    bonus_[i]->hide();
    balls_[i] = MakeLabel(this, QString("BasketballShape%1").arg(side));
    balls_[i]->setText(QString::fromUtf8("\u25CF"));
    balls_[i]->setStyleSheet("color: rgb(255, 128, 0);");
    balls_[i]->hide();
    arrows_[i] = MakeLabel(this, QString("PossesionArrowLabel%1").arg(side));
    arrows_[i]->setText(side == 1 ? "<" : ">");
    arrows_[i]->setStyleSheet("color: rgb(255, 128, 0);");
    arrows_[i]->hide();
  }
  period_ = MakeLabel(this, "QUARTERLabel");
  period_->setStyleSheet("color: yellow;");
  clock_ = MakeLabel(this, "TIMELabel");
  clock_->setStyleSheet("color: white;");
  shotClock_ = MakeLabel(this, "ShotclockLabel");
  shotClock_->setStyleSheet("color: rgb(255, 64, 64);");
  zoom_ = MakeLabel(this, "ZOOMLabel");
  zoom_->setText("Zooming, please wait..");
  zoom_->setStyleSheet("color: black; background-color: yellow;");
  zoom_->hide();
  Arrange();
}

bool GameScoreboard::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease)
    for (int side = 1; side <= 2; ++side)
      if (watched == names_[static_cast<std::size_t>(side)]) emit teamClicked(side);
  return QFrame::eventFilter(watched, e);
}

void GameScoreboard::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Arrange();
}

// The controls' places from the strip's size: the names and points along the top, the
// timeouts and fouls with the bonus mark along the bottom, the clocks in the centre.
void GameScoreboard::Arrange() {
  const double w = width(), h = height();
  // The fonts follow the height, but no further than the width leaves room for: the half court's
  // scoreboard is far less wide for its height.
  const double fh = std::min(h, w / 20);
  // The logos and the balls keep to a share of the width too, so the points stay clear of the
  // clock on the half court's narrow board.
  const int logo = std::max(1, static_cast<int>(std::min(h - 4, 0.08 * w)));
  const double nameWidth = 0.2 * w, pointsWidth = 0.08 * w, top = 0.58 * h;
  double visitorPointsRight = 0;
  for (int side = 1; side <= 2; ++side) {
    const auto i = static_cast<std::size_t>(side);
    const bool visitor = side == 1;
    const double logoLeft = visitor ? 2 : w - logo - 2;
    logos_[i]->setGeometry(static_cast<int>(logoLeft), 2, logo, logo);
    const double nameLeft = visitor ? logo + 8 : w - logo - 8 - nameWidth;
    // Room for the ball left of each side's points.
    const double ball = std::min(0.4 * h, 0.05 * w);
    const double pointsLeft = visitor ? nameLeft + nameWidth + ball + 6 : nameLeft - 4 - pointsWidth;
    if (visitor) visitorPointsRight = pointsLeft + pointsWidth;
    names_[i]->setGeometry(static_cast<int>(nameLeft), 1, static_cast<int>(nameWidth), static_cast<int>(top) - 2);
    points_[i]->setGeometry(static_cast<int>(pointsLeft), 1, static_cast<int>(pointsWidth), static_cast<int>(top) - 2);
    fouls_[i]->setGeometry(static_cast<int>(nameLeft), static_cast<int>(top), static_cast<int>(nameWidth),
                           static_cast<int>(h - top));
    bonus_[i]->setGeometry(static_cast<int>(pointsLeft - 0.02 * w), static_cast<int>(top),
                           static_cast<int>(pointsWidth + 0.04 * w), static_cast<int>(h - top) - 1);
    balls_[i]->setGeometry(static_cast<int>(pointsLeft - ball - 2), static_cast<int>(0.1 * h),
                           static_cast<int>(ball), static_cast<int>(ball));
    namePixels_ = 0.38 * fh;
    SetFont(names_[i], names_[i]->font().family(), namePixels_, true);
    FitName(names_[i], namePixels_);
    SetFont(points_[i], points_[i]->font().family(), 0.46 * fh, true);
    SetFont(fouls_[i], fouls_[i]->font().family(), 0.28 * fh, false);
    SetFont(bonus_[i], bonus_[i]->font().family(), 0.26 * fh, true);
    SetFont(balls_[i], QString(), 0.36 * fh, false);
    SetFont(arrows_[i], QString(), 0.4 * fh, true);
  }
  const double centre = w / 2;
  const double clockWidth = 0.12 * w;
  clock_->setGeometry(static_cast<int>(centre - clockWidth / 2), 0, static_cast<int>(clockWidth), static_cast<int>(0.62 * h));

  shotClock_->setGeometry(static_cast<int>(centre - 0.04 * w), static_cast<int>(0.6 * h), static_cast<int>(0.08 * w),
                          static_cast<int>(0.4 * h));
  arrows_[1]->setGeometry(static_cast<int>(centre - 0.07 * w), static_cast<int>(0.58 * h), static_cast<int>(0.03 * w),
                          static_cast<int>(0.42 * h));
  arrows_[2]->setGeometry(static_cast<int>(centre + 0.04 * w), static_cast<int>(0.58 * h), static_cast<int>(0.03 * w),
                          static_cast<int>(0.42 * h));
  zoom_->setGeometry(static_cast<int>(centre + clockWidth / 2 + 4), 2, static_cast<int>(0.16 * w), static_cast<int>(0.5 * h));
  SetFont(clock_, clock_->font().family(), 0.5 * fh, true);
  SetFont(period_, period_->font().family(), 0.34 * fh, true);
  // The period between the visitor's points and the clock. On the half court's narrow board its
  // designed place lies under the points box: it moves right of the box, over the clock's empty
  // margin if need be, and stays in front.
  const double periodLeft = std::max(centre - clockWidth / 2 - 0.06 * w, visitorPointsRight + 2);
  const double periodText = QFontMetrics(period_->font()).horizontalAdvance(QStringLiteral("OT")) + 4;
  const double periodWidth = std::max(periodText, centre - clockWidth / 2 - periodLeft);
  period_->setGeometry(static_cast<int>(periodLeft), 0, static_cast<int>(periodWidth), static_cast<int>(0.62 * h));
  period_->raise();
  SetFont(shotClock_, shotClock_->font().family(), 0.3 * fh, true);
  SetFont(zoom_, QString(), 0.26 * fh, false);
}

void GameScoreboard::Show(const ScoreboardModel& m) {
  if (m.zoomNotice) zoom_->show();
  if (!m.drawn) return;
  zoom_->hide();
  for (int side = 1; side <= 2; ++side) {
    const auto i = static_cast<std::size_t>(side);
    const ScoreboardSide& s = m.sides[i];
    const QFileInfo logoInfo(Q(s.logoFile));
    const LogoSource source{s.logoFile, s.logoFile.empty() || !logoInfo.isFile() ? -1 : logoInfo.size(),
                            logoInfo.lastModified().toMSecsSinceEpoch()};
    if (logoSources_[i] != source) {
      logoSources_[i] = source;
      const QImage logo = ReadPictureFile(s.logoFile);
      logos_[i]->setVisible(!logo.isNull());
      if (!logo.isNull()) logos_[i]->setPixmap(QPixmap::fromImage(logo));
    }
    names_[i]->setText(Q(s.name));
    points_[i]->setText(Q(s.points));
    const QString colours = QString("color: %1; background-color: %2;").arg(Css(s.fore), Css(s.back));
    SetStyleSheetIfChanged(names_[i], colours + QString(" border: 2px solid %1;").arg(Css(s.accent)));
    SetStyleSheetIfChanged(points_[i], colours);
    const QString family = InstalledFontFamily(s.fontName, font());
    for (QLabel* label : {names_[i], points_[i], fouls_[i], bonus_[i]}) {
      QFont f = label->font();
      f.setFamily(family);
      label->setFont(f);
    }
    FitName(names_[i], namePixels_);
    fouls_[i]->setText(Q(s.foulsText));
    fouls_[i]->setToolTip(Q(s.foulsTip));
    bonus_[i]->setText(Q(s.bonus));
    bonus_[i]->setVisible(!s.bonus.empty());
    balls_[i]->setVisible(s.hasBall);
    arrows_[i]->setVisible(s.possessionArrow);
  }
  period_->setText(Q(m.period));
  clock_->setText(Q(m.clock));
  SetStyleSheetIfChanged(clock_, m.clockRed ? "color: rgb(255, 0, 0);" : "color: white;");
  shotClock_->setText(Q(m.shotClock));
  shotClock_->setVisible(m.shotClockShown);
  if (!m.clockFontName.empty()) {
    const QString family = InstalledFontFamily(m.clockFontName, font());
    for (QLabel* label : {clock_, shotClock_}) {
      QFont f = label->font();
      f.setFamily(family);
      label->setFont(f);
    }
  }
}

void GameScoreboard::SetClockText(const QString& text) { clock_->setText(text); }

}  // namespace zo::ui
