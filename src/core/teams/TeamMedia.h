#pragma once
// The team editor's media tabs without the window: for each picture tab its folder, the field
// it fills and that field's width, the files it lists, Assign and Delete, the "File: "
// captions; the fight song with its button rule; the home arena's three sound categories of ten
// slots and "Use Default Custom Sounds". Every change is to the team's records in memory; the
// editor's Ok saves them. Names are plain names inside their tab's folder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zo {

struct GamePlanRecord;
struct League;
struct Settings;
struct SettingsRecord;

enum class MediaTab { Logo, Coach, UniformRoad, UniformHome, HalfCourt, FullCourt, Arena, Sounds };
inline constexpr int kMediaTabCount = 8;
inline constexpr int kPictureTabCount = 7;

struct MediaTabInfo {
  MediaTab tab;
  const char* caption;        // the tab's
  const char* proportion;     // the label under the picture
  double heightPerWidth;      // the picture frame's shape (0 for the sounds tab)
  const char* assignCaption;
  const char* deleteCaption;
  int width;                  // the field's characters
};
// The eight tabs in their order on the tab strip.
const std::array<MediaTabInfo, kMediaTabCount>& MediaTabs();
const MediaTabInfo& MediaTabOf(MediaTab tab);

// The folder a tab's files are in (ending in '/').
std::string MediaFolder(const Settings& settings, MediaTab tab);
// The tab's field of team `team` (a picture tab; the sounds tab has no one field).
std::string& MediaField(League& league, int team, MediaTab tab);
std::string MediaName(const League& league, int team, MediaTab tab);  // trimmed

// The listing filters: "*.JPG*;*.WMF*;*.BMP*;*.GIF*;*.JPEG*" for pictures and "*.wav*;*.mp3"
// for sounds, letter case ignored.
bool IsListedPicture(const std::string& name);
bool IsListedSound(const std::string& name);
// The listed files of `folder`, by name; a missing folder lists none.
std::vector<std::string> ListedPictures(const std::string& folder);
std::vector<std::string> ListedSounds(const std::string& folder);

// The window's first opening: every empty file of the team logos folder is deleted (a logo
// cut short, which no window could show). Failures are ignored.
void RemoveEmptyLogoFiles(const std::string& teamLogosFolder);

// The file a picture tab shows for the stored name (empty: none stored, or not a plain name).
std::filesystem::path StoredPicturePath(const Settings& settings, const League& league, int team, MediaTab tab);
// The file of a highlighted list entry of a tab's folder.
std::filesystem::path MediaFilePath(const Settings& settings, MediaTab tab, const std::string& name);

enum class MediaAssign { Stored, Blanked, TooLong };
// Assign: the highlighted name (`nullopt`: none highlighted, the field blanked) into the tab's
// field; the uniform and court names trimmed first; assigning the half court marks it chosen
// (`CourtImageMarker` 11). A name longer than the field would be stored cut and never found:
// refused, the field as it was.
MediaAssign AssignMedia(League& league, int team, MediaTab tab, const std::optional<std::string>& highlighted);
// Delete: the field blanked; the half court's marker kept.
void DeleteMedia(League& league, int team, MediaTab tab);
// The message of a refused name, and its title.
std::string NameTooLongMessage(int width);
inline constexpr const char* kNameTooLongTitle = "File name too long!";

// The seven "File: " captions: logo, coach photo, road and home uniform, half and full court,
// arena.
std::array<std::string, kPictureTabCount> FileCaptions(const League& league, int team);

// ---- the fight song ----
inline constexpr const char* kNoFightSong = "NONE";
inline constexpr const char* kHighlightFightSong = "Highlight a fight song before assigning!";
inline constexpr const char* kFightSongNotSelected = "Fight song not selected!";
inline constexpr const char* kTestFightSongDesign = "Test Current Fight Song:";
// The first row of the sound lists: 99 dashes (no sound).
std::string SoundDashesRow();
// The rows of the fight-song and slot lists: the dashes, then the listed sounds.
std::vector<std::string> SoundRows(const std::string& folder);

bool IsFightSongName(const std::string& name);  // trimmed, upper-cased, ends in ".MP3"
struct FightSongButton {
  std::string caption;  // "Test Fight Song: x.mp3" or "No Fight Song Selected"
  bool enabled = false;
};
FightSongButton FightSongButtonOf(const GamePlanRecord& plan);
enum class FightSongAssign { Stored, NotHighlighted, TooLong };
FightSongAssign AssignFightSong(GamePlanRecord& plan, const std::optional<std::string>& highlighted);
void DeleteFightSong(GamePlanRecord& plan);
// What the test button plays: the stored fight song; empty when there is none.
std::filesystem::path FightSongPath(const Settings& settings, const GamePlanRecord& plan);
// What a double-click on a row of the fight-song list plays (empty for the dashes).
std::filesystem::path SoundTestPath(const Settings& settings, const std::string& row);

// ---- the home arena's sounds ----
inline constexpr std::array<const char*, 3> kSoundCategories = {"Organ Music", "Timeout Music", "Defense Chant"};
inline constexpr int kArenaSoundSlots = 10;
inline constexpr const char* kUseDefaultSounds = "Use Default Custom Sounds";
// The ten slots of category `category` (0..2), trimmed; all empty for none (-1).
std::array<std::string, kArenaSoundSlots> CategorySlots(const GamePlanRecord& plan, int category);
enum class SlotChoice { Stored, NoCategory, TooLong };
// A slot list's choice stored in slot `slot` of the category: the dashes row is cut to the
// field's 50 characters; a longer file name is refused.
SlotChoice ChooseSoundSlot(GamePlanRecord& plan, int category, int slot, const std::string& text);
// Every slot of the three categories from the custom sounds (each name trimmed, then ".mp3").
void UseDefaultCustomSounds(GamePlanRecord& plan, const SettingsRecord& settings);

}  // namespace zo
