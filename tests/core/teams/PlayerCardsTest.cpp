// Printed player cards as drawing steps, measured by fixed metrics: the sheets and card places
// of both sizes, the rules, the ratings and statistics texts, positions, the season line, the
// statistics line chosen, and the photo a card may draw.
#include "teams/PlayerCards.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/NumText.h"
#include "data/TeamRecord.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Every character is size x 10 twips wide; a line is size x 24 twips high.
class FixedMetrics : public TextMetrics {
 public:
  // At size 12 a character takes 120 twips, so the 5 characters of PG SF measure 600; the expected
  // positions below are built from such sums.
  double Width(std::string_view text, const CardFont& font) const override {
    return static_cast<double>(Len(text)) * font.size * 10;
  }
  double Height(std::string_view, const CardFont& font) const override { return font.size * 24; }
};

const std::array<std::string, 6> kPositions = {"", "PG", "SG", "SF", "PF", "C"};
constexpr double kLandscapeWidth = 15840, kLandscapeHeight = 12240;

// The names go through FixedText at widths 15 and 20, while the tests look for a plain First1
// Last1, so the cards must strip the fill. Position 1 prints as PG.
PlayerRecord Player(int k) {
  PlayerRecord p;
  p.FirstName = FixedText("First" + std::to_string(k), 15);
  p.LastName = FixedText("Last" + std::to_string(k), 20);
  p.Age = 25;
  p.PrimaryPosition = 1;
  return p;
}

std::vector<PlayerRecord> Players(int n) {
  std::vector<PlayerRecord> players;
  for (int k = 1; k <= n; ++k) players.push_back(Player(k));
  return players;
}

TeamRecord Team() {
  TeamRecord t;
  t.City = FixedText("Riverton", 20);
  t.SeasonYear = 2009;
  return t;
}

std::vector<CardSheet> Small(const std::vector<PlayerRecord>& players, int statLine = 1) {
  return CardSheets(players, Team(), CardLayout::Business, statLine, kLandscapeWidth, kLandscapeHeight, FixedMetrics(),
                    kPositions);
}
// Width and height trade places with Small: postcards print on a portrait sheet, business cards on
// a landscape one.
std::vector<CardSheet> Large(const std::vector<PlayerRecord>& players, int statLine = 1) {
  return CardSheets(players, Team(), CardLayout::Postcard, statLine, kLandscapeHeight, kLandscapeWidth, FixedMetrics(),
                    kPositions);
}

// Returns a pointer into the sheet's own steps, so the sheet must outlive its use; null means not
// found. Passing one past an earlier hit as from finds the next step with the same text.
const CardStep* FindText(const CardSheet& sheet, const std::string& text, std::size_t from = 0) {
  for (std::size_t k = from; k < sheet.steps.size(); ++k)
    if (sheet.steps[k].kind == CardStep::Kind::Text && sheet.steps[k].text == text) return &sheet.steps[k];
  return nullptr;
}

// The value printed after `label` on the card whose name step is `name`.
std::string ValueAfter(const CardSheet& sheet, const std::string& name, const std::string& label) {
  // Moving to the name first keeps a label on an earlier card of the sheet from matching. The
  // value is taken from the step right after the label, so the drawing order of the two matters.
  std::size_t k = 0;
  while (k < sheet.steps.size() && sheet.steps[k].text != name) ++k;
  for (; k + 1 < sheet.steps.size(); ++k)
    if (sheet.steps[k].text == label) return sheet.steps[k + 1].text;
  ADD_FAILURE() << "no " << label << " on " << name;
  return {};
}

// Counts the steps with the label on each sheet; for the points label, printed once a card, that
// is the number of cards.
std::vector<std::size_t> SheetSizes(const std::vector<CardSheet>& sheets, const std::string& label) {
  std::vector<std::size_t> sizes;
  for (const CardSheet& s : sheets) {
    std::size_t n = 0;
    for (const CardStep& step : s.steps) n += step.text == label ? 1 : 0;
    sizes.push_back(n);
  }
  return sizes;
}

// Cards stand five across and two down, 2880 twips apart across and 5040 down. Card 5 is at 721 +
// 4 * 2880 = 12241, card 6 starts the second row at 1031 + 5040 = 6071, and card 11 returns to the
// first place on a new sheet.
TEST(PlayerCards, BusinessCardsTenToALandscapeSheet) {
  const std::vector<CardSheet> sheets = Small(Players(11));
  ASSERT_EQ(SheetSizes(sheets, "Pts "), (std::vector<std::size_t>{10, 1}));
  const struct {
    int card;
    std::size_t sheet;
    double x, y;
  } places[] = {{1, 0, 721, 1031}, {5, 0, 12241, 1031}, {6, 0, 721, 6071}, {7, 0, 3601, 6071}, {11, 1, 721, 1031}};
  for (const auto& p : places) {
    const CardStep* name = FindText(sheets[p.sheet], "First" + std::to_string(p.card) + " Last" + std::to_string(p.card));
    ASSERT_NE(name, nullptr) << p.card;
    EXPECT_DOUBLE_EQ(name->x, p.x) << p.card;
    EXPECT_DOUBLE_EQ(name->y, p.y) << p.card;
    EXPECT_EQ(name->font, (CardFont{"Arial", 12, true, true}));
  }
  // A full sheet must not be followed by an empty one, and no players means no sheet at all.
  EXPECT_EQ(SheetSizes(Small(Players(10)), "Pts "), (std::vector<std::size_t>{10}));
  EXPECT_TRUE(Small({}).empty());
}

// Each card takes a quarter of the sheet, 6120 by 7920 twips, filled left to right and then down;
// the fifth opens a second sheet.
TEST(PlayerCards, PostcardsFourToAPortraitSheet) {
  const std::vector<CardSheet> sheets = Large(Players(5));
  ASSERT_EQ(SheetSizes(sheets, "Pts "), (std::vector<std::size_t>{4, 1}));
  const double W = kLandscapeHeight / 2, H = kLandscapeWidth / 2;
  const struct {
    int card;
    std::size_t sheet;
    double x, y;
  } places[] = {{1, 0, 1, 1}, {2, 0, W + 1, 1}, {3, 0, 1, H + 1}, {4, 0, W + 1, H + 1}, {5, 1, 1, 1}};
  for (const auto& p : places) {
    const CardStep* name = FindText(sheets[p.sheet], "First" + std::to_string(p.card) + " Last" + std::to_string(p.card));
    ASSERT_NE(name, nullptr) << p.card;
    EXPECT_DOUBLE_EQ(name->x, p.x) << p.card;
    EXPECT_DOUBLE_EQ(name->y, p.y) << p.card;
  }
  EXPECT_EQ(SheetSizes(Large(Players(4)), "Pts "), (std::vector<std::size_t>{4}));
  // The position at the right, 400 twips inside the card's edge, whatever its width.
  const CardStep* position = FindText(sheets[0], "PG");
  ASSERT_NE(position, nullptr);
  // PG at size 18 is 2 * 180 = 360 twips wide, so it starts at 1 + 6120 - 360 - 400 = 5361.
  EXPECT_DOUBLE_EQ(position->x, 1 + W - 2 * 180 - 400);
}

TEST(PlayerCards, RulesStopThreeUnderscoresShortOfTheCard) {
  // Business: 2880 twips / 80 a "_" in Arial 8, less 3.
  const CardSheet small = Small(Players(1))[0];
  const CardStep* upper = FindText(small, std::string(33, '_'));
  ASSERT_NE(upper, nullptr);
  EXPECT_DOUBLE_EQ(upper->y, 1031 + 85);
  EXPECT_EQ(upper->font, (CardFont{"Arial", 8, true, true}));
  // The second rule has the same text, so the search resumes one step past the first, whose index
  // is its distance from the start of the steps.
  const CardStep* lower = FindText(small, std::string(33, '_'), static_cast<std::size_t>(upper - small.steps.data()) + 1);
  ASSERT_NE(lower, nullptr);
  EXPECT_DOUBLE_EQ(lower->y, 1031 + 5040 - 650);
  // Postcard: 6120 / 80 - 3 = 73.5, rounded to the even 74; three rules of it.
  const CardSheet large = Large(Players(1))[0];
  std::vector<double> ys;
  for (const CardStep& s : large.steps)
    if (s.text == std::string(74, '_')) ys.push_back(s.y);
  EXPECT_EQ(ys, (std::vector<double>{1 + 290, 1 + 7920 - 2000, 1 + 7920 - 1400}));
  EXPECT_EQ(CardRule(2880, 0), "");
  EXPECT_EQ(CardRule(200, 80), "");  // shorter than three underscores
}

TEST(PlayerCards, AgeAndRatings) {
  std::vector<PlayerRecord> players = Players(2);
  players[1].Age = 0;
  const CardSheet sheet = Small(players)[0];
  // The ratings begin a Courier line below the rule's top (240) and 75 more; without an age
  // "Off: " takes the age's line.
  const CardStep* age = FindText(sheet, "Age ");
  ASSERT_NE(age, nullptr);
  EXPECT_DOUBLE_EQ(age->y, 1031 + 240 + 75);
  EXPECT_DOUBLE_EQ(age->x, 721 + 0.47 * 2880);
  EXPECT_EQ(FindText(sheet, "Age ", static_cast<std::size_t>(age - sheet.steps.data()) + 1), nullptr);
  std::vector<double> offense;
  for (const CardStep& s : sheet.steps)
    if (s.text == "Off: ") offense.push_back(s.y);
  // Both cards are in the first row, so the 240 twips between the two values come from the age
  // line alone.
  EXPECT_EQ(offense, (std::vector<double>{1031 + 240 + 75 + 240, 1031 + 240 + 75}));

  const struct {
    int stored;
    const char* shown;
  } offenseCases[] = {{75, "7"}, {105, "10"}, {109, "10"}, {110, "10+"}, {0, "0"}};
  // Offense is stored tenfold and cut, not rounded: 75 gives 7 and 109 gives 10, and 10+ begins at
  // 110. BuildCardRatings rounds instead and already shows 10+ at 105.
  for (const auto& c : offenseCases) EXPECT_EQ(CardOffense(c.stored), c.shown) << c.stored;
  const struct {
    int value;
    bool capped;
    const char* shown;
  } ratingCases[] = {{10, true, "10"}, {11, true, "10+"}, {14, false, "14"}, {0, false, "0"}};
  for (const auto& c : ratingCases) EXPECT_EQ(CardRating(c.value, c.capped), c.shown) << c.value;

  PlayerRecord p = Player(1);
  p.OffenseRating = 110;
  p.PassingRating = 11;
  p.DefenseOutsideRating = 14;
  p.DefensiveReboundRating = 10;
  p.OffensiveReboundRating = 12;
  p.InsideRating = 14;
  const CardSheet one = Small({p})[0];
  EXPECT_EQ(ValueAfter(one, "First1 Last1", "Off: "), "10+");
  EXPECT_EQ(ValueAfter(one, "First1 Last1", "Pass: "), "10+");
  EXPECT_EQ(ValueAfter(one, "First1 Last1", "Def-Man: "), "14");
  EXPECT_EQ(ValueAfter(one, "First1 Last1", "Reb-Def: "), "10");
  EXPECT_EQ(ValueAfter(one, "First1 Last1", "Reb-Off: "), "10+");
  const CardSheet big = Large({p})[0];
  EXPECT_EQ(ValueAfter(big, "First1 Last1", "Off-Inside: "), "14");
  EXPECT_EQ(ValueAfter(big, "First1 Last1", "Offense: "), "10+");
  // Both rebounding ratings and the passing rating are capped on both cards, each on its own
  // value; the defensive ratings are not.
  PlayerRecord q = p;
  q.DefensiveReboundRating = 11;
  q.OffensiveReboundRating = 10;
  q.PassingRating = 10;
  const CardSheet other = Large({q})[0], otherSmall = Small({q})[0];
  // The rows hold references to the sheets, which is why big, other and otherSmall are named
  // objects. q reverses which rebound rating is above 10, so a cap taken from the wrong rating
  // would show.
  const struct {
    const CardSheet& card;
    const char* label;
    const char* shown;
  } capped[] = {{big, "Reb-Defense: ", "10"},   {big, "Reb-Offense: ", "10+"},   {big, "Passing: ", "10+"},
                {other, "Reb-Defense: ", "10+"}, {other, "Reb-Offense: ", "10"}, {other, "Passing: ", "10"},
                {otherSmall, "Reb-Def: ", "10+"}, {otherSmall, "Reb-Off: ", "10"}, {big, "Defense-Out: ", "14"}};
  for (const auto& c : capped) EXPECT_EQ(ValueAfter(c.card, "First1 Last1", c.label), c.shown) << c.label;
  // The postcard's age stands beside the first rating, on its line.
  EXPECT_DOUBLE_EQ(FindText(big, "Age ")->y, FindText(big, "Offense: ")->y);
  EXPECT_DOUBLE_EQ(FindText(big, "Offense: ")->y, 1 + 0.1 * 7920 - 250);
}

// Counts are right-aligned in four characters. Percentages have three decimals and lose a leading
// zero, so 1 of 3 is .333 while 5 of 5 keeps 1.000. Averages have one decimal, 83 in 10 games
// giving 8.3 with a space before it. No attempts or no games give zero instead of a division.
TEST(PlayerCards, StatisticsTexts) {
  const struct {
    long long value;
    const char* shown;
  } counts[] = {{0, "   0"}, {7, "   7"}, {12, "  12"}, {999, " 999"}, {9999, "9999"}, {-3, "  -3"}};
  for (const auto& c : counts) EXPECT_EQ(CardCount(c.value), c.shown) << c.value;
  const struct {
    int made, attempted;
    const char* shown;
  } percents[] = {{0, 0, ".000"}, {456, 1000, ".456"}, {5, 5, "1.000"}, {0, 7, ".000"}, {1, 3, ".333"}};
  for (const auto& c : percents) EXPECT_EQ(CardPercent(c.made, c.attempted), c.shown) << c.made << "/" << c.attempted;
  const struct {
    long long points;
    int games;
    const char* shown;
  } averages[] = {{0, 0, " 0.0"}, {83, 10, " 8.3"}, {271, 10, "27.1"}, {50, 0, " 0.0"}, {1000, 10, "00.0"}};
  for (const auto& c : averages) EXPECT_EQ(CardAverage(c.points, c.games), c.shown) << c.points;

  // A player without statistics, on both cards.
  for (const std::vector<CardSheet>& sheets : {Small(Players(1)), Large(Players(1))}) {
    EXPECT_EQ(ValueAfter(sheets[0], "First1 Last1", "  G "), "   0");
    EXPECT_EQ(ValueAfter(sheets[0], "First1 Last1", "FG% "), ".000");
    EXPECT_EQ(ValueAfter(sheets[0], "First1 Last1", "Ave "), " 0.0");
    EXPECT_EQ(ValueAfter(sheets[0], "First1 Last1", "Pts "), "   0");
  }
}

TEST(PlayerCards, TheChosenStatisticsLine) {
  PlayerRecord p = Player(1);
  p.Stats[0].Games = 11;
  p.Stats[0].FieldGoalsMade = 40;
  p.Stats[0].ThreesMade = 3;
  p.Stats[0].FreeThrowsMade = 8;
  p.Stats[1].Games = 22;
  for (const auto& [line, games, points] : {std::tuple{1, "  11", "  91"}, std::tuple{2, "  22", "   0"}}) {
    EXPECT_EQ(ValueAfter(Small({p}, line)[0], "First1 Last1", "  G "), games) << line;
    EXPECT_EQ(ValueAfter(Large({p}, line)[0], "First1 Last1", "  G "), games) << line;
    EXPECT_EQ(ValueAfter(Small({p}, line)[0], "First1 Last1", "Pts "), points) << line;
  }
  // The statistics rows: column 1 from 0.48 of the card's height, a line apart.
  const CardSheet sheet = Small({p})[0];
  EXPECT_DOUBLE_EQ(FindText(sheet, "  G ")->y, 1031 + 0.48 * 5040);
  EXPECT_DOUBLE_EQ(FindText(sheet, "Min ")->y, 1031 + 0.48 * 5040 + 240);
  EXPECT_DOUBLE_EQ(FindText(sheet, "Reb ")->y, 1031 + 0.48 * 5040);
  EXPECT_DOUBLE_EQ(FindText(sheet, "Reb ")->x, 721 + 0.47 * 2880);
  EXPECT_EQ(FindText(sheet, "Reb ")->font, (CardFont{"Courier New", 10, true, true}));
  // The value follows its label on the line.
  const CardStep* games = FindText(sheet, "  G ");
  // The label is 4 characters of 100 twips, so the value starts at 721 + 400 = 1121; it is the
  // very next step, which games + 1 relies on.
  EXPECT_DOUBLE_EQ((games + 1)->x, 721 + 4 * 100);
  EXPECT_EQ((games + 1)->font, (CardFont{"Courier New", 10, false, true}));
}

// Positions are joined by spaces in the order primary, secondary, spot. A 0 is skipped, and so is
// a number outside the table, so 9, 0, 2 gives SG. The season's second year keeps two digits,
// which makes 1999 end in 00.
TEST(PlayerCards, PositionsAndTheSeasonLine) {
  const struct {
    int primary, secondary, spot;
    const char* shown;
  } cases[] = {{1, 0, 3, "PG SF"}, {1, 2, 0, "PG SG"}, {5, 4, 3, "C PF SF"}, {4, 0, 0, "PF"}, {9, 0, 2, "SG"}, {0, 0, 0, ""}};
  for (const auto& c : cases) {
    PlayerRecord p;
    p.PrimaryPosition = static_cast<std::uint8_t>(c.primary);
    p.SecondaryPosition = static_cast<std::uint8_t>(c.secondary);
    p.SpotPosition = static_cast<std::uint8_t>(c.spot);
    EXPECT_EQ(CardPositions(p, kPositions), c.shown) << c.primary << c.secondary << c.spot;
  }
  EXPECT_EQ(CardSeason(2009), "2009-10");
  EXPECT_EQ(CardSeason(1999), "1999-00");

  // Both lines centred on a point 130 twips left of the card's middle, the positions one more.
  PlayerRecord p = Player(1);
  p.SpotPosition = 3;
  const CardSheet sheet = Small({p})[0];
  const CardStep* where = FindText(sheet, "PG SF");
  ASSERT_NE(where, nullptr);
  // The centre is 721 - 130 + 1440 = 2031; half of the 600 twips of text takes it to 1731, and the
  // extra twip to 1730.
  EXPECT_DOUBLE_EQ(where->x, 721 - 130 + 1440 - 5 * 120 / 2.0 - 1);
  EXPECT_DOUBLE_EQ(where->y, 1031 + 5040 - 800);
  const CardStep* season = FindText(sheet, "2009-10 Riverton");
  ASSERT_NE(season, nullptr);
  EXPECT_DOUBLE_EQ(season->x, 721 - 130 + 1440 - 16 * 120 / 2.0);
  EXPECT_DOUBLE_EQ(season->y, 1031 + 5040 - 475);
  // The sheet is kept: the step found points into it.
  const CardSheet large = Large({p})[0];
  const CardStep* postcard = FindText(large, "2009 Riverton");
  ASSERT_NE(postcard, nullptr);
  // On the postcard the season is the first year alone, centred on the card's true middle: 13
  // characters of 180 twips are 2340, so x is 3061 - 1170 = 1891.
  EXPECT_DOUBLE_EQ(postcard->x, 1 + 3060 - 13 * 180 / 2.0);
}

TEST(PlayerCards, ThePicturesAndThePhoto) {
  std::vector<PlayerRecord> players = Players(2);
  players[0].PhotoFile = FixedText("first1.jpg", 25);
  const CardSheet sheet = Small(players)[0];
  std::vector<CardStep> pictures;
  for (const CardStep& s : sheet.steps)
    if (s.kind == CardStep::Kind::Picture) pictures.push_back(s);
  // Stops the test before the indexes below are used; steps are in drawing order, so the photo
  // follows its own card's basketball.
  ASSERT_EQ(pictures.size(), 3u);  // the basketball and photo of card 1, the basketball of card 2
  EXPECT_EQ(pictures[0].picture, CardImage::Basketball);
  EXPECT_EQ(pictures[1].picture, CardImage::Photo);
  EXPECT_EQ(pictures[1].photoFile, "first1.jpg");
  EXPECT_DOUBLE_EQ(pictures[1].y, 1031 + 325);
  EXPECT_DOUBLE_EQ(pictures[1].width, 1125);
  EXPECT_DOUBLE_EQ(pictures[1].height, 1230);
  EXPECT_EQ(pictures[2].picture, CardImage::Basketball);
  // The postcard's box is half as large again, the photo 180 twips above the basketball.
  const CardSheet big = Large(players)[0];
  // Steps 3 and 4 are the basketball and the photo of the first card, so a step added ahead of
  // them on the postcard would break these lines. y grows downwards, hence the basketball's is the
  // larger.
  EXPECT_DOUBLE_EQ(big.steps[3].width, 1687.5);
  EXPECT_DOUBLE_EQ(big.steps[3].height, 1845);
  EXPECT_DOUBLE_EQ(big.steps[3].y - big.steps[4].y, 180);
  EXPECT_DOUBLE_EQ(big.steps[3].y, 1 + 18 * 24 + 255);

  const fs::path folder = test::TestDataRoot() / "card-photos";
  fs::create_directories(folder);
  const auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  // The two sizes sit on either side of the limit: a file must hold more than 50 bytes to be
  // drawn.
  write("big.jpg", 51);
  write("small.jpg", 50);
  const std::string photos = folder.string() + "/";
  const struct {
    const char* name;
    bool drawn;
  } cases[] = {{"big.jpg", true}, {"  big.jpg  ", true}, {"BIG.JPG", true},     {"small.jpg", false},
               {"missing.jpg", false}, {"", false},   {"../card-photos/big.jpg", false}};
  // Spaces around the name and its case do not matter. A name with a folder in it is refused, even
  // though this one leads back to the same big.jpg.
  for (const auto& c : cases) EXPECT_EQ(!CardPhotoPath(photos, c.name).empty(), c.drawn) << c.name;
  EXPECT_TRUE(CardPhotoPath("", "big.jpg").empty());
}

TEST(PlayerCards, TheWindowsTexts) {
  EXPECT_EQ(PrintCardsQuestion(3, CardLayout::Business), "Print 3 small cards?");
  EXPECT_EQ(PrintCardsQuestion(3, CardLayout::Postcard), "Print 3 large cards?");
  EXPECT_EQ(PrintCardsQuestion(12, CardLayout::Postcard), "Print 12 large cards?");
  PlayerRecord p;
  p.LastName = FixedText("Smith", 20);
  p.FirstName = FixedText("John", 15);
  EXPECT_EQ(CardListEntry(p), "Smith,John");
  const struct {
    std::uint8_t stored;
    CardLayout layout;
  } sizes[] = {{0, CardLayout::Business}, {1, CardLayout::Postcard}, {32, CardLayout::Postcard}, {2, CardLayout::Postcard}};
  // Zero is the business size; the other stored values tried, 2 and 32 among them, give the
  // postcard. The cast to int makes a failure print a number, not a character.
  for (const auto& c : sizes) EXPECT_EQ(StoredCardLayout(c.stored), c.layout) << int(c.stored);
}

}  // namespace
