#pragma once
// The game window's measures and button colours, shared by the files that build its controls
// and those that show the game on them.
namespace zo::ui::game_screen {

constexpr int kNarrationRows = 51;  // the play-by-play rows 0..50
constexpr int kRowHeight = 260;  // twips; rows overlap by 7
constexpr int kPanelHeight = 2100;  // the play box, then the box-score panels, lie below
constexpr int kCommandsTop = 4020;  // twips: the command buttons, under the play buttons' rows
constexpr const char* kGreen = "background-color: rgb(0, 192, 0);";
constexpr const char* kRed = "background-color: rgb(255, 0, 0);";

}  // namespace zo::ui::game_screen
