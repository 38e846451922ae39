#include "ui/game/MediaChannel.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace zo::ui {

MediaChannel::MediaChannel(QObject* owner) : owner_(owner) {}

MediaChannel::~MediaChannel() {
  if (!player_) return;
  QObject::disconnect(player_, nullptr, owner_, nullptr);
  player_->stop();
}

void MediaChannel::Play(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (file.isEmpty() || !QFileInfo(file).isFile()) {
    Stop();
    return;
  }
  if (!player_) {
    // Without an audio device the media back end can fail inside its own set-up (seen as a
    // crash on a machine with no sound server): the channel stays silent instead.
    if (QMediaDevices::audioOutputs().isEmpty()) {
      Stop();
      return;
    }
    player_ = new QMediaPlayer(owner_);
    output_ = new QAudioOutput(owner_);
    output_->setVolume(static_cast<float>(volume_) / 100.0f);
    player_->setAudioOutput(output_);
    // An undecodable file or a missing device: the channel goes quiet and says nothing.
    QObject::connect(player_, &QMediaPlayer::errorOccurred, owner_, [this](QMediaPlayer::Error, const QString&) {
      failed_ = true;
      if (player_) player_->stop();
    });
  }
  failed_ = false;
  source_ = path;
  player_->setSource(QUrl::fromLocalFile(file));
  player_->play();
}

void MediaChannel::Stop() {
  source_.clear();
  if (!player_) return;
  player_->stop();
  player_->setSource(QUrl());
}

bool MediaChannel::Busy() const {
  return player_ && !failed_ && !source_.empty() && player_->playbackState() == QMediaPlayer::PlayingState;
}

int MediaChannel::SecondsLeft() const {
  if (!Busy()) return 0;
  const qint64 leftMs = player_->duration() - player_->position();
  return std::max(0, static_cast<int>(std::lround(static_cast<double>(leftMs) / 1000.0)));
}

bool MediaChannel::Opened() const { return !player_.isNull(); }

void MediaChannel::SetVolume(int volume) {
  volume_ = std::clamp(volume, 0, 100);
  if (output_) output_->setVolume(static_cast<float>(volume_) / 100.0f);
}

}  // namespace zo::ui
