/*
 * Lays out printed player cards as lists of drawing steps, ten small or four large ones to a
 * sheet. CardSheets walks the players, opens a sheet whenever the last is full and gives each card
 * a fresh Pen, which BusinessCard or Postcard moves about to append text and picture steps.
 * Nothing is drawn here: positions come from the page size and the TextMetrics passed in, so both
 * must use the same units. The short text functions turn ratings, counts and seasons into the
 * strings placed on the cards, and CardPhotoPath finds the photo file that goes with a stored
 * name.
 */
#include "teams/PlayerCards.h"

#include <system_error>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/TeamRecord.h"

namespace zo {

namespace {

const CardFont kArial12{"Arial", 12, true, true};
const CardFont kArial18{"Arial", 18, true, true};
const CardFont kCourierLabel{"Courier New", 10, true, true};
// Only the bold is off; the value keeps the italic of its label.
const CardFont kCourierValue{"Courier New", 10, false, true};

// The printer's pen: the place of the next text and the font it is printed in.
class Pen {
 public:
  // Both arguments are held by reference, so the sheet and the metrics must outlive the pen, and
  // the sheet must not move in memory meanwhile.
  Pen(CardSheet& sheet, const TextMetrics& metrics) : sheet_(sheet), metrics_(metrics) {}

  void MoveTo(double x, double y) {
    x_ = x;
    y_ = y;
  }
  double Y() const { return y_; }
  // Prints `text` at the pen; the pen then stays on the line after it or ends the line.
  void Print(const std::string& text, const CardFont& font, bool endsLine) {
    CardStep step;
    step.kind = CardStep::Kind::Text;
    step.x = x_;
    step.y = y_;
    step.text = text;
    step.font = font;
    sheet_.steps.push_back(std::move(step));
    // Ending a line returns x to 0, the page's left edge and not the card's. Whatever prints next
    // inside a card therefore has to set x again, as Row and MoveTo do.
    if (endsLine) {
      x_ = 0;
      y_ += metrics_.Height(text, font);
    } else {
      x_ += metrics_.Width(text, font);
    }
  }
  // Takes its own coordinates and leaves the pen where it was, so pictures don't disturb the flow
  // of text.
  void Picture(CardImage which, double x, double y, double w, double h, const std::string& photo = {}) {
    CardStep step;
    step.kind = CardStep::Kind::Picture;
    step.picture = which;
    step.x = x;
    step.y = y;
    step.width = w;
    step.height = h;
    step.photoFile = photo;
    sheet_.steps.push_back(std::move(step));
  }
  // A label in bold staying on the line, its value plain ending it, at x on the pen's line.
  void Row(double x, const std::string& label, const std::string& value) {
    x_ = x;
    Print(label, kCourierLabel, false);
    // The value starts where the label's measured width ended, and its height alone decides how
    // far down the next row lies.
    Print(value, kCourierValue, true);
  }

 private:
  CardSheet& sheet_;
  const TextMetrics& metrics_;
  double x_ = 0, y_ = 0;
};

// The position is itself the index, so 0 reads the first entry; a value outside 0..5 gives an
// empty string instead of reading past the array.
std::string Abbreviation(const std::array<std::string, 6>& positions, int position) {
  return position >= 0 && position <= 5 ? positions[static_cast<std::size_t>(position)] : std::string();
}

std::string RuleIn(const CardFont& font, double span, const TextMetrics& metrics) {
  return CardRule(span, metrics.Width("_", font));
}

// The pictures of a card: the basketball, then the photo over it when the player has a name.
void Pictures(Pen& pen, const PlayerRecord& p, double x, double ballY, double photoY, double w, double h) {
  pen.Picture(CardImage::Basketball, x, ballY, w, h);
  // The photo step depends on the trimmed PhotoFile, and carries that bare name rather than a
  // path. It has to follow the basketball step, because later steps lie over earlier ones.
  const std::string photo = Trim(p.PhotoFile);
  if (!photo.empty()) pen.Picture(CardImage::Photo, x, photoY, w, h, photo);
}

// Each name is trimmed by itself, so padded fields still end up with a single blank between them.
std::string FullName(const PlayerRecord& p) { return Trim(p.FirstName) + " " + Trim(p.LastName); }

void BusinessCard(Pen& pen, const PlayerRecord& p, const TeamRecord& team, int k, int statLine, double pw, double ph,
                  const TextMetrics& metrics, const std::array<std::string, 6>& positions) {
  // Sizes are shares of an 11 by 8.5 page: cards 2 wide and 3.5 high, in five columns and two
  // rows. With pw 11000 and ph 8500, W is 2000, H 3500, M 500 and N 700. Card k = 8 is then in
  // column 3 of the lower row, at X = 4501 and Y = 4201.
  const double W = 2.0 / 11 * pw, H = 3.5 / 8.5 * ph, M = 0.5 / 11 * pw, N = 0.75 / 8.5 * ph - 50;
  const int column = (k - 1) % 5 + 1;
  const double X = (column - 1) * W + M + 1;
  const double Y = (k - 1) % 10 < 5 ? N + 1 : H + N + 1;
  const CardFont ruleFont{"Arial", 8, true, true};
  // The heading's italic is never switched off: "plain" is only bold off.
  const CardFont lowerRuleFont{"Arial", 8, false, true};

  pen.MoveTo(X, Y);
  pen.Print(FullName(p), kArial12, true);
  pen.MoveTo(X, Y + 85);
  const std::string upperRule = RuleIn(ruleFont, W, metrics);
  pen.Print(upperRule, ruleFont, true);
  Pictures(pen, p, X, Y + 325, Y + 325, kCardPictureWidth, kCardPictureHeight);

  const double ratingsX = X + 0.47 * W;
  pen.MoveTo(ratingsX, Y + metrics.Height(upperRule, kCourierLabel) + 75);
  // Age heads the same column as the ratings, so without an age (0) the rows below move up one
  // line.
  if (p.Age != 0) pen.Row(ratingsX, "Age ", CStr(static_cast<int>(p.Age)));
  pen.Row(ratingsX, "Off: ", CardOffense(p.OffenseRating));
  pen.Row(ratingsX, "Pass: ", CardRating(p.PassingRating, true));
  pen.Row(ratingsX, "Def-Man: ", CardRating(p.DefenseOutsideRating, false));
  pen.Row(ratingsX, "Def-To: ", CardRating(p.ForceTurnoverRating, false));
  pen.Row(ratingsX, "Reb-Def: ", CardRating(p.DefensiveReboundRating, true));
  pen.Row(ratingsX, "Reb-Off: ", CardRating(p.OffensiveReboundRating, true));

  // statLine counts from 1 while Stats counts from 0. CardSheets passes only 1 or 2, which keeps
  // the index at 0 or 1.
  const StatLine& s = p.Stats[static_cast<std::size_t>(statLine - 1)];
  const long long points = s.Points();
  // The statistics start at a fixed share of the card's height, so a missing Age row above doesn't
  // shift them. Both columns begin at this same y.
  const double statsY = Y + 0.48 * H;
  pen.MoveTo(X, statsY);
  pen.Row(X, "  G ", CardCount(s.Games));
  pen.Row(X, "Min ", CardCount(s.Minutes));
  pen.Row(X, " FG ", CardCount(s.FieldGoalsMade));
  pen.Row(X, "FG% ", CardPercent(s.FieldGoalsMade, s.FieldGoalsAttempted));
  pen.Row(X, " F3 ", CardCount(s.ThreesMade));
  pen.Row(X, "F3% ", CardPercent(s.ThreesMade, s.ThreesAttempted));
  pen.Row(X, " FT ", CardCount(s.FreeThrowsMade));
  pen.Row(X, "FT% ", CardPercent(s.FreeThrowsMade, s.FreeThrowsAttempted));
  pen.MoveTo(ratingsX, statsY);
  pen.Row(ratingsX, "Reb ", CardCount(s.Rebounds));
  pen.Row(ratingsX, "Ast ", CardCount(s.Assists));
  pen.Row(ratingsX, " St ", CardCount(s.Steals));
  pen.Row(ratingsX, " Bk ", CardCount(s.Blocks));
  pen.Row(ratingsX, " To ", CardCount(s.Turnovers));
  pen.Row(ratingsX, " Pf ", CardCount(s.PersonalFouls));
  pen.Row(ratingsX, "Pts ", CardCount(points));
  pen.Row(ratingsX, "Ave ", CardAverage(points, s.Games));

  const std::string where = CardPositions(p, positions);
  // The footer is placed upwards from the card's bottom edge, independent of how many rows were
  // printed. Half the measured text width is taken off the middle to centre it.
  pen.MoveTo(X - 130 + W / 2 - metrics.Width(where, kArial12) / 2 - 1, Y + H - 800);
  pen.Print(where, kArial12, true);
  pen.MoveTo(X, Y + H - 650);
  pen.Print(RuleIn(lowerRuleFont, W, metrics), lowerRuleFont, true);
  const std::string season = CardSeason(team.SeasonYear) + " " + Trim(team.City);
  pen.MoveTo(X - 130 + W / 2 - metrics.Width(season, kArial12) / 2, Y + H - 475);
  pen.Print(season, kArial12, true);
}

void Postcard(Pen& pen, const PlayerRecord& p, const TeamRecord& team, int k, int statLine, double pw, double ph,
              const TextMetrics& metrics, const std::array<std::string, 6>& positions) {
  const double W = pw / 2, H = ph / 2;
  // Odd cards go left and even ones right; the first two of every four are on top. Card 3 is
  // therefore at the lower left, with L = 1 and T = H + 1.
  const double L = k % 2 == 1 ? 1 : W + 1;
  const double T = (k - 1) % 4 < 2 ? 1 : H + 1;
  const CardFont ruleFont{"Arial", 8, false, false};
  const double span = static_cast<double>(CInt(pw / 2));

  pen.MoveTo(L, T);
  pen.Print(FullName(p), kArial18, false);
  const std::string primary = Abbreviation(positions, p.PrimaryPosition);
  // The measured width is subtracted so that the abbreviation ends 400 units before the card's
  // right edge, whatever its length.
  pen.MoveTo(L + W - metrics.Width(primary, kArial18) - 400, T);
  pen.Print(primary, kArial18, false);
  pen.MoveTo(L, T + 290);
  const std::string rule = RuleIn(ruleFont, span, metrics);
  pen.Print(rule, ruleFont, true);
  // Measured in the heading's font, this height pushes the pictures down by one heading line.
  const double TH = metrics.Height(rule, kArial18);
  Pictures(pen, p, L, T + TH + 255, T + TH + 75, 1.5 * kCardPictureWidth, 1.5 * kCardPictureHeight);

  const double firstLine = T + 0.1 * H - 250;
  // Age stands in a place of its own further right, and the pen then returns to the same line for
  // the ratings. Unlike on the small card, a missing age moves nothing.
  if (p.Age != 0) {
    pen.MoveTo(L + W - 1700, firstLine);
    pen.Row(L + W - 1700, "Age ", CStr(static_cast<int>(p.Age)));
  }
  const double ratingsX = L + W - 4000;
  pen.MoveTo(ratingsX, firstLine);
  pen.Row(ratingsX, "Offense: ", CardOffense(p.OffenseRating));
  pen.Row(ratingsX, "Off-Inside: ", CardRating(p.InsideRating, false));
  pen.Row(ratingsX, "Off-Outside: ", CardRating(p.OutsideRating, false));
  pen.Row(ratingsX, "Off-Drive: ", CardRating(p.DriveRating, false));
  pen.Row(ratingsX, "Fastbreak: ", CardRating(p.FastbreakRating, false));
  pen.Row(ratingsX, "Passing: ", CardRating(p.PassingRating, true));
  pen.Row(ratingsX, "Defense-Out: ", CardRating(p.DefenseOutsideRating, false));
  pen.Row(ratingsX, "Defense-To: ", CardRating(p.ForceTurnoverRating, false));
  pen.Row(ratingsX, "Reb-Defense: ", CardRating(p.DefensiveReboundRating, true));
  pen.Row(ratingsX, "Reb-Offense: ", CardRating(p.OffensiveReboundRating, true));
  pen.Row(ratingsX, "Durability: ", CardRating(p.DurabilityRating, false));
  pen.Row(ratingsX, "Sportsmanship: ", CardRating(p.SportsmanshipRating, false));

  const StatLine& s = p.Stats[static_cast<std::size_t>(statLine - 1)];
  const long long points = s.Points();
  const double statsY = T + 0.44 * H;
  const double first = L + 0.1 * W, second = L + 0.47 * W;
  pen.MoveTo(first, statsY);
  pen.Row(first, "  G ", CardCount(s.Games));
  pen.Row(first, "Min ", CardCount(s.Minutes));
  pen.Row(first, "FGM ", CardCount(s.FieldGoalsMade));
  pen.Row(first, "FGA ", CardCount(s.FieldGoalsAttempted));
  pen.Row(first, "FG% ", CardPercent(s.FieldGoalsMade, s.FieldGoalsAttempted));
  pen.Row(first, "F3M ", CardCount(s.ThreesMade));
  pen.Row(first, "F3A ", CardCount(s.ThreesAttempted));
  pen.Row(first, "F3% ", CardPercent(s.ThreesMade, s.ThreesAttempted));
  pen.Row(first, "FTM ", CardCount(s.FreeThrowsMade));
  pen.Row(first, "FTA ", CardCount(s.FreeThrowsAttempted));
  pen.Row(first, "FT% ", CardPercent(s.FreeThrowsMade, s.FreeThrowsAttempted));
  pen.MoveTo(second, statsY);
  pen.Row(second, "Reb ", CardCount(s.Rebounds));
  pen.Row(second, "OReb", CardCount(s.OffensiveRebounds));
  pen.Row(second, "Ast ", CardCount(s.Assists));
  pen.Row(second, " St ", CardCount(s.Steals));
  pen.Row(second, " Bk ", CardCount(s.Blocks));
  pen.Row(second, " To ", CardCount(s.Turnovers));
  pen.Row(second, " Pf ", CardCount(s.PersonalFouls));
  pen.Row(second, " Dq ", CardCount(s.Disqualifications));
  pen.Row(second, "Pts ", CardCount(points));
  pen.Row(second, "Ave ", CardAverage(points, s.Games));

  pen.MoveTo(L, T + H - 2000);
  pen.Print(rule, ruleFont, true);
  const std::string season = CStr(static_cast<int>(team.SeasonYear)) + " " + Trim(team.City);
  pen.MoveTo(L + W / 2 - metrics.Width(season, kArial18) / 2, T + H - 1725);
  pen.Print(season, kArial18, true);
  pen.MoveTo(L, T + H - 1400);
  pen.Print(rule, ruleFont, true);
}

}  // namespace

// Padding in front and keeping the last four characters gives a right-aligned field, so figures
// line up under each other in the fixed-width font.
std::string CardCount(long long value) { return Right("  " + Str(value), 4); }

std::string CardPercent(int made, int attempted) { return PercentageText(made, attempted); }

// Shares the four-character field of CardCount: 8.5 becomes " 8.5" and 12.3 fills it.
std::string CardAverage(long long points, int games) {
  return Right("    " + Format(PerGame(static_cast<double>(points), games), "#0.0"), 4);
}

// With the cap, 10 prints as "10" and 11 or more as "10+"; without it, 12 prints as "12".
std::string CardRating(int value, bool capped) { return capped && value > 10 ? "10+" : CStr(value); }

// The stored rating is ten times the printed scale and the division drops the remainder: 87 gives
// "8", 109 gives "10" and 115 gives "10+".
std::string CardOffense(int storedRating) { return CardRating(storedRating / 10, true); }

// Taking the last two digits of the following year also works across a century: 1999 gives
// "1999-00".
std::string CardSeason(int seasonYear) { return CStr(seasonYear) + "-" + Right(CStr(seasonYear + 1), 2); }

// A secondary or spot position of 0 means none and is left out. The final Trim removes the blank
// left at an end by a position without an abbreviation.
std::string CardPositions(const PlayerRecord& p, const std::array<std::string, 6>& positions) {
  std::string text = Abbreviation(positions, p.PrimaryPosition);
  if (p.SecondaryPosition != 0) text += " " + Abbreviation(positions, p.SecondaryPosition);
  if (p.SpotPosition != 0) text += " " + Abbreviation(positions, p.SpotPosition);
  return Trim(text);
}

std::string CardRule(double span, double underscoreWidth) {
  // A width of zero would make the division below meaningless, so no rule is made.
  if (underscoreWidth <= 0) return {};
  // Three underscores fewer than the span holds: a span of 2880 with underscores 90 wide gives 32
  // - 3 = 29. A span of three underscores or less gives an empty rule.
  const long long length = CInt(static_cast<double>(CInt(span)) / underscoreWidth - 3);
  return length > 0 ? std::string(static_cast<std::size_t>(length), '_') : std::string();
}

std::vector<CardSheet> CardSheets(const std::vector<PlayerRecord>& players, const TeamRecord& team, CardLayout layout,
                                  int statLine, double pageWidth, double pageHeight, const TextMetrics& metrics,
                                  const std::array<std::string, 6>& positions) {
  // These counts must agree with the modulo 10 and modulo 4 in BusinessCard and Postcard, or cards
  // would overlap or leave gaps.
  const int perSheet = layout == CardLayout::Business ? 10 : 4;
  // Anything other than 2 falls back to the first stat line.
  const int line = statLine == 2 ? 2 : 1;
  std::vector<CardSheet> sheets;
  const int n = static_cast<int>(players.size());
  for (int k = 1; k <= n; ++k) {
    // Card 11 of the small layout opens the second sheet. An empty player list opens none, so the
    // result is empty.
    if ((k - 1) % perSheet == 0) sheets.emplace_back();
    // The pen refers to an element of the vector, so it is made after emplace_back, which may move
    // the sheets, and lives for one card only.
    Pen pen(sheets.back(), metrics);
    const PlayerRecord& p = players[static_cast<std::size_t>(k - 1)];
    if (layout == CardLayout::Business) BusinessCard(pen, p, team, k, line, pageWidth, pageHeight, metrics, positions);
    else Postcard(pen, p, team, k, line, pageWidth, pageHeight, metrics, positions);
  }
  return sheets;
}

// Returns an empty path when there is no photo to use. A name that PlainFileName would change is
// refused, so the lookup takes plain file names only.
std::filesystem::path CardPhotoPath(const std::string& photoFolder, std::string_view photoFile) {
  const std::string name = Trim(photoFile);
  if (name.empty() || photoFolder.empty() || PlainFileName(name) != name) return {};
  const std::filesystem::path path = ResolveInFolder(photoFolder, name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  const auto size = std::filesystem::file_size(path, ec);
  // The error is tested as well as the size, because a failed file_size returns the largest
  // possible value, which would pass the size test. A file of 50 bytes is refused, one of 51
  // accepted.
  if (ec || size <= 50) return {};
  return path;
}

std::string PrintCardsQuestion(int count, CardLayout layout) {
  return "Print" + Str(count) + " " + (layout == CardLayout::Business ? "small" : "large") + " cards?";
}

// Only trailing blanks are removed, and no blank follows the comma: "Last,First".
std::string CardListEntry(const PlayerRecord& p) { return RTrim(p.LastName) + "," + RTrim(p.FirstName); }

// 0 selects the small cards; every other stored value selects the large ones.
CardLayout StoredCardLayout(std::uint8_t cardSize) { return cardSize == 0 ? CardLayout::Business : CardLayout::Postcard; }

}  // namespace zo
