#pragma once

#include <QUrl>

namespace core {

/// https or http.
bool isWebAddress(const QUrl& url);
/// A web, mail, phone or messenger address.
bool isSystemAddress(const QUrl& url);
/// https, or http to this machine.
bool isSecureAddress(const QUrl& url);
bool sameOrigin(const QUrl& one, const QUrl& other);

} // namespace core
