#pragma once

#include "core/screen.h"

namespace core {

/// The file in the Download folder for a report saved now: `prefix`, a time stamp and ".pdf".
QString reportPath(const Screen& owner, const QString& prefix);

/// Fetches a report into `path` as a task of `owner`, and confirms with the popup. A failure is only logged.
scene::Task DownloadPDF(Screen& owner, const QString& url, const QString& path);

} // namespace core
