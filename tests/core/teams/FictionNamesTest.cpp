#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/Paths.h"
#include "support/ScopedDataRoot.h"
#include "data/FictionNames.h"

using namespace zo;

TEST(FictionNames, ListsAreReadOnceWithTheirRules) {
  test::ScopedDataRoot root("fiction");
  auto folder = ProgramFolder();
  std::filesystem::remove(folder / "ZPC-Fiction-City.txt");  // the shipped list: this test starts without it
  SaveWholeFile(folder / "ZPC-Fiction-Last.txt",
                std::string("Mccarthy\r\nMCCOY\r\nMcCoy\r\nMcc\r\n   Smith  \r\nO'Neil, Jr\r\n\r\n"));
  SaveWholeFile(folder / "ZPC-Fiction-First.txt", std::string("Ann, Marie\r\n\"Jo, Ann\"\r\nBob\r\n"));
  std::string colleges;
  for (int i = 1; i <= 12000; ++i) colleges += "College " + std::to_string(i) + "\r\n";
  SaveWholeFile(folder / "ZPC-Fiction-College.txt", colleges);

  FictionNameLists lists;
  LoadFictionNameLists(lists);
  EXPECT_EQ(lists.FictionLastNames,
            (std::vector<std::string>{"McCarthy", "MCCOY", "McCoy", "McC", "Smith", "O'Neil, Jr"}));
  EXPECT_EQ(lists.FictionFirstNames, (std::vector<std::string>{"Ann", "Marie", "Jo, Ann", "Bob"}));
  EXPECT_EQ(lists.FictionColleges.size(), 10000u);
  EXPECT_TRUE(lists.FictionCities.empty());
  EXPECT_TRUE(std::filesystem::exists(folder / "ZPC-Fiction-City.txt"));  // created empty

  // With more than 100 cities the lists are not read again.
  std::string cities;
  for (int i = 1; i <= 101; ++i) cities += "City" + std::to_string(i) + "\r\n";
  SaveWholeFile(folder / "ZPC-Fiction-City.txt", cities);
  LoadFictionNameLists(lists);
  EXPECT_EQ(lists.FictionCities.size(), 101u);
  SaveWholeFile(folder / "ZPC-Fiction-First.txt", std::string("Zed\r\n"));
  LoadFictionNameLists(lists);
  EXPECT_EQ(lists.FictionFirstNames.size(), 4u);
}
