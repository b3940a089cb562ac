#pragma once

#include "core/util/rules.h"
#include "wallet/kyc/records.h"

namespace wallet {

/// Whether the address belongs to a throw-away mail service.
bool checkMail(const QString& mailadd);
bool isPanCardValid(const QString& str);
bool isIFSCCodeValid(const QString& str);

/// How the address form asks for one type of document.
struct DocumentRules {
    QString nameCaption;
    QString numberCaption;
    Qt::InputMethodHint keyboard;
    int characterLimit;
    QString pattern;

    /// What remains of typed text in the number's field.
    QString filtered(const QString& typed) const;
};

inline constexpr auto aadhaarType = "Aadhar Card";

/// A type that is not known here is numbered like a passport.
DocumentRules documentRulesOf(const QString& typeName);
/// Whether the type is one of the four whose captions and keyboard the form knows; any other changes none of them.
bool isKnownDocumentType(const QString& typeName);

core::Refusal firstRefusal(const MobileVerifyRequest& form);
core::Refusal firstRefusal(const EmailVerifyRequest& form);
core::Refusal firstRefusal(const DigiPanRequest& form);
core::Refusal firstRefusal(const PanVerifyRequest& form);
core::Refusal firstRefusal(const AddharVerifyRequest& form, const QString& typeName);
core::Refusal firstRefusal(const BankVerifyRequest& form);

/// Why the address and the PAN card cannot be verified yet.
core::Refusal contactGate(bool emailVerified, bool mobileVerified);
/// Why the bank account cannot be verified yet.
core::Refusal bankGate(const AccountDetails& account);

} // namespace wallet
