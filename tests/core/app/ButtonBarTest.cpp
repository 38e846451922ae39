#include <gtest/gtest.h>

#include "app/ButtonBar.h"

using namespace zo;

TEST(ButtonBar, LayoutFollowsTheCaptionsWidthFactors) {
  std::vector<std::string> captions(MainCommandCaptions.begin(), MainCommandCaptions.end());
  auto places = LayoutButtonBar(captions, 10000, 7000);
  ASSERT_EQ(places.size(), 17u);
  const double g = 49, unit = (10000 - 8.5 * g) / 17;
  EXPECT_DOUBLE_EQ(places[0].Left, g);
  EXPECT_DOUBLE_EQ(places[0].Top, 0.5 * g);
  EXPECT_DOUBLE_EQ(places[0].Width, 0.9 * unit);                 // Play
  EXPECT_DOUBLE_EQ(places[1].Left, places[0].Left + places[0].Width + 0.5 * g);
  EXPECT_DOUBLE_EQ(places[3].Width, 1.25 * unit);                // Coach/GM
  EXPECT_NEAR(places[16].Width, 422.8, 0.05);                    // Exit
  for (const auto& p : places) EXPECT_DOUBLE_EQ(p.Top, places[0].Top);
  // The bar fits inside the window.
  EXPECT_LT(places[16].Left + places[16].Width, 10000);
}

TEST(ButtonBar, WidthAndCommandFollowTheCaptionNotThePosition) {
  struct Case { const char* caption; double factor; BarCommand cmd; };
  const Case cases[] = {
      {"Play", 0.9, BarCommand::Play},
      {"Team Stats", 1.2, BarCommand::TeamStats},
      {"Team Reports", 1.0, BarCommand::TeamStats},
      {"Stats", 1.0, BarCommand::TeamStats},
      {"League Tools", 1.2, BarCommand::None},
      {"Reset Tools", 1.2, BarCommand::LeagueTools},
      {"Coach/GM Tools", 1.25, BarCommand::CoachGm},
      {"GM + Coach", 1.0, BarCommand::CoachGm},
      {"Legacy Roll", 1.0, BarCommand::Legacy},
      {"Season", 0.9, BarCommand::ActiveSeason},
      {"Active Season", 1.0, BarCommand::ActiveSeason},
      {"Setup", 0.9, BarCommand::Preferences},
      {"Exit", 0.75, BarCommand::Exit},
      {"exit", 1.0, BarCommand::None},
      {"", 1.0, BarCommand::None},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ButtonWidthFactor(c.caption), c.factor) << c.caption;
    EXPECT_EQ(BarCommandFor(c.caption), c.cmd) << c.caption;
  }
}
