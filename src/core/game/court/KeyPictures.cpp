// The key pictures of the play panel.
#include "game/court/KeyPictures.h"

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "game/court/CourtPhotos.h"
#include "game/court/CourtSceneSteps.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool IsDeadBallState(std::string_view state) { return IsDeadBallPhotoState(state); }

// The range test comes before the LogoShown lookup, so a side other than 1 or 2 yields a hidden
// logo instead of an out-of-range read. Kind and LogoSide are set even when the logo stays hidden.
void ShowLogo(KeyPicture& picture, int side, const KeyPictureLayout& layout) {
  picture.Kind = KeyPictureKind::Logo;
  picture.LogoSide = side;
  picture.Visible = side >= 1 && side <= 2 && layout.LogoShown[At(side)];
}

}  // namespace

// The + 1 keeps a height of 0 from dividing by zero and shifts the limit slightly: 1650 x 1000
// gives 1650 / 1001, about 1.648, and so the smaller scale 0.7.
double KeyPictureScale(int windowWidth, int windowHeight) {
  const float ratio = static_cast<float>(windowWidth) / static_cast<float>(windowHeight + 1);
  return ratio >= 1.65f ? 1.0 : 0.7;
}

bool KeyPhotoNameUsable(std::string_view stored) {
  const std::string name = UCase(Trim(stored));
  // The suffix cuts below take up to five characters from the end, so a shorter name must leave
  // here. "A.JPG" has five and is refused.
  if (name.size() < 6) return false;
  const std::string_view n = name;
  const std::string_view last4 = n.substr(n.size() - 4), last5 = n.substr(n.size() - 5);
  if (!(last4 == ".JPG" || last4 == "JPEG" || last4 == ".GIF" || last4 == ".BMP" || last4 == ".WMF" ||
        last5 == ".JPEG"))
    return false;
  const char first = name.front();
  if (!((first >= 'A' && first <= 'Z') || (first >= '1' && first <= '9'))) return false;
  // A name from the league's files stays inside the photos folder.
  return PlainFileName(Trim(stored)) == Trim(stored);
}

KeyPictures BuildKeyPictures(const Session& s, const KeyPictureLayout& layout) {
  const Game& g = s.game;
  KeyPictures out;
  const std::string_view state = g.GameState;
  // A jump ball returns with only Unchanged set; no size, position or picture is worked out.
  if (state.starts_with("JUMP")) {
    out.Unchanged = true;
    return out;
  }
  const double f = KeyPictureScale(layout.WindowWidth, layout.WindowHeight);
  const int offence = g.OffenseSide, defence = g.DefenseSide;

  // The key picture.
  int logoSide = defence;
  // A state that none of the branches below names keeps this default, the logo of the defending
  // side.
  KeyPictureMode mode = KeyPictureMode::Logo;
  if (state == "OFFREB" || state == "FREETHROW-WAIT" || state == "FREETHROW-SHOOT") {
    mode = KeyPictureMode::Shooter;
  } else if (state == "OFFENSE") {
    const int shotClock = s.league.RulesRecord.ShotClockSeconds;
    // With a 24 second rule the limit is 240: at 240 the point guard shows, at 239 the ball
    // handler. A rule of 0 seconds keeps the point guard.
    mode = shotClock != 0 && g.ShotClock < 10 * shotClock ? KeyPictureMode::Shooter : KeyPictureMode::PointGuard;
  } else if (state == "FASTBREAK") {
    logoSide = offence;
  } else if (IsDeadBallState(state)) {
    logoSide = 2;
  }
  out.Mode = mode;
  KeyPicture& key = out.Key;
  const double keyHeight = 2 * layout.PassHeight * f + 50;
  if (mode == KeyPictureMode::Logo) {
    if (logoSide == 0) logoSide = 2;
    key.Height = Twips(keyHeight);
    key.Width = key.Height;
    ShowLogo(key, logoSide, layout);
  } else {
    key.Height = Twips(keyHeight);
    // The aspect is height over width. A ratio of zero or less falls back to 1.5, which also
    // protects the division.
    const double aspect = s.league.PhotoAspectRatio > 0 ? s.league.PhotoAspectRatio : 1.5;
    key.Width = Twips(keyHeight / aspect);
    int slot = 0;
    if (offence >= 1 && offence <= 2)
      slot = mode == KeyPictureMode::Shooter ? g.Play.BallHandlerSlot : g.Side(offence).OnCourtLineups[1];
    // The side is tested again because it indexes Rosters. If a check from here on fails, the
    // picture keeps its size but gets no kind, path or visibility.
    if (offence >= 1 && offence <= 2 && slot >= RosterBlock::kFirstSlot && slot <= RosterBlock::kLastSlot) {
      const std::string& stored = s.Rosters[At(offence)][slot].PhotoFile;
      if (KeyPhotoNameUsable(stored)) {
        const std::string path = CourtPhotoPath(s.settings.PhotoFolder, stored);
        const auto length = PictureFileLength(layout.PictureFileSize, path);
        if (length && *length >= 20) {
          key.Kind = KeyPictureKind::Photo;
          key.Path = path;
          key.Visible = true;
        }
      }
    }
  }
  // Aligned to the right edge with the margin the extra picture has on the left, so the width must
  // be final by now.
  key.Left = layout.PanelWidth - key.Width - layout.OffenseFrameLeft;
  key.Top = layout.BoxTop;

  // The extra key picture.
  KeyPicture& extra = out.Extra;
  int side = offence;
  bool logo = mode != KeyPictureMode::Logo;
  // In a dead ball the key picture already shows side 2, so side 1 goes here and both logos
  // appear. Other logo states show the offence's uniform instead.
  if (!logo && IsDeadBallState(state)) {
    logo = true;
    side = 1;
  }
  if (logo) {
    extra.Height = Twips(2 * layout.PassHeight * f + 20);
    extra.Width = extra.Height;
    ShowLogo(extra, side, layout);
  } else {
    const double height = 2 * layout.PassHeight * f + 1;
    const double aspect = s.league.PhotoAspectRatio > 0 ? s.league.PhotoAspectRatio : 1.5;
    extra.Height = Twips(height);
    extra.Width = Twips(height / aspect);
    const std::string path = UniformPicturePath(s, side);
    const auto length = PictureFileLength(layout.PictureFileSize, path);
    if (length && *length > 49) {
      extra.Kind = KeyPictureKind::Uniform;
      extra.Path = path;
      extra.Visible = true;
    }
  }
  extra.Top = key.Top;
  extra.Left = layout.OffenseFrameLeft;
  return out;
}

}  // namespace zo
