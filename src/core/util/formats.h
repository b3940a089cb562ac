#pragma once

#include <QDateTime>
#include <QString>

namespace core {

/// The fewest digits that read back as the same number, never with an exponent: 12.3, 20.
QString shortest(float number);
QString shortest(double number);
/// 1250.00
QString twoDecimals(double number);
/// 07
QString twoDigits(qint64 number);

/// `text` with the value in place of "{0}".
QString fill(QString text, qint64 value);

/// The number in a field of digits: 0 when it is empty, the largest int when it is too large.
int numberIn(const QString& digits);

/// A date-time as the servers write them, in local time; invalid when it is none.
QDateTime parseDateTime(const QString& text);

/// What is left until a match starts: "Tomorrow", "2h 14m ", "24m 08s" or "09s".
QString startCountdownText(qint64 seconds);

} // namespace core
