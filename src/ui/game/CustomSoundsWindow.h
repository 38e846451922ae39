#pragma once
// ZoSoundCustom, "Custom Sound Effects": the sound file of each of the ten slots of each sound
// effect, a list of the sounds folder's files to listen to, "Restore Default Sounds" and
// "Save". It edits the settings record in memory (core: game/sounds/CustomSounds.h); only "Save"
// writes the settings file, and its opener drops what was not saved. Hidden, not deleted,
// when it closes.
#include <QDialog>
#include <array>
#include <memory>

#include "game/sounds/CustomSounds.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class MediaChannel;

class CustomSoundsWindow : public QDialog {
  Q_OBJECT
 public:
  CustomSoundsWindow(Session& s, Desktop& desktop, QWidget* parent = nullptr);
  ~CustomSoundsWindow() override;

  // The activation: the file lists read afresh from the sounds folder and the slots of the
  // effect being edited shown.
  void Activate();
  // True once "Save" wrote the settings since the last activation.
  bool Saved() const { return saved_; }

  const CustomSoundsModel& Model() const { return model_; }
  QComboBox* SoundEffectList() const { return effects_; }
  QComboBox* SoundOptionList(int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  QListWidget* SoundList() const { return files_; }
  QPushButton* RestoreDefaultsCommand() const { return restore_; }
  QPushButton* OkCommand() const { return save_; }
  MediaChannel& TestPlayer() const { return *player_; }

  // What a user's choice of entry `index` of slot list `slot` does.
  void ChooseSlot(int slot, int index);
  // What a double-click on entry `index` of the sound file list does.
  void TestSound(int index);
  void RestoreDefaults();
  void Save();

 private:
  void Build();
  // The slot lists show the stored names of the effect being edited.
  void DisplaySound();

  Session& s_;
  Desktop& desktop_;
  CustomSoundsModel model_;
  std::unique_ptr<MediaChannel> player_;
  QComboBox* effects_ = nullptr;
  std::array<QComboBox*, kSoundSlots> slots_{};
  QListWidget* files_ = nullptr;
  QPushButton* restore_ = nullptr;
  QPushButton* save_ = nullptr;
  bool saved_ = false;
};

// The main window's "Custom Sounds": the window modally; the sound table chosen in it lasts
// only when "Save" wrote it, otherwise the table is put back as it was.
void ShowCustomSounds(QWidget* parent, Session& s, Desktop& desktop);

}  // namespace zo::ui
