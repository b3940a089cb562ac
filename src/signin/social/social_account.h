#pragma once

#include "signin/records.h"

namespace signin {

/// Keeps the name that Google or Apple gave, which profile completion then shows and locks.
void keepSocialName(const QString& name);

/// Stores the account of a social sign-in. Apple's is stored with Google's login mode: an account without a password.
void keepSocialAccount(const LoginResponseData& account, bool withPicture = true);

} // namespace signin
