/*
 * Checks the card editor's injury and original-team dialogs without any window: one set of calls
 * turns a player record into list items, captions and box text, and another writes the typed or
 * chosen values back into the record. Saving is lenient: input that doesn't fit is cut, cleared or
 * ignored, and the tables pin down which.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "teams/CardEditDialogs.h"

using namespace zo;

namespace {

// The nonzero suspension, date and type let a test tell a kept value from a cleared one.
PlayerRecord Injured() {
  PlayerRecord p;
  p.FirstName = FixedText("John", 15);
  p.LastName = FixedText("Smith", 20);
  p.SuspensionGames = 4;
  p.InjuryReturnMonth = 5;
  p.InjuryReturnDay = 12;
  p.InjuryType = 7;
  p.InjuryReturnUncertain = 1;
  p.OriginalTeam = "BOS";
  return p;
}

TEST(CardEditDialogs, TheInjuryListsAndWhatTheDialogShows) {
  const auto months = ReturnMonthItems();
  ASSERT_EQ(months.size(), 13u);
  // "No Injury" takes index 0, so a list index is the stored month itself, counted from September:
  // 5 is January, not May.
  EXPECT_EQ(months[0], "No Injury");
  EXPECT_EQ(months[1], "September");
  EXPECT_EQ(months[6], "February");
  EXPECT_EQ(months[12], "August");
  const auto days = ReturnDayItems();
  // One list of days serves every month, so impossible dates can be picked and have to be cut on
  // saving.
  ASSERT_EQ(days.size(), 32u);
  EXPECT_EQ(days[0], "No Injury");
  EXPECT_EQ(days[31], "31");
  const InjuryStatusView v = InjuryStatusFor(Injured());
  EXPECT_EQ(v.caption, "Edit Injury Status For John Smith");
  EXPECT_EQ(v.suspensionText, "4");
  EXPECT_EQ(v.month, 5);
  EXPECT_EQ(v.day, 12);
}

TEST(CardEditDialogs, TheInjuryOk) {
  struct Case {
    const char* suspension;
    int month, day;
    int storedSuspension, storedMonth, storedDay, storedType;
  } cases[] = {
      {"4", 6, 31, 4, 6, 29, 7},    // February 31 becomes 29
      {"4", 6, 30, 4, 6, 29, 7},
      {"4", 10, 31, 4, 10, 30, 7},  // June 31 becomes 30
      {"4", 1, 31, 4, 1, 30, 7},    // September
      {"4", 3, 31, 4, 3, 30, 7},    // November
      {"4", 8, 31, 4, 8, 30, 7},    // April
      {"4", 2, 31, 4, 2, 31, 7},    // October keeps 31
      {"4", 12, 31, 4, 12, 31, 7},
      {"4", 0, 15, 4, 0, 0, 0},     // "No Injury" in either list clears the injury
      {"4", 9, 0, 4, 0, 0, 0},
      {"", 9, 3, 0, 9, 3, 7},       // an emptied box stores 0
      {"-2", 9, 3, 4, 9, 3, 7},     // out of range: kept
      {"100", 9, 3, 4, 9, 3, 7},
      {"99", 9, 3, 99, 9, 3, 7},
      {"7x", 9, 3, 7, 9, 3, 7},
      {"2.5", 9, 3, 2, 9, 3, 7},
  };
  for (const Case& c : cases) {
    // A fresh record for each row: a kept suspension reads 4, and a type cleared by one row can't
    // leak into the next.
    PlayerRecord p = Injured();
    // The box and the date are stored independently: "-2" with 9/3 keeps the 4 games yet still
    // moves the date.
    SaveInjuryStatus(p, c.suspension, c.month, c.day);
    EXPECT_EQ(p.SuspensionGames, c.storedSuspension) << c.suspension << " " << c.month << "/" << c.day;
    EXPECT_EQ(p.InjuryReturnMonth, c.storedMonth) << c.month << "/" << c.day;
    EXPECT_EQ(p.InjuryReturnDay, c.storedDay) << c.month << "/" << c.day;
    EXPECT_EQ(p.InjuryType, c.storedType) << c.month << "/" << c.day;
    EXPECT_EQ(p.InjuryReturnUncertain, 1);  // never touched here
  }
  // A date may be set for a player with no injury type.
  PlayerRecord healthy;
  SaveInjuryStatus(healthy, "0", 4, 20);
  EXPECT_EQ(healthy.InjuryReturnMonth, 4);
  EXPECT_EQ(healthy.InjuryType, 0);
}

TEST(CardEditDialogs, TheOriginalTeam) {
  PlayerRecord p = Injured();
  p.OriginalTeam = "LA ";
  const OriginalTeamView v = OriginalTeamFor(p);
  EXPECT_EQ(v.caption, "Change Original Team For John Smith");
  EXPECT_EQ(v.text, "LA");
  const std::pair<const char*, const char*> cases[] = {{"AB", "AB "}, {"", "   "}, {" NY ", "NY "}, {"ABCD", "ABC"}};
  for (const auto& [typed, stored] : cases) {
    // The record is shared by the rows, so the empty text must overwrite "AB " with three blanks.
    SaveOriginalTeam(p, typed);
    EXPECT_EQ(p.OriginalTeam, stored) << typed;
  }
}

}  // namespace
