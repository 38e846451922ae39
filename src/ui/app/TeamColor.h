#pragma once
// Team colours as the team records keep them: 24-bit RGB with red in the low byte.
#include <QColor>
#include <QString>
#include <cstdint>

namespace zo::ui {

// A team colour for a style sheet.
inline QString CssColor(std::int32_t rgb) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(rgb & 0xFF).arg((rgb >> 8) & 0xFF).arg((rgb >> 16) & 0xFF);
}

// A stored team colour as a QColor, and back (the colour dialog's answer as the records keep it).
inline QColor ToQColor(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
inline std::int32_t FromQColor(const QColor& c) {
  return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

}  // namespace zo::ui
