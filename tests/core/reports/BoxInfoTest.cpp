// The report window's "Box Info": the game information a box record of this format carries.
#include <gtest/gtest.h>

#include <memory>

#include "data/GameBoxRecord.h"
#include "data/NumText.h"
#include "reports/BoxInfo.h"
#include "session/Session.h"

using namespace zo;

namespace {

// The box refers to its teams by number, and their cities come from the league's table. The padded
// texts, and the leading blanks of "  Denver", show that the message trims what it prints.
std::unique_ptr<Session> BoxSession() {
  auto s = std::make_unique<Session>();
  s->league.TeamTable[7].City = FixedText("Boston", 20);
  s->league.TeamTable[9].City = FixedText("  Denver", 20);
  GameBoxRecord& box = s->box.GameBox;
  box.VersionMarker = GameBoxRecord::kMarker;
  box.Teams = {7, 9};
  // The letters follow the order of the teams: H is shown as Human and C as Computer.
  box.CoachTypes = {"H", "C"};
  box.SavedDateShort = FixedText("11-20-2025", 15);
  box.ProgramVersion = FixedText("2025 Edition 12-9-2025", 25);
  box.InternetGame = 1;
  box.QuickPlayMode = 0;
  box.SimToUsed = 1;
  return s;
}

}  // namespace

TEST(BoxInfo, TheMessageOfABoxOfThisFormat) {
  auto s = BoxSession();
  EXPECT_TRUE(BoxInfoAvailable(s->box.GameBox));
  EXPECT_EQ(BoxInfoText(*s),
            "Game Date: 11-20-2025\n\n"
            "Boston Coach: Human\n"
            "Denver Coach: Computer\n\n"
            "Internet: Yes\n"
            "Quick Played: No\n"
            "Zoom: Yes\n\n"
            "Played With: 2025 Edition 12-9-2025");

  // The sides follow the box's own teams and coaches, whatever the session's sides hold.
  s->SideTeams = {0, 3, 4, 0};
  // Teams and coaches are swapped together, so each city must keep its own coach while the order
  // of the lines turns round.
  s->box.GameBox.Teams = {9, 7};
  s->box.GameBox.CoachTypes = {"C", "H"};
  s->box.GameBox.QuickPlayMode = 1;
  const std::string swapped = BoxInfoText(*s);
  EXPECT_NE(swapped.find("Denver Coach: Computer\nBoston Coach: Human\n"), std::string::npos) << swapped;
  EXPECT_NE(swapped.find("Quick Played: Yes\n"), std::string::npos) << swapped;
}

TEST(BoxInfo, AnOlderRecordHasNone) {
  auto s = BoxSession();
  // Only the marker changes on an otherwise complete box, so it alone decides, and a higher number
  // such as 100 does not pass either.
  for (std::uint8_t marker : {0, 98, 100}) {
    s->box.GameBox.VersionMarker = marker;
    // Without the cast a uint8_t would be printed as a character.
    EXPECT_FALSE(BoxInfoAvailable(s->box.GameBox)) << int(marker);
  }
}
