#include "core/server/download_pdf.h"

#include "core/server/server_communication.h"
#include "core/util/addresses.h"

#include <QDir>
#include <QSaveFile>

namespace core {
namespace {

void logFailure(const QString& reason)
{
    qCritical().noquote().nospace() << "Failed to download PDF: " << reason;
}

void save(Screen& owner, const QString& path, const device::HttpReply& reply)
{
    if (!reply.succeeded())
        return logFailure(reply.error.isEmpty() ? QString("HTTP %1").arg(reply.status) : reply.error);

    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(reply.body) != reply.body.size() || !file.commit())
        return logFailure(file.errorString());
    owner.acknowledge("Your file has been downloaded and stored in downloads folder");
}

} // namespace

QString reportPath(const Screen& owner, const QString& prefix)
{
    const QString stamp = owner.clock().now().toString("yyyyMMdd_HHmmss");
    return QDir(owner.device().system.downloadFolder()).filePath(prefix + stamp + ".pdf");
}

scene::Task DownloadPDF(Screen& owner, const QString& url, const QString& path)
{
    const QUrl address(url);
    if (!isWebAddress(address)) {
        logFailure("not a web address");
        return {};
    }

    // The link comes from a reply, so only our own servers get to see the token.
    device::HttpRequest request{.url = url};
    const Settings& settings = owner.context().settings;
    if (sameOrigin(address, QUrl(settings.apiBase)) || sameOrigin(address, QUrl(settings.supportBase)))
        request.headers = {ServerCommunication::authorization()};

    return owner.await([&](auto done) { return owner.device().http.send(request, done); },
                       [&owner, path](const device::HttpReply& reply) { save(owner, path, reply); });
}

} // namespace core
