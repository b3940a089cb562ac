#pragma once

#include "platform/device/cloud.h"

namespace core {

/// While held, error-level log lines of any thread and unhandled exceptions go to crash reporting.
Hold forwardErrorsTo(device::CrashReports& reports);

} // namespace core
