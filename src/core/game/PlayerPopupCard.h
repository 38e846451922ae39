#pragma once
// The mouse-over player pop-up of the game screen: which player a hover or the program opens,
// the pop-up's size and place in the court picture, when it may close, and the card it shows
// (texts, colours and the rectangles of its parts in twips). The window only draws these.
#include <cstdint>
#include <string>

#include "teams/CompactCards.h"

namespace zo {

struct Session;

// ---- which player ----

// `MouseOverPlayer`: a player code 1..10 (6..10 are court positions plus 5, as the court photos
// number them) and a side. Resolved: the side, the court position and the roster slot on it
// (0 when the position holds nobody or the code or side is out of range).
struct MouseOverTarget {
  int side = 0;
  int position = 0;
  int slot = 0;
};
MouseOverTarget ResolveMouseOverPlayer(const Session& s, int code, int side);

// What keeps the pop-up open when the mouse moves elsewhere: a pin (the program opened it) or
// the click-to-shoot wait.
struct MouseOverHold {
  bool pinned = false;
  bool clickToShootWaiting = false;
  bool KeepsOpen() const { return pinned || clickToShootWaiting; }
};

// Hovering an offensive player's label opens the pop-up except in a jump-ball state or while
// the dead-ball bench panel shows.
bool OffenseLabelOpensPopup(const Session& s, bool benchPanelShown);
// The pop-up code of the defender on offensive position `offensivePosition` (his court
// position in the defense's current matchups); 0 when out of range.
int DefenderPopupCode(const Session& s, int offensivePosition);

// ---- size and place (twips) ----

struct PopupRect {
  int left = 0, top = 0, width = 0, height = 0;
};
// The pop-up's size: 0.46 of the window's height; 0.23 of its width on the half court (court
// size 0), 0.198 on the full court (1), the previous width for any other court size. Never
// below 1.
PopupRect MouseOverSize(int windowWidth, int windowHeight, int courtSize, int previousWidth);
// Its place in a court picture of `courtWidth` by `courtHeight`: centred vertically; centred
// across in a jump-ball state, else at three quarters of the court's width when the visitor has
// the ball and at a quarter when the home side has it; then kept 130 twips from the right edge
// and 350 from the bottom (the left and top edges are never corrected).
PopupRect PlaceMouseOver(int courtWidth, int courtHeight, int popupWidth, int popupHeight, bool jumpBall,
                         int offenseSide);

// ---- the card ----

// The rectangles of the card's parts inside a pop-up of W by H twips.
struct PlayerCardLayout {
  PopupRect header, photo, footer, season, bio, school, overall, disc, ratings, statsHeading, pctHeading,
      career, logo, closeMark;
  PopupRect statRows[3];
  PopupRect pctRows[2];
  int headerFont = 0;  // points; the other labels take 0.7 of it, the rating 0.9
};
// `headerFontPoints` is the scoreboard's points font; `closeMarkWidth` the "X" mark's width;
// `gameInProgress` puts the logo beside the rating disc instead of in the footer.
PlayerCardLayout LayoutPlayerCard(int W, int H, double photoAspectRatio, int headerFontPoints, int closeMarkWidth,
                                  bool gameInProgress);

struct PlayerCardText {
  bool filled = false;  // a player stands at the position
  std::string header;   // "SF  First Last  23"
  std::int32_t headerFore = 0, headerBack = 0xFFFFFF;  // his team's scoreboard colours
  std::int32_t accent = 0;
  std::string photoFile;   // the photo's path, "" when he names none
  int stockPosition = 0;   // the stock picture when the photo cannot be read (1..5, 0 none)
  std::string season;      // " 1999-00 "
  std::string bio;         // "6-8  220 lbs    Age: 27", "" when not shown
  std::string school;
  std::string overall;     // "##.0"
  std::string ratings1, ratings2;
  std::string statsHeading, pctHeading;
  std::string statRows[3];  // " Real", " Rep ", " Game"
  std::string pctRows[2];
  std::string nickname;
  std::string career;  // "Career Avg 12.3", "" when not shown
};

// The career scoring average of the encyclopedia, kept per player (names and birth year) for
// the game, so a hover reads the encyclopedia file once per player at most.
class CareerLineCache {
 public:
  // "" when the rules hide career statistics, the index is empty or no record counts.
  std::string CareerLine(const Session& s, int side, int slot);
  void Clear() { lines_.Clear(); }

 private:
  CompactCareerCache lines_;
};

// Builds the card of the player in `slot` of `side` at court position `position`. The overall
// rating and the efficiency ratings are computed on a copy of his record, so a hover changes
// nothing of the game or the league. `career` may be null (no career line).
PlayerCardText BuildPlayerCard(Session& s, int side, int position, int slot, CareerLineCache* career);

// The pieces, for tests and the other cards: the header's uniform part ("  23", "" when not
// shown); the first ratings line; a statistics row (k 0 real, 1 replay, 2 this game); a
// percentages row (k 0 or 1) with the efficiency rating given.
std::string CardUniformText(const std::string& uniform);
std::string CardSeasonText(int seasonYear);
std::string CardBioText(int feet, int inches, int weight, int age);
std::string CardOffenseRatingText(int offenseRating, int outside, int inside, int three, int drive, int passing,
                                  bool threePointShot);

}  // namespace zo
