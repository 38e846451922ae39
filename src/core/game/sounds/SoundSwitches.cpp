/*
 * Flips a sound setting in memory, saves it through `SavedAndRedrawn` and reports what the window
 * must do, without touching a player itself.
 */
#include "game/sounds/SoundSwitches.h"

#include "session/Session.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"

namespace zo {

namespace {

MenuOutcome SavedAndRedrawn(Session& s) {
  MenuOutcome out;
  try {
    SaveSetup(s.settings, s.league);
    out.saved = true;
  } catch (const FileError& e) {
    // A failed save is reported, not thrown: the new setting stays in force in memory and the
    // redraw still happens.
    out.saveProblem = e.what();
  }
  out.redraw = true;
  return out;
}

}  // namespace

SoundSwitchOutcome SoundEffectsClicked(Session& s) {
  SoundSwitchOutcome out;
  if (s.gameView().ClickToShootShown()) return out;
  SettingsRecord& set = s.settings.SettingsRecord;
  if (set.SoundEffects == 0) {
    set.SoundEffects = 1;
    // With a crowd volume of 0 the switch still turns on, but the players are left unchanged.
    if (set.CrowdBackgroundVolume > 0) out.sounds = SoundSwitchOutcome::Sounds::StartCrowd;
  } else if (set.SoundEffects == 1) {
    set.SoundEffects = 0;
    out.sounds = SoundSwitchOutcome::Sounds::TurnOff;
  }
  out.menu = SavedAndRedrawn(s);
  return out;
}

MenuOutcome NarratorClicked(Session& s) {
  if (s.gameView().ClickToShootShown()) return {};
  std::uint8_t& v = s.settings.SettingsRecord.Narrator;
  if (v == 0 || v == 1) v = v == 0 ? 1 : 0;
  return SavedAndRedrawn(s);
}

}  // namespace zo
