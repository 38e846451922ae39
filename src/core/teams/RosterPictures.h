#pragma once
// The roster window's pictures without a window: which file each header picture (team logo,
// coach, the two uniforms, arena, league logo) and each photo of the photo bar comes from,
// whether it may be shown, and where it goes, in twips. The window only decodes the files and
// places the pictures. Nothing here opens a picture file for writing or creates one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct League;
struct RosterView;
struct Session;
struct Settings;

// The kind rule of the header pictures: the name's last four characters, upper-cased, are
// ".JPG", "JPEG", ".GIF", ".BMP" or ".WMF".
bool IsTeamPictureName(std::string_view name);
// The kind rule of the players' photos: ".BMP", ".GIF", ".JPG" or "JPEG".
bool IsPlayerPhotoName(std::string_view name);
// A Windows metafile cannot be decoded here: such a file counts as missing.
bool IsMetafileName(std::string_view name);

// The smallest team logo file shown, in bytes.
inline constexpr std::uintmax_t kMinLogoBytes = 50;

struct PictureChoice {
  std::filesystem::path file;  // the file to load when shown
  bool shown = false;
};
struct TeamPictures {
  PictureChoice logo;  // when shown, the team label stands right of it
  PictureChoice coach;
  PictureChoice roadUniform;
  PictureChoice homeUniform;
  PictureChoice arena;
  PictureChoice leagueLogo;
};
// The header pictures of `team` by their name rules and folders: the logo, the league logo
// and the arena in the team logos and arenas folders, the coach in the player photos folder
// (the league's own sub-folder when it uses one), the uniforms in the uniforms folder; no
// coach or uniform for a team above 720.
TeamPictures ChooseTeamPictures(const Settings& settings, const League& league, int team);

struct PictureRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PictureRect&) const = default;
};
struct HeaderPictureInputs {
  PictureRect teamLabel;
  int logoWidth = 0;
  bool logoShown = false, homeShown = false, roadShown = false, coachShown = false;
  double photoAspectRatio = 1.5;  // photo height / width
  int recordLabelLeft = 0, coachLabelLeft = 0, arenaLabelLeft = 0;
};
struct HeaderPicturePlaces {
  PictureRect home, road, coach, arena, leagueLogo;
};
// Every picture takes the team label's height and top. From 100 twips right of the label: the
// home uniform, the road uniform after a shown home uniform, the coach after the shown
// uniforms, the arena (twice as wide as high) after each shown uniform, coach and team logo;
// the square league logo 1.5 of its widths left of the leftmost of the record, coach and
// arena labels.
HeaderPicturePlaces PlaceHeaderPictures(const HeaderPictureInputs& in);

// ---- the photo bar ----
inline constexpr int kPhotoBarMax = 20;

struct PhotoBarLayout {
  int capacity = 0;  // positions that fit, at most 20 (may be 0: the bar still draws one)
  std::vector<int> labelLefts;  // of positions 1.. at [0]..
  std::vector<int> imageLefts;  // each image centred over its label
};
// Positions of width `labelWidth` from `labelLeft` in a bar `boxWidth` twips wide.
PhotoBarLayout LayOutPhotoBar(int boxWidth, int labelLeft, int labelWidth, int imageWidth);

struct PhotoBarEntry {
  int slot = 0;
  std::string caption;          // name, positions and points per game, joined by '\r'
  std::filesystem::path photo;  // the player's photo file, when it exists
  bool photoFound = false;      // found: no stock picture, even when the file cannot be decoded
  int stockPosition = 0;        // otherwise the stock picture of this position (0: none)
};
struct PhotoBar {
  bool shown = false;
  std::vector<PhotoBarEntry> entries;  // in the grid's row order
};
// The photo bar of the view's rows: shown on tabs 0 to 10 with "Photos" on and a player
// listed; at most `capacity` photos, at least one. Sets the photos folder from the rules in
// memory first, so a changed by-league choice shows at once.
PhotoBar BuildPhotoBar(Session& s, const RosterView& view, int side, int team, int tab, int capacity);

}  // namespace zo
