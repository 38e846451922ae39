#pragma once
// Team colours as the team records keep them: 24-bit RGB with red in the low byte.
#include <QString>
#include <cstdint>

namespace zo::ui {

// A team colour for a style sheet.
inline QString CssColor(std::int32_t rgb) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(rgb & 0xFF).arg((rgb >> 8) & 0xFF).arg((rgb >> 16) & 0xFF);
}

}  // namespace zo::ui
