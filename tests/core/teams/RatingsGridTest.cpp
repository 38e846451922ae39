/*
 * Checks the editable grid of player ratings in both directions. RatingsGrid turns the listed
 * roster slots into text cells under a title row, and SaveRatingsGrid reads the cells back into
 * the same records. Both must get the same slots in the same order, since a row is tied to its
 * player by position alone. The conversions lose detail in some columns, so even an untouched save
 * can change a record, and the tests fix which ones and how.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "session/Session.h"
#include "teams/RatingsGrid.h"

using namespace zo;

namespace {

// These are grid columns, where column 0 holds the name. The entry in kRatingColumns is therefore
// one lower, as in the column - 1 used below.
constexpr int kOffense = 1, kPass = 2, kRealIn = 9, kClutch = 17;

// Two players in slots 4 and 2 of block 1, listed in that order.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  std::vector<int> slots{4, 2};
  Fixture() {
    for (int slot : slots) {
      PlayerRecord& p = P(slot);
      p.ShortName = FixedText("Short" + std::to_string(slot), 15);
      // A 10 survives showing and saving in each form of column, so a field that no longer holds
      // 10 was changed by the test's own edit.
      for (const RatingColumn& c : kRatingColumns) p.*c.field = 10;
    }
  }
  PlayerRecord& P(int slot) { return s->Rosters[1][slot]; }
  EditGrid Grid() const { return RatingsGrid(*s, 1, slots); }
  // The grid with one cell of the first row typed over, saved.
  void SaveWith(int column, const std::string& text) {
    // Row 0 holds the titles, so row 1 is the first listed player, slot 4.
    EditGrid g = Grid();
    g.cells[1][static_cast<std::size_t>(column)] = text;
    SaveRatingsGrid(*s, 1, slots, g);
  }
};

TEST(RatingsGrid, TitlesWidthsAndRowsInTheRosterOrder) {
  Fixture f;
  f.P(4).OffenseRating = 45;
  f.P(4).ClutchRating = 0;
  const EditGrid g = f.Grid();
  ASSERT_EQ(g.rows(), 3);
  ASSERT_EQ(g.columns(), 18);
  const std::vector<std::string> titles{"",        "Offense", "Pass",   "O-In",  "O-Out",   "O-Drive",
                                        "O-Three", "O-Fast",  "Dunk",   "Real In", "D-Man", "D-In",
                                        "D-Force", "Sports",  "Durab",  "OffReb",  "DefReb", "Clutch"};
  EXPECT_EQ(g.cells[0], titles);
  EXPECT_EQ(g.widths[0], 1100);
  for (int c = 1; c < 18; ++c) EXPECT_EQ(g.widths[static_cast<std::size_t>(c)], 700);
  EXPECT_EQ(g.cells[1][0], FixedText("Short4", 15));  // as stored
  EXPECT_EQ(g.cells[2][0], FixedText("Short2", 15));
  // Offense is shown in tens with the rest dropped: 45 gives 4.
  EXPECT_EQ(g.cells[1][kOffense], "4");
  EXPECT_EQ(g.cells[2][kOffense], "1");
  EXPECT_EQ(g.cells[1][kClutch], "");  // a zero shows empty
  EXPECT_EQ(g.cells[1][kPass], "10");
}

TEST(RatingsGrid, EachColumnsRangeAndConversion) {
  struct Case {
    int column;
    int stored;
    const char* typed;  // nullptr: the cell as shown
    int expected;
  } cases[] = {
      {kOffense, 45, nullptr, 40},  // shown 4, saved back as 40
      {kOffense, 45, "4.5", 45},
      {kOffense, 5, nullptr, 0},    // a stored 1 to 9 shows 0
      {kOffense, 45, "20", 200},
      {kOffense, 45, "21", 45},
      {kRealIn, 45, nullptr, 50},
      {kRealIn, 44, nullptr, 40},
      {kRealIn, 45, "200", 200},
      {kRealIn, 45, "201", 45},
      {kPass, 7, "15", 15},
      {kPass, 7, "16", 7},
      {kPass, 18, nullptr, 18},     // above its range: survives any save
      {kPass, 7, "12.5", 12},       // halves to even
      {kPass, 7, "13.5", 14},
      {kClutch, 7, "", 0},
      {kClutch, 7, "abc", 0},
      {kClutch, 7, "12abc", 12},
      {kClutch, 7, " 3", 3},
      {kClutch, 7, "-2", 7},
      {kClutch, 7, "-0.4", 7},
      {kClutch, 7, "20", 20},
      {kClutch, 7, "21", 7},
  };
  // Out-of-range text keeps the stored value. Offense is multiplied by ten, so 20 gives 200 and 21
  // is refused. Real In is rounded to tens, with 45 going up to 50. The range is tested before
  // rounding: -0.4 would round to 0, yet the 7 stays.
  for (const Case& c : cases) {
    Fixture f;
    const RatingColumn& column = kRatingColumns[c.column - 1];
    f.P(4).*column.field = static_cast<std::uint8_t>(c.stored);
    const EditGrid g = f.Grid();
    f.SaveWith(c.column, c.typed ? c.typed : g.cells[1][static_cast<std::size_t>(c.column)]);
    EXPECT_EQ(f.P(4).*column.field, c.expected) << column.title << " " << (c.typed ? c.typed : "(as shown)");
    // The other rows are saved as shown: an untouched 10 stays 10.
    EXPECT_EQ(f.P(2).*column.field, 10) << column.title;
  }
}

TEST(RatingsGrid, AnUntouchedSaveChangesOnlyOffenseAndRealInOffTheTens) {
  Fixture f;
  PlayerRecord& p = f.P(2);
  int v = 1;
  // The remainder keeps the values between 0 and 14, inside the range of the plain columns, so
  // they must come back unchanged.
  for (const RatingColumn& c : kRatingColumns) p.*c.field = static_cast<std::uint8_t>(v++ % 15);
  p.OffenseRating = 137;
  p.RealInsidePct = 133;
  PlayerRecord before = p;
  SaveRatingsGrid(*f.s, 1, f.slots, f.Grid());
  for (const RatingColumn& c : kRatingColumns) {
    const int expected = c.field == &PlayerRecord::OffenseRating ? 130
                         : c.field == &PlayerRecord::RealInsidePct ? 130
                                                                   : before.*c.field;
    EXPECT_EQ(p.*c.field, expected) << c.title;
  }
  // Each column writes its own field.
  for (int c = 1; c <= kRatingColumnCount; ++c) {
    Fixture g;
    g.SaveWith(c, "3");
    for (int d = 1; d <= kRatingColumnCount; ++d) {
      const RatingColumn& column = kRatingColumns[d - 1];
      // A typed 3 becomes 30 in a tens column, rounds to 0 in a rounded one and stays 3 elsewhere.
      // The other columns must still hold 10, which catches two columns sharing a field.
      const int expected = d != c ? 10 : column.form == RatingForm::Tens ? 30 : column.form == RatingForm::RoundedTens ? 0 : 3;
      EXPECT_EQ(g.P(4).*column.field, expected) << "typed into " << kRatingColumns[c - 1].title << ", read " << column.title;
    }
  }
}

}  // namespace
