#pragma once

#include "platform/device/service.h"
#include "platform/hold.h"

#include <QImage>
#include <QString>

namespace device {

/// The user's own pictures.
class Gallery : public Service {
public:
    virtual bool busy() const = 0;
    /// Delivers the path of the picked file, or empty text when the user cancelled.
    virtual Hold pick(std::function<void(const QString& path)> done) = 0;

    /// Decodes a JPEG, PNG, WebP or HEIC file off the main thread, upright and with no side above `longestSide`.
    /// A file that is damaged, no picture, or absurdly large delivers a null image.
    virtual Hold load(const QString& path, int longestSide, std::function<void(const QImage&)> done) = 0;
};

/// The app's two sounds.
class Audio : public Service {
public:
    enum class Clip { Click, HomeMusic };

    /// The music loops, and goes on undisturbed when it is already playing.
    virtual void play(Clip clip) = 0;
    virtual void stop(Clip clip) = 0;
    virtual void setMuted(Clip clip, bool muted) = 0;
};

} // namespace device
