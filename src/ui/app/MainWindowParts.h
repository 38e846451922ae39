#pragma once
// What the main window's files (the window, its commands, its front page) share.
#include <string>

#include <QString>

namespace zo::ui::main_window {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// The eleven menus switched by the activation (all but Help and Exit).
inline constexpr const char* kSwitchedMenus[] = {"PLAYGAME",      "ORGANIZEMENU",   "REPORTSMENU", "DraftMainMenu",
                                                 "SETUPMENU",     "INTERNETMENU",   "ImportMenu",  "ExportMenuMain",
                                                 "UTILITIESMENU", "InstallMenu",    "UserModsMenu"};

// Designed height of the bar buttons, the title strip and the bottom row, in pixels.
inline constexpr int kButtonHeight = 30;
inline constexpr int kTitleHeight = 64;
inline constexpr int kBottomRowHeight = 28;

}  // namespace zo::ui::main_window
