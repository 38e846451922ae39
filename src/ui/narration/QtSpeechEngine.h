#pragma once
// The narrator's voice on the desktop: the system's text-to-speech through Qt. The voice is
// created the first time it is needed. Queued texts are kept in our own queue and spoken one
// after another; "speak and wait" runs the event loop until the voice is done, at most for a
// time that grows with the text, so a voice that never reports back cannot hang the game.
#include <QObject>
#include <QString>
#include <QStringList>

#include "session/Speech.h"

class QTextToSpeech;

namespace zo::ui {

class QtSpeechEngine final : public QObject, public SpeechEngine {
  Q_OBJECT

 public:
  explicit QtSpeechEngine(QObject* parent = nullptr);
  ~QtSpeechEngine() override;

  std::vector<std::string> Voices() override;
  bool SetVoice(int index) override;
  // -10..10 on the voice's -1..1 (higher is faster); volume 0..100 on 0..1.
  void SetRate(int rate) override;
  void SetVolume(int volume) override;
  void Speak(std::string_view text, int flags) override;

  // The longest a "speak and wait" waits for a text of `characters` characters.
  static int WaitLimitMs(int characters);
  // Whether a voice is speaking or texts are waiting.
  bool Busy() const;

  // The speech engine the narrator uses: the local synthesiser "flite" when it is installed
  // (it starts at once and offers a short list of voices), else the system's default engine
  // (empty name). The voice list of the preferences and the narrator use the same one, so a
  // voice number means the same voice in both.
  static QString EngineName();
  // A speech object of that engine.
  static QTextToSpeech* NewVoice(QObject* parent);
  // What the voice chooser says when no engine or no voice is found.
  static const char* NoVoiceNote();

 private:
  QTextToSpeech* Voice();
  void SpeakNext();
  void WaitUntilDone(int limitMs);

  QTextToSpeech* voice_ = nullptr;
  QStringList queue_;
};

}  // namespace zo::ui
