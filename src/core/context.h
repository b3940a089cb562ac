#pragma once

#include "platform/device/device.h"
#include "platform/scene/stage.h"

namespace core {

/// What differs from one installation to another.
struct Settings {
    /// Both end in a slash.
    QString apiBase;
    QString supportBase;
    QString appVersion;
    /// Sent as the push token where there are no push messages.
    QString placeholderPushToken = QString(40, u'0');
    /// What an invitation link leads to.
    QString websiteUrl = {};
    QString packageUrl = {};
    QString inviteChannel = "app";
};

enum class SceneId { Login, MainMenu };

/// Replaces the open scene once the running callback has returned. From the call on, nothing takes input.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;

    virtual void load(SceneId scene) = 0;
    /// Also replaces the signed-in state and the server client. Nothing can cancel it.
    virtual void signOut(scene::Millis delay) = 0;
};

/// What every screen is built with.
struct Context {
    device::Device& device;
    scene::Stage& stage;
    const Settings& settings;
    SceneLoader& scenes;
};

} // namespace core
