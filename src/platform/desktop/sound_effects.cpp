#include "platform/desktop/sound_effects.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>

namespace desktop {
namespace {

/// Qt plays through PulseAudio, or PipeWire in its place, and complains when neither is there.
bool hasSoundServer()
{
    return qEnvironmentVariableIsSet("PULSE_SERVER")
        || QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native")
        || QFile::exists("/run/pulse/native");
}

} // namespace

SoundEffects::SoundEffects() = default;
SoundEffects::~SoundEffects() = default;

void SoundEffects::play(Clip clip)
{
    voice(clip).wanted = true;
    update(voice(clip));
}

void SoundEffects::stop(Clip clip)
{
    voice(clip).wanted = false;
    update(voice(clip));
}

void SoundEffects::setMuted(Clip clip, bool muted)
{
    Voice& changed = voice(clip);
    if (std::exchange(changed.muted, muted) != muted)
        update(changed);
}

// Muted music is stopped rather than played at no volume, so that a silent app does no work.
void SoundEffects::update(Voice& voice)
{
    const bool heard = voice.wanted && !voice.muted;
    if (heard && !_engine && hasSoundServer())
        load();
    if (_player)
        QMetaObject::invokeMethod(_player->property(voice.name).value<QObject*>(), heard ? "start" : "stop");

    const bool waitsForPlayer = heard && _engine && !_player;
    if (!voice.loops && !waitsForPlayer)
        voice.wanted = false;
}

void SoundEffects::load()
{
    _engine = std::make_unique<QQmlEngine>();
    auto* component = new QQmlComponent(_engine.get(), _engine.get());
    QObject::connect(component, &QQmlComponent::statusChanged, component, [this, component] {
        if (component->isError())
            qWarning("The app stays silent: %s", qUtf8Printable(component->errorString()));
        if (!component->isReady())
            return;
        _player.reset(component->create());
        for (Voice& each : _voices)
            update(each);
    });
    component->loadUrl(QUrl("qrc:/desktop/Sounds.qml"), QQmlComponent::Asynchronous);
}

} // namespace desktop
