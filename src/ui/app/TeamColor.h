#pragma once
// Team colours as the team records keep them: 24-bit RGB with red in the low byte.
#include <QColor>
#include <QString>
#include <cstdint>

namespace zo::ui {

inline QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// The same colour for a style sheet.
inline QString CssColor(std::int32_t rgb) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(rgb & 0xFF).arg((rgb >> 8) & 0xFF).arg((rgb >> 16) & 0xFF);
}

}  // namespace zo::ui
