/*
 * Checks that marking a run open or closed replaces the whole status file with one quoted,
 * CRLF-ended word, whatever it held before, and that ReadRunStatus returns the word without
 * quotes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/RunStatus.h"
#include "data/Paths.h"

using namespace zo;

TEST(RunStatus, StartUpLeavesOneOpenLineAndEveryExitOneClosedLine) {
  // Starts with no file, so MarkRunOpen must create it.
  std::filesystem::remove(RunStatusPath());
  ASSERT_TRUE(MarkRunOpen());
  EXPECT_EQ(RunStatusPath(), DataRoot() / "Basketball-Status");
  EXPECT_EQ(ReadWholeFile(RunStatusPath()), "\"Open\"\r\n");
  ASSERT_TRUE(MarkRunClosed());
  EXPECT_EQ(ReadWholeFile(RunStatusPath()), "\"Closed\"\r\n");
  EXPECT_EQ(ReadRunStatus(), "Closed");
}

TEST(RunStatus, APreviousRunLeftOpenMakesNoDifference) {
  SaveWholeFile(RunStatusPath(), std::string_view("\"Open\"\r\n"));
  ASSERT_TRUE(MarkRunOpen());
  EXPECT_EQ(ReadWholeFile(RunStatusPath()), "\"Open\"\r\n");
  // Garbage from elsewhere is read and replaced just the same.
  SaveWholeFile(RunStatusPath(), std::string_view("\x01\x02 not a status"));
  ASSERT_TRUE(MarkRunOpen());
  EXPECT_EQ(ReadRunStatus(), "Open");
}
