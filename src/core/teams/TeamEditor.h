#pragma once
// ZOMODIFYTEAM, the team editor, without its window: one league team's identity (city,
// nicknames, abbreviations, coach, e-mail, arena, real record, time zone, anthem), colours and
// font, its type, sex, draft status, base year and strength of schedule. It works on the
// session's records in memory: the team's `TeamTable` and `GamePlans` entries and the players
// of its roster block. Buttons and lists write into them at once; the text boxes reach them
// only when the team is saved (Ok, or a switch to another team in league scope).
//
// League scope (the main window's "Team Information", the organiser's "Modify Teams") lists
// every league team and saves the team shown on a switch; team scope (the roster window's
// "Modify Team") edits the team the roster window has loaded and never switches.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/SortedTeamList.h"
#include "data/TeamFont.h"
#include "session/MessageKind.h"

namespace zo {

struct Session;
struct TeamRecord;
struct GamePlanRecord;
struct PlayerRecord;

enum class TeamEditScope { League, Team };

// What the window's text boxes and the two lists hold.
struct TeamEditTexts {
  std::string city, nickname, abbreviation;
  std::array<std::string, 3> aka;
  std::string alternateNickname, coach, email, arena, wins, losses;
  int timeZone = -1;  // entry of the time-zone list, -1: none chosen
  int anthem = -1;    // entry of the anthem list, -1: none chosen
};

// The five colour buttons and the field each sets.
enum class TeamColourButton { HomeForeground, HomeBackground, RoadForeground, RoadBackground, Third };

// What `Display` shows.
struct TeamEditView {
  TeamEditTexts texts;
  std::string caption;      // "Modify Boston"
  std::string fontName;     // of the font button and the three colour labels
  bool leagueTeam = false;  // false: the labels blank, no pictures
  std::string labelCaption; // the three colour labels' caption (the city)
  std::int32_t homeText = 0, homeBack = 0xFFFFFF, roadText = 0xFFFFFF, roadBack = 0, thirdText = 0xFFFFFF;
  int typeIndex = -1, sexIndex = 0, draftIndex = 0, yearIndex = -1;
  int sked = 0;
};

// The window's questions and messages.
class TeamEditorHost {
 public:
  virtual ~TeamEditorHost() = default;
  // Yes or No; `warns`: a question that warns of a loss (the warning icon).
  virtual bool Ask(const std::string& text, const std::string& title, bool warns) = 0;
  // An OK box with the icon of its kind; an empty title: the program's own.
  virtual void Tell(const std::string& text, const std::string& title, MessageKind kind) = 0;
  virtual void Beep() = 0;
};

// The list entries and captions.
inline constexpr std::array<const char*, 4> kTimeZoneEntries = {"Eastern", "Central", "Mountain", "Pacific"};
inline constexpr std::array<const char*, 2> kAnthemEntries = {"United States", "Canada"};
inline constexpr std::array<const char*, 4> kTeamTypeEntries = {"Pro", "College", "ABA", "Olympic"};
inline constexpr std::array<const char*, 2> kTeamSexEntries = {"Men", "Women"};
inline constexpr std::array<const char*, 2> kTeamDraftEntries = {"Stock", "Draft"};
inline constexpr int kFirstBaseYear = 1946;
inline constexpr int kLastBaseYear = 2050;
inline constexpr int kMaxScheduleStrength = 10;
inline constexpr const char* kTeamEditTipText =
    "You can share team characteristics with other leagues or Zandor users using MOD TOOLS found on the opening "
    "menu bar.";
inline constexpr const char* kTeamEditTipTitle = "Did you know?";
inline constexpr const char* kInvalidAbbreviation = "Invalid abbreviation!";
inline constexpr const char* kInvalidTeamType = "Invalid Team Type!";
inline constexpr const char* kBaseYearQuestion = "Would you like to also change the base year for each player?";
inline constexpr const char* kBaseYearConfirm =
    "Please confirm. Would you like to also change the base year for each player?";
inline constexpr const char* kBaseYearConfirmTitle = "Please Confirm This Choice!";
inline constexpr const char* kAkaTip = " Also Known As ";
inline constexpr const char* kCoachTip = " Coach photo should be named 'Coach Name.jpg'  ";

// The abbreviation check on every change of the box: the text to put in its place ("Invalid
// abbreviation!" is told first), or the text itself when it passes. A text whose first three
// characters hold none of / \ * ! @ ? # = passes; so does an empty one.
bool AbbreviationRefused(const std::string& text);
// The replacement: the first three characters of the stored city, trimmed.
std::string AbbreviationReplacement(const TeamRecord& team);

// A real wins or losses box: the number at its start, rounded halves to even; a blank or
// non-numeric text gives 0; a negative number leaves `stored`.
std::uint8_t RealRecordValue(const std::string& text, std::uint8_t stored);

class TeamEditor {
 public:
  // `team` and `side`: the team shown and its roster block (the roster window's, in team
  // scope; 0 and 1 from the league openers). `fonts` tells which font names the window system
  // accepts.
  TeamEditor(Session& s, TeamEditScope scope, int team, int side, FontNameCheck fonts);

  TeamEditScope Scope() const { return scope_; }
  int CurrentTeam() const { return team_; }
  int CurrentSide() const { return side_; }
  bool Loading() const { return loading_; }
  const std::vector<TeamListLine>& ListedTeams() const { return listed_; }
  int ListIndex() const { return listIndex_; }

  // The activation (every opening, every return from another window): the year list's choice,
  // the team list built and, in league scope, its first entry chosen (which saves the team shown,
  // with the texts as `typed`, and shows the first team), the tip once. Then `Display`.
  void Activate(TeamEditorHost& host, const TeamEditTexts& typed);
  // A click on entry `index` of the team list: in league scope the team shown is saved with the
  // texts as `typed` and the chosen team loaded into block 1. Nothing in team scope.
  void Switch(int index, const TeamEditTexts& typed, TeamEditorHost& host);
  // `DisplayTeam`: the clamps and first values it stores, then what every control shows. The
  // strength of schedule shown is copied into the block's players.
  TeamEditView Display();

  // Ok: the texts stored, the players relabelled, then (league scope) the team, its plan and
  // players saved, and (both scopes) the team file; one commit. Empty when saved; else what
  // went wrong (nothing written, the window stays): a refused save, or one that failed
  // (`OkProblemKind`).
  std::string Ok(const TeamEditTexts& typed);
  MessageKind OkProblemKind() const { return okProblemKind_; }

  // The colour a colour button's dialog starts at, and its answer stored.
  std::int32_t ColourOf(TeamColourButton button) const;
  void SetColour(TeamColourButton button, std::int32_t rgb);
  void ReverseHomeRoad();
  // The font dialog's choice stored and checked: the name the controls use.
  std::string SetFont(const std::string& name);
  std::string FontName() const;

  // Part of the "Team Type" frame, the base year and the strength of schedule.
  void ChooseType(int index, TeamEditorHost& host);
  void ChooseSex(int index, TeamEditorHost& host);
  void ChooseDraft(int index);
  int TypeIndex() const { return typeIndex_; }
  int SexIndex() const { return sexIndex_; }
  int DraftIndex() const { return draftIndex_; }
  void SelectYear(int index) { yearIndex_ = index; }
  int YearIndex() const { return yearIndex_; }
  // "Set As Base &Year" on the year chosen (-1: none, a beep).
  void SetBaseYear(TeamEditorHost& host);
  void SetScheduleStrength(int value);

  // After a move of the team shown (league scope): the team in its new slot is shown, loaded
  // into block 1, and the list rebuilt; nothing is saved.
  void ShowMovedTeam(int team);

 private:
  TeamRecord& Team();
  GamePlanRecord& Plan();
  const TeamRecord& Team() const;
  bool LeagueTeam() const;
  bool HasTeam() const;  // a team slot 1..720 is shown
  void BuildList();
  void StoreTexts(const TeamEditTexts& typed, bool ok);
  void Relabel();
  void ForPlayers(const std::function<void(PlayerRecord&)>& change);

  Session& s_;
  TeamEditScope scope_;
  int team_ = 0;
  int side_ = 1;
  FontNameCheck fonts_;
  std::uint64_t opening_;  // the league's opening the window was made at (League::Opening)
  std::vector<TeamListLine> listed_;
  int listIndex_ = -1;
  std::string shownAbbreviation_;
  bool loading_ = false;
  int typeIndex_ = -1, sexIndex_ = 0, draftIndex_ = 0, yearIndex_ = -1;
  MessageKind okProblemKind_ = MessageKind::Warning;
};

}  // namespace zo
