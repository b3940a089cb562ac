#include "signin/login/login_rules.h"

#include "core/state/constants.h"
#include "core/util/utils.h"

namespace signin {
namespace {

bool startsWithin(const QString& text, char16_t first, char16_t last)
{
    return !text.isEmpty() && text.front() >= first && text.front() <= last;
}

bool readsAsMobile(const QString& account)
{
    return startsWithin(account, u'0', u'9') && !account.contains(u'@');
}

} // namespace

bool ValidateEmail(const QString& text)
{
    return core::matchesWhole(R"((?:[\p{L}\p{Nd}_.-]+)@[a-zA-Z\d.-]+\.[a-zA-Z]{2,})", text);
}

core::Refusal signInRefusal(const QString& account, const QString& password)
{
    if (auto refusal = forgotPasswordRefusal(account))
        return refusal;
    return core::firstFailing({
        {!readsAsMobile(account) && !ValidateEmail(account), Constants::MSG_LOGIN_SCREEN_EMAIL_VALID},
        {password.isEmpty(), "Please enter password"},
        {password.size() < 6, "Please enter valid password"},
    });
}

core::Refusal signUpRefusal(const QString& mobile, bool termsAccepted)
{
    return core::firstFailing({
        {mobile.isEmpty(), Constants::MSG_SIGNUP_SCREEN_MOBILE},
        {mobile.size() != 10, Constants::MSG_SIGNUP_SCREEN_MOBILE_LENGTH},
        {!termsAccepted, Constants::MSG_SIGNUP_SCREEN_T_C},
        {!core::matchesWhole(core::Utils::mobileValidator, mobile), Constants::MSG_SIGNUP_SCREEN_MOBILE_VALID},
    });
}

core::Refusal forgotPasswordRefusal(const QString& account)
{
    const bool mobile = readsAsMobile(account);
    return core::firstFailing({
        {account.isEmpty(), Constants::MSG_FP_SCREEN_MOBILE_EMAIL},
        {mobile && account.size() != 10, Constants::MSG_FP_SCREEN_MOBILE_LENGTH},
        {mobile && startsWithin(account, u'0', u'5'), Constants::MSG_FP_SCREEN_MOBILE_STARTWITH},
    });
}

} // namespace signin
