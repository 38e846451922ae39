#pragma once
// The game preferences window without its widgets: one binding table from each control to the
// setting it shows (its width, its clamp at activation, its write-back rule), the window's
// activation and SAVECHANGES, the controls' own handlers, and the rules that depend on the
// game being chosen or played (tab, coach per side, neutral court, zoom, internet limits, the
// copies into the game). The Qt window builds its controls from the table and calls this model
// for every change, so whatever it does can be checked headless.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/SettingsRecord.h"

namespace zo {

struct Session;

// The tabs of the window, in order.
enum class PrefTab { GameSetup = 0, GameScreen = 1, GraphicsAndSound = 2, Misc = 3 };
inline constexpr std::array<const char*, 4> kPreferenceTabCaptions = {"Game Setup", "Game Screen",
                                                                       "Graphics and Sound", "Misc"};

enum class PrefKind {
  Check,    // 0 unchecked, 1 checked
  List,     // drop-down list or list box: the selected entry's index, -1 for none
  Options,  // option buttons: the selected button's index (from `optionBase`), -1 for none
  Scroll,   // scroll bar 0..maximum
  Text,     // the screen name box
  Number,   // an editable list whose text is a number (the name-length boxes)
};

// What activation does to a stored value before it is shown.
enum class PrefClamp {
  None,            // shown as stored; a value outside the control shows nothing and is kept
  OutOfRangeZero,  // below 0 or above the control's maximum becomes 0 (in the record)
  AboveOneIsOne,   // above 1 becomes 1 (in the record)
  AboveMaxIsMax,   // above the maximum becomes the maximum (in the record)
  ShowZeroOrOne,   // anything but 0 or 1 shows unchecked; the record is not changed
};

// How SAVECHANGES writes the control back.
enum class PrefWrite {
  Value,          // check value, list index, bar value
  KeptIfNone,     // a list with no selection leaves the setting as it was
  MinusOneIfNone, // a list with no selection stores -1
  OwnHandler,     // the control's own handler wrote it at once; SAVECHANGES does not
  HelpMode,       // 1 when the first option ("Coverage") is selected, otherwise 2
  TrimmedText,    // trimmed, cut to the field's length (the record pads it)
  NumberText,     // the box's text as a whole number 0..255; other text keeps the setting
};

// Where a setting lives in the record: a byte, a 16-bit value, an element of a byte pair or
// the text of the screen name.
struct PrefField {
  std::uint8_t SettingsRecord::*byte = nullptr;
  std::int16_t SettingsRecord::*word = nullptr;
  std::array<std::uint8_t, 2> SettingsRecord::*pair = nullptr;
  int pairIndex = 0;
  std::string SettingsRecord::*text = nullptr;
  int textLength = 0;
};

struct PreferenceBinding {
  const char* control;  // the control's name, e.g. "PBPscroll", "GameGridStatCheck(9)"
  PrefKind kind;
  PrefTab tab;
  const char* frame;    // caption of the frame that holds it
  const char* caption;  // the check's caption or the label beside the control ("" for none)
  std::vector<std::string> entries;  // list entries, entry 0 first; option captions
  int maximum;                       // scroll maximum; for lists the last index
  PrefField field;
  PrefClamp clamp;
  PrefWrite write;
  int optionBase = 0;  // index of the first option button
  int column = 0;      // 0 or 1: column inside a two-column frame
};

// The binding table, in the window's activation order.
std::span<const PreferenceBinding> PreferenceBindings();
// The row of `control`, or nullptr.
const PreferenceBinding* FindPreference(std::string_view control);

// The list entries the window fills when it loads, and the zoom list's stop points (the game
// clock's own texts, in order).
std::vector<std::string> FightSongDurationEntries();
std::vector<std::string> NotablesPopupEntries();
std::vector<std::string> NameLengthEntries();
std::vector<std::string> MoveUpEntries();
std::vector<std::string> OpeningFontEntries();
const std::vector<std::string>& ZoomListEntries();
inline constexpr std::array<const char*, 5> kPlayCallPeriods = {"1st Period", "2nd Period", "3rd Period",
                                                                "4th Period", "Overtime"};
inline constexpr std::array<const char*, 3> kPlayCallBands = {"More Than 6 Minutes", "Less Than 6 Minutes",
                                                              "Less Than 2 Minutes"};

// The "Use Default" table of play-calling frequencies, [band - 1][period - 1].
using PlayCallTable = std::array<std::array<std::uint8_t, 5>, 3>;
const PlayCallTable& DefaultPlayCallFrequencies();

// The window's caption and the short play-by-play note.
inline constexpr const char* kPreferencesCaption = "Zandor! PC Basketball Preferences";
inline constexpr const char* kNoShotVideoNote = "Note: Shot video is not available with short play-by-play.";

// The caption of the point-spread label for the game in hand: "No Line", or the favourite's
// city, " by " and the spread as a whole number. A power rating that is not a number sets
// both teams' ratings to 0 in memory and gives "No Line".
std::string PointSpreadCaption(Session& s);

// The arena picture of the home team and side `side`'s logo when their names and files pass
// the pictures' tests (see the .cpp); empty otherwise. Names are plain names in their folders.
std::filesystem::path ArenaPicturePath(Session& s);
std::filesystem::path TeamLogoPath(Session& s, int side);

// Services the window's OK uses for an internet game: the host's choice of the side the
// opponent coaches (sets RemoteClientSide, RemoteHostSide, LocalSide and PromptedSide; leaves
// RemoteClientSide 0 when cancelled) and sending the game to the client. Empty: no choice
// is made and nothing is sent.
struct PreferencesServices {
  std::function<void(Session&)> ChooseInternetOpponent;
  std::function<void(Session&)> SendGameToClient;
};

// What OK asks of an open game's crowd ambience: stopped when the sound effects or the crowd
// volume are off, started when both are on; nothing outside a game session.
enum class AmbienceChange { None, Stop, Start };

// What OK came to. `NoOpponent`: the host of an internet game cancelled the choice of the
// opponent's side (the settings are saved by then). The game being set up is called off (its
// session closed, nothing sent), so no way out of the window asks again; the window beeps.
enum class OkOutcome { Done, NoOpponent };

class PreferencesModel {
 public:
  explicit PreferencesModel(Session& s, PreferencesServices services = {});

  // ---- the two operations ----
  // Fills every control afresh from the settings and the game state (runs at every opening).
  void Activate();
  // Copies the controls back into the settings and the game, then saves the settings file.
  // Throws FileError when the file cannot be written (the record in memory is already set).
  void SaveChanges();
  // OK (also Esc and the close box); the window closes after it. A settings file that cannot
  // be written goes into `saveError` and the game's steps still run; without `saveError` the
  // FileError is thrown.
  OkOutcome PressOk(std::string* saveError = nullptr);

  // ---- controls of the table ----
  int Value(std::string_view control) const;
  const std::string& Text(std::string_view control) const;
  // A change of the control by the user or by the program: stores the value and runs the
  // control's own click or change handler, as the window's controls do.
  void SetValue(std::string_view control, int value);
  void SetText(std::string_view control, std::string text);
  // The mouse-release handlers of the two computer-coach boxes (mouse only).
  void MouseReleased(std::string_view control);

  // ---- the play-calling frequency editor ----
  int PeriodIndex() const { return periodIndex_; }
  int BandIndex() const { return bandIndex_; }
  int PlayCallScroll() const { return playCallScroll_; }
  std::string PlayCallLabel() const;
  void SelectPeriod(int index);
  void SelectBand(int index);
  void SetPlayCallScroll(int value);
  void CallNoPlays();
  void CallAllPlays();
  void UseDefault();

  // ---- the game in hand ----
  void SetComputerCoach(int side, bool computer);
  bool ComputerCoach(int side) const { return computerOption_[side]; }
  void SetNeutralCheck(bool checked);
  bool NeutralCheck() const { return neutralCheck_; }
  // 1 "No", 2 "Yes".
  void SetZoomOption(int option);
  int ZoomOption() const { return zoomOption_; }
  void SelectZoom(int index);
  int ZoomIndex() const { return zoomIndex_; }

  // ---- what the window shows ----
  PrefTab Tab() const { return tab_; }
  void SetTab(PrefTab tab) { tab_ = tab; }
  bool AutoSubFrameEnabled() const { return autoSubFrameEnabled_; }
  bool GameControlsShown() const { return gameShown_; }  // "Today's Game", coach frames, logos
  bool CoachOptionsEnabled() const { return coachOptionsEnabled_; }
  bool CoachFramesEnabled() const { return coachFramesEnabled_; }
  bool ZoomFrameEnabled() const { return zoomFrameEnabled_; }
  bool ZoomOptionsEnabled() const { return zoomOptionsEnabled_; }
  bool ZoomListEnabled() const { return zoomListEnabled_; }
  const std::string& TeamLabel(int side) const { return teamLabel_[side]; }
  std::int32_t TeamBackColor(int side) const { return teamBack_[side]; }
  std::int32_t TeamForeColor(int side) const { return teamFore_[side]; }
  const std::string& ArenaName() const { return arenaName_; }
  const std::string& PointSpreadText() const { return pointSpread_; }
  std::string GameFolderCaption() const;
  std::string PlaySpeedLabel() const;
  std::string PausePlaySpeedLabel() const;
  bool NoShotVideoBold() const { return Value("PBPOption") == 1; }
  bool ScreenNameWarning() const;  // the box turns red
  // The screen name left empty: OK asks for one instead of putting "MyName" back unsaid.
  bool ScreenNameEmpty() const;
  // Read after OK: the crowd ambience as the settings now ask for it.
  AmbienceChange AmbienceDue() const;

  Session& session() { return s_; }

 private:
  std::size_t Row(std::string_view control) const;
  void Show(std::size_t row);
  void Store(std::size_t row);
  void RunHandler(std::size_t row);
  void ActivateGameRules();
  void UpdateNeutralCourt();
  std::uint8_t& Cell();

  Session& s_;
  PreferencesServices services_;
  std::vector<int> values_;
  std::vector<std::string> texts_;
  // A stored value the control could not show: SAVECHANGES keeps it unless the user changed
  // the control.
  std::vector<bool> unshown_;
  bool filling_ = false;

  int periodIndex_ = 0, bandIndex_ = 0, playCallScroll_ = 0;
  std::array<bool, 3> computerOption_{};
  bool neutralCheck_ = false;
  int zoomOption_ = 1, zoomIndex_ = -1;

  PrefTab tab_ = PrefTab::GameScreen;
  bool autoSubFrameEnabled_ = true, gameShown_ = false, coachOptionsEnabled_ = false;
  bool coachFramesEnabled_ = true, zoomFrameEnabled_ = true, zoomOptionsEnabled_ = false;
  bool zoomListEnabled_ = false;
  std::array<std::string, 3> teamLabel_;
  std::array<std::int32_t, 3> teamBack_{}, teamFore_{};
  std::string arenaName_, pointSpread_ = "No Line";
};

}  // namespace zo
