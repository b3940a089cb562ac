#pragma once

#include "core/context.h"
#include "platform/desktop/desktop.h"

#include <stdexcept>

namespace app {

struct LaunchOptions {
    core::Settings settings;
    desktop::Options desktop;
};

/// One clear line on what is wrong with the command line or the settings.
struct BadOption : std::runtime_error {
    explicit BadOption(const QString& line)
        : std::runtime_error(line.toStdString())
    {
    }
};

/// Reads the command line over the settings file, and makes the data folder. Throws `BadOption`.
LaunchOptions readLaunchOptions(const QStringList& arguments);

} // namespace app
