#pragma once
// The buttons of the developer tools window ("ZoTibosToolForm"), by where they stand, with their
// captions and whether they can be pressed. Tools left out for good stand disabled in their place.
#include <string_view>
#include <vector>

namespace zo {

enum class DevToolsArea {
  NewSeason,      // tab "New Season", its frame
  RookieCount,    // its frame "Check Rookie Count"
  History,        // tab "History + Rookie File", frame "History Collection Tools"
  Window,         // on the window itself
  Fiction,        // frame "Fiction Tools"
  TestTools,      // frame "Test Tools"
  Tools,          // frame "Tools"
};

struct DevToolCommand {
  const char* name;
  const char* caption;
  DevToolsArea area;
  bool enabled;
};

inline constexpr const char* kDevToolsTitle = "ZoTibosToolForm";
inline constexpr const char* kDevToolsTabs[] = {"New Season", "History + Rookie File", "Tab 2"};
inline constexpr const char* kNewSeasonFrame = "New Season Tools (The order of the data may need changing every year)";
inline constexpr const char* kRookieCountFrame = "Check Rookie Count";
inline constexpr const char* kHistoryFrame = "History Collection Tools";
inline constexpr const char* kFictionFrame = "Fiction Tools";
inline constexpr const char* kTestToolsFrame = "Test Tools";
inline constexpr const char* kToolsFrame = "Tools";
inline constexpr const char* kTestPanelHeading =
    "Man-Out   Man-In           Help-Out (from OUT-  IN)          Help-In (From OUT -  IN)";
inline constexpr const char* kTestPanelRows[] = {"OffReb", "Drive", "Inside", "Outside", "Three"};
inline constexpr const char* kTestPanelColumns[] = {
    "TestToolDefenseManOutList",           "TestToolDefenseManInList",
    "TestToolDefenseOutsideHelpFromOutside", "TestToolDefenseOutsideHelpFromInside",
    "TestToolDefenseInsideHelpFromOutside",  "TestToolDefenseInsideHelpFromInside"};

const std::vector<DevToolCommand>& DevToolCommands();
// The entry of a name (null when there is none).
const DevToolCommand* FindDevToolCommand(std::string_view name);

}  // namespace zo
