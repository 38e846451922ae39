/*
 * Lays out the header, player and totals rows of a box score in fixed columns. Each print function
 * gathers its figures in a `BoxFigures`, prints them to the caller's writer and ends the line. The
 * three-point rule and the two optional column settings are read anew by each function, so the
 * rows line up only while those stay unchanged from header to totals. The percentage and
 * game-score text helpers use whole-number arithmetic for ordinary figures and fall back to a
 * general formatter beyond that.
 */
#include "season/BoxScoreLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/StatLine.h"
#include "season/BoxFigures.h"

namespace zo {

namespace {

bool ThreePointShot(const Session& s) { return s.league.RulesRecord.ThreePointShot == 1; }
bool PlusMinusColumn(const Session& s) { return s.settings.SettingsRecord.BoxPlusMinus == 1; }
bool GameScoreColumn(const Session& s) { return s.settings.SettingsRecord.BoxGameScore == 1; }

bool ValidSide(int side) { return side == 1 || side == 2; }
bool ValidSlot(int slot) { return slot >= RosterBlock::kFirstSlot && slot <= RosterBlock::kLastSlot; }

}  // namespace

std::string RightAligned(const std::string& text, int width) {
  // Tested before the cast: a negative width would become a huge unsigned size.
  if (width <= 0) return {};
  const auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) return text.substr(text.size() - w);
  return std::string(w - text.size(), ' ') + text;
}

std::string RightAligned(long long value, int width) { return RightAligned(CStr(value), width); }

// The most attempts whose shares are written without the formatter (every share up to it is
// checked against the formatter's).
constexpr int kExactShareAttempts = 400;

std::string BoxPercentage(int made, int attempted) {
  // No attempts counts as a ratio of zero, which avoids the division and shows ".000".
  const double ratio = attempted == 0 ? 0.0 : static_cast<double>(made) / attempted;
  if (ratio == 1.0) return "1.000";
  if (ratio == 0.0) return ".000";
  // A share of a box's figures, .001 to .999: the thousandths rounded half up, as the pattern
  // gives them, without the formatter (checked against it over every such share).
  if (made > 0 && made < attempted && attempted <= kExactShareAttempts) {
    // Adding half the divisor rounds half up in whole numbers: 1 of 16 is 62.5 thousandths, (2000
    // + 16) / 32 = 63, so ".063". The cap on attempts also keeps 2000 * made far inside an int.
    const int thousandths = (2000 * made + attempted) / (2 * attempted);
    // Within the cap the value runs from 3 (1 of 400) to 998 (399 of 400), so three digits hold
    // it.
    if (thousandths >= 1 && thousandths <= 999)
      return {'.', static_cast<char>('0' + thousandths / 100), static_cast<char>('0' + thousandths / 10 % 10),
              static_cast<char>('0' + thousandths % 10)};
  }
  std::string text = Format(ratio, ".###");
  // A share whose text came out short is filled with zeros: ".5" becomes ".5000" and is cut to
  // ".500".
  if (text.size() < 4) text = Left(text + "000", 4);
  return text;
}

std::string BoxMinutes(int tenths) {
  // Adding 0.49 before cutting to whole seconds drops a part second of .5: 125 tenths give 12.99,
  // so 12, while 126 give 13.09, so 13.
  const long long seconds = Int(tenths / 10.0 + 0.49);
  const long long minutes = Int(static_cast<double>(seconds) / 60.0);
  const long long rest = seconds - 60 * minutes;
  return CStr(minutes) + ":" + (rest < 10 ? "0" : "") + CStr(rest);
}

double BoxGameScore(const StatLine& l, double fieldGoalAttemptWeight) {
  // Twenty points on 8 of 15 from the field and 4 of 5 free throws give 20 + 3.2 - 10.5 - 0.4 =
  // 12.3 at the default weight, before rebounds and the other counts.
  return l.Points() + 0.4 * l.FieldGoalsMade - fieldGoalAttemptWeight * l.FieldGoalsAttempted -
         0.4 * (l.FreeThrowsAttempted - l.FreeThrowsMade) + 0.7 * l.OffensiveRebounds +
         0.3 * l.DefensiveRebounds() + l.Steals + 0.7 * l.Assists + 0.7 * l.Blocks -
         0.4 * l.PersonalFouls - l.Turnovers;
}

std::string BoxGameScoreText(double score) {
  // Rounded to tenths first, so a score just below zero shows "0.0", not "-0.0".
  const double whole = std::round(score * 10.0);
  // A score of whole tenths a box can hold: "%.1f" of whole / 10 is the digits of whole with a
  // point before the last, written here without the formatter.
  if (std::fabs(whole) < 1e15) {
    const long long k = static_cast<long long>(whole);
    const long long magnitude = k < 0 ? -k : k;
    char text[32];
    char* at = text;
    // The sign is written on its own because the whole part may be zero: -3 tenths has magnitude
    // 3, giving "-", "0", "." and "3".
    if (k < 0) *at++ = '-';
    at = std::to_chars(at, text + sizeof text, magnitude / 10).ptr;
    *at++ = '.';
    *at++ = static_cast<char>('0' + magnitude % 10);
    return std::string(text, at);
  }
  double tenths = whole / 10.0;
  if (tenths == 0.0) tenths = 0.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", tenths);
  return text;
}

void PrintBoxHeader(ReportWriter& out, const Session& s) {
  // Both header texts must begin with `kBoxHeaderMark` at this column, since the graphic box score
  // reads the lines back by position.
  out.Tab(static_cast<int>(kBoxHeaderColumn));
  out.PrintAscii(ThreePointShot(s) ? "Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts"
                              : "Min     FG     FT    Reb  Ast To St Bk PF Pts");
  if (PlusMinusColumn(s)) out.PrintAscii("    +/-");
  if (GameScoreColumn(s)) out.PrintAscii("    GS");
  out.EndLine();
}

void PrintBoxPlayerLine(ReportWriter& out, const Session& s, int side, int slot) {
  if (!ValidSide(side) || !ValidSlot(slot)) {
    // The line is ended even without figures, so a name already printed on it does not run into
    // the next row.
    out.EndLine();
    return;
  }
  // `Stats[2]` is the current game's line, the same one the box file stores.
  const StatLine& l = s.Rosters[static_cast<std::size_t>(side)][slot].Stats[2];
  const GamePlayer& gp = s.game.Player(side, slot);
  const bool three = ThreePointShot(s);
  // The minutes take columns 15 to 17 whatever the seconds: BoxMinutes, its minutes aligned.
  const long long seconds = Int(gp.PlayingTimes / 10.0 + 0.49);
  const long long minutes = Int(static_cast<double>(seconds) / 60.0);
  const long long rest = seconds - 60 * minutes;
  BoxFigures figures(out);
  // The seconds are written unpadded, so the separator carries their leading zero: 4256 tenths are
  // 426 seconds, shown as "  7:06".
  figures.Number(minutes, 3).Text(rest < 10 ? ":0" : ":").Digits(rest);
  figures.Made(l.FieldGoalsMade, 4, l.FieldGoalsAttempted);
  if (three) figures.Tab(28).Made(l.ThreesMade, 4, l.ThreesAttempted);
  // Without the three-point column everything from here on moves seven columns left, as in the
  // header text.
  figures.Tab(three ? 35 : 28).Made(l.FreeThrowsMade, 4, l.FreeThrowsAttempted);
  figures.Tab(three ? 42 : 35).Made(l.OffensiveRebounds, 4, l.Rebounds);
  figures.Tab(three ? 50 : 43).Number(l.Assists, 3).Number(l.Turnovers, 3).Number(l.Steals, 3);
  figures.Number(l.Blocks, 3).Number(l.PersonalFouls, 3).Text(" ").Number(l.Points(), 3);
  if (PlusMinusColumn(s)) figures.Text("  ").Number(gp.PlusMinus, 5, true);
  if (GameScoreColumn(s)) figures.Aligned(BoxGameScoreText(BoxGameScore(l)), 6);
  figures.Print();
  out.EndLine();
}

void PrintBoxTotalsLine(ReportWriter& out, const Session& s, int side) {
  // Unlike a player's row, this one starts its own line, so a wrong side writes nothing at all.
  if (!ValidSide(side)) return;
  const Game& g = s.game;
  const StatLine& l = g.Side(side).TeamGameStatLines;
  const bool three = ThreePointShot(s);
  out.PrintAscii("  TOTAL");
  BoxFigures figures(out);
  figures.Tab(21).Number(l.FieldGoalsMade, 4).Text("-").Digits(l.FieldGoalsAttempted);
  if (three) {
    // The field goal attempts start at column 26, so a team with 100 or more fills 26 to 28;
    // starting at 29 with width 3 leaves them room and still puts this dash at column 32.
    figures.Tab(29).Number(l.ThreesMade, 3).Text("-").Digits(l.ThreesAttempted);
    figures.Tab(35).Number(l.FreeThrowsMade, 4).Text("-").Digits(l.FreeThrowsAttempted);
  } else {
    figures.Tab(29).Number(l.FreeThrowsMade, 3).Text("-").Digits(l.FreeThrowsAttempted);
  }
  figures.Tab(three ? 42 : 35).Number(l.OffensiveRebounds, 4).Text("-").Digits(l.Rebounds);
  figures.Tab(three ? 49 : 42).Number(l.Assists, 4);
  figures.Number(l.Turnovers, 3).Number(l.Steals, 3);
  figures.Number(l.Blocks, 3).Number(l.PersonalFouls, 3);
  figures.Text(" ").Number(l.Points(), 3);
  if (PlusMinusColumn(s)) {
    const long long margin = static_cast<long long>(g.Side(side).GameScores) - g.Side(OtherSide(side)).GameScores;
    // Width 7 matches the two blanks and five places of a player's plus-minus, so both end in the
    // same column.
    figures.Number(margin, 7, true);
  }
  if (GameScoreColumn(s)) figures.Aligned(BoxGameScoreText(BoxGameScore(l)), 6);
  figures.Print();
  out.EndLine();

  // Columns 23, 30 and 37 equal the header's `kBoxFieldGoalColumn`, `kBoxThreeColumn` and
  // `kBoxFreeThrowColumnWithThree`; a change here must be made there too.
  figures.Tab(23).Text(BoxPercentage(l.FieldGoalsMade, l.FieldGoalsAttempted));
  if (three) {
    figures.Tab(30).Text(BoxPercentage(l.ThreesMade, l.ThreesAttempted));
    figures.Tab(37).Text(BoxPercentage(l.FreeThrowsMade, l.FreeThrowsAttempted));
  } else {
    figures.Tab(30).Text(BoxPercentage(l.FreeThrowsMade, l.FreeThrowsAttempted));
  }
  figures.Print();
  out.EndLine();
}

}  // namespace zo
