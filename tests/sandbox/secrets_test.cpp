#include "base/secrets.h"

#include <gmock/gmock.h>

#include <QPasswordDigestor>

namespace {

// Stored hashes are "salt:key", the key being PBKDF2 with HMAC-SHA-256 over 4096 rounds. Sandboxes kept on a disk
// hold hashes made by Qt's digestor, so those must still match.
QString storedHash(const QString& salt, const QString& password)
{
    return salt + ':'
        + QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt.toUtf8(), 4096, 32)
              .toHex();
}

TEST(SecretsTest, MatchesStoredHashesOfEachPasswordAndNoOtherPassword)
{
    const QString passwords[] = {"", "x", "demo-secret", "पासवर्ड १२३", QString(200, 'p')};
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.toStdString());
        const QString stored = storedHash("ABCDEFGHJKLMNPQRSTUVWXYZ", password);
        EXPECT_TRUE(sandbox::matchesPassword(stored, password));
        EXPECT_FALSE(sandbox::matchesPassword(stored, password + ' '));
        EXPECT_FALSE(sandbox::matchesPassword(storedHash("ABCDEFGHJKLMNPQRSTUVWXYZ2", password), password + "q"));

        const QString fresh = sandbox::hashPassword(password);
        EXPECT_EQ(fresh, storedHash(fresh.section(':', 0, 0), password));
        EXPECT_NE(fresh.section(':', 0, 0), sandbox::hashPassword(password).section(':', 0, 0));
    }
}

} // namespace
