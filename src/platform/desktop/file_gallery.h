#pragma once

#include "platform/device/media.h"

#include <QThreadPool>

namespace desktop {

/// The user's pictures, picked with a file dialog.
class FileGallery final : public device::Gallery {
public:
    bool busy() const override { return _picking; }
    Hold pick(std::function<void(const QString& path)> done) override;
    Hold load(const QString& path, int longestSide, std::function<void(const QImage&)> done) override;

private:
    bool _picking = false;
    QThreadPool _decoders;
    QObject _calls;
};

} // namespace desktop
