#include "accounts/partner.h"
#include "kyc/kyc.h"
#include "routes.h"

namespace sandbox {
namespace {

struct DocumentType {
    int id;
    const char* key;
    const char* name;
    const char* pattern;
};

constexpr DocumentType documentTypes[] = {
    {1, "aadhar", "Aadhar Card", "[2-9][0-9]{11}"},
    {2, "voter_id", "Voter ID", "[A-Z]{3}[0-9]{7}"},
    {3, "driving_license", "Driving License", "[A-Z]{2}[0-9]{2}(19|20)[0-9]{9}"},
    {4, "passport", "Passport", "[A-Z][0-9]{7}"},
};

QJsonObject describeItem(const World& world, int userId, KycItem item, const QString& numberKey)
{
    static const QStringList messages = {"Not verified", "Under review", "Verified", "Rejected. Please try again."};
    const KycEntry entry = kycEntry(world, userId, item);
    const int status = static_cast<int>(entry.status);
    QJsonObject record{{numberKey, entry.document.number},
                       {"status", status},
                       {"message", messages[status]},
                       {"comment", entry.comment}};
    if (item != KycItem::Bank)
        record["digilocker"] = true;
    return record;
}

QJsonObject describeContact(const QString& key, const QJsonValue& value, bool verified)
{
    return {{key, value}, {"Status", verified}, {"Message", verified ? "Verified" : "Not verified"}};
}

const PartnerAccount* linkedPartnerAccount(const User& user)
{
    return user.hasPartner ? partnerAccountOf(user) : nullptr;
}

QJsonObject describeAccount(const World& world, int userId)
{
    const User user = loadUser(world, userId);
    const PartnerAccount* partner = linkedPartnerAccount(user);
    return {
        {"Mobile", describeContact("Number", user.mobile.toLongLong(), !user.mobile.isEmpty())},
        {"Email", describeContact("Email", user.email, !user.email.isEmpty())},
        {"Pancard", describeItem(world, userId, KycItem::Pan, "pan_number")},
        {"Address", describeItem(world, userId, KycItem::Address, "doc_number")},
        {"Bank", describeItem(world, userId, KycItem::Bank, "acc_number")},
        {"QuorlexUserId", partner ? partner->id : 0},
        {"QuorlexKycButton", partner && isKycOpen(world, userId, KycItem::Address) ? "1" : "0"},
    };
}

Reply showAccount(const Call& call)
{
    return answer(describeAccount(call, call.userId));
}

void requirePhoto(const Body& body, const QString& key)
{
    require(!body.picture(key).isEmpty(), "Please upload an image.");
}

void submitPan(const Call& call, const QString& number)
{
    require(matchesWhole("[A-Z]{5}[0-9]{4}[A-Z]", number), "Please enter the valid PAN card number.");
    submitKyc(call, call.userId, KycItem::Pan, {number});
}

Reply storePan(const Call& call)
{
    const Body body = call.body({{"name", Text}, {"pan_number", Text}, {"dob", Text}, {"image", Picture}});
    body.filled("name", "Please enter the PAN card holder's name.");
    requireAdult(call, body.text("dob"));
    requirePhoto(body, "image");
    submitPan(call, body.text("pan_number"));
    return done("Your PAN card has been submitted for review.", body.echo());
}

Reply checkPanWithDigiLocker(const Call& call)
{
    const Body body = call.body({{"PanNumber", Text}, {"Name", Text}, {"Dob", Text}});
    body.filled("Name", "Please enter the PAN card holder's name.");
    requireAdult(call, body.text("Dob"), "dd-MM-yyyy");
    submitPan(call, body.text("PanNumber"));
    return done("Your PAN card is being checked with DigiLocker.", describeAccount(call, call.userId));
}

Reply listDocumentTypes(const Call&)
{
    return answer(jsonList(documentTypes, [](const DocumentType& type) {
        return QJsonObject{{"id", type.id}, {"key", type.key}, {"name", type.name}};
    }));
}

Reply storeAddress(const Call& call)
{
    const Body body = call.body({{"DocumentType", Whole},
                                 {"Name", Text},
                                 {"DocNumber", Text},
                                 {"ImageFront", Picture},
                                 {"ImageBack", Picture}});
    const auto* type = std::ranges::find(documentTypes, body.whole("DocumentType"), &DocumentType::id);
    require(type != std::end(documentTypes), "Document type not found.");
    body.filled("Name", "Please enter the name on the address ID.");
    require(matchesWhole(type->pattern, body.text("DocNumber")), "Please enter the valid number.");
    requirePhoto(body, "ImageFront");
    requirePhoto(body, "ImageBack");
    submitKyc(call, call.userId, KycItem::Address, {body.text("DocNumber")});
    return done("Your address proof has been submitted for review.", body.echo());
}

Reply storeBank(const Call& call)
{
    const Body body =
        call.body({{"name", Text}, {"acc_number", Text}, {"IfscCode", Text}, {"BankName", Text}, {"image", Picture}});
    const Document account{body.text("acc_number"), body.filled("BankName", "Please enter the bank name."),
                           body.text("IfscCode")};
    body.filled("name", "Please enter the bank account holder's name.");
    require(matchesWhole("[0-9]{6,18}", account.number), "An account number has 6 to 18 digits.");
    require(matchesWhole("[A-Z]{4}0[A-Z0-9]{6}", account.ifsc), "Please enter the correct IFSC code.");
    requirePhoto(body, "image");
    submitKyc(call, call.userId, KycItem::Bank, account);
    return done("Your bank account has been submitted for review.", body.echo());
}

Reply takeOverPartnerKyc(const Call& call)
{
    const PartnerAccount* partner = linkedPartnerAccount(loadUser(call, call.userId));
    require(partner, "Your account is not linked to the partner platform.");

    const auto takeOver = [&](KycItem item, const QString& number) {
        submitKyc(call, call.userId, item, {number});
        approveKyc(call, call.userId, item);
    };
    takeOver(KycItem::Address, partner->aadhaar);
    if (isKycOpen(call, call.userId, KycItem::Pan))
        takeOver(KycItem::Pan, partner->pan);
    return done("Your KYC has been taken over from the partner platform.");
}

} // namespace

void addKycRoutes(Router& router)
{
    router.api.get("users/account", showAccount);
    router.api.post("users/pan-card/store", storePan);
    router.api.post("users/kyc/request/pan", checkPanWithDigiLocker);
    router.api.get("users/account/address/get-doc-types", listDocumentTypes);
    router.api.post("users/address/store", storeAddress);
    router.api.post("users/banks/store", storeBank);
    router.api.post("users/save/quorlex_status", takeOverPartnerKyc);
}

} // namespace sandbox
