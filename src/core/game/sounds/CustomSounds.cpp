/*
 * Keeps the state behind a sound-editing window: folder listings on one side, the referenced
 * settings record on the other. `ReadSoundsFolder` builds both lists, `SelectEffect` picks the
 * column of the sound table, and `ChooseSlot` and `SlotText` then write and read that column.
 * Entry 0 of both lists is the dashes of `NoSoundEntry`, and the code that takes an entry or an
 * index relies on that.
 */
#include "game/sounds/CustomSounds.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "data/NumText.h"
#include "data/Paths.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// Characters, not bytes: the table's field holds one byte a character.
std::size_t CharCount(std::string_view text) {
  // UTF-8 continuation bytes start with the bits 10 and are skipped, so "Café" is five bytes but
  // counts as four.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool IsMp3(const std::string& name) { return LCase(Right(name, 4)) == ".mp3"; }
// Looks for ".wav" anywhere in the name, while the ".mp3" test looks at the last four characters
// only.
bool IsWave(const std::string& name) { return LCase(name).find(".wav") != std::string::npos; }

}  // namespace

const std::array<const char*, kDefaultSoundEffects>& SoundEffectNames() {
  // The position is the effect number used by the sound table, so the order must not change: the
  // crowd code relies on 13 being the air ball chant and 16 to 20 the crowd reactions.
  static const std::array<const char*, kDefaultSoundEffects> names = {
      "Swish",           "Shot Made",      "Rim",          "Backboard",
      "Dunk",            "Block",          "Dribble",      "Pass",
      "Bounce",          "Squeek",         "Hard Contact", "Whistle",
      "Buzzer",          "Air Ball Chant", "Defense Chant", "Organ Charge",
      "Crowd - Small Cheer", "Crowd - Loud Cheer", "Crowd - Ohh", "Crowd - Applause",
      "Crowd - Boo",     "Anthem - USA",   "Anthem - Canada", "Timeout Break",
  };
  return names;
}

std::string NoSoundEntry() { return std::string(99, '-'); }

void CustomSoundsModel::ReadSoundsFolder(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error-code overloads keep a missing or unreadable folder from throwing; the loop just
  // ends, and names gathered so far are kept.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (IsMp3(name) || IsWave(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = LCase(a), lb = LCase(b);
    // Names that differ only in case fall back to a plain comparison, which keeps the order the
    // same on every read.
    return la != lb ? la < lb : a < b;
  });
  testFiles_.assign(1, NoSoundEntry());
  slotFiles_.assign(1, NoSoundEntry());
  for (const std::string& name : names) {
    testFiles_.push_back(name);
    if (IsMp3(name)) slotFiles_.push_back(name);
  }
}

void CustomSoundsModel::SelectEffect(int effect) {
  // Clamping here is what lets `SlotText` and `ChooseSlot` index with the current effect
  // unchecked.
  currentSoundId_ = std::clamp(effect, 0, kDefaultSoundEffects - 1);
}

std::string CustomSoundsModel::SlotText(int slot) const {
  if (slot < 0 || slot >= kSoundSlots) return {};
  return Trim(record_.SoundFiles[static_cast<std::size_t>(slot)][static_cast<std::size_t>(currentSoundId_)]);
}

CustomSoundsModel::Choice CustomSoundsModel::ChooseSlot(int slot, const std::string& entry) {
  if (slot < 0 || slot >= kSoundSlots || entry.empty()) return Choice::Ignored;
  // Cuts the four characters of the extension, "Swish.mp3" to "Swish", so `entry` has to come from
  // the slot list.
  std::string name = entry == NoSoundEntry() ? std::string(kNoSound) : Left(entry, static_cast<long long>(Len(entry)) - 4);
  if (CharCount(name) > static_cast<std::size_t>(kSoundNameLength)) return Choice::TooLong;
  record_.SoundFile(currentSoundId_, slot) = name;
  return Choice::Stored;
}

void CustomSoundsModel::RestoreDefaults() { SetDefaultSoundTable(record_); }

std::string CustomSoundsModel::TestPath(const std::string& folder, int index) const {
  // Index 0 is the none entry. The extension stays on here, unlike in the stored slot names.
  if (index <= 0 || index >= static_cast<int>(testFiles_.size())) return {};
  return SafePathInFolder(folder, testFiles_[static_cast<std::size_t>(index)]).string();
}

}  // namespace zo
