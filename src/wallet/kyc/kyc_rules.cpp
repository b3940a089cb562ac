#include "wallet/kyc/kyc_rules.h"

#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/util/utils.h"

#include <QRegularExpression>

namespace wallet {

using core::firstFailing;
using core::matchesWhole;
using core::Refusal;

bool checkMail(const QString& mailadd)
{
    const QString domain = mailadd.section(u'@', 1, 1).toLower();
    return std::ranges::any_of(core::GameManager::Email_Verify, [&](const char* each) { return domain == each; });
}

bool isPanCardValid(const QString& str)
{
    return matchesWhole("[A-Z]{5}[0-9]{4}[A-Z]", str);
}

bool isIFSCCodeValid(const QString& str)
{
    return matchesWhole("[A-Z]{4}0[A-Z0-9]{6}", str);
}

QString DocumentRules::filtered(const QString& typed) const
{
    const QRegularExpression unwanted(keyboard == Qt::ImhDialableCharactersOnly ? "[^0-9]" : "[^A-Z0-9]");
    return typed.toUpper().remove(unwanted).left(characterLimit);
}

DocumentRules documentRulesOf(const QString& typeName)
{
    const QString name = "Enter your name as per %1";
    const QString number = "Enter your %1 Number";
    if (typeName == aadhaarType)
        return {name.arg("Aadhar"), number.arg("Aadhaar Card"), Qt::ImhDialableCharactersOnly, 12, "[2-9][0-9]{11}"};
    if (typeName == "Voter ID")
        return {name.arg("Voter Id"), number.arg("Voter Id"), Qt::ImhEmailCharactersOnly, 10, "[A-Z]{3}[0-9]{7}"};
    if (typeName == "Driving License")
        return {name.arg(typeName), number.arg(typeName), Qt::ImhNone, 15, "[A-Z]{2}[0-9]{2}(19|20)[0-9]{9}"};
    return {name.arg(typeName), number.arg(typeName), Qt::ImhEmailCharactersOnly, 10, "[A-Z][0-9]{7}"};
}

bool isKnownDocumentType(const QString& typeName)
{
    return QStringList{aadhaarType, "Voter ID", "Driving License", "Passport"}.contains(typeName);
}

Refusal firstRefusal(const MobileVerifyRequest& form)
{
    return firstFailing({
        {form.mobile.isEmpty(), Constants::MSG_MOBILE_SCREEN_MOBILE},
        {form.mobile.size() != 10, Constants::MSG_MOBILE_SCREEN_MOBILE_LINGTH},
        {!matchesWhole(core::Utils::mobileValidator, form.mobile), Constants::MSG_MOBILE_SCREEN_MOBILE_VALID},
    });
}

Refusal firstRefusal(const EmailVerifyRequest& form)
{
    return firstFailing({
        {form.email.isEmpty(), Constants::MSG_EMAIL_SCREEN_EMAIL},
        {!matchesWhole(core::Utils::mailValidator, form.email) || checkMail(form.email),
         Constants::MSG_EMAIL_SCREEN_EMAIL_VALID},
    });
}

Refusal firstRefusal(const DigiPanRequest& form)
{
    return firstFailing({
        {form.Name.isEmpty(), Constants::MSG_PAN_SCREEN_NAME},
        {form.PanNumber.isEmpty(), Constants::MSG_PAN_SCREEN_NUM},
        {form.Dob.isEmpty(), Constants::MSG_DOB_EMPTY},
    });
}

Refusal firstRefusal(const PanVerifyRequest& form)
{
    return firstFailing({
        {form.name.isEmpty(), Constants::MSG_PAN_SCREEN_NAME},
        {form.dob.isEmpty(), Constants::MSG_PAN_SCREEN_DOB},
        {form.pan_number.isEmpty(), Constants::MSG_PAN_SCREEN_NUM},
        {!isPanCardValid(form.pan_number), Constants::MSG_PAN_VALID_SCREEN_NUM},
        {form.image.isEmpty(), Constants::MSG_PAN_SCREEN_IMAGE_UPLOAD},
    });
}

Refusal firstRefusal(const AddharVerifyRequest& form, const QString& typeName)
{
    return firstFailing({
        {form.Name.isEmpty(), Constants::MSG_ADDREES_SCREEN_NAME},
        {form.DocNumber.isEmpty(), Constants::MSG_ADDREES_SCREEN_DOC_NUM},
        {!matchesWhole(documentRulesOf(typeName).pattern, form.DocNumber),
         Constants::MSG_AADHAAR_ADDREES_SCREEN_DOC_NUM},
        {form.ImageFront.isEmpty(), Constants::MSG_ADDREES_SCREEN_FRONT_IMAGE_REQ},
        {form.ImageBack.isEmpty(), Constants::MSG_ADDREES_SCREEN_BACK_IMAGE_REQ},
    });
}

Refusal firstRefusal(const BankVerifyRequest& form)
{
    return firstFailing({
        {form.name.isEmpty(), Constants::MSG_BANK_SCREEN_NAME},
        {form.acc_number.isEmpty(), Constants::MSG_BANK_SCREEN_AC_NUM},
        {form.IfscCode.isEmpty(), Constants::MSG_BANK_SCREEN_IFSC},
        {!isIFSCCodeValid(form.IfscCode), Constants::MSG_VALID_BANK_SCREEN_IFSC},
        {form.BankName.isEmpty(), Constants::MSG_BANK_SCREEN_BANK},
        {form.image.isEmpty(), Constants::MSG_BANK_SCREEN_PASSBOOK},
    });
}

Refusal contactGate(bool emailVerified, bool mobileVerified)
{
    return firstFailing({
        {!emailVerified, "You need to verify email id first"},
        {!mobileVerified, "You need to verify mobile number first"},
    });
}

Refusal bankGate(const AccountDetails& account)
{
    const bool pan = account.Pancard.status == KycStatus::Verified;
    const bool address = account.Address.status == KycStatus::Verified;
    return firstFailing({
        {!pan && !address, Constants::MSG_VERIFY_SCREEN_IMAGE_UPLOAD},
        {!address, "You need to verify your address first."},
        {!pan, "You need to verify your pan card first."},
    });
}

} // namespace wallet
