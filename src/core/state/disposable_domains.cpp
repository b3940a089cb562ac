#include "core/state/game_manager.h"

namespace core {

// clang-format off
const std::array<const char*, 93> GameManager::Email_Verify = {
    "0-mail.com", "10minutemail.com", "10minutemail.net", "20minutemail.com", "33mail.com", "anonbox.net",
    "anonymbox.com", "binkmail.com", "bobmail.info", "bugmenot.com", "burnermail.io", "byom.de", "chammy.info",
    "cool.fr.nf", "courriel.fr.nf", "deadaddress.com", "despam.it", "devnullmail.com", "discard.email",
    "discardmail.com", "dispostable.com", "dodgit.com", "dropmail.me", "e4ward.com", "emailfake.com", "emailondeck.com",
    "emltmp.com", "fakeinbox.com", "fakemail.net", "fakemailgenerator.com", "filzmail.com", "getairmail.com",
    "getnada.com", "grr.la", "guerrillamail.biz", "guerrillamail.com", "guerrillamail.de", "guerrillamail.info",
    "guerrillamail.net", "guerrillamail.org", "guerrillamailblock.com", "harakirimail.com", "inboxbear.com",
    "inboxkitten.com", "incognitomail.org", "jetable.org", "kasmail.com", "mail-temp.com", "mailcatch.com",
    "maildrop.cc", "mailexpire.com", "mailforspam.com", "mailinator.com", "mailinator.net", "mailinator2.com",
    "mailmetrash.com", "mailnesia.com", "mailnull.com", "mailpoof.com", "mailsac.com", "meltmail.com", "mintemail.com",
    "moakt.com", "mohmal.com", "mytemp.email", "mytrashmail.com", "nospam.ze.tc", "notmailinator.com", "pokemail.net",
    "sharklasers.com", "sogetthis.com", "spam4.me", "spambog.com", "spambox.us", "spamex.com", "spamfree24.org",
    "spamgourmet.com", "spamherelots.com", "temp-mail.io", "temp-mail.org", "tempail.com", "tempinbox.com",
    "tempmailo.com", "tempr.email", "throwawaymail.com", "tmpmail.org", "trash-mail.com", "trashmail.com",
    "trashmail.net", "wegwerfmail.de", "yopmail.com", "yopmail.fr", "yopmail.net",
};
// clang-format on

} // namespace core
