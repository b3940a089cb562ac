#include "wallet/kyc/documents/addhar_verification.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "wallet/kyc/kyc_rules.h"

namespace wallet {

AddharVerification::AddharVerification(core::Screen* hub)
    : DocumentForm(hub)
{
    addressContener.onChoose([this](int index) { ChangeDocType(_types.at(index)); });
    addhar_Number.onEdit([this] { addhar_Number.text = documentRulesOf(_askedType).filtered(addhar_Number.text()); });
    Button_UploadAddhar_Fornt.setLabels(Constants::MSG_ADDREES_SCREEN_FRONT_IMAGE_REQ,
                                        Constants::MSG_ADDREES_SCREEN_FRONT_IMAGE);
    Button_UploadAddhar_Back.setLabels(Constants::MSG_ADDREES_SCREEN_BACK_IMAGE_REQ,
                                       Constants::MSG_ADDREES_SCREEN_BACK_IMAGE);
    Button_AddharVerify.onClick([this] { Addhar_Verify(); });
}

void AddharVerification::Addhar_Verify()
{
    const AddharVerifyRequest request{
        .DocumentType = game().DocType,
        .Name = userName.text(),
        .DocNumber = addhar_Number.text(),
        .ImageFront = Button_UploadAddhar_Fornt.imageBase64(),
        .ImageBack = Button_UploadAddhar_Back.imageBase64(),
    };
    if (const auto refusal = firstRefusal(request, firstName))
        return redToast(*refusal);
    start(api::post<AddharVerifyResponce>(ServerConfig::KEY_ADDHAR_VERIFY, request)
              .holding(loading())
              .holding(Button_AddharVerify)
              .then([this](const auto& reply) { finish(reply.message); }));
}

void AddharVerification::onShow()
{
    UpdateAddressVerifyNumberText(aadhaarType);
    addressContener.options = QStringList();
    isFirstTime = true;
    GetDocType();
}

void AddharVerification::GetDocType()
{
    _typesRequest.end();
    // The chips stay tappable while they reload.
    Hold waiting = addressContener.options().isEmpty() ? addressContener.hold() : Hold();
    _typesRequest = start(api::get<AddressDocumentTypesResponse>(ServerConfig::KEY_DOC_TYPE)
                              .holding(std::move(waiting))
                              .then([this](const auto& reply) { listTypes(*reply.data); })
                              .orElse([this](const QString& message) {
                                  listTypes({});
                                  popup(message);
                              }));
}

void AddharVerification::listTypes(std::vector<AddressDocumentType> types)
{
    _types = std::move(types);
    if (!_types.empty() && std::exchange(isFirstTime, false))
        choose(_types.front());

    QStringList names;
    for (const AddressDocumentType& type : _types)
        names.append(type.name);
    addressContener.options = names;
    addressContener.index = int(names.indexOf(firstName));

    // What was typed while the list loaded stays, unless it was for another type.
    if (!firstName.isEmpty() && firstName != _askedType)
        UpdateAddressVerifyNumberText(firstName);
}

void AddharVerification::choose(const AddressDocumentType& type)
{
    firstName = type.name;
    game().DocType = type.id;
}

void AddharVerification::ChangeDocType(const AddressDocumentType& type)
{
    choose(type);
    GetDocType();
    UpdateAddressVerifyNumberText(firstName);
}

void AddharVerification::UpdateAddressVerifyNumberText(const QString& str)
{
    if (!isKnownDocumentType(str))
        return;
    const DocumentRules rules = documentRulesOf(str);
    _askedType = str;
    dynamicAddressVerifyName.text = rules.nameCaption;
    dynamicAddressVerifyNumber.text = rules.numberCaption;
    numberKeyboard = rules.keyboard;
    userName.clear();
    addhar_Number.clear();
}

} // namespace wallet
