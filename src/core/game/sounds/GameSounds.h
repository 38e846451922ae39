#pragma once
// The game screen's sounds without the window: seven sound channels (the screen's media
// players), the crowd ambience that follows the score and the clock, the fight-song cut-off and
// the silencing of every channel. The two timers (ambience every 5000 ms, fight song every
// 1000 ms) belong to the window; it calls the ticks here and keeps each timer running while
// `AmbienceTimerOn()` / `FightSongTimerOn()` say so. Random draws come from the screen's display
// stream, never the game's.
#include <array>
#include <cstdint>
#include <string>

#include "game/sounds/ActionSounds.h"

namespace zo {

struct Session;
class RandomSource;

// One media player. A missing or unplayable file, or no audio device, leaves it silent: Play
// never fails and Busy() stays false. No call waits.
class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void Play(const std::string& path) = 0;
  virtual void Stop() = 0;
  virtual bool Busy() const = 0;
  // Duration minus position, rounded to whole seconds, while playing; 0 otherwise.
  virtual int SecondsLeft() const = 0;
  // 0 (silent) to 100 (full).
  virtual void SetVolume(int volume) = 0;
};

// The seven players, in the order `TurnOffAllSounds` silences them.
enum class SoundChannelId { Action, Crowd, FightSong, Ambient0, Ambient1, Ambient2, StadiumCrowd };
inline constexpr int kSoundChannelCount = 7;
using SoundChannels = std::array<SoundChannel*, kSoundChannelCount>;

inline constexpr int kAmbienceIntervalMs = 5000;
inline constexpr int kFightSongIntervalMs = 1000;
inline constexpr const char* kStadiumCrowdSound = "ZPC Large Stadium Crowd";

// The crowd's loudness for the score and the clock: `Level` the factor (at least 0.03),
// `Volume` the quarter of the crowd-volume setting times the level, 0 to 100. Sets the game's
// `ScoreMargin` and `BlowoutFlag` on the way, as the blowout test always does.
struct AmbienceLevel {
  int Volume = 0;
  double Level = 1;
};
AmbienceLevel ComputeAmbienceLevel(Session& s);

// A sound of the sounds folder by its name without ".mp3"; empty when the name reduces to
// nothing safe.
std::string SoundFilePath(const Session& s, const std::string& name);

class GameSounds {
 public:
  // Every channel must be non-null and outlive this object.
  GameSounds(const SoundChannels& channels, RandomSource& displayRandom);

  SoundChannel& Channel(SoundChannelId id) const { return *channels_[static_cast<std::size_t>(id)]; }

  // Stops all seven players, then sets the volume of all seven to 0.
  void TurnOffAllSounds();
  // Stops the play-sound and crowd-reaction players (an anthem or the line-ups are heard alone).
  void StopGameAndCrowdSounds();
  // Recomputes the ambience volume and level; touches no player.
  void SetAmbienceLevel(Session& s);
  // A quiet-crowd loop on the first ambient player, the stadium crowd, and the ambience timer on
  // (off again for an instant game).
  void StartCrowdAmbience(Session& s);
  // The three ambient loops and the stadium crowd stopped, the ambience timer off; the play,
  // crowd-reaction and fight-song players go on.
  void StopCrowdAmbience();
  // The window was activated: starts the crowd when sound is on, the crowd volume is above 0
  // and the ambience timer is off, unless a timer tick caused the activation.
  void Activated(Session& s);
  // A fight song or a team's music on the fight-song player at full volume; the fight-song timer
  // counts from 0 and cuts it after the allowed seconds.
  void StartFightSong(const std::string& path);
  // The fight-song player emptied and at volume 0, its timer off.
  void StopFightSong();

  // A play starts showing: its first whistle will sound.
  void BeginPlay() { lineSounds_.WhistleSounded = false; }
  // The court sound of narration line `line` on the action player (volume first, then the
  // file); the game screen's anthems come this way too.
  void PlayActionSound(Session& s, int line);
  // A sound code the play animation chose, on the action player.
  void PlayActionSoundCode(Session& s, int code);
  // The referee's whistle of a fouled shot in flight, on the action player; heard for the play.
  void PlayWhistle(const std::string& path, int volume);
  // The crowd's reaction of line `line` on the crowd player; after a chant or the organ the
  // session's pacer waits 1.5 seconds.
  void PlayCrowdSound(Session& s, int line);
  const LineSoundState& LineSounds() const { return lineSounds_; }
  RandomSource& DisplayRandom() const { return random_; }

  // The timers' handlers.
  void AmbienceTick(Session& s, bool windowVisible);
  void FightSongTick(Session& s, bool windowVisible);

  bool AmbienceTimerOn() const { return ambienceTimerOn_; }
  bool FightSongTimerOn() const { return fightSongTimerOn_; }
  void SetFightSongTimerOn(bool on) { fightSongTimerOn_ = on; }
  int AmbienceVolume() const { return ambienceVolume_; }
  double AmbienceLevelFactor() const { return ambienceLevel_; }
  int CurrentAmbientPlayer() const { return currentAmbientPlayer_; }
  int FightSongSecondsElapsed() const { return fightSongSecondsElapsed_; }

 private:
  SoundChannels channels_;
  RandomSource& random_;
  LineSoundState lineSounds_;
  int ambienceVolume_ = 0;
  double ambienceLevel_ = 0;
  std::int16_t currentAmbientPlayer_ = 0;
  std::int16_t nextAmbientPlayer_ = 1;
  int fightSongSecondsElapsed_ = 0;
  bool soundTimerFlag_ = false;
  bool ambienceTimerOn_ = false;
  bool fightSongTimerOn_ = false;
};

}  // namespace zo
