/*
 * Maps a media tab to its folder, its text field in the team or game plan record and that field's
 * width, and does the listing, assigning and deleting on top of that map. A picture name goes from
 * a folder listing through `AssignMedia` into a blank-padded field, and comes back through
 * `MediaName` and `MediaFilePath` as a path. The fight song and the arena slots take the same road
 * with their own rules, because the dashes row is a valid choice there. Nothing here writes a
 * record to disk; the one change to files is `RemoveEmptyLogoFiles`.
 */
#include "teams/TeamMedia.h"

#include <algorithm>
#include <system_error>

#include "data/GamePlanRecord.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Settings.h"
#include "data/SettingsRecord.h"
#include "data/TeamRecord.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// `MediaTabOf` indexes this table with the enum's value, so the rows must stay in the order of
// `MediaTab`. The last number of a row is the field width that Assign checks against and pads to.
constexpr std::array<MediaTabInfo, kMediaTabCount> kTabs = {{
    {MediaTab::Logo, "Logo", "Height = Width", 1.0, "Assign Logo", "Delete Logo", 40},
    {MediaTab::Coach, "Coach", "Height = 1.5 x Width", 1.5, "Assign Photo", "Delete Coach Photo", 40},
    {MediaTab::UniformRoad, "Uni-Road", "Height = 1.5 x Width", 1.5, "Assign Uniform Image", "Delete Uniform Image",
     50},
    {MediaTab::UniformHome, "Uni-Home", "Height = 1.5 x Width", 1.5, "Assign Uniform Image", "Delete Uniform Image",
     50},
    {MediaTab::HalfCourt, "Half Court", "Height = .72 x Width", 0.72, "Assign Court Graphic", "Delete Court Graphic",
     40},
    {MediaTab::FullCourt, "Full Court", "Height = .53 x Width", 0.53, "Assign Court Graphic", "Delete Court Graphic",
     40},
    {MediaTab::Arena, "Arena", "Height = .5 x Width", 0.5, "Assign Photo", "Delete Arena Photo", 40},
    {MediaTab::Sounds, "Sounds", "Double click to test sound.", 0, "", "", 50},
}};

constexpr int kSoundFieldWidth = 50;
// The settings' sound table events that hold the arena sounds' defaults, by category.
constexpr std::array<int, 3> kDefaultSoundEvents = {15, 23, 14};

// Only `name` is upper-cased, so `part` must be passed in capitals or it never matches. The same
// holds for `end` in `EndsNoCase`.
bool ContainsNoCase(const std::string& name, std::string_view part) {
  return UCase(name).find(part) != std::string::npos;
}

bool EndsNoCase(const std::string& name, std::string_view end) {
  const std::string u = UCase(name);
  return u.size() >= end.size() && u.compare(u.size() - end.size(), end.size(), end) == 0;
}

// The error codes keep the walk from throwing on file system errors: a folder that cannot be
// opened sets `ec` at once and gives an empty list, and an error midway ends the list with the
// names found so far.
std::vector<std::string> Listed(const std::string& folder, bool (*keep)(const std::string&)) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(fs::path(folder), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // A separate code for the entry, so that one file that cannot be queried is skipped without
    // ending the loop, which stops on `ec`.
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const std::string name = it->path().filename().string();
    if (keep(name)) names.push_back(name);
  }
  // A plain byte order, in which capitals come before small letters: "Zed.wav" is listed before
  // "arena.wav".
  std::sort(names.begin(), names.end());
  return names;
}

// Category 0 and any number other than 1 and 2 end at the organ music, so callers check the range
// 0 to 2 first. The result is a reference into the plan: writing to it changes the record.
std::array<std::string, kArenaSoundSlots>& Category(GamePlanRecord& plan, int category) {
  if (category == 1) return plan.TimeoutMusicFiles;
  if (category == 2) return plan.DefenseChantFiles;
  return plan.OrganMusicFiles;
}

// An empty text does not count as the dashes row, and neither does a row with a blank in it. The
// length is free, so both the 99 dashes of the list and the 50 left in a field are recognised.
bool AllDashes(const std::string& s) { return !s.empty() && s.find_first_not_of('-') == std::string::npos; }

}  // namespace

const std::array<MediaTabInfo, kMediaTabCount>& MediaTabs() { return kTabs; }

// The cast is the row number, with no range check; `tab` must be one of the named values.
const MediaTabInfo& MediaTabOf(MediaTab tab) { return kTabs[static_cast<std::size_t>(tab)]; }

std::string MediaFolder(const Settings& settings, MediaTab tab) {
  switch (tab) {
    case MediaTab::Logo: return settings.TeamLogosFolder;
    case MediaTab::Coach: return settings.PhotoFolder;
    case MediaTab::UniformRoad:
    case MediaTab::UniformHome: return settings.UniformsFolder;
    case MediaTab::HalfCourt:
    case MediaTab::FullCourt: return settings.CourtsFolder;
    case MediaTab::Arena: return settings.ArenasFolder;
    case MediaTab::Sounds: return settings.SoundsFolder;
  }
  return {};
}

// Returns a reference into the league's tables, so an assignment to it is the edit itself. `team`
// is used as the index unchecked. Road is uniform 0 and home is uniform 1, and the sounds tab
// falls through to the fight song.
std::string& MediaField(League& league, int team, MediaTab tab) {
  TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
  GamePlanRecord& plan = league.GamePlans[static_cast<std::size_t>(team)];
  switch (tab) {
    case MediaTab::Logo: return t.LogoFile;
    case MediaTab::Coach: return plan.CoachPhotoFile;
    case MediaTab::UniformRoad: return plan.UniformFiles[0];
    case MediaTab::UniformHome: return plan.UniformFiles[1];
    case MediaTab::HalfCourt: return t.HalfCourtFile;
    case MediaTab::FullCourt: return t.FullCourtFile;
    case MediaTab::Arena: return t.ArenaPictureFile;
    case MediaTab::Sounds: break;
  }
  return plan.FightSongFile;
}

// The cast lets the one field map above serve constant leagues too; the field is only read here,
// and a trimmed copy is returned.
std::string MediaName(const League& league, int team, MediaTab tab) {
  return Trim(MediaField(const_cast<League&>(league), team, tab));
}

// The kind may stand anywhere in the name, so "logo.jpg.old" is listed as well as "logo.JPG".
bool IsListedPicture(const std::string& name) {
  for (std::string_view kind : {".JPG", ".WMF", ".BMP", ".GIF", ".JPEG"})
    if (ContainsNoCase(name, kind)) return true;
  return false;
}

// The two kinds differ: ".wav" may stand anywhere in the name, but ".mp3" must end it.
// "song.mp3.old" is therefore left out while "song.wav.old" is listed.
bool IsListedSound(const std::string& name) { return ContainsNoCase(name, ".WAV") || EndsNoCase(name, ".MP3"); }

std::vector<std::string> ListedPictures(const std::string& folder) { return Listed(folder, IsListedPicture); }
std::vector<std::string> ListedSounds(const std::string& folder) { return Listed(folder, IsListedSound); }

void RemoveEmptyLogoFiles(const std::string& teamLogosFolder) {
  if (teamLogosFolder.empty()) return;
  std::error_code ec;
  fs::directory_iterator it(fs::path(teamLogosFolder), ec), end;
  // The paths are gathered first and removed after the walk, since a directory iterator gives no
  // promise about entries removed while it runs.
  std::vector<fs::path> empty;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    // `file_size` reports a failure through `fileEc`, which is tested last so that only a file
    // whose size was really read as 0 is deleted. The file's extension plays no part.
    if (it->is_regular_file(fileEc) && it->file_size(fileEc) == 0 && !fileEc) empty.push_back(it->path());
  }
  for (const fs::path& p : empty) fs::remove(p, ec);
}

std::filesystem::path MediaFilePath(const Settings& settings, MediaTab tab, const std::string& name) {
  const std::string folder = MediaFolder(settings, tab);
  // Without this test a blank name would be joined to the folder as if it were a file.
  if (folder.empty() || Trim(name).empty()) return {};
  // Only the padding at the end is removed. Blanks at the start belong to the name of a
  // highlighted file and are kept.
  return SafePathInFolder(fs::path(folder), RTrim(name));
}

std::filesystem::path StoredPicturePath(const Settings& settings, const League& league, int team, MediaTab tab) {
  if (tab == MediaTab::Sounds) return {};
  return MediaFilePath(settings, tab, MediaName(league, team, tab));
}

MediaAssign AssignMedia(League& league, int team, MediaTab tab, const std::optional<std::string>& highlighted) {
  if (tab == MediaTab::Sounds) return MediaAssign::Blanked;
  const MediaTabInfo& info = MediaTabOf(tab);
  std::string& field = MediaField(league, team, tab);
  const auto w = static_cast<std::size_t>(info.width);
  // No highlighted row is a valid choice here and clears the field, unlike in `AssignFightSong`,
  // which then leaves the stored song alone.
  if (!highlighted) {
    field = FixedText("", w);
    return MediaAssign::Blanked;
  }
  // True for the two uniforms and the two courts. A logo, coach or arena name keeps its leading
  // blanks, and these count towards the width.
  const bool trimmed = tab != MediaTab::Logo && tab != MediaTab::Coach && tab != MediaTab::Arena;
  const std::string name = trimmed ? Trim(*highlighted) : *highlighted;
  // Trailing blanks are not counted, as the field is padded with them anyway. For a logo, 40
  // characters are stored and 41 are refused, before the field is touched.
  if (Len(RTrim(name)) > w) return MediaAssign::TooLong;
  field = FixedText(name, w);
  // Reached only when a name was stored; blanking the half court returns earlier and leaves the
  // marker as it was.
  if (tab == MediaTab::HalfCourt)
    league.TeamTable[static_cast<std::size_t>(team)].CourtImageMarker = TeamRecord::kCourtImageDone;
  return MediaAssign::Stored;
}

void DeleteMedia(League& league, int team, MediaTab tab) {
  if (tab == MediaTab::Sounds) return;
  MediaField(league, team, tab) = FixedText("", static_cast<std::size_t>(MediaTabOf(tab).width));
}

std::string NameTooLongMessage(int width) {
  return "This file name is longer than " + std::to_string(width) +
         " characters: it cannot be stored. Rename the file and assign it again.";
}

std::array<std::string, kPictureTabCount> FileCaptions(const League& league, int team) {
  std::array<std::string, kPictureTabCount> captions;
  // The picture tabs are the values 0 to 6 of the enum and the sounds tab is 7, so the counter can
  // be cast to a tab directly.
  for (int k = 0; k < kPictureTabCount; ++k)
    captions[static_cast<std::size_t>(k)] = "File: " + MediaName(league, team, static_cast<MediaTab>(k));
  return captions;
}

// ---- the fight song ----

std::string SoundDashesRow() { return std::string(99, '-'); }

std::vector<std::string> SoundRows(const std::string& folder) {
  std::vector<std::string> rows;
  rows.push_back(SoundDashesRow());
  for (std::string& name : ListedSounds(folder)) rows.push_back(std::move(name));
  return rows;
}

// The trim comes first because the stored field is padded to 50 characters and the blanks would
// hide the ending. "NONE" and a row of dashes both fail this test, which is how they mean no song.
bool IsFightSongName(const std::string& name) { return EndsNoCase(Trim(name), ".MP3"); }

FightSongButton FightSongButtonOf(const GamePlanRecord& plan) {
  if (IsFightSongName(plan.FightSongFile)) return {"Test Fight Song: " + Trim(plan.FightSongFile), true};
  return {"No Fight Song Selected", false};
}

FightSongAssign AssignFightSong(GamePlanRecord& plan, const std::optional<std::string>& highlighted) {
  if (!highlighted) return FightSongAssign::NotHighlighted;
  // The dashes row has 99 characters and would fail the length test, so it is let through and cut
  // to 50 dashes; `IsFightSongName` then reports no song.
  if (!AllDashes(*highlighted) && Len(RTrim(*highlighted)) > static_cast<std::size_t>(kSoundFieldWidth))
    return FightSongAssign::TooLong;
  plan.FightSongFile = FixedText(*highlighted, kSoundFieldWidth);
  return FightSongAssign::Stored;
}

void DeleteFightSong(GamePlanRecord& plan) { plan.FightSongFile = FixedText(kNoFightSong, kSoundFieldWidth); }

std::filesystem::path FightSongPath(const Settings& settings, const GamePlanRecord& plan) {
  if (!IsFightSongName(plan.FightSongFile)) return {};
  return MediaFilePath(settings, MediaTab::Sounds, Trim(plan.FightSongFile));
}

// Takes the row as listed, so a ".wav" row gives a path here too, while `FightSongPath` accepts
// only ".mp3".
std::filesystem::path SoundTestPath(const Settings& settings, const std::string& row) {
  if (AllDashes(row)) return {};
  return MediaFilePath(settings, MediaTab::Sounds, row);
}

// ---- the home arena's sounds ----

std::array<std::string, kArenaSoundSlots> CategorySlots(const GamePlanRecord& plan, int category) {
  std::array<std::string, kArenaSoundSlots> slots;
  // With no category chosen the caller still gets its ten slots, each an empty string.
  if (category < 0 || category > 2) return slots;
  const auto& files = Category(const_cast<GamePlanRecord&>(plan), category);
  for (std::size_t k = 0; k < slots.size(); ++k) slots[k] = Trim(files[k]);
  return slots;
}

SlotChoice ChooseSoundSlot(GamePlanRecord& plan, int category, int slot, const std::string& text) {
  // All limits are checked before `Category` is called, since that function would take a wrong
  // category for organ music and the slot is used as an index.
  if (category < 0 || category > 2 || slot < 0 || slot >= kArenaSoundSlots) return SlotChoice::NoCategory;
  if (!AllDashes(text) && Len(RTrim(text)) > static_cast<std::size_t>(kSoundFieldWidth)) return SlotChoice::TooLong;
  Category(plan, category)[static_cast<std::size_t>(slot)] = FixedText(text, kSoundFieldWidth);
  return SlotChoice::Stored;
}

void UseDefaultCustomSounds(GamePlanRecord& plan, const SettingsRecord& settings) {
  for (int c = 0; c < 3; ++c) {
    auto& files = Category(plan, c);
    const auto event = static_cast<std::size_t>(kDefaultSoundEvents[static_cast<std::size_t>(c)]);
    // The settings are indexed by slot first and event second: slot 0 of the organ music comes
    // from `SoundFiles[0][15]`, slot 1 from `SoundFiles[1][15]`. The stored name has no extension,
    // so "horn" becomes "horn.mp3", padded to the field.
    for (std::size_t k = 0; k < files.size(); ++k)
      files[k] = FixedText(Trim(settings.SoundFiles[k][event]) + ".mp3", kSoundFieldWidth);
  }
}

}  // namespace zo
