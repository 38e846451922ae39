/*
 * Turns a hover code into a player and works out everything needed to draw his card: the pop-up's
 * size and place, the rectangles inside it and the finished texts. Geometry and texts are
 * independent: LayoutPlayerCard works from numbers alone, while BuildPlayerCard reads the session
 * and joins the results of the small text helpers. The statistics rows are built from fixed-width
 * fields, so their columns depend on the headings having matching widths. Sides and slots are
 * range-checked before they are used to reach a player.
 */
#include "game/PlayerPopupCard.h"

#include <algorithm>
#include <cmath>

#include "teams/PlayerLookup.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "game/GameDisplay.h"
#include "rosters/DefaultSalary.h"
#include "teams/PlayerCareer.h"
#include "teams/PlayerEfficiency.h"

namespace zo {

namespace {

int Round(double v) { return static_cast<int>(CInt(v)); }

// Position and size are rounded separately, and a size never falls below 1, so a tiny window still
// gives usable rectangles. Left and top are not limited and may be negative.
PopupRect Rect(double left, double top, double width, double height) {
  return {Round(left), Round(top), std::max(1, Round(width)), std::max(1, Round(height))};
}

// The fixed-width field of the card's rows: blanks in front, the last n characters kept.
std::string Field5(const std::string& text, int n) { return Right("     " + text, n); }

bool ValidSide(int side) { return side == 1 || side == 2; }

}  // namespace

// ---- which player ----

MouseOverTarget ResolveMouseOverPlayer(const Session& s, int code, int side) {
  MouseOverTarget t;
  if (!ValidSide(side)) return t;
  t.side = side;
  // Both number ranges lead to the same position: codes 3 and 8 each give position 3. For any
  // other code the side stays set, but position and slot remain 0.
  if (code >= 1 && code <= 5) t.position = code;
  else if (code >= 6 && code <= 10) t.position = code - 5;
  else return t;
  const int slot = OnCourt(s, side, t.position);
  // A slot outside 1 to 30 becomes 0 while the position is kept, so a caller can tell an empty
  // position from a bad code.
  t.slot = slot >= 1 && slot <= 30 ? slot : 0;
  return t;
}

bool OffenseLabelOpensPopup(const Session& s, bool benchPanelShown) {
  // This is a prefix test, so it covers every state whose name begins with JUMP.
  return !s.game.GameState.view().starts_with("JUMP") && !benchPanelShown;
}

// The result is a position from 1 to 5, which ResolveMouseOverPlayer accepts as a code together
// with the defense's side.
int DefenderPopupCode(const Session& s, int offensivePosition) {
  const int defense = s.game.DefenseSide;
  if (!ValidSide(defense) || offensivePosition < 1 || offensivePosition > 5) return 0;
  const int code = s.game.Side(defense).CurrentMatchups[static_cast<std::size_t>(offensivePosition)];
  return code >= 1 && code <= 5 ? code : 0;
}

// ---- size and place ----

PopupRect MouseOverSize(int windowWidth, int windowHeight, int courtSize, int previousWidth) {
  PopupRect r;
  r.height = std::max(1, Round(0.46 * windowHeight));
  // A window 10000 wide gives 2300 on the half court and 1980 on the full court.
  if (courtSize == 0) r.width = Round(0.23 * windowWidth);
  else if (courtSize == 1) r.width = Round(0.198 * windowWidth);
  else r.width = previousWidth;
  r.width = std::max(1, r.width);
  return r;
}

PopupRect PlaceMouseOver(int courtWidth, int courtHeight, int popupWidth, int popupHeight, bool jumpBall,
                         int offenseSide) {
  PopupRect r{0, 0, popupWidth, popupHeight};
  // The centred value stands for a jump ball and also for an offense side that is neither 1 nor 2.
  double left = courtWidth / 2.0 - popupWidth / 2.0;
  const double top = courtHeight / 2.0 - popupHeight / 2.0;
  if (!jumpBall) {
    if (offenseSide == 1) left = 0.75 * courtWidth - popupWidth / 2.0;
    else if (offenseSide == 2) left = 0.25 * courtWidth - popupWidth / 2.0;
  }
  r.left = Round(left);
  r.top = Round(top);
  // The edge corrections come after the placement and only move the pop-up left or up. On a court
  // 4000 wide a 2300 pop-up for side 1 starts at 3000 - 1150 = 1850; since 1850 + 2300 + 130
  // exceeds 4000, it moves to 1570.
  if (r.left + popupWidth + 130 > courtWidth) r.left = courtWidth - popupWidth - 130;
  if (r.top + popupHeight + 350 > courtHeight) r.top = courtHeight - popupHeight - 350;
  return r;
}

// ---- the card's layout ----

PlayerCardLayout LayoutPlayerCard(int W, int H, double photoAspectRatio, int headerFontPoints, int closeMarkWidth,
                                  bool gameInProgress) {
  // The card is laid out from two ends: header, photo and the labels beside it hang from the top,
  // while the footer and both tables are measured up from the bottom.
  PlayerCardLayout L;
  L.headerFont = std::max(1, headerFontPoints);
  // The ratio is height over width, so a photo 1500 high at 1.5 is 1000 wide. Zero or a negative
  // ratio falls back to 1.5, which also keeps the division below valid.
  const double aspect = photoAspectRatio > 0 ? photoAspectRatio : 1.5;
  // The top margin is taken from the width, like the left one, so both are equal whatever the
  // card's shape.
  const double plW = 0.98 * W, plH = (285.0 / 3120.0) * H, plL = 0.01 * W, plT = 0.01 * W;
  L.header = Rect(plL, plT, plW, plH);
  const double tall = 0.65 * plH;   // S1 to S3
  const double small = 0.55 * plH;  // the other text labels
  const double imH = 0.33 * H, imW = imH / aspect, imT = 2 * plT + plH;
  L.photo = Rect(plL, imT, imW, imH);
  const double tlH = 0.7 * plH, tlT = H - tlH - 0.01 * W;
  L.footer = Rect(plL, tlT, plW, tlH);
  // The centre of the space between the photo's right edge and the header's right edge; the
  // season, bio, school, rating and career boxes are all centred on it.
  const double cx = plL + imW + (plW - imW) / 2;
  const double s0W = 0.23 * plW, s0H = 0.92 * tall, s0L = cx - s0W / 2;
  L.season = Rect(s0L, imT, s0W, s0H);
  // Bio and school boxes are as wide as the header but shifted right by half the photo's width.
  // They therefore reach over part of the photo, and their text must be drawn centred to appear
  // beside it.
  L.bio = Rect(cx - plW / 2, imT + 0.98 * s0H, plW, tall);
  L.school = Rect(cx - plW / 2, imT + 1.92 * s0H, plW, tall);
  // The rating's height follows its larger font (0.9 of the header's against 0.7).
  const double s4W = 0.2 * plW, s4H = small * 0.9 / 0.7;
  const double s4L = cx - s4W / 2, s4T = imT + imH - 1.8 * s4H;
  L.overall = Rect(s4L, s4T, s4W, s4H);
  const double disc = 0.74 * s4W;
  // A square around the centre of the rating box, so the disc stays behind the number when either
  // size changes.
  L.disc = Rect(s4L + s4W / 2 - disc / 2, s4T + s4H / 2 - disc / 2, disc, disc);
  const double s5W = 0.95 * plW, s5H = 1.95 * tall;
  L.ratings = Rect(W / 2.0 - s5W / 2, imT + imH + 0.1 * s5H, s5W, s5H);
  // The heading and three rows at steps of 0.9 need 3.8 label heights: the last row starts 1.1
  // above the footer and ends 0.1 above it. Another row would need a larger factor here and in the
  // percentages block.
  double top = tlT - 3.8 * small;
  L.statsHeading = Rect(plL, top, plW, small);
  for (auto& row : L.statRows) {
    top += 0.9 * small;
    row = Rect(plL, top, plW, small);
  }
  // With two rows the last one starts 4.9 label heights above the footer and ends at 3.9, just
  // clear of the statistics heading at 3.8.
  top = tlT - 6.7 * small;
  L.pctHeading = Rect(plL, top, plW, small);
  for (auto& row : L.pctRows) {
    top += 0.9 * small;
    row = Rect(plL, top, plW, small);
  }
  const double s21W = 1.9 * s0W;
  L.career = Rect(s0L + s0W / 2 - s21W / 2, imT + 2.9 * s0H, s21W, s0H);
  // The logo is taller than the footer, so outside a game it rises above the footer from the lower
  // right corner. During a game it is aligned with the ratings' right edge and the disc's middle,
  // so both rectangles must be set before this point.
  const double logo = 1.6 * tlH;
  if (gameInProgress)
    L.logo = Rect(L.ratings.left + L.ratings.width - logo, L.disc.top + L.disc.height / 2.0 - logo / 2, logo, logo);
  else
    L.logo = Rect(plL + plW - 1.1 * logo, tlT + tlH - 1.1 * logo, logo, logo);
  L.closeMark = Rect(0.98 * W - closeMarkWidth, 0.02 * H, closeMarkWidth, plH);
  return L;
}

// ---- the card's texts ----

std::string CardUniformText(const std::string& uniform) {
  const std::string u = Trim(uniform);
  // Zero is a valid number but gives Val 0, so "0" and "00" are tested as text. A uniform without
  // a positive number yields an empty string, and the header then ends with the name.
  if (u == "0" || u == "00" || Val(u) > 0) return "  " + u;
  return {};
}

std::string CardSeasonText(int seasonYear) {
  // Only the last two digits of the following year are kept, so 1999 is followed by 00.
  return " " + std::to_string(seasonYear) + "-" + Right(std::to_string(seasonYear + 1), 2) + " ";
}

std::string CardBioText(int feet, int inches, int weight, int age) {
  std::string text;
  if (feet != 0) text = std::to_string(feet) + "-" + std::to_string(inches);
  if (weight > 0) text += "  " + std::to_string(weight) + " lbs";
  text += "    Age: " + std::to_string(age);
  // Each part brings its own leading blanks, so trimming is needed when the first ones are
  // missing: no height, 220 pounds and age 27 give "220 lbs    Age: 27".
  text = Trim(text);
  return Len(text) > 1 ? text : std::string();
}

std::string CardOffenseRatingText(int offenseRating, int outside, int inside, int three, int drive, int passing,
                                  bool threePointShot) {
  // The offense rating is stored in tenths and rounded half up: 74 shows 7, 75 shows 8, and 105
  // rounds to 11 and shows 10+. The passing rating is compared with 10 unscaled.
  const int off = static_cast<int>(std::floor(offenseRating / 10.0 + 0.5));
  std::string line = "Off: " + (off > 10 ? std::string("10+") : std::to_string(off));
  line += "  Out: " + std::to_string(outside) + "  In: " + std::to_string(inside);
  if (threePointShot) line += "  3P: " + std::to_string(three);
  line += "  Dr:" + std::to_string(drive);
  line += "  Pass:" + (passing > 10 ? std::string("10+") : std::to_string(passing));
  return line;
}

namespace {

// Rows 0 and 1 divide season totals by games played, while row 2 prints this game's totals as
// whole numbers. The field widths 5, 5, 5, 4, 4, 5 are the same in both branches, so the three
// rows stay in line.
std::string StatRow(const StatLine& line, int k, int playingTimes) {
  static const char* kLabels[] = {" Real", " Rep ", " Game"};
  std::string row = kLabels[k];
  const int points = line.Points();
  if (k < 2) {
    // Without games the row is only its label, which also avoids dividing by zero.
    if (line.Games <= 0) return row;
    const double g = line.Games;
    const auto per = [g](double v) { return Format(v / g, "##.0"); };
    row += Field5(per(line.Minutes), 5) + Field5(per(line.Rebounds), 5) + Field5(per(line.Assists), 5) +
           Field5(per(line.Steals), 4) + Field5(per(line.Blocks), 4) + Field5(per(points), 5);
    return row;
  }
  // Minutes come from the playing time passed in, not from the line, at 600 units to the minute.
  // The integer division drops the rest: 1850 gives 3.
  row += Field5(std::to_string(playingTimes / 600), 5) + Field5(std::to_string(line.Rebounds), 5) +
         Field5(std::to_string(line.Assists), 5) + Field5(std::to_string(line.Steals), 4) +
         Field5(std::to_string(line.Blocks), 4) + Field5(std::to_string(points), 5);
  return row;
}

// The "Game" row's line: while a shot waits for its click, the line the player had as the play
// began, so the card tells nothing of the shot's result before it is seen.
const StatLine& GameLineShown(const Session& s, int side, int slot) {
  // Returns a reference into the session, so the result must be used before the session's lines
  // change. The current line is also the answer when there is no view or no kept line for this
  // slot.
  const StatLine& now = SidePlayer(s, side, slot).Stats[2];
  if (s.view == nullptr || !s.view->ClickToShootShown()) return now;
  for (const Game::CourtLineBefore& kept : s.game.CourtLinesBeforePlay[static_cast<std::size_t>(side)])
    if (kept.Slot == slot) return kept.Line;
  return now;
}

std::string Percent(int made, int attempts) {
  // The dash text is six characters long, the same as the field below, so a player without
  // attempts does not shift the later columns.
  if (attempts < 1) return "    - ";
  return Field5(PercentageText(made, attempts), 6);
}

std::string PctRow(const StatLine& line, int k, double per) {
  std::string row = k == 0 ? " Real" : " Rep ";
  row += Percent(line.FieldGoalsMade, line.FieldGoalsAttempted) + Percent(line.ThreesMade, line.ThreesAttempted) +
         Percent(line.FreeThrowsMade, line.FreeThrowsAttempted);
  row += Right("        " + Format(per, "##0.0"), 8);
  return row;
}

}  // namespace

// The range check comes first because side and slot are used to fetch the record handed to the
// cache.
std::string CareerLineCache::CareerLine(const Session& s, int side, int slot) {
  if (!ValidSide(side) || slot < 1 || slot > 30) return {};
  return lines_.CareerLine(s, SidePlayer(s, side, slot));
}

PlayerCardText BuildPlayerCard(Session& s, int side, int position, int slot, CareerLineCache* career) {
  PlayerCardText card;
  // An invalid side or slot returns the card with filled still false and its default colours;
  // callers must test filled before showing it.
  if (!ValidSide(side) || slot < 1 || slot > 30) return card;
  card.filled = true;
  const PlayerRecord& p = SidePlayer(s, side, slot);
  const TeamRecord& team = SideTeam(s, side);
  // The colours of his side's scoreboard label, taken from the team and the scoreboard style
  // rather than from a drawn scoreboard: while a play is shown the scoreboard draws nothing, and
  // the shooter's card opened then would be black on black.
  const TeamColors colors = ScoreLabelColors(s, side);
  card.headerFore = colors.fore;
  card.headerBack = colors.back;
  card.accent = team.AccentColor;

  // A position outside the table only leaves the abbreviation blank; the rest of the card is still
  // built, since the player is found by slot.
  const auto& abbreviations = s.league.PositionAbbreviations;
  const std::string positionText =
      position >= 0 && position < static_cast<int>(abbreviations.size()) ? abbreviations[static_cast<std::size_t>(position)]
                                                                           : std::string();
  card.header = positionText + "  " + Trim(p.FirstName) + " " + Trim(p.LastName) + CardUniformText(p.Uniform);

  card.photoFile = CardPhotoFile(s, p);
  card.stockPosition = CardStockPosition(p);

  card.season = CardSeasonText(p.SeasonYear);
  card.bio = CardBioText(p.HeightFeet, p.HeightInches, p.Weight, p.Age);
  card.school = Trim(p.School);

  // The rating only: a hover stores no salary and repairs no position.
  card.overall = Format(OverallRatingOnly(s.league, p), "##.0");

  card.ratings1 = CardOffenseRatingText(p.OffenseRating, p.OutsideRating, p.InsideRating, p.ThreeRating, p.DriveRating,
                                        p.PassingRating, s.league.RulesRecord.ThreePointShot == 1);
  card.ratings2 = "Defense  Out: " + std::to_string(p.DefenseOutsideRating) +
                  "  In: " + std::to_string(p.DefenseInsideRating) + "  To: " + std::to_string(p.ForceTurnoverRating);

  card.statsHeading = "       Min  Reb  Ast  St  Bk  Pts";
  const int played = s.game.Side(side).Players[static_cast<std::size_t>(slot)].PlayingTimes;
  for (int k = 0; k < 3; ++k) {
    // Only the third row goes through GameLineShown, because a waiting shot can affect this game's
    // line. The first two are read straight from the record.
    const StatLine& line = k == 2 ? GameLineShown(s, side, slot) : p.Stats[static_cast<std::size_t>(k)];
    card.statRows[k] = StatRow(line, k, played);
  }
  card.pctHeading = "        FG%  3PT%   FT%     PER";
  const PerValues per = CalculatePlayerPer(s, "PLAYER", side, slot);
  // The efficiency values are offset by one against the statistics: row 0 takes per[1] and row 1
  // takes per[2].
  for (int k = 0; k < 2; ++k) card.pctRows[k] = PctRow(p.Stats[static_cast<std::size_t>(k)], k, per[static_cast<std::size_t>(k + 1)]);

  card.nickname = Trim(team.Nickname);
  if (career != nullptr) card.career = career->CareerLine(s, side, slot);
  return card;
}

}  // namespace zo
