#pragma once
// The stock courts the game window falls back to when the home team has no floor picture of its
// own: a wooden floor with its lines, painted at the size asked for, half court (basket at the
// top) or full court (baskets left and right, 106 by 56), with or without the three-point line.
#include <QImage>
#include <QSize>

#include "game/court/CourtPictures.h"

namespace zo::ui {

// A null image for StockCourt::None or an empty size.
QImage StockCourtImage(StockCourt court, QSize size);

}  // namespace zo::ui
