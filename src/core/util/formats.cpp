/*
 * Converts numbers, dates and countdowns to display text, and typed digits and server dates back
 * to values.
 */
#include "core/util/formats.h"

#include <QLocale>

#include <array>
#include <charconv>

namespace core {
namespace {

// Kept generic so that a float is printed with a float's digits: 12.3f widened to double would
// come out as 12.300000190734863.
template <class T>
QString shortestOf(T number)
{
    // Room for the longest double in fixed notation.
    std::array<char, 400> digits{};
    // Negative zero equals 0 and is replaced by it, which avoids "-0".
    const auto written =
        std::to_chars(digits.begin(), digits.end(), number == 0 ? 0 : number, std::chars_format::fixed);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}

} // namespace

QString shortest(float number)
{
    return shortestOf(number);
}

QString shortest(double number)
{
    return shortestOf(number);
}

QString twoDecimals(double number)
{
    const QString text = QString::number(number, 'f', 2);
    // Small negatives such as -0.004 round to "-0.00".
    return text == "-0.00" ? "0.00" : text;
}

QString twoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, u'0');
}

QString fill(QString text, qint64 value)
{
    return text.replace("{0}", QString::number(value));
}

int numberIn(const QString& digits)
{
    qint64 number = 0;
    for (const QChar digit : digits) {
        // Other characters are skipped, so "1,250" gives 1250. Capping at each step keeps the
        // product far inside 64 bits, however long the text is.
        if (digit.isDigit())
            number = std::min<qint64>(number * 10 + digit.digitValue(), std::numeric_limits<int>::max());
    }
    return int(number);
}

QDateTime parseDateTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (const auto iso = QDateTime::fromString(trimmed, Qt::ISODateWithMs); iso.isValid())
        return iso.toLocalTime();

    // Every date form is tried with every time form; the empty one accepts a bare date. The C
    // locale keeps month names English whatever the system language.
    for (const char* date : {"yyyy-MM-dd", "yyyy/MM/dd", "dd-MM-yyyy", "d MMM yyyy", "d MMM, yyyy", "MMM d, yyyy"}) {
        for (const char* time : {"", " H:mm:ss", " H:mm", " h:mm AP", " h:mm:ss AP", ", h:mm AP"}) {
            if (const auto parsed = QLocale::c().toDateTime(trimmed, QString(date) + time); parsed.isValid())
                return parsed;
        }
    }
    return {};
}

QString startCountdownText(qint64 seconds)
{
    // 8040 seconds give 2 hours and 134 % 60 = 14 minutes. "Tomorrow" starts at 86400.
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    if (hours > 23)
        return "Tomorrow";
    if (hours > 0)
        return QString("%1h %2m ").arg(hours).arg(twoDigits(minutes));
    if (minutes > 0)
        return QString("%1m %2s").arg(twoDigits(minutes), twoDigits(seconds % 60));
    return twoDigits(seconds) + 's';
}

} // namespace core
