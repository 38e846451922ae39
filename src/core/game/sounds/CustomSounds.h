#pragma once
// The custom sound effects window without the window: the effect being edited, the sound files
// of the sounds folder, the choice of a file for each of an effect's ten slots and the restore
// of the default table. It edits the settings record in memory; only the window's "Save"
// writes the settings file.
#include <array>
#include <string>
#include <vector>

#include "data/SettingsRecord.h"
#include "data/SoundTable.h"

namespace zo {

// The window's name for each effect of the table that the user may change (0..23).
const std::array<const char*, kDefaultSoundEffects>& SoundEffectNames();

// The first entry of every file list: no sound.
std::string NoSoundEntry();

// The longest name a slot holds (the table's field).
inline constexpr int kSoundNameLength = 25;

class CustomSoundsModel {
 public:
  explicit CustomSoundsModel(SettingsRecord& record) : record_(record) {}

  // Reads the sounds folder afresh (each time the window comes to the front). A folder that
  // is missing or cannot be read lists only the none entry.
  void ReadSoundsFolder(const std::string& folder);
  // The none entry, then every sound file of the folder (".mp3" and ".wav"), sorted by name:
  // the files the user can listen to.
  const std::vector<std::string>& TestFiles() const { return testFiles_; }
  // The none entry, then the ".mp3" files: the game plays every table name as an ".mp3", so a
  // slot offers nothing else.
  const std::vector<std::string>& SlotFiles() const { return slotFiles_; }

  int CurrentSoundId() const { return currentSoundId_; }
  void SelectEffect(int effect);
  // The stored name of slot `slot` of the current effect, trimmed.
  std::string SlotText(int slot) const;

  enum class Choice { Stored, TooLong, Ignored };
  // Stores `entry` (a file name of the slot list, or the none entry) in slot `slot` of the
  // current effect: the name without its extension, or dashes for the none entry. A name
  // longer than the table's 25 characters would name a file that does not exist: refused, the
  // slot keeps its sound.
  Choice ChooseSlot(int slot, const std::string& entry);

  // The whole table back to its defaults (all 26 effects, not only the one shown).
  void RestoreDefaults();

  // The file to play for entry `index` of the test list; empty for the none entry.
  std::string TestPath(const std::string& folder, int index) const;

 private:
  SettingsRecord& record_;
  int currentSoundId_ = 0;
  std::vector<std::string> testFiles_;
  std::vector<std::string> slotFiles_;
};

}  // namespace zo
