#pragma once

#include "http/reply.h"

namespace sandbox {

using PdfLines = QList<std::pair<QString, QString>>;

/// An A4 document of labelled values, marked as a sandbox's.
Reply pdf(const QString& title, const PdfLines& lines);

} // namespace sandbox
