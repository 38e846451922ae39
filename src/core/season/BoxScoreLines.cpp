#include "season/BoxScoreLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/StatLine.h"

namespace zo {

namespace {

bool ThreePointShot(const Session& s) { return s.league.RulesRecord.ThreePointShot == 1; }
bool PlusMinusColumn(const Session& s) { return s.settings.SettingsRecord.BoxPlusMinus == 1; }
bool GameScoreColumn(const Session& s) { return s.settings.SettingsRecord.BoxGameScore == 1; }

bool ValidSide(int side) { return side == 1 || side == 2; }
bool ValidSlot(int slot) { return slot >= RosterBlock::kFirstSlot && slot <= RosterBlock::kLastSlot; }

// A line's figures (a player's, a TOTAL line's, a made-attempted pair) put together and printed
// at once: the writer counts the characters of every print, and each figure printed on its own
// was a growth of the report's text. The texts are those of RightAligned and the writer's
// PrintRight and PrintDigits; every figure is plain ASCII. A tab the line has not reached yet is
// its blanks in place; past it (a figure wider than its column) the line so far is printed and
// the writer's own tab starts the next line.
class Figures {
 public:
  explicit Figures(ReportWriter& out) : out_(out) {}

  // The short steps are always inline: a call each cost about as much as the step.
  [[gnu::always_inline]] Figures& Text(std::string_view s) {
    Room(s.size());
    // By the byte: the texts are a figure's few digits or a separator.
    for (const char c : s.substr(0, std::min(s.size(), sizeof text_ - size_))) text_[size_++] = c;
    return *this;
  }
  [[gnu::always_inline]] Figures& Blanks(std::size_t n) {
    if (n <= 8 && sizeof text_ - size_ >= 8) {  // a tab's or a figure's few, stored at once
      std::memcpy(text_ + size_, "        ", 8);
      size_ += n;
      return *this;
    }
    Room(n);
    n = std::min(n, sizeof text_ - size_);
    for (std::size_t k = 0; k < n; ++k) text_[size_ + k] = ' ';
    size_ += n;
    return *this;
  }
  // RightAligned(value, width), with "+" before a positive value when `plus` (Signed).
  Figures& Number(long long value, int width, bool plus = false) {
    // Nearly every figure of a box is a few digits that fit their field: written from the
    // field's right end, after its blanks stored at once.
    static constexpr long long kFitting[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    if (value < 0 || (plus && value > 0) || width < 1 || width > 8 || value >= kFitting[width] ||
        sizeof text_ - size_ < 8)
      return AnyNumber(value, width, plus);
    std::memcpy(text_ + size_, "        ", 8);
    char* at = text_ + size_ + width;
    auto digits = static_cast<std::uint32_t>(value);
    do {
      *--at = static_cast<char>('0' + digits % 10);
      digits /= 10;
    } while (digits != 0);
    size_ += static_cast<std::size_t>(width);
    return *this;
  }
  [[gnu::noinline]] Figures& AnyNumber(long long value, int width, bool plus) {
    char digits[24];
    char* at = digits;
    if (plus && value > 0) *at++ = '+';
    at = std::to_chars(at, digits + sizeof digits, value).ptr;
    return Aligned(std::string_view(digits, static_cast<std::size_t>(at - digits)), width);
  }
  // RightAligned(text, width).
  Figures& Aligned(std::string_view s, int width) {
    if (width <= 0) return *this;
    const auto w = static_cast<std::size_t>(width);
    if (s.size() >= w) return Text(s.substr(s.size() - w));
    return Blanks(w - s.size()).Text(s);
  }
  // CStr(value).
  [[gnu::always_inline]] Figures& Digits(long long value) {
    if (value >= 0 && value < 100 && sizeof text_ - size_ >= 2) {  // the attempts of a pair, mostly
      if (value >= 10) text_[size_++] = static_cast<char>('0' + value / 10);
      text_[size_++] = static_cast<char>('0' + value % 10);
      return *this;
    }
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  // Pair(made, width, attempted).
  Figures& Made(int made, int width, int attempted) { return Number(made, width).Text("-").Digits(attempted); }
  // The writer's Tab(column) (a column past 1).
  [[gnu::always_inline]] Figures& Tab(int column) {
    const int at = out_.Column() + static_cast<int>(size_);
    if (at <= column) return Blanks(static_cast<std::size_t>(column - at));
    Print();
    out_.Tab(column);
    return *this;
  }
  // Prints what was put together.
  void Print() {
    out_.PrintAscii(std::string_view(text_, size_));
    size_ = 0;
  }

 private:
  // A text that would not fit goes after the line so far, printed first (never with a box's
  // figures).
  void Room(std::size_t n) {
    if (n > sizeof text_ - size_) Print();
  }

  ReportWriter& out_;
  char text_[192];
  std::size_t size_ = 0;
};

}  // namespace

std::string RightAligned(const std::string& text, int width) {
  if (width <= 0) return {};
  const auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) return text.substr(text.size() - w);
  return std::string(w - text.size(), ' ') + text;
}

std::string RightAligned(long long value, int width) { return RightAligned(CStr(value), width); }

void PrintMadePair(ReportWriter& out, long long made, int width, long long attempted) {
  Figures figures(out);
  figures.Number(made, width).Text("-").Digits(attempted);
  figures.Print();
}

// The most attempts whose shares are written without the formatter (every share up to it is
// checked against the formatter's).
constexpr int kExactShareAttempts = 400;

std::string BoxPercentage(int made, int attempted) {
  const double ratio = attempted == 0 ? 0.0 : static_cast<double>(made) / attempted;
  if (ratio == 1.0) return "1.000";
  if (ratio == 0.0) return ".000";
  // A share of a box's figures, .001 to .999: the thousandths rounded half up, as the pattern
  // gives them, without the formatter (checked against it over every such share).
  if (made > 0 && made < attempted && attempted <= kExactShareAttempts) {
    const int thousandths = (2000 * made + attempted) / (2 * attempted);
    if (thousandths >= 1 && thousandths <= 999)
      return {'.', static_cast<char>('0' + thousandths / 100), static_cast<char>('0' + thousandths / 10 % 10),
              static_cast<char>('0' + thousandths % 10)};
  }
  std::string text = Format(ratio, ".###");
  if (text.size() < 4) text = Left(text + "000", 4);
  return text;
}

std::string BoxMinutes(int tenths) {
  const long long seconds = Int(tenths / 10.0 + 0.49);
  const long long minutes = Int(static_cast<double>(seconds) / 60.0);
  const long long rest = seconds - 60 * minutes;
  return CStr(minutes) + ":" + (rest < 10 ? "0" : "") + CStr(rest);
}

double BoxGameScore(const StatLine& l, double fieldGoalAttemptWeight) {
  return l.Points() + 0.4 * l.FieldGoalsMade - fieldGoalAttemptWeight * l.FieldGoalsAttempted -
         0.4 * (l.FreeThrowsAttempted - l.FreeThrowsMade) + 0.7 * l.OffensiveRebounds +
         0.3 * (l.Rebounds - l.OffensiveRebounds) + l.Steals + 0.7 * l.Assists + 0.7 * l.Blocks -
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
  out.Tab(static_cast<int>(kBoxHeaderColumn));
  out.PrintAscii(ThreePointShot(s) ? "Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts"
                              : "Min     FG     FT    Reb  Ast To St Bk PF Pts");
  if (PlusMinusColumn(s)) out.PrintAscii("    +/-");
  if (GameScoreColumn(s)) out.PrintAscii("    GS");
  out.EndLine();
}

void PrintBoxPlayerLine(ReportWriter& out, const Session& s, int side, int slot) {
  if (!ValidSide(side) || !ValidSlot(slot)) {
    out.EndLine();
    return;
  }
  const StatLine& l = s.Rosters[static_cast<std::size_t>(side)][slot].Stats[2];
  const GamePlayer& gp = s.game.Player(side, slot);
  const bool three = ThreePointShot(s);
  // The minutes take columns 15 to 17 whatever the seconds: BoxMinutes, its minutes aligned.
  const long long seconds = Int(gp.PlayingTimes / 10.0 + 0.49);
  const long long minutes = Int(static_cast<double>(seconds) / 60.0);
  const long long rest = seconds - 60 * minutes;
  Figures figures(out);
  figures.Number(minutes, 3).Text(rest < 10 ? ":0" : ":").Digits(rest);
  figures.Made(l.FieldGoalsMade, 4, l.FieldGoalsAttempted);
  if (three) figures.Tab(28).Made(l.ThreesMade, 4, l.ThreesAttempted);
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
  if (!ValidSide(side)) return;
  const Game& g = s.game;
  const StatLine& l = g.Side(side).TeamGameStatLines;
  const bool three = ThreePointShot(s);
  out.PrintAscii("  TOTAL");
  Figures figures(out);
  figures.Tab(21).Number(l.FieldGoalsMade, 4).Text("-").Digits(l.FieldGoalsAttempted);
  if (three) {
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
    figures.Number(margin, 7, true);
  }
  if (GameScoreColumn(s)) figures.Aligned(BoxGameScoreText(BoxGameScore(l)), 6);
  figures.Print();
  out.EndLine();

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
