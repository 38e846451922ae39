/*
 * Answers a pointer query by walking the scene's stacking order from its end to its start and
 * testing each item's rectangle, so the first match is the topmost one. Shapes and stat labels are
 * reported as the label with the same index. JumpFormationMarker does not touch the scene: it
 * turns a marker into a side and position from the game state alone.
 */
#include "game/court/CourtHit.h"

#include <cstddef>

namespace zo {

namespace {

// The right and bottom edges are excluded: left 100 and width 50 cover x 100 to 149, so two boxes
// that touch never both claim a point.
bool Inside(int left, int top, int width, int height, int x, int y) {
  return width > 0 && height > 0 && x >= left && x < left + width && y >= top && y < top + height;
}
bool Inside(const CourtLabel& l, int x, int y) {
  // A blank label with no back or border draws nothing, so the floor under it shows through.
  const bool drawn = !l.Caption.empty() || l.BackStyle == 1 || l.BorderStyle == 1;
  return l.Visible && drawn && Inside(l.Left, l.Top, l.Width, l.Height, x, y);
}
bool Inside(const CourtShape& s, int x, int y) { return s.Visible && Inside(s.Left, s.Top, s.Width, s.Height, x, y); }
bool Inside(const CourtPhoto& p, int x, int y) { return p.Visible && Inside(p.Left, p.Top, p.Width, p.Height, x, y); }

}  // namespace

std::optional<CourtPlayerHit> CourtPlayerAt(const CourtScene& scene, int x, int y) {
  if (scene.Redraw != CourtRedraw::Drawn) return std::nullopt;
  for (auto it = scene.StackingOrder.rbegin(); it != scene.StackingOrder.rend(); ++it) {
    const int k = it->index;
    const bool marker = k >= 1 && k < kCourtMarkers;
    // A negative index would wrap to a huge value here, so the range test must stay ahead of the
    // array access in each case.
    const auto i = static_cast<std::size_t>(k);
    switch (it->item) {
      case CourtItem::Olab:
        if (marker && Inside(scene.Olab[i], x, y)) return CourtPlayerHit{CourtItem::Olab, k};
        break;
      case CourtItem::OlabShape:
        if (marker && Inside(scene.OlabShape[i], x, y)) return CourtPlayerHit{CourtItem::Olab, k};
        break;
      case CourtItem::OStatLabel:
        if (marker && Inside(scene.OStatLabel[i], x, y)) return CourtPlayerHit{CourtItem::Olab, k};
        break;
      case CourtItem::Dlab:
        if (marker && Inside(scene.Dlab[i], x, y)) return CourtPlayerHit{CourtItem::Dlab, k};
        break;
      case CourtItem::DlabShape:
        if (marker && Inside(scene.DlabShape[i], x, y)) return CourtPlayerHit{CourtItem::Dlab, k};
        break;
      case CourtItem::DStatLabel:
        if (marker && Inside(scene.DStatLabel[i], x, y)) return CourtPlayerHit{CourtItem::Dlab, k};
        break;
      case CourtItem::PlayerImage:
        if (k >= 1 && k < kCourtPhotos && Inside(scene.PlayerImage[i], x, y))
          return CourtPlayerHit{CourtItem::PlayerImage, k, scene.PlayerImage[i].Side};
        break;
      // These items end only the switch, so the search goes on to whatever lies beneath them.
      case CourtItem::DefendedTag:
      case CourtItem::ZoBall:
      case CourtItem::MouseOverPicture: break;
    }
  }
  return std::nullopt;
}

std::optional<CourtMarkerPlayer> JumpFormationMarker(std::string_view gameState, bool fullCourt, bool offenseMarker,
                                                     int k) {
  if (!fullCourt || !gameState.starts_with("JUMP") || k < 1 || k > 5) return std::nullopt;
  return CourtMarkerPlayer{offenseMarker ? 2 : 1, k};
}

}  // namespace zo
