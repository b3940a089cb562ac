#include "base/world.h"

#include <QDateTime>

namespace sandbox {
namespace {

const char* const clockOffset = "clock_offset";

} // namespace

World World::present(Database& db, Host& host)
{
    const World real{db, host, QDateTime::currentSecsSinceEpoch()};
    return real.at(real.now + real.setting(clockOffset).toLongLong());
}

void World::advanceClock(Time seconds) const
{
    setSetting(clockOffset, setting(clockOffset).toLongLong() + seconds);
}

QVariant World::setting(const QString& name) const
{
    return db.value("SELECT value FROM settings WHERE name = ?", {name});
}

void World::setSetting(const QString& name, const QVariant& value) const
{
    db.run("REPLACE INTO settings VALUES (?, ?)", {name, value});
}

} // namespace sandbox
