/*
 * Checks how a team's court pictures are named, tested on disk and stored. Two functions build a
 * name from city, year and team type without needing a file: one for the half court, one for the
 * home court, which may give no name. CourtPictureUsable looks a name up in a folder. The two Set
 * functions join these steps and write a name, or the default picture, into the team record.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "rosters/CourtImages.h"
#include "data/NumText.h"
#include "data/TeamRecord.h"
#include "support/TestEnv.h"

using namespace zo;

TEST(CourtImages, HalfCourtNames) {
  struct Case {
    const char* city;
    int year;
    const char* type;
    const char* name;
  };
  // The ending depends on the year: Charlotte has none in 2003 and B1 in 2004. Both spellings of
  // Fort Wayne lead to one picture, and type C gets its own COL prefix. The last case keeps what
  // follows the last slash, so the usual prefix is lost with the folders.
  const Case cases[] = {
      {"Milwaukee", 1960, "P", "ZPC-COURT-Milwaukee6.jpg"},
      {"Baltimore", 1974, "P", "ZPC-COURT-Baltimore.jpg"},
      {"Charlotte", 2003, "P", "ZPC-COURT-Charlotte.jpg"},
      {"Charlotte", 2004, "P", "ZPC-COURT-CharlotteB1.jpg"},
      {"Los Angeles", 1970, "A", "ZPC-COURT-Los AngelesL2S1.jpg"},
      {"Los Angeles (L)", 2001, "P", "ZPC-COURT-Los AngelesL5.jpg"},
      {"Los Angeles C", 2000, "P", "ZPC-COURT-Los AngelesC1.jpg"},
      {"New York", 1970, "A", "ZPC-COURT-New YorkK2N2.jpg"},
      {"New York K", 1980, "P", "ZPC-COURT-New York KK4.jpg"},
      {"Fort Wayne", 1950, "P", "ZPC-COURT-Ft. Wayne1.jpg"},
      {"Ft. Wayne", 1950, "P", "ZPC-COURT-Ft. Wayne1.jpg"},
      {"NO/Oklahoma City", 2006, "P", "ZPC-COURT-New Orleans1.jpg"},
      {"Chicago", 1990, "C", "ZPC-COURT-COL-Chicago.jpg"},
      {"Springfield", 1990, "P", "ZPC-COURT-Springfield.jpg"},
      {"St. Louis", 1974, "P", "ZPC-COURT-St. Louis3.jpg"},
      // A city from the files never names a path outside the courts folder.
      {"../../etc", 1990, "P", "etc.jpg"},
  };
  for (const auto& c : cases) EXPECT_EQ(HalfCourtPictureName(c.city, c.year, c.type), c.name) << c.city;
}

TEST(CourtImages, HomeCourtNames) {
  struct Case {
    const char* city;
    int year;
    const char* type;
    const char* name;  // nullptr: no change for this team
  };
  // Endings differ from the half court's: the 2006 New Orleans picture ends in 2 here and in 1
  // there. The curly quote belongs to the file name and must be kept.
  const Case cases[] = {
      {"Milwaukee", 2016, "P", "ZPC-COURT-H-Milwaukee\u201D.jpg"},
      {"Milwaukee", 2010, "P", "ZPC-COURT-H-Milwaukee2.jpg"},
      {"St Louis", 1960, "P", "ZPC-COURT-H-St Louis\u201D.jpg"},
      {"Los Angeles(L)", 1978, "P", "ZPC-COURT-H-Los Angeles L2.jpg"},
      {"Los Angeles", 1979, "P", "ZPC-COURT-H-Los Angeles L.jpg"},
      {"Los Angeles C", 2015, "P", "ZPC-COURT-H-Los Angeles C.jpg"},
      {"Fort Wayne", 1950, "P", "ZPC-COURT-H-Fort Wayne.jpg"},
      {"NO/Oklahoma City", 2006, "P", "ZPC-COURT-H-New Orleans2.jpg"},
      {"Chicago", 1970, "C", "ZPC-COURT-H-Chicago1.jpg"},
      {"Springfield", 1970, "C", "ZPC-COURT-H-Springfield.jpg"},
      {"Chicago", 1970, "A", nullptr},
  };
  for (const auto& c : cases) {
    auto name = HomeCourtPictureName(c.city, c.year, c.type);
    if (!c.name) {
      EXPECT_FALSE(name) << c.city;
    } else {
      // An assertion, because the next line reads the value and must not run on an empty result.
      ASSERT_TRUE(name) << c.city;
      EXPECT_EQ(*name, c.name) << c.city;
    }
  }
}

TEST(CourtImages, ShortOrMissingPicturesAreReportedAndKept) {
  auto dir = test::FreshFolder("courts");
  // The temporary stream closes at the end of the statement, so the 50 bytes are on disk before
  // the check. Here 50 bytes are too few and 100 are enough.
  std::ofstream(dir / "Short.jpg") << std::string(50, 'x');
  std::ofstream(dir / "Whole.jpg") << std::string(100, 'x');
  EXPECT_FALSE(CourtPictureUsable(dir, "Short.jpg"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Short.jpg"));  // the user's file stays
  EXPECT_TRUE(CourtPictureUsable(dir, "Whole.jpg"));
  EXPECT_TRUE(CourtPictureUsable(dir, "WHOLE.JPG"));  // names are looked up ignoring case
  EXPECT_FALSE(CourtPictureUsable(dir, "Missing.jpg"));
  // The name exists, but as a folder, so existence alone does not make a picture usable.
  EXPECT_FALSE(CourtPictureUsable(dir, ".."));
}

TEST(CourtImages, StoredNamesFallBackToTheDefaultPicture) {
  auto dir = test::FreshFolder("courts");
  // Long enough to pass the size check, so the half court keeps its own name.
  std::ofstream(dir / "ZPC-COURT-Boston4.jpg") << std::string(500, 'x');
  TeamRecord t;
  t.City = "Boston              ";
  t.SeasonYear = 2005;
  t.TeamType = "P";
  SetCourtImageName(t, dir, false);
  EXPECT_EQ(Trim(t.HalfCourtFile), "ZPC-COURT-Boston4.jpg");
  SetHomeCourtImageName(t, dir, false);  // "ZPC-COURT-H-Boston.jpg" is missing
  EXPECT_EQ(Trim(t.FullCourtFile), kDefaultCourtPicture);
  SetHomeCourtImageName(t, dir, true);  // an instant game does not look
  EXPECT_EQ(Trim(t.FullCourtFile), "ZPC-COURT-H-Boston.jpg");

  // Type A has no home court name, so the stored one stays, although Mine.jpg is not in the folder
  // and the call does look there.
  t.TeamType = "A";
  t.FullCourtFile = "Mine.jpg";
  SetHomeCourtImageName(t, dir, false);
  EXPECT_EQ(t.FullCourtFile, "Mine.jpg");
}
