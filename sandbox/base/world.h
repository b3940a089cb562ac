#pragma once

#include "base/database.h"
#include "base/host.h"
#include "base/refusal.h"

namespace sandbox {

/// The sandbox at one moment. Rules take their time from here, so they can be played in the past as well.
struct World {
    Database& db;
    Host& host;
    Time now;

    /// The moment that the sandbox's clock shows: the machine's time, plus however far it has been advanced.
    static World present(Database& db, Host& host);
    void advanceClock(Time seconds) const;
    World at(Time moment) const { return {db, host, moment}; }

    QString url(const QString& path) const { return host.baseUrl + path; }

    QVariant setting(const QString& name) const;
    void setSetting(const QString& name, const QVariant& value) const;
};

} // namespace sandbox
