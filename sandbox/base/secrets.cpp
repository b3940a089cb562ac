#include "base/secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <openssl/evp.h>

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

// PBKDF2 with HMAC-SHA-256. libcrypto keeps the key's HMAC state from round to round, so the sandbox answers a sign-in
// in about 3 ms; with a new HMAC for each round it took 14.
QString saltedHash(const QString& salt, const QString& password)
{
    const QByteArray secret = password.toUtf8();
    const QByteArray salty = salt.toUtf8();
    QByteArray key(32, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(salty.constData()), int(salty.size()), passwordRounds,
                          EVP_sha256(), int(key.size()), reinterpret_cast<unsigned char*>(key.data()))
        != 1)
        qFatal("Cannot derive a password's key");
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
