#include "base/units.h"

#include <QDateTime>
#include <QLocale>

namespace sandbox {

QDate dateOf(Time time)
{
    return QDateTime::fromSecsSinceEpoch(time).date();
}

QString timestamp(Time time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd HH:mm:ss");
}

QString readableTime(Time time)
{
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(time), "dd MMM yyyy, hh:mm AP");
}

QString readableMoney(Paise amount)
{
    const QLocale india(QLocale::English, QLocale::India);
    return "₹" + india.toString(inRupees(amount), 'f', amount % rupees(1) == 0 ? 0 : 2);
}

QString counted(int count, const QString& noun)
{
    return QString("%1 %2%3").arg(QString::number(count), noun, count == 1 ? "" : "s");
}

} // namespace sandbox
