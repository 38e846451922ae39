#pragma once
// The star-play pop-up without widgets: whether a shown play opens it, what it shows (the
// player's name in reversed team colours, the star text, the colour bar, the photo or the stock
// picture of his position), where it opens (its last place, kept on the screen), the count of
// its one-second ticks and its closing (the place saved with the settings). Also the test of
// the play-calling guide's menu item. ui/game/StarPlayPopup only draws it.
#include <cstdint>
#include <string>

namespace zo {

struct Session;

// The pop-up's client area in twips, and its controls (left, top, width, height).
inline constexpr int kStarPlayWidth = 6075;
inline constexpr int kStarPlayHeight = 3315;
// The value of `NotablesPause` that closes the pop-up only by OK.
inline constexpr int kStarPlayClickOnly = 11;

struct StarPlayPopupView {
  int side = 0, slot = 0;
  std::string caption;    // window caption and name label: first and last name
  std::string starText;   // the trimmed star text
  std::string textLabel;  // what the text label shows: a line break, then the star text
  std::int32_t nameFore = 0, nameBack = 0;  // the team's back colour on its fore colour
  std::int32_t textFore = 0, textBack = 0;  // the team's fore colour on its back colour
  std::int32_t barBorder = 0, barFill = 0;  // fore colour border, accent fill
  // The photo to load ("" none); when it cannot be loaded, the stock picture of
  // `genericPosition` (1..5; 0 shows no picture).
  std::string photoPath;
  int genericPosition = 0;
};

// A play shown on the screen opens the pop-up when a human coaches a side, the pause is not
// "None" and the play named a star player (slot and side).
bool StarPlayPopupDue(const Session& s);

// What the pop-up shows for `StarPlayer` and `StarPlayerText`.
StarPlayPopupView BuildStarPlayPopup(const Session& s);

// The player photo of a stored file name: a name whose base ends in "_" is no photo; a ".BMP",
// ".GIF", ".JPG" or "JPEG" file in the photo folder longer than 50 bytes is. "" otherwise. The
// name is a plain name inside the folder.
std::string StarPlayPhotoPath(const std::string& photoFolder, const std::string& storedName);

// A rectangle of the screen in twips.
struct StarPlayArea {
  int left = 0, top = 0, width = 0, height = 0;
};
// Where the pop-up of `width` by `height` twips opens: the saved left and top, each reset to
// the area's edge when the window would not be wholly on it. The reset place is kept in the
// settings (memory only).
StarPlayArea PlaceStarPlayPopup(Session& s, int width, int height, const StarPlayArea& screenArea);

// The one-second ticks of a shown pop-up.
class StarPlayCountdown {
 public:
  void Start() { seconds_ = 0; }
  // One tick; true when the pop-up is to close now. Nothing counts while it is hidden or with
  // the pause "Click".
  bool Tick(bool visible, int pause);
  int Seconds() const { return seconds_; }

 private:
  int seconds_ = 0;
};

// The closing by OK or by the timer: the window's left and top (twips) become the saved place
// and the settings file is written. Returns what failed ("" when saved).
std::string CloseStarPlayPopup(Session& s, double leftTwips, double topTwips);

// Closing by the window frame is refused during an internet game.
bool StarPlayFrameCloseRefused(const Session& s);

// The Help menu's "Play Calling" opens the guide when no internet game is on or this program's
// side must act next.
bool PlayCallingGuideAllowed(const Session& s);

}  // namespace zo
