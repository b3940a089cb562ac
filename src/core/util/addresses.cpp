/*
 * Classifies URLs by scheme and host, with the web check as the base of the others.
 */
#include "core/util/addresses.h"

#include <QHostAddress>

namespace core {

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty();
}

bool isSystemAddress(const QUrl& url)
{
    return isWebAddress(url) || (url.isValid() && QStringList{"mailto", "tel", "whatsapp"}.contains(url.scheme()));
}

bool isSecureAddress(const QUrl& url)
{
    // A host name that is no IP literal gives a null `QHostAddress`, which is not loopback, hence
    // the separate test for "localhost".
    return isWebAddress(url)
        && (url.scheme() == "https" || url.host() == "localhost" || QHostAddress(url.host()).isLoopback());
}

bool sameOrigin(const QUrl& one, const QUrl& other)
{
    // An https address without a port thus equals one that names 443.
    const int usualPort = one.scheme() == "https" ? 443 : 80;
    return isWebAddress(one) && one.scheme() == other.scheme() && one.host() == other.host()
        && one.port(usualPort) == other.port(usualPort);
}

} // namespace core
