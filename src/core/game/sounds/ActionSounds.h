#pragma once
// The court sound of a shown narration line (swish, rim, whistle, buzzer, anthem ...): which
// file of the sound table it plays and how loud. The screen's action player plays the request;
// every slot and volume draw comes from the display's random stream, never the game's.
#include <string>

namespace zo {

struct Session;
class RandomSource;

// A sound to hand to one player: `File` is the chosen file name (with its extension, without
// folder; empty when none was chosen), `Path` the file in the sounds folder and `Volume` 0..100.
// `Play` is false when nothing is to be started (no file, not an ".mp3", a volume of 0).
struct SoundRequest {
  std::string File;
  std::string Path;
  int Volume = 0;
  bool Play = false;
};

// What the action and crowd sounds remember between lines: the whistle heard in this play and
// the file chosen last.
struct LineSoundState {
  bool WhistleSounded = false;
  std::string CurrentSoundFile;
};

// The sound codes of the narration lines.
inline constexpr int kWhistleSound = 2;
inline constexpr int kTimeoutMusicSound = 24;
inline constexpr int kUsaAnthemSound = 81;
inline constexpr int kCanadaAnthemSound = 82;

// The court sound of narration line `line` (0..100). Nothing in manual entry. Draws the slot
// first (one draw in ten), then, for the codes whose volume varies, one draw for the volume.
// A second whistle in one play plays nothing.
SoundRequest ActionSoundRequest(Session& s, int line, RandomSource& displayRandom, LineSoundState& state);
// The same for a sound code the caller chose (the play animation's shot sounds).
SoundRequest ActionSoundRequestForCode(Session& s, int code, RandomSource& displayRandom, LineSoundState& state);

// `name` (a file name with extension, from data) in the sounds folder; empty when nothing safe
// is left of it.
std::string SoundFileInFolder(const Session& s, const std::string& name);

// The trimmed name in slot `slot` of effect `effect` of the settings' sound table.
std::string SoundTableName(const Session& s, int effect, int slot);

// Whether the anthem of sound code `code` has a file to play: a slot of its effect names a
// file the sounds folder holds. Any other code has none.
bool AnthemSoundAvailable(const Session& s, int code);

}  // namespace zo
