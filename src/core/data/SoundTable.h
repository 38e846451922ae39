#pragma once
// The default sound-effect table of the settings record.
#include "data/SettingsRecord.h"

namespace zo {

// The name of a slot without sound: dashes filling the 25-character field.
inline constexpr const char* kNoSound = "-------------------------";
// The effects with a default (0..23); the window lists these.
inline constexpr int kDefaultSoundEffects = 24;

// Fills every slot of events 0..25 with dashes, then gives events 0..23 their default sound
// names ("ZPC Swish 1", ..., the timeout break's "ZPC Short Cheer 1"). Events 24 and 25 keep
// their dashes. "Restore Default Sounds" relies on it giving back the whole table.
void SetDefaultSoundTable(SettingsRecord& record);

}  // namespace zo
