#pragma once
// The manual-entry panel's lists without the window: what each list holds, which item is
// chosen, which lists are enabled and shown, the labels over them, GO and the prompt line.
// `DisplayManualEntryChoices` rebuilds the whole panel for the game's state, a click in a list
// runs `ManualEntryListChosen` (which keeps the lists consistent with the choice) and then
// `CheckManualEntryReady` (which lights GO when the entry is complete).
//
// A selection the routines set or clear in another list counts as a click on that list: it
// runs that list's handler and the readiness check nested, before the first call goes on
// (`SelectManualEntryItem`), unless `ManualEntryListBusy` is 1. Filling or emptying a list
// counts as nothing. The game screen shows the model; the engine reads the chosen items
// through the game screen's `GameView` answers, which read this model.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zo {

struct Session;

// Colours are 32-bit RGB values, red in the low byte.
inline constexpr std::uint32_t kManualEntryWhite = 0xFFFFFF;
inline constexpr std::uint32_t kManualEntryBlack = 0x000000;
inline constexpr std::uint32_t kManualEntryRed = 0x0000FF;
inline constexpr std::uint32_t kManualEntryGreen = 0x00FF00;
// The game screen's list background (`ListBackColor`): red 245, green 238, blue 218.
inline constexpr std::uint32_t kManualEntryListBack = 245u | (238u << 8) | (218u << 16);

// The eight lists, by their index on the panel.
enum ManualEntryListIndex : int {
  kShooterList = 0,
  kPasserList = 1,
  kResultList = 2,
  kOffenseReboundList = 3,
  kDefenseReboundList = 4,
  kDefenderList = 5,  // who stole, blocked or fouled
  kPlayList = 6,
  kFoulKindList = 7,
};
inline constexpr int kManualEntryLists = 8;
inline constexpr int kManualEntryLabels = 7;  // label k stands over list k (0..6)

struct ManualEntryList {
  std::vector<std::string> items;
  int selected = -1;  // -1 = no selection
  bool enabled = true;
  bool visible = false;
  bool bold = false;
  std::uint32_t backColor = kManualEntryWhite;

  // The chosen item's text; empty with no selection.
  std::string Text() const;
  int Count() const { return static_cast<int>(items.size()); }
  // Empties it (no click).
  void Clear() {
    items.clear();
    selected = -1;
  }
};

struct ManualEntryCaption {
  std::string caption;
  std::uint32_t backColor = kManualEntryWhite;
  std::uint32_t foreColor = kManualEntryBlack;
  bool visible = false;
};

// A "Team Bench" button: its caption, red for a lineup that is not valid (else the panel's own
// colour), enabled.
struct ManualEntryBenchButton {
  std::string caption = "Team Bench";
  bool red = false;
  bool enabled = false;
};

struct ManualEntryPanelModel {
  std::array<ManualEntryList, kManualEntryLists> lists;
  std::array<ManualEntryCaption, kManualEntryLabels> labels;
  bool panelVisible = false;         // `ManualEntryPicture`
  bool entryLabelVisible = false;    // "Manual Play Entry" at the foot of the play-by-play panel
  bool moreChoicesVisible = false;   // "More Choices Required"
  ManualEntryCaption prompt;         // `ManualEntryPendingPlayboxLabel`
  // GO (`ManualEntryCommand(0)`): "GO!", green and enabled once the entry is complete; else
  // "GO", red and disabled.
  std::string goCaption = "GO";
  bool goEnabled = false;
  std::uint32_t goColor = kManualEntryRed;
  bool resetEnabled = false;
  bool swapEnabled = false;        // "O/D"
  bool minusSecondEnabled = false;  // "-Sec"
  bool plusSecondEnabled = false;   // "+Sec"
  std::array<ManualEntryBenchButton, 3> benchButtons;  // [1], [2]: side 1 and side 2
  // `ManualEntryTimeText`: whole seconds of the entered play; blank = the engine's time.
  std::string timeText;
  bool timeEnabled = true;

  // Positions of "Off-Reb", "Fastbreak", "Drive", "Three" and "Free Throw" in the play list as
  // last built; 0 when it was not built or holds no such item.
  int OffRebPlayIndex = 0;
  int FastbreakPlayIndex = 0;
  int DrivePlayIndex = 0;
  int ThreePlayIndex = 0;
  int FreeThrowPlayIndex = 0;

  int ManualEntryListBusy = 0;  // 1: clicks are ignored (the routines change a list themselves)
  int ManualEntryChoice = 0;    // the list last clicked
  std::string MessageText;      // the chosen result, as the readiness check read it

  // The player pop-up card of the chosen shooter: court position and side, pinned while chosen.
  std::array<int, 2> MouseOverPlayer{};
  int MouseOverPinned = 0;
  bool MouseOverShown = false;
  int MouseOverRequests = 0;  // counts the cards asked for, so a screen opens each one

  int nesting = 0;  // clicks raised from code inside clicks (bounded)
};

// The player item of the shooter and passer lists: the court position's abbreviation
// right-aligned in 2 characters, a blank and the trimmed last name.
std::string ManualEntryPlayerItem(const Session& s, int side, int position);
// The item of the rebound and defender lists: the same with the last name as stored (20
// characters, blank-padded).
std::string ManualEntryPaddedPlayerItem(const Session& s, int side, int position);

// The whole panel for the current game state (also runs `ListManualEntryResults` and
// `CheckManualEntryReady`). Its own preselections do not count as clicks.
void DisplayManualEntryChoices(Session& s, ManualEntryPanelModel& m);
// The result list for the current state; in free-throw states the passer and play lists are
// locked.
void ListManualEntryResults(Session& s, ManualEntryPanelModel& m);
// After a click in list `m.ManualEntryChoice`: keeps the other lists consistent.
void ManualEntryListChosen(Session& s, ManualEntryPanelModel& m);
// GO's state, the "More Choices Required" label and the lists' colours.
void CheckManualEntryReady(Session& s, ManualEntryPanelModel& m);

// A click in list `list` (the user's, or a selection set from code): ignored while busy;
// otherwise the list's handler, then the readiness check.
void ManualEntryListClicked(Session& s, ManualEntryPanelModel& m, int list);
// Sets a list's selection from code (-1 clears it). A change counts as a click on that list.
void SelectManualEntryItem(Session& s, ManualEntryPanelModel& m, int list, int index);

// The result lists' kinds of result.
bool IsGoodManualResult(const std::string& r);
bool IsThreePointManualResult(const std::string& r);
bool IsMissedManualResult(const std::string& r);
bool IsFouledManualResult(const std::string& r);
bool IsTurnoverManualResult(const std::string& r);

}  // namespace zo
