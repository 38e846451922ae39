#pragma once
// The default sound-effect table of the settings record.
#include "data/SettingsRecord.h"

namespace zo {

// The name of a slot without sound: dashes filling the 25-character field.
inline constexpr const char* kNoSound = "-------------------------";

// Fills every slot of events 0..25 with dashes, then gives events 0..22 their default sound
// names ("ZPC Swish 1", ...). Events 23..25 keep their dashes; the settings loader fills 23.
void SetDefaultSoundTable(SettingsRecord& record);

}  // namespace zo
