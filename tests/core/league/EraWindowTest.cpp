/*
 * Exercises the era averages editing functions with no window: the year list and captions, the
 * texts shown for a season, how a typed text is stored, and how an edit session ends. A typed text
 * goes through StoreEraBox into the season tables of the League in memory, with frame 0 for the
 * pro table and frame 1 for the college table. FinishEraWindow then closes the session: true
 * writes both tables to the era file and reads them back, false reloads them from the untouched
 * file. The storing tests each work in an EraFixture, so their edits do not carry over to one
 * another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/EraTable.h"
#include "data/League.h"
#include "data/Paths.h"
#include "league/EraWindow.h"
#include "support/ScopedDataRoot.h"

using namespace zo;

namespace {

constexpr int kYear = 1987;

// Both tables as the program loads them, in a data root of their own.
struct EraFixture {
  // Members are destroyed in reverse order, so the data root outlives the league. It is also in
  // place before the constructor body loads the tables.
  test::ScopedDataRoot root{"erawindow"};
  std::unique_ptr<League> league = std::make_unique<League>();
  EraFixture() { LoadEraData(league->ProEraTable, league->CollegeEraTable, 2025); }
  // Pro and College return references into the live tables and show later edits. A test that needs
  // the earlier values must copy the record first.
  EraSeasonRecord& Pro() { return league->ProEraTable.Season(kYear); }
  EraSeasonRecord& College() { return league->CollegeEraTable.Season(kYear); }
};

// Turns a box name into its index in the texts, so the enum must keep the order of the boxes.
// Games has to be 0: the blank-record loop below starts at 1 to skip it.
std::size_t At(EraBox b) { return static_cast<std::size_t>(b); }

}  // namespace

TEST(EraWindow, YearListRunsFrom1946To2050AndOpensOnTheSeasonBeforeTheEdition) {
  // Both ends count: 2050 - 1946 + 1 = 105 items, so the last index is 104.
  EXPECT_EQ(kEraListItems, 105);
  EXPECT_EQ(EraYearItem(0), "   1946");
  EXPECT_EQ(EraYearItem(kEraListItems - 1), "   2050");
  // The season before the edition, held to the list: 2100 gives 2099 and is cut to 2050, 1900
  // gives 1899 and is raised to 1946.
  EXPECT_EQ(EraOpeningYear(2025), 2024);
  EXPECT_EQ(EraOpeningYear(2100), 2050);
  EXPECT_EQ(EraOpeningYear(1900), 1946);
  League league;
  const EraYearTexts first = EraYearDisplay(league, 1946);
  EXPECT_EQ(first.yearLabel, "1946-1947");
  EXPECT_EQ(first.listIndex, 0);
  const EraYearTexts last = EraYearDisplay(league, 2050);
  EXPECT_EQ(last.yearLabel, "2050-2051");
  EXPECT_EQ(last.listIndex, 104);
  EXPECT_EQ(last.frames[0].caption, "Pro: 2050-2051");
  EXPECT_EQ(last.frames[1].caption, "College: 2050-2051");
}

TEST(EraWindow, BoxesShowTheirPatternsAndPercentagesComeFromTheShownTexts) {
  // With nothing entered, Games shows an empty box where the averages show 0.00, and zero attempts
  // give .000 instead of a division by zero.
  EraSeasonRecord empty;
  const EraFrameTexts blank = EraFrameDisplay(empty);
  EXPECT_EQ(blank.boxes[At(EraBox::Games)], "");
  for (std::size_t i = 1; i < blank.boxes.size(); ++i) EXPECT_EQ(blank.boxes[i], "0.00") << i;
  for (const auto& p : blank.percentages) EXPECT_EQ(p, ".000");

  EraSeasonRecord r;
  r.Games = 82;
  r.Fga = 88;
  r.Fgm = 40.5f;
  r.ThreesAttempted = 10;
  r.ThreesMade = 3.333f;  // shown 3.33, so the percentage is .333 of the texts
  r.Fta = 0.004f;         // shown 0.00: no attempts, so no percentage
  r.Ftm = 20;
  r.Rebounds = 123.456f;
  const EraFrameTexts t = EraFrameDisplay(r);
  EXPECT_EQ(t.boxes[At(EraBox::Games)], "82");
  EXPECT_EQ(t.boxes[At(EraBox::Fga)], "88.00");
  EXPECT_EQ(t.boxes[At(EraBox::Fgm)], "40.50");
  EXPECT_EQ(t.boxes[At(EraBox::Rebounds)], "123.46");
  // 40.50 / 88.00 = 0.4602, shown without its leading zero.
  EXPECT_EQ(t.percentages[0], ".460");
  EXPECT_EQ(t.percentages[1], ".333");
  EXPECT_EQ(t.percentages[2], ".000");
  // 105.6 / 88 = 1.2: more made than attempted is shown as it is, not cut to 1.000.
  r.Fgm = 105.6f;
  EXPECT_EQ(EraFrameDisplay(r).percentages[0], "1.200");
}

TEST(EraWindow, EachBoxStoresByTheLeadingNumberRule) {
  using F = float EraSeasonRecord::*;
  struct Case {
    EraBox box;
    F field;  // nullptr: the Games box
    const char* text;
    EraStoreOutcome outcome;
    double stored;  // the value the field holds afterwards when stored
  };
  // Leading blanks are skipped and reading stops at the first character that is no part of a
  // number, so "abc" and "nan" count as 0 and are stored. Negative numbers are ignored, as is
  // 1e39, which a float cannot hold. Games is rounded to a whole number with halves going to the
  // even one: 81.5 and 82.5 both give 82. 32767.5 would round to 32768, past the 16-bit limit, and
  // is ignored.
  const Case cases[] = {
      {EraBox::Fga, &EraSeasonRecord::Fga, "abc", EraStoreOutcome::Stored, 0},
      {EraBox::Fga, &EraSeasonRecord::Fga, "  91.25xyz", EraStoreOutcome::Stored, 91.25},
      {EraBox::Turnovers, &EraSeasonRecord::Turnovers, "-3", EraStoreOutcome::Ignored, 0},
      {EraBox::Steals, &EraSeasonRecord::Steals, "0", EraStoreOutcome::Stored, 0},
      {EraBox::PersonalFouls, &EraSeasonRecord::PersonalFouls, "1e39", EraStoreOutcome::Ignored, 0},
      {EraBox::Blocks, &EraSeasonRecord::Blocks, "nan", EraStoreOutcome::Stored, 0},
      {EraBox::OffensiveRebounds, &EraSeasonRecord::OffensiveRebounds, "12.5", EraStoreOutcome::Stored, 12.5},
      {EraBox::ThreesMade, &EraSeasonRecord::ThreesMade, "6.25", EraStoreOutcome::Stored, 6.25},
      {EraBox::Games, nullptr, "81.5", EraStoreOutcome::Stored, 82},
      {EraBox::Games, nullptr, "82.5", EraStoreOutcome::Stored, 82},
      {EraBox::Games, nullptr, "0", EraStoreOutcome::Stored, 0},
      {EraBox::Games, nullptr, "32767", EraStoreOutcome::Stored, 32767},
      {EraBox::Games, nullptr, "32767.5", EraStoreOutcome::Ignored, 0},
      {EraBox::Games, nullptr, "40000", EraStoreOutcome::Ignored, 0},
      {EraBox::Games, nullptr, "-1", EraStoreOutcome::Ignored, 0},
  };
  for (const Case& c : cases) {
    // A new fixture for each case, so a value stored by one cannot hide a failure in the next.
    EraFixture f;
    const EraSeasonRecord before = f.Pro();
    const EraSeasonRecord collegeBefore = f.College();
    EXPECT_EQ(StoreEraBox(*f.league, 0, kYear, c.box, c.text), c.outcome) << c.text;
    // The earlier record with at most one field changed; comparing Games and the 13 averages with
    // it catches a write to a wrong field.
    EraSeasonRecord expected = before;
    if (c.outcome == EraStoreOutcome::Stored) {
      if (c.field)
        expected.*c.field = static_cast<float>(c.stored);
      else
        expected.Games = static_cast<std::int16_t>(c.stored);
    }
    // Only the box's own field changes, and only in the pro table.
    EXPECT_EQ(f.Pro().Games, expected.Games) << c.text;
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(*f.Pro().Averages()[i], *expected.Averages()[i]) << c.text << i;
    EXPECT_EQ(f.College().Games, collegeBefore.Games);
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(*f.College().Averages()[i], *collegeBefore.Averages()[i]);
  }
}

TEST(EraWindow, ReboundsAboveZeroAlsoSetTheOffensiveShareAndRedisplay) {
  EraFixture f;
  const EraSeasonRecord proBefore = f.Pro();
  // Redisplay, not Stored, tells the caller that a second box has changed and its shown text is
  // out of date.
  EXPECT_EQ(StoreEraBox(*f.league, 1, kYear, EraBox::Rebounds, "44.6"), EraStoreOutcome::Redisplay);
  EXPECT_FLOAT_EQ(f.College().Rebounds, 44.6f);
  EXPECT_FLOAT_EQ(f.College().OffensiveRebounds, 15.0f);  // Int(44.6 * 0.33 + 0.5) = Int(15.218)
  EXPECT_EQ(EraYearDisplay(*f.league, kYear).frames[1].boxes[At(EraBox::OffensiveRebounds)], "15.00");
  EXPECT_FLOAT_EQ(f.Pro().Rebounds, proBefore.Rebounds);
  // 1.5 x 0.33 + 0.5 = 0.995: the whole part, not the nearest.
  EXPECT_EQ(StoreEraBox(*f.league, 1, kYear, EraBox::Rebounds, "1.5"), EraStoreOutcome::Redisplay);
  EXPECT_FLOAT_EQ(f.College().OffensiveRebounds, 0.0f);
  EXPECT_EQ(StoreEraBox(*f.league, 1, kYear, EraBox::Rebounds, "4.55"), EraStoreOutcome::Redisplay);
  // Just past the step: 4.54 would give 1.9982 and store 1.
  EXPECT_FLOAT_EQ(f.College().OffensiveRebounds, 2.0f);  // 2.0015
  // Unlike the boxes above, this one refuses 0 and text without a number, so neither rebounds nor
  // the share derived from them is wiped.
  for (const char* refused : {"0", "-5", "abc"}) {
    const EraSeasonRecord before = f.College();
    EXPECT_EQ(StoreEraBox(*f.league, 1, kYear, EraBox::Rebounds, refused), EraStoreOutcome::Ignored) << refused;
    EXPECT_FLOAT_EQ(f.College().Rebounds, before.Rebounds);
    EXPECT_FLOAT_EQ(f.College().OffensiveRebounds, before.OffensiveRebounds);
  }
  // A frame other than 0 and 1 does nothing.
  const EraSeasonRecord before = f.College();
  EXPECT_EQ(StoreEraBox(*f.league, 2, kYear, EraBox::Fga, "1"), EraStoreOutcome::Ignored);
  EXPECT_EQ(f.College().Fga, before.Fga);
  EXPECT_EQ(f.Pro().Fga, proBefore.Fga);
}

TEST(EraWindow, NoLeavesTheEraFileAsItWasAndReloadsTheTables) {
  EraFixture f;
  const std::string file = ReadWholeFile(EraFilePath());
  // Two empty texts would compare equal below and prove nothing.
  ASSERT_FALSE(file.empty());
  const float fga = f.Pro().Fga;
  StoreEraBox(*f.league, 0, kYear, EraBox::Fga, "12.5");
  StoreEraBox(*f.league, 1, kYear, EraBox::Games, "7");
  EXPECT_EQ(FinishEraWindow(*f.league, 2025, false), "");
  EXPECT_EQ(ReadWholeFile(EraFilePath()), file);
  EXPECT_FLOAT_EQ(f.Pro().Fga, fga);
  EXPECT_NE(f.College().Games, 7);
}

TEST(EraWindow, YesWritesBothTablesAndReadsThemBack) {
  EraFixture f;
  StoreEraBox(*f.league, 0, kYear, EraBox::Fga, "12.5");
  StoreEraBox(*f.league, 1, kYear, EraBox::Games, "7");
  EXPECT_EQ(FinishEraWindow(*f.league, 2025, true), "");
  EXPECT_FLOAT_EQ(f.Pro().Fga, 12.5f);
  EXPECT_EQ(f.College().Games, 7);
  // A second league loaded from disk shows that the edits reached the file and not just the tables
  // in memory.
  League fresh;
  LoadEraData(fresh.ProEraTable, fresh.CollegeEraTable, 2025);
  EXPECT_FLOAT_EQ(fresh.ProEraTable.Season(kYear).Fga, 12.5f);
  EXPECT_EQ(fresh.CollegeEraTable.Season(kYear).Games, 7);
}
