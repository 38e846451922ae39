#pragma once
// Printed player cards: small business cards (ten to a landscape sheet, five across and two
// down) and large postcards (four to a portrait sheet). A card is the player's name over a rule,
// the basketball picture with his photo over it, his age and ratings, two columns of season
// statistics, and his team's season and city between rules.
//
// The layouts are data: `CardSheets` gives each sheet as drawing steps in twips (1440 to the
// inch) from the top left of the printable area, written the way a printer's pen prints: the
// pen keeps its x, y and font; a text that stays on the line moves x to the text's end, a text
// that ends the line moves x back to 0 and y one line of its font down. Texts are measured by a
// `TextMetrics` the caller gives (the printer's fonts in the window, fixed figures in tests).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerRecord.h"

namespace zo {

struct TeamRecord;

enum class CardLayout { Business, Postcard };

struct CardFont {
  std::string name;  // "Arial" or "Courier New"
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool operator==(const CardFont&) const = default;
};

// A text's width and height in a font, in twips.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double Width(std::string_view text, const CardFont& font) const = 0;
  virtual double Height(std::string_view text, const CardFont& font) const = 0;
};

enum class CardImage { Basketball, Photo };

struct CardStep {
  enum class Kind { Text, Picture };
  Kind kind = Kind::Text;
  double x = 0, y = 0;  // the text's or the box's top left
  std::string text;     // Text: printed with its top at y
  CardFont font;
  CardImage picture = CardImage::Basketball;  // Picture: stretched into width x height
  double width = 0, height = 0;
  std::string photoFile;  // Photo: the player's photo name as stored, trimmed
};

struct CardSheet {
  std::vector<CardStep> steps;
};

// The picture box of a card: the holder's 1125 x 1230 twips, half as large again on a postcard.
inline constexpr double kCardPictureWidth = 1125, kCardPictureHeight = 1230;

// The cards of `players` in order, on sheets of ten (business) or four (postcards), from
// statistics line `statLine` (1 real, 2 replay) and the page size in twips of the layout's
// orientation (landscape for business cards, portrait for postcards). `positions` are the
// league's position abbreviations by position 0..5; another value prints none.
std::vector<CardSheet> CardSheets(const std::vector<PlayerRecord>& players, const TeamRecord& team, CardLayout layout,
                                  int statLine, double pageWidth, double pageHeight, const TextMetrics& metrics,
                                  const std::array<std::string, 6>& positions);

// The texts the cards are made of.
// A count right-aligned in four: "   0", "  12", "9999".
std::string CardCount(long long value);
// A ratio in "#.000" (".456", "1.000"; ".000" without an attempt).
std::string CardPercent(int made, int attempted);
// Points a game in "#0.0", the last four characters of four blanks and it (" 8.3", "27.1").
std::string CardAverage(long long points, int games);
// A rating; `capped` ratings show "10+" above 10. The offense rating is stored times ten.
std::string CardRating(int value, bool capped);
std::string CardOffense(int storedRating);
// "1999-00": the season and the last two digits of the year after.
std::string CardSeason(int seasonYear);
// The postcard's position, or the business card's primary, secondary and spot positions.
std::string CardPositions(const PlayerRecord& p, const std::array<std::string, 6>& positions);
// The rule: CInt(w / width of "_" - 3) underscores, w the rounded length it spans.
std::string CardRule(double span, double underscoreWidth);

// The photo a card draws, or empty for the basketball alone: a plain file name in the photo
// folder of a file of more than 50 bytes. Whether the file is a picture is the printer's to find.
std::filesystem::path CardPhotoPath(const std::string& photoFolder, std::string_view photoFile);

// The card printing window's texts.
inline constexpr const char* kNoCardsSelected = "No players have been selected to print!";
inline constexpr const char* kPrintingComplete = "Printing Complete!";
inline constexpr const char* kCardsNotPrinted = "The cards could not be printed.";
// "Print 3 small cards?"
std::string PrintCardsQuestion(int count, CardLayout layout);
// A list entry: the last name, a comma and the first name, trailing blanks removed.
std::string CardListEntry(const PlayerRecord& p);
// The stored card size as the window takes it: 0 small, anything else large.
CardLayout StoredCardLayout(std::uint8_t cardSize);

}  // namespace zo
