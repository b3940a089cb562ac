#pragma once

#include "platform/device/service.h"
#include "platform/hold.h"

#include <QString>

namespace device {

/// Texts and numbers by case-sensitive key. An absent key reads as empty text or 0.
class Preferences : public Service {
public:
    virtual bool has(const QString& key) const = 0;
    virtual QString text(const QString& key) const = 0;
    virtual void setText(const QString& key, const QString& value) = 0;
    virtual void clear() = 0;

    int number(const QString& key) const { return text(key).toInt(); }
    void setNumber(const QString& key, int value) { setText(key, QString::number(value)); }
};

/// The protected home of the bearer token.
class CredentialStore : public Service {
public:
    /// A key store may have to be unlocked first; `token()` is empty until then.
    virtual Hold whenReady(std::function<void()> ready) = 0;
    virtual QString token() const = 0;
    /// An empty token deletes the entry.
    virtual void setToken(const QString& token) = 0;
    /// False when the last read reached no key store, so that what it holds is not known: `whenReady` then reads
    /// again.
    virtual bool answered() const { return true; }
};

} // namespace device
