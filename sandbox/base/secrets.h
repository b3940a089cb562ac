#pragma once

#include <QString>

namespace sandbox {

/// Letters and digits from the system's generator, without the ones that are easily mistaken for each other.
QString randomCode(int length);
QString randomDigits(int length);
QString randomToken();

/// What is stored in place of a token.
QString digest(const QString& secret);

QString hashPassword(const QString& password);
bool matchesPassword(const QString& hash, const QString& password);

} // namespace sandbox
