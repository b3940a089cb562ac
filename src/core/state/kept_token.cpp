#include "core/state/kept_token.h"

#include "core/state/preference_keys.h"

#include <QUuid>

namespace core {
namespace {

// An id never holds a blank, and neither does a bearer token.
constexpr QChar separator = u' ';

} // namespace

KeptToken::KeptToken(device::Preferences& preferences, device::CredentialStore& credentials)
    : _preferences(preferences)
    , _credentials(credentials)
{
}

void KeptToken::store(const QString& token)
{
    if (token.isEmpty()) {
        if (_preferences.has(PreferenceKeys::TokenOwner))
            _preferences.setText(PreferenceKeys::TokenOwner, {});
        _credentials.setToken({});
        return;
    }
    // The preferences first: until the key store has the new token, what it holds is nobody's.
    const QString owner = QUuid::createUuid().toString(QUuid::WithoutBraces);
    _preferences.setText(PreferenceKeys::TokenOwner, owner);
    _credentials.setToken(owner + separator + token);
}

QString KeptToken::token() const
{
    const QString kept = _credentials.token();
    const qsizetype split = kept.indexOf(separator);
    const QString owner = _preferences.text(PreferenceKeys::TokenOwner);
    if (split <= 0 || owner.isEmpty() || QStringView(kept).first(split) != owner)
        return {};
    return kept.sliced(split + 1);
}

bool KeptToken::dropDisowned()
{
    if (_credentials.token().isEmpty() || !token().isEmpty())
        return false;
    _credentials.setToken({});
    return true;
}

} // namespace core
