#pragma once

#include "platform/device/media.h"

#include <QObject>

#include <array>
#include <memory>

class QQmlEngine;

namespace desktop {

/// The two clips through Qt Multimedia, which is loaded in the background when the first of them is to be heard.
class SoundEffects final : public device::Audio {
public:
    SoundEffects();
    ~SoundEffects() override;

    void play(Clip clip) override;
    void stop(Clip clip) override;
    void setMuted(Clip clip, bool muted) override;

private:
    struct Voice {
        const char* name;
        bool loops = false;
        bool wanted = false;
        bool muted = false;
    };

    Voice& voice(Clip clip) { return _voices.at(std::size_t(clip)); }
    void load();
    void update(Voice& voice);

    std::array<Voice, 2> _voices{{{.name = "click"}, {.name = "music", .loops = true}}};
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QObject> _player;
};

} // namespace desktop
