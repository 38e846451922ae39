#pragma once
// Prints the player cards' sheets (teams/PlayerCards.h) on any paged device: a QPrinter for
// paper, a QPdfWriter for a PDF file. One job, a page per sheet. The painter works in twips;
// fonts are taken by their names (the desktop's font configuration gives a substitute for a
// missing one) and measured on the device, so centring follows the font that is printed.
#include <QFont>
#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "teams/PlayerCards.h"

class QPagedPaintDevice;
class QPaintDevice;

namespace zo {
struct TeamRecord;
}

namespace zo::ui {

// A card font at its size in twips (a point is 20 twips).
QFont CardQFont(const CardFont& font);

// Widths and heights in twips of texts in the fonts of `device`.
class DeviceTextMetrics : public TextMetrics {
 public:
  explicit DeviceTextMetrics(const QPaintDevice* device) : device_(device) {}
  double Width(std::string_view text, const CardFont& font) const override;
  double Height(std::string_view text, const CardFont& font) const override;

 private:
  const QPaintDevice* device_;
};

// The basketball every card shows beneath the photo (the program folder's copy, else the
// shipped one); a null image when neither can be read.
QImage CardBasketball();

struct CardJob {
  std::vector<PlayerRecord> players;
  const TeamRecord* team = nullptr;
  CardLayout layout = CardLayout::Business;
  int statLine = 1;
  std::array<std::string, 6> positions;
  std::string photoFolder;
  QImage basketball;
};

struct CardPrintOutcome {
  bool ok = false;  // false when the device could not be drawn on or a page could not be started
  int pages = 0;
};

// Sets the layout's orientation, lays the sheets out for the device's printable area and draws
// them. A photo that cannot be read leaves its card with the basketball alone.
CardPrintOutcome PrintCards(QPagedPaintDevice& device, const CardJob& job);

}  // namespace zo::ui
