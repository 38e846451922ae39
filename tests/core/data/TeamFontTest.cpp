/*
 * Checks that SetTeamFont keeps a team's font name when the supplied check accepts it, and
 * otherwise puts Arial in its place, for teams inside the league only.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/NumText.h"
#include "data/TeamFont.h"
#include "data/TeamRecord.h"

using namespace zo;

TEST(TeamFont, RejectedNamesBecomeArial) {
  GamePlanTable plans;
  FontNameCheck known = [](const std::string& name) { return name == "Serif Sans" || name == "Arial"; };
  plans[3].FontName = FixedText("Serif Sans", 30);
  plans[4].FontName = FixedText("No Such Font", 30);
  plans[5].FontName = std::string(30, ' ');
  SetTeamFont(plans, 3, known);
  SetTeamFont(plans, 4, known);
  SetTeamFont(plans, 5, known);
  EXPECT_EQ(Trim(plans[3].FontName), "Serif Sans");
  EXPECT_EQ(plans[4].FontName, FixedText("Arial", 30));
  EXPECT_EQ(Trim(plans[5].FontName), "Arial");

  plans[6].FontName = "Anything";
  // A check that throws counts as a refusal: the exception stays inside SetTeamFont and the team
  // still gets Arial.
  SetTeamFont(plans, 6, [](const std::string&) -> bool { throw std::runtime_error("font system"); });
  EXPECT_EQ(Trim(plans[6].FontName), "Arial");
}

TEST(TeamFont, TeamsOutsideTheLeagueAreLeftAlone) {
  GamePlanTable plans;
  plans[0].FontName = "Odd";
  plans[721].FontName = "Odd";
  // Refuses every name, so a team within range would end up with Arial; "Odd" surviving shows the
  // slot itself was turned away.
  FontNameCheck none = [](const std::string&) { return false; };
  SetTeamFont(plans, 0, none);
  SetTeamFont(plans, 721, none);
  SetTeamFont(plans, -3, none);
  EXPECT_EQ(plans[0].FontName, "Odd");
  EXPECT_EQ(plans[721].FontName, "Odd");
}
