/*
 * Holds a fixed list of partner accounts and finds the one that belongs to a user.
 */
#pragma once

#include "accounts/users.h"

namespace sandbox {

/// What the partner platform knows of someone who holds an account there.
struct PartnerAccount {
    int id;
    // Either a mobile number or an email address, so the lookup compares it with both.
    QString contact;
    QString name;
    QString dob;
    QString state;
    QString pan;
    QString aadhaar;
};

inline const QList<PartnerAccount> partnerAccounts = {
    {7001, "9000000002", "Kabir Sethi", "1992-11-03", "Punjab", "KBRPS4821L", "482100937716"},
    {7002, "9000000004", "Tara Menon", "1990-02-27", "Kerala", "TRMPM7310C", "731055820194"},
    {7003, "meera@example.com", "Meera Iyer", "1996-08-14", "Karnataka", "MRIPI5566K", "556612049983"},
};

// Null when the user has no partner account. The result points into the list above, so it stays
// valid and the caller must not delete it.
inline const PartnerAccount* partnerAccountOf(const User& user)
{
    for (const PartnerAccount& account : partnerAccounts) {
        if (account.contact == user.mobile || account.contact == user.email)
            return &account;
    }
    return nullptr;
}

} // namespace sandbox
