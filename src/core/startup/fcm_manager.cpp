#include "core/startup/fcm_manager.h"

#include "core/server/server_config.h"
#include "core/state/preference_keys.h"

namespace core {

FCMManager::FCMManager(const Context& context)
    : Component(context.stage.clock())
    , _device(context.device)
{
    await([this](auto done) { return _device.push.checkDependencies(done); },
          [this](const QString& failure) {
              if (failure.isEmpty())
                  startClients();
              else
                  qCritical().noquote() << "Push, crash reports and links are not available:" << failure;
          });
}

void FCMManager::startClients()
{
    const scene::Task listening = begin();
    listening.keep(_device.push.subscribe());

    _device.crashReports.enable();
    _device.crashReports.log("Crash reporting is on");

    await([this](auto done) { return _device.push.fetchToken(done); },
          [this](const QString& token) {
              if (token.isEmpty())
                  qWarning("The push token is empty");
              else
                  _device.preferences.setText(ServerConfig::FCM_TOKEN, token);
          });

    listening.keep(_device.links.listen(std::bind_front(&FCMManager::CallbackWithLinkObject, this)));
}

void FCMManager::CallbackWithLinkObject(const device::LinkContent& content, const device::LinkProperties& properties,
                                        const QString& error)
{
    if (!error.isEmpty())
        return;

    if (content.canonicalIdentifier.contains("referral")) {
        if (const QString inviter = content.metadata.value("referrer_id"); !inviter.isEmpty())
            _device.preferences.setText(PreferenceKeys::refercode_id, inviter);
    } else if (content.canonicalIdentifier.contains("install")
               && properties.controlParameters.contains("$campaign_id")) {
        _device.preferences.setText(PreferenceKeys::branch_install, properties.controlParameters["$campaign_id"]);
    }
}

} // namespace core
