/*
 * Keeps sign-in sessions as pairs of token digest and user id, so the token itself is only in the
 * hands of the caller.
 */
#include "accounts/sessions.h"

#include "base/secrets.h"

namespace sandbox {

QString startSession(const World& world, int userId)
{
    const QString token = randomToken();
    world.db.run("INSERT INTO sessions VALUES (?, ?)", {digest(token), userId});
    return token;
}

// Gives 0 for a token that has no session.
int userOfToken(const World& world, const QString& token)
{
    return world.db.value("SELECT user_id FROM sessions WHERE token_digest = ?", {digest(token)}).toInt();
}

// Ends the user's sessions except the one with the spared token.
void endSessions(const World& world, int userId, const QString& sparedToken)
{
    world.db.run("DELETE FROM sessions WHERE user_id = ? AND token_digest <> ?", {userId, digest(sparedToken)});
}

} // namespace sandbox
