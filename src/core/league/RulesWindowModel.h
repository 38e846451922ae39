#pragma once
// The league rules window without its widgets: one binding table from each control of the six
// tabs to the rules field it shows (its entries, its encoding, whether its click stores at once
// or Save stores it), the window's activation, Save and Cancel, the two team lists, the league
// logo commands and the computed states (Alternate Reality, the mixed-era warning, the
// offensive-foul boxes, the default play time). The Qt window builds its controls from the
// table and calls this model for every change, so whatever it does can be checked headless.
//
// The model keeps no copy of the rules: every stored change goes into the session's
// `RulesRecord`, and the file is written only by Save and the two logo commands.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/RulesRecord.h"
#include "data/SortedTeamList.h"
#include "session/MessageKind.h"

namespace zo {

struct Session;

enum class RulesTab { LeagueStructure = 0, Fouls = 1, Usage = 2, Display = 3, QuickPlay = 4, ManualEntry = 5 };
inline constexpr std::array<const char*, 6> kRulesTabCaptions = {"League Structure", "Fouls",      "Usage",
                                                                  "Display",          "Quick Play", "Manual Entry(ME)"};
inline constexpr const char* kRulesWindowCaption = "Rules Menu";

enum class RulesKind {
  List,     // a drop-down list: the position of the chosen entry, -1 for none
  Check,    // a check box: 0 or 1 (2 greyed for a three-state box)
  Options,  // option buttons: the index of the chosen button, -1 for none
  Text,     // the default play time box
};

// How a field holds what its control shows. `RulesDecode` and `RulesEncode` convert.
enum class RulesCode {
  Position,      // the entry's position
  PlusOne,       // position + 1
  Periods,       // position x 2 + 2 (2 or 4 periods)
  MaxRoster,     // 0 for "No Limit", else position + 9; a stored 0 or 30 shows "No Limit"
  ActiveRoster,  // 0 for "No Limit", else position + 7
  Box,           // 0/1; any other stored value shows unchecked and is kept unless the box is clicked
  BoxZeroOrOne,  // 0/1; any other stored value shows unchecked and Save stores 0
  ThreeState,    // 0/1/2 (2 greyed); any other stored value is kept unless the box is clicked
  BoxPlusOne,    // box value + 1 (1 unchecked, 2 checked)
  Encyclopedia,  // position + 1; a stored 0 shows the settings' encyclopedia
  PlayTime,      // the two-character text of the default play time
};

// Where the field lives: a byte, an element of one of the usage threshold triples, or a text.
struct RulesField {
  std::uint8_t RulesRecord::*byte = nullptr;
  std::array<std::uint8_t, 3> RulesRecord::*triple = nullptr;
  int index = 0;
  std::string RulesRecord::*text = nullptr;
};

// Lists whose entries depend on the league or the settings, filled at every activation.
enum class RulesEntries { Fixed, UsageGames, UsageMinutes, Encyclopedias };

struct RulesBinding {
  const char* control;  // the control's name, e.g. "ShotClockList", "FoulLimit(2)"
  RulesKind kind;
  RulesTab tab;
  const char* frame;    // caption of the frame that holds it ("" for none)
  const char* caption;  // the check box's caption or the label beside the list ("" for none)
  const char* tip;      // tool tip ("" for none)
  std::vector<std::string> entries;  // list entries or option captions, position 0 first
  RulesEntries source;
  RulesField field;
  RulesCode code;
  bool immediate;  // its click stores the field at once (in memory); else Save stores it
};

// The binding table, in the order activation shows and Save stores.
std::span<const RulesBinding> RulesBindings();
// The row of `control`, or nullptr.
const RulesBinding* FindRulesBinding(std::string_view control);

// The value a control shows for a stored value (-1: no entry stands for it; a check box shows
// it unchecked), and the value a shown position or box value stores. `entries` is the
// number of the list's entries.
int RulesDecode(RulesCode code, int stored, int entries);
int RulesEncode(RulesCode code, int shown);

// The entries of the six usage threshold lists: over 100 to 200 percent, over 0 to 100 in a
// playoff league folder.
std::vector<std::string> UsageThresholdEntries(bool playoffLeague, const char* what);

// Player photo height to width by `RulesRecord.PhotoShape` (0..6); 0 for another shape.
double PhotoShapeRatio(int shape);

// The file names of `folder` a league logo can be chosen from ("*.JPG*", "*.WMF*", "*.BMP*",
// "*.GIF*" in any case), sorted ignoring case. Empty when the folder is missing.
std::vector<std::string> LeagueLogoFileNames(const std::filesystem::path& folder);
// The picture a highlighted logo file previews: its path when the name ends in ".JPG",
// ".BMP", ".GIF" or ".WMF" (any case) and the file holds at least 20 bytes; empty otherwise.
std::filesystem::path LogoPreviewPath(const std::filesystem::path& folder, std::string_view name);

// Re-reads the league's rules as the window's activation, Save and Cancel do. During a game a
// side standing in team slot 1 keeps its team record: the league header the load reads there
// must not replace a team of the game (an exhibition may hold another league's team in it).
// Returns the load's message (empty when all went well) and whether the rules were read.
struct RulesReload {
  std::string message;
  bool loaded = false;
};
RulesReload ReloadLeagueRules(Session& s);

struct RulesOutcome {
  bool done = true;     // false: the command did not do its work (the window stays as it is)
  std::string message;  // a message to show, or empty
  std::string title;    // the message box's title
  MessageKind kind = MessageKind::Warning;  // a refusal or a repair warns; rules not read or saved fail
};

enum class RulesTeamList { Favorites, Pause };

class RulesWindowModel {
 public:
  explicit RulesWindowModel(Session& s);

  // ---- the window's operations ----
  // Every showing: re-reads the rules and sets every control, the team lists and the states.
  RulesOutcome Activate();
  // Stores the deferred controls, the photo shape, the encyclopedia and the photo folder,
  // writes the rules and re-reads the league. A file that cannot be written is told and the
  // window stays open with the record in memory as the controls set it.
  RulesOutcome Save();
  // Re-reads the league, discarding what was not saved. The close box does the same.
  RulesOutcome Cancel();

  // ---- controls of the table ----
  int Value(std::string_view control) const;
  const std::string& Text(std::string_view control) const;
  const std::vector<std::string>& Entries(std::string_view control) const;
  // A change by the user: shows the value and runs the control's click handler (an immediate
  // control stores its field at once).
  void SetValue(std::string_view control, int value);
  // The default play time box: the text as typed, then the box's check (it may change it).
  void SetText(std::string_view control, std::string text);
  bool Enabled(std::string_view control) const;

  // ---- computed states ----
  std::string AlternateRealityCaption() const;  // "Alternate Reality" or "Alternate Reality(N/A)"
  bool AlternateRealityModeShown() const;       // " Alternate Reality Mode "
  bool HistoricalEraShown() const;              // the mixed-era warning
  bool GameEraRed() const;                      // the era list's text turns red
  std::string FolderCaption() const;            // the league being edited

  // ---- the two team lists (rows counted from 0) ----
  const std::vector<TeamListLine>& TeamOrder() const { return teamOrder_; }
  std::vector<std::string> TeamCaptions(RulesTeamList list) const;
  bool TeamSelected(RulesTeamList list, int row) const;
  void ClickTeam(RulesTeamList list, int row, bool selected);
  void SelectAllTeams(RulesTeamList list);
  void ClearTeams(RulesTeamList list);

  // ---- the league logo ----
  // "Assign Logo" with the highlighted file name (empty for none): stores it and writes the
  // rules at once. "Delete Logo": blanks it and writes the rules.
  RulesOutcome AssignLogo(std::string_view highlighted);
  RulesOutcome DeleteLogo();
  // The picture of the league's logo in the team-logos folder; empty when there is none.
  std::filesystem::path LeagueLogoPath() const;

  RulesTab Tab() const { return tab_; }
  void SetTab(RulesTab tab) { tab_ = tab; }
  Session& session() { return s_; }

 private:
  std::size_t Row(std::string_view control) const;
  void Show(std::size_t row);
  void Store(std::size_t row);
  void RunHandler(std::size_t row);
  void FillEntries();
  void UpdateOffensiveFoulBoxes();
  void UpdateMixedEra();
  void CheckPlayTime();
  std::array<std::uint8_t, kRulesTeamSlots>& TeamBytes(RulesTeamList list);
  const std::array<std::uint8_t, kRulesTeamSlots>& TeamBytes(RulesTeamList list) const;
  RulesOutcome WriteRules(const char* what);

  Session& s_;
  // What each control shows; -1 for a stored value it cannot show (Save then keeps the field).
  std::vector<int> values_;
  std::vector<std::string> texts_;
  std::vector<std::vector<std::string>> entries_;
  std::vector<TeamListLine> teamOrder_;
  bool pauseCaptionsTrimmed_ = false;
  bool alternateRealityEnabled_ = true;
  bool mixedEra_ = false;
  RulesTab tab_ = RulesTab::LeagueStructure;
};

}  // namespace zo
