/*
 * Pins down what a team's city, season, type and conference decide: its abbreviation and colours,
 * its time zone code, and the division its slot belongs to. The pure lookups are driven by tables
 * of cases. The last test then runs the setters on a TeamRecord, where blank-padded fields and the
 * team type come into play.
 */
#include <gtest/gtest.h>

#include "data/TeamIdentity.h"
#include "data/TeamRecord.h"

using namespace zo;

TEST(TeamIdentity, AbbreviationAndColoursByCityAndSeason) {
  struct Case {
    const char* city;
    int year;
    const char* abbreviation;  // nullptr: left unchanged
    std::int32_t back, fore, accent;
  };
  // Neighbouring seasons probe the edges of a row's range: Oakland is found in 1975 but not in
  // 1976, and Spirits of St Louis is missing in 1966 but found in 1967.
  const Case cases[] = {
      {"Atlanta", 1994, "Atl", 0x0D0DC1, 0xFFFFFF, 0x804003},
      {"Atlanta", 1995, "Atl", 0x1414DC, 0xFFFFFF, 0x0695E1},
      {"Atlanta", 2007, "Atl", 0x482400, 0xFFFFFF, 0x0000A4},
      {"Oakland", 1975, "Oak", 0x216A02, 0xFFFFFF, 0xFFFFFF},
      {"Oakland", 1976, nullptr, 0, 0, 0},
      {"Spirits of St Louis", 1966, nullptr, 0, 0, 0},
      {"Spirits of St Louis", 1967, "StL", 0x0000D9, 0xFFFFFF, 0x000000},
      {"Spirits of St Louis", 1977, nullptr, 0, 0, 0},
      {"Los Angeles", 1990, "LAL", 0x800040, 0x03B1FC, 0xFFFFFF},
      {"Los Angeles L", 2020, "LAL", 0x800040, 0x03B1FC, 0xFFFFFF},
      {"Los Angeles C", 2020, "LAC", 0x9B4E00, 0xFFFFFF, 0x0000D2},
      {"Anaheim", 1968, "Ana", 0x0241FD, 0xFFFFFF, 0xFFFFFF},
      {"Milwaukee", 1953, "Mil", 0x400000, 0xFFFFFF, 0xA00000},
      {"Springfield", 2000, nullptr, 0, 0, 0},
      {"atlanta", 2000, nullptr, 0, 0, 0},  // letter case counts
      // Seasons without colours borrow those of the nearest season of the row.
      {"Chicago", 1962, "Chi", 0x0000B9, 0xFFFFFF, 0x000000},
      {"Orlando", 1990, "Orl", 0xBB5E00, 0xFFFFFF, 0x808080},
      {"Charlotte", 2004, "Cha", 0x0259D0, 0xFFFFFF, 0x9F9F9F},
      {"Charlotte", 2003, "Cha", 0x9B8446, 0xFFFFFF, 0x623100},
  };
  for (const auto& c : cases) {
    auto e = LookUpTeamIdentity(c.city, c.year);
    // No match gives an empty result, not a default identity, so the loop must move on before the
    // fields are read through it.
    if (!c.abbreviation) {
      EXPECT_FALSE(e) << c.city << " " << c.year;
      continue;
    }
    ASSERT_TRUE(e) << c.city << " " << c.year;
    EXPECT_EQ(e->Abbreviation, c.abbreviation) << c.city;
    EXPECT_EQ(e->Colours.BackColor, c.back) << c.city << " " << c.year;
    EXPECT_EQ(e->Colours.ForeColor, c.fore) << c.city << " " << c.year;
    EXPECT_EQ(e->Colours.AccentColor, c.accent) << c.city << " " << c.year;
  }
  auto la = LookUpTeamIdentity("Utah", 2000);
  ASSERT_TRUE(la);
  EXPECT_EQ(la->Colours.AwayBackColor, 0xFFFFFF);
  EXPECT_EQ(la->Colours.AwayForeColor, 0xD30150);
}

TEST(TeamIdentity, TimeZones) {
  struct Case {
    const char* city;
    const char* type;
    const char* division;
    int code;
  };
  // The codes count zones westward from Boston at 0: Chicago 1, Denver 2, Seattle 3. For a college
  // team the conference can override the city, as Boston moves from 0 to 3 under Pac-12.
  const Case cases[] = {
      {"Chicago", "P", "", 1},
      {"Los Angeles Clippers", "P", "", 3},
      {"New York Tech", "C", "", 0},
      {"Utah State", "C", "", 2},
      {"Coastal Carolina", "C", "", 2},
      {"South Dakota St", "C", "", 2},
      {"Dakota Wesleyan", "C", "", 2},
      {"Boston", "C", "SEC", 1},
      {"Boston", "C", "Pac-12", 3},
      {"Boston", "P", "Pac-12", 0},  // the conference counts for college teams only
      {"Arizona Tech", "C", "", 2},
      {"Southern Indiana", "C", "", 1},
      {"Denver", "P", "", 2},
      {"Seattle", "P", "", 3},
      {"UC Davis", "C", "", 3},
      {"Oregon State", "C", "", 3},
      {"Boston", "P", "", 0},
      {"Minnesota", "C", "Big Ten", 1},
      {"Florida State", "C", "Pac-12", 0},  // a word test replaces the conference's code
  };
  for (const auto& c : cases) EXPECT_EQ(TeamTimeZoneCode(c.city, c.type, c.division), c.code) << c.city;
}

TEST(TeamIdentity, DivisionOfSlot) {
  // Slots 1 to 432 are cut into 36 divisions of 12, and slots 433 to 720 into 36 more of 8,
  // numbered from 1 again. Slot 441 is the ninth of the second block, hence division 2. Slots
  // outside 1 to 720 give 0.
  const std::pair<int, int> cases[] = {{1, 1},    {12, 1},   {13, 2},  {432, 36}, {433, 1},
                                       {440, 1},  {441, 2},  {720, 36}, {0, 0},   {721, 0}};
  for (auto [slot, division] : cases) EXPECT_EQ(DivisionOfSlot(slot), division) << slot;
}

TEST(TeamIdentity, SetTeamAbbreviationLeavesCollegeAndUnknownTeamsAlone) {
  TeamRecord t;
  t.City = "Chicago             ";
  t.SeasonYear = 1990;
  t.Abbreviation = "CU ";
  // 7 is a marker: any colour written for a skipped team type would replace it.
  t.BackColor = 7;
  for (const char* type : {"C", "O"}) {
    t.TeamType = type;
    SetTeamAbbreviation(t);
    EXPECT_EQ(t.Abbreviation, "CU ");
    EXPECT_EQ(t.BackColor, 7);
  }
  t.TeamType = "D";  // every other type is treated like a pro team
  SetTeamAbbreviation(t);
  EXPECT_EQ(t.Abbreviation, "Chi");
  EXPECT_EQ(t.BackColor, 0x0000B9);
  EXPECT_EQ(t.AwayForeColor, 0x0000B9);

  t.City = "San Antonio";
  t.TeamType = "P";
  SetTeamAbbreviation(t);
  EXPECT_EQ(t.Abbreviation, "SA ");  // padded to the field

  t.City = "Boston";
  t.TeamType = "C";
  // The blanks around the conference must not spoil the match: SEC gives a college team in Boston
  // code 1.
  SetTeamTimeZone(t, " SEC ");
  EXPECT_EQ(t.TimeZone, 1);
}
