/*
 * Plays one file with a player and an output that are its children, so deleting the object frees
 * both.
 */
#include "gui/services/sound/file_sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

FileSound::FileSound(const QString& path, bool loop, QObject* owner)
    : QObject(owner), output_(new QAudioOutput(this)), player_(new QMediaPlayer(this)) {
    player_->setAudioOutput(output_);
    // Both signals are connected before the source is set, so that a failure while loading is
    // caught; deleteLater waits until the player has finished sending.
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) deleteLater();
    });
    connect(player_, &QMediaPlayer::errorOccurred, this, &QObject::deleteLater);
    player_->setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

bool FileSound::can_play() { return !QMediaDevices::audioOutputs().isEmpty(); }
