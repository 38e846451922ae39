#pragma once
// A sound channel over a media player and an audio output. The player is made on the first file
// that exists, so a screen whose sounds folder is empty never opens the audio back end. A
// missing file, a file the back end cannot decode, or no audio device leave the channel silent.
#include <QObject>
#include <QPointer>

#include "game/sounds/GameSounds.h"

class QAudioOutput;
class QMediaPlayer;

namespace zo::ui {

class MediaChannel : public SoundChannel {
 public:
  // The player and its output become children of `owner`.
  explicit MediaChannel(QObject* owner);
  ~MediaChannel() override;

  void Play(const std::string& path) override;
  void Stop() override;
  bool Busy() const override;
  int SecondsLeft() const override;
  void SetVolume(int volume) override;
  int Volume() const { return volume_; }
  // The file last started, or empty when stopped.
  const std::string& Source() const { return source_; }
  // Whether the audio back end was opened (a file that exists was handed to it).
  bool Opened() const;

 private:
  QObject* owner_;
  QPointer<QMediaPlayer> player_;
  QPointer<QAudioOutput> output_;
  int volume_ = 100;
  std::string source_;
  bool failed_ = false;  // the back end reported an error for the current file
};

}  // namespace zo::ui
