#pragma once
// The two pictures beside the play-calling buttons: the key picture (right) shows the ball
// handler's or the point guard's photo or a team's logo by game state, the extra key picture
// (left) a team's logo or uniform. Sizes and places are twips inside the play panel.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zo {

struct Session;

enum class KeyPictureMode : std::uint8_t { Logo, PointGuard, Shooter };
enum class KeyPictureKind : std::uint8_t { None, Logo, Photo, Uniform };

struct KeyPicture {
  KeyPictureKind Kind = KeyPictureKind::None;
  int LogoSide = 0;    // the scoreboard logo it copies (Logo)
  std::string Path;    // the photo or uniform file (Photo, Uniform)
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
};

struct KeyPictures {
  bool Unchanged = false;  // the jump-ball states keep both pictures as they were
  KeyPictureMode Mode = KeyPictureMode::Logo;
  KeyPicture Key, Extra;
};

// What the play panel tells the builder.
struct KeyPictureLayout {
  int WindowWidth = 0, WindowHeight = 0;  // the game screen
  int PassHeight = 0;                      // the pass button's height
  int BoxTop = 0;                          // the box button's top
  int PanelWidth = 0;                      // the play panel
  int OffenseFrameLeft = 0;                // its margin
  std::array<bool, 3> LogoShown{};         // the scoreboard shows side 1's, side 2's logo
  // The length of a picture file that exists and loads; empty otherwise. Unset: the length on disk.
  std::function<std::optional<std::uintmax_t>(const std::string& path)> PictureFileSize;
};

// 1.0 for a window at least 1.65 times as wide as high (plus one), else 0.7.
double KeyPictureScale(int windowWidth, int windowHeight);
// Whether a stored photo name may be looked up: trimmed, a picture ending (.JPG, JPEG, .GIF,
// .BMP, .WMF, .JPEG), at least six characters, a letter or a digit 1..9 first, and a plain name.
bool KeyPhotoNameUsable(std::string_view stored);

KeyPictures BuildKeyPictures(const Session& s, const KeyPictureLayout& layout);

}  // namespace zo
