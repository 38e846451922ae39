/*
 * Assigns sound files to the slots of each sound effect in a modal dialog. The handlers pass each
 * choice to model_, which edits the settings record in memory, and DisplaySound writes the stored
 * names back into the slot boxes. Activate has to run before the dialog is shown, since it fills
 * the file lists and clears saved_. ShowCustomSounds copies the sound table first, runs the
 * dialog, and puts the copy back unless Save succeeded.
 */
#include "ui/game/CustomSoundsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "ui/app/Desktop.h"
#include "ui/game/MediaChannel.h"

namespace zo::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const char* const kNote =
    "Note: Each slot represents 10% usage.  Sound files reside in tzsports-data\\basketball\\sounds. Team fight "
    "songs may be assigned on the modify team form. File names must be less than 25 characters.";
const char* const kTooLong = "File names must be less than 25 characters.";
const char* const kRestoreQuestion = "Restore Default Sounds?";

// Qt selects the first entry added to an empty box, so a filled box shows a file name that is not
// the slot's. Call DisplaySound afterwards to bring the stored name back.
void FillList(QComboBox* box, const std::vector<std::string>& names) {
  const QSignalBlocker quiet(box);
  box->clear();
  for (const std::string& name : names) box->addItem(Q(name));
}

}  // namespace

CustomSoundsWindow::CustomSoundsWindow(Session& s, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop), model_(s.settings.SettingsRecord) {
  // ShowCustomSounds looks for an existing window by this name; if the two strings differ, each
  // opening adds another child window.
  setObjectName(QStringLiteral("ZoSoundCustom"));
  setWindowTitle(QStringLiteral("Custom Sound Effects"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  player_ = std::make_unique<MediaChannel>(this);
  Build();
  // The first effect is shown until the user picks another.
  {
    // Adding the first entry moves the index from -1 to 0, which would run the currentIndexChanged
    // handler while the window is still being built.
    const QSignalBlocker quiet(effects_);
    for (const char* name : SoundEffectNames()) effects_->addItem(QString::fromLatin1(name));
    effects_->setCurrentIndex(0);
  }
  // The blocked signal did not reach the model, so its effect is chosen directly. The slot texts
  // stay unset until Activate.
  model_.SelectEffect(0);
}

// Defined here because destroying player_ needs the complete MediaChannel, which the header only
// forward-declares.
CustomSoundsWindow::~CustomSoundsWindow() = default;

void CustomSoundsWindow::Build() {
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);

  auto* effectsFrame = new QGroupBox(QStringLiteral("Sound Effects"), this);
  effectsFrame->setObjectName(QStringLiteral("Frame1"));
  auto* effectsColumn = new QVBoxLayout(effectsFrame);
  effects_ = new QComboBox(effectsFrame);
  effects_->setObjectName(QStringLiteral("SoundEffectList"));
  effectsColumn->addWidget(effects_);
  // This signal also follows changes made by code, so those are wrapped in a QSignalBlocker. An
  // index of -1 means that no effect is selected.
  connect(effects_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    model_.SelectEffect(index);
    DisplaySound();
  });
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    auto* box = new QComboBox(effectsFrame);
    box->setObjectName(QStringLiteral("SoundOptionList%1").arg(slot));
    // The box shows the stored name, which is not one of its entries (no extension).
    box->setEditable(true);
    box->lineEdit()->setReadOnly(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(28);
    // Sent only for a user's choice, even when the same entry is picked again, so DisplaySound can
    // change the box without storing anything.
    connect(box, &QComboBox::activated, this, [this, slot](int index) { ChooseSlot(slot, index); });
    effectsColumn->addWidget(box);
    slots_[static_cast<std::size_t>(slot)] = box;
  }
  effectsColumn->addStretch();
  columns->addWidget(effectsFrame);

  auto* filesFrame = new QGroupBox(QStringLiteral("Sound Files (Double-click to test)"), this);
  filesFrame->setObjectName(QStringLiteral("Frame3"));
  auto* filesColumn = new QVBoxLayout(filesFrame);
  files_ = new QListWidget(filesFrame);
  files_->setObjectName(QStringLiteral("SoundList"));
  files_->setMinimumWidth(260);
  connect(files_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { TestSound(files_->row(item)); });
  filesColumn->addWidget(files_);
  columns->addWidget(filesFrame, 1);

  auto* note = new QLabel(QString::fromLatin1(kNote), this);
  note->setObjectName(QStringLiteral("Label1"));
  note->setWordWrap(true);
  layout->addWidget(note);

  auto* buttons = new QHBoxLayout;
  restore_ = new QPushButton(QStringLiteral("Restore Default Sounds"), this);
  restore_->setObjectName(QStringLiteral("RestoreDefaultsCommand"));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one.
  restore_->setAutoDefault(false);
  save_ = new QPushButton(QStringLiteral("Save"), this);
  save_->setObjectName(QStringLiteral("OkCommand"));
  save_->setAutoDefault(false);
  connect(restore_, &QPushButton::clicked, this, [this] { RestoreDefaults(); });
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  buttons->addWidget(restore_);
  buttons->addStretch();
  buttons->addWidget(save_);
  layout->addLayout(buttons);
}

void CustomSoundsWindow::Activate() {
  // The window is reused between openings, so a save from an earlier one must not count for this
  // one.
  saved_ = false;
  model_.ReadSoundsFolder(s_.settings.SoundsFolder);
  files_->clear();
  for (const std::string& name : model_.TestFiles()) files_->addItem(Q(name));
  for (QComboBox* box : slots_) FillList(box, model_.SlotFiles());
  {
    const QSignalBlocker quiet(effects_);
    effects_->setCurrentIndex(model_.CurrentSoundId());
  }
  DisplaySound();
}

void CustomSoundsWindow::DisplaySound() {
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    QComboBox* box = slots_[static_cast<std::size_t>(slot)];
    const QSignalBlocker quiet(box);
    // Changing the index rewrites the edit text, so it is cleared first and the stored name is set
    // afterwards.
    box->setCurrentIndex(-1);
    box->setEditText(Q(model_.SlotText(slot)));
  }
}

// The index counts in SlotFiles, the list Activate filled the boxes from, so the two must keep the
// same order. Indexes out of range are ignored.
void CustomSoundsWindow::ChooseSlot(int slot, int index) {
  if (slot < 0 || slot >= kSoundSlots || index < 0 || index >= static_cast<int>(model_.SlotFiles().size())) return;
  QComboBox* box = slots_[static_cast<std::size_t>(slot)];
  const std::string& entry = model_.SlotFiles()[static_cast<std::size_t>(index)];
  if (model_.ChooseSlot(slot, entry) == CustomSoundsModel::Choice::TooLong) {
    desktop_.Tell(this, QString::fromLatin1(kTooLong), QString::fromLatin1(kTooLong), Desktop::Icon::Warning);
    // The slot keeps its sound.
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(-1);
    box->setEditText(Q(model_.SlotText(slot)));
    return;
  }
  // Needed when the method is called without a click, which would have selected the entry already.
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(index);
}

void CustomSoundsWindow::TestSound(int index) {
  const std::string path = model_.TestPath(s_.settings.SoundsFolder, index);
  if (path.empty()) return;
  player_->SetVolume(100);
  player_->Play(path);
}

void CustomSoundsWindow::RestoreDefaults() {
  const QString question = QString::fromLatin1(kRestoreQuestion);
  if (!desktop_.Ask(this, question, question)) return;
  model_.RestoreDefaults();
  DisplaySound();
}

// If SaveSetup throws a FileError, saved_ stays false, so closing the window later still puts the
// old sound table back.
void CustomSoundsWindow::Save() {
  player_->Stop();
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    // Nothing was saved: the window stays open with the choices.
    const QString text = QStringLiteral("The sound choices could not be saved: %1").arg(QString::fromStdString(e.what()));
    desktop_.Tell(this, text, text, Desktop::Icon::Critical);
    return;
  }
  saved_ = true;
  accept();
}

// A reused window keeps the session and desktop it was built with, so one parent must go with one
// session.
void ShowCustomSounds(QWidget* parent, Session& s, Desktop& desktop) {
  auto* window = parent ? parent->findChild<CustomSoundsWindow*>(QStringLiteral("ZoSoundCustom"),
                                                                 Qt::FindDirectChildrenOnly)
                        : nullptr;
  if (!window) window = new CustomSoundsWindow(s, desktop, parent);
  // Choices not saved in the window are dropped when it closes.
  const auto table = s.settings.SettingsRecord.SoundFiles;
  window->Activate();
  window->exec();
  // The dialog can be closed without Save while a test sound is still playing.
  window->TestPlayer().Stop();
  if (!window->Saved()) s.settings.SettingsRecord.SoundFiles = table;
  // A parent owns the window and keeps it for the next opening; without one it would leak.
  if (!parent) delete window;
}

}  // namespace zo::ui
