#include "ui/narration/QtSpeechEngine.h"

#include <QEventLoop>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>
#include <algorithm>

namespace zo::ui {

QtSpeechEngine::QtSpeechEngine(QObject* parent) : QObject(parent) {}

QtSpeechEngine::~QtSpeechEngine() = default;

QString QtSpeechEngine::EngineName() {
  const QStringList engines = QTextToSpeech::availableEngines();
  return engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite") : QString();
}

QTextToSpeech* QtSpeechEngine::NewVoice(QObject* parent) {
  const QString engine = EngineName();
  return engine.isEmpty() ? new QTextToSpeech(parent) : new QTextToSpeech(engine, parent);
}

const char* QtSpeechEngine::NoVoiceNote() {
  return "No text-to-speech voice was found on this computer, so the narrator is silent. Install a "
         "speech engine for Qt 6 (on Debian the package qt6-speech-flite-plugin) and start the "
         "program again.";
}

QTextToSpeech* QtSpeechEngine::Voice() {
  if (!voice_) {
    voice_ = NewVoice(this);
    connect(voice_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
      if (state == QTextToSpeech::Ready) SpeakNext();
      if (state == QTextToSpeech::Error) queue_.clear();
    });
  }
  return voice_;
}

std::vector<std::string> QtSpeechEngine::Voices() {
  std::vector<std::string> names;
  for (const QVoice& v : Voice()->availableVoices()) names.push_back(v.name().toStdString());
  return names;
}

bool QtSpeechEngine::SetVoice(int index) {
  const QList<QVoice> voices = Voice()->availableVoices();
  if (index < 0 || index >= voices.size()) return false;
  Voice()->setVoice(voices[index]);
  return true;
}

void QtSpeechEngine::SetRate(int rate) { Voice()->setRate(std::clamp(rate, -10, 10) / 10.0); }

void QtSpeechEngine::SetVolume(int volume) { Voice()->setVolume(std::clamp(volume, 0, 100) / 100.0); }

bool QtSpeechEngine::Busy() const {
  return !queue_.isEmpty() || (voice_ && voice_->state() == QTextToSpeech::Speaking);
}

int QtSpeechEngine::WaitLimitMs(int characters) { return std::min(60000, 3000 + 200 * std::max(characters, 0)); }

void QtSpeechEngine::SpeakNext() {
  if (queue_.isEmpty() || !voice_ || voice_->state() != QTextToSpeech::Ready) return;
  voice_->say(queue_.takeFirst());
}

void QtSpeechEngine::WaitUntilDone(int limitMs) {
  if (!Busy()) return;
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  QTimer poll;
  connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
    if (!Busy()) loop.quit();
  });
  limit.start(limitMs);
  poll.start(25);
  loop.exec();
}

void QtSpeechEngine::Speak(std::string_view text, int flags) {
  QTextToSpeech* voice = Voice();
  if (voice->state() == QTextToSpeech::Error) return;
  const QString words = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (flags == kSpeakPurgeFirst) {
    queue_.clear();
    voice->stop();
  }
  queue_.append(words);
  SpeakNext();
  if (flags == kSpeakQueued) return;
  WaitUntilDone(WaitLimitMs(static_cast<int>(words.size())));
}

}  // namespace zo::ui
