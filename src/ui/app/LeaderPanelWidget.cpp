/*
 * Shows a leader panel model on screen and turns clicks on it into signals. Setting a model stores
 * it, places the child labels that carry the pictures, and asks for a repaint, which draws the
 * cells, then the two headings, then the frames. The model's positions are in twips and go through
 * one conversion to pixels for painting, hit testing and picture placement, so the three agree.
 * Painting and the tooltip also share the step that fits a caption to its cell, so a tip appears
 * just where the painted text was cut.
 */
#include "ui/app/LeaderPanelWidget.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/game/PlayerPopupCard.h"

namespace zo::ui {

namespace {

// A twip is 1/1440 inch, so at 96 dots to the inch 15 of them make a pixel.
constexpr double kTwipsPerPixel = 15;
// Red is in the lowest byte: 0x0000FF is pure red, not blue.
QColor ColorOf(std::int32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
QRect Rect(double left, double top, double width, double height) {
  // Both edges are rounded and the width is their difference, so neighbouring cells meet without
  // gap or overlap. A cell at 100 twips, 100 wide, runs from pixel 7 to 13, and the next one, at
  // 200, starts at 13; rounding the width by itself would give 7 and overlap it. A tiny cell still
  // gets one pixel.
  return QRect(Px(left), Px(top), std::max(1, Px(left + width) - Px(left)), std::max(1, Px(top + height) - Px(top)));
}

// The panel's cells' type.
QFont CellFont(const QWidget& panel, bool bold) {
  QFont f = panel.font();
  f.setFamily(QStringLiteral("Arial"));
  f.setPointSizeF(8.25);
  f.setBold(bold);
  return f;
}

// `caption` in the largest type, at most `font`'s and no smaller than 6.5 points, in which it
// fits `room`; one that does not fit even then ends in "...".
LeaderPanelWidget::ShownCell FittedCaption(const QString& caption, QFont font, const QRect& rect) {
  // The blanks after a caption are measured as nothing; a caption that fits keeps them (a
  // figure's right margin).
  QString letters = caption;
  while (letters.endsWith(QLatin1Char(' '))) letters.chop(1);
  const int room = rect.width() - 2;
  // From 8.25 points this takes at most seven steps of 0.25 down to 6.5, where the size test ends
  // the loop even if the caption is still too wide.
  for (qreal size = font.pointSizeF(); size > 6.5 && QFontMetricsF(font).horizontalAdvance(letters) > room;) {
    size = std::max(6.5, size - 0.25);
    font.setPointSizeF(size);
  }
  const QFontMetrics fm(font);
  if (fm.horizontalAdvance(letters) <= room) return {caption, font, rect};
  return {fm.elidedText(letters, Qt::ElideRight, room), font, rect};
}

}  // namespace

LeaderPanelWidget::LeaderPanelWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LeaderPanelCells"));
  static const char* const kNames[] = {"ScoringLeaderImage", "ReboundingLeaderImage", "AssistsLeaderImage",
                                       "StealsLeaderImage", "BlocksLeaderImage"};
  for (int k = 0; k < kLeaderPhotos; ++k) {
    auto* photo = new QLabel(this);
    photo->setObjectName(QString::fromLatin1(kNames[k]));
    photo->setScaledContents(true);
    // The pictures lie over the cells; letting the mouse through them means a click or a tip still
    // reaches the panel and finds the cell beneath.
    photo->setAttribute(Qt::WA_TransparentForMouseEvents);
    photo->hide();
    photos_[static_cast<std::size_t>(k)] = photo;
  }
  teamImage_ = new QLabel(this);
  teamImage_->setObjectName(QStringLiteral("TeamImage"));
  teamImage_->setAlignment(Qt::AlignCenter);
  teamImage_->setAttribute(Qt::WA_TransparentForMouseEvents);
  teamImage_->hide();
}

void LeaderPanelWidget::SetModel(LeaderPanelModel model) {
  model_ = std::move(model);
  // Both picture steps read model_, so they must come after the move above.
  ShowPhotos();
  ShowTeamImage();
  update();
}

void LeaderPanelWidget::ShowTeamImage() {
  const PanelPhoto& p = model_.TeamImage;
  // Hidden and cleared before the early returns, or the previous view's picture would stay up when
  // this one has none.
  teamImage_->hide();
  teamImage_->clear();
  if (!p.Shown || p.File.empty()) return;
  QPixmap picture;
  // A picture Qt cannot read (a Windows metafile, a damaged file) leaves the box empty.
  if (!picture.load(QString::fromStdString(p.File.string()))) return;
  const QRect box = Rect(p.Left, p.Top, p.Width, p.Height);
  teamImage_->setGeometry(box);
  // Keeps the picture's proportions, unlike the photos, which stretch to their labels: 200 by 100
  // in a box of 100 by 100 becomes 100 by 50, centred.
  teamImage_->setPixmap(picture.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  teamImage_->show();
  teamImage_->raise();
}

void LeaderPanelWidget::ShowPhotos() {
  for (int k = 0; k < kLeaderPhotos; ++k) {
    QLabel* label = photos_[static_cast<std::size_t>(k)];
    const PanelPhoto& p = model_.Photos[static_cast<std::size_t>(k)];
    label->hide();
    label->clear();
    if (!p.Shown) continue;
    QPixmap picture;
    // A picture Qt cannot read (a Windows metafile, a damaged file) shows the stock picture.
    if (!p.File.empty()) picture.load(QString::fromStdString(p.File.string()));
    // Records which stock picture stands in; 0 means the file itself was read. A position outside
    // 1 to 5 has no stock picture here, and the label then stays hidden.
    label->setProperty("stockPosition", picture.isNull() ? p.StockPosition : 0);
    if (picture.isNull() && p.StockPosition >= 1 && p.StockPosition <= 5)
      picture = StockPlayerPicture(p.StockPosition, QSize(120, 160));
    if (picture.isNull()) continue;
    label->setPixmap(picture);
    label->setToolTip(QString::fromStdString(p.ToolTip));
    label->setGeometry(Rect(p.Left, p.Top, p.Width, p.Height));
    label->show();
    label->raise();
  }
}

LeaderPanelWidget::ShownCell LeaderPanelWidget::Shown(int index) const {
  const PanelCell& c = model_.Cell(index);
  return FittedCaption(QString::fromStdString(c.Caption), CellFont(*this, c.Bold), Rect(c.Left, c.Top, c.Width, c.Height));
}

bool LeaderPanelWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  // A caption cut to its cell shows whole in the cell's tip.
  const auto* help = static_cast<QHelpEvent*>(event);
  const int index = CellAt(help->pos());
  const QString caption = index > 0 ? QString::fromStdString(model_.Cell(index).Caption) : QString();
  // A caption that fits comes back unchanged, trailing blanks included, so any difference means it
  // was shortened. Index 0, no cell under the mouse, must be tested first because Shown needs a
  // real cell.
  if (index > 0 && Shown(index).text != caption) QToolTip::showText(help->globalPos(), caption.trimmed(), this);
  else QToolTip::hideText();
  return true;
}

void LeaderPanelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Later cells paint over earlier ones; CellAt searches from the last cell back so that a click
  // goes to the one seen on top.
  for (int i = 1; i <= model_.CellCount(); ++i) {
    const PanelCell& c = model_.Cell(i);
    const ShownCell shown = Shown(i);
    painter.fillRect(shown.rect, ColorOf(c.BackColor));
    painter.setPen(ColorOf(c.ForeColor));
    painter.setFont(shown.font);
    const Qt::Alignment align = c.Align == 1 ? Qt::AlignRight : c.Align == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(shown.rect, static_cast<int>(align | Qt::AlignVCenter | Qt::TextSingleLine), shown.text);
  }
  for (const auto& [label, points] : {std::pair{&model_.TeamLabel, 14.25}, std::pair{&model_.CoachLabel, 11.25}}) {
    if (!label->Shown) continue;
    QFont heading = CellFont(*this, true);
    heading.setPointSizeF(points);
    const ShownCell shown =
        FittedCaption(QString::fromStdString(label->Caption), heading, Rect(label->Left, label->Top, label->Width, label->Height));
    painter.fillRect(shown.rect, ColorOf(label->BackColor));
    painter.setPen(ColorOf(label->ForeColor));
    painter.setFont(shown.font);
    painter.drawText(shown.rect, static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine), shown.text);
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom lines just outside the rectangle given, so it is
  // shrunk by one to keep the frame inside its own area.
  for (const PanelFrame& f : model_.Frames())
    if (f.Shown) painter.drawRect(Rect(f.Left, f.Top, f.Width, f.Height).adjusted(0, 0, -1, -1));
}

int LeaderPanelWidget::CellAt(QPoint point) const {
  const auto& cells = model_.Cells();
  for (int i = static_cast<int>(cells.size()); i >= 1; --i) {
    const PanelCell& c = cells[static_cast<std::size_t>(i - 1)];
    if (Rect(c.Left, c.Top, c.Width, c.Height).contains(point)) return i;
  }
  return 0;
}

bool LeaderPanelWidget::Paints(const QRect& area) const {
  for (const PanelCell& c : model_.Cells())
    if (Rect(c.Left, c.Top, c.Width, c.Height).intersects(area)) return true;
  for (const PanelFrame& f : model_.Frames())
    if (f.Shown && Rect(f.Left, f.Top, f.Width, f.Height).intersects(area)) return true;
  return false;
}

void LeaderPanelWidget::ClickCell(int index) {
  // CellAt returns 0 for a point beside the cells, which ends up here.
  if (index < 1 || index > model_.CellCount()) {
    emit BackgroundClicked();
    return;
  }
  const PanelCell& c = model_.Cell(index);
  emit CellClicked(static_cast<int>(c.Click), c.Target, QString::fromStdString(c.BoxName));
}

void LeaderPanelWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // What counts is the cell under the mouse at release, not the one where the button went down.
  ClickCell(CellAt(event->position().toPoint()));
}

}  // namespace zo::ui
