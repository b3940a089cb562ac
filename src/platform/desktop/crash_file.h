#pragma once

#include "platform/device/cloud.h"

#include <atomic>
#include <mutex>

namespace desktop {

/// Crash reports in a file that forgets its oldest lines to stay small.
class CrashFile final : public device::CrashReports {
public:
    static constexpr qint64 largestSize = 256 << 10;

    explicit CrashFile(QString path);

    void enable() override { _enabled = true; }
    void log(const QString& line) override { append("log", line); }
    void report(const QString& exception) override { append("exception", exception); }

private:
    void append(const char* kind, const QString& text);

    const QString _path;
    std::atomic<bool> _enabled = false;
    std::recursive_mutex _mutex;
    bool _appending = false;
};

} // namespace desktop
