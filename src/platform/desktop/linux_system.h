#pragma once

#include "platform/desktop/data_folder.h"
#include "platform/desktop/link_inbox.h"
#include "platform/device/system.h"

namespace desktop {

/// The Linux desktop around the app's window.
class LinuxSystem final : public device::System {
public:
    LinuxSystem(const DataFolder& folder, QString launchLink, int linkSocket);

    device::Facts facts() const override;
    QString dataFolder() const override { return _dataFolder; }
    QString downloadFolder() const override;

    // On a desktop the screen's sleep and refresh are the user's to set, and a window always runs.
    void setScreenSleepTimeout(std::chrono::seconds) override {}
    void setRunInBackground(bool) override {}
    void setTargetFrameRate(int) override {}

    bool hasPermission(const QString&) const override { return true; }
    void requestPermission(const QString&) override {}

    void open(const QUrl& address) override;
    QString clipboard() const override;
    void setClipboard(const QString& text) override;

    QString launchLink() const override { return _launchLink; }
    QUrl webViewComponent() const override { return QUrl("qrc:/desktop/PageWindow.qml"); }

private:
    void follow(Qt::ApplicationState state);
    void comeForward(const QString& link);

    const QString _dataFolder;
    const QString _launchLink;
    LinkInbox _inbox;
    bool _paused = false;
    bool _focused = false;
};

} // namespace desktop
