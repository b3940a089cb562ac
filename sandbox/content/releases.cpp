#include "content/releases.h"

#include "routes.h"

#include <QFile>

namespace sandbox {
namespace {

const QString firstVersion = "1.0.0";
const QString packageName = "fantasy-vornik.apk";

Reply showVersion(const Call& call)
{
    const QString version = call.setting("version").toString();
    const QString packageUrl = call.setting("package_url").toString();
    return answer(QJsonObject{
        {"Version", version.isEmpty() ? firstVersion : version},
        {"Url", packageUrl.isEmpty() ? call.url("/downloads/" + packageName) : packageUrl},
    });
}

Reply servePackage(const Call& call)
{
    QFile package(call.host.dataDir.filePath(packageName));
    return {"application/vnd.android.package-archive",
            package.open(QIODevice::ReadOnly) ? package.readAll() : "The sandbox has no real package to offer.\n"};
}

} // namespace

void publishVersion(const World& world, const QString& version, const QString& packageUrl)
{
    world.setSetting("version", version);
    world.setSetting("package_url", packageUrl);
}

void addReleaseRoutes(Router& router)
{
    router.guestApi.get("app/version", showVersion);
    router.services.get("downloads/" + packageName, servePackage);
}

} // namespace sandbox
