#pragma once

#include "core/screen.h"

namespace core {

/// Checks for a newer version of the app, and offers to download and install it.
class UpdatePoup : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the app")

    UI_CONTROL(ui::Label, MessageText)
    UI_CONTROL(ui::Button, btn_download)
    UI_CONTROL(ui::Button, m_cancelButton)
    UI_CONTROL(ui::Button, btn_close)
    UI_CONTROL(ui::Control, m_progressBar)
    UI_PROPERTY(double, progress, 0)
    /// Takes the place of the offer while it has something to say about the installation.
    UI_CONTROL(ui::Control, m_downloadMessagePanel)
    UI_CONTROL(ui::Label, titile)
    UI_CONTROL(ui::Button, btn_closeMessage)

public:
    explicit UpdatePoup(const Context& context);

    void VersionCheck();

private:
    void offer();
    void DownloadAPK(const QString& url);
    void downloaded();
    void InstallAPK();
    void OnResume();
    void showMessage(const QString& text);

    QString m_savePath;
    bool isInstallationPending = false;
    /// Owns the checks and the download, which go on while the popup is closed.
    scene::Component _background;
    scene::Task _download;
};

/// Whether `version` comes before `newest`. False unless both are two to four numbers joined by dots.
bool isOlderVersion(const QString& version, const QString& newest);

} // namespace core
