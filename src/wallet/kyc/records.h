#pragma once

#include "core/records/envelope.h"

namespace wallet {

/// How far the review of a document has come. The server may send other values.
enum class KycStatus { ToDo, Pending, Verified, Rejected };

struct MobileDetails {
    /// Too long for an int; a double holds its digits exactly.
    double Number = 0;
    bool Status = false;
};
BOOST_DESCRIBE_STRUCT(MobileDetails, (), (Number, Status))

struct EmailDetails {
    QString Email = {};
    bool Status = false;
};
BOOST_DESCRIBE_STRUCT(EmailDetails, (), (Email, Status))

/// `message` stands in the row of a rejected document, and the reviewer's `comment` on its form.
struct PancardDetails {
    QString pan_number = {};
    KycStatus status = KycStatus::ToDo;
    QString message = {};
    QString comment = {};
    bool digilocker = false;
};
BOOST_DESCRIBE_STRUCT(PancardDetails, (), (pan_number, status, message, comment, digilocker))

struct AddressDetails {
    QString doc_number = {};
    KycStatus status = KycStatus::ToDo;
    QString message = {};
    QString comment = {};
    bool digilocker = false;
};
BOOST_DESCRIBE_STRUCT(AddressDetails, (), (doc_number, status, message, comment, digilocker))

struct BankDetails {
    QString acc_number = {};
    KycStatus status = KycStatus::ToDo;
    QString message = {};
    QString comment = {};
};
BOOST_DESCRIBE_STRUCT(BankDetails, (), (acc_number, status, message, comment))

struct AccountDetails {
    MobileDetails Mobile = {};
    EmailDetails Email = {};
    PancardDetails Pancard = {};
    AddressDetails Address = {};
    BankDetails Bank = {};
    /// Above 0 when the user is linked to the partner platform.
    int QuorlexUserId = 0;
    /// "1" when the partner's KYC may be taken over.
    QString QuorlexKycButton = {};
};
BOOST_DESCRIBE_STRUCT(AccountDetails, (), (Mobile, Email, Pancard, Address, Bank, QuorlexUserId, QuorlexKycButton))

using AccountDetailsResponce = core::Envelope<AccountDetails>;

struct DigiLockerURL {
    QString RedirectUrl = {};
};
BOOST_DESCRIBE_STRUCT(DigiLockerURL, (), (RedirectUrl))

using DigiLockerURLResponse = core::Envelope<DigiLockerURL>;

struct DigiPanRequest {
    QString PanNumber = {};
    QString Name = {};
    QString Dob = {};
};
BOOST_DESCRIBE_STRUCT(DigiPanRequest, (), (PanNumber, Name, Dob))

struct MobileVerifyRequest {
    QString mobile = {};
};
BOOST_DESCRIBE_STRUCT(MobileVerifyRequest, (), (mobile))

struct EmailVerifyRequest {
    QString email = {};
};
BOOST_DESCRIBE_STRUCT(EmailVerifyRequest, (), (email))

struct OTPVerifyRequest {
    QString otp = {};
    QString Username = {};
};
BOOST_DESCRIBE_STRUCT(OTPVerifyRequest, (), (otp, Username))

struct ResendOtpRequest {
    QString Username = {};
};
BOOST_DESCRIBE_STRUCT(ResendOtpRequest, (), (Username))

struct PanVerifyRequest {
    QString name = {};
    QString pan_number = {};
    QString dob = {};
    QString image = {};
};
BOOST_DESCRIBE_STRUCT(PanVerifyRequest, (), (name, pan_number, dob, image))

struct AddressDocumentType {
    int id = 0;
    QString name = {};
};
BOOST_DESCRIBE_STRUCT(AddressDocumentType, (), (id, name))

using AddressDocumentTypesResponse = core::Envelope<std::vector<AddressDocumentType>>;

struct AddharVerifyRequest {
    int DocumentType = 0;
    QString Name = {};
    QString DocNumber = {};
    QString ImageFront = {};
    QString ImageBack = {};
};
BOOST_DESCRIBE_STRUCT(AddharVerifyRequest, (), (DocumentType, Name, DocNumber, ImageFront, ImageBack))

struct BankVerifyRequest {
    QString name = {};
    QString acc_number = {};
    QString IfscCode = {};
    QString BankName = {};
    QString image = {};
};
BOOST_DESCRIBE_STRUCT(BankVerifyRequest, (), (name, acc_number, IfscCode, BankName, image))

// Of these only the message is read.
using QuorlexKYCResponse = core::Acknowledgement;
using MobileVerifyResponce = core::Acknowledgement;
using PanVerifyResponce = core::Acknowledgement;
using AddharVerifyResponce = core::Acknowledgement;
using BankVerifyResponce = core::Acknowledgement;

} // namespace wallet
