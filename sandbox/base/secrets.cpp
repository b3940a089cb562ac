#include "base/secrets.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace sandbox {
namespace {

// Far fewer than real accounts would need: the demo passwords are hashed at every start.
constexpr int passwordRounds = 4096;

QString randomText(QStringView alphabet, int length)
{
    QString text;
    while (text.size() < length)
        text += alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return text;
}

QString saltedHash(const QString& salt, const QString& password)
{
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                              salt.toUtf8(), passwordRounds, 32);
    return salt + ':' + key.toHex();
}

} // namespace

QString randomCode(int length)
{
    return randomText(u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789", length);
}

QString randomDigits(int length)
{
    return randomText(u"0123456789", length);
}

QString randomToken()
{
    return randomCode(48);
}

QString digest(const QString& secret)
{
    return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString hashPassword(const QString& password)
{
    return saltedHash(randomCode(24), password);
}

bool matchesPassword(const QString& hash, const QString& password)
{
    return hash == saltedHash(hash.section(':', 0, 0), password);
}

} // namespace sandbox
