#pragma once

#include "wallet/kyc/documents/document_form.h"
#include "wallet/kyc/records.h"

namespace wallet {

/// Submits a proof of address, of one of the types that the server lists, with photos of both its sides.
class AddharVerification : public wallet::DocumentForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the hub")

    /// A chip for each type of document.
    UI_CONTROL(ui::Choice, addressContener)
    UI_CONTROL(ui::Label, dynamicAddressVerifyName)
    UI_CONTROL(ui::Label, dynamicAddressVerifyNumber)
    UI_CONTROL(ui::InputField, addhar_Number)
    UI_PROPERTY(int, numberKeyboard, 0)
    UI_CONTROL(wallet::PhotoSlot, Button_UploadAddhar_Fornt)
    UI_CONTROL(wallet::PhotoSlot, Button_UploadAddhar_Back)
    UI_CONTROL(ui::Button, Button_AddharVerify)

public:
    explicit AddharVerification(core::Screen* hub);

    void Addhar_Verify();

private:
    void onShow() override;

    void GetDocType();
    void listTypes(std::vector<AddressDocumentType> types);
    void choose(const AddressDocumentType& type);
    void ChangeDocType(const AddressDocumentType& type);
    /// Empties both inputs, and asks for them as the type of that name needs.
    void UpdateAddressVerifyNumberText(const QString& str);

    std::vector<AddressDocumentType> _types;
    scene::Task _typesRequest;
    /// The name of the chosen type.
    QString firstName;
    /// The next list makes its first type the choice.
    bool isFirstTime = true;
    /// The type that the inputs now ask for.
    QString _askedType;
    core::KeptText _kept{*this, userName, addhar_Number};
};

} // namespace wallet
