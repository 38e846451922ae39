/*
 * Drives the seven players of a game screen from three directions: narration lines, window events
 * and two timer ticks. Line sounds are requested from the action and crowd routines, which share
 * `lineSounds_`, and the result is applied to a channel. The ambience is worked out from score and
 * clock by `ComputeAmbienceLevel`, kept in members and put on the players by `StartCrowdAmbience`
 * and `AmbienceTick`. The timer flags only record whether the window should keep ticking.
 */
#include "game/sounds/GameSounds.h"

#include <algorithm>
#include <cstdlib>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "session/GameAccess.h"
#include "engine/GameTools.h"
#include "session/GameView.h"
#include "game/sounds/CrowdSounds.h"

namespace zo {

namespace {

int Rounded(double v) { return static_cast<int>(RoundHalfEven(v)); }

}  // namespace

// With a setting of 80 the base is 20. A home lead of 10 in the second period gives level 1 + 0.5,
// so volume 30; a visitors' lead of 10 gives 0.5, so volume 10, when neither a late-game nor a
// blowout rule applies.
AmbienceLevel ComputeAmbienceLevel(Session& s) {
  const Game& g = s.game;
  AmbienceLevel a;
  a.Volume = Rounded(Setup(s).CrowdBackgroundVolume * 0.25);
  a.Level = 1;
  const int visitor = g.Side(1).GameScores;
  const int home = g.Side(2).GameScores;
  const int d = std::abs(visitor - home);
  // The score has no effect until six minutes are left in the first period.
  if (g.Period >= 2 || g.GameClock < 3600) {
    if (home > visitor) a.Level += d * 0.05;
    if (visitor > home) a.Level -= d * 0.05;
  }
  if (g.Period >= Rules(s).PeriodsPerGame) {
    // Independent tests: a tie in the last 30 seconds multiplies by 1.5 x 1.5 x 2 x 3.
    if (g.GameClock < 3600 && d <= 7) a.Level *= 1.5;
    if (g.GameClock < 1800 && d <= 7) a.Level *= 1.5;
    if (g.GameClock < 300 && d <= 5) a.Level *= 2;
    if (g.GameClock < 300 && d <= 3) a.Level *= 3;
  }
  // Has to run before the test below, which reads the flag it sets through the same game object.
  SetBlowoutFlag(s);
  if (g.BlowoutFlag == 1) {
    if (home > visitor) a.Level -= d * 0.01;
    if (visitor > home) a.Level -= d * 0.03;
  }
  // A visitors' lead of 25 would bring the level to 1 - 1.25, below zero; the floor keeps a murmur
  // instead.
  a.Level = std::max(a.Level, 0.03);
  a.Volume = std::clamp(Rounded(a.Volume * a.Level), 0, 100);
  return a;
}

std::string SoundFilePath(const Session& s, const std::string& name) {
  const std::string plain = PlainFileName(Trim(name));
  // Tested before the extension is added, otherwise an empty name would become a file called
  // ".mp3".
  if (plain.empty()) return {};
  return SafePathInFolder(s.settings.SoundsFolder, plain + ".mp3").string();
}

GameSounds::GameSounds(const SoundChannels& channels, RandomSource& displayRandom)
    : channels_(channels), random_(displayRandom) {}

void GameSounds::TurnOffAllSounds() {
  for (SoundChannel* c : channels_) c->Stop();
  for (SoundChannel* c : channels_) c->SetVolume(0);
}

void GameSounds::StopGameAndCrowdSounds() {
  Channel(SoundChannelId::Action).Stop();
  Channel(SoundChannelId::Crowd).Stop();
}

void GameSounds::SetAmbienceLevel(Session& s) {
  const AmbienceLevel a = ComputeAmbienceLevel(s);
  ambienceVolume_ = a.Volume;
  ambienceLevel_ = a.Level;
}

void GameSounds::StartCrowdAmbience(Session& s) {
  if (ambienceLevel_ == 0) ambienceLevel_ = 1;
  SoundChannel& first = Channel(SoundChannelId::Ambient0);
  const int k = random_.RandomNumber(4) - 1;
  first.Play(SoundFilePath(s, s.settings.CrowdAmbienceSounds[static_cast<std::size_t>(k)]));
  first.SetVolume(std::clamp<int>(Setup(s).CrowdBackgroundVolume, 0, 100));
  // The first loop is on player 0: the cross-fade starts from it.
  currentAmbientPlayer_ = 0;
  // Must come before the stadium crowd is given its volume, which is `ambienceVolume_`. The first
  // loop above starts at the whole setting and drops to the computed level on a later tick.
  SetAmbienceLevel(s);
  SoundChannel& stadium = Channel(SoundChannelId::StadiumCrowd);
  stadium.Play(SoundFilePath(s, kStadiumCrowdSound));
  stadium.SetVolume(ambienceVolume_);
  ambienceTimerOn_ = s.game.QuickPlayMode != 1;
}

void GameSounds::StopCrowdAmbience() {
  for (SoundChannelId id : {SoundChannelId::Ambient0, SoundChannelId::Ambient1, SoundChannelId::Ambient2,
                            SoundChannelId::StadiumCrowd})
    Channel(id).Stop();
  ambienceTimerOn_ = false;
}

void GameSounds::Activated(Session& s) {
  // The flag is used up by one activation: after an ambience tick the next call only clears it,
  // and the one after that can start the crowd.
  if (soundTimerFlag_) {
    soundTimerFlag_ = false;
    return;
  }
  const SettingsRecord& set = Setup(s);
  // The timer test keeps a running crowd from being restarted each time the user returns to the
  // window.
  if (set.SoundEffects == 1 && set.CrowdBackgroundVolume > 0 && !ambienceTimerOn_) StartCrowdAmbience(s);
}

void GameSounds::StartFightSong(const std::string& path) {
  fightSongSecondsElapsed_ = 0;
  SoundChannel& song = Channel(SoundChannelId::FightSong);
  song.Play(path);
  song.SetVolume(100);
  fightSongTimerOn_ = true;
}

void GameSounds::StopFightSong() {
  SoundChannel& song = Channel(SoundChannelId::FightSong);
  song.Stop();
  song.SetVolume(0);
  fightSongTimerOn_ = false;
}

void GameSounds::PlayActionSound(Session& s, int line) {
  const SoundRequest r = ActionSoundRequest(s, line, random_, lineSounds_);
  if (!r.Play) return;
  SoundChannel& action = Channel(SoundChannelId::Action);
  // Volume goes first so that the new file does not begin at the loudness of the previous one.
  action.SetVolume(r.Volume);
  action.Play(r.Path);
}

void GameSounds::PlayActionSoundCode(Session& s, int code) {
  const SoundRequest r = ActionSoundRequestForCode(s, code, random_, lineSounds_);
  if (!r.Play) return;
  SoundChannel& action = Channel(SoundChannelId::Action);
  action.SetVolume(r.Volume);
  action.Play(r.Path);
}

void GameSounds::PlayWhistle(const std::string& path, int volume) {
  // Set before the early return, so the whistle counts as heard even when there is nothing to
  // play; `BeginPlay` clears it.
  lineSounds_.WhistleSounded = true;
  if (path.empty() || volume <= 0) return;
  SoundChannel& action = Channel(SoundChannelId::Action);
  action.SetVolume(std::clamp(volume, 0, 100));
  action.Play(path);
}

void GameSounds::PlayCrowdSound(Session& s, int line) {
  const CrowdSoundRequest r = CrowdSoundRequestFor(s, line, random_, lineSounds_);
  // Independent of `Play`: a line without a crowd sound can still end the action player's sound.
  if (r.StopActionFirst) Channel(SoundChannelId::Action).Stop();
  if (r.Play) {
    SoundChannel& crowd = Channel(SoundChannelId::Crowd);
    crowd.SetVolume(r.Volume);
    crowd.Play(r.Path);
  }
  // Channel calls return at once, so this wait is what holds back the next line while the chant is
  // heard.
  if (r.PauseAfterMs > 0) s.gamePacer().Wait(r.PauseAfterMs);
}

void GameSounds::AmbienceTick(Session& s, bool windowVisible) {
  const Game& g = s.game;
  const SettingsRecord& set = Setup(s);
  soundTimerFlag_ = true;
  // Checked before window visibility, so a finished game falls silent even when its window is
  // hidden.
  if (g.GameOver || g.GameResultsProcessed) {
    TurnOffAllSounds();
    ambienceTimerOn_ = false;
    return;
  }
  // Nothing changes while a play's lines are being shown.
  if (g.PlayLinesShowing == 1 || !windowVisible || !g.GameStarted || g.QuickPlayMode == 1) return;
  // The timer stays on, so a later tick can start the loops again once sound is switched back on.
  if (set.SoundEffects == 0) {
    TurnOffAllSounds();
    return;
  }
  if (set.CrowdBackgroundVolume == 0 || !g.GameSessionOpen) return;
  SetAmbienceLevel(s);

  // The quiet crowd: the playing loop fades out over its last seconds while the other starts.
  if (currentAmbientPlayer_ != 0) {
    currentAmbientPlayer_ = 1;
    nextAmbientPlayer_ = 0;
  } else {
    nextAmbientPlayer_ = 1;
  }
  auto ambient = [this](int which) -> SoundChannel& {
    return Channel(which == 0 ? SoundChannelId::Ambient0 : SoundChannelId::Ambient1);
  };
  SoundChannel& p = ambient(currentAmbientPlayer_);
  SoundChannel& q = ambient(nextAmbientPlayer_);
  const int r = p.SecondsLeft();
  const double w = ambienceVolume_ * 0.7;
  if (r >= 5) {
    p.SetVolume(Rounded(w));
    q.Stop();
  } else {
    // The fade is set once, when the next loop starts. With an ambience volume of 30, `w` is 21;
    // at 2 seconds left the old loop goes to 21 x 2 / 5, rounded to 8, and the new one to 21 x 4 /
    // 6 = 14. While the new loop plays, later ticks leave both volumes alone until the roles
    // change.
    if (!q.Busy()) {
      const int k = random_.RandomNumber(2) - 1;
      q.Play(SoundFilePath(s, s.settings.CrowdAmbienceSounds[static_cast<std::size_t>(k)]));
      p.SetVolume(Rounded(w * r / 5));
      q.SetVolume(Rounded(w * (6 - r) / 6));
    }
    // The roles swap only once the old loop has ended; the next tick then treats the new loop as
    // current and raises it to `w`.
    if (r == 0) currentAmbientPlayer_ = nextAmbientPlayer_;
  }

  // The stadium crowd: a stopped one always starts again, a playing one a few seconds early.
  ambienceVolume_ = std::clamp(ambienceVolume_, 0, 100);
  SoundChannel& stadium = Channel(SoundChannelId::StadiumCrowd);
  const int left = stadium.SecondsLeft();
  // The volume is set only on a restart, so a change in score reaches the stadium crowd when its
  // file next begins.
  if (left < random_.RandomNumber(7)) {
    stadium.Play(SoundFilePath(s, kStadiumCrowdSound));
    stadium.SetVolume(ambienceVolume_);
  }
}

void GameSounds::FightSongTick(Session& s, bool windowVisible) {
  // Time with the window hidden does not count toward the song's limit.
  if (!windowVisible) return;
  ++fightSongSecondsElapsed_;
  // Raised only around the stop, so an `Activated` call arriving meanwhile returns without
  // starting the crowd.
  soundTimerFlag_ = true;
  if (fightSongSecondsElapsed_ >= Setup(s).FightSongSeconds) {
    fightSongSecondsElapsed_ = 0;
    Channel(SoundChannelId::FightSong).Stop();
  }
  soundTimerFlag_ = false;
}

}  // namespace zo
