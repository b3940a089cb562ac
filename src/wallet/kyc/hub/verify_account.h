#pragma once

#include "core/widgets/open_url_screen.h"
#include "platform/ui/list.h"
#include "wallet/kyc/contact/otp_verify.h"
#include "wallet/kyc/documents/addhar_verification.h"
#include "wallet/kyc/documents/bank_verification.h"
#include "wallet/kyc/documents/pan_card_digi.h"
#include "wallet/kyc/documents/pan_verification.h"
#include "wallet/kyc/hub/mode_chooser.h"

namespace wallet {

struct VerificationRow {
    QString name;
    QString value = "----------";
    /// A `VerifyAccount::Badge`.
    int badge = 0;
    bool tappable = false;
};
BOOST_DESCRIBE_STRUCT(VerificationRow, (), (name, value, badge, tappable))

/// The KYC hub: the five verifications as the server sees them, and the gates and ways to their forms.
class VerifyAccount : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_LIST(VerificationRow, verifications)
    UI_CONTROL(ui::Button, Back_Button)

public:
    enum Badge { Unknown, ToDo, Pending, Verified, Rejected };
    Q_ENUM(Badge)

    VerifyAccount(ContactForm& mobileForm, ContactForm& emailForm, Otp_Verify& otpScreen);

    void Verify_Data();
    void Back();
    Q_INVOKABLE void verify(int row);

signals:
    /// The user left the hub; `GameManager::verifyAccount` says which screen had opened it.
    void closed();

private:
    enum Row { mobile, email, adders, pan, bank };

    void onShow() override;
    void onHide() override { RemoveButton(); }

    void SetDetailes(const AccountDetails& data);
    void setRow(Row row, KycStatus status, const QString& value, const QString& rejection = {});
    void RemoveButton();
    void ReferAccountDat6a();

    /// Says in the popup what has to be verified first, if anything.
    static bool passes(const std::optional<QString>& gate);
    bool passesContactGate() const;
    void verifyAddress();
    void verifyPan();
    void Bank_Verify();
    static void open(DocumentForm& form, const QString& comment);

    void openDigiLockerPan();
    void GetDigiLockerURL();
    void OnpageFinsihed(const QUrl& url);
    void QuorlexKYC();

    ContactForm& mobile_Verification_Panel;
    ContactForm& email_Verification_Panel;
    AddharVerification adders_Verification_Panel{this};
    PanVerification pan_Verification_Panel{this};
    BankVerification Bank_Verifiction_Panel{this};
    ModeChooser select_mode{this, "Verify your address"};
    Pankycmode select_kyc_mode{this, "Verify your PAN card"};
    PanCardDigi digi_process{this};
    core::OpenURLScreen PageOpen{this};

    AccountDetails _account;
    scene::Task _reload;
    scene::Task _pageRequest;
    bool _pageClosedEarly = false;
    QString panMSG;
    QString addressMSG;
    // Once seen, these stay set whatever later replies say.
    bool m_isMobileNumberVerified = false;
    bool m_isEmailVerified = false;
};

} // namespace wallet
