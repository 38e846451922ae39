/*
 * Turns a narration line's sound code into a file and volume for a player; nothing is played here.
 * The line lookup feeds the code-based request, which draws a slot, picks an effect and volume by
 * code, then takes the name from the sound table or, for timeout music, the home team's game plan.
 * The caller's state carries the whistle flag between calls, and the flag is only ever set here,
 * so the caller must clear it for a new play.
 */
#include "game/sounds/ActionSounds.h"

#include <algorithm>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "session/PlayByPlay.h"

namespace zo {

namespace {

constexpr int kNoEffect = -1;
constexpr int kUsaAnthemEffect = 21;
constexpr int kCanadaAnthemEffect = 22;

// An out-of-range line reads the nearest end of the table: -3 gives entry 0.
int LineCode(const std::array<std::int16_t, PlayByPlayBuffer::kCodeEntries>& codes, int line) {
  return codes[static_cast<std::size_t>(std::clamp(line, 0, PlayByPlayBuffer::kCodeEntries - 1))];
}

}  // namespace

std::string SoundFileInFolder(const Session& s, const std::string& name) {
  const std::string plain = PlainFileName(Trim(name));
  if (plain.empty()) return {};
  return SafePathInFolder(s.settings.SoundsFolder, plain).string();
}

// The arguments run effect then slot, but the table is indexed slot first. Out-of-range values
// give an empty name, not a bad read.
std::string SoundTableName(const Session& s, int effect, int slot) {
  if (effect < 0 || effect >= kSoundEvents || slot < 0 || slot >= kSoundSlots) return {};
  return Trim(Setup(s).SoundFiles[static_cast<std::size_t>(slot)][static_cast<std::size_t>(effect)]);
}

bool AnthemSoundAvailable(const Session& s, int code) {
  const int effect = code == kUsaAnthemSound ? kUsaAnthemEffect : code == kCanadaAnthemSound ? kCanadaAnthemEffect : kNoEffect;
  if (effect == kNoEffect) return false;
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    const std::string name = SoundTableName(s, effect, slot);
    if (name.empty()) continue;
    const std::string path = SoundFileInFolder(s, name + ".mp3");
    // With the error code, a failed file query counts as no file instead of throwing.
    std::error_code ec;
    if (!path.empty() && fs::is_regular_file(path, ec)) return true;
  }
  return false;
}

SoundRequest ActionSoundRequest(Session& s, int line, RandomSource& displayRandom, LineSoundState& state) {
  return ActionSoundRequestForCode(s, LineCode(s.game.Lines.LineSoundCodes, line), displayRandom, state);
}

SoundRequest ActionSoundRequestForCode(Session& s, int code, RandomSource& displayRandom, LineSoundState& state) {
  SoundRequest out;
  const Game& g = s.game;
  if (g.ManualEntryMode == 1) return out;
  // Drawn before the code is examined, so a silent code or a repeated whistle still uses up one
  // display draw; manual entry uses none.
  const int slot = displayRandom.RandomNumber(10) - 1;
  state.CurrentSoundFile.clear();

  const SettingsRecord& set = Setup(s);
  const double game = set.CourtSoundVolume;
  const double whistle = set.WhistleVolume;
  const double horn = set.HornVolume;
  // r: a fresh display draw, made only for the codes whose volume varies.
  auto r = [&displayRandom] { return static_cast<double>(displayRandom.Next()); };

  // An effect is a column of the sound table, not the sound code: code 9 plays effect 0.
  int effect = kNoEffect;
  double volume = 0;
  switch (code) {
    case kWhistleSound: {
      if (state.WhistleSounded) return out;
      state.WhistleSounded = true;
      effect = 11;
      const double u = r();
      volume = whistle * (0.4 + 0.4 * u);
      break;
    }
    case 3: { effect = 9; const double u = r(); volume = game * (0.3 + 0.2 * u); break; }
    case 4: effect = 8; volume = game * 0.5; break;
    case 5: { effect = 7; const double u = r(); volume = game * (0.5 + 0.2 * u); break; }
    case 6: { effect = 6; const double u = r(); volume = game * (0.3 + 0.2 * u); break; }
    case 7: {
      effect = 2;
      // A three rings loudest, a long two louder than one near the basket.
      if (g.PlayKind == "THREE") {
        // No volume draw here. At court volume 60 a three gets 60, while a draw of 0.5 gives an
        // outside shot 48 and other shots 36.
        volume = game;
      } else if (g.PlayKind == "OUTSIDE") {
        const double u = r();
        volume = game * (0.7 + 0.2 * u);
      } else {
        const double u = r();
        volume = game * (0.5 + 0.2 * u);
      }
      break;
    }
    case 8: effect = 4; volume = game * 0.8; break;
    case 9: effect = 0; volume = game * 0.8; break;
    case 22: effect = 12; volume = horn; break;
    case 23: effect = 12; volume = horn * 0.5; break;
    // The effect stays unset because this name bypasses the sound table.
    case kTimeoutMusicSound: volume = horn; break;
    case 31: { effect = 5; const double u = r(); volume = game * (0.7 + 0.3 * u); break; }
    case 41: { effect = 3; const double u = r(); volume = game * (0.7 + 0.3 * u); break; }
    case 43: { effect = 1; const double u = r(); volume = game * (0.7 + 0.3 * u); break; }
    case 51: { effect = 10; const double u = r(); volume = game * (0.3 + 0.2 * u); break; }
    case kUsaAnthemSound: effect = kUsaAnthemEffect; volume = 100; break;
    case kCanadaAnthemSound: effect = kCanadaAnthemEffect; volume = 100; break;
    default: return out;
  }

  if (code == kTimeoutMusicSound) {
    // The home team's own music carries its extension.
    const int home = s.SideTeams[2];
    // An invalid home team number falls back to plan 0, keeping the index in range.
    const GamePlanRecord& plan = s.league.GamePlans[static_cast<std::size_t>(IsTeamNumber(s, home) ? home : 0)];
    state.CurrentSoundFile = Trim(plan.TimeoutMusicFiles[static_cast<std::size_t>(slot)]);
  } else {
    state.CurrentSoundFile = SoundTableName(s, effect, slot) + ".mp3";
  }
  out.File = state.CurrentSoundFile;
  // A volume above 100 is refused, not clamped, and the negated test also rejects NaN. The request
  // then keeps its file name, but Play stays false.
  if (out.File.empty() || UCase(Trim(Right(out.File, 4))) != ".MP3" || !(volume > 0) || volume > 100) return out;
  out.Path = SoundFileInFolder(s, out.File);
  // Halves go to the even number: code 4 at court volume 85 gives 42.5, sent as 42.
  out.Volume = static_cast<int>(RoundHalfEven(volume));
  out.Play = !out.Path.empty();
  return out;
}

}  // namespace zo
