#include <gtest/gtest.h>

#include <stdexcept>

#include "data/GamePlanTable.h"
#include "data/RecordFile.h"

using namespace zo;

TEST(GamePlanTable, AnEntryIsMadeByItsFirstWriteAndReadsBlankUntilThen) {
  GamePlanTable plans;
  const GamePlanTable& reading = plans;
  EXPECT_EQ(plans.size(), static_cast<std::size_t>(kTeamTableSize));
  // Reading leaves the table as it was.
  EXPECT_EQ(EncodeRecord(reading[7]), EncodeRecord(GamePlanRecord{}));
  EXPECT_EQ(EncodeRecord(reading.at(999)), EncodeRecord(GamePlanRecord{}));
  EXPECT_FALSE(plans.Holds(7));

  GamePlanRecord& seven = plans[7];
  seven.OverallPace = 4;
  seven.FontName = "Serif Sans";
  EXPECT_TRUE(plans.Holds(7));
  EXPECT_FALSE(plans.Holds(8));
  EXPECT_EQ(reading[7].OverallPace, 4);
  // An entry stays where it is while others are made.
  for (std::size_t t = 0; t < plans.size(); ++t) plans[t].ComputerCoach = 1;
  EXPECT_EQ(&plans[7], &seven);
  EXPECT_EQ(seven.FontName, "Serif Sans");

  EXPECT_THROW(plans.at(kTeamTableSize), std::out_of_range);
  EXPECT_THROW(reading.at(kTeamTableSize), std::out_of_range);
  EXPECT_FALSE(plans.Holds(kTeamTableSize));
}

TEST(GamePlanTable, ACopyIsItsOwnAndClearLetsEveryPlanGo) {
  GamePlanTable plans(12);
  plans[3].OverallPace = 2;
  GamePlanTable copy = plans;
  copy[3].OverallPace = 5;
  copy[4].OverallPace = 6;
  EXPECT_EQ(plans[3].OverallPace, 2);
  EXPECT_FALSE(plans.Holds(4));
  EXPECT_EQ(copy.size(), 12u);

  plans = copy;
  EXPECT_EQ(plans[4].OverallPace, 6);
  copy.Clear();
  EXPECT_EQ(copy.size(), 12u);
  EXPECT_FALSE(copy.Holds(3));
  EXPECT_FALSE(copy.Holds(4));
  EXPECT_EQ(static_cast<const GamePlanTable&>(copy)[3].OverallPace, 0);
  EXPECT_EQ(plans[3].OverallPace, 5);
}
