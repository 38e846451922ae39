#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "session/Session.h"
#include "narration/NarratorVoice.h"
#include "ui/narration/QtSpeechEngine.h"

using namespace zo;

namespace {

// Renders what the narrator says into a WAV file with the espeak-ng command (the text goes
// through standard input, never the command line).
class WaveFileVoice : public SpeechEngine {
 public:
  WaveFileVoice(QString program, QString wavePath) : program_(std::move(program)), wave_(std::move(wavePath)) {}
  std::vector<std::string> Voices() override { return {"default"}; }
  bool SetVoice(int index) override { return index == 0; }
  // A rate of 0 gives 175 words a minute, and 10 gives 175 + 15 * 10 = 325.
  void SetRate(int rate) override { wordsPerMinute_ = 175 + 15 * rate; }
  void SetVolume(int volume) override { amplitude_ = volume; }
  // The flags are ignored: each call blocks until the process ends or 20 seconds pass.
  void Speak(std::string_view text, int) override {
    QProcess process;
    process.start(program_, {"-w", wave_, "-a", QString::number(amplitude_), "-s", QString::number(wordsPerMinute_), "--stdin"});
    if (!process.waitForStarted(5000)) return;
    process.write(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    // Closing the channel signals end of input; without it the program would go on waiting for
    // more text.
    process.closeWriteChannel();
    process.waitForFinished(20000);
    // Reached only if the program started, so a failed start leaves the earlier text here.
    spoken = std::string(text);
  }
  std::string spoken;

 private:
  QString program_, wave_;
  int wordsPerMinute_ = 175;
  int amplitude_ = 100;
};

}  // namespace

TEST(NarratorSpeech, OneLineIsSpokenIntoAWaveFile) {
  const QString program = QStandardPaths::findExecutable("espeak-ng");
  if (program.isEmpty()) GTEST_SKIP() << "espeak-ng is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString wave = dir.filePath("line.wav");
  WaveFileVoice voice(program, wave);
  Session s;
  s.speech = &voice;
  s.settings.SettingsRecord.NarratorSpeed = 10;
  s.settings.SettingsRecord.NarratorVolume = 80;
  std::string line = "Dunmore scores his 8th basket!";
  SpeakText(s, line, kSpeakAndWait);
  // The text arrives changed: a leading space, "8th" as a word, no exclamation mark.
  EXPECT_EQ(voice.spoken, " Dunmore scores his eighth basket");

  QFile file(wave);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("RIFF"));
  EXPECT_EQ(bytes.mid(8, 4), QByteArray("WAVE"));
  // Well beyond a bare WAV header, so the file must hold samples too.
  EXPECT_GT(bytes.size(), 4000);
}

TEST(NarratorSpeech, TheDesktopVoiceNeverHangsWithoutASpeechEngine) {
  ui::QtSpeechEngine voice;
  voice.Voices();
  voice.SetVoice(99);
  voice.SetRate(10);
  voice.SetVolume(50);
  QElapsedTimer timer;
  timer.start();
  voice.Speak("a queued line", kSpeakQueued);
  voice.Speak("a line spoken and waited for", kSpeakPurgeFirst);
  // The bound covers both calls together, with two seconds of slack.
  EXPECT_LE(timer.elapsed(), ui::QtSpeechEngine::WaitLimitMs(40) + 2000);
  EXPECT_EQ(ui::QtSpeechEngine::WaitLimitMs(100000), 60000);
}
