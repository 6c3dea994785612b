/*
 * Plays a WAV file in the background through QSoundEffect when Qt Multimedia is built in;
 * otherwise PlayWave does nothing.
 */
#include "gui/view/sound_player.h"

#ifdef NVK_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#endif

namespace nvk::gui {

#ifdef NVK_HAVE_MULTIMEDIA

void PlayWave(const std::string& linuxPath) {
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  // QPointer turns null once the previous effect deletes itself, so the delete below only stops an
  // effect that is still alive.
  static QPointer<QSoundEffect> playing;
  delete playing;
  // The effect is parented to the application so it outlives this call, and it deletes itself on
  // error or when playback stops.
  auto* effect = new QSoundEffect(QCoreApplication::instance());
  playing = effect;
  QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
    if (effect->status() == QSoundEffect::Error) effect->deleteLater();
  });
  QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
    if (!effect->isPlaying()) effect->deleteLater();
  });
  effect->setSource(QUrl::fromLocalFile(QString::fromStdString(linuxPath)));
  effect->play();
}

#else

void PlayWave(const std::string&) {}

#endif

}  // namespace nvk::gui
