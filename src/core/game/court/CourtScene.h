#pragma once
// The court of the game screen as plain data. After every state change of a shown game the
// screen asks BuildCourtScene for the ten player markers (texts, fonts, colours, shapes and
// rectangles), the defence words, the name labels, the ball, the free-throw caption and the
// stacking order, and only draws what it gets. Every position and size is in twips inside the
// court picture (x to the right, y downward); computed values are rounded to whole twips,
// halves to the even one.
//
// The builder reads the session and never changes it: the values the redraw works on (the
// gaps in the offence's shot kinds, the defending side, the ball handler's court position, the
// matchups at free throws, the shot spots of a standard set) are its own copies, and its draws
// (a shot kind for a player with none, the lob receiver's spot at the rim, the meeting point of
// a two-man option) come from the display's own random stream in CourtDisplayState. Watching a
// game therefore never changes the game.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Random.h"

namespace zo {

struct Session;
struct CourtServices;

inline constexpr int kCourtMarkers = 6;  // court positions 1..5; 0 unused
inline constexpr int kCourtPhotos = 11;  // photos 1..10; 0 unused
inline constexpr int kFloorSpots = 310;  // floor-spot codes 0..309

// A label on the court: a player marker's text (Olab, Dlab), a defence word (DefendedTag) or a
// name label beside a marker (OStatLabel, DStatLabel).
struct CourtLabel {
  std::string Caption{};  // lines separated by '\n'
  int Left = 0, Top = 0, Width = 0, Height = 0;
  double FontSize = 8;  // points
  bool FontBold = false;
  std::string FontName = "Arial";
  std::int32_t ForeColor = 0;  // 24-bit RGB, red in the low byte
  std::int32_t BackColor = 0xFFFFFF;
  int BackStyle = 0;    // 0 transparent, 1 opaque
  int BorderStyle = 0;  // 0 none, 1 single line
  bool AutoSize = false;  // the width follows the caption
  bool Visible = false;

  bool operator==(const CourtLabel&) const = default;
};

// The coloured shape behind a player marker.
struct CourtShape {
  int Shape = 0;  // 0 rectangle, 3 circle, 4 rounded rectangle
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int BorderWidth = 2;
  std::int32_t BackColor = 0;
  std::int32_t BorderColor = 0;  // the team's accent colour
  int FillStyle = 1;             // 0 solid, 1 transparent
  bool Visible = true;

  bool operator==(const CourtShape&) const = default;
};

// Where a court photo's picture comes from.
enum class CourtPhotoSource : std::uint8_t {
  None,     // nothing put in yet
  Photo,    // the player's own photo file
  Uniform,  // his team's uniform picture
  Stock,    // the stock picture of his primary position
};

// A player photo on the court: its frame, and which picture the screen puts in it.
struct CourtPhoto {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  CourtPhotoSource Source = CourtPhotoSource::None;
  std::string Picture;    // the file of a photo or uniform
  int StockPosition = 0;  // the stock picture's primary position 0..5
  std::string ToolTip;    // " First Last "
  int Side = 0;           // the player's side, for the mouse-over box

  bool operator==(const CourtPhoto&) const = default;
};

// 24-bit colours of the court, red in the low byte.
constexpr std::int32_t CourtRgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
// The ball's normal fill, and the colours the play animation gives it.
inline constexpr std::int32_t kBallShapeColor = CourtRgb(192, 64, 0);
inline constexpr std::int32_t kBallRed = CourtRgb(255, 0, 0);
inline constexpr std::int32_t kBallGreen = CourtRgb(0, 255, 0);
inline constexpr std::int32_t kBallBlack = CourtRgb(0, 0, 0);
inline constexpr std::int32_t kBallWhite = CourtRgb(255, 255, 255);
inline constexpr std::int32_t kBallBlue = CourtRgb(0, 0, 255);
inline constexpr std::int32_t kBallBorderColor = CourtRgb(60, 30, 10);

// The ball: a circle as wide as high.
struct CourtBall {
  int Left = 0, Top = 0, Width = 0;
  bool Visible = false;
  std::int32_t BackColor = kBallShapeColor;
  std::int32_t BorderColor = kBallBorderColor;
  int BorderWidth = 1;

  bool operator==(const CourtBall&) const = default;
};

// One frame of a marker slide: where each label stands (its Left and Top), where the ball is,
// and the wait after the frame. Shapes are centred on their labels and photo markers follow.
struct CourtMarkerPoint {
  int Left = 0, Top = 0;
  bool operator==(const CourtMarkerPoint&) const = default;
};
struct CourtMorphFrame {
  std::array<CourtMarkerPoint, kCourtMarkers> Olab{}, Dlab{};
  std::optional<CourtMarkerPoint> Ball;  // empty: the ball stays hidden
  bool Waits = false;  // the frame is followed by a wait (of PauseMs, 0 = only the event loop)
  int PauseMs = 0;
  bool operator==(const CourtMorphFrame&) const = default;
};

// The controls of the court whose stacking order the scene gives.
enum class CourtItem : std::uint8_t {
  Olab, Dlab, OlabShape, DlabShape, DefendedTag, OStatLabel, DStatLabel, PlayerImage, ZoBall,
  MouseOverPicture,
};
struct CourtItemRef {
  CourtItem item = CourtItem::Olab;
  int index = 0;  // 1..5 (1..10 for photos); 0 for the ball and the mouse-over picture

  bool operator==(const CourtItemRef&) const = default;
};

// What a redraw did.
enum class CourtRedraw : std::uint8_t {
  NotShown,   // nothing to draw: a simulate-to run, or an unwatched computer game
  Unchanged,  // the one-shot skip after a steal or defensive rebound on the full court
  Drawn,
};

// The court as the screen draws it. Arrays by court position 1..5 (photos 1..10).
struct CourtScene {
  // Olab(k): the offensive player at court position k; Dlab(k): his defender.
  std::array<CourtLabel, kCourtMarkers> Olab{};
  std::array<CourtLabel, kCourtMarkers> Dlab{};
  std::array<CourtShape, kCourtMarkers> OlabShape{};
  std::array<CourtShape, kCourtMarkers> DlabShape{};
  std::array<CourtLabel, kCourtMarkers> DefendedTag{};  // the defence word with Dlab(k)
  std::array<CourtLabel, kCourtMarkers> OStatLabel{};   // name labels beside the markers
  std::array<CourtLabel, kCourtMarkers> DStatLabel{};
  std::array<CourtPhoto, kCourtPhotos> PlayerImage{};
  CourtBall ZoBall;
  // The result caption over the court and the box behind it (drawn above everything else).
  CourtLabel PopupPlayResultLabel = ResultLabelDesign();
  CourtShape PopupPlayResultLabelShape = ResultShapeDesign();
  bool FastbreakLabelVisible = false;
  bool MouseOverPictureVisible = false;  // hidden by the chalkboard slide; else the screen's own
  std::string FreeThrowCaption;  // the caption of the free-throw button
  // Back to front: the last entry is drawn on top of everything else.
  std::vector<CourtItemRef> StackingOrder;
  // The slide of the markers to where the scene places them, played before the scene is shown;
  // empty when the markers jump there. While it plays the defence words, name labels, ball and
  // photos (unless they are the markers) are hidden.
  std::vector<CourtMorphFrame> MorphFrames;

  CourtRedraw Redraw = CourtRedraw::NotShown;
  // The screen has not been laid out yet (no screen font size): it lays itself out and redraws.
  bool CourtLayoutRequested = false;

  CourtScene();
  // The caption's designed look: bold white on black, hidden.
  static CourtLabel ResultLabelDesign();
  static CourtShape ResultShapeDesign();
  void BringToFront(CourtItem item, int index = 0);
  bool operator==(const CourtScene&) const = default;
};

// What the screen tells the builder about its court: the court picture and the designed sizes
// of its controls.
struct CourtPictureSizes {
  int CourtPictureWidth = 0;  // the court area
  int CourtPictureHeight = 0;
  int CourtImageWidth = 0;    // the court drawing inside it (the half-court free-throw set)
  int CourtImageHeight = 0;
  int BallWidth = 120;
  int ScreenFontSize = 0;  // the screen's font size; 0 = not laid out yet
  std::array<int, kCourtPhotos> PhotoHeights{};  // photo frames 1..10
  int OffenseShapeBorderWidth = 2;  // the marker shapes' border widths
  int DefenseShapeBorderWidth = 2;
  int NameLabelWidth = 1200;  // the name labels beside the full-court markers
  int NameLabelHeight = 240;
  // The prompt line above the play buttons, as shown.
  std::string PromptCaption;
  // Whether the window system has a font of this name; empty = every name is taken.
  std::function<bool(const std::string&)> AcceptsFont;
  // The length of a picture file that exists and can be read as a picture; empty for one that
  // is missing or unreadable. Unset: the file's length on disk.
  std::function<std::optional<std::uintmax_t>(const std::string& path)> PictureFileSize;
  // Width in twips of a text in a font (for the defence words, which size to their text);
  // empty = an estimate from the font size.
  std::function<int(std::string_view text, const std::string& font, double size, bool bold)> TextWidth;
};

// The court landmarks in twips, measured from the court picture at every redraw (the full
// court is drawn 106 units long and 56 wide).
struct CourtGeometry {
  std::int32_t CourtPictureWidth = 0, CourtPictureHeight = 0;
  std::int16_t CourtHalfWidth = 0;
  std::int16_t CourtLabelHeight = 0, CourtLabelWidth = 0;
  std::int32_t CourtLeftBaselineX = 0, CourtRightBaselineX = 0;
  std::int32_t CourtLeftBasketX = 0, CourtRightBasketX = 0;
  std::int32_t CourtLeftFreeThrowX = 0, CourtRightFreeThrowX = 0;
  std::int32_t CourtCentreX = 0, CourtCentreY = 0;
  std::int32_t CourtLaneTopY = 0, CourtLaneBottomY = 0;
  std::int32_t CourtLeftArcTopX = 0, CourtRightArcTopX = 0;
  std::int32_t CourtCornerBottomY = 0;
  std::int16_t BallRadius = 0;

  bool operator==(const CourtGeometry&) const = default;
};

// The values of the court display that live from one redraw to the next: the geometry the
// full-court routines read, the spot tables, the markers' targets, the ball spots and the
// one-shot flags the play's presentation sets.
struct CourtValues {
  CourtGeometry Geometry;
  std::int16_t StandardSetDisplay = 0;  // 1 = the offence stands in its standard set
  std::int16_t CourtIconStyle = 0;      // 0 position, 1 initials, 2 uniform, 3 large name, 4 photo
  double CourtLabelFontSize = 0;        // the full-court marker font size
  std::int16_t PlayerShapeWidth = 0, PlayerShapeHeight = 0;
  // The half-court set spots: [shot kind 1..3][court position 1..5], Left and Top of Olab.
  std::array<std::array<std::int32_t, kCourtMarkers>, 4> SetSpotX{}, SetSpotY{};
  // Left and Top of a full-court label standing on each floor spot (filled by the full-court
  // marker sizing).
  std::array<std::int32_t, kFloorSpots> FloorSpotX{}, FloorSpotY{};
  // Full-court targets of each marker, 0 = not set.
  std::array<std::int32_t, kCourtMarkers> OffenseMarkerX{}, OffenseMarkerY{};
  std::array<std::int32_t, kCourtMarkers> DefenseMarkerX{}, DefenseMarkerY{};
  // Where the ball is drawn when the player at each offensive court position holds it.
  std::array<std::int32_t, kCourtMarkers> BallSpotX{}, BallSpotY{};
  std::int16_t BallAnimationPosition = 0;
  // The defence words' visibility before the full-court morph decision (empty until a
  // full-court morph has run), and when its animation started.
  std::array<std::optional<bool>, kCourtMarkers> SavedDefendedTagState{};
  std::array<bool, kCourtMarkers> SavedDefendedTagVisible{};
  // One-shot flags of the play's presentation.
  std::int16_t SkipCourtLayoutOnce = 0;  // the next redraw leaves the court as it is
  std::int16_t CourtMorphFlag = 0;
  std::int16_t TransitionMorph = 0;
  std::int16_t ScoredOrBreakFoul = 0;
  // The game's possession-change flag suppresses one slide; the display notes that it has (the
  // flag is the game's and is not cleared by drawing).
  bool PossessionChangeSeen = false;

  bool operator==(const CourtValues&) const = default;
};

// Everything the court display keeps between redraws. The screen holds one per game screen.
struct CourtDisplayState {
  CourtScene scene;    // the court as the last redraw left it
  CourtValues values;  // shared values of the court display
  // Shot kinds the display gave offensive players who had none: [side][slot], 0 = none given.
  // A player keeps his until the game sets one of its own.
  std::array<std::array<std::int16_t, 31>, 3> ShotKindFills{};
  // The display's own random stream (never the game's).
  std::unique_ptr<RandomSource> random = std::make_unique<SeededRandom>(20251);
};

// Whether the full court is drawn: the settings ask for it and the full-court routines are
// there. Until they are, the screen draws the half court and the stored setting is kept.
int CourtSizeShown(const Session& s, const CourtServices& services);

// Redraws the court for the session's game state and returns the scene; `state` keeps what the
// next redraw needs. The full-court routines are the entries of `services`.
CourtScene BuildCourtScene(const Session& s, const CourtPictureSizes& sizes, CourtDisplayState& state);
CourtScene BuildCourtScene(const Session& s, const CourtPictureSizes& sizes, CourtDisplayState& state,
                           const CourtServices& services);

}  // namespace zo
