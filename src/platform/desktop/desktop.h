#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <memory>

namespace device {
struct Device;
}

namespace desktop {

struct Options {
    QString dataFolder = {};
    QString launchLink = {};
    /// The API server. One on this machine stays reachable when the machine has no network.
    QString apiBase = {};
    /// The link service, such as "https://example.com/links/".
    QString linkBase = {};
    QString googleClientId = {};
    QString googleAuthorizeUrl = {};
    QString googleTokenUrl = {};
    QString googleUserInfoUrl = {};
    /// The digest of the certificate that signs the app's packages, in hexadecimal.
    QString signingCertificateSha256 = {};
    /// The socket that a `FolderClaim` bound for links from later starts; -1 for the inbox to bind its own.
    int linkSocket = -1;
};

/// Has to run before the `QGuiApplication` exists. Where OpenGL would be drawn by the processor, the window is drawn by
/// Qt Quick's software renderer, unless `QT_QUICK_BACKEND` or `QSG_RHI_BACKEND` asks for a renderer.
void prepareProcess();
/// Whether OpenGL here is a software rasteriser: Mesa draws on the processor when it is told to, and when the process
/// can open no graphics device in `devices` (a render node, or the proprietary driver's control device).
bool openGlDrawsInSoftware(const QProcessEnvironment& environment, const QString& devices = "/dev");
/// The same, for a process that shows web pages itself rather than through the page process.
void preparePageProcess();

/// True when an app already runs on this data folder, as the same user. That app then gets the link, if there is one,
/// and raises its window.
bool handToRunningApp(const QString& dataFolder, const QString& link);

/// The Linux adapters. Lives within the life of the `QGuiApplication`.
class Desktop {
public:
    explicit Desktop(const Options& options);
    ~Desktop();
    Q_DISABLE_COPY_MOVE(Desktop)

    device::Device& device();

private:
    struct Adapters;
    std::unique_ptr<Adapters> _adapters;
};

} // namespace desktop
