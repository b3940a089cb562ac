/*
 * Stores short-lived secrets by their digest, together with a kind, claims and an expiry time. The
 * secret itself is returned once by issuePass and cannot be read back from the table.
 */
#include "outside/passes.h"

#include "base/secrets.h"
#include "http/body.h"

#include <QJsonDocument>

namespace sandbox {

QString issuePass(const World& world, const QString& kind, const QJsonObject& claims)
{
    const QString secret = randomToken();
    world.db.run("INSERT INTO passes VALUES (?, ?, ?, ?)",
                 {digest(secret), kind, QJsonDocument(claims).toJson(), world.now + passLifetime});
    return secret;
}

std::optional<QJsonObject> claimsOfPass(const World& world, const QString& kind, const QString& secret)
{
    // The comparison is strict, so a pass is already too old at the very moment of its expiry.
    const auto pass = world.db.row("SELECT claims FROM passes WHERE secret_digest = ? AND kind = ? AND expires_at > ?",
                                   {digest(secret), kind, world.now});
    return pass ? std::optional(parseObject(pass->bytes("claims"))) : std::nullopt;
}

void revokePass(const World& world, const QString& secret)
{
    // Deleting a secret that is unknown or already revoked simply matches no row.
    world.db.run("DELETE FROM passes WHERE secret_digest = ?", {digest(secret)});
}

} // namespace sandbox
