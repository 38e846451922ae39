// How the narration says a name and a number: the surname two players on the court share, the
// surname after a first name, and "a" or "an" before a number.
#include <gtest/gtest.h>

#include <string>

#include "narration/NarrationContext.h"
#include "support/NarrationKit.h"

using namespace zo;
using zo::test::MakeNarrationGame;

namespace {

void Name(PlayerRecord& p, const char* first, const char* last, const char* shortName) {
  p.FirstName = first;
  p.LastName = last;
  p.ShortName = shortName;
}

}  // namespace

TEST(NameForms, ArticleBeforeANumberFollowsItsSpokenSound) {
  const struct {
    long long n;
    const char* article;
  } cases[] = {{1, "a"},   {7, "a"},   {8, "an"},  {10, "a"},  {11, "an"}, {12, "a"},  {18, "an"}, {19, "a"},
               {28, "a"},  {80, "an"}, {88, "an"}, {89, "an"}, {90, "a"},  {110, "a"}, {800, "an"}, {900, "a"}};
  for (const auto& c : cases) EXPECT_EQ(ArticleBefore(c.n), c.article) << c.n;
  for (const char* name : {"Upton", "Ellis,I", "Irwin", "Oakes", "Abernath"}) EXPECT_EQ(ArticleBeforeName(name), "an") << name;
  for (const char* name : {"Keller", "Hayes,O", ""}) EXPECT_EQ(ArticleBeforeName(name), "a") << name;
}

TEST(NameForms, AFirstNameGoesWithThePlainSurname) {
  PlayerRecord p;
  const struct {
    const char* shortName;
    const char* surname;
  } cases[] = {{"Hayes,O", "Hayes"}, {"Hayes", "Hayes"}, {"Van Horn,K  ", "Van Horn"}, {",X", ",X"}, {"", ""}};
  for (const auto& c : cases) {
    Name(p, "Otis", "Hayes", c.shortName);
    EXPECT_EQ(SurnameAfterFirstName(p), c.surname) << c.shortName;
  }
  Name(p, "Otis", "Hayes", "Hayes,O");
  bool fits = false;
  const NamePiece full = FullName(p, &fits);
  std::string text;
  AppendPiece(text, full);
  EXPECT_EQ(text, "Otis Hayes");
  EXPECT_TRUE(fits);
}

// A drawn full name takes the place of the name the line would use only when it fits.
TEST(NameForms, AChosenFullNameStandsWhenItFits) {
  const struct {
    bool chosen;
    const char* first;
    const char* shortName;
    const char* said;
  } cases[] = {
      {true, "Otis   ", "Hayes,O  ", "Otis Hayes"},
      {false, "Otis", "Hayes,O", "Hayes"},
      {true, "Bartholomew", "Oakes,B", "Oakes"},           // 16 characters: too long
      {true, "Bartholomew", "Ruiz,B", "Bartholomew Ruiz"},  // 15: the longest that fits
  };
  for (const auto& c : cases) {
    PlayerRecord p;
    Name(p, c.first, "", c.shortName);
    const std::string otherwise = std::string(SurnameAfterFirstName(p));
    std::string text;
    AppendPiece(text, FullNameIfChosen(c.chosen, p, NamePiece{otherwise}));
    EXPECT_EQ(text, c.said) << c.first << " " << c.shortName;
  }
}

// A short name with an initial is the player's name all game, his namesake on the court or
// not: one player is never "Ellis" in one line and "Ellis,H" in the next.
TEST(NameForms, AShortNameWithAnInitialIsToldAllGame) {
  auto s = MakeNarrationGame();
  // Home slot 5 and visitor slot 4 are on the court (positions as the slots).
  Name(SidePlayer(*s, 2, 5), "Hal", "Ellis", "Ellis,H");
  Name(SidePlayer(*s, 1, 4), "Ivan", "Ellis", "Ellis,I");
  EXPECT_EQ(CourtSurname(*s, 2, 5), "Ellis,H");
  EXPECT_EQ(CourtSurname(*s, 1, 4), "Ellis,I");
  // His namesake gone to the bench, or gone from the game.
  Name(SidePlayer(*s, 1, 4), "Ivan", "Irwin", "Irwin");
  Name(SidePlayer(*s, 1, 11), "Ivan", "Ellis", "Ellis,I");
  EXPECT_EQ(CourtSurname(*s, 2, 5), "Ellis,H");
  EXPECT_EQ(CourtSurname(*s, 1, 4), "Irwin");
  EXPECT_TRUE(ShortNameHasInitial("Ellis,H"));
  EXPECT_FALSE(ShortNameHasInitial("Ellis"));
  EXPECT_FALSE(ShortNameHasInitial("Ellis,"));
}

// A short name without an initial (a cut surname) gives way to the whole surname, unless
// another player on the court shares that surname.
TEST(NameForms, ASurnameSharedOnTheCourtIsToldAsTheShortName) {
  auto s = MakeNarrationGame();
  Name(SidePlayer(*s, 2, 5), "Hal", "Ellisworth-Smythe", "Ellisworth-Smy");
  EXPECT_EQ(CourtSurname(*s, 2, 5), "Ellisworth-Smythe");
  // A namesake on the bench does not count.
  Name(SidePlayer(*s, 1, 11), "Ivan", "Ellisworth-Smythe", "Ellisworth-Sm");
  EXPECT_EQ(CourtSurname(*s, 2, 5), "Ellisworth-Smythe");
  // Team-mates share a surname as well as opponents do; the names are compared without their
  // blanks, at either end.
  Name(SidePlayer(*s, 2, 3), "Eli", "  Ellisworth-Smythe   ", "Ellisworth-S");
  EXPECT_EQ(CourtSurname(*s, 2, 5), "Ellisworth-Smy");
  Name(SidePlayer(*s, 1, 4), "Ivan", "Ellisworth-Smythe", "Ellisworth-Sm");
  EXPECT_EQ(CourtSurname(*s, 1, 4), "Ellisworth-Sm");
  // A longer name with the same start is another surname.
  Name(SidePlayer(*s, 2, 3), "Eli", "Ellisworth-Smythes", "Ellisworth-S");
  Name(SidePlayer(*s, 1, 4), "Ivan", "Irwin", "Irwin");
  EXPECT_EQ(CourtSurname(*s, 2, 5), "Ellisworth-Smythe");
}
