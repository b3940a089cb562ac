#pragma once

#include "platform/device/service.h"
#include "platform/hold.h"

#include <QMap>
#include <QStringList>

namespace device {

/// Push messaging, and the dependency check that also stands before crash reports and links.
class Push : public Service {
public:
    /// `failure` is empty when the clients are available.
    virtual Hold checkDependencies(std::function<void(const QString& failure)> done) = 0;
    /// Delivers empty text when the fetch failed.
    virtual Hold fetchToken(std::function<void(const QString& token)> done) = 0;
    /// Keeps the app subscribed to token and message events.
    virtual Hold subscribe() = 0;
};

/// Accepts calls from any thread, never throws, and drops what it is given until it has been enabled.
class CrashReports : public Service {
public:
    virtual void enable() = 0;
    virtual void log(const QString& line) = 0;
    virtual void report(const QString& exception) = 0;
};

struct LinkContent {
    QString canonicalIdentifier = {};
    QString title = {};
    QString description = {};
    int contentIndexMode = 0;
    QMap<QString, QString> metadata = {};
};

struct LinkProperties {
    QStringList tags = {};
    QString feature = {};
    QString channel = {};
    QString stage = {};
    QMap<QString, QString> controlParameters = {};
};

/// Short links, and what the link that opened the app carried.
class LinkService : public Service {
public:
    using Created = std::function<void(const QString& url, const QString& error)>;
    using Opened = std::function<void(const LinkContent&, const LinkProperties&, const QString& error)>;

    virtual Hold createShortLink(const LinkContent& content, const LinkProperties& properties, Created done) = 0;
    /// Switches tracking on. `opened` runs once for the launch link and for each later link of this service.
    virtual Hold listen(Opened opened) = 0;
};

} // namespace device
