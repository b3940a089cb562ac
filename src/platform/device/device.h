#pragma once

#include "platform/device/cloud.h"
#include "platform/device/http.h"
#include "platform/device/identity.h"
#include "platform/device/installer.h"
#include "platform/device/media.h"
#include "platform/device/storage.h"
#include "platform/device/system.h"

namespace device {

/// Everything the app needs of the machine it runs on. A port supplies one adapter for each member.
struct Device {
    System& system;
    Keyboard& keyboard;
    Http& http;
    Preferences& preferences;
    CredentialStore& credentials;
    Gallery& gallery;
    Audio& audio;
    GoogleSignIn& google;
    AppleSignIn& apple;
    Push& push;
    CrashReports& crashReports;
    LinkService& links;
    Installer& installer;
};

} // namespace device
