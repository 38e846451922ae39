#pragma once
// ZoModifyPlayer, the player editor: one player of a roster block edited in place. The model
// holds what every control of the window shows (texts, and list positions by the lists' code
// tables), the record changes the window makes at once (the primary position and the two
// defensive ratings when chosen; on display a first-name flag without its marker and an
// inactive period without a valid stop month are cleared), the statistics panel (the real or
// replay line, "Clear", the projections) and Save's checks and writes. It writes no file: the
// player reaches the player file when the opener saves the team.
//
// The window is kept between openings, and so is the model: the statistics option, "Allow Stat
// Editing" and the projection choices stay as the user left them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "teams/StatsProjection.h"

namespace zo {

struct League;
struct PlayerRecord;
struct Session;
class RosterPrompt;

// A list with nothing chosen.
inline constexpr int kNoChoice = -1;

// The player the editor works on: roster block, slot and team (set by the opener first).
struct PlayerEditTarget {
  int side = 1;
  int slot = 0;
  int team = 0;
};

inline constexpr const char* kPlayerTypeItems[] = {"Pro", "College", "ABA", "Olympic"};
inline constexpr const char* kSexItems[] = {"M", "W"};
inline constexpr const char* kFavoriteShotItems[] = {"None", "Inside", "Outside", "Three", "Drive", "Dunk"};
inline constexpr const char* kRatingCaptions[kRatingLists] = {
    "Offense", "Inside",     "Outside",    "Drive",        "Three",   "Fastbreak", "Passing", "Dunk",        "Clutch",
    "Durability", "Sportsmanship", "Def-Outside", "Def-Inside", "Def-Force To", "Reb-Def", "Reb-Off", "Real Inside%"};
inline constexpr const char* kStatCaptions[kStatBoxes] = {"G",   "GS",  "Min", "FGA", "FGM", "3PA", "3PM", "FTA", "FTM",
                                                          "Reb", "Off", "Ast", "To",  "St",  "Bk",  "Pf",  "DQ"};
inline constexpr int kDefenseOutsideList = 11;
inline constexpr int kDefenseInsideList = 12;

// The items the window's lists are filled with once, when it is first shown.
struct PlayerEditorLists {
  std::vector<std::string> positions;       // "None" and the league's five position names
  std::vector<std::string> ages;            // 1 .. 99
  std::vector<std::string> years;           // 1900 .. 2050
  std::vector<std::string> feet;            // 0 .. 8
  std::vector<std::string> inches;          // 0 .. 11
  std::vector<std::string> weights;         // 0 .. 500
  std::vector<std::string> months;          // the twelve season months, September first
  std::vector<std::string> days;            // " 1" .. " 31"
  std::vector<std::string> inactiveMonths;  // "None" and the twelve months
  std::vector<std::string> inactiveDays;    // "None", " 1" .. " 31"
  std::vector<std::string> ratings;         // 0 .. 20 (lists 0 to 15)
  std::vector<std::string> realInside;      // 0, 10 .. 100 (list 16)
  std::vector<std::string> games;           // 0 .. 99
  std::vector<std::string> minutes;         // 0 .. 50
};
PlayerEditorLists MakePlayerEditorLists(const League& league);

// One additional inactive period's four lists: list position = the stored value, 0 "None".
struct InactivePeriodChoice {
  int startMonth = kNoChoice, startDay = kNoChoice, stopMonth = kNoChoice, stopDay = kNoChoice;
};

// Every control's contents. Text boxes hold their texts; lists their chosen positions.
struct PlayerEditorForm {
  std::string firstName, lastName, shortName, nickname, uniform, school, notes;
  std::string debutYear, originalTeam, suspension, salary;
  bool salaryEnabled = false;
  bool useFirstName = false;
  int playerType = 0;  // kPlayerTypeItems
  int sex = 0;         // kSexItems
  int favoriteShot = kNoChoice;
  std::string favoriteShotText;
  int age = kNoChoice, year = kNoChoice, heightFeet = kNoChoice, heightInches = kNoChoice, weight = kNoChoice;
  int primary = kNoChoice, secondary = kNoChoice, spot = kNoChoice;
  std::array<int, kRatingLists> ratings{};
  int startMonth = kNoChoice, startDay = kNoChoice, endMonth = kNoChoice, endDay = kNoChoice;
  std::array<InactivePeriodChoice, 5> inactive{};
  std::array<std::string, kStatBoxes> stats;

  // The statistics panel: the option buttons (1 "Real", 2 "Replay"; the window never sets them
  // itself) and "Allow Stat Editing", which enables the boxes and "Clear".
  int statType = 1;
  bool allowStatEditing = false;
  // "Create Stats Based On Attributes" and "Real Playing Time Adjustment".
  int games = kNoChoice, minutes = kNoChoice;
  std::array<int, kAttributeLists> attributes{kAverageAttribute, kAverageAttribute, kAverageAttribute,
                                              kAverageAttribute, kAverageAttribute, kAverageAttribute,
                                              kAverageAttribute, kAverageAttribute, kAverageAttribute,
                                              kAverageAttribute};
  std::string projection = "10";
};

// What shows a rating byte: list 0 and 16 at byte / 10 rounded half to even, the others at the
// byte itself; kNoChoice when the list has no such item.
int RatingListPosition(int list, int byte);
// The byte a rating list's position stores (nothing chosen stores 0).
std::uint8_t RatingByte(int list, int position);

class PlayerEditorModel {
 public:
  explicit PlayerEditorModel(Session& session);

  // The window's activation for `target`: the captions and the whole player (`DisplayPlayer`).
  void Open(const PlayerEditTarget& target);
  // Shows the current player in every control, making the display's record changes, and ends
  // with `LoadStats`.
  void DisplayPlayer();

  const PlayerEditTarget& target() const { return target_; }
  PlayerEditorForm& form() { return form_; }
  const PlayerEditorForm& form() const { return form_; }
  PlayerRecord& player();
  const PlayerRecord& player() const;

  // "Modify Player: First Last"; the first and last name alone (the player and general labels).
  std::string Caption() const;
  std::string PlayerName() const;
  std::string TeamCity() const;
  std::int32_t TeamBackColor() const;
  std::int32_t TeamForeColor() const;
  // The three position ratings ("#0.0") at the stored primary, secondary and spot positions.
  const std::array<std::string, 3>& overallRatings() const { return overall_; }
  void DisplayOverallDefenseLabels();
  // The stored photo's name, trimmed; the window shows that file of the photo folder.
  std::string PhotoFile() const;
  // The file name last clicked in the photo list since the player was shown (empty at first).
  const std::string& chosenPhotoFile() const { return chosenPhoto_; }

  // ---- clicks that change the record at once ----
  void ChoosePrimaryPosition(int position);
  // Every rating list's choice; Def-Outside and Def-Inside are written at once.
  void ChooseRating(int list, int position);
  void ClickPhoto(const std::string& name);

  // ---- the statistics line ----
  // Line `EditStatLine` (held to 1 or 2) of the record into the boxes, and back (no checks).
  void LoadStats();
  void SaveStats();
  // "Real" (1) or "Replay" (2) chosen: the boxes go into the line shown, then the other line is
  // shown. A box out of Save's range refuses the switch with Save's message; false then, and the
  // boxes and the option stay as they were.
  bool ChooseStatType(int index, RosterPrompt& prompt);
  // "Clear": two questions; Yes to both empties the boxes.
  void ClearStats(RosterPrompt& prompt);
  void CreateStats(RosterPrompt& prompt);
  // `raise` "+", else "-".
  void AdjustStats(bool raise, RosterPrompt& prompt);

  // "Save": the checks in order (the first that fails is told and nothing is written), then
  // every control into the record. True when the window hides.
  bool Save(RosterPrompt& prompt);

 private:
  // The first failing statistics box's message; empty when all are in range.
  std::string StatsRangeProblem() const;
  int& EditStatLine();

  Session& s_;
  PlayerEditTarget target_;
  PlayerEditorForm form_;
  std::array<std::string, 3> overall_;
  std::string chosenPhoto_;
};

// The messages of the checks.
inline constexpr const char* kInvalidPlayerType = "Invalid Player Type!";
inline constexpr const char* kNoPrimaryPosition = "You Must Select A Primary Position!";
inline constexpr const char* kNoHeight = "You Must Select A Height!";
inline constexpr const char* kInvalidChoice = "Invalid Choice!";
inline constexpr const char* kStatEditingNotAllowed = "Stat Editing Not Allowed! Check 'Allow Stat Editing'.";
inline constexpr const char* kAdjustingNotAllowed = "Stat Editing Not Allowed!";
inline constexpr const char* kNoGames = "Please Select A Minimum Of 1 Game!";
inline constexpr const char* kNoMinutes = "Please Select A Minimum Of 1 Minute/Game!";
inline constexpr const char* kClearStatsQuestion = "Clear All Stats?";
inline constexpr const char* kClearStatsConfirm = "Please Confirm! Clear All Stats?";
inline constexpr const char* kInvalidDebutYear = "Invalid Debut Year!";

}  // namespace zo
