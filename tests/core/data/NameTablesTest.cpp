/*
 * Checks the name tables by number: which entries are filled, what selected ones say, and what
 * lookups return for numbers with no name. Stat categories are tested through both the raw tables
 * and the lookup functions, so the two must agree. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "data/NameTables.h"
#include "data/StatCategories.h"

using namespace zo;

TEST(StatCategories, ExactlyTheListedNumbersNameACategory) {
  // Both ends are inclusive, so {265, 265} is a single category. A category added to the tables
  // needs its number here too, or the loop below fails.
  const std::pair<int, int> blocks[] = {{1, 22},    {30, 45},   {50, 65},   {70, 83},   {90, 109},
                                        {110, 129}, {140, 159}, {200, 208}, {210, 213}, {250, 253},
                                        {265, 265}, {280, 281}, {300, 300}, {301, 316}};
  std::set<int> listed;
  for (auto [first, last] : blocks) {
    for (int k = first; k <= last; ++k) listed.insert(k);
  }
  // Works in both directions: 22 must be filled in both tables, while 23, in the gap before 30,
  // must be blank in both.
  for (int k = 0; k < kStatCategoryCount; ++k) {
    bool named = listed.count(k) > 0;
    EXPECT_EQ(!StatCategoryNames()[k].empty(), named) << k;
    EXPECT_EQ(!StatCategoryAbbreviations()[k].empty(), named) << k;
  }
  EXPECT_EQ(StatCategoryName(-1), "");
  EXPECT_EQ(StatCategoryName(401), "");
}

TEST(StatCategories, NamesAndShortNamesAsListed) {
  struct Case { int k; const char* name; const char* abbreviation; };
  // Spelling varies by block and is part of the expectation: turnovers shorten to "TO" at 17 and
  // 41 but "To" at 61.
  const Case cases[] = {
      {1, "Games Played", "G"},
      {17, "Turnovers", "TO"},
      {18, "Steals", "ST"},
      {9, "Three Point%", "3P%"},
      {22, "Points", "Pts"},
      {41, "Turnovers/Game", "TO"},
      {42, "Steals/Game", "St"},
      {45, "Points/Game", "Avg"},
      {61, "Turnovers/48", "To"},
      {65, "Points/48", "Avg"},
      {78, "Off Rebounds/High", "Off"},
      {79, "Assists/High", "Ast"},
      {83, "Points/High", "Pts"},
      {96, "Three Point%/Home", "F3%"},
      {108, "Points/Home", "Pts"},
      {109, "Avg/Home", "Avg"},
      {110, "Minutes/Road", "Min"},
      {129, "Avg/Road", "Avg"},
      {140, "Inside Attempts", "FGAi"},
      {159, "Off-Reb Pts/Game", "AVEr"},
      {203, "Three", "3"},
      {208, "Rebounding-Off", "RebO"},
      {212, "Defense-Force To", "D-To"},
      {213, "Overall", "Rate"},
      {253, "Free Throw Streak", "FTs"},
      {265, "Salary", "Salary"},
      {281, "Player Efficiency Rating", "PER"},
      {300, "Hidden Salary", "Hidden Salary"},
      {301, "G-Real", "G(Real)"},
      {302, "G-Replay", "Rep"},
      {316, "Avg-Replay", "Rep"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatCategoryName(c.k), c.name) << c.k;
    EXPECT_EQ(StatCategoryAbbreviation(c.k), c.abbreviation) << c.k;
  }
}

TEST(NameTables, InjuryNamesByCode) {
  int named = 0;
  // Counts filled entries, not distinct names, so "knee" at 2, 4, 80 and 82 adds four. The total
  // catches entries added or dropped at codes the cases below skip.
  for (const auto& n : InjuryNames()) named += n.empty() ? 0 : 1;
  EXPECT_EQ(named, 64);
  const std::pair<int, const char*> cases[] = {
      {0, "shaken"},         {2, "knee"},   {4, "knee"},       {80, "knee"},        {82, "knee"},
      {30, "undisclosed"},   {31, "undisclosed"}, {32, "undisclosed"}, {29, "patellar tendonitis"},
      {33, ""},              {50, ""},      {51, "intestinal"}, {59, "calf"},        {60, ""},
      {91, "ACL"},           {99, "collarbone"}, {100, "torn patellar tendon"}, {101, "bruised rib"},
      {102, ""},             {199, ""},     {200, ""},         {-1, ""},
  };
  // Gaps such as 33 and the negative code -1 must both give an empty name.
  for (auto [code, name] : cases) EXPECT_EQ(InjuryName(code), name) << code;
}

TEST(NameTables, FontNamesInOrder) {
  EXPECT_EQ(FontNames().front(), "Arial");
  // Inner positions are pinned because an insertion or swap between the ends would leave front and
  // back unchanged.
  EXPECT_EQ(FontNames()[6], "Forte");
  EXPECT_EQ(FontNames()[8], "MS Sans Serif");
  EXPECT_EQ(FontNames().back(), "Verdana");
}
