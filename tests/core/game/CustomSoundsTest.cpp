// The custom sound effects window's model: the sounds folder's files, the choice of a file for
// a slot, the none entry, a name too long for the table, and the restore of the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/sounds/CustomSounds.h"
#include "support/TestEnv.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;

const char* const kLongName = "A Very Long Sound File Name Here";  // 32 characters

fs::path SoundsFolder() {
  const fs::path folder = FreshFolder("custom-sounds");
  const std::string names[] = {"ZPC Swish 3.mp3", "b.WAV", "a.mp3", "notes.txt", std::string(kLongName) + ".mp3",
                               "Twenty-Five Characters 25.mp3"};
  for (const std::string& name : names)
    std::ofstream(folder / name) << "x";
  fs::create_directory(folder / "dir.mp3");
  return folder;
}

TEST(CustomSounds, ListsTheFolderWithTheNoneEntryFirst) {
  SettingsRecord record;
  CustomSoundsModel model(record);
  const fs::path folder = SoundsFolder();
  model.ReadSoundsFolder(folder.string());
  const std::string none = NoSoundEntry();
  EXPECT_EQ(none, std::string(99, '-'));
  const std::string longFile = std::string(kLongName) + ".mp3";
  EXPECT_EQ(model.TestFiles(), (std::vector<std::string>{none, longFile, "a.mp3", "b.WAV",
                                                         "Twenty-Five Characters 25.mp3", "ZPC Swish 3.mp3"}));
  // A slot plays its name as an ".mp3": the wave file is only there to listen to.
  EXPECT_EQ(model.SlotFiles(),
            (std::vector<std::string>{none, longFile, "a.mp3", "Twenty-Five Characters 25.mp3", "ZPC Swish 3.mp3"}));
  EXPECT_EQ(model.TestPath(folder.string(), 0), "");
  EXPECT_EQ(model.TestPath(folder.string(), 3), (folder / "b.WAV").string());
  EXPECT_EQ(model.TestPath(folder.string(), 99), "");

  model.ReadSoundsFolder((folder / "missing").string());
  EXPECT_EQ(model.TestFiles(), std::vector<std::string>{none});
  EXPECT_EQ(model.SlotFiles(), std::vector<std::string>{none});
}

TEST(CustomSounds, AChosenFileIsStoredWithoutItsExtension) {
  SettingsRecord record;
  SetDefaultSoundTable(record);
  CustomSoundsModel model(record);
  EXPECT_EQ(model.CurrentSoundId(), 0);
  EXPECT_EQ(model.SlotText(5), "ZPC Swish 2");
  EXPECT_EQ(model.ChooseSlot(5, "ZPC Swish 3.mp3"), CustomSoundsModel::Choice::Stored);
  EXPECT_EQ(record.SoundFile(0, 5), "ZPC Swish 3");
  EXPECT_EQ(model.SlotText(5), "ZPC Swish 3");

  model.SelectEffect(23);
  EXPECT_EQ(model.ChooseSlot(0, NoSoundEntry()), CustomSoundsModel::Choice::Stored);
  EXPECT_EQ(record.SoundFile(23, 0), kNoSound);
  EXPECT_EQ(model.ChooseSlot(9, "Twenty-Five Characters 25.mp3"), CustomSoundsModel::Choice::Stored);
  EXPECT_EQ(record.SoundFile(23, 9), "Twenty-Five Characters 25");

  // Cut to 25 characters it would name a file that is not there: refused, the slot keeps its sound.
  EXPECT_EQ(model.ChooseSlot(1, std::string(kLongName) + ".mp3"), CustomSoundsModel::Choice::TooLong);
  EXPECT_EQ(record.SoundFile(23, 1), "ZPC Short Cheer 2");
  EXPECT_EQ(model.ChooseSlot(10, "a.mp3"), CustomSoundsModel::Choice::Ignored);

  // Effects 24 and 25 are not offered.
  model.SelectEffect(25);
  EXPECT_EQ(model.CurrentSoundId(), 23);
  EXPECT_EQ(SoundEffectNames().size(), 24u);
  EXPECT_STREQ(SoundEffectNames()[0], "Swish");
  EXPECT_STREQ(SoundEffectNames()[23], "Timeout Break");
}

TEST(CustomSounds, RestoreGivesBackTheWholeTable) {
  SettingsRecord defaults;
  SetDefaultSoundTable(defaults);
  SettingsRecord record = defaults;
  CustomSoundsModel model(record);
  model.ChooseSlot(2, "a.mp3");
  model.SelectEffect(23);
  model.ChooseSlot(4, NoSoundEntry());
  record.SoundFile(24, 0) = "stray";
  model.RestoreDefaults();
  EXPECT_EQ(record.SoundFiles, defaults.SoundFiles);
  EXPECT_EQ(model.SlotText(4), "ZPC Short Cheer 5");
}

}  // namespace
}  // namespace zo::test
