#include "ui/game/PlayerPopupCard.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/game/GameScoreboard.h"

namespace zo::ui {

namespace {

constexpr int kTwipsPerPixel = 15;

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Css(std::int32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name();
}

QRect Px(const PopupRect& r) {
  return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, std::max(1, r.width / kTwipsPerPixel),
          std::max(1, r.height / kTwipsPerPixel)};
}

QLabel* MakeLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->hide();
  return label;
}

void SetPoints(QLabel* label, double points, bool bold = false, bool courier = false) {
  QFont f = label->font();
  if (courier) {
    f.setFamily(InstalledFontFamily("Courier New", QFontDatabase::systemFont(QFontDatabase::FixedFont)));
    f.setStyleHint(QFont::Monospace);
  }
  f.setPointSizeF(std::max(1.0, points));
  f.setBold(bold);
  label->setFont(f);
}

QFont CardFont(double points, bool bold = false, bool courier = false) {
  QFont f = courier ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
  if (courier) {
    f.setFamily(InstalledFontFamily("Courier New", f));
    f.setStyleHint(QFont::Monospace);
  }
  f.setPointSizeF(std::max(1.0, points));
  f.setBold(bold);
  return f;
}

int TextWidth(const QFont& font, const std::string& text) { return QFontMetrics(font).horizontalAdvance(Q(text)); }

}  // namespace

int FittingCardFont(const PlayerCardText& card, const PlayerCardLayout& L, int popupWidthTwips, int wanted) {
  const int rowWidth = L.statsHeading.width / kTwipsPerPixel;
  const int boxWidth = L.ratings.width / kTwipsPerPixel - 6;
  // The bio and school are centred on the right-hand column and must stay inside the card.
  const int columnCentre = (L.season.left + L.season.width / 2) / kTwipsPerPixel;
  const int aroundColumn = 2 * (popupWidthTwips / kTwipsPerPixel - columnCentre) - 4;
  const int headerWidth = (L.closeMark.left - L.header.left) / kTwipsPerPixel - 4;
  for (int points = std::max(4, wanted); points > 4; --points) {
    const QFont mono = CardFont(0.7 * points, false, true), small = CardFont(0.7 * points), header = CardFont(points, true);
    bool fits = TextWidth(header, card.header) <= headerWidth;
    for (const std::string* row : {&card.statsHeading, &card.pctHeading, &card.statRows[0], &card.statRows[1],
                                   &card.statRows[2], &card.pctRows[0], &card.pctRows[1]})
      fits = fits && TextWidth(mono, *row) <= rowWidth;
    fits = fits && TextWidth(small, card.ratings1) <= boxWidth && TextWidth(small, card.ratings2) <= boxWidth;
    fits = fits && TextWidth(small, card.bio) <= aroundColumn && TextWidth(small, card.school) <= aroundColumn;
    fits = fits && TextWidth(small, card.season) <= aroundColumn;
    if (fits) return points;
  }
  return 4;
}

QPixmap StockPlayerPicture(int position, const QSize& size) {
  QPixmap picture(size.expandedTo(QSize(1, 1)));
  picture.fill(QColor(200, 200, 200));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 120, 120));
  const double w = picture.width(), h = picture.height();
  p.drawEllipse(QRectF(w * 0.3, h * 0.12, w * 0.4, w * 0.4));
  p.drawRoundedRect(QRectF(w * 0.15, h * 0.12 + w * 0.45, w * 0.7, h), w * 0.2, w * 0.2);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPixelSize(std::max(6, static_cast<int>(h * 0.18)));
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(0, h * 0.6, w, h * 0.3), Qt::AlignCenter, QString::number(position));
  return picture;
}

PlayerPopupCard::PlayerPopupCard(QWidget* parent) : QFrame(parent) {
  setObjectName("MouseOverPicture");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  setStyleSheet("QFrame#MouseOverPicture { background-color: white; border: 1px solid black; }");
  disc_ = MakeLabel(this, "OverallRatingShape0");
  header_ = MakeLabel(this, "CardPlayerLabel0");
  header_->setAlignment(Qt::AlignCenter);
  photo_ = MakeLabel(this, "CardImage0");
  photo_->setScaledContents(true);
  footer_ = MakeLabel(this, "CardTeamLabel0");
  footer_->setAlignment(Qt::AlignCenter);
  for (int k = 0; k < static_cast<int>(stats_.size()); ++k) stats_[static_cast<std::size_t>(k)] = MakeLabel(this, QString("CardStatLabel%1").arg(k));
  logo_ = MakeLabel(this, "MouseOverTeamImage0");
  logo_->setScaledContents(true);
  closeMark_ = MakeLabel(this, "MouseOverLabelX");
  closeMark_->setText("X");
  closeMark_->setAlignment(Qt::AlignCenter);
  closeMark_->installEventFilter(this);
  hide();
}

bool PlayerPopupCard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == closeMark_ && event->type() == QEvent::MouseButtonPress) {
    emit closeClicked();
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

void PlayerPopupCard::ShowCard(const PlayerCardText& card, const PlayerCardLayout& L, const QPixmap& logo) {
  const double font = L.headerFont;
  // The reset: every text line hidden and emptied.
  for (QLabel* label : stats_) {
    label->hide();
    label->clear();
    SetPoints(label, 0.7 * font);
  }
  closeMark_->setGeometry(Px(L.closeMark));
  SetPoints(closeMark_, 0.7 * font, true);
  closeMark_->show();
  closeMark_->raise();
  if (!card.filled) return;

  const QString team = QString("color: %1; background-color: %2;").arg(Css(card.headerFore), Css(card.headerBack));
  const QString frame = QString(" border: 2px solid %1;").arg(Css(card.accent));
  header_->setGeometry(Px(L.header));
  header_->setStyleSheet(team + frame);
  SetPoints(header_, font, true);
  header_->setText(Q(card.header));
  // The "X" stands at the header's right end: the name and number keep clear of it on both
  // sides (so they stay centred), a long name in smaller type rather than under the mark.
  const int mark = header_->geometry().right() - closeMark_->geometry().left() + 2;
  header_->setContentsMargins(std::max(0, mark), 0, std::max(0, mark), 0);
  for (double points = font; points > 4 && header_->fontMetrics().horizontalAdvance(header_->text()) >
                                               header_->contentsRect().width() - 6;) {
    points -= 0.5;
    SetPoints(header_, points, true);
  }
  header_->show();

  const QRect photoRect = Px(L.photo);
  photo_->setGeometry(photoRect);
  QPixmap picture;
  if (!card.photoFile.empty()) {
    const QImage image = ReadPictureFile(card.photoFile);
    if (!image.isNull()) picture = QPixmap::fromImage(image);
  }
  if (picture.isNull() && card.stockPosition >= 1) picture = StockPlayerPicture(card.stockPosition, photoRect.size());
  photo_->setStyleSheet(QString("border: 1px solid %1;").arg(Css(card.headerBack)));
  photo_->setPixmap(picture);
  photo_->setVisible(!picture.isNull());

  footer_->setGeometry(Px(L.footer));
  footer_->setStyleSheet(team + frame);
  SetPoints(footer_, 0.7 * font);
  footer_->setText(Q(card.nickname));
  footer_->show();

  const auto text = [this](int k, const std::string& caption, const PopupRect& r, const QString& style,
                           Qt::Alignment align = Qt::AlignCenter) {
    QLabel* label = stats_[static_cast<std::size_t>(k)];
    label->setGeometry(Px(r));
    label->setStyleSheet(style);
    label->setAlignment(align);
    label->setText(Q(caption));
  };
  text(0, card.season, L.season, team + " border: 1px solid black;");
  if (const int need = stats_[0]->fontMetrics().horizontalAdvance(stats_[0]->text()) + 6; need > stats_[0]->width()) {
    const QRect r = stats_[0]->geometry();
    stats_[0]->setGeometry(r.center().x() - need / 2, r.top(), need, r.height());
  }
  text(1, card.bio, L.bio, "background: transparent;");
  text(3, card.school, L.school, "background: transparent;");
  text(4, card.overall, L.overall, QString("background: transparent; color: %1;").arg(Css(card.headerBack)));
  SetPoints(stats_[4], 0.9 * font, true);
  disc_->setGeometry(Px(L.disc));
  const int discPx = std::max(1, Px(L.disc).width());
  disc_->setStyleSheet(QString("background-color: %1; border: 2px solid %2; border-radius: %3px;")
                           .arg(Css(card.headerFore), Css(card.headerBack))
                           .arg(discPx / 2));
  disc_->show();
  disc_->lower();
  text(5, card.ratings1 + "\n" + card.ratings2, L.ratings, "background-color: white; border: 1px solid black;");
  text(11, card.statsHeading, L.statsHeading, team, Qt::AlignLeft | Qt::AlignVCenter);
  text(15, card.pctHeading, L.pctHeading, team, Qt::AlignLeft | Qt::AlignVCenter);
  for (int k = 0; k < 3; ++k)
    text(12 + k, card.statRows[k], L.statRows[k], "background: transparent;", Qt::AlignLeft | Qt::AlignVCenter);
  for (int k = 0; k < 2; ++k)
    text(16 + k, card.pctRows[k], L.pctRows[k], "background: transparent;", Qt::AlignLeft | Qt::AlignVCenter);
  for (int k : {11, 12, 13, 14, 15, 16, 17}) SetPoints(stats_[static_cast<std::size_t>(k)], 0.7 * font, false, true);
  // A text of fewer than two characters is not shown.
  for (int k = 0; k <= 19; ++k) {
    QLabel* label = stats_[static_cast<std::size_t>(k)];
    label->setVisible(label->text().size() >= 2);
    label->raise();
  }
  if (!card.career.empty()) {
    text(21, card.career, L.career, "background: transparent;");
    stats_[21]->show();
  }
  logo_->setGeometry(Px(L.logo));
  logo_->setPixmap(logo);
  logo_->setVisible(!logo.isNull());
  logo_->raise();
  closeMark_->raise();
}

}  // namespace zo::ui
