#pragma once

#include <QDate>
#include <QString>

namespace sandbox {

/// Seconds since the epoch, or a span of seconds.
using Time = qint64;

constexpr Time minute = 60;
constexpr Time hour = 60 * minute;
constexpr Time day = 24 * hour;

QDate dateOf(Time time);
/// "2026-04-30 18:05:00", the form that the app parses.
QString timestamp(Time time);
/// "30 Apr 2026, 06:05 PM", for texts that the app shows as they come.
QString readableTime(Time time);

using Paise = qint64;

constexpr Paise rupees(qint64 amount)
{
    return amount * 100;
}

constexpr double inRupees(Paise amount)
{
    return static_cast<double>(amount) / 100;
}

/// "₹2,50,000" or "₹22.50".
QString readableMoney(Paise amount);

/// "1 key", "3 keys".
QString counted(int count, const QString& noun);

} // namespace sandbox
