#pragma once
// Small helpers the full-court shot routines share.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "data/NumText.h"
#include "game/animation/PlayAnimation.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo::fullcourt {

inline std::size_t At(int i) { return static_cast<std::size_t>(i); }
inline bool IsPosition(int p) { return p >= 1 && p <= 5; }
// Nearest whole twip, halves to even.
inline int Near(double v) { return StoreRounded<std::int32_t>(v); }
// A whole number from 1 to n; a range under 1 still takes its draw and gives floor(r x n + 1)
// (1 for 0).
inline int Draw(RandomSource& r, int n) {
  if (n >= 1) return r.RandomNumber(n);
  return static_cast<int>(std::floor(static_cast<double>(r.Next()) * n + 1.0));
}
inline double U(AnimationWork& w) { return w.random.Next(); }
// +1 when the offence attacks the left basket, -1 the right, 0 for no side.
inline int TowardMidCourt(int side) { return side == 1 ? 1 : side == 2 ? -1 : 0; }
inline double Length(double x0, double y0, double x1, double y1) {
  return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
}

// An index that names no control ends the routine quietly where it stands.
struct NoControl {};
inline int Marker(int position) {
  if (!IsPosition(position)) throw NoControl{};
  return position;
}
// `routine(w)`, ended quietly where a marker names no control.
template <class Routine>
void UntilNoControl(Routine&& routine, AnimationWork& w) {
  try {
    routine(w);
  } catch (const NoControl&) {
  }
}

inline bool IsMadeResult(const std::string& r) {
  return r == "G" || r == "GF" || r == "G3" || r == "G3F" || r == "FTG";
}

// The stadium crowd's volume times k (plus `add` first), held to 0..100.
inline void ScaleCrowd(AnimationWork& w, double k, double add = 0) {
  const int v = w.canvas.CrowdVolume();
  w.canvas.SetCrowdVolume(std::clamp(Near((v + add) * k), 0, 100));
}

// The trimmed last name in capitals of the player in `slot` of `side` ("" for nobody).
inline std::string CaptionName(const Session& s, int side, int slot) {
  if (side < 1 || side > 2 || slot < 1 || slot > 30) return "";
  std::string n = Trim(SidePlayer(s, side, slot).LastName);
  for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return n;
}

inline void HideStatLabelsAndImages(AnimationWork& w) {
  for (int k = 1; k <= 5; ++k) w.scene.OStatLabel[At(k)].Visible = w.scene.DStatLabel[At(k)].Visible = false;
  if (w.values.CourtIconStyle < 4)
    for (int k = 1; k <= 10; ++k) w.scene.PlayerImage[At(k)].Visible = false;
}

inline void BallToFront(AnimationWork& w) { w.scene.BringToFront(CourtItem::ZoBall); }

}  // namespace zo::fullcourt
