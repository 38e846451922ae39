#include "ui/game/PromptLine.h"

#include <QColor>

#include "ui/game/StyleSheet.h"

namespace zo::ui {

namespace {
QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
}  // namespace

void ShowPromptLine(QLabel* label, const ColoredText& text) {
  SetStyleSheetIfChanged(label, text.colored ? QString("color: %1; background-color: %2;")
                                                   .arg(ColorOf(text.foreColor).name(), ColorOf(text.backColor).name())
                                             : QString());
  const QString caption = QString::fromStdString(text.text);
  if (label->text() != caption) label->setText(caption);
  label->show();
}

}  // namespace zo::ui
