#pragma once

#include "platform/device/storage.h"

namespace core {

/// The bearer token in the key store, bound to the signed-in state in the preferences.
///
/// The key store answers late and the preferences at once, so a kill can part them at any moment: during a sign-out
/// the preferences are gone while the key store still holds the token, and during a sign-in the new state is stored
/// while the key store holds nothing or an earlier token. Each stored token therefore carries the id of the sign-in
/// that stored it, which the preferences name too, and a token counts only while both agree. Clearing the
/// preferences, the first step of every sign-out, so disowns the token at once, and no id is ever given twice.
class KeptToken {
public:
    KeptToken(device::Preferences& preferences, device::CredentialStore& credentials);

    /// Names a fresh id in the preferences, then hands the token with it to the key store. An empty token deletes it.
    void store(const QString& token);
    /// Empty unless the preferences own what the key store holds.
    QString token() const;
    /// Deletes what the key store holds when the preferences do not own it. True when it did so.
    bool dropDisowned();

private:
    device::Preferences& _preferences;
    device::CredentialStore& _credentials;
};

} // namespace core
