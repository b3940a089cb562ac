/*
 * Keeps the stored part of the signed-in state: records go to the preferences as JSON text, the
 * sign-in mode as a number, and the token through `KeptToken`, which ties it to those same
 * preferences.
 */
#include "core/state/game_manager.h"

#include "core/server/server_config.h"
#include "core/state/constants.h"
#include "core/state/crash_hooks.h"
#include "core/state/preference_keys.h"

namespace core {
namespace {

// Gives nothing unless the text parses to a JSON object, so damaged text or a bare array counts as
// no record.
template <class Record>
std::optional<Record> stored(const device::Preferences& preferences, const char* key)
{
    const auto value = json::Value::parse(preferences.text(key).toUtf8());
    return value.isObject() ? std::optional(json::read<Record>(value)) : std::nullopt;
}

} // namespace

GameManager::GameManager(device::Device& device)
    : _device(device)
    , _token(device.preferences, device.credentials)
    , _crashHooks(forwardErrorsTo(device.crashReports))
{
    device.system.setScreenSleepTimeout(300s);
    device.system.setRunInBackground(true);
}

void GameManager::SetToken(const QString& token)
{
    _token.store(token);
}

QString GameManager::GetToken() const
{
    return _token.token();
}

bool GameManager::dropDisownedToken()
{
    return _token.dropDisowned();
}

void GameManager::SetPlayerData(PlayerData player)
{
    // The parameter is a copy, so the caller's record keeps both fields, while one read back by
    // `GetPlayerData` has neither.
    player.password.clear();
    player.token.clear();
    _device.preferences.setText(PreferenceKeys::PlayerData, json::write(player));
}

std::optional<PlayerData> GameManager::GetPlayerData() const
{
    return stored<PlayerData>(_device.preferences, PreferenceKeys::PlayerData);
}

void GameManager::SetLoginMode(LogInMode mode)
{
    // Stores the enumerator's position, from 0 for `None` to 5 for `Apple`. Reordering the enum
    // would change what an already stored number means.
    _device.preferences.setNumber(Constants::LOGIN_MODE, int(mode));
}

LogInMode GameManager::GetLogInMode() const
{
    return LogInMode(_device.preferences.number(Constants::LOGIN_MODE));
}

void GameManager::SetWebLink(const SidebarLinksResponce& links)
{
    _device.preferences.setText(ServerConfig::WebLinks, json::write(links));
}

std::optional<SidebarLinksResponce> GameManager::GetWebLink() const
{
    return stored<SidebarLinksResponce>(_device.preferences, ServerConfig::WebLinks);
}

void GameManager::SetBreakTime(const BreakTime& record)
{
    _device.preferences.setText(ServerConfig::KEY_BREAKTIME, json::write(record));
}

std::optional<BreakTime> GameManager::GetBreakTime() const
{
    return stored<BreakTime>(_device.preferences, ServerConfig::KEY_BREAKTIME);
}

void GameManager::deleteStoredState()
{
    // The preferences go first, and with them the stored token's owner, so that a kill before the key store has
    // deleted the token still leaves nobody signed in.
    _device.preferences.clear();
    // With the owner entry already cleared, `KeptToken::store` writes nothing back to the
    // preferences and only empties the key store.
    SetToken({});
}

} // namespace core
