#include "core/startup/update_popup.h"

#include "core/server/api.h"
#include "core/util/addresses.h"
#include "core/util/rules.h"

#include <QFile>
#include <QVersionNumber>

namespace core {
namespace {

struct VersionData {
    QString Version;
    QString Url;
};
BOOST_DESCRIBE_STRUCT(VersionData, (), (Version, Url))

using VersionUpdate = Envelope<VersionData>;

} // namespace

bool isOlderVersion(const QString& version, const QString& newest)
{
    const auto valid = [](const QString& text) { return matchesWhole(R"(\d{1,9}(\.\d{1,9}){1,3})", text); };
    const auto number = [](const QString& text) { return QVersionNumber::fromString(text).normalized(); };
    return valid(version) && valid(newest) && number(version) < number(newest);
}

UpdatePoup::UpdatePoup(const Context& context)
    : Screen(context, Layer::SystemDialog)
    , m_savePath(context.device.system.dataFolder() + "/fantasy-vornik.apk")
    , _background(context.stage.clock())
{
    MessageText.text = "You are using old version of the Fantasy Vornik App.\n"
                       " Please download latest version of the Fantasy Vornik App from website.";
    m_cancelButton.onClick([this] {
        _download.end();
        offer();
    });
    btn_closeMessage.onClick([this] { offer(); });
    backRuns(btn_close, [this] { hide(); });
    connect(&stage(), &scene::Stage::focusChanged, this, [this](bool focused) {
        VersionCheck();
        if (focused)
            OnResume();
    });

    offer();
    VersionCheck();
}

void UpdatePoup::VersionCheck()
{
    _background.start(
        api::get<VersionUpdate>(ServerConfig::KEY_APP_UPDATE).withoutToken().silently().then([this](const auto& reply) {
            if (!isOlderVersion(context().settings.appVersion, reply.data->Version))
                return;
            btn_download.onClick([this, url = reply.data->Url] { DownloadAPK(url); });
            show();
        }));
}

void UpdatePoup::offer()
{
    progress = 0;
    m_progressBar.hide();
    m_cancelButton.hide();
    m_downloadMessagePanel.hide();
    btn_download.show();
}

void UpdatePoup::DownloadAPK(const QString& url)
{
    if (!isSecureAddress(QUrl(url)))
        return showMessage("Error: the update does not come from a secure address.");

    btn_download.hide();
    m_cancelButton.show();
    m_progressBar.show();
    const auto advance = [this](double part) { progress = part; };
    // A package that waits for the permission stays until another has arrived whole.
    const QString arriving = m_savePath + ".part";
    _download = _background.await([&](auto done) { return device().http.download(url, arriving, advance, done); },
                                  [this, arriving](const device::HttpReply& reply) {
                                      if (!reply.succeeded())
                                          return;
                                      QFile::remove(m_savePath);
                                      if (QFile::rename(arriving, m_savePath))
                                          downloaded();
                                  });
}

void UpdatePoup::downloaded()
{
    m_cancelButton.hide();
    if (device().installer.hasPermission())
        return InstallAPK();

    isInstallationPending = true;
    showMessage("Please enable install permission and return to the app to install.");
    device().installer.requestPermission();
}

void UpdatePoup::InstallAPK()
{
    if (!device().installer.hasPermission())
        return showMessage("Please enable install permission.");

    const auto verified = [this](const QString& mismatch) {
        if (!mismatch.isEmpty()) {
            QFile::remove(m_savePath);
            return showMessage("Error: " + mismatch);
        }
        if (const QString error = device().installer.install(m_savePath); !error.isEmpty()) {
            qCritical().noquote() << "Error:" << error;
            return showMessage("Error: " + error);
        }
        offer();
        hide();
    };
    _background.await([this](auto done) { return device().installer.verify(m_savePath, done); }, verified);
}

void UpdatePoup::OnResume()
{
    if (!isInstallationPending || !device().installer.hasPermission())
        return;
    isInstallationPending = false;
    InstallAPK();
}

void UpdatePoup::showMessage(const QString& text)
{
    titile.text = text;
    m_downloadMessagePanel.show();
    show();
}

} // namespace core
