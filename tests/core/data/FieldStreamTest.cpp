#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/FieldStream.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

TEST(LeadingNumber, ReadsFromTheStart) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"30-", 30},   {" 150", 150},  {" 1 50", 150}, {"word", 0},    {"", 0},       {"-7", -7},   {"- 7", -7},
      {"+3", 3},     {"07", 7},      {"7.0", 7},     {"1.2.3", 1.2}, {".5", 0.5},   {"5e3", 5},   {"--5", 0},
      {"1,234", 1},  {"12abc", 12},  {"-", 0},       {"6-10", 6},    {"10   ", 10}, {"2.5", 2.5}, {"4-", 4},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << "'" << c.text << "'";
}

std::vector<std::string> Items(const std::string& text) {
  FieldStream in(text);
  std::vector<std::string> out;
  while (!in.AtEnd()) out.push_back(in.Next().text);
  return out;
}

TEST(FieldStream, ItemsEndAtCommasAndLineEnds) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V items;
  } cases[] = {
      {"a,b\nc", V{"a", "b", "c"}},
      {" a , b ,\n", V{"a", "b", ""}},             // blanks around items are not theirs; a closing comma
      {"\"x, y\",z", V{"x, y", "z"}},               // quotes hold commas and are dropped
      {"\"q\" junk,w", V{"q", "w"}},                // what follows a closing quote is dropped
      {"a\n\n  \nb", V{"a", "b"}},                  // empty lines hold no item
      {"a,\r\nb\r\n", V{"a", "", "b"}},
      {"a\rb", V{"a", "b"}},
      {"\"open, still\nb", V{"open, still", "b"}},  // a quote left open ends at its line
      {",,", V{"", "", ""}},
      {"", V{}},
      {"\n\n", V{}},
  };
  for (const Case& c : cases) EXPECT_EQ(Items(c.text), c.items) << "'" << c.text << "'";
}

TEST(FieldStream, KindsLinesAndThePastEnd) {
  FieldStream in("12, \"12\",,12a,-\n\n - 4.5 ,x");
  const FieldItem::Kind kinds[] = {FieldItem::Kind::Number, FieldItem::Kind::Text, FieldItem::Kind::Empty,
                                   FieldItem::Kind::Text,   FieldItem::Kind::Text, FieldItem::Kind::Number,
                                   FieldItem::Kind::Text};
  const int lines[] = {1, 1, 1, 1, 1, 3, 3};
  for (int i = 0; i < 7; ++i) {
    const FieldItem item = in.Next();
    EXPECT_EQ(item.kind, kinds[i]) << i << " '" << item.text << "'";
    EXPECT_EQ(item.line, lines[i]) << i;
  }
  EXPECT_TRUE(in.AtEnd());
  const FieldItem past = in.Next();
  EXPECT_TRUE(past.empty());
  EXPECT_DOUBLE_EQ(past.Number(), 0);
  // A comma at the very end still owes its empty item.
  FieldStream comma("a,");
  comma.Next();
  EXPECT_FALSE(comma.AtEnd());
  EXPECT_TRUE(comma.Next().empty());
  EXPECT_TRUE(comma.AtEnd());
}

TEST(FieldStream, RestOfLineAsItStands) {
  FieldStream in("1,2,Big, School \"x\" \nnext\n3\nwhole, line\n");
  EXPECT_EQ(in.Next().text, "1");
  EXPECT_EQ(in.Next().text, "2");
  EXPECT_EQ(in.RestOfLine(), "Big, School \"x\" ");
  EXPECT_EQ(in.Next().text, "next");
  EXPECT_EQ(in.Next().text, "3");
  // After an item a line end closed, the rest of the line is the next line whole.
  EXPECT_EQ(in.RestOfLine(), "whole, line");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.RestOfLine(), "");
}

TEST(FieldFile, BoundedDecodedAndNamed) {
  const fs::path folder = fs::temp_directory_path() / "h-trade-fieldfile";
  fs::create_directories(folder);
  const auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  };
  const FieldFile latin = ReadFieldFile(write("latin.txt", "Jos\xe9,1\n"));
  ASSERT_TRUE(latin.ok) << latin.message;
  EXPECT_EQ(latin.text, "Jos\xc3\xa9,1\n") << "Windows-1252 read as such";
  const FieldFile utf8 = ReadFieldFile(write("utf8.txt", "Jos\xc3\xa9"));
  EXPECT_EQ(utf8.text, "Jos\xc3\xa9") << "valid UTF-8 kept";
  const FieldFile big = ReadFieldFile(write("big.txt", std::string(11, 'x')), 10);
  EXPECT_FALSE(big.ok);
  EXPECT_EQ(big.message, "big.txt is larger than 10 bytes.");
  EXPECT_TRUE(ReadFieldFile(write("ten.txt", std::string(10, 'x')), 10).ok);
  const FieldFile missing = ReadFieldFile(folder / "none.txt");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("none.txt"), std::string::npos);
  fs::remove_all(folder);
}

TEST(TextLines, EveryLineEnd) {
  EXPECT_EQ(TextLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(TextLines("a\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(TextLines("a\rb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(TextLines("").empty());
}

}  // namespace
