#include "platform/desktop/linux_system.h"

#include "platform/desktop/app_window.h"

#include <QClipboard>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <unistd.h>

namespace desktop {
namespace {

/// The machine's own id is confidential, so the servers get one derived from it for this app alone.
QString deviceId()
{
    return QMessageAuthenticationCode::hash("fantasy-vornik", QSysInfo::machineUniqueId(), QCryptographicHash::Sha256)
        .left(16)
        .toHex();
}

} // namespace

LinuxSystem::LinuxSystem(const DataFolder& folder, QString launchLink, int linkSocket)
    : _dataFolder(folder.path())
    , _launchLink(std::move(launchLink))
    , _inbox(folder, linkSocket)
    , _focused(QGuiApplication::applicationState() == Qt::ApplicationActive)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &LinuxSystem::follow);
    connect(&_inbox, &LinkInbox::startedAgain, this, &LinuxSystem::comeForward);
}

device::Facts LinuxSystem::facts() const
{
    device::Facts facts{.id = deviceId(), .model = QSysInfo::prettyProductName()};
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        facts.refreshRate = qRound(screen->refreshRate());
    facts.systemMemoryMb = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    return facts;
}

QString LinuxSystem::downloadFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

void LinuxSystem::open(const QUrl& address)
{
    // Qt reports only whether xdg-open started, and that does when it finds no program for the address. Its status
    // says so, but it may come late: with no desktop of its own, xdg-open waits for the browser that it started.
    auto* opener = new QProcess(this);
    const auto failed = [this, opener, address](bool opened) {
        opener->deleteLater();
        if (!opened)
            emit cannotOpen(address);
    };
    connect(opener, &QProcess::finished, this,
            [failed, opener] { failed(opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0); });
    connect(opener, &QProcess::errorOccurred, this, [failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failed(false);
    });
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->start("xdg-open", {address.toString(QUrl::FullyEncoded)});
}

QString LinuxSystem::clipboard() const
{
    return QGuiApplication::clipboard()->text();
}

void LinuxSystem::setClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void LinuxSystem::follow(Qt::ApplicationState state)
{
    const bool paused = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
    if (std::exchange(_paused, paused) != paused)
        emit pausedChanged(paused);

    const bool focused = state == Qt::ApplicationActive;
    if (std::exchange(_focused, focused) != focused)
        emit focusChanged(focused);
}

void LinuxSystem::comeForward(const QString& link)
{
    if (QWindow* window = appWindow()) {
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->raise();
        window->requestActivate();
    }
    if (!link.isEmpty())
        emit linkReceived(link);
}

} // namespace desktop
