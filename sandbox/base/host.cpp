#include "base/host.h"

#include <QProcess>
#include <QTextStream>

namespace sandbox {

void Host::sendOtp(const QString& recipient, const QString& code)
{
    sentOtps.append({recipient, code});
    say(QString("OTP for %1: %2").arg(recipient, code));
}

bool Host::openLink(const QString& link) const
{
    return !linkProgram.isEmpty() && QProcess::startDetached(linkProgram, linkArguments + QStringList{link});
}

void say(const QString& line)
{
    QTextStream(stdout) << line << Qt::endl;
}

} // namespace sandbox
