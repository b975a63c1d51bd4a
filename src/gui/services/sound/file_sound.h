// One sound file playing on the default audio output, through Qt Multimedia, so every format its
// back end decodes plays (WAV, Ogg, FLAC, MP3 where installed). It starts at once, plays on its
// own, and goes away by itself when it has played (or fails to play); a looping sound plays until
// the application ends, which takes it along as its child.
#pragma once
#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

class FileSound : public QObject {
    Q_OBJECT
public:
    FileSound(const QString& path, bool loop, QObject* owner);

    // Whether a sound can be heard at all. Without an audio output Qt Multimedia never reports a
    // sound's end, so no sound is started then.
    static bool can_play();

private:
    QAudioOutput* output_;
    QMediaPlayer* player_;
};
