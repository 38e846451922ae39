#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/NumText.h"
#include "data/PaddedField.h"

namespace zo {
namespace {

// A field's text without its end padding, for every width up to past the three words and every
// place its last letter can be, with blanks and letters before it in several patterns: the same
// text as RTrimView, in the field's own storage.
TEST(WithoutFieldPadding, AnswersAsRTrimViewAtEveryWidthAndEnd) {
  const char* fills[] = {"q", " ", "a b", "ab  ", "x       y", "\t"};
  for (std::size_t width = 0; width <= 30; ++width)
    for (std::size_t letters = 0; letters <= width; ++letters)
      for (const char* fill : fills) {
        std::string field(width, ' ');
        const std::string_view pattern = fill;
        for (std::size_t i = 0; i < letters; ++i) field[i] = pattern[i % pattern.size()];
        // The last of the letters is never a blank, unless the fill is all blanks.
        if (letters > 0 && pattern != " ") field[letters - 1] = 'z';
        const std::string_view text = field;
        const std::string_view trimmed = WithoutFieldPadding(text);
        EXPECT_EQ(trimmed, RTrimView(text)) << width << " '" << field << "'";
        EXPECT_EQ(trimmed.data(), text.data()) << width << " '" << field << "'";
      }
}

// A byte past the field is never read as part of it: a field cut from a longer text keeps the
// letters after it out of its end.
TEST(WithoutFieldPadding, StopsAtTheFieldsEnd) {
  // Two fields of 15 and 24 bytes, and letters after them.
  const std::string record = "Ellis,H" + std::string(8, ' ') + "Dunmore" + std::string(17, ' ') + "xyz";
  for (std::size_t width : {8u, 15u, 16u, 17u, 20u, 24u}) {
    const std::string_view field = std::string_view(record).substr(15, width);
    EXPECT_EQ(WithoutFieldPadding(field), "Dunmore") << width;
  }
  EXPECT_EQ(WithoutFieldPadding(std::string_view(record).substr(0, 15)), "Ellis,H");
}

}  // namespace
}  // namespace zo
