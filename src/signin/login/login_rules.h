#pragma once

#include "core/util/rules.h"

namespace signin {

bool ValidateEmail(const QString& text);

/// `account` is a mobile number or an e-mail address.
core::Refusal signInRefusal(const QString& account, const QString& password);
core::Refusal signUpRefusal(const QString& mobile, bool termsAccepted);
core::Refusal forgotPasswordRefusal(const QString& account);

} // namespace signin
