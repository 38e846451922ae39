// The court's player photos: the photos each state asks for, their size, place, picture and
// visibility.
#include "game/court/CourtPhotos.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"

namespace zo {

namespace {

constexpr int kPhotoGap = 10;  // twips between a photo and the label or shape beside it

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Exact matches only. The plain "JUMPBALL" is not covered, and PlaceOnFullCourt tests for it
// separately.
bool IsJumpState(std::string_view state) {
  return state == "JUMP" || state == "JUMPBALL-1" || state == "JUMPBALL-2";
}
bool IsFreeThrowPhotoState(std::string_view state) {
  return state == "SHOOT1" || state == "FREETHROW-WAIT" || state == "FREETHROW-SHOOT";
}

// Only the offence has runners. The slot range is checked before the array is read, so a caller
// may pass an empty or invalid slot.
bool IsRunner(const CourtWork& w, int side, int slot) {
  if (side != w.OffenseSide || slot < 0 || slot >= kGameSlots) return false;
  return w.game.Play.FastbreakRunners[At(slot)] == 1;
}

// Visibility of the player's own photo (rule set A), photo markers aside.
void ApplyOwnPhotoRules(CourtWork& w, int k, int side) {
  const Game& g = w.game;
  const SettingsRecord& st = Setup(w.session);
  const std::string_view state = g.GameState;
  auto& photos = w.scene.PlayerImage;
  CourtPhoto& photo = photos[At(k)];
  // The slot is read again from the side's lineup because this method is not given one. Photos 6
  // to 10 do not use it.
  const int slot = k <= 5 ? w.game.Side(side).OnCourtLineups[At(k)] : 0;
  if (k <= 5) {
    if (IsFreeThrowPhotoState(state))
      photo.Visible = k == w.BallHandlerPosition;
    else if (state == "FASTBREAK")
      photo.Visible = IsRunner(w, side, slot) || w.CourtSize == 1;
    else if (IsJumpState(state))
      photo.Visible = st.DefensePhotosJumpBall == 1;
    else if (IsDeadBallPhotoState(state))
      photo.Visible = st.DefensePhotosDeadBalls == 1 || side == w.OffenseSide;
    else
      photo.Visible = side == w.OffenseSide;
    return;
  }
  // From here on only photos 6 to 10 are handled, and the dead-ball branch also changes photos
  // other than the one being displayed.
  if (IsFreeThrowPhotoState(state) || state == "FASTBREAK") {
    photo.Visible = side != w.DefenseSide;
  } else if (IsJumpState(state)) {
    photo.Visible = st.DefensePhotosJumpBall == 1;
  } else if (IsDeadBallPhotoState(state)) {
    photo.Visible = st.DefensePhotosDeadBalls == 1 || side == w.OffenseSide;
    // The two outside photos of the other side move beside the offence's labels.
    if (st.DefensePhotosDeadBalls == 1) {
      // The move is repeated on each call for photos 6 to 10, because displaying photo 7 or 10
      // first puts it at its regular place. The width of photo 1 serves for both, as one pass
      // gives all photos the same size.
      CourtPhoto& tenth = photos[10];
      MoveTo(tenth, w.scene.Olab[5].Left - photos[1].Width - kPhotoGap, w.scene.Olab[5].Top);
      tenth.Visible = true;
      if (w.CourtSize == 0) {
        CourtPhoto& seventh = photos[7];
        MoveTo(seventh, w.scene.Olab[2].Left - photos[1].Width - kPhotoGap, w.scene.Olab[2].Top);
        seventh.Visible = true;
      }
    } else {
      photos[7].Visible = false;
      photos[10].Visible = false;
    }
    // When this side has the ball, the loop turns photos 7 and 10 back on after the branch above
    // hid them. Photos displayed later in the pass set their own visibility again.
    if (st.DefensePhotosDeadBalls == 1 || side == w.OffenseSide)
      for (int i = 6; i <= 10; ++i) photos[At(i)].Visible = true;
  } else {
    photo.Visible = side != w.DefenseSide;
  }
}

// Visibility of the stock picture (rule set B).
bool StockPictureShown(const CourtWork& w, int k, int side, int slot) {
  const SettingsRecord& st = Setup(w.session);
  const std::string_view state = w.game.GameState;
  // The jump-ball setting is tested first because it decides for all ten photos. After that,
  // photos 6 to 10 can show a stock picture only at a dead ball.
  if (IsJumpState(state)) return st.DefensePhotosJumpBall == 1;
  if (k <= 5) {
    if (IsFreeThrowPhotoState(state)) return k == w.BallHandlerPosition;
    if (state == "FASTBREAK") return IsRunner(w, side, slot) || w.CourtSize == 1;
    return side == w.OffenseSide;
  }
  if (IsDeadBallPhotoState(state)) {
    if (side == w.OffenseSide) return true;
    return side == w.DefenseSide && st.DefensePhotosDeadBalls == 1;
  }
  return false;
}

// The last word after a uniform or a stock picture (rule set C).
void ApplyFallbackRules(const CourtWork& w, CourtPhoto& photo, int k, int side, int slot) {
  // A uniform arrives here already visible, so this is where it gets hidden for those not shooting
  // a free throw or not running a half-court fast break. Other states leave the visibility as it
  // came in.
  const std::string_view state = w.game.GameState;
  if (IsFreeThrowPhotoState(state)) {
    if (k != w.BallHandlerPosition) photo.Visible = false;
  } else if (state == "FASTBREAK") {
    if (w.CourtSize == 0 && !IsRunner(w, side, slot)) photo.Visible = false;
  } else if (IsJumpState(state)) {
    photo.Visible = Setup(w.session).DefensePhotosJumpBall == 1;
  }
}

enum class PhotoSide { Left, Right, Top };

// The photo's place on the full court with markers that are not photos.
void PlaceOnFullCourt(CourtWork& w, CourtPhoto& photo, int k, int side, int slot) {
  const Game& g = w.game;
  const std::string_view state = g.GameState;
  const int p = k <= 5 ? k : k - 5;
  const CourtLabel& olab = w.scene.Olab[At(p)];
  const CourtShape& oshape = w.scene.OlabShape[At(p)];
  const int W = photo.Width, H = photo.Height;

  // The later tests override the earlier ones, so their order matters. Side 1 at position 4 starts
  // on the right and flips to the left, a state beginning with "FREE" puts it back on the right,
  // and the inbound passer's rule has the last word here.
  PhotoSide where = side == 1 ? PhotoSide::Right : PhotoSide::Left;
  if (state != "FASTBREAK" && k >= 4) where = where == PhotoSide::Right ? PhotoSide::Left : PhotoSide::Right;
  if (state.starts_with("FREE")) where = side == 1 ? PhotoSide::Right : PhotoSide::Left;
  if (g.InboundSpot == 6 && k == g.Play.InboundPasserPosition)
    where = w.OffenseSide == 1 ? PhotoSide::Left : PhotoSide::Right;

  if (IsJumpState(state) || state == "JUMPBALL") {
    // At a jump ball side 1 stands on the defensive labels, side 2 on the offensive ones; the
    // centres' photos go below their markers, the others above.
    if (side == 1 && k <= 5) {
      const CourtLabel& dlab = w.scene.Dlab[At(k)];
      // For position 3 the top is the marker shape's top plus the height of shape 1, which puts
      // the photo below it. Elsewhere the photo's own height is subtracted, so its bottom edge
      // touches the shape's top.
      const double y = k == 3 ? w.scene.DlabShape[3].Top + w.scene.DlabShape[1].Height : w.scene.DlabShape[At(k)].Top - H;
      MoveTo(photo, dlab.Left + dlab.Width / 2.0 - W / 2.0, y);
    } else if (side == 2 && k >= 6) {
      const double y = p == 3 ? w.scene.OlabShape[3].Top + w.scene.OlabShape[1].Height : oshape.Top - H;
      MoveTo(photo, olab.Left + olab.Width / 2.0 - W / 2.0, y);
    }
    // A side and index that do not belong together, such as side 1 with photo 6, leave the photo
    // where it was.
    return;
  }
  // Photos k and k + 5 share one offensive marker here and flank it: photo 3 of side 1 goes to its
  // right and photo 8 of side 2 to its left.
  if (IsDeadBallPhotoState(state)) {
    if (side == 1)
      MoveTo(photo, oshape.Left + oshape.Width + kPhotoGap, oshape.Top);
    else
      MoveTo(photo, oshape.Left - W - kPhotoGap, oshape.Top);
    return;
  }
  if (k >= 6) {
    MoveTo(photo, side == 1 ? olab.Left - W - kPhotoGap : olab.Left + olab.Width + kPhotoGap, olab.Top);
    return;
  }
  // This height only serves to centre the photo vertically on the label. With a label top of 1000,
  // a height of 300 and a photo 600 high, the photo's top is 1000 + 150 - 300 = 850.
  double labelHeight = w.values.Geometry.CourtLabelHeight;
  if (state == "FASTBREAK" || state.starts_with("FREE")) {
    labelHeight = olab.Height;
    if (olab.Top < 0.85 * w.sizes.CourtImageHeight && g.InboundSpot >= 3 && w.OffenseSide == 2)
      labelHeight = w.values.Geometry.CourtLabelHeight;
  }
  double y = olab.Top + labelHeight / 2 - H / 2.0;
  if (state == "OFFENSE") {
    // In this state the side is chosen afresh, which drops the flip for positions 4 and 5 and the
    // inbound passer's rule above. The listed spots then swap left and right.
    const int spot = w.ShotSpot(side, slot);
    where = side == 1 ? PhotoSide::Right : PhotoSide::Left;
    if (spot == 101 || spot == 104 || spot == 201 || spot == 208 || spot == 301 || spot == 309)
      where = where == PhotoSide::Right ? PhotoSide::Left : PhotoSide::Right;
    if ((spot == 204 || spot == 205) && g.TakenShotSpots[305] == 1) where = PhotoSide::Top;
  }
  double x = where == PhotoSide::Left ? olab.Left - W - kPhotoGap : olab.Left + olab.Width + kPhotoGap;
  if (where == PhotoSide::Top) {
    x = olab.Left + olab.Width / 2.0 - W / 2.0;
    y = oshape.Top - H;
  }
  MoveTo(photo, x, y);
}

void PlaceOnHalfCourt(CourtWork& w, CourtPhoto& photo, int k) {
  const int W = photo.Width;
  if (k >= 6) {
    const CourtLabel& olab = w.scene.Olab[At(k - 5)];
    MoveTo(photo, olab.Left + olab.Width + kPhotoGap, olab.Top);
    return;
  }
  const CourtLabel& olab = w.scene.Olab[At(k)];
  // Position 1 always has its photo on the left. The others prefer the left in the left half of
  // the court and the right in the right half, and change over when the photo would not fit. With
  // a photo 600 wide, a label at 500 gets it on the right and one at 700 on the left. The gap is
  // not counted, so a label at 605 gives -5, which the caller moves to 0.
  bool left = true;
  if (k >= 2) {
    const int courtWidth = w.sizes.CourtPictureWidth;
    if (olab.Left <= courtWidth / 2.0)
      left = olab.Left >= W;
    else
      left = olab.Left + olab.Width + W > courtWidth;
  }
  MoveTo(photo, left ? olab.Left - W - kPhotoGap : olab.Left + olab.Width + kPhotoGap, olab.Top);
}

}  // namespace

bool IsDeadBallPhotoState(std::string_view state) {
  return state == "DEADBALL-OFFENSE" || state == "DEADBALL-DEFENSE" || state == "TIMEOUT-OFFENSE" ||
         state == "TIMEOUT-DEFENSE" || state == "QUARTER-OFFENSE" || state == "QUARTER-DEFENSE";
}

// In these states photos 1 to 5 belong to side 1 and 6 to 10 to side 2. In the others the first
// five belong to the offence.
bool PhotosBySide(std::string_view state) { return IsJumpState(state) || IsDeadBallPhotoState(state); }

// A probe, when set, replaces the disk lookup. Callers test only whether a length came back, so a
// file of length 0 still counts as found, while a folder, a missing file or a read error does not.
// The error-code overloads keep file errors from throwing.
std::optional<std::uintmax_t> PictureFileLength(const PictureProbe& probe, const std::string& path) {
  if (path.empty()) return std::nullopt;
  if (probe) return probe(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const std::uintmax_t length = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  return length;
}

std::string CourtPhotoPath(const std::string& photoFolder, const std::string& storedName) {
  // A blank name gives an empty path, which PictureFileLength reports as no picture, so the caller
  // falls through to the stock one.
  const std::string name = Trim(storedName);
  if (name.empty() || photoFolder.empty()) return {};
  return SafePathInFolder(photoFolder, name).string();
}

std::string UniformPicturePath(const Session& s, int uniformSet) {
  // The set number doubles as the side: it indexes SideTeams from 1 but UniformFiles from 0. The
  // team is checked against the game plans before it is used as an index.
  if (uniformSet < 1 || uniformSet > 2) return {};
  const int team = s.SideTeams[At(uniformSet)];
  if (team < 0 || static_cast<std::size_t>(team) >= s.league.GamePlans.size()) return {};
  const std::string name = Trim(s.league.GamePlans[At(team)].UniformFiles[At(uniformSet - 1)]);
  if (name.empty() || s.settings.UniformsFolder.empty()) return {};
  return SafePathInFolder(s.settings.UniformsFolder, name).string();
}

// The order of the steps matters: placing reads the photo's width and height, and the dead-ball
// rules may move photos again after they are placed.
void DisplayCourtPlayerPhotos(CourtWork& w, int k, int side, int slot, int uniformSet) {
  if (k < 1 || k > 10) return;
  const SettingsRecord& st = Setup(w.session);
  // This is a reference, so the assignment updates the shared style that ShowCourtPhotos and
  // HideCourtPlayerImages read. The half court forces 0, so styles of 4 and above occur only on
  // the full court.
  std::int16_t& style = w.values.CourtIconStyle;
  style = w.CourtSize == 0 ? 0 : static_cast<std::int16_t>(w.IconStyleSetting());
  CourtPhoto& photo = w.scene.PlayerImage[At(k)];
  photo.Side = side;
  const int p = k <= 5 ? k : k - 5;

  // Size.
  double H = 0;
  if (w.CourtSize == 0) {
    static constexpr double kHalfCourtScale[] = {1.2, 1.55, 1.8, 2.0};
    const int size = st.PhotoSizeHalfCourt;
    if (size == 0) {
      photo.Visible = false;
      return;
    }
    // Sizes above 4 count as 4. A label 300 high at size 3 gives 300 * 1.8 = 540, and locked
    // displays raise that to 756.
    H = w.scene.Olab[1].Height * kHalfCourtScale[std::min(size, 4) - 1];
    if (st.LockPlayerDisplays == 1) H *= 1.4;
  } else if (style < 4) {
    const int size = st.PhotoSizeFullCourt;
    if (size == 0) {
      photo.Visible = false;
      return;
    }
    // Size 1 gives 0.75 of the shape's height, size 2 the full height and size 4 one and a half
    // times it.
    H = w.scene.OlabShape[1].Height * (1 + (std::min(size, 4) - 2) * 0.25);
  } else {
    H = w.scene.Olab[1].Height;
  }
  // A ratio of zero or less would break the division below, so 1.5 stands in: a photo 600 high
  // becomes 400 wide.
  const double aspect = w.session.league.PhotoAspectRatio > 0 ? w.session.league.PhotoAspectRatio : 1.5;
  photo.Height = Twips(H);
  photo.Width = Twips(H / aspect);

  // Place.
  if (w.CourtSize == 0) {
    PlaceOnHalfCourt(w, photo, k);
  } else if (style < 4) {
    PlaceOnFullCourt(w, photo, k, side, slot);
  } else {
    // With these styles the photo takes the label's own corner, on the offensive or defensive
    // label according to who has the ball.
    const CourtLabel& label = side == w.OffenseSide ? w.scene.Olab[At(p)] : w.scene.Dlab[At(p)];
    MoveTo(photo, label.Left, label.Top);
  }
  if (photo.Top + photo.Height > w.sizes.CourtPictureHeight) photo.Top = w.sizes.CourtPictureHeight - photo.Height;
  // A photo beside a label at the court's side or top edge moves in as well, so it is drawn
  // whole on the court (the left and top edges win on a photo larger than the court).
  if (photo.Left + photo.Width > w.sizes.CourtPictureWidth) photo.Left = w.sizes.CourtPictureWidth - photo.Width;
  photo.Left = std::max(photo.Left, 0);
  photo.Top = std::max(photo.Top, 0);

  const PlayerRecord& player = w.Player(side, slot);
  photo.ToolTip = " " + Trim(player.FirstName) + " " + Trim(player.LastName) + " ";

  // Picture and visibility.
  photo.Visible = false;
  photo.Picture.clear();
  // A player whose photo file is not found goes on to the stock picture, not to the uniform, which
  // is tried only when the setting asks for it.
  if (st.UniformInsteadOfPhoto != 1) {
    const std::string path = CourtPhotoPath(w.session.settings.PhotoFolder, player.PhotoFile);
    if (PictureFileLength(w.sizes.PictureFileSize, path)) {
      photo.Source = CourtPhotoSource::Photo;
      photo.Picture = path;
      if (style >= 4)
        photo.Visible = true;
      else
        ApplyOwnPhotoRules(w, k, side);
      return;
    }
  }
  if (st.UniformInsteadOfPhoto == 1) {
    const std::string path = UniformPicturePath(w.session, uniformSet);
    if (PictureFileLength(w.sizes.PictureFileSize, path)) {
      photo.Source = CourtPhotoSource::Uniform;
      photo.Picture = path;
      photo.Visible = true;
    }
  }
  // Visibility was cleared above, so at this point it tells whether a uniform was found. Without
  // that reset, a photo left visible by an earlier redraw would skip the stock picture.
  if (!photo.Visible) {
    photo.Source = CourtPhotoSource::Stock;
    photo.StockPosition = player.PrimaryPosition <= 5 ? player.PrimaryPosition : 0;
    if (style >= 4) {
      photo.Visible = true;
      return;
    }
    photo.Visible = StockPictureShown(w, k, side, slot);
  }
  ApplyFallbackRules(w, photo, k, side, slot);
}

void HideCourtPlayerImages(CourtWork& w) {
  // From style 4 up the photos stand in the markers' own places, so hiding them would leave the
  // players unmarked.
  if (w.values.CourtIconStyle >= 4) return;
  for (int k = 1; k <= 10; ++k) w.scene.PlayerImage[At(k)].Visible = false;
}

CourtStepExit ShowCourtPhotos(CourtWork& w) {
  const Game& g = w.game;
  // The half court always shows the ten markers, whatever a formation or the fast break's
  // slide hid on the way there.
  if (w.CourtSize == 0)
    for (int p = 1; p <= 5; ++p) w.scene.Olab[At(p)].Visible = w.scene.Dlab[At(p)].Visible = true;
  // Outside the by-side states these five are not displayed again below, so without this they
  // would linger from an earlier dead ball or jump ball.
  if (w.values.CourtIconStyle < 4)
    for (int k = 6; k <= 10; ++k) w.scene.PlayerImage[At(k)].Visible = false;
  // A display routine set in the services replaces the built-in one. The side is passed a second
  // time as the uniform set.
  auto show = [&w](int k, int side, int slot) {
    if (w.services.DisplayCourtPlayerPhotos)
      w.services.DisplayCourtPlayerPhotos(w, k, side, slot, side);
    else
      DisplayCourtPlayerPhotos(w, k, side, slot, side);
  };
  if (!PhotosBySide(g.GameState)) {
    for (int k = 1; k <= 5; ++k) show(k, w.OffenseSide, w.OffenseSlot(k));
    // The style is read after the first five calls because DisplayCourtPlayerPhotos refreshes it.
    // Photo 6 then shows the defender at position 1, and photo 10 the one at position 5.
    if (w.CourtSize == 1 && w.values.CourtIconStyle >= 4)
      for (int k = 6; k <= 10; ++k) show(k, w.DefenseSide, w.DefenseSlot(k - 5));
  } else {
    for (int k = 1; k <= 10; ++k) {
      const int side = k <= 5 ? 1 : 2;
      show(k, side, g.Side(side).OnCourtLineups[At(k <= 5 ? k : k - 5)]);
    }
  }
  return CourtStepExit::Next();
}

}  // namespace zo
