#pragma once

#include <QImage>

namespace desktop {

/// Decodes a JPEG, PNG, WebP or HEIC file, told apart by content, upright and with no side above `longestSide`.
/// Null for anything else, and for a file that is cut short or claims more pixels than a camera takes.
QImage readPicture(const QString& path, int longestSide);

} // namespace desktop
