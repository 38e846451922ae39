#include "ui/app/PathLabel.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStylePainter>
#include <QToolTip>

namespace zo::ui {

PathLabel::PathLabel(QWidget* parent) : PathLabel(QString(), parent) {}

PathLabel::PathLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

QSize PathLabel::sizeHint() const {
  const QSize whole = QLabel::sizeHint();
  return {std::min(whole.width(), fontMetrics().averageCharWidth() * kRoomCharacters), whole.height()};
}

QSize PathLabel::minimumSizeHint() const {
  const QSize whole = QLabel::minimumSizeHint();
  return {std::min(whole.width(), fontMetrics().averageCharWidth() * 8), whole.height()};
}

QRect PathLabel::TextRect() const {
  const int m = margin();
  return contentsRect().adjusted(m, m, -m, -m);
}

QString PathLabel::ShownText() const { return fontMetrics().elidedText(text(), Qt::ElideMiddle, TextRect().width()); }

void PathLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, TextRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), ShownText(), foregroundRole());
}

bool PathLabel::event(QEvent* event) {
  // The whole path when the label cuts it; a tooltip of its own is left alone.
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    if (ShownText() != text()) QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    else QToolTip::hideText();
    return true;
  }
  return QLabel::event(event);
}

PathComboBox::PathComboBox(QWidget* parent) : QComboBox(parent) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(PathLabel::kRoomCharacters);
}

void PathComboBox::AddPath(const QString& path) {
  addItem(path);
  setItemData(count() - 1, path, Qt::ToolTipRole);
}

void PathComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, text.width() - 2);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace zo::ui
